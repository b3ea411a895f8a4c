/*
 * Holds three stored milk payment parts and a total that Tot rebuilds from them into a mutable
 * member. Reads by child index go through the same Tot, so the node tree and direct callers get
 * the same figures. Dry matter is not kept here but asked of the parent.
 */
#include "finance/SimpleMilkFinancialItem.h"

#include "finance/MilkFinancialData.h"

namespace verdane {

TSimpleMilkFinancialItem::TSimpleMilkFinancialItem(TMilkFinancialData* parent)
    : TFinancialData(static_cast<const TDataNode*>(parent)),
      FParent(parent),
      FBase(this),
      FValueAdd(this),
      FPremium(this),
      FTotal(this) {}

const TStockFinancialParameter& TSimpleMilkFinancialItem::Tot() const {
    SetSignedSum(FTotal, {{&FBase, 1}, {&FValueAdd, 1}, {&FPremium, 1}});
    // Kilograms and head count are not summed over the parts: with a base of 1000 kg the total
    // reads 1000 kg, whatever the other two carry.
    FTotal.SetTotKg(FBase.TotKg());
    FTotal.SetTotNumber(FBase.TotNumber());
    return FTotal;
}

// FTotal is left out because the next Tot overwrites it from the combined parts.
void TSimpleMilkFinancialItem::AddFrom(const TSimpleMilkFinancialItem& x, bool adjacent) {
    FBase.AddFrom(x.FBase, adjacent);
    FValueAdd.AddFrom(x.FValueAdd, adjacent);
    FPremium.AddFrom(x.FPremium, adjacent);
}

void TSimpleMilkFinancialItem::Clear() {
    FBase.Clear();
    FValueAdd.Clear();
    FPremium.Clear();
}

float TSimpleMilkFinancialItem::DM() const {
    return FParent ? FParent->DM() : 0.0f;
}

std::string TSimpleMilkFinancialItem::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "Base";
        case 1:
            return "ValueAdd";
        case 2:
            return "Premium";
        case 3:
            return "Total";
        default:
            return {};
    }
}

TDataNode* TSimpleMilkFinancialItem::GetChild(int index) const {
    auto* self = const_cast<TSimpleMilkFinancialItem*>(this);
    switch (index) {
        case 0:
            return &self->FBase;
        case 1:
            return &self->FValueAdd;
        case 2:
            return &self->FPremium;
        case 3:
            // Going through Tot refreshes the total first; anything written to this node is lost
            // at the next read.
            return const_cast<TStockFinancialParameter*>(&Tot());
        default:
            return nullptr;
    }
}

}  // namespace verdane
