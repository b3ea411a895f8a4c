#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Color.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(canvas.textWidth("Mob 1"), 35);
    EXPECT_EQ(canvas.textWidth("Zürich"), 42);  // six characters, seven bytes
    canvas.font().Bold = true;
    EXPECT_EQ(canvas.textWidth("Mob 1"), 40);
    EXPECT_EQ(canvas.textHeight("Mob 1"), 14);
    EXPECT_EQ(canvas.calls().size(), 4u);
}

TEST(Bitmap, StoresBlueGreenRedRowsFromTheTop) {
    Bitmap picture(2, 2);
    picture.SetPixel(1, 0, RGB(10, 20, 30));
    picture.SetPixel(0, 1, RGB(40, 50, 60));
    EXPECT_EQ(picture.Pixel(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(picture.Pixel(0, 0), clBlack);
    const std::vector<std::uint8_t> expected = {0, 0, 0, 30, 20, 10, 60, 50, 40, 0, 0, 0};
    EXPECT_EQ(picture.Bytes(), expected);
    EXPECT_EQ(Bitmap(0, 5).Width(), 0);
    EXPECT_EQ(Bitmap(-3, 5).Bytes().size(), 0u);
}

TEST(Color, ChannelsAndSystemColours) {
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
    SetSystemColors(&dark);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x303030u);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x101010u);
    SetSystemColors(nullptr);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
}

}  // namespace
}  // namespace verdane
