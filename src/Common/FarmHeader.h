#pragma once

#include <array>
#include <cstdint>

namespace verdane {

class MemoryStream;
class ReadingFileScope;

// The layout of the older form's header, which the loader and the form detector read: the file
// versions it reads, and the marks after the version: the product's signature "\u00a9VERDA" in
// UTF-16LE from version 6310, the 32-bit file-type code from 6306 (17 before it is stored).
inline constexpr std::int16_t OldestLegacyVersion = 6000;
inline constexpr std::int16_t NewestLegacyVersion = 10000;
inline constexpr std::int16_t FirstLegacyVersionWithFileCode = 6306;
inline constexpr std::int16_t FirstLegacyVersionWithSignature = 6310;
inline constexpr std::int32_t LegacyFileCodeBeforeStored = 17;
inline constexpr std::array<std::uint8_t, 12> LegacySignature = {0xA9, 0, 'V', 0, 'E', 0,
                                                                 'R',  0, 'D', 0, 'A', 0};

// The header in front of a farm's tree, all little-endian: `paddingCount` signed 32-bit words of
// random value (cloud-cache files only), the file version (16 bits), the file-type code (32 bits).
void WriteFarmHeader(MemoryStream& s, int paddingCount = 0);

// Reads the header of the tagged form, entered right after the 4-byte magic. The version goes
// into `scope` with no range check: the tagged form skips what it does not know. Raises FileError
// for a file of another product.
void ReadFarmHeader2(MemoryStream& s, ReadingFileScope& scope, int paddingCount = 0);

// The header of the legacy form: the padding words, the file version (16 bits), the signature
// "\u00a9VERDA" in UTF-16LE (12 bytes), the file-type code (32 bits) and a reserved 32-bit 0.
void WriteFarmHeaderLegacy(MemoryStream& s, int paddingCount = 0);

// Reads the header of the legacy form at position 0 and answers the file version, which also goes
// into `scope`. Raises FileError for a version outside 6000..10000, a version newer than this
// program writes, or a file of another product. The signature is stored from version 6310 on,
// the file-type code and the reserved word from 6306 on (the code is 17 before).
std::int16_t ReadFarmHeaderLegacy(MemoryStream& s, ReadingFileScope& scope, int paddingCount = 0);

}  // namespace verdane
