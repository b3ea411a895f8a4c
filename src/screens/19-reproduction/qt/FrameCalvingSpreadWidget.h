#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFrameCalvingSpread;
class TStringPanel;

// The widget of a stored calving spread's detail: the report widget, whose grid the view draws
// with its plot, and the "Name" field in the first tool bar, which shows the spread's name after
// each refresh and hands typing and validation to the view.
class FrameCalvingSpreadWidget : public FrameReportWidget {
public:
    // The view must be a TFrameCalvingSpread.
    explicit FrameCalvingSpreadWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCalvingSpreadWidget() override;

    TFrameCalvingSpread& Spread() const;
    void ShowName();

    TStringPanel* edtName;

protected:
    void arrangeBars() override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace verdane
