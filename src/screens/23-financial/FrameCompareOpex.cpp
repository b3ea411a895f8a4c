/*
 * Shows the operating expenses of several farms side by side, for reading only. Refresh rebuilds
 * FData through CompareFarms, with one callback adding a statement and one filling it from a plan,
 * and then derives the column and row counts from it. The header and data callbacks pass FData and
 * the last column index on to the shared narrow comparison helpers, so FColCount has to match
 * FData whenever a cell is drawn.
 */
#include "screens/23-financial/FrameCompareOpex.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/Opex.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareOpex::Class() {
    return DeclareFrameDisplayClass<TFrameCompareOpex>(
        "TFrameCompareOpex", TFrameStatement::Class(), {"Operating Expenses", "opex", 227});
}

TFrameCompareOpex::TFrameCompareOpex() : FData(std::make_unique<TOpexCompare>()) {
    Editable = false;
    // Not fast drawing: the group labels and the closing lines are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 1},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { InitRangeNoteCell(sender, cell); });
}

TFrameCompareOpex::~TFrameCompareOpex() = default;

void TFrameCompareOpex::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    Title().SetCompare(true);
    TFarmData* root = CompareRoot();
    FFarms = root != nullptr ? &root->Farms() : nullptr;
    const bool isShared = CompareFarms(
        *FData, root, [this]() -> TReportFarm& { return FData->Add(); },
        [root](TReportFarm& statement, TPlan& plan) {
            // The calendar is assigned before Fill, so that it is in place while the statement is
            // being built.
            statement.Cal = root != nullptr ? &root->Cal() : nullptr;
            static_cast<TOpexFarm&>(statement).Fill(plan);
        });
    ApplySharing(isShared);

    // Counted only after CompareFarms has filled FData; an earlier count would size the grid for
    // the previous set of farms.
    FColCount = FData->Count() + CaptionColumns(TCompareHeader::chNarrow);
    FRowCount = FData->RowCount();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    for (int i = 0; i < FairReport().GroupCount(); ++i)
        FairReport().GetGroups(i).Data().ResetSpanInfo();
    // The note band has a row only while the root reports a range warning; without a root it has
    // none.
    group.FootNote().SetRowCount(root != nullptr && root->RangeWarning() ? 1 : 0);
    FairReport().Invalidate();
}

void TFrameCompareOpex::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chNarrow, 0.5, FColCount - 1);
}

void TFrameCompareOpex::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // Built once, on the first cell drawn, and shared by later calls, so nothing that depends on
    // the farm or the instance may go into it.
    static const NarrowCompareStyle style{
        1, {"Labour", "Stock", "Feed", "Grazing", "Other", "Overheads"}, 1, 7, 0.5, true, false};
    NarrowCompareDataCell(Cell, *FData, style, FColCount - 1);
}

}  // namespace verdane
