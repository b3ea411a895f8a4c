/*
 * Shows and hides the help pane, with showPane and hidePane keeping the pane, the splitter and the
 * Help button in step. The commands branch on the pane's own Visible(), not on the button. Both
 * helpers use the pane without testing it, so a caller must first make sure that there is one.
 */
#include "shell/MainHelpCommands.h"

#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "shell/FrameDisplay.h"
#include "shell/MainCommandSite.h"
#include "shell/MainDialogs.h"

namespace verdane {

namespace {

constexpr std::uint32_t HelpOpenedActivity = 115;

}  // namespace

void TMainHelpCommands::btnHelpClick() {
    THelpPane* pane = m_site.HelpPane();
    if (!pane) return;
    if (pane->Visible()) {
        hidePane();
        return;
    }
    TFrameDisplay* view = m_site.ShownView();
    showPane(view ? view->HelpPage() : "index");
    TFarmData& root = m_site.Root();
    TFarm* farm = root.Current();
    // Only opening the pane gets this far, so hiding it counts no activity.
    if (!farm || !farm->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*farm->Cloud().Model(), HelpOpenedActivity);
}

void TMainHelpCommands::btnHelpCloseClick() {
    m_site.Root().ActionLog().LogToFile("Hide Help");
    m_site.SetHelpButtonDown(false);
    // This hides because the pane is visible when its close button is clicked; on a hidden pane
    // the same call would show it.
    btnHelpClick();
}

void TMainHelpCommands::ShowHelpPage(const std::string& page, bool AlwaysShow) {
    THelpPane* pane = m_site.HelpPane();
    if (!pane) return;
    // Without AlwaysShow this toggles, so a visible pane is hidden and still takes the page. A
    // pane shown here first gets the view's page, then the requested one.
    if (!(AlwaysShow && pane->Visible())) btnHelpClick();
    pane->SetHelpPage(page);
}

void TMainHelpCommands::ToggleHelpPanel(const std::string& page) {
    m_site.Root().ActionLog().LogToFile("Show Help");
    THelpPane* pane = m_site.HelpPane();
    if (!pane) return;
    if (!pane->Visible() || pane->HelpPage() != page)
        showPane(page);
    else
        hidePane();
}

void TMainHelpCommands::showPane(const std::string& page) {
    THelpPane& pane = *m_site.HelpPane();
    m_site.SetHelpButtonDown(true);
    pane.SetVisible(true);
    m_site.SetHelpSplitterVisible(true);
    pane.SetHelpPage(page);
}

void TMainHelpCommands::hidePane() {
    // The steps of showPane in reverse order.
    m_site.SetHelpSplitterVisible(false);
    m_site.HelpPane()->SetVisible(false);
    m_site.SetHelpButtonDown(false);
}

}  // namespace verdane
