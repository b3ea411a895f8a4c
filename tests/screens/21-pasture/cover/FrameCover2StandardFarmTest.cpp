/*
 * Fills a generated farm and drives the cover view over it once with daily smoothing and once with
 * the minimum hidden. The table's month cells, the colour of the minimum cells and the painted
 * left axis are compared with figures read straight from the farm's plan. The view and the checks
 * share that one plan, so a cell that differs has gone wrong between the model and the table.
 */
#include "../../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/FrameCover2.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace verdane::test {
namespace {

// The standard farm System 2 of the season from June 2020, in a root of its own.
class CoverScreenSystem2 : public ::testing::Test {
protected:
    CoverScreenSystem2() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    // Asks the view to fill the report's own cell, so the returned reference is to be read before
    // the next call resets it.
    TReportCellDraw& tableCell(TFrameCover2& view, int row, int col) {
        TReportCellDraw& drawn = view.FairReport().GetGroups(0).Total().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        view.GetTableCell(drawn);
        return drawn;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // Declared ahead of m_farm, which is bound to the farm this root adds.
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(CoverScreenSystem2, AxisForecastAndMinimumCellsFollowTheModel) {
    TPlan& plan = *m_farm.Plan();
    TModelPeriodList& periods = plan.ModelPeriods().AllUnits();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (TSmoothInterval smooth : {TSmoothInterval::siDaily, TSmoothInterval::siHide}) {
        SCOPED_TRACE(static_cast<int>(smooth));
        TFrameCover2 cover;
        cover.SetSelObject(&m_farm);
        cover.itmSmoothClick(smooth);
        ASSERT_EQ(cover.Plan(), &plan);
        // Columns 0 and 1 come before the months, so twelve unexpanded months end at column 13.
        ASSERT_EQ(cover.MaxCol(), m_farm.FarmCal()->Display()->SubMonths().Count() + 1);
        ASSERT_GE(cover.MaxCol(), 13);

        TPlotFrame plot;
        cover.SetUpPlot(plot);
        RecordingCanvas canvas;
        const TRect rect{0, 0, 900, 400};
        PaintPlotPicture(
            plot, canvas, rect, rect,
            [&](Canvas& target, const TRect&) { cover.pltCoverPaint(plot, target); }, nullptr,
            false);
        // Read after the painting, which runs pltCoverPaint on the plot.
        EXPECT_FLOAT_EQ(plot.AxisLeft().MaxValue(),
                        std::max(periods.Display().MaxCover1(), 2000.0f));

        int infeasible = 0;
        for (int col = 2; col <= cover.MaxCol(); ++col) {
            TMonth* month = cover.SubMonthOfColumn(col);
            ASSERT_NE(month, nullptr);
            SCOPED_TRACE(month->Code());
            // The cells hold the values as shown, in whole kg DM/ha.
            EXPECT_NEAR(tableCell(cover, 1, col).AsFloat(),
                        blocks.GetDisplayEndCover(month->Code(), month->SubCode()), 0.5);
            TModelPeriodSet* set = periods.GetMonthByCode(month->Code(), month->SubCode());
            ASSERT_NE(set, nullptr);
            const TReportCellDraw& minimum = tableCell(cover, 2, col);
            // Rounding to a whole number moves a value by at most 0.5, hence the tolerance.
            EXPECT_NEAR(minimum.AsFloat(), set->Data().Pasture().MinCover().Finish().PerGrazeHa(),
                        0.5);
            // With the minimum hidden, an infeasible month stays black.
            const bool isRed = !set->Feasible() && smooth != TSmoothInterval::siHide;
            if (!set->Feasible()) ++infeasible;
            EXPECT_EQ(minimum.TextColor, isRed ? MinCoverInfeasibleColor : clBlack);
        }
        // The farm's covers are no constant: the table shows the model, month by month.
        EXPECT_NE(tableCell(cover, 1, 2).AsFloat(), tableCell(cover, 1, 8).AsFloat());
        // One infeasible column is enough to make the whole display infeasible, and none may leave
        // it so.
        EXPECT_EQ(infeasible > 0, !periods.Display().Feasible());
    }
}

}  // namespace
}  // namespace verdane::test
