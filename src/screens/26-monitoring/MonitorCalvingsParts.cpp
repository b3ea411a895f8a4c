#include "screens/26-monitoring/MonitorCalvingsParts.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"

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
    SetPosition(m_position);
}

void TMonitorCalvingScroll::SetPosition(int position) {
    m_position = m_isVisible ? std::clamp(position, 0, m_max) : 0;
}

void TMonitorCalvingScroll::ShowColumn(int col) {
    if (!m_isVisible) return;
    const int x = col * ColumnPixels;
    if (x < m_position)
        SetPosition(x);
    else if (x + ColumnPixels > m_position + m_page)
        SetPosition(x - m_page + ColumnPixels);
}

}  // namespace verdane
