/*
 * Groups the daily points of each line into periods and finds the extremes of the period means.
 * Points go into a line's day list; Output groups them by the interval of the parent list and
 * keeps the result until it is marked stale. The extremes of a line list go through Output, so
 * asking for them can trigger grouping. Periods point into the day list, so after points are
 * added, changed or cleared, Touch must be called before the output is used again.
 */
#include "plot/USmooth.h"

#include "Common/Calendar.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

namespace {

// Matched exactly in TSmoothPeriod::Color, so a nearly red point does not count.
constexpr TColor SmoothRed = RGB(255, 0, 0);
constexpr TColor SmoothGrey = RGB(128, 128, 128);

// Compares as signed int before callers cast to size_t, where a negative index would turn into a
// huge one.
template <class List>
void checkSmoothIndex(const List& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) throw ListIndexError(i);
}

// Frees the items last first, as the lists of these classes always did.
template <class Item>
void clearSmoothItems(std::vector<std::unique_ptr<Item>>& items) {
    while (!items.empty()) items.pop_back();
}

// Single-precision running sum, each addition made in double: stored plots were made so.
float addSingle(float sum, float value) {
    // The sum is narrowed after each addition, so the order of the points can affect the result.
    // Above 16,777,216 a float cannot hold every whole number, which long sums of day numbers can
    // reach.
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(value));
}

// Gives the key that points of one period share. For 15 March 2021 that is 202103 by month and
// 2021032 by ten days; otherwise it is the day number itself. Output returns before grouping under
// siHide, so that case only completes the switch.
std::int32_t smoothKey(const TSmoothDay& day, TSmoothInterval interval) {
    switch (interval) {
        case TSmoothInterval::siTenDaily:
            return day.TenDayCode();
        case TSmoothInterval::siMonthly:
            return day.MonthCode();
        case TSmoothInterval::siDaily:
        case TSmoothInterval::siHide:
            break;
    }
    return day.DateInt;
}

}  // namespace

// TSmoothDay

std::int32_t TSmoothDay::MonthCode() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(DateInt, year, month, day);
    return year * 100 + month;
}

std::int32_t TSmoothDay::TenDayCode() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(DateInt, year, month, day);
    // The last third takes whatever remains of the month, from 8 days in a 28-day February to 11
    // in a month of 31.
    const int third = day <= 10 ? 1 : day <= 20 ? 2 : 3;
    return (year * 100 + month) * 10 + third;
}

// TSmoothDayList

TSmoothDayList::~TSmoothDayList() {
    // Clearing explicitly keeps the last-first order, which the vector's own destructor does not
    // promise.
    Clear();
}

TSmoothDay& TSmoothDayList::Add() {
    return *m_days.emplace_back(std::make_unique<TSmoothDay>());
}

void TSmoothDayList::Clear() {
    clearSmoothItems(m_days);
}

TSmoothDay& TSmoothDayList::GetDay(int i) const {
    checkSmoothIndex(m_days, i);
    return *m_days[static_cast<std::size_t>(i)];
}

// TSmoothPeriod

const TSmoothDay& TSmoothPeriod::GetDay(int i) const {
    checkSmoothIndex(m_days, i);
    return *m_days[static_cast<std::size_t>(i)];
}

std::int32_t TSmoothPeriod::DateInt() const {
    if (m_days.empty()) return 0;
    float sum = 0.0f;
    for (const TSmoothDay* day : m_days) sum = addSingle(sum, static_cast<float>(day->DateInt));
    // Days 100 and 101 average 100.5 and give 100, while 101 and 102 average 101.5 and give 102.
    // The empty case has returned above, so the division never meets a zero count.
    return static_cast<std::int32_t>(Round(static_cast<double>(sum) / Count()));
}

float TSmoothPeriod::Value() const {
    if (m_days.empty()) return 0.0f;
    float sum = 0.0f;
    for (const TSmoothDay* day : m_days) sum = addSingle(sum, day->Value);
    return static_cast<float>(static_cast<double>(sum) / Count());
}

TColor TSmoothPeriod::Color() const {
    // One red point is enough to colour the whole period; other point colours are ignored.
    for (const TSmoothDay* day : m_days)
        if (day->Color == SmoothRed) return SmoothRed;
    return SmoothGrey;
}

// TSmoothPeriodList

TSmoothPeriodList::~TSmoothPeriodList() {
    Clear();
}

TSmoothPeriod& TSmoothPeriodList::Add() {
    TSmoothPeriod& period = *m_periods.emplace_back(std::make_unique<TSmoothPeriod>());
    // try_emplace keeps an existing entry, so after several calls a lookup of ID 0 still finds the
    // first such period.
    m_byID.try_emplace(period.ID(), &period);
    return period;
}

void TSmoothPeriodList::Clear() {
    // The map holds plain pointers to the periods, so it is emptied before they are freed.
    m_byID.clear();
    clearSmoothItems(m_periods);
}

TSmoothPeriod& TSmoothPeriodList::FindOrCreateByID(std::int32_t AID) {
    // One lookup both finds the key and reserves its slot; a new slot is filled on the next line.
    // The stored pointer survives growth of the vector, which moves only the unique_ptrs.
    const auto [found, isNew] = m_byID.try_emplace(AID, nullptr);
    if (isNew) found->second = m_periods.emplace_back(std::make_unique<TSmoothPeriod>(AID)).get();
    return *found->second;
}

TSmoothPeriod& TSmoothPeriodList::GetPeriod(int i) const {
    checkSmoothIndex(m_periods, i);
    return *m_periods[static_cast<std::size_t>(i)];
}

float TSmoothPeriodList::MaxValue() const {
    double result = 0.0;
    for (const auto& period : m_periods) {
        const double value = period->Value();
        if (value > result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothPeriodList::MinValue() const {
    // Starting at the maximum gives a true minimum for positive values: means 3 and 5 give 5, then
    // 3. Without periods both are 0.
    double result = MaxValue();
    for (const auto& period : m_periods) {
        const double value = period->Value();
        if (value < result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothPeriodList::GetMaxValue1(const TCalendar& ACal) const {
    const std::int32_t first = ACal.Display()->StartDateInt();
    const std::int32_t last = ACal.Display()->EndDateInt();
    double result = 0.0;
    for (const auto& period : m_periods) {
        const std::int32_t date = period->DateInt();
        // Both ends of the display range are included. A period counts wholly or not at all by its
        // mean date, even when some of its days lie on the other side of the limit.
        if (date < first || date > last) continue;
        const double value = period->Value();
        if (value > result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothPeriodList::GetMinValue1(const TCalendar& ACal) const {
    const std::int32_t first = ACal.Display()->StartDateInt();
    const std::int32_t last = ACal.Display()->EndDateInt();
    // The starting maximum covers the same date range, so the date test below has to match the one
    // in GetMaxValue1.
    double result = GetMaxValue1(ACal);
    for (const auto& period : m_periods) {
        const std::int32_t date = period->DateInt();
        if (date < first || date > last) continue;
        const double value = period->Value();
        if (value < result) result = value;
    }
    return static_cast<float>(result);
}

// TSmoothLine

TSmoothPeriodList& TSmoothLine::Output() {
    if (m_output.Intact()) return m_output;
    // Needed before regrouping, since FindOrCreateByID would otherwise add the points again to the
    // old periods.
    m_output.Clear();
    const TSmoothInterval interval = m_parent->Interval();
    if (interval == TSmoothInterval::siHide) return m_output;
    for (int i = 0; i < m_days.Count(); ++i) {
        const TSmoothDay& day = m_days.GetDay(i);
        // By ten days, points of 9, 11 and 12 March 2021 give period 2021031 with one point and
        // 2021032 with two.
        m_output.FindOrCreateByID(smoothKey(day, interval)).Add(day);
    }
    // Set only after all points are grouped, so an exception on the way leaves the output stale
    // and the next call starts afresh.
    m_output.SetIntact(true);
    return m_output;
}

// TSmoothLineList

TSmoothLineList::~TSmoothLineList() {
    Clear();
}

TSmoothLine& TSmoothLineList::Add() {
    return *m_lines.emplace_back(std::make_unique<TSmoothLine>(this));
}

void TSmoothLineList::Clear() {
    clearSmoothItems(m_lines);
}

TSmoothLine& TSmoothLineList::GetLine(int i) const {
    checkSmoothIndex(m_lines, i);
    return *m_lines[static_cast<std::size_t>(i)];
}

void TSmoothLineList::Touch() {
    // Only the flag changes; the old periods remain until the next Output call clears them.
    for (const auto& line : m_lines) line->m_output.SetIntact(false);
}

void TSmoothLineList::SetInterval(TSmoothInterval interval) {
    if (interval == m_interval) return;
    m_interval = interval;
    // Going from daily to hidden keeps the grouping, but going back to daily is again a change and
    // makes the lines regroup.
    if (interval != TSmoothInterval::siHide) Touch();
}

float TSmoothLineList::MaxValue() {
    double result = 0.0;
    for (const auto& line : m_lines) {
        const double value = line->Output().MaxValue();
        if (value > result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothLineList::MinValue() {
    // MaxValue has already visited every line, so unless the interval is siHide the Output calls
    // below reuse finished groupings.
    double result = MaxValue();
    for (const auto& line : m_lines) {
        const double value = line->Output().MinValue();
        if (value < result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothLineList::GetMaxValue1(const TCalendar& ACal) {
    double result = 0.0;
    for (const auto& line : m_lines) {
        const double value = line->Output().GetMaxValue1(ACal);
        if (value > result) result = value;
    }
    return static_cast<float>(result);
}

float TSmoothLineList::GetMinValue1(const TCalendar& ACal) {
    double result = GetMaxValue1(ACal);
    for (const auto& line : m_lines) {
        // A line with no period in the display range reports 0, which pulls the result to 0 even
        // when the other lines lie higher.
        const double value = line->Output().GetMinValue1(ACal);
        if (value < result) result = value;
    }
    return static_cast<float>(result);
}

}  // namespace verdane
