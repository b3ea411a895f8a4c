#pragma once

#include "controls/PaintPanel.h"

#include <memory>

namespace verdane {

class TWarningPanel;

// The widget of a view's warning panel: a paint panel that paints the plain panel's rows,
// takes its height from it and hands it the mouse presses. The panel is not owned; the widget
// attaches itself as its host and detaches when it goes.
class WarningPanelWidget : public TPaintPanel {
public:
    WarningPanelWidget(TWarningPanel& panel, QWidget* parent = nullptr);
    ~WarningPanelWidget() override;

    TWarningPanel& Panel() const { return m_panel; }
    // Runs after the panel's height or visibility changed.
    std::function<void()> onHeightChanged;

private:
    class Host;
    void followPanel();

    TWarningPanel& m_panel;
    std::unique_ptr<Host> m_host;
};

}  // namespace verdane
