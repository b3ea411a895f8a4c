#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <vector>

class QPushButton;

namespace verdane {

class CalvingYearsPanelWidget;
class TFrameCalvingIn;
class TFrameCalvingOut;

// The calving-numbers tables' widgets: the report widget with the calving-year row on the panel
// "pnlYears" and the resolution buttons in the first tool bar, and for calvings out the "M/F"
// toggle in the header. The buttons hand their clicks to the view and show its state after each
// refresh.
class FrameCalvingOutWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCalvingOut.
    explicit FrameCalvingOutWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCalvingOutWidget() override;

    TFrameCalvingOut& CalvingOut() const;
    CalvingYearsPanelWidget* pnlYears;
    QPushButton* btnMF;
    // "Ten-Daily", "Weekly", "Daily", "Monthly".
    std::vector<QPushButton*> ResolutionButtons;

protected:
    void arrangeBars() override;
};

class FrameCalvingInWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCalvingIn.
    explicit FrameCalvingInWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCalvingInWidget() override;

    TFrameCalvingIn& CalvingIn() const;
    CalvingYearsPanelWidget* pnlYears;
    // "Weekly", "Daily", "Monthly".
    std::vector<QPushButton*> ResolutionButtons;

protected:
    void arrangeBars() override;
};

}  // namespace verdane
