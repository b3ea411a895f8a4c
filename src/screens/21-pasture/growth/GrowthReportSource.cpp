/*
 * Finds the model periods and calendar that belong to a selected object and translates table rows
 * into months and ten-day parts. Screens call Of first and build the rows from the calendar it
 * returns.
 */
#include "screens/21-pasture/growth/GrowthReportSource.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"

namespace verdane {

TGrowthReportSource TGrowthReportSource::Of(TUndoObject* selected) {
    TGrowthReportSource source;
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    if (code == TypeCode::AllFarms) {
        // The selection can carry the all-farms code without being the root object itself, in
        // which case the global root is used.
        auto* root = dynamic_cast<TFarmData*>(selected);
        if (!root) root = FarmData();
        if (!root) return source;
        source.Periods = &root->Combined().ModelPeriods();
        source.Cal = &root->Cal();
        source.IsAllFarms = true;
        source.IsAligned = root->AlignYears();
        source.IsRangeWarning = root->RangeWarning();
    } else if (code == TypeCode::Block) {
        if (auto* block = dynamic_cast<TPastoralBlock*>(selected)) {
            source.Block = block;
            source.Periods = &block->ModelPeriods();
            source.Plan = block->GetAncestor<TPlan>();
            source.Cal = block->Cal();
        }
    } else if (code == TypeCode::Farm || code == TypeCode::Plan) {
        TPlan* plan = nullptr;
        if (auto* farm = dynamic_cast<TFarm*>(selected))
            plan = farm->Plan();
        else
            plan = selected->GetAncestor<TPlan>();
        // A farm or plan selection that leads to no plan leaves the source empty.
        if (plan) {
            source.Plan = plan;
            source.Periods = &plan->ModelPeriods().AllUnits();
            source.Cal = plan->Cal();
        }
    }
    // Returns an entirely empty source unless both periods and calendar were found, so a caller
    // cannot meet a plan or block without data.
    if (!source.Any()) return {};
    return source;
}

int TGrowthMonthRows::Count() const {
    if (!Cal) return 0;
    const int months = Cal->Display()->Months().Count();
    return IsTenDaily ? months * 3 : months;
}

// In ten-day mode three rows share a month: row 7 gives month index 7 / 3 = 2 and sub-code 7 % 3 +
// 1 = 2.
const TMonth* TGrowthMonthRows::MonthOf(int row) const {
    if (!Cal || row < 0) return nullptr;
    return Cal->Display()->Months().GetMonth(IsTenDaily ? row / 3 : row);
}

// Gives nullptr both for a row without a month and for a month the periods do not contain.
TModelPeriodSet* TGrowthMonthRows::SetOf(TModelPeriodList& periods, int row) const {
    const TMonth* month = MonthOf(row);
    return month ? periods.GetMonthByCode(month->Code(), SubCodeOf(row)) : nullptr;
}

}  // namespace verdane
