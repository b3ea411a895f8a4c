/*
 * Shows potential growth as curves above an editable table and writes what is typed into the
 * blocks' daily growth series. Refresh derives everything from the selection: plan, period list,
 * decay list, kinds of row and column widths, and the plot and table callbacks read that state. An
 * edit passes from TableAfterEdit to editAnnual, editMonth or EditDecay, which log it and save a
 * snapshot before changing data. Growth figures and curves are then read back from the model
 * periods, not from the typed value. Plot and table share one set of widths, which keeps each
 * month's curve above its column.
 */
#include "screens/21-pasture/growth/FramePastureGrowth2.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureTypeList.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/17-dialogs/FPastureGrowthLibrary.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/CoverPlotColumns.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFramePastureGrowth2::Class() {
    return DeclareFrameDisplayClass<TFramePastureGrowth2>(
        "TFramePastureGrowth2", TFrameReport::Class(),
        {"Potential Pasture Growth", "pasturegrowth", 338});
}

namespace {

constexpr TColor GrowthCaptionGrey = RGB(224, 224, 224);
constexpr TColor GrowthReadOnlyFill = RGB(255, 255, 224);
constexpr TColor GrowthBaseColor = RGB(238, 126, 123);
constexpr TColor GrowthPotentialColor = RGB(46, 139, 87);
constexpr const char* GrowthSmoothSetting = "smoothpgr";

// A type other than pgrPot1 is read as Pot2, so callers should pass one of those two.
float growthDailyOf(TModelPeriodSet& set, TPGRType type) {
    TGrowthData& growth = set.Data().Pasture().Growth();
    return (type == TPGRType::pgrPot1 ? growth.Pot1() : growth.Pot2()).DailyPerFarmHa();
}

// The same reading for a single model period, which the daily curve needs; the other overload
// serves months and ten-day parts.
float growthDailyOf(TModelPeriod& period, TPGRType type) {
    TGrowthData& growth = period.Data().Pasture().Growth();
    return (type == TPGRType::pgrPot1 ? growth.Pot1() : growth.Pot2()).DailyPerFarmHa();
}

// The model's decay of a period as a percentage of its start cover.
float growthDecayPctOf(TModelPeriodSet& set) {
    TPastureData& pasture = set.Data().Pasture();
    const float start = pasture.StartCover();
    // Without start cover there is nothing to take a percentage of, and the division below would
    // fail.
    if (start <= 0.0f) return 0.0f;
    // A decay of 30 from a start cover of 2000 gives 1.5 percent. Negative and negligible results
    // become exactly 0 on the next line.
    const float pct = pasture.Growth().Decay2().PerGrazeHa() / start * 100.0f;
    return pct < 0.0001f ? 0.0f : pct;
}

// Compares two rates as they appear with one decimal: 12.31 and 12.34 both round to 123 tenths and
// count as equal, while 12.34 and 12.36 do not.
bool growthSameToTenths(float a, float b) {
    return std::lround(a * 10.0f) == std::lround(b * 10.0f);
}

}  // namespace

// Adds a tenth of the spread as headroom. A high of 80 and a low of -10 give 89 and -19; a high of
// 30 and a low of 0 give 50 and 0, because the top is at least 50 and the axis starts at zero
// unless there is negative growth.
TGrowthAxisRange TGrowthAxisRange::Of(float hi, float lo) {
    const float spread = hi - lo;
    TGrowthAxisRange range;
    range.Max = std::max(hi + 0.1f * spread, 50.0f);
    range.Min = lo >= 0.0f ? 0.0f : lo - 0.1f * spread;
    return range;
}

// m_plot starts on the frame owned by FPlotFrame. Members are initialised in the order of their
// declaration, so FPlotFrame has to be declared ahead of m_plot.
TFramePastureGrowth2::TFramePastureGrowth2()
    : FLegend(std::make_unique<TPlotLegend>()),
      FPlotFrame(std::make_unique<TPlotFrame>()),
      m_plot(FPlotFrame.get()) {
    Editable = true;
    FPrintPlotScaler = 0.7f;
    FRows = {grkMonths, grkPotential};
    // 0 is daily, 1 ten-daily and 2 monthly, matching the menu tags below. For a stored value
    // above 2 no entry is ticked and CurvePoints returns no points.
    FSmooth = static_cast<std::uint8_t>(VerdanePersist().GetAsInt(GrowthSmoothSetting));
    static const char* const smoothCaptions[] = {"Daily", "10-Daily", "Monthly"};
    for (std::uint8_t i = 0; i < 3; ++i) {
        PopupMenuEntry& entry = m_mnuSmooth.Add(smoothCaptions[i]);
        entry.Tag = i;
        entry.OnClick = [this, i](const PopupMenuEntry&) { itmSmoothClick(i); };
    }
    // mnuDiagnosticPopup addresses these two entries by position, 0 and 1, so their order matters.
    m_mnuDiagnostic.Add("Always Show Pasture Growth").OnClick = [this](const PopupMenuEntry&) {
        itmAlwaysShowPGRClick();
    };
    m_mnuDiagnostic.Add("Show Base Growth Rate").OnClick = [this](const PopupMenuEntry&) {
        itmIncludeBaseClick();
    };
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.IsPlot = true;
    group.MinPlotAspectRatio = 2.0f;
    group.MaxColWidth = 60;
    // The Data band holds the single plot cell and the Total band holds the editable table, so a
    // Total row number is an index into FRows. Fifteen columns fit three leading ones and twelve
    // months until Refresh sets the real count.
    group.Data().SetColCount(15);
    group.Total().SetColCount(15);
    group.Data().SetRowCount(1);
    group.Total().SetRowCount(2);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTableCell(cell); };
    group.Total().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawTableCell(cell); };
    group.Total().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
        TableAfterEdit(cell);
    };
    group.Total().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { TableClick(cell); };
    SetUpPlot(*m_plot);
}

TFramePastureGrowth2::~TFramePastureGrowth2() = default;

// A row past the end gives grkNone, which lets fillCaptionCell look at the row after the last one.
int TFramePastureGrowth2::RowKind(int row) const {
    if (row < 0 || row >= static_cast<int>(FRows.size())) return grkNone;
    return FRows[static_cast<std::size_t>(row)];
}

// Either lock is enough: the screen's own or that of the plan whose series would be changed.
bool TFramePastureGrowth2::ReadOnly() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// Columns 0 to 2 hold captions and the annual figure, so column 3 is the first entry of the
// sub-month list. Null means the column is not a month, and callers have to test for it.
TMonth* TFramePastureGrowth2::SubMonthOfColumn(int col) const {
    if (!FCal || col < 3) return nullptr;
    const TMonthList& months = FCal->Display()->SubMonths();
    return col - 3 < months.Count() ? months.GetMonth(col - 3) : nullptr;
}

// The three leading columns divide the left margin in the ratio 3 : 5 : 4. A margin of 3 gives
// 0.75, 1.25 and 1.0; month columns take the calendar's own widths.
double TFramePastureGrowth2::ColumnWidth(int col) const {
    switch (col) {
        case 0:
            return FLeftMarginWidth * 3.0 / 12.0;
        case 1:
            return FLeftMarginWidth * 5.0 / 12.0;
        case 2:
            return FLeftMarginWidth * 4.0 / 12.0;
        default:
            break;
    }
    const TMonth* month = SubMonthOfColumn(col);
    return month ? month->Width() : 1.0;
}

// Has to run after every change of selection, smoothing, row choice or month expansion, since the
// cell callbacks keep no copy of their own. The order inside matters: row kinds need the decay
// flag, and the axes need the periods and calendar.
void TFramePastureGrowth2::Refresh() {
    TFrameReport::Refresh();
    m_isLibraryVisible = true;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).Checked = m_mnuSmooth.Item(i).Tag == FSmooth;
    TUndoObject* selected = SelObject();
    FBlock = dynamic_cast<TPastoralBlock*>(selected);
    // Cleared before the new selection is read, so an object that is neither block nor farm ends
    // in the empty branch below and not on the previous object's data.
    FPlan = nullptr;
    FFarm = nullptr;
    FDecay = nullptr;
    FPeriods = nullptr;
    FCal = nullptr;
    if (FBlock) {
        FFarm = FBlock->GetAncestor<TFarm>();
        // The block's own plan, which owns the series it edits.
        FPlan = FBlock->GetAncestor<TPlan>();
        if (!FPlan && FFarm) FPlan = FFarm->Plan();
        FIncludeDecay = FBlock->EditDecay();
        FDecay = &FBlock->Decay();
        // With farmlets shown the block is read from ModelPeriods, otherwise from ModelPeriods2.
        // The choice of decay row further down follows the same switch.
        if (FPlan)
            FPeriods = FPlan->ShowFarmlets() ? &FBlock->ModelPeriods() : &FBlock->ModelPeriods2();
    } else if (auto* farm = dynamic_cast<TFarm*>(selected)) {
        FFarm = farm;
        FPlan = farm->Plan();
        if (FPlan) {
            FPeriods = &FPlan->ModelPeriods().AllUnits();
            FDecay = &FPlan->Decay();
            // The plan's decay list is assembled from its blocks, so it is rebuilt before any cell
            // reads it.
            FDecay->Build();
            TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
            // A farm shows decay when it has at least one block and all of them have decay editing
            // on; a single block without it hides the rows.
            FIncludeDecay = blocks.Count() > 0;
            for (int i = 0; i < blocks.Count(); ++i)
                if (!blocks.GetPastoralBlock(i)->EditDecay()) FIncludeDecay = false;
        }
    }
    // Row 0 is the month header in every layout, which TableClick relies on. With base rows and
    // decay the list has five kinds, so FMaxRow becomes 4.
    FRows = {grkMonths};
    if (FIncludeBase) {
        FRows.push_back(grkBase);
        if (FIncludeDecay) FRows.push_back(grkBaseDecay);
        FRows.push_back(grkAdjusted);
        if (FIncludeDecay) FRows.push_back(grkAdjustedDecay);
    } else {
        FRows.push_back(grkPotential);
        // A farm, or a block with farmlets shown, gets the model's decay percentage. Any other
        // block gets grkBaseDecay, which displays the percentage entered in the decay list.
        if (FIncludeDecay)
            FRows.push_back(!FBlock || (FPlan && FPlan->ShowFarmlets()) ? grkDecay : grkBaseDecay);
    }
    FMaxRow = static_cast<int>(FRows.size()) - 1;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    m_isLibraryVisible = FBlock != nullptr;
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Both bands lose their rows and the plot panel is hidden, so no callback has to cope with an
    // absent calendar or period list.
    if (!FPlan || !FCal || !FPeriods) {
        group.Data().SetRowCount(0);
        group.Total().SetRowCount(0);
        m_isPlotPanelVisible = false;
        if (OnToolBarChanged) OnToolBarChanged();
        return;
    }
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    // The months take four fifths of the width and the margin one fifth: months totalling 12 give
    // 15 overall and a margin of 3.
    FTotWidth = 1.25f * subMonths.TotalWidth();
    FLeftMarginWidth = FTotWidth / 5.0f;
    // Twelve sub-months after three leading columns make 14 the last index. An expanded month
    // supplies three sub-months, so the count changes with each expansion and the spans are reset
    // below.
    FMaxCol = subMonths.Count() + 2;
    group.Data().SetColCount(FMaxCol + 1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    SetUpPlot(*m_plot);

    FLegend->Clear();
    if (FIncludeBase) {
        FLegend->Add("Base Growth", GrowthBaseColor)->Shape = TLegendShape::lsLine;
        FLegend->Add("Adjusted Growth", GrowthPotentialColor)->Shape = TLegendShape::lsLine;
    } else {
        FLegend->Add("Potential Growth", GrowthPotentialColor)->Shape = TLegendShape::lsLine;
    }
    group.Data().SetRowCount(FHide ? 0 : 1);
    group.Total().SetRowCount(FHide ? 0 : FMaxRow + 1);
    // The panel is only switched off here; DrawPlotCell switches it on once it knows the
    // rectangle.
    if (FHide) m_isPlotPanelVisible = false;
    FairReport().Invalidate();
    if (OnToolBarChanged) OnToolBarChanged();
    if (OnRepaintPlot) OnRepaintPlot();
}

void TFramePastureGrowth2::SetFaded(bool value) {
    TFrameReport::SetFaded(value);
    m_plot->SetFaded(value);
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

// ---- Plot ----

TGrowthAxisRange TFramePastureGrowth2::AxisRange() const {
    // Without data the axis runs from 0 to 50.
    if (!FPeriods || !FCal) return TGrowthAxisRange::Of(0.0f, 0.0f);
    TModelPeriodSet& display = FPeriods->Display();
    // Both rates are measured even when the base curve is not drawn, so switching it on or off
    // does not move the scale.
    const float hi = std::max(display.GetMaxGrowthRate(TPGRType::pgrPot1),
                              display.GetMaxGrowthRate(TPGRType::pgrPot2));
    const float lo = std::min(display.GetMinGrowthRate(TPGRType::pgrPot1),
                              display.GetMinGrowthRate(TPGRType::pgrPot2));
    return TGrowthAxisRange::Of(hi, lo);
}

// Yields steps for daily smoothing and midpoints for the other two. X is in the calendar's width
// units from the start of the display, and Dashed belongs to the line that ends at the point.
std::vector<TGrowthCurvePoint> TFramePastureGrowth2::CurvePoints(TPGRType type) const {
    std::vector<TGrowthCurvePoint> points;
    if (!FPeriods || !FCal || FSmooth > 2) return points;
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    auto xOfDay = [&](std::int32_t day) { return subMonths.GetWidthByDay(day - displayStart); };
    auto isDashed = [&](std::int32_t code) {
        const TMonth* month = FCal->Run()->Months().GetMonthByCode(code);
        // The month is looked up in the run calendar, not the display one; a code it does not know
        // is drawn solid.
        return month && month->Dashed();
    };
    if (FSmooth == 0) {
        TModelPeriodSet& display = FPeriods->Display();
        for (int i = 0; i < display.Count(); ++i) {
            TModelPeriod& period = *display.GetPeriod(i);
            const float y = growthDailyOf(period, type);
            const bool dashed = isDashed(period.MonthCode());
            const float x0 = xOfDay(period.StartDateInt());
            // From the second period on a vertical joint from the previous level.
            points.push_back({x0, y, dashed && i > 0});
            // The end day belongs to the period, so the level runs to the start of the day after
            // it and meets the next period's joint. Each period adds two points, so three periods
            // give six.
            points.push_back({xOfDay(period.EndDateInt() + 1), y, dashed});
        }
        return points;
    }
    const TMonthList& months = FCal->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        // Parts 1 to 3 are the ten-day thirds and part 0 is the whole month, so twelve months give
        // at most 36 points or 12.
        const int first = FSmooth == 1 ? 1 : 0;
        const int last = FSmooth == 1 ? 3 : 0;
        for (int sub = first; sub <= last; ++sub) {
            TModelPeriodSet* set = FPeriods->GetMonthByCode(month.Code(), sub);
            // An absent or empty set adds no point, and the curve runs straight on to the next one
            // that has data.
            if (!set || set->None()) continue;
            const float x = (xOfDay(set->StartDateInt()) + xOfDay(set->EndDateInt() + 1)) / 2.0f;
            points.push_back({x, growthDailyOf(*set, type), isDashed(month.Code())});
        }
    }
    return points;
}

// Can be applied to the owned frame or to one lent by BindPlot. It is repeated on each refresh and
// draw, because the axis range follows the periods.
void TFramePastureGrowth2::SetUpPlot(TPlotFrame& plot) const {
    plot.SetMargin(-1);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clGray);
    plot.SetColorBackground(GrowthCaptionGrey);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    left.SetShowGrid(true);
    left.SetCaption1("kgDM/ha/d");
    left.SetRotateCaptions(true);
    left.SetAutoGrid(true);
    const TGrowthAxisRange range = AxisRange();
    left.SetMinValue(range.Min);
    left.SetMaxValue(range.Max);
    if (FCal) {
        bottom.SetStartMonth(FCal->Display()->StartMonth());
        bottom.SetStartYear(FCal->Display()->StartYear());
        bottom.SetMinValue(0.0f);
        // At least 1, so that an empty month list does not leave an axis of zero length.
        bottom.SetMaxValue(std::max(FCal->Display()->SubMonths().TotalWidth(), 1.0f));
    }
}

void TFramePastureGrowth2::pltGrowthPaint(TPlotFrame& plot, Canvas& canvas) {
    if (!FPeriods || !FCal) return;
    const TMonthList& subMonths = FCal->Display()->SubMonths();
    if (subMonths.Count() == 0) return;
    // The range is taken again at paint time, since an edit repaints the plot without going
    // through Refresh.
    const TGrowthAxisRange range = AxisRange();
    plot.AxisLeft().SetMinValue(range.Min);
    plot.AxisLeft().SetMaxValue(range.Max);
    plot.AxisBottom().SetMaxValue(subMonths.TotalWidth());
    auto xPixel = [&](float width) { return plot.AxisBottom().Position(width); };
    auto yPixel = [&](float rate) { return plot.AxisLeft().Position(rate); };
    // Half a millimetre in device pixels, so print and screen look alike: 4 pixels per millimetre
    // give 2, and a coarse device still gets 1.
    canvas.pen().Width = std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
    canvas.pen().Style = PenStyle::Solid;
    const auto drawCurve = [&](TPGRType type, TColor color) {
        const std::vector<TGrowthCurvePoint> points = CurvePoints(type);
        canvas.pen().Color = plot.ProcessColor(color);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TGrowthCurvePoint& point = points[i];
            if (i == 0)
                canvas.moveTo(xPixel(point.X), yPixel(point.Y));
            else
                DashedLineTo(canvas, xPixel(point.X), yPixel(point.Y), point.Dashed);
        }
    };
    // The base curve goes first, so the adjusted curve stays visible where the two coincide.
    if (FIncludeBase) drawCurve(TPGRType::pgrPot1, GrowthBaseColor);
    drawCurve(TPGRType::pgrPot2, GrowthPotentialColor);
    // Back to a thin pen for the zero line, which separates growth from loss when the axis reaches
    // below zero.
    canvas.pen().Width = 1;
    canvas.pen().Color = plot.ProcessColor(clBlack);
    canvas.moveTo(xPixel(0.0f), yPixel(0.0f));
    canvas.lineTo(xPixel(subMonths.TotalWidth()), yPixel(0.0f));
    // The clipping region is lifted before the month boundaries are drawn, so they are not cut to
    // it.
    plot.ClearClippingRegion(canvas);
    DrawMonthBoundaries(plot, subMonths);
}

// A lent frame stays the caller's property and must outlive its use here; passing null before it
// is destroyed returns to the owned frame.
void TFramePastureGrowth2::BindPlot(TPlotFrame* plot) {
    m_plot = plot != nullptr ? plot : FPlotFrame.get();
    SetUpPlot(*m_plot);
    m_plot->SetFaded(Faded());
    // The panel's place is unknown until DrawPlotCell next computes it.
    m_isPlotPanelVisible = false;
}

// ---- Grid ----

void TFramePastureGrowth2::GetPlotCell(TReportCell& cell) {
    // Set for every column, although only column 0 has content: its cell spans them all, and the
    // widths must equal those of the table below.
    cell.ColWidth = ColumnWidth(cell.Col);
    if (cell.Col != 0) return;
    InitBasicCell(cell);
    cell.ColSpan = FMaxCol + 1;
    cell.OwnerDraw = true;
    cell.Color = GrowthCaptionGrey;
    cell.Frame.Left.Show();
    cell.Frame.Top.Show();
    cell.Frame.Right.Shadow();
    cell.Frame.Bottom.Show();
}

// Paints background and legend itself, then takes one of two routes: in preview it only reports
// where the plot panel belongs, and otherwise it paints the curves straight onto the cell's
// canvas.
void TFramePastureGrowth2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = GrowthCaptionGrey;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = *m_plot;
    SetUpPlot(plot);
    plot.SetFaded(Faded());
    verdane::Canvas* previous = plot.Canvas();
    // The axis space is worked out with the frame attached to this canvas; the previous canvas is
    // put back straight afterwards.
    plot.SetCanvas(&canvas);
    const int axisSpace = plot.AxisLeft().AxisSpace();
    plot.SetCanvas(previous);
    // Places the frame so that its axis line, not its outer edge, falls on the end of the left
    // margin. In a box 1500 wide with a margin of 3 out of 15 the margin ends at 300, and an axis
    // space of 40 puts the frame at 260.
    const int left = FTotWidth > 0.0f ? box.Left +
                                            static_cast<int>(static_cast<double>(box.Width()) *
                                                             FLeftMarginWidth / FTotWidth) -
                                            axisSpace
                                      : box.Left - axisSpace;
    FLegend->SetFaded(Faded());
    FLegend->SetColorBackground(GrowthCaptionGrey);
    FLegend->SetColorFrame(GrowthCaptionGrey);
    FLegend->SetMaxFontSize(VerdanePersist().ScreenText());
    if (left > box.Left + 1)
        FLegend->PrintToCanvas(canvas, {box.Left + 1, box.Top + 1, left, box.Bottom});
    cell.DrawFrame();
    if (cell.Preview) {
        // The rectangle stays inside the cell's right and bottom frame lines. OnPlacePlot runs
        // after the rectangle and the visible flag are set, so its handler can read both.
        m_plotPanelRect = {left, box.Top, box.Right - 2, box.Bottom - 1};
        m_isPlotPanelVisible = true;
        if (OnPlacePlot) OnPlacePlot();
        return;
    }
    // The destructor ends printing mode and detaches the canvas on every way out, including an
    // exception, so the frame keeps no pointer to a canvas that may be gone.
    struct GrowthPrintingMode {
        TPlotFrame& plot;
        ~GrowthPrintingMode() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
        }
    } printing{plot};
    plot.SetPrinting(true);
    const TRect plotRect{left, box.Top, box.Right - 2, box.Bottom - 1};
    PaintPlotPicture(
        plot, canvas, plotRect, plotRect,
        [this, &plot](Canvas& target, const TRect&) { pltGrowthPaint(plot, target); }, nullptr,
        true);
}

// Defaults come first, then the content, then the outer edges, which need the spans the content
// has set.
void TFramePastureGrowth2::GetTableCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Bold = false;
    cell.BlankZero = false;
    cell.ColWidth = ColumnWidth(cell.Col);
    cell.Frame.Show();
    cell.Frame.SetColor(GrowthCaptionGrey);
    fillTableCell(cell);
    // A span counts by its last column: a cell at column 12 spanning 3 ends at 14 and gets the
    // edge when FMaxCol is 14.
    if (cell.Col + cell.ColSpan - 1 >= FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row + cell.RowSpan - 1 >= FMaxRow) cell.Frame.Bottom.Shadow();
}

// Also run by TableAfterEdit on a probe cell, so whatever makes a cell editable here also decides
// whether an edit is accepted.
void TFramePastureGrowth2::fillTableCell(TReportCell& cell) {
    const int kind = RowKind(cell.Row);
    if (kind == grkNone || !FPeriods || !FCal) return;
    if (cell.Col <= 1) {
        fillCaptionCell(cell, kind);
        return;
    }
    if (cell.Col == 2) {
        fillAnnualCell(cell, kind);
        return;
    }
    if (TMonth* month = SubMonthOfColumn(cell.Col)) fillMonthCell(cell, kind, *month);
}

void TFramePastureGrowth2::fillCaptionCell(TReportCell& cell, int kind) {
    cell.Color = GrowthCaptionGrey;
    cell.Frame.SetColor(clBlack);
    // The kind of the next row decides whether the "Base" or "Adj." caption should cover two rows.
    const int next = RowKind(cell.Row + 1);
    const auto spanned = [&](const char* caption) {
        if (cell.Col == 0) {
            cell.SetText(caption);
            cell.ColSpan = 2;
        }
    };
    switch (kind) {
        case grkMonths:
            spanned("Potential Growth");
            break;
        case grkPotential:
            spanned("kgDM/ha/d");
            break;
        case grkDecay:
            spanned("Decay %");
            break;
        case grkBase:
        case grkAdjusted:
            if (cell.Col == 0) {
                cell.SetText(kind == grkBase ? "Base" : "Adj.");
                // Holds when the matching decay row follows directly, which needs each decay
                // constant to be one above its growth constant. Without a decay row the caption
                // keeps to one row.
                if (next == kind + 1) cell.RowSpan = 2;
            } else {
                cell.SetText("kgDM/ha/d");
            }
            break;
        case grkBaseDecay:
        case grkAdjustedDecay:
            cell.SetText(cell.Col == 0 ? (kind == grkBaseDecay ? "Base" : "Adj.") : "Decay %");
            break;
        default:
            break;
    }
}

// Converts the display range's total to twelve months: 15000 over 18 months gives 10000. An empty
// range gives 0 instead of a division by zero.
float TFramePastureGrowth2::annualOf(TPGRType type) const {
    if (!FPeriods || !FCal) return 0.0f;
    const std::int32_t months = FCal->Display()->Count();
    if (months <= 0) return 0.0f;
    TGrowthData& growth = FPeriods->Display().Data().Pasture().Growth();
    const TSimpleField1& field = type == TPGRType::pgrPot1 ? growth.Pot1() : growth.Pot2();
    return field.PerFarmHa() * 12.0f / static_cast<float>(months);
}

void TFramePastureGrowth2::fillAnnualCell(TReportCell& cell, int kind) {
    cell.Decimals = 0;
    cell.Color = GrowthReadOnlyFill;
    bool isEditable = false;
    switch (kind) {
        case grkMonths:
            cell.Color = GrowthCaptionGrey;
            cell.Frame.SetColor(clBlack);
            cell.SetText("kgDM/ha");
            return;
        case grkPotential: {
            cell.SetAsFloat(annualOf(TPGRType::pgrPot2));
            const TMonth* first = FCal->Display()->Months().First();
            // Besides the locks, the plan's covers must allow growth to be edited in the first
            // displayed month. FPlan needs no test, because Refresh sets FPeriods only when there
            // is a plan.
            isEditable = !FIncludeBase && !ReadOnly() && first &&
                         FPlan->Covers().GetCanEditGrowth(first->Code(), 0);
            break;
        }
        case grkBase:
            cell.SetAsFloat(annualOf(TPGRType::pgrPot1));
            isEditable = !ReadOnly();
            break;
        case grkAdjusted:
            cell.SetAsFloat(annualOf(TPGRType::pgrPot2));
            break;
        // Decay rows have no annual figure, and their cell stays read-only.
        default:
            break;
    }
    if (isEditable) {
        cell.SetState(TCellState::csEditable);
        cell.Color = clWhite;
    }
}

void TFramePastureGrowth2::fillMonthCell(TReportCell& cell, int kind, TMonth& month) {
    // Black lines set the month values off from the annual column and from the header row.
    if (cell.Col == 3) cell.Frame.Left.Color = clBlack;
    if (cell.Row == 1) cell.Frame.Top.Color = clBlack;
    const std::int32_t code = month.Code();
    const std::int32_t sub = month.SubCode();
    if (kind == grkMonths) {
        cell.Color = GrowthCaptionGrey;
        cell.Frame.SetColor(clBlack);
        cell.OwnerDraw = true;
        cell.SetText(month.Initial());
        // Part 1 opens an expanded month, and its header covers all three parts. DrawTableCell
        // tells expanded from collapsed months by this span.
        if (sub == 1) cell.ColSpan = 3;
        return;
    }
    cell.Decimals = 1;
    cell.Color = GrowthReadOnlyFill;
    TModelPeriodSet* set = FPeriods->GetMonthByCode(code, sub);
    const bool isReadOnly = ReadOnly();
    bool isEditable = false;
    switch (kind) {
        case grkPotential:
            if (set) {
                const float pot2 = growthDailyOf(*set, TPGRType::pgrPot2);
                cell.SetAsFloat(pot2);
                // The row shows Pot2, but typing changes the daily series in proportion to Pot1.
                // The cell takes input only where both agree to a tenth, as otherwise the shown
                // rate would not be the one being scaled.
                isEditable =
                    !isReadOnly && growthSameToTenths(growthDailyOf(*set, TPGRType::pgrPot1), pot2);
            }
            break;
        case grkDecay: {
            const bool hasRecord = FDecay && FDecay->GetHasDecay(code, sub);
            if (set) cell.SetAsFloat(growthDecayPctOf(*set));
            // Months without a decay record show the model's own figure in grey with zeros blank,
            // which sets them apart from percentages that were entered.
            cell.BlankZero = !hasRecord;
            if (!hasRecord) cell.TextColor = clGrayText;
            isEditable = !isReadOnly;
            break;
        }
        case grkBase:
            if (set) cell.SetAsFloat(growthDailyOf(*set, TPGRType::pgrPot1));
            isEditable = !isReadOnly;
            break;
        case grkBaseDecay:
            // Shows the entered percentage, with 0 for a month that has no record, whereas
            // grkDecay and grkAdjustedDecay show what the model worked out.
            cell.SetAsFloat(
                FDecay && FDecay->GetHasDecay(code, sub) ? FDecay->GetDecayPct(code, sub) : 0.0f);
            isEditable = !isReadOnly;
            break;
        case grkAdjusted:
            if (set) cell.SetAsFloat(growthDailyOf(*set, TPGRType::pgrPot2));
            break;
        case grkAdjustedDecay:
            if (set) cell.SetAsFloat(growthDecayPctOf(*set));
            break;
        default:
            break;
    }
    if (isEditable) {
        cell.SetState(TCellState::csEditable);
        cell.Color = clWhite;
    }
}

void TFramePastureGrowth2::DrawTableCell(TReportCellDraw& cell) {
    cell.Draw();
    if (RowKind(cell.Row) != grkMonths || cell.Col < 3 || !cell.Canvas) return;
    if (cell.Preview && !Faded() && ImageListExpand) {
        // 3 expands a whole month, 2 collapses an expanded one.
        const int index = cell.ColSpan > 1 ? 2 : 3;
        // Puts the 16-pixel image at the right edge, centred vertically and lowered by one pixel.
        // For a cell with right edge 100, top 0 and height 20 that is (84, 3); the limits keep its
        // corner inside a smaller cell.
        const int x = std::max(cell.Right - 16, cell.Left);
        const int y = std::max(cell.Top + (cell.Height() - 16) / 2 + 1, cell.Top + 1);
        cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
        // The frame is drawn again because the image can cover part of it.
        cell.DrawFrame();
    }
}

// A selected block is edited alone; a farm selection edits all pastoral blocks of its plan, and
// the list is empty when it has none.
std::vector<TPastoralBlock*> TFramePastureGrowth2::editedBlocks() const {
    std::vector<TPastoralBlock*> blocks;
    if (FBlock) {
        blocks.push_back(FBlock);
    } else if (FPlan) {
        TPastoralBlockList& list = FPlan->Blocks().PastoralList();
        for (int i = 0; i < list.Count(); ++i) blocks.push_back(list.GetPastoralBlock(i));
    }
    return blocks;
}

void TFramePastureGrowth2::TableAfterEdit(TReportCellEdit& cell) {
    if (!FPlan || !FCal || !FPeriods || ReadOnly()) return;
    const int kind = RowKind(cell.Row);
    if (kind == grkNone || kind == grkMonths || cell.Col < 2) return;
    // Only a cell that takes input changes the series.
    TReportCellDraw probe(&FairReport());
    probe.Row = cell.Row;
    probe.Col = cell.Col;
    // The probe is filled by the code that fills the visible cell, so the editing rules live in
    // one place.
    fillTableCell(probe);
    if (probe.State() != TCellState::csEditable) return;
    if (OnMakeActive) OnMakeActive();
    const bool isGrowth = kind == grkPotential || kind == grkBase;
    const bool isDecay = kind == grkDecay || kind == grkBaseDecay;
    if (cell.Col == 2) {
        double value = 0.0;
        // Column 2 takes growth only, and text that is not a number leaves the series untouched.
        if (!isGrowth || !cell.TryAsFloat(value)) return;
        auto typed = static_cast<float>(value);
        // Negative growth is kept only when the farm's pasture types have NoLoss set; otherwise -5
        // becomes 0. The monthly branch applies the same rule.
        if (typed < 0.0f && !FFarm->PastureTypes().NoLoss()) typed = 0.0f;
        editAnnual(typed);
    } else if (TMonth* month = SubMonthOfColumn(cell.Col)) {
        if (isDecay) {
            const std::string text = cell.Text();
            // Blank text is a valid decay entry that removes the month's record, unlike 0, which
            // records a decay of zero. Other text that is not a number is dropped.
            const bool isEmpty = text.find_first_not_of(' ') == std::string::npos;
            double value = 0.0;
            if (!isEmpty && !cell.TryAsFloat(value)) return;
            EditDecay(*month, isEmpty, static_cast<float>(value));
        } else if (isGrowth) {
            double value = 0.0;
            if (!cell.TryAsFloat(value)) return;
            auto typed = static_cast<float>(value);
            if (typed < 0.0f && !FFarm->PastureTypes().NoLoss()) typed = 0.0f;
            editMonth(*month, typed);
        }
    }
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

// Scales the daily series over the display range by the ratio of typed to current annual growth:
// 12000 typed over 10000 multiplies each day by 1.2. Seasonal shape and differences between blocks
// are kept, and days outside the range do not change.
void TFramePastureGrowth2::editAnnual(float value) {
    UndoLog().Add("", "Annual Pasture Growth", StoreObject()->Name());
    // The snapshot has to precede the first change to the series, since it records the state an
    // undo returns to.
    FPlan->SaveSnapshot();
    const float old = annualOf(TPGRType::pgrPot1);
    const TMonthRange& display = *FCal->Display();
    const std::int32_t first = display.StartDateInt();
    const std::int32_t last = display.EndDateInt();
    if (old != 0.0f) {
        for (TPastoralBlock* block : editedBlocks())
            block->PGRDaily().ScaleBetween(first, last, value / old);
        return;
    }
    // Without growth to scale the annual rate is spread evenly over the range's days.
    const std::int32_t days = last - first + 1;
    if (days <= 0 || display.Count() <= 0) return;
    // The annual figure is first cut to the range's share of a year, then divided by its days:
    // 7300 over twelve months and 365 days is 20 a day.
    const float daily =
        value * static_cast<float>(display.Count()) / 12.0f / static_cast<float>(days);
    for (TPastoralBlock* block : editedBlocks())
        block->PGRDaily().SetDailyBetween(first, last, daily);
}

void TFramePastureGrowth2::editMonth(TMonth& month, float value) {
    UndoLog().Add("", "Pasture Growth", StoreObject()->Name());
    FPlan->SaveSnapshot();
    const std::int32_t start = month.StartDateInt();
    const std::int32_t end = month.EndDateInt();
    TModelPeriodSet* set = FPeriods->GetMonthByCode(month.Code(), month.SubCode());
    // The current rate is read before the loop, so all blocks are scaled by one ratio even though
    // their series change along the way.
    const float old = set ? growthDailyOf(*set, TPGRType::pgrPot1) : 0.0f;
    for (TPastoralBlock* block : editedBlocks()) {
        // A rate at or near zero cannot be scaled, so every block gets the typed value for each
        // day. Otherwise 25 typed over 20 multiplies the days by 1.25 and keeps the blocks'
        // relative differences.
        if (old < 0.0000001f)
            block->PGRDaily().SetDailyBetween(start, end, value);
        else
            block->PGRDaily().ScaleBetween(start, end, value / old);
    }
}

// Works on FDecay, which is the block's own list or the plan's combined one, depending on the
// selection. An empty entry clears the record; any other value, 0 included, stores one.
void TFramePastureGrowth2::EditDecay(TMonth& month, bool isEmpty, float value) {
    if (!FDecay) return;
    UndoLog().Add("", "Pasture Decay", StoreObject()->Name());
    FPlan->SaveSnapshot();
    if (isEmpty)
        FDecay->SetHasDecay(month.Code(), month.SubCode(), false);
    else
        FDecay->SetDecayPct(month.Code(), month.SubCode(), value);
    // A plan's list passed the edit to the blocks' lists: it is remade from them.
    FDecay->Build();
}

// A click on a month header expands the month into its three parts or folds it again; other rows
// and the leading columns are ignored.
void TFramePastureGrowth2::TableClick(TReportCellID& cell) {
    if (!FCal || cell.Row != 0 || RowKind(0) != grkMonths) return;
    TMonth* month = SubMonthOfColumn(cell.Col);
    if (!month) return;
    // A cell still being edited belongs to the present column layout, so the edit is closed before
    // the columns shift.
    FairReport().FinishEditing();
    const std::int32_t code = month->Code();
    FCal->SetExpanded(code, !FCal->GetExpanded(code));
    Refresh();
    // The expansion is stored in the calendar, so the host's cover frame is refreshed as well to
    // follow it.
    if (m_host) m_host->RefreshCoverFrame();
}

// ---- Tool bar ----

void TFramePastureGrowth2::itmSmoothClick(std::uint8_t smooth) {
    // The choice is also saved as a setting, which the constructor reads for the next screen.
    FSmooth = smooth;
    VerdanePersist().SetAsInt(GrowthSmoothSetting, smooth);
    Refresh();
}

void TFramePastureGrowth2::btnLibrary1Click() {
    if (!FBlock || !FFarm) return;
    // The data tree that holds the farm comes first; the program's global farm data is used when
    // the farm has no such ancestor.
    TFarmData* root = FFarm->GetAncestor<TFarmData>();
    if (!root) root = FarmData();
    if (!root) return;
    TfrmPastureGrowthLibrary dialog(*root);
    const TFarmContext& context = FFarm->Context();
    dialog.Country = context.Aus() ? 1 : context.UK() ? 2 : 0;
    dialog.OnRefresh = [this](TfrmPastureGrowthLibrary&) { Refresh(); };
    // The dialog can apply a site while it is open. Both handlers capture this, and the dialog is
    // a local object that ends with this method.
    dialog.OnApply = [this](TfrmPastureGrowthLibrary&) { ApplyLibrarySite(); };
    dialog.ShowModal();
}

void TFramePastureGrowth2::ApplyLibrarySite() {
    if (!FBlock || !FPlan || !FCal || !FFarm) return;
    TFarmData* root = FFarm->GetAncestor<TFarmData>();
    if (!root) root = FarmData();
    TPastureSite* site = root ? root->PastureLibrary().SelSite() : nullptr;
    if (!site) return;
    // One undo restores the whole series.
    UndoLog().Add("Apply", "Pasture Growth Library", FBlock->Name());
    FPlan->SaveSnapshot();
    TDailySingle& series = FBlock->PGRDaily();
    // Covers the whole run, not just the displayed months. The site is read by calendar month, so
    // a run of 24 months uses each of its values twice, and each month is written as three ten-day
    // parts.
    const TMonthList& months = FCal->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        for (std::int32_t sub = 1; sub <= 3; ++sub)
            series.SetDailyByMonth(month.Code(), sub, site->GetByMonth(month.Month(), sub));
    }
    Refresh();
}

// The refresh sets the row counts first, so the host lays itself out with the new size.
void TFramePastureGrowth2::btnShowHideClick() {
    FHide = !FHide;
    Refresh();
    if (m_host) m_host->LayoutHost();
}

// Returns true when the click was used for the menu; left clicks, and right clicks outside
// diagnostic mode, are left to the caller.
bool TFramePastureGrowth2::Panel1MouseDown(bool isRightButton) {
    if (!isRightButton || !DiagnosticMode()) return false;
    mnuDiagnosticPopup();
    return true;
}

// Brings ticks up to date before the menu is shown, as the host can change its flag elsewhere.
// Without a host the first entry is disabled.
void TFramePastureGrowth2::mnuDiagnosticPopup() {
    PopupMenuEntry& always = m_mnuDiagnostic.Item(0);
    always.Checked = m_host && m_host->AlwaysShowPGR();
    always.Enabled = m_host != nullptr;
    m_mnuDiagnostic.Item(1).Checked = FIncludeBase;
}

void TFramePastureGrowth2::itmAlwaysShowPGRClick() {
    if (!m_host) return;
    m_host->SetAlwaysShowPGR(!m_host->AlwaysShowPGR());
    m_host->RefreshHost();
}

// Needs a full Refresh, because the flag changes the row kinds, the legend and which curves are
// drawn.
void TFramePastureGrowth2::itmIncludeBaseClick() {
    FIncludeBase = !FIncludeBase;
    Refresh();
}

void TFramePastureGrowth2::btnPrintClick() {
    TFrameReport::btnPrintClick();
    // Set after the base class has handled the print request, so the queue is not marked ready
    // ahead of it.
    printing::PrintQueue().Ready = true;
}

}  // namespace verdane
