/*
 * Shows a farm's stored calving spreads as a table for export and printing, and one selected
 * spread as an editable week table with a plot beside it. In the detail, Refresh must run before
 * any cell is asked for or drawn: it finds the spread and sets the row count, the median row's
 * index and the axis maxima that the cell handlers and the plot read. A typed share goes from
 * DataAfterEdit into the week's period, the records are reconciled, and Refresh lays everything
 * out again. Both screens take their object from the selection by a checked cast and show no rows
 * when it is of another type.
 */
#include "screens/19-reproduction/FrameCalvingSpreads.h"

#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameCalvingSpreads::Class() {
    return DeclareFrameDisplayClass<TFrameCalvingSpreads>(
        "TFrameCalvingSpreads", TFrameList::Class(), {"Calving Spreads", "calvspread", 211});
}

const TFrameDisplayClass& TFrameCalvingSpread::Class() {
    return DeclareFrameDisplayClass<TFrameCalvingSpread>("TFrameCalvingSpread",
                                                         TFramePlotReport::Class());
}

namespace {

constexpr int SpreadListColumns = 3;
// Columns 0 to 2 hold the week table, 3 to 9 the plot (start 3, span 7) and 10 the legend. A
// change to one of these constants has to keep that sum at 11.
constexpr int SpreadDetailColumns = 11;
constexpr int SpreadPlotColumn = 3;
constexpr int SpreadPlotColumnSpan = 7;
constexpr int SpreadLegendColumn = 10;

// Shared by the list's third column and the detail's bottom row, so both give the median with the
// same single decimal.
std::string spreadMedianCaption(TMatingSpread& spread) {
    return FormatFloat("0.0", spread.Weeks().Median());
}

}  // namespace

// ---- The list ----

TFrameCalvingSpreads::TFrameCalvingSpreads() {
    FSubFrameClass = &TFrameCalvingSpread::Class();
    FSubCaption = "Calving Spread";
    FImageIndex = 5;
    FHasTable = false;
    HideTabs = true;
    btnNew11().SetWidth(125);

    // The table exists for the outputs only.
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(SpreadListColumns);
    group.ColHeader().SetRowCount(1);
    group.Data().SetColCount(SpreadListColumns);
    // The table starts without rows; Refresh gives it one row per stored spread.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
}

TFrameCalvingSpreads::~TFrameCalvingSpreads() = default;

// Null means that the selected object is not a farm. Refresh, the row lookup and both exports test
// for it, and GetList passes it on.
TMatingSpreadList* TFrameCalvingSpreads::spreads() const {
    auto* farm = dynamic_cast<TFarm*>(SelObject());
    return farm ? &farm->MatingSpreads() : nullptr;
}

TStoreList* TFrameCalvingSpreads::GetList() {
    return spreads();
}

// Gives null for a row outside the list, so GetDataCell can leave such a cell as it is.
TMatingSpread* TFrameCalvingSpreads::spreadOfRow(int row) const {
    TMatingSpreadList* list = spreads();
    if (!list || row < 0 || row >= list->Count()) return nullptr;
    return list->GetSpread(row);
}

void TFrameCalvingSpreads::Refresh() {
    TFrameList::Refresh();
    TMatingSpreadList* list = spreads();
    EnableOutputs(false, list != nullptr);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(list ? list->Count() : 0);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameCalvingSpreads::GetCSV1(std::vector<std::string>& Lines) {
    // Without a farm the qualified call goes past TFrameList to TFrameDisplay's own version,
    // because the list version would need a list. ExportToFile chooses in the same way.
    if (spreads())
        TFrameList::GetCSV1(Lines);
    else
        TFrameDisplay::GetCSV1(Lines);
}

void TFrameCalvingSpreads::ExportToFile(std::ostream& F, bool DataOnly) {
    if (spreads())
        TFrameList::ExportToFile(F, DataOnly);
    else
        TFrameDisplay::ExportToFile(F, DataOnly);
}

void TFrameCalvingSpreads::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    static const char* const captions[SpreadListColumns] = {"Name", "Weeks", "Median Calving Week"};
    if (cell.Col == 0) cell.ColWidth = 2;
    // The range test comes before the array access, as captions has just three entries.
    if (cell.Col >= 0 && cell.Col < SpreadListColumns) cell.SetText(captions[cell.Col]);
}

void TFrameCalvingSpreads::GetDataCell(TReportCell& cell) {
    TMatingSpread* spread = spreadOfRow(cell.Row);
    if (!spread) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 2;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(spread->Name());
        case 1:
            return cell.SetAsInteger(spread->Weeks().Count1());
        case 2:
            return cell.SetText(spreadMedianCaption(*spread));
        default:
            return;
    }
}

// ---- The detail ----

TFrameCalvingSpread::TFrameCalvingSpread() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& data = group.Data();
    data.SetColCount(SpreadDetailColumns);
    // No rows until Refresh has found a spread; the handlers below also return or draw plainly
    // while FSpread is null.
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };

    TPlotFrame& plot = Plot();
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetCaption1("Weeks");
    bottom.SetShowGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("% Calved");
    left.SetRotateCaptions(true);
    // Only the right axis draws grid lines across the plot, so they mark the cumulative scale of 0
    // to 100, not the left scale, whose maximum changes with the spread.
    left.SetShowGrid(false);
    TPlotAxis& right = plot.AxisRight();
    right.SetCaption1("% Cumulative");
    right.SetRotateCaptions(true);
    right.SetShowGrid(true);
    right.SetShowCaptions(true);
    right.SetShowLabels(true);
}

TFrameCalvingSpread::~TFrameCalvingSpread() = default;

void TFrameCalvingSpread::edtNameValidate(const std::string& text) {
    // The pending text is dropped first, even when the view is locked, so TidyUp does not hand it
    // in a second time. The name shown is then read back from the spread, not taken from the text.
    m_typedName.reset();
    if (!FSpread || Locked()) return;
    FSpread->SetName(text);
    m_name = FSpread->Name();
}

void TFrameCalvingSpread::TidyUp() {
    TFramePlotReport::TidyUp();
    // edtNameChange merely keeps the text, so a name typed just before the page is left would be
    // lost without this step.
    if (m_typedName) edtNameValidate(*m_typedName);
}

void TFrameCalvingSpread::RefreshScale() {
    TFramePlotReport::RefreshScale();
    FrameResize();
}

void TFrameCalvingSpread::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FSpread = dynamic_cast<TMatingSpread*>(SelObject());
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    // A refresh throws away typed text that was not validated; a name to be kept has to pass
    // through edtNameValidate or TidyUp first.
    m_typedName.reset();
    if (!FSpread) {
        data.SetRowCount(0);
        FairReport().Invalidate();
        return;
    }
    Title().SetPageName("");
    m_name = FSpread->Name();
    // Records without a calving share stay: only an edit deletes them, never a look.
    TMatingPeriodList& weeks = FSpread->Weeks();
    // Row 0 is the heading, then come the week rows, then the median row. With 10 weeks there are
    // 17 week rows, FMaxRow is 18 and the band has 19 rows; with 20 weeks the figures are 20, 21
    // and 22.
    m_weekRows = std::max(weeks.Count(), MinWeekRows);
    FMaxRow = m_weekRows + 1;
    data.SetRowCount(m_weekRows + 2);
    // The plot cell's row span depends on FMaxRow, so spans worked out for the former row count
    // must not stay.
    data.ResetSpanInfo();

    // Leaves headroom above the tallest bar, in steps of ten and at most 100. A maximum share of
    // 35 gives 48.5 / 10, cut to 4, so 40; a share of 95 gives 110, capped at 100; a share of 0
    // still gives 10.
    m_leftMax = static_cast<float>(
        std::min<std::int64_t>(100, 10 * Trunc((1.1 * weeks.CalvingPctMax() + 10) / 10)));
    // The axis is at least five weeks wide, so a very short spread does not stretch over the whole
    // plot.
    m_bottomMax = static_cast<float>(std::max(weeks.Count1(), 5));
    TPlotFrame& plot = Plot();
    plot.AxisLeft().SetMaxValue(m_leftMax);
    plot.AxisRight().SetMaxValue(100);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMaxValue(m_bottomMax);
    // Automatic spacing is turned off so that the fixed spacing of 1 holds: one tick and one label
    // per week.
    bottom.SetAutoLabel(false);
    bottom.SetAutoMajorTick(false);
    bottom.SetAutoMinorTick(false);
    bottom.SetLabelSpace(1);
    bottom.SetMajorTickSpace(1);
    bottom.SetMinorTickSpace(1);
    bottom.SetShowLabels(true);
    FairReport().Invalidate();
}

// Needs a spread. A week past the last period gives the total of all periods, since the loop also
// stops at the list's end.
float TFrameCalvingSpread::cumulativeTo(int week) const {
    TMatingPeriodList& weeks = FSpread->Weeks();
    float sum = 0;
    for (int i = 0; i <= week && i < weeks.Count(); ++i) sum += weeks.GetPeriod(i)->CalvingPct();
    return sum;
}

void TFrameCalvingSpread::GetDataCell(TReportCell& cell) {
    if (!FSpread) return;
    InitBasicCell(cell);
    cell.Decimals = 0;
    if (cell.Col == SpreadLegendColumn) cell.ColWidth = 1.5;

    if (cell.Col == SpreadPlotColumn) {
        // One cell in row 0 carries the whole plot: it spans columns 3 to 9 and, with FMaxRow + 1
        // rows, the full height of the band. The other rows of this column lie under it and need
        // no content.
        if (cell.Row != 0) return;
        cell.ColSpan = SpreadPlotColumnSpan;
        cell.RowSpan = FMaxRow + 1;
        cell.OwnerDraw = true;
        cell.Color = clWhite;
        cell.Frame.Right.Hide();
        cell.Frame.Bottom.Shadow();
        return;
    }
    if (cell.Col == SpreadLegendColumn) {
        cell.Frame.SetVisible(false);
        cell.Frame.Right.Shadow();
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 1 || cell.Row == 2) {
            cell.SetText(cell.Row == 1 ? "% per Week" : "% Cumulative");
            // DrawDataCell tests for the same two rows and draws them as legend items in the bar's
            // and the line's colour, so the two conditions must change together.
            cell.OwnerDraw = true;
        }
        return;
    }
    if (cell.Col > SpreadPlotColumn) return;

    if (cell.Row == 0) {
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        cell.Bold = true;
        static const char* const captions[3] = {"Week", "% Calved", "% Cumulative"};
        return cell.SetText(captions[cell.Col]);
    }
    if (cell.Row == FMaxRow) {
        if (cell.Col != 0) return;
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        cell.ColSpan = 3;
        cell.Frame.Bottom.Shadow();
        return cell.SetText("Median Calving Week " + spreadMedianCaption(*FSpread));
    }

    // A week row: week index i.
    const int week = cell.Row - 1;
    if (cell.Col == 0 || cell.Row == 1)
        InitHeader1Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    if (cell.Col == 0) return cell.SetAsInteger(cell.Row);
    TMatingPeriodList& weeks = FSpread->Weeks();
    const int count1 = weeks.Count1();
    // The weeks before Count1 and the one right after them are open, provided the list has a
    // period there. With Count1 at 6, rows 1 to 7 are open and the rest are shaded; the extra row
    // is where a spread can be made longer.
    if (week > count1 || week >= weeks.Count()) {
        cell.Shaded = true;
        return;
    }
    if (cell.Col == 1) {
        // The extra week after the counted ones shows an empty cell instead of a 0.
        cell.BlankZero = week == count1;
        // This is the value that DataAfterEdit writes, while the cumulative column and the plot
        // add up CalvingPct.
        cell.SetAsFloat(weeks.GetPeriod(week)->ExpectedNumber());
        if (!Locked()) {
            cell.Color = clWhite;
            cell.SetState(TCellState::csEditable);
        }
        return;
    }
    cell.Color = clInputFill;
    cell.SetAsFloat(cumulativeTo(week));
}

void TFrameCalvingSpread::DrawDataCell(TReportCellDraw& cell) {
    if (!FSpread) return cell.Draw();
    if (cell.Col == SpreadPlotColumn) return paintPlot(cell);
    if (cell.Col == SpreadLegendColumn && (cell.Row == 1 || cell.Row == 2)) {
        cell.DrawLegendItem(cell.Row == 1 ? BarColor : LineColor);
        return;
    }
    cell.Draw();
}

void TFrameCalvingSpread::paintPlot(TReportCellDraw& cell) {
    cell.Draw();
    if (!cell.Canvas) return;
    Canvas& canvas = *cell.Canvas;
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    plot.SetSolidGrids(!cell.Preview);
    const TRect box = cell.AsRect();
    // The plot borrows the cell's canvas for this one paint. It is set back to null at the end, so
    // the plot keeps no pointer to a canvas that may be gone by then.
    plot.SetCanvas(&canvas);
    plot.SetPaintRect(box);
    plot.SetSourceRect(box);
    plot.Paint();
    TMatingPeriodList& weeks = FSpread->Weeks();
    const int count = weeks.Count();
    // The loops below run over every period, which can be more than the bottom axis shows, so bars
    // and line are cut off at the plot's edge.
    plot.SetClippingRegion(canvas);
    int previous = 0;
    for (int i = 0; i < count; ++i)
        plot.DrawBar(static_cast<float>(i), static_cast<float>(i + 1),
                     weeks.GetPeriod(i)->CalvingPct(), BarColor, BrushStyle::Clear, i == 0,
                     i == count - 1, previous);
    canvas.pen() = Pen{plot.ProcessColor(LineColor), 2, PenStyle::Solid};
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& right = plot.AxisRight();
    // The line starts at zero and reaches each week's sum at the week's right edge, measured on
    // the right axis. Shares of 10 and 30 give the points (1, 10) and (2, 40).
    canvas.moveTo(bottom.Position(0), right.Position(0));
    float sum = 0;
    for (int k = 1; k <= count; ++k) {
        sum += weeks.GetPeriod(k - 1)->CalvingPct();
        canvas.lineTo(bottom.Position(static_cast<float>(k)), right.Position(sum));
    }
    canvas.pen().Width = 1;
    plot.ClearClippingRegion(canvas);
    // The grid is drawn again after the bars, which would otherwise cover its lines.
    plot.RedrawGrid();
    plot.SetCanvas(nullptr);
}

void TFrameCalvingSpread::DataAfterEdit(TReportCellEdit& cell) {
    if (!FSpread || Locked() || cell.Col != 1) return;
    const int week = cell.Row - 1;
    TMatingPeriodList& weeks = FSpread->Weeks();
    // The same range that GetDataCell leaves open for typing, checked again before the period is
    // used.
    if (week < 0 || week > weeks.Count1() || week >= weeks.Count()) return;
    FairReport().SetFocus();
    const std::optional<double> entered = EnteredNumber(cell);
    // Refused text ends the edit here, before the spread has been touched.
    if (!entered) return;
    weeks.GetPeriod(week)->SetExpectedNumber(static_cast<float>(*entered));
    TMatingRecordList& records = FSpread->Records();
    records.Reconcile();
    // What the edit left without a calving share goes now, not at a later look.
    if (records.DeleteEmpties()) FSpread->TouchSets();
    Refresh();
}

}  // namespace verdane
