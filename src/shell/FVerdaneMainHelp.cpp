/*
 * Passes the window's help and support clicks on to the help and support objects held by
 * commands(), so the handlers here keep no state of their own. bindHelpCommands ties menu entries
 * and the Help button to these methods, which means a menu choice and a direct call take the same
 * path.
 */
#include "controls/model/PanelButton.h"
#include "shell/FVerdaneMainCommandSite.h"
#include "shell/MainDialogs.h"

namespace verdane {

void TfrmVerdaneDMain::btnHelpClick() {
    commands().help.btnHelpClick();
}

void TfrmVerdaneDMain::btnHelpCloseClick() {
    commands().help.btnHelpCloseClick();
}

void TfrmVerdaneDMain::ShowHelpPage(const std::string& page, bool AlwaysShow) {
    commands().help.ShowHelpPage(page, AlwaysShow);
}

void TfrmVerdaneDMain::ToggleHelpPanel(const std::string& page) {
    commands().help.ToggleHelpPanel(page);
}

void TfrmVerdaneDMain::LearnMoreClick() {
    commands().help.LearnMoreClick();
}

void TfrmVerdaneDMain::itmRunTeamViewerClick() {
    commands().support.itmRunTeamViewerClick();
}

void TfrmVerdaneDMain::itmUpdatesClick() {
    commands().support.itmUpdatesClick();
}

void TfrmVerdaneDMain::itmGoOfflineClick() {
    commands().support.itmGoOfflineClick();
}

void TfrmVerdaneDMain::itmForceErrorClick() {
    commands().support.itmForceErrorClick();
}

void TfrmVerdaneDMain::itmNetPromoterScoreClick() {
    commands().support.itmNetPromoterScoreClick();
}

void TfrmVerdaneDMain::ShowAbout() {
    commands().support.ShowAbout();
}

void TfrmVerdaneDMain::itmShowPrintQueueClick() {
    commands().support.itmShowPrintQueueClick();
}

void TfrmVerdaneDMain::pnlStatusClick() {
    commands().support.pnlStatusClick();
}

// The main menu must be built first, since Item throws std::logic_error for a name it can't find.
// Handlers are stored on the entries themselves, so replacing the menu afterwards would drop them.
void TfrmVerdaneDMain::bindHelpCommands() {
    const auto bind = [this](const char* name, void (TfrmVerdaneDMain::*command)()) {
        // The lambda drops the sender because these commands take no arguments.
        MainMenu1.Item(name).OnClick = [this, command](TMainMenuItem&) { (this->*command)(); };
    };
    bind("itmHelp", &TfrmVerdaneDMain::btnHelpClick);
    btnHelp1.OnClick = [this](TPanelButton&) { btnHelpClick(); };
    bind("itmRunTeamViewer", &TfrmVerdaneDMain::itmRunTeamViewerClick);
    bind("itmUpdates", &TfrmVerdaneDMain::itmUpdatesClick);
    bind("itmGoOffline", &TfrmVerdaneDMain::itmGoOfflineClick);
    bind("itmForceError", &TfrmVerdaneDMain::itmForceErrorClick);
    bind("itmNetPromoterScore", &TfrmVerdaneDMain::itmNetPromoterScoreClick);
    bind("itmAbout", &TfrmVerdaneDMain::ShowAbout);
    // The entry is named for the preview, but the method it runs is the print queue one.
    bind("itmShowPrintPreview", &TfrmVerdaneDMain::itmShowPrintQueueClick);
}

}  // namespace verdane
