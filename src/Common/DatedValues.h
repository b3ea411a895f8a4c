#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TUndoList;

// One dated item of a dated-value series; the kind adds the value. Owned by the series' list.
class TDatedItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TDatedItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    double Date() const { return FDate.Value(); }
    void SetDate(double date) { FDate.SetValue(date); }
    // The whole day of the date; writing sets a whole day.
    std::int32_t DateInt() const { return FDate.AsInt(); }
    void SetDateInt(std::int32_t day) { FDate.SetValue(day); }

    // Abstract here (AbstractError).
    virtual bool Equals(const TDatedItem& x) const;
    virtual bool IsZero() const;

    // Legacy body: the date (binary64), then the kind's value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    virtual TUndoObject& ValueObject();

    TUndoDate FDate;
};

class TDatedSingle : public TDatedItem {
public:
    static const ClassInfo& Info;
    explicit TDatedSingle(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    void SetValue(float x) { FValue.SetValue(x); }

    bool Equals(const TDatedItem& x) const override;
    bool IsZero() const override { return FValue.Value() == 0; }

protected:
    TUndoObject& ValueObject() override { return FValue; }

private:
    TUndoSingle FValue;
};

// A quantity that changes on given dates: items in ascending date order, each holding from its
// date until the next item's (the last for ever after), none before the first. After every set,
// neighbouring items with equal values are merged. Lookups walk the list, which stays short.
// Owns its item list (the child "List"); every edit is undoable and reported through the tree.
class TTemporalObject : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TTemporalObject(TUndoObject* parent, const ClassInfo* itemClass = nullptr);
    ~TTemporalObject() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoList& List() const { return *FList; }
    int Count() const;
    // Raises the list-index error outside 0..Count()-1.
    TDatedItem* Items(int i) const;
    TDatedItem* LastItem() const;
    // The last item dated on or before date; nullptr when none.
    TDatedItem* ItemOnOrBefore(double date) const;
    // The (last) item dated exactly date, else a new item there (undoable insertion).
    TDatedItem* FindOrAddItem(double date);
    // Deletes (undoably) every item equal to the one before it; answers the count left.
    int Tidy();

    void Clear();
    // A non-zero value holds on some date from date1 to date2.
    bool AnyInRange(double date1, double date2) const;
    // Moves every item by whole years, the day clamped to the target month, the time kept.
    void MoveYear2(std::int32_t years);

    // Legacy body: the list's.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoList> FList;
};

// A single-precision quantity by date (animals of a feed-wedge sub-mob, a target residual, a
// rotation length). Months and their ten-day parts are plain means of their days.
class TTemporalSingle : public TTemporalObject {
public:
    static const ClassInfo& Info;
    explicit TTemporalSingle(TUndoObject* parent);

    float GetByDate(double date) const;
    // x holds from date until the next item; then equal neighbours merge.
    void SetByDate(double date, float x);
    // The mean over the days of the month code; ConvertError for a month outside 1 to 12.
    float GetByMonth(std::int32_t code) const;
    void SetByMonth(std::int32_t code, float x);
    // Sub-code 1 days 1-10, 2 days 11-20, 3 day 21 to the end, any other the whole month.
    float GetBySubMonth(std::int32_t code, std::int32_t subCode) const;
    void SetBySubMonth(std::int32_t code, std::int32_t subCode, float x);
    // Every day from day1 to day2 on the straight line from value1 to value2.
    void InterpolateBetween(std::int32_t day1, std::int32_t day2, float value1, float value2);
    // Makes the value at date newValue by adding the same difference to every item dated on or
    // after it; a negative result becomes 0 unless allowNegative.
    void ApplyDeltaFrom(double date, float newValue, bool allowNegative);
};

}  // namespace verdane
