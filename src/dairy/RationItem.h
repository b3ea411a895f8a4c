#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TFeed;
class TMob;
class TMobPeriodSet;
class TRation;

// How a ration line's value is meant; stored as one byte (any code is kept).
enum class TRationRule : std::uint8_t {
    rrDailyTotal = 0,       // feed units per day for the whole mob
    rrDailyPerHead = 1,     // feed units per head per day
    rrPercentOfDemand = 2,  // percent of the mob's daily energy demand as utilised standard DM
};

// One line of a half-month ration of an older file: a feed and an amount under a rule. Owned by
// its ration; the feed is a reference into the farm's feeds list. Amounts are read against the
// mob's whole-month period set of the ration's calendar month, which runs the mob's herd when
// its periods are stale. A line without a feed reads 0 for every amount and cost.
class TRationItem : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TRationItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TRation* Ration() const;
    float Value() const { return FAmount.Value(); }
    // A negative value is ignored.
    void SetValue(float x);
    TFeed* Feed() const;
    // A different feed also sets the value to 0.
    void SetFeed(TFeed* feed);
    TUndoObjectPointer& FeedRef() { return FFeed; }
    void ResolveFeed() { FFeed.Resolve(); }
    TRationRule Rule() const { return static_cast<TRationRule>(FRule.Value()); }
    void SetRule(TRationRule rule) { FRule.SetValue(static_cast<std::uint8_t>(rule)); }

    // Feed units per head per day, at most the mob's whole demand.
    float AmountPerHead();
    // Per-head rule, then converted to a daily total.
    void SetAmountPerHead(float x);
    float AmountTotal();
    void SetAmountTotal(float x);
    float AmountPercent();
    // Limited to 0 to 100, then converted to a daily total.
    void SetAmountPercent(float x);
    float GetAmountDMPerHead(std::int32_t month);
    float GetAmountDMTotal(std::int32_t month);
    void SetAmountDMPerHead(std::int32_t month, float x);
    void SetAmountDMTotal(std::int32_t month, float x);
    // Standard DM per head per day before utilisation.
    float AsStdDM();
    void SetAsStdDM(float x);
    // Money per head per day.
    float Cost();
    // A line of another rule becomes a daily total of the same amount.
    void ConvertToAmountRule();

    void ReadStream(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // The month code of the ration's calendar month in the run; 0 when there is none.
    std::int32_t monthCode() const;
    TMobPeriodSet* monthSet(std::int32_t code) const;
    // Units, DM and annual mean energy as standard DM per unit; 0 without a feed.
    float stdDMPerUnit() const;

    TUndoSingle FAmount;
    TUndoObjectPointer FFeed;
    TUndoByte FRule;
};

}  // namespace verdane
