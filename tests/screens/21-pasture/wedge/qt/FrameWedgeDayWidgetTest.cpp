/*
 * Shows the wedge's day views and its base page offscreen and checks which parts appear for the
 * object selected. Each test keeps a reference to its model, moves the model into the widget,
 * selects an object, shows the widget and lets Qt process its events before reading anything. The
 * day views take the plan, while the base page takes the home farm and finds the plan from it. The
 * fixture is built afresh for each test; the fonts are installed once for the suite.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeDayWidget.h"

#include "../../WedgeFixture.h"
#include "controls/PaintPanel.h"
#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/FormatDateTime.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "screens/21-pasture/wedge/qt/FrameWedgeBaseWidget.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class WedgeDayWidget : public ::testing::Test {
protected:
    // Fonts go in before the first widget is built, since text measurements and so the layout
    // depend on them.
    static void SetUpTestSuite() { installFonts(); }
    WedgeFixture fixture;
};

TEST_F(WedgeDayWidget, TheCurrentViewShowsPastureBarsUnderItsDatedHeader) {
    auto model = std::make_unique<TFrameWedgeDay1>();
    TFrameWedgeDay1& view = *model;
    FrameWedgeDayWidget widget(std::move(model));
    widget.resize(900, 600);
    view.SetSelObject(&fixture.plan());
    widget.show();
    QApplication::processEvents();

    EXPECT_EQ(view.HeaderCaption(),
              "Current  (" + FormatDateTime("dd mmm yy", fixture.day(10)) + ")");
    EXPECT_TRUE(widget.pnlDate->isVisible());
    EXPECT_FALSE(widget.pnlDays->isVisible());
    const QImage image = widget.PlotPanel1->grab().toImage();
    const TRect area = view.PlotArea();
    // An empty plot area would leave the loops below without a pixel to count, so it is ruled out
    // first.
    ASSERT_GT(area.Width(), 0);
    int pasture = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            const QRgb rgb = image.pixel(x, y);
            // The colour must match exactly, so blended edge pixels are not counted; one fully
            // painted pixel is enough for the test.
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(197, 215, 185)) ++pasture;
        }
    EXPECT_GT(pasture, 0);
    EXPECT_TRUE(widget.FairReport1->isVisible());
}

TEST_F(WedgeDayWidget, TheListVariantShowsRowsAndNoChart) {
    auto model = std::make_unique<TFrameWedgeDay3>();
    TFrameWedgeDay3& view = *model;
    FrameWedgeDayWidget widget(std::move(model));
    widget.resize(300, 500);
    view.SetSelObject(&fixture.plan());
    widget.show();
    QApplication::processEvents();
    EXPECT_FALSE(widget.pnlPlotBack->isVisible());
    EXPECT_TRUE(widget.ScrollBox1->isVisible());
    // The painted list is as tall as its twelve rows together, even where that exceeds the window,
    // and the scroll box shows a part of it.
    EXPECT_EQ(widget.PaintPanel1->height(), 12 * view.RowHeight());
}

TEST_F(WedgeDayWidget, TheBaseShowsItsListAndHidesTheDetailWithoutSelection) {
    auto model = std::make_unique<TFrameWedgeBase>();
    TFrameWedgeBase& base = *model;
    FrameWedgeBaseWidget widget(std::move(model));
    widget.resize(700, 400);
    base.SetSelObject(&fixture.home());
    widget.show();
    QApplication::processEvents();
    EXPECT_EQ(base.Plan(), &fixture.plan());
    EXPECT_FALSE(widget.pnlClient->isVisible());
    EXPECT_FALSE(widget.pnlToolBars[0]->isVisible());
}

}  // namespace
}  // namespace verdane::test
