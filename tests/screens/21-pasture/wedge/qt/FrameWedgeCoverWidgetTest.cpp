// The covers page offscreen: the paddock names painted in their status colours.
#include "../../WedgeFixture.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

TEST(WedgeCoverWidget, PaintsThePaddockNamesInTheirStatusColours) {
    installFonts();
    WedgeFixture fixture;
    // The page shows a single cover point, so one is made sure of on day 15 before the page is
    // built.
    TCoverPoint* point = fixture.plan().Covers().FindOrCreateOn(fixture.day(15));
    auto model = std::make_unique<TFrameWedgeCover>();
    TFrameWedgeCover& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameReportWidget*>(widget.get()), nullptr);
    page.SetSelObject(point);
    RAdudIvaruvBand& data = page.FairReport().GetGroups(0).Data();
    // The page's own handler is kept because the wrapper below replaces it and still needs it to
    // fill the cell.
    const TCellEvent asked = data.GetOnGetCell();
    std::map<std::string, TColor> painted;
    data.OnGetCell = [&](RAdudIvaruv& grid, TReportCell& cell) {
        asked(grid, cell);
        // The cell is read after the page's handler has set its text and colour. Names stand in
        // the even columns, and the map keeps one entry per name however often a cell is painted.
        if (cell.Col % 2 == 0 && !cell.Text().empty()) painted[cell.Text()] = cell.Color;
    };
    widget->resize(700, 400);
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // Checked before the lookups below, because looking up a missing name in the map would add it
    // and change the count.
    EXPECT_EQ(painted.size(), 12u);
    EXPECT_EQ(painted["N1"], RGB(197, 215, 185));
    EXPECT_EQ(painted["N2"], RGB(197, 215, 185));
    EXPECT_EQ(painted["S6"], RGB(192, 217, 217));
    page.TidyUp();
}

}  // namespace
}  // namespace verdane::test
