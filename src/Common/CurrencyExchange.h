#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

enum class TCurrency : std::uint8_t { cUSD, cNZD, cBRL };

// The process-wide currency in which cash values are shown and entered; cNZD at program start.
TCurrency DisplayCurrency();
void SetDisplayCurrency(TCurrency currency);
// Back to cNZD (tests).
void ResetDisplayCurrency();

// Sets the display currency for a scope, for example cNZD while built-in prices are made.
class DisplayCurrencyGuard {
public:
    explicit DisplayCurrencyGuard(TCurrency currency);
    ~DisplayCurrencyGuard();
    DisplayCurrencyGuard(const DisplayCurrencyGuard&) = delete;
    DisplayCurrencyGuard& operator=(const DisplayCurrencyGuard&) = delete;

private:
    TCurrency m_previous;
};

// "USD", "NZD" or "BRL"; empty for a code outside the enumeration (a damaged file).
std::string CurrencyCode(TCurrency currency);

// Exchange rates in United States dollars per unit; the dollar itself is 1 and has no field.
// A rate is usable only when it is finite and above 0: conversions that would need another rate
// leave the amount unconverted rather than answer infinity or not-a-number.
class TCurrencyExchange : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCurrencyExchange(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // 1 for cUSD; 0 for a code outside the enumeration.
    float GetRate(TCurrency c) const;
    // Raises Error for a rate that is not above 0; nothing happens for cUSD.
    void SetRate(TCurrency c, float x);
    // Units of c that one New Zealand dollar buys; 1 when a rate it needs is not usable.
    double GetPerNZD(TCurrency c) const;
    // NZD rate × 7000 + BRL rate × 9000, truncated: equal on farms that share their rates.
    std::int64_t CheckSum() const;

    // Legacy body: a 32-bit count (2, ignored on reading), then the NZD and BRL rates.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FNZD{this};
    TUndoSingle FBRL{this};
};

// A farm's currency settings: its rates, and whether prices may be edited only in one currency.
// Owned by the farm, which it tells when a rate or setting changes.
class TFarmCurrencyExchange : public TCurrencyExchange {
public:
    static const ClassInfo& Info;
    explicit TFarmCurrencyExchange(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool RestrictEdit() const { return FRestrictEdit.Value(); }
    void SetRestrictEdit(bool isRestricted) { FRestrictEdit.SetValue(isRestricted); }
    TCurrency EditCurrency() const { return static_cast<TCurrency>(FEditCurrency.Value()); }
    void SetEditCurrency(TCurrency c) { FEditCurrency.SetValue(static_cast<std::uint8_t>(c)); }

    bool CanEdit() const;
    // Empty while prices may be edited, else the notice naming the edit currency.
    std::string Warning() const;
    // The display currency in brackets, e.g. "(NZD)".
    static std::string Abbrev();

    // Touches the owning farm's financial results, then reports as usual.
    void Change() override;

    // Legacy body: the rates, then RestrictEdit and EditCurrency (files from version 6387).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FRestrictEdit{this};
    TUndoByte FEditCurrency{this};
};

// Implemented by the object that owns a farm's currency settings (the farm). Cash values convert
// with the settings of the nearest such ancestor, and the settings tell it of every change.
class ExchangeOwner {
public:
    virtual TFarmCurrencyExchange& Exchange() = 0;
    // Money results are recomputed when next read.
    virtual void TouchFinancial() = 0;

protected:
    ~ExchangeOwner() = default;
};

// The nearest ancestor of `object` (itself included) that owns currency settings, or null.
ExchangeOwner* FindExchangeOwner(TUndoObject* object);

}  // namespace verdane
