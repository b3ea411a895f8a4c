/*
 * Keeps a milk payment as separate base and adjustment parts and derives their total on demand.
 * Adding, clearing and setting days go to each part, while Tot rebuilds the shared FTotal on every
 * call, so the reference it returns is refreshed only by calling Tot again.
 */
#include "finance/BrazilMilkFinancialItem.h"

#include "finance/MilkFinancialData.h"

namespace verdane {

TBrazilMilkFinancialItem::TBrazilMilkFinancialItem(TMilkFinancialData* parent)
    : TFinancialData(static_cast<const TDataNode*>(parent)),
      FParent(parent),
      FBase(this),
      FFatAdj(this),
      FProAdj(this),
      FVolAdj(this),
      FTotal(this) {}

const TStockFinancialParameter& TBrazilMilkFinancialItem::Tot() const {
    SetSignedSum(FTotal, {{&FBase, 1}, {&FFatAdj, 1}, {&FProAdj, 1}, {&FVolAdj, 1}});
    // Kilograms and head count come from the base alone; the adjustments contribute nothing to
    // them.
    FTotal.SetTotKg(FBase.TotKg());
    FTotal.SetTotNumber(FBase.TotNumber());
    return FTotal;
}

void TBrazilMilkFinancialItem::AddFrom(const TBrazilMilkFinancialItem& x, bool adjacent) {
    FBase.AddFrom(x.FBase, adjacent);
    FFatAdj.AddFrom(x.FFatAdj, adjacent);
    FProAdj.AddFrom(x.FProAdj, adjacent);
    FVolAdj.AddFrom(x.FVolAdj, adjacent);
}

void TBrazilMilkFinancialItem::Clear() {
    FBase.Clear();
    FFatAdj.Clear();
    FProAdj.Clear();
    FVolAdj.Clear();
}

float TBrazilMilkFinancialItem::DM() const {
    return FParent ? FParent->DM() : 0.0f;
}

void TBrazilMilkFinancialItem::SetDays(float days) {
    TFinancialData::SetDays(days);
    FBase.SetDays(days);
    FFatAdj.SetDays(days);
    FProAdj.SetDays(days);
    FVolAdj.SetDays(days);
    // Tot makes no SetDays call of its own, so the total gets its days here.
    FTotal.SetDays(days);
}

}  // namespace verdane
