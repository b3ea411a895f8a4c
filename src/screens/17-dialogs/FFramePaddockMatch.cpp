/*
 * Shows the incoming paddocks of Source beside the blocks and paddocks of the selected plan and
 * lets the user pair them. The constructor ties the grid's bands to the cell methods; Refresh then
 * reads the plan, sets the row count and asks for a repaint. From there the cell methods work out
 * each cell on demand from Source and m_plan. An edit turns the chosen name back into an index on
 * the incoming paddock, where -1 stands for no match, and the next paint reads it from there.
 */
#include "screens/17-dialogs/FFramePaddockMatch.h"

#include "Common/VerdanePalette.h"
#include "cloud/CloudPaddock.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/FPaddockMatch.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFramePaddockMatch::Class() {
    return DeclareFrameDisplayClass<TFramePaddockMatch>(
        "TFramePaddockMatch", TFramePlotReport::Class(), {"Match Paddocks", "paddockmatch", 0});
}

namespace {

// The values are the grid's column numbers and also index the Captions array in GetColHeaderCell,
// so a new or moved column has to change both, and ColCount with them.
enum PaddockMatchColumn : int {
    pmIncomingBlock = 0,
    pmIncomingPaddock = 1,
    pmIncomingArea = 2,
    pmGap = 3,
    pmFarmBlock = 4,
    pmFarmPaddock = 5
};

// A selected cell gets a darker shade of its own colour, so the column's colour, or the match
// colour of a farm paddock, can still be told apart under the selection.
TColor paddockMatchFill(TColor color, const TReportCell& cell) {
    return cell.Selected ? DarkenColor(color, 5) : color;
}

}  // namespace

// Only the shape of the grid is fixed here. The data band starts with no rows because Source is
// assigned after construction; Refresh sets the real count.
TFramePaddockMatch::TFramePaddockMatch() {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.MaxColWidth = MaxColWidth;
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(ColCount);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(ColCount);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(ColCount);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetColHeaderCell(cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
    group.Data().OnEnterCell = [this](RAdudIvaruv&, TReportCellID& cell) { DataEnterCell(cell); };
}

TFramePaddockMatch::~TFramePaddockMatch() = default;

// No plan counts as no blocks, so the loops over blocks need no null test of their own.
int TFramePaddockMatch::blockCount() const {
    return m_plan ? m_plan->Blocks().PastoralList().Count() : 0;
}

// An index of -1, the mark of an unmatched paddock, gives nullptr like any other index out of
// range. Callers can therefore pass VdnBlock() straight in and test the result.
TPastoralBlock* TFramePaddockMatch::block(int index) const {
    return index >= 0 && index < blockCount() ? m_plan->Blocks().PastoralList().GetBlock(index)
                                              : nullptr;
}

// With one block there is nothing to choose, so its column is hidden. The paddock column still
// finds its block through VdnBlock(), not through what is shown.
bool TFramePaddockMatch::ShowsBlocks() const {
    return blockCount() > 1;
}

// Gives nullptr without a Source or for a row outside it, which makes the data and edit methods do
// nothing for such a row.
TCloudPaddock* TFramePaddockMatch::paddockOfRow(int row) const {
    return Source && row >= 0 && row < Source->Count() ? &Source->GetPaddock(row) : nullptr;
}

void TFramePaddockMatch::Refresh() {
    TFramePlotReport::Refresh();
    FairReport().BackColor1 = Background;
    FairReport().BackColor2 = Background;
    // If the selected object is not a plan the cast gives nullptr, and the farm side then has no
    // blocks to offer.
    m_plan = dynamic_cast<TPlan*>(SelObject());
    m_wideText = Source ? Source->LongestName() : std::string();
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(Source ? Source->Count() : 0);
    group.FootNote().SetRowCount(0);
    // The column spans depend on ShowsBlocks(), which may differ for the plan just read, so the
    // spans remembered from the former layout are dropped before the repaint.
    for (RAdudIvaruvBand* band : {&group.ColHeader(), &group.Data(), &group.Total()})
        band->ResetSpanInfo();
    if (OnRepaint) OnRepaint();
}

void TFramePaddockMatch::initCell(TReportCell& cell) const {
    InitBasicCell(cell);
    cell.WideStr = m_wideText;
    switch (cell.Col) {
        case pmIncomingArea:
            cell.ColWidth = 0.5;
            break;
        case pmGap:
            cell.ColWidth = 0.1;
            break;
        case pmFarmBlock:
            // The column keeps its number and is merely given no width, so the column tests
            // elsewhere hold with or without it.
            if (!ShowsBlocks()) cell.ColWidth = 0.0;
            break;
        default:
            break;
    }
}

void TFramePaddockMatch::initGapCell(TReportCell& cell) const {
    cell.Frame.Top.Hide();
    cell.Frame.Bottom.Hide();
    cell.Color = Background;
}

void TFramePaddockMatch::GetColHeaderCell(TReportCell& cell) const {
    initCell(cell);
    cell.Color = HeaderColor;
    // Tested before the row, so the gap stays blank in both header rows.
    if (cell.Col == pmGap) {
        initGapCell(cell);
        return;
    }
    if (cell.Row == 0) {
        if (cell.Col == pmIncomingBlock) {
            cell.SetText("Incoming");
            cell.ColSpan = 3;
        } else if (cell.Col == pmFarmBlock) {
            // The title is set on the block column and on the paddock column. With several blocks
            // the first one spans both; with the block column hidden there is no span, and the
            // paddock column shows its own copy.
            cell.SetText("Verdane");
            if (ShowsBlocks()) cell.ColSpan = 2;
        } else if (cell.Col == pmFarmPaddock) {
            cell.SetText("Verdane");
        }
        return;
    }
    static constexpr const char* Captions[ColCount] = {"Block", "Paddock", "Area (ha)",
                                                       "",      "Block",   "Paddock"};
    cell.SetText(Captions[cell.Col]);
}

void TFramePaddockMatch::GetDataCell(TReportCell& cell) const {
    initCell(cell);
    const TCloudPaddock* incoming = paddockOfRow(cell.Row);
    if (!incoming) return;
    switch (cell.Col) {
        case pmIncomingBlock:
            cell.Color = paddockMatchFill(IncomingColor, cell);
            cell.SetText(incoming->BlockName);
            break;
        case pmIncomingPaddock:
            cell.Color = paddockMatchFill(IncomingColor, cell);
            cell.Alignment = TCellAlignment::caCenterLeft;
            cell.SetText(incoming->Name);
            break;
        case pmIncomingArea:
            cell.Color = paddockMatchFill(IncomingColor, cell);
            cell.Decimals = 1;
            cell.SetAsFloat(incoming->Area);
            break;
        case pmGap:
            initGapCell(cell);
            break;
        case pmFarmBlock: {
            // A hidden block column is left without the editable state and without a list.
            if (!ShowsBlocks()) break;
            cell.Style = TCellStyle::csList2;
            cell.SetState(TCellState::csEditable);
            cell.Alignment = TCellAlignment::caLeft;
            cell.Color = paddockMatchFill(BlockColor, cell);
            if (const TPastoralBlock* matched = block(incoming->VdnBlock()))
                cell.SetText(matched->Name());
            // The names are collected only when the grid asks for the list, not on every paint.
            if (cell.NeedsList)
                for (int i = 0; i < blockCount(); ++i) cell.Items.push_back(block(i)->Name());
            break;
        }
        case pmFarmPaddock: {
            cell.Style = TCellStyle::csList2;
            cell.SetState(TCellState::csEditable);
            cell.Alignment = TCellAlignment::caLeft;
            cell.Color = paddockMatchFill(incoming->VdnPaddockColor(), cell);
            const TPastoralBlock* matched = block(incoming->VdnBlock());
            const TPaddockData* paddocks = matched ? &matched->Paddocks() : nullptr;
            const int index = incoming->VdnPaddock();
            // No block, an index of -1 or an index past the end of the block's paddocks all show
            // as "<Create New>".
            if (paddocks && index >= 0 && index < paddocks->Count())
                cell.SetText(paddocks->GetPaddock(index)->Name());
            else
                cell.SetText(CreateNew);
            if (cell.NeedsList) fillPaddockList(cell, *incoming);
            break;
        }
        default:
            break;
    }
}

// Works in three passes over the paddocks' TempMatched flag: clear it throughout the plan, set it
// on paddocks held by other rows, then list the unflagged ones of this row's block. With paddocks
// A, B and C, where another row holds A and this row holds B, the list is "<Create New>", B, C.
// Source must be set, which holds because the caller got its row from it.
void TFramePaddockMatch::fillPaddockList(TReportCell& cell, const TCloudPaddock& incoming) const {
    for (int b = 0; b < blockCount(); ++b) {
        const TPaddockData& paddocks = block(b)->Paddocks();
        for (int p = 0; p < paddocks.Count(); ++p) paddocks.GetPaddock(p)->SetTempMatched(false);
    }
    for (int row = 0; row < Source->Count(); ++row) {
        const TCloudPaddock& other = Source->GetPaddock(row);
        // This row is skipped so that its present paddock stays in its own list.
        if (&other == &incoming || !other.Matched()) continue;
        const TPastoralBlock* otherBlock = block(other.VdnBlock());
        if (otherBlock && other.VdnPaddock() < otherBlock->Paddocks().Count())
            otherBlock->Paddocks().GetPaddock(other.VdnPaddock())->SetTempMatched(true);
    }
    cell.Items.push_back(CreateNew);
    if (const TPastoralBlock* matched = block(incoming.VdnBlock())) {
        const TPaddockData& paddocks = matched->Paddocks();
        for (int p = 0; p < paddocks.Count(); ++p)
            if (!paddocks.GetPaddock(p)->TempMatched())
                cell.Items.push_back(paddocks.GetPaddock(p)->Name());
    }
}

void TFramePaddockMatch::GetTotalCell(TReportCell& cell) const {
    initCell(cell);
    cell.Shaded = true;
    const int count = Source ? Source->Count() : 0;
    switch (cell.Col) {
        case pmIncomingBlock: {
            std::string text = "Total";
            // A count of 3 gives "Total (3 Paddocks)", 1 gives "Total (1 Paddock)", and an empty
            // list just "Total".
            if (count > 0)
                text += " (" + std::to_string(count) + " Paddock" + (count == 1 ? "" : "s") + ")";
            cell.SetText(text);
            cell.ColSpan = 2;
            break;
        }
        case pmIncomingArea:
            cell.Decimals = 1;
            cell.SetAsFloat(Source ? Source->TotalArea() : 0.0f);
            break;
        case pmGap:
            initGapCell(cell);
            cell.Shaded = false;
            break;
        case pmFarmBlock:
            if (ShowsBlocks()) cell.ColSpan = 2;
            break;
        default:
            break;
    }
}

void TFramePaddockMatch::DataAfterEdit(TReportCellEdit& cell) {
    TCloudPaddock* incoming = paddockOfRow(cell.Row);
    if (!incoming) return;
    const std::string text = cell.Text();
    if (cell.Col == pmFarmBlock) {
        // Cleared first, so a text that names no block leaves the row unmatched.
        incoming->SetVdnBlock(-1);
        for (int b = 0; b < blockCount(); ++b)
            if (block(b)->Name() == text) incoming->SetVdnBlock(b);
    } else if (cell.Col == pmFarmPaddock) {
        // "<Create New>" is normally no paddock's name, so choosing it finds nothing and leaves
        // -1. The search covers only the row's block, the same one the list was filled from.
        incoming->SetVdnPaddock(-1);
        if (const TPastoralBlock* matched = block(incoming->VdnBlock())) {
            const TPaddockData& paddocks = matched->Paddocks();
            for (int p = 0; p < paddocks.Count(); ++p)
                if (paddocks.GetPaddock(p)->Name() == text) incoming->SetVdnPaddock(p);
        }
    }
    if ((cell.Col == pmGap || cell.Col == pmFarmBlock) && Host) Host->UpdateButtons();
    if (OnRepaint) OnRepaint();
}

// Entering a cell runs the whole Refresh, so the plan, the row count and the widest text are read
// again and OnRepaint fires.
void TFramePaddockMatch::DataEnterCell(TReportCellID&) {
    Refresh();
}

}  // namespace verdane
