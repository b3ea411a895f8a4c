/*
 * Checks the table of target and modelled cover shares against figures worked out from each model
 * period, one row per period. Columns 1 to 3 hold the target percentages, 4 to 6 the modelled
 * shares of the start covers with green first, and 7 the daily decay per grazed hectare. The
 * zero-cover test skips the view and calls the static ColumnValue on a period.
 */
#include "screens/21-pasture/growth/FramePGRTargets.h"

#include "GrowthScreenTestSupport.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

namespace verdane::test {
namespace {

using PgrTargetsOnSystem2 = GrowthSystem2;

RAdudIvaruvBand& targetsData(TFramePGRTargets& view) {
    return view.FairReport().GetGroups(0).Data();
}

TEST_F(PgrTargetsOnSystem2, EveryPeriodShowsTargetsModelSharesAndDecay) {
    TFramePGRTargets view;
    view.SetSelObject(&m_farm);
    TModelPeriodList& periods = plan().ModelPeriods().AllUnits();
    ASSERT_EQ(view.ModelPeriods(), &periods);
    RAdudIvaruvBand& data = targetsData(view);
    ASSERT_EQ(data.RowCount(), periods.Count());
    ASSERT_GT(data.RowCount(), 12);
    for (int row = 0; row < data.RowCount(); ++row) {
        SCOPED_TRACE(row);
        double targets = 0.0;
        double model = 0.0;
        for (int col = 1; col <= 3; ++col) targets += askGrowthCell(data, col, row)->AsFloat();
        for (int col = 4; col <= 6; ++col) model += askGrowthCell(data, col, row)->AsFloat();
        // Three cells may each be 0.05 off through rounding, 0.15 together, and the last 0.001 is
        // for float error. The same bound serves the modelled shares.
        EXPECT_NEAR(targets, 100.0, 0.151);
        EXPECT_NEAR(model, 100.0, 0.151);
        TModelPeriod& period = *periods.GetPeriod(row);
        TModelData& d = period.Data();
        // The target comes as a fraction and the cell shows a percentage, so 0.6 is expected as
        // 60.
        EXPECT_NEAR(askGrowthCell(data, 1, row)->AsFloat(), d.Input().TargetGreen(1, 1.0f) * 100.0,
                    0.051);
        const float green = d.Pasture().GreenCover().Start().PerGrazeHa();
        const float sum = green + d.Pasture().StemCover().Start().PerGrazeHa() +
                          d.Pasture().DeadCover().Start().PerGrazeHa();
        EXPECT_NEAR(askGrowthCell(data, 4, row)->AsFloat(), green / sum * 100.0f, 0.051);
        EXPECT_NEAR(askGrowthCell(data, 7, row)->AsFloat(), d.Feed().Decay().DailyPerGrazeHa(),
                    0.051);
    }
}

TEST_F(PgrTargetsOnSystem2, AFarmAndItsWorkingPlanGiveTheSameTable) {
    TFramePGRTargets byFarm;
    byFarm.SetSelObject(&m_farm);
    TFramePGRTargets byPlan;
    byPlan.SetSelObject(&plan());
    ASSERT_EQ(targetsData(byFarm).RowCount(), targetsData(byPlan).RowCount());
    // Comparing the text makes formatting count as well as value, and column 0 takes in the row
    // labels.
    for (int row = 0; row < targetsData(byFarm).RowCount(); ++row)
        for (int col = 0; col <= 7; ++col)
            EXPECT_EQ(growthCellText(targetsData(byFarm), col, row),
                      growthCellText(targetsData(byPlan), col, row));
    EXPECT_EQ(growthCellText(byFarm.FairReport().GetGroups(0).ColHeader(), 1, 0), "Target %");
}

TEST(PgrTargetsShares, StartCoversOfZeroShowThemselves) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TModelPeriod& period = *farm.Plan()->ModelPeriods().AllUnits().GetPeriod(0);
    TPastureData& cover = period.Data().Pasture();
    // With all three covers at zero their sum is zero too, and a plain share would be 0 / 0. The
    // result has to be exactly 0, since NaN would fail the comparison.
    for (TCoverField* field : {&cover.GreenCover(), &cover.StemCover(), &cover.DeadCover()})
        field->Start().SetTotal(0.0f);
    for (int col = 4; col <= 6; ++col) EXPECT_EQ(TFramePGRTargets::ColumnValue(col, period), 0.0f);
}

TEST_F(PgrTargetsOnSystem2, TheDenominatorIsKeptForTheNextScreen) {
    {
        TFramePGRTargets view;
        view.SetDenom(2);
    }
    TFramePGRTargets next;
    EXPECT_EQ(next.Denom(), 2);
    // Later views would otherwise start with denominator 2.
    next.SetDenom(0);
}

}  // namespace
}  // namespace verdane::test
