/*
 * Checks how a plot panel and the frame behind Plot() draw to the screen, to a caller's canvas, to
 * images and to the clipboard, and how keys reach the handlers. Paint handlers fill flat colours
 * that act as probes: a pixel of that colour tells whether the spot was inside the clip. After a
 * screen paint or a JPEG export the frame must hold no canvas, but DrawToExternalCanvas leaves the
 * caller's canvas set. Tests that pass in their own canvas therefore reset it before their locals
 * are destroyed.
 */
#include "controls/PlotPanel.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "plot/PlotFrame.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace verdane {
namespace {

constexpr TColor Red = RGB(255, 0, 0);

TColor pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Compares channel by channel with the tolerance included, for colours that went through lossy
// JPEG compression.
bool isNear(TColor a, TColor b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// OnPaint fills the whole canvas red: only the plot area may show it where the clip holds.
void paintRedEverywhere(TPlotPanel& panel) {
    panel.OnPaint = [](TPlotPanel&, Canvas& canvas, const TRect&) {
        canvas.brush() = Brush{Red, BrushStyle::Solid};
        canvas.fillRect({0, 0, 2000, 2000});
    };
}

TEST(TPlotPanel, StartsAsSpecified) {
    TPlotPanel panel;
    EXPECT_EQ(panel.height(), 160);
    EXPECT_EQ(panel.Plot().PlotPanel(), &panel);
    EXPECT_EQ(panel.Plot().ColorBackground(), clBtnFace);
    EXPECT_TRUE(panel.Plot().BoundRect());
    EXPECT_EQ(panel.focusPolicy(), Qt::StrongFocus);
    panel.setColor(Red);
    EXPECT_EQ(panel.Plot().ColorBackground(), Red);
}

TEST(TPlotPanel, FadingFadesTheFaceTheFrameAndTheFonts) {
    TPlotPanel panel;
    panel.SetFaded(true);
    EXPECT_TRUE(panel.Plot().Faded());
    EXPECT_EQ(panel.Color(), panel.Plot().ProcessColor(clBtnFace));
    // Guards the check above, which would also hold if ProcessColor returned its argument
    // unchanged.
    EXPECT_NE(panel.Color(), ColorToRGB(clBtnFace));
    EXPECT_EQ(panel.Plot().AxisLeft().LabelFont().Color, clSilver);
    EXPECT_EQ(panel.Plot().AxisBottom().Caption1Font().Color, clSilver);
    panel.SetFaded(false);
    // Compared without ColorToRGB: the symbolic clBtnFace itself must come back, not the RGB value
    // it stands for.
    EXPECT_EQ(panel.Color(), clBtnFace);
    EXPECT_EQ(panel.Plot().AxisTop().LabelFont().Color, clBlack);
}

TEST(TPlotPanel, ScreenPaintClipsOnPaintButNotTheLabels) {
    installFonts();
    TPlotPanel panel;
    panel.resize(300, 200);
    paintRedEverywhere(panel);
    std::vector<std::string> order;
    panel.OnDrawlabels = [&](TPlotPanel& sender, Canvas& canvas, const TRect& plot) {
        EXPECT_EQ(&sender, &panel);
        EXPECT_EQ(plot, panel.Plot().PlotRect());
        order.push_back("labels");
        canvas.brush() = Brush{RGB(0, 0, 255), BrushStyle::Solid};
        // This square lies in the corner outside the plot area, so its blue at (0, 0) shows that
        // the labels are drawn without the clip.
        canvas.fillRect({0, 0, 2, 2});
    };
    const QImage image = panel.grab().toImage();
    const TRect plot = panel.Plot().PlotRect();
    EXPECT_FALSE(order.empty());
    EXPECT_EQ(pixel(image, plot.Left + 3, plot.Top + 3), Red);
    // Outside both the plot area and the label square, so the face colour here means the red fill
    // was clipped.
    EXPECT_EQ(pixel(image, 5, 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(pixel(image, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(panel.Plot().Canvas(), nullptr);  // not kept past the paint
}

TEST(TPlotPanel, HiddenPanelPaintsOnlyItsBackground) {
    TPlotPanel panel;
    panel.resize(300, 200);
    paintRedEverywhere(panel);
    panel.hide();
    const QImage image = panel.grab().toImage();
    // The middle of the 300 by 200 panel, where the handler's red would show if it had run.
    EXPECT_EQ(pixel(image, 150, 100), ColorToRGB(clBtnFace));
}

TEST(TPlotPanel, ExternalCanvasIsClippedAndKeptWithTheTrialFlag) {
    installFonts();
    TPlotPanel panel;
    panel.resize(300, 200);
    paintRedEverywhere(panel);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    panel.Plot().AxisLeft().SetCaption1("kg");
    panel.DrawToExternalCanvas(canvas, {0, 0, 400, 300}, true);
    EXPECT_EQ(panel.Plot().Canvas(), &canvas);
    EXPECT_TRUE(panel.Plot().AxisLeft().TrialRun());
    EXPECT_GT(panel.Plot().AxisLeft().AxisSpace(), 0);
    // Ends painting before the pixels are read. The canvas object outlives this call, so the frame
    // still points to it until the reset below.
    painter.end();
    const TRect plot = panel.Plot().PlotRect();
    EXPECT_EQ(pixel(image, plot.Left + 3, plot.Top + 3), Red);
    // Beyond the plot area the image keeps its white fill: the red is clipped and the panel's face
    // is not painted here.
    EXPECT_EQ(pixel(image, 3, 3), clWhite);
    // The canvas was declared after the panel and so is destroyed first; without the reset the
    // frame would hold a dangling pointer while the panel is torn down.
    panel.Plot().SetCanvas(nullptr);
}

TEST(TPlotPanel, PrintScalesMarginsFromThePanel) {
    installFonts();
    TPlotPanel panel;
    panel.resize(200, 150);
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    panel.Print(canvas, {0, 0, 400, 300});
    const int space = panel.Plot().AxisLeft().AxisSpace();
    // The target is twice the panel in both directions, 400 by 300 against 200 by 150, and the 20
    // is the left margin at that scale. The axis space and one more pixel follow, so an axis space
    // of 30 would start the plot at 51.
    EXPECT_EQ(panel.Plot().PlotRect().Left, 20 + space + 1);
    painter.end();
    panel.Plot().SetCanvas(nullptr);
}

TEST(TPlotPanel, JpegDecodesToTheSizeNearThePanelColour) {
    installFonts();
    TPlotPanel panel;
    panel.setColor(RGB(40, 120, 200));
    QByteArray jpeg;
    panel.FillJPEG(jpeg, 240, 130);
    ASSERT_FALSE(jpeg.isEmpty());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(jpeg, "JPEG"));
    EXPECT_EQ(decoded.size(), QSize(240, 130));
    // JPEG does not keep colours exactly, hence a tolerance of 12 per channel; the bitmap below
    // has no such loss and must match exactly.
    EXPECT_TRUE(isNear(pixel(decoded, 2, 2), RGB(40, 120, 200), 12));
    EXPECT_EQ(panel.Plot().Canvas(), nullptr);

    QImage bitmap;
    panel.FillBitmap(bitmap, 100, 80);
    EXPECT_EQ(bitmap.size(), QSize(100, 80));
    EXPECT_EQ(pixel(bitmap, 1, 1), RGB(40, 120, 200));
}

TEST(TPlotPanel, ClipboardGetsTheFramePictureUnclipped) {
    installFonts();
    TPlotPanel panel;
    // Hooks the frame's own OnPaint, not the panel's. Its square at the origin must survive, which
    // a clip to the plot area would prevent.
    panel.Plot().OnPaint = [](TPlotFrame&, Canvas& canvas, const TRect&) {
        canvas.brush() = Brush{Red, BrushStyle::Solid};
        canvas.fillRect({0, 0, 4, 4});
    };
    panel.CopyToClipboard(320, 180);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(320, 180));
    EXPECT_EQ(pixel(image, 1, 1), Red);
    EXPECT_EQ(pixel(image, 8, 8), clWhite);
}

TEST(TPlotPanel, ArrowsAndCharactersReachTheKeyHandlers) {
    TPlotPanel panel;
    std::vector<int> keys;
    std::string typed;
    panel.OnKeyDown = [&](TPlotPanel&, const KeyEvent& event) { keys.push_back(event.Key); };
    panel.OnKeyPress = [&](TPlotPanel&, const std::string& character) { typed += character; };
    // This event carries no text, so it must reach OnKeyDown without adding anything to the typed
    // characters.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&panel, &left);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(&panel, &letter);
    // The key code of a letter is its capital, 'Z', while the typed text keeps the lower case "z".
    EXPECT_EQ(keys, (std::vector<int>{VK_LEFT, 'Z'}));
    EXPECT_EQ(typed, "z");
}

}  // namespace
}  // namespace verdane
