#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "finance/ExpenseTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// The calendar months in which an expense line's annual amount is paid, and the share of each.
// Owned by its expense line. Months are calendar months 1 (January) to 12 (December); `From` is
// the month of the first payment of the July-June year. Custom timings pay each month's own
// percentage, which only Reconcile makes add up to 100.
class TExpenseTiming : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TExpenseTiming(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The stored byte; a value above efCustom pays nothing.
    TExpFreq Frequency() const { return static_cast<TExpFreq>(FFrequency.Value()); }
    // A different frequency also resets From to July.
    void SetFrequency(TExpFreq frequency);
    std::int32_t From() const { return FFrom.Value(); }
    void SetFrom(std::int32_t month) { FFrom.SetValue(month); }

    bool GetByMonth(std::int32_t month) const;
    // A month above 12 is reduced by 12 until it is 12 or less; one below 1 reads 0 and sets
    // nothing.
    float GetPctByMonth(std::int32_t month) const;
    void SetPctByMonth(std::int32_t month, float pct);
    float GetMultiplier(std::int32_t month) const;
    // Makes the custom percentages add up to 100, walking July to June: the month at which the
    // entered sum passes 100 is cut to what is left, later months become 0, and June takes the
    // rest.
    void Reconcile();
    // "Monthly", "Custom", or up to four paying months in July-June order ("Jul, Oct, Jan, Apr"),
    // a fifth adding ", ...".
    std::string AsString() const;

    // From 6602 the frequency, From and the twelve percentages; older files hold 12 bytes,
    // passed over, and the timing keeps what it had.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    template <int Month>
    static TUndoObject* pctChild(TUndoObject& owner);

    TUndoByte FFrequency{this};
    TUndoInteger FFrom{this};
    std::array<TUndoSingle, 12> FPctByMonth;
};

}  // namespace verdane
