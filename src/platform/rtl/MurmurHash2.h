#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace verdane {

// The published 32-bit MurmurHash2 (multiplier 0x5BD1E995, shift 24); 4-byte groups are read
// little-endian whatever the host's byte order, so hashes are the same on every machine.
std::uint32_t MurmurHash2(const void* data, std::size_t length, std::uint32_t seed);
std::uint32_t MurmurHash2(std::string_view bytes, std::uint32_t seed);

}  // namespace verdane
