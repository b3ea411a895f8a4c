/*
 * Drives the Qt widgets of the events page, the arrival details and a small dialog for a number of
 * days, and compares what they show with the model behind them. Tests open a page through the page
 * registry or put a detail model in a widget, choose an event, let Qt deliver its pending events
 * and then read the boxes. Typed text goes the other way, from a box through its validation into
 * the farm's event.
 */
#include "screens/18-herd/events/qt/ArrivalDetailWidgets.h"

#include "../FrameEventsTestSupport.h"
#include "../StandardFarmEvents.h"
#include "controls/FieldEditBox.h"
#include "controls/MenuPanelWidget.h"
#include "controls/NumPanel.h"
#include "herd/Purchase.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/Error.h"
#include "screens/18-herd/events/FrameAcquire.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "screens/18-herd/events/FramePurchase.h"
#include "screens/18-herd/events/frmReproQuick.h"
#include "screens/18-herd/events/qt/FrameEventsWidget.h"
#include "screens/18-herd/events/qt/frmReproQuickDialog.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Opens pages for the standard farm's cows. Fonts are installed once for the suite, before its
// first test builds a widget.
class CowsEventsPage : public StandardFarmEventsTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The page as the page registry makes it for the mob, in its widget.
    std::unique_ptr<FrameDisplayWidget> openPage(const std::string& page) {
        const TFrameDisplayClass* pageClass =
            TDisplayFrameController().FrameByName(&cows(), -1, page);
        // An unknown page name gives a null widget, which the caller has to test for before use.
        if (!pageClass) return nullptr;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(pageClass->Create()));
        widget->resize(900, 560);
        // The mob is set before the widget is shown, so the first display already has its events.
        // processEvents() then lets the pending show and layout work finish before a test reads
        // the widget.
        widget->View().SetSelObject(&cows());
        widget->show();
        QApplication::processEvents();
        return widget;
    }
    // Gives the first item with exactly this caption, or -1. Captions carry the date and the head
    // count, so a changed figure on the farm makes the lookup fail too.
    static int itemIndex(const TFrameEvents& list, const std::string& caption) {
        for (int i = 0; i < list.MenuPanel1().Count(); ++i)
            if (list.MenuPanel1().GetItem(i).Caption() == caption) return i;
        return -1;
    }
    ViewOptionReset m_viewOption;
};

TEST_F(CowsEventsPage, TheEventsPageRendersItsListAndTheOpeningPurchasesNumber) {
    const std::unique_ptr<FrameDisplayWidget> page = openPage("Events");
    ASSERT_NE(page, nullptr);
    auto* widget = dynamic_cast<FrameEventsWidget*>(page.get());
    ASSERT_NE(widget, nullptr);
    TFrameEvents& list = widget->Events();
    EXPECT_EQ(&list.ClassType(), &TFrameAllEventsDisplay::Class());
    EXPECT_TRUE(widget->pnlMiniToolBar->isVisible());
    const TMenuPanel& shown = widget->MenuPanel1->Panel();
    std::vector<std::string> texts;
    for (int i = 0; i < shown.Count(); ++i) texts.push_back(shown.GetItem(i).Caption());
    // The captions need only be present, so further events in the list do no harm, and a failure
    // prints the whole list.
    for (const char* text : {"19 Oct 19 Mate 300", "01 Jun 20 Open 300", "16 Mar 21 Sell 10",
                             "01 May 21 Tfr In 66", "31 May 21 Close 303"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
            << text << " in " << ::testing::PrintToString(texts);

    // The run's opening state shows the opening purchase.
    const int opening = itemIndex(list, "01 Jun 20 Open 300");
    ASSERT_GE(opening, 0);
    list.MenuPanel1Select(list.MenuPanel1().GetItem(opening));
    QApplication::processEvents();
    auto* detail = dynamic_cast<AcquireWidget*>(widget->DetailWidget());
    ASSERT_NE(detail, nullptr);
    // Compares addresses: the detail must work on the mob's own opening event, not on an equal
    // one.
    EXPECT_EQ(detail->Acquire().Acquire(), &cows().Events().Initial());
    EXPECT_EQ(detail->edtNumber->GetText(), "300");
    EXPECT_TRUE(detail->edtNumber->isVisible());
    EXPECT_TRUE(detail->edtPregPct->isVisible());

    // The transfer in from the heifers names them and hides its prices.
    const int transfer = itemIndex(list, "01 May 21 Tfr In 66");
    ASSERT_GE(transfer, 0);
    list.MenuPanel1Select(list.MenuPanel1().GetItem(transfer));
    QApplication::processEvents();
    // The detail widget is asked for again after each selection, because the opening purchase and
    // a transfer in are shown by different widget classes.
    auto* transferDetail = dynamic_cast<TransferInWidget*>(widget->DetailWidget());
    ASSERT_NE(transferDetail, nullptr);
    EXPECT_EQ(transferDetail->pnlSource->text().toStdString(), "1-Year Heifers");
    EXPECT_EQ(transferDetail->edtNumber->GetText(), "66");
    EXPECT_FALSE(transferDetail->Prices.edtActualPricePerHead->isVisible());
    EXPECT_FALSE(transferDetail->lblInternalPrice1->isVisible());
}

TEST_F(CowsEventsPage, ThePurchaseDetailTakesATypedNumber) {
    // The model is declared before the widget that refers to it, so it is destroyed after the
    // widget.
    auto model = std::make_unique<TFramePurchase>();
    TFramePurchase& detail = *model;
    detail.SetSelObject(&cows().Events().Initial());
    detail.Refresh();
    PurchaseWidget widget(detail, nullptr);
    widget.resize(700, 480);
    widget.show();
    widget.showModel();
    QApplication::processEvents();
    EXPECT_EQ(widget.edtNumber->GetText(), "300");
    // Setting the text only fills the box; Validate() is what takes the 320 to the event.
    widget.edtNumber->Edit().setText("320");
    widget.edtNumber->Validate();
    EXPECT_EQ(cows().Events().Initial().Number(), 320);
    EXPECT_EQ(widget.edtNumber->GetText(), "320");
    // The opening purchase carries no prices: the actual ones are missing and read-only.
    EXPECT_TRUE(widget.Prices.edtActualPricePerHead->IsMissing());
    EXPECT_TRUE(widget.Prices.edtActualPricePerHead->ReadOnly());
}

TEST_F(CowsEventsPage, ThePageMenusEventItemsOpenTheirPagesThroughTheRegistry) {
    const TDisplayFrameController controller;
    const struct {
        const char* caption;
        const TFrameDisplayClass* expected;
        const char* pageName;
        std::uint32_t uid;
    } pages[] = {{"Events", &TFrameAllEventsDisplay::Class(), "Events", 201},
                 {"Mating Events", &TFrameDairyMatings::Class(), "Mating Events", 247}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.caption);
        const auto rows = PageMenuRows(PageMenuKind::Mob);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const PageMenuRow& row) {
            return std::string(row.Caption) == page.caption;
        }));
        // The menu caption has to be the registry's page name as well, since the page is looked up
        // by that text.
        const TFrameDisplayClass* found = controller.FrameByName(&cows(), -1, page.caption);
        ASSERT_EQ(found, page.expected);
        const std::unique_ptr<TFrameDisplay> view = found->Create();
        EXPECT_EQ(view->Title().PageName(), page.pageName);
        EXPECT_EQ(view->Title().UID, page.uid);
        std::ostringstream dump;
        // These pages can be opened but give no data dump: asking for one raises Error.
        EXPECT_THROW(controller.DataDumpPage(&cows(), -1, "", page.caption, false, false, dump),
                     Error);
    }
}

TEST_F(CowsEventsPage, TheMatingHistoryWindowShowsTheListInAHostForm) {
    auto detail = std::make_unique<TFramePurchase>();
    detail->SetSelObject(&cows().Events().Initial());
    detail->Refresh();
    std::string title;
    QSize size;
    // Stays at -1 if no window or no list is found, so that case cannot be taken for an empty
    // list.
    int listed = -1;
    // Looks for the window until it shows, and closes it.
    QTimer poll;
    // pnlPregClick() shows a modal window and returns once it is closed. The timer therefore has
    // to be running before the click; it fires while the window is up, and the handler reads the
    // title, size and list before it closes the window.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        // The window is not up yet, so the next tick tries again.
        if (!window) return;
        poll.stop();
        title = window->windowTitle().toStdString();
        size = window->size();
        for (QWidget* child : window->findChildren<QWidget*>())
            if (auto* events = dynamic_cast<FrameEventsWidget*>(child))
                listed = events->MenuPanel1->Panel().Count();
        window->close();
    });
    poll.start();
    detail->pnlPregClick();
    EXPECT_EQ(title, "Mating History for Cows");
    EXPECT_EQ(size, QSize(700, 550));
    EXPECT_EQ(listed, 1);
}

TEST(ReproQuickDialog, ShowsItsTextsAndAnswersTheDaysOnOK) {
    // This test has no fixture to install the fonts, so it does that itself.
    installFonts();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TfrmReproQuick model;
        model.Code = TQuickReproCode::qrLact;
        model.SetDays(7);
        model.FormShow();
        TfrmReproQuickDialog dialog(model, nullptr);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "About to Calve");
        EXPECT_EQ(dialog.Label1->text().toStdString(), "Incoming cows are 100% lactating");
        EXPECT_EQ(dialog.Label2->text().toStdString(), "days ago.");
        EXPECT_EQ(dialog.edtDays->GetText(), "7");
        // The 9 is typed but not validated. OK takes it into the model, while Cancel leaves the 7
        // set above.
        dialog.edtDays->Edit().setText("9");
        (ok ? dialog.btnOK : dialog.btnCancel)->click();
        EXPECT_EQ(model.OK, ok);
        EXPECT_EQ(model.Days(), ok ? 9 : 7);
    }
}

}  // namespace
}  // namespace verdane::test
