/*
 * Checks two list templates by counting live Counted objects: one holds pointers to objects owned
 * elsewhere, the other creates and frees its own entries.
 */
#include "Common/PlainLists.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

struct Counted {
    static int alive;
    int x = 0;
    double y = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(AuxList, ViewIsRebuiltOnDemandAndOwnsNothing) {
    Counted a, b;
    {
        TAuxList<Counted> view;
        EXPECT_FALSE(view.Intact());
        view.Add(&b);
        view.Add(&a);
        view.SetIntact(true);
        EXPECT_EQ(view.IndexOf(&a), 1);
        EXPECT_EQ(view.IndexOf(nullptr), -1);
        b.x = 2;
        a.x = 1;
        // The comparison for a and b is 1 - 2, which is negative, so a moves from index 1 to index
        // 0.
        view.SortWith([](Counted* l, Counted* r) { return l->x - r->x; });
        EXPECT_EQ(view.GetItem(0), &a);
        view.Touch();
        EXPECT_FALSE(view.Intact());
        view.Clear();
        EXPECT_TRUE(view.None());
    }
    EXPECT_EQ(Counted::alive, 2);
}

TEST(PMList, OwnsZeroedEntries) {
    {
        TPMList<Counted> list;
        list.Clear();
        Counted* first = list.AddItem();
        EXPECT_EQ(first->x, 0);
        EXPECT_EQ(first->y, 0.0);
        list.AddItem();
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(Counted::alive, 2);
    }
    // The list's destructor freed both entries, taking the count from 2 to 0.
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
}  // namespace verdane::test
