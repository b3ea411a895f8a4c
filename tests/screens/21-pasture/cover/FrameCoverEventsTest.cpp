/*
 * Drives the cover events list, and the detail frame it hosts, against a small farm. Tests put
 * cover points straight into the plan's log, call Refresh so that the list reads them, and then
 * act through the frames as a user would. Results are read back from the frames, the logs and the
 * undo log, so a change that reaches just one of them is noticed. The undo log is shared, and the
 * fixture clears it before and after each test built on it, so its last entry belongs to the
 * action just taken.
 */
#include "screens/21-pasture/cover/FrameCoverEvents.h"

#include "../WedgeFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "screens/21-pasture/cover/FrameCoverEvent.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// The wedge farm with its display range one month into the run (July 2019 to June 2020), the
// events list on the farm.
class CoverEvents : public ::testing::Test {
protected:
    // The range start is set before the farm is selected, and Refresh comes last so that the list
    // is filled from that range. The wedge's own event lies in June, so tests that need it move
    // the start back to 201906 and refresh again.
    CoverEvents() {
        UndoLog().Clear();
        wedge.home().FarmCal()->Display()->SetStart1Code(201907);
        events.SetSelObject(&wedge.home());
        events.Refresh();
    }
    ~CoverEvents() override { UndoLog().Clear(); }
    TCoverLog& log() { return wedge.plan().Covers(); }
    std::int32_t displayStart() { return wedge.home().FarmCal()->Display()->StartDateInt(); }
    std::vector<std::int32_t> listedDates() {
        std::vector<std::int32_t> dates;
        for (const auto& item : events.Items()) dates.push_back(item.Point->Date());
        return dates;
    }
    // A snapshot of the plan's log in log order. Compared before an action and after its undo, it
    // catches a point that is left over, lost, moved or given another value. Block logs are not
    // part of it.
    std::vector<std::pair<std::int32_t, float>> planCovers() {
        std::vector<std::pair<std::int32_t, float>> covers;
        for (int i = 0; i < log().Count(); ++i)
            covers.emplace_back(log().GetPoint(i)->Date(), log().GetPoint(i)->Supplied());
        return covers;
    }
    // Goes back to the moment the newest entry began, so everything that entry recorded must go at
    // once. The log must not be empty: with Count() at 0 the index would be -1.
    void undoLast() { wedge.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began()); }

    // Members are destroyed in reverse order, so the frame goes before the farm whose objects it
    // points to. Keep wedge declared first.
    WedgeFixture wedge;
    TFrameCoverEvents events;
};

TEST_F(CoverEvents, ListsAMeasurementOfTheDayBeforeTheRangeButNotOfTwoDaysBefore) {
    // With a display from 1 July 2019 the points fall on 29 June, 30 June and 4 July. The day just
    // before the range still counts, so two rows are listed and 30 June is selected at index 0.
    log().FindOrCreateOn(displayStart() - 2)->SetMass(2100.0f);
    log().FindOrCreateOn(displayStart() - 1)->SetMass(2200.0f);
    log().FindOrCreateOn(displayStart() + 3)->SetMass(2300.0f);
    events.Refresh();
    const std::vector<std::int32_t> expected = {displayStart() - 1, displayStart() + 3};
    EXPECT_EQ(listedDates(), expected);
    ASSERT_NE(events.Selection(), nullptr);
    EXPECT_EQ(events.Selection()->Date(), displayStart() - 1);
    EXPECT_EQ(events.SelectedIndex(), 0);
    ASSERT_NE(events.SubFrame(), nullptr);
    EXPECT_EQ(events.SubFrame()->SelObject(), events.Selection());
    EXPECT_TRUE(events.SubFrame()->Miniature());
    EXPECT_EQ(events.Title().PageName(), "Cover Measurements");
    EXPECT_FALSE(events.ImageOutputsEnabled());
    EXPECT_FALSE(events.TextOutputsEnabled());
}

TEST_F(CoverEvents, AnEmptyLogShowsNoDetailWithNewEnabledAndDeleteDisabled) {
    events.SetSelObject(wedge.south);
    events.Refresh();
    EXPECT_TRUE(events.Items().empty());
    // With no point to show there is no detail frame, so callers must check SubFrame() for null
    // before using it.
    EXPECT_EQ(events.SubFrame(), nullptr);
    EXPECT_TRUE(events.NewEnabled());
    EXPECT_FALSE(events.DeleteEnabled());
    events.SetLocked(true);
    events.Refresh();
    EXPECT_FALSE(events.NewEnabled());
}

TEST_F(CoverEvents, AnInactiveEventIsGreyedWithImageTwo) {
    TCoverPoint* point = log().FindOrCreateOn(displayStart() + 5);
    point->SetMass(2000.0f);
    point->Event()->SetActive(false);
    events.Refresh();
    ASSERT_EQ(events.Items().size(), 1u);
    EXPECT_EQ(events.Items()[0].ImageIndex, 2);
    EXPECT_TRUE(events.Items()[0].Greyed);
    EXPECT_EQ(events.Items()[0].Caption, point->Caption());
}

// The month's first and last days, with today at the tenth of August 2019.
TEST_F(CoverEvents, DefaultNewDateTakesTodayOrTheMonthMovedPastTakenDays) {
    const std::int32_t aug10 = static_cast<std::int32_t>(EncodeDate(2019, 8, 10));
    const std::int32_t sep1 = static_cast<std::int32_t>(EncodeDate(2019, 9, 1));
    const std::int32_t sep30 = static_cast<std::int32_t>(EncodeDate(2019, 9, 30));
    // The added half day puts the clock at noon, so the test also shows that the time of day is
    // dropped: the result must be the whole day number aug10.
    ClockOverride today(aug10 + 0.5);
    struct Case {
        const char* what;
        std::int32_t monthCode;
        std::vector<std::int32_t> taken;
        std::int32_t expected;
    };
    // A month code of 0 starts from today and steps forward past taken days: with 10 and 11 August
    // taken the answer is 12 August. With 201909 the month's last day is tried first, then the
    // search goes on from its first day: 30 September, 1 September, 2 September.
    const Case cases[] = {
        {"today free", 0, {}, aug10},
        {"today taken", 0, {aug10, aug10 + 1}, aug10 + 2},
        {"month's last day", 201909, {}, sep30},
        {"last day taken", 201909, {sep30}, sep1},
        {"last and first taken", 201909, {sep30, sep1}, sep1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::int32_t day : c.taken) log().FindOrCreateOn(day)->SetMass(2000.0f);
        events.SetMonthCode(c.monthCode);
        EXPECT_EQ(events.DefaultNewDate(), c.expected);
        // The cases share one log, so a leftover 30 September would change the answer of a later
        // case.
        for (std::int32_t day : c.taken) log().DeleteByDate(day, true);
    }
}

TEST_F(CoverEvents, DeletingTheLastSelectsTheNewLastAndTheOnlyOneLeavesNoDetail) {
    for (int d : {3, 8, 13}) log().FindOrCreateOn(displayStart() + d)->SetMass(2000.0f);
    events.Refresh();
    // Days 3, 8 and 13 sit at indexes 0, 1 and 2. Deleting index 2 leaves no row there, so the
    // selection drops back to day 8. Deleting index 0 then brings day 8 up into that index, where
    // it is selected again.
    events.ItemSelect(2);
    events.DeleteEvent();
    ASSERT_NE(events.Selection(), nullptr);
    EXPECT_EQ(events.Selection()->Date(), displayStart() + 8);
    events.ItemSelect(0);
    events.DeleteEvent();
    ASSERT_NE(events.Selection(), nullptr);
    EXPECT_EQ(events.Selection()->Date(), displayStart() + 8);
    events.DeleteEvent();
    EXPECT_TRUE(events.Items().empty());
    EXPECT_EQ(events.Selection(), nullptr);
    EXPECT_EQ(events.SubFrame(), nullptr);
    EXPECT_FALSE(events.DeleteEnabled());
}

TEST_F(CoverEvents, ALockedViewNeverDeletes) {
    log().FindOrCreateOn(displayStart() + 3)->SetMass(2000.0f);
    events.SetLocked(true);
    events.Refresh();
    EXPECT_FALSE(events.DeleteEnabled());
    // Called directly although the button is disabled, to show that DeleteEvent itself refuses on
    // a locked view.
    events.DeleteEvent();
    EXPECT_TRUE(log().GetAnyOn(displayStart() + 3));
}

TEST_F(CoverEvents, AddAndDeleteCallOnChangeAndEachUndoesInOneStep) {
    log().FindOrCreateOn(displayStart() + 3)->SetMass(2000.0f);
    events.Refresh();
    int changes = 0;
    events.OnChange = [&](TFrameCoverEvents&) { ++changes; };
    const auto before = planCovers();
    events.SetMonthCode(201910);
    // October has no point, so the new cover lands on the month's last day. The undo, refresh and
    // selection that follow must not call OnChange, because the count is expected to be exactly 2
    // after the delete.
    events.NewCover();
    EXPECT_EQ(changes, 1);
    ASSERT_NE(events.Selection(), nullptr);
    EXPECT_EQ(events.Selection()->Date(), static_cast<std::int32_t>(EncodeDate(2019, 10, 31)));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Cover Event");
    undoLast();
    EXPECT_EQ(planCovers(), before);

    events.Refresh();
    events.ItemSelect(0);
    // Copied before the delete, because the point it is read from leaves the log.
    const std::string caption = events.Selection()->Caption();
    events.DeleteEvent();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(log().GetAnyOn(displayStart() + 3));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Delete");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), caption);
    undoLast();
    EXPECT_EQ(planCovers(), before);
}

// The detail's edits of the farm point, each with its own undo entry.
TEST_F(CoverEvents, DetailEditsUndoInOneStep) {
    const std::int32_t day = displayStart() + 3;
    log().FindOrCreateOn(day)->SetMass(2000.0f);
    events.Refresh();
    const auto before = planCovers();
    struct Edit {
        const char* caption;
        std::function<void(TFrameCoverEvent&)> run;
    };
    const Edit edits[] = {
        {"Edit Cover", [](TFrameCoverEvent& detail) { detail.edtCoverValidate(2500.0f); }},
        {"Change Cover Date", [&](TFrameCoverEvent& detail) { detail.edtDateValidate(day + 2); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.caption);
        // The previous round's undo changed the farm and not the frame, so the list is read and
        // the row chosen again before SubFrame() is used.
        events.Refresh();
        events.ItemSelect(0);
        edit.run(*events.SubFrame());
        // Without this check an edit that did nothing would pass, as there would be nothing to
        // undo.
        EXPECT_NE(planCovers(), before);
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), edit.caption);
        undoLast();
        EXPECT_EQ(planCovers(), before);
    }
}

// A block's cover typed in the farm table is the block's measured cover of the day.
TEST_F(CoverEvents, TheTableStoresABlocksCoverWithAnEntry) {
    const std::int32_t day = displayStart() + 3;
    log().FindOrCreateOn(day)->SetMass(2000.0f);
    events.Refresh();
    TFrameCoverEvent& detail = *events.SubFrame();
    TReportCellDraw cell(&detail.FairReport1());
    // Row 1 is the south block and column 2 its cover. The event belongs to the plan's log, yet
    // the typed 2400 has to arrive in the block's own log on the same day. The second cell starts
    // without text, so what it shows must come from GetData.
    cell.Row = 1;
    cell.Col = 2;
    cell.SetText("2400");
    detail.DataAfterEdit(cell);
    EXPECT_FLOAT_EQ(wedge.south->Covers().GetMassOn(day), 2400.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Edit Cover");
    TReportCellDraw shown(&detail.FairReport1());
    shown.Row = 1;
    shown.Col = 2;
    detail.GetData(shown);
    EXPECT_DOUBLE_EQ(shown.AsFloat(), 2400.0);
}

TEST_F(CoverEvents, ADateEditMovesTheSelection) {
    const std::int32_t day = displayStart() + 3;
    log().FindOrCreateOn(day)->SetMass(2000.0f);
    events.Refresh();
    // Moving a point must carry its mass along: the old day ends up empty, the new one holds 2000,
    // and the selection follows the point.
    events.SubFrame()->edtDateValidate(day + 2);
    ASSERT_NE(events.Selection(), nullptr);
    EXPECT_EQ(events.Selection()->Date(), day + 2);
    EXPECT_FALSE(log().GetAnyOn(day));
    EXPECT_FLOAT_EQ(log().GetMassOn(day + 2), 2000.0f);
}

// "Add by Paddock..." runs the calculator on the point with the plan's notification held, and
// lets it go again also when the calculator fails.
TEST_F(CoverEvents, AddByPaddockHoldsThePlansNotificationWhileTheCalculatorRuns) {
    wedge.home().FarmCal()->Display()->SetStart1Code(201906);
    events.Refresh();
    TFrameCoverEvent& detail = *events.SubFrame();
    struct Seen {
        bool suspended = false;
        bool farmLevel = false;
        TCoverPoint* point = nullptr;
    } seen;
    // The runner captures fail and seen by reference, so setting fail later changes what the
    // runner already installed does on the second click.
    bool fail = false;
    TLandDialogRunners runners;
    runners.CoverCalc2 = [&](TfrmCoverCalc2& calculator) {
        seen = {wedge.plan().Suspended(), calculator.FarmLevel, calculator.Event()};
        if (fail) throw std::runtime_error("calculator failed");
    };
    LandDialogRunnersScope scope(runners);
    detail.btnCalculateClick();
    EXPECT_TRUE(seen.suspended);
    EXPECT_TRUE(seen.farmLevel);
    EXPECT_EQ(seen.point, detail.Point());
    EXPECT_FALSE(wedge.plan().Suspended());
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Calculate Cover");
    fail = true;
    EXPECT_THROW(detail.btnCalculateClick(), std::runtime_error);
    EXPECT_FALSE(wedge.plan().Suspended());
}

class CoverEventDetail : public CoverEvents {};

TEST_F(CoverEventDetail, BlockLevelHidesTheTableAndSaysBlockAverage) {
    const std::int32_t day = wedge.day(5);
    wedge.home().FarmCal()->Display()->SetStart1Code(201906);
    events.SetSelObject(wedge.north);
    events.Refresh();
    ASSERT_NE(events.SubFrame(), nullptr);
    TFrameCoverEvent& detail = *events.SubFrame();
    EXPECT_EQ(detail.Point()->Date(), day);
    EXPECT_FALSE(detail.FarmLevel());
    EXPECT_FALSE(detail.TableVisible());
    EXPECT_EQ(detail.CoverCaption(), "Block Average Cover");
    EXPECT_EQ(detail.SourceText(), "(from paddocks)");
    EXPECT_TRUE(detail.SourceVisible());
}

TEST_F(CoverEventDetail, FromFarmCoverOnlyWhenTheFarmPointIsMeasured) {
    const std::int32_t day = displayStart() + 40;
    TCoverPoint* farmPoint = log().FindOrCreateOn(day);
    TCoverPoint* southPoint = wedge.south->Covers().FindOrCreateOn(day);
    TFrameCoverEvent detail;
    detail.SetSelObject(southPoint);
    struct Case {
        float farmMass;
        const char* expected;
    };
    // Both points share the day. A farm mass of 2100 makes the farm point measured, so the block's
    // modelled cover names the farm as its source. A mass of 0 counts as not measured, and the
    // text stays empty.
    for (const Case& c : {Case{2100.0f, "(from farm cover)"}, Case{0.0f, ""}}) {
        SCOPED_TRACE(c.farmMass);
        farmPoint->SetMass(c.farmMass);
        detail.Refresh();
        southPoint->SetComputed(1900.0f);
        detail.Refresh();
        // Guards the comparison: the block's point must still be modelled, so that the farm point
        // alone decides the text.
        ASSERT_EQ(southPoint->From(), TCoverFrom::cfModel);
        EXPECT_EQ(detail.SourceText(), c.expected);
    }
}

TEST_F(CoverEventDetail, AFarmCoverOfZeroLeavesTheFieldEmptyWithThePrompt) {
    wedge.home().FarmCal()->Display()->SetStart1Code(201906);
    events.Refresh();
    ASSERT_NE(events.SubFrame(), nullptr);
    TFrameCoverEvent& detail = *events.SubFrame();
    TCoverPoint* point = detail.Point();
    detail.edtCoverValidate(2450.0f);
    EXPECT_FLOAT_EQ(detail.CoverValue(), 2450.0f);
    EXPECT_EQ(detail.CoverPrompt(), "");
    // Zero means no entry, not a cover of zero. It withdraws the 2450 typed before, so the point
    // is no longer cfSupplied, and the prompt shows the point's Display() value as a whole number
    // instead.
    detail.edtCoverValidate(0.0f);
    EXPECT_FLOAT_EQ(detail.CoverValue(), 0.0f);
    EXPECT_NE(point->From(), TCoverFrom::cfSupplied);
    EXPECT_EQ(detail.CoverPrompt(), FormatFloat("0", point->Display()));
    EXPECT_FALSE(detail.CoverPrompt().empty());
    EXPECT_EQ(detail.CoverCaption(), "Farm Average Cover");
}

TEST_F(CoverEventDetail, TheFarmTableListsEveryBlockWithItsArea) {
    wedge.home().FarmCal()->Display()->SetStart1Code(201906);
    events.Refresh();
    ASSERT_NE(events.SubFrame(), nullptr);
    TFrameCoverEvent& detail = *events.SubFrame();
    ASSERT_TRUE(detail.TableVisible());
    RAdudIvaruvBand& data = detail.FairReport1().GetGroups(0).Data();
    ASSERT_EQ(data.RowCount(), 2);
    const std::int32_t day = detail.Point()->Date();
    std::vector<std::string> names;
    // Columns 0 to 3 are name, area, cover and origin. The tolerance of 0.05 is the largest error
    // that rounding an area to one decimal can make.
    for (int row = 0; row < 2; ++row) {
        TReportCellDraw name(&detail.FairReport1());
        name.Row = row;
        name.Col = 0;
        detail.GetData(name);
        names.push_back(name.Text());
        TReportCellDraw area(&detail.FairReport1());
        area.Row = row;
        area.Col = 1;
        detail.GetData(area);
        TPastoralBlock* block = row == 0 ? wedge.north : wedge.south;
        EXPECT_NEAR(area.AsFloat(), block->Covers().GetAreaOn(day), 0.05);
        TReportCellDraw cover(&detail.FairReport1());
        cover.Row = row;
        cover.Col = 2;
        detail.GetData(cover);
        EXPECT_EQ(cover.State(), TCellState::csEditable);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"North", "South"}));
    TReportCellDraw origin(&detail.FairReport1());
    origin.Row = 0;
    origin.Col = 3;
    detail.GetData(origin);
    EXPECT_EQ(origin.Text(), "(from paddocks)");
}

TEST(CoverEventLayout, TheBlockHeightFollowsTheTable) {
    // A table of 60 adds up to 193, below the ceiling of 490, and 40 more makes 233. A table of
    // 600 would reach 733, so the ceiling, 10 under the third argument, applies and gives 530.
    // Without a table the 60 is left out and the height is 153.
    EXPECT_EQ(TFrameCoverEvent::BlockHeight(true, 60, 500), 60 + 10 + 123 + 40);
    EXPECT_EQ(TFrameCoverEvent::BlockHeight(true, 600, 500), 490 + 40);
    EXPECT_EQ(TFrameCoverEvent::BlockHeight(false, 60, 500), -10 + 123 + 40);
}

}  // namespace
}  // namespace verdane::test
