#pragma once

#include "screens/17-dialogs/help/UHelpSearch.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

// The names that stand for outside web pages, their addresses in the machine-wide settings.
inline constexpr const char* HelpPageBRLUSD = "BRLUSD";
inline constexpr const char* HelpPageNZDUSD = "NZDUSD";
inline constexpr const char* HelpPageTAXVAL = "TAXVAL";

// The help pane's state: the page shown and the help folder it came from, the looks of its
// toolbar pairs and the search. The window half shows it in a browser and reports the browser's
// history and title back; the pane reaches the browser through the two handlers. The message
// for help authors goes through the notify handler.
class TFrameHelp {
public:
    // The browser command numbers of the history changes.
    static constexpr int NavigateForward = 1;
    static constexpr int NavigateBack = 2;

    TFrameHelp();

    const std::string& HelpPage() const { return FHelpPage; }
    // Resolves the help folder, shows the page and updates the search controls.
    void SetHelpPage(const std::string& page);
    const std::string& IndexPage() const { return FIndexPage; }
    void SetIndexPage(std::string value) { FIndexPage = std::move(value); }
    const std::string& Dir() const { return FDir; }
    void SetDir(std::string value) { FDir = std::move(value); }
    // The help folder in use: the help module's folder when it holds "index.htm", else "Help"
    // in the installation's data folder.
    const std::string& HelpDir() const { return FHelpDir; }

    // Whether help pages are installed: the help folder holds the index or the page asked for.
    // Without them the pane shows MissingText in place of a page, and, online, the download.
    bool PagesInstalled() const { return m_isInstalled; }
    // The one line that says no help pages are installed and what to do; empty when they are.
    std::string MissingText() const;
    bool DownloadVisible() const { return !m_isInstalled && !m_isOffline; }
    static constexpr const char* DownloadCaption = "Download Help";
    // Downloads the help from the cloud service and shows the page again.
    void btnDownloadClick();

    // Toolbar looks: true shows the active button of the pair, false its inactive twin.
    bool BackActive() const { return m_isBackActive; }
    bool ForwardActive() const { return m_isForwardActive; }
    bool IndexActive() const { return m_isIndexActive; }
    bool SearchFieldVisible() const { return m_isSearchFieldVisible; }
    bool SearchActiveVisible() const { return m_isSearchActiveVisible; }
    bool SearchInactiveVisible() const { return m_isSearchInactiveVisible; }

    const std::string& SearchText() const { return m_searchText; }
    const TSearchResultList& SearchResults() const { return m_results; }

    // The handlers.
    void btnIndexClick();
    // Searches when the active Search button shows.
    void btnSearchClick();
    void edtSearchChange(const std::string& text);
    // Enter searches while the active Search button shows.
    void edtSearchKeyDown(std::uint16_t key);
    void WebBrowser1CommandStateChange(int command, bool enabled, const std::string& title);

    // Shows a local file in the pane's browser.
    std::function<void(const std::string& path)> Navigate;
    // Opens an outside address in the desktop's browser.
    std::function<void(const std::string& address)> OpenAddress;

private:
    void showPageName(const std::string& name);
    void updateSearchControls();
    void navigate(const std::string& path);

    std::string FHelpPage;
    std::string FIndexPage = "index";
    std::string FDir;
    std::string FHelpDir;
    bool m_isInstalled = false;
    bool m_isOffline = true;
    bool m_isBackActive = false;
    bool m_isForwardActive = false;
    bool m_isIndexActive = true;
    bool m_isSearchFieldVisible = false;
    bool m_isSearchActiveVisible = false;
    bool m_isSearchInactiveVisible = false;
    std::string m_searchText;
    TSearchResultList m_results;
};

}  // namespace verdane
