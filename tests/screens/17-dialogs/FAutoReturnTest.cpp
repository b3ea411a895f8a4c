/*
 * Checks how the auto return form keeps its two days consistent and derives the interval between
 * them. Showing the form or validating a day raises the second day to at least the first, while
 * the change handlers, which run during typing, move just the interval. The interval counts both
 * end days and never falls below 1.
 */
#include "screens/17-dialogs/FAutoReturn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace verdane {
namespace {

TEST(AutoReturn, ShowingRaisesTheSecondDayToTheFirstAndGivesTheInterval) {
    struct Case {
        const char* name;
        std::int32_t days1, days2;
        std::int32_t shown2, interval;
        std::string_view label;
    };
    for (const Case& c :
         {Case{"reversed", 30, 10, 30, 1, "day."}, Case{"window", 10, 30, 30, 21, "days."},
          Case{"two days", 10, 11, 11, 2, "days."}, Case{"equal", 14, 14, 14, 1, "day."}}) {
        SCOPED_TRACE(c.name);
        TfrmAutoReturn form;
        form.SetDays1(c.days1);
        form.SetDays2(c.days2);
        // OK is pressed before showing, so the check below proves that showing clears an earlier
        // answer.
        form.btnOKClick();
        form.FormShow();
        EXPECT_FALSE(form.OK());
        EXPECT_EQ(form.Days1(), c.days1);
        EXPECT_EQ(form.Days2(), c.shown2);
        EXPECT_EQ(form.Days2Min(), c.days1);
        // Both ends count: 10 to 30 is 30 - 10 + 1 = 21 days.
        EXPECT_EQ(form.Interval(), c.interval);
        EXPECT_EQ(form.Label2(), c.label);
    }
}

TEST(AutoReturn, TypingMovesOnlyTheIntervalAndAcceptingRunsTheConsistencyStep) {
    TfrmAutoReturn form;
    form.SetDays1(10);
    form.SetDays2(30);
    form.FormShow();
    // While the first day is typed, the second is left alone.
    form.edtDays1Change(40);
    EXPECT_EQ(form.Days2(), 30);
    // 30 - 40 + 1 would be -9; the interval is held at 1.
    EXPECT_EQ(form.Interval(), 1);
    EXPECT_EQ(form.Days2Min(), 10);
    form.edtDays1Validate(40);
    EXPECT_EQ(form.Days2(), 40);
    EXPECT_EQ(form.Days2Min(), 40);
    form.edtDays2Change(49);
    EXPECT_EQ(form.Interval(), 10);
    EXPECT_EQ(form.Label2(), "days.");
    form.edtDays2Validate(35);
    // 35 lies below the first day, so it is raised to 40.
    EXPECT_EQ(form.Days2(), 40);
    EXPECT_EQ(form.Interval(), 1);
    form.btnOKClick();
    EXPECT_TRUE(form.OK());
    form.btnCancelClick();
    EXPECT_FALSE(form.OK());
    // The widest window still gives a whole number of days.
    form.edtDays1Validate(std::numeric_limits<std::int32_t>::min());
    form.edtDays2Validate(std::numeric_limits<std::int32_t>::max());
    // The true count is 2^32, too large for 32 bits, so the result stops at the largest value.
    EXPECT_EQ(form.Interval(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace verdane
