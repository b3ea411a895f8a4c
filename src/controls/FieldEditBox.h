#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace verdane {

// The frameless edit box of the text and number fields; the field that owns it routes its keys,
// characters, focus loss and clicks through the handlers. A key the key handler sets to 0 and a
// character the character handler sets to 0 go no further; a character it replaces is typed
// instead.
class FieldEditBox : public QLineEdit {
public:
    explicit FieldEditBox(QWidget* parent);

    // Places the box with the field's colours and font (the font's colour is the text colour).
    void placeIn(const TRect& rect, TColor background, const verdane::Font& font);

    std::function<void(std::uint16_t& key, TShiftState shift)> onKeyDown;
    std::function<void(std::uint16_t key, TShiftState shift)> onKeyUp;
    std::function<void(char32_t& character)> onCharacter;
    std::function<void()> onFocusLost;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace verdane
