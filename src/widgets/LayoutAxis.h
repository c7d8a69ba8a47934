#pragma once

#include <cstddef>
#include <vector>

// One axis (across or down) of the placing of the children of a container
// laid out in pixels, when some children need more room than they were
// given. A child keeps its distance to each child before it on its row (or
// column), its inset in a child it lies inside (a group box drawn around
// it), and a child holds the children that lie inside it. Children that did
// not grow and have nothing growing before them keep their place.
class LayoutAxis {
public:
    // Controls laid out to touch may overlap by this much and still be beside
    // each other, and rows that overlap by no more are different rows.
    static constexpr int Tolerance = 2;

    struct Item {
        int start; // left or top, as laid out
        int end; // right or bottom, exclusive
        int across0; // the other axis, to tell rows apart
        int across1;
        int size; // the size it needs now, at least its own
    };

    explicit LayoutAxis(std::vector<Item> items);

    // Where item i starts and ends once everything has room.
    int start(size_t i);
    int end(size_t i);

    // The container's new size: it keeps its margin after each child, but
    // never more than the smallest margin it has, so that a child growing
    // into free room does not grow it.
    int containerSize(int size);

private:
    static constexpr int Unknown = -1000000;

    bool before(size_t j, size_t i) const;
    bool inside(size_t i, size_t j) const;

    std::vector<Item> items;
    std::vector<int> starts;
    std::vector<int> ends;
};
