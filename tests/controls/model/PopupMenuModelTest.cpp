/*
 * Three entries share one click handler, and clicking indexes 0 to 3 and -1 shows that the
 * disabled entry 1 and the indexes outside the menu are ignored, leaving tags 0 and 2.
 */
#include "controls/model/PopupMenuModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

TEST(PopupMenuModel, ClickRunsTheHandlerOfAnEnabledEntryOnly) {
    PopupMenuModel menu;
    std::vector<int> chosen;
    for (int tag = 0; tag < 3; ++tag) {
        PopupMenuEntry& entry = menu.Add("Entry");
        entry.Tag = tag;
        entry.OnClick = [&](const PopupMenuEntry& sender) { chosen.push_back(sender.Tag); };
    }
    menu.Item(1).Enabled = false;
    for (const int index : {0, 1, 2, 3, -1}) menu.Click(index);
    EXPECT_EQ(chosen, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace verdane
