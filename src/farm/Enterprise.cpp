/*
 * Ties a group of mobs to the period lists worked out from them and to the farm's schedules and
 * milk contracts. The three period lists are filled through callbacks set in the constructor, and
 * edits touch those lists instead of filling them on the spot. Each of the three reads empties the
 * lifetime identifier first and resolves the schedule and contract references last. A rename also
 * reaches the partners of transfers in other farms, and a merge ends by taking that same path.
 */
#include "farm/Enterprise.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "farm/Allocation.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/MilkProdSeason.h"
#include "farm/MonthPeriodList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Warnings.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferLinks.h"
#include "land/GrazingRecord.h"
#include "land/WedgeMob.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Scope.h"
#include "stock/MobClass.h"
#include "stock/PriceList.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace verdane {

const ClassInfo& TEnterprise::Info = RegisterClass<TEnterprise>("TEnterprise", 'E');

namespace {

// Program versions before 7.0.0.82 kept the price set in the plan.
constexpr std::int32_t FirstSavedByWithSchedule = 700082;

}  // namespace

TEnterprise::TEnterprise(TUndoObject* parent)
    : TFarmObject(parent),
      FStockPeriods(std::make_unique<TStockPeriodListSet>(this, owningPlan())),
      FExclusions(std::make_unique<TEntExclusions>(this)),
      FHarrowbyShow(nullptr),
      FCategory(this),
      FFinancialPeriods(std::make_unique<TStockFinancialPeriodList>(this)),
      FMonthPeriods(std::make_unique<TMonthPeriodList>(this)),
      FMobs(std::make_unique<TMobList>(this)),
      FFutureExpansion1(this),
      FLifetimeID(this),
      FMilkLastSeason(std::make_unique<TMilkProdSeason>(this)),
      FMilkThisSeason(std::make_unique<TMilkProdSeason>(this)),
      FMilkContract(this),
      FSchedule(this) {
    // The callbacks capture this enterprise by its address, so the lists must not outlive it; it
    // owns them.
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });
    FMonthPeriods->SetOnFill([this](TPeriodList& list) { FillMonthPeriods(list); });
    FFinancialPeriods->SetOnFill([this](TPeriodList& list) { FillFinancialPeriods(list); });
    // Outside a farm neither reference gets a data list, and no contract is chosen.
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) {
        FMilkContract.SetDataList(&farm->MilkContracts());
        FSchedule.SetDataList(&farm->Schedules());
        // The data list has to be set before this call, because SetMilkContract looks up the
        // contract's index in it. A new enterprise thus starts with the farm's first contract, at
        // index 0.
        if (farm->MilkContracts().Any()) SetMilkContract(farm->MilkContracts().GetContract(0));
    }
}

TEnterprise::~TEnterprise() = default;

const ChildTable& TEnterprise::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Mobs", 1, &ChildOf<&TEnterprise::FMobs>},
                                   {"HarrowbyShow", 2, &ChildOf<&TEnterprise::FHarrowbyShow>},
                                   {"Category", 3, &ChildOf<&TEnterprise::FCategory>},
                                   {"Exclusions", 4, &ChildOf<&TEnterprise::FExclusions>},
                                   {"MilkLastSeason", 5, &ChildOf<&TEnterprise::FMilkLastSeason>},
                                   {"MilkThisSeason", 6, &ChildOf<&TEnterprise::FMilkThisSeason>},
                                   {"MilkContract", 7, &ChildOf<&TEnterprise::FMilkContract>},
                                   {"Schedule", 8, &ChildOf<&TEnterprise::FSchedule>},
                                   {"LifetimeID", 9, &ChildOf<&TEnterprise::FLifetimeID>}});
    return table;
}

TPlan* TEnterprise::owningPlan() const {
    return GetParentPlan(const_cast<TEnterprise*>(this));
}

// A plan captioned "Base" and the name "Beef" give "Base : Beef"; without a plan the result is " :
// Beef".
std::string TEnterprise::Caption() const {
    const TPlan* plan = owningPlan();
    return (plan ? plan->Caption() : std::string()) + " : " + Name();
}

// Empty when no farm is affected. The merging text gives advice for afterwards and mentions no
// Cancel, since SetName only shows it and goes on.
std::string TEnterprise::RenameWarning(const std::vector<std::string>& farms, bool merging) {
    if (farms.empty()) return {};
    if (farms.size() == 1) {
        const std::string& farm = farms.front();
        if (merging)
            return "Merging this enterprise will break existing transfers between it and " + farm +
                   ". We recommend that you load " + farm + " and check the transfers.";
        return "Renaming this enterprise will break existing transfers between it and " + farm +
               ". To avoid this, click Cancel and load " + farm +
               " before renaming this enterprise.";
    }
    const std::string list = JoinCommaText(farms);
    if (merging)
        return "Merging this enterprise will break existing transfers between it and the "
               "following unloaded farms: " +
               list + ". We recommend that you load these farms and check the transfers.";
    return "Renaming this enterprise will break existing transfers between it and the following "
           "unloaded farms: " +
           list +
           ". To avoid this, click Cancel and load the other farms before renaming this "
           "enterprise.";
}

// The partners of transfers that lead out of this enterprise carry the new name along; the
// farms those lead to but that are not open are named in the warning.
void TEnterprise::SetName(std::string_view name) {
    const auto* farm = dynamic_cast<const TFarm*>(Farm());
    // Partners are followed only in an active farm and outside a legacy read; otherwise the name
    // is simply stored, without a question.
    const bool linked = farm && farm->Active() && !FLoading;
    TTransferPartners found;
    if (linked)
        for (int i = 0; i < FMobs->Count(); ++i)
            CollectTransferPartners(*FMobs->GetMob(i), TLinkLevel::llEnterprise, found);
    const std::vector<std::string>& unloaded = found.UnloadedFarms;
    if (linked && !unloaded.empty()) {
        const std::string warning = RenameWarning(unloaded, FMerging);
        // A merge warns and carries on, whereas a plain rename can be refused.
        if (FMerging) {
            WarningHandler::Warn(warning);
        } else if (!QuestionHandler::Confirm(warning)) {
            // On refusal the old name stays and no partner is renamed, but Change still runs.
            Change();
            return;
        }
    }
    TFarmObject::SetName(name);
    // The partners were gathered before the name changed; they are renamed only now, when Name()
    // answers the new one.
    if (linked) RenameTransferPartners(found, TLinkLevel::llEnterprise, Name(), this);
    // This does not depend on the farm being active or on loading: a farm with a root has all
    // transfers resolved after every name that is stored.
    if (farm)
        if (TFarmData* root = farm->rootOfOpenFarms()) root->ResolveAllTransfers();
}

// Copies the other enterprise's mobs into this one, then gives the other this enterprise's name,
// so that partners of its transfers follow to the new name. The other keeps its own mobs.
void TEnterprise::MergeFrom(TEnterprise& other) {
    std::unordered_map<const TMob*, TMob*> copies;
    std::vector<std::pair<TMob*, TMob*>> pairs;
    TMobList& from = other.Mobs();
    for (int i = 0; i < from.Count(); ++i) {
        TMob* copy = FMobs->AddSpeciesItem(Species());
        copy->Assign(*from.GetMob(i));
        copies[from.GetMob(i)] = copy;
        pairs.emplace_back(from.GetMob(i), copy);
    }
    // A second pass is needed because a mob's partner may come later in the list than the mob
    // itself. If mobs 0 and 3 are partners, their copies become partners of each other; a partner
    // outside the merged enterprise, or none, gives null.
    for (const auto& [source, copy] : pairs) {
        const auto found = copies.find(source->OtherMob());
        copy->SetOtherMob(found != copies.end() ? found->second : nullptr);
    }
    // The flag makes SetName warn instead of ask, so the user cannot refuse halfway through the
    // merge. It is cleared on both ways out, or a later rename would skip the question.
    other.FMerging = true;
    try {
        other.SetName(Name());
    } catch (...) {
        other.FMerging = false;
        throw;
    }
    other.FMerging = false;
}

// The colour follows the place in the parent list, so moving the enterprise can change it. Index
// 10 gives 10 % 8 = 2, the third colour; an enterprise that is not in a list gets the first.
TColor TEnterprise::HarrowbyColor() const {
    static constexpr std::array<TColor, 8> colors = {
        RGB(192, 192, 160), RGB(160, 176, 192), RGB(176, 192, 192), RGB(192, 160, 160),
        RGB(160, 160, 192), RGB(160, 192, 160), RGB(176, 176, 176), RGB(176, 176, 160)};
    const auto* list = dynamic_cast<const TUndoList*>(Parent());
    const int index = list ? std::max(list->IndexOf(this), 0) : 0;
    return colors[static_cast<std::size_t>(index % 8)];
}

TMilkContract* TEnterprise::MilkContract() const {
    return static_cast<TMilkContract*>(FMilkContract.Reference());
}

// Null, or a missing data list, stores the index -1.
void TEnterprise::SetMilkContract(TMilkContract* contract) {
    if (contract != FMilkContract.Reference()) FMilkContract.SetReference(contract);
    // The stored index follows, so that resolving the references after a read keeps a contract
    // given during the read.
    const TUndoList* contracts = FMilkContract.DataList();
    FMilkContract.SetPIndex(contract && contracts ? contracts->IndexOf(contract) : -1);
}

// Without a stored schedule the farm's first one stands in. It is not written into the reference,
// so the enterprise goes on following whichever schedule is first.
TUndoObject* TEnterprise::Schedule() const {
    if (TUndoObject* stored = FSchedule.Reference()) return stored;
    const auto* farm = dynamic_cast<const TFarm*>(Farm());
    return farm ? const_cast<TFarm*>(farm)->Schedules().First() : nullptr;
}

void TEnterprise::SetSchedule(TUndoObject* schedule) {
    // The comparison is with the stored reference, not with what Schedule() answers: picking the
    // first schedule while none is stored still stores it and touches the financial periods.
    if (schedule == FSchedule.Reference()) return;
    FSchedule.SetReference(schedule);
    TouchFinancial();
}

void TEnterprise::ResolveMilkContract() {
    FMilkContract.Resolve();
}

void TEnterprise::ResolveSchedule() {
    FSchedule.Resolve();
}

// Resolves the grazing records of each mob's milkers and dries. The schedule and contract
// references are left to resolvePointers.
void TEnterprise::Resolve() {
    for (int i = 0; i < FMobs->Count(); ++i) {
        TWedgeMob& wedge = FMobs->GetMob(i)->Wedge();
        wedge.Milkers().GrazingRecords().Resolve();
        wedge.Dries().GrazingRecords().Resolve();
    }
}

void TEnterprise::resolvePointers() {
    ResolveSchedule();
    ResolveMilkContract();
}

// Appends the mobs of a like class that the given mob may age into, without emptying the list
// first. A mixed-age mob accepts only mixed-age candidates, and is not itself ruled out. A
// single-age mob with start age 4 accepts a single-age candidate of 5 but not one of 4, and no
// mixed-age one; from start age 6 on, mixed-age candidates are accepted too.
void TEnterprise::FillAgeingList(AgeingItems& items, const TMob& mob) const {
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob* candidate = FMobs->GetMob(i);
        if (!candidate->MobClass().IsLike(mob.MobClass())) continue;
        if (mob.MixedAge()) {
            if (!candidate->MixedAge()) continue;
        } else {
            if (candidate == &mob) continue;
            if (!candidate->MixedAge() && candidate->StartAge() <= mob.StartAge()) continue;
            if (candidate->MixedAge() && mob.StartAge() < 6) continue;
        }
        items.push_back({candidate->NameWithPlan(), candidate});
    }
}

bool TEnterprise::Visible() const {
    return !FMobs->Any() || FMobs->Visible().Any();
}

// A negative unit means no filter. Without mobs there is no allocation to look at, so the default
// unit decides; otherwise one mob whose displayed allocation includes the unit is enough.
bool TEnterprise::GetVisibleForUnit(int unit) const {
    if (unit < 0) return true;
    if (!FMobs->Any()) return unit == FDefaultUnit;
    for (int i = 0; i < FMobs->Count(); ++i)
        if (FMobs->GetMob(i)->Allocation().Display().GetIncludes(unit)) return true;
    return false;
}

// Follows the rules of GetVisibleForUnit, but looks at the mobs' whole allocation instead of the
// displayed one.
bool TEnterprise::GetVisibleForUnitAll(int unit) const {
    if (unit < 0) return true;
    if (!FMobs->Any()) return unit == FDefaultUnit;
    for (int i = 0; i < FMobs->Count(); ++i)
        if (FMobs->GetMob(i)->Allocation().All().GetIncludes(unit)) return true;
    return false;
}

// Unlike the visibility tests, this answers false when there are no mobs, whatever the unit.
bool TEnterprise::GetAnyStock(int unit) const {
    for (int i = 0; i < FMobs->Count(); ++i) {
        const TMob& mob = *FMobs->GetMob(i);
        if (!mob.Empty() && (unit < 0 || mob.Allocation().All().GetIncludes(unit))) return true;
    }
    return false;
}

bool TEnterprise::GetIsBreedingByMonth(std::int32_t code) const {
    for (int i = 0; i < FMobs->Count(); ++i) {
        const TMobPeriodSet* month =
            FMobs->GetMob(i)->MobPeriods().AllUnits().GetMonthByCode(code, 0);
        // A mob without a period set for the month is passed over, and one pregnant or lactating
        // mob settles the answer.
        if (month && (month->IsPregnant() || month->IsLactating())) return true;
    }
    return false;
}

void TEnterprise::Change() {
    // While changes are suppressed nothing is touched or passed on, so the period lists keep their
    // state.
    if (Suppressed()) return;
    FMonthPeriods->Touch();
    FFinancialPeriods->Touch();
    if (FMobs->Any()) FMobs->GetMob(0)->FinancialPeriods().Touch();
    FStockPeriods->Touch();
    FPriorMilkIntact = false;
    TFarmObject::Change();
}

// The mob periods too: an edit of what every herd run reads (the farm's region, terrain or
// temperature) must run the herds again.
void TEnterprise::TouchAll() {
    TouchAllExceptMobs();
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob& mob = *FMobs->GetMob(i);
        mob.MobPeriods().Touch();
        mob.TouchAllExceptMobPeriods();
    }
}

void TEnterprise::TouchAllExceptMobs() {
    FStockPeriods->Touch();
    FMonthPeriods->Touch();
    FFinancialPeriods->Touch();
}

// Leaves the stock and month period lists alone; SetSchedule relies on this for a new price set.
void TEnterprise::TouchFinancial() {
    FMobs->TouchAllFinancial();
    FFinancialPeriods->Touch();
}

// Only the contents of the lists go; the lists and their fill callbacks stay, so they can be
// filled again.
void TEnterprise::RecoverMemory() {
    TFarmObject::RecoverMemory();
    FStockPeriods->Clear();
    FFinancialPeriods->Clear();
    FMonthPeriods->Clear();
}

void TEnterprise::RefreshSets() {
    FStockPeriods->RefreshSets();
    FFinancialPeriods->RefreshSets();
    FMonthPeriods->RefreshSets();
}

// Picks the divisor for a code. Four codes are passed on to the farm's plan and four take an
// average stock number between the two days; 'T' gives 1, which leaves a divided total unchanged.
// An unknown code, or a plan code without a farm, gives 0, so a caller must test before dividing.
float TEnterprise::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    switch (code) {
        case 'A':
        case 'E':
        case 'F':
        case 'G': {
            auto* farm = dynamic_cast<TFarm*>(Farm());
            return farm ? farm->Plan()->GetDenom(code, day1, day2, farmlet) : 0.0f;
        }
        case 'H':
        case 'M':
        case 'N':
        case 'X':
            return FStockPeriods->GetByUnit(farmlet).AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1.0f;
        default:
            return 0.0f;
    }
}

void TEnterprise::ReadStream2(MemoryStream& s) {
    // Emptied first, so that data without an identifier does not leave the previous one in place.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    resolvePointers();
}

char TEnterprise::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TFarmObject::ReadJSON(s);
    resolvePointers();
    return end;
}

// The order is the one readLegacy expects, so the two must change together. The lifetime
// identifier is not part of this form, and reading it back leaves the identifier empty.
void TEnterprise::WriteStream(MemoryStream& s) {
    // This is the leading integer that readLegacy drops in files above version 6302.
    s.WriteInt32(0);
    TFarmObject::WriteStream(s);
    FMobs->WriteStream(s);
    FHarrowbyShow.WriteStream(s);
    FMilkLastSeason->WriteStream(s);
    FMilkThisSeason->WriteStream(s);
    FCategory.WriteStream(s);
    FExclusions->WriteStream(s);
    FFutureExpansion1.WriteStream(s);
    FSchedule.WriteStream(s);
    FMilkContract.WriteStream(s);
}

void TEnterprise::ReadStream(MemoryStream& s) {
    {
        // Loading covers the read alone: a name set during it raises no question and renames no
        // partners. The references are resolved after the block.
        const ScopedAssign loading(FLoading, true);
        readLegacy(s);
    }
    resolvePointers();
}

// Brings calf destination rules, which name their mobs by text, to the name each mob bears at the
// start of the run. A rule still holding a mob's earlier name gets the most recent one as of that
// month; a rule whose name matches no mob is left alone. Both end years count, so a run from 2019
// to 2021 looks for three matings per mob.
void TEnterprise::ConvertCalfDestinations() {
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t first = run.Start1Code();
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob& mob = *FMobs->GetMob(i);
        for (std::int32_t year = run.StartYear(); year <= run.EndYear(); ++year) {
            TDairyMating* mating = mob.Events().FindMatingByCalvingYear1(year);
            if (!mating) continue;
            for (TDestMobList* rules : {&mating->CalvingMobFemale1(), &mating->CalvingMobMale1()})
                for (int r = 0; r < rules->Count(); ++r) {
                    TDestMobRule& rule = *rules->GetRule(r);
                    if (const TMob* found = FMobs->FindByName1(rule.MobName(), first))
                        rule.SetMobName(found->Names().GetMostRecent1(first));
                }
        }
    }
    // The early names may go only after the rules of all mobs are converted, because a rule in one
    // mob can refer to another by such a name.
    for (int i = 0; i < FMobs->Count(); ++i) FMobs->GetMob(i)->Names().DropBefore(first);
}

// Each version test decides whether a field is present in the stream, so a wrong bound would shift
// everything read after it. A file of version 6310, for example, has the category, exclusions and
// schedule but neither milk seasons nor a contract.
void TEnterprise::readLegacy(MemoryStream& s) {
    FLifetimeID.Clear();
    const std::int16_t v = ReadFileVersion();
    if (v > 6302) s.ReadInt32();
    TFarmObject::ReadStream(s);
    FMobs->ReadStream(s);
    // The species comes from the first mob; without mobs it stays as it was.
    if (FMobs->Any()) FSpecies = FMobs->GetMob(0)->Species();
    if (v > 6131) FHarrowbyShow.ReadStream(s);
    if (v > 6325) {
        FMilkLastSeason->ReadStream(s);
        // Version 6326 alone holds just the early part of this season; from 6327 on the whole
        // season is read.
        if (v == 6326)
            FMilkThisSeason->Early().ReadStream(s);
        else
            FMilkThisSeason->ReadStream(s);
    }
    if (v > 6305) {
        FCategory.ReadStream(s);
        FExclusions->ReadStream(s);
        FFutureExpansion1.ReadStream(s);
        const auto* farm = dynamic_cast<const TFarm*>(Farm());
        // A file saved by 700081 takes its schedule index from the plan, or -1 without one; from
        // 700082 on the enterprise's own is read.
        if (farm && farm->SavedByAsInt() < FirstSavedByWithSchedule) {
            // The stored value is not used but must still be consumed, or the next field would
            // start at the wrong byte.
            s.ReadInt32();
            const TPlan* plan = owningPlan();
            FSchedule.SetPIndex(plan ? plan->ScheduleIndex() : -1);
        } else {
            FSchedule.ReadStream(s);
        }
        ResolveSchedule();
    }
    // Files up to 6353 hold no contract, so the one chosen in the constructor stays, its index
    // having been set with it.
    if (v > 6353) FMilkContract.ReadStream(s);
    // Comes last because it searches the mobs and their events, which must be read by then.
    // Version 6514 is converted, 6515 is not.
    if (v < 6515 && Farm()) ConvertCalfDestinations();
}

}  // namespace verdane
