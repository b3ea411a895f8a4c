/*
 * Manages the contracts of one kind and keeps the mobs' references to them valid. Deletion first
 * walks all plans of the farm to release the contract and only then removes it. Sorting and the
 * drop-down entries work on the same owned contracts, so entries filled earlier must be rebuilt
 * after a deletion.
 */
#include "finance/ContractList.h"

#include "Common/ClassRegistry.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Strings.h"

namespace verdane {

const ClassInfo& TContractList::Info = RegisterClass<TContractList>("TContractList");

int CompareContractNames(const TContract& a, const TContract& b) {
    return UpperCase(a.Name()).compare(UpperCase(b.Name()));
}

TContract* TContractList::AddItem() {
    // The cast relies on the list having been created with a class derived from TContract.
    auto* contract = static_cast<TContract*>(TStoreList::AddItem());
    Change();
    return contract;
}

void TContractList::DeleteItem(int index) {
    // Fetched first, so an index outside the list fails before any mob is touched.
    TContract* contract = GetContract(index);
    if (auto* farm = dynamic_cast<TFarm*>(FindFarm(this))) {
        TPlanList& plans = farm->Plans();
        for (int p = 0; p < plans.Count(); ++p)
            ForEachMob(*plans.GetPlan(p), [&](TMob& mob) {
                // On and off are tested separately because one mob may use the same contract for
                // both. Mobs on other contracts are not set.
                if (mob.ContractOn() == contract) mob.SetContractOn(nullptr);
                if (mob.ContractOff() == contract) mob.SetContractOff(nullptr);
            });
    }
    // Last, so that no mob of the farm still points at the contract when it is deleted.
    TStoreList::DeleteItem(index);
}

TContract* TContractList::GetContract(int index) const {
    return static_cast<TContract*>(GetItem(index));
}

void TContractList::FillItemList(ContractItems& items) const {
    items.clear();
    items.push_back({"None", nullptr});
    for (int i = 0; i < Count(); ++i) {
        TContract* contract = GetContract(i);
        items.push_back({contract->Name(), contract});
    }
}

void TContractList::SortByName() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        return CompareContractNames(static_cast<TContract&>(*a), static_cast<TContract&>(*b));
    });
}

}  // namespace verdane
