#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"

#include <cstdint>

namespace verdane {

class TPlan;

// A plan's gross margin over the months of Cal's display range, farmer's and sharemilker's shares
// apart. Rows are fixed and tagged with their index; row 30 is the plan's gross margin, which
// other readers find by index.
class TGrossMarginFarm : public TReportFarm {
public:
    // Rows 0-31, and 32 (margin per farm hectare) when isCompare; isOffset finds the plan's months
    // with its financial list's offset years; mc, when not 0, takes only the month of that code.
    // Raises Error when Cal is not set.
    void FillFromPlan(TPlan& plan, bool isCompare, bool isOffset, std::int32_t mc);
};

// Gross margin statements side by side.
class TGrossMarginCompare : public TReportCompare {
public:
    TGrossMarginFarm& Add();
    TGrossMarginFarm& GetFarm(int index) const;
};

}  // namespace verdane
