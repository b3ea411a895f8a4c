// The cash forecast in its statement widget offscreen: the month initials and "Total" in the
// header, and the double-height surplus line at the bottom.
#include "../StatementScreenTestSupport.h"
#include "finance/ProfitLoss.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/23-financial/FrameCashFlow2.h"
#include "screens/23-financial/qt/FrameStatementWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Gives the standard farm to the cash flow model through its widget and checks the result in two
// ways. The grabbed Qt image only has to exist, while the texts are checked by painting the same
// report onto a recording canvas. The reference to the model is taken before the factory receives
// ownership, because the local pointer is empty afterwards. Fonts are installed once per suite,
// before the widget is made.
class CashForecastWidget : public StandardStatementFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(CashForecastWidget, HeaderMonthsAndTheDoubleHeightSurplusArePainted) {
    auto model = std::make_unique<TFrameCashFlow2>();
    TFrameCashFlow2& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameStatementWidget*>(widget.get()), nullptr);
    widget->resize(1400, 1400);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());

    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    RAdudIvaruvBand& header = screen.FairReport().GetGroups(0).ColHeader();
    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    const int last = screen.Rows().Count() - 1;
    // The check of the surplus below asks for row last - 1, so a short or empty statement has to
    // stop the test here.
    ASSERT_GT(last, 10);
    int initials = 0;
    bool sawTotal = false;
    bool sawSurplus = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        // A Text call holds its position as a point, a TextRect call as a rectangle; the left edge
        // comes from whichever applies.
        const int x =
            call.kind == RecordingCanvas::Kind::Text ? call.points.at(0).X : call.rect.Left;
        // Columns 3 to 14 are twelve, one for each month.
        if (call.text.size() == 1 && x >= header.GetColLeft(3) && x < header.GetColRight(14))
            ++initials;
        if (call.text == "Total" && x >= header.GetColLeft(15)) sawTotal = true;
        if (call.text == "Cash Surplus/Deficit") sawSurplus = true;
    }
    // Only x is compared, so a one-character text in a data row of these columns counts too; hence
    // at least twelve, not exactly.
    EXPECT_GE(initials, 12);
    EXPECT_TRUE(sawTotal);
    EXPECT_TRUE(sawSurplus);
    // The surplus spans the last two rows.
    auto surplus = askStatementCell(data, 0, last - 1);
    EXPECT_EQ(surplus->Text(), "Cash Surplus/Deficit");
    EXPECT_EQ(surplus->RowSpan, 2);
}

}  // namespace
}  // namespace verdane::test
