// The import dialog's copying: the selected items into the current farm, one undo-log entry.
#include "Common/LifetimeID.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/Contract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/CropList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Scope.h"
#include "screens/17-dialogs/FImportBrak.h"
#include "screens/17-dialogs/FImportChooseScenario.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace verdane {

namespace {

// The current farm's matches of the source farm's feeds, pasture types and utilisation patterns,
// each looked up once per import: many crops and diet lines share one feed, and each lookup
// walks the whole library.
template <class T, class List>
class ImportMatches {
public:
    explicit ImportMatches(List& list) : m_list(list) {}
    T* operator()(T* source) {
        if (!source) return nullptr;
        auto [at, isNew] = m_matches.try_emplace(source, nullptr);
        if (isNew) at->second = m_list.FindOrCreateMatch(*source);
        return at->second;
    }

private:
    List& m_list;
    std::unordered_map<T*, T*> m_matches;
};

// The importing flag of a block or an enterprise while its copy is read.
template <class T>
class ImportingGuard {
public:
    explicit ImportingGuard(T& object) : m_object(object) { m_object.SetImporting(true); }
    ~ImportingGuard() { m_object.SetImporting(false); }
    ImportingGuard(const ImportingGuard&) = delete;
    ImportingGuard& operator=(const ImportingGuard&) = delete;

private:
    T& m_object;
};

// The lifetime identity of a stored object, when it has one that was assigned.
const TLifetimeID* assignedIdentity(const TUndoObject& object) {
    const auto* identity = dynamic_cast<const TLifetimeID*>(object.GetChildByName("LifetimeID"));
    return identity && identity->Status() != TIDStatus::idsUnassigned && identity->GUID().Any()
               ? identity
               : nullptr;
}

// Two objects of one class whose stored children, identity apart, read alike.
bool sameContent(TUndoObject& a, TUndoObject& b) {
    if (typeid(a) != typeid(b) || a.ChildCount() != b.ChildCount()) return false;
    for (int i = 0; i < a.ChildCount(); ++i) {
        if (a.GetChildName(i) == "LifetimeID") continue;
        TUndoObject* childA = a.GetChild(i);
        TUndoObject* childB = b.GetChild(i);
        if (!childA || !childB) {
            if (childA != childB) return false;
            continue;
        }
        if (childA->ToJSON() != childB->ToJSON()) return false;
    }
    return true;
}

// One import into a farm: the destination lists by type code and the re-linking of the copies.
class ImportCopier {
public:
    explicit ImportCopier(TFarm& farm)
        : m_farm(farm),
          m_feeds(farm.Feeds()),
          m_pastureTypes(farm.PastureTypes()),
          m_utilisations(farm.Utilisations()) {}

    // The farm's list of the type code; blocks and enterprises go to the plan. nullptr for a
    // code the import does not take.
    TStoreList* destination(char code, TPlan* plan) const {
        TContractLists& contracts = m_farm.Contracts();
        switch (code) {
            case 'B':
                return plan ? &plan->Blocks().PastoralList() : nullptr;
            case 'E':
                return plan ? &plan->Enterprises() : nullptr;
            case 'Z':
                return &m_farm.Schedules();
            case 'a':
                return &contracts.ByAge();
            case 'b':
                return &contracts.ByMonth();
            case 'c':
                return &contracts.ByWeightGain();
            case 'd':
                return &contracts.ByDMAge();
            case 'e':
                return &contracts.ByDMMonth();
            case '*':
                return &m_farm.TaxYears();
            case '=':
                return &m_farm.MilkContracts();
            case '^':
                return &m_farm.DairyShares();
            case '%':
                return &m_farm.ExpensePlans();
            case 'X':
                return &m_farm.Feeds();
            case 'Y':
                return &m_farm.PastureTypes();
            case '@':
                return &m_farm.Utilisations();
            default:
                return nullptr;
        }
    }

    // Crops keep their yield per hectare, which setting the feed resets.
    void relinkBlock(TPastoralBlock& copy, TPastoralBlock& source) {
        TCropList& crops = copy.Crops();
        TCropList& sourceCrops = source.Crops();
        const int count = std::min(crops.Count(), sourceCrops.Count());
        for (int i = 0; i < count; ++i) {
            TCrop& crop = *crops.GetCrop(i);
            TFeed* feed = m_feeds(sourceCrops.GetCrop(i)->Feed());
            if (!feed) continue;
            const float yield = crop.RawYieldPerHa();
            crop.SetFeed(feed);
            crop.SetRawYieldPerHa(yield);
        }
        copy.SetPastureType(m_pastureTypes(static_cast<TPastureType*>(source.PastureType())));
        copy.SetUtilisation(m_utilisations(static_cast<TUtilisation*>(source.Utilisation())));
    }

    // A copy's links into the farm's libraries were read as positions in the source farm's lists,
    // which name other objects here: each follows its object instead.
    void relinkEnterprise(TEnterprise& copy, TEnterprise& source) {
        copy.SetMilkContract(
            static_cast<TMilkContract*>(follow(m_farm.MilkContracts(), source.MilkContract())));
        copy.SetSchedule(
            follow(m_farm.Schedules(), dynamic_cast<TStoreObject*>(source.Schedule())));
        TMobList& mobs = copy.Mobs();
        TMobList& sourceMobs = source.Mobs();
        const int count = std::min(mobs.Count(), sourceMobs.Count());
        for (int m = 0; m < count; ++m) {
            TMob& mob = *mobs.GetMob(m);
            TMob& sourceMob = *sourceMobs.GetMob(m);
            mob.SetContractOn(followContract(sourceMob.ContractOn()));
            mob.SetContractOff(followContract(sourceMob.ContractOff()));
            mob.CopyArraysByMonth(sourceMob);
            TEventList& events = mob.Events();
            events.Initial().EnsureDateIsWithinCurrentYear();
            for (int e = 0; e < events.Count(); ++e)
                events.GetEvent(e)->EnsureDateIsWithinCurrentYear();
            events.RefreshSets();
            auto* dairy = dynamic_cast<TDairy*>(&mob);
            auto* sourceDairy = dynamic_cast<TDairy*>(&sourceMob);
            if (!dairy || !sourceDairy) continue;
            TDairyFeedList& lines = dairy->Intake().Feeds();
            TDairyFeedList& sourceLines = sourceDairy->Intake().Feeds();
            const int lineCount = std::min(lines.Count(), sourceLines.Count());
            for (int i = 0; i < lineCount; ++i)
                if (TFeed* feed = m_feeds(sourceLines.GetFeed(i)->Feed()))
                    lines.GetFeed(i)->SetFeed(feed);
        }
    }

    // The source object came along with an earlier copy of this import, which links to it.
    bool isBroughtAlong(const TStoreObject& source) const {
        return m_broughtAlong.count(&source) != 0;
    }

private:
    // The farm's object for a source object a copy links to: the one of the same identity, else
    // one of the same name and content, else a copy brought along under a free name (an
    // automatic price set arriving as an ordinary one, as an imported price set does). Each
    // source object is followed once per import.
    TStoreObject* follow(TStoreList& list, TStoreObject* source) {
        if (!source) return nullptr;
        auto [at, isNew] = m_followed.try_emplace(source, nullptr);
        if (!isNew) return at->second;
        const TLifetimeID* identity = assignedIdentity(*source);
        for (int i = 0; i < list.Count() && !at->second; ++i) {
            TStoreObject* item = list.GetStoreItem(i);
            const TLifetimeID* itemIdentity = assignedIdentity(*item);
            if (identity && itemIdentity &&
                itemIdentity->GUID().Bytes() == identity->GUID().Bytes())
                at->second = item;
        }
        for (int i = 0; i < list.Count() && !at->second; ++i) {
            TStoreObject* item = list.GetStoreItem(i);
            if (item->Name() == source->Name() && sameContent(*item, *source)) at->second = item;
        }
        if (!at->second) {
            const bool isClash = list.ContainsThisName(source->Name());
            auto& copy = *static_cast<TStoreObject*>(list.AddItem());
            copy.Assign(*source);
            if (auto* price = dynamic_cast<TPrice*>(&copy); price && price->Auto()) {
                const std::string name = price->Name();
                price->SetAuto(false);
                price->SetName(name);
            }
            if (isClash) copy.SetName(list.UniqueName(copy.Name(), true));
            at->second = &copy;
            m_broughtAlong.insert(source);
        }
        return at->second;
    }
    TContract* followContract(TContract* source) {
        if (!source) return nullptr;
        TContractList* list = m_farm.Contracts().ListOfType(source->ContractType());
        return list ? static_cast<TContract*>(follow(*list, source)) : nullptr;
    }

    TFarm& m_farm;
    std::unordered_map<TStoreObject*, TStoreObject*> m_followed;
    std::unordered_set<const TStoreObject*> m_broughtAlong;
    ImportMatches<TFeed, TFeedList> m_feeds;
    ImportMatches<TPastureType, TPastureTypeList> m_pastureTypes;
    ImportMatches<TUtilisation, TUtilisationList> m_utilisations;
};

}  // namespace

TPlan* TfrmImportBrak::TargetPlan() {
    TFarm* farm = FRoot.Current();
    if (!farm) return nullptr;
    if (farm->Plans().Count() != 1) {
        // The choice is recorded by the dialog and changes nothing: the working plan receives.
        TfrmImportChooseScenario dialog;
        if (OnChooseScenario) OnChooseScenario(dialog);
    }
    return farm->Plan();
}

void TfrmImportBrak::ImportSelected() {
    TFarm* farm = FRoot.Current();
    if (!farm) return;
    const double start = UndoNow();
    UndoLog().Add("", FCaption, "");
    farm->SaveSnapshot();

    bool anyEnterprise = false;
    TPastoralBlock* lastBlock = nullptr;
    try {
        const SuspendGuard suspended(*farm);
        ImportCopier copier(*farm);
        TPlan* plan = nullptr;
        bool isPlanAsked = false;
        for (const TImportItem& item : m_items) {
            if (!item.Selected || !item.Data) continue;
            const bool isPlanned = item.Code == 'B' || item.Code == 'E';
            if (isPlanned && !isPlanAsked) {
                plan = TargetPlan();
                isPlanAsked = true;
            }
            TStoreList* list = copier.destination(item.Code, plan);
            if (!list) continue;
            TStoreObject& source = *item.Data;
            if (copier.isBroughtAlong(source)) continue;
            const bool isClash = list->ContainsThisName(source.Name());
            auto& copy = *static_cast<TStoreObject*>(list->AddItem());
            auto* block = dynamic_cast<TPastoralBlock*>(&copy);
            auto* enterprise = dynamic_cast<TEnterprise*>(&copy);
            if (block) {
                const ImportingGuard<TPastoralBlock> importing(*block);
                block->Assign(source);
            } else if (enterprise) {
                const ImportingGuard<TEnterprise> importing(*enterprise);
                enterprise->Assign(source);
                // The species is not stored, so the copy would otherwise stay dairy.
                enterprise->SetSpecies(static_cast<TEnterprise&>(source).Species());
            } else {
                copy.Assign(source);
            }
            if (block || enterprise) TLifetimeID::InitialiseAll(copy);
            if (isClash) setNameOnly(copy, list->UniqueName(copy.Name(), true));
            if (block) {
                copier.relinkBlock(*block, static_cast<TPastoralBlock&>(source));
                lastBlock = block;
            } else if (enterprise) {
                copier.relinkEnterprise(*enterprise, static_cast<TEnterprise&>(source));
                enterprise->TouchAll();
                anyEnterprise = true;
            } else if (auto* price = dynamic_cast<TPrice*>(&copy)) {
                const std::string name = price->Name();
                price->SetAuto(false);
                price->SetName(name);
            }
        }
        farm->TouchAll();
    } catch (...) {
        FRoot.Undo(start);
        throw;
    }

    if (anyEnterprise && !FSameStartMonth) NotifyHandler::Message(StartMonthMessage());
    if (lastBlock && OnBlockArea && !OnBlockArea(std::string(BlockAreaCaption), *lastBlock))
        FRoot.Undo(start);
}

}  // namespace verdane
