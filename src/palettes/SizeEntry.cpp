#include "palettes/SizeEntry.h"

#include "core/Variables.h"
#include "platform/TextTools.h"

#include <cmath>
#include <limits>

std::optional<int32_t> SizeEntry::read(const QString& text)
{
    const double number = TextTools::leadingNumber(text);
    const double micrometres = Variables::MesuresEnPouces ? std::round(number * 25.4) : std::trunc(number);
    if (!(micrometres >= 1.0) || micrometres > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(micrometres);
}
