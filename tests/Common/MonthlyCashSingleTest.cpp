/*
 * Tests a money series keyed by month code and sub-code, where each amount keeps the currency it
 * was entered in and is converted to the display currency when read. TMoneyFarm is the parent that
 * supplies the exchange settings, and the fixture fixes the clock and shows amounts in NZD. The
 * tests enter amounts, then follow them through the data type rules, copying and undo. The last
 * ones cover the binary, JSON and XML forms, which differ in whether the currency survives.
 */
#include "Common/MonthlyCashSingle.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "MonthCodeConstants.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Stands in for the farm: owns the currency settings and a money series.
class TMoneyFarm : public TUndoObject, public ExchangeOwner {
public:
    explicit TMoneyFarm(TUndoObject* parent) : TUndoObject(parent) {}
    // The static table is built once, on the first call, and extends the base class's table with
    // the two members. Table() hands out the same one, so generic code working through the base
    // class reaches them too.
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Exchange", 0, &ChildOf<&TMoneyFarm::exchange>},
                                       {"Prices", 1, &ChildOf<&TMoneyFarm::prices>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }
    TFarmCurrencyExchange& Exchange() override { return exchange; }
    void TouchFinancial() override {}

    // Declared before the prices, so it is constructed first and destroyed after them.
    TFarmCurrencyExchange exchange{this};
    TMonthlyCashSingle prices{this};
};

// The undo clock is shared between tests, so it is reset at both ends. The constructor body runs
// after the members are set up and the destructor body before they go, so both resets happen with
// the clock override in place.
class MoneySeriesTest : public ::testing::Test {
protected:
    MoneySeriesTest() : clock(45000.0), display(TCurrency::cNZD) { ResetUndoClock(); }
    ~MoneySeriesTest() override { ResetUndoClock(); }

    // The entry must already exist, because the pointer from FindItem is dereferenced directly.
    TMonthlyCashSingleItem& item(TMonthlyCashSingle& series, std::int32_t code,
                                 std::int32_t subCode) {
        return *static_cast<TMonthlyCashSingleItem*>(series.FindItem(code, subCode));
    }

    ClockOverride clock;
    DisplayCurrencyGuard display;
    TMoneyFarm farm{nullptr};
};

// The expected amounts imply 0.7047 USD to the NZD: 50 NZD reads as 50 * 0.7047 = 35.235 USD, and
// 10 USD reads as 10 / 0.7047 = 14.1904 NZD. The display currency at the time of writing becomes
// the stored currency.
TEST_F(MoneySeriesTest, AmountsAreReadAndWrittenInTheDisplayCurrency) {
    farm.prices.SetByCode(kJune2020, 50);
    EXPECT_EQ(item(farm.prices, kJune2020, 0).ValueObject().StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(farm.prices.GetByCode(kJune2020), 50.0f);
    {
        // Replaces the fixture's NZD for this block only; the checks after it read in NZD again.
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        EXPECT_EQ(farm.prices.GetByCode(kJune2020), 35.23500061035156f);
        farm.prices.SetByCode(kJuly2020, 10);
    }
    EXPECT_EQ(item(farm.prices, kJuly2020, 0).ValueObject().StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(farm.prices.GetByCode(kJuly2020), 14.190435409545898f);
}

// Under the default type a whole-month amount holds for each part and the month reads as their
// mean: (10 + 16 + 10) / 3 = 12. Under dtTotal the month is the sum and is split equally whatever
// the days: 30 gives 10 per part, even for the 11 days of 21-31 July, and then 12 + 10 + 10 = 32.
TEST_F(MoneySeriesTest, DataTypeRulesApplyToMoney) {
    farm.prices.SetByCode(kJune2020, 10);
    farm.prices.SetByCode1(kJune2020, 2, 16);
    EXPECT_EQ(farm.prices.GetByCode1(kJune2020, 1), 10.0f);
    EXPECT_EQ(farm.prices.GetByCode(kJune2020), 12.0f);

    farm.prices.SetDataType(TDataType::dtTotal);
    farm.prices.SetByCode(kJuly2020, 30);
    EXPECT_EQ(farm.prices.GetByCode1(kJuly2020, 3), 10.0f);
    farm.prices.SetByCode1(kJuly2020, 1, 12);
    EXPECT_EQ(farm.prices.GetByCode(kJuly2020), 32.0f);
}

TEST_F(MoneySeriesTest, ScaleWhileAndSetWhileWorkOnDisplayAmounts) {
    farm.prices.SetDataType(TDataType::dtSimple);
    for (std::int32_t code : {kJune2020, kJuly2020, kAugust2020}) farm.prices.SetByCode(code, 2);
    // Differs from the 2 being matched, so it ends the run that starts in July. July becomes 2 * 5
    // = 10, which then stops SetWhile after June.
    farm.prices.SetByCode(kAugust2020, 3);
    farm.prices.ScaleWhile(kJuly2020, 2, 5);
    EXPECT_EQ(farm.prices.GetByCode(kJune2020), 2.0f);
    EXPECT_EQ(farm.prices.GetByCode(kJuly2020), 10.0f);
    EXPECT_EQ(farm.prices.GetByCode(kAugust2020), 3.0f);
    farm.prices.SetWhile(kJune2020, 2, 7);
    EXPECT_EQ(farm.prices.GetByCode(kJune2020), 7.0f);
    EXPECT_EQ(farm.prices.GetByCode(kJuly2020), 10.0f);
}

// The copy holds 10 in USD, not the 14.19 it would be after conversion to the NZD on display. An
// entry added without an amount counts as empty.
TEST_F(MoneySeriesTest, CopiesKeepTheStoredCurrency) {
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        farm.prices.SetByCode(kJune2020, 10);
    }
    TMoneyFarm other(nullptr);
    other.prices.CopyFrom(farm.prices);
    const TFarmCashSingle& copied = item(other.prices, kJune2020, 0).ValueObject();
    EXPECT_EQ(copied.StoredCurrency(), TCurrency::cUSD);
    EXPECT_EQ(copied.StoredValue(), 10.0f);
    EXPECT_FALSE(item(other.prices, kJune2020, 0).IsEmpty());
    other.prices.FindOrAddItem(kJuly2020, 0);
    EXPECT_TRUE(item(other.prices, kJuly2020, 0).IsEmpty());
    EXPECT_EQ(ClassNameOf(item(other.prices, kJuly2020, 0)), "TMonthlyCashSingleItem");
}

// The undo time 45000.05 lies between the snapshot at 45000.0 and the second write at 45000.1, so
// only the 20 is taken back. Without moving the clock the two would share one time.
TEST_F(MoneySeriesTest, UndoReturnsTheAmount) {
    farm.prices.SetByCode(kJune2020, 10);
    farm.SaveSnapshot();
    clock.Set(45000.1);
    farm.prices.SetByCode(kJune2020, 20);
    farm.Undo(45000.05);
    EXPECT_EQ(farm.prices.GetByCode(kJune2020), 10.0f);
}

// Later versions add fields: 6385 puts a sub-code after the month code, and 6386 a currency byte
// before the amount. What an older body lacks is read as sub-code 0 and NZD.
TEST_F(MoneySeriesTest, LegacyBodiesByVersion) {
    struct Row {
        const char* name;
        std::int16_t version;
        MemoryStream stream;
        std::int32_t subCode;
        TCurrency currency;
    };
    std::vector<Row> rows;
    rows.push_back({"6338: no sub-code, amount in NZD", 6338, {}, 0, TCurrency::cNZD});
    rows.back().stream.WriteInt32(1);
    rows.back().stream.WriteInt32(kJune2020);
    rows.back().stream.WriteSingle(12.5f);
    rows.push_back({"6385: sub-code, amount in NZD", 6385, {}, 2, TCurrency::cNZD});
    rows.back().stream.WriteInt32(1);
    rows.back().stream.WriteInt32(kJune2020);
    rows.back().stream.WriteInt32(2);
    rows.back().stream.WriteSingle(12.5f);
    rows.push_back({"6386: the stored currency", 6386, {}, 2, TCurrency::cBRL});
    rows.back().stream.WriteInt32(1);
    rows.back().stream.WriteInt32(kJune2020);
    rows.back().stream.WriteInt32(2);
    rows.back().stream.WriteUInt8(2);
    rows.back().stream.WriteSingle(12.5f);
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMoneyFarm read(nullptr);
        {
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            // Writing left the position at the end, so the stream must be rewound before it is
            // read.
            row.stream.Seek(0);
            read.prices.ReadStream(row.stream);
        }
        // Nothing may be left over; leftover bytes would mean the reader took the layout of
        // another version.
        EXPECT_EQ(row.stream.Remaining(), 0u);
        ASSERT_EQ(read.prices.ValidCount(), 1);
        const auto& got = *static_cast<TMonthlyCashSingleItem*>(read.prices.GetValidItem(0));
        EXPECT_EQ(got.MonthCode(), kJune2020);
        EXPECT_EQ(got.SubCode(), row.subCode);
        EXPECT_EQ(got.ValueObject().StoredCurrency(), row.currency);
        EXPECT_EQ(got.ValueObject().StoredValue(), 12.5f);
    }

    // The current body writes the currency byte.
    farm.prices.SetByCode1(kJune2020, 0, 12.5f);
    MemoryStream out;
    farm.prices.WriteStream(out);
    EXPECT_EQ(hex(out.Bytes()), "01 00 00 00 16 15 03 00 00 00 00 00 01 00 00 48 41");
}

// Size() must predict exactly what WriteStream2 writes.
TEST_F(MoneySeriesTest, TaggedFormRoundTripsUnderTheFarm) {
    farm.prices.SetByCode(kJune2020, 12.5f);
    MemoryStream out;
    farm.prices.WriteStream2(out);
    EXPECT_EQ(
        hex(out.Bytes()),
        "01 04 04 00 16 15 03 00 04 01 00 00 00 00 01 02 01 0A 03 02 01 00 01 04 01 00 00 48 41");
    EXPECT_EQ(farm.prices.Size(), out.Size());
    TMoneyFarm back(nullptr);
    out.Seek(0);
    back.prices.ReadStream2(out);
    EXPECT_EQ(back.prices.GetByCode(kJune2020), 12.5f);
    EXPECT_EQ(item(back.prices, kJune2020, 0).ValueObject().StoredCurrency(), TCurrency::cNZD);
}

// JSON has no currency field, so 10 USD is written as 10 / 0.7047 = 14.19043541 and comes back as
// an NZD amount. XML writes the currency beside the untouched 10.
TEST_F(MoneySeriesTest, JSONHoldsTheAmountInNZDAndXMLTheStoredCurrency) {
    {
        DisplayCurrencyGuard usd(TCurrency::cUSD);
        farm.prices.SetByCode(kJune2020, 10);
    }
    std::string json;
    farm.prices.WriteJSON(json, "prices", 0, "", {});
    EXPECT_EQ(json,
              "\"prices\": [\r\n"
              "  {\r\n"
              "    \"monthCode\": 202006,\r\n"
              "    \"subCode\": 0,\r\n"
              "    \"value\": 14.19043541\r\n"
              "  }\r\n"
              "]\r\n");
    // The series alone writes a named member, not a complete document, so the parser check uses
    // the whole farm.
    const std::string text = farm.ToJSON();
    EXPECT_TRUE(nlohmann::json::accept(text));
    TMoneyFarm back(nullptr);
    MemoryStream in(text);
    back.ReadJSON(in);
    const TFarmCashSingle& read = item(back.prices, kJune2020, 0).ValueObject();
    EXPECT_EQ(read.StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(read.StoredValue(), 14.19043541f);

    std::string xml;
    farm.prices.WriteXML(xml, "prices", 0, {});
    EXPECT_EQ(xml,
              "<prices>\r\n"
              "  <MonthlyCashSingleItem>\r\n"
              "    <monthCode>202006</monthCode>\r\n"
              "    <subCode>0</subCode>\r\n"
              "    <valid>true</valid>\r\n"
              "    <value>\r\n"
              "      <storedCurrency>0</storedCurrency>\r\n"
              "      <storedValue>10</storedValue>\r\n"
              "    </value>\r\n"
              "  </MonthlyCashSingleItem>\r\n"
              "</prices>\r\n");
}

}  // namespace
}  // namespace verdane::test
