/*
 * Shows the gross margin of several farms side by side, for reading only. Refresh does the work:
 * it takes the farm list and calendar from the compare root, gives CompareFarms one callback that
 * adds a statement to FData and one that fills it from a plan, then sizes the grid from the
 * result. The cell callbacks later draw from FData, FColCount and m_maxRow, so a change to the
 * statements has to update the other two before the grid is repainted.
 */
#include "screens/23-financial/FrameCompareGrossMargin.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/GrossMargin.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareGrossMargin::Class() {
    return DeclareFrameDisplayClass<TFrameCompareGrossMargin>(
        "TFrameCompareGrossMargin", TFrameStatement::Class(), {"Gross Margin", {}, 225});
}

namespace {

// The gross margin line and its empty second half.
constexpr std::int32_t compareGrossMarginClosing = 16;
// "Gross Margin per ha", the comparisons' extra line.
constexpr std::int32_t compareGrossMarginPerHa = 17;

}  // namespace

TFrameCompareGrossMargin::TFrameCompareGrossMargin()
    : FData(std::make_unique<TGrossMarginCompare>()) {
    Editable = false;
    // Not fast drawing: the caption blocks and the closing line are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 1},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { InitRangeNoteCell(sender, cell); });
    FairReport().MaxColWidth = 90;
}

TFrameCompareGrossMargin::~TFrameCompareGrossMargin() = default;

void TFrameCompareGrossMargin::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    Title().SetCompare(true);
    TFarmData* root = CompareRoot();
    FFarms = root != nullptr ? &root->Farms() : nullptr;
    // Must be set before CompareFarms runs: the fill callback reads FCal through this at the
    // moment it is called.
    FCal = root != nullptr ? &root->Cal() : nullptr;
    const bool isShared = CompareFarms(
        *FData, root, [this]() -> TReportFarm& { return FData->Add(); },
        [this](TReportFarm& statement, TPlan& plan) {
            statement.Cal = FCal;
            // The cast is unchecked and relies on the add callback above handing out only
            // statements made by FData.
            static_cast<TGrossMarginFarm&>(statement).FillFromPlan(plan, true, true, 0);
        });
    ApplySharing(isShared);

    FColCount = FData->Count() + CaptionColumns(TCompareHeader::chWide);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FData->RowCount());
    group.Data().ResetSpanInfo();
    // The closing line is looked up in the first farm's statement and used for the whole grid;
    // with no farms there is nothing to look in, so it is -1.
    m_maxRow = FData->Count() > 0 ? MaxRowOf(FData->GetFarm(0), compareGrossMarginClosing) : -1;
    group.FootNote().SetRowCount(root != nullptr && root->RangeWarning() ? 1 : 0);
    FairReport().Invalidate();
}

void TFrameCompareGrossMargin::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chWide, 0.8, FColCount - 1);
}

void TFrameCompareGrossMargin::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // The shared helper has to run first, since the colour set below replaces the one it leaves;
    // its result can be null, hence the test.
    const TReportRow* row =
        WideCompareDataCell(Cell, *FData, compareGrossMarginClosing, m_maxRow, FColCount - 1);
    // The per-hectare line is shaded whatever its place.
    if (row != nullptr && row->Category == compareGrossMarginPerHa)
        Cell.Color = GetRowShading(Cell.Preview);
}

}  // namespace verdane
