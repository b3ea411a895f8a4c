/*
 * Checks where static message and beep calls end up: with the handler created last while it lives,
 * then with the one before it, and without a handler on standard error or nowhere.
 */
#include "platform/notify/Notify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

struct CountingHandler {
    std::vector<std::string> messages;
    int beeps = 0;
    // Both lambdas hold this, so the struct must stay where it was built. Being declared last, the
    // handler is destroyed before the messages it writes to.
    NotifyHandler handler{[this](const std::string& text) { messages.push_back(text); },
                          [this] { ++beeps; }};
};

TEST(NotifyHandler, TheLatestHandlerGetsMessagesAndBeepsUntilItEnds) {
    CountingHandler outer;
    NotifyHandler::Message("first");
    {
        CountingHandler inner;
        NotifyHandler::Message("second");
        NotifyHandler::MessageBeep();
        NotifyHandler::MessageBeep();
        EXPECT_EQ(inner.messages, std::vector<std::string>{"second"});
        EXPECT_EQ(inner.beeps, 2);
    }
    // The inner handler has ended, so this beep reaches the outer one.
    NotifyHandler::MessageBeep();
    EXPECT_EQ(outer.messages, std::vector<std::string>{"first"});
    EXPECT_EQ(outer.beeps, 1);
}

TEST(NotifyHandler, WithoutAHandlerAMessageGoesToStandardErrorAndABeepDoesNothing) {
    ::testing::internal::CaptureStderr();
    NotifyHandler::Message("'12a' is not a valid number.");
    NotifyHandler::MessageBeep();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "'12a' is not a valid number.\n");
}

}  // namespace
}  // namespace verdane
