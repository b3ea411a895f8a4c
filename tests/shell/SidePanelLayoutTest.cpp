#include "shell/SidePanelLayout.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(SidePanelLayoutTest, SharesThePaneAndLetsTheLastFillTheRest) {
    const auto three = LayOutSidePanels(600, 3);
    ASSERT_EQ(three.size(), 3u);
    const struct {
        bool fills;
        int height;
        bool splitter;
        int splitterTop;
    } expected[] = {{false, 200, false, 0}, {false, 200, true, 200}, {true, 200, true, 400}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(three[i].FillsRest, expected[i].fills);
        EXPECT_EQ(three[i].Height, expected[i].height);
        EXPECT_EQ(three[i].HasSplitter, expected[i].splitter);
        if (expected[i].splitter) {
            EXPECT_EQ(three[i].SplitterTop, expected[i].splitterTop);
        }
    }

    // Integer division: 601 / 2 is 300 each, the last takes what is left.
    const auto two = LayOutSidePanels(601, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Height, 300);
    EXPECT_EQ(two[1].SplitterTop, 300);
    EXPECT_TRUE(two[1].FillsRest);

    const auto one = LayOutSidePanels(600, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].FillsRest);
    EXPECT_FALSE(one[0].HasSplitter);

    EXPECT_TRUE(LayOutSidePanels(600, 0).empty());
}

}  // namespace
}  // namespace verdane::test
