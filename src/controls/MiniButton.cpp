#include "controls/MiniButton.h"

#include "controls/EditPanel.h"
#include "platform/qt/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace verdane {

namespace {

void fill(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.fillRect({left, top, right, bottom});
}

void paintGlyph(Canvas& canvas, const MiniButtonLook& look, TColor ink) {
    const int cx = look.Width / 2;
    const int cy = look.Height / 2;
    canvas.brush() = {ink, BrushStyle::Solid};
    switch (look.Face) {
        case TButtonFace::bfLeft:
            fill(canvas, cx - 2, cy, cx - 1, cy + 1);
            fill(canvas, cx - 1, cy - 1, cx, cy + 2);
            fill(canvas, cx, cy - 2, cx + 1, cy + 3);
            fill(canvas, cx + 1, cy - 3, cx + 2, cy + 4);
            break;
        case TButtonFace::bfRight:
            fill(canvas, cx - 2, cy - 3, cx - 1, cy + 4);
            fill(canvas, cx - 1, cy - 2, cx, cy + 3);
            fill(canvas, cx, cy - 1, cx + 1, cy + 2);
            fill(canvas, cx + 1, cy, cx + 2, cy + 1);
            break;
        case TButtonFace::bfDown:
            fill(canvas, cx - 3, cy - 1, cx + 4, cy);
            fill(canvas, cx - 2, cy, cx + 3, cy + 1);
            fill(canvas, cx - 1, cy + 1, cx + 2, cy + 2);
            fill(canvas, cx, cy + 2, cx + 1, cy + 3);
            break;
        case TButtonFace::bfEllipsis:
            fill(canvas, cx - 3, cy, cx - 1, cy + 2);
            fill(canvas, cx, cy, cx + 2, cy + 2);
            fill(canvas, cx + 3, cy, cx + 5, cy + 2);
            break;
        case TButtonFace::bfCheckBox: {
            const TRect box{cx - 7, cy - 6, cx + 5, cy + 6};
            canvas.brush() = {clWhite, BrushStyle::Solid};
            canvas.pen() = {ink, 1, PenStyle::Solid};
            canvas.rectangle(box);
            if (look.IsChecked) {
                for (int i = 0; i < 3; ++i) {
                    canvas.moveTo(box.Left + 2, box.Bottom - i - 5);
                    canvas.lineTo(box.Left + 4, box.Bottom - i - 3);
                    canvas.lineTo(box.Left + 9, box.Bottom - i - 8);
                }
            }
            break;
        }
    }
}

void separatorLine(Canvas& canvas, int x, int height, TColor color) {
    canvas.pen() = {color, 1, PenStyle::Solid};
    canvas.moveTo(x, 0);
    canvas.lineTo(x, height + 1);
}

}  // namespace

void PaintMiniButton(Canvas& canvas, const MiniButtonLook& look) {
    CanvasStateGuard state(canvas);
    canvas.brush() = {look.Color, BrushStyle::Solid};
    canvas.fillRect({0, 0, look.Width, look.Height});
    if (!look.Caption.empty()) {
        canvas.font() = Font{};
        canvas.setFontSize(7);
        canvas.font().Bold = true;
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        const int x = (look.Width - canvas.textWidth(look.Caption)) / 2;
        const int y = (look.Height - canvas.textHeight(look.Caption)) / 2;
        canvas.textOut(x, y, look.Caption);
        return;
    }
    paintGlyph(canvas, look, look.IsEnabled ? clBlack : clBtnShadow);
    const bool isCheckBox = look.Face == TButtonFace::bfCheckBox;
    separatorLine(canvas, isCheckBox ? 14 : 0, look.Height, clBtnShadow);
    separatorLine(canvas, isCheckBox ? 15 : 1, look.Height, clBtnHighlight);
}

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

bool TMiniButton::actsOnPress() const {
    return FFace == TButtonFace::bfCheckBox || FFace == TButtonFace::bfLeft ||
           FFace == TButtonFace::bfRight;
}

void TMiniButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isLeftDown = true;
    if (actsOnPress()) act(true);
}

void TMiniButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = event->button() == Qt::LeftButton && m_isLeftDown &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_isLeftDown = false;
    if (isClick && !actsOnPress()) act(false);
}

void TMiniButton::act(bool isPressFace) {
    if (!m_isEnabled) return;
    // A press during the wait keeps the colour from before the first press.
    const TColor saved = m_isRestorePending ? m_restoreColor : m_color;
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
    repaint();
    if (OnClick) OnClick(m_field);
}

}  // namespace verdane
