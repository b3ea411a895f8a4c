/*
 * Checks the drawing of PainterCanvas pixel by pixel on small images in memory. A test hands its
 * drawing calls to paint, which runs them on a white image, and then looks at single pixels, at
 * the set of inked pixels or at the box around them. The shared figures take the base class
 * Canvas, so the same calls also run on a BitmapCanvas, whose pixels serve as the reference. Text
 * tests need the substitute fonts in place first and therefore use a fixture that installs them.
 */
#include "platform/qt/PainterCanvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/RasterRules.h"
#include "platform/qt/Fonts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace verdane {
namespace {

constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// Qt packs the channels in its own order, so they are taken apart and repacked to be comparable
// with TColor constants such as Red.
TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// A white image drawn on through a PainterCanvas.
QImage paint(int width, int height, const std::function<void(PainterCanvas&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    draw(canvas);
    // Painting must end before the image is returned, since Qt does not allow a paint device to go
    // away while a painter is active on it.
    painter.end();
    return image;
}

// The pixels that are not white.
std::set<std::pair<int, int>> inked(const QImage& image) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) != clWhite) pixels.insert({x, y});
    return pixels;
}

// The box around the inked pixels as left, top, right + 1, bottom + 1; all 0 when none.
TRect inkBounds(const QImage& image) {
    const auto pixels = inked(image);
    if (pixels.empty()) return {};
    // The box starts inside out, so the first pixel replaces all four sides: a single pixel at (3,
    // 4) gives 3, 4, 4, 5.
    TRect bounds{image.width(), image.height(), -1, -1};
    for (const auto& [x, y] : pixels) {
        bounds.Left = std::min(bounds.Left, x);
        bounds.Top = std::min(bounds.Top, y);
        bounds.Right = std::max(bounds.Right, x + 1);
        bounds.Bottom = std::max(bounds.Bottom, y + 1);
    }
    return bounds;
}

TEST(PainterCanvas, AOnePixelLineLeavesOutItsEndPoint) {
    const QImage image = paint(14, 5, [](PainterCanvas& canvas) {
        canvas.moveTo(2, 2);
        canvas.lineTo(10, 2);
    });
    std::set<std::pair<int, int>> expected;
    // From 2 to 10 the line covers the eight pixels 2 to 9.
    for (int x = 2; x <= 9; ++x) expected.insert({x, 2});
    EXPECT_EQ(inked(image), expected);
    EXPECT_EQ(pixel(image, 5, 2), clBlack);
}

// One figure of every kind of raster drawing, for both raster canvases.
void drawFigure(Canvas& canvas) {
    // Pen, brush, background and clip settings carry over from one step to the next, so moving a
    // step changes the shapes after it. The yellow background, for example, is set for the first
    // hatch and used again by the hatched polygon near the end.
    canvas.brush() = {RGB(0, 128, 0), BrushStyle::Solid};
    canvas.fillRect({1, 1, 9, 7});
    canvas.pen().Color = Blue;
    // Seven lines fan out from the centre at different slopes, from the level one to (0, 20) to
    // the nearly upright one to (21, 6), so that any difference in how the canvases step along a
    // line shows up.
    const TPoint ends[] = {{39, 3}, {39, 30}, {25, 39}, {3, 39}, {0, 20}, {33, 0}, {21, 6}};
    for (const TPoint end : ends) {
        canvas.moveTo(20, 20);
        canvas.lineTo(end.X, end.Y);
    }
    canvas.pen().Color = clBlack;
    canvas.brush() = {Red, BrushStyle::Solid};
    canvas.rectangle({12, 2, 19, 9});
    canvas.pen().Style = PenStyle::Clear;
    canvas.rectangle({30, 30, 36, 35});
    canvas.pen().Style = PenStyle::Solid;
    canvas.brush() = {Blue, BrushStyle::BDiagonal};
    canvas.setBackgroundColor(RGB(255, 255, 0));
    canvas.fillRect({2, 24, 14, 36});
    // The gaps of the next hatch must leave alone what lies below it, including the blue line that
    // runs from the centre to (39, 30).
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.brush().Style = BrushStyle::DiagCross;
    canvas.fillRect({22, 22, 38, 28});
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.brush() = {RGB(128, 0, 128), BrushStyle::Solid};
    canvas.polygon({{24, 8}, {37, 12}, {30, 14}, {36, 19}, {26, 17}});
    canvas.brush().Style = BrushStyle::Horizontal;
    canvas.polygon({{5, 10}, {11, 21}, {1, 16}});
    // Only two of the six pixels are set; the others keep the value a new Bitmap gives them, and
    // both canvases must copy that too.
    Bitmap picture(3, 2);
    picture.SetPixel(0, 0, Red);
    picture.SetPixel(2, 1, RGB(1, 2, 3));
    canvas.draw(15, 12, picture);
    // Of the fill that follows only the part from y = 36 and left of x = 20 may appear, and the
    // line after it must break off at the same border.
    canvas.setClipRect({0, 36, 20, 40});
    canvas.brush() = {RGB(0, 200, 200), BrushStyle::Solid};
    canvas.fillRect({0, 30, 40, 40});
    canvas.moveTo(0, 37);
    canvas.lineTo(39, 39);
    canvas.clearClip();
}

TEST(PainterCanvas, PaintsTheSamePixelsAsTheBitmapCanvas) {
    Bitmap bitmap(40, 40);
    BitmapCanvas bitmapCanvas(bitmap);
    // The bitmap is made white first because paint starts from a white image; otherwise pixels
    // that the figure leaves alone could differ.
    bitmapCanvas.brush().Color = clWhite;
    bitmapCanvas.fillRect({0, 0, 40, 40});
    drawFigure(bitmapCanvas);
    const QImage image = paint(40, 40, [](PainterCanvas& canvas) { drawFigure(canvas); });

    // Every differing pixel is counted, but only the first ten are reported one by one, which
    // keeps a widespread failure readable.
    int differences = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (pixel(image, x, y) != bitmap.Pixel(x, y) && ++differences <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex
                              << pixel(image, x, y) << " against " << bitmap.Pixel(x, y);
    EXPECT_EQ(differences, 0);
}

// Dashed one-pixel lines of every style, steep and flat, over an opaque and a clear background.
void drawDashes(Canvas& canvas) {
    canvas.setBackgroundColor(Red);
    // Four styles in two background modes make eight passes, with row going from 1 to 15 in steps
    // of 2. The flat lines end at y = 18 at the lowest and the steep ones begin at y = 20, so the
    // two groups never cross.
    int row = 1;
    for (const PenStyle style :
         {PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot}) {
        canvas.pen() = {Blue, 1, style};
        for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
            canvas.setBackgroundMode(mode);
            canvas.moveTo(1, row);
            canvas.lineTo(58, row + 3);
            canvas.moveTo(row, 20);
            canvas.lineTo(row + 9, 59);
            row += 2;
        }
    }
}

TEST(PainterCanvas, DashedLinesPaintTheSamePixelsAsOnTheBitmapCanvas) {
    Bitmap bitmap(60, 60);
    BitmapCanvas bitmapCanvas(bitmap);
    bitmapCanvas.brush().Color = clWhite;
    bitmapCanvas.fillRect({0, 0, 60, 60});
    drawDashes(bitmapCanvas);
    const QImage image = paint(60, 60, [](PainterCanvas& canvas) { drawDashes(canvas); });
    int differences = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (pixel(image, x, y) != bitmap.Pixel(x, y) && ++differences <= 10)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    EXPECT_EQ(differences, 0);
    // The first line's dash, then at step 18 its first gap, over the opaque background, red.
    const TPoint dash = LinePixel({1, 1}, {58, 4}, 17);
    const TPoint gap = LinePixel({1, 1}, {58, 4}, 18);
    EXPECT_EQ(pixel(image, 1, 1), Blue);
    EXPECT_EQ(pixel(image, dash.X, dash.Y), Blue);
    EXPECT_EQ(pixel(image, gap.X, gap.Y), Red);
}

TEST(PainterCanvas, AWideDashedPenDrawsSolid) {
    const QImage dashed = paint(40, 12, [](PainterCanvas& canvas) {
        // Dash styles take effect only on a one-pixel pen, so at width 3 the gaps must be missing.
        canvas.pen() = {clBlack, 3, PenStyle::DashDot};
        canvas.moveTo(4, 6);
        canvas.lineTo(34, 6);
    });
    const QImage solid = paint(40, 12, [](PainterCanvas& canvas) {
        canvas.pen() = {clBlack, 3, PenStyle::Solid};
        canvas.moveTo(4, 6);
        canvas.lineTo(34, 6);
    });
    EXPECT_EQ(inked(dashed), inked(solid));
    // Two empty images would be equal as well, so this makes sure that something was drawn.
    EXPECT_EQ(pixel(dashed, 20, 6), clBlack);
}

TEST(PainterCanvas, ARectangleOutlineLiesOnItsRightAndBottomExclusiveBorder) {
    const QImage image = paint(12, 10, [](PainterCanvas& canvas) {
        canvas.brush().Color = Red;
        canvas.rectangle({2, 1, 9, 7});
    });
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The rectangle 2, 1, 9, 7 covers the columns 2 to 8 and the rows 1 to 6, and its
            // outline takes the outermost of these, so nothing is painted at x = 9 or y = 7.
            const bool isInside = x >= 2 && x <= 8 && y >= 1 && y <= 6;
            const bool isBorder = isInside && (x == 2 || x == 8 || y == 1 || y == 6);
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
            EXPECT_EQ(pixel(image, x, y), isBorder ? clBlack : isInside ? Red : clWhite);
        }
    }
}

TEST(PainterCanvas, AHatchOverAnOpaqueBackgroundHoldsOnlyItsTwoColoursInSlashLines) {
    const QImage opaque = paint(24, 16, [](PainterCanvas& canvas) {
        canvas.brush() = {Blue, BrushStyle::BDiagonal};
        canvas.setBackgroundColor(Red);
        canvas.fillRect({3, 2, 21, 14});
    });
    for (int y = 2; y < 14; ++y) {
        for (int x = 3; x < 21; ++x) {
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
            // "/" lines: the hatch runs on to the upper right, every 8 pixels.
            const bool isHatch = (x + y) % 8 == 7;
            EXPECT_EQ(pixel(opaque, x, y), isHatch ? Blue : Red);
        }
    }
    // A fill one column too wide would show at both points: (2, 5) would lie on a hatch line, as 2
    // + 5 is 7, and (21, 5) would be red background.
    EXPECT_EQ(pixel(opaque, 2, 5), clWhite);
    EXPECT_EQ(pixel(opaque, 21, 5), clWhite);

    const QImage transparent = paint(16, 16, [](PainterCanvas& canvas) {
        canvas.brush().Color = Red;
        canvas.fillRect({0, 0, 8, 16});
        canvas.brush() = {Blue, BrushStyle::BDiagonal};
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        canvas.fillRect({0, 0, 16, 16});
    });
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
            // Only the left half was painted red, so the gaps must show red there and the white of
            // the image on the right.
            const TColor before = x < 8 ? Red : clWhite;
            EXPECT_EQ(pixel(transparent, x, y), (x + y) % 8 == 7 ? Blue : before);
        }
    }
}

TEST(PainterCanvas, AZeroLengthLineWithAWidePenIsADiscAsWideAsThePen) {
    const QImage disc = paint(21, 21, [](PainterCanvas& canvas) {
        // The disc reaches 4 pixels to each side of the centre pixel, so it covers 6 to 14 in both
        // directions.
        canvas.pen().Width = 9;
        canvas.moveTo(10, 10);
        canvas.lineTo(10, 10);
    });
    EXPECT_EQ(inkBounds(disc), (TRect{6, 6, 15, 15}));
    EXPECT_EQ(pixel(disc, 10, 10), clBlack);
    EXPECT_EQ(pixel(disc, 6, 10), clBlack);
    EXPECT_EQ(pixel(disc, 10, 14), clBlack);
    EXPECT_EQ(pixel(disc, 6, 6), clWhite);  // round, not square
    EXPECT_EQ(pixel(disc, 14, 14), clWhite);

    // With the default pen the end point is left out, and here that is the whole line.
    const QImage nothing = paint(21, 21, [](PainterCanvas& canvas) {
        canvas.moveTo(10, 10);
        canvas.lineTo(10, 10);
    });
    EXPECT_TRUE(inked(nothing).empty());
}

TEST(PainterCanvas, WidePensHaveRoundEnds) {
    const QImage image = paint(30, 20, [](PainterCanvas& canvas) {
        // Width 5 adds 2 pixels on each side, so the ink runs from x = 5 - 2 = 3 to 20 + 2 = 22
        // and from y = 8 to 12. Unlike a one-pixel line, a wide one covers its end point.
        canvas.pen().Width = 5;
        canvas.moveTo(5, 10);
        canvas.lineTo(20, 10);
    });
    // The ends reach half the width beyond the points, rounded off at the corners.
    EXPECT_EQ(inkBounds(image), (TRect{3, 8, 23, 13}));
    EXPECT_EQ(pixel(image, 3, 10), clBlack);
    EXPECT_EQ(pixel(image, 3, 8), clWhite);
}

TEST(PainterCanvas, AClipKeepsALargerFillInsideIt) {
    const QImage image = paint(20, 20, [](PainterCanvas& canvas) {
        canvas.setClipRect({4, 5, 12, 9});
        canvas.brush().Color = Red;
        canvas.fillRect({0, 0, 20, 20});
        canvas.clearClip();
        canvas.brush().Color = Blue;
        canvas.fillRect({0, 19, 20, 20});
    });
    // The top edge comes from the clipped red fill. The other three come from the blue row at y =
    // 19, which can span the full width only if clearClip lifted the clip.
    EXPECT_EQ(inkBounds(image), (TRect{0, 5, 20, 20}));
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(pixel(image, x, y), x >= 4 && x < 12 && y >= 5 && y < 9 ? Red : clWhite);
    EXPECT_EQ(pixel(image, 0, 19), Blue);
}

TEST(PainterCanvas, AFocusRectangleDrawnTwiceRestoresThePixels) {
    // Two colours lie under the focus rectangle, so a fixed drawing colour could not pass for an
    // inversion on both halves.
    const auto background = [](PainterCanvas& canvas) {
        canvas.brush().Color = Red;
        canvas.fillRect({0, 0, 10, 12});
        canvas.brush().Color = RGB(10, 200, 30);
        canvas.fillRect({10, 0, 20, 12});
    };
    const QImage plain = paint(20, 12, background);
    const QImage once = paint(20, 12, [&](PainterCanvas& canvas) {
        background(canvas);
        canvas.drawFocusRect({2, 1, 17, 10});
    });
    const QImage twice = paint(20, 12, [&](PainterCanvas& canvas) {
        background(canvas);
        canvas.drawFocusRect({2, 1, 17, 10});
        canvas.drawFocusRect({2, 1, 17, 10});
    });
    EXPECT_EQ(twice, plain);
    // Once: every other outline pixel inverted, from the top-left corner.
    EXPECT_EQ(pixel(once, 2, 1), RGB(0, 255, 255));
    EXPECT_EQ(pixel(once, 3, 1), Red);
    EXPECT_EQ(pixel(once, 4, 1), RGB(0, 255, 255));
    // This pixel lies on the right half, where inverting 10, 200, 30 gives 245, 55, 225. It is 14
    // steps from the corner, an even number, and so belongs to the dotted outline.
    EXPECT_EQ(pixel(once, 16, 1), RGB(245, 55, 225));
    EXPECT_EQ(pixel(once, 5, 5), Red);
}

TEST(PainterCanvas, SystemColoursResolveAtEveryCall) {
    struct Table : SystemColorTable {
        TColor face = RGB(1, 2, 3);
        // Gives the same colour whatever index is asked for, so changing face changes every system
        // colour at once.
        TColor color(int) const override { return face; }
    } table;
    SetSystemColors(&table);
    const QImage image = paint(4, 1, [&](PainterCanvas& canvas) {
        canvas.brush().Color = clBtnFace;
        canvas.fillRect({0, 0, 2, 1});
        // The brush is not set again, so the second fill turns blue-grey values 4, 5, 6 only if
        // clBtnFace is looked up anew when it is drawn.
        table.face = RGB(4, 5, 6);
        canvas.fillRect({2, 0, 4, 1});
    });
    // The table is local to this test, so it is unregistered before it goes out of scope and
    // before another test draws with system colours.
    SetSystemColors(nullptr);
    EXPECT_EQ(pixel(image, 1, 0), RGB(1, 2, 3));
    EXPECT_EQ(pixel(image, 3, 0), RGB(4, 5, 6));
}

class PainterCanvasText : public testing::Test {
protected:
    // Runs once before the first test of the fixture, so the substitutes are in place before a
    // canvas measures or draws text.
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(PainterCanvasText, TextIsPlacedByItsTopLeftCornerAndInksOnlyItsCell) {
    int width = 0;
    int height = 0;
    const QImage image = paint(60, 60, [&](PainterCanvas& canvas) {
        canvas.setFontSize(12);
        // With a clear brush the text cell gets no background, so the inked pixels are those of
        // the glyph alone.
        canvas.brush().Style = BrushStyle::Clear;
        // The canvas exists only while paint runs, so the sizes are measured in the callback and
        // handed out through the captured variables.
        width = canvas.textWidth("0");
        height = canvas.textHeight("0");
        canvas.textOut(10, 20, "0");
    });
    ASSERT_GT(width, 0);
    const TRect bounds = inkBounds(image);
    EXPECT_GT(bounds.Width(), 0);
    EXPECT_GE(bounds.Left, 10);
    EXPECT_GE(bounds.Top, 20);
    EXPECT_LE(bounds.Right, 10 + width);
    EXPECT_LE(bounds.Bottom, 20 + height);
}

TEST_F(PainterCanvasText, RotatedTextReadsUpwardsFromItsPoint) {
    int width = 0;
    int height = 0;
    const QImage image = paint(80, 80, [&](PainterCanvas& canvas) {
        canvas.setFontSize(12);
        canvas.brush().Style = BrushStyle::Clear;
        // The orientation counts tenths of a degree, so 900 is a quarter turn. The measured width
        // still means the length along the text, which now runs upwards: the ink must lie between
        // y = 60 - width and 60, and its sideways extent is bounded by the text height.
        canvas.font().Orientation = 900;
        width = canvas.textWidth("Milk");
        height = canvas.textHeight("Milk");
        canvas.textOut(20, 60, "Milk");
    });
    const TRect bounds = inkBounds(image);
    EXPECT_GT(bounds.Height(), bounds.Width());
    EXPECT_GE(bounds.Left, 20);
    EXPECT_LE(bounds.Right, 20 + height);
    EXPECT_GE(bounds.Top, 60 - width);
    EXPECT_LE(bounds.Bottom, 60);
}

TEST_F(PainterCanvasText, TextHasABackgroundOnlyWithASolidBrushOverAnOpaqueBackground) {
    struct Row {
        const char* name;
        BrushStyle style;
        BackgroundMode mode;
        bool isFilled;
    };
    const Row rows[] = {
        {"solid, opaque", BrushStyle::Solid, BackgroundMode::Opaque, true},
        {"solid, transparent", BrushStyle::Solid, BackgroundMode::Transparent, false},
        {"clear, opaque", BrushStyle::Clear, BackgroundMode::Opaque, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int width = 0;
        int height = 0;
        const QImage image = paint(60, 40, [&](PainterCanvas& canvas) {
            canvas.brush() = {Red, row.style};
            canvas.setBackgroundMode(row.mode);
            width = canvas.textWidth("Cover");
            height = canvas.textHeight("Cover");
            canvas.textOut(5, 8, "Cover");
        });
        // The first and the last pixel of the text cell tell whether it was filled, and the two
        // checks after them look one pixel past its right and bottom edges, where nothing may be
        // painted.
        EXPECT_EQ(pixel(image, 5, 8) == Red, row.isFilled);
        EXPECT_EQ(pixel(image, 5 + width - 1, 8 + height - 1) == Red, row.isFilled);
        EXPECT_EQ(pixel(image, 5 + width, 8), clWhite);
        EXPECT_EQ(pixel(image, 5, 8 + height), clWhite);
    }
}

TEST_F(PainterCanvasText, TextRectFillsItsRectangleAndClipsTheText) {
    const QImage image = paint(60, 30, [](PainterCanvas& canvas) {
        canvas.setFontSize(10);
        canvas.brush().Color = RGB(200, 200, 255);
        // The text starts inside the rectangle and is far wider than the 18 pixels left to its
        // right edge. The inked box equals the rectangle only if the fill reaches every side and
        // the text is cut off.
        canvas.textRect({10, 5, 30, 25}, 12, 7, "WWWWWWWW");
    });
    EXPECT_EQ(inkBounds(image), (TRect{10, 5, 30, 25}));
    EXPECT_EQ(pixel(image, 10, 5), RGB(200, 200, 255));
}

TEST_F(PainterCanvasText, FontsAreInPixelsOfTheEmHeight) {
    // The image only gives the painter a device to measure on; nothing is drawn and its pixels are
    // never read.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.font().Height = 11;
    const int small = canvas.textWidth("0000000000");
    const int smallHeight = canvas.textHeight("0");
    canvas.font().Height = 22;
    // Ten digits are measured together to make rounding count for less, and the margin of 2 pixels
    // absorbs what is left of it.
    EXPECT_NEAR(canvas.textWidth("0000000000"), 2 * small, 2);
    EXPECT_NEAR(canvas.textHeight("0"), 2 * smallHeight, 2);
    canvas.font().Bold = true;
    EXPECT_GE(canvas.textWidth("0000000000"), 2 * small - 2);
    // Arial's digits are 0.556 em wide, and so are those of the font standing in for it.
    canvas.font().Bold = false;
    canvas.font().Height = 100;
    // At an em height of 100 a digit is 55.6 pixels wide, which rounds to 56.
    EXPECT_NEAR(canvas.textWidth("0"), 56, 1);
}

TEST(PainterCanvas, TheCheckBoxIsTheStylesIndicatorInsideItsRectangle) {
    // The look of the indicator depends on the Qt style in use, so the checks below cover only
    // where it is drawn and that the states can be told apart.
    const auto box = [](bool checked, bool enabled) {
        return paint(30, 30, [=](PainterCanvas& canvas) {
            canvas.drawCheckBox({8, 8, 21, 21}, checked, enabled);
        });
    };
    const QImage checked = box(true, true);
    const QImage unchecked = box(false, true);
    const QImage greyed = box(true, false);
    EXPECT_FALSE(inked(checked).empty());
    const TRect bounds = inkBounds(checked);
    EXPECT_GE(bounds.Left, 8);
    EXPECT_GE(bounds.Top, 8);
    EXPECT_LE(bounds.Right, 21);
    EXPECT_LE(bounds.Bottom, 21);
    EXPECT_NE(checked, unchecked);
    EXPECT_NE(checked, greyed);
}

}  // namespace
}  // namespace verdane

namespace verdane {
namespace {

TEST(PainterCanvas, DrawTransparentPaintsTheBitmapCanvasPixels) {
    Bitmap picture(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) picture.SetPixel(x, y, x == y ? Blue : Red);
    // drawTransparent is given no colour, only the picture. The bottom-left pixel is marked, (4,
    // 0) repeats its colour, and both must vanish.
    picture.SetPixel(0, 3, RGB(0, 255, 0));  // the transparent colour
    picture.SetPixel(4, 0, RGB(0, 255, 0));
    Bitmap bitmap(8, 8);
    BitmapCanvas bitmapCanvas(bitmap);
    bitmapCanvas.brush().Color = clWhite;
    bitmapCanvas.fillRect({0, 0, 8, 8});
    bitmapCanvas.drawTransparent(2, 1, picture);
    const QImage image =
        paint(8, 8, [&](PainterCanvas& canvas) { canvas.drawTransparent(2, 1, picture); });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << ", " << y);
            EXPECT_EQ(pixel(image, x, y), bitmap.Pixel(x, y));
        }
    // The picture is placed at (2, 1), so its pixels (0, 3) and (4, 0) fall on (2, 4) and (6, 1),
    // where the white must remain. Its red pixel (1, 0) lands on (3, 1), which shows that the rest
    // was drawn.
    EXPECT_EQ(pixel(image, 2, 4), clWhite);
    EXPECT_EQ(pixel(image, 6, 1), clWhite);
    EXPECT_EQ(pixel(image, 3, 1), Red);
}

}  // namespace
}  // namespace verdane
