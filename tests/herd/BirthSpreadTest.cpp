/*
 * Checks TBirthSpread, a list of weekly percentages counted from a start date, through its public
 * calls. Many tests load known weeks with setWeeks, make a few calls and compare the outcome
 * through weeksOf. AutoValidate is the state that matters most: while it is on, an edit is
 * balanced so that the sum stays 100, and while it is off values are kept as given. The last two
 * tests cover the stored forms, the first of them with old byte layouts built by hand.
 */
#include "herd/BirthSpread.h"

#include "../farm/FarmTestSupport.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

std::vector<float> weeksOf(const TBirthSpread& spread) {
    std::vector<float> weeks;
    for (int w = 0; w < spread.Weeks(); ++w) weeks.push_back(spread.GetPctByWeek(w));
    return weeks;
}

// A spread holding exactly these weeks, with AutoValidate on again.
void setWeeks(TBirthSpread& spread, const std::vector<float>& weeks) {
    // Off first, because a balanced edit fills weeks by itself: writing 60 to week 0 would already
    // put 40 into week 1.
    spread.SetAutoValidate(false);
    spread.ClearWithoutUndo();
    for (std::size_t w = 0; w < weeks.size(); ++w)
        spread.SetPctByWeek(static_cast<int>(w), weeks[w]);
    // Switching it on rescales a sum other than 100, so the weeks survive unchanged only if they
    // add up to 100.
    spread.SetAutoValidate(true);
}

TEST(BirthSpread, ANewSpreadIsAllInWeekZero) {
    TBirthSpread spread(nullptr);
    EXPECT_EQ(weeksOf(spread), std::vector<float>{100});
    EXPECT_EQ(spread.StartDate(), 0.0);
    EXPECT_TRUE(spread.AutoValidate());
    EXPECT_FALSE(spread.System());
    EXPECT_EQ(spread.Code(), 'J');
    EXPECT_EQ(ClassRegistry::Instance().Find("TBirthSpread")->TypeCode, 'J');
    EXPECT_TRUE(spread.CanDelete());
}

TEST(BirthSpread, AnEditKeepsTheSumAtHundredWithoutChangingTheEditedWeek) {
    // In the surplus row week 0 holds 50, so the 60 asked for week 1 is cut to 50 and week 2 to 0.
    // In the third row 50 + 30 + 10 leaves 10 missing, which goes into a new fourth week. In the
    // last row the list grows to four weeks, but week 0 has the full 100 and the 10 is lost.
    struct Row {
        const char* name;
        std::vector<float> before;
        int week;
        float value;
        std::vector<float> after;
    } const rows[] = {
        {"shortfall into the next week", {100}, 0, 60, {60, 40}},
        {"surplus cut where the sum reaches 100", {50, 30, 20}, 1, 60, {50, 50, 0}},
        {"shortfall after the edited last week", {50, 30, 20}, 2, 10, {50, 30, 10, 10}},
        {"shortfall into the last non-empty week", {50, 30, 20}, 0, 40, {40, 30, 30}},
        {"negative stored as 0", {50, 30, 20}, 1, -5, {50, 0, 50}},
        {"beyond a full spread the edited week is zeroed", {100}, 3, 10, {100, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBirthSpread spread(nullptr);
        setWeeks(spread, row.before);
        spread.SetPctByWeek(row.week, row.value);
        EXPECT_EQ(weeksOf(spread), row.after);
    }
}

TEST(BirthSpread, WithoutAutoValidateEditsAreStoredAsGiven) {
    TBirthSpread spread(nullptr);
    spread.SetAutoValidate(false);
    spread.SetPctByWeek(2, 30);
    // Day 3 belongs to week 0, and the 7 is added to the 100 already there.
    spread.SetPctByDay(3, 7);
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{107, 0, 30}));
    EXPECT_FLOAT_EQ(spread.GetPctByDay(15), 30.0f / 7);
    EXPECT_EQ(spread.GetPctByDay(21), 0.0f);
    EXPECT_EQ(spread.GetPctByWeek(-1), 0.0f);
    EXPECT_EQ(spread.GetCumPctByWeek(1), 107.0f);
    EXPECT_EQ(spread.EmptyPct1(), -37.0f);
    EXPECT_EQ(spread.MaxPct(), 107.0f);
    // The sum of 137 is brought back to 100, which takes week 0 from 107 to about 78.1.
    spread.SetAutoValidate(true);
    EXPECT_FLOAT_EQ(spread.GetPctByWeek(0), 10700.0f / 137);
}

TEST(BirthSpread, ConversionsToNumbersAndBack) {
    TBirthSpread spread(nullptr);
    setWeeks(spread, {60, 40});
    // 60% and 40% of 200 are 120 and 80. AutoValidate has to go off with them, or their sum of 200
    // would be pulled back to 100.
    spread.ConvertToNumbers(200);
    EXPECT_FALSE(spread.AutoValidate());
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{120, 80}));
    spread.ConvertToPercentages(200);
    EXPECT_TRUE(spread.AutoValidate());
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{60, 40}));
}

TEST(BirthSpread, DroppingEarlyAndLateBirths) {
    TBirthSpread spread(nullptr);
    setWeeks(spread, {60, 40});
    // 70 takes the 60 of week 0 and 10 of week 1, and the 30 left is scaled up to 100. Week 0
    // stays in the list as 0.
    spread.DropEarliestPct(70);
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{0, 100}));
    EXPECT_TRUE(spread.AutoValidate());
    setWeeks(spread, {60, 40});
    spread.DropLatestPct(70);
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{100, 0}));

    setWeeks(spread, {50, 30, 20});
    spread.SetStartDate(700);
    // Here weeks are removed and the start date moves along: week 0 goes, and 30 and 20 out of 50
    // become 60 and 40.
    spread.DropBefore(707);
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{60, 40}));
    EXPECT_EQ(spread.StartDate(), 707.0);
    // The week from 707 begins before 708, so it goes as a whole.
    spread.DropBefore(708);
    EXPECT_EQ(weeksOf(spread), std::vector<float>{100});
    EXPECT_EQ(spread.StartDate(), 714.0);
    spread.DropBefore(800);
    EXPECT_EQ(spread.Weeks(), 0);
}

TEST(BirthSpread, ScaleTo100PctGivesWholePercentages) {
    TBirthSpread spread(nullptr);
    spread.SetAutoValidate(false);
    spread.ClearWithoutUndo();
    // Weeks() is one past the last index, so each write appends a week; the list has to be cleared
    // first.
    for (const float pct : {20.2f, 40.4f, 40.4f}) spread.SetPctByWeek(spread.Weeks(), pct);
    spread.ScaleTo100Pct();
    EXPECT_TRUE(spread.AutoValidate());
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{20, 40, 40}));
    // Rounded weeks that miss 100 are rescaled once more.
    spread.ConvertToNumbers(3);
    spread.ScaleTo100Pct();
    for (int w = 0; w < 3; ++w) EXPECT_FLOAT_EQ(spread.GetPctByWeek(w), w == 0 ? 20 : 40);
    spread.SetAutoValidate(false);
    spread.ClearWithoutUndo();
    spread.SetPctByWeek(0, 1);
    spread.SetPctByWeek(1, 1);
    spread.SetPctByWeek(2, 1);
    // A third rounds to 33 and three of those make 99, so the second scaling ends at 33.33 instead
    // of a whole number.
    spread.ScaleTo100Pct();
    for (int w = 0; w < 3; ++w) EXPECT_FLOAT_EQ(spread.GetPctByWeek(w), 100.0f / 3);
}

TEST(BirthSpread, MergingTwoSpreads) {
    // A start of 0 stands for no date, and the spread then uses the other one's date. With two
    // dates the earlier becomes the start and the later spread is shifted: 700 and 707 put the two
    // hundreds into weeks 0 and 1.
    struct Row {
        const char* name;
        double ownStart, otherStart;
        float ratio;
        std::vector<float> weeks;
        double start;
    } const rows[] = {
        {"other a week later", 700, 707, 1, {50, 50}, 700},
        {"this one without a date", 0, 707, 1, {100}, 707},
        {"other a week earlier", 707, 700, 1, {50, 50}, 700},
        {"weighted", 700, 700, 3, {100}, 700},
        {"other without a date", 700, 0, 1, {100}, 700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBirthSpread spread(nullptr), other(nullptr);
        spread.SetStartDate(row.ownStart);
        other.SetStartDate(row.otherStart);
        spread.Merge(other, row.ratio);
        std::vector<float> weeks = weeksOf(spread);
        ASSERT_EQ(weeks.size(), row.weeks.size());
        for (std::size_t w = 0; w < weeks.size(); ++w) EXPECT_FLOAT_EQ(weeks[w], row.weeks[w]);
        EXPECT_EQ(spread.StartDate(), row.start);
    }
    TBirthSpread spread(nullptr), other(nullptr);
    setWeeks(other, {0, 100});
    // The ratio weighs the other spread against 1 for this one: 100 * 1 / 4 = 25 and 100 * 3 / 4 =
    // 75.
    spread.Merge(other, 3);
    EXPECT_FLOAT_EQ(spread.GetPctByWeek(0), 25);
    EXPECT_FLOAT_EQ(spread.GetPctByWeek(1), 75);
}

TEST(BirthSpread, NonRandomDaysAndWeeks) {
    TBirthSpread spread(nullptr);
    EXPECT_EQ(spread.NonRandomDay(0, 0), 0);  // no division by zero
    EXPECT_EQ(spread.NonRandomWeek(0, 3), 0);
    spread.SetStartDate(10);  // rounds to day 7
    EXPECT_EQ(spread.NonRandomDay(7, 0), 7);
    // 2 of 7 is 28.6% of the births, reached at the end of the second day, hence 7 + 1. The
    // rounding belongs to this call; the stored date is not rounded.
    EXPECT_EQ(spread.NonRandomDay(7, 2), 8);
    EXPECT_EQ(spread.NonRandomDay(7, 7), 13);
    setWeeks(spread, {60, 40});
    // Week 0 ends at 60%: 5 of 10 is below that, while 6 of 10 equals it and already goes to week
    // 1.
    EXPECT_EQ(spread.NonRandomWeek(10, 5), 0);
    EXPECT_EQ(spread.NonRandomWeek(10, 6), 1);
    EXPECT_EQ(spread.NonRandomWeek(10, 10), 2);  // beyond every week
    // With AutoValidate on, the 40 taken from week 1 would come back in a new week 2.
    spread.SetAutoValidate(false);
    spread.SetPctByWeek(1, 0);
    EXPECT_EQ(spread.NonRandomDay(10, 9), 7 + 14);  // past the spread's last day
}

TEST(BirthSpread, MeansTextsAndDays) {
    TBirthSpread spread(nullptr);
    setWeeks(spread, {60, 40});
    spread.SetStartDate(EncodeDate(2020, 8, 1));
    // Weeks count at their middle: 0.5 * 0.6 + 1.5 * 0.4 = 0.9.
    EXPECT_DOUBLE_EQ(spread.MeanWeek(), 0.9);
    EXPECT_EQ(spread.MeanWeekAsString(), "0.9");
    EXPECT_EQ(spread.StartDateAsString(), "01 Aug 20");
    EXPECT_EQ(spread.MeanDateAsString(), "07 Aug 20");
    EXPECT_EQ(spread.StartMonth(), 8);
    EXPECT_EQ(spread.EndDate(), EncodeDate(2020, 8, 15));
    EXPECT_EQ(spread.MonthAxisDays(), 31);
    // The spread is full, so the 10 is dropped, but the list now has ten weeks. 70 days from 1
    // August end in October, which makes three whole months.
    spread.SetPctByWeek(9, 10);
    EXPECT_EQ(spread.MonthAxisDays(), 31 + 30 + 31);
    setWeeks(spread, {70, 30});
    // 70% over seven days is 10% a day, so the three days before 4 August make 30.
    EXPECT_FLOAT_EQ(spread.GetPctBefore(EncodeDate(2020, 8, 4)), 30);
    EXPECT_FLOAT_EQ(spread.GetPctAfter(EncodeDate(2020, 8, 4)), 70);
    EXPECT_FLOAT_EQ(spread.GetPctBefore(EncodeDate(2020, 8, 1)), 0);
    EXPECT_FLOAT_EQ(spread.GetPctAfter(EncodeDate(2020, 7, 1)), 100);
}

// The named-object part of a legacy body: an empty name.
void writeEmptyName(MemoryStream& s) {
    TStoreObject plain(nullptr);
    plain.WriteStream(s);
}

TEST(BirthSpread, LegacyRecordsOfEachVersion) {
    // Up to 6313: 24 weekly singles, no start date, trailing empty weeks removed.
    MemoryStream old;
    writeEmptyName(old);
    for (int w = 0; w < 24; ++w) old.WriteSingle(w == 0 ? 10.4f : w == 1 ? 89.6f : 0.0f);
    old.WriteUInt8(1);
    old.Seek(0);
    TBirthSpread spread(nullptr);
    // Set beforehand to show that reading a layout without a date leaves this one alone.
    spread.SetStartDate(500);
    {
        ReadingFileScope version;
        version.SetVersion(6313);
        spread.ReadStream(old);
    }
    EXPECT_EQ(old.Position(), old.Size());
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{10, 90}));
    EXPECT_EQ(spread.StartDate(), 500.0);
    EXPECT_TRUE(spread.System());

    // From 6314 the list and the start date; values are rounded there too.
    MemoryStream current;
    writeEmptyName(current);
    current.WriteInt32(3);
    // Halves round to the even number, 20.5 to 20 and 21.5 to 22; rounding both up would give a
    // sum of 101.
    for (const float pct : {20.5f, 21.5f, 58.0f}) current.WriteSingle(pct);
    current.WriteDouble(44000);
    current.WriteUInt8(0);
    current.Seek(0);
    {
        ReadingFileScope version;
        version.SetVersion(6314);
        spread.ReadStream(current);
    }
    EXPECT_EQ(current.Position(), current.Size());
    EXPECT_EQ(weeksOf(spread), (std::vector<float>{20, 22, 58}));
    EXPECT_EQ(spread.StartDate(), 44000.0);
    EXPECT_FALSE(spread.System());

    // The writer writes the current layout, which reads back to the same bytes.
    MemoryStream written;
    spread.WriteStream(written);
    EXPECT_EQ(written.Size(), current.Size());
    written.Seek(0);
    TBirthSpread copy(nullptr);
    copy.ReadStream(written);
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), written.Bytes());

    // A count beyond the bytes left and a cut record are the file error.
    MemoryStream hostile;
    writeEmptyName(hostile);
    hostile.WriteInt32(1 << 30);
    hostile.Seek(0);
    EXPECT_THROW(spread.ReadStream(hostile), FileError);
    // Three bytes short: the flag and the last two bytes of the date are gone.
    MemoryStream cut(std::vector<std::uint8_t>(current.Bytes().begin(), current.Bytes().end() - 3));
    EXPECT_THROW(spread.ReadStream(cut), FileError);
}

TEST(BirthSpread, TaggedAndJSONFormsRoundTrip) {
    TBirthSpread spread(nullptr);
    setWeeks(spread, {25, 50, 25});
    spread.SetStartDate(44100);
    spread.SetSystem(true);
    spread.SetName("Spring");
    const std::string json = spread.ToJSON();
    TBirthSpread fromJSON(nullptr);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    EXPECT_EQ(weeksOf(fromJSON), (std::vector<float>{25, 50, 25}));
    EXPECT_EQ(fromJSON.ToJSON(), json);

    MemoryStream tagged;
    spread.WriteStream2(tagged);
    tagged.Seek(0);
    TBirthSpread fromTagged(nullptr);
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(fromTagged.ToJSON(), json);
    EXPECT_EQ(fromTagged.Name(), "Spring");
    EXPECT_EQ(fromTagged.StartDate(), 44100.0);
}

}  // namespace
}  // namespace verdane::test
