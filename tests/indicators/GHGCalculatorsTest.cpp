// The fertiliser and stock emission calculators on hand-set inputs.
#include "indicators/GHGCalculators.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// The same 100 kg N is run as urea and as other nitrogen. Only direct N2O and CO2 change: direct
// N2O rises from 0.927 to 1.571 and the CO2 of 159.42 drops to exactly 0, while volatilisation and
// leaching stay the same.
TEST(GHGFert, UreaAndOtherNitrogenByPathway) {
    TGHGFert fert;
    EXPECT_EQ(fert.FertiliserN, 0.0f);
    EXPECT_FALSE(fert.IsUrea);

    fert.FertiliserN = 100.0f;
    fert.IsUrea = true;
    EXPECT_NEAR(fert.N2ODirect(), 0.927143f, 1e-6f);
    EXPECT_NEAR(fert.N2OVolatilisation(), 0.157143f, 1e-6f);
    EXPECT_NEAR(fert.N2OLeaching(), 0.0825f, 1e-7f);
    EXPECT_NEAR(fert.CO2Hydrolysis(), 159.4203f, 1e-4f);
    // The total is added in double in this order and rounded once. Adding rounded floats could
    // differ in the last bit and fail the exact comparison.
    EXPECT_EQ(fert.N2OTotal(), static_cast<float>(static_cast<double>(fert.N2ODirect()) +
                                                  fert.N2OLeaching() + fert.N2OVolatilisation()));

    fert.IsUrea = false;
    EXPECT_NEAR(fert.N2ODirect(), 1.571429f, 1e-6f);
    EXPECT_NEAR(fert.N2OVolatilisation(), 0.157143f, 1e-6f);
    EXPECT_NEAR(fert.N2OLeaching(), 0.0825f, 1e-7f);
    EXPECT_EQ(fert.CO2Hydrolysis(), 0.0f);

    // Clear resets the inputs here, whereas the stock calculator below still gives its totals
    // after a Clear.
    fert.Clear();
    EXPECT_EQ(fert.FertiliserN, 0.0f);
    EXPECT_FALSE(fert.IsUrea);
    EXPECT_EQ(fert.N2OTotal(), 0.0f);
}

// Builds a dairy mob with only the fields that the methane and intake steps need. Weight gain and
// milk protein keep their defaults until a test sets them.
TGHGStock dairyMob(float dmEaten, int month) {
    TGHGStock stock;
    stock.Species = TSpecies::spDairy;
    stock.Month = month;
    stock.Year = 2024;
    stock.HeadCount = 100.0f;
    stock.Days = 31;
    stock.DMEaten = dmEaten;
    return stock;
}

// Follows 1000 kg of dry matter through the chain. At a digestibility of 0.738, 262 kg becomes
// dung; 0.073 of that, 19.126 kg, goes to the pond and 242.874 kg stays on pasture. Pasture dung
// times 0.00098198 gives the 0.238497 of manure methane.
TEST(GHGStock, DairyMobInAugust) {
    TGHGStock stock = dairyMob(1000.0f, 8);
    EXPECT_EQ(stock.Digestibility(), 0.738f);
    EXPECT_NEAR(stock.FaecalDM(), 262.0f, 1e-4f);
    EXPECT_NEAR(stock.FaecalDMLagoon(), 19.126f, 1e-5f);
    EXPECT_NEAR(stock.FaecalDMPasture(), 242.874f, 1e-4f);
    EXPECT_NEAR(stock.CH4Manure(), 0.238497f, 1e-6f);
    EXPECT_NEAR(stock.CH4Anaerobic(), 2.09377f, 1e-5f);
    EXPECT_EQ(stock.CH4Enteric(), 21.6f);
    EXPECT_EQ(stock.CH4Total(), static_cast<float>(static_cast<double>(stock.CH4Enteric()) +
                                                   stock.CH4Manure() + stock.CH4Anaerobic()));
    // Pond methane: the product in double, rounded to float, then divided in float.
    const float scaled = static_cast<float>(static_cast<double>(stock.FaecalDMLagoon()) * 9200.0 *
                                            2400.0 * 7400.0 * 6700.0);
    // With 19.126 kg in the pond the product is about 2.09e16, and the division brings it to about
    // 2.09. Changing where the rounding happens can alter the last bit and break this equality.
    EXPECT_EQ(stock.CH4Anaerobic(), scaled / 1e16f);
}

// The nitrogen balance runs from intake to the split of what is excreted: 37 eaten, less 3.26 kept
// in weight gain and 10 in milk, leaves 23.74. Of this 1.733 goes to the pond and 22.007 to
// pasture, where urine takes 0.7285, about 16.03, and dung the rest.
TEST(GHGStock, DairyNitrogenAndUrineShare) {
    TGHGStock stock = dairyMob(1000.0f, 8);
    stock.LWGain = 100.0f;
    stock.MilkProtein = 62.5f;
    // The expected value is multiplied in double and then narrowed, because a product of two
    // floats may round differently.
    EXPECT_EQ(stock.NIntake(), static_cast<float>(1000.0 * 0.037));
    EXPECT_EQ(stock.FeedNitrogen(), 0.037f);
    EXPECT_EQ(stock.NRetainedLWG(), static_cast<float>(100.0 * 0.0326));
    // Milk protein is divided by 6.25 to give nitrogen: 62.5 / 6.25 = 10.
    EXPECT_EQ(stock.NRetainedProduct(), 10.0f);
    const float excreted = stock.NExcreted();
    EXPECT_NEAR(excreted, 37.0f - 3.26f - 10.0f, 1e-5f);
    EXPECT_NEAR(stock.NExcretedLagoon(), excreted * 0.073f, 1e-5f);
    const float pasture = stock.NExcretedPasture();
    EXPECT_NEAR(pasture, excreted - stock.NExcretedLagoon(), 1e-5f);
    EXPECT_NEAR(stock.NExcretedUrine() / pasture, 0.7285f, 1e-6f);
    EXPECT_NEAR(stock.NExcretedDung(), pasture - stock.NExcretedUrine(), 1e-5f);
}

// The N2O calls return references to records held by the calculator, so Clear changes what the
// caller sees through them. The expected totals are therefore added up before the first Clear.
TEST(GHGStock, NitrousOxideRecordsAndTotalAfterClear) {
    TGHGStock stock = dairyMob(1000.0f, 9);
    const float urineN = stock.NExcretedUrine();
    const float lagoonN = stock.NExcretedLagoon();
    // The difference is kept in double, as the dung result below depends on its unrounded value.
    const double dungN = static_cast<double>(stock.NExcretedPasture()) - urineN;

    const TN2O& urine = stock.N2OUrine();
    EXPECT_EQ(urine.Direct, static_cast<float>(urineN * 0.015714285714285715));
    EXPECT_EQ(urine.Volatilisation, static_cast<float>(urineN * 0.0015714285714285715));
    EXPECT_EQ(urine.Leaching, static_cast<float>(urineN * 0.000825));
    const TN2O& dung = stock.N2ODung();
    EXPECT_EQ(dung.Direct, static_cast<float>(dungN * 0.003928571428571429));
    const TN2O& anaerobic = stock.N2OAnaerobic();
    // Pond nitrogen gives only volatilisation in this record; its direct N2O is found in the
    // organic record below.
    EXPECT_EQ(anaerobic.Direct, 0.0f);
    EXPECT_EQ(anaerobic.Volatilisation, static_cast<float>(lagoonN * 0.0055));
    EXPECT_EQ(anaerobic.Leaching, 0.0f);
    const TN2O& organic = stock.N2OOrganic();
    EXPECT_EQ(organic.Direct, static_cast<float>(lagoonN * 0.025535714285714287));

    const float direct = static_cast<float>(static_cast<double>(anaerobic.Direct) + urine.Direct +
                                            dung.Direct + organic.Direct);
    const float volatile_ =
        static_cast<float>(static_cast<double>(anaerobic.Volatilisation) + urine.Volatilisation +
                           dung.Volatilisation + organic.Volatilisation);
    stock.Clear();
    EXPECT_EQ(urine.Direct, 0.0f);
    EXPECT_EQ(organic.Direct, 0.0f);
    // The source records were just zeroed, yet the total comes out in full: N2OTotal works them
    // out again from inputs that Clear leaves alone.
    const TN2O& total = stock.N2OTotal();
    EXPECT_EQ(total.Direct, direct);
    EXPECT_EQ(total.Volatilisation, volatile_);
    EXPECT_GT(total.Total(), 0.0f);
    EXPECT_EQ(total.Total(), static_cast<float>(static_cast<double>(total.Direct) + total.Leaching +
                                                total.Volatilisation));
    // The total record is kept by Clear.
    stock.Clear();
    EXPECT_EQ(total.Direct, direct);
}

// With nothing eaten, a gain of 50 would make excreted nitrogen negative, for dairy 0 - 50 *
// 0.0326 = -1.63, so the result is held at 0. A loss of 50 turns the sign and gives +1.63.
TEST(GHGStock, NoDryMatterGivesNoMethaneAndNoNegativeExcretedN) {
    for (const TSpecies species :
         {TSpecies::spSheep, TSpecies::spBeef, TSpecies::spDeer, TSpecies::spDairy}) {
        TGHGStock stock;
        stock.Species = species;
        stock.Month = 5;
        stock.Year = 2010;
        stock.HeadCount = 10.0f;
        stock.Days = 30;
        stock.LWGain = 50.0f;
        EXPECT_EQ(stock.CH4Total(), 0.0f) << static_cast<int>(species);
        EXPECT_EQ(stock.NExcreted(), 0.0f) << static_cast<int>(species);
        EXPECT_EQ(stock.NExcretedDung(), 0.0f) << static_cast<int>(species);
        // A negative gain leaves N to excrete even without intake.
        stock.LWGain = -50.0f;
        EXPECT_GT(stock.NExcreted(), 0.0f) << static_cast<int>(species);
    }
}

// The other species have a pond share of exactly 0, so pasture dung must equal total dung without
// a tolerance, and every pond result is 0 while urine still emits.
TEST(GHGStock, OnlyDairySendsToThePond) {
    for (const TSpecies species : {TSpecies::spSheep, TSpecies::spBeef, TSpecies::spDeer}) {
        TGHGStock stock;
        stock.Species = species;
        stock.Month = 8;
        stock.Year = 2010;
        stock.HeadCount = 10.0f;
        stock.Days = 31;
        stock.DMEaten = 1000.0f;
        EXPECT_EQ(stock.FaecalDMLagoon(), 0.0f);
        EXPECT_EQ(stock.FaecalDMPasture(), stock.FaecalDM());
        EXPECT_EQ(stock.CH4Anaerobic(), 0.0f);
        EXPECT_EQ(stock.NExcretedLagoon(), 0.0f);
        EXPECT_EQ(stock.N2OAnaerobic().Total(), 0.0f);
        EXPECT_EQ(stock.N2OOrganic().Total(), 0.0f);
        EXPECT_GT(stock.N2OUrine().Total(), 0.0f);
    }
}

TEST(GHGStock, SpeciesFactors) {
    // The two sheep rows differ only in the lamb flag, which changes the methane rate and leaves
    // the manure and feed nitrogen factors as they were.
    const struct {
        TSpecies species;
        bool lamb;
        float rate;
        float manure;
        float feedN;
    } cases[] = {{TSpecies::spSheep, false, 21.977f, 0.000691f, 0.03f},
                 {TSpecies::spSheep, true, 11.705f, 0.000691f, 0.03f},
                 {TSpecies::spBeef, false, 21.6f, 0.00098198f, 0.03f},
                 {TSpecies::spDeer, false, 21.25f, 0.000914788f, 0.0307f},
                 {TSpecies::spDairy, false, 21.6f, 0.00098198f, 0.037f}};
    for (const auto& row : cases) {
        TGHGStock stock;
        stock.Species = row.species;
        stock.IsLamb = row.lamb;
        EXPECT_EQ(stock.MethaneConversionRate(), row.rate);
        EXPECT_EQ(stock.ManureCH4Factor(), row.manure);
        EXPECT_EQ(stock.FeedNitrogen(), row.feedN);
    }
    TGHGStock sheep;
    // All three product fields hold 10, so an amount taken from the wrong field would show. Sheep
    // give 1.34, deer 0.9 and beef 0.
    sheep.FWGain = 10.0f;
    sheep.VWGain = 10.0f;
    sheep.MilkProtein = 10.0f;
    EXPECT_EQ(sheep.NRetainedProduct(), static_cast<float>(10.0 * 0.134));
    sheep.Species = TSpecies::spDeer;
    EXPECT_EQ(sheep.NRetainedProduct(), static_cast<float>(10.0 * 0.09));
    sheep.Species = TSpecies::spBeef;
    EXPECT_EQ(sheep.NRetainedProduct(), 0.0f);
}

TEST(GHGStock, SheepEntericMethanePerHeadDay) {
    TGHGStock stock;
    stock.Month = 3;
    stock.HeadCount = 100.0f;
    // Zero days would leave no head-days to divide by; the answer must be 0 and not infinity or
    // NaN.
    stock.Days = 0;
    stock.DMEaten = 3000.0f;
    EXPECT_EQ(stock.CH4Enteric(), 0.0f);

    stock.Days = 30;
    EXPECT_EQ(stock.SheepDMFeedFactor(), 1.0f);
    EXPECT_EQ(stock.SheepDMIntakeExponent(), 0.765f);
    // 3000 kg over 100 head and 30 days is 1 kg per head per day, so the power term is 1 and the
    // result is 21.977 / 1000 * 3000 = 65.931.
    EXPECT_NEAR(stock.CH4Enteric(), 21.977 / 1000.0 * std::pow(1.0, 0.765) * 3000.0, 1e-4);

    stock.IsLamb = true;
    // The energy density is 33000 / 3000 = 11, which goes into the exponential. Once dry matter is
    // 0 that ratio does not exist, and 10.8 is used in its place.
    stock.MEEaten = 3000.0f * 11.0f;
    EXPECT_EQ(stock.SheepDMIntakeExponent(), 0.734f);
    EXPECT_NEAR(stock.SheepDMFeedFactor(), std::exp(0.05 * 11.0), 1e-6);
    stock.DMEaten = 0.0f;
    EXPECT_NEAR(stock.SheepDMFeedFactor(), std::exp(0.05 * 10.8), 1e-6);
    EXPECT_EQ(stock.CH4Enteric(), 0.0f);
}

TEST(GHGStock, DigestibilityTablesAndErrors) {
    TGHGStock stock;
    stock.Species = TSpecies::spDairy;
    stock.DMEaten = 100.0f;
    stock.Month = 13;
    stock.Year = 2024;
    // 0 and 13 lie just outside the valid months. The error rises from the digestibility lookup
    // through the methane total to the caller.
    for (int month : {0, 13}) {
        stock.Month = month;
        try {
            (void)stock.CH4Total();
            ADD_FAILURE() << "no error for month " << month;
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), "invalid month");
        }
    }
    stock.Month = 1;
    stock.Year = 2101;
    // Dairy accepts 2101, whereas deer rejects the same year just below: the year limits depend on
    // the species.
    EXPECT_EQ(stock.Digestibility(), 0.681f);
    stock.Species = TSpecies::spDeer;
    try {
        (void)stock.FaecalDM();
        ADD_FAILURE() << "no error for deer in 2101";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "invalid year");
    }
    const struct {
        int year;
        int month;
        float value;
    } deer[] = {{1900, 1, 0.718f}, {1999, 10, 0.790f}, {2000, 1, 0.689f}, {2099, 12, 0.687f}};
    // January gives 0.718 in 1900 but 0.689 in 2000, so the deer value depends on the year as well
    // as the month.
    for (const auto& row : deer) {
        stock.Year = row.year;
        stock.Month = row.month;
        EXPECT_EQ(stock.Digestibility(), row.value) << row.year;
    }
    // The month is still 12 from the last row, so only the year can cause this error.
    stock.Year = 1899;
    EXPECT_THROW((void)stock.Digestibility(), Error);
}

}  // namespace
}  // namespace verdane::test
