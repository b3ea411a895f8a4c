/*
 * Plots and tabulates the pasture covers of one plan's feed wedge. Refresh takes the plan and
 * wedge from the current selection and sizes the table; until then both pointers are null and the
 * table has no rows. The grid asks for its contents through handlers set in the constructor: table
 * cells get their day range from RowDays and their figures from the wedge's paddock list, while
 * the plot cell hands DrawChart to the legend column as its painter. DrawChart collects the lines
 * through PaddockLine, fits the axes and then paints. The last row index depends on TenDaily, so a
 * change of that mode needs a new Refresh before rows and days agree.
 */
#include "screens/21-pasture/reports/FrameWedgeCoverReport.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/reports/PlotLegendColumn.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeCoverReport::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeCoverReport>(
        "TFrameWedgeCoverReport", TFramePlotReport::Class(), {"Cover", "wedgecoverrep", 382});
}

namespace {

constexpr TColor WedgeCoverGrey = RGB(128, 128, 128);
constexpr TColor WedgeCoverHeaderGrey = RGB(224, 224, 224);
constexpr TColor WedgeCoverMeanColor = RGB(0, 128, 0);
constexpr float WedgeCoverAxisTop = 3500.0f;
// Step by which the axis top grows past its usual 3500. A highest cover of 3620 gives 3620 / 500 =
// 7.24, rounded up to 8, so the axis ends at 4000; a highest of 3400 also rounds to 3500 and
// changes nothing.
constexpr float WedgeCoverAxisStep = 500.0f;

// Built on the first call and then shared by every instance of the screen, so it must hold nothing
// that belongs to one plan. Its colours are the ones DrawChart gives the pen; change them in both
// places or the key no longer matches the lines.
const TPlotLegendColumn& wedgeCoverLegendColumn() {
    static const TPlotLegendColumn column{
        TFrameWedgeCoverReport::PlotRows,
        TFrameWedgeCoverReport::PlotCols,
        1.0,
        {{"Mean", WedgeCoverMeanColor}, {"Paddocks", PastureStatusColor}}};
    return column;
}

}  // namespace

TFrameWedgeCoverReport::TFrameWedgeCoverReport() {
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
    // The handlers capture this, so the grid must not call them once the frame is gone.
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Caption = "Table";
    table.IncludeWhenExporting = true;
    table.MaxColWidth = 100;
    table.ColHeader().SetRowCount(2);
    // FMaxCol is the index of the last column, not a count: 3 means the month column plus mean,
    // minimum and maximum, four in all. Its initializer in the class has already run when this
    // body starts.
    table.ColHeader().SetColCount(FMaxCol + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    TPlotFrame& frame = Plot();
    frame.SetColorBackground(RGB(232, 232, 232));
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(WedgeCoverGrey);
    frame.SetAspectRatio(1.618f);
    PlotFont bold = frame.AxisTop().Caption1Font();
    bold.Bold = true;
    frame.AxisTop().SetCaption1Font(bold);
    frame.AxisTop().SetCaption1("Cover");
    frame.AxisLeft().SetCaption1("Pasture Cover (kg DM/ha)");
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisLeft().SetMinValue(500.0f);
    // Only a starting value: DrawChart sets the maximum anew on each draw, while the minimum of
    // 500 stays as set here.
    frame.AxisLeft().SetMaxValue(WedgeCoverAxisTop);
    frame.AxisBottom().SetShowGrid(true);
}

// Rebinds the screen to the selection. A farm leads to its own plan and a plan object to its TPlan
// ancestor; with anything else, or with nothing selected, the plan and wedge stay null, the table
// gets zero rows and DrawChart returns at once.
void TFrameWedgeCoverReport::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FPlan = nullptr;
    FFeedWedge = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
    } else if (code == TypeCode::Plan) {
        FPlan = selected->GetAncestor<TPlan>();
    }
    FFeedWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    TCalendar* cal = FPlan ? FPlan->Cal() : nullptr;
    const int months = cal ? cal->Display()->Months().Count() : 0;
    // Index of the last row, so -1 when there is no calendar. Twelve months give 11, or 12 * 3 - 1
    // = 35 in ten-day mode.
    FMaxRow = TenDaily ? months * 3 - 1 : months - 1;
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& table = grid.GetGroups(TableGroup);
    table.Data().SetRowCount(FMaxRow + 1);
    // Month cells span three rows in ten-day mode and are not widened otherwise, so spans kept
    // from the previous layout would not fit the new rows.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        grid.GetGroups(g).ColHeader().ResetSpanInfo();
        grid.GetGroups(g).Data().ResetSpanInfo();
    }
    grid.Invalidate();
}

// Both days are inclusive. A row outside the table, or a missing calendar or month, leaves the
// empty range 0 to -1, whose end lies before its start.
void TFrameWedgeCoverReport::RowDays(int row, std::int32_t& day1, std::int32_t& day2) const {
    day1 = 0;
    day2 = -1;
    TCalendar* cal = FPlan ? FPlan->Cal() : nullptr;
    if (!cal || row < 0 || row > FMaxRow) return;
    const TMonth* month = cal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
    if (!month) return;
    if (!TenDaily) {
        day1 = month->StartDateInt();
        day2 = month->EndDateInt();
        return;
    }
    // Row 7 in ten-day mode is month 7 / 3 = 2 and part 7 % 3 + 1 = 2, counting months from 0 and
    // parts from 1. Parts 2 and 3 start the day after the previous part ends, so the three thirds
    // cover the month without gap or overlap.
    const int part = row % 3 + 1;
    day2 = SubMonthEndDateInt(month->Code(), part);
    day1 = part == 1 ? month->StartDateInt() : SubMonthEndDateInt(month->Code(), part - 1) + 1;
}

// Walks the whole run, not just the display range, so points before the display start come out
// with a negative x. Without a plan, calendar or wedge the result is empty.
std::vector<TFrameWedgeCoverReport::TCoverPiece> TFrameWedgeCoverReport::PaddockLine(
    TPaddock& paddock) const {
    std::vector<TCoverPiece> pieces;
    TCalendar* cal = FPlan ? FPlan->Cal() : nullptr;
    if (!cal || !FFeedWedge) return pieces;
    FFeedWedge->Paddocks();
    // Turns an index into the paddock's day list into days from the display start, which relies on
    // the list beginning at the first day of the run. With the run starting on day 100 and the
    // display on day 130 the offset is 30, so index 30 lands at x = 0 and index 10 at x = -20.
    const std::int32_t offset = cal->Display()->StartDateInt() - cal->Run()->StartDateInt();
    TPaddockDayList& days = paddock.Days();
    bool wasPasture = false;
    for (int d = 0; d < days.Count(); ++d) {
        const TPaddockDay& day = *days.GetDay(d);
        const bool isPasture = day.Pasture();
        if (isPasture) {
            // A pasture day after a non-pasture day, or the first one of the list, opens a new
            // piece. Days in, in, out, in give two pieces, of two points and one point, so that no
            // line is drawn across the gap.
            if (!wasPasture) pieces.emplace_back();
            pieces.back().emplace_back(static_cast<float>(d - offset), day.PostGrowth);
        }
        wasPasture = isPasture;
    }
    return pieces;
}

// Sets the shared plot frame up for this target, then paints. The order matters: the lines are
// gathered first because their highest value decides the left axis, and the axes must be final
// before the painter converts values to pixels.
void TFrameWedgeCoverReport::DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting) {
    if (!FPlan || !FFeedWedge) return;
    TCalendar* cal = FPlan->Cal();
    if (!cal) return;
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    plot.SetSolidGrids(isPrinting);
    plot.SetPrinting(isPrinting);
    const TMonthRange& range = *cal->Display();
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(range.StartMonth());
    bottom.SetStartYear(range.StartYear());
    bottom.SetMinValue(0.0f);
    // The axis counts days from the display start and ends at the day count, not one less, because
    // the mean line of the last day runs on to that day's end.
    bottom.SetMaxValue(static_cast<float>(range.Days()));
    TFWPaddockList& paddocks = FFeedWedge->Paddocks();
    const std::int32_t start = range.StartDateInt();
    std::vector<std::vector<TCoverPiece>> lines;
    float highest = 0;
    for (int p = 0; p < paddocks.Count(); ++p) {
        TPaddock* paddock = paddocks.GetPaddock(p)->Paddock;
        if (!paddock) continue;
        lines.push_back(PaddockLine(*paddock));
        // Points outside the display range are skipped, so a high cover in a part of the run that
        // is not shown does not stretch the axis.
        for (const TCoverPiece& piece : lines.back())
            for (const auto& point : piece)
                if (point.first >= 0 && point.first <= static_cast<float>(range.Days()))
                    highest = std::max(highest, point.second);
    }
    // The mean line starts each day at its pre-growth cover, so that counts towards the axis top
    // too.
    for (std::int32_t i = 0; i < range.Days(); ++i)
        highest = std::max(highest, paddocks.GetPreCover(start + i));
    // The axis keeps its 3500 unless a cover of the range lies higher: then the next 500 up, so
    // that no paddock's line runs off the top.
    plot.AxisLeft().SetMaxValue(
        std::max(WedgeCoverAxisTop, std::ceil(highest / WedgeCoverAxisStep) * WedgeCoverAxisStep));
    // The painter captures locals such as the lines and the range by reference, so it has to run
    // before DrawChart returns.
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) {
            auto xPixel = [&](float x) { return plot.AxisBottom().Position(x); };
            auto yPixel = [&](float y) { return plot.AxisLeft().Position(y); };
            // Half a millimetre at the target's resolution, but at least one pixel: 4 pixels per
            // mm give 2, while 0.8 would round to 0 and is raised to 1.
            target.pen().Width =
                std::max(1, static_cast<int>(std::lround(0.5 * plot.PixelsPerMm())));
            target.pen().Style = PenStyle::Solid;
            target.pen().Color = PastureStatusColor;
            for (const std::vector<TCoverPiece>& line : lines)
                for (const TCoverPiece& piece : line)
                    for (std::size_t i = 0; i < piece.size(); ++i) {
                        const int x = xPixel(piece[i].first);
                        const int y = yPixel(piece[i].second);
                        if (i == 0)
                            target.moveTo(x, y);
                        else
                            target.lineTo(x, y);
                    }
            // Drawn after the paddocks so that the mean lies on top of their lines.
            target.pen().Color = WedgeCoverMeanColor;
            // Each day slopes from its pre-growth cover at x = i to its post-growth cover at i +
            // 1; the next day then begins with a vertical stroke at that same x. With 2000 to 2040
            // on day 0 and 1990 before growth on day 1, the path is (0, 2000), (1, 2040), (1,
            // 1990).
            for (std::int32_t i = 0; i < range.Days(); ++i) {
                const float pre = paddocks.GetPreCover(start + i);
                const float post = paddocks.GetPostCover(start + i, start + i);
                const int x = xPixel(static_cast<float>(i));
                if (i == 0)
                    target.moveTo(x, yPixel(pre));
                else
                    target.lineTo(x, yPixel(pre));
                target.lineTo(xPixel(static_cast<float>(i + 1)), yPixel(post));
            }
            target.pen().Width = 1;
        },
        nullptr, false);
    plot.RedrawGrid();
    // The plot frame outlives this call, so printing mode is switched off and the pointer to the
    // caller's canvas dropped.
    plot.SetPrinting(false);
    plot.SetCanvas(nullptr);
}

void TFrameWedgeCoverReport::GetPlotCell(TReportCell& cell) {
    wedgeCoverLegendColumn().GetCell(cell);
}

void TFrameWedgeCoverReport::DrawPlotCell(TReportCellDraw& cell) {
    wedgeCoverLegendColumn().DrawCell(cell,
                                      [this](Canvas& canvas, const TRect& rect, bool isPrinting) {
                                          DrawChart(canvas, rect, isPrinting);
                                      });
}

void TFrameWedgeCoverReport::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = WedgeCoverHeaderGrey;
    cell.Frame.Hide();
    // This check also guards the captions array below, which has one entry per column: raising
    // FMaxCol needs another caption.
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        cell.OwnerDraw = true;
        cell.SetText("Month");
        return;
    }
    if (cell.Row == 0) {
        if (cell.Col != 1) return;
        // One title stands over columns 1 to 3. It draws the right border itself, since column 3
        // lies under the span.
        cell.ColSpan = 3;
        cell.Frame.Right.Shadow();
        cell.SetText("Pasture Cover kg DM/ha");
        return;
    }
    static const char* const captions[] = {"", "Mean", "Min.", "Max."};
    cell.SetText(captions[cell.Col]);
}

void TFrameWedgeCoverReport::GetDataCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Frame.Hide();
    TCalendar* cal = FPlan ? FPlan->Cal() : nullptr;
    if (!cal || !FFeedWedge || cell.Row < 0 || cell.Row > FMaxRow || cell.Col < 0 ||
        cell.Col > FMaxCol)
        return;
    const TMonth* month = cal->Display()->Months().GetMonth(TenDaily ? cell.Row / 3 : cell.Row);
    if (!month) return;
    const TColor shade = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfParchment);
        cell.Frame.Hide();
        cell.Frame.Left.Show();
        if (cell.Row == 0) cell.Frame.Top.Show();
        cell.Alignment = TCellAlignment::caCenter;
        // In ten-day mode the month cell covers rows of both shades, so it takes plain white
        // instead of the shade of its first row.
        cell.Color = TenDaily ? clWhite : shade;
        if (TenDaily) {
            // The second and third rows of a month lie under the span begun by the first, so they
            // get no text.
            if (cell.Row % 3 != 0) return;
            cell.RowSpan = 3;
        }
        // A spanned cell has to draw the table's bottom border from its first row: with 36 rows,
        // row 33 reaches 33 + 3 - 1 = 35, the last one.
        if (cell.Row + cell.RowSpan - 1 >= FMaxRow) cell.Frame.Bottom.Shadow();
        cell.SetText(month->ShortCaption());
        return;
    }
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::mePast);
    cell.Color = shade;
    // The frame is cleared again after the data format is applied, so the outer edges set earlier
    // must be set once more.
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "0000";
    cell.Decimals = 0;
    cell.BlankZero = true;
    std::int32_t day1 = 0;
    std::int32_t day2 = -1;
    RowDays(cell.Row, day1, day2);
    TFWPaddockList& paddocks = FFeedWedge->Paddocks();
    switch (cell.Col) {
        case 1:
            cell.SetAsFloat(paddocks.GetPostCover(day1, day2));
            break;
        case 2:
            cell.SetAsFloat(paddocks.GetCoverMin(day1, day2));
            break;
        case 3:
            cell.SetAsFloat(paddocks.GetCoverMax(day1, day2));
            break;
        default:
            break;
    }
}

}  // namespace verdane
