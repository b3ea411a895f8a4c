/*
 * Keeps a cell's calvings and figures, and invalidates what the herd derives from them. Pregnancy
 * and lactation are not stored as events but read by comparing a calving's days with the herd's
 * day. Edits to calvings end in CalvingsChanged, while the setters for number, weight, condition
 * and once-a-day touch just the indexes they affect and the cache. Methods that edit several
 * calvings write the day fields directly and report once at the end.
 */
#include "herd/HerdCell.h"

#include "Common/SharedTypes.h"
#include "herd/ConceptusWt.h"
#include "herd/Herd.h"
#include "herd/MatingRecord.h"

#include <algorithm>

namespace verdane {

void THerdMatingMethod::SetPct(float x) {
    FPct = std::clamp(x, 0.0f, 100.0f);
}

void THerdMatingMethod::SetConcPct(float x) {
    FConcPct = std::clamp(x, 0.0f, 100.0f);
}

// Index 3 and every value outside 0 to 2 give FNM, so no index is rejected.
THerdMatingMethod& THerdMatingMethods::GetByIndex(int i) {
    switch (i) {
        case 0:
            return FAI;
        case 1:
            return FSS;
        case 2:
            return FET;
        default:
            return FNM;
    }
}

const THerdMatingMethod& THerdMatingMethods::GetByIndex(int i) const {
    return const_cast<THerdMatingMethods*>(this)->GetByIndex(i);
}

// Both overloads copy through the clamping setters, so percentages outside 0 to 100 are cut to the
// nearer limit. The source must use the same method order as GetByIndex.
void THerdMatingMethods::AssignFrom(const TMatingMethods4& x) {
    for (int i = 0; i < 4; ++i) {
        const TMatingMethod& method = *x.GetByIndex(i);
        GetByIndex(i).SetPct(method.Pct());
        GetByIndex(i).SetConcPct(method.ConcPct());
    }
}

void THerdMatingMethods::AssignFrom(const TMatingRecord& record) {
    for (int i = 0; i < 4; ++i) {
        GetByIndex(i).SetPct(record.MethodPct(i));
        GetByIndex(i).SetConcPct(record.MethodConcPct(i));
    }
}

std::int32_t THerdCalving::herdDay() const {
    return FHerd->Day();
}

// A calving without a parent cell changes its own days and invalidates nothing.
void THerdCalving::changed() {
    if (FParent) FParent->CalvingsChanged();
}

// Mating and calving days move together, 279 days apart: mating on day 1000 sets calving to 1279.
// A mating day of 0 or less counts as no mating in Lactating1, First and Last.
void THerdCalving::SetMatingDay(std::int32_t d) {
    FMatingDay = d;
    FCalvingDay = d + 279;
    changed();
}

void THerdCalving::SetCalvingDay(std::int32_t d) {
    FCalvingDay = d;
    FMatingDay = d - 279;
    changed();
}

bool THerdCalving::Lactating1() const {
    return FMatingDay > 0 && herdDay() >= FCalvingDay;
}

// Lactation starts on the calving day itself, with day 0, so a result of 0 does not tell a cow
// calved today from one not lactating; ask Lactating1 for that.
std::int32_t THerdCalving::LactDay() const {
    return Lactating1() ? herdDay() - FCalvingDay : 0;
}

std::int32_t THerdCalving::PregDay() const {
    return Pregnant() ? herdDay() - FMatingDay : 0;
}

std::int32_t THerdCalving::CalvingYear() const {
    return FHerd->Calving().YearOf(FCalvingDay);
}

THerdCell::~THerdCell() = default;

// Cached days before the herd's day keep their figures, since an edit applies from the current day
// on.
void THerdCell::CalvingsChanged() {
    TouchDayState();
    FHerd->TouchRepro();
    FHerd->Cache().TouchTodayOnwards();
}

THerdCalving* THerdCell::AddCalving() {
    FList.push_back(std::make_unique<THerdCalving>(FHerd, this));
    CalvingsChanged();
    return FList.back().get();
}

void THerdCell::ClearCalvings() {
    FList.clear();
    CalvingsChanged();
}

// Ends lactation by deleting the calvings that began it; calvings still ahead stay, so a pregnant
// cell remains pregnant. The answer is the cell's animal count, or 0 when nothing was lactating.
// The once-a-day flag is cleared directly because CalvingsChanged does the touching.
std::int32_t THerdCell::DryOff() {
    const auto before = FList.size();
    std::erase_if(FList, [](const std::unique_ptr<THerdCalving>& c) { return c->Lactating1(); });
    const bool deleted = FList.size() != before;
    FOnceADay = false;
    CalvingsChanged();
    return deleted ? FNumber : 0;
}

std::int32_t THerdCell::AdvanceCalvingTo(std::int32_t d) {
    const std::int32_t year = FHerd->Calving().YearOf(d);
    std::int32_t shift = 0;
    for (auto& calving : FList) {
        // Just calvings later than d in d's own calving year move. With d = 1000, a calving on
        // 1010 goes to 1000, its mating day to 721, and the shift is 10. The shift is taken before
        // the day is overwritten; if several calvings move, the last one's is returned.
        if (calving->FCalvingDay > d && calving->CalvingYear() == year) {
            shift = calving->FCalvingDay - d;
            calving->FCalvingDay = d;
            calving->FMatingDay = d - 279;
        }
    }
    CalvingsChanged();
    return shift;
}

void THerdCell::DelayCalvingUntil(std::int32_t d) {
    const std::int32_t year = FHerd->Calving().YearOf(d);
    for (auto& calving : FList) {
        // The test against 0 leaves out calvings without a day. With d = 1000, a calving on 990 in
        // the same calving year moves to 1000 and one on 1005 stays.
        if (calving->FCalvingDay > 0 && calving->FCalvingDay < d &&
            calving->CalvingYear() == year) {
            calving->FCalvingDay = d;
            calving->FMatingDay = d - 279;
        }
    }
    CalvingsChanged();
}

void THerdCell::RemoveDoubleLactations() {
    int lactations = 0;
    std::int32_t smallest = 0;
    for (const auto& calving : FList) {
        if (!calving->Lactating1()) continue;
        // The first lactation seeds the minimum, as starting from 0 would always win.
        smallest = lactations == 0 ? calving->LactDay() : std::min(smallest, calving->LactDay());
        ++lactations;
    }
    if (lactations <= 1) return;
    // Keeps the most recent lactation: of days 300 and 20, the one at 300 is deleted. Lactations
    // that tie for the smallest day all stay.
    std::erase_if(FList, [smallest](const std::unique_ptr<THerdCalving>& c) {
        return c->Lactating1() && c->LactDay() > smallest;
    });
    CalvingsChanged();
}

void THerdCell::Assign(const THerdCell& x) {
    SetNumber(x.FNumber);
    SetBwt(x.FBwt);
    SetBCS(x.FBCS);
    FFlagged = x.FFlagged;
    FMarked = x.FMarked;
    SetOnceADay(x.FOnceADay);
    FRandomNum = x.FRandomNum;
    // x must be a different cell, since this empties the list before x's is read.
    FList.clear();
    for (const auto& calving : x.FList) {
        // Copies are built with this cell and its herd, so that they follow this herd's day and
        // report their changes here, even when x belongs to another herd.
        auto copy = std::make_unique<THerdCalving>(FHerd, this);
        copy->FMatingDay = calving->FMatingDay;
        copy->FCalvingDay = calving->FCalvingDay;
        copy->FPctFemale = calving->FPctFemale;
        copy->FMethods = calving->FMethods;
        FList.push_back(std::move(copy));
    }
    CalvingsChanged();
}

// An unchanged value returns early and keeps the index's means and order. A new one can alter
// both, hence the two touches.
void THerdCell::SetBCS(float x) {
    if (x == FBCS) return;
    FBCS = x;
    FHerd->BCS().Touch();
    FHerd->BCS().TouchSort();
    FHerd->Cache().TouchTodayOnwards();
}

void THerdCell::SetBwt(float x) {
    if (x == FBwt) return;
    FBwt = x;
    FHerd->Lwt().Touch();
    FHerd->Lwt().TouchSort();
    FHerd->Cache().TouchTodayOnwards();
}

// Leaves the sort order of both indexes alone, because the count changes a cell's share in the
// means and not its own weight or score.
void THerdCell::SetNumber(std::int32_t n) {
    if (n == FNumber) return;
    FNumber = n;
    // The index means weigh cells by number.
    FHerd->Lwt().Touch();
    FHerd->BCS().Touch();
    FHerd->Cache().TouchTodayOnwards();
}

void THerdCell::SetOnceADay(bool on) {
    if (on == FOnceADay) return;
    FOnceADay = on;
    // Moves the cell between the once- and twice-a-day states.
    FHerd->Lwt().TouchExceptAll();
    FHerd->BCS().TouchExceptAll();
    FHerd->Cache().TouchTodayOnwards();
}

// Makes the same test as Lactating1 with the herd's day read once, then stores the answer as
// intact; CalvingsChanged drops it again through TouchDayState.
bool THerdCell::findLactating() const {
    const std::int32_t d = FHerd->Day();
    FLactating.SetValue(std::any_of(FList.begin(), FList.end(), [d](const auto& c) {
        return c->MatingDay() > 0 && d >= c->CalvingDay();
    }));
    FLactating.SetIntact(true);
    return FLactating.Value();
}

bool THerdCell::findPregnant() const {
    FPregnant.SetValue(
        std::any_of(FList.begin(), FList.end(), [](const auto& c) { return c->Pregnant(); }));
    FPregnant.SetIntact(true);
    return FPregnant.Value();
}

// Takes the first lactating calving in list order, so with two lactations the result depends on
// that order until RemoveDoubleLactations has run.
std::int32_t THerdCell::LactDay() const {
    for (const auto& calving : FList)
        if (calving->Lactating1()) return calving->LactDay();
    return 0;
}

std::int32_t THerdCell::PregDay() const {
    for (const auto& calving : FList) {
        const std::int32_t day = calving->PregDay();
        if (day > 0) return day;
    }
    return 0;
}

// The stored weight depends on the pregnancy day and the herd's birth weight, so a change to
// either must touch the day state.
float THerdCell::findPregWt() const {
    FPregWt = ConceptusWtTable().ConceptusWt(PregDay(), FHerd->BirthWt());
    FPregWtIntact = true;
    return FPregWt;
}

std::int32_t THerdCell::DaysToCalving() const {
    if (FList.empty()) return 0;
    // Starting from the first calving and not from 0 keeps the maximum right if every value is
    // negative.
    std::int32_t most = FList.front()->DaysToCalving();
    for (const auto& calving : FList) most = std::max(most, calving->DaysToCalving());
    return most;
}

// Compares calving days, as the list need not be in date order; on a tie the calving nearer the
// front wins. Last works the same way.
THerdCalving* THerdCell::First() const {
    THerdCalving* first = nullptr;
    for (const auto& calving : FList)
        if (calving->MatingDay() > 0 && (!first || calving->CalvingDay() < first->CalvingDay()))
            first = calving.get();
    return first;
}

std::int32_t THerdCell::FirstCalvingDay() const {
    const THerdCalving* first = First();
    return first ? first->CalvingDay() : 0;
}

THerdCalving* THerdCell::Last() const {
    THerdCalving* last = nullptr;
    for (const auto& calving : FList)
        if (calving->MatingDay() > 0 && (!last || calving->CalvingDay() > last->CalvingDay()))
            last = calving.get();
    return last;
}

// The two variants differ just for a cell without a mated calving: 999999 sorts it to the end of
// an ascending order, 0 to the front.
std::int32_t THerdCell::LastCalvingDay1() const {
    const THerdCalving* last = Last();
    return last ? last->CalvingDay() : 999999;
}

std::int32_t THerdCell::LastCalvingDay2() const {
    const THerdCalving* last = Last();
    return last ? last->CalvingDay() : 0;
}

void THerdCell::SetField(THerdField f, float x) {
    // The live-weight field includes the conceptus, but the cell stores body weight: setting 520
    // with a conceptus of 20 stores 500.
    if (f == THerdField::hfLwt)
        SetBwt(x - PregWt());
    else
        SetBCS(x);
}

bool THerdCell::GetCalvedAfter(std::int32_t d) const {
    return std::any_of(FList.begin(), FList.end(),
                       [d](const auto& c) { return c->CalvingDay() > d; });
}

// Counts just calvings that are still pregnancies and due before d, whereas GetCalvedAfter takes
// any calving day beyond d.
bool THerdCell::GetCalvedBefore(std::int32_t d) const {
    return std::any_of(FList.begin(), FList.end(),
                       [d](const auto& c) { return c->Pregnant() && c->CalvingDay() < d; });
}

// Includes a mating on d itself, unlike the strict comparisons in the two calving tests.
bool THerdCell::GetAnyMatingsAfter(std::int32_t d) const {
    return std::any_of(FList.begin(), FList.end(),
                       [d](const auto& c) { return c->MatingDay() >= d; });
}

bool THerdCell::GetPregnantOn(std::int32_t d) const {
    return std::any_of(FList.begin(), FList.end(),
                       [d](const auto& c) { return c->GetPregnantOn(d); });
}

}  // namespace verdane
