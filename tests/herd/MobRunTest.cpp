/*
 * Runs a mob through RunMob and checks the periods, events, calves and transfers that the run
 * leaves behind. MobRunTest holds the helpers that build a mob, run it and read its period list
 * back as date spans; CowMobRunTest adds a milking mob whose events change its numbers. A test
 * sets the class, ages and events first and then runs, because the run works from that state. Some
 * tests call UpdateCalvings or ResolveCalfDestinations directly, to check one step without a whole
 * run. Runs that are compared figure by figure start from the same random seed.
 */
#include "herd/MobRun.h"

#include "Common/MonthCodeSeries.h"
#include "MobTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/RemoteMob.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DestMobList.h"
#include "herd/EventSet.h"
#include "herd/Herd.h"
#include "herd/HerdCell.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobState.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "model/Stability.h"
#include "platform/rtl/Random.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Both days belong to the span, so its length is last - first + 1 and the next span starts at last
// + 1.
struct Span {
    std::int32_t first;
    std::int32_t last;
    bool operator==(const Span&) const = default;
};

class MobRunTest : public MobFixture {
protected:
    // A young heifer mob outside the cow model.
    void heifers(std::int32_t n, std::int32_t ageMonths = 10) {
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(false);
        m_mob->SetStartAge(ageMonths);
        opening(n, 250);
    }
    // Puts the opening animals on the initial purchase that the event set already holds, so no
    // event is added. The spreads and the condition score are fixed; tests vary just the number
    // and the live weight.
    void opening(std::int32_t n, float live) {
        TPurchase& initial = events().Initial();
        initial.SetNumber(n);
        initial.SetLiveWt(live);
        initial.SetLiveCV(0.1f);
        initial.SetBCS(4.5f);
        initial.SetBCSCV(0.1f);
    }
    TWeight& weighing(double when, float kg = 0) {
        auto& event = static_cast<TWeight&>(*events().AddEventByType(TMobEventType::etWeight));
        event.SetEventDate(when);
        event.SetLiveWeight(kg);
        // The event got its date after it was added, so the sets are refreshed here, before a run
        // looks for the events of a day.
        events().RefreshSets();
        return event;
    }
    void run() {
        SuppressGuard quiet(*m_mob);
        m_mob->RunMob();
    }
    TMobPeriodList& list() { return m_mob->MobPeriods().AllUnits(); }
    // Copies the dates out of the periods, so the result stays usable after a later run has
    // rebuilt the list.
    std::vector<Span> spans() {
        std::vector<Span> found;
        TMobPeriodList& periods = list();
        for (int i = 0; i < periods.Count(); ++i) {
            TMobPeriod& period = *periods.GetPeriod(i);
            found.push_back({period.StartDateInt(), period.EndDateInt()});
        }
        return found;
    }
    // Counts the periods that lie wholly between the two dates. A period that crosses either date
    // is left out, so a month whose steps ran over its end would show up as a missing length.
    std::vector<std::int32_t> lengthsIn(std::int32_t first, std::int32_t last) {
        std::vector<std::int32_t> found;
        for (const Span& span : spans())
            if (span.first >= first && span.last <= last)
                found.push_back(span.last - span.first + 1);
        return found;
    }
    static std::int32_t day(int year, int month, int dayOfMonth) {
        return static_cast<std::int32_t>(date(year, month, dayOfMonth));
    }
    // Checks that the periods cover the fixture's year, 1 June 2020 to 31 May 2021, with no gap
    // and no overlap. The ASSERT guards front() and back(), which must not be called on an empty
    // vector; when it fails it leaves this helper, not the test that called it.
    void expectTiling() {
        const std::vector<Span> found = spans();
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().first, day(2020, 6, 1));
        EXPECT_EQ(found.back().last, day(2021, 5, 31));
        for (std::size_t i = 1; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, found[i - 1].last + 1) << "period " << i;
            EXPECT_LE(found[i].first, found[i].last) << "period " << i;
        }
    }

    // The cow-model settings are reached through a global function and one test below edits them.
    // As a member the guard lives exactly as long as one test's fixture.
    ZevareSettingsGuard m_settings;
};

// A mob without animals and with nothing to give it any runs to no periods and keeps no system
// events, whatever the run's length (before, it made six events and three periods a month); it
// ends as the full run of a mob without animals ends.
TEST_F(MobRunTest, AMobThatHoldsNothingRunsToNoPeriodsAndNoSystemEvents) {
    setRun(202006, 240);
    // Steers: a female mob's full run also makes the mating of each calving year.
    m_mob->MobClass().Sex().SetSex(TSexType::sxSteer);
    run();
    EXPECT_TRUE(m_mob->RanIdle());
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(events().Count(), 0);
    // The figures of the idle run are kept here so that the full run below, still without animals,
    // can be held against them exactly.
    const float finals[] = {m_mob->FinalNumber(), m_mob->FinalWeight(), m_mob->FinalWeightCV(),
                            m_mob->FinalBCS(), m_mob->FinalBCSCV()};

    // A management event holds no animals, but it is the mob's own: the run is a full one.
    auto& kept = *events().AddEventByType(TMobEventType::etMgte);
    kept.SetEventDate(date(2020, 7, 4));
    events().RefreshSets();
    run();
    EXPECT_FALSE(m_mob->RanIdle());
    // 240 months of three thirds make at least 720 periods, and an event inside a third can add
    // one more. The six system events a month come to 1440, and the management event takes the
    // count above that.
    EXPECT_GE(list().Count(), 3 * 240);
    EXPECT_GT(events().Count(), 6 * 240);
    EXPECT_EQ(m_mob->FinalNumber(), finals[0]);
    EXPECT_EQ(m_mob->FinalWeight(), finals[1]);
    EXPECT_EQ(m_mob->FinalWeightCV(), finals[2]);
    EXPECT_EQ(m_mob->FinalBCS(), finals[3]);
    EXPECT_EQ(m_mob->FinalBCSCV(), finals[4]);

    // Without it again, the system events of the full run go.
    events().DeleteItems([&](const TUndoObject& item) { return &item == &kept; });
    run();
    EXPECT_TRUE(m_mob->RanIdle());
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(events().Count(), 0);
}

// Whatever may give the mob animals makes its run a full one.
TEST_F(MobRunTest, AMobThatMayHoldAnimalsRunsInFull) {
    const struct {
        const char* name;
        std::function<void()> give;
    } rows[] = {
        {"opening head", [this] { opening(5, 250); }},
        {"opening mating", [this] { events().Initial().Matings().AddMating(); }},
        {"a purchase",
         [this] {
             events().AddEventByType(TMobEventType::etPurchase)->SetEventDate(date(2020, 9, 1));
             events().RefreshSets();
         }},
        {"calves to arrive", [this] { m_mob->CalvingIn().AddRecord(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new mob, so nothing given by an earlier row can make the run a full one.
        // The lambdas capture the fixture and read m_mob when called, so it has to be replaced
        // before give().
        m_mob = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        row.give();
        run();
        EXPECT_FALSE(m_mob->RanIdle());
        // Twelve months of three thirds give 36 periods. More are allowed, because an event may
        // cut a third.
        EXPECT_GE(list().Count(), 36);
    }
}

TEST_F(MobRunTest, AMobOutsideTheCowModelStepsEachThirdAsOnePeriod) {
    heifers(50);
    run();
    expectTiling();
    EXPECT_EQ(list().Count(), 36);
    struct Row {
        const char* name;
        std::int32_t first;
        std::int32_t last;
        std::vector<std::int32_t> lengths;
    };
    // The first two thirds are 10 days long and the last one takes what remains of the month: 31 -
    // 20 = 11 days in July and 28 - 20 = 8 in February.
    const Row rows[] = {
        {"June, 30 days", day(2020, 6, 1), day(2020, 6, 30), {10, 10, 10}},
        {"July, 31 days", day(2020, 7, 1), day(2020, 7, 31), {10, 10, 11}},
        {"February, 28 days", day(2021, 2, 1), day(2021, 2, 28), {10, 10, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lengthsIn(row.first, row.last), row.lengths);
    }
    EXPECT_EQ(m_mob->FinalNumber(), 50);
}

TEST_F(MobRunTest, AnEventCutsThePeriodOnlyAfterTheStepsFirstDay) {
    struct Row {
        const char* name;
        std::vector<std::int32_t> eventDays;
        std::vector<std::int32_t> julyLengths;
    };
    // The second step of July runs from the 11th to the 20th. An event on the 15th splits it into
    // the 11th to 14th, 4 days, and the 15th to 20th, 6 days; another on the 18th splits those 6
    // days into 3 and 3. An event on the 11th falls where a period starts anyway, so it adds no
    // cut.
    const Row rows[] = {
        {"on a step's first day", {day(2020, 7, 11)}, {10, 10, 11}},
        {"on a later day", {day(2020, 7, 15)}, {10, 4, 6, 11}},
        {"two on one later day", {day(2020, 7, 15), day(2020, 7, 15)}, {10, 4, 6, 11}},
        {"on two later days", {day(2020, 7, 15), day(2020, 7, 18)}, {10, 4, 3, 3, 11}},
    };
    heifers(50);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (std::int32_t when : row.eventDays) weighing(when);
        run();
        expectTiling();
        EXPECT_EQ(lengthsIn(day(2020, 7, 1), day(2020, 7, 31)), row.julyLengths);
        // The weighings of this row would cut the periods of the next one. Going from the back
        // keeps the indexes still to be visited valid after a deletion.
        for (int i = events().Count() - 1; i >= 0; --i)
            if (events().GetEvent(i)->EventType() == TMobEventType::etWeight)
                events().DeleteItem(i);
    }
}

TEST_F(MobRunTest, PlannedMonthGainsAreClampedAtTheMonthsStart) {
    heifers(50);
    struct Row {
        std::int32_t code;
        float planned;
        float stored;
    };
    // A planned gain is held between -5 and 2.5: 3.0 is stored as 2.5 and -6.0 as -5.0, while 0.4
    // lies inside the range and stays as it is.
    const Row rows[] = {{202008, 3.0f, 2.5f}, {202009, -6.0f, -5.0f}, {202010, 0.4f, 0.4f}};
    for (const Row& row : rows) m_mob->Bwg().SetByCode(row.code, row.planned);
    // Without the gain constraint, which would write the thirds' gains.
    SuppressGuard quiet(*m_mob);
    m_mob->RunMob({.Constrain = false});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_FLOAT_EQ(m_mob->GetBwg(row.code), row.stored);
    }
}

TEST_F(MobRunTest, EveryPeriodOpensWithTheLastOnesClosingNumber) {
    heifers(50);
    run();
    TMobPeriodList& periods = list();
    // Without this check an empty list would make GetPeriod(0) below meaningless and let the loop
    // pass without looking at anything.
    ASSERT_GT(periods.Count(), 0);
    EXPECT_EQ(periods.GetPeriod(0)->All().InitialNumber(), 50);
    for (int i = 0; i < periods.Count(); ++i)
        EXPECT_EQ(periods.GetPeriod(i)->All().NumberTot(), 50) << "period " << i;
}

// The fraction lost in rounding one day's female calves is carried to the next day. With one calf
// a day at 40% female, day one has 0.4, which rounds to 0 and carries 0.4; day two has 0.8, which
// rounds to 1 and carries -0.2; day three has 0.2, which rounds to 0 and carries 0.2. Rounding
// each day alone would never give a female calf.
TEST_F(MobRunTest, TheFemaleCalfCarryRoundsEachDaysCalves) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TMobState state(*m_mob);
    const std::int32_t first = day(2020, 8, 1);
    for (std::int32_t d = first; d < first + 3; ++d) {
        THerdCell& cell = *state.Herd().Add();
        cell.SetNumber(1);
        cell.SetBwt(450);
        THerdCalving& calving = *cell.AddCalving();
        calving.SetCalvingDay(d);
        calving.SetPctFemale(40);
    }
    m_mob->UpdateCalvings(state, first, first + 2);

    const std::int32_t counts[] = {0, 1, 0};
    TCalvingOut& out = m_mob->CalvingOut();
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::int32_t d = first + i;
        TCalvingRecordList& records = out.GetByYear(m_mob->Calving().YearOf(d)).Records();
        TCalvingRecord* female = records.FindByDaySex(d, true);
        TCalvingRecord* male = records.FindByDaySex(d, false);
        // A day may have no record for a sex, and that counts as no calves. The male calves are
        // what is left of the day's single calf after the female count has been rounded.
        EXPECT_EQ(female ? female->NumModel : 0, counts[i]);
        EXPECT_EQ(male ? male->NumModel : 0, 1 - counts[i]);
    }
    EXPECT_NEAR(state.femaleCalfCarry(), 0.2f, 1e-5f);
    // The value is the first day of the call, although calves are also born on the two days after
    // it.
    EXPECT_EQ(m_mob->LastWeanDay(), first);
}

// An actual number overrides the model for its own sex, and the herd is then made to agree. With 2
// actual females and 5 model males, 7 cows calve and 3 are delayed. With 20 actual females and 5
// males, 25 calvings are wanted from 10 cows, so both are scaled by 10 / 25: 20 becomes 8 and 5
// becomes 2.
TEST_F(MobRunTest, AnActualCalvingNumberReplacesTheHerdsCalvingsOfTheDay) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    struct Row {
        const char* name;
        std::int32_t actualFemales;  // -1: none entered
        bool changed;
        std::int32_t herdCalved;
        std::int32_t femaleAvailable;
        std::int32_t maleAvailable;
    };
    // Ten cows calve, half of them heifer calves.
    const Row rows[] = {
        {"no actual number", -1, false, 10, 5, 5},
        {"fewer, which the herd delays", 2, true, 7, 2, 5},
        {"more than the herd can calve, shared by the ratio 10 / 25", 20, true, 10, 8, 2},
    };
    std::int32_t d = day(2020, 8, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The calving records live on the mob and outlast the state made for each row, so each row
        // works on a day of its own: 11, 21 and 31 August.
        d += 10;
        TMobState state(*m_mob);
        THerdCell& cell = *state.Herd().Add();
        cell.SetNumber(10);
        cell.SetBwt(450);
        THerdCalving& calving = *cell.AddCalving();
        calving.SetCalvingDay(d);
        calving.SetPctFemale(50);
        TCalvingRecordList& records =
            m_mob->CalvingOut().GetByYear(m_mob->Calving().YearOf(d)).Records();
        // Zero would be a real entry meaning no female calves, so -1 stands for none and leaves
        // the actual number unset.
        if (row.actualFemales >= 0)
            records.FindOrCreateByDaySex(d, true)->NumActual().SetValue(row.actualFemales);
        // The result tells whether the herd's own calvings had to give way to an entered number;
        // it is true even in the last row, where the herd still calves 10.
        EXPECT_EQ(m_mob->UpdateCalvings(state, d, d), row.changed);
        EXPECT_EQ(state.Herd().GetCalvedOn(d), row.herdCalved);
        EXPECT_EQ(records.FindByDaySex(d, true)->NumAvailable, row.femaleAvailable);
        EXPECT_EQ(records.FindByDaySex(d, false)->NumAvailable, row.maleAvailable);
        // The model's count stays at 5 when the number available is scaled down to 2, so the two
        // can differ on one record.
        EXPECT_EQ(records.FindByDaySex(d, false)->NumModel, 5);
    }
}

TEST_F(MobRunTest, TheFirstCalvesMakeTheirCalfMobs) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_mob->Names().SetByCode(202006, "Cows");
    struct Row {
        const char* name;
        bool yearRound;
    };
    for (const Row row : {Row{"seasonal", false}, Row{"all year round", true}}) {
        SCOPED_TRACE(row.name);
        m_mob->SetCalvingYearRound(row.yearRound);
        const std::int32_t d = day(2020, 8, 10);
        const std::int32_t year = m_mob->Calving().YearOf(d);
        // The destination lists for the calves belong to the mating of the calving year, so that
        // mating has to exist and be marked as mated before the calvings are posted.
        TDairyMating& mating = *events().FindOrCreateMatingByCalvingYear(year);
        mating.SetMated(true);
        TMobState state(*m_mob);
        THerdCell& cell = *state.Herd().Add();
        cell.SetNumber(100);
        cell.SetBwt(450);
        THerdCalving& calving = *cell.AddCalving();
        calving.SetCalvingDay(d);
        calving.SetPctFemale(50);
        m_mob->UpdateCalvings(state, d, d);

        TDestMobList& females = mating.CalvingMobFemale1();
        TDestMobList& males = mating.CalvingMobMale1();
        EXPECT_TRUE(females.Initialised());
        EXPECT_TRUE(males.Initialised());
        std::vector<std::string> expected;
        // In the year-round case the names are read from the rules themselves, so this branch
        // checks that each rule has its mob without fixing what the mobs are called. The seasonal
        // branch fixes the names and the order of the rules.
        if (row.yearRound) {
            for (TDestMobList* list : {&males, &females})
                for (int i = 0; i < list->Count(); ++i)
                    expected.push_back(list->GetRule(i)->MobName());
            EXPECT_GT(females.Count(), 0);
        } else {
            ASSERT_EQ(females.Count(), 2);
            EXPECT_EQ(females.GetRule(0)->MobName(), "Heifer Calves");
            EXPECT_EQ(females.GetRule(0)->Number(), 22);
            EXPECT_EQ(females.GetRule(1)->MobName(), "Bobby Calves");
            ASSERT_EQ(males.Count(), 1);
            EXPECT_EQ(males.GetRule(0)->MobName(), "Bobby Calves");
            expected = {"Heifer Calves", "Bobby Calves"};
        }
        for (const std::string& name : expected) {
            SCOPED_TRACE(name);
            bool found = false;
            // The rules hold a mob's name, so the enterprise's list is searched by name to show
            // that the calvings created the mobs as well as the rules.
            for (int i = 0; i < m_enterprise->Mobs().Count(); ++i)
                found = found || m_enterprise->Mobs().GetMob(i)->Name() == name;
            EXPECT_TRUE(found);
        }
        EXPECT_TRUE(m_root.TreeAddedTo());
        // The next row uses the same calving year and would otherwise find this mating again, with
        // its destination lists already filled.
        for (int i = events().Count() - 1; i >= 0; --i)
            if (events().GetEvent(i)->EventType() == TMobEventType::etMate2) events().DeleteItem(i);
    }
}

TEST_F(MobRunTest, ReproductionQueriesFollowAgeAndMixedAge) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(6);
    // Born 1 December 2019: mateable from 1 December 2020, weanable to 12 months.
    EXPECT_EQ(m_mob->EarliestMateDate(), date(2020, 12, 1));
    EXPECT_FALSE(m_mob->GetCanBeMated(date(2020, 11, 30)));
    EXPECT_TRUE(m_mob->GetCanBeMated(date(2020, 12, 1)));
    EXPECT_TRUE(m_mob->GetCanBeWeaned(date(2020, 6, 1)));
    EXPECT_FALSE(m_mob->GetCanBeWeaned(date(2021, 1, 1)));
    // A mixed-age mob has no single birth date, so the earliest date falls back to 0 and age no
    // longer stops a mating in June 2020.
    m_mob->SetMixedAge(true);
    EXPECT_EQ(m_mob->EarliestMateDate(), 0);
    EXPECT_TRUE(m_mob->GetCanBeMated(date(2020, 6, 1)));
    // The mob is still of mixed age here, so the refusal comes from the sex alone.
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    EXPECT_FALSE(m_mob->GetCanBeMated(date(2020, 6, 1)));
}

// The checks change one condition at a time: mixed age without a mating is not enough, a mating on
// the opening purchase makes it true, and taking mixed age away makes it false again with the
// mating still there.
TEST_F(MobRunTest, NeedsBalancedReproForAMatedMixedAgeDairyMobWithoutALink) {
    m_mob->SetMixedAge(true);
    EXPECT_FALSE(m_mob->NeedsBalancedRepro());
    events().Initial().Matings().AddMating();
    EXPECT_TRUE(m_mob->NeedsBalancedRepro());
    m_mob->SetMixedAge(false);
    EXPECT_FALSE(m_mob->NeedsBalancedRepro());
}

TEST_F(MobRunTest, ALongTermRunOpensWithTheAgedFromMobsRoundedFinalNumber) {
    m_farm.General().SetLongTerm(true);
    heifers(50);
    // This mob is never run, so its final number stays at the 98.6 set below and both runs of
    // m_mob carry the same figure forward.
    auto& other = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    other.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    other.SetFinalNumber(98.6f);
    m_mob->SetOtherMob(&other);
    m_mob->SetOpenState(TOpenState::osAged);
    // The tracker is reset after the setup, so that the instability found below can only come from
    // the run.
    m_root.Stability().MakeStable();
    run();
    const TPurchase& initial = events().Initial();
    EXPECT_EQ(initial.Number(), 99);
    EXPECT_TRUE(m_root.Stability().Ageing().Unstable());
    // The opening now comes from the other mob, so the initial purchase may be neither edited nor
    // deleted by hand.
    EXPECT_FALSE(initial.CanDelete1());
    EXPECT_FALSE(initial.CanEdit());

    // Opening with the carried number again leaves the tracker stable.
    m_root.Stability().MakeStable();
    // 98.6 rounds to 99 again, which the opening already holds. If the unrounded figure were
    // compared with the held number, each run would look like a change and the ageing would never
    // settle.
    run();
    EXPECT_EQ(initial.Number(), 99);
    EXPECT_TRUE(m_root.Stability().Ageing().Stable());
}

TEST_F(MobRunTest, AFailedRunStillPutsTheListInOrderAndGivesBackItsHandler) {
    heifers(50);
    bool filled = false;
    // The run has to give this handler back even when it ends with an exception, which is checked
    // at the end by calling it.
    m_mob->MobPeriods().SetOnFill([&](TPeriodList&) { filled = true; });
    // A first run that succeeds is needed to create the system events, among them the August
    // opening that is looked up below.
    m_mob->RunWhileDragging();
    EXPECT_TRUE(list().Intact());
    EXPECT_FALSE(list().Running());
    ASSERT_EQ(list().Count(), 36);

    // The August opening refuses to take its new number, which raises inside the month.
    auto* august =
        dynamic_cast<TAcquire*>(events().FindByUID(events().MonthInitialUID(1).GetByCode(202008)));
    ASSERT_NE(august, nullptr);
    august->SetOnChangeNumber([](TAcquire&, bool&) { throw std::runtime_error("refused"); });
    // The opening number has to differ from the first run's 50. With the same number August would
    // have nothing to change, and its handler would have no reason to raise.
    events().Initial().SetNumber(60);
    EXPECT_THROW(m_mob->RunWhileDragging(), std::runtime_error);
    EXPECT_FALSE(list().Intact());
    EXPECT_FALSE(list().Running());
    // June and July ran; the sets were rebuilt over them and the system events stand.
    EXPECT_EQ(list().Count(), 7);
    ASSERT_NE(list().GetMonthByCode(202007, 3), nullptr);
    EXPECT_EQ(list().GetMonthByCode(202007, 3)->Count(), 1);
    int system = 0;
    for (int i = 0; i < events().Count(); ++i) system += events().GetEvent(i)->Temporary() ? 1 : 0;
    // Six system events for each of the 12 months. The count is the full year's although the run
    // stopped in August, so they do not depend on how far the stepping got.
    EXPECT_EQ(system, 72);
    ASSERT_TRUE(static_cast<bool>(m_mob->MobPeriods().OnFill()));
    m_mob->MobPeriods().OnFill()(list());
    EXPECT_TRUE(filled);
}

TEST_F(MobRunTest, ARunEndingInMayLeavesOutTheCalvingYearAfterItsEnd) {
    struct Row {
        const char* name;
        std::int32_t start;
        int matingsOf2022;
    };
    // Twelve months from June 2020 end in May 2021 and twelve from July 2020 end in June 2021.
    // That one month decides whether the mating for the calving year 2022 is made.
    const Row rows[] = {{"ending in May", 202006, 0}, {"ending in June", 202007, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setRun(row.start);
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        // The record is dated after the end of both runs, so the two rows differ in nothing but
        // the start month.
        m_mob->CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(day(2021, 8, 1), true);
        m_mob->ResolveCalfDestinations();
        EXPECT_EQ(events().MatingCountByCalvingYear(2020), 1);
        EXPECT_EQ(events().MatingCountByCalvingYear(2021), 1);
        EXPECT_EQ(events().MatingCountByCalvingYear(2022), row.matingsOf2022);
        // The matings stay with the mob, so they are removed to let the next row count from none.
        for (int i = events().Count() - 1; i >= 0; --i)
            if (events().GetEvent(i)->EventType() == TMobEventType::etMate2) events().DeleteItem(i);
    }
}

TEST_F(MobRunTest, ACalfMobsStartAgeFollowsItsOldestSource) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    auto& calves = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    // The first source has to replace this value even though it is the older age. Keeping the
    // larger of the two would leave 3 where the first row expects -1.
    calves.SetStartAge(3);
    const std::int32_t runStart = day(2020, 6, 1);
    struct Row {
        const char* name;
        std::int32_t born;
        std::int32_t startAge;
    };
    // Born 95 days before the run: 3.1 months; 40 days after: -1.3 months.
    const Row rows[] = {
        {"the first source sets it", runStart + 40, -1},
        {"a younger later source keeps it", runStart + 70, -1},
    };
    TCalvingRecordList& records = m_mob->CalvingOut().GetByYear(2020).Records();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCalvingRecord& record = *records.FindOrCreateByDaySex(row.born, true);
        record.SetOtherMobActual(&calves);
        record.NumActual().SetValue(5);
        // This resolves the whole mob, so in the second row the calves of the first row's day are
        // handled again and must not be added a second time.
        m_mob->ResolveCalfDestinations();
        EXPECT_EQ(calves.StartAge(), row.startAge);
    }
    // Each day's calves are posted once, from this mob.
    std::int32_t posted = 0;
    for (int i = 0; i < calves.CalvingIn().Count(); ++i) {
        const TCalfRecord& calf = *calves.CalvingIn().GetRecord(i);
        ASSERT_EQ(calf.Sources().Count(), 1);
        EXPECT_EQ(calf.Sources().GetSource(0).Mob, m_mob);
        posted += calf.NumModel();
    }
    // Two days of 5 calves each. Posting the first day again in the second pass would give 15.
    EXPECT_EQ(posted, 10);

    // A later source of calves born 95 days before the run (3.1 months) makes it older.
    auto& others = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    others.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TCalvingRecord& older =
        *others.CalvingOut().GetByYear(2020).Records().FindOrCreateByDaySex(runStart - 95, true);
    older.SetOtherMobActual(&calves);
    older.NumActual().SetValue(4);
    // The older calves belong to the second source mob, so it is that mob which has to resolve its
    // destinations. The start age rises from -1 to 3 because the new source is older than those
    // before it.
    others.ResolveCalfDestinations();
    EXPECT_EQ(calves.StartAge(), 3);
}

// A 200-cow dairy mob opening in calf from last season, mated again in October, with a death
// in September, a works sale in December and a transfer out to the heifers in February.
class CowMobRunTest : public MobRunTest {
protected:
    // Everything the cow tests rely on is set here, before any run. The opening 200 head lose 2 by
    // death, 10 by sale and 20 by transfer, figures that the tests below count on. The mating of
    // October 2019 sits on the opening purchase, while that of October 2020 is an event of the mob
    // itself.
    CowMobRunTest() {
        m_mob->Names().SetByCode(202006, "Cows");
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(true);
        opening(200, 500);
        TDairyMating& carried = *events().Initial().Matings().AddMating();
        carried.SetEventDate(date(2019, 10, 20));
        carried.SetMated(true);
        auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
        mating.SetEventDate(date(2020, 10, 20));
        mating.SetMated(true);

        m_heifers = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_heifers->Names().SetByCode(202006, "Heifers");
        m_heifers->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);

        auto& death = static_cast<TDeath&>(*events().AddEventByType(TMobEventType::etDeath));
        death.SetEventDate(date(2020, 9, 15));
        death.Sell().SetNumber(2);
        auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(date(2020, 12, 15));
        sale.SetSaleDest(TSaleDest::sdWorks);
        sale.Sell().SetNumber(10);
        m_transfer =
            static_cast<TTransferOut*>(events().AddEventByType(TMobEventType::etTransferOut));
        m_transfer->SetEventDate(date(2021, 2, 15));
        // The destination is given by name and has to match the name set for m_heifers above, or
        // the transfer would not reach that mob.
        m_transfer->Dest().SetName("Heifers");
        m_transfer->Sell().SetNumber(20);
        events().RefreshSets();
    }

    // Plain copies of a run's results, so that they survive the next run and two runs can be
    // compared with ==.
    struct Totals {
        std::vector<std::int32_t> heads;
        std::vector<std::int32_t> calvings;
        std::vector<std::int32_t> events;
        std::vector<float> weights;
        std::vector<float> milk;
    };
    Totals totals() {
        Totals found;
        for (int i = 0; i < list().Count(); ++i) {
            auto& period = static_cast<TDairyPeriod&>(*list().GetPeriod(i));
            found.heads.push_back(period.All().NumberTot());
            found.weights.push_back(period.All().StartLwt());
            // A period without cows milked twice a day adds a zero instead of being skipped, which
            // keeps the three period vectors in step, one entry for each period.
            found.milk.push_back(period.TAD().Any() ? period.TADData().YieldMilk() : 0.0f);
        }
        for (int y = 0; y < m_mob->CalvingOut().Count(); ++y) {
            TCalvingRecordList& records = m_mob->CalvingOut().GetYear(y)->Records();
            for (int i = 0; i < records.Count(); ++i) {
                // Date and number go in as a pair, so the comparison also notices calves that
                // moved to another day while the total stayed the same.
                found.calvings.push_back(records.GetRecord(i)->DateInt());
                found.calvings.push_back(records.GetRecord(i)->NumModel);
            }
        }
        for (int i = 0; i < events().Count(); ++i) {
            found.events.push_back(static_cast<std::int32_t>(events().GetEvent(i)->EventType()));
            found.events.push_back(static_cast<std::int32_t>(events().GetEvent(i)->EventDate()));
        }
        return found;
    }

    TDairy* m_heifers = nullptr;
    TTransferOut* m_transfer = nullptr;
};

TEST_F(CowMobRunTest, HeadCountsBalanceFromPeriodToPeriod) {
    run();
    expectTiling();
    TMobPeriodList& periods = list();
    // 36 would be the uncut thirds. Events inside a third and the daily steps of the calving
    // season have to add more.
    ASSERT_GT(periods.Count(), 36);
    std::int32_t previous = 200;
    std::int32_t sold = 0, out = 0, died = 0;
    for (int i = 0; i < periods.Count(); ++i) {
        SCOPED_TRACE(i);
        TMobPeriod& period = *periods.GetPeriod(i);
        const std::int32_t opening = period.All().InitialNumber();
        EXPECT_EQ(opening, previous);
        // Rebuilds the closing number from the period's own transactions, so a loss of animals
        // that no transaction explains fails in the period where it happens.
        const std::int32_t closing = opening + period.GetTotalNumber(TStockTransaction::stBought) +
                                     period.GetTotalNumber(TStockTransaction::stTrIn) -
                                     period.GetTotalNumber(TStockTransaction::stSold) -
                                     period.GetTotalNumber(TStockTransaction::stTrOut) -
                                     period.GetTotalNumber(TStockTransaction::stDied);
        EXPECT_EQ(period.All().NumberTot(), closing);
        previous = period.All().NumberTot();
        sold += period.GetTotalNumber(TStockTransaction::stSold);
        out += period.GetTotalNumber(TStockTransaction::stTrOut);
        died += period.GetTotalNumber(TStockTransaction::stDied);
    }
    EXPECT_EQ(died, 2);
    EXPECT_EQ(sold, 10);
    EXPECT_EQ(out, 20);
    EXPECT_EQ(m_mob->FinalNumber(), static_cast<float>(previous));
    // 200 - 2 - 10 - 20 = 168. Calves do not enter this sum, because they go to other mobs.
    EXPECT_EQ(previous, 168);
}

// The herd's calvings of each day as the run posted them, one entry per posting.
std::map<std::int32_t, std::vector<std::int32_t>>& postedCalvings() {
    // The watcher below captures nothing, so it reaches its record through this static map. The
    // map outlives a test, which is why the test clears it first.
    static std::map<std::int32_t, std::vector<std::int32_t>> posted;
    return posted;
}

TEST_F(CowMobRunTest, EachDaysModelCalvesAreTheHerdsCalvingsThatDay) {
    postedCalvings().clear();
    CalvingsPosted() = [](std::int32_t day, std::int32_t calved) {
        // Each posting is appended rather than summed, so a day that is posted twice shows up as
        // two entries.
        postedCalvings()[day].push_back(calved);
    };
    // The hook is global. Clearing it in a destructor also covers the early return of a failed
    // ASSERT, after which later tests would otherwise still be watched.
    struct Unwatch {
        ~Unwatch() { CalvingsPosted() = nullptr; }
    } unwatch;
    run();

    // Every day of the run is posted once.
    const std::map<std::int32_t, std::vector<std::int32_t>>& posted = postedCalvings();
    // The year has 365 days, and days without calvings are posted too, with a zero. An inclusive
    // range needs the + 1.
    ASSERT_EQ(posted.size(), static_cast<std::size_t>(day(2021, 5, 31) - day(2020, 6, 1) + 1));
    EXPECT_EQ(posted.begin()->first, day(2020, 6, 1));
    // A day has separate records for female and male calves, so they are added up by date before
    // being compared with the herd's single figure.
    std::map<std::int32_t, std::int32_t> model;
    for (int y = 0; y < m_mob->CalvingOut().Count(); ++y) {
        TCalvingRecordList& records = m_mob->CalvingOut().GetYear(y)->Records();
        for (int i = 0; i < records.Count(); ++i)
            model[records.GetRecord(i)->DateInt()] += records.GetRecord(i)->NumModel;
    }
    std::int32_t calved = 0, calvingDays = 0;
    for (const auto& [when, herd] : posted) {
        SCOPED_TRACE(when);
        ASSERT_EQ(herd.size(), 1u);
        EXPECT_EQ(model.count(when) ? model.at(when) : 0, herd.front());
        calved += herd.front();
        calvingDays += herd.front() > 0 ? 1 : 0;
    }
    // No calves are posted outside the run.
    for (const auto& [when, number] : model) {
        // A record without calves may stand on a day outside the run, so just the days with calves
        // are checked.
        if (number == 0) continue;
        EXPECT_TRUE(posted.count(when)) << when;
    }
    // The comparisons above would also hold for a run in which no cow calves; these two limits
    // rule that out.
    EXPECT_GT(calved, 100);
    EXPECT_GT(calvingDays, 10);
}

TEST_F(CowMobRunTest, CalvesReachTheirDestinationsAndMilkFollowsTheMilkers) {
    run();
    // The calving season steps one day at a time.
    EXPECT_EQ(lengthsIn(day(2020, 8, 1), day(2020, 8, 31)), std::vector<std::int32_t>(31, 1));

    std::int32_t calved = 0, sent = 0;
    for (int y = 0; y < m_mob->CalvingOut().Count(); ++y) {
        TCalvingRecordList& records = m_mob->CalvingOut().GetYear(y)->Records();
        for (int i = 0; i < records.Count(); ++i) {
            TCalvingRecord& record = *records.GetRecord(i);
            calved += record.NumModel;
            EXPECT_EQ(record.NumAvailable, record.NumBest());
            // Calves without a destination mob are left out here, so sent equals calved further
            // down only if all of them found one.
            if (record.OtherMobBest()) sent += record.NumBest();
        }
    }
    EXPECT_GT(calved, 100);
    EXPECT_LE(calved, 200);
    EXPECT_EQ(sent, calved);
    std::int32_t received = 0;
    TMobList& mobs = m_enterprise->Mobs();
    for (int m = 0; m < mobs.Count(); ++m) {
        // The cast gives null for a mob that is not a dairy mob, and the loop's condition then
        // skips it.
        auto* mob = dynamic_cast<TDairy*>(mobs.GetMob(m));
        for (int i = 0; mob && i < mob->CalvingIn().Count(); ++i) {
            const TCalfSourceList& sources = mob->CalvingIn().GetRecord(i)->Sources();
            // A calf mob can take calves from several mobs, so the sources are filtered to those
            // of this one before the total is compared with what was sent.
            for (int s = 0; s < sources.Count(); ++s)
                if (sources.GetSource(s).Mob == m_mob) received += sources.GetSource(s).NumModel;
        }
    }
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(m_root.TreeAddedTo());

    bool anyMilk = false;
    for (int i = 0; i < list().Count(); ++i) {
        auto& period = static_cast<TDairyPeriod&>(*list().GetPeriod(i));
        SCOPED_TRACE(i);
        // Checked in both directions: milk where cows are milked twice a day, and none where there
        // are no such cows, so a yield left over from another period would be noticed.
        if (period.TAD().Any()) {
            EXPECT_GT(period.TADData().YieldMilk(), 0);
            anyMilk = true;
        } else {
            EXPECT_EQ(period.TADData().YieldMilk(), 0);
        }
    }
    EXPECT_TRUE(anyMilk);

    // The heifer mob is not run in this test, so it has no system events and the one event it
    // holds is the arrival posted by the cows' transfer.
    ASSERT_EQ(m_heifers->Events().Count(), 1);
    auto* in = dynamic_cast<TTransferIn*>(m_heifers->Events().GetEvent(0));
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Number(), m_transfer->Sold());
    EXPECT_EQ(in->Number(), 20);
    EXPECT_FLOAT_EQ(in->LiveWt(), m_transfer->SoldLiveWt());
    // The condition score is limited to between 0 and 10 on arrival, so the sold figure is limited
    // in the same way before the two are compared.
    EXPECT_FLOAT_EQ(in->BCS(), std::clamp(m_transfer->SoldBCS(), 0.0f, 10.0f));
}

TEST_F(CowMobRunTest, TwoRunsFromOneSeedAgree) {
    // A run draws from the global generator and moves it on, so the seed is set again before the
    // second run.
    RandSeed() = 12345;
    run();
    int system = 0;
    for (int i = 0; i < events().Count(); ++i) system += events().GetEvent(i)->Temporary() ? 1 : 0;
    // Six system events for each of the 12 months. The second run must not add to them, which the
    // comparison of the event lists shows.
    EXPECT_EQ(system, 72);
    const Totals first = totals();
    RandSeed() = 12345;
    run();
    const Totals second = totals();
    // Each run starts from a cleared solver and the same seed: nothing may differ.
    EXPECT_EQ(second.heads, first.heads);
    EXPECT_EQ(second.calvings, first.calvings);
    EXPECT_EQ(second.events, first.events);
    EXPECT_EQ(second.weights, first.weights);
    EXPECT_EQ(second.milk, first.milk);
}

// Every figure of the cow-model records of the run, in period order.
std::vector<float> cowModelDump(TMobPeriodList& periods) {
    // Each period adds 30 figures: three of the mob, then nine from each of the dry, twice-a-day
    // and once-a-day records. Two runs that cut their periods differently therefore differ in
    // length as well as in values.
    std::vector<float> found;
    for (int i = 0; i < periods.Count(); ++i) {
        auto& period = static_cast<TDairyPeriod&>(*periods.GetPeriod(i));
        found.push_back(static_cast<float>(period.All().NumberTot()));
        found.push_back(period.All().StartLwt());
        found.push_back(period.All().StartBCS());
        for (TZevareData* record : {&period.DryData(), &period.TADData(), &period.OADData()}) {
            found.insert(found.end(),
                         {record->PastAllow(), record->YieldMilk(), record->YieldFat(),
                          record->YieldProtein(), record->BWG(), record->BCSG(), record->MEMain(),
                          record->MELact(), record->Diet().Past().DMEaten()});
        }
    }
    return found;
}

// With the cache on, a rerun after an edit of any input of the cow model gives what a run with
// the cache off gives, and a rerun with nothing changed solves nothing. The breeding values,
// breed, age, region, terrain, maximum temperature and the cow-model settings once were not in
// the cache's key: a rerun after such an edit answered every step from the cache.
TEST_F(CowMobRunTest, CachedRerunsAfterEachEditEqualRunsWithTheCacheOff) {
    // Makes runs comparable: the cache switch holds until the lambda returns, the seed is the same
    // and the solver count starts at zero. ZevareRuns can be read afterwards, but just until the
    // next call resets it.
    const auto runWith = [this](bool caching) {
        const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
        RandSeed() = 12345;
        ZevareSettings().ZevareRuns = 0;
        run();
        return cowModelDump(list());
    };
    const std::vector<float> first = runWith(true);
    EXPECT_GT(ZevareSettings().ZevareRuns, 400);
    EXPECT_EQ(runWith(true), first);
    // Zero solves means that the run before this line was answered wholly from the cache. The
    // check has to come before the run with the cache off, which counts anew.
    EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    EXPECT_EQ(runWith(false), first);

    TBreedingValue& bv = m_mob->BV();
    const struct {
        const char* name;
        std::function<void()> edit;
    } rows[] = {
        {"BV milk", [&] { bv.MilkVol().SetBase(bv.MilkVol().Base() + 1000.0f); }},
        {"BV fat", [&] { bv.Fat().SetBase(bv.Fat().Base() + 20.0f); }},
        {"BV protein", [&] { bv.Protein().SetBase(bv.Protein().Base() + 20.0f); }},
        {"BV condition", [&] { bv.BCS().SetBase(bv.BCS().Base() + 0.3f); }},
        {"breed", [&] { m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1); }},
        {"age",
         [&] {
             // The edits of the rows add up, so the rows after this one work on a mob of a single
             // age, 36 months at the start.
             m_mob->SetMixedAge(false);
             m_mob->SetStartAge(36);
         }},
        {"BV live weight", [&] { bv.Lwt().SetBase(bv.Lwt().Base() + 60.0f); }},
        {"region", [&] { m_farm.SetDairyRegion(8); }},
        {"terrain", [&] { m_farm.SetTerrain(3); }},
        {"maximum temperature", [&] { m_farm.SetMaxTemp(3.0f); }},
        {"alveoli at calving", [&] { ZevareSettings().A0Coeff = 2.2e10f; }},
        {"condition floor", [&] { ZevareSettings().MinBCS = 4.0f; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Runs with everything edited so far, so the cache holds the answers for the state just
        // before this row's edit. Those are the answers that must not be used again afterwards.
        const std::vector<float> before = runWith(true);
        row.edit();
        const std::vector<float> cached = runWith(true);
        // This has to be read before the next line, where the run with the cache off resets the
        // count.
        EXPECT_GT(ZevareSettings().ZevareRuns, 0);
        EXPECT_EQ(cached, runWith(false));
        // An edit without effect would pass the comparison above even if the cache ignored it, so
        // each edit also has to change the result.
        EXPECT_NE(cached, before);
    }
}

TEST_F(CowMobRunTest, CowModelThirdsKeepTheirAchievedGains) {
    run();
    int checked = 0;
    for (std::int32_t code : {202009, 202012, 202103}) {
        // Months outside the cow model do not keep their gains in this way and are passed over;
        // the count at the end catches a month that was skipped.
        if (!m_mob->GetZevareCountry(code, false)) continue;
        for (std::int32_t third = 1; third <= 3; ++third) {
            SCOPED_TRACE(code * 10 + third);
            const TMobPeriodSet* set = list().GetMonthByCode(code, third);
            ASSERT_NE(set, nullptr);
            // The gain stored for the third has to be the one its periods achieved, taken from the
            // set of periods of that third.
            EXPECT_FLOAT_EQ(m_mob->GetBwg1(code, third), set->AvgBodyWtGain2());
            ++checked;
        }
    }
    // Three months of three thirds, so none of the months was skipped.
    EXPECT_EQ(checked, 9);
}

}  // namespace
}  // namespace verdane::test
