/*
 * Checks the supply and demand page in its two views, plot first and table second, by counting
 * pixels of exact colours in a grab of the whole widget. The same view object is switched between
 * the grabs, so a colour that vanishes or appears shows which view was painted. Events are
 * processed after showing and after switching, before the next grab is taken.
 */
#include "screens/20-dairy/qt/FrameSupplyDemand2Widget.h"

#include "../../22-farm/setup/SetupScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameSupplyDemand2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Rebuilds each pixel as a TColor from its red, green and blue, so alpha plays no part. The match
// is exact: a blended edge pixel is not counted.
int supplyDemandPixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class SupplyDemandWidget : public SetupFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(SupplyDemandWidget, ShowsTheSupplyLineTheButtonsAndTheTableHeader) {
    buildStandard();
    auto model = std::make_unique<TFrameSupplyDemand2>();
    TFrameSupplyDemand2& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameSupplyDemand2Widget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 760);
    view.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();

    const QImage plot = widget->grab().toImage();
    ASSERT_FALSE(plot.isNull());
    EXPECT_GT(supplyDemandPixelsOf(plot, RGB(46, 139, 87)), 20);
    EXPECT_GT(supplyDemandPixelsOf(plot, RGB(240, 128, 128)), 20);

    std::vector<std::string> captions;
    for (PanelButtonWidget* button : widget->DropDownButtons())
        captions.push_back(button->Button().Caption());
    // The comparison covers order and spacing too; the leading space in " Total" belongs to the
    // caption.
    EXPECT_EQ(captions, (std::vector<std::string>{"Smooth", "DM", " Total"}));

    view.ClickSubButton(true);
    QApplication::processEvents();
    const QImage table = widget->grab().toImage();
    EXPECT_GT(supplyDemandPixelsOf(table, RGB(224, 224, 224)), 200);
    // None of the green counted in the plot may remain, which shows that the table replaced the
    // plot and was not drawn beside it.
    EXPECT_EQ(supplyDemandPixelsOf(table, RGB(46, 139, 87)), 0);
    EXPECT_EQ(setupCellText(view.FairReport().GetGroups(1).ColHeader(), 1, 2), "Net Growth");
}

}  // namespace
}  // namespace verdane::test
