#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFrameExpensePlan;

// The widget of one expense plan: its own grid hidden, the whole client area the widget of the
// plan's seasons screen.
class FrameExpensePlanWidget : public FrameReportWidget {
public:
    // The view must be a TFrameExpensePlan.
    explicit FrameExpensePlanWidget(HeldView view, QWidget* parent = nullptr);

    TFrameExpensePlan& Plan() const;
    FrameDisplayWidget& YearsWidget() const { return *m_years; }

private:
    FrameDisplayWidget* m_years;
};

}  // namespace verdane
