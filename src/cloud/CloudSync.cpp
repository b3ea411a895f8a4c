// Synchronisation of the mirror with the service in both directions, and of a read-only second
// session with the first session's manifest.
#include "cloud/CloudActivity.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPrices.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "platform/clock/Clock.h"
#include "platform/notify/PendingEvents.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace verdane {

namespace {

// A full synchronisation reads the farm list again only this long after the last one ended.
constexpr double SyncFullInterval = 10.0 / 86400.0;

void syncLog(TCloudConnect& connect, const std::string& text) {
    if (TActionLog* log = connect.ActionLog()) log->LogToFile(text);
}

// Every model of the mirror, farm by farm and folder by folder. The visit may add models to the
// folder it is in; only the models there when the folder was reached are visited.
template <class Visit>
void syncEachModel(TCloudFarmList& farms, Visit visit) {
    for (int i = 0; i < farms.Count(); ++i) {
        TCloudFolderList& folders = farms.GetFarm(i)->Folders();
        for (int j = 0; j < folders.Count(); ++j) {
            TCloudFolder& folder = *folders.GetFolder(j);
            const int count = folder.Models().Count();
            for (int k = 0; k < count && k < folder.Models().Count(); ++k)
                if (!visit(folder, *folder.Models().GetModel(k))) return;
        }
    }
}

// Clears the in-progress flag and frees the progress state however Synchronise ends.
class SyncRunGuard {
public:
    SyncRunGuard(bool& isRunning, std::unique_ptr<TfrmCloudSyncDialog>& dialog)
        : m_isRunning(isRunning), m_dialog(dialog) {
        m_isRunning = true;
    }
    // The message loop runs once more without the state, so a shown progress window closes.
    ~SyncRunGuard() {
        const bool wasShown = m_dialog && m_dialog->Visible();
        m_dialog.reset();
        if (wasShown) PendingEventsHandler::ProcessPendingEvents();
        m_isRunning = false;
    }
    SyncRunGuard(const SyncRunGuard&) = delete;
    SyncRunGuard& operator=(const SyncRunGuard&) = delete;

private:
    bool& m_isRunning;
    std::unique_ptr<TfrmCloudSyncDialog>& m_dialog;
};

}  // namespace

void TCloudData::Synchronise(bool Always, bool DownloadAll, bool ShowDialog) {
    if (FSyncInProgress) return;
    const SyncRunGuard running(FSyncInProgress, FSyncDialog);
    std::vector<std::string> selected;
    for (int i = 0; i < FFarms->Count(); ++i)
        if (FFarms->GetFarm(i)->Selected()) selected.push_back(FFarms->GetFarm(i)->Name());
    // Its callers (start-up, shut-down, the file commands) go on whatever happens here: a
    // failure that is not a request's own (a manifest that cannot be read or written) is logged
    // and shown.
    try {
        if (ReadOnlySession()) {
            SynchroniseLocal();
        } else {
            try {
                if (!Offline()) SynchroniseRemote(Always, DownloadAll, ShowDialog);
            } catch (...) {
                SaveToManifest();
                throw;
            }
            SaveToManifest();
        }
    } catch (const std::exception& failure) {
        if (TActionLog* log = FConnect->ActionLog()) log->LogException(failure);
        WarningHandler::Warn(failure.what());
    }
    for (int i = 0; i < FFarms->Count(); ++i) {
        TCloudFarm& farm = *FFarms->GetFarm(i);
        farm.SetSelected(std::find(selected.begin(), selected.end(), farm.Name()) !=
                         selected.end());
    }
}

bool TCloudData::SynchroniseLocal() {
    TCloudData other(nullptr, FIsDairy);
    // This state's own folder; offline, a manifest that cannot be read is reported rather than
    // setting the folder aside.
    other.Connect().SetUserID(FConnect->UserID());
    other.Connect().SetTargetDB(FConnect->TargetDB());
    other.Connect().SetTraining(FConnect->Training());
    other.Connect().SetOffline(true);
    other.Cache().SetDir(FCache->Dir());
    other.LoadFromManifest();
    if (other.SavedDate() > SavedDate()) {
        syncLog(*FConnect, "Synchronise Local");
        UpdateFromManifest(other);
    }
    return false;
}

bool TCloudData::SynchroniseRemote(bool Always, bool DownloadAll, bool ShowDialog) {
    if (FConnect->Training() || Offline() || ReadOnlySession()) return false;
    const bool isFull = Always || Now() - FLastSyncEnd >= SyncFullInterval;
    if (ShowDialog) {
        if (!FSyncDialog) FSyncDialog = std::make_unique<TfrmCloudSyncDialog>();
        FSyncDialog->SetAllowCancel(false);
        FSyncDialog->SetProgressMin(0);
        FSyncDialog->SetProgressPosition(0);
        FSyncDialog->SetProgressVisible(false);
        FSyncDialog->SetText("Please wait...");
        FSyncDialog->SetSubText({});
        if (isFull) FSyncDialog->Show();
    }
    PendingEventsHandler::ProcessPendingEvents();
    FActivities->UploadToServer();
    bool result = false;
    if (!Offline()) {
        result = isFull ? LoadRecordsFromServer() : true;
        if ((!FSyncDialog || !FSyncDialog->Cancelled()) && result) {
            // Before each step the message loop runs once; a counted step runs only with
            // something to do and then shows its phase.
            const auto counted = [&](int count, const char* text) {
                PendingEventsHandler::ProcessPendingEvents();
                if (count <= 0) return false;
                if (ShowDialog && FSyncDialog) {
                    FSyncDialog->Show();
                    FSyncDialog->SetProgressMax(count - 1);
                    FSyncDialog->SetProgressPosition(0);
                    FSyncDialog->SetProgressVisible(true);
                    FSyncDialog->SetText(text);
                }
                return true;
            };
            if (isFull) {
                PendingEventsHandler::ProcessPendingEvents();
                UpdateFromRecords();
            }
            if (counted(FFarms->CreatedCount(), "Creating Farms")) CreateFarms();
            if (counted(FFarms->CreatedModelCount(), "Creating Files")) CreateModels();
            if (counted(FFarms->ModifiedModelCount(), "Updating Files")) UploadMetadata();
            PendingEventsHandler::ProcessPendingEvents();
            DeactivateFarmsOnServer();
            if (counted(FFarms->DeletedModelCount(), "Updating Files"))
                DeleteModelsFromServerAndList();
            PendingEventsHandler::ProcessPendingEvents();
            FPrices->UpdateFromFarms();
            if (!Offline()) FPrices->UpdatePriceFileDates();
            if (counted(FPrices->UpdateCount(), "Updating Price Files")) UpdatePriceFiles();
            if (counted(FFarms->GetDownloadCount(DownloadAll), "Downloading Files")) {
                if (FSyncDialog) {
                    FSyncDialog->SetSubText("(in case your next session is offline)");
                    FSyncDialog->SetAllowCancel(DownloadAll);
                }
                DownloadFiles(DownloadAll);
            }
            if (counted(FFarms->UpdatedFileCount(), "Uploading Files")) {
                if (FSyncDialog) {
                    FSyncDialog->SetSubText({});
                    FSyncDialog->SetAllowCancel(false);
                }
                UploadFiles();
            }
            FLastSyncEnd = Now();
        }
    }
    if (ShowDialog && FSyncDialog) {
        // The message loop runs once more with the state hidden, so a shown window closes.
        FSyncDialog->Hide();
        PendingEventsHandler::ProcessPendingEvents();
        FSyncDialog.reset();
    }
    FLastSyncEnd = Now();
    return result;
}

namespace {

void syncStepProgress(TfrmCloudSyncDialog* dialog) {
    if (dialog) dialog->StepProgress();
}

}  // namespace

void TCloudData::CreateFarms() {
    if (Offline()) return;
    for (int i = 0; i < FFarms->Count(); ++i) {
        TCloudFarm& farm = *FFarms->GetFarm(i);
        if (!farm.NewlyCreated() || farm.Deleted()) continue;
        syncStepProgress(FSyncDialog.get());
        if (farm.CreateOnServer()) {
            farm.SetNewlyCreated(false);
            farm.SetRenamed(true);
        }
    }
}

void TCloudData::CreateModels() {
    if (Offline()) return;
    syncEachModel(*FFarms, [&](TCloudFolder&, TCloudModel& model) {
        if (!model.Created() || model.Deleted()) return true;
        syncStepProgress(FSyncDialog.get());
        if (!model.CreateOnServer()) return true;
        model.SetCreated(false);
        model.SetMoved(true);
        model.Files().Current()->SetStatusChanged(true);
        if (TFarmData* root = FarmData()) {
            for (int i = 0; i < root->Farms().Count(); ++i) {
                TCloudInfo& cloud = root->Farms().GetFarm(i)->Cloud();
                if (cloud.Model() != &model) continue;
                cloud.SetFarmID(model.FarmID());
                cloud.SetModelID(model.ID());
            }
        }
        return true;
    });
}

void TCloudData::UploadMetadata() {
    if (Offline()) return;
    syncEachModel(*FFarms, [&](TCloudFolder&, TCloudModel& model) {
        if (!model.Modified()) return true;
        syncStepProgress(FSyncDialog.get());
        if (model.UploadMetadata()) model.SetRenamed(false);
        return true;
    });
}

void TCloudData::DeactivateFarmsOnServer() {
    if (Offline()) return;
    for (int i = 0; i < FFarms->Count(); ++i)
        if (FFarms->GetFarm(i)->Deactivated()) FFarms->GetFarm(i)->DeactivateOnServer();
}

void TCloudData::DeleteModelsFromServerAndList() {
    if (Offline()) return;
    for (int i = 0; i < FFarms->Count(); ++i) {
        TCloudFolderList& folders = FFarms->GetFarm(i)->Folders();
        for (int j = 0; j < folders.Count(); ++j) {
            TCloudModelList& models = folders.GetFolder(j)->Models();
            for (int k = 0; k < models.Count();) {
                TCloudModel* model = models.GetModel(k);
                if (!model->Deleted()) {
                    ++k;
                    continue;
                }
                syncStepProgress(FSyncDialog.get());
                // A model made here and never sent has nothing to delete on the server.
                if (model->Created() || model->DeleteFromServer())
                    models.Remove(model);
                else
                    ++k;
            }
        }
    }
}

void TCloudData::UpdatePriceFiles() {
    if (Offline()) return;
    for (int i = 0; i < FPrices->Count(); ++i) {
        TCloudPrice& price = *FPrices->GetPrice(i);
        if (!price.FileDate().Changed()) continue;
        syncStepProgress(FSyncDialog.get());
        price.UpdatePriceFile();
    }
}

void TCloudData::DownloadFiles(bool DownloadAll) {
    if (Offline()) return;
    syncLog(*FConnect, "Downloading on Sync");
    const WaitCursor wait;
    syncEachModel(*FFarms, [&](TCloudFolder& folder, TCloudModel& model) {
        TCloudFile& current = *model.Files().Current();
        const bool isServerChanged = model.ServerDate().Changed();
        const bool isNoFile = current.NoFile();
        const bool isFileChanged = current.FileDate().Changed();
        if (!(isServerChanged || isNoFile) || !(DownloadAll || isFileChanged)) return true;
        syncStepProgress(FSyncDialog.get());
        if (FSyncDialog) {
            PendingEventsHandler::ProcessPendingEvents();
            if (FSyncDialog && FSyncDialog->Cancelled()) return false;
        }
        const std::string id = std::to_string(model.ID());
        if (isServerChanged)
            syncLog(*FConnect,
                    "Model " + id + " Server date changed " + model.ServerDate().AsString());
        if (isNoFile) syncLog(*FConnect, "Model " + id + " No file");
        if (isFileChanged)
            syncLog(*FConnect,
                    "Model " + id + " File date changed " + current.FileDate().AsString());
        TFarmData root(nullptr);
        root.SetTemporary(true);
        TFarm& downloaded = *root.AddFarm();
        if (!model.DownloadFile(downloaded)) return true;
        model.ServerDate().Update();
        TCloudFarm* cloudFarm = model.Farm();
        if (isFileChanged && !current.NoFile() && !model.LockedByOther() && !model.IsContention() &&
            !(cloudFarm && cloudFarm->IsAssociate())) {
            TFarm& local = *root.AddFarm();
            if (current.LoadFromCache(local, false)) {
                const std::string name =
                    model.Name() + " (" + UserInitials() + " " +
                    FormatDateTime("dd mmm yy", current.FileDate().Current().Local().Value()) + ")";
                TCloudModel& copy = *folder.Models().Add();
                copy.SetName(name);
                copy.SetCreated(true);
                syncLog(*FConnect, "Contention file created " + name);
                copy.SetMoved(true);
                TCloudFile& copyFile = *copy.Files().Current();
                copyFile.SetStatusChanged(true);
                // The local work is kept in the copy's cache whatever the server says; a copy
                // the server did not take stays created here and goes up with the next run.
                const bool isCreated = copy.CreateOnServer();
                if (isCreated) copy.SetCreated(false);
                copyFile.SaveToCache(local, true);
                if (isCreated && copyFile.UploadToServer(local)) {
                    copy.SetRenamed(true);
                    copy.UploadMetadata();
                    copy.SetRenamed(false);
                    copyFile.FileDate().Update();
                    copyFile.SetStatusChanged(false);
                    copy.ServerDate().Source().SetToNow();
                    copy.ServerDate().Update();
                }
            }
        }
        current.SaveToCache(downloaded, false);
        current.FileDate().Update();
        model.ServerDate().Update();
        return true;
    });
}

void TCloudData::UploadFiles() {
    if (Offline()) return;
    syncLog(*FConnect, "Uploading on Sync");
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& farm = *root.AddFarm();
    syncEachModel(*FFarms, [&](TCloudFolder&, TCloudModel& model) {
        if (!model.LockedByOther()) {
            TCloudFileList& files = model.Files();
            for (int i = 0; i < files.Count(); ++i) {
                TCloudFile& file = *files.GetFile(i);
                if (!file.Updated()) continue;
                syncStepProgress(FSyncDialog.get());
                if (!file.LoadFromCache(farm, false) || !file.UploadToServer(farm)) continue;
                file.FileDate().Update();
                file.SetStatusChanged(false);
                if (&file != files.Last()) file.DeleteMe = true;
                model.ServerDate().Source().SetToNow();
                model.ServerDate().Update();
            }
        }
        model.Files().PurgeFiles();
        return true;
    });
}

}  // namespace verdane
