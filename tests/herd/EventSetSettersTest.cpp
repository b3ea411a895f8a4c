/*
 * Checks how the setters of an event set turn a wanted total into changes of single events: which
 * event gives way, when a new one is added and on what date. The fixture plugs run() into the
 * mob's period list, so a read that needs fresh results walks the events day by day and writes
 * back what the disposals took. An edit makes those results stale, and a later read runs the herd
 * again. Tests that count runs read a total before they save m_runs, so that a run still pending
 * is not counted as the setter's.
 */
#include "MobPeriodTestSupport.h"
#include "herd/Death.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t June = 202006;
constexpr std::int32_t July = 202007;

// A mob of 100 head whose herd run is a small stand-in: one period a day, each head count
// the day's opening less what the day's disposals take (all, or their number, as far as the
// head goes) plus what its acquisitions bring. It counts its runs and can be made to fail.
class EventSetSettersTest : public MobFixture {
protected:
    // Lists of single units arrive with an index of zero or more and are left unfilled, so the
    // tests here rest on whole-mob figures.
    EventSetSettersTest() {
        events().Initial().SetNumber(100);
        events().RefreshSets();
        m_mob->MobPeriods().SetOnFill([this](TPeriodList& list) {
            if (list.UnitIndex() < 0) run(static_cast<TMobPeriodList&>(list));
        });
    }

    // Carries the head from day to day: the opening is taken before the day's events, and the
    // closing head is the next day's opening. With 100 head, a purchase of 10 and a sale of 4 on
    // one day, the period opens at 100 and closes at 106. SetSold hands the number taken back to
    // the disposal, which is where the sale totals come from.
    void run(TMobPeriodList& list) {
        ++m_runs;
        // The throw comes after the count and before the list is cleared, so a failed run is
        // counted and leaves the old periods in place.
        if (m_failRun) throw std::runtime_error("run failed");
        // As the cluster does, the run's own writes do not make the results stale.
        SuppressGuard quiet(*m_mob);
        // Without this a second run would add its days behind those of the first.
        list.Clear();
        std::int32_t head = events().Initial().Number();
        const TEventSet& all = events().All();
        std::size_t next = 0;
        const double first = m_farm.FarmCal()->Run()->StartDate();
        const double last = m_farm.FarmCal()->Run()->EndDate();
        for (double day = first; day <= last; ++day) {
            const std::int32_t opening = head;
            // The index carries over between days, so an event is applied once. This relies on the
            // set holding its events in date order. One dated before the run starts is applied on
            // the first day.
            for (; next < all.Events().size() && all.GetEvent(next)->EventDate() <= day; ++next) {
                TMobEvent* event = all.GetEvent(static_cast<int>(next));
                if (auto* acquisition = dynamic_cast<TAcquire*>(event)) {
                    head += acquisition->Number();
                } else if (auto* disposal = dynamic_cast<TDisposeEvent*>(event)) {
                    const TSaleRule& sell = disposal->Sell();
                    // A verb other than these two takes no head.
                    const std::int32_t wanted = sell.Verb() == TSaleVerb::svAll      ? head
                                                : sell.Verb() == TSaleVerb::svNumber ? sell.Number()
                                                                                     : 0;
                    // Keeps the head from going below zero: a sale of 30 with 10 left takes 10.
                    const std::int32_t taken = std::min(head, wanted);
                    disposal->SetSold(taken);
                    head -= taken;
                }
            }
            TMobPeriod& period = list.Add();
            period.SetStartDate(day);
            period.SetEndDate(day);
            // The whole head is booked under Dry(), as these tests do not tell the groups of a
            // period apart.
            period.Dry().SetInitialNumber(opening);
            period.Dry().SetNumberTot(head);
        }
        list.RefreshSets();
    }

    TEventSet& month(std::int32_t code, std::int32_t subCode = 0) {
        return events().GetMonthByCode(code, subCode);
    }
    // The sets are rebuilt after the date is set, because the date decides which month and third
    // hold the event. Verb and number stay as the new event has them.
    template <class T>
    T& add(double when) {
        auto& event = *static_cast<T*>(events().AddEvent(T::Info));
        event.SetEventDate(when);
        events().RefreshSets();
        return event;
    }
    TPurchase& purchase(double when, std::int32_t number) {
        TPurchase& event = add<TPurchase>(when);
        event.SetNumber(number);
        return event;
    }
    TSale& sale(double when, std::int32_t number) {
        TSale& event = add<TSale>(when);
        event.Sell().SetVerb(TSaleVerb::svNumber);
        event.Sell().SetNumber(number);
        return event;
    }
    // Keeps the order of the set, which the tests use to tell earlier from later events. The cast
    // also lets through classes derived from T.
    template <class T>
    std::vector<T*> eventsOf(const TEventSet& set) {
        std::vector<T*> out;
        for (TMobEvent* event : set.Events())
            if (auto* typed = dynamic_cast<T*>(event)) out.push_back(typed);
        return out;
    }

    int m_runs = 0;
    bool m_failRun = false;
};

// With no purchase to raise, the setter has to add one, and it dates it on the first day of the
// set.
TEST_F(EventSetSettersTest, PurchasesOfAnEmptyMonthAreBoughtOnItsFirstDay) {
    month(July).SetPurchaseNumber(0, 20);
    const auto purchases = eventsOf<TPurchase>(month(July));
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->Number(), 20);
    EXPECT_EQ(purchases[0]->EventDate(), date(2020, 7, 1));
    EXPECT_EQ(month(July).GetPurchaseNumber(0), 20);
}

// Two purchases of 10 make 20. For 15 the later one drops to 5; for 5 it drops to 0 and the
// earlier one to 5. For 25 the missing 5 go onto the later one rather than into a new event. A
// purchase brought down to 0 is kept in the list.
TEST_F(EventSetSettersTest, LowerPurchasesGiveWayLatestFirstAndStay) {
    struct Case {
        const char* name;
        std::int32_t target;
        std::int32_t earlier;
        std::int32_t later;
    };
    const Case cases[] = {
        {"to 15", 15, 10, 5}, {"to 5", 5, 5, 0}, {"to 0", 0, 0, 0}, {"to 25", 25, 10, 15}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Removes the two purchases of the row before, which would otherwise count towards this
        // row's total.
        month(July).DeleteAll();
        TPurchase& earlier = purchase(date(2020, 7, 5), 10);
        TPurchase& later = purchase(date(2020, 7, 20), 10);
        month(July).SetPurchaseNumber(0, row.target);
        EXPECT_EQ(earlier.Number(), row.earlier);
        EXPECT_EQ(later.Number(), row.later);
        EXPECT_EQ(eventsOf<TPurchase>(month(July)).size(), 2u);
    }
}

TEST_F(EventSetSettersTest, AShortfallOfTransfersInIsOneNewTransferIn) {
    month(July).SetTransferInNumber1(0, 7);
    const auto transfers = eventsOf<TTransferIn>(month(July));
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]->Number(), 7);
    EXPECT_EQ(transfers[0]->EventDate(), date(2020, 7, 1));
}

// Sales are added at the other end of the month from purchases, on 31 July.
TEST_F(EventSetSettersTest, SalesOfAnEmptyMonthAreSoldByNumberOnItsLastDay) {
    month(July).SetSaleNumber(0, 5);
    const auto sales = eventsOf<TSale>(month(July));
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->EventDate(), date(2020, 7, 31));
    EXPECT_EQ(sales[0]->Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(sales[0]->Sell().Number(), 5);
    EXPECT_EQ(month(July).GetSaleNumber(0), 5);
}

// At the start the first sale takes all 100 and the second gets none of its 30. Without a run
// after the first is cut to 40, the second would still show 0 sold and the target would look met,
// while the next run would sell 40 + 30 = 70.
TEST_F(EventSetSettersTest, EachChangedSaleIsRunBeforeTheNextIsTouched) {
    TSale& first = add<TSale>(date(2020, 7, 3));
    first.Sell().SetVerb(TSaleVerb::svAll);  // the whole mob, simplified to what it sold
    TSale& second = sale(date(2020, 7, 10), 30);
    ASSERT_EQ(month(July).GetSaleNumber(0), 100);
    const int runsBefore = m_runs;
    // The first goes to 40, after which the second sells 30 of the 60 left; then it gives way.
    month(July).SetSaleNumber(0, 40);
    EXPECT_EQ(first.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(first.Sell().Number(), 40);
    EXPECT_EQ(second.Sell().Number(), 0);
    EXPECT_EQ(month(July).GetSaleNumber(0), 40);
    EXPECT_GE(m_runs - runsBefore, 2);
    EXPECT_EQ(eventsOf<TSale>(month(July)).size(), 2u);
}

// The sales make 90, so 30 are missing and the first goes from 60 to 90. The run then leaves 10
// head for the second, which makes 100 in total. The 20 still missing become a new sale, although
// no head remains for it, so the total read back stays at 100 and not 120.
TEST_F(EventSetSettersTest, ADisposalTheHerdCannotMeetAddsTheRestOnTheLastDay) {
    TSale& first = sale(date(2020, 7, 3), 60);
    sale(date(2020, 7, 10), 30);
    month(July).SetSaleNumber(0, 120);  // 100 head
    const auto sales = eventsOf<TSale>(month(July));
    ASSERT_EQ(sales.size(), 3u);
    EXPECT_EQ(first.Sell().Number(), 90);
    EXPECT_EQ(sales[2]->EventDate(), date(2020, 7, 31));
    EXPECT_EQ(sales[2]->Sell().Number(), 20);
    EXPECT_EQ(month(July).GetSaleNumber(0), 100);
}

// The setter stops after 21 events even when the target is not reached: of 25 sales of one head,
// the first 21 go to 0 and the last 4 still sell.
TEST_F(EventSetSettersTest, AtMostTwentyOneDisposalsAreAdjusted) {
    std::vector<TSale*> sales;
    for (int day = 1; day <= 25; ++day) sales.push_back(&sale(date(2020, 7, day), 1));
    ASSERT_EQ(month(July).GetSaleNumber(0), 25);
    const int runsBefore = m_runs;
    month(July).SetSaleNumber(0, 0);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sales[static_cast<std::size_t>(i)]->Sell().Number(), i < 21 ? 0 : 1);
    }
    EXPECT_EQ(month(July).GetSaleNumber(0), 4);
    // Compared after the total is read, so the run for the last change is included: one run per
    // adjusted sale.
    EXPECT_EQ(m_runs - runsBefore, 21);
    EXPECT_EQ(eventsOf<TSale>(month(July)).size(), 25u);
}

// The 4 head wanted come from selling 4 fewer, 10 down to 6, and no purchase is added.
TEST_F(EventSetSettersTest, RaisingTheClosingNumberLowersASaleFirst) {
    TSale& sold = sale(date(2020, 7, 15), 10);
    ASSERT_EQ(month(July).CloseNumber(), 90);
    month(July).SetCloseNumber(94);
    EXPECT_EQ(sold.Sell().Number(), 6);
    EXPECT_TRUE(eventsOf<TPurchase>(month(July)).empty());
    EXPECT_EQ(month(July).CloseNumber(), 94);
}

// The mob closes at 100 before the change. For 115 the sale gives up its 10 and the purchase grows
// by the other 5. For 85 the purchase gives up its 10 and the sale grows by 5. For 96 the purchase
// alone covers the 4, so the sale is untouched.
TEST_F(EventSetSettersTest, TheClosingNumberMovesBothWays) {
    struct Case {
        const char* name;
        std::int32_t target;
        std::int32_t purchased;
        std::int32_t sold;
    };
    // Opening 100 with a purchase of 10 and a sale of 10.
    const Case cases[] = {{"up past the sale", 115, 15, 0},
                          {"down past the purchase", 85, 0, 15},
                          {"down within the purchase", 96, 6, 10}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        month(July).DeleteAll();
        purchase(date(2020, 7, 5), 10);
        sale(date(2020, 7, 15), 10);
        month(July).SetCloseNumber(row.target);
        EXPECT_EQ(month(July).CloseNumber(), row.target);
        EXPECT_EQ(month(July).GetPurchaseNumber(0), row.purchased);
        EXPECT_EQ(month(July).GetSaleNumber(0), row.sold);
    }
}

// The second third of July starts on the 11th, and five days on is the 16th.
TEST_F(EventSetSettersTest, DeathsOfAThirdAreOneEventFiveDaysIn) {
    month(July, 2).SetDeathNumber1(3);
    const auto deaths = eventsOf<TDeath>(month(July, 2));
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]->EventDate(), date(2020, 7, 16));
    EXPECT_EQ(deaths[0]->Sell().Number(), 3);
}

// Zero deaths removes the events, unlike purchases and sales, which stay in the list with a number
// of 0.
TEST_F(EventSetSettersTest, NoDeathsForTheYearDeletesThemAll) {
    add<TDeath>(date(2020, 8, 3)).Sell().SetNumber(2);
    add<TDeath>(date(2021, 2, 20)).Sell().SetNumber(1);
    events().All().SetDeathNumber1(0);
    EXPECT_TRUE(eventsOf<TDeath>(events().All()).empty());
}

// The rate gives fractions of a head per month, so the sum is checked as well: rounding must not
// lose or add a death.
TEST_F(EventSetSettersTest, AYearsDeathsSpreadByTheMonthlyRate) {
    events().All().SetDeathNumber1(12);
    const auto deaths = eventsOf<TDeath>(events().All());
    ASSERT_EQ(deaths.size(), 12u);
    std::int32_t total = 0;
    for (const TDeath* death : deaths) {
        int year = 0, monthOfYear = 0, day = 0;
        DecodeDate(death->EventDate(), year, monthOfYear, day);
        EXPECT_EQ(day, 16);
        total += death->Sell().Number();
    }
    EXPECT_EQ(total, 12);
    EXPECT_EQ(events().All().DeathNumber1(), 12);
}

// The death of 2 from before the call is gone too, so after a failure the year has no deaths
// rather than its old ones.
TEST_F(EventSetSettersTest, AFailedDeathSpreadLeavesNoEmptyDeaths) {
    add<TDeath>(date(2020, 8, 3)).Sell().SetNumber(2);
    m_failRun = true;
    EXPECT_THROW(events().All().SetDeathNumber1(12), std::runtime_error);
    // Cleared before the events are read again, so that a run started by the check cannot throw.
    m_failRun = false;
    EXPECT_TRUE(eventsOf<TDeath>(events().All()).empty());
}

// A day that already has an event of the kind gets that event changed; a day without one gets a
// new event on that date.
TEST_F(EventSetSettersTest, ADayTotalChangesThatDaysEvents) {
    TPurchase& bought = purchase(date(2020, 7, 5), 10);
    month(July).SetPurchasesOn(date(2020, 7, 5), 4);
    EXPECT_EQ(bought.Number(), 4);
    month(July).SetPurchasesOn(date(2020, 7, 6), 3);  // a day without any: one is added
    EXPECT_EQ(month(July).GetPurchasesOn(date(2020, 7, 6)), 3);

    TSale& sold = sale(date(2020, 7, 9), 10);
    month(July).SetSalesOn(date(2020, 7, 9), 2);
    EXPECT_EQ(sold.Sell().Number(), 2);
    month(July).SetSalesOn(date(2020, 7, 12), 6);
    // The month also holds the sale of the 9th, so the new one is found by its date.
    const TSale* added = nullptr;
    for (TSale* each : eventsOf<TSale>(month(July)))
        if (each->EventDate() == date(2020, 7, 12)) added = each;
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(added->RuleType(), TSaleRuleType::rtRandom);  // a mixed-age mob
    EXPECT_EQ(month(July).GetSalesOn(date(2020, 7, 12)), 6);
}

// A mob that is not of mixed age gets a weight rule for its new sales: below a weight by default,
// above a weight once it is finishing. The two sales are read by position, the 12th before the
// 13th.
TEST_F(EventSetSettersTest, ANewSaleOfAnAgedMobDraftsByWeight) {
    m_mob->SetMixedAge(false);
    month(July).SetSalesOn(date(2020, 7, 12), 6);
    EXPECT_EQ(eventsOf<TSale>(month(July)).at(0)->RuleType(), TSaleRuleType::rtBelowWt);
    m_mob->SetFinishing(true);
    month(July).SetSalesOn(date(2020, 7, 13), 1);
    EXPECT_EQ(eventsOf<TSale>(month(July)).at(1)->RuleType(), TSaleRuleType::rtAboveWt);
}

// The day closes at 100 + 10 - 4 = 106. For 100 the purchase drops from 10 to 4. For 92 it gives
// its last 4 and the sale grows by 4 to 8. For 103 the 11 head wanted are the 8 no longer sold
// plus 3 purchased.
TEST_F(EventSetSettersTest, TheHeadOnADayMovesPurchasesThenSales) {
    purchase(date(2020, 7, 5), 10);
    sale(date(2020, 7, 5), 4);
    ASSERT_EQ(month(July).GetNumberOn(date(2020, 7, 5)), 106);
    month(July).SetNumberOn(date(2020, 7, 5), 100);  // the purchase gives way first
    EXPECT_EQ(month(July).GetPurchasesOn(date(2020, 7, 5)), 4);
    EXPECT_EQ(month(July).GetSalesOn(date(2020, 7, 5)), 4);
    month(July).SetNumberOn(date(2020, 7, 5), 92);  // no purchase left: the sale grows
    EXPECT_EQ(month(July).GetPurchasesOn(date(2020, 7, 5)), 0);
    EXPECT_EQ(month(July).GetSalesOn(date(2020, 7, 5)), 8);
    EXPECT_EQ(month(July).GetNumberOn(date(2020, 7, 5)), 92);
    month(July).SetNumberOn(date(2020, 7, 5), 103);  // the sale gives way, then a purchase
    EXPECT_EQ(month(July).GetSalesOn(date(2020, 7, 5)), 0);
    EXPECT_EQ(month(July).GetNumberOn(date(2020, 7, 5)), 103);
}

// The setters for a day leave events on other days alone, hence the second purchase a day later.
TEST_F(EventSetSettersTest, TheDaysWeightTypeAndHeadOffTheFarm) {
    TPurchase& bought = purchase(date(2020, 7, 5), 10);
    TPurchase& otherDay = purchase(date(2020, 7, 6), 10);
    const float before = otherDay.LiveWt();
    month(July).SetPurchaseWtOn(date(2020, 7, 5), 321.0f);
    EXPECT_EQ(bought.LiveWt(), 321.0f);
    EXPECT_EQ(otherDay.LiveWt(), before);

    TSale& sold = sale(date(2020, 7, 9), 3);
    month(July).SetSaleTypeOn(date(2020, 7, 9), TSaleRuleType::rtLongLact);
    EXPECT_EQ(sold.RuleType(), TSaleRuleType::rtLongLact);

    // With no relocation on that day yet, the setter adds one measured by number.
    month(July).SetNumberOffFarmOn(date(2020, 7, 20), 12);
    auto* relocation = dynamic_cast<TRelocate*>(
        events().FindEventOn(TMobEventType::etRelocate, date(2020, 7, 20)));
    ASSERT_NE(relocation, nullptr);
    EXPECT_EQ(relocation->Measure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(relocation->Value(), 12.0f);
    // Zero does not delete the relocation: the pointer found afterwards is the same, with its
    // measure set to none.
    month(July).SetNumberOffFarmOn(date(2020, 7, 20), 0);  // the same event, now moving none
    EXPECT_EQ(events().FindEventOn(TMobEventType::etRelocate, date(2020, 7, 20)), relocation);
    EXPECT_EQ(relocation->Measure(), TRelocateMeasure::rmNone);
}

}  // namespace
}  // namespace verdane::test
