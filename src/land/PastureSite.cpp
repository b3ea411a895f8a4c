/*
 * Holds one site's growth through the year, by month and by third of a month, and draws it as a
 * line or as a band between a low and a high. Sub code 0 addresses a whole month and 1 to 3 its
 * thirds. Values set through SetByMonth also raise an existence flag, which the totals and the
 * drawing code consult to tell a gap from a zero. Draw1 and DrawSpread1 plot twelve equal month
 * slots, whereas Draw2 and DrawSpread2 follow the calendar's display months. Marking a site tells
 * the owning library, through region and list, that its marked sites are out of date.
 */
#include "land/PastureSite.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotFrame.h"
#include "plot/SmoothInterval.h"

#include <algorithm>
#include <vector>

namespace verdane {

const ClassInfo& TPastureSite::Info = RegisterClass<TPastureSite>("TPastureSite");

namespace {

// Equal slot width for the twelve-month plots: 12 x 30.4 gives an axis of 364.8 days.
constexpr float DaysPerSlot = 30.4f;
constexpr int CommonYearDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The calendar month at position i (1-12) of a calendar-month plot.
int monthAt(int i) {
    // Outside the UK, or with no farm data, the year runs July to June: position 1 gives (1 + 5) %
    // 12 + 1 = 7 and position 12 gives 6. In the UK position 1 is January.
    const TFarmData* root = FarmData();
    const bool isUK = root && root->Context().UK();
    return isUK ? i : (i + 5) % 12 + 1;
}

// A stretch of a month that is plotted as one point, with the sub code its value is stored under.
struct Span {
    int first;  // day offset from the month's start
    int last;   // exclusive
    int subCode;
};

std::vector<Span> spansOf(int days, TSmoothInterval smoothing) {
    // The last third takes whatever days remain: 20 to 31 in a 31-day month, but 20 to 28 in a
    // common February. Any other interval gives a single span for the whole month, under sub code
    // 0.
    if (smoothing == TSmoothInterval::siTenDaily) return {{0, 10, 1}, {10, 20, 2}, {20, days, 3}};
    return {{0, days, 0}};
}

// Must agree with the ten-daily spans: day 10 is still in third 1, day 11 opens third 2 and day 21
// third 3.
int thirdOf(int dayOfMonth) {
    return dayOfMonth <= 10 ? 1 : dayOfMonth <= 20 ? 2 : 3;
}

// x along the display months: days from the start, or the calendar's sub-month widths.
struct DisplayAxis {
    TMonthRange& display;
    bool trueMonths;
    float x(double dayOffset) const {
        if (trueMonths) return static_cast<float>(dayOffset);
        return display.SubMonths().GetWidthByDate(display.StartDate() + dayOffset);
    }
};

}  // namespace

TPastureSite::TPastureSite(TUndoObject* parent)
    : TUndoObject(parent),
      FCaption(this),
      FName(this),
      FData(this),
      FMarked(this),
      FColor(this),
      FStatus(this),
      FTimeStep(this),
      FExists(this),
      FRangeMin(this),
      FRangeMax(this),
      FNote(this) {}

const ChildTable& TPastureSite::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Caption", 0, &ChildOf<&TPastureSite::FCaption>},
                                   {"Name", 1, &ChildOf<&TPastureSite::FName>},
                                   {"Data", 2, &ChildOf<&TPastureSite::FData>},
                                   {"Marked", 3, &ChildOf<&TPastureSite::FMarked>},
                                   {"Color", 4, &ChildOf<&TPastureSite::FColor>},
                                   {"Status", 5, &ChildOf<&TPastureSite::FStatus>},
                                   {"TimeStep", 6, &ChildOf<&TPastureSite::FTimeStep>},
                                   {"Exists", 7, &ChildOf<&TPastureSite::FExists>},
                                   {"RangeMin", 8, &ChildOf<&TPastureSite::FRangeMin>},
                                   {"RangeMax", 9, &ChildOf<&TPastureSite::FRangeMax>},
                                   {"Note", 10, &ChildOf<&TPastureSite::FNote>}});
    return table;
}

std::string TPastureSite::Name1() const {
    const std::string name = Name();
    if (name == "Mean" || name == "Range") return name + " (all available years)";
    return name;
}

// An unchanged mark returns early and so spares the library a rebuild. A site that is not yet in a
// region, or whose list has no library, just keeps its mark.
void TPastureSite::SetMarked(bool marked) {
    if (marked == FMarked.Value()) return;
    FMarked.SetValue(marked);
    if (m_region && m_region->List() && m_region->List()->Library())
        m_region->List()->Library()->InvalidateMarked();
}

void TPastureSite::Select() {
    if (m_region) m_region->SetSelSite(this);
}

float TPastureSite::GetByMonth(std::int32_t month, std::int32_t subCode) {
    return FData.GetDailyByMonth(month, subCode);
}

// The value and its existence flag are set together; a value written to FData alone would be
// treated as missing by HasData, and so by the drawing and the yearly total.
void TPastureSite::SetByMonth(std::int32_t month, std::int32_t subCode, float value) {
    FData.SetDailyByMonth(month, subCode, value);
    FExists.SetByMonth(month, subCode, true);
}

bool TPastureSite::HasData(std::int32_t month, std::int32_t subCode) {
    return FExists.GetByMonth(month, subCode);
}

// The year is dropped, so values of different years for the same month and third go to the same
// place.
void TPastureSite::AddByCode(std::int32_t /*year*/, std::int32_t month, std::int32_t third,
                             float value) {
    SetByMonth(month, third, value);
}

void TPastureSite::InitByMonth(const std::array<float, 12>& values, std::string_view note) {
    for (int m = 1; m <= 12; ++m) SetByMonth(m, 0, values[static_cast<std::size_t>(m - 1)]);
    SetNote(note);
}

// Index 0 gives (0 + 6) % 12 + 1 = 7, and index 6 wraps round to month 1, January.
void TPastureSite::InitByMonth1(const std::array<float, 12>& values, std::string_view note) {
    // values[0] is July.
    for (int i = 0; i < 12; ++i)
        SetByMonth((i + 6) % 12 + 1, 0, values[static_cast<std::size_t>(i)]);
    SetNote(note);
}

std::string TPastureSite::GetRange(std::int32_t month, std::int32_t subCode) {
    return FormatFloat("0.0", FRangeMin.GetDailyByMonth(month, subCode)) + " - " +
           FormatFloat("0.0", FRangeMax.GetDailyByMonth(month, subCode));
}

// Adds up daily rates times the days of a common year, divided by 1000 for tonnes: 20 a day in all
// months gives 20 / 1000 x 365 = 7.3. One month without a whole-month value makes the total 0, so
// a part year is never shown as a full one.
double TPastureSite::TotDM() {
    double total = 0.0;
    for (int m = 1; m <= 12; ++m) {
        if (!HasData(m, 0)) return 0.0;
        total += static_cast<double>(GetByMonth(m, 0)) / 1000.0 * CommonYearDays[m - 1];
    }
    return total;
}

std::string TPastureSite::TotDMAsString() {
    const double total = TotDM();
    // A total of 0 also stands for an incomplete year, hence the empty text rather than "0.00".
    return total == 0.0 ? std::string() : FormatFloat("0.00", total) + " t/ha/yr ";
}

int TPastureSite::YAxisRange() {
    // A site of status 2 is measured by its upper range, so that the top of its band fits on the
    // axis.
    TDailySingle& series = FStatus.Value() == 2 ? FRangeMax : FData;
    float highest = 0.0f;
    for (int m = 1; m <= 12; ++m) highest = std::max(highest, series.GetDailyByMonth(m, 0));
    // Goes to the next ten above the highest value: 43 gives 50, and so does 40, which leaves room
    // above the line. With no values the result is 10.
    return static_cast<int>(highest / 10.0f) * 10 + 10;
}

// Leaves the existence flags alone; the band drawing asks HasData, so a month needs a value
// through SetByMonth as well before its range is shown.
void TPastureSite::SetRangeByMonth(std::int32_t month, std::int32_t subCode, float low,
                                   float high) {
    FRangeMin.SetDailyByMonth(month, subCode, low);
    FRangeMax.SetDailyByMonth(month, subCode, high);
}

TColor TPastureSite::DrawColor() const {
    return Status() == 2 ? LightenColor(Color(), 70) : Color();
}

void TPastureSite::Draw1(TPlotFrame& plot) {
    Canvas* canvas = plot.Canvas();
    if (!canvas) return;
    bool isDrawing = false;
    for (int i = 1; i <= 12; ++i) {
        const int month = monthAt(i);
        if (!HasData(month, 0)) {
            isDrawing = false;
            continue;
        }
        // Points sit in the middle of their slots: the first at 0.5 x 30.4 = 15.2 days.
        const int x = plot.AxisBottom().Position((static_cast<float>(i) - 0.5f) * DaysPerSlot);
        const int y = plot.AxisLeft().Position(GetByMonth(month, 0));
        if (isDrawing)
            canvas->lineTo(x, y);
        else
            canvas->moveTo(x, y);
        // A missing month resets this flag, so the line breaks there and restarts with a move at
        // the next month that has data.
        isDrawing = true;
    }
}

void TPastureSite::DrawSpread1(TPlotFrame& plot) {
    // Has to precede DrawColor, which reads the stored colour. It replaces any comparison colour
    // the site had.
    SetColor(RGB(84, 176, 79));
    const TColor line = DrawColor();
    const TColor fill = DarkenColor(line, 30);
    int previousHigh = 0;
    int previousLow = 0;
    bool isFirst = true;
    // Starts at 2 because a shape joins a month to the one before it; the first runs from 15.2 to
    // 45.6 days.
    for (int i = 2; i <= 12; ++i) {
        const int month = monthAt(i);
        if (!HasData(month, 0)) continue;
        const int before = monthAt(i - 1);
        plot.DrawPolyShape1(
            (static_cast<float>(i) - 1.5f) * DaysPerSlot, FRangeMax.GetDailyByMonth(before, 0),
            FRangeMin.GetDailyByMonth(before, 0), (static_cast<float>(i) - 0.5f) * DaysPerSlot,
            FRangeMax.GetDailyByMonth(month, 0), FRangeMin.GetDailyByMonth(month, 0), line, fill,
            BrushStyle::Clear, isFirst, i == 12, true, previousHigh, previousLow);
        isFirst = false;
    }
}

void TPastureSite::Draw2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing,
                         bool trueMonths) {
    Canvas* canvas = plot.Canvas();
    TMonthRange* display = cal.Display();
    if (!canvas || !display || smoothing == TSmoothInterval::siHide) return;
    const DisplayAxis axis{*display, trueMonths};
    const double start = display->StartDate();
    TMonthList& months = display->Months();
    bool isDrawing = false;
    auto point = [&](double dayOffset, float value) {
        return TPoint{plot.AxisBottom().Position(axis.x(dayOffset)),
                      plot.AxisLeft().Position(value)};
    };
    for (int m = 0; m < months.Count(); ++m) {
        TMonth& month = *months.GetMonth(m);
        const int calendarMonth = month.Month();
        // Days from the start of the display, the origin that the axis expects for both kinds of
        // month width.
        const double offset = month.StartDate() - start;
        if (smoothing == TSmoothInterval::siDaily) {
            for (int day = 1; day <= month.Days(); ++day) {
                // Existence is kept by third, not by day, so a missing third leaves a gap over all
                // of its days.
                if (!HasData(calendarMonth, thirdOf(day))) {
                    isDrawing = false;
                    continue;
                }
                const float value = FData.GetByMonthAndDay(calendarMonth, day);
                // Two points a day at the same value: the line slopes from the end of one day to
                // the middle of the next, then runs level to that day's end. Day 1 of the first
                // month is drawn from 0.5 to 1.
                const TPoint middle = point(offset + day - 0.5, value);
                const TPoint end = point(offset + day, value);
                if (isDrawing)
                    canvas->lineTo(middle.X, middle.Y);
                else
                    canvas->moveTo(middle.X, middle.Y);
                canvas->lineTo(end.X, end.Y);
                isDrawing = true;
            }
            continue;
        }
        for (const Span& span : spansOf(month.Days(), smoothing)) {
            if (!HasData(calendarMonth, span.subCode)) {
                isDrawing = false;
                continue;
            }
            // The value is placed at the middle of its span: 15.5 days into a 31-day month, or
            // 25.5 for that month's last third.
            const TPoint at = point(offset + (span.first + span.last) / 2.0,
                                    GetByMonth(calendarMonth, span.subCode));
            if (isDrawing)
                canvas->lineTo(at.X, at.Y);
            else
                canvas->moveTo(at.X, at.Y);
            isDrawing = true;
        }
    }
}

void TPastureSite::DrawSpread2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing,
                               bool trueMonths) {
    TMonthRange* display = cal.Display();
    // Daily smoothing draws no band at all, unlike the line of Draw2.
    if (!display || smoothing == TSmoothInterval::siHide || smoothing == TSmoothInterval::siDaily)
        return;
    const DisplayAxis axis{*display, trueMonths};
    const double start = display->StartDate();
    const TColor line = DrawColor();
    const TColor fill = DarkenColor(line, 30);
    TMonthList& months = display->Months();
    bool hasPrevious = false;
    bool isFirst = true;
    float previousX = 0, previousHigh = 0, previousLow = 0;
    int yPreviousHigh = 0;
    int yPreviousLow = 0;
    for (int m = 0; m < months.Count(); ++m) {
        TMonth& month = *months.GetMonth(m);
        const int calendarMonth = month.Month();
        const double offset = month.StartDate() - start;
        const auto spans = spansOf(month.Days(), smoothing);
        for (std::size_t s = 0; s < spans.size(); ++s) {
            const Span& span = spans[s];
            if (!HasData(calendarMonth, span.subCode)) {
                // Forgetting the previous point keeps the band from bridging the gap, and the next
                // shape is passed as a first one again.
                hasPrevious = false;
                isFirst = true;
                continue;
            }
            const float x = axis.x(offset + (span.first + span.last) / 2.0);
            const float high = FRangeMax.GetDailyByMonth(calendarMonth, span.subCode);
            const float low = FRangeMin.GetDailyByMonth(calendarMonth, span.subCode);
            const bool isLast = m == months.Count() - 1 && s == spans.size() - 1;
            if (hasPrevious) {
                plot.DrawPolyShape1(previousX, previousHigh, previousLow, x, high, low, line, fill,
                                    BrushStyle::Clear, isFirst, isLast, true, yPreviousHigh,
                                    yPreviousLow);
                isFirst = false;
            }
            // Kept even when nothing was drawn: after a gap the first span only supplies the left
            // edge, and the band starts with the span that follows it.
            previousX = x;
            previousHigh = high;
            previousLow = low;
            hasPrevious = true;
        }
    }
}

}  // namespace verdane
