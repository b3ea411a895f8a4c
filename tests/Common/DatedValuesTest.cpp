/*
 * Checks a series of dated values in which each item holds from its date until the next one.
 * Lookups by day, month or part of a month, setting, interpolation, shifting, undo and the stored
 * forms are all compared through one text rendering of the items. Setting a value also tidies the
 * series: an item equal to the one before it is removed, and several expected texts depend on
 * that. The fixture fixes the clock used by undo and supplies a root that counts changes.
 */
#include "Common/DatedValues.h"

#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "HostileInput.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

double day(int year, int month, int dayOfMonth) {
    return EncodeDate(year, month, dayOfMonth);
}

// "date=value" of every item, the date as a day number, in order.
std::string items(const TTemporalSingle& series) {
    std::string out;
    for (int i = 0; i < series.Count(); ++i) {
        // The cast is unchecked; it relies on a TTemporalSingle holding TDatedSingle items.
        const auto& item = static_cast<const TDatedSingle&>(*series.Items(i));
        if (!out.empty()) out += ' ';
        out += FloatToStrG(item.Date(), 15, '.') + "=" + FloatToStrG(item.Value(), 8, '.');
    }
    return out;
}

class DatedTest : public ::testing::Test {
protected:
    // The clock member is built before this body runs, so the undo clock is reset with the time
    // already fixed at 45000. The destructor's body likewise runs before the override is removed.
    DatedTest() : clock(45000.0) { ResetUndoClock(); }
    ~DatedTest() override { ResetUndoClock(); }

    ClockOverride clock;
    ChangeCounter root{nullptr};
};

TEST_F(DatedTest, AnEmptySeriesAnswersZero) {
    TTemporalSingle series(&root);
    EXPECT_EQ(series.GetByDate(44000), 0.0f);
    EXPECT_EQ(series.GetByMonth(202006), 0.0f);
    EXPECT_FALSE(series.AnyInRange(0, 1e6));
    EXPECT_EQ(series.LastItem(), nullptr);
    EXPECT_EQ(series.ItemOnOrBefore(44000), nullptr);
}

TEST_F(DatedTest, SettingInsertsInDateOrderAndMergesEqualNeighbours) {
    TTemporalSingle series(&root);
    series.SetByDate(100, 5);
    series.SetByDate(200, 7);
    series.SetByDate(50, 2);
    EXPECT_EQ(items(series), "50=2 100=5 200=7");
    series.SetByDate(150, 6);
    EXPECT_EQ(items(series), "50=2 100=5 150=6 200=7");
    // The last item on or before the date answers, here the one at 150. A date before the first
    // item gives 0, and one after the last gives the last value.
    EXPECT_EQ(series.GetByDate(199.9), 6.0f);
    EXPECT_EQ(series.GetByDate(49), 0.0f);
    EXPECT_EQ(series.GetByDate(1e6), 7.0f);
    series.SetByDate(150, 5);
    EXPECT_EQ(items(series), "50=2 100=5 200=7") << "the value already in force merges away";
    series.SetByDate(100.5, 9);
    EXPECT_EQ(items(series), "50=2 100=5 100.5=9 200=7");
    // DateInt drops the time of day: the item at 100.5 is on day 100 and yet separate from the
    // item at 100.
    EXPECT_EQ(series.Items(2)->DateInt(), 100);
    series.SetByDate(200, 9);
    EXPECT_EQ(items(series), "50=2 100=5 100.5=9");
    EXPECT_EQ(series.Tidy(), 3);
}

TEST_F(DatedTest, FindOrAddItemAndWholeDays) {
    TTemporalSingle series(&root);
    TDatedItem* first = series.FindOrAddItem(10);
    // A second call with the same date returns the existing item. The pointer also has to stay
    // valid while items are inserted in front of it, as it is used again below.
    EXPECT_EQ(series.FindOrAddItem(10), first);
    TDatedItem* middle = series.FindOrAddItem(5);
    EXPECT_EQ(series.Items(0), middle);
    series.FindOrAddItem(7);
    EXPECT_EQ(items(series), "5=0 7=0 10=0") << "no tidying without a set";
    first->SetDateInt(12);
    EXPECT_EQ(first->Date(), 12.0);
    EXPECT_EQ(series.LastItem(), first);
}

TEST_F(DatedTest, MonthsAndPartsAreMeansOfTheirDays) {
    TTemporalSingle series(&root);
    series.SetByDate(day(2020, 6, 1), 3);
    series.SetByDate(day(2020, 6, 16), 6);
    // June has 15 days at 3 and 15 at 6, so the mean is 4.5. Part 1 is days 1 to 10, all 3; part 2
    // is days 11 to 20, five of each, so 4.5; part 3 is the rest, all 6.
    EXPECT_EQ(series.GetByMonth(202006), 4.5f);
    EXPECT_EQ(series.GetBySubMonth(202006, 1), 3.0f);
    EXPECT_EQ(series.GetBySubMonth(202006, 2), 4.5f);
    EXPECT_EQ(series.GetBySubMonth(202006, 3), 6.0f);
    EXPECT_EQ(series.GetBySubMonth(202006, 7), 4.5f) << "any other sub-code is the whole month";
    EXPECT_EQ(series.GetByMonth(202005), 0.0f);
    EXPECT_THROW(series.GetByMonth(202013), ConvertError);
    EXPECT_THROW(series.SetBySubMonth(202000, 1, 2), ConvertError);

    TTemporalSingle before(&root);
    before.SetByDate(day(2020, 5, 3), 2);
    // Setting a month adds one item on its first day, and the value then runs on until the next
    // item. Part 2 of July likewise starts on the 11th and still holds on the 21st.
    before.SetByMonth(202006, 8);
    EXPECT_EQ(items(before), FloatToStrG(day(2020, 5, 3), 15, '.') + "=2 " +
                                 FloatToStrG(day(2020, 6, 1), 15, '.') + "=8");
    EXPECT_EQ(before.GetByDate(day(2020, 9, 1)), 8.0f) << "nothing restores the day after";
    before.SetBySubMonth(202007, 2, 1);
    EXPECT_EQ(before.GetByDate(day(2020, 7, 10)), 8.0f);
    EXPECT_EQ(before.GetByDate(day(2020, 7, 11)), 1.0f);
    EXPECT_EQ(before.GetByDate(day(2020, 7, 21)), 1.0f);
}

TEST_F(DatedTest, InterpolationSetsEveryDayOnTheLine) {
    TTemporalSingle series(&root);
    // Zeroed so that the count below covers the interpolation alone.
    root.changes = 0;
    series.InterpolateBetween(1000, 1010, 20, 30);
    EXPECT_EQ(
        items(series),
        "1000=20 1001=21 1002=22 1003=23 1004=24 1005=25 1006=26 1007=27 1008=28 1009=29 1010=30");
    EXPECT_EQ(root.changes, 1) << "the series' notification is suspended for the walk";

    TTemporalSingle thirds(&root);
    thirds.InterpolateBetween(0, 3, 0, 1);
    // The quotient is formed in double and narrowed once, so the expected value has to be built
    // the same way to match exactly.
    EXPECT_EQ(thirds.GetByDate(1), static_cast<float>(1.0 / 3));
    EXPECT_EQ(thirds.GetByDate(3), 1.0f);

    TTemporalSingle same(&root);
    // With equal dates there is no slope to divide out, and the day takes the first value. With
    // the end before the start nothing is set.
    same.InterpolateBetween(5, 5, 4, 9);
    EXPECT_EQ(items(same), "5=4");
    same.InterpolateBetween(9, 5, 1, 2);
    EXPECT_EQ(items(same), "5=4");
}

TEST_F(DatedTest, ApplyDeltaFromShiftsLaterItems) {
    struct Row {
        const char* name;
        float newValue;
        bool allowNegative;
        const char* expected;
    } rows[] = {{"up by one: the first later item merges", 5, false, "10=4 30=2"},
                {"down to zero: clamped, the second merges", 0, false, "10=4 20=0"},
                {"down, negatives allowed", 0, true, "10=4 20=-1 30=-3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TTemporalSingle series(&root);
        series.SetByDate(10, 4);
        series.SetByDate(20, 3);
        series.SetByDate(30, 1);
        // The value in force on day 15 is 4, so a new value of 5 shifts later items by +1: 20
        // becomes 4 and merges with 10, and 30 becomes 2. A new value of 0 shifts by -4, giving -1
        // and -3, or 0 and 0 when negatives are not allowed. No item is added on day 15 itself.
        series.ApplyDeltaFrom(15, row.newValue, row.allowNegative);
        EXPECT_EQ(items(series), row.expected);
    }
    TTemporalSingle exact(&root);
    exact.SetByDate(10, 4);
    exact.SetByDate(20, 3);
    // An item exactly on the date is shifted too: 3 + (8 - 3) = 8.
    exact.ApplyDeltaFrom(20, 8, false);
    EXPECT_EQ(items(exact), "10=4 20=8");
}

TEST_F(DatedTest, AnyInRange) {
    TTemporalSingle series(&root);
    series.SetByDate(10, 2);
    series.SetByDate(20, 0);
    series.SetByDate(40, 5);
    struct Row {
        const char* name;
        double date1, date2;
        bool expected;
    } rows[] = {{"in force at the start, no item inside", 12, 15, true},
                {"zero in force and inside", 20, 39, false},
                {"an item inside", 25, 40, true},
                {"before any item", 0, 9, false},
                {"after the last", 100, 200, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(series.AnyInRange(row.date1, row.date2), row.expected);
    }
}

TEST_F(DatedTest, MoveYear2KeepsTheTimeAndClampsTheDay) {
    TTemporalSingle series(&root);
    // 2021 has no 29 February, so this item goes to the 28th and keeps its quarter day.
    series.SetByDate(day(2020, 2, 29) + 0.25, 1);
    series.SetByDate(day(2020, 6, 1), 3);
    series.SetByDate(day(2020, 7, 1), 2);
    series.MoveYear2(1);
    EXPECT_EQ(items(series), FloatToStrG(day(2021, 2, 28) + 0.25, 15, '.') + "=1 " +
                                 FloatToStrG(day(2021, 6, 1), 15, '.') + "=3 " +
                                 FloatToStrG(day(2021, 7, 1), 15, '.') + "=2");
}

TEST_F(DatedTest, UndoReturnsTheSeries) {
    TTemporalSingle series(&root);
    series.SetByDate(10, 4);
    series.SaveSnapshot();
    clock.Set(45000.1);
    series.InterpolateBetween(20, 25, 1, 6);
    series.SetByDate(10, 3);
    // The time lies between the snapshot at 45000 and the edits at 45000.1, so both edits are
    // taken back. The six interpolated items are then no longer held, which leaves one.
    series.Undo(45000.05);
    EXPECT_EQ(items(series), "10=4");
    EXPECT_EQ(series.List().HeldCount(), 1);
    series.Clear();
    EXPECT_EQ(series.Count(), 0);
}

TEST_F(DatedTest, StoredForms) {
    TTemporalSingle series(&root);
    series.SetByDate(44000.5, 3);

    MemoryStream legacy;
    series.WriteStream(legacy);
    // A 4-byte count, an 8-byte date and a 4-byte value, low byte first.
    EXPECT_EQ(hex(legacy.Bytes()), "01 00 00 00 00 00 00 00 10 7C E5 40 00 00 40 40");
    legacy.Seek(0);
    TTemporalSingle fromLegacy(&root);
    fromLegacy.ReadStream(legacy);
    EXPECT_EQ(items(fromLegacy), "44000.5=3");

    MemoryStream tagged;
    series.WriteStream2(tagged);
    EXPECT_EQ(tagged.Size(), series.Size());
    EXPECT_EQ(hex(tagged.Bytes()),
              "01 12 00 01 02 08 00 00 00 00 00 10 7C E5 40 04 01 00 00 40 40");
    tagged.Seek(0);
    TTemporalSingle fromTagged(&root);
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(items(fromTagged), "44000.5=3");

    const std::string json = series.ToJSON();
    EXPECT_EQ(json,
              "{\r\n"
              "  \"list\":\r\n"
              "  [\r\n"
              "    {\r\n"
              "      \"date\": \"2020-06-18\",\r\n"
              "      \"value\": 3\r\n"
              "    }\r\n"
              "  ]\r\n"
              "}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(json));
    TTemporalSingle fromJson(&root);
    MemoryStream text(json);
    fromJson.ReadJSON(text);
    EXPECT_EQ(items(fromJson), "44000=3") << "the date's JSON text holds the day only";

    std::string xml;
    series.WriteXML(xml, "Animals", 0, {});
    EXPECT_EQ(xml,
              "<Animals>\r\n"
              "  <list>\r\n"
              "    <DatedSingle>\r\n"
              "      <date>2020-06-18</date>\r\n"
              "      <value>3</value>\r\n"
              "    </DatedSingle>\r\n"
              "  </list>\r\n"
              "</Animals>\r\n");

    // Both bodies promise more than they hold: the second has its full date but one byte of the
    // four in its value. The read has to end in StreamReadError and not in a huge allocation or a
    // half-filled item.
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } rows[] = {{"huge count", {0x00, 0x00, 0x00, 0x10, 0x00}},
                {"truncated item",
                 {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x7C, 0xE5, 0x40, 0x00}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream hostile(row.bytes);
        TTemporalSingle rejected(&root);
        EXPECT_THROW(rejected.ReadStream(hostile), StreamReadError);
    }
}

TEST_F(DatedTest, GarbageEndsInTheSystemsErrors) {
    // Wraps a reader into a callback that builds a fresh series for each input, reads it and then
    // uses the series, so that odd contents which were accepted are exercised too. The inner
    // lambda copies the function pointer because it outlives this call.
    auto into = [this](void (*read)(TTemporalSingle&, MemoryStream&)) {
        return [this, read](MemoryStream& s) {
            TTemporalSingle series(&root);
            read(series, s);
            series.GetByMonth(190001);
            series.AnyInRange(-10, 10);
            series.SetByDate(44000, 1);
        };
    };
    auto legacyRead = [](TTemporalSingle& series, MemoryStream& s) { series.ReadStream(s); };
    auto taggedRead = [](TTemporalSingle& series, MemoryStream& s) { series.ReadStream2(s); };
    auto jsonRead = [](TTemporalSingle& series, MemoryStream& s) { series.ReadJSON(s); };
    feedBinaryGarbage(into(legacyRead));
    feedBinaryGarbage(into(taggedRead));
    feedJsonGarbage(into(jsonRead));

    TTemporalSingle valid(&root);
    // Neighbouring values differ, so none merge and all six items reach the stored bodies that are
    // then mutated.
    for (int i = 0; i < 6; ++i) valid.SetByDate(44000.5 + i, static_cast<float>(i + 1));
    MemoryStream legacy;
    valid.WriteStream(legacy);
    feedMutations(legacy.Bytes(), into(legacyRead));
    MemoryStream tagged;
    valid.WriteStream2(tagged);
    feedMutations(tagged.Bytes(), into(taggedRead));
}

}  // namespace
}  // namespace verdane::test
