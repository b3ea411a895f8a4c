#pragma once

#include "platform/canvas/Color.h"

#include <string>
#include <string_view>

namespace verdane {

class TBrackelFiler;
class TCloudServices;

// What the updates dialog asks of the window around it.
class TUpdatesSite {
public:
    virtual ~TUpdatesSite() = default;
    // Lets pending window messages be handled.
    virtual void ProcessMessages() = 0;
    // Opens a folder in the desktop's file manager; false when it could not.
    virtual bool OpenFolder(const std::string& path) = 0;
    // Closes the dialog.
    virtual void Close() = 0;
    // Ends the program.
    virtual void EndProgram() = 0;
};

// The updates dialog's plain half, "Check for Updates": its three states by the update status,
// and Install Now. Nothing downloaded is run: a downloaded installer whose detached signature
// verifies against the pinned key has its folder opened and the program ends; one that does not
// verify opens nothing.
class TfrmUpdates2 {
public:
    static constexpr std::string_view Caption = "Check for Updates";
    static constexpr std::string_view ManualCaption =
        "Let me run the installer from the file manager";
    static constexpr std::string_view NotVerifiedMessage =
        "The downloaded update could not be verified and was not installed.";

    // The services and the site are not owned.
    TfrmUpdates2(TCloudServices& services, TUpdatesSite& site);

    // Whether the start-up check shows the dialog: online and the status above 1.
    static bool ShowsAtStartUp(TCloudServices& services);

    bool StartingUp() const { return FStartingUp; }
    void SetStartingUp(bool on) { FStartingUp = on; }
    TBrackelFiler* Filer() const { return FFiler; }
    // Not owned; offers to save changed farms before an install outside start-up.
    void SetFiler(TBrackelFiler* filer) { FFiler = filer; }
    // The PEM file of the key that signs installers; by default the machine-wide setting.
    std::string PublicKeyFile;

    // Sets the state below from the update status.
    void FormShow();

    // The header panel.
    TColor HeaderColor = 0;
    TColor HeaderShadowColor = 0;
    TColor HeaderHighlightColor = 0;
    std::string HeaderCaption;
    // Bold white text, with the white close image in place of the dark one.
    bool HeaderWhite = false;
    // pnlTop.
    std::string Message;
    bool MessageBold = false;
    std::string InstallCaption = "Install Now";
    bool InstallEnabled = true;
    std::string LaterCaption = "Later";
    bool LaterEnabled = true;
    bool ManualVisible = true;
    bool ManualEnabled = true;
    bool ManualChecked = false;

    int Status() const { return FStatus; }

    void btnInstallClick();
    // Later, Close, Quit and both close images.
    void btnLaterClick();

private:
    bool endsProgramOnClose() const { return FStatus == 3 && FStartingUp; }

    TCloudServices& FServices;
    TUpdatesSite& FSite;
    bool FStartingUp = false;
    TBrackelFiler* FFiler = nullptr;
    int FStatus = -1;
};

}  // namespace verdane
