#pragma once

#include "Common/SharedTypes.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>
#include <utility>

namespace verdane {

class TCalendar;

// The fill of a period header cell on the monitoring pages, by the era of its month.
TColor MonitorEraHeaderColor(TMonthEra era);

// The era of the month holding a day, on the calendar (meNone without one).
TMonthEra MonitorEraOfDay(const TCalendar* cal, std::int32_t day);

// The horizontal scrolling of the calving-numbers and calf-tally grids: every column counts 40
// pixels; when the grid panel is narrower than all of them, a scroll bar from 0 to that width
// shows and the grid, that wide, moves left by the position.
class TMonitorCalvingScroll {
public:
    static constexpr int ColumnPixels = 40;

    // Lays the bar out for the columns and the panel's client width.
    void LayOut(int columns, int panelWidth);
    // Entering a cell of the column scrolls it into view.
    void ShowColumn(int col);

    bool Visible() const { return m_isVisible; }
    int Max() const { return m_max; }
    // Large change: the panel's width.
    int Page() const { return m_page; }
    int SmallChange() const { return ColumnPixels; }
    int Position() const { return m_position; }
    void SetPosition(int position);
    // The grid's width while the bar shows, 0 (fill the panel) otherwise.
    int GridWidth() const { return m_isVisible ? m_max : 0; }
    // The grid's left edge in the panel.
    int GridLeft() const { return m_isVisible ? -m_position : 0; }

private:
    bool m_isVisible = false;
    int m_max = 0;
    int m_page = 0;
    int m_position = 0;
};

// The events panel "pnlEvents" at the bottom of the calving-numbers and calf-tally pages: its
// height is kept in the settings under the page's panel key; the pane it holds stays hidden on
// these pages, and so does the splitter above it.
class TMonitorEventsPanel {
public:
    explicit TMonitorEventsPanel(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    int Height() const { return m_height; }
    bool Visible() const { return false; }
    // The stored height (at least 20).
    void Load();
    // Stores the height the splitter left.
    void Save(int height);
    // Keeps the panel between 20 pixels and the frame's height less 100.
    void FrameResize(int frameHeight);

private:
    std::string m_key;
    int m_height = 20;
};

}  // namespace verdane
