/*
 * Checks how an event list answers questions about its events: which one falls on a day, which
 * mating belongs to a calving year, and whether the mob has cows in milk. Matings live in two
 * places, as events of the list and in the history that an acquisition such as the opening
 * purchase carries, and the lookups have to combine the two. Where both hold a mating of the year,
 * the listed event wins, and new matings go to one place or the other by their date. The mob and
 * the mob list build their own answers about lactation on these.
 */
#include "MobTestSupport.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class EventLookupsTest : public MobFixture {
protected:
    // Whether a mob counts as lactating cows depends on its sex as well as its matings, so the
    // fixture's mob is made a female dairy class first.
    EventLookupsTest() { m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer); }

    // Adds by kind and not by class, so a caller that needs more than the date casts the result to
    // the class of that kind.
    TMobEvent& add(TMobEventType kind, double when) {
        TMobEvent& event = *events().AddEventByType(kind);
        event.SetEventDate(when);
        return event;
    }
    // A mating event calving on the day.
    TDairyMating& matingCalving(double calving, bool mated = true) {
        return calvingIn(static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info)),
                         calving, mated);
    }
    // Takes the mating itself, so it serves listed events and entries of an acquisition's history
    // alike.
    static TDairyMating& calvingIn(TDairyMating& mating, double calving, bool mated) {
        mating.SetCalvingDate(calving);
        mating.SetMated(mated);
        return mating;
    }
    TMatingHistory& openingMatings() { return events().Initial().Matings(); }
};

TEST_F(EventLookupsTest, KindsAreFoundOnTheirExactDay) {
    const double day = date(2020, 8, 5);
    add(TMobEventType::etSale, day);
    auto& later = static_cast<TTransferOut&>(add(TMobEventType::etTransferOut, day + 1));
    auto& early = static_cast<TTransferOut&>(add(TMobEventType::etTransferOut, day + 1));
    // The source and the rule type together mark this transfer as the automatic draft. The other
    // transfer of that day keeps its defaults.
    early.SetSource(TSaleSource::dpsPreg);
    early.SetRuleType(TSaleRuleType::rtEarly);
    add(TMobEventType::etPurchase, day);
    add(TMobEventType::etPurchase, day + 3);
    add(TMobEventType::etTransferIn, day);
    EXPECT_EQ(events().FindEventOn(TMobEventType::etSale, day), events().GetEvent(0));
    EXPECT_EQ(events().FindEventOn(TMobEventType::etSale, day + 1), nullptr);
    // Two transfers out share this day, and the search by kind returns the one that comes first in
    // the list.
    EXPECT_EQ(events().FindEventOn(TMobEventType::etTransferOut, day + 1), &later);
    // The draft lookup passes over the unmarked transfer and finds the second one.
    EXPECT_EQ(events().AutoDraftIfExists(day + 1), &early);
    EXPECT_EQ(events().AutoDraftIfExists(day), nullptr);
    EXPECT_EQ(events().BuyEventCount(), 2);  // not the opening purchase, not a transfer in
}

TEST_F(EventLookupsTest, AMatingEventOfTheYearIsPreferredToTheOpeningPurchases) {
    // With no mating in the list, the lookup falls back on the opening purchase's history.
    TDairyMating& carried = calvingIn(*openingMatings().AddMating(), date(2021, 3, 1), true);
    EXPECT_EQ(events().FindMatingByCalvingYear1(2021), &carried);
    EXPECT_EQ(events().MatingCountByCalvingYear(2021), 1);
    // Calves in 2020 and stands first in the list, so the search for 2021 has to pass it by.
    TDairyMating& earlier = matingCalving(date(2020, 9, 1));
    TDairyMating& listed = matingCalving(date(2021, 2, 1));
    // Calves before the mating added just above but stands after it. The lookup returns the
    // earlier entry in the list, not the earlier calving.
    matingCalving(date(2021, 1, 5));
    EXPECT_EQ(events().FindMatingByCalvingYear1(2021), &listed);
    EXPECT_EQ(events().FindMatingByCalvingYear1(2020), &earlier);
    // The count takes in both places: two listed matings and the carried one.
    EXPECT_EQ(events().MatingCountByCalvingYear(2021), 3);
    EXPECT_EQ(events().MatingCountByCalvingYear(2022), 0);
    EXPECT_EQ(events().FindMatingByCalvingYear1(2022), nullptr);
}

TEST_F(EventLookupsTest, NewMatingsBeforeTheRunGoIntoTheOpeningPurchasesHistory) {
    // The mating date decides the place, not the calving year. With a run from June 2020, a mating
    // on 28 March 2020 goes into the history though it calves in 2021, and one on 19 October 2020
    // goes into the list.
    const struct {
        const char* name;
        bool yearRound;
        std::int32_t year;
        bool inHistory;
        double matingDate;
    } cases[] = {{"seasonal, the run's first calving", false, 2020, true, date(2019, 10, 19)},
                 {"seasonal, the next year", false, 2021, false, date(2020, 10, 19)},
                 {"year round, mated before the run", true, 2021, true, date(2020, 3, 28)},
                 {"year round, mated in the run", true, 2022, false, date(2021, 3, 28)}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TDairy& mob = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        // Has to be set before the mating is created, because it changes the mating date: 28 March
        // 2020 for calving year 2021 if year round, 19 October 2020 if seasonal.
        mob.SetCalvingYearRound(row.yearRound);
        TEventList& list = mob.Events();
        TDairyMating* mating = list.FindOrCreateMatingByCalvingYear(row.year);
        ASSERT_NE(mating, nullptr);
        EXPECT_EQ(mating->EventDate(), row.matingDate);
        EXPECT_EQ(mating->CalvingYear(), row.year);
        // A created mating starts out as mated for year-round calving and as not mated for
        // seasonal calving.
        EXPECT_EQ(mating->Mated(), row.yearRound);
        EXPECT_EQ(list.Initial().Matings().Count(), row.inHistory ? 1 : 0);
        EXPECT_EQ(list.Count(), row.inHistory ? 0 : 1);
        // A second call has to find the mating made by the first, in either place, and add
        // nothing.
        EXPECT_EQ(list.FindOrCreateMatingByCalvingYear(row.year), mating);
        EXPECT_EQ(list.MatingCountByCalvingYear(row.year), 1);
    }
}

TEST_F(EventLookupsTest, TheLastCalvingYearIsTheLastWhoseMatingCalvesInTheRun) {
    // The run is June 2020 to May 2021.
    EXPECT_EQ(events().LastCalvingYearWithCalvingInRange(), 2020);
    // This calving falls after the end of May 2021, so 2021 does not count yet.
    matingCalving(date(2021, 7, 20));
    EXPECT_EQ(events().LastCalvingYearWithCalvingInRange(), 2020);
    // This one falls within the run and is not marked as mated. Once the listed mating is gone it
    // counts all the same.
    calvingIn(*openingMatings().AddMating(), date(2021, 5, 30), false);
    EXPECT_EQ(events().LastCalvingYearWithCalvingInRange(), 2020);  // the listed one comes first
    // Removes the mating of July 2021, so the lookup for 2021 reaches the history.
    events().DeleteItem(0);
    EXPECT_EQ(events().LastCalvingYearWithCalvingInRange(), 2021);
}

TEST_F(EventLookupsTest, ALactationIsAMatedCalvingWithinAYearBeforeTheDisplayToItsEnd) {
    // The display is June 2020 to May 2021.
    enum class Holder { List, Opening, Purchase, TransferIn, Weaning };
    // Both ends are tested a day apart. 1 June 2019 lies 366 days before the display's start,
    // because of 29 February 2020, and is too old, while 2 June lies 365 days before it and
    // counts. At the other end 30 May 2021 counts and the last day does not. A mating in a
    // weaning's history is not looked at, though the same one in a purchase or transfer in is.
    const struct {
        const char* name;
        Holder holder;
        double calving;
        bool mated;
        bool lactating;
    } cases[] = {{"listed", Holder::List, date(2021, 3, 1), true, true},
                 {"not mated", Holder::List, date(2021, 3, 1), false, false},
                 {"on the display's last day", Holder::List, date(2021, 5, 31), true, false},
                 {"a day before it", Holder::List, date(2021, 5, 30), true, true},
                 {"a year before the display", Holder::List, date(2019, 6, 1), true, false},
                 {"a day later", Holder::List, date(2019, 6, 2), true, true},
                 {"opening purchase", Holder::Opening, date(2019, 8, 1), true, true},
                 {"purchase", Holder::Purchase, date(2019, 8, 1), true, true},
                 {"transfer in", Holder::TransferIn, date(2019, 8, 1), true, true},
                 {"weaning", Holder::Weaning, date(2019, 8, 1), true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new mob for each row, so that matings of earlier rows can't make it lactate.
        TMob& mob = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        TEventList& list = mob.Events();
        TMatingHistory* history = &list.Initial().Matings();
        // Adds an acquisition within the run and returns its own history. The cast needs a kind
        // whose class derives from TAcquire, as the three used below do.
        const auto acquisition = [&list](TMobEventType kind) {
            auto& event = static_cast<TAcquire&>(*list.AddEventByType(kind));
            event.SetEventDate(EncodeDate(2020, 9, 1));
            return &event.Matings();
        };
        switch (row.holder) {
            case Holder::List:
                calvingIn(static_cast<TDairyMating&>(*list.AddEvent(TDairyMating::Info)),
                          row.calving, row.mated);
                // Null keeps the step after the switch from adding a second mating to the opening
                // purchase.
                history = nullptr;
                break;
            case Holder::Opening:
                break;
            case Holder::Purchase:
                history = acquisition(TMobEventType::etPurchase);
                break;
            case Holder::TransferIn:
                history = acquisition(TMobEventType::etTransferIn);
                break;
            case Holder::Weaning:
                history = acquisition(TMobEventType::etWeanIn);
                break;
        }
        if (history) calvingIn(*history->AddMating(), row.calving, row.mated);
        EXPECT_EQ(list.AnyLactation(), row.lactating);
        EXPECT_EQ(mob.IsLactatingCows(), row.lactating);
        // The matings stay as they are, so the answer turns false through the sex alone.
        mob.MobClass().Sex().SetSex(TSexType::sxDairyBull);
        EXPECT_FALSE(mob.IsLactatingCows());
    }
}

TEST_F(EventLookupsTest, TheMobListCountsItsMobsOfLactatingCows) {
    EXPECT_EQ(m_enterprise->Mobs().LactatingCowMobCount(), 0);
    matingCalving(date(2021, 3, 1));
    // The new mob has no matings, so it leaves the count at 1.
    TMob& other = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    EXPECT_EQ(m_enterprise->Mobs().LactatingCowMobCount(), 1);
    // A mating carried in the opening purchase is enough to count the second mob; nothing is added
    // to its list.
    calvingIn(*other.Events().Initial().Matings().AddMating(), date(2020, 7, 1), true);
    EXPECT_EQ(m_enterprise->Mobs().LactatingCowMobCount(), 2);
}

}  // namespace
}  // namespace verdane::test
