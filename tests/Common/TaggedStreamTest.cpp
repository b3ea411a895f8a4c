/*
 * Checks the tagged binary form and the choice of reader by content. A tagged object is a count of
 * children followed by a size, an ID and a body for each, with these numbers in a variable-length
 * form. The first tests fix that number form, then the layout and the computed sizes, and after
 * that feed the reader entries built by hand, cut short or corrupted. The later ones write one
 * tree in every container form and read it back through ReadStreamZipped, using a probe object to
 * record which reader was called.
 */
#include "Common/FileVersion.h"
#include "Common/UndoObject.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace verdane::test {
namespace {

// Returns just the bytes WriteInt produces, so a row can check them against both the expected text
// and SizeOfInt.
std::vector<std::uint8_t> varint(std::uint32_t n) {
    MemoryStream s;
    TUndoObject::WriteInt(s, n);
    return s.Bytes();
}

TEST(Varint, BytesAndSizes) {
    // The rows sit on both sides of each limit. Up to 253 the value is its own byte; FE leads two
    // little-endian bytes up to 65534, and FF leads four. So 254 is FE, then FE 00, and 65535 is
    // FF, then FF FF 00 00.
    struct Row {
        std::uint32_t value;
        const char* bytes;
    } rows[] = {{0, "00"},
                {253, "FD"},
                {254, "FE FE 00"},
                {65534, "FE FE FF"},
                {65535, "FF FF FF 00 00"},
                {2147483647u, "FF FF FF FF 7F"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const auto bytes = varint(row.value);
        EXPECT_EQ(hex(bytes), row.bytes);
        EXPECT_EQ(static_cast<std::size_t>(TUndoObject::SizeOfInt(row.value)), bytes.size());
        MemoryStream s(bytes);
        EXPECT_EQ(TUndoObject::ReadInt(s), row.value);
        // Nothing left over means the reader took exactly as many bytes as the writer gave.
        EXPECT_EQ(s.Remaining(), 0u);
    }
}

TEST(Varint, NegativeThirtyTwoBitValueIsRefused) {
    // After the lead byte come four FF bytes, which are -1 as a signed number. The largest value
    // the rows above accept is 2147483647.
    MemoryStream s(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(TUndoObject::ReadInt(s), FileError);
}

// An object whose children are all nil, however many there are.
class TSparse : public TUndoObject {
public:
    // Child k sits at index 6k, so count must exceed 6 * (present - 1) for all of them to be
    // reached: 50 children end at index 294, within 300.
    TSparse(int count, int present) : TUndoObject(nullptr), m_count(count), m_values() {
        for (int i = 0; i < present; ++i) m_values.push_back(std::make_unique<TUndoByte>(this));
    }
    int ChildCount() const override { return m_count; }
    TUndoObject* GetChild(int i) const override {
        // Present children sit at every sixth index.
        if (i % 6 == 0 && i / 6 < static_cast<int>(m_values.size())) return m_values[i / 6].get();
        return nullptr;
    }

private:
    int m_count;
    std::vector<std::unique_ptr<TUndoByte>> m_values;
};

// Nil children are not counted, so five empty slots give the same single zero byte as no slots at
// all.
TEST(TaggedStream, EmptyAndAllNilObjectsWriteOneByte) {
    for (int count : {0, 5}) {
        SCOPED_TRACE(count);
        TSparse o(count, 0);
        MemoryStream s;
        o.WriteStream2(s);
        EXPECT_EQ(hex(s.Bytes()), "00");
        EXPECT_EQ(o.Size(), 1u);
    }
}

TEST(TaggedStream, FiftyOfThreeHundredChildrenCountInOneByte) {
    TSparse o(300, 50);
    MemoryStream s;
    o.WriteStream2(s);
    // The count covers the children written, not the slots. A count of 300 would need three bytes.
    EXPECT_EQ(s.Bytes()[0], 50);
    // 1 count byte + 50 x (size 1, ID 1 or 3 bytes, body 1)
    std::size_t expected = 1;
    // The ID here equals the index 6k. For k up to 42 it is at most 252 and takes one byte; the
    // seven from 258 to 294 take three. That makes 1 + 43 * 3 + 7 * 5 = 165 bytes.
    for (int k = 0; k < 50; ++k)
        expected += 1 + static_cast<std::size_t>(TUndoObject::SizeOfInt(6 * k)) + 1;
    EXPECT_EQ(o.Size(), expected);
    EXPECT_EQ(s.Size(), expected);
}

TEST(TaggedStream, BodyLayoutOfASmallTree) {
    TTestNode node(nullptr);
    // No sub is added, so of the eight rows Missing, Retired and Sub have nothing to write.
    fill(node, "Ab", 5, 0, false, 0);
    MemoryStream s;
    node.WriteStream2(s);
    // 5 children written (nil and retired slots left out); Name: size 3, ID 34, "Ab";
    // Count: size 4, ID 1, 05 00 00 00; Area ID 7; Flag ID 300 (FE 2C 01); When ID 70000.
    EXPECT_EQ(hex(s.Bytes()),
              "05 03 22 02 41 62 04 01 05 00 00 00 04 07 00 00 00 00 01 FE 2C 01 00 "
              "08 FF 70 11 01 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(node.Size(), s.Size());
}

TEST(TaggedStream, SizeMatchesBytesWrittenForNestedTrees) {
    TTestNode node(nullptr);
    // A text of 300 characters pushes its entry past 253 bytes, where the size field itself grows
    // from one byte to three. The nested nodes make Size work that out at several depths.
    fill(node, std::string(300, 'x').c_str(), 1, 2, true, 3);
    fill(node.AddSub(), "inner", 4, 5, false, 6);
    fill(node.Sub()->AddSub(), "deep", 7, 8, true, 9);
    MemoryStream s;
    node.WriteStream2(s);
    EXPECT_EQ(node.Size(), s.Size());
}

// Builds one tagged entry by hand. The size counts the body alone, not the ID: entry(34, {1, 'Z'})
// gives 02 22 01 5A.
std::vector<std::uint8_t> entry(std::uint32_t id, const std::vector<std::uint8_t>& body) {
    MemoryStream s;
    TUndoObject::WriteInt(s, static_cast<std::uint32_t>(body.size()));
    TUndoObject::WriteInt(s, id);
    s.Write(body.data(), body.size());
    return s.Bytes();
}

TEST(TaggedStream, UnknownAndNilIDsAreSkippedAndOrderDoesNotMatter) {
    MemoryStream s;
    // The count must match the number of entries below, because nothing else marks the end of the
    // object. ID 555 has no row in the table and ID 2 is a nil slot; 00 00 80 3F is 1.0 as a
    // little-endian single.
    s.WriteUInt8(5);
    for (const auto& e : {entry(1, {9, 0, 0, 0}), entry(555, {1, 2, 3}), entry(2, {7, 7, 7, 7}),
                          entry(7, {0, 0, 0x80, 0x3F}), entry(34, {1, 'Z'})})
        s.Write(e.data(), e.size());
    s.WriteUInt8(0xAA);  // what follows the object stays unread
    s.Seek(0);
    TTestNode node(nullptr);
    node.FFlag.SetValue(true);
    node.ReadStream2(s);
    EXPECT_EQ(node.FCount.Value(), 9);
    EXPECT_EQ(node.FArea.Value(), 1.0f);
    EXPECT_EQ(node.FName.Value(), "Z");
    EXPECT_TRUE(node.FFlag.Value());  // not in the stream: keeps its value
    EXPECT_EQ(s.ReadUInt8(), 0xAA);
}

TEST(TaggedStream, ChildThatLeavesBytesUnreadKeepsTheStreamAligned) {
    MemoryStream s;
    // The integer takes four of its six bytes. Unless the reader moves on to the end of the entry,
    // the first EE would be taken for the size of the next one.
    s.WriteUInt8(2);
    for (const auto& e : {entry(1, {9, 0, 0, 0, 0xEE, 0xEE}), entry(34, {1, 'Q'})})
        s.Write(e.data(), e.size());
    s.Seek(0);
    TTestNode node(nullptr);
    node.ReadStream2(s);
    EXPECT_EQ(node.FCount.Value(), 9);
    EXPECT_EQ(node.FName.Value(), "Q");
}

TEST(TaggedStream, ChildMayNotReadPastItsEntry) {
    MemoryStream s;
    s.WriteUInt8(2);
    // The text claims 5 bytes but its entry holds only 3; the next entry must not be eaten.
    for (const auto& e : {entry(34, {5, 'a', 'b'}), entry(1, {1, 0, 0, 0})})
        s.Write(e.data(), e.size());
    s.Seek(0);
    TTestNode node(nullptr);
    EXPECT_THROW(node.ReadStream2(s), FileError);
}

TEST(TaggedStream, SkipNextObjectPassesOneBody) {
    TTestNode node(nullptr);
    fill(node, "skip me", 1, 2, true, 3);
    MemoryStream s;
    node.WriteStream2(s);
    // A marker right behind the body: reading it next shows that the skip ended at the exact byte.
    s.WriteUInt8(0x5A);
    s.Seek(0);
    TUndoObject::SkipNextObject(s);
    EXPECT_EQ(s.ReadUInt8(), 0x5A);
}

// Every truncation and many corruptions of a valid body give a file error or read something,
// never a crash or an unbounded allocation.
TEST(TaggedStream, TruncatedAndCorruptBodiesFailCleanly) {
    TTestNode node(nullptr);
    fill(node, "Paddock 1", 42, 3.5f, true, 44159.5);
    fill(node.AddSub(), "inner", 4, 5, false, 6);
    MemoryStream good;
    node.WriteStream2(good);
    const auto bytes = good.Bytes();
    // Starts at 0, so an empty stream must fail too, and stops one byte short of the whole body.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        MemoryStream s(std::vector<std::uint8_t>(bytes.begin(),
                                                 bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        TTestNode target(nullptr);
        // The tagged reader passes over entries whose child is nil. With a sub in place the nested
        // bytes are really parsed.
        target.AddSub();
        EXPECT_THROW(target.ReadStream2(s), FileError);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 00 and 7F are plain one-byte numbers, while FE and FF announce longer ones, so counts,
        // sizes and IDs turn short, long or misaligned.
        for (std::uint8_t v : {0x00, 0x7F, 0xFE, 0xFF}) {
            auto corrupt = bytes;
            corrupt[i] = v;
            MemoryStream s(corrupt);
            TTestNode target(nullptr);
            target.AddSub();
            // A corrupt byte may still give a readable body, so no exception is required. Anything
            // other than FileError escapes and fails the test.
            try {
                target.ReadStream2(s);
            } catch (const FileError&) {
            }
        }
    }
}

// Round trips through every container, and detection by content -------------------------------

struct Form {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*write)(TTestNode&, MemoryStream&);
};

const Form forms[] = {
    {"zipped tagged", [](TTestNode& n, MemoryStream& s) { n.WriteStreamZipped2(s); }},
    {"raw tagged",
     [](TTestNode& n, MemoryStream& s) {
         // WriteStream2 writes the body alone, so the raw form needs its mark put in front.
         // Little-endian, this number becomes the bytes 54 45 04 03 that the detection test uses
         // as well.
         s.WriteUInt32(0x03044554);
         n.WriteStream2(s);
     }},
    {"raw legacy", [](TTestNode& n, MemoryStream& s) { n.WriteStream(s); }},
    {"zipped legacy", [](TTestNode& n, MemoryStream& s) { n.WriteStreamZipped(s); }},
    {"zipped JSON", [](TTestNode& n, MemoryStream& s) { n.WriteJSONZipped(s, {}, 0, {}, {}); }},
    {"raw JSON", [](TTestNode& n, MemoryStream& s) { s.Write(n.ToJSON()); }},
};

TEST(FileForms, EveryFormRoundTripsAndIsDetectedByContent) {
    TTestNode source(nullptr);
    // The quotes in the name force the JSON forms to escape and unescape.
    fill(source, "North \"block\"", -17, 2.25f, true, 44159);
    fill(source.AddSub(), "Inner", 4, 0.1f, false, 0);
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        MemoryStream s;
        form.write(source, s);
        s.Seek(0);
        TTestNode copy(nullptr);
        // The tagged reader skips a nil child instead of creating it, so the copy needs its sub
        // before reading. The legacy reader would make one itself.
        copy.AddSub();
        // Takes the raw forms as well as the zipped ones, despite its name.
        copy.ReadStreamZipped(s);
        EXPECT_EQ(copy.FName.Value(), "North \"block\"");
        EXPECT_EQ(copy.FCount.Value(), -17);
        EXPECT_EQ(copy.FArea.Value(), 2.25f);
        EXPECT_TRUE(copy.FFlag.Value());
        EXPECT_EQ(copy.FWhen.Value(), 44159);
        EXPECT_EQ(copy.Sub()->FName.Value(), "Inner");
        EXPECT_EQ(copy.Sub()->FArea.Value(), 0.1f);
        // Writing the copy again gives the same tagged bytes.
        MemoryStream a, b;
        source.WriteStream2(a);
        copy.WriteStream2(b);
        EXPECT_EQ(a.Bytes(), b.Bytes());
    }
}

// Records which reader the detection chose.
class TProbe : public TUndoObject {
public:
    TProbe() : TUndoObject(nullptr) {}
    void ReadStream(MemoryStream& s) override {
        // Set before reading, so the choice is still on record when the read below throws.
        chosen = "legacy";
        s.ReadInt32();  // the legacy body of a probe is one integer
    }
    void ReadStream2(MemoryStream&) override { chosen = "tagged"; }
    char ReadJSON(MemoryStream&) override {
        chosen = "json";
        return '\0';
    }
    std::string chosen;
};

TEST(FileForms, DetectionByContent) {
    // The JSON rows allow spaces, tabs, CR and LF around the brace, and one byte-order mark at the
    // very start. A form feed, a second or late mark, or braces with nothing between them go to
    // the legacy reader. The binary rows give their length explicitly, since a text constructor
    // would stop at the first zero byte.
    struct Row {
        const char* name;
        std::string content;
        const char* chosen;
    } rows[] = {
        {"json", "{\"a\": 1}", "json"},
        {"json after blanks", " \r\n { \n \"a\": 1}", "json"},
        {"empty braces", "{}xyz", "legacy"},
        {"tab before brace", "\t{\"a\": 1}", "json"},
        {"tabs around the brace", "\t\r\n{\n\t\"a\": 1}", "json"},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\": 1}", "json"},
        {"byte-order mark then white space", "\xEF\xBB\xBF \t\r\n{\r\n\t\"a\": 1}", "json"},
        {"byte-order mark after white space", " \xEF\xBB\xBF{\"a\": 1}", "legacy"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{\"a\": 1}", "legacy"},
        {"byte-order mark and empty braces", "\xEF\xBB\xBF{}", "legacy"},
        {"form feed before brace", "\f{\"a\": 1}", "legacy"},
        {"tagged magic", std::string("\x54\x45\x04\x03", 4) + '\0', "tagged"},
        {"plain bytes", std::string("\x01\x00\x00\x00", 4), "legacy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TProbe probe;
        MemoryStream s(row.content);
        probe.ReadStreamZipped(s);
        EXPECT_EQ(probe.chosen, row.chosen);
    }
}

TEST(FileForms, ShortRawStreamGoesToTheLegacyReaderAndFails) {
    TProbe probe;
    // Two bytes are fewer than the four-byte mark, so detection falls through to the legacy
    // reader, whose ReadInt32 then runs out of data.
    MemoryStream s(std::string("\x01\x02", 2));
    EXPECT_THROW(probe.ReadStreamZipped(s), StreamReadError);
    EXPECT_EQ(probe.chosen, "legacy");
}

TEST(FileForms, ZipEntryNameIsNotChecked) {
    const std::string json = "{\"a\": 1}";
    const auto archive =
        ZipOneEntry("anything.bin", std::vector<std::uint8_t>(json.begin(), json.end()));
    TProbe probe;
    MemoryStream s(archive);
    probe.ReadStreamZipped(s);
    EXPECT_EQ(probe.chosen, "json");
}

TEST(FileForms, DamagedZipIsAFileError) {
    TTestNode source(nullptr);
    fill(source, "x", 1, 1, true, 1);
    MemoryStream s;
    source.WriteStreamZipped2(s);
    auto bytes = s.Bytes();
    // A ZIP file keeps its directory at the end, so half the bytes still begin like an archive but
    // cannot be opened as one.
    bytes.resize(bytes.size() / 2);
    TTestNode copy(nullptr);
    MemoryStream damaged(bytes);
    EXPECT_THROW(copy.ReadStreamZipped(damaged), FileError);
}

TEST(FileForms, FilesAreWrittenWholeAndReadBack) {
    const auto folder = std::filesystem::temp_directory_path() / "verdane-file-forms";
    std::filesystem::create_directories(folder);
    TTestNode source(nullptr);
    fill(source, "Saved", 8, 8.5f, false, 40000);
    // The names pair by index with the five saves below, one for each way of writing; the loop
    // then loads them all through the same call.
    const std::string names[] = {"a.vdnd", "b.brk", "c.brkd", "d.json", "e.zip"};
    source.SaveToZipFile2((folder / names[0]).string());
    source.SaveToFile((folder / names[1]).string());
    source.SaveToZipFile((folder / names[2]).string());
    source.SaveToJSONFile((folder / names[3]).string(), {});
    source.SaveToZippedJSONFile((folder / names[4]).string(), {});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TTestNode copy(nullptr);
        copy.LoadFromFile((folder / name).string());
        EXPECT_EQ(copy.FName.Value(), "Saved");
        EXPECT_EQ(copy.FArea.Value(), 8.5f);
    }
    TTestNode missing(nullptr);
    // The folder exists but the file does not, and that too must surface as a FileError.
    EXPECT_THROW(missing.LoadFromFile((folder / "none.vdnd").string()), FileError);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace verdane::test
