// Rubber-band lines drawn by inverting pixels, on the canvases that can and cannot invert.

#include "plot/XORLines.h"

#include "PlotTestSupport.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QPicture>
#include <gtest/gtest.h>

namespace verdane {
namespace {

// A picture to draw over: a grey field with a red block.
QImage rubberBandBackground() {
    // The image keeps a full 8 bits for each colour channel, so inverting a pixel twice gives back
    // its exact value and whole images can be compared with ==.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    painter.fillRect(QRect(30, 20, 40, 30), QColor(255, 0, 0));
    return image;
}

// The painter ends with this call, so its drawing is finished before the caller compares the
// image.
void drawOn(QImage& image, const std::function<void(Canvas&)>& draw) {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    draw(canvas);
}

// The fifth argument says whether a segment is drawn, the sixth whether it is joined to the end of
// the one before. The third segment here is not drawn, so it adds neither a line nor a join.
TXORLine zigzag() {
    TXORLine line;
    line.Add(10, 10, 60, 40, true, false);
    line.Add(60, 40, 100, 15, true, true);
    line.Add(100, 70, 110, 70, false, true);
    return line;
}

TEST(TXORLine, DrawnTwiceItLeavesEveryPixelAsItWas) {
    const QImage original = rubberBandBackground();
    QImage image = original;
    const TXORLine line = zigzag();
    drawOn(image, [&](Canvas& canvas) { line.Draw(canvas); });
    // Without this check, a Draw that did nothing would pass the final comparison too.
    EXPECT_NE(image, original);
    // Inverted, not painted black: grey 200 becomes 55, and the red block turns cyan.
    EXPECT_EQ(plottest::pixel(image, 10, 10), RGB(55, 55, 55));
    // (40, 28) lies on the first segment, 30 across and 18 down from (10, 10), and inside the red
    // block.
    EXPECT_EQ(plottest::pixel(image, 40, 28), RGB(0, 255, 255));
    drawOn(image, [&](Canvas& canvas) { line.Draw(canvas); });
    EXPECT_EQ(image, original);
}

TEST(TXORLine, SegmentsJoinOnlyWhereBothAreDrawn) {
    TXORLine line;
    line.Add(0, 0, 10, 0, true, false);
    line.Add(20, 0, 30, 0, true, false);
    line.Add(30, 5, 40, 5, true, true);
    line.Add(50, 5, 60, 5, false, true);
    RecordingCanvas canvas;
    // A pen unlike the one Draw uses, to show that it switches to a one-pixel inverting pen and
    // puts the caller's back.
    canvas.pen() = Pen{RGB(255, 0, 0), 3, PenStyle::Dash};
    line.Draw(canvas);
    std::vector<std::pair<TPoint, TPoint>> lines;
    for (const auto& call : canvas.calls()) {
        ASSERT_EQ(call.kind, RecordingCanvas::Kind::Line);
        EXPECT_EQ(call.pen.Mode, PenMode::Invert);
        EXPECT_EQ(call.pen.Width, 1);
        lines.emplace_back(call.points[0], call.points[1]);
    }
    // The second segment asks for no join, so the gap from 10 to 20 stays open. The third asks for
    // one and gets the extra line from (30, 0) to (30, 5). The fourth asks too, but is not drawn.
    const std::vector<std::pair<TPoint, TPoint>> expected = {
        {{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, {{30, 0}, {30, 5}}, {{30, 5}, {40, 5}}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(canvas.pen(), (Pen{RGB(255, 0, 0), 3, PenStyle::Dash}));
}

TEST(TXORLines, DrawShowsOnlyTheNewerLineAndEraseRestoresThePicture) {
    const QImage original = rubberBandBackground();
    QImage image = original;
    TXORLines lines;
    lines.Current().Add(10, 10, 60, 40, true, false);
    drawOn(image, [&](Canvas& canvas) { lines.Draw(canvas); });
    EXPECT_EQ(lines.Previous().Count(), 1);
    // Draw hands the line just drawn over to Previous and leaves Current empty for the next one.
    EXPECT_EQ(lines.Current().Count(), 0);

    lines.Current().Add(20, 70, 110, 5, true, false);
    // Inverts the first line once more, which removes it, and draws the new one.
    drawOn(image, [&](Canvas& canvas) { lines.Draw(canvas); });
    QImage onlySecond = original;
    TXORLine second;
    second.Add(20, 70, 110, 5, true, false);
    drawOn(onlySecond, [&](Canvas& canvas) { second.Draw(canvas); });
    EXPECT_EQ(image, onlySecond);

    drawOn(image, [&](Canvas& canvas) { lines.Erase(canvas); });
    EXPECT_EQ(image, original);
    EXPECT_EQ(lines.Previous().Count(), 0);
}

TEST(TXORLine, ABitmapInvertsTooAndAPictureDrawsNothing) {
    Bitmap bitmap(20, 10);
    BitmapCanvas canvas(bitmap);
    canvas.brush() = Brush{RGB(10, 200, 30), BrushStyle::Solid};
    canvas.fillRect({0, 0, 20, 10});
    TXORLine line;
    line.Add(0, 5, 20, 5, true, false);
    line.Draw(canvas);
    // Each channel becomes 255 minus itself: 10, 200, 30 gives 245, 55, 225.
    EXPECT_EQ(bitmap.Pixel(7, 5), RGB(245, 55, 225));
    EXPECT_EQ(bitmap.Pixel(7, 4), RGB(10, 200, 30));
    line.Draw(canvas);
    EXPECT_EQ(bitmap.Pixel(7, 5), RGB(10, 200, 30));

    QPicture picture;
    {
        // The inner block ends the painter, which completes the recording before it is replayed
        // below.
        QPainter painter(&picture);
        PainterCanvas pictureCanvas(painter);
        line.Draw(pictureCanvas);
    }
    QImage image = rubberBandBackground();
    const QImage original = image;
    {
        QPainter painter(&image);
        painter.drawPicture(0, 0, picture);
    }
    EXPECT_EQ(image, original);
}

}  // namespace
}  // namespace verdane
