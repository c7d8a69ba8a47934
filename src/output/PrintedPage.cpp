/*
 * Replays the prepared parts on a page, from packed when it is filled, else from picture; no parts
 * draws nothing.
 */
#include "output/PrintedPage.h"

#include "output/PageGraphics.h"

void PrintedPage::place(PageGraphics& page) const
{
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            page.NextPage();
        if (packed.isNull())
            page.DrawPicture(picture, parts[i].source, parts[i].target);
        else
            page.DrawPacked(packed, parts[i].source, parts[i].target);
    }
}
