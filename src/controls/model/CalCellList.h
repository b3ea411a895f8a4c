#pragma once

#include "platform/canvas/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalMonth;

// One cell of the calendar grid: a header (caption, day 0) or a day.
class TCalCell {
public:
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption) { FCaption = caption; }
    int Day() const { return FDay; }
    void SetDay(int day) { FDay = day; }
    int Date() const { return FDate; }
    void SetDate(int date) { FDate = date; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool isSelected) { FSelected = isSelected; }
    const TRect& Rect() const { return FRect; }
    void SetRect(const TRect& rect) { FRect = rect; }
    // The caption, else the day as a number, else empty.
    std::string AsString() const;
    // Centred in its rectangle on white (the selection colours when selected), bold for a
    // caption.
    void Draw(Canvas& canvas) const;

private:
    std::string FCaption;
    int FDay = 0;
    int FDate = 0;
    bool FSelected = false;
    TRect FRect;
};

class TCalCellList {
public:
    TCalCell& Add();
    void Clear() { m_cells.clear(); }
    void Draw(Canvas& canvas) const;
    int Count() const { return static_cast<int>(m_cells.size()); }
    const TCalCell& GetDay(int index) const { return *m_cells.at(static_cast<std::size_t>(index)); }
    // The day cell whose rectangle (right and bottom excluded) holds the point, null for none.
    const TCalCell* DayAt(int x, int y) const;

private:
    std::vector<std::unique_ptr<TCalCell>> m_cells;
};

// Lays out one month on a 7 x 7 grid of a width x height surface: the month's caption across the
// first row, "SMTWTFS" in the second, then the days from the weekday of the 1st, a sixth week
// wrapping into the first day row. Days before minDate or after maxDate (when above 0) get no
// cell; the day equal to selectedDay is selected.
void LayoutCalendar(TCalCellList& cells, const TCalMonth& month, int width, int height,
                    double minDate, double maxDate, int selectedDay);

}  // namespace verdane
