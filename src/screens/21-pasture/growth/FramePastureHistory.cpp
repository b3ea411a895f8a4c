/*
 * Compares the potential pasture growth of a farm's plan with the library curves kept on that
 * farm, as a chart with a legend (grid group 0) and as a monthly or ten-day table (grid group 1).
 * The constructor wires the grid's callbacks to the cell methods, and Refresh binds plan, farm,
 * periods and calendar from the selection and sizes the table. The grid then asks for cells one at
 * a time, so the cell methods read only what the last Refresh bound. Legend rows and table columns
 * both map to the farm's curve list with an offset of 2, and whatever changes that list has to be
 * followed by Refresh.
 */
#include "screens/21-pasture/growth/FramePastureHistory.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "plot/SmoothInterval.h"
#include "screens/17-dialogs/FPastureGrowthLibrary.h"
#include "screens/21-pasture/growth/GrowthReportSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFramePastureHistory::Class() {
    return DeclareFrameDisplayClass<TFramePastureHistory>(
        "TFramePastureHistory", TFramePlotReport::Class(),
        {"Pasture Growth", "pasturehistory", 339});
}

namespace {

// The grid group every compare-growth screen shows, kept while the program runs.
int g_compareGrowthGroup = 0;

// Puts the remembered group back to 0 when the process state is reset; otherwise the group of the
// last closed screen would carry over. The constant exists only so that the registration runs
// during static initialisation.
[[maybe_unused]] const bool compareGrowthGroupResetRegistered =
    RegisterProcessStateReset("FramePastureHistory.Group", [] { g_compareGrowthGroup = 0; });

constexpr TColor HistoryGrey = RGB(128, 128, 128);
constexpr TColor HistoryHeaderGrey = RGB(224, 224, 224);
constexpr TColor HistoryPlotBackground = RGB(232, 232, 232);
// A curve with this status holds a range instead of a single rate: it is drawn as a spread, listed
// as text and left out of the totals.
constexpr std::uint8_t HistoryRangeStatus = 2;
// Fixed month lengths with a 28-day February, so a curve's total does not depend on the displayed
// years.
constexpr int HistoryDaysOf2001[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Turns values that would round to 0.0 at one decimal into an exact zero, which also drops the
// sign of a tiny negative. For example -0.04 becomes 0, while 0.05 is kept.
float historyShown(float value) {
    return std::fabs(value) < 0.05f ? 0.0f : value;
}

}  // namespace

// Sub-code 0 asks for the whole month. Months without data add nothing, so a curve with 10 in
// January and 20 in February only gives 10 * 31 + 20 * 28 = 870. A range curve has no single rate
// per month, so GetTotalCell keeps those away from here.
double TFramePastureHistory::CurveTotal(TPastureSite& site) {
    double total = 0.0;
    for (int m = 1; m <= 12; ++m)
        if (site.HasData(m, 0))
            total += static_cast<double>(site.GetByMonth(m, 0)) * HistoryDaysOf2001[m - 1];
    return total;
}

// Sets up the fixed layout once. The table starts without data or total rows, since nothing is
// bound before Refresh, and its column counts are set again there for each new number of curves.
// The callbacks capture this object, so they are valid only as long as it lives.
TFramePastureHistory::TFramePastureHistory() {
    UnitAware = true;
    Title().SetCompare(true);
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(0);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    // The chart and legend cells are left out of exports, which leaves the table as the exported
    // content.
    plot.IncludeWhenExporting = false;
    plot.MaxColWidth = 100;
    plot.Data().SetColCount(PlotCols);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    plot.Data().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { PlotClick(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(1);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(3);
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        // Row 0 is the title across all columns, so only clicks on the caption rows below it reach
        // the month header handling.
        if (cell.Row >= 1) MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().SetColCount(FMaxCol + 1);
    table.Total().SetRowCount(0);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    Plot().SetColorBackground(HistoryPlotBackground);
    // Reopens the group that the last destroyed screen stored; a stored value other than 1 selects
    // the plot.
    ClickSubButton(g_compareGrowthGroup == 1);
}

// Stores the group on closing rather than on each change, so of several open screens the one
// destroyed last decides what the next new one shows.
TFramePastureHistory::~TFramePastureHistory() {
    g_compareGrowthGroup = FairReport().SelGroup();
}

int TFramePastureHistory::curveCount() const {
    return FFarm ? FFarm->PastureCurves().Count() : 0;
}

// Gives nullptr for an index outside the list, which lets callers pass a row or column minus 2
// without checking it first. A null farm counts as an empty list, so it is covered too.
TPastureSite* TFramePastureHistory::curve(int index) const {
    if (index < 0 || index >= curveCount()) return nullptr;
    return FFarm->PastureCurves().GetSite(index);
}

TPastureSite* TFramePastureHistory::CurveOfLegendRow(int row) const {
    // Rows 2 to 19: the first 18 curves.
    if (row < 2 || row >= PlotRows) return nullptr;
    // Row 0 is blank and row 1 is the farm's own line, so row 2 is curve 0 and row 19 is curve 17.
    // Further curves still get a table column and a line in the chart, but no legend row.
    return curve(row - 2);
}

// Rows without a curve are ignored. The index passed to DeleteItem has to use the same offset as
// CurveOfLegendRow: row 5 deletes curve 3. Later curves then move up one row and one column, which
// is why the table is sized again at once.
void TFramePastureHistory::CloseCurve(int row) {
    TPastureSite* site = CurveOfLegendRow(row);
    if (!site || !FFarm) return;
    FFarm->PastureCurves().DeleteItem(row - 2);
    Refresh();
}

void TFramePastureHistory::btnLibraryClick() {
    // Prefers the root that owns the shown farm and falls back to the global one when no farm is
    // bound, so the dialog also opens without a usable selection.
    TFarmData* root = FFarm ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (!root) root = FarmData();
    if (!root) return;
    TfrmPastureGrowthLibrary dialog(*root);
    dialog.IsReport = true;
    // The dialog is local and modal, so this callback cannot outlive the call. It updates the
    // chart and table while the dialog is still open.
    dialog.OnRefresh = [this](TfrmPastureGrowthLibrary&) { Refresh(); };
    dialog.ShowModal();
}

// Clears the old binding before reading the selection, so a selection of another kind leaves an
// empty report instead of the previous farm's figures. The column count needs FFarm and the row
// count needs FCal, so both are computed after the binding.
void TFramePastureHistory::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FThisFile = "This File";
    FPlan = nullptr;
    FFarm = nullptr;
    FModelPeriods = nullptr;
    FCal = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    // The source can also bind all farms or a block, but those are turned away here because the
    // comparison needs one farm's curve list.
    if (code == TypeCode::Farm || code == TypeCode::Plan) {
        const TGrowthReportSource source = TGrowthReportSource::Of(selected);
        FPlan = source.Plan;
        FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
        FModelPeriods = source.Periods;
        FCal = source.Cal;
    }
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& table = grid.GetGroups(1);
    // FMaxCol is the last column index, not a count: column 0 is the month, column 1 this farm and
    // the curves follow. Three curves give FMaxCol 4 and therefore 5 columns.
    FMaxCol = curveCount() + 1;
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.Data().SetColCount(FMaxCol + 1);
    table.Total().SetColCount(FMaxCol + 1);
    // Also a last index, with -1 for no rows. Twelve display months in ten-day parts give 36 rows
    // and FMaxRow 35. Non-null periods imply a calendar, because the source binds both or neither.
    FMaxRow = FModelPeriods ? TGrowthMonthRows{FCal, TenDaily}.Count() - 1 : -1;
    table.Data().SetRowCount(FMaxRow + 1);
    table.Total().SetRowCount(FModelPeriods ? 1 : 0);
    // The cell methods set spans that depend on the column count and on TenDaily, so spans
    // recorded for the old layout must be dropped before the grid asks again.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
        grid.GetGroups(g).Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Applies all settings on each drawing, as the same plot serves both screen and print. The bottom
// axis counts days from the start of the display range, from 0 to its length; DrawChart places its
// points on that scale.
void TFramePastureHistory::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetColorBackground(HistoryPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(HistoryGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(1.618f);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha/d");
    left.SetCaption2("(grazing area)");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetMinValue(0.0f);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(range.Days()));
    }
}

void TFramePastureHistory::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FModelPeriods || !FCal) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    plot.AxisLeft().SetMaxValue(FModelPeriods->Display().MaxGrowthRate1());
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            // Pen widths are given in millimetres and converted, so lines look alike on screen and
            // paper. At 4 pixels per mm, 0.5 mm gives 2 pixels; the lower limit of 1 keeps a line
            // visible at coarse resolutions.
            const int thin = std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
            target.pen().Width = thin;
            // Spreads are painted before the lines so that their areas do not cover them. Both
            // loops run backwards, which puts the first curve of the list on top of the others of
            // its kind.
            for (int i = curveCount() - 1; i >= 0; --i)
                if (curve(i)->Status() == HistoryRangeStatus)
                    curve(i)->DrawSpread2(*FCal, plot, TSmoothInterval::siMonthly, true);
            for (int i = curveCount() - 1; i >= 0; --i) {
                target.pen().Width = thin;
                if (curve(i)->Status() != HistoryRangeStatus)
                    curve(i)->Draw2(*FCal, plot, TSmoothInterval::siMonthly, true);
            }
            // This farm's line comes last and thicker, so it stays above the comparison curves.
            // Style and colour are set explicitly because the curves drawn before share the same
            // pen.
            target.pen().Width =
                std::max(1, static_cast<int>(std::lround(0.7 * plot.PixelsPerMm())));
            target.pen().Style = PenStyle::Solid;
            target.pen().Color = plot.ProcessColor(ThisFileColor);
            const TMonthList& months = FCal->Display()->Months();
            const std::int32_t start = FCal->Display()->StartDateInt();
            for (int i = 0; i < months.Count(); ++i) {
                const TMonth& month = *months.GetMonth(i);
                // Sub-code 0 reads whole months, so the chart stays monthly even when the table
                // shows ten-day parts. A month without results is plotted as 0 to keep the line
                // unbroken, whereas the table leaves its cell blank.
                TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month.Code(), 0);
                const float value =
                    set ? set->Data().Pasture().Growth().Pot2().DailyPerFarmHa() : 0.0f;
                // The point sits in the middle of the month, with 1 added to include the last day.
                // A first month running from day 0 to day 30 gives (0 + 31) / 2 = 15.5.
                const float mid = static_cast<float>(month.StartDateInt() - start +
                                                     month.EndDateInt() + 1 - start) /
                                  2.0f;
                const int x = plot.AxisBottom().Position(mid);
                const int y = plot.AxisLeft().Position(value);
                if (i == 0)
                    target.moveTo(x, y);
                else
                    DashedLineTo(target, x, y, month.Dashed());
            }
            target.pen().Width = 1;
        },
        nullptr, false);
    plot.RedrawGrid();
    // The plot object outlives this call, so it must not keep the print mode or a pointer to the
    // caller's canvas.
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

// Decides which cells of the plot group are drawn by DrawPlotCell; the two must agree on rows and
// columns. The chart is one cell at the top left that spans the columns before the legend. In
// preview it takes a single row, and the legend cell of row 0 then draws the entries itself.
void TFramePastureHistory::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    const int rows = cell.Preview ? 1 : PlotRows;
    if (cell.Col == LegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 1) {
            cell.OwnerDraw = true;
            cell.SetText(FThisFile);
        } else if (TPastureSite* site = CurveOfLegendRow(cell.Row)) {
            cell.OwnerDraw = true;
            cell.SetText(site->Caption());
        }
        if (cell.Preview && cell.Row == 0) cell.OwnerDraw = true;
        return;
    }
    if (cell.Col == CloseCol) {
        cell.ColWidth = 0.3;
        if (cell.Preview && CurveOfLegendRow(cell.Row)) cell.OwnerDraw = true;
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = LegendCol;
        cell.RowSpan = rows;
        cell.OwnerDraw = true;
    }
}

void TFramePastureHistory::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == 0 && cell.Row == 0) {
        cell.Draw();
        // The chart is painted over the cell background and the frame afterwards, so the picture
        // cannot cover the border. Anything that is not a preview is drawn with print settings.
        if (cell.Canvas) DrawChart(*cell.Canvas, cell.AsRect(), !cell.Preview);
        cell.DrawFrame();
        return;
    }
    if (cell.Col == CloseCol) {
        cell.Draw();
        if (CurveOfLegendRow(cell.Row)) cell.DrawCloseBox();
        return;
    }
    if (cell.Col != LegendCol) {
        cell.Draw();
        return;
    }
    auto colourOf = [this](int row) {
        if (row == 1) return ThisFileColor;
        TPastureSite* site = CurveOfLegendRow(row);
        return site ? site->DrawColor() : clWhite;
    };
    if (cell.Preview && cell.Row == 0) {
        // The loop below overwrites the cell's rectangle for each entry, so the original edges are
        // saved first. The height is split into 20 equal slots: with 400 pixels each is 20 high
        // and row 2 starts 40 below the top. A cell lower than 20 pixels gets a height of 0 and no
        // entries.
        const int top = cell.Top;
        const int left = cell.Left;
        const int right = cell.Right;
        const int height = (cell.Bottom - cell.Top) / PlotRows;
        cell.Draw();
        for (int row = 1; row < PlotRows && height > 0; ++row) {
            // Curves fill the legend without gaps, so the first row without one ends the list.
            // This check also guarantees that the caption lookup below has a curve.
            if (row > 1 && !CurveOfLegendRow(row)) break;
            cell.Left = left;
            cell.Right = right;
            cell.Top = top + row * height;
            cell.Bottom = cell.Top + height;
            cell.SetText(row == 1 ? FThisFile : CurveOfLegendRow(row)->Caption());
            cell.Frame.Hide();
            cell.DrawLegendItem(colourOf(row));
        }
        return;
    }
    if (cell.Row == 1 || CurveOfLegendRow(cell.Row)) {
        cell.DrawLegendItem(colourOf(cell.Row));
        return;
    }
    cell.Draw();
}

void TFramePastureHistory::PlotClick(TReportCellID& cell) {
    if (cell.Col == CloseCol) CloseCurve(cell.Row);
}

std::string TFramePastureHistory::columnCaption(int col) const {
    if (col == 1) return FThisFile;
    TPastureSite* site = curve(col - 2);
    return site ? site->Caption() : std::string();
}

void TFramePastureHistory::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Color = HistoryHeaderGrey;
    cell.Frame.Hide();
    // Cells outside the table keep the basic header style set above and get no text or border.
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 2) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 2) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == 0) {
        if (cell.Col == 0) {
            cell.ColSpan = FMaxCol + 1;
            cell.SetText("Potential Growth (kg DM/ha/d)");
        }
        return;
    }
    if (cell.Col == 0) {
        if (cell.Row == 1) {
            // The month caption covers both caption rows, so the cell in row 2 stays empty. The
            // curve captions use those two rows for their first and second line.
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            cell.SetText("Month");
        }
        return;
    }
    std::string line1;
    std::string line2;
    SplitInTwoLines(columnCaption(cell.Col), line1, line2);
    cell.SetText(cell.Row == 1 ? line1 : line2);
}

// Fills one table cell from the row's month and ten-day part. The Init calls reset the cell's
// style, so shading, borders and alignment must be set after them.
void TFramePastureHistory::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || !FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 ||
        cell.Col > FMaxCol)
        return;
    const TGrowthMonthRows rows{FCal, TenDaily};
    const TMonth* month = rows.MonthOf(cell.Row);
    if (!month) return;
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfClassic);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        cell.Alignment = TCellAlignment::caCenter;
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
        if (TenDaily) {
            cell.Color = clWhite;
            // A month has three rows in ten-day mode. Only the first carries the caption and spans
            // all three, so rows 3, 4 and 5 share the label of the second month.
            if (cell.Row % 3 != 0) return;
            cell.RowSpan = 3;
            cell.Frame.Bottom.Show();
        }
        cell.SetText(FormatDateTime("mmm", month->StartDate()));
        return;
    }
    InitDataCell(cell, TReportFormat::rfClassic, month->Era());
    cell.Frame.Hide();
    cell.Color = shade;
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    if (TenDaily) {
        if (cell.Row % 3 == 0) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = HistoryGrey;
        }
        if (cell.Row % 3 == 2) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = HistoryGrey;
        }
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = 1;
    cell.WideStr = "0000";
    const std::int32_t subCode = rows.SubCodeOf(cell.Row);
    if (cell.Col == 1) {
        if (TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->Code(), subCode))
            cell.SetAsFloat(historyShown(set->Data().Pasture().Growth().Pot2().DailyPerFarmHa()));
        return;
    }
    TPastureSite* site = curve(cell.Col - 2);
    if (!site) return;
    // Curves are read by calendar month without a year, so a display range longer than a year
    // repeats the same values.
    const std::int32_t m = MonthCodeMonth(month->Code());
    if (site->Status() == HistoryRangeStatus) {
        cell.WideStr = "00.0 - 00.0";
        cell.SetText(site->GetRange(m, subCode));
    } else if (site->HasData(m, subCode)) {
        cell.SetAsFloat(site->GetByMonth(m, subCode));
    }
}

void TFramePastureHistory::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (!FModelPeriods || cell.Col < 0 || cell.Col > FMaxCol || cell.Row != 0) return;
    cell.Color = clWhite;
    cell.Frame.Top.Show();
    if (cell.Preview) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        cell.Alignment = TCellAlignment::caCenter;
        cell.SetText("Total (kg DM/ha)");
        return;
    }
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = 0;
    // A total of zero is printed as a figure, which sets it apart from the blank total of a range
    // curve.
    cell.BlankZero = false;
    if (cell.Col == 1) {
        // This total covers the display period, while a curve's total covers January to December
        // whatever period is shown.
        cell.SetAsFloat(FModelPeriods->Display().Data().Pasture().Growth().Pot2().PerFarmHa());
        return;
    }
    TPastureSite* site = curve(cell.Col - 2);
    if (site && site->Status() != HistoryRangeStatus) cell.SetAsFloat(CurveTotal(*site));
}

}  // namespace verdane
