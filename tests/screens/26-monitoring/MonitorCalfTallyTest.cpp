/*
 * Drives the calf tally page through its report cells and compares what they show with the period
 * and mob data behind them. The fixture holds one page: show() selects the farm's plan and
 * refreshes, and typeInto() on the data band plays the user's edit. Columns 0 and 1 are captions,
 * so column col belongs to period col - 2. Rows come in blocks: three calving rows, two rows per
 * calf mob, then two rows of deaths. The remembered resolution and the undo log outlive a page, so
 * the fixture resets both when a test ends.
 */
#include "screens/26-monitoring/MonitorCalfTally.h"

#include "../19-reproduction/MatingTestSupport.h"
#include "herd/CalvingIn.h"
#include "herd/MobList.h"
#include "herd/PlanCalvingYearList.h"
#include "screens/26-monitoring/MonitorCalvings.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

constexpr TColor TallyRed = RGB(255, 0, 0);
constexpr TColor TallyBlue = RGB(0, 0, 255);
constexpr TColor TallyGrey = RGB(128, 128, 128);
constexpr TColor TallyPeach = RGB(249, 217, 173);

class MonitorCalfTally : public CowsMatingTest {
protected:
    // Members are built before this body runs, so m_page already exists when the reset happens
    // here. The reset in the destructor is what leaves the default in place before the next test
    // builds its page.
    MonitorCalfTally() { TFrameMonitorCalfTally::ResetLastTimeRes(); }
    ~MonitorCalfTally() override {
        TFrameMonitorCalfTally::ResetLastTimeRes();
        UndoLog().Clear();
    }
    TFrameMonitorCalfTally& show() {
        m_page.SetSelObject(m_farm.Plan());
        m_page.Refresh();
        return m_page;
    }
    RAdudIvaruvBand& header() { return m_page.FairReport().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_page.FairReport().GetGroups(0).Data(); }
    RAdudIvaruvBand& totals() { return m_page.FairReport().GetGroups(0).Total(); }
    // The first period column with calves.
    int calvesColumn() {
        for (int i = 0; i < m_page.PeriodCount(); ++i)
            if (m_page.Periods()->GetPeriod(i)->CalfNum() > 0) return i + 2;
        // ADD_FAILURE does not end the test, so the -1 still reaches the caller's cell lookups;
        // later failures in the same test follow from this one.
        ADD_FAILURE() << "no period with calves";
        return -1;
    }
    // With 2 calf mobs the deaths start at row 3 + 2 * 2 = 7, and with none at row 3.
    int deathsRow() { return 3 + 2 * m_page.Mobs().Count(); }
    // The loop counts on the page's list staying as show() laid it out while the mobs leave their
    // parent list. The page drops them only at the next show(), so call that before reading its
    // cells again.
    void dropCalfMobs() {
        show();
        for (int k = 0; k < m_page.Mobs().Count(); ++k) {
            TMob* mob = m_page.Mobs().GetMob(k).Mob;
            TMobList& mobs = *mob->ParentList();
            mobs.DeleteItem(mobs.IndexOf(mob));
        }
    }

    TFrameMonitorCalfTally m_page;
};

TEST_F(MonitorCalfTally, TheCalfMobsAreTheYoungMobsOnTheFarm) {
    show();
    EXPECT_EQ(m_page.Title().PageName(), "Calf Tally");
    EXPECT_EQ(m_page.HelpPage(), "calftally");
    ASSERT_GT(m_page.Mobs().Count(), 0);
    for (int k = 0; k < m_page.Mobs().Count(); ++k) {
        const TCalfMob& mob = m_page.Mobs().GetMob(k);
        SCOPED_TRACE(mob.Mob->Name());
        EXPECT_NE(mob.Mob, &cows());
        EXPECT_NE(mob.Mob->Name(), "1-Year Heifers");
        EXPECT_NE(mob.Mob->Ownership(), TOwnership::osGrazedOff);
        // Mob k owns rows 3 + 2k and 4 + 2k, so the second mob sits on rows 5 and 6.
        EXPECT_EQ(bandCell(data(), 3 + 2 * k, 1).Text(), "Born");
        EXPECT_EQ(bandCell(data(), 4 + 2 * k, 1).Text(), "Total Born");
        EXPECT_TRUE(bandCell(data(), 4 + 2 * k, 1).Italic);
    }
    // The 5 is the three calving rows and the two death rows; in the column count below, the 3 is
    // the two caption columns and the year total at the right.
    EXPECT_EQ(data().RowCount(), 2 * m_page.Mobs().Count() + 5);
    EXPECT_EQ(data().ColCount(), m_page.PeriodCount() + 3);
    EXPECT_TRUE(bandCell(data(), 0, 0).OwnerDraw);
    EXPECT_EQ(bandCell(data(), 0, 0).RowSpan, 3);
    EXPECT_EQ(bandCell(data(), 0, 1).Text(), "Single");
    EXPECT_EQ(bandCell(data(), 1, 1).Text(), "Twin");
    EXPECT_EQ(bandCell(data(), 2, 1).Text(), "Total");
    EXPECT_EQ(bandCell(data(), deathsRow(), 0).Text(), "Calf Deaths");
    EXPECT_EQ(bandCell(data(), deathsRow(), 0).Color, TallyPeach);
    const int col = calvesColumn();
    EXPECT_EQ(bandCell(header(), 0, col).Text(), m_page.Periods()->GetPeriod(col - 2)->Caption1);
    EXPECT_EQ(bandCell(data(), 1, col).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 2, col).AsInteger(),
              m_page.Periods()->GetPeriod(col - 2)->CalvingNum());
    EXPECT_EQ(bandCell(totals(), 0, 1).Text(), "Born");
    EXPECT_EQ(bandCell(totals(), 0, col).AsInteger(),
              m_page.Periods()->GetPeriod(col - 2)->CalfNum());
}

TEST_F(MonitorCalfTally, WithoutCalfMobsTheDeathsAreEachPeriodsCalves) {
    dropCalfMobs();
    show();
    ASSERT_EQ(m_page.Mobs().Count(), 0);
    EXPECT_EQ(data().RowCount(), 5);
    EXPECT_EQ(bandCell(data(), 3, 1).Text(), "Dead");
    EXPECT_EQ(bandCell(data(), 4, 1).Text(), "Total Dead");
    // Running sum for the second death row: periods with 2, 0 and 3 calves must read 2, 2 and 5
    // there.
    std::int32_t toDate = 0;
    bool isAnyCalf = false;
    for (int i = 0; i < m_page.PeriodCount(); ++i) {
        const std::int32_t calves = m_page.Periods()->GetPeriod(i)->CalfNum();
        isAnyCalf = isAnyCalf || calves > 0;
        toDate += calves;
        EXPECT_EQ(bandCell(data(), 3, i + 2).AsInteger(), calves) << i;
        EXPECT_EQ(bandCell(data(), 4, i + 2).AsInteger(), toDate) << i;
        EXPECT_EQ(bandCell(data(), 3, i + 2).Color, TallyPeach);
    }
    // Without a single calf the comparisons above would all pass on zeros and prove nothing.
    EXPECT_TRUE(isAnyCalf);
    EXPECT_EQ(bandCell(data(), 3, m_page.PeriodCount() + 2).AsInteger(),
              m_page.Periods()->CalfNum());
}

TEST_F(MonitorCalfTally, BornAboveThePeriodsCalvesMakesDeadNegativeAndRedAndClearingTurnsGrey) {
    show();
    const int col = calvesColumn();
    const int calves = m_page.Periods()->GetPeriod(col - 2)->CalfNum();
    const int entries = UndoLog().Count();
    // Deaths are the period's calves less the births of the mobs. With the first mob alone at
    // calves + 5, the result is -5 or lower as long as no other mob's births are negative.
    typeInto(data(), 3, col, std::to_string(calves + 5));
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastEntry().Element(), "Calf Tally");
    TReportCellDraw& born = bandCell(data(), 3, col);
    EXPECT_EQ(born.AsInteger(), calves + 5);
    EXPECT_EQ(born.TextColor, TallyBlue);
    EXPECT_LT(m_page.DeadInPeriod(col - 2), 0);
    TReportCellDraw& dead = bandCell(data(), deathsRow(), col);
    EXPECT_EQ(dead.AsInteger(), m_page.DeadInPeriod(col - 2));
    EXPECT_EQ(dead.TextColor, TallyRed);

    typeInto(data(), 3, col, "");
    // Empty text removes the actual number instead of storing a zero, and the cell falls back to
    // grey.
    EXPECT_FALSE(m_page.Mobs().GetMob(0).Periods->GetPeriod(col - 2)->AnyActualNums());
    EXPECT_EQ(bandCell(data(), 3, col).TextColor, TallyGrey);

    // One undo takes the clearing back.
    m_root.Undo(lastEntry().Began());
    show();
    EXPECT_TRUE(m_page.Mobs().GetMob(0).Periods->GetPeriod(col - 2)->AnyActualNums());
    EXPECT_EQ(bandCell(data(), 3, col).AsInteger(), calves + 5);
}

TEST_F(MonitorCalfTally, TheTwinCountIsSetAndOneUndoTakesItBack) {
    show();
    const int col = calvesColumn();
    const int entries = UndoLog().Count();
    typeInto(data(), 1, col, "1");
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(lastEntry().Element(), "Twin Count");
    EXPECT_EQ(m_page.Periods()->GetPeriod(col - 2)->TwinCows(), 1);
    EXPECT_EQ(bandCell(data(), 1, col).AsInteger(), 1);
    m_root.Undo(lastEntry().Began());
    show();
    EXPECT_EQ(m_page.Periods()->GetPeriod(col - 2)->TwinCows(), 0);
}

TEST_F(MonitorCalfTally, AShorterCalfPeriodListLeavesLaterCellsEmptyAndOutOfTheDeaths) {
    show();
    const int col = calvesColumn();
    typeInto(data(), 3, col, "2");
    const std::int32_t withMob = m_page.DeadInPeriod(col - 2);
    // The mob's list ends before the column.
    m_page.Mobs().GetMob(0).ColCount = col - 2;
    // ColCount is now col - 2, so the mob's last period index is col - 3 and this column is the
    // first one past its end. For column 5 that leaves periods 0 to 2, in columns 2 to 4.
    EXPECT_EQ(bandCell(data(), 3, col).Text(), "");
    EXPECT_NE(bandCell(data(), 3, col).State(), TCellState::csEditable);
    EXPECT_EQ(bandCell(data(), 4, col).Text(), "");
    // The 2 births typed above no longer count against the deaths, so they rise by exactly 2, for
    // example from -1 to 1.
    EXPECT_EQ(m_page.DeadInPeriod(col - 2), withMob + 2);
}

TEST_F(MonitorCalfTally, ItsResolutionIsRememberedApartFromTheCalvingNumbersPage) {
    TFrameMonitorCalvings::ResetLastTimeRes();
    {
        // No plan is selected on this page, so the click has to store the resolution without one.
        TFrameMonitorCalfTally first;
        first.btnTimeClick(TTimeRes::trDaily);
    }
    EXPECT_EQ(TFrameMonitorCalfTally::LastTimeRes(), TTimeRes::trDaily);
    EXPECT_EQ(TFrameMonitorCalvings::LastTimeRes(), TTimeRes::tr10Daily);
    TFrameMonitorCalfTally second;
    EXPECT_EQ(second.TimeRes(), TTimeRes::trDaily);
    second.SetSelObject(m_farm.Plan());
    second.Refresh();
    ASSERT_GT(second.Mobs().Count(), 0);
    // Compares addresses: the page must point at the mob's own daily list, not at a copy or at a
    // list of another resolution.
    EXPECT_EQ(second.Mobs().GetMob(0).Periods,
              &second.Mobs().GetMob(0).Mob->CalvingIn().Years().GetByYear(second.Year()).Days1());
}

// The two calving pages keep their events panel's height apart, each under its own key.
TEST_F(MonitorCalfTally, EachCalvingPageKeepsItsEventsPanelHeightUnderItsKey) {
    {
        TFrameMonitorCalvings calvings;
        calvings.Splitter1Moved(150);
        EXPECT_EQ(calvings.EventsPanel().Key(), "MonitorCalvings");
        m_page.Splitter1Moved(90);
        EXPECT_EQ(m_page.EventsPanel().Key(), "MonitorCalfTally");
    }
    // New pages, built after the heights were set on others, can only know them from storage
    // outside the page.
    TFrameMonitorCalvings calvings;
    calvings.SetSelObject(m_farm.Plan());
    calvings.Refresh();
    EXPECT_EQ(calvings.EventsPanel().Height(), 150);
    EXPECT_FALSE(calvings.EventsPanel().Visible());
    TFrameMonitorCalfTally tally;
    tally.SetSelObject(m_farm.Plan());
    tally.Refresh();
    EXPECT_EQ(tally.EventsPanel().Height(), 90);
    // A short frame keeps the panel at least 20 pixels high.
    tally.FrameResize(110);
    EXPECT_EQ(tally.EventsPanel().Height(), 20);
    // Both results fit a limit of the frame's height less 100: here 200 - 100 = 100 cuts the 150,
    // while 110 - 100 = 10 above falls under the floor of 20.
    calvings.FrameResize(200);
    EXPECT_EQ(calvings.EventsPanel().Height(), 100);
}

}  // namespace
}  // namespace verdane::test
