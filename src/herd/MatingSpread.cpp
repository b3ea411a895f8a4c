/*
 * Holds a spread's day-by-day mating records and groups them into weeks and months for display and
 * editing. The periods point at the same records as the spread's own list, so a figure set on a
 * week is divided among its days and shows in the months too. Records count days from the planned
 * start returned by PSC(), while periods hold absolute dates, and the code converts between the
 * two throughout. A change only marks both views as out of date; Weeks() and Months() rebuild on
 * the next call, so a period pointer should not be kept across one. Changes also touch the mob's
 * ReproSpread, at once or when an enclosing ReproTouchHeld ends.
 */
#include "herd/MatingSpread.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/UndoList.h"
#include "dairy/Dairy.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpreadList.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace verdane {

const ClassInfo& TMatingSpread::Info = RegisterClass<TMatingSpread>("TMatingSpread", 'r');

namespace {

// The cast is unchecked, so callers must pass the number of an existing TBreedingType value.
TBreedingType typeOf(int method) {
    return static_cast<TBreedingType>(method);
}

std::int32_t dayNumber(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

}  // namespace

// TMatingPeriod --------------------------------------------------------------------------------

TMatingPeriod::TMatingPeriod(TMatingPeriodList* parent, TMatingSpread* spread, std::int32_t start,
                             std::int32_t end)
    : FStartDate(start), FEndDate(end), FMatingSpread(spread), FParent(parent) {}

// Turns an absolute date into the day count the records use. With PSC() at 45000, a period
// starting on 45007 has start day 7, and one starting earlier than 45000 has a negative start day.
std::int32_t TMatingPeriod::StartDay() const {
    return FStartDate - FMatingSpread->PSC();
}

std::int32_t TMatingPeriod::EndDay() const {
    return FEndDate - FMatingSpread->PSC();
}

std::string TMatingPeriod::DateCaption() const {
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    DecodeDate(FStartDate, y1, m1, d1);
    DecodeDate(FEndDate, y2, m2, d2);
    // The second month is left out when both dates share it, giving "Aug 1-7" but "Jul 29-Aug 4".
    // The year is compared as well, so the same month of two different years is still written
    // twice.
    std::string text = FormatDateTime("mmm d", FStartDate) + "-" +
                       FormatDateTime(y1 == y2 && m1 == m2 ? "d" : "mmm d", FEndDate);
    // The star marks a period shorter than a week, such as one cut off by the start or end of a
    // calendar year.
    if (DayCount() < 7) text += "*";
    return text;
}

float TMatingPeriod::SubmPct() const {
    float sum = 0;
    for (const TMatingRecord* record : FList) sum += record->SubmPct();
    return sum;
}

// Each record holds its own day's share of the whole herd, so the days are added, not averaged.
float TMatingPeriod::CalvingPct() const {
    float sum = 0;
    for (const TMatingRecord* record : FList) sum += record->CalvingPct();
    return sum;
}

float TMatingPeriod::Cost() const {
    float sum = 0;
    for (const TMatingRecord* record : FList) sum += record->Cost();
    return sum;
}

std::int32_t TMatingPeriod::Number() const {
    std::int32_t sum = 0;
    for (TMatingRecord* record : FList) sum += record->Number();
    return sum;
}

// With 200 mated and 15 % for the period, 30 are expected.
float TMatingPeriod::ExpectedNumber() const {
    return static_cast<float>(FMatingSpread->Number()) * CalvingPct() / 100;
}

// A plain average over the days, not weighted by how many calvings each contributes. A period
// without records reports an even split.
float TMatingPeriod::FemalePct() const {
    if (FList.empty()) return 50;
    float sum = 0;
    for (const TMatingRecord* record : FList) sum += record->FemalePct();
    return sum / static_cast<float>(Count());
}

// Days before day 0 are not counted as missing: a period from day -3 to day 3 needs 4 records. A
// period that ends before day 0 needs none.
std::int32_t TMatingPeriod::MissingCount() const {
    const std::int32_t from = std::max(StartDay(), 0);
    const std::int32_t days = std::max(EndDay() - from + 1, 0);
    return days - Count();
}

// A method's percentage is a rate for each day, so the period shows the average over its records,
// or 0 when it has none.
float TMatingPeriod::GetPctByMethod(int method) const {
    float sum = 0;
    for (const TMatingRecord* record : FList)
        sum += record->Methods().GetByType(typeOf(method)).Pct();
    return FList.empty() ? sum : sum / static_cast<float>(Count());
}

float TMatingPeriod::GetConcPctByMethod(int method) const {
    float sum = 0;
    for (const TMatingRecord* record : FList)
        sum += record->Methods().GetByType(typeOf(method)).ConcPct();
    return FList.empty() ? sum : sum / static_cast<float>(Count());
}

bool TMatingPeriod::GetAnyByMethod(int method) const {
    return std::any_of(FList.begin(), FList.end(), [method](const TMatingRecord* record) {
        return record->Methods().GetByType(typeOf(method)).Any();
    });
}

bool TMatingPeriod::GetConcPctExists(int method) const {
    return std::any_of(FList.begin(), FList.end(), [method](const TMatingRecord* record) {
        return record->Methods().GetByType(typeOf(method)).ConcPctExists();
    });
}

// Gives every day of the period a record, including days before day 0, so that the setters have
// something to write to. The search covers the spread's whole list, so a day already recorded is
// not added twice.
void TMatingPeriod::FillDays() {
    TMatingRecordList& records = FMatingSpread->Records();
    bool added = false;
    for (std::int32_t day = StartDay(); day <= EndDay(); ++day) {
        if (records.FindByDay(day)) continue;
        TMatingRecord* record = records.Add();
        record->SetDay(day);
        Add(record);
        added = true;
    }
    // The other view does not hold the new records yet, so both are marked for rebuilding. This
    // period has already taken them in and can go on being used by the setter that called.
    if (added) FMatingSpread->TouchSets();
}

// The figure is divided evenly, so SubmPct() adds back to x: 70 over 7 days gives each day 10.
void TMatingPeriod::SetSubmPct(float x) {
    FillDays();
    if (FList.empty()) return;
    for (TMatingRecord* record : FList) record->SetSubmPct(x / static_cast<float>(Count()));
}

// Only days from day 0 on can carry calvings. Setting 8 on a period from day -3 to day 3 gives 2
// to each of days 0 to 3 and leaves the earlier days as they are; a period wholly before day 0 is
// ignored.
void TMatingPeriod::SetCalvingPct(float x) {
    if (EndDay() < 0) return;
    FillDays();
    int n = Count();
    if (StartDay() < 0)
        n = static_cast<int>(std::count_if(FList.begin(), FList.end(),
                                           [](const TMatingRecord* r) { return r->Day() >= 0; }));
    if (n == 0) return;
    for (TMatingRecord* record : FList)
        if (record->Day() >= 0) record->SetCalvingPct(x / static_cast<float>(n));
}

// The reverse of ExpectedNumber(): 30 out of 200 mated becomes 15 %. A negative number counts as
// 0, and with nobody mated the percentage is left alone because there is nothing to divide by.
void TMatingPeriod::SetExpectedNumber(float x) {
    FillDays();
    if (x < 0) x = 0;
    const auto number = static_cast<float>(FMatingSpread->Number());
    if (number > 0) SetCalvingPct(x * 100 / number);
}

void TMatingPeriod::SetConcPctByMethod(int method, float x) {
    FillDays();
    for (TMatingRecord* record : FList) record->Methods().GetByType(typeOf(method)).SetConcPct(x);
}

// Each day takes the full x and not a share of it, matching the average in GetPctByMethod(). Each
// record is then balanced, with the method just set passed along.
void TMatingPeriod::SetPctByMethod(int method, float x) {
    FillDays();
    for (TMatingRecord* record : FList) {
        record->Methods().GetByType(typeOf(method)).SetPct(x);
        record->BalanceMethods(typeOf(method));
    }
}

// Unlike the setters this does not call FillDays(), so clearing creates no records.
void TMatingPeriod::ClearConcPct(int method) {
    for (TMatingRecord* record : FList) record->Methods().GetByType(typeOf(method)).ClearConcPct();
}

// TMatingPeriodList ----------------------------------------------------------------------------

TMatingPeriod* TMatingPeriodList::Add(std::int32_t start, std::int32_t end) {
    // Nothing is sorted here. Callers must add periods in date order, or the binary search in
    // FindByDay() fails.
    FPeriods.push_back(std::make_unique<TMatingPeriod>(this, FSpread, start, end));
    return FPeriods.back().get();
}

// For a period earlier than all those present. It moves the index of every existing period up by
// one.
TMatingPeriod* TMatingPeriodList::Insert(std::int32_t start, std::int32_t end) {
    FPeriods.insert(FPeriods.begin(), std::make_unique<TMatingPeriod>(this, FSpread, start, end));
    return FPeriods.front().get();
}

// Takes an absolute date, not a day counted from PSC(); callers holding a record's day must add
// PSC() first.
TMatingPeriod* TMatingPeriodList::FindByDay(std::int32_t date) const {
    // Periods are in date order and do not overlap.
    auto it = std::upper_bound(FPeriods.begin(), FPeriods.end(), date,
                               [](std::int32_t d, const auto& p) { return d < p->StartDate(); });
    // The search finds the first period starting after the date, so the only candidate is the one
    // before it. If there is none before it, the date precedes the whole list.
    if (it == FPeriods.begin()) return nullptr;
    TMatingPeriod* period = std::prev(it)->get();
    // The date may still fall after the candidate's end, in a gap or past the last period.
    return date <= period->EndDate() ? period : nullptr;
}

// Counts the periods up to the last one with anything expected. Only the tail is dropped: expected
// numbers of 5, 0, 3, 0, 0 give 3, with the empty second period kept.
int TMatingPeriodList::Count1() const {
    int n = Count();
    while (n > 0 && GetPeriod(n - 1)->ExpectedNumber() == 0) --n;
    return n;
}

std::int32_t TMatingPeriodList::DayCount() const {
    std::int32_t sum = 0;
    for (const auto& period : FPeriods) sum += period->DayCount();
    return sum;
}

float TMatingPeriodList::ExpectedNumber() const {
    float sum = 0;
    for (const auto& period : FPeriods) sum += period->ExpectedNumber();
    return sum;
}

std::int32_t TMatingPeriodList::Number() const {
    std::int32_t sum = 0;
    for (const auto& period : FPeriods) sum += period->Number();
    return sum;
}

float TMatingPeriodList::CalvingPctMax() const {
    float result = 0;
    for (const auto& period : FPeriods) result = std::max(result, period->CalvingPct());
    return result;
}

// The index of the first period that starts on or after day 0. A calendar week that merely
// contains day 0 but starts before it is passed over. The result is also 0 when no period
// qualifies.
int TMatingPeriodList::MatingStart() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPeriod(i)->StartDay() >= 0) return i;
    return 0;
}

// Adds the first six periods of the list, or fewer if it is shorter. In season weeks these are
// days 0 to 41.
float TMatingPeriodList::SixWeekRate() const {
    float sum = 0;
    for (int i = 0; i < std::min(6, Count()); ++i) sum += GetPeriod(i)->CalvingPct();
    return sum;
}

// Measures the unbroken run from the first period and stops at the first one with neither method,
// so later use after a gap is not counted. WeeksMating() instead counts matching periods wherever
// they lie.
int TMatingPeriodList::WeeksAI() const {
    int n = 0;
    while (n < Count() && (GetPeriod(n)->GetAnyByMethod(static_cast<int>(TBreedingType::btAI)) ||
                           GetPeriod(n)->GetAnyByMethod(static_cast<int>(TBreedingType::btSS))))
        ++n;
    return n;
}

int TMatingPeriodList::WeeksMating() const {
    return static_cast<int>(std::count_if(FPeriods.begin(), FPeriods.end(),
                                          [](const auto& p) { return p->CalvingPct() > 0; }));
}

bool TMatingPeriodList::SexedSemen() const {
    return std::any_of(FPeriods.begin(), FPeriods.end(), [](const auto& p) {
        return p->GetAnyByMethod(static_cast<int>(TBreedingType::btSS));
    });
}

// The average time in periods from the start of the list, taking each period at its midpoint. With
// 10 expected in the first and 30 in the second, it is (0.5 * 10 + 1.5 * 30) / 40 = 1.25.
float TMatingPeriodList::Mean() const {
    const float total = ExpectedNumber();
    if (total == 0) return 0;
    float sum = 0;
    for (int i = 0; i < Count(); ++i)
        sum += (static_cast<float>(i) + 0.5f) * GetPeriod(i)->ExpectedNumber();
    return sum / total;
}

// Gives the number, counted from 1, of the period in which the running sum passes half. Expected
// numbers of 10 and 30 have a half of 20, passed in period 2. With 10 and 10 the half is met
// exactly at the end of period 1, and the result is 1.5, midway between the two.
float TMatingPeriodList::Median() const {
    const float half = ExpectedNumber() / 2;
    if (half == 0) return 0;
    // A week's share is spread over its days, so the running sum meets half only to within
    // rounding.
    const float tolerance = half * 1e-5f;
    float sum = 0;
    for (int i = 0; i < Count(); ++i) {
        sum += GetPeriod(i)->ExpectedNumber();
        // This test must come before the next one, or a sum that rounding left a hair above half
        // would be taken as having passed it.
        if (std::fabs(sum - half) <= tolerance) return static_cast<float>(i) + 1.5f;
        if (sum > half) return static_cast<float>(i) + 1;
    }
    return 0;
}

// Works on the records that exist and creates none; CompleteTo() is the method that fills gaps.
// With weeks at 0, last is -1 and every period takes the else branch.
void TMatingPeriodList::SetAI(int weeks, bool sexed) {
    const int last = std::min(weeks - 1, Count() - 1);
    for (int i = 0; i < Count(); ++i)
        for (int k = 0; k < GetPeriod(i)->Count(); ++k) {
            TMatingRecord& record = *GetPeriod(i)->GetRecord(k);
            if (i <= last) {
                record.Methods().SetTo100Pct(sexed ? TBreedingType::btSS : TBreedingType::btAI);
            } else {
                // Both methods go to 0 before the record is balanced, so that neither remains in
                // the periods after the chosen weeks.
                record.Methods().AI().SetPct(0);
                record.Methods().SS().SetPct(0);
                record.BalanceMethods(TBreedingType::btAI);
            }
        }
}

// Here n is the index of the last period to complete, not a count, so 5 completes six periods.
// Days before day 0 are left without records, unlike in FillDays().
void TMatingPeriodList::CompleteTo(int n) {
    TMatingRecordList& records = FSpread->Records();
    for (int i = 0; i <= std::min(n, Count() - 1); ++i) {
        TMatingPeriod& period = *GetPeriod(i);
        if (period.MissingCount() <= 0) continue;
        // One flag for each day of the period, counted from its start. Marking the days already
        // held once avoids searching the spread's whole record list for every day.
        std::vector<bool> held(static_cast<std::size_t>(period.DayCount()), false);
        for (const TMatingRecord* record : period.FList) {
            const std::int32_t at = record->Day() - period.StartDay();
            // The range test keeps a record whose day lies outside the period from writing beyond
            // the flags.
            if (at >= 0 && at < period.DayCount()) held[static_cast<std::size_t>(at)] = true;
        }
        for (std::int32_t day = std::max(period.StartDay(), 0); day <= period.EndDay(); ++day) {
            if (held[static_cast<std::size_t>(day - period.StartDay())]) continue;
            TMatingRecord* record = records.Add();
            record->SetDay(day);
            period.Add(record);
        }
    }
    FSpread->TouchSets();
    if (TDairy* mob = FSpread->DairyMob()) mob->ReproSpread().Touch();
}

// TMatingSpread --------------------------------------------------------------------------------

TMatingSpread::TMatingSpread(TUndoObject* parent) : TMatingSpread(parent, true) {}

// The tag selects the same default pattern with the submission percentages set to 0.
TMatingSpread::TMatingSpread(TUndoObject* parent, NoneSubmitted) : TMatingSpread(parent, false) {}

TMatingSpread::TMatingSpread(TUndoObject* parent, bool submitted)
    : TFarmObject(parent),
      FWeeks(std::make_unique<TMatingPeriodList>(this)),
      FMonths(std::make_unique<TMatingPeriodList>(this)) {
    // Made after the views: its records report changes as they are made. Empty, as the
    // default records replace whatever it would start with.
    FRecords = std::make_unique<TMatingRecordList>(this, false);
    setDefaultRecords(submitted);
}

TMatingSpread::~TMatingSpread() = default;

// Extends the parent class's table, built once on the first call. The week and month views are not
// listed because they are derived from the records and can be rebuilt.
const ChildTable& TMatingSpread::Children() {
    static const ChildTable table(
        TFarmObject::Children(),
        {{"Records", 1, &ChildOf<&TMatingSpread::FRecords>},
         {"System", 2, &ChildOf<&TMatingSpread::FSystem>},
         {"FixedCalvingNum", 3, &ChildOf<&TMatingSpread::FFixedCalvingNum>},
         {"LifetimeID", 4, &ChildOf<&TMatingSpread::FLifetimeID>}});
    return table;
}

void TMatingSpread::SetDefaultRecords() {
    setDefaultRecords(true);
}

void TMatingSpread::setDefaultRecords(bool submitted) {
    // Calving percentages for ten weeks, adding to 100, of which the first six weeks make 80. Each
    // is divided by 7, so every day of the first week gets 1.
    static constexpr float weekly[] = {7, 15, 19, 17, 12, 10, 8, 6, 4, 2};
    {
        // The records' changes reach the spread once, at the end.
        const SuspendGuard held(*FRecords);
        FRecords->Clear();
        for (int w = 0; w < 10; ++w)
            for (int i = 0; i < 7; ++i) {
                TMatingRecord* record = FRecords->Add();
                record->SetDay(7 * w + i);
            }
        // The records are new and alike but for their days, which the calving % does not
        // read: the first of each week works its % out and the rest of the week take it,
        // with the submission ZeroAll would clear already cleared.
        for (int w = 0; w < 10; ++w) {
            // The list was cleared and refilled in day order, so the record at index 7 * w is the
            // first day of week w.
            TMatingRecord& first = *FRecords->Record(7 * w);
            first.setCalvingPct(weekly[w] / 7, 7 * w);
            if (!submitted) first.SetSubmPct(0);
            for (int i = 1; i < 7; ++i)
                FRecords->Record(7 * w + i)->takeCalvingPct(first, 7 * w + i);
        }
        // A run makes thousands of these lists: the room left by their growth is given back.
        FRecords->RecoverMemory();
    }
    TouchSets();
}

// Null when the parent is not a mating, for instance when the spread sits in a TMatingSpreadList.
// The methods below each have a fallback for that case.
TDairyMating* TMatingSpread::Mating() const {
    return dynamic_cast<TDairyMating*>(Parent());
}

TDairy* TMatingSpread::DairyMob() const {
    return const_cast<TMatingSpread*>(this)->GetAncestor<TDairy>();
}

// Without a mating, day 0 is date 0, so dates and day numbers coincide.
std::int32_t TMatingSpread::PSC() const {
    const TDairyMating* mating = Mating();
    return mating ? mating->CalvingDateInt() : 0;
}

// Without a mating the herd is taken as 100, which makes expected numbers read as percentages.
std::int32_t TMatingSpread::Number() const {
    const TDairyMating* mating = Mating();
    return mating ? mating->NumMated() : 100;
}

// With a fixed empty percentage the target is one number: 250 mated at 8 % empty gives 230.
// TargetMin() then returns the same value. Otherwise the pair spans 0 to the number mated.
std::int32_t TMatingSpread::TargetMax() const {
    const TDairyMating* mating = Mating();
    if (!mating || !mating->UseFixedEmptyPct()) return Number();
    return static_cast<std::int32_t>(
        Round(static_cast<double>(Number()) * (100 - mating->FixedEmptyPct()) / 100));
}

std::int32_t TMatingSpread::TargetMin() const {
    const TDairyMating* mating = Mating();
    if (!mating || !mating->UseFixedEmptyPct()) return 0;
    return TargetMax();
}

float TMatingSpread::InCalfPct() const {
    float sum = 0;
    for (int i = 0; i < FRecords->Count(); ++i) sum += FRecords->Record(i)->CalvingPct();
    // The records may add to more (the default seasonal pattern gives 100.2 % at 60 %
    // conception); no more cows than were mated are in calf.
    return std::min(sum, 100.0f);
}

std::int32_t TMatingSpread::EmptyNumber() const {
    return static_cast<std::int32_t>(Round(EmptyPct() * static_cast<float>(Number()) / 100));
}

// Works back from the whole number of empty cows, so the percentage shown agrees with the count
// shown. For 50 mated and 3.4 % empty, 1.7 rounds to 2 cows, which displays as 4 %.
float TMatingSpread::DisplayEmptyPct() const {
    const std::int32_t number = Number();
    if (number <= 0) return 0;
    return static_cast<float>(EmptyNumber()) * 100 / static_cast<float>(number);
}

// Only marks the views; nothing is rebuilt here, so calling it repeatedly during a series of edits
// is cheap. It is needed whenever records are added, removed or moved to another day.
void TMatingSpread::TouchSets() {
    // Records made while the spread is built report changes before the views exist.
    if (FWeeks) FWeeks->SetIntact(false);
    if (FMonths) FMonths->SetIntact(false);
}

// The year of the mating decides which calendar is shown; without a mating it is the current local
// year.
std::int32_t TMatingSpread::viewYear() const {
    if (const TDairyMating* mating = Mating()) return mating->CalvingYear();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// The view's periods must already be in place. A record outside them is left out without notice:
// with day 0 on 1 August, day 153 is 1 January and does not appear in a view that ends on 31
// December.
void TMatingSpread::addRecordsTo(TMatingPeriodList& view) {
    const std::int32_t psc = PSC();
    for (int i = 0; i < FRecords->Count(); ++i) {
        TMatingRecord* record = FRecords->Record(i);
        if (TMatingPeriod* period = view.FindByDay(psc + record->Day())) period->Add(record);
    }
}

void TMatingSpread::BuildSeasonWeeks() {
    FWeeks->Clear();
    const std::int32_t psc = PSC();
    const std::int32_t last = psc + FRecords->MaxDay();
    std::int32_t d = psc;
    // The body runs at least once, so there is a week for Last() below even when no record reaches
    // past day 0.
    do {
        FWeeks->Add(d, d + 6);
        d += 7;
    } while (d <= last);
    addRecordsTo(*FWeeks);
    const std::int32_t end = FWeeks->Last()->EndDate();
    // An empty week follows the last one with records. With records up to day 69 there are ten
    // weeks and this is the eleventh; setting a figure on it creates its records through
    // FillDays().
    FWeeks->Add(end + 1, end + 7);
}

// Splits one calendar year into weeks running from DayOfWeek 1 to 7, with the first and last cut
// at the year's ends. Only full weeks are numbered: if 1 January has DayOfWeek 4, the first period
// has 4 days and no number, and the next is week 1.
void TMatingSpread::BuildCalendarWeeks() {
    FWeeks->Clear();
    const std::int32_t y = viewYear();
    const std::int32_t first = dayNumber(y, 1, 1);
    const std::int32_t last = dayNumber(y, 12, 31);
    int fullWeeks = 0;
    std::int32_t start = first;
    for (std::int32_t d = first; d <= last; ++d) {
        if (d != first && DayOfWeek(d) == 1) start = d;
        if (DayOfWeek(d) == 7 || d == last) {
            TMatingPeriod* period = FWeeks->Add(start, d);
            if (period->DayCount() == 7) period->SetWeekCaption(std::to_string(++fullWeeks));
        }
    }
    addRecordsTo(*FWeeks);
}

void TMatingSpread::buildMonths() {
    FMonths->Clear();
    const std::int32_t y = viewYear();
    for (int m = 1; m <= 12; ++m) {
        const std::int32_t end = dayNumber(y, m, DaysInAMonth(y, m));
        FMonths->Add(dayNumber(y, m, 1), end)->SetWeekCaption(FormatDateTime("mmm", end));
    }
    addRecordsTo(*FMonths);
    FMonths->SetIntact(true);
}

// The calendar setting is compared as well as the intact flag, because the mob can switch to
// year-round calving without any record changing. The returned reference is to the same list each
// time, but a rebuild replaces the periods in it.
TMatingPeriodList& TMatingSpread::Weeks() {
    const TDairy* mob = DairyMob();
    const bool calendar = mob && mob->CalvingYearRound();
    if (!FWeeks->Intact() || calendar != m_calendarWeeks) {
        if (calendar)
            BuildCalendarWeeks();
        else
            BuildSeasonWeeks();
        m_calendarWeeks = calendar;
        FWeeks->SetIntact(true);
    }
    return *FWeeks;
}

TMatingPeriodList& TMatingSpread::Months() {
    if (!FMonths->Intact()) buildMonths();
    return *FMonths;
}

// The views are marked after the copy, since they still refer to the records as they were before
// it.
void TMatingSpread::Assign(TUndoObject& source) {
    TFarmObject::Assign(source);
    TouchSets();
}

void TMatingSpread::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    // The records' whole numbers follow the number mated and the records, which undo puts back
    // without a change notice.
    FRecords->TouchNumbers();
    TouchSets();
}

void TMatingSpread::Change() {
    // The views refer to records; any change may have added or hidden some.
    TouchSets();
    // While a guard covers this spread, the mob's ReproSpread is not touched here; the guard
    // remembers that it is owed and does it once at its end.
    if (ReproTouchHeld* held = ReproTouchHeld::Holding(*this))
        held->Hold();
    else if (TDairy* mob = DairyMob())
        mob->ReproSpread().Touch();
    TFarmObject::Change();
}

// ReproTouchHeld -------------------------------------------------------------------------------

namespace {
// The innermost guard on this thread; the others are reached through m_outer. Each thread has its
// own chain, so a guard does not hold back changes made on another thread.
thread_local ReproTouchHeld* g_reproTouchHeld = nullptr;
}  // namespace

// Guards must end in the reverse order of their creation, as scoped locals do, because the
// destructor simply restores the outer one. The history object must outlive the guard.
ReproTouchHeld::ReproTouchHeld(TUndoObject& history)
    : m_history(history), m_outer(g_reproTouchHeld) {
    g_reproTouchHeld = this;
}

// The guard leaves the chain before touching anything. However many spreads changed under it, the
// mob is touched once, and not at all if nothing was held.
ReproTouchHeld::~ReproTouchHeld() {
    g_reproTouchHeld = m_outer;
    if (!m_touched) return;
    if (TDairy* mob = m_history.GetAncestor<TDairy>()) mob->ReproSpread().Touch();
}

// A guard covers a spread when the parent of the spread's mating is the guard's own history
// object. The chain is searched from the innermost outwards, so an inner guard for another history
// does not hide an outer one that matches.
ReproTouchHeld* ReproTouchHeld::Holding(const TMatingSpread& spread) {
    const TUndoObject* mating = spread.Parent();
    if (!mating) return nullptr;
    for (ReproTouchHeld* held = g_reproTouchHeld; held; held = held->m_outer)
        if (mating->Parent() == &held->m_history) return held;
    return nullptr;
}

// The order must match the reading order in ReadStream() for versions from 6510 on. The fixed
// calving number and the lifetime ID are not written here.
void TMatingSpread::WriteStream(MemoryStream& s) {
    TStoreObject::WriteStream(s);
    FRecords->WriteStream(s);
    FSystem.WriteStream(s);
}

void TMatingSpread::ReadOldTemplate(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    std::vector<float> weekly;
    if (ReadFileVersion() >= 6314) {
        TUndoSingleList values(nullptr);
        values.ReadStream(s);
        for (int i = 0; i < values.Count(); ++i) weekly.push_back(values.GetItem(i));
        // The date is not used, but it has to be read to bring the stream to the data that
        // follows.
        TUndoDate discarded(nullptr);
        discarded.ReadStream(s);
    } else {
        // Before version 6314 the weeks are 24 plain singles with no count in front.
        for (int i = 0; i < 24; ++i) weekly.push_back(s.ReadSingle());
    }
    FRecords->Clear();
    for (std::size_t w = 0; w < weekly.size(); ++w)
        for (int j = 0; j < 7; ++j) {
            TMatingRecord* record = FRecords->Add();
            // The week is rounded to a whole percentage before it is divided: 14.6 becomes 15, or
            // about 2.14 a day.
            record->SetCalvingPct(static_cast<float>(Round(weekly[w])) / 7);
            record->SetDay(static_cast<std::int32_t>(7 * w) + j);
        }
    FRecords->DeleteTrailingEmpties();
    FSystem.ReadStream(s);
}

// The version decides the layout, and fields must be read in exactly the order they were stored.
// Below 6510, a spread in a TMatingSpreadList uses the weekly template format, while any other
// holds just its records. The fixed calving number is present only in versions 6516 to 6518.
void TMatingSpread::ReadStream(MemoryStream& s) {
    FLifetimeID.Clear();
    const std::int16_t v = ReadFileVersion();
    if (v < 6510 && dynamic_cast<TMatingSpreadList*>(Parent())) {
        ReadOldTemplate(s);
    } else {
        if (v >= 6510) TStoreObject::ReadStream(s);
        FRecords->ReadStream(s);
        if (v >= 6510) FSystem.ReadStream(s);
        if (v >= 6516 && v <= 6518) FFixedCalvingNum.ReadStream(s);
    }
    TouchSets();
}

void TMatingSpread::ReadStream2(MemoryStream& s) {
    // Cleared before the read and not after it, so that an old ID does not linger while one set by
    // the read is kept.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    TouchSets();
}

char TMatingSpread::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    // The closing character is kept aside because the views must be marked after the read and
    // before returning it to the caller.
    const char end = TFarmObject::ReadJSON(s);
    TouchSets();
    return end;
}

}  // namespace verdane
