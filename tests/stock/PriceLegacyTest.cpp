/*
 * Reads price sets, stock prices and single groups at many file versions and checks what each
 * layout leaves in the objects. A test edits the shared byte description, a stream is written from
 * it at one version, and a ReadingFileScope gets the same version before the read. Files before
 * 6208 have their stock prices converted from old schedules; from 6208 to 6353 the dairy group is
 * made from the prime group, and from 6354 it is read itself. Several tests take a new farm for
 * each version, so that one read can't supply values for the next.
 */
#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "LegacyPriceBytes.h"
#include "PriceStandIns.h"
#include "platform/rtl/Error.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/LocalPrices.h"
#include "stock/Price.h"
#include "stock/PrimePrices.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

#include <array>

namespace verdane::test {
namespace {

// Price sets of a farm whose run and display start in June 2020, read from hand-built streams of
// older layouts.
class PriceLegacyTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TPrice& set = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TStockPrices& stock = set.StockPrices();
    TDairyPrices& dairy = stock.Dairy();
    SetBytes bytes;

    PriceLegacyTest() {
        // The bytes of a set include a calendar, so the farm's own is written out once here and
        // goes into the sets built later.
        MemoryStream calendar;
        farm.Cal().WriteStream(calendar);
        bytes.calendar = calendar.Bytes();
    }

    MemoryStream setStream(std::int16_t version) {
        LegacyPriceBytes b(version);
        writeSet(b, bytes);
        b.s.Seek(0);
        // b.s is a member of a local object, which a return statement does not move by itself;
        // without std::move this would ask for a copy.
        return std::move(b.s);
    }

    void readSet(std::int16_t version) {
        MemoryStream s = setStream(version);
        ReadingFileScope scope;
        scope.SetVersion(version);
        set.ReadStream(s);
        EXPECT_EQ(s.Position(), s.Size());
    }

    void readStock(std::int16_t version) {
        // Reads the stock prices alone, without the rest of a set. They go into the fixture's own
        // set, so a second call lands on what the first one left.
        LegacyPriceBytes b(version);
        writeStock(b, bytes.stock);
        ReadingFileScope scope;
        scope.SetVersion(version);
        b.s.Seek(0);
        stock.ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
    }
};

TEST_F(PriceLegacyTest, EveryGateOfTheSetLayout) {
    bytes.isAuto = false;
    // Most of the numbers stand in pairs, the last version of one layout and the first of the
    // next, such as 5546 and 5547. A new gate in the reader needs its own pair here.
    const std::int16_t versions[] = {5536, 5546, 5547, 5551, 5552, 5570, 5571, 5574,
                                     5575, 6130, 6131, 6207, 6208, 6209, 6210, 6211,
                                     6301, 6302, 6303, 6334, 6335, 6353, 6354, 6357,
                                     6358, 6359, 6360, 6385, 6386, 6507, 6508, CurrentFileVersion};
    for (const std::int16_t v : versions) {
        SCOPED_TRACE(v);
        // A new farm for each version lets the defaults show where the layout lacks a field.
        TPriceFarm target;
        auto& into = *static_cast<TPrice*>(target.Schedules().AddItem());
        MemoryStream s = setStream(v);
        ReadingFileScope scope;
        scope.SetVersion(v);
        into.ReadStream(s);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(into.Name(), "Old");
        const TLocalPrices* carried = into.LocalPricesNotUsed();
        // Up to 6301 a set brings local prices along in an object of their own; from 6302 the
        // pointer is null.
        ASSERT_EQ(carried != nullptr, v < 6302);
        if (carried) {
            EXPECT_EQ(carried->NPriceNotUsed(), 1.5f);
            // Up to 5574 the stored 800 is not in the layout, and the cost is 1000.
            EXPECT_EQ(carried->RegrassCostNotUsed(), v > 5574 ? 800.0f : 1000.0f);
            EXPECT_EQ(carried->WoolPrice(3, 1), 4.5f);
            EXPECT_EQ(carried->ShearCost(2), 3.0f);
            EXPECT_EQ(carried->GetAnHealthNotUsed(28), 6.0f);
            EXPECT_EQ(carried->GetAnHealthNotUsed(29), v > 5546 ? 9.0f : 5.0f);
            EXPECT_EQ(carried->VelvetCost(), v > 5546 ? 11.0f : 0.0f);
            EXPECT_EQ(carried->VelvetPrice(5), v > 5546 ? 12.0f : 0.0f);
            EXPECT_EQ(carried->InterestRateNotUsed(), v > 5570 ? 7.25f : 8.8f);
            // Slots 30-37 and the AI, ET, sexed-semen and shed costs are not in the layout.
            EXPECT_EQ(carried->GetAnHealthNotUsed(44), 20.0f);
            EXPECT_EQ(carried->AICost(), 42.0f);
        }
        // The checks on carried have to come before this call, which gives the object up. From
        // 6302 there is nothing to release, and the pointer must still be null afterwards.
        into.FreeLocalPrices();
        EXPECT_EQ(into.LocalPricesNotUsed(), nullptr);
        // Stock prices: converted from the old schedules (their steer band of 295 kg gives the
        // prime group's first entered indicator), else read, which clears the prime classes.
        TPrimePrices& prime = into.StockPrices().Prime();
        // Only the conversion enters data months here; a prime group read from these bytes has
        // none, which gives 0.
        EXPECT_EQ(prime.EarliestDataMonth() != 0, v < 6208);
        EXPECT_EQ(prime.WorksSteer()->Caption(), v < 6208 ? "295 kg M Steer" : "");
        // The dairy group is long-term only when made from the prime group.
        EXPECT_EQ(into.StockPrices().Dairy().LongTermOnly(), v >= 6208 && v < 6354);
    }
}

TEST_F(PriceLegacyTest, AnAutomaticSetOf6211GetsBaseIndicatorFour) {
    bytes.name = "Auto-Old";
    bytes.isAuto = true;
    struct Case {
        std::int16_t version;
        bool isAuto;
        float base;
    };
    // Before 6358 the base indicator of a read group is its earliest indicator's price, 0 when
    // none; the dairy group made from the prime group keeps its own, 3.5.
    for (const Case& c : {Case{6211, true, 4.0f}, Case{6211, false, 3.5f}, Case{6212, true, 3.5f},
                          Case{6400, true, 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.isAuto ? " auto" : ""));
        // The cases show that both conditions count: 6211 without the flag keeps 3.5, and so does
        // 6212 with it. At 6400 the group brings its own base of 3, which stays although the flag
        // is set.
        bytes.isAuto = c.isAuto;
        TPriceFarm target;
        auto& into = *static_cast<TPrice*>(target.Schedules().AddItem());
        MemoryStream s = setStream(c.version);
        ReadingFileScope scope;
        scope.SetVersion(c.version);
        into.ReadStream(s);
        EXPECT_EQ(into.Auto(), c.isAuto);
        EXPECT_EQ(into.StockPrices().Dairy().BaseIndicator(), c.base);
        // Reading takes the name as stored: the prefix stays even with the flag off, whereas
        // SetAuto(false) strips it.
        EXPECT_EQ(into.Name(), "Auto-Old");
    }
}

TEST_F(PriceLegacyTest, A6330FileMakesTheDairyGroupFromThePrimeGroup) {
    // p refers into the shared bytes, so the edits below count only because readStock writes the
    // stream after them.
    GroupBytes& p = bytes.stock.prime;
    p.indicators = {{202008, 4.0f}};
    // The works steer (the dairy works bull) gives the seasonal factors: 1.25 in September.
    p.classes[0].relativities = {{202009, 1.25f}};
    // R1 heifer: the later year's September wins, relative to the new factor.
    p.classes[3].relativities = {{202009, 9.0f}, {202109, 2.5f}};
    p.classes[8].relativities = {{202010, 0.5f}};
    // Thirteen slots let the month number be the index; slot 0 is unused. The values are taken
    // before the read, which rescales them.
    std::array<float, 13> bobby{};
    for (int m = 1; m <= 12; ++m)
        bobby[static_cast<std::size_t>(m)] = dairy.Bobby()->GetLTRelativity(m);
    // Also taken before the read, which clears the prime classes.
    const float r1Before = stock.Prime().R1Heifer()->GetLTRelativity(1);
    readStock(6330);

    EXPECT_TRUE(dairy.LongTermOnly());
    EXPECT_EQ(dairy.Charges().KillCharge(), 3.0f);
    EXPECT_EQ(dairy.GetRawIndicator(202008), 4.0f);
    EXPECT_EQ(dairy.BaseIndicator(), 3.5f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(dairy.GetLTSeasonal(m), m == 9 ? 1.25f : 1.0f) << m;
    // The stored 2.5 is divided by the new factor, 2.5 / 1.25 = 2, so relativity times factor is
    // still 2.5 and the price is kept. September 2021 gives the same 2, as a long-term group goes
    // by calendar month.
    EXPECT_EQ(dairy.R1Heifer()->GetLTRelativity(9), 2.0f);
    EXPECT_EQ(dairy.R1Heifer()->GetRelativity(202109), 2.0f);
    // January has no entry in the bytes, so the dairy class takes the value built into the prime
    // class.
    EXPECT_EQ(dairy.R1Heifer()->GetLTRelativity(1), r1Before);
    // October's factor is 1, so the 0.5 comes over unchanged.
    EXPECT_EQ(dairy.MABull()->GetLTRelativity(10), 0.5f);
    EXPECT_EQ(dairy.R1Heifer()->Caption(), "R1 Heifer");
    // Long-term only: a month's price is the long-term one of its calendar month.
    EXPECT_FLOAT_EQ(dairy.R1Heifer()->GetPricePerKg(202009), 2.0f * 3.5f * 1.25f);
    // The bobby class keeps its built-in data, converted with the others.
    EXPECT_FLOAT_EQ(dairy.Bobby()->GetLTRelativity(9), bobby[9] / 1.25f);
    // March has a factor of 1, so its relativity is the same as before.
    EXPECT_FLOAT_EQ(dairy.Bobby()->GetLTRelativity(3), bobby[3]);
    // The indicator class is reset, the other groups cleared.
    EXPECT_EQ(dairy.WorksBull()->GetLTRelativity(9), 1.0f);
    EXPECT_EQ(stock.Prime().R1Heifer()->Caption(), "");
    // The indicator of August is stabilised with the factor in force there.
    EXPECT_TRUE(dairy.GetHasSeasonal(202008));
}

TEST_F(PriceLegacyTest, FilesFrom6335To6353CarryTheBobbyRecord) {
    bytes.stock.bobby.relativities = {{202010, 0.4f}};
    for (const std::int16_t v : {std::int16_t{6334}, std::int16_t{6335}, std::int16_t{6353}}) {
        SCOPED_TRACE(v);
        TPriceFarm target;
        auto& into = *static_cast<TPrice*>(target.Schedules().AddItem());
        // Read before the stream is, because 6334 has no bobby record and must leave this value in
        // place.
        const float builtIn = into.StockPrices().Dairy().Bobby()->GetLTRelativity(10);
        LegacyPriceBytes b(v);
        writeStock(b, bytes.stock);
        ReadingFileScope scope;
        scope.SetVersion(v);
        b.s.Seek(0);
        into.StockPrices().ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
        const TStockPriceClass& bob = *into.StockPrices().Dairy().Bobby();
        // The entry for October 2020 also becomes the long-term October value, since up to 6353
        // the group is long-term only.
        EXPECT_EQ(bob.GetLTRelativity(10), v > 6334 ? 0.4f : builtIn);
        EXPECT_EQ(bob.GetHasRelativity(202010), v > 6334);
    }
}

TEST_F(PriceLegacyTest, A6355FileHasMonthlyOverridesButNoLongTermOverrides) {
    bytes.stock.dairy.classes[4].overrides = {{202011, 6.0f}};
    // Set although the layout of 6355 has no long-term overrides: if it were taken in, the months
    // checked below would show it.
    bytes.stock.dairy.classes[4].ltOverride = 9.0f;
    readStock(6355);
    EXPECT_FALSE(dairy.LongTermOnly());
    EXPECT_EQ(dairy.R2Heifer()->GetPriceOverride(202011), 5.0f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(dairy.R2Heifer()->GetLTPriceOverride(m), 0.0f) << m;
    EXPECT_EQ(dairy.R2Heifer()->GetLTRelativity(1), 0.5f);
}

TEST_F(PriceLegacyTest, IndicatorsOfFilesBefore6508KeepTheirPrices) {
    GroupBytes& d = bytes.stock.dairy;
    d.indicators = {{202008, 4.0f}, {202010, 5.0f}};
    d.seasonal = {{202010, 0.8f}};
    d.ltSeasonal = 0.9f;
    for (const std::int16_t v : {std::int16_t{6400}, std::int16_t{6508}}) {
        SCOPED_TRACE(v);
        readStock(v);
        // 6400 is read first into the same group and leaves a factor entered for August 2020. That
        // it is gone at 6508 shows that a read replaces the seasonal data.
        EXPECT_EQ(dairy.GetHasSeasonal(202008), v < 6508);
        EXPECT_FLOAT_EQ(dairy.GetIndicator(202008), 4.0f * 0.9f);
        dairy.SetLTSeasonal(8, 0.5f);
        // Up to 6507 the read enters the 0.9 then in force for August, so the price stays 4 * 0.9
        // = 3.6. From 6508 the month follows the long-term factor and falls to 4 * 0.5 = 2.
        EXPECT_FLOAT_EQ(dairy.GetIndicator(202008), 4.0f * (v < 6508 ? 0.9f : 0.5f));
        // An entered factor stays as it was; a month without indicator follows the new factor.
        EXPECT_FLOAT_EQ(dairy.GetSeasonal(202010), 0.8f);
        EXPECT_FALSE(dairy.GetHasSeasonal(202009));
        // Puts the factor back, because both versions use the fixture's one group.
        dairy.SetLTSeasonal(8, 0.9f);
    }
}

TEST_F(PriceLegacyTest, GroupsBefore6211HoldPercentagesOfAnOldBasePrice) {
    GroupBytes& bull = bytes.stock.bull;
    bull.oldBase = 2.0f;
    bull.indicators = {{202007, 10.0f}, {202201, 50.0f}};
    struct Case {
        std::int16_t version;
        // A june of 0 means that the month must have no indicator, and a base of -1 that the base
        // is not checked.
        float july, june, base;
    };
    // 6209 and 6210 store the percentages; 6208 none, so every run month is the old base.
    for (const Case& c : {Case{6208, 2.0f, 2.0f, 0.0f}, Case{6210, 2.2f, 2.0f, -1.0f},
                          Case{6211, 10.0f, 0.0f, -1.0f}}) {
        SCOPED_TRACE(c.version);
        TPriceFarm target;
        auto& into = *static_cast<TPrice*>(target.Schedules().AddItem());
        TBullPrices& group = into.StockPrices().Bull();
        LegacyPriceBytes b(c.version);
        writeGroup(b, bull, bytes.stock);
        ReadingFileScope scope;
        scope.SetVersion(c.version);
        b.s.Seek(0);
        group.ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
        // Before 6211 a stored number is a percentage on top of the old base: 2 * (1 + 10 / 100) =
        // 2.2. From 6211 it is the price itself, 10.
        EXPECT_FLOAT_EQ(group.GetRawIndicator(202007), c.july);
        EXPECT_EQ(group.GetHasIndicator(202006), c.june > 0.0f);
        if (c.june > 0.0f) {
            EXPECT_FLOAT_EQ(group.GetRawIndicator(202006), c.june);
        }
        // May 2021 is the last month of the run. Before 6211 a run month without a percentage
        // counts as 0 % and gets the old base of 2.
        EXPECT_EQ(group.GetHasIndicator(202105), c.version < 6211);
        // Outside the run the stored value stays as read.
        EXPECT_EQ(group.GetHasIndicator(202201), c.version > 6208);
        // 6208 stores no indicators, so there is no earliest one to take a base from and it is 0.
        if (c.base >= 0.0f) {
            EXPECT_EQ(group.BaseIndicator(), c.base);
        }
    }
}

TEST_F(PriceLegacyTest, TheDeerGroupBefore6210HasAnExtraStagRecord) {
    bytes.stock.deer.extra.relativities = {{202010, 0.7f}};
    bytes.stock.deer.classes[7].relativities = {{202010, 0.3f}};
    for (const std::int16_t v : {std::int16_t{6209}, std::int16_t{6210}}) {
        SCOPED_TRACE(v);
        TDeerPrices& deer = stock.Deer();
        LegacyPriceBytes b(v);
        writeGroup(b, bytes.stock.deer, bytes.stock);
        ReadingFileScope scope;
        scope.SetVersion(v);
        b.s.Seek(0);
        deer.ReadStream(b.s);
        EXPECT_EQ(b.s.Position(), b.s.Size());
        // Up to 6209 the extra record wins over the 0.3 of the class's own record. The group is
        // shared, so the read at 6210 must also drop the 0.7.
        EXPECT_EQ(deer.MAStag()->GetRelativity(202010), v < 6210 ? 0.7f : 0.3f);
    }
}

TEST_F(PriceLegacyTest, ASetStreamCutAtEveryByteGivesTheFileError) {
    // An indicator and two bands are entered so that some cuts fall inside list entries and not
    // just in fixed fields.
    bytes.stock.prime.indicators = {{202008, 4.0f}};
    bytes.stock.dairy.classes[2].bands = {{0.0f, 0.1f}, {150.0f, 0.2f}};
    // The versions take different ways through the reader: 6100 converts old schedules, 6209 turns
    // percentages into prices, 6250 and 6340 make the dairy group from the prime group, the latter
    // with a bobby record, and 6400 reads a dairy group.
    for (const std::int16_t v : {std::int16_t{6100}, std::int16_t{6209}, std::int16_t{6250},
                                 std::int16_t{6340}, std::int16_t{6400}}) {
        SCOPED_TRACE(v);
        const MemoryStream whole = setStream(v);
        const std::vector<std::uint8_t>& all = whole.Bytes();
        ReadingFileScope scope;
        scope.SetVersion(v);
        for (std::size_t n = 0; n < all.size(); ++n) {
            MemoryStream cut(
                std::vector<std::uint8_t>(all.begin(), all.begin() + static_cast<long>(n)));
            // The one set goes through the failed reads in turn, so a half-read set must still
            // accept another read.
            EXPECT_THROW(set.ReadStream(cut), FileError) << n;
            // Stops at the first wrong length; otherwise one mistake could be reported again for
            // the remaining bytes.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace verdane::test
