#pragma once

// What the import dialogs' grids show on screen, found pixel for pixel in a window's grab.

#include "platform/canvas/Color.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

namespace verdane::meters {

// The text's pixels as a cell of the grid draws them (black Arial at the grid's size on screen,
// bold in headers) on the given fill, cut to the glyphs.
inline QImage captionPixels(const std::string& text, TColor fill, int points, bool isBold = false) {
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.font().Name = "Arial";
        canvas.setFontSize(points);
        canvas.font().Color = clBlack;
        canvas.font().Bold = isBold;
        canvas.brush() = {fill, BrushStyle::Solid};
        canvas.textOut(5, 5, text);
    }
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QImage() : image.copy(left, top, right - left + 1, bottom - top + 1);
}

// Whether the glyphs appear, pixel for pixel, somewhere in the image.
inline bool shows(const QImage& image, const QImage& glyphs) {
    if (glyphs.isNull()) return false;
    const QImage haystack = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + glyphs.height() <= haystack.height(); ++y)
        for (int x = 0; x + glyphs.width() <= haystack.width(); ++x) {
            bool isSame = true;
            for (int gy = 0; gy < glyphs.height() && isSame; ++gy)
                for (int gx = 0; gx < glyphs.width() && isSame; ++gx)
                    isSame = haystack.pixel(x + gx, y + gy) == glyphs.pixel(gx, gy);
            if (isSame) return true;
        }
    return false;
}

}  // namespace verdane::meters
