/*
 * Shows the demand and intake pages as real Qt widgets on the set-up farm and checks them by
 * counting pixels of known colours in grabbed images. One template serves both pages: it grabs the
 * plot, switches to the table, grabs again and compares the two.
 */
#include "../../22-farm/setup/SetupScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/EnterpriseList.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameDemand.h"
#include "screens/20-dairy/FrameIntake2.h"
#include "screens/20-dairy/qt/FrameDemandWidget.h"
#include "screens/20-dairy/qt/FrameIntake2Widget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Counts exact matches only, so blended edge pixels are left out and the callers use loose lower
// bounds.
int demandIntakePixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class DemandIntakeWidgets : public SetupFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }

    // The widget of the view on the object, shown; the plot first, then the table.
    template <class Widget, class View>
    void render(std::unique_ptr<View> model, TStoreObject& object, TColor layer,
                const std::string& header, int headerRow) {
        // Taken before the model is moved into the widget; it stays usable as long as held lives.
        View& view = *model;
        std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
        auto* widget = dynamic_cast<Widget*>(held.get());
        ASSERT_NE(widget, nullptr);
        widget->resize(1100, 760);
        view.SetSelObject(&object);
        widget->show();
        // Lets Qt handle the pending show and layout events before the grab.
        QApplication::processEvents();
        const QImage plot = widget->grab().toImage();
        ASSERT_FALSE(plot.isNull());
        EXPECT_GT(demandIntakePixelsOf(plot, layer), 20);
        view.ClickSubButton(true);
        QApplication::processEvents();
        const QImage table = widget->grab().toImage();
        EXPECT_GT(demandIntakePixelsOf(table, RGB(224, 224, 224)), 200);
        // The table may still contain some of the layer's colour, so it only has to show less of
        // it than the plot did.
        EXPECT_EQ(demandIntakePixelsOf(table, layer) < demandIntakePixelsOf(plot, layer), true);
        EXPECT_EQ(setupCellText(view.FairReport().GetGroups(1).ColHeader(), 2, headerRow), header);
    }
};

TEST_F(DemandIntakeWidgets, TheDemandPageShowsItsMaintenanceLayerAndTable) {
    buildStandard();
    TMob* cows = plan().Enterprises().FindMobByName("Cows");
    ASSERT_NE(cows, nullptr);
    render<FrameDemandWidget>(std::make_unique<TFrameDemand>(), *cows, RGB(248, 188, 152),
                              "Potential", 1);
}

TEST_F(DemandIntakeWidgets, TheIntakePageShowsItsPastureBarsAndTable) {
    buildStandard();
    // This page is given the whole farm, where the demand page gets a single mob.
    render<FrameIntake2Widget>(std::make_unique<TFrameIntake2>(), m_farm, RGB(197, 215, 185),
                               "Head", 0);
}

}  // namespace
}  // namespace verdane::test
