#pragma once

#include "platform/canvas/Bitmap.h"

#include <optional>
#include <string>

namespace verdane {

class Picture;

// The size of a picture put on the clipboard.
struct ClipboardPicture {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 0;
    bool operator==(const ClipboardPicture&) const = default;
};

// The clipboard the program copies to and pastes from: plain text and pictures. The window
// program registers the system's; without a registration a process-wide store in memory serves,
// so headless code and tests copy and paste too.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empty when it holds no text.
    virtual std::string Text() const = 0;
    // Replaces what the clipboard holds.
    virtual void SetText(const std::string& AText) = 0;
    virtual bool HasText() const = 0;
    virtual void SetBitmap(const Bitmap& ABitmap) = 0;
    // The picture it holds, if any.
    virtual std::optional<Bitmap> GetBitmap() const = 0;
    // Replaces what the clipboard holds by a recorded picture. Other programs cannot read the
    // program's pictures, so the system's clipboard takes it as an image.
    virtual void SetPicture(const Picture& APicture) = 0;
};

// A clipboard in memory: the store used while nothing is registered.
class MemoryClipboard : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& AText) override;
    bool HasText() const override;
    void SetBitmap(const Bitmap& ABitmap) override;
    std::optional<Bitmap> GetBitmap() const override;
    // Keeps the picture's size only.
    void SetPicture(const Picture& APicture) override;
    const std::optional<ClipboardPicture>& PictureHeld() const { return m_picture; }

private:
    std::optional<std::string> m_text;
    std::optional<Bitmap> m_bitmap;
    std::optional<ClipboardPicture> m_picture;
};

// The clipboard in force.
Clipboard& CurrentClipboard();

// Makes a clipboard the one in force for a scope; the one before it returns when it ends.
class ClipboardRegistration {
public:
    explicit ClipboardRegistration(Clipboard& AClipboard);
    ~ClipboardRegistration();
    ClipboardRegistration(const ClipboardRegistration&) = delete;
    ClipboardRegistration& operator=(const ClipboardRegistration&) = delete;

private:
    Clipboard* m_previous;
};

}  // namespace verdane
