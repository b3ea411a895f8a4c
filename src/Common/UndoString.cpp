/*
 * Stores text and 16-byte GUIDs as leaves of the undo tree and moves them through the legacy,
 * tagged, JSON and XML forms. Text is held as Windows-1252 bytes and converted to or from UTF-8 at
 * Value and SetValue, so the binary forms carry the stored bytes while JSON and XML go through the
 * conversion. A GUID is held as raw bytes, written unchanged to streams and as hyphenated hex in
 * text. New GUIDs draw on a per-thread block of random bytes.
 */
#include "Common/UndoString.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/UndoValue.tpp"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/random.h>

namespace verdane {

template class TUndoValue<std::string>;

const ClassInfo& TUndoString::Info = RegisterClass<TUndoString>("TUndoString");
const ClassInfo& TUndoGUID::Info = RegisterClass<TUndoGUID>("TUndoGUID");

std::string TUndoString::Value() const {
    return Cp1252ToUtf8(FValue);
}

// Conversion comes first, so the base compares stored bytes: two UTF-8 texts that convert to the
// same bytes count as equal, and the second reports no change.
void TUndoString::SetValue(std::string_view utf8) {
    TUndoValue::SetValue(Utf8ToCp1252(utf8));
}

// Measures the tagged body, not the legacy one with its fixed 4-byte length. A 300-byte text needs
// a 3-byte varint, giving 303. Keep it in step with WriteStream2.
std::size_t TUndoString::Size() const {
    return FValue.size() +
           static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(FValue.size())));
}

void TUndoString::WriteStream(MemoryStream& s) {
    s.WriteInt32(static_cast<std::int32_t>(FValue.size()));
    s.Write(FValue);
}

void TUndoString::ReadStream(MemoryStream& s) {
    const std::int32_t length = s.ReadInt32();
    // Must precede the cast, which would turn -1 into an enormous unsigned length. The tagged
    // reader needs no such test because ReadInt already raises for values above 2^31-1.
    if (length < 0) throw StreamReadError();
    SetBytes(s.ReadBytes(static_cast<std::size_t>(length)));
}

void TUndoString::WriteStream2(MemoryStream& s) {
    WriteInt(s, static_cast<std::uint32_t>(FValue.size()));
    s.Write(FValue);
}

void TUndoString::ReadStream2(MemoryStream& s) {
    const std::uint32_t length = ReadInt(s);
    SetBytes(s.ReadBytes(length));
}

std::string TUndoString::XMLContent() const {
    return EscapeXMLText(Value());
}

std::string TUndoString::JSONContent() const {
    return QuoteJSON(Value());
}

char TUndoString::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // A JSON null keeps the present text; an unquoted number or boolean raises instead of being
    // taken as text.
    if (item.IsNull()) return end;
    if (!item.Quoted) throw JSONTypeError({}, TJSONKind::Text);
    SetValue(UnescapeJSONText(item.Content));
    return end;
}

// GUID ---------------------------------------------------------------------------------------

TUndoGUID::TUndoGUID(TUndoObject* parent, bool newGUID) : TUndoProperty(parent) {
    if (newGUID) MakeUnique();
}

namespace {

// Random bytes for new GUIDs, drawn from the system a block at a time: every object that carries
// an identity makes one when constructed (readers too, before the stored one replaces it), and a
// system call for each would dominate reading a farm. False when the system gives none.
bool nextRandomGUID(std::array<std::uint8_t, 16>& bytes) {
    // 256 identities a call; beyond 256 bytes a call may be cut short by a signal, so fill on.
    constexpr std::size_t BlockSize = 4096;
    thread_local std::array<std::uint8_t, BlockSize> block{};
    thread_local std::size_t used = BlockSize;
    // The initial offset of 4096 forces a fill on each thread's first call. The GUID at offset
    // 4080 still fits, since 4080 + 16 is exactly 4096; the next call refills.
    if (used + bytes.size() > BlockSize) {
        std::size_t filled = 0;
        while (filled < BlockSize) {
            const ssize_t got = getrandom(block.data() + filled, BlockSize - filled, 0);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            filled += static_cast<std::size_t>(got);
        }
        // Reset only once the block is full, so a failed fill leaves it marked as spent and the
        // next call tries again.
        used = 0;
    }
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(used), bytes.size(), bytes.begin());
    used += bytes.size();
    return true;
}

}  // namespace

void TUndoGUID::MakeUnique() {
    std::array<std::uint8_t, 16> bytes{};
    if (!nextRandomGUID(bytes)) return;
    // Version 4 (random) and the RFC 4122 variant, with the third field stored little-endian.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    // Keeps the low six bits and forces the top two to 10: 0xE7 becomes 0xA7.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    FValue = bytes;
}

// The index must be 0 to 15. Storing an equal byte reports nothing.
void TUndoGUID::SetValue(int i, std::uint8_t x) {
    auto& byte = FValue[static_cast<std::size_t>(i)];
    if (byte == x) return;
    byte = x;
    Change();
}

bool TUndoGUID::Any() const {
    for (std::uint8_t b : FValue)
        if (b != 0) return true;
    return false;
}

std::string TUndoGUID::AsString() const {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Bytes print in stored order, grouped 8-4-4-4-12 digits, 36 characters in all. Bytes 6
        // and 7 holding 1B 4C therefore show as "1b4c".
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[FValue[i] >> 4];
        out += digits[FValue[i] & 0x0F];
    }
    return out;
}

void TUndoGUID::SetAsString(std::string_view text) {
    // 1-based character positions of each byte's pair; the group separators are not checked.
    static constexpr std::size_t positions[16] = {1,  3,  5,  7,  10, 12, 15, 17,
                                                  20, 22, 25, 27, 29, 31, 33, 35};
    FValue.fill(0);
    auto digit = [&](char c) -> int {
        const int value = HexDigitValue(c);
        if (value < 0) throw ConvertError("'" + std::string(text) + "' is not a valid GUID");
        return value;
    };
    for (std::size_t i = 0; i < 16; ++i) {
        // Byte 4 has position 10, so its pair starts at index 9, just past the hyphen at index 8.
        const std::size_t at = positions[i] - 1;
        if (at >= text.size())
            throw ConvertError("'" + std::string(text) + "' is not a valid GUID");
        int value = digit(text[at]);
        if (at + 1 < text.size()) value = value * 16 + digit(text[at + 1]);
        FValue[i] = static_cast<std::uint8_t>(value);
    }
}

void TUndoGUID::WriteStream(MemoryStream& s) {
    s.Write(FValue.data(), FValue.size());
}

void TUndoGUID::ReadStream(MemoryStream& s) {
    s.Read(FValue.data(), FValue.size());
}

char TUndoGUID::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (!item.IsNull()) SetAsString(item.Content);
    return end;
}

// No old GUIDs are kept, so the value stays and only the snapshot flag is set again.
void TUndoGUID::Undo(double) {
    FSaveFlag = true;
}

}  // namespace verdane
