// The stock reconciliation by stock class, on a dairy heifer mob whose periods are filled by
// hand: opening, closing, movements, ageing between classes and head by month.
#include "reports/UStockRec.h"

#include "../herd/MobPeriodTestSupport.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/Mob.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "platform/rtl/Error.h"
#include "reports/StockRecRow.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A heifer mob 15 months old at the run's start in June 2020: an R1 heifer until it becomes an
// R2 heifer in July 2020. The run covers June 2020 to June 2021; the display range is set by
// each test. Month m of the run holds `head[m]` at its start and `head[m] - 1` at its end.
class StockRecTest : public MobPeriodFixture {
protected:
    StockRecTest() {
        // Thirteen months, so that a display of twelve months from July 2020, which ends in June
        // 2021, still lies inside the run.
        setRun(202006, 13);
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetStartAge(15);
        m_mob->SetName("Heifers");
    }
    // Only the display range is changed. The run, and with it the periods made by `fillMonths`,
    // stays as it is, so the two may be set in either order.
    void setDisplay(std::int32_t start, std::int32_t months) {
        m_farm.FarmCal()->Display()->SetStart1Code(start);
        m_farm.FarmCal()->Display()->SetCount(months);
    }
    // One period per run month, opening with `head` and closing with one fewer.
    void fillMonths(std::int32_t head) {
        const TMonthList& months = m_farm.FarmCal()->Run()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            const TMonth& month = *months.GetMonth(i);
            // The months do not chain: with a head of 50 each one opens at 50 and closes at 49. A
            // figure in a test therefore tells whether it was read from an opening or from a
            // closing.
            TMobPeriod& period = addPeriod(month.StartDateInt(), month.EndDateInt(), head - 1);
            period.Dry().SetInitialNumber(head);
            // Comes after the opening number has been set, so that nothing worked out from the
            // earlier number is kept.
            period.markAllStale();
        }
    }
    TRecStockClassList fill(bool includeOffFarm, bool initialAgeing,
                            TSpecies species = TSpecies::spDairy) {
        TRecStockClassList list;
        // The order matters: the calendar and the full set of classes are in place before the mob
        // is added. Classes the mob does not touch stay in the list as empty ones until
        // `PurgeEmpties`. The last argument of `FillFromMob` is the offset switch, which is off
        // here.
        list.Cal = m_farm.FarmCal();
        list.FillAllStockClasses(species);
        list.FillFromMob(*m_farm.FarmCal(), *m_mob, species, includeOffFarm, initialAgeing, false);
        return list;
    }
    static std::vector<std::string> names(const TRecStockClassList& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetItem(i)->Name);
        return out;
    }
    template <class Event>
    Event& addEvent(TMobEventType kind, double when) {
        // The cast is unchecked, so `Event` has to be the type that `kind` creates. The date is
        // set after the event has joined the list, which is why the tests call `RefreshSets` once
        // their events are complete and before they fill.
        auto& event = static_cast<Event&>(*events().AddEventByType(kind));
        event.SetEventDate(when);
        return event;
    }
};

TEST_F(StockRecTest, TheSchemesDairyLinesGiveTheClassesInLineOrder) {
    TRecStockClassList list;
    // Sheep are asked for on purpose: the list still consists of the 13 cattle classes, the same
    // number the dairy fills of the other tests start with.
    list.FillAllStockClasses(TSpecies::spSheep);
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"Heifer Calf", "R1 Heifer", "R2 Heifer", "R3 Heifer", "Cow",
                                        "Bull Calf", "R1 Bull", "R2 Bull", "Bull", "Mixed Calves",
                                        "Mixed R1", "Mixed R2", "Mixed Adult Cattle"}));
    for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(list.GetItem(i)->Empty());
    // Valid indexes are 0 to 12 at this point. The check has to come before the append below,
    // after which index 13 exists.
    EXPECT_THROW(list.GetItem(13), Error);
    // A name no line gives is appended; a known one is found, not added.
    EXPECT_EQ(&list.GetByName("R2 Heifer"), list.GetItem(2));
    EXPECT_EQ(list.GetByName("Rising 3").Name, "Rising 3");
    EXPECT_EQ(list.Count(), 14);
    EXPECT_EQ(&list.GetByName("Rising 3"), list.GetItem(13));
}

// The change of class falls in the second display month, so it counts as ageing whether
// `initialAgeing` is set or not, and both passes of the loop expect the same figures.
TEST_F(StockRecTest, AMobAgeingWithinTheRangeMovesItsHeadBetweenClasses) {
    setDisplay(202006, 12);
    fillMonths(50);
    // These two fix the premise of the test. If the ages or the class limits moved, the test would
    // stop here and not at a figure further down.
    ASSERT_EQ(m_mob->GetNewStockClass(202006), "R1 Heifer");
    ASSERT_EQ(m_mob->GetNewStockClass(202007), "R2 Heifer");
    for (const bool initialAgeing : {false, true}) {
        SCOPED_TRACE(initialAgeing);
        TRecStockClassList list = fill(false, initialAgeing);
        const TRecStockClass& r1 = list.GetByName("R1 Heifer");
        const TRecStockClass& r2 = list.GetByName("R2 Heifer");
        EXPECT_EQ(r1.Open, 50);
        // The head that ages is July's opening 50, not June's closing 49. R2 takes the 50 in by
        // ageing and so opens at 0, and it closes with the 49 of May 2021.
        EXPECT_EQ(r1.AgeOut, 50);
        EXPECT_EQ(r2.AgeIn, 50);
        EXPECT_EQ(r2.Open, 0);
        EXPECT_EQ(r2.Close, 49);
        // The number by month is the month's closing head, and it goes to the class the mob has in
        // that month.
        EXPECT_EQ(r1.GetByMonth(202006), 49);
        EXPECT_EQ(r1.GetByMonth(202007), 0);
        EXPECT_EQ(r2.GetByMonth(202007), 49);
        EXPECT_EQ(r2.GetByMonth(202105), 49);
        EXPECT_EQ(list.Count(), 13);
        list.PurgeEmpties();
        EXPECT_EQ(names(list), (std::vector<std::string>{"R1 Heifer", "R2 Heifer"}));
    }
}

// The display starts in July, the very month in which the mob becomes an R2 heifer; in June, just
// outside the range, it is still an R1.
TEST_F(StockRecTest, AClassChangeAtTheFirstDisplayMonthIsAgeingOnlyWithInitialAgeing) {
    setDisplay(202007, 12);
    fillMonths(40);
    TRecStockClassList without = fill(false, false);
    // Without initial ageing the mob simply opens in its July class, and its earlier class stays
    // empty.
    EXPECT_EQ(without.GetByName("R2 Heifer").Open, 40);
    EXPECT_EQ(without.GetByName("R2 Heifer").AgeIn, 0);
    EXPECT_EQ(without.GetByName("R1 Heifer").Open, 0);
    EXPECT_TRUE(without.GetByName("R1 Heifer").Empty());

    TRecStockClassList with = fill(false, true);
    const TRecStockClass& r1 = with.GetByName("R1 Heifer");
    const TRecStockClass& r2 = with.GetByName("R2 Heifer");
    // With initial ageing the same 40 open in June's class and are moved at once: R1 has 40 in and
    // 40 out, R2 starts at 0 and takes 40 in.
    EXPECT_EQ(r1.Open, 40);
    EXPECT_EQ(r1.AgeOut, 40);
    EXPECT_EQ(r2.Open, 0);
    EXPECT_EQ(r2.AgeIn, 40);
    EXPECT_EQ(r2.Close, 39);
    // R1 balances to 40 + 0 - 40 = 0, so the class left behind closes with nobody in it.
    EXPECT_EQ(r1.Open + r1.AgeIn - r1.AgeOut, r1.Close);
}

TEST_F(StockRecTest, AMobOfAnotherSpeciesOrGrazedOffWithoutOffFarmAddsNothing) {
    setDisplay(202006, 12);
    fillMonths(30);
    // One sum over all classes stands for "nothing was added". August is taken in as well, since
    // head by month is kept apart from the other figures.
    const auto total = [](const TRecStockClassList& list) {
        int sum = 0;
        for (int i = 0; i < list.Count(); ++i) {
            const TRecStockClass& item = *list.GetItem(i);
            sum += item.Open + item.Close + item.AgeIn + item.AgeOut + item.GetByMonth(202008);
        }
        return sum;
    };
    // The mob itself is unchanged and only the species asked for differs. This runs before the
    // ownership is changed, so the zero can have no other cause.
    EXPECT_EQ(total(fill(false, false, TSpecies::spBeef)), 0);
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    EXPECT_EQ(total(fill(false, false)), 0);
    // The same mob counts once off-farm stock is included, which shows that the zero above came
    // from the ownership.
    EXPECT_GT(total(fill(true, false)), 0);
}

TEST_F(StockRecTest, ThePlanEnterpriseAndSpeciesGroupFillsAddTheSameMobs) {
    setDisplay(202006, 12);
    fillMonths(25);
    m_enterprise->SetSpecies(TSpecies::spDairy);
    TSpeciesGroup* group = m_farm.Plan()->SpeciesGroups().GetGroup(3);
    // The three checks pin down what group 3 is: a dairy group with exactly one enterprise. A null
    // group would otherwise be dereferenced.
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Species(), TSpecies::spDairy);
    ASSERT_EQ(group->Count(), 1);
    TCalendar& cal = *m_farm.FarmCal();
    // Each way of filling gets a fresh list, so nothing adds up between them. Months that open
    // with 25 close with 24; a mob reached twice by one fill would give 48.
    const auto closing = [&](auto fillOne) {
        TRecStockClassList list;
        list.Cal = &cal;
        list.FillAllStockClasses(TSpecies::spDairy);
        fillOne(list);
        return list.GetByName("R2 Heifer").Close;
    };
    EXPECT_EQ(closing([&](TRecStockClassList& list) {
                  list.FillFromPlan(cal, *m_farm.Plan(), TSpecies::spDairy, false, false, false);
              }),
              24);
    EXPECT_EQ(closing([&](TRecStockClassList& list) {
                  list.FillFromEnterprise(cal, *m_enterprise, TSpecies::spDairy, false, false,
                                          false);
              }),
              24);
    EXPECT_EQ(closing([&](TRecStockClassList& list) {
                  list.FillFromGroup(cal, *group, TSpecies::spDairy, false, false, false);
              }),
              24);
    // The group's enterprises of another species are passed over.
    m_enterprise->SetSpecies(TSpecies::spBeef);
    EXPECT_EQ(closing([&](TRecStockClassList& list) {
                  list.FillFromGroup(cal, *group, TSpecies::spDairy, false, false, false);
              }),
              0);
}

TEST_F(StockRecTest, EventsCountByKindAndOnlyInsideTheDisplayRange) {
    setDisplay(202006, 6);
    fillMonths(60);
    // Each event has a head of its own, so a wrong sum tells which event was counted or missed.
    // The range runs from 1 June to 30 November 2020, and the purchase on its first day and the
    // weaning on its last both count.
    addEvent<TDisposeEvent>(TMobEventType::etSale, date(2020, 8, 10)).SetSold(5);
    addEvent<TDeath>(TMobEventType::etDeath, date(2020, 9, 1)).SetDied(2);
    addEvent<TAcquire>(TMobEventType::etPurchase, date(2020, 6, 1)).SetNumber(7);
    addEvent<TAcquire>(TMobEventType::etWeanIn, date(2020, 11, 30)).SetNumber(4);
    addEvent<TAcquire>(TMobEventType::etTransferIn, date(2020, 10, 3)).SetNumber(3);
    addEvent<TDisposeEvent>(TMobEventType::etTransferOut, date(2020, 7, 20)).SetSold(6);
    // After the range's last day, and a kind that moves nothing.
    addEvent<TDisposeEvent>(TMobEventType::etSale, date(2020, 12, 1)).SetSold(9);
    addEvent<TAcquire>(TMobEventType::etPurchase, date(2021, 2, 1)).SetNumber(11);
    // The weighing lies inside the range, so only its kind can keep it out of the counts.
    events().AddEventByType(TMobEventType::etWeight)->SetEventDate(date(2020, 8, 1));
    events().RefreshSets();
    TRecStockClassList list = fill(false, false);
    const TRecStockClass& r2 = list.GetByName("R2 Heifer");
    const TRecStockClass& r1 = list.GetByName("R1 Heifer");
    // Sales of 5 and not 14: the 9 sold on 1 December are one day too late. In the same way the 11
    // bought in February 2021 leave `Buy` at 0.
    EXPECT_EQ(r2.Sell, 5);
    EXPECT_EQ(r2.Die, 2);
    EXPECT_EQ(r2.Wean, 4);
    EXPECT_EQ(r2.TrIn, 3);
    EXPECT_EQ(r2.TrOut, 6);
    EXPECT_EQ(r2.Buy, 0);
    // The June purchase counts in June's class.
    EXPECT_EQ(r1.Buy, 7);
    EXPECT_EQ(list.Count(), 13);
}

TEST_F(StockRecTest, WithAnOffsetTheDisplayMonthsAreReadAtTheirRunMonths) {
    fillMonths(20);
    addEvent<TDisposeEvent>(TMobEventType::etSale, date(2020, 8, 10)).SetSold(5);
    events().RefreshSets();
    // The display range a year before the run, one year of offset.
    setDisplay(201906, 12);
    // One year of offset maps the display month 201906 to the run month 202006, and so on to
    // 202005 and 202105.
    m_farm.FarmCal()->SetOffsetYears(1);
    TRecStockClassList list;
    list.Cal = m_farm.FarmCal();
    list.FillAllStockClasses(TSpecies::spDairy);
    // The last argument switches the offset on. With it the sale of August 2020 counts in the
    // display month August 2019.
    list.FillFromMob(*m_farm.FarmCal(), *m_mob, TSpecies::spDairy, false, false, true);
    const TRecStockClass& r1 = list.GetByName("R1 Heifer");
    const TRecStockClass& r2 = list.GetByName("R2 Heifer");
    EXPECT_EQ(r1.Open, 20);
    EXPECT_EQ(r2.Close, 19);
    EXPECT_EQ(r2.Sell, 5);
    // By month under the display month's own code.
    EXPECT_EQ(r2.GetByMonth(201908), 19);
    EXPECT_EQ(r2.GetByMonth(202008), 0);
    // Without the offset the same display range finds no periods and no events.
    TRecStockClassList plain;
    plain.FillAllStockClasses(TSpecies::spDairy);
    plain.FillFromMob(*m_farm.FarmCal(), *m_mob, TSpecies::spDairy, false, false, false);
    plain.PurgeEmpties();
    EXPECT_EQ(plain.Count(), 0);
}

TEST_F(StockRecTest, ByMonthNumbersAloneDoNotKeepAClass) {
    TRecStockClassList list;
    // Twelve head in a month are not enough to keep a class, and neither is a negative opening. A
    // single head transferred in is.
    list.GetByName("Old class").SetByMonth(202006, 12);
    list.GetByName("Kept").TrIn = 1;
    list.GetByName("Negative").Open = -3;
    list.PurgeEmpties();
    EXPECT_EQ(names(list), std::vector<std::string>{"Kept"});
}

TEST_F(StockRecTest, RowsCopyTheClassesAndATotalSumsThem) {
    setDisplay(202006, 12);
    TRecStockClassList empty;
    TStockRecRowList rows;
    rows.Fill1(empty, TSpecies::spDairy, *m_farm.FarmCal());
    // An empty list gives no rows at all, not even a total.
    EXPECT_EQ(rows.Count(), 0);

    // The classes are made by name, without the full set, so the rows below are these two and the
    // total.
    TRecStockClassList list;
    TRecStockClass& calves = list.GetByName("Heifer Calf");
    calves.Open = 10;
    calves.Wean = 4;
    calves.AgeOut = 3;
    calves.SetByMonth(202006, 10);
    calves.SetByMonth(202105, 11);
    TRecStockClass& cows = list.GetByName("Cow");
    cows.Open = 100;
    cows.Sell = 20;
    cows.AgeIn = 3;
    cows.Close = 83;
    cows.SetByMonth(202006, 98);
    // Outside the display range: not carried into the rows.
    cows.SetByMonth(202106, 5);
    rows.Fill1(list, TSpecies::spDairy, *m_farm.FarmCal());
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.GetRow(0)->Caption, "Heifer Calf");
    // Calves weaned into the class appear in the row's `Born` column.
    EXPECT_EQ(rows.GetRow(0)->Born, 4);
    EXPECT_FALSE(rows.GetRow(0)->IsTotal);
    EXPECT_FALSE(rows.GetRow(0)->Species.has_value());
    const TStockRecRow& total = *rows.GetRow(2);
    EXPECT_EQ(total.Caption, "Total");
    EXPECT_TRUE(total.IsTotal);
    EXPECT_FALSE(total.IsBlank);
    // The total adds the rows column by column: 10 + 100 open, and 10 + 98 in June 2020. June 2021
    // lies past the display's last month, 202105, so the 5 set for it is missing from the total.
    EXPECT_EQ(total.Open, 110);
    EXPECT_EQ(total.Sell, 20);
    EXPECT_EQ(total.AgeIn, 3);
    EXPECT_EQ(total.AgeOut, 3);
    EXPECT_EQ(total.Born, 4);
    EXPECT_EQ(total.Close, 83);
    EXPECT_EQ(total.GetByMonth(202006), 108);
    EXPECT_EQ(total.GetByMonth(202105), 11);
    EXPECT_EQ(total.GetByMonth(202106), 0);
    EXPECT_THROW(rows.GetRow(3), Error);
    // A copy is cleared, so the row held by the list keeps its figures.
    TStockRecRow cleared = *rows.GetRow(1);
    cleared.Clear();
    EXPECT_EQ(cleared.Open + cleared.Sell + cleared.Close, 0);
    EXPECT_EQ(cleared.GetByMonth(202006), 0);
}

}  // namespace
}  // namespace verdane::test
