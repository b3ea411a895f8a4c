/*
 * Checks a calendar with a run range and a display range of months: how they start, move, look up
 * dates, mark eras, undo, and pass through the legacy, tagged, JSON and XML forms. The fixture
 * pins the clock to noon on 15 November 2020, so expected dates are fixed numbers. Setters on a
 * range mark its month lists stale and notify the owner, and the next Months() or SubMonths()
 * builds them again. Month codes are year times 100 plus month, so 202006 is June 2020. Stored
 * ranges are checked when read, while SetCount and SetStart1Code take values as given.
 */
#include "Common/Calendar.h"

#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "Common/ValueLists.h"
#include "MonthCodeConstants.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Gives the date as a whole number of days. Tests add a fraction for the time of day, so + 0.5 is
// noon, and dates can be compared for equality without rounding.
double date(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

// Stands in for the farm: owns the calendar as "Cal", hooks both ranges and, for a farm of the
// United Kingdom, starts both in January.
class TFarmStandIn : public TUndoObject {
public:
    // The hooks go in before the start months are set, so a farm of the United Kingdom has counted
    // two changes by the end of construction. Hooks set afterwards would miss them. The lambda
    // holds this object's address, so the object must stay where it was built.
    TFarmStandIn(TUndoObject* parent, bool uk) : TUndoObject(parent), FCal(this) {
        auto hook = [this](TMonthRange&) { ++rangeChanges; };
        FCal.Run()->SetOnChange(hook);
        FCal.Display()->SetOnChange(hook);
        if (uk) {
            FCal.Run()->SetStart1Month(1);
            FCal.Display()->SetStart1Month(1);
        }
    }
    TCalendar& Cal() { return FCal; }
    // Counts both ranges together. It is declared before FCal and so is initialised before the
    // calendar exists.
    int rangeChanges = 0;

private:
    TCalendar FCal;
};

// Shared ground for the calendar tests. Calendars made inside a test body take owner as parent and
// are gone before the fixture's members are destroyed, so the parent and the pinned clock outlive
// them.
class CalendarTest : public ::testing::Test {
protected:
    // The clock override is a member, so it is in place before ResetUndoClock() runs here. In the
    // destructor the body runs before the members are destroyed, so that reset also happens while
    // the override still holds. Times left from one test therefore do not reach the next.
    CalendarTest() : clock(date(2020, 11, 15) + 0.5), format(FormatSettings{}) { ResetUndoClock(); }
    ~CalendarTest() override { ResetUndoClock(); }

    // Writes the months as code/subcode pairs parted by spaces, such as "202006/0 202007/1". With
    // six-digit codes a pair takes 8 characters, so the first n pairs are the first 9n - 1
    // characters: 8 for one, 44 for five.
    static std::string codes(const TMonthList& list) {
        std::string out;
        for (int i = 0; i < list.Count(); ++i) {
            if (!out.empty()) out += ' ';
            out += std::to_string(list.GetMonth(i)->Code()) + "/" +
                   std::to_string(list.GetMonth(i)->SubCode());
        }
        return out;
    }
    // Sets the start and then the count as two separate changes, so a hook on the range can fire
    // twice. Neither setter checks its value against the limits used for stored ranges.
    void setRange(TMonthRange& range, std::int32_t start, std::int32_t count) {
        range.SetStart1Code(start);
        range.SetCount(count);
    }

    ClockOverride clock;
    FormatSettingsGuard format;
    // Parent of the calendars under test. Its changes count shows whether an edit was reported up
    // the tree.
    ChangeCounter owner{nullptr};
};

// A new calendar ---------------------------------------------------------------------------------

TEST_F(CalendarTest, ANewCalendarRunsTwelveMonthsFromJuneOfThisYear) {
    TCalendar cal(&owner);
    for (TMonthRange* range : {cal.Run(), cal.Display()}) {
        EXPECT_EQ(range->Start1Code(), kJune2020);
        EXPECT_EQ(range->Count(), 12);
        // The caption names the first and the last month, both included: twelve months from June
        // 2020 end in May 2021, not June 2021.
        EXPECT_EQ(range->Caption(), "Jun 20 - May 21");
        EXPECT_EQ(range->YearLabel(), "2020-21");
        EXPECT_EQ(range->Cal(), &cal);
    }
    EXPECT_EQ(cal.StoredCurrent1Code(), 0);
    EXPECT_EQ(cal.OffsetYears(), 0);
    EXPECT_FALSE(cal.Monitoring());
    EXPECT_FALSE(cal.LongTerm());
    EXPECT_EQ(cal.Run()->Months().First()->Code(), kJune2020);
    EXPECT_EQ(cal.Run()->Months().Last()->Code(), kMay2021);
}

TEST_F(CalendarTest, AFarmOfTheUnitedKingdomStartsInJanuary) {
    TFarmStandIn uk(&owner, true);
    EXPECT_EQ(uk.Cal().Run()->Caption(), "Jan 20 - Dec 20");
    EXPECT_EQ(uk.Cal().Display()->YearLabel(), "2020");
    EXPECT_EQ(uk.rangeChanges, 2);
    TFarmStandIn nz(&owner, false);
    EXPECT_EQ(nz.Cal().Run()->Caption(), "Jun 20 - May 21");
    // Nothing was counted for the default start, since the calendar had already set its ranges up
    // before the hooks were attached.
    EXPECT_EQ(nz.rangeChanges, 0);
}

TEST_F(CalendarTest, CaptionsFollowTheProcessWideMonthNames) {
    FormatSettings settings;
    // The name arrays count from 0, so index 5 is June and index 4 is May. The caption uses the
    // short names and AsString2 the long ones, which is why June is replaced in both arrays.
    settings.ShortMonthNames[5] = "juin";
    settings.ShortMonthNames[4] = "mai";
    settings.LongMonthNames[5] = "juin";
    // Takes over from the fixture's settings until the end of the test, so the changed names do
    // not leak into other tests.
    FormatSettingsGuard guard(settings);
    TCalendar cal(&owner);
    EXPECT_EQ(cal.Run()->Caption(), "juin 20 - mai 21");
    EXPECT_EQ(cal.Run()->Months().First()->AsString2(), "juin 2020");
}

// Ranges -----------------------------------------------------------------------------------------

TEST_F(CalendarTest, YearLabels) {
    struct Row {
        const char* name;
        std::int32_t start, count;
        // The second year is cut to its last two digits without a leading zero. 200806 with 12
        // months ends in 200905 and gives "2008-9"; 209906 ends in 210005 and gives "2099-0". A
        // range that stays within one calendar year shows that year alone.
        const char* label;
    } rows[] = {{"one calendar year", kJanuary2020, 12, "2020"},
                {"2019 to 2020", 201906, 12, "2019-20"},
                {"2008 to 2009", 200806, 12, "2008-9"},
                {"two years", kJanuary2020, 24, "2020-21"},
                {"into a new century", 209906, 12, "2099-0"}};
    TCalendar cal(&owner);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setRange(*cal.Run(), row.start, row.count);
        EXPECT_EQ(cal.Run()->YearLabel(), row.label);
    }
}

TEST_F(CalendarTest, MoveCarriesTheMonthIntoTheYear) {
    struct Row {
        const char* name;
        // The rows cross the year's edge both ways. Six months back from June 2020 must give
        // 201912, not a month 0 of 2020, and 18 back must give 201812.
        std::int32_t months, start;
    } rows[] = {{"back 7", -7, kNovember2019}, {"forward 7", 7, kJanuary2021},
                {"back 6", -6, 201912},        {"back 18", -18, 201812},
                {"a year", 12, kJune2021},     {"none", 0, kJune2020}};
    TCalendar cal(&owner);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Move works from the present start, so the start is put back before each row; otherwise
        // the moves would add up.
        cal.Display()->SetStart1Code(kJune2020);
        cal.Display()->Move(row.months);
        EXPECT_EQ(cal.Display()->Start1Code(), row.start);
        EXPECT_EQ(cal.Display()->Months().First()->Code(), row.start);
    }
}

TEST_F(CalendarTest, RangeDatesAndParts) {
    TCalendar cal(&owner);
    TMonthRange& run = *cal.Run();
    EXPECT_EQ(run.StartDate(), date(2020, 6, 1));
    EXPECT_EQ(run.EndDate(), date(2021, 5, 31));
    // Whole day numbers of 1 June 2020 and 31 May 2021. They differ by 364, and Days() gives 365
    // because the first and the last day both count.
    EXPECT_EQ(run.StartDateInt(), 43983);
    EXPECT_EQ(run.EndDateInt(), 44347);
    EXPECT_EQ(run.Days(), 365);
    EXPECT_EQ(run.StartYear(), 2020);
    EXPECT_EQ(run.EndYear(), 2021);
    EXPECT_EQ(run.Years(), 1.0f);
    EXPECT_EQ(run.Start1Year(), 2020);
    EXPECT_EQ(run.Start1Month(), 6);
    EXPECT_EQ(run.StartMonth(), 6);
    // Writing the year keeps the month and writing the month keeps the year: 202006 becomes 201906
    // and then 201903.
    run.SetStart1Year(2019);
    EXPECT_EQ(run.Start1Code(), 201906);
    run.SetStart1Month(3);
    EXPECT_EQ(run.Start1Code(), 201903);
    EXPECT_TRUE(run.GetDateInRange(date(2019, 3, 1)));
    EXPECT_FALSE(run.GetDateInRange(date(2019, 2, 28)));
    // The range now runs from 1 March 2019 to 29 February 2020. This check has no lower bound, so
    // the year 2000 passes, while 1 March 2020, one day past the end, does not.
    EXPECT_TRUE(run.GetDateInRangeOrBefore(date(2000, 1, 1)));
    EXPECT_FALSE(run.GetDateInRangeOrBefore(date(2020, 3, 1)));
}

TEST_F(CalendarTest, AnEmptyRangeHasNoDates) {
    TCalendar cal(&owner);
    // The setter accepts 0 and the month list comes out empty. What needs a first or last month
    // then throws, whereas lookups answer false or null, so callers have to expect both kinds of
    // result.
    cal.Run()->SetCount(0);
    EXPECT_EQ(cal.Run()->Months().Count(), 0);
    EXPECT_THROW((void)cal.Run()->StartDate(), Error);
    EXPECT_THROW((void)cal.Run()->Months().TotalWidth(), Error);
    EXPECT_FALSE(cal.Run()->GetMonthCodeInRange(kJune2020));
    EXPECT_EQ(cal.Run()->Months().GetMonthByDate(date(2020, 6, 1)), nullptr);
}

TEST_F(CalendarTest, CalendarMonthLookups) {
    TCalendar cal(&owner);
    TMonthRange& run = *cal.Run();
    EXPECT_EQ(run.GetCalMonth(6)->Code(), kJune2020);
    // Each calendar month occurs once in twelve months, and those before the start month belong to
    // the next year: May and January are found in 2021, June in 2020.
    EXPECT_EQ(run.GetCalMonth(5)->Code(), kMay2021);
    EXPECT_EQ(run.GetCalMonth(1)->Code(), kJanuary2021);
    EXPECT_EQ(run.GetFirstByCalMonth(8), date(2020, 8, 1));
    EXPECT_EQ(run.GetMonthByCode(kAugust2020)->Month(), 8);
    EXPECT_EQ(run.GetMonthByCode(kJune2021), nullptr);
    // With a single June in the range, that one is returned. With 24 months there are Junes in
    // 2020 and 2021, and the last but one is again that of 2020; the Mays are 2021 and 2022, which
    // gives 2021.
    EXPECT_EQ(run.GetSecondLastByCalMonth(6)->Code(), kJune2020);
    run.SetCount(24);
    EXPECT_EQ(run.GetSecondLastByCalMonth(6)->Code(), kJune2020);
    EXPECT_EQ(run.GetSecondLastByCalMonth(5)->Code(), kMay2021);
    run.SetCount(3);
    // June to August holds no December. The lookups that return a month give null, but
    // GetFirstByCalMonth falls back to the first day of the range, so its result alone does not
    // show that the month was found.
    EXPECT_EQ(run.GetSecondLastByCalMonth(12), nullptr);
    EXPECT_EQ(run.GetFirstByCalMonth(12), date(2020, 6, 1));
    EXPECT_EQ(run.GetCalMonth(12), nullptr);
}

TEST_F(CalendarTest, MonthCodesInRangeWithAndWithoutTheOffset) {
    TCalendar cal(&owner);
    cal.SetOffsetYears(2);
    struct Row {
        const char* name;
        std::int32_t code;
        // With IsOffset the two offset years are added to the code before the test. 201806 becomes
        // 202006, the first month, and 201905 becomes 202105, the last. June 2020 becomes June
        // 2022 and falls outside.
        bool IsOffset, inRange;
    } rows[] = {{"first", kJune2020, false, true},    {"last", kMay2021, false, true},
                {"before", 202005, false, false},     {"after", kJune2021, false, false},
                {"offset first", 201806, true, true}, {"offset, unshifted", kJune2020, true, false},
                {"offset last", 201905, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cal.Run()->GetMonthCodeInRangeOffset(row.code, row.IsOffset), row.inRange);
    }
}

TEST_F(CalendarTest, MakeInRangeTakesTheYearWithinTheFirstTwelveMonths) {
    TCalendar cal(&owner);
    struct Row {
        const char* name;
        std::int32_t start;
        // The day and month are kept and only the year is chosen. With a June start, July and June
        // itself take 2020 while February takes 2021. 29 February drops to the 28th when the
        // chosen year is not a leap year.
        double in, out;
    } rows[] = {
        {"29 February into a common year", kJune2020, date(2024, 2, 29), date(2021, 2, 28)},
        {"after the start month", kJune2020, date(2030, 7, 15), date(2020, 7, 15)},
        {"the start month", kJune2020, date(2001, 6, 1), date(2020, 6, 1)},
        {"29 February into a leap year", kJanuary2020, date(2024, 2, 29), date(2020, 2, 29)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cal.Run()->SetStart1Code(row.start);
        EXPECT_EQ(cal.Run()->MakeInRange(row.in), row.out);
    }
}

TEST_F(CalendarTest, FillYearsGivesEachJulyJuneYearOnce) {
    struct Row {
        const char* name;
        std::int32_t start, count;
        // A July to June year bears the number of the year it ends in, so June 2020 belongs to
        // 2020 and July 2020 to 2021. Twelve months from June therefore touch two such years,
        // while 24 months from July fill exactly two.
        std::vector<std::int32_t> years;
    } rows[] = {{"June, 12 months", kJune2020, 12, {2020, 2021}},
                {"June, 24 months", kJune2020, 24, {2020, 2021, 2022}},
                {"July, 24 months", kJuly2020, 24, {2021, 2022}}};
    TCalendar cal(&owner);
    TIntegerList years;
    // The list starts with a stray year and is reused for the following rows, so FillYears has to
    // replace the old contents rather than append to them.
    years.Add(1999);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setRange(*cal.Run(), row.start, row.count);
        cal.Run()->FillYears(years);
        std::vector<std::int32_t> filled;
        for (int i = 0; i < years.Count(); ++i) filled.push_back(years.GetValue(i));
        EXPECT_EQ(filled, row.years);
    }
}

TEST_F(CalendarTest, EnsureValidStartYear) {
    struct Row {
        const char* name;
        // A start of 6 or 11 is a month with no year yet. With the clock in November 2020, 6
        // becomes 202006 and 11 becomes 202111. A start that already has a year is left alone,
        // even one in the past.
        std::int32_t start, result;
    } rows[] = {{"start month before now", 6, 202006},
                {"start month not yet reached", 11, 202111},
                {"a year already set", 201906, 201906}};
    TCalendar cal(&owner);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cal.Run()->SetStart1Code(row.start);
        cal.Display()->SetStart1Code(row.start);
        cal.EnsureValidStartYear();
        EXPECT_EQ(cal.Run()->Start1Code(), row.result);
        EXPECT_EQ(cal.Display()->Start1Code(), row.result);
    }
}

TEST_F(CalendarTest, ChangesTouchTheRangeOnlyWhenTheyChangeSomething) {
    TCalendar cal(&owner);
    int touches = 0;
    cal.Run()->SetOnChange([&](TMonthRange& sender) {
        EXPECT_EQ(&sender, cal.Run());
        ++touches;
    });
    // Calling Months() builds the list if it is stale, so the state is watched through this
    // reference instead. After SetCount(13), months.Intact() shows false; calling Months() there
    // would rebuild the list first and hide it.
    TMonthList& months = cal.Run()->Months();
    EXPECT_TRUE(months.Intact());
    // Both values equal the ones already held, so there is no touch and the built list stays
    // usable.
    cal.Run()->SetCount(12);
    cal.Run()->SetStart1Code(kJune2020);
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(months.Intact());
    const int before = owner.changes;
    cal.Run()->SetCount(13);
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(months.Intact());
    EXPECT_EQ(owner.changes, before + 1);
    EXPECT_EQ(cal.Run()->Months().Count(), 13);
    cal.Run()->Move(1);
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(codes(cal.Run()->Months()).substr(0, 8), "202007/0");
}

TEST_F(CalendarTest, UndoOfARangeRebuildsItsMonths) {
    TCalendar cal(&owner);
    int touches = 0;
    cal.Run()->SetOnChange([&](TMonthRange&) { ++touches; });
    cal.SaveSnapshot();
    // The clock has to move between the snapshot at 0.5 and the edits, so that the undo point 0.55
    // falls after the one and before the others.
    clock.Advance(0.1);
    cal.Run()->SetCount(24);
    cal.Run()->Move(-1);
    // Reading the months here builds a list of 24, which the undo must discard. Without this read
    // the later count of 12 could come from a first build and would prove little.
    EXPECT_EQ(cal.Run()->Months().Count(), 24);
    touches = 0;
    cal.Undo(date(2020, 11, 15) + 0.55);
    EXPECT_EQ(cal.Run()->Count(), 12);
    EXPECT_EQ(cal.Run()->Start1Code(), kJune2020);
    EXPECT_EQ(cal.Run()->Months().Count(), 12);
    EXPECT_EQ(cal.Run()->Months().First()->Code(), kJune2020);
    // The undo restores both the count and the start but touches the range once.
    EXPECT_EQ(touches, 1);
}

TEST_F(CalendarTest, ARangeMustBeOwnedByACalendar) {
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well. The
    // owner is a parent, but not a calendar.
    try {
        TMonthRange range(&owner);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid class typecast");
    }
    // No parent at all is allowed, unlike a parent of the wrong class. The expanded flags belong
    // to the calendar, so without one the months read as not expanded, and SubMonths() still has
    // its twelve entries.
    TMonthRange loose(nullptr);
    EXPECT_EQ(loose.Cal(), nullptr);
    EXPECT_EQ(loose.Count(), 12);
    EXPECT_EQ(loose.SubMonths().Count(), 12);
    EXPECT_FALSE(loose.Months().First()->Expanded());
}

// Expanded months and the drawing axis -----------------------------------------------------------

TEST_F(CalendarTest, AnExpandedMonthShowsItsThreeParts) {
    TCalendar cal(&owner);
    int touches = 0;
    cal.Run()->SetOnChange([&](TMonthRange&) { ++touches; });
    const int before = owner.changes;
    // One flag per month code is kept by the calendar, so both ranges show July 2020 split.
    // Months() keeps its 12 entries and only SubMonths() grows, to 11 whole months and 3 parts.
    cal.SetExpanded(kJuly2020, true);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(owner.changes, before);  // the flags are not part of the tree
    for (TMonthRange* range : {cal.Run(), cal.Display()}) {
        const TMonthList& parts = range->SubMonths();
        EXPECT_EQ(parts.Count(), 14);
        EXPECT_EQ(range->Months().Count(), 12);
        EXPECT_EQ(codes(parts).substr(0, 44), "202006/0 202007/1 202007/2 202007/3 202008/0");
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(parts.GetMonth(i)->Width(), 0.7f);
        // Eleven whole months of width 1 and three parts of 0.7 make 13.1. An expanded month thus
        // takes 2.1 instead of 1 on the axis.
        EXPECT_FLOAT_EQ(parts.TotalWidth(), 13.1f);
        // The three parts share one code, and the lookup returns the first of them.
        EXPECT_EQ(parts.GetMonthByCode(kJuly2020)->SubCode(), 1);
    }
    EXPECT_TRUE(cal.Run()->Months().GetMonth(1)->Expanded());
    EXPECT_TRUE(cal.GetExpanded(kJuly2020));

    // Reading SubMonths() builds the list, and the reference then shows whether it turns stale.
    // Setting a flag to the value it already has leaves it intact; clearing it through the month
    // itself makes it stale.
    TMonthList& parts = cal.Run()->SubMonths();
    cal.SetExpanded(kJuly2020, true);
    EXPECT_TRUE(parts.Intact());
    cal.Run()->Months().GetMonth(1)->SetExpanded(false);
    EXPECT_FALSE(parts.Intact());
    EXPECT_EQ(cal.Run()->SubMonths().Count(), 12);
}

TEST_F(CalendarTest, WidthsAlongTheDrawingAxis) {
    TCalendar cal(&owner);
    const TMonthList& months = cal.Run()->Months();
    struct Row {
        const char* name;
        double day;
        // A whole month is 1 wide and a date counts the days passed before it: 16 June has 15 of
        // 30 behind it, so 0.5, and 31 May has 30 of 31. The time of day is dropped, and dates
        // outside the range are held to 0 or to the total of 12.
        float width;
    } rows[] = {{"16 June", date(2020, 6, 16), 0.5f},
                {"16 June, evening", date(2020, 6, 16) + 0.9, 0.5f},
                {"1 June", date(2020, 6, 1), 0.0f},
                {"before the range", date(2020, 5, 20), 0.0f},
                {"1 August", date(2020, 8, 1), 2.0f},
                {"31 May", date(2021, 5, 31), 11.0f + 30.0f / 31.0f},
                {"after the range", date(2021, 6, 2), 12.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(months.GetWidthByDate(row.day), row.width);
    }
    // Days count from 0 at the start of the range, so day 15 is 16 June.
    EXPECT_EQ(months.GetWidthByDay(15), 0.5f);
    EXPECT_EQ(months.GetDateByWidth(0.5f), date(2020, 6, 16));
    EXPECT_EQ(months.GetDateByWidth(2.0f), date(2020, 8, 1));
    // The way back is clamped too, and to dates inside the range: a width past the end gives the
    // last day, 31 May, and not the day after it.
    EXPECT_EQ(months.GetDateByWidth(-1.0f), date(2020, 6, 1));
    EXPECT_EQ(months.GetDateByWidth(12.5f), date(2021, 5, 31));

    cal.SetExpanded(kJune2020, true);
    const TMonthList& parts = cal.Run()->SubMonths();
    // 16 June lies in the second part, 11 to 20 June. The first part adds its full 0.7, then 5 of
    // 10 days add half of 0.7, which makes 1.05.
    EXPECT_FLOAT_EQ(parts.GetWidthByDate(date(2020, 6, 16)), 0.7f + 0.35f);
    EXPECT_EQ(parts.GetMonthByDate(date(2020, 6, 16))->SubCode(), 2);
}

TEST_F(CalendarTest, MonthsByDateAndDay) {
    TCalendar cal(&owner);
    cal.Run()->SetStart1Code(kJanuary2020);
    const TMonthList& months = cal.Run()->Months();
    EXPECT_EQ(months.GetMonthByDate(date(2020, 2, 29) + 0.7)->Code(), kFebruary2020);
    EXPECT_EQ(months.GetMonthByDate(date(2019, 12, 31)), nullptr);
    EXPECT_EQ(months.GetMonthByDate(date(2021, 1, 1)), nullptr);
    EXPECT_EQ(months.GetMonthByDay(0)->Code(), kJanuary2020);
    EXPECT_EQ(months.GetMonthByDay(365)->Code(), 202012);
    // 2020 has 366 days, so day 365 is 31 December. Day 366, one past the end, still gives
    // December, and only 367 gives null. Lookup by date has no such extra day: 1 January 2021 is
    // already null.
    EXPECT_EQ(months.GetMonthByDay(366)->Code(), 202012);
    EXPECT_EQ(months.GetMonthByDay(367), nullptr);
    EXPECT_EQ(months.GetMonth(12), nullptr);
    EXPECT_EQ(months.GetMonth(-1), nullptr);
}

TEST_F(CalendarTest, MonthListsOwnTheirMonths) {
    TCalendar cal(&owner);
    TMonthList list(&cal);
    EXPECT_EQ(list.First(), nullptr);
    // Add() creates the month, keeps it in the list and hands back a plain pointer, which is valid
    // only until Clear() or the end of the list.
    TMonth* added = list.Add();
    EXPECT_EQ(added->Parent(), &list);
    EXPECT_EQ(added->Cal(), &cal);
    auto made = std::make_unique<TMonth>(&list, &cal);
    made->SetCode(kJuly2020);
    // Ownership moves to the list, so made is empty after this call.
    list.AddExisting(std::move(made));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Last()->Code(), kJuly2020);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Months -----------------------------------------------------------------------------------------

TEST_F(CalendarTest, MonthDatesBySubCode) {
    struct Row {
        const char* name;
        std::int32_t code, subCode;
        double start;
        // Subcode 0 is the whole month and 1 to 3 are its parts. The first two have ten days and
        // the third takes what is left: 10 in June, 9 in February 2020 and 8 in February 2021.
        std::int32_t days;
        double end;
        float width;
        const char* startCaption;
        const char* endCaption;
    } rows[] = {
        {"June", kJune2020, 0, date(2020, 6, 1), 30, date(2020, 6, 30), 1.0f, "1 Jun 20", "30 Jun"},
        {"June 1-10", kJune2020, 1, date(2020, 6, 1), 10, date(2020, 6, 10), 0.7f, "1 Jun 20",
         "10 Jun"},
        {"June 11-20", kJune2020, 2, date(2020, 6, 11), 10, date(2020, 6, 20), 0.7f, "11 Jun 20",
         "20 Jun"},
        {"June 21-30", kJune2020, 3, date(2020, 6, 21), 10, date(2020, 6, 30), 0.7f, "21 Jun 20",
         "30 Jun"},
        {"February 2020 21-29", kFebruary2020, 3, date(2020, 2, 21), 9, date(2020, 2, 29), 0.7f,
         "21 Feb 20", "29 Feb"},
        {"February 2021 21-28", 202102, 3, date(2021, 2, 21), 8, date(2021, 2, 28), 0.7f,
         "21 Feb 21", "28 Feb"},
    };
    TCalendar cal(&owner);
    TMonthList list(&cal);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonth& month = *list.Add();
        month.SetCode(row.code);
        month.SetSubCode(row.subCode);
        EXPECT_EQ(month.StartDate(), row.start);
        EXPECT_EQ(month.Days(), row.days);
        EXPECT_EQ(month.EndDate(), row.end);
        EXPECT_EQ(month.StartDateInt(), static_cast<std::int32_t>(row.start));
        EXPECT_EQ(month.EndDateInt(), static_cast<std::int32_t>(row.end));
        // The middle date is the 16th of the month for parts as well, so it can lie outside the
        // part: June 1-10 also gives 16 June.
        EXPECT_EQ(month.MidDate(), EncodeDate(row.code / 100, row.code % 100, 16));
        EXPECT_EQ(month.Width(), row.width);
        EXPECT_EQ(month.StartCaption(), row.startCaption);
        EXPECT_EQ(month.EndCaption(), row.endCaption);
        EXPECT_EQ(month.GetProportion(row.start), 0.0f);
        // The last day counts as a full 1.0 here, whereas GetWidthByDate places 31 May at only
        // 30/31 of its month. The two scales must not be mixed.
        EXPECT_EQ(month.GetProportion(row.end), 1.0f);
        EXPECT_TRUE(month.GetInMonth(row.end));
        EXPECT_FALSE(month.GetInMonth(row.end + 1));
    }
}

TEST_F(CalendarTest, MonthCaptionsAndNumbers) {
    TCalendar cal(&owner);
    TMonth& june = *cal.Run()->Months().First();
    EXPECT_EQ(june.AsString0(), "June 20");
    EXPECT_EQ(june.LongCaption(), "June 20");
    EXPECT_EQ(june.AsString1(), "June");
    EXPECT_EQ(june.AsString2(), "June 2020");
    EXPECT_EQ(june.AsString3(), "Jun 20");
    EXPECT_EQ(june.ShortCaption(), "Jun 20");
    EXPECT_EQ(june.AsString4(), "Jun");
    EXPECT_EQ(june.AsMonthString(), "Jun");
    // The leading space is part of the expected text.
    EXPECT_EQ(june.AsExcelString(), " Jun 20");
    EXPECT_EQ(june.Initial(), "J");
    EXPECT_EQ(june.GetShortCaption1(true), "Jun");
    EXPECT_EQ(june.GetShortCaption1(false), "Jun 20");
    EXPECT_EQ(june.Year(), 2020);
    EXPECT_EQ(june.Month(), 6);
    EXPECT_EQ(june.NextCode(), kJuly2020);
    EXPECT_EQ(june.PrevCode(), 202005);
    // The number of days in the year before the month starts: 31 + 29 + 31 + 30 + 31 = 152 in the
    // leap year 2020. January gives 0.
    EXPECT_EQ(june.DayNumber(), 152);
    EXPECT_EQ(june.JulJunYear(), 2020);
    EXPECT_EQ(cal.Run()->Months().GetMonth(1)->JulJunYear(), 2021);
    // August is the third month of the run, after the 30 days of June and the 31 of July.
    EXPECT_EQ(cal.Run()->Months().GetMonth(2)->DaysSinceRunStart(), 61);
    EXPECT_EQ(cal.Run()->Months().GetMonth(7)->DayNumber(), 0);

    FormatSettings accented;
    accented.ShortMonthNames[5] = "\xC3\x89t\xC3\xA9";
    FormatSettingsGuard guard(accented);
    // The same month object answers with the new name, so the text is looked up on each call. The
    // initial is two bytes long: it takes a whole UTF-8 character, not one byte.
    EXPECT_EQ(june.Initial(), "\xC3\x89");
}

TEST_F(CalendarTest, MonthCodeWritesAndOffsets) {
    TCalendar cal(&owner);
    cal.SetOffsetYears(2);
    TMonthList list(&cal);
    TMonth& month = *list.Add();
    month.SetCode(kJune2020);
    // Here the offset is taken away, 202006 giving 201806, while GetMonthCodeInRangeOffset adds it
    // to go back.
    EXPECT_EQ(month.CodeOffset(), 201806);
    EXPECT_EQ(month.YearOffset(), 2018);
    month.SetYear(2019);
    EXPECT_EQ(month.Code(), 201906);
    month.SetMonth(3);
    EXPECT_EQ(month.Code(), 201903);
    // Null is stored as code 0. The offset is not applied to it, so CodeOffset() and YearOffset()
    // stay 0 instead of turning negative.
    month.SetIsNull(true);
    EXPECT_EQ(month.Code(), 0);
    EXPECT_EQ(month.Year(), 0);
    EXPECT_EQ(month.Month(), 0);
    EXPECT_EQ(month.CodeOffset(), 0);
    EXPECT_EQ(month.YearOffset(), 0);
    month.SetCumWidth(3.5f);
    EXPECT_EQ(month.CumWidth(), 3.5f);
}

TEST_F(CalendarTest, FallsWithin) {
    TCalendar cal(&owner);
    const TMonth& june = *cal.Run()->Months().First();
    struct Row {
        const char* name;
        double d1, d2;
        // True when the span shares at least one day with June, even just 1 June. The two dates
        // may come in either order.
        bool within;
    } rows[] = {{"both before", date(2020, 5, 1), date(2020, 5, 31), false},
                {"both after", date(2020, 7, 1), date(2020, 8, 1), false},
                {"spanning", date(2020, 5, 1), date(2020, 7, 31), true},
                {"ending inside", date(2020, 5, 1), date(2020, 6, 1), true},
                {"reversed, spanning", date(2020, 8, 1), date(2020, 5, 1), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(june.GetFallsWithin(row.d1, row.d2), row.within);
    }
}

// The current month ------------------------------------------------------------------------------

TEST_F(CalendarTest, ErasFollowTheCurrentMonthOfAMonitoredFarm) {
    TCalendar cal(&owner);
    cal.SetCurrent1Code(kAugust2020);
    struct Era {
        TMonthEra era;
        bool dashed;
        std::int32_t color;
    };
    struct Row {
        const char* name;
        bool monitoring, longTerm;
        // What Current1Code() should read. It gives 0 when the farm is not monitored or is long
        // term, though the stored month stays August 2020, and with 0 no month has an era.
        std::int32_t current;
        Era july, august, september;
    } rows[] = {
        {"not monitored",
         false,
         false,
         0,
         {TMonthEra::meNone, false, 0},
         {TMonthEra::meNone, false, 0},
         {TMonthEra::meNone, false, 0}},
        {"monitored",
         true,
         false,
         kAugust2020,
         {TMonthEra::mePast, false, ActualMonthColor},
         {TMonthEra::mePresent, false, ActualMonthColor},
         {TMonthEra::meFuture, true, 0}},
        {"long term",
         true,
         true,
         0,
         {TMonthEra::meNone, false, 0},
         {TMonthEra::meNone, false, 0},
         {TMonthEra::meNone, false, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cal.SetMonitoring(row.monitoring);
        cal.SetLongTerm(row.longTerm);
        EXPECT_EQ(cal.Current1Code(), row.current);
        EXPECT_EQ(cal.StoredCurrent1Code(), kAugust2020);
        EXPECT_EQ(cal.CurrentIsNull(), row.current == 0);
        const TMonthList& months = cal.Run()->Months();
        // Entry i belongs to month i + 1 of the run, because the run starts with June and the rows
        // begin with July.
        const Era* expected[] = {&row.july, &row.august, &row.september};
        for (int i = 0; i < 3; ++i) {
            const TMonth& month = *months.GetMonth(i + 1);
            EXPECT_EQ(month.Era(), expected[i]->era);
            EXPECT_EQ(month.Dashed(), expected[i]->dashed);
            EXPECT_EQ(month.Color(), expected[i]->color);
            EXPECT_EQ(cal.GetEraByCode(month.Code()), expected[i]->era);
            EXPECT_EQ(month.CurrentMonthCode(), row.current);
        }
        EXPECT_EQ(months.GetMonth(2)->IsCurrent(), row.current == kAugust2020);
        EXPECT_EQ(months.GetMonth(1)->IsPast(), row.current == kAugust2020);
        // This holds in all three rows. IsFuture() stays true for September when the current month
        // reads 0, even though its era is then meNone, so the two answers are not interchangeable.
        EXPECT_TRUE(months.GetMonth(3)->IsFuture());
    }
}

TEST_F(CalendarTest, UpdatingTheCurrentMonth) {
    TCalendar cal(&owner);
    cal.SetMonitoring(true);
    cal.UpdateCurrentMonth(kAugust2020);
    EXPECT_EQ(cal.Current1Code(), kAugust2020);
    EXPECT_EQ(cal.CurrentMonthAsString0(), "August 20");
    EXPECT_EQ(cal.CurrentMonthAsString2(), "August 2020");
    // June 2021 is one month past the run, so the update is ignored and August stays. Zero is
    // accepted and clears the month.
    cal.UpdateCurrentMonth(kJune2021);
    EXPECT_EQ(cal.Current1Code(), kAugust2020);
    cal.UpdateCurrentMonth(0);
    EXPECT_EQ(cal.Current1Code(), 0);
    // A missing current month, or one outside the run, is replaced by the first month of the run.
    cal.EnsureValidCurrentMonth();
    EXPECT_EQ(cal.Current1Code(), kJune2020);
    cal.SetCurrent1Code(kJune2021);  // written without any check
    EXPECT_EQ(cal.Current1Code(), kJune2021);
    cal.EnsureValidCurrentMonth();
    EXPECT_EQ(cal.Current1Code(), kJune2020);
    cal.SetMonitoring(false);
    // July 2020 lies inside the run, yet it is replaced by June 2020, since the check looks at the
    // value as read and not at the stored one.
    cal.SetCurrent1Code(kJuly2020);
    cal.EnsureValidCurrentMonth();  // reads 0 while not monitored
    EXPECT_EQ(cal.StoredCurrent1Code(), kJune2020);
}

// Moving the display and the run -----------------------------------------------------------------

TEST_F(CalendarTest, DefaultsAndStandardise) {
    TCalendar cal(&owner);
    setRange(*cal.Run(), 201907, 36);
    setRange(*cal.Display(), 202007, 24);
    cal.SetCurrent1Code(kAugust2020);
    // Cuts both ranges to 12 months and lets the display start with the run. The current month is
    // kept although the run of July 2019 to June 2020 no longer holds August 2020; only
    // SetToDefault() clears it.
    cal.Standardise();
    EXPECT_EQ(cal.Run()->Count(), 12);
    EXPECT_EQ(cal.Display()->Count(), 12);
    EXPECT_EQ(cal.Display()->Start1Code(), 201907);
    EXPECT_EQ(cal.StoredCurrent1Code(), kAugust2020);
    cal.SetToDefault();
    EXPECT_EQ(cal.Run()->Start1Code(), kJune2020);
    EXPECT_EQ(cal.Display()->Start1Code(), kJune2020);
    EXPECT_EQ(cal.Run()->Count(), 12);
    EXPECT_EQ(cal.StoredCurrent1Code(), 0);
}

TEST_F(CalendarTest, TheDisplayMovesInsideTheRun) {
    struct Row {
        const char* name;
        std::int32_t displayStart, displayCount;
        // The run covers June 2020 to May 2022. The display can move back while it starts after
        // the run does, and forward while it ends before the run does, so a display as long as the
        // run can do neither.
        bool back, forward;
    } rows[] = {{"at the start", kJune2020, 12, false, true},
                {"in the middle", 202101, 12, true, true},
                {"at the end", kJune2021, 12, true, false},
                {"the whole run", kJune2020, 24, false, false}};
    TCalendar cal(&owner);
    cal.Run()->SetCount(24);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setRange(*cal.Display(), row.displayStart, row.displayCount);
        EXPECT_EQ(cal.CanMoveBack(), row.back);
        EXPECT_EQ(cal.CanMoveFwd(), row.forward);
    }
    // This is the difference between two codes, not a count of months: June to May is 11 apart,
    // while a range over both has 12 months.
    EXPECT_EQ(TCalendar::MonthsBetweenCodes(kJune2020, kMay2021), 11);
}

TEST_F(CalendarTest, YearsOfTheRun) {
    TCalendar cal(&owner);
    cal.Run()->SetCount(24);
    struct Row {
        const char* name;
        double day;
        bool first, second, lastSix;
        // The values fit 12 months for each year the day lies before the second year of the run.
        // 15 August 2023 is in the year from June 2023, two after the second, which gives -24; 15
        // August 2019 is two before it, which gives 24.
        std::int32_t extend;
    } rows[] = {{"start", date(2020, 6, 1), true, false, false, 12},
                {"end of the first year", date(2021, 5, 31), true, false, false, 12},
                {"start of the second year", date(2021, 6, 1), false, true, false, 0},
                {"in the last six months", date(2022, 1, 15), false, true, true, 0},
                {"the last day", date(2022, 5, 31), false, true, true, 0},
                {"after the run", date(2023, 8, 15), false, false, false, -24},
                {"before the run", date(2019, 8, 15), false, false, false, 24}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cal.InFirstYear(row.day), row.first);
        EXPECT_EQ(cal.InSecondYear(row.day), row.second);
        // With 6 months the last part of the run is December 2021 to May 2022, so 15 January 2022
        // is inside and 1 June 2021 is not.
        EXPECT_EQ(cal.InExtendedPart(row.day, 6), row.lastSix);
        EXPECT_EQ(cal.ExtendMonths(row.day), row.extend);
    }
    // A run of six months has no full first year, and asking for one throws instead of answering
    // false.
    cal.Run()->SetCount(6);
    EXPECT_THROW((void)cal.InFirstYear(date(2020, 6, 1)), Error);
}

// Stored forms -----------------------------------------------------------------------------------

class StoredCalendarTest : public CalendarTest {
protected:
    // Both starts and the run's count differ from those of a new calendar, which has June 2020 and
    // 12 months, so a read that did nothing would be noticed. The current month is set too, as a
    // new calendar holds 0.
    StoredCalendarTest() {
        setRange(*cal.Run(), 201907, 24);
        setRange(*cal.Display(), 202001, 12);
        cal.SetCurrent1Code(kAugust2020);
    }
    // Compares the stored current month, since Current1Code() reads 0 on a calendar that is not
    // monitored. Months() is read as well, to show that lists built before the read were replaced.
    void expectRead(TCalendar& back) {
        EXPECT_EQ(back.StoredCurrent1Code(), kAugust2020);
        EXPECT_EQ(back.Run()->Start1Code(), 201907);
        EXPECT_EQ(back.Run()->Count(), 24);
        EXPECT_EQ(back.Display()->Start1Code(), kJanuary2020);
        EXPECT_EQ(back.Display()->Count(), 12);
        EXPECT_EQ(back.Run()->Months().Count(), 24);
        EXPECT_EQ(back.Display()->Months().First()->Code(), kJanuary2020);
    }

    // Built after the fixture's owner and destroyed before it, so its parent is there throughout.
    TCalendar cal{&owner};
};

TEST_F(StoredCalendarTest, LegacyBodyIsTwentyBytes) {
    MemoryStream out;
    cal.WriteStream(out);
    MemoryStream expected;
    // Five 32-bit integers: the current month, then count and start of the display, then count and
    // start of the run. There are no tags, so the order alone tells the reader what each one is.
    for (std::int32_t v : {kAugust2020, 12, kJanuary2020, 24, 201907}) expected.WriteInt32(v);
    EXPECT_EQ(hex(out.Bytes()), hex(expected.Bytes()));

    TFarmStandIn farm(&owner, false);
    TCalendar& back = farm.Cal();
    (void)back.Run()->Months();  // built before the read, so the read must rebuild them
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    out.Seek(0);
    back.ReadStream(out);
    expectRead(back);
    EXPECT_EQ(farm.rangeChanges, 2);  // TouchAll: once per range
}

TEST_F(StoredCalendarTest, TaggedBodyIsTheGenericWalk) {
    MemoryStream out;
    cal.WriteStream2(out);
    EXPECT_EQ(hex(out.Bytes()),
              "03 04 00 18 15 03 00 "
              "0D 01 02 04 00 0C 00 00 00 04 01 11 15 03 00 "
              "0D 02 02 04 00 18 00 00 00 04 01 B3 14 03 00");
    // Size() works out the length without writing, so it has to change together with the writer.
    EXPECT_EQ(cal.Size(), out.Size());
    TCalendar back(&owner);
    (void)back.Run()->Months();
    out.Seek(0);
    back.ReadStream2(out);
    expectRead(back);
}

TEST_F(StoredCalendarTest, TaggedWriteDropsExpandedFlagsBeforeTheRun) {
    cal.SetExpanded(201906, true);
    cal.SetExpanded(201907, true);
    MemoryStream out;
    // Writing changes the calendar: the flag of June 2019, before the run's start in July 2019, is
    // removed from the object itself and not just left out of the stream.
    cal.WriteStream2(out);
    EXPECT_FALSE(cal.GetExpanded(201906));
    EXPECT_TRUE(cal.GetExpanded(201907));
    EXPECT_EQ(cal.Expanded().ValidCount(), 1);
}

TEST_F(StoredCalendarTest, JSONAndXMLForms) {
    const std::string json = cal.ToJSON();
    EXPECT_EQ(json,
              "{\r\n"
              "  \"currentMonth\": 202008,\r\n"
              "  \"display\": {\r\n"
              "    \"count\": 12,\r\n"
              "    \"startMonth\": 202001\r\n"
              "  },\r\n"
              "  \"run\": {\r\n"
              "    \"count\": 24,\r\n"
              "    \"startMonth\": 201907\r\n"
              "  }\r\n"
              "}\r\n");
    // The text is put together by the program's own writer, so a separate parser confirms that it
    // is valid JSON.
    EXPECT_TRUE(nlohmann::json::accept(json));
    TFarmStandIn farm(&owner, false);
    (void)farm.Cal().Run()->Months();
    MemoryStream in(json);
    farm.Cal().ReadJSON(in);
    expectRead(farm.Cal());
    EXPECT_EQ(farm.rangeChanges, 4);  // each range after its own read, then TouchAll

    // The argument becomes the root element; the names and their order below it match the JSON
    // form.
    EXPECT_EQ(cal.ToXML("Cal"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Cal>\r\n"
              "  <currentMonth>202008</currentMonth>\r\n"
              "  <display>\r\n"
              "    <count>12</count>\r\n"
              "    <startMonth>202001</startMonth>\r\n"
              "  </display>\r\n"
              "  <run>\r\n"
              "    <count>24</count>\r\n"
              "    <startMonth>201907</startMonth>\r\n"
              "  </run>\r\n"
              "</Cal>\r\n");
}

// Every stored count and start is checked before anything uses it, and a failed read leaves the
// range as it was, so the next Months() cannot build billions of months or overflow.
TEST_F(StoredCalendarTest, AStoredRangeThatNoFarmMakesIsRefusedAndLeavesTheRange) {
    struct Row {
        const char* name;
        std::int32_t count;
        std::int32_t start;
    } rows[] = {{"no month", 0, kJune2020},
                {"negative count", -1, kJune2020},
                {"huge count", 2000000000, kJune2020},
                {"count just beyond", TMonthRange::MaxMonths + 1, kJune2020},
                {"start of the largest integer", 12, 2147483647},
                {"negative start", 12, -202006},
                {"month 13", 12, 202013},
                {"month 0", 12, 202000},
                {"year beyond 9999", 12, 1000001},
                // Its last month's dates and captions would pass the year 9999.
                {"start year 9999, the longest run", TMonthRange::MaxMonths, 999901},
                {"start year just beyond the last", 12, 990001}};
    // Reading Months() at the end matters: it shows that the next build uses the old count of 24
    // rather than a refused one.
    auto expectUnchanged = [](TCalendar& back) {
        EXPECT_EQ(back.Run()->Count(), 24);
        EXPECT_EQ(back.Run()->Start1Code(), 201907);
        EXPECT_EQ(back.Run()->Months().Count(), 24);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream legacy;
        // The current month and the display come first and are valid, so the reader gets as far as
        // the run before it fails.
        for (std::int32_t v : {0, 12, kJune2020, row.count, row.start}) legacy.WriteInt32(v);
        legacy.Seek(0);
        TCalendar fromLegacy(&owner);
        setRange(*fromLegacy.Run(), 201907, 24);
        EXPECT_THROW(fromLegacy.ReadStream(legacy), FileError);
        expectUnchanged(fromLegacy);

        TCalendar source(&owner);
        // These two setters store the bad values unchecked, which is what lets the writers produce
        // them. The months of source must not be read, since a count such as 2000000000 would then
        // be built.
        source.Run()->SetCount(row.count);
        source.Run()->SetStart1Code(row.start);
        MemoryStream tagged;
        source.WriteStream2(tagged);
        tagged.Seek(0);
        TCalendar fromTagged(&owner);
        setRange(*fromTagged.Run(), 201907, 24);
        EXPECT_THROW(fromTagged.ReadStream2(tagged), FileError);
        expectUnchanged(fromTagged);

        MemoryStream json(source.ToJSON());
        TCalendar fromJSON(&owner);
        setRange(*fromJSON.Run(), 201907, 24);
        EXPECT_THROW(fromJSON.ReadJSON(json), FileError);
        expectUnchanged(fromJSON);
    }
    // Counts in JSON text that read as no month, in either range.
    for (const char* count : {"0", "0.5", "-0", "-0.9", "0e5"}) {
        // The text names just one of the two ranges. When the display is the one refused, the run
        // is not in the text at all and must still be as it was.
        for (const char* range : {"run", "display"}) {
            SCOPED_TRACE(std::string(range) + " count " + count);
            MemoryStream text("{\"" + std::string(range) + "\": {\"count\": " + count +
                              ", \"startMonth\": 202006}}");
            TCalendar fromText(&owner);
            setRange(*fromText.Run(), 201907, 24);
            EXPECT_THROW(fromText.ReadJSON(text), FileError);
            expectUnchanged(fromText);
        }
    }
    // A read that fails after the count leaves the count it had too.
    MemoryStream cut(std::string("{\"run\": {\"count\": 2147483647, \"startMonth\": 2"));
    TCalendar fromCut(&owner);
    setRange(*fromCut.Run(), 201907, 24);
    EXPECT_THROW(fromCut.ReadJSON(cut), FileError);
    expectUnchanged(fromCut);

    MemoryStream limit;
    // The latest start allowed, December 9899, with the longest run. MaxMonths works out at 1200,
    // a hundred years, so the last month is November 9999 and a four-digit year still suffices.
    for (std::int32_t v : {0, 12, kJune2020, TMonthRange::MaxMonths, 989912}) limit.WriteInt32(v);
    limit.Seek(0);
    TCalendar longest(&owner);
    longest.ReadStream(limit);
    EXPECT_EQ(longest.Run()->Months().Count(), TMonthRange::MaxMonths);
    EXPECT_EQ(longest.Run()->Months().Last()->Code(), 999911);
    EXPECT_EQ(longest.Run()->Months().Last()->LongCaption(), "November 99");
    // Captions show two digits of the year, so 9899 and 9999 both appear as 99.
    EXPECT_EQ(longest.Run()->Caption(), "Dec 99 - Nov 99");
}

TEST_F(CalendarTest, StartSettersRefuseWhatWouldOverflow) {
    TCalendar cal(&owner);
    setRange(*cal.Run(), 201907, 24);
    // The division gives 42949672, and times 100 that is 4294967200, more than a 32-bit integer
    // holds. The year must therefore be checked before the code is computed from it.
    EXPECT_THROW(cal.Run()->SetStart1Year(2147483647 / 50), Error);
    EXPECT_THROW(cal.Run()->SetStart1Year(-1), Error);
    EXPECT_THROW(cal.Run()->SetStart1Month(13), Error);
    EXPECT_THROW(cal.Run()->SetStart1Month(2147483647), Error);
    EXPECT_EQ(cal.Run()->Start1Code(), 201907);
    EXPECT_THROW(cal.Run()->SetStart1Year(TMonthRange::MaxStartYear + 1), Error);
    cal.Run()->SetStart1Year(TMonthRange::MaxStartYear);
    // Year and month are set one after the other: 989907 first, then 989912, the same latest start
    // that a stored range may have.
    cal.Run()->SetStart1Month(12);
    EXPECT_EQ(cal.Run()->Start1Code(), 989912);
}

TEST_F(StoredCalendarTest, ATruncatedLegacyBodyFailsWithTheReadError) {
    MemoryStream out;
    cal.WriteStream(out);
    // Drops the last of the 20 bytes, so the run's start has only three of its four. Running out
    // of data is reported as StreamReadError, while the refused values above give FileError.
    MemoryStream shortBody(std::vector<std::uint8_t>(out.Bytes().begin(), out.Bytes().end() - 1));
    TCalendar back(&owner);
    EXPECT_THROW(back.ReadStream(shortBody), StreamReadError);
}

}  // namespace
}  // namespace verdane::test
