/*
 * Checks the plan's calving years: the daily records with their twin cows, the day, week and
 * ten-day views laid over them, and the two stored forms. Twin cows are entered by hand and
 * limited by the day's calvings, while the calvings are refilled from the mobs. The views are
 * built from a calving range and then kept, so a change in the range shows only after the list is
 * touched.
 */
#include "herd/PlanCalvingYearList.h"

#include "MobTestSupport.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

class PlanCalvingTest : public MobFixture {
protected:
    TPlanCalvingYearList& list() { return m_farm.Plan()->Calving(); }
    // Records and periods use whole day numbers, so a date loses its time of day here.
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
};

TEST_F(PlanCalvingTest, TwinCowsAreKeptToTheDaysCalvings) {
    TPlanCalvingRecord& record = *list().FindOrCreateByYear(2020).Records().FindOrCreateByDay(5);
    // The calvings have to be set before the twin cows, because SetTwinCows limits its value to
    // the calvings of that moment. With 10 calvings and 3 twin cows there are 7 single cows and 7
    // + 2 x 3 = 13 calves.
    record.CalvingNum = 10;
    record.SetTwinCows(3);
    EXPECT_EQ(record.SingleCows(), 7);
    EXPECT_EQ(record.CalfNum(), 13);
    record.SetTwinCows(12);
    EXPECT_EQ(record.TwinCows(), 10);
    // At either limit the step changes nothing and returns false.
    EXPECT_FALSE(record.IncTwinCows());
    record.SetTwinCows(-2);
    EXPECT_EQ(record.TwinCows(), 0);
    EXPECT_FALSE(record.DecTwinCows());
    EXPECT_TRUE(record.IncTwinCows());
    // A day whose mobs stopped calving keeps its twin cows: no single cows, two calves each.
    record.CalvingNum = 0;
    EXPECT_EQ(record.TwinCows(), 1);
    EXPECT_EQ(record.SingleCows(), 0);
    EXPECT_EQ(record.CalfNum(), 2);
}

TEST_F(PlanCalvingTest, FillWithoutCalvingsZeroesTheCalvingsAndKeepsTheTwinCows) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2021);
    TPlanCalvingRecord& record = *year.Records().FindOrCreateByDay(day(2021, 8, 1));
    record.CalvingNum = 6;
    record.SetTwinCows(2);
    // No mob has calvings, so Fill sets the 6 back to 0 but keeps the record with its entered twin
    // cows. The reference is used again below, so Fill must not replace the record.
    year.Fill();
    ASSERT_EQ(year.Records().Count(), 1);
    EXPECT_EQ(record.CalvingNum, 0);
    EXPECT_EQ(record.TwinCows(), 2);
    EXPECT_EQ(record.SingleCows(), 0);
    EXPECT_EQ(record.CalfNum(), 4);
}

TEST_F(PlanCalvingTest, APeriodsTwinCowsFillTheEarliestDaysFirst) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2020);
    const std::int32_t calvings[] = {0, 4, 2};
    for (int k = 0; k < 3; ++k) year.Records().FindOrCreateByDay(100 + k)->CalvingNum = calvings[k];
    // The view works on the year's own records, so setting twin cows on a period changes the days
    // themselves.
    TPlanCalvingPeriodList view(year.Records());
    TPlanCalvingPeriod& period = view.Add();
    period.StartDay = 100;
    period.EndDay = 102;
    // Each step starts from the result of the one before. Going from 5 to 2 takes three from the
    // middle day, which leaves 1 and 1 rather than 2 and 0: lowering also begins with the earliest
    // day. A target of 9 stops at the 6 calvings, and -3 stops at 0.
    const struct {
        std::int32_t target;
        std::vector<std::int32_t> twins;
    } steps[] = {{5, {0, 4, 1}}, {2, {0, 1, 1}}, {9, {0, 4, 2}}, {-3, {0, 0, 0}}};
    for (const auto& step : steps) {
        period.SetTwinCows(step.target);
        std::vector<std::int32_t> twins;
        for (int k = 0; k < 3; ++k) twins.push_back(year.Records().FindByDay(100 + k)->TwinCows());
        EXPECT_EQ(twins, step.twins) << step.target;
    }
    EXPECT_EQ(year.Records().Count(), 3);
    EXPECT_EQ(view.CalvingNum(), 6);
}

TEST_F(PlanCalvingTest, FindOrCreateByYearKeepsTheOrderOfFirstRequest) {
    TPlanCalvingYear& y2021 = list().FindOrCreateByYear(2021);
    TPlanCalvingYear& y2020 = list().FindOrCreateByYear(2020);
    // Asking again must give the same object, and adding 2020 must not have moved it, because
    // callers hold references.
    EXPECT_EQ(&list().FindOrCreateByYear(2021), &y2021);
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().GetYear(0), &y2021);
    EXPECT_EQ(list().GetYear(1), &y2020);
}

TEST_F(PlanCalvingTest, AYearWithoutCalvingsViewsTheDefaultRange) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2020);
    TPlanCalvingPeriodList& days = year.Days();
    // The default range is 21 June to 30 August, with one day added at each end. That gives 11
    // days of June and 31 each of July and August, 73 in all.
    EXPECT_EQ(days.First()->StartDay, day(2020, 6, 20));
    EXPECT_EQ(days.Last()->EndDay, day(2020, 8, 31));
    EXPECT_EQ(days.Count(), 73);
    EXPECT_EQ(days.First()->Caption1, "20");
    EXPECT_EQ(days.First()->Caption2, "Jun");
    TPlanCalvingPeriodList& thirds = year.SubMonths();
    // The month is cut into thirds, with one more third on each side of the range: 11 to 20 June
    // before it and 1 to 10 September after it.
    EXPECT_EQ(thirds.First()->StartDay, day(2020, 6, 11));
    EXPECT_EQ(thirds.Last()->EndDay, day(2020, 9, 10));
    for (int i = 1; i < thirds.Count(); ++i)
        EXPECT_EQ(thirds.GetPeriod(i)->StartDay, thirds.GetPeriod(i - 1)->EndDay + 1);
    EXPECT_EQ(thirds.GetPeriod(1)->Caption1, "21-30");
    EXPECT_EQ(thirds.GetPeriod(1)->Caption2, "Jun");
    // The lookup returns the same view objects as the accessors, and null for a resolution that
    // has no view.
    EXPECT_EQ(year.GetByRes(TTimeRes::tr10Daily), &thirds);
    EXPECT_EQ(year.GetByRes(TTimeRes::trDaily), &days);
    EXPECT_EQ(year.GetByRes(TTimeRes::trMonthly), nullptr);
    TPlanCalvingPeriodList& weeks = year.Weeks();
    EXPECT_EQ(year.GetByRes(TTimeRes::trWeekly), &weeks);
    for (int i = 0; i < weeks.Count(); ++i)
        EXPECT_EQ(weeks.GetPeriod(i)->EndDay, weeks.GetPeriod(i)->StartDay + 6);
    // Leaving out the outer weeks, the second week must start before 28 June and the last but one
    // must reach 30 August, 70 days after 21 June.
    EXPECT_LT(weeks.GetPeriod(1)->StartDay, day(2020, 6, 21) + 7);
    EXPECT_GE(weeks.GetPeriod(weeks.Count() - 2)->EndDay, day(2020, 6, 21) + 70);
}

TEST_F(PlanCalvingTest, TheViewsTakeTheCalvingRangeOfThePlansMobs) {
    // Two mobs calving 25 July to 9 September and 3 August to 2 October, each mated to calve
    // from its first calving day.
    TDairy& second = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    const struct {
        TDairy* mob;
        std::int32_t first, last;
    } mobs[] = {{m_mob, day(2021, 7, 25), day(2021, 9, 9)},
                {&second, day(2021, 8, 3), day(2021, 10, 2)}};
    for (const auto& m : mobs) {
        auto& mating = static_cast<TDairyMating&>(*m.mob->Events().AddEvent(TDairyMating::Info));
        mating.SetCalvingDate(m.first);
        // The spread is cut down to a single record on day 0, so that the mating's own calvings
        // begin on the first calving day.
        mating.Spread().Records().Clear();
        mating.Spread().Records().Add()->SetDay(0);
        for (std::int32_t d : {m.first, m.last})
            m.mob->CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(d, true);
    }
    TPlanCalvingYear& year = list().FindOrCreateByYear(2021);
    // The range runs from the earliest to the latest calving of both mobs, 25 July to 2 October,
    // and gets one day more at each end.
    EXPECT_EQ(year.Days().First()->StartDay, day(2021, 7, 24));
    EXPECT_EQ(year.Days().Last()->EndDay, day(2021, 10, 3));
    EXPECT_EQ(year.SubMonths().First()->StartDay, day(2021, 7, 11));
    EXPECT_EQ(year.SubMonths().Last()->EndDay, day(2021, 10, 20));
    // A later calving widens the range once the views are touched.
    second.CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(day(2021, 10, 9), false);
    list().Touch();
    EXPECT_EQ(year.Days().Last()->EndDay, day(2021, 10, 10));
}

TEST_F(PlanCalvingTest, ViewsAreRebuiltAfterATouch) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2020);
    std::int32_t first = day(2020, 7, 1);
    // The lambda holds first by reference, so the test can move the range later without setting a
    // new source.
    list().SetCalvingRangeSource([&](std::int32_t, std::int32_t& a, std::int32_t& b) {
        a = first;
        b = first + 9;
    });
    // Ten days of calving plus one day on each side make 12.
    EXPECT_EQ(year.Days().Count(), 12);
    first = day(2020, 7, 5);
    // The source already gives 5 July, but the view still shows the day before 1 July, because it
    // is not rebuilt until the touch.
    EXPECT_EQ(year.Days().First()->StartDay, day(2020, 6, 30));
    list().Touch();
    EXPECT_EQ(year.Days().First()->StartDay, day(2020, 7, 4));
}

TEST_F(PlanCalvingTest, TheLegacyFormHoldsOnlyRecordsWithTwinCows) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2020);
    year.Records().FindOrCreateByDay(10)->CalvingNum = 5;
    year.Records().FindOrCreateByDay(11)->CalvingNum = 5;
    MemoryStream none;
    year.WriteStream(none);
    EXPECT_EQ(none.Size(), 8u);  // the year and a count of 0
    year.Records().FindByDay(11)->SetTwinCows(2);
    MemoryStream s;
    list().WriteStream(s);
    s.Seek(0);
    // The list form is the number of years, then for each year its number and record count, then
    // day and twin cows for each record. Day 10 is left out because it has calvings but no twin
    // cows, and the calvings themselves are not stored.
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 2020);
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 11);
    EXPECT_EQ(s.ReadInt32(), 2);
    EXPECT_EQ(s.Remaining(), 0u);
    s.Seek(0);
    TPlanCalvingYearList copy(nullptr);
    copy.ReadStream(s);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.GetYear(0)->Year(), 2020);
    ASSERT_EQ(copy.GetYear(0)->Records().Count(), 1);
    EXPECT_EQ(copy.GetYear(0)->Records().GetRecord(0)->TwinCows(), 2);
}

TEST_F(PlanCalvingTest, CountsBeyondTheBytesLeftAreTheFileError) {
    // One stream promises 50 records and holds none, the other promises a million years and holds
    // the start of one. Both counts have to end in FileError.
    for (std::int32_t years : {1, 1000000}) {
        MemoryStream s;
        s.WriteInt32(years);
        s.WriteInt32(2020);
        s.WriteInt32(years == 1 ? 50 : 0);  // records the stream does not hold
        s.Seek(0);
        TPlanCalvingYearList copy(nullptr);
        EXPECT_THROW(copy.ReadStream(s), FileError) << years;
    }
}

TEST_F(PlanCalvingTest, TheTaggedFormStoresEveryRecord) {
    TPlanCalvingYear& year = list().FindOrCreateByYear(2020);
    // This record has neither calvings nor twin cows and would be left out of the legacy form;
    // here it has to survive, which makes the twin record the second one.
    year.Records().FindOrCreateByDay(10);
    TPlanCalvingRecord& twins = *year.Records().FindOrCreateByDay(11);
    twins.CalvingNum = 3;
    twins.SetTwinCows(3);
    MemoryStream s;
    list().WriteStream2(s);
    s.Seek(0);
    TPlanCalvingYearList copy(nullptr);
    copy.ReadStream2(s);
    ASSERT_EQ(copy.Count(), 1);
    ASSERT_EQ(copy.GetYear(0)->Records().Count(), 2);
    EXPECT_EQ(copy.GetYear(0)->Records().GetRecord(1)->Day(), 11);
    EXPECT_EQ(copy.GetYear(0)->Records().GetRecord(1)->TwinCows(), 3);
}

}  // namespace
}  // namespace verdane::test
