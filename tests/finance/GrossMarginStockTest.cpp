// The gross margin of an enterprise and of a species group, over stock money and plan money set
// by hand.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/ExpFinancialData.h"
#include "finance/GrossMargin.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace gross_margin_stock_test {

using StockMoney = std::function<void(TStockFinancialData& data, int index)>;

// One period per run month of an enterprise's or group's stock money, each filled by money; with
// a count, for the run's first months only.
void setStockMoney(TStockFinancialPeriodList& list, StockMoney money, int count = 1000) {
    // The handler is kept by the list and runs after this function has returned, so it owns its
    // copies of money and count. The cast inside holds because the handler is only ever set on a
    // stock financial list.
    list.SetOnFill([money = std::move(money), count](TPeriodList& sender) {
        auto& periods = static_cast<TStockFinancialPeriodList&>(sender);
        // Cleared first, so a second fill replaces the periods and does not add to them.
        periods.Clear();
        const TMonthList& run = periods.SetsCalendar().Run()->Months();
        // The index starts at 0 for the first run month. A count of 6 leaves the later months
        // without periods, and the default is far beyond the twelve months used here.
        for (int i = 0; i < run.Count() && i < count; ++i) {
            const TMonth& month = *run.GetMonth(i);
            TStockFinancialPeriod& period = periods.Add();
            period.SetStartDate(month.StartDateInt());
            period.SetEndDate(month.EndDateInt());
            money(period.Data(), i);
        }
        // Has to follow the last Add, so that the sets are refreshed from the complete list.
        periods.RefreshSets();
    });
    // Comes after the handler is set, so that later reads get the new money and not what an
    // earlier fill left.
    list.Touch();
}

// The enterprise's money: sales, purchases, milk and the model costs that drive its share.
void enterpriseMoney(TStockFinancialData& d, int month) {
    // k runs from 1 to 12 and adds up to 78, so an amount scaled by k totals 78 times its base and
    // a flat amount 12 times. The two kinds cannot be mistaken for one another in the sums.
    const float k = static_cast<float>(month + 1);
    // The arguments are dollars, kilograms and the farmer's percentage, so the year gives 78000
    // dollars and 31200 kilograms, all of it the farmer's.
    d.Store().SetValue2(1000.0f * k, 400.0f * k, 100.0f);
    d.Store().SetTotNumber(4.0f);
    d.Works().SetValue2(300.0f * k, 150.0f, 100.0f);
    d.Works().SetTotNumber(2.0f);
    d.Purchases().SetValue2(200.0f * k, 90.0f, 100.0f);
    d.Purchases().SetTotNumber(1.0f);
    d.InternalSales().SetValue2(70.0f, 0.0f, 100.0f);
    d.InternalPurchases().SetValue2(40.0f * k, 20.0f, 100.0f);
    d.GrazingOn().SetValue2(55.0f, 0.0f, 100.0f);
    // 75 percent to the farmer makes 600 k for the farmer and 200 k for the milker.
    d.Milk().Premium().SetValueByShare(800.0f * k, 75.0f);
    d.ModelInterest().SetValueByShare(30.0f, 100.0f);
    // Split evenly, this gives 30 k to either share, against a plan figure of 100 k for the same
    // cost. Farm dairy and electricity are apportioned by that ratio.
    d.ModelShedCost().SetValue2(60.0f * k, 0.0f, 50.0f);
    d.ModelHealth().SetValue2(25.0f, 0.0f, 100.0f);
    d.SetDMEaten(1000.0f * k);
}

class GrossMarginStock : public ::testing::Test {
protected:
    // The ranges are set before the calendar is handed to the report, and the report needs that
    // calendar before any fill. The second enterprise gets no stock money; it is there to be
    // counted when the breeding line is divided.
    GrossMarginStock() {
        setRanges(farm, 202106, 12, 202106, 12);
        report.Cal = farm.FarmCal();
        while (plan.Enterprises().Count() < 2) plan.Enterprises().AddItem();
        herd = plan.Enterprises().GetEnterprise(0);
        // Plan money: a model shed cost across its enterprises, no model breeding cost, and
        // expense lines whose months differ.
        setMonthMoney(plan, [](TPlanFinancialData& d, const TMonth&, int month) {
            // The same k as in the enterprise's money, so the enterprise's part of the model shed
            // cost is 60 percent in each month and in the year as a whole.
            const float k = static_cast<float>(month + 1);
            d.Stock().ModelShedCost().SetValue2(100.0f * k, 0.0f, 100.0f);
            d.Expenses().ShedCost().SetValueByShare(500.0f, 100.0f);
            d.Expenses().Electricity().SetValueByShare(240.0f, 100.0f);
            // Half of 100 k goes to each share, so both carry 50 k a month.
            d.Expenses().Breeding().SetValueByShare(100.0f * k, 50.0f);
        });
        setStockMoney(herd->FinancialPeriods(), enterpriseMoney);
    }

    TFarm farm{nullptr};
    // Refers into farm and therefore has to be declared after it.
    TPlan& plan = *farm.Plan();
    TEnterprise* herd = nullptr;
    TGrossMarginFarm report;
};

// Expected layout of one row; index is both its position in the statement and the tag it must
// carry.
struct StockRow {
    int index;
    int category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;  // after a fill with results
    bool canDelete;
};

// The total flags of rows 6, 11 and 13 hold only after a fill with results; the test without
// display money expects them false. Row 23 is the blank closing row, which like the totals 19, 21
// and 22 cannot be deleted.
const StockRow StockRows[] = {
    {0, 1, "Revenue", "Stock", "Store Sales", false, true},
    {1, 1, "Revenue", "Stock", "Works Sales", false, true},
    {2, 1, "Revenue", "Stock", "less Purchases", false, true},
    {3, 1, "Revenue", "Stock", "Internal Sales", false, true},
    {4, 1, "Revenue", "Stock", "less Internal Purchases", false, true},
    {5, 1, "Revenue", "Stock", "Contract Grazing", false, true},
    {6, 1, "Revenue", "Stock", "Total Stock", true, true},
    {7, 2, "Revenue", "Milk", "Milk (Standard)", false, true},
    {8, 2, "Revenue", "Milk", "Milk (Value Add)", false, true},
    {9, 2, "Revenue", "Milk", "Milk (Premium)", false, true},
    {10, 2, "Revenue", "Milk", "Milk (Dividend)", false, true},
    {11, 1, "Revenue", "Milk", "Total Milk", true, true},
    {12, 3, "Revenue", "Capital Value Change", "", false, true},
    {13, 4, "Revenue", "Total Revenue", "", true, true},
    {14, 5, "Expenses", "Off-Farm Grazing", "", false, true},
    {15, 5, "Expenses", "Animal Health", "", false, true},
    {16, 5, "Expenses", "Breeding", "", false, true},
    {17, 5, "Expenses", "Farm Dairy", "", false, true},
    {18, 5, "Expenses", "Electricity", "", false, true},
    {19, 5, "Expenses", "Total Stock Costs", "", true, false},
    {20, 6, "Expenses", "Interest on Capital", "", false, true},
    {21, 7, "Expenses", "Total Variable Expenses", "", true, false},
    {22, 16, "Gross Margin", "", "", true, false},
    {23, 16, "", "", "", false, false},
};

TEST_F(GrossMarginStock, EnterpriseRowsAndTheirMoney) {
    // Set before the fill to show that an enterprise fill leaves the name alone, whereas a plan
    // fill takes the names from the farm.
    report.Name1 = "kept";
    report.FillFromEnterprise(*herd, false);
    EXPECT_EQ(report.Name1, "kept");
    // Stops the test on a wrong count, since the loop below reads rows by fixed index.
    ASSERT_EQ(report.Count(), 24);
    for (const StockRow& expected : StockRows) {
        SCOPED_TRACE(expected.index);
        const TReportRow& row = report.GetRow(expected.index);
        EXPECT_EQ(row.Category, expected.category);
        EXPECT_EQ(row.GetCaption(1), expected.caption1);
        EXPECT_EQ(row.GetCaption(2), expected.caption2);
        EXPECT_EQ(row.GetCaption(3), expected.caption3);
        EXPECT_EQ(row.IsTotal, expected.isTotal);
        EXPECT_EQ(row.CanDelete, expected.canDelete);
        EXPECT_FALSE(row.IsHeader);
        EXPECT_EQ(row.Tag, expected.index);
        // Dry matter appears on three rows only, as 1000 times 78. Row 21 carries none although it
        // is a total.
        EXPECT_EQ(row.DM, (expected.index == 13 || expected.index == 19 || expected.index == 22)
                              ? 78000.0f
                              : 0.0f);
    }
    // Sum of k over the twelve months: 78.
    EXPECT_EQ(report.GetRow(0).Farmer, 78000.0f);
    // Purchases are stored as positive money and reported negative, so that the total can simply
    // add the rows.
    EXPECT_EQ(report.GetRow(2).Farmer, -200.0f * 78);
    EXPECT_EQ(report.GetRow(4).Farmer, -40.0f * 78);
    // Worked out: 78000 + 23400 - 15600 + 840 - 3120 + 660 = 84180. The internal sales and the
    // grazing are flat monthly amounts and count twelve times.
    EXPECT_EQ(report.GetRow(6).Farmer,
              1000.0f * 78 + 300.0f * 78 - 200.0f * 78 + 70.0f * 12 - 40.0f * 78 + 55.0f * 12);
    EXPECT_EQ(report.GetRow(9).Farmer, 600.0f * 78);
    EXPECT_EQ(report.GetRow(9).Milker, 200.0f * 78);
    // Group 0 is both shares together: 46800 + 15600 = 62400.
    EXPECT_EQ(report.GetRow(11).GetByGroup(0), 800.0f * 78);
    EXPECT_EQ(report.GetRow(20).Farmer, 30.0f * 12);

    // Farm dairy and electricity by the enterprise's share of the plan's model shed cost: the
    // plan's shed cost is 100 k a month, the enterprise's 60 k, half of it the farmer's.
    const double planModel = 100.0 * 78;
    // The expected farm dairy cost is 2340 * 6000 / 7800 = 1800 and electricity 2340 * 2880 / 7800
    // = 864, for either share. The plan books both lines wholly to the farmer, so the milker's
    // 1800 and 864 show that the split follows the enterprise's model cost.
    for (const int share : {1, 2}) {
        SCOPED_TRACE(share);
        const double model = 30.0 * 78;
        EXPECT_NEAR(report.GetRow(17).GetByGroup(share), model * 500.0 * 12 / planModel, 0.01);
        EXPECT_NEAR(report.GetRow(18).GetByGroup(share), model * 240.0 * 12 / planModel, 0.01);
    }
    // No model breeding cost in the plan: the plan's monthly breeding line over its two
    // enterprises, month by month and share by share.
    EXPECT_NEAR(report.GetRow(16).Farmer, 50.0 * 78 / 2, 0.01);
    // A sum of 3900 per share over two enterprises leaves 1950.
    EXPECT_NEAR(report.GetRow(16).Milker, 50.0 * 78 / 2, 0.01);
    // No health line in the plan: nothing to apportion.
    EXPECT_EQ(report.GetRow(15).GetByGroup(0), 0.0f);
    // 1950 + 1800 + 864 = 4614 for the farmer. Off-farm grazing and health add nothing, as the
    // plan has no money on those lines.
    const double costs = report.GetRow(16).GetByGroup(1) + report.GetRow(17).GetByGroup(1) +
                         report.GetRow(18).GetByGroup(1);
    EXPECT_NEAR(report.GetRow(19).Farmer, costs, 0.05);
    // Interest of 30 a month, 360 in all, is part of the variable expenses but not of the stock
    // costs in row 19.
    EXPECT_NEAR(report.GetRow(21).Farmer, costs + 30.0 * 12, 0.05);
    EXPECT_NEAR(report.GetRow(22).Farmer, report.GetRow(13).Farmer - costs - 30.0 * 12, 0.1);

    // Head numbers and kilograms from the display-range money.
    const TStockFinancialData& shown = herd->FinancialPeriods().Display().Data();
    // The head count is the display set's own best number and not a sum worked out here, so the
    // check above zero is needed to keep it from passing on two zeros.
    EXPECT_EQ(report.GetRow(0).Number, shown.Store().BestNumber());
    EXPECT_GT(report.GetRow(0).Number, 0.0f);
    EXPECT_EQ(report.GetRow(0).Weight, 400.0f * 78);
    EXPECT_EQ(report.GetRow(2).Number, shown.Purchases().BestNumber());
    // 90 kilograms a month make 1080, and the weight stays positive although the money of this row
    // is negative.
    EXPECT_EQ(report.GetRow(2).Weight, 90.0f * 12);
    // Total rows carry neither head numbers nor kilograms, as these would mix different kinds of
    // stock movement.
    EXPECT_EQ(report.GetRow(6).Number, 0.0f);
    EXPECT_EQ(report.GetRow(13).Weight, 0.0f);
}

TEST_F(GrossMarginStock, WithoutDisplayMoneyNumberAndWeightStayZero) {
    // The run months start in June 2021 and are twelve in number, so a display range starting in
    // June 2023 has no stock money in it.
    farm.FarmCal()->Display()->SetStart1Code(202306);
    report.FillFromEnterprise(*herd, false);
    for (int i = 0; i < report.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report.GetRow(i).Number, 0.0f);
        EXPECT_EQ(report.GetRow(i).Weight, 0.0f);
        EXPECT_EQ(report.GetRow(i).Farmer, 0.0f);
    }
    // The same rows are marked total in the table above; with no results they must stay ordinary
    // rows.
    for (const int i : {6, 11, 13}) EXPECT_FALSE(report.GetRow(i).IsTotal) << i;
}

TEST_F(GrossMarginStock, CowsMilkedRoundHalvesToEven) {
    // 148.5 is the telling case: rounding halves up would give 149, and half to even gives 148.
    // With 149.5 both ways give 150, and 148.4 checks plain rounding.
    const struct {
        float peak;
        float expected;
    } cases[] = {{149.5f, 150.0f}, {148.5f, 148.0f}, {148.4f, 148.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peak);
        TStockPeriodList& all = herd->StockPeriods().AllUnits();
        // The peak is copied into the handler, which stays on the list beyond this pass of the
        // loop.
        all.SetOnFill([peak = c.peak](TPeriodList& sender) {
            auto& list = static_cast<TStockPeriodList&>(sender);
            list.Clear();
            const TMonthList& run = list.SetsCalendar().Run()->Months();
            for (int i = 0; i < run.Count(); ++i) {
                TStockPeriod& period = list.Add();
                period.SetStartDate(run.GetMonth(i)->StartDateInt());
                period.SetEndDate(run.GetMonth(i)->EndDateInt());
                // Only the sixth run month has the peak. The other months stay at 100, below all
                // three cases, so the maximum is the value under test.
                const float milked = i == 5 ? peak : 100.0f;
                // The total is in head-days, so the daily number is multiplied by the days of the
                // period. In a 30-day month 149.5 becomes 4485, which divides back to exactly a
                // half.
                period.Data().InclOffFarm().NumMilked().SetAllTotals(
                    milked * static_cast<float>(period.Days()));
            }
            list.RefreshSets();
        });
        all.Touch();
        // Proves that the unrounded peak got through the list, so a failure below concerns the
        // rounding and not the input.
        ASSERT_FLOAT_EQ(all.Display().MaxNumMilked(), c.peak);
        report.FillFromEnterprise(*herd, false);
        // The milk rows and the two milking cost rows all show cows milked as their number.
        for (const int i : {7, 8, 9, 10, 11, 17, 18})
            EXPECT_EQ(report.GetRow(i).Number, c.expected) << i;
    }
}

TEST_F(GrossMarginStock, AGroupSpreadsThePlansLinesOverTheDisplayMonths) {
    while (plan.Enterprises().Count() > 1) plan.Enterprises().DeleteItem(1);
    // Deletion only reached items from index 1 on; the pointer is taken again from the shortened
    // list.
    herd = plan.Enterprises().GetEnterprise(0);
    // Replaces the fixture's plan money. The model breeding cost is set here but not in the
    // group's own money below, so apportioning by the model would give 0 where 600 is expected.
    setMonthMoney(plan, [](TPlanFinancialData& d, const TMonth&, int) {
        d.Expenses().Breeding().SetValueByShare(100.0f, 100.0f);
        d.Stock().ModelBreeding().SetValue2(10.0f, 0.0f, 100.0f);
    });
    TSpeciesGroup* group = nullptr;
    for (int g = 0; g < plan.SpeciesGroups().Count(); ++g)
        if (plan.SpeciesGroups().GetGroup(g)->IndexOf(herd) >= 0)
            group = plan.SpeciesGroups().GetGroup(g);
    ASSERT_NE(group, nullptr);
    // The group must hold this one enterprise alone, so that it takes the plan's whole line.
    ASSERT_EQ(group->Count(), 1);
    // Results in the first six months only.
    setStockMoney(
        group->FinancialPeriods(),
        [](TStockFinancialData& d, int) { d.Store().SetValue2(10.0f, 0.0f, 100.0f); }, 6);
    // Checks the starting figure: twelve months of 100 make 1200, of which a twelfth is 100.
    ASSERT_EQ(plan.FinancialPeriods().Display().Data().Expenses().Breeding().GetDollarsByShare(
                  TSharePart::shTot),
              1200.0f);
    report.FillFromGroup(*group, false);
    ASSERT_EQ(report.Count(), 24);
    // A twelfth of the plan's line in each month with results, whatever the model lines.
    EXPECT_EQ(report.GetRow(16).Farmer, 6 * 100.0f);
    EXPECT_EQ(report.GetRow(16).Milker, 0.0f);
    // Six months of 10 confirm that the fill stopped where the count told it to.
    EXPECT_EQ(report.GetRow(0).Farmer, 60.0f);
    EXPECT_EQ(report.GetRow(14).Farmer, 0.0f);
}

TEST_F(GrossMarginStock, AStatementWithoutCalendarRaises) {
    // Has no calendar assigned, while the herd does have money, so the missing calendar is the
    // only difference from the working fills.
    TGrossMarginFarm bare;
    EXPECT_THROW(bare.FillFromEnterprise(*herd, false), Error);
}

}  // namespace gross_margin_stock_test
}  // namespace
}  // namespace verdane::test
