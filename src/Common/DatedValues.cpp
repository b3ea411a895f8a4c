/*
 * Stores a quantity as steps over time: an item's value holds from its date until the next item's.
 * Reads look for the last item in force on a date; writes find or insert the item at that date,
 * change it, then remove items that repeat the value before them. The month and ten-day calls are
 * built on the single-day read and write. Insertion and tidying rely on the list being in
 * ascending date order.
 */
#include "Common/DatedValues.h"

#include "Common/ClassRegistry.h"
#include "Common/UndoList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TDatedItem::Info = RegisterClass<TDatedItem>("TDatedItem");
const ClassInfo& TDatedSingle::Info = RegisterClass<TDatedSingle>("TDatedSingle");
const ClassInfo& TTemporalObject::Info = RegisterClass<TTemporalObject>("TTemporalObject");
const ClassInfo& TTemporalSingle::Info = RegisterClass<TTemporalSingle>("TTemporalSingle");

namespace {

// Each addition is done in double precision but rounded back to single, so a running sum carries
// the rounding of every step.
float addSingle(float sum, float x) {
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(x));
}

// The first and last whole day of a month code's part: sub-code 1 days 1-10, 2 days 11-20,
// 3 day 21 to the end, anything else the whole month. Raises ConvertError for a bad month.
void periodOf(std::int32_t code, std::int32_t subCode, std::int32_t& first, std::int32_t& last) {
    // The code is the year times 100 plus the month: 202403 gives year 2024 and month 3.
    const std::int32_t year = code / 100;
    const std::int32_t month = code - 100 * year;
    const auto monthStart = static_cast<std::int32_t>(EncodeDate(year, month, 1));
    const std::int32_t monthEnd = monthStart + DaysInAMonth(year, month) - 1;
    switch (subCode) {
        case 1:
            first = monthStart;
            last = monthStart + 9;
            break;
        case 2:
            first = monthStart + 10;
            last = monthStart + 19;
            break;
        case 3:
            first = monthStart + 20;
            // The third part varies in length: 8 days in February 2023, 11 in a month of 31 days.
            last = monthEnd;
            break;
        default:
            first = monthStart;
            last = monthEnd;
            break;
    }
}

}  // namespace

// Items ------------------------------------------------------------------------------------------

TDatedItem::TDatedItem(TUndoObject* parent) : TUndoObject(parent), FDate(this) {}

const ChildTable& TDatedItem::Children() {
    // Built once, on the first call, from the base's table plus this class's own entry.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Date", 0, &ChildOf<&TDatedItem::FDate>}});
    return table;
}

bool TDatedItem::Equals(const TDatedItem&) const {
    throw AbstractError();
}
bool TDatedItem::IsZero() const {
    throw AbstractError();
}
TUndoObject& TDatedItem::ValueObject() {
    throw AbstractError();
}

// ReadStream must take the two parts in this same order. A kind of item only has to supply
// ValueObject to be streamed by both.
void TDatedItem::WriteStream(MemoryStream& s) {
    FDate.WriteStream(s);
    ValueObject().WriteStream(s);
}

void TDatedItem::ReadStream(MemoryStream& s) {
    FDate.ReadStream(s);
    ValueObject().ReadStream(s);
}

TDatedSingle::TDatedSingle(TUndoObject* parent) : TDatedItem(parent), FValue(this) {}

const ChildTable& TDatedSingle::Children() {
    static const ChildTable table(TDatedItem::Children(),
                                  {{"Value", 1, &ChildOf<&TDatedSingle::FValue>}});
    return table;
}

// The dates are left out of the comparison, because Tidy asks whether two neighbours at different
// dates hold the same value. An item of another kind is never equal.
bool TDatedSingle::Equals(const TDatedItem& x) const {
    const auto* other = dynamic_cast<const TDatedSingle*>(&x);
    return other && other->Value() == Value();
}

// The series -------------------------------------------------------------------------------------

TTemporalObject::TTemporalObject(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FList(std::make_unique<TUndoList>(this, itemClass)) {}

TTemporalObject::~TTemporalObject() = default;

const ChildTable& TTemporalObject::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"List", 0, &ChildOf<&TTemporalObject::FList>}});
    return table;
}

int TTemporalObject::Count() const {
    return FList->Count();
}

// The cast is unchecked, so the list may hold only items derived from TDatedItem.
TDatedItem* TTemporalObject::Items(int i) const {
    return static_cast<TDatedItem*>(FList->GetItem(i));
}

TDatedItem* TTemporalObject::LastItem() const {
    return static_cast<TDatedItem*>(FList->Last());
}

TDatedItem* TTemporalObject::ItemOnOrBefore(double date) const {
    TDatedItem* found = nullptr;
    // The walk does not stop at the first match, so the latest item wins. With items at days 10
    // and 20, day 15 answers the first, day 20 the second and day 9 nullptr.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Date() <= date) found = Items(i);
    return found;
}

// Dates are compared exactly, time of day included, so noon and midnight of one day are two items.
// A new item keeps its initial value until the caller sets one.
TDatedItem* TTemporalObject::FindOrAddItem(double date) {
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->Date() == date) return Items(i);
    TDatedItem* item = nullptr;
    // The count is tested first so that LastItem is not asked for the date of an item in an empty
    // list.
    if (Count() == 0 || date > LastItem()->Date()) {
        item = static_cast<TDatedItem*>(FList->AddItem());
    } else {
        // Finds the first item with a later date and inserts before it, which keeps the order
        // ascending: with days 10, 20 and 30, a new day 25 goes in at index 2.
        int at = 0;
        while (at < Count() && !(Items(at)->Date() > date)) ++at;
        item = static_cast<TDatedItem*>(FList->InsertItem(at));
    }
    item->SetDate(date);
    return item;
}

int TTemporalObject::Tidy() {
    // After a deletion the index stays, because the next item has moved into its place. Values 5,
    // 5, 5, 7 lose index 1 twice and end as 5, 7. The first item always stays, even when it is
    // zero.
    for (int i = 1; i < Count();) {
        if (Items(i)->Equals(*Items(i - 1)))
            FList->DeleteItem(i);
        else
            ++i;
    }
    return Count();
}

void TTemporalObject::Clear() {
    FList->Clear();
}

bool TTemporalObject::AnyInRange(double date1, double date2) const {
    // A value set before date1 can still hold on it. With 4 from day 10 and 0 from day 20, the
    // range 15 to 30 answers true here, though no non-zero item is dated inside it.
    if (const TDatedItem* inForce = ItemOnOrBefore(date1); inForce && !inForce->IsZero())
        return true;
    for (int i = 0; i < Count(); ++i) {
        const TDatedItem& item = *Items(i);
        if (item.Date() >= date1 && item.Date() <= date2 && !item.IsZero()) return true;
    }
    return false;
}

void TTemporalObject::MoveYear2(std::int32_t years) {
    // Whole-day items on 28 and 29 February 2024 moved by one year both land on 28 February 2025;
    // lookups then answer the later one in the list.
    for (int i = 0; i < Count(); ++i) Items(i)->SetDate(IncMonth(Items(i)->Date(), 12 * years));
}

void TTemporalObject::WriteStream(MemoryStream& s) {
    FList->WriteStream(s);
}

void TTemporalObject::ReadStream(MemoryStream& s) {
    FList->ReadStream(s);
}

// Single values ----------------------------------------------------------------------------------

TTemporalSingle::TTemporalSingle(TUndoObject* parent)
    : TTemporalObject(parent, &TDatedSingle::Info) {}

float TTemporalSingle::GetByDate(double date) const {
    const auto* item = static_cast<const TDatedSingle*>(ItemOnOrBefore(date));
    return item ? item->Value() : 0.0f;
}

// Changes the value only up to the next item. With 1 from day 10 and 2 from day 20, setting day 15
// to 3 gives 1, 3, 2. Tidy may delete the very item just set, when it equals the one before, so no
// pointer to it should be kept across this call.
void TTemporalSingle::SetByDate(double date, float x) {
    static_cast<TDatedSingle*>(FindOrAddItem(date))->SetValue(x);
    Tidy();
}

float TTemporalSingle::GetByMonth(std::int32_t code) const {
    return GetBySubMonth(code, 0);
}

void TTemporalSingle::SetByMonth(std::int32_t code, float x) {
    SetBySubMonth(code, 0, x);
}

float TTemporalSingle::GetBySubMonth(std::int32_t code, std::int32_t subCode) const {
    std::int32_t first = 0;
    std::int32_t last = 0;
    periodOf(code, subCode, first, last);
    float sum = 0;
    // Each day counts with the value in force at its midnight, so a change later in the day counts
    // from the next day. If 10 starts on day 6 after 0, days 1 to 10 have the mean 5.
    for (std::int32_t day = first; day <= last; ++day) sum = addSingle(sum, GetByDate(day));
    const std::int32_t days = last - first + 1;
    return days > 0 ? static_cast<float>(static_cast<double>(sum) / days) : 0.0f;
}

void TTemporalSingle::SetBySubMonth(std::int32_t code, std::int32_t subCode, float x) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    periodOf(code, subCode, first, last);
    // Writing every day overwrites the whole-day items inside the period, and Tidy merges the
    // equal ones as they arise. Nothing restores the former value after the last day, so x carries
    // on until the next item.
    for (std::int32_t day = first; day <= last; ++day) SetByDate(day, x);
}

void TTemporalSingle::InterpolateBetween(std::int32_t day1, std::int32_t day2, float value1,
                                         float value2) {
    if (day2 < day1) return;
    // A single day has a span of 0, which would divide by zero below, so it simply takes value1.
    if (day1 == day2) {
        SetByDate(day1, value1);
        return;
    }
    SuspendGuard suspended(*this);
    const auto delta =
        static_cast<float>(static_cast<double>(value2) - static_cast<double>(value1));
    const double span = static_cast<double>(day2) - static_cast<double>(day1);
    // The 64-bit counter can step past day2 even when that is the largest 32-bit value. From 1 on
    // day 10 to 3 on day 14, day 11 gets 1 + 2 * 1 / 4 = 1.5.
    for (std::int64_t day = day1; day <= day2; ++day)
        SetByDate(static_cast<double>(day),
                  static_cast<float>(value1 + static_cast<double>(delta) *
                                                  (static_cast<double>(day) - day1) / span));
}

void TTemporalSingle::ApplyDeltaFrom(double date, float newValue, bool allowNegative) {
    // Taken before the loop, which changes the values it is derived from. With 4 on day 10 and 1
    // on day 20, a new value of 2 at day 10 gives a difference of -2: the items become 2 and,
    // unless negatives are allowed, 0 instead of -1.
    const auto delta =
        static_cast<float>(static_cast<double>(newValue) - static_cast<double>(GetByDate(date)));
    for (int i = 0; i < Count(); ++i) {
        auto* item = static_cast<TDatedSingle*>(Items(i));
        if (item->Date() < date) continue;
        float value = addSingle(item->Value(), delta);
        if (value < 0 && !allowNegative) value = 0;
        item->SetValue(value);
    }
    // Clamping to 0 can make neighbours equal, so they are merged once all items have been
    // changed.
    Tidy();
}

}  // namespace verdane
