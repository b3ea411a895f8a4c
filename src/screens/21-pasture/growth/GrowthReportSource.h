#pragma once

#include <cstdint>

namespace verdane {

class TCalendar;
class TModelPeriodList;
class TModelPeriodSet;
class TMonth;
class TPastoralBlock;
class TPlan;
class TUndoObject;

// What a pasture growth report reads for its selected object: all farms the aggregate plan's
// model periods and the root calendar; a pastoral block its own periods, plan and calendar; a
// farm its working plan's and a plan its own whole-farm periods and calendar. Other selections
// bind nothing.
struct TGrowthReportSource {
    TModelPeriodList* Periods = nullptr;
    TPlan* Plan = nullptr;
    TPastoralBlock* Block = nullptr;
    TCalendar* Cal = nullptr;
    bool IsAllFarms = false;
    // All farms shown with aligned years: month captions without the year.
    bool IsAligned = false;
    // All farms, one of which does not cover the display range.
    bool IsRangeWarning = false;

    bool Any() const { return Periods != nullptr && Cal != nullptr; }
    static TGrowthReportSource Of(TUndoObject* selected);
};

// The month rows of a growth table: one per display month, or three (ten-day parts 1 to 3).
struct TGrowthMonthRows {
    const TCalendar* Cal = nullptr;
    bool IsTenDaily = false;

    int Count() const;
    // The display month of a row; nullptr outside.
    const TMonth* MonthOf(int row) const;
    std::int32_t SubCodeOf(int row) const { return IsTenDaily ? row % 3 + 1 : 0; }
    // The results of the row's month or part; nullptr outside the run.
    TModelPeriodSet* SetOf(TModelPeriodList& periods, int row) const;
};

}  // namespace verdane
