/*
 * Creates contracts by pricing kind, converts older price data into contracts and passes changes
 * on to the farm's results. The add methods meet in addContract, while FindOrCreateByName reuses a
 * contract when name and pricing both match. ReadStream chooses by file version between the list
 * form and ReadAndOrganisePriceYears, which sorts a flat run of seasons into contracts. New
 * contracts get their pricing before their seasons are touched, since the first Years() call fixes
 * the season class.
 */
#include "finance/MilkContractList.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"

#include <memory>

namespace verdane {

const ClassInfo& TMilkContractList::Info = RegisterClass<TMilkContractList>("TMilkContractList");

namespace {

// The old season's stored name without digits, blanks and "-": "Fonterra 2008-09" gives
// "Fonterra".
std::string contractNameOf(const TMilkPriceYear& season) {
    // Blanks inside the name go too: "Open Country 2010" gives "OpenCountry", and a name of digits
    // alone gives an empty one.
    std::string name;
    for (const char c : season.OldName())
        if (!(c >= '0' && c <= '9') && c != ' ' && c != '-') name += c;
    return name;
}

// Copies a season of another tree as the current version writes it.
void copySeason(TMilkPriceYear& target, TMilkPriceYear& source) {
    const CurrentVersionGuard version;
    target.Assign(source);
}

}  // namespace

TMilkContractList::TMilkContractList(TUndoObject* parent)
    : TFarmList(parent, &TMilkContract::Info) {}

TMilkContract* TMilkContractList::GetContract(int i) const {
    return static_cast<TMilkContract*>(GetItem(i));
}

TMilkContract* TMilkContractList::addContract(TMilkPriceType pricing, std::string_view stem) {
    // The name is picked before the contract joins the list, so the search for a free name does
    // not meet the new one.
    const std::string name = UniqueName(stem);
    auto* contract = static_cast<TMilkContract*>(Add(TMilkContract::Info.Create(this)));
    contract->SetPricing(pricing);
    contract->SetName(name);
    Change();
    return contract;
}

TMilkContract* TMilkContractList::AddFonterraContract() {
    return addContract(TMilkPriceType::mpFonterra, "Fonterra ");
}

TMilkContract* TMilkContractList::AddSimpleContract() {
    return addContract(TMilkPriceType::mpSimple, "Simple ");
}

TMilkContract* TMilkContractList::AddBrazilContract() {
    return addContract(TMilkPriceType::mpBrazil, "Brazil ");
}

TMilkContract* TMilkContractList::AddOpenCountryContract() {
    return addContract(TMilkPriceType::mpOpenCountry, "Open Country ");
}

void TMilkContractList::AddDefaultContracts() {
    TMilkContract* fonterra = AddFonterraContract();
    fonterra->SetName("Fonterra");
    // Pricing has to change before the first Years() below, because a list made under mpFonterra
    // would keep the season class of that pricing.
    fonterra->SetPricing(TMilkPriceType::mpAutoFonterra);
    fonterra->Years()->AddDefault(TMilkPriceType::mpAutoFonterra);
    AddSimpleContract()->Years()->AddDefault(TMilkPriceType::mpSimple);
}

// The name is used as given, without UniqueName, so "Fonterra" can stand once with mpFonterra and
// once with mpAutoFonterra. A new automatic contract goes in at index 0 and moves the others up by
// one.
TMilkContract* TMilkContractList::FindOrCreateByName(std::string_view name,
                                                     TMilkPriceType pricing) {
    for (int i = 0; i < Count(); ++i) {
        TMilkContract* contract = GetContract(i);
        if (contract->Name() == name && contract->Pricing() == pricing) return contract;
    }
    std::unique_ptr<TUndoObject> made = TMilkContract::Info.Create(this);
    auto* contract = static_cast<TMilkContract*>(pricing == TMilkPriceType::mpAutoFonterra
                                                     ? Insert(0, std::move(made))
                                                     : Add(std::move(made)));
    contract->SetPricing(pricing);
    contract->SetName(name);
    Change();
    return contract;
}

TMilkContract* TMilkContractList::AutoFonterra() const {
    for (int i = 0; i < Count(); ++i)
        if (GetContract(i)->Pricing() == TMilkPriceType::mpAutoFonterra) return GetContract(i);
    return nullptr;
}

// Reads the flat season list into a temporary, looks through it once to see which kinds occur,
// then makes at most one Fonterra and one simple contract and copies their seasons in. Automatic
// and hand-priced Fonterra seasons share a contract; seasons of other kinds are not carried over.
void TMilkContractList::ReadAndOrganisePriceYears(MemoryStream& s) {
    const SuppressGuard suppressed(*this);
    TMilkPriceYearList old(nullptr);
    old.ReadStream(s);

    const auto isFonterraStyle = [](const TMilkPriceYear& season) {
        return season.PriceType() == TMilkPriceType::mpFonterra ||
               season.PriceType() == TMilkPriceType::mpAutoFonterra;
    };
    const auto copyInto = [&old](TMilkContract& contract, auto selected) {
        for (int i = 0; i < old.Count(); ++i) {
            TMilkPriceYear& season = *old.GetSeason(i);
            if (!selected(season)) continue;
            copySeason(*contract.Years()->AddYear(), season);
            // Each copied season renames the contract, so the last one decides: "Fonterra 2008-09"
            // followed by "Custom 2009-10" leaves "Custom". This also replaces the unique name
            // given by addContract.
            contract.SetName(contractNameOf(season));
        }
    };

    TMilkContract* fonterra = nullptr;
    TMilkContract* simple = nullptr;
    bool anyFonterra = false;
    bool anySimple = false;
    bool enabled = false;
    for (int i = 0; i < old.Count(); ++i) {
        const TMilkPriceYear& season = *old.GetSeason(i);
        anyFonterra = anyFonterra || isFonterraStyle(season);
        anySimple = anySimple || season.PriceType() == TMilkPriceType::mpSimple;
        enabled = enabled || season.Enabled();
    }
    if (anyFonterra) {
        fonterra = AddFonterraContract();
        copyInto(*fonterra, isFonterraStyle);
    }
    if (anySimple) {
        simple = AddSimpleContract();
        copyInto(*simple, [](const TMilkPriceYear& season) {
            return season.PriceType() == TMilkPriceType::mpSimple;
        });
    }
    // The simple contract is the one to use when any season of the old list was enabled.
    TMilkContract* chosen = simple && enabled ? simple : fonterra;

    // With only simple seasons and none enabled, chosen is null here and every enterprise is set
    // to no contract.
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!farm) return;
    TPlanList& plans = farm->Plans();
    for (int p = 0; p < plans.Count(); ++p) {
        TEnterpriseList& enterprises = plans.GetPlan(p)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            enterprises.GetEnterprise(e)->SetMilkContract(chosen);
    }
}

// Gathers the seasons of all mpFonterra contracts in the source into one automatic contract named
// "Fonterra". Where two of them hold the same year, the later one overwrites the earlier.
void TMilkContractList::UpdateFrom(const TMilkContractList& source) {
    const SuspendGuard suspended(*this);
    for (int c = 0; c < source.Count(); ++c) {
        TMilkContract& from = *source.GetContract(c);
        if (from.Pricing() != TMilkPriceType::mpFonterra) continue;
        TMilkContract* target = FindOrCreateByName("Fonterra", TMilkPriceType::mpAutoFonterra);
        TMilkPriceYearList* seasons = from.Years();
        for (int i = 0; i < seasons->Count(); ++i) {
            TMilkPriceYear& season = *seasons->GetSeason(i);
            // Only a season of the target's kind can be copied child by child; an old file may
            // have left another kind in a hand-priced list.
            if (season.PriceType() != TMilkPriceType::mpFonterra) continue;
            TMilkPriceYear* into = target->Years()->FindOrCreateByYear(season.Year());
            // FindOrCreateByYear may hand back a season that was already there with another kind;
            // it is left as it is.
            if (into->PriceType() != season.PriceType()) continue;
            copySeason(*into, season);
        }
    }
}

void TMilkContractList::UpdateNames() {
    for (int i = 0; i < Count(); ++i) {
        TMilkContract* contract = GetContract(i);
        // The search for "Custom" keeps a second run from adding the prefix again: "Fonterra"
        // becomes "Custom Fonterra" once and is then passed over. The match is case-sensitive and
        // may fall anywhere in the name.
        if (contract->Pricing() == TMilkPriceType::mpFonterra &&
            contract->Name().find("Custom") == std::string::npos)
            contract->SetName("Custom " + contract->Name());
    }
}

void TMilkContractList::Change() {
    // A suspended list passes one change on when it resumes, which touches the results then.
    const bool passesOn = !Suppressed() && !Suspended();
    TFarmList::Change();
    if (!passesOn) return;
    // A farm being read has no results to touch yet, and touching every plan for each value read
    // would make reading cost contracts x plans.
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && !farm->Loading()) farm->TouchFinancial();
}

void TMilkContractList::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() >= 6354) {
        TFarmList::ReadStream(s);
        return;
    }
    // A read replaces what the list held, as the list form's read does.
    Clear();
    ReadAndOrganisePriceYears(s);
}

// The contract belongs to the list before it is returned, so the caller gets a plain pointer and
// must not delete it.
TUndoObject* TMilkContractList::CreateItemForRead(MemoryStream&, bool) {
    return Add(TMilkContract::Info.Create(this));
}

}  // namespace verdane
