#include "Common/ReadBudget.h"

#include "Common/UndoHistogram.h"
#include "Common/UndoList.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::uint32_t TaggedMagic = 0x03044554;

// A histogram whose bin list claims `items` bins of one byte each (no children stored): in the
// tagged form every byte of the list makes a bin with its two values.
std::vector<std::uint8_t> taggedHistogramOfEmptyBins(std::uint32_t items) {
    MemoryStream list;
    TUndoObject::WriteInt(list, items);
    for (std::uint32_t k = 0; k < items; ++k) list.WriteUInt8(0);
    MemoryStream body;
    body.WriteUInt32(TaggedMagic);
    TUndoObject::WriteInt(body, 1);
    TUndoObject::WriteInt(body, static_cast<std::uint32_t>(list.Size()));
    TUndoObject::WriteInt(body, 6);  // DataList
    body.Write(list.Bytes().data(), list.Size());
    return body.Bytes();
}

TEST(ReadBudget, ASmallZippedFileCannotMakeMillionsOfObjects) {
    // 5,000,016 bytes of entry in some 5 KB of archive: once 5 million bins, 1.2 GB and 26 s.
    // Deflate's ratio lets the entry through; the memory its bins would take does not.
    const std::vector<std::uint8_t> entry = taggedHistogramOfEmptyBins(5000000);
    EXPECT_EQ(entry.size(), 5000016u);
    const std::vector<std::uint8_t> archive = ZipOneEntry("data", entry);
    EXPECT_LT(archive.size(), 6000u);
    ChangeCounter root(nullptr);
    for (const std::vector<std::uint8_t>* bytes : {&archive, &entry}) {
        SCOPED_TRACE(bytes == &archive ? "zipped" : "unzipped");
        TUndoHist hist(&root);
        MemoryStream file(*bytes);
        try {
            hist.ReadStreamZipped(file);
            ADD_FAILURE() << "the forged list was read";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "The file holds more than its size allows");
        }
        EXPECT_EQ(ReadBytesTaken(), 0) << "the budget ends with the read";
    }
}

TEST(ReadBudget, JsonItemsOfThreeBytesMeetTheBudget) {
    std::string json = "{\"dataList\": [";
    for (int k = 0; k < 2000000; ++k) json += "{},";
    json += "{}]}";
    ChangeCounter root(nullptr);
    TUndoHist hist(&root);
    MemoryStream file(json);
    EXPECT_THROW(hist.ReadJSONZipped(file), FileError);

    // A list of realistic size reads.
    std::string fewer = "{\"dataList\": [{\"amount\": 2, \"index\": 3}]}";
    MemoryStream small(fewer);
    hist.ReadJSONZipped(small);
    EXPECT_EQ(hist.GetData(3), 2.0f);
}

// The budget counts the heap the reading thread takes and gives back, whatever takes it.
TEST(ReadBudget, TheOutermostGuardSetsTheBudgetAndItCountsTheHeap) {
    ChangeCounter root(nullptr);
    {
        const ReadBudgetGuard outer(0);
        {
            const ReadBudgetGuard inner(std::size_t{1} << 30);
            auto block = std::make_unique<char[]>(ReadBudgetGuard::BaseBytes / 2);
            EXPECT_GE(ReadBytesTaken(), ReadBudgetGuard::BaseBytes / 2);
            EXPECT_NO_THROW(ChargeReadObject());
            block.reset();
            EXPECT_LT(ReadBytesTaken(), 4096) << "what is given back no longer counts";
        }
        std::vector<char> held(ReadBudgetGuard::BaseBytes + 1);
        EXPECT_THROW(ChargeReadObject(), FileError) << "the inner guard widened the budget";
        EXPECT_THROW(TUndoList list(&root), FileError) << "an object made checks the budget";
    }
    EXPECT_EQ(ReadBytesTaken(), 0);
    std::vector<char> outside(ReadBudgetGuard::BaseBytes + 1);
    EXPECT_EQ(ReadBytesTaken(), 0);
    EXPECT_NO_THROW(TUndoList list(&root)) << "outside a read nothing is charged";
    EXPECT_EQ(ReadBudgetGuard::BudgetFor(1000),
              ReadBudgetGuard::BaseBytes + 1000 * ReadBudgetGuard::BytesPerByte);
}

TEST(ReadBudget, ZipEntriesAreCappedAtDeflatesOwnRatioAndACeiling) {
    EXPECT_EQ(ZipEntryCapFor(0), ZipEntryFloor);
    EXPECT_EQ(ZipEntryCapFor(100000), 100000 * ZipEntryRatio);
    EXPECT_EQ(ZipEntryCapFor(std::size_t{1} << 30), ZipEntryCeiling);
    // 20 MB of zeros, deflate's best case, pack into some 20 KB: the cap takes what deflate can
    // write (it refused it at 100 times the archive).
    const std::vector<std::uint8_t> zeros(20u << 20, 0);
    const std::vector<std::uint8_t> archive = ZipOneEntry("data", zeros);
    EXPECT_GT(zeros.size(), archive.size() * 1000);
    EXPECT_EQ(UnzipFirstEntry(archive, nullptr, ZipEntryCapFor(archive.size())), zeros);
}

}  // namespace
}  // namespace verdane::test
