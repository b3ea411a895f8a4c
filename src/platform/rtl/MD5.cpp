/*
 * Computes an MD5 digest and writes digests as hexadecimal text. Whole 64-byte blocks are mixed
 * into a four-word state directly from the input; the remaining bytes are copied to a local
 * buffer, padded and mixed last. The state is then written out as 16 bytes. Nothing is kept
 * between calls.
 */
#include "platform/rtl/MD5.h"

#include <cstring>

namespace verdane {

namespace {

// The per-step shifts and the sine-derived constants of RFC 1321, section 3.4.
// clang-format off
constexpr std::uint32_t md5Shifts[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
// clang-format on

constexpr std::uint32_t md5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Rotates left; n must be 1 to 31, since a shift by 32 is undefined. The table's shifts run from 4
// to 23.
std::uint32_t md5Rotate(std::uint32_t x, std::uint32_t n) {
    return (x << n) | (x >> (32 - n));
}

// Mixes one 64-byte block into the state; words are read little-endian on any host.
void md5Block(std::uint32_t state[4], const std::uint8_t* block) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8 |
                   std::uint32_t{block[4 * i + 2]} << 16 | std::uint32_t{block[4 * i + 3]} << 24;
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    // Four rounds of 16 steps, each with its own mixing function f and its own order g of reading
    // the words, so each round uses every word once.
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        if (i < 16) {
            // Bitwise choice: takes the bit of c where b has a 1, else the bit of d.
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Steps 16, 17 and 18 read words 1, 6 and 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            // Steps 32, 33 and 34 read words 5, 8 and 11.
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            // Steps 48, 49 and 50 read words 0, 7 and 14.
            g = (7 * i) % 16;
        }
        // The four values change places: d must be saved before c overwrites it, and a is replaced
        // only after the sum below has used it.
        const std::uint32_t next = d;
        d = c;
        c = b;
        // b still holds its old value here, and the unsigned sum wraps modulo 2^32 as the
        // algorithm needs.
        b = b + md5Rotate(a + f + md5Sines[i] + words[g], md5Shifts[i]);
        a = next;
    }
    // Adding to the earlier state, not replacing it, chains each block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

MD5Digest MD5(const void* data, std::size_t length) {
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t left = length;
    for (; left >= 64; left -= 64, bytes += 64) md5Block(state, bytes);
    // The padding: a 1 bit, zeros to 56 bytes modulo 64, then the length in bits (64-bit,
    // little-endian, modulo 2^64).
    std::uint8_t tail[128] = {};
    // The test also keeps a null data pointer with length 0 away from memcpy.
    if (left > 0) std::memcpy(tail, bytes, left);
    tail[left] = 0x80;
    // The 0x80 byte and the 8 length bytes need 9 bytes: 55 left over still fit one block (55 + 9
    // = 64), while 56 need a second.
    const std::size_t tailSize = left < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(length) * 8;
    for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    md5Block(state, tail);
    if (tailSize == 128) md5Block(state, tail + 64);
    MD5Digest digest{};
    // Each word goes out lowest byte first: byte 5 is state[1] shifted right by 8.
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

MD5Digest MD5(std::string_view bytes) {
    return MD5(bytes.data(), bytes.size());
}

std::string MD5HexUpper(const MD5Digest& digest) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    for (const std::uint8_t byte : digest) {
        // High half first: 0x3A gives "3", then "A".
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

}  // namespace verdane
