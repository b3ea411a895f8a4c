/*
 * Builds small menu panels, paints their inner surface onto a canvas that records its drawing
 * calls, and compares colours, rectangles, points and fonts with worked pixel values. The
 * fixture's panel is 200 wide here. A normal row is 17 high and a divider 16, and the first row
 * starts at y = 1 unless it is a header, so plain rows fall at 1..18, 18..35 and so on. Fills end
 * one past a row's right edge, hence the 201 in the rectangles. The helpers find a call by its
 * content and not by its position in the recording.
 */
#include "MenuPanelFixture.h"
#include "controls/model/MenuPanel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Rounding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::MenuPanelFixture;
using Kind = RecordingCanvas::Kind;

// Only the inner surface is painted, and the tests do not call Rebuild beforehand, so this paint
// has to lay the rows out. The canvas is returned by value, which lets a test change the panel,
// paint again and look at both recordings.
RecordingCanvas paintSurface(TMenuPanel& panel) {
    RecordingCanvas canvas;
    panel.Inner().Paint(canvas);
    return canvas;
}

// The colour of the fill of exactly that rectangle, the last one when several.
std::optional<TColor> fillOf(const RecordingCanvas& canvas, const TRect& rect) {
    // A later fill covers an earlier one, so the last match is the colour that stays. With no
    // match the optional stays empty and equals no colour, so a missing fill fails the EXPECT_EQ.
    std::optional<TColor> color;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::FillRect && call.rect == rect) color = call.brush.Color;
    return color;
}

// Gives the first call whose whole text matches, or null when there is none. The pointer leads
// into the canvas's own recording, so the canvas must outlive it; the tests keep theirs in a
// local.
const RecordingCanvas::Call* textCall(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Text && call.text == text) return &call;
    return nullptr;
}

TEST(MenuPanelPaint, ACaptionlessDividerTakesTheColoursOfItsNeighbours) {
    MenuPanelFixture menu;
    menu.panel.AddNormal("Above", RGB(200, 0, 0), -1);
    // Green is a colour neither neighbour has. With an empty caption the divider must not show it:
    // the upper part is red like the row above, the lower part blue like the row below.
    menu.panel.AddDivider("", RGB(0, 200, 0));
    menu.panel.AddNormal("Below", RGB(0, 0, 200), -1);
    const RecordingCanvas canvas = paintSurface(menu.panel);
    // The divider spans 18..34; its middle line is row 26.
    EXPECT_EQ(fillOf(canvas, {0, 18, 201, 26}), RGB(200, 0, 0));
    // The lower fill starts at 28, two below the middle, while the grey line takes row 26 alone.
    EXPECT_EQ(fillOf(canvas, {0, 28, 201, 34}), RGB(0, 0, 200));
    EXPECT_EQ(fillOf(canvas, {0, 26, 200, 27}), clGray);
}

TEST(MenuPanelPaint, ALastDividerAndATitledOne) {
    MenuPanelFixture menu;
    menu.panel.SetColor(RGB(5, 5, 5));
    menu.panel.Add("Row");
    // The caption has 10 bytes but 8 characters. Upper-casing must turn C3 A9 into C3 89, and the
    // width must count characters: 10 times 4 pixels would end the box at 47 instead of 39.
    TMenuPanelItem& titled = menu.panel.AddDivider("Cows \xC3\xA9t\xC3\xA9", RGB(0, 200, 0));
    menu.panel.AddDivider("", RGB(0, 200, 0));
    const RecordingCanvas canvas = paintSurface(menu.panel);
    // The last one's lower part takes the master's colour: 34..50, middle 42.
    EXPECT_EQ(fillOf(canvas, {0, 44, 201, 50}), RGB(5, 5, 5));
    const auto* title = textCall(canvas, "COWS \xC3\x89T\xC3\x89");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.Bold);
    // 5 * 96 / 72 is 6.67, which MulDiv rounds to 7. This is the h in the position worked out
    // below.
    EXPECT_EQ(title->font.Height, MulDiv(5, 96, 72));
    EXPECT_EQ(title->brush.Style, BrushStyle::Clear);
    // m = 27, h = 7: y = 24; the box runs from 4 to w + 7 (8 bold characters of 4 pixels).
    EXPECT_EQ(title->points[0], (TPoint{5, 24}));
    EXPECT_EQ(fillOf(canvas, {4, 24, 32 + 7, 31}), titled.ColorBack());
}

TEST(MenuPanelPaint, TwoHeadersInARowFillBothGapsWithTheFirstsPostColour) {
    MenuPanelFixture menu;
    TMenuPanelItem& first = menu.panel.AddHeader("Herd", RGB(100, 0, 0), clWhite);
    // Only the first header gets a post colour. It must fill 20..25 under the first band and also
    // 25..30 above the second, so both gaps between the bands show one colour.
    first.SetColorPost(RGB(1, 2, 3));
    TMenuPanelItem& second = menu.panel.AddHeader("Feed", RGB(0, 100, 0), clWhite);
    menu.panel.AddNormal("Row", RGB(0, 0, 100), -1);
    const RecordingCanvas canvas = paintSurface(menu.panel);
    // The first header spans -1..25 with its band to 19; the second 25..57, band 31..51.
    EXPECT_EQ(first.BandBottom(), 19);
    // The second header is 32 high: a gap of 6 (25..31), a band of 20, and a gap of 6 (51..57).
    // The first has no upper gap and is 26 high.
    EXPECT_EQ(second.BandTop(), 31);
    EXPECT_EQ(fillOf(canvas, {0, 20, 201, 25}), RGB(1, 2, 3));
    EXPECT_EQ(fillOf(canvas, {0, 25, 201, 30}), RGB(1, 2, 3));
    EXPECT_EQ(fillOf(canvas, {0, -1, 201, 19}), RGB(100, 0, 0));
    EXPECT_EQ(fillOf(canvas, {0, 31, 201, 51}), RGB(0, 100, 0));
    // The second's gap below takes the next row's background.
    EXPECT_EQ(fillOf(canvas, {0, 52, 201, 57}), RGB(0, 0, 100));
    // Its caption: bold, one point smaller, centred on YMid1 (first: (-1 + 25) div 3 = 8).
    const auto* caption = textCall(canvas, "Herd");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->font.Bold);
    EXPECT_EQ(caption->font.Color, clWhite);
    // x is half the row's width less half the caption's, 100 - 10 = 90; y is YMid1 less half the
    // text height, 8 - 4 = 4.
    EXPECT_EQ(caption->points[0], (TPoint{100 - 10, 8 - 4}));
}

// The widest caption of the panel sets the column for all three rows. The row "A" must therefore
// put its sub-caption at 97 too, not at 5 + 22 = 27.
TEST(MenuPanelPaint, TheSubCaptionStandsBesideTheWidestCaptionOnEveryRow) {
    MenuPanelFixture menu;
    for (const char* caption : {"A", "Longest caption", "Mid"}) {
        TMenuPanelItem& row = menu.panel.Add(caption);
        row.SetSubCaption(std::string("sub ") + caption);
    }
    const RecordingCanvas canvas = paintSurface(menu.panel);
    // 15 characters of 5 pixels: x = 75 + 22 on every row.
    for (const char* caption : {"A", "Longest caption", "Mid"}) {
        SCOPED_TRACE(caption);
        const auto* sub = textCall(canvas, std::string("sub ") + caption);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->points[0].X, 97);
        EXPECT_EQ(sub->font.Color, clGrayText);
        EXPECT_EQ(sub->font.Height, MulDiv(7, 96, 72));
        // With a sub-caption the caption sits 2 below the top.
        const TMenuPanelItem* row = nullptr;
        // A recorded text call does not tell its row, so the row is looked up by caption. The
        // three captions differ, so just one row matches.
        for (int i = 0; i < menu.panel.Count(); ++i)
            if (menu.panel.GetItem(i).Caption() == caption) row = &menu.panel.GetItem(i);
        EXPECT_EQ(textCall(canvas, caption)->points[0].Y, row->Frame().Top + 2);
    }
}

// Each case paints a selected row under one mix of focus and style. The focused case has ssDimmed
// and still expects clHighlight, so the style counts only without focus. Under ssNone a selected
// row keeps its own colour.
TEST(MenuPanelPaint, HighlightedRowsFollowTheFocusAndTheNoFocusStyle) {
    struct Row {
        const char* name;
        bool isFocused;
        TSelectionStyle style;
        TColor back;
        TColor text;
    };
    const TColor own = RGB(90, 80, 70);
    const Row rows[] = {
        {"focused", true, TSelectionStyle::ssDimmed, clHighlight, clHighlightText},
        {"dimmed", false, TSelectionStyle::ssDimmed, RGB(170, 182, 202), clWindowText},
        {"highlight", false, TSelectionStyle::ssHighlight, clHighlight, clHighlightText},
        {"none", false, TSelectionStyle::ssNone, own, clWindowText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each case keeps the selection, focus and style of one from reaching
        // the next.
        MenuPanelFixture menu;
        TMenuPanelItem& item = menu.panel.AddNormal("Row", own, -1);
        item.SetSelected(true);
        menu.surfaceHost.isFocused = row.isFocused;
        menu.panel.SetNoFocusSelStyle(row.style);
        EXPECT_EQ(item.ColorBack(), row.back);
        const RecordingCanvas canvas = paintSurface(menu.panel);
        EXPECT_EQ(fillOf(canvas, {0, 1, 201, 18}), row.back);
        EXPECT_EQ(textCall(canvas, "Row")->font.Color, row.text);
        // The caption's brush must carry the same colour as the row's fill, so that the text
        // background and the row agree.
        EXPECT_EQ(textCall(canvas, "Row")->brush.Color, row.back);
    }
    // A check-box row keeps its colours.
    MenuPanelFixture menu;
    TMenuPanelItem& box = menu.panel.AddNormal("Box", own, -1);
    box.SetCheckBox(true);
    box.SetSelected(true);
    // Selected and focused is the mix that gave clHighlight in the first case above, so it is the
    // check box that keeps the row's own colour here.
    menu.surfaceHost.isFocused = true;
    EXPECT_EQ(box.ColorBack(), own);
}

// Two separate switches grey a caption: SetEnabled(false), and the Grayed field on a row that was
// not disabled. The header is disabled too but keeps the text colour passed to AddHeader.
TEST(MenuPanelPaint, DisabledNormalRowsGreyTheirCaptionHeadersDoNot) {
    MenuPanelFixture menu;
    TMenuPanelItem& header = menu.panel.AddHeader("Header", clWhite, RGB(1, 2, 3));
    TMenuPanelItem& row = menu.panel.Add("Row");
    TMenuPanelItem& grayed = menu.panel.Add("Grayed");
    header.SetEnabled(false);
    row.SetEnabled(false);
    grayed.Grayed = true;
    const RecordingCanvas canvas = paintSurface(menu.panel);
    EXPECT_EQ(textCall(canvas, "Header")->font.Color, RGB(1, 2, 3));
    EXPECT_EQ(textCall(canvas, "Row")->font.Color, clGray);
    EXPECT_EQ(textCall(canvas, "Grayed")->font.Color, clGray);
}

TEST(MenuPanelPaint, ExpandArrowsAreTrianglesOfLines) {
    MenuPanelFixture menu;
    // This is the only row and its caption is empty, so the recorded lines are those of the arrow
    // alone. The counts of 6 rely on that.
    TMenuPanelItem& row = menu.panel.Add("");
    row.SetExpandable(true);
    std::vector<RecordingCanvas::Call> lines;
    const RecordingCanvas right = paintSurface(menu.panel);
    for (const auto& call : right.calls())
        if (call.kind == Kind::Line) lines.push_back(call);
    // YMid1 of the row 1..18 is 9: right-pointing, size 5.
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Line i stands at x = 8 + i and loses a pixel at both ends: y 14 to 4 for i = 0, 13 to 5
        // for i = 1, down to the single point (13, 9) for i = 5.
        EXPECT_EQ(lines[i].points, (std::vector<TPoint>{{8 + i, 14 - i}, {8 + i, 4 + i}}));
        EXPECT_EQ(lines[i].pen.Color, clWhite);
        EXPECT_EQ(lines[i].brush.Color, clWhite);
    }
    EXPECT_EQ(lines[5].points[0], lines[5].points[1]);
    row.SetExpanded(true);
    row.SetExpandEnabled(false);
    // The vector is used again for the second paint; without the clear it would hold 12 lines.
    lines.clear();
    const RecordingCanvas down = paintSurface(menu.panel);
    for (const auto& call : down.calls())
        if (call.kind == Kind::Line) lines.push_back(call);
    ASSERT_EQ(lines.size(), 6u);
    // Pointing down, the first line is the broad one: from x = 15 to 5, centred on 10. The grey
    // pen goes with SetExpandEnabled(false).
    EXPECT_EQ(lines[0].points, (std::vector<TPoint>{{15, 7}, {5, 7}}));
    EXPECT_EQ(lines[0].pen.Color, RGB(187, 187, 187));
}

TEST(MenuPanelPaint, PicturesCheckBoxesSortAndRightArrows) {
    struct Images : TImageList {
        Bitmap GetBitmap(int index) const override {
            Bitmap image(16, 16);
            // The index becomes the red part, so the painted pixel tells which picture was
            // fetched: index 7 gives RGB(7, 200, 200).
            image.SetPixel(3, 3, RGB(index, 200, 200));
            return image;
        }
    } images;
    MenuPanelFixture menu;
    // The panel gets a pointer and fetches the bitmap while painting. The list is declared before
    // both panels, so it is destroyed after them.
    menu.panel.SetImages(&images);
    TMenuPanelItem& row = menu.panel.Add1("Cows", TMenuItemStyle::isNormal, 7);
    row.SetMargin(4);
    row.SetCheckBox(true);
    row.SetChecked(true);
    row.SetSortArrow(true);
    row.Arrow = true;
    const RecordingCanvas canvas = paintSurface(menu.panel);
    std::vector<RecordingCanvas::Call> pictures, lines;
    for (const auto& call : canvas.calls()) {
        if (call.kind == Kind::DrawTransparent) pictures.push_back(call);
        if (call.kind == Kind::Line) lines.push_back(call);
    }
    ASSERT_EQ(pictures.size(), 1u);
    // The picture starts 2 past the margin of 4. Its 16 pixels end at 22, which leaves 2 before
    // the caption at 24.
    EXPECT_EQ(pictures[0].points[0], (TPoint{6, 3}));
    EXPECT_EQ(pictures[0].picture.Pixel(3, 3), RGB(7, 200, 200));
    // The caption after the picture: 0 + 4 + 18 + 2.
    EXPECT_EQ(textCall(canvas, "Cows")->points[0], (TPoint{24, 4}));
    // The check box (2, 3)..(14, 15) less two rings in the window colour, the tick two pixels
    // wide from the inside's left middle.
    EXPECT_EQ(fillOf(canvas, {4, 5, 12, 13}), clWindow);
    // Pen width 2 tells the tick from the arrow lines. Its start (4, 9) is the left edge of the
    // inside at half height, (5 + 13) / 2.
    bool hasTick = false;
    for (const auto& line : lines)
        if (line.pen.Width == 2 && line.points[0] == TPoint{4, 9}) hasTick = true;
    EXPECT_TRUE(hasTick);
    // Sort arrow at 4 + 18 + 20 + 17 - 10 = 49, pointing down: its first line 52..46 at y 7.
    bool hasSort = false;
    for (const auto& line : lines)
        if (line.points == std::vector<TPoint>{{52, 7}, {46, 7}}) hasSort = true;
    EXPECT_TRUE(hasSort);
    // The right arrow: five lines from x = 200 - 8.
    int arrowLines = 0;
    // The x range shuts out the sort arrow, which ends at 52, and pen width 1 shuts out the tick.
    for (const auto& line : lines)
        if (line.points[0].X >= 192 && line.points[0].X <= 196 && line.pen.Width == 1) ++arrowLines;
    EXPECT_EQ(arrowLines, 5);
    // A disabled parent greys the picture.
    MenuPanelFixture cells;
    cells.panel.SetImages(&images);
    TMenuPanelItem& parent = cells.panel.Add("Row");
    parent.SetEnabled(false);
    // The cell itself is not disabled; the grey has to come from its parent row.
    parent.Add().SetImageIndex(7);
    const RecordingCanvas greyed = paintSurface(cells.panel);
    for (const auto& call : greyed.calls())
        if (call.kind == Kind::DrawTransparent) {
            const TColor c = call.picture.Pixel(3, 3);
            // The picture's own pixel has red 7 and green 200, so equal parts mean that it was
            // turned grey.
            EXPECT_EQ(GetRValue(c), GetGValue(c));
        }
}

TEST(MenuPanelPaint, TheFlushHeaderIsAButtonFaceBand) {
    MenuPanelFixture menu;
    menu.panel.Add("Row");
    menu.panel.Add1("Flush", TMenuItemStyle::isFlushHeader, -1);
    const RecordingCanvas canvas = paintSurface(menu.panel);
    // 18..35
    EXPECT_EQ(fillOf(canvas, {0, 19, 201, 34}), clBtnFace);
    EXPECT_EQ(textCall(canvas, "Flush")->font.Color, clBtnText);
    bool hasTopShadow = false;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line && call.points == std::vector<TPoint>{{0, 18}, {200, 18}})
            hasTopShadow = call.pen.Color == clBtnShadow;
    EXPECT_TRUE(hasTopShadow);
}

}  // namespace
}  // namespace verdane
