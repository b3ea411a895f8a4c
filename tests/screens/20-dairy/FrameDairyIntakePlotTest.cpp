/*
 * Paints the intake frame's plot on a recording canvas and checks it by counting recorded shapes
 * by colour, then drives the month handles through the mouse methods of the handle list. The drag
 * tests share one path: open a view, drag the October handle, compare the model's feed groups with
 * the axis value under the mouse, and end the drag. A view needs two paints before its data shows,
 * and a drag keeps the farm suspended until it is released or cancelled. Expected positions and
 * amounts are worked out from the model and the plot's own axes, so the tests hold for whatever
 * scale the plot picks.
 */
#include "Common/UndoLog.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/DairyPeriodSet.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "land/WedgeMob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/FrameDairyIntake.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The step line is recognised by this pen colour alone, so it must stay equal to the colour the
// frame draws with; otherwise stepLines() answers 0 and the cases that expect a line fail.
constexpr TColor clStepLine = RGB(210, 96, 96);
// October: most of the herd milks, a few are dry.
constexpr std::int32_t October = 202010;

class IntakePlot : public DairyIntakeTest {
protected:
    // The plot panel's picture on a recording canvas of 900 by 320 pixels.
    void paint(TFrameDairyIntake& view) {
        // Clearing first makes the counts below refer to the latest paint instead of adding up
        // over several.
        m_canvas.clear();
        const TRect rect{0, 0, 899, 319};
        PaintPlotPicture(
            view.Plot(), m_canvas, rect, rect,
            [&](Canvas& canvas, const TRect& area) { view.pltIntakePaint(canvas, area); }, {},
            true);
    }
    // A view of the cows for the state, painted twice: the first paint draws nothing.
    void open(TFrameDairyIntake& view, TDairyState state) {
        // The object and the state are set before Refresh, so that the paints see both. Because
        // each paint clears the canvas, the second one is what remains recorded.
        view.SetSelObject(&cows());
        view.SetLactState(state);
        view.Refresh();
        paint(view);
        paint(view);
    }
    // Bars in the pasture green as the frame draws it (faded or not).
    int pastureBars(const TFrameDairyIntake& view) const {
        int count = 0;
        // The constant is passed through the plot's own colour conversion, so one comparison
        // matches the bars of a normal view and of a faded one.
        const TColor green = view.Plot().ProcessColor(clPastureGreen);
        for (const auto& call : m_canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Polygon && call.brush.Color == green) ++count;
        return count;
    }
    int stepLines() const {
        int count = 0;
        for (const auto& call : m_canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == clStepLine) ++count;
        return count;
    }
    // Answers nullptr when no handle carries the month code, as when the plot shows no handles.
    // The pointer refers to the list's own handle, so look it up again after a repaint, as
    // dragTo() does.
    TDragHandle* handleOf(TFrameDairyIntake& view, std::int32_t code) {
        for (int i = 0; i < view.Handles().Count(); ++i)
            if (view.Handles().GetHandle(i).Code == code) return &view.Handles().GetHandle(i);
        return nullptr;
    }
    float eaten(TDairyFeedGroup& group) {
        return group.GetDMEaten(TDairyState::dsLact, October, 0);
    }
    // Drags the October handle to pixel row y through the handle list's mouse machine and
    // answers the axis value there.
    float dragTo(TFrameDairyIntake& view, int y, bool release = true) {
        // A gtest ASSERT needs a function that returns void, so this helper uses EXPECT and then
        // leaves by hand before the null handle is used.
        TDragHandle* handle = handleOf(view, October);
        EXPECT_NE(handle, nullptr);
        if (handle == nullptr) return 0;
        const int x = handle->X;
        TDragHandleList& handles = view.Handles();
        handles.MouseDownAt(x, handle->Y);
        // Beyond the threshold first, so that the drag starts wherever y lies.
        handles.MouseMoveAt(x, handle->Y + 20);
        EXPECT_EQ(handles.Status(), TDragStatus::dsDragging);
        handles.MouseMoveAt(x, y);
        // Read before the release, so that the answer belongs to the axis as it stands during the
        // drag. It is the value of a whole pixel row and can differ slightly from the value the
        // caller asked for.
        const float value = view.Plot().AxisLeft().Value(y);
        // With release false the drag stays open and the farm suspended, which lets a test look at
        // the state in mid-drag; the caller must then end it with MouseUpAt or CancelDrag.
        if (release) handles.MouseUpAt(x, y);
        return value;
    }

    RecordingCanvas m_canvas;
};

TEST_F(IntakePlot, TheFirstPaintDrawsNoData) {
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    EXPECT_TRUE(view.FirstTime());
    paint(view);
    EXPECT_FALSE(view.FirstTime());
    EXPECT_EQ(pastureBars(view), 0);
    paint(view);
    EXPECT_GT(pastureBars(view), 0);
}

TEST_F(IntakePlot, TheStepLineAndHandlesShowOnlyForOneStateOfAnOpenMob) {
    struct Case {
        const char* name;
        TDairyState state;
        bool lockMilk;
        bool faded;
        bool wedge;
        bool lockedView;
        bool hasLine;
        bool hasHandles;
    };
    // The last case is the one that separates the two results: a locked view keeps its step line
    // but has no handles. Every case still expects pasture bars, so a missing line can't be
    // explained by an empty plot.
    const Case cases[] = {
        {"milkers", TDairyState::dsLact, false, false, false, false, true, true},
        {"dries", TDairyState::dsDry, false, false, false, false, true, true},
        {"all", TDairyState::dsAll, false, false, false, false, false, false},
        {"milk production locked", TDairyState::dsLact, true, false, false, false, false, false},
        {"faded", TDairyState::dsLact, false, true, false, false, false, false},
        {"wedge numbers", TDairyState::dsLact, false, false, true, false, false, false},
        {"view locked", TDairyState::dsLact, false, false, false, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // All the flags are written in every case, false ones included, because the mob and the
        // farm outlive the view and would carry a setting into the next case.
        cows().SetLockMilkProd(each.lockMilk);
        m_farm.SetAllowWedge(each.wedge);
        cows().SetWedgeNumbers(each.wedge);
        TFrameDairyIntake view;
        view.SetFaded(each.faded);
        view.SetLocked(each.lockedView);
        open(view, each.state);
        EXPECT_GT(pastureBars(view), 0);
        EXPECT_EQ(stepLines() > 0, each.hasLine);
        EXPECT_EQ(view.Handles().Count() > 0, each.hasHandles);
    }
}

TEST_F(IntakePlot, AHandleSitsAtTheMiddleOfItsWholeMonthAlsoWhenExpanded) {
    cal().SetExpanded(October, true);
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    TDragHandle* handle = handleOf(view, October);
    ASSERT_NE(handle, nullptr);
    TMonthRange& display = *cal().Display();
    TMonthList& parts = display.SubMonths();
    TMonth& month = *display.GetMonthByCode(October);
    TPlotAxis& bottom = view.Plot().AxisBottom();
    // The edges are measured in days from the start of the display and turned into a width over
    // the sub-months, since an expanded month is split on the axis.
    const int x1 =
        bottom.Position(parts.GetWidthByDay(month.StartDateInt() - display.StartDateInt()));
    // One day is added to reach the end of the last day. If the display starts on 1 October, the
    // edges lie at day offsets 0 and 31, not 30.
    const int x2 =
        bottom.Position(parts.GetWidthByDay(month.EndDateInt() + 1 - display.StartDateInt()));
    // Integer division drops a half pixel: edges at 100 and 161 give 130.
    EXPECT_EQ(handle->X, (x1 + x2) / 2);
    auto* set =
        dynamic_cast<TDairyPeriodSet*>(cows().MobPeriods().AllUnits().GetMonthByCode(October, 0));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(handle->Y,
              view.Plot().AxisLeft().Position(set->GetMaxDMIntake2(TDairyState::dsLact, false)));
    EXPECT_EQ(handle->Selected, cows().GetFixedStartLwt(October));
}

TEST_F(IntakePlot, DraggingAMonthSetsItsUtilisedDietAndCanBeUndone) {
    TDairyIntake& intake = cows().Intake();
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    intake.SetCheckInventory(false);
    intake.Supp().SetDMEaten(TDairyState::dsLact, October, 0, 5.0f);
    ASSERT_NEAR(eaten(intake.Supp()), 5.0f, 1e-3);
    const float pastureBefore = eaten(intake.Past());
    TPlotAxis& left = view.Plot().AxisLeft();
    // Axis values fall as pixel rows go down the screen, so this difference is positive. It is the
    // tolerance for rounding a value to a row.
    const float perPixel = left.Value(0) - left.Value(1);

    const float to18 = dragTo(view, left.Position(18.0f), false);
    EXPECT_NEAR(to18, 18.0f, perPixel);
    // Pasture takes up the change while the supplement stays: a total of 18 with 5 of supplement
    // leaves 13 of pasture. The comparison uses to18, the value of the row really reached.
    EXPECT_NEAR(eaten(intake.Past()), to18 - 5.0f, 1e-3);
    EXPECT_NEAR(eaten(intake.Supp()), 5.0f, 1e-3);
    EXPECT_TRUE(m_farm.Suspended());
    view.Handles().MouseUpAt(0, 0);
    EXPECT_FALSE(m_farm.Suspended());
    ASSERT_GT(UndoLog().Count(), 0);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Action(), "Edit");
    EXPECT_EQ(entry.Element(), "Total Intake");
    EXPECT_EQ(entry.Operand(), "Cows");
    // pastureBefore was read after the supplement was set to 5, so undoing this entry must take
    // back the drag alone.
    m_root.Undo(entry.Began());
    EXPECT_NEAR(eaten(intake.Past()), pastureBefore, 1e-3);

    paint(view);
    // A total below the supplement's 5 can't be met by pasture alone: pasture goes to exactly 0
    // and the supplement is cut to about 3.
    const float to3 = dragTo(view, left.Position(3.0f), false);
    EXPECT_EQ(eaten(intake.Past()), 0.0f);
    EXPECT_NEAR(eaten(intake.Supp()), to3, 1e-3);
    view.Handles().MouseUpAt(0, 0);
}

TEST_F(IntakePlot, ARiseOfLessThanTwoTenthsChangesNothingAndAFallIsWritten) {
    TDairyIntake& intake = cows().Intake();
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    TPlotAxis& left = view.Plot().AxisLeft();
    const float diet = eaten(intake.Diet());
    // The pixel rows just above and just below the present diet.
    int above = left.Position(diet);
    while (left.Value(above) <= diet) --above;
    int below = left.Position(diet);
    while (left.Value(below) >= diet) ++below;
    // These checks guard the test itself. Both rows must lie within 0.2 of the diet, or the drags
    // would not try the threshold. With rows 0.05 apart and a diet of 15.02, the rows found would
    // stand for 15.05 and 15.00.
    ASSERT_LT(left.Value(above) - diet, 0.2f);
    ASSERT_GT(diet - left.Value(below), 0.0f);
    ASSERT_LT(diet - left.Value(below), 0.2f);

    dragTo(view, above, false);
    EXPECT_FLOAT_EQ(eaten(intake.Diet()), diet);
    view.Handles().MouseUpAt(0, 0);
    paint(view);
    const float lower = dragTo(view, below, false);
    EXPECT_NEAR(eaten(intake.Diet()), lower, 1e-3);
    view.Handles().MouseUpAt(0, 0);
}

TEST_F(IntakePlot, ACancelledDragLeavesTheDietAndResumesTheFarm) {
    TDairyIntake& intake = cows().Intake();
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    const float diet = eaten(intake.Diet());
    // Counted before the drag, to show at the end that a cancelled drag adds no undo entry.
    const int entries = UndoLog().Count();
    dragTo(view, view.Plot().AxisLeft().Position(3.0f), false);
    EXPECT_TRUE(m_farm.Suspended());
    EXPECT_TRUE(view.Dragging());
    EXPECT_FALSE(view.XORLines().Current().Count() == 0);
    EXPECT_NEAR(eaten(intake.Diet()), 3.0f, 0.2f);
    view.Handles().CancelDrag();
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_FALSE(view.Dragging());
    EXPECT_NEAR(eaten(intake.Diet()), diet, 1e-3);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(IntakePlot, TheRubberBandHasOneSegmentPerMonthFromTheModelsValues) {
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    dragTo(view, view.Plot().AxisLeft().Position(10.0f), false);
    const TXORLine& line = view.XORLines().Current();
    TMonthList& months = cal().Display()->Months();
    ASSERT_EQ(line.Count(), months.Count());
    for (int m = 0; m < months.Count(); ++m) {
        auto* set = dynamic_cast<TDairyPeriodSet*>(
            cows().MobPeriods().AllUnits().GetMonthByCode(months.GetMonth(m)->Code(), 0));
        ASSERT_NE(set, nullptr);
        // The band is compared with the model after the drag has written to it, not with the mouse
        // position, so October's segment follows the value that was accepted.
        EXPECT_EQ(line.GetItem(m).Y1, view.Plot().AxisLeft().Position(
                                          set->GetMaxDMIntake2(TDairyState::dsLact, false)));
        // A month whose first period starts without animals still has its segment, with Any false,
        // which keeps the segment index equal to the month index.
        EXPECT_EQ(line.GetItem(m).Any, set->First()->All().InitialNumber() > 0);
    }
    view.Handles().MouseUpAt(0, 0);
    EXPECT_FALSE(m_farm.Suspended());
    // A drag on a partner's plot (no sender) draws here and changes nothing.
    const float diet = eaten(cows().Intake().Diet());
    view.pltIntakeDragMove(false);
    EXPECT_EQ(view.XORLines().Current().Count(), months.Count());
    EXPECT_FLOAT_EQ(eaten(cows().Intake().Diet()), diet);
}

TEST_F(IntakePlot, NoDragStartsWhileTheViewIsLocked) {
    TFrameDairyIntake view;
    open(view, TDairyState::dsLact);
    // Locked after painting, so the handles made while unlocked don't matter: the start method is
    // called directly and must refuse by itself.
    view.SetLocked(true);
    view.pltIntakeDragStart(true);
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_FALSE(view.Dragging());
}

}  // namespace
}  // namespace verdane::test
