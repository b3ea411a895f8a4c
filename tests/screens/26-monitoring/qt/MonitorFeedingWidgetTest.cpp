/*
 * Shows the monitoring feeding page for the test herd in a real widget, then paints its report
 * onto a recording canvas and looks for the row captions among the recorded texts.
 */
#include "../../20-dairy/DairyIntakeTestSupport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/26-monitoring/MonitorFeeding.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Adds only the fonts to the dairy intake fixture, installed once before its first test.
class MonitorFeedingWidget : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(MonitorFeedingWidget, TheFeedingPageRendersItsMilkersAndPastureCaptions) {
    auto model = std::make_unique<TFrameMonitorFeeding>();
    // Keeps access to the model after the widget has taken it over.
    TFrameMonitorFeeding& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 600);
    view.SetSelObject(&cows());
    view.Refresh();
    widget->show();
    QApplication::processEvents();
    widget->grab();
    RecordingCanvas canvas;
    // A second paint, apart from the grab above: that one exercises the Qt rendering, this one
    // yields strings to search.
    view.FairReport().Paint(canvas);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    // Each caption must equal a whole recorded text; a longer text that contains it does not
    // count.
    for (const char* caption : {"Milkers", "Dries", "Pasture", "Total (Utilised)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
}

}  // namespace
}  // namespace verdane::test
