/*
 * Whole 4-byte groups are scrambled and folded into the hash, then the one to three bytes left
 * over, and a last mix of shifts and a multiply lets the final bytes reach all of the result. The
 * string_view overload forwards to the pointer one.
 */
#include "platform/rtl/MurmurHash2.h"

namespace verdane {

std::uint32_t MurmurHash2(const void* data, std::size_t length, std::uint32_t seed) {
    constexpr std::uint32_t m = 0x5BD1E995;
    constexpr int r = 24;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The length is mixed in as a 32-bit value, as in the published code.
    std::uint32_t h = seed ^ static_cast<std::uint32_t>(length);
    while (length >= 4) {
        std::uint32_t k = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                          std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
        k *= m;
        k ^= k >> r;
        k *= m;
        h *= m;
        h ^= k;
        bytes += 4;
        length -= 4;
    }
    // Fewer than 4 bytes remain. With 3 left, byte 2 goes to bits 16-23, byte 1 to bits 8-15 and
    // byte 0 to the low bits, then one multiply serves all three.
    switch (length) {
        case 3:
            h ^= std::uint32_t{bytes[2]} << 16;
            [[fallthrough]];
        case 2:
            h ^= std::uint32_t{bytes[1]} << 8;
            [[fallthrough]];
        case 1:
            h ^= bytes[0];
            h *= m;
            break;
        default:
            break;
    }
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}

std::uint32_t MurmurHash2(std::string_view bytes, std::uint32_t seed) {
    return MurmurHash2(bytes.data(), bytes.size(), seed);
}

}  // namespace verdane
