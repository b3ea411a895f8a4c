#include "stock/PriceList.h"

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/LifetimeID.h"
#include "PriceStandIns.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class PriceListTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TPriceList& list = farm.Schedules();

    // The list owns the set. Without a name the one given by AddItem stays.
    TPrice& add(const std::string& name = {}) {
        auto& set = *static_cast<TPrice*>(list.AddItem());
        if (!name.empty()) set.SetName(name);
        return set;
    }
};

TEST_F(PriceListTest, AddItemNamesUniquely) {
    EXPECT_EQ(add().Name(), "Schedule");
    EXPECT_EQ(add().Name(), "Schedule 2");
    EXPECT_EQ(add().Name(), "Schedule 3");
    EXPECT_EQ(list.GetPrice(1)->Code(), 'Z');
    EXPECT_GT(farm.financialTouches, 0);
}

TEST_F(PriceListTest, NamingRuleOfTheAutomaticSet) {
    TPrice& north = add("Auto-North");
    north.SetAuto(true);
    EXPECT_EQ(north.Name(), "Auto-North");
    // Turning the flag off strips the prefix. If the rest is already taken a number is added, and
    // if nothing is left the name becomes Schedule.
    north.SetAuto(false);
    EXPECT_EQ(north.Name(), "North");

    add("North");
    TPrice& again = add("Auto-North");
    again.SetAuto(false);
    EXPECT_EQ(again.Name(), "North 2");

    TPrice& bare = add("Auto-");
    bare.SetAuto(false);
    EXPECT_EQ(bare.Name(), "Schedule");
    TPrice& bare2 = add("Auto-");
    bare2.SetAuto(false);
    EXPECT_EQ(bare2.Name(), "Schedule 2");

    // Turning the flag on puts the prefix in front; north above already had it and did not get a
    // second one.
    bare.SetAuto(true);
    EXPECT_EQ(bare.Name(), "Auto-Schedule");
    EXPECT_FALSE(bare.CanRename());
    EXPECT_FALSE(bare.CanScale());
    EXPECT_FALSE(bare.CanDelete());
    // The set is not deleted but made an ordinary one, so bare may still be used after the call.
    list.RemoveAutoPrices();
    EXPECT_EQ(bare.Name(), "Schedule");
    EXPECT_EQ(list.AutoPrices(), nullptr);
}

TEST_F(PriceListTest, EnsureAutoPriceExistsLooksAtTheHeadOnly) {
    add();
    TPrice& later = add();
    later.SetAuto(true);
    // The automatic set at index 1 does not count, so a new one is put in at index 0 and the list
    // grows to 3.
    list.EnsureAutoPriceExists();
    ASSERT_EQ(list.Count(), 3);
    TPrice& head = *list.GetPrice(0);
    EXPECT_EQ(head.Name(), "Auto-Prices");
    EXPECT_TRUE(head.Auto());
    EXPECT_TRUE(head.System());
    // The new set has a display range of its own and does not take the farm's June 2020.
    EXPECT_EQ(head.PriceCal().Display()->Start1Code(), 201006);
    EXPECT_EQ(head.PriceCal().Display()->Count(), 12);
    EXPECT_EQ(head.AutoLastUpdated(), EncodeDate(2011, 7, 1));
    list.EnsureAutoPriceExists();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.AutoPrices(), &head);
    EXPECT_EQ(list.FirstNonAuto(), list.GetPrice(1));
}

TEST_F(PriceListTest, SecondNonAutoFallsBack) {
    EXPECT_EQ(list.SecondNonAuto(), nullptr);
    TPrice& a = add();
    // With a single ordinary set the call gives that one; null comes back only when there is none.
    EXPECT_EQ(list.SecondNonAuto(), &a);
    TPrice& b = add();
    EXPECT_EQ(list.SecondNonAuto(), &b);
}

// A region other than 0 decides the island, and at 0 the dairy region does: {3, 7} gives North,
// {0, 7} South.
struct UpdateCase {
    int region;
    int dairyRegion;
    int ordinarySets;
    const char* expectedName;
};

class UpdateFromTest : public PriceListTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateFromTest, TakesTheSetOfTheIsland) {
    const UpdateCase& c = GetParam();
    farm.region = c.region;
    farm.dairyRegion = c.dairyRegion;
    add("Mine");
    TPriceFarm downloaded;
    const char* names[] = {"North", "South"};
    for (int i = 0; i < c.ordinarySets; ++i) {
        auto& set = *static_cast<TPrice*>(downloaded.Schedules().AddItem());
        set.SetName(names[i]);
        // Base indicators of 5 and 6 tell the two sets apart after the copy.
        set.StockPrices().Dairy().SetBaseIndicator(5.0f + static_cast<float>(i));
    }
    const double now = EncodeDate(2026, 12, 15) + 0.5;
    // The clock has to be fixed before UpdateFrom, whose time stamp is compared exactly.
    const ClockOverride clock(now);
    list.UpdateFrom(downloaded.Schedules());
    TPrice& target = *list.AutoPrices();
    EXPECT_EQ(&target, list.GetPrice(0));
    EXPECT_EQ(target.Name(), c.expectedName);
    EXPECT_EQ(target.AutoLastUpdated(), now);
    EXPECT_TRUE(target.Auto());
    if (c.ordinarySets > 0) {
        // The South set is second in the download. With one set only, the North one is taken even
        // for the south.
        TPrice& source =
            *downloaded.Schedules().GetPrice(std::string(c.expectedName) == "Auto-South" ? 1 : 0);
        EXPECT_EQ(target.StockPrices().Dairy().BaseIndicator(),
                  source.StockPrices().Dairy().BaseIndicator());
        EXPECT_EQ(target.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    } else {
        // An empty download still gives an automatic set, with the built-in base.
        EXPECT_FLOAT_EQ(target.StockPrices().Dairy().BaseIndicator(), 3.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Islands, UpdateFromTest,
    ::testing::Values(UpdateCase{0, 7, 2, "Auto-South"}, UpdateCase{0, 7, 1, "Auto-North"},
                      UpdateCase{0, 7, 0, "Auto-Prices"}, UpdateCase{0, 2, 2, "Auto-North"},
                      UpdateCase{7, 2, 2, "Auto-South"}, UpdateCase{3, 7, 2, "Auto-North"}));

TEST_F(PriceListTest, DeleteKeepsPriceIndexOnItsSet) {
    for (int i = 0; i < 5; ++i) add();
    farm.priceIndex = 3;
    // Index 3 moves down to 2 and stays on its set. Deleting index 2 then removes that very set,
    // and the index passes to the one that follows.
    list.DeleteItem(1);
    EXPECT_EQ(farm.priceIndex, 2);
    list.DeleteItem(2);
    EXPECT_EQ(farm.priceIndex, 2);
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(PriceListTest, ASetInUseCannotBeDeleted) {
    TPrice& a = add();
    TPrice& b = add();
    farm.inUse = &a;
    EXPECT_TRUE(a.IsInUse());
    EXPECT_FALSE(a.CanDelete());
    EXPECT_TRUE(b.CanDelete());
    EXPECT_TRUE(b.CanRename());
}

TEST_F(PriceListTest, AChangeTouchesTheFinancialResults) {
    TPrice& a = add();
    // Adding a set already touches the results, so the count is taken after it.
    const int before = farm.financialTouches;
    a.StockPrices().Dairy().SetBaseIndicator(4.0f);
    EXPECT_GT(farm.financialTouches, before);
    a.Scale(2.0f);
    EXPECT_FLOAT_EQ(a.StockPrices().Dairy().BaseIndicator(), 8.0f);
}

}  // namespace
}  // namespace verdane::test
