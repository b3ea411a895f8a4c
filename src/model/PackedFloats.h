#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verdane {

// N floats of which most are 0, as a block of the others and a bit for each saying which it is:
// the values of a period's results (three in four of a stock period's are 0). A value is 0 only
// when all its bits are (-0 and NaN are kept as they are).
template <std::size_t N>
class TPackedFloats {
public:
    // Takes the N values.
    void pack(const float* values) {
        std::array<std::uint64_t, Words> held{};
        std::size_t count = 0;
        for (std::size_t w = 0; w < Words; ++w) {
            held[w] = nonZeroBits(values, w * 64, w * 64 + 64 < N ? w * 64 + 64 : N);
            count += ones(held[w]);
        }
        // The block is made anew when it is too small or more than four times as large as
        // needed: a period's later steps mostly add values to the earlier ones', so a block
        // kept from a run before serves the next run's steps.
        if (count > m_capacity || count * 4 < m_capacity) {
            const std::size_t room = count > 0 ? roomFor(count) : 0;
            m_packed.reset(room > 0 ? new float[room] : nullptr);
            m_capacity = static_cast<std::uint16_t>(room);
        }
        m_held = held;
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
    }
    // The value at index i.
    float at(std::size_t i) const {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (!(m_held[i / 64] & bit)) return 0.0f;
        std::size_t before = ones(m_held[i / 64] & (bit - 1));
        for (std::size_t w = 0; w < i / 64; ++w) before += ones(m_held[w]);
        return m_packed[before];
    }
    // Every value 0. The block is kept for the values packed next (a period cleared is mostly
    // filled again, with as many values).
    void clear() { m_held = {}; }
    // The floats the block has room for (for tests and measurements).
    std::size_t capacity() const { return m_capacity; }

private:
    static constexpr std::size_t Words = (N + 63) / 64;
    static_assert(N <= 65535, "the block's size is held in 16 bits");

    // The floats a block made for count of them holds: as many as fit into the heap's chunk
    // for count (16-byte chunks with an 8-byte header), so that a few values more later cost
    // no new block and no more memory.
    static constexpr std::size_t roomFor(std::size_t count) {
        const std::size_t chunk = (count * sizeof(float) + 8 + 15) & ~std::size_t{15};
        return std::min(N, (chunk - 8) / sizeof(float));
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
    // The set bits: without a population-count instruction in the base instruction set, the
    // library's call would cost more than these few steps.
    static constexpr std::size_t ones(std::uint64_t x) {
        x = x - ((x >> 1) & 0x5555555555555555u);
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
    }

    std::array<std::uint64_t, Words> m_held{};
    std::unique_ptr<float[]> m_packed;
    std::uint16_t m_capacity = 0;
};

}  // namespace verdane
