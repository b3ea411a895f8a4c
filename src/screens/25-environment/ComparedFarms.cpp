/*
 * Resolves a selected object into the farms to compare and supplies the shared setup and drawing
 * for their grid and plot. Select comes first; FarmCount, FarmPlan and FarmCaption then read what
 * it stored, counting several included farms under a root and one for a single farm or plan. The
 * free functions prepare the grid and plot, format header and month cells, and paint the plot on a
 * time axis of days counted from the start of the display range.
 */
#include "screens/25-environment/ComparedFarms.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "plot/PlotFrame.h"
#include "shell/FrameReport.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// Clears everything before looking at the new object, so at most one of m_root, m_farm and m_plan
// is set afterwards. With null, an unhandled code, or an object whose type does not fit its code,
// all stay null and FarmCount gives 0.
void TComparedFarms::Select(TUndoObject* selected) {
    m_code = selected ? selected->Code() : '\0';
    m_root = nullptr;
    m_farm = nullptr;
    m_plan = nullptr;
    m_cal = nullptr;
    m_context = nullptr;
    switch (m_code) {
        case 'A':
            m_root = dynamic_cast<TFarmData*>(selected);
            if (!m_root) break;
            // Has to run before FarmCaption reads the short compare names of the farms.
            m_root->BuildCompareNames();
            m_cal = &m_root->Cal();
            m_context = &m_root->Context();
            break;
        case 'F':
            m_farm = dynamic_cast<TFarm*>(selected);
            if (!m_farm) break;
            m_cal = m_farm->FarmCal();
            m_context = &m_farm->Context();
            break;
        case 'P':
            m_plan = dynamic_cast<TPlan*>(selected);
            if (!m_plan) break;
            m_cal = m_plan->Cal();
            m_context = m_plan->Context();
            break;
        default:
            break;
    }
}

int TComparedFarms::FarmCount() const {
    if (m_root) return m_root->Farms().IncludedCount();
    return m_farm || m_plan ? 1 : 0;
}

// Under a root the index counts included farms only, not all farms. An index outside 0 to
// FarmCount() - 1 gives null, and so may a valid one, so callers must check.
TPlan* TComparedFarms::FarmPlan(int index) const {
    if (index < 0 || index >= FarmCount()) return nullptr;
    if (m_root) {
        TFarm* farm = m_root->Farms().GetIncluded(index);
        return farm ? farm->Plan() : nullptr;
    }
    if (m_farm) return m_farm->Plan();
    return m_plan;
}

std::string TComparedFarms::FarmCaption(int index) const {
    if (index < 0 || index >= FarmCount()) return {};
    if (m_root) {
        TFarm* farm = m_root->Farms().GetIncluded(index);
        return farm ? farm->CompareName().ShortName : std::string();
    }
    if (m_farm) return m_farm->Name();
    // A plan alone has no caption of its own; the name comes from its farm, or is empty if it has
    // none.
    auto* farm = m_plan ? dynamic_cast<TFarm*>(m_plan->Farm()) : nullptr;
    return farm ? farm->Name() : std::string();
}

bool TComparedFarms::YearsAligned() const {
    return m_root && m_root->AlignYears();
}

void SetUpComparedGrid(RAdudIvaruv& grid, int plotRows) {
    grid.PreGroupGap = 30;
    grid.SetGroupCount(1);
    grid.SetSelGroup(0);
    grid.ReadOnly = true;
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 50;
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(plotRows);
    group.Data().SetColCount(28);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(16);
}

void SetUpComparedPlot(TPlotFrame& plot) {
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(RGB(128, 128, 128));
    plot.SetAspectRatio(0);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMaxValue(3000);
    left.SetCaption1("kgDM/ha/d");
    left.SetRotateCaptions(true);
    left.SetShowGrid(true);
    plot.AxisBottom().SetShowGrid(true);
}

// Halves round to the even number in the default rounding mode: 10 columns give 4.5 and so 4, 30
// give 13.5 and so 14.
int ComparedPlotSplit(int columns) {
    return static_cast<int>(std::nearbyint(0.45 * columns));
}

std::string ComparedMonthCaption(TCalendar& cal, int monthIndex, bool yearsAligned) {
    const TMonthList& months = cal.Display()->Months();
    TMonth* month = months.GetMonth(monthIndex);
    if (!month) return {};
    // Up to 12 months get the short caption; from 13 on just the initial is used. An index without
    // a month gives an empty text.
    return months.Count() < 13 ? month->GetShortCaption1(yearsAligned) : month->Initial();
}

void InitComparedHeaderCell(TReportCell& cell, TCalendar* cal, bool yearsAligned, bool printing) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    if (printing) cell.Size = 6;
    // Columns 0 and 1 form one heading, with column 0 spanning both. The months follow from column
    // 2, so month index = column - 2.
    if (cell.Col == 0) {
        cell.ColSpan = 2;
        cell.Frame.Right.Hide();
        cell.ColWidth = 3.0;
        return;
    }
    if (cell.Col == 1) {
        cell.ColWidth = 3.0;
        return;
    }
    cell.Frame.Left.Show();
    cell.Frame.Right.Show();
    const int months = cal ? cal->Display()->Months().Count() : 0;
    // With 12 months the columns run from 2 to 13, and 13 = months + 1 gets the shadow edge.
    // Without a calendar no column matches and no text is set.
    if (cell.Col == months + 1) cell.Frame.Right.Shadow();
    if (cal) cell.SetText(ComparedMonthCaption(*cal, cell.Col - 2, yearsAligned));
}

// Centres the caption and unit on the middle of a cell that spans the farms' rows. For a cell from
// 0 to 60 with 3 farms, h is 20 and c is 30: the caption takes 10 to 30 and the unit 30 to 50. A
// single farm has no room for both, so the caption gets the whole height and the unit is left out.
void DrawComparedGroupCaption(TReportCellDraw& cell, int farmCount, const std::string& caption,
                              const std::string& unit) {
    // Also keeps the division below from dividing by zero.
    if (farmCount <= 0) return;
    const int h = (cell.Bottom - cell.Top) / farmCount;
    const int c = (cell.Top + cell.Bottom) / 2;
    // The empty cell is drawn first as the ground for the two texts. The text stays empty
    // afterwards; bold and frame are put back.
    cell.SetText("");
    cell.Draw();
    const bool bold = cell.Bold;
    const TCellFrame frame = cell.Frame;
    cell.Frame.Hide();
    cell.Bold = true;
    const int bottom = farmCount > 1 ? c : cell.Bottom;
    cell.DrawText1(caption, {cell.Left, std::max(cell.Top, c - h), cell.Right, bottom});
    if (farmCount > 1) {
        cell.Bold = false;
        cell.DrawText1(unit, {cell.Left, c, cell.Right, std::min(cell.Bottom, c + h)});
    }
    cell.Bold = bold;
    cell.Frame = frame;
    // The frame was hidden while the texts were drawn, so it is drawn last, on top of them.
    cell.DrawFrame();
}

void InitComparedMonthCell(TReportCell& cell, int farm, int farmCount, int lastCol, int lastRow,
                           bool printing) {
    TFrameReport::InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.BlankZero = true;
    cell.Bold = false;
    if (printing) cell.Size = 6;
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(!printing) : clWhite;
    cell.Italic = farm == 1;
    // The farms of one group form a block: only the first farm has a top line and only the last a
    // bottom line, and a single farm gets both. The shadow edges come later because they replace
    // the plain ones at the grid's last column and row.
    cell.Frame.Hide();
    if (farm == 0) cell.Frame.Top.Show();
    if (farm == farmCount - 1) cell.Frame.Bottom.Show();
    cell.Frame.Left.Show();
    cell.Frame.Right.Show();
    if (cell.Col == lastCol) cell.Frame.Right.Shadow();
    if (cell.Row == lastRow) cell.Frame.Bottom.Shadow();
}

// Gives the start of the plan's run as days on the plot axis, where 0 is the display start moved
// by the plan's year offset. With a display start of 1 July 2020, an offset of 1 and a run from 1
// August 2021, the result is 31. It is negative if the run starts earlier.
float ComparedRunStart(TCalendar& display, TPlan& plan) {
    TCalendar& cal = *plan.Cal();
    const double shifted = IncMonth(display.Display()->StartDate(), cal.OffsetYears() * 12);
    return static_cast<float>(cal.Run()->StartDate() - shifted);
}

bool ComparedDashed(TPlan& plan, std::int32_t monthCode) {
    const TMonth* month = plan.Cal()->Run()->Months().GetMonthByCode(monthCode);
    // A month code outside the plan's run counts as not dashed.
    return month && month->Dashed();
}

void PaintComparedPlot(TPlotFrame& plot, TReportCellDraw& cell, TCalendar& cal,
                       const std::function<void(TPlotFrame&)>& drawLines) {
    TMonthRange& display = *cal.Display();
    plot.SetSolidGrids(!cell.Preview);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetStartMonth(display.StartMonth());
    bottom.SetStartYear(display.StartYear());
    bottom.SetTrueMonths(true);
    bottom.SetMinValue(0);
    // The axis is measured in days from the display start, the same scale that ComparedRunStart
    // returns.
    bottom.SetMaxValue(static_cast<float>(display.Days()));
    // Takes the canvas off the plot on every way out, an exception included, so that the plot does
    // not keep a pointer to it after painting.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() { plot.SetCanvas(nullptr); }
    } release{plot};
    const TRect box = cell.AsRect();
    PaintPlotPicture(
        plot, *cell.Canvas, box, box,
        [&plot, &drawLines](Canvas&, const TRect&) {
            // The lines come first and the grid is redrawn over them.
            drawLines(plot);
            plot.RedrawGrid();
        },
        nullptr, true);
}

// Needs a plot that has its canvas, as it is used without a check; PaintComparedPlot removes it on
// return, so call this from within drawLines.
void SetComparedPen(TPlotFrame& plot, TColor color) {
    Canvas& canvas = *plot.Canvas();
    canvas.pen().Color = plot.ProcessColor(color);
    canvas.pen().Style = PenStyle::Solid;
    // Half a millimetre in pixels, so lines look equally thick at any resolution: 4 pixels per mm
    // give 2, 11.8 give 6.
    canvas.pen().Width = static_cast<int>(std::lround(0.5 * plot.PixelsPerMm()));
}

void SetComparedTopCaption(TPlotFrame& plot, const char* caption) {
    TPlotAxis& top = plot.AxisTop();
    top.SetCaption1(caption);
    // The axis font is changed through a copy and set back, so only the bold flag differs.
    PlotFont bold = top.Caption1Font();
    bold.Bold = true;
    top.SetCaption1Font(bold);
}

}  // namespace verdane
