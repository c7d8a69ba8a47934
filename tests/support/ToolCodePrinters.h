#pragma once

#include "ports/DelayedAction.h"
#include "window/tools/Step.h"
#include "window/tools/ToolCode.h"

#include <ostream>

// The codes by their numbers in the failure messages of GoogleTest, as the
// palettes and scripts know them.
inline void PrintTo(ToolCode code, std::ostream* out)
{
    *out << "tool " << toolNumber(code);
}

inline void PrintTo(Step step, std::ostream* out)
{
    *out << "step " << static_cast<int32_t>(step);
}

inline void PrintTo(DelayedAction action, std::ostream* out)
{
    *out << "delayed action " << static_cast<int32_t>(action);
}
