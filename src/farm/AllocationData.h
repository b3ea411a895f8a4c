#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TEnterprise;
class TPlan;
class TSpeciesGroup;
class TStockPeriodList;
class TUndoObject;

// One cell of the intake allocation table: the dry matter a row's stock eats per day in a
// column's period, by the selected denominator code, with the running sum from this row to the
// last and that sum as a percentage of the column's total.
class TAllocationPeriodMob {
public:
    float DM() const { return FDM; }
    void SetDM(float dm) { FDM = dm; }
    float DMCum() const { return FDMCum; }
    float Pct() const { return FPct; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

private:
    friend class TAllocationPeriod;
    float FDM = 0;
    float FDMCum = 0;
    float FPct = 0;
    TColor FColor = 0;
};

// A column: one display period, owning one cell per row, in row order.
class TAllocationPeriod {
public:
    TAllocationPeriodMob& Add();
    void Clear() { FList.clear(); }
    TAllocationPeriodMob* GetMob(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }
    std::int32_t Days() const { return FDays; }
    void SetDays(std::int32_t days) { FDays = days; }
    float DM() const { return FDM; }
    // The running sums from the last row up, the percentages of the total, and the total.
    void Update();

private:
    std::vector<std::unique_ptr<TAllocationPeriodMob>> FList;
    std::int32_t FDays = 0;
    float FDM = 0;
};

class TAllocationPeriodList {
public:
    TAllocationPeriod& Add();
    void Clear() { FList.clear(); }
    TAllocationPeriod* GetPeriod(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }
    void Update();
    // The largest column total; 0 without columns.
    float MaxDM() const;

private:
    std::vector<std::unique_ptr<TAllocationPeriod>> FList;
};

// A row: a mob, an enterprise or a farm unit, not owned, valid until the farm changes.
class TAllocationMob {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    const std::string& Name() const { return FName; }
    void SetName(std::string name) { FName = std::move(name); }
    TUndoObject* Source() const { return FSource; }
    void SetSource(TUndoObject* source) { FSource = source; }
    // Some cell of the row has dry matter.
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

private:
    TColor FColor = 0;
    std::string FName;
    TUndoObject* FSource = nullptr;
    bool FVisible = true;
};

class TAllocationMobList {
public:
    TAllocationMob& Add();
    void Clear();
    TAllocationMob* GetMob(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }
    // The visible rows in row order.
    void BuildVisibleList();
    TAllocationMob* GetVisibleMob(int index) const;
    int VisibleCount() const { return static_cast<int>(FVisible.size()); }

private:
    std::vector<std::unique_ptr<TAllocationMob>> FList;
    std::vector<TAllocationMob*> FVisible;
};

// The table behind the intake allocation screen: how the dry matter eaten on the farm is shared,
// period by period, between mobs, enterprises or farm units. Rebuilt by a fill at each refresh,
// never stored. A unit of -1 is the whole farm; the code is the denominator code the daily
// values divide by ('T' for plain totals per day).
class TAllocationData {
public:
    TAllocationMobList& Mobs() { return FMobs; }
    TAllocationPeriodList& Periods() { return FPeriods; }
    void Clear();
    void FillFromEnterprise(TEnterprise& enterprise, int unit, char code);
    void FillFromGroup(TSpeciesGroup& group, int unit, char code);
    // By farm units when the plan shows them, else by enterprises.
    void FillFromPlan(TPlan& plan, int unit, char code);
    void FillFromPlanByEnterprise(TPlan& plan, int unit, char code);
    // One row per farm unit, in the unit's own colour; the unit argument plays no part.
    void FillFromPlanByUnit(TPlan& plan, char code);
    // Each row's colour (the series palette's when assigned) into its cells, and visibility.
    void UpdateRows(bool assignColors);

private:
    // One column per display period of the list, remembering each one's first day.
    void addColumns(TStockPeriodList& list);
    // Every column gets one cell per row, valued from the stock list listOfRow(row index) gives.
    template <class ListOfRow>
    void fillCells(char code, ListOfRow listOfRow);

    TAllocationMobList FMobs;
    TAllocationPeriodList FPeriods;
    std::vector<std::int32_t> m_columnStarts;
};

}  // namespace verdane
