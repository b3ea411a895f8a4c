#pragma once

#include <string>

namespace verdane {

class MainCommandSite;

// The help pane at the window's right edge, toggled by the Help button and F1, the pane's close
// button, other screens asking for a page and the views' help requests. The Help button is down
// exactly while the pane shows; the splitter shows with the pane. Without a registered pane
// every command does nothing (the window keeps Help and F1 disabled then).
class TMainHelpCommands {
public:
    explicit TMainHelpCommands(MainCommandSite& site) : m_site(site) {}

    // Hides a shown pane; otherwise shows it at the shown view's help page ("index" without a
    // view) and counts activity 115 against the current farm's cloud model.
    void btnHelpClick();
    // "Hide Help": the button released, then the button's action, which hides the pane.
    void btnHelpCloseClick();
    // Unless AlwaysShow and the pane shows already, the button's action first; then the pane's
    // page becomes the page.
    void ShowHelpPage(const std::string& page, bool AlwaysShow);
    // ToggleHelpPanel, the view-help handler: "Show Help"; shows the pane at the page unless it
    // shows that page already, in which case it hides the pane.
    void ToggleHelpPanel(const std::string& page);
    // The "Learn more" link of the unstable-mob notice.
    void LearnMoreClick() { ToggleHelpPanel("unstable"); }

private:
    void showPane(const std::string& page);
    void hidePane();

    MainCommandSite& m_site;
};

}  // namespace verdane
