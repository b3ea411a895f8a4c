#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"

#include <string>

namespace verdane {

class TCalendar;
class TPlan;

// A plan's forecast profit and loss over the months of a calendar's display range, farmer's and
// sharemilker's shares apart: the accrual form (Fill) ends in the economic farm surplus and the
// profit before tax, the cash form (FillCash) in the cash surplus. Rows are fixed per form and
// tagged with their index, so a row keeps its number when RemoveEmptyRows drops rows above it.
class TProfitLossFarm : public TReportFarm {
public:
    // Rows 0-48, and 49 (profit per farm hectare) when isCompare; IsOffset finds the plan's
    // months with its financial list's offset years.
    void Fill(TCalendar& cal, TPlan& plan, bool isCompare, bool IsOffset);
    // Rows 0-43; isCompare has no effect; IsOffset moves the months by the farm's CalDelta.
    void FillCash(TCalendar& cal, TPlan& plan, bool isCompare, bool IsOffset);
    // 0 and 1; any other index gives an empty text.
    static std::string GetFootNote(int index);
};

// Profit and loss statements side by side.
class TProfitLossCompare : public TReportCompare {
public:
    TProfitLossFarm& Add();
    TProfitLossFarm& GetFarm(int index) const;
};

}  // namespace verdane
