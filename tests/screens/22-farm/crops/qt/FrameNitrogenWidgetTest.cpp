// The nitrogen screen's map offscreen.
#include "screens/22-farm/crops/qt/FrameNitrogenWidget.h"

#include "../CropScreensTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/DragPanel.h"
#include "platform/qt/Fonts.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameNitrogen.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Counts exact matches of red, green and blue; the mask leaves alpha out of the comparison. A
// count of 0 means the colour was not painted at all.
int nitrogenPixelsOf(const QImage& image, TColor color) {
    const QRgb wanted = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    int found = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if ((image.pixel(px, py) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++found;
    return found;
}

TEST(FrameNitrogenWidget, TheMapShadesTheViewDaysOnlyInPaddockMode) {
    installFonts();
    CropScreensFixture fixture;
    fixture.setViewDays(fixture.day(200), fixture.day(230));
    // Each pass builds a new screen and widget, so nothing from the first mode carries over to the
    // second.
    for (const bool paddockMode : {false, true}) {
        SCOPED_TRACE(paddockMode);
        auto view = std::make_unique<TFrameNitrogen>();
        TFrameNitrogen& screen = *view;
        screen.SetPaddockMode(paddockMode);
        std::unique_ptr<FrameDisplayWidget> holder(MakeFrameWidget(std::move(view)));
        auto* widget = dynamic_cast<FrameNitrogenWidget*>(holder.get());
        ASSERT_NE(widget, nullptr);
        holder->resize(900, 600);
        screen.SetSelObject(fixture.north);
        screen.Refresh();
        holder->show();
        QApplication::processEvents();
        const QImage image = widget->Map().grab().toImage();
        // The band's colour is derived from the plot's own background, so the check follows a
        // change of that colour.
        const int band = nitrogenPixelsOf(image, DarkenColor(screen.MapPlot().ColorPlot(), 10));
        EXPECT_EQ(band > 0, paddockMode);
        // The plain background must show in both modes. This proves that the map was painted, so a
        // missing band in the first pass does not come from an empty image.
        EXPECT_GT(nitrogenPixelsOf(image, screen.MapPlot().ColorPlot()), 0);
    }
    // The wedge outlives both screens, so its redraw callback is cleared once they are gone.
    fixture.wedge().OnRedraw = nullptr;
}

}  // namespace
}  // namespace verdane::test
