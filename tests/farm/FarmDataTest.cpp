/*
 * Exercises TFarmData, the root of the open farms, through a fixture of scratch settings, a fake
 * clock and one root. The tests add farms, change them or their calendars, and read back what the
 * root works out from them: the current farm, its flags, its own calendar, the comparison names
 * and whether the combined results are still intact. Changes reach OnChange through a timer, so
 * the tests on notification move the fake clock instead of waiting. The last test does without the
 * fixture and covers the shared root that InitialiseFarmData and FinaliseFarmData make and release
 * by count.
 */
#include "farm/FarmData.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "FarmTestSupport.h"
#include "dairy/MilkPeriodList.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/LandPeriodListSet.h"
#include "model/OpenFarmsCalendar.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FarmDataTest : public ::testing::Test {
protected:
    // A farm whose run starts at `start` and lasts `months`, its display the first twelve months.
    TFarm& addFarm(std::int32_t start, std::int32_t months) {
        TFarm& farm = *root.AddFarm();
        farm.FarmCal()->Run()->SetStart1Code(start);
        farm.FarmCal()->Run()->SetCount(months);
        // The display's length is not set here; the twelve months are the calendar's own default,
        // and the expected displays further down rest on it.
        farm.FarmCal()->Display()->SetStart1Code(start);
        return farm;
    }

    // Members are built in this order and destroyed in reverse, so the settings and the clock are
    // in place before the root is made and outlive it.
    ScratchSettings settings{"[GENERAL]\ndatadir=/farms/last\n"};
    FakeClock clock;
    TFarmData root{nullptr};
};

TEST_F(FarmDataTest, EmptyRootAnswersForNoFarm) {
    EXPECT_EQ(root.Code(), 'A');
    EXPECT_EQ(root.Caption(), "");
    EXPECT_FALSE(root.CanDelete());
    EXPECT_FALSE(root.CanRename());
    EXPECT_TRUE(root.None());
    EXPECT_FALSE(root.Any());
    EXPECT_EQ(root.Current(), nullptr);
    EXPECT_EQ(root.NextCurrent(), nullptr);
    EXPECT_EQ(root.Context().Region(), 0);
    EXPECT_TRUE(root.AllSaved());
    EXPECT_TRUE(root.AllSameFarm());
    EXPECT_FALSE(root.HideMinCover());
    EXPECT_TRUE(root.Expanded());
    EXPECT_FALSE(root.Temporary());
    EXPECT_FALSE(root.AlignYears());
    // The folder comes from the datadir line of the fixture's settings.
    EXPECT_EQ(root.LastUsedDir(), "/farms/last");
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.GetChildName(1), "Farms");
    EXPECT_EQ(root.GetChild(1), &root.Farms());

    // With no farm there are no runs to span, so UpdateCalendar must leave the root's calendar as
    // it was set by hand: 201907 for 30 months.
    root.Cal().Run()->SetStart1Code(201907);
    root.Cal().Run()->SetCount(30);
    root.UpdateCalendar();
    EXPECT_EQ(root.Cal().Run()->Start1Code(), 201907);
    EXPECT_EQ(root.Cal().Run()->Count(), 30);
}

TEST_F(FarmDataTest, AddedFarmsGetUniqueNamesAndBecomeCurrent) {
    TFarm* first = root.AddFarm();
    EXPECT_EQ(first->Name(), "Farm");
    EXPECT_EQ(root.Current(), first);
    EXPECT_TRUE(first->Saved());
    EXPECT_FALSE(first->Loading());
    // The generated name "Farm" is not counted as a default name.
    EXPECT_FALSE(first->HasDefaultName());
    TFarm* second = root.AddFarm();
    EXPECT_EQ(second->Name(), "Farm 2");
    EXPECT_EQ(root.Current(), second);
    // With the second of two farms current, the next one is the first again.
    EXPECT_EQ(root.NextCurrent(), first);
    EXPECT_EQ(root.AddFarm()->Name(), "Farm 3");
    EXPECT_FALSE(root.AllSameFarm());
    EXPECT_TRUE(root.AllSaved());
    // An edit to one farm is enough to turn AllSaved false for the root; MarkAllAsSaved sets it
    // right without writing a file.
    first->SetMaxConc(10.0f);
    EXPECT_FALSE(root.AllSaved());
    root.MarkAllAsSaved();
    EXPECT_TRUE(root.AllSaved());
}

TEST_F(FarmDataTest, CurrentIsRepairedOnEveryRead) {
    TFarm* first = root.AddFarm();
    TFarm* second = root.AddFarm();
    // Setting no farm does not stick while farms are open: the next read falls back to the first
    // one.
    root.SetCurrent(nullptr);
    EXPECT_EQ(root.Current(), first);
    root.SetCurrent(second);
    EXPECT_EQ(root.Current(), second);
    root.CloseCurrent();
    EXPECT_EQ(root.Farms().Count(), 1);
    EXPECT_EQ(root.Current(), first);
    root.CloseCurrent();
    EXPECT_EQ(root.Current(), nullptr);
    // Closing with no farm open must do nothing rather than fail.
    root.CloseCurrent();
    EXPECT_TRUE(root.None());
}

TEST_F(FarmDataTest, CloseAllClosesEveryFarmAndFiresOnChange) {
    int changes = 0;
    root.SetOnChange([&changes](TFarmData&) { ++changes; });
    root.AddFarm();
    root.AddFarm();
    root.CloseAll();
    EXPECT_TRUE(root.None());
    EXPECT_EQ(root.Current(), nullptr);
    // The clock stands still in this test, so no timer tick can add to the count. The one call
    // comes from CloseAll itself, once for both farms and not once for each.
    EXPECT_EQ(changes, 1);
}

TEST_F(FarmDataTest, ContextIsTheFirstFarmsContext) {
    TFarm& farm = *root.AddFarm();
    farm.Context().SetRegion(11);
    root.AddFarm();
    // Addresses are compared, so the root has to hand out the first farm's own context and not a
    // copy. Region 11 makes UK() true, which shows that the value set on the farm is seen through
    // the root.
    EXPECT_EQ(&root.Context(), &farm.Context());
    EXPECT_TRUE(root.Context().UK());
}

TEST_F(FarmDataTest, HideMinCoverWhenAnyFarmHidesIt) {
    root.AddFarm();
    TFarm& second = *root.AddFarm();
    EXPECT_FALSE(root.HideMinCover());
    second.SetHideMinCover(true);
    EXPECT_TRUE(root.HideMinCover());
}

TEST_F(FarmDataTest, AllSameFarmComparesNamesOnly) {
    TFarm& a = *root.AddFarm();
    TFarm& b = *root.AddFarm();
    a.SetName("Smith");
    b.SetName("Smith");
    // The scenarios differ while the names agree, so a comparison that took in the scenario would
    // fail here.
    b.SetScenarioName("High N");
    EXPECT_TRUE(root.AllSameFarm());
}

TEST_F(FarmDataTest, ABurstOfChangesGivesOneTickAfterTheLast) {
    int ticks = 0;
    int tickedAt = -1;
    root.SetOnChange([&](TFarmData&) {
        ++ticks;
        tickedAt = clock.now();
    });
    TFarm& farm = *root.AddFarm();
    // Adding the farm starts a wait of its own. It has to run out before the count is reset, or
    // its tick would be taken for one of the burst's.
    clock.advance(500);
    ticks = 0;
    farm.SetMaxConc(1.0f);
    clock.advance(50);
    farm.SetMaxConc(2.0f);
    clock.advance(50);
    farm.SetMaxConc(3.0f);
    const int last = clock.now();
    // Each change starts the wait of 100 again. With changes at 0, 50 and 100 the tick is due at
    // 200, so at 199 there is still none, and the next step of 1 brings it.
    clock.advance(99);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(tickedAt, last + 100);
    // The timer fires once and switches itself off, so a long quiet time adds no second tick.
    clock.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(root.Timer().Enabled());
}

TEST_F(FarmDataTest, TheTickTouchesTheCombinedResults) {
    // The combined lists fill on the root's calendar, which the process root registers.
    OpenFarmsCalendar calendar(root.Cal());
    TAggregatePlan& combined = root.Combined();
    root.AddFarm();
    // Lets the tick of AddFarm pass before the lists are filled; coming later, it would touch them
    // and hide what the edit below does.
    clock.advance(200);
    combined.StockPeriods().EnsureFilled();
    combined.LandPeriods().EnsureFilled();
    combined.FinancialPeriods().EnsureFilled();
    combined.ModelPeriods().EnsureFilled();
    root.Current()->SetMaxConc(5.0f);
    // The edit alone leaves the combined lists intact. They are dropped by the tick, 100 later, so
    // a burst of edits costs one refill.
    EXPECT_TRUE(combined.StockPeriods().Intact());
    clock.advance(100);
    EXPECT_FALSE(combined.StockPeriods().Intact());
    EXPECT_FALSE(combined.LandPeriods().Intact());
    EXPECT_FALSE(combined.FinancialPeriods().Intact());
    EXPECT_FALSE(combined.ModelPeriods().Intact());
}

TEST_F(FarmDataTest, NoTickForATemporaryOrSuppressedRoot) {
    struct Case {
        const char* name;
        bool temporary;
        bool suppressed;
        bool suspended;
    };
    const Case cases[] = {{"temporary", true, false, false},
                          {"suppressed", false, true, false},
                          {"suspended", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A root for each case keeps one case's flag from acting on the next.
        TFarmData other(nullptr);
        int ticks = 0;
        other.SetOnChange([&ticks](TFarmData&) { ++ticks; });
        // This flag is set before the farm is added, while the other two are set after the wait of
        // AddFarm has run out, so that they are tested on the edit alone.
        other.SetTemporary(c.temporary);
        other.AddFarm();
        clock.advance(200);
        ticks = 0;
        if (c.suppressed) other.SetSuppressed(true);
        if (c.suspended) other.SetSuspended(true);
        other.Current()->SetMaxConc(7.0f);
        clock.advance(300);
        EXPECT_EQ(ticks, 0);
        // The timer must not even be started, which is more than a tick that goes unreported.
        EXPECT_FALSE(other.Timer().Enabled());
    }
}

TEST_F(FarmDataTest, AChangeRatifiesTheLastUndoLogEntry) {
    TFarm& farm = *root.AddFarm();
    UndoLog().Add("Edit", "Max concentrate", "");
    ASSERT_FALSE(UndoLog().GetItem(0).Ratified());
    farm.SetMaxConc(8.0f);
    // No clock is moved here: the entry is ratified by the change itself, not by the delayed tick.
    EXPECT_TRUE(UndoLog().GetItem(0).Ratified());
}

// Two farms by start month and length, then the run and display expected of the root. Months are
// written as year times 100 plus month, so 202006 is June 2020.
struct RangeCase {
    const char* name;
    std::int32_t start1, months1, start2, months2;
    std::int32_t runStart, runCount, displayStart, displayCount;
};

// The run goes from the earliest start to the latest end, and the display begins where the later
// farm starts. In the first row the runs are 202006 to 202305 and 201906 to 202205: 48 months in
// all, 24 shared, and the display takes those 24. An overlap of 23 or 25 gives 12. In the fourth
// row twelve months from 202104 would end at 202203, past the last run month 202111, so the
// display becomes the whole run.
TEST_F(FarmDataTest, UpdateCalendarSpansTheRunsAndPicksTheDisplay) {
    const RangeCase cases[] = {
        {"overlap of 24 months", 202006, 36, 201906, 36, 201906, 48, 202006, 24},
        {"overlap of 23 months", 202007, 36, 201906, 36, 201906, 49, 202007, 12},
        {"overlap of 25 months", 201906, 36, 202005, 36, 201906, 47, 202005, 12},
        {"display past the runs", 202006, 18, 202104, 6, 202006, 18, 202006, 18},
        {"no overlap", 201906, 12, 202106, 12, 201906, 36, 202106, 12},
        {"same runs", 202006, 12, 202006, 12, 202006, 12, 202006, 12}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Farms of the row before would widen the span.
        root.CloseAll();
        addFarm(c.start1, c.months1);
        addFarm(c.start2, c.months2);
        root.UpdateCalendar();
        EXPECT_EQ(root.Cal().Run()->Start1Code(), c.runStart);
        EXPECT_EQ(root.Cal().Run()->Count(), c.runCount);
        EXPECT_EQ(root.Cal().Display()->Start1Code(), c.displayStart);
        EXPECT_EQ(root.Cal().Display()->Count(), c.displayCount);
        EXPECT_EQ(root.Cal().Current1Code(), 0);
    }
}

TEST_F(FarmDataTest, ARangeChangeOfAFarmUpdatesTheRootCalendar) {
    TFarm& farm = addFarm(202006, 12);
    EXPECT_EQ(root.Cal().Run()->Start1Code(), 202006);
    farm.FarmCal()->Run()->SetStart1Code(201806);
    // UpdateCalendar is not called and the clock is not moved: the root follows a farm's range
    // change at once.
    EXPECT_EQ(root.Cal().Run()->Start1Code(), 201806);
}

TEST_F(FarmDataTest, AlignedYearsShiftTheLaterFarm) {
    TFarm& early = addFarm(201806, 12);
    TFarm& late = addFarm(202006, 12);
    TPlan& plan = *late.Plan();
    ASSERT_EQ(root.EarliestStartYear(), 2018);
    root.SetAlignYears(true);
    EXPECT_EQ(early.FarmCal()->OffsetYears(), 0);
    // The later farm starts in 2020 and the earliest year is 2018, hence an offset of 2. The same
    // offset has to reach each kind of period list of the plan, or the lists would disagree with
    // the farm's calendar.
    EXPECT_EQ(late.FarmCal()->OffsetYears(), 2);
    EXPECT_EQ(plan.LandPeriods().AllUnits().OffsetYears(), 2);
    EXPECT_EQ(plan.StockPeriods().AllUnits().OffsetYears(), 2);
    EXPECT_EQ(plan.ModelPeriods().AllUnits().OffsetYears(), 2);
    EXPECT_EQ(plan.FinancialPeriods().OffsetYears(), 2);
    EXPECT_EQ(plan.MilkPeriods().OffsetYears(), 2);
    EXPECT_EQ(root.Cal().Run()->Start1Code(), 201806);
    // Shifted by two years, both runs lie on the same twelve months. Without the shift they span
    // 201806 to 202105, the 36 months checked at the end.
    EXPECT_EQ(root.Cal().Run()->Count(), 12);
    EXPECT_EQ(root.Cal().Display()->Count(), 12);
    EXPECT_FALSE(root.RangeWarning());

    root.SetAlignYears(false);
    EXPECT_EQ(late.FarmCal()->OffsetYears(), 0);
    EXPECT_EQ(plan.FinancialPeriods().OffsetYears(), 0);
    EXPECT_EQ(root.Cal().Run()->Count(), 36);
}

TEST_F(FarmDataTest, RangeWarningWhenARunDoesNotCoverTheDisplay) {
    addFarm(202006, 24);
    TFarm& second = addFarm(202006, 24);
    EXPECT_FALSE(root.RangeWarning());
    root.Cal().Display()->SetCount(12);
    // December 2020 to November 2021 lies within both runs, which end in May 2022.
    root.Cal().Display()->SetStart1Code(202012);
    EXPECT_FALSE(root.RangeWarning());
    second.FarmCal()->Run()->SetCount(12);
    // A farm's range change renews the root's calendar, so the display is set again after it. The
    // second run now ends in May 2021, before the display does.
    root.Cal().Display()->SetStart1Code(202012);
    root.Cal().Display()->SetCount(12);
    EXPECT_TRUE(root.RangeWarning());
    root.Cal().Display()->SetStart1Code(202005);
    // May and June 2020: the display now starts a month ahead of both runs. Moved to June and July
    // it is covered again.
    root.Cal().Display()->SetCount(2);
    EXPECT_TRUE(root.RangeWarning());
    root.Cal().Display()->SetStart1Code(202006);
    EXPECT_FALSE(root.RangeWarning());
}

struct NamesCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> farms;
    std::vector<std::string> captions;
};

// A name that the farms share is left out and the scenario stands for it. Farms of different names
// show the name without its "Farm" or "Station", and the scenario is added when one of the names
// occurs twice. Names that differ in case count as different farms, so the last row shows no
// scenario.
TEST_F(FarmDataTest, CompareNamesShortenWhatTheFarmsShare) {
    const NamesCase cases[] = {
        {"one farm, two scenarios",
         {{"Smith Farm", "Base"}, {"Smith Farm", "High N"}},
         {"Base", "High N"}},
        {"two farms", {{"Smith Farm", ""}, {"Jones Station", ""}}, {"Smith", "Jones"}},
        {"mixed",
         {{"Smith", "Base"}, {"Smith", "High N"}, {"Jones", "Base"}},
         {"Smith Base", "Smith High N", "Jones Base"}},
        {"single", {{"Smith Farm", "Base"}}, {"Smith"}},
        {"case counts", {{"smith", "A"}, {"Smith", "B"}}, {"smith", "Smith"}}};
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.name);
        root.CloseAll();
        for (const auto& [farmName, scenario] : c.farms) {
            TFarm& farm = *root.AddFarm();
            farm.SetName(farmName);
            farm.SetScenarioName(scenario);
        }
        root.BuildCompareNames();
        std::vector<std::string> captions;
        for (int i = 0; i < root.Farms().Count(); ++i)
            captions.push_back(root.Farms().GetFarm(i)->CompareName().ShortName);
        EXPECT_EQ(captions, c.captions);
    }
}

TEST_F(FarmDataTest, CompareNamesSkipFarmsLeftOutOfReports) {
    TFarm& a = *root.AddFarm();
    TFarm& b = *root.AddFarm();
    a.SetName("Smith Farm");
    b.SetName("Jones");
    b.SetIncludeInReports(false);
    root.BuildCompareNames();
    // With the other farm left out, this one is named as if it were alone, so the shared-name rule
    // has nothing to compare.
    EXPECT_EQ(a.CompareName().ShortName, "Smith");
    EXPECT_EQ(b.CompareName().ShortName, "");
}

TEST_F(FarmDataTest, TouchesReachEveryFarmAndTheCombinedPlan) {
    // The combined money is filled on the root's calendar.
    OpenFarmsCalendar calendar{root.Cal()};
    TPlan& plan = *root.AddFarm()->Plan();
    plan.FinancialPeriods().EnsureFilled();
    plan.StockPeriods().AllUnits().EnsureFilled();
    root.Combined().FinancialPeriods().EnsureFilled();
    root.TouchAllFinancial();
    EXPECT_FALSE(plan.FinancialPeriods().Intact());
    // The narrower touch has to leave the stock periods filled; TouchAll below drops them as well.
    EXPECT_TRUE(plan.StockPeriods().AllUnits().Intact());
    EXPECT_FALSE(root.Combined().FinancialPeriods().Intact());
    root.TouchAll();
    EXPECT_FALSE(plan.StockPeriods().AllUnits().Intact());
}

TEST_F(FarmDataTest, StatusChangedFiresItsEvent) {
    int fired = 0;
    // Called before a handler is set, this must pass quietly.
    root.StatusChanged();
    root.SetOnStatusChange([&fired](TFarmData&) { ++fired; });
    root.StatusChanged();
    EXPECT_EQ(fired, 1);
}

TEST(OpenFarms, TheProcessRootIsCountedAndServesItsCalendar) {
    ScratchSettings settings;
    EXPECT_EQ(FarmData(), nullptr);
    InitialiseFarmData();
    TFarmData* root = FarmData();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(OpenFarmsCalendar::Current(), &root->Cal());
    // The second call adds to the count and keeps the same root, so it takes two finalising calls
    // to release it. The third one finds nothing left and must do no harm.
    InitialiseFarmData();
    EXPECT_EQ(FarmData(), root);
    FinaliseFarmData();
    EXPECT_EQ(FarmData(), root);
    FinaliseFarmData();
    EXPECT_EQ(FarmData(), nullptr);
    EXPECT_EQ(OpenFarmsCalendar::Current(), nullptr);
    FinaliseFarmData();
    EXPECT_EQ(FarmData(), nullptr);
}

}  // namespace
}  // namespace verdane::test
