/*
 * Carries out the support commands, mostly by passing them to the window through its command site
 * or to a dialog of MainDialogs(). The remote-support command has two sources, tried in order: an
 * installer file in the data folder, then a web page from the settings. Both lookups answer an
 * empty string when their setting does not qualify, and with neither the command only leaves its
 * log line.
 */
#include "shell/MainSupportCommands.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudData.h"
#include "farm/ActionLog.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "shell/MainCommandSite.h"
#include "shell/MainDialogs.h"

#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

bool isWebAddress(const std::string& text) {
    return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

// A name that stays in the folder it is joined to.
bool isPlainFileName(const std::string& name) {
    // Both slash kinds are refused on every platform, so "tools/setup.deb" and "..\setup.deb" fail
    // while "setup.deb" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::string RemoteSupportInstaller() {
    std::string name = VerdanePersist().GetAsCommonString(RemoteSupportInstallerKey);
    // The default covers only an empty setting; a name that fails the check below gives no
    // installer rather than the default.
    if (name.empty()) name = DefaultRemoteSupportInstaller;
    const std::string folder = GetDataDir();
    if (folder.empty() || !isPlainFileName(name)) return {};
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // With an error code passed, a file system failure makes the test false instead of throwing,
    // and the result is empty.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

std::string RemoteSupportPage() {
    std::string page = VerdanePersist().GetAsCommonString(RemoteSupportPageKey);
    return isWebAddress(page) ? page : std::string();
}

void TMainSupportCommands::itmRunTeamViewerClick() {
    m_site.Root().ActionLog().LogToFile("Run Teamviewer");
    if (const std::string installer = RemoteSupportInstaller(); !installer.empty()) {
        m_site.OpenDocument(installer);
        return;
    }
    const std::string page = RemoteSupportPage();
    if (!page.empty()) m_site.OpenURL(page);
}

void TMainSupportCommands::itmUpdatesClick() {
    const auto& show = MainDialogs().Updates;
    if (!show) return;
    m_site.Root().ActionLog().LogToFile("Check for Updates");
    show(false, m_site.Filer());
}

void TMainSupportCommands::itmGoOfflineClick() {
    // The question comes first, so a refusal leaves no log line and the session as it was.
    if (!QuestionHandler::Confirm(GoOfflineWarning)) return;
    TFarmData& root = m_site.Root();
    root.ActionLog().LogToFile("Go Offline");
    root.Cloud().GoOffline();
    m_site.RefreshControls();
}

void TMainSupportCommands::itmForceErrorClick() {
    throw Error("Force Error: an object that does not exist was accessed.");
}

void TMainSupportCommands::itmNetPromoterScoreClick() {
    if (const auto& show = MainDialogs().NetPromoterScore) show();
}

void TMainSupportCommands::ShowAbout() {
    m_site.Root().ActionLog().LogToFile("Show About box");
    m_site.ShowAboutBox();
}

void TMainSupportCommands::itmShowPrintQueueClick() {
    m_site.ShowPrintPreview();
}

void TMainSupportCommands::pnlStatusClick() {
    // Only the model run needs a plan; the status panels refresh either way.
    if (TPlan* plan = m_site.CurrentPlan()) plan->ModelPeriods().AllUnits().ForceRun(false);
    m_site.RefreshStatusPanels();
}

}  // namespace verdane
