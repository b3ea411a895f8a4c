/*
 * Runs the calibration screen on a generated standard farm and checks what its boxes, handles,
 * table and buttons do to the plan. Handles appear once all boxes are ticked and the plot is
 * painted, so a test that drags calls tickAll, then paint, then dragFirstHandleTo. The fixture
 * stores a cover before it opens the view, which makes that cover part of what Cancel must bring
 * back. Tests of undoing take state() before an action and compare it afterwards. The undo log is
 * shared, so the fixture clears it on both sides of a test.
 */
#include "screens/21-pasture/cover/FramePastureCalibration.h"

#include "../../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace verdane::test {
namespace {

// The standard farm System 2 of the season from June 2020, the calibration opened on its plan.
class Calibration : public ::testing::Test {
protected:
    Calibration() : m_farm(*m_root.AddFarm()) {
        UndoLog().Clear();
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        plan()
            .Covers()
            .FindOrCreateOn(m_farm.FarmCal()->Display()->StartDateInt() + 20)
            ->SetMass(2150.0f);
        view.OpenOn(&plan());
    }
    ~Calibration() override { UndoLog().Clear(); }
    TPlan& plan() { return *m_farm.Plan(); }
    void tickAll() {
        for (int box = 0; box < TFramePastureCalibration::BoxCount; ++box)
            view.SetChecked(box, true);
    }
    // Paints the plot over a 900 x 400 area, which places the handles.
    void paint() {
        const TRect area{0, 0, 900, 400};
        PaintPlotPicture(
            view.Plot(), m_canvas, area, area,
            [this](Canvas& target, const TRect&) { view.pltCoverPaint(view.Plot(), target); },
            nullptr, true);
    }
    // Returns the table's own cell, not a copy, so the next call overwrites the result. Read what
    // is needed before asking for another cell.
    TReportCellDraw& tableCell(int row, int col) {
        TReportCellDraw& drawn = view.FairReport().GetGroups(0).Total().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        view.GetTableCell(drawn);
        return drawn;
    }
    // Every point of the plan's covers and every block's growth input over the display.
    using State = std::tuple<std::vector<std::pair<std::int32_t, float>>, std::vector<float>>;
    // Growth is read in thirds of a month, so a display of 12 months gives 36 values for each
    // block. The fixed order of block, month and third lets two states be compared directly.
    State state() {
        std::vector<std::pair<std::int32_t, float>> covers;
        TCoverLog& log = plan().Covers();
        for (int i = 0; i < log.Count(); ++i)
            covers.emplace_back(log.GetPoint(i)->Date(), log.GetPoint(i)->Supplied());
        std::vector<float> growth;
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        const TMonthList& months = m_farm.FarmCal()->Display()->Months();
        for (int b = 0; b < blocks.PastoralCount(); ++b)
            for (int m = 0; m < months.Count(); ++m)
                for (int third = 1; third <= 3; ++third)
                    growth.push_back(blocks.GetPastoralBlock(b)->PGRDaily().GetDailyByMonth(
                        months.GetMonth(m)->Code(), third));
        return {covers, growth};
    }
    // The x is copied before the drag, and the handle is not read again after the first move, as
    // dragging may shift it. Paint must have placed the handles before this is called.
    void dragFirstHandleTo(int y) {
        ASSERT_GT(view.Handles().Count(), 0);
        const TDragHandle& first = view.Handles().GetHandle(0);
        const int x = first.X;
        view.Handles().MouseDownAt(x, first.Y);
        view.Handles().MouseMoveAt(x, first.Y + 10);
        view.Handles().MouseMoveAt(x, y);
        view.Handles().MouseUpAt(x, y);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // m_farm refers to a farm made by m_root, so m_root has to be declared first. The view follows
    // both and is destroyed before them.
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    TFramePastureCalibration view;
    RecordingCanvas m_canvas;
};

TEST_F(Calibration, OKNeedsEverySixBoxesAndOnlyThenHandlesAndTheHint) {
    EXPECT_EQ(view.Title().UID, 337u);
    for (int left = 0; left < TFramePastureCalibration::BoxCount; ++left) {
        SCOPED_TRACE(left);
        // All boxes are ticked again in each round, so exactly one is missing. This shows that no
        // single box can be skipped.
        tickAll();
        view.SetChecked(left, false);
        EXPECT_FALSE(view.OKEnabled());
        EXPECT_FALSE(view.HintVisible());
        paint();
        EXPECT_EQ(view.Handles().Count(), 0);
        EXPECT_NE(tableCell(1, 1).State(), TCellState::csEditable);
    }
    tickAll();
    EXPECT_TRUE(view.OKEnabled());
    EXPECT_TRUE(view.HintVisible());
    paint();
    const TMonthList& months = m_farm.FarmCal()->Display()->SubMonths();
    ASSERT_EQ(view.Handles().Count(), months.Count());
    // A handle's code is its month code times ten: 202006 would give 2020060.
    EXPECT_EQ(view.Handles().GetHandle(0).Code, months.GetMonth(0)->Code() * 10);
    EXPECT_EQ(tableCell(1, 1).State(), TCellState::csEditable);
    EXPECT_TRUE(view.StatusText() == "Feasible" || view.StatusText() == "Not Feasible");
    // Either verdict is accepted; what counts is that the colour agrees with it, blue for feasible
    // and red for not.
    EXPECT_EQ(view.StatusColor(),
              view.StatusText() == "Feasible" ? RGB(0, 0, 255) : RGB(255, 0, 0));
}

TEST_F(Calibration, TheHeaderShowsShortCaptionsForTwelveMonthsAndInitialsForThirteen) {
    TMonthRange& display = *m_farm.FarmCal()->Display();
    const TMonth& first = *display.SubMonths().GetMonth(0);
    EXPECT_EQ(display.Months().Count(), 12);
    view.Refresh();
    EXPECT_EQ(tableCell(0, 1).Text(), first.AsString4());
    display.SetCount(13);
    view.Refresh();
    // The month is fetched again after SetCount instead of using the earlier reference, which was
    // taken from the range as it was.
    EXPECT_EQ(tableCell(0, 1).Text(), display.SubMonths().GetMonth(0)->Initial());
    EXPECT_EQ(view.MaxCol(), display.SubMonths().Count());
}

TEST_F(Calibration, ADragWritesEveryMonthEndAndZeroDeletesTheDraggedMonth) {
    tickAll();
    paint();
    const TMonthList& months = m_farm.FarmCal()->Display()->SubMonths();
    const int bottom = view.Plot().AxisLeft().Position(0.0f);
    // Pixels count downward, so 30 past the position of 0 lies below the axis and is taken as
    // zero. The dragged month loses its point, while each later month still gets one at its end.
    dragFirstHandleTo(bottom + 30);
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(),
              "Calibrate Cover for " + plan().Name());
    TCoverLog& covers = plan().Covers();
    EXPECT_FALSE(covers.GetAnyByEndMonth(months.GetMonth(0)->Code(), 0));
    for (int i = 1; i < months.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(covers.GetAnyOn(months.GetMonth(i)->EndDateInt()));
    }
}

TEST_F(Calibration, ACancelledDragResumesNotificationAndUndoes) {
    tickAll();
    paint();
    const State before = state();
    const TDragHandle& first = view.Handles().GetHandle(0);
    view.Handles().MouseDownAt(first.X, first.Y);
    view.Handles().MouseMoveAt(first.X, first.Y + 10);
    // Pressing and a small move are enough to hold the farm's notification. CancelDrag must both
    // release it and restore the plan, or the farm would stay suspended after the drag.
    EXPECT_TRUE(m_farm.Suspended());
    view.Handles().CancelDrag();
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(state(), before);
}

TEST_F(Calibration, CancelAfterADragLeavesThePlanAsItWasOpened) {
    const State before = state();
    ASSERT_FALSE(std::get<0>(before).empty());
    tickAll();
    paint();
    dragFirstHandleTo(view.Plot().AxisLeft().Position(2600.0f));
    // If the drag had changed nothing, the comparison after Cancel would prove nothing.
    ASSERT_NE(state(), before);
    bool closed = false;
    view.OnClose = [&] { closed = true; };
    view.btnCancelClick();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(view.OK());
    EXPECT_EQ(state(), before);
    // Closing after Cancel must leave the restored plan alone and not undo a second time.
    view.FormClose();
    EXPECT_EQ(state(), before);
}

TEST_F(Calibration, TheCloseBoxUndoesAsCancelDoes) {
    const State before = state();
    tickAll();
    paint();
    dragFirstHandleTo(view.Plot().AxisLeft().Position(2600.0f));
    view.FormClose();
    EXPECT_EQ(state(), before);
}

// OK is one user action: one undo entry, whose Undo brings back the covers and the actual milk.
TEST_F(Calibration, OKStripsTheCoversAndMilkAsOneEntryThatOneUndoTakesBack) {
    const std::int32_t day = m_farm.FarmCal()->Display()->StartDateInt() + 30;
    plan().ActualNetMilk().SetValueAt(day, 1200.0f);
    tickAll();
    paint();
    dragFirstHandleTo(view.Plot().AxisLeft().Position(2600.0f));
    // Taken after the drag: the undo of OK has to return the dragged covers, not those the plan
    // was opened with. FormClose after OK keeps them too, whereas closing without OK takes the
    // drag back.
    const auto covers = std::get<0>(state());
    const int entries = UndoLog().RatifiedCount();
    view.btnOKClick();
    EXPECT_TRUE(view.OK());
    EXPECT_FALSE(plan().Covers().AnyMeasured());
    EXPECT_EQ(plan().ActualNetMilk().GetValueAt(day), 0.0f);
    EXPECT_EQ(UndoLog().RatifiedCount(), entries + 1);
    EXPECT_EQ(UndoLog().LastRatifiedMessage(), "Strip Actuals");
    m_farm.Undo(UndoLog().LastRatifiedDate());
    view.FormClose();
    EXPECT_EQ(std::get<0>(state()), covers);
    EXPECT_EQ(plan().ActualNetMilk().GetValueAt(day), 1200.0f);
}

TEST_F(Calibration, TypingACoverWritesTheMonthEnd) {
    tickAll();
    const TMonth& month = *m_farm.FarmCal()->Display()->SubMonths().GetMonth(2);
    TReportCellDraw cell(&view.FairReport());
    cell.Row = 1;
    // Column 0 holds the caption, so column 3 is the month at index 2.
    cell.Col = 3;
    cell.SetText("2450");
    view.TableAfterEdit(cell);
    EXPECT_FLOAT_EQ(plan().Covers().GetMassOn(month.EndDateInt()), 2450.0f);
}

// On screen the plot cell places the drag panel with its plot area over the month columns; drawn
// for output it paints the lines into the cell and leaves the panel's handles alone.
TEST_F(Calibration, ThePlotCellPlacesThePanelOnScreenAndDrawsThePlotForOutput) {
    tickAll();
    paint();
    const int handles = view.Handles().Count();
    ASSERT_GT(handles, 0);
    int placed = 0;
    view.OnPlacePlot = [&] { ++placed; };
    const TRect box{10, 20, 910, 320};
    const auto drawCell = [&](Canvas& canvas, bool preview) {
        TReportCellDraw cell(&view.FairReport());
        cell.Reset();
        cell.Row = 0;
        cell.Col = 0;
        // Reset and GetPlotCell run before the preview flag, canvas and box are filled in, so
        // neither can overwrite them.
        view.GetPlotCell(cell);
        cell.Preview = preview;
        cell.Canvas = &canvas;
        cell.Left = box.Left;
        cell.Top = box.Top;
        cell.Right = box.Right;
        cell.Bottom = box.Bottom;
        view.DrawPlotCell(cell);
    };
    const auto coverLines = [](const RecordingCanvas& canvas) {
        int lines = 0;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == CoverLineColor)
                ++lines;
        return lines;
    };

    RecordingCanvas screen;
    drawCell(screen, true);
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(view.PlotPanelVisible());
    const TRect& panel = view.PlotPanelRect();
    EXPECT_EQ(panel.Top, box.Top);
    EXPECT_EQ(panel.Right, box.Right - 2);
    EXPECT_EQ(panel.Bottom, box.Bottom - 1);
    // The caption column is a fifth of the table: the axis labels sit just left of its edge.
    const int marginEdge = box.Left + box.Width() / 5;
    EXPECT_LT(panel.Left, marginEdge);
    EXPECT_GT(panel.Left, marginEdge - 80);
    EXPECT_EQ(coverLines(screen), 0);

    RecordingCanvas printed;
    drawCell(printed, false);
    // Drawing for output must not place the panel again, so the count stays at 1. The printing
    // flag has to be off again afterwards, or later screen paints would be treated as output.
    EXPECT_EQ(placed, 1);
    EXPECT_GT(coverLines(printed), 0);
    EXPECT_FALSE(view.CoverPlot().Printing());
    EXPECT_EQ(view.Handles().Count(), handles);
}

}  // namespace
}  // namespace verdane::test
