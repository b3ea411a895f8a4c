// The QA screen and the KPI screen offscreen: the QA grid painted with its headers and the
// Ignore check boxes, and the KPI list beside the grid with the chosen indicator's caption.
#include "../../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelButton.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/DateTime.h"
#include "reports/KPIData.h"
#include "screens/23-financial/FrameKPIs.h"
#include "screens/23-financial/qt/FrameKPIsWidget.h"
#include "screens/24-production/FrameQA.h"
#include "screens/24-production/FrameQASummary.h"
#include "screens/24-production/qt/FrameQASummaryWidget.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Members are built from top to bottom and destroyed in reverse, so the settings objects are in
// place before the farm exists and outlast it. The farm is a reference to the one AddFarm makes
// inside m_root, which therefore has to be declared first.
class CheckScreensWidget : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the fonts are there before a widget is laid out
    // or painted.
    static void SetUpTestSuite() { installFonts(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

TEST_F(CheckScreensWidget, TheQAGridShowsItsHeaderAndACheckBoxInTheIgnoreColumn) {
    TCalendar& cal = *m_farm.FarmCal();
    // The run and the display get the same twelve months, June 2020 (202006) to May 2021 (202105),
    // so what is calculated and what is shown cover one span.
    for (TMonthRange* range : {cal.Run(), cal.Display()}) {
        range->SetStart1Code(202006);
        range->SetCount(12);
    }
    cal.SetMonitoring(true);
    // Reads the last month of the run, so it has to come after the ranges are set above.
    cal.SetCurrent1Code(cal.Run()->Months().Last()->Code());
    m_farm.LoadDefaultLibraries();
    auto& enterprise = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    enterprise.SetSpecies(TSpecies::spBeef);
    enterprise.SetName("Beef");
    // The species picks the kind of mob that is added, so it is set on the enterprise first. The
    // static_cast is unchecked and relies on a beef mob being a TDairy.
    auto& mob = *static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(enterprise.Species()));
    mob.MobClass().Sex().SetSex(TSexType::sxHeifer);
    mob.SetMixedAge(true);
    mob.Names().SetByCode(202006, "Cows");
    mob.Events().Initial().SetNumber(50);
    mob.Events().Initial().SetLiveWt(500);
    auto& sale = static_cast<TSale&>(*mob.Events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(EncodeDate(2020, 7, 10));
    sale.Sell().SetNumber(5);
    // Comes after the opening numbers and the sale are in place, so that the refreshed event sets
    // take them in.
    mob.Events().RefreshSets();

    auto model = std::make_unique<TFrameQA>();
    // Taken before the move: ownership passes to the widget, but the screen stays at the same heap
    // address, so the reference holds as long as the widget lives.
    TFrameQA& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // The factory returns the base type; the cast shows that it made a report widget and gives
    // access to its grid.
    auto* report = dynamic_cast<FrameReportWidget*>(widget.get());
    ASSERT_NE(report, nullptr);
    widget->resize(900, 500);
    screen.SetSelObject(&m_farm);
    // Without a data row there would be no Ignore cell, and the search for a check box would fail
    // for the wrong reason.
    ASSERT_GT(screen.FairReport().GetGroups(0).Data().RowCount(), 0);
    widget->show();
    // Lets Qt deliver the pending show and layout events, so that the grab below sees the grid at
    // its final size.
    QApplication::processEvents();
    const QImage image = report->FairReport().grab().toImage();
    ASSERT_FALSE(image.isNull());

    RecordingCanvas canvas;
    // The same grid is painted a second time into a list of calls. The list tells where the box
    // lies, and the picture taken above tells what was really drawn there.
    screen.FairReport().Paint(canvas);
    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    bool sawDescription = false;
    // Points into the canvas's own list of calls, so the canvas must not be painted again while
    // the box is in use.
    const RecordingCanvas::Call* box = nullptr;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == "Description")
            sawDescription = true;
        // Keeps the first check box only; later rows do not replace it.
        if (call.kind == RecordingCanvas::Kind::CheckBox && box == nullptr) box = &call;
    }
    EXPECT_TRUE(sawDescription);
    ASSERT_NE(box, nullptr);
    // The box has to lie wholly between the edges of column 2, the Ignore column.
    EXPECT_GE(box->rect.Left, data.GetColLeft(2));
    EXPECT_LE(box->rect.Right, data.GetColRight(2));
    // The box is drawn in the widget's picture: inside its square the light-yellow fill of the
    // cell gives way to the box's frame and face.
    const QColor fill = QColor(255, 255, 224);
    // The pixel loops below read up to these edges, so the box must fit inside the picture.
    ASSERT_LE(box->rect.Right, image.width());
    ASSERT_LE(box->rect.Bottom, image.height());
    // Two pixels left of the box, halfway down, the plain cell colour must show. This ties the
    // recorded position to the picture; if the two were shifted or the fill differed, the count
    // below would mean nothing.
    EXPECT_EQ(image.pixelColor(box->rect.Left - 2, (box->rect.Top + box->rect.Bottom) / 2), fill);
    int boxPixels = 0;
    for (int y = box->rect.Top; y < box->rect.Bottom; ++y)
        for (int x = box->rect.Left; x < box->rect.Right; ++x)
            if (image.pixelColor(x, y) != fill) ++boxPixels;
    // More than half of the square must differ from the fill. For a box of 13 by 13 the limit is
    // 169 / 2 = 84, so 85 changed pixels are needed, more than a thin frame alone would give.
    EXPECT_GT(boxPixels,
              (box->rect.Right - box->rect.Left) * (box->rect.Bottom - box->rect.Top) / 2)
        << box->rect.Left << "," << box->rect.Top << " in " << image.width() << "x"
        << image.height();
}

TEST_F(CheckScreensWidget, TheKPIListStandsBesideTheGridUnderTheCaption) {
    TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    auto model = std::make_unique<TFrameKPIs>();
    TFrameKPIs& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* kpis = dynamic_cast<FrameKPIsWidget*>(widget.get());
    ASSERT_NE(kpis, nullptr);
    widget->resize(900, 600);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    // Item 1 is used next, so the list needs two entries at least.
    ASSERT_GT(screen.MenuPanel1().Count(), 1);
    // The choice is made on the screen's menu, not by a mouse click; the caption over the grid has
    // to follow it through the model.
    screen.MenuPanel1().GetItem(1).SetSelected(true);
    EXPECT_EQ(kpis->pnlSubHeader().Panel().Caption(), screen.Data().GetItem(1).Caption());
    EXPECT_TRUE(kpis->MenuPanel1().isVisible());
    EXPECT_TRUE(kpis->FairReport().isVisible());
    // The list, the grid and the caption may have different parents, so their corners are all
    // mapped into the outer widget before they are compared.
    const QPoint list = kpis->MenuPanel1().mapTo(widget.get(), QPoint(0, 0));
    const QPoint grid = kpis->FairReport().mapTo(widget.get(), QPoint(0, 0));
    EXPECT_LT(list.x(), grid.x());
    const QPoint header = kpis->pnlSubHeader().mapTo(widget.get(), QPoint(0, 0));
    EXPECT_LT(header.y(), grid.y());
    // The caption starts no further left than the grid, with one pixel allowed for a border.
    EXPECT_GE(header.x(), grid.x() - 1);
}

TEST_F(CheckScreensWidget, TheQASummaryButtonsShowOverAllFarmsAndPickTheGroup) {
    m_farm.LoadDefaultLibraries();
    auto model = std::make_unique<TFrameQASummary>();
    TFrameQASummary& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* summary = dynamic_cast<FrameQASummaryWidget*>(widget.get());
    ASSERT_NE(summary, nullptr);
    widget->resize(900, 600);
    // Shown before anything is selected, unlike the tests above, so the button bar has to react to
    // selections made while the widget is already visible.
    widget->show();
    screen.SetSelObject(&m_farm);
    QApplication::processEvents();
    EXPECT_FALSE(summary->pnlToolBar2().isVisible());

    // Going from one farm to the root that holds the farms brings the bar up.
    screen.SetSelObject(&m_root);
    QApplication::processEvents();
    EXPECT_TRUE(summary->pnlToolBar2().isVisible());
    const char* const captions[] = {"Prices", "Feeds", "Land", "Animals"};
    // Fixes the order of the buttons, since a button's position is also the group it selects.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(summary->SubButton(i).Button().Caption(), captions[i]);
    // Clicks through the button's model. Button 3 must select group 3, stay down itself and leave
    // the first button up.
    summary->btn3().Button().Click();
    EXPECT_EQ(screen.FairReport().SelGroup(), 3);
    EXPECT_TRUE(summary->btn3().Button().Down());
    EXPECT_FALSE(summary->SubButton(0).Button().Down());
}

}  // namespace
}  // namespace verdane::test
