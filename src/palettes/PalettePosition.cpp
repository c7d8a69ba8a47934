#include "palettes/PalettePosition.h"

#include "core/Variables.h"

#include <algorithm>

namespace {

constexpr int32_t Proximite = 30;

// The store is missing only in programs that never read the preferences.
Classe_Preference* store()
{
    return Variables::Preferences.get();
}

} // namespace

PalettePosition::Place PalettePosition::stored() const
{
    Place place { DefaultTop, DefaultLeft, DefautlHeight };
    if (const Classe_Preference* prefs = store()) {
        place.top = prefs->Val_Read(Pref_Chapter, key("_top"), DefaultTop);
        place.left = prefs->Val_Read(Pref_Chapter, key("_left"), DefaultLeft);
        place.height = prefs->Val_Read(Pref_Chapter, key("_height"), DefautlHeight);
    }
    return place;
}

bool PalettePosition::onTheScreen(const Place& place, const QRect& screen)
{
    const Place kept = onScreen(place, Largeur, screen);
    return kept.top == place.top && kept.left == place.left && kept.height == place.height;
}

// One damaged key is enough to make the whole place no place the user gave:
// the palettes of a damaged file then open in their own columns, as at a
// first start, rather than all on one spot.
PalettePosition::Place PalettePosition::read(const QRect& screen) const
{
    Place place = stored();
    if (!onTheScreen(place, screen))
        place = { DefaultTop, DefaultLeft, DefautlHeight };
    return onScreen(place, Largeur, screen);
}

bool PalettePosition::placeToClear(const QRect& screen) const
{
    return !topStored() || !onTheScreen(stored(), screen);
}

// The stored values may be anything Int32 holds: they are only compared
// with the screen's, never added to.
PalettePosition::Place PalettePosition::onScreen(Place place, int32_t width, const QRect& screen)
{
    if (screen.isEmpty())
        return place;
    place.height = std::clamp(place.height, 1, screen.height());
    place.left = std::clamp(place.left, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    place.top = std::clamp(place.top, screen.top(), screen.bottom() + 1 - place.height);
    return place;
}

bool PalettePosition::topStored() const
{
    const Classe_Preference* prefs = store();
    return prefs != nullptr && !prefs->VALRead(Pref_Chapter, key("_top")).isEmpty();
}

// Going up the screen could take a palette past the tool palette's frame
// when that is not where it is thought to be: the palettes' first choice
// only goes down.
int32_t PalettePosition::topClear(
    QRect frame, const std::vector<QRect>& palettes, const QRect& tools, const QRect& screen)
{
    std::vector<QRect> taken = palettes;
    taken.push_back(tools);
    if (const std::optional<int32_t> top = firstClearTop(frame, taken, screen))
        return *top;
    if (const std::optional<int32_t> top = firstClearTop(frame, { tools }, screen))
        return *top;
    const int32_t wanted = frame.top();
    frame.moveTop(screen.top());
    return firstClearTop(frame, { tools }, screen).value_or(wanted);
}

std::optional<int32_t> PalettePosition::firstClearTop(QRect frame, const std::vector<QRect>& taken, const QRect& screen)
{
    for (;;) {
        if (frame.bottom() > screen.bottom())
            return std::nullopt;
        // Each pass goes below a frame in the way, so the loop ends.
        int32_t below = frame.top();
        for (const QRect& other : taken) {
            if (other.intersects(frame))
                below = std::max(below, other.bottom() + 1);
        }
        if (below == frame.top())
            return below;
        frame.moveTop(below);
    }
}

void PalettePosition::writeTo(const Place& place) const
{
    if (Classe_Preference* prefs = store()) {
        prefs->Val_Write(Pref_Chapter, key("_top"), place.top);
        prefs->Val_Write(Pref_Chapter, key("_left"), place.left);
        prefs->Val_Write(Pref_Chapter, key("_height"), place.height);
    }
}

int32_t PalettePosition::moveTo(int32_t top, int32_t left, int32_t screenWidth) const
{
    left = snapLeft(left, screenWidth);
    if (Classe_Preference* prefs = store()) {
        prefs->Val_Write(Pref_Chapter, key("_top"), top);
        prefs->Val_Write(Pref_Chapter, key("_left"), left);
    }
    return left;
}

void PalettePosition::resizeTo(int32_t height) const
{
    if (Classe_Preference* prefs = store())
        prefs->Val_Write(Pref_Chapter, key("_height"), height);
}

int32_t PalettePosition::snapLeft(int32_t left, int32_t screenWidth)
{
    if (left < Proximite)
        left = 0;
    if (left > screenWidth - Largeur - Proximite)
        left = screenWidth - Largeur;
    return left;
}
