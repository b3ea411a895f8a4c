/*
 * Shows the whole wedge page offscreen and checks its two charts, the mob grid and the paddock
 * inspector that appears when a paddock is selected. The charts are judged by pixels of the
 * pasture colour and the grid by the texts it draws on a recording canvas. Panel sizes are
 * compared with the model's Layout, after events have been processed so that both agree.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeWidget.h"

#include "../../WedgeFixture.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/wedge/FrameWedge.h"
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"
#include "screens/21-pasture/wedge/qt/FrameWedgePaddockInspectorWidget.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Counts exact matches of the pasture colour in the widget as painted; a chart without bars gives
// 0.
int wedgePasturePixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(197, 215, 185)) ++count;
        }
    return count;
}

class WedgePageWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    WedgeFixture fixture;
};

TEST_F(WedgePageWidget, ShowsBothChartsAndTheMobGrid) {
    auto model = std::make_unique<TFrameWedge>();
    TFrameWedge& page = *model;
    FrameWedgeWidget widget(std::move(model));
    widget.resize(1200, 800);
    page.SetSelObject(&fixture.home());
    widget.show();
    QApplication::processEvents();

    EXPECT_GT(wedgePasturePixels(*widget.FrameWedge1), 0);
    EXPECT_GT(wedgePasturePixels(*widget.FrameWedge2), 0);
    EXPECT_TRUE(widget.FrameMobs->isVisible());
    EXPECT_FALSE(widget.FramePaddock->isVisible());
    EXPECT_NEAR(widget.pnlLeft->width(), page.Layout().SideWidth, 8);
    // A second size makes the page lay itself out again, now that the grid's table height is
    // known.
    widget.resize(1100, 800);
    QApplication::processEvents();
    ASSERT_GT(page.FrameMobs().TableHeight(), 0);
    // The panel follows its table with 40 pixels to spare: a table of 200 needs a panel of 240.
    EXPECT_EQ(page.Layout().GridPanelHeight, page.FrameMobs().TableHeight() + 40);
    EXPECT_EQ(widget.FrameWedge2->height(), page.Layout().LowerChartHeight);

    RecordingCanvas canvas;
    page.FrameMobs().FairReport().GetGroups(0).Data().FillBitmap(canvas, 300, 400);
    bool isNumberShown = false;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.text == "Number") isNumberShown = true;
    EXPECT_TRUE(isNumberShown);

    // The selection is made on the paddock itself, not on the page; the inspector must appear just
    // from the wedge's own notice of it.
    fixture.northPaddocks[0]->SetSelected(true);
    QApplication::processEvents();
    EXPECT_TRUE(widget.FramePaddock->isVisible());
    // This cast is unchecked and relies on the page building its inspector as exactly this type.
    auto& inspector = static_cast<FrameWedgePaddockInspectorWidget&>(*widget.FramePaddock);
    EXPECT_TRUE(inspector.btnNitrogen->isEnabled());
    EXPECT_FALSE(inspector.btnPasture->isEnabled());
    fixture.northPaddocks[0]->SetSelected(false);
    // The fixture outlives the page and the widget, so the handler is cleared while they still
    // exist and no later redraw can call into them.
    fixture.wedge().OnRedraw = nullptr;
}

}  // namespace
}  // namespace verdane::test
