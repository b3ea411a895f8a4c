/*
 * Checks the calving numbers page, where a number typed for a period is spread over the days and
 * sexes of the mob's calving records. The tests type into the data band and then read three
 * places: the cell's value and colour, the day records, and the total band. Period columns start
 * at 2 and the year total follows the last of them, at PeriodCount() + 2. An entry can lay the
 * periods out again, so the tests hold on to a period's first day and find its column anew with
 * columnOfDay(). Resolution and undo log are shared between pages and are reset after each test.
 */
#include "screens/26-monitoring/MonitorCalvings.h"

#include "../19-reproduction/MatingTestSupport.h"
#include "herd/CalvingOut.h"
#include "herd/MobList.h"
#include "herd/PlanCalvingYearList.h"
#include "herd/ReproSpread.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Text colour tells the state of a number: grey is planned, blue is entered, and red is entered
// beyond the cows available.
constexpr TColor CalvedRed = RGB(255, 0, 0);
constexpr TColor CalvedBlue = RGB(0, 0, 255);
constexpr TColor CalvedGrey = RGB(128, 128, 128);

class MonitorCalvings : public CowsMatingTest {
protected:
    MonitorCalvings() { TFrameMonitorCalvings::ResetLastTimeRes(); }
    ~MonitorCalvings() override {
        TFrameMonitorCalvings::ResetLastTimeRes();
        UndoLog().Clear();
    }
    TFrameMonitorCalvings& show() {
        m_page.SetSelObject(m_farm.Plan());
        m_page.Refresh();
        return m_page;
    }
    RAdudIvaruvBand& header() { return m_page.FairReport().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_page.FairReport().GetGroups(0).Data(); }
    RAdudIvaruvBand& totals() { return m_page.FairReport().GetGroups(0).Total(); }
    // The cows' first ten-day period at half females, as a column of the grid.
    int halfFemaleTenDayColumn() {
        TCalvingMob& mob = m_page.Mobs().GetMob(0);
        for (int i = 0; i < mob.ColCount; ++i) {
            const TReproPeriod& period = *mob.Periods->GetPeriod(i);
            // Ten days and an even split make the hand-out easy to predict by day and by sex.
            // Comparing the float for equality works because 50 is exactly representable.
            if (period.DayCount() == 10 && period.Mating().FemalePct() == 50.0f) return i + 2;
        }
        ADD_FAILURE() << "no ten-day period at half females";
        return -1;
    }
    // The column whose period starts on the day, as the last refresh laid the periods out.
    int columnOfDay(std::int32_t day) {
        TCalvingMob& mob = m_page.Mobs().GetMob(0);
        for (int i = 0; i < mob.ColCount; ++i)
            if (mob.Periods->GetPeriod(i)->Date1() == day) return i + 2;
        ADD_FAILURE() << "no period from " << day;
        // Column 2 is the first period, so the caller goes on with a real cell after the failure
        // has been recorded.
        return 2;
    }
    // Takes period columns only, from 2 up to the last period; the year total's column has no
    // period behind it. The reference is into the mob's current list, so ask for it again after an
    // entry.
    TReproPeriod& periodOf(int col) { return *m_page.Mobs().GetMob(0).Periods->GetPeriod(col - 2); }
    TCalvingRecordList& records() { return cows().CalvingOut().GetByYear(m_page.Year()).Records(); }
    // The actual numbers of ten days from day1, -1 for a day without a record.
    std::vector<int> actuals(std::int32_t day1, bool female) {
        std::vector<int> numbers;
        for (std::int32_t day = day1; day < day1 + 10; ++day) {
            const TCalvingRecord* record = records().FindByDaySex(day, female);
            // A day that was handed a zero and a day that was never written are different results,
            // which is why a missing record is not reported as 0.
            numbers.push_back(record != nullptr ? record->NumActual().Value() : -1);
        }
        return numbers;
    }

    TFrameMonitorCalvings m_page;
};

TEST_F(MonitorCalvings, ThePageListsTheLactatingMobsAgainstThePlansPeriods) {
    show();
    EXPECT_EQ(m_page.Title().PageName(), "Calving Numbers");
    EXPECT_EQ(m_page.HelpPage(), "calvingnumbers");
    ASSERT_NE(m_page.Periods(), nullptr);
    ASSERT_EQ(m_page.Mobs().Count(), 1);
    EXPECT_EQ(m_page.Mobs().GetMob(0).Mob, &cows());
    const int periods = m_page.PeriodCount();
    ASSERT_GT(periods, 0);
    EXPECT_EQ(data().ColCount(), periods + 3);
    // One mob takes two rows, the period's number and the running total, so the last row is 1.
    EXPECT_EQ(data().RowCount(), 2);
    EXPECT_EQ(m_page.LastRow(), 1);
    EXPECT_EQ(bandCell(header(), 0, 0).Text(), "Mob");
    EXPECT_EQ(bandCell(header(), 0, 2).Text(), m_page.Periods()->GetPeriod(0)->Caption1);
    EXPECT_EQ(bandCell(header(), 1, 2).Text(), m_page.Periods()->GetPeriod(0)->Caption2);
    EXPECT_EQ(bandCell(header(), 0, periods + 2).Text(), "Total");
    EXPECT_EQ(bandCell(data(), 0, 1).Text(), "Calved");
    TReportCellDraw& toDate = bandCell(data(), 1, 1);
    EXPECT_EQ(toDate.Text(), "Total Calved");
    EXPECT_TRUE(toDate.Italic);
    EXPECT_EQ(toDate.TextColor, CalvedGrey);
    // Planned numbers are grey and editable; the year total is the whole year's best.
    const int col = halfFemaleTenDayColumn();
    TReportCellDraw& planned = bandCell(data(), 0, col);
    EXPECT_EQ(planned.State(), TCellState::csEditable);
    EXPECT_EQ(planned.TextColor, CalvedGrey);
    const int plannedNumber = planned.AsInteger();
    EXPECT_EQ(plannedNumber, periodOf(col).Calving().GetNumBest(TSex1::sxAll));
    TReproSpreadYear& year = cows().ReproSpread().GetByYear(m_page.Year());
    EXPECT_EQ(bandCell(data(), 0, periods + 2).AsInteger(),
              year.All().First()->Calving().GetNumBest(TSex1::sxAll));
    EXPECT_EQ(bandCell(totals(), 0, 0).Text(), "Total");
    // With a single mob in the table, the total band must repeat that mob's number.
    EXPECT_EQ(bandCell(totals(), 0, col).AsInteger(), plannedNumber);
    EXPECT_TRUE(m_page.PanelWarning().Count() == 0);
}

TEST_F(MonitorCalvings, SevenAtHalfFemalesGiveFourHeifersAndThreeBullsAndASecondEntryReplaces) {
    show();
    const int col = halfFemaleTenDayColumn();
    const TReproPeriod& period = periodOf(col);
    ASSERT_EQ(period.DayCount(), 10);
    const std::int32_t day1 = period.Date1();
    typeInto(data(), 0, col, "7");
    // Half of 7 is 3.5: the heifers get 4 and the bulls the remaining 3. Each sex is filled one
    // calf a day from the first day, and the days left over hold a record of 0 rather than none.
    EXPECT_EQ(actuals(day1, true), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(actuals(day1, false), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    TReportCellDraw& cell = bandCell(data(), 0, columnOfDay(day1));
    EXPECT_EQ(cell.AsInteger(), 7);
    EXPECT_EQ(cell.TextColor, CalvedBlue);

    // 12 splits into 6 and 6. Were the entry added to the 7 instead of replacing it, the cell
    // would read 19.
    typeInto(data(), 0, columnOfDay(day1), "12");
    EXPECT_EQ(actuals(day1, true), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(actuals(day1, false), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(bandCell(data(), 0, columnOfDay(day1)).AsInteger(), 12);

    // Cleared: the planned number again, in grey.
    typeInto(data(), 0, columnOfDay(day1), "");
    const int cleared = columnOfDay(day1);
    EXPECT_FALSE(periodOf(cleared).Calving().GetAnyActualNums(TSex1::sxAll));
    EXPECT_EQ(bandCell(data(), 0, cleared).TextColor, CalvedGrey);
    EXPECT_EQ(bandCell(data(), 0, cleared).AsInteger(),
              periodOf(cleared).Calving().GetNumBest(TSex1::sxAll));
    // Clearing may leave the day records in place, but none of them may still hold an actual
    // number, since a 0 would count as entered.
    for (std::int32_t day = day1; day < day1 + 10; ++day) {
        for (const bool female : {true, false}) {
            if (const TCalvingRecord* record = records().FindByDaySex(day, female)) {
                EXPECT_FALSE(record->NumActual().Exists()) << day;
            }
        }
    }
}

TEST_F(MonitorCalvings, OneUndoTakesAnEntryBackToThePageOpening) {
    show();
    const std::int32_t day1 = periodOf(halfFemaleTenDayColumn()).Date1();
    // The monitoring page writes the entry and the snapshot when it opens the sub-page.
    UndoLog().Add("", "Calving Numbers", "");
    m_root.SaveSnapshot();
    typeInto(data(), 0, columnOfDay(day1), "7");
    typeInto(data(), 0, m_page.PeriodCount() + 2, "250");
    ASSERT_TRUE(periodOf(columnOfDay(day1)).Calving().GetAnyActualNums(TSex1::sxAll));
    ASSERT_TRUE(cows().CalvingOut().GetByYear(m_page.Year()).Total().Exists());
    // Two edits and one undo: the last entry is expected to be still the one added above, so the 7
    // and the 250 both go at once.
    m_root.Undo(lastEntry().Began());
    show();
    EXPECT_FALSE(periodOf(columnOfDay(day1)).Calving().GetAnyActualNums(TSex1::sxAll));
    EXPECT_FALSE(cows().CalvingOut().GetByYear(m_page.Year()).Total().Exists());
}

TEST_F(MonitorCalvings, TheYearTotalIsEnteredInBlueAndClearedBackToGrey) {
    show();
    const int total = m_page.PeriodCount() + 2;
    typeInto(data(), 0, total, "250");
    EXPECT_EQ(bandCell(data(), 0, total).AsInteger(), 250);
    EXPECT_EQ(bandCell(data(), 0, total).TextColor, CalvedBlue);
    EXPECT_EQ(bandCell(totals(), 0, total).AsInteger(), 250);
    // A lone space counts as clearing, just as empty text does in a period cell. The total must
    // then not exist at all, which differs from a total of 0.
    typeInto(data(), 0, total, " ");
    EXPECT_FALSE(cows().CalvingOut().GetByYear(m_page.Year()).Total().Exists());
    EXPECT_EQ(bandCell(data(), 0, total).TextColor, CalvedGrey);
}

TEST_F(MonitorCalvings, AnOverflowingPeriodIsRedAndTheWarningShows) {
    show();
    const std::int32_t day1 = periodOf(halfFemaleTenDayColumn()).Date1();
    // The number only has to be far above the mob's cows; the entry is still accepted, and the
    // page answers with colour and a warning.
    typeInto(data(), 0, columnOfDay(day1), "5000");
    EXPECT_EQ(bandCell(data(), 0, columnOfDay(day1)).TextColor, CalvedRed);
    ASSERT_EQ(m_page.PanelWarning().Count(), 1);
    EXPECT_EQ(m_page.PanelWarning().GetWarning(0).Caption,
              "Red numbers show where actual calvings exceed cows available.");
}

TEST_F(MonitorCalvings, APeriodWithoutDaysHandsOutNothing) {
    show();
    const int col = halfFemaleTenDayColumn();
    TReproPeriod& period = periodOf(col);
    const int before = records().Count();
    // An end one day before the start leaves no day to spread the 5 over. SetPeriodActual is
    // called directly so that it receives this altered period and must write no record for it.
    period.SetDate2(period.Date1() - 1);
    m_page.SetPeriodActual(m_page.Mobs().GetMob(0), period, 5);
    EXPECT_EQ(records().Count(), before);
}

TEST_F(MonitorCalvings, APlanWithoutLactatingMobsShowsAnEmptyTableAndTotalBand) {
    TMobList& mobs = *cows().ParentList();
    // From here on the mob is out of the plan, so nothing further down may reach for it through
    // cows() or records().
    mobs.DeleteItem(mobs.IndexOf(&cows()));
    show();
    EXPECT_EQ(m_page.Mobs().Count(), 0);
    EXPECT_EQ(data().RowCount(), 0);
    // The total band keeps its columns without a mob, but both of its rows must stay blank rather
    // than show zeros.
    for (int col = 0; col < totals().ColCount(); ++col)
        for (int row = 0; row < 2; ++row) EXPECT_EQ(bandCell(totals(), row, col).Text(), "");
}

TEST_F(MonitorCalvings, TheResolutionChosenOnOnePageIsTheNextPagesStart) {
    {
        TFrameMonitorCalvings first;
        EXPECT_EQ(first.TimeRes(), TTimeRes::tr10Daily);
        first.SetSelObject(m_farm.Plan());
        first.btnTimeClick(TTimeRes::trWeekly);
        EXPECT_EQ(first.TimeRes(), TTimeRes::trWeekly);
    }
    TFrameMonitorCalvings second;
    EXPECT_EQ(second.TimeRes(), TTimeRes::trWeekly);
    second.SetSelObject(m_farm.Plan());
    second.Refresh();
    TReproSpreadYear& year = cows().ReproSpread().GetByYear(second.Year());
    // The mob's list and the plan's list must both be the weekly ones: a column number indexes
    // into either, so lists of different resolutions would pair unrelated periods.
    EXPECT_EQ(second.Mobs().GetMob(0).Periods, &year.Weeks1());
    EXPECT_EQ(
        second.Periods(),
        m_farm.Plan()->Calving().FindOrCreateByYear(second.Year()).GetByRes(TTimeRes::trWeekly));
}

TEST_F(MonitorCalvings, ANarrowPanelScrollsAndEnteringAColumnBringsItIntoView) {
    show();
    int heights = 0;
    m_page.OnSetPanelHeight = [&](int height) { heights = height; };
    // All columns are 40 wide, the two captions and the total included, so a panel of 200 shows
    // five of them.
    const int columns = m_page.PeriodCount() + 3;
    m_page.SetPanelWidth(200);
    m_page.Refresh();
    const TMonitorCalvingScroll& scroll = m_page.Scroll();
    ASSERT_TRUE(scroll.Visible());
    EXPECT_EQ(scroll.Max(), columns * 40);
    EXPECT_EQ(scroll.Page(), 200);
    EXPECT_EQ(scroll.GridWidth(), columns * 40);
    EXPECT_EQ(heights, m_page.TableHeight() + m_page.HeaderHeight() + 1);
    TReportCellID cell(&m_page.FairReport());
    cell.Col = 10;
    m_page.DataEnterCell(m_page.FairReport(), cell);
    // Column 10 ends at 10 * 40 + 40 = 440, and 440 - 200 = 240 puts that edge at the right side
    // of the panel.
    EXPECT_EQ(scroll.Position(), 10 * 40 - 200 + 40);
    EXPECT_EQ(scroll.GridLeft(), -scroll.Position());
    cell.Col = 2;
    m_page.DataEnterCell(m_page.FairReport(), cell);
    // Column 2 starts at 80, left of the 240 scrolled to, so the grid moves back just far enough
    // to show its left edge.
    EXPECT_EQ(scroll.Position(), 80);
    // Ten pixels more than the grid needs: the bar must go and the grid return to 0, without a
    // Refresh in between.
    m_page.SetPanelWidth(columns * 40 + 10);
    EXPECT_FALSE(scroll.Visible());
    EXPECT_EQ(scroll.GridLeft(), 0);
}

}  // namespace
}  // namespace verdane::test
