/*
 * Checks that WaitCursor guards report busy and idle through the handler registered last, using
 * callbacks that log their calls.
 */
#include "platform/notify/WaitCursor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace verdane::test {
namespace {

TEST(WaitCursor, NestedGuardsShowItOnceAndRestoreItAtTheOutermostEnd) {
    std::vector<bool> shown;
    WaitCursorHandler handler([&shown](bool busy) { shown.push_back(busy); });
    {
        const WaitCursor outer;
        { const WaitCursor inner; }
        EXPECT_EQ(shown, std::vector<bool>{true});
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST(WaitCursor, AnEndingRegistrationRestoresTheOneBeforeIt) {
    std::vector<int> calls;
    WaitCursorHandler first([&calls](bool) { calls.push_back(1); });
    {
        WaitCursorHandler second([&calls](bool) { calls.push_back(2); });
        // The throw unwinds through the guard, so the second handler gets both its calls, busy and
        // idle, before it goes out of scope and the first takes over again.
        try {
            const WaitCursor busy;
            throw std::runtime_error("failed");
        } catch (const std::runtime_error&) {
        }
    }
    { const WaitCursor busy; }
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1, 1}));
}

}  // namespace
}  // namespace verdane::test
