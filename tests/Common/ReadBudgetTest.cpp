#include "Common/ReadBudget.h"

#include "Common/UndoHistogram.h"
#include "Common/UndoList.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    const std::vector<std::uint8_t> entry = taggedHistogramOfEmptyBins(5000000);
    EXPECT_EQ(entry.size(), 5000016u);
    const std::vector<std::uint8_t> archive = ZipOneEntry("data", entry);
    EXPECT_LT(archive.size(), 6000u);
    ChangeCounter root(nullptr);
    TUndoHist hist(&root);
    MemoryStream file(archive);
    try {
        hist.ReadStreamZipped(file);
        ADD_FAILURE() << "the bomb was read";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "The archive entry is too large");
    }
    EXPECT_EQ(ReadObjectsMade(), 0) << "the budget ends with the read";

    // Unzipped, the same forged list meets the budget instead, long before its end.
    MemoryStream plain(entry);
    try {
        hist.ReadStreamZipped(plain);
        ADD_FAILURE() << "the forged list was read";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "The file holds more than its size allows");
    }
}

TEST(ReadBudget, JsonItemsOfThreeBytesMeetTheBudget) {
    std::string json = "{\"dataList\": [";
    for (int k = 0; k < 200000; ++k) json += "{},";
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

TEST(ReadBudget, TheOutermostGuardSetsTheBudgetAndItEndsWithIt) {
    ChangeCounter root(nullptr);
    {
        const ReadBudgetGuard outer(0);
        {
            const ReadBudgetGuard inner(1u << 30);
            for (std::int64_t k = 0; k < ReadBudgetGuard::BaseObjects; ++k) ChargeReadObject();
        }
        EXPECT_EQ(ReadObjectsMade(), ReadBudgetGuard::BaseObjects);
        EXPECT_THROW(ChargeReadObject(), FileError) << "the inner guard did not widen the budget";
    }
    EXPECT_EQ(ReadObjectsMade(), 0);
    EXPECT_NO_THROW(TUndoList list(&root)) << "outside a read nothing is charged";
}

TEST(ReadBudget, ZipEntriesAreCappedByARatioToTheArchiveAndACeiling) {
    EXPECT_EQ(ZipEntryCapFor(0), ZipEntryFloor);
    EXPECT_EQ(ZipEntryCapFor(100000), 100000 * ZipEntryRatio);
    EXPECT_EQ(ZipEntryCapFor(std::size_t{1} << 30), ZipEntryCeiling);
    // 20 MB of zeros pack into some 20 KB: far beyond any farm's ratio.
    const std::vector<std::uint8_t> archive =
        ZipOneEntry("data", std::vector<std::uint8_t>(20u << 20, 0));
    ChangeCounter root(nullptr);
    TUndoHist hist(&root);
    MemoryStream file(archive);
    EXPECT_THROW(hist.ReadStreamZipped(file), FileError);
}

}  // namespace
}  // namespace verdane::test
