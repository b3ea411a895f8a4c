/*
 * Holds the dated periods of one result and fills them when they are first read. EnsureFilled runs
 * the handler when the list is not intact. Touch, or a move of the owner's count, makes the next
 * read fill again. Adding, removing or sorting periods draws a new layout stamp, and RenewSets
 * compares it with the stamp of the last filing to choose between keeping the sets and
 * RefreshSets. The sets hold bare pointers, so they are emptied before a period is freed or handed
 * over.
 */
#include "model/PeriodList.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "Common/JsonText.h"
#include "Common/MonthCode.h"
#include "model/AggregateDenominators.h"
#include "model/OpenFarmsCalendar.h"
#include "model/Period.h"
#include "model/Prefetch.h"
#include "model/RunningFillsKept.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace verdane {

namespace {

// Clears the running flag in every outcome of a fill.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningFlag() { m_flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& m_flag;
};

// Answers nullptr when the owner lies in no farm. UpdatePeriodLengths then raises, while
// SetsCalendar falls back on the calendar of the open farms.
TCalendar* farmCalendarOf(const TUndoObject* owner) {
    TStoreObject* farm = FindFarm(owner);
    if (!farm) return nullptr;
    return dynamic_cast<FarmAccess&>(*farm).FarmCal();
}

// Live RunningFillsKept guards of this thread.
thread_local int runningFillsKept = 0;

// Fills running on this thread, nested.
thread_local int fillsRunning = 0;

// A count and not a flag, because a handler may read another list and so start a fill inside its
// own. The destructor also counts down when the handler raises.
class FillDepth {
public:
    FillDepth() { ++fillsRunning; }
    ~FillDepth() { --fillsRunning; }
    FillDepth(const FillDepth&) = delete;
    FillDepth& operator=(const FillDepth&) = delete;
};

// One counter serves layout stamps, fill stamps and touch counts. Its first value is 1, so the 0 a
// list starts with for its fill stamp never equals a drawn one. Relaxed order is enough, since
// only the uniqueness of the number matters.
std::uint64_t nextLayoutStamp() {
    static std::atomic<std::uint64_t> count{0};
    return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

TPeriodList::TPeriodList(TUndoObject* owner, TPeriodSetClass setClass)
    : FParent(owner),
      FAll(setClass(this)),
      FMonthsByCode(std::make_unique<TPeriodSets>(this, setClass)),
      FDisplay(setClass(this)),
      m_layoutStamp(nextLayoutStamp()) {}

TPeriodList::~TPeriodList() {
    // The sets go before FList because they point at periods that FList owns.
    FMonthsByCode.reset();
    FDisplay.reset();
    FAll.reset();
    FList.clear();
}

void TPeriodList::SetIntact(bool intact) {
    // A pending move of the count is taken first. Otherwise the next look at the list would find
    // it and undo a SetIntact(true) made here.
    if (m_touchCount) catchUpTouches();
    FIntact = intact;
    // During a fill the last call decides: true withdraws an earlier touch, and false leaves the
    // list stale once the fill ends.
    if (FRunning) m_staleDuringFill = !intact;
}

TPeriodList& TPeriodList::EnsureFilled() {
    if (m_touchCount) catchUpTouches();
    if (FIntact || FRunning) return *this;
    {
        RunningFlag running(FRunning);
        const FillDepth depth;
        m_fillStamp = nextLayoutStamp();
        m_staleDuringFill = false;
        try {
            if (FOnFill) FOnFill(*this);
        } catch (...) {
            // Set outright, because the handler may have called SetIntact(true) before it raised.
            FIntact = false;
            throw;
        }
        // A touch made during the fill counts as one while it runs.
        if (m_touchCount) catchUpTouches();
    }
    // The result comes from the stale flag and not from what FIntact held. A handler that never
    // calls SetIntact therefore ends intact, and so does a list without a handler.
    FIntact = !m_staleDuringFill;
    m_staleDuringFill = false;
    return *this;
}

bool TPeriodList::AnyFillRunning() {
    return fillsRunning > 0;
}

// Called from within the list's own fill, this does not fill again: EnsureFilled returns at once,
// and the touch leaves the list stale for a later reader unless a guard drops it.
void TPeriodList::ForceRun(bool always) {
    if (always) Touch();
    EnsureFilled();
}

void TPeriodList::Touch() {
    if (m_touchCount) catchUpTouches();
    // While a guard is active, a touch of a list in its own fill is dropped, so that fill can
    // still end intact. Lists that are not running are touched as usual.
    if (FRunning && RunningFillsKept::Active()) return;
    SetIntact(false);
}

void TPeriodList::FollowTouches(TouchCount count) {
    m_touchCount = count;
    // The present count is taken as already seen, so starting to follow is not itself a touch.
    if (count && FParent) m_touchesSeen = count(*FParent);
}

std::uint64_t TPeriodList::NextTouchCount() {
    return nextLayoutStamp();
}

// Callers check m_touchCount first, as it is called here without a test. The values are compared
// for being different, not greater, and several moves since the last look make one touch. It is
// const so that Intact() can use it, which is why it writes the mutable fields itself.
void TPeriodList::catchUpTouches() const {
    if (!FParent) return;
    const std::uint64_t now = m_touchCount(*FParent);
    if (now == m_touchesSeen) return;
    m_touchesSeen = now;
    FIntact = false;
    if (FRunning) m_staleDuringFill = true;
}

// Guards nest by counting, and m_keep makes the destructor take back only what the constructor
// added. The count belongs to the thread, so a guard must end on the thread that made it.
RunningFillsKept::RunningFillsKept(bool keep) : m_keep(keep) {
    if (m_keep) ++runningFillsKept;
}

RunningFillsKept::~RunningFillsKept() {
    if (m_keep) --runningFillsKept;
}

bool RunningFillsKept::Active() {
    return runningFillsKept > 0;
}

// The sets keep their contents here. The new stamp only makes the next RenewSets file them again.
void TPeriodList::NoteLayoutChange() {
    m_layoutStamp = nextLayoutStamp();
}

// Must run while the periods still live. Dropping m_filed forces the next RenewSets to file from
// the list.
void TPeriodList::emptySets() {
    m_filed.reset();
    FAll->Clear();
    FDisplay->Clear();
    FMonthsByCode->forEachSet([](TPeriodSet& set) { set.Clear(); });
}

void TPeriodList::Clear() {
    emptySets();
    FList.clear();
    NoteLayoutChange();
}

std::vector<std::unique_ptr<TPeriod>> TPeriodList::TakePeriods() {
    emptySets();
    NoteLayoutChange();
    return std::exchange(FList, {});
}

// The period must not be null. It is in no set until the sets are filed again, and its place in
// date order is up to the caller.
int TPeriodList::AddPeriod(std::unique_ptr<TPeriod> period) {
    NoteLayoutChange();
    period->SetParent(this);
    FList.push_back(std::move(period));
    return GetItemCount() - 1;
}

TPeriod* TPeriodList::InsertAfter(const TPeriod* existing, std::unique_ptr<TPeriod> period) {
    const int index = IndexOf(existing);
    // The period passed in is destroyed on this path, since the parameter owns it.
    if (index < 0) return nullptr;
    NoteLayoutChange();
    period->SetParent(this);
    TPeriod* raw = period.get();
    FList.insert(FList.begin() + index + 1, std::move(period));
    return raw;
}

int TPeriodList::IndexOf(const TPeriod* period) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == period) return static_cast<int>(i);
    return -1;
}

TPeriod* TPeriodList::GetItem(int index) const {
    if (index < 0 || index >= GetItemCount()) throw ListIndexError(index);
    return FList[static_cast<std::size_t>(index)].get();
}

// With 12 monthly periods over 365 days from day 0, day 180 gives 12 * 180 / 365 = 5.9, so index
// 6. Day 364 gives 11.97, which rounds to 12 and is clamped to 11. The + 1.0 counts the last day
// too and keeps the divisor above zero for a list of one day.
int TPeriodList::guessIndex(std::int32_t day) const {
    const std::int32_t start = FList.front()->StartDateInt();
    const std::int32_t end = FList.back()->EndDateInt();
    const int count = GetItemCount();
    const double guess = static_cast<double>(count) * (day - start) / (end - start + 1.0);
    return static_cast<int>(std::clamp<std::int64_t>(Round(guess), 0, count - 1));
}

// Needs the periods in date order. In the example of guessIndex, day 180 is the last of June
// (index 5) but the guess is July (index 6). July ends on or after the day, so the walk goes down
// and finds June. A guess that ends too early walks up. For a day in a gap the walk runs to the
// end of the list.
TPeriod* TPeriodList::GetItemByDate(double date) const {
    if (FList.empty()) return nullptr;
    const std::int32_t day = DateOf(date);
    const std::int32_t start = FList.front()->StartDateInt();
    const std::int32_t end = FList.back()->EndDateInt();
    if (day < start || day > end) return nullptr;
    const int count = GetItemCount();
    const int n = guessIndex(day);
    auto holds = [day](const TPeriod& p) {
        return p.StartDateInt() <= day && day <= p.EndDateInt();
    };
    if (FList[static_cast<std::size_t>(n)]->EndDateInt() >= day) {
        for (int i = n; i >= 0; --i)
            if (holds(*FList[static_cast<std::size_t>(i)]))
                return FList[static_cast<std::size_t>(i)].get();
    } else {
        for (int i = n + 1; i < count; ++i)
            if (holds(*FList[static_cast<std::size_t>(i)]))
                return FList[static_cast<std::size_t>(i)].get();
    }
    return nullptr;
}

void TPeriodList::GetItemsByDates(std::span<const std::int32_t> days,
                                  std::span<TPeriod*> items) const {
    if (!FList.empty()) {
        const std::int32_t start = FList.front()->StartDateInt();
        const std::int32_t end = FList.back()->EndDateInt();
        // The guess is the one GetItemByDate makes, so the period fetched is the one its search
        // reads first. Days outside the list are skipped because guessIndex requires a day within
        // it.
        for (const std::int32_t day : days)
            if (start <= day && day <= end)
                __builtin_prefetch(FList[static_cast<std::size_t>(guessIndex(day))].get());
    }
    for (std::size_t i = 0; i < days.size(); ++i) items[i] = GetItemByDate(days[i]);
}

// Walks from the front without a guess, so it does not depend on date order.
TPeriod* TPeriodList::GetItemByStartDate(double date) const {
    const std::int32_t day = DateOf(date);
    for (const auto& period : FList)
        if (period->StartDateInt() == day) return period.get();
    return nullptr;
}

TPeriod* TPeriodList::GetItemByEndDate(double date) const {
    const std::int32_t day = DateOf(date);
    for (const auto& period : FList)
        if (period->EndDateInt() == day) return period.get();
    return nullptr;
}

// Looks only at the outer bounds: a day in a gap answers true here, though GetItemByDate answers
// nullptr for it.
bool TPeriodList::GetDateInRange(double date) const {
    if (FList.empty()) return false;
    const std::int32_t day = DateOf(date);
    return FList.front()->StartDateInt() <= day && day <= FList.back()->EndDateInt();
}

void TPeriodList::SortByDate() {
    NoteLayoutChange();
    // Stable, so periods that start on the same day keep their order.
    std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) {
        return a->StartDateInt() < b->StartDateInt();
    });
}

void TPeriodList::RemoveEmpties() {
    const auto empty = [](const std::unique_ptr<TPeriod>& p) { return p->Days() == 0; };
    // Leaving early keeps the filed sets and the stamp when there is nothing to remove.
    if (std::none_of(FList.begin(), FList.end(), empty)) return;
    emptySets();
    NoteLayoutChange();
    FList.erase(std::remove_if(FList.begin(), FList.end(), empty), FList.end());
}

// Reads only start dates, which must be in order. Starts of 1 March, 11 March and 5 April give
// ends of 10 March, the end of March and the end of April.
void TPeriodList::UpdatePeriodLengths() {
    if (FList.empty()) return;
    TCalendar* cal = farmCalendarOf(FParent);
    if (!cal) throw Error("The owner of these results lies in no farm");
    const TMonthRange& run = *cal->Run();
    // A month outside the run has no TMonth to ask, so its end is worked out from the code.
    auto endOfMonth = [&run](const TPeriod& period) {
        const std::int32_t code = period.MonthCode();
        if (const TMonth* month = run.GetMonthByCode(code))
            return static_cast<double>(month->EndDateInt());
        return static_cast<double>(SubMonthEndDateInt(code, 0));
    };
    for (std::size_t i = 0; i + 1 < FList.size(); ++i) {
        TPeriod& period = *FList[i];
        const TPeriod& next = *FList[i + 1];
        if (next.Month() == period.Month())
            period.SetEndDate(next.StartDateInt() - 1);
        else
            period.SetEndDate(endOfMonth(period));
    }
    FList.back()->SetEndDate(endOfMonth(*FList.back()));
}

TCalendar& TPeriodList::SetsCalendar() const {
    TCalendar* cal = farmCalendarOf(FParent);
    if (!cal) cal = OpenFarmsCalendar::Current();
    if (!cal) throw Error("No calendar for these results: their owner lies in no farm");
    return *cal;
}

// Works by stretches to save set lookups: a month of 30 one-day periods in thirds is one outer
// stretch and three inner ones, so its month set is looked up once and its part sets three times.
void TPeriodList::RefreshSets() {
    TCalendar& cal = SetsCalendar();
    const TMonthRange& run = *cal.Run();
    const TMonthRange& display = *cal.Display();
    FAll->Clear();
    FMonthsByCode->Clear();
    FMonthsByCode->SetStart(MonthCodeYear(run.Start1Code()), MonthCodeMonth(run.Start1Code()));
    FDisplay->Clear();
    FAll->Reserve(FList.size());
    FDisplay->Reserve(FList.size());
    // The periods of a month, and of a part of it, mostly lie one after the other: each such
    // stretch is filed at once.
    const std::size_t count = FList.size();
    // The periods are read in list order, which need not be their order in memory (the
    // per-block model makes its blocks' periods day by day across the blocks): each is asked
    // of memory some periods ahead, so that the reads do not wait for them one by one.
    constexpr std::size_t Ahead = 16;
    for (std::size_t i = 0; i < std::min(count, Ahead); ++i) PrefetchBytes(FList[i].get(), 1);
    for (std::size_t first = 0; first < count;) {
        const std::int32_t code = FList[first]->MonthCode();
        std::size_t end = first + 1;
        while (end < count && FList[end]->MonthCode() == code) {
            if (end + Ahead < count) PrefetchBytes(FList[end + Ahead].get(), 1);
            ++end;
        }
        const bool inRun = run.GetMonthCodeInRange(code);
        const bool shown = display.GetMonthCodeInRange(code);
        TPeriodSet* month = inRun ? FMonthsByCode->GetItem(code, 0) : nullptr;
        // Only a set's first stretch sizes it: periods out of date order come back to a set in
        // more stretches, which then grow it as pushing does.
        if (month && month->Count() == 0) month->Reserve(end - first);
        // The loop has no step of its own, because the innermost loop carries i on to subEnd.
        for (std::size_t i = first; i < end;) {
            const std::int32_t subCode = FList[i]->SubCode();
            std::size_t subEnd = i + 1;
            while (subEnd < end && FList[subEnd]->SubCode() == subCode) ++subEnd;
            // Fetched under the same condition as month. The filing below tests month alone, so a
            // part set must exist wherever a month set does.
            TPeriodSet* part = inRun ? FMonthsByCode->GetItem(code, subCode) : nullptr;
            if (part && part->Count() == 0) part->Reserve(subEnd - i);
            for (; i < subEnd; ++i) {
                TPeriod* period = FList[i].get();
                FAll->AddPointer(period);
                if (month) {
                    month->AddPointer(period);
                    part->AddPointer(period);
                }
                // Tested apart from the run, so a period outside the run can still be displayed.
                if (shown) FDisplay->AddPointer(period);
            }
        }
        first = end;
    }
    FAll->UpdateDays();
    FDisplay->UpdateDays();
    FMonthsByCode->UpdateDays();
    m_filed = filingNow(cal);
}

TPeriodList::Filing TPeriodList::filingNow(const TCalendar& cal) const {
    const TMonthRange& run = *cal.Run();
    const TMonthRange& display = *cal.Display();
    return {m_layoutStamp, run.Start1Code(), run.Count(), display.Start1Code(), display.Count()};
}

// A run that grows from 12 to 13 months changes runCount, so the sets are filed again although no
// period changed. When nothing changed, the cost follows the number of sets and not of periods.
void TPeriodList::RenewSets() {
    if (!m_filed || *m_filed != filingNow(SetsCalendar())) {
        RefreshSets();
        return;
    }
    FAll->ClearData();
    FDisplay->ClearData();
    FMonthsByCode->forEachSet([](TPeriodSet& set) { set.ClearData(); });
}

// The aggregate is tried first, so an owner of both kinds answers as an aggregate. A null owner
// fails both casts and ends in AbstractError.
float TPeriodList::GetDenom(char code, std::int32_t day1, std::int32_t day2) const {
    if (auto* aggregate = dynamic_cast<AggregateDenominators*>(FParent))
        return aggregate->GetDenom(code, day1, day2, FUnitIndex);
    if (auto* owner = dynamic_cast<TFarmObject*>(FParent))
        return owner->GetDenom(code, day1, day2, FUnitIndex);
    throw AbstractError();
}

void TPeriodList::WriteJSON(std::string& out, std::string_view tag, int indent,
                            std::string_view comma, std::string_view code) {
    const std::string pad = Indentation(indent);
    // Everything is built in text and added to out at the end, so an error raised midway leaves
    // out as it was.
    std::string text = pad + "\"" + std::string(tag) + "\":";
    if (FList.empty()) {
        text += " null";
        text += comma;
        text += LineEnd;
        out += text;
        return;
    }
    text += LineEnd;
    text += pad + "[";
    text += LineEnd;
    if (code == "M") {
        // The month sets may be empty or out of date, so they are filed first. This form therefore
        // needs a calendar.
        RefreshSets();
        const TMonthList& months = SetsCalendar().Display()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            const std::string_view itemComma = i + 1 < months.Count() ? "," : "";
            if (TPeriodSet* set = FMonthsByCode->GetItem(months.GetMonth(i)->Code(), 0)) {
                set->WriteJSON(text, "", indent + 2, itemComma, code);
            } else {
                text += Indentation(indent + 2) + "null";
                text += itemComma;
                text += LineEnd;
            }
        }
    } else if (code == "D") {
        // Periods of 0 days write no item, so the item without a comma belongs to the last period
        // that has days. With 2, 3 and 0 days that is index 1, on its third day. If no period has
        // days, nothing is written between the brackets.
        std::size_t lastWithDays = FList.size();
        for (std::size_t i = FList.size(); i-- > 0;)
            if (FList[i]->Days() > 0) {
                lastWithDays = i;
                break;
            }
        for (std::size_t i = 0; i < FList.size(); ++i) {
            TPeriod& period = *FList[i];
            for (std::int32_t d = 0; d < period.Days(); ++d) {
                const bool last = i == lastWithDays && d + 1 == period.Days();
                period.WriteJSONDay(text, "", indent + 2, last ? "" : ",", code,
                                    period.StartDateInt() + d);
            }
        }
    }
    text += pad + "]";
    text += comma;
    text += LineEnd;
    out += text;
}

// With one period of days 1 to 31 and a request for 11 to 20, the first scan splits at 11 and sets
// first to 1. The second splits at 21 and sets last to 1. The next call goes on from index 2.
TPeriodList::SplitMatch TPeriodList::splitToMatch(
    std::int32_t start, std::int32_t end, bool firstTime,
    const std::function<void(TPeriod&, std::int32_t)>& split) {
    if (firstTime) SetLastPeriod(-1);
    SplitMatch match;
    // Starts past the previous match, so successive calls must ask for ranges in ascending order.
    for (int i = LastPeriod() + 1; i < GetItemCount(); ++i) {
        TPeriod& period = *GetItem(i);
        if (period.StartDateInt() == start) {
            match.first = i;
            break;
        }
        if (period.StartDateInt() < start && start <= period.EndDateInt()) {
            split(period, start);
            match.first = i + 1;
            match.split = true;
            break;
        }
    }
    SetLastPeriod(match.first);
    // Starts at the first matched period itself, since it may also hold end.
    for (int i = LastPeriod(); i < GetItemCount(); ++i) {
        TPeriod& period = *GetItem(i);
        if (period.EndDateInt() == end) {
            match.last = i;
            break;
        }
        if (period.StartDateInt() <= end && end < period.EndDateInt()) {
            // The later part begins the day after end, so the earlier one ends on it. The strict
            // test above leaves the later part at least one day.
            split(period, end + 1);
            match.last = i;
            match.split = true;
            break;
        }
    }
    SetLastPeriod(match.last);
    return match;
}

}  // namespace verdane
