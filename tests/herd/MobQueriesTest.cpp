/*
 * Checks the questions a mob, its list and its enterprise answer from events and periods: whether
 * there is any stock, whether the mob is shown, whether it is breeding or milking, and what it
 * weighs, costs and earns. Periods are entered by hand and events through the helpers below, so no
 * herd run is needed. The two sources are linked, since a new event makes the periods stale; a
 * test that depends on intact periods marks them again afterwards. Tests about the display use a
 * two-year run of which the second year is shown.
 */
#include "MobPeriodTestSupport.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "herd/Death.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Adds event helpers to the period fixture. Those that add an event refresh the event sets at the
// end, after the date and numbers are in place, so a query can follow directly.
class MobQueriesTest : public MobPeriodFixture {
public:
    // Runs of 24 months from June 2020; the display is the second year.
    void runTwoYearsShowSecond() {
        setRun(202006, 24);
        TMonthRange& display = *m_farm.FarmCal()->Display();
        display.SetStart1Code(202106);
        display.SetCount(12);
    }
    static double day(int year, int month, int d) { return date(year, month, d); }
    TSale& sale(double when, std::int32_t sold, float live) {
        // The cast is unchecked and relies on etSale producing a TSale.
        auto& event = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
        event.SetEventDate(when);
        event.Sell().SetNumber(sold);
        event.SetSold(sold);
        event.SetActualSoldLiveWt(live);
        events().RefreshSets();
        return event;
    }
    // The kind must be one whose event is a TAcquire, such as a purchase, a transfer in or a
    // weaning in; the cast below does not check it.
    TAcquire& acquire(TMobEventType kind, double when, std::int32_t number, float live) {
        auto& event = static_cast<TAcquire&>(*events().AddEventByType(kind));
        event.SetEventDate(when);
        event.SetNumber(number);
        event.SetLiveWt(live);
        events().RefreshSets();
        return event;
    }
    // No weight is given here, so a query that needs the weight of the dead has to find it in the
    // periods.
    void death(double when, std::int32_t number) {
        auto& event = static_cast<TDeath&>(*events().AddEventByType(TMobEventType::etDeath));
        event.SetEventDate(when);
        event.Sell().SetNumber(number);
        events().RefreshSets();
    }
    // The opening is an event the mob already has, so it is changed in place and not added.
    void opening(std::int32_t number, float live) {
        events().Initial().SetNumber(number);
        events().Initial().SetLiveWt(live);
    }
    void setSex(TSexType sex) { m_mob->MobClass().Sex().SetSex(sex); }
    TMobList& mobs() { return m_enterprise->Mobs(); }
};

TEST_F(MobQueriesTest, AnyCountsAnimalsOpeningsAndDisposals) {
    EXPECT_FALSE(m_mob->Any());
    // A sale is enough for Any, even with no animals in any period.
    sale(day(2020, 9, 5), 5, 300);
    EXPECT_TRUE(m_mob->Any());
    EXPECT_TRUE(m_mob->AnyDisplay());

    TDairy& other = *static_cast<TDairy*>(mobs().AddSpeciesItem(TSpecies::spDairy));
    EXPECT_FALSE(other.Any());
    // addPeriod reaches only the fixture's own mob, so the second mob's list is filled by the same
    // steps written out: running, add, intact, refresh.
    TMobPeriodList& periods = other.MobPeriods().AllUnits();
    periods.MarkAsRunning();
    TMobPeriod& period = periods.Add();
    period.SetStartDate(day(2020, 6, 1));
    period.SetEndDate(day(2020, 6, 30));
    // Only the initial number is set, which shows that opening animals count even when the
    // period's current number is 0.
    period.Dry().SetInitialNumber(3);
    periods.MarkAsIntact();
    periods.RefreshSets();
    EXPECT_TRUE(other.Any());
}

TEST_F(MobQueriesTest, AnyInTheFinalAndThePreviousYear) {
    runTwoYearsShowSecond();
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    // The run ends in May 2022, so June 2020 and May 2021 both belong to the previous year. Its 10
    // head in June are enough, although May holds none.
    addPeriod(day(2021, 5, 1), day(2021, 5, 31), 0, 0);
    EXPECT_FALSE(m_mob->AnyInFinalYear());
    EXPECT_TRUE(m_mob->AnyInPrevFinalYear());
    addPeriod(day(2022, 5, 1), day(2022, 5, 31), 2, 400);
    EXPECT_TRUE(m_mob->AnyInFinalYear());
}

TEST_F(MobQueriesTest, EmptyByOpeningWedgeAndDisplayArrivals) {
    struct Case {
        const char* name;
        std::function<void(MobQueriesTest&)> arrange;
        bool empty;
    };
    // Opening head or an arrival inside the display makes the mob non-empty. A weight without
    // head, an arrival in August 2020 before the display starts in June 2021, or a sale alone does
    // not. The last row differs from Any, which a sale does satisfy.
    const std::vector<Case> cases = {
        {"nothing", [](MobQueriesTest&) {}, true},
        {"opening head", [](MobQueriesTest& t) { t.opening(5, 300); }, false},
        {"opening weight without head", [](MobQueriesTest& t) { t.opening(0, 300); }, true},
        {"purchase shown",
         [](MobQueriesTest& t) { t.acquire(TMobEventType::etPurchase, day(2021, 8, 1), 4, 200); },
         false},
        {"purchase before the display",
         [](MobQueriesTest& t) { t.acquire(TMobEventType::etPurchase, day(2020, 8, 1), 4, 200); },
         true},
        {"transfer in shown",
         [](MobQueriesTest& t) { t.acquire(TMobEventType::etTransferIn, day(2021, 8, 1), 4, 200); },
         false},
        {"weaning shown",
         [](MobQueriesTest& t) { t.acquire(TMobEventType::etWeanIn, day(2021, 8, 1), 4, 30); },
         false},
        {"sale only", [](MobQueriesTest& t) { t.sale(day(2021, 8, 1), 4, 300); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // All rows share one mob, so the events and the opening are reset first; otherwise the
        // opening of 5 head would decide the rows after it.
        events().Clear();
        opening(0, 0);
        runTwoYearsShowSecond();
        events().RefreshSets();
        row.arrange(*this);
        EXPECT_EQ(m_mob->Empty(), row.empty);
        // The enterprise holds just this mob, so its answer must be the exact opposite of Empty.
        EXPECT_EQ(m_enterprise->GetAnyStock(-1), !row.empty);
    }
}

TEST_F(MobQueriesTest, AnyStockInAUnitNeedsTheMobThere) {
    EXPECT_FALSE(m_enterprise->GetAnyStock(-1));
    opening(10, 400);
    EXPECT_TRUE(m_enterprise->GetAnyStock(-1));
    // The opening stock is found in unit 0 as well as under -1, which asks about the whole
    // enterprise, but not in unit 3.
    EXPECT_TRUE(m_enterprise->GetAnyStock(0));
    EXPECT_FALSE(m_enterprise->GetAnyStock(3));
}

TEST_F(MobQueriesTest, VisibleByItsFourRules) {
    // Display covers the run: visible whatever the periods hold.
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 0, 0);
    // The period has no animals, so only the display rule or the lack of any stock can make the
    // mob visible here.
    EXPECT_TRUE(m_mob->Visible());

    runTwoYearsShowSecond();
    // Stale periods are not read.
    list().Touch();
    EXPECT_TRUE(m_mob->Visible());
    EXPECT_FALSE(list().Intact());

    // The list is emptied between running and intact, as a run would do it, so that the period
    // added next is the only one.
    list().MarkAsRunning();
    list().Clear();
    list().MarkAsIntact();
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    // Animals only before the display and no transactions in it.
    EXPECT_FALSE(m_mob->Visible());
    // An event makes the periods stale; the run would make them intact again.
    sale(day(2020, 6, 20), 5, 400);
    // The sale of 20 June 2020 lies before the display and shows the mob only because it made the
    // periods stale. Marking them intact again removes that reason and leaves the real answer.
    EXPECT_TRUE(m_mob->Visible());
    list().MarkAsIntact();
    // Nor does a transaction before the display help.
    EXPECT_FALSE(m_mob->Visible());
    // A transaction in the display does.
    sale(day(2021, 7, 2), 0, 0);
    list().MarkAsIntact();
    EXPECT_TRUE(m_mob->Visible());
    // Removing the sales takes the transaction rule away again, so the check after the next period
    // rests on its animals alone.
    events().Clear();
    events().RefreshSets();
    list().MarkAsIntact();
    EXPECT_FALSE(m_mob->Visible());
    // Animals in the display.
    addPeriod(day(2021, 9, 1), day(2021, 9, 30), 10, 400);
    EXPECT_TRUE(m_mob->Visible());
}

TEST_F(MobQueriesTest, VisibleWithoutAnimalsAnywhere) {
    runTwoYearsShowSecond();
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 0, 0);
    // No period has any head, so there is no sign that the stock lies outside the display, and the
    // mob stays visible. With 10 head in that same June it would be hidden.
    EXPECT_TRUE(m_mob->Visible());
}

TEST_F(MobQueriesTest, ConceptusAndLactationOfFemaleMobs) {
    setSex(TSexType::sxDairyHeifer);
    TMobPeriod& first = addPeriod(day(2020, 6, 1), day(2020, 6, 30), 0, 0);
    // Twenty animals in TAD in the mob's only period do not yet count as lactation, while four in
    // OAD in the second period do.
    first.TAD().SetNumberTot(20);
    EXPECT_FALSE(m_mob->HasLactation());
    TMobPeriod& second = addPeriod(day(2020, 7, 1), day(2020, 7, 31), 20, 400);
    EXPECT_FALSE(m_mob->HasConceptus());
    second.Dry().SetPregNum(5);
    EXPECT_TRUE(m_mob->HasConceptus());
    second.OAD().SetNumberTot(4);
    EXPECT_TRUE(m_mob->HasLactation());
    // The periods keep their pregnant and milked animals; the change of sex alone turns both
    // answers to false.
    setSex(TSexType::sxDairyBull);
    EXPECT_FALSE(m_mob->HasConceptus());
    EXPECT_FALSE(m_mob->HasLactation());
}

TEST_F(MobQueriesTest, BreedingByMonthReadsTheMonthsPeriods) {
    setSex(TSexType::sxDairyHeifer);
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    TMobPeriod& july = addPeriod(day(2020, 7, 1), day(2020, 7, 31), 10, 400);
    july.TAD().SetNumberTot(8);
    TMobPeriod& august = addPeriod(day(2020, 8, 1), day(2020, 8, 31), 10, 400);
    august.Dry().SetPregNum(2);
    // June has only dry animals that are not pregnant. Milked animals are enough in July and
    // pregnant ones in August, and a month without periods answers false.
    EXPECT_FALSE(m_enterprise->GetIsBreedingByMonth(202006));
    EXPECT_TRUE(m_enterprise->GetIsBreedingByMonth(202007));
    EXPECT_TRUE(m_enterprise->GetIsBreedingByMonth(202008));
    EXPECT_FALSE(m_enterprise->GetIsBreedingByMonth(203001));
}

TEST_F(MobQueriesTest, CowModelStatusIsThatOfTheMonthsFirstPeriod) {
    setSex(TSexType::sxDairyHeifer);
    addPeriod(day(2020, 6, 1), day(2020, 6, 15), 10, 400);
    // Only the second June period carries the flag. The first one decides for the month, so June
    // answers false although half of it is flagged.
    addPeriod(day(2020, 6, 16), day(2020, 6, 30), 10, 400).SetZevareCountry(true);
    TMobPeriod& may = addPeriod(day(2021, 5, 1), day(2021, 5, 31), 10, 400);
    may.SetZevareCountry(true);
    EXPECT_FALSE(m_mob->GetZevareCountry(202006, false));
    EXPECT_TRUE(m_mob->GetZevareCountry(202105, false));
    EXPECT_TRUE(m_mob->GetZevareCountry1(202105));
    EXPECT_TRUE(m_mob->ZevareCountryAny());
    // The flag in May 2021 satisfies the any-query, but the unflagged start of June breaks the
    // all-query.
    EXPECT_FALSE(m_mob->ZevareCountryAll());
    EXPECT_EQ(mobs().FirstMilkingMob(), m_mob);
    // With this sex the flags still set in the periods no longer count, and the list finds no
    // milking mob.
    setSex(TSexType::sxMixedDairy);
    EXPECT_FALSE(m_mob->GetZevareCountry(202105, false));
    EXPECT_FALSE(m_mob->ZevareCountryAny1());
    EXPECT_EQ(mobs().FirstMilkingMob(), nullptr);
}

TEST_F(MobQueriesTest, MonthlyWeights) {
    addPeriod(day(2020, 6, 1), day(2020, 6, 15), 10, 380);
    addPeriod(day(2020, 6, 16), day(2020, 6, 30), 10, 400);
    addPeriod(day(2020, 7, 1), day(2020, 7, 31), 0, 420);
    EXPECT_EQ(m_mob->GetStartLwt1(202006), 0);
    EXPECT_EQ(m_mob->GetStartLwt1(202005), 0);
    // July starts from the 400 that closes June, not from the 420 entered for July. June has no
    // month before it and answers 0.
    EXPECT_FLOAT_EQ(m_mob->GetStartLwt1(202007), 400);
    EXPECT_EQ(m_mob->GetMonthlyEndNumber(202006), 10);
    // The last period of the month decides, so June gives 400 and not 380. July has a weight but
    // no head, so its end weight is 0.
    EXPECT_FLOAT_EQ(m_mob->GetMonthlyEndWeight(202006), 400);
    EXPECT_EQ(m_mob->GetMonthlyEndNumber(202007), 0);
    EXPECT_EQ(m_mob->GetMonthlyEndWeight(202007), 0);
    EXPECT_EQ(m_mob->GetMonthlyEndWeight(203001), 0);
}

TEST_F(MobQueriesTest, FirstBodyWeightFromTheOpeningElseTheFirstArrivalWithBoth) {
    EXPECT_EQ(m_mob->GetFirstBodyWt(), 0);
    // An arrival needs both head and weight. This one has no head and is passed over, so the
    // weaning at 90 comes first and the later purchase at 300 is not reached.
    acquire(TMobEventType::etPurchase, day(2020, 7, 1), 0, 250);
    acquire(TMobEventType::etWeanIn, day(2020, 8, 1), 5, 90);
    acquire(TMobEventType::etPurchase, day(2020, 9, 1), 5, 300);
    EXPECT_FLOAT_EQ(m_mob->GetFirstBodyWt(), 90);
    // The same rule holds for the opening: 500 without head is ignored, but with 12 head it goes
    // before every arrival.
    opening(0, 500);
    EXPECT_FLOAT_EQ(m_mob->GetFirstBodyWt(), 90);
    opening(12, 500);
    EXPECT_FLOAT_EQ(m_mob->GetFirstBodyWt(), 500);
}

TEST_F(MobQueriesTest, WeightReconciliationBalances) {
    opening(10, 400);
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    addPeriod(day(2020, 7, 1), day(2020, 7, 31), 9, 410);
    addPeriod(day(2021, 5, 1), day(2021, 5, 31), 12, 450);
    // The death has no weight of its own and is valued at 410, the weight in the July period that
    // contains the day.
    death(day(2020, 7, 10), 1);
    sale(day(2020, 8, 5), 3, 420);
    acquire(TMobEventType::etPurchase, day(2020, 9, 1), 4, 350);
    acquire(TMobEventType::etWeanIn, day(2020, 10, 1), 2, 100);
    EXPECT_FLOAT_EQ(m_mob->WRecOpen(), 4000);
    // The closing weight comes from the last period. Its 12 head agree with the events: 10 - 1 - 3
    // + 4 + 2.
    EXPECT_FLOAT_EQ(m_mob->WRecClose(), 12 * 450);
    EXPECT_FLOAT_EQ(m_mob->WRecDie(), 410);
    // The change is what left or remained less what was there or came in: 1260 + 5400 + 410 - 4000
    // - 1400 - 200 = 1470.
    EXPECT_FLOAT_EQ(m_mob->WRecChange(), 3 * 420 + 12 * 450 + 410 - 4000 - 4 * 350 - 2 * 100);
}

TEST_F(MobQueriesTest, HealthCostAndMargin) {
    m_mob->SetStartAge(30);
    // The default plans are set up first, because the next line follows the expense plan pointer
    // without a check.
    m_farm.ExpensePlans().EnsureDefaultPlans();
    TExpenseYear& year = *m_farm.Plan()->ExpensePlan()->Years().GetNearestByCode(202006);
    // Every rate gets the same value, so the expected cost does not depend on which rate applies
    // to the mob's age and class.
    for (int i = 0; i < TExpenseHealth::RateCount; ++i) year.Model().Health().SetByIndex(i, 73);
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    // The rate is per head and year: 73 x 10 head x 30 days / 365 = 60.
    EXPECT_FLOAT_EQ(m_mob->AnimalHealthCost(), 73.0f * 10 * 30 / 365);

    TAcquire& bought = acquire(TMobEventType::etPurchase, day(2020, 7, 1), 2, 300);
    bought.SetActualPricePerHead(500);
    bought.SetActualPriceExists(true);
    TSale& sold = sale(day(2020, 8, 1), 3, 300);
    sold.SetActualPricePerHead(800);
    sold.SetActualPriceExists(true);
    // The cost is read again after the two events, so the sums below use the value that holds now.
    const float health = m_mob->AnimalHealthCost();
    EXPECT_FLOAT_EQ(m_mob->Expenses(), 1000 + health);
    EXPECT_FLOAT_EQ(m_mob->Income(), 2400);
    // Purchases cost 2 x 500 and the sale brings 3 x 800, so the margin is 1400 less the health
    // cost.
    EXPECT_FLOAT_EQ(m_mob->Margin(), 2400 - 1000 - health);
    EXPECT_FLOAT_EQ(mobs().Margin(), m_mob->Margin());
    EXPECT_FLOAT_EQ(mobs().AnimalHealthCost(), health);

    // A negative total is no cost.
    for (int i = 0; i < TExpenseHealth::RateCount; ++i) year.Model().Health().SetByIndex(i, -5);
    // At -5 the total would be about -4.1; without the floor at 0 it would lower the list's
    // expenses below the 1000 paid for the purchase.
    EXPECT_EQ(m_mob->AnimalHealthCost(), 0);
    EXPECT_FLOAT_EQ(mobs().Expenses(), 1000);
}

TEST_F(MobQueriesTest, HealthCostOfADisplayWithoutMonths) {
    m_farm.ExpensePlans().EnsureDefaultPlans();
    TExpenseYear& year = *m_farm.Plan()->ExpensePlan()->Years().GetNearestByCode(202006);
    for (int i = 0; i < TExpenseHealth::RateCount; ++i) year.Model().Health().SetByIndex(i, 73);
    addPeriod(day(2020, 6, 1), day(2020, 6, 30), 10, 400);
    // The same rates and animals would cost 60 over June, but a display of zero months has nothing
    // to charge. The sets are refreshed because the display has changed.
    m_farm.FarmCal()->Display()->SetCount(0);
    list().RefreshSets();
    EXPECT_EQ(m_mob->AnimalHealthCost(), 0);
}

TEST_F(MobQueriesTest, TheListsFirstMilkingMobInListOrder) {
    TDairy& second = *static_cast<TDairy*>(mobs().AddSpeciesItem(TSpecies::spDairy));
    second.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TMobPeriodList& periods = second.MobPeriods().AllUnits();
    periods.MarkAsRunning();
    TMobPeriod& may = periods.Add();
    may.SetStartDate(day(2021, 5, 1));
    may.SetEndDate(day(2021, 5, 31));
    may.SetZevareCountry(true);
    periods.MarkAsIntact();
    periods.RefreshSets();
    // The fixture's mob stands first in the list; as a bull mob it is passed over, and the search
    // must go on to the second.
    setSex(TSexType::sxDairyBull);
    EXPECT_EQ(mobs().FirstMilkingMob(), &second);
}

}  // namespace
}  // namespace verdane::test
