#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// A walk over the objects of a big board waits on the memory at every
// object; asking for the object some places ahead lets the waits overlap.
// Asking for what the cache holds already costs next to nothing. A place
// outside the list (a walk's last steps) asks for nothing.
namespace PrefetchAhead {

// Far enough ahead to hide a wait, near enough that the cache keeps it.
constexpr size_t Distance = 16;

template <class T> const T* address(const T* object)
{
    return object;
}

template <class T> const T* address(const std::unique_ptr<T>& object)
{
    return object.get();
}

// A list of objects: a vector, or an electrical list.
template <class List> void entry(const List& list, size_t i)
{
    if (i < list.size())
        __builtin_prefetch(address(list[i]));
}

// The same for a walk that writes into each object: the cache then fetches
// it ready for the write, rather than for a read first.
template <class List> void entryToWrite(const List& list, size_t i)
{
    if (i < list.size())
        __builtin_prefetch(address(list[i]), 1);
}

// What the list at place i of a list of lists holds.
template <class T> void contents(const std::vector<std::vector<T>*>& lists, size_t i)
{
    if (i < lists.size())
        __builtin_prefetch(lists[i]->data());
}

// The object of the list at the place that places hold at k: a walk over
// the members of a net or group.
template <class List, class Place> void member(const List& list, const std::vector<Place>& places, size_t k)
{
    if (k < places.size() && places[k] < list.size())
        __builtin_prefetch(list[places[k]]);
}

// The object at place objet, and what the object at place contenu (nearer,
// so that it has come already) points to: its points, its members.
template <class List> void entryAndContent(const List& list, size_t objectItem, size_t contents)
{
    entry(list, objectItem);
    if (contents < list.size())
        list[contents]->prefetchForDrawing();
}

} // namespace PrefetchAhead
