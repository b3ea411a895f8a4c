/*
 * Draws a field's small button and turns mouse input into OnClick. Both mouse handlers end in act:
 * the press handler for faces that act on a press, the release handler for the others. act darkens
 * the button, flips the field's tick for a check box face, paints at once and calls the handler.
 * The tick lives in the field, so Look reads it from there at each paint.
 */
#include "controls/MiniButton.h"

#include "controls/EditPanel.h"
#include "platform/qt/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace verdane {

TMiniButton::TMiniButton(TEditPanel& field, TButtonFace face)
    : QWidget(&field), m_field(field), FFace(face) {
    resize(16, height());
    hide();
}

void TMiniButton::SetCaption(const std::string& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void TMiniButton::SetEnabled(bool isEnabled) {
    if (isEnabled == m_isEnabled) return;
    m_isEnabled = isEnabled;
    update();
}

void TMiniButton::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

MiniButtonLook TMiniButton::Look() const {
    return {FFace, width(), height(), m_color, m_isEnabled, m_field.Checked(), m_caption};
}

void TMiniButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    PaintMiniButton(canvas, Look());
}

void TMiniButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isLeftDown = true;
    if (MiniButtonActsOnPress(FFace)) act(true);
}

void TMiniButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = event->button() == Qt::LeftButton && m_isLeftDown &&
                         rect().contains(event->position().toPoint());
    // Cleared wherever the release lands, so a press dragged off the button cannot pair with a
    // later release.
    if (event->button() == Qt::LeftButton) m_isLeftDown = false;
    if (isClick && !MiniButtonActsOnPress(FFace)) act(false);
}

void TMiniButton::act(bool isPressFace) {
    if (!m_isEnabled) return;
    // A press during the wait keeps the colour from before the first press.
    const TColor saved = m_isRestorePending ? m_restoreColor : m_color;
    // Its destructor runs however act is left. The timer has the button as its context, so Qt
    // drops the call if the button is destroyed within the 100 ms.
    struct Restore {
        TMiniButton& button;
        TColor color;
        bool isDelayed;
        ~Restore() {
            if (!isDelayed) {
                button.SetColor(color);
                return;
            }
            button.m_isRestorePending = true;
            button.m_restoreColor = color;
            QTimer::singleShot(100, &button, [target = &button] {
                target->m_isRestorePending = false;
                target->SetColor(target->m_restoreColor);
            });
        }
    } restore{*this, saved, isPressFace};
    SetColor(clBtnShadow);
    if (FFace == TButtonFace::bfCheckBox) m_field.SetChecked(!m_field.Checked());
    // Paints synchronously: with update a click face would have its old colour back before the
    // dark one was ever drawn.
    repaint();
    if (OnClick) OnClick(m_field);
}

}  // namespace verdane
