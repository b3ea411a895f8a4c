/*
 * Exercises a live-weight page that shows the same monthly weights as an editable table and as a
 * plot with draggable month handles. Painting places the handles, so each test selects a mob and
 * paints before it touches one. Typed cells and drags both end up as daily gains stored on the
 * mob, and the tests compare those gains, the fixed-month flags and the undo log before and after.
 * A drag suspends the farm until it ends, is cancelled or the page is destroyed.
 */
#include "screens/18-herd/FrameLiveWeights.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "plot/XORLines.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "stock/MobClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The table is the page's second band group; the column indices below count within it.
constexpr int LwtTableGroup = 1;
constexpr int LwtStartCol = 2;
constexpr int LwtGainCol = 3;
constexpr int LwtEndCol = 4;

// A mob of another species: the dairy mob is the only concrete mob, so the species is put in.
class TLiveWeightsBeef : public TDairy {
public:
    using TDairy::TDairy;
    TSpecies Species() const override { return TSpecies::spBeef; }
};

// Holds the canvas and the mouse, paint and lookup helpers. Months are addressed by display index
// in the tests and converted to calendar codes, which the mob and the handles use as keys.
class LiveWeightsTest : public HerdReportTest {
protected:
    // The undo log is reached through a global function, so its entries would otherwise carry over
    // into the next test. This body runs before the base fixture's members, the farm among them,
    // are destroyed.
    ~LiveWeightsTest() override { UndoLog().Clear(); }
    TDairy& heifers() { return static_cast<TDairy&>(mobNamed("1-Year Heifers")); }
    TCalendar& cal() { return *m_farm.Cal(); }
    // The drag plot's picture on a recording canvas of 900 by 320 pixels; the handles follow.
    void paint(TFrameLiveWeights& view) {
        // Drops the calls of the previous picture, so dashedLines counts a single paint.
        m_canvas.clear();
        // The right and bottom edges are inclusive: 0 to 899 is 900 pixels.
        const TRect rect{0, 0, 899, 319};
        PaintPlotPicture(
            view.pltLwt(), m_canvas, rect, rect,
            [&](Canvas& c, const TRect& area) { view.pltLwtPaint(c, area); }, {}, true);
    }
    void open(TFrameLiveWeights& view, TMob& mob) {
        view.SetSelObject(&mob);
        paint(view);
    }
    // Returns null when the month has no handle. The pointer leads into the page's own list, so
    // look the handle up again after a repaint.
    TDragHandle* handleOf(TFrameLiveWeights& view, std::int32_t code) {
        for (int i = 0; i < view.Handles().Count(); ++i)
            if (view.Handles().GetHandle(i).Code == code) return &view.Handles().GetHandle(i);
        return nullptr;
    }
    // Presses on the month's handle, passes the drag threshold, then moves to each y in turn.
    void dragTo(TFrameLiveWeights& view, std::int32_t code, const std::vector<int>& ys,
                bool release = true) {
        TDragHandle* handle = handleOf(view, code);
        // A failed assertion leaves only this helper, not the calling test, so callers check the
        // handle themselves before they use it.
        ASSERT_NE(handle, nullptr) << code;
        // The position is copied first, so that the moves below do not depend on what happens to
        // the handle during the drag.
        const int x = handle->X;
        const int y = handle->Y;
        TDragHandleList& handles = view.Handles();
        handles.MouseDownAt(x, y);
        // Five pixels are enough to turn the press into a drag; the status check makes sure of it,
        // as otherwise the release would count as a click.
        handles.MouseMoveAt(x, y + 5);
        ASSERT_EQ(handles.Status(), TDragStatus::dsDragging);
        for (const int each : ys) handles.MouseMoveAt(x, each);
        // Releases where the last move ended, so letting go adds no movement. Without a release
        // the drag stays open for the caller to inspect or cut short.
        if (release) handles.MouseUpAt(x, ys.empty() ? y + 5 : ys.back());
    }
    // One gain per display month, in display order. The tests compare these lists exactly, so even
    // a rounding difference after an undo would show.
    std::vector<float> gains(TMob& mob) {
        std::vector<float> list;
        for (int i = 0; i < cal().Display()->Months().Count(); ++i)
            list.push_back(mob.GetBwg(cal().Display()->Months().GetMonth(i)->Code()));
        return list;
    }
    std::int32_t monthCode(int i) { return cal().Display()->Months().GetMonth(i)->Code(); }
    // Gives null both when the month has no period set and when the set is empty, as it is before
    // a mob joins the herd.
    TMobSubPeriod* monthStart(TMob& mob, std::int32_t code) {
        TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
        return set && set->Count() > 0 ? &set->First()->All() : nullptr;
    }
    int dashedLines() const {
        int count = 0;
        for (const auto& call : m_canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Style == PenStyle::Dash)
                ++count;
        return count;
    }

    RecordingCanvas m_canvas;
};

TEST_F(LiveWeightsTest, TheTableShowsEachDisplayMonthsStartWeightGainAndEndWeight) {
    TFrameLiveWeights view;
    open(view, heifers());
    RAdudIvaruvGroup& table = view.FairReport().GetGroups(LwtTableGroup);
    ASSERT_EQ(table.Data().RowCount(), 12);
    EXPECT_EQ(view.FairReport().SelGroup(), LwtTableGroup);
    EXPECT_EQ(BandCell(view, LwtTableGroup, TBandType::btColHeader, LwtGainCol, 3)->Text(), "g/d");
    int stocked = 0;
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        const std::int32_t code = monthCode(r);
        TMobPeriodSet* set = heifers().MobPeriods().AllUnits().GetMonthByCode(code, 0);
        // A month without animals still has a set; it is merely empty.
        ASSERT_NE(set, nullptr);
        // The heifers join the herd before the season's last month.
        if (!set->Any()) {
            EXPECT_EQ(dataCell(view, LwtStartCol, r, LwtTableGroup)->Text(), "");
            EXPECT_FALSE(dataCell(view, LwtGainCol, r, LwtTableGroup).editable());
            continue;
        }
        ++stocked;
        // Shown with the mob's live-weight decimals, none for dairy.
        EXPECT_NEAR(dataCell(view, LwtStartCol, r, LwtTableGroup)->AsFloat(),
                    set->First()->All().StartLwt(), 0.5);
        BandCell gain = dataCell(view, LwtGainCol, r, LwtTableGroup);
        EXPECT_EQ(gain->Decimals, 0);
        // Gains are stored in kilograms per day and shown here in grams: 0.25 is displayed as 250.
        // The tolerance of half a unit allows for rounding to whole numbers.
        EXPECT_NEAR(gain->AsFloat(), heifers().GetBwg(code) * 1000.0f, 0.5);
        EXPECT_TRUE(gain.editable());
        EXPECT_NEAR(dataCell(view, LwtEndCol, r, LwtTableGroup)->AsFloat(),
                    set->Last()->All().EndLwt(), 0.5);
    }
    // Keeps the test from passing on blank rows alone.
    EXPECT_GE(stocked, 10);
    // The weighing events are the list's.
    EXPECT_EQ(view.Frame().Filter(), 8192u);
    EXPECT_EQ(view.Frame().SelObject(), &heifers());
}

TEST_F(LiveWeightsTest, ABeefMobShowsItsGainsInKilogramsPerDay) {
    TMobList& list = heifers().Enterprise()->Mobs();
    // The list takes over the pointer and hands back a reference, which is cast to the type just
    // created.
    auto& beef =
        static_cast<TLiveWeightsBeef&>(*list.Add(std::make_unique<TLiveWeightsBeef>(&list)));
    beef.Names().SetByCode(cal().Run()->Start1Code(), "Steers");
    beef.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    beef.SetMixedAge(false);
    beef.SetStartAge(10);
    // The initial event supplies the animals and their weight, giving the mob something to show in
    // the table.
    beef.Events().Initial().SetNumber(20);
    beef.Events().Initial().SetLiveWt(300);
    beef.SetBwg(monthCode(2), 0.6f);
    TFrameLiveWeights view;
    open(view, beef);
    EXPECT_EQ(BandCell(view, LwtTableGroup, TBandType::btColHeader, LwtGainCol, 3)->Text(), "kg/d");
    BandCell gain = dataCell(view, LwtGainCol, 2, LwtTableGroup);
    // Kilograms need a decimal that grams do not: 0.6 would round to 1.
    EXPECT_EQ(gain->Decimals, 1);
    EXPECT_EQ(gain->Text(), "0.6");
    // Typed in kg/d and stored as typed.
    typeInto(view, LwtGainCol, 3, "0.9", LwtTableGroup);
    // A gram column would have divided the entry by 1000 and stored 0.0009.
    EXPECT_FLOAT_EQ(beef.GetBwg(monthCode(3)), 0.9f);
}

TEST_F(LiveWeightsTest, TypedGainsAndEndWeightsAreStoredAndAMistypedNumberChangesNothing) {
    TFrameLiveWeights view;
    open(view, heifers());
    const std::int32_t code = monthCode(4);
    std::vector<std::string> messages;
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});

    // 250 grams typed become 0.25 kilograms stored.
    typeInto(view, LwtGainCol, 4, "250", LwtTableGroup);
    EXPECT_FLOAT_EQ(heifers().GetBwg(code), 0.25f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Weight Gain");
    EXPECT_TRUE(messages.empty());

    // Counted after the valid edit, so the rejected one must leave the log at exactly this length.
    const int entries = UndoLog().Count();
    typeInto(view, LwtGainCol, 4, "12a", LwtTableGroup);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "'12a' is not a valid number.");
    EXPECT_FLOAT_EQ(heifers().GetBwg(code), 0.25f);
    EXPECT_EQ(UndoLog().Count(), entries);

    TMobPeriodSet* set = heifers().MobPeriods().AllUnits().GetMonthByCode(monthCode(6), 0);
    const float target = set->Last()->All().EndLwt() + 12.0f;
    // The mistyped weight comes first, to show that it does not block the valid entry after it.
    typeInto(view, LwtEndCol, 6, "x", LwtTableGroup);
    typeInto(view, LwtEndCol, 6, std::to_string(target), LwtTableGroup);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Live Weight");
    // The set is fetched again, because the edit changed the weights and the earlier pointer dates
    // from before it.
    set = heifers().MobPeriods().AllUnits().GetMonthByCode(monthCode(6), 0);
    EXPECT_NEAR(set->Last()->All().EndLwt(), target, 0.5f);
}

TEST_F(LiveWeightsTest, HandlesSitOnMonthsWithAnimalsAtTheirStart) {
    struct Case {
        const char* name;
        TOpenState openState;
        int displayShift;
        bool firstHasHandle;
    };
    // The first display month has its own rule: its handle appears only when the initial weight
    // can be edited. Each of the last two rows breaks one condition, the opening state or the
    // display starting with the run.
    const Case cases[] = {
        {"opening on its own at the run's start", TOpenState::osNone, 0, true},
        {"opening as aged stock", TOpenState::osAged, 0, false},
        {"display range after the run's start", TOpenState::osNone, 1, false},
    };
    const std::int32_t displayStart = cal().Display()->Start1Code();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        heifers().SetOpenState(row.openState);
        // A shift of 1 starts the display at the run's second month, whose start weight follows
        // from the month before.
        TMonth* shifted = cal().Run()->Months().GetMonth(row.displayShift);
        cal().Display()->SetStart1Code(shifted->Code());
        TFrameLiveWeights view;
        open(view, heifers());
        EXPECT_EQ(view.CanEditInitial(), row.firstHasHandle);
        const TMonthList& months = cal().Display()->Months();
        EXPECT_EQ(handleOf(view, months.First()->Code()) != nullptr, row.firstHasHandle);
        // Later months need just one animal at their start, whatever the opening state.
        for (int i = 1; i < months.Count(); ++i) {
            TMobSubPeriod* start = monthStart(heifers(), months.GetMonth(i)->Code());
            const bool expected = start != nullptr && start->InitialNumber() >= 1;
            TDragHandle* handle = handleOf(view, months.GetMonth(i)->Code());
            ASSERT_EQ(handle != nullptr, expected) << i;
            if (!handle) continue;
            // The handle must sit on the pixel that the axis gives for the month's start weight.
            EXPECT_EQ(handle->Y, view.pltLwt().AxisLeft().Position(start->StartLwt()));
            EXPECT_EQ(handle->Selected, heifers().GetFixedStartLwt(months.GetMonth(i)->Code()));
        }
        // The cases share one farm, so both settings go back before the next row.
        heifers().SetOpenState(TOpenState::osNone);
        cal().Display()->SetStart1Code(displayStart);
    }
}

TEST_F(LiveWeightsTest, AMonthWithoutAnimalsAtItsStartHasNoHandle) {
    // The calves are born into the season, and some mobs leave before its end.
    TMobList& mobs = heifers().Enterprise()->Mobs();
    int emptyMonths = 0;
    for (int m = 0; m < mobs.Count(); ++m) {
        TMob& mob = *mobs.GetMob(m);
        SCOPED_TRACE(mob.Name());
        TFrameLiveWeights view;
        open(view, mob);
        // Starts at 1 because the first month's handle also depends on whether the initial weight
        // can be edited.
        for (int i = 1; i < 12; ++i) {
            TMobSubPeriod* start = monthStart(mob, monthCode(i));
            if (start && start->InitialNumber() >= 1) continue;
            ++emptyMonths;
            EXPECT_EQ(handleOf(view, monthCode(i)), nullptr) << i;
        }
    }
    // Shows that the loop met at least one month without animals and did not skip them all.
    EXPECT_GT(emptyMonths, 0);
}

TEST_F(LiveWeightsTest, ADragSetsTheStartWeightFixesTheMonthAndOneUndoRestoresTheGains) {
    TFrameLiveWeights view;
    open(view, heifers());
    const std::vector<float> before = gains(heifers());
    const std::int32_t code = monthCode(6);
    const int entries = UndoLog().Count();
    TDragHandle* handle = handleOf(view, code);
    ASSERT_NE(handle, nullptr);
    // The drag ends 4 pixels above the handle, after passing through 8 and 2 pixels above it, so
    // only the last position may count.
    const int y = handle->Y - 4;
    dragTo(view, code, {handle->Y - 8, handle->Y - 2, y});
    EXPECT_FALSE(view.Dragging());
    // The page's own entry saw no change and gave way to the drag's.
    int dragEntries = 0;
    // Three moves must leave a single entry, or one undo would not bring back all the gains.
    for (int i = 0; i < UndoLog().Count(); ++i)
        if (UndoLog().GetItem(i).Element() == "Weight Plot") ++dragEntries;
    EXPECT_EQ(dragEntries, 1);
    EXPECT_LE(UndoLog().Count(), entries + 1);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Element(), "Weight Plot");
    EXPECT_EQ(entry.Operand(), "1-Year Heifers");
    EXPECT_TRUE(heifers().GetFixedStartLwt(code));
    // Turns the release pixel back into a weight. Pixels are coarser than weights, hence the
    // tolerance below.
    const float wanted = view.pltLwt().AxisLeft().Value(y);
    EXPECT_NEAR(monthStart(heifers(), code)->StartLwt(), wanted, 0.5f);
    EXPECT_NE(gains(heifers()), before);
    // The rubber band is gone.
    EXPECT_EQ(view.XORLines().Current().Count(), 0);

    // Undoing to the moment the entry began must restore the gains exactly and also clear the
    // fixed flag that the drag set.
    m_root.Undo(entry.Began());
    EXPECT_EQ(gains(heifers()), before);
    EXPECT_FALSE(heifers().GetFixedStartLwt(code));
}

TEST_F(LiveWeightsTest, MovesStartFromTheGainsOfTheDragsStart) {
    TFrameLiveWeights view;
    open(view, heifers());
    const std::int32_t code = monthCode(5);
    TDragHandle* handle = handleOf(view, code);
    ASSERT_NE(handle, nullptr);
    // Smaller y values are higher on the plot, so this pulls the weight up.
    const int y = handle->Y - 30;
    dragTo(view, code, {y}, false);
    ASSERT_TRUE(view.Dragging());
    // Gains after one direct move to y, for comparison with a longer way to the same place.
    const std::vector<float> once = gains(heifers());
    // The band follows the new curve, one segment a displayed period.
    TXORLine& band = view.XORLines().Current();
    TMobPeriodSet& periods = heifers().MobPeriods().AllUnits().Display();
    ASSERT_EQ(band.Count(), periods.Count());
    EXPECT_EQ(band.GetItem(0).Y1,
              view.pltLwt().AxisLeft().Position(periods.GetPeriod(0)->All().StartLwt()));
    // Overshoots by 25 pixels and returns to y. If each move built on the one before, the gains
    // would be altered twice and could drift from the first result.
    view.Handles().MouseMoveAt(handle->X, y - 25);
    view.Handles().MouseMoveAt(handle->X, y);
    EXPECT_EQ(gains(heifers()), once);
    view.Handles().MouseUpAt(handle->X, y);
    EXPECT_FALSE(view.Dragging());
}

TEST_F(LiveWeightsTest, ADragCutShortResumesTheFarm) {
    const std::int32_t code = monthCode(5);
    for (const bool closeWindow : {false, true}) {
        SCOPED_TRACE(closeWindow ? "page closed" : "focus lost");
        // Held by pointer so that the page can be destroyed in the middle of a drag.
        auto view = std::make_unique<TFrameLiveWeights>();
        open(*view, heifers());
        TDragHandle* handle = handleOf(*view, code);
        ASSERT_NE(handle, nullptr);
        // The button stays down, which leaves the drag open and the farm suspended.
        dragTo(*view, code, {handle->Y - 3}, false);
        ASSERT_TRUE(view->Dragging());
        EXPECT_TRUE(m_farm.Suspended());
        if (closeWindow) {
            // Destroying the page has to resume the farm, since no mouse release will follow.
            view.reset();
        } else {
            view->Handles().CancelDrag();
            EXPECT_FALSE(view->Dragging());
            EXPECT_EQ(view->XORLines().Current().Count(), 0);
        }
        // Both ways out must lead here; a farm left suspended would outlast the page.
        EXPECT_FALSE(m_farm.Suspended());
    }
}

TEST_F(LiveWeightsTest, ADragAfterAFixedMonthChangesOnlyTheGainsFromThatMonth) {
    const std::int32_t fixed = monthCode(3);
    const std::int32_t dragged = monthCode(8);
    // The fixed start weight of month 3 acts as an anchor that the drag may not move.
    heifers().SetFixedStartLwt(fixed, true);
    TFrameLiveWeights view;
    open(view, heifers());
    const std::vector<float> before = gains(heifers());
    TDragHandle* handle = handleOf(view, dragged);
    ASSERT_NE(handle, nullptr);
    dragTo(view, dragged, {handle->Y - 30});
    const std::vector<float> after = gains(heifers());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The weight at the start of month 8 results from the gains of months 3 to 7, so those
        // five change. Months 0 to 2 lead up to the anchor, and the gains from month 8 on keep
        // their values.
        if (i >= 3 && i < 8)
            EXPECT_NE(after[i], before[i]);
        else
            EXPECT_EQ(after[i], before[i]);
    }
}

TEST_F(LiveWeightsTest, AClickTogglesTheFixedFlagAndNothingElse) {
    TFrameLiveWeights view;
    open(view, heifers());
    const std::int32_t code = monthCode(4);
    const std::vector<float> before = gains(heifers());
    const int entries = UndoLog().Count();
    TDragHandle* handle = handleOf(view, code);
    ASSERT_NE(handle, nullptr);
    // A press and release without movement is a click. The first sets the flag and the second
    // clears it, and neither writes to the undo log.
    for (const bool expected : {true, false}) {
        view.Handles().MouseDownAt(handle->X, handle->Y);
        view.Handles().MouseUpAt(handle->X, handle->Y);
        EXPECT_EQ(heifers().GetFixedStartLwt(code), expected);
        EXPECT_EQ(gains(heifers()), before);
        EXPECT_EQ(UndoLog().Count(), entries);
        EXPECT_FALSE(view.Dragging());
        // The handle takes over the new flag when the plot is painted, after which it has to be
        // looked up again.
        paint(view);
        handle = handleOf(view, code);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->Selected, expected);
    }
}

TEST_F(LiveWeightsTest, NothingHappensWhileLockedOrForAnotherPanel) {
    const std::int32_t code = monthCode(5);
    const std::vector<float> before = gains(heifers());
    {
        TFrameLiveWeights view;
        open(view, heifers());
        // A locked page still paints its handles, so the mouse can reach them and the page itself
        // has to ignore the result.
        view.SetLocked(true);
        paint(view);
        const int entries = UndoLog().Count();
        TDragHandle* handle = handleOf(view, code);
        ASSERT_NE(handle, nullptr);
        // The handle list still goes through its dragging state, as the helper asserts; only the
        // farm data must stay as it was.
        dragTo(view, code, {handle->Y - 30});
        view.Handles().MouseDownAt(handle->X, handle->Y);
        view.Handles().MouseUpAt(handle->X, handle->Y);
        EXPECT_EQ(UndoLog().Count(), entries);
        EXPECT_EQ(gains(heifers()), before);
        EXPECT_FALSE(heifers().GetFixedStartLwt(code));
        EXPECT_FALSE(dataCell(view, LwtGainCol, 5, LwtTableGroup).editable());
        // The cell is not editable, so the typed text must not reach the mob.
        typeInto(view, LwtGainCol, 5, "900", LwtTableGroup);
        EXPECT_EQ(gains(heifers()), before);
    }
    TFrameLiveWeights view;
    open(view, heifers());
    const int entries = UndoLog().Count();
    // Gives the list a pressed handle, so the calls below are ignored because of their argument
    // and not for want of a handle.
    view.Handles().MouseDownAt(handleOf(view, code)->X, handleOf(view, code)->Y);
    // False stands for an event from another panel. Start, click and end are each called directly
    // and must leave the mob and the undo log alone.
    view.DragStart(false);
    EXPECT_FALSE(view.Dragging());
    view.DragClick(false);
    view.DragEnd(false);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_FALSE(heifers().GetFixedStartLwt(code));
    EXPECT_EQ(gains(heifers()), before);
}

TEST_F(LiveWeightsTest, ANameChangeAddsTheNameColumnAndADashedLine) {
    TMob& mob = heifers();
    {
        TFrameLiveWeights view;
        open(view, mob);
        EXPECT_EQ(headerCell(view, 0, 0, LwtTableGroup)->ColWidth, 0);
        EXPECT_EQ(dashedLines(), 0);
    }
    // The new name starts at month index 4, so the first name covers rows 0 to 3, a span of four.
    mob.Names().SetByCode(monthCode(4), "Rising Twos");
    TFrameLiveWeights view;
    open(view, mob);
    EXPECT_EQ(headerCell(view, 0, 0, LwtTableGroup)->ColWidth, 0.5);
    EXPECT_EQ(headerCell(view, 0, 0, LwtTableGroup)->ColSpan, 2);
    BandCell first = dataCell(view, 0, 0, LwtTableGroup);
    EXPECT_EQ(first->Text(), "1-Year Heifers");
    EXPECT_EQ(first->RowSpan, 4);
    EXPECT_TRUE(first->RotateText);
    EXPECT_EQ(dataCell(view, 0, 4, LwtTableGroup)->Text(), "Rising Twos");
    // Row 5 lies within the second name's span and stays blank.
    EXPECT_EQ(dataCell(view, 0, 5, LwtTableGroup)->Text(), "");
    // One change of name draws one dashed line; the unchanged mob above had none.
    EXPECT_EQ(dashedLines(), 1);
}

TEST_F(LiveWeightsTest, TheLegendShowsTheConceptusOnlyForAMobWithOne) {
    struct Case {
        const char* mob;
        bool conceptus;
    };
    for (const Case& row : {Case{"Cows", true}, Case{"1-Year Heifers", false}}) {
        SCOPED_TRACE(row.mob);
        // Checks the farm's data first, so a changed mob is not mistaken for a wrong legend.
        ASSERT_EQ(mobNamed(row.mob).HasConceptus(), row.conceptus);
        TFrameLiveWeights view;
        open(view, mobNamed(row.mob));
        EXPECT_EQ(view.LegendPanelLwtVisible(), row.conceptus);
        // Without a conceptus the legend is empty as well as hidden.
        ASSERT_EQ(view.LegendPanelLwt().Count(), row.conceptus ? 1 : 0);
        if (row.conceptus) {
            EXPECT_EQ(view.LegendPanelLwt().GetItem(0)->Caption, "Conceptus");
            EXPECT_EQ(view.LegendPanelLwt().GetItem(0)->Color, RGB(255, 0, 0));
        }
    }
}

}  // namespace
}  // namespace verdane::test
