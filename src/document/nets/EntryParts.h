#pragma once

#include "board/ZeRoutagePastilleEtendue.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

// Every part of an object that may be an entry of the electrical lists: the
// object, a group's members, an extended pad's own object, in that order,
// until f returns true for one; whether one did.
template <class F> bool anyEntryPart(ZeSuperObjet& object, const F& f)
{
    if (f(object))
        return true;
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object)) {
        for (const auto& member : group->SousObjets)
            if (anyEntryPart(*member, f))
                return true;
    } else if (auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(&object); pad != nullptr && pad->SousObjet) {
        return anyEntryPart(*pad->SousObjet, f);
    }
    return false;
}

// The same, every part.
template <class F> void forEachEntryPart(ZeSuperObjet& object, const F& f)
{
    anyEntryPart(object, [&f](ZeSuperObjet& part) {
        f(part);
        return false;
    });
}
