/*
 * Checks the state of the panel and its items without looking at what is drawn: heights and
 * frames, the scroll bar, inherited colours and sizes, the item tree, selection and the drag
 * state. Some writes make the layout stale, which Intact() tells; Rebuild, or a Paint while it is
 * stale, computes the frames again, so the tests run one of them before they read frames. Rows
 * start at y = 1, or at -1 when the first is a header, and the needed height is the last row's
 * bottom plus 1. Scrolling shifts the frames themselves, so a top can be negative.
 */
#include "controls/model/MenuPanel.h"

#include "MenuPanelFixture.h"
#include "controls/model/MenuPanelItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

using testing_support::MenuPanelFixture;

// These are the tops of the last layout with the scroll offset taken off, so Rebuild or Paint has
// to run before this after a change.
std::vector<int> rowTops(const TMenuPanel& panel) {
    std::vector<int> tops;
    for (int i = 0; i < panel.Count(); ++i) tops.push_back(panel.GetItem(i).Frame().Top);
    return tops;
}

TEST(MenuPanelLayout, RowHeightsFollowTheStyleAndThePanelsFontSize) {
    struct Row {
        int points;
        std::vector<int> heights;  // normal, divider, first header, header, flush header
    };
    // At 8 points a later header is 32 high, a band of 20 with a gap of 6 on both sides, and the
    // first one lacks the upper gap: 26. At 10 points the difference is 8, 40 against 32.
    for (const Row& row : {Row{8, {17, 16, 26, 32, 17}}, Row{10, {21, 20, 32, 40, 21}}}) {
        SCOPED_TRACE(row.points);
        MenuPanelFixture menu;
        menu.panel.SetFont(ScreenFont("Arial", row.points));
        // This has to be the first item added, since the same style is higher further down the
        // panel.
        TMenuPanelItem& first = menu.panel.Add1("First", TMenuItemStyle::isHeader, -1);
        TMenuPanelItem& normal = menu.panel.Add("Normal");
        TMenuPanelItem& divider = menu.panel.AddDivider("", clWhite);
        TMenuPanelItem& header = menu.panel.AddHeader("Header", clWhite, clBlack);
        TMenuPanelItem& flush = menu.panel.Add1("Flush", TMenuItemStyle::isFlushHeader, -1);
        // No Rebuild runs before this, so Height() has to work from the style, the place in the
        // list and the panel's font, not from a laid-out frame.
        EXPECT_EQ((std::vector<int>{normal.Height(), divider.Height(), first.Height(),
                                    header.Height(), flush.Height()}),
                  row.heights);
        // The items' own size does not count.
        normal.SetSize(20);
        EXPECT_EQ(normal.Height(), row.heights[0]);
    }
}

TEST(MenuPanelLayout, AnEmptyPanelNeedsTwoPixelsAndNoBar) {
    MenuPanelFixture menu;
    const TMyFlatScrollBar& bar = menu.panel.ScrollBar();
    // No layout has run yet, so these are the bar's starting values. A layout that shows the bar
    // sets its maximum to the needed height instead, as in the wheel test below.
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.LargeChange(), 100);
    EXPECT_EQ(bar.SmallChange(), 20);
    EXPECT_EQ(bar.Width(), 16);
    EXPECT_FALSE(menu.panel.Master().Selectable());
    EXPECT_EQ(menu.panel.NoFocusSelStyle(), TSelectionStyle::ssDimmed);
    EXPECT_FALSE(menu.panel.Intact());
    menu.panel.Rebuild();
    // With no rows, what remains is the pixel above the first row and the one below the last.
    EXPECT_EQ(menu.panel.RequiredHeight(), 2);
    EXPECT_FALSE(menu.panel.ScrollV());
    EXPECT_FALSE(menu.panel.ScrollH());
    EXPECT_TRUE(menu.panel.Intact());
}

TEST(MenuPanelLayout, AFirstHeaderStartsAboveTheTop) {
    MenuPanelFixture menu(150, 100);
    TMenuPanelItem& header = menu.panel.AddHeader("Pages", RGB(10, 20, 30), clWhite);
    menu.addRows(3);
    menu.panel.Rebuild();
    // The header's 26 pixels lead from -1 to 25, then each row adds 17. The last row ends at 76,
    // so 77 is needed, which fits into 100 without a bar.
    EXPECT_EQ(rowTops(menu.panel), (std::vector<int>{-1, 25, 42, 59}));
    EXPECT_EQ(menu.panel.RequiredHeight(), 77);
    EXPECT_EQ(header.BandBottom(), 19);
    EXPECT_EQ(header.Frame().Right, 150);
    EXPECT_FALSE(menu.panel.ScrollV());
    EXPECT_EQ(menu.panel.Inner().BoundsRect(), (TRect{0, 0, 150, 100}));
}

TEST(MenuPanelLayout, RowsBelowThePanelShowTheBarAndScrollByTheWheel) {
    MenuPanelFixture menu(200, 50);
    menu.addRows(5);
    menu.panel.Rebuild();
    TMyFlatScrollBar& bar = menu.panel.ScrollBar();
    EXPECT_TRUE(menu.panel.ScrollV());
    // The bar takes 16 of the 200 pixels, so the rows and the inner surface end at 184.
    EXPECT_EQ(menu.panel.GetItem(0).Frame().Right, 184);
    EXPECT_EQ(bar.LargeChange(), 50);
    // Five rows of 17 from y = 1 end at 86, and one more pixel makes 87. With 50 visible the
    // largest offset is 87 - 50 = 37.
    EXPECT_EQ(bar.Max(), 87);
    EXPECT_EQ(bar.PageSize(), 50);
    EXPECT_EQ(menu.panel.Inner().Width(), 184);
    EXPECT_EQ(bar.BoundsRect(), (TRect{184, 0, 200, 50}));
    const auto wheel = [&](int delta) {
        EXPECT_TRUE(menu.panel.Inner().MouseWheel({{}, delta, 10, 10}));
        // Brings the frames into line with the new scroll position before the caller reads them.
        menu.panel.Rebuild();
    };
    wheel(-120);
    // One wheel step of 120 scrolls by 24 pixels: 1 - 24 = -23.
    EXPECT_EQ(menu.panel.GetItem(0).Frame().Top, -23);
    EXPECT_EQ(menu.surfaceHost.isFocused, true);
    wheel(120);
    EXPECT_EQ(menu.panel.GetItem(0).Frame().Top, 1);
    // Two steps would scroll 48 pixels, past the end. The offset stops at 37, which puts the first
    // top at 1 - 37 = -36.
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(menu.panel.Offset(), 37);
    EXPECT_EQ(menu.panel.GetItem(0).Frame().Top, -36);
    // The bar goes when the rows fit again, and the position with it.
    menu.panel.SetHeight(100);
    menu.panel.Rebuild();
    EXPECT_FALSE(menu.panel.ScrollV());
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(rowTops(menu.panel), (std::vector<int>{1, 18, 35, 52, 69}));
    EXPECT_EQ(menu.panel.GetItem(0).Frame().Right, 200);
}

TEST(MenuPanelLayout, CellsShareTheirRowByRelativeSize) {
    MenuPanelFixture menu(300, 100);
    TMenuPanelItem& row = menu.panel.Add("Row");
    TMenuPanelItem& wide = row.Add();
    TMenuPanelItem& narrow = row.Add();
    // Sizes are shares of their sum. The other cell's untouched size counts as 1, so this one gets
    // 2 / 3 of 300 pixels and ends at 200.
    wide.RelSize = 2;
    menu.panel.Rebuild();
    EXPECT_EQ(wide.Frame().Left, 0);
    EXPECT_EQ(wide.Frame().Right, 200);
    EXPECT_EQ(narrow.Frame().Left, 200);
    EXPECT_EQ(narrow.Frame().Right, 300);
    EXPECT_EQ(wide.Frame().Top, 1);
    EXPECT_EQ(wide.Frame().Bottom, 19);
    // Hidden cells take no share; all sizes 0 lay out nothing.
    MenuPanelFixture zero(300, 100);
    TMenuPanelItem& other = zero.panel.Add("Row");
    TMenuPanelItem& a = other.Add();
    TMenuPanelItem& b = other.Add();
    // With both sizes 0 the sum is 0 and there is no share to work out; the layout must leave the
    // frames empty and not divide by it.
    a.RelSize = 0;
    b.RelSize = 0;
    zero.panel.Rebuild();
    EXPECT_EQ(a.Frame().Width(), 0);
    EXPECT_EQ(b.Frame().Right, 0);
}

TEST(MenuPanelLayout, LayoutRunsOnlyWhenStale) {
    MenuPanelFixture menu;
    menu.addRows(2);
    RecordingCanvas canvas;
    menu.panel.Paint(canvas);
    ASSERT_TRUE(menu.panel.Intact());
    // A hand-moved frame stays while nothing changes.
    TMenuPanelItem& row = menu.panel.GetItem(1);
    // The top is the last of the four values here, read back as 90 below, whereas a TRect has its
    // top second.
    row.SetFrame({99, 0, 200, 90});
    menu.panel.Paint(canvas);
    EXPECT_EQ(row.Frame().Top, 90);
    // Colour and size writes do not touch; a caption write does.
    row.SetColor(clWhite);
    row.SetSize(12);
    EXPECT_TRUE(menu.panel.Intact());
    // Set back to 0 so that the check below counts only the repaints asked for by the caption
    // write.
    menu.panelHost.repaints = 0;
    row.SetCaption("New");
    EXPECT_FALSE(menu.panel.Intact());
    EXPECT_GT(menu.panelHost.repaints, 0);
    menu.panel.Paint(canvas);
    // This paint found the layout stale and ran it, which replaced the hand-set top of 90 with 1 +
    // 17 = 18.
    EXPECT_EQ(row.Frame().Top, 18);
    // Resizing makes the layout stale too.
    menu.panel.SetWidth(150);
    EXPECT_FALSE(menu.panel.Intact());
}

TEST(MenuPanelItems, StyleWritesSetSelectabilityAndHeaderColours) {
    MenuPanelFixture menu;
    TMenuPanelItem& row = menu.panel.Add("Row");
    row.SetStyle(TMenuItemStyle::isDivider);
    EXPECT_FALSE(row.Selectable());
    TMenuPanelItem& header = menu.panel.Add("Header");
    // The order matters: changing the style to isHeader overwrites a colour set before it with
    // clBtnFace, while the colour set afterwards stays.
    header.SetColor(RGB(1, 2, 3));
    header.SetStyle(TMenuItemStyle::isHeader);
    EXPECT_EQ(header.Color(), clBtnFace);
    EXPECT_FALSE(header.ParentColorText);
    EXPECT_EQ(header.ColorText(), clBtnText);
    EXPECT_FALSE(header.Selectable());
    header.SetColor(RGB(4, 5, 6));
    EXPECT_EQ(header.Color(), RGB(4, 5, 6));
    TMenuPanelItem& normal = menu.panel.Add("Normal");
    normal.SetStyle(TMenuItemStyle::isNormal);
    EXPECT_TRUE(normal.Selectable());
}

TEST(MenuPanelItems, ColourAndSizeFollowTheParentUntilSet) {
    MenuPanelFixture menu;
    menu.panel.SetColor(RGB(9, 9, 9));
    TMenuPanelItem& row = menu.panel.Add("Row");
    EXPECT_EQ(row.Color(), RGB(9, 9, 9));
    TMenuPanelItem& inheriting = row.Add();
    TMenuPanelItem& same = row.Add();
    TMenuPanelItem& own = row.Add();
    // Inheritance goes by equal colours. An item set to the very colour its parent shows still
    // follows the parent, and so does the grandchild through it; only a differing colour, as in
    // the next line, holds.
    same.SetColor(RGB(9, 9, 9));
    own.SetColor(RGB(1, 1, 1));
    TMenuPanelItem& grandchild = same.Add();
    grandchild.SetColor(RGB(9, 9, 9));
    row.SetColor(RGB(2, 2, 2));
    EXPECT_EQ(inheriting.Color(), RGB(2, 2, 2));
    EXPECT_EQ(same.Color(), RGB(2, 2, 2));
    EXPECT_EQ(grandchild.Color(), RGB(2, 2, 2));
    EXPECT_EQ(own.Color(), RGB(1, 1, 1));
    // The panel's colour passes on through the master to the rows that showed it.
    TMenuPanelItem& other = menu.panel.Add("Other");
    // The row now shows RGB(2, 2, 2), which differs from the panel's old colour, so this change
    // passes it by and reaches only the other row.
    menu.panel.SetColor(RGB(3, 3, 3));
    EXPECT_EQ(other.Color(), RGB(3, 3, 3));
    EXPECT_EQ(row.Color(), RGB(2, 2, 2));
    menu.panel.Rebuild();
    EXPECT_EQ(inheriting.Size(), 8);
    row.SetSize(11);
    EXPECT_EQ(inheriting.Size(), 11);
    // A TChildInt with a parent reads the parent's value until it gets its own, and Reset drops
    // its own again: 4, then 5, then 4. A root has a null parent.
    TChildInt parent(nullptr);
    parent.SetValue(4);
    TChildInt child(&parent);
    EXPECT_EQ(child.Value(), 4);
    child.SetValue(5);
    EXPECT_EQ(child.Value(), 5);
    child.Reset();
    EXPECT_EQ(child.Value(), 4);
}

TEST(MenuPanelItems, TreeQueriesAndHighlighting) {
    MenuPanelFixture menu;
    menu.panel.AddDivider("", clWhite);
    TMenuPanelItem& row = menu.panel.Add("Row");
    TMenuPanelItem& last = menu.panel.Add("Last");
    TMenuPanelItem& cell = row.Add();
    // Neither the divider nor this row can be selected now, so the search must go down into the
    // row to find the cell.
    row.SetSelectable(false);
    EXPECT_EQ(menu.panel.FirstSelectable(), &cell);
    EXPECT_TRUE(menu.panel.AnySelectable());
    EXPECT_EQ(menu.panel.GetItem(0).NextItem(), &row);
    EXPECT_EQ(row.PrevItem(), &menu.panel.GetItem(0));
    EXPECT_EQ(menu.panel.GetItem(0).PrevItem(), nullptr);
    EXPECT_EQ(last.NextItem(), nullptr);
    EXPECT_TRUE(last.IsLast());
    EXPECT_FALSE(row.IsFirst());
    EXPECT_TRUE(cell.IsFirst() && cell.IsLast());
    EXPECT_EQ(menu.panel.Master().IndexOf(&last), 2);
    // IndexOf knows direct children only; a cell two levels below the master gives -1.
    EXPECT_EQ(menu.panel.Master().IndexOf(&cell), -1);
    cell.SetSelected(true);
    EXPECT_EQ(menu.panel.FirstSelected(), &cell);
    EXPECT_FALSE(menu.panel.AnySelected());  // a cell is no row
    EXPECT_EQ(row.SelCount(), 1);
    last.SetSelected(true);
    EXPECT_TRUE(menu.panel.AnySelected());
    // Highlighting a row passes to its cells, both when it is set and when it is taken away.
    row.SetHighlighted(true);
    EXPECT_TRUE(cell.Highlighted());
    row.SetHighlighted(false);
    EXPECT_FALSE(cell.Highlighted());
}

TEST(MenuPanelItems, TheLongestCaptionIsTheFirstOfTheWidest) {
    MenuPanelFixture menu;
    menu.panel.Add("Milk");
    menu.panel.Add("Silage");
    // As wide as "Silage", six characters each, so it must not replace the earlier one.
    menu.panel.Add("Pastur");
    EXPECT_EQ(menu.panel.LongestCaption(), "Silage");
    // This panel is built without the fixture's hosts; its longest caption is then empty although
    // it has a row.
    TMenuPanel alone;
    alone.Add("Milk");
    EXPECT_EQ(alone.LongestCaption(), "");
}

TEST(MenuPanelItems, ClearingFreesTheRowsScrollsToTheTopAndEmptiesTheDrag) {
    MenuPanelFixture menu(200, 50);
    menu.addRows(6);
    // The rows must allow dragging, or the press below would not reach dsPreDrag.
    for (int i = 0; i < 6; ++i) menu.panel.GetItem(i).CanDrag = true;
    menu.panel.Rebuild();
    menu.panel.ScrollBar().SetPosition(30);
    menu.press(50, menu.rowY(3));
    ASSERT_EQ(MenuPanelDrag().FStatus, TDragStatus::dsPreDrag);
    menu.panel.Clear();
    EXPECT_EQ(menu.panel.Count(), 0);
    EXPECT_EQ(menu.panel.ScrollBar().Position(), 0);
    // The drag state is reached through a function and not through the panel, so it outlasts the
    // rows. Clear has to empty it, or FCurrent would still point at a row that is gone.
    EXPECT_EQ(MenuPanelDrag().FCurrent, nullptr);
    EXPECT_EQ(MenuPanelDrag().FStatus, TDragStatus::dsNone);
    EXPECT_EQ(menu.panel.LastSel(), nullptr);
}

TEST(MenuPanelItems, SelectByNameTakesTheFirstNormalRow) {
    MenuPanelFixture menu;
    menu.panel.AddHeader("Feed", clWhite, clBlack);
    menu.panel.Add("Feed");
    // selection() gives one digit per row, 1 for selected. The header has the same caption but is
    // passed over, and without multi-select the new choice takes this row's selection away: "010".
    menu.panel.Add("Other").SetSelected(true);
    menu.panel.SelectByName("Feed");
    EXPECT_EQ(menu.selection(), "010");
    menu.panel.SelectByName("Missing");
    EXPECT_EQ(menu.selection(), "010");
    // With multi-select on, SelectByName adds to the selection, so row 2 stays selected: "011".
    menu.panel.SetMultiSelect(true);
    menu.panel.GetItem(2).SetSelected(true);
    menu.panel.SelectByName("Feed");
    EXPECT_EQ(menu.selection(), "011");
}

TEST(MenuPanelItems, SelectingScrollsTheRowIntoView) {
    MenuPanelFixture menu(200, 50);
    menu.addRows(6);
    menu.panel.Rebuild();
    // Row 4 spans 69..86: 86 + 17 - 50 = 53 more, within the range (up to 104 - 50).
    menu.panel.GetItem(4).SetSelected(true);
    EXPECT_EQ(menu.panel.ScrollBar().Position(), 53);
    // Needed so that the frames follow the new position: row 0 now has its top at 1 - 53 = -52,
    // out of view, and selecting it must scroll back to 0.
    menu.panel.Rebuild();
    menu.panel.GetItem(0).SetSelected(true);
    EXPECT_EQ(menu.panel.ScrollBar().Position(), 0);
    EXPECT_EQ(menu.panel.LastSel(), &menu.panel.GetItem(0));
}

}  // namespace
}  // namespace verdane
