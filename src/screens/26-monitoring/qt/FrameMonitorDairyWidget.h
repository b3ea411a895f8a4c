#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QVBoxLayout;

namespace verdane {

class MenuPanelWidget;
class TFrameMonitorDairy;

// The widget of the monitoring page: pnlTop across the top with the three menu panels left to
// right, and pnlPlot below it with the widget of the sub-page the page shows, filling the rest
// of the page or aligned to the top at the height the sub-page asks for.
class FrameMonitorDairyWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameMonitorDairy.
    explicit FrameMonitorDairyWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMonitorDairyWidget() override;

    TFrameMonitorDairy& Monitor() const;
    QWidget& pnlTop() const { return *m_top; }
    QWidget& pnlPlot() const { return *m_plot; }
    MenuPanelWidget& MenuPanel1() const { return *m_menus[0]; }
    MenuPanelWidget& MenuPanel2() const { return *m_menus[1]; }
    MenuPanelWidget& MenuPanel3() const { return *m_menus[2]; }
    // The sub-page's widget; null while none shows.
    FrameDisplayWidget* SubPageWidget() const { return m_subPage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPages();
    void placePlot();

    QWidget* m_top = nullptr;
    QWidget* m_plot = nullptr;
    QVBoxLayout* m_plotLayout = nullptr;
    MenuPanelWidget* m_menus[3] = {};
    FrameDisplayWidget* m_subPage = nullptr;
};

}  // namespace verdane
