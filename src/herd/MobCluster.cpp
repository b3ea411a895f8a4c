#include "herd/MobCluster.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareSettings.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "model/RunningFillsKept.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TMobCluster::Info = RegisterClass<TMobCluster>("TMobCluster");

namespace {

TMob* resolvedDestination(const TTransferOut& transfer) {
    return dynamic_cast<TMob*>(transfer.Dest().Mob().Target());
}

// Calls visit for every transfer out of the mob's whole event list.
template <class Visit>
void forEachTransferOut(const TMob& mob, Visit visit) {
    const TEventSet& all = mob.Events().All();
    for (int i = 0; i < all.Count(); ++i)
        if (auto* transfer = dynamic_cast<TTransferOut*>(all.GetEvent(i))) visit(*transfer);
}

// Calls visit for the matings carried on the opening event, then for the mating events.
template <class Visit>
void forEachMating(const TMob& mob, Visit visit) {
    const TMatingHistory& carried = mob.Events().Initial().Matings();
    for (int i = 0; i < carried.Count(); ++i) visit(*carried.GetMating(i));
    const TEventSet& all = mob.Events().All();
    for (int i = 0; i < all.Count(); ++i)
        if (all.GetEvent(i)->EventType() == TMobEventType::etMate2)
            visit(static_cast<TDairyMating&>(*all.GetEvent(i)));
}

// Calls visit for every rule of the mating's female, then male, calf destinations.
template <class Visit>
void forEachCalfRule(const TDairyMating& mating, Visit visit) {
    for (const TDestMobList* rules : {&mating.CalvingMobFemale1(), &mating.CalvingMobMale1()})
        for (int i = 0; i < rules->Count(); ++i) visit(*rules->GetRule(i));
}

bool agesFrom(const TMob& mob, const TMob& from) {
    return mob.OpenState() == TOpenState::osAged && mob.OtherMob() == &from;
}

// Holds the dairy intake's inventory check off while the cluster writes intakes back.
class InventoryCheckOff {
public:
    explicit InventoryCheckOff(TDairyIntake& intake) : m_intake(intake) {
        m_intake.SetCheckInventory(false);
    }
    ~InventoryCheckOff() { m_intake.SetCheckInventory(true); }
    InventoryCheckOff(const InventoryCheckOff&) = delete;
    InventoryCheckOff& operator=(const InventoryCheckOff&) = delete;

private:
    TDairyIntake& m_intake;
};

}  // namespace

TMobCluster::TMobCluster(TUndoObject* parent) : TUndoObject(parent) {}

TMobCluster::~TMobCluster() = default;

TFarmData* TMobCluster::FarmData() const {
    return dynamic_cast<TFarmData*>(Parent());
}

void TMobCluster::Clear() {
    m_mobs.clear();
    m_members.clear();
    m_transferIndexBuilt = false;
    m_transferSources.clear();
    m_calfSources.clear();
    m_joinedIntact = false;
}

TMob* TMobCluster::GetMob(int index) const {
    return m_mobs.at(static_cast<std::size_t>(index));
}

void TMobCluster::addDownstream(TMob* mob) {
    if (!mob || !m_members.insert(mob).second) return;
    if (mob->MobPeriods().AllUnits().Intact()) m_joinedIntact = true;
    m_mobs.push_back(mob);
}

void TMobCluster::addUpstream(TMob* mob) {
    if (!mob || m_members.count(mob) > 0 || mob->MobPeriods().AllUnits().Intact()) return;
    m_members.insert(mob);
    m_mobs.insert(m_mobs.begin(), mob);
}

const std::vector<TMob*>& TMobCluster::transferSourcesOf(const TMob* mob) {
    if (!m_transferIndexBuilt) {
        m_transferIndexBuilt = true;
        // Built once per gathering, in the order the farms, enterprises, mobs and events come.
        if (TFarmData* root = FarmData()) {
            const farms::TFarmList& farms = root->Farms();
            for (int f = 0; f < farms.Count(); ++f) {
                TPlan* plan = farms.GetFarm(f)->Plan();
                ForEachMob(plan->Enterprises(), [&](TMob& mob) {
                    TMob* source = &mob;
                    forEachTransferOut(*source, [&](const TTransferOut& transfer) {
                        if (const TMob* dest = resolvedDestination(transfer))
                            m_transferSources[dest].push_back(source);
                    });
                });
            }
        }
    }
    static const std::vector<TMob*> none;
    const auto found = m_transferSources.find(mob);
    return found == m_transferSources.end() ? none : found->second;
}

const std::vector<TMob*>& TMobCluster::calfSourcesOf(const TMobList& list, const TMob* mob) {
    // Not a structured binding: the lambdas below capture the iterator.
    const auto emplaced = m_calfSources.try_emplace(&list);
    const auto index = emplaced.first;
    if (emplaced.second) {
        for (int m = 0; m < list.Count(); ++m) {
            TMob* source = list.GetMob(m);
            forEachMating(*source, [&](const TDairyMating& mating) {
                forEachCalfRule(mating, [&](const TDestMobRule& rule) {
                    if (const TMob* dest = list.FindByName1(rule.MobName(), rule.MonthCode()))
                        index->second[dest].push_back(source);
                });
            });
        }
    }
    static const std::vector<TMob*> none;
    const auto found = index->second.find(mob);
    return found == index->second.end() ? none : found->second;
}

void TMobCluster::AddLinkedMobs(TMob* mob) {
    if (!mob || !GetParentPlan(mob)) return;
    TMobList* list = mob->ParentList();
    const bool longTerm = mob->LongTerm();
    if (longTerm && list)
        for (int i = 0; i < list->Count(); ++i)
            if (agesFrom(*list->GetMob(i), *mob)) addDownstream(list->GetMob(i));
    forEachTransferOut(*mob, [this](const TTransferOut& transfer) {
        if (TMob* dest = resolvedDestination(transfer)) {
            addDownstream(dest);
            dest->MobPeriods().Touch();
        }
    });
    if (mob->Species() == TSpecies::spDairy && list)
        forEachMating(*mob, [&](const TDairyMating& mating) {
            forEachCalfRule(mating, [&](const TDestMobRule& rule) {
                addDownstream(list->FindByName(rule.MobName(), rule.MonthCode()));
            });
        });
    if (longTerm && mob->OpenState() == TOpenState::osAged && mob->OtherMob())
        addUpstream(mob->OtherMob());
    // Copied: an upstream add changes no index, but keep the walk independent of them.
    const std::vector<TMob*> transferSources = transferSourcesOf(mob);
    for (TMob* source : transferSources) addUpstream(source);
    if (list) {
        const std::vector<TMob*> calfSources = calfSourcesOf(*list, mob);
        for (TMob* source : calfSources) addUpstream(source);
    }
    if (longTerm && list)
        for (int i = 0; i < list->Count(); ++i) addDownstream(list->GetMob(i));
}

void TMobCluster::BuildAroundMob(TMob* mob) {
    Clear();
    addDownstream(mob);
    // A member's links, once followed, add nothing more: its downstream mobs are members and
    // an upstream mob it passed over stays intact. So following each member once, always the
    // earliest not yet followed, gives what rescanning from the front after every growth gives.
    std::unordered_set<const TMob*> followed;
    for (;;) {
        const auto next = std::find_if(m_mobs.begin(), m_mobs.end(),
                                       [&followed](const TMob* m) { return !followed.count(m); });
        if (next == m_mobs.end()) break;
        TMob* current = *next;
        followed.insert(current);
        AddLinkedMobs(current);
    }
    m_transferIndexBuilt = false;
    m_transferSources.clear();
    m_calfSources.clear();
}

void TMobCluster::runPasses() {
    const TFarmData* root = FarmData();
    const bool fieldays = root && root->Fieldays();
    const int limit = fieldays ? 2 : 4;
    for (int pass = 0;; ++pass) {
        FStability.MakeStable();
        for (TMob* mob : m_mobs) {
            if (!fieldays) mob->RestoreBWGs();
            const TMobRunOptions options{.FirstPass = pass == 0};
            if (m_runStep)
                m_runStep(*mob, options);
            else
                mob->RunMob(options);
        }
        m_passCount = pass + 1;
        if (FStability.Stable()) return;
        if (pass > limit) {
            if (FStability.UnstableApartFromWeights())
                for (TMob* mob : m_mobs) mob->SetUnstable(true);
            return;
        }
    }
}

bool TMobCluster::writeBackIntakes() {
    bool changed = false;
    for (TMob* mob : m_mobs) {
        auto* dairy = dynamic_cast<TDairy*>(mob);
        // A mob whose run held nothing has no periods to take intakes from.
        if (!dairy || mob->WedgeNumbers() || mob->RanIdle()) continue;
        TMobPeriodList& list = mob->MobPeriods().AllUnits();
        list.RefreshSets();
        TDairyIntake& intake = dairy->Intake();
        const TMonthList& months = mob->Cal()->Run()->Months();
        const InventoryCheckOff checkOff(intake);
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            for (std::int32_t third = 1; third <= 3; ++third) {
                auto* set = dynamic_cast<TDairyPeriodSet*>(list.GetMonthByCode(code, third));
                if (!set || !set->Any() || !set->ZevareCountry()) continue;
                const float lactPct = set->AvgLactPct();
                for (const TDairyState group : {TDairyState::dsDry, TDairyState::dsLact}) {
                    if (group == TDairyState::dsDry ? !(lactPct < 100.0f) : !(lactPct > 0.0f))
                        continue;
                    const float pastureWas = intake.Past().GetDMRemoved(group, code, third);
                    const float supplementWas = intake.Supp().GetDMEaten(group, code, third);
                    intake.Past().SetDMRemoved(group, code, third, set->GetMaxPastIntake2(group));
                    intake.Supp().SetDMEaten(group, code, third, set->GetMaxSuppIntake2(group));
                    changed = changed ||
                              intake.Past().GetDMRemoved(group, code, third) != pastureWas ||
                              intake.Supp().GetDMEaten(group, code, third) != supplementWas;
                }
            }
        }
    }
    return changed;
}

namespace {

// The most times the passes run again after the diets were written back.
constexpr int DietRounds = 6;

// The cow-model records of a finished run are what it left: a record the run did not build
// stays unbuilt, whoever reads it later (the stock fill marks them so too), so that what a page
// shows does not depend on whether the stock results were read before it.
void freezeCowModelRecords(TMobPeriodList& list) {
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (auto* period = dynamic_cast<TDairyPeriod*>(list.GetItem(i))) {
            period->SetZevareDryIntact(true);
            period->SetZevareTADIntact(true);
            period->SetZevareOADIntact(true);
        }
}

}  // namespace

std::exception_ptr TMobCluster::finish(bool succeeded,
                                       const std::unordered_set<const TMob*>& suppressed) {
    std::exception_ptr first;
    const auto guarded = [&first](auto work) {
        try {
            work();
            return true;
        } catch (...) {
            if (!first) first = std::current_exception();
            return false;
        }
    };
    for (TMob* mob : m_mobs) {
        TMobPeriodList& list = mob->MobPeriods().AllUnits();
        const bool simplified = guarded([&] {
            if (!mob->LongTerm() && mob->Cal()->Current1Code() > 0)
                mob->Events().SimplifyPastEvents();
        });
        if (succeeded && simplified) {
            list.MarkAsIntact();
            freezeCowModelRecords(list);
        } else {
            // The run cleared the list and refilled part of it: the next read runs again.
            list.SetRunning(false);
            list.Touch();
        }
        guarded([&] { list.RefreshSets(); });
        guarded([&] { mob->Events().UpdateLoopBreaker(); });
        if (suppressed.count(mob) > 0) mob->SetSuppressed(false);
        guarded([&] {
            const RunningFillsKept kept(!m_joinedIntact);
            mob->TouchAllExceptMobPeriods();
            if (TEnterprise* enterprise = mob->Enterprise()) enterprise->TouchAllExceptMobs();
            if (TPlan* plan = GetParentPlan(mob)) plan->TouchAllExceptEnterprises();
        });
    }
    return first;
}

void TMobCluster::RunMobs() {
    ZevareSettings().ZevareRuns = 0;
    m_passCount = 0;
    std::unordered_set<const TMob*> suppressed;
    std::exception_ptr failure;
    try {
        for (TMob* mob : m_mobs) {
            if (!dynamic_cast<TDairy*>(mob)) continue;
            {
                const RunningFillsKept kept(!m_joinedIntact);
                mob->StockPeriods().Touch();
            }
            mob->SetSuppressed(true);
            suppressed.insert(mob);
            mob->SetUnstable(false);
        }
        for (TMob* mob : m_mobs) {
            mob->MobPeriods().AllUnits().MarkAsRunning();
            mob->SaveBWGs();
        }
        runPasses();
        const TFarmData* root = FarmData();
        // The diets the run writes back are what the next run reads: the passes run again
        // while the write changes them, so that the results are those of the diets the run
        // leaves (and the farm saved and read back runs to the same figures).
        if (!root || (!root->Fieldays() && !root->Calibrating()))
            for (int round = 0; writeBackIntakes() && round < DietRounds; ++round) runPasses();
    } catch (...) {
        failure = std::current_exception();
    }
    const std::exception_ptr late = finish(!failure, suppressed);
    if (failure) std::rethrow_exception(failure);
    if (late) std::rethrow_exception(late);
}

}  // namespace verdane
