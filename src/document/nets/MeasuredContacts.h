#pragma once

#include "document/nets/ContactIndex.h"

#include <cstddef>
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
    bool TouchingBefore(size_t place, std::span<const size_t>& members) const;

    // The contact test of the check: either object touches the other.
    static bool touch(View side, ZeSuperObjet& a, ZeSuperObjet& b);

private:
    std::vector<size_t> starts; // of each place's members, and the end
    std::vector<size_t> touching;
    std::vector<bool> measured;
};
