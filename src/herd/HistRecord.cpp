/*
 * Writes a distribution to a binary stream and reads it back in one fixed order of fields, ending
 * with an index and a height for each bin. Small helpers move one, four or a run of bytes and turn
 * a failed stream into an exception, so the two methods test no stream state themselves. Nothing
 * in the record names its fields, so saving and loading have to change together.
 */
#include "herd/Hist.h"
#include "platform/rtl/Error.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

namespace verdane {

namespace {

constexpr std::size_t EntrySize = 8;  // index, then height

void writeBytes(std::ostream& f, const void* bytes, std::size_t count) {
    if (!f.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count)))
        throw Error("Disk write error");
}

void writeUInt32(std::ostream& f, std::uint32_t v) {
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
        static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    writeBytes(f, bytes.data(), bytes.size());
}

void writeSingle(std::ostream& f, float v) {
    // The bit pattern is kept as it stands, so a height reads back exactly as it was held.
    writeUInt32(f, std::bit_cast<std::uint32_t>(v));
}

void writeByte(std::ostream& f, std::uint8_t v) {
    writeBytes(f, &v, 1);
}

void readBytes(std::istream& f, void* bytes, std::size_t count) {
    // A short read fails too: read sets the fail flag when fewer than count bytes arrive.
    if (!f.read(static_cast<char*>(bytes), static_cast<std::streamsize>(count)))
        throw FileError("Read beyond end of file");
}

std::uint32_t readUInt32(std::istream& f) {
    std::array<std::uint8_t, 4> b{};
    readBytes(f, b.data(), b.size());
    // Each byte is widened to unsigned before its shift; left to promote to int, a top byte of 128
    // or more would be shifted into the sign bit.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

float readSingle(std::istream& f) {
    return std::bit_cast<float>(readUInt32(f));
}

std::uint8_t readByte(std::istream& f) {
    std::uint8_t v = 0;
    readBytes(f, &v, 1);
    return v;
}

// Bytes from the read position to the end, or -1 when the stream cannot tell.
std::int64_t bytesLeft(std::istream& f) {
    const std::istream::pos_type here = f.tellg();
    if (here == std::istream::pos_type(-1)) return -1;
    f.seekg(0, std::ios::end);
    const std::istream::pos_type end = f.tellg();
    f.seekg(here);
    // When the end cannot be found, the error flags are cleared and the position put back, so that
    // the caller can still read on.
    if (end == std::istream::pos_type(-1) || !f) {
        f.clear();
        f.seekg(here);
        return -1;
    }
    return static_cast<std::int64_t>(end - here);
}

FileError badRecord() {
    return FileError("The distribution record is invalid");
}

}  // namespace

void THist::SaveToFile(std::ostream& f) const {
    writeSingle(f, FCarry);
    writeByte(f, FCenterBin ? 1 : 0);
    writeByte(f, FDiscrete ? 1 : 0);
    // The two text slots hold no reference: nothing of memory goes into a file.
    const std::array<std::uint8_t, 16> slots{};
    writeBytes(f, slots.data(), slots.size());
    writeSingle(f, FUnitsPerBin);
    // The reader takes just this many entries, so the count has to agree with the loop below,
    // which writes empty bins inside the run as well.
    writeUInt32(f, static_cast<std::uint32_t>(FBins.BinCount()));
    // A 64-bit counter can step past a MaxBin at the top of the 32-bit range, where a 32-bit one
    // would overflow.
    for (std::int64_t i = MinBin(); i <= MaxBin(); ++i) {
        writeUInt32(f, static_cast<std::uint32_t>(static_cast<std::int32_t>(i)));
        writeSingle(f, Data(static_cast<std::int32_t>(i)));
    }
}

void THist::LoadFromFile(std::istream& f) {
    Clear();
    FCarry = readSingle(f);
    // The fields are set directly: the setters would re-bin or run the after-change step on half a
    // record.
    FCenterBin = readByte(f) != 0;
    FDiscrete = readByte(f) != 0;
    std::array<std::uint8_t, 16> slots{};
    readBytes(f, slots.data(), slots.size());
    FUnitsPerBin = readSingle(f);
    const auto count = static_cast<std::int32_t>(readUInt32(f));
    // A stored count with its top bit set comes out negative here and is refused.
    if (count < 0 || count > MaxBinSpan) throw badRecord();
    // A count of 1000 needs 8000 more bytes, checked before any bin is stored. A stream that
    // cannot tell gives -1, and a shortage then shows up in readBytes.
    const std::int64_t left = bytesLeft(f);
    if (left >= 0 && std::int64_t(count) * std::int64_t(EntrySize) > left)
        throw FileError("Read beyond end of file");
    std::int64_t first = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const auto index = static_cast<std::int32_t>(readUInt32(f));
        const float height = readSingle(f);
        // With a first index of 40 and a count of 3, indices 40 to 42 pass, while 39 or 43 raises.
        if (k == 0) first = index;
        // Every entry lies in the run the count gives, from the first entry's index on.
        if (index < first || index > first + count - 1) throw badRecord();
        FBins.SetByIndex(index, height);
    }
}

}  // namespace verdane
