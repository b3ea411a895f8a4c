/*
 * Gives the monthly popups their shared behaviour: it feeds the grid from the row methods a
 * subclass supplies, sizes and places the form, and settles whether a close was OK or Cancel. The
 * grid pulls its cells through GetHeaderCell and GetDataCell, and a finished edit comes back
 * through afterEdit, which clamps it and writes it at once with SetRowValue. OK and Cancel both
 * end in FormClose, where the outcome becomes final.
 */
#include "screens/17-dialogs/FMonthlyPopup.h"

#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/PopupPlacement.h"
#include "screens/17-dialogs/ValueEditorWindows.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace verdane {

namespace {

// Screen canvases draw at 96 pixels per inch.
constexpr double PopupScreenPixelsPerPoint = 96.0 / 72.0;

}  // namespace

TMonthlyPopupBase::TMonthlyPopupBase()
    : FPalette(std::make_unique<TVerdanePalette>()), FFairReport1(std::make_unique<RAdudIvaruv>()) {
    // The callbacks capture this; the popup owns the grid and cannot be copied, so the pointer
    // stays valid as long as the grid lives.
    RAdudIvaruv& grid = *FFairReport1;
    grid.SetBorder(false);
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    grid.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    grid.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
}

// Defined here because the header only forward-declares the palette and grid types, which
// unique_ptr needs complete to delete them.
TMonthlyPopupBase::~TMonthlyPopupBase() = default;

// Uses the current Width, so the width has to be set first: a field ending at 400 puts a 250 wide
// popup at 150.
void TMonthlyPopupBase::PlaceAtField(const TRect& field) {
    Left = field.Right - Width;
    Top = field.Top + 1;
}

void TMonthlyPopupBase::SetBounds(const WindowBounds& bounds) {
    Left = bounds.Left;
    Top = bounds.Top;
    Width = bounds.Width;
    Height = bounds.Height;
}

void TMonthlyPopupBase::FormShow(const TRect& virtualScreen) {
    const TVerdanePalette& palette = *FPalette;
    m_bottomColor = palette.Background.Face();
    m_titleColor = palette.Header.Face();
    m_titleTextColor = palette.Header.Text();
    m_whiteCloseImage = IsDarkColor(m_titleColor);
    m_isClosed = false;
    m_isClosedByOK = false;

    RAdudIvaruv& grid = *FFairReport1;
    grid.BackColor1 = m_bottomColor;
    grid.BackColor2 = m_bottomColor;
    grid.SetBorder(false);
    SetEditorRowHeight(grid);
    grid.ColHeader().SetColCount(2);
    grid.ColHeader().SetRowCount(1);
    grid.Data().SetColCount(2);
    // Sets the row count, so it must come before the bands are measured for the height below.
    Rebuild();

    Height = grid.ColHeader().PixelsPerBand1(PopupScreenPixelsPerPoint) +
             grid.Data().PixelsPerBand1(PopupScreenPixelsPerPoint) + ButtonPanelHeight +
             TitleBarHeight + 13;
    // Runs last, since the new height may push the bottom edge off the screen.
    const TRect kept = KeepPopupOnScreen({Left, Top, Left + Width, Top + Height}, virtualScreen);
    Left = kept.Left;
    Top = kept.Top;
    Width = kept.Width();
    Height = kept.Height();
}

TRect TMonthlyPopupBase::BackRect() const {
    return {1, 1, 1 + Width - 3, 1 + Height - 3};
}

// A 250 x 350 form has a 247 x 347 back panel, so the grid spans -1 to 248 across and 20 to 314
// down. The maximum keeps the bottom from rising above the top on a very short form.
TRect TMonthlyPopupBase::GridRect() const {
    const TRect back = BackRect();
    return {-1, TitleBarHeight, back.Width() + 1,
            std::max(TitleBarHeight, back.Height() - ButtonPanelHeight)};
}

void TMonthlyPopupBase::Rebuild() {
    RAdudIvaruv& grid = *FFairReport1;
    grid.Data().SetRowCount(RowCount());
    grid.ColHeader().Touch();
    grid.Data().Touch();
    grid.Invalidate();
}

void TMonthlyPopupBase::btnOKClick() {
    FCancelled = false;
    // Must be set before FormClose, which otherwise turns the close into a cancel.
    m_isClosedByOK = true;
    FormClose();
}

void TMonthlyPopupBase::btnCancelClick() {
    FCancelled = true;
    FormClose();
}

void TMonthlyPopupBase::FormClose() {
    // An open cell edit is ended on Cancel too, before the popup counts as closed.
    FFairReport1->FinishEditing();
    if (!m_isClosedByOK) FCancelled = true;
    m_isClosed = true;
}

void TMonthlyPopupBase::ShowModal() {
    m_isClosed = false;
    // Cleared for each showing; an OK left from an earlier one would make a later plain close
    // count as confirmed.
    m_isClosedByOK = false;
    if (const auto& window = ValueEditorWindows().MonthlyPopup) window(*this);
    // Covers a missing window and one that returned without closing the form; both end as
    // cancelled.
    if (!m_isClosed) FormClose();
}

void TMonthlyPopupBase::GetHeaderCell(TReportCell& cell) {
    SetUpEditorCell(cell);
    if (cell.Col == 0) {
        cell.ColSpan = 2;
        cell.SetText(Header);
    }
}

void TMonthlyPopupBase::GetDataCell(TReportCell& cell) {
    SetUpEditorCell(cell);
    if (cell.Row < 0 || cell.Row >= RowCount()) return;
    if (cell.Col == 0) {
        cell.Shaded = true;
        cell.SetText(RowCaption(cell.Row));
        return;
    }
    cell.Decimals = Decimals;
    // A zero value is shown as an empty cell.
    cell.BlankZero = true;
    cell.SetAsFloat(RowValue(cell.Row));
    if (Locked)
        cell.Color = EditorReadOnlyColor;
    else
        cell.SetState(TCellState::csEditable);
}

void TMonthlyPopupBase::afterEdit(TReportCellEdit& cell) {
    if (Locked || cell.Col != 1 || cell.Row < 0 || cell.Row >= RowCount()) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // Input that is not a number leaves the stored value alone.
    if (!entered) return;
    float value = static_cast<float>(*entered);
    // The lower bound is applied last and wins if the two conflict. With MaxVal 100, an entry of
    // 150 is stored as 100, and the repaint then shows the stored value.
    value = std::min(value, MaxVal);
    value = std::max(value, MinVal);
    SetRowValue(cell.Row, value);
    FFairReport1->Invalidate();
}

float TfrmMonthlyPopup::GetValue(int m) const {
    if (m < 1 || m > 12) return 0;
    return FValues[static_cast<std::size_t>(m - 1)];
}

void TfrmMonthlyPopup::SetValue(int m, float value) {
    if (m < 1 || m > 12) return;
    FValues[static_cast<std::size_t>(m - 1)] = value;
}

std::string TfrmMonthlyPopup::RowCaption(int row) const {
    if (row < 0 || row >= 12) return {};
    return CurrentFormat().ShortMonthNames[static_cast<std::size_t>(row)];
}

}  // namespace verdane
