#include "Common/FarmHeader.h"

#include "Common/FileVersion.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A stand-in root that frames its tree with the farm header, as the farm does.
class TFramedRoot : public TTestNode {
public:
    explicit TFramedRoot(int padding = 0) : TTestNode(nullptr), m_padding(padding) {}
    std::size_t Size() const override {
        return 4u * static_cast<std::size_t>(m_padding) + 6 + TTestNode::Size();
    }
    void WriteStream2(MemoryStream& s) override {
        WriteFarmHeader(s, m_padding);
        TTestNode::WriteStream2(s);
    }
    void ReadStream2(MemoryStream& s) override {
        ReadingFileScope scope;
        ReadFarmHeader2(s, scope, m_padding);
        versionSeen = ReadFileVersion();
        TTestNode::ReadStream2(s);
    }
    void WriteStream(MemoryStream& s) override {
        WriteFarmHeaderLegacy(s, m_padding);
        TTestNode::WriteStream(s);
    }
    void ReadStream(MemoryStream& s) override {
        ReadingFileScope scope;
        ReadFarmHeaderLegacy(s, scope, m_padding);
        versionSeen = ReadFileVersion();
        TTestNode::ReadStream(s);
    }
    std::int16_t versionSeen = 0;

private:
    int m_padding;
};

TEST(FarmHeader, LayoutWithAndWithoutPadding) {
    RandSeedGuard seed(1);
    TFramedRoot plain, padded(2);
    MemoryStream a, b;
    plain.WriteStream2(a);
    padded.WriteStream2(b);
    EXPECT_EQ(hex(a.Bytes()).substr(0, 17), "42 1F 11 00 00 00");
    EXPECT_EQ(b.Size(), a.Size() + 8);
    EXPECT_EQ(hex(std::vector<std::uint8_t>(b.Bytes().begin() + 8, b.Bytes().begin() + 14)),
              "42 1F 11 00 00 00");
    EXPECT_EQ(plain.Size(), a.Size());
}

TEST(FarmHeader, FramedTreeRoundTripsInTaggedAndLegacyForms) {
    for (int padding : {0, 3}) {
        SCOPED_TRACE(padding);
        TFramedRoot source(padding);
        fill(source, "Farm", 2, 3.5f, true, 44000);
        for (bool zipped : {true, false}) {
            MemoryStream s;
            if (zipped)
                source.WriteStreamZipped2(s);
            else
                source.WriteStream(s);
            s.Seek(0);
            TFramedRoot copy(padding);
            copy.ReadStreamZipped(s);
            EXPECT_EQ(copy.FName.Value(), "Farm");
            EXPECT_EQ(copy.versionSeen, CurrentFileVersion);
            EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
        }
    }
}

TEST(FarmHeader, OldFormatSaveWritesItsVersion) {
    WriteFileVersionGuard old(OldFormatFileVersion);
    TFramedRoot source;
    MemoryStream s;
    source.WriteStream(s);
    EXPECT_EQ(hex(s.Bytes()).substr(0, 5), "CD 19");
    s.Seek(0);
    TFramedRoot copy;
    copy.ReadStream(s);
    EXPECT_EQ(copy.versionSeen, 6605);
}

// The signature is stored from version 6310, the file code and a reserved word from 6306.
std::string legacyHeader(std::int16_t version, std::int32_t fileCode) {
    MemoryStream s;
    s.WriteInt16(version);
    if (version >= 6310)
        s.Write(reinterpret_cast<const std::uint8_t*>("\xA9\0V\0E\0R\0D\0A\0"), 12);
    if (version >= 6306) {
        s.WriteInt32(fileCode);
        s.WriteInt32(0);
    }
    TTestNode body(nullptr);
    body.WriteStream(s);
    return s.AsString();
}

TEST(FarmHeader, LegacyHeaderErrors) {
    struct Row {
        const char* name;
        std::string bytes;
        const char* message;
    } rows[] = {
        {"too old", legacyHeader(5999, 17), "Unable to open this file (5999)"},
        {"far too new", legacyHeader(10001, 17), "Unable to open this file (10001)"},
        {"negative", legacyHeader(-3, 17), "Unable to open this file (-3)"},
        {"newer than this program", legacyHeader(8003, 17),
         "You will need to upgrade to a newer version in order to open this file - try \"Check for "
         "Updates\" "
         "in the Help menu."},
        {"other product", legacyHeader(8002, 5), "Verdane Dairy cannot open  files."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFramedRoot root;
        MemoryStream s(row.bytes);
        try {
            root.ReadStreamZipped(s);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
    }
}

TEST(FarmHeader, SignatureAndFileCodeAreReadFromTheirVersions) {
    for (std::int16_t version : {6000, 6305, 6306, 6309, 6310, 8002}) {
        SCOPED_TRACE(version);
        TFramedRoot root;
        MemoryStream s(legacyHeader(version, 17));
        root.ReadStream(s);
        EXPECT_EQ(root.versionSeen, version);
        EXPECT_EQ(s.Position(), s.Size());
    }
}

TEST(FarmHeader, TaggedHeaderChecksTheProductButNotTheVersion) {
    MemoryStream s;
    s.WriteUInt32(0x03044554);
    s.WriteInt16(9500);
    s.WriteInt32(17);
    s.WriteUInt8(0);
    s.Seek(0);
    TFramedRoot root;
    root.ReadStreamZipped(s);
    EXPECT_EQ(root.versionSeen, 9500);
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);

    MemoryStream other;
    other.WriteUInt32(0x03044554);
    other.WriteInt16(8002);
    other.WriteInt32(18);
    other.Seek(0);
    EXPECT_THROW(root.ReadStreamZipped(other), FileError);
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
}

}  // namespace
}  // namespace verdane::test
