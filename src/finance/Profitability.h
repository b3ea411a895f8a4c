#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"

namespace verdane {

class TPlan;

// A plan's profitability over the months of Cal's display range, farmer's and sharemilker's
// shares apart: the compact form ends in the operating profit, the extended form is a cash
// statement ending in the cash surplus, its rows tagged with their index. Both read the plan's
// months by their codes as they are, with no year offset.
class TProfitabilityFarm : public TReportFarm {
public:
    // Selects the form Fill builds.
    bool Compact = true;

    // Raise Error when Cal is not set.
    void Fill(TPlan& plan, bool isCompare);
    // Rows 0-17, and 18 (profit per hectare of total area) when isCompare.
    void FillCompact(TPlan& plan, bool isCompare);
    // Rows 0-42, and 43 (cash surplus per hectare of total area) when isCompare.
    void FillExtended(TPlan& plan, bool isCompare);
};

// Profitability statements side by side.
class TProfitabilityCompare : public TReportCompare {
public:
    TProfitabilityFarm& Add();
    TProfitabilityFarm& GetFarm(int index) const;
};

}  // namespace verdane
