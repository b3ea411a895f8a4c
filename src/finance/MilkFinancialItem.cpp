/*
 * Keeps the dollars and kilograms of fat and protein for one payment part and derives totals and
 * rates from them. The four leaves are the only real state: both totals are mutable members
 * refilled whenever they are asked for, so the rates and the tree access go through Tot and TotKg
 * rather than the members.
 */
#include "finance/MilkFinancialItem.h"

#include "finance/MilkFinancialData.h"

#include <array>
#include <string_view>

namespace verdane {

// Kilograms sit in the same leaf type as money, so Dollars() on kg yields kilograms. $450 over 100
// kg gives 450; zero or negative kilograms give 0.
float CentsPerKg(const TFinancialParameter& dollars, const TFinancialParameter& kg) {
    const float total = kg.Dollars();
    return total > 0.0f ? dollars.Dollars() * 100.0f / total : 0.0f;
}

TMilkFinancialItem::TMilkFinancialItem(TMilkFinancialData* parent)
    : TFinancialData(static_cast<const TDataNode*>(parent)),
      FParent(parent),
      FFat(this),
      FProtein(this),
      FTotal(this),
      FFatKg(this),
      FProteinKg(this),
      FTotalKg(this) {}

const TStockFinancialParameter& TMilkFinancialItem::Tot() const {
    SetSignedSum(FTotal, {{&FFat, 1}, {&FProtein, 1}});
    FTotal.SetTotKg(FFat.TotKg() + FProtein.TotKg());
    // The number is taken over, not added: 200 for fat and 200 for protein stay 200.
    FTotal.SetTotNumber(FFat.TotNumber());
    return FTotal;
}

const TStockFinancialParameter& TMilkFinancialItem::TotKg() const {
    SetSignedSum(FTotalKg, {{&FFatKg, 1}, {&FProteinKg, 1}});
    return FTotalKg;
}

float TMilkFinancialItem::FatRate() const {
    return CentsPerKg(FFat, FFatKg);
}

float TMilkFinancialItem::ProRate() const {
    return CentsPerKg(FProtein, FProteinKg);
}

// Weighted by kilograms: $300 for 100 kg and $600 for 80 kg give 500, not the 525 midway between
// 300 and 750.
float TMilkFinancialItem::TotRate() const {
    return CentsPerKg(Tot(), TotKg());
}

// The totals are left out here and in Clear because their next read overwrites them.
void TMilkFinancialItem::AddFrom(const TMilkFinancialItem& x, bool adjacent) {
    FFat.AddFrom(x.FFat, adjacent);
    FProtein.AddFrom(x.FProtein, adjacent);
    FFatKg.AddFrom(x.FFatKg, adjacent);
    FProteinKg.AddFrom(x.FProteinKg, adjacent);
}

void TMilkFinancialItem::Clear() {
    FFat.Clear();
    FProtein.Clear();
    FFatKg.Clear();
    FProteinKg.Clear();
}

float TMilkFinancialItem::DM() const {
    return FParent ? FParent->DM() : 0.0f;
}

std::string TMilkFinancialItem::GetChildName(int index) const {
    static constexpr std::array<std::string_view, 6> names = {"Fat",   "Protein",   "Total",
                                                              "FatKg", "ProteinKg", "TotalKg"};
    if (index < 0 || index >= 6) return {};
    return std::string(names[static_cast<std::size_t>(index)]);
}

TDataNode* TMilkFinancialItem::GetChild(int index) const {
    auto* self = const_cast<TMilkFinancialItem*>(this);
    switch (index) {
        case 0:
            return &self->FFat;
        case 1:
            return &self->FProtein;
        case 2:
            // Going through Tot() refreshes the sum before the tree sees it; anything written into
            // the returned node is lost at the next read.
            return const_cast<TStockFinancialParameter*>(&Tot());
        case 3:
            return &self->FFatKg;
        case 4:
            return &self->FProteinKg;
        case 5:
            return const_cast<TStockFinancialParameter*>(&TotKg());
        default:
            return nullptr;
    }
}

}  // namespace verdane
