#include "model/PackedFloats.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace verdane {
namespace {

constexpr std::size_t N = 130;  // three words, the last one partly used

template <std::size_t Size>
std::array<std::uint32_t, Size> bitsOf(const std::array<float, Size>& values) {
    std::array<std::uint32_t, Size> bits{};
    for (std::size_t i = 0; i < Size; ++i) bits[i] = std::bit_cast<std::uint32_t>(values[i]);
    return bits;
}

TEST(PackedFloats, EveryValueComesBackBitForBitAndAnswersByIndex) {
    std::array<float, N> values{};
    values[0] = 1.0f;
    values[3] = -0.0f;
    values[63] = std::numeric_limits<float>::quiet_NaN();
    values[64] = std::numeric_limits<float>::denorm_min();
    values[65] = -2.5f;
    values[127] = 3e38f;
    values[128] = 7.0f;
    values[129] = -std::numeric_limits<float>::infinity();
    TPackedFloats<N> packed;
    packed.pack(values.data());
    std::array<float, N> back{};
    back.fill(9.0f);
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(packed.at(i)), std::bit_cast<std::uint32_t>(values[i]));
    }
}

TEST(PackedFloats, TheBlockServesMoreValuesUntilFullAndShrinksOnlyWhenFourTimesTooLarge) {
    TPackedFloats<N> packed;
    std::array<float, N> values{};
    const auto fill = [&values](std::size_t count) {
        values.fill(0.0f);
        for (std::size_t i = 0; i < count; ++i) values[i * 2] = static_cast<float>(i + 1);
    };
    fill(30);
    packed.pack(values.data());
    const std::size_t room = packed.capacity();
    // As many as the heap's chunk for 30 floats holds.
    EXPECT_GE(room, 30u);
    EXPECT_LT(room, 34u);
    fill(room);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), room);
    fill(room + 1);
    packed.pack(values.data());
    EXPECT_GT(packed.capacity(), room);
    const std::size_t grown = packed.capacity();
    packed.clear();
    fill(grown / 4 + 1);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), grown);
    fill(grown / 4 - 1);
    packed.pack(values.data());
    EXPECT_LT(packed.capacity(), grown);
    std::array<float, N> back{};
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    fill(0);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), 0u);
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
}

}  // namespace
}  // namespace verdane
