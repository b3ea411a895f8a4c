#include "stock/StockPriceClass.h"

#include "Common/CurrencyExchange.h"
#include "Common/MonthCode.h"
#include "PriceStandIns.h"
#include "stock/DairyPrices.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class PriceModelTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TPrice& set = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TDairyPrices& dairy = set.StockPrices().Dairy();

    static std::int32_t after(std::int32_t code, int months) {
        for (int k = 0; k < months; ++k) code = NextMonthCode(code);
        return code;
    }
};

TEST_F(PriceModelTest, WithoutIndicatorsTheIndicatorIsTheBase) {
    for (int k = 0; k < 30; ++k) {
        const std::int32_t c = after(201901, k);
        EXPECT_NEAR(dairy.GetIndicator(c), 3.5f, 1e-6f) << c;
    }
    EXPECT_EQ(dairy.EarliestDataMonth(), 0);
    EXPECT_NEAR(dairy.GetRawIndicator(202009), 3.5f / 1.08f, 1e-6f);
}

TEST_F(PriceModelTest, AnEnteredIndicatorIsCarriedForward) {
    dairy.SetIndicator(202011, 6.3f);  // November: seasonal factor 1.05
    const float raw = 6.3f / 1.05f;
    EXPECT_NEAR(dairy.GetRawIndicator(202011), raw, 1e-6f);
    EXPECT_NEAR(dairy.GetIndicator(202011), 6.3f, 1e-5f);
    // Later months carry the raw indicator under their own seasonal factors.
    EXPECT_NEAR(dairy.GetIndicator(202012), raw * 1.01f, 1e-5f);
    EXPECT_NEAR(dairy.GetIndicator(202103), raw * 0.95f, 1e-5f);
    EXPECT_NEAR(dairy.GetIndicator(202311), raw * 1.05f, 1e-5f);
    // Earlier months show the base.
    EXPECT_NEAR(dairy.GetIndicator(202010), 3.5f, 1e-6f);
    EXPECT_NEAR(dairy.GetIndicator(201906), 3.5f, 1e-6f);
    EXPECT_EQ(dairy.EarliestDataMonth(), 202011);
    EXPECT_EQ(dairy.FirstIndicatorMonth(), 202011);
    EXPECT_EQ(dairy.LastIndicatorMonth(), 202011);
}

TEST_F(PriceModelTest, MarketFactorsAndSeasonalOverrides) {
    dairy.SetRawIndicator(202011, 4.0f);
    dairy.SetRawMarket(202101, 1.5f);
    EXPECT_NEAR(dairy.GetRawIndicator(202012), 4.0f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawIndicator(202101), 6.0f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawIndicator(202102), 6.0f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawMarket(202101), 1.5f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawMarket(202102), 1.0f, 1e-6f);
    // An entered market factor earlier than the first indicator starts the walk there.
    dairy.SetRawMarket(202008, 2.0f);
    EXPECT_EQ(dairy.EarliestDataMonth(), 202008);
    EXPECT_NEAR(dairy.GetRawIndicator(202008), 2.0f * 3.5f / dairy.GetLTSeasonal(7), 1e-5f);
    // Setting an indicator clears the month's market factor; a later indicator sets the ratio.
    dairy.SetRawIndicator(202101, 3.0f);
    EXPECT_FALSE(dairy.GetHasMarket(202101));
    EXPECT_NEAR(dairy.GetRawMarket(202101), 3.0f / 4.0f, 1e-6f);
    dairy.SetSeasonal(202102, 2.0f);
    EXPECT_NEAR(dairy.GetIndicator(202102), 6.0f, 1e-5f);
    EXPECT_TRUE(dairy.GetHasSeasonal(202102));
    EXPECT_NEAR(dairy.GetSeasonal(202103), 0.95f, 1e-6f);
}

TEST_F(PriceModelTest, MarketRelativeToTheMonthBeforeTheDisplay) {
    EXPECT_EQ(dairy.InitialCode(), 202009);
    EXPECT_NEAR(dairy.InitialRawIndicator(), 3.5f / 1.08f, 1e-6f);
    dairy.SetInitialRawIndicator(4.0f);
    EXPECT_NEAR(dairy.GetRawIndicator(202009), 4.0f, 1e-6f);
    dairy.SetMarket(202010, 1.25f);
    EXPECT_NEAR(dairy.GetMarket(202010), 1.25f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawIndicator(202010), 5.0f, 1e-6f);
}

TEST_F(PriceModelTest, TotalsOverTheDisplay) {
    EXPECT_NEAR(dairy.LTSeasonalTot(), 12.0f, 1e-4f);
    EXPECT_NEAR(dairy.SeasonalTot(), 12.0f, 1e-4f);
    float expected = 0.0f;
    for (int k = 0; k < 12; ++k) expected += 3.5f * dairy.GetSeasonal(after(202010, k));
    EXPECT_NEAR(dairy.AvgIndicator1(), expected / 12.0f, 1e-5f);
}

TEST_F(PriceModelTest, OverridesAndRelativities) {
    TStockPriceClass& heifer = *dairy.R1Heifer();
    heifer.SetPriceOverride(202011, 0.0f);
    EXPECT_TRUE(heifer.GetHasPriceOverride(202011));
    EXPECT_EQ(heifer.GetPricePerKg(202011), 0.0f);
    EXPECT_EQ(heifer.GetRelativity(202011), 0.0f);
    heifer.SetPriceOverride(202012, 7.0f);
    EXPECT_FLOAT_EQ(heifer.GetPricePerKg(202012), 7.0f);
    EXPECT_NEAR(heifer.GetRelativity(202012), 7.0f / 3.5f, 1e-5f);
    // A relativity of 0 or less counts as not entered.
    for (float entered : {0.0f, -1.0f}) {
        heifer.SetRelativity(202101, entered);
        EXPECT_FALSE(heifer.GetHasRelativity(202101));
        EXPECT_EQ(heifer.GetRelativity(202101), heifer.GetLTRelativity(1));
    }
    heifer.SetRelativity(202101, 2.0f);
    EXPECT_FLOAT_EQ(heifer.GetPricePerKg(202101), 2.0f * 3.5f);
    EXPECT_EQ(dairy.FirstRelativityMonth(), 202101);
    EXPECT_EQ(dairy.LastRelativityMonth(), 202101);
}

TEST_F(PriceModelTest, LongTermOnlyPricesACalendarMonthAlikeEveryYear) {
    dairy.SetLongTermOnly(true);
    dairy.SetIndicator(202011, 9.0f);
    TStockPriceClass& cow = *dairy.MACow();
    cow.SetRelativity(202103, 3.0f);
    for (int year = 2018; year <= 2026; ++year) {
        EXPECT_EQ(cow.GetPricePerKg(year * 100 + 3), cow.GetLTPricePerKg(3));
        EXPECT_EQ(cow.GetPricePerKg(year * 100 + 11), cow.GetLTPricePerKg(11));
    }
    cow.SetLTPriceOverride(3, 8.0f);
    EXPECT_TRUE(cow.GetHasLTPriceOverride(3));
    EXPECT_FLOAT_EQ(cow.GetPricePerKg(202203), 8.0f);
    EXPECT_NEAR(cow.GetLTRelativity(3), 8.0f / (3.5f * 0.95f), 1e-5f);
    dairy.SetLongTermOnly(false);
    EXPECT_FALSE(cow.GetHasLTPriceOverride(3));
}

TEST_F(PriceModelTest, PricePerHeadByChannel) {
    TSaleCharges& charges = dairy.Charges();
    charges.Commission().SetWorks(2.0f);
    charges.Transport().SetWorks(10.0f);
    charges.Headage().SetWorks(1.0f);
    charges.Headage().SetStore(3.0f);
    charges.Transport().SetStore(4.0f);
    charges.Headage().SetPurchase(2.0f);
    charges.Commission().SetPurchase(1.0f);
    TStockPriceClass& cow = *dairy.MACow();
    cow.SetPriceOverride(202011, 2.0f);
    const float gross = 2.0f * 500.0f;
    EXPECT_FLOAT_EQ(cow.PricePerHead(202011, 500.0f, false, true), gross);
    EXPECT_FLOAT_EQ(cow.PricePerHead(202011, 500.0f, true, true), gross);
    EXPECT_FLOAT_EQ(cow.PricePerHead(202011, 500.0f, false, false),
                    gross * (1.0f - 0.055f) - 4.0f - 3.0f);
    EXPECT_FLOAT_EQ(cow.PricePerHead(202011, 500.0f, true, false),
                    gross * (1.0f - 0.01f) + 12.0f - 2.0f);
    EXPECT_FLOAT_EQ(cow.CapitalValuePerHead(202011, 500.0f), gross);

    TStockPriceClass& works = *dairy.WorksCow();
    works.SetPriceOverride(202011, 3.0f);
    const float worksGross = (3.0f - 0.2f) * 150.0f;  // the 145 kg band: -0.2
    const float worksNet = worksGross * 0.98f - 10.0f - 1.0f - 32.35f;
    EXPECT_FLOAT_EQ(works.PricePerHead(202011, 150.0f, false, false), worksNet);
    EXPECT_FLOAT_EQ(works.PricePerHead(202011, 150.0f, true, false), worksNet);
    EXPECT_FLOAT_EQ(works.PricePerHead(202011, 150.0f, true, true), worksGross);
}

TEST_F(PriceModelTest, AnIncrementBelowThePriceGivesZeroBeforeCharges) {
    TStockPriceClass& works = *dairy.WorksBull();
    works.Increments()->InitialiseForBull();
    works.SetPriceOverride(202011, 0.40f);
    EXPECT_EQ(works.AdjustedPricePerKg(202011, 150.0f), 0.0f);
    EXPECT_EQ(works.PricePerHead(202011, 150.0f, false, true), 0.0f);
    EXPECT_LT(works.PricePerHead(202011, 150.0f, false, false), 0.0f);
    EXPECT_FLOAT_EQ(works.PricePerHead(202011, 150.0f, false, false), -32.35f);
}

TEST_F(PriceModelTest, ClearAndResetRelativities) {
    TStockPriceClass& bull = *dairy.R1Bull();
    bull.SetRelativity(202101, 2.0f);
    bull.SetPriceOverride(202102, 1.0f);
    bull.SetLTPriceOverride(4, 2.0f);
    const float lt = bull.GetLTRelativity(4);
    bull.Clear();
    EXPECT_EQ(bull.Caption(), "");
    EXPECT_FALSE(bull.GetHasRelativity(202101));
    EXPECT_FALSE(bull.GetHasPriceOverride(202102));
    EXPECT_EQ(bull.GetLTPriceOverride(4), 0.0f);
    EXPECT_EQ(bull.GetLTRelativity(4), lt);
    dairy.WorksBull()->Clear();
    EXPECT_EQ(dairy.WorksBull()->Increments()->Count(), 0);
    bull.SetRelativity(202101, 2.0f);
    bull.ResetRelativities();
    EXPECT_FALSE(bull.GetHasRelativity(202101));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(bull.GetLTRelativity(m), 1.0f);
}

TEST_F(PriceModelTest, DropBeforeAndAfter) {
    dairy.SetIndicator(202011, 4.0f);
    dairy.SetIndicator(202103, 5.0f);
    dairy.R1Bull()->SetRelativity(202011, 2.0f);
    dairy.R1Bull()->SetPriceOverride(202011, 2.0f);
    dairy.DropBefore(202101, true, false);
    EXPECT_FALSE(dairy.GetHasIndicator(202011));
    EXPECT_TRUE(dairy.R1Bull()->GetHasRelativity(202011));
    dairy.DropBefore(202101, false, true);
    EXPECT_FALSE(dairy.R1Bull()->GetHasRelativity(202011));
    EXPECT_TRUE(dairy.R1Bull()->GetHasPriceOverride(202011));
    dairy.DropAfter(202101, true, true);
    EXPECT_FALSE(dairy.GetHasIndicator(202103));
    EXPECT_EQ(dairy.EarliestDataMonth(), 0);
}

TEST_F(PriceModelTest, AFarOffMonthIsWalkedWithoutRecursion) {
    dairy.SetRawIndicator(100001, 2.0f);
    EXPECT_NEAR(dairy.GetRawIndicator(299912), 2.0f, 1e-6f);
    EXPECT_NEAR(dairy.GetRawIndicator(202005), 2.0f, 1e-6f);
    dairy.SetRawMarket(202006, 2.0f);
    EXPECT_NEAR(dairy.GetRawIndicator(202007), 4.0f, 1e-6f);
    // Undo and other changes below the group drop the cached walk.
    dairy.SetRawMarket(202006, 0.0f);
    EXPECT_NEAR(dairy.GetRawIndicator(202007), 2.0f, 1e-6f);
}

}  // namespace
}  // namespace verdane::test
