#pragma once

#include "Common/UndoObject.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TDailyByte;
class TDailySingle;
class TDairy;
class TPlan;

// How a day's share of the farm's milk was set; msMixed is only answered, for a period whose
// days disagree.
enum class TMobMilkStatus : std::uint8_t {
    msDefault = 0,
    msKg = 1,
    msPct = 2,
    msNone = 3,
    msMixed = 4
};

// A dairy mob's share of the farm's milk solids, by day, owned by the mob as its child "Milk".
// The share follows the model (msDefault), or is a stored percent of the farm's best gross milk
// solids that was typed as kg or percent, or frozen before calibration. Periods are a month code
// and a sub-code (0 the month, 1 to 3 its thirds); amounts are kg milk solids. Every division is
// guarded; nothing raises. Has no fixed-order body: the mob's legacy form leaves it out.
class TMobMilk : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMobMilk(TUndoObject* parent);
    ~TMobMilk() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TDailySingle& Percent() const { return *FPercent; }
    TDailyByte& Status() const { return *FStatus; }

    // The mob's modelled gross milk solids, off the farm included.
    float GetModelMS(std::int32_t code, std::int32_t subCode) const;
    // The plan's model and best gross milk solids.
    float GetModelFarmMS(std::int32_t code, std::int32_t subCode) const;
    float GetBestFarmMS(std::int32_t code, std::int32_t subCode) const;
    // The plan uses actual net milk in the period.
    bool GetHasActual(std::int32_t code, std::int32_t subCode) const;

    TMobMilkStatus GetStatus(std::int32_t code, std::int32_t subCode) const;
    void SetStatus(std::int32_t code, std::int32_t subCode, TMobMilkStatus status);
    // The share (%): a whole month with best farm solids is the sum of its thirds' actual solids
    // over them; else the mean stored percent when the status is not msDefault; else the mob's
    // part of the farm's model solids.
    float GetPercent(std::int32_t code, std::int32_t subCode) const;
    void SetPercent(std::int32_t code, std::int32_t subCode, float percent);
    float GetActualMS(std::int32_t code, std::int32_t subCode) const;
    // Stores the percent of the best farm solids; nothing without best farm solids.
    void SetActualMS(std::int32_t code, std::int32_t subCode, float solids);
    // Per head milked per day: thirds 1 and 2 are 10 days, the third third the rest of the month.
    float GetModelMSDailyPerHead(std::int32_t code, std::int32_t subCode) const;
    float GetActualMSDailyPerHead(std::int32_t code, std::int32_t subCode) const;
    // With actual milk in the period, model and actual solids lie within 20 kg.
    bool GetCalibrated(std::int32_t code, std::int32_t subCode) const;
    // 1.1 times the largest daily model (and, with actual milk, actual) solids of the display
    // months' thirds.
    float AxisMax() const;
    // Fixes month code's thirds at their current shares, so that a change in the mob's model milk
    // no longer moves its share: thirds on msDefault become msNone.
    void PreCalibrate(std::int32_t code);

    TDairy* Mob() const;

private:
    TPlan* plan() const;
    float perHeadPerDay(float solids, std::int32_t code, std::int32_t subCode) const;

    std::unique_ptr<TDailySingle> FPercent;
    std::unique_ptr<TDailyByte> FStatus;
};

}  // namespace verdane
