#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace verdane {

// Keys and buttons held down during a mouse or key event, and whether a press is the second of
// a double click.
enum class ShiftKey : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

class TShiftState {
public:
    TShiftState() = default;
    TShiftState(std::initializer_list<ShiftKey> keys) {
        for (const ShiftKey key : keys) include(key);
    }
    bool contains(ShiftKey key) const { return (m_bits & bit(key)) != 0; }
    TShiftState& include(ShiftKey key) {
        m_bits = static_cast<std::uint8_t>(m_bits | bit(key));
        return *this;
    }
    bool empty() const { return m_bits == 0; }
    bool operator==(const TShiftState&) const = default;

private:
    static std::uint8_t bit(ShiftKey key) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(key));
    }
    std::uint8_t m_bits = 0;
};

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// A press or release (Button is the button that changed) or a move (Button is mbLeft and means
// nothing); X and Y in pixels of the control.
struct MouseEvent {
    TMouseButton Button = TMouseButton::mbLeft;
    TShiftState Shift;
    int X = 0;
    int Y = 0;
};

// WheelDelta is 120 a notch, positive when turned away from the user.
struct MouseWheelEvent {
    TShiftState Shift;
    int WheelDelta = 0;
    int X = 0;
    int Y = 0;
};

// A key down or up by virtual-key number; Text is what the key types (UTF-8), empty for none.
struct KeyEvent {
    std::uint16_t Key = 0;
    TShiftState Shift;
    std::string Text;
};

// Virtual-key numbers of the keys the controls handle.
inline constexpr std::uint16_t VK_BACK = 8;
inline constexpr std::uint16_t VK_TAB = 9;
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_SHIFT = 16;
inline constexpr std::uint16_t VK_CONTROL = 17;
inline constexpr std::uint16_t VK_MENU = 18;
inline constexpr std::uint16_t VK_ESCAPE = 27;
inline constexpr std::uint16_t VK_SPACE = 32;
inline constexpr std::uint16_t VK_PRIOR = 33;
inline constexpr std::uint16_t VK_NEXT = 34;
inline constexpr std::uint16_t VK_END = 35;
inline constexpr std::uint16_t VK_HOME = 36;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;
inline constexpr std::uint16_t VK_INSERT = 45;
inline constexpr std::uint16_t VK_DELETE = 46;
// Digits 48..57 and letters 65..90 are their upper-case character codes.
inline constexpr std::uint16_t VK_NUMPAD0 = 96;  // .. VK_NUMPAD0 + 9
inline constexpr std::uint16_t VK_MULTIPLY = 106;
inline constexpr std::uint16_t VK_ADD = 107;
inline constexpr std::uint16_t VK_SUBTRACT = 109;
inline constexpr std::uint16_t VK_DECIMAL = 110;
inline constexpr std::uint16_t VK_DIVIDE = 111;
inline constexpr std::uint16_t VK_F1 = 112;  // .. VK_F1 + 11
inline constexpr std::uint16_t VK_OEM_PLUS = 187;
inline constexpr std::uint16_t VK_OEM_COMMA = 188;
inline constexpr std::uint16_t VK_OEM_MINUS = 189;
inline constexpr std::uint16_t VK_OEM_PERIOD = 190;

}  // namespace verdane
