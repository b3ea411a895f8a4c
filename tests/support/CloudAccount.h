#pragma once

#include "CloudStandIn.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace verdane::testing {

// One farm file of the account: its folder (the server-side name, "\C" in front for a private
// one), lock, status and the zipped farm of its current version.
struct AccountModel {
    std::int32_t ID = 0;
    std::string Name;
    std::string FolderName;
    bool IsMonitoring = false;
    // UTC + 13 hours, as the service keeps its dates.
    double ModifiedDate = 0.0;
    std::string ModifiedName;
    std::int32_t MonthCode = 0;
    std::int32_t StatusID = 0;
    bool Locked = false;
    std::int32_t LockUser = 0;
    std::string LockName;
    double LockDate = 0.0;
    std::string Content;
};

struct AccountFarm {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t RoleID = 1;
    std::int32_t PriceFileCode = 3;
    bool Active = true;
    std::vector<AccountModel> Models;
};

// A scripted cloud account served through the stand-in: the user, farms, folders, models, their
// current files, locks and modification dates, held in memory and changed by the requests as the
// service would. Scripted routes of the stand-in take precedence, so a test can make any request
// fail. Every change the requests make is stamped with Clock. Thread-safe: the stand-in answers
// on its own thread.
class CloudAccount {
public:
    explicit CloudAccount(CloudStandIn& server);
    ~CloudAccount();
    CloudAccount(const CloudAccount&) = delete;
    CloudAccount& operator=(const CloudAccount&) = delete;

    // Direct edits of the account, as another user or the service would make them.
    void AddFarm(const AccountFarm& farm);
    void AddModel(std::int32_t farmID, const AccountModel& model);
    // Runs edit on the model with that ID under the account's lock; false when there is none.
    template <class Edit>
    bool EditModel(std::int32_t modelID, Edit edit) {
        std::lock_guard lock(m_mutex);
        AccountModel* model = findModel(modelID);
        if (!model) return false;
        edit(*model);
        return true;
    }
    template <class Edit>
    bool EditFarm(std::int32_t farmID, Edit edit) {
        std::lock_guard lock(m_mutex);
        AccountFarm* farm = findFarm(farmID);
        if (!farm) return false;
        edit(*farm);
        return true;
    }
    void RemoveFarm(std::int32_t farmID);
    void RemoveModel(std::int32_t modelID);
    // A copy of the model; ID 0 when there is none.
    AccountModel Model(std::int32_t modelID) const;
    std::vector<AccountFarm> Farms() const;
    // The model of that name in any farm; ID 0 when there is none.
    AccountModel ModelByName(const std::string& name) const;

    void SetUser(std::int32_t id, const std::string& fullName, const std::string& company);
    void SetClock(double utc13);
    void SetPriceFile(std::int32_t code, double updatedUTC13, const std::string& content);

    // "/api/" and what follows in the request targets of the account's routes, counted.
    int RequestCount(const std::string& method, const std::string& path) const;

private:
    bool respond(const StandInRequest& request, StandInRoute& reply);
    AccountModel* findModel(std::int32_t id);
    AccountFarm* findFarm(std::int32_t id);
    std::string farmListXML() const;

    struct PriceFile {
        double Updated = 0.0;
        std::string Content;
    };
    struct FileRecord {
        std::int32_t ModelID = 0;
        std::int32_t MonthCode = 0;
        std::int32_t StatusID = 0;
    };

    CloudStandIn& m_server;
    mutable std::mutex m_mutex;
    std::vector<AccountFarm> m_farms;
    std::int32_t m_userID = 123;
    std::string m_userName = "Anna Brook";
    std::string m_company = "Brook Farming";
    double m_clock = 0.0;
    std::int32_t m_nextID = 9000;
    std::map<std::int32_t, PriceFile> m_prices;
    std::map<std::int32_t, FileRecord> m_fileRecords;
};

}  // namespace verdane::testing
