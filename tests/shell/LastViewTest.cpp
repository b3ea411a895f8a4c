/*
 * Checks a list of views keyed by a one-character code, where a lookup creates the entry it does
 * not find, so even a read can raise the count. Each test builds its own list and carries nothing
 * over to the next. Entries are held by reference across later lookups, so the tests also rely on
 * an entry staying where it is.
 */
#include "shell/LastView.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(LastViewList, TheFirstLookupOfACodeAddsOneEmptyEntryAndLaterOnesReturnIt) {
    TLastViewList list;
    EXPECT_EQ(list.Count(), 0);
    TLastView& mob = list.GetByCode(u'M');
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(mob.Code(), u'M');
    EXPECT_EQ(mob.Value(), "");
    mob.SetValue("Performance");
    TLastView& again = list.GetByCode(u'M');
    // Compares addresses, so a lookup that returned an equal but separate entry would fail.
    EXPECT_EQ(&again, &mob);
    EXPECT_EQ(again.V(), "Performance");
    EXPECT_EQ(list.Count(), 1);
}

TEST(LastViewList, CodesAreComparedExactlyAndKeptInOrderOfCreation) {
    TLastViewList list;
    TLastView& lower = list.GetByCode(u'b');
    TLastView& upper = list.GetByCode(u'B');
    EXPECT_NE(&lower, &upper);
    list.GetByCode(u'F');
    // Repeats the first code: four lookups with three distinct codes leave a count of 3, and b
    // keeps index 0 instead of moving to the end.
    list.GetByCode(u'b');
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0).Code(), u'b');
    EXPECT_EQ(list.GetItem(1).Code(), u'B');
    EXPECT_EQ(list.GetItem(2).Code(), u'F');
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(list.GetItem(3), Error);
    EXPECT_THROW(list.GetItem(-1), Error);
}

TEST(LastViewList, ToPropertiesClearAndTheShortName) {
    TLastViewList list;
    TLastView& mob = list.GetByCode(u'M');
    mob.ToProperties();
    EXPECT_EQ(list.GetByCode(u'M').Value(), "Properties");
    mob.SetV("Land");
    EXPECT_EQ(mob.Value(), "Land");
    mob.Clear();
    EXPECT_EQ(mob.V(), "");
    // Clearing an entry empties its value only; the entry stays in the list.
    EXPECT_EQ(list.Count(), 1);
}

TEST(LastViewList, ClearForgetsEveryEntry) {
    TLastViewList list;
    list.GetByCode(u'F').SetValue("Land");
    list.GetByCode(u'M');
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // This lookup makes a fresh entry, so the old "Land" is gone and the count goes from 0 to 1.
    EXPECT_EQ(list.GetByCode(u'F').Value(), "");
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace verdane::test
