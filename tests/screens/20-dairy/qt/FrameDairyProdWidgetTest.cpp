/*
 * Checks one production page three ways: through the state of its child controls, by counting
 * black pixels in a grab of its plot, and by searching the text its report draws on a recording
 * canvas. The widget comes from the frame registry, while the test keeps a reference to the model
 * inside it, so that both sides can be compared. The widget has to be sized, given its cows, shown
 * and painted once before the checks mean anything.
 */
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"

#include "../DairyIntakeTestSupport.h"
#include "controls/ControlWidget.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

class ProdWidget : public DairyIntakeTest {
protected:
    // Runs once, ahead of the suite's first test, so the fonts are installed before a widget
    // measures or paints text.
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(ProdWidget, ShowsTheModelMilkRowAndTheOutlinedMilkSolidsBars) {
    auto model = std::make_unique<TFrameDairyProd>();
    // Taken before the move below, which leaves model null.
    TFrameDairyProd& view = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyProdWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 560);
    view.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    // A paint of the grid places the panel and the view buttons.
    widget->grab();

    TDragPanel& plot = widget->pltLwt();
    ASSERT_TRUE(plot.isVisible());
    EXPECT_EQ(&plot.Plot(), &view.Plot());
    EXPECT_TRUE(widget->ViewButton(0).isVisible());
    EXPECT_FALSE(widget->ViewButton(3).isVisible());
    EXPECT_TRUE(widget->BarLactState().isVisible());
    EXPECT_TRUE(widget->btnActuals().Button().Enabled());
    EXPECT_TRUE(widget->btnCalibrate().Button().Enabled());

    const QImage image = plot.grab().toImage();
    const TRect& area = view.Plot().PlotRect();
    int black = 0;
    // The scan stays three pixels inside the plot rectangle, so black on its border does not count
    // as bar outline.
    for (int y = area.Top + 3; y < area.Bottom - 3; ++y)
        for (int x = area.Left + 3; x < area.Right - 3; ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) ++black;
    EXPECT_GT(black, 20);

    RecordingCanvas canvas;
    view.FairReport().Paint(canvas);
    RAdudIvaruvBand& table = view.FairReport().GetGroups(0).Total();
    ASSERT_GT(table.GetColLeft(1), 0);
    // The caption must start left of column 1, that is in column 0; the same words drawn further
    // right do not count. The test for empty points comes before points[0] is read.
    const bool found =
        std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
            return (call.kind == RecordingCanvas::Kind::Text ||
                    call.kind == RecordingCanvas::Kind::TextRect) &&
                   call.text == "Model MS (kg/hd/d)" && !call.points.empty() &&
                   call.points[0].X < table.GetColLeft(1);
        });
    EXPECT_TRUE(found);

    // "BCS" turns the plot to its view.
    widget->ViewButton(1).Button().Click();
    EXPECT_EQ(view.ProdView(), TProdView::pvBCS);
}

}  // namespace
}  // namespace verdane::test
