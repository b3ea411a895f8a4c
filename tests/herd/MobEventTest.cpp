/*
 * Checks what a mob event derives from its type, date and comment: names, part-of-month codes,
 * sort order, captions, identity and undo. The tests mostly add a purchase to the fixture's event
 * list, keep the reference, set a date and read back what follows from it. Several build on the
 * state left by the step before, so their statements cannot be reordered. Where events are read
 * through the list's sets, RefreshSets has to follow the dating.
 */
#include "herd/MobEvent.h"

#include "Common/UndoClock.h"
#include "MobTestSupport.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class MobEventTest : public MobFixture {
protected:
    TPurchase& addPurchase(double when) {
        auto& purchase =
            static_cast<TPurchase&>(*events().AddEventByType(TMobEventType::etPurchase));
        purchase.SetEventDate(when);
        return purchase;
    }
};

TEST(MobEventType, NamesAndLookupsAreInverse) {
    EXPECT_EQ(StringToEventType("UnitMove"), TMobEventType::etUnitMove2);
    EXPECT_EQ(StringToEventType("Initial"), TMobEventType::etDummy);
    EXPECT_EQ(EventTypeToString(TMobEventType::etMonthInitial), "EventType16");
    EXPECT_EQ(StringToEventType("EventType16"), TMobEventType::etMonthInitial);
    EXPECT_EQ(EventTypeToString(TMobEventType::etMgte), "Management");
    // Walking the codes from 0 relies on contiguous enumerators, and the round trip can only hold
    // if no two kinds share a name.
    for (int code = 0; code < MobEventTypeCount; ++code) {
        const auto kind = static_cast<TMobEventType>(code);
        EXPECT_EQ(StringToEventType(EventTypeToString(kind)), kind) << code;
    }
}

TEST_F(MobEventTest, CommentTextDropsLineBreaksAndCutsLongComments) {
    TPurchase& purchase = addPurchase(date(2020, 7, 1));
    // The limit is 52 characters: 53 are cut to 50 plus three dots, so a cut text is itself 53
    // long. Line breaks vanish without leaving a space.
    const struct {
        std::string comment;
        std::string shown;
    } cases[] = {{std::string(52, 'x'), std::string(52, 'x')},
                 {std::string(53, 'y'), std::string(50, 'y') + "..."},
                 {"a\nb", "ab"},
                 {"a\r\nb", "ab"}};
    for (const auto& row : cases) {
        purchase.SetComment(row.comment);
        EXPECT_EQ(purchase.CommentText(), row.shown);
    }
}

TEST_F(MobEventTest, DatePartsOfAnEvent) {
    TPurchase& purchase = addPurchase(0);
    const struct {
        int day;
        int subCode;
        int halfMonth;
    } cases[] = {{10, 1, 13}, {11, 2, 13}, {15, 2, 13}, {16, 2, 14},
                 {20, 2, 14}, {21, 3, 14}, {31, 3, 14}};
    // Sub codes split the month after days 10 and 20, half months after day 15; July's halves are
    // 2 x 7 - 1 = 13 and 14. Day 11 gives 202007 x 100 + 2 = 20200702.
    for (const auto& row : cases) {
        purchase.SetEventDate(date(2020, 7, row.day));
        SCOPED_TRACE(row.day);
        EXPECT_EQ(purchase.SubCode(), row.subCode);
        EXPECT_EQ(purchase.EventHalfMonth(), row.halfMonth);
        EXPECT_EQ(purchase.MonthCode(), 202007);
        EXPECT_EQ(purchase.MonthSubCode(), 20200700 + row.subCode);
    }
    EXPECT_EQ(purchase.DateYearAsString(), "31 Jul 20");
    EXPECT_EQ(purchase.DateAsString(), "31 Jul");
}

TEST_F(MobEventTest, NearestHalfMonthKeepsTheLastMonthOfTheRunYear) {
    TPurchase& purchase = addPurchase(0);
    // Late days round up: 8 March gives 6, 23 March already April's 7, and late December wraps to
    // 1. 25 May would give 11, the first half of June, but that lies past the run's end, so it
    // stays at 10.
    const struct {
        double when;
        int half;
    } cases[] = {{date(2021, 5, 25), 10},
                 {date(2020, 12, 25), 1},
                 {date(2021, 3, 7), 5},
                 {date(2021, 3, 8), 6},
                 {date(2021, 3, 23), 7}};
    for (const auto& row : cases) {
        purchase.SetEventDate(row.when);
        EXPECT_EQ(purchase.NearestHalfMonth(), row.half) << row.when;
    }
}

TEST_F(MobEventTest, LeapDaysAreMovedIntoTheRunYear) {
    TPurchase& purchase = addPurchase(date(2016, 2, 29));
    setRun(201906);
    purchase.EnsureDateIsWithinCurrentYear();
    EXPECT_EQ(purchase.EventDate(), date(2020, 2, 29));
    // The first call rewrote the date, so the leap day is set again. February 2021 has no 29th,
    // hence the 28th.
    purchase.SetEventDate(date(2016, 2, 29));
    setRun(202006);
    purchase.EnsureDateIsWithinCurrentYear();
    EXPECT_EQ(purchase.EventDate(), date(2021, 2, 28));
    purchase.SetEventDate(date(2020, 9, 3));
    purchase.EnsureDateIsWithinCurrentYear();
    EXPECT_EQ(purchase.EventDate(), date(2020, 9, 3));
}

TEST_F(MobEventTest, RedatingGivesANewIdentityAndTheSameDateKeepsIt) {
    TPurchase& purchase = addPurchase(0);
    const std::int32_t created = purchase.UID();
    purchase.SetEventDate(date(2020, 6, 1));
    EXPECT_EQ(purchase.UID(), created);
    // Going from the initial 0 to 1 June kept the UID; a move from one real date to another
    // replaces it.
    purchase.SetEventDate(date(2020, 6, 2));
    const std::int32_t moved = purchase.UID();
    EXPECT_NE(moved, created);
    purchase.SetEventDate(date(2020, 6, 2));
    EXPECT_EQ(purchase.UID(), moved);
}

TEST_F(MobEventTest, EventsOfOneDaySortByTheirKindsOrder) {
    const double day = date(2020, 8, 1);
    auto* closing = events().AddEvent(TMonthFinal::Info);
    auto* purchase = events().AddEvent(TPurchase::Info);
    auto* weaning = events().AddEvent(TWeanIn::Info);
    auto* opening = events().AddEvent(TMonthInitial::Info);
    auto* second = events().AddEvent(TPurchase::Info);
    for (TMobEvent* event : {closing, purchase, weaning, opening, second}) event->SetEventDate(day);
    events().RefreshSets();
    // The two purchases are of one kind and come out in the order they were added.
    const std::vector<TMobEvent*> expected{opening, weaning, purchase, second, closing};
    EXPECT_EQ(events().All().Events(), expected);
    EXPECT_EQ(events().GetMonthByCode(202008, 1).Events(), expected);
    EXPECT_EQ(events().GetMonthByCode(202008, 2).Count(), 0);
}

TEST_F(MobEventTest, WithoutACurrentMonthEveryEventIsFuture) {
    TPurchase& purchase = addPurchase(date(2020, 7, 1));
    EXPECT_FALSE(purchase.IsPast());
    EXPECT_TRUE(purchase.IsFuture());
    EXPECT_FALSE(purchase.Prior());
    // Prior depends on the run's start, not on a current month: 31 May is the day before it.
    purchase.SetEventDate(date(2020, 5, 31));
    EXPECT_TRUE(purchase.Prior());
}

TEST_F(MobEventTest, TextsCombineDateCaptionAndMob) {
    TPurchase& purchase = addPurchase(date(2020, 7, 4));
    // The name is set for June, and the July event still picks it up.
    m_mob->Names().SetByCode(202006, "Cows");
    purchase.SetNumber(3);
    EXPECT_EQ(purchase.DatedCaption(), "04 Jul 20  Buy 3");
    EXPECT_EQ(purchase.DatedShortCaption(), "04 Jul 20 Buy 3");
    EXPECT_EQ(purchase.DatedCaptionWithMob(), "04 Jul 20 : Buy 3 : Cows");
}

TEST_F(MobEventTest, ExtendMovesByWholeMonthsAndClearsTheComment) {
    TPurchase& purchase = addPurchase(date(2020, 8, 31));
    purchase.SetComment("note");
    // Six months after August is February 2021, which has no 31st, so the day drops to 28.
    purchase.Extend(6);
    EXPECT_EQ(purchase.EventDate(), date(2021, 2, 28));
    EXPECT_EQ(purchase.Comment(), "");
}

TEST_F(MobEventTest, UndoRestoresTheIdentityWithTheDate) {
    TPurchase& purchase = addPurchase(date(2020, 7, 1));
    const std::int32_t before = purchase.UID();
    m_farm.SaveSnapshot();
    // The mark is taken between snapshot and change. The old UID has to come back as it was;
    // redating through SetEventDate would hand out yet another one.
    const double mark = UndoNow();
    purchase.SetEventDate(date(2020, 7, 9));
    EXPECT_NE(purchase.UID(), before);
    m_farm.Undo(mark);
    EXPECT_EQ(purchase.EventDate(), date(2020, 7, 1));
    EXPECT_EQ(purchase.UID(), before);
}

}  // namespace
}  // namespace verdane::test
