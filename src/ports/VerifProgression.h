#pragma once

#include "ports/Port.h"

#include <cstdint>

// The progress window of the whole-document connectivity check, as the
// document sees it. A widget layer installs one; without it no progress shows.
class VerifProgression : public Port<VerifProgression> {
public:
    virtual ~VerifProgression() = default;

    virtual void Montrer() = 0;
    // value from 0 to about 100.
    virtual void Valeur(int32_t value) = 0;
    virtual void Fermer() = 0;
};
