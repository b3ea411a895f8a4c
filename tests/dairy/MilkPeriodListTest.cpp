/*
 * Checks how milk figures are held per third of a month and combined into sets for a third, a
 * month or the whole list. Tests add periods to a TMilkPeriodList, RefreshSets files them by start
 * date, and lookups by month code answer TMilkPeriodSet objects that sum their periods. The code
 * is year × 100 + month, and the argument after it picks third 1 to 3, or 0 for the whole month.
 * Lists filled by hand are marked intact after filing, while a list with a fill handler is filled
 * by the first lookup.
 */
#include "dairy/MilkPeriodList.h"

#include "../model/ResultStandIns.h"
#include "Common/JsonText.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// Solids is not set here because it is derived from fat and protein when asked for.
void fill(TMonthMilk& milk, float litres, float fat, float protein) {
    milk.Litres().SetTotal(litres);
    milk.Fat().SetTotal(fat);
    milk.Protein().SetTotal(protein);
}

struct MilkListFixture {
    // The run covers June 2021 to May 2022, so months outside it have no sets to file under.
    MilkListFixture() { farm.setRun(202106, 12); }
    // Three thirds of a month.
    void addMonth(int year, int month) {
        // A last day of 0 stands for the end of the month, found as the day before the first of
        // the next month: 31 October is 1 November less 1. For December, month % 12 + 1 gives 1,
        // in the following year.
        for (const auto& [first, last] : {std::pair{1, 10}, std::pair{11, 20}, std::pair{21, 0}}) {
            TMilkPeriod& period = list.Add();
            period.SetStartDate(day(year, month, first));
            period.SetEndDate(last ? day(year, month, last)
                                   : day(month == 12 ? year + 1 : year, month % 12 + 1, 1) - 1);
        }
    }
    // Without the intact mark a lookup would ask for a fill first instead of using the periods
    // placed by hand.
    void ready() {
        list.RefreshSets();
        list.SetIntact(true);
    }
    // The list points to the owner and the owner to the farm, so this order must stay: the farm is
    // built first and destroyed last.
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TMilkPeriodList list{&owner};
};

TEST(MonthMilk, SolidsAndRatiosFromTotals) {
    TMonthMilk milk(nullptr);
    fill(milk, 100, 4, 3.5f);
    EXPECT_FLOAT_EQ(milk.Solids().Total(), 7.5f);
    EXPECT_FLOAT_EQ(milk.FatRatio(), 0.04f);
    EXPECT_FLOAT_EQ(milk.ProteinRatio(), 0.035f);
    // Ratios divide by the litres, so zero litres must be caught and answered with 0.
    milk.Litres().SetTotal(0);
    EXPECT_EQ(milk.FatRatio(), 0.0f);
    EXPECT_EQ(milk.ProteinRatio(), 0.0f);
    // The solids child is recomputed whenever it is asked for.
    milk.Fat().SetTotal(5);
    std::string output;
    ASSERT_TRUE(milk.StringByName("Solids", output));
    EXPECT_EQ(output, "8.50");
    // The lookup ignores case: the child is listed as "Solids".
    EXPECT_EQ(milk.GetChildByName("solids"), &milk.Solids());
    const char* const names[] = {"Litres", "Fat", "Protein", "Solids"};
    ASSERT_EQ(milk.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(milk.GetChildName(i), names[i]);
}

TEST(MonthMilkData, KeysCountersAndTheirCombination) {
    TMonthMilkData a(nullptr);
    // The position in this array is the child index, so inserting or reordering children changes
    // what GetChildName answers.
    const char* const names[] = {"ModelCalf", "ActualCalf", "BestCalf", "ModelGross",
                                 "ModelNet",  "ActualNet",  "BestNet",  "BestGross"};
    ASSERT_EQ(a.ChildCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.GetChildName(i), names[i]);
    EXPECT_EQ(a.GetChildByName("BestGross"), &a.BestGrossMilk());
    EXPECT_EQ(a.GetChildByName("ModelCalf"), &a.ModelCalfMilk());
    EXPECT_EQ(a.GetChildByName("ActualNet"), &a.ActualNetMilk());

    a.SetAreaDays(10);
    a.SetCowDays(100);
    a.SetMaxCows(40);
    a.SetDaysCovered(10);
    fill(a.ModelGrossMilk(), 1000, 40, 35);
    TMonthMilkData b(nullptr);
    b.SetAreaDays(11);
    b.SetCowDays(110);
    b.SetMaxCows(55);
    b.SetDaysCovered(11);
    fill(b.ModelGrossMilk(), 500, 20, 15);

    // Adjacent data are joined in time: days and milk add up, but the cows may be the same ones,
    // so MaxCows is the larger of 40 and 55. Solids come to (40 + 35) + (20 + 15) = 110.
    TMonthMilkData adjacent(nullptr);
    adjacent.AddAdjacent(a, true, false);
    adjacent.AddAdjacent(b, false, true);
    EXPECT_FLOAT_EQ(adjacent.AreaDays(), 21);
    EXPECT_FLOAT_EQ(adjacent.CowDays(), 210);
    EXPECT_FLOAT_EQ(adjacent.MaxCows(), 55);
    EXPECT_EQ(adjacent.DaysCovered(), 21);
    EXPECT_FLOAT_EQ(adjacent.ModelGrossMilk().Litres().Total(), 1500);
    EXPECT_FLOAT_EQ(adjacent.ModelGrossMilk().Solids().Total(), 110);

    // Summed over entities, fields add per day of the target.
    TMonthMilkData parallel(nullptr);
    // Equal lengths keep the scaling per day at a factor of 1, so plain sums are expected. Side by
    // side the cows do add, 40 + 55 = 95, while DaysCovered stays 0.
    for (TMonthMilkData* data : {&a, &b, &parallel}) data->SetDays(10);
    parallel.AddFrom(a);
    parallel.AddFrom(b);
    EXPECT_FLOAT_EQ(parallel.MaxCows(), 95);
    EXPECT_FLOAT_EQ(parallel.CowDays(), 210);
    EXPECT_EQ(parallel.DaysCovered(), 0);
    EXPECT_FLOAT_EQ(parallel.ModelGrossMilk().Fat().Total(), 60);

    TMonthMilkData copy(nullptr);
    copy.CopyFrom(b);
    EXPECT_FLOAT_EQ(copy.AreaDays(), 11);
    EXPECT_FLOAT_EQ(copy.MaxCows(), 55);
    EXPECT_EQ(copy.DaysCovered(), 11);
    EXPECT_FLOAT_EQ(copy.ModelGrossMilk().Litres().Total(), 500);

    // Set first, so that the false below is the work of Clear.
    copy.SetIntact(true);
    copy.Clear();
    EXPECT_FALSE(copy.Intact());
    EXPECT_EQ(copy.AreaDays(), 0.0f);
    EXPECT_EQ(copy.CowDays(), 0.0f);
    EXPECT_EQ(copy.MaxCows(), 0.0f);
    EXPECT_EQ(copy.DaysCovered(), 0);
    EXPECT_EQ(copy.ModelGrossMilk().Litres().Total(), 0.0f);
    EXPECT_EQ(copy.MilkingDays(), 0.0f);
}

TEST(MonthMilkData, CompactListingsWriteThePatterns) {
    TMonthMilkData data(nullptr);
    std::ostringstream compact;
    // The compact form writes one pattern for the columns, with braces around choices and brackets
    // around optional parts.
    data.ListAllColumns(compact, "Milk", "", true);
    EXPECT_EQ(compact.str(),
              std::string("Milk.{Model{Gross|Net|Calf}|Actual{Net|Calf}|Best{Gross|Net|Calf}}"
                          ".{Litres|Fat|Protein|Solids}[.{Total|Daily|Mean|[Daily]Per{Head|"
                          "[Max|Net]Milker|{Total|Farm|Effective|Graze}Ha}}]") +
                  std::string(LineEnd));
    std::ostringstream one;
    data.ModelNetMilk().ListAllColumns(one, "Net", "", true);
    EXPECT_EQ(one.str(),
              std::string("Net.{Litres|Fat|Protein|Solids}[.{Total|Daily|Mean|[Daily]Per{"
                          "Head|[Max|Net]Milker|{Total|Farm|Effective|Graze}Ha}}]") +
                  std::string(LineEnd));
    std::ostringstream filtered;
    data.ModelNetMilk().ListAllColumns(filtered, "Net", "nothing like it", true);
    // A filter without a match leaves out the line end as well.
    EXPECT_EQ(filtered.str(), "");
    // Without the compact flag every column is listed, child by child.
    std::ostringstream full;
    data.ListAllColumns(full, "Milk", "", false);
    EXPECT_NE(full.str().find("Milk.BestGross.Solids.DailyPerHead"), std::string::npos);
    EXPECT_NE(full.str().find("Milk.ModelCalf.Litres"), std::string::npos);
}

TEST(MilkPeriodSet, SumsRatiosAndCalibration) {
    MilkListFixture f;
    f.addMonth(2021, 10);
    for (int i = 0; i < 3; ++i) {
        TMonthMilkData& data = static_cast<TMilkPeriod*>(f.list.GetItem(i))->Data();
        fill(data.ModelGrossMilk(), 1000, 45, 35);
        fill(data.ModelNetMilk(), 900, 36, 28);
        fill(data.BestGrossMilk(), 1000, 45, 35.0f + 5.0f * i);  // 80, 85, 90 kg solids
    }
    f.ready();
    TMilkPeriodSet& month = *f.list.GetMonthByCode(202110, 0);
    ASSERT_EQ(month.Count(), 3);
    EXPECT_FLOAT_EQ(month.Data().ModelGrossMilk().Solids().Total(), 240);
    // Ratios are net over gross of the summed amounts: 3 × 36 = 108 over 3 × 45 = 135 gives 0.8,
    // and 2700 over 3000 litres gives 0.9.
    EXPECT_FLOAT_EQ(month.MilkFatRatio(), 108.0f / 135);
    EXPECT_FLOAT_EQ(month.MilkProteinRatio(), 0.8f);
    EXPECT_FLOAT_EQ(month.MilkVolumeRatio(), 0.9f);
    EXPECT_TRUE(month.Calibrated());            // 255 against 240
    // The last third has the most solids, 90 kg, but spreads them over 11 days at about 8.18 a
    // day, so the peak belongs to the second third.
    EXPECT_FLOAT_EQ(month.MaxDailyMS(), 8.5f);  // 85 kg over 10 days
    EXPECT_EQ(month.Data().DaysCovered(), 31);
    EXPECT_FLOAT_EQ(month.Data().Days(), 31);
    EXPECT_FLOAT_EQ(month.Data().BestGrossMilk().Solids().Daily(), 255.0f / 31);

    // A set without model gross milk answers 1 for every ratio; an empty set 0 for its peak.
    TMilkPeriodSet& november = *f.list.GetMonthByCode(202111, 0);
    EXPECT_EQ(november.Count(), 0);
    EXPECT_EQ(november.MilkFatRatio(), 1.0f);
    EXPECT_EQ(november.MilkProteinRatio(), 1.0f);
    EXPECT_EQ(november.MilkVolumeRatio(), 1.0f);
    EXPECT_EQ(november.MaxDailyMS(), 0.0f);
    // With no period to say otherwise, both flags of an empty set are true.
    EXPECT_TRUE(november.UseActualMilk());
    EXPECT_TRUE(november.UseActualCalfMilk());
}

// A set read before a refill sums the new periods over their days when read again.
TEST(MilkPeriodSet, ARefiledSetSumsItsNewPeriods) {
    MilkListFixture f;
    f.addMonth(2021, 10);
    for (int i = 0; i < 3; ++i)
        fill(static_cast<TMilkPeriod*>(f.list.GetItem(i))->Data().ModelGrossMilk(), 100, 4, 3);
    f.ready();
    // Reading the totals here makes the set sum its periods before the refill, so a sum kept for
    // too long would show up below as 100 litres over 10 days.
    TMilkPeriodSet& first = *f.list.GetMonthByCode(202110, 1);
    EXPECT_FLOAT_EQ(first.Data().ModelGrossMilk().Litres().Total(), 100);
    EXPECT_EQ(first.Data().DaysCovered(), 10);
    EXPECT_FLOAT_EQ(first.Data().ModelGrossMilk().Litres().Daily(), 10);

    // The month as one period, which files under the first third.
    f.list.Clear();
    TMilkPeriod& october = f.list.Add();
    october.SetStartDate(day(2021, 10, 1));
    october.SetEndDate(day(2021, 10, 31));
    fill(october.Data().ModelGrossMilk(), 620, 25, 20);
    f.ready();
    // Clear and the new filing keep the set object itself, which is why the reference taken before
    // the refill may still be used.
    ASSERT_EQ(f.list.GetMonthByCode(202110, 1), &first);
    EXPECT_FLOAT_EQ(first.Data().ModelGrossMilk().Litres().Total(), 620);
    EXPECT_EQ(first.Data().DaysCovered(), 31);
    EXPECT_FLOAT_EQ(first.Data().Days(), 31);
    // 620 litres over the new 31 days give 20 a day; over the old 10 days they would give 62.
    EXPECT_FLOAT_EQ(first.Data().ModelGrossMilk().Litres().Daily(), 20);
    // A period is filed once, by its start, even though this one runs through the second third
    // too.
    EXPECT_EQ(f.list.GetMonthByCode(202110, 2)->Count(), 0);
}

TEST(MilkPeriodSet, CalibratedWithinTwentyKilograms) {
    // The model has 550 + 450 = 1000 kg of solids. The limit is inclusive, as 1020 passes and 1021
    // does not, and it works downwards as well, where 979 is 21 kg short.
    const struct {
        float best;
        bool calibrated;
    } rows[] = {{1015, true}, {1020, true}, {1021, false}, {985, true}, {979, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.best);
        MilkListFixture f;
        TMilkPeriod& period = f.list.Add();
        period.SetStartDate(day(2021, 10, 1));
        period.SetEndDate(day(2021, 10, 10));
        fill(period.Data().ModelGrossMilk(), 12000, 550, 450);
        // Litres and fat equal the model's, so the whole difference lies in the protein: a best of
        // 1015 leaves 465 against 450.
        fill(period.Data().BestGrossMilk(), 12000, 550, row.best - 550);
        f.ready();
        EXPECT_EQ(f.list.All().Calibrated(), row.calibrated);
    }
}

TEST(MilkPeriodSet, ActualMilkOnlyWhenEveryThirdUsesIt) {
    MilkListFixture f;
    f.addMonth(2021, 10);
    for (int i = 0; i < 3; ++i) {
        auto& data = static_cast<TMilkPeriod*>(f.list.GetItem(i))->Data();
        data.SetUseActualMilk(true);
        // The middle third alone goes without actual calf milk, which is enough to make the month
        // answer false.
        data.SetUseActualCalfMilk(i != 1);
    }
    f.ready();
    TMilkPeriodSet& month = *f.list.GetMonthByCode(202110, 0);
    EXPECT_TRUE(month.UseActualMilk());
    EXPECT_FALSE(month.UseActualCalfMilk());
    // The month has already been read and is not filed again, so the flag has to follow the
    // periods as they are when asked.
    static_cast<TMilkPeriod*>(f.list.GetItem(2))->Data().SetUseActualMilk(false);
    EXPECT_FALSE(month.UseActualMilk());
    EXPECT_TRUE(f.list.GetMonthByCode(202110, 1)->UseActualMilk());
}

TEST(MilkPeriodList, LookupsFillFirstAndGetByCodeAnswersTheFirstThird) {
    MilkListFixture f;
    int fills = 0;
    // The handler clears first, or a second fill would add the same months again, and files the
    // sets last. It does not mark the list intact, yet later lookups must not fill it again.
    f.list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        sender.Clear();
        f.addMonth(2021, 6);
        f.addMonth(2021, 7);
        sender.RefreshSets();
    });
    TMilkPeriod* july = f.list.GetByCode(202107);
    EXPECT_EQ(fills, 1);
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(july->StartDateInt(), day(2021, 7, 1));
    // June takes indexes 0 to 2, so the first third of July is at 3.
    EXPECT_EQ(july, f.list.GetPeriod(3));
    // August 2021 lies in the run but has no periods, and May 2020 lies before the run; both
    // answer null, unlike GetMonthByCode, which gives an empty set for such a month in the run.
    EXPECT_EQ(f.list.GetByCode(202108), nullptr);
    EXPECT_EQ(f.list.GetByCode(202005), nullptr);
    EXPECT_EQ(f.list.Count(), 6);
    EXPECT_EQ(f.list.GetByDate(day(2021, 6, 15)), f.list.GetPeriod(1));
    EXPECT_EQ(f.list.GetByStartDate(day(2021, 7, 21)), f.list.GetPeriod(5));
    EXPECT_EQ(f.list.GetMonthByCode(202107, 3)->GetPeriod(0), f.list.GetPeriod(5));
    EXPECT_EQ(f.list.GetMonthByCodeOffset(202106, 0, false)->Count(), 3);
    EXPECT_EQ(f.list.All().Count(), 6);
    EXPECT_EQ(fills, 1);
    // Touch marks the list as out of date, so the next lookup leads to a second fill. Periods
    // found earlier, such as july, are not used past this point because the handler clears the
    // list.
    f.list.Touch();
    EXPECT_NE(f.list.GetByCode(202106), nullptr);
    EXPECT_EQ(fills, 2);
    EXPECT_FLOAT_EQ(f.list.GetPeriod(0)->Data().Days(), 10);
    // The last third of June runs from the 21st to the 30th and so covers 10 days, where October's
    // has 11.
    EXPECT_EQ(f.list.GetPeriod(2)->Data().DaysCovered(), 10);
}

}  // namespace
}  // namespace verdane::test
