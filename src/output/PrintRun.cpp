/*
 * Draws pages on several threads yet places them in order: each finished page waits in its slot
 * until those before it are placed. One lock guards the slots, the paper and the result lists
 * during the run.
 */
#include "output/PrintRun.h"

#include "output/PageGraphics.h"
#include "output/Printing.h"
#include "platform/ParallelWork.h"

// The slots are counted from the member, as the parameter has already been moved from.
PrintRun::PrintRun(Class_Document& document, std::vector<Page> pages, PageGraphics& page)
    : document(document)
    , pages(std::move(pages))
    , page(page)
    , waiting(this->pages.size())
{
}

void PrintRun::run(size_t threads)
{
    ParallelWork::forEach(threads, pages.size(), [this](size_t i, size_t) {
        if (!stop)
            deliver(i, draw(pages[i]));
    });
}

PrintedPage PrintRun::draw(const Page& order) const
{
    if (!order.drawn)
        return PrintedPage();
    if (order.sheet)
        return Printing::sheetPage(document, order.index, page, &stop);
    return Printing::layerPage(document, order.index, page, &stop);
}

void PrintRun::deliver(size_t index, PrintedPage printed)
{
    const std::lock_guard lock(placing);
    waiting[index] = std::move(printed);
    // If pages 1 and 2 arrive first they wait, and page 0 then places all three. stop is read
    // again because a drawing it cut short still arrives here.
    while (next < pages.size() && waiting[next] && !stop) {
        const PrintedPage& ready = *waiting[next];
        if (next > 0)
            page.NextPage();
        ready.place(page);
        if (ready.noPicture)
            failures.push_back(pages[next]);
        if (ready.cut)
            cut.push_back(pages[next].index);
        // The picture goes as soon as it is on paper.
        waiting[next].reset();
        ++next;
        ++done;
    }
}
