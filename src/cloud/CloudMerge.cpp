// The merges of the mirror with the server's farm list and with another session's manifest.
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudRecordList.h"

#include <unordered_map>

namespace verdane {

namespace {

// The mirror's models by server ID, the first of an ID as GetModelByID finds it, so that a merge
// of N records costs about N lookups rather than N walks of the mirror.
using MergeModelIndex = std::unordered_map<std::int32_t, TCloudModel*>;

// emplace keeps an entry that is already there, which is what makes the first model of a repeated
// ID win. The index holds plain pointers, so a model removed during a merge must have its entry
// replaced, as mergeFindModel does; the other deletions wait for mergeEnd.
MergeModelIndex mergeIndex(TCloudFarmList& farms) {
    MergeModelIndex index;
    for (int i = 0; i < farms.Count(); ++i) {
        TCloudFolderList& folders = farms.GetFarm(i)->Folders();
        for (int j = 0; j < folders.Count(); ++j) {
            TCloudModelList& models = folders.GetFolder(j)->Models();
            for (int k = 0; k < models.Count(); ++k)
                index.emplace(models.GetModel(k)->ID(), models.GetModel(k));
        }
    }
    return index;
}

// The model with this server ID anywhere in the mirror, moved into the farm's folder of that
// server-side name unless it was moved here and not sent yet; a new one in that folder when the
// mirror lacks it. A move copies the model into a new one and removes the old with undo.
TCloudModel* mergeFindModel(MergeModelIndex& index, TCloudFarm& farm, std::int32_t id,
                            const std::string& folderDBName) {
    const auto found = index.find(id);
    if (found == index.end()) {
        TCloudModel* model = farm.Folders().FindOrCreateByDBName(folderDBName)->Models().Add();
        model->SetID(id);
        // Indexed at once, so the same ID met later in this merge finds this model and does not
        // add a second one.
        index.emplace(id, model);
        return model;
    }
    TCloudModel* model = found->second;
    // Looked up without creating, so a model that stays where it was moved to does not cause a
    // folder to be made for the server's name.
    TCloudFolder* target = farm.Folders().FindByDBName(folderDBName);
    // Folders are compared as objects, so a folder of the same name in another farm is a different
    // place, and a model that changed farms is moved across.
    if (model->Folder() == target || model->Moved()) return model;
    if (!target) target = farm.Folders().FindOrCreateByDBName(folderDBName);
    TCloudModel* moved = target->Models().Add();
    // The copy must be made before Remove, and the index is pointed at it afterwards so that later
    // lookups do not reach the removed model.
    moved->Assign(*model);
    model->Folder()->Models().Remove(model);
    found->second = moved;
    return moved;
}

// Finishes both merges. Farms and models still marked were not met in the source and are deleted;
// spare folders go last, because moves and deletions can leave folders with nothing in them.
void mergeEnd(TCloudFarmList& farms, TCloudRecordList& records) {
    records.Clear();
    farms.DeleteMarkedFarms();
    farms.DeleteMarkedModels();
    farms.Sort();
    farms.DeleteSpareFolders();
}

}  // namespace

bool TCloudData::LoadRecordsFromServer() {
    // Cleared even when offline, so the records of an earlier load are not taken for new ones.
    FRECORDS->Clear();
    if (Offline()) return false;
    FRECORDS->Connect = FConnect.get();
    const bool isLoaded = FRECORDS->LoadFromServer();
    // With at least one farm the user request is skipped. After a successful but empty load the
    // user request decides the result, and after a failed one it is not made.
    if (FRECORDS->Count() > 0) return isLoaded;
    return isLoaded && FRECORDS->LoadUserFromServer();
}

// Needs a fresh LoadRecordsFromServer each time, because mergeEnd empties the records. With none
// left, no farm would be unmarked before the deletions.
bool TCloudData::UpdateFromRecords() {
    // Everything is marked first, whatever the records mention is unmarked along the way, and
    // mergeEnd deletes the rest. Marking later would undo the unmarking.
    FFarms->MarkAllFarms();
    FFarms->MarkAllModels();
    SetUserName(FRECORDS->UserName);
    FFarms->UserName = UserName();
    const std::int32_t userID = UserID();
    MergeModelIndex index = mergeIndex(*FFarms);
    for (int i = 0; i < FRECORDS->Count(); ++i) {
        const TFarmRecord& record = *FRECORDS->GetFarm(i);
        TCloudFarm& farm = *FFarms->FindOrCreateByID(record.ID);
        // Compared here because SetPriceFileCode below overwrites the old code; the answer is used
        // for each of the farm's models.
        const bool isPriceCodeChanged = farm.PriceFileCode() != record.PriceFileCode;
        farm.SetName(record.Name);
        farm.SetUserRole(record.UserRole);
        farm.SetIsDairy(record.IsDairy);
        farm.SetIsZoZoder(record.IsZoZoder);
        farm.SetPriceFileCode(record.PriceFileCode);
        farm.SetActive(record.Active);
        farm.SetRegionID(record.RegionID());
        farm.SetDistrictID(record.DistrictID());
        farm.SetEstArea(record.EstArea);
        farm.SetGSTNumber(record.GSTNumber);
        farm.SetIsReal(record.ISReal);
        farm.CreatedOn().SetValue(record.CreatedOn.Value());
        farm.SetCreatedBy(record.CreatedBy);
        farm.Marked = 0;
        for (int j = 0; j < record.Count(); ++j) {
            const TModelRecord& modelRecord = *record.GetModel(j);
            TCloudModel& model =
                *mergeFindModel(index, farm, modelRecord.ID, modelRecord.FolderName());
            model.Marked = 0;
            model.SetIsMonitoring(modelRecord.Monitor);
            // A model flagged as renamed here keeps its name. The lock and status tests below hold
            // back the server's values in the same way.
            if (!model.Renamed()) model.SetName(modelRecord.Name);
            TCloudFile& current = *model.Files().Current();
            current.ModifiedDate().SetValue(modelRecord.ModDate.Value());
            current.PriceDate().Current().SetValue(modelRecord.ModDate.Value());
            // Comes after the plain assignment above, so that the touch has the last word on the
            // price date when the farm's price file has changed.
            if (isPriceCodeChanged) current.PriceDate().Touch();
            current.SetModifiedName(modelRecord.ModName);
            // The month code shares the status flag, so a status changed here holds back both.
            if (!current.StatusChanged()) current.SetMonthCode(modelRecord.MonthCode);
            if (!model.LockChanged()) {
                model.LockDate().SetValue(modelRecord.LockDate.Value());
                model.SetLockName(modelRecord.LockName());
                // A lock ID of -1 marks this session's own lock. With user 7, a record locked by 7
                // ends as -1 and one locked by 9 stores 9. An unlocked record that still names 7
                // stores 7, unless the model is already locked by me, in which case its ID is left
                // alone.
                if (!(model.LockedByMe() && modelRecord.LockID == userID))
                    model.SetLockID(modelRecord.LockID);
                if (modelRecord.Locked && modelRecord.LockID == userID) model.SetLockID(-1);
                model.SetLocked(modelRecord.Locked);
            }
            if (!current.StatusChanged()) current.SetStatusID(modelRecord.StatusID);
            model.ServerDate().Source().SetValue(modelRecord.ModDate.Value());
            current.FileDate().Source().SetValue(current.FileModDateUTC13());
            // The server lists this model, so it no longer counts as newly created here.
            model.SetCreated(false);
        }
    }
    mergeEnd(*FFarms, *FRECORDS);
    return true;
}

// Follows the same mark, merge and delete steps as UpdateFromRecords, with another session's
// mirror as the source. It also goes through each model's files, where mostly the later date
// decides which side's details are kept.
void TCloudData::UpdateFromManifest(TCloudData& source) {
    FFarms->MarkAllFarms();
    FFarms->MarkAllModels();
    const std::int32_t userID = UserID();
    MergeModelIndex index = mergeIndex(*FFarms);
    TCloudFarmList& sourceFarms = source.Farms();
    for (int i = 0; i < sourceFarms.Count(); ++i) {
        TCloudFarm& sourceFarm = *sourceFarms.GetFarm(i);
        TCloudFarm& farm = *FFarms->FindOrCreateByID(sourceFarm.ID());
        farm.SetName(sourceFarm.Name());
        farm.SetUserRole(sourceFarm.UserRole());
        farm.SetIsDairy(sourceFarm.IsDairy());
        farm.SetIsZoZoder(sourceFarm.IsZoZoder());
        farm.SetPriceFileCode(sourceFarm.PriceFileCode());
        farm.SetActive(sourceFarm.Active());
        farm.SetRegionID(sourceFarm.RegionID());
        farm.SetDistrictID(sourceFarm.DistrictID());
        farm.SetEstArea(sourceFarm.EstArea());
        farm.SetGSTNumber(sourceFarm.GSTNumber());
        farm.SetIsReal(sourceFarm.IsReal());
        farm.CreatedOn().SetValue(sourceFarm.CreatedOn().Value());
        farm.SetCreatedBy(sourceFarm.CreatedBy());
        farm.Marked = 0;
        TCloudFolderList& sourceFolders = sourceFarm.Folders();
        for (int j = 0; j < sourceFolders.Count(); ++j) {
            TCloudFolder& sourceFolder = *sourceFolders.GetFolder(j);
            TCloudModelList& sourceModels = sourceFolder.Models();
            for (int k = 0; k < sourceModels.Count(); ++k) {
                TCloudModel& sourceModel = *sourceModels.GetModel(k);
                TCloudModel& model =
                    *mergeFindModel(index, farm, sourceModel.ID(), sourceFolder.DBName());
                model.Marked = 0;
                model.SetIsMonitoring(sourceModel.IsMonitoring());
                if (!model.Renamed()) model.SetName(sourceModel.StoredName());
                if (!model.LockChanged()) {
                    model.LockDate().SetValue(sourceModel.LockDate().Value());
                    model.SetLockName(sourceModel.LockName());
                    if (!(model.LockedByMe() && sourceModel.LockID() == userID))
                        model.SetLockID(sourceModel.LockID());
                    // The other session's own lock is held elsewhere as far as this one goes.
                    if (model.LockID() == -1) {
                        // The source's -1 means its own session, so here the lock is put under the
                        // user's real ID and name.
                        model.SetLockID(userID);
                        model.SetLockName(UserName());
                    }
                    // Tests the source's ID, not the one just stored. With user 7, a source lock
                    // of -1 has become 7 above and stays 7, while a locked source model that
                    // carries 7 ends as -1.
                    if (sourceModel.Locked() && sourceModel.LockID() == userID) model.SetLockID(-1);
                    model.SetLocked(sourceModel.Locked());
                }
                model.ServerDate().Source().SetValue(sourceModel.ServerDate().Source().Value());
                model.SetCreated(false);
                TCloudFileList& sourceFiles = sourceModel.Files();
                for (int v = 0; v < sourceFiles.Count(); ++v) {
                    TCloudFile& sourceFile = *sourceFiles.GetFile(v);
                    // Files are matched by name and added when missing; files that the source
                    // lacks are left in place.
                    TCloudFile& file = *model.Files().FindOrCreateByFileName(sourceFile.FileName());
                    file.FileDate().Source().SetValue(file.FileModDateUTC13());
                    if (sourceFile.FileDate().Current().Value() > file.FileDate().Current().Value())
                        file.FileDate().Current().SetValue(sourceFile.FileDate().Current().Value());
                    // These details travel together with their date, so they describe one and the
                    // same change. On equal dates this mirror's details stay.
                    if (sourceFile.ModifiedDate().Value() > file.ModifiedDate().Value()) {
                        file.ModifiedDate().SetValue(sourceFile.ModifiedDate().Value());
                        file.SetModifiedName(sourceFile.ModifiedName());
                        file.SetMonthCode(sourceFile.MonthCode());
                        file.SetNoteContent(sourceFile.NoteContent());
                        file.SetNoteHeader(sourceFile.NoteHeader());
                        file.NoteDate().SetValue(sourceFile.NoteDate().Value());
                        file.SetLongTerm(sourceFile.LongTerm());
                        // May set the price date back; the next test then raises it if the
                        // source's own price date is later. With 50 held here, a modified date of
                        // 40 and a source price date of 45, it goes to 40 and then to 45.
                        file.PriceDate().Current().SetValue(sourceFile.ModifiedDate().Value());
                    }
                    if (sourceFile.PriceDate().Current().Value() >
                        file.PriceDate().Current().Value())
                        file.PriceDate().Current().SetValue(
                            sourceFile.PriceDate().Current().Value());
                    // Taken whatever the dates say, unless the status was changed here.
                    if (!file.StatusChanged()) file.SetStatusID(sourceFile.StatusID());
                }
            }
        }
    }
    // This empties FRECORDS too, so records loaded but not merged yet must be loaded again.
    mergeEnd(*FFarms, *FRECORDS);
}

}  // namespace verdane
