// The milk solids page and the colostrum report offscreen on the standard farm System 2: the
// plan's sea green line in the plot, the report's header in its grid.
#include "../../18-herd/HerdReportTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/20-dairy/FrameColostrumReport.h"
#include "screens/20-dairy/FrameMilkSolids.h"
#include "screens/20-dairy/qt/FrameColostrumReportWidget.h"
#include "screens/20-dairy/qt/FrameMilkSolidsWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace verdane::test {
namespace {

class MilkSolidsWidgets : public HerdReportTest {
protected:
    // Installs the fonts once, before the first widget of the suite exists.
    static void SetUpTestSuite() { installFonts(); }
};

// Counts exact matches: a pixel one step off in a single channel, such as (47, 139, 87) for a
// wanted (46, 139, 87), is left out. Blended pixels at a line's edge therefore do not count.
int milkSolidsPixels(const QImage& image, const QColor& wanted) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == wanted) ++count;
    return count;
}

TEST_F(MilkSolidsWidgets, ThePlotShowsThePlansLine) {
    auto model = std::make_unique<TFrameMilkSolids>();
    TFrameMilkSolids& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* solids = dynamic_cast<FrameMilkSolidsWidget*>(widget.get());
    // The buttons are reached through this pointer, so a wrong widget class has to end the test
    // here.
    ASSERT_NE(solids, nullptr);
    widget->resize(1000, 700);
    // The plan is selected before the widget is shown and the events run, so the image grabbed
    // below contains its line.
    page.SetSelObject(m_farm.Plan());
    widget->show();
    QApplication::processEvents();
    EXPECT_EQ(solids->btnPlot().Button().Caption(), "Plot");
    EXPECT_EQ(solids->btnTable().Button().Caption(), "Table");
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Asks for more than 20 pixels and not an exact number, since the count depends on how the
    // line is rasterised. A few stray pixels of the same colour are not enough to pass.
    EXPECT_GT(milkSolidsPixels(image, QColor(46, 139, 87)), 20);

    // The comparison takes the same widget.
    std::unique_ptr<FrameDisplayWidget> compare(
        MakeFrameWidget(std::make_unique<TFrameCompareMilk>()));
    // The check is on the class chosen for this model; the widget is neither given a selection nor
    // shown.
    EXPECT_NE(dynamic_cast<FrameMilkSolidsWidget*>(compare.get()), nullptr);
}

TEST_F(MilkSolidsWidgets, TheColostrumReportPaintsItsHeader) {
    auto model = std::make_unique<TFrameColostrumReport>();
    TFrameColostrumReport& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameColostrumReportWidget*>(widget.get()), nullptr);
    widget->resize(1000, 700);
    page.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    // A non-null image proves that the widget can be rendered, not what it shows. The header is
    // therefore looked up in a recording of the same report.
    EXPECT_FALSE(widget->grab().toImage().isNull());
    RecordingCanvas canvas;
    page.FairReport().Paint(canvas);
    const auto& calls = canvas.calls();
    // Accepts the caption as a plain or a boxed text, at any position, as long as the whole string
    // matches.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const RecordingCanvas::Call& call) {
        return (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect) &&
               call.text == "Fed to Calves";
    }));
}

}  // namespace
}  // namespace verdane::test
