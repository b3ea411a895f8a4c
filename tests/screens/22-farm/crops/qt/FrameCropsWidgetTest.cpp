// The crops screen's map offscreen.
#include "screens/22-farm/crops/qt/FrameCropsWidget.h"

#include "../CropScreensTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "farm/PastoralBlock.h"
#include "platform/qt/Fonts.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameCrops.h"
#include "screens/22-farm/crops/FrameNitrogen.h"
#include "screens/22-farm/crops/qt/FrameNitrogenWidget.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Compares exact colours and returns at the first match. The 0xFFFFFF mask drops the alpha byte on
// both sides, because qRgb sets it to 255 and the image may carry another value. A blended edge
// pixel does not count as a match.
bool imageHolds(const QImage& image, TColor color) {
    const QRgb wanted = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if ((image.pixel(px, py) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
    return false;
}

// Draws the screen once in each mode. The crop's lightened colour must show in both, the darkened
// band only in paddock mode.
TEST(FrameCropsWidget, TheMapShowsTheCropInItsLightenedFeedColourAndTheViewDayBand) {
    installFonts();
    CropScreensFixture fixture;
    const double s = fixture.north->Cal()->Display()->StartDate();
    TCrop& planted = fixture.crop(*fixture.south, *fixture.kale, s + 100, s + 180, 8.0f);
    planted.SetMapPos1(2.0f);
    fixture.setViewDays(fixture.day(200), fixture.day(230));
    for (const bool paddockMode : {false, true}) {
        SCOPED_TRACE(paddockMode);
        auto view = std::make_unique<TFrameCrops>();
        // The reference is taken before the view is moved into MakeFrameWidget, because the local
        // pointer is null afterwards.
        TFrameCrops& screen = *view;
        screen.SetPaddockMode(paddockMode);
        std::unique_ptr<FrameDisplayWidget> holder(MakeFrameWidget(std::move(view)));
        // The cast checks that the registry built the widget meant for this screen, and the
        // assertion stops the test before a null pointer is used.
        auto* widget = dynamic_cast<FrameCropsWidget*>(holder.get());
        ASSERT_NE(widget, nullptr);
        holder->resize(900, 600);
        screen.SetSelObject(fixture.south);
        screen.Refresh();
        holder->show();
        // Runs the pending show, resize and layout events, so that the map has its final size
        // before it is grabbed.
        QApplication::processEvents();
        const QImage image = widget->Map().grab().toImage();
        EXPECT_TRUE(imageHolds(image, LightenColor(fixture.kale->Color(), 50)));
        // Comparing with paddockMode checks both directions: the band must be missing in the first
        // pass and present in the second.
        EXPECT_EQ(imageHolds(image, DarkenColor(screen.MapPlot().ColorPlot(), 10)), paddockMode);
    }
    // The screens of both passes are gone here, while the fixture's wedge lives on, so no redraw
    // callback may stay in it.
    fixture.wedge().OnRedraw = nullptr;
}

// "Table" puts the grid in place of the map and the bottom panel; the bottom panel takes the
// view's height and hides in a miniature.
template <typename View, typename Widget>
void checkLandMapLayout(TPastoralBlock& block) {
    // One body serves both screens, because the two widget classes offer the same accessors for
    // the map, grid, splitters and buttons.
    auto view = std::make_unique<View>();
    View& screen = *view;
    std::unique_ptr<FrameDisplayWidget> holder(MakeFrameWidget(std::move(view)));
    auto* widget = dynamic_cast<Widget*>(holder.get());
    ASSERT_NE(widget, nullptr);
    holder->resize(900, 600);
    screen.SetSelObject(&block);
    screen.Refresh();
    holder->show();
    QApplication::processEvents();
    // isVisible() is true only when the parents are shown as well, so these checks have to follow
    // show().
    EXPECT_TRUE(widget->MapPage().isVisible());
    EXPECT_FALSE(widget->FairReport().isVisible());
    EXPECT_TRUE(widget->Events().isVisible());
    // In the first splitter entry 1 is the bottom panel's height, in the second entry 0 is the
    // list's width. value() returns 0 for a missing entry, so a wrong layout fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(widget->Splitter1().sizes().value(1), screen.ShownEventsHeight());
    EXPECT_EQ(widget->Splitter2().sizes().value(0), screen.ListWidth());

    widget->btnTable().Button().Click();
    QApplication::processEvents();
    EXPECT_TRUE(screen.TableButtonDown());
    EXPECT_FALSE(widget->MapPage().isVisible());
    EXPECT_TRUE(widget->FairReport().isVisible());
    widget->btnPlot().Button().Click();
    QApplication::processEvents();
    EXPECT_TRUE(widget->MapPage().isVisible());
    EXPECT_FALSE(widget->FairReport().isVisible());

    // The miniature is set after the return to the map, so the map must stay visible while the
    // bottom panel goes.
    screen.SetMiniature(true);
    screen.Refresh();
    QApplication::processEvents();
    EXPECT_FALSE(widget->Events().isVisible());
    EXPECT_TRUE(widget->Map().isVisible());
}

TEST(FrameCropsWidget, TableReplacesTheMapAndAMiniatureHidesTheBottomPanel) {
    installFonts();
    CropScreensFixture fixture;
    {
        // The trace tells which screen failed, since both run the same helper. A failed assertion
        // leaves only the helper, so the other screen is still checked.
        SCOPED_TRACE("crops");
        checkLandMapLayout<TFrameCrops, FrameCropsWidget>(*fixture.south);
    }
    {
        SCOPED_TRACE("nitrogen");
        checkLandMapLayout<TFrameNitrogen, FrameNitrogenWidget>(*fixture.north);
    }
}

// The bottom panel shows the selected event's whole editor: no part of it below the panel's
// bottom, and every caption as tall as its text.
template <typename View, typename Widget>
void checkWholeEditor(TPastoralBlock& block) {
    auto view = std::make_unique<View>();
    View& screen = *view;
    std::unique_ptr<FrameDisplayWidget> holder(MakeFrameWidget(std::move(view)));
    auto* widget = dynamic_cast<Widget*>(holder.get());
    ASSERT_NE(widget, nullptr);
    holder->resize(1200, 760);
    screen.SetSelObject(&block);
    screen.Refresh();
    holder->show();
    QApplication::processEvents();
    // Without an editor frame the loop below could find nothing to measure and pass for no reason.
    ASSERT_NE(screen.Frame(), nullptr);
    QWidget& events = widget->Events();
    std::vector<std::string> cut;
    for (QWidget* shown : events.findChildren<QWidget*>()) {
        // Only visible widgets without child widgets are measured. isVisibleTo asks about
        // visibility relative to the panel, and containers are left out because their contents are
        // measured one by one.
        if (!shown->isVisibleTo(&events) || !shown->findChildren<QWidget*>().isEmpty()) continue;
        // A nested widget's position is relative to its own parent, so it is mapped into the
        // panel's coordinates before the bottoms are compared.
        const QRect box(shown->mapTo(&events, QPoint(0, 0)), shown->size());
        auto* label = dynamic_cast<QLabel*>(shown);
        const std::string name =
            label != nullptr ? label->text().toStdString() : shown->metaObject()->className();
        // QRect::bottom() is top + height - 1, so a widget flush with the edge passes: in a panel
        // 200 high, a box at 180 with height 20 ends at 199, as the panel does.
        if (box.bottom() > events.rect().bottom()) cut.push_back(name + " below the panel");
        if (label != nullptr && label->height() < label->sizeHint().height())
            cut.push_back(name + " shorter than its text");
    }
    // Comparing the whole list makes one failure print every widget that is cut off.
    EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST(FrameCropsWidget, TheBottomPanelShowsTheWholeEditorOfTheSelectedEvent) {
    installFonts();
    CropScreensFixture fixture;
    {
        SCOPED_TRACE("crops");
        checkWholeEditor<TFrameCrops, FrameCropsWidget>(*fixture.south);
    }
    {
        SCOPED_TRACE("nitrogen");
        checkWholeEditor<TFrameNitrogen, FrameNitrogenWidget>(*fixture.north);
    }
}

}  // namespace
}  // namespace verdane::test
