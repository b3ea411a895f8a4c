#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"

namespace verdane {

class TPlan;

// A plan's operating expenses over the months of Cal's display range that lie in the plan's run:
// the expense lines in eight groups with their totals and a grand total, farmer's and
// sharemilker's shares apart. As laid out, the other-working group has no row for Misc though its
// total holds it, and the grand total takes the change in feed inventory, unlike TotOperating.
class TOpexFarm : public TReportFarm {
public:
    // Raises Error when Cal is not set.
    void Fill(TPlan& plan);
};

// Operating expenses statements side by side.
class TOpexCompare : public TReportCompare {
public:
    TOpexFarm& Add();
    TOpexFarm& GetFarm(int index) const;
};

}  // namespace verdane
