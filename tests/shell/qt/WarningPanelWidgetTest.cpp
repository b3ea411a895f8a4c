/*
 * Drives the Qt widget through its panel model: warnings go into the panel, and the tests read
 * back the widget's height, its grabbed pixels and the clicks the panel reports. The fixture
 * supplies fonts, a scratch help folder with one topic and the panel, and each test builds its own
 * widget over that panel. A warning takes a row 20 pixels high, from which the coordinates in the
 * tests follow.
 */
#include "shell/qt/WarningPanelWidget.h"

#include "../../controls/ControlsTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "land/HelpModuleFolder.h"
#include "platform/qt/Fonts.h"
#include "shell/WarningPanel.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::pixel;

// The row yellow (255, 255, 128) and the border grey (128, 128, 128) fail this test and the two
// below, so neither adds to a count of text pixels.
bool isRedText(TColor c) {
    return GetRValue(c) > 180 && GetGValue(c) < 100 && GetBValue(c) < 100;
}
bool isBlueText(TColor c) {
    return GetBValue(c) > 180 && GetRValue(c) < 100 && GetGValue(c) < 100;
}
bool isDarkText(TColor c) {
    return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

// How many pixels of the rectangle pass the test.
template <typename Test>
int countPixels(const QImage& image, int left, int top, int right, int bottom, Test test) {
    // Right and bottom are excluded: bounds 2 and 18 cover y = 2 to 17, which stays clear of the
    // first row's border lines.
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (test(pixel(image, x, y))) ++count;
    return count;
}

class WarningPanelWidgetTest : public ::testing::Test {
protected:
    WarningPanelWidgetTest() {
        installFonts();
        folder.write("help/lowcover.htm", "<html></html>");
    }
    // Declared before help, whose lambda reads it through this, so the folder is built first and
    // destroyed after help.
    verdane::testing::ScratchFolder folder;
    HelpModuleFolder help{[this] { return std::optional<std::string>(folder / "help"); }};
    TWarningPanel panel;
};

TEST_F(WarningPanelWidgetTest, PaintsYellowRowsRedUrgentTextAndTheLinkOnlyWithAHelpFile) {
    QWidget view;
    WarningPanelWidget widget(panel, &view);
    widget.resize(400, 10);
    panel.Warn("Cover falls too low", "lowcover", true);
    panel.Warn("Feed runs short", "missing", false);
    // The widget was made 10 high, so 40 comes from the panel's two rows.
    EXPECT_EQ(widget.height(), 40);

    const QImage image = widget.grab().toImage();
    EXPECT_EQ(pixel(image, 395, 10), RGB(255, 255, 128));
    EXPECT_EQ(pixel(image, 395, 30), RGB(255, 255, 128));
    EXPECT_EQ(pixel(image, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(pixel(image, 200, 19), RGB(128, 128, 128));

    EXPECT_GT(countPixels(image, 10, 2, 200, 18, isRedText), 20);
    EXPECT_EQ(countPixels(image, 10, 22, 200, 38, isRedText), 0);
    EXPECT_GT(countPixels(image, 10, 22, 200, 38, isDarkText), 20);
    // "learn more..." in blue after the first caption only.
    EXPECT_GT(countPixels(image, 0, 1, 399, 19, isBlueText), 10);
    EXPECT_EQ(countPixels(image, 0, 21, 399, 39, isBlueText), 0);
}

TEST_F(WarningPanelWidgetTest, FollowsThePanelsHeightAndPassesPressesOn) {
    QWidget view;
    WarningPanelWidget widget(panel, &view);
    widget.resize(300, 10);
    int heightChanges = 0;
    widget.onHeightChanged = [&] { ++heightChanges; };
    for (const char* caption : {"One", "Two", "Three"}) panel.Warn(caption, "", false);
    EXPECT_EQ(widget.height(), 60);
    // The handler was set after the resize, so only the three warnings are counted.
    EXPECT_EQ(heightChanges, 3);

    std::vector<std::string> clicked;
    panel.OnClick = [&](TWarningPanel&, TWarning& warning) { clicked.push_back(warning.Caption); };
    // With 20 pixels a row, y = 45 lies in the third row (40 to 59).
    testing_support::sendMouse(widget, QEvent::MouseButtonPress, {20, 45});
    testing_support::sendMouse(widget, QEvent::MouseButtonRelease, {20, 45});
    EXPECT_EQ(clicked, std::vector<std::string>{"Three"});

    panel.Clear();
    EXPECT_TRUE(widget.isHidden());
}

}  // namespace
}  // namespace verdane
