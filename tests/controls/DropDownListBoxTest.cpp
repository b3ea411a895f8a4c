#include "controls/DropDownListBox.h"

#include "platform/input/InputEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// The keys both drop-down lists pass on: Up and Down move within the list, Enter and Escape go to
// the form, other keys are the form's.
TEST(DropDownListBox, KeysMoveWithinTheListOrGoToTheForm) {
    std::vector<std::string> calls;
    DropDownListBox box(
        nullptr, [&calls] { calls.push_back("choose"); }, [&calls] { calls.push_back("hide"); });
    EXPECT_TRUE(box.SendKey(VK_DOWN));
    EXPECT_EQ(box.currentRow(), -1);
    for (const char* entry : {"low", "-", "high"}) box.addItem(entry);
    const struct {
        std::uint16_t key;
        int row;
    } steps[] = {{VK_UP, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 2}, {VK_UP, 1}};
    for (const auto& step : steps) {
        EXPECT_TRUE(box.SendKey(step.key));
        EXPECT_EQ(box.currentRow(), step.row);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(box.SendKey(VK_RETURN));
    EXPECT_TRUE(box.SendKey(VK_ESCAPE));
    EXPECT_EQ(calls, (std::vector<std::string>{"choose", "hide"}));
    EXPECT_FALSE(box.SendKey('h'));
    EXPECT_EQ(box.currentRow(), 1);
}

}  // namespace
}  // namespace verdane
