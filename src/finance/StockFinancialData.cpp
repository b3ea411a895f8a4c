/*
 * Derives the totals of a stock money record from its stored leaves and offers both through one
 * indexed child list. Each derived getter refills its own mutable member and returns a reference
 * to it, running the getters it depends on first, so a read of Margin works down through Revenue
 * and Costs to the leaves. A reference kept from an earlier read shows the old figures until its
 * getter runs again. Because const reads write to the object, two threads must not read derived
 * values of one object at the same time.
 */
#include "finance/StockFinancialData.h"

#include <array>
#include <string_view>

namespace verdane {

namespace {

// The position of a name is its child index and has to agree with the case numbers in GetChild:
// index 4 is "CostsExclInterest" here and CostsExclInterest() there. A new child needs a name, a
// case and a higher ChildCountValue; too few names would still compile and leave empty ones at the
// end.
constexpr std::array<std::string_view, TStockFinancialData::ChildCountValue> ChildNames = {
    "CapValStart",
    "CapValEnd",
    "CapValChange",
    "Costs",
    "CostsExclInterest",
    "GrazingOn",
    "InternalSales",
    "InternalPurchases",
    "Margin",
    "Milk",
    "NetSales",
    "NetInternalSales",
    "Purchases",
    "Revenue",
    "CashRevenue",
    "Store",
    "TotMilk",
    "TotMilkStandard",
    "TotMilkValueAdd",
    "TotMilkPremium",
    "TotMilkDividend",
    "TotMilkLastYear",
    "TotMilkThisYear",
    "Works",
    "ModelGrazingOff",
    "ModelHealth",
    "ModelBreeding",
    "ModelInterest",
    "ModelShedCost"};

}  // namespace

TStockFinancialData::TStockFinancialData(TDataParent parent)
    : TFinancialData(parent),
      FCapValStart(this),
      FCapValEnd(this),
      FStore(this),
      FWorks(this),
      FPurchases(this),
      FGrazingOn(this),
      FMilk(this),
      FInternalSales(this),
      FInternalPurchases(this),
      FModelHealth(this),
      FModelInterest(this),
      FModelGrazingOff(this),
      FModelBreeding(this),
      FModelShedCost(this),
      FCosts(this),
      FRevenue(this),
      FCashRevenue(this),
      FNetSales(this),
      FCapValChange(this),
      FCostsExclInterest(this),
      FNetInternalSales(this),
      FTotMilk(this),
      FTotMilkStandard(this),
      FTotMilkValueAdd(this),
      FTotMilkPremium(this),
      FTotMilkDividend(this),
      FTotMilkLastYear(this),
      FTotMilkThisYear(this),
      FMargin(this) {}

const TFinancialParameter& TStockFinancialData::CapValChange() const {
    // End less start, so a rise counts as income in Revenue: 1000 at the start and 1200 at the end
    // give 200, the reverse gives -200.
    SetSignedSum(FCapValChange, {{&FCapValEnd, 1}, {&FCapValStart, -1}});
    return FCapValChange;
}

const TFinancialParameter& TStockFinancialData::CostsExclInterest() const {
    SetSignedSum(
        FCostsExclInterest,
        {{&FModelHealth, 1}, {&FModelGrazingOff, 1}, {&FModelShedCost, 1}, {&FModelBreeding, 1}});
    return FCostsExclInterest;
}

const TFinancialParameter& TStockFinancialData::Costs() const {
    // Interest joins only at this level, so the two cost totals differ by exactly FModelInterest.
    SetSignedSum(FCosts, {{&CostsExclInterest(), 1}, {&FModelInterest, 1}});
    return FCosts;
}

const TFinancialParameter& TStockFinancialData::NetSales() const {
    // Purchases are held as positive amounts and subtracted here: store sales of 500, works sales
    // of 300 and purchases of 200 give 600.
    SetSignedSum(FNetSales, {{&FStore, 1}, {&FWorks, 1}, {&FPurchases, -1}});
    return FNetSales;
}

const TFinancialParameter& TStockFinancialData::NetInternalSales() const {
    SetSignedSum(FNetInternalSales, {{&FInternalSales, 1}, {&FInternalPurchases, -1}});
    return FNetInternalSales;
}

const TFinancialParameter& TStockFinancialData::Revenue() const {
    // Each nested getter fills a different member, so the references gathered in this list stay
    // valid together while the sum is formed.
    SetSignedSum(FRevenue, {{&NetSales(), 1},
                            {&NetInternalSales(), 1},
                            {&FGrazingOn, 1},
                            {&CapValChange(), 1},
                            {&TotMilk(), 1}});
    return FRevenue;
}

const TFinancialParameter& TStockFinancialData::CashRevenue() const {
    // Unlike Revenue, this leaves out internal trade and the change in capital value. With net
    // sales of 600, grazing of 50, milk of 1000, net internal sales of 100 and a capital change of
    // 200, it gives 1650 where Revenue gives 1950.
    SetSignedSum(FCashRevenue, {{&NetSales(), 1}, {&FGrazingOn, 1}, {&TotMilk(), 1}});
    return FCashRevenue;
}

const TFinancialParameter& TStockFinancialData::Margin() const {
    // Subtracts the full costs, modelled interest included, from the revenue that counts capital
    // change and internal trade; CashRevenue plays no part.
    SetSignedSum(FMargin, {{&Revenue(), 1}, {&Costs(), -1}});
    return FMargin;
}

const TStockFinancialParameter& TStockFinancialData::TotMilkStandard() const {
    // Takes in the Increase2 payment as well, which TotMilkLastYear also counts, so this total and
    // the year totals are two ways of cutting the same milk money and must not be added together.
    SetSignedSum(FTotMilkStandard, {{&FMilk.Standard1().Tot(), 1},
                                    {&FMilk.Increase1().Tot(), 1},
                                    {&FMilk.Increase2().Tot(), 1},
                                    {&FMilk.VolumeAdj1(), 1},
                                    {&FMilk.DairyNZLevy1(), 1},
                                    {&FMilk.Brazil().Tot(), 1},
                                    {&FMilk.Simple().Base(), 1}});
    // The kilograms are set after the sum and come from Standard1 alone, so further payments on
    // the milk do not raise the quantity that dollars per kg are divided by.
    FTotMilkStandard.SetTotKg(FMilk.Standard1().Tot().TotKg());
    return FTotMilkStandard;
}

const TStockFinancialParameter& TStockFinancialData::TotMilkValueAdd() const {
    SetSignedSum(FTotMilkValueAdd, {{&FMilk.ValueAdd1().Tot(), 1},
                                    {&FMilk.ValueAdd2().Tot(), 1},
                                    {&FMilk.ValueAddIncr2().Tot(), 1},
                                    {&FMilk.Simple().ValueAdd(), 1}});
    FTotMilkValueAdd.SetTotKg(FMilk.Standard1().Tot().TotKg());
    return FTotMilkValueAdd;
}

const TStockFinancialParameter& TStockFinancialData::TotMilkPremium() const {
    SetSignedSum(FTotMilkPremium, {{&FMilk.Premium(), 1}, {&FMilk.Simple().Premium(), 1}});
    FTotMilkPremium.SetTotKg(FMilk.Standard1().Tot().TotKg());
    return FTotMilkPremium;
}

const TStockFinancialParameter& TStockFinancialData::TotMilkDividend() const {
    SetSignedSum(FTotMilkDividend, {{&FMilk.Dividend1(), 1}, {&FMilk.Dividend2(), 1}});
    FTotMilkDividend.SetTotKg(FMilk.Standard1().Tot().TotKg());
    return FTotMilkDividend;
}

const TStockFinancialParameter& TStockFinancialData::TotMilk() const {
    // The reference is kept because its kilograms are needed after the sum; this avoids building
    // the standard total a second time.
    const TStockFinancialParameter& standard = TotMilkStandard();
    SetSignedSum(
        FTotMilk,
        {{&standard, 1}, {&TotMilkValueAdd(), 1}, {&TotMilkPremium(), 1}, {&TotMilkDividend(), 1}});
    FTotMilk.SetTotKg(standard.TotKg());
    return FTotMilk;
}

// Together with TotMilkThisYear this splits the milk money by year without overlap. The two add up
// to TotMilk less TotMilkDividend, since neither lists a dividend; a payment added to one of the
// milk totals needs a place in one of these two to keep that true.
const TStockFinancialParameter& TStockFinancialData::TotMilkLastYear() const {
    SetSignedSum(FTotMilkLastYear, {{&FMilk.Increase2().Tot(), 1},
                                    {&FMilk.ValueAdd2().Tot(), 1},
                                    {&FMilk.ValueAddIncr2().Tot(), 1}});
    // Last year's payments are measured over the kilograms of Increase2, not those of Standard1 as
    // in the other milk totals.
    FTotMilkLastYear.SetTotKg(FMilk.Increase2().Tot().TotKg());
    return FTotMilkLastYear;
}

const TStockFinancialParameter& TStockFinancialData::TotMilkThisYear() const {
    SetSignedSum(FTotMilkThisYear, {{&FMilk.Standard1().Tot(), 1},
                                    {&FMilk.Increase1().Tot(), 1},
                                    {&FMilk.ValueAdd1().Tot(), 1},
                                    {&FMilk.Brazil().Tot(), 1},
                                    {&FMilk.VolumeAdj1(), 1},
                                    {&FMilk.DairyNZLevy1(), 1},
                                    {&FMilk.Premium(), 1},
                                    {&FMilk.Simple().Base(), 1},
                                    {&FMilk.Simple().ValueAdd(), 1},
                                    {&FMilk.Simple().Premium(), 1}});
    FTotMilkThisYear.SetTotKg(FMilk.Standard1().Tot().TotKg());
    return FTotMilkThisYear;
}

void TStockFinancialData::AddFrom(const TStockFinancialData& x, bool adjacent) {
    AddFromWithoutMilk(x, adjacent);
    FMilk.AddFrom(x.FMilk, adjacent);
}

void TStockFinancialData::AddFromWithoutMilk(const TStockFinancialData& x, bool adjacent) {
    // Dry matter is a plain sum in both modes; adjacent matters only to the leaves, which treat
    // their largest head number differently.
    FDMEaten += x.FDMEaten;
    FCapValStart.AddFrom(x.FCapValStart, adjacent);
    FCapValEnd.AddFrom(x.FCapValEnd, adjacent);
    FModelHealth.AddFrom(x.FModelHealth, adjacent);
    FModelInterest.AddFrom(x.FModelInterest, adjacent);
    FModelBreeding.AddFrom(x.FModelBreeding, adjacent);
    FModelGrazingOff.AddFrom(x.FModelGrazingOff, adjacent);
    FModelShedCost.AddFrom(x.FModelShedCost, adjacent);
    FGrazingOn.AddFrom(x.FGrazingOn, adjacent);
    FInternalSales.AddFrom(x.FInternalSales, adjacent);
    FInternalPurchases.AddFrom(x.FInternalPurchases, adjacent);
    FStore.AddFrom(x.FStore, adjacent);
    FWorks.AddFrom(x.FWorks, adjacent);
    // The derived members are absent because their next read rebuilds them from the leaves added
    // above. FIntact is not changed either, so marking the result as current is left to the
    // caller.
    FPurchases.AddFrom(x.FPurchases, adjacent);
}

void TStockFinancialData::AddFrom(const TDataNode& source) {
    AddFrom(sameKind<TStockFinancialData>(source), false);
}

// The first and last flags are ignored: each period is joined in the same way wherever it stands
// in the run.
void TStockFinancialData::AddAdjacent(const TDataNode& source, bool, bool) {
    AddFrom(sameKind<TStockFinancialData>(source), true);
}

void TStockFinancialData::Clear() {
    // The flag drops with the data, so an emptied set does not pass for a summed one. Derived
    // members keep their old figures until their getters next run.
    FIntact = false;
    FDMEaten = 0.0f;
    FCapValStart.Clear();
    FCapValEnd.Clear();
    FGrazingOn.Clear();
    FMilk.Clear();
    FModelShedCost.Clear();
    FModelHealth.Clear();
    FModelInterest.Clear();
    FModelBreeding.Clear();
    FModelGrazingOff.Clear();
    FInternalSales.Clear();
    FInternalPurchases.Clear();
    FStore.Clear();
    FWorks.Clear();
    FPurchases.Clear();
}

std::string TStockFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(ChildNames[static_cast<std::size_t>(index)]);
}

TDataNode* TStockFinancialData::GetChild(int index) const {
    auto* self = const_cast<TStockFinancialData*>(this);
    // Taking the base type lets one helper serve both the plain totals and the milk totals that
    // carry kilograms. The const is removed only to fit the return type: a caller's change to a
    // computed child lasts until the next read of it.
    const auto computed = [](const TFinancialParameter& value) {
        return const_cast<TFinancialParameter*>(&value);
    };
    switch (index) {
        case 0:
            return &self->FCapValStart;
        case 1:
            return &self->FCapValEnd;
        case 2:
            return computed(CapValChange());
        case 3:
            return computed(Costs());
        case 4:
            return computed(CostsExclInterest());
        case 5:
            return &self->FGrazingOn;
        case 6:
            return &self->FInternalSales;
        case 7:
            return &self->FInternalPurchases;
        case 8:
            return computed(Margin());
        case 9:
            return &self->FMilk;
        case 10:
            return computed(NetSales());
        case 11:
            return computed(NetInternalSales());
        case 12:
            return &self->FPurchases;
        case 13:
            return computed(Revenue());
        case 14:
            return computed(CashRevenue());
        case 15:
            return &self->FStore;
        case 16:
            return computed(TotMilk());
        case 17:
            return computed(TotMilkStandard());
        case 18:
            return computed(TotMilkValueAdd());
        case 19:
            return computed(TotMilkPremium());
        case 20:
            return computed(TotMilkDividend());
        case 21:
            return computed(TotMilkLastYear());
        case 22:
            return computed(TotMilkThisYear());
        case 23:
            return &self->FWorks;
        case 24:
            return &self->FModelGrazingOff;
        case 25:
            return &self->FModelHealth;
        case 26:
            return &self->FModelBreeding;
        case 27:
            return &self->FModelInterest;
        case 28:
            return &self->FModelShedCost;
        // An index outside 0 to 28 gives null, matching the empty name from GetChildName.
        default:
            return nullptr;
    }
}

}  // namespace verdane
