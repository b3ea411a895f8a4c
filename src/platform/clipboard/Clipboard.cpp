/*
 * Selects the clipboard that copying and pasting use, and supplies the one in memory.
 * MemoryClipboard holds at most one of text, bitmap and picture size, because each setter resets
 * the other two. Registrations restore m_previous, so they must end in reverse order, and a
 * registered clipboard must outlive its registration.
 */
#include "platform/clipboard/Clipboard.h"

#include "platform/canvas/Picture.h"

namespace verdane {

namespace {

Clipboard* g_clipboard = nullptr;

MemoryClipboard& processStore() {
    static MemoryClipboard store;
    return store;
}

}  // namespace

std::string MemoryClipboard::Text() const {
    return m_text.value_or(std::string());
}

void MemoryClipboard::SetText(const std::string& AText) {
    m_text = AText;
    m_bitmap.reset();
    m_picture.reset();
}

bool MemoryClipboard::HasText() const {
    // Empty text that was set still counts as text, though Text() returns the same as for none.
    return m_text.has_value();
}

void MemoryClipboard::SetBitmap(const Bitmap& ABitmap) {
    m_bitmap = ABitmap;
    m_text.reset();
    m_picture.reset();
}

void MemoryClipboard::SetPicture(const Picture& APicture) {
    m_picture = ClipboardPicture{APicture.Width(), APicture.Height(), APicture.PixelsPerInch()};
    m_text.reset();
    m_bitmap.reset();
}

std::optional<Bitmap> MemoryClipboard::GetBitmap() const {
    return m_bitmap;
}

Clipboard& CurrentClipboard() {
    return g_clipboard != nullptr ? *g_clipboard : processStore();
}

ClipboardRegistration::ClipboardRegistration(Clipboard& AClipboard) : m_previous(g_clipboard) {
    g_clipboard = &AClipboard;
}

ClipboardRegistration::~ClipboardRegistration() {
    g_clipboard = m_previous;
}

}  // namespace verdane
