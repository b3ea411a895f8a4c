/*
 * Pairs an eaten and a removed sub-field and derives waste and utilisation from the two on each
 * call, storing neither.
 */
#include "model/IntakeField.h"

#include "platform/rtl/Error.h"

namespace verdane {

TIntakeField::TIntakeField(TDataParent parent) : TDataNode(parent), FEaten(this), FRemoved(this) {}

std::string TIntakeField::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "Eaten";
        case 1:
            return "Removed";
        default:
            return {};
    }
}

// The indexes must agree with GetChildName and stay below GetChildCount.
TDataNode* TIntakeField::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FEaten;
        case 1:
            return &FRemoved;
        default:
            return nullptr;
    }
}

TIntakeSubField* TIntakeField::GetByCode(TIntakeUtil util) const {
    switch (util) {
        case TIntakeUtil::iuEaten:
            return &FEaten;
        case TIntakeUtil::iuRemoved:
            return &FRemoved;
    }
    // Reached only by a value outside the enum; TDietField dereferences the result untested
    // because it passes just the two named values.
    return nullptr;
}

float TIntakeField::GetWaste(TIntakeCode intake, char denominator) const {
    return FRemoved.GetByCode(intake, denominator) - FEaten.GetByCode(intake, denominator);
}

TSimpleField1& TIntakeField::GetByMeasure(TFeedMeasure measure) const {
    switch (measure) {
        case TFeedMeasure::fmDM:
            return FRemoved.DM();
        case TFeedMeasure::fmUtilDM:
            return FEaten.DM();
        case TFeedMeasure::fmUtilME:
            return FEaten.ME();
        case TFeedMeasure::fmUtilStdDM:
            return FEaten.StdDM();
        default:
            throw Error("measure not supported");
    }
}

void TIntakeField::SetQual(float quality) {
    FEaten.SetQual(quality);
    FRemoved.SetQual(quality);
}

// Eaten ME of 8 from 10 removed gives 0.8; the test on removed ME also keeps the division away
// from 0.
float TIntakeField::Util() const {
    const float removed = FRemoved.ME().Total();
    return removed > 0.0f ? FEaten.ME().Total() / removed : 1.0f;
}

// Solves Util backwards with eaten ME held fixed: 8 eaten at 0.8 sets removed ME to 10. A util of
// 0 or less changes nothing.
void TIntakeField::SetUtil(float util) {
    if (util > 0.0f) FRemoved.ME().SetTotal(FEaten.ME().Total() / util);
}

}  // namespace verdane
