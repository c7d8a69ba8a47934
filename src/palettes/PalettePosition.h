#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Where a floating palette stands: its top, left and height kept in the
// preferences store under three keys made of its name, and the snapping of
// its left to the side edges of the main screen.
class PalettePosition {
public:
    struct Place {
        int32_t top = 0;
        int32_t left = 0;
        int32_t height = 0;
    };

    // Every floating palette is counted this wide by the snapping.
    static constexpr int32_t Largeur = 174;

    QString Pref_Chapter = QStringLiteral("FloatingWindows");
    QString MyName;
    int32_t DefaultTop = 0;
    int32_t DefaultLeft = 0;
    int32_t DefautlHeight = 0;

    // The stored place, each missing key giving its default. A place that
    // would not lie whole on the available screen, damaged or left from a
    // larger screen, gives the default place, kept whole on it.
    Place read(const QRect& screen) const;
    // Whether the palette opens at its default place, to be cleared of the
    // others: none is stored, or the stored one is off the screen.
    bool placeToClear(const QRect& screen) const;
    // A place of a palette that wide, kept whole on the screen.
    static Place onScreen(Place place, int32_t width, const QRect& screen);
    // Whether the store holds the palette's top: without it the palette
    // goes to its default place.
    bool topStored() const;
    // The top at which a frame, moved down its column from where it stands,
    // first lies clear of the palettes' frames and of the tool palette's;
    // its own top when it is clear already. With no such top above the
    // screen's bottom, the first clear of the tool palette alone, going down
    // from its own top, else from the screen's top; its own top when none
    // is.
    static int32_t topClear(QRect frame, const std::vector<QRect>& palettes, const QRect& tools, const QRect& screen);
    // Writes the three keys.
    void writeTo(const Place& place) const;
    // A move by the user: the left snapped to a side edge it came near;
    // top and left written.
    int32_t moveTo(int32_t top, int32_t left, int32_t screenWidth) const;
    // A resize by the user: the height written.
    void resizeTo(int32_t height) const;

    // A left within 30 pixels of an edge of a screen that wide goes flush
    // against it.
    static int32_t snapLeft(int32_t left, int32_t screenWidth);

private:
    QString key(const char* suffix) const { return MyName + QLatin1String(suffix); }
    // The stored place as it is, each missing key giving its default.
    Place stored() const;
    // Whether the place lies whole on the screen as it is.
    static bool onTheScreen(const Place& place, const QRect& screen);
    // The first top going down the column from the frame's own at which it
    // lies clear of the frames taken and whole above the screen's bottom.
    static std::optional<int32_t> firstClearTop(QRect frame, const std::vector<QRect>& taken, const QRect& screen);
};
