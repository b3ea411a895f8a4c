/*
 * Keeps timed backups of the farm model, offers them for restoring, and takes the window through
 * closing and teardown. bindBackups sets up the timer, the recovery folder and the backup writer,
 * all held in m_viewsPart, and has the restore menu rebuilt when the File menu opens. A restore
 * item leads to FileRecover, which loads the chosen backup and then calls FarmDataChanged.
 * FormClose works while the model and panels still exist: it stops the timer, tries a last backup,
 * saves the layout and synchronises. Destroy unhooks the window from the model and frees the parts
 * in dependency order.
 */
#include "Common/ProductInfo.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/WorkerOwnsModel.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "land/FeedWedge.h"
#include "platform/notify/Notify.h"
#include "shell/FVerdaneMain.h"
#include "shell/FVerdaneMainViewsPart.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/MainShutDown.h"
#include "shell/UFiler.h"

#include <exception>
#include <string>

namespace verdane {

namespace {

constexpr int CloseBackupInterval = 300000;

}  // namespace

void TfrmVerdaneDMain::bindBackups() {
    ViewsPart& part = *m_viewsPart;
    // The timer must exist before useBackupFolder, which hands it to the writer by reference. It
    // is enabled last, when there is a writer for a tick to reach.
    part.backupTimer = MakeChangeTimer();
    part.backupTimer->SetInterval(CloseBackupInterval);
    part.backupTimer->SetOnTimer([this] { tmrBackupTimer(); });
    useBackupFolder(ProductInfo().BackupDir());
    part.backupTimer->SetEnabled(true);
    MainMenu1.Item("mnuFile").OnPopup = [this](TMainMenuItem&) {
        BuildReopenMenu();
        buildRestoreMenu();
        MainMenu1.Item("itmShowPrintPreview").Visible = true;
    };
}

void TfrmVerdaneDMain::useBackupFolder(const std::string& folder) {
    ViewsPart& part = *m_viewsPart;
    // The old writer was built on the recovery object that the next line replaces, so it is freed
    // first and cannot be left referring to a destroyed one.
    part.backups.reset();
    part.recovery = std::make_unique<TRecovery>(folder);
    part.backups =
        std::make_unique<BackupWriter>(*FarmData(), *part.recovery, *part.backupTimer,
                                       [this] { return m_viewsPart->host->applicationActive(); });
}

// Dereferences without a check, as tmrBackup and backedUp do, so all three may be called only
// after bindBackups and before Destroy empties the pointers.
TRecovery& TfrmVerdaneDMain::recovery() const {
    return *m_viewsPart->recovery;
}

ChangeTimer& TfrmVerdaneDMain::tmrBackup() const {
    return *m_viewsPart->backupTimer;
}

bool TfrmVerdaneDMain::backedUp() const {
    return m_viewsPart->backups->BackedUp();
}

void TfrmVerdaneDMain::tmrBackupTimer() {
    // A backup reads the model, which a worker thread may hold now: the tick is skipped.
    if (WorkerOwnsModel()) return;
    // FormClose calls this method directly as well, so the last backup is also skipped while a
    // worker owns the model.
    m_viewsPart->backups->tmrBackupTimer();
}

void TfrmVerdaneDMain::buildRestoreMenu() {
    TMainMenuItem& restore = MainMenu1.Item("itmRecover");
    restore.Enabled = !ReadOnlySession();
    restore.Items.clear();
    int number = 0;
    for (const RestoreMenuEntry& entry : RestoreMenuEntries(*m_viewsPart->recovery)) {
        TMainMenuItem item;
        // Numbering restarts at zero on each rebuild: three entries become itmRecover0,
        // itmRecover1 and itmRecover2.
        item.Name = "itmRecover" + std::to_string(number++);
        item.Caption = entry.Caption;
        // The handler keeps the file name rather than a pointer into the recovery list, and
        // FileRecover looks the name up again at the click.
        item.OnClick = [this, fileName = entry.FileName](TMainMenuItem&) { FileRecover(fileName); };
        restore.Items.push_back(std::move(item));
    }
    notifyMenus();
}

void TfrmVerdaneDMain::FileRecover(const std::string& fileName) {
    TFarmData& root = *FarmData();
    root.ActionLog().LogToFile("File Recover");
    // The refusal depends on how many farms are open. A non-empty text is shown and ends the
    // restore before any backup is loaded.
    const std::string refusal = RestoreRefusal(root.Farms().Count());
    if (!refusal.empty()) {
        NotifyHandler::Message(refusal);
        return;
    }
    // The list may have been pruned since the menu opened.
    const TRecoveryFile* file = m_viewsPart->recovery->findFile(fileName);
    if (file == nullptr) return;
    RestoreBackup(root, *file);
    FarmDataChanged();
}

void TfrmVerdaneDMain::FormClose() {
    TFarmData& root = *FarmData();
    if (const auto& survey = MainDialogs().NetPromoterScoreAtClose) survey(root.Cloud().Connect());
    UndoLog().SetOnChange(nullptr);
    closeModelSettings();
    VerdanePalette().Finalise();
    root.ActionLog().LogToFile("Close Form");
    ViewsPart& part = *m_viewsPart;
    // Stopped before the farms are unlocked, so the backup made below is an explicit call and not
    // a timer tick.
    part.backupTimer->SetEnabled(false);
    for (int i = 0; i < root.Farms().Count(); ++i) root.Farms().GetFarm(i)->Cloud().Unlock();
    // A last backup that fails is reported as the exception hook reports it, and the window
    // still saves its layout and synchronises.
    try {
        tmrBackupTimer();
    } catch (const std::exception& error) {
        root.ActionLog().LogException(error);
    }
    m_host->SaveWindowLayout("Main");
    persistPanels(true);
    // A training run's files stay in its own cache: none waits for an upload.
    const int pending = root.Cloud().UpdatedFileCount();
    // Being offline with 3 changed files warns and logs; with 0 files, or in a training run,
    // nothing is said. Synchronise is called in either case.
    if (root.Cloud().Offline() && !root.Cloud().Connect().Training() && pending > 0) {
        WarningHandler::Warn(OfflineWarningText(pending));
        root.ActionLog().LogToFile(OfflineWarningLogLine(pending));
    }
    root.Cloud().Synchronise(false, true, true);
}

void TfrmVerdaneDMain::Destroy() {
    if (TFarmData* root = FarmData()) {
        root->SetOnChange(nullptr);
        root->SetOnStatusChange(nullptr);
        root->SetOnTreeChange(nullptr);
        root->SetOnTreeRebuild(nullptr);
        // The wedge-date handlers too: the open farms outlive the window.
        for (int i = 0; i < root->Farms().Count(); ++i)
            root->Farms().GetFarm(i)->Plan()->FeedWedge().OnDateChange = nullptr;
    }
    // Without the views part the method ends here, and the remaining members are left to the
    // window's own destruction.
    if (!m_viewsPart) return;
    ViewsPart& part = *m_viewsPart;
    part.views.reset();
    FFiler.reset();
    // The writer goes before the timer and the recovery, because it was given both by reference.
    part.backups.reset();
    part.backupTimer.reset();
    part.recovery.reset();
    FMenu.reset();
    FTree.reset();
}

}  // namespace verdane
