/*
 * Exercises the events section of a monthly report, from single events up to a full fill out of a
 * plan. The first three tests work on free-standing report objects, change events by hand and call
 * BuildRows before they read rows. The fixture tests build a farm with one dairy mob, add dated
 * events to the mob, refresh its event sets and fill the report, which then sorts them into lists
 * such as sales and purchases. The report's month codes have to be set before the fill, as they
 * decide which events are taken.
 */
#include "reports/MonthlyReportEvents.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/Weight.h"
#include "platform/rtl/DateTime.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Returns the row texts of one comment and checks on the way that row 0 alone is marked First and
// that each row points back to its event. The checks are EXPECT, since the fatal ASSERT forms
// cannot be used in a function that returns a value.
std::vector<std::string> commentRows(const std::string& comment) {
    TMonthlyReportEvent event(nullptr);
    event.SetComment(comment);
    event.BuildRows();
    std::vector<std::string> rows;
    for (int i = 0; i < event.RowCount(); ++i) {
        EXPECT_EQ(event.GetRow(i)->First, i == 0);
        EXPECT_EQ(event.GetRow(i)->Parent, &event);
        rows.push_back(event.GetRow(i)->Comment);
    }
    return rows;
}

TEST(MonthlyReportEvent, CommentsSplitIntoRowsOfAtMost31Characters) {
    const std::string forty(40, 'c');
    // With no space to break at, 40 characters are cut hard into 31 and 9.
    EXPECT_EQ(commentRows(forty),
              (std::vector<std::string>{forty.substr(0, 31), forty.substr(31)}));
    const std::string letters = "abcdefghijklmnopqrstu";
    // These 25 characters would fit in one row, yet they break at the space after the 21st, and
    // the space is kept at the head of the second row.
    EXPECT_EQ(commentRows(letters + " abc"), (std::vector<std::string>{letters, " abc"}));
    // An empty comment still gives one row, so an event without a comment is not lost from the row
    // walk.
    EXPECT_EQ(commentRows(""), std::vector<std::string>{""});
    // At 21 characters in all this stays whole, although it has spaces at which it could break.
    EXPECT_EQ(commentRows("short words only here"),
              std::vector<std::string>{"short words only here"});
}

TEST(MonthlyReportEvent, DatesOfASpanAndOfADay) {
    TMonthlyReportEvent event(nullptr);
    event.SetDate1(EncodeDate(2020, 6, 1));
    event.SetDate2(EncodeDate(2020, 6, 30));
    EXPECT_EQ(event.DateAsString(), "1-30 Jun 20");
    // Equal dates switch to the form of a single day, which pads the day to two digits where the
    // span writes a bare 1.
    event.SetDate2(event.Date1());
    EXPECT_EQ(event.DateAsString(), "01 Jun 20");
}

TEST(MonthlyReportAllEvents, TheRowWalkShowsFiveListsWithHeadersTotalsAndBlanks) {
    TMonthlyReportAllEvents events(nullptr);
    events.BuildRows();
    // Each of the five lists has a header and a total, with four blanks between them: 5 * 2 + 4 =
    // 14.
    ASSERT_EQ(events.RowCount(), 14);
    const TEventRowStatus expected[] = {TEventRowStatus::ersHeader, TEventRowStatus::ersTotal,
                                        TEventRowStatus::ersBlank};
    TMonthlyReportEventList* shown[] = {&events.Births(), &events.Deaths(), &events.Purchases(),
                                        &events.Sales(), &events.TransfersOut()};
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(events.GetRowStatus(row), expected[row % 3]);
        // A blank row belongs to the list above it: row 2 is still Births, as 2 / 3 = 0.
        EXPECT_EQ(events.GetRow(row).List, shown[row / 3]);
        EXPECT_EQ(events.GetRow(row).Row, nullptr);
    }
    EXPECT_EQ(events.GetRow(14).List, nullptr);

    TMonthlyReportEvent& sale = *events.Sales().AddEvent();
    sale.SetComment(std::string(40, 'c'));
    sale.SetNumber(4);
    events.Sales().AddEvent()->SetNumber(6);
    // This event must not change the row count, because the walk leaves out the transfers in.
    events.TransfersIn().AddEvent();
    events.BuildRows();
    EXPECT_EQ(events.RowCount(), 17)
        << "two rows of one sale, one of the other; none of transfers in";
    // The three empty lists before Sales take three rows each, so its header is row 9.
    EXPECT_EQ(events.GetRowStatus(9), TEventRowStatus::ersHeader);
    EXPECT_EQ(events.GetRow(10).Row, sale.GetRow(0));
    EXPECT_EQ(events.GetRow(11).Row, sale.GetRow(1));
    EXPECT_EQ(events.GetRowStatus(12), TEventRowStatus::ersData);
    EXPECT_EQ(events.GetRowStatus(13), TEventRowStatus::ersTotal);
    // The total adds 4 + 6 by event; the first sale counts once although it fills two rows.
    EXPECT_EQ(events.Sales().TotNumber(), 10);
    EXPECT_EQ(events.Sales().Caption, "Sales");
    EXPECT_EQ(events.TransfersOut().Caption, "Transfers Out (From)");
    EXPECT_EQ(events.Births().CommentCaption, "");
}

// A farm of one dairy mob of 100 cows whose season starts in June 2020, and its current report
// of July.
class EventsFill : public ::testing::Test {
protected:
    EventsFill() {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto& enterprise = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_cows = static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_cows->Names().SetByCode(202006, "Cows");
        m_cows->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_cows->Events().Initial().SetNumber(100);
        m_cows->Events().Initial().SetLiveWt(480);
        report().SetCode1(202007);
        report().SetCode2(202007);
    }
    TMonthlyReport& report() { return m_farm.Plan()->MonthlyReports().Current(); }
    template <class Event>
    Event& add(TMobEventType type, int day) {
        // The cast is unchecked, so Event has to be the class that belongs to type. Callers set
        // the remaining fields through the returned reference, after the sets were refreshed.
        auto& event = static_cast<Event&>(*m_cows->Events().AddEventByType(type));
        event.SetEventDate(EncodeDate(2020, 7, day));
        m_cows->Events().RefreshSets();
        return event;
    }

    // m_farm is initialised from m_root, so m_root has to stay declared before it.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_cows = nullptr;
};

TEST_F(EventsFill, SalesPurchasesAndDeathsOfTheRangeAreListed) {
    auto& store = add<TSale>(TMobEventType::etSale, 5);
    store.SetSaleDest(TSaleDest::sdStore);
    store.Sell().SetNumber(10);
    store.SetComment("Culls");
    // A sale to a transfer is still listed under Sales, not under TransfersOut, but with an empty
    // destination, and this comment text does not reach the report.
    auto& transferSale = add<TSale>(TMobEventType::etSale, 6);
    transferSale.SetSaleDest(TSaleDest::sdTransfer);
    transferSale.Sell().SetNumber(2);
    transferSale.SetComment("(edit via numbers screen)");
    add<TWeight>(TMobEventType::etWeight, 7).SetLiveWeight(470);
    // Neither the weighing nor the dry-off becomes a sale, even though the dry-off has a sell
    // number of 5.
    auto& dryOff = add<TNewDryOff>(TMobEventType::etNewDryOff, 8);
    dryOff.Sell().SetNumber(5);
    auto& purchase = add<TPurchase>(TMobEventType::etPurchase, 9);
    purchase.SetNumber(3);
    purchase.SetLiveWt(450);
    // Added after the others but dated the 1st, it comes out first in the list, which shows that
    // events are listed by date and not in the order they were added.
    auto& works = add<TSale>(TMobEventType::etSale, 1);
    works.SetSaleDest(TSaleDest::sdWorks);
    works.Sell().SetNumber(1);
    // Built without the add helper, which puts its events in July.
    auto& august = static_cast<TSale&>(*m_cows->Events().AddEventByType(TMobEventType::etSale));
    august.SetEventDate(EncodeDate(2020, 8, 3));
    august.Sell().SetNumber(4);
    m_cows->Events().RefreshSets();

    report().Fill(*m_farm.Plan());
    TMonthlyReportAllEvents& events = report().Events();
    ASSERT_EQ(events.Sales().Count(), 3) << "July's sales alone";
    std::vector<std::string> dests, comments;
    for (int i = 0; i < 3; ++i) {
        TMonthlyReportEvent& sale = *events.Sales().GetEvent(i);
        EXPECT_EQ(sale.Mob(), "Cows");
        EXPECT_EQ(sale.Date1(), sale.Date2());
        dests.push_back(sale.Dest());
        comments.push_back(sale.Comment());
    }
    EXPECT_EQ(dests, (std::vector<std::string>{"Works", "Store", ""}));
    EXPECT_EQ(comments, (std::vector<std::string>{"", "Culls", ""}));
    EXPECT_EQ(events.Sales().GetEvent(1)->Number(), 10);
    EXPECT_GT(events.Sales().GetEvent(1)->Weight(), 0.0f);
    ASSERT_EQ(events.Purchases().Count(), 1);
    EXPECT_EQ(events.Purchases().GetEvent(0)->Number(), 3);
    EXPECT_EQ(events.Purchases().GetEvent(0)->Weight(), 450.0f);
    EXPECT_EQ(events.Deaths().Count(), 0);
    EXPECT_EQ(events.TransfersOut().Count(), 0);
    EXPECT_EQ(events.TransfersIn().Count(), 0);
    EXPECT_EQ(events.Births().Count(), 0);
    EXPECT_EQ(events.Sales().ValueCaption, "Value ($/hd)");

    // A range that ends before it starts is its first month.
    report().SetCode2(202006);
    report().Fill(*m_farm.Plan());
    // Still three and not six: a second fill replaces what the first one listed.
    EXPECT_EQ(events.Sales().Count(), 3);
}

TEST_F(EventsFill, ThePoundSignOfTheUnitedKingdom) {
    m_farm.Context().SetRegion(11);
    report().Fill(*m_farm.Plan());
    // The two escaped bytes are the pound sign in UTF-8; the slash after them is no hex digit and
    // so ends the escape.
    EXPECT_EQ(report().Events().Purchases().ValueCaption, "Value (\xC2\xA3/hd)");
    EXPECT_EQ(report().Events().Sales().ValueCaption, "Value (\xC2\xA3/hd)");
}

}  // namespace
}  // namespace verdane::test
