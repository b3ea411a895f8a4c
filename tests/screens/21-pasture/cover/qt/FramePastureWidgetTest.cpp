/*
 * Checks how the pasture page arranges its cover, growth and measure parts when the growth rates
 * are always shown and when they are not. One test opens the page with the setting on, looks at
 * the layout, the growth plot and a cell of each table, then switches the setting off on the same
 * page and clicks the growth button. Events are pumped after each change, because the sizes and
 * visibility are read from live widgets.
 */
#include "screens/21-pasture/cover/qt/FramePastureWidget.h"

#include "../../WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FramePasture.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "screens/21-pasture/growth/qt/FramePastureGrowth2Widget.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Asks for one cell of the first group's total band without painting the table. The band's own
// cell object is reused, so Reset clears the previous request before the row and column are set.
// The fill function casts the view to its real type; being a plain function pointer, it accepts
// only lambdas that capture nothing.
std::string pastureCellText(TFrameReport& view, int row, int col,
                            void (*fill)(TFrameReport&, TReportCellDraw&)) {
    TReportCellDraw& drawn = view.FairReport().GetGroups(0).Total().Cell();
    drawn.Reset();
    drawn.Row = row;
    drawn.Col = col;
    fill(view, drawn);
    return drawn.Text();
}

// Counts exact matches with one colour, so a result above zero shows that something was drawn in
// it, not that its shape is right.
int growthCurvePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(46, 139, 87)) ++count;
        }
    return count;
}

TEST(PastureCoversWidget, TheFarmsPageShowsTheCoverAndTheGrowthTables) {
    installFonts();
    WedgeFixture fixture;
    // Set before the page is made, so that it opens with the growth part in the upper area.
    VerdanePersist().SetAsBool("AlwaysShowPGR", true);
    auto view = std::make_unique<TFramePasture>();
    // Bound before the move; the page itself stays where it is and lives on behind the widget.
    TFramePasture& page = *view;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    auto* own = dynamic_cast<FramePastureWidget*>(widget.get());
    ASSERT_NE(own, nullptr);
    widget->resize(1100, 900);
    page.SetSelObject(&fixture.home());
    widget->show();
    // The splitter's sizes reach pnlTop through posted events.
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    EXPECT_TRUE(own->CoverWidget().isVisible());
    EXPECT_TRUE(own->GrowthWidget().isVisible());
    EXPECT_TRUE(own->MeasureWidget().isVisible());
    EXPECT_FALSE(own->pnlExtraToolBar().isVisible());
    // The parent tells which arrangement is in use: pnlGrowth while the rates are always shown,
    // pnlEvents once they are not.
    EXPECT_EQ(own->GrowthWidget().parentWidget(), &own->pnlGrowth());
    EXPECT_NEAR(own->pnlGrowth().height(), own->pnlTop().height() / 2, 2);
    auto* growthWidget = dynamic_cast<FramePastureGrowth2Widget*>(&own->GrowthWidget());
    ASSERT_NE(growthWidget, nullptr);
    EXPECT_TRUE(growthWidget->pltGrowth().isVisible());
    EXPECT_GT(growthCurvePixels(growthWidget->pltGrowth().grab().toImage()), 0);
    EXPECT_EQ(pastureCellText(page.FrameCover(), 0, 1,
                              [](TFrameReport& v, TReportCellDraw& c) {
                                  static_cast<TFrameCover2&>(v).GetTableCell(c);
                              }),
              "Start");
    EXPECT_EQ(pastureCellText(page.FrameGrowth(), 1, 0,
                              [](TFrameReport& v, TReportCellDraw& c) {
                                  static_cast<TFramePastureGrowth2&>(v).GetTableCell(c);
                              }),
              "kgDM/ha/d");

    // Off: the growth editor goes below, hidden until "Growth Rate".
    page.SetAlwaysShowPGR(false);
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    EXPECT_TRUE(own->pnlExtraToolBar().isVisible());
    EXPECT_FALSE(own->pnlGrowth().isVisible());
    EXPECT_EQ(own->GrowthWidget().parentWidget(), &own->pnlEvents());
    EXPECT_FALSE(own->GrowthWidget().isVisible());
    EXPECT_TRUE(own->MeasureWidget().isVisible());
    // The click swaps the two editors in the lower area: growth appears, measure goes, and the
    // button stays down.
    own->btnGrowthRate().Button().Click();
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    EXPECT_TRUE(own->GrowthWidget().isVisible());
    EXPECT_FALSE(own->MeasureWidget().isVisible());
    EXPECT_TRUE(own->btnGrowthRate().Button().Down());
    EXPECT_NEAR(own->pnlEvents().height(), TFramePasture::InitialEventsHeight, 2);
}

}  // namespace
}  // namespace verdane::test
