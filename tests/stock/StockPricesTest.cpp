#include "stock/StockPrices.h"

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "PriceStandIns.h"
#include "StockFixture.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/PrimePrices.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/SheepPrices.h"
#include "stock/StockPriceClass.h"

#include <gtest/gtest.h>

#include <map>

namespace verdane::test {
namespace {

class StockPricesTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TPrice& set = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TStockPrices& prices = set.StockPrices();

    TStockPriceGroup& group(const std::string& name) {
        const std::map<std::string, TStockPriceGroup*> groups{{"bull", &prices.Bull()},
                                                              {"dairy", &prices.Dairy()},
                                                              {"deer", &prices.Deer()},
                                                              {"prime", &prices.Prime()},
                                                              {"sheep", &prices.Sheep()}};
        return *groups.at(name);
    }
};

TEST_F(StockPricesTest, ClassesOfEveryGroup) {
    std::map<std::string, int> counts;
    for (const FixtureRow& row : readFixture("price-classes.txt")) {
        TStockPriceGroup& g = group(row.at(0));
        SCOPED_TRACE(row.at(0) + " " + row.at(1));
        if (row.at(1) == "base") {
            EXPECT_EQ(g.Count(), counts[row.at(0)]);
            EXPECT_FLOAT_EQ(g.BaseIndicator(), toFloat(row.at(2)));
            EXPECT_EQ(g.WorksCount(), toInt(row.at(3)));
            EXPECT_EQ(g.LwtFormat(), row.at(4));
            EXPECT_FLOAT_EQ(g.Charges().Transport().Purchase(), toFloat(row.at(5)));
            EXPECT_FLOAT_EQ(g.Charges().KillCharge(), toFloat(row.at(6)));
            EXPECT_EQ(g.Charges().Commission().Purchase(), 0.0f);
            EXPECT_FLOAT_EQ(g.Charges().Commission().Store(), 5.5f);
            EXPECT_EQ(g.Charges().Commission().Works(), 0.0f);
            EXPECT_EQ(g.Charges().Headage().Store(), 0.0f);
            EXPECT_EQ(g.SampleClass(), g.IndicatorClass());
            EXPECT_EQ(g.IndicatorClass(), g.GetClassByIndex(0));
            continue;
        }
        ++counts[row.at(0)];
        const TStockPriceClass& c = *g.GetClassByIndex(toInt(row.at(1)));
        EXPECT_EQ(c.Caption(), row.at(2));
        EXPECT_EQ(c.SampleWt(), toFloat(row.at(3)));
        EXPECT_EQ(c.IsWorks(), yes(row.at(4)));
        if (row.at(5) == "-") {
            EXPECT_EQ(c.Increments(), nullptr);
            continue;
        }
        ASSERT_NE(c.Increments(), nullptr);
        EXPECT_EQ(c.Increments()->Caption(), row.at(6));
        EXPECT_EQ(c.Increments()->LwtFormat(), group(row.at(0)).LwtFormat());
        TScheduleIncrementList expected(nullptr);
        if (row.at(5) == "Bull") expected.InitialiseForBull();
        if (row.at(5) == "Steer") expected.InitialiseForSteer();
        if (row.at(5) == "Heifer") expected.InitialiseForHeifer();
        if (row.at(5) == "Cow") expected.InitialiseForCow();
        if (row.at(5) == "Hind") expected.InitialiseForHind();
        if (row.at(5) == "Stag") expected.InitialiseForStag();
        if (row.at(5) == "Lamb") expected.InitialiseForLamb();
        if (row.at(5) == "Sheep") expected.InitialiseForSheep();
        ASSERT_EQ(c.Increments()->Count(), expected.Count());
        for (int i = 0; i < expected.Count(); ++i) {
            EXPECT_EQ(c.Increments()->GetIncrement(i)->MinCwt(),
                      expected.GetIncrement(i)->MinCwt());
            EXPECT_EQ(c.Increments()->GetIncrement(i)->Increment(),
                      expected.GetIncrement(i)->Increment());
        }
    }
    EXPECT_EQ(counts.size(), 5u);
}

TEST_F(StockPricesTest, LongTermDataOfEveryCell) {
    int cells = 0;
    for (const FixtureRow& row : readFixture("price-long-term.txt")) {
        TStockPriceGroup& g = group(row.at(0));
        ASSERT_EQ(row.size(), 14u);
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(row.at(0) + " " + row.at(1) + " month " + std::to_string(m));
            const double value =
                std::strtod(row.at(static_cast<std::size_t>(m + 1)).c_str(), nullptr);
            if (row.at(1) == "LTSeasonal") {
                EXPECT_EQ(g.GetLTSeasonal(m), 1.0f - (1.0f - static_cast<float>(value)));
            } else {
                const TStockPriceClass& c = *g.GetClassByIndex(toInt(row.at(1)));
                const float expected =
                    row.at(0) == "dairy"
                        ? static_cast<float>(value / static_cast<double>(g.GetLTSeasonal(m)))
                        : static_cast<float>(value);
                EXPECT_EQ(c.GetLTRelativity(m), expected);
            }
            ++cells;
        }
    }
    EXPECT_EQ(cells, (5 + 11 + 9 + 10 + 12) * 12);
}

TEST_F(StockPricesTest, BuiltInDairyPrices) {
    TDairyPrices& dairy = prices.Dairy();
    for (std::int32_t c = 202010; c <= 202109; c = c % 100 == 12 ? c + 89 : c + 1) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(dairy.WorksBull()->GetPricePerKg(c), 3.5f, 1e-5f);
        EXPECT_NEAR(dairy.WorksBull()->GetRelativity(c), 1.0f, 1e-6f);
        EXPECT_NEAR(dairy.Bobby()->GetLTPricePerKg(c % 100), 0.23f * 3.5f, 1e-5f);
        // With no indicator entered the monthly indicator is flat at the base, so the monthly
        // price keeps the relativity to it.
        EXPECT_NEAR(dairy.Bobby()->GetPricePerKg(c), 0.23f / dairy.GetLTSeasonal(c % 100) * 3.5f,
                    1e-5f);
    }
    EXPECT_NEAR(dairy.R1Heifer()->GetLTPricePerKg(1), 1.55f * 3.5f, 1e-5f);
}

TEST_F(StockPricesTest, FindClass) {
    TDairyPrices& dairy = prices.Dairy();
    struct Case {
        TSexType sx;
        float age;
        int ac;
        bool works;
        TStockPriceClass* expected;
    };
    const Case cases[] = {
        {TSexType::sxDairyHeifer, 5.9f, 1, false, dairy.Bobby()},
        {TSexType::sxDairyHeifer, 5.9f, 3, true, dairy.Bobby()},
        {TSexType::sxDairyBull, 5.9f, 2, true, dairy.Bobby()},
        {TSexType::sxMixedDairy, 0.0f, 0, false, dairy.Bobby()},
        {TSexType::sxDairyHeifer, 6.0f, 1, false, dairy.R1Heifer()},
        {TSexType::sxDairyHeifer, 20.0f, 2, false, dairy.R2Heifer()},
        {TSexType::sxDairyHeifer, 40.0f, 3, false, dairy.MACow()},
        {TSexType::sxDairyBull, 6.0f, 1, false, dairy.R1Bull()},
        {TSexType::sxMixedDairy, 20.0f, 2, false, dairy.R2Bull()},
        {TSexType::sxDairyBull, 40.0f, 3, false, dairy.MABull()},
        {TSexType::sxDairyBull, 40.0f, 4, false, nullptr},
        {TSexType::sxDairyHeifer, 36.9f, 2, true, dairy.WorksHeifer()},
        {TSexType::sxDairyHeifer, 37.0f, 3, true, dairy.WorksCow()},
        {TSexType::sxDairyBull, 37.0f, 3, true, dairy.WorksBull()},
        {TSexType::sxMixedDairy, 10.0f, 1, true, dairy.WorksBull()},
        {TSexType::sxHeifer, 20.0f, 2, false, nullptr},
        {TSexType::sxSteer, 3.0f, 1, true, nullptr},
        {TSexType::sxEwe, 20.0f, 2, false, nullptr},
        {TSexType::sxStag, 20.0f, 2, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sx));
        SCOPED_TRACE(c.age);
        EXPECT_EQ(prices.FindClass(c.sx, c.age, c.ac, c.works), c.expected);
    }
}

TEST_F(StockPricesTest, OtherGroupsFindTheirOwnClasses) {
    EXPECT_EQ(prices.Sheep().FindClass(TSexType::sxEwe, 14.5f, 1, true),
              prices.Sheep().WorksSheep());
    EXPECT_EQ(prices.Sheep().FindClass(TSexType::sxEwe, 14.0f, 1, true),
              prices.Sheep().WorksLamb());
    EXPECT_EQ(prices.Sheep().FindClass(TSexType::sxWether, 20.0f, 2, false),
              prices.Sheep().WetherHogget());
    EXPECT_EQ(prices.Sheep().FindClass(TSexType::sxMixedSheep, 40.0f, 3, false),
              prices.Sheep().MARam());
    EXPECT_EQ(prices.Sheep().FindClass(TSexType::sxEwe, 5.0f, 1, false), prices.Sheep().EweLamb());
    EXPECT_EQ(prices.Deer().FindClass(TSexType::sxHind, 30.0f, 3, false), prices.Deer().MAHind());
    EXPECT_EQ(prices.Deer().FindClass(TSexType::sxMixedDeer, 30.0f, 3, true),
              prices.Deer().WorksStag());
    EXPECT_EQ(prices.Prime().FindClass(TSexType::sxHeifer, 37.0f, 3, true),
              prices.Prime().WorksCow());
    EXPECT_EQ(prices.Prime().FindClass(TSexType::sxSteer, 20.0f, 2, false),
              prices.Prime().R2Steer());
    EXPECT_EQ(prices.Bull().FindClass(TSexType::sxBull, 20.0f, 1, false), prices.Bull().R1Bull());
}

TEST(PriceCalendarTest, StartsInTheOctoberOfTheRun) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    for (const auto& [runStart, expected] :
         {std::pair{202007, 202010}, std::pair{202102, 202010}, std::pair{202103, 202010},
          std::pair{202104, 202110}, std::pair{202012, 202010}}) {
        TPriceFarm farm(runStart);
        auto* set = static_cast<TPrice*>(farm.Schedules().AddItem());
        EXPECT_EQ(set->PriceCal().Run()->Start1Code(), expected) << runStart;
        EXPECT_EQ(set->PriceCal().Display()->Start1Code(), expected) << runStart;
        EXPECT_EQ(set->PriceCal().Display()->Count(), 12);
    }
}

TEST_F(StockPricesTest, GridRowsAndSample) {
    TDairyPrices& dairy = prices.Dairy();
    EXPECT_EQ(dairy.RowCount(), 12);
    EXPECT_EQ(dairy.GetRowClass(0), nullptr);
    EXPECT_EQ(dairy.GetRowClass(1), dairy.WorksBull());
    EXPECT_EQ(dairy.GetRowClass(3), dairy.WorksCow());
    EXPECT_EQ(dairy.GetRowClass(4), nullptr);
    EXPECT_EQ(dairy.GetRowClass(5), dairy.R1Heifer());
    EXPECT_EQ(dairy.GetRowClass(11), dairy.Bobby());
    EXPECT_EQ(dairy.GetRowClass(12), nullptr);
    EXPECT_EQ(dairy.StoreCount(), 7);
    EXPECT_EQ(dairy.QAString(), "3.50");
    // The farm's display starts in June 2020: the first December is December 2020.
    EXPECT_EQ(dairy.SampleMonthCode(), 202012);
    EXPECT_EQ(dairy.SampleString(), "295 kg M Bull, Dec 20, 295 kg Cwt, Works");
    dairy.SetSampleClass(dairy.MACow());
    EXPECT_EQ(dairy.SampleString(), "MA Cow, Dec 20, 525 kg Lwt, Store");
    dairy.SetSampleMonthCode(0);
    EXPECT_EQ(dairy.SampleString(), "");
}

TEST_F(StockPricesTest, ScaleTouchesDairyAndPrimeOnly) {
    prices.Scale(2.0f);
    EXPECT_FLOAT_EQ(prices.Dairy().BaseIndicator(), 7.0f);
    EXPECT_FLOAT_EQ(prices.Prime().BaseIndicator(), 7.3f);
    EXPECT_FLOAT_EQ(prices.Dairy().Charges().KillCharge(), 64.7f);
    EXPECT_FLOAT_EQ(prices.Dairy().Charges().Commission().Store(), 11.0f);
    EXPECT_FLOAT_EQ(prices.Sheep().BaseIndicator(), 5.25f);
    EXPECT_FLOAT_EQ(prices.Bull().BaseIndicator(), 3.4f);
    // Monthly values and relativities are not scaled.
    EXPECT_NEAR(prices.Dairy().Bobby()->GetLTRelativity(1), 0.23f / 0.97f, 1e-6f);
}

}  // namespace
}  // namespace verdane::test
