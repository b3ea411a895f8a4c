#include "cloud/CloudModel.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "cloud/CloudActivity.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudPaddock.h"
#include "cloud/CloudText.h"
#include "cloud/DataLinkerDialogs.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/PendingEvents.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cctype>

namespace verdane {

const ClassInfo& TCloudModel::Info = RegisterClass<TCloudModel>("TCloudModel");
const ClassInfo& TCloudModelList::Info = RegisterClass<TCloudModelList>("TCloudModelList");

namespace {

std::string cloudModelUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string cloudModelBool(bool on) {
    return on ? "true" : "false";
}

// "yyyy-mm-ddThh:nn:ss.zzz" of the stored (UTC + 13 hours) value.
std::string cloudModelDateText(double value) {
    const FormatSettings invariant;
    return FormatDateTime("yyyy-mm-dd", value, invariant) + "T" +
           FormatDateTime("hh:nn:ss.zzz", value, invariant);
}

bool cloudModelIsOnline(const TCloudConnect* connect) {
    return connect && !connect->Training() && !connect->Offline();
}

// Posts the body (Windows-1252 bytes) to the path with the reply read into a stream; answers
// the connection's status. A failure keeps its text in ErrMessage.
bool cloudModelPost(TCloudConnect& connect, const std::string& path, const std::string& xml) {
    try {
        connect.HTTP().HandleRedirects = true;
        connect.HTTP().ContentType = "application/xml";
        connect.Authenticate();
        connect.URL = path;
        MemoryStream body;
        body.Write(Utf8ToCp1252(xml));
        body.Seek(0);
        MemoryStream reply;
        connect.Post2(body, reply);
        connect.HTTP().Disconnect();
        return connect.OK();
    } catch (const std::exception& e) {
        connect.SetErrMessage(e.what());
        return false;
    }
}

}  // namespace

TCloudModel::TCloudModel(TUndoObject* parent)
    : TUndoObject(parent),
      FID(this),
      FName(this),
      FIsMonitoring(this),
      FReadOnly(this),
      FCreated(this),
      FDeleted(this),
      FRenamed(this),
      FMoved(this),
      FLockChanged(this),
      FFiles(std::make_unique<TCloudFileList>(this)),
      FNewStatus(this),
      FLockDate(this),
      FLockName(this),
      FLockID(this),
      FLocked(this),
      FServerDate(this),
      FSelected(this) {}

TCloudModel::~TCloudModel() = default;

const ChildTable& TCloudModel::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"ID", 0, &ChildOf<&TCloudModel::FID>},
                                   {"Name", 1, &ChildOf<&TCloudModel::FName>},
                                   {"IsMonitoring", 2, &ChildOf<&TCloudModel::FIsMonitoring>},
                                   {"ReadOnly", 3, &ChildOf<&TCloudModel::FReadOnly>},
                                   {"Created", 4, &ChildOf<&TCloudModel::FCreated>},
                                   {"Deleted", 5, &ChildOf<&TCloudModel::FDeleted>},
                                   {"Renamed", 6, &ChildOf<&TCloudModel::FRenamed>},
                                   {"Moved", 7, &ChildOf<&TCloudModel::FMoved>},
                                   {"LockChanged", 8, &ChildOf<&TCloudModel::FLockChanged>},
                                   {"Files", 9, &ChildOf<&TCloudModel::FFiles>},
                                   {"NewStatus", 10, &ChildOf<&TCloudModel::FNewStatus>},
                                   {"LockDate", 11, &ChildOf<&TCloudModel::FLockDate>},
                                   {"LockName", 12, &ChildOf<&TCloudModel::FLockName>},
                                   {"LockID", 13, &ChildOf<&TCloudModel::FLockID>},
                                   {"Locked", 14, &ChildOf<&TCloudModel::FLocked>},
                                   {"ServerDate", 15, &ChildOf<&TCloudModel::FServerDate>},
                                   {"Selected", 16, &ChildOf<&TCloudModel::FSelected>}});
    return table;
}

std::string TCloudModel::Name() const {
    std::string name = FName.Value();
    if (IsMonitoring() && name == "Actual") return "Monitoring";
    return name;
}

bool TCloudModel::Selected() const {
    return !Deleted() && Visible && FSelected.Value();
}

TCloudFolder* TCloudModel::Folder() {
    return GetAncestor<TCloudFolder>();
}

TCloudFarm* TCloudModel::Farm() {
    return GetAncestor<TCloudFarm>();
}

TCloudConnect* TCloudModel::Connect() {
    auto* farms = GetAncestor<TCloudFarmList>();
    return farms ? farms->Connect() : nullptr;
}

std::string TCloudModel::FolderName() {
    TCloudFolder* folder = Folder();
    return folder ? folder->Name() : std::string();
}

std::string TCloudModel::FolderDBName() {
    TCloudFolder* folder = Folder();
    return folder ? folder->DBName() : std::string();
}

std::int32_t TCloudModel::FarmID() {
    TCloudFarm* farm = Farm();
    return farm ? farm->ID() : 0;
}

std::string TCloudModel::FarmName() {
    TCloudFarm* farm = Farm();
    return farm ? farm->Name() : std::string();
}

float TCloudModel::FarmArea() {
    TCloudFarm* farm = Farm();
    return farm ? farm->EstArea() : 0.0f;
}

std::int32_t TCloudModel::FarmRole() {
    TCloudFarm* farm = Farm();
    return farm ? farm->UserRole() : 0;
}

std::int32_t TCloudModel::FarmPriceCode() {
    TCloudFarm* farm = Farm();
    return farm ? farm->PriceFileCode() : 0;
}

std::int32_t TCloudModel::FarmRegion() {
    TCloudFarm* farm = Farm();
    return farm ? farm->RegionID() : 0;
}

std::int32_t TCloudModel::FarmDistrict() {
    TCloudFarm* farm = Farm();
    return farm ? farm->DistrictID() : 0;
}

int TCloudModel::UserRole() const {
    return const_cast<TCloudModel*>(this)->FarmRole();
}

bool TCloudModel::IsContention() const {
    const std::string name = Name();
    const std::size_t n = name.size();
    if (n <= 2 || name[n - 1] != ')') return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return isDigit(name[n - 2]) && isDigit(name[n - 3]) && name.find('(') != std::string::npos;
}

std::string TCloudModel::LockName1() const {
    std::string doubled;
    for (const char c : LockName()) {
        doubled += c;
        if (c == '&') doubled += '&';
    }
    return doubled;
}

std::string TCloudModel::LockCaption() const {
    if (!Locked()) return "Unlocked";
    return "Locked by " + (LockID() == -1 ? std::string("you") : LockName1());
}

std::string TCloudModel::PseudoFileName() {
    return std::to_string(ID()) + "::" + PseudoFileName1();
}

std::string TCloudModel::PseudoFileName1() {
    return FarmName() + " | " + Name();
}

std::string TCloudModel::LogName() {
    return "[" + std::to_string(ID()) + " | " + FarmName() + " | " + Name() + "]";
}

void TCloudModel::Rename(const std::string& name) {
    if (name == Name()) return;
    FName.SetValue(name);
    FRenamed.SetValue(true);
}

void TCloudModel::Lock() {
    if (Locked()) return;
    FLocked.SetValue(true);
    FLockName.SetValue("me");
    FLockID.SetValue(-1);
    FLockDate.SetToNow();
    FLockChanged.SetValue(true);
    UploadMetadata();
}

void TCloudModel::Unlock() {
    if (!Locked()) return;
    FLocked.SetValue(false);
    FLockChanged.SetValue(true);
    UploadMetadata();
}

bool TCloudModel::CreateOnServer() {
    TCloudConnect* connect = Connect();
    if (!cloudModelIsOnline(connect)) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        const std::string xml = std::string("<Model") + CloudBodyNamespaces + ">" +
                                CloudXMLElement("IsMonitoring", cloudModelBool(IsMonitoring())) +
                                CloudXMLElement("ModelName", XMLSafe(Name())) + "</Model>";
        if (TActionLog* log = connect->ActionLog()) log->LogToFile(xml);
        isOK = cloudModelPost(*connect, "models/create-model/" + std::to_string(FarmID()), xml);
        if (isOK) {
            const std::int32_t id = IDAfterLocationEquals(connect->HTTP().ResponseHeaders());
            if (id >= 0) SetID(id);
            isOK = ID() > 0;
            if (isOK) FCreated.SetValue(false);
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudModel::UploadMetadata() {
    TCloudConnect* connect = Connect();
    if (!cloudModelIsOnline(connect) || !Modified() || ID() == 0) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        if (FLockDate.Value() < EncodeDate(1950, 1, 1)) FLockDate.SetToNow();
        const std::int32_t user = LockID() == -1 ? connect->UserID() : LockID();
        const std::string xml =
            std::string("<Model") + CloudBodyNamespaces + ">" +
            CloudXMLElement("CheckedOutDate", cloudModelDateText(FLockDate.Value())) +
            CloudXMLElement("CheckedOutUser", std::to_string(user)) +
            CloudXMLElement("FolderName", XMLSafe(FolderDBName())) +
            CloudXMLElement("IsMonitoring", cloudModelBool(IsMonitoring())) +
            CloudXMLElement("Locked", cloudModelBool(Locked())) +
            CloudXMLElement("ModelID", std::to_string(ID())) +
            CloudXMLElement("ModelName", XMLSafe(Name())) + "</Model>";
        isOK = cloudModelPost(*connect, "models/update-model/", xml);
        if (isOK) {
            FRenamed.SetValue(false);
            FMoved.SetValue(false);
            FLockChanged.SetValue(false);
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudModel::DeleteFromServer() {
    TCloudConnect* connect = Connect();
    if (!cloudModelIsOnline(connect)) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        isOK = cloudModelPost(*connect, "models/delete-model/" + std::to_string(ID()), "");
        if (isOK) {
            FDeleted.SetValue(false);
            TCloudFile* current = Files().Current();
            if (!current->FileName().empty()) current->ArchiveFile("deleted");
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudModel::DownloadFile(TFarm& farm) {
    TCloudConnect* connect = Connect();
    if (!cloudModelIsOnline(connect) || ID() == 0) return false;
    if (TActionLog* log = connect->ActionLog())
        log->LogToFile("Downloading File " + std::to_string(ID()) + " " + FarmName() + ":" +
                       Name());
    bool isOK = false;
    {
        const WaitCursor wait;
        try {
            connect->HTTP().HandleRedirects = true;
            connect->HTTP().ContentType.clear();
            connect->Authenticate();
            connect->URL = "files/" + std::to_string(ID());
            MemoryStream stream;
            isOK = connect->Get2(stream);
            connect->HTTP().Disconnect();
            if (isOK) {
                // A stream that cannot be read whole fails the call, so that nobody saves the
                // partly read farm over a good cached copy.
                stream.Seek(0);
                farm.ReadStreamZipped(stream);
                TCloudFile* current = Files().Current();
                farm.SetFileName(FarmName() + " | " + Name());
                TCloudInfo& cloud = farm.Cloud();
                cloud.SetIsCloud(true);
                cloud.SetFarmID(FarmID());
                cloud.SetModelID(ID());
                cloud.SetIsMonitoring(IsMonitoring());
                cloud.SetMonthCode(current->MonthCode());
                cloud.SetStatus(static_cast<std::uint8_t>(current->StatusID() & 0xFF));
                cloud.SetModel(this);
                if (current->MonthCode() > 0)
                    farm.FarmCal()->UpdateCurrentMonth(current->MonthCode());
                current->copyNote(farm);
                farm.SetSaved(true);
            }
        } catch (const std::exception& e) {
            connect->SetErrMessage(e.what());
            isOK = false;
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

void TCloudModel::DownloadIfNeeded() {
    TCloudFile* current = Files().Current();
    if (!FServerDate.Changed() && !current->NoFile()) return;
    TCloudConnect* connect = Connect();
    if (connect)
        if (TActionLog* log = connect->ActionLog()) log->LogToFile("Downloading on Demand");
    PendingEventsHandler::ProcessPendingEvents();
    const WaitCursor wait;
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm* farm = root.AddFarm();
    // The dates move only once the farm is in the cache: a failed save keeps the download due.
    if (DownloadFile(*farm) && current->SaveToCache(*farm, false)) {
        current->FileDate().Update();
        FServerDate.Update();
    }
}

void TCloudModel::UpdateFarmFromDadoRadeza(TFarm& farm) {
    if (!NeedsUpdate) return;
    NeedsUpdate = 0;
    if (!Locked()) return;
    TCloudFile* current = Files().Current();
    current->UpdatePrices(farm);
    TCloudConnect* connect = Connect();
    auto* state = GetAncestor<TCloudData>();
    if (!connect || connect->Offline() || !state) return;
    current->LoadPaddocksFromDadoradeza(farm);
    if (!state->Paddocks().ApplyToFarm(farm)) return;
    current->LoadCoversFromDadoradeza(farm);
    TCloudCoverList& covers = state->Covers();
    covers.PurgeEmpties();
    const int walks = covers.UniqueDateCount();
    DataLinkerDialogs* dialogs = CurrentDataLinkerDialogs();
    const bool isAccepted =
        walks > 0 && dialogs && dialogs->ConfirmReceived(walks, "Pasture Walk", covers.Provider());
    if (isAccepted) covers.ApplyToFarm(farm);
}

bool TCloudModel::FilterMatch(const std::string& text) const {
    return text.empty() || cloudModelUpper(Name()).find(cloudModelUpper(text)) != std::string::npos;
}

void TCloudModel::SelectExclusively() {
    TCloudFarm* farm = Farm();
    if (!farm) {
        SetSelected(true);
        return;
    }
    TCloudFolderList& folders = farm->Folders();
    for (int i = 0; i < folders.Count(); ++i) {
        TCloudFolder& folder = *folders.GetFolder(i);
        folder.SelectedFlag = 0;
        for (int j = 0; j < folder.Models().Count(); ++j) {
            TCloudModel* model = folder.Models().GetModel(j);
            model->SetSelected(model == this);
        }
    }
}

void TCloudModel::LogActivity(std::int32_t code) {
    auto* farms = GetAncestor<TCloudFarmList>();
    if (farms && farms->Activities()) farms->Activities()->Log(code, ID());
}

void TCloudModel::WriteStream(MemoryStream& s) {
    FID.WriteStream(s);
    FName.WriteStream(s);
    FIsMonitoring.WriteStream(s);
    FReadOnly.WriteStream(s);
    FCreated.WriteStream(s);
    FDeleted.WriteStream(s);
    FRenamed.WriteStream(s);
    FMoved.WriteStream(s);
    FLockChanged.WriteStream(s);
    FFiles->WriteStream(s);
    FNewStatus.WriteStream(s);
    FLockDate.WriteStream(s);
    FLockName.WriteStream(s);
    FLockID.WriteStream(s);
    FLocked.WriteStream(s);
    FServerDate.WriteStream(s);
}

void TCloudModel::ReadStream(MemoryStream& s) {
    FID.ReadStream(s);
    FName.ReadStream(s);
    FIsMonitoring.ReadStream(s);
    FReadOnly.ReadStream(s);
    FCreated.ReadStream(s);
    FDeleted.ReadStream(s);
    FRenamed.ReadStream(s);
    FMoved.ReadStream(s);
    FLockChanged.ReadStream(s);
    FFiles->ReadStream(s);
    FNewStatus.ReadStream(s);
    FLockDate.ReadStream(s);
    FLockName.ReadStream(s);
    FLockID.ReadStream(s);
    FLocked.ReadStream(s);
    FServerDate.ReadStream(s);
}

// TCloudModelList -----------------------------------------------------------------------------

TCloudModelList::TCloudModelList(TUndoObject* parent) : TUndoList(parent, &TCloudModel::Info) {}

TCloudModel* TCloudModelList::FindByID(std::int32_t id) const {
    for (int i = 0; i < Count(); ++i)
        if (GetModel(i)->ID() == id) return GetModel(i);
    return nullptr;
}

TCloudModel* TCloudModelList::FindOrCreateByID(std::int32_t id) {
    if (TCloudModel* found = FindByID(id)) return found;
    TCloudModel* model = Add();
    model->SetID(id);
    return model;
}

TCloudModel* TCloudModelList::FindByName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetModel(i)->Name() == name) return GetModel(i);
    return nullptr;
}

bool TCloudModelList::Any() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetModel(i)->Deleted()) return true;
    return false;
}

bool TCloudModelList::AnyVisible() const {
    return VisibleCount() > 0;
}

int TCloudModelList::VisibleCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetModel(i)->Visible && !GetModel(i)->Deleted()) ++count;
    return count;
}

TCloudModel* TCloudModelList::FirstSelected() const {
    for (int i = 0; i < Count(); ++i)
        if (GetModel(i)->Selected()) return GetModel(i);
    return nullptr;
}

void TCloudModelList::ClearSelections() {
    for (int i = 0; i < Count(); ++i) GetModel(i)->SetSelected(false);
}

void TCloudModelList::SetAllVisible(bool on) {
    for (int i = 0; i < Count(); ++i) GetModel(i)->Visible = on ? 1 : 0;
}

void TCloudModelList::Remove(TCloudModel* model) {
    const int index = IndexOf(model);
    if (index >= 0) DeleteItem(index);
}

void TCloudModelList::Sort() {
    TUndoList::Sort([](TUndoObject* a, TUndoObject* b) {
        return static_cast<TCloudModel*>(a)->Name().compare(static_cast<TCloudModel*>(b)->Name());
    });
}

std::string TCloudModelList::UniqueName(const std::string& base) const {
    if (!GetNameExists(base)) return base;
    for (int n = 1;; ++n) {
        std::string name = base + " " + std::to_string(n);
        if (!GetNameExists(name)) return name;
    }
}

void TCloudModelList::DeleteMarked() {
    for (int i = 0; i < Count(); ++i)
        if (GetModel(i)->Created()) GetModel(i)->Marked = 0;
    for (int i = 0; i < Count(); ++i) {
        TCloudModel* model = GetModel(i);
        if (!model->Marked || !model->Files().Any()) continue;
        TCloudFile* current = static_cast<TCloudFile*>(model->Files().Last());
        if (!current->FileName().empty()) current->ArchiveFile("disappeared");
    }
    for (int i = 0; i < Count();) {
        if (GetModel(i)->Marked)
            CloseItem(i);
        else
            ++i;
    }
}

}  // namespace verdane
