/*
 * Checks money amounts that remember the currency they were stored in and are converted when read,
 * as a single value, as twelve months and as an optional value. Setting an amount stores it in the
 * display currency; reading it in another currency goes through the exchange of the nearest farm,
 * multiplying by the stored currency's rate and dividing by the target's, with USD as the unit.
 * The display currency and the version of the file being read are shared state, so tests change
 * them only within a scope. The legacy and tagged bodies keep the stored currency, while JSON and
 * the NZD stream carry a converted amount and lose it.
 */
#include "Common/CashValues.h"

#include "Common/FileVersion.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

// Stands in for the farm: owns the currency settings and the money values that convert with them.
class TStandInFarm : public TUndoObject, public ExchangeOwner {
public:
    explicit TStandInFarm(TUndoObject* parent) : TUndoObject(parent) {}
    static const ChildTable& Children() {
        // Built on first use and chained to the base class's table. The JSON and tagged round
        // trips below reach the members through these rows, so a member without a row would be
        // left out of both.
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Exchange", 0, &ChildOf<&TStandInFarm::exchange>},
                                       {"Price", 1, &ChildOf<&TStandInFarm::price>},
                                       {"Monthly", 2, &ChildOf<&TStandInFarm::monthly>},
                                       {"Actual", 3, &ChildOf<&TStandInFarm::actual>}});
        return table;
    }
    // Answers this class's own table through a base reference; without the override the generic
    // readers and writers would see only the inherited rows.
    const ChildTable& Table() const override { return Children(); }

    TFarmCurrencyExchange& Exchange() override { return exchange; }
    void TouchFinancial() override { ++touches; }

    int touches = 0;
    // Declared before the money values, so it is constructed first and destroyed after them; they
    // look it up through Exchange() when an amount has to be converted.
    TFarmCurrencyExchange exchange{this};
    TFarmCashSingle price{this};
    TFarmCashSingle12 monthly{this};
    TMissingCashSingle actual{this};
};

// Every test starts and ends with New Zealand dollars on display.
class CashTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the farm already exists when the display
    // currency is reset. The destructor resets it again before the farm is destroyed.
    CashTest() { ResetDisplayCurrency(); }
    ~CashTest() override { ResetDisplayCurrency(); }
    TStandInFarm farm{nullptr};
};

// Gives the untagged body as pairs of hex digits, so a test can pin the byte order and not just a
// round trip. Singles appear low byte first: 50 is 0x42480000 and reads "00 00 48 42".
std::string legacyBody(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream(s);
    return hex(s.Bytes());
}

std::string jsonOf(TUndoObject& object, std::string_view tag) {
    std::string out;
    object.WriteJSON(out, tag, 0, "", "");
    return out;
}

TEST_F(CashTest, NewValueReadsZeroInEveryCurrency) {
    EXPECT_EQ(farm.price.StoredCurrency(), TCurrency::cUSD);
    for (TCurrency c : {TCurrency::cUSD, TCurrency::cNZD, TCurrency::cBRL}) {
        SCOPED_TRACE(CurrencyCode(c));
        EXPECT_EQ(farm.price.GetValueIn(c), 0.0f);
    }
    // A zero amount needs no rate. With no farm above it this value still reads 0 in NZD, where an
    // amount of 5 USD raises, as a later test shows.
    TFarmCashSingle outside(nullptr);
    EXPECT_EQ(outside.Value(), 0.0f);
}

TEST_F(CashTest, StoresInTheDisplayCurrencyAndReadsItBackUnconverted) {
    farm.price.SetValue(50);
    EXPECT_EQ(farm.price.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(farm.price.StoredValue(), 50.0f);
    EXPECT_EQ(farm.price.V(), 50.0f);
    // One NZD is 0.7047 USD, so 50 * 0.7047 = 35.235.
    EXPECT_EQ(farm.price.GetValueIn(TCurrency::cUSD), 35.235f);
    {
        // The guard changes what Value() answers and which currency SetValue() stores, but not
        // what is already stored: the 50 NZD merely read as 35.235 until 20 is set. After the
        // scope the value stays in USD although the display is back to NZD.
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        EXPECT_EQ(farm.price.Value(), 35.235f);
        farm.price.SetValue(20);
    }
    EXPECT_EQ(farm.price.StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(farm.price.StoredValue(), 20.0f);
    farm.price.SetNZD(7);
    EXPECT_EQ(farm.price.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(farm.price.NZD(), 7.0f);
}

// The comparisons are exact, so the order of the operations and the rounding to single precision
// are part of what is fixed here; a tolerance would hide a change in the last bit.
TEST_F(CashTest, ConversionsToSinglePrecision) {
    struct Row {
        const char* name;
        TCurrency stored;
        float amount;
        TCurrency to;
        float expected;
    };
    // The first row passes through USD: 100 * 0.7047 = 70.47, and dividing by the BRL rate gives
    // 124.814. From USD there is only the division: 10 / 0.7047 = 14.1904. The 0.1 row must come
    // back bit for bit, which multiplying and dividing by a rate would not guarantee.
    const Row rows[] = {
        {"100 NZD in BRL", TCurrency::cNZD, 100, TCurrency::cBRL, 124.81402587890625f},
        {"50 NZD in USD", TCurrency::cNZD, 50, TCurrency::cUSD, 35.235f},
        {"10 USD in NZD", TCurrency::cUSD, 10, TCurrency::cNZD, 14.190435409545898f},
        {"same currency is not converted", TCurrency::cBRL, 0.1f, TCurrency::cBRL, 0.1f},
        {"negative amount", TCurrency::cUSD, -10, TCurrency::cNZD, -14.190435409545898f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        farm.price.SetValueIn(row.stored, row.amount);
        EXPECT_EQ(farm.price.GetValueIn(row.to), row.expected);
    }
}

TEST_F(CashTest, ConvertsWithTheCurrentRatesOfTheNearestFarm) {
    farm.price.SetValueIn(TCurrency::cUSD, 10);
    farm.exchange.SetRate(TCurrency::cNZD, 0.5f);
    // The stored 10 USD does not change when the rate does; only the reading follows it: 10 / 0.5
    // = 20.
    EXPECT_EQ(farm.price.NZD(), 20.0f);
    TStandInFarm inner(&farm);
    inner.exchange.SetRate(TCurrency::cNZD, 0.25f);
    inner.price.SetValueIn(TCurrency::cUSD, 10);
    // Both farms are ancestors of this price, and the inner one wins: 10 / 0.25 = 40, where the
    // outer rate would give 20.
    EXPECT_EQ(inner.price.NZD(), 40.0f);
}

TEST_F(CashTest, AZeroOrNegativeRateLeavesTheAmountUnconverted) {
    // Such rates can only come from a file: SetRate refuses them.
    struct Row {
        const char* name;
        float brl;
    };
    const Row rows[] = {{"zero", 0.0f}, {"negative", -0.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s;
        // The body of the settings is a 32-bit count, the NZD rate, the BRL rate and two flag
        // bytes, 14 bytes in all. The fields must be written in this order for the bad rate to
        // land on BRL.
        s.WriteInt32(2);
        s.WriteSingle(0.7047f);
        s.WriteSingle(row.brl);
        s.WriteUInt8(1);
        s.WriteUInt8(1);
        s.Seek(0);
        farm.exchange.ReadStream(s);
        farm.price.SetValueIn(TCurrency::cNZD, 100);
        // One unusable rate cancels the whole conversion, not just its own step: the answer is
        // 100, not the 70.47 that the valid NZD rate alone would give. Below, the same holds when
        // the unusable rate belongs to the stored currency.
        EXPECT_EQ(farm.price.GetValueIn(TCurrency::cBRL), 100.0f);
        farm.price.SetValueIn(TCurrency::cBRL, 30);
        EXPECT_EQ(farm.price.GetValueIn(TCurrency::cUSD), 30.0f);
        EXPECT_EQ(farm.price.GetValueIn(TCurrency::cNZD), 30.0f);
    }
    // A rate that is not finite is the file error.
    MemoryStream s;
    s.WriteInt32(2);
    s.WriteSingle(0.7047f);
    s.WriteSingle(INFINITY);
    s.WriteUInt8(1);
    s.WriteUInt8(1);
    s.Seek(0);
    EXPECT_THROW(farm.exchange.ReadStream(s), FileError);
}

TEST_F(CashTest, OutsideAFarmAnAmountThatNeedsConvertingRaises) {
    TFarmCashSingle outside(nullptr);
    outside.SetValueIn(TCurrency::cUSD, 5);
    // Reading in the stored currency never needs a rate, so it works without a farm; the next line
    // needs one and raises.
    EXPECT_EQ(outside.GetValueIn(TCurrency::cUSD), 5.0f);
    EXPECT_THROW(outside.GetValueIn(TCurrency::cNZD), Error);
    EXPECT_EQ(outside.Exchange(), nullptr);
    // The base class has no way to find an exchange and raises when asked, whereas the farm
    // version answers null when no farm is above it.
    TCashSingle base(nullptr);
    EXPECT_THROW(base.Exchange(), AbstractError);
    EXPECT_EQ(farm.price.Exchange(), &farm.exchange);
}

TEST_F(CashTest, ChildrenAndXML) {
    ASSERT_EQ(farm.price.ChildCount(), 2);
    EXPECT_EQ(farm.price.GetChildName(0), "StoredCurrency");
    EXPECT_EQ(farm.price.GetChildName(1), "StoredValue");
    farm.price.SetValue(50);
    std::string xml;
    farm.price.WriteXML(xml, "price", 0, "");
    // The currency is written as its number, 1 for NZD, and the amount as stored, without
    // conversion.
    EXPECT_EQ(xml,
              "<price>\r\n  <storedCurrency>1</storedCurrency>\r\n  "
              "<storedValue>50</storedValue>\r\n</price>\r\n");
}

TEST_F(CashTest, LegacyBodyIsCurrencyThenAmount) {
    farm.price.SetValue(50);
    EXPECT_EQ(legacyBody(farm.price), "01 00 00 48 42");
}

TEST_F(CashTest, LegacyReaderBranchesOnTheVersion) {
    struct Row {
        const char* name;
        std::int16_t version;
        std::string bytes;
        TCurrency currency;
        float amount;
    };
    // Up to 6385 the body is the four bytes of the amount and NZD is implied; from 6386 a currency
    // byte comes first. The lengths are given explicitly because the bytes contain zeros, which
    // would otherwise end the string early.
    const Row rows[] = {
        {"6385 holds the amount alone, in NZD", 6385, std::string("\x00\x00\x48\x42", 4),
         TCurrency::cNZD, 50},
        {"6386 reads the currency byte", 6386, std::string("\x00\x00\x00\x48\x42", 5),
         TCurrency::cUSD, 50},
        {"current", CurrentFileVersion, std::string("\x02\x00\x00\x20\x41", 5), TCurrency::cBRL,
         10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        MemoryStream s(row.bytes);
        TFarmCashSingle value(&farm);
        // Starts from a currency and amount that differ from what the row expects to read, or at
        // least from its amount, so a field the reader fails to set shows up. In the 6385 row it
        // proves that NZD is assigned and not merely left over.
        value.SetValueIn(TCurrency::cBRL, 3);
        value.ReadStream(s);
        EXPECT_EQ(value.StoredCurrency(), row.currency);
        EXPECT_EQ(value.StoredValue(), row.amount);
        // Nothing may be left over: a reader that took the wrong layout would leave the stream
        // misplaced for whatever follows in a real file.
        EXPECT_EQ(s.Remaining(), 0u);
    }
}

TEST_F(CashTest, WriteStreamNZDConvertsIntoTheStreamOnly) {
    ChangeCounter root(nullptr);
    TStandInFarm owned(&root);
    owned.price.SetValueIn(TCurrency::cUSD, 10);
    // Setting the price above may already have been counted, so the counter starts afresh and
    // measures the writing alone.
    root.changes = 0;
    MemoryStream s;
    owned.price.WriteStreamNZD(s);
    EXPECT_EQ(owned.price.StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(owned.price.StoredValue(), 10.0f);
    EXPECT_EQ(root.changes, 0);
    s.Seek(0);
    // The stream holds just the four bytes of the converted amount, with no currency. Its reader
    // therefore has to assume NZD, and the fact that the value was entered in USD is gone after
    // the round trip.
    EXPECT_EQ(s.ReadSingle(), 14.190435409545898f);
    EXPECT_EQ(s.Remaining(), 0u);
    s.Seek(0);
    TFarmCashSingle read(&owned);
    read.ReadStreamNZD(s);
    EXPECT_EQ(read.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(read.StoredValue(), 14.190435409545898f);
}

TEST_F(CashTest, TaggedBodyKeepsTheStoredCurrency) {
    farm.price.SetValueIn(TCurrency::cBRL, 12.5f);
    MemoryStream s;
    farm.price.WriteStream2(s);
    // The last four bytes are 12.5, or 0x41480000, low byte first. Size() has to foretell exactly
    // the number of bytes written, ten here.
    EXPECT_EQ(hex(s.Bytes()), "02 01 00 02 04 01 00 00 48 41");
    EXPECT_EQ(s.Size(), farm.price.Size());
    s.Seek(0);
    TFarmCashSingle read(&farm);
    read.ReadStream2(s);
    EXPECT_EQ(read.StoredCurrency(), TCurrency::cBRL);
    EXPECT_EQ(read.StoredValue(), 12.5f);
}

TEST_F(CashTest, JSONHoldsTheAmountInNZDAndReadsItBackAsNZD) {
    farm.price.SetValueIn(TCurrency::cUSD, 10);
    EXPECT_EQ(jsonOf(farm.price, "price"), "\"price\": 14.19043541\r\n");
    TFarmCashSingle read(&farm);
    MemoryStream s(std::string_view("14.19043541}"));
    // The reader returns the character that ended the number, which tells the caller whether the
    // enclosing object goes on or closes.
    EXPECT_EQ(read.ReadJSON(s), '}');
    EXPECT_EQ(read.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(read.StoredValue(), 14.19043541f);
}

TEST_F(CashTest, JSONNullLeavesTheValueAndBadTextRaises) {
    farm.price.SetValueIn(TCurrency::cUSD, 10);
    MemoryStream s(std::string_view("null,"));
    // A null counts as a value to skip: the stored currency and amount both stay, and the
    // terminator is still returned.
    EXPECT_EQ(farm.price.ReadJSON(s), ',');
    EXPECT_EQ(farm.price.StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(farm.price.StoredValue(), 10.0f);
    MemoryStream bad(std::string_view("ten,"));
    EXPECT_THROW(farm.price.ReadJSON(bad), ConvertError);
    // The failed read must not have touched the amount, so text is converted before anything is
    // stored.
    EXPECT_EQ(farm.price.StoredValue(), 10.0f);
}

TEST_F(CashTest, FarmJSONRoundTripOfEveryKind) {
    farm.exchange.SetRate(TCurrency::cNZD, 0.5f);
    farm.price.SetValueIn(TCurrency::cUSD, 10);
    for (int i = 1; i <= 12; ++i) farm.monthly.SetValue(i, static_cast<float>(i) / 2);
    farm.actual.SetValue(8);
    const std::string json = farm.ToJSON();
    // The 10 USD are written at the farm's own rate: 10 / 0.5 = 20 NZD. The farm that reads them
    // stores 20 NZD, so a second export gives the same text although the stored currency has
    // changed.
    EXPECT_NE(json.find("  \"price\": 20,\r\n"), std::string::npos);
    EXPECT_NE(json.find("  \"monthly\": {\r\n    \"month1\": 0.5,\r\n"), std::string::npos);
    EXPECT_NE(json.find("    \"month12\": 6\r\n  },\r\n"), std::string::npos);
    EXPECT_NE(json.find("  \"actual\": {\r\n    \"exists\": true,\r\n    \"value\": 8\r\n  }\r\n}"),
              std::string::npos);
    TStandInFarm read(nullptr);
    MemoryStream s(json);
    read.ReadJSON(s);
    EXPECT_EQ(read.exchange.GetRate(TCurrency::cNZD), 0.5f);
    EXPECT_EQ(read.price.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(read.price.StoredValue(), 20.0f);
    EXPECT_EQ(read.monthly.GetValue(12), 6.0f);
    EXPECT_TRUE(read.actual.Exists());
    EXPECT_EQ(read.actual.Value(), 8.0f);
    EXPECT_EQ(read.ToJSON(), json);
}

TEST_F(CashTest, FarmTaggedRoundTripOfEveryKind) {
    farm.price.SetValueIn(TCurrency::cBRL, 3);
    farm.monthly.SetValue(4, 2.5f);
    farm.actual.SetValue(1.5f);
    // This comes after SetValue because setting a value also marks it as present. The amount of a
    // value marked absent must survive the round trip too.
    farm.actual.SetExists(false);
    MemoryStream s;
    farm.WriteStream2(s);
    s.Seek(0);
    TStandInFarm read(nullptr);
    read.ReadStream2(s);
    EXPECT_EQ(read.price.StoredCurrency(), TCurrency::cBRL);
    EXPECT_EQ(read.monthly.GetValue(4), 2.5f);
    EXPECT_FALSE(read.actual.Exists());
    EXPECT_EQ(read.actual.Value(), 1.5f);
    MemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST_F(CashTest, TwelveMonthsChildrenAndStatistics) {
    ASSERT_EQ(farm.monthly.ChildCount(), 12);
    EXPECT_EQ(farm.monthly.GetChildName(0), "Month1");
    EXPECT_EQ(farm.monthly.GetChildName(11), "Month12");
    // Children are counted from 0 and months from 1, so child 11 is Month12.
    EXPECT_EQ(farm.monthly.GetChildID(11), 11);
    EXPECT_EQ(farm.monthly.GetChild(5)->Parent(), &farm.monthly);
    EXPECT_EQ(farm.monthly.Format(), "0.00");
    // Invariant() is true when the twelve months are equal, as they are while all are zero; the
    // descending values 12 to 1 below make it false, and Clear() makes it true again.
    EXPECT_TRUE(farm.monthly.Invariant());
    for (int i = 1; i <= 12; ++i) farm.monthly.SetValue(i, static_cast<float>(13 - i));
    EXPECT_FALSE(farm.monthly.Invariant());
    EXPECT_EQ(farm.monthly.Max(), 12.0f);
    EXPECT_EQ(farm.monthly.Min(), 1.0f);
    EXPECT_FLOAT_EQ(farm.monthly.Mean(), 6.5f);
    farm.monthly.Clear();
    EXPECT_TRUE(farm.monthly.Invariant());
    EXPECT_EQ(farm.monthly.Max(), 0.0f);
}

TEST_F(CashTest, TwelveMonthsMeanIsASinglePrecisionSum) {
    // Summed in double the mean would be 10.800000190734863, the single 10.8 itself.
    for (int i = 1; i <= 12; ++i) farm.monthly.SetValue(i, 10.8f);
    // This is one single-precision step, 2^-20, below 10.8f. The sum is rounded as it grows, so a
    // wider accumulator would change the result.
    EXPECT_EQ(farm.monthly.Mean(), 10.799999237060547f);
}

TEST_F(CashTest, TwelveMonthsAsString) {
    struct Row {
        const char* name;
        float first, step;
        char decimal;
        const char* text;
    };
    // Equal months give one number, otherwise the text is minimum and maximum. A zero minimum is
    // written as "0" without decimals, while others get two. The last row runs from -1 to -1 + 11
    // = 10.
    const Row rows[] = {
        {"twelve equal values", 2.5f, 0, '.', "2.50"},
        {"0 to 11", 0, 1, '.', "0 - 11.00"},
        {"1 to 12", 1, 1, '.', "1.00 - 12.00"},
        {"regional comma", 2.5f, 0, ',', "2,50"},
        {"negative minimum", -1, 1, '.', "-1.00 - 10.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormatSettings settings;
        settings.DecimalSeparator = row.decimal;
        FormatSettingsGuard regional(settings);
        for (int i = 1; i <= 12; ++i)
            farm.monthly.SetValue(i, row.first + row.step * static_cast<float>(i - 1));
        EXPECT_EQ(farm.monthly.AsString(), row.text);
    }
}

TEST_F(CashTest, TwelveMonthsLegacyBodyByVersion) {
    for (int i = 1; i <= 12; ++i) farm.monthly.SetValue(i, 1);
    const std::string body = legacyBody(farm.monthly);
    std::string expected;
    // Each month is a full cash body of five bytes, the currency and then 1.0 as 0x3F800000, 60
    // bytes in all. The 6385 form read below is twelve bare amounts, 48 bytes, each taken as NZD.
    for (int i = 0; i < 12; ++i) expected += std::string(i ? " " : "") + "01 00 00 80 3F";
    EXPECT_EQ(body, expected);

    MemoryStream old;
    for (int i = 1; i <= 12; ++i) old.WriteSingle(static_cast<float>(i));
    old.Seek(0);
    ReadingFileScope scope;
    scope.SetVersion(6385);
    TFarmCashSingle12 read(&farm);
    read.ReadStream(old);
    EXPECT_EQ(old.Remaining(), 0u);
    EXPECT_EQ(read.GetValue(1), 1.0f);
    EXPECT_EQ(read.GetValue(12), 12.0f);
    EXPECT_EQ(static_cast<TFarmCashSingle*>(read.GetChild(11))->StoredCurrency(), TCurrency::cNZD);
}

TEST_F(CashTest, OptionalCashValue) {
    TMissingCashSingle& actual = farm.actual;
    EXPECT_FALSE(actual.Exists());
    EXPECT_EQ(actual.Format(), "0");
    EXPECT_EQ(actual.AsString(), "");
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        // Setting an amount also marks it as present. It is stored as 10 USD, so once the guard is
        // gone it reads 10 / 0.7047 = 14.19 NZD, which the format "0" shows as 14.
        actual.SetValue(10);
    }
    EXPECT_TRUE(actual.Exists());
    EXPECT_EQ(actual.Value(), 14.190435409545898f);
    EXPECT_EQ(actual.AsString(), "14");
    actual.SetFormat("0.00");
    EXPECT_EQ(actual.AsString(), "14.19");
    // Blank text only marks the value as absent and keeps the amount, unlike Annul() below, which
    // also sets the amount to zero.
    actual.SetAsString("  ");
    EXPECT_FALSE(actual.Exists());
    EXPECT_EQ(actual.Value(), 14.190435409545898f);
    actual.SetAsString("3.5");
    EXPECT_TRUE(actual.Exists());
    EXPECT_EQ(actual.Value(), 3.5f);
    EXPECT_THROW(actual.SetAsString("x"), ConvertError);
    actual.Annul();
    EXPECT_FALSE(actual.Exists());
    EXPECT_EQ(actual.Value(), 0.0f);
}

TEST_F(CashTest, OptionalCashAssignTakesTheDisplayAmount) {
    TStandInFarm other(nullptr);
    other.exchange.SetRate(TCurrency::cNZD, 0.5f);
    other.actual.SetValue(4);  // 4 NZD there
    other.actual.SetExists(false);
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        // The source is read at its own farm's rate in the currency on display: 4 NZD * 0.5 = 2
        // USD. The target's rate of 0.7047 would give 2.8188 instead. The amount is carried over
        // even though the source is marked absent, and so is the absence.
        farm.actual.Assign(other.actual);
    }
    EXPECT_FALSE(farm.actual.Exists());
    const auto* value = static_cast<TFarmCashSingle*>(farm.actual.GetChildByName("value"));
    EXPECT_EQ(value->StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(value->StoredValue(), 2.0f);
}

TEST_F(CashTest, OptionalCashLegacyBodies) {
    farm.actual.SetValue(12.5f);
    EXPECT_EQ(legacyBody(farm.actual), "01 01 00 00 48 41");
    struct Row {
        const char* name;
        std::int16_t version;
        std::string bytes;
        TCurrency currency;
    };
    // The presence flag comes first in both versions; only the cash part differs, a bare NZD
    // amount in 6385 and a currency byte with the amount from 6386.
    const Row rows[] = {
        {"6385: flag and amount in NZD", 6385, std::string("\x01\x00\x00\x48\x41", 5),
         TCurrency::cNZD},
        {"6386: flag and cash body", 6386, std::string("\x01\x02\x00\x00\x48\x41", 6),
         TCurrency::cBRL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        MemoryStream s(row.bytes);
        TMissingCashSingle read(&farm);
        read.ReadStream(s);
        EXPECT_TRUE(read.Exists());
        // Value() would show a converted amount, so the inner child is fetched to see which
        // currency was really stored.
        const auto* value = static_cast<TFarmCashSingle*>(read.GetChildByName("value"));
        EXPECT_EQ(value->StoredCurrency(), row.currency);
        EXPECT_EQ(value->StoredValue(), 12.5f);
        EXPECT_EQ(s.Remaining(), 0u);
    }
}

TEST_F(CashTest, OptionalCashValueOnlyPresenceFollowsTheDisplayAmount) {
    struct Row {
        const char* name;
        float amount;
        bool exists;
    };
    const Row rows[] = {{"zero", 0, false}, {"negative", -2, false}, {"positive", 2, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s;
        s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cUSD));
        s.WriteSingle(row.amount);
        s.Seek(0);
        TMissingCashSingle read(&farm);
        // Starts from the opposite state, so the expected presence can only come from the reading.
        // The stream has no flag: an amount above zero means present, and zero or less means
        // absent.
        read.SetExists(!row.exists);
        read.ReadValueOnly(s);
        EXPECT_EQ(read.Exists(), row.exists);
        // The expected amount is computed in double and rounded once at the end, to match the
        // exact comparison.
        EXPECT_EQ(read.Value(), static_cast<float>(static_cast<double>(row.amount) /
                                                   static_cast<double>(0.7047f)));
    }
}

TEST_F(CashTest, OptionalCashXMLIsTheGenericObject) {
    farm.actual.SetValue(2);
    std::string xml;
    farm.actual.WriteXML(xml, "actual", 0, "");
    EXPECT_EQ(xml,
              "<actual>\r\n  <exists>true</exists>\r\n  <value>\r\n    "
              "<storedCurrency>1</storedCurrency>\r\n"
              "    <storedValue>2</storedValue>\r\n  </value>\r\n</actual>\r\n");
}

TEST_F(CashTest, TruncatedLegacyBodiesRaiseTheReadError) {
    struct Row {
        const char* name;
        TUndoObject* object;
        std::string bytes;
    };
    // The rows hold plain pointers to these objects, so they must outlive the loop below.
    TFarmCashSingle price(&farm);
    TFarmCashSingle12 monthly(&farm);
    TMissingCashSingle actual(&farm);
    TFarmCurrencyExchange exchange(&farm);
    // Each body stops short: a currency with two of its four amount bytes; 59 of the 60 bytes of
    // twelve months, which would be plenty for the older 48-byte form; a presence flag alone; and
    // the 12 bytes of count and rates without the two flags.
    const Row rows[] = {
        {"cash value", &price, std::string("\x01\x00\x00", 3)},
        {"twelve months", &monthly, std::string(59, '\x01')},
        {"optional cash value", &actual, std::string("\x01", 1)},
        {"currency settings without their flags", &exchange, std::string(12, '\x00')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s(row.bytes);
        EXPECT_THROW(row.object->ReadStream(s), StreamReadError);
    }
}

}  // namespace
}  // namespace verdane::test
