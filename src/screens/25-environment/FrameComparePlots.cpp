/*
 * Lays out and paints a comparison page: a plot with a legend and a table by month, both fed from
 * one item list. Refresh rebuilds that list from the selected object, sizes the table to match and
 * then hands over to RefreshMember. From then on the grid asks for cells through the handlers set
 * in the constructor, which read FItems, m_rows, FMaxRow and FMaxCol as Refresh left them. A
 * derived class supplies the figures through FarmValue and the lines through PaintMember.
 */
#include "screens/25-environment/FrameComparePlots.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/CompareItemList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockPeriodList.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

namespace {

constexpr int CPPlotGroup = 0;
constexpr int CPTableGroup = 1;
constexpr int CPPlotRows = 20;
constexpr int CPPlotCols = 7;
// The legend is the last of the seven plot columns. Its index also serves as the column span of
// the plot, so it must change together with CPPlotCols.
constexpr int CPLegendCol = 6;
constexpr TColor CPGrey = RGB(128, 128, 128);
constexpr TColor CPPlotBackground = RGB(232, 232, 232);

}  // namespace

TSmoothInterval ComparePlotsSmoothOfTag(int tag) {
    if (tag == 1) return TSmoothInterval::siTenDaily;
    if (tag == 2) return TSmoothInterval::siMonthly;
    return TSmoothInterval::siDaily;
}

// The derived object does not exist yet at this point, so pure virtuals such as FarmValue must not
// be called here. The handlers capture this and reach them later, when the grid asks for a cell.
TFrameComparePlots::TFrameComparePlots(const std::string& topCaption, float leftMin, float leftMax,
                                       const std::string& leftCaption, int totalRows)
    : FItems(std::make_unique<TCompareItemList>()), m_totalRows(totalRows) {
    Title().SetCompare(true);
    FMonthHeaderCol = 0;

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(CPPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(CPPlotRows);
    plot.Data().SetColCount(CPPlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetComparePlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) {
        DrawComparePlotCell(cell);
    };

    RAdudIvaruvGroup& table = grid.GetGroups(CPTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    // The header and data counts are starting values; Refresh replaces them once the items and the
    // calendar are known.
    table.ColHeader().SetRowCount(3);
    table.ColHeader().SetColCount(3);
    table.FootNote().SetRowCount(0);
    table.Data().SetRowCount(13);
    table.Data().SetColCount(3);
    table.Total().SetRowCount(totalRows);
    table.Total().SetColCount(3);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetCompareHeaderCell(cell);
    };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCompareDataCell(cell); };

    TPlotFrame& frame = Plot();
    frame.SetColorBackground(CPPlotBackground);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(CPGrey);
    frame.SetAspectRatio(1.618f);
    frame.AxisTop().SetCaption1(topCaption);
    frame.AxisLeft().SetMinValue(leftMin);
    frame.AxisLeft().SetMaxValue(leftMax);
    frame.AxisLeft().SetCaption1(leftCaption);
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);
}

// Defined here because the header only forward declares TCompareItemList, and unique_ptr needs the
// complete type to delete it.
TFrameComparePlots::~TFrameComparePlots() = default;

// The list's own calendar wins, then the farm data root, then a farm object. Refresh clears the
// first one before it fills the list, so the previous selection's calendar is not picked up. The
// result can be null, and the callers in this class test for that.
TCalendar* TFrameComparePlots::Cal() const {
    if (FItems->Cal) return FItems->Cal;
    if (auto* root = dynamic_cast<TFarmData*>(SelObject())) return &root->Cal();
    if (auto* object = dynamic_cast<TFarmObject*>(SelObject())) return object->Cal();
    return nullptr;
}

void TFrameComparePlots::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);

    FItems->Clear();
    FItems->Cal = nullptr;
    FPlan = nullptr;
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    FIsFarms = named && named->Code() == TypeCode::AllFarms;
    auto* root = dynamic_cast<TFarmData*>(SelObject());
    // Comparing farms leaves FPlan null, which also skips the fill with units below. A selected
    // farm stands for its plan; any object that is neither farm nor plan leaves the list empty.
    if (FIsFarms && root) {
        FItems->FillWithFarms(*root);
    } else if (auto* farm = dynamic_cast<TFarm*>(SelObject())) {
        FPlan = farm->Plan();
    } else {
        FPlan = dynamic_cast<TPlan*>(SelObject());
    }
    if (FPlan) FItems->FillWithUnits(*FPlan, false);
    for (int i = 0; i < FItems->Count(); ++i) {
        TCompareItem& item = FItems->GetItem(i);
        // Items without data, such as the difference, have no periods to bring up to date. For the
        // others this must happen before RefreshMember runs.
        if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods) continue;
        item.StockPeriods->EnsureFilled().RenewSets();
        item.ModelPeriods->EnsureFilled().RenewSets();
    }
    // Tick boxes need a plan with at least three data columns, so a comparison of farms never
    // shows them. They add a third header row.
    FShowTickBoxes = FPlan && FItems->DataCount() > 2;

    // Column 0 holds the months, so item i sits in column i + 1. Two farms and their difference
    // make three items, which gives FMaxCol 3 and FColCount 4.
    FMaxCol = FItems->Count();
    FColCount = FMaxCol + 1;
    RAdudIvaruvGroup& table = grid.GetGroups(CPTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FColCount);
    // Twelve months give 12 rows, or 36 with TenDaily. Without a calendar FMaxRow becomes -1, and
    // GetCompareDataCell then returns at once for any row.
    m_rows = Cal() ? SuppMonthRows(*Cal(), TenDaily) : std::vector<TSuppMonthRow>{};
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    table.ColHeader().SetRowCount(FShowTickBoxes ? 3 : 2);
    table.Data().SetRowCount(FMaxRow + 1);
    table.Total().SetRowCount(m_totalRows);
    // Cells set spans that depend on the mode, such as three rows per month with TenDaily, so
    // spans from the former layout must go.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    table.Total().ResetSpanInfo();
    if (FIsFarms && root && root->RangeWarning()) grid.FootNote().SetRowCount(1);

    m_isLinesStale = true;
    RefreshMember();
    grid.Invalidate();
}

bool TFrameComparePlots::DifferenceValue(int row, float& value) {
    value = 0.0f;
    // The difference column is an item itself, so fewer than three items means there is no pair to
    // subtract. Values of 12 and 15 give 3.
    if (FItems->Count() < 3) return false;
    float first = 0.0f;
    float second = 0.0f;
    if (!FarmValue(FItems->GetItem(0), row, first) || !FarmValue(FItems->GetItem(1), row, second))
        return false;
    value = second - first;
    return true;
}

std::int32_t TFrameComparePlots::ShiftedDay(const TCompareItem& item, std::int32_t day) const {
    const int offsetYears = FIsFarms && item.Cal ? item.Cal->OffsetYears() : 0;
    if (offsetYears == 0) return day;
    // An offset of 2 years moves the day back 24 calendar months, not a fixed 730 days, so leap
    // years do not disturb it. The floor gives a whole day number before the cast.
    return static_cast<std::int32_t>(
        std::floor(IncMonth(static_cast<double>(day), -12 * offsetYears)));
}

int TFrameComparePlots::PenWidth(TPlotFrame& plot) const {
    // Half a millimetre in whole pixels: 4 pixels per mm give 2, and 12 give 6.
    return static_cast<int>(std::lround(plot.PixelsPerMm() * 0.5f));
}

// ---- Group 0: the plot and legend ----

void TFrameComparePlots::GetComparePlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    cell.OwnerDraw = true;
    if (cell.Col == CPLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == CPPlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        // Row 0 stays blank, so item i is named in row i + 1. DrawComparePlotCell uses the same
        // offset and must change together with this.
        if (cell.Row >= 1 && cell.Row <= FItems->Count()) {
            const TCompareItem& item = FItems->GetItem(cell.Row - 1);
            if (item.IsData()) cell.SetText(item.Name);
        }
        return;
    }
    // One cell carries the whole plot by spanning the 6 columns before the legend and all 20 rows.
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = CPLegendCol;
        cell.RowSpan = CPPlotRows;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameComparePlots::DrawComparePlotCell(TReportCellDraw& cell) {
    if (cell.Col == CPLegendCol) {
        if (cell.Row >= 1 && cell.Row <= FItems->Count() && FItems->GetItem(cell.Row - 1).IsData())
            cell.DrawLegendItem(FItems->GetItem(cell.Row - 1).LineColor);
        else
            cell.Draw();
        return;
    }
    if (cell.Col != 0 || cell.Row != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    DrawComparePlot(cell);
}

void TFrameComparePlots::DrawComparePlot(TReportCellDraw& cell) {
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    TCalendar* cal = Cal();
    if (FItems->None() || !cal) return cell.DrawFrame();
    const bool printing = !cell.Preview;
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    TPlotAxis& bottom = plot.AxisBottom();
    const TMonthRange& display = *cal->Display();
    // The bottom axis counts days from the start of the display, and PaintSmoothLines subtracts
    // the same start date. SetUpPlotAxes comes after these lines, so a derived class can override
    // them.
    bottom.SetMinValue(0.0f);
    bottom.SetStartMonth(display.StartMonth());
    bottom.SetStartYear(display.StartYear());
    bottom.SetMaxValue(static_cast<float>(display.Days()));
    SetUpPlotAxes(plot);
    // The destructor runs on every way out from here, an exception included. The plot outlives
    // this call, so it must not keep a pointer to the canvas of the cell being drawn.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
        }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box,
        [this, &plot](Canvas&, const TRect&) {
            if (plot.Canvas()) PaintMember(plot);
        },
        nullptr, false);
    // The lines were painted over the grid, so the grid is drawn again and the cell frame goes on
    // last. The guard above has not run yet, so it does not take the canvas away too early.
    plot.RedrawGrid();
    cell.DrawFrame();
}

void TFrameComparePlots::PaintSmoothLines(TPlotFrame& plot, TSmoothLineList& lines) {
    Canvas* target = plot.Canvas();
    TCalendar* cal = Cal();
    if (!target || !cal) return;
    Canvas& canvas = *target;
    const std::int32_t start = cal->Display()->StartDateInt();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    int line = 0;
    // The line index advances for data items only, since the difference has a column but no line.
    // The lines must therefore be in the order of the data items.
    for (int c = 0; c < FItems->Count() && line < lines.Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        canvas.pen().Style = PenStyle::Solid;
        canvas.pen().Width = PenWidth(plot);
        canvas.pen().Color = plot.ProcessColor(item.LineColor);
        TSmoothPeriodList& periods = lines.GetLine(line++).Output();
        for (int i = 0; i < periods.Count(); ++i) {
            // A period 10 days after the start runs flat from 10 to 11, and the next period's
            // first lineTo joins the two steps. The moveTo for the first period keeps it apart
            // from the line of the item before.
            const float at = static_cast<float>(periods.GetPeriod(i).DateInt() - start);
            const int x1 = bottom.Position(at);
            const int x2 = bottom.Position(at + 1.0f);
            const int y = left.Position(periods.GetPeriod(i).Value());
            if (i == 0)
                canvas.moveTo(x1, y);
            else
                canvas.lineTo(x1, y);
            canvas.lineTo(x2, y);
        }
    }
    canvas.pen().Width = 1;
}

// ---- Group 1: the table ----

void TFrameComparePlots::GetCompareHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        cell.OwnerDraw = cell.Row == 0;
        return cell.SetText(cell.Row == 0 ? UnitText() : cell.Row == 1 ? DenomText() : "");
    }
    if (cell.Col > FItems->Count()) return;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    cell.Color = item.BackColor;
    // When printing, a disabled item loses its column through a width of 0. In the preview the
    // column stays, with its figures in grey.
    if (!cell.Preview && !item.Enabled) cell.ColWidth = 0;
    if (item.Difference) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        return cell.SetText(item.Name1());
    }
    if (cell.Row < 2) cell.SetText(cell.Row == 0 ? item.Name1() : item.Name2());
}

void TFrameComparePlots::GetCompareDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.BlankZero = true;
    cell.Frame.Hide();
    if (TenDaily) {
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = CPGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = CPGrey;
        }
        if (cell.Col == 0) cell.Frame.Right.Show();
        if (cell.Col == 1) cell.Frame.Left.Show();
    }
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) {
        if (m_totalRows > 0)
            cell.Frame.Bottom.Show();
        else
            cell.Frame.Bottom.Shadow();
    }
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    // Odd rows are shaded. With TenDaily the month column stays white, because one cell there
    // covers three rows of both kinds.
    const bool isPlain = cell.Row % 2 == 0 || (TenDaily && cell.Col == 0);
    cell.Color = isPlain ? clWhite : GetRowShading(cell.Preview);
    cell.Decimals = Decimals();
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // The first third carries the month name over three rows and the other two stop here.
            // The span covers the last row's own cell, so the bottom shadow is set on the spanning
            // one: with 36 rows FMaxRow is 35, and the last month starts at row 33.
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
            if (cell.Row + 2 >= FMaxRow && m_totalRows == 0) cell.Frame.Bottom.Shadow();
        }
        const auto* root = dynamic_cast<TFarmData*>(SelObject());
        const bool aligned = FIsFarms && root && root->AlignYears();
        if (month.Month)
            cell.SetText(aligned ? month.Month->AsString4() : month.Month->AsString3());
        return;
    }
    if (cell.Col > FItems->Count()) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    cell.TextColor = item.Enabled ? clBlack : CPGrey;
    float value = 0.0f;
    if (item.IsData()) {
        if (FarmValue(item, cell.Row, value)) cell.SetAsFloat(value);
        return;
    }
    if (item.Difference && DifferenceValue(cell.Row, value)) cell.SetAsFloat(value);
}

}  // namespace verdane
