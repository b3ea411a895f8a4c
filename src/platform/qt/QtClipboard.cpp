#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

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
            const QRgb rgb = AImage.pixel(x, y);
            bitmap.SetPixel(x, y, RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
    return bitmap;
}

}  // namespace verdane
