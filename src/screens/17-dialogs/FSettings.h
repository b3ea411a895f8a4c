#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TFarmData;

// The pages of the settings dialog, in the order of their toolbar buttons.
enum class TSettingsPage : std::uint8_t {
    General,
    Pasture,
    Dairy,
    Reports,
    Network,
    Test,
    Features
};

// A check box of the dialog: its page, its caption and the settings key it edits (empty for the
// proxy boxes, which edit the proxy settings).
struct TSettingsCheckBox {
    std::string_view Control;
    std::string_view Caption;
    TSettingsPage Page;
    std::string_view Key;
};

// The settings dialog's plain half, "Verdane Settings": the state of every control, which of
// them show and are enabled, the remembered page, and what loading and OK do with the settings
// store, the palette, the proxy settings of the root and the program switches. The window half
// shows these controls and forwards their events. Apart from the colour theme, which is applied
// and stored at once, nothing is written until OK.
class TfrmSettings {
public:
    // Shows the remembered page (General in a new run); the root gives the current farm, the
    // proxy settings and the farms touched on OK.
    explicit TfrmSettings(TFarmData& root);
    // Remembers the selected page for the next dialog of the run.
    ~TfrmSettings();
    TfrmSettings(const TfrmSettings&) = delete;
    TfrmSettings& operator=(const TfrmSettings&) = delete;

    static constexpr std::string_view Caption = "Verdane Settings";
    static const std::vector<std::string>& PageCaptions();
    static const std::vector<TSettingsCheckBox>& CheckBoxes();
    static const std::vector<std::string>& ThemeItems();
    static const std::vector<std::string>& ShadingItems();

    bool HideMinCover() const { return FHideMinCover; }
    void SetHideMinCover(bool on) { FHideMinCover = on; }
    // The shown number: a fraction comes back rounded to a whole percent.
    float MaxConc() const;
    void SetMaxConc(float value);
    std::int32_t DairyK() const;
    void SetDairyK(std::int32_t value);

    // Loads every control, lets `showModal` run the dialog (true for OK) and on OK saves; true on
    // OK.
    bool Execute(const std::function<bool()>& showModal);
    // Execute's first and last steps, for the window half.
    void Load();
    void Save();

    TSettingsPage ActivePage() const { return FPage; }
    void TabButtonClick(TSettingsPage page) { FPage = page; }

    // Controls by name: check boxes, text and number fields, lists.
    bool Checked(std::string_view control) const;
    void SetChecked(std::string_view control, bool on);
    std::string Text(std::string_view control) const;
    void SetText(std::string_view control, std::string_view text);
    int ItemIndex(std::string_view control) const;
    void SetItemIndex(std::string_view control, int index);
    bool Visible(std::string_view control) const;
    bool Enabled(std::string_view control) const;
    // Drawn in fuchsia (the diagnostic colour): the theme list and the colour label.
    bool Fuchsia(std::string_view control) const;
    // The colour label's text: the palette's header face colour.
    const std::string& ColorLabel() const { return FColorLabel; }
    // The colour "Click to Edit..." is painted in.
    TColor CustomButtonColor() const { return FCustomButtonColor; }

    // The theme list's selection committed: applied to the palette and stored at once.
    void edtColorThemeValidate();
    // `pickColor` is the colour dialog preset to a colour; it answers the confirmed colour.
    void btnCustomColorClick(const std::function<std::optional<TColor>(TColor)>& pickColor);
    // Enables the proxy fields after the two proxy boxes.
    void UpdateProxyFields();
    void FormShow();

private:
    void showThemeControls();

    TFarmData& FRoot;
    TSettingsPage FPage;
    bool FHideMinCover = false;
    std::map<std::string, bool, std::less<>> FChecks;
    std::map<std::string, std::string, std::less<>> FTexts;
    std::map<std::string, int, std::less<>> FItems;
    bool FDiagnosticShown = false;
    bool FThemeShown = false;
    bool FCustomButtonShown = false;
    bool FColorLabelShown = false;
    std::string FColorLabel;
    TColor FCustomButtonColor = 0;
    bool FProxyEnabled = false;
    bool FProxyUserEnabled = false;
    bool FFarmEnabled = false;
};

}  // namespace verdane
