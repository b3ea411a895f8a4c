#pragma once

#include "shell/qt/FramePropertiesWidget.h"
#include "shell/qt/FrameReportWidget.h"

#include <vector>

namespace verdane {

class FrameDisplayWidget;
class PanelWidget;
class PropertyCardWidget;
class TFrameWedgeDiagnostic;
class TFrameWedgeReport;

// The widget of the feed wedge's printable report: no header and no tool bar; the current-day
// report over the upper half of the display panel, the forecast-day report aligned to the bottom
// with half of its height. Each day report has the report view's own widget, borrowing the view.
class FrameWedgeReportWidget : public FrameReportWidget {
public:
    // The view must be a TFrameWedgeReport.
    explicit FrameWedgeReportWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeReportWidget() override;

    TFrameWedgeReport& Report() const;
    FrameDisplayWidget& Day1Widget() const { return *m_day1; }
    FrameDisplayWidget& Day2Widget() const { return *m_day2; }
    QWidget& DaysPanel() const;

    void layOutDays();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The header stays hidden.
    void headerChanged() override;

private:
    PanelWidget* m_days = nullptr;
    FrameDisplayWidget* m_day1 = nullptr;
    FrameDisplayWidget* m_day2 = nullptr;
};

// The widget of the feed wedge diagnostics: the tolerance card on the front panel; a typed value
// goes to the page when the field is validated.
class FrameWedgeDiagnosticWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameWedgeDiagnostic.
    explicit FrameWedgeDiagnosticWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeDiagnosticWidget() override;

    TFrameWedgeDiagnostic& Page() const;
    const std::vector<PropertyCardWidget*>& CardWidgets() const { return m_cards; }

    void showModel();

private:
    std::vector<PropertyCardWidget*> m_cards;
};

}  // namespace verdane
