#pragma once

#include "palettes/PalettePosition.h"

#include <QWidget>

#include <optional>
#include <vector>

// The base of the floating palettes: a translated title declared with the
// palette's chapter, a place kept in the store and restored (a default
// place, when none is stored or the stored one is off the screen, clear of
// the palettes already shown), and a left that snaps to the side edges of
// the main screen.
class PaletteOndes : public QWidget {
    Q_OBJECT
public:
    // The title is the English design title; the subclass builds its
    // controls, then calls Constructor.
    PaletteOndes(const QString& designTitle, int32_t width, QWidget* parent = nullptr);

    // Sets the defaults and may change the keys; runs inside Constructor.
    virtual void Event_Open() { }
    virtual void Event_Close() { }

    void Event_Moved();
    void Event_Resized();

    PalettePosition Position;
    QString WinName = QStringLiteral("FloatingWindows");

    // The main screen: its whole width and available area.
    static int32_t screenWidth();
    static QRect availableArea();

protected:
    // The size of the frame round a window: as the window manager drew it
    // once it has framed the window; until then, a title bar of the style's
    // height above it and a border round the rest.
    static QSize frameSize(const QWidget& window);
    // The frames of the other windows shown: the tool palette's and the
    // floating palettes', or every window's.
    static std::vector<QRect> takenFrames(const QWidget& window, bool palettesOnly);

    // Places the palette from the store and writes the keys back.
    void Constructor();

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The tool palette's frame; empty while it is not shown.
    static QRect cadreOutils();
    // Puts the top-left corner of its frame there.
    void placeAt(QPoint corner);
    // Whether the window manager has framed it, as far as Qt knows.
    bool framed() const;

    bool place = false;
    bool byDefault = false; // at its default place, to be cleared of the others
    std::optional<QPoint> cornerPoint; // where its frame goes, until it is framed
};
