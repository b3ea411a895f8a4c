// The transactions screens' widget offscreen: the sales list of a mob painted under its header
// with bold summary rows, the three view buttons following the screen, and the type drop-down of
// the transactions screen.
#include "screens/24-production/qt/FrameTransactionsWidget.h"

#include "../../../farm/FarmTestSupport.h"
#include "../../../herd/LinkedHerd.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/24-production/FrameTransactions.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Gives the tests one mob of steers with two sales. The mob pointer leads into the herd, so it is
// good only while m_herd lives.
class TransactionsWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    TransactionsWidget() {
        m_steers = &LinkedHerd::AddMob(m_herd.enterprise(), "Steers", false, 20, 40, 400);
        m_steers->MobClass().Sex().SetSex(TSexType::sxSteer);
        // Two sales four days apart in the same month but to different destinations, so the list
        // has more than one destination to show while both fall in September 2020.
        for (const auto& [day, dest] : {std::pair{EncodeDate(2020, 9, 10), TSaleDest::sdWorks},
                                        std::pair{EncodeDate(2020, 9, 14), TSaleDest::sdStore}}) {
            TSale& sale = LinkedHerd::Sell(*m_steers, day, TSaleSource::dpsAll, 0);
            sale.Sell().SetVerb(TSaleVerb::svNumber);
            sale.Sell().SetNumber(10);
            sale.SetSaleDest(dest);
        }
        // Called once after both sales have their numbers and destinations, so the refreshed sets
        // hold the finished events.
        m_steers->Events().RefreshSets();
    }

    ScratchSettings m_settings;
    LinkedHerd m_herd{1};
    TDairy* m_steers = nullptr;
};

TEST_F(TransactionsWidget, TheSalesListPaintsItsHeaderAndBoldSummaryRows) {
    auto model = std::make_unique<TFrameSales>();
    TFrameSales& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* transactions = dynamic_cast<FrameTransactionsWidget*>(widget.get());
    ASSERT_NE(transactions, nullptr);
    widget->resize(900, 600);
    screen.SetSelObject(m_steers);
    widget->show();
    QApplication::processEvents();
    EXPECT_FALSE(widget->grab().toImage().isNull());
    // The sales screen uses the first two view buttons and hides the third, and it has no use for
    // the type drop-down; the widget itself serves several screens.
    EXPECT_FALSE(transactions->btnTransactionType().isVisible());
    EXPECT_TRUE(transactions->ViewButton(0).isVisible());
    EXPECT_TRUE(transactions->ViewButton(1).isVisible());
    EXPECT_FALSE(transactions->ViewButton(2).isVisible());
    // The first view is the one in force when the screen opens.
    EXPECT_TRUE(transactions->ViewButton(0).Button().Down());

    RecordingCanvas canvas;
    screen.FairReport().Paint(canvas);
    bool sawDestination = false;
    bool sawBoldTotal = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // Only calls that draw text can hold the words looked for; fills and lines are passed
        // over.
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        if (call.text == "Destination") sawDestination = true;
        // Text and weight are tested on the same call, so a total painted in plain type would not
        // satisfy it.
        if (call.text == "Total All Sales" && call.font.Bold) sawBoldTotal = true;
    }
    EXPECT_TRUE(sawDestination);
    EXPECT_TRUE(sawBoldTotal);

    // "By Month" pressed in the widget shows the screen's second group.
    transactions->ViewButton(1).Button().OnClick(transactions->ViewButton(1).Button());
    QApplication::processEvents();
    // The press has to reach the screen's report, not just change the look of the button; the two
    // checks after it show that the first button was released.
    EXPECT_EQ(screen.FairReport().SelGroup(), 1);
    EXPECT_TRUE(transactions->ViewButton(1).Button().Down());
    EXPECT_FALSE(transactions->ViewButton(0).Button().Down());
}

TEST_F(TransactionsWidget, TheTransactionsScreenShowsItsTypeDropDownAndNoViewButtons) {
    auto model = std::make_unique<TFrameAllTransactions>();
    TFrameAllTransactions& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // A cast to a reference throws std::bad_cast on a mismatch, so a wrong widget type ends the
    // test here without a null check.
    auto& transactions = dynamic_cast<FrameTransactionsWidget&>(*widget);
    widget->resize(900, 600);
    screen.SetSelObject(m_steers);
    widget->show();
    QApplication::processEvents();
    EXPECT_TRUE(transactions.btnTransactionType().isVisible());
    // Compares addresses: the button must open the screen's own menu and not a copy, which is why
    // a click on that menu below can change the button.
    EXPECT_EQ(transactions.btnTransactionType().Button().PopupMenu(), &screen.mnuTransactionType());
    // The whole bar is hidden here, so the separate view buttons need no check.
    EXPECT_FALSE(transactions.pnlToolBar2().isVisible());
    // Picks the second entry on the screen's menu; the button's caption then names the chosen
    // type.
    screen.mnuTransactionType().Click(1);
    QApplication::processEvents();
    EXPECT_EQ(transactions.btnTransactionType().Button().Caption(), "Purchases");
}

}  // namespace
}  // namespace verdane::test
