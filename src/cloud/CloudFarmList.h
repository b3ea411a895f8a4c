#pragma once

#include "Common/UndoList.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TCloudActivityList;
class TCloudCache;
class TCloudConnect;
class TCloudFarm;
class TCloudModel;

// The cloud farms of the mirror, with what works across farms: lookups, the cloud dialog's
// selection and sort orders, the counts of the synchronisation, the marks of the merge and the
// multi-farm visibility. The connection, cache, usage counters and user name are the owning
// cloud state's (not owned; null ones make the mirror work without the service).
class TCloudFarmList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudFarmList(TUndoObject* parent);

    TCloudConnect* Connect() const { return FConnect; }
    void SetConnect(TCloudConnect* connect) { FConnect = connect; }
    TCloudCache* Cache() const { return FCache; }
    void SetCache(TCloudCache* cache) { FCache = cache; }
    TCloudActivityList* Activities() const { return FActivities; }
    void SetActivities(TCloudActivityList* activities) { FActivities = activities; }
    // The signed-in user's full name.
    std::string UserName;
    // The dairy flag of the cloud state: new farms start with it.
    bool IsDairy = true;
    int SortColumn = 0;
    bool SortReverse = false;

    TCloudFarm* Add();
    TCloudFarm* GetFarm(int i) const;
    TCloudFarm* FindByID(std::int32_t id) const;
    TCloudFarm* FindOrCreateByID(std::int32_t id);
    // An active farm of that name first, else any.
    TCloudFarm* FindByName(const std::string& name) const;
    std::string UniqueName(const std::string& base) const;
    TCloudModel* GetModelByID(std::int32_t id) const;

    TCloudFarm* FirstSelected() const;
    int SelCount() const;
    void ClearSelections();
    std::string SelFarms() const;
    void SetSelFarms(const std::string& ids);
    std::string SelModels() const;
    void SetSelModels(const std::string& ids);
    int UKSelCount() const;
    // Answers false for every selection.
    bool SelectionIsReadOnly(const std::string& folderDBName, const std::string& modelName) const;
    void ExpandMonitoringFolders();

    int GetDownloadCount(bool includeNonContention) const;
    int ModifiedModelCount() const;
    int UpdatedFileCount() const;
    int CreatedCount() const;
    int CreatedModelCount() const;
    int DeletedModelCount() const;

    void UpdateFileStatus();
    void Sort();
    void MarkAllFarms();
    void MarkAllModels();
    void DeleteMarkedFarms();
    void DeleteMarkedModels();
    void DeleteSpareFolders();
    void UpdateVisibility();
    // GET "farms/by-name/" + the name's letters and digits: the farms of that name on the
    // server; -1 offline, in training mode or on a failure.
    int FarmCountByName(const std::string& name);

private:
    template <class Visit>
    void forEachModel(Visit visit) const;

    TCloudConnect* FConnect = nullptr;
    TCloudCache* FCache = nullptr;
    TCloudActivityList* FActivities = nullptr;
};

}  // namespace verdane
