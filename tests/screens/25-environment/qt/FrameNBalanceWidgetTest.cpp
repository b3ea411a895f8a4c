// The nitrogen balance page offscreen: the dashboard of the standard farm System 3 wet painted in
// its grid, with the denominator button beside Print and the sub-buttons' captions.
#include "screens/25-environment/qt/FrameNBalanceWidget.h"

#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/25-environment/FFrameNBalance.h"
#include "screens/25-environment/WaterfallBar.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class NBalanceWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    NBalanceWidget() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    // Refers to a farm owned by m_root and so has to be declared after it.
    TFarm& m_farm;
};

TEST_F(NBalanceWidget, TheDashboardPaintsTheFirstWaterfallBarInOrange) {
    auto model = std::make_unique<TFrameNBalance>();
    TFrameNBalance& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* page = dynamic_cast<FrameNBalanceWidget*>(widget.get());
    ASSERT_NE(page, nullptr);
    widget->resize(1400, 900);
    // The farm itself is selected here, and only then is the widget shown, so the first paint
    // already has its data.
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();

    EXPECT_EQ(page->btnDenom().Button().Caption(), "/Total ha");
    EXPECT_TRUE(page->btnDenom().isVisible());
    EXPECT_EQ(page->btnPlot().Button().Caption(), "N Balance");
    EXPECT_EQ(page->btnTable().Button().Caption(), "Diagnostic");

    const QImage image = page->FairReport().paintPanel().grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The bars are read after the grab, which paints the panel, so their coordinates belong to a
    // page that has been laid out.
    ASSERT_GT(screen.Bars().Count(), 0);
    const TWaterfallBar& first = screen.Bars().GetBar(0);
    EXPECT_EQ(first.FCaption, "N Fertiliser");
    // The middle of the bar, whichever of the two edges is the larger: 40 and 80 give 60, and so
    // do 80 and 40.
    const int x = (first.FX1 + first.FX2) / 2;
    const int y = (first.FY1 + first.FY2) / 2;
    // The coordinates are used as image pixels without scaling, which holds at a device pixel
    // ratio of 1. A point beyond the image stops the test here, as pixelColor would return an
    // invalid colour for it.
    ASSERT_LT(x, image.width());
    ASSERT_LT(y, image.height());
    // An exact match is possible because the point lies inside the fill, away from edges that
    // might be blended with the background.
    EXPECT_EQ(image.pixelColor(x, y), QColor(219, 143, 85));
}

}  // namespace
}  // namespace verdane::test
