/*
 * Sets monthly target covers with a range above and below them, then checks what is derived,
 * stored, converted and extended from them. The fixture owns one farm, whose run and display both
 * cover June 2020 to May 2021 unless a test sets others. Values are keyed by year and month, so
 * 202007 is July 2020. The round trips read into a second farm, so a value found there must have
 * come from the stream. The month before the run recurs throughout: trimming keeps it, and the old
 * points and the general options' ranges begin with it.
 */
#include "farm/Target.h"

#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A farm whose run and display start in June 2020 and last `months` months.
class TargetTest : public ::testing::Test {
protected:
    explicit TargetTest(std::int32_t months = 12) { setRun(202006, months); }
    // Run and display are set alike, so a test need not care which of the two a method of the
    // target looks at. Tests where the difference matters set one of them on a farm of their own.
    void setRun(std::int32_t start, std::int32_t months) {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
    }
    TTarget& target() { return m_farm.Target(); }
    TFarm m_farm{nullptr};
};

TEST_F(TargetTest, MinimumIsNeverBelowZero) {
    target().SetTargetCover(202007, 2200);
    target().SetRangeAbove(202007, 300);
    target().SetRangeBelow(202007, 2500);
    // The maximum is 2200 + 300. The minimum would be 2200 - 2500 = -300 and is held at 0; with a
    // range of 200 it is a plain 2000.
    EXPECT_EQ(target().GetMaxCover(202007), 2500.0f);
    EXPECT_EQ(target().GetMinCover(202007), 0.0f);
    target().SetRangeBelow(202007, 200);
    EXPECT_EQ(target().GetMinCover(202007), 2000.0f);
    EXPECT_EQ(target().GetTargetCover(202008), 0.0f);
}

TEST_F(TargetTest, AChangeTouchesTheLandResultsOfEveryPlan) {
    // Targets belong to the farm and land results to its plans, so one change has to reach the
    // second plan as well as the first. Both are marked intact beforehand, otherwise the check
    // could pass without the change doing anything.
    TPlan& second = *static_cast<TPlan*>(m_farm.Plans().AddItem());
    for (TPlan* plan : {m_farm.Plans().GetPlan(0), &second})
        plan->LandPeriods().AllUnits().SetIntact(true);
    target().SetRangeBelow(202008, 100);
    for (TPlan* plan : {m_farm.Plans().GetPlan(0), &second})
        EXPECT_FALSE(plan->LandPeriods().AllUnits().Intact());
}

TEST_F(TargetTest, TargetCoverIsAnEndPointOfTheMonthAndItsLastThird) {
    target().SetTargetCover(202007, 2100);
    const auto& series =
        static_cast<const TMonthlySingle&>(*target().GetChildByName("targetCover"));
    EXPECT_EQ(series.GetByCode1(202007, 3), 2100.0f);
    EXPECT_EQ(series.DataType(), TDataType::dtEndPoint);
}

// The status looks at the months from the one before the display to its second last, here May 2020
// to April 2021. A range there outranks a bare target, and a range below counts only where a
// target lies above it.
TEST_F(TargetTest, StatusOverTheDisplayRange) {
    const struct {
        const char* label;
        std::int32_t code;  // 0 sets nothing
        float target, above, below;
        TTargetStatus expected;
    } rows[] = {
        {"nothing set", 0, 0, 0, 0, TTargetStatus::tsNone},
        {"targets only", 202009, 2300, 0, 0, TTargetStatus::tsLine},
        {"a range above", 202009, 2300, 150, 0, TTargetStatus::tsRange},
        {"a range below under a target", 202009, 2300, 0, 150, TTargetStatus::tsRange},
        {"a range below without a target", 202009, 0, 0, 150, TTargetStatus::tsNone},
        {"a range only in the last month", 202105, 2300, 150, 150, TTargetStatus::tsLine},
        {"a range in the month before the first", 202005, 2300, 150, 0, TTargetStatus::tsRange},
        {"a target only in the last month", 202105, 2300, 0, 0, TTargetStatus::tsNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // A new farm for each row keeps the values of one row out of the next.
        TFarm farm(nullptr);
        farm.FarmCal()->Display()->SetStart1Code(202006);
        farm.FarmCal()->Display()->SetCount(12);
        if (row.code) {
            farm.Target().SetTargetCover(row.code, row.target);
            farm.Target().SetRangeAbove(row.code, row.above);
            farm.Target().SetRangeBelow(row.code, row.below);
            // May 2021 is the last month and is not looked at. The first row for it therefore gets
            // a target in March 2021, which leaves a line but no range; the second row writes 0
            // there and ends with no status.
            if (row.code == 202105) farm.Target().SetTargetCover(202103, row.above > 0 ? 2000 : 0);
        }
        EXPECT_EQ(farm.Target().Status(), row.expected);
    }
    // With a display of one month, that month is also the last, so its target and range do not
    // count and just the empty month before it is left.
    TFarm shortDisplay(nullptr);
    shortDisplay.FarmCal()->Display()->SetStart1Code(202006);
    shortDisplay.FarmCal()->Display()->SetCount(1);
    shortDisplay.Target().SetTargetCover(202006, 2000);
    shortDisplay.Target().SetRangeAbove(202006, 100);
    EXPECT_EQ(shortDisplay.Target().Status(), TTargetStatus::tsNone);
}

TEST_F(TargetTest, DropBeforeKeepsTheMonthBefore) {
    for (const std::int32_t code : {202004, 202005, 202006}) {
        target().SetTargetCover(code, 2000);
        target().SetRangeAbove(code, 100);
        target().SetRangeBelow(code, 100);
    }
    // The cut lies one month earlier than the argument: April goes and May stays. DropAfter has no
    // such margin, so 202005 keeps May and removes June.
    target().DropBefore(202006);
    EXPECT_EQ(target().GetTargetCover(202004), 0.0f);
    EXPECT_EQ(target().GetRangeAbove(202004), 0.0f);
    EXPECT_EQ(target().GetRangeBelow(202004), 0.0f);
    EXPECT_EQ(target().GetTargetCover(202005), 2000.0f);
    EXPECT_EQ(target().GetTargetCover(202006), 2000.0f);
    target().DropAfter(202005);
    EXPECT_EQ(target().GetTargetCover(202006), 0.0f);
    EXPECT_EQ(target().GetRangeBelow(202005), 100.0f);
}

TEST_F(TargetTest, SizeLeavesTheValuesBeforeTheRunUntilWritten) {
    target().SetTargetCover(201805, 1800);
    target().SetRangeAbove(201806, 50);
    target().SetTargetCover(202005, 2000);
    m_farm.SetSaved(true);
    // Size has to give the length of the trimmed form without trimming: the value of 2018 is still
    // there and the farm still counts as saved. The write that follows does drop it, and its
    // length must equal the size given before.
    const std::size_t size = target().Size();
    EXPECT_EQ(target().GetTargetCover(201805), 1800.0f);
    EXPECT_TRUE(m_farm.Saved());
    MemoryStream s;
    target().WriteStream2(s);
    EXPECT_EQ(s.Size(), size);
    EXPECT_EQ(target().GetTargetCover(201805), 0.0f);
}

TEST_F(TargetTest, TaggedFormKeepsOnlyTheValuesFromTheMonthBeforeTheRun) {
    target().SetTargetCover(201805, 1800);
    target().SetRangeAbove(201806, 50);
    target().SetTargetCover(202005, 2000);
    target().SetTargetCover(202101, 2400);
    MemoryStream s;
    m_farm.WriteStream2(s);
    EXPECT_EQ(s.Size(), m_farm.Size());
    TFarm copy(nullptr);
    s.Seek(0);
    copy.ReadStream2(s);
    // The run starts in June 2020, so the values of 2018 are not stored, while May 2020 is kept as
    // the month before the run.
    EXPECT_EQ(copy.Target().GetTargetCover(201805), 0.0f);
    EXPECT_EQ(copy.Target().GetRangeAbove(201806), 0.0f);
    EXPECT_EQ(copy.Target().GetTargetCover(202005), 2000.0f);
    EXPECT_EQ(copy.Target().GetTargetCover(202101), 2400.0f);
    const nlohmann::json json = nlohmann::json::parse(copy.Target().ToJSON());
    for (const char* key : {"targetCover", "rangeBelow", "rangeAbove"})
        EXPECT_TRUE(json.contains(key)) << key;
}

TEST_F(TargetTest, LegacySeriesFormRoundTrips) {
    target().SetTargetCover(202008, 2300);
    target().SetRangeBelow(202008, 120);
    target().SetRangeAbove(202009, 90);
    MemoryStream s;
    target().WriteStream(s);
    // Target cover, range below, range above, each a month series.
    MemoryStream expected;
    static_cast<TUndoMonthly&>(*target().GetChildByName("targetCover")).WriteStream(expected);
    static_cast<TUndoMonthly&>(*target().GetChildByName("rangeBelow")).WriteStream(expected);
    static_cast<TUndoMonthly&>(*target().GetChildByName("rangeAbove")).WriteStream(expected);
    EXPECT_EQ(s.Bytes(), expected.Bytes());

    TFarm copy(nullptr);
    ReadingFileScope version;
    // A version from 6136 on selects the three month series; below that the reader expects the old
    // points. The scope object has to live until the read is done.
    version.SetVersion(6400);
    s.Seek(0);
    copy.Target().ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(copy.Target().GetTargetCover(202008), 2300.0f);
    EXPECT_EQ(copy.Target().GetRangeBelow(202008), 120.0f);
    EXPECT_EQ(copy.Target().GetRangeAbove(202009), 90.0f);
}

TEST_F(TargetTest, OldPointsOfVersionsBefore6136GoToTheRunsMonths) {
    setRun(202006, 12);
    MemoryStream s;
    for (int i = 0; i < 13; ++i) {
        // The old points put the range above first and the target last, unlike the series form.
        // The three values differ in size, so a mix-up of the order would show.
        s.WriteSingle(100.0f + i);   // range above
        s.WriteSingle(50.0f + i);    // range below
        s.WriteSingle(2000.0f + i);  // target cover
    }
    ReadingFileScope version;
    version.SetVersion(6135);
    s.Seek(0);
    target().ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    // Point 0: the month before the run; point i: the run's month of calendar month i.
    EXPECT_EQ(target().GetTargetCover(202005), 2000.0f);
    EXPECT_EQ(target().GetRangeAbove(202005), 100.0f);
    EXPECT_EQ(target().GetRangeBelow(202005), 50.0f);
    // Point 1 is January, which falls in 2021 in a run from June 2020. Points 6 to 12 belong to
    // 2020, so point 12 gives December 2020 its range below of 50 + 12 = 62.
    EXPECT_EQ(target().GetTargetCover(202101), 2001.0f);
    EXPECT_EQ(target().GetTargetCover(202105), 2005.0f);
    EXPECT_EQ(target().GetTargetCover(202006), 2006.0f);
    EXPECT_EQ(target().GetRangeBelow(202012), 62.0f);
    EXPECT_EQ(target().GetRangeAbove(202012), 112.0f);
}

TEST_F(TargetTest, ExtendCopiesTheTemplatesSecondLastMonthOfTheSameCalendarMonth) {
    TFarm templateFarm(nullptr);
    templateFarm.FarmCal()->Run()->SetStart1Code(201906);
    templateFarm.FarmCal()->Run()->SetCount(24);
    templateFarm.Target().SetTargetCover(201909, 2100);  // second-last September
    templateFarm.Target().SetTargetCover(202009, 2900);  // last September
    templateFarm.Target().SetRangeAbove(201909, 70);
    templateFarm.Target().SetRangeBelow(201909, 80);
    templateFarm.Target().SetTargetCover(201910, 2200);
    setRun(202006, 24);
    // The run already has its 24 months; Extend just fills the last 12, June 2021 to May 2022.
    // Without a template they stay at 0.
    target().Extend(12);
    EXPECT_EQ(target().GetTargetCover(202109), 0.0f);
    target().SetExtendTemplate(&templateFarm.Target());
    target().Extend(12);
    // September 2021 takes its values from September 2019, the second last in the template's run,
    // not from the 2900 of 2020. September 2020 lies before the last 12 months and stays
    // untouched.
    EXPECT_EQ(target().GetTargetCover(202109), 2100.0f);
    EXPECT_EQ(target().GetRangeAbove(202109), 70.0f);
    EXPECT_EQ(target().GetRangeBelow(202109), 80.0f);
    EXPECT_EQ(target().GetTargetCover(202110), 2200.0f);
    EXPECT_EQ(target().GetTargetCover(202009), 0.0f);
}

TEST_F(TargetTest, ConvertReadsAllTwelveEndCoversAndKeepsMeasuredPoints) {
    TCoverLog& covers = m_farm.Plan()->Covers();
    std::vector<std::int32_t> converted;
    const TMonthList& months = m_farm.FarmCal()->Run()->Months();
    for (int i = 0; i < 12; ++i) {
        const std::int32_t end = months.GetMonth(i)->EndDateInt();
        covers.SetMassOn(end, 1900.0f + 10.0f * i);
        converted.push_back(end);
    }
    // The fifth day of the run's fourth month is not in the converted list, so this point must
    // outlive the conversion.
    const std::int32_t measured = months.GetMonth(3)->StartDateInt() + 4;
    covers.SetMassOn(measured, 2450.0f);
    // These ranges are numbered by place in the run, not by calendar month: 0 is May 2020, the
    // month before, 1 is June 2020 and 12 is May 2021.
    static_cast<TUndoSingle&>(*m_farm.General().GetChildByName("newRangeAbove0")).SetValue(111);
    static_cast<TUndoSingle&>(*m_farm.General().GetChildByName("newRangeBelow12")).SetValue(77);

    target().Convert(converted);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(target().GetTargetCover(months.GetMonth(i)->Code()), 1900.0f + 10.0f * i) << i;
    EXPECT_EQ(target().GetRangeAbove(202005), 111.0f);
    EXPECT_EQ(target().GetRangeBelow(202105), 77.0f);
    // The general options' other ranges are their default.
    EXPECT_EQ(target().GetRangeAbove(202006), m_farm.General().GetRangeAbove(1));
    // The twelve end covers have moved into the targets and are gone from the log.
    ASSERT_EQ(covers.Count(), 1);
    EXPECT_EQ(covers.GetPoint(0)->Date(), measured);
    EXPECT_EQ(covers.GetMassOn(measured), 2450.0f);
}

}  // namespace
}  // namespace verdane::test
