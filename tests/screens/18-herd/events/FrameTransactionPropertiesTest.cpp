/*
 * Exercises the event detail and transaction detail screens without a visible window. A test adds
 * a dated event to the mob, hands it to a detail through SetSelObject and reads back the labels,
 * date bounds, plots and edits the screen would show. The details hold the event by address, so
 * edits made through a screen are checked on the event itself. The chosen view is shared by the
 * whole process, so it has to be reset around the tests.
 */
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include "Common/VerdanePalette.h"
#include "FrameEventsTestSupport.h"
#include "herd/EventSet.h"
#include "herd/Hist.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "platform/rtl/ProcessState.h"
#include "plot/HistPlot.h"
#include "screens/18-herd/events/FrameEventProperties.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class EventDetailTest : public MobFixture {
protected:
    // The name is entered at month code 202006, and the header test expects it for a sale in July
    // 2020.
    EventDetailTest() { m_mob->Names().SetByCode(202006, "Cows"); }

    // AddEvent hands back a more general type; the cast holds because Event::Info asks for this
    // very class. The date must be set before RefreshSets, so that the sets are rebuilt with the
    // event in its final month.
    template <class Event>
    Event& add(double when) {
        auto& event = static_cast<Event&>(*events().AddEvent(Event::Info));
        event.SetEventDate(when);
        events().RefreshSets();
        return event;
    }

    ScratchSettings settings;
    // Resets the view on construction and again on destruction. GoogleTest builds a new fixture
    // for each test, so a view chosen in one cannot leak into the next.
    ViewOptionReset viewOption;
};

TEST_F(EventDetailTest, TheHeaderDateAndIdentityComeFromTheEvent) {
    TSale& sale = add<TSale>(date(2020, 7, 9));
    TFrameEventProperties detail;
    detail.SetSelObject(&sale);
    EXPECT_EQ(detail.lblEventHeader(), sale.Caption());
    EXPECT_EQ(detail.lblEventMob(), "Cows");
    EXPECT_EQ(detail.lblUID(), std::to_string(sale.UID()));
    EXPECT_EQ(detail.DateValue(), date(2020, 7, 9));
    // The bounds are the first and last day of a twelve-month run.
    EXPECT_EQ(detail.DateMin(), date(2020, 6, 1));
    EXPECT_EQ(detail.DateMax(), date(2021, 5, 31));
    EXPECT_FALSE(detail.DateReadOnly());
    EXPECT_TRUE(sale.IsCurrent());
    EXPECT_EQ(detail.ScreenColor(), detail.Palette().Properties.Face());
    EXPECT_EQ(detail.EventHeaderShadow(), DarkenColor(0xE0E0E0, 30));
    EXPECT_EQ(detail.EventHeaderHighlight(), LightenColor(0xE0E0E0, 30));
    EXPECT_NE(detail.EventHeaderShadow(), detail.EventHeaderHighlight());

    detail.SetLocked(true);
    EXPECT_TRUE(detail.DateReadOnly());
    detail.SetLocked(false);
    // The lock is lifted first, so only the event's own edit flag can make the date read-only
    // here. Unlike SetLocked, that flag is set behind the detail's back and needs a Refresh to be
    // picked up.
    sale.SetCanEdit(false);
    detail.Refresh();
    EXPECT_TRUE(detail.DateReadOnly());
}

TEST_F(EventDetailTest, TheSameDateLeavesTheEventAlone) {
    TSale& sale = add<TSale>(date(2020, 7, 9));
    TFrameEventProperties detail;
    detail.SetSelObject(&sale);
    // Copied by value, because a real date change gives the same sale object a new UID.
    const std::int32_t uid = sale.UID();
    detail.edtDateValidate(date(2020, 7, 9));
    EXPECT_EQ(sale.UID(), uid);
    EXPECT_EQ(sale.EventDate(), date(2020, 7, 9));

    detail.edtDateValidate(date(2020, 8, 3));
    EXPECT_NE(sale.UID(), uid);
    EXPECT_EQ(sale.EventDate(), date(2020, 8, 3));
    // The sale must leave its old month as well as enter the new one: July drops to 0 and August
    // holds 1.
    EXPECT_EQ(events().GetMonthByCode(202007, 0).Count(), 0);
    EXPECT_EQ(events().GetMonthByCode(202008, 0).Count(), 1);
}

// Both details show the same sale, so the earlier floor comes from the detail's mating flag and
// not from the kind of event: June 2020 less three years is June 2017.
TEST_F(EventDetailTest, AMatingDetailAcceptsDatesThreeYearsBeforeTheRun) {
    TSale& sale = add<TSale>(date(2020, 7, 9));
    MatingLikeDetail mating;
    mating.SetSelObject(&sale);
    EXPECT_EQ(mating.DateMin(), date(2017, 6, 1));
    TFrameEventProperties plain;
    plain.SetSelObject(&sale);
    EXPECT_EQ(plain.DateMin(), date(2020, 6, 1));
}

TEST_F(EventDetailTest, ThePanelIsCentredNinePixelsFromTheTop) {
    TFrameEventProperties detail;
    // An odd surplus pins the rounding: 101 spare pixels halve to 50, not 51.
    detail.placePanel(detail.PanelBackWidth() + 101);
    EXPECT_EQ(detail.PanelBackLeft(), 50);
    EXPECT_EQ(TFrameEventProperties::PanelBackTop, 9);
    EXPECT_EQ(detail.DefaultWidth(), detail.PanelBackWidth() + 2);
    EXPECT_EQ(detail.DefaultHeight(),
              detail.PanelBackHeight() + TFrameEventProperties::CaptionButtonHeight() + 2);
    EXPECT_FALSE(detail.Sizeable());
}

// The third argument of SetNormal is the head count. Before the purchase 40 animals have a weight
// but only 30 a calving spread, so the other 10 get the starred part. Afterwards both counts are
// 40 and no star appears.
TEST_F(EventDetailTest, TheCalvingViewCountsTheEmptyDriesApart) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    purchase.HistPreLwt().SetNormal(450, 45, 40);
    purchase.HistPreSpread().SetNormal(6, 2, 30);
    purchase.HistPostLwt().SetNormal(450, 45, 40);
    purchase.HistPostSpread().SetNormal(6, 2, 40);
    TFrameTransactionProperties detail;
    detail.SetSelObject(&purchase);
    // Must come before SetViewOption, since a view that is not on offer is not taken up.
    detail.SetCanShowCalving(true);
    detail.SetViewOption(2);
    ASSERT_EQ(detail.ViewOption(), 2);
    EXPECT_EQ(detail.edtPreCount().Text, "30 + 10*");
    EXPECT_EQ(detail.edtPostCount().Text, "40");
    EXPECT_TRUE(detail.lblEmptyDryVisible());

    detail.SetViewOption(0);
    EXPECT_EQ(detail.edtPreCount().Text, "40");
    EXPECT_FALSE(detail.lblEmptyDryVisible());
    EXPECT_NE(detail.edtPreMean().Text.find(" kg"), std::string::npos);
}

TEST_F(EventDetailTest, AnEmptyHistogramsMeanIsZeroWithoutUnit) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    purchase.HistPostLwt().SetNormal(450, 45, 40);
    TFrameTransactionProperties detail;
    detail.SetSelObject(&purchase);
    EXPECT_EQ(detail.edtPreCount().Text, "0");
    EXPECT_EQ(detail.edtPreMean().Text.find("kg"), std::string::npos);
    // stod reads the leading number and throws if there is none, so the text must hold a zero and
    // not be blank.
    EXPECT_EQ(std::stod(detail.edtPreMean().Text), 0.0);
    EXPECT_NE(detail.edtPostMean().Text.find(" kg"), std::string::npos);

    detail.HideMeans = true;
    detail.Refresh();
    EXPECT_FALSE(detail.edtPostMean().Visible);
    EXPECT_FALSE(detail.edtPostCount().Visible);
    EXPECT_TRUE(detail.edtPreMean().Visible);
    EXPECT_FALSE(detail.lblAfter1Visible());
}

TEST_F(EventDetailTest, AMobOutsideTheCowModelShowsOnlyTheWeightView) {
    // Stored before the detail exists. The detail keeps reporting option 1 although that toggle is
    // disabled, while the plot shown falls back to weight.
    SetTransactionViewOption(1);
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    ASSERT_FALSE(m_mob->GetZevareCountry(purchase.MonthCode(), false));
    TFrameTransactionProperties detail;
    detail.SetSelObject(&purchase);
    EXPECT_FALSE(detail.pnlShowVisible());
    EXPECT_TRUE(detail.Toggle(0).Enabled);
    EXPECT_FALSE(detail.Toggle(1).Enabled);
    EXPECT_FALSE(detail.Toggle(2).Enabled);
    EXPECT_EQ(detail.ViewOption(), 1);
    EXPECT_TRUE(detail.PlotVisible(0));
    EXPECT_FALSE(detail.PlotVisible(1));
    EXPECT_FALSE(detail.PlotVisible(2));
    EXPECT_EQ(detail.ViewOptionCount(), 1);
}

// Colour belongs to the histogram and not to its drawing slot: the incoming detail puts after in
// slot 1, the outgoing one puts before there, and each keeps its colour. The values are ordered
// blue, green, red, so 0xF0CAA6 has F0 as its blue.
TEST_F(EventDetailTest, BeforeIsMoneyGreenAndAfterSkyBlueWhicheverIsDrawnFirst) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    TFrameTransactionProperties incoming;
    incoming.SetSelObject(&purchase);
    THistPlot& in = incoming.Plot(0);
    EXPECT_EQ(in.Hist1(), &purchase.HistPostLwt());
    EXPECT_EQ(in.Color1(), TColor{0xF0CAA6});
    EXPECT_EQ(in.Hist2(), &purchase.HistPreLwt());
    EXPECT_EQ(in.Color2(), TColor{0xC0DCC0});
    EXPECT_FALSE(in.FollowsChanges());

    OutgoingDetail outgoing;
    outgoing.SetSelObject(&purchase);
    THistPlot& out = outgoing.Plot(0);
    EXPECT_EQ(out.Hist1(), &purchase.HistPreLwt());
    EXPECT_EQ(out.Color1(), TColor{0xC0DCC0});
    EXPECT_EQ(out.Hist2(), &purchase.HistPostLwt());
    EXPECT_EQ(out.Color2(), TColor{0xF0CAA6});
    EXPECT_TRUE(outgoing.Plot(2).Verdane());
}

TEST_F(EventDetailTest, TheCompactFormShowsThePlotsAlone) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    TFrameTransactionProperties detail;
    detail.SetSelObject(&purchase);
    EXPECT_TRUE(detail.pnlCommentVisible());
    EXPECT_TRUE(detail.pnlBottomRightVisible());
    // A plain field, so nothing changes on screen until Refresh.
    detail.HalfHeight = true;
    detail.Refresh();
    EXPECT_FALSE(detail.pnlCommentVisible());
    EXPECT_FALSE(detail.pnlBottomRightVisible());
    EXPECT_TRUE(detail.PlotVisible(0));
}

TEST_F(EventDetailTest, TheViewOptionOutlivesTheScreen) {
    {
        TFrameTransactionProperties detail;
        EXPECT_EQ(detail.ViewOption(), 0);
        detail.SetViewOption(1);
        // Still 0, because the body condition view has not been offered yet; the same call
        // succeeds once it has.
        EXPECT_EQ(detail.ViewOption(), 0);
        detail.SetCanShowBCS(true);
        detail.SetViewOption(1);
        EXPECT_EQ(detail.ViewOption(), 1);
        EXPECT_TRUE(detail.Toggle(1).Down);
        EXPECT_TRUE(detail.pnlShowVisible());
    }
    EXPECT_EQ(TransactionViewOption(), 1);
    // Built after the first detail is destroyed, and without offering the view again, so the 1 can
    // only come from the process-wide value.
    TFrameTransactionProperties next;
    EXPECT_EQ(next.ViewOption(), 1);
}

// Uses no fixture, so ResetAllProcessState alone has to clear the option.
TEST(TransactionViewOption, TheProcessResetPutsItBackAtWeight) {
    SetTransactionViewOption(2);
    ResetAllProcessState();
    EXPECT_EQ(TransactionViewOption(), 0);
    EXPECT_EQ(TFrameTransactionProperties().ViewOption(), 0);
}

TEST_F(EventDetailTest, TheCommentIsStoredOnExitAndAtTidyUp) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 9));
    purchase.SetComment("old");
    TFrameTransactionProperties detail;
    detail.SetSelObject(&purchase);
    EXPECT_EQ(detail.CommentText(), "old");
    EXPECT_FALSE(detail.CommentReadOnly());
    detail.edtCommentExit();
    EXPECT_EQ(purchase.Comment(), "old");
    detail.edtCommentChange("new");
    // The edit is never left after the change, so TidyUp has to store the pending text.
    detail.TidyUp();
    EXPECT_EQ(purchase.Comment(), "new");
    detail.SetLocked(true);
    EXPECT_TRUE(detail.CommentReadOnly());
}

}  // namespace
}  // namespace verdane::test
