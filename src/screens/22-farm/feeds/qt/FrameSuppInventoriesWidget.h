#pragma once

#include "shell/FrameList.h"
#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class ControlWidget;
class MenuPanelWidget;
class PanelWidget;
class SplitterWidget;
class TFrameSuppInventories;

// The widget of the supplement inventories: in the display panel the supplement menu at the left
// (the panel layout "Supps"), a white splitter 4 pixels wide and the client panel with the
// selected supplement's inventory widget; "New Supplement" and "Delete" beside the hidden Print
// button. The menu and buttons are the view's; the widget shows them.
class FrameSuppInventoriesWidget : public FrameReportWidget, public FrameListHost {
public:
    // The view must be a TFrameSuppInventories.
    explicit FrameSuppInventoriesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameSuppInventoriesWidget() override;

    TFrameSuppInventories& Inventories() const;
    MenuPanelWidget& MenuPanel1() const { return *m_menu; }
    SplitterWidget& Splitter1() const { return *m_splitter; }
    PanelWidget& pnlClient() const { return *m_client; }
    ControlWidget& btnNew() const { return *m_new; }
    ControlWidget& btnDelete() const { return *m_delete; }
    // Null while no supplement is selected.
    FrameDisplayWidget* InventoryWidget() const { return m_inventory; }

    void menuFilled() override;
    void controlsChanged() override;
    void subFrameCreated() override;
    void subFrameFreeing() override;

private:
    PanelWidget* m_display;
    MenuPanelWidget* m_menu;
    SplitterWidget* m_splitter;
    PanelWidget* m_client;
    ControlWidget* m_new;
    ControlWidget* m_delete;
    FrameDisplayWidget* m_inventory = nullptr;
    bool m_isFilling = false;
};

}  // namespace verdane
