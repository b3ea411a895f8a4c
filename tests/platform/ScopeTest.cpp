/*
 * Checks two guards that act when their scope ends: one puts back a variable's old value, the
 * other runs an action. Both are tried on a normal exit and while an exception leaves.
 */
#include "platform/rtl/Scope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace verdane {
namespace {

TEST(ScopedAssign, PutsBackWhatTheVariableHeldOnEveryWayOut) {
    std::string text = "before";
    {
        const ScopedAssign changed(text, std::string("during"));
        EXPECT_EQ(text, "during");
    }
    EXPECT_EQ(text, "before");
    int depth = 1;
    // Unwinding destroys inner first, which puts back 2, then outer, which puts back 1; the other
    // order would leave 2.
    EXPECT_THROW(
        {
            const ScopedAssign outer(depth, 2);
            const ScopedAssign inner(depth, 3);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(depth, 1);
}

TEST(OnExit, RunsOnceOnEveryWayOutInReverseOrder) {
    std::vector<std::string> ran;
    {
        const OnExit first([&ran] { ran.push_back("first"); });
        const OnExit second([&ran] { ran.push_back("second"); });
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    ran.clear();
    EXPECT_THROW(
        {
            const OnExit tidy([&ran] { ran.push_back("tidy"); });
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"tidy"}));
}

TEST(OnExit, AnActionThatRaisesOnANormalExitPassesItsErrorOn) {
    // Destructors are noexcept by default, so this error can reach the caller only if the guard's
    // destructor is declared to allow it.
    EXPECT_THROW({ const OnExit failing([] { throw std::runtime_error("tidy failed"); }); },
                 std::runtime_error);
}

TEST(OnExit, AnActionThatRaisesWhileAnErrorLeavesKeepsTheFirstError) {
    bool tidied = false;
    try {
        const OnExit failing([&tidied] {
            tidied = true;
            throw std::logic_error("tidy failed");
        });
        // An exception escaping a destructor during unwinding ends the program, so the guard has
        // to hold back the action's logic_error.
        throw std::runtime_error("run failed");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "run failed");
    }
    EXPECT_TRUE(tidied);
}

}  // namespace
}  // namespace verdane
