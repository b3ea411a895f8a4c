/*
 * Checks the farm's table of stock classes, which ends in a total row, and the second table with
 * their numbers at each month's end. The expected values are summed from the rows or taken from
 * the mobs' own periods, and set against what the page shows. Two menu options change the rows:
 * one leaves out animals grazed off the farm, the other books a class change in the first month as
 * ageing. The display range belongs to the farm's calendar, so the tests change it before they
 * make a view. Options and the chosen table outlive a page.
 */
#include "screens/18-herd/FrameStockRec.h"

#include "Common/Calendar.h"
#include "HerdReportTestSupport.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "reports/StockRecRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using StockRecTest = HerdReportTest;

// The animals of the mob at the end of the display month.
std::int32_t stockRecClosingNumber(TMob& mob, std::int32_t code) {
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
    // A month without a set, or with a set that holds no period, counts as 0 animals. Otherwise
    // the month's last period gives the number at its end.
    return set && set->Last() ? set->Last()->All().NumberTot() : 0;
}

// The sums over the class rows, the total row left out.
struct StockRecSums {
    std::int32_t Open = 0, AgeIn = 0, AgeOut = 0, Close = 0;
};

StockRecSums stockRecClassSums(const TStockRecRowList& rows) {
    StockRecSums sums;
    // The total is the last row, so the loop stops one short of it. Written as i + 1 < Count, the
    // condition also holds for an empty list, where the loop doesn't run.
    for (int i = 0; i + 1 < rows.Count(); ++i) {
        const TStockRecRow& row = *rows.GetRow(i);
        sums.Open += row.Open;
        sums.AgeIn += row.AgeIn;
        sums.AgeOut += row.AgeOut;
        sums.Close += row.Close;
    }
    return sums;
}

TEST_F(StockRecTest, EachClassHoldingAnimalsHasARowAndTheTotalSumsThemEveryMonth) {
    TFrameStockRec view;
    view.SetSelObject(&m_farm);
    const TStockRecRowList& rows = view.Rows();
    // One class row and the total are the least that makes the sums below worth comparing.
    ASSERT_GE(rows.Count(), 2);
    EXPECT_EQ(view.MaxRow(), rows.Count() - 1);
    const TStockRecRow& total = *rows.GetRow(rows.Count() - 1);
    EXPECT_TRUE(total.IsTotal);
    EXPECT_EQ(dataCell(view, 0, view.MaxRow())->Text(), "Total");
    EXPECT_EQ(headerCell(view, 0, 0)->Text(), "Stock Class");
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        std::int32_t sum = 0;
        for (int i = 0; i + 1 < rows.Count(); ++i) sum += rows.GetRow(i)->GetByMonth(code);
        EXPECT_EQ(total.GetByMonth(code), sum) << code;
        // The second table has the class in column 0, so month m stands in column m + 1.
        EXPECT_EQ(dataCell(view, m + 1, view.MaxRow(), 1)->AsInteger(), sum) << code;
    }
    for (int i = 0; i + 1 < rows.Count(); ++i) {
        const TStockRecRow& row = *rows.GetRow(i);
        SCOPED_TRACE(row.Caption);
        EXPECT_FALSE(row.IsTotal);
        // A class gets a row when it holds or receives animals at some point. Animals leaving need
        // no check of their own, as they must have been there or come in first.
        EXPECT_TRUE(row.Open > 0 || row.Close > 0 || row.AgeIn > 0 || row.Born > 0 || row.Buy > 0 ||
                    row.TrIn > 0);
    }
    EXPECT_EQ(stockRecClassSums(rows).Close, total.Close);
}

TEST_F(StockRecTest, WithoutOffFarmMobsTheGrazedOffMobsAnimalsLeaveTheRows) {
    TFrameStockRec view;
    view.SetSelObject(&m_farm);
    ASSERT_TRUE(view.IncludeOffFarm());
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // The totals are copied month by month before the click, because the click rebuilds the rows
    // they are read from.
    std::vector<std::int32_t> withOffFarm;
    for (int m = 0; m < months.Count(); ++m)
        withOffFarm.push_back(
            view.Rows().GetRow(view.MaxRow())->GetByMonth(months.GetMonth(m)->Code()));

    view.itmOffFarmClick();
    EXPECT_FALSE(view.IncludeOffFarm());
    // Item 1 of the menu is the off-farm option and item 0 the ageing option. The check mark has
    // to follow the state of the page.
    EXPECT_FALSE(view.mnuOptions().Item(1).Checked);
    TMob& calvesOff = mobNamed("Heifer Calves off farm");
    TMob& heifers = mobNamed("1-Year Heifers");
    std::int32_t grazedOff = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        // These two mobs are the ones grazed off. Their numbers at the month's end are exactly
        // what the total must lose, so dropping another mob, or only one of them, fails in the
        // months where it holds animals.
        const std::int32_t offFarm =
            stockRecClosingNumber(calvesOff, code) + stockRecClosingNumber(heifers, code);
        grazedOff += offFarm;
        EXPECT_EQ(view.Rows().GetRow(view.MaxRow())->GetByMonth(code),
                  withOffFarm[static_cast<std::size_t>(m)] - offFarm)
            << code;
    }
    // If nobody grazed off the farm, the option would change nothing and the loop would prove
    // nothing.
    EXPECT_GT(grazedOff, 0);
}

TEST_F(StockRecTest, InitialAgeingMovesAFirstMonthClassChangeFromOpenIntoTheAgeingColumns) {
    // The display range starts in the first month in which a mob holding animals changes class.
    TCalendar& cal = *m_farm.FarmCal();
    const TMonthList& months = cal.Display()->Months();
    std::int32_t changeMonth = 0;
    // The search starts at month 1, since a change of class needs a month before it to compare
    // with. It ends with the month in which the first change is found.
    for (int m = 1; m < months.Count() && changeMonth == 0; ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        const std::int32_t before = months.GetMonth(m - 1)->Code();
        for (const char* name : {"Heifer Calves", "Heifer Calves off farm", "1-Year Heifers"}) {
            TMob& mob = mobNamed(name);
            // The mob must hold animals at the end of the month before. An empty mob that changes
            // class would move nobody between the columns.
            if (mob.GetNewStockClass(code) != mob.GetNewStockClass(before) &&
                stockRecClosingNumber(mob, before) > 0)
                changeMonth = code;
        }
    }
    ASSERT_NE(changeMonth, 0);
    // The count and the position are taken before the calendar changes, because months refers to
    // the display's own list.
    const int count = months.Count();
    const int skipped = [&] {
        for (int m = 0; m < count; ++m)
            if (months.GetMonth(m)->Code() == changeMonth) return m;
        return 0;
    }();
    // The start moves forward and the count shrinks by as much, so the range keeps its last month.
    // With the change at index 3 of 12 months, the range starts three months later and holds 9.
    cal.Display()->SetStart1Code(changeMonth);
    cal.Display()->SetCount(count - skipped);

    TFrameStockRec view;
    view.SetSelObject(&m_farm);
    ASSERT_FALSE(view.InitialAgeing());
    const StockRecSums before = stockRecClassSums(view.Rows());
    view.itmAgeingClick();
    EXPECT_TRUE(view.InitialAgeing());
    EXPECT_TRUE(view.mnuOptions().Item(0).Checked);
    const StockRecSums after = stockRecClassSums(view.Rows());
    const std::int32_t moved = after.AgeIn - before.AgeIn;
    EXPECT_GT(moved, 0);
    // An animal that ages leaves one class and enters another, so both columns must grow by the
    // same number.
    EXPECT_EQ(after.AgeOut - before.AgeOut, moved);
    // The herd opens with as many animals and closes the same; only the classes they open in
    // change.
    EXPECT_EQ(after.Open, before.Open);
    EXPECT_EQ(after.Close, before.Close);
    // The total row has to be rebuilt by the option as well, not just the class rows.
    EXPECT_EQ(view.Rows().GetRow(view.MaxRow())->AgeIn, after.AgeIn);
}

TEST_F(StockRecTest, FifteenMonthsHeadTheMonthlyTableWithInitials) {
    TCalendar& cal = *m_farm.FarmCal();
    struct Case {
        const char* name;
        std::int32_t months;
        std::string firstHeader;
    };
    // With twelve months a heading has room for the month and year, with fifteen it is cut to the
    // initial. The last column's index equals the number of months, because column 0 holds the
    // class.
    const Case cases[] = {{"twelve months", 12, "Jun 20"}, {"fifteen months", 15, "J"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        cal.Display()->SetCount(row.months);
        TFrameStockRec view;
        view.SetSelObject(&m_farm);
        EXPECT_EQ(view.MaxCol2(), row.months);
        EXPECT_EQ(headerCell(view, 1, 0, 1)->Text(), row.firstHeader);
        EXPECT_EQ(headerCell(view, 0, 0, 1)->Text(), "(end of month)");
    }
}

TEST_F(StockRecTest, TheOptionsAndTheTableCarryToTheNextPage) {
    {
        TFrameStockRec first;
        first.SetSelObject(&m_farm);
        EXPECT_EQ(first.FairReport().SelGroup(), 0);
        first.itmAgeingClick();
        first.itmOffFarmClick();
        // Picks the second table, which is group 1 of the grid. The next page must open on it and
        // show its button pressed.
        first.ClickSubButton(true);
        EXPECT_EQ(first.FairReport().SelGroup(), 1);
    }
    TFrameStockRec next;
    next.SetSelObject(&m_farm);
    EXPECT_TRUE(next.InitialAgeing());
    EXPECT_FALSE(next.IncludeOffFarm());
    EXPECT_TRUE(next.mnuOptions().Item(0).Checked);
    EXPECT_FALSE(next.mnuOptions().Item(1).Checked);
    EXPECT_EQ(next.FairReport().SelGroup(), 1);
    EXPECT_TRUE(next.TableButtonDown());
}

}  // namespace
}  // namespace verdane::test
