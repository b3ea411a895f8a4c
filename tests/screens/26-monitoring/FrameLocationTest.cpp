/*
 * Exercises the location page's model without a widget: the plot's steps and handles, the table of
 * month-end numbers, and the edits that place a mob's animals on or off the farm. The tests show a
 * mob, act through typed cells, clicks or a scripted drag, and then compare the page, the mob's
 * stored relocation events and the undo log. Edits reach the mob's events at once, but the herd is
 * run only when the page is next shown, so the order of edit, show and check matters. The last
 * test reaches the page by its menu name and through the console.
 */
#include "screens/26-monitoring/FrameLocation.h"

#include "../../platform/ScratchFolder.h"
#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/Enterprise.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/LocationData.h"
#include "herd/MobCluster.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Relocate.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "plot/XORLines.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace verdane::test {
namespace {

class LocationTest : public HerdReportTest {
protected:
    // The undo log is shared by the whole program, so entries left here would be counted by the
    // next test. The body runs before m_view and the base's farm are destroyed.
    ~LocationTest() override { UndoLog().Clear(); }
    // Selecting the mob does not stand alone: the refresh after it brings the page up to date.
    // Tests call this again for the same mob to make the page take up changes made behind its
    // back.
    TFrameLocation& show(TMob& mob) {
        m_view.SetSelObject(&mob);
        m_view.Refresh();
        return m_view;
    }
    TCalendar& cal() { return *m_farm.Cal(); }
    // Takes the row first, while BandCell wants the column first. Row 0 is the heading, 1 off
    // farm, 2 on farm and 3 the total; column 0 holds the captions.
    BandCell totals(int row, int col) { return BandCell(m_view, 0, TBandType::btTotal, col, row); }
    // Hands the text straight to the total band's edit handler and asks no cell whether it may be
    // edited. The tests on grazed-off and locked pages rely on this: there the handler itself has
    // to refuse the edit.
    void typeOffFarm(int col, const std::string& text) {
        RAdudIvaruv& grid = m_view.FairReport();
        TReportCellDraw edit(&grid);
        edit.Col = col;
        edit.Row = 1;
        edit.SetText(text);
        grid.GetGroups(0).Total().OnAfterEdit(grid, edit);
    }
    // Date, direction, measure and value of every stored relocation of the mob.
    static std::vector<std::tuple<std::int32_t, int, int, float>> relocations(TMob& mob) {
        // Holding plain values instead of event pointers lets two snapshots be compared with ==,
        // even when events were created or removed in between. The order is that of the mob's
        // event list, so a change of order counts as a difference.
        std::vector<std::tuple<std::int32_t, int, int, float>> list;
        for (TMobEvent* event : mob.Events().All().Events())
            if (auto* r = dynamic_cast<TRelocate*>(event))
                list.emplace_back(r->DateInt(), static_cast<int>(r->Direction()),
                                  static_cast<int>(r->Measure()), r->Value());
        return list;
    }
    int ratifiedEntries() { return UndoLog().RatifiedCount(); }
    // The first node with animals and dries whose whole month column is the nth.
    int nodeOfColumn(int col) {
        // Columns count from 1 because of the caption column, while the month list counts from 0.
        // The result is the index of the step that starts on the month's first day, or -1 when the
        // loop finds none.
        const TMonth& month = *cal().Display()->SubMonths().GetMonth(col - 1);
        const TLocationPeriod* step = m_view.LocationData().FindByStartDay(month.StartDateInt());
        for (int i = 0; i < m_view.LocationData().Count(); ++i)
            if (m_view.LocationData().GetPeriod(i) == step) return i;
        return -1;
    }

    // As a member of the derived class it is destroyed before the farm in the base, which it
    // points into.
    TFrameLocation m_view;
};

// Young stock grazed off the farm are all off it, month by month, as the plot and the table
// show; their ownership places them, so nothing on the page moves them and the relocation
// events and the return option, which would not, stay away.
TEST_F(LocationTest, AGrazedOffMobShowsItsAnimalsOffTheFarmAndTakesNoEdit) {
    TMob& heifers = mobNamed("1-Year Heifers");
    ASSERT_EQ(heifers.Ownership(), TOwnership::osGrazedOff);
    TFrameLocation& view = show(heifers);
    EXPECT_TRUE(view.ContentVisible());
    EXPECT_FALSE(view.Relocatable());
    EXPECT_FALSE(view.pnlEventsVisible());
    EXPECT_EQ(view.ColCount(), 12);
    ASSERT_FALSE(view.Steps().empty());
    int withAnimals = 0;
    for (const TLocationStep& step : view.Steps()) {
        EXPECT_EQ(step.NumOnFarm, 0);
        if (step.NumTot > 0) ++withAnimals;
    }
    // Keeps the loop above from passing on an empty mob, where nobody on the farm would prove
    // nothing.
    EXPECT_GT(withAnimals, 0);
    EXPECT_TRUE(view.Handles().empty());
    EXPECT_EQ(view.Legend().Count(), 2);
    for (int col = 1; col <= view.ColCount(); ++col) {
        SCOPED_TRACE(col);
        EXPECT_FALSE(totals(1, col).editable());
        EXPECT_EQ(totals(2, col)->AsInteger(), 0) << "nobody on the farm";
        EXPECT_EQ(totals(1, col)->AsInteger(), totals(3, col)->AsInteger());
    }
    std::ostringstream dump;
    view.ExportToFile(dump, false);
    EXPECT_NE(dump.str().find("Off-Farm"), std::string::npos) << dump.str();
    // Both ways of editing are tried on a page that offers neither, and the snapshot has to come
    // out unchanged.
    const auto before = relocations(heifers);
    typeOffFarm(3, "10");
    view.edtAutoReturnClick(true);
    EXPECT_EQ(relocations(heifers), before);
    EXPECT_FALSE(heifers.AutoReturn());

    // Only the ownership changes, on the same mob and page, so it alone accounts for the cells and
    // the events pane coming to life.
    heifers.SetOwnership(TOwnership::osNormal);
    show(heifers);
    EXPECT_TRUE(view.Relocatable());
    EXPECT_TRUE(view.pnlEventsVisible());
    EXPECT_TRUE(totals(1, 3).editable());
}

TEST_F(LocationTest, TheCowsPlotTheirStepsOverTheTotalsOfEachMonthsLastStep) {
    TFrameLocation& view = show(cows());
    ASSERT_TRUE(view.ContentVisible());
    const TLocationData& model = view.LocationData();
    // More steps than months means that some months are divided, which the search for each month's
    // last step below needs to be a real test.
    ASSERT_GT(model.Count(), 12);
    EXPECT_EQ(view.pltLocation().AxisLeft().Caption1(), "Cow Numbers");
    EXPECT_EQ(view.pltLocation().AxisBottom().MaxValue(), 12.0f);
    std::int32_t largest = 0;
    for (int i = 0; i < model.Count(); ++i)
        largest = std::max(largest, model.GetPeriod(i)->NumTot());
    // The axis leaves a tenth of headroom above the largest total: 500 animals give a maximum of
    // 550.
    EXPECT_FLOAT_EQ(view.AxisMax(), 1.1f * static_cast<float>(largest));
    EXPECT_FLOAT_EQ(view.TotWidth(), 15.0f);
    EXPECT_FLOAT_EQ(view.MarginWidth(), 3.0f);
    ASSERT_EQ(view.Steps().size(), static_cast<std::size_t>(model.Count()));
    // An unexpanded month is one unit wide, so the steps run from 0 to 12 without a gap at either
    // end, and the grid line at a month's end has that month's number.
    EXPECT_FLOAT_EQ(view.Steps().front().X1, 0.0f);
    EXPECT_FLOAT_EQ(view.Steps().back().X2, 12.0f);
    ASSERT_EQ(view.MonthLines().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(view.MonthLines()[i], static_cast<float>(i + 1)) << i;

    const char* captions[] = {"End of Month Numbers", "Off-Farm", "On-Farm", "Total"};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(totals(row, 0)->Text(), captions[row]);
    EXPECT_TRUE(totals(0, 0)->Italic);
    EXPECT_FALSE(totals(0, 0)->Bold);
    const auto shadowed = [](const TFrameSide& side) { return side.Visible && side.Width == 2; };
    EXPECT_TRUE(shadowed(totals(3, 0)->Frame.Bottom));
    const TMonthList& months = cal().Display()->SubMonths();
    for (int col = 1; col <= 12; ++col) {
        SCOPED_TRACE(col);
        const TMonth& month = *months.GetMonth(col - 1);
        EXPECT_EQ(totals(0, col)->Text(), month.Initial());
        EXPECT_EQ(view.HeaderImage(col), 3);
        // The month's last step.
        const TLocationPeriod* last = nullptr;
        // Each match overwrites the one before, so the last period starting on or before the
        // month's end remains; this needs the periods in order of start day. With starts on 1
        // June, 15 June and 1 July, June gets the one of 15 June.
        for (int i = 0; i < model.Count(); ++i)
            if (model.GetPeriod(i)->StartDay() <= month.EndDateInt()) last = model.GetPeriod(i);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(totals(1, col)->AsInteger(), last->NumOffFarm());
        EXPECT_EQ(totals(2, col)->AsInteger(), last->NumOnFarm());
        EXPECT_EQ(totals(3, col)->AsInteger(), last->NumTot());
        EXPECT_EQ(totals(1, col)->State(), TCellState::csEditable);
        EXPECT_EQ(totals(1, col)->Color, clWhite);
        EXPECT_EQ(totals(2, col)->Color, TFrameReport::EraFillColor(month.Era()));
        // Only the last column closes the table on the right, whereas the total row carries its
        // thick bottom line in every column.
        EXPECT_EQ(shadowed(totals(2, col)->Frame.Right), col == 12);
        EXPECT_TRUE(shadowed(totals(3, col)->Frame.Bottom));
    }

    // Lactating cows without the automatic return: dries and milkers, each off and on farm.
    ASSERT_TRUE(cows().HasLactation());
    ASSERT_FALSE(cows().AutoReturn());
    // Each kind of animal keeps one colour and the pattern tells the place: hatched for off the
    // farm, solid for on it.
    const std::vector<std::tuple<std::string, TColor, BrushStyle>> legend = {
        {"Dries - Off Farm", 0x00E3D2C1, BrushStyle::BDiagonal},
        {"Dries - On Farm", 0x00E3D2C1, BrushStyle::Solid},
        {"Milkers - Off Farm", 0x00ADD9F9, BrushStyle::BDiagonal},
        {"Milkers - On Farm", 0x00ADD9F9, BrushStyle::Solid}};
    ASSERT_EQ(view.Legend().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TPlotLegendItem& item = *view.Legend().GetItem(i);
        EXPECT_EQ(std::make_tuple(item.Caption, item.Color, item.Style),
                  legend[static_cast<std::size_t>(i)]);
    }

    // A handle per node or event step, at its on-farm height.
    int draggable = 0;
    for (int i = 0; i < model.Count(); ++i) {
        const TLPStatus status = model.GetPeriod(i)->Status();
        // The condition adds 1 or 0. Steps of any other status are not draggable and must have no
        // handle, which is why the sizes have to be equal.
        draggable += status == TLPStatus::lpNode || status == TLPStatus::lpEvent ||
                     status == TLPStatus::lpOtherEvent;
    }
    ASSERT_EQ(static_cast<int>(view.Handles().size()), draggable);
    for (const TLocationHandle& handle : view.Handles())
        EXPECT_EQ(handle.Y, static_cast<float>(model.GetPeriod(handle.Step)->NumOnFarm()));

    // The events pane lists the relocations of all months; its height is kept under "Location".
    EXPECT_EQ(view.Frame().Filter(), EventTypeBit(29));
    EXPECT_EQ(view.Frame().MonthCode(), 0);
    EXPECT_EQ(view.Frame().SelObject(), &cows());
    EXPECT_TRUE(view.pnlEventsVisible());
    view.Splitter1Moved(150);
    // A new page reads the height back, so it must have been stored outside the page that was
    // resized.
    EXPECT_EQ(TFrameLocation().pnlEventsHeight(), 150);
    // The undo point of edits: an entry for the mob.
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Weights");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Operand(), "Cows");

    // Calves are "Numbers", with one dry colour for off and on farm.
    show(mobNamed("Heifer Calves"));
    EXPECT_EQ(view.pltLocation().AxisLeft().Caption1(), "Numbers");
    ASSERT_EQ(view.Legend().Count(), 2);
    EXPECT_EQ(view.Legend().GetItem(0)->Caption, "Off Farm");
    EXPECT_EQ(view.Legend().GetItem(1)->Caption, "On Farm");
}

TEST_F(LocationTest, WithTheAutomaticReturnStepsWithoutDriesHaveNoHandle) {
    // Set before the page is shown, as the checks below read the option from the page. The milkers
    // then need one legend entry instead of two, which makes three in all.
    cows().SetAutoReturn(true);
    TFrameLocation& view = show(cows());
    EXPECT_TRUE(view.edtAutoReturnChecked());
    EXPECT_TRUE(view.btnDetailEnabled());
    ASSERT_EQ(view.Legend().Count(), 3);
    EXPECT_EQ(view.Legend().GetItem(2)->Caption, "Milkers");
    // Calves without dries in some months: those nodes lose their handles.
    TMob& calves = mobNamed("Heifer Calves");
    calves.SetAutoReturn(true);
    show(calves);
    const TLocationData& model = view.LocationData();
    int nodesWithoutDries = 0;
    int nodesWithDries = 0;
    // The conditional picks one of the two counters and the increment applies to that one, so each
    // node is counted exactly once.
    for (int i = 0; i < model.Count(); ++i)
        if (model.GetPeriod(i)->Status() == TLPStatus::lpNode)
            ++(model.GetPeriod(i)->NumDry() == 0 ? nodesWithoutDries : nodesWithDries);
    EXPECT_GT(nodesWithoutDries, 0);
    // Only a lower bound, because steps with an event can carry handles as well as the nodes
    // counted here.
    EXPECT_GE(static_cast<int>(view.Handles().size()), nodesWithDries);
    for (const TLocationHandle& handle : view.Handles())
        EXPECT_GT(model.GetPeriod(handle.Step)->NumDry(), 0) << handle.Step;
    calves.SetAutoReturn(false);
    show(calves);
    // The counts come from the showing with the option on. With it off, the nodes without dries
    // must have their handles back too, so the sum of both is the least number.
    EXPECT_GE(static_cast<int>(view.Handles().size()), nodesWithDries + nodesWithoutDries);
}

TEST_F(LocationTest, ExpandingAMonthGivesThreeColumnsWithANodeAtEachPartStart) {
    TFrameLocation& view = show(cows());
    const int col = 3;
    const std::int32_t code = cal().Display()->SubMonths().GetMonth(col - 1)->Code();
    view.TotalClick(0, col);
    EXPECT_TRUE(cal().GetExpanded(code));
    // The expanded month trades one column for three: 12 - 1 + 3 = 14.
    EXPECT_EQ(view.ColCount(), 14);
    // Grid lines still at month ends only: the expanded month is 2.1 wide.
    ASSERT_EQ(view.MonthLines().size(), 12u);
    // Two months of width 1 and the expanded one of 2.1 end at 4.1. Over the whole year that is 11
    // + 2.1 = 13.1.
    EXPECT_FLOAT_EQ(view.MonthLines()[2], 4.1f);
    EXPECT_FLOAT_EQ(view.MonthLines().back(), 13.1f);
    // The heading is a single cell across the three parts, so the cells it covers carry no text of
    // their own.
    EXPECT_EQ(totals(0, col)->ColSpan, 3);
    EXPECT_EQ(totals(0, col + 1)->Text(), "");
    for (const int part : {col, col + 1, col + 2}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(view.HeaderImage(part), 2);
        const int step = nodeOfColumn(part);
        ASSERT_GE(step, 0);
        const TLPStatus status = view.LocationData().GetPeriod(step)->Status();
        // A node, unless an event is near.
        if (status == TLPStatus::lpNode) {
            bool hasHandle = false;
            for (const TLocationHandle& handle : view.Handles()) hasHandle |= handle.Step == step;
            EXPECT_TRUE(hasHandle);
        } else {
            EXPECT_NE(status, TLPStatus::lpNormal);
        }
    }
    EXPECT_EQ(view.HeaderImage(col + 3), 3);
    // The click lands on the second part, under the spanned heading, and must collapse the same
    // month as a click on its first column.
    view.TotalClick(0, col + 1);
    EXPECT_FALSE(cal().GetExpanded(code));
    EXPECT_EQ(view.ColCount(), 12);
}

TEST_F(LocationTest, TypingZeroOffFarmStoresASetToRelocationOnTheSubMonthsFirstDay) {
    TFrameLocation& view = show(cows());
    const int col = 5;
    const TMonth& month = *cal().Display()->SubMonths().GetMonth(col - 1);
    typeOffFarm(col, "0");
    // Looks for the event on the first day of the column's month, the day on which an edit in that
    // column has to take effect.
    auto* stored = dynamic_cast<TRelocate*>(cows().Events().Display().FindByDateAndType(
        month.StartDateInt(), TMobEventType::etRelocate));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Direction(), TRelocateDirection::rdSetTo);
    EXPECT_EQ(stored->Measure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(stored->Value(), 0.0f);
    EXPECT_EQ(view.Frame().SelEvent(), stored);

    // The same day again reuses it; the typed number is not limited here.
    typeOffFarm(col, "9999");
    EXPECT_EQ(stored->Value(), 9999.0f);
    // Two edits and still one relocation, so the second changed the stored event and did not add
    // another for that day.
    EXPECT_EQ(relocations(cows()).size(), 1u);

    // Read-only: the cells stay empty and nothing is written.
    view.SetLocked(true);
    view.Refresh();
    EXPECT_EQ(totals(1, col)->Text(), "");
    EXPECT_NE(totals(1, col)->State(), TCellState::csEditable);
    // The handler is called although the cell is no longer editable; the 9999 from before has to
    // survive.
    typeOffFarm(col, "3");
    EXPECT_EQ(stored->Value(), 9999.0f);
}

TEST_F(LocationTest, ShowingAnotherMobClearsItsLiveWeightAnchors) {
    TMob& heifers = mobNamed("Heifer Calves");
    const std::int32_t code = cal().Display()->Months().GetMonth(4)->Code();
    show(cows());
    // The cows are on the page at this point, so showing the heifers next is a change of mob, and
    // that change is what clears the flag.
    heifers.SetFixedStartLwt(code, true);
    show(heifers);
    EXPECT_FALSE(heifers.GetFixedStartLwt(code));
    // The same mob again keeps them.
    heifers.SetFixedStartLwt(code, true);
    show(heifers);
    EXPECT_TRUE(heifers.GetFixedStartLwt(code));
}

TEST_F(LocationTest, AScriptedDragRunsTheHerdOnceAfterItsEndAndUndoes) {
    TFrameLocation& view = show(cows());
    const auto before = relocations(cows());
    int runs = 0;
    TMob* dragged = &cows();
    // The step counts runs of the dragged mob but still runs every mob it is given; without the
    // call to RunMob the herd would not be worked out at all.
    m_root.Cluster().SetRunStep([&runs, dragged](TMob& mob, const TMobRunOptions& options) {
        if (&mob == dragged) ++runs;
        mob.RunMob(options);
    });
    ASSERT_FALSE(view.Handles().empty());
    // A copy, so that its Y stays the height before the drag, from which the targets below are
    // reckoned, whatever the page does with its handles.
    const TLocationHandle handle = view.Handles()[view.Handles().size() / 2];
    const TLocationPeriod& step = *view.LocationData().GetPeriod(handle.Step);
    const int ratified = ratifiedEntries();
    view.DragStart();
    ASSERT_TRUE(view.Dragging());
    EXPECT_TRUE(m_farm.Suspended());
    view.DragMove(handle.Step, handle.Y - 5);
    // A height below zero is held at 0, as there cannot be fewer than no animals on the farm.
    view.DragMove(handle.Step, -30);
    EXPECT_EQ(step.NumOnFarm(), 0);
    // Shows rounding to the nearest whole animal: from a height of 400 the target is 389.6, and
    // the step takes 390, which is 400 - 10. Cutting off the fraction would give 389.
    view.DragMove(handle.Step, handle.Y - 10.4f);
    EXPECT_EQ(step.EventDirection(), TRelocateDirection::rdSetTo);
    EXPECT_EQ(step.NumOnFarm(), static_cast<std::int32_t>(handle.Y) - 10);
    EXPECT_EQ(view.Preview().at(static_cast<std::size_t>(handle.Step)), step.NumOnFarm());
    EXPECT_EQ(view.XORLines().Current().Count(), view.LocationData().Count());
    // So far the moves have changed only the steps and the preview; the mob's events are written
    // when the drag ends.
    EXPECT_EQ(relocations(cows()), before);
    view.DragEnd();
    EXPECT_FALSE(view.Dragging());
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(view.XORLines().Current().Count(), 0);
    // Ending the drag stores the event and resumes the farm but runs nothing yet. The next showing
    // runs the herd, and one after that finds nothing left to do.
    EXPECT_EQ(runs, 0);
    ASSERT_NE(view.LocationData().NewEvent(), nullptr);
    EXPECT_EQ(view.Frame().SelEvent(), view.LocationData().NewEvent());
    EXPECT_NE(relocations(cows()), before);
    // Three moves make one entry, so a single undo takes back the whole drag.
    EXPECT_EQ(ratifiedEntries(), ratified + 1);
    const TUndoLogItem& entry = *UndoLog().GetRatifiedItem(ratifiedEntries() - 1);
    EXPECT_EQ(entry.Element(), "Weights");
    EXPECT_EQ(entry.Operand(), "Cows");
    const double began = entry.Began();

    show(cows());
    EXPECT_GT(runs, 0);
    const int afterEnd = runs;
    show(cows());
    EXPECT_EQ(runs, afterEnd);

    // Undoes back to the moment the drag's entry began, and the relocations must match the
    // snapshot taken before it.
    m_root.Undo(began);
    EXPECT_EQ(relocations(cows()), before);
}

TEST_F(LocationTest, ACancelledDragChangesNoEvent) {
    TFrameLocation& view = show(cows());
    const auto before = relocations(cows());
    const TLocationHandle handle = view.Handles().front();
    view.DragStart();
    view.DragMove(handle.Step, 0);
    view.DragMove(handle.Step, 3);
    view.DragCancel();
    EXPECT_FALSE(view.Dragging());
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(relocations(cows()), before);
    // Cancelling puts back the step as well as the events: it is a plain node again and not a step
    // with a relocation.
    EXPECT_EQ(view.LocationData().GetPeriod(handle.Step)->Status(), TLPStatus::lpNode);

    // A drag never started on a locked page.
    view.SetLocked(true);
    view.DragStart();
    EXPECT_FALSE(view.Dragging());

    // A page that goes mid-drag resumes the farm through its guard.
    auto gone = std::make_unique<TFrameLocation>();
    gone->SetSelObject(&cows());
    gone->Refresh();
    gone->DragStart();
    ASSERT_TRUE(m_farm.Suspended());
    // Destroys the page with neither DragEnd nor DragCancel called, so only its destruction can
    // lift the suspension.
    gone.reset();
    EXPECT_FALSE(m_farm.Suspended());
}

TEST_F(LocationTest, TheReturnOptionAndItsBoundsAreWrittenToTheMob) {
    TFrameLocation& view = show(cows());
    view.edtAutoReturnClick(true);
    EXPECT_TRUE(cows().AutoReturn());
    std::vector<std::pair<int, int>> asked;
    bool answer = false;
    // The two days come in as the mob's current bounds and go out as the new ones. The callback
    // records them before overwriting, and writes 21 and 35 both times; only the returned answer
    // decides whether the mob takes them.
    view.OnShowAutoReturn = [&](std::int32_t& days1, std::int32_t& days2) {
        asked.emplace_back(days1, days2);
        days1 = 21;
        days2 = 35;
        return answer;
    };
    const auto bounds = std::make_pair(cows().AutoReturnDays1(), cows().AutoReturnDays2());
    view.btnDetailClick();
    EXPECT_EQ(std::make_pair(cows().AutoReturnDays1(), cows().AutoReturnDays2()), bounds);
    answer = true;
    view.btnDetailClick();
    EXPECT_EQ(cows().AutoReturnDays1(), 21);
    EXPECT_EQ(cows().AutoReturnDays2(), 35);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.front(), bounds);
    view.edtAutoReturnClick(false);
    EXPECT_FALSE(cows().AutoReturn());
}

TEST_F(LocationTest, ThePageMenuAndTheConsoleReachTheScreen) {
    bool onMenu = false;
    for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Mob, PageMenuFacts{}))
        onMenu |= entry.Caption == "Location" && entry.Enabled;
    EXPECT_TRUE(onMenu);
    const TDisplayFrameController controller;
    const TFrameDisplayClass* viewClass = controller.FrameByName(&cows(), -1, "Location");
    ASSERT_NE(viewClass, nullptr);
    EXPECT_EQ(viewClass, &TFrameLocation::Class());
    const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
    view->SetSelObject(&cows());
    EXPECT_EQ(view->Title().PageName(), "Location");

    TMobList& mobs = m_farm.Plan()->Enterprises().GetEnterprise(0)->Mobs();
    // The console is told /E1M1, counted from 1, while these lists count from 0. The check makes
    // sure that both mean the cows.
    ASSERT_EQ(mobs.GetMob(0), &cows());
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System2.vdnd";
    const std::string output = folder / "location.txt";
    m_farm.SaveToZipFile2(farmFile);
    // A root of its own, so the console has to load the farm from the saved file and cannot lean
    // on the one in memory.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    params.Fill({farmFile, output, "/R", "location", "/E1M1"});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    // An output file that cannot be read becomes an empty text, so the captions below are missed
    // and the test fails.
    const std::string table = verdane::testing::readFile(output).value_or("");
    for (const char* caption : {"\"Off-Farm\"", "\"On-Farm\"", "\"Total\""})
        EXPECT_NE(table.find(caption), std::string::npos) << table;
    EXPECT_EQ(table.find("not available yet"), std::string::npos) << table;
}

}  // namespace
}  // namespace verdane::test
