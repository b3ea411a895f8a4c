/*
 * Builds a report that compares farms month by month: two plots with a legend, a table and a
 * footnote. Refresh is the hub: it selects the farms and calendar, sizes the grid from the farm
 * and month counts, then works out the axis limits and running totals that the callbacks read
 * later. The constructor hangs those callbacks on the grid, and they find their content from the
 * cell's row and column. Both charts share one plot object, so each drawing method sets up the
 * axes before it paints. A new denominator choice runs Refresh again.
 */
#include "screens/24-production/FrameCompareProduction.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "model/SimpleField.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameCompareProduction::Class() {
    return DeclareFrameDisplayClass<TFrameCompareProduction>(
        "TFrameCompareProduction", TFramePlotReport::Class(), {"Production Summary", "", 230});
}

namespace {

// Start value of the search for the lowest score; a positive score below it takes its place. The
// header gives FBCSMin the same value before the first refresh.
constexpr float CompareProductionNoScore = 1111.111f;
constexpr TColor CompareProductionLinkBlue = RGB(0, 0, 255);
constexpr const char* CompareProductionCaptions[3] = {"Milk Solids", "Total Milk Solids",
                                                      "Body Condition Score"};

// Callers take null to mean that the farm has no stock for the month.
TStockPeriodSet* compareProductionStockMonth(TPlan& plan, std::int32_t code) {
    return plan.StockPeriods().AllUnits().GetMonthByCodeOffset(code, 0, true);
}

// The ratio of the month's net to gross model solids; false without gross model solids.
bool compareProductionNetRatio(TMilkPeriodSet* milk, float& ratio) {
    if (!milk) return false;
    const float gross = milk->Data().ModelGrossMilk().Solids().Total();
    // Avoids a division by zero and leaves ratio untouched. Otherwise a gross of 2000 and a net of
    // 1900 give 0.95, the factor that brings the stock figures to the milk model's net solids.
    if (gross == 0) return false;
    ratio = milk->Data().ModelNetMilk().Solids().Total() / gross;
    return true;
}

// The plot and the range search need both ends of a period, the table only the closing one.
float compareProductionScore(const TStockData& data, bool atStart) {
    TCompoundField& bcs = data.OnFarm().BCS();
    return (atStart ? bcs.Start() : bcs.Finish()).DailyPerZevare();
}

}  // namespace

TFrameCompareProduction::TFrameCompareProduction() {
    FbtnDenom.SetCaption("btnDenom");
    FDenom = std::make_unique<TDenomSelect>("prodsumm");
    FDenom->GetByCode(u'T')->SetVisible(false);
    FDenom->GetByCode(u'H')->SetVisible(false);
    FDenom->SetDefault("F");
    FDenom->SetButton(&FbtnDenom);
    // Assigned after the other selector calls, so that setting the default cannot run Refresh
    // before the grid has its callbacks.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };

    RAdudIvaruv& grid = FairReport();
    SetUpComparedGrid(grid, PlotRows);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    // The group's Data band carries the plots and the legend, its Total band the monthly table.
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTableCell(sender, cell);
    };
    group.Total().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawGroupCaption(sender, cell);
    };
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(1);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetProductionNoteCell(sender, cell);
    };
    note.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawAreaNote(sender, cell);
    };
    note.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        AreaNoteClick(sender, cell);
    };

    SetUpComparedPlot(Plot());
}

TFrameCompareProduction::~TFrameCompareProduction() {
    // Parts the selector from the button while both are alive. The selector is declared after the
    // button and is therefore destroyed before it.
    FDenom->SetButton(nullptr);
}

int TFrameCompareProduction::monthCount() const {
    // Zero without a calendar, so the loops over display months, which use displayMonth without a
    // null test, do not run.
    return FCal ? FCal->Display()->Months().Count() : 0;
}

TMonth* TFrameCompareProduction::displayMonth(int index) const {
    return FCal ? FCal->Display()->Months().GetMonth(index) : nullptr;
}

char TFrameCompareProduction::denomCode() const {
    return static_cast<char>(FDenom->SelCode());
}

std::string TFrameCompareProduction::groupUnit(int group) const {
    // The denominator's caption goes straight into the unit: a caption of "/ha" gives "(kg
    // MS/ha/d)" for group 0. Condition scores have no denominator.
    switch (group) {
        case 0:
            return "(kg MS" + FDenom->Caption() + "/d)";
        case 1:
            return "(kg MS" + FDenom->Caption() + " - accumulated)";
        default:
            return "(BCS - end of month)";
    }
}

void TFrameCompareProduction::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    m_farms.Select(SelObject() ? StoreObject() : nullptr);
    Title().SetCompare(m_farms.Code() == 'A');
    // Taken after Select, because monthCount and all the searches below go through FCal.
    FCal = m_farms.Cal();
    const int n = FarmCount();
    const int m = monthCount();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // One header row and three blocks of n rows; two columns for captions, then the months. Two
    // farms and 12 months give 7 rows and 14 columns here, and 18 columns in the plot band.
    group.Total().SetRowCount(3 * n + 1);
    group.Total().SetColCount(m + 2);
    group.Data().SetColCount(m + 6);
    TFarmData* root = m_farms.Root();
    FairReport().FootNote().SetRowCount(m_farms.Code() == 'A' && root && root->RangeWarning() ? 2
                                                                                              : 1);
    // The spans depend on the farm and month counts, so those of the previous selection must go
    // before cells are asked for again.
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    // These four need the new farms, calendar and denominator, and must be done before the grid is
    // redrawn, since drawing reads their results.
    FindMSMax();
    FindMSCumMax();
    FindBCSRange();
    sumRunningTotals();
    FairReport().Invalidate();
}

void TFrameCompareProduction::AddToPrintQueue(bool ANewItem) {
    // The ratio is zeroed before queueing, and this destructor zeroes it again on every way out,
    // an exception included, so that no ratio set in between stays on the shared plot.
    struct FreeAspect {
        TPlotFrame& plot;
        ~FreeAspect() { plot.SetAspectRatio(0); }
    } free{Plot()};
    Plot().SetAspectRatio(0);
    TFramePlotReport::AddToPrintQueue(ANewItem);
}

bool TFrameCompareProduction::ScaledMilkSolids(TPlan& plan, std::int32_t monthCode,
                                               const TStockPeriod& period, bool daily,
                                               float& value) const {
    float ratio = 1;
    // Set before the ratio is looked up, so value is 0 whenever the result is false.
    value = 0;
    if (!compareProductionNetRatio(plan.MilkPeriods().GetMonthByCode(monthCode, 0), ratio))
        return false;
    const char code = denomCode();
    // The ratio belongs to the whole month and is applied to each period within it: a ratio of
    // 0.95 and a daily figure of 2.0 give 1.9.
    value = ratio * period.readData([code, daily](const TStockData& data) {
        const TSimpleField& solids = data.OnFarm().GrossMilkSolids();
        return daily ? solids.GetDailyByCode(code) : solids.GetByCode(code);
    });
    return true;
}

// Looks at the single periods rather than the month averages, because the plot draws a level for
// each period and a short peak has to fit on the left axis.
void TFrameCompareProduction::FindMSMax() {
    // Keeps the axis from shrinking to nothing when no farm has milk.
    float highest = 1;
    const char code = denomCode();
    for (int k = 0; k < monthCount(); ++k) {
        const std::int32_t month = displayMonth(k)->Code();
        for (int f = 0; f < FarmCount(); ++f) {
            TPlan* plan = FarmPlan(f);
            if (!plan) continue;
            float ratio = 1;
            if (!compareProductionNetRatio(plan->MilkPeriods().GetMonthByCodeOffset(month, 0, true),
                                           ratio))
                continue;
            TStockPeriodSet* stock = compareProductionStockMonth(*plan, month);
            if (!stock) continue;
            for (int i = 0; i < stock->Count(); ++i)
                highest = std::max(
                    highest, ratio * stock->GetPeriod(i)->readData([code](const TStockData& d) {
                        return d.OnFarm().GrossMilkSolids().GetDailyByCode(code);
                    }));
        }
    }
    FMSMax = highest;
}

// Adds up the scaled month totals of each farm and keeps the highest sum reached. Months of 60, 80
// and 70 run through 60, 140 and 210, so the limit becomes 210; a farm that stays below 100 leaves
// the starting limit in place.
void TFrameCompareProduction::FindMSCumMax() {
    float highest = 100;
    const char code = denomCode();
    for (int f = 0; f < FarmCount(); ++f) {
        TPlan* plan = FarmPlan(f);
        if (!plan) continue;
        float sum = 0;
        for (int k = 0; k < monthCount(); ++k) {
            const std::int32_t month = displayMonth(k)->Code();
            float ratio = 1;
            if (!compareProductionNetRatio(plan->MilkPeriods().GetMonthByCodeOffset(month, 0, true),
                                           ratio))
                continue;
            // A month without a ratio or without stock adds nothing, but the sum carries on after
            // it.
            TStockPeriodSet* stock = compareProductionStockMonth(*plan, month);
            if (!stock) continue;
            sum += ratio * stock->Data().OnFarm().GrossMilkSolids().GetByCode(code);
            highest = std::max(highest, sum);
        }
    }
    FMSCumMax = highest;
}

// Sums the milk model's net solids directly, without the ratio that the plot and FindMSCumMax
// apply to the stock figures.
void TFrameCompareProduction::sumRunningTotals() {
    // Drops the old totals and gives each farm an empty entry.
    m_totals.assign(static_cast<std::size_t>(FarmCount()), {});
    const char code = denomCode();
    for (int f = 0; f < FarmCount(); ++f) {
        TRunningTotal& total = m_totals[static_cast<std::size_t>(f)];
        TPlan* plan = FarmPlan(f);
        float sum = 0;
        bool held = false;
        for (int k = 0; k < monthCount(); ++k) {
            if (plan)
                if (TMilkPeriodSet* milk = plan->MilkPeriods().GetMonthByCodeOffset(
                        displayMonth(k)->Code(), 0, true)) {
                    sum += milk->Data().ModelNetMilk().Solids().GetByCode(code);
                    // Never reset within a farm, so a gap after the first milk month repeats the
                    // sum. With no set, then 50, then no set, the sums are 0, 50, 50 and only the
                    // first month is not held.
                    held = true;
                }
            // Pushed for every month, even without a plan, so that the index always equals the
            // display month's index used by the table.
            total.Sums.push_back(sum);
            total.Held.push_back(held);
        }
    }
}

void TFrameCompareProduction::FindBCSRange() {
    float highest = 0;
    float lowest = CompareProductionNoScore;
    for (int k = 0; k < monthCount(); ++k) {
        const std::int32_t month = displayMonth(k)->Code();
        for (int f = 0; f < FarmCount(); ++f) {
            TPlan* plan = FarmPlan(f);
            TStockPeriodSet* stock = plan ? compareProductionStockMonth(*plan, month) : nullptr;
            // Farms without a plan, a stock set or any periods take no part in the range.
            if (!stock || !stock->Any()) continue;
            for (const bool atStart : {true, false}) {
                const float score = compareProductionScore(stock->Data(), atStart);
                highest = std::max(highest, score);
                // A score of zero counts as none and must not pull the minimum down. Scores of
                // 4.5, 0 and 4.2 give a highest of 4.5 and a lowest of 4.2.
                if (score > 0 && score < lowest) lowest = score;
            }
        }
    }
    FBCSMax = highest;
    FBCSMin = lowest;
}

// ---- The table ----

void TFrameCompareProduction::GetHeaderCell(TReportCell& Cell) {
    InitComparedHeaderCell(Cell, FCal, YearsAligned(), Palette().Printing);
}

void TFrameCompareProduction::GetTableCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Row == 0) return GetHeaderCell(Cell);
    Cell.BlankZero = true;
    Cell.Bold = false;
    const bool printing = Palette().Printing;
    if (printing) Cell.Size = 6;
    const int n = FarmCount();
    // Guards the two divisions by n below.
    if (n <= 0) return;
    // Rows after the header run farm by farm within each group. With two farms, row 4 gives group
    // (4 - 1) / 2 = 1 and farm (4 - 1) % 2 = 1, the second farm's running total.
    const int group = (Cell.Row - 1) / n;
    const int farm = (Cell.Row - 1) % n;
    if (Cell.Col == 0) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        if (printing) Cell.Size = 6;
        Cell.ColWidth = 3.0;
        // The first farm's cell spans the whole block, so only it carries the caption.
        if (farm == 0) {
            Cell.OwnerDraw = true;
            Cell.RowSpan = n;
            // The text serves exports; the caption is drawn with its unit.
            Cell.SetText(CompareProductionCaptions[group]);
        }
        if (group == 2) Cell.Frame.Bottom.Shadow();
        return;
    }
    if (Cell.Col == 1) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        if (printing) Cell.Size = 6;
        Cell.ColWidth = 3.0;
        // With a single farm there is nothing to tell apart, and the column shows the unit
        // instead.
        Cell.SetText(n == 1 ? groupUnit(group) : FarmCaption(farm));
        if (Cell.Row == 3 * n) Cell.Frame.Bottom.Shadow();
        return;
    }
    // Months start at column 2, so 12 of them end at column 13.
    const int last = monthCount() + 1;
    InitComparedMonthCell(Cell, farm, n, last, 3 * n, printing);
    TPlan* plan = FarmPlan(farm);
    const int k = Cell.Col - 2;
    TMonth* month = displayMonth(k);
    // The cell keeps its format but stays without a value.
    if (!plan || !month) return;
    const char code = denomCode();
    switch (group) {
        case 0: {
            Cell.Decimals = 2;
            if (TMilkPeriodSet* milk =
                    plan->MilkPeriods().GetMonthByCodeOffset(month->Code(), 0, true))
                Cell.SetAsFloat(milk->Data().ModelNetMilk().Solids().GetDailyByCode(code));
            break;
        }
        case 1: {
            Cell.Decimals = 0;
            // m_totals is filled by Refresh; a farm it has no entry for leaves the cell without a
            // value.
            if (static_cast<std::size_t>(farm) >= m_totals.size()) break;
            const TRunningTotal& total = m_totals[static_cast<std::size_t>(farm)];
            const auto at = static_cast<std::size_t>(k);
            if (at < total.Held.size() && total.Held[at]) Cell.SetAsFloat(total.Sums[at]);
            break;
        }
        default: {
            Cell.Decimals = 1;
            TStockPeriodSet* stock = compareProductionStockMonth(*plan, month->Code());
            // The last period of the month holds the closing score; a set without periods is ruled
            // out before Last is read.
            if (stock && stock->Any())
                Cell.SetAsFloat(stock->Last()->readData(
                    [](const TStockData& data) { return compareProductionScore(data, false); }));
            break;
        }
    }
}

void TFrameCompareProduction::DrawGroupCaption(RAdudIvaruv&, TReportCellDraw& Cell) {
    const int n = FarmCount();
    if (n <= 0) return;
    // Cells outside the caption column draw themselves as usual. The row limits also keep group
    // between 0 and 2, the valid indexes of the caption array.
    if (Cell.Col != 0 || Cell.Row < 1 || Cell.Row > 3 * n) {
        Cell.Draw();
        return;
    }
    const int group = (Cell.Row - 1) / n;
    DrawComparedGroupCaption(Cell, n, CompareProductionCaptions[group], groupUnit(group));
}

// ---- The footnote ----

void TFrameCompareProduction::GetProductionNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    Cell.Opaque = true;
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Color = Palette().Footnote.Face();
    // The first row needs two text styles in one cell, so it is drawn by DrawAreaNote. A second
    // row exists only when Refresh has found a range warning.
    if (Cell.Row == 0) {
        Cell.OwnerDraw = true;
        return;
    }
    InitRangeNoteCell(Sender, Cell);
}

void TFrameCompareProduction::DrawAreaNote(RAdudIvaruv&, TReportCellDraw& Cell) {
    // Draws the cell's background first; the text goes on top of it.
    Cell.Draw();
    if (Cell.Row != 0 || !Cell.Canvas) return;
    Canvas& canvas = *Cell.Canvas;
    // The link changes colour and underline on the canvas's own font, which is put back at the end
    // so that later drawing does not inherit them.
    const Font before = canvas.font();
    canvas.brush().Style = BrushStyle::Clear;
    const int x = Cell.Left + 7;
    const int y = Cell.Top + 2;
    canvas.textOut(x, y, AreaNoteText);
    // Measured while the font is still the one used for the first part, so the link starts exactly
    // where that part ends.
    const int width = canvas.textWidth(AreaNoteText);
    canvas.font().Color = CompareProductionLinkBlue;
    canvas.font().Underline = true;
    canvas.textOut(x + width, y, AreaLinkText);
    canvas.font() = before;
}

void TFrameCompareProduction::AreaNoteClick(RAdudIvaruv&, TReportCellID& Cell) {
    // The whole first row reacts, not just the blue words. Without a help handler the click does
    // nothing.
    if (Cell.Row == 0 && OnHelp) OnHelp(*this, "area");
}

// ---- The plots ----

void TFrameCompareProduction::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Color = clWhite;
    Cell.Bevel = false;
    Cell.Shaded = false;
    Cell.OwnerDraw = true;
    const int columns = monthCount() + 6;
    // Splits the band into three areas: the first plot in columns 0 to a, the second from a + 1 to
    // 2a - 1, the legend from 2a on. With 18 columns and a split of 7 these are 0 to 7, 8 to 13
    // and 14 to 17.
    const int a = ComparedPlotSplit(columns);
    if (Cell.Col == 0 && Cell.Row == 0) {
        Cell.ColSpan = a + 1;
        Cell.RowSpan = PlotRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Show();
        Cell.Frame.Left.Show();
        return;
    }
    if (Cell.Col == a + 1 && Cell.Row == 0) {
        // The lower limit of 1 keeps the span valid when the split is very small.
        Cell.ColSpan = std::max(1, a - 1);
        Cell.RowSpan = PlotRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Show();
        return;
    }
    if (Cell.Col != 2 * a) return;
    Cell.ColSpan = std::max(1, columns - 2 * a);
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == PlotRows - 1) Cell.Frame.Bottom.Show();
    if (!Palette().Printing) Cell.Frame.Right.Shadow();
    // Row 0 of the legend stays blank, so farm i stands in row i + 1. DrawPlotCell uses the same
    // offset for the colours.
    if (Cell.Row >= 1 && Cell.Row - 1 < FarmCount()) Cell.SetText(FarmCaption(Cell.Row - 1));
}

void TFrameCompareProduction::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    // Must use the same column count as GetPlotCell, or the plots and the legend would be sought
    // in other columns than the ones laid out there.
    const int a = ComparedPlotSplit(monthCount() + 6);
    if (Cell.Col == 2 * a) {
        if (Cell.Row >= 1 && Cell.Row - 1 < FarmCount())
            Cell.DrawLegendItem(ComparisonColor(Cell.Row - 1));
        else
            Cell.Draw();
        return;
    }
    // The plots belong to the spanning cells that start in row 0, and they need a calendar for
    // their time axis.
    if (Cell.Row != 0 || !Cell.Canvas || !FCal) {
        Cell.Draw();
        return;
    }
    if (Cell.Col == 0) return DrawMilkSolidsPlot(Cell);
    if (Cell.Col == a + 1) return DrawBCSPlot(Cell);
    Cell.Draw();
}

void TFrameCompareProduction::DrawMilkSolidsPlot(TReportCellDraw& Cell) {
    Cell.Shaded = false;
    Cell.Draw();
    TPlotFrame& plot = Plot();
    SetComparedTopCaption(plot, "Milk Solids");
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0);
    // Leaves a tenth of headroom above the highest value: a maximum of 2.0 gives an axis up to
    // 2.2.
    left.SetMaxValue(FMSMax * 1.1f);
    left.SetCaption1("kg MS" + FDenom->Caption() + "/d");
    TPlotAxis& right = plot.AxisRight();
    right.SetMinValue(0);
    right.SetMaxValue(FMSCumMax * 1.1f);
    right.SetCaption1("kg MS/ha - accumulated");
    right.SetRotateCaptions(true);
    right.SetShowCaptions(true);
    right.SetShowLabels(true);
    right.SetShowTickMarks(true);
    PaintComparedPlot(plot, Cell, *FCal, [this](TPlotFrame& frame) {
        if (!frame.Canvas()) return;
        Canvas& canvas = *frame.Canvas();
        TPlotAxis& bottom = frame.AxisBottom();
        // Two passes over the farms: first the daily level against the left axis, then the
        // accumulated solids against the right one.
        for (const bool accumulated : {false, true}) {
            TPlotAxis& axis = accumulated ? frame.AxisRight() : frame.AxisLeft();
            for (int i = 0; i < FarmCount(); ++i) {
                TPlan* plan = FarmPlan(i);
                if (!plan) continue;
                SetComparedPen(frame, ComparisonColor(i));
                // Position on the bottom axis in days. It moves on by the length of each period
                // and may start below zero when the plan begins before the displayed range.
                float x = ComparedRunStart(*FCal, *plan);
                float sum = 0;
                TStockPeriodList& all = plan->StockPeriods().AllUnits();
                for (int p = 0; p < all.Count(); ++p) {
                    const TStockPeriod& period = *all.GetPeriod(p);
                    const float x1 = x;
                    const float x2 = x + static_cast<float>(period.Days());
                    const bool dashed = ComparedDashed(*plan, period.MonthCode());
                    float y1 = 0;
                    float y2 = 0;
                    float value = 0;
                    const bool milk =
                        ScaledMilkSolids(*plan, period.MonthCode(), period, !accumulated, value);
                    if (!accumulated) {
                        // The same height at both ends makes each period a level step; a period
                        // without a ratio is drawn at 0.
                        y1 = y2 = milk ? value : 0.0f;
                    } else {
                        y1 = sum;
                        // A period that ends before day 0 of the axis adds nothing, so one from
                        // -31 to -1 leaves the sum at 0. Later, a sum of 40 and a value of 25 draw
                        // a line rising from 40 to 65.
                        if (milk && x2 >= 0) sum += value;
                        y2 = sum;
                    }
                    const int px1 = bottom.Position(x1);
                    const int py1 = axis.Position(y1);
                    // The first period only sets the pen down. For later ones the line to the
                    // start point draws the upright between two daily steps; in the accumulated
                    // pass both points coincide.
                    if (p == 0)
                        canvas.moveTo(px1, py1);
                    else
                        DashedLineTo(canvas, px1, py1, dashed);
                    DashedLineTo(canvas, bottom.Position(x2), axis.Position(y2), dashed);
                    x = x2;
                }
            }
        }
    });
    // The plot object is shared, so the right axis is switched off again once this chart is
    // painted.
    right.SetShowCaptions(false);
    right.SetShowLabels(false);
    right.SetShowTickMarks(false);
    right.SetCaption1("");
}

void TFrameCompareProduction::DrawBCSPlot(TReportCellDraw& Cell) {
    Cell.Shaded = false;
    Cell.Draw();
    TPlotFrame& plot = Plot();
    SetComparedTopCaption(plot, "Body Condition Score");
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("BCS");
    // The axis does not start at zero: it runs from a tenth below the lowest score to a tenth
    // above the highest, so scores from 4.0 to 5.0 give 3.6 to 5.5.
    left.SetMinValue(FBCSMin * 0.9f);
    left.SetMaxValue(FBCSMax * 1.1f);
    TPlotAxis& right = plot.AxisRight();
    right.SetCaption1("");
    right.SetShowCaptions(false);
    right.SetShowLabels(false);
    right.SetShowTickMarks(false);
    PaintComparedPlot(plot, Cell, *FCal, [this](TPlotFrame& frame) {
        if (!frame.Canvas()) return;
        Canvas& canvas = *frame.Canvas();
        TPlotAxis& bottom = frame.AxisBottom();
        TPlotAxis& axis = frame.AxisLeft();
        for (int i = 0; i < FarmCount(); ++i) {
            TPlan* plan = FarmPlan(i);
            if (!plan) continue;
            SetComparedPen(frame, ComparisonColor(i));
            float x = ComparedRunStart(*FCal, *plan);
            // Tells whether the pen stands at the end of the period before; it starts afresh for
            // each farm.
            bool previousDrawn = false;
            TStockPeriodList& all = plan->StockPeriods().AllUnits();
            for (int p = 0; p < all.Count(); ++p) {
                const TStockPeriod& period = *all.GetPeriod(p);
                const float x2 = x + static_cast<float>(period.Days());
                const float y1 = period.readData(
                    [](const TStockData& data) { return compareProductionScore(data, true); });
                const float y2 = period.readData(
                    [](const TStockData& data) { return compareProductionScore(data, false); });
                const bool dashed = ComparedDashed(*plan, period.MonthCode());
                // A period needs a score at both ends to be drawn; otherwise the line breaks there
                // instead of dropping to zero.
                if (y1 > 0 && y2 > 0) {
                    const int px1 = bottom.Position(x);
                    const int py1 = axis.Position(y1);
                    // Joins on to the previous period if that was drawn. After a gap, or at the
                    // start, the pen moves without drawing.
                    if (previousDrawn)
                        DashedLineTo(canvas, px1, py1, dashed);
                    else
                        canvas.moveTo(px1, py1);
                    DashedLineTo(canvas, bottom.Position(x2), axis.Position(y2), dashed);
                    previousDrawn = true;
                } else {
                    previousDrawn = false;
                }
                // Moves on past undrawn periods too, so that later ones keep their place in time.
                x = x2;
            }
        }
    });
}

}  // namespace verdane
