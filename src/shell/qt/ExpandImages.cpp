/*
 * Draws the small header pictures in code on each request instead of loading them. GetBitmap picks
 * a shape from the index, paints it with one of the two helpers into a temporary image, and hands
 * back the converted bitmap. ImageListExpand shares one constant object, which holds no pictures.
 */
#include "shell/qt/ExpandImages.h"

#include "platform/canvas/Bitmap.h"
#include "platform/qt/QtClipboard.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace verdane {

namespace {

constexpr int expandIconSize = 16;

// Two triangles on the axis through the icon's centre, pointing outwards or inwards.
void drawArrowPair(QPainter& painter, bool isUpright, bool isOpening) {
    const auto point = [isUpright](int along, int across) {
        return isUpright ? QPoint(across, along) : QPoint(along, across);
    };
    const int tip1 = isOpening ? 1 : 6;
    const int base1 = isOpening ? 6 : 1;
    const int tip2 = isOpening ? 14 : 9;
    const int base2 = isOpening ? 9 : 14;
    painter.drawPolygon(QPolygon({point(tip1, 7), point(base1, 2), point(base1, 12)}));
    painter.drawPolygon(QPolygon({point(tip2, 7), point(base2, 2), point(base2, 12)}));
}

void drawSignBox(QPainter& painter, bool isPlus) {
    painter.setBrush(Qt::white);
    painter.drawRect(3, 3, 9, 9);
    painter.drawLine(5, 7, 10, 7);
    if (isPlus) painter.drawLine(7, 5, 7, 10);
}

}  // namespace

Bitmap ExpandImages::GetBitmap(int index) const {
    if (index < 0 || index > 7) return {};
    QImage image(expandIconSize, expandIconSize, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(64, 64, 64));
    switch (index) {
        case 0:
        case 4:
            drawSignBox(painter, true);
            break;
        case 1:
        case 5:
            drawSignBox(painter, false);
            break;
        default:
            drawArrowPair(painter, index >= 6, index == 3 || index == 7);
            break;
    }
    // The painter must let go of the image before its pixels are read.
    painter.end();
    return bitmapFromImage(image);
}

const ExpandImages& ImageListExpand() {
    static const ExpandImages images;
    return images;
}

}  // namespace verdane
