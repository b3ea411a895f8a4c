/*
 * Checks an array of twelve monthly values: access by month, change events, means, undo,
 * conversion to and from a series of dated values, and its stream, JSON and XML forms. Much of it
 * turns on how many events an operation fires, since SetMean reports one change for the whole
 * array while CopyFromAnnual reports each month. The fixture fixes the time and resets the undo
 * clock around each test, so that snapshots and undo times are predictable. The last test feeds
 * damaged input to the readers.
 */
#include "Common/TwelveMonth.h"

#include "Common/AnnualSingle.h"
#include "Common/UndoClock.h"
#include "HostileInput.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

std::string months(const TUndoSingle12& array) {
    std::string out;
    for (int i = 1; i <= 12; ++i) {
        if (i > 1) out += ' ';
        out += FloatToStrG(array.GetValue(i), 8, '.');
    }
    return out;
}

// Lists items as day=value, so one string shows both where a value starts and how many items were
// stored.
std::string twelveMonthItems(const TAnnualSingle& series) {
    std::string out;
    for (int i = 0; i < series.Count(); ++i) {
        const auto& item = static_cast<const TAnnualSingleItem&>(*series.GetItem(i));
        if (!out.empty()) out += ' ';
        out += std::to_string(item.Day()) + "=" + FloatToStrG(item.Value(), 8, '.');
    }
    return out;
}

class TwelveMonthTest : public ::testing::Test {
protected:
    // The clock member is built before this body runs, so the undo clock is reset under the fixed
    // time. The destructor resets it again while the override still exists.
    TwelveMonthTest() : clock(45000.0) { ResetUndoClock(); }
    ~TwelveMonthTest() override { ResetUndoClock(); }

    ClockOverride clock;
    ChangeCounter root{nullptr};
};

TEST_F(TwelveMonthTest, NewArrayAndMonthAccess) {
    TUndoSingle12 array(&root);
    EXPECT_EQ(months(array), "0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(array.Format(), "0.0");
    EXPECT_TRUE(array.Empty());
    array.SetValue(3, 2.5f);
    // The code is a year followed by a two-digit month: 202011 addresses month 11, whatever the
    // year.
    array.SetByCode(202011, 4);
    EXPECT_EQ(array.GetByCode(202103), 2.5f);
    EXPECT_EQ(array.GetValue(11), 4.0f);
    EXPECT_THROW(array.GetValue(0), Error);
    EXPECT_THROW(array.SetValue(13, 1), Error);
    // The last two digits are 00, which gives month 0 and fails like any month outside 1 to 12.
    EXPECT_THROW(array.GetByCode(202000), Error);
}

TEST_F(TwelveMonthTest, MeanSetsEveryMonthAndFiresOnce) {
    TUndoSingle12 array(&root);
    int events = 0;
    array.SetOnValueChanged([&events](TUndoSingle12&) { ++events; });
    array.SetMean(0);
    EXPECT_EQ(events, 0) << "every month already holds it";
    array.SetMean(10.8f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(months(array), "10.8 10.8 10.8 10.8 10.8 10.8 10.8 10.8 10.8 10.8 10.8 10.8");
    EXPECT_TRUE(array.Invariant());
    EXPECT_EQ(array.AsString(), "10.8");
    array.SetValue(5, 11);
    EXPECT_EQ(events, 2);
    // Writing the value a month already holds is no change and fires nothing.
    array.SetValue(5, 11);
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(array.Invariant());
    // Once months differ, the text is the lowest and highest value, each in the array's format.
    EXPECT_EQ(array.AsString(), "10.8 - 11.0");
    EXPECT_EQ(array.Min(), 10.8f);
    EXPECT_EQ(array.Max(), 11.0f);
    array.SetFormat("0.00");
    EXPECT_EQ(array.AsString(), "10.80 - 11.00");
    events = 0;
    array.SetMean(10.8f);
    EXPECT_EQ(events, 1) << "one month changed";
    EXPECT_TRUE(static_cast<bool>(array.OnValueChanged())) << "the handler is back after the walk";
}

TEST_F(TwelveMonthTest, MeanSumsTwelfthsInSinglePrecision) {
    TUndoSingle12 array(&root);
    for (int i = 1; i <= 12; ++i) array.SetValue(i, static_cast<float>(i));
    // 78 / 12 = 6.5, and here rounding of the twelfths leaves no trace.
    EXPECT_EQ(array.Mean(), 6.5f);
    array.SetMean(10.8f);
    // The mean need not return the value just set: 10.8 as a single is about 10.8000002, and the
    // rounded sum ends one step below it.
    EXPECT_EQ(array.Mean(), 10.799999237060547f) << "twelve twelfths summed as singles";
    for (int i = 1; i <= 12; ++i) array.SetValue(i, static_cast<float>(i));
    EXPECT_EQ(array.AsString(), "1.0 - 12.0");

    TUndoSingle12 nan(&root);
    nan.SetValue(7, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(nan.Invariant());
    TUndoSingle12 nanFirst(&root);
    // NaN is unequal even to itself, so twelve NaN months do not count as invariant.
    nanFirst.SetMean(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(nanFirst.Invariant());
}

TEST_F(TwelveMonthTest, ConversionsWithAnnualSeries) {
    TUndoSingle12 array(&root);
    array.SetMean(10.8f);
    TAnnualSingle annual(&root);
    annual.SetValueAt(1, 3);
    // These two items must be gone after the copy, which replaces the series instead of merging
    // into it.
    annual.SetValueAt(100, 4);
    array.CopyToAnnual(annual);
    EXPECT_EQ(twelveMonthItems(annual), "1=10.8") << "twelve equal months leave one item on day 1";

    array.SetValue(2, 12);
    array.SetValue(3, 12);
    array.SetValue(12, 9);
    array.CopyToAnnual(annual);
    // An item is stored where the value changes. February and March share day 32, April returns to
    // 10.8 on day 31 + 28 + 31 + 1 = 91, and December starts on day 335; the year has 365 days.
    EXPECT_EQ(twelveMonthItems(annual), "1=10.8 32=12 91=10.8 335=9");

    TAnnualSingle one(&root);
    one.SetValueAt(1, 7.5f);
    int events = 0;
    array.SetOnValueChanged([&events](TUndoSingle12&) { ++events; });
    root.changes = 0;
    array.CopyFromAnnual(one);
    EXPECT_EQ(months(array), "7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5");
    // No month held 7.5 before, so all twelve fire the array's own handler, while the parent hears
    // of a single change.
    EXPECT_EQ(events, 12);
    EXPECT_EQ(root.changes, 1) << "the array's notification is suspended for the copy";

    TAnnualSingle mixed(&root);
    mixed.SetValueAt(1, 4);
    mixed.SetValueAt(46, 10);
    array.CopyFromAnnual(mixed);
    EXPECT_EQ(array.GetValue(1), 4.0f);
    // February covers days 32 to 59. The value is 4 for days 32 to 45 and 10 for days 46 to 59, 14
    // days each, so the mean is 7.
    EXPECT_EQ(array.GetValue(2), 7.0f);
    EXPECT_EQ(array.GetValue(3), 10.0f);
}

TEST_F(TwelveMonthTest, UndoGoesThroughTheMonths) {
    TUndoSingle12 array(&root);
    array.SetMean(5);
    array.SaveSnapshot();
    // The snapshot belongs to time 45000.0 and both changes to 45000.1. Undoing to 45000.05 falls
    // between them and must take back both.
    clock.Set(45000.1);
    array.SetValue(4, 6);
    array.SetMean(8);
    array.Undo(45000.05);
    EXPECT_EQ(months(array), "5 5 5 5 5 5 5 5 5 5 5 5");
}

TEST_F(TwelveMonthTest, LegacyForms) {
    TUndoSingle12 array(&root);
    for (int i = 1; i <= 12; ++i) array.SetValue(i, static_cast<float>(i));
    MemoryStream body;
    array.WriteStream(body);
    // Twelve singles of four bytes with nothing before or between them, low byte first.
    ASSERT_EQ(body.Size(), 48u);
    EXPECT_EQ(hex(std::vector<std::uint8_t>(body.Bytes().begin(), body.Bytes().begin() + 8)),
              "00 00 80 3F 00 00 00 40");
    // Writing left the position at the end, so it must go back before the same stream can be read.
    body.Seek(0);
    TUndoSingle12 copy(&root);
    copy.ReadStream(body);
    EXPECT_EQ(months(copy), months(array));
    // Empty says nothing about the values held: this read fills twelve months and leaves it true,
    // whereas ReadStream2 turns it false.
    EXPECT_TRUE(copy.Empty());

    MemoryStream single;
    array.WriteAsSingle(single);
    // The single value written is January's 1.0, not the mean of 6.5.
    EXPECT_EQ(hex(single.Bytes()), "00 00 80 3F");
    // These bytes are the single 7.5, low byte first.
    MemoryStream seven(std::vector<std::uint8_t>{0x00, 0x00, 0xF0, 0x40});
    int events = 0;
    copy.SetOnValueChanged([&events](TUndoSingle12&) { ++events; });
    copy.ReadAsSingle(seven);
    EXPECT_EQ(months(copy), "7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5 7.5");
    EXPECT_EQ(copy.Mean(), 7.5f);
    // January takes the value without firing the handler, so eleven events remain although twelve
    // months changed.
    EXPECT_EQ(events, 11) << "February to December go through SetValue";

    // One byte short of the 48 needed, so the read fails in the last month.
    MemoryStream shortBody(std::vector<std::uint8_t>(47, 0));
    EXPECT_THROW(copy.ReadStream(shortBody), StreamReadError);
}

TEST_F(TwelveMonthTest, TaggedJsonAndXmlForms) {
    TUndoSingle12 array(&root);
    array.SetMean(1);
    array.SetValue(12, 2.5f);
    MemoryStream tagged;
    array.WriteStream2(tagged);
    EXPECT_EQ(tagged.Size(), array.Size());
    // One leading byte, then six bytes for each month: two ahead of the four-byte value, 73 in
    // all.
    EXPECT_EQ(tagged.Size(), 1u + 12 * 6);
    EXPECT_EQ(hex(std::vector<std::uint8_t>(tagged.Bytes().begin(), tagged.Bytes().begin() + 7)),
              "0C 04 00 00 00 80 3F");
    tagged.Seek(0);
    TUndoSingle12 copy(&root);
    copy.ReadStream2(tagged);
    // Unlike ReadStream, the tagged read marks the array as no longer empty.
    EXPECT_FALSE(copy.Empty());
    EXPECT_EQ(months(copy), months(array));

    const std::string json = array.ToJSON();
    EXPECT_EQ(
        json,
        "{\r\n  \"jan\": 1,\r\n  \"feb\": 1,\r\n  \"mar\": 1,\r\n  \"apr\": 1,\r\n  \"may\": 1,\r\n"
        "  \"jun\": 1,\r\n  \"jul\": 1,\r\n  \"aug\": 1,\r\n  \"sep\": 1,\r\n  \"oct\": 1,\r\n"
        "  \"nov\": 1,\r\n  \"dec\": 2.5\r\n}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(json));
    TUndoSingle12 fromJson(&root);
    MemoryStream text(json);
    fromJson.ReadJSON(text);
    EXPECT_EQ(months(fromJson), months(array));

    std::string xml;
    // Children are named after their type and not the month, so their order alone tells the months
    // apart. The indent of 4 applies to them, not to the outer tag.
    array.WriteXML(xml, "energy12", 4, "ignored header");
    std::string expected = "<energy12>\r\n";
    for (int i = 1; i <= 11; ++i) expected += "    <TUndoSingle>1</TUndoSingle>\r\n";
    expected += "    <TUndoSingle>2.5</TUndoSingle>\r\n</energy12>\r\n";
    EXPECT_EQ(xml, expected);
}

TEST_F(TwelveMonthTest, GarbageEndsInTheSystemsErrors) {
    // Wraps a reader so that each input meets a fresh array. The inner lambda copies the function
    // pointer, which keeps it valid after this call returns; the readers below capture nothing, so
    // they convert to such a pointer.
    auto into = [this](void (*read)(TUndoSingle12&, MemoryStream&)) {
        return [this, read](MemoryStream& s) {
            TUndoSingle12 array(&root);
            read(array, s);
            // Formats whatever was read, so odd values such as NaN must get through the text code
            // as well.
            array.AsString();
        };
    };
    auto legacyRead = [](TUndoSingle12& array, MemoryStream& s) { array.ReadStream(s); };
    auto singleRead = [](TUndoSingle12& array, MemoryStream& s) { array.ReadAsSingle(s); };
    auto taggedRead = [](TUndoSingle12& array, MemoryStream& s) { array.ReadStream2(s); };
    auto jsonRead = [](TUndoSingle12& array, MemoryStream& s) { array.ReadJSON(s); };
    feedBinaryGarbage(into(legacyRead));
    feedBinaryGarbage(into(singleRead));
    feedBinaryGarbage(into(taggedRead));
    feedJsonGarbage(into(jsonRead));

    TUndoSingle12 valid(&root);
    for (int i = 1; i <= 12; ++i) valid.SetValue(i, static_cast<float>(i));
    MemoryStream tagged;
    valid.WriteStream2(tagged);
    // Starts from a well-formed body, which gets further into the tagged reader than arbitrary
    // bytes would.
    feedMutations(tagged.Bytes(), into(taggedRead));
}

}  // namespace
}  // namespace verdane::test
