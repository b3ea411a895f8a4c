/*
 * Holds the exchange rates against the United States dollar, a farm's rule on which currency
 * prices may be edited in, and the display currency that the whole process shares. Rates set
 * through SetRate are checked, but those read from a stream are not, so the arithmetic checks them
 * again before it divides or truncates. A change in a farm's settings climbs the parent chain to
 * the nearest ExchangeOwner, whose financial results are touched. The stream methods carry no
 * field names, so reading must follow the order of writing exactly.
 */
#include "Common/CurrencyExchange.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"

#include <cmath>

namespace verdane {

// No tag is passed here, so the XML tags become "CurrencyExchange" and "FarmCurrencyExchange".
const ClassInfo& TCurrencyExchange::Info = RegisterClass<TCurrencyExchange>("TCurrencyExchange");
const ClassInfo& TFarmCurrencyExchange::Info =
    RegisterClass<TFarmCurrencyExchange>("TFarmCurrencyExchange");

namespace {

// The process-wide display currency; the main window and the makers of built-in prices set it.
TCurrency displayCurrency = TCurrency::cNZD;

// The first version whose files hold RestrictEdit and EditCurrency.
constexpr std::int16_t EditSettingsVersion = 6387;

// Zero, negative, infinite and not-a-number rates all fail, so a rate that passes can be divided
// by.
bool isUsable(double rate) {
    return std::isfinite(rate) && rate > 0;
}

// Sets a value's initial content without reporting a change to an owner still being built.
template <class Value, class T>
void setInitial(Value& value, T initial) {
    // The value has no parent while it is set and gets its owner back afterwards, so that later
    // changes are reported.
    TUndoObject* owner = value.Parent();
    value.SetParent(nullptr);
    value.SetValue(initial);
    value.SetParent(owner);
}

}  // namespace

TCurrency DisplayCurrency() {
    return displayCurrency;
}

void SetDisplayCurrency(TCurrency currency) {
    displayCurrency = currency;
}

void ResetDisplayCurrency() {
    displayCurrency = TCurrency::cNZD;
}

// Remembers the currency in force, so nested guards unwind to the outer one's choice and not to
// cNZD.
DisplayCurrencyGuard::DisplayCurrencyGuard(TCurrency currency) : m_previous(displayCurrency) {
    displayCurrency = currency;
}

DisplayCurrencyGuard::~DisplayCurrencyGuard() {
    displayCurrency = m_previous;
}

std::string CurrencyCode(TCurrency currency) {
    switch (currency) {
        case TCurrency::cUSD:
            return "USD";
        case TCurrency::cNZD:
            return "NZD";
        case TCurrency::cBRL:
            return "BRL";
    }
    // Reached when a stored byte was cast to a currency that the enumeration does not have.
    return {};
}

ExchangeOwner* FindExchangeOwner(TUndoObject* object) {
    // ExchangeOwner is not derived from TUndoObject, so only a dynamic_cast on the whole object
    // can tell whether an ancestor implements it.
    for (TUndoObject* o = object; o; o = o->Parent())
        if (auto* owner = dynamic_cast<ExchangeOwner*>(o)) return owner;
    return nullptr;
}

// TCurrencyExchange --------------------------------------------------------------------------

TCurrencyExchange::TCurrencyExchange(TUndoObject* parent) : TUndoObject(parent) {
    setInitial(FNZD, 0.7047f);
    setInitial(FBRL, 0.5646f);
}

const ChildTable& TCurrencyExchange::Children() {
    // Built once, on top of the base class's table. The numbers 0 and 1 are taken here, and the
    // farm's table goes on with 2 and 3.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"NZD", 0, &ChildOf<&TCurrencyExchange::FNZD>},
                                   {"BRL", 1, &ChildOf<&TCurrencyExchange::FBRL>}});
    return table;
}

// Answers the stored rate as it is, even one that is not usable; GetPerNZD is the method that
// guards against those.
float TCurrencyExchange::GetRate(TCurrency c) const {
    switch (c) {
        case TCurrency::cUSD:
            return 1.0f;
        case TCurrency::cNZD:
            return FNZD.Value();
        case TCurrency::cBRL:
            return FBRL.Value();
    }
    return 0.0f;
}

void TCurrencyExchange::SetRate(TCurrency c, float x) {
    // Comes before the check, so for cUSD even a rate of 0 is ignored without an Error.
    if (c == TCurrency::cUSD) return;
    if (!isUsable(x)) throw Error("An exchange rate must be greater than 0.");
    if (c == TCurrency::cNZD)
        FNZD.SetValue(x);
    else if (c == TCurrency::cBRL)
        FBRL.SetValue(x);
}

// Both rates are dollars per unit, so their quotient is the cross rate: with NZD at 0.7047 and BRL
// at 0.5646, one New Zealand dollar buys 0.7047 / 0.5646, about 1.248 BRL. For cUSD the NZD rate
// is already the answer.
double TCurrencyExchange::GetPerNZD(TCurrency c) const {
    const double nzd = FNZD.Value();
    switch (c) {
        case TCurrency::cUSD:
            return isUsable(nzd) ? nzd : 1.0;
        case TCurrency::cNZD:
            return 1.0;
        case TCurrency::cBRL: {
            const double brl = FBRL.Value();
            return isUsable(nzd) && isUsable(brl) ? nzd / brl : 1.0;
        }
    }
    return 1.0;
}

std::int64_t TCurrencyExchange::CheckSum() const {
    // The initial rates give about 4932.9 + 5081.4 = 10014.3, so the result is 10014. The products
    // are taken in double to keep the float rates' digits.
    const double sum =
        static_cast<double>(FNZD.Value()) * 7000 + static_cast<double>(FBRL.Value()) * 9000;
    // Rates from a damaged file must not make the truncation undefined.
    if (!std::isfinite(sum) || std::fabs(sum) >= 9.2e18) return 0;
    // The bound of 9.2e18 lies just under the largest 64-bit signed value, about 9.22e18, so this
    // cast is in range.
    return static_cast<std::int64_t>(sum);
}

void TCurrencyExchange::WriteStream(MemoryStream& s) {
    // The count covers the two rates only; it stays 2 when a farm's settings append their own two
    // values.
    s.WriteInt32(2);
    FNZD.WriteStream(s);
    FBRL.WriteStream(s);
}

void TCurrencyExchange::ReadStream(MemoryStream& s) {
    // Read only to move the stream past the count.
    s.ReadInt32();
    FNZD.ReadStream(s);
    FBRL.ReadStream(s);
}

// TFarmCurrencyExchange ----------------------------------------------------------------------

TFarmCurrencyExchange::TFarmCurrencyExchange(TUndoObject* parent) : TCurrencyExchange(parent) {
    // These values also stand after loading a file too old to hold the two settings into a new
    // object.
    setInitial(FRestrictEdit, true);
    setInitial(FEditCurrency, static_cast<std::uint8_t>(TCurrency::cNZD));
}

const ChildTable& TFarmCurrencyExchange::Children() {
    static const ChildTable table(
        TCurrencyExchange::Children(),
        {{"RestrictEdit", 2, &ChildOf<&TFarmCurrencyExchange::FRestrictEdit>},
         {"EditCurrency", 3, &ChildOf<&TFarmCurrencyExchange::FEditCurrency>}});
    return table;
}

bool TFarmCurrencyExchange::CanEdit() const {
    // Editing is refused only when both hold: restricted to cNZD while cUSD is displayed gives
    // false, and lifting the restriction or displaying cNZD gives true.
    return !(RestrictEdit() && DisplayCurrency() != EditCurrency());
}

std::string TFarmCurrencyExchange::Warning() const {
    if (CanEdit()) return {};
    return "NB. To edit prices, first set currency to " + CurrencyCode(EditCurrency()) + ".";
}

std::string TFarmCurrencyExchange::Abbrev() {
    return "(" + CurrencyCode(DisplayCurrency()) + ")";
}

void TFarmCurrencyExchange::Change() {
    // The owner is touched before the change is reported further, so its money results are already
    // marked by then. Settings without such an ancestor just report.
    if (ExchangeOwner* farm = FindExchangeOwner(Parent())) farm->TouchFinancial();
    TCurrencyExchange::Change();
}

void TFarmCurrencyExchange::WriteStream(MemoryStream& s) {
    TCurrencyExchange::WriteStream(s);
    FRestrictEdit.WriteStream(s);
    FEditCurrency.WriteStream(s);
}

void TFarmCurrencyExchange::ReadStream(MemoryStream& s) {
    TCurrencyExchange::ReadStream(s);
    // An older file has no bytes for these two values; reading them anyway would consume what
    // follows in the stream. The fields then keep what they held.
    if (ReadFileVersion() >= EditSettingsVersion) {
        FRestrictEdit.ReadStream(s);
        FEditCurrency.ReadStream(s);
    }
}

namespace {

// The variable exists so that its initialiser registers the reset at program start.
[[maybe_unused]] const bool displayCurrencyResetRegistered =
    RegisterProcessStateReset("DisplayCurrency", ResetDisplayCurrency);

}  // namespace

}  // namespace verdane
