/*
 * Exercises the cover logs kept by paddocks, blocks and the plan. A reading entered in a paddock's
 * log makes a point on the same day in each log above it, and points there without a reading of
 * their own answer with means from below. Heights turn into covers through the plan's cover event
 * for the day, so the logs and the event list share state. Further tests cover growth between
 * readings, lists of logs and their sorting, redating, moving paddocks between blocks, storing,
 * and which results a computed cover leaves standing.
 */
#include "land/CoverLog.h"

#include "Common/Calendar.h"
#include "LandTestSupport.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "land/CoverEventList.h"
#include "land/FeedWedge.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

std::int32_t onDay(int y, int m, int d) {
    return static_cast<std::int32_t>(EncodeDate(y, m, d));
}

// A plan with blocks North (paddocks N1 of 10 ha and N2 of 30 ha) and South (S1 of 5 ha).
class CoverLogTest : public ::testing::Test {
protected:
    // The blocks already exist when this body runs, since the members below are initialised first.
    CoverLogTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
        n1 = &paddock(north, "N1", 10.0f);
        n2 = &paddock(north, "N2", 30.0f);
        s1 = &paddock(south, "S1", 5.0f);
    }
    TPaddock& paddock(TPastoralBlock& block, const std::string& name, float area) {
        TPaddockList& list = block.Paddocks().List();
        // A block's list can start out with a default content, which is cleared so that only the
        // named paddocks count in areas and means. Later calls find a list that is no longer the
        // default and add to it.
        if (list.Count() > 0 && block.Paddocks().IsDefault()) list.Clear();
        TPaddock& added = *list.AddPaddock();
        added.SetName(name);
        added.SetArea(area);
        return added;
    }
    TPlan& plan() { return *land.farm.Plan(); }
    TCoverLog& planLog() { return plan().Covers(); }
    std::int32_t runStart() {
        return static_cast<std::int32_t>(land.farm.FarmCal()->Run()->StartDate());
    }

    // Must stay declared above the blocks: members are initialised in the order of declaration,
    // and north and south are made by calls on land.
    LandFarm land;
    TPastoralBlock& north = land.addBlock("North", 40.0f);
    TPastoralBlock& south = land.addBlock("South", 5.0f);
    TPaddock* n1 = nullptr;
    TPaddock* n2 = nullptr;
    TPaddock* s1 = nullptr;
};

TEST_F(CoverLogTest, AHeightIsCalibratedByTheDaysEventWhichReadingCreates) {
    const std::int32_t d = onDay(2019, 7, 10);
    n1->Covers().SetHeightOn(d, 12.0f);
    // Storing a height does not need the event; the first call of Mass() does, and makes it.
    EXPECT_FALSE(plan().CoverEvents().GetAnyOn(d));
    TCoverPoint& point = *n1->Covers().GetByDate(d);
    EXPECT_FLOAT_EQ(point.Mass(), 668.0f + 12.0f * 15.8f);
    ASSERT_TRUE(plan().CoverEvents().GetAnyOn(d));
    TCoverEvent& event = *plan().CoverEvents().GetByDate(d);
    // The point keeps the height, not the cover, so a new calibration changes its cover at once:
    // 600 + 12 * 20 = 840, where the July default gave 857.6.
    event.SetSlope(20);
    event.SetIntercept(600);
    EXPECT_FLOAT_EQ(point.Mass(), 840.0f);
    EXPECT_FLOAT_EQ(point.Height(), 12.0f);
    EXPECT_EQ(point.From(), TCoverFrom::cfSupplied);
    EXPECT_EQ(point.Caption(), "10 Jul 19 Cover 840");
    event.SetSource("Pasture Coach");
    EXPECT_EQ(point.Caption(), "10 Jul 19 Cover 840 (Pasture Coach)");
}

TEST_F(CoverLogTest, AReadingGivesTheLogsAboveAPointOnItsDay) {
    const std::int32_t d = onDay(2019, 8, 1);
    n1->Covers().SetMassOn(d, 2000.0f);
    EXPECT_TRUE(north.Covers().GetAnyOn(d));
    EXPECT_TRUE(planLog().GetAnyOn(d));
    EXPECT_FALSE(south.Covers().GetAnyOn(d));

    // A paddock held by the plan itself, outside the blocks. Its readings go straight to the
    // plan's log and pass no block.
    TPaddock& loose = *plan().Paddocks().AddPaddock();
    loose.Covers().SetMassOn(d + 1, 1500.0f);
    EXPECT_TRUE(planLog().GetAnyOn(d + 1));
    EXPECT_FALSE(north.Covers().GetAnyOn(d + 1));
    EXPECT_EQ(loose.Covers().ParentLog(), &planLog());
    EXPECT_EQ(n1->Covers().ParentLog(), &north.Covers());
    EXPECT_EQ(north.Covers().ParentLog(), &planLog());
    EXPECT_EQ(planLog().ParentLog(), nullptr);
    EXPECT_EQ(n1->Covers().BlockName(), "North");
    EXPECT_EQ(loose.Covers().BlockName(), "<none>");
}

TEST_F(CoverLogTest, BlockAndPlanPointsWithoutAReadingTakeTheMeansBelow) {
    const std::int32_t d = onDay(2019, 8, 1);
    n1->Covers().SetMassOn(d, 2000.0f);
    n2->Covers().SetMassOn(d, 2400.0f);
    TCoverPoint& block = *north.Covers().GetByDate(d);
    // The mean is weighted by area: (20000 + 72000) / 40 = 2300, where a plain mean would give
    // 2200. The caption adds the number of paddocks with a reading.
    EXPECT_FLOAT_EQ(block.Mass(), (10 * 2000.0f + 30 * 2400.0f) / 40);
    EXPECT_EQ(block.From(), TCoverFrom::cfPaddocks);
    EXPECT_EQ(block.Caption(), "01 Aug 19 Cover 2300 (2)");
    // A new reading below is seen at once.
    n2->Covers().SetMassOn(d, 2000.0f);
    EXPECT_FLOAT_EQ(block.Mass(), 2000.0f);

    TCoverPoint& empty = *south.Covers().FindOrCreateOn(d);
    // A computed cover is shown but is not a reading: Mass() stays 0 while Display() gives 1800.
    empty.SetComputed(1800.0f);
    EXPECT_EQ(empty.Mass(), 0.0f);
    EXPECT_EQ(empty.Display(), 1800.0f);
    EXPECT_EQ(empty.From(), TCoverFrom::cfModel);

    // Without a paddock outside the blocks the blocks' mean comes first.
    auto& farm = static_cast<TCoverPointP&>(*planLog().GetByDate(d));
    farm.SetBlockAvg(2100.0f);
    EXPECT_EQ(farm.Mass(), 2100.0f);
    EXPECT_EQ(farm.From(), TCoverFrom::cfBlocks);
    plan().Paddocks().AddPaddock();
    // Kept means are worked out again after Touch(). The new paddock has no reading and does not
    // count in the mean, yet its presence puts the paddocks' mean of 2000 ahead of the blocks'
    // 2100.
    planLog().Touch();
    EXPECT_FLOAT_EQ(farm.Mass(), 2000.0f);
    EXPECT_EQ(farm.From(), TCoverFrom::cfPaddocks);
    // A reading on the plan's own point goes ahead of both means.
    farm.SetMass(2500.0f);
    EXPECT_EQ(farm.From(), TCoverFrom::cfSupplied);
}

TEST_F(CoverLogTest, ListsCountReadingsAndWeighByArea) {
    const std::int32_t d = onDay(2019, 9, 5);
    TCoverLogList none;
    // With no logs there is nothing missing, so an empty list passes both questions.
    EXPECT_TRUE(none.GetEnoughOn(d));
    EXPECT_TRUE(none.GetAllPresentOn(d));

    TCoverLogList four;
    TPaddock* extra[2] = {&paddock(south, "S2", 5), &paddock(south, "S3", 5)};
    for (TPaddock* p : {n1, n2, s1, extra[0]}) four.Add(&p->Covers());
    n2->Covers().SetMassOn(d, 2600.0f);
    // One reading among four logs is enough, one among five is not; the needed share lies above a
    // fifth and is met by a quarter. Despite its name the list holds five logs from here on.
    EXPECT_TRUE(four.GetEnoughOn(d));
    EXPECT_FALSE(four.GetAllPresentOn(d));
    four.Add(&extra[1]->Covers());
    EXPECT_FALSE(four.GetEnoughOn(d));
    EXPECT_EQ(four.GetNonEmptyCountOn(d), 1);
    n1->Covers().SetMassOn(d, 2000.0f);
    // Only logs with a reading on the day carry weight: (10 * 2000 + 30 * 2600) / 40 = 2450.
    // GetTotAreaOn() counts the same 40 ha, while TotArea() takes all five paddocks, 55 ha.
    EXPECT_FLOAT_EQ(four.GetMeanOn(d), 2450.0f);
    EXPECT_FLOAT_EQ(four.GetTotAreaOn(d), 40.0f);
    EXPECT_FLOAT_EQ(four.GetMaxCoverOn(d), 2600.0f);
    EXPECT_FLOAT_EQ(four.TotArea(), 55.0f);
    // All the names have two characters, and the first of them is kept on a tie.
    EXPECT_EQ(four.LongestName(), "N1");
    EXPECT_EQ(planLog().Paddocks().Count(), 5);
    EXPECT_EQ(planLog().Blocks().Count(), 2);
    EXPECT_EQ(south.Covers().Paddocks().Count(), 3);
}

TEST_F(CoverLogTest, NetGrowthOfOneLog) {
    const std::int32_t start = runStart();
    TCoverLog& log = n1->Covers();
    log.SetMassOn(start, 1900.0f);
    log.SetMassOn(start + 20, 2100.0f);
    // The run's first day is no previous reading.
    EXPECT_EQ(log.GetNetGrowth(start + 20), -1.0f);
    log.SetMassOn(start + 30, 2400.0f);
    // (2400 - 2100) over 10 days. Five days later there is no reading on the day itself, so the
    // growth is -1 again.
    EXPECT_FLOAT_EQ(log.GetNetGrowth(start + 30), 30.0f);
    EXPECT_EQ(log.GetNetGrowth(start + 35), -1.0f);
    // The last reading is carried forward by the growth passed in: 2400 + 5 * 10 = 2450. With an
    // unknown growth the answer is 0, except on the day of a reading, where no growth is needed.
    EXPECT_FLOAT_EQ(log.GetApparentCover(start + 35, 10.0f), 2450.0f);
    EXPECT_EQ(log.GetApparentCover(start + 35, -1.0f), 0.0f);
    EXPECT_EQ(log.GetApparentCover(start + 30, -1.0f), 2400.0f);
    EXPECT_EQ(log.GetPreviousDate(start + 30), start + 20);
    // Switching off the event of start + 20 leaves only the run's first day before it, which does
    // not count, so the answer is 0.
    plan().CoverEvents().FindOrCreateOn(start + 20)->SetActive(false);
    EXPECT_EQ(log.GetPreviousActiveDate(start + 30), 0);
}

TEST_F(CoverLogTest, ThePreviousActiveDateSkipsInactiveDaysAndMakesTheEventsItAsksFor) {
    const std::int32_t start = runStart();
    TCoverLog& log = planLog();
    TCoverEventList& events = plan().CoverEvents();
    // Added out of date order; a point without a reading never counts.
    for (const int offset : {40, 10, 25, 30}) log.SetMassOn(start + offset, 2000.0f);
    log.FindOrCreateOn(start + 35)->SetComputed(2100.0f);
    // Day 35 has only a computed cover and day 30 is switched off, so the search from day 40 ends
    // at day 25.
    events.FindOrCreateOn(start + 30)->SetActive(false);
    EXPECT_FALSE(events.GetAnyOn(start + 10));
    EXPECT_EQ(log.GetPreviousActiveDate(start + 40), start + 25);
    // Each reading before the day was asked for its day's event, which made the missing ones.
    EXPECT_TRUE(events.GetAnyOn(start + 10));
    EXPECT_TRUE(events.GetAnyOn(start + 25));
    // The search leaves out the day passed in, so day 40 gets no event until a later day is asked
    // about.
    EXPECT_FALSE(events.GetAnyOn(start + 40));
    EXPECT_EQ(log.GetPreviousActiveDate(start + 26), start + 25);
    EXPECT_EQ(log.GetPreviousActiveDate(start + 25), start + 10);
    EXPECT_EQ(log.GetPreviousActiveDate(start + 10), 0);
    EXPECT_EQ(log.GetPreviousActiveDate(start + 50), start + 40);
    EXPECT_TRUE(events.GetAnyOn(start + 40));
    // With day 10 switched off no active day is left before day 25, and 0 says so.
    events.GetByDate(start + 10)->SetActive(false);
    EXPECT_EQ(log.GetPreviousActiveDate(start + 25), 0);
}

TEST_F(CoverLogTest, FarmNetGrowthIsTheAreaWeightedGrowthOfThePasturePaddocks) {
    const std::int32_t d = runStart() + 40;
    const std::int32_t previous = d - 10;
    // The previous day must be active to serve as the start of the growth period, so its event is
    // made here.
    plan().CoverEvents().FindOrCreateOn(previous);
    // The plan's own reading gives its log a date to measure growth from.
    planLog().SetMassOn(previous, 2000.0f);
    n1->Covers().SetMassOn(previous, 2000.0f);
    n1->Covers().SetMassOn(d, 2200.0f);
    n2->Covers().SetMassOn(previous, 2000.0f);
    n2->Covers().SetMassOn(d, 2400.0f);
    // S1 has no reading before: its growth cannot be worked out and it is left out.
    s1->Covers().SetMassOn(d, 2500.0f);
    plan().FeedWedge().SetRotation(0, 25.0f);

    TCoverPoint& point = *planLog().GetByDate(d);
    // N1 grew 200 in 10 days, which is 20 a day, and N2 grew 400, which is 40 a day. Weighted by
    // 10 and 30 ha this makes (200 + 1200) / 40 = 35.
    EXPECT_FLOAT_EQ(point.NetGrowth(), 35.0f);
    EXPECT_TRUE(point.NetGrowthValid());
    EXPECT_TRUE(point.NetGrowthEnoughPaddocks());
    // Two of the three paddocks read on the day have a growth; S1 counts in the second number
    // only.
    EXPECT_EQ(point.NetGrowthRatio(), "2/3");
    EXPECT_TRUE(point.NetGrowthShortEnough());
    EXPECT_EQ(point.NetGrowthTimeRatio(), "10/25");

    // The 10 days between readings are held against the rotation: 10 of 25 days, 0.4, is short
    // enough, while 10 of 19, about 0.53, is not. Touch() comes before the checks because the
    // point's results are kept.
    plan().FeedWedge().SetRotation(0, 19.0f);
    planLog().Touch();
    EXPECT_FALSE(point.NetGrowthShortEnough());
    EXPECT_EQ(point.NetGrowthTimeRatio(), "10/19");
}

TEST_F(CoverLogTest, EndOfMonthCoversAndEditableGrowth) {
    TCoverLog& log = n1->Covers();
    // Part 2 of a month ends on the 20th, so that is the day on which the cover is stored.
    log.SetCoverByEndMonth(201908, 2, 2100.0f);
    EXPECT_EQ(log.GetMassOn(onDay(2019, 8, 20)), 2100.0f);
    EXPECT_EQ(log.GetCoverByEndMonth(201908, 2), 2100.0f);
    EXPECT_TRUE(log.GetAnyByEndMonth(201908, 2));
    EXPECT_FALSE(log.GetCanEditGrowth(201908, 1));
    EXPECT_FALSE(log.GetCanEditGrowth(201907, 3));
    EXPECT_TRUE(log.GetCanEditGrowth(201908, 3));
    // A cover of 0 removes the point instead of storing a zero reading.
    log.SetCoverByEndMonth(201908, 2, 0.0f);
    EXPECT_FALSE(log.GetAnyOn(onDay(2019, 8, 20)));

    EXPECT_TRUE(log.GetCanEditGrowth(201912, 0));
    // A reading early in January closes the whole of December to growth edits, across the change
    // of year.
    log.SetMassOn(onDay(2020, 1, 3), 2000.0f);
    EXPECT_FALSE(log.GetCanEditGrowth(201912, 0));
}

TEST_F(CoverLogTest, RedatingThePlansDayMovesEveryReadingOnce) {
    const std::int32_t from = onDay(2019, 10, 1);
    const std::int32_t to = onDay(2019, 10, 3);
    TPaddock& loose = *plan().Paddocks().AddPaddock();
    n1->Covers().SetMassOn(from, 2000.0f);
    s1->Covers().SetMassOn(from, 2200.0f);
    loose.Covers().SetMassOn(from, 2300.0f);
    // N2 has a reading on the target day and none to move. It shows that the target day is cleared
    // in each paddock, not just in those that bring a reading along.
    n2->Covers().SetMassOn(to, 1700.0f);

    planLog().ChangeDate(from, to);
    for (TPaddock* p : {n1, s1, &loose}) {
        SCOPED_TRACE(p->Name());
        // A reading moved by its paddock, its block and the plan in turn could end up shifted or
        // doubled; one point per paddock, none on the old day, rules that out.
        EXPECT_EQ(p->Covers().Count(), 1);
        EXPECT_FALSE(p->Covers().GetAnyOn(from));
    }
    EXPECT_EQ(n1->Covers().GetMassOn(to), 2000.0f);
    EXPECT_EQ(loose.Covers().GetMassOn(to), 2300.0f);
    EXPECT_EQ(n2->Covers().Count(), 0);
    EXPECT_EQ(planLog().Count(), 1);
    EXPECT_EQ(north.Covers().Count(), 1);

    // Deleting with a purge drops the day where nothing above the paddocks holds a cover.
    n1->Covers().DeleteByDate(to, true);
    // S1 and the loose paddock still hold readings of 2200 and 2300, which give the plan's point a
    // mean, so the day stays until the last of them goes.
    EXPECT_TRUE(planLog().GetAnyOn(to));
    s1->Covers().DeleteByDate(to, true);
    loose.Covers().DeleteByDate(to, true);
    EXPECT_FALSE(planLog().GetAnyOn(to));
    EXPECT_FALSE(north.Covers().GetAnyOn(to));
}

TEST_F(CoverLogTest, SortsByTagAndName) {
    TSortableCoverLogList list;
    n1->SetTag(2);
    n2->SetTag(1);
    s1->SetTag(3);
    TCoverLogList source;
    for (TPaddock* p : {n2, s1, n1}) source.Add(&p->Covers());
    list.FillFromLogList(source);
    const auto names = [&list] {
        std::string out;
        for (const TCoverLog* log : list.Logs()) out += log->Name() + " ";
        return out;
    };
    // A new list already has the name as its key, and asking again for the key in force turns the
    // order round. The first call therefore gives descending names, and Sort() keeps that
    // direction.
    list.SetSortBy(TCoverSort::csName);
    EXPECT_EQ(names(), "S1 N2 N1 ");
    list.Sort();
    EXPECT_EQ(names(), "S1 N2 N1 ");
    list.SetSortBy(TCoverSort::csTag);
    EXPECT_EQ(names(), "N2 N1 S1 ");
    // Tags are the exception: asking for them twice does not reverse the order.
    list.SetSortBy(TCoverSort::csTag);
    EXPECT_EQ(names(), "N2 N1 S1 ");
    list.SetSortBy(TCoverSort::csBlock);
    EXPECT_EQ(names(), "N1 N2 S1 ");
    // Coming back from another key starts in ascending order, and the second call reverses it.
    list.SetSortBy(TCoverSort::csName);
    EXPECT_EQ(names(), "N1 N2 S1 ");
    list.SetSortBy(TCoverSort::csName);
    EXPECT_EQ(names(), "S1 N2 N1 ");
}

// Paddocks equal by the key follow their names, in either direction of the key.
TEST_F(CoverLogTest, PaddocksEqualByTheKeyFollowTheirNames) {
    const std::int32_t d = onDay(2019, 11, 4);
    TCoverLogList source;
    for (TPaddock* p : {s1, n2, n1}) source.Add(&p->Covers());
    struct Case {
        TCoverSort key;
        bool reversed;
        const char* names;
    };
    // Every walk order is 0 and no paddock has a cover on the day.
    for (const Case& c :
         {Case{TCoverSort::csWalk, false, "N1 N2 S1 "}, Case{TCoverSort::csWalk, true, "N1 N2 S1 "},
          Case{TCoverSort::csCover, false, "N1 N2 S1 "},
          Case{TCoverSort::csCover, true, "N1 N2 S1 "}}) {
        SCOPED_TRACE(static_cast<int>(c.key) * 2 + (c.reversed ? 1 : 0));
        // A list for each case, so that no direction is carried over from the case before.
        TSortableCoverLogList list;
        list.FillFromLogList(source);
        // Has to be set before sorting, since the cover key compares the covers of this day.
        list.Date = d;
        list.SetSortBy(c.key);
        // The second call with the same key asks for the reversed direction. The names still come
        // out ascending, as the key alone is reversed and not the tie-break.
        if (c.reversed) list.SetSortBy(c.key);
        std::string names;
        for (const TCoverLog* log : list.Logs()) names += log->Name() + " ";
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(CoverLogTest, APaddockMovesToABlockByName) {
    const std::int32_t d = onDay(2019, 11, 4);
    n1->Covers().SetMassOn(d, 2100.0f);
    n1->SetTag(7);
    n1->Covers().SetBlockName("South");
    ASSERT_EQ(south.Paddocks().Count(), 2);
    // The paddock is fetched from its new block and n1 is not used again, so the test does not
    // depend on the same object having moved.
    TPaddock& moved = *south.Paddocks().GetPaddock(1);
    EXPECT_EQ(moved.Name(), "N1");
    EXPECT_EQ(moved.Tag(), 7);
    EXPECT_EQ(moved.Covers().GetMassOn(d), 2100.0f);
    EXPECT_TRUE(south.Covers().GetAnyOn(d));
    EXPECT_EQ(north.Paddocks().Count(), 1);
    // A name that fits no block moves the paddock to the plan's own list instead of leaving it
    // where it was.
    moved.Covers().SetBlockName("nowhere");
    EXPECT_EQ(plan().Paddocks().Count(), 1);
}

TEST_F(CoverLogTest, StoredLogsKeepTheirPoints) {
    const std::int32_t leap = onDay(2020, 2, 29);
    n1->Covers().SetHeightOn(leap, 8.0f);
    n1->Covers().SetMassOn(onDay(2019, 12, 1), 2300.0f);
    // Empty() is true with two points in the log; as the loop below shows, it turns false for a
    // log that has been read.
    EXPECT_TRUE(n1->Covers().Empty());

    MemoryStream tagged;
    n1->Covers().WriteStream2(tagged);
    tagged.Seek(0);
    TPaddock& copy = paddock(north, "copy", 1.0f);
    copy.Covers().ReadStream2(tagged);
    MemoryStream json(n1->Covers().ToJSON());
    TPaddock& copy2 = paddock(north, "copy2", 1.0f);
    copy2.Covers().ReadJSON(json);
    for (TPaddock* read : {&copy, &copy2}) {
        EXPECT_FALSE(read->Covers().Empty());
        ASSERT_EQ(read->Covers().Count(), 2);
        // Points keep the order in which they were added, so the leap day comes first although
        // December is earlier. The height is stored as entered, not as the cover worked out from
        // it.
        EXPECT_EQ(read->Covers().GetPoint(0)->Method(), TCoverMethod::cmGenericHeight);
        EXPECT_EQ(read->Covers().GetPoint(0)->Supplied(), 8.0f);
        EXPECT_EQ(read->Covers().GetMassOn(onDay(2019, 12, 1)), 2300.0f);
    }
    EXPECT_NE(n1->Covers().ToJSON().find("\"1 (Height)\""), std::string::npos);

    // A block's log is one of its stored children too.
    bool stored = false;
    for (int i = 0; i < north.ChildCount(); ++i)
        stored = stored || north.GetChild(i) == &north.Covers();
    EXPECT_TRUE(stored);

    // A moved point needs its day in the logs above as well, so the plan gains 28 February 2021,
    // the 29th being cut to the last day of that month.
    n1->Covers().MoveYear(1);
    EXPECT_EQ(n1->Covers().GetPoint(0)->Date(), onDay(2021, 2, 28));
    EXPECT_TRUE(planLog().GetAnyOn(onDay(2021, 2, 28)));
}

TEST_F(CoverLogTest, TheDaysStatusAndComputedCovers) {
    const std::int32_t d = onDay(2019, 8, 12);
    // Status() holds the result of the last UpdateStatus() call, so it is refreshed again after
    // the readings change.
    planLog().UpdateStatus(d);
    EXPECT_FALSE(planLog().Status().AnyEvents());
    n1->Covers().SetMassOn(d, 2000.0f);
    south.Covers().FindOrCreateOn(d)->SetComputed(1700.0f);
    planLog().UpdateStatus(d);
    EXPECT_TRUE(planLog().Status().AnyFarmEvent);
    // The farm's point takes the paddocks' mean.
    EXPECT_TRUE(planLog().Status().AnyFarmCover);
    EXPECT_TRUE(planLog().Status().AnyBlockEvents);
    EXPECT_TRUE(planLog().Status().AnyBlockCovers);
    // Called on the plan's log, this reaches the points of the blocks: South's 1700 goes back to
    // 0.
    planLog().ClearComputedCovers(d);
    EXPECT_EQ(south.Covers().GetByDate(d)->Computed(), 0.0f);
}

// A cover the model works out on a new point leaves the land results standing: the land
// periods do not read block points. A day new to the plan's log reaches the plan as an edit
// does, since the plan's land periods start on its cover days.
TEST_F(CoverLogTest, AComputedCoverKeepsLandResultsUnlessThePlanGainsADay) {
    const std::int32_t held = onDay(2019, 8, 15);
    const std::int32_t fresh = onDay(2019, 9, 15);
    // The day is put into the plan's log before the periods are filled. North's point on it is
    // then new to the block but not to the plan.
    planLog().FindOrCreateOn(held);
    TLandPeriodList& blockLand = north.LandPeriods().AllUnits();
    TLandPeriodList& planLand = plan().LandPeriods().AllUnits();
    blockLand.EnsureFilled();
    ASSERT_NE(planLand.EnsureFilled().GetItemByStartDate(held), nullptr);
    EXPECT_EQ(planLand.GetItemByStartDate(fresh), nullptr);
    // Set just before the step under test, so that the later check shows the new point alone
    // marked the farm as changed.
    land.farm.SetSaved(true);
    const std::uint64_t generation = planLog().TouchGeneration();

    TCoverPoint& point = *north.Covers().FindOrCreateComputedOn(held);
    point.SetComputed(1800.0f);
    // Asking again returns the same point and adds none.
    EXPECT_EQ(north.Covers().FindOrCreateComputedOn(held), &point);
    EXPECT_EQ(north.Covers().Count(), 1);
    EXPECT_EQ(north.Covers().GetDisplayMassOn(held), 1800.0f);
    EXPECT_TRUE(blockLand.Intact());
    EXPECT_TRUE(planLand.Intact());
    // The log above works out its kept means again, and the farm has the point to save.
    EXPECT_GT(planLog().TouchGeneration(), generation);
    EXPECT_FALSE(land.farm.Saved());

    // South's point brings the plan a day it did not have, so the plan's periods are dropped;
    // filling them again gives one that starts on that day.
    south.Covers().FindOrCreateComputedOn(fresh);
    ASSERT_TRUE(planLog().GetAnyOn(fresh));
    EXPECT_FALSE(planLand.Intact());
    EXPECT_NE(planLand.EnsureFilled().GetItemByStartDate(fresh), nullptr);
}

}  // namespace
}  // namespace verdane::test
