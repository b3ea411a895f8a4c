#pragma once

#include "Common/DailyCache.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace verdane {

struct ClassInfo;
class TUndoDaily;
class TUndoList;

// One dated item of a daily series: its value holds from Date until the next item's date.
// Owned by the series' list; the kinds add the value as the child "Value".
class TDailyItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TDailyItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Date() const { return FDate.Value(); }
    void SetDate(std::int32_t date) { FDate.SetValue(date); }
    // "yyyymmdd"; writing reads the eight digits as a number and raises ConvertError for a text
    // that is not one or for an impossible date.
    std::string DateAsString() const;
    void SetDateAsString(std::string_view text);

    // Abstract here (AbstractError).
    virtual bool Any() const;
    virtual std::string ValueAsString() const;
    virtual void SetValueAsString(std::string_view text);
    virtual bool Equals(const TDailyItem& x) const;

    // Legacy body: the date, then the kind's value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // The series whose list holds this item; raises Error ("Invalid class typecast") when the
    // item's owner's owner is not a daily series.
    TUndoDaily& OwningSeries() const;
    virtual TUndoObject& ValueObject();

    TUndoIntDate FDate;
};

class TDailyBooleanItem : public TDailyItem {
public:
    static const ClassInfo& Info;
    explicit TDailyBooleanItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Value() const { return FValue.Value(); }
    // A new value is stored and then the series is told; the same value does nothing.
    void SetValue(bool x);

    bool Any() const override { return FValue.Value(); }
    std::string ValueAsString() const override { return FValue.AsString(); }
    // True exactly for "true".
    void SetValueAsString(std::string_view text) override;
    bool Equals(const TDailyItem& x) const override;

protected:
    TUndoObject& ValueObject() override { return FValue; }

private:
    TUndoBoolean FValue;
};

class TDailySingleItem : public TDailyItem {
public:
    static const ClassInfo& Info;
    explicit TDailySingleItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    // A new value is stored and then the series is told; the same value does nothing.
    void SetValue(float x);

    bool Any() const override { return FValue.Value() != 0; }
    // "0.000" in the process-wide number format; parsed in the same format.
    std::string ValueAsString() const override;
    void SetValueAsString(std::string_view text) override;
    bool Equals(const TDailyItem& x) const override;

protected:
    TUndoObject& ValueObject() override { return FValue; }

private:
    TUndoSingle FValue;
};

class TDailyByteItem : public TDailyItem {
public:
    static const ClassInfo& Info;
    explicit TDailyByteItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::uint8_t Value() const { return FValue.Value(); }
    // Reports through the value's own notification only.
    void SetValue(std::uint8_t x) { FValue.SetValue(x); }

    bool Any() const override { return FValue.Value() != 0; }
    std::string ValueAsString() const override { return std::to_string(FValue.Value()); }
    // A decimal integer, kept modulo 256.
    void SetValueAsString(std::string_view text) override;
    bool Equals(const TDailyItem& x) const override;

protected:
    TUndoObject& ValueObject() override { return FValue; }

private:
    TUndoByte FValue;
};

namespace detail {
// The day of an item of an ordered list.
using ItemDay = std::int32_t (*)(const TUndoObject& item);
// The interpolation search of the daily and annual series: the index of the item in force at
// day within indexes i1 to i2 (clamped to the list), -1 when none in the window is dated on or
// before day.
int IndexOnOrBefore(const TUndoList& list, ItemDay dayOf, std::int32_t day, int i1, int i2);
// The index of the item dated exactly day, -1 when there is none.
int IndexOn(const TUndoList& list, ItemDay dayOf, std::int32_t day);
// Dates an item.
using SetItemDay = void (*)(TUndoObject& item, std::int32_t day);
// The item of exactly day, made (undoably) when missing: a copy of the item in force there keeps
// its old date and the item itself moves to day, so the new item carries the value in force.
TUndoObject* ItemOn(TUndoList& list, ItemDay dayOf, SetItemDay setDay, std::int32_t day);
}  // namespace detail

// A quantity defined for every day that changes only on some days: items in ascending date
// order, at most one per date, each holding its value from its date until the next item's
// date; before the first item the value is the kind's zero. Owns its item list (the child
// "List", the only stored part); every edit is undoable. Day arguments are day numbers; a month
// code below 100 is a plain month of a typical-year profile, whose days are days of the year
// 2001. Results over periods are cached by the kinds and touched on every change.
class TUndoDaily : public TUndoObject {
public:
    static const ClassInfo& Info;
    using TNotifyEvent = std::function<void(TUndoDaily& sender)>;

    explicit TUndoDaily(TUndoObject* parent, const ClassInfo* itemClass = nullptr);
    ~TUndoDaily() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // When set, a value set over a span carries on after it; otherwise the day after the span
    // keeps the value it had.
    bool CarryFwd() const { return FCarryFwd; }
    void SetCarryFwd(bool on) { FCarryFwd = on; }
    // Runs after the tree's notification on every change, also while suppressed or suspended.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    // True until the series is read from the tagged form (or assigned), so that owners can fill
    // it from older fields.
    bool Empty() const { return FEmpty; }
    int Count() const;
    bool Any() const;
    bool NoUndo() const;
    void SetNoUndo(bool on);
    TUndoList& List() const { return *FList; }

    // Pairs of "yyyymmdd" and the value, as comma text.
    std::string AsString() const;
    // Clears, then inserts an item per pair; conversion errors leave the items read so far.
    void SetAsString(std::string_view text);

    void Clear();
    // Raises the list-index error outside 0..Count()-1.
    TDailyItem* GetItem(int i) const;
    // The index of the item dated exactly day, -1 when none.
    int GetIndexOn(std::int32_t day) const;
    // The item dated exactly day, made (undoably) so that it carries the value in force there.
    TDailyItem* GetItemOn(std::int32_t day);
    int GetIndexOnOrBefore(std::int32_t day, int i1, int i2) const;
    TDailyItem* GetItemOnOrBefore(std::int32_t day, int i1, int i2) const;
    // Deletes the item dated day when it repeats the item before it.
    void TidyAt(std::int32_t day);

    // The value in force on the first day of month code moves to that day; earlier items go.
    void DropBefore(std::int32_t code);
    // Size() as it will be after DropBefore(code), without dropping.
    std::size_t SizeDroppedBefore(std::int32_t code) const;
    // Every item dated after month code goes.
    void DropAfter(std::int32_t code);
    // Moves every item by whole years, the day clamped to the target month.
    void MoveYear(std::int32_t years);
    // Clears, then copies source's items moved by whole years from the year starting at
    // sourceStartDate (and the year after) into the same places from destStartDate; items
    // before sourceStartDate keep their dates; only dates up to destEndDate are copied.
    void UpdateFrom(TUndoDaily& source, std::int32_t sourceStartDate, std::int32_t destStartDate,
                    std::int32_t destEndDate);

    // The day number of day d of month code (29 February becomes 28 in a common year); a day
    // of the year for a plain month. Raises ConvertError for an impossible date.
    static std::int32_t DateOf(std::int32_t code, std::int32_t day);
    // First and last day of a month code and sub-code; a sub-code outside 0 to 3 leaves both as
    // they were.
    static void PeriodDays(std::int32_t code, std::int32_t subCode, std::int32_t& day1,
                           std::int32_t& day2);

    void Change() override;

    void ReadStream2(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The list's array directly under the series' own key.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::List; }

protected:
    // The first and last day of a month code and sub-code for the span operations; raises Error
    // for a sub-code outside 0 to 3.
    static void SpanOf(std::int32_t code, std::int32_t subCode, std::int32_t& day1,
                       std::int32_t& day2);

private:
    bool FCarryFwd = false;
    std::unique_ptr<TUndoList> FList;
    TNotifyEvent FOnChange;
    bool FEmpty = true;
};

// A flag per day; false before the first item.
class TDailyBoolean : public TUndoDaily {
public:
    static const ClassInfo& Info;
    explicit TDailyBoolean(TUndoObject* parent);

    // Whether a span counts as true when any day is (else when all days are).
    bool TrueIfAny() const { return FTrueIfAny; }
    void SetTrueIfAny(bool on);
    TDailyBooleanCache& Cache() { return FCache; }

    bool GetValueAt(std::int32_t day) const;
    void SetValueAt(std::int32_t day, bool x);
    void SetValueBetween(std::int32_t day1, std::int32_t day2, bool x);
    // Nothing when code is 0.
    void SetByMonth(std::int32_t code, std::int32_t subCode, bool x);
    // All days true (any day with TrueIfAny); false when day2 < day1. Cached by span.
    bool GetValueBetween(std::int32_t day1, std::int32_t day2);
    // The span rule over the period; false when code is 0. Cached by code.
    bool GetByMonth(std::int32_t code, std::int32_t subCode);

    void Change() override;

private:
    bool ComputeBetween(std::int32_t day1, std::int32_t day2) const;

    bool FTrueIfAny = false;
    TDailyBooleanCache FCache;
};

// A single-precision quantity per day, with totals and means over spans and months (summed in
// single precision, as stored results were produced).
class TDailySingle : public TUndoDaily {
public:
    static const ClassInfo& Info;
    explicit TDailySingle(TUndoObject* parent);

    TDailySingleCache& Cache() { return FCache; }

    float GetValueAt(std::int32_t day) const;
    void SetValueAt(std::int32_t day, float x);
    float GetByMonthAndDay(std::int32_t code, std::int32_t day) const;
    // Sum and mean per day over day1..day2 inclusive; cached by span.
    float GetTotalBetween(std::int32_t day1, std::int32_t day2);
    float GetDailyBetween(std::int32_t day1, std::int32_t day2);
    // The same over a month code and sub-code; 0 when code is 0. Cached by code.
    float GetTotalByMonth(std::int32_t code, std::int32_t subCode);
    float GetDailyByMonth(std::int32_t code, std::int32_t subCode);

    void SetDailyBetween(std::int32_t day1, std::int32_t day2, float x);
    void SetTotalBetween(std::int32_t day1, std::int32_t day2, float x);
    // Multiplies every day of the span by factor; the day after keeps its value.
    void ScaleBetween(std::int32_t day1, std::int32_t day2, float factor);
    // Adds delta / (day2 - day1) to every day of the span (only when day1 < day2); the day after
    // keeps its value.
    void ApplyDeltaBetween(std::int32_t day1, std::int32_t day2, float delta);
    // The span operations on a month code and sub-code; nothing when code is 0.
    void SetDailyByMonth(std::int32_t code, std::int32_t subCode, float x);
    void SetTotalByMonth(std::int32_t code, std::int32_t subCode, float x);
    // x on the period's first (last) day and 0 on its other days.
    void SetFirstByMonth(std::int32_t code, std::int32_t subCode, float x);
    void SetLastByMonth(std::int32_t code, std::int32_t subCode, float x);

    void Change() override;

private:
    float SumBetween(std::int32_t day1, std::int32_t day2) const;
    TDailySingleCacheItem& filledMonth(std::int32_t code, std::int32_t subCode);

    TDailySingleCache FCache;
};

// A small code per day (often an index into an owner's list); 0 before the first item.
class TDailyByte : public TUndoDaily {
public:
    static const ClassInfo& Info;
    explicit TDailyByte(TUndoObject* parent);

    TDailyByteCache& Cache() { return FCache; }
    TDailyBooleanCache& UniformCache() { return FUniformCache; }

    std::uint8_t GetValueAt(std::int32_t day) const;
    void SetValueAt(std::int32_t day, std::uint8_t x);
    void SetValueBetween(std::int32_t day1, std::int32_t day2, std::uint8_t x);
    // Nothing when code is 0.
    void SetByMonth(std::int32_t code, std::int32_t subCode, std::uint8_t x);
    // The mean code over the span, rounded half to even; 0 when outside 0 to 255. Cached.
    std::uint8_t GetValueBetween(std::int32_t day1, std::int32_t day2);
    // The code in force on the period's first day; 0 when code is 0. Cached.
    std::uint8_t GetByMonth(std::int32_t code, std::int32_t subCode);
    // Code x is in force on some day of the span.
    bool GetIncludes(std::uint8_t x, std::int32_t day1, std::int32_t day2) const;
    // Every item from the one in force at day1 to the one in force at day2 carries x.
    bool GetOnlyIncludes(std::uint8_t x, std::int32_t day1, std::int32_t day2) const;
    // One code is in force over the whole span; cached in the uniformity cache.
    bool GetUniformBetween(std::int32_t day1, std::int32_t day2);
    // False when code is 0.
    bool GetUniformByMonth(std::int32_t code, std::int32_t subCode);
    // Code x of an owner's list was deleted: items holding x become 0, higher codes move down.
    void RemoveIndex(std::uint8_t x);

    void Change() override;

private:
    std::uint8_t AverageBetween(std::int32_t day1, std::int32_t day2) const;
    bool ComputeUniform(std::int32_t day1, std::int32_t day2) const;

    TDailyByteCache FCache;
    TDailyBooleanCache FUniformCache;
};

}  // namespace verdane
