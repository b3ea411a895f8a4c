// The histogram panel offscreen: its plot in the panel colour, repaints on plot changes, images
// and printing.

#include "controls/HistPanel.h"

#include "ControlsTestSupport.h"
#include "plot/HistPlot.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace verdane {
namespace {

// Counts the panel's paints.
class CountingHistPanel : public THistPanel {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Only counts; the base class still does the painting, so the panel behaves as in use.
        ++paints;
        THistPanel::paintEvent(event);
    }
};

TEST(THistPanel, OwnsABoundedPlotOnItsOwnColourAndRepaintsWhenThePlotChanges) {
    CountingHistPanel panel;
    EXPECT_EQ(panel.height(), 160);
    EXPECT_TRUE(panel.Plot().BoundRect());
    EXPECT_EQ(panel.Plot().ColorBackground(), clBtnFace);
    panel.setColor(RGB(250, 240, 200));
    EXPECT_EQ(panel.Plot().ColorBackground(), RGB(250, 240, 200));
    panel.resize(300, 160);
    panel.show();
    // Runs the paints caused by showing the panel, which would otherwise be counted as the repaint
    // for the new colour.
    QApplication::processEvents();
    const int before = panel.paints;
    panel.Plot().SetColor1(RGB(0, 128, 0));
    // Qt queues repaints, so the count can rise only after the events have run.
    QApplication::processEvents();
    EXPECT_GT(panel.paints, before);
}

TEST(THistPanel, APictureIsFilledWithThePanelColourAndHasTheAxisLines) {
    THistPanel panel;
    panel.setColor(RGB(250, 240, 200));
    QImage image;
    panel.FillBitmap(image, 200, 120);
    ASSERT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(testing_support::pixel(image, 1, 1), RGB(250, 240, 200));
    // Read after FillBitmap, so the rectangle is compared with the picture just drawn. The middles
    // of its bottom and left edges are probed, away from the corners.
    const TRect plot = panel.Plot().PlotRect();
    EXPECT_EQ(testing_support::pixel(image, (plot.Left + plot.Right) / 2, plot.Bottom), clBlack);
    EXPECT_EQ(testing_support::pixel(image, plot.Left, (plot.Top + plot.Bottom) / 2), clBlack);
    // The plot must let go of the canvas once the picture is done, or it would point to one that
    // has ended.
    EXPECT_EQ(panel.Plot().Canvas(), nullptr);
    QByteArray jpeg;
    panel.FillJPEG(jpeg, 200, 120);
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    // JPEG loses exact colours, so only the size is compared.
    EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), QSize(200, 120));
}

TEST(THistPanel, PrintingHoldsTheFlagAndClearsItAlsoWhenPaintingFails) {
    THistPanel panel;
    panel.resize(300, 160);
    bool wasPrinting = false;
    // Runs inside Print, the one moment when the flag can be seen set.
    panel.Plot().OnPaint = [&](TPlotFrame&, Canvas&, const TRect&) {
        wasPrinting = panel.Printing();
    };
    RecordingCanvas canvas;
    // The target is twice the panel's size in both directions, while the source rectangle below
    // keeps 300 by 160.
    panel.Print(canvas, {0, 0, 600, 320});
    EXPECT_TRUE(wasPrinting);
    EXPECT_FALSE(panel.Printing());
    // Margins scale from the panel's size to the printed one.
    EXPECT_EQ(panel.Plot().SourceRect(), (TRect{0, 0, 300, 160}));
    panel.Plot().OnPaint = [](TPlotFrame&, Canvas&, const TRect&) {
        throw std::runtime_error("no paper");
    };
    // The exception must reach the caller, with the flag and the canvas released on its way out.
    EXPECT_THROW(panel.Print(canvas, {0, 0, 600, 320}), std::runtime_error);
    EXPECT_FALSE(panel.Printing());
    EXPECT_EQ(panel.Plot().Canvas(), nullptr);
}

}  // namespace
}  // namespace verdane
