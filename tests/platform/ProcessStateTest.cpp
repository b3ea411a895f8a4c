/*
 * Checks the registry of named reset functions: the order in which a full reset runs them and the
 * refusal of a repeated name. The registrations outlive the test that makes them, and the resets
 * log to one shared list.
 */
#include "platform/rtl/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane {
namespace {

// What the resets registered below did, in order.
std::vector<std::string>& processStateCalls() {
    static std::vector<std::string> calls;
    return calls;
}

TEST(ProcessState, ResetsFreeingObjectsRunBeforeThoseResettingValues) {
    // The static runs the registrations once per process; if the test is repeated, registering the
    // names again would throw.
    static const bool registered = [] {
        RegisterProcessStateReset("ProcessStateTest.Value",
                                  [] { processStateCalls().push_back("value"); });
        // Registered second but expected first, so the order can't come from registration alone.
        RegisterProcessStateReset(
            "ProcessStateTest.Objects", [] { processStateCalls().push_back("objects"); },
            ProcessStateResetOrder::FreesObjects);
        return true;
    }();
    ASSERT_TRUE(registered);
    processStateCalls().clear();
    ResetAllProcessState();
    EXPECT_EQ(processStateCalls(), (std::vector<std::string>{"objects", "value"}));

    // Other code may have registered resets too, so only these two names are counted.
    const std::vector<std::string> names = ProcessStateResetNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ProcessStateTest.Value"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ProcessStateTest.Objects"), 1);
}

TEST(ProcessState, ANameRegisteredTwiceIsRefused) {
    static const bool registered = RegisterProcessStateReset("ProcessStateTest.Twice", [] {});
    ASSERT_TRUE(registered);
    EXPECT_THROW(RegisterProcessStateReset("ProcessStateTest.Twice", [] {}), std::logic_error);
}

}  // namespace
}  // namespace verdane
