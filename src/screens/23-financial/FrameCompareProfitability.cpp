/*
 * Shows the profitability of several farms side by side, for reading only. Refresh has
 * CompareFarms add statements to FData and fill them in compact form, then takes the column and
 * row counts from FData and sizes the grid with them. Drawing is left to the shared narrow
 * comparison helpers, which receive FData and the last column index, so the counts and the
 * statements have to change together.
 */
#include "screens/23-financial/FrameCompareProfitability.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/Profitability.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareProfitability::Class() {
    return DeclareFrameDisplayClass<TFrameCompareProfitability>(
        "TFrameCompareProfitability", TFrameStatement::Class(), {"Profitability", {}, 231});
}

TFrameCompareProfitability::TFrameCompareProfitability()
    : FData(std::make_unique<TProfitabilityCompare>()) {
    Editable = false;
    // Not fast drawing: the group labels and the closing lines are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 1},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { InitRangeNoteCell(sender, cell); });
}

TFrameCompareProfitability::~TFrameCompareProfitability() = default;

void TFrameCompareProfitability::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    Title().SetCompare(true);
    TFarmData* root = CompareRoot();
    FFarms = root != nullptr ? &root->Farms() : nullptr;
    const bool isShared = CompareFarms(
        *FData, root, [this]() -> TReportFarm& { return FData->Add(); },
        [root](TReportFarm& statement, TPlan& plan) {
            statement.Cal = root != nullptr ? &root->Cal() : nullptr;
            auto& rows = static_cast<TProfitabilityFarm&>(statement);
            // Compact is set before Fill, so that the rows are built with the flag already in
            // place; setting it afterwards would come too late for them.
            rows.Compact = true;
            rows.Fill(plan, true);
        });
    // The sharing result is known only once CompareFarms has gone through the farms.
    ApplySharing(isShared);

    FColCount = FData->Count() + CaptionColumns(TCompareHeader::chNarrow);
    FRowCount = FData->RowCount();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    // The row count can differ from the last refresh, so spans kept from then would no longer fit
    // the rows.
    group.Data().ResetSpanInfo();
    group.FootNote().SetRowCount(root != nullptr && root->RangeWarning() ? 1 : 0);
    // Comes last, so that the repaint sees the new counts and statements.
    FairReport().Invalidate();
}

void TFrameCompareProfitability::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chNarrow, 0.5, FColCount - 1);
}

void TFrameCompareProfitability::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // The two labels name the groups of rows; the style is constant and shared by every cell
    // drawn.
    static const NarrowCompareStyle style{2, {"Revenue", "Expenses"}, 0, 2, 0.5, true, false};
    NarrowCompareDataCell(Cell, *FData, style, FColCount - 1);
}

}  // namespace verdane
