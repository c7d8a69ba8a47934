#pragma once

#include <cstdint>

class ZeSuperObjet;

// The net and copper group numbers a part had when the undo snapshot was
// taken, which an Undo gives back.
struct KeptNumbers {
    ZeSuperObjet* part;
    int32_t l;
    int32_t r;
};
