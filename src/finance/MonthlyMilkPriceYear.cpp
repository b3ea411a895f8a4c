/*
 * Manages the sixteen month records, litre charge and value ratio of the monthly-priced seasons.
 * Records are created without a layout, and StampLayout then gives each its month by position,
 * after creation and again after reads. The legacy read and write helpers handle the fields that
 * follow the lists, and their order must match.
 */
#include "finance/MonthlyMilkPriceYear.h"

#include "Common/FileVersion.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"

#include <algorithm>

namespace verdane {

TMonthlyMilkPriceYear::TMonthlyMilkPriceYear(TUndoObject* parent,
                                             std::unique_ptr<TMilkPriceMonthList> months)
    : TMilkPriceYear(parent), FMonths(std::move(months)), FLitreCharge(this), FVCR(this) {}

// Defined here because the header only declares TMilkPriceMonthList, and the unique_ptr needs the
// full type to delete it.
TMonthlyMilkPriceYear::~TMonthlyMilkPriceYear() = default;

float TMonthlyMilkPriceYear::VCR() const {
    const float ratio = FVCR.Value();
    return ratio == 0.0f ? DefaultVCR : ratio;
}

void TMonthlyMilkPriceYear::createRecords() {
    for (int i = 0; i < MonthCount; ++i) FMonths->AddItem();
}

void TMonthlyMilkPriceYear::StampLayout() {
    const int count = std::min(FMonths->Count(), MonthCount);
    for (int i = 0; i < count; ++i) {
        TMilkPriceMonth* month = FMonths->GetMonth(i);
        // Positions 0 to 6 are June to December, 7 to 11 January to May (7 - 6 = 1), and 12 to 15
        // June to September (15 - 6 = 9).
        month->SetMonth(i < 7 ? i + 6 : i - 6);
        month->SetNextYear(i >= 7);
    }
}

void TMonthlyMilkPriceYear::Clear() {
    TMilkPriceYear::Clear();
    FMonths->Clear();
    FLitreCharge.SetValue(0.0f);
    // VCR() reads this 0 as the default 0.36.
    FVCR.SetValue(0.0f);
}

void TMonthlyMilkPriceYear::ReadStream2(MemoryStream& s) {
    TMilkPriceYear::ReadStream2(s);
    StampLayout();
}

char TMonthlyMilkPriceYear::ReadJSON(MemoryStream& s) {
    const char end = TMilkPriceYear::ReadJSON(s);
    StampLayout();
    return end;
}

// A version 6328 file, for example, holds the charge and the ratio but no levy, year or flag.
void TMonthlyMilkPriceYear::readChargeLevyRatioYear(MemoryStream& s, bool clockYearBefore6329) {
    const std::int16_t v = ReadFileVersion();
    if (v > 6326) FLitreCharge.ReadStream(s);
    if (v < 6344)
        SetDairyNZLevy(0.036f);
    else
        levyValue().ReadStream(s);
    if (v > 6327) FVCR.ReadStream(s);
    if (v < 6329) {
        // When the caller passes false, the year the season already has is kept.
        if (clockYearBefore6329) SetYear(CurrentYear());
    } else {
        yearValue().ReadStream(s);
        enabledFlag().ReadStream(s);
    }
}

void TMonthlyMilkPriceYear::writeChargeLevyRatioYear(MemoryStream& s) {
    FLitreCharge.WriteStream(s);
    levyValue().WriteStream(s);
    FVCR.WriteStream(s);
    yearValue().WriteStream(s);
    writeRetiredEnabled(s);
}

}  // namespace verdane
