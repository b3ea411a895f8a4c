// The statement screens' widget offscreen: the profit and loss of the standard farm System 2
// painted in its grid, with the sharing and denominator buttons beside Print, and the comparison
// of two farms.
#include "screens/23-financial/qt/FrameStatementWidget.h"

#include "../StatementScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/23-financial/FrameCompareProfitLoss.h"
#include "screens/23-financial/FrameGrossMargin.h"
#include "screens/23-financial/FrameProfitLoss.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Runs three statement models, profit and loss, gross margin and comparison, through the same
// factory and expects the same widget class for each. The buttons are checked on the widget, while
// painted texts are found by replaying the model's report onto a recording canvas. What a screen
// shows depends on the object it is given: a plan for the single statements, the root with all its
// farms for the comparison.
class ProfitLossWidget : public StandardStatementFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(ProfitLossWidget, TheGridShowsTheStatementUnderItsHeaders) {
    auto model = std::make_unique<TFrameProfitLoss>();
    TFrameProfitLoss& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* statement = dynamic_cast<FrameStatementWidget*>(widget.get());
    ASSERT_NE(statement, nullptr);
    // Tall enough for every line of the statement.
    widget->resize(900, 1400);
    // This screen works on a plan, not on the farm.
    screen.SetSelObject(&plan());
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());

    // The pointer is asserted first because the lines below dereference it; the sharing button
    // comes as a reference and needs no such check.
    ASSERT_NE(statement->btnDenom(), nullptr);
    EXPECT_EQ(statement->btnDenom()->Button().Caption(), "/Farm ha");
    EXPECT_TRUE(statement->btnDenom()->isVisible());
    // System 2 gives the milker no share.
    EXPECT_FALSE(statement->btnSharing().isVisible());

    // A grabbed image cannot be searched for text, so the report is painted again onto a canvas
    // that records each call.
    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    // Column 0 has to exist before its edges are asked for in the loop.
    ASSERT_GE(data.ColRight.size(), 1u);
    bool sawSurplus = false;
    bool sawTotal = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        if (call.text == "$ Total") sawTotal = true;
        // Finding the label is not enough: its left edge must also lie in column 0, from the left
        // edge inclusive to the right edge exclusive.
        if (call.text == "Economic Farm Surplus (EFS)") {
            sawSurplus = true;
            const int x =
                call.kind == RecordingCanvas::Kind::Text ? call.points.at(0).X : call.rect.Left;
            EXPECT_GE(x, data.GetColLeft(0));
            EXPECT_LT(x, data.GetColRight(0));
        }
    }
    EXPECT_TRUE(sawSurplus);
    EXPECT_TRUE(sawTotal);
}

TEST_F(ProfitLossWidget, TheSharingButtonFollowsTheModel) {
    auto model = std::make_unique<TFrameGrossMargin>();
    TFrameGrossMargin& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // A cast to a reference throws std::bad_cast for a wrong type, so the test fails here without
    // an assertion.
    auto& statement = dynamic_cast<FrameStatementWidget&>(*widget);
    widget->resize(900, 700);
    widget->show();
    // Shown by hand while no plan is selected. This proves that the widget follows the model, and
    // that the later hiding comes from selecting the plan.
    screen.btnSharing().SetVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(statement.btnSharing().isVisible());
    // The plan gives the milker no share, so selecting it must hide the button again.
    screen.SetSelObject(&plan());
    QApplication::processEvents();
    EXPECT_FALSE(statement.btnSharing().isVisible());
    // The addresses are compared: the widget's button has to open the model's own menu.
    EXPECT_EQ(statement.btnSharing().Button().PopupMenu(), &screen.mnuSharing());
}

TEST_F(ProfitLossWidget, TheComparisonOfTwoFarmsPaintsTheDifferenceHeader) {
    TFarm& other = *m_root.AddFarm();
    // System 1 beside the fixture's System 2, so the two farms differ.
    TFarmGenerator().FillStandardFarm(other, 1, false, 2020);
    auto model = std::make_unique<TFrameCompareProfitLoss>();
    TFrameCompareProfitLoss& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameStatementWidget*>(widget.get()), nullptr);
    widget->resize(900, 1400);
    // The comparison takes the root, since it needs both farms; the second one was added before
    // this call.
    screen.SetSelObject(&m_root);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());

    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    bool sawDifference = false;
    // The text may come from either kind of drawing call, so both are accepted.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == "Difference")
            sawDifference = true;
    EXPECT_TRUE(sawDifference);
}

}  // namespace
}  // namespace verdane::test
