#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;
class QPushButton;

namespace verdane {

class ReportGridWidget;
class TFrameWedgePaddockInspector;

// The widget of the paddock inspector: the four action buttons across the top, the state and
// events grid under a 7-pixel margin, and the detail panel with its header strip and grid. The
// buttons forward to the model, the feed menus pop up under their buttons; after each change the
// widget shows what the model holds.
class FrameWedgePaddockInspectorWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgePaddockInspector.
    explicit FrameWedgePaddockInspectorWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgePaddockInspectorWidget() override;

    TFrameWedgePaddockInspector& Inspector() const;
    void showModel();

    QWidget* pnlButtons;
    QPushButton* btnCrop;
    QPushButton* btnCons;
    QPushButton* btnNitrogen;
    QPushButton* btnPasture;
    QWidget* pnlClient;
    ReportGridWidget* FairReport1;
    QWidget* pnlDetail;
    QLabel* pnlHeader2;
    ReportGridWidget* FairReportDetail;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace verdane
