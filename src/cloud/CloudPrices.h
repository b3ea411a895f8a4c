#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "Common/ZonedDates.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TCloudCache;
class TCloudConnect;
class TCloudFarmList;
class TFarm;

// One price file of the cloud service: a whole zipped farm carrying a current set of prices,
// known by its code, with a copy kept in the cache folder. FileDate's source is the service's
// update time, its current the cached copy's. Owned by the cloud state's price list.
class TCloudPrice : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudPrice(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The stored child "Code"; the object tree's Code() is the class's type letter.
    std::int32_t PriceCode() const { return FCode.Value(); }
    void SetCode(std::int32_t code) { FCode.SetValue(code); }
    std::string Name() const { return FName.Value(); }
    void SetName(const std::string& name) { FName.SetValue(name); }
    std::string FileName() const { return FFileName.Value(); }
    void SetFileName(const std::string& name) { FFileName.SetValue(name); }
    TSyncDate& FileDate() { return FFileDate; }
    // Not stored: the mark of UpdateFromFarms.
    bool Marked = false;

    TCloudConnect* Connect();
    TCloudCache* Cache();
    // The cache folder, "/" and FileName.
    std::string FilePath();

    // GET "files/updated-time/<code>": the "UpdatedDate" element's text; empty offline, in
    // training mode, when nil, unreadable or failed (a failure shows the cloud error dialog).
    std::string GetServerDate();
    // GET "files/binary-stream/<code>" read into the empty farm as a zipped farm; false offline,
    // in training mode or on a failure (which shows the cloud error dialog).
    bool DownloadPriceFile(TFarm& farm);
    // Writes the farm to the cached copy, naming it first when it has no name yet.
    void SaveFile(TFarm& farm);
    // Reads the cached copy into the farm; false when the file cannot be read, a damaged farm
    // raises the farm reader's error.
    bool LoadFile(TFarm& farm);
    // Downloads into a farm of a temporary root; only a download that succeeded is cached and
    // marked current.
    void UpdatePriceFile();
    void DeleteFile();
    // Forgets the cached copy: no name, and the date counts as changed.
    void Reset();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The older legacy body: FileName and FileDate only, the code from the reader.
    void ReadStreamOld(MemoryStream& s, std::int32_t code);

private:
    TUndoInteger FCode;
    TUndoString FName;
    TUndoString FFileName;
    TSyncDate FFileDate;
};

// The price files in use by the cloud farms, one per code. The connection, cache and farm list
// are the cloud state's (not owned; null ones make every request skip).
class TCloudPriceList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudPriceList(TUndoObject* parent);

    TCloudConnect* Connect() const { return FConnect; }
    void SetConnect(TCloudConnect* connect) { FConnect = connect; }
    TCloudCache* Cache() const { return FCache; }
    void SetCache(TCloudCache* cache) { FCache = cache; }
    TCloudFarmList* Farms() const { return FFarms; }
    void SetFarms(TCloudFarmList* farms) { FFarms = farms; }

    TCloudPrice* Add() { return static_cast<TCloudPrice*>(AddItem()); }
    TCloudPrice* GetPrice(int i) const { return static_cast<TCloudPrice*>(GetItem(i)); }
    // Null when none has the code.
    TCloudPrice* GetByCode(std::int32_t code) const;
    TCloudPrice* FindOrCreateByCode(std::int32_t code);
    // The prices whose file date counts as changed.
    int UpdateCount();
    // Keeps exactly one price per code the cloud farms use; the others lose their cached copy.
    void UpdateFromFarms();
    // The service's update time of every price as the source of its file date.
    void UpdatePriceFileDates();
    void Reset();
    // Three prices in the older legacy form, with the codes 1, 2 and 3.
    void ReadStreamOld(MemoryStream& s);

private:
    TCloudConnect* FConnect = nullptr;
    TCloudCache* FCache = nullptr;
    TCloudFarmList* FFarms = nullptr;
};

}  // namespace verdane
