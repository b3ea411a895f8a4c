// The KPI screen headless on the standard System 2 farm: the indicator list, the month and
// ten-day rows against the indicator's own texts, the total row and the kept choice.
#include "screens/23-financial/FrameKPIs.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/Calendar.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "reports/KPIData.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Drives the real screen on the standard farm and compares its cells with the texts the chosen
// TKPI gives for the same month. The band accessors fetch the report's group on each call, so they
// stay usable after a refill.
class KPIsOnSystem2 : public StandardStatementFarmTest {
protected:
    KPIsOnSystem2() {
        // Hooked up before the object is selected, so header changes caused by the first fill are
        // counted too.
        m_screen.OnSubHeaderChanged = [this] { ++m_subHeaderChanges; };
        m_screen.SetSelObject(&m_farm);
    }
    RAdudIvaruvBand& header() { return m_screen.FairReport().GetGroups(0).ColHeader(); }
    RAdudIvaruvBand& data() { return m_screen.FairReport().GetGroups(0).Data(); }
    RAdudIvaruvBand& total() { return m_screen.FairReport().GetGroups(0).Total(); }
    // Selects through the menu item, so the screen reacts as it does to a user's choice and
    // refills the table.
    void choose(int index) { m_screen.MenuPanel1().GetItem(index).SetSelected(true); }
    int runMonths() { return plan().Cal()->Run()->Months().Count(); }
    TMonth& displayMonth(int index) { return *plan().Cal()->Display()->Months().GetMonth(index); }
    // Compares columns 1 to 5 of one row. Code 0 with sub-code 0 stands for the total row, a month
    // code with 0 for the whole month, and with 1 to 3 for its thirds.
    void expectRowTexts(RAdudIvaruvBand& band, int row, const TKPI& kpi, std::int32_t code,
                        std::int32_t subCode) {
        EXPECT_EQ(statementCellText(band, 1, row), kpi.GetTotalAsString(code, subCode));
        EXPECT_EQ(statementCellText(band, 2, row), kpi.GetDenomAsString(code, subCode));
        EXPECT_EQ(statementCellText(band, 3, row), kpi.GetMeanAsString(code, subCode));
        EXPECT_EQ(statementCellText(band, 4, row), kpi.GetStartAsString(code, subCode));
        EXPECT_EQ(statementCellText(band, 5, row), kpi.GetFinishAsString(code, subCode));
    }

    TFrameKPIs m_screen;
    int m_subHeaderChanges = 0;
};

TEST_F(KPIsOnSystem2, TheListHoldsEveryIndicatorAndTheTableShowsTheChosenOne) {
    EXPECT_EQ(m_screen.Title().PageName(), "KPIs");
    EXPECT_EQ(m_screen.Title().UID, 281u);
    EXPECT_EQ(m_screen.Plan(), &plan());
    const TKPIData& kpis = m_screen.Data();
    // The tests below choose indicators 1 and 2, so there must be at least three.
    ASSERT_GT(kpis.Count(), 2);
    ASSERT_EQ(m_screen.MenuPanel1().Count(), kpis.Count());
    for (int i = 0; i < kpis.Count(); ++i) {
        EXPECT_EQ(m_screen.MenuPanel1().GetItem(i).Caption(), kpis.GetItem(i).Name());
        // Each menu item points at its indicator inside the screen's own data, so these pointers
        // last only as long as that set does.
        EXPECT_EQ(m_screen.MenuPanel1().GetItem(i).Data, &kpis.GetItem(i));
    }
    // The first is chosen at first.
    EXPECT_EQ(m_screen.SelKPI(), &kpis.GetItem(0));
    EXPECT_TRUE(m_screen.MenuPanel1().GetItem(0).Selected());

    choose(1);
    const TKPI& kpi = kpis.GetItem(1);
    EXPECT_EQ(m_screen.SelKPI(), &kpi);
    EXPECT_EQ(m_screen.SubHeaderCaption(), kpi.Caption());
    EXPECT_GT(m_subHeaderChanges, 0);

    // The fill showed the whole run: one row per run month.
    ASSERT_EQ(data().RowCount(), runMonths());
    // The display range has to match the run, because displayMonth() supplies the expected month
    // for each data row.
    EXPECT_EQ(plan().Cal()->Display()->Months().Count(), runMonths());
    const char* const headers[] = {"Month", "Total", "Denom", "Mean", "Start", "Finish"};
    for (int col = 0; col < 6; ++col) {
        auto cell = askStatementCell(header(), col, 0);
        EXPECT_EQ(cell->Text(), headers[col]);
        EXPECT_EQ(cell->RowSpan, 2);
    }
    bool sawValue = false;
    for (int row = 0; row < data().RowCount(); ++row) {
        SCOPED_TRACE(row);
        const std::int32_t code = displayMonth(row).Code();
        EXPECT_EQ(statementCellText(data(), 0, row), displayMonth(row).AsExcelString());
        expectRowTexts(data(), row, kpi, code, 0);
        // Notes that some month has a value; otherwise the row comparisons could succeed on empty
        // texts.
        if (!kpi.GetTotalAsString(code, 0).empty()) sawValue = true;
    }
    EXPECT_TRUE(sawValue);
    EXPECT_EQ(statementCellText(total(), 0, 0), "Total");
    expectRowTexts(total(), 0, kpi, 0, 0);
    EXPECT_FALSE(kpi.GetTotalAsString(0, 0).empty());
}

TEST_F(KPIsOnSystem2, AMeanOnlyIndicatorLeavesStartAndFinishEmpty) {
    int meanOnly = -1;
    // The loop ends at the first match. If no indicator is mean-only, the index stays -1 and the
    // assertion stops the test.
    for (int i = 0; i < m_screen.Data().Count() && meanOnly < 0; ++i)
        if (m_screen.Data().GetItem(i).MeanOnly()) meanOnly = i;
    ASSERT_GE(meanOnly, 0);
    choose(meanOnly);
    bool sawMean = false;
    for (int row = 0; row < data().RowCount(); ++row) {
        EXPECT_EQ(statementCellText(data(), 4, row), "");
        EXPECT_EQ(statementCellText(data(), 5, row), "");
        // An indicator without data would leave start and finish blank as well, so at least one
        // mean must be seen.
        if (!statementCellText(data(), 3, row).empty()) sawMean = true;
    }
    EXPECT_TRUE(sawMean);
    EXPECT_EQ(statementCellText(total(), 4, 0), "");
    EXPECT_EQ(statementCellText(total(), 5, 0), "");
}

TEST_F(KPIsOnSystem2, AClickOnMonthGivesThreeRowsAMonthUnderOneCaption) {
    choose(1);
    // The name is copied, since the click refills the set and an indicator pointer taken now could
    // not be used afterwards.
    const std::string name = m_screen.SelKPI()->Name();
    TReportCellID click(&m_screen.FairReport());
    click.Col = 0;
    ASSERT_TRUE(header().OnClick);
    // Runs the header's handler directly, with only the column filled in; column 0 is Month, which
    // switches the ten-day rows.
    header().OnClick(m_screen.FairReport(), click);
    ASSERT_TRUE(m_screen.TenDaily);
    ASSERT_EQ(data().RowCount(), 3 * runMonths());
    // The same indicator, found again by name in the refilled set.
    ASSERT_NE(m_screen.SelKPI(), nullptr);
    EXPECT_EQ(m_screen.SelKPI()->Name(), name);
    for (int row = 0; row < data().RowCount(); ++row) {
        SCOPED_TRACE(row);
        // Row 7 belongs to display month 7 / 3 = 2 and, further down, to third 7 % 3 + 1 = 2.
        const TMonth& month = displayMonth(row / 3);
        auto caption = askStatementCell(data(), 0, row);
        if (row % 3 == 0) {
            EXPECT_EQ(caption->Text(), month.AsExcelString());
            EXPECT_EQ(caption->RowSpan, 3);
            auto first = askStatementCell(data(), 2, row);
            // The grey line on top of a month's first row separates it from the month before.
            EXPECT_TRUE(first->Frame.Top.Visible);
            EXPECT_EQ(first->Frame.Top.Color, RGB(128, 128, 128));
        } else {
            EXPECT_EQ(caption->Text(), "");
        }
        expectRowTexts(data(), row, *m_screen.SelKPI(), month.Code(), row % 3 + 1);
    }
    // A second click on the same header goes back to one row a month.
    header().OnClick(m_screen.FairReport(), click);
    EXPECT_FALSE(m_screen.TenDaily);
    EXPECT_EQ(data().RowCount(), runMonths());
}

TEST_F(KPIsOnSystem2, TheChoiceSurvivesARefreshThatRebuildsTheSet) {
    choose(2);
    // Refresh rebuilds the indicators, so the choice is compared by name and not by address.
    const std::string name = m_screen.SelKPI()->Name();
    m_screen.Refresh();
    ASSERT_NE(m_screen.SelKPI(), nullptr);
    EXPECT_EQ(m_screen.SelKPI()->Name(), name);
    EXPECT_EQ(m_screen.LastName(), name);
    EXPECT_TRUE(m_screen.MenuPanel1().GetItem(2).Selected());
    EXPECT_EQ(m_screen.SubHeaderCaption(), m_screen.SelKPI()->Caption());
}

TEST_F(KPIsOnSystem2, AnObjectWithoutAPlanShowsAnEmptyTable) {
    TFrameKPIs screen;
    // An enterprise gives the screen no plan, which must lead to an empty list and not to a
    // failure.
    screen.SetSelObject(plan().Enterprises().GetEnterprise(0));
    EXPECT_EQ(screen.Plan(), nullptr);
    EXPECT_EQ(screen.Data().Count(), 0);
    EXPECT_EQ(screen.MenuPanel1().Count(), 0);
    EXPECT_EQ(screen.SubHeaderCaption(), "");
    EXPECT_EQ(screen.FairReport().GetGroups(0).Data().RowCount(), 0);
    // The total row keeps its caption even without an indicator, but its value cells are blank.
    EXPECT_EQ(statementCellText(screen.FairReport().GetGroups(0).Total(), 0, 0), "Total");
    EXPECT_EQ(statementCellText(screen.FairReport().GetGroups(0).Total(), 1, 0), "");
}

}  // namespace
}  // namespace verdane::test
