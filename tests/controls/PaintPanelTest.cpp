/*
 * Exercises TPaintPanel without showing it: one test grabs the panel as an image and probes its
 * pixels, the others deliver hand-made Qt mouse and wheel events. The handlers are lambdas that
 * write into locals of the test, which are then compared with the expected values.
 * QApplication::sendEvent returns after the panel has handled the event, so the checks can follow
 * at once.
 */
#include "controls/PaintPanel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TEST(TPaintPanel, PaintsWhatOnPaintDrawsOverItsColour) {
    TPaintPanel panel;
    panel.resize(40, 30);
    panel.setColor(RGB(0, 0, 255));
    int paints = 0;
    panel.OnPaint = [&](TPaintPanel& sender, Canvas& canvas) {
        EXPECT_EQ(&sender, &panel);
        ++paints;
        canvas.brush().Color = RGB(255, 0, 0);
        // The right and bottom edges are exclusive: the black outline ends at (19, 14), and (20,
        // 15) already shows the panel's blue.
        canvas.rectangle({5, 4, 20, 15});
    };
    const QImage image = panel.grab().toImage();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(pixel(image, 5, 4), clBlack);
    EXPECT_EQ(pixel(image, 19, 14), clBlack);
    EXPECT_EQ(pixel(image, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(pixel(image, 20, 15), RGB(0, 0, 255));
    EXPECT_EQ(pixel(image, 39, 29), RGB(0, 0, 255));
}

void send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPointF position,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt reports the buttons held after the event, so a release must not list the button it lets
    // go.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

TEST(TPaintPanel, MouseEventsReachTheHandlersAsInputStructs) {
    TPaintPanel panel;
    panel.resize(40, 30);
    std::vector<std::string> seen;
    MouseEvent down;
    panel.OnMouseDown = [&](TPaintPanel&, const MouseEvent& event) {
        down = event;
        seen.push_back(event.Shift.contains(ShiftKey::ssDouble) ? "double down" : "down");
    };
    panel.OnMouseMove = [&](TPaintPanel&, const MouseEvent&) { seen.push_back("move"); };
    panel.OnMouseUp = [&](TPaintPanel&, const MouseEvent&) { seen.push_back("up"); };
    panel.OnClick = [&](TPaintPanel&) { seen.push_back("click"); };
    panel.OnDblClick = [&](TPaintPanel&) { seen.push_back("dblclick"); };

    send(panel, QEvent::MouseButtonPress, Qt::LeftButton, {12, 7}, Qt::ShiftModifier);
    EXPECT_EQ(down.X, 12);
    EXPECT_EQ(down.Y, 7);
    EXPECT_EQ(down.Button, TMouseButton::mbLeft);
    EXPECT_EQ(down.Shift, (TShiftState{ShiftKey::ssShift, ShiftKey::ssLeft}));
    send(panel, QEvent::MouseMove, Qt::NoButton, {13, 8});
    send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, {13, 8});
    // Qt sends a double click in place of the second press. It yields "dblclick" before "double
    // down", and the release after it gives "up" without another "click".
    send(panel, QEvent::MouseButtonDblClick, Qt::LeftButton, {13, 8});
    send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, {13, 8});
    // A release outside the panel is no click.
    send(panel, QEvent::MouseButtonPress, Qt::RightButton, {2, 2});
    EXPECT_EQ(down.Button, TMouseButton::mbRight);
    send(panel, QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
    // With x = 50 on a panel 40 wide the release still gives "up", while "click" is left out.
    send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, {50, 2});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "move", "click", "up", "dblclick",
                                              "double down", "up", "down", "down", "up"}));
}

TEST(TPaintPanel, TheWheelReachesItsHandler) {
    TPaintPanel panel;
    panel.resize(40, 30);
    MouseWheelEvent turned;
    panel.OnMouseWheel = [&](TPaintPanel&, const MouseWheelEvent& event) {
        turned = event;
        return true;
    };
    // The empty QPoint is the pixel delta; the turn is in the angle delta, 240 being two notches
    // of 120.
    QWheelEvent wheel(QPointF(5, 6), panel.mapToGlobal(QPointF(5, 6)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&panel, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(turned.WheelDelta, 240);
    EXPECT_EQ(turned.X, 5);
}

}  // namespace
}  // namespace verdane
