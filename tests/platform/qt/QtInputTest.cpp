/*
 * Checks the translation of Qt input events into the platform's own key, mouse and wheel events.
 * Key codes are first tested alone through a table, then inside whole key events, where the keypad
 * flag, the modifiers and the text have to arrive together. Mouse and wheel events are built by
 * hand with differing local and global points, so no window or event loop takes part.
 */
#include "platform/qt/QtInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(QtInput, QtKeysBecomeVirtualKeys) {
    struct Row {
        const char* name;
        int qtKey;
        bool isKeypad;
        std::uint16_t key;
    };
    // The keypad flag decides between codes for one Qt key: digit 0 gives 48 on the main row but
    // 96 on the pad, and pad 7 gives 96 + 7 = 103. Both pad separators give 110, since the decimal
    // key's character depends on the keyboard layout. A key without a counterpart gives 0.
    const Row rows[] = {
        {"A", Qt::Key_A, false, 65},
        {"Z", Qt::Key_Z, false, 90},
        {"0", Qt::Key_0, false, 48},
        {"9", Qt::Key_9, false, 57},
        {"pad 0", Qt::Key_0, true, 96},
        {"pad 7", Qt::Key_7, true, 103},
        {"pad *", Qt::Key_Asterisk, true, 106},
        {"pad +", Qt::Key_Plus, true, 107},
        {"pad -", Qt::Key_Minus, true, 109},
        {"pad .", Qt::Key_Period, true, 110},
        {"pad ,", Qt::Key_Comma, true, 110},
        {"pad /", Qt::Key_Slash, true, 111},
        {"pad Enter", Qt::Key_Enter, true, 13},
        {"minus", Qt::Key_Minus, false, 189},
        {"period", Qt::Key_Period, false, 190},
        {"comma", Qt::Key_Comma, false, 188},
        {"left", Qt::Key_Left, false, 37},
        {"up", Qt::Key_Up, false, 38},
        {"right", Qt::Key_Right, false, 39},
        {"down", Qt::Key_Down, false, 40},
        {"pad up (no num lock)", Qt::Key_Up, true, 38},
        {"Tab", Qt::Key_Tab, false, 9},
        {"Shift+Tab", Qt::Key_Backtab, false, 9},
        {"Enter", Qt::Key_Return, false, 13},
        {"Escape", Qt::Key_Escape, false, 27},
        {"Ctrl", Qt::Key_Control, false, 17},
        {"Delete", Qt::Key_Delete, false, 46},
        {"F2", Qt::Key_F2, false, 113},
        {"none", Qt::Key_Launch0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VirtualKeyFromQt(row.qtKey, row.isKeypad), row.key);
    }
}

TEST(QtInput, KeyEventsCarryTheKeypadAndTheModifiers) {
    // The keypad modifier only helps to choose the key; it must not show up in Shift, which holds
    // just ssShift here.
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier,
                          QStringLiteral("\r"));
    const KeyEvent key = KeyEventFromQt(enter);
    EXPECT_EQ(key.Key, VK_RETURN);
    EXPECT_EQ(key.Shift, TShiftState{ShiftKey::ssShift});
    EXPECT_EQ(key.Text, "\r");

    // With the pad flag the digit becomes 96 + 5 = 101, not the main row's 53.
    const QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier | Qt::ControlModifier,
                          QStringLiteral("5"));
    EXPECT_EQ(KeyEventFromQt(digit).Key, VK_NUMPAD0 + 5);
    EXPECT_EQ(KeyEventFromQt(digit).Shift, TShiftState{ShiftKey::ssCtrl});
}

TEST(QtInput, MouseEventsCarryPositionButtonAndShiftState) {
    // The first point is local to the widget, the second global; X and Y must come from the first.
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 7), QPointF(112, 107),
                            Qt::RightButton, Qt::RightButton | Qt::LeftButton, Qt::AltModifier);
    const MouseEvent mouse = MouseEventFromQt(press);
    EXPECT_EQ(mouse.Button, TMouseButton::mbRight);
    EXPECT_EQ(mouse.X, 12);
    EXPECT_EQ(mouse.Y, 7);
    EXPECT_EQ(mouse.Shift, (TShiftState{ShiftKey::ssAlt, ShiftKey::ssRight, ShiftKey::ssLeft}));
    // The press itself does not tell of a double click, so the caller passes that as the second
    // argument.
    EXPECT_TRUE(MouseEventFromQt(press, true).Shift.contains(ShiftKey::ssDouble));

    // The pixel delta is null, so the -120 can only come from the vertical angle delta.
    const QWheelEvent wheel(QPointF(3, 4), QPointF(103, 104), QPoint(), QPoint(0, -120),
                            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    const MouseWheelEvent turned = WheelEventFromQt(wheel);
    EXPECT_EQ(turned.WheelDelta, -120);
    EXPECT_EQ(turned.X, 3);
    EXPECT_EQ(turned.Y, 4);
    EXPECT_EQ(turned.Shift, TShiftState{ShiftKey::ssCtrl});
}

}  // namespace
}  // namespace verdane
