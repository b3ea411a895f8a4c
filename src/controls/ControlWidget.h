#pragma once

#include "Common/PanelAlign.h"

#include <QWidget>

#include <memory>

namespace verdane {

class TControl;

// The widget half of a plain control: owns the control, is its host (repaints, screen points,
// timers, popup menus, the plain controls of sibling widgets, a measuring canvas), paints it
// through PainterCanvas and forwards Qt's mouse input as input structs. The control's bounds,
// visibility, enabled state and hint are mirrored into the widget whenever they change, and the
// widget's own moves, resizes and shows go back into the control (Qt reports the moves and
// resizes of a hidden widget when it shows). Keys and the focus reach the control when the
// widget's focus policy lets it take the focus.
class ControlWidget : public QWidget {
public:
    ControlWidget(std::unique_ptr<TControl> control, QWidget* parent);
    // A control owned elsewhere, which must outlive the widget.
    ControlWidget(TControl& control, QWidget* parent);
    ~ControlWidget() override;

    TControl& control() const { return *m_control; }
    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    // The control asked for a repaint; the widget is updated after this.
    virtual void controlInvalidated() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Host;
    void syncFromControl();
    // The parent lays its children out again (its align layout, a frame's CalcSize).
    void requestParentLayout();
    void syncBoundsToControl();

    std::unique_ptr<TControl> m_owned;
    TControl* m_control;
    // Declared after the control, so it detaches before the control goes.
    std::unique_ptr<Host> m_host;
    // A left press that a release inside the widget turns into a click.
    bool m_isClicked = false;
    bool m_isSyncing = false;
    PanelAlign m_syncedAlign = PanelAlign::None;
};

}  // namespace verdane
