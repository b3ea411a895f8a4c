#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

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
            const std::size_t first = w * 64;
            const std::size_t last = first + 64 < N ? first + 64 : N;
            std::uint64_t bits = 0;
            for (std::size_t i = first; i < last; ++i)
                bits |= std::uint64_t{std::bit_cast<std::uint32_t>(values[i]) != 0} << (i - first);
            held[w] = bits;
            count += static_cast<std::size_t>(std::popcount(bits));
        }
        // The block is made anew when it is too small or more than twice as large as needed.
        if (count > m_capacity || count * 2 < m_capacity) {
            m_packed.reset(count > 0 ? new float[count] : nullptr);
            m_capacity = static_cast<std::uint16_t>(count);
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
        std::size_t before = static_cast<std::size_t>(std::popcount(m_held[i / 64] & (bit - 1)));
        for (std::size_t w = 0; w < i / 64; ++w)
            before += static_cast<std::size_t>(std::popcount(m_held[w]));
        return m_packed[before];
    }
    // Every value 0.
    void clear() {
        m_held = {};
        m_packed.reset();
        m_capacity = 0;
    }

private:
    static constexpr std::size_t Words = (N + 63) / 64;
    static_assert(N <= 65535, "the block's size is held in 16 bits");

    std::array<std::uint64_t, Words> m_held{};
    std::unique_ptr<float[]> m_packed;
    std::uint16_t m_capacity = 0;
};

}  // namespace verdane
