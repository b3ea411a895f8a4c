/*
 * Keeps the number of cows calving on each day of a year and how many of them have twins, and
 * presents those days singly, by week and by ten-day third. A year owns one record list, and its
 * three period lists work on those same records, so a twin count set on a week shows in its days
 * too. Fill takes the calving numbers from the plan's mobs and has to run before twin counts are
 * set, as they are capped by it. Only twin counts are stored, with their days and year. Period
 * lists are built on request from the year's calving range.
 */
#include "herd/PlanCalvingYearList.h"

#include "Common/ClassRegistry.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TPlanCalvingRecord::Info = RegisterClass<TPlanCalvingRecord>("TPlanCalvingRecord");
const ClassInfo& TPlanCalvingRecordList::Info =
    RegisterClass<TPlanCalvingRecordList>("TPlanCalvingRecordList");
const ClassInfo& TPlanCalvingYear::Info = RegisterClass<TPlanCalvingYear>("TPlanCalvingYear");
const ClassInfo& TPlanCalvingYearList::Info =
    RegisterClass<TPlanCalvingYearList>("TPlanCalvingYearList");

namespace {

// A stored count of items of at least `each` bytes that the bytes left cannot hold is the file
// error.
std::int32_t readCount(MemoryStream& s, std::size_t each) {
    const std::int32_t count = s.ReadInt32();
    // Dividing the bytes left, not multiplying the count, keeps a huge count from overflowing:
    // with 20 bytes left and 8 per item, 20 / 8 is 2, so a count of 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / each)
        throw StreamReadError();
    return count;
}

std::int32_t dayOfMonth(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return d;
}

// A range shows both day numbers but only the month of its last day: 28 June to 4 July reads
// "28-4" and "Jul".
void caption(TPlanCalvingPeriod& period, bool range) {
    period.Caption1 =
        range ? FormatDateTime("d", period.StartDay) + "-" + FormatDateTime("d", period.EndDay)
              : FormatDateTime("d", period.StartDay);
    period.Caption2 = FormatDateTime("mmm", period.EndDay);
}

// The ten-day third holding the day: from the 1st, 11th or 21st; the last ends with the month.
void thirdOf(std::int32_t day, std::int32_t& first, std::int32_t& last) {
    const std::int32_t d = dayOfMonth(day);
    const std::int32_t start = d >= 21 ? 21 : d >= 11 ? 11 : 1;
    // For 17 June d is 17 and start is 11, so first goes back 6 days to the 11th and last is the
    // 20th.
    first = day - (d - start);
    if (start < 21) {
        last = first + 9;
        return;
    }
    int y = 0, m = 0, dd = 0;
    DecodeDate(first, y, m, dd);
    // The day before the first of the next month, whatever the month's length; December goes on to
    // January of the next year.
    last = static_cast<std::int32_t>(EncodeDate(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1)) - 1;
}

}  // namespace

// TPlanCalvingRecord ----------------------------------------------------------------------------

TPlanCalvingRecord::TPlanCalvingRecord(TUndoObject* parent) : TUndoObject(parent) {}

const ChildTable& TPlanCalvingRecord::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Day", 0, &ChildOf<&TPlanCalvingRecord::FDay>},
                                   {"TwinCows", 1, &ChildOf<&TPlanCalvingRecord::FTwinCows>}});
    return table;
}

void TPlanCalvingRecord::SetTwinCows(std::int32_t n) {
    // Where CalvingNum is 0, any count becomes 0. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    FTwinCows.SetValue(std::clamp(n, 0, std::max(CalvingNum, 0)));
}

// Success is judged after the clamp: a count already at the day's calving number does not rise,
// and the false result sends the period's SetTwinCows on to the next day.
bool TPlanCalvingRecord::IncTwinCows() {
    const std::int32_t before = TwinCows();
    SetTwinCows(before + 1);
    return TwinCows() > before;
}

bool TPlanCalvingRecord::DecTwinCows() {
    const std::int32_t before = TwinCows();
    SetTwinCows(before - 1);
    return TwinCows() < before;
}

// Twin counts are read from the stream without the clamp and can exceed the calving number: 5
// twins against 3 calvings give 0 here, not -2.
std::int32_t TPlanCalvingRecord::SingleCows() const {
    return std::max(CalvingNum - TwinCows(), 0);
}

void TPlanCalvingRecord::WriteStream(MemoryStream& s) {
    FDay.WriteStream(s);
    FTwinCows.WriteStream(s);
}

void TPlanCalvingRecord::ReadStream(MemoryStream& s) {
    FDay.ReadStream(s);
    FTwinCows.ReadStream(s);
}

// TPlanCalvingRecordList ------------------------------------------------------------------------

TPlanCalvingRecordList::TPlanCalvingRecordList(TUndoObject* parent)
    : TFarmList(parent, &TPlanCalvingRecord::Info) {}

TPlanCalvingRecord* TPlanCalvingRecordList::FindByDay(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Day() == day) return GetRecord(i);
    return nullptr;
}

TPlanCalvingRecord* TPlanCalvingRecordList::FindOrCreateByDay(std::int32_t day) {
    if (TPlanCalvingRecord* found = FindByDay(day)) return found;
    TPlanCalvingRecord* added = AddRecord();
    added->SetDay(day);
    return added;
}

// Days without twin cows are left out, as Fill can create them again. The count goes first, so
// both loops must use the same test.
void TPlanCalvingRecordList::WriteStream(MemoryStream& s) {
    std::int32_t count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->TwinCows() > 0) ++count;
    s.WriteInt32(count);
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->TwinCows() > 0) GetRecord(i)->WriteStream(s);
}

void TPlanCalvingRecordList::ReadStream(MemoryStream& s) {
    // Checked before Clear, so a bad count throws while the present records are still in place.
    const std::int32_t count = readCount(s, 8);
    Clear();
    for (std::int32_t k = 0; k < count; ++k) AddRecord()->ReadStream(s);
}

// TPlanCalvingPeriod ----------------------------------------------------------------------------

template <class Value>
std::int32_t TPlanCalvingPeriod::sum(Value value) const {
    std::int32_t total = 0;
    for (int i = 0; i < m_records->Count(); ++i) {
        const TPlanCalvingRecord& record = *m_records->GetRecord(i);
        if (HasDate(record.Day())) total += value(record);
    }
    return total;
}

std::int32_t TPlanCalvingPeriod::CalvingNum() const {
    return sum([](const TPlanCalvingRecord& r) { return r.CalvingNum; });
}
std::int32_t TPlanCalvingPeriod::CalfNum() const {
    return sum([](const TPlanCalvingRecord& r) { return r.CalfNum(); });
}
std::int32_t TPlanCalvingPeriod::SingleCows() const {
    return sum([](const TPlanCalvingRecord& r) { return r.SingleCows(); });
}
std::int32_t TPlanCalvingPeriod::TwinCows() const {
    return sum([](const TPlanCalvingRecord& r) { return r.TwinCows(); });
}

void TPlanCalvingPeriod::SetTwinCows(std::int32_t target) {
    std::vector<TPlanCalvingRecord*> days;
    // Each day of the period gets a record, even one without calvings, which then refuses any
    // increase.
    for (std::int32_t day = StartDay; day <= EndDay; ++day)
        days.push_back(m_records->FindOrCreateByDay(day));
    std::int32_t held = TwinCows();
    // Moves one cow per pass and starts again at the first day, so early days fill, or empty,
    // before later ones. With 3 and 4 calvings, no twins and a target of 5, the days get 3 and 2;
    // a target of 1 then leaves 0 and 1.
    while (held != target) {
        bool changed = false;
        for (TPlanCalvingRecord* record : days) {
            if (held < target ? record->IncTwinCows() : record->DecTwinCows()) {
                held += held < target ? 1 : -1;
                changed = true;
                break;
            }
        }
        // No day could take the change, so the loop would never end: with 7 calvings in all, a
        // target of 9 stops at 7.
        if (!changed) break;
    }
}

// TPlanCalvingPeriodList ------------------------------------------------------------------------

TPlanCalvingPeriod* TPlanCalvingPeriodList::FindByDay(std::int32_t day) const {
    for (const auto& period : m_periods)
        if (period->HasDate(day)) return period.get();
    return nullptr;
}

TPlanCalvingPeriod& TPlanCalvingPeriodList::Add() {
    m_periods.push_back(std::make_unique<TPlanCalvingPeriod>(*this, *m_records));
    return *m_periods.back();
}

TPlanCalvingPeriod& TPlanCalvingPeriodList::Insert(std::int32_t first, std::int32_t last) {
    m_periods.insert(m_periods.begin(), std::make_unique<TPlanCalvingPeriod>(*this, *m_records));
    m_periods.front()->StartDay = first;
    m_periods.front()->EndDay = last;
    return *m_periods.front();
}

std::int32_t TPlanCalvingPeriodList::CalvingNum() const {
    std::int32_t total = 0;
    for (const auto& period : m_periods) total += period->CalvingNum();
    return total;
}

std::int32_t TPlanCalvingPeriodList::CalfNum() const {
    std::int32_t total = 0;
    for (const auto& period : m_periods) total += period->CalfNum();
    return total;
}

// TPlanCalvingYear ------------------------------------------------------------------------------

TPlanCalvingYear::TPlanCalvingYear(TUndoObject* parent)
    : TUndoObject(parent), FRecords(std::make_unique<TPlanCalvingRecordList>(this)) {
    FDays = std::make_unique<TPlanCalvingPeriodList>(*FRecords);
    FWeeks = std::make_unique<TPlanCalvingPeriodList>(*FRecords);
    FSubMonths = std::make_unique<TPlanCalvingPeriodList>(*FRecords);
    FDays->Caption = "Days";
    FWeeks->Caption = "Weeks";
    FSubMonths->Caption = "10 days";
}

TPlanCalvingYear::~TPlanCalvingYear() = default;

const ChildTable& TPlanCalvingYear::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Year", 0, &ChildOf<&TPlanCalvingYear::FYear>},
                                   {"Records", 1, &ChildOf<&TPlanCalvingYear::FRecords>}});
    return table;
}

void TPlanCalvingYear::Fill() {
    // Only the numbers are reset; removing the records would lose the twin counts they hold.
    for (int i = 0; i < FRecords->Count(); ++i) FRecords->GetRecord(i)->CalvingNum = 0;
    TPlan* plan = nullptr;
    for (TUndoObject* owner = Parent(); owner && !plan; owner = owner->Parent())
        plan = dynamic_cast<TPlan*>(owner);
    if (!plan) return;
    ForEachMob(*plan, [&](TMob& each) {
        auto* mob = dynamic_cast<TDairy*>(&each);
        if (!mob || !mob->IsLactatingCows()) return;
        mob->MobPeriods().AllUnits().ForceRun(false);
        TCalvingRecordList& calvings = mob->CalvingOut().GetByYear(Year()).Records();
        for (int r = 0; r < calvings.Count(); ++r) {
            const TCalvingRecord& calving = *calvings.GetRecord(r);
            // Mobs add up: 12 head from one and 8 from another on the same day make 20. Testing
            // NumBest first avoids creating records for days without calvings.
            if (calving.NumBest() > 0)
                FRecords->FindOrCreateByDay(calving.DateInt())->CalvingNum += calving.NumBest();
        }
    });
}

void TPlanCalvingYear::range(std::int32_t& first, std::int32_t& last) const {
    const auto* list = dynamic_cast<const TPlanCalvingYearList*>(Parent());
    if (list && list->CalvingRangeSource()) {
        list->CalvingRangeSource()(Year(), first, last);
        TReproSpread::boundRange(first, last);
        return;
    }
    // Without a source the range is 21 June to 30 August, 71 days counting both ends.
    first = static_cast<std::int32_t>(EncodeDate(Year(), 6, 21));
    last = first + 70;
}

// Asks the nearest plan above; without one, the first day of the range stands in.
std::int32_t TPlanCalvingYear::psc() const {
    for (TUndoObject* owner = Parent(); owner; owner = owner->Parent())
        if (auto* plan = dynamic_cast<TPlan*>(owner)) return plan->GetPSC(Year());
    std::int32_t first = 0, last = 0;
    range(first, last);
    return first;
}

void TPlanCalvingYear::buildDays() {
    std::int32_t r1 = 0, r2 = 0;
    range(r1, r2);
    FDays->Clear();
    // One day more at each end: the default range gives 20 June to 31 August.
    for (std::int32_t day = r1 - 1; day <= r2 + 1; ++day) {
        TPlanCalvingPeriod& period = FDays->Add();
        period.StartDay = period.EndDay = day;
        caption(period, false);
    }
    FDays->Intact = true;
}

void TPlanCalvingYear::buildSubMonths() {
    std::int32_t r1 = 0, r2 = 0;
    range(r1, r2);
    FSubMonths->Clear();
    for (std::int32_t day = r1; day <= r2;) {
        TPlanCalvingPeriod& period = FSubMonths->Add();
        thirdOf(day, period.StartDay, period.EndDay);
        day = period.EndDay + 1;
    }
    std::int32_t first = r1, last = r1;
    if (const TPlanCalvingPeriod* head = FSubMonths->First()) first = head->StartDay;
    // The day goes in by value, so first can safely take the result of the same call.
    thirdOf(first - 1, first, last);
    FSubMonths->Insert(first, last);
    TPlanCalvingPeriod& next = FSubMonths->Add();
    // The new period is already in the list, so the one before it is at Count() - 2. For 21 June
    // to 30 August the list runs from 11 June to 10 September, nine thirds in all.
    thirdOf(FSubMonths->GetPeriod(FSubMonths->Count() - 2)->EndDay + 1, next.StartDay, next.EndDay);
    for (int i = 0; i < FSubMonths->Count(); ++i) caption(*FSubMonths->GetPeriod(i), true);
    FSubMonths->Intact = true;
}

void TPlanCalvingYear::buildWeeks() {
    std::int32_t r1 = 0, r2 = 0;
    range(r1, r2);
    const std::int32_t p = psc();
    FWeeks->Clear();
    std::int32_t w = TReproSpread::weekStartOnOrBefore(r1, p);
    // Runs at least once, so there is a first week even for an empty range. Afterwards w is the
    // start of the following week, which the closing period uses.
    do {
        TPlanCalvingPeriod& week = FWeeks->Add();
        week.StartDay = w;
        week.EndDay = w + 6;
        w += 7;
    } while (w <= r2);
    // With weeks from 21 June and r2 on 30 August the loop makes eleven; the two added are 14 to
    // 20 June and 6 to 12 September.
    const std::int32_t start = FWeeks->First()->StartDay;
    FWeeks->Insert(start - 7, start - 1);
    TPlanCalvingPeriod& after = FWeeks->Add();
    after.StartDay = w;
    after.EndDay = w + 6;
    for (int i = 0; i < FWeeks->Count(); ++i) caption(*FWeeks->GetPeriod(i), true);
    FWeeks->Intact = true;
}

TPlanCalvingPeriodList& TPlanCalvingYear::Days() {
    if (!FDays->Intact) buildDays();
    return *FDays;
}

TPlanCalvingPeriodList& TPlanCalvingYear::Weeks() {
    if (!FWeeks->Intact) buildWeeks();
    return *FWeeks;
}

TPlanCalvingPeriodList& TPlanCalvingYear::SubMonths() {
    if (!FSubMonths->Intact) buildSubMonths();
    return *FSubMonths;
}

// Builds the chosen list if it is not intact. Other resolutions give null, which callers must test
// for.
TPlanCalvingPeriodList* TPlanCalvingYear::GetByRes(TTimeRes res) {
    switch (res) {
        case TTimeRes::tr10Daily:
            return &SubMonths();
        case TTimeRes::trWeekly:
            return &Weeks();
        case TTimeRes::trDaily:
            return &Days();
        default:
            return nullptr;
    }
}

// The three lists take their bounds from the same range, so they are touched together.
void TPlanCalvingYear::Touch() {
    FDays->Touch();
    FWeeks->Touch();
    FSubMonths->Touch();
}

void TPlanCalvingYear::WriteStream(MemoryStream& s) {
    FYear.WriteStream(s);
    FRecords->WriteStream(s);
}

void TPlanCalvingYear::ReadStream(MemoryStream& s) {
    FYear.ReadStream(s);
    FRecords->ReadStream(s);
}

// TPlanCalvingYearList --------------------------------------------------------------------------

TPlanCalvingYearList::TPlanCalvingYearList(TUndoObject* parent)
    : TFarmList(parent, &TPlanCalvingYear::Info) {}

TPlanCalvingYear& TPlanCalvingYearList::FindOrCreateByYear(std::int32_t year) {
    for (int i = 0; i < Count(); ++i)
        if (GetYear(i)->Year() == year) return *GetYear(i);
    auto* added = static_cast<TPlanCalvingYear*>(AddItem());
    added->SetYear(year);
    return *added;
}

void TPlanCalvingYearList::ReadStream(MemoryStream& s) {
    // Looks ahead at the count, then goes back, as the base reader starts from the same position.
    // A year takes at least 8 bytes: its number and its record count.
    const std::size_t at = s.Position();
    readCount(s, 8);
    s.Seek(at);
    TFarmList::ReadStream(s);
}

void TPlanCalvingYearList::Touch() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Touch();
}

}  // namespace verdane
