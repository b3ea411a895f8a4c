/*
 * Checks how old-layout schedules are read and how they become prime stock prices. A schedule is
 * written at a file version, read back under a ReadingFileScope of the same version, and the
 * stream position must end at its size, so a field too many or too few shows up. Later tests read
 * a whole set through the fixture, where band means become indicators and increments, and prices
 * become relativities. Versions on both sides of a layout change are tried, because what an older
 * file lacks is filled from another schedule or a default.
 */
#include "stock/OldSchedule.h"

#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "LegacyPriceBytes.h"
#include "PriceStandIns.h"
#include "platform/rtl/Error.h"
#include "stock/DairyPrices.h"
#include "stock/OldSchedules.h"
#include "stock/OldStorePrices.h"
#include "stock/PrimePrices.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdane::test {
namespace {

// Reads a schedule written by writeOldSchedule at the version.
void readSchedule(TOldSchedule& into, const OldScheduleBytes& bytes, std::int16_t version) {
    // The writer and the scope must get the same version: the reader goes by the scope, and with
    // another layout it would lose its place in the stream.
    LegacyPriceBytes b(version);
    writeOldSchedule(b, bytes);
    ReadingFileScope scope;
    scope.SetVersion(version);
    b.s.Seek(0);
    into.ReadStream(b.s);
    EXPECT_EQ(b.s.Position(), b.s.Size());
}

TEST(OldSchedule, BandsMeansAndRange) {
    TOldSchedule schedule(nullptr, TSpecies::spBeef);
    // A new schedule starts with one band in range; the stored 6 then replaces it.
    EXPECT_EQ(schedule.Range(), 1);
    readSchedule(schedule, oldSchedule(0.0f, 20.0f, 6, 1.0f), 6100);
    EXPECT_EQ(schedule.Range(), 6);
    EXPECT_EQ(schedule.Species(), TSpecies::spBeef);
    struct Case {
        float weight;
        int band;
    };
    // Bands from 0, 20, ... 100 kg; the range stops at band 6 although 12 are stored.
    for (const Case& c : {Case{-1.0f, 0}, Case{0.0f, 1}, Case{19.9f, 1}, Case{20.0f, 2},
                          Case{99.0f, 5}, Case{100.0f, 6}, Case{1000.0f, 6}})
        EXPECT_EQ(schedule.IndexForCwt(c.weight), c.band) << c.weight;
    // Band 2 in period j is 1 + 2 + j / 10.
    EXPECT_FLOAT_EQ(schedule.GetPrice(2, 4), 3.4f);
    // The mean runs over six periods: 3 + (0.1 + 0.2 + ... + 0.6) / 6 = 3.35. Band 13 and period 7
    // lie outside the table and give a price of 0.
    EXPECT_FLOAT_EQ(schedule.MeanPrice(2), 3.35f);
    EXPECT_EQ(schedule.GetPrice(13, 1), 0.0f);
    EXPECT_EQ(schedule.GetPrice(1, 7), 0.0f);

    // A range outside 1 to 12 is ignored, and the 6 read before stays.
    for (int refused : {0, 13, -1}) {
        schedule.SetRange(refused);
        EXPECT_EQ(schedule.Range(), 6) << refused;
    }
    schedule.SetRange(12);
    EXPECT_EQ(schedule.Range(), 12);
}

TEST(OldSchedule, LowerWeightsStayOneKilogramApartUpward) {
    TOldSchedule schedule(nullptr, TSpecies::spBeef);
    readSchedule(schedule, oldSchedule(0.0f, 20.0f, 12, 1.0f), 6100);
    // Bands 3 to 6 (40 to 100 kg) lie within 1 kg of the moved band 2 in turn; band 7 does not.
    schedule.SetMinCwt(2, 100.0f);
    const float expected[] = {0.0f, 100.0f, 101.0f, 102.0f, 103.0f, 104.0f, 120.0f};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(schedule.GetMinCwt(i), expected[i - 1]) << i;
    // Downward nothing moves; the last band has none above it.
    schedule.SetMinCwt(4, 50.0f);
    // Band 4 now starts at 50 kg while band 3 starts at 101 kg, so code that uses the weights
    // can't count on them rising from band to band.
    EXPECT_EQ(schedule.GetMinCwt(3), 101.0f);
    schedule.SetMinCwt(12, 5.0f);
    EXPECT_EQ(schedule.GetMinCwt(12), 5.0f);
    // Band 12 was left at 5 kg, less than 5 + 1, so moving band 11 lifts it to 6.
    schedule.SetMinCwt(11, 5.0f);
    EXPECT_EQ(schedule.GetMinCwt(12), 6.0f);

    TOldSchedule copy(nullptr, TSpecies::spSheep);
    // CopyFrom takes range, weights and prices but leaves the target its own species. Band 12 in
    // period 6 is 1 + 12 + 0.6 = 13.6.
    copy.CopyFrom(schedule);
    EXPECT_EQ(copy.Range(), 12);
    EXPECT_EQ(copy.GetMinCwt(6), 104.0f);
    EXPECT_FLOAT_EQ(copy.GetPrice(12, 6), 13.6f);
    EXPECT_EQ(copy.Species(), TSpecies::spSheep);
}

TEST(OldSchedule, AStoredRangeOutsideTheBandsIsBounded) {
    for (std::int32_t range : {1000, -5, 0}) {
        SCOPED_TRACE(range);
        TOldSchedule schedule(nullptr, TSpecies::spBeef);
        OldScheduleBytes bytes = oldSchedule(0.0f, 20.0f, 1, 1.0f);
        bytes.range = range;
        readSchedule(schedule, bytes, 6100);
        // The top band starts at 220 kg, so this weight lands in the last band in range. A stored
        // 1000 acts as 12; with 0 or less there is no band to find, and the index is 0.
        EXPECT_EQ(schedule.IndexForCwt(1.0e6f), range > 0 ? 12 : 0);
    }
}

TEST(OldSchedule, LowerWeightsBefore5537ArePlainFloats) {
    // The undoable single's form skips a stored NaN; the plain float of older files is taken.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::int16_t version : {std::int16_t{5536}, std::int16_t{5537}}) {
        SCOPED_TRACE(version);
        TOldSchedule schedule(nullptr, TSpecies::spBeef);
        OldScheduleBytes bytes = oldSchedule(0.0f, 20.0f, 3, 1.0f);
        // Index 1 is band 2: the byte layout counts from 0, the getters from 1.
        bytes.minCwt[1] = nan;
        readSchedule(schedule, bytes, version);
        EXPECT_EQ(std::isnan(schedule.GetMinCwt(2)), version < 5537);
        // The weight after the NaN is still right, so a value that is not taken still uses up its
        // place in the stream.
        EXPECT_EQ(schedule.GetMinCwt(3), 40.0f);
    }
}

TEST(OldSchedules, VersionGatesAndCopies) {
    const OldPricesBytes o;
    // The flags say which parts the version stores: store class 29 by 5547, the bull schedule by
    // 5552, and the heifer, sheep and steer schedules by 6131.
    struct Case {
        std::int16_t version;
        bool bull, heiferSheepSteer, store29;
    };
    for (const Case& c : {Case{5540, false, false, false}, Case{5547, false, false, true},
                          Case{5552, true, false, true}, Case{6100, true, false, true},
                          Case{6131, true, true, true}}) {
        SCOPED_TRACE(c.version);
        LegacyPriceBytes b(c.version);
        writeOldPrices(b, o);
        TOldSchedules schedules(nullptr);
        TOldStorePrices store(nullptr);
        ReadingFileScope scope;
        scope.SetVersion(c.version);
        b.s.Seek(0);
        // The schedules come before the store prices in the stream, and the second read starts
        // where the first one stops, so the order is fixed.
        schedules.ReadStream(b.s);
        store.ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
        // Each schedule is told apart by its range.
        EXPECT_EQ(schedules.Cow().Range(), 6);
        EXPECT_EQ(schedules.Deer().Range(), 4);
        EXPECT_EQ(schedules.Lamb().Range(), 5);
        // A schedule the file lacks is a copy of a related one: bull, heifer and steer take the
        // cow's range of 6, sheep the lamb's 5.
        EXPECT_EQ(schedules.Bull().Range(), c.bull ? 8 : 6);
        EXPECT_EQ(schedules.Heifer().Range(), c.heiferSheepSteer ? 10 : 6);
        EXPECT_EQ(schedules.Steer().Range(), c.heiferSheepSteer ? 9 : 6);
        EXPECT_EQ(schedules.Sheep().Range(), c.heiferSheepSteer ? 3 : 5);
        // prices[0][0] is band 1 in period 1 and includes 0.1 for the period, while the mean
        // includes 0.35; hence the added 0.25.
        EXPECT_EQ(schedules.Bull().MeanPrice(1),
                  c.bull ? o.bull.prices[0][0] + 0.25f : schedules.Cow().MeanPrice(1));
        EXPECT_EQ(schedules.Sheep().Species(), TSpecies::spSheep);
        EXPECT_EQ(schedules.Deer().Species(), TSpecies::spDeer);
        EXPECT_FLOAT_EQ(store.GetDollars(28, 6), o.store(28, 6));
        EXPECT_FLOAT_EQ(store.GetDollars(29, 3), c.store29 ? o.store(29, 3) : 0.0f);
        EXPECT_EQ(store.GetDollars(30, 1), 0.0f);
        EXPECT_EQ(store.GetDollars(0, 0), 0.0f);
    }
}

// A price set of a farm whose run is June 2020 to May 2021, its stock prices converted from old
// prices read at the version.
class ConvertFromOldPricesTest : public ::testing::Test {
protected:
    // Members are built in this order, and set and prime refer into farm, so farm has to stand
    // before them.
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TPrice& set = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TPrimePrices& prime = set.StockPrices().Prime();
    OldPricesBytes old;

    // Reads a whole set of the version, which converts its old prices.
    void convert(std::int16_t version) {
        SetBytes bytes;
        // The old prices are copied here, so a test has to change old before it calls convert.
        bytes.old = old;
        LegacyPriceBytes b(version);
        writeSet(b, bytes);
        ReadingFileScope scope;
        scope.SetVersion(version);
        b.s.Seek(0);
        set.ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
    }
};

TEST_F(ConvertFromOldPricesTest, A6100FilePricesTheWorksHeiferFromTheCowSchedule) {
    convert(6100);
    // The steer schedule is the cow's: 295 kg lies in band 6 (from 100 kg), mean 7.35.
    EXPECT_FLOAT_EQ(prime.InitialRawIndicator(), 7.35f);
    // Codes are year and month. A schedule has six periods of two months, so June is (6 + 1) / 2 =
    // period 3 and September period 5.
    for (std::int32_t code : {202006, 202009, 202101, 202105}) {
        SCOPED_TRACE(code);
        const float indicator = 7.35f * prime.GetLTSeasonal(code % 100);
        EXPECT_FLOAT_EQ(prime.GetIndicator(code), indicator);
        // Band 6 costs 1 + 6 plus a tenth of the period, 7.3 in June. The relativity is price over
        // indicator, so multiplying the two gives the old price back.
        const float price = 7.0f + static_cast<float>((code % 100 + 1) / 2) / 10.0f;
        EXPECT_FLOAT_EQ(prime.WorksHeifer()->GetRelativity(code), price / indicator);
        EXPECT_FLOAT_EQ(prime.WorksCow()->GetRelativity(code), price / indicator);
        // R1 heifer from old store class 10, MA steer from 20.
        const int period = (code % 100 + 1) / 2;
        EXPECT_FLOAT_EQ(prime.R1Heifer()->GetRelativity(code), old.store(10, period) / indicator);
        EXPECT_FLOAT_EQ(prime.MASteer()->GetRelativity(code), old.store(20, period) / indicator);
    }
    // Outside the run nothing is converted.
    EXPECT_FALSE(prime.WorksHeifer()->GetHasRelativity(202106));
    // The cow schedule's six bands, each its mean less that of band 6.
    const TScheduleIncrementList& bands = *prime.WorksHeifer()->Increments();
    ASSERT_EQ(bands.Count(), 6);
    // Band means run from 2.35 to 7.35, so the increments go from -5 to 0 in steps of 1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bands.GetIncrement(i)->MinCwt(), 20.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(bands.GetIncrement(i)->Increment(), static_cast<float>(i - 5)) << i;
    }
    EXPECT_EQ(bands.GetIncrement(5)->Increment(), 0.0f);
    // The dairy group keeps its built-in data.
    EXPECT_EQ(set.StockPrices().Dairy().EarliestDataMonth(), 0);
}

TEST_F(ConvertFromOldPricesTest, A6131FileHasItsOwnHeiferAndSteerSchedules) {
    convert(6131);
    // Steer: bands 40 kg apart, 295 kg in band 8 (from 280 kg), mean 70 + 8 + 0.35.
    EXPECT_FLOAT_EQ(prime.InitialRawIndicator(), 78.35f);
    // Heifer: 220 kg in band 9 (from 200 kg) of 10.
    const TScheduleIncrementList& bands = *prime.WorksHeifer()->Increments();
    // Increments count from 0: index 8 is band 9, the reference band with increment 0, and index 9
    // lies 1 above it.
    ASSERT_EQ(bands.Count(), 10);
    EXPECT_EQ(bands.GetIncrement(8)->Increment(), 0.0f);
    EXPECT_FLOAT_EQ(bands.GetIncrement(9)->Increment(), 1.0f);
    // June is period 3, so the heifer price is 50 + 9 + 0.3 = 59.3; it is divided by the steer's
    // indicator, not by one of its own.
    EXPECT_FLOAT_EQ(prime.WorksHeifer()->GetRelativity(202006),
                    59.3f / (78.35f * prime.GetLTSeasonal(6)));
}

TEST_F(ConvertFromOldPricesTest, ASampleWeightBelowEveryBandKeepsTheBuiltInData) {
    // Every steer band starts above the steer's 295 kg.
    old.steer = oldSchedule(300.0f, 10.0f, 4, 1.0f);
    // Taken before convert, so these hold the built-in bands that must survive it.
    const int builtInBands = prime.WorksSteer()->Increments()->Count();
    const float firstIncrement = prime.WorksSteer()->Increments()->GetIncrement(0)->Increment();
    convert(6131);
    // No band holds 295 kg, so there is no mean to make an indicator from, and the works steer
    // must get neither relativities nor new bands.
    EXPECT_EQ(prime.EarliestDataMonth(), 0);
    EXPECT_FALSE(prime.WorksSteer()->GetHasRelativity(202006));
    ASSERT_EQ(prime.WorksSteer()->Increments()->Count(), builtInBands);
    EXPECT_EQ(prime.WorksSteer()->Increments()->GetIncrement(0)->Increment(), firstIncrement);
    // The store classes still follow the flat base indicator.
    EXPECT_TRUE(prime.R2Steer()->GetHasRelativity(202006));
}

TEST_F(ConvertFromOldPricesTest, AMonthWithoutIndicatorGetsNoRelativity) {
    TOldSchedule schedule(nullptr, TSpecies::spBeef);
    readSchedule(schedule, oldSchedule(0.0f, 20.0f, 6, 1.0f), 6131);
    // A seasonal factor of 0 makes July's indicator 0. A relativity divides by the indicator, so
    // that month has to be passed over.
    prime.SetLTSeasonal(7, 0.0f);
    prime.WorksCow()->SetLTRelativity(7, 0.61f);
    ASSERT_EQ(prime.GetIndicator(202007), 0.0f);
    prime.WorksCow()->EstablishWorksRelativities(schedule);
    EXPECT_FALSE(prime.WorksCow()->GetHasRelativity(202007));
    // Without an entry for the month, GetRelativity falls back on the long-term value of its
    // calendar month, the 0.61 set above.
    EXPECT_EQ(prime.WorksCow()->GetRelativity(202007), 0.61f);
    EXPECT_TRUE(prime.WorksCow()->GetHasRelativity(202008));
    TOldStorePrices store(nullptr);
    prime.MACow()->EstablishStoreRelativities(store, 12);
    EXPECT_FALSE(prime.MACow()->GetHasRelativity(202007));
}

TEST_F(ConvertFromOldPricesTest, ACutStreamGivesTheFileError) {
    LegacyPriceBytes b(6131);
    writeOldPrices(b, old);
    const std::vector<std::uint8_t>& bytes = b.s.Bytes();
    ReadingFileScope scope;
    scope.SetVersion(6131);
    // Tries each length from 0 to one byte short. Both reads stand in one block, as the cut may
    // fall in the schedules or in the store prices. The same set is used throughout, so a failed
    // read must leave it fit for the next.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        MemoryStream cut(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        EXPECT_THROW(
            {
                set.OldSchedules().ReadStream(cut);
                set.OldStorePrices().ReadStream(cut);
            },
            FileError)
            << n;
    }
}

}  // namespace
}  // namespace verdane::test
