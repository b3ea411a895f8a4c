/*
 * Checks how sessions sharing a name detect one another: a claim is seen by others, refuses a
 * second claim, and ends with the object that made it.
 */
#include "shell/qt/SingleInstance.h"

#include <QApplication>
#include <QLocalServer>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace verdane {
namespace {

// A name of this test process's own, so that a real session of the user is never disturbed.
std::string testInstanceName(const char* which) {
    // Process 4321 asking for "claimed" gets "VerdaneDairyTest-4321-claimed"; the suffix keeps the
    // tests of one run apart.
    return "VerdaneDairyTest-" + std::to_string(getpid()) + "-" + which;
}

TEST(SingleInstance, ASecondStartFindsTheClaimedSession) {
    const std::string name = testInstanceName("claimed");
    TSingleInstance first(name);
    TSingleInstance second(name);
    // Constructing `first` claims nothing; only Claim leaves a mark that others find.
    EXPECT_FALSE(second.AnotherRuns());
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.Claimed());
    // The holder doesn't count itself as another session.
    EXPECT_FALSE(first.AnotherRuns());
    EXPECT_TRUE(second.AnotherRuns());
    EXPECT_FALSE(second.Claim());
}

TEST(SingleInstance, TheMarkGoesWithTheSession) {
    const std::string name = testInstanceName("ended");
    {
        TSingleInstance session(name);
        // Leaving the block destroys the session, and that alone must release the name for `next`.
        ASSERT_TRUE(session.Claim());
    }
    TSingleInstance next(name);
    EXPECT_FALSE(next.AnotherRuns());
    EXPECT_TRUE(next.Claim());
}

TEST(SingleInstance, TheDefaultNameIsTheUsers) {
    EXPECT_EQ(TSingleInstance::DefaultName(), "VerdaneDairy-" + std::to_string(getuid()));
}

}  // namespace
}  // namespace verdane
