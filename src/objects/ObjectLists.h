#pragma once

#include "core/View.h"

#include <cstdint>
#include <vector>

class ZeSuperObjet;

// One geometric command applied to every object of a list, in list order,
// each object's boxes recomputed right after its own command. Objects of the
// other view ignore the command but still get their boxes recomputed.
namespace MethodesGlobales {

void Obj_Miroir(const std::vector<ZeSuperObjet*>& objects, int32_t cx, int32_t cy, bool horizontal, View side);
void Obj_Tourner(const std::vector<ZeSuperObjet*>& objects, int32_t cx, int32_t cy, int32_t angle, View side);
void Obj_Translation(const std::vector<ZeSuperObjet*>& objects, int32_t dx, int32_t dy, View side);
// The middle of the boxes of the list in that view, on the grid. The running
// extremes start at 0 (maxima) and 1 000 000 000 (minima).
void Obj_PtMilieu(const std::vector<ZeSuperObjet*>& objects, int32_t& x, int32_t& y, int32_t step, View side);

} // namespace MethodesGlobales
