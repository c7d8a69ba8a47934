#pragma once

#include "board/ZeRoutagePastilleEtendue.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

// Every part of an object that may be an entry of the electrical lists: the
// object, a group's members, an extended pad's own object, in that order.
template <class F> void forEachEntryPart(ZeSuperObjet& object, const F& f)
{
    f(object);
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object)) {
        for (const auto& member : group->SousObjets)
            forEachEntryPart(*member, f);
    } else if (auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(&object); pad != nullptr && pad->SousObjet) {
        forEachEntryPart(*pad->SousObjet, f);
    }
}
