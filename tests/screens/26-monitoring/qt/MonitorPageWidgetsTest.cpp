/*
 * Tests the monitoring page that hosts sub-pages: choosing a menu entry on the page model swaps
 * the sub-frame, and the page widget must follow with a matching month grid and events panel. The
 * fixture puts the farm's calendar into monitoring mode at a fixed month, so the captions and
 * month codes are known. The tests take the sub-frame from the model and its grid from the widget,
 * then compare drawn texts, herd events and warnings. Edits go through the shared undo log, which
 * is emptied around each test.
 */
#include "../../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "controls/MenuPanelWidget.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "screens/26-monitoring/FrameMonitorDairy.h"
#include "screens/26-monitoring/FrameMonitorFrequency.h"
#include "screens/26-monitoring/FrameMonitorLand.h"
#include "screens/26-monitoring/FrameMonitorMilk.h"
#include "screens/26-monitoring/qt/FrameMonitorDairyWidget.h"
#include "screens/26-monitoring/qt/MonitorMonthGridWidget.h"
#include "shell/FrameClassRegistry.h"
#include "shell/WarningPanel.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/WarningPanelWidget.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Month codes are the year times 100 plus the month, so 202012 is December 2020, drawn as "Dec
// 20". The calendar is set here, before a test builds its page, so the page opens in monitoring
// mode.
class MonitorPageWidgets : public HerdReportTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    MonitorPageWidgets() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
    }
    ~MonitorPageWidgets() override { UndoLog().Clear(); }

    // Counts the dry-off events in the herd's set for one month, which lets a test see an edit in
    // the data and not just in the grid.
    int dryOffsOf(std::int32_t code) {
        return cows().Events().GetMonthByCode(code, 0).GetCountByType(TMobEventType::etNewDryOff);
    }
};

std::vector<std::string> monitorDrawnTexts(TFrameReport& view) {
    RecordingCanvas canvas;
    view.FairReport().Paint(canvas);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    return texts;
}

// Matches whole texts: "Total" is not found inside a longer caption.
bool isMonitorTextDrawn(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Follows one October figure through edit and undo, checking the herd's events as well as the
// cell's text, then switches to another kind of page to see the sub-page go.
TEST_F(MonitorPageWidgets, TheFrequencySubPageRendersAndAnEditIsUndone) {
    auto model = std::make_unique<TFrameMonitorDairy>();
    TFrameMonitorDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameMonitorDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 700);
    page.SetSelObject(&m_farm);
    widget->show();
    // Selecting the entry is what creates the frequency sub-frame; the events are then processed
    // so that its widget exists and is laid out.
    page.MenuPanel1().SelectByName("Milkers");
    QApplication::processEvents();
    widget->grab();

    EXPECT_TRUE(widget->MenuPanel2().isVisible());
    EXPECT_TRUE(widget->MenuPanel3().isVisible());
    auto* frequency = dynamic_cast<TFrameMonitorFrequency*>(page.FrameDisplay());
    ASSERT_NE(frequency, nullptr);
    auto* grid = dynamic_cast<MonitorMonthGridWidget*>(widget->SubPageWidget());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    ASSERT_NE(grid->pnlEvents(), nullptr);

    const std::vector<std::string> texts = monitorDrawnTexts(*frequency);
    for (const char* caption : {"End of Month", "Jul 20", "Dec 20", "TAD", "OAD", "Total"})
        EXPECT_TRUE(isMonitorTextDrawn(texts, caption)) << caption;
    const std::string october = dataCell(*frequency, 6, 0)->Text();
    // An empty text would make the comparison after the undo pass without proving anything.
    ASSERT_FALSE(october.empty());
    EXPECT_TRUE(isMonitorTextDrawn(texts, october)) << october;

    const int before = dryOffsOf(202010);
    // Types a figure 40 lower as text, as a user would: a cell showing 400 gets "360". The drop
    // has to appear as a change in October's dry-offs.
    typeInto(*frequency, 6, 0, std::to_string(dataCell(*frequency, 6, 0)->AsInteger() - 40));
    QApplication::processEvents();
    EXPECT_NE(dryOffsOf(202010), before);
    // The newest log entry's start time marks the point to return to. It is read first, because
    // the farm data and the log are undone separately and both need the same value.
    const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    m_root.Undo(began);
    UndoLog().Undo(began);
    // Brings the monthly event sets up to date with the restored events before dryOffsOf counts in
    // them.
    cows().Events().RefreshSets();
    EXPECT_EQ(dryOffsOf(202010), before);
    // The undo works on the data; the page must be refreshed before its cell can show the old
    // figure again.
    page.Refresh();
    QApplication::processEvents();
    EXPECT_EQ(dataCell(*frequency, 6, 0)->Text(), october);

    // Another kind of page frees the sub-page and its widget.
    page.MenuPanel1().Master().DeselectAllBut(nullptr);
    page.MenuPanel1().SelectByName("Farm Production");
    QApplication::processEvents();
    EXPECT_FALSE(widget->MenuPanel2().isVisible());
    // Without a registered milk frame there is nothing to replace the old sub-page, so its widget
    // must be gone; with one, a new widget takes the place.
    if (!FindFrameDisplayClass("TFrameMonitorMilk")) {
        EXPECT_EQ(widget->SubPageWidget(), nullptr);
    }
}

TEST_F(MonitorPageWidgets, TheFarmProductionSubPageRendersItsLitresRowAndTheMismatchWarning) {
    TPlan& plan = *m_farm.Plan();
    // The actual milk solids of November far above the model's.
    TMilkPeriodSet& november = *plan.MilkPeriods().GetMonthByCode(202011, 0);
    // The actual figures are entered before the page is built, so the mismatch exists when it
    // first works out its warnings. The fat alone is set to twice the model's total solids: 1000
    // in the model gives 2000 of fat, far apart whatever the protein is.
    plan.UseActualNet().SetByMonth(202011, 0, true);
    plan.ActualNetFat().SetTotalByMonth(202011, 0,
                                        2 * november.Data().ModelGrossMilk().Solids().Total());
    auto model = std::make_unique<TFrameMonitorDairy>();
    TFrameMonitorDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameMonitorDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 700);
    page.SetSelObject(&m_farm);
    widget->show();
    page.MenuPanel1().SelectByName("Farm Production");
    QApplication::processEvents();
    widget->grab();

    auto* milk = dynamic_cast<TFrameMonitorMilk*>(page.FrameDisplay());
    ASSERT_NE(milk, nullptr);
    auto* grid = dynamic_cast<MonitorMonthGridWidget*>(widget->SubPageWidget());
    ASSERT_NE(grid, nullptr);
    // Unlike the frequency and land sub-pages, this one has no events panel, and the grid reports
    // that as null.
    EXPECT_EQ(grid->pnlEvents(), nullptr);
    const std::vector<std::string> texts = monitorDrawnTexts(*milk);
    for (const char* caption : {"Milk", "litres", "kg Fat", "Pasture offered", "Cows"})
        EXPECT_TRUE(isMonitorTextDrawn(texts, caption)) << caption;
    ASSERT_GT(milk->PanelWarning().Count(), 0);
    // The trailing space is part of the caption, and the comparison is exact.
    EXPECT_EQ(milk->PanelWarning().GetWarning(0).Caption,
              "Uncalibrated Milk Production in Nov 20 ");
    EXPECT_TRUE(grid->PanelWarning().isVisible());
}

// Selects no menu entry, so the land sub-page has to come from the page's own default. Entering
// cells in two different rows then checks that the events panel holds a widget for the current
// sub-frame.
TEST_F(MonitorPageWidgets, AFreshPageShowsTheLandSubPageWhoseSubFrameFollowsTheRow) {
    auto model = std::make_unique<TFrameMonitorDairy>();
    TFrameMonitorDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameMonitorDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 700);
    page.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    auto* land = dynamic_cast<TFrameMonitorLand*>(page.FrameDisplay());
    ASSERT_NE(land, nullptr);
    auto* grid = dynamic_cast<MonitorMonthGridWidget*>(widget->SubPageWidget());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->pnlEvents(), nullptr);
    TReportCellID cell(&land->FairReport());
    cell.Col = 8;
    cell.Row = TFrameMonitorLand::RowCover;
    // Calls the enter handler directly in place of moving a cursor in the grid; the events it
    // leads to are processed before the panel is read.
    land->DataEnterCell(land->FairReport(), cell);
    QApplication::processEvents();
    ASSERT_NE(land->SubFrame(), nullptr);
    EXPECT_NE(grid->pnlEvents()->widgetOf(*land->SubFrame()), nullptr);
    EXPECT_TRUE(grid->pnlEvents()->isVisible());
    // Only the row changes and column 8 stays, so a different sub-frame can only be due to the
    // row.
    cell.Row = TFrameMonitorLand::RowNArea;
    land->DataEnterCell(land->FairReport(), cell);
    QApplication::processEvents();
    // Fetched again from the land frame, since the sub-frame seen for the previous row may have
    // been replaced.
    ASSERT_NE(land->SubFrame(), nullptr);
    EXPECT_EQ(land->SubFrame()->ClassType().ClassName, "TFrameNitrogen2");
    EXPECT_NE(grid->pnlEvents()->widgetOf(*land->SubFrame()), nullptr);
    widget->grab();
    const std::vector<std::string> texts = monitorDrawnTexts(*land);
    for (const char* caption : {"Pasture", "Graze Area (ha)", "Cover (kgDM/ha)"})
        EXPECT_TRUE(isMonitorTextDrawn(texts, caption)) << caption;
}

}  // namespace
}  // namespace verdane::test
