/*
 * Stores a named set of expense years and links it to the farm that prices with it. A change runs
 * the usual notification, then asks whether the farm's working plan points to this object, and
 * only then touches the financial results. The read methods clear the lifetime identity before
 * they hand over to the base class.
 */
#include "finance/ExpensePlan.h"

#include "Common/ClassRegistry.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpenseYearList.h"

#include <string_view>

namespace verdane {

const ClassInfo& TExpensePlan::Info = RegisterClass<TExpensePlan>("TExpensePlan", '%');

TExpensePlan::TExpensePlan(TUndoObject* parent)
    : TFarmObject(parent), FYears(std::make_unique<TExpenseYearList>(this)), FLifetimeID(this) {}

TExpensePlan::~TExpensePlan() = default;

const ChildTable& TExpensePlan::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"System", 1, &ChildOf<&TExpensePlan::FSystem>},
                                   {"SystemDNZ", 2, &ChildOf<&TExpensePlan::FSystemDNZ>},
                                   {"Years", 3, &ChildOf<&TExpensePlan::FYears>},
                                   {"LifetimeID", 4, &ChildOf<&TExpensePlan::FLifetimeID>}});
    return table;
}

int TExpensePlan::SortIndex() const {
    static constexpr std::string_view Regions[] = {
        "Northland",           "Waikato",    "Bay of Plenty", "Taranaki",
        "Hawkes Bay/Manawatu", "West Coast", "Canterbury",    "Southland"};
    const std::string name = Name();
    // The match is exact: "Canterbury" gives 6, but "canterbury" gives 99 and sorts after the
    // regions.
    for (int i = 0; i < 8; ++i)
        if (name == Regions[i]) return i;
    return 99;
}

bool TExpensePlan::IsInUse() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // The working plan is asked for only when the farm has plans.
    if (!farm || farm->Plans().Count() == 0) return false;
    // The plan the working plan prices with, its own choice or the farm's default.
    return farm->Plan()->ExpensePlan() == this;
}

void TExpensePlan::Change() {
    TFarmObject::Change();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Loading is tested before IsInUse, so the working plan is not looked up while the farm loads.
    if (farm && !farm->Loading() && IsInUse()) farm->TouchFinancial();
}

void TExpensePlan::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TExpensePlan::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

void TExpensePlan::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FSystem.WriteStream(s);
    FSystemDNZ.WriteStream(s);
    FYears->WriteStream(s);
}

void TExpensePlan::ReadStream(MemoryStream& s) {
    // This layout carries no identity, so without the clear the object would keep the one it had
    // before the read.
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
    FSystem.ReadStream(s);
    FSystemDNZ.ReadStream(s);
    FYears->ReadStream(s);
}

}  // namespace verdane
