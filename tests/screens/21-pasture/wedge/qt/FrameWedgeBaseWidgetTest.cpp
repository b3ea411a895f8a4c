// The wedge's list pages offscreen: the mob tool bar of a farm without wedge options.
#include "screens/21-pasture/wedge/qt/FrameWedgeBaseWidget.h"

#include "../../WedgeFixture.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace verdane::test {
namespace {

// The darkest and the lightest grey levels of the label as drawn.
std::pair<int, int> greyRange(QLabel& label) {
    // Grabbing renders the label into an image, so the colours measured are those really painted,
    // with the disabled state applied.
    const QImage image = label.grab().toImage();
    // The limits start reversed so that the first pixel replaces both. An image without pixels
    // gives 255 and 0, which fails both checks of the caller.
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

TEST(FrameWedgeBaseWidget, TheNoEditHintOnTheDisabledMobBarReadsDarkOnItsFace) {
    installFonts();
    WedgeFixture fixture;
    // The option is switched off before the page gets the farm, so the page is set up without
    // wedge editing from the start.
    fixture.home().SetAllowWedge(false);
    auto model = std::make_unique<TFrameWedgeMobs>();
    // Taken before the move below, which leaves the pointer empty; the widget then holds the
    // model.
    TFrameWedgeMobs& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* base = dynamic_cast<FrameWedgeBaseWidget*>(widget.get());
    ASSERT_NE(base, nullptr);
    page.SetSelObject(&fixture.home());
    widget->resize(1000, 700);
    widget->show();
    QApplication::processEvents();
    QLabel& hint = *base->lblNoEdit1;
    ASSERT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text().toStdString(), "Use Harrowby or Pro mode to create and edit mobs.");
    EXPECT_FALSE(base->pnlToolBars[0]->isEnabled());
    const auto [darkest, lightest] = greyRange(hint);
    EXPECT_LT(darkest, 70) << "the text is drawn dark";
    // Both limits are needed: dark text on a dark face would pass the first alone. With a darkest
    // level of 60, the lightest must be above 180.
    EXPECT_GT(lightest - darkest, 120) << "and stands out from the bar's face";
    page.TidyUp();
}

}  // namespace
}  // namespace verdane::test
