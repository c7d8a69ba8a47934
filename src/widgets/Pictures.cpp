/*
 * Loads numbered pictures and cursors from the resources and keeps them in two hashes, one for
 * each kind, until release() empties them. picture() and cursor() look in their hash first and
 * load on a miss; the tables above them supply what the image files do not hold, the hot spots and
 * the numbers to leave opaque.
 */
#include "widgets/Pictures.h"

#include <QBitmap>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <array>

namespace {

struct HotSpot {
    int cursor;
    QPoint point;
};

// Where each cursor points, in its 32 x 32 picture.
constexpr std::array<HotSpot, 9> hotSpots { {
    { 168, { 16, 14 } }, // CurseurMain: the palm
    { 169, { 1, 1 } }, // CurseurMenu: the arrow's tip
    { 170, { 1, 1 } }, // CurseurNormal
    { 171, { 1, 1 } }, // CurseurPlus
    { 172, { 15, 15 } }, // CurseurConstruire: the cross's centre
    { 173, { 15, 15 } }, // CurseurBlancPlus
    { 174, { 15, 15 } }, // CurseurCible: the target's centre
    { 175, { 1, 30 } }, // CurseurPipette: the dropper's tip
    { 176, { 1, 1 } }, // CurseurRegle: the rule's corner
} };

// A number missing from this list counts as transparent, so a new picture loses its white unless
// it is added here.
constexpr std::array<int, 6> opaque { 168, 169, 170, 174, 182, 231 };

// The hash lives until the process ends, but a QPixmap must not outlast the application object;
// that is why release() has to empty it earlier.
QHash<int, QPixmap>& pictureSlots()
{
    static QHash<int, QPixmap> held;
    return held;
}

QHash<int, QCursor>& cursorSlots()
{
    static QHash<int, QCursor> held;
    return held;
}

QPixmap load(int number)
{
    QPixmap picture(QStringLiteral(":/pictures/picture_%1.png").arg(number));
    if (!picture.isNull() && Pictures::isTransparent(number))
        picture.setMask(picture.createMaskFromColor(Qt::white));
    return picture;
}

} // namespace

const QPixmap& Pictures::picture(int number)
{
    QHash<int, QPixmap>& held = pictureSlots();
    auto slot = held.find(number);
    if (slot == held.end()) {
        QPixmap loaded = load(number);
        // A missing picture is asked for again next time.
        if (loaded.isNull()) {
            // The caller gets a reference, so the null picture has to be static too. Nothing is
            // stored in the hash.
            static const QPixmap none;
            return none;
        }
        slot = held.insert(number, loaded);
    }
    return *slot;
}

bool Pictures::isTransparent(int number)
{
    return std::find(opaque.begin(), opaque.end(), number) == opaque.end();
}

const std::vector<int>& Pictures::pictureNumbers()
{
    static const std::vector<int> numbers = [] {
        std::vector<int> list;
        for (int n = 168; n <= 234; ++n) {
            // 67 numbers less these 7 gaps leave 60 pictures.
            if (n != 175 && n != 176 && n != 184 && n != 185 && n != 201 && n != 205 && n != 211)
                list.push_back(n);
        }
        return list;
    }();
    return numbers;
}

const QCursor& Pictures::cursor(int number)
{
    QHash<int, QCursor>& held = cursorSlots();
    auto slot = held.find(number);
    if (slot == held.end()) {
        const QPixmap shape(QStringLiteral(":/pictures/cursor_%1.png").arg(number));
        const QPoint spot = hotSpot(number);
        // Unlike a missing picture, a missing cursor is stored: the arrow stays under that number
        // until release().
        slot = held.insert(number, shape.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(shape, spot.x(), spot.y()));
    }
    return *slot;
}

QPoint Pictures::hotSpot(int number)
{
    for (const HotSpot& spot : hotSpots) {
        if (spot.cursor == number)
            return spot.point;
    }
    // A number without an entry points with its top left pixel, (0, 0).
    return {};
}

const std::vector<int>& Pictures::cursorNumbers()
{
    static const std::vector<int> numbers { 168, 169, 170, 171, 172, 173, 174, 175, 176 };
    return numbers;
}

void Pictures::release()
{
    pictureSlots().clear();
    cursorSlots().clear();
}
