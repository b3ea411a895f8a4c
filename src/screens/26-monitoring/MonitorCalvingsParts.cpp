/*
 * Gives the monitoring pages header colours by era, a scroll position for a grid wider than its
 * panel, and a stored height for a bottom panel. The position stays 0 until LayOut finds the
 * columns too wide for the panel. Load and Save wrap the height in a short-lived adapter that
 * refers to it, so a load writes straight into the panel.
 */
#include "screens/26-monitoring/MonitorCalvingsParts.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/PanelAlign.h"
#include "Common/VerdanePersist.h"

#include <algorithm>

namespace verdane {

TColor MonitorEraHeaderColor(TMonthEra era) {
    switch (era) {
        case TMonthEra::mePast:
            return RGB(208, 208, 208);
        case TMonthEra::mePresent:
            return RGB(255, 236, 170);
        default:
            return RGB(224, 224, 224);
    }
}

TMonthEra MonitorEraOfDay(const TCalendar* cal, std::int32_t day) {
    if (cal == nullptr) return TMonthEra::meNone;
    return cal->GetEraByCode(DateToMonthCode(day));
}

void TMonitorCalvingScroll::LayOut(int columns, int panelWidth) {
    const int width = columns * ColumnPixels;
    m_isVisible = panelWidth > 0 && panelWidth < width;
    m_max = width;
    m_page = panelWidth;
    if (!m_isVisible) m_position = 0;
    // Clamps the kept position again, since the new total width may be smaller.
    SetPosition(m_position);
}

void TMonitorCalvingScroll::SetPosition(int position) {
    m_position = m_isVisible ? std::clamp(position, 0, m_max) : 0;
}

void TMonitorCalvingScroll::ShowColumn(int col) {
    if (!m_isVisible) return;
    // With a 200-pixel panel at position 0, column 9 runs from 360 to 400, so the position becomes
    // 360 - 200 + 40 = 200.
    const int x = col * ColumnPixels;
    if (x < m_position)
        SetPosition(x);
    else if (x + ColumnPixels > m_position + m_page)
        SetPosition(x - m_page + ColumnPixels);
}

namespace {

// The events panel as the settings store reads and writes it: bottom-aligned, by height.
class MonitorEventsPersisted final : public PersistedPanel {
public:
    explicit MonitorEventsPersisted(int& height) : m_height(height) {}
    PanelAlign align() const override { return PanelAlign::Bottom; }
    int width() const override { return 0; }
    int height() const override { return m_height; }
    void setWidth(int) override {}
    void setHeight(int height) override { m_height = height; }

private:
    int& m_height;
};

}  // namespace

void TMonitorEventsPanel::Load() {
    MonitorEventsPersisted panel(m_height);
    VerdanePersist().LoadPanel(panel, m_key);
}

void TMonitorEventsPanel::Save(int height) {
    m_height = height;
    MonitorEventsPersisted panel(m_height);
    VerdanePersist().SavePanel(panel, m_key);
}

void TMonitorEventsPanel::FrameResize(int frameHeight) {
    // The floor of 20 is applied last and wins: a frame height of 110 caps the panel at 10, yet it
    // gets 20.
    m_height = std::max(std::min(m_height, frameHeight - 100), 20);
}

}  // namespace verdane
