/*
 * Shows the runs of the open farms as bars on a grid with one row per farm and one column per
 * calendar month, with the calendar's display range shaded. Refresh takes the root of farms, its
 * calendar and the span of whole years, and sizes the grid from them. The GetCell handlers then
 * turn a column into a month code and set text, colour, span and frame, and the DrawCell handlers
 * paint the spanned year and bar cells month by month. They all rest on the pointers and limits of
 * the last Refresh, so that has to run before there is anything to show.
 */
#include "screens/25-environment/FrameAllFarmsProperties.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameAllFarmsProperties::Class() {
    return DeclareFrameDisplayClass<TFrameAllFarmsProperties>(
        "TFrameAllFarmsProperties", TFrameReport::Class(),
        {"All Farms", "allfarmsproperties", 202});
}

namespace {

constexpr TColor TimelineYellow = RGB(255, 255, 0);
constexpr TColor TimelineCream = RGB(255, 251, 240);
constexpr TColor TimelineSilver = RGB(192, 192, 192);
constexpr TColor TimelineHeaderGrey = RGB(224, 224, 224);
constexpr int TimelineMonths = 12;

struct TimelineColors {
    TColor bar;
    TColor barDisplay;
    TColor barLine;
    TColor empty;
    TColor emptyDisplay;
    TColor divider;
};

// Computed once, when the first screen of the class is made.
const TimelineColors& timelineColors() {
    // The values stand in the order of the fields of TimelineColors. All six are TColor, so a
    // swapped pair would still compile and show up just as wrong shades.
    static const TimelineColors colors{
        LightenColor(TimelineYellow, 80), TimelineYellow,
        DarkenColor(TimelineYellow, 20),  TimelineCream,
        DarkenColor(TimelineCream, 10),   DarkenColor(TimelineCream, 20),
    };
    return colors;
}

// Steps month by month, so the code passes the year end properly where plain addition would not:
// 202311 and 3 months give 202402. Zero or a negative count returns the code unchanged.
std::int32_t timelineMonthAfter(std::int32_t code, int months) {
    for (int i = 0; i < months; ++i) code = NextMonthCode(code);
    return code;
}

// The i-th of n parts of a width, both edges rounded to whole pixels.
int timelinePartEdge(int width, int i, int n) {
    // Edges are computed from the full width, not summed from a rounded part width, so
    // neighbouring parts share an edge and the last one ends exactly at the width. For width 100
    // and 12 parts the edges run 0, 8, 17, 25 and so on up to 100. n must not be 0.
    return static_cast<int>(std::lround(static_cast<double>(i) * width / n));
}

// The cell's edges, text, colour and frame as the grid gave them, put back after the parts are
// drawn over it.
struct TimelineCellState {
    // Has to be built before the first change to the cell, as it copies what it finds then. It
    // keeps a reference to the cell and so must not outlive it.
    explicit TimelineCellState(TReportCellDraw& cell)
        : cell(cell),
          left(cell.Left),
          right(cell.Right),
          text(cell.Text()),
          color(cell.Color),
          sides{cell.Frame.Left, cell.Frame.Top, cell.Frame.Right, cell.Frame.Bottom} {}
    void restore() {
        cell.Left = left;
        cell.Right = right;
        cell.SetText(text);
        cell.Color = color;
        // Same order as the sides list in the constructor: left, top, right, bottom. The two must
        // change together or the sides get each other's settings back.
        TFrameSide* now[] = {&cell.Frame.Left, &cell.Frame.Top, &cell.Frame.Right,
                             &cell.Frame.Bottom};
        for (int i = 0; i < 4; ++i) {
            now[i]->Visible = sides[i].visible;
            now[i]->Color = sides[i].color;
            now[i]->Width = sides[i].width;
        }
    }
    struct Side {
        Side(const TFrameSide& side)
            : visible(side.Visible), color(side.Color), width(side.Width) {}
        bool visible;
        TColor color;
        int width;
    };
    TReportCellDraw& cell;
    int left;
    int right;
    std::string text;
    TColor color;
    Side sides[4];
};

// The root of open farms the selected object belongs to, else the program's.
TFarmData* timelineRoot(TUndoObject* selected) {
    // Can still be null if FarmData() gives null, which is why the callers test the result.
    TFarmData* root = selected ? selected->GetAncestor<TFarmData>() : nullptr;
    return root ? root : FarmData();
}

}  // namespace

void TFarmsCheckBox::SetChecked(bool value) {
    // An unchanged value stops here without running OnClick. Otherwise the new state is stored
    // first, so a handler that reads Checked() sees it.
    if (value == m_isChecked) return;
    m_isChecked = value;
    if (OnClick) OnClick();
}

TColor TFrameAllFarmsProperties::BarColor() {
    return timelineColors().bar;
}
TColor TFrameAllFarmsProperties::BarDisplayColor() {
    return timelineColors().barDisplay;
}
TColor TFrameAllFarmsProperties::BarLineColor() {
    return timelineColors().barLine;
}
TColor TFrameAllFarmsProperties::EmptyColor() {
    return timelineColors().empty;
}
TColor TFrameAllFarmsProperties::EmptyDisplayColor() {
    return timelineColors().emptyDisplay;
}
TColor TFrameAllFarmsProperties::DividerColor() {
    return timelineColors().divider;
}
TColor TFrameAllFarmsProperties::HeaderLineColor() {
    return TimelineSilver;
}

TFrameAllFarmsProperties::TFrameAllFarmsProperties() {
    timelineColors();
    Title().SetIncludeObject(false);
    m_edtAlignYears.Caption = "Align years for reporting";
    m_edtAlignYears.Visible = false;
    m_edtAlignYears.OnClick = [this] { edtAlignYearsClick(); };

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(1);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 20;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(11);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetTimelineHeaderCell(cell);
    };
    group.ColHeader().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) {
        DrawYearCell(cell);
    };
    // The row and column counts set here last until the first Refresh replaces them. Until then
    // FMaxCol is -1 and FFarms is null, so both GetCell handlers return at once and leave the
    // cells alone.
    group.Data().SetRowCount(1);
    group.Data().SetColCount(11);
    group.Data().SetRowHeight(18);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTimelineCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawFarmBar(cell); };
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
}

TFrameAllFarmsProperties::~TFrameAllFarmsProperties() {
    // The handler holds this, so it is dropped before the screen's members go.
    m_edtAlignYears.OnClick = nullptr;
}

std::int32_t TFrameAllFarmsProperties::ColumnCode(int col) const {
    // Column 0 is January of FYear1. With FYear1 = 2022, column 14 gives year 2022 + 1 and month 2
    // + 1, so 202303.
    return static_cast<std::int32_t>(FYear1 + static_cast<std::uint32_t>(col / 12)) * 100 +
           col % 12 + 1;
}

bool TFrameAllFarmsProperties::inDisplay(std::int32_t code) const {
    return FCal && FCal->Display()->GetMonthCodeInRange(code);
}

bool TFrameAllFarmsProperties::isDividerMonth(std::int32_t code) const {
    // An empty display range has no dividers. Otherwise the lines go on the left edge of the two
    // months, which brackets the period: a start of 202304 with 12 months gives 202304 and 202404.
    if (!FCal || FCal->Display()->Count() == 0) return false;
    const TMonthRange& display = *FCal->Display();
    return code == display.Start1Code() ||
           code == timelineMonthAfter(display.Start1Code(), display.Count());
}

void TFrameAllFarmsProperties::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TFarmData* root = timelineRoot(SelObject());
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    // The calendar and the farm list are borrowed from the root and taken anew at each refresh.
    // Without a root both become null, and the cell handlers treat that as nothing to show.
    FCal = root ? &root->Cal() : nullptr;
    // Setting the box must not act: the handler is detached meanwhile.
    std::function<void()> handler = std::move(m_edtAlignYears.OnClick);
    m_edtAlignYears.OnClick = nullptr;
    // Puts the handler back when Refresh ends, by an exception too. Without the detachment
    // SetChecked below would run edtAlignYearsClick, which calls Refresh again. The handler
    // variable is declared before this guard and so outlives it.
    struct HandlerBack {
        TFarmsCheckBox& box;
        std::function<void()>& handler;
        ~HandlerBack() { box.OnClick = std::move(handler); }
    } back{m_edtAlignYears, handler};
    if (root) m_edtAlignYears.SetChecked(root->AlignYears());

    FFarms = root ? &root->Farms() : nullptr;
    if (root) root->BuildCompareNames();
    const int farmCount = FFarms ? FFarms->Count() : 0;
    bool isAny = false;
    for (int i = 0; i < farmCount; ++i) {
        const TFarm& farm = *FFarms->GetFarm(i);
        const auto first = static_cast<std::uint32_t>(farm.RunCode1() / 100);
        const auto last = static_cast<std::uint32_t>(farm.RunCode2() / 100);
        // The first farm sets both years outright, so the years of an earlier refresh cannot widen
        // the range. Codes divided by 100 give the year: 202209 becomes 2022.
        FYear1 = isAny ? std::min(FYear1, first) : first;
        FYear2 = isAny ? std::max(FYear2, last) : last;
        isAny = true;
    }
    if (!isAny) FYear1 = FYear2 = 0;
    // Whole years, so the column count is a multiple of 12 and a year's span never runs past the
    // end. Years 2022 to 2024 give 36 columns and FMaxCol 35; no farms give 0 columns and FMaxCol
    // -1.
    const int columns = isAny ? static_cast<int>(FYear2 - FYear1 + 1) * TimelineMonths : 0;
    // Column spans follow from the farms' runs, so the ones known to the grid are dropped before
    // the new sizes are set.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.ColHeader().SetColCount(columns);
    group.Data().SetColCount(columns);
    group.Data().SetRowCount(farmCount);
    group.ColHeader().ResetSpanInfo();
    FMaxCol = columns - 1;
    FMaxRow = farmCount - 1;
    grid.FootNote().SetRowCount(root && root->RangeWarning() ? 1 : 0);
    grid.Invalidate();
}

void TFrameAllFarmsProperties::edtAlignYearsClick() {
    TFarmData* root = timelineRoot(SelObject());
    if (!root) return;
    // The root must take the new value before Refresh runs, because Refresh copies the root's
    // value back into the box and would otherwise undo the click.
    root->SetAlignYears(m_edtAlignYears.Checked());
    root->Combined().TouchAll();
    Refresh();
}

void TFrameAllFarmsProperties::GetTimelineHeaderCell(TReportCell& Cell) {
    if (Cell.Col > FMaxCol) return;
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    const int k = Cell.Col;
    const std::int32_t code = ColumnCode(k);
    if (Cell.Row == 0) Cell.Frame.Show();
    if (k == 0) Cell.Frame.Left.Show();
    if (k == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) {
        Cell.Color = clWhite;
        // The January cell spans the year; the other eleven lie under it and need no text.
        if (k % 12 != 0) return;
        Cell.ColSpan = TimelineMonths;
        Cell.OwnerDraw = true;
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.SetText(std::to_string(code / 100));
        // The spanned cell starts eleven columns before its right edge, so the test for FMaxCol
        // above misses it. In a grid of 36 columns the last year starts at 24, and 24 + 11 = 35
        // gets the shadow.
        if (k + TimelineMonths - 1 >= FMaxCol) Cell.Frame.Right.Shadow();
        return;
    }
    static const char* const initials[TimelineMonths] = {"J", "F", "M", "A", "M", "J",
                                                         "J", "A", "S", "O", "N", "D"};
    Cell.Frame.Bottom.Show();
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.SetText(initials[k % 12]);
    if (k % 12 == 0) Cell.Frame.Left.Show();
    // The last column is left out so that its shadow edge stays.
    if (k % 12 == 11 && k != FMaxCol) Cell.Frame.Right.Show();
    if (FCal && FCal->Display()->Count() > 0) {
        const TMonthRange& display = *FCal->Display();
        const std::int32_t first = display.Start1Code();
        const std::int32_t last = timelineMonthAfter(first, display.Count() - 1);
        // Draws a divider just where no line is visible yet, so the year lines keep their own
        // look.
        const auto divide = [](TFrameSide& side) {
            if (side.Visible) return;
            side.Visible = true;
            side.Width = 1;
            side.Color = TimelineSilver;
        };
        // Both cells that meet at a divider get the line. For a display range of 202304 to 202403
        // these are the left edges of 202304 and 202404 and the right edges of 202303 and 202403.
        if (code == first || code == NextMonthCode(last)) divide(Cell.Frame.Left);
        if (code == PrevMonthCode(first) || code == last) divide(Cell.Frame.Right);
    }
    Cell.Color = inDisplay(code) ? TimelineHeaderGrey : clWhite;
}

void TFrameAllFarmsProperties::DrawYearCell(TReportCellDraw& Cell) {
    // The month row is drawn as it stands; the year row is painted as twelve parts, since one cell
    // has one colour while the display range may begin or end within the year.
    if (Cell.Row != 0 || !Cell.Canvas) return Cell.Draw();
    TimelineCellState state(Cell);
    const int left = Cell.Left;
    const int width = Cell.Right - left;
    const std::int32_t year = ColumnCode(Cell.Col) / 100;
    // An alias, not a copy: the loop moves and recolours the cell itself, so state.restore() must
    // come before the caption and outer frame are drawn. The text is emptied to keep the year from
    // appearing in each part.
    TReportCellDraw& part = Cell;
    part.SetText("");
    for (int i = 1; i <= TimelineMonths; ++i) {
        const std::int32_t code = year * 100 + i;
        part.Left = left + timelinePartEdge(width, i - 1, TimelineMonths);
        part.Right = left + timelinePartEdge(width, i, TimelineMonths);
        part.Color = inDisplay(code) ? TimelineHeaderGrey : clWhite;
        part.Frame.SetColor(TimelineSilver);
        part.Frame.Left.Visible = isDividerMonth(code);
        part.Frame.Right.Visible = false;
        part.Draw();
    }
    state.restore();
    Canvas& canvas = *Cell.Canvas;
    // The clear brush lets the caption go over the shaded parts without filling its background.
    // The brush is then set back to solid for later drawing, and the frame comes last so that it
    // lies over the parts.
    canvas.brush().Style = BrushStyle::Clear;
    Cell.DrawText();
    canvas.brush().Style = BrushStyle::Solid;
    Cell.Frame.SetColor(clBlack);
    Cell.DrawFrame();
}

void TFrameAllFarmsProperties::GetTimelineCell(TReportCell& Cell) {
    // Checks against the list's present count, not FMaxRow, before GetFarm is called with the row.
    if (!FFarms || Cell.Row < 0 || Cell.Row >= FFarms->Count()) return;
    const TFarm& farm = *FFarms->GetFarm(Cell.Row);
    const int k = Cell.Col;
    const std::int32_t code = ColumnCode(k);
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    if (k == 0) Cell.Frame.Left.Show();
    if (k == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    Cell.Alignment = TCellAlignment::caCenter;
    const TimelineColors& colors = timelineColors();
    if (code == farm.RunCode1()) {
        Cell.Frame.Show();
        Cell.OwnerDraw = true;
        // Both end months count, hence the + 1: a run from 202210 to 202309 is 11 months apart and
        // spans 12 columns. The later months of the run fall through to the code for empty cells
        // but lie under this span.
        Cell.ColSpan = MonthsBetweenCodes(farm.RunCode1(), farm.RunCode2()) + 1;
        if (k + Cell.ColSpan - 1 >= FMaxCol) Cell.Frame.Right.Shadow();
        if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
        Cell.SetText(farm.NamePlusScenario());
        Cell.Color = colors.bar;
        return;
    }
    Cell.Color = inDisplay(code) ? colors.emptyDisplay : colors.empty;
    // From here an empty cell repeats the edges of the bars it touches: on its right if a run
    // starts next month, on its left if one ended the month before, and above and below where the
    // neighbouring farm runs in this month. The row tests keep GetFarm within the list and leave
    // the grid's outer top and bottom lines alone.
    if (NextMonthCode(code) == farm.RunCode1()) Cell.Frame.Right.Show();
    if (PrevMonthCode(code) == farm.RunCode2()) Cell.Frame.Left.Show();
    if (Cell.Row > 0 && FFarms->GetFarm(Cell.Row - 1)->GetInRunRange(code))
        Cell.Frame.Top.Show();
    else if (Cell.Row > 0)
        Cell.Frame.Top.Visible = false;
    if (Cell.Row < FMaxRow && FFarms->GetFarm(Cell.Row + 1)->GetInRunRange(code))
        Cell.Frame.Bottom.Show();
    else if (Cell.Row < FMaxRow)
        Cell.Frame.Bottom.Visible = false;
    // A bar's end or the grid's left line takes precedence over the divider.
    if (isDividerMonth(code) && !Cell.Frame.Left.Visible) {
        Cell.Frame.Left.Visible = true;
        Cell.Frame.Left.Width = 1;
        Cell.Frame.Left.Color = colors.divider;
    }
}

void TFrameAllFarmsProperties::DrawFarmBar(TReportCellDraw& Cell) {
    // Reads the farm from the row alone and takes the cell to be the one GetTimelineCell spanned
    // over the run.
    if (!FFarms || Cell.Row < 0 || Cell.Row >= FFarms->Count() || !Cell.Canvas) return Cell.Draw();
    const TFarm& farm = *FFarms->GetFarm(Cell.Row);
    const int n = MonthsBetweenCodes(farm.RunCode1(), farm.RunCode2()) + 1;
    // A run that ends before it starts has no parts to draw, and a count of 0 would be a divisor
    // in timelinePartEdge.
    if (n <= 0) return Cell.Draw();
    const TimelineColors& colors = timelineColors();
    TimelineCellState state(Cell);
    const int left = Cell.Left;
    const int width = Cell.Right - Cell.Left;
    TReportCellDraw& part = Cell;
    part.SetText("");
    std::int32_t code = farm.RunCode1();
    // One part per month of the run, equal in width: 240 pixels over 12 months gives 20 each.
    // Months in the display range get the stronger colour, and the divider lines carry on through
    // the bar.
    for (int i = 0; i < n; ++i, code = NextMonthCode(code)) {
        part.Left = left + timelinePartEdge(width, i, n);
        part.Right = left + timelinePartEdge(width, i + 1, n);
        part.Color = inDisplay(code) ? colors.barDisplay : colors.bar;
        part.Frame.SetColor(colors.barLine);
        part.Frame.Left.Visible = isDividerMonth(code);
        part.Frame.Right.Visible = false;
        part.Draw();
    }
    // The saved edges and caption must be back first, so that the name is placed over the whole
    // bar and not its last month.
    state.restore();
    Canvas& canvas = *Cell.Canvas;
    canvas.brush().Style = BrushStyle::Clear;
    Cell.DrawText();
    canvas.brush().Style = BrushStyle::Solid;
    Cell.Frame.SetColor(clBlack);
    Cell.DrawFrame();
}

}  // namespace verdane
