/*
 * Checks what follows from the links between mobs: which mob depends on which, whose numbers reach
 * whose, and how a feedback loop is broken by fixing a transfer or adding a sale. The fixture
 * links calves to yearlings to m_mob, and the tests add the transfers, sales or calving sources
 * they need. AffectsNumbersOf and UpdateLoopBreaker act only when the farm is set long term, so
 * that flag is set first. Several tests change one object step by step, so the order of their
 * expectations matters.
 */
#include "Common/MonthCodeSeries.h"
#include "MobTestSupport.h"
#include "farm/General.h"
#include "farm/RemoteMob.h"
#include "herd/CalvingIn.h"
#include "herd/EventSet.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Calves age into yearlings, which age into the cows of MobFixture; heifers are apart.
class MobLinksTest : public MobFixture {
protected:
    // The base fixture supplies m_mob. It ends up two links away from m_calves, which the "two
    // links up" row depends on.
    MobLinksTest() {
        m_calves = &addMob("Calves");
        m_yearlings = &addMob("Yearlings");
        m_heifers = &addMob("Heifers");
        agesFrom(*m_yearlings, *m_calves);
        agesFrom(*m_mob, *m_yearlings);
    }
    // The species passed to AddSpeciesItem is what makes the cast to TDairy valid. The name starts
    // in 202006, the first month of the run.
    TDairy& addMob(std::string_view name) {
        auto* mob = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob->Names().SetByCode(202006, name);
        return *mob;
    }
    // Both settings are needed: the other mob says where the animals come from, but with an open
    // state of osNone the link no longer counts as a dependency.
    static void agesFrom(TMob& mob, TMob& from) {
        mob.SetOtherMob(&from);
        mob.SetOpenState(TOpenState::osAged);
    }
    // The amount (50) and the sold count are kept different, so a test can tell which of them
    // becomes the fixed number. RefreshSets runs last, once the date, target and verb are in
    // place.
    TTransferOut& addTransfer(TMob& from, TMob& to, double when, TSaleVerb verb, int sold) {
        auto& transfer =
            static_cast<TTransferOut&>(*from.Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(when);
        transfer.Dest().Mob().SetTarget(&to);
        transfer.Sell().SetVerb(verb);
        transfer.Sell().SetAmount(50);
        transfer.SetSold(sold);
        from.Events().RefreshSets();
        return transfer;
    }

    // Plain pointers into the enterprise's list; the fixture does not delete them.
    TDairy* m_calves = nullptr;
    TDairy* m_yearlings = nullptr;
    TDairy* m_heifers = nullptr;
};

TEST_F(MobLinksTest, RestoredGainsAreThoseSavedAndTouchNothing) {
    m_mob->Bwg().SetByCode(202008, 0.5f);
    m_mob->Bwg().SetByCode1(202009, 2, 0.25f);
    m_mob->SaveBWGs();
    m_mob->Bwg().SetByCode(202008, 2.0f);
    m_mob->Bwg().SetByCode(202010, 1.0f);
    TMobPeriodList& list = m_mob->MobPeriods().AllUnits();
    // The list is made intact by hand so that a restore which disturbed it would show in Intact()
    // below.
    list.MarkAsRunning();
    list.MarkAsIntact();
    m_mob->RestoreBWGs();
    EXPECT_EQ(m_mob->GetBwg(202008), 0.5f);
    EXPECT_EQ(m_mob->GetBwg1(202009, 2), 0.25f);
    // 202010 was set only after the save, so the restore has to clear it and not leave 1.0 behind.
    EXPECT_EQ(m_mob->GetBwg(202010), 0.0f);
    EXPECT_TRUE(list.Intact());
    EXPECT_FALSE(m_mob->Suppressed());
}

TEST_F(MobLinksTest, DependenciesFollowTheOpeningLinks) {
    addTransfer(*m_heifers, *m_yearlings, date(2020, 9, 1), TSaleVerb::svNumber, 5);
    struct Case {
        const char* name;
        TMob* mob;
        TMob* other;
        bool dependsOn;
        bool dependsOn1;
    };
    // GetDependsOn follows opening links alone, while GetDependsOn1 also follows transfers in.
    // From m_mob the heifers are reached by one opening link to the yearlings and then the
    // transfer, hence false and true.
    const std::vector<Case> cases = {
        {"itself", m_mob, m_mob, true, true},
        {"two links up", m_mob, m_calves, true, true},
        {"not down the chain", m_calves, m_mob, false, false},
        {"a transfer into the chain", m_mob, m_heifers, false, true},
        {"a transfer out of it", m_heifers, m_yearlings, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.mob->GetDependsOn(row.other), row.dependsOn);
        EXPECT_EQ(row.mob->GetDependsOn1(row.other), row.dependsOn1);
    }
    EXPECT_TRUE(m_yearlings->HasTransfersFromMob(m_heifers));
    EXPECT_FALSE(m_heifers->HasTransfersFromMob(m_yearlings));
    // Taking away the middle link's aged state cuts the chain, though its other mob is still set.
    m_yearlings->SetOpenState(TOpenState::osNone);
    EXPECT_FALSE(m_mob->GetDependsOn(m_calves));
}

// With calves opening from m_mob the three mobs form a ring. The heifers lie outside it, so the
// search can't end by finding its target and has to notice that it has come round.
TEST_F(MobLinksTest, ALoopOfOpeningLinksEndsTheSearch) {
    agesFrom(*m_calves, *m_mob);
    m_farm.General().SetLongTerm(true);
    EXPECT_FALSE(m_mob->GetDependsOn(m_heifers));
    EXPECT_FALSE(m_mob->GetDependsOn1(m_heifers));
    EXPECT_FALSE(m_mob->AffectsNumbersOf(m_heifers, 0, false));
}

TEST_F(MobLinksTest, NumbersReachTheTargetThroughAgeingAndTransfersOfALongTermPlan) {
    TTransferOut& late =
        addTransfer(*m_heifers, *m_calves, date(2020, 11, 1), TSaleVerb::svPercent, 6);
    struct Case {
        const char* name;
        bool longTerm;
        TMob* mob;
        TMob* target;
        std::int32_t day;
        bool affects;
    };
    const std::int32_t before = static_cast<std::int32_t>(date(2020, 10, 1));
    // This is the transfer's own date. A transfer on the given day does not count, only a later
    // one, so the last row expects false.
    const std::int32_t after = static_cast<std::int32_t>(date(2020, 11, 1));
    // The heifers reach m_mob by the transfer to the calves and then two steps of ageing. In a
    // short-term plan even a mob's effect on itself is false.
    const std::vector<Case> cases = {
        {"short term", false, m_calves, m_calves, 0, false},
        {"itself", true, m_calves, m_calves, 0, true},
        {"ageing", true, m_calves, m_mob, 0, true},
        {"not against the ageing", true, m_mob, m_calves, 0, false},
        {"a transfer after the day", true, m_heifers, m_mob, before, true},
        {"no transfer after the day", true, m_heifers, m_mob, after, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_farm.General().SetLongTerm(row.longTerm);
        EXPECT_EQ(row.mob->AffectsNumbersOf(row.target, row.day, false), row.affects);
    }
    EXPECT_EQ(late.Sell().Verb(), TSaleVerb::svPercent);
    // A fixed number sold does not vary with the size of the heifer mob, so the same transfer
    // stops carrying its numbers onward.
    late.Sell().SetVerb(TSaleVerb::svNumber);
    EXPECT_FALSE(m_heifers->AffectsNumbersOf(m_mob, 0, false));
}

TEST_F(MobLinksTest, TheFixFlagMakesTheFeedbackTransferAFixedNumber) {
    m_farm.General().SetLongTerm(true);
    // This transfer closes a ring, since the calves age back into m_mob through the yearlings.
    TTransferOut& back = addTransfer(*m_mob, *m_calves, date(2020, 9, 1), TSaleVerb::svAll, 9);
    back.SetComment("mine");
    EXPECT_TRUE(m_mob->AffectsNumbersOf(m_calves, 0, false));
    EXPECT_EQ(back.Sell().Verb(), TSaleVerb::svAll);
    // With the flag true the search rewrites the transfer as it goes and then answers for the
    // changed plan, hence false where the same question gave true before.
    EXPECT_FALSE(m_mob->AffectsNumbersOf(m_calves, 0, true));
    EXPECT_EQ(back.Sell().Verb(), TSaleVerb::svNumber);
    // The fixed number is the sold count of 9, not the amount of 50.
    EXPECT_EQ(back.Sell().Number(), 9);
    EXPECT_EQ(back.Comment(),
              "Automatically changed to a fixed number, to prevent a feedback loop.");
    EXPECT_FALSE(m_mob->AffectsNumbersOf(m_calves, 0, false));
    // Ageing cannot be fixed: the path through it still answers.
    EXPECT_TRUE(m_yearlings->AffectsNumbersOf(m_mob, 0, true));
}

TEST_F(MobLinksTest, HasLoopBreakerSinceWantsASaleOfAllWithAnActiveKeepRule) {
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2021, 5, 31));
    sale.Sell().SetVerb(TSaleVerb::svAll);
    EXPECT_FALSE(events().HasLoopBreakerSince(0));
    sale.Keep().SetActive(true);
    sale.Keep().SetVerb(TSaleVerb::svNumber);
    EXPECT_TRUE(events().HasLoopBreakerSince(0));
    // The sale's own date is excluded, as only a later sale counts.
    EXPECT_FALSE(events().HasLoopBreakerSince(date(2021, 5, 31)));
}

TEST_F(MobLinksTest, ACalfLoopOfALongTermPlanGetsOneLoopBreakingSale) {
    m_farm.General().SetLongTerm(true);
    // The calves are born to m_mob and age back into it, a ring with no transfer that could be
    // fixed, so a sale has to break it.
    m_calves->CalvingIn()
        .FindOrCreateByDay(static_cast<std::int32_t>(date(2020, 8, 10)))
        .Sources()
        .FindOrCreatebyMob(m_mob);
    // The keep number below comes from this figure: 37.6 becomes 38, where truncation would give
    // 37.
    m_calves->SetFinalNumber(37.6f);
    TEventList& calfEvents = m_calves->Events();
    const int before = calfEvents.Count();
    calfEvents.UpdateLoopBreaker();
    ASSERT_EQ(calfEvents.Count(), before + 1);
    auto* sale = dynamic_cast<TSale*>(calfEvents.GetEvent(calfEvents.Count() - 1));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->EventDate(), m_farm.FarmCal()->Run()->EndDate());
    EXPECT_EQ(sale->Sell().Verb(), TSaleVerb::svAll);
    EXPECT_TRUE(sale->Keep().Active());
    EXPECT_EQ(sale->Keep().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(sale->Keep().Number(), 38);
    EXPECT_EQ(sale->RuleType(), TSaleRuleType::rtAboveWt);
    EXPECT_EQ(sale->Comment(), "Added automatically to stabilise mating numbers.");
    EXPECT_FALSE(sale->Temporary());
    // The set of all events already includes the new sale, with no RefreshSets call from the test.
    EXPECT_EQ(calfEvents.All().Count(), calfEvents.Count());
    // A second update finds the sale in place and adds no other.
    calfEvents.UpdateLoopBreaker();
    EXPECT_EQ(calfEvents.Count(), before + 1);
}

TEST_F(MobLinksTest, ATransferLoopIsFixedInsteadOfGettingASale) {
    m_farm.General().SetLongTerm(true);
    m_heifers->CalvingIn()
        .FindOrCreateByDay(static_cast<std::int32_t>(date(2020, 8, 10)))
        .Sources()
        .FindOrCreatebyMob(m_mob);
    // Here the ring closes through a transfer that varies with numbers. Fixing it at the 12 sold
    // is enough, so the event count stays the same.
    TTransferOut& transfer =
        addTransfer(*m_heifers, *m_mob, date(2021, 3, 1), TSaleVerb::svPercent, 12);
    const int before = m_heifers->Events().Count();
    m_heifers->Events().UpdateLoopBreaker();
    EXPECT_EQ(m_heifers->Events().Count(), before);
    EXPECT_EQ(transfer.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(transfer.Sell().Number(), 12);
    EXPECT_EQ(transfer.Comment(),
              "Automatically changed to a fixed number, to prevent a feedback loop.");
}

TEST_F(MobLinksTest, NoLoopBreakerOutsideALongTermPlan) {
    // The same calf ring as in the test that gains a sale, but without the long-term flag.
    m_calves->CalvingIn()
        .FindOrCreateByDay(static_cast<std::int32_t>(date(2020, 8, 10)))
        .Sources()
        .FindOrCreatebyMob(m_mob);
    const int before = m_calves->Events().Count();
    m_calves->Events().UpdateLoopBreaker();
    EXPECT_EQ(m_calves->Events().Count(), before);
}

}  // namespace
}  // namespace verdane::test
