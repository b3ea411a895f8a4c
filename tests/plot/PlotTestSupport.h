/*
 * Lets tests paint through the real Qt canvas into an image in memory and then compare exact pixel
 * colours.
 */
#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace verdane::plottest {

inline TColor pixel(const QImage& image, int x, int y) {
    // The alpha part is dropped, so the result compares equal to plain RGB values.
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// A white image drawn on through the Qt canvas, with Arial's metrics.
inline QImage paint(int width, int height, const std::function<void(Canvas&)>& draw) {
    installFonts();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    draw(canvas);
    // Painting has to end before the image is handed out.
    painter.end();
    return image;
}

// Right and Bottom lie outside the area, so an empty area counts 0.
inline int countColor(const QImage& image, const TRect& area, TColor color) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (pixel(image, x, y) == color) ++count;
    return count;
}

}  // namespace verdane::plottest
