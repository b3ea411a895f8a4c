#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "farm/CloudStateAccess.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TCloudActivityList;
class TCloudBanner;
class TCloudCache;
class TCloudConnect;
class TCloudCoverList;
class TCloudFarm;
class TCloudFarmList;
class TCloudFolder;
class TCloudHelp;
class TCloudModel;
class TCloudPaddockList;
class TCloudPriceList;
class TCloudRecordList;
class TCloudUpdate;
class TProxy;
class TfrmCloudSyncDialog;

// The root of what the program knows about the cloud: the connection, the signed-in user, the
// mirror of the user's cloud farms, the price files, the usage counters, the cache folder and
// the side services. Each root of open farms owns one. The mirror survives between runs in the
// manifest of the cache folder: "index.dat" (zipped tagged form) and the plain copy
// "284630943651" (legacy form), each with a copy in the Archive folder.
class TCloudData : public TUndoObject, public CloudStateAccess {
public:
    TCloudData(TUndoObject* parent, bool isDairy);
    ~TCloudData() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool IsDairy() const { return FIsDairy; }
    TCloudActivityList& Activities() const { return *FActivities; }
    TCloudCache& Cache() const { return *FCache; }
    TCloudConnect& Connect() const { return *FConnect; }
    TCloudFarmList& Farms() const { return *FFarms; }
    TCloudRecordList& RECORDS() const { return *FRECORDS; }
    TCloudPriceList& Prices() const { return *FPrices; }
    TCloudHelp& Help() const { return *FHelp; }
    TCloudUpdate& Updates() const { return *FUpdates; }
    TCloudBanner& Banner() const { return *FBanner; }
    // The data linker's incoming paddocks and cover observations (not stored).
    TCloudPaddockList& Paddocks() const { return *FPaddocks; }
    TCloudCoverList& Covers() const { return *FCovers; }

    // The connection's proxy settings (the root's, not owned).
    TProxy* Proxy() const;
    void SetProxy(TProxy* proxy);

    // CloudStateAccess: the signed-in user's full name as the server gives it, the user of the
    // connection, and whether the session works offline.
    std::string UserName() const override { return FUserName.Value(); }
    void SetUserName(const std::string& name) { FUserName.SetValue(name); }
    std::int32_t UserID() const override;
    bool Offline() const override;
    // Stops connecting for the rest of the session.
    void GoOffline();

    // UserName with every "&" doubled, for captions.
    std::string UserDisplayName() const;
    // The first character of UserName and every character that follows a blank.
    std::string UserInitials() const;
    // The stored company text without one leading and one trailing "*", trimmed.
    std::string UserCompany() const;
    void SetUserCompany(const std::string& text) { FUserCompany.SetValue(text); }
    // GET "users/companyname"; skipped in training mode or offline, a failure shows the cloud
    // error dialog.
    void UpdateUserCompany();
    double SavedDate() const { return FSavedDate.Value(); }
    bool HideInactive() const { return FHideInactive.Value(); }
    void SetHideInactive(bool on) { FHideInactive.SetValue(on); }
    bool PricesLoaded() const { return FPricesLoaded; }
    void SetPricesLoaded(bool on) { FPricesLoaded = on; }

    // The first selected farm; the first selected model of its folders in order; its first
    // selected folder, else the folder of the selected model. None without a selected farm.
    TCloudFarm* SelFarm() const;
    bool AnySelFarm() const { return SelFarm() != nullptr; }
    TCloudModel* SelModel() const;
    bool AnySelModel() const { return SelModel() != nullptr; }
    TCloudFolder* SelFolder() const;
    bool AnySelFolder() const { return SelFolder() != nullptr; }

    // The cache folder's manifest: the plain copy with oldForm, else "index.dat".
    std::string GetManifestFilePath(bool oldForm) const;
    // The same names in the archive folder.
    std::string GetManifestBackupPath(bool oldForm) const;
    // Reloads the mirror from "index.dat", else the plain copy, else leaves it empty; then sorts
    // it. A failed read of "index.dat" leaves the mirror empty and raises the reader's error.
    void LoadFromManifest();
    // Writes the plain copies, archive first, then the zipped tagged ones; each file is replaced
    // whole or not at all. Nothing is written in a read-only second session.
    void SaveToManifest();
    // Sets the cache folder aside for an empty one and empties the mirror.
    void ResetCache();

    // Farm files changed locally and not yet uploaded.
    int UpdatedFileCount() const;
    // The server's farm list into the record list (for a user without farms also the user's
    // name); false offline or when the list was not read to its end.
    bool LoadRecordsFromServer();
    // Merges the record list into the mirror and empties it: what the list lacks goes, except
    // farms that still hold models and models made here; local renames, moves, lock changes and
    // status changes not yet sent are kept.
    bool UpdateFromRecords();
    // The same merge from another session's state loaded from its manifest.
    void UpdateFromManifest(TCloudData& source);

    // Brings the mirror and the service into line both ways, then writes the manifest (outside a
    // read-only second session, which merges the first session's newer manifest instead).
    // Re-entry while one runs returns at once. Never raises: another failure is logged and shown
    // as a warning.
    void Synchronise(bool Always, bool DownloadAll, bool ShowDialog);
    bool SynchroniseLocal();
    bool SynchroniseRemote(bool Always, bool DownloadAll, bool ShowDialog);
    void CreateFarms();
    void CreateModels();
    void UploadMetadata();
    void DeactivateFarmsOnServer();
    void DeleteModelsFromServerAndList();
    void UpdatePriceFiles();
    void DownloadFiles(bool DownloadAll);
    void UploadFiles();
    bool SyncInProgress() const { return FSyncInProgress; }
    // The end of the last remote synchronisation (0 before the first).
    double LastSyncEnd() const { return FLastSyncEnd; }
    // The progress state while a synchronisation that shows it runs; null otherwise.
    TfrmCloudSyncDialog* SyncDialog() const { return FSyncDialog.get(); }

    // Legacy form, written at stream version 1007. A failed read shows the stream read error
    // offline and resets the cache online; a read of 1007 or later resets the cache when the
    // manifest belongs to another folder, except in training mode.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void readLegacy(MemoryStream& s);

    bool FIsDairy;
    std::unique_ptr<TCloudActivityList> FActivities;
    std::unique_ptr<TCloudCache> FCache;
    std::unique_ptr<TCloudConnect> FConnect;
    std::unique_ptr<TCloudFarmList> FFarms;
    std::unique_ptr<TCloudRecordList> FRECORDS;
    std::unique_ptr<TCloudPriceList> FPrices;
    TUndoString FUserName;
    TUndoString FUserCompany;
    TUndoDateTime FSavedDate;
    TUndoBoolean FHideInactive;
    std::unique_ptr<TCloudHelp> FHelp;
    std::unique_ptr<TCloudUpdate> FUpdates;
    std::unique_ptr<TCloudBanner> FBanner;
    std::unique_ptr<TCloudPaddockList> FPaddocks;
    std::unique_ptr<TCloudCoverList> FCovers;
    bool FPricesLoaded = false;
    bool FSyncInProgress = false;
    double FLastSyncEnd = 0.0;
    std::unique_ptr<TfrmCloudSyncDialog> FSyncDialog;
};

// The stream read error shown when a plain manifest cannot be read offline.
inline constexpr const char* CloudStreamReadError =
    "Stream read error - please connect to the internet and restart Verdane.";

}  // namespace verdane
