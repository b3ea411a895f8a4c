/*
 * Round-trips archives built by ZipOneEntry through the unzip functions, then feeds these cut,
 * altered and oversized archives and compares the message of the FileError they throw. The altered
 * cases start from a valid archive and change bytes at fixed header offsets, which centralHeader
 * and dataStart help to locate. Those offsets count on an end record that closes the archive and
 * on the entry's local header standing at its very start. Sizes are tested from two sides, what a
 * header states and what the data really inflates to, each held against a cap.
 */
#include "platform/zip/Zip.h"

#include "TestZip.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// These texts are compared whole, so a change to the wording of an error must be made here too.
const std::string NotAnArchive = "The file is not a valid archive";
const std::string NoEntry = "The archive holds no file";
const std::string TooLarge = "The archive entry is too large";

// Offsets in the ZIP headers of a single-entry archive without comments.
constexpr std::size_t LocalMethod = 8;
constexpr std::size_t LocalTime = 10;
constexpr std::size_t LocalDate = 12;
constexpr std::size_t LocalSize = 22;
constexpr std::size_t LocalNameLength = 26;
constexpr std::size_t LocalExtraLength = 28;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t CentralMethod = 10;
constexpr std::size_t CentralChecksum = 16;
constexpr std::size_t CentralCompressedSize = 20;
constexpr std::size_t CentralSize = 24;
constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t EndCentralOffset = 16;

// Reads a little-endian value. The top byte is cast before the shift, because a byte of 0x80 or
// more shifted by 24 would not fit in an int.
std::uint32_t read32(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read16(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void write32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// With no archive comment, the end record is the last 22 bytes, and its field at 16 holds the
// offset of the central directory.
std::size_t centralHeader(const Bytes& archive) {
    return read32(archive, archive.size() - EndRecordSize + EndCentralOffset);
}

// The name and the extra field stand between the fixed header and the data, so for the name "data"
// this gives 30 + 4 plus the length of the extra field.
std::size_t dataStart(const Bytes& archive) {
    return LocalHeaderSize + read16(archive, LocalNameLength) + read16(archive, LocalExtraLength);
}

// The fixed seed gives the same bytes in every run. Only the top byte of the state is used, since
// the low bits of such a generator repeat after short periods.
Bytes pseudoRandom(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t state = 1;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

Bytes fromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Returns the text of the FileError, or "no error" when the entry could be read. An exception of
// another type is not caught and fails the calling test.
std::string messageOf(const Bytes& archive, std::size_t cap = DefaultZipEntryCap) {
    try {
        UnzipFirstEntry(archive, nullptr, cap);
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Zip, RoundTripKeepsContentAndName) {
    struct Row {
        const char* name;
        std::string entryName;
        Bytes content;
    };
    const Row rows[] = {
        {"empty", "data", {}},
        {"short text", "data.json", fromText("{\"Farm\": null}\n")},
        {"incompressible", "data", pseudoRandom(300000)},
        {"long run of zeros", "data", Bytes(1 << 20, 0)},
        {"UTF-8 name", "na\xC3\xAFve.json", fromText("x")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bytes archive = ZipOneEntry(row.entryName, row.content);
        std::string name;
        EXPECT_EQ(UnzipFirstEntry(archive, &name), row.content);
        EXPECT_EQ(name, row.entryName);
    }
}

TEST(Zip, EntryIsDeflated) {
    const Bytes content(100000, 'a');
    const Bytes archive = ZipOneEntry("data", content);
    EXPECT_EQ(read32(archive, 0), 0x04034B50u);
    EXPECT_EQ(read16(archive, LocalMethod), 8);
    EXPECT_EQ(read16(archive, centralHeader(archive) + CentralMethod), 8);
    EXPECT_EQ(read32(archive, LocalSize), content.size());
    EXPECT_LT(archive.size(), 1000u);
}

TEST(Zip, EntryIsStampedWithTheLocalClock) {
    ClockOverride clock(EncodeDateTime(2021, 3, 4, 5, 6, 8, 0));
    const Bytes archive = ZipOneEntry("data", fromText("abc"));
    // A ZIP date keeps the years since 1980 above bit 9, the month above bit 5 and the day below:
    // 41 << 9 | 3 << 5 | 4 is 21092. Times are kept in steps of two seconds, so 8 seconds are
    // stored as 4; an odd second would lose its last unit.
    EXPECT_EQ(read16(archive, LocalDate), (2021 - 1980) << 9 | 3 << 5 | 4);
    EXPECT_EQ(read16(archive, LocalTime), 5 << 11 | 6 << 5 | 8 / 2);
    // With the clock fixed, the same content gives the same bytes.
    EXPECT_EQ(ZipOneEntry("data", fromText("abc")), archive);
}

TEST(Zip, RefusesWhatIsNoArchive) {
    struct Row {
        const char* name;
        Bytes bytes;
    };
    const Row rows[] = {
        {"empty", {}},
        {"signature only", fromText("PK\x03\x04")},
        {"text", fromText("{\"Farm\": {\"Name\": \"not a zip at all, just some JSON text\"}}")},
        {"noise", pseudoRandom(5000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(messageOf(row.bytes), NotAnArchive);
    }
}

TEST(Zip, RefusesAnArchiveWithNoEntry) {
    Bytes empty = fromText("PK\x05\x06");
    // The four signature bytes are padded with zeros to a full end record, whose entry counts are
    // therefore 0. It is a well-formed archive, which is why the message differs from the one for
    // noise.
    empty.resize(EndRecordSize, 0);
    EXPECT_EQ(messageOf(empty), NoEntry);
}

TEST(Zip, RefusesEveryTruncation) {
    const Bytes archive = ZipOneEntry("data.json", pseudoRandom(2000));
    // The lengths run from 0 to one byte short of the whole, so even the loss of the last byte
    // alone must be noticed.
    for (std::size_t length = 0; length < archive.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes truncated(archive.begin(), archive.begin() + length);
        EXPECT_EQ(messageOf(truncated), NotAnArchive);
    }
}

TEST(Zip, RefusesCorruptedArchives) {
    const Bytes archive = ZipOneEntry("data", Bytes(50000, 'x'));
    const std::size_t data = dataStart(archive);
    const std::size_t central = centralHeader(archive);
    struct Row {
        const char* name;
        std::size_t offset;
        // No mask is zero, so the XOR always changes the byte. For example, method 8 becomes 0x6B,
        // and 0x80 in the high byte of the name length adds 32768, which moves the start of the
        // data past the end of this small archive.
        std::uint8_t xorMask;
    };
    const Row rows[] = {
        {"first deflated byte", data, 0xFF},
        {"middle of the deflated data", data + (central - data) / 2, 0x10},
        {"second deflated byte", data + 1, 0x01},
        {"compression method", central + CentralMethod, 0x63},
        {"central directory signature", central, 0xFF},
        {"central directory offset", archive.size() - EndRecordSize + EndCentralOffset, 0x40},
        {"local header name length", LocalNameLength + 1, 0x80},
        {"stated compressed size", central + CentralCompressedSize, 0x55},
        {"stated checksum", central + CentralChecksum, 0x01},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes corrupted = archive;
        corrupted[row.offset] ^= row.xorMask;
        EXPECT_EQ(messageOf(corrupted), NotAnArchive);
    }
}

TEST(Zip, RefusesAnEntryBeyondTheCap) {
    const Bytes archive = ZipOneEntry("data", Bytes(1000, 'y'));
    // The cap is inclusive: 1000 bytes are refused at 999 and read at 1000.
    EXPECT_EQ(messageOf(archive, 999), TooLarge);
    EXPECT_EQ(UnzipFirstEntry(archive, nullptr, 1000), Bytes(1000, 'y'));
}

TEST(Zip, AnEntryLargerThanItsStatedSizeStopsAtTheCap) {
    // A small archive that inflates to 4 MB but claims to hold 10 bytes.
    Bytes archive = ZipOneEntry("data", Bytes(4 << 20, 0));
    // The size stands in both the local and the central header, so both are patched to keep them
    // in agreement. At 10 bytes the stated size passes the cap of 1 MB, and only counting the
    // inflated bytes can stop the entry.
    write32(archive, LocalSize, 10);
    write32(archive, centralHeader(archive) + CentralSize, 10);
    EXPECT_EQ(messageOf(archive, 1 << 20), TooLarge);
}

TEST(Zip, AnEntryIsReadWholeWhateverSizeItStates) {
    // 1 MB that packs far more than farm files do, so that even its true size is trusted only in
    // part, and the entry must grow past what was first allocated.
    Bytes content(1 << 20);
    // The pattern repeats every 251 bytes, so it packs well, yet a lost or doubled block of a
    // power-of-two size would shift it and show up in the comparison.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i % 251);
    const Bytes packed = ZipOneEntry("data", content);
    // Guards the premise of the test: the packed form must stay below 32768 bytes, a ratio of more
    // than 32 to 1.
    ASSERT_LT(packed.size() * 32, content.size());
    const struct {
        const char* name;
        std::uint32_t stated;
    } rows[] = {{"true size", static_cast<std::uint32_t>(content.size())},
                {"less than a chunk", 10},
                {"twice the true size", static_cast<std::uint32_t>(2 * content.size())}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes archive = packed;
        write32(archive, LocalSize, row.stated);
        write32(archive, centralHeader(archive) + CentralSize, row.stated);
        // The cap of 4 MB lies above the largest stated size, 2 MB, so no row can be refused for
        // what it states.
        EXPECT_EQ(UnzipFirstEntry(archive, nullptr, 4 << 20), content);
    }
}

TEST(Zip, AHugeStatedSizeIsRefusedWithoutAllocatingIt) {
    Bytes archive = ZipOneEntry("data", fromText("small"));
    // This stays below 0xFFFFFFFF, the value by which the ZIP format says that the size stands in
    // a ZIP64 field.
    write32(archive, LocalSize, 0xFFFFFFF0u);
    write32(archive, centralHeader(archive) + CentralSize, 0xFFFFFFF0u);
    // The content is only 5 bytes, so this refusal rests on the stated size alone.
    EXPECT_EQ(messageOf(archive, 1 << 30), TooLarge);
    // Without a cap to stop it, the stated size is no more than a hint: what the entry really
    // holds comes back, and nothing near 4 GB was reserved for it.
    EXPECT_EQ(UnzipFirstEntry(archive, nullptr, SIZE_MAX), fromText("small"));
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(Zip, AWholeArchiveGivesEveryEntryInOrderWithItsKind) {
    using testing::TestEntry;
    const std::string archive = testing::testArchive({{"index.htm", "home"},
                                                      {"pages/", "", TestEntry::Kind::Folder},
                                                      {"pages/a.htm", ""},
                                                      {"link", "/etc", TestEntry::Kind::Link}});
    const std::vector<ZipEntry> entries = UnzipAllEntries(bytesOf(archive));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Name, "index.htm");
    EXPECT_EQ(entries[0].Type, ZipEntry::Kind::File);
    EXPECT_EQ(entries[0].Content, bytesOf("home"));
    EXPECT_EQ(entries[1].Name, "pages/");
    EXPECT_EQ(entries[1].Type, ZipEntry::Kind::Folder);
    // An empty file is still a file; having no content does not make it a folder.
    EXPECT_EQ(entries[2].Type, ZipEntry::Kind::File);
    EXPECT_TRUE(entries[2].Content.empty());
    EXPECT_EQ(entries[3].Type, ZipEntry::Kind::Other);
    EXPECT_TRUE(entries[3].Content.empty()) << "a link is never read";
    // An end-of-central-directory record alone: an archive of no entries.
    EXPECT_TRUE(
        UnzipAllEntries(bytesOf(std::string("PK\x05\x06", 4) + std::string(18, '\0'))).empty());
}

TEST(Zip, AWholeArchiveIsCappedInEntriesAndInTotalSize) {
    // Three central records over one entry's data, as a bomb overlaps them: each entry alone is
    // within the archive's cap, together they pass it.
    const Bytes single = ZipOneEntry("a", Bytes(ZipEntryFloor / 2 + 1, 0));
    const std::size_t central = centralHeader(single);
    const std::size_t end = single.size() - EndRecordSize;
    // The copies of the central record are added behind the local part, so the directory still
    // begins at the same offset and the offset in the end record stays valid. Only the counts and
    // the directory size need patching.
    Bytes overlapped(single.begin(), single.begin() + static_cast<std::ptrdiff_t>(central));
    for (int i = 0; i < 3; ++i)
        overlapped.insert(overlapped.end(), single.begin() + static_cast<std::ptrdiff_t>(central),
                          single.begin() + static_cast<std::ptrdiff_t>(end));
    overlapped.insert(overlapped.end(), single.begin() + static_cast<std::ptrdiff_t>(end),
                      single.end());
    const std::size_t record = overlapped.size() - EndRecordSize;
    // Offsets 8 and 10 hold the entry count of this disk and of the whole archive. Writing the low
    // bytes is enough for 3, as the high bytes are already 0.
    overlapped[record + 8] = overlapped[record + 10] = 3;
    write32(overlapped, record + 12, static_cast<std::uint32_t>(3 * (end - central)));
    // Shows that the forged archive can be read, so the error below comes from the total and not
    // from a broken directory.
    ASSERT_EQ(UnzipFirstEntry(overlapped).size(), ZipEntryFloor / 2 + 1);
    try {
        UnzipAllEntries(overlapped);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), TooLarge);
    }
    // One entry more than the cap allows. The numbered names keep the entries distinct, so a
    // duplicate name cannot be what is refused.
    std::vector<testing::TestEntry> many(ZipEntryCountCap + 1);
    for (std::size_t i = 0; i < many.size(); ++i) many[i].name = std::to_string(i);
    try {
        UnzipAllEntries(bytesOf(testing::testArchive(many)));
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "The archive holds too many files");
    }
    // The first 40 bytes do not reach the end record, so there is no directory to find.
    EXPECT_THROW(UnzipAllEntries(Bytes(single.begin(), single.begin() + 40)), FileError);
}

}  // namespace
}  // namespace verdane
