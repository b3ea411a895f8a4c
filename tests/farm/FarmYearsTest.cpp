// The farm's year operations: moving every month-coded series, dropping a year at either end,
// extending the run.
#include "Common/MonthCode.h"
#include "FarmTestSupport.h"
#include "PlanResultsFarm.h"
#include "dairy/FeedList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/Warnings.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Every test calls build before it uses the helpers, because the mobs, months and dates it expects
// are those that build lays out. Members are made in the order written and destroyed in reverse,
// so the scratch settings and the pasture guard stand before the first farm exists and until the
// last one is gone.
class FarmYears : public ::testing::Test {
protected:
    // The run starts in June 2020 whatever its length, so 12 months end in May 2021, 24 in May
    // 2022 and 36 in May 2023. The month codes written into the tests rest on that start.
    void build(std::int32_t months) {
        PlanResultsLayout layout;
        layout.months = months;
        layout.blocks = 2;
        PlanResultsFarm::build(farm, layout);
    }
    TPlan& plan() { return *farm.Plan(); }
    TMonthRange& run() { return *farm.FarmCal()->Run(); }
    // Counts from 0 within the first enterprise. The built farm has three mobs there, so one added
    // by an extension is mob(3).
    TMob& mob(int i) { return *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(i); }
    int mobCount() { return plan().Enterprises().GetEnterprise(0)->Mobs().Count(); }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
};

TEST_F(FarmYears, MovingAYearShiftsEveryMonthCodedSeries) {
    build(12);
    // A month code is the year times 100 plus the month, so August 2020 plus 100 is 202108, the
    // same month a year later.
    const std::int32_t code = 202008;
    const float cover = farm.Target().GetTargetCover(code);
    // Months count from 0: month 2 of a run from June is August, and 14 days after its start is
    // the day that has a measured cover.
    const std::int32_t measured = run().Months().GetMonth(2)->StartDateInt() + 14;
    ASSERT_TRUE(plan().Covers().GetAnyOn(measured));
    const std::int32_t opening = static_cast<std::int32_t>(mob(0).Events().Initial().EventDate());

    TDailySingle& growth = plan().Blocks().PastoralList().GetPastoralBlock(0)->PGRDaily();
    // A date past the run's end reads 0 before the move. Once the daily growth series has moved a
    // year later its values lie over this date, so the same read gives 45.
    const std::int32_t afterRun = run().EndDateInt() + 20;
    ASSERT_EQ(growth.GetValueAt(afterRun), 0.0f);

    farm.MoveYear(1);

    EXPECT_EQ(growth.GetValueAt(afterRun), 45.0f);
    EXPECT_EQ(farm.Target().GetTargetCover(code + 100), cover);
    // The old month must not keep its value, or a move that merely copied the series would pass as
    // well.
    EXPECT_NE(farm.Target().GetTargetCover(code), cover);
    // IncMonth steps by calendar months, so the expected date keeps its day of the month whether
    // or not a leap day lies between.
    EXPECT_TRUE(plan().Covers().GetAnyOn(static_cast<std::int32_t>(IncMonth(measured, 12))));
    EXPECT_FALSE(plan().Covers().GetAnyOn(measured));
    EXPECT_EQ(static_cast<std::int32_t>(mob(0).Events().Initial().EventDate()),
              static_cast<std::int32_t>(IncMonth(opening, 12)));

    // A move back by the same amount has to restore the first state, for the month-coded target
    // and the dated covers alike.
    farm.MoveYear(-1);
    EXPECT_EQ(farm.Target().GetTargetCover(code), cover);
    EXPECT_TRUE(plan().Covers().GetAnyOn(measured));
}

TEST_F(FarmYears, DroppingTheLastYearKeepsTheFirstMonths) {
    build(36);
    const std::int32_t start = run().Start1Code();
    // May 2022 is month 24 of the 36, the last one that survives the drop, so a cut made a month
    // too early would lose it.
    const float kept = farm.Target().GetTargetCover(202205);

    farm.DropLastYear(12);

    EXPECT_EQ(run().Start1Code(), start);
    EXPECT_EQ(run().Count(), 24);
    // Index 23 is the last of 24 months: June 2020 plus 23 months is May 2022.
    EXPECT_EQ(run().Months().GetMonth(23)->Code(), 202205);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), start);
    // The display stays at 12 months although the run still has 24, so the two counts are checked
    // apart.
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 12);
    EXPECT_EQ(farm.Target().GetTargetCover(202205), kept);
    EXPECT_EQ(mobCount(), 3);
}

TEST_F(FarmYears, DroppingTheFirstYearStartsAYearLater) {
    build(24);
    PlanResultsFarm::standInHerd(plan());
    const std::int32_t age = mob(0).StartAge();
    const std::int32_t opening = static_cast<std::int32_t>(mob(0).Events().Initial().EventDate());

    farm.DropFirstYear(12);

    EXPECT_EQ(run().Start1Code(), 202106);
    EXPECT_EQ(run().Count(), 12);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202106);
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 12);
    // The mob is the same group of animals met a year later, so its age at the start grows by the
    // 12 months dropped and its opening event moves with the run.
    EXPECT_EQ(mob(0).StartAge(), age + 12);
    EXPECT_EQ(static_cast<std::int32_t>(mob(0).Events().Initial().EventDate()),
              static_cast<std::int32_t>(IncMonth(opening, 12)));
    EXPECT_EQ(mobCount(), 3);
}

TEST_F(FarmYears, ExtendingWithoutATemplateExtendsTheRunAndAddsNoMob) {
    build(12);
    farm.Extend(12);
    EXPECT_EQ(run().Count(), 24);
    EXPECT_EQ(mobCount(), 3);
    // Extending is a state that holds during the call and must be off again afterwards, also when
    // there was no template to take mobs from.
    EXPECT_FALSE(farm.Extending());
}

TEST_F(FarmYears, ExtendingFromItselfAddsNoMob) {
    build(12);
    farm.SetExtensionSourcesFromSelf();
    // The addresses are compared: the plan is its own template. A mob count that stays at 3 then
    // shows that the plan's own mobs are not added a second time.
    EXPECT_EQ(plan().ExtendTemplate(), &plan());
    farm.Extend(12);
    EXPECT_EQ(run().Count(), 24);
    EXPECT_EQ(mobCount(), 3);
    EXPECT_FALSE(farm.Extending());
}

TEST_F(FarmYears, DroppingTheFirstYearOpensMobsWithTheirStateThere) {
    build(24);
    PlanResultsFarm::standInHerd(plan());
    // AddEvent is given the class to make, which is what lets its result be cast to TSale without
    // a check.
    auto& sale = *static_cast<TSale*>(mob(0).Events().AddEvent(TSale::Info));
    // The sale falls in the year that is dropped, so its effect has to be carried into the new
    // opening number: 200 head less 30 sold leaves 170. Mob 1 has no sale and stays at 50.
    sale.SetEventDate(EncodeDate(2020, 9, 15));
    sale.SetRuleType(TSaleRuleType::rtRandom);
    sale.Sell().SetActive(true);
    sale.Sell().SetNumber(30);
    int warnings = 0;
    // The handler takes warnings while it is in scope, so it needs a name and must be made before
    // the drop.
    const WarningHandler handler([&warnings](const std::string&) { ++warnings; });

    farm.DropFirstYear(12);

    EXPECT_EQ(mob(0).Events().Initial().Number(), 170);
    EXPECT_EQ(mob(1).Events().Initial().Number(), 50);
    EXPECT_GT(mob(0).Events().Initial().LiveWt(), 0.0f);
    EXPECT_EQ(warnings, 0);
}

TEST_F(FarmYears, DroppingTheFirstYearOpensSupplementsAndPaddocksWithTheirStateThere) {
    build(24);
    PlanResultsFarm::standInHerd(plan());
    TSupplement& hay = *plan().Supps().FindOrCreateByFeed(*farm.Feeds().FindByName("Maize"));
    hay.SetOpenOnHand(40.0f);
    hay.SetBought(202010, 1, 25.0f);
    hay.SetSold(202103, 3, 5.0f);
    // The stock at the start of June 2021, read while the first year is still there. The check
    // below makes sure it differs from the opening 40, since otherwise a drop that left the
    // opening stock alone would pass.
    const float stock = hay.GetOpen(202106, 0);
    ASSERT_NE(stock, hay.OpenOnHand());
    // Two paddocks of one block start apart, so the wedge gives each its own cover.
    TPaddockList& split = plan().Blocks().PastoralList().GetPastoralBlock(0)->Paddocks().List();
    split.Clear();
    // The first entry spells out its type so that the second can be a bare pair of braces.
    for (const auto& [area, cover] : {std::pair{12.0f, 1800.0f}, {8.0f, 2600.0f}}) {
        TPaddock& paddock = *split.AddPaddock();
        paddock.SetName("Paddock " + std::to_string(split.Count()));
        paddock.SetArea(area);
        paddock.SetInitialCover(cover);
    }

    // The wedge has to run before the paddock days are read, and the covers have to be read before
    // the drop, as June 2021 is then still month 12 of the run.
    plan().FeedWedge().Run();
    const std::int32_t newStart = run().Months().GetMonth(12)->StartDateInt();
    std::vector<std::pair<TPaddock*, float>> covers;
    TPastoralBlockList& blocks = plan().Blocks().PastoralList();
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPaddockList& paddocks = blocks.GetPastoralBlock(b)->Paddocks().List();
        for (int i = 0; i < paddocks.Count(); ++i) {
            TPaddock& paddock = *paddocks.GetPaddock(i);
            const TPaddockDay* day = paddock.Days().GetByDate(newStart);
            ASSERT_NE(day, nullptr);
            // Where a paddock's cover had not changed over the year, the final comparison would
            // prove nothing.
            ASSERT_NE(day->PostGrowth, paddock.InitialCover());
            covers.emplace_back(&paddock, day->PostGrowth);
        }
    }
    ASSERT_FALSE(covers.empty());

    farm.DropFirstYear(12);

    EXPECT_EQ(hay.OpenOnHand(), stock);
    EXPECT_EQ(hay.GetOpen(202106, 0), stock);
    // The pointers were taken before the drop, so this also relies on the paddock objects
    // outliving it.
    for (const auto& [paddock, cover] : covers) EXPECT_EQ(paddock->InitialCover(), cover);
}

TEST_F(FarmYears, ExtendingFromAnotherFarmAddsAYoungerMobNamedByItsBirthYear) {
    build(24);
    TFarm& source = *root.AddFarm();
    PlanResultsLayout layout;
    layout.months = 24;
    layout.blocks = 2;
    PlanResultsFarm::build(source, layout);
    TMob& calves = *source.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(1);
    calves.SetMixedAge(false);
    // Age is in months at the start of the run. The new mob is born in December 2020, six months
    // after June 2020, which gives the start age of -6 expected below.
    calves.SetStartAge(6);
    calves.Names().SetByCode(202006, "Heifer calves");
    plan().SetExtendTemplate(source.Plan());

    farm.Extend(12);

    ASSERT_EQ(mobCount(), 4);
    TMob& young = mob(3);
    // Six months old in the template, born in December 2019: the new mob is born a year later.
    EXPECT_EQ(young.Names().GetMostRecent(202006), "Heifer calves 20");
    EXPECT_EQ(young.StartAge(), -6);
    EXPECT_EQ(young.ExtendTemplate(), &calves);
    EXPECT_FALSE(young.MixedAge());
    EXPECT_FALSE(farm.Extending());
}

TEST_F(FarmYears, ExtendingIsOverAlsoWhenTheExtensionRaises) {
    build(12);
    TModelPeriodList& model = plan().Blocks().PastoralList().GetPastoralBlock(0)->ModelPeriods2();
    model.SetOnFill([](TPeriodList&) { throw std::runtime_error("model failed"); });
    // Touch makes the model periods due to be filled again, so the handler that throws runs inside
    // Extend. The exception must come out to the caller and still leave the farm no longer
    // extending.
    model.Touch();

    EXPECT_THROW(farm.Extend(12), std::runtime_error);
    EXPECT_FALSE(farm.Extending());
}

TEST_F(FarmYears, DroppingTheFirstYearOpensMobsWithTheirConditionThere) {
    build(24);
    PlanResultsFarm::standInHerd(plan());
    TMob& cows = mob(0);
    cows.Events().Initial().SetBCS(4.0f);
    // The loop covers the 12 codes 202006 to 202105. NextMonthCode steps from 202012 to 202101,
    // where adding 1 would give a month 13.
    for (std::int32_t code = 202006; code != 202106; code = NextMonthCode(code))
        cows.SetBCSG(code, 0.002f);
    ASSERT_TRUE(cows.Any());  // runs the herd
    const TMobPeriodSet* june = cows.MobPeriods().AllUnits().GetMonthByCode(202106, 0);
    ASSERT_TRUE(june && june->First());
    const float there = june->First()->All().InitialBCS();
    ASSERT_GT(there, 0.0f);

    farm.DropFirstYear(12);

    // The condition may differ by rounding, so the comparison allows a few units in the last
    // place.
    EXPECT_FLOAT_EQ(cows.Events().Initial().BCS(), there);
}

// The tax year of the run is the one nearest the calendar year of the run's last month.
TEST_F(FarmYears, TheRunsTaxYearFollowsTheOperationsThatMoveTheRunsEnd) {
    build(24);  // June 2020 to May 2022
    TTaxYearList& tax = farm.TaxYears();
    // A year must exist to be chosen. With these three, a run ending in May 2022 takes 2022, one
    // ending in May 2021 takes 2021, and 24 more months reach May 2023 and so 2023.
    for (std::int32_t year : {2021, 2022, 2023}) tax.FindOrAddYear(year);
    ASSERT_NE(tax.CurrentYear(), nullptr);
    EXPECT_EQ(tax.CurrentYear()->Year(), 2022);
    farm.DropLastYear(12);
    EXPECT_EQ(tax.CurrentYear()->Year(), 2021);
    farm.Extend(24);
    EXPECT_EQ(tax.CurrentYear()->Year(), 2023);
}

TEST_F(FarmYears, AMissingOpeningEventWarnsAndTheDropCompletes) {
    build(24);
    PlanResultsFarm::standInHerd(plan());
    mob(0).Names().SetByCode(202006, "Cows");
    ASSERT_TRUE(mob(0).Any());  // runs the herd, which notes each month's opening event
    // Setting the noted identifier for June 2021 to 0 leaves the drop without an opening event to
    // find there. This must follow the herd run, which would otherwise write it again.
    mob(0).Events().MonthInitialUID(1).SetByCode(202106, 0);
    std::vector<std::string> warnings;
    const WarningHandler handler(
        [&warnings](const std::string& text) { warnings.push_back(text); });

    farm.DropFirstYear(12);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Cows"), std::string::npos);
    EXPECT_NE(warnings[0].find("1 June 2021"), std::string::npos);
    EXPECT_EQ(run().Start1Code(), 202106);
    EXPECT_EQ(run().Count(), 12);
    // With no event to copy from, the opening number stays at 200, while the run itself has moved
    // on by the full year.
    EXPECT_EQ(mob(0).Events().Initial().Number(), 200);
}

}  // namespace
}  // namespace verdane::test
