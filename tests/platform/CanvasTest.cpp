/*
 * Covers the drawing layer without painting on a real surface. RecordingCanvas keeps a list of the
 * calls made on it, with the drawing state of that moment, and tests read the list back. Others
 * check how Bitmap stores its bytes, how colour values and system colours convert, how font sizes
 * scale, and what CanvasStateGuard restores. The system colour table outlives a single test, so a
 * test that replaces it must put the built-in one back before it ends.
 */
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Color.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace verdane {
namespace {

TEST(RecordingCanvas, LinesRunFromThePenPositionWithTheCurrentPen) {
    RecordingCanvas canvas;
    canvas.moveTo(2, 3);
    canvas.pen().Color = 0x0000FF;
    canvas.pen().Width = 2;
    canvas.lineTo(10, 3);
    canvas.lineTo(10, 8);
    EXPECT_EQ(canvas.penPos(), (TPoint{10, 8}));
    // moveTo only sets the pen position and leaves no entry, so two lines give two entries. ASSERT
    // ends the test if the count is wrong, before the entries are indexed.
    ASSERT_EQ(canvas.calls().size(), 2u);
    const auto& first = canvas.calls()[0];
    EXPECT_EQ(first.kind, RecordingCanvas::Kind::Line);
    EXPECT_EQ(first.points, (std::vector<TPoint>{{2, 3}, {10, 3}}));
    EXPECT_EQ(first.pen, (Pen{0x0000FF, 2, PenStyle::Solid}));
    EXPECT_EQ(canvas.calls()[1].points, (std::vector<TPoint>{{10, 3}, {10, 8}}));
}

TEST(RecordingCanvas, RecordsTheStateOfEachCall) {
    RecordingCanvas canvas;
    canvas.brush() = {0x00FF00, BrushStyle::BDiagonal};
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setBackgroundColor(0x123456);
    canvas.fillRect({1, 2, 3, 4});
    // Must not reach the entry already made by fillRect, which still reads BDiagonal below: an
    // entry holds a copy, not a reference to the live brush.
    canvas.brush().Style = BrushStyle::Solid;
    canvas.textOut(5, 6, "Cover");
    ASSERT_EQ(canvas.calls().size(), 2u);
    EXPECT_EQ(canvas.calls()[0].rect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(canvas.calls()[0].brush.Style, BrushStyle::BDiagonal);
    EXPECT_EQ(canvas.calls()[0].backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(canvas.calls()[0].backgroundColor, 0x123456u);
    EXPECT_EQ(canvas.calls()[1].brush.Style, BrushStyle::Solid);
    EXPECT_EQ(canvas.calls()[1].text, "Cover");
    EXPECT_EQ(canvas.calls()[1].points, (std::vector<TPoint>{{5, 6}}));
}

TEST(RecordingCanvas, MeasuresCharactersWithAFixedPitch) {
    RecordingCanvas canvas;
    canvas.font().Height = 14;
    // At height 14 a character counts 7 pixels, so five give 35; bold makes it 8, so the same five
    // give 40.
    EXPECT_EQ(canvas.textWidth("Mob 1"), 35);
    EXPECT_EQ(canvas.textWidth("Zürich"), 42);  // six characters, seven bytes
    canvas.font().Bold = true;
    EXPECT_EQ(canvas.textWidth("Mob 1"), 40);
    EXPECT_EQ(canvas.textHeight("Mob 1"), 14);
    // Measuring is recorded as well: three textWidth calls and one textHeight.
    EXPECT_EQ(canvas.calls().size(), 4u);
}

TEST(Bitmap, StoresBlueGreenRedRowsFromTheTop) {
    Bitmap picture(2, 2);
    picture.SetPixel(1, 0, RGB(10, 20, 30));
    picture.SetPixel(0, 1, RGB(40, 50, 60));
    EXPECT_EQ(picture.Pixel(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(picture.Pixel(0, 0), clBlack);
    // Two rows of two pixels, three bytes each, with no padding between rows. RGB(10, 20, 30) is
    // stored as 30, 20, 10, and pixels that were not set stay black.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 30, 20, 10, 60, 50, 40, 0, 0, 0};
    EXPECT_EQ(picture.Bytes(), expected);
    EXPECT_EQ(Bitmap(0, 5).Width(), 0);
    EXPECT_EQ(Bitmap(-3, 5).Bytes().size(), 0u);
}

TEST(Color, ChannelsAndSystemColours) {
    // Red sits in the lowest byte and blue in the highest, so the hexadecimal number reads in the
    // reverse order of the arguments.
    EXPECT_EQ(RGB(0x53, 0x8B, 0xB1), 0xB18B53u);
    EXPECT_EQ(GetRValue(0xB18B53), 0x53);
    EXPECT_EQ(GetGValue(0xB18B53), 0x8B);
    EXPECT_EQ(GetBValue(0xB18B53), 0xB1);
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(0x00FFFFFF));
    EXPECT_EQ(ColorToRGB(0x00123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFFu);

    struct DarkTheme : SystemColorTable {
        TColor color(int index) const override { return index == 15 ? 0x303030 : 0x101010; }
    } dark;
    // dark is a local object, so the table must be reset before this scope ends. The EXPECT checks
    // in between carry on after a failure; an ASSERT would return early and leave the replacement
    // installed.
    SetSystemColors(&dark);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x303030u);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x101010u);
    // Null selects the built-in table again.
    SetSystemColors(nullptr);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
}

TEST(Canvas, FontSizesInPointsFollowThePixelsPerInch) {
    struct Row {
        const char* name;
        int pixelsPerInch;
        int points;
        int height;
    };
    // The height is points x pixels per inch / 72, rounded to the nearest pixel: 8 x 96 / 72 =
    // 10.67 gives 11, and 7 x 600 / 72 = 58.33 gives 58. Working back, 133 x 72 / 96 = 99.75 has
    // to read as 100, so truncating in either direction would fail.
    const Row rows[] = {{"screen", 96, 8, 11},
                        {"page", 600, 8, 67},
                        {"page, 7 points", 600, 7, 58},
                        {"screen, 9 points", 96, 9, 12},
                        {"screen, 100 points", 96, 100, 133}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas;
        canvas.setPixelsPerInch(row.pixelsPerInch);
        canvas.setFontSize(row.points);
        EXPECT_EQ(canvas.font().Height, row.height);
        EXPECT_EQ(canvas.fontSize(), row.points);
    }
    RecordingCanvas canvas;
    EXPECT_EQ(canvas.pixelsPerInch(), 96);
}

TEST(CanvasStateGuard, RestoresPenBrushFontAndBackgroundAlsoWhenDrawingRaises) {
    RecordingCanvas canvas;
    // These values differ from the ones set under the guard, so a part that it failed to restore
    // would show in the comparisons.
    canvas.pen() = {0x0000FF, 3, PenStyle::Dot};
    canvas.brush() = {0x00FF00, BrushStyle::Cross};
    canvas.font().Name = "Courier";
    canvas.setBackgroundColor(0x111111);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const RecordingCanvas before = canvas;
    try {
        CanvasStateGuard guard(canvas);
        canvas.pen() = Pen{};
        canvas.brush() = Brush{};
        canvas.font() = Font{};
        canvas.font().Orientation = 900;
        canvas.setBackgroundColor(clWhite);
        canvas.setBackgroundMode(BackgroundMode::Opaque);
        canvas.moveTo(4, 4);
        // Leaves the block by an exception: unwinding destroys the guard, which puts the state
        // back before the handler is entered.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(canvas.pen(), before.pen());
    EXPECT_EQ(canvas.brush(), before.brush());
    EXPECT_EQ(canvas.font(), before.font());
    EXPECT_EQ(canvas.backgroundColor(), before.backgroundColor());
    EXPECT_EQ(canvas.backgroundMode(), before.backgroundMode());
    EXPECT_EQ(canvas.penPos(), (TPoint{4, 4}));  // not part of the state kept
}

TEST(RecordingCanvas, RecordsClipsTextRectanglesFocusAndCheckBoxes) {
    using Kind = RecordingCanvas::Kind;
    RecordingCanvas canvas;
    canvas.setClipRect({1, 2, 30, 40});
    canvas.setPixelsPerInch(600);
    canvas.textRect({0, 0, 20, 10}, 3, 4, "Milk");
    canvas.drawFocusRect({5, 6, 7, 8});
    // Checked and enabled get different values so that swapping them would show.
    canvas.drawCheckBox({10, 10, 21, 21}, true, false);
    canvas.clearClip();
    // setPixelsPerInch adds no entry of its own, but its value appears in the text entry made
    // after it. The first entry keeps its rectangle although clearClip has since emptied
    // clipRect().
    ASSERT_EQ(canvas.calls().size(), 5u);
    const auto& calls = canvas.calls();
    EXPECT_EQ(calls[0].kind, Kind::Clip);
    EXPECT_EQ(calls[0].rect, (TRect{1, 2, 30, 40}));
    EXPECT_EQ(canvas.clipRect(), std::nullopt);
    EXPECT_EQ(calls[1].kind, Kind::TextRect);
    EXPECT_EQ(calls[1].rect, (TRect{0, 0, 20, 10}));
    EXPECT_EQ(calls[1].points, (std::vector<TPoint>{{3, 4}}));
    EXPECT_EQ(calls[1].text, "Milk");
    EXPECT_EQ(calls[1].pixelsPerInch, 600);
    EXPECT_EQ(calls[2].kind, Kind::FocusRect);
    EXPECT_EQ(calls[2].rect, (TRect{5, 6, 7, 8}));
    EXPECT_EQ(calls[3].kind, Kind::CheckBox);
    EXPECT_TRUE(calls[3].isChecked);
    EXPECT_FALSE(calls[3].isEnabled);
    EXPECT_EQ(calls[4].kind, Kind::ClearClip);
}

TEST(Color, NamesTheSystemColoursOfTheBuiltInTable) {
    struct Row {
        const char* name;
        TColor color;
        TColor rgb;
    };
    // The numbers hold blue, green and red from the high byte down: 0xD77800 is red 0, green 0x78
    // and blue 0xD7.
    const Row rows[] = {
        {"clHighlight", clHighlight, 0xD77800},
        {"clHighlightText", clHighlightText, 0xFFFFFF},
        {"clBtnShadow", clBtnShadow, 0xA0A0A0},
        {"clBtnHighlight", clBtnHighlight, 0xFFFFFF},
        {"clBtnText", clBtnText, 0x000000},
        {"clGrayText", clGrayText, 0x6D6D6D},
        {"clInactiveCaption", clInactiveCaption, 0xDBCDBF},
        {"cl3DLight", cl3DLight, 0xE3E3E3},
        {"cl3DDkShadow", cl3DDkShadow, 0x696969},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(IsSystemColor(row.color));
        EXPECT_EQ(ColorToRGB(row.color), row.rgb);
        // The low byte of a system colour is its index in the table, so the direct lookup must
        // agree with ColorToRGB.
        EXPECT_EQ(BuiltInSystemColor(static_cast<int>(row.color & 0xFF)), row.rgb);
    }
    EXPECT_EQ(BuiltInSystemColor(31), clBlack);
    // The mask above yields 0 to 255, so a negative index comes only from a direct call; it is
    // answered with black.
    EXPECT_EQ(BuiltInSystemColor(-1), clBlack);
}

}  // namespace
}  // namespace verdane
