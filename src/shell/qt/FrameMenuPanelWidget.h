#pragma once

#include <QWidget>

namespace verdane {

class MenuPanelWidget;
class TFrameMenuPanel;

// The page menu's window half: the frame's face with its menu panel filling it. The frame (its
// plain half) belongs to the main window and must outlive the widget; the widget computes
// nothing and only shows the panel's rows, whose icons the frame has set.
class FrameMenuPanelWidget : public QWidget {
public:
    explicit FrameMenuPanelWidget(TFrameMenuPanel& frame, QWidget* parent = nullptr);

    TFrameMenuPanel& Frame() const { return m_frame; }
    MenuPanelWidget& Panel() const { return *m_panel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFrameMenuPanel& m_frame;
    MenuPanelWidget* m_panel;
};

}  // namespace verdane
