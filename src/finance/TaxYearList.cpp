/*
 * Adds, finds and merges tax years, and tells which of them applies to the farm's run. Years are
 * matched by the number in their names, which may occur twice, so the searches settle ties by list
 * order. CurrentYear searches once and keeps its answer in two mutable fields; a change, an undo
 * or a read of the list drops it through TouchCurrentYear.
 */
#include "finance/TaxYearList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "finance/TaxValueGroup.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

namespace verdane {

const ClassInfo& TTaxYearList::Info = RegisterClass<TTaxYearList>("TTaxYearList");

namespace {

// The calendar year of the run's first or last month; 0 outside a farm or for an empty run.
int runYear(const TTaxYearList& list, bool last) {
    if (!list.Farm()) return 0;
    const TMonthList& months = list.Cal()->Run()->Months();
    const TMonth* month = last ? months.Last() : months.First();
    return month ? month->Year() : 0;
}

}  // namespace

// The item class given here is what makes the casts to TTaxYear in AddItem and GetYear valid.
TTaxYearList::TTaxYearList(TUndoObject* parent) : TFarmList(parent, &TTaxYear::Info) {}

TTaxYear* TTaxYearList::AddItem() {
    auto* year = static_cast<TTaxYear*>(TFarmList::AddItem());
    Change();
    return year;
}

TTaxYear* TTaxYearList::AddYear() {
    std::int32_t number = 0;
    // The number is settled before AddItem, so the new, still unnamed year has no part in it. A
    // list of 2014 and 2016 gives 2017.
    if (const TTaxYear* recent = MostRecent()) {
        number = recent->Year() + 1;
    } else {
        int year = 0, month = 0, day = 0;
        DecodeDate(Now(), year, month, day);
        number = year;
    }
    TTaxYear* year = AddItem();
    year->SetName(std::to_string(number));
    return year;
}

TTaxYear* TTaxYearList::GetYear(int index) const {
    return static_cast<TTaxYear*>(GetItem(index));
}

TTaxYear* TTaxYearList::FindByYear(std::int32_t year) const {
    for (int i = 0; i < Count(); ++i)
        if (GetYear(i)->Year() == year) return GetYear(i);
    return nullptr;
}

TTaxYear* TTaxYearList::FindOrAddYear(std::int32_t year) {
    if (TTaxYear* found = FindByYear(year)) return found;
    TTaxYear* added = AddYear();
    // Replaces the name that AddYear chose by its own rule.
    added->SetName(std::to_string(year));
    return added;
}

TTaxYear* TTaxYearList::Add2015Year() {
    static constexpr float Friesian[] = {681, 1324, 1655, 501, 900, 1177, 1641};
    // Jersey has six values, with breeding at index 5; the last 0 only fills the row so that one
    // loop serves both groups.
    static constexpr float Jersey[] = {681, 1324, 1655, 501, 900, 1641, 0};
    TTaxYear* year = AddItem();
    year->SetName("2015");
    for (int i = 0; i < 7; ++i) {
        year->Friesian().GetByIndex(i)->SetNZD(Friesian[i]);
        year->Jersey().GetByIndex(i)->SetNZD(Jersey[i]);
    }
    // Must follow the loop, because it copies the Friesian values just set.
    year->FillBrazilFromFriesian();
    return year;
}

void TTaxYearList::UpdateFrom(const TTaxYearList& source) {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && farm->Reference()) return;
    // Without a run this is 0. No year number is below that, so `from` stays 0 and every source
    // year is copied.
    const int start = runYear(*this, false);
    std::int32_t from = 0;
    // The last match in the source's order wins. With a run from 2016 and a source of 2013 to 2017
    // in order, `from` becomes 2015, and 2015, 2016 and 2017 are copied.
    for (int i = 0; i < source.Count(); ++i)
        if (const std::int32_t year = source.GetYear(i)->Year(); year < start) from = year;
    // The first year of each number, kept as years are added, so that the merge costs one pass
    // over each list.
    std::unordered_map<std::int32_t, TTaxYear*> byYear;
    // Walked from the end so that the first of equal years is stored last and wins, as in
    // FindByYear.
    for (int i = Count() - 1; i >= 0; --i) byYear[GetYear(i)->Year()] = GetYear(i);
    for (int i = 0; i < source.Count(); ++i) {
        TTaxYear& fromYear = *source.GetYear(i);
        const std::int32_t year = fromYear.Year();
        if (year < from) continue;
        // A reference into the map: a year added below is entered at once, and a later source year
        // of the same number reuses it.
        TTaxYear*& target = byYear[year];
        if (!target) {
            target = AddYear();
            target->SetName(std::to_string(year));
        }
        target->Assign(fromYear);
    }
}

TTaxYear* TTaxYearList::MostRecent() const {
    TTaxYear* best = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TTaxYear* year = GetYear(i); !best || year->Year() > best->Year()) best = year;
    return best;
}

TTaxYear* TTaxYearList::CurrentYear() const {
    // The flag is separate because nullptr is a valid answer, that of an empty list.
    if (m_currentKnown) return m_currentYear;
    const std::int64_t last = runYear(*this, true);
    TTaxYear* best = nullptr;
    std::int64_t bestDistance = 0;
    for (int i = 0; i < Count(); ++i) {
        TTaxYear* year = GetYear(i);
        const std::int64_t distance = std::llabs(year->Year() - last);
        // The strict comparison keeps the first of equals: for a run ending in 2017, the years
        // 2015 and 2019 are both 2 away, and the one earlier in the list is taken.
        if (!best || distance < bestDistance) {
            best = year;
            bestDistance = distance;
        }
    }
    m_currentYear = best;
    m_currentKnown = true;
    return best;
}

void TTaxYearList::Change() {
    // Dropped before the change is passed on, so that code reacting to it cannot get the old
    // answer.
    TouchCurrentYear();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && !farm->Loading()) farm->TouchFinancial();
    TFarmList::Change();
}

void TTaxYearList::Undo(double backTo) {
    TFarmList::Undo(backTo);
    // Only after the base class has run is the list in its restored state; a pointer kept from
    // before may name a year that is no longer in it.
    TouchCurrentYear();
}

void TTaxYearList::ReadStream(MemoryStream& s) {
    // Dropped before the read because the kept year may not survive it, and again after it because
    // a CurrentYear call during the read would have kept an answer from a half-read list.
    TouchCurrentYear();
    TFarmList::ReadStream(s);
    TouchCurrentYear();
}

void TTaxYearList::ReadStream2(MemoryStream& s) {
    TouchCurrentYear();
    TFarmList::ReadStream2(s);
    TouchCurrentYear();
}

char TTaxYearList::ReadJSON(MemoryStream& s) {
    TouchCurrentYear();
    const char end = TFarmList::ReadJSON(s);
    TouchCurrentYear();
    return end;
}

}  // namespace verdane
