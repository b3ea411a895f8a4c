/*
 * Checks the edits a user makes in the milk production view: dragging and clicking handles on the
 * plot, its right-click menu, and typing into its table. A test opens the view on a mob, which
 * also paints it, since the handles are placed by painting; after a later change it paints again
 * before looking at them. Edits are then checked against the mob's own data and the undo log, and
 * several are undone. The current month, January 2021, decides which months carry milk handles.
 * One table test compares its result with a second farm solved independently.
 */
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareData.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Rounding.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/ProdRowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using HandleKind = TProdHandleKind;

constexpr std::int32_t kEditsCurrentMonth = 202101;

// Months before January 2021 are past, January present, the later months future.
void monitorFromJanuary2021(TCalendar& calendar) {
    // Also applied to the second farm of solveForMilkSolids, so both farms split past from future
    // at the same month.
    calendar.SetMonitoring(true);
    calendar.SetCurrent1Code(kEditsCurrentMonth);
}

// Adds to the intake fixture the means to paint the view, find and drag its handles, and read back
// what an edit did to the mob. Monitoring is set in the constructor, before a test opens a view.
class ProdEdits : public DairyIntakeTest {
protected:
    ProdEdits() { monitorFromJanuary2021(cal()); }
    TDairy& heifers() {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("1-Year Heifers"));
    }
    // The plot panel's picture on a recording canvas of 900 by 320 pixels; the handles follow.
    void paint(TFrameDairyProd& view) {
        m_canvas.clear();
        // The corners are the first and last pixel, so 899 and 319 give 900 by 320.
        const TRect rect{0, 0, 899, 319};
        PaintPlotPicture(
            view.Plot(), m_canvas, rect, rect,
            [&](Canvas& canvas, const TRect& area) { view.pltProdPaint(canvas, area); }, {}, true);
    }
    void open(TFrameDairyProd& view, TDairyState state, TProdView plotView) {
        open(view, cows(), state, plotView);
    }
    // Painting comes last because it places the handles from the mob, state and plot view set
    // before it. Locking or fading must therefore be set before this call, or be followed by
    // another paint.
    void open(TFrameDairyProd& view, TDairy& mob, TDairyState state, TProdView plotView) {
        view.SetSelObject(&mob);
        view.SetLactState(state);
        view.Refresh();
        view.SetProdView(plotView);
        paint(view);
    }
    // Keeps the order of the view's list, so front() is the first handle placed and back() the
    // last. The pointers lead into that list, so fetch them again after a paint.
    std::vector<TDragHandle*> handlesOf(TFrameDairyProd& view, HandleKind kind) {
        std::vector<TDragHandle*> found;
        for (int i = 0; i < view.Handles().Count(); ++i)
            if (view.Handles().GetHandle(i).Tag1 == static_cast<std::int32_t>(kind))
                found.push_back(&view.Handles().GetHandle(i));
        return found;
    }
    // Presses on the handle, moves beyond the threshold and then by (dx, dy) from the press.
    void dragBy(TFrameDairyProd& view, TDragHandle& handle, int dx, int dy, bool release) {
        TDragHandleList& handles = view.Handles();
        // The press point is copied, so every move is measured from it even if the handle moves
        // along.
        const int x = handle.X;
        const int y = handle.Y;
        handles.MouseDownAt(x, y);
        // The first move goes 20 pixels in the direction of the drag, only along the axes that
        // change: for (0, -30) it goes to (x, y - 20). That starts the drag, and the second move
        // gives the real distance.
        handles.MouseMoveAt(x + (dx != 0 ? (dx > 0 ? 20 : -20) : 0),
                            y + (dy != 0 ? (dy > 0 ? 20 : -20) : 0));
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(handles.Status(), TDragStatus::dsDragging);
        handles.MouseMoveAt(x + dx, y + dy);
        // Without release the drag stays open, so the test can look at the state in between. It
        // then has to end the drag itself with MouseUpAt or CancelDrag.
        if (release) handles.MouseUpAt(x + dx, y + dy);
    }
    // The log must hold at least one entry, because the index is the count less one.
    const TUndoLogItem& lastEntry() { return UndoLog().GetItem(UndoLog().Count() - 1); }
    // The first period of the whole month, sub-code 0, whose start weight is the month's start
    // weight.
    TMobSubPeriod& monthStart(std::int32_t code) {
        auto* set = heifers().MobPeriods().AllUnits().GetMonthByCode(code, 0);
        EXPECT_NE(set, nullptr);
        return set->First()->All();
    }
    // The model value that a milk solids handle stands at on the left axis, off-farm stock
    // included.
    float milkPerMilker(std::int32_t code) {
        TStockPeriodSet* set = cows().StockPeriods().AllUnits().GetMonthByCode(code, 0);
        return set->Data().InclOffFarm().GrossMilkSolids().DailyPerCurrentMilker();
    }
    std::vector<TNewDryOff*> dryOffs() {
        std::vector<TNewDryOff*> found;
        // The type test comes before the cast, which holds only for dry-off events.
        for (TMobEvent* event : cows().Events().All().Events())
            if (event->EventType() == TMobEventType::etNewDryOff)
                found.push_back(static_cast<TNewDryOff*>(event));
        return found;
    }
    // Right-clicks on an empty place of the plot over the middle of October and dries the cows
    // off there.
    TNewDryOff& addDryOffInOctober(TFrameDairyProd& view) {
        // The events are noted before the menu runs, so that added can pick out the new one.
        const std::vector<TNewDryOff*> before = dryOffs();
        TMonthRange& display = *cal().Display();
        TMonth& october = *display.GetMonthByCode(202010);
        // Goes from day to pixel: the days since the display began become a width along the month
        // parts, and the bottom axis turns that into x. Adding 14 to the first of October gives
        // the 15th.
        const int x = view.Plot().AxisBottom().Position(display.SubMonths().GetWidthByDay(
            october.StartDateInt() + 14 - display.StartDateInt()));
        // Two pixels below the top of the plot keeps the click off the handles, so the menu opens
        // for a new event and not for an existing one.
        EXPECT_TRUE(view.pltLwtRightClick(x, view.Plot().PlotRect().Top + 2));
        view.mnuDryOff().Click(2);
        return *added(before);
    }
    // The dry-off event not among those before.
    TNewDryOff* added(const std::vector<TNewDryOff*>& before) {
        const std::vector<TNewDryOff*> now = dryOffs();
        EXPECT_EQ(now.size(), before.size() + 1);
        // Compared by address, so a new event is found even if an old one has the same date.
        for (TNewDryOff* each : now)
            if (std::find(before.begin(), before.end(), each) == before.end()) return each;
        ADD_FAILURE() << "no dry-off added";
        return now.front();
    }

    RecordingCanvas m_canvas;
};

// Milk solids handles need the milkers' state and unlocked milk production, while event handles
// appear in all three states. A faded or locked view has neither.
TEST_F(ProdEdits, HandlesByViewStateFadeAndLocks) {
    struct Case {
        const char* name;
        TProdView plotView;
        TDairyState state;
        bool faded;
        bool locked;
        bool milkLocked;
        bool hasMilkSolids;
        bool hasEvents;
    };
    const Case cases[] = {
        {"milkers", TProdView::pvMS, TDairyState::dsLact, false, false, false, true, true},
        {"all", TProdView::pvMS, TDairyState::dsAll, false, false, false, false, true},
        {"dries", TProdView::pvMS, TDairyState::dsDry, false, false, false, false, true},
        {"milk production locked", TProdView::pvMS, TDairyState::dsLact, false, false, true, false,
         true},
        {"faded", TProdView::pvMS, TDairyState::dsLact, true, false, false, false, false},
        {"view locked", TProdView::pvMS, TDairyState::dsLact, false, true, false, false, false},
    };
    {
        TFrameDairyProd view;
        open(view, TDairyState::dsLact, TProdView::pvMS);
        // This view is gone before the cases start, but the event stays with the cows. Every case
        // thus has a date that could be given a handle, and a missing handle is due to the view.
        addDryOffInOctober(view);
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Set in every case, also to false, because the cows are shared and would otherwise carry
        // the lock into the next case.
        cows().SetLockMilkProd(each.milkLocked);
        TFrameDairyProd view;
        view.SetFaded(each.faded);
        view.SetLocked(each.locked);
        open(view, each.state, each.plotView);
        EXPECT_EQ(!handlesOf(view, HandleKind::phMilkSolids).empty(), each.hasMilkSolids);
        EXPECT_EQ(!handlesOf(view, HandleKind::phEventDate).empty(), each.hasEvents);
    }
}

TEST_F(ProdEdits, MilkSolidsHandlesSitMidMonthAtTheMilkPerMilkerOfPastAndPresentMonths) {
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    const std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phMilkSolids);
    ASSERT_FALSE(handles.empty());
    TMonthRange& display = *cal().Display();
    // The last handle is the present month's, so no later month has one.
    EXPECT_EQ(handles.back()->Code, kEditsCurrentMonth);
    for (const TDragHandle* handle : handles) {
        SCOPED_TRACE(handle->Code);
        TMonth& month = *display.GetMonthByCode(handle->Code);
        EXPECT_NE(month.Era(), TMonthEra::meFuture);
        EXPECT_NE(month.Era(), TMonthEra::meNone);
        // Day offset 15 is the 16th of the month, turned into pixels through the same day, width
        // and axis steps as in addDryOffInOctober.
        EXPECT_EQ(handle->X, view.Plot().AxisBottom().Position(display.SubMonths().GetWidthByDay(
                                 month.StartDateInt() + 15 - display.StartDateInt())));
        EXPECT_EQ(handle->Y, view.Plot().AxisLeft().Position(milkPerMilker(handle->Code)));
        EXPECT_FALSE(handle->Selected);
    }
}

TEST_F(ProdEdits, ALiveWeightDragSetsTheMonthsStartWeightFixesItAndUndoes) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phLiveWeight);
    ASSERT_FALSE(handles.empty());
    TDragHandle& handle = *handles.front();
    const std::int32_t code = handle.Code;
    const float before = monthStart(code).StartLwt();
    const bool wasFixed = heifers().GetFixedStartLwt(code);
    // The undo at the end must bring back an unfixed month, which would show nothing had it been
    // fixed from the start.
    ASSERT_FALSE(wasFixed);
    TPlotAxis& left = view.Plot().AxisLeft();
    // Read before the drag: the weight the axis shows 30 pixels above the handle is the weight the
    // month should end up with.
    const float target = left.Value(handle.Y - 30);
    dragBy(view, handle, 0, -30, false);
    // The farm is suspended for as long as the button is held and resumes at the release.
    EXPECT_TRUE(m_farm.Suspended());
    view.Handles().MouseUpAt(handle.X, handle.Y - 30);
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_TRUE(heifers().GetFixedStartLwt(code));
    EXPECT_NEAR(monthStart(code).StartLwt(), target, 0.5f);
    const TUndoLogItem& entry = lastEntry();
    EXPECT_EQ(entry.Element(), "Live Weight Plot");
    EXPECT_EQ(entry.Operand(), "1-Year Heifers");
    // One undo has to take back both effects of the drag, the weight and the fixed mark.
    m_root.Undo(entry.Began());
    EXPECT_FLOAT_EQ(monthStart(code).StartLwt(), before);
    EXPECT_FALSE(heifers().GetFixedStartLwt(code));
}

// Press and release at the same point make a click, which flips the fixed mark and leaves the undo
// log alone. The position is copied because painting in between places the handles again.
TEST_F(ProdEdits, AClickOnALiveWeightHandleTogglesItsFixedStartWithoutAnEntry) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phLiveWeight);
    ASSERT_FALSE(handles.empty());
    const std::int32_t code = handles.front()->Code;
    const int x = handles.front()->X;
    const int y = handles.front()->Y;
    const int entries = UndoLog().Count();
    view.Handles().MouseDownAt(x, y);
    view.Handles().MouseUpAt(x, y);
    EXPECT_TRUE(heifers().GetFixedStartLwt(code));
    // The handle shows the mark through Selected only after a new paint.
    paint(view);
    EXPECT_TRUE(handlesOf(view, HandleKind::phLiveWeight).front()->Selected);
    view.Handles().MouseDownAt(x, y);
    view.Handles().MouseUpAt(x, y);
    EXPECT_FALSE(heifers().GetFixedStartLwt(code));
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(ProdEdits, ACancelledDragLeavesTheModelAsBeforeAndTheFarmResumed) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phLiveWeight);
    ASSERT_FALSE(handles.empty());
    const std::int32_t code = handles.front()->Code;
    const float before = monthStart(code).StartLwt();
    const int entries = UndoLog().Count();
    dragBy(view, *handles.front(), 0, -40, false);
    EXPECT_TRUE(view.Dragging());
    ASSERT_GT(view.XORLines().Current().Count(), 0);
    // The model already follows the handle during the drag. Cancelling therefore has to put the
    // old weight back, not just drop the band.
    EXPECT_NE(monthStart(code).StartLwt(), before);
    view.Handles().CancelDrag();
    EXPECT_FALSE(view.Dragging());
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_FLOAT_EQ(monthStart(code).StartLwt(), before);
    EXPECT_FALSE(heifers().GetFixedStartLwt(code));
    EXPECT_EQ(UndoLog().Count(), entries);
}

// Each segment runs from a period's start weight to its end weight, in pixels of the left axis,
// and the drag is left open so the band can be compared with the model.
TEST_F(ProdEdits, TheRubberBandHasASegmentPerDisplayPeriodFromTheModel) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phLiveWeight);
    ASSERT_FALSE(handles.empty());
    dragBy(view, *handles.front(), 0, -10, false);
    TMobPeriodSet& periods = heifers().MobPeriods().AllUnits().Display();
    const TXORLine& line = view.XORLines().Current();
    ASSERT_EQ(line.Count(), periods.Count());
    TPlotAxis& left = view.Plot().AxisLeft();
    for (int i = 0; i < periods.Count(); ++i) {
        SCOPED_TRACE(i);
        TMobSubPeriod& sub = periods.GetPeriod(i)->All();
        // A period without animals is drawn at 0 so the band keeps one segment per period and the
        // indexes match.
        EXPECT_EQ(line.GetItem(i).Y1, left.Position(sub.Any() ? sub.StartLwt() : 0.0f));
        EXPECT_EQ(line.GetItem(i).Y2, left.Position(sub.Any() ? sub.EndLwt() : 0.0f));
    }
    // Ends the drag first, so that the start weight read next is not one still being dragged.
    view.Handles().MouseUpAt(0, 0);
    // A partner's drag draws the band here and changes nothing.
    const float start = monthStart(handles.front()->Code).StartLwt();
    view.pltLwtDragMove(false);
    EXPECT_EQ(view.XORLines().Current().Count(), periods.Count());
    EXPECT_FLOAT_EQ(monthStart(handles.front()->Code).StartLwt(), start);
}

TEST_F(ProdEdits, DraggingADryOffMovesItToTheDayUnderTheHandle) {
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    TNewDryOff& event = addDryOffInOctober(view);
    const double before = event.EventDate();
    paint(view);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phEventDate);
    ASSERT_EQ(handles.size(), dryOffs().size());
    TDragHandle* handle = nullptr;
    for (TDragHandle* each : handles)
        if (each->Event == &event) handle = each;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Target, TDragTarget::dtVLine);
    EXPECT_EQ(handle->Direction, TDragDirection::ddHorizontal);
    // Fixed before the drag, so the expected date does not depend on where the handle ends up.
    const int x = handle->X + 40;
    dragBy(view, *handle, 40, 0, false);
    // The way back from pixel to day: the axis gives a width, the month parts turn it into a date,
    // and rounding gives a whole day. The event has to match it exactly.
    const double expected =
        Round(cal().Display()->SubMonths().GetDateByWidth(view.Plot().AxisBottom().Value(x)));
    EXPECT_EQ(event.EventDate(), expected);
    EXPECT_GT(event.EventDate(), before);
    // The band ends with the event's line across the plot.
    const TXORLine& line = view.XORLines().Current();
    ASSERT_GT(line.Count(), 0);
    const auto& last = line.GetItem(line.Count() - 1);
    EXPECT_EQ(last.X1, last.X2);
    EXPECT_EQ(last.Y1, view.Plot().PlotRect().Bottom);
    EXPECT_EQ(last.Y2, view.Plot().PlotRect().Top);
    view.Handles().MouseUpAt(x, handle->Y);
    const TUndoLogItem& entry = lastEntry();
    EXPECT_EQ(entry.Element(), "Drying Off Date");
    m_root.Undo(entry.Began());
    // Read through the same reference, so undoing a move has to change this very event back and
    // not replace it.
    EXPECT_EQ(event.EventDate(), before);
}

TEST_F(ProdEdits, AMilkSolidsDragLeavesTheMonthSolvingForMilkSolids) {
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    std::vector<TDragHandle*> handles = handlesOf(view, HandleKind::phMilkSolids);
    ASSERT_FALSE(handles.empty());
    TDragHandle& handle = *handles.back();
    const std::int32_t code = handle.Code;
    // The month starts out solving for ME. Without that, the switch to milk solids and its undo
    // would prove nothing.
    ASSERT_EQ(cows().GetSolveFor(code, 0), TZevareSolveFor::sfME);
    const float target = view.Plot().AxisLeft().Value(handle.Y - 25);
    dragBy(view, handle, 0, -25, true);
    EXPECT_EQ(cows().GetSolveFor(code, 0), TZevareSolveFor::sfMS);
    TMonth& month = *cal().Display()->GetMonthByCode(code);
    // The two targets are read at opposite ends of the month, one on its first day and the other
    // on its last, and both must hold the value dragged to.
    EXPECT_FLOAT_EQ(cows().TargetMSTAD().GetValueAt(month.StartDateInt()), target);
    EXPECT_FLOAT_EQ(cows().TargetMSOAD().GetValueAt(month.EndDateInt()), target);
    const TUndoLogItem& entry = lastEntry();
    EXPECT_EQ(entry.Element(), "Milk Production");
    m_root.Undo(entry.Began());
    EXPECT_EQ(cows().GetSolveFor(code, 0), TZevareSolveFor::sfME);
}

TEST_F(ProdEdits, TheMenuAddsAndDeletesDryOffsAndUndoRestoresThem) {
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    TNewDryOff& event = addDryOffInOctober(view);
    // Item 3 deletes the clicked event, so it is hidden after a click on an empty place and shown
    // further down after a click on a handle.
    EXPECT_FALSE(view.mnuDryOff().Item(3).Visible);
    EXPECT_EQ(event.NewState(), TDryOffState::dosDry);
    EXPECT_EQ(event.EventDate(), Round(view.NewDate()));
    const TUndoLogItem& added = lastEntry();
    EXPECT_EQ(added.Action(), "Add");
    EXPECT_EQ(added.Element(), "Drying Off");
    EXPECT_EQ(added.Operand(), "Cows");

    paint(view);
    TDragHandle* handle = nullptr;
    for (TDragHandle* each : handlesOf(view, HandleKind::phEventDate))
        if (each->Event == &event) handle = each;
    ASSERT_NE(handle, nullptr);
    // Two pixels beside the handle's centre still counts as a hit.
    ASSERT_TRUE(view.pltLwtRightClick(handle->X + 2, handle->Y));
    EXPECT_EQ(view.SelEvent(), &event);
    EXPECT_TRUE(view.mnuDryOff().Item(3).Visible);
    const std::size_t count = dryOffs().size();
    // The date is copied because the event must not be read once it is deleted. The restored one
    // is looked for by this date and not by address.
    const double date = event.EventDate();
    view.mnuDryOff().Click(3);
    EXPECT_EQ(dryOffs().size(), count - 1);
    const TUndoLogItem& deleted = lastEntry();
    EXPECT_EQ(deleted.Action(), "Delete");
    EXPECT_EQ(deleted.Element(), "Event");
    m_root.Undo(deleted.Began());
    // Brings the event sets up to date after the undo, before dryOffs reads them again.
    cows().Events().RefreshSets();
    ASSERT_EQ(dryOffs().size(), count);
    bool restored = false;
    for (TNewDryOff* each : dryOffs()) restored = restored || each->EventDate() == date;
    EXPECT_TRUE(restored);
}

// Items 0 and 1; item 2 is covered by addDryOffInOctober. The event of the first round stays with
// the cows, so the list of earlier events is taken anew in each round.
TEST_F(ProdEdits, TheOtherMenuCommandsAddOnceAndTwiceADayEvents) {
    struct Case {
        int item;
        TDryOffState state;
        const char* element;
    };
    for (const Case each : {Case{0, TDryOffState::dosOAD, "Once-a-Day Milking"},
                            Case{1, TDryOffState::dosTAD, "Twice-a-Day Milking"}}) {
        SCOPED_TRACE(each.element);
        TFrameDairyProd view;
        open(view, TDairyState::dsLact, TProdView::pvMS);
        ASSERT_TRUE(view.pltLwtRightClick(300, view.Plot().PlotRect().Top + 2));
        const std::vector<TNewDryOff*> before = dryOffs();
        view.mnuDryOff().Click(each.item);
        TNewDryOff* event = added(before);
        EXPECT_EQ(event->NewState(), each.state);
        EXPECT_EQ(event->EventDate(), Round(view.NewDate()));
        EXPECT_EQ(lastEntry().Element(), each.element);
    }
}

TEST_F(ProdEdits, NoMenuWhileTheViewIsLocked) {
    TFrameDairyProd view;
    // Locked before opening, so the first paint already places no handles.
    view.SetLocked(true);
    open(view, TDairyState::dsLact, TProdView::pvMS);
    EXPECT_FALSE(view.pltLwtRightClick(300, 100));
    EXPECT_EQ(view.Handles().Count(), 0);
}

// Works on the table through its Total band, calling the cell handlers directly. Column 1 holds
// the start values and the month parts follow from column 2.
class ProdTableEdits : public ProdEdits {
protected:
    // Answers -1 when the current state and plot view have no such row, so check it where the row
    // may be absent.
    int rowOf(TFrameDairyProd& view, TProdRowType type) {
        for (int i = 0; i < view.Rows().Count(); ++i)
            if (view.Rows().GetRow(i)->RowType() == type) return i;
        return -1;
    }
    int columnOf(std::int32_t code) {
        TMonthList& parts = cal().Display()->SubMonths();
        // Only a whole-month part, sub-code 0, matches. The part with index 3, for instance, is in
        // column 5.
        for (int i = 0; i < parts.Count(); ++i)
            if (parts.GetMonth(i)->Code() == code && parts.GetMonth(i)->SubCode() == 0)
                return i + 2;
        return -1;
    }
    TCellState cellState(TFrameDairyProd& view, int col, int row) {
        RAdudIvaruv& grid = view.FairReport();
        TReportCellDraw cell(&grid);
        cell.Reset();
        cell.Col = col;
        cell.Row = row;
        grid.GetGroups(0).Total().GetOnGetCell()(grid, cell);
        return cell.State();
    }
    // Hands the text straight to the after-edit handler without asking whether the cell is
    // editable or the text a number. What the tests below see refused is thus refused by the
    // handler itself.
    void type(TFrameDairyProd& view, int row, int col, const std::string& text) {
        TReportCellDraw cell(&view.FairReport());
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        RAdudIvaruv& grid = view.FairReport();
        grid.GetGroups(0).Total().GetOnAfterEdit()(grid, cell);
    }
};

// The cow model of a second, equal farm solving for x kg milk solids in that month: the daily
// pasture per milker it needs, and the milk solids per milker it reaches.
struct SolvedForMilk {
    float Pasture = 0;
    float MilkSolids = 0;
};

// Gives the table entry an independent reference: the same two months are set to solve for milk
// solids directly, and the result is read after a forced run.
SolvedForMilk solveForMilkSolids(std::int32_t dragged, float draggedTarget, std::int32_t code,
                                 float x) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    auto& mob = static_cast<TDairy&>(*farm.Plan()->Enterprises().FindMobByName("Cows"));
    monitorFromJanuary2021(*mob.Cal());
    // The dragged month is included because the farm under test has that change too, and an
    // earlier month can affect the state in which the later one starts. Both target lists get the
    // value, as they do after a drag.
    for (const auto& [month, target] : {std::pair{dragged, draggedTarget}, std::pair{code, x}}) {
        mob.TargetMSTAD().SetDailyByMonth(month, 0, target);
        mob.TargetMSOAD().SetDailyByMonth(month, 0, target);
        mob.SetSolveFor(month, 0, TZevareSolveFor::sfMS);
    }
    mob.MobPeriods().AllUnits().ForceRun(true);
    auto* set = dynamic_cast<TDairyPeriodSet*>(mob.MobPeriods().AllUnits().GetMonthByCode(code, 0));
    SolvedForMilk solved;
    solved.Pasture = set->GetAvgDMPast(TDairyState::dsLact, true);
    solved.MilkSolids = mob.StockPeriods()
                            .AllUnits()
                            .GetMonthByCode(code, 0)
                            ->Data()
                            .InclOffFarm()
                            .GrossMilkSolids()
                            .DailyPerCurrentMilker();
    return solved;
}

TEST_F(ProdTableEdits, AMilkSolidsEntrySetsThePastureAndKeepsOtherMonthsTargets) {
    constexpr std::int32_t November = 202011;
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    TDragHandle* september = nullptr;
    // September is dragged first so there is a month with its own target that the November entry
    // could disturb.
    for (TDragHandle* each : handlesOf(view, HandleKind::phMilkSolids))
        if (each->Code == 202009) september = each;
    ASSERT_NE(september, nullptr);
    dragBy(view, *september, 0, -10, true);
    ASSERT_EQ(cows().GetSolveFor(202009, 0), TZevareSolveFor::sfMS);
    const float draggedTarget = cows().TargetMSTAD().GetDailyByMonth(202009, 0);

    // Slightly above the present value, so the entry asks for a real change in pasture.
    const float entered = milkPerMilker(November) + 0.1f;
    const float pastureBefore =
        cows().Intake().Past().GetDMRemoved(TDairyState::dsLact, November, 0);
    type(view, rowOf(view, TProdRowType::rtMS), columnOf(November), std::to_string(entered));
    EXPECT_EQ(lastEntry().Element(), "Milk Production");
    // Unlike a drag, an entry leaves its month solving for ME, with the pasture changed to reach
    // the milk solids. The dragged September keeps solving for milk solids.
    EXPECT_EQ(cows().GetSolveFor(November, 0), TZevareSolveFor::sfME);
    EXPECT_EQ(cows().GetSolveFor(202009, 0), TZevareSolveFor::sfMS);

    const SolvedForMilk solved = solveForMilkSolids(202009, draggedTarget, November, entered);
    const float pasture = cows().Intake().Past().GetDMRemoved(TDairyState::dsLact, November, 0);
    EXPECT_NE(pasture, pastureBefore);
    EXPECT_NEAR(pasture, solved.Pasture, 1e-3f);
    // Solving for ME on that pasture gives what solving for milk solids gave.
    EXPECT_NEAR(milkPerMilker(November), solved.MilkSolids, 0.02f);
}

TEST_F(ProdTableEdits, AWeightGainEntryIsTheMonthsPlannedGain) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    const int row = rowOf(view, TProdRowType::rtBWG);
    ASSERT_GE(row, 0);
    type(view, row, columnOf(202011), "0.65");
    EXPECT_FLOAT_EQ(heifers().GetBwg1(202011, 0), 0.65f);
    EXPECT_EQ(lastEntry().Element(), "Weight Gain");
    EXPECT_EQ(lastEntry().Operand(), "1-Year Heifers");
}

TEST_F(ProdTableEdits, TheStartBCSIsTheOpeningEventsAndARefusedValueChangesNothing) {
    TFrameDairyProd view;
    open(view, TDairyState::dsAll, TProdView::pvMS);
    const int row = rowOf(view, TProdRowType::rtBCS);
    ASSERT_GE(row, 0);
    type(view, row, 1, "5.5");
    EXPECT_FLOAT_EQ(cows().Events().Initial().BCS(), 5.5f);
    EXPECT_EQ(lastEntry().Element(), "Start BCS");
    const int entries = UndoLog().Count();
    // The refused 11 leaves 5.5 in place, yet the log still grows by one entry.
    type(view, row, 1, "11");
    EXPECT_FLOAT_EQ(cows().Events().Initial().BCS(), 5.5f);
    EXPECT_EQ(UndoLog().Count(), entries + 1);
}

// Here the log does not grow, in contrast to a number that is out of range. The month comes from a
// milk handle, so it is one that can be edited.
TEST_F(ProdTableEdits, TextThatIsNotANumberRunsNoSetter) {
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    const float bcs = cows().Events().Initial().BCS();
    const int entries = UndoLog().Count();
    type(view, rowOf(view, TProdRowType::rtBCS), 1, "12a");
    const std::int32_t code = handlesOf(view, HandleKind::phMilkSolids).front()->Code;
    type(view, rowOf(view, TProdRowType::rtMS), columnOf(code), "12a");
    EXPECT_FLOAT_EQ(cows().Events().Initial().BCS(), bcs);
    EXPECT_EQ(cows().GetSolveFor(code, 0), TZevareSolveFor::sfME);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(ProdTableEdits, ALockedViewTakesNoCellEdits) {
    constexpr std::int32_t November = 202011;
    TFrameDairyProd view;
    open(view, TDairyState::dsLact, TProdView::pvMS);
    const int msRow = rowOf(view, TProdRowType::rtMS);
    const int bcsRow = rowOf(view, TProdRowType::rtBCS);
    // Shown editable first, so the checks after locking can only differ because of the lock.
    EXPECT_EQ(cellState(view, columnOf(November), msRow), TCellState::csEditable);
    EXPECT_EQ(cellState(view, 1, bcsRow), TCellState::csEditable);
    view.SetLocked(true);
    EXPECT_NE(cellState(view, columnOf(November), msRow), TCellState::csEditable);
    EXPECT_NE(cellState(view, 1, bcsRow), TCellState::csEditable);
    const int entries = UndoLog().Count();
    const float bcs = cows().Events().Initial().BCS();
    const float pasture = cows().Intake().Past().GetDMRemoved(TDairyState::dsLact, November, 0);
    // Typed although the cells are no longer editable: the handler has to refuse as well, not just
    // the cell state.
    type(view, bcsRow, 1, "3");
    type(view, msRow, columnOf(November), "2.5");
    EXPECT_FLOAT_EQ(cows().Events().Initial().BCS(), bcs);
    EXPECT_EQ(cows().GetSolveFor(November, 0), TZevareSolveFor::sfME);
    EXPECT_FLOAT_EQ(cows().Intake().Past().GetDMRemoved(TDairyState::dsLact, November, 0), pasture);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(ProdEdits, ALockedViewPlacesNoLiveWeightHandles) {
    TFrameDairyProd view;
    open(view, heifers(), TDairyState::dsAll, TProdView::pvLwt);
    ASSERT_FALSE(handlesOf(view, HandleKind::phLiveWeight).empty());
    view.SetLocked(true);
    // The lock takes effect on the handles with the next paint, so without this line the old ones
    // would still be found.
    paint(view);
    EXPECT_TRUE(handlesOf(view, HandleKind::phLiveWeight).empty());
}

}  // namespace
}  // namespace verdane::test
