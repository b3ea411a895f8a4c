/*
 * Checks the supply-demand comparison screen against totals worked out separately from each farm's
 * monthly stock and model records. The fixture fills two farms, show() selects an object and
 * refreshes, and the tests read cells, chart lines and menu state back from the view. The expected
 * number comes from sdOf() and passes through valueText(), so that cells can be compared as text.
 * Unit, group and smoothing choices outlive a view, so a test that changes the unit or the group
 * has to put it back.
 */
#include "screens/24-production/FrameCompareSD.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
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

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Index of the table among the report's groups; group 0 belongs to the chart and holds the legend
// texts read in the first test.
constexpr int SDTable = 1;

class CompareSD : public SetupFarmTest {
protected:
    // The standard systems 1 and 2 from 2020, both included in reports.
    void buildTwo(std::int32_t secondYear = 2020) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
        // The added farm is the one the tests reach as GetFarm(1). Only this farm moves with
        // secondYear, so 2021 gives two farms of different years.
        TFarmGenerator().FillStandardFarm(*m_root.AddFarm(), 2, false, secondYear);
    }
    TFrameCompareSD& show(TFrameCompareSD& view, TUndoObject* object = nullptr) {
        // Without an object the root is selected and its farms are compared. Settings such as
        // TenDaily must be made before this call, or be followed by another Refresh, to show in
        // the cells.
        view.SetSelObject(object ? object : &m_root);
        view.Refresh();
        return view;
    }
    static RAdudIvaruvGroup& table(TFrameCompareSD& view) {
        return view.FairReport().GetGroups(SDTable);
    }
    // Formats through a cell of the report itself, so rounding and separators follow the grid's
    // rules. BlankZero turns 0 into an empty text, which is why a zero balance is expected as a
    // blank cell.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // Supply total less demand total of the farm's month sets, as the record fills them.
    static bool sdOf(TFarm& farm, std::int32_t code, char denom, float& value) {
        // On false the value is left untouched, so callers start it at 0 and look at the result
        // first. A month outside the run is thus told apart from a month whose balance is zero.
        if (!farm.FarmCal()->Run()->GetMonthCodeInRange(code)) return false;
        // Sub-code 0 asks for the whole month; 1 to 3 ask for its thirds, as the ten-day test
        // does.
        TStockPeriodSet* stock = farm.Plan()->StockPeriods().AllUnits().GetMonthByCode(code, 0);
        TModelPeriodSet* model = farm.Plan()->ModelPeriods().AllUnits().GetMonthByCode(code, 0);
        if (!stock || !model) return false;
        TSDData data;
        data.Fill(stock->Data().OnFarm().All().Demand(), model->Data().Feed(), false, denom);
        value = data.Supply().Total() - data.Demand().Total();
        return true;
    }

    TFrameCompareSD m_view;
};

TEST_F(CompareSD, TwoFarmsGiveTheirSupplyLessDemandAndTheDifference) {
    buildTwo();
    TFarm& second = *m_root.Farms().GetFarm(1);
    EXPECT_EQ(TDisplayFrameController().FrameByName(&m_root, -1, "supply-demand"),
              &TFrameCompareSD::Class());
    show(m_view);
    EXPECT_EQ(m_view.Title().PageName(), "Supply-Demand");
    EXPECT_EQ(m_view.HelpPage(), "comparesd");
    EXPECT_EQ(m_view.Title().UID, 234u);
    EXPECT_TRUE(m_view.Title().Compare());
    // Two farms and the difference make three items; the month column in front of them makes four
    // table columns.
    ASSERT_EQ(m_view.Items().Count(), 3);
    ASSERT_EQ(table(m_view).Data().ColCount(), 4);
    EXPECT_EQ(setupCellText(table(m_view).ColHeader(), 3, 0), "Difference");
    for (int col : {1, 2}) {
        // Column 0 is the month, so table column 1 shows item 0 and column 2 shows item 1.
        const TCompareItem& item = m_view.Items().GetItem(col - 1);
        EXPECT_EQ(setupCellText(table(m_view).ColHeader(), col, 0), item.Name1());
    }
    for (const char* denom : {"F", "T"}) {
        SCOPED_TRACE(denom);
        m_view.Denom().SetAsString(denom);
        m_view.Refresh();
        const char code = m_view.DenomCode();
        // Asserted rather than expected, because the decimals and every value below are worked out
        // from this code.
        ASSERT_EQ(code, denom[0]);
        // Denominator T is shown in whole numbers, the other with one decimal.
        const int decimals = code == 'T' ? 0 : 1;
        std::string unit;
        std::string part;
        m_view.UnitCaptions(unit, part);
        EXPECT_EQ(unit, "kg DM");
        EXPECT_EQ(setupCellText(table(m_view).ColHeader(), 0, 1), part);
        EXPECT_EQ(part.substr(part.size() - 2), "/d");
        const TMonthList& months = m_root.Cal().Display()->Months();
        ASSERT_EQ(table(m_view).Data().RowCount(), months.Count());
        int bothShown = 0;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            EXPECT_EQ(setupCellText(table(m_view).Data(), 0, row), month.AsString3());
            float first = 0.0f;
            float next = 0.0f;
            const bool isFirst = sdOf(m_farm, month.Code(), code, first);
            const bool isSecond = sdOf(second, month.Code(), code, next);
            EXPECT_EQ(setupCellText(table(m_view).Data(), 1, row),
                      isFirst ? valueText(first, decimals) : "");
            EXPECT_EQ(setupCellText(table(m_view).Data(), 2, row),
                      isSecond ? valueText(next, decimals) : "");
            // The difference is the second farm less the first: balances of 12.0 and 15.5 give
            // 3.5. It stays blank as soon as one of the farms lacks the month.
            EXPECT_EQ(setupCellText(table(m_view).Data(), 3, row),
                      isFirst && isSecond ? valueText(next - first, decimals) : "");
            EXPECT_EQ(askSetupCell(table(m_view).Data(), 1, row)->Decimals, decimals);
            bothShown += isFirst && isSecond ? 1 : 0;
        }
        // Without a month that both farms have, the loop could pass on blank cells alone.
        EXPECT_GT(bothShown, 0);
    }
    // Two lines, two legend entries, nothing for the difference column.
    EXPECT_EQ(m_view.Lines().Count(), 2);
    // Column 6 of the chart's data holds the legend names from row 1 on. Row 3 would be the third
    // item, the difference, which has no line.
    RAdudIvaruvBand& plot = m_view.FairReport().GetGroups(0).Data();
    EXPECT_EQ(setupCellText(plot, 6, 1), m_view.Items().GetItem(0).Name);
    EXPECT_EQ(setupCellText(plot, 6, 2), m_view.Items().GetItem(1).Name);
    EXPECT_EQ(setupCellText(plot, 6, 3), "");
}

TEST_F(CompareSD, UnalignedFarmsOfOtherYearsLeaveTheMonthsTheirRunsLackBlank) {
    buildTwo(2021);
    TFarm& second = *m_root.Farms().GetFarm(1);
    show(m_view);
    ASSERT_EQ(m_view.Items().Count(), 3);
    const char code = m_view.DenomCode();
    const TMonthList& months = m_root.Cal().Display()->Months();
    for (int row = 0; row < months.Count(); ++row) {
        const std::int32_t month = months.GetMonth(row)->Code();
        SCOPED_TRACE(month);
        float first = 0.0f;
        float next = 0.0f;
        const bool isFirst = sdOf(m_farm, month, code, first);
        const bool isSecond = sdOf(second, month, code, next);
        // Blank has two causes here: the month lies outside the farm's run, or its balance is
        // exactly zero and BlankZero hides it.
        EXPECT_EQ(setupCellText(table(m_view).Data(), 1, row).empty(), !isFirst || first == 0.0f);
        EXPECT_EQ(setupCellText(table(m_view).Data(), 2, row).empty(), !isSecond || next == 0.0f);
        if (!isFirst || !isSecond) {
            EXPECT_EQ(setupCellText(table(m_view).Data(), 3, row), "");
        }
    }
}

TEST_F(CompareSD, MonthlySmoothingStepsOncePerMonthAtItsMeanDate) {
    buildTwo();
    show(m_view);
    // The click handler is called directly; it stores the choice under smoothsd as well as ticking
    // the menu item.
    m_view.itmSmoothClick(m_view.itmMonthly());
    EXPECT_EQ(VerdanePersist().GetAsInt("smoothsd"), 2);
    EXPECT_TRUE(m_view.itmMonthly().Checked);
    EXPECT_FALSE(m_view.itmDaily().Checked);
    TSmoothLine& line = m_view.Lines().GetLine(0);
    TSmoothPeriodList& output = line.Output();
    const TMonthRange& run = *m_farm.FarmCal()->Run();
    ASSERT_EQ(output.Count(), run.Count());
    for (int i = 0; i < output.Count(); ++i) {
        const TSmoothPeriod& period = output.GetPeriod(i);
        // The shortest month has 28 days. The assertion also makes sure that the first and last
        // day read below exist.
        ASSERT_GT(period.Count(), 27);
        const std::int32_t first = period.GetDay(0).DateInt;
        const std::int32_t last = period.GetDay(period.Count() - 1).DateInt;
        // Equality means the days follow each other without a gap: dates 100 to 130 must be 31
        // entries.
        EXPECT_EQ(period.Count(), last - first + 1);
        // Doubling keeps the check in integers. For days 100 to 129 the sum is 229, so a mean date
        // of 114 or 115 is off by 1 and passes.
        EXPECT_LE(std::abs(2 * period.DateInt() - (first + last)), 1);
    }
    // A daily line holds every day of the run.
    m_view.itmSmoothClick(m_view.itmDaily());
    EXPECT_EQ(m_view.Lines().GetLine(0).Output().Count(), run.Days());
}

TEST_F(CompareSD, TheFeedUnitAndTheGroupOutliveThePage) {
    buildTwo();
    {
        // The inner block destroys this view before the next is made, so what the second one shows
        // can only come from stored choices.
        TFrameCompareSD first;
        show(first);
        // Relies on dry matter being the stored unit at the start, which the clean-up at the end
        // of this test restores.
        EXPECT_EQ(first.Data().Code(), TIntakeCode::icDM);
        first.itmUnitsClick(first.itmME());
        EXPECT_EQ(first.Tag1, 20);
        first.ClickSubButton(true);
        EXPECT_EQ(first.FairReport().SelGroup(), SDTable);
    }
    TFrameCompareSD again;
    show(again);
    EXPECT_EQ(again.Data().Code(), TIntakeCode::icME);
    EXPECT_TRUE(again.itmME().Checked);
    EXPECT_EQ(again.FairReport().SelGroup(), SDTable);
    EXPECT_EQ(setupCellText(table(again).ColHeader(), 0, 0), "MJ ME");
    EXPECT_FALSE(again.itmSU().Visible);
    // Back to the start for the other tests of the program.
    again.itmUnitsClick(again.itmDM());
    again.ClickSubButton(false);
}

TEST_F(CompareSD, TenDayRowsReadTheThirdsOfEachMonth) {
    buildTwo();
    // Set before show(), whose Refresh builds the rows.
    m_view.TenDaily = true;
    show(m_view);
    const TMonthList& months = m_root.Cal().Display()->Months();
    ASSERT_EQ(table(m_view).Data().RowCount(), 3 * months.Count());
    TStockPeriodList& stock = m_farm.Plan()->StockPeriods().AllUnits();
    TModelPeriodList& model = m_farm.Plan()->ModelPeriods().AllUnits();
    // Six rows cover the first two months. Row 4 is month 4 / 3 = 1 and third 4 % 3 + 1 = 2.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const TMonth& month = *months.GetMonth(row / 3);
        auto caption = askSetupCell(table(m_view).Data(), 0, row);
        EXPECT_EQ(caption->Text(), row % 3 == 0 ? month.AsString3() : "");
        if (row % 3 == 0) {
            // The caption cell stretches over the month's three rows, so the two below it carry no
            // text.
            EXPECT_EQ(caption->RowSpan, 3);
        }
        TStockPeriodSet* stockSet = stock.GetMonthByCode(month.Code(), row % 3 + 1);
        TModelPeriodSet* modelSet = model.GetMonthByCode(month.Code(), row % 3 + 1);
        ASSERT_TRUE(stockSet && modelSet);
        TSDData data;
        data.Fill(stockSet->Data().OnFarm().All().Demand(), modelSet->Data().Feed(), false,
                  m_view.DenomCode());
        EXPECT_EQ(setupCellText(table(m_view).Data(), 1, row),
                  valueText(data.Supply().Total() - data.Demand().Total(),
                            m_view.DenomCode() == 'T' ? 0 : 1));
    }
}

TEST_F(CompareSD, AFarmShowsTheMonthColumnOnly) {
    buildTwo();
    show(m_view, &m_farm);
    EXPECT_FALSE(m_view.IsFarms());
    EXPECT_EQ(m_view.Items().Count(), 0);
    EXPECT_EQ(table(m_view).Data().ColCount(), 1);
    // With a farm selected the rows follow that farm's own display range, not the root's.
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    ASSERT_EQ(table(m_view).Data().RowCount(), months.Count());
    EXPECT_EQ(setupCellText(table(m_view).Data(), 0, 0), months.GetMonth(0)->AsString3());
    EXPECT_EQ(m_view.Lines().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
