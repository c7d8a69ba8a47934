#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Moves owners into slots that own nothing, as a list shifts its entries
// into the places that the ones before them left: a move assignment would
// check each slot for an object to free, and on a big board's list of
// objects that check is half of what a delete and its Undo spend moving it.
// Slots owning an object must never be written this way: it would leak.
namespace EmptySlots {

// As std::move(first, last, to), to at or before first.
template <class T>
std::unique_ptr<T>* moveTo(std::unique_ptr<T>* first, std::unique_ptr<T>* last, std::unique_ptr<T>* to)
{
    for (; first != last; ++first, ++to)
        std::construct_at(to, first->release());
    return to;
}

// As std::move_backward(first, last, toEnd), toEnd at or after last.
template <class T>
std::unique_ptr<T>* moveBackwardTo(std::unique_ptr<T>* first, std::unique_ptr<T>* last, std::unique_ptr<T>* toEnd)
{
    while (last != first)
        std::construct_at(--toEnd, (--last)->release());
    return toEnd;
}

// As std::erase(list, nullptr): the slots between the kept owners and the
// next one to keep own nothing.
template <class T> void dropEmpty(std::vector<std::unique_ptr<T>>& list)
{
    std::unique_ptr<T>* const end = list.data() + list.size();
    std::unique_ptr<T>* kept = std::find(list.data(), end, nullptr);
    for (std::unique_ptr<T>* next = kept; next != end; ++next)
        if (*next != nullptr)
            std::construct_at(kept++, next->release());
    list.resize(static_cast<size_t>(kept - list.data()));
}

} // namespace EmptySlots
