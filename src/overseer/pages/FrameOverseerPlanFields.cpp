/*
 * Shows one set of Overseer inputs for a whole plan and writes edits back to its pastoral blocks.
 * Refresh finds the plan from the selected object, then fills the Text of the fields: the region
 * from the plan itself, the rest through summary, which gathers the blocks' texts. The validate
 * methods go the other way, storing Text in the blocks through validateList or validateNumber, or
 * in the plan for the region. Fields are passed as positions in All(), so the numbers here must
 * match that order. Without a plan the fields are blank and edits store nothing.
 */
#include "overseer/pages/FrameOverseerPlanFields.h"

#include "Common/OptionalValues.h"
#include "Common/UUtility.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cctype>

namespace verdane {

const TFrameDisplayClass& TFrameOverseerPlanFields::Class() {
    return DeclareFrameDisplayClass<TFrameOverseerPlanFields>("TFrameOverseerPlanFields",
                                                              TFrameProperties::Class(),
                                                              {"Overseer Fields", "overseer", 333});
}

namespace {

// Compares without regard to case. The sizes are tested first because std::equal reads as many
// characters from b as a has, and the characters are taken as unsigned because std::tolower is
// undefined for negative values other than EOF.
bool planFieldsSameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Strips spaces only, not tabs: in "  12 " the first kept character is at 2 and the last at 3, so
// two characters are returned. Text of nothing but spaces gives an empty string, which
// validateNumber stores as an absent value.
std::string planFieldsTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TOverseerPageField planListField(const char* caption, std::vector<std::string> items, int width,
                                 bool chooseOnly = false) {
    TOverseerPageField field;
    field.FieldKind = TOverseerPageField::Kind::List;
    field.Caption = caption;
    field.Items = std::move(items);
    field.FieldWidth = width;
    field.ChooseOnly = chooseOnly;
    return field;
}

// FieldKind keeps its default, Text, even for numeric inputs, so the field can show "(multiple)"
// as well as a number.
TOverseerPageField planTextField(const char* caption, const char* suffix = "") {
    TOverseerPageField field;
    field.Caption = caption;
    field.Suffix = suffix;
    return field;
}

}  // namespace

// Captions, items and widths are set once here; Refresh later changes only the Text of the fields.
// Region alone is choose only, so the other lists can hold text that is not among their items.
TFrameOverseerPlanFields::TFrameOverseerPlanFields() {
    OverseerPagePanel(*this);
    edtRegion = planListField("Region", OverseerRegionItems(), 150, true);
    edtTopography = planListField("Topography", OverseerTopographyItems(), 150);
    edtKmFromCoast = planTextField("Distance from Coast", "km");
    edtRainfall = planTextField("Rainfall", "mm");
    edtTemperature = planTextField("Temperature", "\u00b0C");
    edtIrrigRate = planTextField("Irrigation", "mm/yr");
    edtIrrigMonth1 = planListField("From start of", OverseerMonthItems(), 80);
    edtIrrigMonth1.Indented = true;
    edtIrrigMonth2 = planListField("To end of", OverseerMonthItems(), 80);
    edtIrrigMonth2.Indented = true;
    edtSoilOrder = planListField("Soil Order", OverseerSoilOrderItems(), 150);
    edtFertP = planTextField("Olsen P");
    edtFertK = planTextField("QT K");
    edtFertCa = planTextField("QT Ca");
    edtFertMg = planTextField("QT Mg");
    edtFertNa = planTextField("QT Na");
    edtFertS = planTextField("Organic S");
}

TFrameOverseerPlanFields::~TFrameOverseerPlanFields() = default;

void TFrameOverseerPlanFields::Refresh() {
    TFrameProperties::Refresh();
    FPlan = nullptr;
    // A farm gives its own plan and a plan is used directly; another object is asked for the plan
    // among its ancestors. With nothing selected the casts give null, FPlan stays null and the
    // fields are blanked.
    if (auto* farm = dynamic_cast<TFarm*>(SelObject()))
        FPlan = farm->Plan();
    else if (auto* plan = dynamic_cast<TPlan*>(SelObject()))
        FPlan = plan;
    else if (auto* object = dynamic_cast<TUndoObject*>(SelObject()))
        FPlan = object->GetAncestor<TPlan>();
    edtRegion.Text = FPlan ? FPlan->Overseer().RegionAsString() : std::string();
    // Position 0, the region, is left out of the loop because it is stored on the plan and not on
    // the blocks.
    std::vector<TOverseerPageField*> fields = All();
    // Topography, distance, rainfall, soil order, temperature, irrigation, the two months and
    // the soil tests, in that order.
    for (const int field : {1, 2, 3, 8, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        fields[static_cast<std::size_t>(field)]->Text = summary(field);
    // Called last so that the listener finds the new texts; the test is needed because calling an
    // empty std::function throws.
    if (onContentChanged) onContentChanged();
}

// FList is working space, cleared on entry, that collects the distinct texts of the blocks. Texts
// 800, 800 and 950 leave two entries and give "(multiple)"; 800 from three blocks leaves one and
// is shown as it is. A blank text counts as a text of its own, so a blank beside 800 also gives
// "(multiple)".
std::string TFrameOverseerPlanFields::summary(int field) {
    FList.clear();
    if (!FPlan) return {};
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) {
        TOverseerBlockFields& inputs = blocks.GetBlock(i)->Overseer();
        // Null here means the position is not a number field, so the text comes from the list
        // lookup instead.
        const TMissingSingle* number = OverseerNumberValue(inputs, field);
        const std::string text = number ? number->AsString() : OverseerListText(inputs, field);
        const bool known = std::any_of(
            FList.begin(), FList.end(),
            [&text](const std::string& other) { return planFieldsSameText(text, other); });
        if (!known) FList.push_back(text);
    }
    if (FList.empty()) return {};
    return FList.size() == 1 ? FList.front() : std::string(Multiple);
}

// The position must be 1, 6, 7 or 8: OverseerListValue gives null for others, and its result is
// dereferenced for each block.
void TFrameOverseerPlanFields::validateList(int field) {
    const TOverseerPageField& edit = *All()[static_cast<std::size_t>(field)];
    // "(multiple)" is a summary and not an entry. Without this test ItemIndex would give -1 and
    // the blocks' differing values would be cleared.
    if (!FPlan || edit.Text == Multiple) return;
    const int position = edit.ItemIndex();
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) {
        TMissingInteger& value = *OverseerListValue(blocks.GetBlock(i)->Overseer(), field);
        // Position 0 is the blank item and -1 is text that matches no item; both make the value
        // absent.
        if (position > 0)
            value.SetValue(position);
        else
            value.SetExists(false);
    }
}

// The position must be 2 to 5 or 9 to 14, those for which OverseerNumberValue gives a value to
// dereference.
void TFrameOverseerPlanFields::validateNumber(int field) {
    const TOverseerPageField& edit = *All()[static_cast<std::size_t>(field)];
    if (!FPlan || edit.Text == Multiple) return;
    const std::string text = planFieldsTrimmed(edit.Text);
    double number = 0;
    // Blank text skips the conversion; number then stays 0 but is not used, because the loop below
    // makes the values absent.
    if (!text.empty() && !TryStrToFloat(text, number, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + edit.Text + "' is not a valid floating point value");
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) {
        TMissingSingle& value = *OverseerNumberValue(blocks.GetBlock(i)->Overseer(), field);
        if (text.empty())
            value.SetExists(false);
        else
            value.SetValue(static_cast<float>(number));
    }
}

// One store on the plan is enough, and "(multiple)" needs no test because Refresh does not write
// it to this field.
void TFrameOverseerPlanFields::edtRegionValidate() {
    if (FPlan) SetOverseerRegion(*FPlan, edtRegion.ItemIndex());
}
void TFrameOverseerPlanFields::edtTopographyValidate() {
    validateList(1);
}
void TFrameOverseerPlanFields::edtKmFromCoastValidate() {
    validateNumber(2);
}
void TFrameOverseerPlanFields::edtRainfallValdiate() {
    validateNumber(3);
}
void TFrameOverseerPlanFields::edtTemperatureValidate() {
    validateNumber(4);
}
void TFrameOverseerPlanFields::edtIrrigRateValidate() {
    validateNumber(5);
}
void TFrameOverseerPlanFields::edtIrrigMonth1Validate() {
    validateList(6);
}
void TFrameOverseerPlanFields::edtIrrigMonth2Validate() {
    validateList(7);
}
void TFrameOverseerPlanFields::edtSoilOrderValidate() {
    validateList(8);
}
void TFrameOverseerPlanFields::edtFertPValidate() {
    validateNumber(9);
}
void TFrameOverseerPlanFields::edtFertKValidate() {
    validateNumber(10);
}
void TFrameOverseerPlanFields::edtFertCaValidate() {
    validateNumber(11);
}
void TFrameOverseerPlanFields::edtFertMgValidate() {
    validateNumber(12);
}
void TFrameOverseerPlanFields::edtFertNaValidate() {
    validateNumber(13);
}
void TFrameOverseerPlanFields::edtFertSValidate() {
    validateNumber(14);
}

}  // namespace verdane
