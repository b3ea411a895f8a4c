/*
 * Checks a yearly series of single values, in which an item sets the value from its day (1 to 365)
 * until the next item, and days before the first item count as 0. All tests but the first share a
 * fixture with a set clock and a root that counts the changes reported to it. Edits are mostly
 * judged by the text of the items helper, which shows the whole series at once: "1=2 10=5 21=2" is
 * 2, then 5 from day 10, then 2 again from day 21. The stored forms are checked by exact content
 * and by reading them back, and damaged input is fed to the readers last.
 */
#include "Common/AnnualSingle.h"

#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "HostileInput.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// "day=value" of every item, in order.
std::string items(const TAnnualSingle& series) {
    std::string out;
    for (int i = 0; i < series.Count(); ++i) {
        const auto& item = static_cast<const TAnnualSingleItem&>(*series.GetItem(i));
        if (!out.empty()) out += ' ';
        // The separator is passed in, so the text does not depend on the format settings in force.
        out += std::to_string(item.Day()) + "=" + FloatToStrG(item.Value(), 8, '.');
    }
    return out;
}

// A feed-like owner with an energy profile.
class TProfileOwner : public TUndoObject {
public:
    explicit TProfileOwner(TUndoObject* parent) : TUndoObject(parent) {}
    static const ChildTable& Children() {
        // Built once, on first use, from the base class's table plus the one child; the JSON and
        // XML below show that child as "energy".
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Energy", 0, &ChildOf<&TProfileOwner::energy>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    // The owner is the series' parent in the tree.
    TAnnualSingle energy{this};
};

class AnnualTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the undo clock is reset with the override
    // already in place.
    AnnualTest() : clock(45000.0) { ResetUndoClock(); }
    ~AnnualTest() override { ResetUndoClock(); }

    ClockOverride clock;
    ChangeCounter root{nullptr};
};

// The year has 365 days, with March starting on day 60. Sub-code 0 is the whole month; 1, 2 and 3
// are its days 1 to 10, 11 to 20 and 21 to the end. So the second part of March is 60 + 10 = 70 to
// 79, and the third part of December has eleven days, 355 to 365. A code such as 202006 counts by
// its last two digits, as June.
TEST(AnnualDays, StartAndEndDaysOfPeriods) {
    struct Row {
        const char* name;
        std::int32_t month, subCode, start, end;
    } rows[] = {
        {"January", 1, 0, 1, 31},
        {"February", 2, 0, 32, 59},
        {"March second part", 3, 2, 70, 79},
        {"June first part", 6, 1, 152, 161},
        {"December", 12, 0, 335, 365},
        {"December third part", 12, 3, 355, 365},
        {"month code", 202006, 3, 172, 181},
        {"other sub-code", 6, 4, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TUndoAnnual::GetStartDay(row.month, row.subCode), row.start);
        EXPECT_EQ(TUndoAnnual::GetEndDay(row.month, row.subCode), row.end);
        // PeriodDays is asked only about sub-codes 0 to 3; for 4 the two getters answer 0.
        if (row.subCode <= 3) {
            std::int32_t first = -1;
            std::int32_t last = -1;
            TUndoAnnual::PeriodDays(row.month, row.subCode, first, last);
            EXPECT_EQ(first, row.start);
            EXPECT_EQ(last, row.end);
        }
    }
    // 29 February shares day 59 with the 28th, whereas 31 April below is an error.
    EXPECT_EQ(TUndoAnnual::DayOf(2, 29), 59);
    EXPECT_EQ(TUndoAnnual::DayOf(202003, 1), 60);
    EXPECT_EQ(TUndoAnnual::DayOf(12, 31), 365);
    EXPECT_THROW(TUndoAnnual::DayOf(4, 31), ConvertError);
    EXPECT_THROW(TUndoAnnual::GetStartDay(13, 0), ConvertError);
}

TEST_F(AnnualTest, OneItemOfTenPointEight) {
    TAnnualSingle series(&root);
    series.SetFormat("0.0");
    series.SetValueAt(1, 10.8f);
    EXPECT_TRUE(series.Invariant());
    // 365 days of 10.8 make 3942, but the expected total carries accumulated single-precision
    // rounding, and the mean is that total over 365. Multiplying the value by the number of days
    // would not give these figures.
    EXPECT_EQ(series.GetTotalBetween(1, 365), 3942.0125f);
    EXPECT_EQ(series.Mean(), 10.800034523010254f);
    EXPECT_EQ(FloatToStrG(series.Mean(), 8, '.'), "10.800035");
    EXPECT_EQ(series.AsString(), "10.8");
    {
        FormatSettings comma;
        comma.DecimalSeparator = ',';
        // The comma applies only inside these braces; the range text further down expects the
        // point again.
        FormatSettingsGuard regional(comma);
        EXPECT_EQ(series.AsString(), "10,8");
    }
    EXPECT_EQ(series.Min(), 10.8f);
    EXPECT_EQ(series.Max(), 10.8f);

    TAnnualSingle two(&root);
    two.SetFormat("0.0");
    two.SetValueAt(1, 12);
    two.SetValueAt(100, 8);
    EXPECT_FALSE(two.Invariant());
    // Once the values differ, the text is the lowest and the highest, not the values in day order.
    EXPECT_EQ(two.AsString(), "8.0 - 12.0");

    TAnnualSingle empty(&root);
    EXPECT_EQ(empty.Mean(), 0.0f);
    EXPECT_EQ(empty.Min(), 0.0f);
    EXPECT_EQ(empty.Max(), 0.0f);
    EXPECT_EQ(empty.AsString(), "0");
}

TEST_F(AnnualTest, MonthlyValueIsExactUnderOneItemAndAMeanAcrossItems) {
    TAnnualSingle series(&root);
    series.SetValueAt(1, 10.8f);
    // With one item the value itself is returned, without the rounding that Mean shows for the
    // same series above.
    EXPECT_EQ(series.GetByMonth(2, 0), 10.8f);
    series.SetValueAt(1, 4);
    series.SetValueAt(46, 10);  // 15 February
    // February is days 32 to 59: 14 days at 4 and 14 at 10 average 7. Its first part, days 32 to
    // 41, ends before the change on day 46, so the next line expects 4.
    EXPECT_EQ(series.GetByMonth(2, 0), 7.0f);
    EXPECT_EQ(series.GetByMonth(202002, 1), 4.0f);
    EXPECT_EQ(series.GetByMonth(3, 0), 10.0f);

    TAnnualSingle late(&root);
    late.SetValueAt(46, 10);
    EXPECT_EQ(late.GetByMonth(2, 0), 5.0f) << "days before the first item count as 0";
    EXPECT_EQ(late.GetByMonth(1, 0), 0.0f);
    EXPECT_EQ(late.GetDailyByMonth(2, 0), 5.0f);
    // 14 days at 10; the 14 days before the item add nothing.
    EXPECT_EQ(late.GetTotalByMonth(2, 0), 140.0f);
    EXPECT_EQ(late.GetTotalByMonth(0, 0), 0.0f);
    EXPECT_EQ(late.GetByMonthAndDay(2, 29), 10.0f);
    EXPECT_THROW(late.GetByMonth(2, 4), Error);
}

TEST_F(AnnualTest, SpansAtTheEndOfTheYearRestoreNothing) {
    // Each row edits a series that starts as "1=2". Where an edit ends before day 365, the old
    // value is normally put back on the following day; a span that reaches 365 has no such day and
    // adds no closing item.
    struct Row {
        const char* name;
        // With carry forward set, the old value is not put back, so the new one holds to the end
        // of the year: "1=2 10=5" instead of "1=2 10=5 21=2".
        bool carry;
        // Totals are spread over the days: 50 over the ten days from 60 gives 5. Setting the first
        // or last day of a period makes its other days 0. A delta is divided by end minus start: 2
        // / (365 - 361) = 0.5, so 2 becomes 2.5. Month code 100 ends in 00 and changes nothing.
        void (*edit)(TAnnualSingle&);
        const char* expected;
    } rows[] = {
        {"span to 365", false, [](TAnnualSingle& s) { s.SetDailyBetween(350, 365, 5); },
         "1=2 350=5"},
        {"December by month", false, [](TAnnualSingle& s) { s.SetByMonth(12, 0, 5); }, "1=2 335=5"},
        {"inner span", false, [](TAnnualSingle& s) { s.SetDailyBetween(10, 20, 5); },
         "1=2 10=5 21=2"},
        {"inner span carried", true, [](TAnnualSingle& s) { s.SetDailyBetween(10, 20, 5); },
         "1=2 10=5"},
        {"May by month", false, [](TAnnualSingle& s) { s.SetByMonth(5, 0, 5); }, "1=2 121=5 152=2"},
        {"May by month carried", true, [](TAnnualSingle& s) { s.SetByMonth(5, 0, 5); },
         "1=2 121=5"},
        {"total of the first part", false, [](TAnnualSingle& s) { s.SetTotalByMonth(3, 1, 50); },
         "1=2 60=5 70=2"},
        {"first day", false, [](TAnnualSingle& s) { s.SetFirstByMonth(12, 3, 7); },
         "1=2 355=7 356=0"},
        {"last day", false, [](TAnnualSingle& s) { s.SetLastByMonth(12, 0, 7); },
         "1=2 335=0 365=7"},
        {"daily by month", false, [](TAnnualSingle& s) { s.SetDailyByMonth(1, 2, 3); },
         "1=2 11=3 21=2"},
        {"month 0", false, [](TAnnualSingle& s) { s.SetDailyByMonth(100, 0, 3); }, "1=2"},
        {"scaled", false, [](TAnnualSingle& s) { s.ScaleBetween(360, 365, 2); }, "1=2 360=4"},
        {"scaled inside", false, [](TAnnualSingle& s) { s.ScaleBetween(10, 19, 2); },
         "1=2 10=4 20=2"},
        {"delta", false, [](TAnnualSingle& s) { s.ApplyDeltaBetween(361, 365, 2); }, "1=2 361=2.5"},
        {"delta inside", false, [](TAnnualSingle& s) { s.ApplyDeltaBetween(11, 13, 1); },
         "1=2 11=2.5 14=2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TAnnualSingle series(&root);
        series.SetValueAt(1, 2);
        series.SetCarryFwd(row.carry);
        row.edit(series);
        EXPECT_EQ(items(series), row.expected);
    }
}

TEST_F(AnnualTest, SetByMonthRemovesTheItemsInsideTheMonth) {
    TAnnualSingle series(&root);
    series.SetValueAt(1, 2);
    series.SetValueAt(125, 3);
    series.SetValueAt(140, 4);
    series.SetValueAt(152, 6);
    // May is days 121 to 151, so the items on 125 and 140 go. Day 152 has an item of its own,
    // which stays at 6 instead of taking the 4 that was in force at the end of May.
    series.SetByMonth(5, 0, 5);
    EXPECT_EQ(items(series), "1=2 121=5 152=6") << "the day after keeps the value it had";
    EXPECT_THROW(series.SetByMonth(5, 4, 1), Error);
}

TEST_F(AnnualTest, SetMean) {
    TAnnualSingle empty(&root);
    // A mean of 0 adds no item to an empty series, and further down it removes the items of a
    // series that has several.
    empty.SetMean(0);
    EXPECT_EQ(empty.Count(), 0);
    empty.SetMean(6);
    EXPECT_EQ(items(empty), "1=6");

    TAnnualSingle three(&root);
    three.SetValueAt(1, 1);
    three.SetValueAt(50, 2);
    three.SetValueAt(90, 3);
    three.SetMean(0);
    EXPECT_EQ(three.Count(), 0);
    three.SetValueAt(1, 1);
    three.SetValueAt(50, 2);
    three.SetMean(4);
    EXPECT_EQ(items(three), "1=4");

    TAnnualSingle one(&root);
    one.SetValueAt(40, 3);
    // Unlike a series with several items, one with a single item keeps it even for 0.
    one.SetMean(0);
    EXPECT_EQ(items(one), "1=0") << "a single item moves to day 1 and takes the mean";
    EXPECT_EQ(one.Mean(), 0.0f);
}

TEST_F(AnnualTest, EditsTellTheTreeOnceAndFireTheEventPerValue) {
    TAnnualSingle series(&root);
    int events = 0;
    series.SetOnChange([&events](TUndoAnnual&) { ++events; });
    root.changes = 0;
    series.SetDailyBetween(10, 20, 5);
    // The tree hears once of the whole edit, while the event fires for each value set: 5 on day 10
    // and the earlier 0 on day 21.
    EXPECT_EQ(root.changes, 1);
    EXPECT_EQ(events, 2) << "the new item and the restored day after";
    root.changes = 0;
    events = 0;
    series.SetMean(3);
    EXPECT_EQ(root.changes, 1);
    EXPECT_EQ(events, 1);
    events = 0;
    root.changes = 0;
    series.Clear();
    // Clearing sets no value, so the event stays silent although the tree is told.
    EXPECT_EQ(events, 0);
    EXPECT_GT(root.changes, 0);
}

TEST_F(AnnualTest, ItemSetterOutsideAnAnnualSeriesRaises) {
    TAnnualSingleItem loose(&root);
    // The parent here is the plain root and no annual series; the setter raises and leaves the
    // value at 0.
    EXPECT_THROW(loose.SetValue(2), Error);
    EXPECT_EQ(loose.Value(), 0.0f);
}

TEST_F(AnnualTest, UndoReturnsTheProfile) {
    TAnnualSingle series(&root);
    series.SetValueAt(1, 10.8f);
    series.SaveSnapshot();
    clock.Set(45000.1);
    series.SetByMonth(6, 0, 12);
    EXPECT_EQ(items(series), "1=10.8 152=12 182=10.8");
    // The time asked for lies between the snapshot at 45000.0 and the edit at 45000.1, so the June
    // items, 152 and the restored 182, disappear.
    series.Undo(45000.05);
    EXPECT_EQ(items(series), "1=10.8");
    EXPECT_EQ(series.List().HeldCount(), 1);
}

TEST_F(AnnualTest, StoredForms) {
    TProfileOwner owner(&root);
    owner.energy.SetValueAt(1, 10.8f);
    owner.energy.SetValueAt(60, 11);

    MemoryStream legacy;
    owner.energy.WriteStream(legacy);
    // The exact bytes are compared as well as the round trip, because a writer and a reader
    // changed together would still agree with each other.
    EXPECT_EQ(hex(legacy.Bytes()), "02 00 00 00 01 00 00 00 CD CC 2C 41 3C 00 00 00 00 00 30 41");
    legacy.Seek(0);
    TAnnualSingle fromLegacy(&root);
    fromLegacy.ReadStream(legacy);
    EXPECT_EQ(items(fromLegacy), "1=10.8 60=11");
    // Empty does not follow the item count: it is still true here with two items read, and turns
    // false after the tagged read below.
    EXPECT_TRUE(fromLegacy.Empty());

    MemoryStream tagged;
    owner.energy.WriteStream2(tagged);
    EXPECT_EQ(tagged.Size(), owner.energy.Size());
    EXPECT_EQ(hex(tagged.Bytes()),
              "01 1B 00 02 02 04 00 01 00 00 00 04 01 CD CC 2C 41 02 04 00 3C 00 00 00 04 01 00 00 "
              "30 41");
    tagged.Seek(0);
    TAnnualSingle fromTagged(&root);
    EXPECT_TRUE(fromTagged.Empty());
    fromTagged.ReadStream2(tagged);
    EXPECT_FALSE(fromTagged.Empty());
    EXPECT_EQ(items(fromTagged), "1=10.8 60=11");

    // The number text shows the single 10.8 to eight decimals.
    const std::string json = owner.ToJSON();
    // "from" is month and day, so day 60 appears as 03-01.
    EXPECT_EQ(json,
              "{\r\n"
              "  \"energy\":\r\n"
              "  [\r\n"
              "    {\r\n"
              "      \"from\": \"01-01\",\r\n"
              "      \"value\": 10.80000019\r\n"
              "    },\r\n"
              "    {\r\n"
              "      \"from\": \"03-01\",\r\n"
              "      \"value\": 11\r\n"
              "    }\r\n"
              "  ]\r\n"
              "}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(json));
    TProfileOwner copy(&root);
    MemoryStream text(json);
    copy.ReadJSON(text);
    // The eight digits of the items text bring 10.80000019 back to 10.8; the next line compares
    // the full number text.
    EXPECT_EQ(items(copy.energy), "1=10.8 60=11");
    EXPECT_EQ(copy.ToJSON(), json);

    std::string xml;
    owner.WriteXML(xml, "Feed", 0, {});
    EXPECT_EQ(xml,
              "<Feed>\r\n"
              "  <energy>\r\n"
              "    <list>\r\n"
              "      <AnnualSingleItem>\r\n"
              "        <from>01-01</from>\r\n"
              "        <value>10.80000019</value>\r\n"
              "      </AnnualSingleItem>\r\n"
              "      <AnnualSingleItem>\r\n"
              "        <from>03-01</from>\r\n"
              "        <value>11</value>\r\n"
              "      </AnnualSingleItem>\r\n"
              "    </list>\r\n"
              "  </energy>\r\n"
              "</Feed>\r\n");

    MemoryStream hostile(std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x40, 0x01});
    TAnnualSingle rejected(&root);
    // Input that ends too early has to surface as StreamReadError.
    EXPECT_THROW(rejected.ReadStream(hostile), StreamReadError);
}

TEST_F(AnnualTest, GarbageEndsInTheSystemsErrorsAndTheSeriesStillAnswers) {
    // Wraps a reader so that each input gets a fresh owner and no damage carries over to the next.
    // If the read returns, the series is also queried; the answers are dropped, since only
    // returning from the calls matters.
    auto into = [this](void (*read)(TProfileOwner&, MemoryStream&)) {
        // The reader is captured by value, because the parameter is gone by the time the returned
        // function runs.
        return [this, read](MemoryStream& s) {
            TProfileOwner owner(&root);
            read(owner, s);
            owner.energy.GetByMonth(2, 0);
            owner.energy.Mean();
            owner.energy.AsString();
        };
    };
    auto legacyRead = [](TProfileOwner& owner, MemoryStream& s) { owner.energy.ReadStream(s); };
    auto taggedRead = [](TProfileOwner& owner, MemoryStream& s) { owner.ReadStream2(s); };
    auto jsonRead = [](TProfileOwner& owner, MemoryStream& s) { owner.ReadJSON(s); };
    feedBinaryGarbage(into(legacyRead));
    feedBinaryGarbage(into(taggedRead));
    feedJsonGarbage(into(jsonRead));

    TProfileOwner valid(&root);
    // Eight items on days 1, 41 and so on up to 281, all inside the year.
    for (int i = 0; i < 8; ++i) valid.energy.SetValueAt(1 + 40 * i, static_cast<float>(i + 1));
    MemoryStream legacy;
    valid.energy.WriteStream(legacy);
    // Mutations start from well-formed bytes, and each form goes to its own reader: the legacy
    // bytes hold the series alone, the tagged ones the whole owner.
    feedMutations(legacy.Bytes(), into(legacyRead));
    MemoryStream tagged;
    valid.WriteStream2(tagged);
    feedMutations(tagged.Bytes(), into(taggedRead));
}

}  // namespace
}  // namespace verdane::test
