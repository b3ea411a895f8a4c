#pragma once

#include "Common/FarmObject.h"
#include "finance/ExpensePlan.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TPlan;

// The farm's expense plans (its child "ExpensePlans"), owned in list order: the plans users
// make, the built-in "Default" and the eight regional plans. Keeps, not stored, the plans in
// region order and then by upper-cased name (GetSortedPlan); a change, a read and an append by
// FindOrCreateByName empty that cache. Plans of equal sort key keep their list order.
class TExpensePlanList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TExpensePlanList(TUndoObject* parent);

    // The list-index error outside the list.
    TExpensePlan* GetPlan(int i) const;
    // Plan i in sorted order; the cache is rebuilt whenever i is not below its size. The
    // list-index error outside the list.
    TExpensePlan* GetSortedPlan(int i);
    // The first plan of exactly that name and regional flag, appended when there is none.
    TExpensePlan* FindOrCreateByName(std::string_view name, bool regional);
    // The first plan that is not regional, else the first plan; none for an empty list. Reading
    // it writes nothing.
    TExpensePlan* Default();
    // An empty list gains the built-in plans.
    void EnsureDefaultPlans();
    // AddDefaultPlan, then AddDairyNZPlans; adds only what is missing.
    void AddDefaultPlans();
    // "Default" with its 2013 season, entered in the display currency in force.
    void AddDefaultPlan();
    // The eight regional plans with their 2012 and 2013 seasons, where missing, in New Zealand
    // dollars; the display currency is put back also when the fill fails.
    void AddDairyNZPlans();
    bool GetAnyDairyNZ(bool regional) const;

    static float GetArea(TPlan& plan);
    static float GetCows(std::int32_t c, TPlan& plan);
    static float GetMS(std::int32_t c, TPlan& plan);
    static float GetVol(std::int32_t c, TPlan& plan);

    // Merges plans received from the price service: regional plans by the season rule of their
    // year lists, other plans only gain the seasons they lack.
    void UpdateFrom(const TExpensePlanList& source);
    // For files before 6602: every season of every plan that is neither regional nor System takes
    // its model rates from the farm's retired prices.
    void UpdateModelPrices();

    void Change() override;
    // From 6602 the list layout of plans. Files from 6337 to 6601 hold one list of expense years,
    // converted into one plan per year (by its old name and year) before the built-in plans are
    // added.
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TExpensePlan* appendPlan(std::string_view name, bool regional);
    void readOldYears(MemoryStream& s);

    std::vector<TExpensePlan*> m_sorted;
};

}  // namespace verdane
