/*
 * Checks the date arithmetic of a period, the span of a set of periods, and the table that hands
 * out such sets by month code and sub code. Periods and sets are built on the stack without a
 * list, while the tables come from a local list through MonthsByCode. A table needs SetStart
 * before any lookup, since its slots are counted from that month. A refile runs as Clear, then
 * GetItem for the sets still wanted, then UpdateDays, and sets asked for again keep their
 * addresses. Rows in a table name themselves through SCOPED_TRACE, so a failure shows which one
 * broke.
 */
#include "model/Period.h"

#include "ResultStandIns.h"
#include "model/PeriodList.h"
#include "model/PeriodSet.h"
#include "model/PeriodSets.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace verdane::test {
namespace {

// Counts the day counts handed to SetDays.
class CountingPeriod : public TPeriod {
public:
    using TPeriod::TPeriod;
    // Overrides the virtual setter, so calls the base class makes from its own date setters are
    // counted too. The day count is still passed on, which keeps Days() working.
    void SetDays(std::int32_t days) override {
        ++setDaysCalls;
        TPeriod::SetDays(days);
    }
    int setDaysCalls = 0;
};

// The sub code splits a month at days 10 and 20, the half month at day 15. 16 June gives sub code
// 2, half month (6 - 1) * 2 + 2 = 12 and day 1 within it. A third half does not exist: 31 December
// is day 16 of half month 24.
TEST(Period, DateReadersOfTheStartDate) {
    struct Row {
        const char* name;
        std::int32_t start, end;
        int year, month, startDay, endDay, monthCode, subCode, halfMonth, halfMonthDay, dayNumber;
        // The midpoint rounds down to a whole day: 1 to 10 June gives 1 + 9 / 2 = 5 June.
        std::int32_t midDate;
    } rows[] = {
        {"first third", day(2020, 6, 1), day(2020, 6, 10), 2020, 6, 1, 10, 202006, 1, 11, 1, 153,
         day(2020, 6, 5)},
        {"day 10", day(2020, 6, 10), day(2020, 6, 10), 2020, 6, 10, 10, 202006, 1, 11, 10, 162,
         day(2020, 6, 10)},
        {"second third", day(2020, 6, 11), day(2020, 6, 20), 2020, 6, 11, 20, 202006, 2, 11, 11,
         163, day(2020, 6, 15)},
        {"day 15", day(2020, 6, 15), day(2020, 6, 15), 2020, 6, 15, 15, 202006, 2, 11, 15, 167,
         day(2020, 6, 15)},
        {"day 16", day(2020, 6, 16), day(2020, 6, 20), 2020, 6, 16, 20, 202006, 2, 12, 1, 168,
         day(2020, 6, 18)},
        {"last third", day(2021, 1, 21), day(2021, 1, 31), 2021, 1, 21, 31, 202101, 3, 2, 6, 21,
         day(2021, 1, 26)},
        {"day 31", day(2021, 12, 31), day(2022, 1, 1), 2021, 12, 31, 1, 202112, 3, 24, 16, 365,
         day(2021, 12, 31)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriod period(nullptr);
        period.SetStartDate(row.start);
        period.SetEndDate(row.end);
        EXPECT_EQ(period.Year(), row.year);
        EXPECT_EQ(period.Month(), row.month);
        EXPECT_EQ(period.StartDay(), row.startDay);
        // EndDay alone among these day and month readers follows the end date: in the "day 31" row
        // it is 1, from 1 January 2022, while the others stay in December 2021.
        EXPECT_EQ(period.EndDay(), row.endDay);
        EXPECT_EQ(period.MonthCode(), row.monthCode);
        EXPECT_EQ(period.SubCode(), row.subCode);
        EXPECT_EQ(period.HalfMonth(), row.halfMonth);
        EXPECT_EQ(period.HalfMonthDay(), row.halfMonthDay);
        EXPECT_EQ(period.DayNumber(), row.dayNumber);
        EXPECT_EQ(period.MidDate(), row.midDate);
        // Both ends count, so a period that starts and ends on the same date has 1 day.
        EXPECT_EQ(period.Days(), row.end - row.start + 1);
    }
}

// The start date's calendar parts are kept beside it: they follow every new start date, and an
// unset period reads those of day 0 as a freshly dated one does.
TEST(Period, DateReadersFollowEveryNewStartDate) {
    const auto readers = [](const TPeriod& period) {
        return std::vector<std::int32_t>{
            period.Year(),         period.Month(),     period.StartDay(),
            period.MonthCode(),    period.SubCode(),   period.HalfMonth(),
            period.HalfMonthDay(), period.DayNumber(), period.GetStartDayOfYear(true)};
    };
    TPeriod dayZero(nullptr);
    dayZero.SetStartDate(0);
    EXPECT_EQ(readers(TPeriod(nullptr)), readers(dayZero));
    // Day 0 is 30 December 1899, day 364 of its year; the UK reading is 364 - 183 = 181.
    EXPECT_EQ(readers(dayZero),
              (std::vector<std::int32_t>{1899, 12, 30, 189912, 3, 24, 15, 364, 181}));
    TPeriod moved(nullptr);
    // The dates jump backwards as well as forwards, across a leap day and a year end, and return
    // to the first one, so a part left over from an earlier date would differ from the fresh
    // period.
    for (const std::int32_t start : {day(2020, 6, 1), day(2020, 2, 29), day(2021, 12, 31),
                                     day(2021, 1, 11), day(2020, 6, 1)}) {
        SCOPED_TRACE(start);
        moved.SetStartDate(start);
        TPeriod fresh(nullptr);
        fresh.SetStartDate(start);
        EXPECT_EQ(readers(moved), readers(fresh));
    }
    // The fraction is a time of day and must not round the date up to 1 March: 29 February stays
    // day 31 + 29 = 60.
    moved.SetStartDate(day(2020, 2, 29) + 0.9);
    EXPECT_EQ(moved.Month(), 2);
    EXPECT_EQ(moved.StartDay(), 29);
    EXPECT_EQ(moved.DayNumber(), 60);
}

TEST(Period, DayNumberIsTheDayOfTheYearOfEveryStartDate) {
    TPeriod period(nullptr);
    // The range starts before day 0, so negative dates are covered, and takes in 1900 and 2100,
    // which have no leap day, and 2000, which has one. A single period is reused throughout.
    for (std::int32_t date = -800; date <= day(2101, 1, 1); ++date) {
        period.SetStartDate(date);
        // ASSERT stops at the first wrong date instead of reporting tens of thousands of them.
        ASSERT_EQ(period.DayNumber(), DayOfTheYear(date)) << date;
    }
}

// The shift is a fixed number of days, not a calendar date: day numbers above 183 lose 183, the
// others gain 182. 3 July 2021 is day 184 and becomes 1, 2 July 2021 is day 183 and becomes 365.
// In a leap year day 184 is already 2 July.
TEST(Period, StartDayOfYearShiftsHalfAYearOnUKFarms) {
    struct Row {
        const char* name;
        std::int32_t date;
        bool uk;
        std::int32_t expected;
    } rows[] = {
        {"1 January", day(2021, 1, 1), false, 1},
        {"1 January UK", day(2021, 1, 1), true, 183},
        {"3 July UK, common year", day(2021, 7, 3), true, 1},
        {"2 July UK, common year", day(2021, 7, 2), true, 365},
        {"2 July UK, leap year", day(2020, 7, 2), true, 1},
        {"31 December UK, leap year", day(2020, 12, 31), true, 183},
        {"1 January UK, leap year", day(2020, 1, 1), true, 183},
        {"31 December, leap year", day(2020, 12, 31), false, 366},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriod period(nullptr);
        period.SetStartDate(row.date);
        EXPECT_EQ(period.GetStartDayOfYear(row.uk), row.expected);
    }
}

TEST(Period, StartSetterSetsDaysDirectlyEndSetterOnlyOnAChange) {
    CountingPeriod period(nullptr);
    period.SetEndDate(day(2020, 6, 10) + 0.75);
    // Taken as a baseline, so the checks below count just the calls made after the first end date.
    const int afterFirstEnd = period.setDaysCalls;
    period.SetStartDate(day(2020, 6, 1) + 0.5);
    EXPECT_EQ(period.StartDateInt(), day(2020, 6, 1));
    EXPECT_EQ(period.EndDateInt(), day(2020, 6, 10));
    // The start setter has brought the day count up to date, yet the counter below has not moved:
    // it does not go through the virtual SetDays. An override therefore misses day changes caused
    // by a new start date.
    EXPECT_EQ(period.Days(), 10);
    EXPECT_EQ(period.setDaysCalls, afterFirstEnd);
    // Same whole day as the earlier end with its 0.75, so it is no change and SetDays is not
    // called.
    period.SetEndDate(day(2020, 6, 10));
    EXPECT_EQ(period.setDaysCalls, afterFirstEnd);
    period.SetEndDate(day(2020, 6, 20));
    EXPECT_EQ(period.setDaysCalls, afterFirstEnd + 1);
    EXPECT_EQ(period.Days(), 20);
}

TEST(Period, BaseKindRefusesTheDayForm) {
    TPeriod period(nullptr);
    std::string out = "kept";
    try {
        period.WriteJSONDay(out, "", 2, ",", "D", day(2020, 6, 1));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "These results have no JSON form by day (code \"D\")");
    }
    // The refusal comes before anything is appended, so the caller's text survives the exception.
    EXPECT_EQ(out, "kept");
}

TEST(PeriodSet, SpanAndDaysOfItsPeriods) {
    // The set takes plain pointers to these stack objects, so they are declared first and outlive
    // it.
    TPeriod first(nullptr), second(nullptr);
    first.SetStartDate(day(2020, 6, 1));
    first.SetEndDate(day(2020, 6, 10));
    second.SetStartDate(day(2020, 6, 21));
    second.SetEndDate(day(2020, 6, 30));
    TPeriodSet set(nullptr);
    EXPECT_TRUE(set.None());
    // An empty set has no first or last period to read; asking for one throws instead of returning
    // null or a zero date.
    EXPECT_THROW(set.StartDate(), Error);
    EXPECT_THROW(set.GetLast(), Error);
    set.UpdateDays();
    EXPECT_EQ(set.Days(), 0);
    set.AddPointer(&first);
    set.AddPointer(&second);
    EXPECT_TRUE(set.Any());
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetFirst(), &first);
    EXPECT_EQ(set.GetLast(), &second);
    EXPECT_EQ(set.StartDateInt(), day(2020, 6, 1));
    EXPECT_EQ(set.EndDateInt(), day(2020, 6, 30));
    EXPECT_EQ(set.MidDate(), day(2020, 6, 15));
    set.UpdateDays();
    // Days is the span from first start to last end, gap included: 1 to 30 June is 30, though the
    // two periods cover 20.
    EXPECT_EQ(set.Days(), 30);
    set.Clear();
    EXPECT_TRUE(set.None());
    set.UpdateDays();
    // UpdateDays leaves the count alone when the set is empty, so the old 30 stays after Clear.
    // The 0 seen earlier was the initial value.
    EXPECT_EQ(set.Days(), 30);
}

TEST(PeriodSet, BaseKindRefusesTheMonthForm) {
    TPeriodSet set(nullptr);
    std::string out;
    try {
        set.WriteJSON(out, "", 2, ",", "M");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "These results have no JSON form by month (code \"M\")");
    }
    EXPECT_EQ(out, "");
}

// A month takes four slots, sub codes 0 to 3, so the slot is months since the start * 4 + sub
// code. July 2021 is 13 months after June 2020: 13 * 4 + 2 = 54. A month before the start gives a
// negative slot and no set.
TEST(PeriodSets, SlotsFromTheRunStart) {
    TPeriodList list(nullptr);
    TPeriodSets& sets = list.MonthsByCode();
    sets.SetStart(2020, 6);
    struct Row {
        const char* name;
        std::int32_t code, subCode;
        std::int64_t slot;
        bool exists;
    } rows[] = {
        {"first month", 202006, 0, 0, true},
        {"June 2020 second third", 202006, 2, 2, true},
        {"December 2020", 202012, 3, 27, true},
        {"July 2021 second third", 202107, 2, 54, true},
        {"May 2020 before the start", 202005, 0, -4, false},
        {"January 2023 after the run", 202301, 0, 124, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sets.slotOf(row.code, row.subCode), row.slot);
        TPeriodSet* set = sets.GetItem(row.code, row.subCode);
        EXPECT_EQ(set != nullptr, row.exists);
        if (!set) continue;
        EXPECT_EQ(set->Code(), row.code);
        EXPECT_EQ(set->Subcode(), row.subCode);
        EXPECT_TRUE(set->None());
        EXPECT_EQ(set->ParentList(), &list);
        // The first lookup made the set; a second one must return the same object, not a new one.
        EXPECT_EQ(sets.GetItem(row.code, row.subCode), set);
    }
}

TEST(PeriodSets, OffsetShiftsByTheListsYears) {
    TPeriodList list(nullptr);
    list.SetOffsetYears(2);
    TPeriodSets& sets = list.MonthsByCode();
    sets.SetStart(2022, 6);
    // Asked before any set exists: with false the lookup makes none and returns null. The call
    // with true below does make it.
    EXPECT_EQ(sets.GetOffset(202006, 1, false), nullptr);
    TPeriodSet* shifted = sets.GetOffset(202006, 1, true);
    ASSERT_NE(shifted, nullptr);
    // Two offset years add 200 to the code, 202006 becoming 202206, and the set carries the
    // shifted code.
    EXPECT_EQ(shifted->Code(), 202206);
    EXPECT_EQ(shifted, sets.GetItem(202206, 1));
}

// Near slots are held in order, far ones (from fifty years on) apart: a refile keeps the sets
// taken back in both and frees the rest.
TEST(PeriodSets, ARefileKeepsTheSetsTakenBackNearAndFar) {
    TPeriodList list(nullptr);
    TPeriodSets& sets = list.MonthsByCode();
    sets.SetStart(2020, 6);
    TPeriod period(&list);
    const struct {
        const char* name;
        std::int32_t code;
        bool takenBack;
    } rows[] = {{"first month", 202006, true},
                {"a later near month", 202107, false},
                {"seventy years on", 209006, true},
                {"eighty years on", 210006, false}};
    for (const auto& row : rows) sets.GetItem(row.code, 1)->AddPointer(&period);
    sets.Clear();
    std::vector<TPeriodSet*> kept;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All four are taken back after the first Clear and come back empty; just the two wanted
        // later are remembered.
        TPeriodSet* set = sets.GetItem(row.code, 1);
        EXPECT_TRUE(set->None());
        if (row.takenBack) kept.push_back(set);
    }
    // A refile that takes back only some of them.
    sets.Clear();
    for (const auto& row : rows)
        if (row.takenBack) sets.GetItem(row.code, 1);
    sets.UpdateDays();
    std::vector<TPeriodSet*> held;
    sets.forEachSet([&held](TPeriodSet& set) { held.push_back(&set); });
    // Sorted by address, because the comparison is about which objects remain, not the order they
    // are visited in.
    std::sort(held.begin(), held.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(held, kept);
    // A new start month renumbers the slots, so the table drops the sets it held under the old
    // one.
    sets.SetStart(2020, 7);
    int count = 0;
    sets.forEachSet([&count](TPeriodSet&) { ++count; });
    EXPECT_EQ(count, 0);
}

TEST(PeriodSets, FarCodeMakesOneSetOnly) {
    TPeriodList list(nullptr);
    TPeriodSets& sets = list.MonthsByCode();
    sets.SetStart(2020, 6);
    // The largest 32-bit code lies over a billion slots past the start, so filling the slots in
    // between would exhaust memory; one set must be made and no others.
    TPeriodSet* far = sets.GetItem(2147483647, 3);
    ASSERT_NE(far, nullptr);
    int count = 0;
    sets.forEachSet([&count](TPeriodSet&) { ++count; });
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace verdane::test
