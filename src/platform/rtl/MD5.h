#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

using MD5Digest = std::array<std::uint8_t, 16>;

// The MD5 message digest of RFC 1321, computed in one pass over the bytes.
MD5Digest MD5(const void* data, std::size_t length);
MD5Digest MD5(std::string_view bytes);

// The digest as 32 upper-case hexadecimal digits, first byte first.
std::string MD5HexUpper(const MD5Digest& digest);

}  // namespace verdane
