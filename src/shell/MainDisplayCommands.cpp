/*
 * Carries out display commands by changing a setting, a switch, the palette or the farm root, and
 * then asking the window through the command site to redraw what depends on it. The state lives in
 * those shared objects; the command class itself keeps only the site reference. Where a command
 * redraws, it does so after the change is stored. Two free functions widen the process-wide short
 * date format to four-digit years.
 */
#include "shell/MainDisplayCommands.h"

#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudData.h"
#include "farm/ActionLog.h"
#include "farm/AggregatePlan.h"
#include "farm/FarmData.h"
#include "farm/Selection.h"
#include "herd/Mob.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameDisplay.h"
#include "shell/MainCommandSite.h"
#include "shell/SessionSwitches.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace verdane {

namespace {

constexpr int SmallestScreenText = 8;
constexpr int LargestScreenText = 12;

// The colour theme's own generator, seeded once from the system.
TColor randomThemeColour() {
    static std::mt19937 generator{std::random_device{}()};
    // Both ends are included, so 16777214 itself can be drawn.
    std::uniform_int_distribution<TColor> colours(0, 16777214);
    return colours(generator);
}

}  // namespace

std::string FourDigitYearFormat(const std::string& format) {
    const std::string lower = LowerCase(format);
    // This test must come first: "dd/mm/yyyy" also contains "yy" and would otherwise grow by two
    // more letters. It also makes a second call harmless to the format.
    if (lower.find("yyyy") != std::string::npos) return format;
    const std::size_t at = lower.find("yy");
    if (at == std::string::npos) return format;
    std::string result = format;
    // The position found in the lower-case copy is used in the original, so the other letters keep
    // their case: "D/M/YY" has its "yy" at 4 and becomes "D/M/yyYY".
    result.insert(at, "yy");
    return result;
}

void UseFourDigitYears() {
    FormatSettings& settings = CurrentFormat();
    settings.ShortDateFormat = FourDigitYearFormat(settings.ShortDateFormat);
}

void TMainDisplayCommands::itmTextSizeClick(bool larger) {
    m_site.Root().ActionLog().LogToFile("Text Size");
    TVerdanePersist& settings = VerdanePersist();
    const int now = settings.ScreenText();
    // At 12, larger gives 13, which clamps back to 12 and writes nothing. A stored value outside
    // the range is pulled in: 20 made smaller gives 19, then 12.
    const int next = std::clamp(now + (larger ? 1 : -1), SmallestScreenText, LargestScreenText);
    if (next != now) settings.SetScreenText(next);
    // The view is rescaled even when the size stayed at its limit.
    if (TFrameDisplay* view = m_site.ShownView()) {
        view->RefreshScale();
        view->Refresh();
    }
    m_site.RefreshControls();
}

void TMainDisplayCommands::itmRandomColorClick() {
    TVerdanePalette& palette = VerdanePalette();
    palette.SetTheme(TColorTheme::ctCustom);
    palette.SetBaseColor(randomThemeColour());
    m_site.ApplyPalette();
}

void TMainDisplayCommands::itmResetCacheClick() {
    TFarmData& root = m_site.Root();
    TCloudData& cloud = root.Cloud();
    // The test comes before the log line, so a refused reset is not logged.
    if (cloud.Offline()) {
        NotifyHandler::Message("You can only reset the cloud cache while on-line.");
        return;
    }
    root.ActionLog().LogToFile("Reset Cache");
    // The reset precedes the synchronise, which then works on the cache as reset.
    cloud.ResetCache();
    cloud.Synchronise(true, false, true);
}

void TMainDisplayCommands::ShowDiagnostics1Click() {
    SetProgramSwitch(TProgramSwitch::DgnReports, !DiagnosticReports());
    m_site.LoadMenuPanel();
    m_site.RefreshControls();
    refreshShownView();
}

void TMainDisplayCommands::itmShowExclusionsClick() {
    m_site.Root().ActionLog().LogToFile("Show/Hide Exclusions");
    // The setting is found by its text key, so this string must stay equal to the one its readers
    // use.
    VerdanePersist().Toggle("ShowExclusions");
    m_site.LoadMenuPanel();
}

void TMainDisplayCommands::itmShowOpenCountryClick() {
    m_site.Root().ActionLog().LogToFile("Show/Hide OpenCountry");
    SetOpenCountrySwitch(!OpenCountrySwitch());
    refreshShownView();
}

void TMainDisplayCommands::cbxAlignClick(bool checked) {
    TFarmData& root = m_site.Root();
    root.SetAlignYears(checked);
    // The aggregate plan is touched after the root has the new value, so a recalculation sees it.
    root.Combined().TouchAll();
}

void TMainDisplayCommands::TouchObject() {
    // The cast gives null when nothing is selected and also when the selection is not a TMob; both
    // do nothing.
    if (auto* mob = dynamic_cast<TMob*>(m_site.Selection().Mob())) mob->Touch();
}

void TMainDisplayCommands::refreshShownView() {
    if (TFrameDisplay* view = m_site.ShownView()) view->Refresh();
}

}  // namespace verdane
