#include "cloud/CloudFarmList.h"

#include "Common/ClassRegistry.h"
#include "Common/UUtility.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudReply.h"
#include "cloud/CloudText.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"

#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <vector>

namespace verdane {

const ClassInfo& TCloudFarmList::Info = RegisterClass<TCloudFarmList>("TCloudFarmList");

namespace {

// The comma-separated IDs of a selection text; parts that are not numbers are passed over.
std::set<std::int32_t> cloudFarmListIDs(const std::string& text) {
    std::set<std::int32_t> ids;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        try {
            std::size_t used = 0;
            const long long id = std::stoll(part, &used);
            if (id >= INT32_MIN && id <= INT32_MAX) ids.insert(static_cast<std::int32_t>(id));
        } catch (const std::exception&) {
        }
    }
    return ids;
}

int cloudFarmListCompare(long long a, long long b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

TCloudFarmList::TCloudFarmList(TUndoObject* parent) : TUndoList(parent, &TCloudFarm::Info) {}

template <class Visit>
void TCloudFarmList::forEachModel(Visit visit) const {
    for (int i = 0; i < Count(); ++i) {
        TCloudFolderList& folders = GetFarm(i)->Folders();
        for (int j = 0; j < folders.Count(); ++j) {
            TCloudModelList& models = folders.GetFolder(j)->Models();
            for (int k = 0; k < models.Count(); ++k) visit(*models.GetModel(k));
        }
    }
}

TCloudFarm* TCloudFarmList::Add() {
    return static_cast<TCloudFarm*>(AddItem());
}

TCloudFarm* TCloudFarmList::GetFarm(int i) const {
    return static_cast<TCloudFarm*>(GetItem(i));
}

TCloudFarm* TCloudFarmList::FindByID(std::int32_t id) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->ID() == id) return GetFarm(i);
    return nullptr;
}

TCloudFarm* TCloudFarmList::FindOrCreateByID(std::int32_t id) {
    if (TCloudFarm* found = FindByID(id)) return found;
    TCloudFarm* farm = Add();
    farm->SetID(id);
    return farm;
}

TCloudFarm* TCloudFarmList::FindByName(const std::string& name) const {
    TCloudFarm* any = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TCloudFarm* farm = GetFarm(i);
        if (farm->Name() != name) continue;
        if (farm->Active()) return farm;
        if (!any) any = farm;
    }
    return any;
}

std::string TCloudFarmList::UniqueName(const std::string& base) const {
    if (!FindByName(base)) return base;
    for (int n = 1;; ++n) {
        std::string name = base + " " + std::to_string(n);
        if (!FindByName(name)) return name;
    }
}

TCloudModel* TCloudFarmList::GetModelByID(std::int32_t id) const {
    TCloudModel* found = nullptr;
    forEachModel([&](TCloudModel& model) {
        if (!found && model.ID() == id) found = &model;
    });
    return found;
}

TCloudFarm* TCloudFarmList::FirstSelected() const {
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->Selected()) return GetFarm(i);
    return nullptr;
}

int TCloudFarmList::SelCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->Selected()) ++count;
    return count;
}

void TCloudFarmList::ClearSelections() {
    for (int i = 0; i < Count(); ++i) GetFarm(i)->SetSelected(false);
}

std::string TCloudFarmList::SelFarms() const {
    std::string ids;
    for (int i = 0; i < Count(); ++i) {
        if (!GetFarm(i)->Selected()) continue;
        if (!ids.empty()) ids += ',';
        ids += std::to_string(GetFarm(i)->ID());
    }
    return ids;
}

void TCloudFarmList::SetSelFarms(const std::string& text) {
    const std::set<std::int32_t> ids = cloudFarmListIDs(text);
    for (int i = 0; i < Count(); ++i) GetFarm(i)->SetSelected(ids.count(GetFarm(i)->ID()) > 0);
}

std::string TCloudFarmList::SelModels() const {
    std::string ids;
    forEachModel([&](TCloudModel& model) {
        if (!model.Selected()) return;
        if (!ids.empty()) ids += ',';
        ids += std::to_string(model.ID());
    });
    return ids;
}

void TCloudFarmList::SetSelModels(const std::string& text) {
    const std::set<std::int32_t> ids = cloudFarmListIDs(text);
    forEachModel([&](TCloudModel& model) { model.SetSelected(ids.count(model.ID()) > 0); });
}

int TCloudFarmList::UKSelCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->Selected() && GetFarm(i)->RegionID() == 11) ++count;
    return count;
}

bool TCloudFarmList::SelectionIsReadOnly(const std::string&, const std::string&) const {
    return false;
}

void TCloudFarmList::ExpandMonitoringFolders() {
    for (int i = 0; i < Count(); ++i) GetFarm(i)->Folders().ExpandMonitoringFolders();
}

int TCloudFarmList::GetDownloadCount(bool includeNonContention) const {
    int count = 0;
    forEachModel([&](TCloudModel& model) {
        if (!model.ServerDate().Changed()) return;
        // A model without versions counts as one with a new, unchanged version.
        auto* current = static_cast<TCloudFile*>(model.Files().Last());
        if (includeNonContention || (current && current->FileDate().Changed())) ++count;
    });
    return count;
}

int TCloudFarmList::ModifiedModelCount() const {
    int count = 0;
    forEachModel([&](TCloudModel& model) { count += model.Modified() ? 1 : 0; });
    return count;
}

int TCloudFarmList::UpdatedFileCount() const {
    int count = 0;
    forEachModel([&](TCloudModel& model) {
        if (model.LockedByOther()) return;
        for (int i = 0; i < model.Files().Count(); ++i)
            if (model.Files().GetFile(i)->Updated()) ++count;
    });
    return count;
}

int TCloudFarmList::CreatedCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i) count += GetFarm(i)->NewlyCreated() ? 1 : 0;
    return count;
}

int TCloudFarmList::CreatedModelCount() const {
    int count = 0;
    forEachModel([&](TCloudModel& model) { count += model.Created() ? 1 : 0; });
    return count;
}

int TCloudFarmList::DeletedModelCount() const {
    int count = 0;
    forEachModel([&](TCloudModel& model) { count += model.Deleted() ? 1 : 0; });
    return count;
}

void TCloudFarmList::UpdateFileStatus() {
    forEachModel([](TCloudModel& model) {
        for (int i = 0; i < model.Files().Count(); ++i) {
            TCloudFile& file = *model.Files().GetFile(i);
            if (file.StatusID() > 9) file.SetStatusID(file.StatusID() - 10);
        }
    });
}

void TCloudFarmList::Sort() {
    const int column = SortColumn;
    const int sign = SortReverse ? -1 : 1;
    if (column >= 0 && column <= 3) {
        TUndoList::Sort([column, sign](TUndoObject* a, TUndoObject* b) {
            auto* left = static_cast<TCloudFarm*>(a);
            auto* right = static_cast<TCloudFarm*>(b);
            int order = 0;
            switch (column) {
                case 0:
                    order = NaturalCompare(left->Name(), right->Name());
                    break;
                case 1:
                    order = cloudFarmListCompare(left->StatusMonth(), right->StatusMonth());
                    if (order == 0)
                        order = cloudFarmListCompare(left->StatusID(), right->StatusID());
                    break;
                case 2:
                    order = cloudFarmListCompare(left->StatusID(), right->StatusID());
                    if (order == 0)
                        order = cloudFarmListCompare(left->StatusMonth(), right->StatusMonth());
                    break;
                default: {
                    const double x = left->ModifiedDateUTC13();
                    const double y = right->ModifiedDateUTC13();
                    order = x < y ? -1 : x > y ? 1 : 0;
                    break;
                }
            }
            return order * sign;
        });
    }
    for (int i = 0; i < Count(); ++i) GetFarm(i)->Folders().Sort();
}

void TCloudFarmList::MarkAllFarms() {
    for (int i = 0; i < Count(); ++i) GetFarm(i)->Marked = 1;
}

void TCloudFarmList::MarkAllModels() {
    forEachModel([](TCloudModel& model) {
        if (!model.Created()) model.Marked = 1;
    });
}

void TCloudFarmList::DeleteMarkedFarms() {
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->NewlyCreated() || GetFarm(i)->AnyModels()) GetFarm(i)->Marked = 0;
    for (int i = 0; i < Count();) {
        if (GetFarm(i)->Marked)
            CloseItem(i);
        else
            ++i;
    }
}

void TCloudFarmList::DeleteMarkedModels() {
    for (int i = 0; i < Count(); ++i) {
        TCloudFolderList& folders = GetFarm(i)->Folders();
        for (int j = 0; j < folders.Count(); ++j) folders.GetFolder(j)->Models().DeleteMarked();
    }
}

void TCloudFarmList::DeleteSpareFolders() {
    for (int i = 0; i < Count(); ++i) GetFarm(i)->Folders().DeleteSpares();
}

void TCloudFarmList::UpdateVisibility() {
    std::vector<TCloudFarm*> selected;
    for (int i = 0; i < Count(); ++i)
        if (GetFarm(i)->Selected()) selected.push_back(GetFarm(i));
    if (selected.size() <= 1) {
        for (int i = 0; i < Count(); ++i) {
            TCloudFolderList& folders = GetFarm(i)->Folders();
            for (int j = 0; j < folders.Count(); ++j) {
                folders.GetFolder(j)->Visible = 1;
                folders.GetFolder(j)->Models().SetAllVisible(true);
            }
        }
        return;
    }
    TCloudFolderList& first = selected.front()->Folders();
    for (int j = 0; j < first.Count(); ++j) {
        TCloudFolder& folder = *first.GetFolder(j);
        const std::string dbName = folder.DBName();
        bool isShared = true;
        for (TCloudFarm* farm : selected)
            if (!farm->Folders().FindByDBName(dbName)) isShared = false;
        folder.Visible = isShared ? 1 : 0;
        TCloudModelList& models = folder.Models();
        for (int k = 0; k < models.Count(); ++k) {
            TCloudModel& model = *models.GetModel(k);
            bool isEverywhere = isShared;
            for (TCloudFarm* farm : selected) {
                if (!isEverywhere) break;
                TCloudFolder* namesake = farm->Folders().FindByDBName(dbName);
                isEverywhere = namesake && namesake->Models().FindByName(model.Name());
            }
            model.Visible = isEverywhere ? 1 : 0;
        }
    }
}

int TCloudFarmList::FarmCountByName(const std::string& name) {
    TCloudConnect* connect = FConnect;
    if (!connect || connect->Training() || connect->Offline()) return -1;
    int count = -1;
    bool isOK = false;
    {
        const WaitCursor wait;
        connect->HTTP().HandleRedirects = true;
        connect->HTTP().ContentType = "application/xml";
        connect->Authenticate();
        connect->URL = "farms/by-name/" + AlphaNumOnly(name);
        connect->ExpectXml(FarmListRoot);
        std::string reply;
        isOK = connect->Get1(reply);
        if (isOK) {
            pugi::xml_document document;
            if (document.load_string(reply.c_str())) {
                const pugi::xml_node root = document.document_element();
                count =
                    static_cast<int>(std::distance(root.children().begin(), root.children().end()));
            }
        }
    }
    if (!isOK) connect->DisplayErrorMessage();
    return count;
}

}  // namespace verdane
