/*
 * Checks a land period list from two sides: how its periods are filed, looked up and split, and
 * which list a block or plan answers with for a farm unit. The first fixture installs a fill
 * callback that clears the list, adds periods in date order and ends with RefreshSets, which files
 * them under their month and thirds. Reading the list or looking up a set runs that callback when
 * the list is stale, so a test changes the callback, calls Touch and then reads. The second
 * fixture places blocks in units, by an initial unit or an allocation callback, and compares the
 * lists that GetByUnit returns.
 */
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "LandTestSupport.h"
#include "farm/Allocation.h"
#include "farm/FarmletData.h"
#include "land/LandPeriodListSet.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A block's land periods filled directly: ten-day thirds of June 2019 with 30 ha pastoral.
class LandPeriodListTest : public ::testing::Test, public LandFarm {
protected:
    // The LandFarm base is built before the members, so addBlock has a farm to work in. The list
    // is then taken from the block, which is why block is declared ahead of list.
    LandPeriodListTest() : block(addBlock("North")), list(block.LandPeriods().AllUnits()) {
        list.SetOnFill([this](TPeriodList&) { fill(); });
    }
    void fill() {
        // The callback runs again after each Touch. Without the Clear a second run would add three
        // more periods to the three already there.
        list.Clear();
        for (int third = 1; third <= 3; ++third) {
            TLandPeriod& period = list.Add();
            period.SetStartDate(SubMonthStartDateInt(June, third));
            period.SetEndDate(SubMonthEndDateInt(June, third));
            // Both end dates belong to the period, hence the + 1: 1 to 10 June differs by 9 and
            // gives 10 days.
            period.SetDays(period.EndDateInt() - period.StartDateInt() + 1);
            period.Data().Area().SetPastoral(30.0f);
            // Gives totals of 100, 200 and 300, so the month sums to 600 and the daily values are
            // 10, 20 and 30. Different values let a test tell which third it was given.
            period.Data().PGRAdjusted().SetTotal(100.0f * third);
        }
        // Has to come last: the month sets are filed from the periods as they stand at this call.
        list.RefreshSets();
    }
    // Numbers days from 1 June as day(1). June has 30 days, so day(31) is 1 July and lies past the
    // last period.
    std::int32_t day(int d) const { return SubMonthStartDateInt(June, 1) + d - 1; }

    static constexpr std::int32_t June = 201906;
    TPastoralBlock& block;
    TLandPeriodList& list;
};

TEST_F(LandPeriodListTest, SetsSumTheirPeriods) {
    ASSERT_EQ(list.Count(), 3);
    // Sub-code 0 asks for the whole month, 1 to 3 for its thirds.
    TLandPeriodSet* june = list.GetMonthByCode(June, 0);
    ASSERT_NE(june, nullptr);
    EXPECT_EQ(june->Count(), 3);
    EXPECT_FLOAT_EQ(june->Data().PGRAdjusted().Total(), 600.0f);
    // The area is averaged and not summed: three periods of 30 ha still give 30 ha, while their
    // growth totals add up to 600.
    EXPECT_FLOAT_EQ(june->Data().Area().Pastoral(), 30.0f);
    EXPECT_FLOAT_EQ(list.GetMonthByCode(June, 2)->Data().PGRAdjusted().Total(), 200.0f);
    EXPECT_EQ(list.GetMonthByCode(201905, 0), nullptr);  // before the run
    // July lies inside the run but has no periods. Its set exists and reads as zero, unlike the
    // null for a month before the run.
    TLandPeriodSet* july = list.GetMonthByCode(201907, 0);
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(july->Count(), 0);
    EXPECT_EQ(july->Data().PGRAdjusted().Total(), 0.0f);
    EXPECT_EQ(july->Data().Area().Pastoral(), 0.0f);
}

// A set's data is made at its first read, over the days and periods the set holds then; the
// sets no one reads never make theirs.
TEST_F(LandPeriodListTest, SetsMakeTheirDataWhenFirstRead) {
    ASSERT_EQ(list.Count(), 3);
    // Looking a set up must not create its data, so holdsData is asked before any call to Data.
    for (const std::int32_t subCode : {0, 1, 2, 3})
        EXPECT_FALSE(list.GetMonthByCode(June, subCode)->holdsData()) << subCode;
    TLandPeriodSet* third = list.GetMonthByCode(June, 3);
    // 300 over ten days is 30 a day.
    EXPECT_FLOAT_EQ(third->Data().PGRAdjusted().Daily(), 30.0f);
    EXPECT_FLOAT_EQ(third->Data().Area().Pastoral(), 30.0f);
    EXPECT_TRUE(third->holdsData());
    // Reading the last third leaves the whole month without data. It is made by the next line, as
    // 600 over 30 days, or 20 a day.
    EXPECT_FALSE(list.GetMonthByCode(June, 0)->holdsData());
    EXPECT_FLOAT_EQ(list.GetMonthByCode(June, 0)->Data().PGRAdjusted().Daily(), 20.0f);
}

// The sets are emptied and refiled, not made anew: a refill with other dates leaves no set with
// the days or sums of the periods before, and a third that lost its period reads as never filled.
TEST_F(LandPeriodListTest, RefiledSetsKeepNothingOfThePeriodsBefore) {
    // Reads the sets under the first fill, so that they hold old days and sums which the refill
    // has to replace.
    ASSERT_FLOAT_EQ(list.GetMonthByCode(June, 0)->Data().PGRAdjusted().Total(), 600.0f);
    ASSERT_EQ(list.GetMonthByCode(June, 3)->Days(), 10);
    // Replaces the callback only; the old periods stay until Touch and the next read. This fill
    // does not call SetDays, so the 30 days checked below follow from the two dates.
    list.SetOnFill([this](TPeriodList&) {
        list.Clear();
        TLandPeriod& period = list.Add();
        period.SetStartDate(day(1));
        period.SetEndDate(day(30));
        period.Data().Area().SetPastoral(20.0f);
        period.Data().PGRAdjusted().SetTotal(50.0f);
        list.RefreshSets();
    });
    list.Touch();
    TLandPeriodSet* june = list.GetMonthByCode(June, 0);
    ASSERT_EQ(june->Count(), 1);
    EXPECT_EQ(june->Days(), 30);
    EXPECT_FLOAT_EQ(june->Data().PGRAdjusted().Total(), 50.0f);
    EXPECT_FLOAT_EQ(june->Data().Area().Pastoral(), 20.0f);
    // A period is not divided among the thirds it crosses. The one from 1 to 30 June is filed
    // whole under the first third, which therefore reports 30 days and the full total of 50.
    TLandPeriodSet* first = list.GetMonthByCode(June, 1);
    EXPECT_EQ(first->Days(), 30);
    EXPECT_FLOAT_EQ(first->Data().PGRAdjusted().Total(), 50.0f);
    // The other two thirds keep their sets, now with no periods, no days and zero sums.
    for (const std::int32_t third : {2, 3}) {
        TLandPeriodSet* emptied = list.GetMonthByCode(June, third);
        EXPECT_EQ(emptied->Count(), 0);
        EXPECT_EQ(emptied->Days(), 0);
        EXPECT_EQ(emptied->Data().PGRAdjusted().Total(), 0.0f);
        EXPECT_EQ(emptied->Data().Area().Pastoral(), 0.0f);
    }
}

// Refiled sets pass their day counts on to their data: over other days, and over the same days
// when a reader was handed the data and changed its count.
TEST_F(LandPeriodListTest, RefiledSetsPassTheirDaysToTheirData) {
    // Looks the set up afresh at each use, because the lookup is what refills a touched list.
    const auto firstThird = [this] { return list.GetMonthByCode(June, 1); };
    const auto wholeMonth = [this](TPeriodList&) {
        list.Clear();
        TLandPeriod& period = list.Add();
        period.SetStartDate(day(1));
        period.SetEndDate(day(30));
        list.RefreshSets();
    };
    ASSERT_EQ(firstThird()->Days(), 10);
    list.SetOnFill(wholeMonth);
    list.Touch();
    ASSERT_EQ(firstThird()->Days(), 30);
    // The count has to reach the nested parts of the data too, here the growth and the start of
    // the target cover.
    EXPECT_FLOAT_EQ(firstThird()->Data().PGRAdjusted().Days(), 30.0f);
    EXPECT_FLOAT_EQ(firstThird()->Data().TargetCover().Start().Days(), 30.0f);
    list.SetOnFill([this](TPeriodList&) { fill(); });
    list.Touch();
    ASSERT_EQ(firstThird()->Days(), 10);
    // The data now exists from the 30-day fill, so the change back to 10 days has to be passed
    // into it.
    TLandData& data = firstThird()->Data();
    EXPECT_FLOAT_EQ(data.PGRAdjusted().Days(), 10.0f);

    // Changes the data's count behind the set's back. The set has 10 days before and after the
    // next refill, so comparing its old and new counts would show no change and leave the 3 in
    // place.
    data.PGRAdjusted().SetDays(3.0f);
    list.Touch();
    EXPECT_FLOAT_EQ(firstThird()->Data().PGRAdjusted().Days(), 10.0f);
    // The total of 100 over the restored 10 days; with 3 days it would be about 33.
    EXPECT_FLOAT_EQ(firstThird()->Data().PGRAdjusted().Daily(), 10.0f);
}

TEST_F(LandPeriodListTest, LookupsByDateAndAverageArea) {
    EXPECT_EQ(list.GetByDate(day(15)), list.GetPeriod(1));
    EXPECT_EQ(list.GetByDate(day(31)), nullptr);
    // The start date has to match exactly: day 21 opens the last third, while day 22 lies inside
    // it and finds nothing.
    EXPECT_EQ(list.GetByStartDate(day(21)), list.GetPeriod(2));
    EXPECT_EQ(list.GetByStartDate(day(22)), nullptr);
    EXPECT_FLOAT_EQ(list.AvgAreaBetween('F', day(1), day(30)), 30.0f);
    // Six of the 16 days asked for have a period. Dividing by 16 would give 11.25 ha in place of
    // 30.
    EXPECT_FLOAT_EQ(list.AvgAreaBetween('F', day(25), day(40)), 30.0f);  // only days inside
    EXPECT_EQ(list.AvgAreaBetween('F', day(31), day(40)), 0.0f);
    // A reversed range gives zero, as does a range with no periods or the code 'Z'.
    EXPECT_EQ(list.AvgAreaBetween('F', day(10), day(5)), 0.0f);
    EXPECT_EQ(list.AvgAreaBetween('Z', day(1), day(30)), 0.0f);
}

TEST_F(LandPeriodListTest, MatchingOnEdgesSplitsNothing) {
    // Called for its effect: the count runs the fill, so there are periods to match against.
    list.Count();
    // Days 11 and 30 are already a start and an end, so the set takes the last two periods as they
    // are.
    TLandPeriodSet& set = list.FindOrCreateToMatch(day(11), day(30), true);
    EXPECT_EQ(list.Count(), 3);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetPeriod(0), list.GetPeriod(1));
    EXPECT_EQ(set.GetPeriod(1), list.GetPeriod(2));
}

TEST_F(LandPeriodListTest, MatchingMidPeriodSplitsWithTotalsSharedByDays) {
    list.Count();
    // Cuts at day 5 and after day 14, turning three periods into five: 1-4, 5-10, 11-14, 15-20 and
    // 21-30.
    TLandPeriodSet& set = list.FindOrCreateToMatch(day(5), day(14), true);
    ASSERT_EQ(list.Count(), 5);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetPeriod(0)->StartDateInt(), day(5));
    EXPECT_EQ(set.GetPeriod(0)->EndDateInt(), day(10));
    EXPECT_EQ(set.GetPeriod(1)->StartDateInt(), day(11));
    EXPECT_EQ(set.GetPeriod(1)->EndDateInt(), day(14));
    EXPECT_EQ(list.GetPeriod(0)->EndDateInt(), day(4));
    EXPECT_EQ(list.GetPeriod(3)->StartDateInt(), day(15));
    // Totals are shared by days: 100 splits 4 to 6 into 40 and 60, and 200 splits 4 to 6 into 80
    // and 120.
    EXPECT_FLOAT_EQ(list.GetPeriod(0)->Data().PGRAdjusted().Total(), 40.0f);
    EXPECT_FLOAT_EQ(list.GetPeriod(1)->Data().PGRAdjusted().Total(), 60.0f);
    EXPECT_FLOAT_EQ(list.GetPeriod(2)->Data().PGRAdjusted().Total(), 80.0f);
    EXPECT_FLOAT_EQ(list.GetPeriod(3)->Data().PGRAdjusted().Total(), 120.0f);
    // An area is not a total, so both halves of a split keep the full 30 ha.
    EXPECT_FLOAT_EQ(list.GetPeriod(1)->Data().Area().Pastoral(), 30.0f);
    // The month still sums to the same totals.
    EXPECT_FLOAT_EQ(list.GetMonthByCode(June, 0)->Data().PGRAdjusted().Total(), 600.0f);
    // The next range resumes at the cursor.
    TLandPeriodSet& next = list.FindOrCreateToMatch(day(15), day(30), false);
    // Periods 15-20 and 21-30 already fit the range, so the count stays at five.
    EXPECT_EQ(next.Count(), 2);
    EXPECT_EQ(list.Count(), 5);
}

// Three farm units over the run of June 2019 to May 2020.
class LandUnitsTest : public ::testing::Test, public LandFarm {
protected:
    LandUnitsTest() {
        // Adds units up to three, so that indexes 0, 1 and 2 exist whatever the plan began with.
        TFarmletList& units = farm.Plan()->Farmlets().List();
        while (units.Count() < 3) units.AddItem();
    }
    TPastoralBlock& blockIn(const std::string& name, int unit) {
        TPastoralBlock& block = addBlock(name);
        block.SetInitialUnit(unit);
        return block;
    }
    // The block starts the run in `first` and moves to `second` in December.
    void moveLater(TPastoralBlock& block, int first, int second) {
        // The callback runs after this function has returned, so it captures the units by value.
        // The rebuild must come before SetValueAt, since it lays the first unit over the
        // allocation.
        block.Allocation().SetOnUpdate([first, second](TAllocation& allocation) {
            allocation.RebuildFromInitialUnit(first);
            allocation.Units().SetValueAt(SubMonthStartDateInt(201912, 0),
                                          static_cast<std::uint8_t>(second));
        });
        // Marks the allocation stale, so that the new callback is used at the next read.
        block.Allocation().TouchAll();
    }
    // True for a list made for that unit, as opposed to null or the shared list of all units.
    static bool isUnitList(TLandPeriodListSet& set, TLandPeriodList* list, int unit) {
        return list && list != &set.AllUnits() && list->UnitIndex() == unit;
    }
};

TEST_F(LandUnitsTest, ABlockAnswersByItsAllocation) {
    TPastoralBlock& north = blockIn("North", 1);
    TLandPeriodListSet& set = north.LandPeriods();
    EXPECT_EQ(set.GetByUnit(-1), &set.AllUnits());
    // A block that spends the whole run in one unit needs no separate list for it.
    EXPECT_EQ(set.GetByUnit(1), &set.AllUnits());  // in unit 1 alone
    EXPECT_EQ(set.GetByUnit(2), nullptr);
    EXPECT_EQ(set.GetByUnit(0), nullptr);
    EXPECT_EQ(set.GetByUnit(7), nullptr);  // no such unit
    // Index 1005 gets a list of its own although 7 gives null. Asking again returns the same list,
    // not a second one.
    TLandPeriodList* own = set.GetByUnit(1005);
    EXPECT_TRUE(isUnitList(set, own, 1005));
    EXPECT_EQ(set.GetByUnit(1005), own);

    // Once the block is split between units 0 and 1, neither covers the whole run, so each gets
    // its own list and unit 0 stops answering null.
    moveLater(north, 0, 1);
    EXPECT_TRUE(isUnitList(set, set.GetByUnit(0), 0));
    EXPECT_TRUE(isUnitList(set, set.GetByUnit(1), 1));
    EXPECT_EQ(set.GetByUnit(2), nullptr);
}

TEST_F(LandUnitsTest, APlanAnswersByAllItsPastoralBlocks) {
    TLandPeriodListSet& set = farm.Plan()->LandPeriods();
    EXPECT_EQ(set.GetByUnit(2), &set.AllUnits());  // no pastoral block
    TPastoralBlock& north = blockIn("North", 1);
    TPastoralBlock& south = blockIn("South", 1);
    // A null in unit1 means that a separate list is expected, not that the answer is null.
    const struct {
        const char* name;
        int south;  // -1: moves from 1 to 2
        TLandPeriodList* unit1;
        TLandPeriodList* unit2;
    } rows[] = {
        {"both in unit 1", 1, &set.AllUnits(), nullptr},
        {"one in unit 2", 2, nullptr, nullptr},
        {"one moving to unit 2", -1, nullptr, nullptr},
    };
    // The rows share the two blocks and build on one another. The moving row comes last, as it
    // leaves a callback on the allocation of South that nothing here takes away.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.south >= 0) {
            south.SetInitialUnit(row.south);
        } else {
            moveLater(south, 1, 2);
        }
        EXPECT_EQ(set.GetByUnit(-1), &set.AllUnits());
        EXPECT_EQ(set.GetByUnit(0), nullptr);  // no block is ever in unit 0
        if (row.unit1)
            EXPECT_EQ(set.GetByUnit(1), row.unit1);
        else
            EXPECT_TRUE(isUnitList(set, set.GetByUnit(1), 1));
        if (row.south == 1)
            EXPECT_EQ(set.GetByUnit(2), nullptr);
        else
            EXPECT_TRUE(isUnitList(set, set.GetByUnit(2), 2));
    }
    // North still answers for itself alone: it is not in unit 2, though the plan now has a list
    // for that unit through South.
    EXPECT_EQ(north.LandPeriods().GetByUnit(2), nullptr);
    EXPECT_TRUE(isUnitList(set, set.GetByUnit(1002), 1002));
}

TEST_F(LandUnitsTest, AnyOtherOwnerAnswersAllUnits) {
    // The owner here is the farm, neither a block nor a plan, so ordinary unit numbers give the
    // list of all units; 1001 still gets its own.
    TLandPeriodListSet set(&farm);
    EXPECT_EQ(set.GetByUnit(2), &set.AllUnits());
    EXPECT_EQ(set.GetByUnit(-1), &set.AllUnits());
    EXPECT_TRUE(isUnitList(set, set.GetByUnit(1001), 1001));
}

}  // namespace
}  // namespace verdane::test
