/*
 * Shows the production screen for the "Cows" mob of a standard farm, in its widget offscreen,
 * first as a plot and then as a table. The screen object is driven directly, and the widget is
 * judged by its drop-down buttons and by a picture grabbed from it. Each view is recognised by
 * counting the pixels of a colour it paints, so the plot's picture is kept and compared with the
 * table's. Events must be processed after a change and before a grab, or the picture may show the
 * earlier state.
 */
#include "screens/24-production/qt/FrameProduction2Widget.h"

#include "../../22-farm/setup/SetupScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/EnterpriseList.h"
#include "platform/qt/Fonts.h"
#include "screens/24-production/FrameProduction2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Counts exact matches only, so pixels blended at a smoothed edge are left out. Callers therefore
// compare with a loose limit and not with an exact area.
int productionPixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            // The channels are taken out of Qt's pixel and packed again with RGB, as the callers
            // pack their colour, so both sides have the same layout.
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class ProductionWidget : public SetupFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(ProductionWidget, TheCowsPageShowsItsGainBarsAndTable) {
    buildStandard();
    TMob* cows = plan().Enterprises().FindMobByName("Cows");
    ASSERT_NE(cows, nullptr);
    auto model = std::make_unique<TFrameProduction2>();
    TFrameProduction2& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameProduction2Widget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 760);
    view.SetSelObject(cows);
    // The live weight unit is picked before the widget is shown; its first drop-down must then
    // carry that choice as its caption.
    view.itmUnitsClick(view.itmLiveWt());
    widget->show();
    QApplication::processEvents();
    // An exact size is required because the checks below reach buttons by position.
    ASSERT_EQ(widget->DropDownButtons().size(), 6u);
    EXPECT_FALSE(widget->DropDownButtons()[3]->isVisible());
    EXPECT_TRUE(widget->DropDownButtons()[2]->isVisible());
    EXPECT_EQ(widget->DropDownButtons()[0]->Button().Caption(), "Live Wt.");
    const QImage plot = widget->grab().toImage();
    ASSERT_FALSE(plot.isNull());
    EXPECT_GT(productionPixelsOf(plot, RGB(238, 126, 123)), 20);
    view.ClickSubButton(true);
    QApplication::processEvents();
    const QImage table = widget->grab().toImage();
    EXPECT_GT(productionPixelsOf(table, RGB(224, 224, 224)), 200);
    // The bar colour need not vanish from the table view, only cover fewer pixels than in the
    // plot, where it passed 20.
    EXPECT_LT(productionPixelsOf(table, RGB(238, 126, 123)),
              productionPixelsOf(plot, RGB(238, 126, 123)));
    // The table's headings are read from the report's second group, group 1.
    RAdudIvaruvBand& header = view.FairReport().GetGroups(1).ColHeader();
    EXPECT_EQ(setupCellText(header, 1, 0), "Month");
    EXPECT_EQ(setupCellText(header, 15, 0), "Close");
}

}  // namespace
}  // namespace verdane::test
