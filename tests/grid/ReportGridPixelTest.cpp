// The grid painted on an image through the canvas over QPainter: border, free strips, gradient,
// fixed headers over scrolled data and the resize line.

#include "GridScreen.h"
#include "grid/ReportCell.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace verdane {
namespace {

using testing::GridScreen;

// QRgb and TColor order their channels differently, so the colour is rebuilt through RGB; the
// result can then be compared directly with RGB(...) and the cl constants.
TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The grid's paint (after the layout paint) on a white image of the panel's size.
QImage paintGrid(RAdudIvaruv& grid, int width, int height) {
    // The panel and the image get the same size, so panel coordinates are also image coordinates
    // in the tests.
    grid.SetPanelSize(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    // At 72 pixels per inch a point is a pixel, so a row height of 10 covers exactly 10 image
    // rows.
    canvas.setPixelsPerInch(72);
    // A stale layout is computed by a paint of its own.
    if (grid.NeedsCalc) grid.Paint(canvas);
    grid.Paint(canvas);
    // The painter still refers to the image, so painting has to end before the image is handed
    // out.
    painter.end();
    return image;
}

// Gives the band plain one-colour cells. The colour function is copied into the cell handler,
// which runs during later paints, after this call has returned; whatever the function itself
// captures by reference must live as long.
void solidCells(RAdudIvaruvBand& band, int rows, int columns, int height,
                std::function<TColor(int col, int row)> color) {
    GridScreen::shape(band, rows, columns, height, [color](TReportCell& cell) {
        // With shading and bevel off, a pixel inside a cell can be compared with the exact Color.
        cell.Shaded = false;
        cell.Bevel = false;
        cell.Color = color(cell.Col, cell.Row);
    });
}

// Three rows of 10 end at y = 30, so the bottom line is expected there and not at the panel's
// edge, while the right line is at x = 99, the last column of the image.
TEST(GridPixels, TheBorderDrawsItsFourLines) {
    GridScreen s;
    solidCells(s.data(), 3, 1, 10, [](int, int) { return clWhite; });
    s.grid.SetBorderColor(RGB(200, 0, 0));
    const QImage image = paintGrid(s.grid, 100, 100);
    const TColor red = RGB(200, 0, 0);
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(pixel(image, 0, y), red) << y;
        EXPECT_EQ(pixel(image, 99, y), red) << y;
    }
    for (int x = 0; x < 100; ++x) EXPECT_EQ(pixel(image, x, 0), red) << x;
    // Starts at 1, so the corner pixel (0, 30) is left unchecked.
    for (int x = 1; x < 100; ++x) EXPECT_EQ(pixel(image, x, 30), red) << x;
    EXPECT_NE(pixel(image, 50, 15), red);
}

TEST(GridPixels, FreeStripsBesideCentredColumnsAreBackColor1) {
    GridScreen s;
    const TColor green = RGB(0, 128, 0);
    // Equal colours make the gradient flat, so the strips and the area below can be tested against
    // one value.
    s.grid.BackColor1 = s.grid.BackColor2 = green;
    s.grid.SetBorder(false);
    // Two columns of 20 take 40 of the 100 pixels left beside the closing line, which leaves (100
    // - 40) / 2 = 30 on either side.
    s.group().MaxColWidth = 20;
    solidCells(s.data(), 2, 2, 10, [](int, int) { return RGB(255, 255, 0); });
    const QImage image = paintGrid(s.grid, 101, 60);
    // Columns 30-50 and 50-70; the free area below the content is green too.
    EXPECT_EQ(pixel(image, 10, 5), green);
    EXPECT_EQ(pixel(image, 29, 15), green);
    EXPECT_EQ(pixel(image, 40, 5), RGB(255, 255, 0));
    EXPECT_EQ(pixel(image, 71, 5), green);
    EXPECT_EQ(pixel(image, 100, 15), green);
    EXPECT_EQ(pixel(image, 50, 40), green);
}

TEST(GridPixels, TheFreeAreaBelowTheContentIsAGradient) {
    GridScreen s;
    s.grid.BackColor1 = RGB(0, 0, 0);
    s.grid.BackColor2 = RGB(0, 0, 252);
    s.grid.SetBorder(false);
    solidCells(s.data(), 1, 1, 10, [](int, int) { return clWhite; });
    const QImage image = paintGrid(s.grid, 128, 50);
    // Strip k starts at Round(k * 129 / 64) with blue Round(k * 252 / 64).
    struct Case {
        int x;
        int blue;
    };
    // For x = 20, strip 10 starts at Round(20.16) = 20 with blue Round(39.375) = 39. For x = 64,
    // strip 32 starts at 64.5, which must round to the even 64; rounded up to 65, the pixel would
    // still belong to strip 31 with blue 122.
    const Case cases[] = {{0, 0}, {20, 39}, {64, 126}, {127, 248}};
    for (const Case& c : cases) EXPECT_EQ(pixel(image, c.x, 40), RGB(0, 0, c.blue)) << c.x;
}

TEST(GridPixels, HeadersStayAboveTheScrolledData) {
    GridScreen s;
    s.grid.SetBorder(false);
    const TColor yellow = RGB(255, 255, 0);
    const TColor blue = RGB(0, 0, 255);
    solidCells(s.group().ColHeader(), 1, 1, 10, [&](int, int) { return yellow; });
    // Row 5 is the marker: below the header of 10 it runs from 60 to 70, so y = 65 falls in it
    // before scrolling.
    solidCells(s.data(), 30, 1, 10, [&](int, int row) { return row == 5 ? blue : clWhite; });
    QImage image = paintGrid(s.grid, 100, 100);
    ASSERT_TRUE(s.grid.VScrollBar().Visible);
    EXPECT_EQ(pixel(image, 40, 5), yellow);
    EXPECT_EQ(pixel(image, 40, 65), blue);
    // Scrolling by 50 pixels moves row 5 to 10-20, directly under the header, and brings white row
    // 10 to y = 65.
    s.grid.VScrollChange(50);
    image = paintGrid(s.grid, 100, 100);
    EXPECT_EQ(pixel(image, 40, 5), yellow);
    EXPECT_EQ(pixel(image, 40, 15), blue);
    EXPECT_EQ(pixel(image, 40, 65), clWhite);
}

TEST(GridPixels, TheResizeLineInvertsEveryOtherPixelAndMovingItRestoresThem) {
    GridScreen s;
    solidCells(s.group().ColHeader(), 1, 2, 10, [](int, int) { return RGB(0, 200, 0); });
    solidCells(s.data(), 2, 2, 10, [](int, int) { return RGB(0, 200, 0); });
    const QImage plain = paintGrid(s.grid, 101, 60);
    // Two columns of 50 meet at x = 50. The press two pixels beside that boundary, in the header,
    // still takes hold of it, and the line starts at the boundary and not at the mouse.
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 48, 5});
    ASSERT_TRUE(s.grid.ResizeLineShown());
    ASSERT_EQ(s.grid.ResizeColumnX, 50);
    s.grid.MouseMove({TMouseButton::mbLeft, {}, 70, 5});
    // Painted while the button is still down, since the line is gone after MouseUp.
    const QImage moved = paintGrid(s.grid, 101, 60);
    for (int y = 0; y < 30; ++y) {
        // The expected colour comes from the plain image at the same pixel, so lines and borders
        // under the resize line need no special case: RGB(0, 200, 0) inverts to RGB(255, 55, 255).
        const TColor under = pixel(plain, 70, y);
        const TColor inverted =
            RGB(255 - GetRValue(under), 255 - GetGValue(under), 255 - GetBValue(under));
        EXPECT_EQ(pixel(moved, 70, y), y % 2 == 0 ? inverted : under) << y;
        EXPECT_EQ(pixel(moved, 50, y), pixel(plain, 50, y)) << y;
    }
    // The content ends at 10 + 2 * 10 = 30, and the resize line must not run on below it.
    EXPECT_EQ(pixel(moved, 70, 31), pixel(plain, 70, 31));
    s.grid.MouseUp({TMouseButton::mbLeft, {}, 70, 5});
    EXPECT_FALSE(s.grid.ResizeLineShown());
}

}  // namespace
}  // namespace verdane
