/*
 * Keeps the seasons of a plan and finds, adds, sorts and merges them by year. Nothing here
 * enforces one season per year or a sorted order, so the searches scan the whole list and the
 * first match in list order wins. Adding a season takes two steps, creating the item and then
 * giving it its year.
 */
#include "finance/ExpenseYearList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpenseYear.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace verdane {

const ClassInfo& TExpenseYearList::Info = RegisterClass<TExpenseYearList>("TExpenseYearList");

// Every item is created as a TExpenseYear, which the unchecked casts in this class depend on.
TExpenseYearList::TExpenseYearList(TUndoObject* parent) : TFarmList(parent, &TExpenseYear::Info) {}

TExpenseYear* TExpenseYearList::GetYear(int i) const {
    return static_cast<TExpenseYear*>(GetItem(i));
}

TExpenseYear* TExpenseYearList::FindByYear(std::int32_t year) const {
    for (int i = 0; i < Count(); ++i)
        if (GetYear(i)->Year() == year) return GetYear(i);
    return nullptr;
}

TExpenseYear* TExpenseYearList::FindOrCreateByYear(std::int32_t year) {
    if (TExpenseYear* found = FindByYear(year)) return found;
    auto* added = static_cast<TExpenseYear*>(AddItem());
    added->SetYear(year);
    return added;
}

// Takes the first free year from the current season on, so gaps are filled: with 2012 and 2014
// taken and 2012 current, it gives 2013.
std::int32_t TExpenseYearList::NextAvailableYear() const {
    std::unordered_set<std::int32_t> taken;
    for (int i = 0; i < Count(); ++i) taken.insert(GetYear(i)->Year());
    std::int32_t year = CurrentSeasonYear();
    while (taken.count(year)) ++year;
    return year;
}

TExpenseYear* TExpenseYearList::AddBlankYear() {
    const std::int32_t year = NextAvailableYear();
    auto* added = static_cast<TExpenseYear*>(AddItem());
    added->SetYear(year);
    return added;
}

// Never returns null, because an empty list first gets a blank year. This means that a lookup can
// change the list.
TExpenseYear* TExpenseYearList::GetNearestByCode(std::int32_t c) {
    if (!Any()) AddBlankYear();
    if (Count() == 1) return GetYear(0);
    std::int64_t season = c / 100;
    // The code is year times 100 plus month, and a season starts in June: 201305 belongs to 2012
    // and 201306 to 2013.
    if (c % 100 < 6) --season;
    TExpenseYear* best = nullptr;
    std::int64_t bestDistance = 0;
    for (int i = 0; i < Count(); ++i) {
        TExpenseYear* year = GetYear(i);
        const std::int64_t distance = std::llabs(season - year->Year());
        // The strict comparison lets the earlier item in the list win when two are equally near.
        if (!best || distance < bestDistance) {
            best = year;
            bestDistance = distance;
        }
    }
    return best;
}

void TExpenseYearList::SortByYear() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const std::int32_t ya = static_cast<TExpenseYear*>(a)->Year();
        const std::int32_t yb = static_cast<TExpenseYear*>(b)->Year();
        return ya < yb ? -1 : ya > yb ? 1 : 0;
    });
}

float TExpenseYearList::GetArea(TPlan& plan) {
    return plan.DenomArea();
}
float TExpenseYearList::GetCows(std::int32_t c, TPlan& plan) {
    return plan.GetDenomCows(c);
}
float TExpenseYearList::GetMS(std::int32_t c, TPlan& plan) {
    return plan.GetDenomMS(c);
}
float TExpenseYearList::GetVol(std::int32_t c, TPlan& plan) {
    return plan.GetDenomVol(c);
}

// Merges by year: seasons found in both lists are overwritten, missing ones are added, and seasons
// that only this list has are kept.
void TExpenseYearList::UpdateFrom(const TExpenseYearList& source) {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && farm->Reference()) return;
    std::int32_t start = 0;
    if (farm)
        if (const TMonth* first = farm->Cal()->Run()->Months().First()) start = first->Year();
    std::int32_t from = 0;
    // Keeps the last season before the start, in list order, so the merge includes it: a run
    // starting in 2012 with source years 2010 to 2013 gives 2011, and 2010 is left out.
    for (int i = 0; i < source.Count(); ++i)
        if (const std::int32_t year = source.GetYear(i)->Year(); year < start) from = year;
    // The first season of each year, kept as seasons are added, so that the merge costs one
    // pass over each list.
    std::unordered_map<std::int32_t, TExpenseYear*> byYear;
    // Walking backwards makes the first of several items with the same year the one that stays in
    // the map.
    for (int i = Count() - 1; i >= 0; --i) byYear[GetYear(i)->Year()] = GetYear(i);
    for (int i = 0; i < source.Count(); ++i) {
        TExpenseYear& fromYear = *source.GetYear(i);
        const std::int32_t year = fromYear.Year();
        if (year < from) continue;
        // A reference to the map's entry, so a season added below is found again if the source
        // repeats that year.
        TExpenseYear*& target = byYear[year];
        if (!target) {
            target = static_cast<TExpenseYear*>(AddItem());
            target->SetYear(year);
        }
        target->Assign(fromYear);
    }
}

}  // namespace verdane
