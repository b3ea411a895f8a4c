/*
 * Renders two herd diagrams offscreen and searches the image for a colour that proves the diagram
 * was drawn. In both tests the registry makes the widget from a model that is still reached by
 * reference, the farm is selected, and the page is shown. The model is checked before the pixels,
 * so that a colour not found points at the painting and not at a farm with nothing to draw.
 */
#include "../HerdReportTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "farm/FarmletData.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/FrameMobLinks.h"
#include "screens/18-herd/FrameUnitAllocation2.h"
#include "screens/18-herd/UMobLinks.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class HerdDiagramsWidgets : public HerdReportTest {
protected:
    static void SetUpTestSuite() { installFonts(); }

    // Some pixel of the rendered page left of the given share of its width has the colour.
    static bool isRendered(FrameDisplayWidget& widget, TColor color, double share = 1.0) {
        const QImage image = widget.grab().toImage();
        // TColor has red in its low byte and QRgb has blue there, so RGB(0, 128, 0), which is
        // 0x008000, is split into 0, 128 and 0 and rebuilt. The comparison masks out the alpha
        // byte.
        const QRgb wanted = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        // With a share of 0.7 an image 800 wide is searched in columns 0 to 559.
        const int width = static_cast<int>(image.width() * share);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(HerdDiagramsWidgets, TheMobSizesPageRendersABandInTheUnitsTreeColour) {
    auto model = std::make_unique<TFrameUnitAllocation2>();
    TFrameUnitAllocation2& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameReportWidget*>(held.get()), nullptr);
    held->resize(1000, 500);
    view.SetSelObject(&m_farm);
    held->show();
    QApplication::processEvents();
    ASSERT_GT(view.Mobs().Count(), 1);
    // Read from the farm and not written as a constant, so the test follows whatever colour the
    // unit has.
    const TColor unit = m_farm.Plan()->Farmlets().GetUnit(0)->TreeColor();
    EXPECT_TRUE(isRendered(*held, unit));
}

TEST_F(HerdDiagramsWidgets, TheLinksDiagramRendersAGreenTransferArrow) {
    auto model = std::make_unique<TFrameMobLinks>();
    TFrameMobLinks& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    held->resize(800, 600);
    view.SetSelObject(&m_farm);
    held->show();
    QApplication::processEvents();
    bool hasTransfer = false;
    // One transfer link in any mob is enough. Without one there would be no arrow to look for.
    for (int m = 0; m < view.Mobs().Count(); ++m)
        for (int l = 0; l < view.Mobs().GetMob(m)->Links().Count(); ++l)
            hasTransfer |= view.Mobs().GetMob(m)->Links().GetLink(l)->Mode == TLinkMode::lmTransfer;
    ASSERT_TRUE(hasTransfer);
    // Left of the legend column, which holds the green key of "Transfers".
    EXPECT_TRUE(isRendered(*held, RGB(0, 128, 0), 0.7));
}

}  // namespace
}  // namespace verdane::test
