/*
 * Looks up, creates, refreshes and deletes the farm's price sets, telling automatic from ordinary
 * ones by their flag and not by name. UpdateFrom ties the parts together: it makes sure an
 * automatic set exists, then copies one ordinary set of another list into it. Deletion and change
 * reports also reach the owning farm, when there is one, before the base list acts.
 */
#include "stock/PriceList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/LifetimeID.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "stock/Price.h"
#include "stock/StockAccess.h"

#include <memory>

namespace verdane {

const ClassInfo& TPriceList::Info = RegisterClass<TPriceList>("TPriceList");

TPriceList::TPriceList(TUndoObject* parent) : TFarmList(parent, &TPrice::Info) {}

TUndoObject* TPriceList::AddItem() {
    // The name is settled before the new set joins the list, so the set cannot clash with itself.
    const std::string name = UniqueName("Schedule", true);
    auto* set = static_cast<TPrice*>(Add(std::make_unique<TPrice>(this)));
    set->SetName(name);
    Change();
    return set;
}

TPrice* TPriceList::GetPrice(int j) const {
    return static_cast<TPrice*>(GetItem(j));
}

TPrice* TPriceList::AutoPrices() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPrice(i)->Auto()) return GetPrice(i);
    return nullptr;
}

TPrice* TPriceList::FirstNonAuto() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetPrice(i)->Auto()) return GetPrice(i);
    return nullptr;
}

TPrice* TPriceList::SecondNonAuto() const {
    // Remembers the first ordinary set as a fallback: Auto, A, B gives B, while Auto, A gives A.
    TPrice* first = nullptr;
    for (int i = 0; i < Count(); ++i) {
        if (GetPrice(i)->Auto()) continue;
        if (first) return GetPrice(i);
        first = GetPrice(i);
    }
    return first;
}

void TPriceList::RemoveAutoPrices() {
    // No set is deleted; SetAuto also applies the naming rule, so a former automatic set loses its
    // "Auto-" prefix.
    for (int i = 0; i < Count(); ++i) GetPrice(i)->SetAuto(false);
}

void TPriceList::EnsureAutoPriceExists(bool afterRead) {
    if (Any() && GetPrice(0)->Auto()) return;
    auto set = std::make_unique<TPrice>(this);
    if (afterRead) set->LifetimeID().Clear();
    set->SetName("Auto-Prices");
    set->SetAuto(true);
    set->SetAutoLastUpdated(0.0);
    set->SetSystem(true);
    set->PriceCal().Display()->SetStart1Code(201006);
    set->PriceCal().Display()->SetCount(12);
    set->SetAutoLastUpdated(EncodeDate(2011, 7, 1));
    Insert(0, std::move(set));
}

void TPriceList::UpdateFrom(TPriceList& x) {
    bool southIsland = false;
    if (auto* farm = GetAncestor<StockFarmAccess>()) {
        // A positive context region takes precedence; the dairy region is asked only without one.
        if (farm->ContextRegion() > 0) {
            southIsland = farm->ContextSouthIsland();
        } else {
            const int region = farm->FarmDairyRegion();
            southIsland = region == 6 || region == 7 || region == 8;
        }
    }
    EnsureAutoPriceExists();
    TPrice* target = AutoPrices();
    if (!target) return;
    TPrice* source = southIsland ? x.SecondNonAuto() : x.FirstNonAuto();
    if (source) target->Assign(*source);
    target->SetAutoLastUpdated(Now());
    // The source is an ordinary set, so the flag is set again after the copy. Without a source the
    // old content stays, newly stamped.
    target->SetAuto(true);
}

void TPriceList::DeleteItem(int Index) {
    // With PriceIndex 3, deleting item 1 makes it 2; deleting item 3 or a later one leaves it at
    // 3.
    if (auto* farm = GetAncestor<StockFarmAccess>())
        if (Index < farm->PriceIndex()) farm->SetPriceIndex(farm->PriceIndex() - 1);
    TFarmList::DeleteItem(Index);
}

void TPriceList::Change() {
    if (!Suppressed())
        if (auto* farm = GetAncestor<StockFarmAccess>()) farm->TouchFinancial();
    TFarmList::Change();
}

}  // namespace verdane
