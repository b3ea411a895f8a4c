/*
 * Paints the all-farms properties screen offscreen for two farms a year apart and counts pixels of
 * the timeline's bar colours. The fixture fills the farms, the test shows the widget and grabs its
 * image, and timelinePixels does the counting.
 */
#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/25-environment/FrameAllFarmsProperties.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// The mask drops the alpha byte, so only red, green and blue have to match.
int timelinePixels(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    return count;
}

class TimelineWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    TimelineWidget() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2019);
        TFarmGenerator().FillStandardFarm(*m_root.AddFarm(), 2, false, 2020);
        m_root.SetAlignYears(false);
    }

    // Order matters: m_farm is initialised from m_root, which refers into m_scope.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    FarmDataScope m_scope;
    TFarmData& m_root = m_scope.root();
    TFarm& m_farm;
};

TEST_F(TimelineWidget, BarsAreYellowOverTheReportingPeriodAndPaleOutside) {
    auto model = std::make_unique<TFrameAllFarmsProperties>();
    // Taken before the move below, which leaves model empty.
    TFrameAllFarmsProperties& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1200, 400);
    view.SetSelObject(&m_root);
    widget->show();
    // Lets pending show and layout events run before the grab.
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_GT(timelinePixels(image, qRgb(255, 255, 0)), 50);
    EXPECT_GT(timelinePixels(image, qRgb(255, 255, 204)), 50);
    EXPECT_GT(timelinePixels(image, qRgb(255, 251, 240)), 50);
}

}  // namespace
}  // namespace verdane::test
