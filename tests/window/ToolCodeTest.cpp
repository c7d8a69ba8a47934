/*
 * Checks that converting a number to a ToolCode and back agrees from -1 to 10000, and that numbers
 * without a named code are refused.
 */
#include "ToolCodePrinters.h"

#include "window/tools/ToolCode.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ToolCodeTest, TheNumbersOfTheNamedCodesAndNoOthersComeBackAsCodes)
{
    int named = 0;
    for (int32_t number = -1; number <= 10000; ++number) {
        const std::optional<ToolCode> code = toolCodeFromNumber(number);
        if (!code)
            continue;
        ++named;
        EXPECT_EQ(toolNumber(*code), number);
    }
    // The loop skips refused numbers, so only this count notices a code that is lost or added.
    EXPECT_EQ(named, 28);
    EXPECT_EQ(toolCodeFromNumber(201), ToolCode::Track);
    EXPECT_EQ(toolCodeFromNumber(114), ToolCode::BusEntryBackslash);
    EXPECT_EQ(toolCodeFromNumber(9999), ToolCode::DebugHook);
    for (int32_t number : { 0, 7, 150, 300, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max() })
        EXPECT_EQ(toolCodeFromNumber(number), std::nullopt) << number;
}

} // namespace
