/*
 * Builds a table of dry matter eaten, with stock sources as rows and display periods as columns. A
 * fill clears the table, adds the rows, takes the columns from one stock list, and then values
 * each cell from its row's own stock list on the column's first day. Column sums and percentages
 * follow, and last the row colours and visibility. The row index ties the parts together: cell r
 * of a column belongs to row r of FMobs.
 */
#include "farm/AllocationData.h"

#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"

#include <algorithm>

namespace verdane {

namespace allocation_table {

// The owner's own stock results for the unit: empty when the owner is never in it.
TStockPeriodList& stockOfUnit(TStockPeriodListSet& set, int unit) {
    return static_cast<TStockPeriodList&>(set.GetListByUnit(unit));
}

// Standard DM eaten on the farm per day by the code, in the period holding the day; 0 when no
// period holds it.
float eatenOn(TStockPeriodList& list, std::int32_t day, char code) {
    TStockPeriod* period = list.GetByDate(day);
    if (!period) return 0;
    return period->withData([code](TStockData& data) {
        return data.OnFarm().All().Demand().Total().Eaten().StdDM().GetDailyByCode(code);
    });
}

// A row for each of the mobs that is not grazed off, in list order.
void addMobRows(TAllocationMobList& rows, TMobList& mobs) {
    for (int i = 0; i < mobs.Count(); ++i) {
        TMob& mob = *mobs.GetMob(i);
        // Skipped mobs make row numbers differ from mob numbers: if mob 0 is grazed off, mob 1
        // becomes row 0. Later steps therefore reach the mob through the row's source, not by its
        // index.
        if (mob.Ownership() == TOwnership::osGrazedOff) continue;
        TAllocationMob& row = rows.Add();
        row.SetName(mob.Name());
        row.SetSource(&mob);
    }
}

// The unit's stock results of the mob a row stands for.
TStockPeriodList& mobRowStock(const TAllocationMobList& rows, int row, int unit) {
    // The cast is unchecked and holds only for rows made by addMobRows; the plan fills store
    // enterprises or farm units as the source.
    auto* source = static_cast<TMob*>(rows.GetMob(row)->Source());
    return stockOfUnit(source->StockPeriods(), unit);
}

}  // namespace allocation_table

// Each cell is its own heap object, so the returned reference stays valid while more cells are
// added and ends with Clear.
TAllocationPeriodMob& TAllocationPeriod::Add() {
    return *FList.emplace_back(std::make_unique<TAllocationPeriodMob>());
}

TAllocationPeriodMob* TAllocationPeriod::GetMob(int index) const {
    // at() throws std::out_of_range for a bad index, a negative one included, since the cast turns
    // it into a huge value.
    return FList.at(static_cast<std::size_t>(index)).get();
}

// Cells of 5, 15 and 20 get running sums of 40, 35 and 20, and percentages of 100, 87.5 and 50.
// The first cell's sum is thus the column total.
void TAllocationPeriod::Update() {
    float total = 0;
    for (auto cell = FList.rbegin(); cell != FList.rend(); ++cell) {
        total += (*cell)->FDM;
        (*cell)->FDMCum = total;
    }
    // A second pass is needed because the total is known only after the first. A column without
    // intake gets 0 rather than a division by zero.
    for (auto& cell : FList) cell->FPct = total > 0 ? cell->FDMCum * 100 / total : 0;
    FDM = total;
}

TAllocationPeriod& TAllocationPeriodList::Add() {
    return *FList.emplace_back(std::make_unique<TAllocationPeriod>());
}

TAllocationPeriod* TAllocationPeriodList::GetPeriod(int index) const {
    return FList.at(static_cast<std::size_t>(index)).get();
}

void TAllocationPeriodList::Update() {
    for (auto& period : FList) period->Update();
}

float TAllocationPeriodList::MaxDM() const {
    float highest = 0;
    for (const auto& period : FList) highest = std::max(highest, period->DM());
    return highest;
}

TAllocationMob& TAllocationMobList::Add() {
    return *FList.emplace_back(std::make_unique<TAllocationMob>());
}

void TAllocationMobList::Clear() {
    // The visible list holds plain pointers into FList, so it is emptied together with the rows it
    // points to.
    FVisible.clear();
    FList.clear();
}

TAllocationMob* TAllocationMobList::GetMob(int index) const {
    return FList.at(static_cast<std::size_t>(index)).get();
}

// Works from the flags as they stand now, so it has to run again after visibility changes.
// Positions here count visible rows only and differ from those of GetMob once a row is hidden.
void TAllocationMobList::BuildVisibleList() {
    FVisible.clear();
    for (auto& row : FList)
        if (row->Visible()) FVisible.push_back(row.get());
}

TAllocationMob* TAllocationMobList::GetVisibleMob(int index) const {
    return FVisible.at(static_cast<std::size_t>(index));
}

void TAllocationData::Clear() {
    FMobs.Clear();
    FPeriods.Clear();
    // Indexed in step with FPeriods; starts left over from an earlier fill would give the new
    // columns the wrong days.
    m_columnStarts.clear();
}

void TAllocationData::addColumns(TStockPeriodList& list) {
    TStockPeriodSet& shown = list.Display();
    for (int i = 0; i < shown.Count(); ++i) {
        TStockPeriod& period = *shown.GetPeriod(i);
        FPeriods.Add().SetDays(period.Days());
        m_columnStarts.push_back(period.StartDateInt());
    }
}

// Rows and columns must both be in place first, as their counts set the size of the table. The
// day, not the period index, links a column to a row's list, so that list may number its periods
// differently. Cells are appended in row order, which UpdateRows relies on.
template <class ListOfRow>
void TAllocationData::fillCells(char code, ListOfRow listOfRow) {
    for (int c = 0; c < FPeriods.Count(); ++c) {
        TAllocationPeriod& column = *FPeriods.GetPeriod(c);
        const std::int32_t day = m_columnStarts[static_cast<std::size_t>(c)];
        for (int r = 0; r < FMobs.Count(); ++r)
            column.Add().SetDM(allocation_table::eatenOn(listOfRow(r), day, code));
    }
}

void TAllocationData::FillFromEnterprise(TEnterprise& enterprise, int unit, char code) {
    Clear();
    allocation_table::addMobRows(FMobs, enterprise.Mobs());
    addColumns(allocation_table::stockOfUnit(enterprise.StockPeriods(), unit));
    fillCells(code, [this, unit](int row) -> TStockPeriodList& {
        return allocation_table::mobRowStock(FMobs, row, unit);
    });
    FPeriods.Update();
    UpdateRows(true);
}

void TAllocationData::FillFromGroup(TSpeciesGroup& group, int unit, char code) {
    Clear();
    TStockPeriodList* columns = nullptr;
    for (int e = 0; e < group.Count(); ++e) {
        TEnterprise& enterprise = *group.GetEnterprise(e);
        allocation_table::addMobRows(FMobs, enterprise.Mobs());
        // The first enterprise alone supplies the columns, and mobs of the later ones are read on
        // those same days. A group without enterprises leaves the table empty.
        if (!columns) columns = &allocation_table::stockOfUnit(enterprise.StockPeriods(), unit);
    }
    if (columns) addColumns(*columns);
    fillCells(code, [this, unit](int row) -> TStockPeriodList& {
        return allocation_table::mobRowStock(FMobs, row, unit);
    });
    FPeriods.Update();
    UpdateRows(true);
}

void TAllocationData::FillFromPlanByEnterprise(TPlan& plan, int unit, char code) {
    Clear();
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise& enterprise = *enterprises.GetEnterprise(e);
        TAllocationMob& row = FMobs.Add();
        row.SetName(enterprise.Name());
        row.SetSource(&enterprise);
    }
    addColumns(allocation_table::stockOfUnit(plan.StockPeriods(), unit));
    fillCells(code, [this, unit](int row) -> TStockPeriodList& {
        // Valid because this fill stores only enterprises as row sources.
        auto* source = static_cast<TEnterprise*>(FMobs.GetMob(row)->Source());
        return allocation_table::stockOfUnit(source->StockPeriods(), unit);
    });
    FPeriods.Update();
    UpdateRows(true);
}

void TAllocationData::FillFromPlanByUnit(TPlan& plan, char code) {
    Clear();
    TFarmletData& units = plan.Farmlets();
    for (int u = 0; u < units.Count(); ++u) {
        TFarmlet& unit = *units.GetUnit(u);
        TAllocationMob& row = FMobs.Add();
        row.SetName(unit.Name());
        row.SetSource(&unit);
        row.SetColor(unit.Color());
    }
    addColumns(plan.StockPeriods().AllUnits());
    fillCells(code, [&plan](int row) -> TStockPeriodList& {
        // The row index serves directly as the unit number, which holds because the loop above
        // adds a row for every unit in order, skipping none.
        return allocation_table::stockOfUnit(plan.StockPeriods(), row);
    });
    FPeriods.Update();
    // False keeps the units' own colours set above instead of replacing them from the palette.
    UpdateRows(false);
}

void TAllocationData::FillFromPlan(TPlan& plan, int unit, char code) {
    if (plan.ShowFarmlets())
        FillFromPlanByUnit(plan, code);
    else
        FillFromPlanByEnterprise(plan, unit, code);
}

void TAllocationData::UpdateRows(bool assignColors) {
    for (int r = 0; r < FMobs.Count(); ++r) {
        TAllocationMob& row = *FMobs.GetMob(r);
        // Hidden rows use up a palette place too: if row 0 has no intake, row 1 is still drawn in
        // SeriesColor(1).
        if (assignColors) row.SetColor(SeriesColor(r));
        // New rows start out visible, so the flag is lowered before the cells are checked. Cells
        // of 0, 0 and 3 show the row; all zeros, or no columns at all, hide it.
        row.SetVisible(false);
        for (int c = 0; c < FPeriods.Count(); ++c) {
            TAllocationPeriodMob& cell = *FPeriods.GetPeriod(c)->GetMob(r);
            cell.SetColor(row.Color());
            if (cell.DM() > 0) row.SetVisible(true);
        }
    }
    // Comes last because it collects the rows by the flags just set.
    FMobs.BuildVisibleList();
}

}  // namespace verdane
