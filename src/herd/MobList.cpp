/*
 * Holds a farm's mobs, finds or creates them by name, adds up their figures and stores them in a
 * binary, a legacy and a JSON form. Every mob enters through AddSpeciesItem, which always creates
 * a TDairy, so the casts elsewhere rely on that. Each reader clears the list, adds the mobs one by
 * one and resolves the links between them only at the end, because a mob may refer to one stored
 * after it. Deletion works the other way round: references to a mob are undone before the mob
 * itself goes. The visible mobs are cached and rebuilt on demand after a change.
 */
#include "herd/MobList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "dairy/Dairy.h"
#include "farm/FarmData.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

namespace verdane {

const ClassInfo& TMobList::Info = RegisterClass<TMobList>("TMobList");

TMobList::TMobList(TUndoObject* parent) : TFarmList(parent, &TDairy::Info) {}

// The species argument is ignored. Change is called here so that the cached visible list does not
// miss the new mob.
TMob* TMobList::AddSpeciesItem(TSpecies) {
    auto* mob = static_cast<TMob*>(Add(TDairy::Info.Create(this)));
    Change();
    return mob;
}

// The cast is unchecked and holds because the list's item class is TDairy.
TMob* TMobList::GetMob(int index) const {
    return static_cast<TMob*>(GetItem(index));
}

void TMobList::Change() {
    TFarmList::Change();
    TouchVisible();
}

// Refills the cache only when it is not intact, keeping the list's order. The result refers to the
// member itself, so its contents can change with a later call; copy it before changing mobs during
// a walk.
const TAuxMobList& TMobList::Visible() {
    if (!m_visible.Intact()) {
        m_visible.Clear();
        for (int i = 0; i < Count(); ++i)
            if (GetMob(i)->Visible()) m_visible.Add(GetMob(i));
        m_visible.SetIntact(true);
    }
    return m_visible;
}

// Finders ----------------------------------------------------------------------------------------

TMob* TMobList::FindByInitialName(std::string_view name) const {
    // Names need not be unique: the first match in list order wins, as in the other finders.
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Names().Initial() == name) return GetMob(i);
    return nullptr;
}

// Compares the name in force at the given month code, so a renamed mob is found by a different
// name depending on the code.
TMob* TMobList::FindByName(std::string_view name, std::int32_t code) const {
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Names().GetMostRecent(code) == name) return GetMob(i);
    return nullptr;
}

TMob* TMobList::FindByExtendedName(std::string_view name) const {
    // The run comes from the farm's calendar, so a list without a farm answers before asking for
    // it.
    if (!Farm()) return nullptr;
    const TMonthRange& run = *Cal()->Run();
    const TMonth* last = run.Months().Last();
    // A run without months uses its start code for both ends of the range.
    const std::int32_t lastCode = last ? last->Code() : run.Start1Code();
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Names().GetComboString(run.Start1Code(), lastCode) == name) return GetMob(i);
    return nullptr;
}

// Tries the initial name across all mobs first, then the name at the code, then the combined name.
// An initial-name match late in the list therefore beats a current-name match near its start.
TMob* TMobList::FindByName1(std::string_view name, std::int32_t code) const {
    if (TMob* mob = FindByInitialName(name)) return mob;
    if (TMob* mob = FindByName(name, code)) return mob;
    return FindByExtendedName(name);
}

TMob* TMobList::MobByName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Name() == name) return GetMob(i);
    return nullptr;
}

// Empties the caller's vector first, whereas FindLikeMobs appends to what is there.
void TMobList::FindAgeingMobs(std::vector<std::string>& names) const {
    names.clear();
    for (int i = 0; i < Count(); ++i)
        if (!GetMob(i)->MixedAge()) names.push_back(GetMob(i)->Name());
}

// Skips the mob itself and mobs with no name at the code, and leaves names already in the vector
// alone, so a caller can gather from several lists.
void TMobList::FindLikeMobs(const TMob& mob, std::vector<std::string>& names, bool withFarm,
                            bool withEnterprise, std::int32_t code) const {
    for (int i = 0; i < Count(); ++i) {
        const TMob& other = *GetMob(i);
        if (&other == &mob || !other.MobClass().IsLike(mob.MobClass())) continue;
        if (other.Names().GetMostRecent(code).empty()) continue;
        names.push_back(other.QualifiedName(withFarm, withEnterprise, code));
    }
}

float TMobList::GetCapitalValue(TPeriodPos when) const {
    float sum = 0.0f;
    for (int i = 0; i < Count(); ++i)
        sum += GetMob(i)->MobPeriods().AllUnits().Display().GetCapitalValue(when);
    return sum;
}

void TMobList::TouchAllFinancial() {
    for (int i = 0; i < Count(); ++i) GetMob(i)->TouchFinancial();
}

// Calf mobs --------------------------------------------------------------------------------------

std::int32_t TMobList::calfStartAge(double date) const {
    // Counts in units of 30.4 days and negates, so a date after the run's start gives a negative
    // age. A date 100 days in gives 100 / 30.4 = 3.29, cut to 3, and so -3.
    return static_cast<std::int32_t>(-Trunc((date - Cal()->Run()->StartDate()) / 30.4));
}

// Does the steps shared by the calf finders: adds the mob, copies mature weight adjustment and
// breeds from the cows, clears the opening purchase and files the name under the run's first
// month. Start age and InitialiseLwgs are left to the caller, with the age set first where there
// is one.
TMob* TMobList::createCalfMob(const TMob& cows, TSexType sex, std::string_view name) {
    if (auto* root = dynamic_cast<TFarmData*>(Root())) root->SetTreeAddedTo(true);
    TMob* mob = AddSpeciesItem(TSpecies::spDairy);
    TMobClass& mobClass = mob->MobClass();
    mob->SetAdjustMatureWt(cows.AdjustMatureWt());
    mobClass.DamBreed().SetBreed(cows.MobClass().DamBreed().Breed());
    mobClass.SireBreed().SetBreed(cows.MobClass().SireBreed().Breed());
    mobClass.Sex().SetSex(sex);
    mob->SetMixedAge(false);
    mob->Events().Initial().Clear();
    mob->Names().SetByCode(Cal()->Run()->Start1Code(), name);
    return mob;
}

// One such mob serves the whole list: an existing one is returned whichever cows are passed, and
// the cows and date matter only when a new one is made.
TMob* TMobList::FindOrCreateBobbyCalves(const TMob& cows, double date) {
    for (int i = 0; i < Count(); ++i)
        if (auto* dairy = dynamic_cast<TDairy*>(GetMob(i)); dairy && dairy->IsBobbyCalves())
            return dairy;
    TMob* mob = createCalfMob(cows, TSexType::sxMixedDairy, "Bobby Calves");
    mob->SetStartAge(calfStartAge(date));
    auto& dairy = static_cast<TDairy&>(*mob);
    dairy.SetSellBobbies(true);
    // The two dates of a new mob span the whole run.
    dairy.SetBobbyDate1(Cal()->Run()->StartDate());
    dairy.SetBobbyDate2(Cal()->Run()->EndDate());
    mob->InitialiseLwgs();
    return mob;
}

TMob* TMobList::FindOrCreateHeiferCalves(const TMob& cows, double date) {
    for (int i = 0; i < Count(); ++i) {
        TMob* mob = GetMob(i);
        // Sex, age and exact name must all match, so a heifer mob that was renamed or is 12 or
        // older at year start is passed over and a new one is made.
        if (mob->MobClass().Sex().Sex() == TSexType::sxDairyHeifer && mob->AgeAtYearStart() < 12 &&
            mob->Name() == "Heifer Calves")
            return mob;
    }
    TMob* mob = createCalfMob(cows, TSexType::sxDairyHeifer, "Heifer Calves");
    mob->SetStartAge(calfStartAge(date));
    mob->InitialiseLwgs();
    return mob;
}

// Matches by name alone, so an existing mob is returned whatever its sex; isFemale counts only on
// creation. No start age is set here.
TMob* TMobList::FindOrCreateSeasonalCalves(const TMob& cows, bool isFemale, std::string_view name) {
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Name() == name) return GetMob(i);
    TMob* mob =
        createCalfMob(cows, isFemale ? TSexType::sxDairyHeifer : TSexType::sxDairyBull, name);
    mob->InitialiseLwgs();
    return mob;
}

// Deletion
// -----------------------------------------------------------------------------------------

void TMobList::DeleteItem(int index) {
    // The deleted mob's transfers tell their partners: its transfers out delete their transfers
    // in, its transfers in touch their transfers out. Calving-in records drop its calves with
    // the records.
    TMob* doomed = GetMob(index);
    // Mobs that open from the doomed one lose that link now, as it would otherwise point to a
    // deleted mob.
    for (int i = 0; i < Count(); ++i) {
        TMob* mob = GetMob(i);
        if (mob != doomed && mob->OtherMob() == doomed) mob->SetOtherMob(nullptr);
    }
    const TEventList& events = doomed->Events();
    // Partners are told while the doomed mob's events still exist, because each event is what
    // leads to its partner.
    for (int i = 0; i < events.Count(); ++i) TEventList::TellPartners(*events.GetEvent(i));
    for (int i = 0; i < Count(); ++i) {
        TMob* mob = GetMob(i);
        for (TDestMobList* retired :
             {&mob->CalvingMobFemaleNotUsed(), &mob->CalvingMobMaleNotUsed()})
            for (int r = 0; r < retired->Count(); ++r) {
                TDestMobRule& rule = *retired->GetRule(r);
                // These rules refer to mobs by name, so the doomed mob's name is looked up at each
                // rule's own month. An empty name is never taken as a match.
                const std::string name = doomed->Names().GetMostRecent(rule.MonthCode());
                if (!name.empty() && rule.MobName() == name) rule.SetMobName("");
            }
        if (auto* dairy = dynamic_cast<TDairy*>(mob);
            dairy && dairy->CalvingIn().DeleteAllFromMob(doomed))
            mob->Touch();
    }
    // Comes last, since all the steps above still read the doomed mob.
    TFarmList::DeleteItem(index);
}

// Sums
// -----------------------------------------------------------------------------------------------

float TMobList::StoreIncome() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Events().Display().StoreSaleIncome();
    return sum;
}

float TMobList::PurchaseCost() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Events().Display().PurchaseCost();
    return sum;
}

float TMobList::WorksIncome() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Events().Display().WorksSaleIncome();
    return sum;
}

std::int32_t TMobList::WorksNumber() const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i)
        sum += GetMob(i)->Events().Display().GetSaleNumber1(TSaleDest::sdWorks, false);
    return sum;
}

// Divides the total carcass weight by the total head, so large mobs weigh more. With 10 head
// totalling 2500 and 30 head totalling 6600, the result is 9100 / 40 = 227.5, not the 235 that
// averaging the two mob means gives. No works sales gives 0 and avoids dividing by zero.
float TMobList::WorksMeanCwt() const {
    const std::int32_t number = WorksNumber();
    if (number <= 0) return 0;
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Events().Display().WorksCarcassWtTotal();
    return sum / static_cast<float>(number);
}

std::int32_t TMobList::LactatingCowMobCount() const {
    std::int32_t count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->IsLactatingCows()) ++count;
    return count;
}

float TMobList::AnimalHealthCost() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->AnimalHealthCost();
    return sum;
}

float TMobList::Expenses() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Expenses();
    return sum;
}

float TMobList::Income() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetMob(i)->Income();
    return sum;
}

// Returns the first mob in list order that answers true, or nullptr when none does.
TMob* TMobList::FirstMilkingMob() const {
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->ZevareCountryAny()) return GetMob(i);
    return nullptr;
}

// Stored forms
// -------------------------------------------------------------------------------------

void TMobList::ResolveMobLinks() {
    // Links are resolved for the whole list before the second loop, which needs each mob's source
    // to be known.
    for (int i = 0; i < Count(); ++i) {
        GetMob(i)->OtherMobRef().Resolve();
        if (auto* dairy = dynamic_cast<TDairy*>(GetMob(i))) dairy->CalvingOut().ResolveMobs();
    }
    for (int i = 0; i < Count(); ++i) {
        TMob& mob = *GetMob(i);
        const TMob* source = mob.OtherMob();
        // Only aged mobs with a resolved source go on; they take breeds and sex from it, replacing
        // what was read for them.
        if (mob.OpenState() != TOpenState::osAged || !source) continue;
        TMobClass& mobClass = mob.MobClass();
        mobClass.DamBreed().SetBreed(source->MobClass().DamBreed().Breed());
        mobClass.SireBreed().SetBreed(source->MobClass().SireBreed().Breed());
        mobClass.Sex().SetSex(source->MobClass().Sex().Sex());
        mob.OtherMobRef().Resolve();
    }
}

// Must agree with WriteStream2: the variable-length count, then one species byte and the body for
// each mob.
std::size_t TMobList::Size() const {
    std::size_t total = static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(Count())));
    for (int i = 0; i < Count(); ++i) total += 1 + GetMob(i)->Size();
    return total;
}

void TMobList::WriteStream2(MemoryStream& s) {
    WriteInt(s, static_cast<std::uint32_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        s.WriteUInt8(static_cast<std::uint8_t>(GetMob(i)->Species()));
        GetMob(i)->WriteStream2(s);
    }
}

void TMobList::ReadStream2(MemoryStream& s) {
    Clear();
    const std::uint32_t count = ReadInt(s);
    // Each mob takes at least its species byte, so a count above the bytes left cannot be true and
    // is refused before any mob is created.
    if (count > s.Remaining()) throw StreamReadError();
    for (std::uint32_t k = 0; k < count; ++k) {
        // The species byte is read only to move past it, since every item is created as a TDairy.
        s.ReadUInt8();
        AddSpeciesItem(TSpecies::spDairy)->ReadStream2(s);
    }
    ResolveMobLinks();
}

// The legacy form differs from WriteStream2 in its fixed four-byte count and in the mob bodies,
// which depend on field order.
void TMobList::WriteStream(MemoryStream& s) {
    s.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        s.WriteUInt8(static_cast<std::uint8_t>(GetMob(i)->Species()));
        GetMob(i)->WriteStream(s);
    }
}

void TMobList::ReadStream(MemoryStream& s) {
    Clear();
    const std::int32_t count = s.ReadInt32();
    // The count is signed here, so a negative one is refused before the cast would turn it into a
    // huge unsigned value.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining()) throw StreamReadError();
    for (std::int32_t k = 0; k < count; ++k) {
        s.ReadUInt8();
        AddSpeciesItem(TSpecies::spDairy)->ReadStream(s);
    }
    ResolveMobLinks();
}

// Mobs are created as their objects are met, so no count is needed. The closing character is kept
// and returned to the caller after the links are resolved.
char TMobList::ReadJSON(MemoryStream& s) {
    Clear();
    const char end = ReadJSONObjects(s, [this] { return AddSpeciesItem(TSpecies::spDairy); });
    ResolveMobLinks();
    return end;
}

}  // namespace verdane
