/*
 * Draws the shared box by hand and places it when it is shown. The product label is a child
 * widget, while the face, the bar and the picture are painted in paintEvent, so a change to the
 * bar colour needs a repaint.
 */
#include "shell/qt/SplashBox.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace verdane {

namespace {

const QColor splashFace(87, 77, 79);
const QColor splashStartBar(70, 70, 70);

// The product picture: a green hill under a pale sun, with a white milk drop.
void drawSplashPicture(QPainter& painter, const QRect& area) {
    // The matching restore gives the caller back its pen, brush and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 214, 140));
    painter.drawEllipse(QPoint(area.left() + 62, area.top() + 44), 22, 22);
    QPainterPath hill;
    hill.moveTo(area.bottomLeft());
    hill.cubicTo(area.left() + 40, area.top() + 40, area.left() + 90, area.top() + 60, area.right(),
                 area.top() + 70);
    hill.lineTo(area.bottomRight());
    hill.closeSubpath();
    painter.setBrush(QColor(96, 150, 70));
    painter.drawPath(hill);
    QPainterPath drop;
    // With the area paintEvent passes, the tip is at (82, 98) and the drop ends 44 lower, at (82,
    // 142). The second curve mirrors the first back to the tip.
    const QPointF tip(area.left() + 70, area.top() + 78);
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(18, 28), tip + QPointF(14, 44), tip + QPointF(0, 44));
    drop.cubicTo(tip + QPointF(-14, 44), tip + QPointF(-18, 28), tip);
    painter.setBrush(Qt::white);
    painter.drawPath(drop);
    painter.restore();
}

}  // namespace

TSplashBox::TSplashBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_barColor(splashStartBar) {
    setFixedSize(BoxWidth, BoxHeight);
    m_product = new QLabel(this);
    m_product->setObjectName("lblProduct");
    QFont font("Arial");
    font.setPixelSize(32);
    font.setBold(true);
    m_product->setFont(font);
    m_product->setStyleSheet("color: white;");
    // The width is 403 - 34 - 180 = 189, so the label ends at 359, ten pixels short of the bar.
    m_product->setGeometry(170, 58, BoxWidth - BarWidth - 180, 44);
}

void TSplashBox::SetBarColor(const QColor& color) {
    m_barColor = color;
    update();
}

void TSplashBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face covers the whole box and must come first, or it would hide the bar and the picture.
    painter.fillRect(rect(), splashFace);
    painter.fillRect(QRect(BoxWidth - BarWidth, 0, BarWidth, BoxHeight), m_barColor);
    drawSplashPicture(painter, QRect(12, 20, 150, BoxHeight - 40));
}

void TSplashBox::showEvent(QShowEvent* event) {
    // The parent may be a widget inside a window, so its top-level window is used.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner != nullptr) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // On a screen area of 1920 by 1080 at the origin, the centre (959, 539) less (201, 101) puts
    // the corner at (758, 438). With neither owner nor screen the area is invalid and the box is
    // not moved.
    if (area.isValid()) move(area.center() - QPoint(BoxWidth / 2, BoxHeight / 2));
    QDialog::showEvent(event);
}

}  // namespace verdane
