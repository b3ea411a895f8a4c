/*
 * Exercises the Qt detail widgets for sales, transfers out, send-offs, drying off, weighings,
 * treatments and condition scores. A test opens the mob's events page, picks an event in its list
 * and casts the detail widget to the class it expects. Input then goes from a box to the detail's
 * model and on to the farm's event, and changes come back when the model is refreshed or shown
 * again. Text that is typed but not validated is committed by tidying up and dropped by a refresh.
 */
#include "screens/18-herd/events/qt/DisposalDetailWidgets.h"

#include "../EventDetailTestSupport.h"
#include "controls/FieldEditBox.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "farm/RemoteMob.h"
#include "grid/cFairReport.h"
#include "herd/BCS.h"
#include "herd/MgtEvent.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/events/FrameSale.h"
#include "screens/18-herd/events/FrameTransferOut.h"
#include "screens/18-herd/events/qt/EventDetailFrameWidget.h"
#include "screens/18-herd/events/qt/FrameEventsWidget.h"
#include "screens/18-herd/events/qt/MobEventDetailWidgets.h"
#include "shell/DisplayFrameController.h"
#include "shell/ViewPlacement.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/RegistryPlacement.h"
#include "shell/qt/ViewPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Adds to the standard farm an events page, a way to choose an event in it and an optional side
// pane. The pane exists only in tests that call makePane().
class EventDetailWidgets : public StandardFarmDetailsTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The registry lets go of its panels before the pane that holds them goes.
    ~EventDetailWidgets() override {
        // Members are destroyed after this body has run, so m_pane and m_paneSplitter are still
        // there while the registry empties.
        PanelRegistry().Clear();
        ResetPanelRegistry();
    }
    // A side pane of the main window, set as the registry's.
    void makePane() {
        m_pane = std::make_unique<PanelWidget>();
        m_pane->resize(420, 600);
        m_pane->show();
        PanelRegistry().SetParentPanel(m_pane.get());
        PanelRegistry().SetParentSplitter(&m_paneSplitter);
    }
    // The mob's "Events" page in its widget, as the page registry makes it.
    std::unique_ptr<FrameDisplayWidget> eventsPage(TMob& owner) {
        const TFrameDisplayClass* pageClass =
            TDisplayFrameController().FrameByName(&owner, -1, "Events");
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(pageClass->Create()));
        widget->resize(1000, 600);
        widget->View().SetSelObject(&owner);
        widget->show();
        QApplication::processEvents();
        return widget;
    }
    // Chooses the event in the page's list; the detail widget then shown.
    static EventPropertiesWidget* select(FrameDisplayWidget& page, const TMobEvent& event) {
        auto& widget = dynamic_cast<FrameEventsWidget&>(page);
        TFrameEvents& list = widget.Events();
        for (int i = 0; i < list.MenuPanel1().Count(); ++i) {
            TMenuPanelItem& item = list.MenuPanel1().GetItem(i);
            // Items are matched by the event they point to, not by caption, so two events with the
            // same date and number are not confused. The event must be the farm's own object; a
            // copy would not be found.
            if (item.Data != &event) continue;
            list.MenuPanel1Select(item);
            QApplication::processEvents();
            return widget.DetailWidget();
        }
        // ADD_FAILURE() does not end the test, so null is returned as well; a dynamic_cast of null
        // is null again, and the caller's ASSERT_NE stops there.
        ADD_FAILURE() << "not listed: " << event.DatedCaption();
        return nullptr;
    }
    // True only if a single text call drew exactly this string; part of a longer text does not
    // count.
    static bool drawn(const RecordingCanvas& canvas, const std::string& text) {
        return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
            return (call.kind == RecordingCanvas::Kind::Text ||
                    call.kind == RecordingCanvas::Kind::TextRect) &&
                   call.text == text;
        });
    }
    // The lookup runs at each call and gives the event itself, so a test can both read and change
    // the sale through it.
    TSale& marchSale() { return first<TSale>(cows(), TMobEventType::etSale, 202103); }

    // A plain widget serves as the splitter. It is declared before m_pane and so destroyed after
    // it.
    QWidget m_paneSplitter;
    std::unique_ptr<PanelWidget> m_pane;
};

TEST_F(EventDetailWidgets, TheSaleShowsItsGradesGridAfterGrades) {
    auto page = eventsPage(cows());
    auto* sale = dynamic_cast<SaleWidget*>(select(*page, marchSale()));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->edtSellAmt->GetText(), "10");
    EXPECT_EQ(sale->edtDest->GetText(), "Works");
    EXPECT_EQ(sale->lblCarcass->text().toStdString(), "Carcass");
    EXPECT_TRUE(sale->Panel1->isVisible());
    EXPECT_FALSE(sale->FairReportGrades->isVisible());
    // click() does nothing on a disabled button, so the test stops here instead of reporting a
    // grid that does not show.
    ASSERT_TRUE(sale->btnGrades->isEnabled());

    sale->btnGrades->click();
    QApplication::processEvents();
    EXPECT_TRUE(sale->FairReportGrades->isVisible());
    EXPECT_FALSE(sale->Panel1->isVisible());
    EXPECT_TRUE(sale->btnGrades->isChecked());
    EXPECT_GT(sale->FairReportGrades->height(), 20);
    // grab() runs the widget's own painting, and its picture is not used. The texts are read from
    // a second paint onto a canvas that records its calls, since they cannot be compared in a
    // picture.
    sale->FairReportGrades->grab();
    RecordingCanvas canvas;
    sale->FairReportGrades->grid().Paint(canvas);
    for (const char* header : {"Cwt Range", "Count", "Av.Cwt kg", "$/kg Cwt", "$/hd", "$ Total"})
        EXPECT_TRUE(drawn(canvas, header)) << header;
    EXPECT_TRUE(drawn(canvas, "Total"));

    sale->btnGrades->click();
    QApplication::processEvents();
    EXPECT_TRUE(sale->Panel1->isVisible());
    EXPECT_FALSE(sale->FairReportGrades->isVisible());
}

TEST_F(EventDetailWidgets, TheSalesTypedAmountReachesTheModelAndAChosenRuleIsStored) {
    auto page = eventsPage(cows());
    auto* sale = dynamic_cast<SaleWidget*>(select(*page, marchSale()));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->edtSell->Items(), (std::vector<std::string>{"All", "Number", "Percent"}));
    // The 12 is put in the box without Validate(), as if the user were still typing.
    sale->edtSellAmt->Edit().setText("12");
    // Leaving the list for another event commits what was typed.
    sale->Dispose().TidyUp();
    EXPECT_EQ(marchSale().Sell().Number(), 12);

    // Index 2 is "Percent" in the list checked above. The suffix and the single decimal follow the
    // rule, so the same box now takes a percentage in place of a head count.
    sale->edtSell->SetItemIndex(2);
    sale->edtSell->Validate();
    EXPECT_EQ(marchSale().Sell().Verb(), TSaleVerb::svPercent);
    EXPECT_EQ(sale->edtSellAmt->Suffix(), " %");
    EXPECT_EQ(sale->edtSellAmt->Decimals(), 1);

    // The amount's extra button switches the keep rule on.
    EXPECT_TRUE(sale->edtSellAmt->Ellipsis());
    EXPECT_FALSE(sale->edtKeep->isVisible());
    sale->Dispose().keepButtonClick();
    // The keep rule was switched on in the model, so the widget is shown from it again before its
    // boxes are read.
    sale->showModel();
    EXPECT_TRUE(marchSale().Keep().Active());
    EXPECT_TRUE(sale->edtKeep->isVisible());
    EXPECT_EQ(sale->edtKeepAmt->EllipsisText(), "-");
    EXPECT_EQ(sale->edtSell->Items().front(), "All the Rest");
}

TEST_F(EventDetailWidgets, TheTransferOutRendersItsDestinationList) {
    TMob& calves = mob("Heifer Calves");
    auto page = eventsPage(calves);
    auto& transfer = first<TTransferOut>(calves, TMobEventType::etTransferOut, 202011);
    auto* detail = dynamic_cast<TransferOutWidget*>(select(*page, transfer));
    ASSERT_NE(detail, nullptr);
    const TFrameTransferOut& model = static_cast<TFrameTransferOut&>(detail->Dispose());
    QComboBox& dest = *detail->edtDest;
    EXPECT_TRUE(dest.isVisible());
    ASSERT_EQ(dest.count(), static_cast<int>(model.edtDest().Items.size()));
    EXPECT_EQ(dest.itemText(0).toStdString(), "Off-Farm");
    EXPECT_EQ(dest.currentText().toStdString(), "Heifer Calves off farm");
    // The drop-down has to be at least as wide as its longest name in the box's font, or the end
    // of that name would be cut off.
    int widest = 0;
    for (int i = 0; i < dest.count(); ++i)
        widest = std::max(widest, QFontMetrics(dest.font()).horizontalAdvance(dest.itemText(i)));
    EXPECT_GE(dest.view()->minimumWidth(), widest);
    EXPECT_TRUE(detail->lblTransferTo->isVisible());
    EXPECT_FALSE(detail->lblInternalPrice->isVisible());
    EXPECT_FALSE(detail->Prices.edtActualPricePerHead->isVisible());
    EXPECT_TRUE(detail->edtDryOff->isVisible());
    EXPECT_FALSE(detail->edtDryOff->isEnabled());
    EXPECT_EQ(detail->edtSell->Caption(), "Move");
    EXPECT_FALSE(dest.grab().isNull());

    // Choosing "Off-Farm" in the list sends the animals off the farm.
    dest.setCurrentIndex(0);
    // Changing the index from code does not make QComboBox emit activated(), which reports a
    // user's choice, so the test emits it to reach the code that sets the destination.
    emit dest.activated(0);
    QApplication::processEvents();
    EXPECT_TRUE(transfer.Dest().OffFarm());
    EXPECT_EQ(detail->edtDest->currentText().toStdString(), "Off-Farm");
}

// Each kind of event shows in the widget of its detail.
TEST_F(EventDetailWidgets, EachDetailShowsInItsOwnWidget) {
    // The events are added before the page is opened, so its list holds them when select() looks.
    auto& weighing = added<TWeight>(cows(), &TFrameEvents::NewWeight, 202010);
    weighing.SetLiveWeight(480);
    auto& treatment = added<TMgtEvent>(cows(), &TFrameEvents::NewMgte, 202010);
    auto& relocation = added<TRelocate>(cows(), &TFrameEvents::NewSendOff, 202011);
    auto page = eventsPage(cows());

    auto* weight = dynamic_cast<WeightWidget*>(select(*page, weighing));
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->edtLiveWt->GetText(), "480");
    EXPECT_FALSE(weight->edtSold->isVisible());

    auto* mgte = dynamic_cast<MgteEventWidget*>(select(*page, treatment));
    ASSERT_NE(mgte, nullptr);
    // Validation changes the case: "drench" is stored as "Drench", and the box then shows the
    // stored form.
    mgte->edtTreatment->SetText("drench");
    mgte->edtTreatment->Validate();
    EXPECT_EQ(treatment.Treatment(), "Drench");
    EXPECT_EQ(mgte->edtTreatment->GetText(), "Drench");

    auto* relocate = dynamic_cast<RelocateWidget*>(select(*page, relocation));
    ASSERT_NE(relocate, nullptr);
    EXPECT_EQ(relocate->lblVerb->text().toStdString(), "Send off");
    EXPECT_TRUE(relocate->pnlComment->isVisible());
    EXPECT_FALSE(relocate->lblLwt->isVisible());
    relocate->edtComment->setPlainText("To the runoff");
    relocate->Model().TidyUp();
    EXPECT_EQ(relocation.Comment(), "To the runoff");

    // This event is not added above: it belongs to the standard farm, in May 2021. It is asked for
    // as a plain TMobEvent, so the event type alone picks it out.
    auto* dryOff = dynamic_cast<DryOffWidget*>(
        select(*page, first<TMobEvent>(cows(), TMobEventType::etNewDryOff, 202105)));
    ASSERT_NE(dryOff, nullptr);
    EXPECT_EQ(dryOff->lblHelp->text().toStdString(), "Cows will be reduced to once-daily milking.");
    EXPECT_TRUE(dryOff->lblHelp->isVisible());
    EXPECT_EQ(dryOff->edtSell->Caption(), "Reduce");
}

// What is typed into a weighing, treatment or condition-score detail and not validated yet is
// kept when the detail is tidied up: by OK, by a save, or by choosing another event.
TEST_F(EventDetailWidgets, TypedWeighingTreatmentAndScoreDetailsAreKeptWhenTidiedUp) {
    auto& weighing = added<TWeight>(cows(), &TFrameEvents::NewWeight, 202010);
    auto& treatment = added<TMgtEvent>(cows(), &TFrameEvents::NewMgte, 202010);
    auto& scoring = added<TBCS>(cows(), &TFrameEvents::NewBCS, 202010);
    auto page = eventsPage(cows());

    auto* weight = dynamic_cast<WeightWidget*>(select(*page, weighing));
    ASSERT_NE(weight, nullptr);
    weight->edtLiveWt->Edit().setText("512");
    // Choosing another event tidies the detail up first.
    auto* mgte = dynamic_cast<MgteEventWidget*>(select(*page, treatment));
    EXPECT_EQ(weighing.LiveWeight(), 512.0f);

    ASSERT_NE(mgte, nullptr);
    mgte->edtTreatment->Edit().setText("drench");
    mgte->Model().TidyUp();
    EXPECT_EQ(treatment.Treatment(), "Drench");
    mgte->edtRate->Edit().setText("2.5");
    mgte->Model().TidyUp();
    // 2.5, like the other figures here, is exact in binary, so the floats can be compared with
    // EXPECT_EQ.
    EXPECT_EQ(treatment.Rate(), 2.5f);

    auto* bcs = dynamic_cast<BCSWidget*>(select(*page, scoring));
    ASSERT_NE(bcs, nullptr);
    bcs->edtBCS->Edit().setText("4.5");
    bcs->Model().TidyUp();
    EXPECT_EQ(scoring.BCS(), 4.5f);
}

// A value typed into a weighing, treatment or condition-score detail and then abandoned (the
// detail shows its event again, as after Undo or an edit elsewhere) is not kept by a later OK,
// save or choice of another event: the event keeps what it held.
TEST_F(EventDetailWidgets, AbandonedWeighingTreatmentAndScoreTypingIsNotKeptWhenTidiedUp) {
    auto& weighing = added<TWeight>(cows(), &TFrameEvents::NewWeight, 202010);
    auto& treatment = added<TMgtEvent>(cows(), &TFrameEvents::NewMgte, 202010);
    auto& scoring = added<TBCS>(cows(), &TFrameEvents::NewBCS, 202010);
    // The starting values differ from those typed below, so an entry kept by mistake shows: 480
    // against 512, 1.5 against 2.5 and 4.0 against 4.5.
    weighing.SetLiveWeight(480.0f);
    treatment.SetRate(1.5f);
    scoring.SetBCS(4.0f);
    auto page = eventsPage(cows());

    auto* weight = dynamic_cast<WeightWidget*>(select(*page, weighing));
    ASSERT_NE(weight, nullptr);
    weight->edtLiveWt->Edit().setText("512");
    // Refresh() shows the event again and drops the pending 512, so TidyUp() has nothing to
    // commit. In the other order the 512 would be stored.
    weight->Model().Refresh();
    weight->Model().TidyUp();
    EXPECT_EQ(weighing.LiveWeight(), 480.0f);

    auto* mgte = dynamic_cast<MgteEventWidget*>(select(*page, treatment));
    ASSERT_NE(mgte, nullptr);
    mgte->edtRate->Edit().setText("2.5");
    mgte->Model().Refresh();
    mgte->Model().TidyUp();
    EXPECT_EQ(treatment.Rate(), 1.5f);

    auto* bcs = dynamic_cast<BCSWidget*>(select(*page, scoring));
    ASSERT_NE(bcs, nullptr);
    bcs->edtBCS->Edit().setText("4.5");
    bcs->Model().Refresh();
    // Choosing another event tidies the detail up.
    select(*page, weighing);
    EXPECT_EQ(scoring.BCS(), 4.0f);
}

// The pop-out image opens the same detail in a side panel of the main window.
TEST_F(EventDetailWidgets, ThePopOutImageOpensTheDetailInASidePanel) {
    makePane();
    // The placement is declared before the scope built on it, so it outlives that scope. The pane
    // is already set by then, as the pop-out opens its panel there.
    RegistryPlacement placement;
    const ViewPlacementScope scope(placement);

    auto page = eventsPage(cows());
    EventPropertiesWidget* detail = select(*page, marchSale());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->imgPopout2->isVisible());
    detail->imgPopout2->click();
    QApplication::processEvents();
    ASSERT_EQ(PanelRegistry().Count(), 1);
    TViewPanel& panel = PanelRegistry().GetPanel(0);
    auto* frame = dynamic_cast<EventDetailFrameWidget*>(panel.Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(&frame->Detail().ClassType(), &TFrameSale::Class());
    // The panel works on the same event object as the page, not on a copy, which is why a change
    // to the sale can reach it below.
    EXPECT_EQ(frame->Detail().SelObject(), &marchSale());
    // Casting the address gives null for a wrong class, which the next line catches; casting the
    // reference would throw.
    auto* shown = dynamic_cast<SaleWidget*>(&frame->DetailWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->lblEventHeader->text().toStdString(), "Sell 10");
    EXPECT_EQ(shown->edtSellAmt->GetText(), "10");
    // The panel's detail pops out no further.
    EXPECT_FALSE(shown->imgPopout2->isVisible());

    // A change reaches the panel's detail through the refresh the window sends every panel.
    marchSale().Sell().SetNumber(11);
    // The new number went straight to the event, so this call has the panel read it again: 11 in
    // place of 10.
    PanelRegistry().Refresh();
    QApplication::processEvents();
    EXPECT_EQ(shown->edtSellAmt->GetText(), "11");
}

}  // namespace
}  // namespace verdane::test
