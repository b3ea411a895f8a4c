#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <QWidget>

#include <functional>

namespace verdane {

// A panel whose whole painting is left to its OnPaint handler: it draws nothing of its own over
// its Color background. The handler gets a canvas over the panel that is valid only inside the
// call, with the panel's Font. Mouse presses, moves, releases, clicks, double clicks and the
// wheel reach their handlers as input structs; a double click raises OnDblClick and then a press
// marked ssDouble, and its release is no click; a click comes before its release.
class TPaintPanel : public QWidget {
public:
    explicit TPaintPanel(QWidget* parent = nullptr);

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    // The font the canvas starts each paint with.
    verdane::Font& font() { return m_font; }

    std::function<void(TPaintPanel& sender, Canvas& canvas)> OnPaint;
    std::function<void(TPaintPanel& sender, const MouseEvent& event)> OnMouseDown;
    std::function<void(TPaintPanel& sender, const MouseEvent& event)> OnMouseMove;
    std::function<void(TPaintPanel& sender, const MouseEvent& event)> OnMouseUp;
    std::function<void(TPaintPanel& sender)> OnClick;
    std::function<void(TPaintPanel& sender)> OnDblClick;
    // True when the wheel was handled.
    std::function<bool(TPaintPanel& sender, const MouseWheelEvent& event)> OnMouseWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TColor m_color = clBtnFace;
    verdane::Font m_font;
    // A left press that a release inside the panel turns into a click.
    bool m_isClicked = false;
};

}  // namespace verdane
