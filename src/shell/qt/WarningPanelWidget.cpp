/*
 * Binds a plain warning panel to a Qt widget in both directions. Paint and mouse events go down to
 * the panel through the paint panel's callbacks, while the panel reports back through the nested
 * Host, which resizes, repaints or opens a menu.
 */
#include "shell/qt/WarningPanelWidget.h"

#include "controls/PopupMenu.h"
#include "shell/WarningPanel.h"

#include <QPointer>

namespace verdane {

class WarningPanelWidget::Host : public WarningPanelHost {
public:
    explicit Host(WarningPanelWidget& widget) : m_widget(widget) {}
    void heightChanged() override { m_widget.followPanel(); }
    void invalidate() override { m_widget.update(); }
    void popupMenu(PopupMenuModel& menu, TPoint clientPoint) override {
        ShowPopupMenu(menu, m_widget.mapToGlobal(QPoint(clientPoint.X, clientPoint.Y)), &m_widget);
    }

private:
    WarningPanelWidget& m_widget;
};

WarningPanelWidget::WarningPanelWidget(TWarningPanel& panel, QWidget* parent)
    : TPaintPanel(parent), m_panel(panel), m_host(std::make_unique<Host>(*this)) {
    OnPaint = [this](TPaintPanel&, Canvas& canvas) { m_panel.Paint(canvas, width()); };
    OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) { m_panel.MouseDown(event); };
    m_panel.setHost(m_host.get());
    followPanel();
}

WarningPanelWidget::~WarningPanelWidget() {
    // Another widget may have attached itself since; its host must stay.
    if (m_panel.host() == m_host.get()) m_panel.setHost(nullptr);
}

void WarningPanelWidget::followPanel() {
    setFixedHeight(m_panel.Height());
    setVisible(m_panel.Visible() && m_panel.Height() > 0);
    update();
    // Still unset while the constructor runs, so the first sizing notifies nobody.
    if (onHeightChanged) onHeightChanged();
}

}  // namespace verdane
