#pragma once

#include "Common/ZonedDates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCloudConnect;

// One model of a farm as the server's farm list reports it; plain, not undoable.
class TModelRecord {
public:
    std::int32_t ID = 0;
    std::string Name;
    bool Dummy = false;
    bool Monitor = false;
    TUndoDate13 ModDate{nullptr};
    std::string ModName;
    std::int32_t MonthCode = 0;
    std::int32_t StatusID = 0;
    TUndoDate13 LockDate{nullptr};
    bool Locked = false;
    std::int32_t LockID = 0;

    // "Monitoring" or "Scenarios" when the server gave none.
    std::string FolderName() const;
    void SetFolderName(const std::string& name) { FFolderName = name; }
    // The service's helpdesk holds a lock without a user.
    std::string LockName() const;
    void SetLockName(const std::string& name) { FLockName = name; }

private:
    std::string FFolderName;
    std::string FLockName;
};

// One farm of the server's farm list with its models, in reply order.
class TFarmRecord {
public:
    explicit TFarmRecord(bool isDairy) : IsDairy(isDairy) {}

    std::int32_t ID = 0;
    std::string Name;
    bool IsZoZoder = false;
    std::int32_t PriceFileCode = 0;
    bool Active = true;
    bool IsDairy;
    std::int32_t UserRole = 0;
    float EstArea = 0.0f;
    std::string GSTNumber;
    bool ISReal = false;
    // Region x 100 + district.
    std::int32_t RegionCode = 0;
    TUndoDate13 CreatedOn{nullptr};
    std::int32_t CreatedBy = 0;

    std::int32_t RegionID() const { return RegionCode / 100; }
    std::int32_t DistrictID() const { return RegionCode % 100; }
    TModelRecord* Add();
    void Clear() { m_models.clear(); }
    int Count() const { return static_cast<int>(m_models.size()); }
    TModelRecord* GetModel(int i) const { return m_models.at(static_cast<std::size_t>(i)).get(); }
    bool AnyMonitor() const;
    // Ordinary records before monitoring ones; a dummy first among each; then by name.
    void Sort();

private:
    std::vector<std::unique_ptr<TModelRecord>> m_models;
};

// The server's farm list, held between fetching it and merging it into the mirror, and the
// user's display name. The connection is the cloud state's (not owned).
class TCloudRecordList {
public:
    explicit TCloudRecordList(bool isDairy) : FIsDairy(isDairy) {}

    bool IsDairy() const { return FIsDairy; }
    std::string UserName;
    TCloudConnect* Connect = nullptr;

    TFarmRecord* Add();
    void Clear() { m_farms.clear(); }
    int Count() const { return static_cast<int>(m_farms.size()); }
    TFarmRecord* GetFarm(int i) const { return m_farms.at(static_cast<std::size_t>(i)).get(); }

    // GET the user's farms. A reply that does not parse to its end keeps what it read and
    // answers false, with the parse error as the connection's error text and no dialog.
    bool LoadFromServer();
    // GET "users": the user's full name.
    bool LoadUserFromServer();
    // The farm list reply; false when it does not parse to its end (what was read stays).
    bool ParseFarms(const std::string& reply, std::string& error);
    void ParseUser(const std::string& reply);

private:
    // A GET of an XML reply whose document element is root (any but "html" when empty).
    bool get(const std::string& path, const std::string& root, std::string& reply);

    bool FIsDairy;
    std::vector<std::unique_ptr<TFarmRecord>> m_farms;
};

}  // namespace verdane
