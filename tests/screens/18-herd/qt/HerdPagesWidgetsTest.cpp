/*
 * Opens herd pages through the widget registry and checks both sides of them: the texts their
 * report grids draw and the Qt panels and buttons around the grids. Grid text cannot be read back
 * from pixels, so the model's report is painted a second time into a recording canvas. The last
 * test works without a page and links a calving year selector straight to its panel.
 */
#include "../HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/FrameMobRec.h"
#include "screens/18-herd/FrameNumbers.h"
#include "screens/18-herd/FrameStockRec.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/18-herd/qt/FrameMobRecWidget.h"
#include "screens/18-herd/qt/FrameNumbersWidget.h"
#include "screens/18-herd/qt/FrameStockRecWidget.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

class HerdPagesWidgets : public HerdReportTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

// The texts the report's grid draws on screen.
std::vector<std::string> herdDrawnTexts(TFrameReport& view) {
    // This paints the model's report and not the widget, so it tells what the grid would draw,
    // whether or not the widget is visible.
    RecordingCanvas canvas;
    view.FairReport().Paint(canvas);
    std::vector<std::string> texts;
    // Text reaches the canvas through two kinds of call, plain and within a rectangle; leaving out
    // either would lose cells.
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    return texts;
}

bool isHerdTextDrawn(const std::vector<std::string>& texts, const std::string& text) {
    // Matches a whole drawn text, so "Open" is not found inside a longer caption.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(HerdPagesWidgets, TheNumbersPageOfCowsShowsItsGridBarAndEventList) {
    auto model = std::make_unique<TFrameNumbers>();
    TFrameNumbers& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    // The registry returns the base type. The cast proves that it chose this page's own widget,
    // and gives null if it did not.
    auto* widget = dynamic_cast<FrameNumbersWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 600);
    view.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    // The image is thrown away; the call is there to make the widget paint itself once.
    widget->grab();

    const std::vector<std::string> texts = herdDrawnTexts(view);
    EXPECT_TRUE(isHerdTextDrawn(texts, "Open"));
    EXPECT_TRUE(isHerdTextDrawn(texts, "Close"));
    // The month depends on the farm's calendar, so it is read from the model. It must not be
    // empty, or a blank drawn cell would satisfy the search.
    const std::string firstMonth = BandCell(view, 0, TBandType::btData, 1, 0)->Text();
    ASSERT_FALSE(firstMonth.empty());
    EXPECT_TRUE(isHerdTextDrawn(texts, firstMonth)) << firstMonth;
    EXPECT_TRUE(widget->BarLactState().isVisible());

    // Entering a cell of events shows the event list in the panel below the grid.
    view.FairReport().SelectCell(0, TBandType::btData, 7, 2);
    // The model changes at once, but the panel's layout is settled only when the waiting events
    // have run.
    QApplication::processEvents();
    HerdEventsPanelWidget& panel = widget->pnlEvents();
    EXPECT_TRUE(panel.isVisible());
    // Asks for the widget belonging to the frame the view holds now, which the selected cell
    // decides.
    FrameDisplayWidget* events = panel.widgetOf(view.Frame());
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->isVisible());
    // The page is 600 high, so the panel may take at most 500 and leaves 100 for the rest.
    EXPECT_LE(panel.height(), 600 - 100);
    EXPECT_GE(panel.height(), 20);
    EXPECT_LT(widget->FairReport().geometry().top(), panel.geometry().top());
}

TEST_F(HerdPagesWidgets, TheStockReconciliationPageShowsItsClassesAndTotal) {
    auto model = std::make_unique<TFrameStockRec>();
    TFrameStockRec& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameStockRecWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 500);
    view.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    widget->grab();
    const std::vector<std::string> texts = herdDrawnTexts(view);
    EXPECT_TRUE(isHerdTextDrawn(texts, "Stock Class"));
    EXPECT_TRUE(isHerdTextDrawn(texts, "Total"));
    // The button must open the page's own menu object, hence the comparison of addresses.
    EXPECT_EQ(widget->btnOptions().Button().PopupMenu(), &view.mnuOptions());
    EXPECT_EQ(widget->btnPlot().Button().Caption(), "Reconciliation");
    EXPECT_EQ(widget->btnTable().Button().Caption(), "Numbers by Month");
}

TEST_F(HerdPagesWidgets, TheMobReconciliationPageHidesItsEventsPanelForAPlan) {
    auto model = std::make_unique<TFrameMobRec>();
    TFrameMobRec& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameMobRecWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 500);
    view.SetSelObject(m_farm.Plan()->Enterprises().GetEnterprise(0));
    widget->show();
    QApplication::processEvents();
    // Visible for an enterprise first, so that the hidden panel below is shown to come from
    // selecting the plan on the same widget.
    EXPECT_TRUE(widget->pnlEvents().isVisible());
    EXPECT_TRUE(isHerdTextDrawn(herdDrawnTexts(view), "Cows"));
    view.SetSelObject(m_farm.Plan());
    QApplication::processEvents();
    EXPECT_FALSE(widget->pnlEvents().isVisible());
}

TEST_F(HerdPagesWidgets, TheCalvingYearButtonsReadFromTheEarliestYearAtTheLeft) {
    CalvingYearsPanelWidget panel;
    panel.resize(400, 26);
    TCalvingYears selector;
    // The selector reaches the panel through a plain pointer. The panel is declared first and so
    // is destroyed last.
    selector.Panel = &panel;
    TCalendar cal(nullptr);
    // Twelve periods from code 202306 give three buttons, the first captioned 2023 and the last
    // 2025.
    cal.Display()->SetStart1Code(202306);
    cal.Display()->SetCount(12);
    selector.Refresh(cal, 0);
    panel.show();
    QApplication::processEvents();
    // Stops the test before the indexes 0 to 2 are used on a shorter list.
    ASSERT_EQ(panel.Buttons().size(), 3u);
    EXPECT_EQ(panel.Buttons()[0]->Button().Caption(), "Calving 2023");
    EXPECT_EQ(panel.Buttons()[2]->Button().Caption(), "Calving 2025");
    // List order alone does not prove the order on screen, so the left edges are compared too.
    EXPECT_LT(panel.Buttons()[0]->geometry().left(), panel.Buttons()[1]->geometry().left());
    EXPECT_EQ(panel.Panel().Width(), 302);
    // Asked for its selection, the selector puts the earliest year's button down.
    ASSERT_NE(selector.Selected(), nullptr);
    EXPECT_TRUE(panel.Buttons()[0]->Button().Down());
}

}  // namespace
}  // namespace verdane::test
