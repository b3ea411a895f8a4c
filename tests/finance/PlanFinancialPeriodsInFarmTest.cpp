/*
 * Runs the period list inside real farm objects, where ShareFill serves as the fill handler for a
 * plan's list and for the combined list of the open farms. When a stale list is read, the handler
 * makes one period per month of the run and splits each amount by a sharing scheme; the sets then
 * sum those periods. walkMoney goes through the resulting trees to count sharemilker money, and
 * the fills counter shows whether a read, a refresh or a touch led to a new fill.
 */
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ExpFinancialData.h"
#include "finance/ExpensePlanList.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialData.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace verdane::test {
namespace {

// Settled at compile time: both kinds of plan hand out a reference to the same list type, which
// the downcast in ShareFill depends on.
static_assert(
    std::is_same_v<decltype(std::declval<TPlan&>().FinancialPeriods()), TPlanFinancialPeriodList&>);
static_assert(std::is_same_v<decltype(std::declval<TAggregatePlan&>().FinancialPeriods()),
                             TPlanFinancialPeriodList&>);

// Stands in for the plan's fill: one period per month of the run, each amount split by the
// sharing line that governs it.
class ShareFill {
public:
    // Keeps the pointer only, so the scheme must outlive the handler, and a change to it shows at
    // the next fill.
    explicit ShareFill(const TDairyShare* scheme) : m_scheme(scheme) {}

    // Runs when a stale list is read. The tests pass it through std::ref, because std::function
    // would otherwise hold a copy and the test would neither see fills grow nor reach scale.
    void operator()(TPeriodList& sender) {
        ++fills;
        auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
        list.Clear();
        const TMonthList& months = list.SetsCalendar().Run()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            const TMonth& month = *months.GetMonth(i);
            TPlanFinancialPeriod& period = list.Add();
            period.SetStartDate(month.StartDateInt());
            period.SetEndDate(month.EndDateInt());
            // Months count from 1, so amounts grow along the run and a sum over twelve months is
            // 78 times the first month's.
            fillMonth(period.Data(), static_cast<float>(i + 1));
        }
        list.RefreshSets();
    }

    float scale = 1.0f;
    int fills = 0;

private:
    // With scale 1 the third month has x = 3: wages of 3600, an opening stock value of 30000 and a
    // closing one of 31500. The scheme gives the farmer's percentage, and the rest falls to the
    // sharemilker.
    void fillMonth(TPlanFinancialData& data, float month) const {
        const TDairyShare& s = *m_scheme;
        const float x = scale * month;
        TStockFinancialData& stock = data.Stock();
        stock.CapValStart().AddValueByShare(10000 * x, s.CapValStock().Farmer());
        stock.CapValEnd().AddValueByShare(10500 * x, s.CapValStock().Farmer());
        stock.Store().AddValueByShare(700 * x, s.SellStockIncome().Farmer());
        stock.Works().AddValueByShare(900 * x, s.SellStockIncome().Farmer());
        stock.Purchases().AddValueByShare(200 * x, s.BuyStock().Farmer());
        stock.Milk().Premium().AddValueByShare(4000 * x, s.MilkIncome().Farmer());
        stock.ModelHealth().AddValueByShare(150 * x, s.HealthCost().Farmer());
        stock.ModelInterest().AddValueByShare(80 * x, s.InterestStock().Farmer());
        TFeedFinancialData& feed = data.Feed();
        feed.CashCrop().Income().AddValueByShare(300 * x, s.CropIncome().Farmer());
        feed.Conservation().CapValStart().AddValueByShare(500 * x, s.CapValCrop().Farmer());
        feed.Conservation().CapValEnd().AddValueByShare(450 * x, s.CapValCrop().Farmer());
        feed.Conservation().Cost().AddValueByShare(60 * x, s.ConsCost().Farmer());
        feed.Conservation().Interest().AddValueByShare(5 * x, s.InterestFeed().Farmer());
        feed.NonCashCrop().Income().AddValueByShare(25 * x, s.FeedIncome().Farmer());
        feed.NitrogenCost().AddValueByShare(45 * x, s.NitrogenCost().Farmer());
        TExpFinancialData& expenses = data.Expenses();
        expenses.Wages().SetValueByShare(1200 * x, s.Wages().Farmer());
        expenses.MgtWage().SetValueByShare(300 * x, s.MgtWage().Farmer());
        expenses.Electricity().SetValueByShare(90 * x, s.Electricity().Farmer());
        expenses.Inventory().SetValueByShare(50 * x, s.CapValCrop().Farmer());
        expenses.Interest().SetValueByShare(700 * x, s.Interest().Farmer());
        expenses.Drawings().SetValueByShare(400 * x, s.Drawings().Farmer());
    }

    const TDairyShare* m_scheme;
};

struct ShareCheck {
    int leaves = 0;
    int withMoney = 0;
    int milkerParts = 0;
    int totNotFarmer = 0;
};

// Every money leaf below node, derived values included.
void walkMoney(const TDataNode& node, ShareCheck& check) {
    if (const auto* leaf = dynamic_cast<const TFinancialParameter*>(&node)) {
        ++check.leaves;
        if (leaf->Any()) ++check.withMoney;
        if (leaf->Milker() != 0.0f) ++check.milkerParts;
        // Adding a sharemilker part of 0 leaves the farmer's float unchanged, so an exact
        // comparison is enough here.
        if (leaf->GetDollarsByShare(TSharePart::shTot) !=
            leaf->GetDollarsByShare(TSharePart::shFarmer))
            ++check.totNotFarmer;
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (const TDataNode* child = node.GetChild(i)) walkMoney(*child, check);
}

class PlanFinancialPeriodsInFarm : public ::testing::Test {
protected:
    PlanFinancialPeriodsInFarm() {
        // The default scheme, as a new farm has it.
        farm.DairyShares().EnsureDefaultScheme();
        // Run and display cover the same twelve months, June 2021 to May 2022, so All and Display
        // sum the same periods.
        farm.FarmCal()->Run()->SetStart1Code(202106);
        farm.FarmCal()->Run()->SetCount(12);
        farm.FarmCal()->Display()->SetStart1Code(202106);
        farm.FarmCal()->Display()->SetCount(12);
    }
    // The references below point into this farm, so it must be declared, and thus built, before
    // them.
    TFarm farm{nullptr};
    TPlan& plan = *farm.Plan();
    TPlanFinancialPeriodList& money = plan.FinancialPeriods();
};

TEST_F(PlanFinancialPeriodsInFarm, NoSharingLeavesTheSharemilkerNothing) {
    TDairyShare* scheme = plan.Sharing();
    ASSERT_NE(scheme, nullptr);
    ASSERT_EQ(scheme->Name(), "No Sharing");
    ShareFill fill(scheme);
    money.SetOnFill(std::ref(fill));
    TPlanFinancialPeriodSet* sets[] = {&money.All(), &money.Display(),
                                       money.GetMonthByCode(202108, 0),
                                       money.GetMonthByCode(202108, 1)};
    for (TPlanFinancialPeriodSet* set : sets) {
        ASSERT_NE(set, nullptr);
        ShareCheck check;
        walkMoney(set->Data(), check);
        // Guards the two zero counts below, which an empty tree would also meet.
        EXPECT_GT(check.withMoney, 40);
        EXPECT_EQ(check.milkerParts, 0);
        EXPECT_EQ(check.totNotFarmer, 0);
    }
    ShareCheck period;
    walkMoney(money.GetPeriod(3)->Data(), period);
    EXPECT_GT(period.withMoney, 40);
    EXPECT_EQ(period.milkerParts, 0);

    // A scheme that gives the sharemilker part of the wages shows in the same walk.
    scheme->Wages().SetMilker(40.0f);
    EXPECT_FALSE(money.Intact());
    ShareCheck shared;
    walkMoney(money.Display().Data(), shared);
    // The fill reads only the farmer's percentage, so this also shows that SetMilker lowered it.
    EXPECT_GT(shared.milkerParts, 0);
    EXPECT_GT(shared.totNotFarmer, 0);
    // One fill served the four sets and the period; the second came from the change in the scheme.
    EXPECT_EQ(fill.fills, 2);
}

TEST_F(PlanFinancialPeriodsInFarm, TouchingThePlanMakesTheNextReadFillAgain) {
    ShareFill fill(plan.Sharing());
    money.SetOnFill(std::ref(fill));
    EXPECT_EQ(money.Count(), 12);
    // Months 1 to 12 of wages 1200 x month: 1200 x 78.
    EXPECT_FLOAT_EQ(money.Display().Data().Expenses().Wages().Dollars(), 1200.0f * 78);
    EXPECT_FLOAT_EQ(money.All().Data().Stock().CapValStart().Dollars(), 10000);
    // A set takes the opening value of its first month and the closing value of its last, here
    // 10500 x 12 = 126000.
    EXPECT_FLOAT_EQ(money.All().Data().Stock().CapValEnd().Dollars(), 10500 * 12);
    EXPECT_EQ(fill.fills, 1);
    // A refresh of an intact list does not fill it again; after a touch, as further down, it fills
    // at once without waiting for a read.
    plan.RefreshFinancial();
    EXPECT_EQ(fill.fills, 1);

    fill.scale = 2.0f;
    plan.TouchFinancial();
    EXPECT_FALSE(money.Intact());
    EXPECT_FLOAT_EQ(money.Display().Data().Expenses().Wages().Dollars(), 2400.0f * 78);
    EXPECT_EQ(fill.fills, 2);

    fill.scale = 3.0f;
    plan.TouchFinancial();
    plan.RefreshFinancial();
    EXPECT_EQ(fill.fills, 3);
    EXPECT_FLOAT_EQ(money.GetMonthByCode(202106, 0)->Data().Expenses().Wages().Dollars(), 3600);
    // A month before the run has no set.
    EXPECT_EQ(money.GetMonthByCode(202105, 0), nullptr);
}

TEST_F(PlanFinancialPeriodsInFarm, ASetsSumCountsTheSetsDaysAlsoAfterTheSetsAreRebuilt) {
    ShareFill fill(plan.Sharing());
    money.SetOnFill(std::ref(fill));
    // June 2021 to May 2022.
    EXPECT_EQ(money.Display().Data().GetDays(), 365.0f);
    EXPECT_EQ(money.Display().Data().Expenses().Wages().GetDays(), 365.0f);

    // Shortens the display only. RefreshSets rebuilds the sets for it, while the set for February
    // 2022, outside the display but within the run, stays available.
    farm.FarmCal()->Display()->SetCount(6);
    money.RefreshSets();
    // June to November.
    EXPECT_EQ(money.Display().Days(), 183);
    EXPECT_EQ(money.Display().Data().GetDays(), 183.0f);
    EXPECT_EQ(money.Display().Data().Expenses().Wages().GetDays(), 183.0f);
    EXPECT_EQ(money.GetMonthByCode(202202, 0)->Data().Stock().Store().GetDays(), 28.0f);
}

TEST(AggregatePlanFinancialPeriods, TheCombinedListHoldsPlanMoneySets) {
    ScratchSettings settings;
    FakeClock clock;
    // Ends the process-wide farm data when the test leaves, also on a failed ASSERT, which returns
    // early. It is declared after settings and clock and so is torn down before them.
    struct ProcessRoot {
        ProcessRoot() { InitialiseFarmData(); }
        ~ProcessRoot() { FinaliseFarmData(); }
    } process;
    TFarmData& root = *FarmData();
    TFarm& farm = *root.AddFarm();
    farm.DairyShares().EnsureDefaultScheme();
    TPlanFinancialPeriodList& combined = root.Combined().FinancialPeriods();
    ShareFill fill(farm.Plan()->Sharing());
    combined.SetOnFill(std::ref(fill));
    const TMonthRange& run = *root.Cal().Run();
    const int months = combined.Count();
    ASSERT_GT(months, 0);
    EXPECT_EQ(months, run.Months().Count());
    TPlanFinancialPeriodSet* first = combined.GetMonthByCode(run.Start1Code(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPeriod(0), combined.GetPeriod(0));
    EXPECT_FLOAT_EQ(first->Data().Expenses().Drawings().Dollars(), 400);
    // Month i holds 400 x i, so n months add up to 400 x n(n + 1) / 2; twelve months would give
    // 31200.
    EXPECT_FLOAT_EQ(combined.All().Data().Expenses().Drawings().Dollars(),
                    400.0f * months * (months + 1) / 2);
    combined.Touch();
    fill.scale = 2.0f;
    EXPECT_FLOAT_EQ(combined.All().Data().Expenses().Drawings().Dollars(),
                    800.0f * months * (months + 1) / 2);
    EXPECT_EQ(fill.fills, 2);
}

}  // namespace
}  // namespace verdane::test
