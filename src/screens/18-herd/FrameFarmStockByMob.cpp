/*
 * Shows live weight and intake plots for the mobs of a selected farm, above a table that sets plan
 * against actual month by month. Refresh collects the farm's unique mobs, gives the grid a group
 * per mob or a single group for the chosen one, and fits the columns to the display months. The
 * cell callbacks turn their group into a TUniqueMob, whose TargetMob supplies the plan figures and
 * ActualMob the actual and forecast ones. The plot series and plot frame are shared by both plots
 * of all groups, so they are set afresh for each drawing.
 */
#include "screens/18-herd/FrameFarmStockByMob.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "screens/18-herd/UUniqueMobs.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/MainDialogs.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameFarmStockByMob::Class() {
    return DeclareFrameDisplayClass<TFrameFarmStockByMob>(
        "TFrameFarmStockByMob", TFramePlotReport::Class(), {"Stock Report", "farmstock", 269});
}

namespace {

// The tab the last stock-by-mob page showed.
int g_stockByMobGroup = 0;

[[maybe_unused]] const bool kStockByMobStateReset =
    RegisterProcessStateReset("StockByMob.Group", [] { g_stockByMobGroup = 0; });

constexpr TColor StockByMobPlanColor = RGB(192, 192, 192);
constexpr TColor StockByMobActualColor = RGB(0, 0, 255);
constexpr TColor StockByMobForecastColor = RGB(255, 0, 0);
constexpr TColor StockByMobPastColor = RGB(255, 251, 240);
// The screens' plot-area colour.
constexpr TColor StockByMobPlotColor = clWhite;
// Up to this many months the headings show the month's EndCaption; beyond it, its initial.
constexpr int StockByMobCaptionedMonths = 12;

}  // namespace

// The 15 columns set here, enough for twelve months, hold until Refresh sets them from the
// calendar. Axis captions and ranges are left to drawPlot, since one plot frame serves both plots.
TFrameFarmStockByMob::TFrameFarmStockByMob() : FUniqueMobs(std::make_unique<TUniqueMobList>()) {
    for (auto& series : FPlotData) series = std::make_unique<TPlotData>();
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.PreGroupGap = 30;
    grid.ReadOnly = true;
    RAdudIvaruvBand& header = grid.GroupHeader();
    // Rows 0 and 1 hold the title, 2 to 15 the plots, 16 the legend and 17 the bottom edge;
    // columns 0 to 3 belong to live weight and 4 to 7 to intake.
    header.SetRowCount(18);
    header.SetColCount(8);
    header.SetRowHeight(15);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetGroupHeaderCell(sender, cell);
    };
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawGroupHeaderCell(sender, cell);
    };
    RAdudIvaruvBand& columns = grid.ColHeader();
    columns.SetRowCount(1);
    columns.SetColCount(15);
    columns.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetColHeaderCell(sender, cell);
    };
    RAdudIvaruvBand& data = grid.Data();
    data.SetRowCount(8);
    data.SetColCount(15);
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    grid.Total().SetRowCount(0);

    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(StockByMobPlotColor);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetAspectRatio(0);
    plot.AxisLeft().SetRotateCaptions(true);
    plot.AxisLeft().SetShowGrid(true);
    plot.AxisBottom().SetShowGrid(true);
    grid.SetSelGroup(0);
}

// The saved tab is put back by Refresh, not by the constructor, as the number of groups is not
// known before the mobs are.
TFrameFarmStockByMob::~TFrameFarmStockByMob() {
    g_stockByMobGroup = FairReport().SelGroup();
}

void TFrameFarmStockByMob::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    auto* farm =
        selected && selected->Code() == TypeCode::Farm ? dynamic_cast<TFarm*>(selected) : nullptr;
    FCal = farm ? farm->FarmCal() : nullptr;
    FUniqueMobs->Clear();
    FUniqueMobs->FillFromFarm(farm ? farm->Plan() : nullptr);

    RAdudIvaruv& grid = FairReport();
    // The grid keeps one group even when the page has none to show.
    m_groupCount = FAllMobs ? FUniqueMobs->Count() : 1;
    grid.SetGroupCount(std::max(m_groupCount, 1));
    if (FAllMobs) {
        if (g_stockByMobGroup < m_groupCount) grid.SetSelGroup(g_stockByMobGroup);
        for (int g = 0; g < m_groupCount; ++g)
            grid.GetGroups(g).Caption = FUniqueMobs->GetUniqueMob(g)->MobName;
        if (m_groupCount == 0) grid.GetGroups(0).Caption.clear();
    }
    if (grid.SelGroup() >= m_groupCount && m_groupCount > 0) grid.SetSelGroup(0);
    // The three extra columns are the quantity name, the Actual or Plan label and the unit; twelve
    // months make 15 columns.
    const int columns = (FCal ? FCal->Display()->Months().Count() : 0) + 3;
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().SetColCount(columns);
        group.Data().SetColCount(columns);
        group.GroupHeader().ResetSpanInfo();
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Returns whether there is something to print. No mobs means false, and a single group is marked
// without asking. Otherwise the check list decides: a missing dialog or a cancelled choice returns
// false, and cancelling also clears the mark on the groups.
bool TFrameFarmStockByMob::ChooseGroupsToPrint() {
    RAdudIvaruv& grid = FairReport();
    if (m_groupCount == 0) return false;
    if (m_groupCount == 1) {
        grid.GetGroups(0).IncludeWhenPrinting = true;
        return true;
    }
    const TCheckListChoice& choose = MainDialogs().CheckList;
    if (!choose) return false;
    std::vector<std::string> captions;
    for (int g = 0; g < grid.GroupCount(); ++g) captions.push_back(grid.GetGroups(g).Caption);
    const std::optional<std::vector<bool>> ticks = choose("Select Mobs to Print", captions);
    for (int g = 0; g < grid.GroupCount(); ++g)
        grid.GetGroups(g).IncludeWhenPrinting = ticks &&
                                                static_cast<std::size_t>(g) < ticks->size() &&
                                                (*ticks)[static_cast<std::size_t>(g)];
    return ticks.has_value();
}

// With FAllMobs the group number is the mob's index; otherwise the one group shows FSelMob. An
// index out of range gives null, which the callers test, so an empty page draws without a mob.
TUniqueMob* TFrameFarmStockByMob::UniqueMob(int group) const {
    const int index = FAllMobs ? group : FSelMob;
    return index >= 0 && index < FUniqueMobs->Count() ? FUniqueMobs->GetUniqueMob(index) : nullptr;
}

// The forecast begins with the month after the current one. Without a calendar or current month
// the result is 0, the same start that FillPlotData passes for a complete series.
std::int32_t TFrameFarmStockByMob::firstForecastCode() const {
    const std::int32_t current = FCal ? FCal->Current1Code() : 0;
    return current == 0 ? 0 : NextMonthCode(current);
}

// Adds an item per mob period from firstCode on, with x in days from the start of the display.
// Live weight runs from the period's start weight to its end weight, while intake is flat at the
// daily mean. Without a mob the series is left empty.
void TFrameFarmStockByMob::fillSeries(TPlotData& series, TMob* mob, std::int32_t firstCode,
                                      bool isLiveWeight) {
    series.Clear();
    if (!mob) return;
    TMobPeriodSet& periods = mob->MobPeriods().AllUnits().Display();
    int x = 0;
    for (int p = 0; p < periods.Count(); ++p) {
        TMobPeriod& period = *periods.GetPeriod(p);
        const int start = x;
        // Moves on before the test below, so skipped periods still take up their days. Periods of
        // 10, 10 and 11 days put the third at 20 to 31 even when the first two are left out.
        x += period.Days();
        if (period.MonthCode() < firstCode) continue;
        TPlotDataItem& item = *series.Add();
        item.X1 = static_cast<float>(start);
        item.X2 = static_cast<float>(x);
        if (isLiveWeight) {
            item.Y1 = period.All().StartLwt();
            item.Y2 = period.All().EndLwt();
        } else {
            item.Y1 = item.Y2 =
                period.GetDailyDMPerHead(TEnergyFactor::efTotal, TPeriodPos::ppMean);
        }
    }
}

// Series 0 is the plan, 1 the actual mob and 2 the same actual mob from the first forecast month
// on. GetAxisRange and the line drawing read whatever was filled last, so this must run before
// them.
void TFrameFarmStockByMob::FillPlotData(int group, bool isLiveWeight) {
    TUniqueMob* unique = UniqueMob(group);
    fillSeries(*FPlotData[0], unique ? unique->TargetMob : nullptr, 0, isLiveWeight);
    fillSeries(*FPlotData[1], unique ? unique->ActualMob : nullptr, 0, isLiveWeight);
    fillSeries(*FPlotData[2], unique ? unique->ActualMob : nullptr, firstForecastCode(),
               isLiveWeight);
}

// Widens the data range by a tenth of its span at each end and stops the minimum at 0. Live
// weights from 450 to 520 kg have a span of 70 and give 443 to 527. Intake starts at 0: a peak of
// 12 gives 0 to 13.2.
void TFrameFarmStockByMob::GetAxisRange(bool isLiveWeight, float& minimum, float& maximum) const {
    maximum = std::max(
        {FPlotData[0]->HighestValue(), FPlotData[1]->HighestValue(), FPlotData[2]->HighestValue()});
    float span = 0;
    if (isLiveWeight) {
        minimum = FPlotData[0]->LowestValue(true);
        for (int s = 1; s <= 2; ++s) {
            const float lowest = FPlotData[static_cast<std::size_t>(s)]->LowestValue(true);
            if (lowest > 0 && lowest < minimum) minimum = lowest;
        }
        // Nearly level weights still get a margin, a tenth of at least 10 kg.
        span = std::max(maximum - minimum, 10.0f);
    } else {
        minimum = 0;
        span = maximum;
    }
    maximum += 0.1f * span;
    minimum -= 0.1f * span;
    if (minimum < 0) minimum = 0;
}

void TFrameFarmStockByMob::GetGroupHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Color = clWhite;
    Cell.Frame.Hide();
    if (Cell.Col == 0) {
        Cell.Frame.Left.Show();
        Cell.ColWidth = 0.5;
    }
    if (Cell.Col == 4) Cell.ColWidth = 0.5;
    if (Cell.Col == 7) Cell.Frame.Right.Show();
    if (Cell.Row == 17) Cell.Frame.Bottom.Show();
    if (Cell.Row == 0 && Cell.Col == 0) {
        if (const TUniqueMob* unique = UniqueMob(Cell.Group)) Cell.SetText(unique->Name());
        Cell.Bold = true;
        Cell.Shaded = true;
        Cell.Bevel = true;
        Cell.Size = 12;
        Cell.Frame.Show();
        Cell.ColSpan = 8;
        Cell.RowSpan = 2;
    } else if (Cell.Row == 2 && (Cell.Col == 0 || Cell.Col == 4)) {
        Cell.OwnerDraw = true;
        Cell.ColSpan = 4;
        Cell.RowSpan = 14;
        Cell.Frame.Top.Hide();
    } else if (Cell.Row == 16 && Cell.Col != 0 && Cell.Col != 4) {
        Cell.OwnerDraw = true;
        Cell.ShrinkText = false;
        Cell.Alignment = TCellAlignment::caCenter;
        if (Cell.Col != 7) Cell.Frame.Right.Hide();
        static const char* const captions[] = {"Plan", "Actual", "Forecast"};
        // Columns 1 to 3 and 5 to 7 both map to 0 to 2. Columns 0 and 4 are excluded above because
        // they would give -1 and 3, outside the array.
        Cell.SetText(captions[(Cell.Col - 1) % 4]);
    }
}

// The tests match those that set OwnerDraw in GetGroupHeaderCell and must change with them.
void TFrameFarmStockByMob::DrawGroupHeaderCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Row == 2 && (Cell.Col == 0 || Cell.Col == 4)) {
        drawPlot(Cell, Cell.Col == 0);
    } else if (Cell.Row == 16 && Cell.Col != 0 && Cell.Col != 4) {
        DrawLegendCell(Cell);
    } else {
        Cell.Draw();
    }
}

void TFrameFarmStockByMob::DrawLegendCell(TReportCellDraw& Cell) {
    static const TColor colors[] = {StockByMobPlanColor, StockByMobActualColor,
                                    StockByMobForecastColor};
    Cell.DrawLegendItem(colors[(Cell.Col - 1) % 4]);
}

// Draws the empty cell first and the plot over it. The shared plot frame still holds the settings
// of the previous drawing, so captions, units and ranges are set again here for the plot in hand.
void TFrameFarmStockByMob::drawPlot(TReportCellDraw& Cell, bool isLiveWeight) {
    Cell.Shaded = false;
    Cell.Color = clWhite;
    Cell.Frame.Bottom.Hide();
    if (!isLiveWeight) Cell.Frame.Right.Show();
    Cell.Draw();
    if (!Cell.Canvas || !FCal) return;
    FillPlotData(Cell.Group, isLiveWeight);
    float minimum = 0;
    float maximum = 0;
    GetAxisRange(isLiveWeight, minimum, maximum);

    Canvas& canvas = *Cell.Canvas;
    const CanvasStateGuard keep(canvas);
    TPlotFrame& plot = Plot();
    TPlotAxis& left = plot.AxisLeft();
    TPlotAxis& bottom = plot.AxisBottom();
    plot.AxisTop().SetCaption1(isLiveWeight ? "Live Weight" : "Intake");
    left.SetCaption1(isLiveWeight ? "kg" : "kgDM/hd/d");
    left.SetMinValue(minimum);
    left.SetMaxValue(std::max(maximum, minimum + 1.0f));
    const TMonthRange& range = *FCal->Display();
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(range.Start1Month());
    bottom.SetStartYear(range.Start1Year());
    bottom.SetMinValue(0);
    bottom.SetMaxValue(static_cast<float>(std::max(range.Days(), 1)));

    // Takes the canvas away from the shared plot frame however the function is left, exceptions
    // included. Declared after keep, it is destroyed before it.
    struct CanvasRelease {
        TPlotFrame& plot;
        ~CanvasRelease() { plot.SetCanvas(nullptr); }
    } release{plot};
    plot.SetCanvas(&canvas);
    plot.SetPaintRect(Cell.AsRect());
    plot.SetSolidGrids(!Cell.Preview);
    // Half a millimetre: 4 pixels per millimetre make a pen of 2, and a result of 0 is raised to 1
    // below.
    const auto penWidth = static_cast<int>(Round(plot.PixelsPerMm() * 0.5));
    plot.Paint();
    plot.SetClippingRegion(canvas);
    const TRect area = plot.PlotRect();
    int pastDays = 0;
    const TMonthList& months = range.Months();
    for (int m = 0; m < months.Count(); ++m)
        if (!months.GetMonth(m)->IsFuture()) pastDays += months.GetMonth(m)->Days();
    if (pastDays > 0) {
        canvas.brush() = Brush{StockByMobPlotColor, BrushStyle::Solid};
        canvas.fillRect(
            {area.Left, area.Top, bottom.Position(static_cast<float>(pastDays)), area.Bottom});
    }
    canvas.pen() = Pen{clBlack, std::max(penWidth, 1), PenStyle::Solid, PenMode::Copy};
    FPlotData[0]->DrawLine(plot, StockByMobPlanColor);
    FPlotData[1]->DrawLine(plot, StockByMobActualColor);
    // Drawn last, so it covers the actual line from the first forecast month on.
    FPlotData[2]->DrawLine(plot, StockByMobForecastColor);
    plot.ClearClippingRegion(canvas);
    // The fill has painted over the grid in the past part, so the grid is drawn again on top.
    plot.RedrawGrid();
}

// The month columns start at 2, so column 2 is month 0 and the unit column follows at months + 2.
// Without a calendar months is 0 and no column reaches the lookup through FCal.
void TFrameFarmStockByMob::GetColHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    if (Cell.Col == 0) {
        Cell.ColWidth = 1.5;
        Cell.ColSpan = 2;
    } else if (Cell.Col == months + 2) {
        Cell.ColWidth = 1.2;
    } else if (Cell.Col >= 2 && Cell.Col <= months + 1) {
        const TMonth& month = *FCal->Display()->Months().GetMonth(Cell.Col - 2);
        Cell.SetText(months <= StockByMobCaptionedMonths ? month.EndCaption() : month.Initial());
    }
}

// Rows come in pairs, actual above plan: row 5 is quantity 5 / 2 = 2, BWG, and odd, so plan. Month
// cells without a mob or without any periods keep their background colour and stay blank.
void TFrameFarmStockByMob::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Color = clWhite;
    const int months = FCal ? FCal->Display()->Months().Count() : 0;
    const int quantity = Cell.Row / 2;
    const bool isPlan = Cell.Row % 2 == 1;
    const TUniqueMob* unique = UniqueMob(Cell.Group);
    TMob* mob = unique ? (isPlan ? unique->TargetMob : unique->ActualMob) : nullptr;
    const bool isBeef = mob && mob->Species() == TSpecies::spBeef;
    if (Cell.Col == 0) {
        static const char* const names[] = {"Number", "Weight", "BWG", "Intake"};
        Cell.ColWidth = 1.5;
        Cell.Shaded = true;
        Cell.Bold = true;
        Cell.RowSpan = 2;
        if (quantity >= 0 && quantity < 4) Cell.SetText(names[quantity]);
        return;
    }
    if (Cell.Col == 1) {
        Cell.Shaded = true;
        Cell.Italic = isPlan;
        Cell.SetText(isPlan ? "Plan" : "Actual");
        return;
    }
    if (Cell.Col == months + 2) {
        const char* const units[] = {"head", "kg", isBeef ? "kg/d" : "g/d", "kgDM/h/d"};
        Cell.ColWidth = 1.2;
        Cell.Shaded = true;
        Cell.RowSpan = 2;
        if (quantity >= 0 && quantity < 4) Cell.SetText(units[quantity]);
        return;
    }
    if (Cell.Col < 2 || Cell.Col > months + 1) return;
    const TMonth& month = *FCal->Display()->Months().GetMonth(Cell.Col - 2);
    Cell.Italic = isPlan;
    Cell.Color = month.IsFuture() ? clWhite : StockByMobPastColor;
    if (!mob) return;
    // Removes the line between the two rows of a pair.
    if (isPlan)
        Cell.Frame.Top.Hide();
    else
        Cell.Frame.Bottom.Hide();
    const std::int32_t code = month.Code();
    TMobPeriodSet* set = mob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
    if (!set || !set->Any()) return;
    switch (quantity) {
        case 0:
            Cell.Decimals = 0;
            Cell.SetAsInteger(mob->GetMonthlyEndNumber(code));
            break;
        case 1:
            Cell.Decimals = 0;
            Cell.SetAsFloat(mob->GetMonthlyEndWeight(code));
            break;
        case 2:
            // Beef gain stays in kilograms with one decimal; other species show whole grams, so
            // 0.85 kg becomes 850.
            if (isBeef) {
                Cell.Decimals = 1;
                Cell.SetAsFloat(mob->GetBwg(code));
            } else {
                Cell.Decimals = 0;
                Cell.SetAsFloat(mob->GetBwg(code) * 1000.0);
            }
            break;
        case 3:
            Cell.Decimals = 1;
            Cell.SetAsFloat(set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal));
            break;
        default:
            break;
    }
}

}  // namespace verdane
