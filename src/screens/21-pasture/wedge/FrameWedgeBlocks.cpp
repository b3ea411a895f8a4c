/*
 * Builds the land screen in three layers: a block list, the detail of the selected block, and
 * within that detail a paddock table beside a growth editor. The selection runs downwards: the
 * list names the detail class for its base, and the detail casts its selected object to a block
 * and hands it to both hosted views. The block and plan pointers kept here are set in Refresh, so
 * a view must be refreshed before its handlers can act on a new selection. Edits run the other
 * way: a handler checks the locks and changes the block or its paddocks, and the paddock and area
 * handlers then refresh to bring rows, total and buttons back in step.
 */
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"

#include "Common/UndoLog.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWedgePaddocks::Class() {
    return DeclareFrameDisplayClass<TFrameWedgePaddocks>(
        "TFrameWedgePaddocks", TFrameReport::Class(), {"Paddocks", "wedgeblock", 0});
}

const TFrameDisplayClass& TFrameWedgeBlock::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeBlock>("TFrameWedgeBlock", TFrameReport::Class(),
                                                      {"", "wedgeblock", 0});
}

const TFrameDisplayClass& TFrameWedgeBlocks::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeBlocks>(
        "TFrameWedgeBlocks", TFrameWedgeBase::Class(), {"Blocks", "wedgeblock", 381});
}

namespace {

constexpr int WedgeBlocksImage = 13;
constexpr TColor WedgePaddocksWrongTotal = RGB(255, 0, 0);

// Tenths of a hectare, halves to the even number.
long wedgePaddocksTenths(float area) {
    // Both areas compared in the total row pass through this rounding, so float noise below a
    // tenth raises no mismatch. In the default rounding mode 12.25 becomes 122.5 and then 122,
    // while 12.75 becomes 127.5 and then 128.
    return std::lrint(static_cast<double>(area) * 10.0);
}

}  // namespace

// ---- Paddock table ----

TFrameWedgePaddocks::TFrameWedgePaddocks() {
    Editable = true;
    HideTabs = true;
    SetShowPopout(false);
    Title().SetPageName("Paddocks");
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 65;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 65;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(1);
    group.Data().SetRowCount(1);
    group.Total().SetRowCount(1);
    group.FootNote().SetRowCount(0);
    // The cell handlers address columns 0 to 2, so this count has to stay one more than FLastCol.
    for (RAdudIvaruvBand* band : {&group.ColHeader(), &group.Data(), &group.Total()})
        band->SetColCount(3);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { AfterEdit(cell); };
    group.Data().OnEnterCell = [this](RAdudIvaruv&, TReportCellID&) { FairReportEnterCell(); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    m_btnAdd.SetCaption("Add");
    m_btnAdd.SetHint("Add Paddock");
    m_btnAdd.OnClick = [this](TPanelButton&) { btnAddClick(); };
    m_btnDelete.SetCaption("Delete");
    m_btnDelete.SetHint("Delete Paddock");
    m_btnDelete.OnClick = [this](TPanelButton&) { btnDeleteClick(); };
    m_btnMoveUp.SetCaption("Move Up");
    m_btnMoveUp.SetHint("Move paddock back in walk order");
    m_btnMoveUp.OnClick = [this](TPanelButton&) { btnMoveUpClick(); };
    m_btnMoveDown.SetCaption("Move Down");
    m_btnMoveDown.SetHint("Move paddock ahead in walk order");
    m_btnMoveDown.OnClick = [this](TPanelButton&) { btnMoveDownClick(); };
}

TFrameWedgePaddocks::~TFrameWedgePaddocks() = default;

// FPlan is null until Refresh has found a block inside a plan; until then only the view's own lock
// counts.
bool TFrameWedgePaddocks::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

int TFrameWedgePaddocks::PaddockCount() const {
    return FBlock ? FBlock->Paddocks().Count() : 0;
}

void TFrameWedgePaddocks::Refresh() {
    TFrameReport::Refresh();
    Title().SetPageName("Paddocks");
    EnableOutputs(true, true);
    // The cast gives null for no selection or for an object of another kind. The table then has no
    // paddocks, one blank row that cannot be edited, and disabled buttons.
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    FPlan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
    FLastRow = PaddockCount();
    // The extra row is the empty one for adding. With 4 paddocks there are 5 rows, and row 4,
    // equal to PaddockCount(), is the empty one.
    FairReport().GetGroups(0).Data().SetRowCount(PaddockCount() + 1);
    FairReport().Invalidate();
    UpdateButtons();
}

int TFrameWedgePaddocks::SelectedRow() const {
    return FairReport().SelRow();
}

void TFrameWedgePaddocks::SelectRow(int row, int col) {
    FairReport().SelectCell(0, TBandType::btData, col, row);
    UpdateButtons();
}

void TFrameWedgePaddocks::FairReportEnterCell() {
    UpdateButtons();
}

// With 4 paddocks, row 0 cannot move up, row 3 cannot move down, and the empty row 4 leaves only
// Add enabled. A selection of -1 does the same.
void TFrameWedgePaddocks::UpdateButtons() {
    const int r = SelectedRow();
    const int n = PaddockCount();
    const bool isEditable = FBlock && !IsLocked();
    m_btnAdd.SetEnabled(isEditable);
    m_btnDelete.SetEnabled(isEditable && r >= 0 && r < n);
    m_btnMoveUp.SetEnabled(isEditable && r > 0 && r < n);
    m_btnMoveDown.SetEnabled(isEditable && r >= 0 && r < n - 1);
}

void TFrameWedgePaddocks::btnAddClick() {
    if (!FBlock || IsLocked()) return;
    // No paddock is created here. The empty row is only selected, and AfterEdit adds the paddock
    // once something is typed into it.
    SelectRow(PaddockCount(), 0);
}

// Call this before the list changes: the paddock's name is still read from its row, and the
// snapshot has to hold the block as it was. The range check refuses both a selection of -1 and the
// empty row, and a false result tells the caller to change nothing.
bool TFrameWedgePaddocks::logPaddockChange(const char* action, int row) {
    if (!FBlock || IsLocked() || row < 0 || row >= PaddockCount()) return false;
    UndoLog().Add(action, FBlock->Paddocks().GetPaddock(row)->Name(), FBlock->Name());
    FBlock->SaveSnapshot();
    return true;
}

void TFrameWedgePaddocks::btnDeleteClick() {
    const int r = SelectedRow();
    if (!logPaddockChange("Delete", r)) return;
    FBlock->Paddocks().List().DeleteItem(r);
    Refresh();
}

void TFrameWedgePaddocks::btnMoveUpClick() {
    const int r = SelectedRow();
    // The edge test comes first, so that a paddock already at the top leaves no undo entry or
    // snapshot behind.
    if (r <= 0 || !logPaddockChange("Recede", r)) return;
    FBlock->Paddocks().List().SwapItems(r, r - 1);
    Refresh();
    // The selection follows the moved paddock, so repeated clicks carry the same one further. A
    // negative column, meaning no selected column, becomes column 0.
    SelectRow(r - 1, FairReport().SelCol() < 0 ? 0 : FairReport().SelCol());
}

void TFrameWedgePaddocks::btnMoveDownClick() {
    const int r = SelectedRow();
    // This covers the last paddock, the empty row and an empty block. A selection of -1 beside
    // existing paddocks passes here and is refused by logPaddockChange.
    if (r >= PaddockCount() - 1 || !logPaddockChange("Advance", r)) return;
    FBlock->Paddocks().List().SwapItems(r, r + 1);
    Refresh();
    SelectRow(r + 1, FairReport().SelCol() < 0 ? 0 : FairReport().SelCol());
}

void TFrameWedgePaddocks::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    static const char* const captions[] = {"Name", "Abbrev.", "Area (ha)"};
    if (cell.Col >= 0 && cell.Col <= FLastCol) cell.SetText(captions[cell.Col]);
    if (cell.Col == 0) cell.ColWidth = 3.0;
    if (cell.Col == FLastCol) cell.Frame.Right.Shadow();
}

void TFrameWedgePaddocks::GetDataCell(TReportCell& cell) {
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 3.0;
        cell.Alignment = TCellAlignment::caLeft;
    } else {
        InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    }
    cell.Color = clWhite;
    if (cell.Col == FLastCol) cell.Frame.Right.Shadow();
    if (!FBlock) return;
    // Set before the row test below, so the empty last row can be typed into as well.
    if (!IsLocked()) cell.SetState(TCellState::csEditable);
    if (cell.Row < 0 || cell.Row >= PaddockCount()) return;
    TPaddock* paddock = FBlock->Paddocks().GetPaddock(cell.Row);
    switch (cell.Col) {
        case 0:
            cell.SetText(paddock->Name());
            break;
        case 1:
            cell.SetText(paddock->Abbrev());
            break;
        case 2:
            cell.Decimals = 2;
            cell.SetAsFloat(paddock->Area());
            break;
        default:
            break;
    }
}

void TFrameWedgePaddocks::GetTotalCell(TReportCell& cell) {
    InitHeader2Cell(cell, TReportFormat::rfEdit);
    cell.Frame.Bottom.Shadow();
    if (cell.Col == FLastCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        cell.ColWidth = 3.0;
        // The caption covers the name and abbreviation columns, which leaves column 2 for the sum.
        cell.ColSpan = 2;
        cell.Alignment = TCellAlignment::caLeft;
    }
    if (!FBlock) return;
    const float sum = FBlock->Paddocks().Area();
    if (cell.Col == 0) {
        const float area = FBlock->Area();
        // Compared in tenths, the precision the total is shown with. A block of 12.5 ha whose
        // paddocks add up to 12.3 gives 125 against 123, and the caption turns red with "Total
        // (should be 12.5)".
        if (wedgePaddocksTenths(area) != wedgePaddocksTenths(sum)) {
            cell.SetText("Total (should be " + FormatFloat("0.0", area) + ")");
            cell.TextColor = WedgePaddocksWrongTotal;
        } else {
            cell.SetText("Total");
        }
    } else if (cell.Col == 2) {
        cell.Decimals = 1;
        cell.SetAsFloat(sum);
    }
}

void TFrameWedgePaddocks::AfterEdit(TReportCellEdit& cell) {
    // A row equal to PaddockCount() is let through on purpose, because it is the empty row that
    // adds a paddock.
    if (!FBlock || IsLocked() || cell.Row < 0 || cell.Row > PaddockCount()) return;
    double area = 0.0;
    // The area is parsed before anything is added, so text that is not a number in the empty row
    // does not leave a blank paddock behind.
    if (cell.Col == 2 && !cell.TryAsFloat(area)) return;
    TPaddockList& paddocks = FBlock->Paddocks().List();
    if (cell.Row == PaddockCount()) {
        paddocks.AddItem();
        // The grid has to grow before the new empty row can be selected. With 4 paddocks, typing
        // in row 4 makes a fifth paddock, 6 rows and a selection in row 5, while the typed value
        // still goes to row 4.
        FairReport().GetGroups(0).Data().SetRowCount(PaddockCount() + 1);
        SelectRow(cell.Row + 1, cell.Col);
    }
    TPaddock* paddock = FBlock->Paddocks().GetPaddock(cell.Row);
    switch (cell.Col) {
        case 0:
            paddock->SetName(cell.Text());
            break;
        case 1:
            paddock->SetAbbrev(cell.Text());
            break;
        case 2:
            paddock->SetArea(static_cast<float>(area));
            break;
        default:
            break;
    }
    // Read before Refresh sets the row count again, then selected once more. After an add this is
    // the new empty row, ready for the next paddock.
    const int row = SelectedRow();
    Refresh();
    if (row >= 0) SelectRow(row, FairReport().SelCol() < 0 ? 0 : FairReport().SelCol());
}

// ---- Block detail ----

TFrameWedgeBlock::TFrameWedgeBlock()
    : FFramePaddocks(std::make_unique<TFrameWedgePaddocks>()),
      FFrameGrowth(std::make_unique<TFramePastureGrowth2>()) {
    Editable = true;
    HideTabs = true;
    // The frame's own grid stays empty, since the content is the two fields and the two hosted
    // views.
    FairReport().SetGroupCount(0);
    FFramePaddocks->Hosted = true;
    FFrameGrowth->Hosted = true;
    FFrameGrowth->SetShowPopout(false);
}

TFrameWedgeBlock::~TFrameWedgeBlock() = default;

bool TFrameWedgeBlock::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

void TFrameWedgeBlock::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    FPlan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
    edtNameText = FBlock ? FBlock->Name() : "";
    edtAreaValue = FBlock ? FBlock->Area() : 0.0f;
    // The locks are passed on before the hosted views refresh, so their buttons and cells are
    // worked out with the current state. Only the view's own lock is handed over; the paddock
    // table checks the plan's lock itself.
    FFramePaddocks->SetLocked(Locked());
    FFrameGrowth->SetLocked(Locked());
    // Selecting the block a view already shows would be no change, so that view is refreshed
    // directly to pick up edits within the same block.
    if (FFramePaddocks->SelObject() == FBlock)
        FFramePaddocks->Refresh();
    else
        FFramePaddocks->SetSelObject(FBlock);
    if (FFrameGrowth->SelObject() == FBlock)
        FFrameGrowth->Refresh();
    else
        FFrameGrowth->SetSelObject(FBlock);
    if (onFieldsChanged) onFieldsChanged();
}

void TFrameWedgeBlock::TidyUp() {
    TFrameReport::TidyUp();
    // Refresh overwrites edtNameText with the block's name, so a name still waiting in the field
    // is written into the block here.
    if (FBlock) edtNameValidate();
}

void TFrameWedgeBlock::FrameResize() {
    // pnlLeft follows ClientWidth through LeftWidth.
}

void TFrameWedgeBlock::edtNameValidate() {
    if (!FBlock || IsLocked() || edtNameText == FBlock->Name()) return;
    FBlock->SetName(edtNameText);
}

void TFrameWedgeBlock::edtAreaValidate() {
    if (!FBlock || IsLocked()) return;
    // A negative area is refused and the field value goes back to the block's area; zero is
    // accepted.
    if (edtAreaValue < 0.0f) {
        edtAreaValue = FBlock->Area();
        return;
    }
    FBlock->SetArea(edtAreaValue);
    // The paddock table is refreshed along with the detail, so its total row is compared with the
    // new area at once.
    Refresh();
}

// ---- Block list ----

TFrameWedgeBlocks::TFrameWedgeBlocks() {
    FSubFrameClass = &TFrameWedgeBlock::Class();
    FSubCaption = "Block";
    FImageIndex = WedgeBlocksImage;
    setHeaderCaption1("Blocks");
    pnlToolBarMob().Visible = false;
    pnlToolBarBlock().Visible = true;
    assignNew(&TFrameWedgeBase::NewBlock);
    // Stored directly because SetSubObject takes any object as null while no plan is bound.
    FSubObject = WedgeLastSelected().Block;
}

void TFrameWedgeBlocks::Refresh() {
    TFrameWedgeBase::Refresh();
    FillBlockList();
}

}  // namespace verdane
