// The plan's result fills on a whole farm: the blocks' land adds up to the plan's, the milk is
// the stock's, and a saved and reopened farm gives the same figures.
#include "../platform/ScratchFolder.h"
#include "FarmTestSupport.h"
#include "PlanResultsFarm.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "herd/StockPeriodSet.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

PlanResultsLayout oneSeason() {
    PlanResultsLayout layout;
    layout.months = 12;
    layout.blocks = 4;
    return layout;
}

// The figures of every list the fills make, in one row of numbers.
std::vector<float> figures(TPlan& plan) {
    std::vector<float> row;
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    // The row has no labels, so two farms can be compared only because both are walked in this
    // same order.
    for (int i = 0; i < land.Count(); ++i) {
        TLandData& data = land.GetPeriod(i)->Data();
        row.insert(row.end(),
                   {static_cast<float>(land.GetPeriod(i)->StartDateInt()), data.Area().Pastoral(),
                    data.Area().Pasture(), data.PGRAdjusted().Total(), data.NGrowth().Total(),
                    data.TargetCover().Start().Total(), data.PastureME().Total()});
    }
    TMilkPeriodList& milk = plan.MilkPeriods();
    for (int i = 0; i < milk.Count(); ++i) {
        TMonthMilkData& data = milk.GetPeriod(i)->Data();
        row.insert(row.end(),
                   {data.ModelGrossMilk().Litres().Total(), data.BestNetMilk().Fat().Total()});
    }
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TLandPeriodList& own = blocks.GetBlock(b)->LandPeriods().AllUnits();
        // The number of periods goes in as a figure too, so a block whose land is split
        // differently shows up even where its totals agree.
        row.push_back(static_cast<float>(own.Count()));
        row.push_back(own.All().Data().Area().CashCrop());
        row.push_back(
            blocks.GetBlock(b)->StockPeriods().All().Data().OnFarm().All().Number().Total());
    }
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    for (int i = 0; i < model.Count(); ++i)
        row.push_back(model.GetPeriod(i)->Data().Pasture().FinishCover());
    row.push_back(plan.GetDenomMS(plan.Cal()->Run()->Start1Code()));
    row.push_back(plan.PGRAxisRange());
    return row;
}

class PlanResultsEndToEnd : public ::testing::Test {
protected:
    PlanResultsEndToEnd() {
        PlanResultsFarm::build(farm, oneSeason());
        PlanResultsFarm::standInHerd(plan());
    }
    TPlan& plan() { return *farm.Plan(); }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    // Members are constructed in this order: the settings come before the farm and outlive it, and
    // the root has to exist before the reference below can be bound to a farm in it.
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
};

TEST_F(PlanResultsEndToEnd, ThePlansAreasPerDayAreTheSumsOfItsBlocks) {
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    TPastoralBlockList& blocks = plan().Blocks().PastoralList();
    const TMonthRange& run = *farm.FarmCal()->Run();
    // Days are compared rather than periods, since the blocks and the plan need not split the run
    // at the same dates. The last day is included, which makes 365 days from June 2020 to May
    // 2021.
    for (std::int32_t day = run.StartDateInt(); day <= run.EndDateInt(); ++day) {
        float pastoral = 0.0f;
        float pasture = 0.0f;
        for (int b = 0; b < blocks.Count(); ++b) {
            TLandData& data = blocks.GetBlock(b)->LandPeriods().AllUnits().GetByDate(day)->Data();
            pastoral += data.Area().Pastoral();
            pasture += data.Area().Pasture();
        }
        TLandData& data = land.GetByDate(day)->Data();
        // Stopping at the first day that differs avoids a failure for every later day; the day
        // number is printed with it.
        ASSERT_FLOAT_EQ(data.Area().Pastoral(), pastoral) << day;
        ASSERT_FLOAT_EQ(data.Area().Pasture(), pasture) << day;
    }
    // Crops took pasture somewhere in the season.
    EXPECT_LT(land.All().Data().Area().Pasture(), land.All().Data().Area().Pastoral());
}

TEST_F(PlanResultsEndToEnd, TheModelsGrossMilkPerThirdIsTheStocks) {
    TMilkPeriodList& milk = plan().MilkPeriods();
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    float total = 0.0f;
    for (int i = 0; i < milk.Count(); ++i) {
        TMilkPeriod& period = *milk.GetPeriod(i);
        // The third is looked up by month and sub code, so the two lists need not line up by
        // index.
        TStockPeriodSet& third = *stock.GetMonthByCode(period.MonthCode(), period.SubCode());
        // With 200 cows at 18 litres, a ten-day third in milk holds 200 x 10 x 18 = 36000 litres;
        // thirds in June and July hold 0.
        EXPECT_FLOAT_EQ(period.Data().ModelGrossMilk().Litres().Total(),
                        third.Data().InclOffFarm().GrossMilk().Total());
        total += period.Data().ModelGrossMilk().Litres().Total();
    }
    // Two empty sides would also be equal in every third, so some milk has to be present.
    EXPECT_GT(total, 0.0f);
}

TEST_F(PlanResultsEndToEnd, EveryListGivesTheSameFiguresAfterASaveAndReopen) {
    // The figures are read before saving, so they come from the farm as built.
    const std::vector<float> before = figures(plan());
    ScratchFolder folder;
    const std::string path = folder / "Results.vdnd";
    farm.SaveToZipFile2(path);
    TFarmData other(nullptr);
    TFarm& reopened = OpenFarmFile(other, path);
    // The file does not carry the handlers, so the reopened mobs need them again before any figure
    // is read.
    PlanResultsFarm::standInHerd(*reopened.Plan());
    // The vectors are compared exactly, without a tolerance, so the inputs have to survive the
    // file unrounded; a NaN on either side would fail as well.
    EXPECT_EQ(figures(*reopened.Plan()), before);
}

}  // namespace
}  // namespace verdane::test
