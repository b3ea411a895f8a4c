#pragma once

#include "Common/CurrencyExchange.h"
#include "Common/OptionalValues.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// An amount of money with the currency it was stored in, read and written through Value in the
// display currency and converted on the fly. New values hold 0 in cUSD; the first store takes
// the currency it is made in.
class TCashSingle : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCashSingle(TUndoObject* parent) : TUndoObject(parent) {}

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The rates to convert with, or null when there are none; abstract here (AbstractError).
    virtual const TCurrencyExchange* Exchange() const;

    TCurrency StoredCurrency() const { return static_cast<TCurrency>(FStoredCurrency.Value()); }
    void SetStoredCurrency(TCurrency c) { FStoredCurrency.SetValue(static_cast<std::uint8_t>(c)); }
    float StoredValue() const { return FStoredValue.Value(); }
    void SetStoredValue(float x) { FStoredValue.SetValue(x); }

    // The amount in c: unchanged in the stored currency, else converted through the rates in
    // double and rounded to single, with no rounding to cents. An amount whose conversion needs
    // a rate that is not above 0 is answered unconverted. Raises Error when a non-zero amount
    // needs converting and there are no rates.
    float GetValueIn(TCurrency c) const;
    void SetValueIn(TCurrency c, float x);
    float Value() const { return GetValueIn(DisplayCurrency()); }
    float V() const { return Value(); }
    void SetValue(float x) { SetValueIn(DisplayCurrency(), x); }
    float NZD() const { return GetValueIn(TCurrency::cNZD); }
    void SetNZD(float x) { SetValueIn(TCurrency::cNZD, x); }

    // Legacy body: the stored currency (one byte) and the amount (binary32).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The amount alone, in New Zealand dollars. Writing converts into the stream only: the
    // value itself keeps its currency.
    void WriteStreamNZD(MemoryStream& s);
    void ReadStreamNZD(MemoryStream& s);

    // The amount in New Zealand dollars as a single number under the value's own key.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    // Reads that number as New Zealand dollars; null leaves the value as it was.
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Number; }

private:
    TUndoByte FStoredCurrency{this};
    TUndoSingle FStoredValue{this};
};

// The cash value of a farm: it converts with the currency settings of the nearest ancestor that
// owns them (the farm). Every cash value of the system is of this class.
class TFarmCashSingle : public TCashSingle {
public:
    static const ClassInfo& Info;
    using TCashSingle::TCashSingle;

    const TCurrencyExchange* Exchange() const override;

    // Files before version 6386 hold only the amount, in New Zealand dollars.
    void ReadStream(MemoryStream& s) override;
};

// Twelve cash values, one per month of the year (children Month1 to Month12).
class TFarmCashSingle12 : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TFarmCashSingle12(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Month i, 1 to 12, in the display currency; callers pass only indexes in that range.
    float GetValue(int i) const { return month(i).Value(); }
    void SetValue(int i, float x) { month(i).SetValue(x); }
    void Clear();
    // Every month equals month 1 exactly.
    bool Invariant() const;
    // Sum of value / 12, accumulated in single precision.
    float Mean() const;
    float Max() const;
    float Min() const;

    // FormatFloat pattern of AsString.
    const std::string& Format() const { return FFormat; }
    void SetFormat(std::string format) { FFormat = std::move(format); }
    // The mean when invariant, else "min - max" (or "0 - max" when the minimum is 0).
    std::string AsString() const;

    // Legacy body: the twelve months' bodies in order.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle& month(int i) { return FArr[static_cast<std::size_t>(i - 1)]; }
    const TFarmCashSingle& month(int i) const { return FArr[static_cast<std::size_t>(i - 1)]; }

    std::array<TFarmCashSingle, 12> FArr;
    std::string FFormat = "0.00";
};

// An optional cash value: the amount in the display currency with its entered flag.
class TMissingCashSingle : public TMissingObject {
public:
    static const ClassInfo& Info;
    explicit TMissingCashSingle(TUndoObject* parent) : TMissingObject(parent) {}

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    float V() const { return Value(); }
    // Stores the amount in the display currency and makes the value present.
    void SetValue(float x);

    const std::string& Format() const { return FFormat; }
    void SetFormat(std::string format) { FFormat = std::move(format); }
    std::string AsString() const override;
    void SetAsString(std::string_view text) override;
    // Absent and amount 0.
    void Annul();
    // Copies other's amount in the display currency, then its flag.
    void Assign(const TMissingObject& other) override;

    // Legacy body: the flag, then the cash value's legacy body.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The cash value's legacy body alone; an amount above 0 reads as present.
    void ReadValueOnly(MemoryStream& s);

private:
    TFarmCashSingle FValue{this};
    std::string FFormat = "0";
};

}  // namespace verdane
