/*
 * Holds one intake quantity as two stored fields, energy and dry matter, and derives the other
 * measures on request. Standard dry matter and stock units come from the energy alone, so they
 * follow a change of ME at once and take no notice of DM. The three lookups by code differ in
 * giving daily or period values and in how the quantity is named.
 */
#include "model/IntakeSubField.h"

namespace verdane {

namespace {

// Stock units from megajoules of metabolisable energy per day.
constexpr double StockUnitsPerMJ = 365.0 / 5940.0;

}  // namespace

TIntakeSubField::TIntakeSubField(TDataParent parent) : TDataNode(parent), FME(this), FDM(this) {}

std::string TIntakeSubField::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "ME";
        case 1:
            return "DM";
        default:
            return {};
    }
}

// The indexes match GetChildName. The pointers lead to members of this field, so a caller must not
// delete them.
TDataNode* TIntakeSubField::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FME;
        case 1:
            return &FDM;
        default:
            return nullptr;
    }
}

float TIntakeSubField::Qual() const {
    return FDM.Total() > 0.0f ? FME.Total() / FDM.Total() : StdQuality;
}

// Keeps ME and moves DM: with ME 108, a quality of 12 sets DM to 9. Zero, negative and NaN
// qualities change nothing.
void TIntakeSubField::SetQual(float quality) {
    if (quality > 0.0f) FDM.SetTotal(FME.Total() / quality);
}

// Each call refreshes and returns the same object, so a reference from an earlier call shows the
// new figures too.
TSimpleField1& TIntakeSubField::StdDM() const {
    if (!FStdDM) {
        FStdDM = std::make_unique<TSimpleField1>(this);
        FStdDM->SetDays(GetDays());
    }
    FStdDM->SetTotal(FME.Total() / StdQuality);
    FStdDM->setStoredPerGrazeHa1(FME.PerGrazeHa1() / StdQuality);
    FStdDM->SetDays(GetDays());
    return *FStdDM;
}

float TIntakeSubField::GetByCode(TIntakeCode intake, char denominator) const {
    switch (intake) {
        case TIntakeCode::icDM:
            return FDM.GetDailyByCode(denominator);
        case TIntakeCode::icSM:
            return FME.GetDailyByCode(denominator) / StdQuality;
        case TIntakeCode::icME:
            return FME.GetDailyByCode(denominator);
        case TIntakeCode::icSU:
            // 100 MJ a day gives 100 x 365 / 5940, about 6.14 stock units.
            return static_cast<float>(FME.GetDailyByCode(denominator) * StockUnitsPerMJ);
    }
    return 0.0f;
}

float TIntakeSubField::GetTotalByCode(TIntakeCode intake, char denominator) const {
    switch (intake) {
        case TIntakeCode::icDM:
            return FDM.GetByCode(denominator);
        case TIntakeCode::icSM:
            return FME.GetByCode(denominator) / StdQuality;
        case TIntakeCode::icME:
            return FME.GetByCode(denominator);
        case TIntakeCode::icSU:
            return static_cast<float>(FME.GetByCode(denominator) * StockUnitsPerMJ);
    }
    return 0.0f;
}

// The letters are case-sensitive. Despite the similar name, the values match GetTotalByCode, not
// the daily ones of GetByCode.
float TIntakeSubField::GetByCode1(char letter, char denominator) const {
    switch (letter) {
        case 'D':
            return FDM.GetByCode(denominator);
        case 'M':
            return FME.GetByCode(denominator);
        case 'S':
            return FME.GetByCode(denominator) / StdQuality;
        case 'U':
            return static_cast<float>(FME.GetByCode(denominator) * StockUnitsPerMJ);
        default:
            return 0.0f;
    }
}

}  // namespace verdane
