#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace verdane {

// Windows-1252 bytes to UTF-8 (the five undefined bytes map to the C1 control characters).
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters it cannot represent, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);
// Decodes UTF-8 into code points; each malformed sequence (overlong forms, surrogates, values
// above U+10FFFF, stray or missing continuation bytes) yields one U+FFFD.
std::u32string Utf8ToUtf32(std::string_view text);
// Surrogates and values above U+10FFFF are written as U+FFFD.
std::string Utf32ToUtf8(std::u32string_view text);
// A text file's bytes as UTF-8: a byte-order mark selects UTF-8 or UTF-16 of either byte order
// (its pairs of surrogates joined, a lone one written as U+FFFD), anything else is Windows-1252.
std::string TextFileToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace verdane
