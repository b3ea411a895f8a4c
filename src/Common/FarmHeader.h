#pragma once

#include <cstdint>

namespace verdane {

class MemoryStream;
class ReadingFileScope;

// The header in front of a farm's tree, all little-endian: `paddingCount` signed 32-bit words of
// random value (cloud-cache files only), the file version (16 bits), the file-type code (32 bits).
void WriteFarmHeader(MemoryStream& s, int paddingCount = 0);

// Reads the header of the tagged form, entered right after the 4-byte magic. The version goes
// into `scope` with no range check: the tagged form skips what it does not know. Raises FileError
// for a file of another product.
void ReadFarmHeader2(MemoryStream& s, ReadingFileScope& scope, int paddingCount = 0);

// Reads the header of the legacy form at position 0. Raises FileError for a version outside
// 6000..10000, a version newer than this program writes, or a file of another product; the
// file-type code is stored from version 6306 on (17 before).
void ReadFarmHeaderLegacy(MemoryStream& s, ReadingFileScope& scope, int paddingCount = 0);

}  // namespace verdane
