#pragma once

#include "shell/qt/FrameReportWidget.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace verdane {

class HerdEventsPanelWidget;
class PanelFrameWidget;
class TDragPanel;
class TFrameLocation;

// The widget of the page "location": the report widget, whose plot row the drag panel
// pltLocation lies over, the mob's relocation events in pnlEvents below Splitter1, and in the
// first tool bar, right of the Print button, pnlAutoReturnBack (the automatic-return check box
// and "Details") and Panel1 with the drag hint, each in a tool frame of its own. The preview of a
// drag is drawn over the panel's cached picture and erased back to it; Escape cancels a drag.
class FrameLocationWidget : public FrameReportWidget {
public:
    // The view must be a TFrameLocation.
    explicit FrameLocationWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameLocationWidget() override;

    TFrameLocation& Location() const;
    void showModel();

    TDragPanel* pltLocation = nullptr;
    HerdEventsPanelWidget* pnlEvents = nullptr;
    QWidget* pnlAutoReturnBack = nullptr;
    QWidget* pnlAutoReturn = nullptr;
    QCheckBox* edtAutoReturn = nullptr;
    QPushButton* btnDetail = nullptr;
    QLabel* Panel1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePlot();

    PanelFrameWidget* m_autoReturnFrame = nullptr;
    PanelFrameWidget* m_hintFrame = nullptr;
};

}  // namespace verdane
