/*
 * Checks the monitoring page for condition scores on a farm year partly in the future: which cells
 * show a score, which may be edited, and what an edit does to the mob's score events. Entering a
 * cell comes first, as it records the undo point and sets up the events pane for that month;
 * typing then changes or adds events on the month's last day. The tests read the events back by
 * date, since one day can hold several scores for different milking states.
 */
#include "screens/26-monitoring/FrameMonitorBCS.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "herd/BCS.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/DateTime.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Months begin at column 2 with June, so October is 2 + 4 = 6 and February 2 + 8 = 10. With
// December as the present month, the first is past and the second still to come.
constexpr int BCSOctober = 6;
constexpr int BCSFebruary = 10;

// The standard farm System 2 from June 2020, monitored with December 2020 the present month.
class MonitorBCSTest : public HerdReportTest {
protected:
    // The calendar is set up before the page gets its mob, so the page sees the monitoring state
    // from the start. Clearing the log in between leaves only entries made by the page.
    MonitorBCSTest() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
        page.SetSelObject(&cows());
    }
    ~MonitorBCSTest() override { UndoLog().Clear(); }

    // Compares dates exactly, which works for whole days such as those from EncodeDate. It reads
    // the set as it stands, so a test that adds or undoes events itself has to refresh the sets
    // first. The cast is covered by the check of the event type.
    std::vector<TBCS*> scoresOn(double day) {
        std::vector<TBCS*> found;
        TEventSet& all = cows().Events().All();
        for (int i = 0; i < all.Count(); ++i)
            if (all.GetEvent(i)->EventType() == TMobEventType::etBCS &&
                all.GetEvent(i)->EventDate() == day)
                found.push_back(static_cast<TBCS*>(all.GetEvent(i)));
        return found;
    }
    // Stands for the cursor moving into a cell, without which no undo point is made for the edit
    // that follows.
    void enter(int col, int row) {
        TReportCellID cell(&page.FairReport());
        cell.Col = col;
        cell.Row = row;
        page.DataEnterCell(page.FairReport(), cell);
    }

    TFrameMonitorBCS page;
};

TEST_F(MonitorBCSTest, ScoresShowByStateWithBlankStatesAndReadOnlyFutureMonths) {
    EXPECT_EQ(headerCell(page, 0, 0)->Text(), "End of Month");
    EXPECT_EQ(dataCell(page, 0, 3)->Text(), "Average");
    EXPECT_EQ(dataCell(page, 0, 3)->Frame.Bottom.Width, 2);
    TMobPeriodSet& october = *cows().MobPeriods().AllUnits().GetMonthByCode(202010, 0);
    EXPECT_EQ(dataCell(page, BCSOctober, 0)->Decimals, 1);
    // Shown to one decimal.
    EXPECT_NEAR(dataCell(page, BCSOctober, 0)->AsFloat(), october.Last()->TAD().EndBCS(), 0.05);
    EXPECT_TRUE(dataCell(page, BCSOctober, 0).editable());
    EXPECT_FALSE(dataCell(page, BCSOctober, 3).editable());
    // A future month is read-only but not blank: the next check wants its score to be shown all
    // the same.
    EXPECT_FALSE(dataCell(page, BCSFebruary, 0).editable());
    EXPECT_FALSE(dataCell(page, BCSFebruary, 0)->Text().empty());
    // A month ending without dry cows, or without once-a-day cows, shows those rows blank.
    bool anyBlank = false;
    for (int col = 2; col < page.ColCount(); ++col) {
        TMonth& month = *page.ColumnMonth(col);
        TMobPeriod& last = *cows().MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0)->Last();
        for (const int row : {1, 2}) {
            TMobSubPeriod& part = row == 1 ? last.OAD() : last.Dry();
            if (part.Any()) continue;
            anyBlank = true;
            EXPECT_EQ(dataCell(page, col, row)->Text(), "") << month.Code();
            EXPECT_FALSE(dataCell(page, col, row).editable()) << month.Code();
        }
    }
    // Makes sure that the loop met at least one state without cows; otherwise its checks on blank
    // cells would never have run.
    EXPECT_TRUE(anyBlank);
}

TEST_F(MonitorBCSTest, ATADEditNarrowsALactatingScoreAndAnOADEditAddsOne) {
    const double lastDay = EncodeDate(2020, 10, 31);
    auto& lactating = static_cast<TBCS&>(*cows().Events().AddEvent(TBCS::Info));
    lactating.SetEventDate(lastDay);
    lactating.SetBCS(4.5f);
    // The score covers all lactating cows, so one event stands behind both the twice-a-day and the
    // once-a-day row until an edit tells them apart.
    lactating.SetAppliesTo(static_cast<std::uint8_t>(TDairyState::dsLact));
    cows().Events().RefreshSets();
    page.Refresh();
    enter(BCSOctober, 0);
    ASSERT_GT(UndoLog().Count(), 0);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Element(), "Oct 20 Condition Scores");
    EXPECT_EQ(entry.Operand(), "Cows");
    // Copied now, as both undo calls at the end need the moment at which this entry began, before
    // the first edit.
    const double began = entry.Began();
    EXPECT_EQ(page.Frame()->Filter(), EventTypeBit(24));
    EXPECT_EQ(page.Frame()->Title().PageName(), "Condition Scores Oct 20");

    // The event is changed in place and now applies to the twice-a-day cows alone. The once-a-day
    // cows are left without a score for that day, so the next edit, in row 1, has to add a second
    // event.
    typeInto(page, BCSOctober, 0, "5.2");
    ASSERT_EQ(scoresOn(lastDay).size(), 1u);
    EXPECT_EQ(scoresOn(lastDay)[0], &lactating);
    EXPECT_EQ(lactating.AppliesTo(), static_cast<std::uint8_t>(TDairyState::dsTAD));
    EXPECT_FLOAT_EQ(lactating.BCS(), 5.2f);
    typeInto(page, BCSOctober, 1, "4.1");
    const std::vector<TBCS*> scores = scoresOn(lastDay);
    ASSERT_EQ(scores.size(), 2u);
    // Picks whichever of the two is not the original, so the test does not depend on the order of
    // the events.
    TBCS* added = scores[0] == &lactating ? scores[1] : scores[0];
    EXPECT_EQ(added->AppliesTo(), static_cast<std::uint8_t>(TDairyState::dsOAD));
    EXPECT_FLOAT_EQ(added->BCS(), 4.1f);

    // The farm's data and the log are taken back separately, and the sets are refreshed before
    // scoresOn reads them again.
    m_root.Undo(began);
    UndoLog().Undo(began);
    cows().Events().RefreshSets();
    ASSERT_EQ(scoresOn(lastDay).size(), 1u);
    EXPECT_EQ(lactating.AppliesTo(), static_cast<std::uint8_t>(TDairyState::dsLact));
    EXPECT_FLOAT_EQ(lactating.BCS(), 4.5f);
}

TEST_F(MonitorBCSTest, EnteringTheShownScoreToOneDecimalChangesNothing) {
    const int events = cows().Events().Count();
    const std::string shown = dataCell(page, BCSOctober, 0)->Text();
    ASSERT_FALSE(shown.empty());
    // The stored score can be finer than the one decimal shown: 4.53 appears as 4.5, and typing
    // 4.5 back must not count as a new score. Empty and blank input are ignored in the same way.
    for (const std::string& typed : {shown, std::string(""), std::string("  ")}) {
        typeInto(page, BCSOctober, 0, typed);
        EXPECT_EQ(cows().Events().Count(), events) << "'" << typed << "'";
    }
    page.Refresh();
    EXPECT_EQ(dataCell(page, BCSOctober, 0)->Text(), shown);
}

}  // namespace
}  // namespace verdane::test
