/*
 * Checks that the legend panel passes its colour on to its legend and draws that legend on screen,
 * into bitmaps and JPEG data, and into a given rectangle of a canvas. Results are judged by image
 * sizes and single pixels. Fonts are installed before the panels whose legends contain text.
 */
#include "controls/LegendPanel.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "plot/PlotLegend.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace verdane {
namespace {

constexpr TColor Red = RGB(255, 0, 0);

TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TEST(TLegendPanel, StartsThirtyTwoHighWithItsColourInTheLegend) {
    TLegendPanel panel;
    EXPECT_EQ(panel.height(), 32);
    EXPECT_EQ(panel.Legend().ColorBackground(), clBtnFace);
    panel.setColor(Red);
    EXPECT_EQ(panel.Legend().ColorBackground(), Red);
}

TEST(TLegendPanel, PaintsTheLegendOnScreenAndIntoImages) {
    installFonts();
    TLegendPanel panel;
    panel.resize(200, 40);
    panel.setColor(RGB(200, 220, 240));
    panel.Legend().Add("Pasture", Red);
    const QImage screen = panel.grab().toImage();
    EXPECT_EQ(pixel(screen, 0, 0), clBlack);  // the box frame at the top-left
    EXPECT_EQ(panel.Legend().Canvas(), nullptr);

    QImage bitmap;
    panel.FillBitmap(bitmap, 150, 60);
    EXPECT_EQ(bitmap.size(), QSize(150, 60));
    // The last pixel has the panel colour, so the fill reaches the far corner.
    EXPECT_EQ(pixel(bitmap, 149, 59), RGB(200, 220, 240));
    // Some red among the left 40 columns is enough, so the check does not depend on the exact
    // place of the mark.
    bool hasRed = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x) hasRed = hasRed || pixel(bitmap, x, y) == Red;
    EXPECT_TRUE(hasRed);

    QByteArray jpeg;
    panel.FillJPEG(jpeg, 150, 60);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(jpeg, "JPEG"));
    EXPECT_EQ(decoded.size(), QSize(150, 60));
}

TEST(TLegendPanel, PrintDrawsIntoTheGivenRectangle) {
    installFonts();
    TLegendPanel panel;
    panel.Legend().Add("Milk", Red);
    panel.Legend().SetAlignment(TLegendAlign::laBottomRight);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        panel.Print(canvas, {100, 100, 300, 200});
        // The canvas is local to this block, so the legend must not keep a pointer to it beyond
        // the brace.
        panel.Legend().SetCanvas(nullptr);
    }
    EXPECT_EQ(pixel(image, 50, 50), clWhite);
    // Right and bottom are exclusive: an edge at 300, 200 has its last pixel at 299, 199.
    EXPECT_EQ(pixel(image, 299, 199), clBlack);  // the frame's bottom-right corner
}

}  // namespace
}  // namespace verdane
