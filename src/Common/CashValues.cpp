/*
 * Keeps each money amount with the currency it was entered in and converts only on reading. A
 * store goes through SetValueIn, which records currency and amount as given; a read goes through
 * GetValueIn, which asks the virtual Exchange for rates when the currencies differ. The farm
 * variant finds those rates through its ancestors, so a non-zero amount can be converted only once
 * the value sits below their owner. The monthly and optional types wrap such values and work on
 * amounts in the display currency.
 */
#include "Common/CashValues.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/FilledArray.h"
#include "Common/JsonText.h"
#include "Common/ReadBudget.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace verdane {

const ClassInfo& TCashSingle::Info = RegisterClass<TCashSingle>("TCashSingle");
const ClassInfo& TFarmCashSingle::Info = RegisterClass<TFarmCashSingle>("TFarmCashSingle");
const ClassInfo& TFarmCashSingle12::Info = RegisterClass<TFarmCashSingle12>("TFarmCashSingle12");
const ClassInfo& TMissingCashSingle::Info = RegisterClass<TMissingCashSingle>("TMissingCashSingle");

namespace {

// The first version whose files hold the stored currency of a cash value.
constexpr std::int16_t StoredCurrencyVersion = 6386;

// NaN fails the test too. An infinite rate has to be refused because it would turn a converted
// amount into infinity or 0.
bool isUsable(double rate) {
    return std::isfinite(rate) && rate > 0;
}

constexpr std::array<std::string_view, 12> CashMonthNames{
    "Month1", "Month2", "Month3", "Month4",  "Month5",  "Month6",
    "Month7", "Month8", "Month9", "Month10", "Month11", "Month12"};

}  // namespace

// TCashSingle --------------------------------------------------------------------------------

const ChildTable& TCashSingle::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"StoredCurrency", 0, &ChildOf<&TCashSingle::FStoredCurrency>},
                                   {"StoredValue", 1, &ChildOf<&TCashSingle::FStoredValue>}});
    return table;
}

// GetValueIn gets here only when a conversion is needed, so a plain TCashSingle that holds 0 or is
// read in its stored currency still works.
const TCurrencyExchange* TCashSingle::Exchange() const {
    throw AbstractError();
}

float TCashSingle::GetValueIn(TCurrency c) const {
    const TCurrency stored = StoredCurrency();
    const float amount = StoredValue();
    // 0 is 0 in every currency, also before the value has a farm above it.
    if (c == stored || amount == 0) return amount;
    const TCurrencyExchange* exchange = Exchange();
    if (!exchange) throw Error("A money value outside a farm has no exchange rates.");
    const double from = exchange->GetRate(stored);
    const double to = exchange->GetRate(c);
    if (!isUsable(from) || !isUsable(to)) return amount;
    // An amount of 100 stored at a rate of 0.5 and read in a currency with rate 2 gives 100 * 0.5
    // / 2 = 25.
    return static_cast<float>(static_cast<double>(amount) * from / to);
}

void TCashSingle::SetValueIn(TCurrency c, float x) {
    SetStoredCurrency(c);
    SetStoredValue(x);
}

void TCashSingle::WriteStream(MemoryStream& s) {
    FStoredCurrency.WriteStream(s);
    FStoredValue.WriteStream(s);
}

void TCashSingle::ReadStream(MemoryStream& s) {
    FStoredCurrency.ReadStream(s);
    FStoredValue.ReadStream(s);
}

void TCashSingle::WriteStreamNZD(MemoryStream& s) {
    s.WriteSingle(GetValueIn(TCurrency::cNZD));
}

void TCashSingle::ReadStreamNZD(MemoryStream& s) {
    FStoredValue.ReadStream(s);
    // The stream holds no currency in this form; without this line the amount would be taken in
    // whichever currency the value had before.
    SetStoredCurrency(TCurrency::cNZD);
}

void TCashSingle::WriteJSON(std::string& out, std::string_view tag, int indent,
                            std::string_view comma, std::string_view) {
    out.append(static_cast<std::size_t>(indent), ' ');
    if (!tag.empty()) {
        out += '"';
        out += tag;
        out += "\": ";
    }
    out += SingleToText(GetValueIn(TCurrency::cNZD));
    out += comma;
    out += LineEnd;
}

char TCashSingle::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    double amount = 0;
    if (item.Quoted) throw JSONTypeError({}, TJSONKind::Number);
    if (!TryTextToFloat(item.Content, amount))
        throw ConvertError("'" + item.Content + "' is not a valid floating point value");
    CheckReadFinite(static_cast<float>(amount));
    SetValueIn(TCurrency::cNZD, static_cast<float>(amount));
    return end;
}

// TFarmCashSingle ----------------------------------------------------------------------------

const TCurrencyExchange* TFarmCashSingle::Exchange() const {
    ExchangeOwner* farm = FindExchangeOwner(const_cast<TFarmCashSingle*>(this));
    return farm ? &farm->Exchange() : nullptr;
}

void TFarmCashSingle::ReadStream(MemoryStream& s) {
    // Version 6385 reads a bare amount, 6386 a currency byte and then the amount. Writing has no
    // such branch: the inherited WriteStream emits the newer layout.
    if (ReadFileVersion() < StoredCurrencyVersion)
        ReadStreamNZD(s);
    else
        TCashSingle::ReadStream(s);
}

// TFarmCashSingle12 --------------------------------------------------------------------------

TFarmCashSingle12::TFarmCashSingle12(TUndoObject* parent)
    : TUndoObject(parent), FArr(FilledArray<TFarmCashSingle, 12>(this)) {}

const ChildTable& TFarmCashSingle12::Children() {
    static const ChildTable table = []<std::size_t... I>(std::index_sequence<I...>) {
        return ChildTable(TUndoObject::Children(),
                          {ChildRow{CashMonthNames[I], static_cast<std::int32_t>(I),
                                    [](TUndoObject& owner) -> TUndoObject* {
                                        return &static_cast<TFarmCashSingle12&>(owner).FArr[I];
                                    }}...});
    }
    (std::make_index_sequence<12>{});
    return table;
}

// Going through SetValue also moves each month's stored currency to the display currency.
void TFarmCashSingle12::Clear() {
    for (int i = 1; i <= 12; ++i) SetValue(i, 0);
}

// Compares converted amounts, so months stored in different currencies can still match. The
// negated == makes a NaN month count as different.
bool TFarmCashSingle12::Invariant() const {
    const float first = GetValue(1);
    for (int i = 2; i <= 12; ++i)
        if (!(GetValue(i) == first)) return false;
    return true;
}

// Each month is divided before it is added and the running sum is rounded to single each time;
// adding first and dividing once could change the last digits.
float TFarmCashSingle12::Mean() const {
    float sum = 0;
    for (int i = 1; i <= 12; ++i)
        sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(GetValue(i)) / 12);
    return sum;
}

float TFarmCashSingle12::Max() const {
    float result = GetValue(1);
    for (int i = 2; i <= 12; ++i) result = std::max(result, GetValue(i));
    return result;
}

float TFarmCashSingle12::Min() const {
    float result = GetValue(1);
    for (int i = 2; i <= 12; ++i) result = std::min(result, GetValue(i));
    return result;
}

std::string TFarmCashSingle12::AsString() const {
    if (Invariant()) return FormatFloat(FFormat, Mean());
    // With the format 0.00, months from 2 to 7 give "2.00 - 7.00" and months from 0 to 7 give "0 -
    // 7.00". The test uses the unformatted minimum, so 0.001 still goes through the format.
    const float low = Min();
    if (low != 0) return FormatFloat(FFormat, low) + " - " + FormatFloat(FFormat, Max());
    return "0 - " + FormatFloat(FFormat, Max());
}

void TFarmCashSingle12::WriteStream(MemoryStream& s) {
    for (auto& value : FArr) value.WriteStream(s);
}

void TFarmCashSingle12::ReadStream(MemoryStream& s) {
    for (auto& value : FArr) value.ReadStream(s);
}

// TMissingCashSingle -------------------------------------------------------------------------

const ChildTable& TMissingCashSingle::Children() {
    static const ChildTable table(TMissingObject::Children(),
                                  {{"Value", 1, &ChildOf<&TMissingCashSingle::FValue>}});
    return table;
}

void TMissingCashSingle::SetValue(float x) {
    FValue.SetValue(x);
    SetExists(true);
}

std::string TMissingCashSingle::AsString() const {
    return Exists() ? FormatFloat(FFormat, FValue.Value()) : std::string();
}

void TMissingCashSingle::SetAsString(std::string_view text) {
    if (takePresenceFrom(text)) SetValue(singleFromText(text));
}

void TMissingCashSingle::Annul() {
    SetExists(false);
    // Written to FValue directly, since this class's own SetValue would mark the value present
    // again.
    FValue.SetValue(0);
}

void TMissingCashSingle::Assign(const TMissingObject& other) {
    if (const auto* same = dynamic_cast<const TMissingCashSingle*>(&other))
        FValue.SetValue(same->Value());
    TMissingObject::Assign(other);
}

void TMissingCashSingle::WriteStream(MemoryStream& s) {
    FExists.WriteStream(s);
    FValue.WriteStream(s);
}

void TMissingCashSingle::ReadStream(MemoryStream& s) {
    FExists.ReadStream(s);
    FValue.ReadStream(s);
}

void TMissingCashSingle::ReadValueOnly(MemoryStream& s) {
    FValue.ReadStream(s);
    // This form holds no flag, so 0 and negative amounts come out absent, though FValue keeps the
    // amount read. Value() may have to convert, which needs the exchange rates to be reachable by
    // now.
    SetExists(FValue.Value() > 0);
}

}  // namespace verdane
