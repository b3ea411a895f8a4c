/*
 * Drives a stock report that builds one tab of table rows for each mob and fills plot series from
 * the same farm. Selecting the farm creates the tabs, and the tests then read cells, series and
 * print flags. The calendar's monitoring state and current month decide how the plot and cell
 * colours divide, so tests that depend on them set the calendar before creating the page. The
 * selected tab outlives a page, which one test uses across several instances.
 */
#include "screens/18-herd/FrameFarmStockByMob.h"

#include "Common/Calendar.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "herd/MobList.h"
#include "plot/PlotLines.h"
#include "screens/18-herd/UUniqueMobs.h"
#include "shell/FrameTitle.h"
#include "shell/MainDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class StockByMobTest : public HerdReportTest {
protected:
    TCalendar& cal() { return *m_farm.FarmCal(); }
    int months() { return cal().Display()->Months().Count(); }
};

TEST_F(StockByMobTest, OneTabPerMobInThePlansOrder) {
    TFrameFarmStockByMob view;
    view.SetSelObject(&m_farm);
    RAdudIvaruv& grid = view.FairReport();
    const std::vector<std::string> tabs = {"Cows", "Bobby Calves", "Heifer Calves",
                                           "Heifer Calves off farm", "1-Year Heifers"};
    ASSERT_EQ(view.GroupCount(), static_cast<int>(tabs.size()));
    for (int g = 0; g < grid.GroupCount(); ++g) EXPECT_EQ(grid.GetGroups(g).Caption, tabs[g]);
    // Two label columns come before the months and a unit column after them: with 12 months that
    // makes 15 columns, the months in 2 to 13 and the unit in 14.
    EXPECT_EQ(grid.GetGroups(0).Data().ColCount(), months() + 3);
    EXPECT_EQ(view.Title().PageName(), "Stock Report");
}

TEST_F(StockByMobTest, TheCowsNumberRowEndsWithTheMonthEndNumber) {
    TFrameFarmStockByMob view;
    view.SetSelObject(&m_farm);
    const TMonth& last = *cal().Display()->Months().GetMonth(months() - 1);
    // Months start at column 2, so the last one is at months() + 1.
    BandCell number = dataCell(view, months() + 1, 0);
    EXPECT_EQ(number->AsInteger(), cows().GetMonthlyEndNumber(last.Code()));
    // Guards against a blank cell reading as a matching zero.
    EXPECT_NE(number->Text(), "");
    EXPECT_EQ(dataCell(view, 1, 0)->Text(), "Actual");
    EXPECT_EQ(dataCell(view, 1, 1)->Text(), "Plan");
    EXPECT_TRUE(dataCell(view, 1, 1)->Italic);
    // Nothing sets a plan counterpart: the plan row stays empty.
    EXPECT_EQ(dataCell(view, months() + 1, 1)->Text(), "");
    EXPECT_EQ(dataCell(view, months() + 2, 4)->Text(), "g/d");
    EXPECT_EQ(dataCell(view, 0, 6)->Text(), "Intake");
}

TEST_F(StockByMobTest, WithoutACurrentMonthAllIsForecastAndNoMonthIsCream) {
    cal().SetMonitoring(false);
    ASSERT_TRUE(cal().CurrentIsNull());
    TFrameFarmStockByMob view;
    view.SetSelObject(&m_farm);
    view.FillPlotData(0, true);
    EXPECT_EQ(view.PlotData(0).Count(), 0);
    ASSERT_GT(view.PlotData(1).Count(), 0);
    // With no current month, series 2 has as many points as series 1 and series 0 has none. The
    // next test sets a current month and expects series 2 to be shorter.
    EXPECT_EQ(view.PlotData(2).Count(), view.PlotData(1).Count());
    for (int col = 2; col <= months() + 1; ++col)
        EXPECT_EQ(dataCell(view, col, 0)->Color, clWhite) << col;
    float minimum = 0;
    float maximum = 0;
    // The maximum must lie strictly above the highest plotted value, leaving room over the curve.
    view.GetAxisRange(true, minimum, maximum);
    EXPECT_EQ(minimum, 0.0f);
    EXPECT_GT(maximum, view.PlotData(1).HighestValue());
}

TEST_F(StockByMobTest, ACurrentMonthSplitsActualAndForecast) {
    cal().SetLongTerm(false);
    cal().SetMonitoring(true);
    const TMonthList& list = cal().Display()->Months();
    cal().SetCurrent1Code(list.GetMonth(3)->Code());
    // Confirms that the calendar accepted the month before the page is built from it.
    ASSERT_EQ(cal().Current1Code(), list.GetMonth(3)->Code());
    TFrameFarmStockByMob view;
    view.SetSelObject(&m_farm);
    view.FillPlotData(0, false);
    ASSERT_GT(view.PlotData(1).Count(), 0);
    EXPECT_LT(view.PlotData(2).Count(), view.PlotData(1).Count());
    // Month index 3 sits in column 2 + 3 and is cream; the month after it is already white.
    EXPECT_EQ(dataCell(view, 2 + 3, 0)->Color, RGB(255, 251, 240));
    EXPECT_EQ(dataCell(view, 2 + 4, 0)->Color, clWhite);
}

TEST_F(StockByMobTest, ARememberedTabBeyondTheMobsShowsTheFirst) {
    {
        // This page is destroyed at the end of the block, so the next one can only know tab 4 from
        // state kept outside the page.
        TFrameFarmStockByMob view;
        view.SetSelObject(&m_farm);
        view.FairReport().SetSelGroup(4);
    }
    {
        TFrameFarmStockByMob view;
        view.SetSelObject(&m_farm);
        EXPECT_EQ(view.FairReport().SelGroup(), 4);
    }
    TFrameFarmStockByMob view;
    view.FairReport().SetSelGroup(4);
    // Selecting the plan leaves no tabs at all, and returning to the farm must build them again.
    view.SetSelObject(m_farm.Plan());
    EXPECT_EQ(view.GroupCount(), 0);
    view.SetSelObject(&m_farm);
    view.FairReport().SetSelGroup(4);
    // One mob left: the remembered tab 4 is beyond it.
    TEnterprise& dairy = *m_farm.Plan()->Enterprises().GetEnterprise(0);
    while (dairy.Mobs().Count() > 1) dairy.Mobs().DeleteItem(dairy.Mobs().Count() - 1);
    // Mobs were deleted from the end, so the first one survives. Refresh has to fall back to tab
    // 0, as index 4 no longer exists.
    view.Refresh();
    EXPECT_EQ(view.GroupCount(), 1);
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
}

TEST_F(StockByMobTest, PrintingAsksOnlyWhenThereAreSeveralMobs) {
    std::vector<std::string> asked;
    TMainDialogMakers makers;
    // Answers in place of the dialog: it records the caption and ticks just the second entry. It
    // needs at least two entries, which holds as long as the page asks only for several mobs.
    makers.CheckList =
        [&](const std::string& caption,
            const std::vector<std::string>& entries) -> std::optional<std::vector<bool>> {
        asked.push_back(caption);
        std::vector<bool> ticks(entries.size(), false);
        ticks[1] = true;
        return ticks;
    };
    const MainDialogsScope scope(std::move(makers));
    TFrameFarmStockByMob view;
    view.SetSelObject(m_farm.Plan());
    // Without tabs there is nothing to print. The single caption expected further down also shows
    // that this call opened no dialog.
    EXPECT_FALSE(view.ChooseGroupsToPrint());
    view.SetSelObject(&m_farm);
    ASSERT_TRUE(view.ChooseGroupsToPrint());
    ASSERT_EQ(asked, std::vector<std::string>{"Select Mobs to Print"});
    EXPECT_FALSE(view.FairReport().GetGroups(0).IncludeWhenPrinting);
    EXPECT_TRUE(view.FairReport().GetGroups(1).IncludeWhenPrinting);

    view.SetAllMobs(false);
    view.Refresh();
    ASSERT_EQ(view.FairReport().GroupCount(), 1);
    // Cleared first, so that finding it set afterwards proves the call itself switched the lone
    // tab on.
    view.FairReport().GetGroups(0).IncludeWhenPrinting = false;
    EXPECT_TRUE(view.ChooseGroupsToPrint());
    EXPECT_TRUE(view.FairReport().GetGroups(0).IncludeWhenPrinting);
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace verdane::test
