/*
 * Drives TMonthID, an object that holds a month code and a sub-code and derives dates, lengths and
 * labels from the pair. The tests set both through makeID, then read the derived values or move
 * the object with Next, Prev and SetFromDate, which change it in place. Setting the pair checks
 * nothing; an impossible month shows up only when a date or label is asked for.
 */
#include "Common/MonthID.h"

#include "TestDays.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {
namespace {

// Accepts impossible pairs such as 202013 or sub-code 5, which the error and stepping tests rely
// on.
TMonthID makeID(std::int32_t code, std::int32_t subCode) {
    TMonthID id;
    id.SetCode(code);
    id.SetSubCode(subCode);
    return id;
}

using test::day;

// The default is code 0, which is not a real month, so asking a fresh object for its StartDate
// raises.
TEST(MonthID, StartsWithoutMonthOrPart) {
    const TMonthID id;
    EXPECT_EQ(id.Code(), 0);
    EXPECT_EQ(id.SubCode(), 0);
}

// Each setter replaces its own half of the code: SetYear(2021) turns 202006 into 202106, then
// SetMonth(12) gives 202112. The sub-code stays at 2 throughout.
TEST(MonthID, YearAndMonthReadAndWriteTheCode) {
    TMonthID id = makeID(202006, 2);
    EXPECT_EQ(id.Year(), 2020);
    EXPECT_EQ(id.Month(), 6);
    id.SetYear(2021);
    EXPECT_EQ(id.Code(), 202106);
    id.SetMonth(12);
    EXPECT_EQ(id.Code(), 202112);
    EXPECT_EQ(id.SubCode(), 2);
}

// End dates are inclusive, so Days equals EndDate - StartDate + 1 for the known parts. Sub-code 4
// with a valid month gives zeros and does not raise.
TEST(MonthID, DatesAndDaysByPart) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        std::int32_t startDate;
        std::int32_t endDate;
        std::int32_t days;
    };
    const std::vector<Row> rows = {
        {"whole June", 202006, 0, day(2020, 6, 1), day(2020, 6, 30), 30},
        {"June 1-10", 202006, 1, day(2020, 6, 1), day(2020, 6, 10), 10},
        {"June 11-20", 202006, 2, day(2020, 6, 11), day(2020, 6, 20), 10},
        {"June 21-30", 202006, 3, day(2020, 6, 21), day(2020, 6, 30), 10},
        {"whole July", 202007, 0, day(2020, 7, 1), day(2020, 7, 31), 31},
        {"February 2020 21-29", 202002, 3, day(2020, 2, 21), day(2020, 2, 29), 9},
        {"February 2021 21-28", 202102, 3, day(2021, 2, 21), day(2021, 2, 28), 8},
        {"unknown sub-code", 202006, 4, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TMonthID id = makeID(row.code, row.subCode);
        EXPECT_EQ(id.StartDate(), row.startDate);
        EXPECT_EQ(id.EndDate(), row.endDate);
        EXPECT_EQ(id.Days(), row.days);
    }
}

// Labels use the long month name. Label1 puts SubLabel in front of MonthLabel for parts 1 to 3,
// but for sub-code 0 it leaves out the "Whole Month" text and is the month label alone.
TEST(MonthID, Labels) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        std::string monthLabel;
        std::string subLabel;
        std::string label1;
    };
    const std::vector<Row> rows = {
        {"whole month", 202006, 0, "June 20", "Whole Month", "June 20"},
        {"first part", 202006, 1, "June 20", "1-10", "1-10 June 20"},
        {"second part", 202006, 2, "June 20", "11-20", "11-20 June 20"},
        {"third part of June", 202006, 3, "June 20", "21-30", "21-30 June 20"},
        {"third part of February 2020", 202002, 3, "February 20", "21-29", "21-29 February 20"},
        {"third part of February 2021", 202102, 3, "February 21", "21-28", "21-28 February 21"},
        {"third part of January 2005", 200501, 3, "January 05", "21-31", "21-31 January 05"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TMonthID id = makeID(row.code, row.subCode);
        EXPECT_EQ(id.MonthLabel(), row.monthLabel);
        EXPECT_EQ(id.SubLabel(), row.subLabel);
        EXPECT_EQ(id.Label1(), row.label1);
    }
    EXPECT_EQ(makeID(202006, 4).SubLabel(), "");
}

TEST(MonthID, MonthLabelFollowsTheFormatSettings) {
    FormatSettings settings;
    settings.LongMonthNames[5] = "juin";
    const FormatSettingsGuard guard(settings);
    EXPECT_EQ(makeID(202006, 1).Label1(), "1-10 juin 20");
}

// SubLabel is tried with part 3 because its text needs the month's last day, which month 13 does
// not have.
TEST(MonthID, DatePropertiesRaiseForAnInvalidMonth) {
    const TMonthID unset;
    EXPECT_THROW(unset.StartDate(), ConvertError);
    EXPECT_THROW(unset.MonthLabel(), ConvertError);
    const TMonthID month13 = makeID(202013, 3);
    EXPECT_THROW(month13.EndDate(), ConvertError);
    EXPECT_THROW(month13.Days(), ConvertError);
    EXPECT_THROW(month13.SubLabel(), ConvertError);
}

// Sub-code 0 steps by whole months and stays 0. Parts 1 to 3 step by part and carry into the
// month: after 202012 part 3 comes 202101 part 1, and before 202101 part 1 comes 202012 part 3. An
// unknown sub-code leaves the object where it was.
TEST(MonthID, NextAndPrevStepByMonthOrPart) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        std::int32_t nextCode;
        std::int32_t nextSubCode;
        std::int32_t prevCode;
        std::int32_t prevSubCode;
    };
    const std::vector<Row> rows = {
        {"whole June", 202006, 0, 202007, 0, 202005, 0},
        {"June 1-10", 202006, 1, 202006, 2, 202005, 3},
        {"June 11-20", 202006, 2, 202006, 3, 202006, 1},
        {"June 21-30", 202006, 3, 202007, 1, 202006, 2},
        {"December 2020 21-31", 202012, 3, 202101, 1, 202012, 2},
        {"whole December 2020", 202012, 0, 202101, 0, 202011, 0},
        {"January 2021 1-10", 202101, 1, 202101, 2, 202012, 3},
        {"whole January 2021", 202101, 0, 202102, 0, 202012, 0},
        {"unknown sub-code stays", 202006, 5, 202006, 5, 202006, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonthID next = makeID(row.code, row.subCode);
        next.Next();
        EXPECT_EQ(next.Code(), row.nextCode);
        EXPECT_EQ(next.SubCode(), row.nextSubCode);
        TMonthID prev = makeID(row.code, row.subCode);
        prev.Prev();
        EXPECT_EQ(prev.Code(), row.prevCode);
        EXPECT_EQ(prev.SubCode(), row.prevSubCode);
    }
}

// Twelve months of three parts make 36 steps, so the walk ends on the same part one year later,
// and 36 steps back undo it.
TEST(MonthID, ThirtySixPartsMakeAYear) {
    TMonthID id = makeID(202006, 1);
    // Starting one day before the first part lets the first pass use the same check as the rest:
    // each part begins the day after the previous one ends, with no gap or overlap.
    std::int32_t previousEnd = id.StartDate() - 1;
    for (int step = 0; step < 36; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(id.StartDate(), previousEnd + 1);
        previousEnd = id.EndDate();
        id.Next();
    }
    EXPECT_EQ(id.Code(), 202106);
    EXPECT_EQ(id.SubCode(), 1);
    for (int step = 0; step < 36; ++step) id.Prev();
    EXPECT_EQ(id.Code(), 202006);
    EXPECT_EQ(id.SubCode(), 1);
}

// The time of day must not affect the result: noon on the 10th is still part 1. With tenDaily
// false only the code changes, so 2 March keeps sub-code 2 although its day lies in part 1.
TEST(MonthID, SetFromDate) {
    struct Row {
        const char* name;
        double date;
        bool tenDaily;
        std::int32_t code;
        std::int32_t subCode;
    };
    const double noon = 0.5;
    const std::vector<Row> rows = {
        {"10th ten-daily", EncodeDate(2020, 3, 10) + noon, true, 202003, 1},
        {"11th ten-daily", EncodeDate(2020, 3, 11) + noon, true, 202003, 2},
        {"20th ten-daily", EncodeDate(2020, 3, 20), true, 202003, 2},
        {"21st ten-daily", EncodeDate(2020, 3, 21), true, 202003, 3},
        {"31st ten-daily", EncodeDate(2021, 1, 31) + noon, true, 202101, 3},
        {"monthly keeps the sub-code", EncodeDate(2020, 3, 2), false, 202003, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from a month that no row expects, so a code left unwritten would fail.
        TMonthID id = makeID(201901, 2);
        id.SetFromDate(row.date, row.tenDaily);
        EXPECT_EQ(id.Code(), row.code);
        EXPECT_EQ(id.SubCode(), row.subCode);
    }
}

}  // namespace
}  // namespace verdane
