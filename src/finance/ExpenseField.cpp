/*
 * Converts one expense line between units: the amount is stored with its unit, brought to a farm
 * total through the plan's denominators, and divided again for another unit. A line set to the
 * model takes its cost from the plan instead, and a group total answers the figures stored by
 * SetTotals. The line's timing spreads a yearly figure over the months.
 */
#include "finance/ExpenseField.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "farm/Plan.h"
#include "finance/ExpenseTiming.h"
#include "finance/ExpenseYear.h"

namespace verdane {

const ClassInfo& TExpenseField::Info = RegisterClass<TExpenseField>("TExpenseField");

namespace {

std::string denomLabel(const TUndoObject& sender) {
    return ExpDenomLabel(static_cast<const TUndoByte&>(sender).Value());
}

}  // namespace

// Under a parent that is not a TExpenseYear the cast gives nullptr, and Plan() then returns
// nullptr too.
TExpenseField::TExpenseField(TUndoObject* parent, std::string caption)
    : TUndoObject(parent),
      FTiming(std::make_unique<TExpenseTiming>(this)),
      m_caption(std::move(caption)),
      m_year(dynamic_cast<TExpenseYear*>(parent)) {
    FDenom.SetOnGetLabel(&denomLabel);
    FLastDenom.SetOnGetLabel(&denomLabel);
    const SuppressGuard quiet(*this);
    FDenom.SetValue(static_cast<std::uint8_t>(TExpDenom::edTotal));
    FLastDenom.SetValue(static_cast<std::uint8_t>(TExpDenom::edTotal));
}

TExpenseField::~TExpenseField() = default;

const ChildTable& TExpenseField::Children() {
    static const ChildTable table({{"Denom", 0, &ChildOf<&TExpenseField::FDenom>},
                                   {"LastDenom", 1, &ChildOf<&TExpenseField::FLastDenom>},
                                   {"Value", 2, &ChildOf<&TExpenseField::FValue>},
                                   {"Timing", 3, &ChildOf<&TExpenseField::FTiming>}});
    return table;
}

void TExpenseField::SetDenom(TExpDenom denom) {
    // Without this exit a repeated unit would copy itself into LastDenom and lose the previous
    // one.
    if (denom == Denom()) return;
    FLastDenom.SetValue(FDenom.Value());
    FDenom.SetValue(static_cast<std::uint8_t>(denom));
}

TPlan* TExpenseField::Plan() const {
    return m_year ? m_year->Plan() : nullptr;
}

float TExpenseField::GetTotal(std::int32_t c) const {
    // The model is tested first, even for a group total, and 0 asks for the annual cost whatever c
    // is. For an entered line, 5 per cow with 300 cows gives 1500; without a plan only edTotal
    // yields its amount.
    if (Denom() == TExpDenom::edModel) return GetModelValue(0);
    if (m_isTotal) return FTotTotal;
    TPlan* plan = Plan();
    const float value = Value();
    switch (Denom()) {
        case TExpDenom::edTotal:
            return value;
        case TExpDenom::edPerMS:
            return plan ? value * plan->GetDenomMS(c) : 0.0f;
        case TExpDenom::edPerCow:
            return plan ? value * plan->GetDenomCows(c) : 0.0f;
        case TExpDenom::edPerHa:
            return plan ? value * plan->DenomArea() : 0.0f;
        case TExpDenom::edPerLitre:
            return plan ? value * plan->GetDenomVol(c) : 0.0f;
        default:
            return 0.0f;
    }
}

float TExpenseField::perUnit(TExpDenom unit, float denominator, std::int32_t c) const {
    // Returning Value directly avoids a multiply and divide, and works without a plan or with a
    // denominator of 0.
    if (Denom() == unit) return Value();
    // Written as a negation so that a NaN denominator also gives 0. With 5 per cow, 300 cows and
    // 100 ha, the cost per hectare is 1500 / 100 = 15.
    if (!(denominator > 0.0f)) return 0.0f;
    return GetTotal(c) / denominator;
}

float TExpenseField::GetPerHa(std::int32_t c) const {
    if (m_isTotal) return FTotPerHa;
    TPlan* plan = Plan();
    return perUnit(TExpDenom::edPerHa, plan ? plan->DenomArea() : 0.0f, c);
}

float TExpenseField::GetPerCow(std::int32_t c) const {
    if (m_isTotal) return FTotPerCow;
    TPlan* plan = Plan();
    return perUnit(TExpDenom::edPerCow, plan ? plan->GetDenomCows(c) : 0.0f, c);
}

float TExpenseField::GetPerMS(std::int32_t c) const {
    if (m_isTotal) return FTotPerMS;
    TPlan* plan = Plan();
    return perUnit(TExpDenom::edPerMS, plan ? plan->GetDenomMS(c) : 0.0f, c);
}

float TExpenseField::GetPerLitre(std::int32_t c) const {
    if (m_isTotal) return FTotPerLitre;
    TPlan* plan = Plan();
    return perUnit(TExpDenom::edPerLitre, plan ? plan->GetDenomVol(c) : 0.0f, c);
}

// Stores x as given. A line on the model leaves it here, with edModel kept as LastDenom; the other
// four setters do the same for their unit.
void TExpenseField::SetTotal(std::int32_t, float x) {
    SetValue(x);
    SetDenom(TExpDenom::edTotal);
}

void TExpenseField::SetPerHa(std::int32_t, float x) {
    SetValue(x);
    SetDenom(TExpDenom::edPerHa);
}

void TExpenseField::SetPerCow(std::int32_t, float x) {
    SetValue(x);
    SetDenom(TExpDenom::edPerCow);
}

void TExpenseField::SetPerMS(std::int32_t, float x) {
    SetValue(x);
    SetDenom(TExpDenom::edPerMS);
}

void TExpenseField::SetPerLitre(std::int32_t, float x) {
    SetValue(x);
    SetDenom(TExpDenom::edPerLitre);
}

float TExpenseField::GetTotalByMonth(std::int32_t c) const {
    // The plan gives model costs by month already, so the timing is not applied. Otherwise a total
    // of 1200 with a multiplier of 0.25 gives 300.
    if (Denom() == TExpDenom::edModel) return GetModelValue(c);
    return GetTotal(c) * FTiming->GetMultiplier(MonthCodeMonth(c));
}

float TExpenseField::GetModelValue(std::int32_t c) const {
    TPlan* plan = Plan();
    if (!plan) return 0.0f;
    // A line left at emNone, the initial state, costs 0 on the model.
    switch (m_modelState) {
        case TExpModel::emCons:
            return plan->GetModelConservation(c);
        case TExpModel::emCash:
            return plan->GetModelCashCrop(c);
        case TExpModel::emForage:
            return plan->GetModelForage(c);
        case TExpModel::emBoughtFeed:
            return plan->GetModelFeed(c);
        case TExpModel::emCalfFeed:
            return plan->GetModelCalfFeed(c);
        case TExpModel::emGrazing:
            return plan->GetModelGrazing(c);
        case TExpModel::emNitrogen:
            return plan->GetModelNitrogen(c);
        case TExpModel::emRegrassing:
            return plan->GetModelRegrassing(c);
        case TExpModel::emHealth:
            return plan->GetModelHealth(c);
        case TExpModel::emShed:
            return plan->GetModelShedCost(c);
        case TExpModel::emBreeding:
            return plan->GetModelBreeding(c);
        default:
            return 0.0f;
    }
}

// Five floats in a row let a swapped pair compile unnoticed; total comes last. The figures stay as
// stored until the next call.
void TExpenseField::SetTotals(float perHa, float perCow, float perMS, float perLitre, float total) {
    FTotPerHa = perHa;
    FTotPerCow = perCow;
    FTotPerMS = perMS;
    FTotPerLitre = perLitre;
    FTotTotal = total;
}

void TExpenseField::WriteStream(MemoryStream& s) {
    FDenom.WriteStream(s);
    FLastDenom.WriteStream(s);
    FValue.WriteStream(s);
    FTiming->WriteStream(s);
}

void TExpenseField::ReadStream(MemoryStream& s) {
    // The version decides which fields the data holds: 6339 has neither LastDenom nor the timing,
    // 6340 has LastDenom, and 6391 has both. A field that is not read keeps its current value.
    const std::int16_t version = ReadFileVersion();
    FDenom.ReadStream(s);
    if (version > 6339) FLastDenom.ReadStream(s);
    FValue.ReadStream(s);
    if (version > 6390) FTiming->ReadStream(s);
}

}  // namespace verdane
