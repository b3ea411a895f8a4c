/*
 * Carries text, bitmaps and recorded pictures between the program and the desktop's clipboard.
 * Each setter clears the clipboard and then puts a single format on it, so a copy replaces
 * whatever was there. Bitmaps cross through a QImage pixel by pixel, while a picture is first
 * drawn through a PainterCanvas into an image and leaves as pixels.
 */
#include "platform/qt/QtClipboard.h"

#include "platform/canvas/Picture.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/Rounding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace verdane {

std::string QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::SetText(const std::string& AText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(AText));
}

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

void QtClipboard::SetBitmap(const Bitmap& ABitmap) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(imageFromBitmap(ABitmap));
}

void QtClipboard::SetPicture(const Picture& APicture) {
    const int resolution = APicture.PixelsPerInch();
    // A picture 960 wide at 96 pixels per inch gets the scale 300 / 96 = 3.125 and becomes 3000
    // pixels wide. The cast keeps the fraction, which integer division would cut to 3.
    const double scale =
        resolution > 0 ? static_cast<double>(ClipboardPictureResolution) / resolution : 1.0;
    // At least one pixel each way, because a QImage without width or height is null and cannot be
    // painted on.
    const int width = std::max(1, static_cast<int>(Round(APicture.Width() * scale)));
    const int height = std::max(1, static_cast<int>(Round(APicture.Height() * scale)));
    const QImage image = imageFromPicture(APicture, width, height);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

QImage imageFromPicture(const Picture& APicture, int AWidth, int AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels, so whatever the picture leaves undrawn
    // depends on this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.drawPicture({0, 0, AWidth, AHeight}, APicture);
    painter.end();
    return image;
}

std::optional<Bitmap> QtClipboard::GetBitmap() const {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) return std::nullopt;
    return bitmapFromImage(image);
}

QImage imageFromBitmap(const Bitmap& ABitmap) {
    QImage image(ABitmap.Width(), ABitmap.Height(), QImage::Format_RGB32);
    for (int y = 0; y < ABitmap.Height(); ++y)
        for (int x = 0; x < ABitmap.Width(); ++x) {
            const TColor color = ABitmap.Pixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
        }
    return image;
}

Bitmap bitmapFromImage(const QImage& AImage) {
    Bitmap bitmap(AImage.width(), AImage.height());
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            // pixel() answers in ARGB whatever the image's format. The alpha is dropped, so a
            // half-transparent red arrives as full red.
            const QRgb rgb = AImage.pixel(x, y);
            bitmap.SetPixel(x, y, RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
    return bitmap;
}

}  // namespace verdane
