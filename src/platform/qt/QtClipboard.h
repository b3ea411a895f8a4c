#pragma once

#include "platform/clipboard/Clipboard.h"

class QImage;

namespace verdane {

// The system clipboard through QClipboard (needs a QGuiApplication). The window program
// registers one for its lifetime.
class QtClipboard : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& AText) override;
    bool HasText() const override;
    void SetBitmap(const Bitmap& ABitmap) override;
    std::optional<Bitmap> GetBitmap() const override;
    // Drawn on white at ClipboardPictureResolution pixels per inch of the picture's own
    // resolution (its pixels when it has none), as an image.
    void SetPicture(const Picture& APicture) override;
};

constexpr int ClipboardPictureResolution = 300;

// The picture drawn on white into an image of that size.
QImage imageFromPicture(const Picture& APicture, int AWidth, int AHeight);

// Pictures between the canvas's bitmaps and Qt's images.
QImage imageFromBitmap(const Bitmap& ABitmap);
Bitmap bitmapFromImage(const QImage& AImage);

}  // namespace verdane
