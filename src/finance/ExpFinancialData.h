/*
 * Declares a set of farm expense figures that can be reached by Item, by child index or by named
 * accessor. All three lead to the same array slot, because an Item's number is also its child
 * index. Accessors for lines come in pairs, a mutable one for writing and a const one for reading,
 * while a total has a const one only, which recomputes before returning. Since even a const read
 * of a total writes to its slot, reading one object from two threads at once needs outside
 * locking.
 */
#pragma once

#include "finance/FinancialData.h"

#include <array>
#include <cstdint>

namespace verdane {

// A plan's farm expenses of one period or set of periods: 36 expense lines and 15 group and
// grand totals, each a farmer and sharemilker pair. Children, in order, are the 51 nodes under the
// names of their accessors; a total is recomputed from the lines (and the totals it names) at
// every read. Owned by the plan's financial data of a period or set; never stored.
class TExpFinancialData : public TFinancialData {
public:
    // The children in order; the lines and totals interleaved as the statements group them.
    enum class Item : std::uint8_t {
        // Numbers start at 0 and rise by one, and serve as index into both the name table and
        // FNodes. Inserting an item shifts the child index of everything after it.
        Wages,
        MgtWage,
        TotWages,
        Health,
        Breeding,
        ShedCost,
        Electricity,
        TotStock,
        Conservation,
        CashCrop,
        FeedCrop,
        BoughtFeed,
        CalfFeed,
        // Counted in TotFeed and Total, but left out of TotFeedCash and so of TotOperating, Total1
        // and TotVariable; CashTotal takes it off as well.
        Inventory,
        TotFeed,
        TotFeedCash,
        GrazingOff,
        RunOff,
        // Counted in TotGrazing, and through it in TotOperating, Total and Total1; left out of
        // TotGrazingCash, CashTotal and TotVariable.
        RunOffAdj,
        TotGrazing,
        // Comes to GrazingOff plus RunOff. No other total builds on it.
        TotGrazingCash,
        Fertiliser,
        // Enters TotVariable on its own as well as TotFertiliser, so those two totals overlap and
        // must not be added together.
        Nitrogen,
        TotFertiliser,
        Irrigation,
        Regrassing,
        WeedPest,
        Vehicles,
        Fuel,
        RMLand,
        RMPlant,
        Freight,
        Misc,
        TotWorking,
        Admin,
        Insurance,
        ACC,
        Rates,
        TotOverheads,
        // Belongs to no group: TotOperating and Total add it directly, and CashTotal takes it off
        // again.
        Depreciation,
        // Covers every line above except Inventory; Lease and the lines after it are left to
        // TotOther.
        TotOperating,
        Lease,
        Interest,
        Principal,
        Drawings,
        Taxation,
        TotOther,
        Total,
        Total1,
        CashTotal,
        TotVariable
    };
    // Must equal the number of enumerators, as it sizes the name table and the slots and bounds
    // the child index. A new item needs an enumerator, a table row and an accessor, and a total
    // also needs a case in total().
    static constexpr int ItemCount = 51;

    explicit TExpFinancialData(TDataParent parent);

    // Constant: no reader relates expenses to dry matter.
    float DM() const override { return 10000.0f; }
    // The lines to 0; the totals follow at their next read.
    void Clear() override;
    // Adds each line of data into the same line; the totals follow.
    void AddFrom(const TExpFinancialData& data, bool adjacent);

    // Looks the answer up in the name table without a range check, so item must be one of the
    // enumerators.
    static bool IsTotal(Item item);
    // A line, or a total recomputed now.
    const TFinancialParameter& Get(Item item) const;

    // The mutable form is for writing a line. In a const context, as inside total(), the const
    // form is picked; neither does any arithmetic.
    TFinancialParameter& Wages() { return node(Item::Wages); }
    const TFinancialParameter& Wages() const { return node(Item::Wages); }
    TFinancialParameter& MgtWage() { return node(Item::MgtWage); }
    const TFinancialParameter& MgtWage() const { return node(Item::MgtWage); }
    // Returns the slot itself and not a copy: a reference kept from an earlier call shows the old
    // sum until some read recomputes the total. Call again after changing a line.
    const TFinancialParameter& TotWages() const { return total(Item::TotWages); }
    TFinancialParameter& Health() { return node(Item::Health); }
    const TFinancialParameter& Health() const { return node(Item::Health); }
    TFinancialParameter& Breeding() { return node(Item::Breeding); }
    const TFinancialParameter& Breeding() const { return node(Item::Breeding); }
    TFinancialParameter& ShedCost() { return node(Item::ShedCost); }
    const TFinancialParameter& ShedCost() const { return node(Item::ShedCost); }
    TFinancialParameter& Electricity() { return node(Item::Electricity); }
    const TFinancialParameter& Electricity() const { return node(Item::Electricity); }
    const TFinancialParameter& TotStock() const { return total(Item::TotStock); }
    TFinancialParameter& Conservation() { return node(Item::Conservation); }
    const TFinancialParameter& Conservation() const { return node(Item::Conservation); }
    TFinancialParameter& CashCrop() { return node(Item::CashCrop); }
    const TFinancialParameter& CashCrop() const { return node(Item::CashCrop); }
    TFinancialParameter& FeedCrop() { return node(Item::FeedCrop); }
    const TFinancialParameter& FeedCrop() const { return node(Item::FeedCrop); }
    TFinancialParameter& BoughtFeed() { return node(Item::BoughtFeed); }
    const TFinancialParameter& BoughtFeed() const { return node(Item::BoughtFeed); }
    TFinancialParameter& CalfFeed() { return node(Item::CalfFeed); }
    const TFinancialParameter& CalfFeed() const { return node(Item::CalfFeed); }
    TFinancialParameter& Inventory() { return node(Item::Inventory); }
    const TFinancialParameter& Inventory() const { return node(Item::Inventory); }
    const TFinancialParameter& TotFeed() const { return total(Item::TotFeed); }
    const TFinancialParameter& TotFeedCash() const { return total(Item::TotFeedCash); }
    TFinancialParameter& GrazingOff() { return node(Item::GrazingOff); }
    const TFinancialParameter& GrazingOff() const { return node(Item::GrazingOff); }
    TFinancialParameter& RunOff() { return node(Item::RunOff); }
    const TFinancialParameter& RunOff() const { return node(Item::RunOff); }
    TFinancialParameter& RunOffAdj() { return node(Item::RunOffAdj); }
    const TFinancialParameter& RunOffAdj() const { return node(Item::RunOffAdj); }
    const TFinancialParameter& TotGrazing() const { return total(Item::TotGrazing); }
    const TFinancialParameter& TotGrazingCash() const { return total(Item::TotGrazingCash); }
    TFinancialParameter& Fertiliser() { return node(Item::Fertiliser); }
    const TFinancialParameter& Fertiliser() const { return node(Item::Fertiliser); }
    TFinancialParameter& Nitrogen() { return node(Item::Nitrogen); }
    const TFinancialParameter& Nitrogen() const { return node(Item::Nitrogen); }
    const TFinancialParameter& TotFertiliser() const { return total(Item::TotFertiliser); }
    TFinancialParameter& Irrigation() { return node(Item::Irrigation); }
    const TFinancialParameter& Irrigation() const { return node(Item::Irrigation); }
    TFinancialParameter& Regrassing() { return node(Item::Regrassing); }
    const TFinancialParameter& Regrassing() const { return node(Item::Regrassing); }
    TFinancialParameter& WeedPest() { return node(Item::WeedPest); }
    const TFinancialParameter& WeedPest() const { return node(Item::WeedPest); }
    TFinancialParameter& Vehicles() { return node(Item::Vehicles); }
    const TFinancialParameter& Vehicles() const { return node(Item::Vehicles); }
    TFinancialParameter& Fuel() { return node(Item::Fuel); }
    const TFinancialParameter& Fuel() const { return node(Item::Fuel); }
    TFinancialParameter& RMLand() { return node(Item::RMLand); }
    const TFinancialParameter& RMLand() const { return node(Item::RMLand); }
    TFinancialParameter& RMPlant() { return node(Item::RMPlant); }
    const TFinancialParameter& RMPlant() const { return node(Item::RMPlant); }
    TFinancialParameter& Freight() { return node(Item::Freight); }
    const TFinancialParameter& Freight() const { return node(Item::Freight); }
    TFinancialParameter& Misc() { return node(Item::Misc); }
    const TFinancialParameter& Misc() const { return node(Item::Misc); }
    const TFinancialParameter& TotWorking() const { return total(Item::TotWorking); }
    TFinancialParameter& Admin() { return node(Item::Admin); }
    const TFinancialParameter& Admin() const { return node(Item::Admin); }
    TFinancialParameter& Insurance() { return node(Item::Insurance); }
    const TFinancialParameter& Insurance() const { return node(Item::Insurance); }
    TFinancialParameter& ACC() { return node(Item::ACC); }
    const TFinancialParameter& ACC() const { return node(Item::ACC); }
    TFinancialParameter& Rates() { return node(Item::Rates); }
    const TFinancialParameter& Rates() const { return node(Item::Rates); }
    const TFinancialParameter& TotOverheads() const { return total(Item::TotOverheads); }
    TFinancialParameter& Depreciation() { return node(Item::Depreciation); }
    const TFinancialParameter& Depreciation() const { return node(Item::Depreciation); }
    // One read recomputes the seven group totals under it, so in a loop it pays to call this once
    // and keep the result.
    const TFinancialParameter& TotOperating() const { return total(Item::TotOperating); }
    TFinancialParameter& Lease() { return node(Item::Lease); }
    const TFinancialParameter& Lease() const { return node(Item::Lease); }
    TFinancialParameter& Interest() { return node(Item::Interest); }
    const TFinancialParameter& Interest() const { return node(Item::Interest); }
    TFinancialParameter& Principal() { return node(Item::Principal); }
    const TFinancialParameter& Principal() const { return node(Item::Principal); }
    TFinancialParameter& Drawings() { return node(Item::Drawings); }
    const TFinancialParameter& Drawings() const { return node(Item::Drawings); }
    TFinancialParameter& Taxation() { return node(Item::Taxation); }
    const TFinancialParameter& Taxation() const { return node(Item::Taxation); }
    const TFinancialParameter& TotOther() const { return total(Item::TotOther); }
    const TFinancialParameter& Total() const { return total(Item::Total); }
    const TFinancialParameter& Total1() const { return total(Item::Total1); }
    // Refreshes Total and the eight group totals under it before taking three lines off.
    const TFinancialParameter& CashTotal() const { return total(Item::CashTotal); }
    const TFinancialParameter& TotVariable() const { return total(Item::TotVariable); }

    // Totals count as children too, so a walk over all indexes recomputes each total, some of them
    // several times.
    int GetChildCount() const override { return ItemCount; }
    std::string GetChildName(int index) const override;
    // A total is recomputed before it is handed out.
    TDataNode* GetChild(int index) const override;

private:
    // Const yet returns a mutable reference, which the mutable array allows; total() needs it to
    // refill its slots. It has no range check and gives a total's slot as last computed, so go
    // through total() or Get for a current figure.
    TFinancialParameter& node(Item item) const { return FNodes[static_cast<std::size_t>(item)]; }
    // Expects a total; given a line, it returns the stored figure as it stands.
    const TFinancialParameter& total(Item item) const;

    // Lines and result holders by index; the holders change on every read, hence mutable.
    mutable std::array<TFinancialParameter, ItemCount> FNodes;
};

}  // namespace verdane
