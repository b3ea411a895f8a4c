#pragma once

#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

class CalvingYearsPanelWidget;
class TFrameDairyMatings2;

// The widget of both mating and calving pages: the calving-year buttons in the first tool bar
// and the three frames' widgets in the display panel, placed where the page lays them out and
// shown only while the page shows its frames.
class FrameDairyMatingsWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameDairyMatings2 (or the year-round page).
    explicit FrameDairyMatingsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyMatingsWidget() override;

    TFrameDairyMatings2& Page() const;
    void showModel();

    CalvingYearsPanelWidget* pnlYears;
    FrameDisplayWidget* frameMating;
    FrameDisplayWidget* frameSpread;
    FrameDisplayWidget* frameCalfDest;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace verdane
