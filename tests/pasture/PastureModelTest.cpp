/*
 * Runs the pasture model on a small hand-filled farm and compares the results with figures that
 * can be worked out on paper. Each test builds a PastureFarm, adjusts its layout, stock or
 * settings, and reads the whole-farm period list or the model's days; such a read starts a run
 * when one is due. Once a farm has run, the tests use ForceRun or Touch to get a new run. The
 * global pastureSettings() is shared state: it takes the pass limit in and gives the number of
 * passes made back.
 */
#include "pasture/PastureModel.h"

#include "../farm/FarmTestSupport.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "PastureModelFixture.h"
#include "TestDays.h"
#include "farm/FarmContext.h"
#include "farm/General.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/FarmDayList.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/PastureSettings.h"
#include "pasture/Pools.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// The first and last day of each model period in list order, both inclusive, so that a whole
// division into periods can be compared in one expectation.
std::vector<std::pair<std::int32_t, std::int32_t>> spans(TModelPeriodList& list) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    TModelPeriodSet& all = list.All();
    for (int i = 0; i < all.Count(); ++i)
        out.emplace_back(all.GetPeriod(i)->StartDateInt(), all.GetPeriod(i)->EndDateInt());
    return out;
}

// GoogleTest builds a new fixture object for each test, so the guard spans one whole test body. It
// does not separate the rows of a table inside a test: a row that depends on a setting has to set
// it itself.
class PastureModelTest : public ::testing::Test {
protected:
    PastureSettingsGuard settings;
};

// One 10 ha block of 30 head eating 12 kg DM each from 2000 kg DM/ha growing 50 a day with no
// loss and no decay: each day the cover falls by 36 and grows by 50.
TEST_F(PastureModelTest, HandCheckedFirstThird) {
    PastureFarm farm;
    TModelPeriod& first = *farm.wholeFarm().All().GetPeriod(0);
    TPastureData& pasture = first.Data().Pasture();
    // After n days the cover is 2000 + 14n, so ten days give 2140. Over those days the covers
    // after grazing run from 1964 to 2090 (mean 2027) and those after growth from 2014 to 2140
    // (mean 2077); the mean standing cover expected below, 2052, lies midway between the two.
    EXPECT_NEAR(pasture.StartCover(), 2000.0f, 0.01f);
    EXPECT_NEAR(pasture.FinishCover(), 2140.0f, 0.01f);
    EXPECT_NEAR(pasture.FinalCover(), 2140.0f, 0.01f);
    // The mean standing cover and the first day's cover after grazing, per day.
    EXPECT_NEAR(pasture.Cover().DM().Daily(), 2052.0f, 0.01f);
    EXPECT_NEAR(pasture.Cover().DM().DailyAt(TPeriodPos::ppStart), 1964.0f, 0.01f);
    // Growth is a total for the farm, 50 kg x 10 ha x 10 days, while the intake below is per
    // hectare and day: 30 head x 12 kg / 10 ha = 36.
    EXPECT_NEAR(pasture.Growth().Net2().Total(), 5000.0f, 0.1f);
    EXPECT_NEAR(first.Eaten(), 36.0f, 0.01f);
    EXPECT_NEAR(first.DemandMet(), 1.0f, 0.01f);
    EXPECT_EQ(pastureSettings().LastRunIterations, 1);
}

// A short-term run makes one pass whatever the limit. A long-term run makes at least two, since a
// pass has to be compared with another, and goes on to the limit while the cover keeps changing; a
// limit of 1 therefore still gives two passes.
TEST_F(PastureModelTest, PassesByTermAndSustainability) {
    struct Row {
        const char* name;
        bool longTerm;
        float growth;  // 36 keeps the cover where it is: sustainable
        std::int32_t maxIterations;
        std::int32_t passes;
    };
    const Row rows[] = {
        {"short term, limit 3", false, 50, 3, 1},
        {"short term, limit 6", false, 50, 6, 1},
        {"short term, limit 1", false, 50, 1, 1},
        {"long term, sustainable", true, 36, 3, 2},
        {"long term, sustainable, limit 6", true, 36, 6, 2},
        {"long term, never sustainable", true, 50, 3, 3},
        {"long term, never sustainable, limit 2", true, 50, 2, 2},
        {"long term, never sustainable, limit 1", true, 50, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the farm is built, so that no run of this farm can use the limit of the row
        // before.
        pastureSettings().MaxIterations = row.maxIterations;
        PastureFarmSpec layout;
        layout.growth = row.growth;
        PastureFarm farm(layout);
        farm.farm.General().SetLongTerm(row.longTerm);
        // The constructor filled the land and stock periods before the term was changed; filling
        // them again leaves nothing from the earlier state for the forced run.
        farm.fillResults();
        farm.wholeFarm().ForceRun(true);
        EXPECT_EQ(pastureSettings().LastRunIterations, row.passes);
    }
}

// A long-term run ignores the farm's own initial cover, here 1500. A pass gains 14 x 30 = 420, so
// the third pass starts at 3000 + 840 = 3840, and its first day stands at 3804 after 36 is grazed.
TEST_F(PastureModelTest, LongTermStartsFrom3000) {
    PastureFarmSpec layout;
    layout.initialCover = 1500;
    PastureFarm farm(layout);
    farm.farm.General().SetLongTerm(true);
    farm.fillResults();
    TModelPeriodList& list = farm.wholeFarm();
    // The days read below are those of the last pass only; each pass replaces the days of the one
    // before.
    list.ForceRun(true);
    // The first pass starts at 3000 and the last one where the pass before ended.
    EXPECT_NEAR(farm.model().Days().GetDay(0).FCoverPre1, 3000.0f + 14.0f * 30 * 2 - 36, 0.5f);
}

TEST_F(PastureModelTest, WithoutGrazedAreaNoDaysAreRunAndUnfedPeriodsShowDemandMet) {
    PastureFarmSpec layout;
    // With no area there is nothing to graze, but the mob and its demand remain, which separates
    // the case of no pasture from the case of no stock.
    layout.blockArea = 0;
    PastureFarm farm(layout);
    // Stock only from the 11th: the first third has no demand.
    farm.splitStockAt(day(2021, 6, 11));
    // Period 0 now covers 1 to 10 June. Head, energy demand and dry matter demand are all cleared,
    // so that no part of the period still asks for feed.
    TStockPeriodList& stock = farm.plan().StockPeriods().AllUnits();
    stock.GetPeriod(0)->Data().OnFarm().All().Number().SetAllTotals(0);
    stock.GetPeriod(0)->Data().OnFarm().All().Demand().Pasture().Eaten().ME().SetTotal(0);
    stock.GetPeriod(0)->Data().OnFarm().All().Demand().Pasture().Removed().DM().SetTotal(0);
    // The farm units' lists are copies of the whole farm's, so without this call they would keep
    // the old demand for the first ten days.
    farm.stockChanged();
    // The blocks' own run, which the whole-farm fill starts first, runs its pass.
    farm.plan().ModelPeriods().AllUnitsAvg().EnsureFilled();
    // 7 is a marker that no run here would leave behind: finding it unchanged after the forced run
    // shows that no pass was counted.
    pastureSettings().LastRunIterations = 7;
    TModelPeriodList& list = farm.wholeFarm();
    list.ForceRun(true);
    EXPECT_EQ(pastureSettings().LastRunIterations, 7);
    EXPECT_EQ(farm.model().Days().Count(), 0);
    // Without demand the period is met; with it, the whole net demand goes short.
    EXPECT_EQ(list.All().GetPeriod(0)->DemandMet(), 1.0f);
    EXPECT_EQ(list.All().GetPeriod(0)->Data().Feed().Deficit().Total(), 0.0f);
    // The two later thirds have ten days each, so each asks for 30 x 12 x 10 = 3600 kg and the
    // deficit is the same 3600.
    for (int i = 1; i < list.All().Count(); ++i) {
        SCOPED_TRACE(i);
        TModelPeriod& fed = *list.All().GetPeriod(i);
        const float demand = fed.Data().Feed().DMNet().Total();
        EXPECT_FLOAT_EQ(demand, 30.0f * 12.0f * static_cast<float>(fed.Days()));
        EXPECT_EQ(fed.DemandMet(), 0.0f);
        EXPECT_FLOAT_EQ(fed.Data().Feed().Deficit().Total(), demand);
    }
    EXPECT_TRUE(list.Intact());
}

// The cover would reach 2140 on 10 June by itself. To get to 2300 in the same ten days with 36
// grazed a day, growth has to average 66 a day in place of 50.
TEST_F(PastureModelTest, MeasuredCoverRerunsTheYearFromTheSameStart) {
    PastureFarm farm;
    farm.plan().Covers().SetMassOn(day(2021, 6, 10), 2300);
    // A measured day without a cover event is applied: the cover log counts such a day as
    // active when it looks for the previous measurement (making its event as it asks).
    ASSERT_EQ(farm.plan().CoverEvents().GetByDate(day(2021, 6, 10)), nullptr);
    TModelPeriodList& list = farm.wholeFarm();
    list.ForceRun(true);
    // Days are counted from 0 at the run start: index 9 is 10 June, the day of the measurement,
    // and index 10 is the day after.
    TFarmDayList& days = farm.model().Days();
    // The replay grows from the fitted rates: the measurement day ends at the measured cover,
    // the first day starts where the run started.
    EXPECT_NEAR(days.GetDay(9).FCoverPost2, 2300.0f, 0.5f);
    EXPECT_NEAR(days.GetDay(0).FCoverPre1, 1964.0f, 0.01f);
    // The next day starts from exactly the measured cover, less the day's grazing.
    EXPECT_FLOAT_EQ(days.GetDay(10).FCoverPre1, 2300.0f - 36.0f);
    EXPECT_NEAR(list.All().GetPeriod(0)->Data().Pasture().FinishCover(), 2300.0f, 0.5f);
    // Replaying the days up to the measurement does not count as another pass.
    EXPECT_EQ(pastureSettings().LastRunIterations, 1);
}

// The measurement itself stays in the plan; switching off the event of its day is enough to keep
// it out of the run, and the cover ends at the unmeasured 2140.
TEST_F(PastureModelTest, InactiveCoverEventIsNotApplied) {
    PastureFarm farm;
    farm.plan().Covers().SetMassOn(day(2021, 6, 10), 2300);
    farm.plan().CoverEvents().FindOrCreateOn(day(2021, 6, 10))->SetActive(false);
    TModelPeriodList& list = farm.wholeFarm();
    list.ForceRun(true);
    EXPECT_NEAR(list.All().GetPeriod(0)->Data().Pasture().FinishCover(), 2140.0f, 0.01f);
}

// Without animals the model periods are ten days long: the cover per day is still the mean
// cover, in the periods, in a month's joined data and in the blocks' day periods.
TEST_F(PastureModelTest, TheDailyCoverIsTheMeanCoverWhateverThePeriodLength) {
    PastureFarmSpec layout;
    // With neither grazing nor growth, and with loss and decay off, the cover stays at 2000 on
    // every day, so any other figure would come from the averaging, such as dividing by the days
    // twice.
    layout.head = 0;
    layout.growth = 0;
    PastureFarm farm(layout);
    TModelPeriodSet& all = farm.wholeFarm().All();
    ASSERT_EQ(all.Count(), 3);
    for (int i = 0; i < all.Count(); ++i) {
        SCOPED_TRACE(i);
        const TCompoundField& cover = all.GetPeriod(i)->Data().Pasture().Cover().DM();
        EXPECT_NEAR(cover.Daily(), 2000.0f, 0.01f);
        EXPECT_NEAR(cover.DailyAt(TPeriodPos::ppStart), 2000.0f, 0.01f);
        EXPECT_NEAR(cover.DailyAt(TPeriodPos::ppFinish), 2000.0f, 0.01f);
    }
    // The whole farm and the single block must agree, since the block holds all of the farm's
    // area.
    for (TModelPeriodList* list : {&farm.wholeFarm(), &farm.blocks[0]->ModelPeriods()}) {
        TPastureData& june = list->GetMonthByCode(202106, 0)->Data().Pasture();
        EXPECT_NEAR(june.Cover().DM().Daily(), 2000.0f, 0.01f);
        EXPECT_NEAR(june.Cover().DM().Daily(), june.MeanCover(), 0.01f);
    }
}

// A user decay that asks for more than the pasture holds: the percentage is held to 100 and
// no day leaves the pools below 0.
TEST_F(PastureModelTest, UserDecayNeverTakesTheCoverBelowZero) {
    // 100 is the largest percentage that is kept as given; 300 is above it and must read back as
    // 100 too.
    for (const float pct : {100.0f, 300.0f}) {
        SCOPED_TRACE(pct);
        PastureFarmSpec layout;
        layout.growth = 0;
        layout.initialCover = 300;
        PastureFarm farm(layout);
        // The percentage is set on the plan and read back from the block, so the check also covers
        // its way down to the block.
        farm.plan().Decay().SetDecayPct(202106, 1, pct);
        EXPECT_EQ(farm.blocks[0]->Decay().GetDecayPct(202106, 1), 100.0f);
        farm.wholeFarm().ForceRun(true);
        TFarmDayList& days = farm.model().Days();
        ASSERT_EQ(days.Count(), 30);
        for (int d = 0; d < days.Count(); ++d) {
            SCOPED_TRACE(d);
            EXPECT_GE(days.GetDay(d).FCoverPost2, 0.0f);
            EXPECT_GE(days.GetDay(d).FDecay1, 0.0f);
        }
        // The total cover could hide a negative pool behind a positive one, so the three pools
        // left at the end of the run are checked one by one.
        const TPools& mass = farm.model().Mass();
        EXPECT_GE(mass.Green(), 0.0f);
        EXPECT_GE(mass.Stem(), 0.0f);
        EXPECT_GE(mass.Dead(), 0.0f);
        TModelPeriodSet& all = farm.wholeFarm().All();
        for (int i = 0; i < all.Count(); ++i)
            EXPECT_GE(all.GetPeriod(i)->Data().Pasture().FinalCover(), 0.0f);
    }
}

// With loss and decay off, the rise from the cover after grazing to the cover at the day's end is
// the day's growth alone: 999 from a potential of 1500.
TEST_F(PastureModelTest, GrowthRatesAreCappedAt999) {
    PastureFarmSpec layout;
    layout.growth = 1500;
    PastureFarm farm(layout);
    const TFarmDay& first = farm.model().Days().GetDay(0);
    EXPECT_FLOAT_EQ(first.FCoverPost2 - first.FCoverPre1, 999.0f);
}

// The first period still shows the initial 0.3 even when the run starts on the reset day itself;
// the reset to 1 shows from the second period on.
TEST_F(PastureModelTest, ControlledShareResetsOnTheFirstOfSeptemberOrMarchInTheUK) {
    struct Row {
        const char* name;
        std::int32_t startCode;
        bool UK;
        float controlledAfterFirstThird;
    };
    const Row rows[] = {
        {"September", 202109, false, 1.0f},
        {"October: never rises", 202110, false, 0.3f},
        {"March, UK", 202103, true, 1.0f},
        {"March: out of season", 202103, false, 0.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.startCode = row.startCode;
        PastureFarm farm(layout);
        if (row.UK) farm.farm.Context().SetRegion(11);
        // The range is set again after the region, so that the run starts in the row's month
        // whatever the change of region does to the calendar.
        for (TMonthRange* range : {farm.farm.FarmCal()->Run(), farm.farm.FarmCal()->Display()}) {
            range->SetStart1Code(row.startCode);
            range->SetCount(1);
        }
        farm.blocks[0]->SetInitialControl(0.3f);
        farm.fillResults();
        TModelPeriodSet& all = farm.wholeFarm().All();
        EXPECT_FLOAT_EQ(all.GetPeriod(0)->Controlled(), 0.3f);
        EXPECT_FLOAT_EQ(all.GetPeriod(1)->Controlled(), row.controlledAfterFirstThird);
    }
}

// Inputs ---------------------------------------------------------------------------------------

TEST_F(PastureModelTest, PeriodsFollowThirdsAndStockBoundaries) {
    PastureFarm farm;
    EXPECT_EQ(spans(farm.wholeFarm()), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                           {day(2021, 6, 1), day(2021, 6, 10)},
                                           {day(2021, 6, 11), day(2021, 6, 20)},
                                           {day(2021, 6, 21), day(2021, 6, 30)}}));
    // The boundary on the 15th falls inside the second third and cuts it into 11 to 14 and 15 to
    // 20. The thirds stay as boundaries of their own, so a period never runs across either kind.
    farm.splitStockAt(day(2021, 6, 15));
    farm.wholeFarm().ForceRun(true);
    EXPECT_EQ(spans(farm.wholeFarm()), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                           {day(2021, 6, 1), day(2021, 6, 10)},
                                           {day(2021, 6, 11), day(2021, 6, 14)},
                                           {day(2021, 6, 15), day(2021, 6, 20)},
                                           {day(2021, 6, 21), day(2021, 6, 30)}}));
}

// Either gap alone is enough for the defaults. In the first row the block still has its pasture
// type, but without area the type has no weight in the inputs.
TEST_F(PastureModelTest, NoPastoralAreaOrNoPastureTypeTakesTheDefaults) {
    struct Row {
        const char* name;
        float area;
        bool withType;
        float grazeArea;
    };
    const Row rows[] = {{"no area", 0, true, 0}, {"no pasture type", 10, false, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.blockArea = row.area;
        PastureFarm farm(layout);
        if (!row.withType) farm.blocks[0]->SetPastureType(nullptr);
        farm.fillResults();
        TModelPeriod& period = *farm.wholeFarm().All().GetPeriod(0);
        const TInputData& input = period.Data().Input();
        // The graze area is stored as hectare-days and read back per day, so 10 ha over the run
        // gives 10 again.
        EXPECT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppMean), row.grazeArea);
        EXPECT_FLOAT_EQ(period.CtrlPct().Green(), 70);
        EXPECT_FLOAT_EQ(period.CtrlPct().Stem(), 0);
        EXPECT_FLOAT_EQ(period.CtrlPct().Dead(), 30);
        EXPECT_FLOAT_EQ(period.UnCtrlPct().Green(), 50);
        EXPECT_FLOAT_EQ(period.UnCtrlPct().Dead(), 50);
        EXPECT_FLOAT_EQ(input.Quality().Green(), 10.8f);
        EXPECT_FLOAT_EQ(input.Quality().Dead(), 10.8f);
        // The percentages above are on a scale of 100; the same shares appear in the model's input
        // as fractions, so 70 becomes 0.7.
        EXPECT_FLOAT_EQ(input.StartCtrl().Green(), 0.7f);
        EXPECT_FLOAT_EQ(input.EndUnCtrl().Dead(), 0.5f);
        // The fixture's own type has no loss and no decay switched on, so 0 here shows that the
        // type's flags were not used.
        EXPECT_EQ(input.NoLoss(), 0.0f);
        EXPECT_EQ(input.NoDecay(), 0.0f);
    }
}

TEST_F(PastureModelTest, WedgeModelLiftsThePotentialIntakeCap) {
    struct Row {
        const char* name;
        bool wedge;
        float demandME;  // per head per day
    };
    // Net demand 12, potential 10: capped to 10 unless the wedge model is on.
    const Row rows[] = {{"wedge off", false, 10 * 10.8f}, {"wedge on", true, 12 * 10.8f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.potential = 10;
        PastureFarm farm(layout);
        // The wedge is allowed on the farm in both rows, so only the model's own switch makes the
        // difference.
        farm.farm.SetAllowWedge(true);
        farm.model().SetWedgeModel(row.wedge);
        farm.fillResults();
        const TInputData& input = farm.wholeFarm().All().GetPeriod(0)->Data().Input();
        // The cap works on dry matter and carries over to energy: 12 x 10.8 = 129.6 falls to 10 x
        // 10.8 = 108. Green then takes 75.6 and dead 21.6, which together are only 0.9 of the
        // total.
        EXPECT_NEAR(input.Demand().Total(), row.demandME, 0.01f);
        EXPECT_NEAR(input.Demand().Green(), 0.7f * row.demandME, 0.01f);
        EXPECT_NEAR(input.Demand().Dead(), 0.2f * row.demandME, 0.01f);
    }
}

// Status and failures --------------------------------------------------------------------------

TEST_F(PastureModelTest, StatusIsUnknownBeforeARunAndAfterATouch) {
    PastureFarm farm;
    EXPECT_EQ(farm.model().Status(), TModelStatus::msUnknown);
    // Reading the days is enough to run the model, which leaves the whole-farm list intact.
    farm.model().Days();
    EXPECT_TRUE(farm.wholeFarm().Intact());
    farm.wholeFarm().Touch();
    EXPECT_EQ(farm.model().Status(), TModelStatus::msUnknown);
}

TEST_F(PastureModelTest, RunOfASuppressedFarmLeavesTheListStale) {
    PastureFarm farm;
    {
        // The inner block ends the suppression before the list is read again. A run asked for
        // meanwhile is not carried out, and because the list stays stale the next read makes up
        // for it.
        SuppressGuard suppress(farm.farm);
        farm.wholeFarm().ForceRun(true);
        EXPECT_FALSE(farm.wholeFarm().Intact());
    }
    farm.wholeFarm().EnsureFilled();
    EXPECT_TRUE(farm.wholeFarm().Intact());
    EXPECT_EQ(farm.model().Days().Count(), 30);
}

TEST_F(PastureModelTest, FailedRunRestoresWhatItChangedAndRunsAgainOnTheNextRead) {
    PastureFarm farm;
    TStockPeriodList& stock = farm.plan().StockPeriods().AllUnits();
    // The fixture marked this list intact, so its fill would not be called without the Touch that
    // follows; the model's list is touched as well so that its next read starts a run and meets
    // the error.
    stock.SetOnFill([](TPeriodList&) { throw Error("stock failed"); });
    stock.Touch();
    TModelPeriodList& list = farm.wholeFarm();
    list.Touch();
    EXPECT_THROW(list.EnsureFilled(), Error);
    EXPECT_FALSE(list.Intact());
    // The error reaches the reader, but what the run had switched for its own duration must be
    // back: the farm's suppression, the undo log's flag and the current time keeper entry.
    EXPECT_FALSE(farm.farm.Suppressed());
    EXPECT_FALSE(UndoLog().NoRatify());
    EXPECT_EQ(&farm.root.TimeKeeper().Current(), &farm.root.TimeKeeper().Session());

    // The throwing fill sits on this one list, while fillResults installs its own on the set of
    // lists, so it has to be taken off by hand before the stock is filled again.
    stock.SetOnFill(nullptr);
    farm.fillResults();
    list.EnsureFilled();
    EXPECT_TRUE(list.Intact());
    EXPECT_NEAR(list.All().GetPeriod(0)->Data().Pasture().FinishCover(), 2140.0f, 0.01f);
}

}  // namespace
}  // namespace verdane::test
