#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class PersistedWindow;
class TFarmData;

// A number field of the window: its control, caption, settings key and decimals shown.
struct TModelSettingsNumber {
    std::string_view Control;
    std::string_view Caption;
    std::string_view Key;
    int Decimals;
};

// The model settings tool window's plain half, "Model Settings": the parameters of the
// Australian sheep model in the settings store. Every edit is written at once and touches the
// root's current farm; it keeps no farm of its own, so a farm closed while the window lives is
// never reached. The enabling rule reads the store each time. The window half is permanent and
// shows these values.
class TfrmModelSettings {
public:
    explicit TfrmModelSettings(TFarmData& root);
    TfrmModelSettings(const TfrmModelSettings&) = delete;
    TfrmModelSettings& operator=(const TfrmModelSettings&) = delete;

    static constexpr std::string_view Caption = "Model Settings";
    static constexpr std::string_view LayoutName = "ModelSettings";
    static constexpr int Width = 337;
    static constexpr int Height = 181;
    static constexpr std::string_view AusModelCaption = "Use Australian Sheep Model";
    static constexpr std::string_view SteepnessCaption = "Steepness";
    static constexpr std::string_view MilkProdCaption = "Milk Production";
    static const std::vector<std::string>& SteepnessItems();
    static const std::vector<std::string>& MilkProdItems();
    // The six number fields: the left column (kMaint, kLact, Mature Wt), then the right one.
    static const std::vector<TModelSettingsNumber>& NumberFields();

    // Restores the "ModelSettings" layout at the fixed size, so that only its position counts,
    // and loads every control from its key.
    void FormShow(PersistedWindow& window);
    // Stores the layout under "ModelSettings".
    void FormClose(const PersistedWindow& window);

    bool AusModel() const { return FAusModel; }
    int Steepness() const { return FSteepness; }
    int MilkProd() const { return FMilkProd; }
    // A number field's value by control name.
    float Value(std::string_view control) const;
    // The two lists and the six number fields are enabled exactly while "AusModel" is stored
    // true.
    bool ControlsEnabled() const;

    // Each writes the new value to its key and touches the current farm.
    void edtAusModelClick(bool checked);
    void edtSteepnessValidate(int index);
    void edtMilkProdValidate(int index);
    void edtKmValidate(float value);
    void edtKlValidate(float value);
    void edtMatWtValidate(float value);
    void edtkgValidate(float value);
    void edtKgLactValidate(float value);
    void edtKgMilkValidate(float value);

private:
    void numberValidate(std::string_view control, float value);
    void touchCurrentFarm();

    TFarmData& FRoot;
    bool FAusModel = false;
    int FSteepness = 0;
    int FMilkProd = 0;
    std::vector<float> FValues;
};

}  // namespace verdane
