// Cell drawing on the recording canvas, whose text measures are fixed: each character is
// Height / 2 pixels wide (one more when bold) and Height tall; 8 points at 96 ppi are 11 pixels.

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;

// Returns copies in drawing order, so tests can index them to check what was drawn before what,
// and they outlast a later clear() of the canvas.
std::vector<RecordingCanvas::Call> callsOf(const RecordingCanvas& canvas, Kind kind) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : canvas.calls())
        if (call.kind == kind) found.push_back(call);
    return found;
}

// Compares the pen colour as recorded. System colours such as clBtnShadow are looked up by their
// own value here, without ColorToRGB.
std::vector<RecordingCanvas::Call> linesIn(const RecordingCanvas& canvas, TColor color) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : callsOf(canvas, Kind::Line))
        if (call.pen.Color == color) found.push_back(call);
    return found;
}

// A reset cell on the canvas at the given place.
struct CellOn {
    // The cell points at the canvas inside the same object, so a CellOn must stay where it was
    // built: a copy's cell would still draw on the first one's canvas. A null report is allowed
    // and gives a cell without a grid.
    explicit CellOn(TRect rect, RAdudIvaruv* report = nullptr) : cell(report) {
        cell.Canvas = &canvas;
        cell.Left = rect.Left;
        cell.Top = rect.Top;
        cell.Right = rect.Right;
        cell.Bottom = rect.Bottom;
        cell.Reset();
    }
    RecordingCanvas canvas;
    TReportCellDraw cell;

    // A count other than one is recorded as a failure but does not stop the test; the caller then
    // gets the first text, or a default Call when there is none.
    RecordingCanvas::Call onlyText() const {
        const auto texts = callsOf(canvas, Kind::Text);
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? RecordingCanvas::Call{} : texts.front();
    }
};

TEST(TReportCellDraw, ShrinkTextTakesWholePointsOffDownToTwo) {
    struct Case {
        const char* name;
        int characters;
        int pixelHeight;
    };
    // 20 characters and "0" fit 50 pixels at 4 points (5 pixels high, 2 wide); 40 need the
    // floor of 2 points (3 pixels high, 1 wide), and 100 get no smaller.
    const Case cases[] = {{"fits at 4 points", 20, 5},
                          {"fits at 2 points", 40, 3},
                          {"stops at 2 points", 100, 3},
                          {"fits unshrunk", 8, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 0, 50, 20});
        on.cell.SetText(std::string(c.characters, 'a'));
        on.cell.Draw();
        const auto text = on.onlyText();
        // Even the text that overflows at the 2-point floor is drawn whole: shrinking never cuts
        // it.
        EXPECT_EQ(text.text, on.cell.Text());
        EXPECT_EQ(text.font.Height, c.pixelHeight);
    }
}

TEST(TReportCellDraw, WithoutShrinkTextTheTextIsCutAndEndsInDots) {
    struct Case {
        const char* name;
        int width;
        const char* text;
        const char* drawn;
    };
    // Characters are 5 pixels wide: the cut text with "0..." fits the cell's width.
    const Case cases[] = {{"cut", 50, "abcdefghijklmnopqrst", "abcdef..."},
                          {"nothing fits", 10, "abcdefghijklmnopqrst", "..."},
                          {"fits", 50, "abc", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 0, c.width, 20});
        on.cell.ShrinkText = false;
        on.cell.SetText(c.text);
        on.cell.Draw();
        const auto text = on.onlyText();
        EXPECT_EQ(text.text, c.drawn);
        EXPECT_EQ(text.font.Height, 11);
    }
}

TEST(TReportCellDraw, AlignmentPlacesTheTextAndNarrowCellsMoveCentredTextToItsSide) {
    struct Case {
        const char* name;
        TCellAlignment alignment;
        int right;
        int x;
        TCellAlignment after;
    };
    using A = TCellAlignment;
    // Text "ab" is 10 wide, "0" 5 and "123456" 30; the cell starts at 10. In the narrowest cell
    // the text is cut to "...", 15 wide.
    const Case cases[] = {
        {"left", A::caLeft, 110, 15, A::caLeft},
        {"centre left", A::caCenterLeft, 110, 45, A::caCenterLeft},
        {"centre", A::caCenter, 110, 55, A::caCenter},
        {"centre right", A::caCenterRight, 110, 65, A::caCenterRight},
        {"right", A::caRight, 110, 95, A::caRight},
        {"hard left", A::caHardLeft, 110, 10, A::caHardLeft},
        {"narrow centre right", A::caCenterRight, 35, 20, A::caRight},
        {"narrow centre left", A::caCenterLeft, 35, 15, A::caLeft},
        {"never left of the cell", A::caCenter, 15, 10, A::caCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({10, 0, c.right, 20});
        on.cell.ShrinkText = false;
        on.cell.SetText("ab");
        on.cell.Alignment = c.alignment;
        on.cell.Draw();
        const auto text = on.onlyText();
        EXPECT_EQ(text.points.front().X, c.x);
        // In a cell narrower than the block, 25 pixels against 30, Draw changes the cell's own
        // Alignment. The new value is still there after drawing.
        EXPECT_EQ(on.cell.Alignment, c.after);
    }
}

TEST(TReportCellDraw, TextIsCentredVerticallyByTheHeightOfZeroAndDrawnTransparent) {
    CellOn on({0, 10, 100, 40});
    on.cell.SetText("ab");
    on.cell.Bold = true;
    on.cell.Draw();
    const auto text = on.onlyText();
    // 39 / 2 is cut to 19. Bold widens the characters but leaves their height at 11.
    EXPECT_EQ(text.points.front().Y, (10 + 40 - 11) / 2);
    EXPECT_TRUE(text.font.Bold);
    EXPECT_EQ(text.font.Name, "Arial");
    EXPECT_EQ(text.backgroundMode, BackgroundMode::Transparent);
    // Transparent mode applies only while the text is drawn; the canvas gets its earlier mode
    // back.
    EXPECT_EQ(on.canvas.backgroundMode(), BackgroundMode::Opaque);
}

TEST(TReportCellDraw, AButtonAndASortMarkerKeepTheText30PixelsClearOfTheRight) {
    CellOn on({0, 0, 200, 20});
    on.cell.DropDown = true;
    on.cell.SortMarker = 1;
    on.cell.Alignment = TCellAlignment::caRight;
    on.cell.SetText("abcd");
    on.cell.Draw();
    const auto text = on.onlyText();
    // Right-aligned text ends one "0" inside the area left of button and marker.
    EXPECT_EQ(text.points.front().X + 20, 200 - 30 - 5);
}

TEST(TReportCellDraw, RotatedTextIsCentredByTheHeightOfZeroAndItsOwnWidth) {
    CellOn on({10, 20, 40, 120});
    on.cell.RotateText = true;
    on.cell.SetText("abcd");
    on.cell.Draw();
    const auto text = on.onlyText();
    // The text runs upwards from its starting point, so Y is its lower end: the cell's middle at
    // 70 plus half the 20-pixel text gives 80, and the text reaches up to 60. X is (10 + 40 - 11)
    // / 2 = 19.
    EXPECT_EQ(text.points.front(), (TPoint{(10 + 40 - 11) / 2, (20 + 120 + 20) / 2}));
    // Orientation counts tenths of a degree, so 900 is a quarter turn. It must return to 0
    // afterwards, or later text on the same canvas would be turned as well.
    EXPECT_EQ(text.font.Orientation, 900);
    EXPECT_EQ(on.canvas.font().Orientation, 0);
}

TEST(TReportCellDraw, RotatedTextShrinksToTheHeightOfTheCell) {
    CellOn on({0, 0, 20, 30});
    on.cell.RotateText = true;
    on.cell.SetText("abcdefghij");
    on.cell.Draw();
    // 11 characters in 30 pixels need 2-pixel characters: 4 points.
    EXPECT_EQ(on.onlyText().font.Height, 5);
}

TEST(TReportCellDraw, ItemsAreLinesOfTheSmallerOfTheShareAndTheHeightOfZero) {
    struct Case {
        const char* name;
        int size;
        int lineHeight;
        int firstTop;
    };
    // 8 points: "0" is 11 high, so three lines share 30 pixels at 10 each; 6 points: "0" is
    // 8 high and the 24-pixel block is centred 3 pixels down.
    const Case cases[] = {{"share", 8, 10, 100}, {"height of zero", 6, 8, 103}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 100, 200, 130});
        on.cell.Size = c.size;
        on.cell.Items = {"a", "b", "c"};
        on.cell.Draw();
        const auto texts = callsOf(on.canvas, Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        const int fontHeight = texts[0].font.Height;
        for (int i = 0; i < 3; ++i) {
            const int top = c.firstTop + i * c.lineHeight;
            EXPECT_EQ(texts[i].text, std::string(1, static_cast<char>('a' + i)));
            // The text is centred in its line and may stick out when the font is taller than the
            // line: for 11 in the line from 100 to 110, Y is 199 / 2 = 99.
            EXPECT_EQ(texts[i].points.front().Y, (top + top + c.lineHeight - fontHeight) / 2);
        }
    }
}

TEST(TReportCellDraw, AListCellDrawsItsTextNotItsItems) {
    CellOn on({0, 0, 100, 20});
    on.cell.Style = TCellStyle::csList;
    // For a list cell, Items must not produce the stacked lines that other cells draw from them.
    on.cell.Items = {"a", "b"};
    on.cell.SetText("chosen");
    on.cell.Draw();
    EXPECT_EQ(on.onlyText().text, "chosen");
}

TEST(TReportCellDraw, TextColourFollowsRangeSelectionAndPrompt) {
    RAdudIvaruv grid;
    struct Case {
        const char* name;
        bool rangeError;
        bool selected;
        bool focused;
        TColor textColor;
        const char* text;
        TColor drawn;
        const char* shown;
    };
    constexpr TColor red = RGB(255, 0, 0);
    // A range error wins over selection and focus. Next comes the selection colour, which depends
    // on focus but leaves pure red text alone. The prompt stands in, greyed, only when the text is
    // empty.
    const Case cases[] = {
        {"plain", false, false, false, RGB(1, 2, 3), "x", RGB(1, 2, 3), "x"},
        {"range error", true, true, true, RGB(1, 2, 3), "x", RGB(0, 0, 255), "x"},
        {"selected, focused", false, true, true, RGB(1, 2, 3), "x", clHighlightText, "x"},
        {"selected, not focused", false, true, false, RGB(1, 2, 3), "x", clBtnText, "x"},
        {"selected red stays red", false, true, true, red, "x", red, "x"},
        {"prompt", false, false, false, RGB(1, 2, 3), "", clGrayText, "type here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 0, 100, 20}, &grid);
        on.cell.FRangeErr = c.rangeError;
        on.cell.RangeColor = RGB(0, 0, 255);
        on.cell.Selected = c.selected;
        on.cell.Focused = c.focused;
        on.cell.TextColor = c.textColor;
        on.cell.Prompt = "type here";
        on.cell.SetText(c.text);
        on.cell.Draw();
        const auto text = on.onlyText();
        EXPECT_EQ(text.font.Color, c.drawn);
        EXPECT_EQ(text.text, c.shown);
    }
}

// DrawText takes a simpler path than Draw: selected red text does get the highlight colour, and
// neither prefix nor prompt appears, so a single text call is recorded despite the "$".
TEST(TReportCellDraw, DrawTextLeavesOutThePromptAndTheRedExceptionAndRightAlignsByTextAndZero) {
    RAdudIvaruv grid;
    CellOn on({0, 0, 100, 20}, &grid);
    on.cell.Selected = true;
    on.cell.Focused = true;
    on.cell.TextColor = RGB(255, 0, 0);
    on.cell.Prompt = "hint";
    on.cell.Ellipsis = true;
    on.cell.Prefix = "$";
    on.cell.Alignment = TCellAlignment::caRight;
    on.cell.SetText("ab");
    on.cell.DrawText();
    const auto text = on.onlyText();
    EXPECT_EQ(text.text, "ab");
    EXPECT_EQ(text.font.Color, clHighlightText);
    // The button takes 15 pixels; "ab0" is 15 wide.
    EXPECT_EQ(text.points.front().X, 100 - 15 - 15);
    // Without clearing, onlyText would count the first drawing's text as well.
    on.canvas.clear();
    on.cell.SetText("");
    on.cell.DrawText();
    // Empty text is still passed to the canvas as one call with an empty string, instead of being
    // replaced by the prompt.
    EXPECT_EQ(on.onlyText().text, "");
}

TEST(TReportCellDraw, ACheckBoxCellDrawsTheGlyphAndNoText) {
    struct Case {
        const char* name;
        const char* text;
        TCellState state;
        bool checked;
        bool enabled;
    };
    // Both "TRUE" and "1" count as checked, and empty text as unchecked. The glyph looks enabled
    // only in the editable state; a selectable cell draws it disabled.
    const Case cases[] = {{"checked, editable", "TRUE", TCellState::csEditable, true, true},
                          {"unchecked, display", "", TCellState::csDisplay, false, false},
                          {"checked, selectable", "1", TCellState::csSelectable, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 0, 60, 20});
        on.cell.Style = TCellStyle::csCheckBox;
        on.cell.SetState(c.state);
        on.cell.SetText(c.text);
        on.cell.Draw();
        EXPECT_TRUE(callsOf(on.canvas, Kind::Text).empty());
        const auto boxes = callsOf(on.canvas, Kind::CheckBox);
        ASSERT_EQ(boxes.size(), 1u);
        // Side Trunc(0.7 * 20) = 14, centred in the cell.
        EXPECT_EQ(boxes[0].rect, (TRect{23, 3, 37, 17}));
        EXPECT_EQ(boxes[0].isChecked, c.checked);
        EXPECT_EQ(boxes[0].isEnabled, c.enabled);
    }
}

TEST(TReportCellDraw, PrefixAndSuffixBoxesAreShadedAndNarrowTheText) {
    CellOn on({0, 0, 100, 20});
    on.cell.Bold = true;
    on.cell.Prefix = "$";
    on.cell.Suffix = "kg";
    on.cell.Alignment = TCellAlignment::caHardLeft;
    on.cell.SetText("5");
    // Measured in the plain font: 5 pixels a character, plus 3.
    EXPECT_EQ(on.cell.PrefixWidth(), 8);
    EXPECT_EQ(on.cell.SuffixWidth(), 13);
    EXPECT_FALSE(on.canvas.font().Bold);
    on.cell.Draw();
    const auto fills = callsOf(on.canvas, Kind::FillRect);
    ASSERT_EQ(fills.size(), 3u);
    // The first fill is the cell's background; the prefix and suffix boxes follow in that order.
    // The suffix box is 13 wide and ends at the right edge, so it starts at 87.
    EXPECT_EQ(fills[1].rect, (TRect{0, 1, 8, 21}));
    EXPECT_EQ(fills[1].brush.Color, clBtnFace);
    EXPECT_EQ(fills[2].rect, (TRect{87, 1, 100, 21}));
    const auto texts = callsOf(on.canvas, Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "$");
    // The labels start 2 pixels inside their boxes, at 2 and 87 + 2 = 89. The cell's own text is
    // drawn last and, being hard left, begins right where the prefix box ends.
    EXPECT_EQ(texts[0].points.front(), (TPoint{2, (0 + 20 - 11) / 2}));
    EXPECT_EQ(texts[1].text, "kg");
    EXPECT_EQ(texts[1].points.front().X, 89);
    EXPECT_EQ(texts[2].text, "5");
    EXPECT_EQ(texts[2].points.front().X, 8);

    CellOn printed({0, 0, 100, 20});
    printed.cell.Preview = false;
    printed.cell.Prefix = "$";
    printed.cell.Draw();
    // Printing swaps the button face colour for a fixed silver but leaves the width of the box
    // unchanged.
    EXPECT_EQ(callsOf(printed.canvas, Kind::FillRect)[1].brush.Color, RGB(192, 192, 192));
    EXPECT_EQ(printed.cell.PrefixWidth(), 8);
    TReportCellDraw empty(nullptr);
    EXPECT_EQ(empty.PrefixWidth(), 0);
}

TEST(TReportCellDraw, OnAPrinterFramesAreOnePixelWithNoBevelOrButtonButASortMarker) {
    struct Case {
        const char* name;
        bool preview;
    };
    for (const Case c : {Case{"screen", true}, Case{"printer", false}}) {
        SCOPED_TRACE(c.name);
        CellOn on({0, 0, 100, 20});
        on.cell.Preview = c.preview;
        on.cell.Bevel = true;
        on.cell.DropDown = true;
        on.cell.SortMarker = -1;
        on.cell.Frame.SetWidth(3);
        on.cell.Draw();
        const auto frames = linesIn(on.canvas, RGB(192, 192, 192));
        ASSERT_EQ(frames.size(), 4u);
        // A frame width of 3 is kept on screen and reduced to 1 on the printer.
        for (const auto& line : frames) EXPECT_EQ(line.pen.Width, c.preview ? 3 : 1);
        EXPECT_EQ(linesIn(on.canvas, clBtnHighlight).empty(), !c.preview);
        EXPECT_EQ(linesIn(on.canvas, RGB(64, 64, 64)).empty(), !c.preview);
        // The sort marker accounts for four shadow-coloured lines, one per row, in both cases. The
        // bevel adds two more on screen only, which is why the counts are 6 and 4.
        EXPECT_EQ(linesIn(on.canvas, clBtnShadow).size(), c.preview ? 4u + 2u : 4u);
    }
}

TEST(TReportCellDraw, BevelInsetsTheTextOnEachVisibleSide) {
    CellOn on({0, 0, 100, 20});
    on.cell.Bevel = true;
    on.cell.Frame.Left.Hide();
    on.cell.Alignment = TCellAlignment::caHardLeft;
    on.cell.SetText("a");
    on.cell.Draw();
    // The left side is hidden, so no inset there; top and bottom move the centre by nothing.
    EXPECT_EQ(on.onlyText().points.front().X, 0);
    // Both drawings go to the same canvas, so the first one's calls are removed before onlyText
    // counts again.
    on.canvas.clear();
    on.cell.Frame.Left.Show();
    on.cell.Draw();
    // With the left side shown again, the bevel moves even hard-left text one pixel in.
    EXPECT_EQ(on.onlyText().points.front().X, 1);
}

TEST(TReportCellDraw, FrameDrawsNonBlackSidesFirstAndBlackOnTop) {
    CellOn on({0, 0, 50, 20});
    // Show turns the side black, while the others keep their grey. Left alone therefore moves to
    // the end of the drawing order, and the lighter lines can't paint over it where they meet.
    on.cell.Frame.Left.Show();
    on.cell.Frame.Right.Color = RGB(255, 0, 0);
    on.cell.DrawFrame();
    const auto lines = callsOf(on.canvas, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen.Color, RGB(192, 192, 192));  // top
    EXPECT_EQ(lines[1].pen.Color, RGB(255, 0, 0));      // right
    EXPECT_EQ(lines[2].pen.Color, RGB(192, 192, 192));  // bottom
    EXPECT_EQ(lines[3].pen.Color, clBlack);             // left
}

TEST(TReportCellDraw, FadedGridsDrawEveryColourLightened) {
    RAdudIvaruv grid;
    grid.SetFaded(true);
    CellOn on({0, 0, 50, 20}, &grid);
    on.cell.Color = RGB(255, 0, 0);
    on.cell.TextColor = clBlack;
    on.cell.Frame.Show();
    on.cell.SetText("x");
    on.cell.Draw();
    // Fading moves each channel four fifths of the way to white: 0 becomes 204 and 255 stays 255.
    // Red thus turns into (255, 204, 204), and black text and black frame sides become the grey
    // (204, 204, 204).
    EXPECT_EQ(callsOf(on.canvas, Kind::FillRect)[0].brush.Color, RGB(255, 204, 204));
    EXPECT_EQ(on.onlyText().font.Color, RGB(204, 204, 204));
    EXPECT_EQ(linesIn(on.canvas, RGB(204, 204, 204)).size(), 4u);
}

TEST(TReportCellDraw, ACellWithoutCanvasDrawsNothing) {
    TReportCellDraw cell(nullptr);
    cell.SetText("x");
    cell.Draw();
    cell.DrawText();
    cell.DrawFrame();
    cell.DrawCloseBox();
    // Without a canvas the drawing calls return quietly, and the legend key comes back as an empty
    // rectangle, so callers get a defined value.
    EXPECT_EQ(cell.DrawLegendItem(clBlack), TRect{});
}

}  // namespace
}  // namespace verdane
