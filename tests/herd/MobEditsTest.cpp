/*
 * Edits a mob through its setters and checks what follows: text and names, default gains, gains
 * fitted to an intake, and weights or condition scores dragged to a target. Daily gains by month
 * are the input and weights are the result, so most drag tests set a flat gain, read a weight, ask
 * for another and look at which gains changed. Reading a month's periods can set off the herd run
 * that fills them. Tests replace the cluster's run step to watch or fail that run, and hook
 * CalvingsPosted to count runs in g_runs.
 */
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "MobTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractLists.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobRun.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "land/WedgeMob.h"
#include "platform/notify/WaitCursor.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Named, so that its file-local names stay apart from those of other files in a unity batch.
namespace verdane::test::mob_edits {
namespace {

// A month code is the year times 100 plus the month. Adding 1 goes wrong after December, so loops
// step with NextMonthCode.
constexpr std::int32_t June = 202006;
constexpr std::int32_t July = 202007;
constexpr std::int32_t August = 202008;
constexpr std::int32_t September = 202009;
constexpr std::int32_t October = 202010;
constexpr std::int32_t November = 202011;
constexpr std::int32_t December = 202012;

// A mob of another species: the dairy mob is the only concrete mob, so the species is put in.
class TBeefMob : public TDairy {
public:
    using TDairy::TDairy;
    // This is the one difference that matters to the code under test: it moves the mob off the
    // dairy branches for default gains, closing weights and condition gains.
    TSpecies Species() const override { return TSpecies::spBeef; }
    std::int32_t DisplayLwtDecimals() const override { return 1; }
};

// Young heifers outside the cow model, whose periods the root's herd run fills on read.
class MobEditsTest : public MobFixture {
protected:
    MobEditsTest() {
        useHerdRun();
        heifers(*m_mob, 50);
        m_mob->Names().SetByCode(June, "Heifers");
    }
    // Gives a mob a single age group whose animals all come from the opening event. RefreshSets
    // comes last, once every field of that event has its value. A CV of 0.1 on 250 kg is a spread
    // of 25 kg.
    static void heifers(TMob& mob, std::int32_t n, std::int32_t age = 10) {
        mob.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        mob.SetMixedAge(false);
        mob.SetStartAge(age);
        TPurchase& initial = mob.Events().Initial();
        initial.SetNumber(n);
        initial.SetLiveWt(250);
        initial.SetLiveCV(0.1f);
        initial.SetBCS(4.5f);
        initial.SetBCSCV(0.1f);
        mob.Events().RefreshSets();
    }
    TMob& addMob(const std::string& name) {
        TMob& mob = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.Names().SetByCode(June, name);
        return mob;
    }
    // The list takes ownership through the unique_ptr, and the reference returned here points at
    // the object the list holds. The cast back is sound because that very type was just created.
    TBeefMob& addBeef(const std::string& name) {
        TMobList& list = m_enterprise->Mobs();
        auto& mob = static_cast<TBeefMob&>(*list.Add(std::make_unique<TBeefMob>(&list)));
        mob.Names().SetByCode(June, name);
        heifers(mob, 50);
        return mob;
    }
    // A subCode of 0 asks for the whole month; 1 to 3 ask for one third of it.
    static TMobPeriodSet& month(TMob& mob, std::int32_t code, std::int32_t subCode = 0) {
        TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, subCode);
        EXPECT_NE(set, nullptr);
        return *set;
    }
    // A month may hold several periods, so the opening weight comes from the start of the first
    // and the closing weight from the end of the last.
    static float opening(TMob& mob, std::int32_t code) {
        return month(mob, code).First()->All().StartLwt();
    }
    static float closing(TMob& mob, std::int32_t code) {
        return month(mob, code).Last()->All().EndLwt();
    }
    static float closingBCS(TMob& mob, std::int32_t code) {
        return month(mob, code).Last()->All().EndBCS();
    }
    // Average daily intake per head over the month or third. It depends on the gain, which is what
    // lets the fitting tests turn an intake back into a gain.
    static float demand(TMob& mob, std::int32_t code, std::int32_t subCode) {
        return month(mob, code, subCode).GetAvgDailyDMPerHead(TEnergyFactor::efTotal);
    }
    // Gains of every run month, so that a test can say what changed.
    std::vector<float> gains(TMob& mob) {
        // The end code is exclusive, so the result holds 12 values: index 0 is June 2020, index 4
        // October and index 11 May 2021.
        std::vector<float> found;
        for (std::int32_t code = June; code != 202106; code = NextMonthCode(code))
            found.push_back(mob.GetBwg(code));
        return found;
    }
    // A flat gain over the whole run, so that any month that differs afterwards was changed by the
    // edit under test.
    void plannedGains(TMob& mob, float gain) {
        for (std::int32_t code = June; code != 202106; code = NextMonthCode(code))
            mob.SetBwg(code, gain);
    }
    // Nothing throws here. The error comes out of the next run, and the step stays in place for
    // the rest of the test.
    void failingRuns() {
        m_root.Cluster().SetRunStep(
            [](TMob&, const TMobRunOptions&) { throw Error("run failed"); });
    }

    ZevareSettingsGuard m_settings;
};

// Setters -------------------------------------------------------------------------------------

TEST_F(MobEditsTest, AdjustMatureWtKeepsOnlyZeroToTwo) {
    struct Row {
        float factor;
        float kept;
    };
    // The rows share one mob and depend on their order: the two rejected factors must leave the
    // 1.5 set by the third row.
    const Row rows[] = {{0.0f, 0.0f}, {2.0f, 2.0f}, {1.5f, 1.5f}, {-0.1f, 1.5f}, {2.01f, 1.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factor);
        const float before = m_mob->MatureLwt();
        m_mob->SetAdjustMatureWt(row.factor);
        EXPECT_EQ(m_mob->AdjustMatureWt(), row.kept);
        EXPECT_FLOAT_EQ(m_mob->MatureLwt(), m_mob->MobClass().MatureWtUnadjusted() * row.kept);
        // For a rejected factor the mature weight must be exactly what it was, not merely close to
        // it.
        if (row.factor != row.kept) {
            EXPECT_EQ(m_mob->MatureLwt(), before);
        }
    }
}

TEST_F(MobEditsTest, ANewCategoryTouchesThePlansMoneyEvenWhenTheMobIsQuiet) {
    TPlanFinancialPeriodList& money = m_farm.Plan()->FinancialPeriods();
    // The guard silences the mob's own notices, so a plan that loses its intact mark below was
    // reached by another way.
    SuppressGuard quiet(*m_mob);
    money.SetIntact(true);
    // The category stays the same here, so the plan must remain intact; only the real change that
    // follows may clear it.
    m_mob->SetCategory(TMobCategory::mcDefault);
    EXPECT_TRUE(money.Intact());
    m_mob->SetCategory(TMobCategory::mcBreeding);
    EXPECT_EQ(m_mob->Category(), TMobCategory::mcBreeding);
    EXPECT_FALSE(money.Intact());
}

TEST_F(MobEditsTest, ANewOwnershipForgetsTheGrazingOnContractAndRedrawsTheIcon) {
    TContract* contract = m_farm.Contracts().FindOrCreateFixedPriceGrazingContract(5);
    ASSERT_NE(contract, nullptr);
    // Ownership goes first, because changing it afterwards would drop the contract.
    m_mob->SetOwnership(TOwnership::osGrazedOn);
    m_mob->SetContractOn(contract);
    // Drawing the bitmap makes the image intact, so that a later loss of that mark shows the icon
    // must be redrawn.
    m_mob->Image().GetBitmap();
    // Setting the same ownership again is no change: both the contract and the drawn icon survive.
    m_mob->SetOwnership(TOwnership::osGrazedOn);
    EXPECT_EQ(m_mob->ContractOn(), contract);
    EXPECT_TRUE(m_mob->Image().Intact());
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    EXPECT_EQ(m_mob->Ownership(), TOwnership::osGrazedOff);
    EXPECT_EQ(m_mob->ContractOn(), nullptr);
    EXPECT_FALSE(m_mob->Image().Intact());
}

TEST_F(MobEditsTest, AgeingFromAMobMakesItNotMixedAge) {
    struct Row {
        TOpenState state;
        bool mixedAge;
    };
    const Row rows[] = {
        {TOpenState::osBorn, true}, {TOpenState::osNone, true}, {TOpenState::osAged, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // Put back on every row, so that a false at the end can only come from the opening state
        // just set.
        m_mob->SetMixedAge(true);
        m_mob->SetOpenState(row.state);
        EXPECT_EQ(m_mob->OpenState(), row.state);
        EXPECT_EQ(m_mob->MixedAge(), row.mixedAge);
    }
}

TEST_F(MobEditsTest, TheOpeningStateReadsAndWritesAsText) {
    TMob& calves = addMob("Calves");
    // A second mob of the same name. Seen from m_mob the first in the list wins; seen from the
    // first, the search must pass over itself and find this one.
    TMob& other = addMob("Calves");
    (void)other;
    m_mob->SetOpenStateAsString("Calves");
    EXPECT_EQ(m_mob->OpenState(), TOpenState::osAged);
    EXPECT_EQ(m_mob->OtherMob(), &calves);
    EXPECT_FALSE(m_mob->MixedAge());
    EXPECT_EQ(m_mob->OpenStateAsString(), "Calves");

    // The mob itself is never its own source, even by name.
    calves.SetOpenStateAsString("Calves");
    EXPECT_EQ(calves.OtherMob(), &other);

    // "None" does more than change the state: it also drops the link to the source mob.
    m_mob->SetOpenStateAsString("None");
    EXPECT_EQ(m_mob->OpenState(), TOpenState::osNone);
    EXPECT_EQ(m_mob->OtherMob(), nullptr);
    EXPECT_EQ(m_mob->OpenStateAsString(), "None");

    m_mob->SetOpenState(TOpenState::osBorn);
    // A mob that opens with births has no source to name, so its text is empty.
    EXPECT_EQ(m_mob->OpenStateAsString(), "");
}

// Animals aged from another mob take its sex and dam breed when the link is set, not later.
TEST_F(MobEditsTest, AgeingFromAnotherMobTakesItsSexAndDamBreed) {
    TMob& calves = addMob("Calves");
    calves.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    calves.MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    // Sex and breed start out different from those of the source, so that the copy can be seen.
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brFriesian1);
    m_mob->SetMixedAge(true);

    m_mob->SetOpenStateAsString("Calves");
    EXPECT_EQ(m_mob->MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    EXPECT_EQ(m_mob->MobClass().DamBreed().Breed(), TBreedType::brJersey1);
    EXPECT_FALSE(m_mob->MixedAge());

    // A later change of the source is not copied, and opening with nothing keeps the class.
    calves.MobClass().DamBreed().SetBreed(TBreedType::brKiwiX);
    EXPECT_EQ(m_mob->MobClass().DamBreed().Breed(), TBreedType::brJersey1);
    m_mob->SetOpenStateAsString("None");
    EXPECT_EQ(m_mob->MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    EXPECT_EQ(m_mob->MobClass().DamBreed().Breed(), TBreedType::brJersey1);

    // No mob of that name: the class stays.
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brAyrshire);
    m_mob->SetOpenStateAsString("Nobody");
    EXPECT_EQ(m_mob->MobClass().DamBreed().Breed(), TBreedType::brAyrshire);
}

TEST_F(MobEditsTest, GainsAndAnchorsAreStoredByMonth) {
    m_mob->SetBwg(July, 0.7f);
    // The second argument picks the third of the month, so this sets a gain for the middle of
    // August only.
    m_mob->SetBwg1(August, 2, 0.3f);
    m_mob->SetBCSG(July, 0.01f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(July), 0.7f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg1(August, 2), 0.3f);
    EXPECT_FLOAT_EQ(m_mob->GetBCSG(July), 0.01f);

    m_mob->SetFixedStartLwt(September, true);
    m_mob->SetFixedStartLwt(October, true);
    EXPECT_TRUE(m_mob->GetFixedStartLwt(September));
    EXPECT_FALSE(m_mob->GetFixedStartLwt(August));
    // Anchors are held month by month: clearing September must leave October in place until
    // ClearLwtAnchors removes the rest.
    m_mob->SetFixedStartLwt(September, false);
    EXPECT_FALSE(m_mob->GetFixedStartLwt(September));
    EXPECT_TRUE(m_mob->GetFixedStartLwt(October));
    m_mob->ClearLwtAnchors();
    EXPECT_FALSE(m_mob->GetFixedStartLwt(October));
}

// Names, menus and deletion --------------------------------------------------------------------

TEST_F(MobEditsTest, ATakenNameTakesTheFirstFreeNumberOfItsStem) {
    struct Row {
        const char* name;
        std::vector<std::string> others;
        const char* unique;
    };
    // A taken name loses its number and the stem is counted up from 2, so "Heifers 12" becomes
    // "Heifers 3", not "Heifers 13". The bare stem is not offered: with "Cows 2 " taken the result
    // is "Cows 2", although "Cows" is free. A name nobody else has stays as it is.
    const Row rows[] = {
        {"Heifers", {"Heifers", "Heifers 2"}, "Heifers 3"},
        {"Heifers 12", {"Heifers", "Heifers 2", "Heifers 12"}, "Heifers 3"},
        {"Heifers", {"Heifers 2"}, "Heifers"},
        {"Cows 2 ", {"Cows 2 "}, "Cows 2"},
        {"Cows", {"Cows", "Cows 3"}, "Cows 2"},
    };
    std::vector<TMob*> others;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        while (others.size() < row.others.size()) others.push_back(&addMob(""));
        // Mobs added for earlier rows remain in the enterprise, so those a row does not need get a
        // name that cannot clash.
        for (std::size_t i = 0; i < others.size(); ++i)
            others[i]->Names().SetByCode(
                June, i < row.others.size() ? row.others[i] : "Unused " + std::to_string(i));
        m_mob->Names().SetByCode(June, row.name);
        m_mob->MakeNameUnique();
        EXPECT_EQ(m_mob->Names().GetByCode(June), row.unique);
    }
}

TEST_F(MobEditsTest, TheOpeningMenuListsTheMobsThisOneMayAgeFrom) {
    // Builds a mob that could serve as a source: the sex is the caller's choice and mixed age is
    // off.
    auto young = [&](const std::string& name, TSexType sex) -> TMob& {
        TMob& mob = addMob(name);
        mob.MobClass().Sex().SetSex(sex);
        mob.SetMixedAge(false);
        return mob;
    };
    young("Calves", TSexType::sxDairyHeifer);
    young("Bulls", TSexType::sxDairyBull);
    // Right sex, but mixed age is not switched off, so this mob must not be offered.
    addMob("Cows").MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TMob& taken = young("Taken", TSexType::sxDairyHeifer);
    TMob& ager = addMob("Ager");
    ager.MobClass().Sex().SetSex(TSexType::sxDairyBull);
    // Ager now uses Taken as its source, which removes Taken from the menu of every other mob.
    ager.SetOtherMob(&taken);
    ager.SetOpenState(TOpenState::osAged);
    TMob& downstream = young("Downstream", TSexType::sxDairyHeifer);
    // Downstream ages from m_mob itself. Offering it there would make the two mobs each other's
    // source.
    downstream.SetOtherMob(m_mob);
    downstream.SetOpenState(TOpenState::osAged);

    // The menu must replace what the list already holds, so the old entry has to be gone.
    std::vector<std::string> names{"stale"};
    m_mob->FillOpenStateMenu(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Calves", "None"}));

    // The mob that already ages from Taken may keep it.
    ager.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    ager.FillOpenStateMenu(names);
    // Heifers is taken by Downstream.
    EXPECT_EQ(names, (std::vector<std::string>{"Calves", "Taken", "Downstream", "None"}));
}

TEST_F(MobEditsTest, OnlyAnEmptyMobWithoutTransfersOrWeaningInCanBeDeleted) {
    struct Row {
        const char* name;
        std::int32_t opening;
        std::vector<TMobEventType> events;
        bool deletable;
    };
    // A transfer in or a weaning in blocks deletion by itself, even with an opening number of 0,
    // whereas a weighing does not.
    const Row rows[] = {
        {"empty", 0, {}, true},
        {"with animals", 50, {}, false},
        {"empty with a transfer in", 0, {TMobEventType::etTransferIn}, false},
        {"empty with a weaning in", 0, {TMobEventType::etWeanIn}, false},
        {"empty with a weighing", 0, {TMobEventType::etWeight}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own mob, so the events of one row cannot affect the next.
        TMob& mob = addMob(row.name);
        mob.Events().Initial().SetNumber(row.opening);
        mob.Events().Initial().SetLiveWt(250);
        for (TMobEventType kind : row.events)
            mob.Events().AddEventByType(kind)->SetEventDate(date(2020, 9, 1));
        mob.Events().RefreshSets();
        // Any() follows the opening number here; the added events bring no animals.
        EXPECT_EQ(mob.Any(), row.opening > 0);
        EXPECT_EQ(mob.CanBeDeleted(), row.deletable);
    }
}

TEST_F(MobEditsTest, FreshStockIsAFirstMonthWithAnimals) {
    TMob& bought = addMob("Bought");
    bought.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    bought.SetMixedAge(false);
    bought.SetStartAge(10);
    auto& purchase =
        static_cast<TPurchase&>(*bought.Events().AddEventByType(TMobEventType::etPurchase));
    purchase.SetEventDate(date(2020, 9, 5));
    purchase.SetNumber(20);
    purchase.SetLiveWt(260);
    bought.Events().RefreshSets();
    struct Row {
        std::int32_t code;
        bool heifers;
        bool bought;
    };
    // Heifers opens with 50 animals, so only June is fresh. Bought gets its first on 5 September,
    // so September counts although the month began empty, and October does not because animals
    // were already there.
    const Row rows[] = {{June, true, false},
                        {July, false, false},
                        {September, false, true},
                        {October, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(m_mob->GetFreshStock(row.code), row.heifers);
        EXPECT_EQ(bought.GetFreshStock(row.code), row.bought);
    }
}

// Default gains -------------------------------------------------------------------------------

TEST_F(MobEditsTest, ADairyMobsDefaultGainsFollowItsAgeScaledByItsMatureWeight) {
    TMobClass& mobClass = m_mob->MobClass();
    mobClass.DamBreed().SetBreed(TBreedType::brFriesian1);
    mobClass.SireBreed().SetBreed(TBreedType::brFriesian1);
    // The Friesian mature weight is the yardstick. The mob is then made Jersey, so every default
    // gain must come out as the table value times ratio.
    const float friesian = mobClass.MatureWtUnadjusted();
    mobClass.DamBreed().SetBreed(TBreedType::brJersey1);
    mobClass.SireBreed().SetBreed(TBreedType::brJersey1);
    const float ratio = mobClass.MatureWtUnadjusted() / friesian;
    ASSERT_NE(ratio, 1.0f);
    struct Row {
        std::int32_t startAge;
        std::vector<float> perRatio;  // June to May
    };
    // The gains follow age, not calendar month: at a start age of -2 the values from August on
    // repeat those that start in June at age 0, and the row for 12 carries on where the row for 0
    // ends.
    const Row rows[] = {
        {0, {0.6f, 0.6f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 0.9f, 0.8f, 0.6f, 0.5f, 0.4f}},
        {12, {0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.5f, 0.4f, 0.4f, 0.4f}},
        {-2, {0.4f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 0.9f, 0.8f, 0.6f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.startAge);
        m_mob->SetStartAge(row.startAge);
        m_mob->InitialiseLwgs();
        const std::vector<float> found = gains(*m_mob);
        ASSERT_EQ(found.size(), row.perRatio.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], row.perRatio[i] * ratio, 1e-5f) << "month " << i;
    }
    // Working out the yardstick must not leave the mob with another breed.
    EXPECT_EQ(mobClass.DamBreed().Breed(), TBreedType::brJersey1);
}

TEST_F(MobEditsTest, AnotherSpeciesSettlesItsDefaultGainsThroughOneConstrainedRun) {
    TBeefMob& beef = addBeef("Steers");
    std::vector<bool> establishing;
    // Stands in for the normal step but still runs the mob, noting on the way whether the
    // default-gain flag is up during the run.
    m_root.Cluster().SetRunStep([&establishing](TMob& mob, const TMobRunOptions& options) {
        establishing.push_back(mob.EstablishingDefaultLwg());
        mob.RunMob(options);
    });
    beef.InitialiseLwgs();
    EXPECT_FALSE(beef.EstablishingDefaultLwg());
    // Checked before front(), which needs at least one entry.
    ASSERT_FALSE(establishing.empty());
    EXPECT_TRUE(establishing.front());
    // Started at UnitsPerBin1 (10 kg a day), every month is cut to what the intake allows.
    for (float gain : gains(beef)) {
        EXPECT_LT(gain, 2.5f);
        EXPECT_GT(gain, 0.0f);
    }
    // The periods must already match the settled gains, with no further run pending.
    EXPECT_TRUE(beef.MobPeriods().AllUnits().Intact());
}

TEST_F(MobEditsTest, TheDefaultGainFlagIsClearedWhenTheRunFails) {
    TBeefMob& beef = addBeef("Steers");
    failingRuns();
    EXPECT_THROW(beef.InitialiseLwgs(), Error);
    EXPECT_FALSE(beef.EstablishingDefaultLwg());
    // The starting gain of 10 is still there because the run that would have cut it back never
    // finished.
    EXPECT_FLOAT_EQ(beef.GetBwg(July), 10.0f);
}

// Gains from an intake ------------------------------------------------------------------------

TEST_F(MobEditsTest, TheGainIsFittedToAnIntake) {
    struct Row {
        const char* name;
        std::int32_t subCode;
        float precision;
    };
    const Row rows[] = {{"whole month", 0, 0.011f}, {"second third", 2, 0.011f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the fitted month or third moves, so that the weights before it stay.
        plannedGains(*m_mob, 0.8f);
        // The intake is measured at a gain of 0.8, then the gain is set to 0. A correct fit must
        // therefore find its way back to about 0.8.
        const float intake = demand(*m_mob, October, row.subCode);
        if (row.subCode)
            m_mob->SetBwg1(October, row.subCode, 0.0f);
        else
            m_mob->SetBwg(October, 0.0f);
        // Makes sure that the wiped gain really needs less feed, as otherwise the fit would have
        // nothing to do.
        ASSERT_LT(demand(*m_mob, October, row.subCode), intake);
        std::vector<bool> shown;
        {
            // The inner block limits the handler to the fit, so shown records one switch to busy
            // and one back.
            WaitCursorHandler cursor([&shown](bool busy) { shown.push_back(busy); });
            m_mob->SetBWGFromIntake(intake, October, row.subCode);
        }
        EXPECT_EQ(shown, (std::vector<bool>{true, false}));
        const float fitted =
            row.subCode ? m_mob->GetBwg1(October, row.subCode) : m_mob->GetBwg(October);
        EXPECT_NEAR(fitted, 0.8f, row.precision);
        EXPECT_NEAR(demand(*m_mob, October, row.subCode), intake, 0.05f);
    }
}

TEST_F(MobEditsTest, ALowerIntakeLowersTheGain) {
    // The opposite direction: the target intake belongs to 0.2 while the gain stands at 1.0, so
    // the fit has to come down. October, before the fitted month, must not move.
    plannedGains(*m_mob, 0.2f);
    const float intake = demand(*m_mob, November, 0);
    m_mob->SetBwg(November, 1.0f);
    m_mob->SetBWGFromIntake(intake, November, 0);
    EXPECT_NEAR(m_mob->GetBwg(November), 0.2f, 0.011f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(October), 0.2f);
}

// The wedge's dries outside the cow model eat what the gain makes them eat.
TEST_F(MobEditsTest, AWedgeIntakeOfDriesOutsideTheCowModelFitsTheirGain) {
    plannedGains(*m_mob, 0.8f);
    const float intake = demand(*m_mob, October, 2);
    m_mob->SetBwg1(October, 2, 0.0f);
    // The precondition of this test: October lies outside the cow model, so the intake goes to the
    // gain and not to the recorded diet.
    ASSERT_FALSE(m_mob->GetZevareCountry(October, false));
    auto& dairy = static_cast<TDairy&>(*m_mob);
    const float dietBefore = dairy.Intake().Past().GetDMRemoved(TDairyState::dsDry, October, 2);
    // 15 October falls in the second third of the month, so only that third's gain may change; the
    // first third stays at 0.8.
    dairy.Wedge().Dries().SetIntake(static_cast<std::int32_t>(EncodeDate(2020, 10, 15)), intake);
    EXPECT_NEAR(m_mob->GetBwg1(October, 2), 0.8f, 0.011f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg1(October, 1), 0.8f);
    EXPECT_EQ(dairy.Intake().Past().GetDMRemoved(TDairyState::dsDry, October, 2), dietBefore);
}

TEST_F(MobEditsTest, TheWaitCursorIsRestoredWhenTheRunFails) {
    std::vector<bool> shown;
    WaitCursorHandler cursor([&shown](bool busy) { shown.push_back(busy); });
    failingRuns();
    EXPECT_THROW(m_mob->SetBWGFromIntake(10, October, 0), Error);
    // The closing false arrives although the run threw, so the cursor is restored on the way out
    // of the exception.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

// Dragging ------------------------------------------------------------------------------------

TEST_F(MobEditsTest, DraggingAnOpeningWeightReachesItOverTheMonthsFromTheAnchor) {
    plannedGains(*m_mob, 0.5f);
    const float before = opening(*m_mob, October);
    m_mob->SetTargetLwt(October, before + 40);
    EXPECT_NEAR(opening(*m_mob, October), before + 40, 0.5f);
    // Without a fixed month the anchor is the June opening. June to September have 122 days, so 40
    // kg adds about 0.328 a day and the gain goes from 0.5 to about 0.828.
    const float rate = 40.0f / static_cast<float>(30 + 31 + 31 + 30);
    const std::vector<float> planned = gains(*m_mob);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(planned[static_cast<std::size_t>(i)], 0.5f + rate, 1e-5f);
    // October is index 4. Its opening weight is settled by the months before it, so its own gain
    // and all later ones stay.
    for (std::size_t i = 4; i < planned.size(); ++i) EXPECT_FLOAT_EQ(planned[i], 0.5f);
}

TEST_F(MobEditsTest, AFixedOpeningWeightIsTheAnchorOnEitherSide) {
    plannedGains(*m_mob, 0.5f);
    m_mob->SetFixedStartLwt(August, true);
    const float before = opening(*m_mob, October);
    m_mob->SetTargetLwt(October, before - 20);
    EXPECT_NEAR(opening(*m_mob, October), before - 20, 0.5f);
    const std::vector<float> planned = gains(*m_mob);
    // With August fixed, only August and September can absorb the change: -20 kg over 61 days is
    // about -0.328 a day, leaving about 0.172. July, index 1, lies before the anchor and keeps
    // 0.5.
    const float rate = -20.0f / static_cast<float>(31 + 30);
    EXPECT_FLOAT_EQ(planned[1], 0.5f);
    EXPECT_NEAR(planned[2], 0.5f + rate, 1e-5f);
    EXPECT_NEAR(planned[3], 0.5f + rate, 1e-5f);

    // Before a fixed anchor the weight cannot move.
    m_mob->SetFixedStartLwt(December, true);
    // October now lies between the fixed openings of August and December, so the drag must be
    // refused as a whole. The gains are compared exactly, not within a margin.
    const std::vector<float> kept = gains(*m_mob);
    const float weight = opening(*m_mob, October);
    m_mob->SetTargetLwt(October, weight + 30);
    EXPECT_EQ(gains(*m_mob), kept);
    EXPECT_EQ(opening(*m_mob, October), weight);
}

TEST_F(MobEditsTest, EachStepOfADragStartsFromTheLast) {
    plannedGains(*m_mob, 0.5f);
    const float before = opening(*m_mob, October);
    // All targets are measured from the same starting weight, and the gain must depend on the last
    // one alone: after +30 gives about 0.746, +10 brings it back to about 0.582.
    for (float target : {before + 30, before + 10, before + 20}) {
        SCOPED_TRACE(target - before);
        m_mob->SetTargetLwt(October, target);
        EXPECT_NEAR(opening(*m_mob, October), target, 0.5f);
        EXPECT_NEAR(m_mob->GetBwg(July), 0.5f + (target - before) / 122.0f, 1e-4f);
    }
    // A later drag over the same months keeps the earlier one's result where it does not reach.
    m_mob->SetFixedStartLwt(October, true);
    const float december = opening(*m_mob, December) + 15;
    m_mob->SetTargetLwt(December, december);
    EXPECT_NEAR(opening(*m_mob, October), before + 20, 0.5f);
    EXPECT_NEAR(opening(*m_mob, December), december, 0.5f);
}

TEST_F(MobEditsTest, DraggingTheFirstOpeningWeightMovesTheOpeningEvent) {
    // June is the first month of the run, with no earlier gain to raise, so the target goes
    // straight into the opening event.
    m_mob->SetTargetLwt(June, 280);
    EXPECT_FLOAT_EQ(events().Initial().LiveWt(), 280);
    EXPECT_NEAR(opening(*m_mob, June), 280, 0.5f);
}

TEST_F(MobEditsTest, AWeightDragClearsTheSolveForChoicesAlsoWhenTheRunFails) {
    // The failing case has to come second, because the run step it installs stays for the rest of
    // the test.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        m_mob->SetSolveFor(October, 0, TZevareSolveFor::sfMS);
        // Marks the mob as changed after the choice is made, so that the drag has to run it and
        // meets the failing step.
        m_mob->Touch();
        if (fails) {
            failingRuns();
            EXPECT_THROW(m_mob->SetTargetLwt(October, 300), Error);
        } else {
            m_mob->SetTargetLwt(October, 300);
        }
        // sfME is what a month reads once its choice has been cleared.
        EXPECT_EQ(m_mob->GetSolveFor(October, 0), TZevareSolveFor::sfME);
    }
}

// Counts the runs of a female mob: each posts the calvings of the run's first day once.
int g_runs = 0;
// Matches the CalvingsPosted hook. Testing for the first day of the run keeps later days of the
// same run out of the count.
void countRun(std::int32_t day, std::int32_t) {
    if (day == static_cast<std::int32_t>(EncodeDate(2020, 6, 1))) ++g_runs;
}

TEST_F(MobEditsTest, DraggingAClosingWeightTakesOneRoundForDairyAndUpToThreeOtherwise) {
    TBeefMob& beef = addBeef("Steers");
    for (TMob* mob : {static_cast<TMob*>(m_mob), static_cast<TMob*>(&beef)}) {
        SCOPED_TRACE(mob->Names().GetByCode(June));
        plannedGains(*mob, 0.5f);
        // Reading the closing weight may itself run the mob, so it happens before the counter is
        // reset.
        const float target = closing(*mob, September) + 9;
        g_runs = 0;
        // The hook is set only around the drag, so the reads made by the checks do not count as
        // rounds. It is a global and must be cleared before the test ends.
        CalvingsPosted() = &countRun;
        mob->SetTargetLwt2(September, target);
        CalvingsPosted() = nullptr;
        if (mob->Species() == TSpecies::spDairy) {
            // The round ends with a change notice, so that the herd run takes the gain on.
            EXPECT_FALSE(mob->MobPeriods().AllUnits().Intact());
            EXPECT_EQ(g_runs, 1);
            // 9 kg over the 30 days of September is 0.3 a day, taking the gain from 0.5 to 0.8.
            EXPECT_FLOAT_EQ(mob->GetBwg(September), 0.5f + 9.0f / 30.0f);
        } else {
            EXPECT_GE(g_runs, 1);
            EXPECT_LE(g_runs, 3);
            // The beef mob repeats the correction until the weight fits, so it is held to a
            // tighter margin than the dairy mob's single round.
            EXPECT_LT(std::fabs(closing(*mob, September) - target), 0.01f);
        }
        EXPECT_NEAR(closing(*mob, September), target, 0.1f);
        EXPECT_FLOAT_EQ(mob->GetBwg(August), 0.5f);
    }
}

TEST_F(MobEditsTest, AClosingWeightWithinTheToleranceChangesNothing) {
    plannedGains(*m_mob, 0.5f);
    const float before = closing(*m_mob, September);
    // A gap of 0.09 kg is small enough to count as reached. The periods staying intact shows that
    // no change notice went out either.
    m_mob->SetTargetLwt2(September, before + 0.09f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(September), 0.5f);
    EXPECT_TRUE(m_mob->MobPeriods().AllUnits().Intact());
}

TEST_F(MobEditsTest, DraggingAClosingScoreMovesTheConditionGainOfDairyMobsOnly) {
    TBeefMob& beef = addBeef("Steers");
    // Taken from the dairy mob but used for the beef row as well, since both were set up by
    // heifers() with the same values.
    const float before = closingBCS(*m_mob, September);
    struct Row {
        const char* name;
        TMob* mob;
        float gap;
        int runs;
        float gain;
    };
    // Outside the cow model the score does not follow the condition gain, so every round
    // finds the same gap.
    const Row rows[] = {
        {"dairy, within the tolerance", m_mob, 0.005f, 0, 0.0f},
        {"dairy", m_mob, 0.3f, 3, 3 * 0.3f / 30},
        {"beef", &beef, 0.3f, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first two rows share a mob, so the gain goes back to zero before each drag.
        row.mob->SetBCSG(September, 0.0f);
        g_runs = 0;
        CalvingsPosted() = &countRun;
        row.mob->SetTargetBCS2(September, before + row.gap);
        CalvingsPosted() = nullptr;
        EXPECT_EQ(g_runs, row.runs);
        // Each round adds 0.3 / 30 = 0.01 a day. The gap never closes, so three rounds add up to
        // 0.03.
        EXPECT_NEAR(row.mob->GetBCSG(September), row.gain, 1e-6f);
        EXPECT_FLOAT_EQ(closingBCS(*row.mob, September), before);
    }
}

TEST_F(MobEditsTest, AFirstDayWeightGoesToThatDaysAcquisitions) {
    // Adds an acquisition of 5 animals at 200 kg; only the kind and the date differ between the
    // three events.
    auto acquire = [&](TMobEventType kind, double when) -> TAcquire& {
        auto& event = static_cast<TAcquire&>(*events().AddEventByType(kind));
        event.SetEventDate(when);
        event.SetNumber(5);
        event.SetLiveWt(200);
        return event;
    };
    TAcquire& bought = acquire(TMobEventType::etPurchase, date(2020, 9, 1));
    TAcquire& moved = acquire(TMobEventType::etTransferIn, date(2020, 9, 1));
    TAcquire& later = acquire(TMobEventType::etPurchase, date(2020, 9, 2));
    events().RefreshSets();
    // Both kinds of acquisition dated 1 September take the new weight, while the purchase one day
    // later and the June opening keep theirs.
    m_mob->SetTargetLwt3(September, 230);
    EXPECT_FLOAT_EQ(bought.LiveWt(), 230);
    EXPECT_FLOAT_EQ(moved.LiveWt(), 230);
    EXPECT_FLOAT_EQ(later.LiveWt(), 200);
    EXPECT_FLOAT_EQ(events().Initial().LiveWt(), 250);
    // In the first month the opening event is the one that takes the weight.
    m_mob->SetTargetLwt3(June, 240);
    EXPECT_FLOAT_EQ(events().Initial().LiveWt(), 240);
}

TEST_F(MobEditsTest, AMonthlyEndWeightRaisesTheMonthGainByTheDailyGap) {
    plannedGains(*m_mob, 0.5f);
    const float before = closing(*m_mob, October);
    // A negative weight is ignored and leaves the gain alone.
    m_mob->SetMonthlyEndWeight(October, -1);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(October), 0.5f);
    // 31 kg over the 31 days of October is exactly 1 a day, so the gain rises from 0.5 to 1.5.
    m_mob->SetMonthlyEndWeight(October, before + 31);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(October), 1.5f);
    EXPECT_NEAR(closing(*m_mob, October), before + 31, 0.5f);
}

}  // namespace
}  // namespace verdane::test::mob_edits
