/*
 * Checks how a plan's monthly money is built up from feed, nitrogen, enterprises and expense
 * seasons, and how it is split between farmer and sharemilker. The first tests call the supplement
 * and interest steps directly on an empty feed record. The rest edit a small farm and then read
 * the plan's financial periods, where reading a stale list runs the fill. Several tests call
 * TouchFinancial to make the money stale; others rely on the edit itself doing so. Tests of
 * re-entry and failure use the wait cursor to see when a fill starts and ends.
 */
#include "farm/PlanFinancialFill.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ExpFinancialData.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseTypes.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "land/NitrogenList.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace verdane::test {
namespace {

// The figures every class case adds.
SuppMonthMoney sampleMoney() {
    // The amounts all differ, so one that lands in the wrong field shows up. The parts add up to
    // the total cost: 600 + 150 + 250 = 1000.
    SuppMonthMoney money;
    money.openCapValue = 100.0f;
    money.closeCapValue = 300.0f;
    money.sellIncome = 50.0f;
    money.totCost = 1000.0f;
    money.prodCost = 600.0f;
    money.regrassingCost = 150.0f;
    money.buyCost = 250.0f;
    money.rawDMSold = 40.0f;
    return money;
}

using RecordOf = TFeedClassFinancialData& (*)(TFeedFinancialData&);

TEST(SupplementMonth, EachFeedClassGoesToItsRecordByItsShares) {
    // No two shares are alike, so the farmer's part of an amount reveals which share was applied
    // to it.
    FeedMoneyShares shares;
    shares.capValCrop = 90.0f;
    shares.forageCost = 70.0f;
    shares.consCost = 60.0f;
    shares.cashCropCost = 50.0f;
    shares.cropIncome = 40.0f;
    shares.feedIncome = 30.0f;
    shares.boughtFeed = 20.0f;
    // Forage shares the feed crop's record and calf feed the bought feed's. Forage is the one
    // class without capital values, the cash crop the one that takes the crop income share and
    // stays out of the non-cash record.
    const struct {
        const char* name;
        TFeedClass feedClass;
        RecordOf record;
        bool capitalValues;
        float incomeShare;
        float costShare;
        bool nonCash;
    } cases[] = {
        {"conserved", TFeedClass::fcConserved,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.Conservation(); }, true,
         30, 60, true},
        {"cash crop", TFeedClass::fcCashCrop,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.CashCrop(); }, true, 40,
         50, false},
        {"feed crop", TFeedClass::fcFeed,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.FeedCrop(); }, true, 30,
         70, true},
        {"forage", TFeedClass::fcForage,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.FeedCrop(); }, false, 30,
         70, true},
        {"bought", TFeedClass::fcBought,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.BoughtFeed(); }, true, 30,
         20, true},
        {"calf feed", TFeedClass::fcCalfFeed,
         [](TFeedFinancialData& f) -> TFeedClassFinancialData& { return f.BoughtFeed(); }, true, 30,
         20, true},
    };
    const SuppMonthMoney money = sampleMoney();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh record because the step adds to what is there; amounts from one
        // class would otherwise carry into the next.
        TFeedFinancialData feed{nullptr};
        AddSupplementMonth(feed, c.feedClass, money, shares);
        const TFeedClassFinancialData& record = c.record(feed);
        EXPECT_FLOAT_EQ(record.CapValStart().Dollars(), c.capitalValues ? 100.0f : 0.0f);
        // Capital value goes by its own share whatever the class: 300 * 90 / 100 = 270.
        EXPECT_FLOAT_EQ(record.CapValEnd().Farmer(), c.capitalValues ? 270.0f : 0.0f);
        EXPECT_FLOAT_EQ(record.Income().Farmer(), 50.0f * c.incomeShare / 100);
        EXPECT_FLOAT_EQ(record.Cost().Farmer(), 1000.0f * c.costShare / 100);
        // The sharemilker gets what the farmer's share leaves. For conserved feed that is 1000 *
        // (100 - 60) / 100 = 400.
        EXPECT_FLOAT_EQ(record.Cost().Milker(), 1000.0f * (100 - c.costShare) / 100);
        EXPECT_FLOAT_EQ(record.ProdCost1().Farmer(), 600.0f * c.costShare / 100);
        EXPECT_FLOAT_EQ(record.RegrassingCost().Dollars(), 150.0f);
        EXPECT_FLOAT_EQ(record.BuyCost().Farmer(), 250.0f * c.costShare / 100);
        EXPECT_FLOAT_EQ(record.DMSold(), 40.0f);
        // The other class records stay empty.
        int touched = 0;
        // Counting the records that hold a cost catches an amount added to a second class as well
        // as one added to the wrong class.
        for (const TFeedClassFinancialData* other :
             {&feed.Conservation(), &feed.CashCrop(), &feed.FeedCrop(), &feed.BoughtFeed()})
            if (other->Cost().Any()) ++touched;
        EXPECT_EQ(touched, 1);

        // The non-cash record gathers the same money alongside the class record. Its farmer income
        // is 15 in each case that reaches it, because those classes all use the feed income share:
        // 50 * 30 / 100.
        const TFeedClassFinancialData& nonCash = feed.NonCashCrop();
        EXPECT_FLOAT_EQ(nonCash.CapValStart().Farmer(), c.nonCash ? 90.0f : 0.0f);
        EXPECT_FLOAT_EQ(nonCash.CapValEnd().Dollars(), c.nonCash ? 300.0f : 0.0f);
        EXPECT_FLOAT_EQ(nonCash.Income().Farmer(), c.nonCash ? 15.0f : 0.0f);
        EXPECT_FLOAT_EQ(nonCash.DMSold(), c.nonCash ? 40.0f : 0.0f);
        // Its costs come with the month's stock step, not per supplement.
        EXPECT_FALSE(nonCash.Cost().Any());
    }
}

TEST(SupplementMonth, SixtyPercentOfConservedCostSplitsAThousandIntoSixHundredAndFourHundred) {
    FeedMoneyShares shares;
    // The other shares keep their defaults, since the conserved cost depends on this one alone.
    shares.consCost = 60.0f;
    SuppMonthMoney money;
    money.totCost = 1000.0f;
    TFeedFinancialData feed{nullptr};
    AddSupplementMonth(feed, TFeedClass::fcConserved, money, shares);
    EXPECT_FLOAT_EQ(feed.Conservation().Cost().Farmer(), 600.0f);
    EXPECT_FLOAT_EQ(feed.Conservation().Cost().Milker(), 400.0f);
}

TEST(SupplementMonth, AClassOutsideTheTableReachesOnlyNonCashCrop) {
    TFeedFinancialData feed{nullptr};
    // A value with no entry in the class table matches no class record, yet it is not a cash crop,
    // so its money still enters the non-cash record. The income is read as dollars, the sum of
    // both parts, which does not depend on the default shares.
    AddSupplementMonth(feed, static_cast<TFeedClass>(9), sampleMoney(), FeedMoneyShares{});
    EXPECT_FALSE(feed.Conservation().Cost().Any());
    EXPECT_FALSE(feed.CashCrop().Cost().Any());
    EXPECT_FALSE(feed.FeedCrop().Cost().Any());
    EXPECT_FALSE(feed.BoughtFeed().Cost().Any());
    EXPECT_FLOAT_EQ(feed.NonCashCrop().Income().Dollars(), 50.0f);
}

// The arguments are a yearly rate in percent, the month's days and the farmer's share in percent.
// The capital is picked so that a day's interest is a round figure: 36,500 * 8 / 100 / 365 = 8, so
// 31 days give 248. Counting 29 days as 28 gives 224 instead of 232.
TEST(FeedInterest, MeanCapitalTimesRateForTheMonthsDaysWithTwentyNineCountedAsTwentyEight) {
    const struct {
        const char* name;
        std::int32_t days;
        float expected;
    } cases[] = {{"31 days", 31, 248.0f},
                 {"30 days", 30, 240.0f},
                 {"29-day February", 29, 224.0f},
                 {"28-day February", 28, 224.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFeedFinancialData feed{nullptr};
        // Mean conserved capital 36,500; the bought feed's is 3,650.
        feed.Conservation().CapValStart().SetValueByShare(36000.0f, 100.0f);
        feed.Conservation().CapValEnd().SetValueByShare(37000.0f, 100.0f);
        feed.BoughtFeed().CapValStart().SetValueByShare(3650.0f, 100.0f);
        feed.BoughtFeed().CapValEnd().SetValueByShare(3650.0f, 100.0f);
        SetFeedInterest(feed, 8.0f, c.days, 75.0f);
        EXPECT_NEAR(feed.Conservation().Interest().Dollars(), c.expected, 1e-3);
        // Three quarters of the interest is the farmer's, 186 of the 248 for a 31-day month.
        EXPECT_NEAR(feed.Conservation().Interest().Farmer(), c.expected * 0.75f, 1e-3);
        EXPECT_NEAR(feed.BoughtFeed().Interest().Dollars(), c.expected / 10, 1e-3);
        // These two records were given no capital, so they earn no interest.
        EXPECT_EQ(feed.CashCrop().Interest().Dollars(), 0.0f);
        EXPECT_EQ(feed.NonCashCrop().Interest().Dollars(), 0.0f);
        // Set, not added.
        SetFeedInterest(feed, 8.0f, c.days, 75.0f);
        EXPECT_NEAR(feed.Conservation().Interest().Dollars(), c.expected, 1e-3);
    }
}

// A farm with no sharing whose plan's money is filled by the real fill. Feeds are a kilogram a
// unit; prices are per unit.
class PlanFinancialFill : public ::testing::Test {
protected:
    PlanFinancialFill() {
        // The run is set before the default expense plans are made; the tests that need other
        // months call setRun again.
        setRun(202106, 12);
        // The built-in plans and the default scheme, as a farm read from a file has them.
        farm.ExpensePlans().EnsureDefaultPlans();
        farm.DairyShares().EnsureDefaultScheme();
    }

    // Start is a month code and the count is in months, so 202106 and 12 cover June 2021 to May
    // 2022. Run and display are set alike because the annual model costs are scaled from the
    // display range while the periods follow the run.
    void setRun(std::int32_t start, std::int32_t months) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
    }
    // With a unit of one kilogram, all of it dry matter, units bought times price is the cost in
    // dollars, and units sold equal the dry matter sold. Ten units at 100 cost 1000.
    TFeed& addFeed(const std::string& name, TFeedClass feedClass, float price) {
        auto& feed = *static_cast<TFeed*>(farm.Feeds().AddItem());
        feed.SetName(name);
        feed.SetFeedClass(feedClass);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(100.0f);
        feed.ME2().SetMean(10.8f);
        feed.Util2().SetMean(100.0f);
        feed.SetCashPriceAvg(price);
        return feed;
    }
    // Asking again for the same feed gives the supplement made the first time, so a test can call
    // this repeatedly to build up one feed's purchases.
    TSupplement& supp(TFeed& feed) { return *plan.Supps().FindOrCreateByFeed(feed); }
    // Third 0 asks for the whole month. The code must be a month of the run, since a month outside
    // it has no set.
    TFeedFinancialData& feedOf(std::int32_t code) {
        TPlanFinancialPeriodSet* set = money.GetMonthByCode(code, 0);
        EXPECT_NE(set, nullptr);
        return set->Data().Feed();
    }
    // Gives all seasons of the plan's current expense plan the same rate, so the test need not
    // know which season a month picks. Call it again after changing to another expense plan.
    void setInterestRate(float rate) {
        TExpenseYearList& years = plan.ExpensePlan()->Years();
        for (int i = 0; i < years.Count(); ++i) years.GetYear(i)->Model().SetInterestRate(rate);
    }
    TDairyShare& sharingScheme() {
        TDairyShare* scheme = plan.Sharing();
        EXPECT_NE(scheme, nullptr);
        return *scheme;
    }

    // plan and money are references into farm, so farm must be declared first and money after
    // plan.
    TFarm farm{nullptr};
    TPlan& plan = *farm.Plan();
    TPlanFinancialPeriodList& money = plan.FinancialPeriods();
};

TEST_F(PlanFinancialFill, APlanWithoutSupplementsHasNoFeedMoneyOrInterest) {
    // With a rate set, zero interest can be put down to the lack of feed capital and not to a rate
    // of zero.
    setInterestRate(8.0f);
    // Without this the loop below would pass on an empty list.
    ASSERT_EQ(money.Count(), 12);
    for (int i = 0; i < money.Count(); ++i) {
        const TFeedFinancialData& feed = money.GetPeriod(i)->Data().Feed();
        for (const TFeedClassFinancialData* record :
             {&feed.Conservation(), &feed.CashCrop(), &feed.FeedCrop(), &feed.BoughtFeed(),
              &feed.NonCashCrop()}) {
            // The first LeafCount children of a class record are its financial parameters, which
            // the cast relies on. Dry matter sold is not among them and is checked separately.
            for (int leaf = 0; leaf < TFeedClassFinancialData::LeafCount; ++leaf)
                EXPECT_FALSE(static_cast<const TFinancialParameter*>(record->GetChild(leaf))->Any())
                    << i << " " << leaf;
            EXPECT_EQ(record->DMSold(), 0.0f);
        }
        EXPECT_EQ(feed.GetInterest(TSharePart::shTot), 0.0f);
    }
}

TEST_F(PlanFinancialFill, PeriodsAreTheRunMonthsAndTheMonthSetsHoldThem) {
    ASSERT_EQ(money.Count(), 12);
    EXPECT_EQ(money.GetPeriod(0)->StartDateInt(),
              static_cast<std::int32_t>(EncodeDate(2021, 6, 1)));
    EXPECT_EQ(money.GetPeriod(0)->EndDateInt(), static_cast<std::int32_t>(EncodeDate(2021, 6, 30)));
    EXPECT_EQ(money.GetPeriod(11)->EndDateInt(),
              static_cast<std::int32_t>(EncodeDate(2022, 5, 31)));
    // A month's single period belongs to the third it starts in, so the first third holds it and
    // the second exists but is empty. The set refers to the list's own period, index 2 for August
    // after June and July, not to a copy.
    ASSERT_NE(money.GetMonthByCode(202108, 1), nullptr);
    EXPECT_EQ(money.GetMonthByCode(202108, 1)->Count(), 1);
    EXPECT_EQ(money.GetMonthByCode(202108, 1)->GetPeriod(0), money.GetPeriod(2));
    ASSERT_NE(money.GetMonthByCode(202108, 2), nullptr);
    EXPECT_EQ(money.GetMonthByCode(202108, 2)->Count(), 0);
    // May lies before the run, so there is no set at all, unlike the empty third above.
    EXPECT_EQ(money.GetMonthByCode(202105, 0), nullptr);
}

TEST_F(PlanFinancialFill, ASixtyPercentConservedCostShareSplitsTheMonthsCost) {
    sharingScheme().ConsCost().SetFarmer(60.0f);
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    // Ten units at 100 make a cost of 1000, split 600 to the farmer and 400 to the sharemilker. It
    // is all purchase, so the buying cost splits the same way.
    supp(hay).SetBought(202108, 1, 10.0f);
    const TFeedClassFinancialData& conserved = feedOf(202108).Conservation();
    EXPECT_FLOAT_EQ(conserved.Cost().Farmer(), 600.0f);
    EXPECT_FLOAT_EQ(conserved.Cost().Milker(), 400.0f);
    EXPECT_FLOAT_EQ(conserved.BuyCost().Farmer(), 600.0f);
    // The month's non-cash costs are those of the conserved, feed-crop and bought records.
    EXPECT_FLOAT_EQ(feedOf(202108).NonCashCrop().Cost().Milker(), 400.0f);
    // July comes before the purchase and must stay empty.
    EXPECT_FALSE(feedOf(202107).Conservation().Cost().Any());
}

TEST_F(PlanFinancialFill, ACashCropAddsNothingToNonCashCrop) {
    TFeed& barley = addFeed("Barley", TFeedClass::fcCashCrop, 50.0f);
    TSupplement& crop = supp(barley);
    // The opening stock gives the crop a capital value, so its absence from the non-cash record is
    // a real result and not just a lack of stock.
    crop.SetOpenOnHand(100.0f);
    crop.SetBought(202107, 1, 20.0f);
    // Bought in the first third and sold in the last, both count in July: 20 * 50 = 1000 spent and
    // 40 * 50 = 2000 earned.
    crop.SetSold(202107, 3, 40.0f);
    const TFeedFinancialData& july = feedOf(202107);
    EXPECT_FLOAT_EQ(july.CashCrop().Cost().Dollars(), 1000.0f);
    EXPECT_FLOAT_EQ(july.CashCrop().Income().Dollars(), 2000.0f);
    EXPECT_GT(july.CashCrop().CapValStart().Dollars(), 0.0f);
    EXPECT_FLOAT_EQ(july.CashCrop().DMSold(), 40.0f);
    const TFeedClassFinancialData& nonCash = july.NonCashCrop();
    EXPECT_FALSE(nonCash.CapValStart().Any());
    EXPECT_FALSE(nonCash.CapValEnd().Any());
    EXPECT_FALSE(nonCash.Income().Any());
    EXPECT_FALSE(nonCash.Cost().Any());
    EXPECT_EQ(nonCash.DMSold(), 0.0f);
}

TEST_F(PlanFinancialFill, AForageCropsMoneyGoesToFeedCropAndItsDryMatterToNonCashCrop) {
    TFeed& kale = addFeed("Kale", TFeedClass::fcForage, 30.0f);
    // Ten units at 30 cost 300, which appears in both the feed crop and the non-cash record.
    supp(kale).SetBought(202107, 1, 10.0f);
    const TFeedFinancialData& july = feedOf(202107);
    EXPECT_FLOAT_EQ(july.FeedCrop().Cost().Dollars(), 300.0f);
    EXPECT_FALSE(july.FeedCrop().CapValStart().Any());
    EXPECT_FALSE(july.FeedCrop().CapValEnd().Any());
    EXPECT_FLOAT_EQ(july.NonCashCrop().Cost().Dollars(), 300.0f);
}

// A forage crop's periods value its stock on hand at nothing, so neither its record nor the
// non-cash record gets a capital value, while its costs still reach both.
TEST_F(PlanFinancialFill, AForageCropOnHandHasNoCapitalValueInItsPeriodsOrItsRecords) {
    TFeed& kale = addFeed("Kale", TFeedClass::fcForage, 30.0f);
    TSupplement& crop = supp(kale);
    crop.SetOpenOnHand(100.0f);
    crop.SetBought(202107, 1, 10.0f);
    const TFeedFinancialData& july = feedOf(202107);
    const TSuppPeriodSet* periods = crop.Periods().GetMonthByCode(202107, 0);
    ASSERT_NE(periods, nullptr);
    // Shows there is stock on hand, so the zero values that follow come from the feed's class and
    // not from an empty store.
    EXPECT_GT(periods->Open(), 0.0f);
    EXPECT_EQ(periods->OpenCapValue(), 0.0f);
    EXPECT_EQ(periods->CloseCapValue(), 0.0f);
    for (const TFeedClassFinancialData* record : {&july.FeedCrop(), &july.NonCashCrop()}) {
        EXPECT_FALSE(record->CapValStart().Any());
        EXPECT_FALSE(record->CapValEnd().Any());
    }
    EXPECT_FLOAT_EQ(july.FeedCrop().Cost().Dollars(), 300.0f);
    EXPECT_FLOAT_EQ(july.NonCashCrop().Cost().Dollars(), 300.0f);
}

TEST_F(PlanFinancialFill, ConservedFeedInterestUsesTheNearestSeasonsRateAndTheMonthsDays) {
    // Two years, so that the run holds both a 28-day February, 2023, and a 29-day one, 2024.
    setRun(202206, 24);
    setInterestRate(8.0f);
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    // 365 units at 100 are worth 36,500. Nothing is bought or used afterwards, so the mean stays
    // there in every month tested, and at 8 percent the interest is 8 for each day counted.
    supp(hay).SetOpenOnHand(365.0f);
    const struct {
        std::int32_t code;
        float expected;
    } cases[] = {{202207, 248.0f}, {202206, 240.0f}, {202302, 224.0f}, {202402, 224.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TFeedClassFinancialData& conserved = feedOf(c.code).Conservation();
        ASSERT_FLOAT_EQ(conserved.GetCapValMean(TSharePart::shTot), 36500.0f);
        EXPECT_NEAR(conserved.Interest().Dollars(), c.expected, 1e-2);
    }
    EXPECT_EQ(feedOf(202207).BoughtFeed().Interest().Dollars(), 0.0f);
}

TEST_F(PlanFinancialFill, AMonthTakesItsNearestExpenseSeasonAndMarksItInUse) {
    setRun(202206, 24);
    TExpensePlan& budget = *farm.ExpensePlans().FindOrCreateByName("Budget", false);
    TExpenseYear& first = *budget.Years().FindOrCreateByYear(2022);
    TExpenseYear& second = *budget.Years().FindOrCreateByYear(2023);
    // The second season's wages are twice the first's and both spread over the year alike, so the
    // ratio of the two Julys tells which season each was taken from.
    first.Wages().SetTotal(0, 12000.0f);
    second.Wages().SetTotal(0, 24000.0f);
    plan.SetExpensePlan(&budget);
    // Selecting the expense plan does not mark the season. The mark comes with the fill, which the
    // first read below sets off.
    ASSERT_FALSE(second.InUse());

    const float july2022 = money.GetMonthByCode(202207, 0)->Data().Expenses().Wages().Dollars();
    const float july2023 = money.GetMonthByCode(202307, 0)->Data().Expenses().Wages().Dollars();
    EXPECT_TRUE(first.InUse());
    EXPECT_TRUE(second.InUse());
    EXPECT_EQ(second.Plan(), &plan);
    // Rules out two zeros agreeing in the comparisons that follow.
    ASSERT_GT(second.Wages().GetTotalByMonth(202307), 0.0f);
    EXPECT_FLOAT_EQ(july2023, second.Wages().GetTotalByMonth(202307));
    EXPECT_FLOAT_EQ(july2022, first.Wages().GetTotalByMonth(202207));
    EXPECT_FLOAT_EQ(july2023, 2 * july2022);
}

TEST_F(PlanFinancialFill, ExpenseLinesAreSetByTheirSharingLines) {
    TExpenseYear& year = *plan.ExpensePlan()->Years().GetNearestByCode(202106);
    year.Wages().SetTotal(0, 1200.0f);
    year.RMLand().SetTotal(0, 2400.0f);
    // The monthly amounts are read from the expense year itself, so the test depends on the
    // sharing alone and not on how a yearly total is spread over months.
    const float wages = year.Wages().GetTotalByMonth(202110);
    const float land = year.RMLand().GetTotalByMonth(202110);
    ASSERT_GT(wages, 0.0f);
    ASSERT_GT(land, 0.0f);
    sharingScheme().Wages().SetFarmer(25.0f);
    // Land maintenance has no share of its own here and follows the buildings line: setting that
    // to 40 gives the farmer 40 percent of the land cost.
    sharingScheme().RMBuildings().SetFarmer(40.0f);
    const TExpFinancialData& october = money.GetMonthByCode(202110, 0)->Data().Expenses();
    EXPECT_FLOAT_EQ(october.Wages().Farmer(), wages * 0.25f);
    EXPECT_FLOAT_EQ(october.Wages().Milker(), wages * 0.75f);
    EXPECT_FLOAT_EQ(october.RMLand().Farmer(), land * 0.4f);
}

TEST_F(PlanFinancialFill, InventoryIsMinusTheFeedsChangeInCapitalValue) {
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    supp(hay).SetBought(202108, 1, 10.0f);
    const TPlanFinancialData& august = money.GetMonthByCode(202108, 0)->Data();
    const float change = august.Feed().CapValChangeAll().Dollars();
    // No hay is on hand at the start and ten units at 100 remain at the end, so capital rises by
    // 1000. The inventory line carries this with the opposite sign, which offsets the purchase
    // that went into stock.
    ASSERT_FLOAT_EQ(change, 1000.0f);
    EXPECT_FLOAT_EQ(august.Expenses().Inventory().Dollars(), -1000.0f);
}

TEST_F(PlanFinancialFill, AModelPricedExpenseLineReadsTheMonthsModelCostDuringTheFill) {
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    supp(hay).SetBought(202108, 1, 10.0f);
    TExpenseYear& year = *plan.ExpensePlan()->Years().GetNearestByCode(202108);
    // In this mode the line takes the month's modelled cost in place of an entered figure. The
    // feed money of the month must therefore be in place before its expenses are set, within the
    // same fill.
    year.Conservation().SetDenom(TExpDenom::edModel);
    plan.TouchFinancial();
    const TPlanFinancialData& august = money.GetMonthByCode(202108, 0)->Data();
    EXPECT_FLOAT_EQ(august.Expenses().Conservation().Dollars(), 1000.0f);
    EXPECT_FLOAT_EQ(plan.GetModelConservation(202108), 1000.0f);
    // Nothing was bought in September, so the model cost is taken month by month and not spread
    // over the season.
    EXPECT_FLOAT_EQ(money.GetMonthByCode(202109, 0)->Data().Expenses().Conservation().Dollars(),
                    0.0f);
}

TEST_F(PlanFinancialFill, RefreshingDuringTheFillStartsNoSecondFill) {
    int shown = 0;
    // No count can be -1, so finding 0 afterwards also proves that the handler ran.
    int nestedPeriods = -1;
    // The fill shows the wait cursor while it is under way, which makes this handler a way into
    // the middle of it. Both the refresh and a direct call of the fill must return without effect
    // there, and neither may show the cursor a second time.
    WaitCursorHandler handler([&](bool busy) {
        if (!busy) return;
        ++shown;
        plan.RefreshFinancial();
        plan.FillFinancialPeriods(money);
        // A second fill would have added the run's months by now.
        nestedPeriods = money.GetItemCount();
    });
    plan.TouchFinancial();
    plan.RefreshFinancial();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(nestedPeriods, 0);
    EXPECT_TRUE(money.Intact());
    EXPECT_FALSE(plan.RunningFinancials());
    EXPECT_EQ(money.GetItemCount(), 12);
}

TEST_F(PlanFinancialFill, AFailureInsideTheFillRestoresTheCursorAndLeavesItFreeToRunAgain) {
    int busy = 0;
    int restored = 0;
    WaitCursorHandler handler([&](bool on) { ++(on ? busy : restored); });
    bool fail = true;
    auto& enterprise = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
    // The plan's fill reads each enterprise's money, so a throw here breaks it part-way. The flag
    // is captured by reference, letting the same handler succeed later, when it leaves an empty
    // list with its sets rebuilt.
    enterprise.FinancialPeriods().SetOnFill([&fail](TPeriodList& sender) {
        if (fail) throw std::runtime_error("stop");
        auto& list = static_cast<TStockFinancialPeriodList&>(sender);
        list.Clear();
        list.RefreshSets();
    });
    plan.TouchFinancial();
    EXPECT_THROW(plan.RefreshFinancial(), std::runtime_error);
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(restored, 1);
    // If the running flag stayed set after the throw, later attempts would be taken for nested
    // calls and do nothing. The list also stays stale, so the next read tries again.
    EXPECT_FALSE(plan.RunningFinancials());
    EXPECT_FALSE(money.Intact());
    fail = false;
    // Reading the count runs the fill once more, which is why the busy count reaches two below.
    EXPECT_EQ(money.Count(), 12);
    EXPECT_TRUE(money.Intact());
    EXPECT_EQ(busy, 2);
}

TEST_F(PlanFinancialFill, TheEnterprisesMonthMoneyAddsUpSideBySide) {
    for (float health : {100.0f, 250.0f}) {
        auto& enterprise = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
        // health is captured by value because the loop variable is gone by the time the fill runs.
        enterprise.FinancialPeriods().SetOnFill([health](TPeriodList& sender) {
            auto& list = static_cast<TStockFinancialPeriodList&>(sender);
            list.Clear();
            const TMonthList& months = list.SetsCalendar().Run()->Months();
            for (int i = 0; i < months.Count(); ++i) {
                TStockFinancialPeriod& period = list.Add();
                period.SetStartDate(months.GetMonth(i)->StartDateInt());
                period.SetEndDate(months.GetMonth(i)->EndDateInt());
                // Month i gets health * (i + 1), so the months differ and one read from the wrong
                // place shows. June adds up to 100 + 250 = 350 and July to twice that.
                period.Data().ModelHealth().AddValueByShare(health * (i + 1), 100.0f);
                period.Data().ModelShedCost().AddValueByShare(10.0f, 100.0f);
            }
            // The month sets are rebuilt after the periods are added, so that lookups by month
            // find them.
            list.RefreshSets();
        });
    }
    plan.TouchFinancial();
    EXPECT_FLOAT_EQ(money.GetMonthByCode(202106, 0)->Data().Stock().ModelHealth().Dollars(), 350);
    EXPECT_FLOAT_EQ(money.GetMonthByCode(202107, 0)->Data().Stock().ModelHealth().Dollars(), 700);
    // The model cost is the sum over both enterprises. For the whole year the factors 1 to 12 add
    // up to 78, giving 350 * 78 = 27,300.
    EXPECT_FLOAT_EQ(plan.GetModelHealth(202107), 700.0f);
    EXPECT_FLOAT_EQ(plan.GetModelShedCost(202107), 20.0f);
    // Twelve display months: the annual figure is the display total.
    EXPECT_FLOAT_EQ(plan.GetModelHealth(0), 350.0f * 78);
}

TEST_F(PlanFinancialFill, TheBlocksNitrogenCostGoesByTheNitrogenShare) {
    sharingScheme().NitrogenCost().SetFarmer(80.0f);
    auto* block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
    block->SetArea(10.0f);
    auto& applied = *static_cast<TNitrogen*>(block->Nitrogen().AddItem());
    applied.SetDate1(EncodeDate(2021, 9, 12));
    applied.SetArea(10.0f);
    applied.SetRate(40.0f);
    // The entered cost is used as it stands, so the expected split is simply 500 * 80 / 100 = 400,
    // with 100 left for the sharemilker.
    applied.ActualCost().SetValue(500.0f);
    const TFeedFinancialData& september = feedOf(202109);
    EXPECT_FLOAT_EQ(september.NitrogenCost().Farmer(), 400.0f);
    EXPECT_FLOAT_EQ(september.NitrogenCost().Milker(), 100.0f);
    EXPECT_FALSE(feedOf(202110).NitrogenCost().Any());
    // The model cost is the full amount, whatever the split between the two.
    EXPECT_FLOAT_EQ(plan.GetModelNitrogen(202109), 500.0f);
}

TEST_F(PlanFinancialFill, EachMonthsNitrogenCostSumsEveryBlocksApplicationsInIt) {
    struct Applied {
        int block;
        int month;
        int day;
        float cost;
    };
    // September has three applications on two blocks, 120 + 75.5 + 310 = 505.5. The dates near a
    // month's start and end check that each goes to its own month, and October in between must
    // stay at zero.
    const Applied applications[] = {
        {0, 9, 3, 120.0f}, {0, 9, 28, 75.5f}, {1, 9, 15, 310.0f}, {1, 11, 1, 42.25f}};
    TPastoralBlock* blocks[2];
    // The loop variable is a reference to the array's pointer, so the assignment fills the array.
    for (TPastoralBlock*& block : blocks) {
        block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        block->SetArea(10.0f);
    }
    for (const Applied& a : applications) {
        auto& applied = *static_cast<TNitrogen*>(blocks[a.block]->Nitrogen().AddItem());
        applied.SetDate1(EncodeDate(2021, a.month, a.day));
        applied.SetArea(10.0f);
        applied.SetRate(40.0f);
        applied.ActualCost().SetValue(a.cost);
    }
    for (const auto& [code, cost] :
         {std::pair{202108, 0.0f}, {202109, 505.5f}, {202110, 0.0f}, {202111, 42.25f}}) {
        EXPECT_FLOAT_EQ(feedOf(code).NitrogenCost().Dollars(), cost) << code;
        // Compared exactly and not within float tolerance: the month's figure has to be the
        // blocks' own monthly costs, added in block order.
        EXPECT_EQ(feedOf(code).NitrogenCost().Dollars(),
                  blocks[0]->Nitrogen().GetCostByMonth(code, 0) +
                      blocks[1]->Nitrogen().GetCostByMonth(code, 0))
            << code;
    }
}

TEST_F(PlanFinancialFill, TheAnnualModelCostScalesTheDisplayRangeToAYearAndIsCached) {
    // Over 24 display months the annual figure is half the total. Purchases of 20 * 50 = 1000 and
    // 40 * 50 = 2000 make 3000, so a year comes to 1500.
    setRun(202106, 24);
    TFeed& barley = addFeed("Barley", TFeedClass::fcCashCrop, 50.0f);
    supp(barley).SetBought(202107, 1, 20.0f);
    supp(barley).SetBought(202207, 1, 40.0f);
    const float total = money.Display().Data().Feed().CashCrop().Cost().Dollars();
    ASSERT_FLOAT_EQ(total, 3000.0f);
    EXPECT_FLOAT_EQ(plan.GetModelCashCrop(0), total / 2);
    // A month code returns that month's own cost without scaling; 0 asks for the annual figure.
    EXPECT_FLOAT_EQ(plan.GetModelCashCrop(202207), 2000.0f);

    // Cached until the money is touched, then read again.
    EXPECT_TRUE(plan.ModelCost(TPlan::AnnualCost::CashCrop).Intact());
    plan.TouchFinancial();
    EXPECT_FALSE(plan.ModelCost(TPlan::AnnualCost::CashCrop).Intact());
    // Setting the amount replaces the 40 units bought earlier, leaving 1000 over two years, or 500
    // a year.
    supp(barley).SetBought(202207, 1, 0.0f);
    EXPECT_FLOAT_EQ(plan.GetModelCashCrop(0), 500.0f);
}

TEST_F(PlanFinancialFill, ModelCostsOfTheFeedRecords) {
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    TFeed& meal = addFeed("Meal", TFeedClass::fcBought, 2.0f);
    supp(hay).SetBought(202108, 1, 10.0f);
    supp(meal).SetBought(202108, 2, 100.0f);
    EXPECT_FLOAT_EQ(plan.GetModelConservation(202108), 1000.0f);
    // No calves ate the meal.
    EXPECT_FLOAT_EQ(plan.GetModelCalfFeed(202108), 0.0f);
    // The meal's 100 * 2 = 200 all counts as feed because none of it went to calves. The annual
    // figure is the same, since the display is twelve months and this was its one purchase.
    EXPECT_FLOAT_EQ(plan.GetModelFeed(202108), 200.0f);
    EXPECT_FLOAT_EQ(plan.GetModelFeed(0), 200.0f);
    EXPECT_FLOAT_EQ(plan.GetModelForage(202108), 0.0f);
}

// The checks that every reader of the plan's money relies on, on the real fill.
TEST_F(PlanFinancialFill, SetsTakeOpeningValuesFromTheFirstMonthAndClosingFromTheLast) {
    setRun(202106, 3);
    // The feed's average price is zero, so the values below come from the monthly cash prices,
    // which differ to show which month priced what.
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 0.0f);
    hay.CashPrices().SetDailyByMonth(202106, 0, 10.0f);
    hay.CashPrices().SetDailyByMonth(202107, 0, 12.0f);
    hay.CashPrices().SetDailyByMonth(202108, 0, 13.0f);
    // September lies after the run but is needed: stock left at the end of August is valued at the
    // following month's price, 12 * 15 = 180.
    hay.CashPrices().SetDailyByMonth(202109, 0, 15.0f);
    TSupplement& stock = supp(hay);
    stock.SetOpenOnHand(10.0f);
    stock.SetBought(202107, 1, 1.0f);
    stock.SetBought(202108, 1, 1.0f);
    TPlanFinancialData& all = money.All().Data();
    // The whole run opens with June's value, 10 * 10 = 100, while costs are summed over the
    // months: one unit at 12 and one at 13. Adding up the opening or closing values would count
    // the same stock several times.
    EXPECT_FLOAT_EQ(all.Feed().Conservation().CapValStart().Dollars(), 100.0f);
    EXPECT_FLOAT_EQ(all.Feed().Conservation().CapValEnd().Dollars(), 12 * 15.0f);
    EXPECT_FLOAT_EQ(all.Feed().Conservation().Cost().Dollars(), 12.0f + 13.0f);
    // Read twice, summed once; refilled after a touch.
    EXPECT_FLOAT_EQ(money.All().Data().Feed().Conservation().Cost().Dollars(), 25.0f);
    // Changing a purchase makes the money stale by itself, with no call to TouchFinancial. The
    // extra unit at June's price of 10 takes the cost from 25 to 35.
    stock.SetBought(202106, 1, 1.0f);
    EXPECT_FLOAT_EQ(money.All().Data().Feed().Conservation().Cost().Dollars(), 35.0f);
}

TEST_F(PlanFinancialFill, WithoutSharingTheSharemilkerHasNothingAndASchemeGivesHimHisPart) {
    ASSERT_EQ(sharingScheme().Name(), "No Sharing");
    setInterestRate(8.0f);
    TFeed& hay = addFeed("Hay", TFeedClass::fcConserved, 100.0f);
    supp(hay).SetOpenOnHand(50.0f);
    supp(hay).SetBought(202108, 1, 10.0f);
    TExpenseYear& year = *plan.ExpensePlan()->Years().GetNearestByCode(202106);
    year.Wages().SetTotal(0, 1200.0f);
    // Counts the financial parameters in a data tree whose sharemilker part is not zero, so one
    // number covers feed, stock and expenses together.
    auto milkerParts = [](TPlanFinancialData& data) {
        int parts = 0;
        // A std::function held in a named variable lets the lambda call itself. Child slots may be
        // null and are skipped.
        std::function<void(const TDataNode&)> walk = [&](const TDataNode& node) {
            if (const auto* leaf = dynamic_cast<const TFinancialParameter*>(&node))
                if (leaf->Milker() != 0.0f) ++parts;
            for (int i = 0; i < node.GetChildCount(); ++i)
                if (const TDataNode* child = node.GetChild(i)) walk(*child);
        };
        walk(data);
        return parts;
    };
    EXPECT_EQ(milkerParts(money.All().Data()), 0);
    EXPECT_EQ(milkerParts(money.GetMonthByCode(202108, 0)->Data()), 0);
    // Shows there was money to share, so a count of zero means that none of it went to the
    // sharemilker.
    EXPECT_GT(money.All().Data().Feed().Conservation().Interest().Dollars(), 0.0f);

    // Conserved cost, wages and feed interest each gain a sharemilker part, hence at least three.
    // The bound is not exact because one share can reach several parameters, such as the buying
    // cost and the non-cash record.
    sharingScheme().ConsCost().SetFarmer(50.0f);
    sharingScheme().Wages().SetFarmer(50.0f);
    sharingScheme().InterestFeed().SetFarmer(50.0f);
    EXPECT_GE(milkerParts(money.All().Data()), 3);
    // At 50 percent the two halves must match, which also shows that changing the scheme makes the
    // money fill again.
    EXPECT_FLOAT_EQ(money.All().Data().Feed().Conservation().Interest().Milker(),
                    money.All().Data().Feed().Conservation().Interest().Farmer());
}

}  // namespace
}  // namespace verdane::test
