#include "herd/EventList.h"

#include "MobTestSupport.h"
#include "Common/MonthCodeSeries.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace verdane::test {
namespace {

class SystemEventsTest : public MobFixture {
protected:
    std::vector<TMobEvent*> systemEvents() {
        std::vector<TMobEvent*> found;
        for (int i = 0; i < events().Count(); ++i)
            if (events().GetEvent(i)->Temporary()) found.push_back(events().GetEvent(i));
        return found;
    }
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
    ASSERT_EQ(made.size(), 72u);
    EXPECT_EQ(events().Count(), 72);

    std::map<std::int32_t, std::multiset<int>> daysByMonth;
    std::map<TMobEventType, int> kinds;
    int editable = 0;
    for (TMobEvent* event : made) {
        daysByMonth[event->MonthCode()].insert(dayOfMonth(event->EventDate()));
        ++kinds[event->EventType()];
        EXPECT_FALSE(event->CanDelete1());
        EXPECT_FALSE(event->Marked());
        if (event->CanEdit()) {
            ++editable;
            EXPECT_EQ(event->EventType(), TMobEventType::etMonthInitial);
            EXPECT_EQ(event->EventDate(), date(2020, 6, 1));
        }
    }
    EXPECT_EQ(editable, 1);
    EXPECT_EQ(kinds[TMobEventType::etMonthInitial], 12);
    EXPECT_EQ(kinds[TMobEventType::etSubMonthInitial], 24);
    EXPECT_EQ(kinds[TMobEventType::etSubMonthFinal], 24);
    EXPECT_EQ(kinds[TMobEventType::etMonthFinal], 12);
    ASSERT_EQ(daysByMonth.size(), 12u);
    EXPECT_EQ(daysByMonth[202006], (std::multiset<int>{1, 10, 11, 20, 21, 30}));
    EXPECT_EQ(daysByMonth[202102], (std::multiset<int>{1, 10, 11, 20, 21, 28}));
    EXPECT_EQ(daysByMonth[202012], (std::multiset<int>{1, 10, 11, 20, 21, 31}));

    // The month's closing is found again under its code.
    TMobEvent* closing = events().FindByUID(events().MonthFinalUID(3).GetByCode(202102));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->EventDate(), date(2021, 2, 28));
    EXPECT_EQ(closing->EventType(), TMobEventType::etMonthFinal);
    // The sets see them.
    EXPECT_EQ(events().GetMonthByCode(202009, 0).Count(), 6);
}

TEST_F(SystemEventsTest, UpdatingAgainReusesTheEventsByUID) {
    events().UpdateSystemEvents();
    const std::set<std::int32_t> first = uids();
    auto* opening =
        static_cast<TAcquire*>(events().FindByUID(events().MonthInitialUID(2).GetByCode(202008)));
    ASSERT_NE(opening, nullptr);
    opening->SetNumber(7);
    opening->SetCanEdit(true);
    events().UpdateSystemEvents();
    EXPECT_EQ(uids(), first);
    EXPECT_EQ(events().Count(), 72);
    EXPECT_NE(events().IndexOf(opening), -1);
    EXPECT_EQ(opening->Number(), 7);
    EXPECT_FALSE(opening->CanEdit());
}

TEST_F(SystemEventsTest, AReDatedEventHasANewIdentityAndIsMadeAgain) {
    events().UpdateSystemEvents();
    TMobEvent* moved = events().FindByUID(events().MonthInitialUID(2).GetByCode(202008));
    ASSERT_NE(moved, nullptr);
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
    EXPECT_EQ(kept, 66);
}

TEST_F(SystemEventsTest, UserEventsStayAndStaleSystemEventsGo) {
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 9, 10));
    sale.Sell().SetNumber(4);
    // A weaning the system made in an earlier update and does not make again.
    TMobEvent& stale = *events().AddEventByType(TMobEventType::etWeanIn);
    stale.SetEventDate(date(2020, 9, 10));
    stale.SetTemporary(true);
    // A stored UID that names the user's sale does not take it over.
    events().MonthFinalUID(1).SetByCode(202009, sale.UID());

    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 73);
    EXPECT_NE(events().IndexOf(&sale), -1);
    EXPECT_EQ(events().IndexOf(&stale), -1);
    EXPECT_FALSE(sale.Temporary());
    EXPECT_TRUE(sale.CanDelete1());
    EXPECT_EQ(sale.EventDate(), date(2020, 9, 10));
    EXPECT_EQ(sale.Sell().Number(), 4);
    EXPECT_NE(events().MonthFinalUID(1).GetByCode(202009), sale.UID());
    EXPECT_EQ(events().GetMonthByCode(202009, 0).Count(), 7);
}

TEST_F(SystemEventsTest, UnmarkAllClearsEveryMark) {
    TMobEvent& user = *events().AddEventByType(TMobEventType::etSale);
    user.SetMarked(true);
    events().UpdateSystemEvents();
    EXPECT_EQ(events().Count(), 73);
    for (TMobEvent* event : systemEvents()) event->SetMarked(true);
    events().UnmarkAll();
    for (int i = 0; i < events().Count(); ++i) EXPECT_FALSE(events().GetEvent(i)->Marked());
}

}  // namespace
}  // namespace verdane::test
