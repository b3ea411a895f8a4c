// The aggregate plan's money: the open farms' working plans month by month.
#include "Common/Calendar.h"
#include "FarmTestSupport.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "model/OpenFarmsCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {
namespace {

// The root's combined plan is filled from farms whose own money is set by formula, so an expected
// sum can be written out in the tests. The month code is part of the wages, which makes a month
// taken from the wrong year show up as a wrong sum.
class AggregateFinancialFill : public ::testing::Test {
protected:
    // A farm whose plan's money, by hand, is wages of base + the month's code and conserved
    // costs of base for every run month.
    TFarm& addFarm(std::int32_t start, std::int32_t months, float base) {
        TFarm& farm = *root.AddFarm();
        farm.FarmCal()->Run()->SetStart1Code(start);
        farm.FarmCal()->Run()->SetCount(months);
        // The fill runs after addFarm has returned, so base is captured by value, and the run
        // months are read from the list's calendar at that later time.
        farm.Plan()->FinancialPeriods().SetOnFill([base](TPeriodList& sender) {
            auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
            list.Clear();
            const TMonthList& run = list.SetsCalendar().Run()->Months();
            for (int i = 0; i < run.Count(); ++i) {
                const TMonth& month = *run.GetMonth(i);
                TPlanFinancialPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt());
                period.SetEndDate(month.EndDateInt());
                period.Data().Expenses().Wages().SetValueByShare(base + month.Code(), 100.0f);
                // A share of 50 puts half the cost on the farmer and half on the milker.
                period.Data().Feed().Conservation().Cost().SetValueByShare(base, 50.0f);
            }
            list.RefreshSets();
        });
        return farm;
    }
    void setRootRun(std::int32_t start, std::int32_t months) {
        root.Cal().Run()->SetStart1Code(start);
        root.Cal().Run()->SetCount(months);
    }
    TPlanFinancialPeriodList& combined() { return root.Combined().FinancialPeriods(); }
    // The result of the look-up is used unchecked, so the code must lie in the root's run.
    float wages(std::int32_t code) {
        return combined().GetMonthByCode(code, 0)->Data().Expenses().Wages().Dollars();
    }

    ScratchSettings settings;
    TFarmData root{nullptr};
    // Takes the root's calendar, so it must be declared after root.
    OpenFarmsCalendar calendar{root.Cal()};
};

TEST_F(AggregateFinancialFill, WithoutFarmsEveryRootMonthHasAnEmptyPeriod) {
    setRootRun(202106, 5);
    ASSERT_EQ(combined().Count(), 5);
    // Five months from June 2021 end with October, at index 4.
    EXPECT_EQ(combined().GetPeriod(4)->MonthCode(), 202110);
    EXPECT_FALSE(combined().All().Data().Expenses().Total().Any());
}

TEST_F(AggregateFinancialFill, MonthsHoldTheOpenFarmsSumsShiftedByTheirYearOffsets) {
    addFarm(202106, 12, 1000.0f);
    TFarm& later = addFarm(202306, 24, 20000.0f);
    // Starts in December: its months before then add nothing.
    addFarm(202112, 12, 300000.0f);
    // With two years of offset the farm's June 2023 lands on June 2021: 203106 + 222306 = 425412.
    // The largest sum here, 927815 for May, is still held exactly by a float.
    later.FarmCal()->SetOffsetYears(2);
    setRootRun(202106, 12);
    ASSERT_EQ(combined().Count(), 12);
    const struct {
        const char* name;
        std::int32_t code;
        float expected;
    } rows[] = {
        {"June: the first and the later farm's June 2023", 202106,
         (1000 + 202106) + (20000 + 202306)},
        {"November", 202111, (1000 + 202111) + (20000 + 202311)},
        {"December: all three", 202112, (1000 + 202112) + (20000 + 202312) + (300000 + 202112)},
        {"May", 202205, (1000 + 202205) + (20000 + 202405) + (300000 + 202205)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(wages(row.code), row.expected);
    }
    const TFeedClassFinancialData& december =
        combined().GetMonthByCode(202112, 0)->Data().Feed().Conservation();
    EXPECT_FLOAT_EQ(december.Cost().Farmer(), (1000 + 20000 + 300000) / 2.0f);
    EXPECT_FLOAT_EQ(december.Cost().Milker(), (1000 + 20000 + 300000) / 2.0f);
}

TEST_F(AggregateFinancialFill, AFarmWhoseRunEndsEarlyAddsNothingAfterIt) {
    addFarm(202106, 3, 1000.0f);
    addFarm(202106, 12, 50000.0f);
    setRootRun(202106, 12);
    // August is the third and last month of the short farm; September holds the long one alone.
    EXPECT_FLOAT_EQ(wages(202108), (1000 + 202108) + (50000 + 202108));
    EXPECT_FLOAT_EQ(wages(202109), 50000 + 202109);
}

TEST_F(AggregateFinancialFill, TouchingRefillsFromTheFarmsCurrentMoney) {
    TFarm& farm = addFarm(202106, 12, 1000.0f);
    setRootRun(202106, 12);
    EXPECT_FLOAT_EQ(wages(202106), 1000 + 202106);
    // The farm's run now starts a month later.
    farm.FarmCal()->Run()->SetStart1Code(202107);
    // The root keeps June 2021 although no farm covers it now, so that month stays in the list
    // with zero wages.
    setRootRun(202106, 12);
    // Both levels hold their last fill: the farm's plan is touched so that it computes anew, and
    // the combined plan so that it reads the farm again.
    farm.Plan()->TouchFinancial();
    root.Combined().TouchAll();
    EXPECT_FLOAT_EQ(wages(202106), 0.0f);
    EXPECT_FLOAT_EQ(wages(202107), 1000 + 202107);
}

}  // namespace
}  // namespace verdane::test
