/*
 * Checks the page that compares the daily feed demand of several farms month by month, as a table
 * and as smoothed lines. The fixture fills standard farms into one root, shows the page on that
 * root, and works out the expected demand from each farm's stock and model periods. The calendar's
 * aligned years decide whether a later farm's months are shifted onto the shared axis, so tests
 * set this before they show the page. Farms, settings or the denominator may change between two
 * looks at the page, but the view has to be refreshed before its cells are read again.
 */
#include "screens/20-dairy/FrameCompareDemand.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "controls/model/DenomSelect.h"
#include "farm/FarmData.h"
#include "finance/CompareItemList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/USupplyDemand.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "plot/USmooth.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The table is fetched by this index from the report's groups, so it must follow the order in
// which the page creates them.
constexpr int CompareTable = 1;

class CompareDemand : public SetupFarmTest {
protected:
    // Farms of the standard System 2 from the start years, in the root with aligned years.
    void buildFarms(std::initializer_list<std::int32_t> years) {
        // The fixture already owns m_farm, so the first year fills that one and each further year
        // adds a farm. For {2020, 2021} the farm at index 1 is the one of 2021.
        bool first = true;
        for (std::int32_t year : years) {
            TFarm& farm = first ? m_farm : *m_root.AddFarm();
            TFarmGenerator().FillStandardFarm(farm, 2, false, year);
            first = false;
        }
        m_root.SetAlignYears(true);
    }
    // Selecting the root again and refreshing makes the view take up what a test has changed
    // since, so show() may be called more than once.
    TFrameCompareDemand& show() {
        m_view.SetSelObject(&m_root);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvGroup& table() { return m_view.FairReport().GetGroups(CompareTable); }
    // The number goes through a report cell like the page's own, which gives the same rounding and
    // the same blank for zero. Decimals and BlankZero are set before the text is read.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // The farm's daily demand total in the month code, as the page computes it; false outside
    // its run range.
    static bool demandOf(TFarm& farm, std::int32_t code, float& value) {
        // The range is checked before the periods are looked up. On each false return the value
        // stays as the caller set it.
        if (!farm.FarmCal()->Run()->GetMonthCodeInRange(code)) return false;
        TStockPeriodSet* stock = farm.Plan()->StockPeriods().AllUnits().GetMonthByCode(code, 0);
        TModelPeriodSet* model = farm.Plan()->ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        if (!stock || !model) return false;
        TSDData data;
        data.SetHousing(TIntakeHousing::ihField);
        // 'T' is the code of the total denominator, the one that the last test selects as "T" and
        // finds shown without decimals.
        data.Fill(stock->Data().OnFarm().All().Demand(), model->Data().Feed(), false, 'T');
        value = data.Demand().Total();
        return true;
    }

    TFrameCompareDemand m_view;
};

TEST_F(CompareDemand, TwoAlignedFarmsGiveTheirColumnsAndTheDifference) {
    buildFarms({2020, 2021});
    TFarm& second = *m_root.Farms().GetFarm(1);
    show();
    EXPECT_EQ(m_view.Title().PageName(), "Demand");
    // A comparison of the farms, as the other pages under Compare Reports are titled.
    EXPECT_EQ(m_view.Title().PageCaption().rfind("Compare Demand", 0), 0u)
        << m_view.Title().PageCaption();
    EXPECT_EQ(m_view.HelpPage(), "comparedemand");
    EXPECT_EQ(m_view.Title().UID, 221u);
    // Two farms give three items, the third being the difference. The caption column makes it four
    // columns, so column 1 shows item 0.
    ASSERT_EQ(m_view.Items().Count(), 3);
    ASSERT_EQ(m_view.ColCount(), 4);
    EXPECT_EQ(setupCellText(table().ColHeader(), 0, 0), "kg DM");
    EXPECT_EQ(setupCellText(table().ColHeader(), 3, 0), "Difference");
    for (int col : {1, 2}) {
        const TCompareItem& item = m_view.Items().GetItem(col - 1);
        EXPECT_EQ(setupCellText(table().ColHeader(), col, 0), item.Name1());
        EXPECT_EQ(setupCellText(table().ColHeader(), col, 1), item.Name2());
    }
    const TMonthList& months = m_root.Cal().Display()->Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    const std::int32_t delta = second.CalDelta();
    // Month codes are year times 100 plus month, so one year is 100: the row of 202009 takes
    // 202109 from the second farm.
    ASSERT_EQ(delta, 100);
    int bothShown = 0;
    for (int row = 0; row < months.Count(); ++row) {
        const TMonth& month = *months.GetMonth(row);
        SCOPED_TRACE(month.ShortCaption());
        EXPECT_EQ(setupCellText(table().Data(), 0, row), month.AsString4());
        float first = 0.0f;
        float next = 0.0f;
        const bool isFirst = demandOf(m_farm, month.Code(), first);
        const bool isSecond = demandOf(second, month.Code() + delta, next);
        EXPECT_EQ(setupCellText(table().Data(), 1, row), isFirst ? valueText(first, 0) : "");
        EXPECT_EQ(setupCellText(table().Data(), 2, row), isSecond ? valueText(next, 0) : "");
        // The difference is the second farm minus the first, and it needs both. A month that one
        // farm lacks leaves it blank, not counted as zero.
        EXPECT_EQ(setupCellText(table().Data(), 3, row),
                  isFirst && isSecond ? valueText(next - first, 0) : "");
        EXPECT_EQ(askSetupCell(table().Data(), 1, row)->Alignment, TCellAlignment::caCenterRight);
        bothShown += isFirst && isSecond ? 1 : 0;
    }
    // Without a month shown for both farms, the difference column would have been checked for
    // blanks alone.
    EXPECT_GT(bothShown, 0);
    // One line per farm, drawn back on the shared axis by the farm's offset.
    TSmoothLineList& lines = m_view.Lines();
    ASSERT_EQ(lines.Count(), 2);
    // The second line must start on the shared axis, give or take one day, and before that farm's
    // own run begins. The second condition fails if its dates aren't shifted back.
    const std::int32_t start = m_root.Cal().Display()->StartDateInt();
    EXPECT_GE(lines.GetLine(1).Days().GetDay(0).DateInt, start - 1);
    EXPECT_LT(lines.GetLine(1).Days().GetDay(0).DateInt, second.FarmCal()->Run()->StartDateInt());
}

TEST_F(CompareDemand, UnalignedYearsShowTheYearAndBlankOutsideTheRunRange) {
    buildFarms({2020, 2021});
    TFarm& second = *m_root.Farms().GetFarm(1);
    // Without aligned years the month captions carry the year and no offset applies.
    m_root.SetAlignYears(false);
    show();
    ASSERT_EQ(m_view.Items().Count(), 3);
    const TMonthList& months = m_root.Cal().Display()->Months();
    for (int row = 0; row < months.Count(); ++row) {
        const std::int32_t code = months.GetMonth(row)->Code();
        EXPECT_EQ(setupCellText(table().Data(), 0, row), months.GetMonth(row)->AsString3());
        // Only the months outside the second farm's run are looked at here. They must leave both
        // its own column and the difference blank.
        if (second.FarmCal()->Run()->GetMonthCodeInRange(code)) continue;
        EXPECT_EQ(setupCellText(table().Data(), 2, row), "");
        EXPECT_EQ(setupCellText(table().Data(), 3, row), "");
    }
}

TEST_F(CompareDemand, ThreeFarmsHaveNoDifferenceAndNoFarmGivesNothing) {
    buildFarms({2020, 2020, 2020});
    show();
    // Three items again, but this time each is a farm. The count alone can't tell the two cases
    // apart, so IsData and the heading are checked as well.
    ASSERT_EQ(m_view.Items().Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_view.Items().GetItem(i).IsData());
    EXPECT_NE(setupCellText(table().ColHeader(), 3, 0), "Difference");
    // The farms stay in the root and are only left out of reports; the page must then come out
    // empty and not keep its earlier rows and lines.
    for (int i = 0; i < m_root.Farms().Count(); ++i)
        m_root.Farms().GetFarm(i)->SetIncludeInReports(false);
    show();
    EXPECT_EQ(m_view.Items().Count(), 0);
    EXPECT_EQ(table().Data().RowCount(), 0);
    EXPECT_EQ(m_view.Lines().Count(), 0);
}

TEST_F(CompareDemand, TheAllFarmsNodeOpensItAndTheDenominatorTotalIsWhole) {
    buildFarms({2020});
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "demand"),
              &TFrameCompareDemand::Class());
    show();
    m_view.Denom().SetAsString("G");
    // The new denominator reaches the cells with the Refresh. Per "G" the demand has one decimal,
    // while the farm total has none.
    m_view.Refresh();
    EXPECT_EQ(m_view.DenomCode(), 'G');
    EXPECT_EQ(askSetupCell(table().Data(), 1, 0)->Decimals, 1);
    m_view.Denom().SetAsString("T");
    m_view.Refresh();
    EXPECT_EQ(askSetupCell(table().Data(), 1, 0)->Decimals, 0);
}

}  // namespace
}  // namespace verdane::test
