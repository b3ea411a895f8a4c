/*
 * Checks how monthly series store, find, change, undo and serialise values keyed by a month code
 * and a sub-code, where 0 is the whole month and 1 to 3 are its parts. Tests fill a series through
 * its setters, or through FindOrAddItem and the item's SetValue where a setter's own rules would
 * interfere, then read back through getters, validKeys or written output. Clearing and dropping
 * keep items in the list and mark them not valid, so ItemCount and ValidCount are checked apart.
 * Undo tests set values, move the clock on, change something and then undo to an earlier time.
 */
#include "Common/MonthCodeSeries.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/JsonText.h"
#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "MonthCodeConstants.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A stored object owning a series, as mobs and blocks do.
class TSeriesOwner : public TUndoObject {
public:
    explicit TSeriesOwner(TUndoObject* parent) : TUndoObject(parent) {}
    // The table is built once, on the first call, from the base class's entries plus the two
    // members here. Table() hands the same table to code that holds a base pointer.
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Name", 0, &ChildOf<&TSeriesOwner::FName>},
                                       {"Series", 1, &ChildOf<&TSeriesOwner::FSeries>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    // Both members get this object as parent and also stand in Children(). The walks, stored forms
    // and name look-ups tested below start at the owner and have to reach the series from there.
    TUndoString FName{this};
    TMonthlySingle FSeries{this};
};

class SeriesTest : public ::testing::Test {
protected:
    // The clock member is constructed before this body runs and destroyed after the destructor's
    // body, so both resets happen while the override is in place. Resetting at both ends keeps one
    // test's undo times out of the next.
    SeriesTest() : clock(45000.0) { ResetUndoClock(); }
    ~SeriesTest() override { ResetUndoClock(); }

    // Codes and sub-codes of the valid items, in the order added.
    static std::string validKeys(const TUndoMonthly& series) {
        std::string out;
        for (int i = 0; i < series.ValidCount(); ++i) {
            // The position counts valid items alone and is not an index into Items(). With June, a
            // dropped May and July in the list, position 1 is July, although July is the third
            // item.
            const TMonthlyItem* item = series.GetValidItem(i);
            if (!out.empty()) out += ' ';
            out += std::to_string(item->MonthCode()) + "/" + std::to_string(item->SubCode());
        }
        return out;
    }

    // Starts at 45000.0. Tests that need two moments move it to 45000.1 and undo to 45000.05,
    // which lies between them.
    ClockOverride clock;
    ChangeCounter owner{nullptr};
};

// The index --------------------------------------------------------------------------------------

TEST_F(SeriesTest, SlotsAndReindexingWhenAnEarlierYearArrives) {
    TMonthlySingle series(&owner);
    // A simple series stores a part as one item. With the default type, setting July's part 2
    // would create all three parts and the item count at the end would be 5, not 3.
    series.SetDataType(TDataType::dtSimple);
    series.SetByCode1(kJune2020, 0, 1.0f);
    series.SetByCode1(kJuly2020, 2, 2.0f);
    EXPECT_EQ(series.HashMinYear(), 2020);
    // The slots follow (year - HashMinYear) * 48 + (month - 1) * 4 + sub-code + 1. June 2020 gives
    // 0 + 20 + 0 + 1 = 21, and part 2 of July gives 0 + 24 + 2 + 1 = 27. The 1 added at the end
    // leaves slot 0 free for codes outside the indexed years.
    EXPECT_EQ(series.IndexOf(kJune2020, 0), 21);
    EXPECT_EQ(series.IndexOf(kJuly2020, 2), 27);

    series.SetByCode1(kDecember2019, 0, 3.0f);
    // Lowering the base year from 2020 to 2019 shifts the slots of 2020 by 48, so June goes from
    // 21 to 69. Items left at their old slots would be missed, which is why the look-ups below
    // repeat the months set before.
    EXPECT_EQ(series.HashMinYear(), 2019);
    EXPECT_EQ(series.IndexOf(kJune2020, 0), 69);
    EXPECT_EQ(series.IndexOf(kDecember2019, 0), 45);
    EXPECT_EQ(series.FindItem(kJune2020, 0)->MonthCode(), kJune2020);
    EXPECT_EQ(series.FindItem(kJuly2020, 2)->SubCode(), 2);
    EXPECT_EQ(series.GetByCode(kDecember2019), 3.0f);
    EXPECT_EQ(series.ItemCount(), 3);
}

// Even a look-up that finds nothing has a side effect: asking for December 2019 lowers the base
// year although no item is stored there. June's item must still be found at its new slot.
TEST_F(SeriesTest, ALookupOfAnEarlierYearRebuildsTheIndex) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 4);
    EXPECT_EQ(series.FindItem(kDecember2019, 0), nullptr);
    EXPECT_EQ(series.HashMinYear(), 2019);
    EXPECT_EQ(series.GetByCode(kJune2020), 4);
}

TEST_F(SeriesTest, CodesOutsideTheIndexedYearsShareSlotZeroAndNonKeysHaveNone) {
    TMonthlyInteger series(&owner);
    // Well-formed months can lie outside the indexed years too: 189912 and 210101 get slot 0, just
    // as code 0 does. Asking for their slots leaves the base year unset, at 0.
    EXPECT_EQ(series.IndexOf(0, 0), 0);
    EXPECT_EQ(series.IndexOf(189912, 2), 0);
    EXPECT_EQ(series.IndexOf(210101, 0), 0);
    EXPECT_EQ(series.HashMinYear(), 0);
    series.SetByCode(0, 7);
    EXPECT_EQ(series.GetByCode(215001), 7);  // finds the code-0 item in slot 0
    // The write finds the item through the shared slot and changes it instead of adding a second
    // one. Codes that map to slot 0 therefore overwrite each other's value.
    series.SetByCode(215001, 8);
    EXPECT_EQ(series.ItemCount(), 1);
    EXPECT_EQ(series.GetByCode(0), 8);

    struct Row {
        const char* name;
        std::int32_t code, subCode;
    } rows[] = {{"month 13", 202013, 0},
                {"month 0", 202000, 1},
                {"sub-code 4", kJune2020, 4},
                {"sub-code -1", kJune2020, -1},
                {"huge sub-code", kJune2020, 2000000000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // -1 means no slot, while 0 is a real one. A sub-code above 3 has to be turned down
        // because the slot formula would run into the next month: June with sub-code 4 would give
        // 20 + 4 + 1 = 25, the slot of July's whole month.
        EXPECT_EQ(series.IndexOf(row.code, row.subCode), -1);
        EXPECT_EQ(series.FindItem(row.code, row.subCode), nullptr);
    }
    // An item of no key is kept but never indexed, so the index cannot be made to grow.
    series.FindOrAddItem(kJune2020, 2000000000);
    // The second call cannot find the item made by the first, so it adds another. The one item
    // from the slot 0 writes and these two make 3.
    series.FindOrAddItem(kJune2020, 2000000000);
    EXPECT_EQ(series.ItemCount(), 3);
    EXPECT_EQ(series.FindItem(kJune2020, 2000000000), nullptr);
}

TEST_F(SeriesTest, MoveYearKeepsTheIndexInStep) {
    TMonthlySingle series(&owner);
    series.SetDataType(TDataType::dtSimple);
    series.SetByCode1(kJune2020, 0, 1.0f);
    series.SetByCode1(kJuly2020, 2, 2.0f);
    series.SetByCode1(kDecember2019, 0, 3.0f);
    // The codes change inside the items, so the base year and the slots have to move with them. A
    // year adds 100 to each code: 201912 becomes 202012, the base year 2019 becomes 2020, and the
    // old key 202006 must no longer find anything.
    series.MoveYear(1);
    EXPECT_EQ(validKeys(series), "202106/0 202107/2 202012/0");
    EXPECT_EQ(series.HashMinYear(), 2020);
    EXPECT_EQ(series.GetByCode1(kJune2021, 0), 1.0f);
    EXPECT_EQ(series.GetByCode1(kJuly2021, 2), 2.0f);
    EXPECT_EQ(series.GetByCode1(kDecember2020, 0), 3.0f);
    EXPECT_EQ(series.FindItem(kJune2020, 0), nullptr);

    TMonthlyInteger unset(&owner);
    unset.MoveYear(1);
    EXPECT_EQ(unset.HashMinYear(), 0);
    unset.SetByCode(0, 5);  // slot 0: sets no base year
    unset.MoveYear(2);
    EXPECT_EQ(unset.HashMinYear(), 0);
    // Code 0 is moved like any other, 0 + 2 * 100 = 200, although it names no month. It still lies
    // outside the indexed years, so the base year stays 0.
    EXPECT_EQ(unset.Items(0)->MonthCode(), 200);
}

// Maintenance ------------------------------------------------------------------------------------

TEST_F(SeriesTest, ClearAndDropOnlyMarkItemsNotValid) {
    TMonthlyInteger series(&owner);
    for (std::int32_t code : {kMay2020, kJune2020, kJuly2020, kAugust2020})
        series.SetByCode(code, 1);
    // Both limits keep the month they name. DropBefore(June) marks May and DropAfter(July) marks
    // August, which leaves June and July valid among four stored items.
    series.DropBefore(kJune2020);
    series.DropAfter(kJuly2020);
    EXPECT_EQ(validKeys(series), "202006/0 202007/0");
    EXPECT_EQ(series.ItemCount(), 4);
    EXPECT_EQ(series.GetByCode(kMay2020), 0);
    EXPECT_EQ(series.GetValidItem(2), nullptr);
    series.Clear();
    EXPECT_EQ(series.ValidCount(), 0);
    // AnyItems goes by the list and not by the valid flags, so it stays true after Clear while
    // ValidCount is 0.
    EXPECT_TRUE(series.AnyItems());
    EXPECT_EQ(series.ItemCount(), 4);
}

TEST_F(SeriesTest, UndoOfAClearRevivesTheItems) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 4);
    series.SetByCode(kJuly2020, 5);
    series.SaveSnapshot();
    clock.Set(45000.1);
    // Clear takes back the valid flags but leaves the items in place. Undoing to 45000.05, after
    // the values were set and before this call, therefore brings both months back with their
    // values.
    series.Clear();
    EXPECT_EQ(series.GetByCode(kJune2020), 0);
    series.Undo(45000.05);
    EXPECT_EQ(series.ValidCount(), 2);
    EXPECT_EQ(series.GetByCode(kJune2020), 4);
    EXPECT_EQ(series.GetByCode(kJuly2020), 5);
}

TEST_F(SeriesTest, UndoBeforeAnItemWasMadeEmptiesItSoItAnswersForNoMonth) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 4);
    clock.Set(45000.1);
    series.SetByCode(kJuly2020, 5);
    // Undo does not remove the July item from the list. The item was made at 45000.1 and has no
    // state from 45000.05 to go back to, so its code and sub-code become 0 and its valid flag goes
    // off. The index has to follow, or July would still lead to it.
    series.Undo(45000.05);
    EXPECT_EQ(series.GetByCode(kJuly2020), 0);
    EXPECT_EQ(series.FindItem(kJuly2020, 0), nullptr);
    EXPECT_EQ(series.GetByCode(kJune2020), 4);
    ASSERT_EQ(series.ItemCount(), 2);
    EXPECT_EQ(series.Items(1)->MonthCode(), 0);
    EXPECT_EQ(series.Items(1)->SubCode(), 0);
    EXPECT_TRUE(static_cast<TMonthlyIntegerItem*>(series.Items(1))->IsEmpty());
    // Not valid either: the stored forms hold the one month as before.
    EXPECT_FALSE(series.Items(1)->Valid());
    EXPECT_EQ(series.ValidCount(), 1);
}

TEST_F(SeriesTest, WithoutUndoItemsRememberNothing) {
    TMonthlyInteger series(&owner);
    // Set before the first value, so that the item is made under this setting. Undo to 44999.0,
    // earlier than any change in the test, then leaves the last value, 6, in place.
    series.SetNoUndo(true);
    series.SetByCode(kJune2020, 4);
    series.SaveSnapshot();
    clock.Set(45000.1);
    series.SetByCode(kJune2020, 6);
    series.Undo(44999.0);
    EXPECT_EQ(series.GetByCode(kJune2020), 6);
}

TEST_F(SeriesTest, ChangesReachTheOwner) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 4);
    const int before = owner.changes;
    // A change of value reaches the owner exactly once. Writing the same 5 again below is no
    // change, so the counter stays where it is.
    series.SetByCode(kJune2020, 5);
    EXPECT_EQ(owner.changes, before + 1);
    series.SetByCode(kJune2020, 5);
    EXPECT_EQ(owner.changes, before + 1);
}

TEST_F(SeriesTest, QueriesOverTheItems) {
    TMonthlySingle series(&owner);
    series.SetDataType(TDataType::dtSimple);
    EXPECT_EQ(series.EarliestNonEmptyCode(), 0);
    EXPECT_EQ(series.LatestNonEmptyCode(), 0);
    EXPECT_FALSE(series.AnyItems());
    series.SetByCode1(kJuly2020, 0, 1.0f);
    series.SetByCode1(kMay2020, 3, 1.0f);
    // December still counts as non-empty with a stored 0: the two code queries go by the valid
    // items and not by their values.
    series.SetByCode1(kDecember2020, 0, 0.0f);
    EXPECT_EQ(series.EarliestNonEmptyCode(), kMay2020);
    EXPECT_EQ(series.LatestNonEmptyCode(), kDecember2020);
    // Asks whether the month has a valid item under a sub-code other than 0, whatever its value.
    // May has one through part 3, until DropBefore marks it not valid further down; July has its
    // whole month alone.
    EXPECT_TRUE(series.AnyNonZeroSubCodes(kMay2020));
    EXPECT_FALSE(series.AnyNonZeroSubCodes(kJuly2020));
    series.DropBefore(kJune2020);
    EXPECT_FALSE(series.AnyNonZeroSubCodes(kMay2020));
    EXPECT_EQ(series.EarliestNonEmptyCode(), kJuly2020);
    EXPECT_EQ(series.GetValidItem(0)->MonthCode(), kJuly2020);
    EXPECT_EQ(series.ValidCount(), 2);
}

TEST_F(SeriesTest, UpdateFromMapsOneRunOntoAnother) {
    TMonthlyInteger source(&owner);
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t value;
    } rows[] = {{"August 2020", kAugust2020, 1},
                {"May 2021 (r = 11)", kMay2021, 2},
                {"September 2021 (r = 15)", kSeptember2021, 3},
                {"March 2020 (r < 0)", kMarch2020, 4}};
    for (const Row& row : rows) source.SetByCode(row.code, row.value);
    TMonthlyInteger dest(&owner);
    dest.SetByCode(kJanuary2020, 9);
    // r is the number of months from the source start, June 2020, to the item. An item keeps its
    // calendar month: r from 0 to 11 goes to the first year of the destination run, a larger r to
    // the second. August 2020 (r = 2) gives 202008, May 2021 (r = 11) gives 202005 and September
    // 2021 (r = 15) gives 202109. March 2020 (r = -3) lies before the start and is left out.
    dest.UpdateFrom(source, kJune2020, kJanuary2020, kDecember2021);
    EXPECT_EQ(validKeys(dest), "202008/0 202005/0 202109/0");
    EXPECT_EQ(dest.GetByCode(kAugust2020), 1);
    EXPECT_EQ(dest.GetByCode(kMay2020), 2);
    EXPECT_EQ(dest.GetByCode(kSeptember2021), 3);
    EXPECT_EQ(dest.GetByCode(kJanuary2020), 0);  // cleared first

    // Past the destination's end: skipped.
    dest.UpdateFrom(source, kJune2020, kJanuary2020, kDecember2020);
    EXPECT_EQ(validKeys(dest), "202008/0 202005/0");
}

TEST_F(SeriesTest, UpdateFromKeepsSubCodesAndTheLaterOfTwoItemsWins) {
    TMonthlyInteger source(&owner);
    source.FindOrAddItem(kAugust2020, 2);
    static_cast<TMonthlyIntegerItem*>(source.FindItem(kAugust2020, 2))->SetValue(5);
    source.SetByCode(kJune2020, 1);
    source.SetByCode(kJune2021, 2);  // r = 12: the destination's second year
    source.SetByCode(202206, 3);     // r = 24: the same destination month, later in the list
    TMonthlyInteger dest(&owner);
    dest.UpdateFrom(source, kJune2020, kJune2020, kJune2021);
    EXPECT_EQ(static_cast<TMonthlyIntegerItem*>(dest.FindItem(kAugust2020, 2))->Value(), 5);
    EXPECT_EQ(dest.GetByCode(kJune2020), 1);
    EXPECT_EQ(dest.GetByCode(kJune2021), 3);
    EXPECT_EQ(validKeys(dest), "202008/2 202006/0 202106/0");

    // UpdateFrom clears the destination before it copies. When source and destination are the same
    // series, that clears the source as well and nothing is left to copy.
    dest.UpdateFrom(dest, kJune2020, kJune2020, kJune2021);
    EXPECT_EQ(dest.ValidCount(), 0);
}

TEST_F(SeriesTest, CopyFromTakesEveryValidItem) {
    TMonthlyString source(&owner);
    source.SetByCode(kJune2020, "A");
    source.SetByCode(kJuly2020, "B");
    source.SetByCode(kAugust2020, "C");
    // Marks August not valid, so the copy must end up with two of the three items. CopyFrom also
    // clears what the target held before, which is why May reads as empty afterwards.
    source.DropAfter(kJuly2020);
    TMonthlyString copy(&owner);
    copy.SetByCode(kMay2020, "Z");
    copy.CopyFrom(source);
    EXPECT_EQ(validKeys(copy), "202006/0 202007/0");
    EXPECT_EQ(copy.GetByCode(kJuly2020), "B");
    EXPECT_EQ(copy.GetByCode(kMay2020), "");
}

// Data types of the quantity series -------------------------------------------------------------

TEST_F(SeriesTest, DataTypesRelateAMonthToItsParts) {
    struct Part {
        std::int32_t subCode;
        float value;
    };
    struct Row {
        const char* name;
        TDataType type;
        std::vector<Part> stored;
        float month, part1, part2, part3;
    };
    // A rate month is the average of its positive parts, or the whole-month value if none is
    // positive; a part without an item takes the whole-month value. A total is the sum of its
    // parts, a missing part counting as a third of the whole month: 12 + 10 + 10 = 32. An end
    // point links the month with part 3, each standing in for the other when it is missing. Simple
    // values are independent. A max rate takes the largest part after fall-back: 4, 50 and 8 give
    // 50.
    const std::vector<Row> rows = {
        {"rate, whole month only", TDataType::dtRate, {{0, 10}}, 10, 10, 10, 10},
        {"rate, zero parts do not count", TDataType::dtRate, {{1, 0}, {2, 0}, {3, 6}}, 6, 0, 0, 6},
        {"rate, no positive part", TDataType::dtRate, {{1, 0}, {2, -4}}, 0, 0, -4, 0},
        {"rate, a part falls back to the month",
         TDataType::dtRate,
         {{0, 9}, {1, 0}, {2, -4}},
         9,
         0,
         -4,
         9},
        {"rate, nothing", TDataType::dtRate, {}, 0, 0, 0, 0},
        {"total, whole month only", TDataType::dtTotal, {{0, 30}}, 30, 10, 10, 10},
        {"total, one part set", TDataType::dtTotal, {{0, 30}, {1, 12}}, 32, 12, 10, 10},
        {"total, part without a month", TDataType::dtTotal, {{2, 5}}, 5, 0, 5, 0},
        {"end point, last part only", TDataType::dtEndPoint, {{3, 5}}, 5, 0, 0, 5},
        {"end point, whole month only", TDataType::dtEndPoint, {{0, 7}}, 7, 0, 0, 7},
        {"end point, both", TDataType::dtEndPoint, {{0, 7}, {3, 5}}, 7, 0, 0, 5},
        {"simple, independent", TDataType::dtSimple, {{0, 7}, {2, 5}}, 7, 0, 5, 0},
        {"max rate, negative parts", TDataType::dtMaxRate, {{1, -2}, {2, -5}}, 0, -2, -5, 0},
        {"max rate, largest part", TDataType::dtMaxRate, {{0, 50}, {1, 4}, {3, 8}}, 50, 4, 50, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonthlySingle series(&owner);
        series.SetDataType(row.type);
        // Items are made and filled directly because SetByCode1 on a rate month would create all
        // three parts. Rows in which some parts are missing could not be set up that way.
        for (const Part& part : row.stored) series.FindOrAddItem(kJune2020, part.subCode);
        for (const Part& part : row.stored)
            static_cast<TMonthlySingleItem*>(series.FindItem(kJune2020, part.subCode))
                ->SetValue(part.value);
        EXPECT_EQ(series.GetByCode(kJune2020), row.month);
        EXPECT_EQ(series.GetByCode1(kJune2020, 1), row.part1);
        EXPECT_EQ(series.GetByCode1(kJune2020, 2), row.part2);
        EXPECT_EQ(series.GetByCode1(kJune2020, 3), row.part3);
    }
}

TEST_F(SeriesTest, SettingAPartOfARateMonthSplitsTheMonth) {
    for (TDataType type : {TDataType::dtRate, TDataType::dtMaxRate}) {
        SCOPED_TRACE(static_cast<int>(type));
        TMonthlySingle series(&owner);
        series.SetDataType(type);
        series.SetByCode(kJune2020, 10);
        EXPECT_EQ(series.GetByCode1(kJune2020, 2), 10.0f);
        // Setting one part of a rate month also creates the other two, each with the whole-month
        // value 10 that they showed before. A reader of parts 1 and 3 sees no difference.
        series.SetByCode1(kJune2020, 2, 16);
        EXPECT_EQ(series.GetByCode1(kJune2020, 1), 10.0f);
        EXPECT_EQ(series.GetByCode1(kJune2020, 2), 16.0f);
        EXPECT_EQ(series.GetByCode1(kJune2020, 3), 10.0f);
        // From the parts 10, 16 and 10, the rate gives 36 / 3 = 12 and the max rate gives the
        // largest, 16.
        EXPECT_EQ(series.GetByCode(kJune2020), type == TDataType::dtRate ? 12.0f : 16.0f);
        // Once the parts exist, a whole-month write goes to the three parts and not to the item
        // with sub-code 0, which keeps its 10. The month must then be read from the parts, or the
        // new 20 would not show.
        series.SetByCode(kJune2020, 20);
        for (std::int32_t part = 1; part <= 3; ++part)
            EXPECT_EQ(series.GetByCode1(kJune2020, part), 20.0f);
        EXPECT_EQ(series.GetByCode(kJune2020), 20.0f);
        // The whole-month item stays behind the parts.
        EXPECT_EQ(static_cast<TMonthlySingleItem*>(series.FindMonth(kJune2020))->Value(), 10.0f);
        // Sub-code 4 is no part, so a series that splits its months ignores the write. The four
        // valid items are the whole month and its three parts.
        series.SetByCode1(kJune2020, 4, 99);
        EXPECT_EQ(series.FindItem(kJune2020, 4), nullptr);
        EXPECT_EQ(series.ValidCount(), 4);
    }
}

TEST_F(SeriesTest, SplittingAnEmptyRateMonthGivesZeroParts) {
    TMonthlySingle series(&owner);
    // No data type is set, which shows that a new series splits its months too. There is no
    // whole-month value to pass on, so parts 1 and 2 are created with 0, and the month still reads
    // 9 because zero parts do not pull it down.
    series.SetByCode1(kJune2020, 3, 9);
    EXPECT_EQ(validKeys(series), "202006/1 202006/2 202006/3");
    EXPECT_EQ(series.GetByCode1(kJune2020, 1), 0.0f);
    EXPECT_EQ(series.GetByCode(kJune2020), 9.0f);
}

TEST_F(SeriesTest, OtherDataTypesSetThePartItself) {
    for (TDataType type : {TDataType::dtEndPoint, TDataType::dtSimple, TDataType::dtTotal}) {
        SCOPED_TRACE(static_cast<int>(type));
        TMonthlySingle series(&owner);
        series.SetDataType(type);
        series.SetByCode(kJune2020, 30);
        // These types store the one item asked for and leave the other parts alone. They also take
        // sub-code 7 below, where a rate series drops a sub-code above 3.
        series.SetByCode1(kJune2020, 1, 12);
        series.SetByCode1(kJune2020, 7, 1);
        EXPECT_EQ(validKeys(series), "202006/0 202006/1 202006/7");
    }
}

TEST_F(SeriesTest, ScaleWhileAndSetWhileStopAtTheFirstOtherValue) {
    struct Row {
        const char* name;
        bool scale;
        std::vector<float> expected;
    } rows[] = {{"scale", true, {2, 4, 4, 3, 2}}, {"set", false, {2, 9, 9, 3, 2}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonthlySingle series(&owner);
        series.SetDataType(TDataType::dtSimple);
        const std::int32_t codes[] = {kMay2020, kJune2020, kJuly2020, kAugust2020, kSeptember2020};
        const float values[] = {2, 2, 2, 3, 2};
        // The run starts at June and goes on while the value is 2. August's 3 ends it, so
        // September keeps its 2 although it matches, and May is untouched because it lies before
        // the start.
        for (int i = 0; i < 5; ++i) series.SetByCode(codes[i], values[i]);
        if (row.scale)
            series.ScaleWhile(kJune2020, 2, 2);
        else
            series.SetWhile(kJune2020, 2, 9);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(series.GetByCode(codes[i]), row.expected[static_cast<std::size_t>(i)]);
    }
}

// Flags, counts, codes ---------------------------------------------------------------------------

TEST_F(SeriesTest, WholeMonthSettersCreateNothingForTheZeroValue) {
    TMonthlyBoolean flags(&owner);
    // A missing month already reads as false, so no item is made for it. Once an item exists the
    // write does go through, even if the item was cleared: the last write to this series makes it
    // valid again, and ValidCount becomes 1.
    flags.SetByCode(kJune2020, false);
    EXPECT_EQ(flags.ItemCount(), 0);
    flags.SetByCode(kJune2020, true);
    EXPECT_TRUE(flags.GetByCode(kJune2020));
    flags.Clear();
    EXPECT_FALSE(flags.GetByCode(kJune2020));
    flags.SetByCode(kJune2020, false);  // revives the cleared item with false
    EXPECT_EQ(flags.ValidCount(), 1);
    EXPECT_FALSE(flags.GetByCode(kJune2020));

    TMonthlyInteger counts(&owner);
    counts.SetByCode(kJune2020, 0);
    EXPECT_EQ(counts.ItemCount(), 0);
    counts.SetByCode(kJune2020, -3);
    EXPECT_EQ(counts.GetByCode(kJune2020), -3);

    TMonthlyByte codes(&owner);
    codes.SetByCode(kJune2020, 0);
    EXPECT_EQ(codes.ItemCount(), 0);

    TMonthlyString texts(&owner);
    texts.SetByCode(kJune2020, "");
    EXPECT_EQ(texts.ItemCount(), 0);
}

TEST_F(SeriesTest, BooleanPartsHaveNoFallBack) {
    TMonthlyBoolean flags(&owner);
    flags.SetByCode(kJune2020, true);
    EXPECT_FALSE(flags.GetByCode1(kJune2020, 1));
    // The part setter stores an item even for false, unlike the whole-month setter, so there are
    // now two valid items. Part 1 read false just before although the month is true, because a
    // boolean part does not take over the month's value.
    flags.SetByCode1(kJune2020, 2, false);
    EXPECT_EQ(flags.ValidCount(), 2);
    flags.SetByCode1(kJune2020, 2, true);
    EXPECT_TRUE(flags.GetByCode1(kJune2020, 2));
}

TEST_F(SeriesTest, BytePartsFallBackToTheWholeMonth) {
    TMonthlyByte codes(&owner);
    codes.SetByCode(kJune2020, 4);
    EXPECT_EQ(codes.GetByCode1(kJune2020, 1), 4);
    // A stored 0 is an answer in its own right: part 1 now reads 0 and no longer the month's 4.
    // Part 2 has no item and still falls back to 4, while July has neither part nor month and
    // reads 0.
    codes.SetByCode1(kJune2020, 1, 0);
    EXPECT_EQ(codes.GetByCode1(kJune2020, 1), 0);
    EXPECT_EQ(codes.GetByCode1(kJune2020, 2), 4);
    EXPECT_EQ(codes.GetByCode1(kJuly2020, 2), 0);
}

// Texts ------------------------------------------------------------------------------------------

TEST_F(SeriesTest, TextInForceAndItsDuration) {
    TMonthlyString names(&owner);
    names.SetByCode(kJune2020, "A");
    names.SetByCode(kSeptember2020, "B");
    // GetMostRecent takes the latest text at or before the month, so August reads June's text.
    // Ahead of the first text it gives an empty string, where GetMostRecent1 gives the first text
    // instead.
    EXPECT_EQ(names.GetMostRecent(kAugust2020), "A");
    EXPECT_EQ(names.GetMostRecent(kMay2020), "");
    EXPECT_EQ(names.GetMostRecent1(kMay2020), "A");
    EXPECT_EQ(names.GetMostRecent(kMay2021), "B");
    EXPECT_EQ(names.Initial(), "A");

    // The duration counts the months from the first one on for which the text stays the same, with
    // the last month included. June to May gives June, July and August = 3, as B takes over in
    // September; September to May has no change and gives 9. A reversed range gives 1. Ahead of
    // the first text, the empty text counts as a value for the duration and for multiple values,
    // but the combined string leaves it out.
    struct Row {
        const char* name;
        std::int32_t from, to;
        std::int32_t duration;
        bool multiple;
        const char* combo;
    } rows[] = {
        {"June to May", kJune2020, kMay2021, 3, true, "A -> B"},
        {"June to August", kJune2020, kAugust2020, 3, false, "A"},
        {"June to September", kJune2020, kSeptember2020, 3, true, "A -> B"},
        {"July to July", kJuly2020, kJuly2020, 1, false, "A"},
        {"September back to June", kSeptember2020, kJune2020, 1, false, "B"},
        {"before any text", kMay2020, kJune2020, 1, true, "A"},
        {"after the change", kSeptember2020, kMay2021, 9, false, "B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(names.GetDuration(row.from, row.to), row.duration);
        EXPECT_EQ(names.GetHasMultipleValues(row.from, row.to), row.multiple);
        EXPECT_EQ(names.GetComboString(row.from, row.to), row.combo);
    }
}

TEST_F(SeriesTest, TextTiesGoByListOrder) {
    TMonthlyString names(&owner);
    names.FindOrAddItem(kJune2020, 1);
    static_cast<TMonthlyStringItem*>(names.FindItem(kJune2020, 1))->SetValue("first");
    names.FindOrAddItem(kJune2020, 2);
    static_cast<TMonthlyStringItem*>(names.FindItem(kJune2020, 2))->SetValue("second");
    // Both texts belong to June, so the code cannot decide between them. The most recent text
    // comes from the item added first, the initial text from the one added last.
    EXPECT_EQ(names.GetMostRecent(kJune2020), "first");
    EXPECT_EQ(names.Initial(), "second");
}

TEST_F(SeriesTest, DropBeforeKeepsTheTextInForce) {
    TMonthlyString names(&owner);
    names.SetByCode(kJune2020, "A");
    names.SetByCode(kSeptember2020, "B");
    // June's A is still in force in August, so dropping June alone would leave August without a
    // text. DropBefore therefore stores A under the limit month; that new item goes to the end of
    // the list, which puts 202008 after 202009.
    names.DropBefore(kAugust2020);
    EXPECT_EQ(validKeys(names), "202009/0 202008/0");
    EXPECT_EQ(names.GetByCode(kAugust2020), "A");
    EXPECT_EQ(names.GetByCode(kSeptember2020), "B");
    EXPECT_EQ(names.GetMostRecent(kAugust2020), "A");

    TMonthlyString none(&owner);
    none.SetByCode(kSeptember2020, "B");
    // No text is in force before September, so there is nothing to carry over and no item is made
    // for August.
    none.DropBefore(kAugust2020);
    EXPECT_EQ(validKeys(none), "202009/0");
}

TEST_F(SeriesTest, RemoveDuplicatesEmptiesRepeatedTexts) {
    TMonthlyString names(&owner);
    names.SetByCode(kJune2020, "A");
    names.SetByCode(kAugust2020, "A");
    names.SetByCode(kSeptember2020, "B");
    names.SetByCode(kDecember2020, "B");
    // A text equal to the one already in force is replaced by an empty one. An empty item does not
    // end the run of the text before it, so August still counts for A and the duration below is
    // June, July and August = 3.
    names.RemoveDuplicates(kJune2020, kMay2021);
    EXPECT_EQ(names.GetByCode(kJune2020), "A");
    EXPECT_EQ(names.GetByCode(kAugust2020), "");
    EXPECT_EQ(names.GetByCode(kSeptember2020), "B");
    EXPECT_EQ(names.GetByCode(kDecember2020), "");
    EXPECT_EQ(names.ValidCount(), 4);  // emptied, still valid
    EXPECT_EQ(names.GetDuration(kJune2020, kMay2021), 3);
}

TEST_F(SeriesTest, ComboStringComparesWithTheWholeCombinedText) {
    TMonthlyString names(&owner);
    names.SetByCode(kJune2020, "A");
    names.SetByCode(kJuly2020, "B");
    names.SetByCode(kAugust2020, "A");
    // The third text is compared with "A -> B" as a whole and differs from it, so A is added a
    // second time although it is already part of the result.
    EXPECT_EQ(names.GetComboString(kJune2020, kAugust2020), "A -> B -> A");
    TMonthlyString later(&owner);
    later.SetByCode(kJuly2020, "B");
    // June has no text here. It adds neither an empty entry nor a leading arrow, so the result
    // starts with B.
    EXPECT_EQ(later.GetComboString(kJune2020, kAugust2020), "B");
}

// The tree's walks -------------------------------------------------------------------------------

TEST_F(SeriesTest, GenericChildEnumerationIsRefused) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 1);
    // The generic child calls throw an Error with exactly these messages. Look-ups by ID and by
    // name, checked after the loop, answer null instead, so a search through a tree can come
    // across a series without failing.
    struct Row {
        const char* message;
        std::function<void()> call;
    } rows[] = {{"Array GetChildCount", [&] { (void)series.ChildCount(); }},
                {"Array GetChild", [&] { (void)series.GetChild(0); }},
                {"Array GetChildName", [&] { (void)series.GetChildName(0); }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        try {
            row.call();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
    }
    EXPECT_EQ(series.GetChildByID(0), nullptr);
    EXPECT_EQ(series.GetChildByName("monthCode"), nullptr);
}

TEST_F(SeriesTest, EveryWalkOfAnOwnerPassesThroughTheSeries) {
    TSeriesOwner node(&owner);
    node.FSeries.SetByCode(kJune2020, 4);
    node.SaveSnapshot();
    clock.Set(45000.1);
    node.FSeries.SetByCode(kJune2020, 6);
    node.FSeries.SetByCode(kJuly2020, 7);
    // RecoverMemory, Undo and Purge are called on the owner and have to reach the items without
    // ChildCount or GetChild, which throw for a series.
    EXPECT_NO_THROW(node.RecoverMemory());
    node.Undo(45000.05);
    EXPECT_EQ(node.FSeries.GetByCode(kJune2020), 4);
    EXPECT_EQ(node.FSeries.GetByCode(kJuly2020), 0);
    // The purge time lies after the last change at 45000.1, so the item's value must have no
    // history left.
    node.Purge(45001.0);
    EXPECT_FALSE(
        static_cast<TMonthlySingleItem*>(node.FSeries.Items(0))->ValueObject().HasHistoryList());
    // The owner's table spells the name "Series", so the look-up by name does not depend on case.
    EXPECT_EQ(node.GetChildByName("series"), &node.FSeries);

    // An object pointer's label looks for a "name" child in whatever it references.
    TUndoObjectPointer pointer(nullptr);
    pointer.SetReference(&node.FSeries);
    EXPECT_EQ(pointer.AltLabel(), "");
}

// Stored forms -----------------------------------------------------------------------------------

TEST_F(SeriesTest, LegacyBodyHoldsTheValidItems) {
    TMonthlySingle series(&owner);
    series.SetDataType(TDataType::dtSimple);
    series.SetByCode1(kJune2020, 0, 2.5f);
    series.SetByCode1(kMay2020, 0, 1.0f);
    series.SetByCode1(kJuly2020, 2, 7.0f);
    series.DropBefore(kJune2020);
    MemoryStream out;
    series.WriteStream(out);
    Bytes expected;
    // The body is a 32-bit count followed by code, sub-code and value for each valid item. May was
    // dropped, so it is neither counted nor written.
    expected.i32(2).i32(kJune2020).i32(0).f32(2.5f).i32(kJuly2020).i32(2).f32(7.0f);
    EXPECT_EQ(hex(out.Bytes()), hex(expected.s.Bytes()));

    TMonthlySingle back(&owner);
    back.SetDataType(TDataType::dtSimple);
    // Puts a month in the target that the stream does not hold. ReadStream clears the series
    // before it adds what it reads, so this month has to be gone afterwards.
    back.SetByCode1(kMay2020, 0, 9.0f);
    out.Seek(0);
    back.ReadStream(out);
    EXPECT_EQ(validKeys(back), "202006/0 202007/2");
    EXPECT_EQ(back.GetByCode1(kJuly2020, 2), 7.0f);
    EXPECT_EQ(back.GetByCode1(kMay2020, 0), 0.0f);  // cleared by the read
}

TEST_F(SeriesTest, LegacyBodiesByVersion) {
    struct Row {
        const char* name;
        std::int16_t version;
        Bytes stream;
        const char* keys;
    };
    std::vector<Row> rows;
    // The file version decides the layout. At 6338 an item is a code and a value, and its sub-code
    // becomes 0; at 6339 the sub-code stands between the two. Reading with the wrong layout would
    // take a wrong number of bytes, which the check on Remaining would show.
    rows.push_back({"6338 has no sub-codes", 6338, {}, "202006/0 202007/0"});
    rows.back().stream.i32(2).i32(kJune2020).i32(11).i32(kJuly2020).i32(12);
    rows.push_back({"6339 has sub-codes", 6339, {}, "202006/3 202007/0"});
    rows.back().stream.i32(2).i32(kJune2020).i32(3).i32(11).i32(kJuly2020).i32(0).i32(12);
    rows.push_back({"a repeated key is read into one item", 8002, {}, "202006/1"});
    rows.back().stream.i32(2).i32(kJune2020).i32(1).i32(11).i32(kJune2020).i32(1).i32(12);
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        TMonthlyInteger series(&owner);
        MemoryStream in = row.stream.stream();
        series.ReadStream(in);
        EXPECT_EQ(validKeys(series), row.keys);
        EXPECT_EQ(in.Remaining(), 0u);
        // In the row with the repeated key, the second entry overwrites the value of the first, so
        // its single item holds 12. The other two rows start with a June item of 11.
        EXPECT_EQ(static_cast<TMonthlyIntegerItem*>(series.GetValidItem(0))->Value(),
                  row.version == 8002 ? 12 : 11);
    }
}

TEST_F(SeriesTest, LegacyBodiesOfEveryItemKind) {
    ReadingFileScope scope;
    scope.SetVersion(6400);
    TMonthlyBoolean flags(&owner);
    // The stored byte is 2, not 1, and must still read as true.
    MemoryStream flagBytes = Bytes().i32(1).i32(kJune2020).i32(0).u8(2).stream();
    flags.ReadStream(flagBytes);
    EXPECT_TRUE(flags.GetByCode(kJune2020));

    TMonthlyByte codes(&owner);
    // 200 does not fit in a signed byte, so a series that used one would not give this value back.
    MemoryStream codeBytes = Bytes().i32(1).i32(kJune2020).i32(2).u8(200).stream();
    codes.ReadStream(codeBytes);
    EXPECT_EQ(codes.GetByCode1(kJune2020, 2), 200);

    TMonthlyString names(&owner);
    // The legacy form holds the accented letter as the single byte E9, while the series gives it
    // out as UTF-8, C3 A9. Writing converts it back, so the bytes written equal the bytes read.
    MemoryStream nameBytes = Bytes().i32(1).i32(kJune2020).i32(0).text("Caf\xE9").stream();
    names.ReadStream(nameBytes);
    EXPECT_EQ(names.GetByCode(kJune2020), "Caf\xC3\xA9");
    MemoryStream out;
    names.WriteStream(out);
    EXPECT_EQ(hex(out.Bytes()), hex(nameBytes.Bytes()));
}

TEST_F(SeriesTest, CorruptLegacyBodiesFailWithTheReadError) {
    struct Row {
        const char* name;
        Bytes stream;
    };
    std::vector<Row> rows;
    // A count has to be checked against the stream before it is relied on: 2000000000 items cannot
    // follow when four bytes are left. The last row has a plausible count, but its item stops
    // after one of the four bytes of its value.
    rows.push_back({"negative count", {}});
    rows.back().stream.i32(-1);
    rows.push_back({"count beyond the bytes left", {}});
    rows.back().stream.i32(2000000000).i32(kJune2020);
    rows.push_back({"truncated item", {}});
    rows.back().stream.i32(1).i32(kJune2020).i32(0).u8(1);
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMonthlySingle series(&owner);
        MemoryStream in = row.stream.stream();
        EXPECT_THROW(series.ReadStream(in), StreamReadError);
    }
}

TEST_F(SeriesTest, TaggedBodyIsTheCountThenEachValidItemsGenericBody) {
    TMonthlySingle series(&owner);
    series.SetByCode1(kJune2020, 0, 2.5f);
    series.SetByCode1(kMay2020, 0, 1.0f);
    series.DropBefore(kJune2020);
    MemoryStream out;
    series.WriteStream2(out);
    // The count comes first, then for each item its number of children, and for each child a size,
    // an ID and the value. One item takes 1 + 1 + 6 + 6 + 3 + 6 = 23 bytes, the 3 being the valid
    // flag with its one-byte value. Size() has to give the same number without writing.
    EXPECT_EQ(hex(out.Bytes()),
              "01 04 04 00 16 15 03 00 04 01 00 00 00 00 01 02 01 04 03 00 00 20 40");
    EXPECT_EQ(series.Size(), out.Size());

    TMonthlySingle back(&owner);
    out.Seek(0);
    back.ReadStream2(out);
    EXPECT_EQ(validKeys(back), "202006/0");
    EXPECT_EQ(back.GetByCode(kJune2020), 2.5f);
}

TEST_F(SeriesTest, TaggedReaderSkipsUnknownChildrenAndKeepsWhatAnItemLacks) {
    // Item 1 has every child and an unknown one (ID 9); item 2 lacks its sub-code and value,
    // which keep the first item's.
    Bytes stream;
    // A child's size tells the reader how many bytes to step over when it does not know the ID, as
    // with the two bytes of ID 9. IDs 0, 1 and 3 are code, sub-code and value. Neither item
    // carries the valid flag, ID 2, and both still come out valid.
    stream.u8(2);
    stream.u8(4)
        .u8(4)
        .u8(0)
        .i32(kJune2020)
        .u8(4)
        .u8(1)
        .i32(2)
        .u8(2)
        .u8(9)
        .u8(0xAA)
        .u8(0xBB)
        .u8(4)
        .u8(3)
        .f32(7.0f);
    stream.u8(1).u8(4).u8(0).i32(kJuly2020);
    TMonthlySingle series(&owner);
    series.SetDataType(TDataType::dtSimple);
    MemoryStream in = stream.stream();
    series.ReadStream2(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(validKeys(series), "202006/2 202007/2");
    EXPECT_EQ(series.GetByCode1(kJuly2020, 2), 7.0f);

    TMonthlySingle hostile(&owner);
    // Announces far more items than the four bytes after the first one could hold, so reading must
    // end in StreamReadError.
    MemoryStream huge = Bytes().u8(255).i32(1000000).stream();
    EXPECT_THROW(hostile.ReadStream2(huge), StreamReadError);
}

TEST_F(SeriesTest, SeriesInsideAnOwnerRoundTripsThroughTheTaggedForm) {
    TSeriesOwner node(&owner);
    node.FName.SetValue("block");
    node.FSeries.SetByCode(kJune2020, 2.5f);
    // Splitting July creates the two other parts first and the part that was set last, hence the
    // order 2, 3, 1 below. Reading has to keep that order, or the second writing would not match
    // the first byte for byte.
    node.FSeries.SetByCode1(kJuly2020, 1, 4.0f);
    MemoryStream out;
    node.WriteStream2(out);
    EXPECT_EQ(node.Size(), out.Size());
    TSeriesOwner back(&owner);
    out.Seek(0);
    back.ReadStream2(out);
    EXPECT_EQ(back.FName.Value(), "block");
    EXPECT_EQ(validKeys(back.FSeries), "202006/0 202007/2 202007/3 202007/1");
    EXPECT_EQ(back.FSeries.GetByCode1(kJuly2020, 1), 4.0f);
    MemoryStream again;
    back.WriteStream2(again);
    EXPECT_EQ(hex(again.Bytes()), hex(out.Bytes()));

    TSeriesOwner copy(&owner);
    copy.Assign(node);
    EXPECT_EQ(copy.FSeries.GetByCode(kJune2020), 2.5f);
}

TEST_F(SeriesTest, JSONFormIsAnArrayOfItemsWithoutTheValidFlag) {
    TMonthlySingle series(&owner);
    series.SetDataType(TDataType::dtSimple);
    series.SetByCode1(kJune2020, 0, 2.5f);
    series.SetByCode1(kJuly2020, 2, 7.0f);
    series.SetByCode1(kMay2020, 0, 1.0f);
    series.DropBefore(kJune2020);
    std::string out;
    // The fourth argument is written after the closing bracket, so a caller can go on with another
    // member. May was dropped and does not appear.
    series.WriteJSON(out, "series", 2, ",", {});
    EXPECT_EQ(out,
              "  \"series\": [\r\n"
              "    {\r\n"
              "      \"monthCode\": 202006,\r\n"
              "      \"subCode\": 0,\r\n"
              "      \"value\": 2.5\r\n"
              "    },\r\n"
              "    {\r\n"
              "      \"monthCode\": 202007,\r\n"
              "      \"subCode\": 2,\r\n"
              "      \"value\": 7\r\n"
              "    }\r\n"
              "  ],\r\n");

    std::string empty;
    TMonthlySingle none(&owner);
    // A series without items is written as null and not as an empty array.
    none.WriteJSON(empty, "series", 2, "", {});
    EXPECT_EQ(empty, "  \"series\": null\r\n");
}

TEST_F(SeriesTest, JSONReadsBackInsideAnOwner) {
    TSeriesOwner node(&owner);
    node.FName.SetValue("block");
    node.FSeries.SetByCode(kJune2020, 2.5f);
    node.FSeries.SetByCode1(kJuly2020, 3, 4.0f);
    const std::string text = node.ToJSON();
    // The nlohmann parser checks the syntax independently of ReadJSON, which could otherwise
    // accept a mistake that the writer makes too.
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;

    TSeriesOwner back(&owner);
    MemoryStream in(text);
    back.ReadJSON(in);
    EXPECT_EQ(back.FName.Value(), "block");
    EXPECT_EQ(validKeys(back.FSeries), "202006/0 202007/1 202007/2 202007/3");
    EXPECT_EQ(back.FSeries.GetByCode1(kJuly2020, 3), 4.0f);
    // Items read from JSON must be entered in the index as well: the look-up by key and the
    // look-up by position have to lead to the same object.
    EXPECT_EQ(back.FSeries.FindItem(kJuly2020, 3), back.FSeries.GetValidItem(3));
    EXPECT_EQ(back.ToJSON(), text);

    // null leaves a new series without items; a value after it is still read.
    TSeriesOwner empty(&owner);
    MemoryStream nullText(std::string("{\r\n  \"series\": null,\r\n  \"name\": \"x\"\r\n}\r\n"));
    empty.ReadJSON(nullText);
    EXPECT_FALSE(empty.FSeries.AnyItems());
    EXPECT_EQ(empty.FName.Value(), "x");
}

TEST_F(SeriesTest, JSONReadAddsToTheItemsAlreadyThere) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kMay2020, 3);
    // ReadJSON keeps the items already there, where ReadStream clears them first. The comma before
    // the closing bracket is accepted, and with nothing after the array the call returns a zero
    // character.
    MemoryStream in(std::string("[{\"monthCode\": 202006, \"subCode\": 0, \"value\": 4}, ]"));
    EXPECT_EQ(series.ReadJSON(in), '\0');
    EXPECT_EQ(validKeys(series), "202005/0 202006/0");
    EXPECT_EQ(series.GetByCode(kJune2020), 4);
}

TEST_F(SeriesTest, XMLFormWritesEveryValidItemUnderItsKind) {
    TMonthlyInteger series(&owner);
    series.SetByCode(kJune2020, 4);
    series.SetByCode(kMay2020, 3);
    series.DropBefore(kJune2020);
    std::string out;
    // Unlike the JSON form, this one includes the valid flag. The element around each item is the
    // name of its class without the leading T.
    series.WriteXML(out, "counts", 2, {});
    EXPECT_EQ(out,
              "  <counts>\r\n"
              "    <MonthlyIntegerItem>\r\n"
              "      <monthCode>202006</monthCode>\r\n"
              "      <subCode>0</subCode>\r\n"
              "      <valid>true</valid>\r\n"
              "      <value>4</value>\r\n"
              "    </MonthlyIntegerItem>\r\n"
              "  </counts>\r\n");
    std::string empty;
    TMonthlyBoolean none(&owner);
    // The last argument goes on a line of its own ahead of the element. Without items the XML form
    // writes an empty pair of tags, where JSON writes null.
    none.WriteXML(empty, "flags", 0, "<?xml?>");
    EXPECT_EQ(empty, "<?xml?>\r\n<flags>\r\n</flags>\r\n");
}

TEST_F(SeriesTest, ItemsAreCreatedThroughTheirRegisteredKinds) {
    struct Row {
        const char* name;
        std::unique_ptr<TUndoMonthly> series;
        const char* item;
    };
    std::vector<Row> rows;
    // The rows are pushed one at a time because each owns a unique_ptr. A braced list for the
    // whole vector would have to copy them, which does not compile.
    rows.push_back({"boolean", std::make_unique<TMonthlyBoolean>(&owner), "TMonthlyBooleanItem"});
    rows.push_back({"integer", std::make_unique<TMonthlyInteger>(&owner), "TMonthlyIntegerItem"});
    rows.push_back({"byte", std::make_unique<TMonthlyByte>(&owner), "TMonthlyByteItem"});
    rows.push_back({"single", std::make_unique<TMonthlySingle>(&owner), "TMonthlySingleItem"});
    rows.push_back({"string", std::make_unique<TMonthlyString>(&owner), "TMonthlyStringItem"});
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Called through the base class pointer, so the series itself has to supply the item
        // class. A new item is empty but valid, whereas one emptied by undo is empty and not
        // valid.
        TMonthlyItem* item = row.series->FindOrAddItem(kJune2020, 1);
        EXPECT_EQ(ClassNameOf(*item), row.item);
        EXPECT_EQ(item->Parent(), row.series.get());
        EXPECT_TRUE(item->IsEmpty());
        EXPECT_TRUE(item->Valid());
    }
    // The base series has no item kind to create, and the base item has no value that could be
    // empty. Both calls therefore throw AbstractError instead of giving a default answer.
    TUndoMonthly untyped(&owner);
    EXPECT_THROW(untyped.FindOrAddItem(kJune2020, 0), AbstractError);
    TMonthlyItem bare(nullptr);
    EXPECT_THROW((void)bare.IsEmpty(), AbstractError);
}

}  // namespace
}  // namespace verdane::test
