/*
 * Checks how results too wide or fractional become 32-bit integers: values beyond either limit
 * stop at that limit, and NaN becomes zero.
 */
#include "platform/SafeMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SafeMath, SaturatesAtTheInt32Limits)
{
    EXPECT_EQ(SafeMath::saturate(int64_t{1} << 31), INT32_MAX);
    EXPECT_EQ(SafeMath::saturate(-(int64_t{1} << 31) - 1), INT32_MIN);
    // The product, 2,000,000,000,000, still fits in 64 bits, so only saturate cuts it down.
    EXPECT_EQ(SafeMath::saturate(SafeMath::mul64(2000000000, 1000)), INT32_MAX);
    EXPECT_EQ(SafeMath::truncateToInt32(3e12), INT32_MAX);
    EXPECT_EQ(SafeMath::truncateToInt32(-3e12), INT32_MIN);
    EXPECT_EQ(SafeMath::truncateToInt32(NAN), 0);
}

TEST(SafeMath, TruncationAndRounding)
{
    EXPECT_EQ(SafeMath::truncateToInt32(-2.7), -2);
    EXPECT_EQ(SafeMath::truncateToInt32(2.7), 2);
    EXPECT_EQ(SafeMath::roundToInt32(2.5), 3);
    EXPECT_EQ(SafeMath::roundToInt32(-2.5), -3);
    EXPECT_EQ(SafeMath::roundToInt32(-2.4), -2);
}
