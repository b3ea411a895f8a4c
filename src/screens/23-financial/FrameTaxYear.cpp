/*
 * Lets the user edit a tax year's name and its livestock values in a fixed grid of two
 * side-by-side blocks. Refresh takes the year from the selected object, and drawing and editing
 * both find a cell's value through taxYearValueOf, so they cannot disagree on which value a cell
 * stands for. The name goes another way: typed text waits in m_typedName until edtNameValidate
 * stores it, and a Refresh before that discards it. The footnote is painted by hand and passes
 * clicks on to the help event.
 */
#include "screens/23-financial/FrameTaxYear.h"

#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYear.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "screens/17-dialogs/help/FFrameHelp.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameTaxYear::Class() {
    return DeclareFrameDisplayClass<TFrameTaxYear>("TFrameTaxYear", TFrameReport::Class(), {});
}

namespace {

// Two pairs of caption and value columns, and one heading row above the seven Friesian classes.
// The Jersey block ends one row earlier, which leaves the lower right corner blank.
constexpr int TaxYearColCount = 4;
constexpr int TaxYearRowCount = 8;
constexpr int FriesianCount = 7;
constexpr int JerseyCount = 6;

// The order must match the index order of the value groups: row r shows caption r - 1 beside value
// r - 1.
constexpr std::array<const char*, FriesianCount> FriesianCaptions = {
    "R1Yr Heifers",      "R2Yr Heifers",       "MA Cows",       "R1Yr Steers/Bulls",
    "R2Yr Steers/Bulls", "R3Yr+ Steers/Bulls", "Breeding Bulls"};
constexpr std::array<const char*, JerseyCount> JerseyCaptions = {
    "R1Yr Heifers",      "R2Yr Heifers",       "MA Cows",
    "R1Yr Steers/Bulls", "R2Yr+ Steers/Bulls", "Breeding Bulls"};

// The value a data cell shows and edits; null for captions and the blank corner.
TFarmCashSingle* taxYearValueOf(TTaxYear* year, int row, int col) {
    // Row 0 holds the headings, so values start at row 1. Row 3, column 1 gives Friesian index 2,
    // "MA Cows"; row 7, column 3 gives null because Jersey stops at row 6.
    if (!year || row < 1) return nullptr;
    if (col == 1 && row <= FriesianCount) return year->Friesian().GetByIndex(row - 1);
    if (col == 3 && row <= JerseyCount) return year->Jersey().GetByIndex(row - 1);
    return nullptr;
}

}  // namespace

TFrameTaxYear::TFrameTaxYear() {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 80;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    // The headings are row 0 of the data band, so the header bands stay empty.
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    // The blocks' headings and the blank corner span cells, so the band is not fast-drawn.
    group.Data().SetColCount(TaxYearColCount);
    group.Data().SetRowCount(TaxYearRowCount);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(1);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetFootNoteCell(sender, cell);
    };
    group.FootNote().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawFootNoteCell(sender, cell);
    };
    group.FootNote().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        FootNoteClick(sender, cell);
    };
}

TFrameTaxYear::~TFrameTaxYear() = default;

std::string TFrameTaxYear::SourceAddress() {
    return VerdanePersist().GetAsCommonString(HelpPageTAXVAL);
}

bool TFrameTaxYear::valuesEditable() const {
    // Drawing uses this to mark cells editable and DataAfterEdit checks it again before storing.
    return FYear && !Locked() && FCanEdit;
}

void TFrameTaxYear::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // Any other kind of object, or none, gives null; the grid then shows its captions without
    // values.
    FYear = dynamic_cast<TTaxYear*>(SelObject());
    FFarm = FYear ? FYear->GetAncestor<TFarm>() : nullptr;
    Title().SetObjectName(FYear ? FYear->Name() : std::string());
    // A year outside a farm has no currency exchange to forbid editing, so it counts as editable.
    FCanEdit = !FFarm || FFarm->Exchange().CanEdit();
    m_name = FYear ? FYear->Name() : std::string();
    m_typedName.reset();
    FairReport().GetGroups(0).Data().ResetSpanInfo();
    FairReport().Invalidate();
    if (OnFieldsShown) OnFieldsShown();
}

void TFrameTaxYear::edtNameValidate() {
    if (!m_typedName) return;
    const std::string text = *m_typedName;
    // The text is copied out before the reset, and the reset comes before the checks, so refused
    // text is dropped too and a second call does nothing.
    m_typedName.reset();
    if (!FYear || Locked() || text == FYear->Name()) return;
    FYear->SetName(text);
    // Read back from the year, so the field and the title show the name it actually holds.
    m_name = FYear->Name();
    Title().SetObjectName(m_name);
    if (OnFieldsShown) OnFieldsShown();
}

void TFrameTaxYear::TidyUp() {
    TFrameReport::TidyUp();
    // With nothing selected, FYear is left alone and the typed text is not stored.
    if (SelObject()) edtNameValidate();
}

void TFrameTaxYear::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const int row = Cell.Row;
    const int col = Cell.Col;
    if (col == 0 || col == 2)
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    else
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    if (row == 0) InitHeader1Cell(Cell, TReportFormat::rfEdit);

    // The shadow follows the stepped outline of the two blocks.
    if (row == FMaxRow) Cell.Frame.Bottom.Shadow();
    // The heading in column 2 spans to the right edge, so it carries the right shadow itself. Row
    // 6 closes the Jersey block; below it, row 7 has nothing to the right of column 1, so the
    // shadow moves in to that column.
    if (col == FMaxCol) Cell.Frame.Right.Shadow();
    if (row == 0 && col == 2) Cell.Frame.Right.Shadow();
    if (row == JerseyCount && col >= 2) Cell.Frame.Bottom.Shadow();
    if (row == JerseyCount && col == 1) Cell.Frame.BottomRight.Shadow();
    if (row == FMaxRow && col == 1) Cell.Frame.Right.Shadow();

    // Covers every row of the value columns for now; the heading row and the blank corner switch
    // back to display only further down.
    if ((col == 1 || col == 3) && valuesEditable()) {
        Cell.Color = clWhite;
        Cell.SetState(TCellState::csEditable);
    }
    Cell.BlankZero = true;

    if (col == 0 || col == 2) {
        Cell.ColWidth = 1.5;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = "R2Yr+ Steers/Bulls";
    }
    if (row == 0) {
        if (col == 0 || col == 2) {
            Cell.Bold = true;
            Cell.ColSpan = 2;
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.SetText(col == 0 ? "Friesian Dairy" : "Jersey/Other Dairy");
        }
        Cell.SetState(TCellState::csDisplay);
        return;
    }
    // Must return before the caption lookup: row 7 would read index 6 of the Jersey captions,
    // which end at index 5.
    if (row == FMaxRow && col >= 2) {
        // The Jersey block has no seventh class: a blank on the background.
        Cell.ColSpan = 2;
        Cell.Color = Palette().Background.Face();
        Cell.Frame.Right.Hide();
        Cell.Frame.Bottom.Hide();
        Cell.SetText("");
        Cell.SetState(TCellState::csDisplay);
        return;
    }
    if (col == 0) {
        Cell.SetText(FriesianCaptions[static_cast<std::size_t>(row - 1)]);
    } else if (col == 2) {
        Cell.SetText(JerseyCaptions[static_cast<std::size_t>(row - 1)]);
    } else if (const TFarmCashSingle* value = taxYearValueOf(FYear, row, col)) {
        // Rounds the display only; DataAfterEdit stores the number with its decimals.
        Cell.Decimals = 0;
        Cell.SetAsFloat(value->Value());
    }
}

void TFrameTaxYear::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (!valuesEditable()) return;
    TFarmCashSingle* value = taxYearValueOf(FYear, Cell.Row, Cell.Col);
    if (!value) return;
    double number = 0;
    // Text that is not a number was refused by the grid, which keeps the old value.
    if (!Cell.TryAsFloat(number)) return;
    // Values are kept as float, so about seven significant digits of the typed number survive.
    value->SetValue(static_cast<float>(number));
    FairReport().Invalidate();
}

void TFrameTaxYear::GetFootNoteCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader2Cell(Cell, TReportFormat::rfEdit);
    Cell.Frame.Hide();
    Cell.Color = Palette().Background.Face();
    // DrawFootNoteCell paints the cell; the text set below is the same string that it draws in two
    // parts.
    Cell.OwnerDraw = true;
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.SetText(FootnoteText + SourceAddress());
}

void TFrameTaxYear::DrawFootNoteCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (!Cell.Canvas) return;
    Canvas& canvas = *Cell.Canvas;
    canvas.brush().Color = Cell.Color;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(Cell.AsRect());
    // The background is already filled, so the text is drawn without a box of its own.
    canvas.brush().Style = BrushStyle::Clear;
    canvas.font().Bold = false;
    canvas.font().Italic = false;
    canvas.font().Underline = false;
    canvas.font().Color = FootnoteTextColor;
    const int x = Cell.Left + 2;
    const int y = Cell.Top + 2;
    canvas.textOut(x, y, FootnoteText);
    // Measured in the plain font just used for the first part, so the address follows directly.
    // With the cell's left edge at 10 and a text 200 wide, the text starts at 12 and the address
    // at 212.
    const int addressX = x + canvas.textWidth(FootnoteText);
    // A preview shows the address as a blue underlined link; on the screen it stays grey and a
    // line is drawn along the top of the note instead.
    if (Cell.Preview) {
        canvas.font().Color = RGB(0, 0, 255);
        canvas.font().Underline = true;
    } else {
        canvas.pen().Color = FootnoteTextColor;
        canvas.moveTo(Cell.Left, Cell.Top);
        canvas.lineTo(Cell.Right, Cell.Top);
    }
    canvas.textOut(addressX, y, SourceAddress());
    // The canvas outlives this cell, so the underline is not left on for later drawing.
    canvas.font().Underline = false;
}

void TFrameTaxYear::FootNoteClick(RAdudIvaruv&, TReportCellID&) {
    // A click anywhere in the footnote counts, not just on the address; without a handler nothing
    // happens.
    if (OnHelp) OnHelp(*this, HelpPageTAXVAL);
}

}  // namespace verdane
