/*
 * Keeps cached copies of the price files the cloud farms use and finds which are out of date.
 * UpdateFromFarms first brings the list to one price per code in use. UpdatePriceFileDates then
 * stores the service's times as date sources, UpdateCount counts the dates that changed, and
 * UpdatePriceFile downloads one file, saves it and marks it current. A price holds no connection
 * or cache of its own: it reaches both through the list above it.
 */
#include "cloud/CloudPrices.h"

#include "Common/ClassRegistry.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudReply.h"
#include "farm/ActionLog.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"

#include <pugixml.hpp>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace verdane {

// Both references are bound during static initialisation. The list's constructor passes on the
// price's Info as its item class, so no list may be built before that.
const ClassInfo& TCloudPrice::Info = RegisterClass<TCloudPrice>("TCloudPrice");
const ClassInfo& TCloudPriceList::Info = RegisterClass<TCloudPriceList>("TCloudPriceList");

namespace {

// A cached price file is a farm file with the cache padding, under a name of random digits.
constexpr int CloudPricePadding = 1;
constexpr int CloudPriceNameLength = 12;

// A null connection counts as offline, so callers may dereference the pointer once this returns
// true.
bool cloudPriceIsOnline(const TCloudConnect* connect) {
    return connect && !connect->Training() && !connect->Offline();
}

// The "UpdatedDate" child of the reply's document element; empty when nil or unreadable.
std::string cloudPriceUpdatedDate(const std::string& reply) {
    pugi::xml_document document;
    if (!document.load_string(reply.c_str())) return {};
    for (const pugi::xml_node child : document.document_element().children()) {
        if (std::strcmp(child.name(), "UpdatedDate") != 0) continue;
        // pugixml does not resolve namespaces, so the attribute is found by its literal prefix. A
        // missing attribute reads as an empty string and compares unequal.
        if (std::strcmp(child.attribute("i:nil").value(), "true") == 0) return {};
        return child.text().get();
    }
    return {};
}

}  // namespace

TCloudPrice::TCloudPrice(TUndoObject* parent)
    : TUndoObject(parent), FCode(this), FName(this), FFileName(this), FFileDate(this) {}

const ChildTable& TCloudPrice::Children() {
    // Built once, on the first call, and shared by all prices; the base class's table is passed in
    // so that its children are kept.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Code", 0, &ChildOf<&TCloudPrice::FCode>},
                                   {"Name", 1, &ChildOf<&TCloudPrice::FName>},
                                   {"FileName", 2, &ChildOf<&TCloudPrice::FFileName>},
                                   {"FileDate", 3, &ChildOf<&TCloudPrice::FFileDate>}});
    return table;
}

TCloudConnect* TCloudPrice::Connect() {
    // Null for a price that stands outside a list; the requests then skip as if offline.
    auto* list = GetAncestor<TCloudPriceList>();
    return list ? list->Connect() : nullptr;
}

TCloudCache* TCloudPrice::Cache() {
    auto* list = GetAncestor<TCloudPriceList>();
    return list ? list->Cache() : nullptr;
}

std::string TCloudPrice::FilePath() {
    TCloudCache* cache = Cache();
    return (cache ? cache->Dir() : std::string()) + "/" + FileName();
}

std::string TCloudPrice::GetServerDate() {
    TCloudConnect* const connect = Connect();
    if (!cloudPriceIsOnline(connect)) return {};
    std::string reply;
    bool isOK = false;
    {
        // The inner block ends the wait cursor before an error dialog can open.
        const WaitCursor wait;
        PrepareServiceRequest(*connect, "files/updated-time/" + std::to_string(PriceCode()));
        connect->ExpectXml();
        isOK = connect->Get1(reply);
    }
    if (!isOK) {
        connect->DisplayErrorMessage();
        return {};
    }
    return cloudPriceUpdatedDate(reply);
}

// The farm is not restored when reading fails part way, so pass one that can be thrown away, as
// UpdatePriceFile does.
bool TCloudPrice::DownloadPriceFile(TFarm& farm) {
    TCloudConnect* const connect = Connect();
    if (!cloudPriceIsOnline(connect)) return false;
    if (TActionLog* log = connect->ActionLog())
        log->LogToFile("Downloading PriceFile " + std::to_string(PriceCode()));
    bool isOK = false;
    {
        const WaitCursor wait;
        try {
            connect->URLExt.clear();
            connect->URLKey.clear();
            connect->HTTP().HandleRedirects = true;
            connect->Authenticate();
            connect->URL = "files/binary-stream/" + std::to_string(PriceCode());
            MemoryStream content;
            connect->Get2(content);
            connect->HTTP().Disconnect();
            isOK = connect->OK();
            if (isOK) {
                // Reading must start at the first byte of the body, not where the download left
                // the position.
                content.Seek(0);
                farm.ReadStreamZipped(content);
                farm.SetSaved(true);
            }
        } catch (const std::exception& e) {
            // An exception from the transfer or from reading the farm becomes the connection's
            // message, so both kinds of failure end in the same dialog below.
            connect->SetErrMessage(e.what());
            isOK = false;
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

void TCloudPrice::SaveFile(TFarm& farm) {
    // The name is chosen once and stored with the price, so later downloads overwrite the same
    // file.
    if (FileName().empty()) {
        std::string name;
        for (int i = 0; i < CloudPriceNameLength; ++i) name += static_cast<char>('0' + Random(9));
        SetFileName(name);
    }
    farm.SaveToFileWithPadding(FilePath(), CloudPricePadding);
}

bool TCloudPrice::LoadFile(TFarm& farm) {
    try {
        farm.LoadFromFileWithPadding(FilePath(), farm.Name(), CloudPricePadding);
    } catch (const FileSystemError&) {
        return false;
    }
    return true;
}

void TCloudPrice::UpdatePriceFile() {
    // The farm lives under this local root and goes with it on return; the farms the user has open
    // are not touched.
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm* farm = root.AddFarm();
    if (!DownloadPriceFile(*farm)) return;
    SaveFile(*farm);
    // Must come after the save: if SaveFile throws, the date still counts as changed and the file
    // is fetched again next time.
    FFileDate.Update();
}

void TCloudPrice::DeleteFile() {
    // With an empty name the path would be the cache folder itself.
    if (FileName().empty()) return;
    // The overload with an error code does not throw for a file that is in use or already gone, so
    // UpdateFromFarms can go on to the next price.
    std::error_code error;
    std::filesystem::remove(FilePath(), error);
}

void TCloudPrice::Reset() {
    SetFileName({});
    FFileDate.Touch();
}

// The fields are written without names, so their order is the format and ReadStream has to follow
// it exactly.
void TCloudPrice::WriteStream(MemoryStream& s) {
    FCode.WriteStream(s);
    FName.WriteStream(s);
    FFileName.WriteStream(s);
    FFileDate.WriteStream(s);
}

void TCloudPrice::ReadStream(MemoryStream& s) {
    FCode.ReadStream(s);
    FName.ReadStream(s);
    FFileName.ReadStream(s);
    FFileDate.ReadStream(s);
}

void TCloudPrice::ReadStreamOld(MemoryStream& s, std::int32_t code) {
    FCode.SetValue(code);
    FFileName.ReadStream(s);
    FFileDate.ReadStream(s);
}

TCloudPriceList::TCloudPriceList(TUndoObject* parent) : TUndoList(parent, &TCloudPrice::Info) {}

TCloudPrice* TCloudPriceList::GetByCode(std::int32_t code) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPrice(i)->PriceCode() == code) return GetPrice(i);
    return nullptr;
}

TCloudPrice* TCloudPriceList::FindOrCreateByCode(std::int32_t code) {
    if (TCloudPrice* price = GetByCode(code)) return price;
    TCloudPrice* price = Add();
    price->SetCode(code);
    return price;
}

int TCloudPriceList::UpdateCount() {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetPrice(i)->FileDate().Changed()) ++count;
    return count;
}

// Works by mark and sweep. With prices 1 and 2 and farms using codes 2, 2 and 5, price 2 is
// marked, 5 is added and marked, and 1 is removed with its file. Without a farm list nothing is
// marked and the list empties.
void TCloudPriceList::UpdateFromFarms() {
    for (int i = 0; i < Count(); ++i) GetPrice(i)->Marked = false;
    if (FFarms)
        for (int i = 0; i < FFarms->Count(); ++i)
            FindOrCreateByCode(FFarms->GetFarm(i)->PriceFileCode())->Marked = true;
    // Files go before the items, because the file name is known only to the price.
    for (int i = 0; i < Count(); ++i)
        if (!GetPrice(i)->Marked) GetPrice(i)->DeleteFile();
    DeleteItems(
        [](const TUndoObject& item) { return !static_cast<const TCloudPrice&>(item).Marked; });
}

// Costs one request per price while online. Only the source side of each date is written; the
// cached copy's own date stays for the comparison.
void TCloudPriceList::UpdatePriceFileDates() {
    for (int i = 0; i < Count(); ++i) {
        TCloudPrice* price = GetPrice(i);
        const std::string date = price->GetServerDate();
        try {
            price->FileDate().Source().SetXMLString(date);
        } catch (const ConvertError&) {
            // A reply's date that does not read is as good as none: the file stays as it is.
            price->FileDate().Source().SetValue(0);
        }
    }
}

void TCloudPriceList::Reset() {
    for (int i = 0; i < Count(); ++i) GetPrice(i)->Reset();
}

void TCloudPriceList::ReadStreamOld(MemoryStream& s) {
    // The old bodies hold no code, so position decides it: the first body read becomes price 1 and
    // the third price 3.
    Clear();
    for (std::int32_t code = 1; code <= 3; ++code) Add()->ReadStreamOld(s, code);
}

}  // namespace verdane
