/*
 * Shows the greenhouse gas, cover and supply comparison screens on a root of standard farms and
 * checks their monthly table, their plot and their lookup by page name. Each test fills the farms
 * first, then selects an object and refreshes the view, and afterwards works out the expected
 * figures from a farm's own plan. Those figures pass through a report cell with the table's
 * decimals, so cells are compared as text.
 */
#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/FarmData.h"
#include "finance/CompareItemList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/GHData.h"
#include "indicators/USupplyDemand.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "screens/25-environment/FFrameCompareCover.h"
#include "screens/25-environment/FFrameCompareGHG.h"
#include "screens/25-environment/FFrameCompareSupply.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace verdane::test {
namespace {

constexpr int PlotsTable = 1;

class ComparePlots : public SetupFarmTest {
protected:
    // Standard System 2 farms from the years given, in the root.
    void buildFarms(std::initializer_list<std::int32_t> years) {
        // The first year fills the farm the fixture already has; later ones add farms to the root.
        // {2020, 2021} thus gives farm 0 for 2020 and farm 1 for 2021, in the order of the list.
        bool first = true;
        for (std::int32_t year : years) {
            TFarm& farm = first ? m_farm : *m_root.AddFarm();
            TFarmGenerator().FillStandardFarm(farm, 2, false, year);
            first = false;
        }
    }
    // Without an object the root is shown, which gives a column per farm; with a farm, that farm
    // alone is.
    template <class View>
    View& show(View& view, TUndoObject* object = nullptr) {
        view.SetSelObject(object ? object : &m_root);
        view.Refresh();
        return view;
    }
    static RAdudIvaruvGroup& table(TFramePlotReport& view) {
        return view.FairReport().GetGroups(PlotsTable);
    }
    // Formats an expected figure through a cell of the same report, so rounding and blank zeros
    // match the table without being rebuilt here. The decimals must be those the screen uses for
    // its denominator.
    std::string valueText(TFramePlotReport& view, float value, int decimals) {
        TReportCell cell(&view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
};

TEST_F(ComparePlots, GreenhouseGasReadsEachFarmAtItsYearOffset) {
    buildFarms({2020, 2021});
    m_root.SetAlignYears(true);
    TFarm& second = *m_root.Farms().GetFarm(1);
    // Month codes count a year as 100, so with the years aligned the root's 202006 stands for
    // 202106 in the second farm's own data.
    ASSERT_EQ(second.CalDelta(), 100);
    // Stored before the view exists, so that it opens in CO2 equivalents.
    VerdanePersist().SetAsBool("ghgco2e", true);
    TFrameCompareGHG view;
    // The trailing space is part of the name: the same root asked for "Greenhouse Gas" without it
    // gives TFrameGHG2.
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "greenhouse gas "),
              &TFrameCompareGHG::Class());
    show(view);
    EXPECT_EQ(view.Title().PageName(), "Greenhouse Gas");
    EXPECT_EQ(view.HelpPage(), "compareghg");
    EXPECT_EQ(view.Title().UID, 237u);
    EXPECT_TRUE(view.CO2E());
    EXPECT_FALSE(view.btnSmooth1().Visible());
    EXPECT_EQ(view.DenomCode(), 'F');
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 0, 0), "kg CO2E");
    ASSERT_EQ(view.Items().Count(), 3);
    ASSERT_EQ(view.Data().Count(), 2);
    // Each farm's own data, filled from its working plan for all units.
    TGHData own;
    own.FillFromPlan(*second.Plan(), -1);
    const TMonthList& months = m_root.Cal().Display()->Months();
    ASSERT_EQ(table(view).Data().RowCount(), months.Count());
    float sum = 0.0f;
    for (int row = 0; row < months.Count(); ++row) {
        const std::int32_t code = months.GetMonth(row)->Code();
        SCOPED_TRACE(code);
        TGHPeriod* period = own.Months.GetByCode(code + 100, 0);
        ASSERT_NE(period, nullptr);
        const float value = period->Data.Total().CO2E().GetByCode('F');
        ASSERT_GT(value, 0.0f);
        EXPECT_EQ(setupCellText(table(view).Data(), 2, row), valueText(view, value, 1));
        float shown = 0.0f;
        // Adds the view's unrounded values, since a sum of the rounded cells could differ from the
        // total row.
        ASSERT_TRUE(view.FarmValue(view.Items().GetItem(1), row, shown));
        sum += shown;
    }
    EXPECT_EQ(setupCellText(table(view).Total(), 0, 0), "Total");
    EXPECT_EQ(setupCellText(table(view).Total(), 2, 0), valueText(view, sum, 1));
    // The plot's line carries the months too: one monthly mean each.
    EXPECT_EQ(view.Lines().GetLine(1).Output().Count(), months.Count());
    view.itmUnitsClick(view.itmNormal());
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 0, 0), "kg GHG");
    // The setting outlives the view, so it is put back for whatever runs next.
    VerdanePersist().SetAsBool("ghgco2e", false);
}

TEST_F(ComparePlots, CoverLeavesOutTheExcludedFarmAndShowsFinishCovers) {
    buildFarms({2020, 2020, 2020});
    // The three farms are filled alike, so the figures can't tell them apart; the Source pointer
    // checked below shows that the first farm was left out.
    m_root.Farms().GetFarm(0)->SetIncludeInReports(false);
    TFarm& next = *m_root.Farms().GetFarm(1);
    TFrameCompareCover view;
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "cover "),
              &TFrameCompareCover::Class());
    show(view);
    EXPECT_EQ(view.Title().PageName(), "Cover");
    EXPECT_EQ(view.HelpPage(), "comparecover");
    EXPECT_EQ(view.Title().UID, 219u);
    // Two farm columns and their difference; the next farm takes the first colour.
    ASSERT_EQ(view.Items().Count(), 3);
    EXPECT_EQ(view.Items().GetItem(0).Source, &next);
    EXPECT_EQ(view.Items().GetItem(0).LineColor, ComparisonColor(0));
    EXPECT_EQ(setupCellText(view.FairReport().GetGroups(0).Data(), 6, 1),
              next.CompareName().ShortName);
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 0, 0), "End Cover");
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 0, 1), "kgDM/ha");
    const TMonthList& months = m_root.Cal().Display()->Months();
    // Start value of the search and also its ceiling: 0.9 * 1111.1111 is 1000, so the expected
    // axis starts at 1000 or lower. A lowest cover of 1500 leaves it at 1000, one of 900 brings it
    // to 810.
    float smallest = 1111.1111f;
    float largest = 0.0f;
    for (int row = 0; row < months.Count(); ++row) {
        const std::int32_t code = months.GetMonth(row)->Code();
        TModelPeriodSet* set = next.Plan()->ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(setupCellText(table(view).Data(), 1, row),
                  valueText(view, set->Data().Pasture().FinishCover(), 0));
        // The table shows the month's finish cover, but the axis has to hold each period's start
        // and finish. Zero covers are kept out of the minimum, or the axis would start at 0. One
        // farm is enough to read, as both shown farms are filled alike.
        for (int i = 0; i < set->Count(); ++i)
            for (float cover : {set->GetPeriod(i)->Data().Pasture().StartCover(),
                                set->GetPeriod(i)->Data().Pasture().FinishCover()}) {
                largest = std::max(largest, cover);
                if (cover > 0.0f) smallest = std::min(smallest, cover);
            }
    }
    const TPlotAxis& left = view.Plot().AxisLeft();
    EXPECT_FLOAT_EQ(left.MaxValue(), 1.1f * largest);
    EXPECT_FLOAT_EQ(left.MinValue(), 0.9f * smallest);
    EXPECT_LE(left.MinValue(), 1000.0f + 0.01f);
    if (smallest > 1111.0f) {
        EXPECT_NEAR(left.MinValue(), 1000.0f, 0.01f);
    }
}

TEST_F(ComparePlots, SupplyShowsTheDailySupplyTotalAndAFarmOnlyItsMonths) {
    buildFarms({2020, 2020});
    TFrameCompareSupply view;
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "supply"),
              &TFrameCompareSupply::Class());
    show(view);
    EXPECT_EQ(view.Title().PageName(), "Supply");
    EXPECT_EQ(view.HelpPage(), "comparesupply");
    EXPECT_EQ(view.Title().UID, 237u);
    ASSERT_EQ(view.Items().Count(), 3);
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 3, 0), "Difference");
    EXPECT_EQ(setupCellText(table(view).ColHeader(), 0, 0), "kg DM");
    // One line per farm; the Difference column has none.
    EXPECT_EQ(view.Lines().Count(), 2);
    const char code = view.DenomCode();
    // 'T' is shown in whole numbers, other denominators with one decimal.
    const int decimals = code == 'T' ? 0 : 1;
    const TMonthList& months = m_root.Cal().Display()->Months();
    for (int row = 0; row < months.Count(); ++row) {
        const std::int32_t month = months.GetMonth(row)->Code();
        TStockPeriodSet* stock = m_farm.Plan()->StockPeriods().AllUnits().GetMonthByCode(month, 0);
        TModelPeriodSet* model = m_farm.Plan()->ModelPeriods().AllUnits().GetMonthByCode(month, 0);
        ASSERT_TRUE(stock && model);
        TSDData data;
        // Supply is rebuilt from the month's on-farm demand and feed with the view's own
        // denominator, so the check holds whichever one the screen opens with.
        data.Fill(stock->Data().OnFarm().All().Demand(), model->Data().Feed(), false, code);
        EXPECT_EQ(setupCellText(table(view).Data(), 1, row),
                  valueText(view, data.Supply().Total(), decimals));
    }
    // On a farm: the month column and no line.
    TFrameCompareSupply farmView;
    show(farmView, &m_farm);
    EXPECT_EQ(table(farmView).Data().ColCount(), 1);
    // Rows follow the farm's own calendar here, not the root's.
    EXPECT_EQ(table(farmView).Data().RowCount(), m_farm.FarmCal()->Display()->Count());
    EXPECT_EQ(farmView.Lines().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
