/*
 * Holds the Overseer property page of one pastoral block without any widgets. Refresh finds the
 * selected block and its plan, fills the page fields from them and signals onContentChanged so
 * that a widget can show them. Each validate handler goes the other way and writes one edited
 * field to the farm data. Fields are addressed by their position in All(), and the same number is
 * passed to OverseerNumberValue and OverseerListValue, so these orders must agree.
 */
#include "overseer/pages/FrameOverseerBlockFields.h"

#include "Common/OptionalValues.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameOverseerBlockFields::Class() {
    return DeclareFrameDisplayClass<TFrameOverseerBlockFields>(
        "TFrameOverseerBlockFields", TFrameProperties::Class(),
        {"Overseer Fields", "overseer", 332});
}

namespace {

// ChooseOnly makes the widget use a pure drop-down list, without typed text.
TOverseerPageField blockListField(const char* caption, std::vector<std::string> items, int width) {
    TOverseerPageField field;
    field.FieldKind = TOverseerPageField::Kind::List;
    field.Caption = caption;
    field.Items = std::move(items);
    field.FieldWidth = width;
    field.ChooseOnly = true;
    return field;
}

TOverseerPageField blockNumberField(const char* caption, const char* suffix, int decimals) {
    TOverseerPageField field;
    field.FieldKind = TOverseerPageField::Kind::Number;
    field.Caption = caption;
    field.Suffix = suffix;
    field.Decimals = decimals;
    return field;
}

}  // namespace

// The positions used by the handlers below run from 0 for the region to 14 for organic S.
TFrameOverseerBlockFields::TFrameOverseerBlockFields() {
    OverseerPagePanel(*this);
    edtRegion = blockListField("Region", OverseerRegionItems(), 150);
    edtTopography = blockListField("Topography", OverseerTopographyItems(), 150);
    edtKmFromCoast = blockNumberField("Distance Fom Coast", "km", 0);
    edtRainfall = blockNumberField("Rainfall", "mm", 0);
    edtTemperature = blockNumberField("Temperature", "\u00b0C", 1);
    edtIrrigRate = blockNumberField("Irrigation", "mm/yr", 0);
    edtIrrigMonth1 = blockListField("From start of", OverseerMonthItems(), 80);
    edtIrrigMonth1.Indented = true;
    edtIrrigMonth2 = blockListField("To end of", OverseerMonthItems(), 80);
    edtIrrigMonth2.Indented = true;
    edtSoilOrder = blockListField("Soil Order", OverseerSoilOrderItems(), 150);
    edtFertP = blockNumberField("Olsen P", "", 1);
    edtFertK = blockNumberField("QT K", "", 1);
    edtFertCa = blockNumberField("QT Ca", "", 1);
    edtFertMg = blockNumberField("QT Mg", "", 1);
    edtFertNa = blockNumberField("QT Na", "", 1);
    edtFertS = blockNumberField("Organic S", "", 1);
}

TFrameOverseerBlockFields::~TFrameOverseerBlockFields() = default;

void TFrameOverseerBlockFields::Refresh() {
    TFrameProperties::Refresh();
    // Anything but a pastoral block gives null here, and FPlan is then null as well.
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    FPlan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
    // The region belongs to the plan, not the block, so field 0 is filled here and the loop starts
    // at 1.
    edtRegion.Text = FPlan ? FPlan->Overseer().RegionAsString() : std::string();
    std::vector<TOverseerPageField*> fields = All();
    for (int field = 1; field < static_cast<int>(fields.size()); ++field) {
        TOverseerPageField& edit = *fields[static_cast<std::size_t>(field)];
        // Without a block the page is emptied: texts are cleared, and only number fields are
        // marked missing.
        if (!FBlock) {
            edit.Text.clear();
            edit.IsMissing = edit.FieldKind == TOverseerPageField::Kind::Number;
            continue;
        }
        TOverseerBlockFields& inputs = FBlock->Overseer();
        // A null result means that the field is not a number, and its text is then taken as a list
        // entry.
        if (const TMissingSingle* number = OverseerNumberValue(inputs, field)) {
            edit.IsMissing = number->Missing();
            // The value is read only when it exists; a missing one shows as 0.0 with IsMissing
            // set.
            edit.Value = edit.IsMissing ? 0.0 : number->Value();
            edit.Text = number->AsString();
        } else {
            edit.Text = OverseerListText(inputs, field);
        }
    }
    // Runs without a block too, so that the widget shows the emptied fields.
    if (onContentChanged) onContentChanged();
}

// The field must be a list field, here 1, 6, 7 or 8, because the looked-up pointer is used without
// a check. Position 2 is stored as 2, while the first item, position 0, and a negative position
// both make the value absent.
void TFrameOverseerBlockFields::validateList(int field) {
    if (!FBlock) return;
    const TOverseerPageField& edit = *All()[static_cast<std::size_t>(field)];
    const int position = edit.ItemIndex();
    TMissingInteger& value = *OverseerListValue(FBlock->Overseer(), field);
    if (position > 0)
        value.SetValue(position);
    else
        value.SetExists(false);
}

// For number fields only, here 2 to 5 and 9 to 14. An entered 0 is stored as a real value; only a
// missing entry makes the value absent.
void TFrameOverseerBlockFields::validateNumber(int field) {
    if (!FBlock) return;
    const TOverseerPageField& edit = *All()[static_cast<std::size_t>(field)];
    TMissingSingle& value = *OverseerNumberValue(FBlock->Overseer(), field);
    if (edit.IsMissing)
        value.SetExists(false);
    else
        value.SetValue(static_cast<float>(edit.Value));
}

// Writes to the plan, so the change is not limited to the selected block. The list position is
// passed on as it is.
void TFrameOverseerBlockFields::edtRegionValidate() {
    if (FPlan) SetOverseerRegion(*FPlan, edtRegion.ItemIndex());
}
void TFrameOverseerBlockFields::edtTopographyValidate() {
    validateList(1);
}
void TFrameOverseerBlockFields::edtKmFromCoastValidate() {
    validateNumber(2);
}
void TFrameOverseerBlockFields::edtRainfallValidate() {
    validateNumber(3);
}
void TFrameOverseerBlockFields::edtTemperatureValidate() {
    validateNumber(4);
}
void TFrameOverseerBlockFields::edtIrrigRateValidate() {
    validateNumber(5);
}
// The irrigation months are list fields 6 and 7, stored as list positions.
void TFrameOverseerBlockFields::edtIrrigMonth1Validate() {
    validateList(6);
}
void TFrameOverseerBlockFields::edtIrrigMonth2Validate() {
    validateList(7);
}
void TFrameOverseerBlockFields::edtSoilOrderValidate() {
    validateList(8);
}
// From here on the handlers cover the soil test numbers, fields 9 to 14.
void TFrameOverseerBlockFields::edtFertPValidate() {
    validateNumber(9);
}
void TFrameOverseerBlockFields::edtFertKValidate() {
    validateNumber(10);
}
void TFrameOverseerBlockFields::edtFertCaValidate() {
    validateNumber(11);
}
void TFrameOverseerBlockFields::edtFertMgValidate() {
    validateNumber(12);
}
void TFrameOverseerBlockFields::edtFertNaValidate() {
    validateNumber(13);
}
void TFrameOverseerBlockFields::edtFertSValidate() {
    validateNumber(14);
}

}  // namespace verdane
