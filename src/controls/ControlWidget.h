#pragma once

#include <QWidget>

#include <memory>

namespace verdane {

class TControl;

// The widget half of a plain control: owns the control, is its host (repaints, screen points,
// timers, popup menus, the plain controls of sibling widgets, a measuring canvas), paints it
// through PainterCanvas and forwards Qt's mouse input as input structs. The control's bounds,
// visibility, enabled state and hint are mirrored into the widget whenever they change, and the
// widget's own moves, resizes and shows go back into the control (Qt reports the moves and
// resizes of a hidden widget when it shows).
class ControlWidget : public QWidget {
public:
    ControlWidget(std::unique_ptr<TControl> control, QWidget* parent);
    ~ControlWidget() override;

    TControl& control() const { return *m_control; }
    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Host;
    void syncFromControl();
    void syncBoundsToControl();

    std::unique_ptr<TControl> m_control;
    // Declared after the control, so it detaches before the control goes.
    std::unique_ptr<Host> m_host;
    // A left press that a release inside the widget turns into a click.
    bool m_isClicked = false;
    bool m_isSyncing = false;
};

}  // namespace verdane
