/*
 * Keeps a contract's pricing and builds the matching season list only when something asks for it.
 * The child table, the QA summary and both halves of the plain stream form reach the seasons
 * through Years(), so each may be the call that creates the list. Reading therefore sets the
 * pricing before it touches the seasons, and the writer keeps the same order.
 */
#include "finance/MilkContract.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TMilkContract::Info = RegisterClass<TMilkContract>("TMilkContract", '=');

TMilkContract::TMilkContract(TUndoObject* parent)
    : TFarmObject(parent), FPricing(this), FLifetimeID(this) {}

TMilkContract::~TMilkContract() = default;

// Years has its own accessor because the member is a pointer that may still be empty, unlike its
// neighbours in the table; going through Years() fills it first.
TUndoObject* TMilkContract::yearsChild(TUndoObject& owner) {
    return static_cast<TMilkContract&>(owner).Years();
}

const ChildTable& TMilkContract::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Pricing", 1, &ChildOf<&TMilkContract::FPricing>},
                                   {"Years", 2, &TMilkContract::yearsChild},
                                   {"LifetimeID", 3, &ChildOf<&TMilkContract::FLifetimeID>}});
    return table;
}

TMilkPriceYearList* TMilkContract::Years() const {
    if (!FYears) {
        // A null result is not stored, so a later call tries again with whatever pricing is set by
        // then.
        const ClassInfo* seasonClass = TMilkPriceYearList::SeasonClass(Pricing());
        if (!seasonClass) return nullptr;
        FYears =
            std::make_unique<TMilkPriceYearList>(const_cast<TMilkContract*>(this), seasonClass);
    }
    return FYears.get();
}

std::string TMilkContract::Caption() const {
    return Pricing() == TMilkPriceType::mpAutoFonterra ? "Auto " + Name() : Name();
}

bool TMilkContract::CanDelete() const {
    return !IsInUse() && Pricing() != TMilkPriceType::mpAutoFonterra;
}

// Compares addresses, so another contract with the same name does not count. Without a farm the
// answer is false.
bool TMilkContract::IsInUse() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!farm) return false;
    TPlanList& plans = farm->Plans();
    for (int p = 0; p < plans.Count(); ++p) {
        const TEnterpriseList& enterprises = plans.GetPlan(p)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            if (enterprises.GetEnterprise(e)->MilkContract() == this) return true;
    }
    return false;
}

std::string TMilkContract::QAString() const {
    const TMilkPriceYearList* years = Years();
    if (!years || !years->Any() || !Farm()) return {};
    const TMilkPriceYear* season = years->GetPrimarySeason(Cal()->Run()->Start1Code());
    return season ? season->QAString() : std::string();
}

void TMilkContract::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TMilkContract::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

void TMilkContract::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FPricing.WriteStream(s);
    if (TMilkPriceYearList* years = Years())
        years->WriteStream(s);
    else
        s.WriteInt32(0);
}

void TMilkContract::ReadStream(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
    // Version 6354 already stores contracts but no pricing byte; such a contract keeps the pricing
    // it had before the read, and its seasons follow at once.
    if (ReadFileVersion() > 6354) FPricing.ReadStream(s);
    TMilkPriceYearList* years = Years();
    if (!years)
        throw FileError("Invalid milk price type (" + std::to_string(FPricing.Value()) + ")");
    years->ReadStream(s);
}

}  // namespace verdane
