/*
 * Checks a container that packs an array of floats by holding the nonzero ones, judged by their
 * bits, and gives them back through unpack or one by one through at. Further tests cover moves, a
 * second half that mirrors the first, and how the capacity grows, stays or shrinks from one pack
 * to the next.
 */
#include "model/PackedFloats.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

namespace verdane {
namespace {

constexpr std::size_t N = 130;  // three words, the last one partly used

// Comparing floats with == would call NaN unequal to itself and -0.0f equal to 0.0f, so a lost
// sign would pass and a kept NaN would fail.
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
    // With 64 values to a word, 63 and 64 lie on either side of a word boundary, as do 127 and
    // 128; 129 is the last value of the partly used word.
    values[63] = std::numeric_limits<float>::quiet_NaN();
    values[64] = std::numeric_limits<float>::denorm_min();
    values[65] = -2.5f;
    values[127] = 3e38f;
    values[128] = 7.0f;
    values[129] = -std::numeric_limits<float>::infinity();
    TPackedFloats<N> packed;
    packed.pack(values.data());
    std::array<float, N> back{};
    // Any place that unpack fails to write keeps its 9, so zeros have to be written too.
    back.fill(9.0f);
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(packed.at(i)),
                  std::bit_cast<std::uint32_t>(values[i]));
    }
}

TEST(PackedFloats, AMoveTakesTheValuesAndLeavesEveryValueZero) {
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; i += 3) values[i] = static_cast<float>(i) + 0.25f;
    TPackedFloats<N> first;
    first.pack(values.data());
    TPackedFloats<N> second(std::move(first));
    TPackedFloats<N> third;
    // Gives third a block of its own, so the move assignment has to replace one in use. The
    // temporary array lives until the end of the statement, which is long enough for pack.
    third.pack(std::array<float, N>{1.0f}.data());
    third = std::move(second);
    std::array<float, N> back{};
    third.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    // back still holds the values here, so unpack must write zeros over them.
    for (const TPackedFloats<N>* left : {&first, &second}) {
        EXPECT_EQ(left->capacity(), 0u);
        left->unpack(back.data());
        EXPECT_EQ(bitsOf(back), bitsOf(std::array<float, N>{}));
    }
    // What was moved from takes values again.
    first.pack(values.data());
    first.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
}

TEST(PackedFloats, MirroredValuesRepeatBitForBitAndTakeNoRoom) {
    // The second half from 65 on: its words start mid-word and run over into the third word.
    constexpr std::size_t Half = N / 2;
    std::array<float, N> values{};
    const std::array<float, 8> firsts = {1.0f,
                                         -0.0f,
                                         std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::denorm_min(),
                                         2.5f,
                                         -2.5f,
                                         4.0f,
                                         0.0f};
    // Repeated, repeated, repeated, repeated, of the other sign, zero where the first is not,
    // nonzero where the first is zero, equal but both zero.
    const std::array<float, 8> seconds = {1.0f,
                                          -0.0f,
                                          std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::denorm_min(),
                                          -2.5f,
                                          0.0f,
                                          0.0f,
                                          0.0f};
    // Each place has its partner 65 further on: 62 with 127, 63 with 128, 64 with 129. The word
    // boundaries of the two halves therefore fall between different pairs.
    const std::array<std::size_t, 8> at = {0, 1, 62, 63, 64, 5, 40, 7};
    for (std::size_t k = 0; k < at.size(); ++k) {
        values[at[k]] = firsts[k];
        values[Half + at[k]] = seconds[k];
    }
    values[Half + 40] = 0.0f;
    values[Half + 41] = 6.0f;  // the first is 0
    TPackedFloats<N, Half> mirrored;
    mirrored.pack(values.data());
    TPackedFloats<N> plain;
    plain.pack(values.data());
    std::array<float, N> back{};
    back.fill(9.0f);
    mirrored.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(mirrored.at(i)),
                  std::bit_cast<std::uint32_t>(values[i]));
    }
    // Thirteen nonzero values of which four repeat: nine held.
    EXPECT_LT(mirrored.capacity(), plain.capacity());
    // In 16-byte steps nine floats take room for 12 and thirteen take room for 16, so these bounds
    // tell whether the repeats were left out.
    EXPECT_GE(mirrored.capacity(), 9u);
    EXPECT_LT(mirrored.capacity(), 13u);
    mirrored.clear();
    mirrored.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(std::array<float, N>{}));
}

TEST(PackedFloats, TheBlockServesMoreValuesUntilFullAndShrinksOnlyWhenFourTimesTooLarge) {
    TPackedFloats<N> packed;
    std::array<float, N> values{};
    // Writes i + 1, which is not zero for any i, so count is exactly the number of values to be
    // held. Using every second place leaves room for a count of 65 at most.
    const auto fill = [&values](std::size_t count) {
        values.fill(0.0f);
        for (std::size_t i = 0; i < count; ++i) values[i * 2] = static_cast<float>(i + 1);
    };
    fill(30);
    packed.pack(values.data());
    const std::size_t room = packed.capacity();
    // Room in 16-byte steps: 32 floats for 30.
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
    // With grown at 36, for example, 10 values keep the block because four times 10 is more than
    // 36, while 8 values make 32 and give it up. The clear before this must keep the block, or the
    // pack would get a new, smaller one.
    fill(grown / 4 + 1);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), grown);
    fill(grown / 4 - 1);
    packed.pack(values.data());
    EXPECT_LT(packed.capacity(), grown);
    std::array<float, N> back{};
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
    // Without a nonzero value there is nothing to hold, and the block is given up altogether.
    fill(0);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), 0u);
    packed.unpack(back.data());
    EXPECT_EQ(bitsOf(back), bitsOf(values));
}

TEST(PackedFloats, AFirstRoomIsKeptForTheValuesAddedLater) {
    // The 0 means no mirrored half, and 40 is the number of values the first block must have room
    // for.
    TPackedFloats<N, 0, 40> packed;
    std::array<float, N> values{};
    const auto fill = [&values](std::size_t count) {
        values.fill(0.0f);
        // The half keeps every value away from zero (-0.5, 0.5, 1.5 and so on), so count is again
        // the number held.
        for (std::size_t i = 0; i < count; ++i) values[N - 1 - i] = static_cast<float>(i) - 0.5f;
    };
    fill(5);
    packed.pack(values.data());
    const std::size_t room = packed.capacity();
    EXPECT_GE(room, 40u);
    EXPECT_LT(room, 44u);
    // Three values are far below a quarter of the room, yet the block is not cut below its first
    // size.
    for (const std::size_t count : {std::size_t{38}, room, std::size_t{3}}) {
        SCOPED_TRACE(count);
        fill(count);
        packed.pack(values.data());
        EXPECT_EQ(packed.capacity(), room);
        std::array<float, N> back{};
        packed.unpack(back.data());
        EXPECT_EQ(bitsOf(back), bitsOf(values));
    }
    fill(room + 1);
    packed.pack(values.data());
    EXPECT_GT(packed.capacity(), room);
    // The first room does not hold when every value is zero: the block still goes.
    fill(0);
    packed.pack(values.data());
    EXPECT_EQ(packed.capacity(), 0u);
}

}  // namespace
}  // namespace verdane
