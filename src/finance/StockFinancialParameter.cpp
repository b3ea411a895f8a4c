/*
 * Extends a money leaf with head numbers and kilograms, keeps these in step with the dollars when
 * leaves are combined or cleared, and divides by them for per-head and per-kg figures.
 */
#include "finance/StockFinancialParameter.h"

#include <algorithm>

namespace verdane {

namespace {

float perNumber(float value, float totNumber, float maxNumber) {
    // The summed number wins over the largest: 600 dollars over a total of 3 give 200 even if the
    // largest number is 4. With neither above 0 the result is 0, not a division by zero.
    if (totNumber > 0.0f) return value / totNumber;
    if (maxNumber > 0.0f) return value / maxNumber;
    return 0.0f;
}

}  // namespace

void TStockFinancialParameter::AddFrom(const TFinancialParameter& param, bool adjacent) {
    // The dereferenced pointer has the derived type, so the call picks the overload below and does
    // not come back here.
    if (const auto* x = dynamic_cast<const TStockFinancialParameter*>(&param))
        AddFrom(*x, adjacent);
    else
        TFinancialParameter::AddFrom(param, adjacent);
}

void TStockFinancialParameter::AddFrom(const TStockFinancialParameter& x, bool adjacent) {
    TFinancialParameter::AddFrom(x, adjacent);
    FTotKg += x.FTotKg;
    FTotNumber += x.FTotNumber;
    // Largest numbers of 100 and 120 give 120 for consecutive periods, where the same animals may
    // be present in both, and 220 for parallel owners.
    FMaxNumber = adjacent ? std::max(FMaxNumber, x.FMaxNumber) : FMaxNumber + x.FMaxNumber;
}

void TStockFinancialParameter::Clear() {
    TFinancialParameter::Clear();
    FMaxNumber = 0.0f;
    FTotNumber = 0.0f;
    FTotKg = 0.0f;
}

bool TStockFinancialParameter::Any() const {
    return Dollars() > 0.0f || FTotNumber > 0.0f || FMaxNumber > 0.0f || FTotKg > 0.0f;
}

void TStockFinancialParameter::AddValue2(float dollars, float kg, float farmShare) {
    AddValueByShare(dollars, farmShare);
    FTotKg += kg;
}

void TStockFinancialParameter::SetValue2(float dollars, float kg, float farmShare) {
    SetValueByShare(dollars, farmShare);
    FTotKg = kg;
}

float TStockFinancialParameter::BestNumber() const {
    return FTotNumber > 0.0f ? FTotNumber : FMaxNumber;
}

float TStockFinancialParameter::KgPerHead() const {
    return perNumber(FTotKg, FTotNumber, FMaxNumber);
}

float TStockFinancialParameter::GetDollarsPerHead(TSharePart part) const {
    return perNumber(GetDollarsByShare(part), FTotNumber, FMaxNumber);
}

float TStockFinancialParameter::GetDollarsPerKg(TSharePart part) const {
    return FTotKg == 0.0f ? 0.0f : GetDollarsByShare(part) / FTotKg;
}

}  // namespace verdane
