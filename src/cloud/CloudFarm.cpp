/*
 * Represents one farm of the cloud mirror: its stored fields, the folders with its models, and the
 * values derived from both. Server calls go through the connection of the enclosing farm list, so
 * a farm outside a list behaves as if offline. Local renames and deactivations set a flag that is
 * cleared only when the server accepts the change, which keeps unsent changes pending. The legacy
 * stream has no field names, so its reader and writer must agree on order, and the reader picks
 * the fields by a process-wide stream version.
 */
#include "cloud/CloudFarm.h"

#include "Common/ClassRegistry.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudText.h"
#include "farm/Farm.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace verdane {

const ClassInfo& TCloudFarm::Info = RegisterClass<TCloudFarm>("TCloudFarm");

namespace {

// ReadStream has no version parameter, so the version travels through this variable;
// CloudStreamVersionGuard changes it for the span of one read.
std::int32_t g_cloudStreamVersion = CurrentCloudStreamVersion;

[[maybe_unused]] const bool cloudStreamVersionReset = RegisterProcessStateReset(
    "CloudFarm.StreamVersion", [] { g_cloudStreamVersion = CurrentCloudStreamVersion; });

// Farms that always report region 11, district 0.
constexpr std::int32_t CloudFarmRegion11IDs[] = {7477, 7478, 7479, 7480, 7481, 7482, 7608,
                                                 7644, 7684, 7706, 7766, 7789, 7793};
constexpr std::int32_t CloudFarmUKRegion = 11;

bool cloudFarmIsListedUK(std::int32_t id) {
    return std::find(std::begin(CloudFarmRegion11IDs), std::end(CloudFarmRegion11IDs), id) !=
           std::end(CloudFarmRegion11IDs);
}

std::string cloudFarmUpper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // the bytes of non-ASCII UTF-8 letters would give where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The body as the service receives it: Windows-1252 bytes.
MemoryStream cloudFarmBody(const std::string& xml) {
    MemoryStream body;
    body.Write(Utf8ToCp1252(xml));
    // Writing leaves the position at the end; rewinding lets the request read the body from its
    // first byte.
    body.Seek(0);
    return body;
}

// Every server call is skipped in training mode or offline.
bool cloudFarmIsOnline(const TCloudConnect* connect) {
    // A null connection, as for a farm without a farm list, counts as offline.
    return connect && !connect->Training() && !connect->Offline();
}

// Sets up the shared connection for one XML call. The path is relative to the service:
// deactivating farm 7477 passes "farms/7477".
void cloudFarmPrepare(TCloudConnect& connect, const std::string& path) {
    connect.HTTP().HandleRedirects = true;
    connect.HTTP().ContentType = "application/xml";
    connect.Authenticate();
    connect.URL = path;
}

}  // namespace

std::int32_t CloudStreamVersion() {
    return g_cloudStreamVersion;
}

// The old version is saved in the initialiser list, before the body overwrites it, so guards can
// nest as long as they end in reverse order.
CloudStreamVersionGuard::CloudStreamVersionGuard(std::int32_t version)
    : m_previous(g_cloudStreamVersion) {
    g_cloudStreamVersion = version;
}

// Being a destructor, this also restores the version when a read inside the guard's scope throws.
CloudStreamVersionGuard::~CloudStreamVersionGuard() {
    g_cloudStreamVersion = m_previous;
}

TCloudFarm::TCloudFarm(TUndoObject* parent)
    : TUndoObject(parent),
      FID(this),
      FName(this),
      FIsDairy(this),
      FIsZoZoder(this),
      FPriceFileCode(this),
      FFolders(std::make_unique<TCloudFolderList>(this)),
      FNewlyCreated(this),
      FDeleted(this),
      FDeactivated(this),
      FRenamed(this),
      FUserRole(this),
      FRegionID(this),
      FDistrictID(this),
      FEstArea(this),
      FIsReal(this),
      FGSTNumber(this),
      FReserved(this),
      FActive(this),
      FCreatedOn(this),
      FCreatedBy(this),
      FSelected(this) {
    // A farm created directly under a list takes over the list's dairy setting; with another
    // parent the field keeps its initial value.
    if (auto* farms = dynamic_cast<TCloudFarmList*>(parent)) FIsDairy.SetValue(farms->IsDairy);
}

TCloudFarm::~TCloudFarm() = default;

const ChildTable& TCloudFarm::Children() {
    // Built once, on the first call, and shared by all farms. The numbers run from 0 to 20 and are
    // not the legacy stream order: PriceFileCode is 4 here but comes near the end there, and
    // Selected is not in that stream at all.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"ID", 0, &ChildOf<&TCloudFarm::FID>},
                                   {"Name", 1, &ChildOf<&TCloudFarm::FName>},
                                   {"IsDairy", 2, &ChildOf<&TCloudFarm::FIsDairy>},
                                   {"IsZoZoder", 3, &ChildOf<&TCloudFarm::FIsZoZoder>},
                                   {"PriceFileCode", 4, &ChildOf<&TCloudFarm::FPriceFileCode>},
                                   {"Folders", 5, &ChildOf<&TCloudFarm::FFolders>},
                                   {"NewlyCreated", 6, &ChildOf<&TCloudFarm::FNewlyCreated>},
                                   {"Deleted", 7, &ChildOf<&TCloudFarm::FDeleted>},
                                   {"Deactivated", 8, &ChildOf<&TCloudFarm::FDeactivated>},
                                   {"Renamed", 9, &ChildOf<&TCloudFarm::FRenamed>},
                                   {"UserRole", 10, &ChildOf<&TCloudFarm::FUserRole>},
                                   {"RegionID", 11, &ChildOf<&TCloudFarm::FRegionID>},
                                   {"DistrictID", 12, &ChildOf<&TCloudFarm::FDistrictID>},
                                   {"EstArea", 13, &ChildOf<&TCloudFarm::FEstArea>},
                                   {"IsReal", 14, &ChildOf<&TCloudFarm::FIsReal>},
                                   {"GSTNumber", 15, &ChildOf<&TCloudFarm::FGSTNumber>},
                                   {"Reserved", 16, &ChildOf<&TCloudFarm::FReserved>},
                                   {"Active", 17, &ChildOf<&TCloudFarm::FActive>},
                                   {"CreatedOn", 18, &ChildOf<&TCloudFarm::FCreatedOn>},
                                   {"CreatedBy", 19, &ChildOf<&TCloudFarm::FCreatedBy>},
                                   {"Selected", 20, &ChildOf<&TCloudFarm::FSelected>}});
    return table;
}

// A stored code above 0 wins; otherwise the first matching case decides, so the order matters. A
// dairy farm in region 11 gets 3, not 5, while a non-dairy farm with ID 7477 gets 5 whatever its
// stored region, because RegionID() applies the ID list.
std::int32_t TCloudFarm::PriceFileCode() const {
    if (FPriceFileCode.Value() > 0) return FPriceFileCode.Value();
    if (IsDairy()) return 3;
    if (RegionID() == CloudFarmUKRegion) return 5;
    if (IsZoZoder()) return 2;
    return 1;
}

std::int32_t TCloudFarm::RegionID() const {
    // The list overrides only what is reported; FRegionID keeps its own value, and that is what
    // WriteStream saves.
    return cloudFarmIsListedUK(ID()) ? CloudFarmUKRegion : FRegionID.Value();
}

std::int32_t TCloudFarm::DistrictID() const {
    return cloudFarmIsListedUK(ID()) ? 0 : FDistrictID.Value();
}

// Packs region and district into one number: region 4 with district 7 gives 407, and a listed farm
// gives 1100. A negative district counts as none, so it cannot lower the region part.
std::int32_t TCloudFarm::RegionCode() const {
    const std::int32_t district = DistrictID();
    return RegionID() * 100 + (district > 0 ? district : 0);
}

TCloudFarmList* TCloudFarm::FarmList() {
    return GetAncestor<TCloudFarmList>();
}

// Null when the farm has no farm list above it; callers must check.
TCloudConnect* TCloudFarm::Connect() {
    TCloudFarmList* farms = FarmList();
    return farms ? farms->Connect() : nullptr;
}

std::string TCloudFarm::RoleName() const {
    switch (UserRole()) {
        case 1:
            return "Farmer";
        case 2:
            return "Consultant";
        case 3:
            return "Associate";
        case 4:
            // The two escapes are the UTF-8 bytes of the degree sign. The space after them also
            // ends the second escape; a hex digit there, such as the F of Farmer, would be taken
            // into it.
            return "2\xC2\xB0 Farmer";
        case 5:
            return "2\xC2\xB0 Consultant";
        case 6:
            return "Limited User";
        default:
            return "?";
    }
}

// Covers the first and the second farmer role. Role 6, the limited user, belongs to none of the
// three role tests.
bool TCloudFarm::IsFarmer() const {
    return UserRole() == 1 || UserRole() == 4;
}

bool TCloudFarm::IsConsultant() const {
    return UserRole() == 2 || UserRole() == 5;
}

bool TCloudFarm::IsAssociate() const {
    return UserRole() == 3;
}

bool TCloudFarm::IsCreator() {
    TCloudConnect* connect = Connect();
    // Streams below version 1005 carry no creator and load as 0, so such a farm matches no user
    // with another ID.
    return connect && CreatedBy() == connect->UserID();
}

bool TCloudFarm::AnyModels() const {
    for (int i = 0; i < Folders().Count(); ++i)
        if (Folders().GetFolder(i)->Models().Any()) return true;
    return false;
}

std::string TCloudFarm::LogName() const {
    return "[" + std::to_string(ID()) + " | " + Name() + "]";
}

// Takes the first monitoring model in folder order, then model order. The status methods below all
// start from this one, so they describe the same model.
TCloudModel* TCloudFarm::MonitoringModel() const {
    for (int i = 0; i < Folders().Count(); ++i) {
        const TCloudModelList& models = Folders().GetFolder(i)->Models();
        for (int j = 0; j < models.Count(); ++j)
            if (models.GetModel(j)->IsMonitoring()) return models.GetModel(j);
    }
    return nullptr;
}

namespace {

// The current version of the monitoring model; a model without one reads as a new version.
const TCloudFile* cloudFarmStatusFile(const TCloudModel& model) {
    // One parentless file shared by all farms; it is const, so no caller can change the defaults
    // the others read.
    static const TCloudFile fresh(nullptr);
    // The cast is unchecked and relies on the list holding TCloudFile items only.
    const auto* last = static_cast<const TCloudFile*>(model.Files().Last());
    return last ? last : &fresh;
}

}  // namespace

// Returns -1 only when there is no monitoring model; a monitoring model without files gives the
// status of the fresh file instead.
std::int32_t TCloudFarm::StatusID() const {
    const TCloudModel* model = MonitoringModel();
    return model ? cloudFarmStatusFile(*model)->StatusID() : -1;
}

std::int32_t TCloudFarm::StatusMonth() const {
    const TCloudModel* model = MonitoringModel();
    return model ? cloudFarmStatusFile(*model)->MonthCode() : 0;
}

std::string TCloudFarm::MonthAsString() const {
    const TCloudModel* model = MonitoringModel();
    return model ? cloudFarmStatusFile(*model)->MonthAsString1() : std::string();
}

std::string TCloudFarm::StatusAsString() const {
    // Tested before the model, so an inactive farm reads "Inactive" even when StatusID() still
    // returns its file's status.
    if (!Active()) return "Inactive";
    const TCloudModel* model = MonitoringModel();
    return model ? cloudFarmStatusFile(*model)->StatusAsString() : "Analysis only";
}

std::string TCloudFarm::ModifiedAsString() const {
    const TCloudModel* model = MonitoringModel();
    return model ? cloudFarmStatusFile(*model)->ModifiedAsString() : std::string();
}

double TCloudFarm::ModifiedDateUTC13() const {
    const TCloudModel* model = MonitoringModel();
    // Passes on the file's date as it stands, without a time shift here; 0 means no monitoring
    // model.
    return model ? cloudFarmStatusFile(*model)->ModifiedDate().Value() : 0.0;
}

bool TCloudFarm::FilterMatch(const std::string& text) const {
    return text.empty() || cloudFarmUpper(Name()).find(cloudFarmUpper(text)) != std::string::npos;
}

// Compares the names loosely: upper case, every "FARM" removed, then the spaces, and one result
// must occur in the other. "Hill Farm" becomes "HILL" and "Farm Hill Block" becomes "HILLBLOCK",
// so they match. The message is written only on a mismatch.
bool TCloudFarm::VdnFileCompatible(TFarm& farm, std::string& message) const {
    const auto reduce = [](const std::string& name) {
        std::string text = cloudFarmUpper(name);
        // Searches again from the start after each removal, since joining the remaining pieces can
        // form a new "FARM".
        for (std::size_t at; (at = text.find("FARM")) != std::string::npos;) text.erase(at, 4);
        std::erase(text, ' ');
        return text;
    };
    const std::string local = reduce(farm.Name());
    const std::string cloud = reduce(Name());
    const auto occursIn = [](const std::string& part, const std::string& whole) {
        // An empty part would be found in any text, so a name that reduces to nothing must be
        // ruled out first.
        return !part.empty() && whole.find(part) != std::string::npos;
    };
    if (!occursIn(local, cloud) && !occursIn(cloud, local)) {
        message = "farm names are not the same: " + farm.Name() + " vs " + Name();
        return false;
    }
    return true;
}

void TCloudFarm::DeActivate() {
    FActive.SetValue(false);
    // Only marks the change as pending; the server learns of it in DeactivateOnServer, which does
    // nothing without this flag.
    FDeactivated.SetValue(true);
}

void TCloudFarm::Rename(const std::string& name) {
    if (name == Name()) return;
    SetName(name);
    // Must be set before the upload, because UploadMetadata returns at once when it is off.
    // Offline, the flag stays set and the rename remains pending.
    FRenamed.SetValue(true);
    UploadMetadata();
}

void TCloudFarm::SelectExclusively() {
    TCloudFarmList* farms = FarmList();
    if (!farms) {
        SetSelected(true);
        return;
    }
    // Visits every farm, so one pass both selects this farm and clears the others.
    for (int i = 0; i < farms->Count(); ++i)
        farms->GetFarm(i)->SetSelected(farms->GetFarm(i) == this);
}

// Reads the new farm's ID from the reply headers: "Location: /v1/farms/8123" gives 8123, since
// digits before "farms/" are not looked at. Lines without that text or without a digit after it
// are passed over, and -1 means no ID was found.
std::int32_t TCloudFarm::IDFromLocation(const std::vector<std::string>& headerLines) {
    for (const std::string& line : headerLines) {
        if (line.compare(0, 9, "Location:") != 0) continue;
        const std::size_t at = line.find("farms/");
        if (at == std::string::npos) continue;
        std::int64_t id = 0;
        bool anyDigit = false;
        for (std::size_t i = at + 6; i < line.size(); ++i) {
            if (line[i] < '0' || line[i] > '9') continue;
            // Before this step id is at most 2147483647, so the product fits in 64 bits and the
            // range check below sees the true value.
            id = id * 10 + (line[i] - '0');
            anyDigit = true;
            // A number beyond the ID range is no ID.
            if (id > std::numeric_limits<std::int32_t>::max()) return -1;
        }
        if (anyDigit) return static_cast<std::int32_t>(id);
    }
    return -1;
}

// Posts the farm as a new one and takes over the ID the server gives it. False means either that
// no call was made, without a message, or that the call failed, after the error display.
bool TCloudFarm::CreateOnServer() {
    TCloudConnect* connect = Connect();
    if (!cloudFarmIsOnline(connect)) return false;
    bool isOK = false;
    {
        // The inner block ends the wait cursor before DisplayErrorMessage can put up a dialog.
        const WaitCursor wait;
        cloudFarmPrepare(*connect, "farms");
        // The RegionID element carries the packed RegionCode(), so region 11 without a district is
        // sent as 1100.
        const std::string xml = std::string("<Farm") + CloudBodyNamespaces + ">" +
                                CloudXMLElement("EstArea", FloatToStrEnUS(EstArea(), 1)) +
                                CloudXMLElement("FarmName", XMLSafe(Name())) +
                                CloudXMLElement("GSTNumber", XMLSafe(GSTNumber())) +
                                CloudXMLElement("IsDairy", IsDairy() ? "1" : "0") +
                                CloudXMLElement("IsReal", IsReal() ? "1" : "0") +
                                CloudXMLElement("RegionID", std::to_string(RegionCode())) +
                                CloudXMLElement("UserID", std::to_string(connect->UserID())) +
                                "</Farm>";
        MemoryStream body = cloudFarmBody(xml);
        MemoryStream reply;
        connect->Post2(body, reply);
        connect->HTTP().Disconnect();
        isOK = connect->OK();
        if (isOK) {
            const std::int32_t id = IDFromLocation(connect->HTTP().ResponseHeaders());
            // When the headers hold no usable ID the old one stays, yet the method still returns
            // true.
            if (id >= 0) SetID(id);
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudFarm::DeactivateOnServer() {
    TCloudConnect* connect = Connect();
    if (!cloudFarmIsOnline(connect) || !Deactivated()) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        cloudFarmPrepare(*connect, "farms/" + std::to_string(ID()));
        connect->Delete();
        isOK = connect->OK();
        // Cleared only on success, so after a failed call the farm remains marked for
        // deactivation.
        if (isOK) FDeactivated.SetValue(false);
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

void TCloudFarm::UploadMetadata() {
    TCloudConnect* connect = Connect();
    // A farm with ID 0 is not sent from here; CreateOnServer sends its current name with the new
    // record.
    if (!cloudFarmIsOnline(connect) || !Renamed() || ID() == 0) return;
    bool isOK = false;
    {
        const WaitCursor wait;
        cloudFarmPrepare(*connect, "farms");
        // Only the ID and the name are sent, so changes to other fields do not reach the server
        // this way.
        const std::string xml = std::string("<Farm") + CloudBodyNamespaces + ">" +
                                CloudXMLElement("FarmID", std::to_string(ID())) +
                                CloudXMLElement("FarmName", XMLSafe(Name())) + "</Farm>";
        MemoryStream body = cloudFarmBody(xml);
        MemoryStream reply;
        connect->Put2(body, reply);
        isOK = connect->OK();
        if (isOK) FRenamed.SetValue(false);
    }
    if (!isOK) connect->DisplayErrorMessage();
}

// Writes the full current layout without a version of its own. The order must stay in step with
// ReadStream, since a field moved on one side only would shift everything after it.
void TCloudFarm::WriteStream(MemoryStream& s) {
    FID.WriteStream(s);
    FName.WriteStream(s);
    FIsDairy.WriteStream(s);
    FIsZoZoder.WriteStream(s);
    FFolders->WriteStream(s);
    FNewlyCreated.WriteStream(s);
    FDeleted.WriteStream(s);
    FRenamed.WriteStream(s);
    FUserRole.WriteStream(s);
    FRegionID.WriteStream(s);
    FDistrictID.WriteStream(s);
    FEstArea.WriteStream(s);
    FIsReal.WriteStream(s);
    FGSTNumber.WriteStream(s);
    FActive.WriteStream(s);
    FDeactivated.WriteStream(s);
    // Fills the slot that ReadStream reads and drops; without it the price file code and all later
    // fields would be read from the wrong place.
    s.WriteInt32(0);
    FPriceFileCode.WriteStream(s);
    FCreatedOn.WriteStream(s);
    FCreatedBy.WriteStream(s);
}

// The version decides which trailing fields exist. Version 1003, for example, holds the active
// flags, the filler and the price file code, but no creation date or creator, which are then set
// to zero. Reading a field the stream lacks would consume bytes of the next object.
void TCloudFarm::ReadStream(MemoryStream& s) {
    const std::int32_t version = CloudStreamVersion();
    FID.ReadStream(s);
    FName.ReadStream(s);
    FIsDairy.ReadStream(s);
    FIsZoZoder.ReadStream(s);
    FFolders->ReadStream(s);
    FNewlyCreated.ReadStream(s);
    FDeleted.ReadStream(s);
    FRenamed.ReadStream(s);
    FUserRole.ReadStream(s);
    FRegionID.ReadStream(s);
    FDistrictID.ReadStream(s);
    FEstArea.ReadStream(s);
    FIsReal.ReadStream(s);
    FGSTNumber.ReadStream(s);
    if (version > 1000) {
        FActive.ReadStream(s);
        FDeactivated.ReadStream(s);
        s.ReadInt32();
    } else {
        // Streams up to version 1000 do not hold these flags; such farms load as active with no
        // deactivation pending.
        FActive.SetValue(true);
        FDeactivated.SetValue(false);
    }
    if (version >= 1003)
        FPriceFileCode.ReadStream(s);
    else
        FPriceFileCode.SetValue(0);
    if (version >= 1004)
        FCreatedOn.ReadStream(s);
    else
        FCreatedOn.SetToZero();
    if (version >= 1005)
        FCreatedBy.ReadStream(s);
    else
        FCreatedBy.SetValue(0);
}

void TCloudFarm::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    // Follows the base read so that a value loaded for Reserved is not kept.
    FReserved.SetValue(0);
}

}  // namespace verdane
