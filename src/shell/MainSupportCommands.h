#pragma once

#include <string>

namespace verdane {

class MainCommandSite;

// The setting of the machine-wide settings file beside the executable that holds the
// remote-support tool's download page.
inline constexpr const char* RemoteSupportPageKey = "RemoteSupportPage";

// The download page of the remote-support tool: the machine-wide setting when it is an http or
// https address, else empty.
std::string RemoteSupportPage();

// The setting of the machine-wide settings file that names the remote-support tool's installer,
// a file in the program's own folder (the folder of the installation's data, where the
// machine-wide settings file lies), and its default.
inline constexpr const char* RemoteSupportInstallerKey = "RemoteSupportInstaller";
inline constexpr const char* DefaultRemoteSupportInstaller = "teamviewer_amd64.deb";

// The installer's full path when the setting is a plain file name (no folder in it) and that
// file lies in the program's folder; else empty. The temporary folders are never looked in.
std::string RemoteSupportInstaller();

// The warning of Go Offline.
inline constexpr const char* GoOfflineWarning =
    "If you click OK, this application will stop trying to connect to the internet for the rest "
    "of this session.";

// The Support menu's commands, the print preview item and the click on the status box.
class TMainSupportCommands {
public:
    explicit TMainSupportCommands(MainCommandSite& site) : m_site(site) {}

    // "Run Teamviewer": the tool's installer in the program's folder is opened as the desktop
    // opens a document; without one, the tool's download page in the desktop's browser. Nothing
    // in a temporary folder is started, so that a file planted there never runs.
    void itmRunTeamViewerClick();
    // "Check for Updates": the updates dialog of MainDialogs().
    void itmUpdatesClick();
    // After OK to the warning: "Go Offline", the session goes offline, the controls show it.
    void itmGoOfflineClick();
    // Raises an error that it does not handle, so that it reaches the window's exception hook.
    [[noreturn]] void itmForceErrorClick();
    // The feedback survey at once, through MainDialogs().
    void itmNetPromoterScoreClick();
    // "Show About box": the about box, modal.
    void ShowAbout();
    void itmShowPrintQueueClick();
    // With a current plan, its all-units model periods are filled when not intact (running the
    // model); then the status panels show the new state.
    void pnlStatusClick();

private:
    MainCommandSite& m_site;
};

}  // namespace verdane
