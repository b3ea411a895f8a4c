/*
 * Draws a small month calendar by hand and handles its clicks, with an optional check box when
 * there is a caption. The panel's paint handler leads to Paint, which draws the frame, stores the
 * clickable rectangles and then draws the parts that apply. A press is tested against those stored
 * rectangles, so it matches what was last painted. SetDate is the one place that changes the date,
 * keeping the day number and its year, month and day in step.
 */
#include "controls/FairDateForm1.h"

#include "controls/PaintPanel.h"
#include "controls/PopupScreen.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

#include <string_view>

namespace verdane {

namespace {

constexpr int compactCalendarWidth = 160;
constexpr int compactCalendarHeight = 130;
// Indexed by column, with Sunday in column 0; paintMonth numbers weekdays the same way.
constexpr std::string_view weekdayInitials = "SMTWTFS";

// Text 12 wide in an area 22 wide starts 5 pixels in. Text larger than the area gets a negative
// offset and overhangs on both sides.
void writeCentred(Canvas& canvas, const TRect& area, std::string_view text) {
    const int x = area.Left + (area.Width() - canvas.textWidth(text)) / 2;
    const int y = area.Top + (area.Height() - canvas.textHeight(text)) / 2;
    canvas.textOut(x, y, text);
}

void fillCalendarArea(Canvas& canvas, const TRect& area, TColor color) {
    canvas.brush() = {color, BrushStyle::Solid};
    canvas.fillRect(area);
}

}  // namespace

TFairDateForm1::TFairDateForm1(RAdudIvaruv* AReport)
    : FCalPanel(new TPaintPanel(this)), FReport(AReport) {
    SetRaisedBevel(false);
    SetColor(clBtnShadow);
    resize(compactCalendarWidth, compactCalendarHeight);
    FCalPanel->setColor(clBtnFace);
    FCalPanel->font().Name = "Arial";
    FCalPanel->font().Height = 11;
    FCalPanel->setGeometry(0, 0, compactCalendarWidth, compactCalendarHeight);
    FCalPanel->OnPaint = [this](TPaintPanel&, Canvas& canvas) { Paint(canvas); };
    FCalPanel->OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) {
        Press(event.X, event.Y);
    };
    // Gives the year, month and day values before the first paint, which needs a month to draw.
    SetDate(0);
}

TFairDateForm1::~TFairDateForm1() = default;

void TFairDateForm1::SetBounds(int ALeft, int ATop, int AWidth) {
    (void)AWidth;
    move(ALeft, ATop);
}

void TFairDateForm1::SetDate(double AValue) {
    // Clamped before decoding, so the painted month and day belong to the date that is kept.
    // OnSelect is not fired here; that is left to choose and DoExit.
    FDate = compactCalendarClamp(AValue, FMinDate, FMaxDate);
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(FDate, year, month, day);
    FYear = static_cast<std::uint16_t>(year);
    FMonth = static_cast<std::uint16_t>(month);
    FDay = static_cast<std::uint16_t>(day);
    FCalPanel->update();
}

void TFairDateForm1::SetCaption(const std::string& AValue) {
    FCaption = AValue;
    FCalPanel->update();
}

void TFairDateForm1::SetChecked(bool AValue) {
    FChecked = AValue;
    FCalPanel->update();
}

void TFairDateForm1::Show() {
    TcePopupPanel::Show();
    const TPoint place =
        FitPopupOnScreen({x(), y(), x() + width(), y() + height()}, CurrentPopupScreen());
    move(place.X, place.Y);
    // The panel is stretched over the whole popup, and Paint takes its cell sizes from the panel.
    FCalPanel->setGeometry(0, 0, width(), height());
    FCalPanel->show();
}

void TFairDateForm1::Hide() {
    TcePopupPanel::Hide();
}

void TFairDateForm1::Paint(Canvas& ACanvas) {
    const int w = FCalPanel->width();
    const int h = FCalPanel->height();
    const CanvasStateGuard guard(ACanvas);
    fillCalendarArea(ACanvas, {0, 0, w, h}, clBtnFace);
    ACanvas.pen() = {clBtnHighlight, 1, PenStyle::Solid};
    ACanvas.moveTo(0, h - 1);
    ACanvas.lineTo(0, 0);
    ACanvas.lineTo(w - 1, 0);
    ACanvas.pen() = {clBtnShadow, 1, PenStyle::Solid};
    // Continues from the top right corner, where the highlight line ended, so the order of these
    // lines matters. The last one runs to x = -1 so that column 0 is covered even though a line
    // may stop short of its end point.
    ACanvas.lineTo(w - 1, h - 1);
    ACanvas.lineTo(-1, h - 1);
    ACanvas.setBackgroundMode(BackgroundMode::Transparent);

    CompactCalendarState state;
    state.Width = w;
    state.Height = h;
    state.Year = FYear;
    state.Month = FMonth;
    state.HasCaption = !FCaption.empty();
    state.Checked = FChecked;
    state.MinDate = FMinDate;
    state.MaxDate = FMaxDate;
    // Must come before paintMonth, which reads the arrow rectangles, and is kept for the next
    // Press.
    m_rects = compactCalendarRects(state);

    if (state.HasCaption) paintCheckBox(ACanvas, compactCalendarCell(w, h, 0, 0));
    // With a caption and no tick, only the check box is shown; without a caption the month is
    // always drawn.
    if (FChecked || !state.HasCaption) paintMonth(ACanvas, w, h);
}

void TFairDateForm1::paintCheckBox(Canvas& canvas, const TRect& cell) {
    canvas.brush().Style = BrushStyle::Clear;
    canvas.font().Bold = false;
    canvas.font().Color = clBtnText;
    canvas.textOut(cell.Left + 20, cell.Top + (cell.Height() - canvas.textHeight(FCaption)) / 2,
                   FCaption);
    // A pressed button face: a sunken two-pixel edge around a window-coloured inside.
    const TRect box{cell.Left + 2, cell.Top + 2, cell.Left + 14, cell.Top + 14};
    // Draws a one-pixel frame in two colours. Two of them nested, the second a pixel further in,
    // make the sunken edge.
    const auto edge = [&](const TRect& r, TColor topLeft, TColor bottomRight) {
        canvas.pen() = {topLeft, 1, PenStyle::Solid};
        canvas.moveTo(r.Left, r.Bottom - 1);
        canvas.lineTo(r.Left, r.Top);
        canvas.lineTo(r.Right, r.Top);
        canvas.pen() = {bottomRight, 1, PenStyle::Solid};
        canvas.moveTo(r.Right - 1, r.Top + 1);
        canvas.lineTo(r.Right - 1, r.Bottom - 1);
        canvas.lineTo(r.Left - 1, r.Bottom - 1);
    };
    edge(box, clBtnShadow, clBtnHighlight);
    edge({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, clBlack, clBtnFace);
    // For a cell at 0, 0 the box runs from 2 to 14 and the inside from 4 to 12, leaving 8 x 8
    // pixels for the tick.
    const TRect inside{box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2};
    fillCalendarArea(canvas, inside, clWindow);
    if (!FChecked) return;
    const int midY = (inside.Top + inside.Bottom) / 2;
    const int midX = (inside.Left + inside.Right) / 2;
    canvas.pen() = {clBlack, 1, PenStyle::Solid};
    // Two strokes a pixel apart make the tick thicker. With the inside from 4 to 12, the first
    // goes from 4, 8 through 7, 10 to 10, 5, and the second lies one pixel lower.
    for (int thickness = 0; thickness < 2; ++thickness) {
        canvas.moveTo(inside.Left, midY + thickness);
        canvas.lineTo(midX - 1, inside.Bottom - 2 + thickness);
        canvas.lineTo(inside.Right - 2, inside.Top + 1 + thickness);
    }
}

void TFairDateForm1::paintMonth(Canvas& canvas, int width, int height) {
    canvas.brush().Style = BrushStyle::Clear;
    canvas.font().Bold = true;
    canvas.font().Color = clBtnText;
    // The title spans columns 1 to 5, leaving columns 0 and 6 of the same row for the arrows.
    const TRect title{compactCalendarColumnX(width, 1), compactCalendarRowY(height, 1),
                      compactCalendarColumnX(width, 6), compactCalendarRowY(height, 2)};
    writeCentred(canvas, title, FormatDateTime("mmm yyyy", FDate));

    const auto arrow = [&](int col, bool pointsLeft, bool isEnabled) {
        const TColor color = isEnabled ? clBtnText : clBtnShadow;
        const auto points =
            compactCalendarArrow(compactCalendarCell(width, height, col, 1), pointsLeft);
        canvas.pen() = {color, 1, PenStyle::Solid};
        canvas.brush() = {color, BrushStyle::Solid};
        canvas.polygon({points.begin(), points.end()});
        // Back to a clear brush, or the texts that follow would be drawn with the arrow's colour
        // as their brush.
        canvas.brush().Style = BrushStyle::Clear;
    };
    // An empty rectangle marks an arrow that cannot be used: it is still drawn, but in the shadow
    // colour.
    arrow(0, true, m_rects.LeftArrow.Width() > 0);
    arrow(6, false, m_rects.RightArrow.Width() > 0);

    for (int col = 0; col < 7; ++col)
        writeCentred(canvas, compactCalendarCell(width, height, col, 2),
                     weekdayInitials.substr(static_cast<std::size_t>(col), 1));

    canvas.font().Bold = false;
    const double first = EncodeDate(FYear, FMonth, 1);
    // DayOfWeek counts from 1 for Sunday, so a month that starts on a Wednesday gives 4 - 1 = 3,
    // the column headed W.
    const int firstWeekday = DayOfWeek(first) - 1;
    const int days = DaysInAMonth(FYear, FMonth);
    for (int day = 1; day <= days; ++day) {
        const TPoint place = compactCalendarDayPlace(day, firstWeekday);
        const TRect cell = compactCalendarCell(width, height, place.X, place.Y);
        const TRect rect{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1};
        // Tested first, so the selected day is highlighted whether or not it lies within the
        // bounds. Every branch sets the font colour, since the one from the previous day would
        // otherwise carry over.
        if (day == FDay) {
            fillCalendarArea(canvas, rect, clHighlight);
            canvas.brush().Style = BrushStyle::Clear;
            canvas.font().Color = clHighlightText;
        } else if (!compactCalendarDayAllowed(first + day - 1, FMinDate, FMaxDate)) {
            canvas.font().Color = clGrayText;
        } else {
            canvas.font().Color = clBtnText;
        }
        writeCentred(canvas, rect, std::to_string(day));
    }
}

void TFairDateForm1::Press(int X, int Y) {
    const CompactCalendarHit hit = compactCalendarHitTest(m_rects, X, Y);
    // Handled before the unticked case below, so the box can be ticked again. Ticking keeps the
    // popup open to show the month; unticking closes it and reports at once.
    if (hit.Part == CompactCalendarPart::CheckBox) {
        FChecked = !FChecked;
        FCalPanel->update();
        if (!FChecked) choose();
        return;
    }
    // While unticked there is no month to click, so a press elsewhere just closes the popup and
    // reports.
    if (!FCaption.empty() && !FChecked) {
        choose();
        return;
    }
    switch (hit.Part) {
        case CompactCalendarPart::LeftArrow:
            // Moving by a month keeps the popup open and fires nothing; SetDate holds the result
            // within the bounds.
            SetDate(IncMonth(FDate, -1));
            break;
        case CompactCalendarPart::RightArrow:
            SetDate(IncMonth(FDate, 1));
            break;
        case CompactCalendarPart::Day:
            // Set before choose, so that OnSelect reads the new date.
            SetDate(EncodeDate(FYear, FMonth, hit.Day));
            choose();
            break;
        default:
            break;
    }
}

void TFairDateForm1::choose() {
    Hide();
    if (OnSelect) OnSelect(*this);
}

// Leaving the popup counts as a choice: the current date is reported, without the call to Hide
// that choose makes.
void TFairDateForm1::DoExit() {
    if (OnSelect) OnSelect(*this);
}

}  // namespace verdane
