/*
 * Shows two weight pages and counts pixels of a known colour in the grabbed image to prove that a
 * band was filled. The models are reached by reference after the registry has taken them, and get
 * their mob before the page is shown. On the live weights page the grab also matters for the
 * model, because painting is what places the drag handles.
 */
#include "../HerdReportTestSupport.h"
#include "controls/DragPanel.h"
#include "controls/ReportGridWidget.h"
#include "platform/qt/Fonts.h"
#include "plot/DragHandle.h"
#include "screens/18-herd/FrameLiveWeights.h"
#include "screens/18-herd/FrameMobProfile.h"
#include "screens/18-herd/qt/FrameLiveWeightsWidget.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Compares exact colours after repacking the channels, because QRgb and TColor order red and blue
// differently.
int weightPixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class WeightPagesWidgets : public HerdReportTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(WeightPagesWidgets, TheLiveWeightsOfCowsShowHandlesAndARedConceptusBand) {
    auto model = std::make_unique<TFrameLiveWeights>();
    TFrameLiveWeights& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameLiveWeightsWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1200, 700);
    view.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    // Of the page's width of 1200 this leaves 400 for the left side.
    EXPECT_EQ(view.pnlRightWidth(), 800);
    // Has to come before the handles are counted, since they are placed during painting.
    const QImage plot = widget->pltLwt().grab().toImage();
    // The panel's handles are the ones the page placed while painting.
    EXPECT_EQ(&view.Handles(), &widget->pltLwt().Handles());
    EXPECT_GT(view.Handles().Count(), 6);
    EXPECT_GT(weightPixelsOf(plot, RGB(255, 0, 0)), 50);
    EXPECT_TRUE(view.LegendPanelLwtVisible());
}

TEST_F(WeightPagesWidgets, TheProfilePlotFillsTheBodyWeightInSilver) {
    auto model = std::make_unique<TFrameMobProfile>();
    TFrameMobProfile& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameReportWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 700);
    // The group is chosen before the mob is set, so the page is first shown with it.
    view.FairReport().SetSelGroup(0);
    view.SetSelObject(&mobNamed("1-Year Heifers"));
    widget->show();
    QApplication::processEvents();
    const QImage grid = widget->FairReport().grab().toImage();
    // A one-pixel line across a page 1000 wide gives about 1000 pixels at most, so 2000 asks for
    // more than a single line.
    EXPECT_GT(weightPixelsOf(grid, RGB(192, 192, 192)), 2000);
}

}  // namespace
}  // namespace verdane::test
