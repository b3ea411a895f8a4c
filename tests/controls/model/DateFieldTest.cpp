/*
 * Checks that a zero date shows as empty text and that a date is limited by its minimum first and
 * its maximum second.
 */
#include "controls/model/DateField.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(DateFieldText, EmptyForZeroElseTheFormattedDate) {
    // The half day is a time of noon, which must not affect the date text.
    const double date = EncodeDate(2024, 3, 5) + 0.5;
    EXPECT_EQ(DateFieldText(0, "dd mmm yy"), "");
    EXPECT_EQ(DateFieldText(date, "dd mmm yy"), "05 Mar 24");
    EXPECT_EQ(DateFieldText(date, "d/m/yyyy"), "5/3/2024");
}

TEST(LimitCalendarDate, RaisedToTheMinimumThenLoweredToTheMaximum) {
    struct Row {
        const char* name;
        double date;
        double minDate;
        double maxDate;
        double expected;
    };
    // Zero bounds are applied like others, so 45000 drops to 0. With crossed bounds 45000 is
    // raised to 46000 and then lowered to 44000.
    const Row rows[] = {{"inside", 45000.25, 44000, 46000, 45000.25},
                        {"below", 43000, 44000, 46000, 44000},
                        {"above", 47000, 44000, 46000, 46000},
                        {"no bounds set: zero", 45000, 0, 0, 0},
                        {"minimum after maximum: the maximum", 45000, 46000, 44000, 44000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LimitCalendarDate(row.date, row.minDate, row.maxDate), row.expected);
    }
}

}  // namespace
}  // namespace verdane
