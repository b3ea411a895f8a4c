#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"
#include "finance/MilkPriceType.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// The prices one milk contract pays for one dairy season (June to May): the base of every season
// kind. Owned by a contract's season list. Besides its stored children it keeps Year1 (the season
// year it last priced as primary season), the in-use flag and a retired enabled flag that only
// the legacy streams of the monthly kinds carry; none of these is a stored child.
class TMilkPriceYear : public TFarmObject {
public:
    explicit TMilkPriceYear(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '~'; }

    virtual TMilkPriceType PriceType() const = 0;
    // A one-line price summary for the quality-assurance summary.
    virtual std::string QAString() const = 0;
    virtual std::string ValueAddLabel() const { return "Value Add"; }
    // Levy and premiums 0, the year the clock's.
    virtual void Clear();

    // The owning contract's name, the year and the two last digits of the next year, e.g.
    // "Fonterra 2014-15"; the stored name plays no part.
    std::string Name() const override;
    std::string OldName() const { return FName.Value(); }
    std::int32_t YearFromOldName() const;
    // "(using Fonterra 2014-15)"; a name under ten characters gets " prices" first.
    std::string UsingLabel() const;

    float DairyNZLevy() const { return FDairyNZLevy.Value(); }
    void SetDairyNZLevy(float levy) { FDairyNZLevy.SetValue(levy); }
    // A stored 0 is replaced by the year in the stored name, and that year is stored (so reading
    // can change the season). A year below 1900 or from 3000 answers the clock's year, unstored.
    std::int32_t Year() const;
    void SetYear(std::int32_t year) { FYear.SetValue(year); }
    std::int32_t StoredYear() const { return FYear.Value(); }
    std::int32_t Year1() const { return FYear1; }
    void SetYear1(std::int32_t year) { FYear1 = year; }

    bool IsInUse() const override { return FInUse; }
    void SetInUse(bool inUse) { FInUse = inUse; }
    bool Enabled() const { return FEnabled.Value(); }
    void SetEnabled(bool enabled) { FEnabled.SetValue(enabled); }

    TFarmCashSingle12& Premiums() { return FPremiums; }
    const TFarmCashSingle12& Premiums() const { return FPremiums; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // The identity is cleared first, so that a body without one leaves it empty.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The name and, from file version 6396, the twelve premiums.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

    // The calendar year of the clock.
    static std::int32_t CurrentYear();

protected:
    // "$" or "£" by the farm's context, then the amount as "0.00".
    std::string moneyText(float amount) const;
    // Writes the retired enabled flag, always as false.
    static void writeRetiredEnabled(MemoryStream& s);
    TUndoBoolean& enabledFlag() { return FEnabled; }
    TFarmCashSingle& levyValue() { return FDairyNZLevy; }
    TUndoInteger& yearValue() { return FYear; }

private:
    TFarmCashSingle FDairyNZLevy;
    TUndoInteger FYear;
    TFarmCashSingle12 FPremiums;
    TLifetimeID FLifetimeID;
    TUndoBoolean FEnabled;
    std::int32_t FYear1 = 0;
    bool FInUse = false;
};

}  // namespace verdane
