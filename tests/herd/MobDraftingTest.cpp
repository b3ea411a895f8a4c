/*
 * Drafts animals out of a herd through sale, dry-off and transfer events, and turns the drafted
 * weights into carcass weights and grades. The fixture holds a herd fixed at 1 September 2020; a
 * test fills it with groups of cows, adds an event with its selling rule to the mob, and passes
 * both to DraftHist. The counts and weights then sit on the event, while the animals left over
 * stay in the herd. The carcass tests go round the herd and hand a weight histogram straight to
 * FillSoldCarcass.
 */
#include "MobPeriodTestSupport.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "herd/DisposeEvent.h"
#include "herd/Herd.h"
#include "herd/Mob.h"
#include "herd/MobState.h"
#include "herd/NewDryOff.h"
#include "herd/Sale.h"
#include "herd/SaleGrades.h"
#include "herd/TransferOut.h"
#include "stock/DairyPrices.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The herd lives in m_state and the events in the mob's own list, so the helpers only prepare the
// two sides. Nothing is drafted until a test calls DraftHist with an event and a state.
class MobDraftingTest : public MobPeriodFixture {
protected:
    // Members are built before this body runs, so the reset already finds m_settings and m_state
    // in place. The herd gets its day here because the calving days passed to cows() count as past
    // or future relative to it.
    MobDraftingTest() {
        ResetZevareState();
        herd().SetDay(today());
    }
    // The body runs before the members are destroyed, so this reset comes ahead of whatever
    // m_settings does when it goes.
    ~MobDraftingTest() override { ResetZevareState(); }

    THerd& herd() { return m_state.Herd(); }
    // A whole day number, so that calving days can be written as offsets such as today() + 14.
    static std::int32_t today() { return static_cast<std::int32_t>(date(2020, 9, 1)); }
    // Each call adds one cell, a group of n animals sharing a mean weight. A calving day of 0 adds
    // no calving and leaves the group dry; today() - 30 gives a group that counts as milking.
    THerdCell& cows(std::int32_t n, float bwt, std::int32_t calvingDay = 0) {
        THerdCell& cell = *herd().Add();
        cell.SetNumber(n);
        cell.SetBwt(bwt);
        if (calvingDay != 0) cell.AddCalving()->SetCalvingDay(calvingDay);
        return cell;
    }
    // The cast is unchecked, so Event must be the class that AddEventByType creates for this kind.
    // Only the Sell rule is filled in; a test that wants a Keep rule sets it on the returned
    // event.
    template <class Event>
    Event& disposal(TMobEventType kind, TSaleVerb verb, float amount, TSaleRuleType type,
                    TSaleSource source = TSaleSource::dpsAll) {
        auto& event = static_cast<Event&>(*events().AddEventByType(kind));
        event.SetEventDate(today());
        event.SetSource(source);
        event.SetRuleType(type);
        event.Sell().SetActive(true);
        event.Sell().SetVerb(verb);
        setAmount(event.Sell(), verb, amount);
        return event;
    }
    // svAll and svNone match no branch, so their amount is ignored. A number is cut to a whole
    // count, while a percentage or cut-off keeps its fraction.
    static void setAmount(TSaleRule& rule, TSaleVerb verb, float amount) {
        if (verb == TSaleVerb::svNumber) rule.SetNumber(static_cast<std::int32_t>(amount));
        if (verb == TSaleVerb::svPercent) rule.SetPercent(amount);
        if (verb == TSaleVerb::svCutOff) rule.SetCutOff(amount);
    }
    TSale& sale(TSaleVerb verb, float amount, TSaleRuleType type = TSaleRuleType::rtRandom) {
        return disposal<TSale>(TMobEventType::etSale, verb, amount, type);
    }

    ZevareSettingsGuard m_settings;
    TMobState m_state{*m_mob};
};

TEST_F(MobDraftingTest, SellCountsByVerb) {
    struct Case {
        const char* name;
        TSaleVerb verb;
        float amount;
        std::int32_t sold;
    };
    // The source is the 47 dry cows, not the whole herd of 60: 20% of 47 is 9.4, which rounds to
    // 9, and a request for 60 stops at 47.
    const Case cases[] = {
        {"percent rounds", TSaleVerb::svPercent, 20, 9},
        {"number", TSaleVerb::svNumber, 12, 12},
        {"number beyond the flagged", TSaleVerb::svNumber, 60, 47},
        {"all", TSaleVerb::svAll, 0, 47},
        {"none", TSaleVerb::svNone, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The herd is shared by all rows and each draft removes animals, so it is emptied and
        // filled again every time.
        herd().Clear();
        cows(47, 450);
        cows(13, 500, today() - 30);
        TSale& event = disposal<TSale>(TMobEventType::etSale, row.verb, row.amount,
                                       TSaleRuleType::rtRandom, TSaleSource::dpsDry);
        m_mob->DraftHist(event, m_state);
        EXPECT_EQ(event.Sold(), row.sold);
        EXPECT_EQ(herd().GetNumber(TDairyState::dsAll), 60 - row.sold);
        // The 13 calved cows lie outside the dry source, so no verb may touch them.
        EXPECT_EQ(herd().GetNumber(TDairyState::dsLact), 13);
    }
}

TEST_F(MobDraftingTest, ACutOffSaleLessItsKeepNeverBelowZero) {
    cows(8, 600);
    cows(6, 570);
    cows(20, 500);
    struct Case {
        const char* name;
        std::int32_t keep;
        std::int32_t sold;
    };
    // The 8 and 6 cows above 550 kg make 14. Keeping 10 sells 4; keeping 20 would give -6, which
    // must come out as 0.
    for (const Case& row : {Case{"keep 10 of 14", 10, 4}, Case{"keep 20 of 14", 20, 0}}) {
        SCOPED_TRACE(row.name);
        TSale& event = sale(TSaleVerb::svCutOff, 550, TSaleRuleType::rtAboveWt);
        event.Keep().SetActive(true);
        event.Keep().SetVerb(TSaleVerb::svNumber);
        event.Keep().SetNumber(row.keep);
        // Each row drafts from its own copy, so the sales of the first row do not shrink the herd
        // of the second.
        TMobState state(*m_mob);
        state.Herd().Assign(herd());
        m_mob->DraftHist(event, state);
        EXPECT_EQ(event.Sold(), row.sold);
        EXPECT_EQ(event.Kept(), row.keep);
        EXPECT_GE(event.ModelSoldLiveWt(), row.sold > 0 ? 550 : 0);
    }
}

TEST_F(MobDraftingTest, EarlyCalversAreCountedInWeeksFromTheEventDay) {
    // Calving before today + 15 (two weeks on): 7; the 4 calving on that day are not counted.
    cows(7, 450, today() + 14);
    cows(4, 450, today() + 15);
    cows(9, 450, today() + 40);
    // For this rule type the cut-off of 2 is in weeks, and the bound is exclusive: 2 x 7 + 1 = 15
    // days on.
    TSale& event = disposal<TSale>(TMobEventType::etSale, TSaleVerb::svCutOff, 2,
                                   TSaleRuleType::rtEarly, TSaleSource::dpsPreg);
    ASSERT_EQ(event.RuleType(), TSaleRuleType::rtEarly);
    m_mob->DraftHist(event, m_state);
    EXPECT_EQ(event.Sold(), 7);
}

TEST_F(MobDraftingTest, AnEmptyRuleSellsNothingAndStillRecords) {
    cows(20, 450);
    auto& event = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    event.SetEventDate(today());
    // Results left from before, which the draft must overwrite with zero even though no rule is
    // active.
    event.SetModelSoldLiveWt(300);
    event.SetSoldOnFarm(5);
    m_mob->DraftHist(event, m_state);
    EXPECT_EQ(event.Sold(), 0);
    EXPECT_EQ(event.SoldOnFarm(), 0);
    EXPECT_EQ(event.ModelSoldLiveWt(), 0);
    // With nothing sold, the histograms before and after the draft both hold all 20 animals.
    EXPECT_FLOAT_EQ(event.HistPreLwt().Count(), 20);
    EXPECT_FLOAT_EQ(event.HistPostLwt().Count(), 20);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsAll), 20);
}

TEST_F(MobDraftingTest, ADryOffToOnceADayOfAllMilkersTakesLaterCalversToo) {
    cows(10, 500, today() - 50);
    cows(6, 480, today() + 30);
    // A dry-off changes state instead of removing animals, so the total stays 16 although 16 are
    // reported as sold.
    auto& event = disposal<TNewDryOff>(TMobEventType::etNewDryOff, TSaleVerb::svAll, 0,
                                       TSaleRuleType::rtRandom);
    event.SetNewState(TDryOffState::dosOAD);
    m_mob->DraftHist(event, m_state);
    // The later calvers count among the animals changed.
    EXPECT_EQ(event.Sold(), 16);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsOAD), 10);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsAll), 16);
    // Ten days past the later calving at today() + 30: those 6 must start milking in the new
    // state, giving 10 + 6 = 16 and none in dsTAD.
    herd().SetDay(today() + 40);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsOAD), 16);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsTAD), 0);
}

TEST_F(MobDraftingTest, ATransferOutHoldsTheDraftedAnimals) {
    cows(30, 450);
    auto& event = disposal<TTransferOut>(TMobEventType::etTransferOut, TSaleVerb::svNumber, 12,
                                         TSaleRuleType::rtRandom);
    m_mob->DraftHist(event, m_state);
    EXPECT_EQ(event.Sold(), 12);
    // Calving1 is a herd of its own with its own day, which is set before its animals are counted.
    event.Calving1().SetDay(today());
    EXPECT_EQ(event.Calving1().GetNumber(TDairyState::dsAll), 12);
    EXPECT_NEAR(event.Calving1().GetLwtMean(TDairyState::dsAll), 450, 1e-3);
    EXPECT_EQ(herd().GetNumber(TDairyState::dsAll), 18);
}

TEST_F(MobDraftingTest, CarcassWeightsKeepTheMeanOverTheTwoBins) {
    auto* farm = dynamic_cast<TFarm*>(m_mob->Farm());
    ASSERT_NE(farm, nullptr);
    TDressingOutItem* dressing = farm->DressingOut().GetItem(
        m_mob->MobClass().Sex().Sex(),
        static_cast<int>(m_mob->GetAgeByDate(static_cast<double>(today()))));
    ASSERT_NE(dressing, nullptr);
    THist drafted;
    drafted.SetUnitsPerBin(25);
    // One filled bin puts all the weight at (18 + 0.5) x 25 = 462.5 kg, so the expected mean is
    // the carcass weight of that single live weight.
    drafted.SetData(18, 10);  // centre 462.5 kg
    auto& event = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    event.SetEventDate(today());
    m_mob->FillSoldCarcass(event, drafted, false);
    EXPECT_NEAR(event.ModelSoldCarcassWt(), dressing->GetCarcassWt(462.5f, false), 1e-2);
}

// A works sale of cows priced by the bands from 0, 200 and 225 kg carcass.
class WorksGradesTest : public MobDraftingTest {
protected:
    WorksGradesTest() {
        m_mob->SetStartAge(60);
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        auto& price = static_cast<TPrice&>(*m_farm.Schedules().AddItem());
        m_enterprise->SetSchedule(&price);
        // Setting a minimum of 0 drops a band, which is what ends the loop below. Going from the
        // last band down leaves one, and the two calls after it, in rising order, make three.
        TScheduleIncrementList& bands = *price.StockPrices().Dairy().WorksCow()->Increments();
        while (bands.Count() > 1) bands.SetMinCwt(bands.Count() - 1, 0);
        bands.SetMinCwt(1, 200);
        bands.SetMinCwt(2, 225);
    }
    // The number sold is set directly, without a draft, so it can differ from the count in the
    // histogram.
    TSale& worksSale(std::int32_t sold) {
        auto& event = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
        event.SetEventDate(today());
        event.SetSaleDest(TSaleDest::sdWorks);
        event.SetSold(sold);
        return event;
    }
    TDressingOutItem& dressing() {
        return *m_farm.DressingOut().GetItem(
            m_mob->MobClass().Sex().Sex(),
            static_cast<int>(m_mob->GetAgeByDate(static_cast<double>(today()))));
    }
};

TEST_F(WorksGradesTest, GradesAddUpToTheNumberSold) {
    THist drafted;
    drafted.SetUnitsPerBin(25);
    const float counts[] = {3, 5, 7, 4, 2};  // 400 to 525 kg live
    for (int i = 0; i < 5; ++i) drafted.SetData(16 + i, counts[i]);
    // The histogram holds 3 + 5 + 7 + 4 + 2 = 21 animals. Selling 15 or 30 makes the grades scale
    // down or up, and their rounded numbers must still add up to the sale.
    for (std::int32_t sold : {21, 15, 30}) {
        SCOPED_TRACE(sold);
        TSale& event = worksSale(sold);
        m_mob->FillSoldCarcass(event, drafted, true);
        ASSERT_EQ(event.Grades().Count(), 3);
        EXPECT_EQ(event.Grades().TotNumber(), sold);
        EXPECT_GT(event.ModelSoldCarcassWt(), 0);
    }
}

TEST_F(WorksGradesTest, ACarcassWeightOnABinCentreFillsThatBinAlone) {
    // One dressing percentage throughout makes the carcass weight half the live weight whatever
    // the animal weighs.
    for (int i = 1; i <= 6; ++i) dressing().SetPct(i, 50);
    THist drafted;
    drafted.SetUnitsPerBin(20);
    drafted.SetCarry(0.5f);
    drafted.SetData(18, 10);  // (18 + 0.5 + 0.5) x 20 = 380 kg live, 190 kg carcass: bin 9's centre
    TSale& event = worksSale(10);
    m_mob->FillSoldCarcass(event, drafted, true);
    EXPECT_FLOAT_EQ(event.ModelSoldCarcassWt(), 190);
    ASSERT_EQ(event.Grades().Count(), 3);
    // Bin 9 runs from 180 to 200 kg, just under the second band. Any animal spilled into the next
    // bin would show up in grade 1.
    EXPECT_EQ(event.Grades().GetGrade(0).Number(), 10);
    EXPECT_FLOAT_EQ(event.Grades().GetGrade(0).CarcassWt(), 190);
    EXPECT_EQ(event.Grades().GetGrade(1).Number(), 0);
    EXPECT_EQ(event.Grades().GetGrade(2).Number(), 0);
}

}  // namespace
}  // namespace verdane::test
