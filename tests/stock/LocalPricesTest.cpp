/*
 * Exercises the prices held by TLocalPrices: defaults, costs shared between stock classes, what
 * Clear and CopyFrom leave alone, the child list with its JSON, and the legacy stream. The fixture
 * pins the display currency to NZD and ties the prices to a farm, so results compare directly with
 * NZD figures. Stream tests build or write bytes, rewind and read them back; for hand-built bytes
 * the version must be in a ReadingFileScope before the read.
 */
#include "stock/LocalPrices.h"

#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "PriceStandIns.h"
#include "StockFixture.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class LocalPricesTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the currency is pinned before
    // prices sets its defaults, and farm outlives the prices that point to it.
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    TLocalPrices prices{&farm};

    // The money value of child "name".
    TCashSingle& cash(const std::string& name) {
        for (int i = 0; i < prices.ChildCount(); ++i)
            if (prices.GetChildName(i) == name)
                return *dynamic_cast<TCashSingle*>(prices.GetChild(i));
        throw std::runtime_error("no child " + name);
    }
};

// Costs of each slot's stock classes, as a farm's values after the defaults.
TEST_F(LocalPricesTest, SlotMapAndDefaultsFollowTheFixture) {
    // Both kinds of row are counted so that an empty or shortened fixture file fails at the
    // totals, where the loop alone would pass.
    int maps = 0;
    int defaults = 0;
    for (const FixtureRow& row : readFixture("local-prices.txt")) {
        SCOPED_TRACE(row.at(0) + " " + row.at(1));
        // A map row holds a stock class and its slot, for example class 41 with slot 34. Other
        // rows hold a slot number and its default cost, read through the child AnHealth plus that
        // number.
        if (row.at(0) == "map") {
            EXPECT_EQ(TLocalPrices::SlotOf(toInt(row.at(1))), toInt(row.at(2)));
            ++maps;
        } else {
            EXPECT_EQ(cash("AnHealth" + row.at(1)).NZD(), toFloat(row.at(2)));
            ++defaults;
        }
    }
    EXPECT_EQ(maps, TLocalPrices::StockClassCount);
    EXPECT_EQ(defaults, TLocalPrices::SlotCount);
    EXPECT_EQ(prices.InterestRateNotUsed(), 8.8f);
    EXPECT_EQ(prices.RegrassCostNotUsed(), 1000.0f);
    EXPECT_EQ(prices.NPriceNotUsed(), 1.6304348f);
    EXPECT_EQ(prices.ShedCostNotUsed(), 22.0f);
    EXPECT_EQ(prices.AICost(), 42.0f);
    EXPECT_EQ(prices.ETCost(), 200.0f);
    EXPECT_EQ(prices.SexedSemenCost(), 50.0f);
}

TEST_F(LocalPricesTest, ClassesSharingASlotShareTheCost) {
    struct Case {
        int set, shares;
    };
    // Each case writes through one class and reads through another in the same slot. Adding the
    // class number gives 136.5, 137.5 and 121.5, so a figure left by an earlier case can't satisfy
    // a later one.
    for (const Case& c : {Case{45, 41}, Case{46, 44}, Case{30, 3}}) {
        SCOPED_TRACE(c.set);
        prices.SetAnHealthNotUsed(c.set, 91.5f + static_cast<float>(c.set));
        EXPECT_EQ(prices.GetAnHealthNotUsed(c.shares), 91.5f + static_cast<float>(c.set));
    }
    EXPECT_EQ(TLocalPrices::SlotOf(41), 34);
    EXPECT_EQ(TLocalPrices::SlotOf(44), 37);
    // Outside the catalogue: reads 0, sets nothing.
    const float before = prices.GetAnHealthNotUsed(0);
    prices.SetAnHealthNotUsed(-1, 5.0f);
    prices.SetAnHealthNotUsed(47, 5.0f);
    EXPECT_EQ(prices.GetAnHealthNotUsed(47), 0.0f);
    EXPECT_EQ(prices.GetAnHealthNotUsed(-1), 0.0f);
    EXPECT_EQ(prices.GetAnHealthNotUsed(0), before);
}

TEST_F(LocalPricesTest, InterestRateTakesOnlyZeroUpToAHundred) {
    prices.SetInterestRateNotUsed(0.0f);
    EXPECT_EQ(prices.InterestRateNotUsed(), 0.0f);
    prices.SetInterestRateNotUsed(12.5f);
    // Taken after the two accepted rates, so the later difference of 3 counts the refused ones
    // alone.
    const int touches = farm.financialTouches;
    for (float refused : {100.0f, -1.0f, 250.0f}) {
        prices.SetInterestRateNotUsed(refused);
        EXPECT_EQ(prices.InterestRateNotUsed(), 12.5f) << refused;
    }
    // A refused rate still reports a change, which touches the financial results.
    EXPECT_EQ(farm.financialTouches, touches + 3);
    prices.SetInterestRateNotUsed(99.9f);
    EXPECT_EQ(prices.InterestRateNotUsed(), 99.9f);
}

// Clear restores defaults, not zeros, so these values are first moved off them: the AI cost goes
// 42, 60, 42 and class 46 goes 20, 3, 20.
TEST_F(LocalPricesTest, ClearKeepsWoolShearingAndVelvet) {
    prices.SetWoolPrice(2, 3, 4.5f);
    prices.SetShearCost(1, 3.25f);
    prices.SetVelvetPrice(5, 120.0f);
    prices.SetVelvetCost(9.0f);
    prices.SetAICost(60.0f);
    prices.SetETCost(1.0f);
    prices.SetAnHealthNotUsed(46, 3.0f);
    prices.SetInterestRateNotUsed(3.0f);
    prices.Clear();
    EXPECT_EQ(prices.WoolPrice(2, 3), 4.5f);
    EXPECT_EQ(prices.ShearCost(1), 3.25f);
    EXPECT_EQ(prices.VelvetPrice(5), 120.0f);
    EXPECT_EQ(prices.VelvetCost(), 9.0f);
    EXPECT_EQ(prices.AICost(), 42.0f);
    EXPECT_EQ(prices.ETCost(), 200.0f);
    EXPECT_EQ(prices.GetAnHealthNotUsed(46), 20.0f);
    EXPECT_EQ(prices.InterestRateNotUsed(), 8.8f);
}

TEST_F(LocalPricesTest, CopyFromLeavesWoolShearingAndVelvet) {
    TLocalPrices from(&farm);
    from.SetAnHealthNotUsed(32, 1.5f);
    from.SetInterestRateNotUsed(6.0f);
    from.SetNPriceNotUsed(2.0f);
    from.SetRegrassCostNotUsed(700.0f);
    from.SetAICost(30.0f);
    from.SetETCost(150.0f);
    from.SetSexedSemenCost(40.0f);
    from.SetShedCostNotUsed(18.0f);
    from.SetWoolPrice(1, 1, 7.0f);
    from.SetShearCost(2, 7.0f);
    from.SetVelvetPrice(1, 7.0f);
    from.SetVelvetCost(7.0f);
    // The target gets its own wool price, 4.5 against 7 in the source, to tell keeping from
    // copying. Its shearing and velvet values were never set and must still read 0.
    prices.SetWoolPrice(1, 1, 4.5f);
    prices.CopyFrom(from);
    EXPECT_EQ(prices.GetAnHealthNotUsed(32), 1.5f);
    EXPECT_EQ(prices.InterestRateNotUsed(), 6.0f);
    EXPECT_EQ(prices.NPriceNotUsed(), 2.0f);
    EXPECT_EQ(prices.RegrassCostNotUsed(), 700.0f);
    EXPECT_EQ(prices.AICost(), 30.0f);
    EXPECT_EQ(prices.ETCost(), 150.0f);
    EXPECT_EQ(prices.SexedSemenCost(), 40.0f);
    EXPECT_EQ(prices.ShedCostNotUsed(), 18.0f);
    EXPECT_EQ(prices.WoolPrice(1, 1), 4.5f);
    EXPECT_EQ(prices.ShearCost(2), 0.0f);
    EXPECT_EQ(prices.VelvetPrice(1), 0.0f);
    EXPECT_EQ(prices.VelvetCost(), 0.0f);
}

TEST(LocalPricesDefaults, AreStoredInNZDWhateverIsDisplayed) {
    // No fixture here, as it would pin the display to NZD; USD has to be displayed while the
    // constructor sets the defaults.
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    TLocalPrices prices(nullptr);
    for (int i = 0; i < prices.ChildCount(); ++i) {
        auto* value = dynamic_cast<TCashSingle*>(prices.GetChild(i));
        const std::string name = prices.GetChildName(i);
        if (!value || value->StoredValue() == 0.0f) continue;
        EXPECT_EQ(value->StoredCurrency(), TCurrency::cNZD) << name;
    }
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    EXPECT_EQ(prices.AICost(), 42.0f);
}

TEST_F(LocalPricesTest, ChildrenAndJSON) {
    ASSERT_EQ(prices.ChildCount(), 64);
    struct Case {
        int index;
        const char* name;
        int id;
    };
    // IDs equal indexes. Wool price ij sits at 4 + 3(i - 1) + (j - 1), so 21 is at 7 and 33 at 12;
    // the 38 health slots follow, from 13 to 50.
    for (const Case& c :
         {Case{1, "ShearCost1", 1}, Case{4, "WoolPrice11", 4}, Case{6, "WoolPrice13", 6},
          Case{7, "WoolPrice21", 7}, Case{12, "WoolPrice33", 12}, Case{13, "AnHealth0", 13},
          Case{50, "AnHealth37", 50}, Case{51, "VelvetPrice1", 51}, Case{56, "VelvetCost", 56},
          Case{57, "InterestRate", 57}, Case{58, "NPriceNotUsed", 58}, Case{59, "RegrassCost", 59},
          Case{60, "AICost", 60}, Case{61, "ShedCost", 61}, Case{62, "ETCost", 62},
          Case{63, "SexedSemenCost", 63}}) {
        EXPECT_EQ(prices.GetChildName(c.index), c.name);
        EXPECT_EQ(prices.GetChildID(c.index), c.id) << c.name;
    }
    // Non-zero values go in first, so the absence of these prices from the JSON can't be put down
    // to zeros being skipped.
    prices.SetWoolPrice(3, 3, 4.5f);
    prices.SetShearCost(3, 2.0f);
    prices.SetVelvetPrice(2, 2.0f);
    prices.SetVelvetCost(2.0f);
    const auto json = nlohmann::json::parse(prices.ToJSON());
    EXPECT_EQ(json.size(), 38u + 7u);
    for (auto it = json.begin(); it != json.end(); ++it)
        for (const char* left : {"shear", "wool", "velvet"})
            EXPECT_EQ(it.key().find(left), std::string::npos) << it.key();
    EXPECT_EQ(json["aICost"], 42.0);
    EXPECT_EQ(prices.Code(), 'Z');
}

// Writes n money values: from 6386 a currency byte (NZD) and the amount, before it the amount.
std::int16_t g_version = 0;
// Depends on g_version, which a test must set before its first call. A value takes 5 bytes from
// 6386 and 4 before.
void floats(MemoryStream& s, int n, float x) {
    for (int i = 0; i < n; ++i) {
        if (g_version >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(x);
    }
}

TEST_F(LocalPricesTest, LegacyGates) {
    struct Case {
        std::int16_t version;
        bool slots30, aiAndShed, etAndSexed;
    };
    // The versions straddle the gates: 6310 has 30 slots, 6320 and 6330 add eight slots with the
    // AI and shed costs, and 6388 adds the ET and sexed semen costs and the currency bytes.
    for (const Case& c : {Case{6310, false, false, false}, Case{6320, true, true, false},
                          Case{6330, true, true, false}, Case{6388, true, true, true}}) {
        SCOPED_TRACE(c.version);
        TLocalPrices target(&farm);
        g_version = c.version;
        MemoryStream s;
        floats(s, 9, 4.0f);   // wool
        floats(s, 3, 3.0f);   // shearing
        floats(s, 30, 1.0f);  // slots 0-29
        if (c.slots30) floats(s, 8, 2.0f);
        floats(s, 5, 5.0f);   // velvet prices
        floats(s, 1, 6.0f);   // velvet cost
        s.WriteSingle(7.5f);  // interest, a plain single
        floats(s, 1, 1.25f);
        floats(s, 1, 900.0f);
        if (c.etAndSexed) floats(s, 2, 111.0f);
        if (c.aiAndShed) floats(s, 2, 33.0f);
        ReadingFileScope scope;
        // The bytes carry no version of their own, so this scope has to supply it before
        // ReadStream runs.
        scope.SetVersion(c.version);
        s.Seek(0);
        target.ReadStream(s);
        // The reader must use up exactly what was written: 204 bytes at 6310, and 314 at 6388,
        // from 62 money values of 5 bytes plus the 4-byte interest.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(target.WoolPrice(3, 3), 4.0f);
        EXPECT_EQ(target.ShearCost(3), 3.0f);
        EXPECT_EQ(target.GetAnHealthNotUsed(29), 1.0f);
        // Class 44 maps to slot 37, one of the eight later slots; at 6310 nothing is read for it
        // and the default 20 stays.
        EXPECT_EQ(target.GetAnHealthNotUsed(44), c.slots30 ? 2.0f : 20.0f);
        EXPECT_EQ(target.VelvetPrice(5), 5.0f);
        EXPECT_EQ(target.VelvetCost(), 6.0f);
        EXPECT_EQ(target.InterestRateNotUsed(), 7.5f);
        EXPECT_EQ(target.NPriceNotUsed(), 1.25f);
        EXPECT_EQ(target.RegrassCostNotUsed(), 900.0f);
        EXPECT_EQ(target.ETCost(), c.etAndSexed ? 111.0f : 200.0f);
        EXPECT_EQ(target.SexedSemenCost(), c.etAndSexed ? 111.0f : 50.0f);
        EXPECT_EQ(target.AICost(), c.aiAndShed ? 33.0f : 42.0f);
        EXPECT_EQ(target.ShedCostNotUsed(), c.aiAndShed ? 33.0f : 22.0f);
    }
}

TEST_F(LocalPricesTest, LegacyRoundTripAndCutStreams) {
    prices.SetWoolPrice(1, 2, 4.5f);
    prices.SetAnHealthNotUsed(46, 3.0f);
    prices.SetSexedSemenCost(61.0f);
    prices.SetShedCostNotUsed(19.0f);
    MemoryStream s;
    prices.WriteStream(s);
    TLocalPrices back(&farm);
    s.Seek(0);
    back.ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(back.WoolPrice(1, 2), 4.5f);
    EXPECT_EQ(back.GetAnHealthNotUsed(44), 3.0f);
    EXPECT_EQ(back.SexedSemenCost(), 61.0f);
    EXPECT_EQ(back.ShedCostNotUsed(), 19.0f);
    const std::vector<std::uint8_t>& bytes = s.Bytes();
    // Each strict prefix, from the empty stream to one byte short, must throw. What back holds
    // between rounds doesn't matter, as only the exception is checked.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        MemoryStream part(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_THROW(back.ReadStream(part), StreamReadError) << cut;
    }
}

}  // namespace
}  // namespace verdane::test
