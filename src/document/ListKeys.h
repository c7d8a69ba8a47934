#pragma once

#include "core/PlaceMap.h"

#include <boost/container/devector.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// Numbers for the entries of a list (an electrical list, the boxes of a
// grid) that stay while the list changes, and the place of each. When
// entries move, the key of each place moves with the list, and the keys of
// the entries that changed places note their new places.
//
// Each key notes its place counted from an origin: when the table of keys
// by place moves its start rather than the entries of a run (an ungroup
// lets its members in at the front of a big board's list, its Undo takes
// them out), the origin moves with it, and only the keys that moved in
// memory note their places again. Rewriting the places of every entry
// behind the front cost the ungroup's Undo as much as the board.
class ListKeys {
public:
    static constexpr uint32_t MiddleOrigin = 1U << 30;

    // The origin is given by tests only, to take it near the ends of its range.
    explicit ListKeys(uint32_t origin = MiddleOrigin)
        : origin(origin)
    {
    }

    // A new key for the entry now at the place; the one there before leaves.
    int32_t assign(uint32_t place)
    {
        if (keys.size() <= place)
            keys.resize(place + 1, PlaceMap::Gone);
        forgetKey(keys[place]);
        keys[place] = static_cast<uint32_t>(places.size());
        places.push_back(place + origin);
        return static_cast<int32_t>(keys[place]);
    }

    // The same with a key given before, whose entry left.
    void assign(uint32_t place, uint32_t key)
    {
        if (keys.size() <= place)
            keys.resize(place + 1, PlaceMap::Gone);
        forgetKey(keys[place]);
        keys[place] = key;
        places[key] = place + origin;
    }

    // The place of the entry under the key, as this table follows it;
    // PlaceMap::Gone for a key it does not hold or an entry that left.
    uint32_t placeOf(int32_t key) const
    {
        if (key < 0 || static_cast<size_t>(key) >= places.size())
            return PlaceMap::Gone;
        const uint32_t noted = places[static_cast<size_t>(key)];
        return noted == PlaceMap::Gone ? PlaceMap::Gone : noted - origin;
    }

    // The key of the entry at the place; PlaceMap::Gone for none.
    uint32_t keyAt(size_t place) const { return place < keys.size() ? keys[place] : PlaceMap::Gone; }

    // The keys follow a renumbering of the list: the entries outside its
    // runs leave. The places that entries came to have no key until
    // assigned one. Returns the number of keys that left.
    size_t follow(const PlaceMap::Renumbering& moves)
    {
        size_t left = 0;
        size_t next = moves.first;
        for (const PlaceMap::Run& run : moves.runs) {
            forgetFrom(next, run.from, left);
            next = size_t { run.from } + run.count;
        }
        forgetFrom(next, keys.size(), left);
        const int64_t shift = PlaceMap::startShift(moves.runs, moves.first, keys.size());
        PlaceMap::follow(keys, moves.runs, moves.size, PlaceMap::Gone, moves.first);
        // The keys whose places in memory stayed keep what they noted.
        origin -= static_cast<uint32_t>(shift);
        if (shift != 0)
            notePlaces(0, std::min(moves.first, keys.size()));
        for (const PlaceMap::Run& run : moves.runs)
            if (int64_t { run.to } - int64_t { run.from } != shift)
                notePlaces(run.to, std::min<size_t>(size_t { run.to } + run.count, keys.size()));
        if (origin < MiddleOrigin / 2 || origin > MiddleOrigin + MiddleOrigin / 2)
            restartOrigin();
        return left;
    }

    // The entries from size on leave.
    void cutBack(size_t size)
    {
        for (size_t place = size; place < keys.size(); ++place)
            forgetKey(keys[place]);
        keys.resize(std::min(keys.size(), size));
    }

    // Every place of a list of size entries takes its place as its key.
    void restart(size_t size)
    {
        keys.resize(size);
        std::iota(keys.begin(), keys.end(), 0U);
        origin = MiddleOrigin;
        places.resize(size);
        std::iota(places.begin(), places.end(), origin);
    }

    // Room for the keys of a list of listSize entries until it starts
    // afresh: on a big board, growing copies them all, and a few edits
    // would wait for it.
    void reserve(size_t listSize)
    {
        places.reserve(mostKeys(listSize) + 1);
        keys.reserve(listSize + listSize / 8 + 1024);
    }

    // Keys given so far, those of entries that left among them.
    size_t size() const { return places.size(); }
    // Places keyed, the list's length when current.
    size_t placesKeyed() const { return keys.size(); }
    // Keys of entries that left stay until the table starts afresh: once
    // they far outnumber the list's entries, they spread the places of the
    // others over more memory than keying every entry again costs.
    bool worthRestarting(size_t listSize) const { return places.size() > mostKeys(listSize); }
    static size_t mostKeys(size_t listSize) { return 4 * listSize + 4096; }
    void clear()
    {
        places.clear();
        keys.clear();
    }

private:
    void notePlaces(size_t from, size_t to)
    {
        for (size_t place = from; place < to; ++place)
            if (keys[place] != PlaceMap::Gone)
                places[keys[place]] = static_cast<uint32_t>(place) + origin;
    }

    // Far from the middle, a noted place could come to read as none
    // (PlaceMap::Gone): every key notes its place again from the middle.
    void restartOrigin()
    {
        origin = MiddleOrigin;
        notePlaces(0, keys.size());
    }

    // The entries at the places from to to leave, counted in left.
    void forgetFrom(size_t from, size_t to, size_t& left)
    {
        for (size_t place = from; place < std::min(to, keys.size()); ++place)
            if (keys[place] != PlaceMap::Gone) {
                forgetKey(keys[place]);
                keys[place] = PlaceMap::Gone;
                ++left;
            }
    }

    void forgetKey(uint32_t key)
    {
        if (key != PlaceMap::Gone)
            places[key] = PlaceMap::Gone;
    }

    uint32_t origin;
    std::vector<uint32_t> places; // of each key, plus the origin
    boost::container::devector<uint32_t> keys; // of each place
};
