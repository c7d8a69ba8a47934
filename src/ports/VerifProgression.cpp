/*
 * Stores the pointer to the installed progress window, which current returns, null when none is
 * installed.
 */
#include "ports/VerifProgression.h"

namespace {
VerifProgression* installed = nullptr;
}

VerifProgression* VerifProgression::current()
{
    return installed;
}

void VerifProgression::install(VerifProgression* progression)
{
    installed = progression;
}
