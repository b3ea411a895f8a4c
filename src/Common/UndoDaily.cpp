/*
 * Stores values that vary by day as sparse lists of undoable items in day order: an item's value
 * holds from its day until the next item's day, and days before the first item read as zero, false
 * or 0.0. Reads find the item in force with an interpolating search. Writes split that item at the
 * wanted day, set the value, then drop the item if it only repeats the one before. Flags,
 * quantities and byte codes share this machinery through templates and add queries over spans and
 * month codes, whose results are cached. The Change method of each concrete series invalidates its
 * caches, so an edit has to reach Change before the next cached read.
 */
#include "Common/UndoDaily.h"

#include "Common/ClassRegistry.h"
#include "Common/TaggedSize.h"
#include "Common/UndoList.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace verdane {

const ClassInfo& TDailyItem::Info = RegisterClass<TDailyItem>("TDailyItem");
const ClassInfo& TDailyBooleanItem::Info = RegisterClass<TDailyBooleanItem>("TDailyBooleanItem");
const ClassInfo& TDailySingleItem::Info = RegisterClass<TDailySingleItem>("TDailySingleItem");
const ClassInfo& TDailyByteItem::Info = RegisterClass<TDailyByteItem>("TDailyByteItem");
const ClassInfo& TUndoDaily::Info = RegisterClass<TUndoDaily>("TUndoDaily");
const ClassInfo& TDailyBoolean::Info = RegisterClass<TDailyBoolean>("TDailyBoolean");
const ClassInfo& TDailySingle::Info = RegisterClass<TDailySingle>("TDailySingle");
const ClassInfo& TDailyByte::Info = RegisterClass<TDailyByte>("TDailyByte");

namespace {

// The search helpers in detail know only TUndoObject and reach the day through this pair of
// functions. The casts are unchecked, so the lists handed to those helpers must hold TDailyItem
// descendants and nothing else.
std::int32_t dailyItemDay(const TUndoObject& item) {
    return static_cast<const TDailyItem&>(item).Date();
}
void setDailyItemDay(TUndoObject& item, std::int32_t day) {
    static_cast<TDailyItem&>(item).SetDate(day);
}

// The value of the item in force at day, or the kind's zero before the first item.
template <class Item>
auto valueAt(const TUndoDaily& series, std::int32_t day) {
    const auto* item =
        static_cast<const Item*>(series.GetItemOnOrBefore(day, 0, series.Count() - 1));
    // The decltype operand is not evaluated, so a null item is not dereferenced; the braces then
    // yield false, 0.0f or 0.
    return item ? item->Value() : decltype(item->Value()){};
}

// Sets x in force from day on, unless it already is; then tidies the day.
template <class Item, class T>
void setValueAt(TUndoDaily& series, std::int32_t day, T x, T current) {
    // Without this return, writing the value already in force would still split an item and report
    // a change. A NaN never compares equal, so it passes through.
    if (current == x) return;
    // GetItemOn splits the item in force, so earlier days keep their value. With day 10 = 5 and
    // day 20 = 7, setting day 15 to 6 gives 10 = 5, 15 = 6, 20 = 7, and days 15 to 19 read 6.
    static_cast<Item*>(series.GetItemOn(day))->SetValue(x);
    series.TidyAt(day);
}

// Sets x on every day of the span; without carry-forward the day after keeps its old value.
template <class Series, class T>
void setBetween(Series& series, std::int32_t day1, std::int32_t day2, T x) {
    T after{};
    // Has to be read before the loop, because the writes below carry x forward past day2 until the
    // next item.
    if (!series.CarryFwd()) after = series.GetValueAt(day2 + 1);
    for (std::int64_t day = day1; day <= day2;) {
        const auto at = static_cast<std::int32_t>(day);
        series.SetValueAt(at, x);
        if (!(x == x)) {
            ++day;  // a NaN equals no value in force: each of its days is set
            continue;
        }
        // x is now in force up to the next item's day, and setting a day to the value in force
        // changes nothing: the days between are passed over.
        const int next = series.GetIndexOnOrBefore(at, 0, series.Count() - 1) + 1;
        // No later item exists, so x already carries to the end of the span and beyond.
        if (next >= series.Count()) break;
        // For a span of days 1 to 31 with items on 1 and 15, only those two days are written: day
        // 1 takes x, and the item on day 15, now equal to its predecessor, is tidied away. The
        // minimum step of one day keeps the loop advancing even when the next item shares the
        // current day.
        day = std::max<std::int64_t>(day + 1, series.GetItem(next)->Date());
    }
    if (!series.CarryFwd()) {
        series.SetValueAt(day2 + 1, after);
        series.TidyAt(day2 + 2);
    } else {
        // x now runs on past the span, so an item on the day after that also holds x has become
        // redundant.
        series.TidyAt(day2 + 1);
    }
}

// Calls visit(value) for the value in force on each day of the span, searching each day only
// within the window of items in force at the span's ends.
template <class Item, class Visit>
void forEachDay(const TUndoDaily& series, std::int32_t day1, std::int32_t day2, Visit visit) {
    const int last = series.Count() - 1;
    // An index of -1 means the day lies before the first item. As a lower bound the search raises
    // it to 0; as an upper bound it makes the search return -1 at once, so those days yield the
    // zero value. The window is fixed here, so visit must not add or delete items.
    const int w1 = series.GetIndexOnOrBefore(day1, 0, last);
    const int w2 = series.GetIndexOnOrBefore(day2, 0, last);
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto* item = static_cast<const Item*>(
            series.GetItemOnOrBefore(static_cast<std::int32_t>(day), w1, w2));
        // visit returns false to stop early, which the flag query uses once its answer is settled.
        if (!visit(item ? item->Value() : decltype(item->Value()){})) return;
    }
}

// The addition is done in double, but the running sum is narrowed to float after each step. Adding
// up in another order or keeping a double sum could give slightly different totals.
float addSingle(float sum, float x) {
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(x));
}

}  // namespace

namespace detail {

// Searched rather than walked back from the end, as a run rewrites its series from the front.
int IndexOn(const TUndoList& list, ItemDay dayOf, std::int32_t day) {
    // The items are in day order: the item of the day, if any, is the last one on or before it.
    int i = IndexOnOrBefore(list, dayOf, day, 0, list.Count() - 1);
    // A negative index or an earlier day means that no item has this day. When several items share
    // the day the search may stop on any of them, so the loop below moves on to the last one.
    if (i < 0 || dayOf(*list.GetItem(i)) != day) return -1;
    while (i + 1 < list.Count() && dayOf(*list.GetItem(i + 1)) == day) ++i;
    return i;
}

// Returns the item dated exactly on day, creating it when absent. Where an earlier item is in
// force, a new item takes over its place and contents, and the existing object moves to the new
// day; the values read from the series stay the same until the caller sets one.
TUndoObject* ItemOn(TUndoList& list, ItemDay dayOf, SetItemDay setDay, std::int32_t day) {
    const int k = IndexOnOrBefore(list, dayOf, day, 0, list.Count() - 1);
    if (k >= 0) {
        TUndoObject* item = list.GetItem(k);
        if (dayOf(*item) == day) return item;
        // The copy must be taken before the day is changed, or both halves would carry the new
        // day.
        list.InsertItem(k)->Assign(*item);
        setDay(*item, day);
        return item;
    }
    // Nothing is dated on or before day, so the new item belongs at the front to keep the list in
    // day order.
    TUndoObject* item = list.InsertItem(0);
    setDay(*item, day);
    return item;
}

// Finds the last item dated on or before day within the indexes i1 to i2, or returns -1. The
// bounds are clamped to the list, so callers may pass -1 or Count() - 1 of an empty list. The
// items must be in day order; among items sharing the wanted day, whichever is hit first is
// returned.
int IndexOnOrBefore(const TUndoList& list, ItemDay dayOf, std::int32_t day, int i1, int i2) {
    const int count = list.Count();
    if (count == 0 || i2 < 0) return -1;
    if (i1 < 0) i1 = 0;
    if (i1 >= count) i1 = count - 1;
    if (i2 >= count) i2 = count - 1;
    auto dayAt = [&](int i) { return dayOf(*list.GetItem(i)); };
    std::int32_t first = dayAt(i1);
    std::int32_t last = dayAt(i2);
    if (first == day) return i1;
    // Even the first item of the window is too late, so callers must pass a lower bound that is
    // not past the item they want.
    if (first > day) return -1;
    if (last <= day) return i2;
    // Interpolation while the window is wide; first < day < last throughout.
    while (i2 - i1 > 5) {
        // The product is a 32-bit integer (wrapping as the run time's does); the quotient is
        // taken in double and rounded half to even.
        const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(i2 - i1) *
                                                       (static_cast<std::int64_t>(day) - first));
        // Guesses the position in proportion to the day's distance. With eleven items on days 0,
        // 10 up to 100 and day 42, the guess is 10 * 42 / 100 = 4.2, so index 4 (day 40), which
        // becomes the lower end. The next guess is clamped to index 5 (day 50), which becomes the
        // upper end, and the scan below settles on 4.
        std::int64_t guess =
            i1 + Round(static_cast<double>(product) /
                       static_cast<double>(static_cast<std::int64_t>(last) - first));
        // Keeping the guess strictly inside the window makes it shrink on each round, whatever the
        // quotient was, so the loop ends.
        if (guess <= i1) guess = i1 + 1;
        if (guess >= i2) guess = i2 - 1;
        const int g = static_cast<int>(guess);
        const std::int32_t at = dayAt(g);
        if (at == day) return g;
        if (at < day) {
            i1 = g;
            first = at;
        } else {
            i2 = g;
            last = at;
        }
    }
    // At most six items are left. Going downwards finds the latest fitting one first.
    for (int i = i2; i >= i1; --i)
        if (dayAt(i) <= day) return i;
    return -1;
}

}  // namespace detail

// Items ------------------------------------------------------------------------------------------

TDailyItem::TDailyItem(TUndoObject* parent) : TUndoObject(parent), FDate(this) {}

// The table is built once, on the first call, and extends the base class's table; the item kinds
// below chain to this one in turn.
const ChildTable& TDailyItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Date", 0, &ChildOf<&TDailyItem::FDate>}});
    return table;
}

// Year, month and day as eight digits: 5 March 2024 becomes "20240305".
std::string TDailyItem::DateAsString() const {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(FDate.Value(), year, month, day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

void TDailyItem::SetDateAsString(std::string_view text) {
    int n = 0;
    if (!TryStrToInt(text, n))
        throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
    // Takes the digits apart again: 20240305 / 10000 = 2024, 305 / 100 = 3, and 20240305 % 100 =
    // 5.
    SetDate(static_cast<std::int32_t>(EncodeDate(n / 10000, (n % 10000) / 100, n % 100)));
}

// The value half of an item belongs to the concrete kinds. A plain TDailyItem has a date but no
// value, so this and the four methods after it throw.
bool TDailyItem::Any() const {
    throw AbstractError();
}
std::string TDailyItem::ValueAsString() const {
    throw AbstractError();
}
void TDailyItem::SetValueAsString(std::string_view) {
    throw AbstractError();
}
bool TDailyItem::Equals(const TDailyItem&) const {
    throw AbstractError();
}
TUndoObject& TDailyItem::ValueObject() {
    throw AbstractError();
}

// The date comes first and then the value, with nothing written between them here; ReadStream must
// keep the same order.
void TDailyItem::WriteStream(MemoryStream& s) {
    FDate.WriteStream(s);
    ValueObject().WriteStream(s);
}

void TDailyItem::ReadStream(MemoryStream& s) {
    FDate.ReadStream(s);
    ValueObject().ReadStream(s);
}

// An item's parent is the list and the list's parent is the series. An item outside such a chain
// throws, which is why a changed value can only be set on an item that sits in a series.
TUndoDaily& TDailyItem::OwningSeries() const {
    auto* series = CachedCast<TUndoDaily>(Parent() ? Parent()->Parent() : nullptr);
    if (!series) throw Error("Invalid class typecast");
    return *series;
}

TDailyBooleanItem::TDailyBooleanItem(TUndoObject* parent) : TDailyItem(parent), FValue(this) {}

const ChildTable& TDailyBooleanItem::Children() {
    static const ChildTable table(TDailyItem::Children(),
                                  {{"Value", 1, &ChildOf<&TDailyBooleanItem::FValue>}});
    return table;
}

void TDailyBooleanItem::SetValue(bool x) {
    if (x == FValue.Value()) return;
    // Looked up before the value is touched, so that a detached item throws while still unchanged.
    TUndoDaily& series = OwningSeries();
    FValue.SetValue(x);
    series.Change();
}

// Only the exact text "true" sets the flag; "True", "1" or an empty text clear it.
void TDailyBooleanItem::SetValueAsString(std::string_view text) {
    SetValue(text == "true");
}

// Compares values and leaves the dates out. TidyAt depends on this, as the two neighbours it
// compares normally have different days. An item of another kind is unequal.
bool TDailyBooleanItem::Equals(const TDailyItem& x) const {
    const auto* other = CachedCast<const TDailyBooleanItem>(&x);
    return other && other->Value() == Value();
}

TDailySingleItem::TDailySingleItem(TUndoObject* parent) : TDailyItem(parent), FValue(this) {}

const ChildTable& TDailySingleItem::Children() {
    static const ChildTable table(TDailyItem::Children(),
                                  {{"Value", 1, &ChildOf<&TDailySingleItem::FValue>}});
    return table;
}

void TDailySingleItem::SetValue(float x) {
    // Setting an equal value raises no change, so cached totals survive a write that alters
    // nothing. NaN differs from itself, so writing it counts as a change each time.
    if (x == FValue.Value()) return;
    TUndoDaily& series = OwningSeries();
    FValue.SetValue(x);
    series.Change();
}

// Three decimals are kept, so a series passed through its text form comes back rounded: 1.23456 is
// written as 1.235.
std::string TDailySingleItem::ValueAsString() const {
    return FormatFloat("0.000", FValue.Value());
}

void TDailySingleItem::SetValueAsString(std::string_view text) {
    double value = 0;
    // Expects the decimal separator of the current format settings. A text that does not parse
    // throws before the item is changed.
    if (!TryStrToFloat(text, value, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
    SetValue(static_cast<float>(value));
}

bool TDailySingleItem::Equals(const TDailyItem& x) const {
    const auto* other = CachedCast<const TDailySingleItem>(&x);
    return other && static_cast<double>(other->Value()) == static_cast<double>(Value());
}

TDailyByteItem::TDailyByteItem(TUndoObject* parent) : TDailyItem(parent), FValue(this) {}

const ChildTable& TDailyByteItem::Children() {
    static const ChildTable table(TDailyItem::Children(),
                                  {{"Value", 1, &ChildOf<&TDailyByteItem::FValue>}});
    return table;
}

void TDailyByteItem::SetValueAsString(std::string_view text) {
    int n = 0;
    if (!TryStrToInt(text, n))
        throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
    // Only the low eight bits are kept: 300 becomes 44 and -1 becomes 255.
    SetValue(static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) & 0xFFu));
}

bool TDailyByteItem::Equals(const TDailyItem& x) const {
    const auto* other = CachedCast<const TDailyByteItem>(&x);
    return other && other->Value() == Value();
}

// The series -------------------------------------------------------------------------------------

TUndoDaily::TUndoDaily(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FList(std::make_unique<TUndoList>(this, itemClass)) {}

// Defined here, where TUndoList is a complete type, as the unique_ptr needs to delete it.
TUndoDaily::~TUndoDaily() = default;

const ChildTable& TUndoDaily::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"List", 0, &ChildOf<&TUndoDaily::FList>}});
    return table;
}

int TUndoDaily::Count() const {
    return FList->Count();
}

bool TUndoDaily::Any() const {
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Any()) return true;
    return false;
}

bool TUndoDaily::NoUndo() const {
    return FList->NoUndo();
}

void TUndoDaily::SetNoUndo(bool on) {
    FList->SetNoUndo(on);
}

// Writes days and values alternately, so two items of a quantity read like
// 20240101,5.000,20240201,7.500.
std::string TUndoDaily::AsString() const {
    std::vector<std::string> entries;
    for (int i = 0; i < Count(); ++i) {
        entries.push_back(GetItem(i)->DateAsString());
        entries.push_back(GetItem(i)->ValueAsString());
    }
    return JoinCommaText(entries);
}

// Replaces the contents with alternating days and values. Items are appended in text order without
// sorting, so the text must list its days in ascending order for the searches to work. The old
// contents go first: when an entry fails to convert, the series is left with what was read up to
// that point.
void TUndoDaily::SetAsString(std::string_view text) {
    Clear();
    const std::vector<std::string> entries = SplitCommaText(text);
    int index = 0;
    for (std::size_t k = 0; k < entries.size(); k += 2) {
        if (k + 1 >= entries.size()) throw ConvertError("'" + entries[k] + "' has no value");
        // The item joins the list before its value is set, because setting a value looks up the
        // owning series and throws without one.
        auto* item = static_cast<TDailyItem*>(FList->InsertItem(index++));
        item->SetDateAsString(entries[k]);
        item->SetValueAsString(entries[k + 1]);
    }
}

void TUndoDaily::Clear() {
    FList->Clear();
    // Raised even when the list was already empty, so the caches are dropped and the handler runs
    // in any case.
    Change();
}

TDailyItem* TUndoDaily::GetItem(int i) const {
    return static_cast<TDailyItem*>(FList->GetItem(i));
}

int TUndoDaily::GetIndexOn(std::int32_t day) const {
    return detail::IndexOn(*FList, &dailyItemDay, day);
}

TDailyItem* TUndoDaily::GetItemOn(std::int32_t day) {
    return static_cast<TDailyItem*>(detail::ItemOn(*FList, &dailyItemDay, &setDailyItemDay, day));
}

int TUndoDaily::GetIndexOnOrBefore(std::int32_t day, int i1, int i2) const {
    return detail::IndexOnOrBefore(*FList, &dailyItemDay, day, i1, i2);
}

TDailyItem* TUndoDaily::GetItemOnOrBefore(std::int32_t day, int i1, int i2) const {
    const int i = GetIndexOnOrBefore(day, i1, i2);
    return i < 0 ? nullptr : GetItem(i);
}

// Removes the item dated on day if it repeats the value of the one before it, which leaves the
// value of each day as it was. The first item stays even when it holds zero, as it has no
// predecessor to compare with.
void TUndoDaily::TidyAt(std::int32_t day) {
    const int i = GetIndexOn(day);
    if (i >= 1 && GetItem(i)->Equals(*GetItem(i - 1))) FList->DeleteItem(i);
}

// Cuts off the history before the first day of the month given by code, keeping the value in force
// on that day. With items on 10 January, 20 February and 15 March and code 202403, the February
// item moves to 1 March, the January item goes and the March item stays.
void TUndoDaily::DropBefore(std::int32_t code) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    PeriodDays(code, 0, first, last);
    // This move must come before the deletion below, or the value carried into the first day would
    // be lost with its item.
    for (int k = Count() - 1; k >= 0; --k)
        if (GetItem(k)->Date() <= first) {
            GetItem(k)->SetDate(first);
            break;
        }
    // Runs backwards so that a deletion does not shift the indexes still to be visited.
    for (int k = Count() - 1; k >= 0; --k)
        if (GetItem(k)->Date() < first) FList->DeleteItem(k);
}

// Works out the stored size the series would have after DropBefore, without changing it. The two
// must choose the same items, so a change to one calls for the same change in the other.
std::size_t TUndoDaily::SizeDroppedBefore(std::int32_t code) const {
    std::int32_t first = 0;
    std::int32_t last = 0;
    PeriodDays(code, 0, first, last);
    // Items from the first day on stay, and so does the last item dated up to it, moved onto it.
    std::uint32_t kept = 0;
    std::size_t items = 0;
    const TDailyItem* moved = nullptr;
    for (int k = 0; k < Count(); ++k) {
        const TDailyItem* item = GetItem(k);
        if (item->Date() <= first) moved = item;
        if (item->Date() < first) continue;
        ++kept;
        items += item->Size();
    }
    // An item dated on the first day itself was already counted in the loop; only an earlier one,
    // which DropBefore would move, is added here.
    if (moved && moved->Date() < first) {
        ++kept;
        items += moved->Size();
    }
    // The list's size is its item count plus its items. The callback below puts this figure in
    // place of the list's present size and leaves other children at their own.
    const std::size_t list = static_cast<std::size_t>(SizeOfInt(kept)) + items;
    return TaggedChildrenSize(*this, [this, list](const TUndoObject& child) {
        return &child == FList.get() ? list : child.Size();
    });
}

// Needs no counterpart to the move in DropBefore: the last item that stays simply remains in force
// after the period.
void TUndoDaily::DropAfter(std::int32_t code) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    PeriodDays(code, 0, first, last);
    for (int k = Count() - 1; k >= 0; --k)
        if (GetItem(k)->Date() > last) FList->DeleteItem(k);
}

void TUndoDaily::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) {
        TDailyItem* item = GetItem(i);
        // Shifting by whole years, back as well as forward, leaves the items in day order, so the
        // list needs no sorting afterwards.
        item->SetDate(static_cast<std::int32_t>(IncMonth(item->Date(), 12 * years)));
    }
    Change();
}

// Refills this series from source, moving dates by whole years. Items in the source's first year
// land in the destination's first year, later ones in its second, and items before sourceStartDate
// keep their date. With starts of 1 January 2022 and 2024, 1 March 2022 becomes 1 March 2024 and 1
// March 2023 becomes 1 March 2025.
void TUndoDaily::UpdateFrom(TUndoDaily& source, std::int32_t sourceStartDate,
                            std::int32_t destStartDate, std::int32_t destEndDate) {
    // source must be another series, because this one is emptied before source is read.
    Clear();
    const double sourceSecondYear = IncMonth(sourceStartDate, 12);
    const double destSecondYear = IncMonth(destStartDate, 12);
    const double destEnd = IncMonth(destSecondYear, 12);
    for (int i = 0; i < source.Count(); ++i) {
        TDailyItem& from = *source.GetItem(i);
        double date = from.Date();
        auto moveInto = [&date](double low, double high) {
            while (date < low) date = IncMonth(date, 12);
            while (date >= high) date = IncMonth(date, -12);
        };
        if (date >= sourceStartDate && date < sourceSecondYear)
            moveInto(destStartDate, destSecondYear);
        else if (date >= sourceSecondYear)
            moveInto(destSecondYear, destEnd);
        // Both ends of the destination range are included. This also decides on the items that
        // kept their own date.
        if (date < destStartDate || date > destEndDate) continue;
        const auto day = static_cast<std::int32_t>(date);
        // Two source items can map to one day, for instance from the source's second and third
        // years; the later one then overwrites the earlier.
        TDailyItem* item = GetItemOn(day);
        item->Assign(from);
        // Assign brings the source's date along with the value, so the mapped day has to be set
        // again.
        item->SetDate(day);
        TidyAt(day);
    }
}

// A code below 100 is a month of the typical year; a larger one is year * 100 + month, so 202403
// is March 2024. Typical days are encoded in 2001 and shifted by DayBeforeCommonYear, the same
// offset PeriodDays uses, so both give matching day numbers.
std::int32_t TUndoDaily::DateOf(std::int32_t code, std::int32_t day) {
    const bool typicalYear = code < 100;
    const int year = typicalYear ? 2001 : code / 100;
    const int month = typicalYear ? code : code % 100;
    // 29 February falls back to the 28th outside leap years, which includes the typical year, as
    // 2001 has none. Other days are passed on unadjusted.
    if (month == 2 && day == 29 && !IsLeapYear(year)) day = 28;
    double date = EncodeDate(year, month, day);
    if (typicalYear) date -= DayBeforeCommonYear;
    return static_cast<std::int32_t>(date);
}

// Gives the first and last day of a month or of a third of it: sub-code 0 is the whole month, 1 is
// days 1 to 10, 2 is days 11 to 20 and 3 is day 21 to the month's end. For 202402 and sub-code 3
// that is 21 to 29 February.
void TUndoDaily::PeriodDays(std::int32_t code, std::int32_t subCode, std::int32_t& day1,
                            std::int32_t& day2) {
    const bool typicalYear = code < 100;
    const int year = typicalYear ? 2001 : code / 100;
    const int month = typicalYear ? code : code % 100;
    const double first = EncodeDate(year, month, 1);
    // An unknown sub-code leaves day1 and day2 as the caller set them.
    if (subCode < 0 || subCode > 3) return;
    const double offset = typicalYear ? DayBeforeCommonYear : 0.0;
    const double start = first + (subCode == 2 ? 10 : subCode == 3 ? 20 : 0);
    const double end = (subCode == 0 || subCode == 3) ? IncMonth(first, 1) - 1 : start + 9;
    day1 = static_cast<std::int32_t>(start - offset);
    day2 = static_cast<std::int32_t>(end - offset);
}

// The strict form of PeriodDays: it throws on an unknown sub-code, where the callers would
// otherwise go on with the zeros they start from.
void TUndoDaily::SpanOf(std::int32_t code, std::int32_t subCode, std::int32_t& day1,
                        std::int32_t& day2) {
    if (subCode < 0 || subCode > 3) throw Error("Invalid sub-code " + std::to_string(subCode));
    PeriodDays(code, subCode, day1, day2);
}

void TUndoDaily::Change() {
    TUndoObject::Change();
    if (FOnChange) FOnChange(*this);
}

void TUndoDaily::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    FEmpty = false;
}

// The stored form is that of the list alone, in the stream as in JSON; settings held beside it,
// such as FTrueIfAny, are not written here.
void TUndoDaily::WriteStream(MemoryStream& s) {
    FList->WriteStream(s);
}

void TUndoDaily::ReadStream(MemoryStream& s) {
    FList->ReadStream(s);
}

void TUndoDaily::WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code) {
    FList->WriteJSON(out, tag, indent, comma, code);
}

char TUndoDaily::ReadJSON(MemoryStream& s) {
    return FList->ReadJSON(s);
}

// Flags ------------------------------------------------------------------------------------------

TDailyBoolean::TDailyBoolean(TUndoObject* parent) : TUndoDaily(parent, &TDailyBooleanItem::Info) {}

void TDailyBoolean::SetTrueIfAny(bool on) {
    if (on == FTrueIfAny) return;
    FTrueIfAny = on;
    // Cached flags were computed under the other rule.
    FCache.Touch();
}

bool TDailyBoolean::GetValueAt(std::int32_t day) const {
    return valueAt<TDailyBooleanItem>(*this, day);
}

void TDailyBoolean::SetValueAt(std::int32_t day, bool x) {
    setValueAt<TDailyBooleanItem>(*this, day, x, GetValueAt(day));
}

void TDailyBoolean::SetValueBetween(std::int32_t day1, std::int32_t day2, bool x) {
    setBetween(*this, day1, day2, x);
}

void TDailyBoolean::SetByMonth(std::int32_t code, std::int32_t subCode, bool x) {
    // Code 0 stands for no month: the month setters ignore it, and the month getters answer false
    // or zero without touching a cache.
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetValueBetween(day1, day2, x);
}

// With FTrueIfAny set, one true day makes the span true; otherwise one false day makes it false.
// If the flag is true on days 1 to 9 and false from day 10, the span 5 to 12 is true under the
// first rule and false under the second. A reversed span is false under both.
bool TDailyBoolean::ComputeBetween(std::int32_t day1, std::int32_t day2) const {
    if (day2 < day1) return false;
    bool result = !FTrueIfAny;
    forEachDay<TDailyBooleanItem>(*this, day1, day2, [&](bool value) {
        // This value decides the result under the current rule, so the remaining days need no
        // look.
        if (value == FTrueIfAny) {
            result = FTrueIfAny;
            return false;
        }
        return true;
    });
    return result;
}

bool TDailyBoolean::GetValueBetween(std::int32_t day1, std::int32_t day2) {
    TDailyBooleanCacheItem& cell = FCache.GetByDate(day1, day2);
    if (!cell.Intact()) {
        cell.SetValue(ComputeBetween(day1, day2));
        cell.SetIntact(true);
    }
    return cell.Value();
}

bool TDailyBoolean::GetByMonth(std::int32_t code, std::int32_t subCode) {
    if (code == 0) return false;
    TDailyBooleanCacheItem& cell = FCache.GetByCode(code, subCode);
    if (!cell.Intact()) {
        std::int32_t day1 = 0;
        std::int32_t day2 = 0;
        SpanOf(code, subCode, day1, day2);
        cell.SetValue(ComputeBetween(day1, day2));
        cell.SetDay1(day1);
        cell.SetDay2(day2);
        // Marked last: if SpanOf throws on a bad sub-code, the cell stays unfilled and the next
        // call throws again instead of returning a stale value.
        cell.SetIntact(true);
    }
    return cell.Value();
}

void TDailyBoolean::Change() {
    TUndoDaily::Change();
    FCache.Touch();
}

// Quantities -------------------------------------------------------------------------------------

TDailySingle::TDailySingle(TUndoObject* parent) : TUndoDaily(parent, &TDailySingleItem::Info) {}

float TDailySingle::GetValueAt(std::int32_t day) const {
    return valueAt<TDailySingleItem>(*this, day);
}

void TDailySingle::SetValueAt(std::int32_t day, float x) {
    setValueAt<TDailySingleItem>(*this, day, x, GetValueAt(day));
}

float TDailySingle::GetByMonthAndDay(std::int32_t code, std::int32_t day) const {
    return GetValueAt(DateOf(code, day));
}

// Adds the value in force on each day, not one value per item: a single item of 2 gives 20 over
// ten days. A reversed span gives 0.
float TDailySingle::SumBetween(std::int32_t day1, std::int32_t day2) const {
    float sum = 0;
    if (day2 < day1) return sum;
    forEachDay<TDailySingleItem>(*this, day1, day2, [&sum](float value) {
        sum = addSingle(sum, value);
        return true;
    });
    return sum;
}

float TDailySingle::GetTotalBetween(std::int32_t day1, std::int32_t day2) {
    TDailySingleCacheItem& cell = FCache.GetByDate(day1, day2);
    if (!cell.Intact()) {
        cell.SetTotal(SumBetween(day1, day2));
        cell.SetIntact(true);
    }
    return cell.Total();
}

float TDailySingle::GetDailyBetween(std::int32_t day1, std::int32_t day2) {
    // As GetTotalBetween, with the one look-up of the span's cell.
    TDailySingleCacheItem& cell = FCache.GetByDate(day1, day2);
    if (!cell.Intact()) {
        cell.SetTotal(SumBetween(day1, day2));
        cell.SetIntact(true);
    }
    return cell.Daily();
}

// Fills the cell for a month code on first use; the total and daily queries by month both read
// from it.
TDailySingleCacheItem& TDailySingle::filledMonth(std::int32_t code, std::int32_t subCode) {
    TDailySingleCacheItem& cell = FCache.GetByCode(code, subCode);
    if (!cell.Intact()) {
        std::int32_t day1 = 0;
        std::int32_t day2 = 0;
        SpanOf(code, subCode, day1, day2);
        // Goes through the span cache, so a query for the same days by date shares the sum. The
        // reference to cell is held across this call, so cache cells must not move when another is
        // added.
        const float total = GetTotalBetween(day1, day2);
        cell.SetDay1(day1);
        cell.SetDay2(day2);
        cell.SetTotal(total);
        cell.SetIntact(true);
    }
    return cell;
}

float TDailySingle::GetTotalByMonth(std::int32_t code, std::int32_t subCode) {
    return code == 0 ? 0.0f : filledMonth(code, subCode).Total();
}

float TDailySingle::GetDailyByMonth(std::int32_t code, std::int32_t subCode) {
    return code == 0 ? 0.0f : filledMonth(code, subCode).Daily();
}

void TDailySingle::SetDailyBetween(std::int32_t day1, std::int32_t day2, float x) {
    // A span that already holds x throughout changes nothing but the tidying after it; a run
    // writes back the same figures it wrote last time, so this is the common case.
    if (day1 > day2) return setBetween(*this, day1, day2, x);
    const int last = Count() - 1;
    const int w1 = GetIndexOnOrBefore(day1, 0, last);
    // day2 is not before day1 here, so its item cannot lie before w1 and the search may start
    // there.
    const int w2 = GetIndexOnOrBefore(day2, w1 < 0 ? 0 : w1, last);
    // One item in force over the whole span: its value is the value of every day.
    const std::int64_t lastChecked = w1 == w2 ? day1 : day2;
    // Any day that differs from x hands the whole job to setBetween. A NaN x differs from whatever
    // is stored, so it takes that route on the first day.
    for (std::int64_t day = day1; day <= lastChecked; ++day) {
        const auto* item = static_cast<const TDailySingleItem*>(
            GetItemOnOrBefore(static_cast<std::int32_t>(day), w1, w2));
        if ((item ? item->Value() : 0.0f) != x) return setBetween(*this, day1, day2, x);
    }
    // The tidying acts only on an item of its day that repeats the one before; the items after
    // the span's last are the only candidates.
    const std::int32_t tidy = CarryFwd() ? day2 + 1 : day2 + 2;
    // Does the tidying setBetween would have done, on the same day. If days 1 to 10 already hold 5
    // and a carry-forward series has another 5 on day 11, that item is dropped.
    for (int i = w2 + 1; i <= last; ++i) {
        const std::int32_t at = GetItem(i)->Date();
        if (at < tidy) continue;
        // TidyAt is called only when the item repeats its predecessor or shares its day with the
        // next one; in the second case TidyAt looks at the last item of that day.
        if (at == tidy && ((i >= 1 && GetItem(i)->Equals(*GetItem(i - 1))) ||
                           (i < last && GetItem(i + 1)->Date() == tidy)))
            TidyAt(tidy);
        // The items are in day order, so nothing further on can fall on the tidied day.
        break;
    }
}

// Spreads x evenly: 31 over the 31 days of January puts 1 on each. The daily share is rounded to
// float, so adding the days up again may miss x by a little.
void TDailySingle::SetTotalBetween(std::int32_t day1, std::int32_t day2, float x) {
    SetDailyBetween(day1, day2,
                    static_cast<float>(static_cast<double>(x) / (static_cast<double>(day2) -
                                                                 static_cast<double>(day1) + 1)));
}

void TDailySingle::ScaleBetween(std::int32_t day1, std::int32_t day2, float factor) {
    // The old values are read from a copy because each write carries forward into the days still
    // to come. Doubling a value of 10 over three days in place would give 20, 40 and 80 instead of
    // 20 on each day.
    TDailySingle copy(nullptr);
    copy.Assign(*this);
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto d = static_cast<std::int32_t>(day);
        SetValueAt(d, static_cast<float>(static_cast<double>(copy.GetValueAt(d)) * factor));
    }
    // The last write also carries past the span, so the day after gets its old value back,
    // whatever CarryFwd says.
    SetValueAt(day2 + 1, copy.GetValueAt(day2 + 1));
}

void TDailySingle::ApplyDeltaBetween(std::int32_t day1, std::int32_t day2, float delta) {
    // A one-day or reversed span is left alone, which also keeps the divisor below at 1 or more.
    if (!(day1 < day2)) return;
    const auto increment = static_cast<float>(
        static_cast<double>(delta) / (static_cast<double>(day2) - static_cast<double>(day1)));
    // Copied for the same reason as in ScaleBetween: otherwise the increment would pile up from
    // day to day.
    TDailySingle copy(nullptr);
    copy.Assign(*this);
    for (std::int64_t day = day1; day <= day2; ++day) {
        const auto d = static_cast<std::int32_t>(day);
        SetValueAt(d, addSingle(copy.GetValueAt(d), increment));
    }
    SetValueAt(day2 + 1, copy.GetValueAt(day2 + 1));
}

void TDailySingle::SetDailyByMonth(std::int32_t code, std::int32_t subCode, float x) {
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetDailyBetween(day1, day2, x);
}

void TDailySingle::SetTotalByMonth(std::int32_t code, std::int32_t subCode, float x) {
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetTotalBetween(day1, day2, x);
}

// Puts the whole quantity on the first day and zero on the rest of the period, so the period's
// total is x. For 202403 and x = 50, 1 March holds 50 and 2 to 31 March hold 0.
void TDailySingle::SetFirstByMonth(std::int32_t code, std::int32_t subCode, float x) {
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetDailyBetween(day1, day1, x);
    SetDailyBetween(day1 + 1, day2, 0);
}

// The mirror image of SetFirstByMonth: zero up to the day before the last, then x on the last day.
// In a carry-forward series x stays in force after the period until the next item.
void TDailySingle::SetLastByMonth(std::int32_t code, std::int32_t subCode, float x) {
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetDailyBetween(day1, day2 - 1, 0);
    SetDailyBetween(day2, day2, x);
}

void TDailySingle::Change() {
    TUndoDaily::Change();
    FCache.Touch();
}

// Codes ------------------------------------------------------------------------------------------

TDailyByte::TDailyByte(TUndoObject* parent) : TUndoDaily(parent, &TDailyByteItem::Info) {}

std::uint8_t TDailyByte::GetValueAt(std::int32_t day) const {
    return valueAt<TDailyByteItem>(*this, day);
}

void TDailyByte::SetValueAt(std::int32_t day, std::uint8_t x) {
    setValueAt<TDailyByteItem>(*this, day, x, GetValueAt(day));
}

void TDailyByte::SetValueBetween(std::int32_t day1, std::int32_t day2, std::uint8_t x) {
    setBetween(*this, day1, day2, x);
}

void TDailyByte::SetByMonth(std::int32_t code, std::int32_t subCode, std::uint8_t x) {
    if (code == 0) return;
    std::int32_t day1 = 0;
    std::int32_t day2 = 0;
    SpanOf(code, subCode, day1, day2);
    SetValueBetween(day1, day2, x);
}

std::uint8_t TDailyByte::AverageBetween(std::int32_t day1, std::int32_t day2) const {
    float sum = 0;
    forEachDay<TDailyByteItem>(*this, day1, day2, [&sum](std::uint8_t value) {
        sum = addSingle(sum, value);
        return true;
    });
    // The mean is weighted by days and rounded half to even: five days of 2 and five of 3 give 25
    // / 10 = 2.5, hence 2.
    const std::int64_t mean = Round(static_cast<double>(sum) /
                                    (static_cast<double>(day2) - static_cast<double>(day1) + 1));
    return mean < 0 || mean > 255 ? 0 : static_cast<std::uint8_t>(mean);
}

std::uint8_t TDailyByte::GetValueBetween(std::int32_t day1, std::int32_t day2) {
    TDailyByteCacheItem& cell = FCache.GetByDate(day1, day2);
    if (!cell.Intact()) {
        cell.SetValue(AverageBetween(day1, day2));
        cell.SetIntact(true);
    }
    return cell.Value();
}

std::uint8_t TDailyByte::GetByMonth(std::int32_t code, std::int32_t subCode) {
    if (code == 0) return 0;
    TDailyByteCacheItem& cell = FCache.GetByCode(code, subCode);
    if (!cell.Intact()) {
        std::int32_t day1 = 0;
        std::int32_t day2 = 0;
        SpanOf(code, subCode, day1, day2);
        // A month answers with the code of its first day, whereas GetValueBetween answers with an
        // average over the span.
        cell.SetValue(GetValueAt(day1));
        cell.SetDay1(day1);
        cell.SetDay2(day2);
        cell.SetIntact(true);
    }
    return cell.Value();
}

bool TDailyByte::GetIncludes(std::uint8_t x, std::int32_t day1, std::int32_t day2) const {
    // An empty series reads as 0 on each day, so 0 is the only code it contains.
    if (Count() == 0) return x == 0;
    // The span starts before the first item, so its first day reads 0 without any item saying so.
    if (GetItem(0)->Date() > day1 && x == 0) return true;
    bool result = false;
    for (int i = 0; i < Count(); ++i) {
        const auto* item = static_cast<const TDailyByteItem*>(GetItem(i));
        const std::int32_t date = item->Date();
        const bool carries = item->Value() == x;
        if (date <= day2 && carries) result = true;
        if (date < day1 && !carries) result = false;
        if (date >= day1 && date <= day2 && carries) return true;
    }
    return result;
}

bool TDailyByte::GetOnlyIncludes(std::uint8_t x, std::int32_t day1, std::int32_t day2) const {
    const int a = GetIndexOnOrBefore(day1, 0, Count() - 1);
    const int b = GetIndexOnOrBefore(day2, 0, Count() - 1);
    if (a < 0 || b < 0 || b < a) return false;
    // Only the items from a to b can be in force within the span, so checking them covers its days
    // without a look-up for each.
    for (int i = a; i <= b; ++i)
        if (static_cast<const TDailyByteItem*>(GetItem(i))->Value() != x) return false;
    return true;
}

bool TDailyByte::ComputeUniform(std::int32_t day1, std::int32_t day2) const {
    const int a = GetIndexOnOrBefore(day1, 0, Count() - 1);
    const int b = GetIndexOnOrBefore(day2, 0, Count() - 1);
    if (a < 0 || b < 0 || b < a) return true;
    const std::uint8_t code = static_cast<const TDailyByteItem*>(GetItem(a))->Value();
    for (int i = a + 1; i <= b; ++i)
        if (static_cast<const TDailyByteItem*>(GetItem(i))->Value() != code) return false;
    return true;
}

// Cached apart from the values in FCache, under the same span, because the answer is a flag and
// not a code.
bool TDailyByte::GetUniformBetween(std::int32_t day1, std::int32_t day2) {
    TDailyBooleanCacheItem& cell = FUniformCache.GetByDate(day1, day2);
    if (!cell.Intact()) {
        cell.SetValue(ComputeUniform(day1, day2));
        cell.SetIntact(true);
    }
    return cell.Value();
}

bool TDailyByte::GetUniformByMonth(std::int32_t code, std::int32_t subCode) {
    if (code == 0) return false;
    TDailyBooleanCacheItem& cell = FUniformCache.GetByCode(code, subCode);
    if (!cell.Intact()) {
        std::int32_t day1 = 0;
        std::int32_t day2 = 0;
        SpanOf(code, subCode, day1, day2);
        cell.SetValue(ComputeUniform(day1, day2));
        cell.SetDay1(day1);
        cell.SetDay2(day2);
        cell.SetIntact(true);
    }
    return cell.Value();
}

// Takes x out of a numbering: items holding x fall back to 0 and higher codes move down by one.
// Removing 3 turns 2, 3, 5 into 2, 0, 4. Neighbours that come out equal both stay in the list,
// which does not affect what is read.
void TDailyByte::RemoveIndex(std::uint8_t x) {
    for (int i = 0; i < Count(); ++i) {
        auto* item = static_cast<TDailyByteItem*>(GetItem(i));
        if (item->Value() == x)
            item->SetValue(0);
        else if (item->Value() > x)
            item->SetValue(static_cast<std::uint8_t>(item->Value() - 1));
    }
}

// Both caches derive from the items, so both are invalidated on a change; a further cache in this
// class would have to be touched here as well.
void TDailyByte::Change() {
    TUndoDaily::Change();
    FCache.Touch();
    FUniformCache.Touch();
}

}  // namespace verdane
