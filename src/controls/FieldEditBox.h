#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace verdane {

class TEditPanel;

// The frameless edit box of the text and number fields; the field that owns it routes its keys,
// characters, focus loss and clicks through the handlers. A key the key handler sets to 0 and a
// character the character handler sets to 0 go no further; a character it replaces is typed
// instead.
class FieldEditBox : public QLineEdit {
public:
    explicit FieldEditBox(QWidget* parent);

    // Places the box in the field's edit area with the field colour and a copy of the field
    // font (in the field colour under HideText): the area's width while the field can edit,
    // only the prompt margin while the text is empty beside a prompt, and hidden otherwise.
    void placeIn(const TEditPanel& field, Canvas& measure);
    // After a text change beside a prompt: the prompt margin wide while empty, else the edit
    // area's width with the caret moved to the start and then to the end.
    void fitBesidePrompt(const TEditPanel& field);
    // Leaving the box validates a changed field, Enter validates after the key-up handler, and
    // key-downs reach the field's handler.
    void routeKeysAndFocusTo(TEditPanel& field);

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
