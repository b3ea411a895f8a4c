#include "controls/FieldEditBox.h"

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

void FieldEditBox::placeIn(const TRect& rect, TColor background, const verdane::Font& font) {
    QFont qtFont(QString::fromStdString(font.Name));
    qtFont.setPixelSize(std::max(font.Height, 1));
    qtFont.setBold(font.Bold);
    qtFont.setItalic(font.Italic);
    qtFont.setUnderline(font.Underline);
    qtFont.setKerning(false);
    if (this->font() != qtFont) setFont(qtFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, toQColor(background));
    colours.setColor(QPalette::Text, toQColor(font.Color));
    if (colours != palette()) setPalette(colours);
    const QRect wanted(rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    if (geometry() != wanted) setGeometry(wanted);
}

void FieldEditBox::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = KeyEventFromQt(*event);
    std::uint16_t code = key.Key;
    if (onKeyDown) {
        onKeyDown(code, key.Shift);
        if (code == 0) return;
    }
    // Delete is a key, not a character.
    if (key.Text.empty() || event->key() == Qt::Key_Delete || !onCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t typed = QString::fromStdString(key.Text).toUcs4().value(0);
    char32_t character = typed;
    onCharacter(character);
    if (character == 0) return;
    if (character != typed) {
        insert(QString::fromUcs4(&character, 1));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEditBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

void FieldEditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}

}  // namespace verdane
