/*
 * Shows the minimum pasture cover and the accessibility of the selected object's stock, as a chart
 * in one grid group and a monthly table in the other. The constructor only wires up the grid;
 * Refresh turns the selection into a period list and a calendar, and the cell callbacks read these
 * when the grid asks for a cell. Chart and table get their cover from the same function, the chart
 * per display period and the table per month. The chosen group passes from a destroyed screen to
 * the next one built through a file-level variable.
 */
#include "screens/21-pasture/reports/FrameMinCover.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/AggregatePlan.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameMinCover::Class() {
    return DeclareFrameDisplayClass<TFrameMinCover>("TFrameMinCover", TFramePlotReport::Class(),
                                                    {"Minimum Cover", "mincover", 297});
}

namespace {

// The grid group every minimum cover screen shows, kept while the program runs.
int g_minCoverGroup = 0;

// The constant exists for its initializer, which registers the reset during static initialization;
// nothing reads its value.
[[maybe_unused]] const bool minCoverGroupResetRegistered =
    RegisterProcessStateReset("FrameMinCover.Group", [] { g_minCoverGroup = 0; });

constexpr TColor MinCoverPlotBackground = RGB(232, 232, 232);
constexpr TColor MinCoverHeaderGrey = RGB(224, 224, 224);
constexpr const char* MinCoverLegendText = "Minimum Cover (at standard quality)";

}  // namespace

// Both totals come from the figures that include off-farm stock, so numerator and divisor cover
// the same animals. With a MinCov total of 30000 and 20 eaten the result is 1500. The zero test
// avoids a division by zero, and the 0 it returns gives a bar without height and a blank table
// cell.
float TFrameMinCover::MinimumCover(const TStockData& data) {
    TStockSubData& all = data.InclOffFarm();
    const float eaten = all.All().Demand().Total().Eaten().DM().Total();
    if (eaten == 0.0f) return 0.0f;
    return all.MinCov().Total() / eaten;
}

float TFrameMinCover::Accessibility(const TStockData& data) {
    return data.InclOffFarm().DMK().DailyPerHead();
}

// The callbacks capture a plain this pointer, so the grid may call them only while this frame
// lives. Sizes set here are starting values where Refresh sets them again.
TFrameMinCover::TFrameMinCover() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    RAdudIvaruvGroup& plot = grid.GetGroups(PlotGroup);
    plot.Caption = "Plot";
    plot.IsPlot = true;
    plot.IncludeWhenExporting = false;
    plot.Data().SetColCount(1);
    plot.Data().SetRowCount(1);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    plot.Total().SetColCount(1);
    plot.Total().SetRowCount(1);
    plot.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetLegendCell(cell); };
    plot.Total().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawLegendCell(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = "Table";
    table.IncludeWhenExporting = true;
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(4);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().SetColCount(4);
    // Twelve rows hold until the first Refresh, which sets one row per display month.
    table.Data().SetRowCount(12);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    // The note band starts without rows, which keeps it hidden; Refresh gives it one row when the
    // range warning applies.
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    Plot().SetColorBackground(MinCoverPlotBackground);
    Plot().AxisLeft().SetMaxValue(3000.0f);
    // The clamp keeps the remembered group within the two that exist, 0 for the plot and 1 for the
    // table.
    grid.SetSelGroup(std::clamp(g_minCoverGroup, 0, 1));
}

// With several of these screens open, the one destroyed last decides which group the next new
// screen shows.
TFrameMinCover::~TFrameMinCover() {
    g_minCoverGroup = FairReport().SelGroup();
}

// Clears the old source before looking at the new selection, so a selection that matches no
// branch, or whose cast fails, leaves an empty report instead of the previous object's figures.
void TFrameMinCover::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    FDynamicMobName = false;
    FStockPeriods = nullptr;
    FCal = nullptr;
    m_mob = nullptr;
    // The selection may be null: the cast then gives null too, the code becomes NoSelection and no
    // branch below is taken.
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    Title().SetCombined(code == TypeCode::AllFarms);
    if (code == TypeCode::AllFarms) {
        // The all-farms code can come from an object that is not the farm data itself; the frame's
        // own FarmData is used then, and it may also be null.
        TFarmData* root = dynamic_cast<TFarmData*>(selected);
        if (!root) root = FarmData();
        if (root) {
            FStockPeriods = &root->Combined().StockPeriods();
            FCal = &root->Cal();
            if (root->RangeWarning()) grid.FootNote().SetRowCount(1);
        }
    } else if (code == TypeCode::Enterprise) {
        if (auto* enterprise = dynamic_cast<TEnterprise*>(selected)) {
            FStockPeriods = &enterprise->StockPeriods().AllUnits();
            FCal = enterprise->Cal();
        }
    } else if (code == TypeCode::Farm) {
        // A farm without a plan has no stock periods to show and leaves both pointers null.
        if (auto* farm = dynamic_cast<TFarm*>(selected); farm && farm->Plan()) {
            FStockPeriods = &farm->Plan()->StockPeriods().AllUnits();
            FCal = farm->Cal();
        }
    } else if (code == TypeCode::Mob) {
        if (auto* mob = dynamic_cast<TMob*>(selected)) {
            // The mob is kept because its names are looked up again when the table cells and the
            // dashed lines are made.
            m_mob = mob;
            FStockPeriods = &mob->StockPeriods().AllUnits();
            FCal = mob->Cal();
            if (FCal) {
                const TMonthList& months = FCal->Display()->Months();
                // First and Last are dereferenced, so an empty display range has to be skipped.
                // Without several names in the range the flag stays false and the name column gets
                // no width.
                if (months.Count() > 0)
                    FDynamicMobName = mob->Names().GetHasMultipleValues(months.First()->Code(),
                                                                        months.Last()->Code());
            }
        }
    } else if (code == TypeCode::Plan) {
        // The whole plan, whatever farm unit is selected.
        if (auto* plan = selected ? selected->GetAncestor<TPlan>() : nullptr) {
            FStockPeriods = &plan->StockPeriods().AllUnits();
            FCal = plan->Cal();
        }
    }
    // A calendar without periods is dropped, so FCal alone decides the row count below. The
    // reverse can still occur, periods with a null calendar, which is why users of the two test
    // both.
    if (!FStockPeriods) FCal = nullptr;
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Data().SetRowCount(FCal ? FCal->Display()->Months().Count() : 0);
    // Cell spans depend on the selection, since the name column merges rows by how long a name
    // lasts. Spans left from the previous object would merge the wrong cells.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Compares each month's name with that of the month before, starting at 1 because the first month
// has no predecessor. Names A, A, B, B, A give 2 and 4. The result is empty unless a mob with
// several names is selected.
std::vector<int> TFrameMinCover::NameChangeMonths() const {
    std::vector<int> changes;
    if (!FDynamicMobName || !m_mob || !FCal) return changes;
    const TMonthList& months = FCal->Display()->Months();
    for (int m = 1; m < months.Count(); ++m)
        if (m_mob->Names().GetMostRecent(months.GetMonth(m)->Code()) !=
            m_mob->Names().GetMostRecent(months.GetMonth(m - 1)->Code()))
            changes.push_back(m);
    return changes;
}

// Sets all chart properties that depend on printing or on the calendar before each drawing,
// because the same plot object serves both preview and print.
void TFrameMinCover::setUpPlot(TPlotFrame& plot, bool isPrinting) const {
    plot.SetColorBackground(isPrinting ? clWhite : MinCoverPlotBackground);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    plot.SetAspectRatio(1.618f);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetMaxValue(3000.0f);
    left.SetCaption1("kgDM/ha");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowGrid(true);
    bottom.SetTrueMonths(true);
    // The bottom axis counts days from the start of the display range. Bars and name lines must
    // use the same unit to land under the right month.
    if (FCal) {
        const TMonthRange& range = *FCal->Display();
        bottom.SetStartMonth(range.StartMonth());
        bottom.SetStartYear(range.StartYear());
        bottom.SetMinValue(0.0f);
        bottom.SetMaxValue(static_cast<float>(range.Days()));
    }
}

// Draws bars first, then the grid, then the name lines, so each lies on top of the one before.
// Returns without touching the canvas when there is no source.
void TFrameMinCover::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FStockPeriods || !FCal) return;
    TPlotFrame& plot = Plot();
    setUpPlot(plot, isPrinting);
    // The run is requested before the display set is fetched, so that the bars are built from its
    // results.
    FStockPeriods->ForceRun(false);
    TStockPeriodSet& display = FStockPeriods->Display();
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas&, const TRect&) {
            int previous = 0;
            float x = 0.0f;
            const int count = display.Count();
            // Each period makes a flat step as wide as its days: the same cover is passed for both
            // ends, and x moves on by the period's length. Periods of 30 and 31 days span 0 to 30
            // and 30 to 61. The first and last flags mark the ends of the outline, and previous is
            // carried from one call to the next.
            for (int i = 0; i < count; ++i) {
                TStockPeriod& period = *display.GetPeriod(i);
                const float x1 = x + static_cast<float>(period.Days());
                const float cover = MinimumCover(period.Data());
                // A clear style fills the bar in its colour; solid would fill it black.
                plot.DrawPolyBar(x, cover, x1, cover, BarColor, BrushStyle::Clear, i == 0,
                                 i == count - 1, previous);
                x = x1;
            }
        },
        nullptr, false);
    // The bars cover the grid lines inside the picture, so the grid is drawn once more over them.
    plot.RedrawGrid();
    if (FDynamicMobName) {
        canvas.pen().Color = clBlack;
        canvas.pen().Width = 1;
        canvas.pen().Style = PenStyle::Dash;
        const TMonthList& months = FCal->Display()->Months();
        const std::int32_t start = FCal->Display()->StartDateInt();
        for (int m : NameChangeMonths()) {
            // The month's start becomes a day offset on the axis. In a display range starting on 1
            // June, a change at index 2, August, lies at 30 + 31 = 61.
            const int x = plot.AxisBottom().Position(
                static_cast<float>(months.GetMonth(m)->StartDateInt() - start));
            canvas.moveTo(x, plot.AxisLeft().Position(plot.AxisLeft().MaxValue()));
            canvas.lineTo(x, plot.AxisLeft().Position(plot.AxisLeft().MinValue()));
        }
        // The dash style would otherwise carry over to whatever is drawn next with this canvas.
        canvas.pen().Style = PenStyle::Solid;
    }
    // The plot outlives this call but the canvas belongs to the caller, so the pointer must not be
    // kept; printing mode is switched off for the next user of the plot.
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

// On screen the cell takes the plot's grey and a frame; on paper it is white and frameless,
// matching the background that setUpPlot picks for each case.
void TFrameMinCover::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Shaded = false;
    cell.OwnerDraw = true;
    cell.Color = cell.Preview ? MinCoverPlotBackground : clWhite;
    if (!cell.Preview) cell.Frame.Hide();
}

// The cell background goes first since it would paint over the chart, and the preview frame last
// so that the chart cannot cover it.
void TFrameMinCover::DrawPlotCell(TReportCellDraw& cell) {
    cell.Draw();
    if (cell.Canvas) DrawChart(*cell.Canvas, cell.AsRect(), !cell.Preview);
    if (cell.Preview) cell.DrawFrame();
}

void TFrameMinCover::GetLegendCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Alignment = TCellAlignment::caLeft;
    cell.ShrinkText = false;
    cell.OwnerDraw = true;
    cell.Frame.Hide();
    // The top border stays hidden in preview, so the legend joins the plot cell above it into one
    // box.
    if (cell.Preview) {
        cell.Color = MinCoverPlotBackground;
        cell.Frame.Bottom.Show();
        cell.Frame.Left.Show();
        cell.Frame.Right.Show();
    } else {
        cell.Color = clWhite;
    }
    cell.SetText(MinCoverLegendText);
}

void TFrameMinCover::DrawLegendCell(TReportCellDraw& cell) {
    cell.DrawLegendItem(BarColor);
}

// Columns 0 and 1 share one "Date" heading. With changing mob names it starts in column 0 and
// spans both columns and both rows; otherwise column 0 has zero width and column 1 carries it over
// two rows. Cells under the span return without text.
void TFrameMinCover::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = MinCoverHeaderGrey;
    if (cell.Col == 0) {
        cell.ColWidth = FDynamicMobName ? 0.5 : 0.0;
        if (!FDynamicMobName || cell.Row != 0) return;
        cell.ColSpan = 2;
        cell.RowSpan = 2;
        cell.SetText("Date");
        return;
    }
    if (cell.Col == 1) {
        if (FDynamicMobName || cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.SetText("Date");
        return;
    }
    static const char* const texts[2][2] = {{"Minimum Cover", "kgDM/ha"}, {"Accessibility", "(K)"}};
    // Hiding the border between the two rows makes the caption and its unit read as one heading.
    if (cell.Row == 0)
        cell.Frame.Bottom.Hide();
    else
        cell.Frame.Top.Hide();
    if (cell.Col <= 3 && cell.Row >= 0 && cell.Row <= 1)
        cell.SetText(texts[cell.Col - 2][cell.Row]);
}

// The column width is set before the early returns, so that it is right even when there is no data
// to show.
void TFrameMinCover::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    if (cell.Col == 0) cell.ColWidth = FDynamicMobName ? 0.5 : 0.0;
    if (!FCal || !FStockPeriods) return;
    const TMonthList& months = FCal->Display()->Months();
    if (cell.Row < 0 || cell.Row >= months.Count()) return;
    const TMonth* month = months.GetMonth(cell.Row);
    switch (cell.Col) {
        case 0: {
            if (!FDynamicMobName || !m_mob) return;
            const std::int32_t code = month->Code();
            // Only the first row of a run of equal names gets text and a row span; the rows below
            // it return here and lie under that span. Row 0 has no row before it and so always
            // starts a run.
            if (cell.Row > 0 &&
                m_mob->Names().GetMostRecent(code) ==
                    m_mob->Names().GetMostRecent(months.GetMonth(cell.Row - 1)->Code()))
                return;
            cell.Shaded = true;
            cell.RotateText = true;
            cell.ShrinkText = false;
            cell.Alignment = TCellAlignment::caCenter;
            cell.RowSpan = m_mob->Names().GetDuration(code, months.Last()->Code());
            cell.SetText(m_mob->Names().GetMostRecent(code));
            return;
        }
        case 1:
            cell.Shaded = true;
            cell.Alignment = TCellAlignment::caCenter;
            cell.SetText(month->ShortCaption());
            return;
        default:
            break;
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    // A month in which nothing was eaten has a cover of 0 and shows as blank.
    cell.BlankZero = true;
    FStockPeriods->ForceRun(false);
    // A month without a period set leaves its cells empty, as the null tests below skip the value.
    TStockPeriodSet* set = FStockPeriods->GetMonthByCode(month->Code(), 0);
    if (cell.Col == 2) {
        cell.WideStr = "0000";
        cell.Decimals = 0;
        if (set) cell.SetAsFloat(MinimumCover(set->Data()));
    } else if (cell.Col == 3) {
        cell.WideStr = "0.00000";
        cell.Decimals = 5;
        if (set) cell.SetAsFloat(Accessibility(set->Data()));
    }
}

}  // namespace verdane
