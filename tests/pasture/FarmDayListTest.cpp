/*
 * Checks a plan's day list: how it grows, dates its days, averages them and corrects them to a
 * measured pasture cover. A date's index is its distance from the start of the calendar's run, so
 * asking for a date also creates the days before it. The tests write daily fields straight into
 * those days, then read means through GetByRange and its month forms, or pass a measurement to
 * ApplyCoverEvent and look at the changed days. The last test compares these means with what
 * writeDayMeans stores in model periods, so both paths must use the same arithmetic.
 */
#include "pasture/FarmDayList.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "pasture/GrowthFunctions.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureDayStep.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace verdane::test {
namespace {

// Dates are whole day numbers: last - first + 1 counts the days of a span and d + 1 is the next
// day, which loops and expected values below rely on.
std::int32_t date(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

// A plan whose run is June 2021 to May 2022, with its day list.
class FarmDayListTest : public ::testing::Test {
protected:
    FarmDayListTest() {
        // The start is a year and month code. 202106 with twelve months gives 1 June 2021 to 31
        // May 2022, which is 365 days.
        farm.FarmCal()->Run()->SetStart1Code(202106);
        farm.FarmCal()->Run()->SetCount(12);
    }
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    // The list is built from this farm's plan, so farm must stay declared before days: members are
    // constructed in this order and destroyed in reverse.
    TFarm farm{nullptr};
    TFarmDayList days{farm.Plan()};
};

TEST_F(FarmDayListTest, GetByDateGrowsInsideTheRunOnly) {
    EXPECT_EQ(days.Plan(), farm.Plan());
    // One day beyond either end of the run answers null and adds nothing, so the count is still 0
    // after both calls.
    EXPECT_EQ(days.GetByDate(date(2021, 5, 31)), nullptr);
    EXPECT_EQ(days.GetByDate(date(2022, 6, 1)), nullptr);
    EXPECT_EQ(days.Count(), 0);
    // 5 June lies four days after the run start, so it gets index 4 and the list grows to five
    // days, each with its own date.
    TFarmDay* fifth = days.GetByDate(date(2021, 6, 5));
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(days.Count(), 5);
    EXPECT_EQ(fifth->FDate, date(2021, 6, 5));
    EXPECT_EQ(days.GetDay(0).FDate, date(2021, 6, 1));
    // A new day counts as fully green: the share starts at 1, not at 0 like the cover fields.
    EXPECT_FLOAT_EQ(fifth->FGreenPct, 1);
    TFarmDay* last = days.GetByDate(date(2022, 5, 31));
    EXPECT_EQ(days.Count(), 365);
    EXPECT_EQ(days.Last(), last);
    EXPECT_EQ(fifth, &days.GetDay(4));  // days stay in place as the list grows
    // Indexes run from 0 to 364 here. GetDay throws outside them, whereas GetByDate answers null
    // for a date outside the run.
    EXPECT_THROW(days.GetDay(365), Error);
    days.Clear();
    EXPECT_EQ(days.Count(), 0);
}

TEST_F(FarmDayListTest, DaysTakeTheRegion) {
    // The region is read when a day is added, so the change to 11 shows in the second day without
    // clearing the list.
    EXPECT_FALSE(days.Add().FUK);
    farm.Context().SetRegion(11);
    EXPECT_TRUE(days.Add().FUK);
}

// The storage a cleared list keeps gives new days, for the region as it is then.
TEST_F(FarmDayListTest, DaysAfterClearAreNewDays) {
    // Gives one day values that all differ from those of a new day, so anything left over in
    // reused storage would show after the clear.
    TFarmDay& tenth = *days.GetByDate(date(2021, 6, 10));
    tenth.FCoverPost2 = 2500;
    tenth.FFittedCover = 2500;
    tenth.FGreenPct = 0.4f;
    tenth.FHasUserDecay = true;
    days.Clear();
    EXPECT_EQ(days.Last(), nullptr);
    EXPECT_THROW(days.GetDay(0), Error);
    farm.Context().SetRegion(11);
    // The tenth day is asked for again, so it takes the same position as the changed one, now
    // under region 11.
    TFarmDay& again = *days.GetByDate(date(2021, 6, 10));
    EXPECT_EQ(days.Count(), 10);
    EXPECT_EQ(again.FDate, date(2021, 6, 10));
    EXPECT_EQ(again.FCoverPost2, 0.0f);
    EXPECT_EQ(again.FFittedCover, 0.0f);
    EXPECT_EQ(again.FGreenPct, 1.0f);
    EXPECT_FALSE(again.FHasUserDecay);
    EXPECT_TRUE(again.FUK);
    EXPECT_EQ(days.GetDay(3).FDate, date(2021, 6, 4));
    // Add appends a day without a date, even after dated ones; it is GetByDate that fills FDate
    // in.
    EXPECT_EQ(days.Add().FDate, 0);
    EXPECT_EQ(days.Count(), 11);
}

TEST_F(FarmDayListTest, GetByRangeDividesByEveryDateOfTheSpan) {
    // The first call creates every day from 1 June 2021 up to 27 May 2022. The five days then hold
    // 10, 20, 30, 40 and 50, a sum of 150.
    for (int d = 27; d <= 31; ++d)
        days.GetByDate(date(2022, 5, d))->FGrowthRate1 = 10.0f * (d - 26);
    // Five days inside (10..50, mean 30) and five after the run.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2022, 5, 27), date(2022, 6, 5)), 15);
    // The same sum over five dates gives 150 / 5 = 30. Over the ten dates above it gives 150 / 10
    // = 15, because dates past the run count as 0 and still divide.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2022, 5, 27), date(2022, 5, 31)), 30);
    // This code has no daily quantity behind it here and reads 0 although the days hold growth.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcGrowthRate1s, date(2022, 5, 27), date(2022, 5, 31)), 0);
    // A reversed span is empty and gives 0, not a negative count or a division by zero.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2022, 5, 31), date(2022, 5, 27)), 0);
    // No growth was set on these days, so the ratio's divisor is 0; the answer is then 0, not
    // infinity or NaN.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcGrowthRateRatio, date(2021, 6, 1), date(2021, 6, 10)), 0);
}

TEST_F(FarmDayListTest, GrowthRateRatioAndMonthParts) {
    // September has thirty days, so each third is exactly ten: days 1 to 10 hold 20 and days 11 to
    // 30 hold 40.
    for (int d = 1; d <= 30; ++d) {
        TFarmDay& day = *days.GetByDate(date(2021, 9, d));
        day.FGrowthRate1 = d <= 10 ? 20.0f : 40.0f;
        day.FNetGrowth2 = d <= 10 ? 5.0f : 0.0f;
    }
    EXPECT_FLOAT_EQ(days.GetBySubMonth(TFarmDayCode::fdcPotGrowth1, 202109, 1), 20);
    EXPECT_FLOAT_EQ(days.GetBySubMonth(TFarmDayCode::fdcPotGrowth1, 202109, 3), 40);
    // Part 7 is none of the three thirds and gives the mean of the whole month: 5 * 10 / 30 = 5 /
    // 3.
    EXPECT_FLOAT_EQ(days.GetBySubMonth(TFarmDayCode::fdcNetGrowth2, 202109, 7), 5.0f / 3);
    // The month's mean weighs by days: (200 + 800) / 30 is about 33.3, not 30, the plain mean of
    // 20 and 40.
    EXPECT_FLOAT_EQ(days.GetByMonth(TFarmDayCode::fdcPotGrowth1, 202109),
                    (20.0f * 10 + 40 * 20) / 30);
    const float fitted =
        days.GetByRange(TFarmDayCode::fdcPotGrowth2, date(2021, 9, 1), date(2021, 9, 30));
    const float modelled =
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2021, 9, 1), date(2021, 9, 30));
    EXPECT_GT(fitted, 0);
    // The ratio divides one mean by the other. It is not the mean of the daily ratios, which would
    // differ because the growth changes after day 10.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcGrowthRateRatio, date(2021, 9, 1), date(2021, 9, 30)),
        fitted / modelled);
}

TEST_F(FarmDayListTest, SeveralCodesInOnePassAnswerAsEachAlone) {
    for (int d = 1; d <= 30; ++d) {
        TFarmDay& day = *days.GetByDate(date(2021, 9, d));
        // Fractions such as 17.3 and 3.1 are not exact in binary, so a different order of adding
        // or dividing could change the last bit, and the comparison below is exact.
        day.FGrowthRate1 = 17.3f + d;
        day.FCoverPre1 = 1900.0f + 7 * d;
        day.FCoverPost2 = 2000.0f + 3.1f * d;
        day.SetNetGrowth2(11.0f - d);
        day.FDecay2A = 0.7f * d;
        day.FQualityPre = 10.9f;
        day.FQualityPost = 11.3f;
    }
    using enum TFarmDayCode;
    // Mixes stored and derived quantities, a code that reads 0, and a ratio together with the two
    // codes it is made of.
    const std::array codes = {fdcPotGrowth1,   fdcGrowthRateRatio, fdcNetGrowth1, fdcLAILoss2,
                              fdcCoverMean2ME, fdcGrowthRate1s,    fdcPotGrowth2};
    // Spans inside the run, over its end, of one day and reversed.
    const std::pair<std::int32_t, std::int32_t> spans[] = {{date(2021, 9, 3), date(2021, 9, 27)},
                                                           {date(2022, 5, 20), date(2022, 6, 10)},
                                                           {date(2021, 9, 14), date(2021, 9, 14)},
                                                           {date(2021, 9, 14), date(2021, 9, 13)}};
    for (const auto& [first, last] : spans) {
        std::array<float, codes.size()> means{};
        // No expected mean is -1 by default, so an entry the call failed to write would stand out,
        // also for the reversed span, whose means are 0.
        means.fill(-1.0f);
        days.GetByRange(codes, first, last, means);
        for (std::size_t c = 0; c < codes.size(); ++c)
            EXPECT_EQ(means[c], days.GetByRange(codes[c], first, last)) << c << " " << first;
    }
}

TEST_F(FarmDayListTest, FollowsTheRunWhenItMoves) {
    days.GetByDate(date(2021, 6, 1))->FGrowthRate1 = 40;
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2021, 6, 1), date(2021, 6, 1)), 40);
    EXPECT_EQ(days.GetByDate(date(2022, 6, 1)), nullptr);
    // One more month moves the end to 30 June 2022. The list needs no clearing for this, since the
    // start and so every index stay the same.
    farm.FarmCal()->Run()->SetCount(13);
    EXPECT_NE(days.GetByDate(date(2022, 6, 1)), nullptr);
    // A run starting a month later: index 0 is 1 July, and June lies outside.
    days.Clear();
    farm.FarmCal()->Run()->SetStart1Code(202107);
    EXPECT_EQ(days.GetByDate(date(2021, 6, 30)), nullptr);
    days.GetByDate(date(2021, 7, 1))->FGrowthRate1 = 20;
    EXPECT_EQ(days.GetDay(0).FDate, date(2021, 7, 1));
    // 30 June counts as 0 but still divides: (0 + 20) / 2 = 10.
    EXPECT_FLOAT_EQ(
        days.GetByRange(TFarmDayCode::fdcPotGrowth1, date(2021, 6, 30), date(2021, 7, 1)), 10);
}

// A pin holds the run's dates through a change of the run; they follow it once the pin is gone.
TEST_F(FarmDayListTest, APinHoldsTheRunItWasMadeIn) {
    {
        // The calendar moves to July while the pin lives, yet the list still measures from 1 June
        // 2021 and ends at 31 May 2022. The inner braces end the pin before the checks that
        // follow.
        const TFarmDayList::RunPin pin(days);
        farm.FarmCal()->Run()->SetStart1Code(202107);
        TFarmDay* june = days.GetByDate(date(2021, 6, 30));
        ASSERT_NE(june, nullptr);
        EXPECT_EQ(days.GetDay(0).FDate, date(2021, 6, 1));
        EXPECT_EQ(days.GetByDate(date(2022, 6, 1)), nullptr);
    }
    // The stored days are dated from 1 June, so they must go before index 0 can mean 1 July. The
    // twelve months then end at 30 June 2022, which brings 1 June 2022 inside.
    days.Clear();
    EXPECT_EQ(days.GetByDate(date(2021, 6, 30)), nullptr);
    ASSERT_NE(days.GetByDate(date(2022, 6, 1)), nullptr);
    EXPECT_EQ(days.GetDay(0).FDate, date(2021, 7, 1));
}

// Traces one day with different numbers in each field. The first model works forwards from the
// cover before growth; the second works back from the end cover and the net growth.
TEST(FarmDay, DerivedQuantities) {
    PastureSettingsGuard guard;
    resetPastureSettings();
    TFarmDay day;
    day.FDate = date(2021, 10, 15);
    day.FCoverPre1 = 2000;
    day.FGreenPct = 0.6f;
    day.FGrowthRate1 = 40;
    day.FNBoost = 5;
    day.FDecay1 = 3;
    day.FCoverPost2 = 2100;
    // The setter also writes FNetGrowth3, which a plain assignment to FNetGrowth2 would leave as
    // it was.
    day.SetNetGrowth2(30);
    day.FDecay2A = 4;
    day.FQualityPre = 11;
    day.FQualityPost = 11.5f;
    // 15 October is day 273 + 15 = 288 of a year without a leap day.
    EXPECT_EQ(day.DayNumber(), 288);
    EXPECT_EQ(day.Month(), 10);
    EXPECT_FLOAT_EQ(day.FNetGrowth3, 30);
    // The second model's start cover is derived: 2100 - 30 = 2070.
    EXPECT_FLOAT_EQ(day.CoverPre2(), 2070);
    // Growth goes in with the boost, 40 + 5 = 45, and the green cover is 2000 * 0.6 = 1200. The
    // decay of 3 comes off after the growth losses.
    EXPECT_FLOAT_EQ(day.NetGrowth1(), NetGrowthRate(45, 2000, 1200, 288, 10, false, 0) - 3);
    EXPECT_FLOAT_EQ(day.GrossGrowth1(), day.NetGrowth1() + 3);
    EXPECT_FLOAT_EQ(day.CoverPost1(), 2000 + day.NetGrowth1());
    EXPECT_FLOAT_EQ(day.GrowthMult(), CoverGrowthFactor(2000, 1200, 288, false));
    // Gross growth is the net 30 plus the decay 4, so 34 is turned back into a potential rate that
    // still includes the boost of 5.
    EXPECT_FLOAT_EQ(day.GrowthRateN2(),
                    PotentialGrowthRate(34, 2070, 2070 * 0.6f, 288, 10, false, false, 0));
    EXPECT_FLOAT_EQ(day.GrowthRate2(), day.GrowthRateN2() - 5);
    EXPECT_FLOAT_EQ(day.Decay2(), 4);
    EXPECT_FLOAT_EQ(day.GrossGrowth2(), 34);
    // The change in energy, 2100 * 11.5 - 2070 * 11 = 1380, is expressed as dry matter of quality
    // 10.8, about 127.8.
    EXPECT_FLOAT_EQ(day.NetGrowthStdDM2(), (2100 * 11.5f - 2070 * 11.0f) / 10.8f);
    // The loss is the boosted potential rate less the gross growth with the seasonal factor of
    // 0.95 taken out again: 34 / 0.95 is about 35.8.
    EXPECT_FLOAT_EQ(day.LAILoss2(), day.GrowthRate2() + 5 - 34 / 0.95f);
    EXPECT_FLOAT_EQ(DailyQuantity(day, TFarmDayCode::fdcCoverMean2), 2085);
    EXPECT_FLOAT_EQ(DailyQuantity(day, TFarmDayCode::fdcCoverMean2ME),
                    (2070 * 11.0f + 2100 * 11.5f) / 2);

    // A fitted fall below the boost: no negative rate unless allowed.
    day.SetNetGrowth2(-50);
    day.FDecay2A = 0;
    EXPECT_FLOAT_EQ(day.GrowthRate2(), 0);
    day.FAllowNegPGR = true;
    EXPECT_LT(day.GrowthRate2(), 0);
}

// Fitting to a measured cover --------------------------------------------------------------------

// Days 1 to 10 June of 2000 + 10 per day, net growth 10; day 10 ends at 2100.
void modelTenDays(TFarmDayList& days) {
    // Day 1 runs from 2000 to 2010 and day 10 from 2090 to 2100, so each day ends where the next
    // begins.
    for (int d = 1; d <= 10; ++d) {
        TFarmDay& day = *days.GetByDate(date(2021, 6, d));
        day.FCoverPre1 = 1990.0f + 10.0f * static_cast<float>(d);
        day.FCoverPost2 = 2000.0f + 10.0f * static_cast<float>(d);
        day.SetNetGrowth2(10.0f);
        day.FGreenPct = 0.8f;
    }
}

TEST_F(FarmDayListTest, MeasurementIsSpreadOverTheDaysSinceTheRunStart) {
    modelTenDays(days);
    // The measurement is 100 above the modelled 2100. Over ten days that adds 10 to each day's net
    // growth, and the cover rises by 10 more each day, by 50 on day 5.
    days.ApplyCoverEvent(date(2021, 6, 10), 2200.0f, 0);
    struct Row {
        int dayOfMonth;
        float cover;
    };
    for (const Row& row : {Row{1, 2010 + 10}, Row{5, 2050 + 50}, Row{10, 2100 + 100}}) {
        SCOPED_TRACE(row.dayOfMonth);
        const TFarmDay& day = *days.GetByDate(date(2021, 6, row.dayOfMonth));
        EXPECT_FLOAT_EQ(day.FCoverPost2, row.cover);
        EXPECT_FLOAT_EQ(day.FFittedCover, row.cover);
        EXPECT_FLOAT_EQ(day.FNetGrowth2, 20.0f);
        EXPECT_FLOAT_EQ(day.FNetGrowth3, 20.0f);
    }
    // A fitted cover of 0 marks a day no measurement has reached. 11 June is created by this very
    // call.
    EXPECT_EQ(days.GetByDate(date(2021, 6, 11))->FFittedCover, 0.0f);
}

TEST_F(FarmDayListTest, MeasurementFitsFromThePreviousActiveOneOrTheMonthBefore) {
    struct Row {
        const char* name;
        std::int32_t previous;  // an earlier measurement, 0 for none
        std::int32_t measured;
        std::int32_t firstFitted;
    };
    const Row rows[] = {
        {"previous measurement", date(2021, 7, 3), date(2021, 7, 20), date(2021, 7, 4)},
        {"none: the month before", 0, date(2021, 8, 20), date(2021, 7, 1)},
        {"old one: the month before", date(2021, 6, 5), date(2021, 8, 20), date(2021, 7, 1)},
    };
    // The rows share one fixture, so days and measurements are both emptied first; an earlier
    // row's measurement could otherwise become the start of the fit.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        days.Clear();
        farm.Plan()->Covers().Clear();
        if (row.previous) farm.Plan()->Covers().SetMassOn(row.previous, 1800);
        // Every day gets the cover that is measured later, so the fit changes no cover and
        // FFittedCover alone shows where it began.
        for (std::int32_t d = date(2021, 6, 1); d <= row.measured; ++d)
            days.GetByDate(d)->FCoverPost2 = 2000;
        days.ApplyCoverEvent(row.measured, 2000.0f, 0);
        // The fit starts on the day after the previous measurement, or on the first of the month
        // before the measured one if that is later. For 20 August the limit is 1 July, so 5 June
        // is too old.
        EXPECT_EQ(days.GetByDate(row.firstFitted - 1)->FFittedCover, 0.0f);
        EXPECT_EQ(days.GetByDate(row.firstFitted)->FFittedCover, 2000.0f);
        EXPECT_EQ(days.GetByDate(row.measured)->FFittedCover, 2000.0f);
    }
}

TEST_F(FarmDayListTest, EqualMeasurementOnlyMarksTheDaysFitted) {
    modelTenDays(days);
    // A leftover extra decay. The fit must set it back to 0 even though there is no gap to spread.
    days.GetByDate(date(2021, 6, 4))->FDecay2B = 3.0f;
    days.ApplyCoverEvent(date(2021, 6, 10), 2100.0f, 0);
    const TFarmDay& fourth = *days.GetByDate(date(2021, 6, 4));
    EXPECT_FLOAT_EQ(fourth.FCoverPost2, 2040.0f);
    EXPECT_FLOAT_EQ(fourth.FFittedCover, 2040.0f);
    EXPECT_EQ(fourth.FDecay2B, 0.0f);
}

TEST_F(FarmDayListTest, UserDecayDayKeepsItsGrowthRate) {
    struct Row {
        const char* name;
        float measured;
        bool keepsRate;
    };
    // Down by 5 a day: 5 more decay; up by 20 a day: the extra decay would be below the decay.
    const Row rows[] = {{"lower", 2050.0f, true}, {"higher", 2300.0f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        days.Clear();
        modelTenDays(days);
        // This reference is used again after the fit, which works because the days keep their
        // place.
        TFarmDay& userDay = *days.GetByDate(date(2021, 6, 3));
        userDay.FHasUserDecay = true;
        userDay.FDecay1 = userDay.FDecay2A = 4.0f;
        // Taken before the fit, since GrowthRate2 is computed from the net growth and decay that
        // the fit changes.
        const float rate = userDay.GrowthRate2();
        days.ApplyCoverEvent(date(2021, 6, 10), row.measured, 0);
        EXPECT_GE(userDay.Decay2(), 0.0f);
        // For 2050 the net growth falls by 5 and the extra decay is 5, so gross growth and rate
        // stay. For 2300 it would be -20, but it stops at -4, where the total decay is 0 and the
        // rate has to rise.
        if (row.keepsRate)
            EXPECT_NEAR(userDay.GrowthRate2(), rate, 0.01f);
        else
            EXPECT_FLOAT_EQ(userDay.FDecay2B, -userDay.FDecay2A);
    }
}

// A model period's means: of one day, each field is the day's GetByRange mean times the area
// and days, bit for bit (a -0 quantity reads 0); of several days, the span's mean.
TEST_F(FarmDayListTest, APeriodsMeansAreItsDaysMeans) {
    using enum TFarmDayCode;
    modelTenDays(days);
    TFarmDay& odd = *days.GetByDate(date(2021, 6, 4));
    // Negative zero equals 0 in an ordinary comparison, so only the bit patterns below can tell
    // the two apart.
    odd.SetNetGrowth2(-0.0f);
    odd.FDecay1 = odd.FDecay2A = -0.0f;
    odd.FNBoost = 3.5f;
    odd.FQualityPre = 10.5f;
    odd.FQualityPost = 11.25f;
    odd.FGrowthRate1 = 41.0f;
    TModelPeriodList periods(farm.Plan());
    struct Field {
        TFarmDayCode code;
        float (*total)(const TModelData&);
    };
    // Pairs each daily quantity with the period field that must hold it, so a value written to the
    // wrong field fails under its own code.
    const Field fields[] = {
        {fdcNetGrowth2, [](const TModelData& d) { return d.Feed().NetGrowthA().Total(); }},
        {fdcNetGrowthStdDM2, [](const TModelData& d) { return d.Feed().NetGrowthStdDM().Total(); }},
        {fdcGrossGrowth2, [](const TModelData& d) { return d.Feed().GrossGrowth().Total(); }},
        {fdcPotGrowth1, [](const TModelData& d) { return d.Pasture().Growth().Adj1().Total(); }},
        {fdcNetGrowth1, [](const TModelData& d) { return d.Pasture().Growth().Net1().Total(); }},
        {fdcPotGrowth2, [](const TModelData& d) { return d.Pasture().Growth().Adj2().Total(); }},
        {fdcNBoost, [](const TModelData& d) { return d.Pasture().Growth().NBoost().Total(); }},
        {fdcLAILoss2, [](const TModelData& d) { return d.Pasture().Growth().LAILoss2().Total(); }},
        {fdcDecay1, [](const TModelData& d) { return d.Pasture().Growth().Decay1().Total(); }},
        {fdcDecay2, [](const TModelData& d) { return d.Pasture().Growth().Decay2().Total(); }},
    };
    struct Span {
        const char* name;
        std::int32_t first;
        std::int32_t last;
    };
    const Span spans[] = {{"a day", date(2021, 6, 2), date(2021, 6, 2)},
                          {"a day of -0 quantities", date(2021, 6, 4), date(2021, 6, 4)},
                          {"a day before the run", date(2021, 5, 20), date(2021, 5, 20)},
                          {"ten days", date(2021, 6, 1), date(2021, 6, 10)}};
    const float area = 12.5f;
    for (const Span& span : spans) {
        SCOPED_TRACE(span.name);
        TModelPeriod& period = periods.Add();
        period.SetStartDate(span.first);
        period.SetEndDate(span.last);
        const auto dayCount = static_cast<float>(span.last - span.first + 1);
        period.SetDays(static_cast<int>(dayCount));
        // Totals are summed over days, so the area goes in as 12.5 times the day count: 125 for
        // the ten days. It must be set before the means are written.
        period.Data().Feed().GrazeArea().SetAllTotals(area * dayCount);
        writeDayMeans(days, period);
        for (const Field& field : fields) {
            // The order of the products matters to the last bit: the mean times the area first,
            // then times the days.
            const float expected =
                days.GetByRange(field.code, span.first, span.last) * area * dayCount;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(field.total(period.Data())),
                      std::bit_cast<std::uint32_t>(expected))
                << static_cast<int>(field.code);
        }
        // Covers are stored per hectare, so their totals take the day count but not the area.
        const float coverMean = days.GetByRange(fdcCoverMean2, span.first, span.last) * dayCount;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(period.Data().Pasture().Cover().DM().Total()),
                  std::bit_cast<std::uint32_t>(coverMean));
        const float coverMeanME =
            days.GetByRange(fdcCoverMean2ME, span.first, span.last) * dayCount;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(period.Data().Pasture().Cover().ME().Total()),
                  std::bit_cast<std::uint32_t>(coverMeanME));
    }
}

}  // namespace
}  // namespace verdane::test
