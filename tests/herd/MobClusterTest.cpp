/*
 * Checks how the root's cluster gathers the mobs that affect one another, runs them in passes
 * until their figures settle, and leaves their period lists afterwards. BuildAroundMob picks and
 * orders the members, sources ahead of destinations, and RunMobs then calls a run step for each
 * member in each pass. The tests replace that step with a recorder whose hook can report
 * instability, change data or throw, so no real herd model is needed. The later tests start from a
 * reader calling EnsureFilled on a list, which makes the root build and run the cluster itself
 * when the list is stale.
 */
#include "herd/MobCluster.h"

#include "Common/MonthCodeSeries.h"
#include "MobTestSupport.h"
#include "dairy/DairyIntake.h"
#include "farm/General.h"
#include "farm/RemoteMob.h"
#include "herd/CalvingIn.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/MatingHistory.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "model/Stability.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A farm with the cows of MobFixture and more mobs of the same enterprise; the cluster's run
// step is a recorder that reports what the test says into the stability tracker.
class MobClusterTest : public MobFixture {
protected:
    MobClusterTest() {
        m_mob->Names().SetByCode(202006, "Cows");
        cluster().SetRunStep([this](TMob& mob, const TMobRunOptions& options) {
            // The run is recorded before the hook is called, so a hook that throws still leaves
            // its run counted. The index handed to the hook is therefore size - 1, starting from
            // 0.
            runs.push_back({&mob, options.FirstPass, options.Constrain});
            if (onRun) onRun(mob, static_cast<int>(runs.size()) - 1);
        });
    }

    // What the recorder keeps of one call of the run step: the mob and the two options the tests
    // check.
    struct Run {
        TMob* mob;
        bool firstPass;
        bool constrain;
    };

    TMobCluster& cluster() { return m_root.Cluster(); }
    // The name matters: calf rules find their destination mob by name. Without an enterprise the
    // mob joins the fixture's own list.
    TDairy& addMob(std::string_view name, TEnterprise* enterprise = nullptr) {
        auto* mob = static_cast<TDairy*>(
            (enterprise ? enterprise : m_enterprise)->Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob->Names().SetByCode(202006, name);
        return *mob;
    }
    TTransferOut& addTransfer(TMob& from, TMob& to, double when) {
        auto& transfer =
            static_cast<TTransferOut&>(*from.Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(when);
        transfer.Dest().Mob().SetTarget(&to);
        // The date and destination are complete before the sets are refreshed, so the cluster
        // finds a finished transfer.
        from.Events().RefreshSets();
        return transfer;
    }
    TDairyMating& addMating(TMob& mob, std::string_view femaleCalvesTo) {
        auto& mating =
            static_cast<TDairyMating&>(*mob.Events().AddEventByType(TMobEventType::etMate2));
        mating.SetEventDate(date(2020, 10, 20));
        // The link is a name rather than a pointer, so a mob of that name may be added later, or
        // not exist at all.
        mating.CalvingMobFemale1().AddRule()->SetMobName(femaleCalvesTo);
        mob.Events().RefreshSets();
        return mating;
    }
    // Makes a mob look up to date without running it, by taking the list through the same running
    // and intact states as a real fill.
    void makeIntact(TMob& mob) {
        TMobPeriodList& list = mob.MobPeriods().AllUnits();
        list.MarkAsRunning();
        list.MarkAsIntact();
    }
    void setLongTerm() { m_farm.General().SetLongTerm(true); }
    // The members in cluster order, which is also the order they run in.
    std::vector<TMob*> members() {
        std::vector<TMob*> out;
        for (int i = 0; i < cluster().Count(); ++i) out.push_back(cluster().GetMob(i));
        return out;
    }

    std::vector<Run> runs;
    // Called inside each run when set. Instability it reports counts for the current pass, and an
    // exception it throws leaves through RunMobs.
    std::function<void(TMob&, int)> onRun;
};

// The limit is 6 passes, or 4 on the show stand. Weights that never settle use up the passes but
// do not mark the mobs as unstable, whereas sales do both.
TEST_F(MobClusterTest, PassesEndWhenStableOrAfterTheLimit) {
    struct Case {
        const char* name;
        bool fieldays;
        // Whether the run with this index leaves Sales (S) or Weights (W) unstable.
        std::function<void(TStability&, int pass)> report;
        int passes;
        bool unstable;
    };
    const std::vector<Case> cases = {
        {"stable at once", false, [](TStability&, int) {}, 1, false},
        {"settles on the third pass", false,
         [](TStability& s, int pass) {
             // Passes 0 and 1 report trouble and pass 2 reports none, so the third pass is the
             // last.
             if (pass < 2) s.Sales().MakeUnstable();
         },
         3, false},
        {"sales never settle", false, [](TStability& s, int) { s.Sales().MakeUnstable(); }, 6,
         true},
        {"only weights never settle", false, [](TStability& s, int) { s.Weights().MakeUnstable(); },
         6, false},
        {"near enough is not stable", false,
         [](TStability& s, int) {
             // A gap of 100 against 105 is close enough not to mark the mobs as unstable, yet not
             // close enough to end the passes early.
             s.Ageing().AnalyseDifference(nullptr, 0, "Initial Number", 100.0f, 105.0f);
         },
         6, false},
        {"show stand, sales never settle", true,
         [](TStability& s, int) { s.Sales().MakeUnstable(); }, 4, true},
        {"show stand, weights never settle", true,
         [](TStability& s, int) { s.Weights().MakeUnstable(); }, 4, false},
    };
    TDairy& heifers = addMob("Heifers");
    addTransfer(*m_mob, heifers, date(2020, 9, 1));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_root.SetFieldays(row.fieldays);
        runs.clear();
        int pass = 0;
        onRun = [&](TMob& mob, int) {
            // The heifers run second in every pass, so reporting from their run alone gives one
            // report a pass, and the counter counts passes rather than runs.
            if (&mob == &heifers) row.report(cluster().Stability(), pass++);
        };
        // The previous row ended with intact lists; this makes the mob stale again before the next
        // one.
        m_mob->MobPeriods().Touch();
        cluster().BuildAroundMob(m_mob);
        cluster().RunMobs();
        EXPECT_EQ(cluster().PassCount(), row.passes);
        // Two mobs run per pass, so 6 passes give 12 runs: the cows at even positions, the heifers
        // at odd ones, and the first two runs forming the first pass.
        ASSERT_EQ(runs.size(), 2u * static_cast<std::size_t>(row.passes));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].mob, i % 2 == 0 ? static_cast<TMob*>(m_mob) : &heifers);
            EXPECT_EQ(runs[i].firstPass, i < 2);
            EXPECT_TRUE(runs[i].constrain);
        }
        EXPECT_EQ(m_mob->Unstable(), row.unstable);
        EXPECT_EQ(heifers.Unstable(), row.unstable);
    }
}

// Normally the gain is put back to its plan before each pass, so what a run wrote into it is not
// carried on. On the show stand the changes build up from pass to pass.
TEST_F(MobClusterTest, EveryPassStartsFromThePlannedGainsExceptOnTheShowStand) {
    m_mob->Bwg().SetByCode(202008, 0.5f);
    for (const bool fieldays : {false, true}) {
        SCOPED_TRACE(fieldays);
        m_root.SetFieldays(fieldays);
        // The hook alters this gain, so the plan is set again before each round.
        m_mob->Bwg().SetByCode(202008, 0.5f);
        std::vector<float> seen;
        onRun = [&](TMob& mob, int) {
            seen.push_back(mob.GetBwg(202008));
            mob.Bwg().SetByCode(202008, mob.GetBwg(202008) + 1.0f);
            // The cluster has one member, so runs equal passes: the first two report instability
            // and the third ends the loop, within either limit.
            if (seen.size() < 3) cluster().Stability().Sales().MakeUnstable();
        };
        cluster().BuildAroundMob(m_mob);
        cluster().RunMobs();
        const std::vector<float> expected =
            fieldays ? std::vector<float>{0.5f, 1.5f, 2.5f} : std::vector<float>{0.5f, 0.5f, 0.5f};
        EXPECT_EQ(seen, expected);
    }
}

// The cluster is built once and run twice. The first run never settles and marks the mob; the
// second reports nothing, and the mark must not survive from the first.
TEST_F(MobClusterTest, AnUnstableMarkIsClearedAtTheStartOfTheNextRun) {
    onRun = [this](TMob&, int) { cluster().Stability().Transfers().MakeUnstable(); };
    cluster().BuildAroundMob(m_mob);
    cluster().RunMobs();
    EXPECT_TRUE(m_mob->Unstable());
    onRun = nullptr;
    cluster().RunMobs();
    EXPECT_FALSE(m_mob->Unstable());
}

// A mob that feeds this one, by a transfer or by its calves, must run first, but just while its
// own results are stale; an intact source already has figures to read. The bulls have no link and
// stay out in every row.
TEST_F(MobClusterTest, UpstreamMobsJoinAtTheFrontOnlyWhileOutOfDate) {
    TDairy& heifers = addMob("Heifers");
    TDairy& calves = addMob("Calves");
    TDairy& bulls = addMob("Bulls");
    addTransfer(heifers, *m_mob, date(2020, 9, 1));
    addMating(calves, "Cows");
    struct Case {
        const char* name;
        bool heifersIntact;
        bool calvesIntact;
        std::vector<TMob*> expected;
    };
    const std::vector<Case> cases = {
        {"both stale", false, false, {&calves, &heifers, m_mob}},
        {"transfer source intact", true, false, {&calves, m_mob}},
        {"calf source intact", false, true, {&heifers, m_mob}},
        {"both intact", true, true, {m_mob}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Both sources are made stale first, as an earlier row may have left one intact. The row
        // then marks the ones it wants up to date.
        heifers.MobPeriods().Touch();
        calves.MobPeriods().Touch();
        if (row.heifersIntact) makeIntact(heifers);
        if (row.calvesIntact) makeIntact(calves);
        cluster().BuildAroundMob(m_mob);
        EXPECT_EQ(members(), row.expected);
        EXPECT_FALSE(cluster().Includes(&bulls));
    }
}

// Destinations join even when intact, because new results here change what they receive. The
// yearlings are reached through the heifers, so links are followed beyond the first step.
TEST_F(MobClusterTest, DownstreamMobsAlwaysJoinAtTheEndAndTransferDestinationsAreTouched) {
    TDairy& heifers = addMob("Heifers");
    TDairy& yearlings = addMob("Yearlings");
    addMating(*m_mob, "Heifers");
    addTransfer(heifers, yearlings, date(2020, 9, 1));
    makeIntact(heifers);
    makeIntact(yearlings);
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{m_mob, &heifers, &yearlings}));
    // Joining does not itself make a list stale: the calf destination stays intact after the
    // build, while the transfer destination has been touched.
    EXPECT_TRUE(heifers.MobPeriods().AllUnits().Intact());
    EXPECT_FALSE(yearlings.MobPeriods().AllUnits().Intact());
}

// The cluster belongs to the root, so a transfer can link mobs of two farms. The rule for sources
// still holds: the other farm's mob drops out once it is intact.
TEST_F(MobClusterTest, ATransferFromAnotherOpenFarmJoinsWhileOutOfDate) {
    TFarm& hill = *m_root.AddFarm();
    // The new farm gets its own twelve-month calendar for both running and display before any mob
    // is added to it.
    for (TMonthRange* range : {hill.FarmCal()->Run(), hill.FarmCal()->Display()}) {
        range->SetStart1Code(202006);
        range->SetCount(12);
    }
    auto* enterprise = static_cast<TEnterprise*>(hill.Plan()->Enterprises().AddItem());
    TMob& away = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    addTransfer(away, *m_mob, date(2020, 9, 1));
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{&away, m_mob}));
    makeIntact(away);
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{m_mob}));
}

// Names are looked up in the list of the mob that owns the mating. The beef enterprise has its own
// Heifers and Cows, and neither may be confused with the mobs of the same name here, whether as
// destination or as source.
TEST_F(MobClusterTest, CalfRulesLinkOnlyWithinTheMobsOwnList) {
    auto* beef = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    TDairy& otherHeifers = addMob("Heifers", beef);
    TDairy& otherCows = addMob("Cows", beef);
    addMating(*m_mob, "Heifers");
    addMating(otherCows, "Cows");
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{m_mob}));
    EXPECT_FALSE(cluster().Includes(&otherHeifers));
    // The mating's rule was already there; adding a mob of the right name to the same list is
    // enough to complete the link at the next build.
    TDairy& heifers = addMob("Heifers");
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{m_mob, &heifers}));
}

// Matings carried in with the opening event are not events of their own in the mob's list, so the
// cluster has to look inside the opening event for their calf rules.
TEST_F(MobClusterTest, CarriedMatingsOfTheOpeningEventLinkTheirCalves) {
    TDairy& heifers = addMob("Heifers");
    TDairyMating& carried = *events().Initial().Matings().AddMating();
    carried.CalvingMobFemale1().AddRule()->SetMobName("Heifers");
    cluster().BuildAroundMob(m_mob);
    EXPECT_EQ(members(), (std::vector<TMob*>{m_mob, &heifers}));
}

// With no links and a short-term plan the yearlings stand alone. In a long-term plan the others
// join too, although intact, after the starting mob and in the order of the list.
TEST_F(MobClusterTest, ALongTermPlanClustersEveryMobOfTheList) {
    TDairy& heifers = addMob("Heifers");
    TDairy& calves = addMob("Calves");
    TDairy& yearlings = addMob("Yearlings");
    makeIntact(heifers);
    makeIntact(calves);
    makeIntact(yearlings);
    cluster().BuildAroundMob(&yearlings);
    EXPECT_EQ(members(), (std::vector<TMob*>{&yearlings}));
    setLongTerm();
    cluster().BuildAroundMob(&yearlings);
    EXPECT_EQ(members(), (std::vector<TMob*>{&yearlings, m_mob, &heifers, &calves}));
}

// Being aged from another mob is a link in a long-term plan. The calves come first because the
// yearlings age from them, and the cows last because they age from the yearlings; without those
// links the order would be yearlings, cows, calves.
TEST_F(MobClusterTest, InALongTermPlanTheMobAgedFromJoinsUpstreamAndThoseAgeingFromItDownstream) {
    setLongTerm();
    TDairy& calves = addMob("Calves");
    TDairy& yearlings = addMob("Yearlings");
    yearlings.SetOtherMob(&calves);
    yearlings.SetOpenState(TOpenState::osAged);
    m_mob->SetOtherMob(&yearlings);
    m_mob->SetOpenState(TOpenState::osAged);
    cluster().BuildAroundMob(&yearlings);
    EXPECT_EQ(members(), (std::vector<TMob*>{&calves, &yearlings, m_mob}));
}

TEST_F(MobClusterTest, AfterARunEveryMemberIsIntactReleasedAndItsOwnersTouched) {
    TDairy& heifers = addMob("Heifers");
    addTransfer(*m_mob, heifers, date(2020, 9, 1));
    // Three flags from each of two runs, six in all: the running mob is suppressed, its list is
    // marked as running, and the cows' intake checks its inventory.
    std::vector<bool> duringRun;
    onRun = [&](TMob& mob, int) {
        duringRun.push_back(mob.Suppressed());
        duringRun.push_back(mob.MobPeriods().AllUnits().Running());
        duringRun.push_back(m_mob->Intake().CheckInventory());
    };
    // The owners' lists are forced intact beforehand, so finding them stale afterwards shows that
    // the run touched them.
    m_enterprise->StockPeriods().AllUnits().SetIntact(true);
    m_farm.Plan()->StockPeriods().AllUnits().SetIntact(true);
    cluster().BuildAroundMob(m_mob);
    cluster().RunMobs();
    EXPECT_EQ(duringRun, (std::vector<bool>{true, true, true, true, true, true}));
    for (TMob* mob : {static_cast<TMob*>(m_mob), static_cast<TMob*>(&heifers)}) {
        TMobPeriodList& list = mob->MobPeriods().AllUnits();
        EXPECT_TRUE(list.Intact());
        EXPECT_FALSE(list.Running());
        EXPECT_FALSE(mob->Suppressed());
    }
    EXPECT_TRUE(m_mob->Intake().CheckInventory());
    EXPECT_FALSE(m_enterprise->StockPeriods().AllUnits().Intact());
    EXPECT_FALSE(m_farm.Plan()->StockPeriods().AllUnits().Intact());
}

// The cows' run had already succeeded when the heifers' failed, but neither list may be called
// intact after half a pass. Suppression has to be undone on the way out too, so the counts return
// to 0.
TEST_F(MobClusterTest, AnExceptionInAPassLeavesTheListsStaleAndPassesOn) {
    TDairy& heifers = addMob("Heifers");
    addTransfer(*m_mob, heifers, date(2020, 9, 1));
    onRun = [&](TMob& mob, int) {
        if (&mob == &heifers) throw std::runtime_error("run failed");
    };
    cluster().BuildAroundMob(m_mob);
    EXPECT_THROW(cluster().RunMobs(), std::runtime_error);
    for (TMob* mob : {static_cast<TMob*>(m_mob), static_cast<TMob*>(&heifers)}) {
        TMobPeriodList& list = mob->MobPeriods().AllUnits();
        EXPECT_FALSE(list.Intact());
        EXPECT_FALSE(list.Running());
        EXPECT_EQ(mob->SuppressCount(), 0);
    }
}

// After a run, a past sale given as a percentage becomes the number actually sold, so later runs
// repeat that number. The current month is September 2020, so a sale on September 30 is past and
// one on October 1 is not.
TEST_F(MobClusterTest, PastDisposalsAreSimplifiedAfterTheRunOfAShortTermPlan) {
    m_farm.FarmCal()->SetMonitoring(true);
    m_farm.FarmCal()->SetCurrent1Code(202009);
    auto addSale = [this](double when) -> TDisposeEvent& {
        auto& sale = static_cast<TDisposeEvent&>(*events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(when);
        sale.Sell().SetVerb(TSaleVerb::svPercent);
        sale.Sell().SetAmount(10);
        return sale;
    };
    TDisposeEvent& past = addSale(date(2020, 9, 30));
    TDisposeEvent& future = addSale(date(2020, 10, 1));
    events().RefreshSets();
    onRun = [&](TMob&, int) {
        // During the run the sale must still be a percentage; the conversion to the 7 sold comes
        // once the passes are over.
        EXPECT_EQ(past.Sell().Verb(), TSaleVerb::svPercent);
        past.SetSold(7);
        future.SetSold(8);
    };
    cluster().BuildAroundMob(m_mob);
    cluster().RunMobs();
    EXPECT_EQ(past.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(past.Sell().Number(), 7);
    EXPECT_EQ(future.Sell().Verb(), TSaleVerb::svPercent);
    // The hook expects the past sale to be a percentage, which it no longer is, so it is dropped
    // before the next run.
    onRun = nullptr;
    setLongTerm();
    future.Sell().SetVerb(TSaleVerb::svPercent);
    // Moving on to December puts the October sale in the past as well. It stays a percentage
    // because a long-term plan does not simplify its disposals.
    m_farm.FarmCal()->SetCurrent1Code(202012);
    cluster().RunMobs();
    EXPECT_EQ(future.Sell().Verb(), TSaleVerb::svPercent);
}

// The root's herd run.
class RootRunTest : public MobClusterTest {};

TEST_F(RootRunTest, AFarmUnitsListIsBuiltWithoutARun) {
    TMobPeriodList& whole = m_mob->MobPeriods().AllUnits();
    // The whole-farm list is filled by hand between the running and intact marks. Being intact, it
    // can serve the unit's list directly, and reading that list starts no run.
    whole.MarkAsRunning();
    TMobPeriod& period = whole.Add();
    period.SetStartDate(date(2020, 6, 1));
    period.SetEndDate(date(2020, 6, 10));
    whole.MarkAsIntact();
    whole.RefreshSets();
    TMobPeriodList& unit = m_mob->MobPeriods().GetByUnit(0);
    EXPECT_EQ(unit.Count(), 1);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(unit.Intact());
}

// One read runs both linked mobs in a single pass, which makes both lists intact, so reading the
// heifers adds nothing. Touching the cows makes the next read run the pair again, 2 + 2 = 4.
TEST_F(RootRunTest, TheFirstReadRunsTheClusterAndASecondReadDoesNot) {
    TDairy& heifers = addMob("Heifers");
    addTransfer(*m_mob, heifers, date(2020, 9, 1));
    std::vector<bool> rootSuppressed;
    onRun = [&](TMob&, int) { rootSuppressed.push_back(m_root.Suppressed()); };
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(rootSuppressed, (std::vector<bool>{true, true}));
    EXPECT_FALSE(m_root.Suppressed());
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    heifers.MobPeriods().AllUnits().EnsureFilled();
    EXPECT_EQ(runs.size(), 2u);
    m_mob->Touch();
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    EXPECT_EQ(runs.size(), 4u);
}

// The tree change event follows a change in a mob's unstable mark, and the rebuild event follows a
// request made through SetTreeAddedTo. A failed run raises neither, but the request is kept and
// answered by the next run that succeeds.
TEST_F(RootRunTest, TreeEventsFollowOnlyASuccessfulRun) {
    int treeChanges = 0;
    int rebuilds = 0;
    m_root.SetOnTreeChange([&](TFarmData&) { ++treeChanges; });
    m_root.SetOnTreeRebuild([&](TFarmData&) { ++rebuilds; });
    onRun = [this](TMob&, int) { cluster().Stability().Sales().MakeUnstable(); };
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(rebuilds, 0);
    m_root.SetTreeAddedTo(true);
    onRun = [](TMob&, int) { throw std::runtime_error("run failed"); };
    m_mob->Touch();
    EXPECT_THROW(m_mob->MobPeriods().AllUnits().EnsureFilled(), std::runtime_error);
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_FALSE(m_root.Suppressed());
    // The failed run already cleared the mark, so this one changes no tree.
    onRun = nullptr;
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(RootRunTest, AfterAFailedRunTheNextReadRunsAgain) {
    onRun = [](TMob&, int) { throw std::runtime_error("run failed"); };
    EXPECT_THROW(m_mob->MobPeriods().AllUnits().EnsureFilled(), std::runtime_error);
    onRun = nullptr;
    m_mob->MobPeriods().AllUnits().EnsureFilled();
    // One run that threw and one that finished: the failure left the list stale, so the second
    // read had to start again.
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_TRUE(m_mob->MobPeriods().AllUnits().Intact());
}

// A result fill that starts the run reads the members' results after it, so the run's touches
// of those results leave the fill to end intact; a fill that read a member's results before
// the run changed them ends stale, and the next read fills it again without a run.
TEST_F(RootRunTest, AFillThatStartsTheRunEndsIntactUnlessItReadResultsTheRunChanged) {
    // The heifers feed the cows, so a stale heifer list brings both mobs into the run that a plan
    // fill starts.
    TDairy& heifers = addMob("Heifers");
    addTransfer(heifers, *m_mob, date(2020, 9, 1));
    TStockPeriodList& plan = m_farm.Plan()->StockPeriods().AllUnits();
    TStockPeriodList& enterprise = m_enterprise->StockPeriods().AllUnits();
    const std::vector<TPeriodList*> lists = {&plan, &enterprise, &m_mob->StockPeriods().AllUnits(),
                                             &heifers.StockPeriods().AllUnits()};
    // The herd's own figures: a reader outside would run the pasture model first, which reads
    // the lists again.
    const HerdFiguresScope herdFigures;
    // Nothing was filled before, so the run starts before any member's results are read, and a
    // single fill leaves all four lists intact.
    plan.EnsureFilled();
    EXPECT_EQ(runs.size(), 2u);
    for (TPeriodList* list : lists) EXPECT_TRUE(list->Intact());

    // The cows come first and are still intact; the heifers' read runs both again.
    heifers.Touch();
    ASSERT_FALSE(plan.Intact());
    ASSERT_TRUE(m_mob->MobPeriods().AllUnits().Intact());
    plan.EnsureFilled();
    EXPECT_EQ(runs.size(), 4u);
    // This fill had already used the cows' results when the heifers' read started the run that
    // replaced them, so the totals of the plan and the enterprise must not count as current.
    EXPECT_FALSE(plan.Intact());
    EXPECT_FALSE(enterprise.Intact());
    // Both mobs are up to date by now, so this fill only adds up their results again; the run
    // count stays at 4.
    plan.EnsureFilled();
    EXPECT_EQ(runs.size(), 4u);
    for (TPeriodList* list : lists) EXPECT_TRUE(list->Intact());
}

}  // namespace
}  // namespace verdane::test
