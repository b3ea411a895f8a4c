/*
 * Drives the detail screens of a mob's arrivals: purchases, transfers in, and opening and closing
 * states. A test takes an event of the standard farm's cows or adds one through the list's New
 * handlers, selects it in a detail and refreshes, then calls the click and validate handlers as a
 * user would and compares the fields with the stored event. Modal windows are replaced by
 * recorders, which a scope object installs, so the scope has to exist before a handler opens the
 * window. A second fixture builds a mob of its own to reach the dry-animals box, which stays
 * hidden for dairy mobs.
 */
#include "screens/18-herd/events/FrameAcquire.h"

#include "../../../herd/MobTestSupport.h"
#include "Common/SharedTypes.h"
#include "Common/UndoClock.h"
#include "Common/VerdanePersist.h"
#include "FrameEventsTestSupport.h"
#include "StandardFarmEvents.h"
#include "farm/General.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "platform/rtl/Random.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "screens/18-herd/events/FrameInitial.h"
#include "screens/18-herd/events/FramePurchase.h"
#include "screens/18-herd/events/FrameTransferIn.h"
#include "screens/18-herd/events/frmReproQuick.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Records what the detail shows in its mating-history window.
class HistoryWindowSpy : public MatingHistoryWindow {
public:
    // Copies the values while the call lasts, so the tests can check them after the list and form
    // are gone. With addMating set it also presses the list's own New item and counts again, which
    // shows whether the list updates itself while the window is open.
    void ShowModal(TFrameDairyMatings& list, const TMatingHistoryForm& form,
                   const TVerdanePalette&) override {
        ++shown;
        caption = form.Caption;
        width = form.Width;
        height = form.Height;
        locked = list.Locked();
        historyOnly = list.HistoryOnly();
        isInitial = list.IsInitial();
        floating = list.IsFloating();
        listed = list.MenuPanel1().Count();
        if (addMating) list.NewMating(NewEventItemIndex("itmNewMating1"));
        listedAfterNew = list.MenuPanel1().Count();
    }
    int shown = 0;
    std::string caption;
    int width = 0;
    int height = 0;
    bool locked = false;
    bool historyOnly = false;
    bool isInitial = false;
    bool floating = false;
    int listed = 0;
    // Set by a test before the window opens; the other fields are results and hold the values of
    // the latest showing, except shown, which counts up.
    bool addMating = false;
    int listedAfterNew = 0;
};

// Answers the quick reproduction dialog: OK or Cancel, with the days it was given.
class ReproQuickAnswer : public ReproQuickWindow {
public:
    // Records the question before answering it, so the stored days are those the dialog opened
    // with. Without pressOK it returns untouched, which the dialog's caller has to take as Cancel.
    void ShowModal(TfrmReproQuick& dialog) override {
        asked.push_back({dialog.Code, dialog.Days(), dialog.Label1(), dialog.edtDaysCaption(),
                         dialog.Label2()});
        if (pressOK) dialog.btnOKClick();
    }
    struct Question {
        TQuickReproCode code;
        std::int32_t days;
        std::string label1;
        std::string daysCaption;
        std::string label2;
    };
    std::vector<Question> asked;
    bool pressOK = true;
};

// Supplies the cows' arrivals and an installed recorder for the mating-history window. The details
// point at events that live in the farm, so a detail must not be used after its event has been
// removed.
class CowsArrivals : public StandardFarmEventsTest {
protected:
    // The cast holds for the cows because their initial event is a purchase; for a mob that starts
    // in another way it would not.
    TPurchase& opening() { return static_cast<TPurchase&>(cows().Events().Initial()); }
    // The first event of the type in the display range.
    template <class Event>
    Event& first(TMobEventType type, std::int32_t month = 0) {
        // Month 0 means any month. The cast is unchecked, so the type asked for must match the
        // template argument.
        for (TMobEvent* event : cows().Events().Display().Events())
            if (event->EventType() == type && (month == 0 || event->MonthCode() == month))
                return static_cast<Event&>(*event);
        // Throwing lets the function return a reference: a farm without the event fails the test
        // at once with a message.
        throw std::runtime_error("no such event");
    }
    template <class Detail>
    std::unique_ptr<Detail> detailOf(TMobEvent& event) {
        // Selecting comes before refreshing, as the refresh fills the fields from the selected
        // event.
        auto detail = std::make_unique<Detail>();
        detail->SetSelObject(&event);
        detail->Refresh();
        return detail;
    }
    // An event added by the list's New handler in that month.
    TMobEvent& added(void (TFrameEvents::*handler)(), std::int32_t month) {
        // Runs the handler as the list's menu would: the mob is selected, the month set, and the
        // event that the handler leaves selected is returned. The month has to be set after the
        // refresh and before the handler.
        m_list.SetSelObject(&cows());
        m_list.Refresh();
        m_list.SetMonthCode(month);
        (m_list.*handler)();
        return *m_list.SelEvent();
    }
    // The pregnant share that a temporary herd made from the opening purchase gives.
    float openingPregnantPercent() {
        TPurchase& arrival = opening();
        // The seed holds for this function alone and is declared before the herd, so it outlives
        // it.
        const RandSeedGuard seed(1);
        THerd herd(&cows());
        // Builds the herd afresh from the stored purchase instead of asking the screen: cells
        // first, then the day of arrival, then the matings, and last the drying off.
        herd.SetNormal(500, 0.15f, 5, 0.15f, arrival.Number());
        herd.SetDay(static_cast<std::int32_t>(std::trunc(arrival.EventDate())));
        herd.ReadFromMatingHistory(arrival.Matings(), 0, arrival.Number(), false);
        herd.AutoDryOff(cows().AutoDryOff(), false);
        // The cast comes before the division, so the fraction is kept; with whole numbers 2 of 3
        // would give 66. The herd must hold animals, or the division is by zero.
        return static_cast<float>(herd.GetPregNum(TDairyState::dsAll)) * 100 /
               herd.GetNumber(TDairyState::dsAll);
    }

    ViewOptionReset m_viewOption;
    HistoryWindowSpy m_window;
    // Takes the recorder by reference, so m_window has to be declared before it and is destroyed
    // after it.
    MatingHistoryWindowScope m_windowScope{m_window};
    TFrameAllEvents m_list;
};

TEST_F(CowsArrivals, TheArrivalsRegisterTheirDetailScreens) {
    // Several event codes may share a screen: 16 and 27 both open the initial state, 17 and 28
    // both the final one.
    EXPECT_EQ(EventDetailClass(1), &TFramePurchase::Class());
    EXPECT_EQ(EventDetailClass(12), &TFrameTransferIn::Class());
    EXPECT_EQ(EventDetailClass(16), &TFrameInitial::Class());
    EXPECT_EQ(EventDetailClass(27), &TFrameInitial::Class());
    EXPECT_EQ(EventDetailClass(17), &TFrameFinal::Class());
    EXPECT_EQ(EventDetailClass(28), &TFrameFinal::Class());
    for (const char* name :
         {"TFrameAcquire", "TFramePurchase", "TFrameTransferIn", "TFrameInitial", "TFrameFinal"})
        EXPECT_TRUE(FindFrameDisplayClass(name)->InheritsFrom(TFrameAcquire::Class())) << name;
}

TEST_F(CowsArrivals, TheOpeningPurchaseShowsTheHerdTheMobStartsWith) {
    auto detail = detailOf<TFramePurchase>(opening());
    EXPECT_EQ(detail->edtNumber().Value, 300);
    EXPECT_EQ(detail->edtWeight().Value, 480);
    EXPECT_EQ(detail->edtWeight().Suffix, "kg");
    EXPECT_FLOAT_EQ(detail->edtBCS().Value, 4.5f);
    EXPECT_EQ(detail->edtBCS().Decimals, 1);
    ASSERT_TRUE(detail->pnlPregVisible());
    ASSERT_EQ(opening().Matings().Count(), 1);
    EXPECT_EQ(opening().Matings().GetMating(0)->MonthCode(), 201910);
    // Worked out apart from the screen. The check that it exceeds 50 keeps the comparison from
    // passing on two zeros.
    const float pregnant = openingPregnantPercent();
    EXPECT_GT(pregnant, 50);
    EXPECT_FLOAT_EQ(detail->edtPregPct().Value, pregnant);
    EXPECT_EQ(detail->edtPregPct().Suffix, "%");
    EXPECT_TRUE(detail->edtPregPct().ReadOnly);

    // Clicking a pregnancy field shows head counts.
    detail->edtPregPctClick();
    // The herd has 300 head, so one percent is 3 animals and a share of 60 would show as 180. The
    // field is rounded to whole animals and loses its percent sign.
    EXPECT_FLOAT_EQ(detail->edtPregPct().Value, std::round(pregnant * 3));
    EXPECT_EQ(detail->edtPregPct().Suffix, "");
    // The opening purchase is not from store: no prices, the actual ones missing.
    for (const TArrivalField* price :
         {&detail->Prices().PricePerKg, &detail->Prices().PricePerHead,
          &detail->Prices().PriceTotal, &detail->Prices().ActualPricePerKg,
          &detail->Prices().ActualPricePerHead, &detail->Prices().ActualPriceTotal})
        EXPECT_EQ(price->Value, 0);
    for (const TArrivalField* actual :
         {&detail->Prices().ActualPricePerKg, &detail->Prices().ActualPricePerHead,
          &detail->Prices().ActualPriceTotal}) {
        EXPECT_TRUE(actual->Missing);
        EXPECT_TRUE(actual->ReadOnly);
    }
    EXPECT_EQ(detail->Prices().PerHeadCaption, "$/head");
    EXPECT_EQ(detail->Prices().OverrideCaption, "Actual");
    // Every mob is a dairy mob: no empty-or-dry box.
    EXPECT_FALSE(detail->edtBuyDry().Visible);
}

TEST_F(CowsArrivals, AnArrivalWithoutAnimalsShowsNoSpreadsAndNoPregnancy) {
    auto& purchase = static_cast<TPurchase&>(added(&TFrameEvents::NewPurchase, 202010));
    ASSERT_EQ(purchase.Number(), 0);
    auto detail = detailOf<TFramePurchase>(purchase);
    // With no animals there is no share to work out; the fields must show 0 and keep the percent
    // sign.
    EXPECT_EQ(detail->edtPregPct().Value, 0);
    EXPECT_EQ(detail->edtLactPct().Value, 0);
    EXPECT_EQ(detail->edtPregPct().Suffix, "%");
    EXPECT_FALSE(detail->pnlCVWt().Visible);
    EXPECT_FALSE(detail->pnlCVBCS().Visible);
    EXPECT_FALSE(detail->pnlPregVisible());
    EXPECT_FALSE(detail->edtWeight().Enabled);
    EXPECT_FALSE(detail->edtBCS().Enabled);
    // A purchase from store: its actual prices may be entered.
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.Missing);
    EXPECT_FALSE(detail->Prices().ActualPricePerHead.ReadOnly);

    // The handler both stores the number and brings the screen up to date: weight, spreads and
    // pregnancy become available without a refresh by the test.
    detail->edtNumberValidate(40);
    EXPECT_EQ(purchase.Number(), 40);
    EXPECT_TRUE(detail->edtWeight().Enabled);
    EXPECT_TRUE(detail->pnlCVWt().Visible);
    EXPECT_TRUE(detail->pnlPregVisible());
    EXPECT_EQ(detail->edtLactPct().Value, 0);

    // The second argument says whether the field was left blank. 1500 a head for 40 head gives the
    // total of 60000, and bold marks the price that was typed, not the one derived from it.
    detail->edtActualPricePerHeadValidate(1500, false);
    EXPECT_TRUE(purchase.ActualPriceExists());
    EXPECT_EQ(purchase.UserField(), TPurchaseUserField::pufPricePerHead);
    EXPECT_EQ(detail->Prices().ActualPriceTotal.Value, 60000);
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.Bold);
    EXPECT_FALSE(detail->Prices().ActualPriceTotal.Bold);
    // A blank entry removes the actual price; the 0 beside it is not stored as a price.
    detail->edtActualPricePerHeadValidate(0, true);
    EXPECT_FALSE(purchase.ActualPriceExists());
}

TEST_F(CowsArrivals, ValuesTheSettersRefuseShowAsStored) {
    auto& purchase = static_cast<TPurchase&>(added(&TFrameEvents::NewPurchase, 202010));
    auto detail = detailOf<TFramePurchase>(purchase);
    detail->edtNumberValidate(40);
    detail->edtBCSValidate(4);
    // Read after number and condition are set, so it is the value that has to survive the
    // refusals.
    const float weight = purchase.LiveWt();
    // Each row sends one value out of range through its handler. The handler must leave the
    // purchase alone and put the stored value back in the field, so the checks are the same for
    // all rows.
    const struct {
        const char* name;
        void (TFrameAcquire::*handler)(float);
        float value;
    } refused[] = {
        {"a negative number", &TFrameAcquire::edtNumberValidate, -5},
        {"a negative live weight", &TFrameAcquire::edtWeightValidate, -1},
        {"a condition score above 10", &TFrameAcquire::edtBCSValidate, 12},
        {"a negative spread", &TFrameAcquire::edtCVWtValidate, -10},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        ((*detail).*r.handler)(r.value);
        EXPECT_EQ(purchase.Number(), 40);
        EXPECT_EQ(detail->edtNumber().Value, 40);
        EXPECT_EQ(detail->edtWeight().Value, weight);
        EXPECT_EQ(detail->edtBCS().Value, 4);
    }
    // The spreads in percent.
    detail->pnlCVWtClick();
    EXPECT_TRUE(detail->edtCVWt().Visible);
    EXPECT_TRUE(detail->pnlCVWt().Lowered);
    EXPECT_EQ(detail->pnlCVWt().Hint, "Hide Spread");
    // The screen works in percent and the purchase in fractions: 12 is stored as 0.12 and shown as
    // 12 again.
    detail->edtCVWtValidate(12);
    EXPECT_FLOAT_EQ(purchase.LiveCV(), 0.12f);
    EXPECT_FLOAT_EQ(detail->edtCVWt().Value, 12);
    // Opening the weight spread must not open the condition spread; that one waits for its own
    // panel.
    EXPECT_FALSE(detail->edtCVBCS().Visible);
    detail->pnlCVBCSClick();
    EXPECT_TRUE(detail->edtCVBCS().Visible);
}

TEST_F(CowsArrivals, TheRunsEditableOpeningStateShowsAndEditsTheOpeningPurchase) {
    auto& state = first<TAcquire>(TMobEventType::etMonthInitial);
    ASSERT_TRUE(state.CanEdit());
    auto detail = detailOf<TFrameInitial>(state);
    // Two events are in play: Initial is the state that was selected, while Acquire, which the
    // fields read and write, is the opening purchase behind it.
    EXPECT_EQ(detail->Acquire(), &opening());
    EXPECT_EQ(detail->Initial(), &state);
    EXPECT_EQ(detail->Title().ObjectName(), "Initial State (2020)");
    EXPECT_TRUE(detail->HideMeans);
    EXPECT_FALSE(detail->edtPostMean().Visible);
    EXPECT_EQ(detail->edtPreMean().Text, detail->edtPostMean().Text);
    EXPECT_TRUE(detail->Editable);
    EXPECT_FALSE(detail->edtNumber().ReadOnly);
    EXPECT_TRUE(detail->DateReadOnly());
    EXPECT_FALSE(detail->pnlCommentVisible());
    EXPECT_TRUE(detail->CommentReadOnly());
    EXPECT_EQ(detail->edtNumber().Value, 300);
    EXPECT_FLOAT_EQ(detail->edtPregPct().Value, openingPregnantPercent());
    EXPECT_TRUE(detail->edtOnceADay().Visible);

    // Typed on the opening state, the number must arrive in the purchase, and the field must read
    // it back from there.
    detail->edtNumberValidate(310);
    EXPECT_EQ(opening().Number(), 310);
    EXPECT_EQ(detail->edtNumber().Value, 310);
    detail->edtOnceADayClick(true);
    EXPECT_TRUE(opening().Matings().OnceADay());
    EXPECT_TRUE(detail->edtOnceADay().Checked);

    // A later month's opening state is the run's: shown as it is, read only.
    auto& july = first<TAcquire>(TMobEventType::etMonthInitial, 202007);
    // The same detail is used again, so this also checks that the redirection to the purchase and
    // the editable state are undone for the next event.
    detail->SetSelObject(&july);
    detail->Refresh();
    EXPECT_EQ(detail->Acquire(), &july);
    EXPECT_FALSE(detail->HideMeans);
    EXPECT_FALSE(detail->Editable);
    EXPECT_TRUE(detail->edtNumber().ReadOnly);
    EXPECT_TRUE(detail->edtBCS().ReadOnly);
    EXPECT_FALSE(detail->edtOnceADay().Enabled);
}

// A mob aged from another on a long-term farm starts as that mob ends: its opening state is the
// run's. The stored link alone, on a short-term farm, leaves it entered.
TEST_F(CowsArrivals, TheOpeningStateOfAMobAgedFromAnotherIsNotEdited) {
    TMob& heifers = *m_farm.Plan()->Enterprises().FindMobByName("1-Year Heifers");
    heifers.SetOpenStateAsString("Cows");
    ASSERT_EQ(heifers.OtherMob(), &cows());
    TAcquire* opening = nullptr;
    // There is no break: if several opening states could be edited, the last would be taken.
    for (TMobEvent* event : heifers.Events().Display().Events())
        if (event->EventType() == TMobEventType::etMonthInitial && event->CanEdit())
            opening = static_cast<TAcquire*>(event);
    ASSERT_NE(opening, nullptr);
    auto detail = detailOf<TFrameInitial>(*opening);
    EXPECT_TRUE(detail->Editable);
    EXPECT_FALSE(detail->edtNumber().ReadOnly);
    // Nothing but the farm's mode changes here, and the selected event stays; the refresh alone
    // has to find that the state is no longer editable.
    m_farm.General().SetLongTerm(true);
    detail->Refresh();
    EXPECT_FALSE(detail->Editable);
    EXPECT_TRUE(detail->edtNumber().ReadOnly);
}

TEST_F(CowsArrivals, AClosingStateIsReadOnly) {
    // The month code is year times 100 plus month, so 202010 is October 2020.
    auto detail = detailOf<TFrameFinal>(first<TAcquire>(TMobEventType::etMonthFinal, 202010));
    EXPECT_EQ(detail->edtNumber().Value, 297);
    for (const TArrivalField* field : {&detail->edtNumber(), &detail->edtWeight(),
                                       &detail->edtBCS(), &detail->edtCVWt(), &detail->edtCVBCS()})
        EXPECT_TRUE(field->ReadOnly);
    EXPECT_FALSE(detail->edtOnceADay().Enabled);
    EXPECT_TRUE(detail->DateReadOnly());
    EXPECT_FALSE(detail->pnlCommentVisible());
    // A closing state has nothing before and after to tell apart, so both counts read the same.
    EXPECT_EQ(detail->edtPreCount().Text, detail->edtPostCount().Text);
    EXPECT_FALSE(detail->Editable);
}

TEST_F(CowsArrivals, ATransferInFromAMobOfTheEnterpriseHidesItsPricesAndKeepsItsNumber) {
    auto& transfer = first<TTransferIn>(TMobEventType::etTransferIn);
    auto detail = detailOf<TFrameTransferIn>(transfer);
    EXPECT_EQ(detail->pnlSource(), "1-Year Heifers");
    EXPECT_FALSE(detail->Prices().LabelsVisible);
    EXPECT_FALSE(detail->InternalLabelsVisible());
    for (const TArrivalField* price :
         {&detail->Prices().PricePerKg, &detail->Prices().PricePerHead,
          &detail->Prices().PriceTotal, &detail->Prices().ActualPricePerKg,
          &detail->Prices().ActualPricePerHead, &detail->Prices().ActualPriceTotal})
        EXPECT_FALSE(price->Visible);
    EXPECT_TRUE(detail->edtNumber().ReadOnly);
    EXPECT_TRUE(detail->DateReadOnly());
    // Its transfer out resolves: live weight, condition and comment may be edited.
    ASSERT_NE(detail->MatchingTransferOut(), nullptr);
    EXPECT_FALSE(detail->edtWeight().ReadOnly);
    EXPECT_FALSE(detail->CommentReadOnly());

    // A press on the pregnancy panel opens the history at once, locked.
    EXPECT_FALSE(detail->pnlPregMouseDown());
    EXPECT_EQ(m_window.shown, 1);
    EXPECT_TRUE(m_window.locked);
    EXPECT_EQ(m_window.caption, "Mating History for Cows");
    detail->pnlPregClick();
    EXPECT_EQ(m_window.shown, 1);
}

TEST_F(CowsArrivals, EditsOfATransferInGoToItsTransferOutAndOneUndoTakesBothBack) {
    auto& transfer = first<TTransferIn>(TMobEventType::etTransferIn);
    auto detail = detailOf<TFrameTransferIn>(transfer);
    TTransferOut* out = detail->MatchingTransferOut();
    ASSERT_NE(out, nullptr);
    // The values of the sending end are read before any edit, to be compared after the undo.
    const std::string comment = out->Comment();
    const float sentWeight = out->ActualSoldLiveWt();
    const float sentPrice = out->ActualPricePerHead();
    // The snapshot is taken first and the mark after it, so the undo goes back to the state before
    // all the edits below.
    m_farm.SaveSnapshot();
    const double mark = UndoNow();

    detail->edtCommentChange("Heifers joining the herd");
    detail->edtCommentExit();
    detail->edtWeightValidate(455);
    detail->edtBCSValidate(4.8f);
    detail->edtActualPricePerHeadValidate(1500, false);
    EXPECT_EQ(transfer.Comment(), "Heifers joining the herd");
    EXPECT_EQ(out->Comment(), "Heifers joining the herd");
    EXPECT_EQ(transfer.LiveWt(), 455);
    EXPECT_EQ(out->ActualSoldLiveWt(), 455);
    EXPECT_FLOAT_EQ(out->ActualSoldBCS(), 4.8f);
    EXPECT_EQ(out->ActualPricePerHead(), 1500);
    EXPECT_TRUE(out->ActualPriceExists());

    // A value the transfer in refuses reaches neither end.
    detail->edtBCSValidate(12);
    // 12 is out of range, so both ends keep 4.8: the transfer out must not take a value that the
    // transfer in turned down.
    EXPECT_FLOAT_EQ(transfer.BCS(), 4.8f);
    EXPECT_FLOAT_EQ(out->ActualSoldBCS(), 4.8f);

    // One undo has to cover both events. The comment kept from the transfer out serves for both,
    // because the two ends carried the same one.
    m_farm.Undo(mark);
    EXPECT_EQ(transfer.Comment(), comment);
    EXPECT_EQ(out->Comment(), comment);
    EXPECT_EQ(out->ActualSoldLiveWt(), sentWeight);
    EXPECT_EQ(out->ActualPricePerHead(), sentPrice);
}

TEST_F(CowsArrivals, QuickOptionsGiveATransferFromOffTheFarmOneCalving) {
    const struct {
        const char* name;
        void (TFrameTransferIn::*item)();
        bool pressOK;
        TQuickReproCode code;
        const char* label1;
        // Days from the arrival to the calving: 7 ahead for cows about to calve, 7 back for cows
        // just calved. The cancelled row does not use it.
        int offset;
    } cases[] = {
        {"about to calve", &TFrameTransferIn::itmAboutToCalveClick, true, TQuickReproCode::qrPreg,
         "Incoming cows are 100% pregnant", 7},
        {"just calved", &TFrameTransferIn::itmJustCalvedClick, true, TQuickReproCode::qrLact,
         "Incoming cows are 100% lactating", -7},
        {"cancelled", &TFrameTransferIn::itmAboutToCalveClick, false, TQuickReproCode::qrPreg,
         "Incoming cows are 100% pregnant", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds a transfer of its own, so no mating from an earlier case is counted.
        auto& transfer = static_cast<TTransferIn&>(added(&TFrameEvents::NewTransferIn, 202010));
        ASSERT_TRUE(transfer.Source().OffFarm());
        transfer.SetNumber(40);
        auto detail = detailOf<TFrameTransferIn>(transfer);
        // From off the farm the number may be typed and the panel offers the quick options.
        EXPECT_FALSE(detail->edtNumber().ReadOnly);
        EXPECT_TRUE(detail->pnlPregMouseDown());
        EXPECT_EQ(m_window.shown, 0);
        EXPECT_EQ(detail->mnuRepro().Item(2).Caption, "     About to Calve...");

        ReproQuickAnswer answer;
        answer.pressOK = c.pressOK;
        const ReproQuickWindowScope scope(answer);
        // Taken before the item is chosen, so a cancelled dialog can be shown to leave the history
        // as it was.
        const int before = transfer.Matings().Count();
        ((*detail).*c.item)();
        ASSERT_EQ(answer.asked.size(), 1u);
        EXPECT_EQ(answer.asked[0].code, c.code);
        EXPECT_EQ(answer.asked[0].days, 7);
        EXPECT_EQ(answer.asked[0].label1, c.label1);
        if (!c.pressOK) {
            EXPECT_EQ(transfer.Matings().Count(), before);
            continue;
        }
        ASSERT_EQ(transfer.Matings().Count(), 1);
        const TDairyMating& mating = *transfer.Matings().GetMating(0);
        // The single mating covers the whole arrival of 40 head, which is what makes it 100%
        // pregnant or lactating.
        EXPECT_EQ(mating.NumMated(), 40);
        // Cutting off the fraction leaves the whole day: an arrival at day 100.5 with an offset of
        // 7 calves on day 107.
        EXPECT_EQ(mating.CalvingDate(), std::trunc(transfer.EventDate()) + c.offset);
    }
}

TEST_F(CowsArrivals, EmptyDryClearsTheHistoryOfATransferFromOffTheFarm) {
    auto& transfer = static_cast<TTransferIn&>(added(&TFrameEvents::NewTransferIn, 202010));
    transfer.SetNumber(40);
    // Gives the transfer a history, calving 20 days after it arrives, so that there is something
    // to clear.
    transfer.Matings().SetAllCalvedOn(40, transfer.EventDate() + 20);
    auto detail = detailOf<TFrameTransferIn>(transfer);
    EXPECT_GT(detail->edtPregPct().Value, 0);
    detail->mnuRepro().Click(1);
    EXPECT_EQ(transfer.Matings().Count(), 0);
    EXPECT_EQ(detail->edtPregPct().Value, 0);
    // Its history opens unlocked from the menu.
    detail->mnuRepro().Click(5);
    EXPECT_EQ(m_window.shown, 1);
    EXPECT_FALSE(m_window.locked);
}

TEST_F(CowsArrivals, TheMatingHistoryWindowEditsTheArrivalsMatingsAndTouchesTheMob) {
    // Set before the detail is made: the window size expected below, 875 by 688, is checked under
    // this screen text setting.
    VerdanePersist().SetScreenText(10);
    auto detail = detailOf<TFramePurchase>(opening());
    m_window.addMating = true;
    detail->pnlPregClick();
    EXPECT_EQ(m_window.shown, 1);
    EXPECT_EQ(m_window.caption, "Mating History for Cows");
    EXPECT_EQ(m_window.width, 875);
    EXPECT_EQ(m_window.height, 688);
    EXPECT_TRUE(m_window.historyOnly);
    EXPECT_TRUE(m_window.isInitial);
    EXPECT_TRUE(m_window.floating);
    EXPECT_FALSE(m_window.locked);
    EXPECT_EQ(m_window.listed, 1);
    // The window's list shows its new mating at once.
    EXPECT_EQ(m_window.listedAfterNew, 2);
    // The list worked on the purchase's own matings, so the new one is stored with it and not in a
    // copy.
    EXPECT_EQ(opening().Matings().Count(), 2);
    ASSERT_NE(detail->FramePreg(), nullptr);
    EXPECT_EQ(detail->frmPreg()->Width, 875);

    // A locked screen locks the list.
    detail->SetLocked(true);
    detail->pnlPregClick();
    EXPECT_TRUE(m_window.locked);

    // The detail shows the next purchase in the same window, not marked as the opening one.
    TMobEvent& purchase = added(&TFrameEvents::NewPurchase, 202010);
    detail->SetLocked(false);
    detail->SetSelObject(&purchase);
    detail->Refresh();
    // Otherwise the recorder would add a mating to this purchase as well.
    m_window.addMating = false;
    detail->pnlPregClick();
    EXPECT_FALSE(m_window.isInitial);
    EXPECT_EQ(m_window.listed, 0);
}

TEST_F(CowsArrivals, ATidyUpCommitsTheFieldBeingTypedIn) {
    auto& purchase = static_cast<TPurchase&>(added(&TFrameEvents::NewPurchase, 202010));
    auto purchaseDetail = detailOf<TFramePurchase>(purchase);
    // Typing alone stores nothing; the value waits in the detail until TidyUp, which is called
    // when no validate handler has run for it.
    purchaseDetail->FieldTyped(TArrivalFieldId::Number, 25);
    purchaseDetail->TidyUp();
    EXPECT_EQ(purchase.Number(), 25);
    purchaseDetail->FieldTyped(TArrivalFieldId::ActualPriceTotal, 9000);
    purchaseDetail->TidyUp();
    EXPECT_EQ(purchase.ActualPriceTotal(), 9000);
    // A validated field leaves nothing to commit.
    purchaseDetail->FieldTyped(TArrivalFieldId::Number, 30);
    // Validating 35 drops the waiting 30. If it did not, the TidyUp would write 30 over the newer
    // number.
    purchaseDetail->edtNumberValidate(35);
    purchaseDetail->TidyUp();
    EXPECT_EQ(purchase.Number(), 35);

    // A transfer in commits number, live weight and condition only.
    auto& transfer = static_cast<TTransferIn&>(added(&TFrameEvents::NewTransferIn, 202010));
    auto transferDetail = detailOf<TFrameTransferIn>(transfer);
    // The same step that stored 9000 for the purchase must leave the transfer without an actual
    // price.
    transferDetail->FieldTyped(TArrivalFieldId::ActualPriceTotal, 9000);
    transferDetail->TidyUp();
    EXPECT_FALSE(transfer.ActualPriceExists());
    transferDetail->FieldTyped(TArrivalFieldId::Number, 12);
    transferDetail->TidyUp();
    EXPECT_EQ(transfer.Number(), 12);
}

// The temporary herd draws its cells' random numbers under a seed of its own: showing an arrival
// leaves the process generator, which the model's runs draw from, where it was.
TEST_F(CowsArrivals, ShowingAnArrivalLeavesTheModelsRandomNumbersAlone) {
    // Made by hand and not with detailOf, which would refresh at once; the refresh has to run
    // under the seed set further down.
    auto detail = std::make_unique<TFramePurchase>();
    detail->SetSelObject(&opening());
    double expected = 0;
    {
        // Notes the first number that seed 4242 gives. The block ends the guard before the second
        // one starts from the same seed.
        const RandSeedGuard seed(4242);
        expected = Random();
    }
    const RandSeedGuard seed(4242);
    detail->Refresh();
    // If the refresh had drawn from the process generator, this would be a later number of the
    // sequence and not the first.
    EXPECT_EQ(Random(), expected);
}

// Stands in for a beef mob, which this program never makes: every mob is a dairy mob.
class BeefLikeMob : public TDairy {
public:
    using TDairy::TDairy;
    // Changes the species and nothing else, so the mob still behaves as a dairy mob wherever the
    // species is not asked for.
    TSpecies Species() const override { return TSpecies::spBeef; }
};

// Builds a mixed-age mob with one purchase whose dry flag is set, and leaves the farm's mode to
// the test.
class BeefPurchase : public MobFixture {
protected:
    BeefPurchase() {
        auto mob = std::make_unique<BeefLikeMob>(&m_enterprise->Mobs());
        // The enterprise's list takes over the mob, so the raw pointer is for use only and must
        // not be deleted. The cast is right because the object was made as this type just above.
        m_beef = static_cast<BeefLikeMob*>(m_enterprise->Mobs().Add(std::move(mob)));
        m_beef->SetMixedAge(true);
        m_purchase = static_cast<TPurchase*>(m_beef->Events().AddEvent(TPurchase::Info));
        m_purchase->SetEventDate(date(2020, 10, 16));
        m_purchase->SetBuyDry(true);
    }
    ViewOptionReset m_viewOption;
    BeefLikeMob* m_beef = nullptr;
    TPurchase* m_purchase = nullptr;
};

// A mixed-age beef mob of a long-term farm buys no dry animals only: the model reads the flag as
// false and the view shows that, disabled, without writing the farm.
TEST_F(BeefPurchase, ALongTermMixedAgeBeefMobReadsBuyDryAsFalseAndKeepsTheFlag) {
    TFramePurchase detail;
    detail.SetSelObject(m_purchase);
    detail.Refresh();
    EXPECT_TRUE(detail.edtBuyDry().Visible);
    EXPECT_TRUE(detail.edtBuyDry().Enabled);
    EXPECT_TRUE(detail.edtBuyDry().Checked);

    m_farm.General().SetLongTerm(true);
    ASSERT_TRUE(m_beef->LongTerm());
    // The stored flag is still true; the getter works out its answer from the mob and the farm's
    // mode at the time of reading.
    EXPECT_FALSE(m_purchase->BuyDry());
    detail.Refresh();
    EXPECT_FALSE(detail.edtBuyDry().Enabled);
    EXPECT_FALSE(detail.edtBuyDry().Checked);

    // The refresh wrote nothing: the stored flag is there again in short-term mode.
    m_farm.General().SetLongTerm(false);
    EXPECT_TRUE(m_purchase->BuyDry());
    // Long-term mode alone is not enough: without mixed age the getter returns the stored flag
    // again.
    m_beef->SetMixedAge(false);
    m_farm.General().SetLongTerm(true);
    EXPECT_TRUE(m_purchase->BuyDry());
}

}  // namespace
}  // namespace verdane::test
