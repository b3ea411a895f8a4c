#pragma once

#include "Common/ChunkBlocks.h"
#include "model/Prefetch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verdane {

// N floats of which most are 0, as a block of the others and a bit for each saying which it is:
// the values of a period's results (three in four of a stock period's are 0). A value is 0 only
// when all its bits are (-0 and NaN are kept as they are).
// With a Mirror, the values Mirror..2 * Mirror - 1 repeat the first Mirror (a stock period's
// results including off-farm grazing mostly equal its on-farm ones): one of those that is
// bit for bit the value Mirror places before it is held as a bit of its own, not in the block.
// A block has room for at least FirstRoom values, for a kind whose first store holds a few of
// them and whose later steps add more: those steps then make no new blocks.
template <std::size_t N, std::size_t Mirror = 0, std::size_t FirstRoom = 0>
class TPackedFloats {
public:
    TPackedFloats() = default;
    ~TPackedFloats() { release(); }
    TPackedFloats(TPackedFloats&& other) noexcept
        : m_held(other.m_held),
          m_mirrored(other.m_mirrored),
          m_packed(std::exchange(other.m_packed, nullptr)),
          m_capacity(std::exchange(other.m_capacity, 0)) {
        other.clear();
    }
    TPackedFloats& operator=(TPackedFloats&& other) noexcept {
        if (this != &other) {
            release();
            m_held = other.m_held;
            m_mirrored = other.m_mirrored;
            m_packed = std::exchange(other.m_packed, nullptr);
            m_capacity = std::exchange(other.m_capacity, 0);
            other.clear();
        }
        return *this;
    }
    TPackedFloats(const TPackedFloats&) = delete;
    TPackedFloats& operator=(const TPackedFloats&) = delete;

    // Takes the N values.
    void pack(const float* values) {
        std::array<std::uint64_t, Words> held{};
        for (std::size_t w = 0; w < Words; ++w)
            held[w] = nonZeroBits(values, w * 64, w * 64 + 64 < N ? w * 64 + 64 : N);
        MirrorBits mirrored{};
        if constexpr (Mirror > 0)
            for (std::size_t w = 0; w < MirrorWords; ++w) {
                const std::size_t last = w * 64 + 64 < Mirror ? w * 64 + 64 : Mirror;
                // Zeros are not held either way.
                mirrored[w] = sameBits(values, w * 64, last) & bitsFrom(held, Mirror + w * 64);
                clearBits(held, Mirror + w * 64, mirrored[w]);
            }
        std::size_t count = 0;
        for (std::size_t w = 0; w < Words; ++w) count += ones(held[w]);
        // The block is made anew when it is too small or more than four times as large as
        // needed: a period's later steps mostly add values to the earlier ones', so a block
        // kept from a run before serves the next run's steps.
        const std::size_t wanted = count > 0 ? std::max(count, FirstRoom) : 0;
        if (count > m_capacity || wanted * 4 < m_capacity) {
            const std::size_t room = wanted > 0 ? roomFor(wanted) : 0;
            float* block =
                room > 0 ? static_cast<float*>(TChunkBlocks::Take(room * sizeof(float))) : nullptr;
            release();
            m_packed = block;
            m_capacity = static_cast<std::uint16_t>(room);
        }
        m_held = held;
        m_mirrored = mirrored;
        std::size_t at = 0;
        for (std::size_t w = 0; w < Words; ++w)
            for (std::uint64_t bits = held[w]; bits != 0; bits &= bits - 1)
                m_packed[at++] = values[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
    }
    // Writes the N values.
    void unpack(float* values) const {
        std::fill(values, values + N, 0.0f);
        std::size_t at = 0;
        for (std::size_t w = 0; w < Words; ++w)
            for (std::uint64_t bits = m_held[w]; bits != 0; bits &= bits - 1)
                values[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))] = m_packed[at++];
        if constexpr (Mirror > 0)
            for (std::size_t w = 0; w < MirrorWords; ++w)
                for (std::uint64_t bits = m_mirrored[w]; bits != 0; bits &= bits - 1) {
                    const std::size_t j = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                    values[Mirror + j] = values[j];
                }
    }
    // The value at index i.
    float at(std::size_t i) const {
        if constexpr (Mirror > 0)
            if (i >= Mirror && i - Mirror < Mirror &&
                (m_mirrored[(i - Mirror) / 64] >> ((i - Mirror) % 64) & 1))
                i -= Mirror;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (!(m_held[i / 64] & bit)) return 0.0f;
        std::size_t before = ones(m_held[i / 64] & (bit - 1));
        for (std::size_t w = 0; w < i / 64; ++w) before += ones(m_held[w]);
        return m_packed[before];
    }
    // Every value 0. The block is kept for the values packed next (a period cleared is mostly
    // filled again, with as many values).
    void clear() {
        m_held = {};
        m_mirrored = {};
    }
    // The floats the block has room for (for tests and measurements).
    std::size_t capacity() const { return m_capacity; }
    // Asks memory for the block, ahead of its reading or packing.
    void prefetch() const { PrefetchBytes(m_packed, m_capacity * sizeof(float)); }

private:
    static constexpr std::size_t Words = (N + 63) / 64;
    static constexpr std::size_t MirrorWords = (Mirror + 63) / 64;
    // Without a mirror the bits take no room (an array of none still takes a byte and its
    // alignment).
    struct NoMirror {};
    using MirrorBits =
        std::conditional_t<(Mirror > 0), std::array<std::uint64_t, MirrorWords>, NoMirror>;
    static_assert(N <= 65535, "the block's size is held in 16 bits");
    static_assert(2 * Mirror <= N, "the mirrored values lie within the N");
    static_assert(FirstRoom <= N, "a block holds at most N values");

    // The 64 bits of bits from bit first on (0 past the end).
    static std::uint64_t bitsFrom(const std::array<std::uint64_t, Words>& bits, std::size_t first) {
        const std::size_t w = first / 64;
        const std::size_t shift = first % 64;
        std::uint64_t out = bits[w] >> shift;
        if (shift != 0 && w + 1 < Words) out |= bits[w + 1] << (64 - shift);
        return out;
    }
    // Clears the bits of mask in bits from bit first on.
    static void clearBits(std::array<std::uint64_t, Words>& bits, std::size_t first,
                          std::uint64_t mask) {
        const std::size_t w = first / 64;
        const std::size_t shift = first % 64;
        bits[w] &= ~(mask << shift);
        if (shift != 0 && w + 1 < Words) bits[w + 1] &= ~(mask >> (64 - shift));
    }

    // The floats a block made for count of them holds: as many as fit into the 16-byte steps
    // of TChunkBlocks, so that a few values more later cost no new block and no more memory.
    static constexpr std::size_t roomFor(std::size_t count) {
        return std::min(N, (count + 3) & ~std::size_t{3});
    }
    void release() noexcept {
        TChunkBlocks::Give(m_packed, m_capacity * sizeof(float));
        m_packed = nullptr;
        m_capacity = 0;
    }
    // Bit i - first set for each value of first..last - 1 with a bit set.
    static std::uint64_t nonZeroBits(const float* values, std::size_t first, std::size_t last) {
        std::uint64_t bits = 0;
        std::size_t i = first;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; i + 4 <= last; i += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
            const int zeros = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, zero)));
            bits |= std::uint64_t(~zeros & 0xf) << (i - first);
        }
#endif
        for (; i < last; ++i)
            bits |= std::uint64_t{std::bit_cast<std::uint32_t>(values[i]) != 0} << (i - first);
        return bits;
    }
    // Bit j - first set for each j of first..last - 1 whose value at Mirror + j has the bits of
    // the value at j.
    static std::uint64_t sameBits(const float* values, std::size_t first, std::size_t last) {
        std::uint64_t bits = 0;
        std::size_t j = first;
#if defined(__SSE2__)
        for (; j + 4 <= last; j += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + j));
            const __m128i again =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + Mirror + j));
            const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, again)));
            bits |= std::uint64_t(same & 0xf) << (j - first);
        }
#endif
        for (; j < last; ++j)
            bits |= std::uint64_t{std::bit_cast<std::uint32_t>(values[j]) ==
                                  std::bit_cast<std::uint32_t>(values[Mirror + j])}
                    << (j - first);
        return bits;
    }
    // The set bits: without a population-count instruction in the base instruction set, the
    // library's call would cost more than these few steps.
    static constexpr std::size_t ones(std::uint64_t x) {
        x = x - ((x >> 1) & 0x5555555555555555u);
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
    }

    std::array<std::uint64_t, Words> m_held{};
    [[no_unique_address]] MirrorBits m_mirrored{};
    float* m_packed = nullptr;
    std::uint16_t m_capacity = 0;
};

}  // namespace verdane
