/*
 * Drives a task timer through a replaced clock and checks the tree of tasks it builds, the seconds
 * it books and the text it prints. Where a keeper is used, the clock override comes first, so the
 * time that passes is just what the test advances. Time goes to the task that is current while the
 * clock moves, so a parent's Seconds leave out its children until TotalSeconds adds them. Printing
 * changes the tree, since own time moves into "Other" children.
 */
#include "Common/TimeKeeper.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace verdane {
namespace {

// The clock counts in days, so a second is 1/86400 of its unit.
constexpr double Second = 1.0 / 86400.0;
constexpr double Start = 44159.5;  // 24 November 2020, noon

// Not a pure read: WriteAll adds "Other" children to the keeper's tree, so a second call can print
// more lines than the first.
std::string listing(TTimeKeeper& keeper) {
    std::ostringstream out;
    keeper.WriteAll(out);
    return out.str();
}

TEST(TimeKeeper, StopAtTheRootKeepsTheRootAndGivesItTheTime) {
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    EXPECT_EQ(&keeper.Current(), &keeper.Session());
    EXPECT_EQ(keeper.Session().Name, "Session");
    EXPECT_EQ(keeper.Session().Calls, 1);
    clock.Advance(2 * Second);
    // With no task open the stop still books the two seconds, but Session stays current instead of
    // giving way to a parent.
    keeper.StopTask();
    EXPECT_EQ(&keeper.Current(), &keeper.Session());
    EXPECT_NEAR(keeper.Session().Seconds, 2.0, 1e-6);
}

TEST(TimeKeeper, RestartingATaskAddsToTheSameChild) {
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    keeper.StartTask("A");
    clock.Advance(3 * Second);
    keeper.StopTask();
    // This second falls between the two runs of A and belongs to Session: A gets 3 + 2 = 5,
    // Session 1, and the total is 6.
    clock.Advance(1 * Second);
    keeper.StartTask("A");
    clock.Advance(2 * Second);
    keeper.StopTask();
    ASSERT_EQ(keeper.Session().Count(), 1);
    const TTimeKeeperTask& a = keeper.Session().GetTask(0);
    EXPECT_EQ(a.Name, "A");
    EXPECT_EQ(a.Calls, 2);
    // Doubles near 44159 lie about 7.3e-12 days apart, some 0.6 microseconds, so seconds are
    // compared with a tolerance.
    EXPECT_NEAR(a.Seconds, 5.0, 1e-6);
    EXPECT_NEAR(keeper.Session().Seconds, 1.0, 1e-6);
    EXPECT_NEAR(keeper.Session().TotalSeconds(), 6.0, 1e-6);
}

TEST(TimeKeeper, TasksNestByWhereTheyStart) {
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    keeper.StartTask("RunModel (Block)");
    keeper.StartTask("FillLandPeriods");
    // ChangeTask ends the current task and starts its sibling, so the single stop that follows
    // leads back to the block.
    keeper.ChangeTask("FillStockPeriods (Block)");
    keeper.StopTask();
    EXPECT_EQ(keeper.Current().Name, "RunModel (Block)");
    keeper.StopTask();
    // A name is looked up among the children of the current task, so this makes a second node
    // under Session and leaves the one inside the block alone.
    keeper.StartTask("FillLandPeriods");
    keeper.StartTask("fillLandPeriods");  // names compare with their case
    keeper.StopTask();
    keeper.StopTask();
    ASSERT_EQ(keeper.Session().Count(), 2);
    const TTimeKeeperTask& block = keeper.Session().GetTask(0);
    ASSERT_EQ(block.Count(), 2);
    EXPECT_EQ(block.GetTask(0).Name, "FillLandPeriods");
    EXPECT_EQ(block.GetTask(1).Name, "FillStockPeriods (Block)");
    const TTimeKeeperTask& top = keeper.Session().GetTask(1);
    EXPECT_EQ(top.Name, "FillLandPeriods");
    ASSERT_EQ(top.Count(), 1);
    EXPECT_EQ(top.GetTask(0).Name, "fillLandPeriods");
    EXPECT_EQ(&keeper.Current(), &keeper.Session());
}

TEST(TimeKeeper, WritesTheTreeWithPlaceHoldersForOwnTime) {
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    clock.Advance(1.0 * Second);
    keeper.StartTask("Run (PastureModel)");
    clock.Advance(1.0 * Second);
    keeper.StopTask();
    clock.Advance(1.21 * Second);
    keeper.StartTask("Run (PastureModel)");
    clock.Advance(0.5 * Second);
    keeper.StopTask();
    keeper.StartTask("FillLandPeriods");
    clock.Advance(0.3 * Second);
    keeper.StartTask("Inner");
    clock.Advance(0.25 * Second);
    keeper.StopTask();
    clock.Advance(0.2 * Second);
    keeper.StopTask();
    clock.Advance(1.0 * Second);
    // A stop at the root books the last second, giving Session 1 + 1.21 + 1 = 3.21 of its own.
    // With 1.5 for the first child and 0.3 + 0.2 + 0.25 = 0.75 for the second, the total is 5.46.
    keeper.StopTask();
    EXPECT_EQ(listing(keeper),
              " +--5.460 Session (1)\n"
              "    +--1.500 Run (PastureModel) (2)\n"
              "    +--0.750 FillLandPeriods (1)\n"
              "    |  +--0.250 Inner (1)\n"
              "    |  +--0.500 Other\n"
              "    +--3.210 Other\n");

    // Time gathered since makes a second "Other"; the first keeps what it had.
    clock.Advance(2.0 * Second);
    keeper.StopTask();
    const std::string second = listing(keeper);
    EXPECT_NE(second.find("    +--3.210 Other\n    +--2.000 Other\n"), std::string::npos) << second;
    // The two real tasks and two "Other" entries; the older entry is neither reused nor increased.
    EXPECT_EQ(keeper.Session().Count(), 4);
}

TEST(TimeKeeper, SecondsFollowTheUserNumberFormat) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    const FormatSettingsGuard format(comma);
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    clock.Advance(3.21 * Second);
    keeper.StopTask();
    // Session has no children here, so its time stays on its own line and no "Other" follows.
    EXPECT_EQ(listing(keeper), " +--3,210 Session (1)\n");
}

TEST(TimeKeeperTask, MarginsDrawBarsOnlyBesideLaterSiblings) {
    TTimeKeeperTask root("Session", nullptr);
    TTimeKeeperTask& first = root.FindOrCreateTask("First");
    TTimeKeeperTask& firstChild = first.FindOrCreateTask("Child");
    TTimeKeeperTask& last = root.FindOrCreateTask("Last");
    TTimeKeeperTask& lastChild = last.FindOrCreateTask("Child");
    TTimeKeeperTask& deep = lastChild.FindOrCreateTask("Deep");
    // Looking up First after Last was added must still give the same object, not a copy or a new
    // child.
    EXPECT_EQ(&root.FindOrCreateTask("First"), &first);
    EXPECT_TRUE(root.Last());
    EXPECT_FALSE(first.Last());
    EXPECT_TRUE(last.Last());
    EXPECT_EQ(root.Margin(), "");
    EXPECT_EQ(first.Margin(), "   ");
    // First has a later sibling, so lines below it carry a bar down to that sibling. Last has
    // none, so its descendants get blanks in the same columns.
    EXPECT_EQ(firstChild.Margin(), "    | ");
    EXPECT_EQ(lastChild.Margin(), "      ");
    EXPECT_EQ(deep.Margin(), "         ");

    // A task without children keeps its own time; one with children hands it to "Other".
    deep.IncTime(2 * Second);
    last.IncTime(1 * Second);
    root.AddPlaceHolders();
    EXPECT_EQ(deep.Count(), 0);
    EXPECT_NEAR(deep.Seconds, 2.0, 1e-9);
    ASSERT_EQ(last.Count(), 2);
    EXPECT_EQ(last.GetTask(1).Name, "Other");
    EXPECT_EQ(last.GetTask(1).Calls, 0);
    EXPECT_NEAR(last.GetTask(1).Seconds, 1.0, 1e-9);
    EXPECT_EQ(last.Seconds, 0.0);
    // The root gathered no time of its own, so no "Other" joins First and Last.
    EXPECT_EQ(root.Count(), 2);
}

TEST(TimeKeeper, TimedTaskStopsOnFailure) {
    ClockOverride clock(Start);
    TTimeKeeper keeper;
    EXPECT_THROW(
        {
            const TimedTask task(keeper, "Run (MultiBlockModel)");
            EXPECT_EQ(keeper.Current().Name, "Run (MultiBlockModel)");
            clock.Advance(1 * Second);
            throw std::runtime_error("model failed");
        },
        std::runtime_error);
    // Leaving the block by the exception destroys the TimedTask, and that must close the task and
    // book its second. Otherwise later tasks would nest under the failed one.
    EXPECT_EQ(&keeper.Current(), &keeper.Session());
    EXPECT_NEAR(keeper.Session().GetTask(0).Seconds, 1.0, 1e-6);
}

}  // namespace
}  // namespace verdane
