/*
 * Translates Qt's key, mouse and wheel events into the input structs of the controls. The three
 * event functions share ShiftStateFromQt for the modifiers and held buttons, and key events also
 * go through VirtualKeyFromQt. Nothing is kept between calls, so each result depends on the
 * arguments alone.
 */
#include "platform/qt/QtInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace verdane {

std::uint16_t VirtualKeyFromQt(int qtKey, bool isKeypad) {
    // Qt numbers the letters and the main digits by their ASCII capitals and digits, as the
    // virtual keys do, so these pass through unchanged. Digits of the pad are shifted instead: 5
    // becomes VK_NUMPAD0 + 5.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<std::uint16_t>(isKeypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own. Both give VK_TAB, and the direction is left to
        // ssShift in the shift state.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Asterisk:
            return isKeypad ? VK_MULTIPLY : 0;
        case Qt::Key_Plus:
            // Off the pad, plus and equals share VK_OEM_PLUS, so the number is the same whether or
            // not Shift turned one into the other.
            return isKeypad ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Equal:
            return VK_OEM_PLUS;
        case Qt::Key_Minus:
            return isKeypad ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Period:
            return isKeypad ? VK_DECIMAL : VK_OEM_PERIOD;
        case Qt::Key_Comma:
            // The pad's point key types a comma in some keyboard layouts, so both characters count
            // as VK_DECIMAL there.
            return isKeypad ? VK_DECIMAL : VK_OEM_COMMA;
        case Qt::Key_Slash:
            return isKeypad ? VK_DIVIDE : 0;
        default:
            return 0;
    }
}

TShiftState ShiftStateFromQt(int modifiers, int buttons) {
    TShiftState state;
    if (modifiers & Qt::ShiftModifier) state.include(ShiftKey::ssShift);
    if (modifiers & Qt::AltModifier) state.include(ShiftKey::ssAlt);
    if (modifiers & Qt::ControlModifier) state.include(ShiftKey::ssCtrl);
    if (buttons & Qt::LeftButton) state.include(ShiftKey::ssLeft);
    if (buttons & Qt::RightButton) state.include(ShiftKey::ssRight);
    if (buttons & Qt::MiddleButton) state.include(ShiftKey::ssMiddle);
    return state;
}

KeyEvent KeyEventFromQt(const QKeyEvent& event) {
    KeyEvent key;
    key.Key = VirtualKeyFromQt(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    // A QKeyEvent carries no mouse buttons, so 0 is passed and a key's shift state never shows a
    // held button.
    key.Shift = ShiftStateFromQt(event.modifiers().toInt(), 0);
    // The text is UTF-8 and may hold several bytes for one character; it is empty for keys that
    // type nothing, such as the arrows.
    key.Text = event.text().toStdString();
    return key;
}

MouseEvent MouseEventFromQt(const QMouseEvent& event, bool isDouble) {
    MouseEvent mouse;
    // A move has no button of its own and falls through to mbLeft. Whether a button is held during
    // a move has to be read from Shift, which is filled from buttons().
    mouse.Button = event.button() == Qt::RightButton    ? TMouseButton::mbRight
                   : event.button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                        : TMouseButton::mbLeft;
    mouse.Shift = ShiftStateFromQt(event.modifiers().toInt(), event.buttons().toInt());
    if (isDouble) mouse.Shift.include(ShiftKey::ssDouble);
    // toPoint rounds to the nearest pixel, so 10.6 becomes 11.
    const QPoint position = event.position().toPoint();
    mouse.X = position.x();
    mouse.Y = position.y();
    return mouse;
}

MouseWheelEvent WheelEventFromQt(const QWheelEvent& event) {
    MouseWheelEvent wheel;
    wheel.Shift = ShiftStateFromQt(event.modifiers().toInt(), event.buttons().toInt());
    // Qt counts in eighths of a degree, so a usual wheel notch of 15 degrees gives 120, positive
    // when turned away from the user. Sideways scrolling is not passed on.
    wheel.WheelDelta = event.angleDelta().y();
    const QPoint position = event.position().toPoint();
    wheel.X = position.x();
    wheel.Y = position.y();
    return wheel;
}

}  // namespace verdane
