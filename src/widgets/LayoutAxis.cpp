/*
 * Works out positions by recursion and remembers them. start() takes the furthest place asked for
 * by the items before or around an item, end() adds the needed size and stretches over the items
 * inside, and containerSize() asks end() for each item. Results stay in starts and ends, so one
 * object serves one set of items.
 */
#include "widgets/LayoutAxis.h"

#include <algorithm>

LayoutAxis::LayoutAxis(std::vector<Item> laidOut)
    : items(std::move(laidOut))
    , starts(items.size(), Unknown)
    , ends(items.size(), Unknown)
{
}

// Each position is worked out once; the guard set first stops a loop
// between items that would each wait for the other.
int LayoutAxis::start(size_t i)
{
    if (starts[i] != Unknown)
        return starts[i];
    starts[i] = items[i].start;
    int placed = items[i].start;
    // The largest demand wins. If a neighbour laid out to end at 50 now ends at 70, an item laid
    // out at 60 starts at 70 + 60 - 50 = 80.
    for (size_t j = 0; j < items.size(); ++j) {
        if (before(j, i))
            placed = std::max(placed, end(j) + items[i].start - items[j].end);
        else if (inside(i, j))
            placed = std::max(placed, start(j) + items[i].start - items[j].start);
    }
    return starts[i] = placed;
}

int LayoutAxis::end(size_t i)
{
    if (ends[i] != Unknown)
        return ends[i];
    ends[i] = items[i].end;
    int placed = start(i) + items[i].size;
    for (size_t j = 0; j < items.size(); ++j) {
        if (inside(j, i))
            placed = std::max(placed, end(j) + items[i].end - items[j].end);
    }
    return ends[i] = placed;
}

int LayoutAxis::containerSize(int size)
{
    int margin = size;
    for (const Item& item : items)
        margin = std::min(margin, std::max(0, size - item.end));
    int needed = size;
    // In a container of 100 with items ending at 90 and 60, the margin is 10: the second item may
    // grow to 90 before the container grows. An item that already stuck out keeps sticking out by
    // as much.
    for (size_t i = 0; i < items.size(); ++i) {
        const int own = size - items[i].end;
        needed = std::max(needed, end(i) + (own < 0 ? own : std::min(own, margin)));
    }
    return needed;
}

// Whether item j lies before item i on the same row.
bool LayoutAxis::before(size_t j, size_t i) const
{
    const Item& a = items[j];
    const Item& b = items[i];
    const bool sameRow = std::min(a.across1, b.across1) - std::max(a.across0, b.across0) > Tolerance;
    return j != i && sameRow && a.start < b.start && a.end <= b.start + Tolerance && !inside(i, j) && !inside(j, i);
}

// Whether item i lies inside item j.
bool LayoutAxis::inside(size_t i, size_t j) const
{
    // The strictly larger area keeps two equal rectangles from each lying inside the other.
    const Item& a = items[i];
    const Item& b = items[j];
    return i != j && b.start <= a.start && a.end <= b.end && b.across0 <= a.across0 && a.across1 <= b.across1
        && (b.end - b.start) * (b.across1 - b.across0) > (a.end - a.start) * (a.across1 - a.across0);
}
