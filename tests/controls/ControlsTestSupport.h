/*
 * Sends made-up mouse, key and focus events straight to a widget and reads back pixels, so that
 * tests can drive controls without a real pointer or keyboard. Events go through
 * QApplication::sendEvent, which returns after the widget has handled them, so a test can check
 * the result on its next line; waitFor is for results that need the event loop.
 */
#pragma once

#include "model/RecordedCalls.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace verdane::testing_support {

inline TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline void sendMouse(QWidget& widget, QEvent::Type type, QPoint position,
                      Qt::MouseButton button = Qt::LeftButton) {
    // After a release no button is held. A move with Qt::NoButton reports none either, which makes
    // it a hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(position), widget.mapToGlobal(QPointF(position)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void click(QWidget& widget, QPoint position = {3, 3}) {
    sendMouse(widget, QEvent::MouseButtonPress, position);
    sendMouse(widget, QEvent::MouseButtonRelease, position);
}

inline void key(QWidget& target, QEvent::Type type, int qtKey, const QString& text = {}) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

// Presses and releases the key of each character, which types it.
inline void type(QWidget& target, const std::string& text) {
    for (const char c : text) {
        const QString character = QString(QChar(c));
        // Qt's key codes for letters are the capitals, so 'a' goes out with key 65 and text "a".
        const int qtKey = QChar(c).toUpper().unicode();
        key(target, QEvent::KeyPress, qtKey, character);
        key(target, QEvent::KeyRelease, qtKey, character);
    }
}

inline void loseFocus(QWidget& target) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&target, &event);
}

// Runs the event loop until `isDone` or `milliseconds` pass.
template <typename Predicate>
bool waitFor(Predicate isDone, int milliseconds = 1000) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so it runs at least once, even with a limit of 0.
    while (!isDone()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace verdane::testing_support
