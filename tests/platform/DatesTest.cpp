/*
 * Checks week numbers around a year's end and that the date and time texts are filled in.
 */
#include "platform/Dates.h"

#include <gtest/gtest.h>

TEST(Dates, WeekOfYearAndNonEmptyForms)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(5, 43));
    EXPECT_EQ(Dates::weekOfYear(when), 51);
    // This Friday still belongs to ISO week 53 of 2026.
    EXPECT_EQ(Dates::weekOfYear(QDateTime(QDate(2027, 1, 1), QTime())), 53);
    EXPECT_FALSE(Dates::shortDate(when).isEmpty());
    EXPECT_FALSE(Dates::longDate(when).isEmpty());
    EXPECT_TRUE(Dates::shortTime(when).contains(QStringLiteral("43")));
}
