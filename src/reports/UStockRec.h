#pragma once

#include "stock/StockTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// The reconciliation figures of one stock class over a calendar's display range: head on hand
// at the start and the end, the movements in and out, and the head on hand at the end of each
// display month. Owned by its TRecStockClassList.
class TRecStockClass {
public:
    explicit TRecStockClass(std::string name) : Name(std::move(name)) {}

    // Head at the end of the display month `code`; 0 when none was added.
    std::int32_t GetByMonth(std::int32_t code) const;
    void SetByMonth(std::int32_t code, std::int32_t number) { m_byMonth[code] = number; }
    void AddByMonth(std::int32_t code, std::int32_t number) { m_byMonth[code] += number; }
    // Every count 0 or less; the by-month numbers are not looked at.
    bool Empty() const;

    std::string Name;
    std::int32_t Open = 0;
    std::int32_t Close = 0;
    std::int32_t Die = 0;
    std::int32_t Buy = 0;
    std::int32_t Sell = 0;
    std::int32_t TrIn = 0;
    std::int32_t TrOut = 0;
    std::int32_t AgeIn = 0;
    std::int32_t AgeOut = 0;
    std::int32_t Wean = 0;

private:
    std::map<std::int32_t, std::int32_t> m_byMonth;
};

// The stock classes of a reconciliation, in the order of the current stock-class scheme's dairy
// lines, then the classes met later. Callers fill the scheme's classes first, add mobs, then
// purge the empty classes. Cal is not owned and must be set before a fill.
class TRecStockClassList {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TRecStockClass* GetItem(int i) const;
    void Clear() { m_items.clear(); }

    // Clears the list, then adds an empty class per rule of the current scheme's lines for
    // dairy heifers, dairy bulls and mixed dairy, in that order. The species is not used: the
    // dairy lines are always taken. A name repeated across lines is added again; later copies
    // stay empty because GetByName finds the first.
    void FillAllStockClasses(TSpecies species);
    // Adds one mob's figures over the display range of `cal`.
    void FillFromMob(TCalendar& cal, TMob& mob, TSpecies species, bool IncludeOffFarm,
                     bool InitialAgeing, bool IsOffset);
    void FillFromEnterprise(TCalendar& cal, TEnterprise& enterprise, TSpecies species,
                            bool IncludeOffFarm, bool InitialAgeing, bool IsOffset);
    // The group's enterprises of `species` only.
    void FillFromGroup(TCalendar& cal, TSpeciesGroup& group, TSpecies species, bool IncludeOffFarm,
                       bool InitialAgeing, bool IsOffset);
    void FillFromPlan(TCalendar& cal, TPlan& plan, TSpecies species, bool IncludeOffFarm,
                      bool InitialAgeing, bool IsOffset);
    // The first class of that name (exact, case-sensitive); appended when there is none.
    TRecStockClass& GetByName(const std::string& name);
    // Removes every Empty class, keeping the order of the rest.
    void PurgeEmpties();

    TCalendar* Cal = nullptr;

private:
    std::vector<std::unique_ptr<TRecStockClass>> m_items;
};

}  // namespace verdane
