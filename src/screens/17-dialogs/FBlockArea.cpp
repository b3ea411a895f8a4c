/*
 * Reconciles the areas of a plan's pastoral blocks with a target farm area. The static entry
 * points first settle the cases that need no dialog; otherwise they build a form on the stack,
 * load it through SetPlan and SetCaption, hand it to the caller's show function and return its OK.
 * The grid is given no figures of its own: its callbacks read each cell from the model when asked,
 * and edits and name clicks write straight to the blocks. Such a change must end with Invalidate
 * and updateHint, which bring the cells, the header, the hint and OK's enabling back in line with
 * the model.
 */
#include "screens/17-dialogs/FBlockArea.h"

#include "Common/SharedTypes.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/Color.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"
#include "shell/FrameReport.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

constexpr TColor BlockNameBlue = RGB(0, 0, 255);
// Areas from this size are shown, and compared, in whole hectares.
constexpr float WholeHectaresFrom = 10.0f;

// Tests the unrounded area, so 9.96 keeps one decimal and reads 10.0, while 10 itself reads 10.
int blockAreaDecimals(float area) {
    return area < WholeHectaresFrom ? 1 : 0;
}

}  // namespace

// The band callbacks capture this, which ties the grid to this one object: a copied or moved form
// would leave them pointing at the old one. The data band starts with no rows because their number
// is known only in SetPlan; the total band has its single row from the start.
TfrmBlockArea::TfrmBlockArea() : m_grid(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *m_grid;
    grid.MaxColWidth = MaxColWidth;
    grid.SetBorder(false);
    grid.ColHeader().SetRowCount(0);
    grid.ColHeader().SetColCount(3);
    RAdudIvaruvBand& data = grid.Data();
    data.SetColCount(3);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
    data.OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { click(cell); };
    RAdudIvaruvBand& total = grid.Total();
    total.SetColCount(3);
    total.SetRowCount(1);
    total.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    grid.SetRowHeight(RowHeight);
}

// m_grid is declared ahead of the other private members and so is destroyed after them. Clearing
// the callbacks first keeps the grid from calling into a form whose strings are already gone.
TfrmBlockArea::~TfrmBlockArea() {
    RAdudIvaruvBand& data = m_grid->Data();
    data.OnGetCell = nullptr;
    data.OnAfterEdit = nullptr;
    data.OnClick = nullptr;
    m_grid->Total().OnGetCell = nullptr;
}

bool TfrmBlockArea::Execute(const std::string& caption, TBlock& block, const ShowModal& show) {
    auto* farm = block.GetAncestor<TFarm>();
    // Without a farm or a cloud model there is no target to compare with, so the caller's change
    // is kept.
    if (!farm || !farm->Cloud().HasModel()) return true;
    return Execute(caption, block, farm->Cloud().FarmArea(), show);
}

bool TfrmBlockArea::Execute(const std::string& caption, TBlock& block, float farmArea,
                            const ShowModal& show) {
    auto* plan = block.GetAncestor<TPlan>();
    if (!plan || farmArea == 0.0f) return true;
    // A lone block can only have the farm's whole area, so it takes the exact target, unrounded,
    // and the user is not asked.
    if (plan->Blocks().PastoralList().Count() == 1) {
        block.SetArea(farmArea);
        return true;
    }
    if (AreasAgree(farmArea, plan->Blocks().Pastoral().GetArea(-1))) return true;
    // The form lives only for this call, so the show function must be finished with it when it
    // returns. The areas were just found to disagree, so it opens with OK disabled.
    TfrmBlockArea form;
    form.SetPlan(*plan, farmArea);
    form.SetCaption(caption);
    if (show) show(form);
    return form.OK();
}

bool TfrmBlockArea::AreasAgree(float target, float total) {
    // The target alone picks the precision, for both sides. A target of 9.5 agrees with a total of
    // 9.54, as both give 95 tenths; a target of 120 agrees with 120.4 but not with 120.6, which
    // rounds to 121.
    const double scale = target < WholeHectaresFrom ? 10.0 : 1.0;
    return Round(static_cast<double>(target) * scale) == Round(static_cast<double>(total) * scale);
}

std::string TfrmBlockArea::AreaAsString(float area) {
    return FormatFloat(area < WholeHectaresFrom ? "0.0" : "0", area) + " ha";
}

// Keeps a pointer to the plan, which must outlive the form. Rows are positions in the pastoral
// list and are counted only here, so a block added later gets no row until SetPlan runs again.
void TfrmBlockArea::SetPlan(TPlan& plan, float targetArea) {
    m_plan = &plan;
    m_grid->Data().SetRowCount(plan.Blocks().PastoralList().Count());
    FTargetArea = targetArea;
    FAreaAsString = AreaAsString(targetArea);
    m_grid->Invalidate();
    updateHint();
}

void TfrmBlockArea::SetCaption(std::string caption) {
    FCaption = std::move(caption);
    updateHint();
}

int TfrmBlockArea::FormHeight(int headerHeight, int footerHeight, int screenTop,
                              int screenHeight) const {
    // Before its first paint the grid has no canvas to measure its rows with: one of the
    // screen's resolution stands in.
    grid::TPrintInfo& screen = m_grid->ScreenDest();
    Bitmap scratch(1, 1);
    BitmapCanvas measuring(scratch);
    // Declared after the bitmap and its canvas and so destroyed before them, which keeps the grid
    // from holding a pointer to the local canvas after this method. A canvas the grid already has
    // is used as it is.
    const ScopedAssign<Canvas*> measure(screen.Canvas, screen.Canvas ? screen.Canvas : &measuring);
    const int height =
        m_grid->MinHeightWithoutScrolling() + headerHeight + footerHeight + ExtraHeight;
    // With a screen top of 0 and a height of 1080 the form gets at most 1035.
    return std::min(height, screenTop + screenHeight - ScreenBottomMargin);
}

void TfrmBlockArea::BlockNameClick(int row) {
    TPastoralBlock* clicked = blockOfRow(row);
    if (!clicked) return;
    const TPastoralBlockList& blocks = m_plan->Blocks().PastoralList();
    // The clicked block's own area is left out of the sum, since it is about to be replaced. With
    // a target of 100 and other blocks of 40 and 35 it becomes 25; with others of 110 the
    // difference is -10 and it becomes 0.
    float others = 0.0f;
    for (int i = 0; i < blocks.Count(); ++i)
        if (blocks.GetBlock(i) != clicked) others += blocks.GetBlock(i)->Area();
    clicked->SetArea(std::max(0.0f, FTargetArea - others));
    m_grid->Invalidate();
    updateHint();
}

// Gives null before SetPlan and for a row outside the list. Callers rely on this: painting falls
// back to an empty name and an area of 0, and edits and clicks do nothing.
TPastoralBlock* TfrmBlockArea::blockOfRow(int row) const {
    if (!m_plan) return nullptr;
    const TPastoralBlockList& blocks = m_plan->Blocks().PastoralList();
    return row >= 0 && row < blocks.Count() ? blocks.GetBlock(row) : nullptr;
}

float TfrmBlockArea::pastoralTotal() const {
    return m_plan ? m_plan->Blocks().Pastoral().GetArea(-1) : 0.0f;
}

// Derives everything from the current total, so it can be called after any change and in any order
// with the setters. OnHintChanged comes last, so that its listener reads finished values.
void TfrmBlockArea::updateHint() {
    const float total = pastoralTotal();
    m_okEnabled = AreasAgree(FTargetArea, total);
    if (m_okEnabled) {
        m_hint.clear();
        m_header = FCaption;
    } else {
        // The difference is formatted by its own size, not the target's: a target of 100 against a
        // total of 92 asks to increase the area by 8.0 ha.
        const std::string word = FTargetArea > total ? "increase" : "reduce";
        m_hint = "Edit areas, or click on a block name to " + word + " its area by " +
                 AreaAsString(std::fabs(FTargetArea - total)) + ".";
        m_header = "Total farm area should be " + FAreaAsString + ".";
    }
    if (OnHintChanged) OnHintChanged();
}

// The shared header style is applied first and each column then overrides it. The area hides its
// right frame and the unit its left, so the two read as one cell; the total row does the same to
// line up.
void TfrmBlockArea::GetDataCell(TReportCell& cell) const {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
    TPastoralBlock* block = blockOfRow(cell.Row);
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 3.0;
            cell.Alignment = TCellAlignment::caLeft;
            cell.TextColor = BlockNameBlue;
            cell.Underline = true;
            cell.SetState(TCellState::csSelectable);
            cell.SetText(block ? block->Name() : std::string());
            break;
        case 1: {
            const float area = block ? block->Area() : 0.0f;
            cell.Color = clWhite;
            cell.Frame.Right.Hide();
            cell.Alignment = TCellAlignment::caRight;
            cell.Decimals = blockAreaDecimals(area);
            cell.SetState(TCellState::csEditable);
            cell.SetAsFloat(area);
            break;
        }
        default:
            cell.ColWidth = 0.3;
            cell.Frame.Left.Hide();
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText("ha");
            break;
    }
}

void TfrmBlockArea::GetTotalCell(TReportCell& cell) const {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfEdit);
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 3.0;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText("Total");
            break;
        case 1: {
            const float total = pastoralTotal();
            cell.Frame.Right.Hide();
            cell.Alignment = TCellAlignment::caRight;
            cell.Decimals = blockAreaDecimals(total);
            cell.SetAsFloat(total);
            break;
        }
        default:
            cell.ColWidth = 0.3;
            cell.Frame.Left.Hide();
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText("ha");
            break;
    }
}

// Only the area column leads to a block here; an edit reported for another column is dropped.
void TfrmBlockArea::afterEdit(TReportCellEdit& cell) {
    TPastoralBlock* block = cell.Col == 1 ? blockOfRow(cell.Row) : nullptr;
    if (!block) return;
    // A text that is no number is reported and leaves the area as it was, rather than making
    // it 0.
    double area = 0.0;
    if (!cell.TryAsFloat(area)) {
        NotifyHandler::Message("'" + cell.Text() + "' is not a valid number.");
        return;
    }
    block->SetArea(static_cast<float>(area));
    // The total row depends on every block, so the whole grid is redrawn and not just the edited
    // cell.
    m_grid->Invalidate();
    updateHint();
}

void TfrmBlockArea::click(const TReportCellID& cell) {
    if (cell.Col == 0) BlockNameClick(cell.Row);
}

}  // namespace verdane
