/*
 * Turns month codes (year times 100 plus month) into dates, captions and drawing positions, and
 * keeps the ranges of months that a calendar runs and displays. A range stores just a start code
 * and a count; its month lists are derived from these when Months or SubMonths finds them marked
 * not intact. A change goes through a setter, a read or an undo, then Touch marks the lists and
 * calls the change handler. The calendar owns two ranges and the expanded flags, which the ranges
 * consult when they split months into parts. Month pointers last only until their list is rebuilt.
 */
#include "Common/Calendar.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/ValueLists.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <cmath>

namespace verdane {

const ClassInfo& TMonthRange::Info = RegisterClass<TMonthRange>("TMonthRange");
const ClassInfo& TCalendar::Info = RegisterClass<TCalendar>("TCalendar");

namespace {

// Turns the nullptr of GetMonth into an exception, so callers may pass Count() - 1 unchecked: on
// an empty list that is -1 and throws here.
TMonth& monthOf(const TMonthList& list, int i) {
    TMonth* month = list.GetMonth(i);
    if (!month) throw ListIndexError(i);
    return *month;
}

// Code 202106 gives 1 June 2021. Code 0 has no month to encode, so callers need a real code.
double firstOfMonth(std::int32_t code) {
    return EncodeDate(MonthCodeYear(code), MonthCodeMonth(code), 1);
}

int yearOf(double date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return year;
}

int currentYear() {
    return yearOf(Now());
}

// The owner of a range must be a calendar; a range made without an owner has none.
TCalendar* calendarOf(TUndoObject* parent) {
    // A null parent also casts to null, so the next line tells a missing owner, which is allowed,
    // from one of the wrong class.
    auto* cal = dynamic_cast<TCalendar*>(parent);
    if (parent && !cal) throw Error("Invalid class typecast");
    return cal;
}

}  // namespace

// Months ---------------------------------------------------------------------------------------

TMonth::TMonth(TMonthList* parent, TCalendar* cal) : FCal(cal), FParent(parent) {}

std::int32_t TMonth::Year() const {
    return MonthCodeYear(Code());
}
// Keeps the month part of the present code: 202106 with year 2022 becomes 202206.
void TMonth::SetYear(std::int32_t year) {
    SetCode(year * 100 + Month());
}
std::int32_t TMonth::Month() const {
    return MonthCodeMonth(Code());
}
void TMonth::SetMonth(std::int32_t month) {
    SetCode(month + Year() * 100);
}

std::int32_t TMonth::CodeOffset() const {
    // Tested before the subtraction, as a null month would otherwise read as a negative code. For
    // a real month, 202106 with an offset of 2 years gives 201906.
    if (FIsNull) return 0;
    return Code() - (FCal ? FCal->OffsetYears() : 0) * 100;
}

std::int32_t TMonth::YearOffset() const {
    if (FIsNull) return 0;
    return Year() - (FCal ? FCal->OffsetYears() : 0);
}

std::int32_t TMonth::NextCode() const {
    return NextMonthCode(Code());
}
std::int32_t TMonth::PrevCode() const {
    return PrevMonthCode(Code());
}

// Parts 1, 2 and 3 begin on the 1st, 11th and 21st; a whole month (sub-code 0) shares the first of
// these.
double TMonth::StartDate() const {
    const double first = EncodeDate(Year(), Month(), 1);
    if (FSubCode == 2) return first + 10;
    if (FSubCode == 3) return first + 20;
    return first;
}

std::int32_t TMonth::Days() const {
    return SubMonthDays(Code(), FSubCode);
}
// The last day itself, not the day after it: June starts on the 1st, has 30 days and so ends on
// the 30th.
double TMonth::EndDate() const {
    return StartDate() + Days() - 1;
}
std::int32_t TMonth::StartDateInt() const {
    return static_cast<std::int32_t>(std::trunc(StartDate()));
}
std::int32_t TMonth::EndDateInt() const {
    return static_cast<std::int32_t>(std::trunc(EndDate()));
}
double TMonth::MidDate() const {
    return EncodeDate(Year(), Month(), 16);
}

// Counts from the part's own start, so in 2021 the whole of June gives 151 and its second part
// 161. Rounding rather than truncating keeps a tiny floating-point error from costing a day.
std::int32_t TMonth::DayNumber() const {
    return static_cast<std::int32_t>(Round(StartDate() - EncodeDate(Year(), 1, 1)));
}

std::int32_t TMonth::DaysSinceRunStart() const {
    if (!FCal) throw Error("The month belongs to no calendar");
    // Reading the run's start goes through its month list and may rebuild it. The result is
    // negative for a month before the run.
    return static_cast<std::int32_t>(Round(StartDate() - FCal->Run()->StartDate()));
}

// July 2020 to June 2021 all give 2021.
std::int32_t TMonth::JulJunYear() const {
    return Month() >= 7 ? Year() + 1 : Year();
}

bool TMonth::GetInMonth(double date) const {
    return StartDate() <= date && date <= EndDate();
}

// The two dates may come in either order. When one lies before the month and the other after it,
// neither test fires and the answer is true.
bool TMonth::GetFallsWithin(double date1, double date2) const {
    const double start = StartDate();
    const double end = EndDate();
    if (date1 < start && date2 < start) return false;
    if (date1 > end && date2 > end) return false;
    return true;
}

float TMonth::GetProportion(double date) const {
    // Dividing by one less than the day count makes the last day exactly 1: 16 June gives 15 / 29.
    // Dates outside the month are not clamped and give values below 0 or above 1.
    return static_cast<float>((date - StartDate()) / (Days() - 1));
}

std::int32_t TMonth::CurrentMonthCode() const {
    return FCal ? FCal->Current1Code() : 0;
}
bool TMonth::IsCurrent() const {
    return Code() == CurrentMonthCode();
}
bool TMonth::IsPast() const {
    return Code() < CurrentMonthCode();
}
bool TMonth::IsFuture() const {
    return Code() > CurrentMonthCode();
}

TMonthEra TMonth::Era() const {
    const std::int32_t current = CurrentMonthCode();
    // Has to come first: 0 stands for no current month, and as every real code is above 0 the
    // tests below would call each month future.
    if (current == 0) return TMonthEra::meNone;
    if (Code() < current) return TMonthEra::mePast;
    if (Code() == current) return TMonthEra::mePresent;
    return TMonthEra::meFuture;
}

std::int32_t TMonth::Color() const {
    const TMonthEra era = Era();
    return era == TMonthEra::mePast || era == TMonthEra::mePresent ? ActualMonthColor : 0;
}

bool TMonth::Expanded() const {
    // The flag is kept by month code, so a whole month and its three parts share one.
    return FCal && FCal->GetExpanded(Code());
}

void TMonth::SetExpanded(bool expanded) {
    // A changed flag marks the part lists for rebuilding. If this month belongs to one of them, it
    // is destroyed when that list is next asked for, so do not use it after that.
    if (FCal) FCal->SetExpanded(Code(), expanded);
}

float TMonth::Width() const {
    // An expanded month therefore takes 2.1 on the axis in place of 1.
    return FSubCode >= 1 && FSubCode <= 3 ? 0.7f : 1.0f;
}

std::string TMonth::caption(const char* pattern) const {
    return FormatDateTime(pattern, StartDate());
}

std::string TMonth::AsString0() const {
    return caption("mmmm yy");
}
std::string TMonth::AsString1() const {
    return caption("mmmm");
}
std::string TMonth::AsString2() const {
    return caption("mmmm yyyy");
}
std::string TMonth::AsString3() const {
    return caption("mmm yy");
}
std::string TMonth::AsString4() const {
    return caption("mmm");
}
std::string TMonth::AsExcelString() const {
    return " " + AsString3();
}
std::string TMonth::StartCaption() const {
    return caption("d mmm yy");
}
std::string TMonth::EndCaption() const {
    return FormatDateTime("d mmm", EndDate());
}

std::string TMonth::Initial() const {
    const std::string text = ShortCaption();
    if (text.empty()) return text;
    // One character of UTF-8: a lead byte and its continuation bytes.
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(0, n);
}

std::string TMonth::GetShortCaption1(bool IsOffset) const {
    return IsOffset ? AsString4() : AsString3();
}

// Month lists ----------------------------------------------------------------------------------

TMonth* TMonthList::Add() {
    // Each month is allocated on its own, so the returned pointer stays good while the vector
    // grows, until Clear.
    FList.push_back(std::make_unique<TMonth>(this, FCal));
    return FList.back().get();
}

// Takes ownership but leaves the month's own parent and calendar as they were.
void TMonthList::AddExisting(std::unique_ptr<TMonth> month) {
    FList.push_back(std::move(month));
}

void TMonthList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TMonth* TMonthList::GetMonth(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(i)].get();
}

TMonth* TMonthList::GetMonthByCode(std::int32_t code) const {
    for (const auto& month : FList)
        if (month->Code() == code) return month.get();
    return nullptr;
}

// Unlike First(), throws on an empty list instead of returning nullptr; the axis methods rely on
// this.
const TMonth& TMonthList::first() const {
    return monthOf(*this, 0);
}
const TMonth& TMonthList::last() const {
    return monthOf(*this, Count() - 1);
}

TMonth* TMonthList::GetMonthByDate(double date) const {
    if (FList.empty()) return nullptr;
    // End dates are midnights, so the time of day must go first: 18:00 on 30 June would otherwise
    // fall after the end of June.
    const double day = std::trunc(date);
    if (day < first().StartDate() || day > last().EndDate()) return nullptr;
    for (const auto& month : FList)
        if (month->StartDate() <= day && day <= month->EndDate()) return month.get();
    return nullptr;
}

TMonth* TMonthList::GetMonthByDay(std::int32_t day) const {
    if (FList.empty()) return nullptr;
    TMonth* month = GetMonthByDate(first().StartDate() + day);
    // Days count from 0, so twelve months with a leap day run from 0 to 365 and 366 is taken as
    // the last of them. Without a leap day 365 is outside as well, and the result stays nullptr.
    if (!month && day == 366) month = GetMonthByDate(first().StartDate() + 365);
    return month;
}

float TMonthList::TotalWidth() const {
    // Called only for its exception, so that an empty list fails rather than reporting a width of
    // 0.
    first();
    float total = 0.0f;
    for (const auto& month : FList) total += month->Width();
    return total;
}

float TMonthList::GetWidthByDate(double date) const {
    const double day = std::trunc(date);
    if (day < first().StartDate()) return 0.0f;
    if (day > last().EndDate()) return TotalWidth();
    float before = 0.0f;
    // Adds up the widths of the months passed, then the share of the month reached. With whole
    // months from June, 16 June gives 15 / 30 = 0.5 and 16 July gives 1 + 15 / 31, about 1.48.
    for (const auto& month : FList) {
        const double start = month->StartDate();
        if (start <= day && day <= month->EndDate())
            return static_cast<float>(before + month->Width() * (day - start) / month->Days());
        before += month->Width();
    }
    return before;
}

float TMonthList::GetWidthByDay(std::int32_t day) const {
    return GetWidthByDate(first().StartDate() + day);
}

// The inverse of GetWidthByDate within the axis: from June, 0.5 gives 1 June plus 15 days, the
// 16th. Widths off either end are held to the first start or the last end date.
double TMonthList::GetDateByWidth(float width) const {
    if (width < 0) return first().StartDate();
    if (width > TotalWidth()) return last().EndDate();
    float at = 0.0f;
    for (const auto& month : FList) {
        const float next = at + month->Width();
        // A width on the border of two months matches the earlier one, which gives the same date:
        // 1 June plus 30 days is 1 July.
        if (at <= width && width <= next)
            return month->StartDate() +
                   month->Days() * static_cast<double>(width - at) / month->Width();
        at = next;
    }
    // A NaN width gets here, since it fails every comparison above.
    return last().EndDate();
}

// Ranges ---------------------------------------------------------------------------------------

TMonthRange::TMonthRange(TUndoObject* parent)
    : TUndoObject(parent),
      FCal(calendarOf(parent)),
      FCount(this),
      FMonths(FCal),
      FSubMonths(FCal),
      FStart1Code(this) {
    Touch();
    // Gives the range a valid start and count before anyone can ask for its months.
    Clear();
}

// The table is built once, on first use, on top of the base class's. The child named "StartMonth"
// holds the whole start code, year included, not a month number.
const ChildTable& TMonthRange::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Count", 0, &ChildOf<&TMonthRange::FCount>},
                                   {"StartMonth", 1, &ChildOf<&TMonthRange::FStart1Code>}});
    return table;
}

void TMonthRange::SetCount(std::int32_t count) {
    if (count == Count()) return;
    FCount.SetValue(count);
    Touch();
}

// Stores the code as given; the year and month setters check theirs with IsValidStart before
// coming here.
void TMonthRange::SetStart1Code(std::int32_t code) {
    if (code == Start1Code()) return;
    FStart1Code.SetValue(code);
    Touch();
}

std::int32_t TMonthRange::Start1Year() const {
    return MonthCodeYear(Start1Code());
}
void TMonthRange::SetStart1Year(std::int32_t year) {
    if (!IsValidStart(year, Start1Month())) throw Error("Invalid calendar range");
    SetStart1Code(Start1Month() + year * 100);
}
std::int32_t TMonthRange::Start1Month() const {
    return MonthCodeMonth(Start1Code());
}
void TMonthRange::SetStart1Month(std::int32_t month) {
    if (!IsValidStart(Start1Year(), month)) throw Error("Invalid calendar range");
    SetStart1Code(month + Start1Year() * 100);
}

bool TMonthRange::IsValidStart(std::int64_t year, std::int64_t month) {
    return year >= 0 && year <= MaxStartYear && month >= 1 && month <= 12;
}

bool TMonthRange::IsValidStartCode(std::int32_t code) {
    return IsValidStart(MonthCodeYear(code), MonthCodeMonth(code));
}

// Rebuilds in two stages, as the parts are made from the whole months. Start 202011 with a count
// of 3 gives months 202011, 202012 and 202101; with December expanded the part list holds five
// entries, three of them for 202012. It is const because the lists are a cache of the stored start
// and count.
void TMonthRange::EnsureLists() const {
    if (!FMonths.Intact()) {
        FMonths.Clear();
        std::int32_t code = Start1Code();
        for (std::int32_t i = 0; i < Count(); ++i) {
            TMonth* month = FMonths.Add();
            month->SetCode(code);
            month->SetSubCode(0);
            code = NextMonthCode(code);
        }
        // Set only after the loop, so a rebuild cut short by an exception is started afresh next
        // time. The part list came from the old months and must follow.
        FMonths.SetIntact(true);
        FSubMonths.SetIntact(false);
    }
    if (!FSubMonths.Intact()) {
        FSubMonths.Clear();
        for (int i = 0; i < FMonths.Count(); ++i) {
            const std::int32_t code = FMonths.GetMonth(i)->Code();
            // A range without a calendar has no flags, so it shows whole months only.
            const bool expanded = FCal && FCal->GetExpanded(code);
            for (std::int32_t subCode = expanded ? 1 : 0; subCode <= (expanded ? 3 : 0);
                 ++subCode) {
                TMonth* part = FSubMonths.Add();
                part->SetCode(code);
                part->SetSubCode(subCode);
            }
        }
        FSubMonths.SetIntact(true);
    }
}

// The list object stays the same through rebuilds, but the months inside it are replaced.
TMonthList& TMonthRange::Months() const {
    EnsureLists();
    return FMonths;
}

TMonthList& TMonthRange::SubMonths() const {
    EnsureLists();
    return FSubMonths;
}

TMonth& TMonthRange::monthAt(int i) const {
    return monthOf(Months(), i);
}

double TMonthRange::StartDate() const {
    return monthAt(0).StartDate();
}
// An empty range asks for index -1 and so throws.
double TMonthRange::EndDate() const {
    return monthAt(Count() - 1).EndDate();
}
std::int32_t TMonthRange::StartDateInt() const {
    return static_cast<std::int32_t>(std::trunc(StartDate()));
}
std::int32_t TMonthRange::EndDateInt() const {
    return static_cast<std::int32_t>(std::trunc(EndDate()));
}
std::int32_t TMonthRange::StartYear() const {
    return yearOf(StartDate());
}
std::int32_t TMonthRange::EndYear() const {
    return yearOf(EndDate());
}
// Both ends count: 1 June 2020 to 31 May 2021 is 364 days apart and gives 365.
std::int32_t TMonthRange::Days() const {
    return static_cast<std::int32_t>(Round(EndDate() - StartDate())) + 1;
}
float TMonthRange::Years() const {
    return static_cast<float>(Months().Count()) / 12.0f;
}

std::string TMonthRange::Caption() const {
    return FormatDateTime("mmm yy", StartDate()) + " - " + FormatDateTime("mmm yy", EndDate());
}

std::string TMonthRange::YearLabel() const {
    const std::int32_t start = StartYear();
    const std::int32_t end = EndYear();
    std::string label = std::to_string(start);
    if (end != start) label += "-" + std::to_string(end % 100);
    return label;
}

// The range's months run on from the start code, one each: a code's month is found by its
// distance from the first, the list searched only when that month holds another code.
TMonth* TMonthRange::GetMonthByCode(std::int32_t code) const {
    const TMonthList& months = Months();
    // With a first month of 202006, code 202102 gives 1 * 12 + (2 - 6) = 8, the ninth month. The
    // 64-bit sum keeps an arbitrary code from overflowing.
    if (const TMonth* first = months.First()) {
        const std::int64_t index =
            (static_cast<std::int64_t>(MonthCodeYear(code)) - first->Year()) * 12 +
            (MonthCodeMonth(code) - first->Month());
        if (index >= 0 && index < months.Count()) {
            TMonth* month = months.GetMonth(static_cast<int>(index));
            // Guards against codes that are no month: 202113 works out to the place of 202201,
            // which must not be returned for it.
            if (month->Code() == code) return month;
        }
    }
    return months.GetMonthByCode(code);
}

TMonth* TMonthRange::GetCalMonth(std::int32_t month) const {
    const std::int32_t start = StartMonth();
    // In a range from June, August is at 8 - 6 = 2 and March at 3 + 12 - 6 = 9. A range too short
    // to reach the month gives nullptr.
    return Months().GetMonth(month < start ? month + 12 - start : month - start);
}

double TMonthRange::GetFirstByCalMonth(std::int32_t month) const {
    const TMonthList& months = Months();
    for (int i = 0; i < months.Count(); ++i)
        if (months.GetMonth(i)->Month() == month) return months.GetMonth(i)->StartDate();
    return StartDate();
}

TMonth* TMonthRange::GetSecondLastByCalMonth(std::int32_t month) const {
    TMonth* last = nullptr;
    TMonth* secondLast = nullptr;
    const TMonthList& months = Months();
    for (int i = 0; i < months.Count(); ++i) {
        TMonth* candidate = months.GetMonth(i);
        if (candidate->Month() != month) continue;
        // The previous match moves down as a new one is found: for Junes of 2020, 2021 and 2022
        // this ends with 2021.
        secondLast = last;
        last = candidate;
    }
    return secondLast ? secondLast : last;
}

bool TMonthRange::GetDateInRange(double date) const {
    return StartDate() <= date && date <= EndDate();
}
bool TMonthRange::GetDateInRangeOrBefore(double date) const {
    return date <= EndDate();
}

// Codes sort in date order, so plain comparison is enough. An empty range gives false here, where
// the date tests throw.
bool TMonthRange::GetMonthCodeInRange(std::int32_t code) const {
    const TMonth* last = Months().Last();
    return last && Start1Code() <= code && code <= last->Code();
}

bool TMonthRange::GetMonthCodeInRangeOffset(std::int32_t code, bool IsOffset) const {
    // Undoes the shift of TMonth::CodeOffset: with an offset of 2 years, 201906 is looked up as
    // 202106.
    if (IsOffset && FCal) code += FCal->OffsetYears() * 100;
    return GetMonthCodeInRange(code);
}

double TMonthRange::MakeInRange(double date) const {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    // In a range from June 2020, 10 August goes to 2020 and 15 March to 2021. Only the stored
    // start is used, so no month list is needed, and the time of day is dropped.
    const int inRange = month < Start1Month() ? Start1Year() + 1 : Start1Year();
    // Must precede EncodeDate, which has no 29 February to encode in a common year.
    if (month == 2 && day == 29 && !IsLeapYear(inRange)) day = 28;
    return EncodeDate(inRange, month, day);
}

void TMonthRange::FillYears(TIntegerList& list) const {
    list.Clear();
    const TMonthList& months = Months();
    // Twelve months from June 2020 give 2020 for June, then 2021 once for the other eleven.
    for (int i = 0; i < months.Count(); ++i) list.AddIfNew(months.GetMonth(i)->JulJunYear());
}

void TMonthRange::Move(std::int32_t months) {
    // Counts months from year 0 so that one addition carries over any number of years: June 2020
    // moved by -8 is 24237, which splits into year 2019 and month 9 counted from 0, October.
    const std::int32_t index = Start1Year() * 12 + (Start1Month() - 1) + months;
    std::int32_t year = index / 12;
    std::int32_t month = index % 12;
    // Integer division rounds toward zero, so a negative index leaves a negative remainder;
    // borrowing a year brings it back within 0 to 11.
    if (month < 0) {
        month += 12;
        --year;
    }
    SetStart1Code(year * 100 + month + 1);
}

void TMonthRange::Clear() {
    // The month must be set before the year. From a start code of 0, month 6 passes the check
    // because year 0 is allowed, but setting the year first would be refused for month 0.
    SetStart1Month(6);
    SetStart1Year(currentYear());
    SetCount(12);
}

void TMonthRange::EnsureValidStartYear() {
    if (Start1Year() > 0) return;
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    SetStart1Year(month > Start1Month() ? year : year + 1);
}

// Only marks the lists; the old months live on until a list is next asked for. Marking comes
// before the handler, so a handler that reads Months() gets the new ones.
void TMonthRange::Touch() {
    FMonths.SetIntact(false);
    FSubMonths.SetIntact(false);
    if (FOnChange) FOnChange(*this);
}

// A range holds at least one month: its dates and every dump of it need one.
void TMonthRange::CheckStoredCount() const {
    // A count of 0 is refused as well as one above MaxMonths. A start year of 0 passes, and
    // EnsureValidStartYear can replace it later.
    if (Count() < 1 || Count() > MaxMonths || !IsValidStartCode(Start1Code()))
        throw FileError("Invalid calendar range");
}

namespace {

// Reads a range's values, checks them and, should either fail, puts back the values it had, so
// that nothing read unchecked is left for the next Months().
template <class Read>
void readRangeChecked(TMonthRange& range, TUndoInteger& count, TUndoInteger& start, Read read) {
    // Kept before the read, which may change one value and then fail on the other.
    const std::int32_t oldCount = count.Value();
    const std::int32_t oldStart = start.Value();
    try {
        read();
        // Checked before any list is built, so a huge stored count never reaches the loop in
        // EnsureLists. On success nothing is touched here; that is left to the callers.
        range.CheckStoredCount();
    } catch (...) {
        count.SetValue(oldCount);
        start.SetValue(oldStart);
        // Marks the lists again, so that none built from the refused values can remain, and tells
        // the handler of the values put back.
        range.Touch();
        throw;
    }
}

}  // namespace

// ReadStream takes the two values in this same order, so the two methods must change together.
void TMonthRange::WriteStream(MemoryStream& s) {
    FCount.WriteStream(s);
    FStart1Code.WriteStream(s);
}

// The calendar touches both ranges once its legacy body is read.
void TMonthRange::ReadStream(MemoryStream& s) {
    readRangeChecked(*this, FCount, FStart1Code, [&] {
        FCount.ReadStream(s);
        FStart1Code.ReadStream(s);
    });
}

void TMonthRange::ReadStream2(MemoryStream& s) {
    readRangeChecked(*this, FCount, FStart1Code, [&] { TUndoObject::ReadStream2(s); });
    // Runs only once the values have passed the check, so the handler never sees refused ones from
    // here.
    Touch();
}

char TMonthRange::ReadJSON(MemoryStream& s) {
    char end = '\0';
    // The helper returns nothing, so the closing character comes out through the captured
    // variable. If the read throws, the starting '\0' is not returned.
    readRangeChecked(*this, FCount, FStart1Code, [&] { end = TUndoObject::ReadJSON(s); });
    Touch();
    return end;
}

void TMonthRange::Undo(double backTo) {
    // The base class knows nothing of the month lists, so they have to be marked here after the
    // values go back.
    TUndoObject::Undo(backTo);
    Touch();
}

// The calendar ---------------------------------------------------------------------------------

TCalendar::TCalendar(TUndoObject* parent) : TUndoObject(parent), FCurrent1Code(this) {
    // Made before the ranges, since building their part lists asks the calendar for these flags.
    FExpanded = std::make_unique<TMonthlyBoolean>(nullptr);
    // Nothing ever undoes the flags, so they keep no history.
    FExpanded->SetNoUndo(true);
    // The range casts its parent to TCalendar, which works this early because the constructor body
    // already runs with the calendar's own type.
    FRun = std::make_unique<TMonthRange>(this);
    FDisplay = std::make_unique<TMonthRange>(this);
    SetToDefault();
}

// Defined here and not in the header, where TMonthlyBoolean is only declared and the unique_ptr
// could not delete it.
TCalendar::~TCalendar() = default;

// The expanded flags are not in the table, so whatever walks the children passes them by.
const ChildTable& TCalendar::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"CurrentMonth", 0, &ChildOf<&TCalendar::FCurrent1Code>},
                                   {"Display", 1, &ChildOf<&TCalendar::FDisplay>},
                                   {"Run", 2, &ChildOf<&TCalendar::FRun>}});
    return table;
}

void TCalendar::SetToDefault() {
    FRun->Clear();
    FDisplay->Clear();
    FCurrent1Code.SetValue(0);
}

void TCalendar::Standardise() {
    FRun->SetCount(12);
    FDisplay->SetCount(12);
    FDisplay->SetStart1Code(FRun->Start1Code());
}

std::int32_t TCalendar::Current1Code() const {
    return CurrentIsNull() ? 0 : FCurrent1Code.Value();
}

void TCalendar::UpdateCurrentMonth(std::int32_t code) {
    // Any other code is dropped without an error and the stored one stays.
    if (code == 0 || FRun->GetMonthCodeInRange(code)) FCurrent1Code.SetValue(code);
}

void TCalendar::EnsureValidCurrentMonth() {
    // Without monitoring, or for a long-term farm, Current1Code reads 0, which lies in no run of
    // real months. The stored code is then set to the run's first month too, though Current1Code
    // goes on reading 0.
    if (!FRun->GetMonthCodeInRange(Current1Code()))
        FCurrent1Code.SetValue(monthOf(FRun->Months(), 0).Code());
}

std::string TCalendar::CurrentMonthAsString0() const {
    // Needs a current month: code 0 cannot be made into a date.
    return FormatDateTime("mmmm yy", firstOfMonth(Current1Code()));
}

std::string TCalendar::CurrentMonthAsString2() const {
    return FormatDateTime("mmmm yyyy", firstOfMonth(Current1Code()));
}

TMonthEra TCalendar::GetEraByCode(std::int32_t code) const {
    const std::int32_t current = Current1Code();
    if (current == 0) return TMonthEra::meNone;
    if (code < current) return TMonthEra::mePast;
    if (code == current) return TMonthEra::mePresent;
    return TMonthEra::meFuture;
}

bool TCalendar::GetExpanded(std::int32_t code) const {
    return FExpanded->GetByCode(code);
}

void TCalendar::SetExpanded(std::int32_t code, bool expanded) {
    if (GetExpanded(code) == expanded) return;
    FExpanded->SetByCode(code, expanded);
    // Only the part lists depend on the flags, so the whole months stay valid and OnChange does
    // not fire.
    FRun->TouchSubMonths();
    FDisplay->TouchSubMonths();
}

// With a run of June 2020 to May 2022 and a display of its first twelve months, this is false and
// CanMoveFwd true. Both throw if either range is empty.
bool TCalendar::CanMoveBack() const {
    return monthOf(FDisplay->Months(), 0).Code() > monthOf(FRun->Months(), 0).Code();
}

bool TCalendar::CanMoveFwd() const {
    const TMonthList& display = FDisplay->Months();
    const TMonthList& run = FRun->Months();
    return monthOf(display, display.Count() - 1).Code() < monthOf(run, run.Count() - 1).Code();
}

std::int32_t TCalendar::MonthsBetweenCodes(std::int32_t code1, std::int32_t code2) {
    // The qualified name picks the free function; without it the method would call itself without
    // end.
    return verdane::MonthsBetweenCodes(code1, code2);
}

bool TCalendar::InFirstYear(double date) const {
    // Index 11 is the twelfth month; a shorter run throws.
    return FRun->StartDate() <= date && date <= monthOf(FRun->Months(), 11).EndDate();
}

bool TCalendar::InSecondYear(double date) const {
    // Takes in everything after the twelfth month up to the run's end, so in a run of 30 months it
    // covers the last 18.
    return monthOf(FRun->Months(), 11).EndDate() < date && date <= FRun->EndDate();
}

bool TCalendar::InExtendedPart(double date, std::int32_t months) const {
    // Looks up the month just before the extension: 6 months of an 18-month run give index 11. At
    // least one month must remain before it, or the index is -1 and throws.
    return monthOf(FRun->Months(), FRun->Count() - months - 1).EndDate() < date &&
           date <= FRun->EndDate();
}

std::int32_t TCalendar::ExtendMonths(double date) const {
    const double firstYearEnd = monthOf(FRun->Months(), 11).EndDate();
    const double runEnd = FRun->EndDate();
    // Steps forward in whole years until past the first twelve months, then back while beyond the
    // run's end. In a run of June 2020 to November 2021, 15 August 2020 moves to August 2021, but
    // 10 March 2021 overshoots to 2022 and comes back, giving 0.
    double moved = date;
    while (firstYearEnd >= moved) moved = IncMonth(moved, 12);
    while (moved > runEnd) moved = IncMonth(moved, -12);
    // A move of one year is 365 or 366 days, and either rounds to 12 when divided by 30.4.
    return static_cast<std::int32_t>(Round((moved - date) / 30.4));
}

void TCalendar::TouchAll() {
    if (FRun) FRun->Touch();
    if (FDisplay) FDisplay->Touch();
}

void TCalendar::EnsureValidStartYear() {
    FRun->EnsureValidStartYear();
    FDisplay->EnsureValidStartYear();
}

void TCalendar::WriteStream(MemoryStream& s) {
    FCurrent1Code.WriteStream(s);
    FDisplay->WriteStream(s);
    FRun->WriteStream(s);
}

void TCalendar::ReadStream(MemoryStream& s) {
    FCurrent1Code.ReadStream(s);
    FDisplay->ReadStream(s);
    FRun->ReadStream(s);
    // Comes after both reads, so a handler on either range finds the new values in both.
    TouchAll();
}

void TCalendar::WriteStream2(MemoryStream& s) {
    FExpanded->DropBefore(FRun->Start1Code());
    WriteChildren2(s);
}

void TCalendar::ReadStream2(MemoryStream& s) {
    ReadChildren2(s);
    // Touching last makes the lists and handlers go by the final values of both ranges, whichever
    // was read first.
    TouchAll();
}

char TCalendar::ReadJSON(MemoryStream& s) {
    const char end = TUndoObject::ReadJSON(s);
    TouchAll();
    return end;
}

}  // namespace verdane
