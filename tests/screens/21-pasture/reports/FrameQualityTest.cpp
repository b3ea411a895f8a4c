/*
 * Checks the pasture quality report, a table of green, dead, stem and whole cover with a quality
 * figure, and the control line of its plot. The table has one row more than there are periods: row
 * 0 holds the values at the start of the first period, and each later row those at the finish of
 * its period. The expected cells are read from the plan's model periods, by month code and part. A
 * plan without results and the diagnostic switch are covered as well.
 */
#include "screens/21-pasture/reports/FrameQuality.h"

#include "../growth/GrowthScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

RAdudIvaruvBand& qualityTable(TFrameQuality& view, TBandType type) {
    return *view.FairReport().GetGroups(TFrameQuality::TableGroup).GetBand(type);
}

// Only an exact zero is blank; other values are whole numbers with a thousands separator, so 2150
// gives "2,150".
std::string qualityWhole(float value) {
    return value == 0.0f ? "" : FormatFloat("#,##0", value);
}

using QualityOnSystem2 = GrowthSystem2;

TEST_F(QualityOnSystem2, TheStartRowIsTheFirstMonthsStartAndEachRowAMonthsFinish) {
    TFrameQuality view;
    view.SetSelObject(&plan());
    TModelPeriodList& model = plan().ModelPeriods().AllUnits();
    ASSERT_EQ(view.ModelPeriods(), &model);
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    ASSERT_EQ(months.Count(), 12);
    RAdudIvaruvBand& data = qualityTable(view, TBandType::btData);
    // Twelve months and the start row make 13.
    ASSERT_EQ(data.RowCount(), 13);
    EXPECT_EQ(growthCellText(data, 0, 0), "Start");
    // Only the start row reads Start values, and it takes them from the first month. The rows
    // below read Finish values.
    const TPastureData& first = model.GetMonthByCode(months.First()->Code(), 0)->Data().Pasture();
    EXPECT_EQ(growthCellText(data, 1, 0), qualityWhole(first.GreenCover().Start().PerGrazeHa()));
    EXPECT_EQ(growthCellText(data, 2, 0), qualityWhole(first.DeadCover().Start().PerGrazeHa()));
    EXPECT_EQ(growthCellText(data, 3, 0), qualityWhole(first.StemCover().Start().PerGrazeHa()));
    EXPECT_EQ(growthCellText(data, 4, 0), qualityWhole(first.StartCover()));
    EXPECT_NEAR(askGrowthCell(data, 5, 0)->AsFloat(), first.Cover().QualStart(), 0.051);
    EXPECT_EQ(askGrowthCell(data, 5, 0)->Decimals, 1);
    for (int row = 1; row <= 12; ++row) {
        // The start row shifts the months down by one: row 1 is months item 0.
        const TMonth& month = *months.GetMonth(row - 1);
        SCOPED_TRACE(month.Code());
        const TPastureData& p = model.GetMonthByCode(month.Code(), 0)->Data().Pasture();
        EXPECT_EQ(growthCellText(data, 0, row), month.ShortCaption());
        EXPECT_EQ(growthCellText(data, 1, row), qualityWhole(p.GreenCover().Finish().PerGrazeHa()));
        EXPECT_EQ(growthCellText(data, 4, row), qualityWhole(p.FinishCover()));
        // The quality is shown with one decimal, so the cell may differ from the model by half a
        // tenth.
        EXPECT_NEAR(askGrowthCell(data, 5, row)->AsFloat(), p.Cover().QualFinish(), 0.051);
    }
    EXPECT_EQ(growthCellText(qualityTable(view, TBandType::btColHeader), 1, 0),
              "kgDM/ha (End of Month)");
}

TEST_F(QualityOnSystem2, TenDayRowsGiveThirtySevenRowsUnderOneDateCell) {
    TFrameQuality view;
    // Has to be set before the object, which is when the rows are built.
    view.TenDaily = true;
    view.SetSelObject(&m_farm);
    RAdudIvaruvBand& data = qualityTable(view, TBandType::btData);
    // One start row and 12 x 3 ten-day rows make 37.
    ASSERT_EQ(data.RowCount(), 37);
    EXPECT_EQ(growthCellText(data, 0, 0), "Start");
    // Row 0 is the start and rows 1 to 3 are June, so July's caption stands in row 4 and covers
    // rows 4 to 6.
    const auto caption = askGrowthCell(data, 0, 4);
    EXPECT_EQ(caption->Text(), "Jul 20");
    EXPECT_EQ(caption->RowSpan, 3);
    // Part 2 of July is row 5 here. The cover report has the same part in row 4, as it has no
    // start row.
    const TPastureData& part =
        plan().ModelPeriods().AllUnits().GetMonthByCode(202007, 2)->Data().Pasture();
    EXPECT_EQ(growthCellText(data, 4, 5), qualityWhole(part.FinishCover()));
    EXPECT_EQ(growthCellText(qualityTable(view, TBandType::btColHeader), 1, 0),
              "kgDM/ha (End of Period)");
}

TEST_F(QualityOnSystem2, APlanWithoutModelResultsShowsDatesAndNoValues) {
    // A plan without land: its periods hold no pasture.
    TFarm& bare = *m_root.AddFarm();
    TPlan& barePlan = *bare.Plan();
    TFrameQuality view;
    view.SetSelObject(&barePlan);
    RAdudIvaruvBand& data = qualityTable(view, TBandType::btData);
    const int months = bare.FarmCal()->Display()->Months().Count();
    // Without any months the loop below would check nothing and still pass.
    ASSERT_GT(months, 0);
    ASSERT_EQ(data.RowCount(), months + 1);
    for (int row = 1; row <= months; ++row) {
        SCOPED_TRACE(row);
        // The dates come from the calendar, so they appear even where the model has no figures.
        EXPECT_NE(growthCellText(data, 0, row), "");
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(growthCellText(data, col, row), "");
    }
}

TEST_F(QualityOnSystem2, TheControlLineShowsOnlyForABlockOrFarmInDiagnosticMode) {
    TStoreObject* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    // Both conditions are needed: the object must be a block or a farm, and the diagnostic switch
    // must be on. A plan does not get the line even with the switch on.
    const struct {
        const char* name;
        TStoreObject* object;
        bool diagnostic;
        bool shown;
    } cases[] = {
        {"block", block, false, false},
        {"block, diagnostic", block, true, true},
        {"farm", &m_farm, false, false},
        {"farm, diagnostic", &m_farm, true, true},
        {"plan, diagnostic", &plan(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is set before the view is made and given its object, and the guard lives for
        // one pass of the loop, so each case sets its own state.
        const ProgramSwitchGuard switches(TProgramSwitch::Diagnostic, c.diagnostic);
        TFrameQuality view;
        view.SetSelObject(c.object);
        EXPECT_EQ(view.InclControl(), c.shown);
        // The labels of the right axis must come and go together with the control line.
        EXPECT_EQ(view.Plot().AxisRight().ShowLabels(), c.shown);
    }
}

}  // namespace
}  // namespace verdane::test
