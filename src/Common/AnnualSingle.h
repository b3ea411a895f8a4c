#pragma once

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
class TUndoAnnual;
class TUndoList;

// One item of an annual series: its value holds from its day of the year (1 to 365 of a common
// year) until the next item's day. Owned by the series' list; the kind adds the value.
class TAnnualItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TAnnualItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Day() const { return FDay.Value(); }
    void SetDay(std::int32_t day) { FDay.SetValue(day); }

    // Abstract here (AbstractError).
    virtual bool Any() const;
    virtual bool Equals(const TAnnualItem& x) const;

    // Legacy body: the day, then the kind's value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // The series whose list holds this item; raises Error ("Invalid class typecast") when the
    // item's owner's owner is not an annual series.
    TUndoAnnual& OwningSeries() const;
    virtual TUndoObject& ValueObject();

    TUndoDayOfYear FDay;
};

class TAnnualSingleItem : public TAnnualItem {
public:
    static const ClassInfo& Info;
    explicit TAnnualSingleItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    // A new value is stored and then the series' event fires; the same value does nothing.
    void SetValue(float x);

    bool Any() const override { return FValue.Value() != 0; }
    bool Equals(const TAnnualItem& x) const override;

protected:
    TUndoObject& ValueObject() override { return FValue; }

private:
    TUndoSingle FValue;
};

// One typical year: items in ascending day-of-year order, at most one per day, each holding its
// value until the next item; 0 before the first item, no wrapping into the next year. Owns its
// item list (the child "List", the only stored part); every edit is undoable. Months are 1 to 12
// or month codes, of which only the month is used. It does not override the tree's Change:
// OnChange fires only from the item value setters.
class TUndoAnnual : public TUndoObject {
public:
    static const ClassInfo& Info;
    using TNotifyEvent = std::function<void(TUndoAnnual& sender)>;

    explicit TUndoAnnual(TUndoObject* parent, const ClassInfo* itemClass = nullptr);
    ~TUndoAnnual() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool CarryFwd() const { return FCarryFwd; }
    void SetCarryFwd(bool on) { FCarryFwd = on; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    void FireChangeEvent();
    // True until the series is read from the tagged form (or assigned).
    bool Empty() const { return FEmpty; }
    int Count() const;
    bool Any() const;
    bool NoUndo() const;
    void SetNoUndo(bool on);
    TUndoList& List() const { return *FList; }

    // Clears the list (undoable); fires no event of its own.
    void Clear();
    // Raises the list-index error outside 0..Count()-1.
    TAnnualItem* GetItem(int i) const;
    int GetIndexOn(std::int32_t day) const;
    // The item of exactly day, made (undoably) so that it carries the value in force there.
    TAnnualItem* GetItemOn(std::int32_t day);
    int GetIndexOnOrBefore(std::int32_t day, int i1, int i2) const;
    TAnnualItem* GetItemOnOrBefore(std::int32_t day, int i1, int i2) const;
    // Deletes the item of day when it repeats the item before it.
    void TidyAt(std::int32_t day);

    // First and last day of the year of a month and sub-code (0 for another sub-code).
    static std::int32_t GetStartDay(std::int32_t month, std::int32_t subCode);
    static std::int32_t GetEndDay(std::int32_t month, std::int32_t subCode);
    // The day of the year of day d of a month (29 February reads as 28); ConvertError for an
    // impossible date.
    static std::int32_t DayOf(std::int32_t month, std::int32_t day);
    // A sub-code outside 0 to 3 leaves both days as they were.
    static void PeriodDays(std::int32_t month, std::int32_t subCode, std::int32_t& day1,
                           std::int32_t& day2);

    void ReadStream2(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The list's array directly under the series' own key.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::List; }

protected:
    // The days of a month and sub-code for the span operations; raises Error for a sub-code
    // outside 0 to 3.
    static void SpanOf(std::int32_t month, std::int32_t subCode, std::int32_t& day1,
                       std::int32_t& day2);

private:
    bool FCarryFwd = false;
    std::unique_ptr<TUndoList> FList;
    TNotifyEvent FOnChange;
    bool FEmpty = true;
};

// A single-precision value per day of a typical year, with a display format (a feed's energy
// content or utilisation). Sums run in single precision, as stored results were produced.
class TAnnualSingle : public TUndoAnnual {
public:
    static const ClassInfo& Info;
    explicit TAnnualSingle(TUndoObject* parent);

    // FormatFloat pattern of AsString; empty for the general number format.
    const std::string& Format() const { return FFormat; }
    void SetFormat(std::string format) { FFormat = std::move(format); }

    float GetValueAt(std::int32_t day) const;
    void SetValueAt(std::int32_t day, float x);
    float GetByMonthAndDay(std::int32_t month, std::int32_t day) const;
    float GetTotalBetween(std::int32_t day1, std::int32_t day2) const;
    float GetDailyBetween(std::int32_t day1, std::int32_t day2) const;
    // 0 when the month is 0.
    float GetTotalByMonth(std::int32_t month, std::int32_t subCode) const;
    float GetDailyByMonth(std::int32_t month, std::int32_t subCode) const;
    // The value of the period: the value at its first day when one item covers it, else the
    // mean per day.
    float GetByMonth(std::int32_t month, std::int32_t subCode) const;

    // Span setters; a span ending on day 365 restores nothing after it. SetDailyBetween (and so
    // every setter built on it) runs with the series' notification suspended, so the tree hears
    // one change.
    void SetDailyBetween(std::int32_t day1, std::int32_t day2, float x);
    void SetTotalBetween(std::int32_t day1, std::int32_t day2, float x);
    // Nothing when the month is 0.
    void SetDailyByMonth(std::int32_t month, std::int32_t subCode, float x);
    void SetTotalByMonth(std::int32_t month, std::int32_t subCode, float x);
    void SetFirstByMonth(std::int32_t month, std::int32_t subCode, float x);
    void SetLastByMonth(std::int32_t month, std::int32_t subCode, float x);
    // x from the period's first day, removing the items inside it and the one on the day after;
    // without carry-forward the day after keeps its old value. Raises Error for a sub-code
    // outside 0 to 3, as GetByMonth does.
    void SetByMonth(std::int32_t month, std::int32_t subCode, float x);
    void ScaleBetween(std::int32_t day1, std::int32_t day2, float factor);
    // Adds delta / (day2 - day1) to every day of the span, only when day1 < day2.
    void ApplyDeltaBetween(std::int32_t day1, std::int32_t day2, float delta);

    // The mean per day over the year.
    float Mean() const { return GetDailyBetween(1, 365); }
    // One item of x from day 1 (an empty series for 0 unless it holds one item).
    void SetMean(float x);
    float Min() const;
    float Max() const;
    // Fewer than two items.
    bool Invariant() const { return Count() < 2; }
    // The mean when invariant, else "min - max", in the process-wide number format.
    std::string AsString() const;

private:
    std::string FFormat;
};

}  // namespace verdane
