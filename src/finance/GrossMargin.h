#pragma once

#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"

#include <cstdint>

namespace verdane {

class TEnterprise;
class TPlan;
class TSpeciesGroup;

// The gross margin of a plan, an enterprise or a species group over the months of Cal's display
// range, farmer's and sharemilker's shares apart. Rows are fixed per form and tagged with their
// index; row 30 of the plan form is the plan's gross margin, which other readers find by index.
// The enterprise and group forms carry head numbers, kilograms and dry matter beside the money.
class TGrossMarginFarm : public TReportFarm {
public:
    // Rows 0-31, and 32 (margin per farm hectare) when isCompare; IsOffset finds the plan's months
    // with its financial list's offset years; mc, when not 0, takes only the month of that code.
    // Raises Error when Cal is not set.
    void FillFromPlan(TPlan& plan, bool isCompare, bool IsOffset, std::int32_t mc);
    // Rows 0-23 from the enterprise's stock money; its stock costs are the plan's expense lines
    // apportioned by the enterprise's share of the plan's model costs, or split evenly over the
    // plan's enterprises when the plan has no model cost. Names stay. Raises Error when Cal is
    // not set.
    void FillFromEnterprise(TEnterprise& enterprise, bool IsOffset);
    // Rows 0-23 from the group's stock money; its stock costs are the plan's expense lines over
    // the display range spread evenly over the display months. Names stay. Raises Error when Cal
    // is not set.
    void FillFromGroup(TSpeciesGroup& group, bool IsOffset);
};

// Gross margin statements side by side.
class TGrossMarginCompare : public TReportCompare {
public:
    TGrossMarginFarm& Add();
    TGrossMarginFarm& GetFarm(int index) const;
};

}  // namespace verdane
