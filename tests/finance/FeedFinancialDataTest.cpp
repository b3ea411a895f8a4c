/*
 * Sets money and dry matter by hand on the feed part of a farm's finances and checks the figures
 * derived from them. One class node holds eight money leaves, each split into a farmer and a
 * sharemilker part. The feed node holds five such classes and a nitrogen cost, and adds four of
 * the classes and the nitrogen into its totals. Tests fill leaves through set or fillClasses, then
 * read totals through getters, child indexes or text keys. Amounts are compared exactly, with no
 * tolerance, so new inputs should be chosen with float rounding in mind.
 */
#include "finance/FeedFinancialData.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// shTot is the sum of the other two parts. The loops that use this array count to a literal 3 and
// index a parallel array of the same size, so a part added here must be added there as well.
constexpr TSharePart AllParts[] = {TSharePart::shTot, TSharePart::shFarmer, TSharePart::shMilker};

// Replaces both parts of a leaf. Leaving out the milker writes zero to that part, so a second call
// on the same leaf wipes a sharemilker amount set earlier.
void set(TFinancialParameter& leaf, float farmer, float milker = 0.0f) {
    leaf.SetFarmer(farmer);
    leaf.SetMilker(milker);
}

// The capital change is 1400 - 1000 = 400 and the mean is (1000 + 1400) / 2 = 1200. Revenue counts
// the change as earned, 300 + 400 = 700, and the margin takes off cost and interest: 700 - 250 -
// 50 = 400.
TEST(FeedClassFinancialData, ChangeMeanRevenueAndMarginOfAClass) {
    TFeedClassFinancialData feed(nullptr);
    set(feed.CapValStart(), 1000.0f);
    set(feed.CapValEnd(), 1400.0f);
    set(feed.Income(), 300.0f);
    set(feed.Cost(), 250.0f);
    set(feed.Interest(), 50.0f);
    EXPECT_EQ(feed.GetCapValChange(TSharePart::shTot), 400.0f);
    EXPECT_EQ(feed.GetCapValMean(TSharePart::shTot), 1200.0f);
    EXPECT_EQ(feed.GetRevenue(TSharePart::shTot), 700.0f);
    EXPECT_EQ(feed.GetMargin(TSharePart::shTot), 400.0f);
    // Each part apart.
    set(feed.CapValEnd(), 1400.0f, 600.0f);
    // The milker's start value is still zero, so 600 at the end is a change of 600 and a mean of
    // 300. With no income or cost of its own, that part's margin is also 600, and the total margin
    // is 400 + 600 = 1000.
    EXPECT_EQ(feed.GetCapValChange(TSharePart::shFarmer), 400.0f);
    EXPECT_EQ(feed.GetCapValChange(TSharePart::shMilker), 600.0f);
    EXPECT_EQ(feed.GetCapValMean(TSharePart::shMilker), 300.0f);
    EXPECT_EQ(feed.GetMargin(TSharePart::shMilker), 600.0f);
    EXPECT_EQ(feed.GetMargin(TSharePart::shTot), 1000.0f);
}

TEST(FeedClassFinancialData, LeavesAreItsChildrenAndDryMatterIsKeptBeside) {
    TFeedClassFinancialData feed(nullptr);
    // The order is part of the check: position i here must be child index i of the class node.
    const char* names[] = {"CapValStart", "CapValEnd", "ProdCost1", "RegrassingCost",
                           "BuyCost",     "Cost",      "Income",    "Interest"};
    // Stops the test on a wrong count, because the loop below dereferences the children without a
    // null check.
    ASSERT_EQ(feed.GetChildCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(feed.GetChildName(i), names[i]);
        // The cast is unchecked and relies on all eight children being money leaves. Giving each
        // leaf its own amount, i + 1 and ten times that, makes a swapped or doubly listed leaf
        // show up in the sums below.
        auto& leaf = static_cast<TFinancialParameter&>(*feed.GetChild(i));
        set(leaf, static_cast<float>(i + 1), 10.0f * static_cast<float>(i + 1));
    }
    EXPECT_EQ(feed.GetChild(8), nullptr);
    feed.SetDMSold(1500.0f);
    EXPECT_EQ(feed.DM(), 1500.0f);
    // Interest is the eighth name, index 7, so its accessor must reach the leaf that was given 8
    // through the child list.
    EXPECT_EQ(feed.Interest().Farmer(), 8.0f);

    TFeedClassFinancialData sum(nullptr);
    // Adding the same source with both values of the flag must give plain doubling: dry matter 2 *
    // 1500 = 3000, and for leaf i a milker part of 2 * 10 * (i + 1).
    sum.AddFrom(feed, true);
    sum.AddFrom(feed, false);
    EXPECT_EQ(sum.DMSold(), 3000.0f);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(static_cast<TFinancialParameter&>(*sum.GetChild(i)).Milker(),
                  20.0f * static_cast<float>(i + 1));
    }
    sum.Clear();
    // Dry matter is not among the children, so adding and clearing have to handle it apart from
    // the leaves.
    EXPECT_EQ(sum.DMSold(), 0.0f);
    EXPECT_FALSE(sum.Cost().Any());
    EXPECT_FALSE(sum.CapValStart().Any());
}

// The derived values of the feed node, each read for every part.
struct Derived {
    // derivedOf and the expected values in the tests fill this struct by position, so the field
    // order must stay in step with both.
    float capValChange, revenue, cashRevenue, costsExclInterest, interest, costs, margin;
};

// Reads four figures from leaves of the feed node and three from its getters, all for the same
// part, so that one comparison covers both routes.
Derived derivedOf(const TFeedFinancialData& feed, TSharePart part) {
    return {feed.CapValChangeAll().GetDollarsByShare(part),
            feed.Revenue().GetDollarsByShare(part),
            feed.CashRevenue().GetDollarsByShare(part),
            feed.CostsExclInterest().GetDollarsByShare(part),
            feed.GetInterest(part),
            feed.GetCosts(part),
            feed.GetMargin(part)};
}

void expectDerived(const Derived& actual, const Derived& expected) {
    EXPECT_EQ(actual.capValChange, expected.capValChange);
    EXPECT_EQ(actual.revenue, expected.revenue);
    EXPECT_EQ(actual.cashRevenue, expected.cashRevenue);
    EXPECT_EQ(actual.costsExclInterest, expected.costsExclInterest);
    EXPECT_EQ(actual.interest, expected.interest);
    EXPECT_EQ(actual.costs, expected.costs);
    EXPECT_EQ(actual.margin, expected.margin);
}

// Four classes with money of their own: class c has start 1000c, end 1100c, income 10c, cost 5c,
// interest c, dry matter 100c, and the sharemilker a tenth of each.
void fillClasses(TFeedFinancialData& feed) {
    // The factors 1 to 4 follow this order, so BoughtFeed carries 4. NonCashCrop is left out on
    // purpose: tests that need it fill it themselves.
    TFeedClassFinancialData* classes[] = {&feed.CashCrop(), &feed.FeedCrop(), &feed.Conservation(),
                                          &feed.BoughtFeed()};
    float c = 1.0f;
    for (TFeedClassFinancialData* each : classes) {
        set(each->CapValStart(), 1000.0f * c, 100.0f * c);
        set(each->CapValEnd(), 1100.0f * c, 110.0f * c);
        set(each->Income(), 10.0f * c, c);
        set(each->Cost(), 5.0f * c, 0.5f * c);
        set(each->Interest(), c, 0.1f * c);
        each->SetDMSold(100.0f * c);
        c += 1.0f;
    }
}

// With factors summing to 10, the farmer's change is 10 * 100 = 1000 and the income 100, so
// revenue is 1100. Costs without interest are 50 + 7 nitrogen = 57, with interest 67, and the
// margin is 1100 - 67 = 1033.
TEST(FeedFinancialData, TotalsAddTheFourClassesAndTheNitrogen) {
    TFeedFinancialData feed(nullptr);
    fillClasses(feed);
    set(feed.NitrogenCost(), 7.0f, 3.0f);
    // Classes 1 to 4 sum to 10.
    expectDerived(derivedOf(feed, TSharePart::shFarmer),
                  {1000.0f, 1100.0f, 100.0f, 57.0f, 10.0f, 67.0f, 1033.0f});
    // The sharemilker's costs are 5 from the classes plus 3 nitrogen, which is 8, and 9 with
    // interest. The margin is 110 - 9 = 101.
    expectDerived(derivedOf(feed, TSharePart::shMilker),
                  {100.0f, 110.0f, 10.0f, 8.0f, 1.0f, 9.0f, 101.0f});
    // Start values are 10000 for the farmer and 1000 for the sharemilker. End values are 11000 and
    // 1100.
    EXPECT_EQ(feed.GetCapValStartAll(TSharePart::shTot), 11000.0f);
    EXPECT_EQ(feed.GetCapValEndAll(TSharePart::shTot), 12100.0f);
    EXPECT_EQ(feed.DMSold(), 1000.0f);
    EXPECT_EQ(feed.DM(), 1000.0f);
}

TEST(FeedFinancialData, NonCashCropChangesNoTotal) {
    TFeedFinancialData feed(nullptr);
    fillClasses(feed);
    // The totals have to be captured before NonCashCrop is touched, since the same feed object is
    // read again afterwards.
    Derived before[3];
    for (int p = 0; p < 3; ++p) before[p] = derivedOf(feed, AllParts[p]);
    TFeedClassFinancialData& other = feed.NonCashCrop();
    set(other.CapValStart(), 500.0f, 5.0f);
    set(other.CapValEnd(), 900.0f, 9.0f);
    set(other.Income(), 80.0f, 8.0f);
    set(other.Cost(), 40.0f, 4.0f);
    set(other.ProdCost1(), 30.0f);
    // The feed's dry matter must stay at the 1000 of the four classes, not rise to 3000.
    other.SetDMSold(2000.0f);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        expectDerived(derivedOf(feed, AllParts[p]), before[p]);
    }
    EXPECT_EQ(feed.DMSold(), 1000.0f);
}

// The nitrogen cost belongs to the feed node itself: it lowers the feed margin to -150 while the
// classes keep a margin of zero. A cost alone is also no activity.
TEST(FeedFinancialData, NitrogenIsACostOfNoClass) {
    TFeedFinancialData feed(nullptr);
    set(feed.NitrogenCost(), 120.0f, 30.0f);
    EXPECT_EQ(feed.CostsExclInterest().Dollars(), 150.0f);
    EXPECT_EQ(feed.GetCosts(TSharePart::shTot), 150.0f);
    EXPECT_EQ(feed.GetMargin(TSharePart::shTot), -150.0f);
    // Children 0 to 4 are the class nodes and child 5 is the nitrogen leaf, so the cast below is
    // valid only up to this bound.
    for (int i = 0; i < 5; ++i) {
        const auto& group = static_cast<const TFeedClassFinancialData&>(*feed.GetChild(i));
        SCOPED_TRACE(feed.GetChildName(i));
        EXPECT_FALSE(group.Cost().Any());
        EXPECT_EQ(group.GetMargin(TSharePart::shTot), 0.0f);
    }
    EXPECT_FALSE(feed.AnyActivity());
}

// Activity looks at totals over both parts: 2 and -2 of income cancel to nothing, and a capital
// value of 50 held from start to end is no change. Costs, interest and NonCashCrop income do not
// count.
TEST(FeedFinancialData, ActivityIsSaleIncomeOrACapitalChange) {
    const struct {
        const char* name;
        std::function<void(TFeedFinancialData&)> fill;
        bool expected;
    } rows[] = {
        {"nothing", [](TFeedFinancialData&) {}, false},
        {"costs only",
         [](TFeedFinancialData& f) {
             set(f.Conservation().Cost(), 400.0f);
             set(f.BoughtFeed().BuyCost(), 100.0f);
             set(f.CashCrop().Interest(), 20.0f);
             set(f.NitrogenCost(), 90.0f);
         },
         false},
        {"sale income of one class",
         [](TFeedFinancialData& f) { set(f.FeedCrop().Income(), 1.0f); }, true},
        {"sale income of the sharemilker",
         [](TFeedFinancialData& f) { set(f.CashCrop().Income(), 0.0f, 2.0f); }, true},
        {"income that cancels out",
         [](TFeedFinancialData& f) { set(f.CashCrop().Income(), 2.0f, -2.0f); }, false},
        {"capital value change",
         [](TFeedFinancialData& f) { set(f.BoughtFeed().CapValEnd(), 50.0f); }, true},
        {"capital value held",
         [](TFeedFinancialData& f) {
             set(f.BoughtFeed().CapValStart(), 50.0f);
             set(f.BoughtFeed().CapValEnd(), 50.0f);
         },
         false},
        {"non-cash-crop income only",
         [](TFeedFinancialData& f) { set(f.NonCashCrop().Income(), 75.0f); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new feed for each row keeps amounts of one row out of the next.
        TFeedFinancialData feed(nullptr);
        row.fill(feed);
        EXPECT_EQ(feed.AnyActivity(), row.expected);
    }
}

TEST(FeedFinancialData, ClearAndAddFromTouchEveryClassAndTheNitrogen) {
    TFeedFinancialData month(nullptr);
    fillClasses(month);
    set(month.NonCashCrop().Income(), 9.0f, 1.0f);
    month.NonCashCrop().SetDMSold(40.0f);
    set(month.NitrogenCost(), 6.0f, 4.0f);
    TFeedFinancialData sum(nullptr);
    sum.AddFrom(month, true);
    sum.AddFrom(month, false);
    // Nitrogen is 2 * (6 + 4) = 20, and NonCashCrop income is 2 * (9 + 1) = 20.
    EXPECT_EQ(sum.NitrogenCost().Dollars(), 20.0f);
    EXPECT_EQ(sum.NonCashCrop().Income().Dollars(), 20.0f);
    // NonCashCrop is summed into its own node, yet its 80 stays out of the feed's dry matter of 2
    // * 1000, and its income stays out of the farmer's cash revenue of 2 * 100.
    EXPECT_EQ(sum.NonCashCrop().DMSold(), 80.0f);
    EXPECT_EQ(sum.BoughtFeed().Interest().Farmer(), 8.0f);
    EXPECT_EQ(sum.DMSold(), 2000.0f);
    EXPECT_EQ(sum.CashRevenue().Farmer(), 200.0f);

    sum.Clear();
    EXPECT_FALSE(sum.NitrogenCost().Any());
    EXPECT_FALSE(sum.NonCashCrop().Income().Any());
    EXPECT_EQ(sum.DMSold(), 0.0f);
    EXPECT_EQ(sum.GetCosts(TSharePart::shTot), 0.0f);
    EXPECT_FALSE(sum.AnyActivity());
}

// The nitrogen leaf sits at two child indexes but is one object, so a change through either is
// seen through both. Code that adds up all children by index would count it twice.
TEST(FeedFinancialData, KeysListNitrogenCostTwiceAndReachOneValue) {
    TFeedFinancialData feed(nullptr);
    set(feed.NitrogenCost(), 120.0f, 30.0f);
    set(feed.CashCrop().Income(), 1000.0f, 500.0f);
    ASSERT_EQ(feed.GetChildCount(), 11);
    EXPECT_EQ(feed.GetChildName(5), "NitrogenCost");
    EXPECT_EQ(feed.GetChildName(8), "NitrogenCost");
    EXPECT_EQ(feed.GetChild(5), feed.GetChild(8));
    EXPECT_EQ(feed.GetChild(5), &feed.NitrogenCost());

    std::ostringstream out;
    // The filter matches both entries, so the same key is listed twice.
    feed.ListAllColumns(out, "financial.Feed", "NitrogenCost", true);
    EXPECT_EQ(out.str(),
              "financial.Feed.NitrogenCost[.{Farmer|Milker}]\r\n"
              "financial.Feed.NitrogenCost[.{Farmer|Milker}]\r\n");
    std::ostringstream all;
    feed.ListAllColumns(all, "Feed", "", true);
    // Lines come in child order: the five classes with their eight leaves, then the feed's own
    // leaves. A child added, renamed or moved changes this text.
    EXPECT_EQ(all.str(),
              "Feed.CashCrop.CapValStart[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.CapValEnd[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.ProdCost1[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.RegrassingCost[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.BuyCost[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.Cost[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.Income[.{Farmer|Milker}]\r\n"
              "Feed.CashCrop.Interest[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.CapValStart[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.CapValEnd[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.ProdCost1[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.RegrassingCost[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.BuyCost[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.Cost[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.Income[.{Farmer|Milker}]\r\n"
              "Feed.FeedCrop.Interest[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.CapValStart[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.CapValEnd[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.ProdCost1[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.RegrassingCost[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.BuyCost[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.Cost[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.Income[.{Farmer|Milker}]\r\n"
              "Feed.Conservation.Interest[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.CapValStart[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.CapValEnd[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.ProdCost1[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.RegrassingCost[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.BuyCost[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.Cost[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.Income[.{Farmer|Milker}]\r\n"
              "Feed.BoughtFeed.Interest[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.CapValStart[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.CapValEnd[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.ProdCost1[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.RegrassingCost[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.BuyCost[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.Cost[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.Income[.{Farmer|Milker}]\r\n"
              "Feed.NonCashCrop.Interest[.{Farmer|Milker}]\r\n"
              "Feed.NitrogenCost[.{Farmer|Milker}]\r\n"
              "Feed.CapValChangeAll[.{Farmer|Milker}]\r\n"
              "Feed.CostsExclInterest[.{Farmer|Milker}]\r\n"
              "Feed.NitrogenCost[.{Farmer|Milker}]\r\n"
              "Feed.Revenue[.{Farmer|Milker}]\r\n"
              "Feed.CashRevenue[.{Farmer|Milker}]\r\n");

    // Keys match in any letter case. A leaf's bare name gives the total, 120 + 30 = 150, and a
    // suffix picks one part. Revenue is the 1500 of income, as no capital value was set.
    const struct {
        const char* key;
        const char* text;
    } rows[] = {
        {"NitrogenCost", "150"},
        {"nitrogencost.Milker", "30.0"},
        {"CostsExclInterest.Farmer", "120"},
        {"Revenue", "1500"},
        {"CashRevenue.milker", "500"},
        {"CashCrop.Income.Farmer", "1000"},
        {"CapValChangeAll", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        std::string text;
        EXPECT_TRUE(feed.StringByName(row.key, text));
        EXPECT_EQ(text, row.text);
    }
    std::string text;
    // The class has a margin getter but no child of that name. The message holds just the part of
    // the key after the class name, the piece that could not be resolved.
    EXPECT_FALSE(feed.StringByName("CashCrop.Margin", text));
    EXPECT_EQ(text, "Margin not found");
}

}  // namespace
}  // namespace verdane::test
