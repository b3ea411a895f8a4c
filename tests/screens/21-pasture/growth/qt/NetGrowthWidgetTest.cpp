/*
 * Checks that the net growth widgets paint their reports and stay in step with the view models
 * behind them. Each test builds a model, hands it to MakeFrameWidget and goes on driving it
 * through a reference. Changes are then followed in both directions: a click on the widget must
 * reach the view, and a choice made in the view must reach the button's caption.
 */
#include "../GrowthScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/growth/FrameNetGrowth1.h"
#include "screens/21-pasture/growth/FrameNetGrowth2.h"
#include "screens/21-pasture/growth/qt/GrowthReportWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace verdane::test {
namespace {

class NetGrowthWidget : public GrowthSystem2 {
protected:
    // Runs once before the first test of the suite, so the fonts are there when captions are
    // painted.
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(NetGrowthWidget, ThePotentialPlotPaintsItsBarsAndLegend) {
    auto model = std::make_unique<TFrameNetGrowth1>();
    // Taken before the model is moved into the widget, because the pointer can no longer be used
    // after that.
    TFrameNetGrowth1& view = *model;
    // Chooses group 0 outright, so the test does not depend on the group a new view starts with.
    view.PressSubButton(0);
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1000, 800);
    view.SetSelObject(&m_farm);
    widget->show();
    // Lets the pending show and layout events run before the image is grabbed.
    QApplication::processEvents();
    ASSERT_EQ(view.FairReport().SelGroup(), 0);
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The bar colour is compared without its alpha byte. More than 100 matching pixels are asked
    // for, so a few chance matches do not pass as bars.
    const QRgb potential = qRgb(192, 220, 192);
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (potential & 0xFFFFFF)) ++found;
    EXPECT_GT(found, 100);

    // Text cannot be read back from pixels, so the report is painted again on a canvas that
    // records each call with its text.
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    view.FairReport().Paint(canvas);
    bool isBoostNamed = false;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == "Nitrogen Boost")
            isBoostNamed = true;
    EXPECT_TRUE(isBoostNamed);

    // The four radio buttons choose the groups and follow the view.
    auto& growthWidget = dynamic_cast<FrameNetGrowth1Widget&>(*widget);
    EXPECT_EQ(growthWidget.btnDenom().Button().Caption(), "(/Graze Ha)");
    EXPECT_TRUE(growthWidget.SubButton(0).Button().Down());
    // The click must change the view's group, press this button and release the other one.
    growthWidget.SubButton(1).Button().Click();
    EXPECT_EQ(view.FairReport().SelGroup(), 1);
    EXPECT_TRUE(growthWidget.SubButton(1).Button().Down());
    EXPECT_FALSE(growthWidget.SubButton(0).Button().Down());
    growthWidget.SubButton(0).Button().Click();
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
}

TEST_F(NetGrowthWidget, TheBasisButtonTakesTheCaptionOfTheChosenBasis) {
    auto model = std::make_unique<TFrameNetGrowth2>();
    TFrameNetGrowth2& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    view.SetSelObject(&m_farm);
    auto& diagnostic = dynamic_cast<FrameNetGrowth2Widget&>(*widget);
    EXPECT_EQ(diagnostic.btnDenom().Button().Caption(), "Total");
    // Called on the view, not on the button, so the new caption shows that the widget follows its
    // model.
    view.itmDenomClick(1);
    EXPECT_EQ(diagnostic.btnDenom().Button().Caption(), "/Graze ha");
    view.itmDenomClick(0);
}

}  // namespace
}  // namespace verdane::test
