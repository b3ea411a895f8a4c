/*
 * Exercises date-keyed series of float, boolean and byte values, in which an item holds from its
 * own day until the next item and days before the first item read as zero or false. The fixture's
 * series hang under a counting root while the clock is held at a fixed moment, and edits are
 * checked by comparing the whole item list as text. Undo tests depend on an order of calls: save a
 * snapshot, move the clock, edit, then undo to a moment between the two. Later tests send the same
 * series through the legacy, tagged, JSON, XML and text forms, fill them from month-code series,
 * and finally feed the readers damaged input.
 */
#include "Common/UndoDaily.h"

#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "Common/MonthlyCashSingle.h"
#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "HostileInput.h"
#include "TestDays.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// "date=value" of every item, in order.
template <class Series>
std::string items(const Series& series) {
    // Days print as raw day numbers and values in the series' own text form, so a float 2 appears
    // as "2.000" while a byte 2 appears as "2". An empty series gives an empty string, which some
    // expectations rely on.
    std::string out;
    for (int i = 0; i < series.Count(); ++i) {
        const TDailyItem& item = *series.GetItem(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(item.Date()) + "=" + item.ValueAsString();
    }
    return out;
}

// A stored object owning one series of each kind.
class TDailyOwner : public TUndoObject {
public:
    explicit TDailyOwner(TUndoObject* parent) : TUndoObject(parent) {}
    // The table is built on first use and extends the base class's table. Its order is the order
    // in which the children are written, and its names reappear in JSON and XML with a lower-case
    // first letter, so "Growth" is stored as "growth".
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Growth", 0, &ChildOf<&TDailyOwner::growth>},
                                       {"Flags", 1, &ChildOf<&TDailyOwner::flags>},
                                       {"Codes", 2, &ChildOf<&TDailyOwner::codes>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    // The series receive this owner as their parent while it is still being constructed. That
    // works because the TUndoObject base is complete before member initialisers run.
    TDailySingle growth{this};
    TDailyBoolean flags{this};
    TDailyByte codes{this};
};

// Gives each test a fresh root and a known time. Members are built in declaration order before the
// constructor body, so the undo clock is reset with the override already in force. The destructor
// body likewise runs before the override is removed, so no undo time from one test reaches the
// next.
class DailyTest : public ::testing::Test {
protected:
    DailyTest() : clock(45000.0) { ResetUndoClock(); }
    ~DailyTest() override { ResetUndoClock(); }

    ClockOverride clock;
    // Stands at the top of the tree and counts the changes reported up to it. Tests set the count
    // to 0 just before the edit they measure, since setup edits are counted too.
    ChangeCounter root{nullptr};
};

// Periods -----------------------------------------------------------------------------------------

TEST(DailyPeriods, DateOfAndPeriodDays) {
    // A code is either year and month, such as 202002, or a bare month 1 to 12. Sub-code 0 is the
    // whole month, and 1, 2 and 3 are days 1-10, 11-20 and 21 to the end. Bare months number the
    // days of a 365-day year, so February is 32 to 59 and the third part of December starts at 334
    // + 21 = 355.
    struct Row {
        const char* name;
        std::int32_t code, subCode, first, last;
    } rows[] = {
        {"leap February", 202002, 0, day(2020, 2, 1), day(2020, 2, 29)},
        {"leap February third part", 202002, 3, day(2020, 2, 21), day(2020, 2, 29)},
        {"common February third part", 201902, 3, day(2019, 2, 21), day(2019, 2, 28)},
        {"June first part", 202006, 1, day(2020, 6, 1), day(2020, 6, 10)},
        {"June second part", 202006, 2, day(2020, 6, 11), day(2020, 6, 20)},
        {"July third part", 202007, 3, day(2020, 7, 21), day(2020, 7, 31)},
        {"plain January", 1, 0, 1, 31},
        {"plain February", 2, 0, 32, 59},
        {"plain December third part", 12, 3, 355, 365},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeded with a value that none of the rows expects, so an output left unwritten cannot
        // pass by chance.
        std::int32_t first = -7;
        std::int32_t last = -7;
        TUndoDaily::PeriodDays(row.code, row.subCode, first, last);
        EXPECT_EQ(first, row.first);
        EXPECT_EQ(last, row.last);
    }
    // Sub-code 4 names no part of a month, and the call then leaves both outputs alone without
    // raising. The two seeds differ so that swapped outputs would show as well.
    std::int32_t first = -7;
    std::int32_t last = -8;
    TUndoDaily::PeriodDays(202006, 4, first, last);
    EXPECT_EQ(first, -7);
    EXPECT_EQ(last, -8);

    // Day 29 of February falls back to the 28th in a common year and in a bare month, where 31 +
    // 28 = 59. The fallback does not reach other impossible days: 31 June raises, as do months 13
    // and 0.
    EXPECT_EQ(TUndoDaily::DateOf(201902, 29), day(2019, 2, 28));
    EXPECT_EQ(TUndoDaily::DateOf(202002, 29), day(2020, 2, 29));
    EXPECT_EQ(TUndoDaily::DateOf(2, 29), 59);
    EXPECT_EQ(TUndoDaily::DateOf(3, 1), 60);
    EXPECT_THROW(TUndoDaily::DateOf(202013, 1), ConvertError);
    EXPECT_THROW(TUndoDaily::DateOf(202006, 31), ConvertError);
    EXPECT_THROW(TUndoDaily::PeriodDays(202000, 0, first, last), ConvertError);
}

// Values and edits --------------------------------------------------------------------------------

TEST_F(DailyTest, AnEmptySeriesAnswersZeroFalseAndUniform) {
    TDailySingle single(&root);
    TDailyBoolean flags(&root);
    TDailyByte codes(&root);
    EXPECT_EQ(single.GetValueAt(44000), 0.0f);
    EXPECT_EQ(single.GetTotalBetween(44000, 44010), 0.0f);
    EXPECT_EQ(single.GetDailyBetween(44000, 44010), 0.0f);
    EXPECT_FALSE(flags.GetValueAt(44000));
    EXPECT_EQ(codes.GetValueAt(44000), 0);
    // Days without an item count as holding 0 here, yet GetOnlyIncludes below answers false for
    // the same value and span. Callers cannot derive one answer from the other on an empty series.
    EXPECT_TRUE(codes.GetIncludes(0, 44000, 44010));
    EXPECT_FALSE(codes.GetIncludes(5, 44000, 44010));
    EXPECT_TRUE(codes.GetUniformBetween(44000, 44010));
    EXPECT_FALSE(codes.GetOnlyIncludes(0, 44000, 44010));
    // The upper index -1 is Count() - 1 for an empty list, so callers can pass that expression
    // without testing for emptiness first.
    EXPECT_EQ(single.GetIndexOnOrBefore(44000, 0, -1), -1);
    EXPECT_EQ(single.GetItemOnOrBefore(44000, 0, 0), nullptr);
    EXPECT_FALSE(single.Any());
}

// Walks one list through insertion in front, in the middle and removal by tidying. The invariant
// is that after SetValueAt the item for that day differs from the one before it. A value equal to
// the one in force therefore adds nothing, or removes the item already on that day.
TEST_F(DailyTest, ValuesHoldFromTheirDateUntilTheNextItem) {
    TDailySingle series(&root);
    series.SetValueAt(100, 2);
    series.SetValueAt(200, 5);
    EXPECT_EQ(items(series), "100=2.000 200=5.000");
    EXPECT_EQ(series.GetValueAt(99), 0.0f);
    EXPECT_EQ(series.GetValueAt(100), 2.0f);
    EXPECT_EQ(series.GetValueAt(199), 2.0f);
    EXPECT_EQ(series.GetValueAt(5000), 5.0f);
    EXPECT_EQ(series.GetIndexOn(200), 1);
    EXPECT_EQ(series.GetIndexOn(150), -1);

    series.SetValueAt(50, 1);
    EXPECT_EQ(items(series), "50=1.000 100=2.000 200=5.000");
    series.SetValueAt(150, 2);
    EXPECT_EQ(items(series), "50=1.000 100=2.000 200=5.000") << "the value in force makes no item";
    series.SetValueAt(150, 3);
    EXPECT_EQ(items(series), "50=1.000 100=2.000 150=3.000 200=5.000");
    series.SetValueAt(150, 2);
    EXPECT_EQ(items(series), "50=1.000 100=2.000 200=5.000")
        << "equal to the item before: tidied away";
    // Day 100 now equals the item at 50, so its item goes and the value 1 holds up to day 199. The
    // old 2 does not come back on day 101, because setting a day affects the run up to the next
    // item.
    series.SetValueAt(100, 1);
    EXPECT_EQ(items(series), "50=1.000 200=5.000");
    EXPECT_TRUE(series.Any());
}

// GetItemOn keeps the values of the series but may add a redundant item: both halves of the split
// hold 2 and are not tidied. A pointer obtained earlier can end up on a different day, here moving
// from 100 to 130, so callers must not assume that it still marks the start of the run.
TEST_F(DailyTest, GetItemOnSplitsTheItemInForce) {
    TDailySingle series(&root);
    series.SetValueAt(100, 2);
    TDailyItem* original = series.GetItem(0);
    TDailyItem* made = series.GetItemOn(130);
    EXPECT_EQ(made, original) << "the item itself moves to the new day";
    EXPECT_EQ(items(series), "100=2.000 130=2.000");
    EXPECT_EQ(series.GetItemOn(130), made);
    // Before the first item there is nothing to split, so a new item with the value 0 is put at
    // the front.
    TDailyItem* first = series.GetItemOn(90);
    EXPECT_EQ(series.GetIndexOn(90), 0);
    EXPECT_EQ(first->ValueAsString(), "0.000");
}

TEST_F(DailyTest, TheItemOfADayIsFoundAndMadeAnywhereInALongSeries) {
    // Items every tenth day from 10 to 1000, valued by their day.
    TDailySingle series(&root);
    for (std::int32_t d = 10; d <= 1000; d += 10) series.SetValueAt(d, static_cast<float>(d));
    ASSERT_EQ(series.Count(), 100);
    struct Row {
        std::int32_t day;
        int index;
    };
    // Covers exact hits at both ends and in the middle, then days between, before and after the
    // items. GetIndexOn wants an exact day: 505 lies within the run begun at 500 but has no item,
    // hence -1.
    for (const Row& row : {Row{10, 0}, Row{500, 49}, Row{990, 98}, Row{1000, 99}, Row{505, -1},
                           Row{5, -1}, Row{1005, -1}}) {
        SCOPED_TRACE(row.day);
        EXPECT_EQ(series.GetIndexOn(row.day), row.index);
    }
    struct Made {
        std::int32_t day;
        int index;
        float value;
    };
    // The rows build on one another, so their order matters. Day 505 lands at 50 after the fifty
    // items 10 to 500; day 5 goes to 0; day 2000 is appended at 102 because two items were added
    // before it; day 11 follows 5 and 10 at index 2.
    for (const Made& row :
         {Made{505, 50, 500}, Made{5, 0, 0}, Made{2000, 102, 1000}, Made{11, 2, 10}}) {
        SCOPED_TRACE(row.day);
        const int before = series.Count();
        TDailyItem* made = series.GetItemOn(row.day);
        EXPECT_EQ(series.Count(), before + 1);
        EXPECT_EQ(series.GetIndexOn(row.day), row.index);
        EXPECT_EQ(series.GetItem(row.index), made);
        EXPECT_EQ(series.GetValueAt(row.day), row.value);
        EXPECT_EQ(series.GetItemOn(row.day), made) << "found again, not made twice";
    }
    // Searching by day needs strictly ascending dates, so this checks that the insertions left
    // neither a misplaced nor a doubled day.
    for (int i = 1; i < series.Count(); ++i)
        EXPECT_LT(series.GetItem(i - 1)->Date(), series.GetItem(i)->Date());
    series.SetValueAt(505, 7);
    // The item made at index 50 has since been pushed two places by the insertions at days 5 and
    // 11.
    EXPECT_EQ(series.GetIndexOn(505), 52);
    series.SetValueAt(505, 500);
    EXPECT_EQ(series.GetIndexOn(505), -1) << "an item equal to the one before is tidied away";
}

// Without carry-forward the value that held on the day after the span is written back there, so
// day 21 returns to 2. With it the 5 runs on until a later item.
TEST_F(DailyTest, SettingASpanWithAndWithoutCarryForward) {
    struct Row {
        const char* name;
        bool carry;
        const char* expected;
    } rows[] = {{"without carry-forward", false, "1=2.000 10=5.000 21=2.000"},
                {"with carry-forward", true, "1=2.000 10=5.000"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDailySingle series(&root);
        series.SetCarryFwd(row.carry);
        series.SetValueAt(1, 2);
        series.SetDailyBetween(10, 20, 5);
        EXPECT_EQ(items(series), row.expected);
    }
}

// The value to restore on day 21 is the 4 set on day 15, not the 2 that held before the span, so
// it has to be read before the inner items are removed. A new series does not carry forward, which
// is why 21 gets an item.
TEST_F(DailyTest, ASpanOverItemsRemovesThemAndKeepsTheDayAfter) {
    TDailySingle series(&root);
    series.SetValueAt(1, 2);
    series.SetValueAt(12, 3);
    series.SetValueAt(15, 4);
    series.SetValueAt(25, 6);
    series.SetDailyBetween(10, 20, 5);
    EXPECT_EQ(items(series), "1=2.000 10=5.000 21=4.000 25=6.000");
    // The 4 is already in force from day 21, so neither the span nor its restored end needs a new
    // item.
    series.SetDailyBetween(22, 24, 4);
    EXPECT_EQ(items(series), "1=2.000 10=5.000 21=4.000 25=6.000");
    series.SetDailyBetween(20, 10, 9);
    EXPECT_EQ(items(series), "1=2.000 10=5.000 21=4.000 25=6.000")
        << "an inverted span changes nothing";
}

// A span set at once leaves the items that setting each of its days would: the days between the
// items are passed over, which must change nothing.
TEST_F(DailyTest, ASpanEndsAsSettingEachOfItsDays) {
    // NaN compares unequal to itself, so a check for "already holds this value" by plain equality
    // does not match it. The last row makes sure that both ways of writing the span still agree.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        bool carry;
        std::function<void(TDailySingle&)> before;
        float x;
    } rows[] = {
        {"items inside and after", true,
         [](TDailySingle& s) {
             s.SetValueAt(12, 3);
             s.SetValueAt(15, 4);
             s.SetValueAt(25, 6);
         },
         5},
        {"items inside, no carry", false,
         [](TDailySingle& s) {
             s.SetValueAt(12, 3);
             s.SetValueAt(21, 4);
         },
         5},
        {"an item inside holding the value", true,
         [](TDailySingle& s) {
             s.SetValueAt(14, 5);
             s.SetValueAt(16, 1);
         },
         5},
        {"spare items of one day inside", true,
         [](TDailySingle& s) {
             s.SetValueAt(13, 3);
             // The first call finds the existing item and the second splits it, leaving 13=3 and
             // 17=3. This gives the span a redundant item to remove, which setters alone would
             // have tidied away.
             s.GetItemOn(13);
             s.GetItemOn(17);
         },
         7},
        {"zero over items", true,
         [](TDailySingle& s) {
             s.SetValueAt(11, 3);
             s.SetValueAt(19, 4);
         },
         0},
        {"NaN", true, [](TDailySingle& s) { s.SetValueAt(12, 3); }, nan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDailySingle series(&root);
        TDailySingle dayByDay(&root);
        for (TDailySingle* s : {&series, &dayByDay}) {
            s->SetCarryFwd(row.carry);
            s->SetValueAt(1, 2);
            row.before(*s);
        }
        series.SetDailyBetween(10, 20, row.x);
        // Read before the loop, since setting day 20 would otherwise change what day 21 answers.
        const float after = dayByDay.GetValueAt(21);
        for (std::int32_t d = 10; d <= 20; ++d) dayByDay.SetValueAt(d, row.x);
        // Rebuilds the end of the span by hand. Without carry-forward the old value goes back on
        // day 21, which can make an item on day 22 redundant; with it the span's value runs on, so
        // day 21 is the one that may need tidying.
        if (!row.carry) {
            dayByDay.SetValueAt(21, after);
            dayByDay.TidyAt(22);
        } else {
            dayByDay.TidyAt(21);
        }
        EXPECT_EQ(items(series), items(dayByDay));
    }
}

// Writing a span again: a span that already holds the value throughout is left as it is except
// for the tidying after it, one that differs on any day is written as usual.
TEST_F(DailyTest, ASpanWrittenAgain) {
    struct Row {
        const char* name;
        bool carry;
        std::function<void(TDailySingle&)> between;
        const char* expected;
    } rows[] = {
        {"the same value", false, [](TDailySingle&) {}, "1=2.000 10=5.000 21=2.000"},
        {"the same value carried", true, [](TDailySingle&) {}, "1=2.000 10=5.000"},
        {"one day changed", false, [](TDailySingle& s) { s.SetValueAt(15, 9); },
         "1=2.000 10=5.000 21=2.000"},
        {"the last day changed carried", true, [](TDailySingle& s) { s.SetValueAt(20, 9); },
         "1=2.000 10=5.000"},
        {"a spare item on the day after, carried", true, [](TDailySingle& s) { s.GetItemOn(21); },
         "1=2.000 10=5.000"},
        {"a spare item two days after", false, [](TDailySingle& s) { s.GetItemOn(22); },
         "1=2.000 10=5.000 21=2.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDailySingle series(&root);
        series.SetCarryFwd(row.carry);
        series.SetValueAt(1, 2);
        series.SetDailyBetween(10, 20, 5);
        row.between(series);
        series.SetDailyBetween(10, 20, 5);
        EXPECT_EQ(items(series), row.expected);
        EXPECT_EQ(series.GetDailyBetween(10, 20), 5.0f);
    }
    TDailySingle empty(&root);
    // Zero is what days without items already read as, whereas writing 1 needs an item at 10 and a
    // closing 0 at 21.
    empty.SetDailyBetween(10, 20, 0);
    EXPECT_EQ(empty.Count(), 0) << "zeros over no items change nothing";
    empty.SetDailyBetween(10, 20, 1);
    EXPECT_EQ(items(empty), "10=1.000 21=0.000");
}

TEST_F(DailyTest, TotalsFirstAndLastDayAndScaling) {
    TDailySingle series(&root);
    // The total is spread evenly over both end days and those between: 10 over four days is 2.5 a
    // day, with a 0 on day 5 to end it.
    series.SetTotalBetween(1, 4, 10);
    EXPECT_EQ(items(series), "1=2.500 5=0.000");
    EXPECT_EQ(series.GetTotalBetween(1, 10), 10.0f);

    TDailySingle first(&root);
    first.SetValueAt(1, 7);
    // Puts the amount on the first day of the part, zero on the rest of it, and restores what held
    // after it: 30 on 11 June, 0 from the 12th, 7 again from the 21st. The 7 before the part is
    // untouched.
    first.SetFirstByMonth(202006, 2, 30);
    EXPECT_EQ(items(first), "1=7.000 " + std::to_string(day(2020, 6, 11)) + "=30.000 " +
                                std::to_string(day(2020, 6, 12)) + "=0.000 " +
                                std::to_string(day(2020, 6, 21)) + "=7.000");
    TDailySingle last(&root);
    last.SetLastByMonth(202006, 0, 30);
    // The days from 1 to 29 June need no zero item, because the series was empty and they already
    // read as 0.
    EXPECT_EQ(items(last), std::to_string(day(2020, 6, 30)) + "=30.000 " +
                               std::to_string(day(2020, 7, 1)) + "=0.000");
    EXPECT_EQ(last.GetTotalByMonth(202006, 0), 30.0f);
    EXPECT_EQ(last.GetTotalByMonth(202006, 3), 30.0f);
    EXPECT_EQ(last.GetTotalByMonth(202006, 1), 0.0f);

    TDailySingle scaled(&root);
    scaled.SetValueAt(1, 2);
    scaled.SetValueAt(5, 4);
    // The span starts inside the run of 2 and ends inside the run of 4, so both are split: 2 x 1.5
    // = 3 from day 3, 4 x 1.5 = 6 from day 5, and the unscaled 4 again from day 7.
    scaled.ScaleBetween(3, 6, 1.5f);
    EXPECT_EQ(items(scaled), "1=2.000 3=3.000 5=6.000 7=4.000");

    TDailySingle ramped(&root);
    ramped.SetValueAt(1, 2);
    // The divisor is the difference of the days, not their count: 1 / (5 - 3) = 0.5 is added on
    // days 3, 4 and 5. With equal days that divisor would be 0, and the call below leaves the
    // series as it is.
    ramped.ApplyDeltaBetween(3, 5, 1);
    EXPECT_EQ(items(ramped), "1=2.000 3=2.500 6=2.000") << "each day gains delta / (day2 - day1)";
    ramped.ApplyDeltaBetween(5, 5, 100);
    EXPECT_EQ(items(ramped), "1=2.000 3=2.500 6=2.000");
}

TEST_F(DailyTest, MonthSettersAndTheirCodeZero) {
    TDailySingle series(&root);
    series.SetDailyByMonth(202006, 0, 3);
    EXPECT_EQ(series.GetTotalByMonth(202006, 0), 90.0f);
    EXPECT_EQ(series.GetDailyByMonth(202006, 0), 3.0f);
    EXPECT_EQ(series.GetTotalByMonth(202007, 0), 0.0f);
    // The first part of July has ten days, so 25 becomes 2.5 a day and day 11 is back at 0.
    series.SetTotalByMonth(202007, 1, 25);
    EXPECT_EQ(series.GetDailyByMonth(202007, 1), 2.5f);
    EXPECT_EQ(series.GetByMonthAndDay(202007, 10), 2.5f);
    EXPECT_EQ(series.GetByMonthAndDay(202007, 11), 0.0f);

    const std::string before = items(series);
    // Code 0 stands for no month: setters leave the items alone and getters answer 0, whatever the
    // sub-code. An unknown sub-code with a real month is treated differently and raises, although
    // PeriodDays itself accepts it silently.
    series.SetDailyByMonth(0, 0, 9);
    series.SetTotalByMonth(0, 0, 9);
    series.SetFirstByMonth(0, 0, 9);
    series.SetLastByMonth(0, 0, 9);
    EXPECT_EQ(items(series), before);
    EXPECT_EQ(series.GetTotalByMonth(0, 0), 0.0f);
    EXPECT_EQ(series.GetDailyByMonth(0, 2), 0.0f);
    EXPECT_THROW(series.SetDailyByMonth(202006, 4, 1), Error);
    EXPECT_THROW(series.GetTotalByMonth(202006, 4), Error);

    TDailySingle profile(&root);
    // A bare month fills the 365-day year's numbering, so February has 28 days here and its
    // closing 0 falls on day 60.
    profile.SetDailyByMonth(2, 0, 1);
    EXPECT_EQ(items(profile), "32=1.000 60=0.000");
    EXPECT_EQ(profile.GetTotalByMonth(2, 0), 28.0f);
}

// Pins the rounding drift of a running single-precision sum. 365 x 10.8 is 3942, but adding day by
// day gives 3942.0125, and dividing that by 365 gives the 10.800035 shown. Replacing the sum by
// value times days, or using doubles, would change stored and displayed results; the last check
// guards against this.
TEST_F(DailyTest, SumsRunInSinglePrecision) {
    TDailySingle series(&root);
    series.SetValueAt(1, 10.8f);
    EXPECT_EQ(series.GetTotalBetween(1, 365), 3942.0125f);
    EXPECT_EQ(series.GetDailyBetween(1, 365), 10.800034523010254f);
    EXPECT_EQ(FloatToStrG(series.GetDailyBetween(1, 365), 8, '.'), "10.800035");
    EXPECT_NE(series.GetTotalBetween(1, 365), static_cast<float>(10.8f * 365.0));
}

// Search ------------------------------------------------------------------------------------------

TEST_F(DailyTest, InterpolationSearchFindsEveryDay) {
    TDailySingle series(&root);
    series.SetNoUndo(true);
    // Item i lies on day 1000 + 10i, so day 5000 is index 400. Values start at 1 because a leading
    // 0 equals what an empty series already holds and would make no item.
    for (int i = 0; i < 1000; ++i) series.SetValueAt(1000 + 10 * i, static_cast<float>(i + 1));
    ASSERT_EQ(series.Count(), 1000);
    const int last = series.Count() - 1;
    EXPECT_EQ(series.GetIndexOnOrBefore(999, 0, last), -1);
    EXPECT_EQ(series.GetIndexOnOrBefore(1000, 0, last), 0);
    EXPECT_EQ(series.GetIndexOnOrBefore(5000, 0, last), 400);
    EXPECT_EQ(series.GetIndexOnOrBefore(5009, 0, last), 400);
    EXPECT_EQ(series.GetIndexOnOrBefore(10990, 0, last), 999);
    EXPECT_EQ(series.GetIndexOnOrBefore(20000, 0, last), 999);
    for (int d = 990; d < 11010; d += 7) {
        SCOPED_TRACE(d);
        // Days before 1000 need their own case because integer division truncates towards zero:
        // (997 - 1000) / 10 is 0, not -1.
        const int expected = d < 1000 ? -1 : std::min((d - 1000) / 10, 999);
        EXPECT_EQ(series.GetIndexOnOrBefore(d, 0, last), expected);
    }
    // Windows outside the list are clamped.
    EXPECT_EQ(series.GetIndexOnOrBefore(5000, -20, 5000), 400);
    // The search stays inside its window. Index 500 is day 6000, later than 5000, so nothing
    // qualifies even though index 400 would; a window ending at 300 answers its last item, day
    // 4000.
    EXPECT_EQ(series.GetIndexOnOrBefore(5000, 500, last), -1);
    EXPECT_EQ(series.GetIndexOnOrBefore(5000, 0, 300), 300);
}

// Gaps of 1 to 5 days with a jump of 5000 before each group of fifty make positions guessed from
// the dates far from the real ones. The answers are compared with a plain scan over the same
// dates.
TEST_F(DailyTest, InterpolationSearchOnUnevenDates) {
    TDailySingle series(&root);
    series.SetNoUndo(true);
    std::vector<std::int32_t> dates;
    std::int32_t date = 100;
    for (int i = 0; i < 300; ++i) {
        date += (i % 50 == 0) ? 5000 : 1 + (i * 7) % 5;
        dates.push_back(date);
        // Neighbouring values differ and the first is not 0, so no item is tidied away and the
        // list stays parallel to dates.
        series.SetValueAt(date, static_cast<float>(i + 1));
    }
    ASSERT_EQ(series.Count(), 300);
    for (std::int32_t d = 0; d < date + 10; d += 3) {
        int expected = -1;
        for (int i = 0; i < 300; ++i)
            if (dates[static_cast<std::size_t>(i)] <= d) expected = i;
        ASSERT_EQ(series.GetIndexOnOrBefore(d, 0, 299), expected) << d;
    }
}

// Reductions --------------------------------------------------------------------------------------

TEST_F(DailyTest, FlagsOverSpansAllOrAny) {
    // The switch decides how a span reduces to one flag: true on all its days, or on at least one.
    // Days 10 to 20 are true, so 15 to 25 fails the first test and passes the second. An inverted
    // span holds no day and is false under both.
    TDailyBoolean flags(&root);
    flags.SetValueBetween(10, 20, true);
    struct Row {
        const char* name;
        bool trueIfAny;
        std::int32_t day1, day2;
        bool expected;
    } rows[] = {
        {"all inside", false, 10, 20, true},        {"all across the end", false, 15, 25, false},
        {"any across the end", true, 15, 25, true}, {"any outside", true, 21, 30, false},
        {"inverted all", false, 20, 10, false},     {"inverted any", true, 20, 10, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        flags.SetTrueIfAny(row.trueIfAny);
        EXPECT_EQ(flags.GetValueBetween(row.day1, row.day2), row.expected);
    }
    flags.SetTrueIfAny(false);
    flags.SetByMonth(202006, 2, true);
    // The flags of June lie in its second part alone, so the whole month is false until the rule
    // changes. That first answer leaves a cached June behind, which the later read must not
    // return.
    EXPECT_TRUE(flags.GetByMonth(202006, 2));
    EXPECT_FALSE(flags.GetByMonth(202006, 0));
    flags.SetTrueIfAny(true);
    EXPECT_TRUE(flags.GetByMonth(202006, 0)) << "changing the rule invalidates cached months";
    EXPECT_FALSE(flags.GetByMonth(0, 0));
}

// The two readings of June differ on purpose: the month gives the 1 of its first day, while the
// span gives (1 + 29 x 4) / 30 = 3.9, rounded to 4.
TEST_F(DailyTest, ByteMonthIsTheFirstDayWhileSpansAreRoundedMeans) {
    TDailyByte codes(&root);
    codes.SetValueAt(day(2020, 6, 1), 1);
    codes.SetValueAt(day(2020, 6, 2), 4);
    EXPECT_EQ(codes.GetByMonth(202006, 0), 1);
    EXPECT_EQ(codes.GetValueBetween(day(2020, 6, 1), day(2020, 6, 30)), 4);
    EXPECT_EQ(codes.GetByMonth(0, 0), 0);

    TDailyByte halves(&root);
    struct Row {
        const char* name;
        std::uint8_t second;
        std::uint8_t expected;
    } rows[] = {{"1 and 2 give 1.5, to 2", 2, 2},
                {"1 and 4 give 2.5, to 2", 4, 2},
                {"1 and 6 give 3.5, to 4", 6, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        halves.SetValueAt(1, 1);
        halves.SetValueAt(2, row.second);
        EXPECT_EQ(halves.GetValueBetween(1, 2), row.expected);
    }
}

// Codes are 2 from day 10, 3 from 20 and 2 from 30. A test must look at the code in force on the
// first day as well as at items starting inside the span: 12 to 15 contains no item, yet includes
// 2.
TEST_F(DailyTest, ByteRangeTests) {
    TDailyByte codes(&root);
    codes.SetValueAt(10, 2);
    codes.SetValueAt(20, 3);
    codes.SetValueAt(30, 2);
    struct Row {
        const char* name;
        std::uint8_t x;
        std::int32_t day1, day2;
        bool includes, onlyIncludes;
    } rows[] = {
        {"0 before the first item", 0, 5, 15, true, false},
        {"0 once items start", 0, 10, 15, false, false},
        {"2 in force at the start", 2, 12, 15, true, true},
        {"3 starts inside", 3, 12, 25, true, false},
        {"3 not reached", 3, 12, 19, false, false},
        {"2 again after 3", 2, 22, 35, true, false},
        {"3 alone", 3, 20, 29, true, true},
        {"5 nowhere", 5, 1, 100, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(codes.GetIncludes(row.x, row.day1, row.day2), row.includes);
        EXPECT_EQ(codes.GetOnlyIncludes(row.x, row.day1, row.day2), row.onlyIncludes);
    }
    EXPECT_TRUE(codes.GetUniformBetween(12, 19));
    EXPECT_FALSE(codes.GetUniformBetween(12, 20));
    // Days before the first item are not compared with it: 1 to 9 read as 0 and 10 to 15 as 2, yet
    // the span counts as uniform.
    EXPECT_TRUE(codes.GetUniformBetween(1, 15)) << "a span starting before the first item";
    EXPECT_FALSE(codes.GetUniformByMonth(0, 0));

    TDailyByte month(&root);
    month.SetByMonth(202006, 0, 4);
    EXPECT_TRUE(month.GetUniformByMonth(202006, 0));
    // Replaces 21 to 30 June, so the whole month now mixes 4 and 5 while its third part is still
    // uniform.
    month.SetByMonth(202006, 3, 5);
    EXPECT_FALSE(month.GetUniformByMonth(202006, 0));
    EXPECT_TRUE(month.GetUniformByMonth(202006, 3));
}

// Treats the bytes as indexes into a list from which one entry is deleted: codes equal to the
// index become 0, higher ones drop by one and lower ones stay. Removing 2 turns 1, 2, 3, 1 into 1,
// 0, 2, 1.
TEST_F(DailyTest, RemoveIndexRenumbersWithoutTidying) {
    TDailyByte codes(&root);
    codes.SetValueAt(1, 1);
    codes.SetValueAt(5, 2);
    codes.SetValueAt(9, 3);
    codes.SetValueAt(12, 1);
    codes.RemoveIndex(2);
    EXPECT_EQ(items(codes), "1=1 5=0 9=2 12=1");
    // The first two items both become 0 and both remain, so neighbouring items may hold equal
    // values after this call, unlike after SetValueAt.
    codes.RemoveIndex(1);
    EXPECT_EQ(items(codes), "1=0 5=0 9=1 12=0");
}

// Caches ------------------------------------------------------------------------------------------

TEST_F(DailyTest, MonthResultsAreComputedOnceUntilAChange) {
    TDailySingle series(&root);
    series.SetDailyByMonth(202006, 0, 2);
    EXPECT_EQ(series.GetTotalByMonth(202006, 0), 60.0f);
    TDailySingleCacheItem& cell = series.Cache().GetByCode(202006, 0);
    EXPECT_TRUE(cell.Intact());
    EXPECT_EQ(cell.Day1(), day(2020, 6, 1));
    EXPECT_EQ(cell.Day2(), day(2020, 6, 30));
    // Plants a total that the items cannot produce, so reading it back proves that the cell was
    // used and nothing was recomputed. The matching span still answers 60 because it has a cell of
    // its own.
    cell.SetTotal(1234);
    EXPECT_EQ(series.GetTotalByMonth(202006, 0), 1234.0f) << "a second read uses the cell";
    EXPECT_EQ(series.GetTotalBetween(day(2020, 6, 1), day(2020, 6, 30)), 60.0f)
        << "the span cell was filled too";
    // Half of June changes, so the total becomes 15 x 2 + 15 x 4 = 90. The reference to the cell
    // stays usable across the edit, but the cell is marked stale and refilled by the next read.
    series.SetValueAt(day(2020, 6, 16), 4);
    EXPECT_FALSE(cell.Intact());
    EXPECT_EQ(series.GetTotalByMonth(202006, 0), 90.0f);
}

// The handler is called before the cached results are dropped, so a total read inside it is the
// old 20, while the same read after the edit gives 30. Suppression stops the report to the parent
// but not this handler.
TEST_F(DailyTest, OnChangeRunsWhileSuppressedAndSeesTheOldCache) {
    TDailySingle series(&root);
    series.SetValueAt(1, 2);
    EXPECT_EQ(series.GetTotalBetween(1, 10), 20.0f);
    std::vector<float> seen;
    series.SetOnChange([&seen](TUndoDaily& sender) {
        seen.push_back(static_cast<TDailySingle&>(sender).GetTotalBetween(1, 10));
    });
    {
        SuppressGuard quiet(series);
        // Reset after the guard is in place, so the count covers the suppressed edit alone.
        root.changes = 0;
        series.SetValueAt(1, 3);
    }
    EXPECT_EQ(root.changes, 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 20.0f);
    EXPECT_EQ(series.GetTotalBetween(1, 10), 30.0f);
    series.SetOnChange(nullptr);
    root.changes = 0;
    series.SetValueAt(5, 1);
    EXPECT_GT(root.changes, 0);
}

// Maintenance -------------------------------------------------------------------------------------

TEST_F(DailyTest, DropBeforeMovesTheValueInForceAndDropAfterRemovesLaterItems) {
    TDailySingle series(&root);
    series.SetValueAt(day(2020, 5, 10), 1);
    series.SetValueAt(day(2020, 5, 20), 2);
    series.SetValueAt(day(2020, 6, 15), 3);
    series.SetValueAt(day(2020, 8, 1), 4);
    // The item from 20 May was in force on 1 June, so its 2 is carried to that day and the earlier
    // item is dropped. Without the move, the days up to 15 June would read as 0.
    series.DropBefore(202006);
    EXPECT_EQ(items(series), std::to_string(day(2020, 6, 1)) + "=2.000 " +
                                 std::to_string(day(2020, 6, 15)) + "=3.000 " +
                                 std::to_string(day(2020, 8, 1)) + "=4.000");
    // The named month is kept to its end: the cut falls after 31 July, so the item on 1 August
    // goes. DropAfter leaves no value behind, which is why cutting after May empties the list.
    series.DropAfter(202007);
    EXPECT_EQ(items(series), std::to_string(day(2020, 6, 1)) + "=2.000 " +
                                 std::to_string(day(2020, 6, 15)) + "=3.000");
    series.DropAfter(202005);
    EXPECT_EQ(series.Count(), 0) << "also the last item goes";
}

// Items move by whole calendar years rather than by 365 days, so 1 June stays 1 June. A 29
// February becomes the 28th when the target year has none.
TEST_F(DailyTest, MoveYearClampsTheLeapDay) {
    TDailySingle series(&root);
    series.SetValueAt(day(2020, 2, 29), 1);
    series.SetValueAt(day(2020, 6, 1), 2);
    series.MoveYear(1);
    EXPECT_EQ(items(series), std::to_string(day(2021, 2, 28)) + "=1.000 " +
                                 std::to_string(day(2021, 6, 1)) + "=2.000");
    series.MoveYear(-2);
    EXPECT_EQ(items(series), std::to_string(day(2019, 2, 28)) + "=1.000 " +
                                 std::to_string(day(2019, 6, 1)) + "=2.000");
}

TEST_F(DailyTest, UpdateFromAlignsByYears) {
    TDailySingle source(&root);
    source.SetValueAt(day(2020, 3, 1), 9);  // before the source start: kept, then outside
    source.SetValueAt(day(2020, 8, 1), 1);  // first source year
    source.SetValueAt(day(2021, 5, 1), 2);  // first source year, before the destination start
    source.SetValueAt(day(2021, 9, 1), 3);  // second source year
    TDailySingle dest(&root);
    dest.SetValueAt(day(2019, 1, 1), 7);
    // The source year runs from 1 June 2020 and the destination year from 1 January 2020. An item
    // moves by whole years into the matching destination year: 1 May 2021 is in the first source
    // year and lands on 1 May 2020, while 1 September 2021 is in the second and keeps its date.
    // The old 2019 item of the destination is replaced.
    dest.UpdateFrom(source, day(2020, 6, 1), day(2020, 1, 1), day(2021, 12, 31));
    EXPECT_EQ(items(dest), std::to_string(day(2020, 3, 1)) + "=9.000 " +
                               std::to_string(day(2020, 5, 1)) + "=2.000 " +
                               std::to_string(day(2020, 8, 1)) + "=1.000 " +
                               std::to_string(day(2021, 9, 1)) + "=3.000");
    // With the end moved to 30 June 2020, the items of August 2020 and September 2021 fall outside
    // and are left out.
    dest.UpdateFrom(source, day(2020, 6, 1), day(2020, 1, 1), day(2020, 6, 30));
    EXPECT_EQ(items(dest), std::to_string(day(2020, 3, 1)) + "=9.000 " +
                               std::to_string(day(2020, 5, 1)) + "=2.000");
}

TEST_F(DailyTest, UndoReturnsEveryEditAndRefreshesTheCache) {
    TDailySingle series(&root);
    series.SetValueAt(1, 2);
    series.SetValueAt(30, 4);
    // Days 1 to 29 hold 2 and days 30 to 40 hold 4, giving 58 + 44 = 102. Reading it now also
    // fills the cache that Undo has to refresh.
    EXPECT_EQ(series.GetTotalBetween(1, 40), 2 * 29 + 4 * 11.0f);
    // The snapshot belongs to the time before the clock moves. The edits are made at 45000.1, so
    // undoing to 45000.05 falls between the two and returns exactly the saved state.
    series.SaveSnapshot();
    clock.Set(45000.1);
    series.SetDailyBetween(10, 20, 5);
    series.SetValueAt(30, 6);
    EXPECT_EQ(items(series), "1=2.000 10=5.000 21=2.000 30=6.000");
    // The four runs last 9, 11, 9 and 11 days: 9 x 2 + 11 x 5 + 9 x 2 + 11 x 6 = 157.
    EXPECT_EQ(series.GetTotalBetween(1, 40), 18 + 55 + 18 + 66.0f);
    series.Undo(45000.05);
    EXPECT_EQ(items(series), "1=2.000 30=4.000");
    EXPECT_EQ(series.GetTotalBetween(1, 40), 2 * 29 + 4 * 11.0f);
    EXPECT_EQ(series.List().HeldCount(), 2) << "items made after the moment are freed";
}

// Clearing must keep its items available to undo. The value is read while the series is empty, so
// the last check also shows that the false cached then does not survive the undo.
TEST_F(DailyTest, ClearIsUndoable) {
    TDailyBoolean flags(&root);
    flags.SetValueBetween(3, 4, true);
    flags.SaveSnapshot();
    clock.Set(45000.1);
    flags.Clear();
    EXPECT_EQ(flags.Count(), 0);
    EXPECT_FALSE(flags.GetValueBetween(3, 4));
    flags.Undo(45000.05);
    EXPECT_EQ(items(flags), "3=true 5=false");
    EXPECT_TRUE(flags.GetValueBetween(3, 4));
}

// An item's setter needs a daily series as its owner. Here the parent is a plain root, so setting
// a new value raises and leaves the old value in place.
TEST_F(DailyTest, ItemSettersOutsideADailySeriesRaise) {
    TDailySingleItem loose(&root);
    EXPECT_THROW(loose.SetValue(1), Error);
    EXPECT_EQ(loose.Value(), 0.0f);
    TDailyBooleanItem flag(&root);
    EXPECT_THROW(flag.SetValue(true), Error);
    // The comparison with the current value comes before the check of the owner, so this call
    // returns without raising.
    loose.SetValue(0);  // the value it has: nothing to do
}

// Text form ---------------------------------------------------------------------------------------

TEST_F(DailyTest, TextFormRoundTripsInTheRegionalFormat) {
    // With a decimal comma a number contains the field separator, so the writer has to quote it.
    // Reading back under the same settings must undo both the quoting and the comma.
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    FormatSettingsGuard regional(comma);
    TDailySingle series(&root);
    series.SetValueAt(day(2020, 6, 1), 2.5f);
    series.SetValueAt(day(2020, 7, 1), 0.125f);
    EXPECT_EQ(series.AsString(), "20200601,\"2,500\",20200701,\"0,125\"");
    TDailySingle copy(&root);
    // This item must vanish, since reading text replaces the list instead of adding to it.
    copy.SetValueAt(5, 1);
    copy.SetAsString(series.AsString());
    EXPECT_EQ(items(copy), items(series));

    TDailyBoolean flags(&root);
    // The word is matched with its case: "true" sets the flag and "True" reads as false. Both
    // items stay in the list, so the false one is written out again.
    flags.SetAsString("20200601,true,20200611,True");
    EXPECT_EQ(items(flags), std::to_string(day(2020, 6, 1)) + "=true " +
                                std::to_string(day(2020, 6, 11)) + "=false");
    EXPECT_EQ(flags.AsString(), "20200601,true,20200611,false");
    TDailyByte codes(&root);
    // A number too large for a byte keeps its low eight bits: 258 - 256 = 2.
    codes.SetAsString("20200601,258");
    EXPECT_EQ(codes.GetValueAt(day(2020, 6, 1)), 2);
}

// The remaining counts show the order of work. An item is already in the list when its date or
// value fails to convert, so a bad second pair leaves two items. A date with no field after it
// adds none, so one is left.
TEST_F(DailyTest, TextFormErrorsKeepTheItemsReadSoFar) {
    struct Row {
        const char* name;
        const char* text;
        int itemsLeft;
    } rows[] = {{"not a number", "20200601,1,20200701,x", 2},
                {"impossible date", "20200601,1,20200631,1", 2},
                {"date not a number", "2020-06-01,1", 1},
                {"date without value", "20200601,1,20200701", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDailySingle series(&root);
        EXPECT_THROW(series.SetAsString(row.text), ConvertError);
        EXPECT_EQ(series.Count(), row.itemsLeft);
    }
}

// Stored forms ------------------------------------------------------------------------------------

TEST_F(DailyTest, LegacyBodiesOfTheThreeKinds) {
    // A legacy body is a four-byte count, then a four-byte day and a value per item. The value
    // takes four bytes for floats and one for flags and codes, so two items need 4 + 2 x 8 = 20
    // bytes or 4 + 2 x 5 = 14.
    TDailyOwner owner(&root);
    owner.growth.SetValueAt(44000, 2.5f);
    owner.growth.SetValueAt(44010, 1.0f);
    owner.flags.SetValueAt(44000, true);
    owner.flags.SetValueAt(44001, false);
    owner.codes.SetValueAt(44000, 7);
    owner.codes.SetValueAt(44010, 0);
    struct Row {
        const char* name;
        TUndoDaily& series;
        const char* bytes;
    } rows[] = {
        {"single", owner.growth, "02 00 00 00 E0 AB 00 00 00 00 20 40 EA AB 00 00 00 00 80 3F"},
        {"boolean", owner.flags, "02 00 00 00 E0 AB 00 00 01 E1 AB 00 00 00"},
        {"byte", owner.codes, "02 00 00 00 E0 AB 00 00 07 EA AB 00 00 00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s;
        row.series.WriteStream(s);
        EXPECT_EQ(hex(s.Bytes()), row.bytes);
    }
    // A hand-built body reads back; a non-zero flag byte is true.
    MemoryStream flagsBody(
        std::vector<std::uint8_t>{0x02, 0, 0, 0, 0xE0, 0xAB, 0, 0, 0x05, 0xE1, 0xAB, 0, 0, 0});
    TDailyBoolean flags(&root);
    flags.ReadStream(flagsBody);
    EXPECT_EQ(items(flags), "44000=true 44001=false");
    EXPECT_TRUE(flags.Empty()) << "only the tagged form clears Empty";

    MemoryStream singleBody;
    owner.growth.WriteStream(singleBody);
    // Writing leaves the position at the end, so the stream must be rewound before reading. The
    // later check for zero remaining bytes shows that the reader takes the body and nothing beyond
    // it.
    singleBody.Seek(0);
    TDailySingle single(&root);
    single.ReadStream(singleBody);
    EXPECT_EQ(items(single), "44000=2.500 44010=1.000");
    EXPECT_EQ(singleBody.Remaining(), 0u);
}

// Counts come from the stream and must be checked before they are relied on. The cases cover a
// count far larger than the data, a count of -1, an item cut off inside its value, and a count
// that is itself incomplete.
TEST_F(DailyTest, LegacyReadersRejectTruncatedAndHostileBodies) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } rows[] = {{"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
                {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
                {"truncated item", {0x01, 0, 0, 0, 0xE0, 0xAB, 0, 0, 0, 0}},
                {"no count", {0x01, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s(row.bytes);
        TDailySingle series(&root);
        EXPECT_THROW(series.ReadStream(s), StreamReadError);
    }
}

TEST_F(DailyTest, TaggedFormRoundTripsAndClearsEmpty) {
    TDailySingle series(&root);
    series.SetValueAt(44000, 2.5f);
    // Size must equal the number of bytes that WriteStream2 produces, which is 17 for this single
    // item.
    EXPECT_EQ(series.Size(), 17u);
    MemoryStream s;
    series.WriteStream2(s);
    EXPECT_EQ(hex(s.Bytes()), "01 0E 00 01 02 04 00 E0 AB 00 00 04 01 00 00 20 40");

    TDailySingle copy(&root);
    EXPECT_TRUE(copy.Empty());
    // Gives the target an item that reading must replace, so the result cannot be a merge of old
    // and new.
    copy.SetValueAt(5, 1);
    s.Seek(0);
    copy.ReadStream2(s);
    EXPECT_FALSE(copy.Empty());
    EXPECT_EQ(items(copy), "44000=2.500");
    MemoryStream again;
    copy.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());

    // Assign copies the items and also clears Empty, as reading the tagged form does.
    TDailySingle assigned(&root);
    assigned.Assign(series);
    EXPECT_FALSE(assigned.Empty());
    EXPECT_EQ(items(assigned), "44000=2.500");

    // A record without the series' list leaves the items and still counts as read.
    MemoryStream none(std::vector<std::uint8_t>{0x00});
    TDailySingle untouched(&root);
    untouched.SetValueAt(3, 3);
    untouched.ReadStream2(none);
    EXPECT_FALSE(untouched.Empty());
    EXPECT_EQ(items(untouched), "3=3.000");

    MemoryStream hostile(std::vector<std::uint8_t>{0x01, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    TDailySingle rejected(&root);
    EXPECT_THROW(rejected.ReadStream2(hostile), StreamReadError);
}

// A series appears as a bare array under its own key, with ISO dates, numbers unquoted and CRLF
// line ends. The exact text is compared because layout is part of the form: an empty series stays
// on one line as [].
TEST_F(DailyTest, JsonFormHoldsTheArrayUnderTheSeriesKey) {
    TDailyOwner owner(&root);
    owner.growth.SetValueAt(day(2020, 6, 18), 2.5f);
    owner.codes.SetValueAt(day(2020, 6, 1), 3);
    const std::string json = owner.ToJSON();
    EXPECT_EQ(json,
              "{\r\n"
              "  \"growth\":\r\n"
              "  [\r\n"
              "    {\r\n"
              "      \"date\": \"2020-06-18\",\r\n"
              "      \"value\": 2.5\r\n"
              "    }\r\n"
              "  ],\r\n"
              "  \"flags\": [],\r\n"
              "  \"codes\":\r\n"
              "  [\r\n"
              "    {\r\n"
              "      \"date\": \"2020-06-01\",\r\n"
              "      \"value\": 3\r\n"
              "    }\r\n"
              "  ]\r\n"
              "}\r\n");
    // An independent parser confirms that the hand-laid text is valid JSON, which comparing it
    // with a fixed string would not show.
    EXPECT_TRUE(nlohmann::json::accept(json));

    TDailyOwner copy(&root);
    // The stored array for flags is empty, so reading it must remove this item; treating an empty
    // array as absent would leave it.
    copy.flags.SetValueAt(4, true);
    MemoryStream s(json);
    copy.ReadJSON(s);
    EXPECT_EQ(items(copy.growth), items(owner.growth));
    EXPECT_EQ(items(copy.codes), items(owner.codes));
    EXPECT_EQ(copy.flags.Count(), 0);
    EXPECT_TRUE(copy.growth.Empty());
    EXPECT_EQ(copy.ToJSON(), json);
}

// Unlike JSON, XML puts the items in a list element inside the series and names each after its
// class. A series without items keeps its own tags but writes no list element.
TEST_F(DailyTest, XmlFormNestsTheList) {
    TDailyOwner owner(&root);
    owner.flags.SetValueAt(day(2020, 6, 18), true);
    std::string xml;
    owner.WriteXML(xml, "Owner", 0, {});
    EXPECT_EQ(xml,
              "<Owner>\r\n"
              "  <growth>\r\n"
              "  </growth>\r\n"
              "  <flags>\r\n"
              "    <list>\r\n"
              "      <DailyBooleanItem>\r\n"
              "        <date>2020-06-18</date>\r\n"
              "        <value>true</value>\r\n"
              "      </DailyBooleanItem>\r\n"
              "    </list>\r\n"
              "  </flags>\r\n"
              "  <codes>\r\n"
              "  </codes>\r\n"
              "</Owner>\r\n");
}

// Filling from month-code series ------------------------------------------------------------------

TEST_F(DailyTest, MonthlyFlagsCopyToDaily) {
    // After the cut June, the second part of July and an August holding false remain, as September
    // is dropped. August adds no daily item, because false is already in force from 21 July.
    TMonthlyBoolean months(&root);
    months.SetByCode(202006, true);
    months.SetByCode1(202007, 2, true);
    months.SetByCode(202008, true);
    months.SetByCode(202008, false);  // the item stays valid with false
    months.SetByCode(202009, true);
    months.DropAfter(202008);
    TDailyBoolean daily(&root);
    // This old item must be gone afterwards, since copying replaces what the daily series held.
    daily.SetValueAt(100, true);
    months.CopyToDaily(daily);
    EXPECT_EQ(items(daily), std::to_string(day(2020, 6, 1)) + "=true " +
                                std::to_string(day(2020, 7, 1)) + "=false " +
                                std::to_string(day(2020, 7, 11)) + "=true " +
                                std::to_string(day(2020, 7, 21)) + "=false");
}

// The data type decides how a monthly figure becomes daily values. Rates and simple values are
// repeated on each day, totals are spread or put on one day, and end points and peak rates give no
// items. The prior item on day 50 disappears even in the cases that write nothing.
TEST_F(DailyTest, MonthlyQuantitiesCopyToDailyByDataType) {
    // June on every day, then the second part of July, each followed by a 0.
    auto spans = [](const char* june, const char* julySecondPart) {
        return std::to_string(day(2020, 6, 1)) + "=" + june + " " +
               std::to_string(day(2020, 7, 1)) + "=0.000 " + std::to_string(day(2020, 7, 11)) +
               "=" + julySecondPart + " " + std::to_string(day(2020, 7, 21)) + "=0.000";
    };
    struct Row {
        const char* name;
        TDataType dataType;
        std::int32_t totalDay;
        std::string expected;
    } rows[] = {
        {"rate", TDataType::dtRate, 0, spans("3.000", "2.000")},
        {"simple", TDataType::dtSimple, 7, spans("3.000", "2.000")},
        {"total spread", TDataType::dtTotal, 0, spans("3.000", "0.200")},
        {"total first day", TDataType::dtTotal, 1,
         std::to_string(day(2020, 6, 1)) + "=90.000 " + std::to_string(day(2020, 6, 2)) +
             "=0.000 " + std::to_string(day(2020, 7, 11)) + "=2.000 " +
             std::to_string(day(2020, 7, 12)) + "=0.000"},
        {"total last day", TDataType::dtTotal, 2,
         std::to_string(day(2020, 6, 30)) + "=90.000 " + std::to_string(day(2020, 7, 1)) +
             "=0.000 " + std::to_string(day(2020, 7, 20)) + "=2.000 " +
             std::to_string(day(2020, 7, 21)) + "=0.000"},
        {"total other rule", TDataType::dtTotal, 3, ""},
        {"end point", TDataType::dtEndPoint, 0, ""},
        {"peak rate", TDataType::dtMaxRate, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonthlySingle months(&root);
        // Values are entered under the simple type and the type is switched afterwards, so the
        // cases differ in how they are copied and not in how they were entered.
        months.SetDataType(TDataType::dtSimple);
        months.SetByCode(202006, row.dataType == TDataType::dtTotal ? 90.0f : 3.0f);
        months.SetByCode1(202007, 2, 2);
        months.SetByCode(6, 5);  // a plain month has no dated period: passed over
        months.SetDataType(row.dataType);
        TDailySingle daily(&root);
        daily.SetValueAt(50, 1);
        months.CopyToDaily(daily, row.totalDay);
        EXPECT_EQ(items(daily), row.expected);
    }
}

// Stands in for a farm: owns the currency settings and a money series.
class TMoneyOwner : public TUndoObject, public ExchangeOwner {
public:
    explicit TMoneyOwner(TUndoObject* parent) : TUndoObject(parent) {}
    static const ChildTable& Children() {
        // Extends the base table with the exchange settings and the money series, so both are
        // reachable as children of this owner.
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Exchange", 0, &ChildOf<&TMoneyOwner::exchange>},
                                       {"Prices", 1, &ChildOf<&TMoneyOwner::prices>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }
    TFarmCurrencyExchange& Exchange() override { return exchange; }
    void TouchFinancial() override {}

    // Declared before the money series, so it is built first and destroyed last, and the series
    // does not outlive the currency settings of its owner.
    TFarmCurrencyExchange exchange{this};
    TMonthlyCashSingle prices{this};
};

// The amount is entered as 50 with NZD on display, so the first copy is unchanged. Copying again
// under USD gives 35.235, a factor of 0.7047 taken from the owner's exchange settings, which the
// test leaves at their defaults.
TEST_F(DailyTest, MonthlyMoneyCopiesToDailyInTheDisplayCurrency) {
    DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TMoneyOwner farm(nullptr);
    farm.prices.SetDataType(TDataType::dtSimple);
    farm.prices.SetByCode(202006, 50);
    TDailySingle daily(&root);
    farm.prices.CopyToDaily(daily, 0);
    EXPECT_EQ(items(daily), std::to_string(day(2020, 6, 1)) + "=50.000 " +
                                std::to_string(day(2020, 7, 1)) + "=0.000");
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        farm.prices.CopyToDaily(daily, 0);
    }
    // Read after the USD guard has ended and still in USD: conversion happens while copying, and
    // the daily series then holds plain numbers that no longer follow the display currency.
    EXPECT_EQ(daily.GetValueAt(day(2020, 6, 5)), 35.23500061035156f);
}

TEST_F(DailyTest, GarbageEndsInTheSystemsErrorsAndTheSeriesStillAnswer) {
    // Each round reads into a fresh owner, then asks its series for values over spans, which
    // also searches lists that a hostile stream left out of order.
    auto into = [this](void (*read)(TDailyOwner&, MemoryStream&)) {
        return [this, read](MemoryStream& s) {
            TDailyOwner owner(&root);
            read(owner, s);
            owner.growth.GetValueAt(44000);
            // Includes negative days, which a damaged stream can also put into items. The answers
            // are ignored here, because the point is that the calls return at all.
            owner.growth.GetTotalBetween(-20, 20);
            owner.growth.GetTotalBetween(43990, 44030);
            owner.flags.GetValueBetween(43990, 44030);
            owner.codes.GetValueBetween(43990, 44030);
            owner.codes.GetIncludes(1, 43990, 44030);
            owner.codes.GetUniformBetween(43990, 44030);
        };
    };
    // Three readers go straight to one series' legacy body, while the tagged and JSON readers
    // start at the owner and so also pass through the child table.
    auto growthRead = [](TDailyOwner& owner, MemoryStream& s) { owner.growth.ReadStream(s); };
    auto flagsRead = [](TDailyOwner& owner, MemoryStream& s) { owner.flags.ReadStream(s); };
    auto codesRead = [](TDailyOwner& owner, MemoryStream& s) { owner.codes.ReadStream(s); };
    auto taggedRead = [](TDailyOwner& owner, MemoryStream& s) { owner.ReadStream2(s); };
    auto jsonRead = [](TDailyOwner& owner, MemoryStream& s) { owner.ReadJSON(s); };
    feedBinaryGarbage(into(growthRead));
    feedBinaryGarbage(into(flagsRead));
    feedBinaryGarbage(into(codesRead));
    feedBinaryGarbage(into(taggedRead));
    feedJsonGarbage(into(jsonRead));

    TDailyOwner valid(&root);
    // Neighbouring items differ in all three series, the flags by alternating, so nothing is
    // tidied and eight items each are written.
    for (int i = 0; i < 8; ++i) {
        valid.growth.SetValueAt(44000 + 3 * i, static_cast<float>(i + 1));
        valid.flags.SetValueAt(44000 + 3 * i, i % 2 == 0);
        valid.codes.SetValueAt(44000 + 3 * i, static_cast<std::uint8_t>(i + 1));
    }
    MemoryStream legacy;
    valid.growth.WriteStream(legacy);
    // Starting from a valid body lets altered copies reach the item data, which purely random
    // bytes may not do.
    feedMutations(legacy.Bytes(), into(growthRead));
    MemoryStream tagged;
    valid.WriteStream2(tagged);
    feedMutations(tagged.Bytes(), into(taggedRead));
    const std::string json = valid.ToJSON();
    feedMutations(std::vector<std::uint8_t>(json.begin(), json.end()), into(jsonRead));
}

}  // namespace
}  // namespace verdane::test
