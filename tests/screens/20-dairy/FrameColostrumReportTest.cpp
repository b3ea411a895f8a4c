// The colostrum report headless on the standard farm System 2 of 2020: its header, the balance
// of colostrum, whole milk and milk solids month by month and in total, the ten-day rows, and a
// plan without the colostrum supplement.
#include "screens/20-dairy/FrameColostrumReport.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/Feed.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace verdane::test {
namespace {

// A whole number as a cell without decimals shows it; zero blank unless shown.
std::string colostrumText(float value, bool showZero = false) {
    // The test is for an exact zero, so a small value such as 0.3 isn't blanked but goes on to the
    // whole-number format. With grouping, 12345.6 reads "12,346".
    if (value == 0 && !showZero) return "";
    return FormatFloat(",0", value);
}

// The expected texts below are worked out from the plan's own results, so the page is checked
// against the model and not against fixed figures. Both helpers start from m_farm on each call and
// keep no pointer of their own.
class ColostrumReportPage : public HerdReportTest {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    TMonthList& months() { return plan().Cal()->Display()->Months(); }
};

// The header cells are read straight after SetSelObject, without a Refresh: selecting an object is
// enough to build the page.
TEST_F(ColostrumReportPage, TheHeaderSplitsEachProductThreeWays) {
    TFrameColostrumReport page;
    page.SetSelObject(&m_farm);
    EXPECT_EQ(page.Title().PageName(), "Colostrum Production");
    EXPECT_EQ(page.Title().HelpPage(), "colostrum");
    EXPECT_EQ(page.Title().UID, 216u);
    // Selecting the farm has to lead the page to the farm's plan. The balance test below selects
    // the plan itself, so both kinds of object are covered.
    EXPECT_EQ(page.Plan(), &plan());
    EXPECT_EQ(headerCell(page, 0, 0)->Text(), "Month");
    EXPECT_EQ(headerCell(page, 0, 0)->RowSpan, 2);
    EXPECT_TRUE(headerCell(page, 0, 0)->OwnerDraw);
    const char* const groups[] = {"Colostrum (litres)", "Whole Milk (litres)", "Milk Solids (kg)"};
    const char* const parts[] = {"Production", "Fed to Calves", "Remaining"};
    // Columns 1 to 9 are three groups of three. Column 5 gives group (5 - 1) / 3 = 1, whole milk,
    // and part (5 - 1) % 3 = 1, fed to calves. Its upper cell is empty because the cell of column
    // 4 spans it.
    for (int col = 1; col <= 9; ++col) {
        SCOPED_TRACE(col);
        const bool isFirst = (col - 1) % 3 == 0;
        EXPECT_EQ(headerCell(page, col, 0)->Text(), isFirst ? groups[(col - 1) / 3] : "");
        if (isFirst) {
            EXPECT_EQ(headerCell(page, col, 0)->ColSpan, 3);
        }
        EXPECT_EQ(headerCell(page, col, 1)->Text(), parts[(col - 1) % 3]);
    }
    EXPECT_TRUE(headerCell(page, 9, 1)->Frame.Right.Visible);
}

// Each figure comes from one of three results for the month: the colostrum supplement, the stock
// on the farm, and the net milk. A change in the page's source for a column shows up here as a
// difference of text.
TEST_F(ColostrumReportPage, EachRowBalancesWhatTheHerdMakesAgainstWhatTheCalvesGet) {
    TFrameColostrumReport page;
    page.SetSelObject(&plan());
    TSupplement* colostrum = plan().Supps().Colostrum();
    // The pointer is dereferenced for each month below, so a missing supplement must end the test
    // here.
    ASSERT_NE(colostrum, nullptr);
    ASSERT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), months().Count());
    bool anyFedSolids = false, anyFedMilk = false;
    for (int row = 0; row < months().Count(); ++row) {
        const TMonth& month = *months().GetMonth(row);
        SCOPED_TRACE(month.AsExcelString());
        EXPECT_EQ(dataCell(page, 0, row)->Text(), month.AsExcelString());
        // Sub code 0 asks for the whole month. The ten-day test uses 1 to 3 for its thirds.
        TSuppPeriodSet& supp = *colostrum->Periods().GetMonthByCode(month.Code(), 0);
        TStockSubData& stock =
            plan().StockPeriods().AllUnits().GetMonthByCode(month.Code(), 0)->Data().OnFarm();
        TMonthMilk& net =
            plan().MilkPeriods().GetMonthByCode(month.Code(), 0)->Data().ModelNetMilk();
        // Milk solids go to the calves only in whole milk; without it the gross and net totals
        // differ by rounding alone, and the cell is blank.
        const float fedSolids = supp.BoughtInclAuto() > 0.0f
                                    ? stock.GrossMilkSolids().Total() - net.Solids().Total()
                                    : 0.0f;
        // Element 0 only fills the place of the caption column, so that the index equals the
        // column. What was bought for the supplement is shown as whole milk fed: with 500 consumed
        // and 120 of it bought, column 2 shows 380 and column 5 shows 120.
        const std::array<float, 10> expected = {0,
                                                supp.Produced(),
                                                supp.Consumed() - supp.BoughtInclAuto(),
                                                supp.Close(),
                                                stock.GrossMilk().Total(),
                                                supp.BoughtInclAuto(),
                                                net.Litres().Total(),
                                                stock.GrossMilkSolids().Total(),
                                                fedSolids,
                                                net.Solids().Total()};
        for (int col = 1; col <= 9; ++col) {
            BandCell cell = dataCell(page, col, row);
            EXPECT_EQ(cell->Text(), colostrumText(expected[static_cast<std::size_t>(col)])) << col;
            EXPECT_EQ(cell->Alignment, TCellAlignment::caCenter);
        }
        // Above 0.5 a figure prints as at least 1. The two flags prove that the fed columns
        // weren't compared as blank with blank in each month.
        anyFedSolids = anyFedSolids || fedSolids > 0.5f;
        anyFedMilk = anyFedMilk || supp.BoughtInclAuto() > 0.5f;
    }
    EXPECT_TRUE(anyFedSolids);
    EXPECT_TRUE(anyFedMilk);

    // The totals over the display range, bold, zero shown as "0".
    TSuppPeriodSet& supp = colostrum->Periods().Display();
    TStockSubData& stock = plan().StockPeriods().AllUnits().Display().Data().OnFarm();
    TMonthMilk& net = plan().MilkPeriods().Display().Data().ModelNetMilk();
    EXPECT_EQ(totalCell(page, 0)->Text(), "Total");
    EXPECT_EQ(totalCell(page, 1)->Text(), colostrumText(supp.Produced(), true));
    EXPECT_EQ(totalCell(page, 3)->Text(), colostrumText(supp.Close(), true));
    EXPECT_EQ(totalCell(page, 5)->Text(), colostrumText(supp.BoughtInclAuto(), true));
    // Unlike the monthly cells, the total of solids fed is the plain difference, with no condition
    // on milk having been bought.
    EXPECT_EQ(totalCell(page, 8)->Text(),
              colostrumText(stock.GrossMilkSolids().Total() - net.Solids().Total(), true));
    EXPECT_TRUE(totalCell(page, 8)->Bold);
    // No total may be blank, and at least one must read "0". Together these show that the totals
    // print a zero where the monthly rows leave it out.
    bool anyZero = false;
    for (int col = 1; col <= 9; ++col) {
        BandCell cell = totalCell(page, col);
        EXPECT_FALSE(cell->Text().empty()) << col;
        anyZero = anyZero || cell->Text() == "0";
    }
    // Colostrum left over at the end of the range is none on the standard farm.
    EXPECT_TRUE(anyZero);
}

TEST_F(ColostrumReportPage, TheTenDayViewTriplesTheRowsUnderOneCaption) {
    TFrameColostrumReport page;
    page.SetSelObject(&m_farm);
    page.TenDaily = true;
    // TenDaily is a plain setting here; the rows are counted only after Refresh has rebuilt the
    // table.
    page.Refresh();
    ASSERT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 3 * months().Count());
    TSupplement& colostrum = *plan().Supps().Colostrum();
    // Six rows cover two months. Row 4 belongs to month 4 / 3 = 1 and is its third 4 % 3 + 1 = 2.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const TMonth& month = *months().GetMonth(row / 3);
        const int third = row % 3 + 1;
        BandCell caption = dataCell(page, 0, row);
        EXPECT_EQ(caption->Text(), third == 1 ? month.AsExcelString() : "");
        if (third == 1) {
            EXPECT_EQ(caption->RowSpan, 3);
        }
        EXPECT_TRUE(caption->Frame.Right.Visible);
        BandCell fed = dataCell(page, 5, row);
        // The three rows of a month share one box: the top line belongs to the first third and the
        // bottom line to the last, with none between them.
        EXPECT_EQ(fed->Frame.Top.Visible, third == 1);
        EXPECT_EQ(fed->Frame.Bottom.Visible, third == 3);
        EXPECT_EQ(fed->Text(),
                  colostrumText(
                      colostrum.Periods().GetMonthByCode(month.Code(), third)->BoughtInclAuto()));
    }
}

TEST_F(ColostrumReportPage, WithoutTheColostrumSupplementOnlyTheMilkTotalsShow) {
    // Another name takes the supplement out of the colostrum role.
    TSupplement* colostrum = plan().Supps().Colostrum();
    ASSERT_NE(colostrum, nullptr);
    // The role hangs on the feed's name. The name is set on the feed and not through the list, so
    // Change() follows before the list is asked again.
    colostrum->Feed()->SetName("Milk powder");
    plan().Supps().Change();
    ASSERT_EQ(plan().Supps().Colostrum(), nullptr);
    TFrameColostrumReport page;
    page.SetSelObject(&m_farm);
    // With no months the loops below would pass without checking a cell.
    ASSERT_GT(months().Count(), 0);
    for (int row = 0; row < months().Count(); ++row)
        for (int col = 0; col <= 9; ++col)
            EXPECT_EQ(dataCell(page, col, row)->Text(), "") << row << " " << col;
    // These columns draw on the supplement. The other totals come from the herd's milk and stay,
    // including column 8, which is a difference between two herd figures.
    for (int col : {1, 2, 3, 5}) EXPECT_EQ(totalCell(page, col)->Text(), "") << col;
    for (int col : {4, 6, 7, 8, 9}) EXPECT_NE(totalCell(page, col)->Text(), "") << col;
    // No calf milk: the net milk is the gross.
    EXPECT_EQ(totalCell(page, 4)->Text(), totalCell(page, 6)->Text());
}

}  // namespace
}  // namespace verdane::test
