/*
 * Drives the three monitoring month grids (location, milking frequency and transactions) against a
 * farm model and checks both what the cells show and what an edit does to the herd. An edit typed
 * into a cell becomes dated mob events plus an entry in the undo log; the page is then refreshed
 * and the cell read again. The fixture sets the calendar and clears the undo log, which is shared
 * between tests, so entry counts start from zero. Expected numbers mostly come from the mob's own
 * periods, not from constants, so the tests follow the standard farm's figures.
 */
#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/26-monitoring/FrameMonitorFrequency.h"
#include "screens/26-monitoring/FrameMonitorLocation.h"
#include "screens/26-monitoring/FrameMonitorTransactions.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Column indexes, not month numbers: columns 0 and 1 hold captions and June 2020 is column 2, so
// October is 2 + 4 = 6 and February 2021 is 2 + 8 = 10. They hold only while no earlier month is
// expanded into parts, since that shifts the later columns right.
constexpr int July = 3;
constexpr int August = 4;
constexpr int October = 6;
constexpr int November = 7;
constexpr int December = 8;
constexpr int February = 10;

// The standard farm System 2 from June 2020, monitored with December 2020 the present month;
// the sub-pages as the monitoring page makes them (their owner aside).
class MonitorGridTest : public HerdReportTest {
protected:
    // The present month set here decides which columns are editable and where the thick edge
    // falls. The log is cleared here as well as in the destructor, so entries left by an earlier
    // test cannot upset the count checks.
    MonitorGridTest() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
    }
    ~MonitorGridTest() override { UndoLog().Clear(); }

    // Selecting the mob is the only setup a page gets here. The caller owns the page and must call
    // Refresh after changing the model or calendar before reading cells again.
    template <class Page>
    std::unique_ptr<Page> open(TMob& mob) {
        auto page = std::make_unique<Page>();
        page->SetSelObject(&mob);
        return page;
    }
    // Rows count from the first data row; header cells are addressed separately through
    // headerCell.
    static std::string text(TFrameReport& view, int col, int row) {
        return dataCell(view, col, row)->Text();
    }
    // The last step of a month carries its closing numbers, which is what the grids are compared
    // with. A subCode of 0 means the whole month, while 2 selects the second ten-day part of an
    // expanded one.
    static TMobPeriod& lastStep(TMob& mob, std::int32_t code, std::int32_t subCode = 0) {
        TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, subCode);
        EXPECT_NE(set, nullptr);
        return *set->Last();
    }
    // Returns borrowed pointers in the order of the month's set. The dry-off test relies on that
    // order to tell the first event from the second.
    static std::vector<TMobEvent*> eventsOfType(TMob& mob, std::int32_t code, TMobEventType type) {
        std::vector<TMobEvent*> found;
        TEventSet& set = mob.Events().GetMonthByCode(code, 0);
        for (int i = 0; i < set.Count(); ++i)
            if (set.GetEvent(i)->EventType() == type) found.push_back(set.GetEvent(i));
        return found;
    }
    // Rolls back the newest edit. Its starting moment is copied out of the log first, then the
    // same moment is given to the model and to the log, so that the two stay in step.
    void undoLast() {
        ASSERT_GT(UndoLog().Count(), 0);
        const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
        m_root.Undo(began);
        UndoLog().Undo(began);
    }
};

// ---- The shared grid conventions ----

TEST_F(MonitorGridTest, MonthHeadersShowCaptionsUpToTwelveMonthsAndInitialsBeyond) {
    auto page = open<TFrameMonitorFrequency>(cows());
    EXPECT_EQ(headerCell(*page, 0, 0)->Text(), "End of Month");
    EXPECT_TRUE(headerCell(*page, 0, 0)->Italic);
    EXPECT_EQ(headerCell(*page, 0, 0)->ColSpan, 2);
    EXPECT_EQ(headerCell(*page, 2, 0)->Text(), "Jun 20");
    EXPECT_EQ(headerCell(*page, July, 0)->Text(), "Jul 20");
    TCalendar& cal = *m_farm.FarmCal();
    // Thirteen is the first count past the limit for full captions. With the two caption columns
    // it gives 15 columns, and June and July then both read "J".
    cal.Display()->SetStart1Code(202006);
    cal.Display()->SetCount(6);
    cal.Run()->SetCount(13);
    cal.Display()->SetCount(13);
    page->Refresh();
    EXPECT_EQ(page->ColCount(), 15);
    EXPECT_EQ(headerCell(*page, 2, 0)->Text(), "J");
    EXPECT_EQ(headerCell(*page, July, 0)->Text(), "J");
    EXPECT_EQ(headerCell(*page, August, 0)->Text(), "A");
}

TEST_F(MonitorGridTest, ThePresentMonthAndTheLastColumnHaveThickRightEdges) {
    auto page = open<TFrameMonitorTransactions>(mobNamed("Heifer Calves"));
    const int last = page->ColCount() - 1;
    // November is the control: it is neither the present month nor the last column, so it keeps
    // the normal width of 1 while the other two have 2. The eight rows checked below are the full
    // height of the grid for a mob that isn't milked.
    for (const int col : {November, December, last}) {
        SCOPED_TRACE(col);
        const int width = col == November ? 1 : 2;
        EXPECT_EQ(headerCell(*page, col, 0)->Frame.Right.Width, width);
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(dataCell(*page, col, row)->Frame.Right.Width, width) << row;
    }
    // The present month's header cell spans both header rows, so its own bottom edge is the one
    // that borders the data.
    EXPECT_EQ(headerCell(*page, December, 0)->RowSpan, 2);
    EXPECT_EQ(headerCell(*page, December, 0)->Frame.Bottom.Width, 2);
}

TEST_F(MonitorGridTest, TheEventsPaneKeepsTwentyPixelsOnASmallPageAndTheRoomOfALargeOne) {
    auto page = open<TFrameMonitorLocation>(cows());
    // The heights agree with 100 pixels being kept for the grid: 110 leaves 10, raised to the
    // minimum of 20; 600 has room for the requested 300; 350 leaves 250. The splitter is moved
    // again before the second resize, so the small page's result doesn't carry over as the
    // requested height.
    page->Splitter1Moved(300);
    page->FrameResize(110);
    EXPECT_EQ(page->pnlEventsHeight(), 20);
    page->Splitter1Moved(300);
    page->FrameResize(600);
    EXPECT_EQ(page->pnlEventsHeight(), 300);
    page->FrameResize(350);
    EXPECT_EQ(page->pnlEventsHeight(), 250);
}

TEST_F(MonitorGridTest, ACaptionCellHidesThePaneOnTransactionsOnly) {
    // The lambdas delay construction, so each page is created when its row is reached and
    // destroyed before the next one is made.
    struct Row {
        const char* name;
        std::function<std::unique_ptr<MonitorMonthGrid>()> make;
        bool staysVisible;
    };
    const Row rows[] = {
        {"transactions", [this] { return open<TFrameMonitorTransactions>(cows()); }, false},
        {"frequency", [this] { return open<TFrameMonitorFrequency>(cows()); }, true},
        {"location", [this] { return open<TFrameMonitorLocation>(cows()); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MonitorMonthGrid> page = row.make();
        page->FollowCell(July, 0, true);
        ASSERT_TRUE(page->pnlEventsVisible());
        EXPECT_EQ(page->Frame()->SelObject(), &cows());
        EXPECT_EQ(page->Frame()->MonthCode(), 202007);
        EXPECT_TRUE(page->Frame()->Miniature());
        EXPECT_FALSE(page->Frame()->ShowPopout());
        // Column 1 lies left of the months, so it has no month to list. Transactions responds by
        // hiding the pane and dropping its mob; the other two keep showing what July put there.
        page->FollowCell(1, 0, true);
        EXPECT_EQ(page->pnlEventsVisible(), row.staysVisible);
        EXPECT_EQ(page->Frame()->SelObject() != nullptr, row.staysVisible);
    }
}

// ---- Location ----

TEST_F(MonitorGridTest, LocationShowsTheEndOfEachPartAndTypingTheShownNumberChangesNothing) {
    auto page = open<TFrameMonitorLocation>(cows());
    // Data rows are off-farm, on-farm and total, in that order. Only the off-farm row takes
    // typing, and it does so even in February, after the present month.
    TMobSubPeriod& all = lastStep(cows(), 202007).All();
    EXPECT_EQ(dataCell(*page, 0, 0)->Text(), "Off-Farm");
    EXPECT_EQ(dataCell(*page, 0, 2)->Text(), "Total");
    EXPECT_EQ(dataCell(*page, July, 2)->AsInteger(), all.NumberTot());
    EXPECT_EQ(dataCell(*page, July, 1)->AsInteger(), all.NumberOnFarm());
    EXPECT_TRUE(dataCell(*page, July, 0).editable());
    EXPECT_TRUE(dataCell(*page, February, 0).editable());
    EXPECT_FALSE(dataCell(*page, July, 1).editable());
    const int events = cows().Events().Count();
    // A zero is shown as an empty cell, so an empty text has to be typed as "0" to repeat the
    // shown number. The unchanged log and event count prove that no event was added and no undo
    // entry opened.
    typeInto(*page, July, 0, text(*page, July, 0).empty() ? "0" : text(*page, July, 0));
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(cows().Events().Count(), events);
}

TEST_F(MonitorGridTest, LocationSendsOffBringsBackAndLimitsToTheTotal) {
    auto page = open<TFrameMonitorLocation>(cows());
    // The typed number is a target for the end of the month, and the event holds the difference
    // from what is already off-farm. Here that goes from 0 to 12, so 12 are sent off on the first
    // of July.
    typeInto(*page, July, 0, "12");
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Number Off-Farm");
    EXPECT_EQ(UndoLog().GetItem(0).Operand(), "Cows");
    const double july1 = EncodeDate(2020, 7, 1);
    auto* sendOff = static_cast<TRelocate*>(
        cows().Events().All().FindByDateAndType(july1, TMobEventType::etRelocate));
    ASSERT_NE(sendOff, nullptr);
    EXPECT_EQ(sendOff->Direction(), TRelocateDirection::rdSendOff);
    EXPECT_EQ(sendOff->Measure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(sendOff->Value(), 12.0f);
    page->Refresh();
    // Animals sent off in July stay away until an event returns them, so August starts from 12.
    // Typing 0 there therefore needs a bring-back of 12 - 0 = 12.
    EXPECT_EQ(text(*page, August, 0), "12");

    typeInto(*page, August, 0, "0");
    auto* bringBack = static_cast<TRelocate*>(
        cows().Events().All().FindByDateAndType(EncodeDate(2020, 8, 1), TMobEventType::etRelocate));
    ASSERT_NE(bringBack, nullptr);
    EXPECT_EQ(bringBack->Direction(), TRelocateDirection::rdBringBack);
    EXPECT_EQ(bringBack->Value(), 12.0f);
    page->Refresh();
    EXPECT_EQ(text(*page, August, 0), "");

    // Taken before the edit as the expected ceiling. August brought everyone home, so the
    // send-off, once limited, equals the whole mob and not a part of it.
    const std::int32_t total = lastStep(cows(), 202010).All().NumberTot();
    typeInto(*page, October, 0, "100000");
    auto* all = static_cast<TRelocate*>(cows().Events().All().FindByDateAndType(
        EncodeDate(2020, 10, 1), TMobEventType::etRelocate));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Direction(), TRelocateDirection::rdSendOff);
    EXPECT_EQ(all->Value(), static_cast<float>(total));
}

TEST_F(MonitorGridTest, LocationDatesAnEditInTheSecondPartOfAnExpandedMonthOnTheEleventh) {
    auto page = open<TFrameMonitorLocation>(cows());
    // Expanding July from its header makes three columns of its ten-day parts.
    TReportCellID click(&page->FairReport());
    click.Col = July;
    click.Row = 0;
    page->HeaderClick(page->FairReport(), click);
    ASSERT_TRUE(m_farm.FarmCal()->GetExpanded(202007));
    // One column becomes three, so the count grows by two, from 14 to 16. July + 1 is now the
    // second part of July, not August, and the parts start on the 1st, 11th and 21st.
    EXPECT_EQ(page->ColCount(), 16);
    EXPECT_EQ(headerCell(*page, July, 0)->ColSpan, 3);
    EXPECT_EQ(headerCell(*page, July, 0)->Text(), "Jul 20");
    EXPECT_EQ(dataCell(*page, July + 1, 2)->AsInteger(),
              lastStep(cows(), 202007, 2).All().NumberTot());
    typeInto(*page, July + 1, 0, "7");
    auto* event = static_cast<TRelocate*>(cows().Events().All().FindByDateAndType(
        EncodeDate(2020, 7, 11), TMobEventType::etRelocate));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value(), 7.0f);
    page->Refresh();
    EXPECT_EQ(text(*page, July + 1, 0), "7");
}

TEST_F(MonitorGridTest, LocationReEditingADayWithAnEventEndsThePartWithTheTypedNumber) {
    auto page = open<TFrameMonitorLocation>(cows());
    typeInto(*page, July, 0, "12");
    page->Refresh();
    ASSERT_EQ(text(*page, July, 0), "12");
    // The day already has a relocation from typing 12. The count must stay the same after typing
    // 5, which shows that a second relocation doesn't pile up on that date.
    const int events = cows().Events().Count();
    typeInto(*page, July, 0, "5");
    EXPECT_EQ(cows().Events().Count(), events);
    page->Refresh();
    EXPECT_EQ(text(*page, July, 0), "5");
    typeInto(*page, July, 0, "20");
    page->Refresh();
    EXPECT_EQ(text(*page, July, 0), "20");
    // Undoing returns to 5, not to 12 or empty, so each typed number is its own undo step even
    // though the edits share one event date.
    undoLast();
    page->Refresh();
    EXPECT_EQ(text(*page, July, 0), "5");
}

// ---- Milking frequency ----

TEST_F(MonitorGridTest, FrequencyTypedTwiceADayNumbersBecomeDryOffsOnTheMonthsLastDay) {
    auto page = open<TFrameMonitorFrequency>(cows());
    // Used only for the numbers before any edit; the closing check looks the step up again. The
    // two assertions make the arithmetic below valid: enough cows to take 70 away, and all
    // lactating cows on twice a day at the start.
    TMobPeriod& before = lastStep(cows(), 202010);
    const std::int32_t lactating = before.Lact().NumberTot();
    ASSERT_GT(lactating, 100);
    ASSERT_EQ(before.TAD().NumberTot(), lactating);
    // 20 once a day first, then the twice-a-day number lowered by 50 more.
    typeInto(*page, October, 1, "20");
    page->Refresh();
    ASSERT_EQ(dataCell(*page, October, 1)->AsInteger(), 20);
    ASSERT_EQ(dataCell(*page, October, 0)->AsInteger(), lactating - 20);
    const std::int32_t typed = lactating - 70;
    // With 300 lactating cows, the first edit leaves 280 twice a day and 20 once a day. Typing 230
    // then means 50 go dry: the first event keeps 250 in milk, and the second moves 20 of those to
    // once a day, leaving the typed 230.
    typeInto(*page, October, 0, std::to_string(typed));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "TAD Number");
    const std::vector<TMobEvent*> dryOffs =
        eventsOfType(cows(), 202010, TMobEventType::etNewDryOff);
    ASSERT_EQ(dryOffs.size(), 2u);
    const double lastDay = EncodeDate(2020, 10, 31);
    auto& keep = static_cast<TNewDryOff&>(*dryOffs[0]);
    EXPECT_EQ(keep.EventDate(), lastDay);
    EXPECT_EQ(keep.NewState(), TDryOffState::dosDry);
    // Choosing all with a number to keep means everything beyond that number is dried off, so the
    // kept amount is the lactating count less 50. It still includes the 20 cows that the second
    // event moves on.
    EXPECT_EQ(keep.Sell().Verb(), TSaleVerb::svAll);
    EXPECT_EQ(keep.Keep().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(keep.Keep().Amount(), static_cast<float>(lactating - 50));
    auto& move = static_cast<TNewDryOff&>(*dryOffs[1]);
    EXPECT_EQ(move.EventDate(), lastDay);
    EXPECT_EQ(move.NewState(), TDryOffState::dosOAD);
    EXPECT_EQ(move.Sell().Verb(), TSaleVerb::svNumber);
    page->Refresh();
    // The second event's amount is not read directly; these rows confirm it, since the 20
    // once-a-day cows must survive an edit made to the other row.
    EXPECT_EQ(dataCell(*page, October, 0)->AsInteger(), typed);
    EXPECT_EQ(dataCell(*page, October, 1)->AsInteger(), 20);
    EXPECT_EQ(dataCell(*page, October, 2)->AsInteger(), lastStep(cows(), 202010).Dry().NumberTot());
}

TEST_F(MonitorGridTest, FrequencyAnEditReplacesTheMonthsDryOffsAndUndoRestoresThem) {
    auto page = open<TFrameMonitorFrequency>(cows());
    // A dry-off in mid-month, unlike the ones an edit makes on the last day. That difference in
    // date is how the test tells a replaced event from a kept one.
    auto& elsewhere = static_cast<TNewDryOff&>(*cows().Events().AddEvent(TNewDryOff::Info));
    elsewhere.SetEventDate(EncodeDate(2020, 10, 10));
    elsewhere.SetNewState(TDryOffState::dosOAD);
    elsewhere.Sell().SetVerb(TSaleVerb::svNumber);
    elsewhere.Sell().SetAmount(10);
    // The event's date was set after it was added, so the sets are refreshed before the month is
    // asked for its events.
    cows().Events().RefreshSets();
    page->Refresh();
    ASSERT_EQ(eventsOfType(cows(), 202010, TMobEventType::etNewDryOff).size(), 1u);
    const std::string shown = text(*page, October, 0);
    const std::int32_t typed = dataCell(*page, October, 0)->AsInteger() - 30;
    typeInto(*page, October, 0, std::to_string(typed));
    const std::vector<TMobEvent*> after = eventsOfType(cows(), 202010, TMobEventType::etNewDryOff);
    ASSERT_FALSE(after.empty());
    // Nothing dated the 10th may remain in October: the edit restates the whole month as events on
    // the 31st instead of adding to what was there.
    for (TMobEvent* event : after) EXPECT_EQ(event->EventDate(), EncodeDate(2020, 10, 31));
    undoLast();
    cows().Events().RefreshSets();
    const std::vector<TMobEvent*> restored =
        eventsOfType(cows(), 202010, TMobEventType::etNewDryOff);
    ASSERT_EQ(restored.size(), 1u);
    // Compares addresses, not just values: undo has to bring back the same event object, so
    // references held to it still match.
    EXPECT_EQ(restored[0], &elsewhere);
    page->Refresh();
    EXPECT_EQ(text(*page, October, 0), shown);
}

TEST_F(MonitorGridTest, FrequencyBarsCoverTheStepsOfEachStateAtTheirStrength) {
    auto page = open<TFrameMonitorFrequency>(cows());
    TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // A month whose every step holds only dry cows draws full-strength bars across it in "Dry"
    // and none in "TAD" or "OAD".
    TMonth* allDry = nullptr;
    for (int i = 0; i < months.Count() && !allDry; ++i) {
        TMobPeriodSet& set =
            *cows().MobPeriods().AllUnits().GetMonthByCode(months.GetMonth(i)->Code(), 0);
        // Starting from the step count stops a month without steps from passing as all dry. One
        // step that is empty or holds a cow in milk then rules the month out.
        bool isAll = set.Count() > 0;
        for (int s = 0; s < set.Count(); ++s) {
            TMobPeriod& step = *set.GetPeriod(s);
            isAll = isAll && step.All().Any() && step.Dry().NumberTot() == step.All().NumberTot();
        }
        if (isAll) allDry = months.GetMonth(i);
    }
    ASSERT_NE(allDry, nullptr);
    // The arguments after the row are the left, top, right and bottom of the area. Bars fill its
    // width from 10 to 320 without gaps, each starting where the last ended, and take the middle
    // half of its height, 5 to 15 out of 20.
    const std::vector<TMonitorStateBar> dry = page->StateBars(*allDry, 2, 10, 0, 320, 20);
    ASSERT_FALSE(dry.empty());
    EXPECT_EQ(dry.front().Left, 10);
    EXPECT_EQ(dry.back().Right, 320);
    for (std::size_t i = 0; i < dry.size(); ++i) {
        EXPECT_EQ(dry[i].Top, 5);
        EXPECT_EQ(dry[i].Bottom, 15);
        EXPECT_EQ(dry[i].Color, TFrameMonitorFrequency::BarBaseColor());
        if (i > 0) {
            EXPECT_EQ(dry[i].Left, dry[i - 1].Right);
        }
    }
    // Rows 0 and 1 have no animals in this month, and row 3 lies past the three states, so none of
    // them yields a bar.
    EXPECT_TRUE(page->StateBars(*allDry, 0, 10, 0, 320, 20).empty());
    EXPECT_TRUE(page->StateBars(*allDry, 1, 10, 0, 320, 20).empty());
    EXPECT_TRUE(page->StateBars(*allDry, 3, 10, 0, 320, 20).empty());
    EXPECT_EQ(TFrameMonitorFrequency::BarBaseColor(),
              LightenColor(static_cast<TColor>(0x00F0CAA6), 20));
    // A part holding fewer than all its step's animals is paler by half the share it lacks.
    TMonth& october = *m_farm.FarmCal()->Display()->GetMonthByCode(202010);
    TMobPeriodSet& set = *cows().MobPeriods().AllUnits().GetMonthByCode(202010, 0);
    const std::vector<TMonitorStateBar> bars = page->StateBars(october, 0, 0, 0, 310, 20);
    // Counted apart from the steps, because a step with no twice-a-day cows draws no bar. The
    // final comparison catches bars that belong to no step.
    std::size_t bar = 0;
    for (int s = 0; s < set.Count(); ++s) {
        TMobSubPeriod& part = set.GetPeriod(s)->TAD();
        if (!part.Any()) continue;
        ASSERT_LT(bar, bars.size());
        // For example, a part with 60 percent of the animals is lightened by (100 - 60) / 2 = 20,
        // and one with all of them by 0, which gives the plain base colour.
        EXPECT_EQ(bars[bar].Color, LightenColor(TFrameMonitorFrequency::BarBaseColor(),
                                                static_cast<int>(Round((100.0 - part.Pct()) / 2))));
        ++bar;
    }
    EXPECT_EQ(bar, bars.size());
    // Frequency can be typed up to and including the present month, but not after it. The dry row
    // is read-only because it follows from the other two.
    EXPECT_FALSE(dataCell(*page, February, 0).editable());
    EXPECT_TRUE(dataCell(*page, December, 1).editable());
    EXPECT_FALSE(dataCell(*page, December, 2).editable());
}

// ---- Transactions ----

TEST_F(MonitorGridTest, TransactionsShowElevenRowsForMilkersAndEightForOtherMobs) {
    auto cowsPage = open<TFrameMonitorTransactions>(cows());
    auto calves = open<TFrameMonitorTransactions>(mobNamed("Heifer Calves"));
    // The three extra rows are in the opening block: milkers have four opening rows ending in a
    // total, other mobs have the total alone. Rows below it therefore sit three lower for cows, as
    // with the closing total at 10 instead of 7.
    EXPECT_EQ(cowsPage->FairReport().GetGroups(0).Data().RowCount(), 11);
    EXPECT_EQ(calves->FairReport().GetGroups(0).Data().RowCount(), 8);
    EXPECT_EQ(dataCell(*cowsPage, 0, 0)->Text(), "Open");
    EXPECT_EQ(dataCell(*cowsPage, 0, 0)->RowSpan, 4);
    EXPECT_EQ(dataCell(*cowsPage, 1, 0)->Text(), "TAD");
    EXPECT_EQ(dataCell(*calves, 0, 0)->Text(), "Open");
    EXPECT_EQ(dataCell(*calves, 0, 0)->RowSpan, 1);
    EXPECT_EQ(dataCell(*calves, 1, 0)->Text(), "Total");
    EXPECT_EQ(dataCell(*calves, 0, 1)->Text(), "Transactions");
    EXPECT_EQ(dataCell(*calves, 1, 7)->Text(), "Total");
    EXPECT_EQ(dataCell(*calves, 1, 7)->Frame.Top.Width, 2);
    TMobPeriodSet& july = *cows().MobPeriods().AllUnits().GetMonthByCode(202007, 0);
    // The opening total is the number before July's first step, and the closing total is the
    // number after its last. Both are results of the events, so neither can be typed.
    EXPECT_EQ(dataCell(*cowsPage, July, 3)->AsInteger(), july.First()->All().InitialNumber());
    EXPECT_EQ(dataCell(*cowsPage, July, 10)->AsInteger(), july.Last()->All().NumberTot());
    EXPECT_FALSE(dataCell(*cowsPage, July, 3).editable());
    EXPECT_FALSE(dataCell(*cowsPage, July, 10).editable());
}

TEST_F(MonitorGridTest, TransactionsBornShowsACalfMobsCalvingsInAndNothingForAdults) {
    auto calves = open<TFrameMonitorTransactions>(mobNamed("Heifer Calves"));
    auto cowsPage = open<TFrameMonitorTransactions>(cows());
    TDairy& heifers = static_cast<TDairy&>(mobNamed("Heifer Calves"));
    ASSERT_TRUE(calves->IsDairyCalf());
    ASSERT_FALSE(cowsPage->IsDairyCalf());
    bool anyBorn = false;
    // Starts at 2 to skip the caption columns. Births are row 1 for calves and row 4 for cows,
    // which is the same line moved down by the three extra opening rows.
    for (int col = 2; col < calves->ColCount(); ++col) {
        const std::int32_t code = calves->ColumnMonth(col)->Code();
        const std::int32_t born = heifers.CalvingIn().GetNumBestByMonth(code);
        anyBorn = anyBorn || born > 0;
        EXPECT_EQ(dataCell(*calves, col, 1)->AsInteger(), born) << code;
        EXPECT_EQ(text(*cowsPage, col, 4), "") << code;
    }
    // Without this, a farm with no calvings would pass the loop by comparing zeros.
    EXPECT_TRUE(anyBorn);
}

TEST_F(MonitorGridTest, TransactionsTypedSalesSetTheMonthAndTheCellListsThemFirstSelected) {
    auto page = open<TFrameMonitorTransactions>(cows());
    // Sales can be typed for November, before the present month, but not for February, after it.
    EXPECT_FALSE(dataCell(*page, February, 7).editable());
    ASSERT_TRUE(dataCell(*page, November, 7).editable());
    typeInto(*page, November, 7, "3");
    ASSERT_GT(UndoLog().Count(), 0);
    const TUndoLogItem& edit = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(edit.Element(), "Nov 20 Sales");
    // Copied now because entering the cell below leaves a different newest entry, "Transactions".
    // Reading the newest one later, as undoLast does, would not give the moment this sale began.
    const double began = edit.Began();
    EXPECT_EQ(cows().Events().GetMonthByCode(202011, 0).GetSaleNumber(0), 3);
    page->Refresh();
    EXPECT_EQ(text(*page, November, 7), "3");
    TReportCellID cell(&page->FairReport());
    cell.Col = November;
    cell.Row = 7;
    // Entering the cell fills the events pane for that row and month. The sale just typed must be
    // selected already, without a click in the list.
    page->DataEnterCell(page->FairReport(), cell);
    TFrameAllEventsDisplay& list = *page->Frame();
    EXPECT_EQ(list.Filter(), EventTypeBit(0));
    EXPECT_EQ(list.MonthCode(), 202011);
    ASSERT_NE(list.SelEvent(), nullptr);
    EXPECT_EQ(list.SelEvent()->EventType(), TMobEventType::etSale);
    EXPECT_EQ(list.Title().PageName(), "Transactions Nov 20");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Transactions");
    // Going back to the start of the sale also undoes what was logged since, and the cell is empty
    // again because November had no sales before.
    m_root.Undo(began);
    UndoLog().Undo(began);
    page->Refresh();
    EXPECT_EQ(text(*page, November, 7), "");
}

}  // namespace
}  // namespace verdane::test
