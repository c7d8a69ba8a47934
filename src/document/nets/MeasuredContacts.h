#pragma once

#include "document/nets/ContactIndex.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ZeSuperObjet;

// Which members of an electrical list touch each member, measured before a
// whole check from scratch on threads, which wait on the memory at once:
// the check then reads them instead of asking the contact index and testing
// each candidate in turn. While such a check has not reached an entry, the
// entry has no number, and a member without a number is passed over: so only
// the members before each member are measured. They hold while the list and
// its members' geometry do not change, as during a check.
class MeasuredContacts {
public:
    // Measures through the list's contact index on this many threads.
    MeasuredContacts(const ElectricList& list, const ContactIndex& index, View side, size_t threads);

    // The places before place of the members that touch the member there,
    // ascending; False when they could not be measured (a member had to
    // change to answer).
    bool touchingBefore(size_t place, std::span<const size_t>& members) const;

    // The contact test of the check: either object touches the other.
    static bool touch(View side, ZeSuperObjet& a, ZeSuperObjet& b);

private:
    // Places a thread measures at a time.
    static constexpr size_t PlacesPerBatch = 512;

    // What the places of one batch touch, each place's members from its
    // start to the next place's. A batch stays where its thread wrote it:
    // gathering them into one table cost a copy of them all.
    struct Batch {
        std::vector<uint32_t> starts;
        std::vector<size_t> members;
        std::vector<char> measured;
    };
    static void measure(const ElectricList& list, const std::vector<char>& unchanging, const ContactIndex& index,
        View side, size_t first, ContactIndex::Query& query, Batch& batch);

    std::vector<Batch> batches;
};
