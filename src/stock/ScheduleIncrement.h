#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <string>

namespace verdane {

struct ClassInfo;
class TScheduleIncrementList;

// One carcass-weight band of a works price class: from MinCwt kilograms up to the next band's
// lower weight, Increment (money per kilogram, may be negative) is added to the class's price.
// Children: Name 0 (left empty), Increment 1, MinCwt 2.
class TScheduleIncrement : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TScheduleIncrement(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Increment() const { return FIncrement.Value(); }
    void SetIncrement(float x) { FIncrement.SetValue(x); }
    float MinCwt() const { return FMinCwt.Value(); }
    // Ignores a negative or NaN weight and an unchanged one; otherwise stores it and keeps the
    // owning list's bands in order.
    void SetMinCwt(float x);
    // The next band's lower weight; 0 for the last band (or outside a list).
    float MaxCwt() const;
    // "<" for the first band, else the lower weight in the list's weight format.
    std::string MinCwtAsString() const;
    // ">" for the last band, else the upper weight in the list's weight format.
    std::string MaxCwtAsString() const;
    // "<min> - <max>", each weight empty when 0.
    std::string RangeLabel() const;
    void Scale(float Proportion);

    // Legacy body: the increment, then the lower weight; no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TScheduleIncrementList* List() const;
    std::string format(float wt) const;

    TFarmCashSingle FIncrement;
    TUndoSingle FMinCwt;
};

}  // namespace verdane
