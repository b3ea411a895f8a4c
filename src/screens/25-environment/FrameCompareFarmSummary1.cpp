/*
 * Stacks eight report blocks into one monthly table for all open farms. Refresh accepts only the
 * farm root, has each block build its cells from it, and then places the blocks one below the
 * other. GetMonthlySummaryCell later passes each cell through the blocks, which fill the cells
 * they include and frame the cells next to them. The origins and the last row and column set in
 * Refresh are what tie the two together.
 */
#include "screens/25-environment/FrameCompareFarmSummary1.h"

#include "Common/VerdanePalette.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/CompareDairySumm.h"
#include "indicators/ReportModule.h"
#include "plot/PlotFrame.h"
#include "screens/25-environment/ComparedFarms.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareFarmSummary1::Class() {
    return DeclareFrameDisplayClass<TFrameCompareFarmSummary1>(
        "TFrameCompareFarmSummary1", TFramePlotReport::Class(),
        {"Monthly Summary", "farmstock", 224});
}

TFrameCompareFarmSummary1::TFrameCompareFarmSummary1()
    : FBlock1(std::make_unique<TDSBlockLand>()),
      FBlock2(std::make_unique<TDSBlockStockNumbers>()),
      FBlock3(std::make_unique<TDSBlockTransactions>()),
      FBlock4(std::make_unique<TDSBlockPasture>()),
      FBlock5(std::make_unique<TDSBlockSupp>()),
      FBlock6(std::make_unique<TDSBlockSupp>()),
      FBlock7(std::make_unique<TDSBlockBCS>()),
      FBlock8(std::make_unique<TDSBlockMilk>()) {
    // Blocks 5 and 6 are of one class, and this flag alone makes one show supplements fed and the
    // other those on hand. It is set before Refresh builds them.
    FBlock5->OnHand = false;
    FBlock6->OnHand = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.PreGroupGap = 30;
    grid.SetGroupCount(1);
    grid.SetSelGroup(0);
    grid.ReadOnly = true;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 35;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    // Starting sizes only; Refresh replaces them with the size of the built blocks.
    group.Data().SetRowCount(8);
    group.Data().SetColCount(14);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthlySummaryCell(sender, cell);
    };
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(1);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    SetUpComparedPlot(Plot());
}

TFrameCompareFarmSummary1::~TFrameCompareFarmSummary1() = default;

TReportModule& TFrameCompareFarmSummary1::Block(int index) const {
    switch (index) {
        case 0:
            return *FBlock1;
        case 1:
            return *FBlock2;
        case 2:
            return *FBlock3;
        case 3:
            return *FBlock4;
        case 4:
            return *FBlock5;
        case 5:
            return *FBlock6;
        case 6:
            return *FBlock7;
        // Index 7 comes here, as does any number outside 0 to 7, so an index out of range yields
        // the last block rather than an error.
        default:
            return *FBlock8;
    }
}

void TFrameCompareFarmSummary1::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    // The page serves the root of open farms: any other selection shows an empty grid.
    FData = SelObject() ? dynamic_cast<TFarmData*>(StoreObject()) : nullptr;
    // Follows FData, so the calendar is null whenever the selection is not the root.
    FCal = FData ? &FData->Cal() : nullptr;
    if (!FData) {
        FairReport().FootNote().SetRowCount(0);
        for (int g = 0; g < FairReport().GroupCount(); ++g)
            FairReport().GetGroups(g).Data().SetRowCount(0);
        // FMaxRow is the index of the last row, so -1 stands for an empty table.
        FMaxRow = -1;
        FairReport().Invalidate();
        return;
    }
    FData->BuildCompareNames();
    FairReport().FootNote().SetRowCount(FData->RangeWarning() ? 1 : 0);
    const bool aligned = FData->AlignYears();
    // The blocks are all built before the stacking loop asks for their row counts, and all get the
    // same year alignment.
    FBlock1->Build(*FData, aligned);
    FBlock2->Build(*FData, aligned);
    FBlock3->Build(*FData, aligned);
    FBlock4->Build(*FData, aligned);
    FBlock5->Build(*FData, aligned);
    FBlock6->Build(*FData, aligned);
    FBlock7->Build(*FData, aligned);
    FBlock8->Build(*FData, aligned);
    std::int32_t row = 0;
    for (int i = 0; i < BlockCount; ++i) {
        TReportModule& block = Block(i);
        // Each block starts at the row after the one above it: heights of 5 and 8 rows give
        // origins 0, 5 and 13.
        block.SetOrigin(0, row);
        row += block.RowCount();
    }
    // The first block alone sets the table's width.
    FMaxCol = FBlock1->Count() - 1;
    FMaxRow = row - 1;
    for (int g = 0; g < FairReport().GroupCount(); ++g) {
        RAdudIvaruvBand& data = FairReport().GetGroups(g).Data();
        data.SetColCount(FMaxCol + 1);
        data.SetRowCount(FMaxRow + 1);
        data.ResetSpanInfo();
    }
    FairReport().Invalidate();
}

// Starts from a plain shaded cell with the table's outer left and top edges, then lets the blocks
// change it. A cell outside the blocks keeps this look.
void TFrameCompareFarmSummary1::GetMonthlySummaryCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    Cell.Color = GetRowShading(!Palette().Printing);
    const std::int32_t c = Cell.Col;
    const std::int32_t r = Cell.Row;
    for (int i = 0; i < BlockCount; ++i) {
        TReportModule& block = Block(i);
        if (block.GetIncludes(c, r))
            if (TRMCell* cell = block.GetCell(c, r)) cell->Apply(Cell);
        // A cell beside a block draws the edge they share, so the block is framed from outside as
        // well.
        if (block.GetJustLeft(c, r)) Cell.Frame.Right.Show();
        if (block.GetJustRight(c, r)) Cell.Frame.Left.Show();
        if (block.GetJustAbove(c, r)) Cell.Frame.Bottom.Show();
        if (block.GetJustBelow(c, r)) Cell.Frame.Top.Show();
        // Tested after Apply, because a block may have set the spans: with 40 rows, a cell at row
        // 38 spanning two gives 40 and gets the closing edge. Repeating the test for each block
        // sets that edge again after a later block has changed the frame.
        if (r + Cell.RowSpan == FMaxRow + 1) Cell.Frame.Bottom.Shadow();
        if (c + Cell.ColSpan == FMaxCol + 1) Cell.Frame.Right.Shadow();
    }
}

}  // namespace verdane
