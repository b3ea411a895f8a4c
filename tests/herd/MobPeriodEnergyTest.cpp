/*
 * Checks the energy and dry matter that a mob period works out per head and for the whole mob, and
 * how ConstrainLWG moves the body weight gain when demand is out of range. A period uses the
 * vmAussie model unless it is getting milk, which switches it to vmNRC; nrcPeriod does this. Age
 * and sex belong to the mob and are set before the period is added. Expected values are either
 * fixed figures with a tolerance or the formula worked out again in the test.
 */
#include "MobPeriodTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <cmath>

namespace verdane::test {
namespace {

using MobPeriodEnergyTest = MobPeriodFixture;
using ef = TEnergyFactor;
// At Start the live weight is the one given to addPeriod, which lets expected values be worked out
// directly. Mean is used where the whole step counts, as in ConstrainLWG.
constexpr TPeriodPos Start = TPeriodPos::ppStart;
constexpr TPeriodPos Mean = TPeriodPos::ppMean;

// A milk-fed (NRC) step of 10 dry animals of 400 kg.
TDairyPeriod& nrcPeriod(MobPeriodFixture& fixture, TMobPeriod& period, float gain) {
    auto& dairy = static_cast<TDairyPeriod&>(period);
    // Getting milk is what selects vmNRC. The cast relies on the fixture's mob having dairy
    // periods.
    dairy.SetGettingMilk(true);
    dairy.SetBodyWtGain(gain);
    (void)fixture;
    return dairy;
}

TEST_F(MobPeriodEnergyTest, NrcMaintenanceAndGain) {
    m_mob->SetStartAge(24);
    TDairyPeriod& period =
        nrcPeriod(*this, addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400), 0.8f);
    EXPECT_EQ(period.Model(), TVerdaneModel::vmNRC);
    EXPECT_NEAR(period.GetDailyMEMainPerHead(Start), 39.03658f, 1e-3);
    EXPECT_NEAR(period.GetDailyMEGainPerHead(Start), 23.88924f, 1e-3);
    // Body energy is maintenance plus gain, 39.03658 + 23.88924 = 62.92582. The tolerance is
    // doubled because the errors of both parts can add up.
    EXPECT_NEAR(period.GetDailyMEPerHead(ef::efBody, Start), 39.03658f + 23.88924f, 2e-3);
    // Dry matter is energy divided by the 10.8 of energy held in a unit of feed, here about 3.61.
    EXPECT_NEAR(period.GetDailyDMPerHead(ef::efMain, Start), 39.03658f / 10.8f, 1e-3);
    EXPECT_EQ(period.GetDailyMEPerHead(ef::efBaby, Start), 0.0f);
    EXPECT_EQ(period.GetDailyMEPerHead(ef::efPotential, Start), 0.0f);
    // A loss needs no gain energy; display maintenance then equals maintenance.
    period.SetBodyWtGain(-0.5f);
    EXPECT_EQ(period.GetDailyMEGainPerHead(Start), 0.0f);
    EXPECT_EQ(period.GetDailyMEPerHead(ef::efDispMain, Start), period.GetDailyMEMainPerHead(Start));
}

TEST_F(MobPeriodEnergyTest, NoAnimalsNoEnergy) {
    m_mob->SetStartAge(24);
    // No number or weight is given, so the period is empty. The gain of 0.8 is still set, which
    // shows that the zero gain energy comes from the lack of animals.
    TDairyPeriod& period = nrcPeriod(*this, addPeriod(date(2020, 6, 1), date(2020, 6, 10)), 0.8f);
    EXPECT_EQ(period.GetDailyMEMainPerHead(Start), 0.0f);
    EXPECT_EQ(period.GetDailyMEGainPerHead(Start), 0.0f);
    EXPECT_EQ(period.GetDailyMEAusMainPerHead(Start), 0.0f);
    EXPECT_EQ(period.GetDailyDM(Mean), 0.0f);
}

TEST_F(MobPeriodEnergyTest, DisplayMaintenanceAddsOnlyANegativeGain) {
    m_mob->SetStartAge(24);
    TMobPeriod& period = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    ASSERT_EQ(period.Model(), TVerdaneModel::vmAussie);
    period.SetBodyWtGain(0.8f);
    ASSERT_GT(period.GetDailyMEGainPerHead(Start), 0.0f);
    EXPECT_EQ(period.GetDailyMEPerHead(ef::efDispMain, Start), period.GetDailyMEMainPerHead(Start));
    // Unlike vmNRC, this model gives a loss negative energy, and display maintenance is lowered by
    // it. The positive gain above left display maintenance unchanged.
    period.SetBodyWtGain(-1.0f);
    const float loss = period.GetDailyMEGainPerHead(Start);
    ASSERT_LT(loss, 0.0f);
    EXPECT_FLOAT_EQ(period.GetDailyMEPerHead(ef::efDispMain, Start),
                    period.GetDailyMEMainPerHead(Start) + loss);
}

TEST_F(MobPeriodEnergyTest, AustralianMaintenanceSexFactorAndAgeCap) {
    struct Case {
        const char* name;
        TSexType sex;
        std::int32_t months;
        float expected;
    };
    // 400 kg, no gain: intake from the NRC maintenance, age capped at 1825 days.
    const Case cases[] = {
        {"dairy bull", TSexType::sxDairyBull, 72, 50.15505f},
        {"dairy heifer", TSexType::sxDairyHeifer, 72, 50.15505f},
        {"beef bull", TSexType::sxBull, 72, 56.50255f},
        {"dairy bull, ten years", TSexType::sxDairyBull, 120, 50.15505f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_mob->MobClass().Sex().SetSex(row.sex);
        m_mob->SetStartAge(row.months);
        // The rows reuse the same dates, so the previous period is cleared first. The list is
        // marked running for the change and intact again after it.
        list().MarkAsRunning();
        list().Clear();
        list().MarkAsIntact();
        TDairyPeriod& period =
            nrcPeriod(*this, addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400), 0.0f);
        EXPECT_NEAR(period.GetDailyMEAusMainPerHead(Start), row.expected, 2e-3);
        EXPECT_EQ(period.GetDailyMEPerHead(ef::efAusMain, Start),
                  period.GetDailyMEAusMainPerHead(Start));
    }
    // Younger than the cap: more maintenance.
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    // About 730 days, well under the cap. The period is in July to keep clear of the June one left
    // by the last row.
    m_mob->SetStartAge(24);
    TDairyPeriod& young =
        nrcPeriod(*this, addPeriod(date(2020, 7, 1), date(2020, 7, 10), 10, 400), 0.0f);
    EXPECT_GT(young.GetDailyMEAusMainPerHead(Start), 50.2f);
}

TEST_F(MobPeriodEnergyTest, YoungStockIntakeUsesClampedWeightAndTakesTheLarger) {
    m_mob->SetStartAge(3);
    TMobPeriod& light = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 100);
    TMobPeriod& limit = addPeriod(date(2020, 6, 11), date(2020, 6, 20), 10, 120);
    // Weights below 120 are raised to it, so the mobs of 100 and 120 kg both start from 0.042 *
    // 120 = 5.04 before the size correction.
    const float young = 0.042f * 120.0f * light.SC027();
    const float t = light.GetMetabolicAge(Start);
    // The bracket grows with metabolic age towards 0.089. At an age of 5, 0.8^5 is 0.32768 and the
    // bracket is 0.089 - 0.04915 = 0.03985.
    const float adult = (0.089f - 0.15f * std::pow(0.8f, t)) * light.MatureLiveWt073();
    // Makes sure the young formula is the larger here; otherwise the next check would compare
    // against the wrong one.
    ASSERT_GT(young, adult);
    EXPECT_NEAR(light.GetPotDailyDMForMinCoverPerHead(Start), young, 1e-4);
    EXPECT_EQ(limit.GetPotDailyDMForMinCoverPerHead(Start),
              light.GetPotDailyDMForMinCoverPerHead(Start));
    EXPECT_EQ(light.GetPotDailyDMForLWGPerHead(Start),
              light.GetPotDailyDMForMinCoverPerHead(Start));
    EXPECT_FLOAT_EQ(light.GetAccessibility(Start),
                    light.GetPotDailyDMForMinCoverPerHead(Start) / 2400.0f);
    EXPECT_FLOAT_EQ(light.GetPotDailyDMForMinCover(Start),
                    light.GetPotDailyDMForMinCoverPerHead(Start) * 10);

    // Above 12 months only the mature-weight formula counts.
    m_mob->SetStartAge(30);
    TMobPeriod& older = addPeriod(date(2020, 7, 1), date(2020, 7, 10), 10, 100);
    const float t2 = older.GetMetabolicAge(Start);
    EXPECT_NEAR(older.GetPotDailyDMForMinCoverPerHead(Start),
                (0.089f - 0.15f * std::pow(0.8f, t2)) * older.MatureLiveWt073(), 1e-4);
}

TEST_F(MobPeriodEnergyTest, SizeCorrectionFollowsMatureWeight) {
    TMobPeriod& period = addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 400);
    EXPECT_FLOAT_EQ(period.SC027(), period.MatureLiveWt027() / std::pow(1300.0f, 0.27f));
    // With a mature weight of 500, maturity would be 400 / 500 = 0.8. Animals heavier than their
    // mature weight stay at 1.
    EXPECT_FLOAT_EQ(period.GetMaturity(Start), std::min(400.0f / period.MatureLiveWt(), 1.0f));
}

TEST_F(MobPeriodEnergyTest, ConstrainLwg) {
    m_mob->SetStartAge(36);
    struct Case {
        const char* name;
        bool nrc;
        float gain;
        bool defaultLwg;
        bool changed;
    };
    // The last row leaves vmNRC off because that model gives a loss no energy, so its demand would
    // not turn negative.
    const Case cases[] = {
        {"demand above the limit", true, 4.0f, false, true},
        {"demand within", true, 0.3f, false, false},
        {"default gain limit", true, 4.0f, true, true},
        {"negative demand", false, -2.0f, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        list().MarkAsRunning();
        list().Clear();
        list().MarkAsIntact();
        auto& period =
            static_cast<TDairyPeriod&>(addPeriod(date(2020, 6, 1), date(2020, 6, 10), 10, 450));
        period.SetGettingMilk(row.nrc);
        period.SetBodyWtGain(row.gain);
        // The limit is read before the call, which may change the gain. With the default flag only
        // 0.7 of the potential is allowed, so a potential of 10 would give 7.
        const float limit =
            period.GetPotDailyDMForLWGPerHead(Mean) * (row.defaultLwg ? 0.7f : 1.0f);
        EXPECT_EQ(period.ConstrainLWG(row.defaultLwg), row.changed);
        const float dm = period.GetDailyDMPerHead(ef::efTotal, Mean);
        // A gain within the limit has to come back exactly as it was set.
        if (!row.changed) {
            EXPECT_EQ(period.BodyWtGain(), row.gain);
        } else if (row.gain > 0) {
            EXPECT_LT(period.BodyWtGain(), row.gain);
            // Too high a gain is lowered just until total demand meets the limit, not further.
            EXPECT_NEAR(dm, limit, 0.01f);
        } else {
            // Too great a loss is eased until total demand is about zero.
            EXPECT_GT(period.BodyWtGain(), row.gain);
            EXPECT_NEAR(dm, 0.0f, 0.01f);
        }
    }
}

}  // namespace
}  // namespace verdane::test
