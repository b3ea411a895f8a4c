/*
 * Drives the events list of a mob: selecting a mob or an arrival, dating and adding new events
 * with their follow-ups, choosing the detail for the selection, and deleting. The fixture's add()
 * puts an event straight into the mob, while the New and Delete calls go through the list; the
 * tests then read the mob's events back. The list takes in outside changes through SetSelObject
 * and Refresh, so set-up comes before one of these. A counter on OnChange shows which commands
 * report a change and that selecting does not.
 */
#include "screens/18-herd/events/FrameEvents.h"

#include "Common/UndoClock.h"
#include "FrameEventsTestSupport.h"
#include "farm/RemoteMob.h"
#include "herd/BCS.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MgtEvent.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "platform/clock/Clock.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The list starts with no object, so a test can first set up the mob, the run or the menu and then
// call SetSelObject. settings is declared before list and is therefore destroyed after it, which
// keeps it there for as long as the list lives.
class FrameEventsTest : public MobFixture {
protected:
    FrameEventsTest() {
        m_farm.SetName("Home");
        m_mob->Names().SetByCode(202006, "Cows");
        list.OnChange = [this](TFrameEvents&) { ++changes; };
    }

    template <class Event>
    Event& add(double when) {
        // The cast is valid because AddEvent is given the Info of the very class that is cast to.
        // The sets are refreshed after the date is set, so that lookups find the event at its
        // date.
        auto& event = static_cast<Event&>(*events().AddEvent(Event::Info));
        event.SetEventDate(when);
        events().RefreshSets();
        return event;
    }
    // The dates of the mob's stored dry-off events of a state, in date order.
    std::vector<double> dryOffDates(TDryOffState state) {
        std::vector<double> out;
        for (int i = 0; i < events().Count(); ++i)
            if (auto* dryOff = dynamic_cast<TNewDryOff*>(events().GetEvent(i));
                dryOff && dryOff->NewState() == state)
                out.push_back(dryOff->EventDate());
        std::sort(out.begin(), out.end());
        return out;
    }
    TDairyMating* firstMating() {
        for (TMobEvent* event : events().All().Events())
            if (auto* mating = dynamic_cast<TDairyMating*>(event)) return mating;
        return nullptr;
    }
    bool itemVisible(const char* name) {
        return list.mnuNew().Item(NewEventItemIndex(name)).Visible;
    }

    ScratchSettings settings;
    EveryEventList list;
    int changes = 0;
};

// The list and the detail bases are found by name, under their bases; only the details are made
// from the registry, the list being abstract.
TEST(EventScreenClasses, TheListAndTheDetailBasesAreRegisteredByName) {
    struct Row {
        const char* name;
        const TFrameDisplayClass& viewClass;
        const TFrameDisplayClass& base;
        bool creatable;
    };
    const Row rows[] = {
        {"TFrameEvents", TFrameEvents::Class(), TFrameDisplay::Class(), false},
        {"TFrameEventProperties", TFrameEventProperties::Class(), TFrameDisplay::Class(), true},
        {"TFrameTransactionProperties", TFrameTransactionProperties::Class(),
         TFrameEventProperties::Class(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TFrameDisplayClass* found = FindFrameDisplayClass(row.name);
        ASSERT_EQ(found, &row.viewClass);
        EXPECT_EQ(found->Base, &row.base);
        // Create has to be tested before it is called, since the abstract list has none. ASSERT,
        // where EXPECT would go on, keeps a wrong row from reaching the call below.
        ASSERT_EQ(static_cast<bool>(found->Create), row.creatable);
        if (!row.creatable) continue;
        const std::unique_ptr<TFrameDisplay> made = found->Create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(&made->ClassType(), &row.viewClass);
    }
}

TEST(NewEventItems, TheTableHoldsTheItemsInTheirOrder) {
    const auto& items = NewEventItems();
    ASSERT_EQ(items.size(), 24u);
    EXPECT_STREQ(items[0].Hint, "New Sale");
    EXPECT_STREQ(items[8].Caption, "Mating (Spr. Calving)");
    EXPECT_STREQ(items[9].Caption, "Mating (Aut. Calving)");
    EXPECT_STREQ(items[23].Caption, "Farmlet Transfer");
    EXPECT_STREQ(items[23].Hint, "");
    int hidden = 0;
    for (const auto& item : items) hidden += item.VisibleAtCreation ? 0 : 1;
    EXPECT_EQ(hidden, 8);
    EXPECT_EQ(NewEventItemIndex("itmNewBringBack"), 22);
    EXPECT_EQ(NewEventItemIndex("itmNewNothing"), -1);
}

TEST_F(FrameEventsTest, DefaultDatesByMonthThirdAndToday) {
    // Sub codes 1 to 3 pick a third of the month, dated the 6th, 16th or 26th, and 0 takes the
    // whole month, dated the 16th. Without a month code the date is today moved into the display
    // range: 31 January 2025 becomes 31 January 2021. The day is cut to the month's length, so 29
    // February 2024 becomes 28 February 2021.
    const struct {
        const char* name;
        int monthCode;
        int subCode;
        double today;
        double expected;
    } rows[] = {
        {"third 3 of February", 202102, 3, date(2021, 1, 31), date(2021, 2, 26)},
        {"whole month", 202008, 0, date(2021, 1, 31), date(2020, 8, 16)},
        {"first third", 202008, 1, date(2021, 1, 31), date(2020, 8, 6)},
        {"second third", 202008, 2, date(2021, 1, 31), date(2020, 8, 16)},
        {"today in the display range's January", 0, 0, date(2025, 1, 31), date(2021, 1, 31)},
        {"29 February in a common year", 0, 0, date(2024, 2, 29), date(2021, 2, 28)},
    };
    list.SetSelObject(m_mob);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClockOverride clock(row.today);
        list.SetMonthCode(row.monthCode);
        list.SetSubCode(row.subCode);
        EXPECT_EQ(list.DefaultEventDate(), row.expected);
    }
}

TEST_F(FrameEventsTest, ADisplayRangeWithoutTodaysMonthDatesInItsFirstMonth) {
    // Three months from June 2020 hold no January, so today's month cannot be placed and the first
    // month is used. The 31st is cut to June's length, giving 30 June.
    m_farm.FarmCal()->Display()->SetCount(3);
    list.SetSelObject(m_mob);
    ClockOverride clock(date(2025, 1, 31));
    EXPECT_EQ(list.DefaultEventDate(), date(2020, 6, 30));
}

TEST_F(FrameEventsTest, NewArrivalsTakeTheVariationOfTheMobsAge) {
    const struct {
        int age;
        float cv;
    } rows[] = {{7, 0.15f}, {8, 0.14f}, {9, 0.13f}, {10, 0.12f}, {11, 0.11f}, {12, 0.10f}};
    useHerdRun();
    m_mob->SetMixedAge(false);
    events().Initial().SetNumber(50);
    list.SetMonthCode(202006);
    list.SetSubCode(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.age);
        m_mob->SetStartAge(row.age);
        // Passing null first makes the next call a real change of object, so the list works from
        // the mob's new age and not from what it had.
        list.SetSelObject(nullptr);
        list.SetSelObject(m_mob);
        list.NewPurchase();
        auto* purchase = dynamic_cast<TPurchase*>(list.SelEvent());
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(purchase->EventDate(), date(2020, 6, 6));
        EXPECT_EQ(purchase->LiveCV(), row.cv);
    }
    // The mob is still at age 12, where a purchase gets 0.10, yet the weaning gets 0.15: it does
    // not take the purchase's value.
    list.NewWeaning();
    auto* weaning = dynamic_cast<TWeanIn*>(list.SelEvent());
    ASSERT_NE(weaning, nullptr);
    EXPECT_EQ(weaning->LiveCV(), 0.15f);
    // Six purchases and one weaning make seven; selecting and deselecting the mob is not reported
    // as a change.
    EXPECT_EQ(changes, 7);
}

TEST_F(FrameEventsTest, MatingsAndTheirFollowUps) {
    // An empty vector means that no event of that kind may exist. From 19 October 2020, 549 and
    // 579 days lead to 21 April and 21 May 2022, inside a run of 36 months from June 2020 but past
    // one of 12. A single-age mob then gets no follow-ups, while a mixed-age mob gets them on the
    // same days a year earlier, in 2021. If it already has a drying-off, as on 1 July 2020, no
    // second one is added, but the reduction still is.
    const struct {
        const char* name;
        const char* item;
        int runMonths;
        bool isMixedAge;
        bool hadDryOff;
        double mating;
        std::vector<double> onceADay;
        std::vector<double> dry;
    } rows[] = {
        {"spring",
         "itmNewMating1",
         36,
         false,
         false,
         date(2020, 10, 19),
         {date(2020, 10, 19) + 549},
         {date(2020, 10, 19) + 579}},
        {"autumn",
         "itmNewMating2",
         36,
         false,
         false,
         date(2020, 6, 15),
         {date(2020, 6, 15) + 574},
         {date(2020, 6, 15) + 584}},
        {"past the run, single age", "itmNewMating1", 12, false, false, date(2020, 10, 19), {}, {}},
        {"past the run, mixed age",
         "itmNewMating1",
         12,
         true,
         false,
         date(2020, 10, 19),
         {date(2021, 4, 21)},
         {date(2021, 5, 21)}},
        {"mixed age that had a dry-off",
         "itmNewMating1",
         12,
         true,
         true,
         date(2020, 10, 19),
         {date(2021, 4, 21)},
         {date(2020, 7, 1)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The list lets go of the mob before its events are closed, so it holds no selected event
        // or detail for one that is gone.
        list.SetSelObject(nullptr);
        while (events().Count() > 0) events().CloseItem(0);
        events().RefreshSets();
        setRun(202006, row.runMonths);
        m_mob->SetMixedAge(row.isMixedAge);
        if (row.hadDryOff) add<TNewDryOff>(date(2020, 7, 1)).SetNewState(TDryOffState::dosDry);
        list.SetSelObject(m_mob);
        const int before = changes;
        list.runNewItem(NewEventItemIndex(row.item));
        // One command gives one notification, though it may have added a mating and two dry-offs.
        EXPECT_EQ(changes, before + 1);
        TDairyMating* mating = firstMating();
        ASSERT_NE(mating, nullptr);
        EXPECT_EQ(list.SelEvent(), mating);
        EXPECT_TRUE(mating->Mated());
        EXPECT_EQ(mating->EventDate(), row.mating);
        EXPECT_TRUE(m_mob->HasNewMating());
        EXPECT_EQ(dryOffDates(TDryOffState::dosOAD), row.onceADay);
        EXPECT_EQ(dryOffDates(TDryOffState::dosDry), row.dry);
    }
}

TEST_F(FrameEventsTest, AMatingOfTheOpeningHistoryIsDatedBeforeTheRun) {
    TPurchase& opening = events().Initial();
    opening.SetNumber(120);
    list.SetSelObject(&opening);
    // Selecting an arrival instead of the mob makes the list edit that arrival's mating history.
    // The item then adds to its Matings(), and the date is a year before the one a mob gets: 19
    // October 2019, not 2020.
    ASSERT_TRUE(list.HistoryOnly());
    list.runNewItem(NewEventItemIndex("itmNewMating1"));
    ASSERT_EQ(opening.Matings().Count(), 1);
    TDairyMating* mating = opening.Matings().GetMating(0);
    EXPECT_EQ(list.SelEvent(), mating);
    EXPECT_EQ(mating->EventDate(), date(2019, 10, 19));
    EXPECT_EQ(mating->NumMated(), 120);
    // Both follow-ups fall inside the run: 19 October 2019 + 549 and + 579 days.
    EXPECT_EQ(dryOffDates(TDryOffState::dosOAD), std::vector<double>{date(2021, 4, 20)});
    EXPECT_EQ(dryOffDates(TDryOffState::dosDry), std::vector<double>{date(2021, 5, 20)});
    EXPECT_EQ(changes, 1);
}

TEST_F(FrameEventsTest, AnotherArrivalsHistoryGetsTheMatingAloneAndLosesItOnDelete) {
    // The purchase is in September and its history mating is dated 15 June 2020, before the cows
    // arrive. Unlike the opening's mating, this one brings no reduction or drying-off into the
    // mob's events.
    TPurchase& purchase = add<TPurchase>(date(2020, 9, 1));
    purchase.SetNumber(30);
    list.SetSelObject(&purchase);
    list.runNewItem(NewEventItemIndex("itmNewMating2"));
    ASSERT_EQ(purchase.Matings().Count(), 1);
    TDairyMating* mating = purchase.Matings().GetMating(0);
    EXPECT_EQ(mating->EventDate(), date(2020, 6, 15));
    EXPECT_EQ(mating->NumMated(), 30);
    EXPECT_TRUE(dryOffDates(TDryOffState::dosOAD).empty());
    EXPECT_TRUE(dryOffDates(TDryOffState::dosDry).empty());

    list.Refresh();
    // The purchase itself is an event of the mob, yet it is not listed: the list of a history
    // holds its matings alone, shown with picture 20.
    ASSERT_EQ(list.MenuPanel1().Count(), 1);
    EXPECT_EQ(list.MenuPanel1().GetItem(0).ImageIndex(), 20);
    EXPECT_EQ(list.MenuPanel1().GetItem(0).Caption(), mating->DatedShortCaption());
    EXPECT_EQ(list.SelEvent(), mating);
    list.DeleteEvent();
    EXPECT_EQ(purchase.Matings().Count(), 0);
    EXPECT_EQ(list.SelEvent(), nullptr);
    EXPECT_EQ(events().Count(), 1);
}

TEST_F(FrameEventsTest, ALockedListOffersNeitherNewNorDelete) {
    add<TSale>(date(2020, 7, 1));
    list.SetSelObject(m_mob);
    EXPECT_TRUE(list.btnNew2().Enabled());
    EXPECT_TRUE(list.btnDelete2().Enabled());
    list.SetLocked(true);
    EXPECT_FALSE(list.btnNew2().Enabled());
    EXPECT_FALSE(list.btnDelete2().Enabled());
    list.SetLocked(false);
    // The lock acts on both buttons at once, while a change to the event itself is picked up by
    // the next refresh. An event that may not be deleted still leaves New available.
    list.SelEvent()->SetCanDelete1(false);
    list.Refresh();
    EXPECT_TRUE(list.btnNew2().Enabled());
    EXPECT_FALSE(list.btnDelete2().Enabled());
}

TEST_F(FrameEventsTest, AnEmptyMobSelectsNothingAndHidesTheDetail) {
    list.SetSelObject(m_mob);
    EXPECT_EQ(list.MenuPanel1().Count(), 0);
    EXPECT_EQ(list.SelEvent(), nullptr);
    EXPECT_FALSE(list.DetailVisible());
    EXPECT_EQ(list.Detail(), nullptr);
}

TEST_F(FrameEventsTest, EachKindOfEventHasItsPicture) {
    const struct {
        const char* name;
        // The return type is written out on each lambda because a deduced one would drop the
        // reference and copy the event. Being functions, the rows add their events when make is
        // called and not while the table is built.
        std::function<TMobEvent&()> make;
        int image;
    } rows[] = {
        {"sale", [&]() -> TMobEvent& { return add<TSale>(date(2020, 7, 1)); }, 1},
        {"purchase", [&]() -> TMobEvent& { return add<TPurchase>(date(2020, 7, 2)); }, 2},
        {"transfer out", [&]() -> TMobEvent& { return add<TTransferOut>(date(2020, 7, 3)); }, 11},
        {"transfer in", [&]() -> TMobEvent& { return add<TTransferIn>(date(2020, 7, 4)); }, 10},
        {"weighing", [&]() -> TMobEvent& { return add<TWeight>(date(2020, 7, 5)); }, 16},
        {"management", [&]() -> TMobEvent& { return add<TMgtEvent>(date(2020, 7, 6)); }, 18},
        {"death", [&]() -> TMobEvent& { return add<TDeath>(date(2020, 7, 7)); }, 4},
        {"weaning", [&]() -> TMobEvent& { return add<TWeanIn>(date(2020, 7, 8)); }, 7},
        {"mating", [&]() -> TMobEvent& { return add<TDairyMating>(date(2020, 7, 9)); }, 8},
        {"condition", [&]() -> TMobEvent& { return add<TBCS>(date(2020, 7, 10)); }, 24},
        {"send off",
         [&]() -> TMobEvent& {
             // The direction picks the picture: 29 for sending off, 30 for bringing back and 27
             // for rdSetTo. The dry-offs below depend on their new state in the same way.
             auto& event = add<TRelocate>(date(2020, 7, 11));
             event.SetDirection(TRelocateDirection::rdSendOff);
             return event;
         },
         29},
        {"bring back",
         [&]() -> TMobEvent& {
             auto& event = add<TRelocate>(date(2020, 7, 12));
             event.SetDirection(TRelocateDirection::rdBringBack);
             return event;
         },
         30},
        {"set to",
         [&]() -> TMobEvent& {
             auto& event = add<TRelocate>(date(2020, 7, 13));
             event.SetDirection(TRelocateDirection::rdSetTo);
             return event;
         },
         27},
        {"dry off",
         [&]() -> TMobEvent& {
             auto& event = add<TNewDryOff>(date(2020, 7, 14));
             event.SetNewState(TDryOffState::dosDry);
             return event;
         },
         22},
        {"once a day",
         [&]() -> TMobEvent& {
             auto& event = add<TNewDryOff>(date(2020, 7, 15));
             event.SetNewState(TDryOffState::dosOAD);
             return event;
         },
         21},
        {"twice a day",
         [&]() -> TMobEvent& {
             auto& event = add<TNewDryOff>(date(2020, 7, 16));
             event.SetNewState(TDryOffState::dosTAD);
             return event;
         },
         23},
    };
    std::vector<std::pair<TMobEvent*, int>> expected;
    for (const auto& row : rows) expected.push_back({&row.make(), row.image});
    // Some rows change the direction or state after add() has already refreshed the sets, so these
    // are refreshed once more before the list reads them.
    events().RefreshSets();
    list.SetSelObject(m_mob);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        bool found = false;
        // Items are matched by the event they point to, not by position; found catches an event
        // that is missing from the list.
        for (int k = 0; k < list.MenuPanel1().Count(); ++k) {
            const TMenuPanelItem& item = list.MenuPanel1().GetItem(k);
            if (item.Data != expected[i].first) continue;
            found = true;
            EXPECT_EQ(item.ImageIndex(), expected[i].second);
            EXPECT_EQ(item.Caption(), expected[i].first->DatedShortCaption());
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(FrameEventsTest, ASelectedWeaningShowsAnEmptyDetailArea) {
    TWeanIn& weaning = add<TWeanIn>(date(2020, 7, 5));
    list.SetSelObject(m_mob);
    ASSERT_GE(list.MenuPanel1().Count(), 1);
    EXPECT_EQ(list.SelEvent(), &weaning);
    EXPECT_EQ(list.MenuPanel1().GetItem(list.selectedIndex()).ImageIndex(), 7);
    EXPECT_TRUE(list.DetailVisible());
    EXPECT_EQ(list.Detail(), nullptr);
}

TEST_F(FrameEventsTest, TheDetailFactoryCreatesReusesAndReplaces) {
    // The numbers are event types, 0 for a sale and 3 for a death. Two different classes are
    // registered, so going from a sale to a death needs a new detail, while going between two
    // sales does not.
    EventDetailRegistration sales(0, TFrameEventProperties::Class());
    EventDetailRegistration deaths(3, TFrameTransactionProperties::Class());
    TSale& first = add<TSale>(date(2020, 7, 1));
    TSale& second = add<TSale>(date(2020, 7, 2));
    TDeath& death = add<TDeath>(date(2020, 7, 3));
    list.ShowEventHeaders = false;
    list.SetSelObject(m_mob);
    ASSERT_EQ(list.SelEvent(), &first);
    TFrameEventProperties* detail = list.Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(&detail->ClassType(), &TFrameEventProperties::Class());
    EXPECT_EQ(detail->SelObject(), &first);
    EXPECT_TRUE(detail->Miniature());
    EXPECT_FALSE(detail->EventHeaderVisible());
    EXPECT_FALSE(detail->Locked());

    // SetSelEvent moves the selection and Refresh then brings the detail in line. For a second
    // sale the same detail is kept and pointed at the new event.
    list.SetSelEvent(&second);
    list.Refresh();
    EXPECT_EQ(list.Detail(), detail);
    EXPECT_EQ(detail->SelObject(), &second);

    m_farm.Plan()->SetLocked(true);
    list.SetSelEvent(&death);
    list.Refresh();
    ASSERT_NE(list.Detail(), nullptr);
    EXPECT_EQ(&list.Detail()->ClassType(), &TFrameTransactionProperties::Class());
    EXPECT_TRUE(list.Detail()->Locked());
}

TEST_F(FrameEventsTest, TheMatingDetailLearnsWhetherItEditsAHistory) {
    EventDetailRegistration matings(19, HistoryMatingDetail::Class());
    TPurchase& opening = events().Initial();
    opening.SetNumber(10);
    TDairyMating& inHistory = *opening.Matings().AddMating();
    inHistory.SetEventDate(date(2019, 10, 19));
    TDairyMating& ofMob = add<TDairyMating>(date(2020, 10, 19));

    list.SetSelObject(&opening);
    ASSERT_EQ(list.SelEvent(), &inHistory);
    auto* detail = dynamic_cast<HistoryMatingDetail*>(list.Detail());
    ASSERT_NE(detail, nullptr);
    // The optional separates a detail that was told false from one that was never told, as an
    // empty optional equals neither value.
    EXPECT_EQ(detail->historyOnly, std::optional<bool>(true));
    EXPECT_EQ(detail->DateMin(), date(2017, 6, 1));

    list.SetSelObject(nullptr);
    EXPECT_EQ(list.Detail(), nullptr);
    list.SetSelObject(m_mob);
    list.SetSelEvent(&ofMob);
    list.Refresh();
    // The first detail went away when the selection was cleared, so the pointer is fetched again
    // and not reused.
    detail = dynamic_cast<HistoryMatingDetail*>(list.Detail());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->historyOnly, std::optional<bool>(false));
    EXPECT_EQ(detail->SelObject(), &ofMob);
}

TEST_F(FrameEventsTest, TheNewMenuFollowsTheMobsSex) {
    const struct {
        TSexType sex;
        bool milking;
    } rows[] = {{TSexType::sxDairyHeifer, true},
                {TSexType::sxDairyBull, false},
                {TSexType::sxMixedDairy, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.sex));
        m_mob->MobClass().Sex().SetSex(row.sex);
        list.SetSelObject(nullptr);
        list.SetSelObject(m_mob);
        EXPECT_EQ(itemVisible("itmNewDryingOff"), row.milking);
        EXPECT_EQ(itemVisible("itmNewOnceADay"), row.milking);
        EXPECT_EQ(itemVisible("itmNewTwiceADay"), row.milking);
        // The mating items stay hidden for the heifers too, so they do not follow the milking
        // items.
        EXPECT_FALSE(itemVisible("itmNewMating1"));
        EXPECT_FALSE(itemVisible("itmNewMating2"));
        EXPECT_TRUE(itemVisible("itmNewWeighing"));
        EXPECT_TRUE(itemVisible("itmNewMgte"));
        EXPECT_FALSE(itemVisible("itmNewShearing"));
        EXPECT_FALSE(itemVisible("itmNewUnitTransfer"));
        EXPECT_EQ(list.btnNew2().Caption(), "New");
        EXPECT_EQ(list.btnNew2().PopupMenu(), &list.mnuNew());
        EXPECT_TRUE(list.btnNew2().Arrow());
    }
}

TEST_F(FrameEventsTest, OneVisibleItemMakesNewADirectCommand) {
    // The override leaves item 0 as the one visible item. The button then stands for that item: it
    // takes the item's hint, "New Sale", as its caption, loses the menu and the arrow, and a click
    // adds the sale directly.
    list.popupOverride = [](PopupMenuModel& menu) {
        for (int i = 1; i < menu.Count(); ++i) menu.Item(i).Visible = false;
    };
    list.SetSelObject(m_mob);
    TPanelButton& button = list.btnNew2();
    EXPECT_EQ(button.Caption(), "New Sale");
    EXPECT_EQ(button.PopupMenu(), nullptr);
    EXPECT_FALSE(button.Arrow());
    EXPECT_EQ(button.Glyph().Width(), 16);
    ASSERT_TRUE(button.OnClick);
    button.OnClick(button);
    EXPECT_NE(dynamic_cast<TSale*>(list.SelEvent()), nullptr);
    EXPECT_EQ(events().Count(), 1);
    EXPECT_EQ(changes, 1);

    list.popupOverride = [](PopupMenuModel& menu) {
        for (int i = 0; i < menu.Count(); ++i) menu.Item(i).Visible = false;
    };
    list.Refresh();
    EXPECT_FALSE(button.Enabled());
}

TEST_F(FrameEventsTest, DeletingTheLastItemSelectsNothingUntilTheNextRefresh) {
    TSale& first = add<TSale>(date(2020, 7, 1));
    TSale& last = add<TSale>(date(2020, 8, 1));
    list.SetSelObject(m_mob);
    list.SetSelEvent(&last);
    list.Refresh();
    EXPECT_TRUE(list.btnDelete2().Enabled());
    // No item follows the last one, so nothing is selected until Refresh falls back to the first
    // item. Deleting an earlier item selects the one after it at once, as in the next test.
    list.DeleteEvent();
    EXPECT_EQ(list.SelEvent(), nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(events().Count(), 1);
    list.Refresh();
    EXPECT_EQ(list.SelEvent(), &first);
    EXPECT_EQ(list.selectedIndex(), 0);
}

TEST_F(FrameEventsTest, DeletingKeepsTheNextItemSelected) {
    TSale& first = add<TSale>(date(2020, 7, 1));
    TDeath& second = add<TDeath>(date(2020, 8, 1));
    list.SetSelObject(m_mob);
    ASSERT_EQ(list.SelEvent(), &first);
    list.DeleteEvent();
    EXPECT_EQ(list.SelEvent(), &second);
}

TEST_F(FrameEventsTest, DeletingATransferOutTakesItsTransferInAndOneUndoBringsBoth) {
    auto* heifers = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    heifers->Names().SetByCode(202006, "Heifers");
    TTransferOut& transfer = add<TTransferOut>(date(2020, 8, 1));
    // The destination is given by name, so the other mob has to be called Heifers before this.
    // UpdateDestEvent then makes the matching transfer in, and the heifers' sets are refreshed
    // because that event was added outside the list.
    transfer.Dest().SetName("Heifers");
    transfer.Sell().SetNumber(12);
    transfer.UpdateDestEvent();
    heifers->Events().RefreshSets();
    ASSERT_EQ(heifers->Events().Count(), 1);

    m_farm.SaveSnapshot();
    // The mark is taken after the set-up and before the deletion, so undoing to it brings both
    // events back without undoing the transfer itself.
    const double mark = UndoNow();
    list.SetSelObject(m_mob);
    ASSERT_EQ(list.SelEvent(), &transfer);
    list.DeleteEvent();
    EXPECT_EQ(events().Count(), 0);
    EXPECT_EQ(heifers->Events().Count(), 0);

    m_farm.Undo(mark);
    EXPECT_EQ(events().Count(), 1);
    EXPECT_EQ(heifers->Events().Count(), 1);
}

TEST_F(FrameEventsTest, NewEventsOfTheirKinds) {
    list.SetMonthCode(202008);
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    list.SetSelObject(m_mob);
    list.NewTransferOut();
    auto* transfer = dynamic_cast<TTransferOut*>(list.SelEvent());
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->Sell().Verb(), TSaleVerb::svAll);
    EXPECT_EQ(transfer->EventDate(), date(2020, 8, 16));

    list.NewSendOff();
    auto* sendOff = dynamic_cast<TRelocate*>(list.SelEvent());
    ASSERT_NE(sendOff, nullptr);
    EXPECT_EQ(sendOff->Direction(), TRelocateDirection::rdSendOff);
    list.NewBringBack();
    auto* bringBack = dynamic_cast<TRelocate*>(list.SelEvent());
    ASSERT_NE(bringBack, nullptr);
    EXPECT_EQ(bringBack->Direction(), TRelocateDirection::rdBringBack);

    // With no month chosen each kind of dry-off has a date of its own: drying off on 25 April,
    // once a day on 25 March and twice a day on 30 March 2021. With August 2020 chosen, the
    // transfer above was dated the 16th.
    list.SetMonthCode(0);
    list.NewDryingOff();
    list.NewOnceADay();
    list.NewTwiceADay();
    EXPECT_EQ(dryOffDates(TDryOffState::dosDry), std::vector<double>{date(2021, 4, 25)});
    EXPECT_EQ(dryOffDates(TDryOffState::dosOAD), std::vector<double>{date(2021, 3, 25)});
    EXPECT_EQ(dryOffDates(TDryOffState::dosTAD), std::vector<double>{date(2021, 3, 30)});
    EXPECT_EQ(changes, 6);
}

TEST_F(FrameEventsTest, SelectionByTypeAndMonthSteps) {
    add<TSale>(date(2020, 7, 1));
    TDeath& death = add<TDeath>(date(2020, 7, 2));
    add<TDeath>(date(2020, 8, 2));
    list.SetSelObject(m_mob);
    list.ClearSelection();
    list.SetMonthCode(202007);
    list.SelectFirstByType(3);
    EXPECT_EQ(list.SelEvent(), &death);
    // July has a sale too, but an existing selection wins: SelectFirstByType picks an event when
    // none is selected. Hence the ClearSelection before the next call, which finds no event of
    // type 18.
    list.SelectFirstByType(0);
    EXPECT_EQ(list.SelEvent(), &death);
    list.ClearSelection();
    list.SelectFirstByType(18);
    EXPECT_EQ(list.SelEvent(), nullptr);

    list.btnNextClick();
    EXPECT_EQ(list.MonthCode(), 202008);
    list.btnPrevClick();
    list.btnPrevClick();
    EXPECT_EQ(list.MonthCode(), 202006);
    // The three changes are the month clicks; SetMonthCode, ClearSelection and SelectFirstByType
    // raise none.
    EXPECT_EQ(changes, 3);
}

TEST_F(FrameEventsTest, TheSplitterKeepsTheListWideEnoughAndRemembersIt) {
    // A width below the minimum is raised, here from 50 to 118. The second list picks up the 200
    // from the settings the two share, once it is given an object.
    list.Splitter1Moved(50);
    EXPECT_EQ(list.LeftWidth(), 118);
    list.Splitter1Moved(200);
    EveryEventList other;
    other.SetSelObject(m_mob);
    EXPECT_EQ(other.LeftWidth(), 200);
}

}  // namespace
}  // namespace verdane::test
