/*
 * Drives a real FrmFieldaysWidget by clicks and slider moves, then reads back its widgets, its
 * model and the pixels it paints. The fixture installs the fonts once for the suite, empties the
 * global farm and undo state around each test and fixes the clock. One test follows the normal
 * path from the opening layout through the Go button to the drawn curves. The other follows a
 * refused run and its recovery in the same window.
 */
#include "screens/13-showstand/qt/FrmFieldaysWidget.h"

#include "Common/UndoLog.h"
#include "controls/ListPanel.h"
#include "controls/PlotPanel.h"
#include "farm/OpenFarms.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/DateTime.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// Counts exact colour matches, so blended edge pixels of a smoothed line are not counted. The
// callers therefore ask for more than 50 pixels rather than an exact number.
int pixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class FieldaysWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    FieldaysWindow() {
        reset();
        InitialiseFarmData();
    }
    // The open farms and the undo log outlive a test, so they are reset on the way out as well as
    // on the way in.
    ~FieldaysWindow() override { reset(); }
    static void reset() {
        ResetOpenFarms();
        UndoLog().Clear();
        UndoLog().SetOnRatify(nullptr);
        UndoLog().SetNoRatify(false);
    }
    // Noon on 4 March 2020: the whole part of the date value is the day, and 0.5 is half a day.
    const ClockOverride clock{EncodeDate(2020, 3, 4) + 0.5};
};

TEST_F(FieldaysWindow, RendersAndAfterGoShowsItsLines) {
    FrmFieldaysWidget window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Fieldays 2012");
    EXPECT_EQ(window.size(), QSize(773, 460));
    EXPECT_EQ(window.pnlRight->geometry(), QRect(448, 0, 325, 460));
    EXPECT_EQ(window.pnlGrowth->height(), 230);
    EXPECT_FALSE(window.tbrNitrogen->isVisible());
    EXPECT_EQ(window.tbrNitrogen->tickInterval(), 10);
    EXPECT_EQ(window.grab().toImage().size(), QSize(773, 460));
    // With no green before Go, the green counted afterwards must come from the run.
    EXPECT_EQ(pixelsOf(window.pnlCover->grab().toImage(), RGB(0, 128, 0)), 0);

    window.btnGo1->click();
    QApplication::processEvents();
    EXPECT_TRUE(window.tbrNitrogen->isVisible());
    EXPECT_TRUE(window.btnGo2->isVisible());
    EXPECT_EQ(window.tbrNitrogen->maximum(), window.Model().Nitrogen.Max);
    EXPECT_EQ(window.lblNPos->text().toStdString(), window.Model().Nitrogen.PosLabel);
    EXPECT_EQ(window.pnlGrowth->Plot().AxisTop().Caption2(), window.Model().GrowthCaption2);
    EXPECT_GT(pixelsOf(window.pnlCover->grab().toImage(), RGB(0, 128, 0)), 50);
    const QImage growth = window.pnlGrowth->grab().toImage();
    EXPECT_GT(pixelsOf(growth, RGB(0, 128, 0)), 50);
    EXPECT_GT(pixelsOf(growth, RGB(255, 0, 0)), 50);
    // A slider moved by the visitor writes its own label.
    window.tbrNitrogen->setValue(window.tbrNitrogen->minimum() + 10);
    EXPECT_EQ(window.lblNPos->text().toStdString(),
              std::to_string(window.tbrNitrogen->minimum() + 10) + " kg N/ha");
}

TEST_F(FieldaysWindow, AnErrorOfTheModelIsReportedAndTheWindowStaysUsable) {
    FrmFieldaysWidget window;
    // Qt reports a child as not visible while its window is hidden, so the window is shown before
    // the isVisible checks.
    window.show();
    QApplication::processEvents();
    std::vector<std::string> messages;
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    // No system chosen: the quick model refuses it.
    window.edtSystem->SetItemIndex(-1);
    window.btnGo1->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The standard farm system must be 1 to 5.");
    EXPECT_FALSE(window.btnGo2->isVisible());
    window.edtSystem->SetItemIndex(0);
    window.btnGo1->click();
    EXPECT_TRUE(window.btnGo2->isVisible());
}

}  // namespace
}  // namespace verdane
