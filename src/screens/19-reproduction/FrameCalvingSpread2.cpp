/*
 * Draws the calving spread of one dairy mob and calving year as a bar plot over a three-row table,
 * and writes edits of either one back to the plan. Refresh is the hub: it looks up the mating,
 * spread and calving records, picks the periods for the resolution, then rebuilds bars, handles
 * and column widths, which the paint and cell callbacks only read. Numbers change by dragging a
 * handle, typing in the bottom row or loading another spread, and each way leads to the model
 * first and the display afterwards. Period pointers are looked up anew in each Refresh, so code
 * that follows one must not rely on earlier ones. Resolution and view are remembered in two
 * file-level variables for the next frame.
 */
#include "screens/19-reproduction/FrameCalvingSpread2.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MobList.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/19-reproduction/CalvingSpreadDatabase.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameCalvingSpread2::Class() {
    return DeclareFrameDisplayClass<TFrameCalvingSpread2>(
        "TFrameCalvingSpread2", TFrameReport::Class(), {"Calving Spread", "spread"});
}

namespace {

// Shared by all frames of this class: the constructor reads both, the setters and the destructor
// write them. They last as long as the program runs, unless ResetRemembered puts back 10-day
// periods and the mating view.
TTimeRes g_spreadTimeRes = TTimeRes::tr10Daily;
TSpreadView g_spreadView = TSpreadView::svMating;

// Rows 0 and 1 hold the period captions, row 2 the numbers; the cell code tests for these row
// indexes directly, so a change here needs changes there as well.
constexpr int SpreadTableRows = 3;
constexpr TColor SpreadMatingBar = RGB(236, 151, 151);
constexpr TColor SpreadCalvingBar = RGB(192, 192, 192);
constexpr TColor SpreadOverflowText = RGB(255, 0, 0);
constexpr TColor SpreadActualText = RGB(0, 0, 255);
constexpr TColor SpreadModelText = RGB(128, 128, 128);
constexpr TColor SpreadLightFill = RGB(255, 255, 224);
constexpr const char* SpreadOverflowWarning =
    "Red numbers show where actual calvings exceed cows available.";

// Days of one more period, the total column's width and the k of the table width.
int spreadResolutionDays(TTimeRes res) {
    switch (res) {
        case TTimeRes::trWeekly:
            return 7;
        case TTimeRes::trDaily:
            return 1;
        // Any resolution other than weekly or daily is handled as 10-day periods, matching the
        // default branch in Refresh that picks SubMonths.
        default:
            return 10;
    }
}

// Each value is five times the days that spreadResolutionDays gives (50 for 10, 35 for 7, 5 for
// 1). That ratio makes the label column come out at one fifth of the table width in Refresh, so
// the two functions have to be changed together.
int spreadWidthConstant(TTimeRes res) {
    switch (res) {
        case TTimeRes::trWeekly:
            return 35;
        case TTimeRes::trDaily:
            return 5;
        default:
            return 50;
    }
}

double spreadMaxColWidth(TTimeRes res) {
    switch (res) {
        case TTimeRes::trWeekly:
            return 7;
        case TTimeRes::trDaily:
            return 50;
        default:
            return 5;
    }
}

const char* spreadPeriodCaption(TTimeRes res) {
    switch (res) {
        case TTimeRes::trWeekly:
            return "Week";
        case TTimeRes::trDaily:
            return "Day";
        default:
            return "Period";
    }
}

}  // namespace

TTimeRes TFrameCalvingSpread2::LastTimeRes() {
    return g_spreadTimeRes;
}

TSpreadView TFrameCalvingSpread2::LastView() {
    return g_spreadView;
}

void TFrameCalvingSpread2::ResetRemembered() {
    g_spreadTimeRes = TTimeRes::tr10Daily;
    g_spreadView = TSpreadView::svMating;
}

// m_plot and m_handleList take their pointers from the owned objects, so those owners must be
// declared before them in the class. The frame works on its own plot until BindPlot supplies
// another.
TFrameCalvingSpread2::TFrameCalvingSpread2()
    : FTimeRes(g_spreadTimeRes),
      m_view(g_spreadView),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_ownHandles(std::make_unique<TDragHandleList>()),
      m_plot(m_ownPlot.get()),
      m_handleList(m_ownHandles.get()),
      FXORLines(std::make_unique<TXORLines>()) {
    m_handleList->Plot = m_plot;
    setUpPlot();
    Editable = true;
    setupGridAndMenus();
}

// Sets only what stays fixed for a plot frame; the maxima and the label spacing depend on the data
// and are set in buildPlot. It runs again for every plot that is bound, since a new one does not
// have these settings.
void TFrameCalvingSpread2::setUpPlot() {
    TPlotFrame& plot = *m_plot;
    plot.SetMargin(-1);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetColorBackground(clBtnFace);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(false);
    bottom.SetAutoGrid(true);
    bottom.SetMinValue(0);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowGrid(true);
    left.SetShowTickMarks(true);
    left.SetShowLabels(true);
    left.SetCaption1("Number of");
    left.SetCaption2("Calves Born");
    left.SetAutoMinorTick(false);
    left.SetAutoLabel(false);
    left.SetMinValue(0);
}

// A null argument returns to the frame's own plot or handle list. The handle list must point at
// the plot in use, because the handles are placed by that plot's axes. Bars and handles are
// rebuilt only if a Refresh has already found periods; otherwise the next Refresh does it.
void TFrameCalvingSpread2::BindPlot(TPlotFrame* plot, TDragHandleList* handles) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    m_handleList = handles != nullptr ? handles : m_ownHandles.get();
    m_handleList->Plot = m_plot;
    m_isPlotPanelVisible = false;
    setUpPlot();
    if (FPeriods1) buildPlot();
}

// The grid has one group: its data band is a single owner-drawn cell for the plot, its total band
// is the table below. The header, column header and footnote bands get no rows, so the plot sits
// directly on the table.
void TFrameCalvingSpread2::setupGridAndMenus() {
    HideTabs = true;
    SetShowPopout(false);
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.IsPlot = true;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& data = group.Data();
    data.SetRowCount(1);
    data.SetColCount(1);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        cell.OwnerDraw = true;
        // The plot cell gets the full table width, so that the day axis can line up with the
        // period columns underneath.
        cell.ColWidth = FTotWidth;
    };
    data.OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvBand& totals = group.Total();
    totals.SetRowCount(SpreadTableRows);
    // Only the label and total columns exist at first; Refresh sets the count to the number of
    // periods plus 2.
    totals.SetColCount(2);
    totals.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalsCell(cell); };
    totals.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { TotalsAfterEdit(cell); };

    // The two submenus are members that btnLoadClick empties and fills; the entries here only
    // point at them.
    m_mnuLoad.Add("Load from another mating").SubMenu = &m_mnuLoadMating;
    m_mnuLoad.Add("Load  from database").SubMenu = &m_mnuLoadDatabase;
    m_mnuLoad.Add("Save to database...").OnClick = [this](const PopupMenuEntry&) {
        SaveToDatabase();
    };
}

TFrameCalvingSpread2::~TFrameCalvingSpread2() {
    g_spreadTimeRes = FTimeRes;
    g_spreadView = m_view;
}

void TFrameCalvingSpread2::SetTimeRes(TTimeRes value) {
    if (value == FTimeRes) return;
    FTimeRes = value;
    g_spreadTimeRes = value;
    if (SelObject()) Refresh();
}

// Unlike SetTimeRes, this refreshes even when the value is unchanged. Refresh can still turn the
// view back to mating when the calving date is not inside the run.
void TFrameCalvingSpread2::SetView(TSpreadView value) {
    m_view = value;
    g_spreadView = value;
    if (SelObject()) Refresh();
}

int TFrameCalvingSpread2::PeriodCount() const {
    return FPeriods1 ? FPeriods1->Count() : 0;
}

// Column 1 is period 0. The label column 0 and the total column give null, which callers use to
// leave those columns out.
TReproPeriod* TFrameCalvingSpread2::PeriodOfColumn(int col) const {
    if (col < 1 || col > PeriodCount()) return nullptr;
    return FPeriods1->GetPeriod(col - 1);
}

// The one number behind both bar and handle height: the mating number in the mating view,
// otherwise the best calving number for both sexes together.
std::int32_t TFrameCalvingSpread2::periodNumber(const TReproPeriod& period) const {
    if (m_view == TSpreadView::svMating) return period.Mating().Number();
    return period.Calving().GetNumBest(TSex1::sxAll);
}

// ---- Refresh ----

void TFrameCalvingSpread2::findModel() {
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FFarm = FMob ? FMob->GetAncestor<TFarm>() : nullptr;
    FMating = nullptr;
    FSpread = nullptr;
    FCalving = nullptr;
    FPeriods1 = nullptr;
    FAll = nullptr;
    if (!FMob || FCalvingYear <= 0) return;
    TEventList& events = FMob->Events();
    // Has to be asked before the next call, which creates a missing mating; afterwards there would
    // be no telling whether it was new. The event sets are refreshed only for a new one.
    const bool isNew = events.FindMatingByCalvingYear1(FCalvingYear) == nullptr;
    FMating = events.FindOrCreateMatingByCalvingYear(FCalvingYear);
    if (isNew) events.RefreshSets();
    FSpread = &FMating->Spread();
    FCalving = &FMob->CalvingOut().GetByYear(FCalvingYear);
}

void TFrameCalvingSpread2::Refresh() {
    TFrameReport::Refresh();
    findModel();
    Title().SetPageName(FCalvingYear > 0 ? std::to_string(FCalvingYear) + " Calving Spread"
                                         : std::string("Calving Spread"));
    const TCalendar* cal = FMob ? FMob->Cal() : nullptr;
    const TMonthRange* run = cal ? cal->Run() : nullptr;
    // A calving date on or after the end of the run leaves no calvings to show, so the view is
    // forced to mating and the calving view is disabled. This comes before atMating is read,
    // because the warning and the in-calf rate depend on the final view.
    if (FMating && run && FMating->CalvingDate() >= run->EndDate()) {
        m_view = TSpreadView::svMating;
        m_isCalvingEnabled = false;
    } else {
        m_isCalvingEnabled = true;
    }
    const bool isMated = FMating && FMating->Mated();
    const bool atMating = m_view == TSpreadView::svMating;
    m_isLoadEnabled = isMated && !Locked();
    m_isInCalfVisible = atMating && isMated;

    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = spreadMaxColWidth(FTimeRes);
    // FPeriods1 is set only when FMating is, so buildPlot may use FMating without a test once it
    // has found periods.
    if (FMob && FMating) {
        TReproSpreadYear& year = FMob->ReproSpread().GetByYear(FCalvingYear);
        switch (FTimeRes) {
            case TTimeRes::trWeekly:
                FPeriods1 = &year.Weeks();
                break;
            case TTimeRes::trDaily:
                FPeriods1 = &year.Days();
                break;
            default:
                FPeriods1 = &year.SubMonths();
                break;
        }
        FAll = &year.All();
    }
    if (!atMating && FPeriods1 && FPeriods1->Overflow())
        Warn(SpreadOverflowWarning, "spread", true);
    EnableOutputs(true, true);

    const int n = PeriodCount();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Total().SetColCount(n + 2);
    // The label and total cells span two rows, and the total column moves when the number of
    // periods changes, so the spans must be worked out again.
    group.Total().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    const std::int32_t days = FPeriods1 ? FPeriods1->DayCount() : 0;
    // Equals 1.25 times the period days plus one more period. With 90 days in 10-day periods it is
    // (450 + 50) / 4 = 125: 25 for the labels, 90 for the periods and 10 for the total column.
    FTotWidth = static_cast<float>(days * 5 + spreadWidthConstant(FTimeRes)) / 4;
    buildPlot();
    // Uses FTotWidth from above and sets the label column's width, which the table cells and the
    // plot's inset both read, so it must run before the grid is invalidated.
    layOutWidth();
    m_inCalfCaption = "  6-week in-calf rate: " +
                      (FSpread ? FormatFloat("0%", FSpread->Weeks().SixWeekRate()) : "");
    grid.Invalidate();
    if (onContentChanged) onContentChanged();
}

// Decides between fitting the table to the client width and scrolling it. It scrolls only when the
// width is known and below ScrollColumnWidth times all columns; a width of 0 means not yet known
// and counts as fitting.
void TFrameCalvingSpread2::layOutWidth() {
    const int c = PeriodCount() + 2;
    const int full = ScrollColumnWidth * c;
    const int w = m_clientWidth;
    if (w > 0 && w < full) {
        m_isScrollVisible = true;
        m_scrollMax = full;
        m_scrollPage = w;
        // Keeps the user's scroll position over a refresh but pulls it back into range, since
        // fewer periods or a wider client shorten the distance that can be scrolled.
        m_scrollPos = std::clamp(m_scrollPos, 0, std::max(0, full - w));
        m_gridWidth = full;
        // The period count scaled by the visible share of the grid. With 9 periods and half of the
        // grid visible this is 4.5, and the label column gets 0.9.
        const float v =
            static_cast<float>(c - 2) * static_cast<float>(w) / static_cast<float>(full);
        FMarginWidth = v / 5;
    } else {
        m_isScrollVisible = false;
        m_scrollMax = 0;
        m_scrollPage = 0;
        m_scrollPos = 0;
        m_gridWidth = 0;
        // One fifth of the table: 25 of 125 in the 90-day case.
        FMarginWidth = FTotWidth / 5;
    }
}

void TFrameCalvingSpread2::SetClientWidth(int width) {
    if (width == m_clientWidth) return;
    m_clientWidth = width;
    if (SelObject()) Refresh();
}

void TFrameCalvingSpread2::EnterTotalsCell(int col) {
    if (!m_isScrollVisible) return;
    const int x = ScrollColumnWidth * col;
    if (x + 60 < m_scrollPos)
        m_scrollPos = x + 60;
    else if (m_scrollPos + m_scrollPage < x + 90)
        m_scrollPos = x - m_scrollPage + 90;
}

// ---- The plot ----

TColor TFrameCalvingSpread2::BarColor() const {
    return m_view == TSpreadView::svMating ? SpreadMatingBar : SpreadCalvingBar;
}

// Adds one more period to the days, as wide as the total column, so that the last bar ends where
// that column begins.
std::int32_t TFrameCalvingSpread2::AxisBottomMax() const {
    return (FPeriods1 ? FPeriods1->DayCount() : 0) + spreadResolutionDays(FTimeRes);
}

// Turns the periods into bars and drag handles in axis units, not pixels, so they stay valid when
// the plot is resized. The lists are emptied first, so a frame without periods shows nothing.
void TFrameCalvingSpread2::buildPlot() {
    m_bars.clear();
    m_handles.clear();
    m_axisMax = 0;
    if (!FPeriods1 || FPeriods1->Count() == 0) return;
    const bool atMating = m_view == TSpreadView::svMating;
    // Leaves a tenth of headroom above the tallest bar: a maximum of 200 gives an axis up to 220.
    m_axisMax = 1.1f * static_cast<float>(atMating ? FPeriods1->MaxMatingNum()
                                                   : FPeriods1->MaxCalvingNum());
    TPlotAxis& left = m_plot->AxisLeft();
    // With all numbers at zero the axis still needs a range, so 1 is used. m_axisMax itself stays
    // 0, which keeps handles from being made below.
    left.SetMaxValue(m_axisMax > 0 ? m_axisMax : 1);
    left.SetLabelSpace(LabelSpacing(left.MajorTickSpace()));
    m_plot->AxisBottom().SetMaxValue(static_cast<float>(AxisBottomMax()));
    // The axes are set by now, so a mob not mated shows an empty plot in the mating view.
    if (atMating && !FMating->Mated()) return;
    const std::int32_t first = FPeriods1->First()->Date1();
    const std::int32_t psc = FMating->PSC();
    for (int i = 0; i < FPeriods1->Count(); ++i) {
        const TReproPeriod& period = *FPeriods1->GetPeriod(i);
        // Days count from the start of the first period, and the end is exclusive, so neighbouring
        // bars touch. A period of the 11th to 20th day gives 10 and 20, with its handle in the
        // middle at 15.
        const std::int32_t day1 = period.Date1() - first;
        const std::int32_t day2 = period.Date2() - first + 1;
        const std::int32_t number = periodNumber(period);
        m_bars.push_back({day1, day2, number});
        // Only the mating view can be dragged, and only periods that end on or after the PSC. The
        // table uses the same limit for its editable cells.
        if (atMating && !Locked() && m_axisMax > 0 && period.Date2() >= psc)
            m_handles.push_back({i, static_cast<float>(day1) + period.DayCount() / 2.0f,
                                 static_cast<float>(number)});
    }
}

void TFrameCalvingSpread2::drawBars() {
    TPlotFrame& plot = *m_plot;
    int previous = 0;
    const int count = static_cast<int>(m_bars.size());
    for (int i = 0; i < count; ++i) {
        const TSpreadBar& bar = m_bars[static_cast<std::size_t>(i)];
        plot.DrawBar(static_cast<float>(bar.Day1), static_cast<float>(bar.Day2),
                     static_cast<float>(bar.Number), BarColor(), BrushStyle::Clear, i == 0,
                     i == count - 1, previous);
    }
}

// Draws the plot for its grid cell in one of two ways. On screen with OnPlacePlot set, it only
// works out the rectangle and lets the live plot panel be placed there; otherwise it paints a
// picture of the plot into the cell.
void TFrameCalvingSpread2::DrawPlotCell(TReportCellDraw& cell) {
    cell.Draw();
    if (!cell.Canvas) return;
    Canvas& canvas = *cell.Canvas;
    TPlotFrame& plot = *m_plot;
    const TRect box = cell.AsRect();
    const int width = box.Right - box.Left;
    Canvas* previousCanvas = plot.Canvas();
    // The axis space is measured against this cell's canvas, so the canvas is lent to the plot for
    // that one call and the former one put back.
    plot.SetCanvas(&canvas);
    const int space = plot.AxisLeft().AxisSpace();
    plot.SetCanvas(previousCanvas);
    plot.AxisLeft();
    // On screen the plot area starts at the first period column: the label column's share of
    // the grid's width.
    const float total = FMarginWidth + static_cast<float>(AxisBottomMax());
    const int inset = cell.Preview && total > 0
                          ? static_cast<int>(std::trunc(width * FMarginWidth / total))
                          : static_cast<int>(Round(0.187 * width));
    // Moved left by the axis space, so that the axis labels lie over the label column and day 0
    // falls on its right edge. With a cell 1000 wide, margin 25 and total 125, the inset is 200.
    const TRect area{box.Left + inset - space, box.Top, box.Right - 1, box.Bottom - 1};
    if (cell.Preview && OnPlacePlot) {
        m_plotPanelRect = area;
        m_isPlotPanelVisible = true;
        OnPlacePlot();
        return;
    }
    if (m_bars.empty()) return;
    plot.SetColorBackground(clBtnFace);
    plot.SetSolidGrids(!cell.Preview);
    const auto paint = [this, &cell](Canvas& target, const TRect&) {
        drawBars();
        // The handles are painted only on screen, as solid squares 7 pixels wide; other output
        // gets the bars alone.
        if (!cell.Preview) return;
        TPlotAxis& bottom = m_plot->AxisBottom();
        TPlotAxis& left = m_plot->AxisLeft();
        target.brush() = Brush{clBlack, BrushStyle::Solid};
        for (const TSpreadHandle& handle : m_handles) {
            const int x = bottom.Position(handle.X);
            const int y = left.Position(handle.Y);
            target.fillRect(TRect{x - 3, y - 3, x + 4, y + 4});
        }
    };
    PaintPlotPicture(plot, canvas, area, area, paint, {}, true);
    plot.RedrawGrid();
    // The canvas belongs to this draw call, so the plot must not keep a pointer to it.
    plot.SetCanvas(nullptr);
    plot.AxisLeft();
}

// Paints the live plot panel and rebuilds the drag handles each time, because their pixel
// positions follow the axes' current scale. The list is cleared even without bars, so no old
// handle can still be grabbed.
void TFrameCalvingSpread2::pltCalvingPaint(Canvas& ACanvas, const TRect&) {
    m_handleList->Clear();
    if (m_bars.empty()) return;
    drawBars();
    TPlotAxis& bottom = m_plot->AxisBottom();
    TPlotAxis& left = m_plot->AxisLeft();
    for (const TSpreadHandle& spread : m_handles) {
        TDragHandle& handle = m_handleList->Add();
        handle.X = bottom.Position(spread.X);
        handle.Y = left.Position(spread.Y);
        // Carries the period index through the drag, which is what DragMove expects as its period.
        handle.Tag0 = spread.Period;
        handle.Target = TDragTarget::dtPoint;
        handle.Direction = TDragDirection::ddVertical;
        handle.Style = TDragHandleStyle::dsDefault;
        handle.Draw(ACanvas);
    }
    m_plot->ClearClippingRegion(ACanvas);
    m_plot->RedrawGrid();
}

// A hit is within 5 pixels both ways, so the target is larger than the painted square. Where
// handles lie close together the earliest period wins; -1 means none.
int TFrameCalvingSpread2::HandleAt(int x, int y) const {
    const TPlotAxis& bottom = m_plot->AxisBottom();
    const TPlotAxis& left = m_plot->AxisLeft();
    for (const TSpreadHandle& handle : m_handles)
        if (std::abs(bottom.Position(handle.X) - x) <= 5 &&
            std::abs(left.Position(handle.Y) - y) <= 5)
            return handle.Period;
    return -1;
}

float TFrameCalvingSpread2::NumberAt(int y) const {
    return m_plot->AxisLeft().Value(y);
}

// ---- Drags ----

void TFrameCalvingSpread2::DragStart() {
    if (m_drag || !FMating || !FFarm || !FPlan || Locked() || m_view != TSpreadView::svMating)
        return;
    UndoLog().Add("", "Calving Pattern", FMob->Name());
    m_dragBegan = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    m_dragPlan = FPlan;
    FPlan->SaveSnapshot();
    m_drag = std::make_unique<SuspendGuard>(*FFarm);
    m_rubberBand.clear();
}

void TFrameCalvingSpread2::DragMove(int period, float number) {
    if (!m_drag || !FPeriods1 || period < 0 || period >= FPeriods1->Count()) return;
    // A period with missing mating records is completed first, so that the expected number set
    // next has records to go to.
    if (FPeriods1->GetPeriod(period)->Mating().MissingCount() > 0) FPeriods1->CompleteTo(period);
    // Written to the model on every move, as a whole number not below zero: 12.6 becomes 13, and a
    // pull below the axis gives 0.
    FPeriods1->GetPeriod(period)->Mating().SetExpectedNumber(
        static_cast<float>(Round(std::max(0.0f, number))));
    m_rubberBand.clear();
    const std::int32_t first = FPeriods1->First()->Date1();
    // The outline is taken again from all periods, not just the dragged one, since completing the
    // records may have reached earlier periods too.
    for (int i = 0; i < FPeriods1->Count(); ++i) {
        const TReproPeriod& p = *FPeriods1->GetPeriod(i);
        m_rubberBand.push_back({p.Date1() - first, p.Date2() - first + 1,
                                static_cast<std::int32_t>(Round(p.Mating().ExpectedNumber()))});
    }
    fillRubberBand();
    if (OnRubberBand) OnRubberBand(*FXORLines, false);
}

// One horizontal line per period at its expected number, converted to pixels here. The first
// segment is the only one added with a false last flag.
void TFrameCalvingSpread2::fillRubberBand() {
    TXORLine& line = FXORLines->Current();
    line.Clear();
    const TPlotAxis& bottom = m_plot->AxisBottom();
    const TPlotAxis& left = m_plot->AxisLeft();
    bool isFirst = true;
    for (const TSpreadBar& bar : m_rubberBand) {
        const int y = left.Position(static_cast<float>(bar.Number));
        line.Add(bottom.Position(static_cast<float>(bar.Day1)), y,
                 bottom.Position(static_cast<float>(bar.Day2)), y, true, !isFirst);
        isFirst = false;
    }
}

// With a listener, the lines are handed over with the erase flag so that it can remove them from
// the screen; without one they are just cleared.
void TFrameCalvingSpread2::eraseRubberBand() {
    m_rubberBand.clear();
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

void TFrameCalvingSpread2::DragEnd(bool moved) {
    if (!m_drag) return;
    eraseRubberBand();
    // Tidying up happens while the farm is still suspended; only then is the guard released and,
    // after a real move, the view refreshed. A click without a move needs no refresh.
    FSpread->Records().DeleteEmpties();
    FSpread->TouchSets();
    m_drag.reset();
    m_dragPlan = nullptr;
    if (moved) Refresh();
}

void TFrameCalvingSpread2::DragCancel() {
    if (!m_drag) return;
    eraseRubberBand();
    // The moves wrote the spread already: back to the plan as the drag found it.
    m_dragPlan->Undo(m_dragBegan);
    m_drag.reset();
    m_dragPlan = nullptr;
    // Looks up the mating, spread and periods again from the restored plan.
    Refresh();
}

// ---- The totals band ----

void TFrameCalvingSpread2::GetTotalsCell(TReportCell& cell) {
    getTotalsCellContent(cell);
    // The band's foot and the total column's right edge are shadowed; the two caption rows of
    // a period have no line between them.
    if (cell.Row == 2) cell.Frame.Bottom.Shadow();
    const int n = PeriodCount();
    if (cell.Col == n + 1) cell.Frame.Right.Shadow();
    if (cell.Col >= 1 && cell.Col <= n) {
        if (cell.Row == 0) cell.Frame.Bottom.Hide();
        if (cell.Row == 1) cell.Frame.Top.Hide();
    }
}

// Columns are the label, one per period, then the total. Period columns are as wide as their days,
// in the same unit as the plot's bottom axis, which is what keeps each bar above its own column.
void TFrameCalvingSpread2::getTotalsCellContent(TReportCell& cell) {
    const int n = PeriodCount();
    const bool atMating = m_view == TSpreadView::svMating;
    const bool isMated = FMating && FMating->Mated();
    cell.BlankZero = false;
    cell.Decimals = 0;
    if (cell.Col == 0) {
        InitHeader1Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = FMarginWidth;
        if (cell.Row < 2) {
            cell.RowSpan = 2;
            cell.SetText(spreadPeriodCaption(FTimeRes));
        } else {
            cell.SetText(atMating ? "Forecast from mating results" : "Forecast/Actual at calving");
        }
        return;
    }
    if (cell.Col == n + 1) {
        InitHeader1Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = spreadResolutionDays(FTimeRes);
        if (cell.Row > 0) cell.Color = SpreadLightFill;
        if (cell.Row < 2) {
            cell.RowSpan = 2;
            cell.SetText("Total");
            return;
        }
        if (!FAll || FAll->Count() == 0) return;
        const TReproPeriod& all = *FAll->First();
        if (atMating) {
            if (isMated) cell.SetAsInteger(all.Mating().Number());
            return;
        }
        if (!Locked()) {
            cell.Color = clWhite;
            cell.SetState(TCellState::csEditable);
        }
        // An entered total takes precedence over the model's and is shown in blue; without one the
        // model's number is shown in grey.
        if (FCalving && FCalving->Total().Exists()) {
            cell.TextColor = SpreadActualText;
            cell.SetAsInteger(FCalving->Total().Value());
        } else {
            cell.TextColor = SpreadModelText;
            cell.SetAsInteger(all.Calving().GetNumBest(TSex1::sxAll));
        }
        return;
    }
    TReproPeriod* period = PeriodOfColumn(cell.Col);
    if (!period) return;
    cell.ColWidth = period->DayCount();
    if (cell.Row < 2) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.Bold = false;
        cell.SetText(cell.Row == 0 ? period->Caption1 : period->Caption2);
        return;
    }
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    if (atMating) {
        // A period counts if its last day is on or after the PSC, so one that straddles that date
        // can be edited. Earlier periods look like headers and stay blank.
        const bool fromPSC = FMating && period->Date2() >= FMating->PSC();
        if (!fromPSC) {
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.Bold = false;
        } else if (isMated && !Locked()) {
            cell.Color = clWhite;
            cell.SetState(TCellState::csEditable);
        }
        if (fromPSC && isMated) cell.SetAsInteger(period->Mating().Number());
        return;
    }
    if (!Locked()) {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
    const TCalvingPeriod& calving = period->Calving();
    // Overflow is tested first, so a period with too many calvings is red even if it also has
    // entered numbers.
    if (calving.Overflow())
        cell.TextColor = SpreadOverflowText;
    else if (calving.GetAnyActualNums(TSex1::sxAll))
        cell.TextColor = SpreadActualText;
    else
        cell.TextColor = SpreadModelText;
    cell.SetAsInteger(calving.GetNumBest(TSex1::sxAll));
}

// Called after a write and before Refresh, so that both the mating's sets and the year's period
// sets are marked as changed when Refresh reads them.
void TFrameCalvingSpread2::periodsChanged() {
    FSpread->TouchSets();
    if (FMob) FMob->ReproSpread().GetByYear(FCalvingYear).Touch();
}

void TFrameCalvingSpread2::TotalsAfterEdit(TReportCellEdit& cell) {
    const int n = PeriodCount();
    if (cell.Row != 2 || cell.Col < 1 || cell.Col > n + 1 || !FMating || Locked()) return;
    const bool atMating = m_view == TSpreadView::svMating;
    const bool isEmpty = Trim(cell.Text()).empty();
    std::optional<double> entered;
    // An empty entry leaves entered without a value, which means clear further down. Text that is
    // not a number ends here, before the undo entry and before anything is written.
    if (!isEmpty) {
        entered = EnteredNumber(cell);
        if (!entered) return;
    }
    FairReport().SetFocus();
    UndoLog().Add("", "Calving", "");
    if (FPlan) FPlan->SaveSnapshot();
    if (atMating) {
        TReproPeriod* period = PeriodOfColumn(cell.Col);
        if (!period || !FMating->Mated() || period->Date2() < FMating->PSC()) return;
        // Clearing a mating number stores 0, and the empty records are then removed.
        period->Mating().SetExpectedNumber(static_cast<float>(entered ? cell.AsInteger() : 0));
        FSpread->Records().DeleteEmpties();
        periodsChanged();
        Refresh();
        return;
    }
    if (cell.Col == n + 1) {
        if (entered)
            FCalving->Total().SetValue(cell.AsInteger());
        else
            FCalving->Total().Annul();
        return;
    }
    TReproPeriod* period = PeriodOfColumn(cell.Col);
    if (!period) return;
    if (entered)
        setCalvingActual(*period, cell.AsInteger());
    else
        clearCalvingActual(*period);
    periodsChanged();
    Refresh();
}

// Spreads a number entered for a whole period over its days and both sexes. The female share comes
// from the period's mating records, or 50 percent if there are none; a negative entry counts as 0.
void TFrameCalvingSpread2::setCalvingActual(TReproPeriod& period, std::int32_t n) {
    n = std::max(0, n);
    const float f = period.Mating().Count() > 0 ? period.Mating().FemalePct() : 50.0f;
    const auto females = static_cast<std::int32_t>(Round(static_cast<double>(n) * f / 100));
    TCalvingRecordList& records = FCalving->Records();
    for (const bool female : {true, false}) {
        // Males are the remainder, not rounded on their own, so the two always add up to n: 10
        // calves at 48 percent give 5 females and 5 males.
        const std::int32_t count = female ? females : n - females;
        // A record for each day must exist before placing starts; without at least one match the
        // loop below would never end.
        for (std::int32_t day = period.Date1(); day <= period.Date2(); ++day)
            records.FindOrCreateByDaySex(day, female);
        // Sets the old entries to 0, not cleared, so days that receive no calf still hold an
        // entered number.
        for (int i = 0; i < records.Count(); ++i) {
            TCalvingRecord& record = *records.GetRecord(i);
            if (record.IsFemale() == female && period.HasDate(record.DateInt()))
                record.NumActual().SetValue(0);
        }
        std::int32_t placed = 0;
        // Deals out one calf per record in turn until all are placed. With 12 calves and 10 daily
        // records, the first two in list order get 2 and the others 1.
        while (placed < count) {
            for (int i = 0; i < records.Count() && placed < count; ++i) {
                TCalvingRecord& record = *records.GetRecord(i);
                if (record.IsFemale() != female || !period.HasDate(record.DateInt())) continue;
                record.NumActual().SetValue(record.NumActual().Value() + 1);
                ++placed;
            }
        }
    }
}

// Only looks for records and creates none, so days without one are passed over. Both sexes are
// cleared, as setCalvingActual fills both.
void TFrameCalvingSpread2::clearCalvingActual(TReproPeriod& period) {
    TCalvingRecordList& records = FCalving->Records();
    for (std::int32_t day = period.Date1(); day <= period.Date2(); ++day)
        for (const bool female : {true, false})
            if (TCalvingRecord* record = records.FindByDaySex(day, female))
                record->NumActual().Annul();
}

// ---- Loading and saving ----

const std::vector<std::int32_t>& TFrameCalvingSpread2::OfferedYears() {
    // The list is built once and then reused. Without a mob or calendar the flag stays unset, so
    // an early call returns an empty list and a later one tries again.
    if (m_isYearsOffered || !FMob || !FMob->Cal()) return m_offeredYears;
    const TMonthRange& run = *FMob->Cal()->Run();
    const std::int32_t first = FMob->Calving().YearOf(run.StartDate());
    const std::int32_t last = FMob->Calving().YearOf(run.EndDate() + 279);
    for (std::int32_t year = first; year <= last; ++year) m_offeredYears.push_back(year);
    int y = 0;
    int m = 0;
    int d = 0;
    DecodeDate(run.EndDate(), y, m, d);
    // Drops the last year if the run ends in January to May, but never the only one left.
    if (m < 6 && m_offeredYears.size() > 1) m_offeredYears.pop_back();
    m_isYearsOffered = true;
    return m_offeredYears;
}

// Rebuilds both load submenus at each click, so they follow the current mobs and stored spreads.
// With loading disabled they are left empty.
void TFrameCalvingSpread2::btnLoadClick() {
    m_mnuLoadMating.Clear();
    m_mnuLoadDatabase.Clear();
    if (!FMating || !FPlan || !m_isLoadEnabled) return;
    const std::vector<std::int32_t> years = OfferedYears();
    TEnterpriseList& enterprises = FPlan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* mob = dynamic_cast<TDairy*>(mobs.GetMob(m));
            if (!mob) continue;
            for (const std::int32_t year : years) {
                // Building the menu can create matings: each dairy mob gets one for every offered
                // year that lacks it.
                TDairyMating* source = mob->Events().FindOrCreateMatingByCalvingYear(year);
                if (!source) continue;
                m_mnuLoadMating.Add(mob->Name() + " Calving " + std::to_string(year)).OnClick =
                    [this, source](const PopupMenuEntry&) { LoadFromMating(*source); };
            }
        }
    }
    if (TMatingSpreadList* spreads = StoredCalvingSpreads(*FMating))
        FillStoredSpreadsMenu(m_mnuLoadDatabase, *spreads,
                              [this](TMatingSpread& stored) { LoadFromDatabase(stored); });
}

void TFrameCalvingSpread2::LoadFromMating(TDairyMating& source) {
    // The menu also offers the mating on display; choosing it does nothing, as it would be loaded
    // onto itself.
    if (!FMating || Locked() || &source == FMating) return;
    LoadCalvingSpread(*FMating, source.Spread());
    periodsChanged();
    Refresh();
}

void TFrameCalvingSpread2::LoadFromDatabase(TMatingSpread& stored) {
    if (!FMating || Locked()) return;
    LoadCalvingSpread(*FMating, stored);
    periodsChanged();
    Refresh();
}

void TFrameCalvingSpread2::SaveToDatabase() {
    if (!FMating || Locked()) return;
    if (TMatingSpreadList* spreads = StoredCalvingSpreads(*FMating))
        SaveCalvingSpread(*spreads, *FSpread);
    Refresh();
}

void TFrameCalvingSpread2::btnPrintClick() {
    TFrameReport::btnPrintClick();
    // Set after the inherited handler has run, so the queue is marked ready only when that part is
    // done.
    printing::PrintQueue().Ready = true;
}

}  // namespace verdane
