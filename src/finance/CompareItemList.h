#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TFarm;
class TFarmData;
class TModelPeriodList;
class TPlan;
class TStockPeriodList;

// One column of a farm comparison: a farm's caption, calendar, whole-farm period lists and plot
// colour, or the difference of two farms. Points at what the root owns.
class TCompareItem {
public:
    std::string Name;
    TCalendar* Cal = nullptr;
    std::int32_t CalDelta = 0;
    TStockPeriodList* StockPeriods = nullptr;
    TModelPeriodList* ModelPeriods = nullptr;
    bool Difference = false;
    bool Total = false;
    TFarm* Source = nullptr;
    TColor LineColor = clBlack;
    // The shaded-cell colour of the report screens.
    TColor BackColor = 0xE0E0E0;
    bool Enabled = true;
    bool IsUnit = false;

    // "Difference" or "Total" for those columns, else the stored first line.
    std::string Name1() const;
    // Empty for a difference or total column, else the stored second line.
    std::string Name2() const;
    void SetName1(std::string s) { FName1 = std::move(s); }
    void SetName2(std::string s) { FName2 = std::move(s); }
    bool IsData() const { return !Difference && !Total; }

private:
    std::string FName1;
    std::string FName2;
};

// The columns of a farm comparison in display order, built on demand and never stored.
class TCompareItemList {
public:
    TCompareItemList() = default;
    TCompareItemList(const TCompareItemList&) = delete;
    TCompareItemList& operator=(const TCompareItemList&) = delete;
    ~TCompareItemList() { Clear(); }

    // The calendar of the root of open farms.
    TCalendar* Cal = nullptr;

    TCompareItem& Add();
    // Frees the columns, the last first.
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TCompareItem& GetItem(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    bool Any() const { return Count() > 0; }
    bool None() const { return Count() == 0; }
    int DataCount() const;

    // One column per open farm included in reports, in the root's order, and a difference
    // column when there are exactly two.
    void FillWithFarms(TFarmData& farmData);
    // Keeps the columns as they are.
    void FillWithUnits(TPlan& plan, bool includeTotal);

private:
    std::vector<std::unique_ptr<TCompareItem>> FItems;
};

}  // namespace verdane
