#pragma once

#include "Common/UndoDaily.h"
#include "platform/canvas/Color.h"

#include <cstdint>

namespace verdane {

class TCalendar;
class TPlotFrame;
enum class TSmoothInterval : std::uint8_t;

// One pasture growth curve of the growth-rate library: growth in kg DM/ha/day over the generic
// year (month codes 1-12, sub-codes 0 for a month and 1-3 for its thirds), where data exist, and
// for range sites the band between RangeMin and RangeMax; it draws itself on a plot frame.
// Only what the drawing needs is here yet: the library issue makes it the stored object with its
// caption, name, marks, time step and note, and the lists that own it.
class TPastureSite {
public:
    TPastureSite();
    TPastureSite(const TPastureSite&) = delete;
    TPastureSite& operator=(const TPastureSite&) = delete;

    // The mean growth over the month or third.
    float GetByMonth(std::int32_t month, std::int32_t subCode);
    // Stores the value and marks the span as existing.
    void SetByMonth(std::int32_t month, std::int32_t subCode, float value);
    bool HasData(std::int32_t month, std::int32_t subCode);
    // Sets the band of a span (range sites).
    void SetRangeByMonth(std::int32_t month, std::int32_t subCode, float low, float high);

    TDailySingle& Data() { return FData; }
    TDailyBoolean& Exists() { return FExists; }
    TDailySingle& RangeMin() { return FRangeMin; }
    TDailySingle& RangeMax() { return FRangeMax; }

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    // 0 ordinary site, 1 mean line, 2 range band.
    std::uint8_t Status() const { return FStatus; }
    void SetStatus(std::uint8_t value) { FStatus = value; }
    // The colour, lightened by 70 percent for a range site.
    TColor DrawColor() const;

    // The twelve months from July (January in a UK farm context) at x = (i - 0.5) x 30.4 days.
    void Draw1(TPlotFrame& plot);
    void DrawSpread1(TPlotFrame& plot);
    // Over the calendar's display months, by month, third or day; x through the calendar's
    // sub-month widths unless trueMonths, then in days.
    void Draw2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing, bool trueMonths);
    void DrawSpread2(TCalendar& cal, TPlotFrame& plot, TSmoothInterval smoothing, bool trueMonths);

private:
    TDailySingle FData{nullptr};
    TDailyBoolean FExists{nullptr};
    TDailySingle FRangeMin{nullptr};
    TDailySingle FRangeMax{nullptr};
    TColor FColor = clBlack;
    std::uint8_t FStatus = 0;
};

}  // namespace verdane
