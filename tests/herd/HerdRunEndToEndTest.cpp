// A small farm through the real herd run, read once through the plan's stock results: cows
// opening in calf, whose calves go to a heifer-calf and a bobby mob, and heifers in calf
// transferred to the cows. What the mobs pass to one another balances, every calf born in the
// cows reaches one calf mob, every mob's periods reconcile, and the enterprise, the dairy group
// and the plan hold the sums of their mobs.
#include "MobTestSupport.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/RemoteMob.h"
#include "farm/SpeciesGroupList.h"
#include "finance/ExpensePlanList.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "herd/TransferOut.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Both sexes name the same pair of mobs. The mobs are given by name because the fixture calls this
// before it has made them, so the names must match those given to addMob.
void sendCalves(TDairyMating& mating) {
    mating.SetMated(true);
    mating.CalvingMobFemale1().Initialise(true, 150, "Bobbies", "Heifer Calves");
    mating.CalvingMobMale1().Initialise(false, 150, "Bobbies", "Heifer Calves");
}

// Equal within a hundred-thousandth of the expected value, or of 1 near 0.
void expectSum(float actual, double expected, const std::string& what) {
    // For an expected 250000 the allowance is 2.5, and for 0.2 it is 0.00001. The results are
    // floats that were added up in another order than the test's sum, so exact equality cannot be
    // asked for.
    const double tolerance = 1e-5 * std::max(1.0, std::fabs(expected));
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

// Builds the four linked mobs once for every test. Nothing is read through the plan until a test
// calls readThePlan, so each test starts from the same farm and chooses its own moment for the
// first read.
class HerdRunEndToEndTest : public MobFixture {
protected:
    HerdRunEndToEndTest() {
        // Turns on the real herd run before any mob is set up, as resolving the transfer at the
        // end of this constructor already needs one.
        useHerdRun();
        auto& block =
            *static_cast<TPastoralBlock*>(m_farm.Plan()->Blocks().PastoralList().AddItem());
        block.SetArea(120);
        // The mob that the base fixture made becomes the cows; describe then overwrites its name,
        // class and opening numbers.
        cows = m_mob;
        describe(*cows, "Cows", true, 0, 150, 500);
        // A mating from the previous October, held by the opening purchase, is what makes the cows
        // start in calf and calve within the run.
        TDairyMating& carried = *cows->Events().Initial().Matings().AddMating();
        carried.SetEventDate(date(2019, 10, 20));
        sendCalves(carried);
        // Both calf mobs open with 0 animals, so whatever they hold later has come from the cows.
        calves = &addMob("Heifer Calves", 0, 0, 35);
        bobbies = &addMob("Bobbies", 0, 0, 35);
        heifers = &addMob("Heifers", 22, 40, 420);
        TDairyMating& inCalf = *heifers->Events().Initial().Matings().AddMating();
        // Some nine months from 1 October reach into July, so the heifers leave on 20 June still
        // in calf and calve among the cows. That is why this mating needs no calf mobs of its own.
        inCalf.SetEventDate(date(2019, 10, 1));
        inCalf.SetMated(true);
        transfer = static_cast<TTransferOut*>(
            heifers->Events().AddEventByType(TMobEventType::etTransferOut));
        transfer->SetEventDate(date(2020, 6, 20));
        // The whole mob goes. How many that is depends on the run up to the day, which is why
        // tests compare with Sold and not with the opening 40.
        transfer->Sell().SetVerb(TSaleVerb::svAll);
        transfer->Dest().SetName("Cows");
        // The sets are refreshed after the last edit of an event and before the transfers are
        // resolved across the mobs. An event added to this fixture belongs above this line.
        for (TMob* mob : mobs()) mob->Events().RefreshSets();
        m_root.ResolveAllTransfers();
        // The money fills would make the default sharing scheme and expense plan on first use.
        plan().Sharing();
        plan().ExpensePlan();
    }

    TPlan& plan() { return *m_farm.Plan(); }
    TSpeciesGroup& dairyGroup() { return *plan().SpeciesGroups().GetGroup(3); }
    std::vector<TMob*> mobs() { return {cows, calves, bobbies, heifers}; }
    std::vector<std::int32_t> runMonths() {
        // The codes join year and month, as in 202006 for June 2020, and follow the order of the
        // farm calendar's run.
        std::vector<std::int32_t> codes;
        const TMonthList& months = m_farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) codes.push_back(months.GetMonth(m)->Code());
        return codes;
    }
    // The first read of the farm's results, through the plan's stock list.
    void readThePlan() { ASSERT_GT(plan().StockPeriods().AllUnits().Count(), 0); }
    // The sum over the mob's periods in the month of one transaction's number.
    static std::int32_t monthTotal(TMob& mob, std::int32_t code, TStockTransaction st) {
        TMobPeriodList& periods = mob.MobPeriods().AllUnits();
        std::int32_t total = 0;
        for (int i = 0; i < periods.Count(); ++i)
            if (periods.GetPeriod(i)->MonthCode() == code)
                total += periods.GetPeriod(i)->GetTotalNumber(st);
        return total;
    }

    // The calves weaned into the mob over the days of the period.
    static std::int32_t weanedIn(TMob& mob, TMobPeriod& period) {
        std::int32_t total = 0;
        TEventSet& events = mob.Events().All();
        for (int i = 0; i < events.Count(); ++i) {
            auto* weaning = dynamic_cast<TWeanIn*>(events.GetEvent(i));
            // Both ends of the period count. As the periods follow one another by whole days, a
            // weaning on a border day falls into one of them.
            if (weaning && weaning->DateInt() >= period.StartDateInt() &&
                weaning->DateInt() <= period.EndDateInt())
                total += weaning->Number();
        }
        return total;
    }

    // Pointers into the farm's own objects, set by the constructor and not deleted here. The cows
    // come from the base fixture and the other mobs from the enterprise's list.
    TDairy* cows = nullptr;
    TDairy* calves = nullptr;
    TDairy* bobbies = nullptr;
    TDairy* heifers = nullptr;
    TTransferOut* transfer = nullptr;

private:
    TDairy& addMob(std::string_view name, std::int32_t startAge, std::int32_t number,
                   float liveWt) {
        // The cast holds because the list is asked for an item of the dairy species.
        auto& mob = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        describe(mob, name, false, startAge, number, liveWt);
        return mob;
    }
    static void describe(TDairy& mob, std::string_view name, bool mixedAge, std::int32_t startAge,
                         std::int32_t number, float liveWt) {
        // Calf destinations and the transfer find their mobs by this name, so it has to be spelled
        // as in sendCalves and in the transfer's Dest.
        mob.Names().SetByCode(202006, name);
        mob.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        mob.SetMixedAge(mixedAge);
        mob.SetStartAge(startAge);
        // The opening stock is held as a purchase event. A test can therefore check the first
        // period against this number.
        TPurchase& opening = mob.Events().Initial();
        opening.SetNumber(number);
        opening.SetLiveWt(liveWt);
        opening.SetLiveCV(0.1f);
        opening.SetBCS(4.5f);
        opening.SetBCSCV(0.1f);
    }
};

TEST_F(HerdRunEndToEndTest, OneReadRunsTheLinkedMobsToStabilityAndLeavesEveryListIntact) {
    // Resolving the transfer ran the herd for its number; an edit of the whole herd follows.
    for (TMob* mob : mobs()) mob->Touch();
    readThePlan();
    const TMobCluster& cluster = m_root.Cluster();
    EXPECT_EQ(cluster.Count(), 4);
    EXPECT_GE(cluster.PassCount(), 1);
    // The mobs feed one another, so the cluster is run in passes until their numbers settle. More
    // than five passes would mean that these links settle too slowly, and Stable below tells that
    // the run did not just give up.
    EXPECT_LT(cluster.PassCount(), 6);
    EXPECT_TRUE(m_root.Cluster().Stability().Stable());
    // Intact after the read means that no mob's run spoiled a list which an earlier step had
    // already filled.
    EXPECT_TRUE(plan().StockPeriods().AllUnits().Intact());
    EXPECT_TRUE(m_enterprise->StockPeriods().AllUnits().Intact());
    for (TMob* mob : mobs()) {
        SCOPED_TRACE(mob->Name());
        EXPECT_FALSE(mob->Unstable());
        EXPECT_TRUE(mob->MobPeriods().AllUnits().Intact());
        EXPECT_TRUE(mob->StockPeriods().AllUnits().Intact());
        EXPECT_GT(mob->MobPeriods().AllUnits().Count(), 0);
    }
    // Every later read answers from what the run left.
    int runs = 0;
    // From here a run would only be counted and would calculate nothing. Reading the group, the
    // enterprise and the money lists must therefore manage with what is stored, and the count
    // stays 0.
    m_root.Cluster().SetRunStep([&runs](TMob&, const TMobRunOptions&) { ++runs; });
    readThePlan();
    ASSERT_GT(dairyGroup().StockPeriods().AllUnits().Count(), 0);
    ASSERT_GT(m_enterprise->FinancialPeriods().Count(), 0);
    for (TMob* mob : mobs()) ASSERT_GT(mob->FinancialPeriods().Count(), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(dairyGroup().StockPeriods().AllUnits().Intact());
    EXPECT_TRUE(m_enterprise->FinancialPeriods().Intact());
}

TEST_F(HerdRunEndToEndTest, WhatOneMobTransfersOutTheOtherTransfersIn) {
    readThePlan();
    // Sold is filled by the run. Were it 0, the comparisons below would hold without any animal
    // having moved.
    ASSERT_GT(transfer->Sold(), 0);
    int transfersIn = 0;
    TEventSet& events = cows->Events().All();
    for (int i = 0; i < events.Count(); ++i) {
        auto* in = dynamic_cast<TTransferIn*>(events.GetEvent(i));
        // Other transfers into the cows are passed over; what is counted is the arrivals whose
        // source is the heifer mob.
        if (!in || in->Source().Mob().Target() != heifers) continue;
        ++transfersIn;
        EXPECT_EQ(in->Number(), transfer->Sold());
    }
    EXPECT_EQ(transfersIn, 1);
    for (const std::int32_t code : runMonths()) {
        SCOPED_TRACE(code);
        const std::int32_t out = monthTotal(*heifers, code, TStockTransaction::stTrOut);
        EXPECT_EQ(out, monthTotal(*cows, code, TStockTransaction::stTrIn));
        // The transfer is dated 20 June 2020, so both sides carry its number in that month and 0
        // in the others.
        EXPECT_EQ(out, code == 202006 ? transfer->Sold() : 0);
    }
}

TEST_F(HerdRunEndToEndTest, EveryCalfBornInTheCowsReachesOneCalfMob) {
    readThePlan();
    // The births are counted at their source, the cows' calving records, and then twice at the
    // other end: as calves offered to the two calf mobs and as calves weaned into them.
    std::int32_t born = 0;
    TCalvingOut& out = cows->CalvingOut();
    for (int y = 0; y < out.Count(); ++y) {
        TCalvingRecordList& records = out.GetYear(y)->Records();
        for (int r = 0; r < records.Count(); ++r) {
            TCalvingRecord& record = *records.GetRecord(r);
            // A record without calves needs no destination, so its mob is not looked at.
            if (record.NumBest() <= 0) continue;
            born += record.NumBest();
            EXPECT_TRUE(record.OtherMobBest() == calves || record.OtherMobBest() == bobbies)
                << record.DateInt();
        }
    }
    EXPECT_GT(born, 0);
    std::int32_t received = 0;
    std::int32_t weaned = 0;
    for (TDairy* mob : {calves, bobbies}) {
        TMobPeriodList& periods = mob->MobPeriods().AllUnits();
        // Taken period by period, so a weaning dated outside the mob's periods would be missing
        // from the sum and show up against born.
        for (int i = 0; i < periods.Count(); ++i) weaned += weanedIn(*mob, *periods.GetPeriod(i));
        TCalvingIn& in = mob->CalvingIn();
        for (int r = 0; r < in.Count(); ++r) {
            const TCalfSourceList& sources = in.GetRecord(r)->Sources();
            for (int s = 0; s < sources.Count(); ++s) {
                // Heifers that calve do so after joining the cows, so the cows are the one source
                // to be found here.
                EXPECT_EQ(sources.GetSource(s).Mob, cows);
                received += sources.GetSource(s).NumModel;
            }
        }
    }
    // Equal totals rule out both a calf lost between the mobs and one handed to both of them.
    EXPECT_EQ(received, born);
    EXPECT_EQ(weaned, born);
}

TEST_F(HerdRunEndToEndTest, EveryMobsPeriodsCloseWithTheOpeningPlusWhatCameInLessWhatWentOut) {
    readThePlan();
    for (TMob* mob : mobs()) {
        SCOPED_TRACE(mob->Name());
        TMobPeriodList& periods = mob->MobPeriods().AllUnits();
        TStockPeriodList& stock = mob->StockPeriods().AllUnits();
        // The loop pairs the two lists by index, so they must have the same length before it
        // starts.
        ASSERT_EQ(stock.Count(), periods.Count());
        EXPECT_EQ(periods.GetPeriod(0)->GetTotalNumber(TStockTransaction::stInitial),
                  mob->Events().Initial().Number());
        // Arrivals and departures are added together, so they cannot cancel. A mob in which
        // nothing ever moved would balance as 0 = 0, and the last check turns that down.
        std::int32_t moved = 0;
        for (int i = 0; i < periods.Count(); ++i) {
            SCOPED_TRACE(i);
            TMobPeriod& x = *periods.GetPeriod(i);
            // Births are not part of the arrivals, because calves join a mob's numbers by being
            // weaned into it. For the heifers a transfer of all 40, with no deaths, gives 40 + 0 -
            // 40 = 0 at the close.
            const std::int32_t in = weanedIn(*mob, x) +
                                    x.GetTotalNumber(TStockTransaction::stBought) +
                                    x.GetTotalNumber(TStockTransaction::stTrIn);
            const std::int32_t gone = x.GetTotalNumber(TStockTransaction::stSold) +
                                      x.GetTotalNumber(TStockTransaction::stTrOut) +
                                      x.GetTotalNumber(TStockTransaction::stDied);
            moved += in + gone;
            EXPECT_EQ(x.GetTotalNumber(TStockTransaction::stInitial) + in - gone,
                      x.GetTotalNumber(TStockTransaction::stFinal));
            if (i > 0) {
                // Each opening must equal the close before it, so no animal appears or vanishes
                // between two periods.
                EXPECT_EQ(x.GetTotalNumber(TStockTransaction::stInitial),
                          periods.GetPeriod(i - 1)->GetTotalNumber(TStockTransaction::stFinal));
            }
            TStockSubData& data = stock.GetPeriod(i)->Data().InclOffFarm();
            // The stock periods hold their own copy of the movements as floats. Every kind is
            // compared, births too, though these are not in the balance above.
            const std::pair<TTransactionField*, TStockTransaction> fields[] = {
                {&data.Initial(), TStockTransaction::stInitial},
                {&data.Born(), TStockTransaction::stBorn},
                {&data.Bought(), TStockTransaction::stBought},
                {&data.Sold(), TStockTransaction::stSold},
                {&data.TransferIn(), TStockTransaction::stTrIn},
                {&data.TransferOut(), TStockTransaction::stTrOut},
                {&data.Died(), TStockTransaction::stDied},
                {&data.Final(), TStockTransaction::stFinal}};
            for (const auto& [field, transaction] : fields)
                EXPECT_EQ(field->Count(), static_cast<float>(x.GetTotalNumber(transaction)));
        }
        EXPECT_GT(moved, 0);
    }
}

TEST_F(HerdRunEndToEndTest, TheEnterpriseTheDairyGroupAndThePlanHoldTheSumsOfTheirMobs) {
    readThePlan();
    struct Field {
        const char* name;
        std::function<float(TStockData&)> value;
    };
    // The getters take the data by plain reference, unlike the money fields of the next test. The
    // name goes into the failure message and also picks the fields that are totalled below.
    const std::vector<Field> fields = {
        {"number", [](TStockData& d) { return d.InclOffFarm().All().Number().Total(); }},
        {"number on farm", [](TStockData& d) { return d.OnFarm().All().Number().Total(); }},
        {"live weight", [](TStockData& d) { return d.InclOffFarm().LiveWt().Total(); }},
        {"gross milk", [](TStockData& d) { return d.InclOffFarm().GrossMilk().Total(); }},
        {"opening", [](TStockData& d) { return d.InclOffFarm().Initial().Count(); }},
        {"closing", [](TStockData& d) { return d.InclOffFarm().Final().Count(); }},
        {"transferred out", [](TStockData& d) { return d.InclOffFarm().TransferOut().Count(); }},
        {"transferred in", [](TStockData& d) { return d.InclOffFarm().TransferIn().Count(); }},
        {"died", [](TStockData& d) { return d.InclOffFarm().Died().Count(); }},
    };
    struct Whole {
        const char* name;
        TStockPeriodList* list;
    };
    // The same mobs are summed at three levels. All belong to one enterprise and one species
    // group, so each level must give the same figure.
    const std::vector<Whole> wholes = {
        {"enterprise", &m_enterprise->StockPeriods().AllUnits()},
        {"dairy group", &dairyGroup().StockPeriods().AllUnits()},
        {"plan", &plan().StockPeriods().AllUnits()},
    };
    float numbers = 0.0f;
    float milk = 0.0f;
    for (const std::int32_t code : runMonths())
        for (std::int32_t third = 0; third <= 3; ++third)
            for (const Field& field : fields) {
                // Summed as a double, so that the rounding of the test's own additions stays well
                // inside the tolerance of expectSum.
                double sum = 0.0;
                for (TMob* mob : mobs())
                    sum += field.value(
                        mob->StockPeriods().AllUnits().GetMonthByCode(code, third)->Data());
                for (const Whole& whole : wholes)
                    expectSum(field.value(whole.list->GetMonthByCode(code, third)->Data()), sum,
                              std::string(whole.name) + " " + field.name + " " +
                                  std::to_string(code) + "/" + std::to_string(third));
                // Only third 0 is added, so the values for thirds 1 to 3 do not count a month
                // again.
                if (third == 0 && std::string_view(field.name) == "number") numbers += sum;
                if (third == 0 && std::string_view(field.name) == "gross milk") milk += sum;
            }
    // Sums of zeros would agree at every level, so the run must have produced animals and milk for
    // the test to say anything.
    EXPECT_GT(numbers, 0.0f);
    EXPECT_GT(milk, 0.0f);
}

TEST_F(HerdRunEndToEndTest, TheStockMoneyOfTheEnterpriseAndTheGroupIsTheSumOfTheirMobs) {
    // The built-in expense plans, as a new farm has them, so that the costs hold values.
    m_farm.ExpensePlans().EnsureDefaultPlans();
    readThePlan();
    struct Field {
        const char* name;
        std::function<float(const TStockFinancialData&)> value;
    };
    using D = const TStockFinancialData&;
    // Stock values, trade and model costs are all additive in dollars, which is what allows a
    // whole to be checked against its mobs.
    const std::vector<Field> fields = {
        {"opening value", [](D d) { return d.CapValStart().Dollars(); }},
        {"closing value", [](D d) { return d.CapValEnd().Dollars(); }},
        {"purchases", [](D d) { return d.Purchases().Dollars(); }},
        {"internal sales", [](D d) { return d.InternalSales().Dollars(); }},
        {"internal purchases", [](D d) { return d.InternalPurchases().Dollars(); }},
        {"health", [](D d) { return d.ModelHealth().Dollars(); }},
        {"interest", [](D d) { return d.ModelInterest().Dollars(); }},
        {"breeding", [](D d) { return d.ModelBreeding().Dollars(); }},
        {"shed", [](D d) { return d.ModelShedCost().Dollars(); }},
    };
    struct Whole {
        const char* name;
        TStockFinancialPeriodList* list;
    };
    const std::vector<Whole> wholes = {
        {"enterprise", &m_enterprise->FinancialPeriods()},
        {"dairy group", &dairyGroup().FinancialPeriods()},
    };
    double values = 0.0;
    for (const std::int32_t code : runMonths())
        for (const Field& field : fields) {
            double sum = 0.0;
            for (TMob* mob : mobs())
                sum += field.value(mob->FinancialPeriods().GetMonthByCode(code, 0)->Data());
            for (const Whole& whole : wholes)
                expectSum(field.value(whole.list->GetMonthByCode(code, 0)->Data()), sum,
                          std::string(whole.name) + " " + field.name + " " + std::to_string(code));
            // Absolute values are added, so that positive and negative sums cannot cancel and make
            // a farm with money in it look like an empty one.
            values += std::fabs(sum);
        }
    EXPECT_GT(values, 0.0);
}

}  // namespace
}  // namespace verdane::test
