/*
 * Paints small buttons onto a recording canvas and checks the recorded calls by kind: face fill,
 * glyph, separators, check box and caption. The braces passed to PaintMiniButton hold face, width,
 * height, colour, enabled, checked and caption, in that order. The expected glyph rectangles come
 * from a table made for a 16 x 19 button, so the test that reads it must paint that size. The last
 * test paints nothing and pins down which faces act on the press.
 */
#include "controls/model/MiniButtonLook.h"

#include "MiniButtonGlyphs.h"
#include "RecordedCalls.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

using testing_support::callsOf;
using Kind = RecordingCanvas::Kind;

constexpr TColor buttonFace = RGB(200, 210, 220);

// The face must be filled first, or it would cover the glyph. Arrows are built from strips: the
// left one has heights 1, 3, 5 and 7, all centred on row 9. Disabling changes the ink, not the
// face colour.
TEST(PaintMiniButton, FillsTheFaceThenItsGlyphRectanglesInTheInkOfItsState) {
    for (const auto& row : testing_support::miniButtonGlyphs()) {
        for (const bool isEnabled : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << row.name << (isEnabled ? " enabled" : " disabled"));
            RecordingCanvas canvas;
            PaintMiniButton(canvas, {row.face, 16, 19, buttonFace, isEnabled, false, ""});
            const auto fills = callsOf(canvas, Kind::FillRect);
            // An ASSERT, because the loop below indexes fills up to the size of the ink list.
            ASSERT_EQ(fills.size(), row.ink.size() + 1);
            EXPECT_EQ(fills[0].rect, (TRect{0, 0, 16, 19}));
            EXPECT_EQ(fills[0].brush.Color, buttonFace);
            for (std::size_t i = 0; i < row.ink.size(); ++i) {
                EXPECT_EQ(fills[i + 1].rect, row.ink[i]);
                EXPECT_EQ(fills[i + 1].brush.Color, isEnabled ? clBlack : clBtnShadow);
            }
        }
    }
}

TEST(PaintMiniButton, SeparatorsLeftOfTheGlyphOrRightOfTheCheckBox) {
    for (const TButtonFace face : {TButtonFace::bfDown, TButtonFace::bfCheckBox}) {
        // The pair of lines is 2 wide, so right of the check box it starts at 16 - 2 = 14.
        const int x = face == TButtonFace::bfCheckBox ? 14 : 0;
        SCOPED_TRACE(x);
        RecordingCanvas canvas;
        PaintMiniButton(canvas, {face, 16, 19, buttonFace, true, false, ""});
        const auto lines = callsOf(canvas, Kind::Line);
        // Guards the size() - 2 below, which would wrap around on an unsigned size with fewer than
        // two lines.
        ASSERT_GE(lines.size(), 2u);
        const auto& shadow = lines[lines.size() - 2];
        const auto& highlight = lines.back();
        EXPECT_EQ(shadow.pen.Color, clBtnShadow);
        EXPECT_EQ(shadow.points, (std::vector<TPoint>{{x, 0}, {x, 20}}));
        EXPECT_EQ(highlight.pen.Color, clBtnHighlight);
        EXPECT_EQ(highlight.points, (std::vector<TPoint>{{x + 1, 0}, {x + 1, 20}}));
    }
}

TEST(PaintMiniButton, TheCheckBoxTicksOnlyWhenTheFieldIsChecked) {
    for (const bool isChecked : {false, true}) {
        SCOPED_TRACE(isChecked);
        RecordingCanvas canvas;
        PaintMiniButton(canvas, {TButtonFace::bfCheckBox, 16, 19, buttonFace, true, isChecked, ""});
        const auto boxes = callsOf(canvas, Kind::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rect, (TRect{1, 3, 13, 15}));
        EXPECT_EQ(boxes[0].brush.Color, clWhite);
        EXPECT_EQ(boxes[0].pen.Color, clBlack);
        // Three polylines of two strokes each, then the two separators.
        const auto lines = callsOf(canvas, Kind::Line);
        ASSERT_EQ(lines.size(), isChecked ? 8u : 2u);
        if (isChecked) {
            // Each polyline gives two lines, so indexes 0, 2 and 4 begin a stroke of the tick. The
            // third runs two rows above the first, 8 against 10, which makes the tick thick.
            EXPECT_EQ(lines[0].points, (std::vector<TPoint>{{3, 10}, {5, 12}}));
            EXPECT_EQ(lines[1].points, (std::vector<TPoint>{{5, 12}, {10, 7}}));
            EXPECT_EQ(lines[4].points, (std::vector<TPoint>{{3, 8}, {5, 10}}));
        }
    }
}

TEST(PaintMiniButton, ACaptionReplacesGlyphAndSeparators) {
    RecordingCanvas canvas;
    PaintMiniButton(canvas, {TButtonFace::bfEllipsis, 30, 19, buttonFace, true, false, "All"});
    // The single fill is the face; the ellipsis would add three more.
    EXPECT_EQ(callsOf(canvas, Kind::FillRect).size(), 1u);
    EXPECT_TRUE(callsOf(canvas, Kind::Line).empty());
    const auto texts = callsOf(canvas, Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "All");
    EXPECT_TRUE(texts[0].font.Bold);
    EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Transparent);
    // Centred by the canvas's own measures in the caption's font: Arial 7 bold.
    EXPECT_EQ(texts[0].font.Height, canvas.pixelsPerInch() * 7 / 72);
    // The canvas measures in its current font, so the caption's font has to be set before the
    // width and height are taken.
    canvas.font() = texts[0].font;
    const int width = canvas.textWidth("All");
    const int height = canvas.textHeight("All");
    EXPECT_EQ(texts[0].points.at(0), (TPoint{(30 - width) / 2, (19 - height) / 2}));
}

TEST(MiniButtonActsOnPress, TickAndStepFacesOnPressEllipsisAndDownOnClick) {
    EXPECT_TRUE(MiniButtonActsOnPress(TButtonFace::bfCheckBox));
    EXPECT_TRUE(MiniButtonActsOnPress(TButtonFace::bfLeft));
    EXPECT_TRUE(MiniButtonActsOnPress(TButtonFace::bfRight));
    EXPECT_FALSE(MiniButtonActsOnPress(TButtonFace::bfEllipsis));
    EXPECT_FALSE(MiniButtonActsOnPress(TButtonFace::bfDown));
}

}  // namespace
}  // namespace verdane
