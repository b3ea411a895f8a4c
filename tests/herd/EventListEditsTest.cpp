/*
 * Checks edits that sweep across a mob's whole event list: scaling numbers, moving dates by a
 * year, deleting by kind and day, and extending the run by copying a year of events. The tests
 * build a mixture of stored events, temporary month openings and matings, run one edit and compare
 * what changed with what had to stay. Matings sit both in the list and inside acquisitions, and an
 * edit has to reach them in both places. The month sets mirror the list, so deletions and
 * extensions must keep them in step.
 */
#include "MobTestSupport.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Sets up a dairy heifer mob called "Cows", a name that a calf rule in the extension tests refers
// to.
class EventListEditsTest : public MobFixture {
protected:
    EventListEditsTest() {
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->Names().SetByCode(202006, "Cows");
    }

    // Event must be the class created for kind or one of its bases, because the cast is unchecked.
    // The helpers below use this to treat several kinds through one base class.
    template <class Event>
    Event& add(TMobEventType kind, double when) {
        auto& event = static_cast<Event&>(*events().AddEventByType(kind));
        event.SetEventDate(when);
        return event;
    }
    // Serves purchases, weanings and transfers in alike, since the number lives in their common
    // base class.
    TAcquire& acquisition(TMobEventType kind, double when, std::int32_t number) {
        auto& event = add<TAcquire>(kind, when);
        event.SetNumber(number);
        return event;
    }
    // A system month opening, made by the run and never stored.
    TAcquire& monthOpening(double when, std::int32_t number) {
        // Created from its class information instead of by type, then marked temporary, so that
        // the edits can tell it from the stored events.
        auto& event = static_cast<TAcquire&>(*events().AddEvent(TMonthInitial::Info));
        event.SetEventDate(when);
        event.SetNumber(number);
        event.SetTemporary(true);
        return event;
    }
    TDisposeEvent& disposal(TMobEventType kind, double when, std::int32_t number) {
        auto& event = add<TDisposeEvent>(kind, when);
        // The number rule is set together with its number, so the disposal takes exactly that
        // many.
        event.Sell().SetVerb(TSaleVerb::svNumber);
        event.Sell().SetNumber(number);
        return event;
    }
    static TDestMobRule& rule(TDestMobList& list, std::int32_t number) {
        TDestMobRule& r = *list.AddRule();
        r.SetVerb(TDestMobVerb::dmvNumber);
        r.SetNumber(number);
        return r;
    }
    // The events of the kind in list order.
    std::vector<TMobEvent*> ofKind(TMobEventType kind) {
        std::vector<TMobEvent*> found;
        for (int i = 0; i < events().Count(); ++i)
            if (events().GetEvent(i)->EventType() == kind) found.push_back(events().GetEvent(i));
        return found;
    }
};

TEST_F(EventListEditsTest, ScalingRoundsHalvesToEvenAndLeavesTransfersFromTheFarmAlone) {
    events().Initial().SetNumber(25);
    TAcquire& purchase = acquisition(TMobEventType::etPurchase, date(2020, 7, 1), 15);
    TDisposeEvent& death = disposal(TMobEventType::etDeath, date(2020, 7, 2), 3);
    TDisposeEvent& sale = disposal(TMobEventType::etSale, date(2020, 8, 1), 9);
    TDisposeEvent& transferOut = disposal(TMobEventType::etTransferOut, date(2020, 8, 2), 6);
    TAcquire& weaning = acquisition(TMobEventType::etWeanIn, date(2020, 9, 1), 7);
    TAcquire& offFarm = acquisition(TMobEventType::etTransferIn, date(2020, 9, 2), 5);
    TAcquire& fromMob = acquisition(TMobEventType::etTransferIn, date(2020, 9, 3), 5);
    // Naming a source mob is the one difference from offFarm. With a source the transfer keeps its
    // 5; without one it counts as coming from off the farm and is scaled to 2.
    static_cast<TTransferIn&>(fromMob).Source().SetName("Dairy: Heifers");
    // This mating belongs to the opening, while the one dated 1 October is an event in the list.
    // Calf rules must be scaled in both.
    TDairyMating& carried = *events().Initial().Matings().AddMating();
    TDestMobRule& carriedHeifers = rule(carried.CalvingMobFemale1(), 9);
    TDestMobRule& carriedBulls = rule(carried.CalvingMobMale1(), 11);
    auto& mating = add<TDairyMating>(TMobEventType::etMate2, date(2020, 10, 1));
    TDestMobRule& heifers = rule(mating.CalvingMobFemale1(), 5);

    // Half of an odd number always ends in .5, so each changed odd case shows the rounding: 25
    // gives 12.5 and then 12, while 15 gives 7.5 and then 8. Rounding halves up would give 13 for
    // the first.
    events().Scale(0.5f);

    // The numbers are copied when this table is built, so it has to come after Scale.
    const struct {
        const char* what;
        std::int32_t actual;
        std::int32_t expected;
    } cases[] = {
        {"opening 25", events().Initial().Number(), 12},
        {"purchase 15", purchase.Number(), 8},
        {"death 3", death.Sell().Number(), 2},
        {"sale 9", sale.Sell().Number(), 4},
        {"transfer out 6", transferOut.Sell().Number(), 3},
        {"weaning 7", weaning.Number(), 4},
        {"transfer in from off the farm 5", offFarm.Number(), 2},
        {"transfer in from a mob 5", fromMob.Number(), 5},
        {"opening mating's heifers 9", carriedHeifers.Number(), 4},
        {"opening mating's bulls 11", carriedBulls.Number(), 6},
        {"mating event's heifers 5", heifers.Number(), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST_F(EventListEditsTest, MovingAYearRedatesStoredEventsWithNewIdentities) {
    events().Initial().SetEventDate(date(2020, 6, 1));
    TDairyMating& carried = *events().Initial().Matings().AddMating();
    carried.SetEventDate(date(2019, 10, 20));
    // 29 February has no counterpart in 2025, so the move must settle on the 28th and not run over
    // into March.
    TAcquire& purchase = acquisition(TMobEventType::etPurchase, date(2024, 2, 29), 3);
    TDairyMating& bought = *purchase.Matings().AddMating();
    bought.SetEventDate(date(2023, 10, 1));
    TDisposeEvent& sale = disposal(TMobEventType::etSale, date(2020, 8, 15), 2);
    // A temporary opening stays on its date, but the mating it carries is moved all the same, from
    // 5 January 2020 to 2021.
    TAcquire& opening = monthOpening(date(2020, 9, 1), 4);
    TDairyMating& temporaryCarried = *opening.Matings().AddMating();
    temporaryCarried.SetEventDate(date(2020, 1, 5));
    // The identities are noted before the move, for comparison afterwards.
    const std::int32_t saleUID = sale.UID();
    const std::int32_t openingUID = opening.UID();

    events().MoveYear(1);

    const struct {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"opening", events().Initial().EventDate(), date(2021, 6, 1)},
        {"opening's mating", carried.EventDate(), date(2020, 10, 20)},
        {"29 February", purchase.EventDate(), date(2025, 2, 28)},
        {"purchase's mating", bought.EventDate(), date(2024, 10, 1)},
        {"sale", sale.EventDate(), date(2021, 8, 15)},
        {"temporary event", opening.EventDate(), date(2020, 9, 1)},
        {"temporary event's mating", temporaryCarried.EventDate(), date(2021, 1, 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    // A moved event counts as a new one and gets a new identity; the temporary opening was not
    // moved and keeps its own.
    EXPECT_NE(sale.UID(), saleUID);
    EXPECT_EQ(opening.UID(), openingUID);
}

TEST_F(EventListEditsTest, DeletionsByKindAndDay) {
    const double day = date(2020, 8, 1);
    TDisposeEvent& emptySale = disposal(TMobEventType::etSale, day, 0);
    TDisposeEvent& sellingSale = disposal(TMobEventType::etSale, day, 4);
    sellingSale.SetSold(4);
    TAcquire& emptyPurchase = acquisition(TMobEventType::etPurchase, day, 0);
    TAcquire& purchase = acquisition(TMobEventType::etPurchase, day, 5);
    // Empty like the purchase above but a day later, so it shows that the deletion is limited to
    // the given day. The empty weaning below shows that it is limited by kind too.
    TAcquire& emptyLater = acquisition(TMobEventType::etPurchase, day + 1, 0);
    TAcquire& emptyWeaning = acquisition(TMobEventType::etWeanIn, day, 0);
    events().DeleteEmptyEventsOn(day);
    EXPECT_EQ(events().IndexOf(&emptySale), -1);
    EXPECT_EQ(events().IndexOf(&emptyPurchase), -1);
    for (const TMobEvent* kept :
         std::vector<const TMobEvent*>{&sellingSale, &purchase, &emptyLater, &emptyWeaning})
        EXPECT_GE(events().IndexOf(kept), 0) << kept->DatedCaption();

    TAcquire& laterWeaning = acquisition(TMobEventType::etWeanIn, day + 5, 2);
    // Takes away the weaning of 0 and leaves the later one of 2.
    events().RemoveStaticWeaning();
    EXPECT_EQ(events().IndexOf(&emptyWeaning), -1);
    EXPECT_GE(events().IndexOf(&laterWeaning), 0);

    // Fills the sets while the purchases still exist; otherwise the last check could pass without
    // DeleteByType having touched them.
    events().RefreshSets();
    events().DeleteByType(TMobEventType::etPurchase);
    EXPECT_TRUE(ofKind(TMobEventType::etPurchase).empty());
    // The sale of 4 and the weaning of 2 remain. Both purchases are gone, including the empty one
    // the earlier deletion had spared.
    EXPECT_EQ(events().Count(), 2);
    // The sets no longer hold the deleted purchases.
    EXPECT_EQ(events().All().Events().size(), 2u);
}

class EventListExtendTest : public EventListEditsTest {
protected:
    // The run grows to 24 months; the mob is its own template.
    void extendByAYear() {
        setRun(202006, 24);
        m_mob->SetExtendTemplate(m_mob);
        events().RefreshSets();
        events().Extend(12);
    }
    // The events of the kind dated in the second year.
    std::vector<TMobEvent*> inSecondYear(TMobEventType kind) {
        std::vector<TMobEvent*> found;
        // The longer run starts in June 2020, so its second year begins on 1 June 2021.
        for (TMobEvent* event : ofKind(kind))
            if (event->EventDate() >= date(2021, 6, 1)) found.push_back(event);
        return found;
    }
};

TEST_F(EventListExtendTest, WithoutATemplateNothingChanges) {
    disposal(TMobEventType::etSale, date(2020, 8, 15), 2);
    // The run grows as in the other tests, but no template is set, so the sale remains the sole
    // event.
    setRun(202006, 24);
    events().Extend(12);
    EXPECT_EQ(events().Count(), 1);
}

TEST_F(EventListExtendTest, EachMonthsEventsAreCopiedAYearOnWithoutComments) {
    TDisposeEvent& sale = disposal(TMobEventType::etSale, date(2020, 8, 15), 2);
    sale.SetComment("to the works");
    // The run's first year lasts until May 2021, so this March purchase still belongs to it and is
    // copied to 31 March 2022.
    acquisition(TMobEventType::etPurchase, date(2021, 3, 31), 6).SetComment("bought in");
    // Weighings and scorings are observations of one year and must not be repeated in the next.
    add<TMobEvent>(TMobEventType::etWeight, date(2020, 9, 1));
    add<TMobEvent>(TMobEventType::etBCS, date(2020, 9, 2));
    acquisition(TMobEventType::etTransferIn, date(2020, 10, 1), 3);
    // Differs from the transfer a day earlier in naming a source mob. Only the transfer from off
    // the farm is copied, so one is expected in October 2021.
    auto& fromMob = acquisition(TMobEventType::etTransferIn, date(2020, 10, 2), 4);
    static_cast<TTransferIn&>(fromMob).Source().SetName("Dairy: Heifers");
    monthOpening(date(2020, 11, 1), 8);

    extendByAYear();

    const std::vector<TMobEvent*> sales = inSecondYear(TMobEventType::etSale);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->EventDate(), date(2021, 8, 15));
    EXPECT_EQ(sales[0]->Comment(), "");
    EXPECT_EQ(static_cast<TDisposeEvent*>(sales[0])->Sell().Number(), 2);
    // Dropping the comment concerns the copy alone; the source event keeps its text.
    EXPECT_EQ(sale.Comment(), "to the works");
    const std::vector<TMobEvent*> purchases = inSecondYear(TMobEventType::etPurchase);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->EventDate(), date(2022, 3, 31));
    EXPECT_EQ(static_cast<TAcquire*>(purchases[0])->Number(), 6);
    EXPECT_EQ(purchases[0]->Comment(), "");
    EXPECT_TRUE(inSecondYear(TMobEventType::etWeight).empty());
    EXPECT_TRUE(inSecondYear(TMobEventType::etBCS).empty());
    EXPECT_TRUE(inSecondYear(TMobEventType::etMonthInitial).empty());
    const std::vector<TMobEvent*> transfers = inSecondYear(TMobEventType::etTransferIn);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]->EventDate(), date(2021, 10, 1));

    // Extending also adds an event of its own: one relocation on the first day of the new year
    // that brings back all the animals.
    const std::vector<TMobEvent*> relocations = ofKind(TMobEventType::etRelocate);
    ASSERT_EQ(relocations.size(), 1u);
    const auto& bringBack = static_cast<const TRelocate&>(*relocations[0]);
    EXPECT_EQ(bringBack.EventDate(), date(2021, 6, 1));
    EXPECT_EQ(bringBack.Direction(), TRelocateDirection::rdBringBack);
    EXPECT_EQ(bringBack.Measure(), TRelocateMeasure::rmAll);
    // The sets were rebuilt: the copies are in their months.
    EXPECT_EQ(events().GetMonthByCode(202108, 0).Events().size(), 1u);
}

TEST_F(EventListExtendTest, TheOpeningMatingsCalfRulesGoToTheNextYearsMating) {
    TDairyMating& carried = *events().Initial().Matings().AddMating();
    carried.SetEventDate(date(2019, 10, 20));  // calves in 2020
    TDestMobRule& heifers = rule(carried.CalvingMobFemale1(), 30);
    // As the mob is its own template, this name still means the same mob after the copy and must
    // come through unchanged.
    heifers.SetMobName("Cows");
    heifers.SetUntilDate(date(2020, 9, 30));
    rule(carried.CalvingMobMale1(), 12);
    // Starts without calf rules, so whatever it holds afterwards came from the opening's mating.
    auto& next = add<TDairyMating>(TMobEventType::etMate2, date(2020, 10, 20));
    const std::int32_t year = carried.CalvingYear();
    // The two matings must be one calving year apart, as the extension passes rules from one year
    // to the next. A failure here means the dates are wrong, not the copying.
    ASSERT_EQ(next.CalvingYear(), year + 1);

    extendByAYear();

    ASSERT_EQ(next.CalvingMobFemale1().Count(), 1);
    const TDestMobRule& copied = *next.CalvingMobFemale1().GetRule(0);
    // The number is carried over as it stands, while the until date moves from 30 September 2020
    // to the same day in 2021.
    EXPECT_EQ(copied.Number(), 30);
    EXPECT_EQ(copied.MobName(), "Cows");
    EXPECT_EQ(copied.UntilDate(), date(2021, 9, 30));
    ASSERT_EQ(next.CalvingMobMale1().Count(), 1);
    EXPECT_EQ(next.CalvingMobMale1().GetRule(0)->Number(), 12);
}

}  // namespace
}  // namespace verdane::test
