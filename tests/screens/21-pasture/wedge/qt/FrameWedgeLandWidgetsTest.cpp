// The wedge's cover entry, sortable tables and paddock table offscreen: their tool bars and
// button strip over the plain halves.
#include "screens/21-pasture/wedge/qt/FrameWedgeLandWidgets.h"

#include "../../../qt/WidgetBoxes.h"
#include "../../WedgeFixture.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Builds a page and its widget through the registry and keeps both the general widget and its
// concrete type. Tests select the object through page first and call show afterwards, so the first
// layout already has its data.
template <class TView, class TWidget>
struct WedgeShownWidget {
    WedgeShownWidget() {
        installFonts();
        auto made = std::make_unique<TView>();
        // The plain pointer is taken before ownership moves to the widget; it is valid for as long
        // as the widget lives.
        page = made.get();
        widget.reset(MakeFrameWidget(std::move(made)));
        // Null when the registry made another widget type, so tests check body before using it.
        body = dynamic_cast<TWidget*>(widget.get());
    }
    void show(int width, int height) {
        widget->resize(width, height);
        widget->show();
        // Without this the pending layout and show events would still be waiting, and sizes and
        // positions could not be relied on.
        QApplication::processEvents();
    }
    TView* page = nullptr;
    std::unique_ptr<FrameDisplayWidget> widget;
    TWidget* body = nullptr;
};

TEST(WedgeLandWidgets, TheCoverEntryToolBarDropsTheUnitsAndIncludeMenus) {
    WedgeFixture fixture;
    WedgeShownWidget<TFrameWedgeCover, FrameWedgeCoverWidget> shown;
    ASSERT_NE(shown.body, nullptr);
    // A cover point is the object this page edits; it is found or made on day 15 of the plan.
    shown.page->SetSelObject(fixture.plan().Covers().FindOrCreateOn(fixture.day(15)));
    shown.show(700, 400);
    TPanelButton& units = shown.body->btnUnits().Button();
    TPanelButton& include = shown.body->btnInclude().Button();
    EXPECT_TRUE(shown.body->btnUnits().isVisible());
    EXPECT_EQ(units.Caption(), "Mass");
    EXPECT_EQ(include.Caption(), "Include");
    // The addresses are compared: the button must open the page's own menu, so that a choice made
    // there reaches the page.
    EXPECT_EQ(units.PopupMenu(), &shown.page->mnuUnits());
    EXPECT_EQ(include.PopupMenu(), &shown.page->mnuInclude());
    EXPECT_TRUE(units.Arrow());
    EXPECT_TRUE(shown.page->mnuUnits().Item(0).Checked);
    // Choosing the second item through the model must change the button's caption from Mass to
    // Height and move the check mark from item 0 to item 1.
    shown.page->mnuUnits().Click(1);
    EXPECT_EQ(units.Caption(), "Height");
    EXPECT_TRUE(shown.page->mnuUnits().Item(1).Checked);
    EXPECT_FALSE(shown.page->mnuUnits().Item(0).Checked);
    shown.page->TidyUp();
}

TEST(WedgeLandWidgets, TheSortableTablesSayHowToSort) {
    WedgeFixture fixture;
    WedgeShownWidget<TFrameWedgePaddockList, FrameWedgeSortableWidget> list;
    ASSERT_NE(list.body, nullptr);
    list.page->SetSelObject(&fixture.home());
    list.show(600, 400);
    EXPECT_EQ(list.body->SortHint().text(), "Click on any column header to sort.");
    EXPECT_TRUE(list.body->SortHint().isVisible());
    // At least the preferred width, so that the sentence is not cut off.
    EXPECT_GE(list.body->SortHint().width(), list.body->SortHint().sizeHint().width());
    // The hint sits beside the Print button, not over it.
    EXPECT_TRUE(list.body->pnlButtons11().isVisible());
    // Comparing with an empty list, not just its size, makes a failure print the names of the
    // offending widgets.
    EXPECT_EQ(overlappingLeaves(list.body->pnlToolBar1()), std::vector<std::string>{});
    EXPECT_EQ(widgetsOutsideTheirParents(list.body->pnlToolBar1()), std::vector<std::string>{});
    list.page->TidyUp();
    // This page is neither given an object nor shown: the hint's text must be there as soon as the
    // widget is built.
    WedgeShownWidget<TFrameCoverMeasurement, FrameWedgeSortableWidget> measurements;
    ASSERT_NE(measurements.body, nullptr);
    EXPECT_EQ(measurements.body->SortHint().text(), "Click on any column header to sort.");
}

TEST(WedgeLandWidgets, ThePaddockStripGivesAQuarterEachAndDrivesTheTable) {
    WedgeFixture fixture;
    WedgeShownWidget<TFrameWedgePaddocks, FrameWedgePaddocksWidget> shown;
    ASSERT_NE(shown.body, nullptr);
    shown.page->SetSelObject(fixture.north);
    shown.show(400, 300);
    FrameWedgePaddocksWidget& body = *shown.body;
    // The table's usual tool bar gives way to the strip of buttons above it.
    EXPECT_FALSE(body.pnlToolBar1().isVisible());
    EXPECT_EQ(body.btnAdd().Button().Caption(), "Add");
    EXPECT_EQ(body.btnMoveDown().toolTip(), "Move paddock ahead in walk order");
    const int width = body.pnlMenu().width();
    ASSERT_GT(width, 200);
    // The division drops the remainder. A strip of 402 pixels gives quarters of 100 with 2 left
    // over, which Delete can take up, since its edges are checked but not its width.
    const int quarter = width / 4;
    EXPECT_EQ(body.btnAdd().geometry().left(), 0);
    EXPECT_EQ(body.btnAdd().width(), quarter);
    EXPECT_EQ(body.btnMoveUp().width(), quarter);
    EXPECT_EQ(body.btnMoveDown().width(), quarter);
    // In Qt the right edge of a rectangle is its left plus its width less one, so the last pixel
    // of a 400 wide strip is 399.
    EXPECT_EQ(body.btnMoveDown().geometry().right(), width - 1);
    EXPECT_EQ(body.btnDelete().geometry().left(), quarter);
    // One past Delete's last pixel is where Move Up begins: no gap and no overlap.
    EXPECT_EQ(body.btnDelete().geometry().right() + 1, body.btnMoveUp().geometry().left());
    EXPECT_LT(body.pnlMenu().geometry().bottom(), body.FairReport().geometry().top());
    // The strip's buttons are the table's own: Add goes to the adding row, where nothing else
    // applies.
    const int paddocks = fixture.north->Paddocks().Count();
    body.btnAdd().Button().Click();
    EXPECT_EQ(shown.page->SelectedRow(), paddocks);
    // The adding row holds no paddock yet, so there is nothing to delete or to move.
    EXPECT_FALSE(body.btnDelete().Button().Enabled());
    EXPECT_FALSE(body.btnMoveDown().Button().Enabled());
    shown.page->TidyUp();
}

}  // namespace
}  // namespace verdane::test
