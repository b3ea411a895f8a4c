/*
 * Keeps one value per day of a typical year as a short list of items, each in force until the next
 * one starts, so a year of one value needs a single item. Readers look up the last item on or
 * before a day. Writers go through SetValueAt, which makes or finds the day's item, stores the
 * value, which fires the series' event, and drops the item if it repeats its predecessor. Because
 * a write also changes the days up to the next item, span operations read what follows the span
 * before writing and may put it back. Month operations first turn a month and sub-code into a span
 * of days.
 */
#include "Common/AnnualSingle.h"

#include "Common/ClassRegistry.h"
#include "Common/UndoDaily.h"
#include "Common/UndoList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <array>

namespace verdane {

// These references are bound during static initialisation. A series built by another source file's
// static initialiser could run before that, and TAnnualSingle's constructor needs
// TAnnualSingleItem::Info for its list.
const ClassInfo& TAnnualItem::Info = RegisterClass<TAnnualItem>("TAnnualItem");
const ClassInfo& TAnnualSingleItem::Info = RegisterClass<TAnnualSingleItem>("TAnnualSingleItem");
const ClassInfo& TUndoAnnual::Info = RegisterClass<TUndoAnnual>("TUndoAnnual");
const ClassInfo& TAnnualSingle::Info = RegisterClass<TAnnualSingle>("TAnnualSingle");

namespace {

constexpr std::int32_t LastDayOfYear = 365;
// The first day of each month of a common year.
constexpr std::array<std::int32_t, 12> FirstDays{1,   32,  60,  91,  121, 152,
                                                 182, 213, 244, 274, 305, 335};

// This and setAnnualItemDay are handed to the shared search functions in detail, which see plain
// undo objects. The casts are unchecked, so the list must hold annual items only.
std::int32_t annualItemDay(const TUndoObject& item) {
    return static_cast<const TAnnualItem&>(item).Day();
}
void setAnnualItemDay(TUndoObject& item, std::int32_t day) {
    static_cast<TAnnualItem&>(item).SetDay(day);
}

// Keeps the last two digits of a month code: 2103 gives 3. A code ending in 00, or a negative one,
// raises ConvertError.
std::int32_t monthOf(std::int32_t month) {
    const std::int32_t m = month % 100;
    if (m < 1 || m > 12) throw ConvertError("Invalid argument to date encode");
    return m;
}

// Rounds to single precision after every addition, so long sums gather rounding as they go:
// 16777216 plus 1 stays 16777216.
float addSingle(float sum, float x) {
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(x));
}

}  // namespace

// Items ------------------------------------------------------------------------------------------

TAnnualItem::TAnnualItem(TUndoObject* parent) : TUndoObject(parent), FDay(this) {}

// Built once, on the first call, from the base class's table plus this class's own entry.
// TAnnualSingleItem extends this table in the same way.
const ChildTable& TAnnualItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"From", 0, &ChildOf<&TAnnualItem::FDay>}});
    return table;
}

bool TAnnualItem::Any() const {
    throw AbstractError();
}
bool TAnnualItem::Equals(const TAnnualItem&) const {
    throw AbstractError();
}
// A kind of item has to override this before it can be streamed, since WriteStream and ReadStream
// both reach the value through it.
TUndoObject& TAnnualItem::ValueObject() {
    throw AbstractError();
}

void TAnnualItem::WriteStream(MemoryStream& s) {
    FDay.WriteStream(s);
    ValueObject().WriteStream(s);
}

// Must take the parts in the order WriteStream puts them.
void TAnnualItem::ReadStream(MemoryStream& s) {
    FDay.ReadStream(s);
    ValueObject().ReadStream(s);
}

// The item's parent is the list and the list's parent is the series. A missing parent gives a null
// cast, so an unowned item ends in the same error as a wrongly owned one.
TUndoAnnual& TAnnualItem::OwningSeries() const {
    auto* series = dynamic_cast<TUndoAnnual*>(Parent() ? Parent()->Parent() : nullptr);
    if (!series) throw Error("Invalid class typecast");
    return *series;
}

TAnnualSingleItem::TAnnualSingleItem(TUndoObject* parent) : TAnnualItem(parent), FValue(this) {}

const ChildTable& TAnnualSingleItem::Children() {
    static const ChildTable table(TAnnualItem::Children(),
                                  {{"Value", 1, &ChildOf<&TAnnualSingleItem::FValue>}});
    return table;
}

void TAnnualSingleItem::SetValue(float x) {
    if (x == FValue.Value()) return;
    // Looked up before the value is stored, so an item outside a series raises the error with its
    // old value intact.
    TUndoAnnual& series = OwningSeries();
    FValue.SetValue(x);
    series.FireChangeEvent();
}

// Compares values and not days, which is what lets TidyAt recognise a repeat. An item of another
// kind is unequal.
bool TAnnualSingleItem::Equals(const TAnnualItem& x) const {
    const auto* other = dynamic_cast<const TAnnualSingleItem*>(&x);
    return other && other->Value() == Value();
}

// The series -------------------------------------------------------------------------------------

TUndoAnnual::TUndoAnnual(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FList(std::make_unique<TUndoList>(this, itemClass)) {}

// Defined here because the header only declares TUndoList, and the unique_ptr needs the complete
// type to delete it.
TUndoAnnual::~TUndoAnnual() = default;

const ChildTable& TUndoAnnual::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"List", 0, &ChildOf<&TUndoAnnual::FList>}});
    return table;
}

void TUndoAnnual::FireChangeEvent() {
    if (FOnChange) FOnChange(*this);
}

int TUndoAnnual::Count() const {
    return FList->Count();
}

bool TUndoAnnual::Any() const {
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Any()) return true;
    return false;
}

bool TUndoAnnual::NoUndo() const {
    return FList->NoUndo();
}

void TUndoAnnual::SetNoUndo(bool on) {
    FList->SetNoUndo(on);
}

void TUndoAnnual::Clear() {
    FList->Clear();
}

TAnnualItem* TUndoAnnual::GetItem(int i) const {
    return static_cast<TAnnualItem*>(FList->GetItem(i));
}

int TUndoAnnual::GetIndexOn(std::int32_t day) const {
    return detail::IndexOn(*FList, &annualItemDay, day);
}

TAnnualItem* TUndoAnnual::GetItemOn(std::int32_t day) {
    return static_cast<TAnnualItem*>(
        detail::ItemOn(*FList, &annualItemDay, &setAnnualItemDay, day));
}

int TUndoAnnual::GetIndexOnOrBefore(std::int32_t day, int i1, int i2) const {
    return detail::IndexOnOrBefore(*FList, &annualItemDay, day, i1, i2);
}

// Searches the items i1 to i2. Callers wanting the whole series pass 0 and Count() - 1, which is 0
// and -1 for an empty one; null means no item is in force yet.
TAnnualItem* TUndoAnnual::GetItemOnOrBefore(std::int32_t day, int i1, int i2) const {
    const int i = GetIndexOnOrBefore(day, i1, i2);
    return i < 0 ? nullptr : GetItem(i);
}

void TUndoAnnual::TidyAt(std::int32_t day) {
    const int i = GetIndexOn(day);
    // The first item has nothing before it to repeat, so it stays even when it holds 0.
    if (i >= 1 && GetItem(i)->Equals(*GetItem(i - 1))) FList->DeleteItem(i);
}

// Sub-code 0 is the whole month, 1 to 3 its parts from the 1st, 11th and 21st: March gives 60, 60,
// 70 and 80. The month is checked first, so a bad one raises even with an unknown sub-code.
std::int32_t TUndoAnnual::GetStartDay(std::int32_t month, std::int32_t subCode) {
    const std::int32_t first = FirstDays[static_cast<std::size_t>(monthOf(month) - 1)];
    switch (subCode) {
        case 0:
        case 1:
            return first;
        case 2:
            return first + 10;
        case 3:
            return first + 20;
        default:
            return 0;
    }
}

std::int32_t TUndoAnnual::GetEndDay(std::int32_t month, std::int32_t subCode) {
    const std::int32_t m = monthOf(month);
    switch (subCode) {
        case 0:
        case 3:
            // The table counts from zero, so entry m is the month after m: February ends on 60 - 1
            // = 59. December has no following entry.
            return m == 12 ? LastDayOfYear : FirstDays[static_cast<std::size_t>(m)] - 1;
        case 1:
        case 2:
            return GetStartDay(m, subCode) + 9;
        default:
            return 0;
    }
}

std::int32_t TUndoAnnual::DayOf(std::int32_t month, std::int32_t day) {
    const std::int32_t m = month % 100;
    if (m == 2 && day == 29) day = 28;
    // 2001 is a common year, so 1 March is always day 60.
    return static_cast<std::int32_t>(EncodeDate(2001, m, day) - DayBeforeCommonYear);
}

void TUndoAnnual::PeriodDays(std::int32_t month, std::int32_t subCode, std::int32_t& day1,
                             std::int32_t& day2) {
    if (subCode < 0 || subCode > 3) return;
    day1 = DayOf(month, subCode == 2 ? 11 : subCode == 3 ? 21 : 1);
    day2 = GetEndDay(month, subCode);
}

void TUndoAnnual::SpanOf(std::int32_t month, std::int32_t subCode, std::int32_t& day1,
                         std::int32_t& day2) {
    // Checked here because PeriodDays would return silently, leaving the callers' days at 0 and 0
    // to be used as a real span.
    if (subCode < 0 || subCode > 3) throw Error("Invalid sub-code " + std::to_string(subCode));
    PeriodDays(month, subCode, day1, day2);
}

void TUndoAnnual::ReadStream2(MemoryStream& s) {
    // The base reads first, so if it throws the series still counts as empty.
    TUndoObject::ReadStream2(s);
    FEmpty = false;
}

void TUndoAnnual::WriteStream(MemoryStream& s) {
    FList->WriteStream(s);
}

void TUndoAnnual::ReadStream(MemoryStream& s) {
    FList->ReadStream(s);
}

void TUndoAnnual::WriteJSON(std::string& out, std::string_view tag, int indent,
                            std::string_view comma, std::string_view code) {
    FList->WriteJSON(out, tag, indent, comma, code);
}

char TUndoAnnual::ReadJSON(MemoryStream& s) {
    return FList->ReadJSON(s);
}

// Single values ----------------------------------------------------------------------------------

TAnnualSingle::TAnnualSingle(TUndoObject* parent) : TUndoAnnual(parent, &TAnnualSingleItem::Info) {}

float TAnnualSingle::GetValueAt(std::int32_t day) const {
    const auto* item =
        static_cast<const TAnnualSingleItem*>(GetItemOnOrBefore(day, 0, Count() - 1));
    return item ? item->Value() : 0.0f;
}

void TAnnualSingle::SetValueAt(std::int32_t day, float x) {
    // Also keeps an empty series empty when 0 is written to it.
    if (GetValueAt(day) == x) return;
    static_cast<TAnnualSingleItem*>(GetItemOn(day))->SetValue(x);
    // With items of 5 on day 1 and 7 on day 100, writing 5 on day 100 makes the second item a
    // repeat. It is deleted, and the first runs on.
    TidyAt(day);
}

float TAnnualSingle::GetByMonthAndDay(std::int32_t month, std::int32_t day) const {
    return GetValueAt(DayOf(month, day));
}

float TAnnualSingle::GetTotalBetween(std::int32_t day1, std::int32_t day2) const {
    float sum = 0;
    if (day2 < day1) return sum;
    // The items in force at both ends bound the search for every day between them.
    const int w1 = GetIndexOnOrBefore(day1, 0, Count() - 1);
    const int w2 = GetIndexOnOrBefore(day2, 0, Count() - 1);
    // Adds day by day rather than value times days, because the rounding of each step is part of
    // the result. The wider counter cannot overflow at the largest day2.
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto* item = static_cast<const TAnnualSingleItem*>(
            GetItemOnOrBefore(static_cast<std::int32_t>(day), w1, w2));
        if (item) sum = addSingle(sum, item->Value());
    }
    return sum;
}

float TAnnualSingle::GetDailyBetween(std::int32_t day1, std::int32_t day2) const {
    // Both ends count: days 10 to 19 divide by 10.
    return static_cast<float>(static_cast<double>(GetTotalBetween(day1, day2)) /
                              (static_cast<double>(day2) - static_cast<double>(day1) + 1));
}

float TAnnualSingle::GetTotalByMonth(std::int32_t month, std::int32_t subCode) const {
    // Returns before the sub-code is looked at, whereas GetByMonth raises ConvertError for such a
    // month.
    if (month % 100 == 0) return 0;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    return GetTotalBetween(day1, day2);
}

float TAnnualSingle::GetDailyByMonth(std::int32_t month, std::int32_t subCode) const {
    if (month % 100 == 0) return 0;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    return GetDailyBetween(day1, day2);
}

float TAnnualSingle::GetByMonth(std::int32_t month, std::int32_t subCode) const {
    if (subCode < 0 || subCode > 3) throw Error("Invalid sub-code " + std::to_string(subCode));
    const std::int32_t day1 = GetStartDay(month, subCode);
    const std::int32_t day2 = GetEndDay(month, subCode);
    const int last = Count() - 1;
    // The same item at both ends means one value throughout, returned as stored and free of the
    // rounding a sum and division could add.
    if (GetIndexOnOrBefore(day1, 0, last) == GetIndexOnOrBefore(day2, 0, last))
        return GetValueAt(day1);
    return GetDailyBetween(day1, day2);
}

void TAnnualSingle::SetDailyBetween(std::int32_t day1, std::int32_t day2, float x) {
    SuspendGuard suspended(*this);
    float after = 0;
    // Read before the loop, which may overwrite what is in force there.
    if (!CarryFwd()) after = GetValueAt(day2 + 1);
    // The first day gets an item of x. Later days already read x and are skipped, except where an
    // old item lies in the span: it is set to x and removed as a repeat.
    for (std::int64_t day = day1; day <= day2; ++day) SetValueAt(static_cast<std::int32_t>(day), x);
    if (day2 >= LastDayOfYear) return;
    if (CarryFwd()) {
        TidyAt(day2 + 1);
    } else {
        // With 5 from day 1, writing 8 to days 10 to 19 leaves 5 from day 1, 8 from 10 and 5 from
        // 20. With carry-forward the 8 would run on to the next item.
        SetValueAt(day2 + 1, after);
        TidyAt(day2 + 2);
    }
}

void TAnnualSingle::SetTotalBetween(std::int32_t day1, std::int32_t day2, float x) {
    SetDailyBetween(day1, day2,
                    static_cast<float>(static_cast<double>(x) / (static_cast<double>(day2) -
                                                                 static_cast<double>(day1) + 1)));
}

void TAnnualSingle::SetDailyByMonth(std::int32_t month, std::int32_t subCode, float x) {
    if (month % 100 == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    SetDailyBetween(day1, day2, x);
}

void TAnnualSingle::SetTotalByMonth(std::int32_t month, std::int32_t subCode, float x) {
    if (month % 100 == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    SetTotalBetween(day1, day2, x);
}

void TAnnualSingle::SetFirstByMonth(std::int32_t month, std::int32_t subCode, float x) {
    if (month % 100 == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    // Without carry-forward this call puts the old value back from day1 + 1, so the next one can
    // still read and restore what follows the period. With it, the 0 carries on past the period.
    SetDailyBetween(day1, day1, x);
    SetDailyBetween(day1 + 1, day2, 0);
}

void TAnnualSingle::SetLastByMonth(std::int32_t month, std::int32_t subCode, float x) {
    if (month % 100 == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(month, subCode, day1, day2);
    // The zeros go in first so that x is written last; with carry-forward it is x that runs on
    // past the period.
    SetDailyBetween(day1, day2 - 1, 0);
    SetDailyBetween(day2, day2, x);
}

void TAnnualSingle::SetByMonth(std::int32_t month, std::int32_t subCode, float x) {
    if (subCode < 0 || subCode > 3) throw Error("Invalid sub-code " + std::to_string(subCode));
    const std::int32_t first = GetStartDay(month, subCode);
    const std::int32_t after = GetEndDay(month, subCode) + 1;
    // A period ending in December has its day after at 366, outside the year, so nothing is kept.
    const bool restore = after < LastDayOfYear + 1 && !CarryFwd();
    float kept = 0;
    if (restore) kept = GetValueAt(after);
    SetValueAt(first, x);
    // Runs backwards so that a deletion does not shift items still to be visited. For 1 to 10
    // March, items on days 61 to 70 go.
    for (int k = Count() - 1; k >= 0; --k) {
        const std::int32_t day = GetItem(k)->Day();
        if (day > first && day <= after) List().DeleteItem(k);
    }
    if (restore) SetValueAt(after, kept);
}

void TAnnualSingle::ScaleBetween(std::int32_t day1, std::int32_t day2, float factor) {
    // Values come from an untouched copy because each write runs on into later days. Doubling a
    // constant 10 from the live series would give 20 on the first day, then 40 on the next.
    TAnnualSingle copy(nullptr);
    copy.Assign(*this);
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto d = static_cast<std::int32_t>(day);
        SetValueAt(d, static_cast<float>(static_cast<double>(copy.GetValueAt(d)) * factor));
    }
    // Puts back the old value after the span whether or not carry-forward is on.
    if (day2 < LastDayOfYear) SetValueAt(day2 + 1, copy.GetValueAt(day2 + 1));
}

void TAnnualSingle::ApplyDeltaBetween(std::int32_t day1, std::int32_t day2, float delta) {
    // Also keeps the division below from dividing by zero on a one-day span.
    if (!(day1 < day2)) return;
    const auto increment = static_cast<float>(
        static_cast<double>(delta) / (static_cast<double>(day2) - static_cast<double>(day1)));
    TAnnualSingle copy(nullptr);
    copy.Assign(*this);
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto d = static_cast<std::int32_t>(day);
        SetValueAt(d, addSingle(copy.GetValueAt(d), increment));
    }
    if (day2 < LastDayOfYear) SetValueAt(day2 + 1, copy.GetValueAt(day2 + 1));
}

void TAnnualSingle::SetMean(float x) {
    SuspendGuard suspended(*this);
    // Reuses the single item, moving it to day 1, instead of deleting it and making another.
    if (Count() == 1) {
        auto* item = static_cast<TAnnualSingleItem*>(GetItem(0));
        item->SetDay(1);
        item->SetValue(x);
        return;
    }
    Clear();
    SetValueAt(1, x);
}

// Looks at items, not days: the 0 in force before a late first item is not counted. Max does the
// same.
float TAnnualSingle::Min() const {
    if (Count() == 0) return 0;
    float result = static_cast<const TAnnualSingleItem*>(GetItem(0))->Value();
    for (int i = 1; i < Count(); ++i) {
        const float value = static_cast<const TAnnualSingleItem*>(GetItem(i))->Value();
        if (value < result) result = value;
    }
    return result;
}

float TAnnualSingle::Max() const {
    if (Count() == 0) return 0;
    float result = static_cast<const TAnnualSingleItem*>(GetItem(0))->Value();
    for (int i = 1; i < Count(); ++i) {
        const float value = static_cast<const TAnnualSingleItem*>(GetItem(i))->Value();
        if (value > result) result = value;
    }
    return result;
}

std::string TAnnualSingle::AsString() const {
    if (Invariant()) return FormatFloat(FFormat, Mean());
    return FormatFloat(FFormat, Min()) + " - " + FormatFloat(FFormat, Max());
}

}  // namespace verdane
