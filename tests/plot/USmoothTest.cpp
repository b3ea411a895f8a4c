/*
 * Checks how dated points are grouped into days, thirds of a month or months, each group giving a
 * mean value and a mean date. Points go into a line, reading its output groups them, and the
 * result is kept until another grouping is asked for or the list is marked stale. The tests
 * compare the groups with keys, dates and means worked out by hand, and check the largest and
 * smallest mean, overall and within a calendar's displayed months. Others pin down order, colour,
 * rounding and the errors for bad indexes.
 */
#include "plot/USmooth.h"

#include "Common/Calendar.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {
namespace {

std::int32_t smoothDate(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

// Of two neighbouring day numbers, the even one: where a mean half-way between them rounds.
std::int32_t smoothEvenOf(std::int32_t day) {
    // Pass the lower of the two days: 4 stays 4 for a mean of 4.5, and 5 becomes 6 for 5.5.
    return day % 2 == 0 ? day : day + 1;
}

struct SmoothPoint {
    std::int32_t date;
    float value;
};

// Each day from first to last, valued by valueOf(day of month).
std::vector<SmoothPoint> smoothRun(int year, int month, int day, int days,
                                   const std::function<float(int)>& valueOf) {
    std::vector<SmoothPoint> points;
    const std::int32_t start = smoothDate(year, month, day);
    for (int i = 0; i < days; ++i) {
        int y = 0, m = 0, d = 0;
        // The value follows the day of the month and not i, so a run that crosses into April
        // starts again at 1.
        DecodeDate(start + i, y, m, d);
        points.push_back({start + i, valueOf(d)});
    }
    return points;
}

void smoothAddPoints(TSmoothLine& line, const std::vector<SmoothPoint>& points) {
    for (const SmoothPoint& point : points) {
        TSmoothDay& day = line.Days().Add();
        day.DateInt = point.date;
        day.Value = point.value;
    }
}

// A calendar that displays the twelve months of 2021.
class SmoothCalendar : public ::testing::Test {
protected:
    SmoothCalendar() {
        // The range forms take their months from here: 202101 is the first, and 12 of them end
        // with December.
        m_cal.Display()->SetStart1Code(202101);
        m_cal.Display()->SetCount(12);
    }
    TCalendar m_cal{nullptr};
};

using TSmoothLineEdges = SmoothCalendar;

TEST_F(TSmoothLineEdges, GroupsByIntervalWithMeansOverThePointsHeld) {
    // What one group must show: its key, its number of points, its mean date and its mean value.
    // The key is the date itself by days, 202103 by months and 2021012 for the second third of
    // January.
    struct Period {
        std::int32_t id;
        int count;
        std::int32_t dateInt;
        float value;
    };
    struct Row {
        const char* name;
        TSmoothInterval interval;
        std::vector<SmoothPoint> points;
        std::vector<Period> periods;
        // Largest and smallest of the group means, not of the points: January by thirds gives 26
        // and 5.5 from values 1 to 31. The minimum is not tied to 0 in the way the maximum is.
        float max;
        float min;
    };
    const auto dayOfMonth = [](int day) { return static_cast<float>(day); };
    const std::int32_t jan1 = smoothDate(2021, 1, 1);
    const std::int32_t mar20 = smoothDate(2021, 3, 20);
    const std::int32_t apr1 = smoothDate(2021, 4, 1);
    // In January, 1 to 10 has the mean 5.5 and its dates the mean jan1 + 4.5, hence the rounding;
    // 21 to 31 is eleven days, so jan1 + 25 and 26 come out whole. March holds 20 to 31, twelve
    // days with the mean 25.5, and April 1 to 10.
    const Row rows[] = {
        {"January by thirds, the third holding eleven days",
         TSmoothInterval::siTenDaily,
         smoothRun(2021, 1, 1, 31, dayOfMonth),
         {{2021011, 10, smoothEvenOf(jan1 + 4), 5.5f},
          {2021012, 10, smoothEvenOf(jan1 + 14), 15.5f},
          {2021013, 11, jan1 + 25, 26.0f}},
         26.0f,
         5.5f},
        {"20 March to 10 April by months",
         TSmoothInterval::siMonthly,
         smoothRun(2021, 3, 20, 22, dayOfMonth),
         {{202103, 12, smoothEvenOf(mar20 + 5), 25.5f}, {202104, 10, smoothEvenOf(apr1 + 4), 5.5f}},
         25.5f,
         5.5f},
        {"one date twice is one day",
         TSmoothInterval::siDaily,
         {{jan1, 1.0f}, {jan1, 2.0f}},
         {{jan1, 2, jan1, 1.5f}},
         1.5f,
         1.5f},
        {"3, -2 and 5",
         TSmoothInterval::siDaily,
         {{jan1, 3.0f}, {jan1 + 1, -2.0f}, {jan1 + 2, 5.0f}},
         {{jan1, 1, jan1, 3.0f}, {jan1 + 1, 1, jan1 + 1, -2.0f}, {jan1 + 2, 1, jan1 + 2, 5.0f}},
         5.0f,
         -2.0f},
        {"all negative: the maximum stays 0",
         TSmoothInterval::siDaily,
         {{jan1, -3.0f}, {jan1 + 1, -1.0f}},
         {{jan1, 1, jan1, -3.0f}, {jan1 + 1, 1, jan1 + 1, -1.0f}},
         0.0f,
         -3.0f},
        {"no points", TSmoothInterval::siMonthly, {}, {}, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSmoothLineList lines;
        lines.SetInterval(row.interval);
        TSmoothLine& line = lines.Add();
        EXPECT_EQ(line.Parent(), &lines);
        smoothAddPoints(line, row.points);
        // Grouping happens at this read, so all points have to be in the line before it.
        const TSmoothPeriodList& output = line.Output();
        EXPECT_TRUE(output.Intact());
        ASSERT_EQ(output.Count(), static_cast<int>(row.periods.size()));
        for (int i = 0; i < output.Count(); ++i) {
            const TSmoothPeriod& period = output.GetPeriod(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(period.ID(), row.periods[i].id);
            EXPECT_EQ(period.Count(), row.periods[i].count);
            EXPECT_EQ(period.DateInt(), row.periods[i].dateInt);
            EXPECT_EQ(period.Value(), row.periods[i].value);
        }
        EXPECT_EQ(output.MaxValue(), row.max);
        EXPECT_EQ(output.MinValue(), row.min);
        EXPECT_EQ(lines.MaxValue(), row.max);
        EXPECT_EQ(lines.MinValue(), row.min);
        // Every date lies in the displayed 2021.
        EXPECT_EQ(lines.GetMaxValue1(m_cal), row.max);
        EXPECT_EQ(lines.GetMinValue1(m_cal), row.min);
    }
    TSmoothLineList empty;
    EXPECT_EQ(empty.MaxValue(), 0.0f);
    EXPECT_EQ(empty.MinValue(), 0.0f);
    EXPECT_EQ(empty.GetMaxValue1(m_cal), 0.0f);
    EXPECT_EQ(empty.GetMinValue1(m_cal), 0.0f);
}

TEST(TSmoothDay, CodesOfItsMonthAndThird) {
    struct Row {
        int year, month, day;
        std::int32_t monthCode;
        std::int32_t tenDayCode;
    };
    // The thirds end at day 10, day 20 and the end of the month, so the 31st still belongs to the
    // third one. The code is the month code times ten plus the third: 202103 and 2 give 2021032.
    const Row rows[] = {{2021, 1, 10, 202101, 2021011}, {2021, 3, 15, 202103, 2021032},
                        {2021, 3, 20, 202103, 2021032}, {2021, 1, 31, 202101, 2021013},
                        {2020, 2, 29, 202002, 2020023}, {2020, 12, 21, 202012, 2020123}};
    for (const Row& row : rows) {
        TSmoothDay day;
        day.DateInt = smoothDate(row.year, row.month, row.day);
        SCOPED_TRACE(day.DateInt);
        EXPECT_EQ(day.MonthCode(), row.monthCode);
        EXPECT_EQ(day.TenDayCode(), row.tenDayCode);
    }
    const TSmoothDay fresh;
    EXPECT_EQ(fresh.DateInt, 0);
    EXPECT_EQ(fresh.Value, 0.0f);
    EXPECT_EQ(fresh.Color, 0u);
}

TEST(TSmoothLineList, WritingTheSameIntervalAgainRegroupsNothing) {
    TSmoothLineList lines;
    lines.SetInterval(TSmoothInterval::siMonthly);
    TSmoothLine& line = lines.Add();
    smoothAddPoints(line, smoothRun(2021, 3, 20, 22, [](int) { return 1.0f; }));
    const TSmoothPeriod* march = &line.Output().GetPeriod(0);
    // A point added after the read is not grouped until the output is marked stale.
    smoothAddPoints(line, {{smoothDate(2021, 5, 1), 1.0f}});
    lines.SetInterval(TSmoothInterval::siMonthly);
    ASSERT_EQ(line.Output().Count(), 2);
    EXPECT_EQ(&line.Output().GetPeriod(0), march);
    // The next read picks up the May point, which makes a third month.
    lines.Touch();
    EXPECT_EQ(line.Output().Count(), 3);
    EXPECT_TRUE(line.Output().Intact());
    // A change of grouping regroups.
    lines.SetInterval(TSmoothInterval::siDaily);
    EXPECT_EQ(line.Output().Count(), 23);
}

TEST(TSmoothLineList, HideKeepsAnIntactGroupingAndGivesAStaleLineAnEmptyList) {
    TSmoothLineList lines;
    lines.SetInterval(TSmoothInterval::siTenDaily);
    TSmoothLine& grouped = lines.Add();
    smoothAddPoints(grouped, smoothRun(2021, 1, 1, 31, [](int day) { return 1.0f * day; }));
    ASSERT_EQ(grouped.Output().Count(), 3);
    // Hiding drops no groups that are already intact, so the maximum stays 26, the mean of 21 to
    // 31.
    lines.SetInterval(TSmoothInterval::siHide);
    EXPECT_EQ(grouped.Output().Count(), 3);
    EXPECT_TRUE(grouped.Output().Intact());
    EXPECT_EQ(lines.MaxValue(), 26.0f);

    // Hidden before any read: every line reads as an empty list that stays stale.
    TSmoothLineList hidden;
    hidden.SetInterval(TSmoothInterval::siHide);
    for (float value : {4.0f, -6.0f}) {
        TSmoothLine& line = hidden.Add();
        smoothAddPoints(line, {{smoothDate(2021, 1, 1), value}});
    }
    for (int i = 0; i < hidden.Count(); ++i) {
        EXPECT_EQ(hidden.GetLine(i).Output().Count(), 0);
        EXPECT_FALSE(hidden.GetLine(i).Output().Intact());
    }
    EXPECT_EQ(hidden.MaxValue(), 0.0f);
    EXPECT_EQ(hidden.MinValue(), 0.0f);
    // Leaving siHide groups them.
    hidden.SetInterval(TSmoothInterval::siMonthly);
    EXPECT_EQ(hidden.MaxValue(), 4.0f);
    EXPECT_EQ(hidden.MinValue(), -6.0f);
}

TEST_F(SmoothCalendar, DisplayRangeFormsTakeOnlyPeriodsWhoseMeanDateLiesInIt) {
    // Periods made by hand, so that one's points straddle the end of the display range.
    TSmoothDay dec31, jan2, dec31b, jan1, before;
    dec31 = {smoothDate(2021, 12, 31), 100.0f, 0};
    jan2 = {smoothDate(2022, 1, 2), 100.0f, 0};
    dec31b = {smoothDate(2021, 12, 31), 9.0f, 0};
    jan1 = {smoothDate(2021, 1, 1), 4.0f, 0};
    before = {smoothDate(2020, 12, 31), -50.0f, 0};
    // Periods refer to the days and do not copy them, so the days are declared before the list and
    // outlive it. The ids 1 to 4 are arbitrary and play no part in the range.
    TSmoothPeriodList output;
    TSmoothPeriod& straddling = output.FindOrCreateByID(1);
    straddling.Add(dec31);
    straddling.Add(jan2);
    // Midway between 31 December and 2 January lies 1 January 2022, outside the range, so this
    // period's 100 is left out although one of its points is in December 2021.
    ASSERT_EQ(straddling.DateInt(), smoothDate(2022, 1, 1));
    output.FindOrCreateByID(2).Add(dec31b);
    output.FindOrCreateByID(3).Add(jan1);
    output.FindOrCreateByID(4).Add(before);
    // Within the range only 9 and 4 remain; the forms without a calendar also see 100 and -50.
    EXPECT_EQ(output.GetMaxValue1(m_cal), 9.0f);
    EXPECT_EQ(output.GetMinValue1(m_cal), 4.0f);
    EXPECT_EQ(output.MaxValue(), 100.0f);
    EXPECT_EQ(output.MinValue(), -50.0f);

    TSmoothPeriodList outside;
    outside.FindOrCreateByID(1).Add(before);
    EXPECT_EQ(outside.GetMaxValue1(m_cal), 0.0f);
    EXPECT_EQ(outside.GetMinValue1(m_cal), 0.0f);
}

TEST(TSmoothPeriod, RedOnlyForAPointOfExactlyPureRed) {
    struct Row {
        const char* name;
        std::vector<TColor> colors;
        TColor expected;
    };
    const TColor red = RGB(255, 0, 0);
    const TColor grey = RGB(128, 128, 128);
    const Row rows[] = {{"one red among others", {RGB(0, 0, 255), red, clBlack}, red},
                        {"nearly red", {RGB(254, 0, 0), RGB(255, 1, 0)}, grey},
                        {"no red", {clWhite}, grey},
                        {"no points", {}, grey}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sized once at the start: the period keeps each day's address, and a vector that grew
        // could move them.
        std::vector<TSmoothDay> days(row.colors.size());
        TSmoothPeriod period;
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i].Color = row.colors[i];
            period.Add(days[i]);
        }
        EXPECT_EQ(period.Color(), row.expected);
    }
    // A period without points has nothing to divide by, and both means read 0.
    const TSmoothPeriod empty;
    EXPECT_EQ(empty.DateInt(), 0);
    EXPECT_EQ(empty.Value(), 0.0f);
}

TEST(TSmoothPeriod, SumsInSinglePrecisionAsStoredPlotsDid) {
    TSmoothLineList lines;
    lines.SetInterval(TSmoothInterval::siTenDaily);
    TSmoothLine& line = lines.Add();
    smoothAddPoints(line, smoothRun(2021, 1, 1, 10, [](int) { return 0.1f; }));
    // Adds the same ten values in both precisions. 0.1 has no exact binary form, and the single
    // sum ends near 1.0000001 while the double one stays closer to 1.
    float singleSum = 0.0f;
    double doubleSum = 0.0;
    for (int i = 0; i < 10; ++i) {
        singleSum += 0.1f;
        doubleSum += 0.1f;
    }
    const auto singleMean = static_cast<float>(static_cast<double>(singleSum) / 10);
    // Guards the test itself: if both means were equal, the last check could not tell which sum
    // was used.
    ASSERT_NE(singleMean, static_cast<float>(doubleSum / 10));
    ASSERT_EQ(line.Output().Count(), 1);
    EXPECT_EQ(line.Output().GetPeriod(0).Value(), singleMean);
}

TEST(TSmoothPeriodList, FindOrCreateByIDKeepsTheOrderKeysFirstAppear) {
    TSmoothPeriodList output;
    output.SetIntact(true);
    // A period from Add has the id 0, so a later search for 0 finds this one.
    TSmoothPeriod& added = output.Add();
    EXPECT_EQ(added.ID(), 0);
    TSmoothPeriod& five = output.FindOrCreateByID(5);
    const TSmoothPeriod& three = output.FindOrCreateByID(3);
    EXPECT_EQ(&three, &output.GetPeriod(2));
    // References taken earlier still point at their periods after the list has grown.
    EXPECT_EQ(&output.FindOrCreateByID(5), &five);
    EXPECT_EQ(&output.FindOrCreateByID(0), &added);
    ASSERT_EQ(output.Count(), 3);
    EXPECT_EQ(output.GetPeriod(1).ID(), 5);
    EXPECT_EQ(output.GetPeriod(2).ID(), 3);
    // Clear empties the list but leaves the intact mark as it was.
    output.Clear();
    EXPECT_EQ(output.Count(), 0);
    EXPECT_TRUE(output.Intact());
    // The key 5 was in use before; a new period without points shows that nothing of the old one
    // is left.
    EXPECT_EQ(output.FindOrCreateByID(5).Count(), 0);
    EXPECT_EQ(output.Count(), 1);
}

TEST(TSmoothLineList, IndexesOutsideTheListsRaiseTheListIndexError) {
    TSmoothLineList lines;
    TSmoothLine& line = lines.Add();
    smoothAddPoints(line, {{smoothDate(2021, 1, 1), 1.0f}});
    const TSmoothPeriodList& output = line.Output();
    const TSmoothPeriod& period = output.GetPeriod(0);
    struct Row {
        const char* name;
        // Runs one read that has to fail; the message names the index that was asked for.
        std::function<void()> read;
        const char* message;
    };
    const Row rows[] = {
        {"day -1", [&] { line.Days().GetDay(-1); }, "List index out of bounds (-1)"},
        {"day 1", [&] { line.Days().GetDay(1); }, "List index out of bounds (1)"},
        {"period 1", [&] { output.GetPeriod(1); }, "List index out of bounds (1)"},
        {"period's day 1", [&] { period.GetDay(1); }, "List index out of bounds (1)"},
        {"line 1", [&] { lines.GetLine(1); }, "List index out of bounds (1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.read();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
    // The period refers to the line's own day, not to a copy.
    EXPECT_EQ(&period.GetDay(0), &line.Days().GetDay(0));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

TEST(TSmoothLineList, TenSeasonsOfDaysGroupInDateOrder) {
    TSmoothLineList lines;
    TSmoothLine& line = lines.Add();
    const std::int32_t start = smoothDate(2015, 6, 1);
    constexpr int DayCount = 3650;
    for (int i = 0; i < DayCount; ++i) {
        TSmoothDay& day = line.Days().Add();
        day.DateInt = start + i;
        day.Value = static_cast<float>(i % 100);
    }
    // No interval was set, so the grouping is by day, with one period for each of the 3650 dates.
    const TSmoothPeriodList& daily = line.Output();
    ASSERT_EQ(daily.Count(), DayCount);
    for (int i = 0; i < DayCount; ++i) {
        const TSmoothPeriod& period = daily.GetPeriod(i);
        ASSERT_EQ(period.ID(), start + i);
        ASSERT_EQ(period.Count(), 1);
        ASSERT_EQ(period.Value(), static_cast<float>(i % 100));
    }
    EXPECT_EQ(lines.MaxValue(), 99.0f);
    // Ten years from 1 June 2015 hold 3653 days, three of them leap days, so 3650 days reach 28
    // May 2025. The last month is cut short but still counts, which gives 10 * 12 = 120.
    lines.SetInterval(TSmoothInterval::siMonthly);
    // June 2015 to May 2025, less the few days ten years of 365 days fall short.
    EXPECT_EQ(line.Output().Count(), 120);
    EXPECT_EQ(line.Output().GetPeriod(0).ID(), 201506);
}

}  // namespace
}  // namespace verdane
