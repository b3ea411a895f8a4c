/*
 * Paints the status box into a picture and counts pixels to tell whether its items draw, then
 * checks that a click reaches the handler. Colour and active state are set on the box and its
 * status items first; each grab then renders the state of that moment.
 */
#include "shell/qt/StatusBox.h"

#include "../../controls/ControlsTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

using verdane::testing_support::click;
using verdane::testing_support::pixel;

// Counts the pixels of the picture that are not the colour given.
int statusBoxOtherPixels(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixel(image, x, y) != color) ++count;
    return count;
}

TEST(StatusBox, PaintsOnlyItsColourUntilTheFarmItemIsActive) {
    TStatusBox box;
    box.resize(93, 41);
    box.SetColor(RGB(200, 220, 240));
    EXPECT_EQ(box.Status().Farm().Color(), RGB(200, 220, 240));
    EXPECT_EQ(box.Status().TheUnit().Color(), RGB(200, 220, 240));
    // With both items inactive there is no text to draw, so not one of the 93 by 41 pixels may
    // differ from the background.
    box.Status().TheUnit().SetActive(false);
    box.Status().Farm().SetActive(false);
    EXPECT_EQ(statusBoxOtherPixels(box.grab().toImage(), RGB(200, 220, 240)), 0);

    box.Status().Farm().SetActive(true);
    box.Status().Farm().SetIntact(true);
    const QImage image = box.grab().toImage();
    // Counts by range because smoothed letter edges blend into the background. The background
    // itself, 200, 220, 240, has enough red but fails on green and blue, so it is never counted.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const TColor c = pixel(image, x, y);
                GetRValue(c) > 180 && GetGValue(c) < 120 && GetBValue(c) < 120)
                ++red;
    // "Not Feasible" in bold red, inside the box's middle.
    EXPECT_GT(red, 20);
    EXPECT_EQ(pixel(image, 0, 0), RGB(200, 220, 240));
}

TEST(StatusBox, AClickRaisesOnClick) {
    TStatusBox box;
    box.resize(93, 41);
    int clicks = 0;
    box.OnClick = [&clicks](TPaintPanel&) { ++clicks; };
    // The point lies inside the 93 by 41 box.
    click(box, {40, 20});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace verdane::test
