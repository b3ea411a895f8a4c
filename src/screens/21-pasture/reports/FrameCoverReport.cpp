/*
 * Shows pasture cover for the selected farms, farm, block or plan as a plot and a table. Refresh
 * turns the selection into a calendar, a land result list and a model result list, and sets the
 * row count and the legend from them. The grid's cell callbacks and DrawChart then read those
 * pointers, so Refresh must run after a change of selection before they give the new figures.
 * Model results are brought up to date with ForceRun before they are read. The smoothing choice is
 * stored as a setting, while the chosen group is a variable shared by the reports of the running
 * program.
 */
#include "screens/21-pasture/reports/FrameCoverReport.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "plot/USmooth.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/MinimumCoverLine.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCoverReport::Class() {
    return DeclareFrameDisplayClass<TFrameCoverReport>(
        "TFrameCoverReport", TFramePlotReport::Class(), {"Pasture Cover", "coverrep", 241});
}

// Calling the parent's Class() as an argument makes sure the parent is declared before this class.
const TFrameDisplayClass& TFrameCoverReportA::Class() {
    return DeclareFrameDisplayClass<TFrameCoverReportA>(
        "TFrameCoverReportA", TFrameCoverReport::Class(), {"Pasture Cover", "coverrep", 242});
}

namespace {

// The grid group every cover report shows, kept while the program runs.
int g_coverReportGroup = 0;

// The constant is there for its initialiser, which registers the function that puts the shared
// group back to the plot when process state is reset.
[[maybe_unused]] const bool coverReportGroupResetRegistered =
    RegisterProcessStateReset("FrameCoverReport.Group", [] { g_coverReportGroup = 0; });

constexpr const char* CoverReportSmoothSetting = "smoothmincov";
constexpr TColor CoverReportGrey = RGB(128, 128, 128);
constexpr TColor CoverReportHeaderGrey = RGB(224, 224, 224);
constexpr TColor CoverReportPlotBackground = RGB(232, 232, 232);
constexpr float CoverReportAspectRatio = 1.618f;

// Used for the stored setting as well as for menu tags, so an unexpected number such as -1 or 4
// becomes daily. The cast needs the enumerators to have the same values 0 to 3 as the tags.
TSmoothInterval coverReportSmoothOf(std::int32_t value) {
    return value >= 0 && value <= 3 ? static_cast<TSmoothInterval>(value)
                                    : TSmoothInterval::siDaily;
}

// The first index is the header row, titles and then units; the second is the grid column, so its
// 7 entries must match FMaxCol + 1.
const char* const CoverReportHeader[2][7] = {
    {"Month", "Minimum", "Target", "Start", "Finish", "Average", "Grazing Area"},
    {"", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "ha"},
};

}  // namespace

std::string TFrameCoverReport::TargetText(float minimum, float maximum) {
    // The comparison is made on whole numbers, so 1500.2 and 1500.4 give "1500" and not a range of
    // two equal numbers. A pair of 0 and 1800 gives "0 - 1800", while 0 and 0 give an empty text.
    const auto lo = static_cast<double>(Round(minimum));
    const auto hi = static_cast<double>(Round(maximum));
    if (lo != hi) return FormatFloat("0", lo) + " - " + FormatFloat("0", hi);
    if (lo > 0.0) return FormatFloat("0", lo);
    return {};
}

TFrameCoverReport::TFrameCoverReport()
    : FLegend(std::make_unique<TPlotLegend>()), FLines(std::make_unique<TSmoothLineList>()) {
    FLines->SetInterval(coverReportSmoothOf(VerdanePersist().GetAsInt(CoverReportSmoothSetting)));
    static const char* const items[] = {"Daily", "10-Daily", "Monthly", "-", "Hide"};
    int tag = 0;
    for (const char* caption : items) {
        PopupMenuEntry& entry = m_mnuSmooth.Add(caption);
        // The separator gets no tag and does not advance the count, so "Hide" gets 3, the number
        // coverReportSmoothOf turns into its interval, and not its menu position 4.
        if (std::string(caption) == "-") continue;
        entry.Tag = tag;
        entry.OnClick = [this, tag](const PopupMenuEntry&) { itmSmoothClick(tag); };
        ++tag;
    }
    checkSmoothItems();
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(PlotGroup);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.IncludeWhenExporting = false;
    plot.MaxColWidth = 100;
    plot.Data().SetColCount(PlotCols);
    plot.Data().SetRowCount(PlotRows);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = "Table";
    table.IncludeWhenExporting = true;
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    // Header and data take the same column count, 7 with FMaxCol at 6; the callbacks test the
    // column against FMaxCol too.
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    // The number of rows depends on the calendar of the selection, so the table stays empty until
    // Refresh sets it.
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    Plot().SetColorBackground(CoverReportPlotBackground);
    // Starting values for the axis. DrawChart replaces the upper end with one taken from the
    // results; the lower end stays at 500.
    Plot().AxisLeft().SetMinValue(500.0f);
    Plot().AxisLeft().SetMaxValue(3500.0f);
    // Follows the creation of both groups. The clamp keeps the remembered number within the two
    // groups this grid has.
    grid.SetSelGroup(std::clamp(g_coverReportGroup, 0, 1));
}

TFrameCoverReport::~TFrameCoverReport() {
    // Stored at destruction, so with several reports open the one closed last decides the group
    // the next one opens with.
    g_coverReportGroup = FairReport().SelGroup();
}

TFrameCoverReportA::TFrameCoverReportA() {
    UnitAware = true;
}

bool TFrameCoverReport::IsOffset() const {
    return m_isAllFarms && m_isAligned;
}

// Refresh leaves FInclTarget off for all farms, but SetInclTarget can turn it on afterwards; the
// last test keeps the target out of that plot even then.
bool TFrameCoverReport::TargetDrawn() const {
    return FLandPeriods && FInclTarget && !m_isAllFarms;
}

// A block also has FPlan set, so it must be ruled out by name. For a plan, a negative SelUnit
// means that all units are shown; with a single unit picked there are no markers.
bool TFrameCoverReport::MarkersDrawn() const {
    return FPlan && !FBlock && !m_isAllFarms && (m_isFarm || SelUnit() < 0);
}

void TFrameCoverReport::checkSmoothItems() {
    for (int i = 0; i < m_mnuSmooth.Count(); ++i) {
        PopupMenuEntry& entry = m_mnuSmooth.Item(i);
        // The separator is ruled out by its caption because its Tag was never assigned and might
        // equal the current interval.
        entry.Checked = entry.Caption != "-" && entry.Tag == static_cast<int>(FLines->Interval());
    }
}

void TFrameCoverReport::itmSmoothClick(int tag) {
    const TSmoothInterval interval = coverReportSmoothOf(tag);
    FLines->SetInterval(interval);
    // The value is saved after the conversion, so a tag out of range is stored as daily. Refresh
    // comes last because the "Hide" choice also changes the legend.
    VerdanePersist().SetAsInt(CoverReportSmoothSetting, static_cast<std::int32_t>(interval));
    checkSmoothItems();
    Refresh();
}

void TFrameCoverReport::Refresh() {
    TFramePlotReport::Refresh();
    TUndoObject* selected = SelObject();
    if (!selected) return;
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    checkSmoothItems();
    // Everything taken from the earlier selection is cleared first. A branch below that finds no
    // matching object then leaves null pointers, which give an empty table and no chart, instead
    // of figures of the object shown before.
    FFarm = nullptr;
    FPlan = nullptr;
    FBlock = nullptr;
    FCal = nullptr;
    FLandPeriods = nullptr;
    FModelPeriods = nullptr;
    m_isAllFarms = false;
    m_isFarm = false;
    m_isAligned = false;
    FInclTarget = false;
    FInclMinimum = false;
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    // An object that is no TStoreObject gets the no-selection code and matches none of the
    // branches.
    const char code = named ? named->Code() : TypeCode::NoSelection;
    Title().SetCombined(code == TypeCode::AllFarms);
    if (code == TypeCode::AllFarms) {
        TFarmData* root = dynamic_cast<TFarmData*>(selected);
        // The selected object may carry the all-farms code without being the farm data itself; the
        // program's farm data is used then.
        if (!root) root = FarmData();
        if (root) {
            m_isAllFarms = true;
            m_isAligned = root->AlignYears();
            FCal = &root->Cal();
            FLandPeriods = &root->Combined().LandPeriods();
            FModelPeriods = &root->Combined().ModelPeriods();
            if (root->RangeWarning()) grid.FootNote().SetRowCount(1);
            FInclMinimum = true;
        }
    } else if (code == TypeCode::Block) {
        if (auto* block = dynamic_cast<TPastoralBlock*>(selected)) {
            FBlock = block;
            // A block leads to its farm through the plan above it. FInclTarget stays off in this
            // branch, so a block's plot has no target.
            FPlan = block->GetAncestor<TPlan>();
            FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
            FCal = block->Cal();
            FModelPeriods = &block->ModelPeriods();
            FLandPeriods = &block->LandPeriods().AllUnits();
            FInclMinimum = true;
        }
    } else if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) {
            FFarm = farm;
            FPlan = farm->Plan();
            FCal = farm->Cal();
            m_isFarm = true;
            if (FPlan) {
                FModelPeriods = &FPlan->ModelPeriods().AllUnits();
                FLandPeriods = &FPlan->LandPeriods().AllUnits();
            }
            FInclMinimum = true;
            FInclTarget = true;
        }
    } else if (code == TypeCode::Plan) {
        // The land list follows the chosen unit, while the model list is that of all units. The
        // target is included just when no single unit is picked.
        FPlan = selected->GetAncestor<TPlan>();
        if (FPlan) {
            FFarm = dynamic_cast<TFarm*>(FPlan->Farm());
            FCal = FPlan->Cal();
            FModelPeriods = &FPlan->ModelPeriods().AllUnits();
            FLandPeriods = FPlan->LandPeriods().GetByUnit(SelUnit());
            FInclMinimum = true;
            FInclTarget = SelUnit() < 0;
        }
    }
    FModelPeriodsForMinCover = FModelPeriods;
    // Hiding takes the minimum line out of the plot and the legend; the table's minimum column
    // does not look at this flag.
    if (FLines->Interval() == TSmoothInterval::siHide) FInclMinimum = false;
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    // FMaxRow is the index of the last row, not a count. Twelve months give 11, or 35 in ten-day
    // parts, and without a calendar -1 gives zero rows.
    FMaxRow = -1;
    if (FCal) {
        const int months = FCal->Display()->Months().Count();
        FMaxRow = TenDaily ? months * 3 - 1 : months - 1;
    }
    table.Data().SetRowCount(FMaxRow + 1);
    // The cell callbacks hand out row spans, 3 for a month in ten-day view. Spans noted for the
    // earlier layout are dropped so that they do not cover rows of the new one.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
    }

    // The first month decides on the actual entry and the last on the forecast entry. A range from
    // past to future lists both, one wholly in the future lists the forecast alone. For all farms
    // these starting values stand.
    bool isActualListed = true;
    bool isForecastListed = false;
    FTargetStatus = TTargetStatus::tsNone;
    if (!m_isAllFarms && FFarm && FCal) {
        FTargetStatus = FFarm->Target().Status();
        const TMonthList& months = FCal->Display()->Months();
        isActualListed = months.Count() > 0 && months.First()->Era() != TMonthEra::meFuture;
        isForecastListed = months.Count() > 0 && months.Last()->Era() == TMonthEra::meFuture;
    }
    bool isNotFeasible = true;
    if (FModelPeriods) {
        // The run must come before Feasible is read, or the legend could describe results from
        // before a change. Without a model list the result counts as not feasible.
        FModelPeriods->ForceRun(false);
        isNotFeasible = !FModelPeriods->Display().Feasible();
    }
    bool isMeasured = false;
    if (!m_isAllFarms && FPlan && FCal) {
        const std::int32_t start = FCal->Display()->StartDateInt();
        const std::int32_t end = FCal->Display()->EndDateInt();
        TCoverLog& covers = FPlan->Covers();
        // One measurement within the shown dates, both end days included, is enough for the legend
        // entry, so the loop stops at the first.
        for (int i = 0; i < covers.Count() && !isMeasured; ++i) {
            const std::int32_t date = covers.GetPoint(i)->Date();
            isMeasured = date >= start && date <= end;
        }
    }
    FLegend->Clear();
    if (FTargetStatus == TTargetStatus::tsLine)
        FLegend->Add("Target", TargetCoverColor)->Shape = TLegendShape::lsLine;
    else if (FTargetStatus == TTargetStatus::tsRange)
        FLegend->Add("Target Range", TargetCoverColor)->Shape = TLegendShape::lsSquare;
    if (isActualListed) FLegend->Add("Actual Cover", CoverLineColor)->Shape = TLegendShape::lsLine;
    if (isForecastListed)
        FLegend->Add("Forecast Cover", CoverLineColor)->Shape = TLegendShape::lsDashed;
    // A feasible result needs one entry; otherwise the line can appear in two colours, and both
    // are explained.
    if (FInclMinimum) {
        if (isNotFeasible) {
            FLegend->Add("Min.(Feasible)", MinCoverFeasibleColor)->Shape = TLegendShape::lsLine;
            FLegend->Add("Min.(Not Feasible)", MinCoverInfeasibleColor)->Shape =
                TLegendShape::lsLine;
        } else {
            FLegend->Add("Minimum Cover", MinCoverFeasibleColor)->Shape = TLegendShape::lsLine;
        }
    }
    if (isMeasured)
        FLegend->Add("Measurements", MeasuredCoverColor)->Shape = TLegendShape::lsCircle;
    // The plot cells read this copy and not FLegend, so it is rebuilt whenever the legend is. The
    // order of the Add calls above is the order in the column.
    m_legendColumn.Items.clear();
    for (int i = 0; i < FLegend->Count(); ++i) {
        const TPlotLegendItem& item = *FLegend->GetItem(i);
        m_legendColumn.Items.push_back({item.Caption, item.Color, item.Shape});
    }
    grid.Invalidate();
}

void TFrameCoverReport::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    // Paper gets a white background and solid grid lines. The settings are made anew for each
    // drawing because the same plot object serves screen and print.
    plot.SetColorBackground(isPrinting ? clWhite : CoverReportPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(CoverReportGrey);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(CoverReportAspectRatio);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    left.SetMinValue(500.0f);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
        // The bottom axis counts days from the start of the shown range, 0 being the start of its
        // first day. DrawChart subtracts the same start date from its dates, so both must change
        // together.
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(range.Days()));
    }
}

void TFrameCoverReport::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!SelObject() || !FCal || !FModelPeriods) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    FModelPeriods->ForceRun(false);
    TModelPeriodSet& display = FModelPeriods->Display();
    // Read after ForceRun, since the highest cover belongs to the results, and before painting,
    // since the axis turns covers into pixels with this range.
    plot.AxisLeft().SetMaxValue(display.MaxCover1());
    const std::int32_t displayStart = FCal->Display()->StartDateInt();
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            auto xPixel = [&](float days) { return plot.AxisBottom().Position(days); };
            auto yPixel = [&](float cover) { return plot.AxisLeft().Position(cover); };
            auto xOfDay = [&](std::int32_t day) { return static_cast<float>(day - displayStart); };
            // Half a millimetre in pixels, at least one: 4 pixels per millimetre give 2, while 0.8
            // would round to 0 and is raised to 1.
            const int width = std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
            target.pen().Width = width;
            target.pen().Style = PenStyle::Solid;
            // The target is drawn first, so the minimum line, the cover line and the markers lie
            // on top of it.
            if (TargetDrawn()) {
                TLandPeriodSet& land = FLandPeriods->Display();
                if (FTargetStatus == TTargetStatus::tsRange) {
                    // Without a pen the bands of neighbouring periods join with no outline between
                    // them. The solid style is put back after the loop for the lines that follow.
                    target.pen().Style = PenStyle::Clear;
                    target.brush().Color = TargetCoverColor;
                    target.brush().Style = BrushStyle::Solid;
                    for (int i = 0; i < land.Count(); ++i) {
                        TLandPeriod& period = *land.GetPeriod(i);
                        TLandData& data = period.Data();
                        const int x0 = xPixel(xOfDay(period.StartDateInt()));
                        // The day after the last is used so that a period fills its last day and
                        // meets the next one. Days 0 to 30 run from x 0 to 31, and the next period
                        // starts at 31.
                        const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
                        // The corners go round the band: along the minimum from start to finish,
                        // then back along the maximum. With the last two swapped the shape would
                        // cross itself.
                        target.polygon({{x0, yPixel(data.TargetCoverMin().Start().PerGrazeHa())},
                                        {x1, yPixel(data.TargetCoverMin().Finish().PerGrazeHa())},
                                        {x1, yPixel(data.TargetCoverMax().Finish().PerGrazeHa())},
                                        {x0, yPixel(data.TargetCoverMax().Start().PerGrazeHa())}});
                    }
                    target.pen().Style = PenStyle::Solid;
                } else if (FTargetStatus == TTargetStatus::tsLine) {
                    target.pen().Color = TargetCoverColor;
                    for (int i = 0; i < land.Count(); ++i) {
                        TLandPeriod& period = *land.GetPeriod(i);
                        TLandData& data = period.Data();
                        const int x0 = xPixel(xOfDay(period.StartDateInt()));
                        const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
                        // The pen is placed once, at the first period's start. Later periods go on
                        // from the finish before, so their own start values are not used.
                        if (i == 0)
                            target.moveTo(x0, yPixel(data.TargetCoverMin().Start().PerGrazeHa()));
                        target.lineTo(x1, yPixel(data.TargetCoverMin().Finish().PerGrazeHa()));
                    }
                }
            }
            if (FInclMinimum && FModelPeriodsForMinCover) {
                const std::vector<TMinCoverSegment> segments =
                    MinimumCoverLine(*FModelPeriodsForMinCover, FModelPeriodsForMinCover->Display(),
                                     FLines->Interval(), *FCal->Run(), xOfDay);
                DrawMinimumCoverLine(target, segments, xPixel, yPixel);
            }
            // Set again because the target and the minimum line were drawn with the same pen.
            target.pen().Color = CoverLineColor;
            target.pen().Style = PenStyle::Solid;
            for (int i = 0; i < display.Count(); ++i) {
                TModelPeriod& period = *display.GetPeriod(i);
                const int x0 = xPixel(xOfDay(period.StartDateInt()));
                const int x1 = xPixel(xOfDay(period.EndDateInt() + 1));
                const int y0 = yPixel(period.Data().Pasture().StartCover());
                const int y1 = yPixel(period.Data().Pasture().FinishCover());
                const TMonth* month = FCal->Display()->Months().GetMonthByCode(period.MonthCode());
                // All farms are drawn solid throughout, and so is a period whose month is not
                // found in the shown range.
                const bool isDashed = !m_isAllFarms && month && month->Dashed();
                // From the second period on, the pen stands at the finish of the one before. Where
                // this period starts at another cover, the line to its start shows the step.
                if (i == 0)
                    target.moveTo(x0, y0);
                else
                    DashedLineTo(target, x0, y0, isDashed);
                DashedLineTo(target, x1, y1, isDashed);
            }
            if (MarkersDrawn()) {
                const std::int32_t displayEnd = FCal->Display()->EndDateInt();
                TCoverLog& covers = FPlan->Covers();
                for (int i = 0; i < covers.Count(); ++i) {
                    TCoverPoint* point = covers.GetPoint(i);
                    if (point->Date() < displayStart || point->Date() > displayEnd) continue;
                    // The added day puts a measurement at the end of its date: one taken on the
                    // first shown day stands at x 1, not at 0.
                    plot.DrawMarker(static_cast<float>(point->Date() - displayStart + 1),
                                    point->Mass(), TMarkerStyle::msDot, MeasuredCoverColor);
                }
            }
            target.pen().Width = 1;
        },
        nullptr, false);
    plot.RedrawGrid();
    plot.SetPrinting(false);
    // The canvas belongs to the caller and may be gone after this call, so the plot must not go on
    // pointing to it.
    plot.SetCanvas(nullptr);
}

void TFrameCoverReport::GetPlotCell(TReportCell& cell) {
    m_legendColumn.GetCell(cell);
}

void TFrameCoverReport::DrawPlotCell(TReportCellDraw& cell) {
    m_legendColumn.DrawCell(cell, [this](Canvas& canvas, const TRect& rect, bool isPrinting) {
        DrawChart(canvas, rect, isPrinting);
    });
}

void TFrameCoverReport::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = CoverReportHeaderGrey;
    cell.Frame.Hide();
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    // A width of 0 hides the target column for all farms. GetDataCell does the same, so header and
    // data stay in line.
    if (cell.Col == 2 && m_isAllFarms) cell.ColWidth = 0;
    if (cell.Col == 0) {
        // The cell in the first row spans both header rows and is painted by the OnDrawCell
        // handler, so the one below it needs nothing.
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.OwnerDraw = true;
    }
    // The title gives way to "Target Range" when the target is a band; the unit in the row below
    // still comes from the table.
    if (cell.Col == 2 && cell.Row == 0) {
        cell.Frame.Bottom.Hide();
        if (FTargetStatus == TTargetStatus::tsRange) {
            cell.SetText("Target Range");
            return;
        }
    }
    cell.SetText(CoverReportHeader[cell.Row][cell.Col]);
}

void TFrameCoverReport::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    if (cell.Col == 2 && m_isAllFarms) cell.ColWidth = 0;
    if (!FCal || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 || cell.Col > FMaxCol) return;
    // In ten-day view three rows make a month: row 7 gives month index 2 and part 2. Part 0 stands
    // for the whole month in the lookups below.
    const TMonth* month = FCal->Display()->Months().GetMonth(TenDaily ? cell.Row / 3 : cell.Row);
    if (!month) return;
    const std::int32_t part = TenDaily ? cell.Row % 3 + 1 : 0;
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfParchment);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
        // In ten-day view the caption covers three rows that alternate in shade, so it stays white
        // instead of taking the shade of the first.
        cell.Color = TenDaily ? clWhite : shade;
        cell.Alignment = TCellAlignment::caCenter;
        if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
        if (TenDaily) {
            // Parts 2 and 3 lie under the span of part 1 and get no caption of their own.
            if (part != 1) return;
            cell.RowSpan = 3;
            cell.Frame.Top.Show();
            cell.Frame.Bottom.Show();
        }
        cell.SetText(month->GetShortCaption1(IsOffset()));
        return;
    }
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::mePast);
    cell.Color = shade;
    cell.Frame.Hide();
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = 0;
    cell.BlankZero = true;
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (TenDaily) {
        if (part == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = CoverReportGrey;
        }
        if (part == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = CoverReportGrey;
        }
    }
    const std::int32_t code = month->Code();
    // Target and grazing area come from the land results, the other figures from the model
    // results. If a list or the month in it is missing, the cell stays blank.
    if (cell.Col == 2 || cell.Col == 6) {
        if (!FLandPeriods) return;
        TLandPeriodSet* land = FLandPeriods->GetMonthByCode(code, part);
        if (!land) return;
        TLandData& data = land->Data();
        if (cell.Col == 6) {
            cell.Decimals = 1;
            cell.SetAsFloat(data.Area().Pasture());
            return;
        }
        cell.SetText(TargetText(data.TargetCoverMin().Start().PerGrazeHa(),
                                data.TargetCoverMax().Start().PerGrazeHa()));
        return;
    }
    if (!FModelPeriods) return;
    // The grid can ask for a cell long after Refresh, so the results are brought up to date here
    // as well.
    FModelPeriods->ForceRun(false);
    TModelPeriodSet* set = FModelPeriods->GetMonthByCode(code, part);
    if (!set) return;
    switch (cell.Col) {
        case 1:
            // A lower minimum is raised to MinCoverFloor, so the table does not show a figure
            // beneath it.
            cell.SetAsFloat(
                std::max(set->Data().Pasture().MinCover().Start().PerGrazeHa(), MinCoverFloor));
            break;
        case 3:
            cell.SetAsFloat(set->Data().Pasture().StartCover());
            break;
        case 4:
            cell.SetAsFloat(set->Data().Pasture().FinishCover());
            break;
        case 5:
            cell.SetAsFloat(set->AvgCover());
            break;
        default:
            break;
    }
}

}  // namespace verdane
