/*
 * Drives an event list through its Qt widget: the herd is selected and shown, and the menu's
 * captions are compared with the events the herd displays. Then a purchase is added and its weight
 * histogram is looked for in the detail beside the list. The widget takes over the model, but the
 * test goes on steering it through a reference, so events are processed after model changes and
 * before widgets are read.
 */
#include "screens/18-herd/events/qt/FrameEventsWidget.h"

#include "../FrameEventsTestSupport.h"
#include "../StandardFarmEvents.h"
#include "controls/HistPanel.h"
#include "controls/MenuPanelWidget.h"
#include "herd/Purchase.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"
#include "screens/18-herd/events/qt/EventDetailWidgets.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// QRgb keeps blue in the low byte and TColor red, so the channels are repacked before comparing.
// Only exact matches count, not blended edge pixels, so callers ask for a minimum.
int eventPixelsOf(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == color) ++count;
        }
    return count;
}

class CowsEventListWidget : public StandardFarmEventsTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ViewOptionReset m_viewOption;
    // The purchase detail of a later issue stands in as the transaction base.
    EventDetailRegistration m_purchases{1, TFrameTransactionProperties::Class()};
};

TEST_F(CowsEventListWidget, ShowsTheListAndThePurchasesHistograms) {
    auto model = std::make_unique<EveryEventList>();
    // Must be taken before the move, which empties the pointer; the reference stays good while the
    // widget keeps the model.
    EveryEventList& list = *model;
    model->SetShowMiniToolBar(true);
    FrameEventsWidget widget(std::move(model));
    widget.resize(800, 520);
    list.SetSelObject(&cows());
    widget.show();
    QApplication::processEvents();

    ASSERT_GT(list.MenuPanel1().Count(), 0);
    EXPECT_TRUE(widget.MenuPanel1->isVisible());
    EXPECT_TRUE(widget.pnlMiniToolBar->isVisible());
    EXPECT_GE(widget.MenuPanel1->width(), 118);
    const TMenuPanel& shown = widget.MenuPanel1->Panel();
    std::vector<std::string> texts;
    for (int i = 0; i < shown.Count(); ++i) texts.push_back(shown.GetItem(i).Caption());
    // Checked one way only: a displayed event must have its menu row, but extra rows and their
    // order are not tested.
    std::vector<std::string> expected;
    for (TMobEvent* event : cows().Events().Display().Events())
        expected.push_back(event->DatedShortCaption());
    for (const std::string& text : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // A new purchase in October: before it, the herd of the month.
    list.SetMonthCode(202010);
    list.NewPurchase();
    auto* purchase = dynamic_cast<TPurchase*>(list.SelEvent());
    ASSERT_NE(purchase, nullptr);
    list.SetMonthCode(0);
    list.Refresh();
    QApplication::processEvents();
    // The detail follows the selection, so the purchase must survive the month change and refresh.
    ASSERT_EQ(list.SelEvent(), purchase);
    ASSERT_GT(purchase->HistPreLwt().Count(), 0);
    auto* detail = dynamic_cast<TransactionPropertiesWidget*>(widget.DetailWidget());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->pnlPlotLwt->isVisible());
    // Compares addresses: the panel has to draw the model's own plot, not a copy.
    EXPECT_EQ(&detail->pnlPlotLwt->Plot(),
              &static_cast<TFrameTransactionProperties&>(*list.Detail()).Plot(0));
    const QImage plot = detail->pnlPlotLwt->grab().toImage();
    EXPECT_GT(eventPixelsOf(plot, RGB(192, 220, 192)), 20);
    EXPECT_EQ(detail->lblEventHeader->text().toStdString(), purchase->Caption());
}

}  // namespace
}  // namespace verdane::test
