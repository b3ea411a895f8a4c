#include "farm/EnterpriseList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "farm/Enterprise.h"
#include "farm/FarmWalks.h"
#include "finance/MilkContract.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TEnterpriseList::Info = RegisterClass<TEnterpriseList>("TEnterpriseList");

TEnterpriseList::TEnterpriseList(TUndoObject* parent) : TFarmList(parent, &TEnterprise::Info) {}

TUndoObject* TEnterpriseList::AddItem() {
    auto* enterprise = static_cast<TEnterprise*>(TFarmList::AddItem());
    enterprise->SetLoading(true);
    try {
        enterprise->SetName(UniqueName("Enterprise ", true));
    } catch (...) {
        enterprise->SetLoading(false);
        throw;
    }
    enterprise->SetLoading(false);
    Change();
    return enterprise;
}

TUndoObject* TEnterpriseList::CreateItemForRead(MemoryStream&, bool) {
    return TFarmList::AddItem();
}

void TEnterpriseList::DeleteItem(int index) {
    TMobList& mobs = GetEnterprise(index)->Mobs();
    while (mobs.Any()) mobs.DeleteItem(0);
    TFarmList::DeleteItem(index);
}

TEnterprise* TEnterpriseList::GetEnterprise(int index) const {
    return static_cast<TEnterprise*>(GetItem(index));
}

TEnterprise* TEnterpriseList::FindByName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Name() == name) return GetEnterprise(i);
    return nullptr;
}

TEnterprise* TEnterpriseList::FindOrCreateEnterprise(TSpecies species) {
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Species() == species) return GetEnterprise(i);
    auto* enterprise = static_cast<TEnterprise*>(AddItem());
    enterprise->SetSpecies(species);
    enterprise->SetName(SpeciesToString(species));
    return enterprise;
}

TEnterprise* TEnterpriseList::FindOrCreateEnterprise1(std::string_view name, TSpecies species) {
    for (int i = 0; i < Count(); ++i) {
        TEnterprise* enterprise = GetEnterprise(i);
        if (enterprise->Species() == species && enterprise->Name() == name) return enterprise;
    }
    auto* enterprise = static_cast<TEnterprise*>(AddItem());
    enterprise->SetSpecies(species);
    enterprise->SetName(name);
    return enterprise;
}

TMob* TEnterpriseList::FindMobByName(std::string_view name) const {
    if (!Farm()) return nullptr;
    const std::int32_t code = Cal()->Display()->Start1Code();
    for (int i = 0; i < Count(); ++i) {
        const TAuxMobList& visible = GetEnterprise(i)->Mobs().Visible();
        for (int m = 0; m < visible.Count(); ++m)
            if (visible.GetMob(m)->Names().GetMostRecent(code) == name) return visible.GetMob(m);
    }
    for (int i = 0; i < Count(); ++i) {
        TEnterprise* enterprise = GetEnterprise(i);
        const TAuxMobList& visible = enterprise->Mobs().Visible();
        for (int m = 0; m < visible.Count(); ++m)
            if (enterprise->Name() + ": " + visible.GetMob(m)->Names().GetMostRecent(code) == name)
                return visible.GetMob(m);
    }
    return nullptr;
}

TEnterprise* TEnterpriseList::FindEnterpriseFor(const TMob& mob) {
    const TEnterprise* source = mob.Enterprise();
    const TMobList* sourceList = mob.ParentList();
    for (int i = 0; i < Count(); ++i) {
        TMobList& mobs = GetEnterprise(i)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            const TMob* extendTemplate = mobs.GetMob(m)->ExtendTemplate();
            if (extendTemplate && sourceList && extendTemplate->ParentList() == sourceList)
                return GetEnterprise(i);
        }
    }
    const std::string name = source ? source->Name() : std::string();
    const TSpecies species = source ? source->Species() : mob.Species();
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Name() == name && GetEnterprise(i)->Species() == species)
            return GetEnterprise(i);
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Species() == species) return GetEnterprise(i);
    auto* enterprise = static_cast<TEnterprise*>(AddItem());
    enterprise->SetSpecies(mob.Species());
    enterprise->SetName(name);
    return enterprise;
}

TMob* TEnterpriseList::FindMobByLongName(std::string_view name) const {
    TMob* found = nullptr;
    AnyMob(*this, [&](TMob& mob) {
        if (mob.LongName() == name) found = &mob;
        return found != nullptr;
    });
    return found;
}

int TEnterpriseList::MobCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i) count += GetEnterprise(i)->Mobs().Count();
    return count;
}

TMob* TEnterpriseList::GetMob(int index) const {
    if (index < 0) return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TMobList& mobs = GetEnterprise(i)->Mobs();
        if (index < mobs.Count()) return mobs.GetMob(index);
        index -= mobs.Count();
    }
    return nullptr;
}

int TEnterpriseList::MobIndexOf(const TMob* mob) const {
    int before = 0;
    for (int i = 0; i < Count(); ++i) {
        TMobList& mobs = GetEnterprise(i)->Mobs();
        const int at = mobs.IndexOf(mob);
        if (at >= 0) return before + at;
        before += mobs.Count();
    }
    return -1;
}

int TEnterpriseList::GetCountBySpecies(TSpecies species) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Species() == species) ++count;
    return count;
}

TEnterprise* TEnterpriseList::GetEnterpriseBySpecies(TSpecies species, int index) const {
    for (int i = 0; i < Count(); ++i)
        if (GetEnterprise(i)->Species() == species && index-- == 0) return GetEnterprise(i);
    return nullptr;
}

bool TEnterpriseList::GetAnyMilk(TMilkPriceType pricing) const {
    for (int i = 0; i < Count(); ++i)
        if (const TMilkContract* contract = GetEnterprise(i)->MilkContract();
            contract && contract->Pricing() == pricing)
            return true;
    return false;
}

void TEnterpriseList::TouchAll() {
    for (int i = 0; i < Count(); ++i) GetEnterprise(i)->TouchAll();
}

void TEnterpriseList::TouchAllFinancial() {
    for (int i = 0; i < Count(); ++i) GetEnterprise(i)->TouchFinancial();
}

void TEnterpriseList::RefreshSets() {
    for (int i = 0; i < Count(); ++i) GetEnterprise(i)->RefreshSets();
}

void TEnterpriseList::Change() {
    if (Suppressed()) return;
    TFarmList::Change();
    for (int i = 0; i < Count(); ++i) GetEnterprise(i)->Mobs().TouchVisible();
}

// The plan touches its species groups on every change, a walk over the enterprises, so a read
// reports its change once at the end rather than once for every enterprise read.
void TEnterpriseList::ReadStream2(MemoryStream& s) {
    {
        const SuppressGuard quiet(*this);
        TFarmList::ReadStream2(s);
    }
    Change();
}

char TEnterpriseList::ReadJSON(MemoryStream& s) {
    char end = '\0';
    {
        const SuppressGuard quiet(*this);
        end = TFarmList::ReadJSON(s);
    }
    Change();
    return end;
}

void TEnterpriseList::ReadStream(MemoryStream& s) {
    {
        const SuppressGuard quiet(*this);
        readLegacy(s);
    }
    Change();
}

void TEnterpriseList::readLegacy(MemoryStream& s) {
    if (ReadFileVersion() >= 5531) {
        TFarmList::ReadStream(s);
        return;
    }
    // Before 5531 the plan kept one list of mobs, each after its species byte; each mob joins
    // the enterprise of its species.
    Clear();
    const std::int32_t count = s.ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining()) throw StreamReadError();
    for (std::int32_t k = 0; k < count; ++k) {
        const std::uint8_t stored = s.ReadUInt8();
        if (stored > static_cast<std::uint8_t>(TSpecies::spDairy))
            throw UnknownClassError("a mob of species " + std::to_string(stored));
        const auto species = static_cast<TSpecies>(stored);
        FindOrCreateEnterprise(species)->Mobs().AddSpeciesItem(species)->ReadStream(s);
    }
    for (int i = 0; i < Count(); ++i) GetEnterprise(i)->Mobs().ResolveMobLinks();
}

namespace {

template <class Total>
float sumOverMobLists(const TEnterpriseList& list, Total total) {
    float sum = 0.0f;
    for (int i = 0; i < list.Count(); ++i) sum += total(list.GetEnterprise(i)->Mobs());
    return sum;
}

}  // namespace

float TEnterpriseList::PurchaseCost() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.PurchaseCost(); });
}

float TEnterpriseList::StoreIncome() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.StoreIncome(); });
}

float TEnterpriseList::WorksIncome() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.WorksIncome(); });
}

float TEnterpriseList::AnimalHealthCost() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.AnimalHealthCost(); });
}

float TEnterpriseList::Expenses() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.Expenses(); });
}

float TEnterpriseList::Income() const {
    return sumOverMobLists(*this, [](const TMobList& mobs) { return mobs.Income(); });
}

std::int32_t TEnterpriseList::LactatingCowMobCount() const {
    std::int32_t count = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TEnterprise* enterprise = GetEnterprise(i);
            enterprise->Species() == TSpecies::spDairy)
            count += enterprise->Mobs().LactatingCowMobCount();
    return count;
}

}  // namespace verdane
