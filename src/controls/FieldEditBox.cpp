/*
 * Fits a Qt line edit into a field panel: the box takes its place, font and colours from the field
 * and turns Qt events into handler calls. A key press passes onKeyDown, then onCharacter, and
 * reaches QLineEdit if neither stops it. Release, focus and mouse events go to QLineEdit first, so
 * their handlers see the box after its own reaction. A handler that is not set is skipped.
 */
#include "controls/FieldEditBox.h"

#include "controls/EditPanel.h"
#include "controls/MeasuringCanvas.h"
#include "controls/model/FieldGeometry.h"
#include "platform/qt/QtInput.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace verdane {

namespace {

QColor toQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

FieldEditBox::FieldEditBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
}

void FieldEditBox::placeIn(const TEditPanel& field, Canvas& measure) {
    const TRect area = field.Geometry(measure).EditArea;
    verdane::Font font = field.FieldFont();
    // Text in the field's own colour is invisible but can still be edited.
    if (field.HideText()) font.Color = field.FieldColor();
    const bool canEdit = field.GetCanEdit();
    const int boxWidth = canEdit
                             ? EditBoxWidthBesidePrompt(text().isEmpty(), !field.Prompt().empty(),
                                                        field.PromptMargin(), area.Width())
                             : 0;

    QFont qtFont(QString::fromStdString(font.Name));
    // Qt rejects a pixel size of 0 or less, so a font without a height gets 1.
    qtFont.setPixelSize(std::max(font.Height, 1));
    qtFont.setBold(font.Bold);
    qtFont.setItalic(font.Italic);
    qtFont.setUnderline(font.Underline);
    qtFont.setKerning(false);
    // Font, palette and geometry are set only when they differ, so repeated calls for an unchanged
    // field cause no further change events or repaints.
    if (this->font() != qtFont) setFont(qtFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, toQColor(field.FieldColor()));
    colours.setColor(QPalette::Text, toQColor(font.Color));
    if (colours != palette()) setPalette(colours);
    const QRect wanted(area.Left, area.Top, boxWidth, std::max(area.Height(), 0));
    if (geometry() != wanted) setGeometry(wanted);
    setVisible(canEdit);
}

void FieldEditBox::fitBesidePrompt(const TEditPanel& field) {
    if (field.Prompt().empty()) return;
    if (text().isEmpty()) {
        resize(field.PromptMargin(), height());
        return;
    }
    MeasuringCanvas measuring;
    resize(field.Geometry(measuring.canvas()).EditArea.Width(), height());
    setCursorPosition(0);
    setCursorPosition(static_cast<int>(text().size()));
}

void FieldEditBox::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = KeyEventFromQt(*event);
    std::uint16_t code = key.Key;
    if (onKeyDown) {
        onKeyDown(code, key.Shift);
        // Only 0 has an effect here: QLineEdit gets the original event, so another key code
        // written by the handler does not change what is typed.
        if (code == 0) return;
    }
    // Delete is a key, not a character.
    if (key.Text.empty() || event->key() == Qt::Key_Delete || !onCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // UCS-4 keeps a character outside the 16-bit range in one piece, where a single QChar would
    // hold half of it.
    const char32_t typed = QString::fromStdString(key.Text).toUcs4().value(0);
    char32_t character = typed;
    onCharacter(character);
    if (character == 0) return;
    if (character != typed) {
        // If the handler turns ',' into '.', the event still carries the comma, so the '.' is
        // inserted directly, replacing any selection.
        insert(QString::fromUcs4(&character, 1));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEditBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // Auto-repeat releases are dropped, so holding Enter down validates once, when it is let go.
    if (event->isAutoRepeat() || !onKeyUp) return;
    const KeyEvent key = KeyEventFromQt(*event);
    onKeyUp(key.Key, key.Shift);
}

void FieldEditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onFocusLost) onFocusLost();
}

void FieldEditBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A press dragged out of the box and released there is no click. A double click brings two
    // releases, so onClick runs both before and after onDoubleClick.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

void FieldEditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}

// The handlers keep a reference to the field, which must therefore outlive their use. The
// character and click handlers are left as they are.
void FieldEditBox::routeKeysAndFocusTo(TEditPanel& field) {
    onFocusLost = [&field] {
        if (!field.IsLoading()) field.ValidateIfChanged();
    };
    onKeyUp = [&field](std::uint16_t key, TShiftState shift) {
        if (field.OnKeyUp) field.OnKeyUp(field, key, shift);
        if (key == VK_RETURN) field.Validate();
    };
    onKeyDown = [&field](std::uint16_t& key, TShiftState shift) {
        if (field.OnKeyDown) field.OnKeyDown(field, key, shift);
    };
}

}  // namespace verdane
