/*
 * Turns the update status into the dialog's look, then acts on its buttons. FormShow reads the
 * status once into FStatus, and both the required-update wording and the choice to end the program
 * rest on that copy, so StartingUp has to be set before FormShow runs. Install goes through
 * saving, downloading, verifying and opening the folder in that order, and stops at the first step
 * that fails.
 */
#include "screens/17-dialogs/FUpdates2.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "screens/17-dialogs/CloudServices.h"
#include "screens/17-dialogs/UpdateSignature.h"
#include "shell/UFiler.h"

namespace verdane {

namespace {

constexpr int UpdatesBevelPercent = 30;

}  // namespace

TfrmUpdates2::TfrmUpdates2(TCloudServices& services, TUpdatesSite& site)
    : PublicKeyFile(VerdanePersist().GetAsCommonString(UpdatePublicKeyKey)),
      FServices(services),
      FSite(site) {}

bool TfrmUpdates2::ShowsAtStartUp(TCloudServices& services) {
    // Status 1 still enables Install when the dialog is opened by hand, but does not bring it up
    // at start-up.
    return !services.Offline() && services.Updates().Status() > 1;
}

void TfrmUpdates2::FormShow() {
    FStatus = FServices.Updates().Status();
    HeaderWhite = false;
    Message.clear();
    MessageBold = false;
    if (FStatus == -1) {
        HeaderColor = RGB(255, 168, 168);
        HeaderCaption = "Update Error";
        Message = "Unable to check for updates at this time";
        InstallEnabled = false;
        LaterCaption = "Close";
        ManualVisible = false;
    } else if (FStatus == 0) {
        HeaderColor = RGB(0, 223, 223);
        HeaderCaption = "No updates available.";
        Message = "You already have the latest version of " + TProductInfo::Caption() + ".";
        InstallEnabled = false;
        LaterCaption = "Close";
        ManualVisible = false;
    } else {
        HeaderColor = RGB(46, 120, 171);
        HeaderWhite = true;
        HeaderCaption = "A new version of " + TProductInfo::Caption() + " is available.";
        InstallEnabled = true;
        LaterCaption = "Later";
        ManualVisible = true;
        // Needs status 3 during start-up; the same status seen later keeps "Later" and leaves the
        // program running.
        if (endsProgramOnClose()) {
            Message = "This is a required update";
            MessageBold = true;
            LaterCaption = "Quit";
        }
    }
    // Both bevel shades derive from HeaderColor, so they come after the branches that choose it.
    HeaderShadowColor = DarkenColor(HeaderColor, UpdatesBevelPercent);
    HeaderHighlightColor = LightenColor(HeaderColor, UpdatesBevelPercent);
}

void TfrmUpdates2::btnInstallClick() {
    if (!InstallEnabled) return;
    // The save question comes before anything is disabled, so refusing it leaves the dialog
    // usable.
    if (!FStartingUp && FFiler && !FFiler->SaveChangesFirst(false)) return;
    InstallEnabled = false;
    LaterEnabled = false;
    ManualEnabled = false;
    InstallCaption = "Downloading...";
    // Lets the disabled buttons and the new caption appear before the download holds up this
    // thread.
    FSite.ProcessMessages();
    UpdateService& updates = FServices.Updates();
    bool downloaded = false;
    {
        const WaitCursor busy;
        downloaded = updates.DownloadInstaller();
    }
    if (!downloaded) return;
    // Ticked or not, only a verified installer gets its folder opened.
    const std::string installer = updates.DestFilePathAndName();
    if (!VerifyDetachedSignature(installer, UpdateSignaturePath(installer), PublicKeyFile)) {
        NotifyHandler::Message(std::string(NotVerifiedMessage));
        return;
    }
    // The program ends only once the folder is open; otherwise it keeps running.
    if (FSite.OpenFolder(updates.DestFilePath())) FSite.EndProgram();
}

void TfrmUpdates2::btnLaterClick() {
    // Read before Close, so the decision does not depend on state that closing might change.
    const bool ends = endsProgramOnClose();
    FSite.Close();
    if (ends) FSite.EndProgram();
}

}  // namespace verdane
