#pragma once

#include "finance/FinancialParameter.h"

namespace verdane {

// A stock money leaf: the farmer's and sharemilker's dollars with the head numbers and
// kilograms they were counted over. Joined in time (adjacent) the largest head number stays the
// largest; summed over entities of one period it adds. Numbers and kilograms always add.
class TStockFinancialParameter final : public TFinancialParameter {
public:
    explicit TStockFinancialParameter(TDataParent parent) : TFinancialParameter(parent) {}

    float MaxNumber() const { return FMaxNumber; }
    void SetMaxNumber(float number) { FMaxNumber = number; }
    float TotNumber() const { return FTotNumber; }
    void SetTotNumber(float number) { FTotNumber = number; }
    float TotKg() const { return FTotKg; }
    void SetTotKg(float kg) { FTotKg = kg; }

    // A plain money leaf adds its dollars only.
    void AddFrom(const TFinancialParameter& param, bool adjacent) override;
    // The same for a stock leaf, without asking its kind.
    void AddFrom(const TStockFinancialParameter& x, bool adjacent);
    void Clear() override;
    // Total dollars, numbers or kilograms above 0: a leaf of negative dollars alone is nothing.
    bool Any() const override;
    // The dollars split by the farmer's share in percent, and the kilograms.
    void AddValue2(float dollars, float kg, float farmShare);
    void SetValue2(float dollars, float kg, float farmShare);
    // TotNumber when above 0, else MaxNumber.
    float BestNumber() const;
    // By TotNumber when above 0, else by MaxNumber when above 0, else 0.
    float KgPerHead() const;
    float GetDollarsPerHead(TSharePart part) const;
    // 0 without kilograms.
    float GetDollarsPerKg(TSharePart part) const;

private:
    float FMaxNumber = 0.0f;
    float FTotNumber = 0.0f;
    float FTotKg = 0.0f;
};

}  // namespace verdane
