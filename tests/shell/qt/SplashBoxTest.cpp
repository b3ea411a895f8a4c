/*
 * Shows the splash and about boxes, compares their size, texts and a few painted pixels, then
 * closes them the way a user or timer would. The splash is ended by firing its timer's signal and
 * the about box by a mouse press sent straight to it, so neither test waits on real time or real
 * input. Fonts are installed once for the suite, before any box is made.
 */
#include "../ShellTestSupport.h"
#include "Common/ProductInfo.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/frmAbout2.h"
#include "shell/qt/frmSplash2.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Grabbing renders the widget into a picture, so the colour is read from what the box paints and
// not from the screen. Coordinates are the box's own.
QColor boxPixel(QWidget& box, int x, int y) {
    return box.grab().toImage().pixelColor(x, y);
}

void pressAt(QWidget& widget, QPoint point) {
    // The event carries the point both in widget and in global coordinates. sendEvent delivers it
    // at once, so the caller can check the effect on the next line.
    QMouseEvent press(QEvent::MouseButtonPress, point, widget.mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

class SplashBoxTest : public ShellTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(SplashBoxTest, SplashShowsProductAndVersionUntilItsTimerFires) {
    for (const bool cloudSync : {true, false}) {
        SCOPED_TRACE(cloudSync ? "with cloud sync" : "without");
        TfrmSplash2 splash;
        // Public fields are set before show, so the labels and the timer can take them up when the
        // box appears.
        splash.Version = "8.0.2.11 test";
        splash.CloudSync = cloudSync;
        splash.SubTitle = "ignored";
        splash.show();
        QApplication::processEvents();
        EXPECT_EQ(splash.size(), QSize(403, 202));
        EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(splash.lblProduct().text(), "Dairy");
        EXPECT_EQ(splash.lblVersion().text(), "8.0.2.11 test");
        EXPECT_EQ(boxPixel(splash, 385, 150), QColor(50, 110, 148));
        EXPECT_EQ(boxPixel(splash, 368, 195), QColor(87, 77, 79));
        EXPECT_TRUE(splash.Timer1().isActive());
        // With cloud sync the splash stays 1000 ms, without it 1500 ms.
        EXPECT_EQ(splash.Timer1().interval(), cloudSync ? 1000 : 1500);
        // Emits the timer's signal by name instead of waiting out the interval. The slot has to
        // stop the timer itself, as nothing else does so here.
        QMetaObject::invokeMethod(&splash.Timer1(), "timeout");
        EXPECT_FALSE(splash.Timer1().isActive());
        EXPECT_FALSE(splash.isVisible());
        EXPECT_EQ(splash.result(), QDialog::Accepted);
    }
}

TEST_F(SplashBoxTest, AboutShowsTheDisplayVersionAndClosesByItsCross) {
    TfrmAbout2 about;
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.size(), QSize(403, 202));
    EXPECT_EQ(about.lblProduct().text().toStdString(),
              "Dairy " + GetDisplayVersion() + " (64 bit)");
    EXPECT_EQ(boxPixel(about, 385, 150), QColor(50, 110, 148));
    // A press beside the cross keeps the box; one on it closes the box.
    pressAt(about, {200, 100});
    EXPECT_TRUE(about.isVisible());
    // Aiming at the centre of the area the box itself reports keeps the test valid if the cross
    // moves.
    pressAt(about, TfrmAbout2::CloseArea().center());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace verdane::test
