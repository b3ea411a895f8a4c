/*
 * Checks the rates that price the modelled costs of an expense season: animal health by stock
 * class, breeding, shed, nitrogen, regrassing and interest. A new model holds zeros until
 * SetDefault fills it with NZD amounts, so most tests call that first. The display currency is
 * state shared by the whole program; the tests hold it with a guard and check that SetDefault
 * leaves it as it was, even on an exception.
 */
#include "finance/ExpenseModel.h"

#include "Common/CurrencyExchange.h"
#include "Common/UndoObject.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace verdane::test {
namespace {

// Eight rates serve codes 37 to 44 in order, the index being the code less 37, so code 43 reads
// index 6. Code 45 gives the same rate as a bull calf and 46 the same as a bull, while a code
// outside 37 to 46 gives 35 instead of an error.
TEST(ExpenseHealth, StockClassesMapToTheirRates) {
    TExpenseHealth health(nullptr);
    EXPECT_EQ(health.Count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(health.GetByIndex(i), 0.0f);
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    health.SetDefault();
    const struct {
        const char* name;
        std::int32_t code;
        float rate;
    } rows[] = {
        {"heifer calf", 37, 35.0f},   {"1-year heifer", 38, 35.0f},
        {"2-year heifer", 39, 67.5f}, {"cow", 40, 67.5f},
        {"bull calf", 41, 18.0f},     {"1-year bull", 42, 8.0f},
        {"2-year bull", 43, 7.0f},    {"bull", 44, 20.0f},
        {"mixed calf", 45, 18.0f},    {"mixed cattle", 46, 20.0f},
        {"a sheep class", 3, 35.0f},  {"beyond the catalogue", 47, 35.0f},
        {"negative", -1, 35.0f},
    };
    for (const auto& row : rows) EXPECT_EQ(health.GetByStockClass(row.code), row.rate) << row.name;
    health.SetByIndex(6, 9.0f);
    EXPECT_EQ(health.GetByStockClass(43), 9.0f);
    EXPECT_EQ(health.GetByIndex(8), 0.0f);
    EXPECT_EQ(health.GetObject(8), nullptr);
    health.SetByIndex(-1, 5.0f);
    // A new count drops the rates already held: index 0 had 35 and now reads 0.
    health.SetCount(3);
    EXPECT_EQ(health.Count(), 3);
    EXPECT_EQ(health.GetByIndex(0), 0.0f);
}

// The amounts must be recorded as NZD although USD is displayed. The stored currency and value are
// compared because Value() would depend on the display currency.
TEST(ExpenseModel, CreatedWithZerosAndDefaultsStoredInNZDWhateverIsDisplayed) {
    TExpenseModel model(nullptr);
    EXPECT_EQ(model.ShedCost().Value(), 0.0f);
    EXPECT_EQ(model.InterestRate(), 0.0f);
    EXPECT_EQ(model.Breeding().ET().Value(), 0.0f);
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    model.SetDefault();
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
    const struct {
        const char* name;
        TCashSingle* value;
        float nzd;
    } rows[] = {
        {"shed cost", &model.ShedCost(), 22.0f},
        {"nitrogen", &model.Nitrogen(), 2.14f},
        {"regrassing", &model.Regrass(), 600.0f},
        {"AI", &model.Breeding().AI(), 25.0f},
        {"ET", &model.Breeding().ET(), 250.0f},
        {"sexed", &model.Breeding().Sexed(), 50.0f},
        {"natural", &model.Breeding().Natural(), 0.0f},
        {"cow health", model.Health().GetObject(3), 67.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value->StoredCurrency(), TCurrency::cNZD);
        EXPECT_EQ(row.value->StoredValue(), row.nzd);
    }
    EXPECT_EQ(model.InterestRate(), 8.8f);
}

// The nitrogen price is the stored figure and the urea price is derived from it: 2.14 * 460 =
// 984.4, and back again 920 / 460 = 2.
TEST(ExpenseModel, UreaPriceCarries460KgOfNitrogenATonne) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TExpenseModel model(nullptr);
    model.SetDefault();
    EXPECT_EQ(model.UreaPrice(), 984.4f);
    model.SetUreaPrice(920.0f);
    EXPECT_EQ(model.Nitrogen().Value(), 2.0f);
    EXPECT_EQ(model.UreaPrice(), 920.0f);
}

// An owner whose change notification fails, as a store into a damaged tree can.
class FailingOwner : public TUndoObject {
public:
    FailingOwner() : TUndoObject(nullptr) {}
    // A store into the model notifies its owner, so the exception leaves SetDefault part way
    // through the rates.
    void Change() override { throw std::runtime_error("change failed"); }
};

TEST(ExpenseModel, TheDisplayCurrencyComesBackWhenTheDefaultsFail) {
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    FailingOwner owner;
    TExpenseModel model(&owner);
    EXPECT_THROW(model.SetDefault(), std::runtime_error);
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
}

// Fifteen amounts take a currency byte and a 4-byte single each, and the interest rate, being no
// amount of money, is a bare single: 15 * 5 + 4 = 79 bytes. The order is eight health rates, four
// breeding rates, then shed, nitrogen and regrassing.
TEST(ExpenseModel, LegacyFormIsTheRatesInOrder) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TExpenseModel model(nullptr);
    model.SetDefault();
    MemoryStream s;
    model.WriteStream(s);
    EXPECT_EQ(s.Size(), 15u * 5u + 4u);
    MemoryStream check(s.Bytes());
    for (const float expected : {35.0f, 35.0f, 67.5f, 67.5f, 18.0f, 8.0f, 7.0f, 20.0f, 25.0f,
                                 250.0f, 50.0f, 0.0f, 22.0f, 2.14f, 600.0f}) {
        EXPECT_EQ(check.ReadUInt8(), static_cast<std::uint8_t>(TCurrency::cNZD));
        EXPECT_EQ(check.ReadSingle(), expected);
    }
    EXPECT_EQ(check.ReadSingle(), 8.8f);
    TExpenseModel read(nullptr);
    MemoryStream in(s.Bytes());
    read.ReadStream(in);
    MemoryStream again;
    read.WriteStream(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
    for (std::size_t length = 0; length < s.Size(); ++length) {
        MemoryStream cut(std::vector<std::uint8_t>(
            s.Bytes().begin(), s.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
        TExpenseModel other(nullptr);
        EXPECT_THROW(other.ReadStream(cut), FileError);
    }
    const std::string json = model.ToJSON();
    EXPECT_NE(json.find("\"object7\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"sexed\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"interestRate\""), std::string::npos) << json;
}

}  // namespace
}  // namespace verdane::test
