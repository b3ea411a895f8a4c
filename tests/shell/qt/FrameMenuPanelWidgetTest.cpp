/*
 * Paints the page menu of a pastoral block into an image and counts pixels of exact colours inside
 * the frames of single menu items. The menu model supplies the item rectangles and the widget
 * supplies the picture, so the test ties the model's layout to what is really drawn.
 */
#include "shell/qt/FrameMenuPanelWidget.h"

#include "../PageMenuTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/MenuPanelWidget.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TColor menuImagePixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Clips the frame to the image, with Right and Bottom exclusive, so an item partly outside is
// counted only where it shows. The match is exact: blended edge pixels of antialiased text do not
// count.
int countColourPixels(const QImage& image, const TMenuPanelRect& frame, TColor colour) {
    int count = 0;
    for (int y = std::max(frame.Top, 0); y < std::min(frame.Bottom, image.height()); ++y)
        for (int x = std::max(frame.Left, 0); x < std::min(frame.Right, image.width()); ++x)
            if (menuImagePixel(image, x, y) == colour) ++count;
    return count;
}

class FrameMenuPanelWidgetTest : public PageMenuTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

// A pastoral block's menu: its headers in the caption face with white text, and the badge of
// "Greenhouse Gas" with its "NEW" in pure red.
TEST_F(FrameMenuPanelWidgetTest, PaintsHeadersInTheCaptionFaceAndTheBadgeInRed) {
    // Both faces are set to known colours before the frame refreshes its own, so the counts below
    // do not depend on the default palette.
    VerdanePalette().MenuPanelCaption.SetFace(RGB(40, 90, 160));
    VerdanePalette().MenuPanel.SetFace(RGB(235, 235, 235));
    frame.RefreshColor();
    farm->SetShowFarmlets(true);
    show(static_cast<TStoreObject*>(farm->Plan()->Blocks().PastoralList().AddItem()));

    FrameMenuPanelWidget widget(frame);
    widget.resize(220, 420);
    widget.show();
    QApplication::processEvents();
    EXPECT_EQ(widget.Panel().geometry(), QRect(0, 0, 220, 420));
    const QImage image = widget.grab().toImage();

    const TMenuPanelItem& header = item("Data Input");
    const TMenuPanelRect band = header.Frame();
    // More than four full rows of the caption colour: a band 200 wide needs over 800 such pixels.
    EXPECT_GT(countColourPixels(image, band, RGB(40, 90, 160)), band.Width() * 4);
    EXPECT_GT(countColourPixels(image, band, clWhite), 10);

    const TMenuPanelItem& badge = item("Greenhouse Gas");
    ASSERT_EQ(badge.Count(), 2);
    const TMenuPanelRect mark = badge.GetItem(1).Frame();
    // A low threshold, as small text has few pixels of the pure colour.
    EXPECT_GT(countColourPixels(image, mark, RGB(255, 0, 0)), 5);
    EXPECT_EQ(countColourPixels(image, badge.GetItem(0).Frame(), RGB(255, 0, 0)), 0);
    // Plain pages carry no red.
    EXPECT_EQ(countColourPixels(image, item("Land Use").Frame(), RGB(255, 0, 0)), 0);
}

}  // namespace
}  // namespace verdane::test
