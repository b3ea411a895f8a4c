/*
 * Checks the report that sets a farm's own modelled pasture growth beside stored growth curves.
 * Curves go into the farm's PastureCurves before a view is given its object, and cells are then
 * read back through the band handlers. Group 0 holds the plot with its legend, group 1 the monthly
 * table. In both, number 1 stands for the farm itself, so the curve at list index i is table
 * column and legend row i + 2.
 */
#include "screens/21-pasture/growth/FramePastureHistory.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "GrowthScreenTestSupport.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "shell/FrameTitle.h"

#include <string>

namespace verdane::test {
namespace {

class CompareGrowthOnSystem2 : public GrowthSystem2 {
protected:
    // Gives the curve the same rate in months 1 to 12. Status 2 stores a span instead of one
    // value, so a rate of 20 becomes 20 to 25. The cast is unchecked and relies on PastureCurves
    // holding TPastureSite items.
    TPastureSite& addCurve(const std::string& caption, float rate, std::uint8_t status = 0) {
        auto& site = *static_cast<TPastureSite*>(m_farm.PastureCurves().AddItem());
        site.SetCaption(caption);
        site.SetStatus(status);
        for (int m = 1; m <= 12; ++m) {
            if (status == 2)
                site.SetRangeByMonth(m, 0, rate, rate + 5.0f);
            else
                site.SetByMonth(m, 0, rate);
        }
        return site;
    }
    RAdudIvaruvBand& band(TFramePastureHistory& view, int group, TBandType type) {
        return *view.FairReport().GetGroups(group).GetBand(type);
    }
};

TEST_F(CompareGrowthOnSystem2, AFarmWithoutCurvesShowsOnlyThisFile) {
    TFramePastureHistory view;
    view.SetSelObject(&m_farm);
    EXPECT_TRUE(view.Title().Compare());
    EXPECT_EQ(view.MaxCol(), 1);
    RAdudIvaruvBand& data = band(view, 1, TBandType::btData);
    EXPECT_EQ(data.ColCount(), 2);
    EXPECT_EQ(growthCellText(band(view, 0, TBandType::btData), 6, 1), "This File");
    EXPECT_EQ(growthCellText(band(view, 0, TBandType::btData), 6, 2), "");
    // Table row 2 is the third month of the displayed calendar. The tolerance of 0.051 admits a
    // cell rounded to one decimal, and the 0.51 for the total admits one rounded to a whole
    // number.
    const TMonth& month = *m_farm.FarmCal()->Display()->Months().GetMonth(2);
    TModelPeriodSet* set = plan().ModelPeriods().AllUnits().GetMonthByCode(month.Code(), 0);
    EXPECT_NEAR(askGrowthCell(data, 1, 2)->AsFloat(),
                set->Data().Pasture().Growth().Pot2().DailyPerFarmHa(), 0.051);
    EXPECT_NEAR(
        askGrowthCell(band(view, 1, TBandType::btTotal), 1, 0)->AsFloat(),
        plan().ModelPeriods().AllUnits().Display().Data().Pasture().Growth().Pot2().PerFarmHa(),
        0.51);
}

TEST_F(CompareGrowthOnSystem2, LineCurvesTotalByTheMonthsOf2001AndRangeCurvesShowTheirSpan) {
    addCurve("Constant Ten", 10.0f);
    addCurve("Regional Range", 20.0f, 2);
    TFramePastureHistory view;
    view.SetSelObject(&plan());
    ASSERT_EQ(view.MaxCol(), 3);
    RAdudIvaruvBand& header = band(view, 1, TBandType::btColHeader);
    // The caption is split over header rows: "Constant Ten" puts "Constant" in row 1 and "Ten" in
    // row 2.
    EXPECT_EQ(growthCellText(header, 2, 1), "Constant");
    EXPECT_EQ(growthCellText(header, 2, 2), "Ten");
    RAdudIvaruvBand& data = band(view, 1, TBandType::btData);
    EXPECT_NEAR(askGrowthCell(data, 2, 0)->AsFloat(), 10.0, 1e-6);
    EXPECT_EQ(growthCellText(data, 3, 0), "20.0 - 25.0");
    RAdudIvaruvBand& total = band(view, 1, TBandType::btTotal);
    // 10 a day over 365 days is 3650, so February counts 28 days. A range has no single rate to
    // add up, so its total stays blank.
    EXPECT_NEAR(askGrowthCell(total, 2, 0)->AsFloat(), 3650.0, 1e-6);
    EXPECT_EQ(growthCellText(total, 3, 0), "");
}

TEST_F(CompareGrowthOnSystem2, ACurveWithoutSomeMonthsLeavesThemBlankAndOutOfItsTotal) {
    // Filled by hand because addCurve would set twelve months.
    auto& site = *static_cast<TPastureSite*>(m_farm.PastureCurves().AddItem());
    site.SetCaption("Spring");
    site.SetByMonth(9, 0, 30.0f);
    site.SetByMonth(10, 0, 40.0f);
    // September gives 30 x 30 = 900 and October 40 x 31 = 1240, together 2140; the ten unset
    // months add nothing.
    EXPECT_NEAR(TFramePastureHistory::CurveTotal(site), 30.0 * 30 + 40.0 * 31, 1e-6);
    TFramePastureHistory view;
    view.SetSelObject(&m_farm);
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    RAdudIvaruvBand& data = band(view, 1, TBandType::btData);
    for (int row = 0; row < months.Count(); ++row) {
        const int month = months.GetMonth(row)->Month();
        SCOPED_TRACE(month);
        EXPECT_EQ(growthCellText(data, 2, row).empty(), month != 9 && month != 10);
    }
}

TEST_F(CompareGrowthOnSystem2, ClosingACurveDeletesItUndoably) {
    addCurve("First", 10.0f);
    addCurve("Second", 12.0f);
    TFramePastureHistory view;
    view.SetSelObject(&m_farm);
    ASSERT_EQ(view.CurveOfLegendRow(3)->Caption(), "Second");
    // The moment and the snapshot must both come before the curve is closed, as Undo is asked to
    // go back to that moment.
    const double moment = UndoNow();
    m_farm.SaveSnapshot();
    // The argument is the legend number, not the list index: 2 is "First". "Second" then moves up
    // from 3 to 2, and the view must renumber without a Refresh from here.
    view.CloseCurve(2);
    ASSERT_EQ(m_farm.PastureCurves().Count(), 1);
    EXPECT_EQ(view.MaxCol(), 2);
    EXPECT_EQ(view.CurveOfLegendRow(2)->Caption(), "Second");
    m_farm.Undo(moment);
    EXPECT_EQ(m_farm.PastureCurves().Count(), 2);
}

TEST_F(CompareGrowthOnSystem2, BeyondEighteenCurvesNoLegendRowsAreAdded) {
    for (int i = 0; i < 20; ++i) addCurve("Curve " + std::to_string(i), 10.0f + i);
    TFramePastureHistory view;
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.MaxCol(), 21);
    RAdudIvaruvBand& plotData = band(view, 0, TBandType::btData);
    EXPECT_EQ(plotData.RowCount(), TFramePastureHistory::PlotRows);
    // Legend row 19 is list index 17, the eighteenth curve. Row 20 has no curve behind it, while
    // the table goes on to column 21, where index 19 has the rate 10 + 19 = 29.
    EXPECT_EQ(growthCellText(plotData, 6, 19), "Curve 17");
    EXPECT_EQ(view.CurveOfLegendRow(20), nullptr);
    EXPECT_NEAR(askGrowthCell(band(view, 1, TBandType::btData), 21, 0)->AsFloat(), 29.0, 1e-6);
}

}  // namespace
}  // namespace verdane::test
