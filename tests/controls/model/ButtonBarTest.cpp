/*
 * Checks TButtonBar without a window: item layout, selection rules, colours, mouse handling and
 * painting. Tests change the bar or one of its items and then read back the down states, the
 * colours or the calls noted by a RecordingCanvas. The selection depends on AllowAllUp and
 * MultiSelect together, and setting either one can itself change which items are down, so the
 * order of setup calls matters. FakeHost stands in where repaints or text measuring are involved.
 */
#include "controls/model/ButtonBar.h"

#include "FakeHost.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

using testing_support::FakeHost;

// Reads the state of each item in index order, so a test compares the whole selection and not just
// ItemIndex().
std::vector<bool> downs(const TButtonBar& bar) {
    std::vector<bool> states;
    for (int i = 0; i < bar.Count(); ++i) states.push_back(bar.GetItem(i).Down());
    return states;
}

void addItems(TButtonBar& bar, int count) {
    for (int i = 0; i < count; ++i) bar.Add();
}

TEST(ButtonBar, HasTheDefaults) {
    TButtonBar bar;
    EXPECT_EQ(bar.Height(), 23);
    EXPECT_EQ(bar.BevelOuter(), TPanelBevel::bvLowered);
    EXPECT_EQ(bar.Font().Name, "Arial");
    EXPECT_EQ(bar.Font().Height, 11);
    EXPECT_EQ(bar.DownColor(), clBtnHighlight);
    EXPECT_FALSE(bar.AllowAllUp() || bar.MultiSelect());
    // With no items there is no selection to report, and AllUp() holds for an empty bar.
    EXPECT_EQ(bar.ItemIndex(), -1);
    EXPECT_TRUE(bar.AllUp());
    TButtonBarItem& item = bar.Add();
    EXPECT_EQ(item.BevelOuter(), TPanelBevel::bvRaised);
    EXPECT_TRUE(item.ParentDownColor());
    EXPECT_TRUE(item.Enabled());
    EXPECT_EQ(item.TextColor(), bar.Font().Color);
    EXPECT_EQ(item.Color(), bar.Color());
}

TEST(ButtonBar, ItemsTileTheBar) {
    struct Row {
        int width;
        int count;
        std::vector<int> lefts;
        std::vector<int> widths;
    };
    // The items share the width inside a bevel of 1 on each side. 185 leaves 183, so 61 each. 12
    // leaves 10 for four items: the boundaries at 2.5, 5 and 7.5 land on 2, 5 and 8, so the widths
    // are 2, 3, 3, 2 and add up to 10 with no gap.
    const Row rows[] = {
        {185, 3, {1, 62, 123}, {61, 61, 61}},
        {12, 4, {1, 3, 6, 9}, {2, 3, 3, 2}},
        {100, 1, {1}, {98}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.width << " wide, " << row.count << " items");
        TButtonBar bar;
        addItems(bar, row.count);
        // The layout runs after each Add and after a resize.
        bar.SetWidth(row.width);
        std::vector<int> lefts, widths;
        for (int i = 0; i < bar.Count(); ++i) {
            lefts.push_back(bar.GetItem(i).Left());
            widths.push_back(bar.GetItem(i).Width());
            EXPECT_EQ(bar.GetItem(i).Top(), 1);
            EXPECT_EQ(bar.GetItem(i).Height(), 21);
        }
        EXPECT_EQ(lefts, row.lefts);
        EXPECT_EQ(widths, row.widths);
    }
    // The opposite order, width first and items after. Two items share 183, so the boundary at
    // 91.5 lands on 92 and the second item starts at 1 + 92.
    TButtonBar bar;
    bar.SetWidth(185);
    addItems(bar, 2);
    EXPECT_EQ(bar.GetItem(1).Left(), 93);
}

TEST(ButtonBar, ItemIndexSelectsWithinTheBar) {
    TButtonBar bar;
    addItems(bar, 3);
    bar.SetItemIndex(1);
    EXPECT_EQ(downs(bar), (std::vector<bool>{false, true, false}));
    // Indexes outside 0 to Count() - 1 are ignored: -1 does not clear the selection and 3 is one
    // too many.
    bar.SetItemIndex(-1);
    bar.SetItemIndex(3);
    EXPECT_EQ(downs(bar), (std::vector<bool>{false, true, false}));
    bar.SetItemIndex(2);
    EXPECT_EQ(downs(bar), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(bar.ItemIndex(), 2);
    // Multi-select adds.
    bar.SetMultiSelect(true);
    bar.SetItemIndex(0);
    EXPECT_EQ(downs(bar), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(bar.ItemIndex(), 0);
    EXPECT_EQ(bar.SelCount(), 2);
    // Switching multi-select off keeps the first item down.
    bar.SetMultiSelect(false);
    EXPECT_EQ(downs(bar), (std::vector<bool>{true, false, false}));
}

TEST(ButtonBar, AllowAllUpOnAnAllUpBarPutsTheFirstItemDown) {
    TButtonBar bar;
    addItems(bar, 2);
    bar.SetAllowAllUp(true);
    EXPECT_EQ(downs(bar), (std::vector<bool>{true, false}));
    // Unchanged: nothing happens.
    bar.GetItem(0).Click();
    EXPECT_TRUE(bar.AllUp());
    bar.SetAllowAllUp(true);
    EXPECT_TRUE(bar.AllUp());
    bar.SetAllowAllUp(false);
    EXPECT_EQ(downs(bar), (std::vector<bool>{true, false}));
    // With no items there is nothing to put down, and the call must cope with that.
    TButtonBar empty;
    empty.SetAllowAllUp(true);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(ButtonBar, ClicksFollowTheSelectionRulesAndAlwaysReport) {
    struct Row {
        const char* name;
        bool allowAllUp;
        bool multiSelect;
        std::vector<bool> before;
        int clicked;
        std::vector<bool> after;
    };
    const Row rows[] = {
        {"single: an up item goes down", false, false, {true, false}, 1, {false, true}},
        {"single: the down item stays", false, false, {true, false}, 0, {true, false}},
        {"all up: the down item goes up", true, false, {true, false}, 0, {false, false}},
        {"multi: an up item adds", false, true, {true, false}, 1, {true, true}},
        {"multi: one of two goes up", false, true, {true, true}, 0, {false, true}},
        {"multi: the last stays", false, true, {false, true}, 1, {false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TButtonBar bar;
        addItems(bar, 2);
        bar.SetMultiSelect(row.multiSelect);
        bar.SetAllowAllUp(row.allowAllUp);
        // SetAllowAllUp(true) puts the first item down on an all-up bar, so both items are raised
        // again before the row's own starting state is set.
        for (int i = 0; i < 2; ++i) bar.GetItem(i).SetDown(false);
        for (int i = 0; i < 2; ++i)
            if (row.before[i]) bar.GetItem(i).SetDown(true);
        int clicks = 0;
        bar.OnClick = [&](TButtonBar& sender) {
            EXPECT_EQ(&sender, &bar);
            ++clicks;
        };
        bar.GetItem(row.clicked).Click();
        EXPECT_EQ(downs(bar), row.after);
        // The bar reports the click in the rows where the selection stays as it was, too.
        EXPECT_EQ(clicks, 1);
    }
}

TEST(ButtonBar, ADisabledItemIgnoresTheClickButTheBarReportsIt) {
    TButtonBar bar;
    addItems(bar, 2);
    bar.SetItemIndex(0);
    bar.GetItem(1).SetEnabled(false);
    int clicks = 0;
    bar.OnClick = [&](TButtonBar&) { ++clicks; };
    bar.GetItem(1).Click();
    EXPECT_EQ(downs(bar), (std::vector<bool>{true, false}));
    // OnClick is therefore no proof that the selection changed; a handler has to read the state.
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonBar, ItemsTakeTheirColoursAsTheyGoDownAndUp) {
    TButtonBar bar;
    addItems(bar, 2);
    bar.SetItemIndex(0);
    EXPECT_EQ(bar.GetItem(0).Color(), clBtnHighlight);
    EXPECT_EQ(bar.GetItem(0).BevelOuter(), TPanelBevel::bvNone);
    // A down item keeps the colour it went down with.
    bar.SetDownColor(RGB(1, 1, 1));
    EXPECT_EQ(bar.GetItem(0).Color(), clBtnHighlight);
    // The up item still follows the bar, so it has the new down colour ready for when it goes
    // down.
    EXPECT_EQ(bar.GetItem(1).DownColor(), RGB(1, 1, 1));
    // Selecting item 1 raises item 0, which goes back to the bar's face colour and its raised
    // bevel.
    bar.SetItemIndex(1);
    EXPECT_EQ(bar.GetItem(0).Color(), bar.Color());
    EXPECT_EQ(bar.GetItem(0).BevelOuter(), TPanelBevel::bvRaised);
    EXPECT_EQ(bar.GetItem(1).Color(), RGB(1, 1, 1));
}

TEST(ButtonBar, SetButtonColorsShowsADownColourOnlyWhenItChanges) {
    const TColor face = RGB(200, 0, 0);
    {
        // The bar's own down colour changes nothing for items that follow the bar.
        TButtonBar bar;
        addItems(bar, 2);
        bar.SetItemIndex(0);
        // The face goes to all items, the down one included. A down item shows its down colour
        // again only if that colour changes, and here it does not, so item 0 stays down with the
        // face colour.
        bar.SetButtonColors(face, bar.DownColor());
        EXPECT_EQ(bar.Color(), face);
        EXPECT_EQ(bar.GetItem(0).Color(), face);
        EXPECT_EQ(bar.GetItem(1).Color(), face);
        EXPECT_TRUE(bar.GetItem(0).ParentDownColor());
    }
    {
        TButtonBar bar;
        addItems(bar, 2);
        bar.SetItemIndex(0);
        const TColor down = RGB(0, 0, 200);
        // This colour differs from the one the items followed, so they store it as their own and
        // stop following the bar.
        bar.SetButtonColors(face, down);
        EXPECT_EQ(bar.GetItem(0).Color(), down);
        EXPECT_EQ(bar.GetItem(1).Color(), face);
        EXPECT_FALSE(bar.GetItem(1).ParentDownColor());
        EXPECT_EQ(bar.GetItem(1).DownColor(), down);
        // Again: the items' own down colours do not change, so the down item keeps the face.
        bar.SetButtonColors(face, down);
        EXPECT_EQ(bar.GetItem(0).Color(), face);
    }
}

TEST(ButtonBar, ParentDownColorCopiesTheBarsColour) {
    TButtonBar bar;
    TButtonBarItem& item = bar.Add();
    item.SetDownColor(RGB(5, 5, 5));
    EXPECT_FALSE(item.ParentDownColor());
    bar.SetDownColor(RGB(9, 9, 9));
    EXPECT_EQ(item.DownColor(), RGB(5, 5, 5));
    // Following again copies the bar's colour at once. Switching it off afterwards keeps that copy
    // and does not bring back the earlier RGB(5, 5, 5).
    item.SetParentDownColor(true);
    EXPECT_EQ(item.DownColor(), RGB(9, 9, 9));
    item.SetParentDownColor(false);
    EXPECT_EQ(item.DownColor(), RGB(9, 9, 9));
}

TEST(ButtonBar, PressesOnTheBarClickTheItemUnderThem) {
    TButtonBar bar;
    bar.SetWidth(185);
    addItems(bar, 3);
    int clicks = 0;
    bar.OnClick = [&](TButtonBar&) { ++clicks; };
    const auto press = [&](int x, int y, TShiftState shift = {}) {
        bar.MouseDown({TMouseButton::mbLeft, shift, x, y});
    };
    const auto release = [&](int x, int y) { bar.MouseUp({TMouseButton::mbLeft, {}, x, y}); };
    // At width 185 the items cover x from 1 to 61, 62 to 122 and 123 to 183, so 70 is on item 1,
    // 130 on item 2 and 30 on item 0.
    press(70, 10);
    release(70, 10);
    EXPECT_EQ(bar.ItemIndex(), 1);
    // A release over another item is no click.
    press(130, 10);
    release(30, 10);
    EXPECT_EQ(bar.ItemIndex(), 1);
    // The bevel around the items is no item.
    press(0, 10);
    release(0, 10);
    EXPECT_EQ(clicks, 1);
    // The press of a double click clicks at once.
    press(130, 10, {ShiftKey::ssDouble});
    EXPECT_EQ(bar.ItemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    bar.GetItem(0).SetVisible(false);
    // A hidden item takes no press, so neither the selection nor the click count moves.
    press(30, 10);
    release(30, 10);
    EXPECT_EQ(clicks, 2);
}

TEST(ButtonBar, PaintsItsFaceThenItsVisibleItems) {
    TButtonBar bar;
    bar.SetWidth(185);
    addItems(bar, 3);
    bar.GetItem(0).SetCaption("All");
    bar.GetItem(1).SetCaption("Milkers");
    bar.GetItem(2).SetCaption("Dries");
    bar.SetItemIndex(1);
    bar.GetItem(2).SetEnabled(false);
    RecordingCanvas canvas;
    bar.Paint(canvas);
    std::vector<RecordingCanvas::Call> fills, texts;
    for (const auto& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::FillRect) fills.push_back(call);
        if (call.kind == RecordingCanvas::Kind::TextRect) texts.push_back(call);
    }
    // One fill for the bar's face and one for each item. The first lies inside the bar's bevel.
    // Item 0 occupies {1, 1, 62, 22}, and its raised bevel takes 1 from each side, which leaves
    // {2, 2, 61, 21}.
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, (TRect{1, 1, 184, 22}));
    EXPECT_EQ(fills[1].rect, (TRect{2, 2, 61, 21}));
    // The down item has no bevel and its down colour.
    EXPECT_EQ(fills[2].rect, (TRect{62, 1, 123, 22}));
    EXPECT_EQ(fills[2].brush.Color, clBtnHighlight);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "Milkers");
    EXPECT_EQ(texts[1].font.Name, "Arial");
    EXPECT_EQ(texts[0].font.Color, bar.Font().Color);
    EXPECT_EQ(texts[2].font.Color, clGrayText);
    // Centred: "Milkers" is 35 wide in the 61-wide item.
    EXPECT_EQ(texts[1].points[0], (TPoint{62 + 13, 6}));
    // Disabling the bar greys the captions of items that are themselves still enabled.
    bar.SetEnabled(false);
    RecordingCanvas disabled;
    bar.Paint(disabled);
    for (const auto& call : disabled.calls())
        if (call.kind == RecordingCanvas::Kind::TextRect) {
            EXPECT_EQ(call.font.Color, clGrayText);
        }
}

TEST(ButtonBar, ChangesReachTheHostAndTextIsMeasuredOnItsCanvas) {
    TButtonBar bar;
    FakeHost host(bar);
    TButtonBarItem& item = bar.Add();
    // The count is cleared after setup so that only the next change is measured.
    host.repaints = 0;
    item.SetDown(true);
    EXPECT_GT(host.repaints, 0);
    host.repaints = 0;
    // Setting the value it already has asks for no repaint.
    item.SetTextColor(item.TextColor());
    EXPECT_EQ(host.repaints, 0);
    EXPECT_EQ(bar.TextWidth("Dries"), 25);
    // Without a host there is no canvas to measure on, so the width is 0.
    TButtonBar alone;
    EXPECT_EQ(alone.TextWidth("Dries"), 0);
}

}  // namespace
}  // namespace verdane
