/*
 * Fills a plain widget with the frame's menu panel and paints the frame's colour behind it.
 */
#include "shell/qt/FrameMenuPanelWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/MenuPanelWidget.h"
#include "platform/canvas/Color.h"
#include "shell/FrameMenuPanel.h"

#include <QPainter>

namespace verdane {

FrameMenuPanelWidget::FrameMenuPanelWidget(TFrameMenuPanel& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame) {
    auto* layout = new ControlAlignLayout(this);
    m_panel = new MenuPanelWidget(frame.MenuPanel1(), this);
    frame.MenuPanel1().SetAlign(PanelAlign::Client);
    layout->addWidget(m_panel);
}

void FrameMenuPanelWidget::paintEvent(QPaintEvent*) {
    // Read from the frame at each paint, so a changed colour appears at the next repaint without
    // being passed on here.
    const TColor face = ColorToRGB(m_frame.Color());
    QPainter painter(this);
    painter.fillRect(rect(), QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
}

}  // namespace verdane
