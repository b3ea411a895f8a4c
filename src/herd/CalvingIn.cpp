/*
 * Keeps a dairy mob's calf records in date order and groups them into months, ten-day thirds,
 * weeks or days for one calving year. A record holds the entered number, weight and price, beside
 * model figures taken from its source mobs, its dairy and the price schedule; an entered value
 * wins over the model. Period views hold plain pointers to the list's records and are built when
 * first asked for. A view is reused until it is touched or any calving-in list changes, which a
 * shared change counter detects. Setters on a period write through to the records, so an edit made
 * there changes the list itself.
 */
#include "herd/CalvingIn.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/CalvingUtil.h"
#include "herd/PlanCalvingYearList.h"
#include "herd/ReproSpread.h"
#include "model/Stability.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TCalfRecord::Info = RegisterClass<TCalfRecord>("TCalfRecord");
const ClassInfo& TCalvingIn::Info = RegisterClass<TCalvingIn>("TCalvingIn");

namespace {

// Moves on with every change of any calving-in list; a view built at another count is stale.
std::uint64_t g_calvingInChanges = 1;

// Year and month in one number: a day in August 2024 gives 202408. Codes compare in date order,
// which DropAfter and DropBefore rely on, and GetNumBestByMonth splits them up again.
std::int32_t monthCodeOf(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return y * 100 + m;
}

std::int32_t dayOf(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

std::int32_t monthStart(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return dayOf(y, m, 1);
}

std::int32_t monthEnd(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return dayOf(y, m, DaysInAMonth(y, m));
}

// The ten-day third holding the day: from the 1st, 11th or 21st to the 10th, 20th or month end.
std::int32_t thirdStart(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return dayOf(y, m, d >= 21 ? 21 : d >= 11 ? 11 : 1);
}

// Takes the first day of a third, not just any day in it: from the 1st or 11th, nine days on is
// the 10th or 20th, while the 21st runs to the month end, whatever its length.
std::int32_t thirdEnd(std::int32_t start) {
    int y = 0, m = 0, d = 0;
    DecodeDate(start, y, m, d);
    return d == 21 ? dayOf(y, m, DaysInAMonth(y, m)) : start + 9;
}

// The smallest multiple of 7 at or above x.
std::int64_t weeksAtLeast(std::int64_t x) {
    // Integer division cuts toward zero, so the two signs need their own form to round up: 10
    // gives 16 / 7 = 2 and so 14, while -10 gives -(10 / 7) = -1 and so -7.
    const std::int64_t q = x >= 0 ? (x + 6) / 7 : -((-x) / 7);
    return q * 7;
}

std::string dayText(std::int32_t day) {
    return FormatDateTime("d", day);
}

std::string monthText(std::int32_t day) {
    return FormatDateTime("mmm", day);
}

}  // namespace

// TCalfSourceList ------------------------------------------------------------------------------

TCalfSource& TCalfSourceList::FindOrCreatebyMob(TMob* mob) {
    // Keeps one source per mob, matched by address. The sources are held through pointers, so a
    // reference returned here stays good when later sources are added.
    for (auto& source : m_sources)
        if (source->Mob == mob) return *source;
    m_sources.push_back(std::make_unique<TCalfSource>());
    m_sources.back()->Mob = mob;
    return *m_sources.back();
}

void TCalfSourceList::ClearFromMob(const TMob* mob) {
    // Zeroes the number but keeps the source, so HasMob still finds the mob and SourceMobNames can
    // still list it. DeleteFromMob is the one that removes the entry.
    for (auto& source : m_sources)
        if (source->Mob == mob) source->NumModel = 0;
}

bool TCalfSourceList::DeleteFromMob(const TMob* mob) {
    const auto before = m_sources.size();
    std::erase_if(m_sources, [mob](const auto& source) { return source->Mob == mob; });
    return m_sources.size() != before;
}

std::int32_t TCalfSourceList::NumModel() const {
    std::int32_t sum = 0;
    for (const auto& source : m_sources) sum += source->NumModel;
    return sum;
}

bool TCalfSourceList::HasMob(const TMob* mob) const {
    return std::any_of(m_sources.begin(), m_sources.end(),
                       [mob](const auto& source) { return source->Mob == mob; });
}

// TCalfRecord ----------------------------------------------------------------------------------

TCalfRecord::TCalfRecord(TUndoObject* parent) : TUndoObject(parent) {
    FWtActual.SetFormat("0.0");
    FPriceActual.SetFormat("0.00");
}

const ChildTable& TCalfRecord::Children() {
    // The numbers are the children's positions, 0 to 3, added to those of the base class. The
    // table is built once, on the first call.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"DateInt", 0, &ChildOf<&TCalfRecord::FDateInt>},
                                   {"NumActual", 1, &ChildOf<&TCalfRecord::FNumActual>},
                                   {"WtActual", 2, &ChildOf<&TCalfRecord::FWtActual>},
                                   {"PriceActual", 3, &ChildOf<&TCalfRecord::FPriceActual>}});
    return table;
}

TCalvingIn* TCalfRecord::List() const {
    // Null when the record's parent is not a calving-in list. The model weight and price then come
    // out as 0, and Year uses a default calendar.
    return dynamic_cast<TCalvingIn*>(Parent());
}

std::int32_t TCalfRecord::NumBest() const {
    // An entered 0 counts as an entry: with 12 calves from the model and 0 entered, the result is
    // 0, not 12.
    return FNumActual.Exists() ? FNumActual.Value() : m_sources.NumModel();
}

bool TCalfRecord::Empty() const {
    // Looks at the entered values alone. A record that has nothing but model numbers from its
    // sources is empty by this test, and PurgeEmptyRecords deletes it.
    return !FNumActual.Exists() && !FWtActual.Exists() && !FPriceActual.Exists();
}

float TCalfRecord::WtModel() const {
    const TCalvingIn* list = List();
    const TDairy* mob = list ? list->Mob() : nullptr;
    return mob ? mob->WeaningWt() : 0;
}

float TCalfRecord::WtBest() const {
    return FWtActual.Exists() ? FWtActual.Value() : WtModel();
}

// The dairy's bobby price per head for the record's month, at WtBest. Entering an actual weight
// can therefore move the model price too. If any link from the list to the price class is missing,
// the price is 0.
float TCalfRecord::PriceModel() const {
    const TCalvingIn* list = List();
    const TDairy* mob = list ? list->Mob() : nullptr;
    const TEnterprise* enterprise = mob ? mob->Enterprise() : nullptr;
    const auto* schedule =
        enterprise ? dynamic_cast<const TPrice*>(enterprise->Schedule()) : nullptr;
    const TStockPriceClass* bobby = schedule ? schedule->StockPrices().Dairy().Bobby() : nullptr;
    return bobby ? bobby->PricePerHead(MonthCode(), WtBest(), false, true) : 0;
}

float TCalfRecord::PriceBest() const {
    return FPriceActual.Exists() ? FPriceActual.Value() : PriceModel();
}

std::string TCalfRecord::SourceMobNames() const {
    // Decided by NumBest, so an entered 0 hides the mobs even while their model numbers remain.
    // Sources without a mob are skipped.
    if (NumBest() <= 0) return {};
    std::vector<std::string> names;
    for (int i = 0; i < m_sources.Count(); ++i)
        if (const TMob* mob = m_sources.GetSource(i).Mob) names.push_back(mob->Name());
    return MobNamesCaption(names);
}

std::int32_t TCalfRecord::Year() const {
    // Stands in when there is no dairy to supply its own calving calendar; the year is the calving
    // year of that calendar, which need not match the year part of MonthCode.
    static const TCalvingUtil calendarYears;
    const TCalvingIn* list = List();
    const TDairy* mob = list ? list->Mob() : nullptr;
    return (mob ? mob->Calving() : calendarYears).YearOf(DateInt());
}

std::int32_t TCalfRecord::MonthCode() const {
    return monthCodeOf(DateInt());
}

std::string TCalfRecord::DateAsString() const {
    return FormatDateTime("dd mmm yy", DateInt());
}

void TCalfRecord::WriteStream(MemoryStream& s) {
    // The order must match ReadStream exactly. The sources are not written, so the model numbers
    // do not travel with the record.
    FDateInt.WriteStream(s);
    FNumActual.WriteStream(s);
    FWtActual.WriteStream(s);
    FPriceActual.WriteStream(s);
}

void TCalfRecord::ReadStream(MemoryStream& s) {
    FDateInt.ReadStream(s);
    FNumActual.ReadStream(s);
    FWtActual.ReadStream(s);
    FPriceActual.ReadStream(s);
    // Version 6363 has six more bytes per record (1 + 1 + 4). They are read and dropped so that
    // the next record starts at the right place; TCalvingIn::ReadStream counts the same six in its
    // size check.
    if (ReadFileVersion() == 6363) {
        s.ReadUInt8();
        s.ReadUInt8();
        s.ReadInt32();
    }
}

// TCalfPeriod ----------------------------------------------------------------------------------

TCalfPeriod::TCalfPeriod(TCalfPeriodList& list, std::int32_t date1, std::int32_t date2)
    : m_list(&list), m_date1(date1), m_date2(date2) {}

std::int32_t TCalfPeriod::MonthCode() const {
    return monthCodeOf(m_date1);
}

std::int32_t TCalfPeriod::EndMonthCode() const {
    return monthCodeOf(m_date2);
}

std::int32_t TCalfPeriod::NumModel() const {
    std::int32_t sum = 0;
    for (const TCalfRecord* record : m_records) sum += record->NumModel();
    return sum;
}

// Despite the name, this adds up NumBest: records without an entered number contribute their model
// number.
std::int32_t TCalfPeriod::NumActual() const {
    std::int32_t sum = 0;
    for (const TCalfRecord* record : m_records) sum += record->NumBest();
    return sum;
}

// Running total from period first up to this one, starting afresh after any gap in the dates. With
// periods 1-7, 8-14 and 20-26 holding 3, 4 and 5 calves, the second gives 7 and the third gives 5.
// A negative first counts as 0; a first past the end or past this period gives 0.
std::int32_t TCalfPeriod::GetNumToDate(int first) const {
    const TCalfPeriodList& list = *m_list;
    const int self = list.IndexOf(this);
    if (first >= list.Count() || self < 0) return 0;
    std::int32_t sum = 0;
    for (int i = std::max(first, 0); i <= self; ++i) {
        const TCalfPeriod& period = *list.GetPeriod(i);
        if (i > 0 && period.Date1() > list.GetPeriod(i - 1)->Date2() + 1) sum = 0;
        sum += period.NumActual();
    }
    return sum;
}

template <class Each>
float TCalfPeriod::meanOf(Each each) const {
    // Mean weighted by NumBest: 10 calves at 30 and 30 calves at 50 give (300 + 1500) / 40 = 45.
    // Without calves the result is 0, which also avoids dividing by zero.
    const std::int32_t n = NumActual();
    if (n == 0) return 0;
    float sum = 0;
    for (const TCalfRecord* record : m_records)
        sum += static_cast<float>(record->NumBest()) * each(*record);
    return sum / static_cast<float>(n);
}

float TCalfPeriod::PriceActual() const {
    return meanOf([](const TCalfRecord& record) { return record.PriceBest(); });
}

// Weighted by the best numbers as well, not by the model numbers, so it compares directly with
// PriceActual over the same calves.
float TCalfPeriod::PriceModel() const {
    return meanOf([](const TCalfRecord& record) { return record.PriceModel(); });
}

float TCalfPeriod::WtModel() const {
    return meanOf([](const TCalfRecord& record) { return record.WtModel(); });
}

float TCalfPeriod::WtActual() const {
    // A period without calves weighs 0. With calves, a zero mean falls back to the model weight
    // and then to 20, so a period that has calves does not report a weight of 0.
    if (NumActual() == 0) return 0;
    float weight = meanOf([](const TCalfRecord& record) { return record.WtBest(); });
    if (weight == 0) weight = WtModel();
    if (weight == 0) weight = 20;
    return weight;
}

bool TCalfPeriod::AnyNumbers() const {
    // Wider than NumActual() > 0: a record with model calves and an entered 0 still counts here.
    return std::any_of(m_records.begin(), m_records.end(), [](const TCalfRecord* record) {
        return record->NumModel() > 0 || record->NumBest() > 0;
    });
}

bool TCalfPeriod::AnyActualNums() const {
    // Tests whether a number was entered, not its size, so an entered 0 makes this true.
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const TCalfRecord* record) { return record->NumActual().Exists(); });
}

bool TCalfPeriod::AnyActualWts() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const TCalfRecord* record) { return record->WtActual().Exists(); });
}

bool TCalfPeriod::AnyActualPrices() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const TCalfRecord* record) { return record->PriceActual().Exists(); });
}

std::string TCalfPeriod::SourceMobNames() const {
    std::vector<std::string> names;
    // The records share a few source mobs: each mob's name is formed once.
    std::vector<std::pair<const TMob*, std::size_t>> named;
    // Names are gathered once per record and source, repeats included, and MobNamesCaption gets
    // the whole list. Records without calves add nothing.
    for (const TCalfRecord* record : m_records) {
        if (record->NumBest() <= 0) continue;
        for (int i = 0; i < record->Sources().Count(); ++i) {
            const TMob* mob = record->Sources().GetSource(i).Mob;
            if (!mob) continue;
            const auto seen = std::find_if(named.begin(), named.end(),
                                           [mob](const auto& entry) { return entry.first == mob; });
            if (seen != named.end()) {
                names.push_back(names[seen->second]);
                continue;
            }
            // Remembers the name's position, not a pointer to it, because names may move its
            // strings as it grows. The position is names.size() before the push, so this must come
            // before the next line.
            named.emplace_back(mob, names.size());
            names.push_back(mob->Name());
        }
    }
    return MobNamesCaption(names);
}

// Annuls the entries instead of storing 0: a stored 0 would count as an entered number and keep
// overriding the model in NumBest.
void TCalfPeriod::ClearActualNums() {
    SuspendGuard quiet(m_list->CalvingIn());
    for (TCalfRecord* record : m_records) record->NumActual().Annul();
}

void TCalfPeriod::ClearActualWts() {
    SuspendGuard quiet(m_list->CalvingIn());
    for (TCalfRecord* record : m_records) record->WtActual().Annul();
}

void TCalfPeriod::ClearActualPrices() {
    SuspendGuard quiet(m_list->CalvingIn());
    for (TCalfRecord* record : m_records) record->PriceActual().Annul();
}

// Gives one price to each record already in the period, so PriceActual then returns that price if
// there are calves. No records are created, unlike SetNumActual: on a period without records
// nothing is stored.
void TCalfPeriod::SetPriceActual(float price) {
    SuspendGuard quiet(m_list->CalvingIn());
    for (TCalfRecord* record : m_records) record->PriceActual().SetValue(price);
}

void TCalfPeriod::SetWtActual(float weight) {
    SuspendGuard quiet(m_list->CalvingIn());
    for (TCalfRecord* record : m_records) record->WtActual().SetValue(weight);
}

// Makes sure each day of the period has a record, sets those to 0, then deals n calves out one at
// a time in the order of m_records. Seven days that had no records and n = 10 end as 2, 2, 2, 1,
// 1, 1, 1. With n = 0 the days keep an entered 0, which overrides the model.
void TCalfPeriod::SetNumActual(std::int32_t n) {
    TCalvingIn& calvingIn = m_list->CalvingIn();
    SuspendGuard quiet(calvingIn);
    for (std::int32_t day = m_date1; day <= m_date2; ++day) {
        TCalfRecord& record = calvingIn.FindOrCreateByDay(day);
        record.NumActual().SetValue(0);
        // A record just created is in the list but not yet in this period, which was filled when
        // the view was built. Without adding it, the dealing below would pass it by.
        if (std::find(m_records.begin(), m_records.end(), &record) == m_records.end())
            m_records.push_back(&record);
    }
    std::int32_t placed = 0;
    // The test for records is what ends the loop when there is nobody to deal to; placed would
    // otherwise never reach n.
    while (!m_records.empty() && placed < n)
        for (TCalfRecord* record : m_records) {
            if (placed >= n) break;
            record->NumActual().SetValue(record->NumActual().Value() + 1);
            ++placed;
        }
}

// Splits record i into two on the same date, n calves in the new one and the rest in the old: 12
// split with n = 5 gives 5 and 7. Both numbers become entered ones, even if the 12 came from the
// model. The sources stay with the old record, so the model total is unchanged.
void TCalfPeriod::SplitRecord(int i, std::int32_t n) {
    TCalfRecord& old = *GetRecord(i);
    // Read before anything is changed, since setting the old record's number below replaces what
    // NumBest returns.
    const std::int32_t best = old.NumBest();
    TCalvingIn& calvingIn = m_list->CalvingIn();
    // Goes in directly before the old record, here and in m_records, which keeps the list in date
    // order. FindByDay returns the first record of a day, so it now finds the new one.
    auto& added = *static_cast<TCalfRecord*>(calvingIn.InsertItem(calvingIn.IndexOf(&old)));
    added.SetDateInt(old.DateInt());
    added.NumActual().Assign(old.NumActual());
    added.WtActual().Assign(old.WtActual());
    added.PriceActual().Assign(old.PriceActual());
    added.NumActual().SetValue(n);
    old.NumActual().SetValue(best - n);
    m_records.insert(m_records.begin() + i, &added);
}

// TCalfPeriodList ------------------------------------------------------------------------------

bool TCalfPeriodList::Intact() const {
    // Two ways to go stale: the view's own flag is cleared, or the counter has moved since
    // SetIntact. The counter is shared, so a change to one mob's list also makes other mobs' views
    // stale.
    return m_intact && m_generation == g_calvingInChanges;
}

void TCalfPeriodList::SetIntact(bool on) {
    // Stores the counter as it is now, so call it after the view is filled; a change made later
    // then shows as a difference.
    m_intact = on;
    m_generation = g_calvingInChanges;
}

// Matches by address, not by dates; -1 when the period is not in this list.
int TCalfPeriodList::IndexOf(const TCalfPeriod* period) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPeriod(i) == period) return i;
    return -1;
}

TCalfPeriod* TCalfPeriodList::FindByDay(std::int32_t day) const {
    for (const auto& period : m_periods)
        if (period->HasDate(day)) return period.get();
    return nullptr;
}

// Appends without checking the dates: callers add periods in ascending order at the end, or use
// Insert at the front. Periods are held by pointer, so references to them survive further
// additions.
TCalfPeriod& TCalfPeriodList::Add(std::int32_t date1, std::int32_t date2) {
    m_periods.push_back(std::make_unique<TCalfPeriod>(*this, date1, date2));
    return *m_periods.back();
}

TCalfPeriod& TCalfPeriodList::Insert(std::int32_t date1, std::int32_t date2) {
    m_periods.insert(m_periods.begin(), std::make_unique<TCalfPeriod>(*this, date1, date2));
    return *m_periods.front();
}

// Plain total of periods 0 to i, which does not start afresh at gaps as GetNumToDate does. An i
// past the end is cut off, and -1 gives 0, so Total is 0 for an empty list.
std::int32_t TCalfPeriodList::GetToDate(int i) const {
    std::int32_t sum = 0;
    for (int k = 0; k <= i && k < Count(); ++k) sum += GetPeriod(k)->NumActual();
    return sum;
}

std::int32_t TCalfPeriodList::Total() const {
    return GetToDate(Count() - 1);
}

// Extends the list at either end with equal periods until the day is covered. With length 7, day
// 100 first makes 100-106 with Index 0; day 90 then adds 93-99 as -1 and 86-92 as -2, and returns
// the latter. Index is thus a distance from the first period made, not a position. Use the same
// length for every call on a list: a different one can leave gaps, and the final lookup relies on
// there being none.
TCalfPeriod& TCalfPeriodList::FindOrCreateByDay(std::int32_t day, std::int32_t length) {
    length = std::max(length, 1);
    if (m_periods.empty()) {
        TCalfPeriod& period = Add(day, day + length - 1);
        period.Index = 0;
        return period;
    }
    while (day < First()->Date1()) {
        const TCalfPeriod& first = *First();
        const std::int32_t index = first.Index - 1;
        Insert(first.Date1() - length, first.Date1() - 1).Index = index;
    }
    while (day > Last()->Date2()) {
        const TCalfPeriod& last = *Last();
        const std::int32_t index = last.Index + 1;
        Add(last.Date1() + length, last.Date1() + 2 * length - 1).Index = index;
    }
    return *FindByDay(day);
}

// TCalvingInYear -------------------------------------------------------------------------------

TCalvingInYear::TCalvingInYear(TCalvingIn& calvingIn, std::int32_t year)
    : m_calvingIn(&calvingIn),
      m_year(year),
      m_months(calvingIn),
      m_subMonths(calvingIn),
      m_weeks(calvingIn),
      m_days(calvingIn),
      m_subMonths1(calvingIn),
      m_weeks1(calvingIn),
      m_days1(calvingIn),
      m_saleMonths(calvingIn),
      m_saleSubMonths(calvingIn),
      m_saleWeeks(calvingIn),
      m_saleDays(calvingIn) {}

// The earliest day in the year whose record passes Any1, or 0 when there is none. Zero serves as
// the "none" mark, which recordRange tests for.
std::int32_t TCalvingInYear::MinDate() const {
    std::int32_t first = 0, last = 0;
    yearDays(first, last);
    std::int32_t result = 0;
    for (int i = 0; i < m_calvingIn->Count(); ++i) {
        const TCalfRecord& record = *m_calvingIn->GetRecord(i);
        const std::int32_t day = record.DateInt();
        if (day < first || day > last || !record.Any1()) continue;
        if (result == 0 || day < result) result = day;
    }
    return result;
}

std::int32_t TCalvingInYear::MaxDate() const {
    std::int32_t first = 0, last = 0;
    yearDays(first, last);
    std::int32_t result = 0;
    for (int i = 0; i < m_calvingIn->Count(); ++i) {
        const TCalfRecord& record = *m_calvingIn->GetRecord(i);
        const std::int32_t day = record.DateInt();
        if (day < first || day > last || !record.Any1()) continue;
        if (result == 0 || day > result) result = day;
    }
    return result;
}

// First and last day of the calving year by the dairy's calendar, or by a default one when the
// list has no dairy.
void TCalvingInYear::yearDays(std::int32_t& first, std::int32_t& last) const {
    static const TCalvingUtil calendarYears;
    const TDairy* mob = m_calvingIn->Mob();
    (mob ? mob->Calving() : calendarYears).YearDays(m_year, first, last);
}

bool TCalvingInYear::inYear(std::int32_t day) const {
    static const TCalvingUtil calendarYears;
    const TDairy* mob = m_calvingIn->Mob();
    return (mob ? mob->Calving() : calendarYears).YearOf(day) == m_year;
}

// The plan's PSC for the year, or 0 without a plan. Zero still works as an anchor for weeks: they
// then start on day numbers divisible by 7.
std::int32_t TCalvingInYear::plannedStart() const {
    const TDairy* mob = m_calvingIn->Mob();
    TPlan* plan = mob ? const_cast<TDairy*>(mob)->GetAncestor<TPlan>() : nullptr;
    return plan ? plan->GetPSC(m_year) : 0;
}

// The order matters: lay the periods, place the records, pad the ends, caption, then mark intact.
// Records are placed by date + shift, but keep their own dates.
void TCalvingInYear::Build(TCalfPeriodList& view, TCalfPeriodKind kind, std::int32_t first,
                           std::int32_t last, std::int32_t shift) {
    view.Clear();
    if (kind == TCalfPeriodKind::Week) {
        // Weeks are counted from the PSC, and the first one starts on or before first. With PSC
        // 1000 and first 990, the difference 10 rounds up to 14 and the weeks start at 986; with
        // first 1010, -10 rounds to -7 and they start at 1007.
        const std::int32_t psc = plannedStart();
        for (std::int32_t w = psc - weeksAtLeast(psc - first); w <= last; w += 7)
            view.Add(w, w + 6);
    } else {
        // Months and thirds are widened to their full length and follow on without gaps, so the
        // view can reach beyond first and last. For thirds, 15 August to 3 September becomes 11-20
        // August, 21-31 August and 1-10 September.
        for (std::int32_t day = first; day <= last;) {
            std::int32_t start = day;
            std::int32_t end = day;
            if (kind == TCalfPeriodKind::Month) {
                start = monthStart(day);
                end = monthEnd(day);
            } else if (kind == TCalfPeriodKind::SubMonth) {
                start = thirdStart(day);
                end = thirdEnd(start);
            }
            view.Add(start, end);
            day = end + 1;
        }
    }
    const bool monthly = kind == TCalfPeriodKind::Month;
    for (int i = 0; i < m_calvingIn->Count(); ++i) {
        TCalfRecord* record = m_calvingIn->GetRecord(i);
        // A whole month can reach past the edge of the calving year; this keeps the neighbouring
        // year's records out of it. The other kinds take whatever falls inside their periods.
        if (monthly && record->Year() != m_year) continue;
        if (TCalfPeriod* period = view.FindByDay(record->DateInt() + shift)) period->Add(record);
    }
    // Adds one period at each end if the neighbouring day still belongs to the calving year. This
    // comes after the records are placed, so the added periods start empty.
    if (view.Count() > 0) {
        const std::int32_t before = view.First()->Date1() - 1;
        if (inYear(before)) {
            switch (kind) {
                case TCalfPeriodKind::Month:
                    view.Insert(monthStart(before), before);
                    break;
                case TCalfPeriodKind::SubMonth:
                    view.Insert(thirdStart(before), before);
                    break;
                case TCalfPeriodKind::Week:
                    view.Insert(before - 6, before);
                    break;
                case TCalfPeriodKind::Day:
                    view.Insert(before, before);
                    break;
            }
        }
        const std::int32_t after = view.Last()->Date2() + 1;
        if (inYear(after)) {
            switch (kind) {
                case TCalfPeriodKind::Month:
                    view.Add(after, monthEnd(after));
                    break;
                case TCalfPeriodKind::SubMonth:
                    // thirdEnd needs the start of a third, and after is one: the period before it
                    // ended on a 10th, a 20th or a month end.
                    view.Add(after, thirdEnd(after));
                    break;
                case TCalfPeriodKind::Week:
                    view.Add(after, after + 6);
                    break;
                case TCalfPeriodKind::Day:
                    view.Add(after, after);
                    break;
            }
        }
    }
    for (int i = 0; i < view.Count(); ++i) {
        TCalfPeriod& period = *view.GetPeriod(i);
        period.Index = i;
        if (kind == TCalfPeriodKind::Day) {
            period.Caption1 = dayText(period.Date1());
            period.Caption2 = monthText(period.Date1());
        } else {
            // The month shown is that of the last day, so 28 July to 3 August reads "28-3" with
            // August beneath it.
            period.Caption1 = dayText(period.Date1()) + "-" + dayText(period.Date2());
            period.Caption2 = monthText(period.Date2());
        }
    }
    view.SetIntact(true);
}

TCalfPeriodList& TCalvingInYear::recordRange(TCalfPeriodList& view, TCalfPeriodKind kind,
                                             std::int32_t shift) {
    if (view.Intact()) return view;
    std::int32_t first = MinDate();
    std::int32_t last = MaxDate();
    // No records in the year: show the calendar year, 1 January to 31 December, without the shift.
    if (first == 0 && last == 0) {
        first = dayOf(m_year, 1, 1);
        last = dayOf(m_year, 12, 31);
    } else {
        // The range moves with the records; otherwise the last shifted ones could fall beyond the
        // final period and be left out.
        first += shift;
        last += shift;
    }
    Build(view, kind, first, last, shift);
    return view;
}

TCalfPeriodList& TCalvingInYear::givenRange(TCalfPeriodList& view, TCalfPeriodKind kind,
                                            std::int32_t first, std::int32_t last) {
    // A view that already covers the wanted days is returned as it is, so the result may be wider
    // than asked: one built for August and September also answers a request for 10 to 20 August.
    if (view.Intact() && view.Count() > 0 && view.First()->Date1() <= first &&
        view.Last()->Date2() >= last)
        return view;
    Build(view, kind, first, last, 0);
    return view;
}

TCalfPeriodList& TCalvingInYear::Months() {
    return recordRange(m_months, TCalfPeriodKind::Month, 0);
}
TCalfPeriodList& TCalvingInYear::SubMonths() {
    return recordRange(m_subMonths, TCalfPeriodKind::SubMonth, 0);
}
TCalfPeriodList& TCalvingInYear::Weeks() {
    return recordRange(m_weeks, TCalfPeriodKind::Week, 0);
}
TCalfPeriodList& TCalvingInYear::Days() {
    return recordRange(m_days, TCalfPeriodKind::Day, 0);
}
TCalfPeriodList& TCalvingInYear::SaleMonths() {
    // The sale views show the same records 4 days later: a calf dated the 10th appears under the
    // 14th, and one dated the 29th of August under September.
    return recordRange(m_saleMonths, TCalfPeriodKind::Month, 4);
}
TCalfPeriodList& TCalvingInYear::SaleSubMonths() {
    return recordRange(m_saleSubMonths, TCalfPeriodKind::SubMonth, 4);
}
TCalfPeriodList& TCalvingInYear::SaleWeeks() {
    return recordRange(m_saleWeeks, TCalfPeriodKind::Week, 4);
}
TCalfPeriodList& TCalvingInYear::SaleDays() {
    return recordRange(m_saleDays, TCalfPeriodKind::Day, 4);
}
TCalfPeriodList& TCalvingInYear::SubMonths1(std::int32_t first, std::int32_t last) {
    return givenRange(m_subMonths1, TCalfPeriodKind::SubMonth, first, last);
}
TCalfPeriodList& TCalvingInYear::Weeks1(std::int32_t first, std::int32_t last) {
    return givenRange(m_weeks1, TCalfPeriodKind::Week, first, last);
}
TCalfPeriodList& TCalvingInYear::Days1(std::int32_t first, std::int32_t last) {
    return givenRange(m_days1, TCalfPeriodKind::Day, first, last);
}

// The plan's calving range over all its mobs, so mobs of one plan get the same range. Without a
// plan it is 21 June to 30 August, 70 days on.
void TCalvingInYear::planRange(std::int32_t& first, std::int32_t& last) const {
    const TDairy* mob = m_calvingIn->Mob();
    if (TPlan* plan = mob ? const_cast<TDairy*>(mob)->GetAncestor<TPlan>() : nullptr) {
        plan->CalcCalvingRangeForAllMobs(m_year, first, last);
        return;
    }
    first = dayOf(m_year, 6, 21);
    last = first + 70;
}

TCalfPeriodList& TCalvingInYear::SubMonths1() {
    // An intact view is returned whatever range it was last built for, and the plan is not asked.
    // After a call with explicit dates, this may return that range.
    if (m_subMonths1.Intact()) return m_subMonths1;
    std::int32_t first = 0, last = 0;
    planRange(first, last);
    return SubMonths1(first, last);
}
TCalfPeriodList& TCalvingInYear::Weeks1() {
    if (m_weeks1.Intact()) return m_weeks1;
    std::int32_t first = 0, last = 0;
    planRange(first, last);
    return Weeks1(first, last);
}
TCalfPeriodList& TCalvingInYear::Days1() {
    if (m_days1.Intact()) return m_days1;
    std::int32_t first = 0, last = 0;
    planRange(first, last);
    return Days1(first, last);
}

void TCalvingInYear::Touch() {
    // Lists every view of the year. A new view must be added here, or changes that do not move the
    // shared counter would leave it showing old figures.
    for (TCalfPeriodList* view :
         {&m_months, &m_subMonths, &m_weeks, &m_days, &m_subMonths1, &m_weeks1, &m_days1,
          &m_saleMonths, &m_saleSubMonths, &m_saleWeeks, &m_saleDays})
        view->Touch();
}

// TCalvingInYearList ---------------------------------------------------------------------------

TCalvingInYear& TCalvingInYearList::GetByYear(std::int32_t year) {
    // Creates the year on first request, whether or not it has records, and keeps it, so its built
    // views can be reused by later calls.
    for (const auto& item : m_years)
        if (item->Year() == year) return *item;
    m_years.push_back(std::make_unique<TCalvingInYear>(*m_calvingIn, year));
    return *m_years.back();
}

void TCalvingInYearList::Touch() {
    for (const auto& item : m_years) item->Touch();
}

// TCalvingIn -----------------------------------------------------------------------------------

TCalvingIn::TCalvingIn(TUndoObject* parent)
    : TFarmList(parent, &TCalfRecord::Info), m_years(std::make_unique<TCalvingInYearList>(*this)) {}

TCalvingIn::~TCalvingIn() = default;

TDairy* TCalvingIn::Mob() const {
    return dynamic_cast<TDairy*>(Parent());
}

// Moves the shared counter, so every built view is stale at its next use, and passes the change on
// to the repro spreads and, when the dairy is in a plan, to the plan's calving years.
void TCalvingIn::touchPlan() {
    ++g_calvingInChanges;
    TReproSpread::touchEverySpread();
    TDairy* mob = Mob();
    TPlan* plan = mob ? mob->GetAncestor<TPlan>() : nullptr;
    if (plan) plan->Calving().Touch();
}

void TCalvingIn::Change() {
    TFarmList::Change();
    // The views are dropped whatever became of the notice, as the year views of the calving-out
    // records are.
    touchPlan();
}

void TCalvingIn::Undo(double backTo) {
    // The records are restored first and the views touched afterwards, so a view rebuilt later
    // reads the restored values.
    TFarmList::Undo(backTo);
    m_years->Touch();
}

// Relies on the records being in date order: the first later date ends the search. If a day has
// several records, the first is returned.
TCalfRecord* TCalvingIn::FindByDay(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i) {
        TCalfRecord* record = GetRecord(i);
        if (record->DateInt() > day) return nullptr;
        if (record->DateInt() == day) return record;
    }
    return nullptr;
}

TCalfRecord& TCalvingIn::FindOrCreateByDay(std::int32_t day) {
    // One walk: FindByDay stops at the first later record, which is where a new one goes.
    int at = Count();
    for (int i = 0; i < Count(); ++i) {
        TCalfRecord* record = GetRecord(i);
        if (record->DateInt() > day) {
            at = i;
            break;
        }
        if (record->DateInt() == day) return *record;
    }
    // Reached just when a record has to be added; finding an existing one returns earlier and
    // leaves the weaning state alone.
    if (auto* root = dynamic_cast<TFarmData*>(Root())) root->Stability().Weaning().MakeUnstable();
    auto* record = static_cast<TCalfRecord*>(InsertItem(at));
    record->SetDateInt(day);
    return *record;
}

std::int32_t TCalvingIn::GetNumBestByMonth(std::int32_t monthCode) const {
    // Splits the code: 202408 gives 2024 and 8. Both ends of the month are included.
    const int year = monthCode / 100;
    const int month = monthCode - 100 * year;
    const std::int32_t d1 = dayOf(year, month, 1);
    const std::int32_t d2 = dayOf(year, month, DaysInAMonth(year, month));
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        const TCalfRecord& record = *GetRecord(i);
        if (d1 <= record.DateInt() && record.DateInt() <= d2) sum += record.NumBest();
    }
    return sum;
}

// The start day counts and the end day does not: 100 to 107 covers days 100-106. Ranges that
// follow on from each other can be added without counting a day twice.
std::int32_t TCalvingIn::GetNumberBetween(std::int32_t d1, std::int32_t d2) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        const TCalfRecord& record = *GetRecord(i);
        if (d1 <= record.DateInt() && record.DateInt() < d2) sum += record.NumBest();
    }
    return sum;
}

bool TCalvingIn::GetAnyFromMob(const TMob* mob) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->GetAnyFromMob(mob)) return true;
    return false;
}

bool TCalvingIn::AnyModelNumbers() const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->NumModel() > 0) return true;
    return false;
}

// Changes the sources directly, not through the list's Change, so the views have to be touched
// here.
void TCalvingIn::ClearAllFromMob(const TMob* mob) {
    for (int i = 0; i < Count(); ++i) GetRecord(i)->Sources().ClearFromMob(mob);
    m_years->Touch();
}

bool TCalvingIn::DeleteAllFromMob(const TMob* mob) {
    bool any = false;
    // The call stands before "|| any" on purpose: the other way round, the first success would
    // stop the deletion from the remaining records.
    for (int i = 0; i < Count(); ++i) any = GetRecord(i)->Sources().DeleteFromMob(mob) || any;
    if (any) m_years->Touch();
    return any;
}

void TCalvingIn::PurgeEmptyRecords() {
    DeleteItems(
        [](const TUndoObject& item) { return static_cast<const TCalfRecord&>(item).Empty(); });
}

void TCalvingIn::DeletePriorToStart() {
    if (!Farm()) return;
    // A record dated on the run's start day is kept; without a farm there is no start date and
    // nothing is deleted.
    const std::int32_t start = Cal()->Run()->StartDateInt();
    DeleteItems([start](const TUndoObject& item) {
        return static_cast<const TCalfRecord&>(item).DateInt() < start;
    });
}

// Keeps the month given: with 202408, records of August 2024 stay and September goes. DropBefore
// keeps its month in the same way.
void TCalvingIn::DropAfter(std::int32_t monthCode) {
    DeleteItems([monthCode](const TUndoObject& item) {
        return static_cast<const TCalfRecord&>(item).MonthCode() > monthCode;
    });
    m_years->Touch();
}

void TCalvingIn::DropBefore(std::int32_t monthCode) {
    DeleteItems([monthCode](const TUndoObject& item) {
        return static_cast<const TCalfRecord&>(item).MonthCode() < monthCode;
    });
    m_years->Touch();
}

void TCalvingIn::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) {
        TCalfRecord& record = *GetRecord(i);
        // Moves by calendar months, not by 365 days, so 1 August stays 1 August. All records move
        // by the same amount, which keeps the list in date order; a negative number of years moves
        // them back.
        record.SetDateInt(static_cast<std::int32_t>(IncMonth(record.DateInt(), 12 * years)));
    }
    m_years->Touch();
}

void TCalvingIn::ReadStream(MemoryStream& s) {
    // The least room a record takes in the stream, with the six extra bytes of version 6363. A
    // count of 10 in that version needs at least 250 bytes to follow.
    const std::size_t each = ReadFileVersion() == 6363 ? 19 + 6 : 19;
    const std::size_t at = s.Position();
    const std::int32_t count = s.ReadInt32();
    // Refuses a negative count, or one the rest of the stream cannot hold, before any record is
    // created. Dividing the remaining bytes avoids the overflow that multiplying the count could
    // cause.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / each)
        throw StreamReadError();
    // Goes back to before the count, because the base class reads it again itself.
    s.Seek(at);
    TFarmList::ReadStream(s);
}

}  // namespace verdane
