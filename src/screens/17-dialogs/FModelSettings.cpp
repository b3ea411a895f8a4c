/*
 * Moves the sheep model's parameters between the settings store and cached members. FormShow fills
 * the cache from the store. Each edit handler then updates the cache, writes the store and touches
 * the current farm, in that order, so the store already holds the new value when the farm is
 * touched. FValues runs parallel to NumberFields(), so one index found from a control name serves
 * both the cached number and its key.
 */
#include "screens/17-dialogs/FModelSettings.h"

#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <stdexcept>

namespace verdane {

namespace {

// The match is exact and case-sensitive: "edtkg" gives 3, while "edtKg" is in no row and throws,
// since an unknown name is a programming error and not user input.
std::size_t modelSettingsField(std::string_view control) {
    const std::vector<TModelSettingsNumber>& fields = TfrmModelSettings::NumberFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Control == control) return i;
    throw std::logic_error("no model settings field " + std::string(control));
}

}  // namespace

const std::vector<std::string>& TfrmModelSettings::SteepnessItems() {
    static const std::vector<std::string> items{"Flat", "Rolling", "Steep"};
    return items;
}

const std::vector<std::string>& TfrmModelSettings::MilkProdItems() {
    static const std::vector<std::string> items{"Romney", "Romney + 10 %", "Romney + 20 %"};
    return items;
}

const std::vector<TModelSettingsNumber>& TfrmModelSettings::NumberFields() {
    // A row's position is also its index in FValues, which takes its size from this table. The key
    // need not resemble the caption: "Mature Wt" is stored under "MatWt".
    static const std::vector<TModelSettingsNumber> fields{
        {"edtKm", "kMaint", "Km", 2},
        {"edtKl", "kLact", "Kl", 2},
        {"edtMatWt", "Mature Wt", "MatWt", 0},
        {"edtkg", "kGain", "Kg", 2},
        {"edtKgLact", "kGain (lactating)", "KgLact", 2},
        {"edtKgMilk", "kGain (milk)", "KgMilk", 2},
    };
    return fields;
}

// Until FormShow has run, Value() returns 0 for all six fields, whatever is stored.
TfrmModelSettings::TfrmModelSettings(TFarmData& root)
    : FRoot(root), FValues(NumberFields().size(), 0.0f) {}

void TfrmModelSettings::FormShow(PersistedWindow& window) {
    TVerdanePersist& settings = VerdanePersist();
    settings.LoadForm(window, LayoutName);
    // This has to follow LoadForm, which may have changed the window's bounds, or the restored
    // size would win over the fixed one.
    WindowBounds bounds = window.bounds();
    bounds.Width = Width;
    bounds.Height = Height;
    window.SetBounds(bounds);
    FAusModel = settings.GetAsBool("AusModel");
    FSteepness = settings.GetAsInt("Steepness");
    FMilkProd = settings.GetAsInt("MilkProd");
    const std::vector<TModelSettingsNumber>& fields = NumberFields();
    for (std::size_t i = 0; i < fields.size(); ++i) FValues[i] = settings.GetAsFloat(fields[i].Key);
}

void TfrmModelSettings::FormClose(const PersistedWindow& window) {
    VerdanePersist().SaveForm(window, LayoutName);
}

float TfrmModelSettings::Value(std::string_view control) const {
    return FValues[modelSettingsField(control)];
}

bool TfrmModelSettings::ControlsEnabled() const {
    return VerdanePersist().GetAsBool("AusModel");
}

void TfrmModelSettings::edtAusModelClick(bool checked) {
    FAusModel = checked;
    VerdanePersist().SetAsBool("AusModel", checked);
    touchCurrentFarm();
}

void TfrmModelSettings::edtSteepnessValidate(int index) {
    FSteepness = index;
    VerdanePersist().SetAsInt("Steepness", index);
    touchCurrentFarm();
}

void TfrmModelSettings::edtMilkProdValidate(int index) {
    FMilkProd = index;
    VerdanePersist().SetAsInt("MilkProd", index);
    touchCurrentFarm();
}

void TfrmModelSettings::edtKmValidate(float value) {
    numberValidate("edtKm", value);
}

void TfrmModelSettings::edtKlValidate(float value) {
    numberValidate("edtKl", value);
}

void TfrmModelSettings::edtMatWtValidate(float value) {
    numberValidate("edtMatWt", value);
}

void TfrmModelSettings::edtkgValidate(float value) {
    numberValidate("edtkg", value);
}

void TfrmModelSettings::edtKgLactValidate(float value) {
    numberValidate("edtKgLact", value);
}

void TfrmModelSettings::edtKgMilkValidate(float value) {
    numberValidate("edtKgMilk", value);
}

void TfrmModelSettings::numberValidate(std::string_view control, float value) {
    // The lookup comes first, so an unknown name throws before the cache or the store has changed.
    const std::size_t field = modelSettingsField(control);
    FValues[field] = value;
    VerdanePersist().SetAsFloat(NumberFields()[field].Key, value);
    touchCurrentFarm();
}

void TfrmModelSettings::touchCurrentFarm() {
    // With no farm open the setting is still stored; there is just nothing to touch.
    if (TFarm* farm = FRoot.Current()) farm->TouchAll();
}

}  // namespace verdane
