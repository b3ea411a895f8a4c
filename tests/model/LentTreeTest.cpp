/*
 * Checks that a tree holder lends a tree loaded from its values, stores the tree back when the
 * work succeeds, and keeps the old values when the work or the store throws. Each case starts from
 * 3 and runs work that sets 7.
 */
#include "model/LentTree.h"

#include "model/Period.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace verdane {
namespace {

// A tree of one number, and values whose store can be made to run out of memory.
struct LentTestTree {
    explicit LentTestTree(const TPeriod*) {}
    void rebindParent(const TPeriod*) {}
    int number = 0;
};

struct LentTestValues {
    void loadInto(LentTestTree& tree) const { tree.number = number; }
    void storeFrom(const LentTestTree& tree) {
        // Thrown before the assignment, so a failed store leaves number as it was.
        if (storeFails) throw std::bad_alloc();
        number = tree.number;
    }
    int number = 0;
    bool storeFails = false;
};

using LentTestHolder = TTreeHolder<LentTestTree, LentTestValues>;

TEST(LentTree, AWorkOrAStoreThatFailsRaisesAndLeavesTheValuesAsTheyWere) {
    const TPeriod owner(nullptr);
    const struct {
        const char* name;
        bool storeFails;
        bool workFails;
        int expected;
    } cases[] = {{"stored", false, false, 7},
                 {"store out of memory", true, false, 3},
                 {"work fails", false, true, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        LentTestHolder holder;
        holder.values().number = 3;
        holder.values().storeFails = row.storeFails;
        const auto work = [&](LentTestTree& tree) {
            tree.number = 7;
            // The tree already holds 7 at this point, so a holder that stored after failed work
            // would end with 7 instead of 3.
            if (row.workFails) throw std::runtime_error("work");
            return tree.number;
        };
        if (row.storeFails)
            EXPECT_THROW(holder.with(owner, work), std::bad_alloc);
        else if (row.workFails)
            EXPECT_THROW(holder.with(owner, work), std::runtime_error);
        else
            EXPECT_EQ(holder.with(owner, work), 7);
        EXPECT_EQ(holder.values().number, row.expected);
        // The loan is over either way: the next work gets a tree of the values again.
        EXPECT_EQ(holder.current(), nullptr);
        // Lets the read be judged by its number alone: 3 means a tree loaded afresh, 7 one left
        // over from the failed work.
        holder.values().storeFails = false;
        EXPECT_EQ(holder.read(owner, [](LentTestTree& tree) { return tree.number; }), row.expected);
    }
}

}  // namespace
}  // namespace verdane
