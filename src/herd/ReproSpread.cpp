/*
 * Sorts a dairy mob's matings and calvings of one calving year into runs of days, and caches each
 * such view until something touches it. A read checks whether its view is intact; if not, the year
 * works out a range of days, lays periods over it, drops the records into them by date and marks
 * the view intact. Staleness comes from two sources: a flag on each view, and one counter shared
 * by all spreads. The records stay with the mating spread and the calving year, so a period only
 * points at them, and a rebuild destroys the periods handed out before.
 */
#include "herd/ReproSpread.h"

#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <unordered_set>

namespace verdane {

namespace {

// Moves on with every touch of all spreads; a view built at another count is stale.
std::uint64_t g_reproSpreadChanges = 1;

// The header repeats the limit as a plain number, so this stops the build if the two drift apart:
// 7320 needs a mating span of 3660 days.
static_assert(TReproSpread::MaxViewDays == 2 * TMatingRecordList::MaxDaySpan);

std::int32_t reproDay(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

std::int32_t reproDayOfMonth(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return d;
}

std::int32_t reproMonthStart(std::int32_t day) {
    // The 17th goes back 17 and on 1, which is the 1st.
    return day - reproDayOfMonth(day) + 1;
}

std::int32_t reproMonthEnd(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return day - d + DaysInAMonth(y, m);
}

// The 1st, 11th or 21st on or before the day.
std::int32_t reproThirdStart(std::int32_t day) {
    const std::int32_t d = reproDayOfMonth(day);
    // The 25th goes back 4 days to the 21st, the 14th goes back 3 to the 11th, and the 9th goes
    // back 8 to the 1st.
    return day - (d - (d >= 21 ? 21 : d >= 11 ? 11 : 1));
}

// The third starting on the day ends 9 days later, or with the month when it starts on the 21st.
std::int32_t reproThirdEnd(std::int32_t start) {
    // The last third takes up the uneven month length: 8 days in a February of 28, 11 in a month
    // of 31.
    return reproDayOfMonth(start) >= 21 ? reproMonthEnd(start) : start + 9;
}

}  // namespace

// TReproPeriod ---------------------------------------------------------------------------------

TReproPeriod::TReproPeriod(TReproPeriodList& parent, TMatingSpread& spread, TCalvingYear& year)
    : FParent(&parent),
      FMating(std::make_unique<TMatingPeriod>(nullptr, &spread, 0, 0)),
      FCalving(std::make_unique<TCalvingPeriod>(year, 0, 0)) {}

TReproPeriod::~TReproPeriod() = default;

void TReproPeriod::SetDate1(std::int32_t day) {
    FDate1 = day;
    FMating->SetStartDate(day);
    FCalving->SetStartDate(day);
}

void TReproPeriod::SetDate2(std::int32_t day) {
    FDate2 = day;
    FMating->SetEndDate(day);
    FCalving->SetEndDate(day);
}

// TReproPeriodList -----------------------------------------------------------------------------

TReproPeriodList::TReproPeriodList(TReproSpreadYear& year) : FYear(&year) {}

TReproPeriodList::~TReproPeriodList() = default;

bool TReproPeriodList::Intact() const {
    // Both must hold: the flag drops when this view's own year is touched, while the count differs
    // after a touch of every spread, which visits no list.
    return FIntact && m_generation == g_reproSpreadChanges;
}

void TReproPeriodList::SetIntact(bool on) {
    FIntact = on;
    m_generation = g_reproSpreadChanges;
}

// Appends the period to both vectors, which must stay in step. The calving part keeps the address
// of m_calvings, which is sound because the list can't be copied and its periods are heap objects
// that don't move. The Index is left to the caller, as it depends on where the period ends up.
TReproPeriod& TReproPeriodList::make(std::int32_t date1, std::int32_t date2, TMatingSpread& spread,
                                     TCalvingYear& year) {
    auto period = std::make_unique<TReproPeriod>(*this, spread, year);
    period->SetDate1(date1);
    period->SetDate2(date2);
    period->Calving().PeriodList = &m_calvings;
    TReproPeriod& made = *period;
    FList.push_back(std::move(period));
    m_calvings.push_back(&made.Calving());
    return made;
}

void TReproPeriodList::renumber() {
    for (std::size_t i = 0; i < m_calvings.size(); ++i)
        m_calvings[i]->Index = static_cast<std::int32_t>(i);
}

TReproPeriod& TReproPeriodList::Add(std::int32_t date1, std::int32_t date2, TMatingSpread& spread,
                                    TCalvingYear& year) {
    TReproPeriod& added = make(date1, date2, spread, year);
    added.Calving().Index = Count() - 1;
    return added;
}

TReproPeriod& TReproPeriodList::Insert(std::int32_t date1, std::int32_t date2,
                                       TMatingSpread& spread, TCalvingYear& year) {
    make(date1, date2, spread, year);
    // Rotating by one from the back brings the new last period to the front: A, B, N becomes N, A,
    // B. Both vectors turn alike, and since every older period moves up one place, all indexes are
    // then given afresh.
    std::rotate(FList.rbegin(), FList.rbegin() + 1, FList.rend());
    std::rotate(m_calvings.rbegin(), m_calvings.rbegin() + 1, m_calvings.rend());
    renumber();
    return *FList.front();
}

void TReproPeriodList::Clear() {
    // The plain pointers go before the periods that own their targets, so none is left dangling.
    m_calvings.clear();
    FList.clear();
}

TReproPeriod* TReproPeriodList::FindByDay(std::int32_t day) const {
    // Periods follow one another in date order, so the first ending on or after the day is the
    // only one that can hold it.
    const auto at = std::lower_bound(FList.begin(), FList.end(), day,
                                     [](const std::unique_ptr<TReproPeriod>& period,
                                        std::int32_t d) { return period->Date2() < d; });
    // The day may still fall before the first period or in a gap, so the one found has to be
    // tested.
    return at != FList.end() && (*at)->HasDate(day) ? at->get() : nullptr;
}

std::int32_t TReproPeriodList::DayCount() const {
    std::int32_t total = 0;
    for (const auto& period : FList) total += period->DayCount();
    return total;
}

std::int32_t TReproPeriodList::MaxMatingNum() const {
    std::int32_t most = 0;
    for (const auto& period : FList) most = std::max(most, period->Mating().Number());
    return most;
}

std::int32_t TReproPeriodList::MaxCalvingNum() const {
    std::int32_t most = 0;
    for (const auto& period : FList)
        most = std::max(most, period->Calving().GetNumBest(TSex1::sxAll));
    return most;
}

bool TReproPeriodList::Overflow() const {
    return std::any_of(FList.begin(), FList.end(),
                       [](const auto& period) { return period->Calving().Overflow(); });
}

// Record days count from the PSC, while period dates are absolute day numbers. With a PSC of 1000,
// a period from 995 to 1004 covers record days 0 to 4, as days before the PSC are cut off. A
// negative n does nothing, and one past the end stops at the last period.
void TReproPeriodList::CompleteTo(int n) {
    TMatingSpread& spread = FYear->MatingSpread();
    const std::int32_t psc = spread.PSC();
    TMatingRecordList& records = spread.Records();
    // Holds the days of the whole spread, not just of one period, so a day gets no second record
    // whichever period it falls in.
    std::unordered_set<std::int32_t> held;
    for (int i = 0; i < records.Count(); ++i) held.insert(records.Record(i)->Day());
    for (int i = 0; i <= std::min(n, Count() - 1); ++i) {
        TReproPeriod& period = *GetPeriod(i);
        if (period.Mating().MissingCount() <= 0) continue;
        for (std::int32_t day = std::max(period.Date1() - psc, 0); day <= period.Date2() - psc;
             ++day) {
            // The insert fails for a day already held, and otherwise notes the new day in the same
            // step.
            if (!held.insert(day).second) continue;
            TMatingRecord* record = records.Add();
            record->SetDay(day);
            period.Mating().Add(record);
        }
    }
    // The touches come after the loop, which works on the periods of the present view; the next
    // read of a view then rebuilds it from the completed records.
    spread.TouchSets();
    FYear->Touch();
}

// TReproSpreadYear -----------------------------------------------------------------------------

TReproSpreadYear::TReproSpreadYear(TReproSpread& parent, std::int32_t year)
    : FYear(year),
      FAll(*this),
      FMonths(*this),
      FSubMonths(*this),
      FWeeks(*this),
      FDays(*this),
      FSubMonths1(*this),
      FWeeks1(*this),
      FDays1(*this),
      FParent(&parent) {}

TReproSpreadYear::~TReproSpreadYear() = default;

TDairy& TReproSpreadYear::mob() const {
    return FParent->Mob();
}

// Only drops the flags; no view is built here, so many touches in a row cost little and periods
// already handed out live on until the next read.
void TReproSpreadYear::Touch() {
    for (TReproPeriodList* view :
         {&FAll, &FMonths, &FSubMonths, &FWeeks, &FDays, &FSubMonths1, &FWeeks1, &FDays1})
        view->Touch();
}

TMatingSpread& TReproSpreadYear::MatingSpread() {
    return mob().Events().MatingByCalvingYear(FYear).Spread();
}

TCalvingYear& TReproSpreadYear::CalvingYear() {
    TCalvingOut& out = mob().CalvingOut();
    if (TCalvingYear* found = out.FindByYear(FYear)) return *found;
    if (!FNoCalvings) {
        const SuppressGuard quiet(out);
        FNoCalvings = std::make_unique<TCalvingYear>(&out);
        FNoCalvings->SetYear(FYear);
    }
    return *FNoCalvings;
}

std::int32_t TReproSpreadYear::MinDate() {
    TMatingSpread& spread = MatingSpread();
    const std::int32_t fromMatings = spread.PSC() + spread.Records().MinDay();
    std::int32_t first = CalvingYear().Records().MinDate();
    // No calvings can show as a date of 0 or less, which would otherwise win as the earliest. With
    // matings from 45000, calvings at 0 and calves from 44990, the result is 44990.
    if (first >= fromMatings || first <= 0) first = fromMatings;
    const std::int32_t calves = mob().CalvingIn().Years().GetByYear(FYear).MinDate();
    if (calves > 0 && calves < first) first = calves;
    return first;
}

std::int32_t TReproSpreadYear::MaxDate() {
    TMatingSpread& spread = MatingSpread();
    std::int32_t last = spread.PSC() + spread.Records().MaxDay();
    last = std::max(last, CalvingYear().Records().MaxDate());
    const std::int32_t calves = mob().CalvingIn().Years().GetByYear(FYear).MaxDate();
    if (calves > 0 && calves > last) last = calves;
    return last;
}

void TReproSpreadYear::ownRange(std::int32_t& first, std::int32_t& last) {
    first = MinDate();
    last = MaxDate();
}

void TReproSpreadYear::planRange(std::int32_t& first, std::int32_t& last) const {
    if (TPlan* plan = mob().GetAncestor<TPlan>()) {
        plan->CalcCalvingRangeForAllMobs(FYear, first, last);
        return;
    }
    // Without a plan above the mob, the range runs from 21 June to 30 August, 70 days later.
    first = reproDay(FYear, 6, 21);
    last = first + 70;
}

// Needs the view's periods in place and in date order, as FindByDay searches by halves. Matings
// are shifted by the PSC to absolute days, while calvings carry their own date. A record that no
// period covers is passed over.
void TReproSpreadYear::place(TReproPeriodList& view, TMatingSpread& spread,
                             TCalvingYear& year) const {
    const std::int32_t psc = spread.PSC();
    TMatingRecordList& matings = spread.Records();
    for (int i = 0; i < matings.Count(); ++i) {
        TMatingRecord* record = matings.Record(i);
        if (TReproPeriod* period = view.FindByDay(psc + record->Day()))
            period->Mating().Add(record);
    }
    TCalvingRecordList& calvings = year.Records();
    for (int i = 0; i < calvings.Count(); ++i) {
        TCalvingRecord* record = calvings.GetRecord(i);
        if (TReproPeriod* period = view.FindByDay(record->DateInt())) period->Calving().Add(record);
    }
}

void TReproSpreadYear::buildAll() {
    std::int32_t first = 0, last = 0;
    ownRange(first, last);
    TMatingSpread& spread = MatingSpread();
    TCalvingYear& year = CalvingYear();
    FAll.Clear();
    // One period takes every record without a date test, so unlike the other views this one leaves
    // nothing out and its range isn't bounded.
    TReproPeriod& all = FAll.Add(first, last, spread, year);
    TMatingRecordList& matings = spread.Records();
    for (int i = 0; i < matings.Count(); ++i) all.Mating().Add(matings.Record(i));
    for (int i = 0; i < year.Records().Count(); ++i) all.Calving().Add(year.Records().GetRecord(i));
    all.Caption1 = std::to_string(FYear);
    FAll.SetIntact(true);
}

// Calendar weeks of the calendar year named by the calving year: from 1 January and every
// Sunday to every Saturday and 31 December.
void TReproSpreadYear::buildCalendarWeeks(TReproPeriodList& view, TMatingSpread& spread,
                                          TCalvingYear& year) {
    const std::int32_t first = reproDay(FYear, 1, 1);
    const std::int32_t last = reproDay(FYear, 12, 31);
    std::int32_t start = first;
    for (std::int32_t day = first; day <= last; ++day) {
        // The weeks at either end may be short. In 2024, 1 January is a Monday, so the first runs
        // from Monday 1 to Saturday 6 January, and the last from Sunday 29 to Tuesday 31 December.
        if (day != first && DayOfWeek(day) == 1) start = day;
        if (DayOfWeek(day) == 7 || day == last) view.Add(start, day, spread, year);
    }
    place(view, spread, year);
}

void TReproSpreadYear::build(TReproPeriodList& view, Kind kind, std::int32_t first,
                             std::int32_t last) {
    TMatingSpread& spread = MatingSpread();
    TCalvingYear& year = CalvingYear();
    TDairy& dairy = mob();
    // Must come before any period is laid, since the loops below make one period after another
    // until they pass last.
    TReproSpread::boundRange(first, last);
    view.Clear();
    // A mob calving all year round gets calendar weeks: the range passed in goes unused and no
    // bordering week is added.
    if (kind == Kind::Weeks && dairy.CalvingYearRound()) {
        buildCalendarWeeks(view, spread, year);
    } else {
        if (kind == Kind::Weeks) {
            const std::int32_t psc = spread.PSC();
            // Weeks are counted from the PSC, not from a weekday. With a PSC of 1000 and a range
            // of 1003 to 1015, they start at 1000, 1007 and 1014, the last ending on 1020. The
            // loop makes at least one week, even when last lies before first.
            std::int32_t start = TReproSpread::weekStartOnOrBefore(first, psc);
            do {
                view.Add(start, start + 6, spread, year);
                start += 7;
            } while (start <= last);
        } else {
            // Months and thirds are widened to their full calendar length, so the first may start
            // before the range and the last end after it. Each step goes on from the day after the
            // period's end, which leaves neither gap nor overlap. If last lies before first, no
            // period is made.
            for (std::int32_t day = first; day <= last;) {
                std::int32_t start = day;
                std::int32_t end = day;
                if (kind == Kind::Months) {
                    start = reproMonthStart(day);
                    end = reproMonthEnd(day);
                } else if (kind == Kind::SubMonths) {
                    start = reproThirdStart(day);
                    end = reproThirdEnd(start);
                }
                view.Add(start, end, spread, year);
                day = end + 1;
            }
        }
        place(view, spread, year);
        if (view.Count() > 0) {
            const TCalvingUtil& calving = dairy.Calving();
            const std::int32_t before = view.First()->Date1() - 1;
            // One more period is put in front when the day before the view still belongs to this
            // calving year, and likewise one behind it below. Both are added after the records
            // were placed, so they start out empty.
            if (calving.YearOf(before) == FYear) {
                std::int32_t start = before;
                if (kind == Kind::Months)
                    start = reproMonthStart(before);
                else if (kind == Kind::SubMonths)
                    start = reproThirdStart(before);
                else if (kind == Kind::Weeks)
                    start = before - 6;
                view.Insert(start, before, spread, year);
            }
            const std::int32_t after = view.Last()->Date2() + 1;
            // The day after a full month or third is itself the start of the next, so only the end
            // has to be worked out.
            if (calving.YearOf(after) == FYear) {
                std::int32_t end = after;
                if (kind == Kind::Months)
                    end = reproMonthEnd(after);
                else if (kind == Kind::SubMonths)
                    end = reproThirdEnd(after);
                else if (kind == Kind::Weeks)
                    end = after + 6;
                view.Add(after, end, spread, year);
            }
        }
    }
    for (int i = 0; i < view.Count(); ++i) {
        TReproPeriod& period = *view.GetPeriod(i);
        if (kind == Kind::Days) {
            period.Caption1 = FormatDateTime("d", period.Date1());
        } else {
            // Only the end date names the month: a week from 28 May to 3 June reads "28-3" with
            // the short name of June.
            period.Caption1 =
                FormatDateTime("d", period.Date1()) + "-" + FormatDateTime("d", period.Date2());
        }
        period.Caption2 = FormatDateTime("mmm", period.Date2());
    }
    view.SetIntact(true);
}

TReproPeriodList& TReproSpreadYear::rebuilt(TReproPeriodList& view, Kind kind, bool overPlanRange) {
    // An intact view comes back as it is. Otherwise its old periods are destroyed, so a period
    // kept from an earlier read mustn't be used after a touch and a new read.
    if (view.Intact()) return view;
    std::int32_t first = 0, last = 0;
    if (overPlanRange)
        planRange(first, last);
    else
        ownRange(first, last);
    build(view, kind, first, last);
    return view;
}

TReproPeriodList& TReproSpreadYear::All() {
    if (!FAll.Intact()) buildAll();
    return FAll;
}

TReproPeriodList& TReproSpreadYear::Months() {
    return rebuilt(FMonths, Kind::Months, false);
}
TReproPeriodList& TReproSpreadYear::SubMonths() {
    return rebuilt(FSubMonths, Kind::SubMonths, false);
}
TReproPeriodList& TReproSpreadYear::Weeks() {
    return rebuilt(FWeeks, Kind::Weeks, false);
}
TReproPeriodList& TReproSpreadYear::Days() {
    return rebuilt(FDays, Kind::Days, false);
}
TReproPeriodList& TReproSpreadYear::SubMonths1() {
    return rebuilt(FSubMonths1, Kind::SubMonths, true);
}
TReproPeriodList& TReproSpreadYear::Weeks1() {
    return rebuilt(FWeeks1, Kind::Weeks, true);
}
TReproPeriodList& TReproSpreadYear::Days1() {
    return rebuilt(FDays1, Kind::Days, true);
}

// TReproSpread ---------------------------------------------------------------------------------

TReproSpread::TReproSpread(TMob& mob) : FMob(&mob) {}

TReproSpread::~TReproSpread() = default;

TDairy& TReproSpread::Mob() const {
    return static_cast<TDairy&>(*FMob);
}

TReproSpreadYear& TReproSpread::GetByYear(std::int32_t year) {
    for (const auto& item : FList)
        if (item->Year() == year) return *item;
    // Years are heap objects, so a reference given out earlier survives the growth of the list,
    // though not a Clear.
    FList.push_back(std::make_unique<TReproSpreadYear>(*this, year));
    return *FList.back();
}

void TReproSpread::Touch() {
    for (const auto& item : FList) item->Touch();
}

void TReproSpread::touchEverySpread() {
    // Each list compares its stamp with this count on its next read, so no list needs to be known
    // here.
    ++g_reproSpreadChanges;
}

void TReproSpread::boundRange(std::int32_t& first, std::int32_t& last) {
    // A year's margin inside day numbers of the years 1 to 9999.
    static const std::int32_t earliest = reproDay(2, 1, 1);
    // The spare year at each end leaves room for whole weeks, months and bordering periods that
    // reach past the range.
    static const std::int32_t latest = reproDay(9998, 12, 31);
    first = std::clamp(first, earliest, latest);
    last = std::clamp(last, earliest, latest);
    // Both ends are clamped by now, so the difference can't overflow. The span counts from first,
    // so it is the late days that are cut off.
    if (last - first > MaxViewDays) last = first + MaxViewDays;
}

std::int32_t TReproSpread::weekStartOnOrBefore(std::int32_t first, std::int32_t psc) {
    // k, the smallest multiple of 7 at or above psc - first; wide, as psc may lie anywhere.
    const std::int64_t gap = static_cast<std::int64_t>(psc) - first;
    // Integer division cuts toward zero, so the two signs need their own rounding. With a PSC of
    // 1000, first 990 gives gap 10, k 14 and day 986; first 1010 gives gap -10, k -7 and day 1007.
    const std::int64_t k = gap >= 0 ? (gap + 6) / 7 * 7 : -((-gap) / 7 * 7);
    return static_cast<std::int32_t>(psc - k);
}

}  // namespace verdane
