/*
 * Checks the caches that hold a number or a flag together with an intact mark, alone and in groups
 * arranged by position in a period and by dairy state. Lookups are compared by address, so the
 * answer has to be the group's own member and not a copy. For resets, entries are first filled or
 * marked intact, and then a touch has to bring them back.
 */
#include "model/CacheBoolean.h"
#include "model/CacheLactStateSingle.h"
#include "model/CachePeriodSingle.h"
#include "model/CachePeriodStateSingle.h"
#include "model/CacheSingle.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(Cache, TouchResetsValueAndFlag) {
    TCacheSingle number;
    // A new cache starts at zero and not intact, the same state that Touch brings it back to.
    EXPECT_EQ(number.Value(), 0.0f);
    EXPECT_FALSE(number.Intact());
    number.SetValue(4.5f);
    number.SetIntact(true);
    number.Touch();
    EXPECT_EQ(number.Value(), 0.0f);
    EXPECT_FALSE(number.Intact());

    TCacheBoolean flag;
    flag.SetValue(true);
    flag.SetIntact(true);
    flag.Touch();
    EXPECT_FALSE(flag.Value());
    EXPECT_FALSE(flag.Intact());
}

TEST(Cache, PeriodGroupByPosition) {
    TCachePeriodSingle group;
    EXPECT_EQ(group.GetField(TPeriodPos::ppStart), &group.Start());
    EXPECT_EQ(group.GetField(TPeriodPos::ppMean), &group.Mean());
    EXPECT_EQ(group.GetField(TPeriodPos::ppFinish), &group.Finish());
    // A value outside the three positions gets null, so a caller with an unchecked position has to
    // test the answer.
    EXPECT_EQ(group.GetField(static_cast<TPeriodPos>(3)), nullptr);
    for (TPeriodPos position : {TPeriodPos::ppStart, TPeriodPos::ppMean, TPeriodPos::ppFinish}) {
        // Filled with something other than zero, so that the zero found below is the work of
        // Touch.
        group.GetField(position)->SetValue(1.0f);
        group.GetField(position)->SetIntact(true);
    }
    group.Touch();
    for (TPeriodPos position : {TPeriodPos::ppStart, TPeriodPos::ppMean, TPeriodPos::ppFinish}) {
        SCOPED_TRACE(static_cast<int>(position));
        EXPECT_FALSE(group.GetField(position)->Intact());
        EXPECT_EQ(group.GetField(position)->Value(), 0.0f);
    }
}

TEST(Cache, PeriodStateGroupAnswersThreeStates) {
    // This group has no place for once or twice a day and answers null for them, unlike the
    // five-state group further down.
    TCachePeriodStateSingle group;
    struct Row {
        const char* name;
        TDairyState state;
        TCacheSingle* expected;
    } rows[] = {
        {"all", TDairyState::dsAll, &group.All().Finish()},
        {"dry", TDairyState::dsDry, &group.Dry().Finish()},
        {"lactating", TDairyState::dsLact, &group.Lact().Finish()},
        {"once a day", TDairyState::dsOAD, nullptr},
        {"twice a day", TDairyState::dsTAD, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(group.GetField(row.state, TPeriodPos::ppFinish), row.expected);
    }
    // The mark sits two levels down, under a state and then a position, so Touch has to pass
    // through both to clear it.
    group.Lact().Mean().SetIntact(true);
    group.Touch();
    EXPECT_FALSE(group.Lact().Mean().Intact());
}

TEST(Cache, LactStateGroupAnswersFiveStates) {
    TCacheLactStateSingle group;
    struct Row {
        const char* name;
        TDairyState state;
        TCacheSingle* expected;
    } rows[] = {
        {"all", TDairyState::dsAll, &group.All()},
        {"dry", TDairyState::dsDry, &group.Dry()},
        {"lactating", TDairyState::dsLact, &group.Lact()},
        {"once a day", TDairyState::dsOAD, &group.OAD()},
        {"twice a day", TDairyState::dsTAD, &group.TAD()},
        {"outside", static_cast<TDairyState>(5), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(group.GetByState(row.state), row.expected);
    }
}

TEST(Cache, TouchExceptAllKeepsTheAllAnimalsCache) {
    TCacheLactStateSingle group;
    for (TDairyState state : {TDairyState::dsAll, TDairyState::dsDry, TDairyState::dsLact,
                              TDairyState::dsOAD, TDairyState::dsTAD}) {
        group.GetByState(state)->SetValue(2.0f);
        group.GetByState(state)->SetIntact(true);
    }
    // Resets the dry, lactating, once-a-day and twice-a-day caches and leaves the one for all
    // animals with its value of 2 and its mark.
    group.TouchExceptAll();
    EXPECT_TRUE(group.All().Intact());
    EXPECT_EQ(group.All().Value(), 2.0f);
    for (TDairyState state :
         {TDairyState::dsDry, TDairyState::dsLact, TDairyState::dsOAD, TDairyState::dsTAD}) {
        SCOPED_TRACE(static_cast<int>(state));
        EXPECT_FALSE(group.GetByState(state)->Intact());
        EXPECT_EQ(group.GetByState(state)->Value(), 0.0f);
    }
    // The plain Touch clears that last cache too, which shows that it was spared above and is not
    // beyond reset.
    group.Touch();
    EXPECT_FALSE(group.All().Intact());
    EXPECT_EQ(group.All().Value(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
