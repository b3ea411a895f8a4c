/*
 * Holds the whole state of a cloud session and connects its parts. The constructor creates the
 * parts and gives them the one shared connection, and some also the cache, farms and activities,
 * so a change to the connection is seen by all of them. The state is kept in a manifest written in
 * two forms, tagged and legacy, each with a backup copy; loading prefers the tagged form. A legacy
 * read that fails, or that finds an invalid cache outside training, can end in ResetCache, which
 * empties cache, farms and prices together.
 */
#include "cloud/CloudData.h"

#include "cloud/CloudActivity.h"
#include "cloud/CloudBanner.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudHelp.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPaddock.h"
#include "cloud/CloudPrices.h"
#include "cloud/CloudRecordList.h"
#include "cloud/CloudUpdate.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

constexpr const char* CloudManifestName = "/index.dat";
constexpr const char* CloudManifestOldName = "/284630943651";
// The legacy form's versions: HideInactive from 1001, the present price list after 1005, the
// usage counters and the cache record from 1007.
constexpr std::int16_t CloudDataHideInactiveVersion = 1001;
// This is the last version with the old price layout, so it is tested with <=, while the other two
// are the first versions to have their fields and are tested from the other side.
constexpr std::int16_t CloudDataOldPricesVersion = 1005;
constexpr std::int16_t CloudDataCacheVersion = 1007;

// The state owns neither the proxy nor the log, so both must outlive it.
std::unique_ptr<CloudStateAccess> cloudDataCreate(bool isDairy, TProxy* proxy, TActionLog* log) {
    auto state = std::make_unique<TCloudData>(nullptr, isDairy);
    state->SetProxy(proxy);
    state->Connect().SetActionLog(log);
    return state;
}

// The variable exists for its initializer, which registers the factory during static
// initialization, before any code asks for a cloud state through it.
[[maybe_unused]] const bool cloudDataFactoryRegistered = RegisterCloudStateFactory(cloudDataCreate);

// The error_code overload makes an unreadable path count as absent instead of throwing.
bool cloudDataFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// The cast is not checked at run time: FCloudData must be set and must hold a TCloudData, which is
// what the factory above creates.
TCloudData& TFarmData::Cloud() const {
    return static_cast<TCloudData&>(*FCloudData);
}

// Members are initialized in the order of their declaration, not of this list, so FConnect must be
// declared before FHelp, FUpdates and FBanner, which dereference it here.
TCloudData::TCloudData(TUndoObject* parent, bool isDairy)
    : TUndoObject(parent),
      FIsDairy(isDairy),
      FActivities(std::make_unique<TCloudActivityList>(this)),
      FCache(std::make_unique<TCloudCache>(this)),
      FConnect(std::make_unique<TCloudConnect>(this)),
      FFarms(std::make_unique<TCloudFarmList>(this)),
      FRECORDS(std::make_unique<TCloudRecordList>(isDairy)),
      FPrices(std::make_unique<TCloudPriceList>(this)),
      FUserName(this),
      FUserCompany(this),
      FSavedDate(this),
      FHideInactive(this),
      FHelp(std::make_unique<TCloudHelp>(*FConnect)),
      FUpdates(std::make_unique<TCloudUpdate>(*FConnect)),
      FBanner(std::make_unique<TCloudBanner>(*FConnect)),
      FPaddocks(std::make_unique<TCloudPaddockList>()),
      FCovers(std::make_unique<TCloudCoverList>()) {
    // The parts receive plain pointers and this object keeps the ownership, so replacing FConnect,
    // FCache or FFarms later would mean repeating this wiring.
    FActivities->SetConnect(FConnect.get());
    FCache->SetConnect(FConnect.get());
    FFarms->SetConnect(FConnect.get());
    FFarms->SetCache(FCache.get());
    FFarms->SetActivities(FActivities.get());
    FFarms->IsDairy = isDairy;
    FRECORDS->Connect = FConnect.get();
    FPrices->SetConnect(FConnect.get());
    FPrices->SetCache(FCache.get());
    FPrices->SetFarms(FFarms.get());
    FPaddocks->Connect = FConnect.get();
    FCovers->Connect = FConnect.get();
}

// The order is deliberate in its effect: banner, updates, help, prices, records and farms go
// before the connection and cache they were given. The cache and the activities outlive the
// connection, so their destructors must not reach for it.
TCloudData::~TCloudData() {
    FBanner.reset();
    FUpdates.reset();
    FHelp.reset();
    FPrices.reset();
    FRECORDS.reset();
    FFarms.reset();
    FConnect.reset();
    FCache.reset();
    FActivities.reset();
}

// The table is built once, on the first call, and extends the one of the base class. Each entry
// pairs a name and a number with a member, so a new child needs its own of both.
const ChildTable& TCloudData::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Connect", 0, &ChildOf<&TCloudData::FConnect>},
                                   {"UserName", 1, &ChildOf<&TCloudData::FUserName>},
                                   {"UserCompany", 2, &ChildOf<&TCloudData::FUserCompany>},
                                   {"SavedDate", 3, &ChildOf<&TCloudData::FSavedDate>},
                                   {"HideInactive", 4, &ChildOf<&TCloudData::FHideInactive>},
                                   {"Farms", 5, &ChildOf<&TCloudData::FFarms>},
                                   {"Prices", 6, &ChildOf<&TCloudData::FPrices>},
                                   {"Activities", 7, &ChildOf<&TCloudData::FActivities>},
                                   {"Cache", 8, &ChildOf<&TCloudData::FCache>}});
    return table;
}

TProxy* TCloudData::Proxy() const {
    return FConnect->Proxy();
}

void TCloudData::SetProxy(TProxy* proxy) {
    FConnect->SetProxy(proxy);
}

std::int32_t TCloudData::UserID() const {
    return FConnect->UserID();
}

bool TCloudData::Offline() const {
    return FConnect->Offline();
}

void TCloudData::GoOffline() {
    FConnect->GoOffline();
}

// Doubles each ampersand, so "Hill & Dale" gives "Hill && Dale"; captions that treat a single one
// as a shortcut mark then show it as text.
std::string TCloudData::UserDisplayName() const {
    std::string shown;
    for (const char c : UserName()) {
        shown += c;
        if (c == '&') shown += '&';
    }
    return shown;
}

// Takes the first character and each one that follows a blank, so "Ann Lee" gives "AL".
std::string TCloudData::UserInitials() const {
    const std::string name = UserName();
    std::string initials;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i == 0 || name[i - 1] == ' ') initials += name[i];
    return initials;
}

namespace {

// Removes at most one asterisk from each end and then trims, so "* Hill Farm *" gives "Hill Farm".
// The second emptiness test is needed because a lone "*" is already used up by the first step.
std::string cloudDataCompany(std::string text) {
    if (!text.empty() && text.front() == '*') text.erase(0, 1);
    if (!text.empty() && text.back() == '*') text.pop_back();
    return std::string(Trim(text));
}

}  // namespace

std::string TCloudData::UserCompany() const {
    return cloudDataCompany(FUserCompany.Value());
}

// Both kinds of failure, a false answer from Get1 and an exception, end in the same message
// through ErrMessage.
void TCloudData::UpdateUserCompany() {
    if (FConnect->Training() || FConnect->Offline()) return;
    bool isOK = false;
    std::string reply;
    {
        const WaitCursor wait;
        try {
            // The connection is shared and keeps its fields between requests, so parts left by an
            // earlier one must be cleared.
            FConnect->URLExt.clear();
            FConnect->URLKey.clear();
            FConnect->HTTP().HandleRedirects = true;
            FConnect->HTTP().Accept = "text/plain";
            FConnect->HTTP().ContentType = "text/plain";
            FConnect->Authenticate();
            FConnect->URL = "users/companyname";
            isOK = FConnect->Get1(reply);
        } catch (const std::exception& e) {
            FConnect->SetErrMessage(e.what());
            isOK = false;
        }
        // An empty reply is a success that leaves the stored company name alone.
        if (isOK && !reply.empty()) FUserCompany.SetValue(cloudDataCompany(reply));
    }
    // Shown after the inner block has closed, so the wait cursor is gone before the message
    // appears.
    if (!isOK) FConnect->DisplayErrorMessage();
}

TCloudFarm* TCloudData::SelFarm() const {
    return FFarms->FirstSelected();
}

// Searches only the first selected farm and returns the selected model of the first folder that
// has one.
TCloudModel* TCloudData::SelModel() const {
    TCloudFarm* farm = SelFarm();
    if (!farm) return nullptr;
    TCloudFolderList& folders = farm->Folders();
    for (int i = 0; i < folders.Count(); ++i)
        if (TCloudModel* model = folders.GetFolder(i)->Models().FirstSelected()) return model;
    return nullptr;
}

// A folder selected itself wins; otherwise the folder of the selected model answers.
TCloudFolder* TCloudData::SelFolder() const {
    TCloudFarm* farm = SelFarm();
    if (!farm) return nullptr;
    if (TCloudFolder* folder = farm->Folders().FirstSelected()) return folder;
    TCloudModel* model = SelModel();
    return model ? model->Folder() : nullptr;
}

std::string TCloudData::GetManifestFilePath(bool oldForm) const {
    return FCache->Dir() + (oldForm ? CloudManifestOldName : CloudManifestName);
}

std::string TCloudData::GetManifestBackupPath(bool oldForm) const {
    return FCache->ArchiveDir() + (oldForm ? CloudManifestOldName : CloudManifestName);
}

// The legacy file is read only when no tagged file exists, not when reading the tagged one fails.
// An exception empties the farm list again before it goes on to the caller, so no half-read list
// remains; with neither file the list is simply empty.
void TCloudData::LoadFromManifest() {
    FFarms->ClearWithoutUndo();
    const std::string tagged = GetManifestFilePath(false);
    const std::string plain = GetManifestFilePath(true);
    try {
        if (cloudDataFileExists(tagged))
            LoadFromFile(tagged);
        else if (cloudDataFileExists(plain))
            LoadFromFile(plain);
    } catch (...) {
        FFarms->ClearWithoutUndo();
        throw;
    }
    FFarms->Sort();
    FFarms->UpdateFileStatus();
}

// The date is set first so that all four files carry the same one. In each form the backup is
// written before the main file.
void TCloudData::SaveToManifest() {
    if (ReadOnlySession()) return;
    FSavedDate.SetValue(Now());
    SaveToFile(GetManifestBackupPath(true));
    SaveToFile(GetManifestFilePath(true));
    SaveToZipFile2(GetManifestBackupPath(false));
    SaveToZipFile2(GetManifestFilePath(false));
}

// FPricesLoaded is cleared along with the prices, so the emptied list does not still count as
// loaded.
void TCloudData::ResetCache() {
    FCache->Reset();
    FFarms->ClearWithoutUndo();
    FPricesLoaded = false;
    FPrices->Reset();
    FFarms->ClearWithoutUndo();
}

int TCloudData::UpdatedFileCount() const {
    return FFarms->UpdatedFileCount();
}

// The order and the leading version are the format: readLegacy must read the same fields in the
// same sequence. The company name is not part of this form.
void TCloudData::WriteStream(MemoryStream& s) {
    s.WriteInt16(CloudDataCacheVersion);
    FConnect->WriteStream(s);
    FUserName.WriteStream(s);
    FSavedDate.WriteStream(s);
    FHideInactive.WriteStream(s);
    FFarms->WriteStream(s);
    FPrices->WriteStream(s);
    FActivities->WriteStream(s);
    FCache->WriteStream(s);
}

void TCloudData::readLegacy(MemoryStream& s) {
    const std::int16_t version = s.ReadInt16();
    // Stays in force until the method ends, by return or by exception, and so spans all the nested
    // reads below.
    const CloudStreamVersionGuard guard(version);
    FConnect->ReadStreamVersion(s, version);
    FUserName.ReadStream(s);
    FSavedDate.ReadStream(s);
    // Traced by version: 1000 has no HideInactive, so it becomes true without reading; 1005 reads
    // it and the old prices; 1006 reads the present prices but stops before activities and cache.
    if (version >= CloudDataHideInactiveVersion)
        FHideInactive.ReadStream(s);
    else
        FHideInactive.SetValue(true);
    FFarms->ReadStream(s);
    if (version <= CloudDataOldPricesVersion)
        FPrices->ReadStreamOld(s);
    else
        FPrices->ReadStream(s);
    if (version < CloudDataCacheVersion) return;
    FActivities->ReadStream(s);
    FCache->ReadStream(s);
    // An invalid cache also discards the farms and prices just read. Training keeps them, and
    // versions before 1007 have returned already and skip this test.
    if (!FConnect->Training() && !FCache->Valid()) ResetCache();
}

// A failed read is not passed on. Offline, what was read up to the fault stays and a warning is
// given; online, the partial state is cleared instead.
void TCloudData::ReadStream(MemoryStream& s) {
    try {
        readLegacy(s);
    } catch (const std::exception&) {
        if (FConnect->Offline())
            WarningHandler::Warn(CloudStreamReadError);
        else
            ResetCache();
    }
}

}  // namespace verdane
