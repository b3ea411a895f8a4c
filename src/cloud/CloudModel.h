#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "Common/ZonedDates.h"
#include "farm/CloudModelAccess.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TCloudConnect;
class TCloudFarm;
class TCloudFileList;
class TCloudFolder;
class TFarm;

// One farm file of a cloud farm (a scenario, a plan or the monitoring file) as the mirror keeps
// it: its server ID and name, its stored versions (the last is the current), its lock and the
// flags of local changes the synchronisation still has to send. Owned by a folder's model
// list. An open farm's cloud identity points to it.
class TCloudModel : public TUndoObject, public CloudModelAccess {
public:
    static const ClassInfo& Info;
    explicit TCloudModel(TUndoObject* parent);
    ~TCloudModel() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t ID() const { return FID.Value(); }
    void SetID(std::int32_t id) { FID.SetValue(id); }
    // A monitoring model stored as "Actual" reads "Monitoring".
    std::string Name() const;
    std::string StoredName() const { return FName.Value(); }
    void SetName(const std::string& name) { FName.SetValue(name); }
    bool IsMonitoring() const { return FIsMonitoring.Value(); }
    void SetIsMonitoring(bool on) { FIsMonitoring.SetValue(on); }
    bool Created() const { return FCreated.Value(); }
    void SetCreated(bool on) { FCreated.SetValue(on); }
    bool Deleted() const { return FDeleted.Value(); }
    bool Renamed() const { return FRenamed.Value(); }
    void SetRenamed(bool on) { FRenamed.SetValue(on); }
    bool Moved() const { return FMoved.Value(); }
    void SetMoved(bool on) { FMoved.SetValue(on); }
    bool LockChanged() const { return FLockChanged.Value(); }
    void SetLockChanged(bool on) { FLockChanged.SetValue(on); }
    TCloudFileList& Files() const { return *FFiles; }
    TUndoDate13& LockDate() { return FLockDate; }
    std::string LockName() const { return FLockName.Value(); }
    void SetLockName(const std::string& name) { FLockName.SetValue(name); }
    std::int32_t LockID() const { return FLockID.Value(); }
    void SetLockID(std::int32_t id) { FLockID.SetValue(id); }
    bool Locked() const { return FLocked.Value(); }
    void SetLocked(bool on) { FLocked.SetValue(on); }
    TSyncDate& ServerDate() { return FServerDate; }
    // False when deleted or not visible.
    bool Selected() const;
    void SetSelected(bool on) { FSelected.SetValue(on); }

    // Not stored.
    std::uint8_t Marked = 0;
    std::uint8_t Visible = 1;
    std::uint8_t NeedsUpdate = 0;

    TCloudFolder* Folder();
    TCloudFarm* Farm();
    TCloudConnect* Connect();
    std::string FolderName();
    std::string FolderDBName();
    std::int32_t FarmID();
    std::string FarmName();
    float FarmArea() override;
    std::int32_t FarmRole();
    std::int32_t FarmPriceCode();
    std::int32_t FarmRegion();
    std::int32_t FarmDistrict();

    bool IsContention() const;
    bool Modified() const { return Moved() || Renamed() || LockChanged(); }
    bool CanDelete() const { return !IsMonitoring() && !Deleted(); }
    bool LockedByMe() const { return Locked() && LockID() == -1; }
    bool LockedByOther() const { return Locked() && !LockedByMe(); }
    std::string LockName1() const;
    std::string LockCaption() const;
    std::string PseudoFileName();
    std::string PseudoFileName1();
    std::string LogName();

    void Rename(const std::string& name);
    void Delete() { FDeleted.SetValue(true); }
    void Lock();
    void Unlock() override;
    // Server calls; each answers false in training mode or offline without a request, and a
    // failed request ends with the cloud error dialog. The pending flags clear on success.
    // Creates the model under the owning farm and takes its new ID from the reply.
    bool CreateOnServer();
    // Only when Modified and the model has an ID: name, folder, monitoring flag and lock.
    bool UploadMetadata();
    // On success the current version's cached file is archived as "deleted".
    bool DeleteFromServer();
    // Reads the current version from the server into the farm and saves it to the cache.
    bool DownloadFile(TFarm& farm);
    // Downloads when the server reports a change or the current version has no cached file.
    void DownloadIfNeeded();
    // Once per opening of a locked model: prices, then the data linker's paddocks and covers.
    void UpdateFarmFromDadoRadeza(TFarm& farm);
    bool FilterMatch(const std::string& text) const;
    void SelectExclusively();
    // Counts one use of the activity in this model in the cloud state's counters.
    void LogActivity(std::int32_t code);

    // CloudModelAccess.
    TCloudModel* CloudModel() override { return this; }
    int UserRole() const override;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FID;
    TUndoString FName;
    TUndoBoolean FIsMonitoring;
    TUndoBoolean FReadOnly;
    TUndoBoolean FCreated;
    TUndoBoolean FDeleted;
    TUndoBoolean FRenamed;
    TUndoBoolean FMoved;
    TUndoBoolean FLockChanged;
    std::unique_ptr<TCloudFileList> FFiles;
    TUndoByte FNewStatus;
    TUndoDate13 FLockDate;
    TUndoString FLockName;
    TUndoInteger FLockID;
    TUndoBoolean FLocked;
    TSyncDate FServerDate;
    TUndoBoolean FSelected;
};

// The models of one cloud folder.
class TCloudModelList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudModelList(TUndoObject* parent);

    TCloudModel* Add() { return static_cast<TCloudModel*>(AddItem()); }
    TCloudModel* GetModel(int i) const { return static_cast<TCloudModel*>(GetItem(i)); }
    TCloudModel* FindByID(std::int32_t id) const;
    TCloudModel* GetByID(std::int32_t id) const { return FindByID(id); }
    TCloudModel* FindOrCreateByID(std::int32_t id);
    TCloudModel* FindByName(const std::string& name) const;
    bool GetNameExists(const std::string& name) const { return FindByName(name) != nullptr; }
    // Some model is not deleted.
    bool Any() const;
    bool AnyVisible() const;
    int VisibleCount() const;
    TCloudModel* FirstSelected() const;
    void ClearSelections();
    void SetAllVisible(bool on);
    void Remove(TCloudModel* model);
    // By display name, ordinal.
    void Sort();
    std::string UniqueName(const std::string& base) const;
    // Drops the marked models (archiving their cached files as "disappeared"), keeping those
    // made locally.
    void DeleteMarked();
};

}  // namespace verdane
