#pragma once

#include "output/PackedPicture.h"

#include <QImage>
#include <QRectF>
#include <vector>

class PageGraphics;

// What one sheet or one layer puts on paper, drawn apart from the page: its
// picture, where the parts of it go, and what went wrong.
struct PrintedPage {
    struct Part {
        QRectF source; // picture pixels
        QRectF target; // page units
    };

    QImage picture;
    // Or the picture packed, for a page that takes it so (TakesPacked).
    PackedPicture packed;
    // Each part after the first goes on a new page.
    std::vector<Part> parts;
    // Ink of a layer falls outside the printable area.
    bool cut = false;
    // The picture could not be made: the page stays empty.
    bool noPicture = false;

    // Draws the parts on the page, starting a new page before each but the first.
    void place(PageGraphics& page) const;
};
