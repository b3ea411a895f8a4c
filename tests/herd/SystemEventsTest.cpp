/*
 * Drives one mob's event list through UpdateSystemEvents and checks which events it makes, keeps,
 * changes and deletes. The events an update makes carry the Temporary flag, and the helpers pick
 * them out by that flag, so user events can share the list. The first fixture covers the six
 * events of each month in the run; the calf fixtures add calving records to the mob and look for
 * the weanings and sales that result. Tests change a record, a date or the run between updates,
 * then compare UIDs or pointers to tell a reused event from a new one.
 */
#include "Common/MonthCodeSeries.h"
#include "MobTestSupport.h"
#include "herd/CalvingIn.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "model/Stability.h"
#include "stock/MobClass.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace verdane::test {
namespace {

class SystemEventsTest : public MobFixture {
protected:
    ScratchSettings m_settings;

    // Selects by the Temporary flag and keeps the list's order, which tests rely on when they
    // index the result. The pointers still belong to the list, so an update that deletes an event
    // leaves an earlier result stale.
    std::vector<TMobEvent*> systemEvents() {
        std::vector<TMobEvent*> found;
        for (int i = 0; i < events().Count(); ++i)
            if (events().GetEvent(i)->Temporary()) found.push_back(events().GetEvent(i));
        return found;
    }
    // A set makes the comparison independent of list order, and a UID given to two events would
    // shrink it.
    std::set<std::int32_t> uids() {
        std::set<std::int32_t> found;
        for (TMobEvent* event : systemEvents()) found.insert(event->UID());
        return found;
    }
    static int dayOfMonth(double when) {
        int year = 0, month = 0, day = 0;
        DecodeDate(when, year, month, day);
        return day;
    }
};

TEST_F(SystemEventsTest, SixLockedEventsAMonthOnTheThirdsBoundaries) {
    events().UpdateSystemEvents();
    const std::vector<TMobEvent*> made = systemEvents();
    // The run is twelve months from June 2020 and each month has three thirds, each with an
    // opening and a closing event: 12 x 3 x 2 = 72.
    ASSERT_EQ(made.size(), 72u);
    // The same total for the whole list shows that it holds nothing but system events at this
    // point.
    EXPECT_EQ(events().Count(), 72);

    std::map<std::int32_t, std::multiset<int>> daysByMonth;
    std::map<TMobEventType, int> kinds;
    int editable = 0;
    for (TMobEvent* event : made) {
        // A multiset keeps repeated days, so two events wrongly sharing a day would show as a
        // duplicate instead of vanishing.
        daysByMonth[event->MonthCode()].insert(dayOfMonth(event->EventDate()));
        ++kinds[event->EventType()];
        EXPECT_FALSE(event->CanDelete1());
        EXPECT_FALSE(event->Marked());
        // The opening of the run's first day is the one system event the user may edit; the
        // openings of later months are locked like the rest.
        if (event->CanEdit()) {
            ++editable;
            EXPECT_EQ(event->EventType(), TMobEventType::etMonthInitial);
            EXPECT_EQ(event->EventDate(), date(2020, 6, 1));
        }
    }
    EXPECT_EQ(editable, 1);
    EXPECT_EQ(kinds[TMobEventType::etMonthInitial], 12);
    // Each month has two inner boundaries, so openings on the 11th and 21st give 2 x 12 = 24, and
    // closings on the 10th and 20th give another 24.
    EXPECT_EQ(kinds[TMobEventType::etSubMonthInitial], 24);
    EXPECT_EQ(kinds[TMobEventType::etSubMonthFinal], 24);
    EXPECT_EQ(kinds[TMobEventType::etMonthFinal], 12);
    ASSERT_EQ(daysByMonth.size(), 12u);
    EXPECT_EQ(daysByMonth[202006], (std::multiset<int>{1, 10, 11, 20, 21, 30}));
    // The last third takes whatever the month has left: it closes on the 28th here, on the 30th in
    // June and on the 31st in December.
    EXPECT_EQ(daysByMonth[202102], (std::multiset<int>{1, 10, 11, 20, 21, 28}));
    EXPECT_EQ(daysByMonth[202012], (std::multiset<int>{1, 10, 11, 20, 21, 31}));

    // The month's closing is found again under its code.
    TMobEvent* closing = events().FindByUID(events().MonthFinalUID(3).GetByCode(202102));
    // The UID series are indexed by third, counted from 1, and then by month code, so closing 3 of
    // 202102 is 28 February 2021.
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->EventDate(), date(2021, 2, 28));
    EXPECT_EQ(closing->EventType(), TMobEventType::etMonthFinal);
    // The sets see them.
    EXPECT_EQ(events().GetMonthByCode(202009, 0).Count(), 6);
}

// An update looks up the stored UID of each boundary and brings that event up to date in place.
// What it does not own, such as an entered number, survives, while the lock is put back.
TEST_F(SystemEventsTest, UpdatingAgainReusesTheEventsByUID) {
    events().UpdateSystemEvents();
    const std::set<std::int32_t> first = uids();
    auto* opening =
        static_cast<TAcquire*>(events().FindByUID(events().MonthInitialUID(2).GetByCode(202008)));
    ASSERT_NE(opening, nullptr);
    // The two changes are meant to fare differently: the number 7 must outlive the update, the
    // edit permission must not.
    opening->SetNumber(7);
    opening->SetCanEdit(true);
    events().UpdateSystemEvents();
    EXPECT_EQ(uids(), first);
    EXPECT_EQ(events().Count(), 72);
    // Finding the same pointer in the list proves that the object itself was kept, not replaced by
    // one with an equal UID.
    EXPECT_NE(events().IndexOf(opening), -1);
    EXPECT_EQ(opening->Number(), 7);
    EXPECT_FALSE(opening->CanEdit());
}

// A stored UID is not enough for reuse: the event must still stand on its boundary. One moved from
// 11 to 14 August is dropped, and a new one is made on the 11th.
TEST_F(SystemEventsTest, AReDatedEventHasANewIdentityAndIsMadeAgain) {
    events().UpdateSystemEvents();
    TMobEvent* moved = events().FindByUID(events().MonthInitialUID(2).GetByCode(202008));
    ASSERT_NE(moved, nullptr);
    // The UID is copied now because the event leaves the list in the next update and must not be
    // read through its pointer afterwards.
    const std::int32_t before = moved->UID();
    moved->SetEventDate(date(2020, 8, 14));
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 72);
    EXPECT_EQ(events().IndexOf(moved), -1);
    TMobEvent* again = events().FindByUID(events().MonthInitialUID(2).GetByCode(202008));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->UID(), before);
    EXPECT_EQ(again->EventDate(), date(2020, 8, 11));
}

TEST_F(SystemEventsTest, TheEventsFollowTheRunsLength) {
    events().UpdateSystemEvents();
    const std::set<std::int32_t> first = uids();
    // Eleven months need 11 x 6 = 66 events, so the six of May 2021 are deleted, not left behind
    // outside the run.
    setRun(202006, 11);
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 66);
    EXPECT_EQ(events().GetMonthByCode(202105, 0).Count(), 0);
    setRun(202006, 13);
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 78);
    EXPECT_EQ(events().GetMonthByCode(202106, 0).Count(), 6);
    int kept = 0;
    for (std::int32_t uid : uids()) kept += first.count(uid) ? 1 : 0;
    // The 78 events of the thirteen months are 66 that lasted through both changes and 12 new
    // ones. May 2021 is back in the run, but its events were deleted in between and return under
    // new UIDs.
    EXPECT_EQ(kept, 66);
}

TEST_F(SystemEventsTest, UserEventsStayAndStaleSystemEventsGo) {
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 9, 10));
    sale.Sell().SetNumber(4);
    // A weaning the system made in an earlier update and does not make again.
    TMobEvent& stale = *events().AddEventByType(TMobEventType::etWeanIn);
    stale.SetEventDate(date(2020, 9, 10));
    // The flag alone hands this event to the system: without it the weaning would count as the
    // user's and would stay.
    stale.SetTemporary(true);
    // A stored UID that names the user's sale does not take it over.
    events().MonthFinalUID(1).SetByCode(202009, sale.UID());

    events().UpdateSystemEvents();
    // 72 boundary events and the sale make 73; the stale weaning is gone.
    EXPECT_EQ(events().Count(), 73);
    EXPECT_NE(events().IndexOf(&sale), -1);
    EXPECT_EQ(events().IndexOf(&stale), -1);
    EXPECT_FALSE(sale.Temporary());
    EXPECT_TRUE(sale.CanDelete1());
    EXPECT_EQ(sale.EventDate(), date(2020, 9, 10));
    EXPECT_EQ(sale.Sell().Number(), 4);
    // The update replaces the stored UID with that of a closing event it made itself, so the
    // boundary is filled although its series pointed at the sale.
    EXPECT_NE(events().MonthFinalUID(1).GetByCode(202009), sale.UID());
    // September holds its six boundary events and the user's sale.
    EXPECT_EQ(events().GetMonthByCode(202009, 0).Count(), 7);
}

// Marks are set on the user's event and on the 72 system events, so the loop over the whole list
// would catch a clearing that skipped either kind.
TEST_F(SystemEventsTest, UnmarkAllClearsEveryMark) {
    TMobEvent& user = *events().AddEventByType(TMobEventType::etSale);
    user.SetMarked(true);
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 73);
    for (TMobEvent* event : systemEvents()) event->SetMarked(true);
    events().UnmarkAll();
    for (int i = 0; i < events().Count(); ++i) EXPECT_FALSE(events().GetEvent(i)->Marked());
}

// A calf mob weaning the calves of two mother mobs, by the settings of the given text.
class CalfEventsTest : public SystemEventsTest {
protected:
    // m_daily is built after the base class's m_settings and destroyed before it, so the two
    // settings objects nest. The fixture's own mob takes the calves, and the two added mobs are
    // the mothers.
    explicit CalfEventsTest(const std::string& settingsIni = {}) : m_daily(settingsIni) {
        m_mob->Names().SetByCode(202006, "Calves");
        m_cows = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_cows->Names().SetByCode(202006, "Cows");
        m_heifers = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_heifers->Names().SetByCode(202006, "Heifers");
    }
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
    // A record of its own (another of the same day when one exists), with an entered number and
    // weight.
    TCalfRecord& calves(std::int32_t on, TMob& mother, std::int32_t number, float weight) {
        TCalfRecord& record = *m_mob->CalvingIn().AddRecord();
        record.SetDateInt(on);
        // The number goes in twice, as the model's count by mother and as the entered total. A
        // test can therefore zero the entered number while the model's count stays.
        record.Sources().FindOrCreatebyMob(&mother).NumModel += number;
        record.NumActual().SetValue(number);
        record.WtActual().SetValue(weight);
        return record;
    }
    // The cast is unchecked, so the kind passed must be the one that belongs to Event. User events
    // of the same kind are left out because the search starts from systemEvents.
    template <class Event>
    std::vector<Event*> made(TMobEventType kind) {
        std::vector<Event*> found;
        for (TMobEvent* event : systemEvents())
            if (event->EventType() == kind) found.push_back(static_cast<Event*>(event));
        return found;
    }
    std::vector<TWeanIn*> weanings() { return made<TWeanIn>(TMobEventType::etWeanIn); }
    std::vector<TSale*> sales() { return made<TSale>(TMobEventType::etSale); }
    static void expectLockedCalfEvent(const TMobEvent& event) {
        EXPECT_TRUE(event.Temporary());
        EXPECT_FALSE(event.CanEdit());
        EXPECT_FALSE(event.CanDelete1());
        EXPECT_FALSE(event.Marked());
        EXPECT_EQ(event.Comment(), "(edit via numbers screen)");
    }

    ScratchSettings m_daily;
    TMob* m_cows = nullptr;
    TMob* m_heifers = nullptr;
};

// Turns on daily calf transfers, which group calves by day of birth record and not by third of the
// month.
class DailyCalfEventsTest : public CalfEventsTest {
protected:
    DailyCalfEventsTest() : CalfEventsTest("[GENERAL]\ndailycalftransfers=1\n") {}
};

// Calves of a third are pooled into one weaning dated on its last day, with weight averaged by
// number. The records of 3 and 7 August give 3 + 1 = 4 calves of (3 x 40 + 1 x 44) / 4 = 41.
TEST_F(CalfEventsTest, EachThirdWithCalvesGivesOneWeaningOnItsLastDay) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    calves(day(2020, 8, 3), *m_cows, 3, 40);
    calves(day(2020, 8, 7), *m_heifers, 1, 44);
    calves(day(2020, 8, 25), *m_cows, 2, 35);
    // A record that has no calves must not give a weaning, which is why two are expected from
    // three thirds with records.
    calves(day(2020, 9, 12), *m_cows, 0, 35);
    // Settled first, so that the unstable state found after the update can be put down to the
    // weanings it made.
    m_root.Stability().Weaning().MakeStable();
    events().UpdateSystemEvents();

    const std::vector<TWeanIn*> found = weanings();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(events().Count(), 74);
    struct Expected {
        double on;
        std::int32_t number;
        float weight;
        std::string birthMob;
    };
    // Two mothers in one third are summed up as a count, while a single mother is given by name.
    const Expected expected[] = {{date(2020, 8, 10), 4, 41, "[2 mobs]"},
                                 {date(2020, 8, 31), 2, 35, "Cows"}};
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        const TWeanIn& weaning = *found[i];
        EXPECT_EQ(weaning.EventDate(), expected[i].on);
        EXPECT_EQ(weaning.Number(), expected[i].number);
        EXPECT_FLOAT_EQ(weaning.LiveWt(), expected[i].weight);
        EXPECT_FLOAT_EQ(weaning.LiveCV(), 0.15f);
        EXPECT_EQ(weaning.BirthMob(), expected[i].birthMob);
        EXPECT_TRUE(weaning.IsFemale1());
        expectLockedCalfEvent(weaning);
    }
    EXPECT_TRUE(m_root.Stability().Weaning().Unstable());
    EXPECT_EQ(events().GetMonthByCode(202008, 0).Count(), 8);

    // Made again: the same events, and no new weaning to unsettle the run.
    m_root.Stability().Weaning().MakeStable();
    events().UpdateSystemEvents();
    // Equal pointers mean reuse, and the number below is still 4, not 8, so the update refills a
    // weaning instead of adding to it.
    EXPECT_EQ(weanings(), found);
    EXPECT_EQ(found[0]->Number(), 4);
    EXPECT_TRUE(m_root.Stability().Weaning().Stable());
}

TEST_F(CalfEventsTest, WeaningsNoLongerProducedAreDeleted) {
    TCalfRecord& early = calves(day(2020, 8, 3), *m_cows, 3, 40);
    calves(day(2020, 9, 25), *m_cows, 2, 35);
    events().UpdateSystemEvents();
    ASSERT_EQ(weanings().size(), 2u);
    TWeanIn* late = weanings()[1];

    // The model still counts three calves from the cows, but an entered zero overrules it and the
    // weaning goes.
    early.NumActual().SetValue(0);
    events().UpdateSystemEvents();
    EXPECT_EQ(weanings(), std::vector<TWeanIn*>{late});
    EXPECT_EQ(events().Count(), 73);

    // The herd run gives records model numbers without notice; the periods are read afresh.
    TCalfRecord& later = *m_mob->CalvingIn().AddRecord();
    // With neither an entered number nor a model number, the record gives no weaning yet.
    later.SetDateInt(day(2020, 10, 15));
    events().UpdateSystemEvents();
    EXPECT_EQ(weanings(), std::vector<TWeanIn*>{late});
    // No number is entered here, so the model's count is used: two calves on 15 October fall in
    // the second third, which closes on the 20th.
    later.Sources().FindOrCreatebyMob(m_heifers).NumModel = 2;
    events().UpdateSystemEvents();
    ASSERT_EQ(weanings().size(), 2u);
    EXPECT_EQ(weanings()[1]->EventDate(), date(2020, 10, 20));
    EXPECT_EQ(weanings()[1]->Number(), 2);
    EXPECT_EQ(weanings()[1]->BirthMob(), "Heifers");
    later.Sources().ClearFromMob(m_heifers);
    events().UpdateSystemEvents();
    EXPECT_EQ(weanings(), std::vector<TWeanIn*>{late});
}

// The two records of 3 August merge into 5 calves of (3 x 40 + 2 x 35) / 5 = 38, while the next
// day keeps a weaning of its own.
TEST_F(DailyCalfEventsTest, RecordsOfOneDayAccumulateIntoOneWeaning) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    calves(day(2020, 8, 3), *m_cows, 3, 40);
    calves(day(2020, 8, 3), *m_heifers, 2, 35);
    calves(day(2020, 8, 4), *m_heifers, 1, 30);
    m_root.Stability().Weaning().MakeStable();
    events().UpdateSystemEvents();

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const std::vector<TWeanIn*> found = weanings();
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0]->EventDate(), date(2020, 8, 3));
        EXPECT_EQ(found[0]->Number(), 5);
        EXPECT_FLOAT_EQ(found[0]->LiveWt(), 38);
        // In daily mode the mothers' names are run together, unlike the count used when weaning by
        // thirds.
        EXPECT_EQ(found[0]->BirthMob(), "CowsHeifers");
        EXPECT_FLOAT_EQ(found[0]->LiveCV(), 0.15f);
        EXPECT_FALSE(found[0]->IsFemale1());
        expectLockedCalfEvent(*found[0]);
        EXPECT_EQ(found[1]->EventDate(), date(2020, 8, 4));
        EXPECT_EQ(found[1]->Number(), 1);
        EXPECT_FLOAT_EQ(found[1]->LiveWt(), 30);
        EXPECT_EQ(found[1]->BirthMob(), "Heifers");
        // Updating again starts every day afresh rather than adding to it.
        events().UpdateSystemEvents();
    }
    EXPECT_TRUE(m_root.Stability().Weaning().Unstable());
}

TEST_F(DailyCalfEventsTest, ADayWithoutCalvesLosesItsWeaning) {
    TCalfRecord& first = calves(day(2020, 8, 3), *m_cows, 3, 40);
    calves(day(2020, 8, 4), *m_heifers, 1, 30);
    events().UpdateSystemEvents();
    ASSERT_EQ(weanings().size(), 2u);
    TWeanIn* kept = weanings()[1];
    first.NumActual().SetValue(0);
    events().UpdateSystemEvents();
    EXPECT_EQ(weanings(), std::vector<TWeanIn*>{kept});
    EXPECT_EQ(events().Count(), 73);
}

// The sale date decides the third: arrivals of 3 and 5 August are sold on the 7th and 9th, so on
// the 10th; those of the 8th are due on the 12th, so on the 20th.
TEST_F(CalfEventsTest, BobbyCalvesAreSoldByThirdOnlyWhenTheMobSellsThem) {
    TCalfRecord& first = calves(day(2020, 8, 3), *m_cows, 3, 40);
    TCalfRecord& second = calves(day(2020, 8, 5), *m_cows, 1, 40);
    // Sold four days after arriving: in the next third.
    calves(day(2020, 8, 8), *m_cows, 2, 36);
    events().UpdateSystemEvents();
    EXPECT_TRUE(sales().empty());

    m_mob->SetSellBobbies(true);
    first.PriceActual().SetValue(60);
    second.PriceActual().SetValue(60);
    events().UpdateSystemEvents();
    const std::vector<TSale*> found = sales();
    ASSERT_EQ(found.size(), 2u);
    struct Expected {
        double on;
        std::int32_t number;
        float weight;
    };
    const Expected expected[] = {{date(2020, 8, 10), 4, 40}, {date(2020, 8, 20), 2, 36}};
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        const TSale& sale = *found[i];
        EXPECT_EQ(sale.EventDate(), expected[i].on);
        EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtRandom);
        EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svNumber);
        EXPECT_EQ(sale.Sell().Number(), expected[i].number);
        EXPECT_FLOAT_EQ(sale.ActualSoldLiveWt(), expected[i].weight);
        EXPECT_EQ(sale.SaleDest(), TSaleDest::sdWorks);
        expectLockedCalfEvent(sale);
    }
    EXPECT_FLOAT_EQ(found[0]->ActualPricePerHead(), 60);
    // All three records arrive in the first third, so one weaning stands against two sales: 72 + 2
    // + 1 = 75 events.
    EXPECT_EQ(weanings().size(), 1u);
    EXPECT_EQ(events().Count(), 75);

    events().UpdateSystemEvents();
    EXPECT_EQ(sales(), found);
    m_mob->SetSellBobbies(false);
    events().UpdateSystemEvents();
    EXPECT_TRUE(sales().empty());
    // Switching the setting off removes both sales but leaves the weaning, hence 73.
    EXPECT_EQ(events().Count(), 73);
}

// The user's sale and weaning share kind and date with those the system makes for 10 August.
// Matching by kind and date alone would overwrite them, so both pairs must stand side by side.
TEST_F(CalfEventsTest, TheUsersEventsOnCalfDaysKeepTheirOwnRules) {
    m_mob->SetSellBobbies(true);
    calves(day(2020, 8, 3), *m_cows, 3, 40);
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 8, 10));
    sale.SetRuleType(TSaleRuleType::rtAboveWt);
    sale.Sell().SetVerb(TSaleVerb::svNumber);
    sale.Sell().SetNumber(7);
    sale.SetSaleDest(TSaleDest::sdStore);
    auto& weaning = static_cast<TWeanIn&>(*events().AddEventByType(TMobEventType::etWeanIn));
    weaning.SetEventDate(date(2020, 8, 10));
    weaning.SetNumber(9);

    const auto expectTheUsers = [](const TSale& s, const TWeanIn& w) {
        EXPECT_FALSE(s.Temporary());
        EXPECT_TRUE(s.CanDelete1());
        EXPECT_EQ(s.RuleType(), TSaleRuleType::rtAboveWt);
        EXPECT_EQ(s.Sell().Number(), 7);
        EXPECT_EQ(s.SaleDest(), TSaleDest::sdStore);
        EXPECT_EQ(s.Comment(), "");
        EXPECT_FALSE(w.Temporary());
        EXPECT_EQ(w.Number(), 9);
        EXPECT_EQ(w.BirthMob(), "");
    };
    events().UpdateSystemEvents();
    // 72 boundary events, the user's two and the system's two.
    EXPECT_EQ(events().Count(), 76);
    expectTheUsers(sale, weaning);
    ASSERT_EQ(sales().size(), 1u);
    EXPECT_EQ(sales()[0]->Sell().Number(), 3);
    ASSERT_EQ(weanings().size(), 1u);
    EXPECT_EQ(weanings()[0]->Number(), 3);

    EmptyLaterBodies bodies{{"FMatings"}};
    LegacyBodiesOverride useBodies{bodies};
    MemoryStream saved;
    events().WriteStream2(saved);
    saved.Seek(0);
    events().ReadStream2(saved);
    // Of the 76 events the two from the user come back: temporary events are not stored, and the
    // next update makes them again.
    ASSERT_EQ(events().Count(), 2);
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 76);
    // The list was read afresh, so the earlier references are not used again. A system sale stands
    // on the same day, and the lookup is expected to give the user's.
    const auto* readSale =
        static_cast<const TSale*>(events().FindEventOn(TMobEventType::etSale, date(2020, 8, 10)));
    const auto* readWeaning = static_cast<const TWeanIn*>(
        events().FindEventOn(TMobEventType::etWeanIn, date(2020, 8, 10)));
    ASSERT_NE(readSale, nullptr);
    ASSERT_NE(readWeaning, nullptr);
    expectTheUsers(*readSale, *readWeaning);
    EXPECT_EQ(sales().size(), 1u);
    EXPECT_EQ(weanings().size(), 1u);
}

}  // namespace
}  // namespace verdane::test
