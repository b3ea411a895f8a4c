/*
 * Checks a block's fertiliser records: the defaults of a new one, the limit on its area, and their
 * legacy, tagged and JSON forms. Records are made in the list of one block and read back into the
 * lists of others, so nothing left in the source can make a failed read look right.
 */
#include "land/FertiliserList.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FertiliserListTest : public ::testing::Test {
protected:
    // A new record takes the first day of the displayed calendar as its date, so the start is
    // fixed at July 2019 before any record is added.
    FertiliserListTest() { land.farm.FarmCal()->Display()->SetStart1Code(201907); }
    TFertiliserList& list() { return block.Fertilisers(); }
    // The list creates the record and returns it as a general item. The cast holds because this
    // list makes fertiliser records.
    TFertiliser& add() { return *static_cast<TFertiliser*>(list().AddItem()); }

    LandFarm land;
    TPastoralBlock& block = land.addBlock("North");
};

TEST_F(FertiliserListTest, ANewRecordHasItsDefaultsAndAUniqueName) {
    TFertiliser& first = add();
    EXPECT_EQ(first.Name(), "Fertiliser");
    EXPECT_EQ(first.Code(), 'Q');
    EXPECT_EQ(first.Date(), EncodeDate(2019, 7, 1));
    EXPECT_EQ(first.Area(), 0.0f);
    EXPECT_EQ(first.Rate(), 0.0f);
    EXPECT_EQ(first.Cost(), 0.0f);
    EXPECT_EQ(first.Product(), "");
    EXPECT_EQ(add().Name(), "Fertiliser 2");
}

// Starting from 12 tells the two outcomes apart: an ignored call would leave 12, while a negative
// value has to give 0.
TEST_F(FertiliserListTest, ANegativeAreaBecomesZero) {
    TFertiliser& record = add();
    record.SetArea(12.0f);
    record.SetArea(-4.0f);
    EXPECT_EQ(record.Area(), 0.0f);
}

TEST_F(FertiliserListTest, ALegacyRecordKeepsEveryField) {
    TFertiliser& record = add();
    record.SetName("Autumn");
    record.SetProduct("Superphosphate");
    record.SetRate(250.0f);
    record.SetArea(32.5f);
    record.SetCost(1875.0f);
    record.SetDate(EncodeDate(2020, 3, 14));
    MemoryStream s;
    list().WriteStream(s);

    Bytes expected;
    // The stored order differs from the order of the setters: the count, a word of 0, then name,
    // area, cost, date as a double, product and rate.
    expected.i32(1).i32(0).text("Autumn").f32(32.5f).f32(1875.0f);
    expected.s.WriteDouble(EncodeDate(2020, 3, 14));
    expected.text("Superphosphate").f32(250.0f);
    EXPECT_EQ(hex(s.Bytes()), hex(expected.s.Bytes()));

    // The leading word is skipped whatever it holds.
    std::vector<std::uint8_t> bytes = s.Bytes();
    // The count fills bytes 0 to 3, so index 4 is the first byte of the skipped word.
    bytes[4] = 7;
    TFertiliserList& copy = land.addBlock("South").Fertilisers();
    MemoryStream in(bytes);
    ReadingFileScope scope;
    scope.SetVersion(OldFormatFileVersion);
    copy.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(copy.Count(), 1);
    const TFertiliser& read = *copy.Get(0);
    EXPECT_EQ(read.Name(), "Autumn");
    EXPECT_EQ(read.Product(), "Superphosphate");
    EXPECT_EQ(read.Rate(), 250.0f);
    EXPECT_EQ(read.Area(), 32.5f);
    EXPECT_EQ(read.Cost(), 1875.0f);
    EXPECT_EQ(read.Date(), EncodeDate(2020, 3, 14));

    // Tries every shorter length, from no bytes to one byte missing, so a cut inside any field
    // must raise the error. It comes last because these reads go into the list checked above.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        MemoryStream truncated(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_THROW(copy.ReadStream(truncated), FileError) << cut;
    }
}

TEST_F(FertiliserListTest, TaggedAndJSONFormsKeepEveryField) {
    TFertiliser& record = add();
    record.SetProduct("Urea");
    record.SetRate(100.0f);
    record.SetArea(10.0f);
    record.SetCost(900.0f);
    record.SetDate(EncodeDate(2019, 9, 3));
    const std::string json = list().ToJSON();
    for (const char* key : {"\"area\"", "\"cost\"", "\"date\"", "\"product\"", "\"rate\""})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    MemoryStream tagged;
    list().WriteStream2(tagged);
    // The size the list reports must equal what it writes, to the byte.
    EXPECT_EQ(tagged.Size(), list().Size());

    TFertiliserList& fromTagged = land.addBlock("South").Fertilisers();
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    // Comparing the JSON text checks all the stored fields at once.
    EXPECT_EQ(fromTagged.ToJSON(), json);
    TFertiliserList& fromJSON = land.addBlock("East").Fertilisers();
    MemoryStream s(json);
    fromJSON.ReadJSON(s);
    EXPECT_EQ(fromJSON.ToJSON(), json);
    ASSERT_EQ(fromJSON.Count(), 1);
    // Read directly as well, because equal texts would not reveal a value that was already wrong
    // in the first one.
    EXPECT_EQ(fromJSON.Get(0)->Product(), "Urea");
    EXPECT_EQ(fromJSON.Get(0)->Date(), EncodeDate(2019, 9, 3));
}

}  // namespace
}  // namespace verdane::test
