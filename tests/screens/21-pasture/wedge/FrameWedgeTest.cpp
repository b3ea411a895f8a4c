/*
 * Tests the feed wedge page as a whole: a mob grid, three day views and two inspectors, all
 * working on one plan. Selecting a paddock in one view reaches the others through the wedge's
 * OnRedraw hook, which the page fills. Date buttons change the days stored in the wedge, and the
 * views are read after a Refresh. The remaining tests cover the layout arithmetic, the print
 * preview and opening the page from the lite farm menu.
 */
#include "screens/21-pasture/wedge/FrameWedge.h"

#include "../../../shell/ShellTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/MonthCode.h"
#include "grid/PrintQueue.h"
#include "land/FWPaddockList.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

class WedgePage : public ::testing::Test {
protected:
    WedgePage() {
        page.SetSelObject(&wedge.home());
        page.Refresh();
    }

    // Declared before the page, so the page is destroyed first, while the farm and the wedge it is
    // bound to still exist.
    WedgeFixture wedge;
    TFrameWedge page;
};

TEST_F(WedgePage, TitleAndHostedViewsFollowThePlan) {
    EXPECT_EQ(page.Title().UID, 379u);
    EXPECT_EQ(page.Title().PageName(), "Paddocks");
    EXPECT_FALSE(page.Title().IncludeObject());
    EXPECT_EQ(page.HelpPage(), "wedgemain");
    EXPECT_EQ(page.Plan(), &wedge.plan());
    EXPECT_EQ(page.FrameMobs().Plan(), &wedge.plan());
    EXPECT_EQ(page.FrameWedge1().Plan(), &wedge.plan());
    EXPECT_EQ(page.FrameWedge2().Plan(), &wedge.plan());
    EXPECT_EQ(page.FrameWedge3().Plan(), &wedge.plan());
    EXPECT_FALSE(page.PaddockInspectorVisible());
    EXPECT_FALSE(page.MobInspectorVisible());
    // The page has filled this hook by now; the selection test below depends on it.
    EXPECT_TRUE(static_cast<bool>(wedge.wedge().OnRedraw));
}

TEST_F(WedgePage, SelectingAPaddockShowsTheInspectorThroughTheRedrawHook) {
    int refreshes = 0;
    page.FramePaddock().onContentChanged = [&refreshes] { ++refreshes; };
    // The repaint handlers share ownership of these counters, so a repaint after the test body has
    // ended, such as during teardown, still has a valid integer to count in.
    auto day1 = std::make_shared<int>(0);
    auto day2 = std::make_shared<int>(0);
    auto names = std::make_shared<int>(0);
    page.FrameWedge1().onRepaint = [day1] { ++*day1; };
    page.FrameWedge2().onRepaint = [day2] { ++*day2; };
    page.FrameWedge3().onRepaint = [names] { ++*names; };
    TFrameWedgeDay3& list = page.FrameWedge3();
    ASSERT_GT(list.Paddocks().Count(), 1);
    TPaddock& first = list.Paddocks().Paddocks(0).Paddock();
    MouseEvent click;
    click.X = 5;
    // Half a row down falls in the middle of the first row: with a row height of 20, Y is 10.
    click.Y = list.RowHeight() / 2;
    list.MouseDown(click);
    list.MouseUp(click);
    ASSERT_TRUE(first.Selected());
    EXPECT_TRUE(page.PaddockInspectorVisible());
    EXPECT_GT(refreshes, 0);
    EXPECT_EQ(page.FramePaddock().Title().PageName(), first.Name());
    EXPECT_GT(*names, 0);
    EXPECT_GT(*day1, 0);
    EXPECT_GT(*day2, 0);
    for (TFrameWedgeDay* chart : {static_cast<TFrameWedgeDay*>(&page.FrameWedge1()),
                                  static_cast<TFrameWedgeDay*>(&page.FrameWedge2())}) {
        // The charts may order their paddocks differently from the list, so the bar is looked up
        // by paddock and not assumed to be at index 0.
        const int bar = chart->Paddocks().IndexOf(&first);
        ASSERT_GE(bar, 0);
        EXPECT_TRUE(chart->Paddocks().Paddocks(bar).Selected());
    }
    // Changed on the paddock itself, with no click and no Refresh, so the inspector has to react
    // to the data and not only to the mouse.
    first.SetSelected(false);
    EXPECT_FALSE(page.PaddockInspectorVisible());
}

TEST_F(WedgePage, MovingDayOneMovesDayTwoByTheSameDays) {
    // Both days are read before the clicks, so the test checks the shift and not fixed dates. Two
    // clicks forward must move each by 2, which keeps the gap between them.
    const std::int32_t day1 = wedge.wedge().WedgeDay1();
    const std::int32_t day2 = wedge.wedge().WedgeDay2();
    int dateChanges = 0;
    wedge.wedge().OnDateChange = [&](TFeedWedge&) { ++dateChanges; };
    page.FrameWedge1().btnDateClick(TWedgeDateButton::ForwardDay);
    page.FrameWedge1().btnDateClick(TWedgeDateButton::ForwardDay);
    EXPECT_EQ(wedge.wedge().WedgeDay1(), day1 + 2);
    EXPECT_EQ(wedge.wedge().WedgeDay2(), day2 + 2);
    EXPECT_GT(dateChanges, 0);
    // The handler refers to a local counter, so it is removed before that counter goes out of
    // scope.
    wedge.wedge().OnDateChange = nullptr;
    page.Refresh();
    EXPECT_EQ(page.FrameWedge2().ViewDate(), day2 + 2);
    // The grid's column 1 starts at the beginning of the sub-month that contains the new first
    // day, which need not be that day itself.
    EXPECT_EQ(page.FrameMobs().Cols().GetCol(1).StartDay(),
              SubMonthStartDateInt(DateToMonthCode(day1 + 2), DateToSubCode(day1 + 2)));
}

TEST_F(WedgePage, LayoutTakesQuarterColumnsAndSplitsTheCentre) {
    // A quarter of 1000 gives side columns of 250. The hint line takes 22 of the 622, leaving 600
    // for the centre, and (600 - 54) / 2 makes each lower chart 273 high.
    page.SetClientSize(1000, 622);
    EXPECT_EQ(page.Layout().SideWidth, 250);
    EXPECT_EQ(page.Layout().CentreHeight, 600);
    EXPECT_EQ(page.Layout().LowerChartHeight, (600 - 54) / 2);
    EXPECT_EQ(page.Layout().GridPanelHeight, page.FrameMobs().TableHeight() + 40);
    EXPECT_EQ(TWedgeLayout::HintHeight, 22);
}

TEST_F(WedgePage, PrintPreviewQueuesNothing) {
    RecordingViewHost host;
    page.setHost(&host);
    printing::PrintQueue().Ready = true;
    // The queue is shared and may already hold items, so the count is compared before and after
    // instead of with zero.
    const int items = printing::PrintQueue().Items().Count();
    page.btnPrintClick();
    EXPECT_EQ(host.previews, 1);
    EXPECT_EQ(printing::PrintQueue().Items().Count(), items);
    // The host is a local while the page is a fixture member that outlives it, so the page must
    // let go of it here.
    page.setHost(nullptr);
}

TEST(WedgePageReach, TheLiteFarmMenuOpensIt) {
    WedgeFixture wedge;
    const TDisplayFrameController controller;
    // Without this flag the test would pass when the menu has no such row, since the checks inside
    // the loop would not run.
    bool found = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::FarmLite)) {
        if (std::string(row.Caption) != "Feed Wedge") continue;
        found = true;
        const TFrameDisplayClass* viewClass =
            controller.FrameByName(&wedge.home(), -1, row.Caption);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass, &TFrameWedge::Class());
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(&wedge.home());
        view->Refresh();
        EXPECT_EQ(dynamic_cast<TFrameWedge&>(*view).Plan(), &wedge.plan());
        // The view dies at the end of this pass but the wedge lives on, so the hook is cleared to
        // keep it from calling into a destroyed page.
        wedge.wedge().OnRedraw = nullptr;
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace verdane::test
