// The columns of a farm comparison built from the real root of open farms.
#include "finance/CompareItemList.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "StatementFarm.h"
#include "StatementTestSupport.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {
namespace compare_item_list {

// Holds one root that tests fill with farms. The root is declared after the two settings members,
// so it is destroyed first and the farms never outlive the settings they were built under.
class CompareItemListTest : public ::testing::Test {
protected:
    TFarm& addFarm(const std::string& name, bool included = true) {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        farm.SetIncludeInReports(included);
        return farm;
    }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
};

// The captions of a total or difference column are worked out on reading and hide the stored
// names. When both flags are set, Difference wins over Total.
TEST(CompareItem, DefaultsAndCaptionsOfDifferenceAndTotalColumns) {
    TCompareItem item;
    EXPECT_EQ(item.BackColor, 0xE0E0E0u);
    EXPECT_EQ(item.LineColor, clBlack);
    EXPECT_TRUE(item.Enabled);
    EXPECT_TRUE(item.IsData());
    EXPECT_EQ(item.Cal, nullptr);
    EXPECT_EQ(item.CalDelta, 0);
    item.SetName1("North");
    item.SetName2("Hill");
    EXPECT_EQ(item.Name1(), "North");
    EXPECT_EQ(item.Name2(), "Hill");
    item.Total = true;
    EXPECT_EQ(item.Name1(), "Total");
    EXPECT_EQ(item.Name2(), "");
    EXPECT_FALSE(item.IsData());
    item.Difference = true;
    EXPECT_EQ(item.Name1(), "Difference");
    EXPECT_EQ(item.Name2(), "");
}

TEST(CompareItemListBasics, AddClearAndCounts) {
    TCompareItemList list;
    EXPECT_TRUE(list.None());
    EXPECT_FALSE(list.Any());
    list.Add();
    // A total column counts as a column but not as data, so the two counts differ by one.
    list.Add().Total = true;
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.DataCount(), 1);
    EXPECT_TRUE(list.GetItem(1).Total);
    list.Clear();
    EXPECT_TRUE(list.None());
    EXPECT_EQ(list.DataCount(), 0);
}

TEST_F(CompareItemListTest, ThreeFarmsOneExcludedGiveTwoColumnsAndTheirDifference) {
    TFarm& hill = addFarm("North Hill");
    addFarm("Ridge", false);
    TFarm& vale = addFarm("Vale");
    // The calendars are brought up to date before the fill, since the list and its columns point
    // at them.
    root.UpdateCalendar();
    TCompareItemList list;
    list.FillWithFarms(root);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.DataCount(), 2);
    // The list keeps the address of the root's calendar, not a copy, so the root has to outlive
    // the list.
    EXPECT_EQ(list.Cal, &root.Cal());
    const TCompareItem& first = list.GetItem(0);
    const TCompareItem& second = list.GetItem(1);
    EXPECT_EQ(first.Source, &hill);
    EXPECT_EQ(first.Name, "North Hill");
    EXPECT_EQ(first.Name1(), "North");
    EXPECT_EQ(first.Name2(), "Hill");
    EXPECT_EQ(first.LineColor, ComparisonColor(0));
    EXPECT_EQ(first.Cal, hill.FarmCal());
    EXPECT_EQ(first.StockPeriods, &hill.Plan()->StockPeriods().AllUnits());
    EXPECT_EQ(first.ModelPeriods, &hill.Plan()->ModelPeriods().AllUnits());
    EXPECT_EQ(second.Source, &vale);
    EXPECT_EQ(second.Name1(), "Vale");
    EXPECT_EQ(second.Name2(), "");
    // Colours are numbered by column and not by farm: Vale is the third farm added but takes
    // colour 1, because the excluded Ridge uses none up.
    EXPECT_EQ(second.LineColor, ComparisonColor(1));
    EXPECT_NE(ComparisonColor(0), ComparisonColor(1));
    const TCompareItem& diff = list.GetItem(2);
    EXPECT_TRUE(diff.Difference);
    EXPECT_EQ(diff.Name1(), "Difference");
    EXPECT_EQ(diff.Name2(), "");
    // The difference column belongs to no farm, so code that walks all columns must expect a null
    // source there.
    EXPECT_EQ(diff.Source, nullptr);

    // Another fill starts afresh.
    list.FillWithFarms(root);
    EXPECT_EQ(list.Count(), 3);
}

// Two farms give three columns, as the test above shows. Here none, one and three farms give just
// their own columns, so Count and DataCount agree. Three columns can therefore mean three farms or
// two farms and a difference.
TEST_F(CompareItemListTest, DifferenceColumnOnlyForExactlyTwoFarms) {
    struct Case {
        int farms;
        int columns;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        // Each case has a root of its own, since farms added for one case would otherwise count in
        // the next.
        TFarmData local{nullptr};
        for (int i = 0; i < c.farms; ++i)
            local.AddFarm()->SetName("Farm" + std::to_string(i) + "x");
        local.UpdateCalendar();
        TCompareItemList list;
        list.FillWithFarms(local);
        EXPECT_EQ(list.Count(), c.columns) << c.farms;
        EXPECT_EQ(list.DataCount(), c.columns) << c.farms;
        EXPECT_EQ(list.None(), c.farms == 0) << c.farms;
    }
}

// The name has 22 characters, so its middle is at 11, while the space is the third character.
// Breaking there would leave "Ab" alone above a long second line. "North Hill" has its space
// beside the middle and is split.
TEST_F(CompareItemListTest, NameWithoutBreakNearItsMiddleStaysOnTheFirstLine) {
    // The only space lies more than six characters from the middle.
    addFarm("Ab Cdefghijklmnopqrstu");
    addFarm("Vale");
    root.UpdateCalendar();
    TCompareItemList list;
    list.FillWithFarms(root);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0).Name1(), "Ab Cdefghijklmnopqrstu");
    EXPECT_EQ(list.GetItem(0).Name2(), "");
}

TEST_F(CompareItemListTest, FillWithUnitsKeepsTheFarmColumns) {
    TFarm& hill = addFarm("Hill");
    addFarm("Vale");
    root.UpdateCalendar();
    TCompareItemList list;
    list.FillWithFarms(root);
    // Called on a list already filled with farms, this neither replaces the columns nor adds any:
    // the two farms and their difference are still there.
    list.FillWithUnits(*hill.Plan(), true);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0).Source, &hill);
    EXPECT_TRUE(list.GetItem(2).Difference);
}

TEST_F(CompareItemListTest, ColumnsCarryCalDeltaAndPastureQualityOfTheirModelList) {
    TFarm& early = addFarm("Early");
    buildStatementFarm(early, 100, false);
    TFarm& later = addFarm("Later");
    setRanges(later, 202106, 12, 202106, 12);
    // Alignment is switched on before the calendars are updated, and the farm's own delta is
    // checked before the fill, so a wrong delta in the column can be told from a wrong one in the
    // farm.
    root.SetAlignYears(true);
    root.UpdateCalendar();
    ASSERT_EQ(later.CalDelta(), 100);

    TCompareItemList list;
    list.FillWithFarms(root);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0).CalDelta, 0);
    EXPECT_EQ(list.GetItem(1).CalDelta, 100);
    // The column's stock list, read as the screens read it, carries its model's eaten quality.
    TStockPeriodList& stock = *list.GetItem(0).StockPeriods;
    EXPECT_EQ(&stock, &early.Plan()->StockPeriods().AllUnits());
    // The periods are made on demand, so the list has to be filled before its set is read.
    stock.EnsureFilled();
    TStockPeriodSet& periods = stock.All();
    ASSERT_GT(periods.Count(), 0);
    TModelPeriodList& model = *list.GetItem(0).ModelPeriods;
    int checked = 0;
    for (int i = 0; i < periods.Count(); ++i) {
        TStockPeriod& period = *periods.GetPeriod(i);
        // The model is asked for the same stretch of dates as the stock period, so both sides
        // describe the same days.
        const float eaten =
            model.matchWithoutSplitting(period.StartDateInt(), period.EndDateInt(), i == 0)
                .Data()
                .Feed()
                .EatenQuality();
        // A period in which no pasture was eaten has no quality to compare.
        if (eaten <= 0.0f) continue;
        EXPECT_FLOAT_EQ(period.Data().OnFarm().All().Demand().Pasture().Qual(), eaten) << i;
        ++checked;
    }
    // Without this count the test would also pass if every period had been skipped.
    EXPECT_GT(checked, 0);
}

}  // namespace compare_item_list
}  // namespace
}  // namespace verdane::test
