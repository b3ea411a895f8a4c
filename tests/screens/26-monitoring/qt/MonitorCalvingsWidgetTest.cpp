/*
 * Shows the monitoring pages for calvings and calf tally in real widgets and checks their
 * captions, the time resolution buttons and horizontal scrolling. Both tests build a model, give
 * it to the widget, select the farm's plan, refresh, show and then read the drawn texts from a
 * recording canvas. The last time resolution is static state of each frame class, so the fixture
 * resets it around every test.
 */
#include "screens/26-monitoring/qt/MonitorCalvingsWidget.h"

#include "../../19-reproduction/MatingTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "herd/PlanCalvingYearList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/26-monitoring/MonitorCalfTally.h"
#include "screens/26-monitoring/MonitorCalvings.h"
#include "screens/26-monitoring/qt/MonitorCalfTallyWidget.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MonitorCalvingsWidgets : public CowsMatingTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    MonitorCalvingsWidgets() {
        // Reset before as well as after, so a test starts from the default whichever tests ran
        // earlier in the process, and leaves nothing for those that follow.
        TFrameMonitorCalvings::ResetLastTimeRes();
        TFrameMonitorCalfTally::ResetLastTimeRes();
    }
    ~MonitorCalvingsWidgets() override {
        TFrameMonitorCalvings::ResetLastTimeRes();
        TFrameMonitorCalfTally::ResetLastTimeRes();
    }
    // Takes the common report base, so it serves both pages. It paints the report again and keeps
    // the string of each text call in drawing order.
    static std::vector<std::string> drawnTexts(TFrameReport& view) {
        RecordingCanvas canvas;
        view.FairReport().Paint(canvas);
        std::vector<std::string> texts;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect)
                texts.push_back(call.text);
        return texts;
    }
};

TEST_F(MonitorCalvingsWidgets, TheCalvingPageRendersItsPeriodCaptionsAndScrollsWhenNarrow) {
    auto model = std::make_unique<TFrameMonitorCalvings>();
    // Bound before the move; the reference stays good while the widget lives.
    TFrameMonitorCalvings& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* calvings = dynamic_cast<MonitorCalvingsWidget*>(widget.get());
    ASSERT_NE(calvings, nullptr);
    widget->resize(1200, 500);
    view.SetSelObject(m_farm.Plan());
    view.Refresh();
    widget->show();
    QApplication::processEvents();
    widget->grab();
    // Guards the GetPeriod(0) calls below, which need at least one period.
    ASSERT_GT(view.PeriodCount(), 0);
    const std::vector<std::string> texts = drawnTexts(view);
    // The period captions come from the model, so the check does not depend on the dates of the
    // test farm.
    for (const std::string& caption : {std::string("Mob"), view.Periods()->GetPeriod(0)->Caption1,
                                       view.Periods()->GetPeriod(0)->Caption2})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    // The ten-day resolution is what the page opens with after the fixture's reset.
    EXPECT_TRUE(calvings->btn10Daily->isChecked());
    EXPECT_FALSE(calvings->btnWeekly->isChecked());

    // The click has to reach the model's resolution and also move the checked state from one
    // button to the other.
    calvings->btnWeekly->click();
    QApplication::processEvents();
    EXPECT_EQ(view.TimeRes(), TTimeRes::trWeekly);
    EXPECT_TRUE(calvings->btnWeekly->isChecked());
    EXPECT_FALSE(calvings->btn10Daily->isChecked());

    // A panel narrower than the columns scrolls.
    calvings->btnDaily->click();
    // Goes from 1200 to 300 pixels wide with daily columns; the event round delivers the resize
    // before the scroll state is read.
    widget->resize(300, 500);
    QApplication::processEvents();
    ASSERT_TRUE(view.Scroll().Visible());
    EXPECT_TRUE(calvings->FScrollBar->isVisible());
    EXPECT_EQ(calvings->FScrollBar->maximum(), view.Scroll().Max());
    // The value travels from the scroll bar to the model and on to the report, which moves left by
    // the same amount: 200 gives x = -200. Qt clamps setValue to the maximum, so the columns must
    // overflow by at least 200 pixels.
    calvings->FScrollBar->setValue(200);
    EXPECT_EQ(view.Scroll().Position(), 200);
    EXPECT_EQ(calvings->FairReport().x(), -200);
}

TEST_F(MonitorCalvingsWidgets, TheCalfTallyPageRendersItsRowCaptions) {
    auto model = std::make_unique<TFrameMonitorCalfTally>();
    TFrameMonitorCalfTally& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // Checks only which widget type the registry chose; the rest of the test needs no more than
    // the base class.
    ASSERT_NE(dynamic_cast<MonitorCalfTallyWidget*>(widget.get()), nullptr);
    widget->resize(1200, 600);
    view.SetSelObject(m_farm.Plan());
    view.Refresh();
    widget->show();
    QApplication::processEvents();
    widget->grab();
    const std::vector<std::string> texts = drawnTexts(view);
    for (const char* caption : {"Cows", "Calved", "Single", "Twin", "Calf Deaths", "Total Born"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
}

}  // namespace
}  // namespace verdane::test
