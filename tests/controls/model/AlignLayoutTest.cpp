/*
 * Checks the exact rectangles AlignLayout writes back into its list of children, and that
 * AlignControls gives the same kind of result to real controls. Top and bottom bands take the full
 * width first, left and right columns share the height between them, and the client gets the rest.
 */
#include "controls/model/AlignLayout.h"

#include "controls/model/Control.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

TEST(AlignLayout, TopBottomLeftRightThenClient) {
    std::vector<AlignedChild> children = {
        {PanelAlign::Left, true, {0, 0, 30, 5}},
        {PanelAlign::Top, true, {7, 7, 9, 20}},  // 13 high
        {PanelAlign::Client, true, {0, 0, 1, 1}},
        {PanelAlign::Bottom, true, {0, 0, 1, 10}},
        {PanelAlign::Right, true, {0, 0, 25, 1}},
        {PanelAlign::Top, true, {0, 0, 1, 7}},
        {PanelAlign::None, true, {3, 4, 5, 6}},
        {PanelAlign::Left, false, {1, 1, 2, 2}},  // hidden: kept
        {PanelAlign::Left, true, {0, 0, 15, 1}},
    };
    // Tops of 13 and 7 reach y = 20 and the bottom starts at 100 - 10 = 90. Lefts of 30 and 15
    // reach x = 45 and the right starts at 200 - 25 = 175, which leaves {45, 20, 175, 90} for the
    // client.
    AlignLayout({0, 0, 200, 100}, children);
    EXPECT_EQ(children[1].Bounds, (TRect{0, 0, 200, 13}));
    EXPECT_EQ(children[5].Bounds, (TRect{0, 13, 200, 20}));
    EXPECT_EQ(children[3].Bounds, (TRect{0, 90, 200, 100}));
    EXPECT_EQ(children[0].Bounds, (TRect{0, 20, 30, 90}));
    EXPECT_EQ(children[8].Bounds, (TRect{30, 20, 45, 90}));
    EXPECT_EQ(children[4].Bounds, (TRect{175, 20, 200, 90}));
    EXPECT_EQ(children[2].Bounds, (TRect{45, 20, 175, 90}));
    EXPECT_EQ(children[6].Bounds, (TRect{3, 4, 5, 6}));
    EXPECT_EQ(children[7].Bounds, (TRect{1, 1, 2, 2}));
}

TEST(AlignLayout, AClientWithNoRoomLeftIsEmpty) {
    std::vector<AlignedChild> children = {{PanelAlign::Top, true, {0, 0, 1, 80}},
                                          {PanelAlign::Bottom, true, {0, 0, 1, 40}},
                                          {PanelAlign::Client, true, {0, 0, 5, 5}}};
    // The bands need 80 + 40 of 100. The bottom keeps its full height and overlaps the top from 60
    // to 80, and the client gets height 0, not -20.
    AlignLayout({0, 0, 50, 100}, children);
    EXPECT_EQ(children[1].Bounds, (TRect{0, 60, 50, 100}));
    EXPECT_EQ(children[2].Bounds.Height(), 0);
}

TEST(AlignLayout, ControlsTakeTheirPlaces) {
    TControl top, client;
    top.SetAlign(PanelAlign::Top);
    top.SetHeight(22);
    client.SetAlign(PanelAlign::Client);
    AlignControls({0, 0, 120, 60}, {&top, &client});
    EXPECT_EQ(top.BoundsRect(), (TRect{0, 0, 120, 22}));
    EXPECT_EQ(client.BoundsRect(), (TRect{0, 22, 120, 60}));
}

}  // namespace
}  // namespace verdane
