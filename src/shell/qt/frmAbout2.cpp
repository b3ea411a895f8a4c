/*
 * Reuses the splash box as an about box by restyling its product label, drawing a cross over the
 * base painting and closing on a click there.
 */
#include "shell/qt/frmAbout2.h"

#include "Common/ProductInfo.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace verdane {

TfrmAbout2::TfrmAbout2(QWidget* parent) : TSplashBox(parent) {
    // The version makes the caption longer than the splash's "Dairy".
    QFont font = lblProduct().font();
    font.setPixelSize(20);
    lblProduct().setFont(font);
    // The right edge lands at 170 + BoxWidth - BarWidth - 174, 4 pixels short of the colour bar.
    lblProduct().setGeometry(170, 64, BoxWidth - BarWidth - 174, 30);
}

QRect TfrmAbout2::CloseArea() {
    return {BoxWidth - BarWidth + 9, 6, 16, 16};
}

void TfrmAbout2::showEvent(QShowEvent* event) {
    TSplashBox::showEvent(event);
    SetBarColor(QColor(50, 110, 148));
    lblProduct().setText(QString::fromStdString("Dairy " + GetDisplayVersion() + " (64 bit)"));
    QApplication::processEvents();
}

void TfrmAbout2::paintEvent(QPaintEvent* event) {
    TSplashBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 2));
    // Insetting the 16-pixel square by 4 on each side draws an 8-pixel cross, so the clickable
    // area is larger than the visible one.
    const QRect cross = CloseArea().adjusted(4, 4, -4, -4);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void TfrmAbout2::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CloseArea().contains(event->position().toPoint())) {
        reject();
        return;
    }
    TSplashBox::mousePressEvent(event);
}

}  // namespace verdane
