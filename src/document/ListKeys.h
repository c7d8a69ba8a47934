#pragma once

#include "core/PlaceMap.h"
#include "objects/EntryKey.h"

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

    // Whether the keys of entries that left are given again: never, for a
    // list whose owner hands out keys itself, or once released, when the
    // owner knows nothing still reads them as gone (an Undo under way).
    enum class Reuse { Never, OnceReleased };

    // The origin is given by tests only, to take it near the ends of its range.
    explicit ListKeys(Reuse reuse = Reuse::Never, uint32_t origin = MiddleOrigin)
        : reuse(reuse)
        , origin(origin)
    {
    }

    // A key for the entry now at the place, one released if any; the one
    // there before leaves.
    EntryKey assign(uint32_t place)
    {
        if (spare.empty()) {
            places.push_back(PlaceMap::Gone);
            assign(place, EntryKey(static_cast<uint32_t>(places.size() - 1)));
        } else {
            assign(place, spare.back());
            spare.pop_back();
        }
        return keys[place];
    }

    // The same with a key given before, whose entry left.
    void assign(uint32_t place, EntryKey key)
    {
        if (keys.size() <= place)
            keys.resize(place + 1, EntryKey::none());
        forgetKey(keys[place]);
        keys[place] = key;
        places[key.index()] = place + origin;
        allPlaces = allPlaces && key.value == place;
    }

    // The keys of the entries that left so far may be given again.
    void release()
    {
        spare.insert(spare.end(), left.begin(), left.end());
        left.clear();
    }

    // The place of the entry under the key, as this table follows it;
    // PlaceMap::Gone for a key it does not hold or an entry that left.
    // Where the keys are the places (a whole check after a load), the table
    // is not read: on a big board each read is a wait on the memory.
    uint32_t placeOf(EntryKey key) const
    {
        if (allPlaces)
            return key.index() < keys.size() ? key.value : PlaceMap::Gone;
        if (key.index() >= places.size())
            return PlaceMap::Gone;
        const uint32_t noted = places[key.index()];
        return noted == PlaceMap::Gone ? PlaceMap::Gone : noted - origin;
    }

    // The key of the entry at the place; none.
    EntryKey keyAt(size_t place) const
    {
        if (place >= keys.size())
            return EntryKey::none();
        return allPlaces ? EntryKey(static_cast<uint32_t>(place)) : keys[place];
    }

    // The keys follow a renumbering of the list: the entries outside its
    // runs leave. The places that entries came to have no key until
    // assigned one. Returns the number of keys that left.
    size_t follow(const PlaceMap::Renumbering& moves)
    {
        size_t gone = 0;
        size_t next = moves.first;
        for (const PlaceMap::Run& run : moves.runs) {
            forgetFrom(next, run.from, gone);
            next = size_t { run.from } + run.count;
        }
        forgetFrom(next, keys.size(), gone);
        allPlaces = false;
        const int64_t shift = PlaceMap::startShift(moves.runs, moves.first, keys.size());
        PlaceMap::follow(keys, moves.runs, moves.size, EntryKey::none(), moves.first);
        // The keys whose places in memory stayed keep what they noted.
        origin -= static_cast<uint32_t>(shift);
        if (shift != 0)
            notePlaces(0, std::min(moves.first, keys.size()));
        for (const PlaceMap::Run& run : moves.runs)
            if (int64_t { run.to } - int64_t { run.from } != shift)
                notePlaces(run.to, std::min<size_t>(size_t { run.to } + run.count, keys.size()));
        if (origin < MiddleOrigin / 2 || origin > MiddleOrigin + MiddleOrigin / 2)
            restartOrigin();
        return gone;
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
        for (size_t place = 0; place < size; ++place)
            keys[place] = EntryKey(static_cast<uint32_t>(place));
        origin = MiddleOrigin;
        places.resize(size);
        std::iota(places.begin(), places.end(), origin);
        left.clear();
        spare.clear();
        allPlaces = true;
    }

    // Room for the keys of a list of listSize entries and of those that
    // come and go with an edit: on a big board, growing copies them all,
    // and an edit would wait for it.
    static size_t roomFor(size_t listSize) { return listSize + listSize / 8 + 1024; }
    void reserve(size_t listSize)
    {
        places.reserve(roomFor(listSize));
        keys.reserve(roomFor(listSize));
    }

    // Keys given so far, those of entries that left among them.
    size_t size() const { return places.size(); }
    // Places keyed, the list's length when current.
    size_t placesKeyed() const { return keys.size(); }
    // Every key is its entry's place.
    bool keysArePlaces() const { return allPlaces; }
    void clear()
    {
        places.clear();
        keys.clear();
        left.clear();
        spare.clear();
        allPlaces = true;
    }

private:
    void notePlaces(size_t from, size_t to)
    {
        for (size_t place = from; place < to; ++place)
            if (!keys[place].isNone())
                places[keys[place].index()] = static_cast<uint32_t>(place) + origin;
    }

    // Far from the middle, a noted place could come to read as none
    // (PlaceMap::Gone): every key notes its place again from the middle.
    void restartOrigin()
    {
        origin = MiddleOrigin;
        notePlaces(0, keys.size());
    }

    // The entries at the places from to to leave, counted in gone.
    void forgetFrom(size_t from, size_t to, size_t& gone)
    {
        for (size_t place = from; place < std::min(to, keys.size()); ++place)
            if (!keys[place].isNone()) {
                forgetKey(keys[place]);
                keys[place] = EntryKey::none();
                ++gone;
            }
    }

    void forgetKey(EntryKey key)
    {
        if (key.isNone())
            return;
        places[key.index()] = PlaceMap::Gone;
        if (reuse == Reuse::OnceReleased)
            left.push_back(key);
    }

    Reuse reuse;
    uint32_t origin;
    bool allPlaces = true;
    std::vector<EntryKey> left; // keys of entries that left, not yet released
    std::vector<EntryKey> spare; // keys released, to give again
    std::vector<uint32_t> places; // of each key, plus the origin
    boost::container::devector<EntryKey> keys; // of each place
};
