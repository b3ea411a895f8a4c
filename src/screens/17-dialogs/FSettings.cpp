/*
 * Holds the state of the settings dialog without its window: checks, texts and list positions,
 * each in a map keyed by control name. Execute fills them with Load, runs the window and calls
 * Save only if it was confirmed. Values come from four places: the keyed settings, the program
 * switches, the farm data's proxy and the palette. Theme and colour choices bypass Save and are
 * applied and stored as they are made. The page last open is kept for the next dialog in a
 * variable of this unit.
 */
#include "screens/17-dialogs/FSettings.h"

#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/FarmData.h"
#include "farm/Proxy.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace verdane {

namespace {

// The page the next dialog of the run opens on.
TSettingsPage g_selectedPage = TSettingsPage::General;

// The constant exists for its initialiser, which registers the reset at program start; nothing
// reads it.
[[maybe_unused]] const bool selectedPageResetRegistered = RegisterProcessStateReset(
    "Settings.SelectedPage", [] { g_selectedPage = TSettingsPage::General; });

// The keyed boxes in the order OK writes them.
constexpr std::string_view SaveOrder[] = {
    "AdvPasture",       "AlwaysRunPasture", "AutoBackup",         "RowShading",
    "PrintRowShading",  "PrintScale",       "AlwaysShowPGR",      "ShowEffectiveArea",
    "ZevareCache",      "ShortCircuit",     "DailyCalfTransfers", "ShowYearRoundCalving",
    "ShowMatingEvents", "FastTrack",        "ShowAllFeedRows",    "FarmResidual",
    "MultiHighlight",   "ShowExclusions",   "UnitColors",         "ReportContainers",
};

// Ties a box to a program switch. These boxes go through the switch functions and not through the
// keyed settings.
struct TFeatureBox {
    std::string_view Control;
    TProgramSwitch Switch;
};
constexpr TFeatureBox FeatureBoxes[] = {{"edtDiagnostic", TProgramSwitch::Diagnostic},
                                        {"edtDgnReports", TProgramSwitch::DgnReports},
                                        {"edtScience", TProgramSwitch::Science}};

// The list controls with their settings keys.
struct TListBinding {
    std::string_view Control;
    std::string_view Key;
};
constexpr TListBinding ShadingLists[] = {{"edtRowShading", "RowShading"},
                                         {"edtPrintRowShading", "PrintRowShading"}};

// The constructor makes an entry for each name here. A text field left out would make Text and
// SetText throw.
constexpr std::string_view TextControls[] = {"edtDairyK",       "edtMaxConc",   "edtPrintScale",
                                             "edtProxyServer",  "edtProxyPort", "edtProxyUsername",
                                             "edtProxyPassword"};

// Boxes that show only in diagnostic mode; Load and Save handle them whether they show or not.
bool IsDiagnosticBox(std::string_view control) {
    return control == "edtZevareCache" || control == "edtShortCircuit" || control == "edtFastTrack";
}

// A number field's value: text that does not parse reads as 0.
double FieldNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // Nothing was parsed, as with an empty field or plain letters.
    if (end == begin) return 0;
    while (*end == ' ') ++end;
    // Trailing blanks are allowed but nothing else: "12 " gives 12, while "12a" gives 0. The words
    // "inf" and "nan", which strtod accepts, give 0 as well.
    if (*end != '\0' || !std::isfinite(value)) return 0;
    return value;
}

// An integer field's value, truncated toward zero.
std::int32_t FieldInteger(const std::string& text) {
    // "-3.7" gives -3, and "3.9" gives 3.
    const double value = std::trunc(FieldNumber(text));
    // Tested before the cast, because converting a double outside the 32-bit range is undefined.
    // "3000000000" therefore gives 0.
    if (value > 2147483647.0 || value < -2147483648.0) return 0;
    return static_cast<std::int32_t>(value);
}

std::string FormatWhole(double value) {
    return std::to_string(Round(value));
}

const TSettingsCheckBox& BoxOfKey(std::string_view key) {
    // A key without a box is a programming error and throws. Save relies on this for the keys in
    // SaveOrder that it does not treat as numbers.
    for (const TSettingsCheckBox& box : TfrmSettings::CheckBoxes())
        if (box.Key == key) return box;
    throw std::logic_error("no settings box for " + std::string(key));
}

}  // namespace

const std::vector<std::string>& TfrmSettings::PageCaptions() {
    static const std::vector<std::string> captions{"General", "Pasture", "Dairy",   "Reports",
                                                   "Network", "Test",    "Features"};
    return captions;
}

const std::vector<TSettingsCheckBox>& TfrmSettings::CheckBoxes() {
    using P = TSettingsPage;
    // The first field is the name used for lookups and the last the settings key. An empty key
    // marks a box whose value belongs to the proxy. A new box with a key must also go into
    // SaveOrder, or, on the Features page, into FeatureBoxes, to be saved.
    static const std::vector<TSettingsCheckBox> boxes{
        {"edtAutoBackup", "Automatically backup for crash recovery", P::General, "AutoBackup"},
        {"edtMultiHilight", "Highlight selected object in all farmlets", P::General,
         "MultiHighlight"},
        {"edtUnitColors", "Use farmlet colour for farmlet screen background.", P::General,
         "UnitColors"},
        {"edtAlwaysRunPasture", "Recalculate feasibility on every change (slower).", P::Pasture,
         "AlwaysRunPasture"},
        {"edtShowAdvPasture", "Show Advanced properties for Pasture Types", P::Pasture,
         "AdvPasture"},
        {"edtShowPGR", "Show Pasture Growth at top of Pasture Covers screen.", P::Pasture,
         "AlwaysShowPGR"},
        {"edtShowEffectiveArea", "Include Effective Area", P::Pasture, "ShowEffectiveArea"},
        {"edtZevareCache", "Zevare Caching", P::Dairy, "ZevareCache"},
        {"edtShortCircuit", "Short Circuit Evaluation", P::Dairy, "ShortCircuit"},
        {"edtFastTrack", "Fast Track Solving", P::Dairy, "FastTrack"},
        {"cbxDailyCalfTransfers", "Daily Calf Transfers", P::Dairy, "DailyCalfTransfers"},
        {"cbxShowMatingEvents", "Show Mating Events", P::Dairy, "ShowMatingEvents"},
        {"edtShowAllFeedRows", "Show all feed rows in the", P::Dairy, "ShowAllFeedRows"},
        {"cbxShowYearRound", "Show \"Year Round Calving\" option", P::Dairy,
         "ShowYearRoundCalving"},
        {"edtUseProxy", "Use HTTP Proxy", P::Network, ""},
        {"edtProxyAuth", "Use Basic Authentication", P::Network, ""},
        {"edtFarmResidual", "Crop Residual is Farm-level mean cover (untick for Block-level)",
         P::Test, "FarmResidual"},
        {"edtShowExclusions", "Show Exclusions", P::Test, "ShowExclusions"},
        {"edtReportContainers", "Grouped Reports", P::Test, "ReportContainers"},
        {"edtDiagnostic", "Diagnostic", P::Features, "Diagnostic"},
        {"edtDgnReports", "Diagnostic Reports", P::Features, "DgnReports"},
        {"edtScience", "Science", P::Features, "Science"},
    };
    return boxes;
}

const std::vector<std::string>& TfrmSettings::ThemeItems() {
    // The position in this list is cast to TColorTheme, so order and count have to stay in step
    // with that type and with the 0 to 3 range checks.
    static const std::vector<std::string> items{"Verdane 8", "Verdane Blue", "Verdane Classic",
                                                "Custom"};
    return items;
}

const std::vector<std::string>& TfrmSettings::ShadingItems() {
    // The chosen position itself is stored as the shading setting, so reordering the items would
    // change what stored values mean.
    static const std::vector<std::string> items{"None", "Light", "Medium", "Dark"};
    return items;
}

TfrmSettings::TfrmSettings(TFarmData& root) : FRoot(root), FPage(g_selectedPage) {
    // The maps are filled for known controls up front, because the accessors throw on a name they
    // do not find.
    for (const TSettingsCheckBox& box : CheckBoxes()) FChecks[std::string(box.Control)] = false;
    for (const std::string_view control : TextControls) FTexts[std::string(control)] = "0";
    // These three hold free text and start empty; the other fields are numeric and keep "0".
    FTexts["edtProxyServer"].clear();
    FTexts["edtProxyUsername"].clear();
    FTexts["edtProxyPassword"].clear();
    FItems["edtColorTheme"] = 0;
    for (const TListBinding& list : ShadingLists) FItems[std::string(list.Control)] = 0;
    FDiagnosticShown = DiagnosticMode();
    // The theme list shows in diagnostic mode or when the ShowColors setting is on.
    FThemeShown = DiagnosticMode() || VerdanePersist().GetAsBool("ShowColors");
}

TfrmSettings::~TfrmSettings() {
    // The next dialog's constructor picks this page up.
    g_selectedPage = FPage;
}

float TfrmSettings::MaxConc() const {
    // Load and Save do not touch this field or edtDairyK; their values pass through these
    // accessors. Unreadable text counts as 0.
    return static_cast<float>(FieldNumber(Text("edtMaxConc")));
}

void TfrmSettings::SetMaxConc(float value) {
    // The field shows whole numbers, so a fraction is rounded away here and does not come back
    // from MaxConc.
    SetText("edtMaxConc", FormatWhole(value));
}

std::int32_t TfrmSettings::DairyK() const {
    return FieldInteger(Text("edtDairyK"));
}

void TfrmSettings::SetDairyK(std::int32_t value) {
    SetText("edtDairyK", std::to_string(value));
}

bool TfrmSettings::Execute(const std::function<bool()>& showModal) {
    Load();
    // Returning here skips Save, so edits to boxes and fields are dropped. A theme or custom
    // colour picked meanwhile has already been stored and stays.
    if (!showModal()) return false;
    Save();
    return true;
}

void TfrmSettings::Load() {
    // Read again, since the mode may have changed after construction; showThemeControls below
    // depends on it.
    FDiagnosticShown = DiagnosticMode();
    TVerdanePersist& settings = VerdanePersist();
    for (const TSettingsCheckBox& box : CheckBoxes()) {
        // Skips boxes filled elsewhere: those without a key come from the proxy, and those on the
        // Features page from the stored switches just below.
        if (box.Key.empty() || box.Page == TSettingsPage::Features) continue;
        FChecks[std::string(box.Control)] = settings.GetAsBool(box.Key);
    }
    for (const TFeatureBox& feature : FeatureBoxes)
        FChecks[std::string(feature.Control)] = StoredProgramSwitch(feature.Switch);
    for (const TListBinding& list : ShadingLists)
        SetItemIndex(list.Control, settings.GetAsInt(list.Key));
    SetText("edtPrintScale", std::to_string(settings.GetAsInt("PrintScale")));

    TProxy& proxy = FRoot.Proxy();
    // Loaded only if that has not happened yet, so values already held in memory are not read
    // over.
    if (!proxy.Loaded()) proxy.Load();
    FChecks["edtUseProxy"] = proxy.UseProxy;
    SetText("edtProxyServer", proxy.Server);
    SetText("edtProxyPort", std::to_string(proxy.Port));
    FChecks["edtProxyAuth"] = proxy.Authenticate;
    SetText("edtProxyUsername", proxy.Username);
    SetText("edtProxyPassword", proxy.Password());
    // Needs both proxy boxes set first, as it derives the enabled states from them.
    UpdateProxyFields();

    const int theme = static_cast<int>(VerdanePalette().Theme());
    // A theme outside the list's four positions shows as the first item.
    FItems["edtColorTheme"] = theme >= 0 && theme <= 3 ? theme : 0;
    // Must follow the line above, because it reads the chosen theme from the list.
    showThemeControls();
    FCustomButtonColor = VerdanePalette().BaseColor();
}

void TfrmSettings::Save() {
    TVerdanePersist& settings = VerdanePersist();
    // Three keys hold integers and are picked out by name; the rest are boxes, found through their
    // key. Another integer setting would need its own branch here, or BoxOfKey would throw.
    for (const std::string_view key : SaveOrder) {
        if (key == "RowShading")
            settings.SetAsInt(key, ItemIndex("edtRowShading"));
        else if (key == "PrintRowShading")
            settings.SetAsInt(key, ItemIndex("edtPrintRowShading"));
        else if (key == "PrintScale")
            settings.SetAsInt(key, FieldInteger(Text("edtPrintScale")));
        else
            settings.SetAsBool(key, Checked(BoxOfKey(key).Control));
    }
    for (const TFeatureBox& feature : FeatureBoxes)
        SetProgramSwitch(feature.Switch, Checked(feature.Control));

    TProxy& proxy = FRoot.Proxy();
    proxy.UseProxy = Checked("edtUseProxy");
    proxy.Server = Text("edtProxyServer");
    // Text that is no number gives port 0.
    proxy.Port = FieldInteger(Text("edtProxyPort"));
    proxy.Authenticate = Checked("edtProxyAuth");
    proxy.Username = Text("edtProxyUsername");
    proxy.SetPassword(Text("edtProxyPassword"));
    // Written once the six values above are in place.
    proxy.Save();

    // Comes last, when settings, switches and proxy already hold the new values.
    FRoot.TouchAll();
}

bool TfrmSettings::Checked(std::string_view control) const {
    const auto found = FChecks.find(control);
    // A misspelt control name throws at once and does not pass for an unticked box. The other
    // accessors below do the same.
    if (found == FChecks.end()) throw std::logic_error("no settings box " + std::string(control));
    return found->second;
}

void TfrmSettings::SetChecked(std::string_view control, bool on) {
    const auto found = FChecks.find(control);
    if (found == FChecks.end()) throw std::logic_error("no settings box " + std::string(control));
    found->second = on;
}

std::string TfrmSettings::Text(std::string_view control) const {
    const auto found = FTexts.find(control);
    if (found == FTexts.end()) throw std::logic_error("no settings field " + std::string(control));
    return found->second;
}

void TfrmSettings::SetText(std::string_view control, std::string_view text) {
    const auto found = FTexts.find(control);
    if (found == FTexts.end()) throw std::logic_error("no settings field " + std::string(control));
    found->second = std::string(text);
}

int TfrmSettings::ItemIndex(std::string_view control) const {
    const auto found = FItems.find(control);
    if (found == FItems.end()) throw std::logic_error("no settings list " + std::string(control));
    return found->second;
}

void TfrmSettings::SetItemIndex(std::string_view control, int index) {
    const auto found = FItems.find(control);
    if (found == FItems.end()) throw std::logic_error("no settings list " + std::string(control));
    // The index is stored unchecked, so a stored shading value outside the list gets in as it is;
    // edtColorThemeValidate checks the range for the theme.
    found->second = index;
}

bool TfrmSettings::Visible(std::string_view control) const {
    // Hidden in every mode. The first two are still loaded and saved, so their stored values
    // survive an OK unchanged.
    if (control == "edtMultiHilight" || control == "edtUnitColors" || control == "edtHideMinCover")
        return false;
    if (IsDiagnosticBox(control) || control == "grpDiagnostic") return FDiagnosticShown;
    if (control == "edtColorTheme") return FThemeShown;
    if (control == "btnCustomColor") return FCustomButtonShown;
    if (control == "lblColor") return FColorLabelShown;
    // Unknown names count as visible, unlike in the value accessors, which throw.
    return true;
}

bool TfrmSettings::Enabled(std::string_view control) const {
    if (control == "edtProxyServer" || control == "edtProxyPort" || control == "edtProxyAuth")
        return FProxyEnabled;
    // The user fields need the proxy and its authentication both ticked.
    if (control == "edtProxyUsername" || control == "edtProxyPassword") return FProxyUserEnabled;
    // These depend on there being a current farm, as FormShow found it.
    if (control == "edtMaxConc" || control == "edtHideMinCover") return FFarmEnabled;
    return true;
}

bool TfrmSettings::Fuchsia(std::string_view control) const {
    return FDiagnosticShown && (control == "edtColorTheme" || control == "lblColor");
}

void TfrmSettings::showThemeControls() {
    // The button needs only the custom theme; the label also needs diagnostic mode. The label text
    // is refreshed even while it is hidden.
    const bool custom = ItemIndex("edtColorTheme") == static_cast<int>(TColorTheme::ctCustom);
    FCustomButtonShown = custom;
    FColorLabelShown = custom && FDiagnosticShown;
    FColorLabel = VerdanePalette().Header.FaceAsString();
}

void TfrmSettings::edtColorThemeValidate() {
    TVerdanePalette& palette = VerdanePalette();
    const int index = ItemIndex("edtColorTheme");
    // No valid selection leaves palette and settings as they were.
    if (index < 0 || index > 3) return;
    palette.SetTheme(static_cast<TColorTheme>(index));
    // Stores the theme the palette reports after the change, not the index that was asked for.
    VerdanePersist().SetAsInt("ColourTheme", static_cast<std::int32_t>(palette.Theme()));
    if (palette.Theme() == TColorTheme::ctCustom) {
        // The custom theme takes its base colour from the settings, so the colour picked earlier
        // returns when the user switches back to it.
        palette.SetBaseColor(static_cast<TColor>(VerdanePersist().GetAsInt("CustomColour")));
        FCustomButtonColor = palette.BaseColor();
    }
    showThemeControls();
}

void TfrmSettings::btnCustomColorClick(
    const std::function<std::optional<TColor>(TColor)>& pickColor) {
    TVerdanePalette& palette = VerdanePalette();
    const std::optional<TColor> chosen = pickColor(palette.BaseColor());
    // No colour means the picker was cancelled, and nothing changes.
    if (!chosen) return;
    palette.SetBaseColor(*chosen);
    // Stored at once under the key that edtColorThemeValidate reads back.
    VerdanePersist().SetAsInt("CustomColour", static_cast<std::int32_t>(*chosen));
    FCustomButtonColor = *chosen;
    // The header face is read after the new base colour is set, so the label describes the current
    // palette.
    FColorLabel = palette.Header.FaceAsString();
}

void TfrmSettings::UpdateProxyFields() {
    FProxyEnabled = Checked("edtUseProxy");
    // With authentication ticked but the proxy off, the user fields stay disabled, and the tick
    // itself is kept.
    FProxyUserEnabled = FProxyEnabled && Checked("edtProxyAuth");
}

void TfrmSettings::FormShow() {
    // Settled when the window shows; a change of the current farm after that is not noticed until
    // the next showing.
    FFarmEnabled = FRoot.Current() != nullptr;
}

}  // namespace verdane
