#pragma once

#include "shell/FrameList.h"
#include "shell/qt/FrameReportWidget.h"

class QTabWidget;

namespace verdane {

class ControlWidget;
class MenuPanelWidget;
class PanelWidget;
class SplitterWidget;

// The widget of a list view: in the display panel the hidden page control (map and table sheets,
// the grid on the table sheet) and pnlDisplay, which holds the item menu (MenuPanel1, 185 pixels
// at the left), Splitter2 (4 pixels) and pnlClient with the detail view's widget. The New,
// Duplicate and Delete buttons sit in pnlButtons11, the Print button hidden.
class FrameListWidget : public FrameReportWidget, public FrameListHost {
public:
    explicit FrameListWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameListWidget() override;

    TFrameList& View() const;
    QTabWidget& PageControl1() const { return *m_pages; }
    PanelWidget& pnlDisplay() const { return *m_display; }
    MenuPanelWidget& MenuPanel1() const { return *m_menu; }
    SplitterWidget& Splitter2() const { return *m_splitter; }
    PanelWidget& pnlClient() const { return *m_client; }
    ControlWidget& btnNew11() const { return *m_new; }
    ControlWidget& btnDuplicate11() const { return *m_duplicate; }
    ControlWidget& btnDelete11() const { return *m_delete; }
    // Null while nothing is selected.
    FrameDisplayWidget* SubFrameWidget() const { return m_subFrame; }

    void applyColors(const TVerdanePalette& palette) override;
    void menuFilled() override;
    void controlsChanged() override;
    void subFrameCreated() override;
    void subFrameFreeing() override;

private:
    QTabWidget* m_pages;
    PanelWidget* m_display;
    MenuPanelWidget* m_menu;
    SplitterWidget* m_splitter;
    PanelWidget* m_client;
    ControlWidget* m_new;
    ControlWidget* m_duplicate;
    ControlWidget* m_delete;
    FrameDisplayWidget* m_subFrame = nullptr;
    bool m_isFilling = false;
};

}  // namespace verdane
