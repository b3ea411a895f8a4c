/*
 * Decides which help page the pane shows and which of its buttons and search controls are visible.
 * SetHelpPage picks the help folder, notes whether pages are installed, then passes the name to
 * showPageName, which opens an outside address, a local file or, failing both, the index. Local
 * pages go through navigate, which hands the path to the Navigate handler. Searches write their
 * results as a page in the help folder and show it the same way.
 */
#include "screens/17-dialogs/help/FFrameHelp.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "land/HelpModuleFolder.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/CloudServices.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace verdane {

namespace {

// The error_code overload makes an unreadable path count as absent instead of throwing.
bool frameHelpFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool frameHelpIsWebAddress(const std::string& text) {
    // Searching backwards from position 0 can match only at the start, so an address further
    // inside the text does not count. The test is case-sensitive.
    return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

bool frameHelpIsOutsidePage(const std::string& name) {
    return name == HelpPageBRLUSD || name == HelpPageNZDUSD || name == HelpPageTAXVAL;
}

}  // namespace

TFrameHelp::TFrameHelp() = default;

void TFrameHelp::SetHelpPage(const std::string& page) {
    const std::optional<std::string> moduleFolder = HelpModuleFolder::LocalPath();
    // The folder is settled first, as the installed test and the page paths are built from it. The
    // installed flag must in turn be set before showPageName, because navigate reads it.
    FHelpDir = moduleFolder.value_or(std::string());
    if (FHelpDir.empty() || !frameHelpFileExists(FHelpDir + "/index.htm"))
        FHelpDir = GetDataDir() + "Help";
    FHelpPage = page;
    m_isOffline = CloudServices().Offline();
    m_isInstalled = frameHelpFileExists(FHelpDir + "/" + FIndexPage + ".htm") ||
                    frameHelpFileExists(FHelpDir + "/" + page + ".htm");
    showPageName(page);
    updateSearchControls();
}

std::string TFrameHelp::MissingText() const {
    if (m_isInstalled) return {};
    if (!m_isOffline)
        return std::string("No help pages are installed: click \"") + DownloadCaption +
               "\" to fetch them from the cloud service.";
    return "No help pages are installed: they are fetched from the cloud service when the "
           "program starts online with a cloud account.";
}

void TFrameHelp::btnDownloadClick() {
    if (!DownloadVisible()) return;
    CloudServices().DownloadHelp();
    // Runs the whole resolution again, since the download may have changed which folder holds the
    // pages.
    SetHelpPage(FHelpPage);
}

void TFrameHelp::showPageName(const std::string& name) {
    const std::string target = FHelpDir + "/" + name + ".htm";
    if (frameHelpIsOutsidePage(name)) {
        // Only a web address is opened: the setting must not start a program or open a file.
        const std::string address = VerdanePersist().GetAsCommonString(name);
        if (frameHelpIsWebAddress(address)) {
            if (OpenAddress) OpenAddress(address);
            return;
        }
    } else if (frameHelpFileExists(target)) {
        navigate(target);
        return;
    }
    // Reached when a local page is missing or an outside name has no web address in the settings;
    // the index is shown instead.
    if (VerdanePersist().GetAsBool("EditHelp")) NotifyHandler::Message("not found: " + target);
    btnIndexClick();
}

void TFrameHelp::navigate(const std::string& path) {
    // Without pages there is nothing to show but the line that says so.
    if (!m_isInstalled && !frameHelpFileExists(path)) return;
    if (Navigate) Navigate(path);
}

void TFrameHelp::btnIndexClick() {
    navigate(FHelpDir + "/" + FIndexPage + ".htm");
}

void TFrameHelp::updateSearchControls() {
    const bool offline = CloudServices().Offline();
    m_isSearchFieldVisible = !offline;
    // Text of spaces alone counts as empty, so the inactive Search button shows and Enter does
    // nothing.
    const bool hasText = !Trim(m_searchText).empty();
    m_isSearchActiveVisible = !offline && hasText;
    m_isSearchInactiveVisible = !offline && !hasText;
}

void TFrameHelp::edtSearchChange(const std::string& text) {
    m_searchText = text;
    updateSearchControls();
}

void TFrameHelp::edtSearchKeyDown(std::uint16_t key) {
    if (key == VK_RETURN && m_isSearchActiveVisible) btnSearchClick();
}

void TFrameHelp::btnSearchClick() {
    if (!m_isSearchActiveVisible) return;
    CloudServices().SearchOnServer(m_searchText, m_results);
    const std::string page = FHelpDir + "/search.htm";
    // The results must be saved before navigate, which may check that the file exists.
    m_results.SaveAsHTML(page);
    navigate(page);
}

void TFrameHelp::WebBrowser1CommandStateChange(int command, bool enabled,
                                               const std::string& title) {
    if (command == NavigateForward) m_isForwardActive = enabled;
    if (command == NavigateBack) m_isBackActive = enabled;
    // A title containing "index" means the index is already showing, so its button turns inactive.
    // The match is case-sensitive.
    m_isIndexActive = title.find("index") == std::string::npos;
}

}  // namespace verdane
