/*
 * Applies a move, turn or mirror to a list of objects and finds the grid point at the middle of
 * their boxes. Each command is followed at once by CalcMinMax on the same object, so Obj_PtMilieu,
 * which reads the stored boxes and recomputes none, finds them up to date.
 */
#include "objects/ObjectLists.h"

#include "core/UnitConversions.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"

#include <algorithm>

namespace MethodesGlobales {

namespace {

int32_t middleOnGrid(int32_t maximum, int32_t minimum, int32_t step)
{
    // The sum is made in 64 bits because two large int32 values could overflow, and halved as a
    // double so that 3 and 0 give 1.5 before the rounding to the grid.
    const double middle = (int64_t { maximum } + minimum) / 2.0;
    return SafeMath::truncateToInt32(Convert_Arrondir_um(middle, step));
}

} // namespace

void Obj_Miroir(const std::vector<ZeSuperObjet*>& objects, int32_t cx, int32_t cy, bool horizontal, View side)
{
    for (ZeSuperObjet* object : objects) {
        object->Miroir(cx, cy, horizontal, side);
        object->CalcMinMax();
    }
}

void Obj_Tourner(const std::vector<ZeSuperObjet*>& objects, int32_t cx, int32_t cy, int32_t angle, View side)
{
    for (ZeSuperObjet* object : objects) {
        object->Tourner(cx, cy, angle, side);
        object->CalcMinMax();
    }
}

void Obj_Translation(const std::vector<ZeSuperObjet*>& objects, int32_t dx, int32_t dy, View side)
{
    for (ZeSuperObjet* object : objects) {
        object->Translater(dx, dy, side);
        object->CalcMinMax();
    }
}

void Obj_PtMilieu(const std::vector<ZeSuperObjet*>& objects, int32_t& x, int32_t& y, int32_t step, View side)
{
    // With an empty list these values stand: each middle is then 500 000 000 before rounding.
    int32_t maxX = 0;
    int32_t minX = 1000000000;
    int32_t maxY = 0;
    int32_t minY = 1000000000;
    for (const ZeSuperObjet* object : objects) {
        maxX = std::max(maxX, side == View::Schematic ? object->XLMax : object->XRMax);
        minX = std::min(minX, side == View::Schematic ? object->XLMin : object->XRMin);
        maxY = std::max(maxY, side == View::Schematic ? object->YLMax : object->YRMax);
        minY = std::min(minY, side == View::Schematic ? object->YLMin : object->YRMin);
    }
    x = middleOnGrid(maxX, minX, step);
    y = middleOnGrid(maxY, minY, step);
}

} // namespace MethodesGlobales
