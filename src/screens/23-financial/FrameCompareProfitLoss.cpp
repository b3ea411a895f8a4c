/*
 * Shows the forecast profit and loss of several farms side by side, for reading only, with
 * footnotes below. Refresh takes the farm list and calendar from the compare root, lets
 * CompareFarms add and fill the statements in FData, and then sets the grid's dimensions and the
 * closing row. The cell callbacks draw from that stored state, and the number of footnote rows set
 * in Refresh decides whether the range note in GetFootNoteCell is ever asked for.
 */
#include "screens/23-financial/FrameCompareProfitLoss.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/ProfitLoss.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareProfitLoss::Class() {
    return DeclareFrameDisplayClass<TFrameCompareProfitLoss>(
        "TFrameCompareProfitLoss", TFrameStatement::Class(),
        {"Forecast Profit and Loss", "profitloss", 232});
}

namespace {

// The profit line and its empty second half.
constexpr std::int32_t compareProfitLossClosing = 14;
// "Farm Profit per ha before Tax", the comparisons' extra line.
constexpr std::int32_t compareProfitLossPerHa = 15;

}  // namespace

TFrameCompareProfitLoss::TFrameCompareProfitLoss() : FData(std::make_unique<TProfitLossCompare>()) {
    Editable = false;
    // Not fast drawing: the caption blocks and the closing line are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 2},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetFootNoteCell(sender, cell); });
    FairReport().SetBorder(false);
    FairReport().MaxColWidth = 90;
}

TFrameCompareProfitLoss::~TFrameCompareProfitLoss() = default;

void TFrameCompareProfitLoss::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    Title().SetCompare(true);
    TFarmData* root = CompareRoot();
    FFarms = root != nullptr ? &root->Farms() : nullptr;
    // Must come before CompareFarms, because the fill callback dereferences FCal when it is
    // called.
    FCal = root != nullptr ? &root->Cal() : nullptr;
    const bool isShared = CompareFarms(
        *FData, root, [this]() -> TReportFarm& { return FData->Add(); },
        [this](TReportFarm& statement, TPlan& plan) {
            statement.Cal = FCal;
            static_cast<TProfitLossFarm&>(statement).Fill(*FCal, plan, true, true);
        });
    ApplySharing(isShared);

    FColCount = FData->Count() + CaptionColumns(TCompareHeader::chWide);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FData->RowCount());
    // Spans recorded for the previous set of rows would otherwise be applied to the new ones.
    group.Data().ResetSpanInfo();
    // Without farms there is no first statement to search, so the closing row becomes -1.
    m_maxRow = FData->Count() > 0 ? MaxRowOf(FData->GetFarm(0), compareProfitLossClosing) : -1;
    // Rows 0 and 1 are the fixed footnotes; a range warning adds row 2, the index GetFootNoteCell
    // tests for.
    group.FootNote().SetRowCount(root != nullptr && root->RangeWarning() ? 3 : 2);
    FairReport().Invalidate();
}

void TFrameCompareProfitLoss::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chWide, 0.8, FColCount - 1);
}

void TFrameCompareProfitLoss::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row =
        WideCompareDataCell(Cell, *FData, compareProfitLossClosing, m_maxRow, FColCount - 1);
    // The per-hectare line keeps the shading of the line above it.
    if (row != nullptr && row->Category == compareProfitLossPerHa)
        Cell.Color = (Cell.Row - 1) % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
}

void TFrameCompareProfitLoss::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (Cell.Row == 2) {
        InitRangeNoteCell(Sender, Cell);
        return;
    }
    InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Color = static_cast<TColor>(0x00E8E8E8);
    // The small type is for the screen only; in a preview the size from InitBasicCell stays.
    if (!Cell.Preview) Cell.Size = 6;
    // With no farms the rows remain but carry no text.
    if (FData->Count() > 0) Cell.SetText(TProfitLossFarm::GetFootNote(Cell.Row));
}

}  // namespace verdane
