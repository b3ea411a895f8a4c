#include "Common/CurrencyExchange.h"

#include "Common/FileVersion.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Stands in for the farm: owns the currency settings and records the order in which it is
// touched and told of changes.
class TStandInFarm : public TUndoObject, public ExchangeOwner {
public:
    explicit TStandInFarm(TUndoObject* parent) : TUndoObject(parent) {}
    // Extends the base class's table with the one child held here. The static is built on the
    // first call and shared by all instances, so it refers to the child through a member pointer
    // and not through an object's address.
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Exchange", 0, &ChildOf<&TStandInFarm::exchange>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    TFarmCurrencyExchange& Exchange() override { return exchange; }
    // Only records the call and passes nothing up, so a touch followed by a change counts once at
    // the root.
    void TouchFinancial() override { events.push_back("touch"); }
    // Records first, then lets the base class carry the change up to the parent; without that call
    // root.changes would stay 0.
    void Change() override {
        events.push_back("change");
        TUndoObject::Change();
    }

    // Must stay declared before exchange. Members are built in this order and destroyed in
    // reverse, so the list exists whenever the settings, which are given this farm as parent,
    // could call back into it.
    std::vector<std::string> events;
    TFarmCurrencyExchange exchange{this};
};

class DisplayCurrencyTest : public ::testing::Test {
protected:
    // Runs even when an assertion fails, so a test that calls SetDisplayCurrency directly cannot
    // leave its currency to the next one.
    ~DisplayCurrencyTest() override { ResetDisplayCurrency(); }
};

std::string legacyBody(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream(s);
    return hex(s.Bytes());
}

TEST(CurrencyExchange, InitialRatesAndChildren) {
    TCurrencyExchange exchange(nullptr);
    EXPECT_EQ(exchange.GetRate(TCurrency::cUSD), 1.0f);
    // The f suffix matters: the rate is a single, and comparing it with the double 0.7047 would
    // fail.
    EXPECT_EQ(exchange.GetRate(TCurrency::cNZD), 0.7047f);
    EXPECT_EQ(exchange.GetRate(TCurrency::cBRL), 0.5646f);
    // A value outside the enumeration gives a rate of 0 and does not throw.
    EXPECT_EQ(exchange.GetRate(static_cast<TCurrency>(7)), 0.0f);
    ASSERT_EQ(exchange.ChildCount(), 2);
    EXPECT_EQ(exchange.GetChildName(0), "NZD");
    EXPECT_EQ(exchange.GetChildName(1), "BRL");
    TFarmCurrencyExchange farm(nullptr);
    ASSERT_EQ(farm.ChildCount(), 4);
    EXPECT_EQ(farm.GetChildName(2), "RestrictEdit");
    EXPECT_EQ(farm.GetChildID(3), 3);
    EXPECT_TRUE(farm.RestrictEdit());
    EXPECT_EQ(farm.EditCurrency(), TCurrency::cNZD);
}

TEST(CurrencyExchange, CheckSumOfTheInitialRates) {
    TCurrencyExchange exchange(nullptr);
    // The rates are weighted by 7000 and 9000: 4932.9 + 5081.4 = 10014.3, truncated to 10014.
    EXPECT_EQ(exchange.CheckSum(), 10014);
    exchange.SetRate(TCurrency::cNZD, 0.6f);
    EXPECT_EQ(exchange.CheckSum(), 9281);  // 4200 + 5081.4, truncated
}

TEST(CurrencyExchange, SetRateStoresOnlyUsableRates) {
    struct Row {
        const char* name;
        TCurrency currency;
        float rate;
        bool throws;
        float nzd, brl;
    };
    // Each row starts from a fresh object, so nzd and brl also show that the other rate is
    // untouched and that a throw changes neither. USD is fixed at 1, so setting it does nothing
    // and even 0 is accepted. NaN needs its own row because it compares false with every number,
    // so a check for rate <= 0 alone would let it through.
    const Row rows[] = {
        {"NZD", TCurrency::cNZD, 0.65f, false, 0.65f, 0.5646f},
        {"BRL", TCurrency::cBRL, 0.2f, false, 0.7047f, 0.2f},
        {"USD has no rate to set", TCurrency::cUSD, 0.0f, false, 0.7047f, 0.5646f},
        {"zero", TCurrency::cNZD, 0.0f, true, 0.7047f, 0.5646f},
        {"negative", TCurrency::cBRL, -0.5f, true, 0.7047f, 0.5646f},
        {"not a number", TCurrency::cBRL, std::numeric_limits<float>::quiet_NaN(), true, 0.7047f,
         0.5646f},
        {"infinite", TCurrency::cNZD, std::numeric_limits<float>::infinity(), true, 0.7047f,
         0.5646f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCurrencyExchange exchange(nullptr);
        if (row.throws) {
            EXPECT_THROW(exchange.SetRate(row.currency, row.rate), Error);
        } else {
            exchange.SetRate(row.currency, row.rate);
        }
        EXPECT_EQ(exchange.GetRate(TCurrency::cNZD), row.nzd);
        EXPECT_EQ(exchange.GetRate(TCurrency::cBRL), row.brl);
    }
}

TEST(CurrencyExchange, PerNZD) {
    TCurrencyExchange exchange(nullptr);
    // Rates are in USD, so one NZD is its own rate in USD, and in BRL the quotient of the two
    // rates, about 1.248. The singles are widened before dividing; the double literals would give
    // slightly different results.
    EXPECT_EQ(exchange.GetPerNZD(TCurrency::cUSD), static_cast<double>(0.7047f));
    EXPECT_EQ(exchange.GetPerNZD(TCurrency::cNZD), 1.0);
    EXPECT_EQ(exchange.GetPerNZD(TCurrency::cBRL),
              static_cast<double>(0.7047f) / static_cast<double>(0.5646f));
}

TEST(CurrencyExchange, PerNZDWithAZeroRateIsOne) {
    // A zero rate can only come from a file; it must not give infinity.
    MemoryStream s;
    s.WriteInt32(2);
    s.WriteSingle(0.7f);
    s.WriteSingle(0.0f);
    // Writing leaves the position at the end, so the stream has to be rewound before it is read.
    s.Seek(0);
    TCurrencyExchange exchange(nullptr);
    exchange.ReadStream(s);
    EXPECT_EQ(exchange.GetRate(TCurrency::cBRL), 0.0f);
    // The BRL rate is the divisor, hence the fallback to 1. USD needs no division and still gives
    // the rate that was read.
    EXPECT_EQ(exchange.GetPerNZD(TCurrency::cBRL), 1.0);
    EXPECT_EQ(exchange.GetPerNZD(TCurrency::cUSD), static_cast<double>(0.7f));
}

TEST_F(DisplayCurrencyTest, GuardRestoresThePreviousCurrency) {
    EXPECT_EQ(DisplayCurrency(), TCurrency::cNZD);
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
        {
            DisplayCurrencyGuard brl(TCurrency::cBRL);
            EXPECT_EQ(DisplayCurrency(), TCurrency::cBRL);
        }
        // The inner guard puts back the value it found, cUSD, and not the default cNZD.
        EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
    }
    EXPECT_EQ(DisplayCurrency(), TCurrency::cNZD);
    SetDisplayCurrency(TCurrency::cBRL);
    ResetDisplayCurrency();
    EXPECT_EQ(DisplayCurrency(), TCurrency::cNZD);
}

TEST_F(DisplayCurrencyTest, CanEditWarningAndAbbrev) {
    struct Row {
        const char* name;
        bool restrict;
        TCurrency edit;
        TCurrency display;
        bool canEdit;
        const char* warning;
        const char* abbrev;
    };
    // Editing is allowed when there is no restriction or when the display and edit currencies
    // agree. The warning names the edit currency and is empty when editing is allowed, while the
    // abbreviation follows the display currency; the BRL row, shown in NZD, would reveal the two
    // being swapped.
    const Row rows[] = {
        {"restricted, shown in the edit currency", true, TCurrency::cNZD, TCurrency::cNZD, true, "",
         "(NZD)"},
        {"restricted, shown in another", true, TCurrency::cNZD, TCurrency::cUSD, false,
         "NB. To edit prices, first set currency to NZD.", "(USD)"},
        {"restricted to BRL", true, TCurrency::cBRL, TCurrency::cNZD, false,
         "NB. To edit prices, first set currency to BRL.", "(NZD)"},
        {"not restricted", false, TCurrency::cNZD, TCurrency::cBRL, true, "", "(BRL)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFarmCurrencyExchange exchange(nullptr);
        exchange.SetRestrictEdit(row.restrict);
        exchange.SetEditCurrency(row.edit);
        // Lives for one row only, so the next row starts from the restored currency.
        DisplayCurrencyGuard display(row.display);
        EXPECT_EQ(exchange.CanEdit(), row.canEdit);
        EXPECT_EQ(exchange.Warning(), row.warning);
        EXPECT_EQ(TFarmCurrencyExchange::Abbrev(), row.abbrev);
    }
}

TEST(CurrencyExchange, ChangeTouchesTheFarmFirstThenReports) {
    ChangeCounter root(nullptr);
    TStandInFarm farm(&root);
    EXPECT_TRUE(farm.events.empty()) << "creating the settings reports nothing";
    farm.exchange.SetRate(TCurrency::cNZD, 0.61f);
    EXPECT_EQ(farm.events, (std::vector<std::string>{"touch", "change"}));
    // The root sits above the farm, so a count of 1 shows that the change went past the farm and
    // arrived once.
    EXPECT_EQ(root.changes, 1);
    farm.events.clear();
    farm.exchange.SetRestrictEdit(false);
    EXPECT_EQ(farm.events, (std::vector<std::string>{"touch", "change"}));
    // Without a farm above it the settings still report as usual.
    ChangeCounter owner(nullptr);
    TFarmCurrencyExchange alone(&owner);
    alone.SetEditCurrency(TCurrency::cUSD);
    EXPECT_EQ(owner.changes, 1);
}

TEST(CurrencyExchange, LegacyBodies) {
    TCurrencyExchange exchange(nullptr);
    // A 32-bit count of 2 comes first, then the NZD and BRL singles, low byte first. The farm
    // class appends one byte per setting: 01 for the restriction still on and 02 for cBRL.
    EXPECT_EQ(legacyBody(exchange), "02 00 00 00 38 67 34 3F A0 89 10 3F");
    TFarmCurrencyExchange farm(nullptr);
    farm.SetEditCurrency(TCurrency::cBRL);
    EXPECT_EQ(legacyBody(farm), "02 00 00 00 38 67 34 3F A0 89 10 3F 01 02");
}

TEST(CurrencyExchange, LegacyReaderIgnoresTheCount) {
    MemoryStream s;
    // The reader takes two singles whatever the count says, so 77 neither fails nor makes it read
    // past them.
    s.WriteInt32(77);
    s.WriteSingle(0.5f);
    s.WriteSingle(0.25f);
    s.Seek(0);
    TCurrencyExchange exchange(nullptr);
    exchange.ReadStream(s);
    EXPECT_EQ(exchange.GetRate(TCurrency::cNZD), 0.5f);
    EXPECT_EQ(exchange.GetRate(TCurrency::cBRL), 0.25f);
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(CurrencyExchange, FarmLegacyReaderBranchesOnTheVersion) {
    struct Row {
        const char* name;
        std::int16_t version;
        bool restrict;
        TCurrency edit;
        std::size_t left;
    };
    // From 6387 on the body holds the two setting bytes. For 6386 the reader must stop after the
    // rates, which leaves 2 bytes unread and the settings at true and cNZD.
    const Row rows[] = {
        {"6386 keeps the initial settings", 6386, true, TCurrency::cNZD, 2},
        {"6387 reads them", 6387, false, TCurrency::cUSD, 0},
        {"current reads them", CurrentFileVersion, false, TCurrency::cUSD, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s;
        s.WriteInt32(2);
        s.WriteSingle(0.6f);
        s.WriteSingle(0.3f);
        s.WriteUInt8(0);  // RestrictEdit false
        s.WriteUInt8(0);  // EditCurrency cUSD
        s.Seek(0);
        // The body carries no version, so the reader gets it from this scope, which has to be open
        // before ReadStream is called.
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        TFarmCurrencyExchange exchange(nullptr);
        exchange.ReadStream(s);
        EXPECT_EQ(exchange.GetRate(TCurrency::cNZD), 0.6f);
        EXPECT_EQ(exchange.RestrictEdit(), row.restrict);
        EXPECT_EQ(exchange.EditCurrency(), row.edit);
        EXPECT_EQ(s.Remaining(), row.left);
    }
}

TEST(CurrencyExchange, TaggedBodyRoundTrip) {
    TFarmCurrencyExchange exchange(nullptr);
    exchange.SetRate(TCurrency::cBRL, 0.19f);
    exchange.SetRestrictEdit(false);
    MemoryStream s;
    exchange.WriteStream2(s);
    EXPECT_EQ(s.Size(), exchange.Size());
    // Three bytes print as eight characters: two digits each and two spaces.
    EXPECT_EQ(hex(s.Bytes()).substr(0, 8), "04 04 00");
    s.Seek(0);
    TFarmCurrencyExchange read(nullptr);
    read.ReadStream2(s);
    EXPECT_EQ(read.GetRate(TCurrency::cBRL), 0.19f);
    EXPECT_EQ(read.GetRate(TCurrency::cNZD), 0.7047f);
    EXPECT_FALSE(read.RestrictEdit());
    // EditCurrency has no check of its own here; writing the copy again and comparing all bytes
    // covers it.
    MemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST(CurrencyExchange, JSONAndXMLKeys) {
    // The rates' number texts keep eight decimals of the singles nearest 0.7047 and 0.5646.
    TFarmCurrencyExchange exchange(nullptr);
    // A key is the child's name with its first letter lowered, so NZD becomes nZD. The edit
    // currency is stored as its number, 1 for cNZD.
    const std::string json = exchange.ToJSON();
    EXPECT_EQ(
        json,
        "{\r\n  \"nZD\": 0.70469999,\r\n  \"bRL\": 0.56459999,\r\n  \"restrictEdit\": true,\r\n"
        "  \"editCurrency\": 1\r\n}\r\n");
    TFarmCurrencyExchange read(nullptr);
    // Every value differs from its initial one, so a key the reader skipped would show up. 0.5 and
    // 0.25 are exact in binary, so they compare equal without rounding.
    MemoryStream s("{\"nZD\": 0.5, \"bRL\": 0.25, \"restrictEdit\": false, \"editCurrency\": 2}");
    read.ReadJSON(s);
    EXPECT_EQ(read.GetRate(TCurrency::cNZD), 0.5f);
    EXPECT_EQ(read.GetRate(TCurrency::cBRL), 0.25f);
    EXPECT_FALSE(read.RestrictEdit());
    EXPECT_EQ(read.EditCurrency(), TCurrency::cBRL);
    std::string xml;
    exchange.WriteXML(xml, "exchange", 0, "");
    EXPECT_EQ(xml,
              "<exchange>\r\n  <nZD>0.70469999</nZD>\r\n  <bRL>0.56459999</bRL>\r\n"
              "  <restrictEdit>true</restrictEdit>\r\n  "
              "<editCurrency>1</editCurrency>\r\n</exchange>\r\n");
}

}  // namespace
}  // namespace verdane::test
