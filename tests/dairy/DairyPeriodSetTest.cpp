#include "dairy/DairyPeriodSet.h"

#include "../herd/MobPeriodTestSupport.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareSettings.h"

namespace verdane::test {
namespace {

class DairyPeriodSetTest : public MobPeriodFixture {
protected:
    DairyPeriodSetTest() { ResetZevareState(); }
    ~DairyPeriodSetTest() override { ResetZevareState(); }

    // A young-stock step with dry animals and milkers (no cow model).
    TDairyPeriod& step(double first, double last, std::int32_t dry, std::int32_t tad,
                       std::int32_t zevare) {
        auto& period = static_cast<TDairyPeriod&>(addPeriod(first, last, dry, 400));
        period.TAD().SetNumberTot(tad);
        period.TAD().SetNumberZevare(zevare);
        return period;
    }
    TDairyPeriodSet& all() { return static_cast<TDairyPeriodSet&>(list().All()); }

    ZevareSettingsGuard m_settings;
};

TEST_F(DairyPeriodSetTest, AveragesByState) {
    TDairyPeriod& first = step(date(2020, 6, 1), date(2020, 6, 10), 50, 50, 0);
    TDairyPeriod& second = step(date(2020, 6, 11), date(2020, 6, 30), 100, 0, 0);
    second.TAD().SetNumberZevare(40);
    EXPECT_EQ(all().Days(), 30);
    EXPECT_FLOAT_EQ(all().GetAvgNumberByState(TDairyState::dsTAD), 50.0f * 10 / 30);
    EXPECT_FLOAT_EQ(all().GetAvgNumberByState(TDairyState::dsAll), 100.0f);
    EXPECT_FLOAT_EQ(all().AvgLactPct(), 50.0f * 10 / 30);
    EXPECT_FLOAT_EQ(all().GetAvgNumberByState1(TDairyState::dsTAD), 40.0f);
    EXPECT_TRUE(all().GetAnyByState(TDairyState::dsTAD));
    EXPECT_FALSE(all().GetAnyByState(TDairyState::dsOAD));
    EXPECT_EQ(all().GetFirstWithAny(TDairyState::dsOAD), &first);
    EXPECT_EQ(all().GetFirstWithAny(TDairyState::dsDry), &first);
    EXPECT_EQ(all().NumMilked(), 50);
    EXPECT_EQ(all().TotLactDays(), 10);
    first.Dry().SetNumberOffFarm(10);
    EXPECT_FLOAT_EQ(all().GetAvgNumberByStateOnFarm(TDairyState::dsDry),
                    (40.0f * 10 + 100.0f * 20) / 30);
}

TEST_F(DairyPeriodSetTest, TheDietReadsItsLactatingShareAndNumbersFromTheMonthsSet) {
    TDairyIntake& intake = m_mob->Intake();
    EXPECT_EQ(intake.GetLactPct(202006, 0), 0.0f);
    TDairyPeriod& first = step(date(2020, 6, 1), date(2020, 6, 10), 50, 50, 0);
    step(date(2020, 6, 11), date(2020, 6, 30), 100, 0, 0);
    first.Dry().SetNumberOffFarm(10);
    EXPECT_FLOAT_EQ(intake.GetLactPct(202006, 0), 50.0f * 10 / 30 / 100);
    EXPECT_FLOAT_EQ(intake.GetLactPct(202006, 1), 0.5f);
    EXPECT_EQ(intake.GetLactPct(202006, 2), 0.0f);
    EXPECT_FLOAT_EQ(intake.GetAvgNumberOnFarm(TDairyState::dsDry, 202006, 0),
                    (40.0f * 10 + 100.0f * 20) / 30);
}

TEST_F(DairyPeriodSetTest, GainByStateAndSums) {
    TDairyPeriod& first = step(date(2020, 6, 1), date(2020, 6, 10), 100, 0, 0);
    TDairyPeriod& second = step(date(2020, 6, 11), date(2020, 6, 20), 100, 0, 0);
    first.SetBodyWtGain(0.5f);
    second.SetBodyWtGain(1.0f);
    EXPECT_FLOAT_EQ(all().GetBodyWtGainByState(TDairyState::dsDry), 0.75f);
    first.SetAISubmissions(3);
    second.SetAISubmissions(4);
    second.SetETSubmissions(1);
    second.SetAutoDryOffNum(7);
    EXPECT_EQ(all().AISubmissions(), 7);
    EXPECT_EQ(all().ETSubmissions(), 1);
    EXPECT_EQ(all().SSSubmissions(), 0);
    EXPECT_EQ(all().AutoDryOffNum(), 7);
    first.Dry().SetStartBCS(4);
    second.Dry().SetStartBCS(5);
    EXPECT_FLOAT_EQ(all().MedianBCS(), (4.0f + 5.0f) / 2);
}

TEST_F(DairyPeriodSetTest, EmptySetAnswersZero) {
    TDairyPeriodSet* none = static_cast<TDairyPeriodSet*>(list().GetMonthByCode(202008, 0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->AvgLactPct(), 0.0f);
    EXPECT_EQ(none->GetAvgNumberByState(TDairyState::dsAll), 0.0f);
    EXPECT_EQ(none->GetAvgNumberByState1(TDairyState::dsTAD), 0.0f);
    EXPECT_EQ(none->GetBodyWtGainByState(TDairyState::dsAll), 0.0f);
    EXPECT_EQ(none->GetMEByState(TDairyState::dsAll, TEnergyFactor::efMain, TPeriodPos::ppMean),
              0.0f);
    EXPECT_EQ(none->GetAvgDMIntake1(TDairyState::dsLact, true), 0.0f);
    EXPECT_EQ(none->MedianBCS(), 0.0f);
    EXPECT_EQ(none->GetFirstWithAny(TDairyState::dsDry), nullptr);
}

}  // namespace
}  // namespace verdane::test
