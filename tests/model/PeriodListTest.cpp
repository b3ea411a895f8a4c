/*
 * Exercises a list of dated periods that fills itself through a handler when first read and files
 * its periods into sets by month, third of a month and display range. The first tests follow the
 * fill state: EnsureFilled runs the handler unless the list is intact or already running, and
 * touches, marks, a followed count or an exception decide whether the result counts as current.
 * The later ones cover date lookups, changes to the periods, filing the sets, the layout stamp,
 * denominators and JSON. The sets take their ranges from a calendar, so run and display are set
 * before filing.
 */
#include "model/PeriodList.h"

#include "ResultStandIns.h"
#include "model/OpenFarmsCalendar.h"
#include "model/Period.h"
#include "model/RunningFillsKept.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A farm with its run from June 2020 (24 months) and display over the first twelve, and an
// owner of results inside it.
class PeriodListTest : public ::testing::Test {
protected:
    PeriodListTest() {
        farm.setRun(202006, 24);
        farm.setDisplay(202006, 12);
    }

    // The list takes ownership; the returned pointer is good only until the list lets go of the
    // period, for instance in Clear.
    TPeriod* add(std::int32_t start, std::int32_t end) {
        auto period = std::make_unique<TPeriod>(&list);
        period->SetStartDate(start);
        period->SetEndDate(end);
        TPeriod* raw = period.get();
        list.AddPeriod(std::move(period));
        return raw;
    }
    // Ten-day periods over the months from `code`, `months` of them.
    void addThirds(std::int32_t year, int month, int months) {
        for (int i = 0; i < months; ++i) {
            // The month is counted from zero so that it carries into the next year: from June, i =
            // 7 gives 12, so the year goes up by one and m becomes 1, January.
            const int y = year + (month - 1 + i) / 12;
            const int m = (month - 1 + i) % 12 + 1;
            add(day(y, m, 1), day(y, m, 10));
            add(day(y, m, 11), day(y, m, 20));
            // The last third takes what is left of the month: 8 days in February 2021, 11 in July.
            add(day(y, m, 21), day(y, m, DaysInAMonth(y, m)));
        }
    }

    // Members are destroyed in reverse order, so the farm and the owner outlive the list that
    // points to them.
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TPeriodList list{&owner};
};

TEST_F(PeriodListTest, NewListIsEmptyAndNotIntact) {
    EXPECT_FALSE(list.Intact());
    EXPECT_FALSE(list.Running());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.LastPeriod(), -1);
    EXPECT_EQ(list.OffsetYears(), 0);
    EXPECT_EQ(list.UnitIndex(), -1);
    EXPECT_EQ(list.Parent(), &owner);
}

TEST_F(PeriodListTest, FillsOnceOnFirstRead) {
    int fills = 0;
    list.SetOnFill([&](TPeriodList& sender) {
        EXPECT_EQ(&sender, &list);
        // During the fill the list is running and not yet intact; both have turned round by the
        // time EnsureFilled returns.
        EXPECT_TRUE(sender.Running());
        EXPECT_FALSE(sender.Intact());
        ++fills;
        add(day(2020, 6, 1), day(2020, 6, 30));
    });
    EXPECT_EQ(&list.EnsureFilled(), &list);
    EXPECT_TRUE(list.Intact());
    EXPECT_FALSE(list.Running());
    list.EnsureFilled();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(list.GetItemCount(), 1);
}

TEST_F(PeriodListTest, HandlerReadingItsOwnListSeesItAsItStands) {
    std::vector<int> seen;
    list.SetOnFill([&](TPeriodList& sender) {
        add(day(2020, 6, 1), day(2020, 6, 10));
        // The inner EnsureFilled finds the list running and returns it as it is instead of calling
        // the handler again, so the handler can read its own list without endless recursion.
        seen.push_back(sender.EnsureFilled().GetItemCount());
        add(day(2020, 6, 11), day(2020, 6, 20));
        seen.push_back(sender.EnsureFilled().GetItemCount());
    });
    list.EnsureFilled();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.Intact());
}

TEST_F(PeriodListTest, ForceRunAlwaysRunsAnIntactListAgain) {
    int fills = 0;
    list.SetOnFill([&](TPeriodList&) { ++fills; });
    list.EnsureFilled();
    // With false this is no more than an ordinary read, which leaves an intact list alone; true
    // runs the handler in any case.
    list.ForceRun(false);
    EXPECT_EQ(fills, 1);
    list.ForceRun(true);
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(list.Intact());
}

TEST_F(PeriodListTest, TouchKeepsPeriodsAndTheNextReadRefills) {
    int fills = 0;
    list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        // Touch leaves the old periods in the list, so the handler empties it before adding; the
        // count of 1 after the second fill depends on a replaced month, not an added one.
        sender.Clear();
        add(day(2020, 6, 1), day(2020, 6, 30));
    });
    list.EnsureFilled();
    list.Touch();
    EXPECT_FALSE(list.Intact());
    EXPECT_EQ(list.GetItemCount(), 1);
    list.EnsureFilled();
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(list.GetItemCount(), 1);
}

// An input that changes while the fill runs: the result was built from the old input, so the
// list must not be served as current afterwards.
TEST_F(PeriodListTest, ChangeDuringTheFillLeavesTheListStale) {
    int fills = 0;
    list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        // Touches in the first run only, so that the second fill has nothing against it and can
        // end intact.
        if (fills == 1) sender.Touch();
    });
    list.EnsureFilled();
    EXPECT_FALSE(list.Intact());
    EXPECT_FALSE(list.Running());
    list.EnsureFilled();
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(list.Intact());
}

// Run code that marks its list intact after its own writes keeps it intact; a touch after that
// mark still counts.
TEST_F(PeriodListTest, IntactMarkDuringTheFillCoversEarlierTouches) {
    // The steps run inside the handler and the last one decides. An intact mark wipes out the
    // touches before it, and a touch after the mark counts again. With no steps, the list marks
    // itself intact once the handler returns.
    struct Row {
        const char* name;
        std::vector<int> steps;  // 0 touch, 1 mark intact, 2 mark not intact
        bool intact;
    } rows[] = {
        {"nothing", {}, true},
        {"touch", {0}, false},
        {"touch then mark", {0, 1}, true},
        {"mark then touch", {1, 0}, false},
        {"mark not intact", {2}, false},
        {"mark", {1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriodList fresh(&owner);
        fresh.SetOnFill([&](TPeriodList& sender) {
            for (int step : row.steps) {
                if (step == 0)
                    sender.Touch();
                else
                    sender.SetIntact(step == 1);
            }
        });
        fresh.EnsureFilled();
        EXPECT_EQ(fresh.Intact(), row.intact);
    }
}

// The touches a run makes of the results of what it ran, while a fill that waits on it runs:
// under the guard a touch of the running list is left out, a touch of a list not filling and a
// handler's own not-intact mark still count, and so does a touch after the guard ends.
TEST_F(PeriodListTest, UnderRunningFillsKeptATouchOfTheFillingListIsLeftOut) {
    TPeriodList other(&owner);
    other.EnsureFilled();
    struct Row {
        const char* name;
        bool keep;
        bool markNotIntact;
        bool touchAfter;
        bool intact;
    } rows[] = {
        {"kept", true, false, false, true},
        {"not kept", false, false, false, false},
        {"kept, marked not intact", true, true, false, false},
        {"kept, touched after the guard", true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriodList fresh(&owner);
        // Filled anew for each row so that it is intact when the handler touches it. Its lost mark
        // below then shows that the guard spares the filling list and not every list.
        other.EnsureFilled();
        fresh.SetOnFill([&](TPeriodList& sender) {
            {
                // Given false, the guard changes nothing and the touch leaves the list stale. The
                // inner block ends the guard before the later touch, which therefore counts.
                const RunningFillsKept kept(row.keep);
                sender.Touch();
                other.Touch();
                if (row.markNotIntact) sender.SetIntact(false);
            }
            if (row.touchAfter) sender.Touch();
        });
        fresh.EnsureFilled();
        EXPECT_EQ(fresh.Intact(), row.intact);
        EXPECT_FALSE(other.Intact());
        EXPECT_FALSE(RunningFillsKept::Active());
    }
}

// The count the lists of the touch-count tests follow.
std::uint64_t followedCount = 0;
// Ignores the object it is given; the lists get the count from a plain function, so the tests move
// it through the variable above.
std::uint64_t followed(const TUndoObject&) {
    return followedCount;
}

// A list following a count is touched once the count moves, when it is next looked at, and only
// once for one move; lists made before and after it move alike.
TEST_F(PeriodListTest, AMovedTouchCountTouchesTheListOnceWhenItIsNextLookedAt) {
    // Taken before the list starts to follow, so this value is its starting point and not yet a
    // move.
    followedCount = TPeriodList::NextTouchCount();
    int fills = 0;
    list.SetOnFill([&](TPeriodList&) { ++fills; });
    list.FollowTouches(&followed);
    list.EnsureFilled();
    EXPECT_TRUE(list.Intact());
    followedCount = TPeriodList::NextTouchCount();
    // Nobody called Touch: asking Intact() is enough for the list to compare the counts and notice
    // the move.
    EXPECT_FALSE(list.Intact());
    list.EnsureFilled();
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(list.Intact());
    // The last fill already answered that move, so this read finds the list intact and does not
    // run the handler.
    list.EnsureFilled();
    EXPECT_EQ(fills, 2);
    // A list that starts following a count takes no move made before as a touch.
    TPeriodList later(&owner);
    later.EnsureFilled();
    later.FollowTouches(&followed);
    EXPECT_TRUE(later.Intact());
    followedCount = TPeriodList::NextTouchCount();
    EXPECT_FALSE(later.Intact());
    // Each value is new: a count moved to what another count took is still a move.
    EXPECT_NE(TPeriodList::NextTouchCount(), followedCount);
}

// A move of the count while the list fills counts as a touch then, whether the list sees it
// during the fill or only after: an intact mark after it covers it, a move after the mark
// leaves the list stale, as Touch does.
TEST_F(PeriodListTest, AMoveOfTheCountDuringTheFillCountsAsATouchMadeThen) {
    struct Row {
        const char* name;
        std::vector<int> steps;  // 0 move the count, 1 mark intact, 3 look at the list
        bool intact;
    } rows[] = {
        {"move", {0}, false},
        {"move and look", {0, 3}, false},
        {"move then mark", {0, 1}, true},
        {"mark then move", {1, 0}, false},
        {"mark, move and look", {1, 0, 3}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriodList fresh(&owner);
        fresh.FollowTouches(&followed);
        fresh.SetOnFill([&](TPeriodList& sender) {
            // The look at the list must answer false in both rows that have it: the list is still
            // filling and the count has moved. The look itself must not use up the move, or the
            // list would wrongly end intact.
            for (int step : row.steps) {
                if (step == 0)
                    followedCount = TPeriodList::NextTouchCount();
                else if (step == 1)
                    sender.SetIntact(true);
                else
                    EXPECT_FALSE(sender.Intact());
            }
        });
        fresh.EnsureFilled();
        EXPECT_EQ(fresh.Intact(), row.intact);
        EXPECT_FALSE(fresh.Running());
    }
}

// A list marked running by a run that fills several at once: a move while it runs leaves it
// stale unless the run marks it intact after the move.
TEST_F(PeriodListTest, AMoveWhileARunMarksTheListRunningLeavesItStale) {
    for (const bool markAfter : {false, true}) {
        SCOPED_TRACE(markAfter ? "marked intact after the move" : "not marked after");
        TPeriodList fresh(&owner);
        fresh.FollowTouches(&followed);
        // Sets both marks by hand, without a handler, in the order such a run would: running,
        // intact, then the move. The move comes after the first intact mark, so only a second mark
        // can cover it.
        fresh.SetRunning(true);
        fresh.SetIntact(true);
        followedCount = TPeriodList::NextTouchCount();
        if (markAfter) fresh.SetIntact(true);
        fresh.SetRunning(false);
        EXPECT_EQ(fresh.Intact(), markAfter);
    }
}

// A model run finds its farm already suppressed, computes nothing and says so: the list stays
// not intact, and the first read after the suppression ends runs the model.
TEST_F(PeriodListTest, SkippedRunDoesNotMarkTheListIntact) {
    int computed = 0;
    list.SetOnFill([&](TPeriodList& sender) {
        if (farm.Suppressed()) {
            // Without this mark the handler would return normally, the empty list would pass for a
            // finished result, and the read after the suppression would compute nothing.
            sender.SetIntact(false);
            return;
        }
        ++computed;
    });
    {
        SuppressGuard suppress(farm);
        list.EnsureFilled();
        EXPECT_FALSE(list.Intact());
        EXPECT_EQ(computed, 0);
    }
    list.EnsureFilled();
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(list.Intact());
}

TEST_F(PeriodListTest, RaisingHandlerLeavesTheListNotIntact) {
    int fills = 0;
    list.SetOnFill([&](TPeriodList&) {
        ++fills;
        if (fills == 1) throw Error("model failed");
    });
    // The exception reaches the reader, and the running mark is taken off on the way out. If it
    // stayed, the next EnsureFilled would take the list for one still filling and skip the
    // handler.
    EXPECT_THROW(list.EnsureFilled(), Error);
    EXPECT_FALSE(list.Intact());
    EXPECT_FALSE(list.Running());
    list.EnsureFilled();
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(list.Intact());
}

TEST_F(PeriodListTest, ListWithoutHandlerBecomesIntactAndEmpty) {
    list.EnsureFilled();
    EXPECT_TRUE(list.Intact());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(PeriodListTest, DateLookups) {
    // Dates are day numbers whose fraction is the time of day, so 10 June plus 0.9 still belongs
    // to the period that ends on 10 June.
    auto dateOf = [](int y, int m, int d) { return static_cast<double>(day(y, m, d)); };
    add(day(2020, 6, 1), day(2020, 6, 10));
    add(day(2020, 6, 11), day(2020, 6, 20));
    add(day(2020, 6, 25), day(2020, 6, 30));
    add(day(2020, 7, 1), day(2020, 7, 31));
    struct Row {
        const char* name;
        double date;
        int index;  // -1 for none
    } rows[] = {
        {"first day", dateOf(2020, 6, 1), 0},      {"time of day", dateOf(2020, 6, 10) + 0.9, 0},
        {"second period", dateOf(2020, 6, 11), 1}, {"gap", dateOf(2020, 6, 22), -1},
        {"after the gap", dateOf(2020, 6, 25), 2}, {"last day", dateOf(2020, 7, 31), 3},
        {"before", dateOf(2020, 5, 31), -1},       {"after", dateOf(2020, 8, 1), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriod* found = list.GetItemByDate(row.date);
        EXPECT_EQ(found ? list.IndexOf(found) : -1, row.index);
    }
    EXPECT_EQ(list.GetItemByStartDate(day(2020, 6, 11)), list.GetItem(1));
    EXPECT_EQ(list.GetItemByStartDate(day(2020, 6, 12)), nullptr);
    EXPECT_EQ(list.GetItemByEndDate(day(2020, 6, 30)), list.GetItem(2));
    EXPECT_EQ(list.GetItemByEndDate(day(2020, 6, 29)), nullptr);
    // The range goes from the first start to the last end, gaps included: 22 June is in range
    // although no period holds it.
    EXPECT_TRUE(list.GetDateInRange(day(2020, 6, 22)));
    EXPECT_TRUE(list.GetDateInRange(day(2020, 7, 31) + 0.5));
    EXPECT_FALSE(list.GetDateInRange(day(2020, 8, 1)));
    // An empty list has neither a first nor a last period and must answer nullptr and false
    // instead of raising.
    EXPECT_EQ(TPeriodList(&owner).GetItemByDate(day(2020, 6, 1)), nullptr);
    EXPECT_FALSE(TPeriodList(&owner).GetDateInRange(day(2020, 6, 1)));
}

TEST_F(PeriodListTest, DateLookupOverManyDailyPeriods) {
    for (std::int32_t d = day(2020, 6, 1); d <= day(2021, 5, 31); ++d) add(d, d);
    // Probes every seventeenth of the 365 one-day periods, from the very first on, so the lookup
    // has to land on different places along the list.
    for (std::int32_t d = day(2020, 6, 1); d <= day(2021, 5, 31); d += 17) {
        SCOPED_TRACE(d);
        ASSERT_NE(list.GetItemByDate(d), nullptr);
        EXPECT_EQ(list.GetItemByDate(d)->StartDateInt(), d);
    }
}

TEST_F(PeriodListTest, DateLookupsAllAtOnceAnswerAsOneByOne) {
    // Every answer is written, nullptr included.
    TPeriod unset(nullptr);
    // Every place starts with the address of an unrelated period, so an answer that is not written
    // shows up.
    std::vector<TPeriod*> found(3, &unset);
    const std::vector<std::int32_t> none = {day(2020, 6, 1), day(2020, 6, 2), day(2020, 6, 3)};
    list.GetItemsByDates(none, found);
    EXPECT_EQ(found, std::vector<TPeriod*>(3, nullptr));

    // Uneven periods with a gap: every day from before the first to after the last, unsorted.
    add(day(2020, 6, 1), day(2020, 6, 1));
    add(day(2020, 6, 2), day(2020, 6, 30));
    add(day(2020, 7, 5), day(2020, 7, 6));
    for (std::int32_t d = day(2020, 7, 7); d <= day(2020, 7, 20); ++d) add(d, d);
    std::vector<std::int32_t> days;
    // Goes from the latest day to the earliest, so the lookup cannot count on rising dates.
    for (std::int32_t d = day(2020, 7, 25); d >= day(2020, 5, 27); --d) days.push_back(d);
    found.assign(days.size(), &unset);
    list.GetItemsByDates(days, found);
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(days[i]);
        EXPECT_EQ(found[i], list.GetItemByDate(days[i]));
    }
    // The days without a period are 27 to 31 May, 1 to 4 July in the gap, and 21 to 25 July after
    // the last period.
    EXPECT_EQ(std::count(found.begin(), found.end(), nullptr), 5 + 4 + 5);
}

TEST_F(PeriodListTest, InsertSortAndRemove) {
    TPeriod* june = add(day(2020, 6, 1), day(2020, 6, 30));
    TPeriod* august = add(day(2020, 8, 1), day(2020, 8, 31));
    // Made without a parent; InsertAfter takes it over and makes the list its parent.
    auto july = std::make_unique<TPeriod>(nullptr);
    july->SetStartDate(day(2020, 7, 1));
    july->SetEndDate(day(2020, 7, 31));
    TPeriod* inserted = list.InsertAfter(june, std::move(july));
    EXPECT_EQ(list.IndexOf(inserted), 1);
    EXPECT_EQ(inserted->Parent(), &list);
    EXPECT_EQ(list.IndexOf(august), 2);

    TPeriod outside(nullptr);
    // A period the list does not hold gives no place to insert at, so the answer is nullptr and
    // the count stays at 3.
    EXPECT_EQ(list.InsertAfter(&outside, std::make_unique<TPeriod>(nullptr)), nullptr);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.IndexOf(&outside), -1);
    EXPECT_THROW(list.GetItem(3), Error);

    auto last = std::make_unique<TPeriod>(nullptr);
    last->SetStartDate(day(2020, 5, 1));
    // Ending the day before it starts gives the period zero days, which is what RemoveEmpties
    // takes out.
    last->SetEndDate(day(2020, 4, 30));
    // InsertAfter goes by the given neighbour and not by date, so May lands behind August until
    // SortByDate moves it to the front.
    TPeriod* may = list.InsertAfter(august, std::move(last));
    EXPECT_EQ(list.IndexOf(may), 3);
    list.SortByDate();
    EXPECT_EQ(list.IndexOf(may), 0);
    EXPECT_EQ(list.IndexOf(june), 1);
    EXPECT_EQ(may->Days(), 0);
    list.RefreshSets();
    // The sets were filed just before and refer to the list's periods, so they are emptied along
    // with the removal and need filing again. The pointer may is not used after this.
    list.RemoveEmpties();
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.IndexOf(june), 0);
    EXPECT_EQ(list.All().Count(), 0);
}

TEST_F(PeriodListTest, ClearEmptiesTheSetsWithTheirPeriods) {
    addThirds(2020, 6, 1);
    list.RefreshSets();
    // This pointer is used again after Clear: the set object stays and only lets go of its
    // periods.
    TPeriodSet* june = list.MonthsByCode().GetItem(202006, 0);
    EXPECT_EQ(june->Count(), 3);
    list.Clear();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(list.All().None());
    EXPECT_TRUE(list.Display().None());
    EXPECT_TRUE(june->None());
}

TEST_F(PeriodListTest, RefreshSetsFilesPeriodsByTheirStartMonth) {
    // Fourteen months of three periods make 42, and June 2022 makes 43. The run ends with May
    // 2022, so that last one belongs to no month of the run. The display holds twelve months,
    // hence 36.
    addThirds(2020, 6, 14);
    add(day(2022, 6, 1), day(2022, 6, 30));
    list.RefreshSets();
    EXPECT_EQ(list.All().Count(), 43);
    EXPECT_EQ(list.Display().Count(), 36);
    EXPECT_EQ(list.Display().Days(), 365);
    // The days of this set are the span from its first start to its last end, here 760, although
    // the periods themselves cover only 456 days.
    EXPECT_EQ(list.All().Days(), day(2022, 6, 30) - day(2020, 6, 1) + 1);
    // Sub code 0 is the whole month and 1 to 3 are its thirds. A month just after the run has a
    // set that stays empty, while one before the run has no set at all and gives nullptr.
    struct Row {
        const char* name;
        std::int32_t code, subCode;
        int count;
        std::int32_t days;
    } rows[] = {
        {"June", 202006, 0, 3, 30},
        {"June first third", 202006, 1, 1, 10},
        {"June last third", 202006, 3, 1, 10},
        {"February 2021 last third", 202102, 3, 1, 8},
        {"July 2021 in the run", 202107, 0, 3, 31},
        {"June 2022 after the run", 202206, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriodSet* set = list.MonthsByCode().GetItem(row.code, row.subCode);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->Count(), row.count);
        EXPECT_EQ(set->Days(), row.days);
    }
    EXPECT_EQ(list.MonthsByCode().StartYear(), 2020);
    EXPECT_EQ(list.MonthsByCode().StartMonth(), 6);
    EXPECT_EQ(list.MonthsByCode().GetItem(202005, 0), nullptr);
}

TEST_F(PeriodListTest, PeriodsOutOfDateOrderAreFiledInListOrder) {
    TPeriod* juneFirst = add(day(2020, 6, 1), day(2020, 6, 10));
    TPeriod* july = add(day(2020, 7, 1), day(2020, 7, 10));
    TPeriod* juneSecond = add(day(2020, 6, 11), day(2020, 6, 20));
    // Overlaps the period before it. Filing goes by the start day alone, so both land in the
    // second third of June.
    TPeriod* juneAgain = add(day(2020, 6, 12), day(2020, 6, 13));
    list.RefreshSets();
    TPeriodSet& june = *list.MonthsByCode().GetItem(202006, 0);
    ASSERT_EQ(june.Count(), 3);
    EXPECT_EQ(june.GetItem(0), juneFirst);
    EXPECT_EQ(june.GetItem(1), juneSecond);
    EXPECT_EQ(june.GetItem(2), juneAgain);
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 1)->Count(), 1);
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 2)->Count(), 2);
    EXPECT_EQ(list.MonthsByCode().GetItem(202007, 1)->GetItem(0), july);
    EXPECT_EQ(list.All().GetItem(1), july);
    EXPECT_EQ(list.All().Count(), 4);
}

TEST_F(PeriodListTest, MonthlyPeriodIsFiledUnderTheMonthAndItsFirstThird) {
    // Starts on the first, so it counts as a whole in the first third, with its full 30 days;
    // nothing is split across the thirds.
    add(day(2020, 6, 1), day(2020, 6, 30));
    list.RefreshSets();
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 0)->Count(), 1);
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 1)->Count(), 1);
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 1)->Days(), 30);
    EXPECT_EQ(list.MonthsByCode().GetItem(202006, 2)->Count(), 0);
}

TEST_F(PeriodListTest, SetsOfAnOwnerOutsideAnyFarmUseTheOpenFarmsCalendar) {
    TStandInOwner loose(nullptr);
    TPeriodList orphan(&loose);
    auto period = std::make_unique<TPeriod>(&orphan);
    period->SetStartDate(day(2021, 1, 1));
    period->SetEndDate(day(2021, 1, 31));
    orphan.AddPeriod(std::move(period));
    // With no farm above the owner and no calendar registered there is nothing to take the month
    // ranges from.
    EXPECT_THROW(orphan.RefreshSets(), Error);
    TStandInFarm root;
    root.setRun(202101, 12);
    root.setDisplay(202101, 12);
    // Counts for as long as this object lives. It is declared after root, so it goes before the
    // calendar it refers to.
    OpenFarmsCalendar registration(root.calendar);
    orphan.RefreshSets();
    EXPECT_EQ(orphan.MonthsByCode().StartYear(), 2021);
    EXPECT_EQ(orphan.MonthsByCode().StartMonth(), 1);
    EXPECT_EQ(orphan.Display().Count(), 1);
    EXPECT_EQ(&orphan.SetsCalendar(), &root.calendar);
    // A list inside a farm keeps to that farm's calendar even while another one is registered.
    EXPECT_EQ(&list.SetsCalendar(), &farm.calendar);
}

TEST_F(PeriodListTest, UpdatePeriodLengthsEndsPeriodsAtTheNextStartOrTheMonthEnd) {
    const std::vector<std::int32_t> starts = {day(2020, 6, 1), day(2020, 6, 11), day(2020, 6, 21),
                                              day(2020, 7, 1), day(2020, 7, 15), day(2021, 7, 3),
                                              day(2024, 2, 10)};
    // The one-day ends are only a start; UpdatePeriodLengths must replace them.
    for (std::int32_t start : starts) add(start, start);
    list.UpdatePeriodLengths();
    // 1 June ends on the 10th, the day before the next start, and 15 July 2020 runs across the
    // months to 2 July 2021 in the same way. 3 July 2021 ends with its own month instead of
    // reaching February 2024, and the last period, with no start after it, ends with its month on
    // the 29th.
    const std::vector<std::int32_t> ends = {day(2020, 6, 10), day(2020, 6, 20), day(2020, 6, 30),
                                            day(2020, 7, 14), day(2021, 7, 2),  day(2021, 7, 31),
                                            day(2024, 2, 29)};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.GetItem(static_cast<int>(i))->EndDateInt(), ends[i]);
        EXPECT_EQ(list.GetItem(static_cast<int>(i))->Days(), ends[i] - starts[i] + 1);
    }
}

// What changes the periods of a list or their dates gives it a new layout stamp; filing its sets,
// reading it and touching it do not. No list answers a stamp another list answered.
TEST_F(PeriodListTest, EveryChangeOfThePeriodsOrTheirDatesChangesTheLayoutStamp) {
    addThirds(2020, 6, 2);
    TPeriod* first = list.GetItem(0);
    struct Step {
        const char* name;
        std::function<void()> run;
        bool changes;
    };
    // The steps run in this order on one list, each on what the step before left. first must still
    // be in the list when it serves as the place to insert after. The take step empties the list
    // and puts back only the first period; the others are destroyed with the temporary.
    const Step steps[] = {
        {"refresh sets", [&] { list.RefreshSets(); }, false},
        {"renew sets", [&] { list.RenewSets(); }, false},
        {"touch and look up",
         [&] {
             list.Touch();
             list.GetItemByDate(day(2020, 6, 5));
         },
         false},
        {"add", [&] { add(day(2020, 8, 1), day(2020, 8, 31)); }, true},
        {"start date", [&] { first->SetStartDate(day(2020, 6, 2)); }, true},
        {"end date", [&] { first->SetEndDate(day(2020, 6, 9)); }, true},
        {"insert", [&] { list.InsertAfter(first, std::make_unique<TPeriod>(nullptr)); }, true},
        {"sort", [&] { list.SortByDate(); }, true},
        {"remove empties", [&] { list.RemoveEmpties(); }, true},
        {"take", [&] { list.AddPeriod(std::move(list.TakePeriods().front())); }, true},
        {"clear", [&] { list.Clear(); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Read again before each step, so a change made by one step is not counted for the next.
        const std::uint64_t before = list.LayoutStamp();
        step.run();
        EXPECT_EQ(list.LayoutStamp() != before, step.changes);
    }
    TPeriodList other{&owner};
    EXPECT_NE(other.LayoutStamp(), list.LayoutStamp());
}

// Renewing the sets of a list filed for its periods as they are and for the calendar's ranges
// keeps the sets and what they hold and clears what a set kind joined; any change of the
// periods, their dates or the ranges files them again, as RefreshSets does.
TEST_F(PeriodListTest, RenewSetsFilesAgainOnlyWhatChanged) {
    // A set kind with something of its own to drop: joined turns false in Clear alone. A false
    // flag next to an unchanged count shows that Clear ran and the periods were still there
    // afterwards.
    struct JoiningSet : TPeriodSet {
        using TPeriodSet::TPeriodSet;
        void Clear() override {
            TPeriodSet::Clear();
            joined = false;
        }
        bool joined = true;
    };
    TPeriodList joining{&owner, &CreatePeriodSet<JoiningSet>};
    const auto addTo = [&joining](std::int32_t start, std::int32_t end) {
        auto period = std::make_unique<TPeriod>(&joining);
        period->SetStartDate(start);
        period->SetEndDate(end);
        joining.AddPeriod(std::move(period));
    };
    for (int m = 0; m < 24; ++m) {
        // The 5 is June counted from zero: m = 7 gives 12, which is January 2021, and m = 23 gives
        // 28, which is May 2022, the last month of the run.
        const int y = 2020 + (5 + m) / 12;
        const int mo = (5 + m) % 12 + 1;
        addTo(day(y, mo, 1), day(y, mo, DaysInAMonth(y, mo)));
    }
    // Looked up anew each time, since a filing may change which sets the list has. The cast holds
    // because the list makes its sets with the factory for this kind.
    const auto june = [&joining] {
        return static_cast<JoiningSet*>(joining.MonthsByCode().GetItem(202006, 0));
    };
    // Never filed: filed now.
    joining.RenewSets();
    ASSERT_EQ(joining.Display().Count(), 12);
    JoiningSet* filed = june();
    ASSERT_EQ(filed->Count(), 1);
    // Set by hand, so that the false found after the second RenewSets can only come from that
    // call.
    filed->joined = true;
    static_cast<JoiningSet&>(joining.All()).joined = true;
    joining.RenewSets();
    EXPECT_EQ(june(), filed);
    EXPECT_EQ(filed->Count(), 1);
    EXPECT_FALSE(filed->joined);
    EXPECT_FALSE(static_cast<JoiningSet&>(joining.All()).joined);
    EXPECT_EQ(joining.All().Count(), 24);
    EXPECT_EQ(joining.All().Days(), day(2022, 5, 31) - day(2020, 6, 1) + 1);

    // Changes a range and no period, which must be enough to file again: the display now covers
    // June to November 2021.
    farm.setDisplay(202106, 6);
    joining.RenewSets();
    EXPECT_EQ(joining.Display().Count(), 6);
    EXPECT_EQ(joining.Display().StartDateInt(), day(2021, 6, 1));

    // June moved into July: July's set holds both.
    joining.GetItem(0)->SetStartDate(day(2020, 7, 1));
    joining.RenewSets();
    EXPECT_EQ(joining.MonthsByCode().GetItem(202007, 0)->Count(), 2);
    EXPECT_EQ(june()->Count(), 0);

    // The run now starts in July 2020, and its 23 months still end with May 2022. June 2020 lies
    // before it and no longer has a set.
    farm.setRun(202007, 23);
    joining.RenewSets();
    EXPECT_EQ(joining.MonthsByCode().GetItem(202006, 0), nullptr);
}

TEST_F(PeriodListTest, UpdatePeriodLengthsNeedsAFarm) {
    TStandInOwner loose(nullptr);
    TPeriodList orphan(&loose);
    orphan.AddPeriod(std::make_unique<TPeriod>(&orphan));
    // The owner has no farm above it and no calendar is registered, so the call raises instead of
    // choosing lengths.
    EXPECT_THROW(orphan.UpdatePeriodLengths(), Error);
}

TEST_F(PeriodListTest, DenominatorsComeFromTheOwnerForTheListsUnit) {
    owner.denominators.values['G'] = 120.0f;
    // The list hands its own unit on with every request, as the recorded calls show. The owner is
    // asked for a code without a value as well, and the answer is then 0.
    list.SetUnitIndex(1003);
    EXPECT_EQ(list.GetDenom('G', day(2020, 6, 1), day(2020, 6, 10)), 120.0f);
    EXPECT_EQ(list.GetDenom('Q', 1, 2), 0.0f);
    EXPECT_EQ(owner.denominators.calls,
              (std::vector<DenomCall>{{'G', day(2020, 6, 1), day(2020, 6, 10), 1003},
                                      {'Q', 1, 2, 1003}}));

    TStandInAggregate aggregate;
    aggregate.denominators.values['H'] = 250.0f;
    // No unit was set, so the request goes out with -1.
    TPeriodList allFarms(&aggregate);
    EXPECT_EQ(allFarms.GetDenom('H', 5, 9), 250.0f);
    EXPECT_EQ(aggregate.denominators.calls, (std::vector<DenomCall>{{'H', 5, 9, -1}}));

    TUndoObject plain(nullptr);
    // A plain undo object cannot answer for denominators, and the list lets that error through
    // instead of answering 0.
    EXPECT_THROW(TPeriodList(&plain).GetDenom('H', 5, 9), AbstractError);
}

// Writes its month set and its days as small objects, as the result kinds of later layers do.
class JsonSet : public TPeriodSet {
public:
    using TPeriodSet::TPeriodSet;
    // The caller supplies the comma, which must stand directly after the object and before the
    // line break, so the list can leave it off after the last item.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override {
        out += std::string(static_cast<std::size_t>(indent), ' ') +
               "{\"code\": " + std::to_string(Code()) + ", \"count\": " + std::to_string(Count()) +
               ", \"as\": \"" + std::string(code) + "\"}" + std::string(comma) + "\r\n";
    }
};

class JsonPeriod : public TPeriod {
public:
    using TPeriod::TPeriod;
    void WriteJSONDay(std::string& out, std::string_view, int indent, std::string_view comma,
                      std::string_view, std::int32_t dayNumber) override {
        out += std::string(static_cast<std::size_t>(indent), ' ') + std::to_string(dayNumber) +
               std::string(comma) + "\r\n";
    }
};

class JsonList : public TPeriodList {
public:
    // Handing over this factory is what gives the list sets that can write themselves for code
    // "M".
    explicit JsonList(TUndoObject* owner) : TPeriodList(owner, &CreatePeriodSet<JsonSet>) {}
};

TEST_F(PeriodListTest, EmptyListWritesNull) {
    std::string out;
    list.WriteJSON(out, "StockPeriods", 4, ",", "M");
    EXPECT_EQ(out, "    \"StockPeriods\": null,\r\n");
}

TEST_F(PeriodListTest, OtherCodeWritesEmptyBrackets) {
    add(day(2020, 6, 1), day(2020, 6, 30));
    std::string out;
    // A code that is neither month nor day still gives the brackets, so the text stays a complete
    // JSON member although the period in the list is not written.
    list.WriteJSON(out, "StockPeriods", 2, "", "R");
    EXPECT_EQ(out, "  \"StockPeriods\":\r\n  [\r\n  ]\r\n");
}

TEST_F(PeriodListTest, MonthCodeWritesOneItemPerDisplayMonth) {
    // The display starts a month before the run. May 2020 therefore has no set and is written as
    // null, which keeps one item for each display month.
    farm.setDisplay(202005, 3);
    JsonList months(&owner);
    for (int m = 6; m <= 7; ++m) {
        auto period = std::make_unique<TPeriod>(&months);
        period->SetStartDate(day(2020, m, 1));
        period->SetEndDate(day(2020, m, 28));
        months.AddPeriod(std::move(period));
    }
    std::string out;
    months.WriteJSON(out, "P", 0, "", "M");
    EXPECT_EQ(out,
              "\"P\":\r\n[\r\n"
              "  null,\r\n"
              "  {\"code\": 202006, \"count\": 1, \"as\": \"M\"},\r\n"
              "  {\"code\": 202007, \"count\": 1, \"as\": \"M\"}\r\n"
              "]\r\n");
    // The text is a single member and not a whole document, so it takes braces around it to be
    // parsed.
    EXPECT_TRUE(nlohmann::json::accept("{" + out + "}"));
}

TEST_F(PeriodListTest, DayCodeWritesEveryDayAndNoTrailingComma) {
    const std::int32_t start = day(2020, 6, 1);
    // The third period ends before it starts and has no days to write. The comma after the day
    // before it must therefore be left off, although another period follows in the list.
    for (auto [first, last] : {std::pair{start, start + 1}, std::pair{start + 2, start + 2},
                               std::pair{start + 3, start + 2}}) {
        auto period = std::make_unique<JsonPeriod>(&list);
        period->SetStartDate(first);
        period->SetEndDate(last);
        list.AddPeriod(std::move(period));
    }
    std::string out;
    list.WriteJSON(out, "P", 0, "", "D");
    const std::string d = std::to_string(start);
    EXPECT_EQ(out, "\"P\":\r\n[\r\n  " + d + ",\r\n  " + std::to_string(start + 1) + ",\r\n  " +
                       std::to_string(start + 2) + "\r\n]\r\n");
    EXPECT_TRUE(nlohmann::json::accept("{" + out + "}"));
}

TEST_F(PeriodListTest, KindsWithoutAMonthOrDayFormRefuseAndWriteNothing) {
    add(day(2020, 6, 1), day(2020, 6, 30));
    for (const char* code : {"M", "D"}) {
        SCOPED_TRACE(code);
        // The text already there must come through unchanged, so the refusal has to come before
        // the tag or a bracket is appended.
        std::string out = "before";
        EXPECT_THROW(list.WriteJSON(out, "P", 2, ",", code), Error);
        EXPECT_EQ(out, "before");
    }
}

}  // namespace
}  // namespace verdane::test
