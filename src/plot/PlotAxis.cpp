/*
 * Turns the axis settings into pixels, first as the room the axis needs and then as drawing. Paint
 * sends each kind of item through walkSteps for even spacing or walkDays for calendar months; the
 * walker hands values to drawItem, which maps them with Position and draws them. AxisSpace and the
 * drawing methods share the same measuring helpers, so a change to a size or gap must suit both.
 * The walkers reset FLastLabelPos for each pass and drawLabel moves it on. Canvas, positions and
 * pixel scale have to be set before measuring or painting.
 */
#include "plot/PlotAxis.h"

#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// The first character of a UTF-8 text.
std::string firstLetter(const std::string& text) {
    if (text.empty()) return text;
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter such as C3 89 stays
    // whole instead of being cut after its lead byte.
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// Maps any month index to 0..11. The remainder of a negative number is negative or zero in C++, so
// -1 stays -1 after the modulo and needs the added 12 to become 11.
int wrapMonth(std::int64_t index) {
    index %= 12;
    if (index < 0) index += 12;
    return static_cast<int>(index);
}

// Day axes stop after this many months, so that a hostile range cannot keep the walker going.
constexpr int MaxWalkedMonths = 12 * 10000;

}  // namespace

TPlotAxis::TPlotAxis() = default;

void TPlotAxis::changed() {
    if (OnChange) OnChange();
}

// The setters store through here. Comparing first keeps OnChange quiet when an equal value is set,
// so a handler that sets the same value again does not start a loop.
template <class T>
void TPlotAxis::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
}

void TPlotAxis::changeFont(PlotFont& font, const PlotFont& value) {
    change(font, value);
}

void TPlotAxis::SetMinValue(float value) {
    change(FMinValue, value);
}
void TPlotAxis::SetMaxValue(float value) {
    change(FMaxValue, value);
}
void TPlotAxis::SetAxisColor(TColor value) {
    change(FAxisCol, value);
}
void TPlotAxis::SetBackgroundColor(TColor value) {
    change(FBackCol, value);
}
void TPlotAxis::SetCaption1(const std::string& value) {
    change(FCaption1, value);
}
void TPlotAxis::SetCaption2(const std::string& value) {
    change(FCaption2, value);
}
void TPlotAxis::SetAutoMajorTick(bool value) {
    change(FAutoMajor, value);
}
void TPlotAxis::SetAutoMinorTick(bool value) {
    change(FAutoMinor, value);
}
void TPlotAxis::SetAutoGrid(bool value) {
    change(FAutoGrid, value);
}
void TPlotAxis::SetAutoLabel(bool value) {
    change(FAutoLabel, value);
}
void TPlotAxis::SetAutoDecimal(bool value) {
    change(FAutoDecimal, value);
}
void TPlotAxis::SetShowCaptions(bool value) {
    change(FShowCaptions, value);
}
void TPlotAxis::SetShowFrame(bool value) {
    change(FShowFrame, value);
}
void TPlotAxis::SetShowGrid(bool value) {
    change(FShowGrid, value);
}
void TPlotAxis::SetShowLabels(bool value) {
    change(FShowLabels, value);
}
void TPlotAxis::SetShowTickMarks(bool value) {
    change(FShowTickMarks, value);
}
void TPlotAxis::SetMajorTickSize(int value) {
    change(FMajorSize, value);
}
void TPlotAxis::SetMinorTickSize(int value) {
    change(FMinorSize, value);
}
void TPlotAxis::SetGapSize(int value) {
    change(FGapSize, value);
}
void TPlotAxis::SetOffsetLabels(bool value) {
    change(FOffsetLabels, value);
}
void TPlotAxis::SetOverlapLabels(bool value) {
    change(FOverlaplabels, value);
}

// Turning rotation on also switches both caption fonts to Arial; turning it off leaves them so.
// The fonts are assigned directly, not through changeFont, so that listeners get one event for the
// whole change.
void TPlotAxis::SetRotateCaptions(bool value) {
    if (FRotateCaptions == value) return;
    FRotateCaptions = value;
    if (value) {
        FCaption1Font.Name = "Arial";
        FCaption2Font.Name = "Arial";
    }
    changed();
}

void TPlotAxis::SetMajorTickSpace(float value) {
    if (!FAutoMajor) change(FMajorSpace, value);
}
void TPlotAxis::SetMinorTickSpace(float value) {
    if (!FAutoMinor) change(FMinorSpace, value);
}
void TPlotAxis::SetGridSpace(float value) {
    if (!FAutoGrid) change(FGridSpace, value);
}
void TPlotAxis::SetLabelSpace(float value) {
    if (!FAutoLabel) change(FLabelSpace, value);
}
void TPlotAxis::SetLabelDecimals(int value) {
    if (!FAutoDecimal) change(FLabelDecimals, value);
}

// The month set-up runs before changed(), so a listener already sees the new range, spacings and
// labels. The start year and true-months setters keep the same order.
void TPlotAxis::SetStartMonth(int value) {
    if (FStartMonth == value) return;
    FStartMonth = value;
    setUpMonths();
    changed();
}

void TPlotAxis::SetStartYear(int value) {
    if (FStartYear == value) return;
    FStartYear = value;
    setUpMonths();
    changed();
}

void TPlotAxis::SetTrueMonths(bool value) {
    if (FTrueMonths == value) return;
    FTrueMonths = value;
    setUpMonths();
    changed();
}

// Rewrites the range end, spacings and labels for a twelve-month axis. With a start month of 0 or
// below it does nothing, so going back to 0 does not bring back the earlier range or automatic
// flags. FMinValue is left as it is.
void TPlotAxis::setUpMonths() {
    if (FStartMonth <= 0) return;
    FOffsetLabels = true;
    if (FTrueMonths) {
        // The year in which February of the twelve months falls.
        const int februaryYear = FStartMonth <= 2 ? FStartYear : FStartYear + 1;
        // A start in April 2003 reaches February 2004, a leap year, and gives 366 days. A start
        // year of 0 gives 365, which agrees with walkDays counting from 2001 in that case.
        FMaxValue = FStartYear > 0 && IsLeapYear(februaryYear) ? 366.0f : 365.0f;
    } else {
        FMaxValue = 12;
    }
    // The automatic flags must go off, or the next call of each spacing getter would overwrite the
    // fixed steps set below.
    FAutoMajor = FAutoMinor = FAutoGrid = FAutoLabel = false;
    FMajorSpace = 1;
    FMinorSpace = 0.5f;
    FGridSpace = 1;
    FLabelSpace = 1;
    const auto& names = CurrentFormat().ShortMonthNames;
    FMonthLabels.clear();
    // Puts the start month first: for start month 4, i = 1 gives index 3 and i = 12 gives 14,
    // which wraps to 2.
    for (int i = 1; i <= 12; ++i) FMonthLabels.push_back(names[wrapMonth(FStartMonth + i - 2)]);
}

float TPlotAxis::automaticStep() const {
    float r = Range();
    if (r == 0) r = 1;
    // An infinite range would stay infinite however often it is divided, and the loop below would
    // not end. The 0 returned here makes walkSteps draw nothing.
    if (!std::isfinite(r)) return 0;
    float step = 1;
    while (r >= 10) {
        r = r / 10;
        step = step * 10;
    }
    while (r < 1) {
        r = r * 10;
        step = step / 10;
    }
    const auto k = Trunc(r * 10.0f);
    if (k <= 20)
        step = step / 5;
    else if (k <= 50)
        step = step / 2;
    return step;
}

// The computed step is stored as well as returned, so when the automatic flag is switched off
// later the axis carries on with the last step computed. The other spacing getters do the same.
float TPlotAxis::MajorTickSpace() const {
    if (FAutoMajor) FMajorSpace = automaticStep();
    return FMajorSpace;
}

float TPlotAxis::MinorTickSpace() const {
    if (FAutoMinor) FMinorSpace = automaticStep() / 2;
    return FMinorSpace;
}

float TPlotAxis::GridSpace() const {
    if (FAutoGrid) FGridSpace = automaticStep();
    return FGridSpace;
}

float TPlotAxis::LabelSpace() const {
    if (FAutoLabel) FLabelSpace = automaticStep();
    return FLabelSpace;
}

// Counts how often 1 must be divided by ten until it is no larger than the label step. For 0.2 one
// division is enough, giving one decimal; 0.05 takes two; a step of 50 takes none.
int TPlotAxis::LabelDecimals() const {
    if (!FAutoDecimal) return FLabelDecimals;
    const float space = LabelSpace();
    int n = 0;
    // A step that is not positive has no decimals (counting down to it would never end).
    if (space > 0) {
        float a = 1;
        for (;;) {
            ++n;
            if (a > space) {
                a = a / 10;
                continue;
            }
            break;
        }
    } else {
        n = 1;
    }
    FLabelDecimals = n - 1;
    return FLabelDecimals;
}

float TPlotAxis::Range() const {
    return std::fabs(FMaxValue - FMinValue);
}

float TPlotAxis::PixelsPerUnit() const {
    // An empty range has no scale; 0 is returned instead of dividing by zero.
    if (FMaxValue == FMinValue) return 0;
    return static_cast<float>(FMaxPos - FMinPos) / (FMaxValue - FMinValue);
}

int TPlotAxis::MajorTickSize1() const {
    return static_cast<int>(Round(FMajorSize * FPixelScale));
}
int TPlotAxis::MinorTickSize1() const {
    return static_cast<int>(Round(FMinorSize * FPixelScale));
}
int TPlotAxis::GapSize1() const {
    return static_cast<int>(Round(FGapSize * FPixelScale));
}
int TPlotAxis::MaxTickSize1() const {
    // Hidden ticks take no room, so labels and captions move closer to the axis line.
    if (!FShowTickMarks) return 0;
    return static_cast<int>(Round(std::max(FMajorSize, FMinorSize) * FPixelScale));
}

int TPlotAxis::Position(float value) const {
    if (FMaxValue == FMinValue) return FMinPos;
    const float t = (value - FMinValue) / Range();
    const float extent = static_cast<float>(FMaxPos - FMinPos);
    const auto offset = static_cast<int>(Round(t * extent));
    if (FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop)
        return FMinPos + offset;
    return FMaxPos - offset;
}

// The inverse of Position, up to pixel rounding: in the same example pixel 250 on a left axis
// gives t = 0.75 and 10 - 7.5 = 2.5. With equal end positions it returns the minimum rather than
// divide by zero.
float TPlotAxis::Value(int position) const {
    if (FMaxPos == FMinPos) return FMinValue;
    const float t = static_cast<float>(position - FMinPos) / static_cast<float>(FMaxPos - FMinPos);
    if (FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop)
        return FMinValue + t * (FMaxValue - FMinValue);
    return FMaxValue - t * (FMaxValue - FMinValue);
}

int TPlotAxis::points(const PlotFont& font) const {
    // The floor of 1 is needed because ScaleFonts puts no lower limit on the stored sizes.
    return FPrinting ? 7 : std::max(1, font.Size);
}

// Measuring applies the font to the shared canvas, so a caller must apply its own font again
// before it measures a width or writes text.
int TPlotAxis::textHeightIn(const PlotFont& font) const {
    if (!FCanvas || !FShowCaptions) return 0;
    ApplyPlotFont(*FCanvas, font, points(font));
    return FCanvas->textHeight("0");
}

int TPlotAxis::labelHeight() const {
    if (LabelSpace() > 0 && FShowLabels) return textHeightIn(FLabelFont);
    return 0;
}

int TPlotAxis::caption1Height() const {
    if (!FCaption1.empty() && FShowCaptions) return textHeightIn(FCaption1Font);
    return 0;
}

int TPlotAxis::caption2Height() const {
    if (!FCaption2.empty() && FShowCaptions) return textHeightIn(FCaption2Font);
    return 0;
}

int TPlotAxis::captionWidth() const {
    if (!FShowCaptions || (FCaption1.empty() && FCaption2.empty()) || !FCanvas) return 0;
    ApplyPlotFont(*FCanvas, FCaption1Font, points(FCaption1Font));
    const int width1 = FCanvas->textWidth(FCaption1);
    ApplyPlotFont(*FCanvas, FCaption2Font, points(FCaption2Font));
    const int width2 = FCanvas->textWidth(FCaption2);
    return std::max(width1, width2);
}

std::string TPlotAxis::numberText(float value) const {
    // The decimals may come from a caller through SetLabelDecimals, so they are clamped to 0..18
    // before formatting.
    return FloatToStrF(value, 7, std::clamp(LabelDecimals(), 0, 18), CurrentFormat());
}

// Later cases replace earlier ones: the plain number, then a month name, then a date, then a
// caller's own label. monthIndex is -1 when walkSteps is the source and counts months from the
// start month when walkDays is.
std::string TPlotAxis::labelText(float value, int monthIndex) const {
    std::string text = numberText(value);
    if (FStartMonth > 0 && !FTrueMonths && FMonthLabels.size() == 12) {
        // Each month fills one unit, so a label at 3.5 truncates to 3 and takes the fourth name,
        // July for a start in April. Above three months in view just the first letter is kept.
        text = FMonthLabels[wrapMonth(Trunc(value))];
        if (FMaxValue - FMinValue > 3) text = firstLetter(text);
    }
    if (FStartMonth > 0 && FTrueMonths && monthIndex >= 0 && FMonthLabels.size() == 12) {
        text = FMonthLabels[wrapMonth(monthIndex)];
        if (FMaxValue - FMinValue > 90) text = firstLetter(text);
    }
    if (FDayNumbers) text = FormatDateTime("dd mmm yy", value);
    if (FValueLabels) {
        // The value itself is the index into the caller's list; an index outside the list gives an
        // empty label instead of reading past its end.
        const auto index = Trunc(value);
        text = index >= 0 && index < static_cast<std::int64_t>(FValueLabels->size())
                   ? (*FValueLabels)[static_cast<std::size_t>(index)]
                   : std::string();
    }
    return text;
}

int TPlotAxis::MaxLabelWidth() const {
    const float space = LabelSpace();
    if (space == 0 || !FCanvas || !FShowLabels) return 0;
    ApplyPlotFont(*FCanvas, FLabelFont, points(FLabelFont));
    // Dates are measured by one sample of the same shape, so the reserved width does not change
    // with the range.
    if (FDayNumbers) return FCanvas->textWidth("00 Jan 00");
    // A negative step counts nowhere: no label is drawn with it.
    if (space < 0) return 0;
    // The first multiples of the step from 0 that reach the two ends.
    const float upper = FMaxValue > 0 ? std::ceil(FMaxValue / space) * space : 0.0f;
    // With a maximum of 95 and a step of 20, the upper text measured is that of 100, the next
    // multiple outwards; the lower end is rounded down in the same way. An end on the other side
    // of zero is measured as 0.
    const float lower = FMinValue < 0 ? std::floor(FMinValue / space) * space : 0.0f;
    const std::string upperText = numberText(upper);
    const std::string lowerText = numberText(lower);
    ApplyPlotFont(*FCanvas, FLabelFont, points(FLabelFont));
    return std::max(FCanvas->textWidth(upperText), FCanvas->textWidth(lowerText));
}

// Adds up the room from the axis line outwards. Labels and captions count by height on horizontal
// axes and by width on vertical ones, except that rotated captions lie on their side and count by
// height again. With ticks 4, labels 12, captions 12 and gap 3 the result is 34: one gap parts the
// ticks from the text and a second parts labels from captions.
int TPlotAxis::AxisSpace() const {
    int labels = 0;
    int captions = 0;
    if (FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop) {
        labels = labelHeight();
        captions = caption1Height() + caption2Height();
    } else {
        labels = MaxLabelWidth();
        captions = FRotateCaptions ? caption1Height() + caption2Height() : captionWidth();
    }
    int space = MaxTickSize1() + labels + captions;
    if (labels > 0 || captions > 0) space += GapSize1();
    if (labels > 0 && captions > 0) space += GapSize1();
    return space;
}

void TPlotAxis::Paint() {
    if (!FCanvas) return;
    const bool isDays = FTrueMonths && FStartMonth > 0;
    auto walk = [&](Item item, float step, bool offset) {
        if (isDays)
            walkDays(item);
        else
            walkSteps(item, step, offset);
    };
    // The axis line is drawn after the grid, so grid lines that touch it do not cover it. On day
    // axes the step and the offset are ignored, as walkDays finds its own places.
    if (FShowTickMarks) walk(Item::MajorTick, MajorTickSpace(), false);
    if (FShowTickMarks) walk(Item::MinorTick, MinorTickSpace(), false);
    if (FShowLabels) walk(Item::Label, LabelSpace(), FOffsetLabels);
    if (FShowGrid) walk(Item::Grid, GridSpace(), false);
    if (FShowFrame) drawAxisLine();
    if (FShowCaptions) drawCaptions();
}

void TPlotAxis::walkSteps(Item item, float step, bool offset) {
    // Written as a negated test so that a NaN step is turned away too; a step of zero or less
    // would never reach the end of the range.
    if (!(step > 0) || !std::isfinite(step)) return;
    // A tenth of a step absorbs rounding in the repeated additions, so a value just short of the
    // end is not drawn as an extra item. Items on the ends themselves are left out: range 0 to 10
    // with step 2 gives 2, 4, 6 and 8.
    const float eps = step / 10;
    const bool isHorizontal =
        FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop;
    float origin = 0;
    // The steps of a month axis are anchored at January: for a start in April the origin is 9,
    // nine months after the start. An offset replaces this with half a step, which puts labels in
    // the middle of their slots.
    if (FStartMonth > 0) origin = static_cast<float>(13 - FStartMonth);
    if (offset) origin = step / 2;

    // Starts within a step or two of the range, so that a range far from the origin costs no more
    // than one near it, and stops where adding the step no longer moves the value.
    FLastLabelPos = isHorizontal ? FMinPos : FMaxPos;
    float v = origin;
    // The jump is a whole number of steps, so the items keep their places. With origin 0, step 10
    // and minimum 1000 it adds 99 steps and starts at 990.
    if (FMinValue - v > 2 * step) v = v + std::floor((FMinValue - v) / step - 1) * step;
    while (v + eps < FMaxValue) {
        if (v > FMinValue) drawItem(item, v, -1, true);
        const float next = v + step;
        if (next == v) break;
        v = next;
    }

    // The second pass goes from the origin towards lower values, so pixels run the other way and
    // the overlap limit restarts at the opposite end. With an offset it begins at minus half a
    // step, since the first pass began at plus half a step.
    FLastLabelPos = isHorizontal ? FMaxPos : FMinPos;
    v = offset ? -step / 2 : origin;
    if (v - FMaxValue > 2 * step) v = v - std::floor((v - FMaxValue) / step - 1) * step;
    while (v - eps > FMinValue) {
        if (v < FMaxValue) drawItem(item, v, -1, false);
        const float next = v - step;
        if (next == v) break;
        v = next;
    }
}

void TPlotAxis::walkDays(Item item) {
    const bool isHorizontal =
        FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop;
    // c is the running day count at the end of each month. Starting at -15 moves minor ticks and
    // labels to about mid-month: from January they fall on day 16 and, in a common year, day 44,
    // while major ticks and grid lines fall on 31 and 59.
    int c = item == Item::MinorTick || item == Item::Label ? -15 : 0;
    FLastLabelPos = isHorizontal ? FMinPos : FMaxPos;
    // One month back, because the loop advances before it adds the days; index likewise reaches 0
    // for the start month.
    int month = FStartMonth - 1;
    int year = FStartYear == 0 ? 2001 : FStartYear;
    int index = -1;
    do {
        ++month;
        if (month > 12) {
            month = 1;
            ++year;
        }
        c += DaysInAMonth(year, month);
        ++index;
        if (FMaxValue > static_cast<float>(c)) drawItem(item, static_cast<float>(c), index, true);
    } while (!(static_cast<float>(c) > FMaxValue) && index < MaxWalkedMonths);
}

void TPlotAxis::drawItem(Item item, float value, int monthIndex, bool upward) {
    const int pixel = Position(value);
    switch (item) {
        case Item::MajorTick:
            drawTick(pixel, MajorTickSize1());
            break;
        case Item::MinorTick:
            drawTick(pixel, MinorTickSize1());
            break;
        case Item::Grid:
            DrawGridLine(pixel);
            break;
        case Item::Label:
            drawLabel(pixel, labelText(value, monthIndex), upward, true);
            break;
    }
}

// Ticks point away from the plot area, for instance to the left on a left axis and down on a
// bottom one.
void TPlotAxis::drawTick(int pixel, int length) {
    verdane::Canvas& canvas = *FCanvas;
    canvas.pen() = Pen{FAxisCol, 1, PenStyle::Solid};
    canvas.brush().Color = FBackCol;
    switch (FAxisOrient) {
        case TAxisOrient::aoLeft:
            canvas.moveTo(FLocation, pixel);
            canvas.lineTo(FLocation - length - 1, pixel);
            break;
        case TAxisOrient::aoBottom:
            canvas.moveTo(pixel, FLocation);
            canvas.lineTo(pixel, FLocation + length + 1);
            break;
        case TAxisOrient::aoRight:
            canvas.moveTo(FLocation, pixel);
            canvas.lineTo(FLocation + length + 1, pixel);
            break;
        case TAxisOrient::aoTop:
            canvas.moveTo(pixel, FLocation);
            canvas.lineTo(pixel, FLocation - length - 1);
            break;
    }
}

void TPlotAxis::drawLabel(int pixel, const std::string& text, bool upward, bool isLimited) {
    verdane::Canvas& canvas = *FCanvas;
    const bool isHorizontal =
        FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop;
    // Must come before the font is applied below, because it may itself put a font on the canvas.
    const int height = labelHeight();
    ApplyPlotFont(canvas, FLabelFont, points(FLabelFont));
    canvas.brush() = Brush{FBackCol, BrushStyle::Solid};
    const int d = MaxTickSize1() + GapSize1();
    const int width = canvas.textWidth(text);
    const int half = isHorizontal ? width / 2 : height / 2;
    if (isLimited && !FOverlaplabels) {
        // True when pixels grow during the pass: low to high on a horizontal axis, high to low on
        // a vertical one. A label 20 wide at pixel 100 covers 90 to 110 and moves the limit to
        // 111, so one of equal width at 120 would start at 110 and is skipped. Skipped labels
        // leave the limit alone.
        if (isHorizontal == upward) {
            if (pixel - half < FLastLabelPos) return;
            FLastLabelPos = pixel + half + 1;
        } else {
            if (FLastLabelPos < pixel + half) return;
            FLastLabelPos = pixel - half - 1;
        }
    }
    // On a bottom axis a label that would stick out past the right end is dropped, custom labels
    // included.
    if (FAxisOrient == TAxisOrient::aoBottom && pixel + half > FMaxPos) return;
    switch (FAxisOrient) {
        case TAxisOrient::aoLeft:
            canvas.textOut(FLocation - d - width, pixel - half, text);
            break;
        case TAxisOrient::aoBottom:
            canvas.textOut(pixel - half, FLocation + d, text);
            break;
        case TAxisOrient::aoRight:
            canvas.textOut(FLocation + d, pixel - half, text);
            break;
        case TAxisOrient::aoTop:
            canvas.textOut(pixel - half, FLocation - d - height, text);
            break;
    }
}

// APos is a device pixel, not an axis value. The label neither obeys nor moves the overlap limit,
// so it may lie over the regular ones.
void TPlotAxis::DrawCustomLabel(int APos, const std::string& ALabel) {
    if (!FCanvas) return;
    drawLabel(APos, ALabel, true, false);
}

void TPlotAxis::drawAxisLine() {
    verdane::Canvas& canvas = *FCanvas;
    canvas.pen() = Pen{FAxisCol, 1, PenStyle::Solid};
    if (FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop) {
        canvas.moveTo(FMaxPos, FLocation);
        canvas.lineTo(FMinPos, FLocation);
    } else {
        canvas.moveTo(FLocation, FMaxPos);
        canvas.lineTo(FLocation, FMinPos);
        // The line above was drawn towards FMinPos, so the pen now stands at the top of the axis,
        // and this edge continues from there across the full axis space.
        if (FFrameTop && FAxisOrient == TAxisOrient::aoLeft)
            canvas.lineTo(FLocation - AxisSpace(), FMinPos);
    }
}

void TPlotAxis::RedrawFrame() {
    if (FShowFrame && FCanvas) drawAxisLine();
}

void TPlotAxis::RedrawGrid() {
    if (!FShowGrid || !FCanvas) return;
    // The same choice of walker as in Paint; the two must agree, or a redrawn grid would not match
    // the ticks.
    if (FTrueMonths && FStartMonth > 0)
        walkDays(Item::Grid);
    else
        walkSteps(Item::Grid, GridSpace(), false);
}

void TPlotAxis::DrawGridLine(int Pos) {
    // The axis draws no grid itself: without a handler nothing appears. The flag is true for
    // horizontal axes, whose grid lines are vertical.
    if (OnDrawGrid)
        OnDrawGrid(*this, FAxisOrient == TAxisOrient::aoBottom || FAxisOrient == TAxisOrient::aoTop,
                   Pos);
}

void TPlotAxis::drawCaptions() {
    // A trial run writes no captions, yet AxisSpace still counts their room, so the layout is the
    // same as in a real run.
    if (!FCanvas || (FCaption1.empty() && FCaption2.empty()) || FTrialRun) return;
    verdane::Canvas& canvas = *FCanvas;
    const int h1 = caption1Height();
    const int h2 = caption2Height();
    const int space = AxisSpace();
    const int captionsWidth = captionWidth();
    ApplyPlotFont(canvas, FCaption1Font, points(FCaption1Font));
    const int w1 = canvas.textWidth(FCaption1);
    ApplyPlotFont(canvas, FCaption2Font, points(FCaption2Font));
    const int w2 = canvas.textWidth(FCaption2);
    const int a = (FMinPos + FMaxPos) / 2;
    const bool isRotated = FRotateCaptions && (FAxisOrient == TAxisOrient::aoLeft ||
                                               FAxisOrient == TAxisOrient::aoRight);
    canvas.brush() = Brush{FBackCol, BrushStyle::Solid};
    auto write = [&](const PlotFont& font, int x, int y, const std::string& text) {
        if (text.empty()) return;
        ApplyPlotFont(canvas, font, points(font));
        if (isRotated) canvas.font().Orientation = 900;
        canvas.textOut(x, y, text);
        // The canvas font is shared, so it is set level again for whatever text follows.
        canvas.font().Orientation = 0;
    };
    if (isRotated) {
        if (FAxisOrient == TAxisOrient::aoLeft) {
            // Rotated text runs upwards from its start, hence the plus: with a = 200 and a width
            // of 80 it goes from 240 up to 160, centred on the axis.
            write(FCaption1Font, FLocation - space, a + w1 / 2, FCaption1);
            write(FCaption2Font, FLocation - space + h1, a + w2 / 2, FCaption2);
        } else {
            write(FCaption1Font, FLocation + space - h1 - h2, a + w1 / 2, FCaption1);
            write(FCaption2Font, FLocation + space - h2, a + w2 / 2, FCaption2);
        }
        return;
    }
    switch (FAxisOrient) {
        case TAxisOrient::aoBottom:
            // Captions are placed from the outer edge of the axis space inwards. Caption 2 is
            // outermost here and caption 1 on a top axis, so caption 1 is the upper line in both.
            write(FCaption2Font, a - w2 / 2, FLocation + space - h2, FCaption2);
            write(FCaption1Font, a - w1 / 2, FLocation + space - h2 - h1, FCaption1);
            break;
        case TAxisOrient::aoTop:
            write(FCaption1Font, a - w1 / 2, FLocation - space, FCaption1);
            write(FCaption2Font, a - w2 / 2, FLocation - space + h1, FCaption2);
            break;
        case TAxisOrient::aoLeft:
        case TAxisOrient::aoRight: {
            const int x = FAxisOrient == TAxisOrient::aoLeft
                              ? FLocation - space + captionsWidth / 2
                              : FLocation + space - captionsWidth / 2;
            // A lone caption is centred on the middle of the axis; with two, the first ends at the
            // middle and the second starts there. For a = 200 and h1 = 12 that is y = 194 or 188.
            write(FCaption1Font, x - w1 / 2, FCaption2.empty() ? a - h1 / 2 : a - h1, FCaption1);
            write(FCaption2Font, x - w2 / 2, a, FCaption2);
            break;
        }
    }
}

// Works on copies so that the other font attributes, such as colour, are kept. Each font that
// really changes fires its own event, up to three in all.
void TPlotAxis::InitFonts() {
    PlotFont label = FLabelFont;
    label.Name = "Arial";
    label.Size = 8;
    PlotFont caption1 = FCaption1Font;
    caption1.Name = "Arial";
    caption1.Size = 8;
    PlotFont caption2 = FCaption2Font;
    caption2.Name = "Arial";
    caption2.Size = 8;
    changeFont(FLabelFont, label);
    changeFont(FCaption1Font, caption1);
    changeFont(FCaption2Font, caption2);
}

void TPlotAxis::ScaleFonts(int delta) {
    for (PlotFont* font : {&FLabelFont, &FCaption1Font, &FCaption2Font}) {
        PlotFont scaled = *font;
        scaled.Size += delta;
        changeFont(*font, scaled);
    }
}

void TPlotAxis::FadeFonts(bool faded) {
    for (PlotFont* font : {&FLabelFont, &FCaption1Font, &FCaption2Font}) {
        PlotFont coloured = *font;
        // Unfading gives black, whatever colour the fonts had before.
        coloured.Color = faded ? clSilver : clBlack;
        changeFont(*font, coloured);
    }
}

// Copies range, spacing, captions, fonts and visibility. Orientation, canvas, positions, colours,
// month and day settings, value labels and handlers stay those of this axis. The fields are
// written directly, so OnChange fires once at the end, even when nothing differed.
void TPlotAxis::Assign(const TPlotAxis& source) {
    if (&source == this) return;
    FAutoMajor = source.FAutoMajor;
    FAutoMinor = source.FAutoMinor;
    FAutoGrid = source.FAutoGrid;
    FAutoLabel = source.FAutoLabel;
    FAutoDecimal = source.FAutoDecimal;
    FCaption1 = source.FCaption1;
    FCaption2 = source.FCaption2;
    FCaption1Font = source.FCaption1Font;
    FCaption2Font = source.FCaption2Font;
    FGapSize = source.FGapSize;
    FGridSpace = source.FGridSpace;
    FLabelDecimals = source.FLabelDecimals;
    FLabelFont = source.FLabelFont;
    FLabelSpace = source.FLabelSpace;
    FMajorSize = source.FMajorSize;
    FMajorSpace = source.FMajorSpace;
    FMaxValue = source.FMaxValue;
    FMinorSize = source.FMinorSize;
    FMinorSpace = source.FMinorSpace;
    FMinValue = source.FMinValue;
    FOffsetLabels = source.FOffsetLabels;
    FRotateCaptions = source.FRotateCaptions;
    FShowCaptions = source.FShowCaptions;
    FShowFrame = source.FShowFrame;
    FShowGrid = source.FShowGrid;
    FShowLabels = source.FShowLabels;
    FShowTickMarks = source.FShowTickMarks;
    changed();
}

}  // namespace verdane
