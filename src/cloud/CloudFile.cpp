#include "cloud/CloudFile.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudIntake.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPaddock.h"
#include "cloud/CloudPrices.h"
#include "cloud/CloudText.h"
#include "dairy/FeedList.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Notes.h"
#include "farm/Plan.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "land/FeedWedge.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Strings.h"
#include "stock/BVYearLists.h"
#include "stock/PriceList.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace verdane {

const ClassInfo& TCloudFile::Info = RegisterClass<TCloudFile>("TCloudFile");
const ClassInfo& TCloudFileList::Info = RegisterClass<TCloudFileList>("TCloudFileList");

namespace fs = std::filesystem;

namespace {

// Cache files carry one padding word in front of the farm header.
constexpr int CloudFilePadding = 1;
constexpr int CloudFileNameLength = 12;
// The cloud clock runs 13 hours ahead of universal time.
constexpr double CloudClockOffsetDays = 780.0 / (24.0 * 60.0);

// The first day of a month code; false for a code that names no month.
bool cloudFileMonthStart(std::int32_t code, double& date) {
    return code > 0 && TryEncodeDate(code / 100, code % 100, 1, date);
}

}  // namespace

TCloudFile::TCloudFile(TUndoObject* parent)
    : TUndoObject(parent),
      FFileDate(this),
      FFileName(this),
      FLongTerm(this),
      FModifiedDate(this),
      FModifiedName(this),
      FMonthCode(this),
      FNoteContent(this),
      FNoteHeader(this),
      FNoteDate(this),
      FStatusID(this),
      FStatusChanged(this),
      FPriceDate(this) {}

const ChildTable& TCloudFile::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"FileDate", 0, &ChildOf<&TCloudFile::FFileDate>},
                                   {"FileName", 1, &ChildOf<&TCloudFile::FFileName>},
                                   {"LongTerm", 2, &ChildOf<&TCloudFile::FLongTerm>},
                                   {"ModifiedDate", 3, &ChildOf<&TCloudFile::FModifiedDate>},
                                   {"ModifiedName", 4, &ChildOf<&TCloudFile::FModifiedName>},
                                   {"MonthCode", 5, &ChildOf<&TCloudFile::FMonthCode>},
                                   {"NoteContent", 6, &ChildOf<&TCloudFile::FNoteContent>},
                                   {"NoteHeader", 7, &ChildOf<&TCloudFile::FNoteHeader>},
                                   {"NoteDate", 8, &ChildOf<&TCloudFile::FNoteDate>},
                                   {"StatusID", 9, &ChildOf<&TCloudFile::FStatusID>},
                                   {"StatusChanged", 10, &ChildOf<&TCloudFile::FStatusChanged>},
                                   {"PriceDate", 11, &ChildOf<&TCloudFile::FPriceDate>}});
    return table;
}

TCloudModel* TCloudFile::Model() {
    return GetAncestor<TCloudModel>();
}

TCloudFarm* TCloudFile::Farm() {
    return GetAncestor<TCloudFarm>();
}

TCloudCache* TCloudFile::Cache() {
    auto* farms = GetAncestor<TCloudFarmList>();
    return farms ? farms->Cache() : nullptr;
}

TCloudConnect* TCloudFile::Connect() {
    auto* farms = GetAncestor<TCloudFarmList>();
    return farms ? farms->Connect() : nullptr;
}

std::string TCloudFile::FarmName() {
    TCloudFarm* farm = Farm();
    return farm ? farm->Name() : std::string();
}

std::string TCloudFile::ModelName() {
    TCloudModel* model = Model();
    return model ? model->Name() : std::string();
}

bool TCloudFile::IsMonitoring() {
    TCloudModel* model = Model();
    return model && model->IsMonitoring();
}

std::string TCloudFile::FilePath() {
    TCloudCache* cache = Cache();
    return (cache ? cache->Dir() : std::string()) + "/" + FileName();
}

std::string TCloudFile::ArchivePath() {
    TCloudCache* cache = Cache();
    return (cache ? cache->ArchiveDir() : std::string()) + "/" + FileName();
}

double TCloudFile::FileModDateUTC13() {
    if (FileName().empty()) return 0.0;
    struct stat status {};
    if (::stat(FilePath().c_str(), &status) != 0) return 0.0;
    const double seconds = static_cast<double>(status.st_mtim.tv_sec) +
                           static_cast<double>(status.st_mtim.tv_nsec / 1000000) / 1000.0;
    // Day 25569 is 1 January 1970.
    return 25569.0 + seconds / 86400.0 + CloudClockOffsetDays;
}

bool TCloudFile::NoFile() {
    if (FileName().empty()) return true;
    std::error_code error;
    return !fs::is_regular_file(FilePath(), error);
}

bool TCloudFile::Updated() const {
    return FFileDate.Changed() || StatusChanged();
}

std::string TCloudFile::MonthAsString() const {
    double date = 0.0;
    return cloudFileMonthStart(MonthCode(), date) ? FormatDateTime("mmmm yyyy", date) : "";
}

std::string TCloudFile::MonthAsString1() const {
    double date = 0.0;
    return cloudFileMonthStart(MonthCode(), date) ? FormatDateTime("mmm yy", date) : "";
}

std::string TCloudFile::ModifiedInitials() const {
    const std::string name = ModifiedName();
    std::string initials;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i == 0 || name[i - 1] == ' ') initials += name[i];
    return initials;
}

std::string TCloudFile::ModifiedAsString() const {
    if (FModifiedDate.IsZero()) return ModifiedInitials();
    return FModifiedDate.Local().DateAsString(TDateStringFormat::dsFormal) + " " +
           ModifiedInitials();
}

std::string TCloudFile::ModifiedAsString1() const {
    if (FModifiedDate.IsZero()) return {};
    return "Last modified " + FModifiedDate.Local().DateTimeAsString(TDateStringFormat::dsFriendly);
}

std::string TCloudFile::ModifiedName1() const {
    std::string doubled;
    for (const char c : ModifiedName()) {
        doubled += c;
        if (c == '&') doubled += '&';
    }
    return doubled;
}

std::string TCloudFile::NoteCaption() const {
    const std::string header(Trim(NoteHeader()));
    if (FNoteDate.IsZero()) return header;
    const std::string date =
        "(" + FNoteDate.Local().DateAsString(TDateStringFormat::dsFriendly) + ")";
    return header.empty() ? date : header + "  " + date;
}

std::string TCloudFile::StatusAsString() const {
    switch (StatusID()) {
        case 0:
        case 10:
            return "Farmer";
        case 1:
        case 11:
            return "Consultant";
        case 2:
        case 12:
            return "Reviewed";
        default:
            return {};
    }
}

std::string TCloudFile::StatusAsString1() const {
    if (MonthCode() == 0) return {};
    switch (StatusID()) {
        case 0:
        case 10:
            return "Ready for update.";
        case 1:
        case 11:
            return "Ready for review.";
        case 2:
        case 12:
            return "Reviewed.";
        default:
            return {};
    }
}

void TCloudFile::copyNote(TFarm& farm) {
    FNoteContent.SetValue(farm.Notes().LastNote());
    FNoteHeader.SetValue(farm.Notes().LastHdr());
    FNoteDate.SetValue(farm.Notes().LastDateUTC13());
    FLongTerm.SetValue(farm.General().LongTerm());
}

bool TCloudFile::SaveToCache(TFarm& farm, bool modified) {
    if (IsMonitoring() && farm.General().LongTerm()) {
        NotifyHandler::Message("Can't save a long-term file into Monitoring.");
        return false;
    }
    try {
        if (FileName().empty()) {
            std::string name;
            for (int i = 0; i < CloudFileNameLength; ++i)
                name += static_cast<char>('0' + Random(9));
            SetFileName(name);
        }
        if (IsMonitoring()) {
            TCalendar& cal = *farm.FarmCal();
            cal.EnsureValidCurrentMonth();
            if (cal.Current1Code() > 0) SetMonthCode(cal.Current1Code());
        }
        if (farm.Name().rfind("New Farm", 0) == 0) farm.SetName(FarmName());
        farm.SetScenarioName(ModelName());
        std::error_code error;
        if (fs::exists(FilePath(), error)) ArchiveFile("updated");
        farm.SetSavedBy(GetVersionString());
        farm.SaveToFileWithPadding(FilePath(), CloudFilePadding);
        if (modified) {
            if (TCloudModel* model = Model()) {
                TCloudFile* current = model->Files().Current();
                current->ModifiedDate().SetToNow();
                auto* farms = GetAncestor<TCloudFarmList>();
                current->SetModifiedName(farms ? farms->UserName : std::string());
            }
        }
        copyNote(farm);
        FFileDate.Source().SetValue(FileModDateUTC13());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCloudFile::LoadFromCache(TFarm& farm, bool lock) {
    if (NoFile()) return false;
    try {
        farm.LoadFromFileWithPadding(FilePath(), FarmName(), CloudFilePadding);
        farm.SetFileName(FarmName() + " | " + ModelName());
        TCloudModel* model = Model();
        TCloudFarm* cloudFarm = Farm();
        TCloudInfo& cloud = farm.Cloud();
        cloud.SetFarmID(cloudFarm ? cloudFarm->ID() : 0);
        cloud.SetModelID(model ? model->ID() : 0);
        cloud.SetModel(model);
        cloud.SetIsMonitoring(model && model->IsMonitoring());
        cloud.SetIsCloud(true);
        if (cloudFarm) {
            farm.Context().SetRegion(static_cast<std::uint8_t>(cloudFarm->RegionID()));
            farm.Context().SetDistrict(static_cast<std::uint8_t>(cloudFarm->DistrictID()));
        }
        copyNote(farm);
        if (IsMonitoring() && MonthCode() > 0) farm.FarmCal()->UpdateCurrentMonth(MonthCode());
        FPriceDate.Current().SetValue(cloud.PricesUpdated());
        if (lock && model) model->Lock();
        farm.SetSaved(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TCloudFile::ArchiveFile(const std::string& extension) {
    if (TCloudCache* cache = Cache()) cache->PurgeArchive();
    const std::string archive = ArchivePath();
    std::string target = archive + "." + extension;
    std::error_code error;
    for (int n = 1; fs::exists(target, error); ++n)
        target = archive + "-" + std::to_string(n) + "." + extension;
    fs::rename(FilePath(), target, error);
}

void TCloudFile::WriteStream(MemoryStream& s) {
    FFileDate.WriteStream(s);
    FFileName.WriteStream(s);
    FLongTerm.WriteStream(s);
    FModifiedDate.WriteStream(s);
    FModifiedName.WriteStream(s);
    FMonthCode.WriteStream(s);
    FNoteContent.WriteStream(s);
    FNoteHeader.WriteStream(s);
    FNoteDate.WriteStream(s);
    FStatusID.WriteStream(s);
    FStatusChanged.WriteStream(s);
    FPriceDate.WriteStream(s);
}

void TCloudFile::ReadStream(MemoryStream& s) {
    FFileDate.ReadStream(s);
    FFileName.ReadStream(s);
    FLongTerm.ReadStream(s);
    FModifiedDate.ReadStream(s);
    FModifiedName.ReadStream(s);
    FMonthCode.ReadStream(s);
    FNoteContent.ReadStream(s);
    FNoteHeader.ReadStream(s);
    FNoteDate.ReadStream(s);
    FStatusID.ReadStream(s);
    FStatusChanged.ReadStream(s);
    FPriceDate.ReadStream(s);
}

TCloudFileList::TCloudFileList(TUndoObject* parent) : TUndoList(parent, &TCloudFile::Info) {}

TCloudFile* TCloudFileList::Current() {
    if (!Any()) Add();
    return static_cast<TCloudFile*>(Last());
}

TCloudFile* TCloudFileList::FindOrCreateByFileName(const std::string& name) {
    for (int i = 0; i < Count(); ++i)
        if (GetFile(i)->FileName() == name) return GetFile(i);
    TCloudFile* file = Add();
    file->SetFileName(name);
    return file;
}

void TCloudFileList::Remove(TCloudFile* file) {
    const int index = IndexOf(file);
    if (index >= 0) DeleteItem(index);
}

void TCloudFileList::PurgeFiles() {
    for (int i = 0; i + 1 < Count();) {
        TCloudFile* file = GetFile(i);
        if (!file->DeleteMe) {
            ++i;
            continue;
        }
        if (!file->FileName().empty()) file->ArchiveFile("purged");
        CloseItem(i);
    }
}

namespace {

std::string cloudFileDateText(double value) {
    const FormatSettings invariant;
    return FormatDateTime("yyyy-mm-dd", value, invariant) + "T" +
           FormatDateTime("hh:nn:ss.zzz", value, invariant);
}

bool cloudFileIsOnline(const TCloudConnect* connect) {
    return connect && !connect->Training() && !connect->Offline();
}

}  // namespace

bool TCloudFile::UploadToServer(TFarm& farm) {
    TCloudConnect* connect = Connect();
    if (!connect || connect->Offline()) return false;
    if (TActionLog* log = connect->ActionLog())
        log->LogToFile("Uploading File " + FarmName() + ":" + ModelName());
    std::int32_t fileID = -1;
    bool isOK = false;
    {
        const WaitCursor wait;
        isOK = CreateFileOnServer(fileID, farm);
        if (isOK && fileID > 0)
            isOK = UpdateFileOnServer(fileID, farm);
        else
            isOK = false;
        // A status change stays pending until a version carrying it is on the server.
        if (isOK) {
            FModifiedDate.SetToNow();
            auto* farms = GetAncestor<TCloudFarmList>();
            FModifiedName.SetValue(farms ? farms->UserName : std::string());
            FStatusChanged.SetValue(false);
        }
    }
    if (IsMonitoring()) PostIntakeData(fileID, farm);
    return isOK;
}

bool TCloudFile::CreateFileOnServer(std::int32_t& fileID, TFarm& farm) {
    (void)farm;
    TCloudConnect* connect = Connect();
    if (!cloudFileIsOnline(connect)) return false;
    fileID = -1;
    TCloudModel* model = Model();
    if (!model || model->ID() < 1) return false;
    bool isOK = false;
    try {
        connect->HTTP().HandleRedirects = true;
        connect->HTTP().ContentType = "application/xml";
        const std::string xml =
            std::string("<File") + CloudBodyNamespaces + ">" +
            CloudXMLElement("FarmLastUpdatedAt", cloudFileDateText(0)) +
            CloudXMLElement("ModelId", std::to_string(model->ID())) +
            CloudXMLElement("ModifiedDate", cloudFileDateText(NowUTC() + 13.0 / 24.0)) +
            CloudXMLElement("ModifiedUser", std::to_string(connect->UserID())) +
            CloudXMLElement("MonthCode", std::to_string(MonthCode())) +
            CloudXMLElement("SerialNumber", XMLSafe("")) +
            CloudXMLElement("Status", std::to_string(StatusID())) + "</File>";
        connect->Authenticate();
        connect->URL = "files/create-file/" + std::to_string(model->ID());
        MemoryStream body;
        body.Write(Utf8ToCp1252(xml));
        body.Seek(0);
        MemoryStream reply;
        connect->Post2(body, reply);
        connect->HTTP().Disconnect();
        fileID = IDAfterLocationEquals(connect->HTTP().ResponseHeaders());
        isOK = connect->OK();
    } catch (const std::exception& e) {
        connect->SetErrMessage(e.what());
        isOK = false;
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudFile::UpdateFileOnServer(std::int32_t fileID, TFarm& farm) {
    TCloudConnect* connect = Connect();
    if (!cloudFileIsOnline(connect)) return false;
    bool isOK = false;
    try {
        connect->HTTP().HandleRedirects = true;
        connect->HTTP().ContentType = "application/octet-stream";
        connect->HTTP().Accept = "application/octet-stream";
        farm.SetSavedBy(GetVersionString());
        MemoryStream zipped;
        farm.WriteStreamZipped2(zipped);
        zipped.Seek(0);
        connect->Authenticate();
        connect->URL = "files/update-file/" + std::to_string(fileID);
        connect->Post1(zipped);
        connect->HTTP().Disconnect();
        isOK = connect->OK();
        if (isOK) {
            if (StatusID() >= 10) SetStatusID(StatusID() - 10);
            farm.SetFileName(FarmName() + " | " + ModelName());
            TCloudInfo& cloud = farm.Cloud();
            TCloudFarm* cloudFarm = Farm();
            TCloudModel* model = Model();
            cloud.SetIsCloud(true);
            cloud.SetFarmID(cloudFarm ? cloudFarm->ID() : 0);
            cloud.SetModelID(model ? model->ID() : 0);
            cloud.SetIsMonitoring(model && model->IsMonitoring());
            if (MonthCode() >= 1) cloud.SetMonthCode(MonthCode());
            cloud.SetStatus(static_cast<std::uint8_t>(StatusID() & 0xFF));
            farm.SetSaved(true);
        }
    } catch (const std::exception& e) {
        connect->SetErrMessage(e.what());
        isOK = false;
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudFile::PostIntakeData(std::int32_t fileID, TFarm& farm) {
    TCloudConnect* connect = Connect();
    if (!cloudFileIsOnline(connect) || !VerdanePersist().GetAsBool("VoruzuraSync")) return false;
    bool isOK = false;
    try {
        connect->HTTP().HandleRedirects = true;
        connect->Authenticate2();
        connect->HTTP().ContentType = "application/json";
        TVoruzuraJSON document(connect);
        document.Build(*farm.Plan(), fileID);
        MemoryStream body;
        body.Write(document.AsString());
        body.Seek(0);
        TCloudFarm* cloudFarm = Farm();
        connect->URLExt = connect->VoruzuraURL() + std::to_string(cloudFarm ? cloudFarm->ID() : 0);
        MemoryStream reply;
        connect->Post2(body, reply);
        connect->HTTP().Disconnect();
        isOK = connect->OK();
    } catch (const std::exception& e) {
        connect->SetErrMessage(e.what());
        isOK = false;
    }
    connect->URLExt.clear();
    return isOK;
}

void TCloudFile::UpdatePrices(TFarm& farm) {
    auto* state = GetAncestor<TCloudData>();
    TCloudFarm* cloudFarm = Farm();
    if (!state || !cloudFarm) return;
    TCloudPrice* price = state->Prices().GetByCode(cloudFarm->PriceFileCode());
    if (!price) return;
    FPriceDate.Source().SetValue(price->FileDate().Current().Value());
    if (!FPriceDate.Changed()) return;
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& prices = *root.AddFarm();
    std::error_code error;
    const bool isCached =
        !price->FileName().empty() && fs::is_regular_file(price->FilePath(), error);
    if (!isCached && !state->Connect().Offline()) price->UpdatePriceFile();
    if (!price->LoadFile(prices)) {
        NotifyHandler::Message(
            "There was a problem updating prices for this farm. \rTry closing all files and "
            "resetting the cache (from the Tools menu) to fix this error.");
        return;
    }
    prices.SetReference(true);
    if (TActionLog* log = state->Connect().ActionLog())
        log->LogToFile("Updating Prices from " + prices.Name() + " (Code " +
                       std::to_string(price->PriceCode()) + ") " +
                       FormatDateTime("c", FPriceDate.Source().Value()));
    farm.TaxYears().UpdateFrom(prices.TaxYears());
    farm.Schedules().UpdateFrom(prices.Schedules());
    farm.ExpensePlans().UpdateFrom(prices.ExpensePlans());
    farm.Feeds().UpdateFrom(prices.Feeds());
    farm.BVYears().UpdateFrom(prices.BVYears());
    farm.MilkContracts().UpdateFrom(prices.MilkContracts());
    for (int i = 0; i < farm.Plans().Count(); ++i)
        farm.Plans().GetPlan(i)->FeedWedge().InitialiseDates();
    FPriceDate.Update();
    farm.Cloud().SetPricesUpdated(FPriceDate.Current().Value());
}

void TCloudFile::LoadPaddocksFromDadoradeza(TFarm& farm) {
    auto* state = GetAncestor<TCloudData>();
    if (!state) return;
    TCloudPaddockList& paddocks = state->Paddocks();
    paddocks.Added = 0;
    // Nothing left from another farm's load, or from one that was declined, reaches this farm.
    paddocks.Clear();
    if (!IsMonitoring()) return;
    TCloudFarm* cloudFarm = Farm();
    paddocks.FarmID = cloudFarm ? cloudFarm->ID() : 0;
    paddocks.LoadFromServer(farm);
}

void TCloudFile::LoadCoversFromDadoradeza(TFarm& farm) {
    auto* state = GetAncestor<TCloudData>();
    if (!state) return;
    TCloudCoverList& covers = state->Covers();
    covers.Added = 0;
    covers.Clear();
    if (!IsMonitoring()) return;
    TCloudFarm* cloudFarm = Farm();
    covers.FarmID = cloudFarm ? cloudFarm->ID() : 0;
    covers.LoadFromServer(farm);
}

}  // namespace verdane
