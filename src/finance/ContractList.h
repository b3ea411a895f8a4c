#pragma once

#include "Common/StoreList.h"
#include "finance/Contract.h"

#include <string>
#include <vector>

namespace verdane {

// One entry of a contract drop-down: the text shown and the contract it stands for (none for
// "None").
struct ContractItem {
    std::string text;
    TContract* contract = nullptr;
};
using ContractItems = std::vector<ContractItem>;

// Upper-cased names compared by character code, for the sorted views.
int CompareContractNames(const TContract& a, const TContract& b);

// The farm's contracts of one kind; owns them. Created with the class of its kind, so that
// AddItem makes a contract of that kind.
class TContractList : public TStoreList {
public:
    static const ClassInfo& Info;
    explicit TContractList(TUndoObject* parent, const ClassInfo* itemClass = nullptr)
        : TStoreList(parent, itemClass) {}

    // A new contract of the list's kind; reports the change.
    TContract* AddItem() override;
    // Takes the contract off every mob of the farm that is grazed on or off under it, through the
    // mobs' undoable setters, then deletes it undoably.
    void DeleteItem(int index) override;
    // The list-index error outside the list.
    TContract* GetContract(int index) const;
    // "None" first, then every contract in list order.
    void FillItemList(ContractItems& items) const;
    // Undoable; equal names keep their order.
    void SortByName();
};

}  // namespace verdane
