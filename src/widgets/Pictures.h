#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>

#include <vector>

// The program's numbered pictures and mouse cursors, carried in the
// executable. A picture is loaded on its first use and the same object is
// handed to every later caller; a transparent picture gets its white made
// see-through once, at load. Pictures and cursors are numbered separately.
class Pictures {
public:
    // A null picture when the number has none.
    static const QPixmap& picture(int number);
    // The error window's icons, the About window's pictures and the hand
    // button's icon are drawn opaque; every other picture is transparent.
    static bool isTransparent(int number);
    static const std::vector<int>& pictureNumbers();

    // A cursor is made once and kept; the arrow when the number has none.
    static const QCursor& cursor(int number);
    static QPoint hotSpot(int number);
    static const std::vector<int>& cursorNumbers();

    // Empties every slot; the program does this before Qt goes.
    static void release();
};
