#pragma once

#include "platform/input/InputEvents.h"

#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace verdane {

// The one place where Qt's keys and mouse events become the controls' input structs.

// The virtual-key number of a Qt key (Qt::Key); `isKeypad` when the key came from the numeric
// pad, whose digits, operators and point have keys of their own. The pad's Enter is VK_RETURN,
// like the main one. 0 for keys without a number.
std::uint16_t VirtualKeyFromQt(int qtKey, bool isKeypad);
// From Qt::KeyboardModifiers and Qt::MouseButtons (as their integer flags).
TShiftState ShiftStateFromQt(int modifiers, int buttons);

KeyEvent KeyEventFromQt(const QKeyEvent& event);
// A press, release or move; `isDouble` marks the second press of a double click.
MouseEvent MouseEventFromQt(const QMouseEvent& event, bool isDouble = false);
MouseWheelEvent WheelEventFromQt(const QWheelEvent& event);

}  // namespace verdane
