#pragma once

#include "shell/qt/FrameReportWidget.h"

class QSplitter;

namespace verdane {

class MenuPanelWidget;
class PanelWidget;
class TFrameKPIs;

// The widget of the KPI screen: the indicator list at the left, a splitter, and at the right
// the chosen indicator's caption bar over the report grid.
class FrameKPIsWidget : public FrameReportWidget {
public:
    // The view must be a TFrameKPIs.
    explicit FrameKPIsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameKPIsWidget() override;

    TFrameKPIs& KPIs() const;
    MenuPanelWidget& MenuPanel1() const { return *m_list; }
    QSplitter& Splitter1() const { return *m_splitter; }
    QWidget& pnlClient() const { return *m_client; }
    PanelWidget& pnlSubHeader() const { return *m_subHeader; }

    void applyColors(const TVerdanePalette& palette) override;

private:
    void showSubHeader();

    QSplitter* m_splitter = nullptr;
    MenuPanelWidget* m_list = nullptr;
    QWidget* m_client = nullptr;
    PanelWidget* m_subHeader = nullptr;
};

}  // namespace verdane
