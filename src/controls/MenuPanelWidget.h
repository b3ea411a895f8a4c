#pragma once

#include "controls/ControlWidget.h"

class QScrollBar;

namespace verdane {

class TMenuPanel;

// The widget of a menu panel: the panel's face, its drawing surface (a focusable widget that
// paints the rows and takes mouse, keys, wheel and focus) and a 16-pixel QScrollBar mirrored
// from the panel's plain bar. The scroll bar never keeps the focus: a move by the user scrolls
// the rows and passes the focus to the surface. A right click shows the panel's popup menu;
// without one the context menu request goes to this widget.
class MenuPanelWidget : public ControlWidget {
public:
    explicit MenuPanelWidget(QWidget* parent = nullptr);
    // A panel owned elsewhere (a screen's model half), which must outlive the widget.
    explicit MenuPanelWidget(TMenuPanel& panel, QWidget* parent = nullptr);
    ~MenuPanelWidget() override;
    TMenuPanel& Panel() const;
    QWidget& Surface() const;
    QScrollBar& ScrollBar() const { return *m_scrollBar; }

protected:
    // Lays the rows out before the next paint, so that no paint moves widgets.
    void controlInvalidated() override;
    void paintEvent(QPaintEvent* event) override;

private:
    class SurfaceWidget;
    void mirrorScrollBar();
    void setUp();
    bool m_isLayoutQueued = false;

    SurfaceWidget* m_surface;
    QScrollBar* m_scrollBar;
    bool m_isMirroring = false;
};

}  // namespace verdane
