/*
 * Drives the greenhouse gas page offscreen on a generated standard farm and checks both the
 * widgets' state and what gets painted. Each test builds a model, hands it to MakeFrameWidget and
 * keeps a reference to it, through which it selects the farm's plan. Once the widget is shown and
 * the events are processed, the report is painted a second time onto a recording canvas. That
 * recording yields the texts of the header in one test, and in the other the places of the bars,
 * which are then looked up in the grabbed image.
 */
#include "screens/25-environment/qt/FrameGHG2Widget.h"

#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/25-environment/FrameGHG2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace verdane::test {
namespace {

class GHGWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    GHGWidget() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // The open farms' root, whose calendar the combined plan's lists take.
    FarmDataScope m_scope;
    TFarmData& m_root = m_scope.root();
    // Bound to a farm that m_root creates, so it must stay declared after m_scope and m_root:
    // members are initialised in the order of declaration.
    TFarm& m_farm;
};

TEST_F(GHGWidget, ThePathwayPageRendersItsGasesInTheHeader) {
    auto model = std::make_unique<TFrameGHG2>();
    // Taken before the move below, which leaves the unique_ptr empty; the test goes on steering
    // the model through this reference while the widget lives.
    TFrameGHG2& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // The cast to a reference throws when the registry makes another widget class, so the test
    // fails here rather than later.
    auto& ghg = dynamic_cast<FrameGHG2Widget&>(*widget);
    widget->resize(1100, 800);
    view.SetSelObject(m_farm.Plan());
    EXPECT_FALSE(ghg.btnUnits().isVisible());
    ghg.PageButton(TFrameGHG2::PathwayGroup).Button().Click();
    widget->show();
    QApplication::processEvents();
    ASSERT_EQ(view.FairReport().SelGroup(), TFrameGHG2::PathwayGroup);
    EXPECT_TRUE(ghg.PageButton(TFrameGHG2::PathwayGroup).Button().Down());
    EXPECT_FALSE(ghg.PageButton(TFrameGHG2::CO2EGroup).Button().Down());
    EXPECT_TRUE(ghg.btnUnits().isVisible());
    EXPECT_EQ(ghg.btnUnits().Button().Caption(), "kg Gas");
    EXPECT_EQ(ghg.btnDenom().Button().Caption(), "/Farm ha");
    // The window is shown by now, so a false answer means that the button itself is hidden and not
    // merely its parent.
    EXPECT_FALSE(ghg.PageButton(TFrameGHG2::InputsGroup).isVisible());
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());

    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    view.FairReport().Paint(canvas);
    // A set drops repeats, so the counts below are 0 or 1 and ask only whether a text was painted,
    // not how often.
    std::set<std::string> texts;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.insert(call.text);
    EXPECT_EQ(texts.count("Methane"), 1u);
    EXPECT_EQ(texts.count("Nitrous Oxide"), 1u);
    EXPECT_EQ(texts.count("Enteric"), 1u);
}

TEST_F(GHGWidget, TheCO2EPagePaintsItsTotalsBarsOnScreen) {
    auto model = std::make_unique<TFrameGHG2>();
    TFrameGHG2& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto& ghg = dynamic_cast<FrameGHG2Widget&>(*widget);
    widget->resize(1400, 1000);
    view.SetSelObject(m_farm.Plan());
    widget->show();
    QApplication::processEvents();
    ASSERT_EQ(view.FairReport().SelGroup(), TFrameGHG2::CO2EGroup);
    QWidget& panel = ghg.FairReport().paintPanel();
    const QImage image = panel.grab().toImage();
    ASSERT_FALSE(image.isNull());

    // Where the bars lie, from the same paint recorded.
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    view.FairReport().Paint(canvas);
    const TColor blue = RGB(78, 147, 208);
    const TColor gold = RGB(227, 200, 75);
    for (const TColor colour : {blue, gold}) {
        SCOPED_TRACE(colour);
        const RecordingCanvas::Call* bar = nullptr;
        // There is no break, so the last matching fill wins. Fills up to 4 pixels wide or high are
        // passed over, which leaves a rectangle whose middle lies clear of its edges.
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == colour &&
                call.rect.Width() > 4 && call.rect.Height() > 4)
                bar = &call;
        ASSERT_NE(bar, nullptr);
        const int x = (bar->rect.Left + bar->rect.Right) / 2;
        const int y = (bar->rect.Top + bar->rect.Bottom) / 2;
        // The recording is in panel coordinates while the image may have more pixels. With a panel
        // 800 wide and an image 1600 wide, x = 120 is looked up at 240; at equal sizes the factor
        // is 1.
        const QColor pixel = image.pixelColor(x * image.width() / panel.width(),
                                              y * image.height() / panel.height());
        EXPECT_EQ(pixel.red(), GetRValue(colour));
        EXPECT_EQ(pixel.green(), GetGValue(colour));
        EXPECT_EQ(pixel.blue(), GetBValue(colour));
    }
}

}  // namespace
}  // namespace verdane::test
