/*
 * Checks a set that makes one list for all units at once and a further list for each unit on first
 * request, and that passes its fill handler, touches and clean-up on to them. The set makes its
 * lists through a factory function, so a counting list kind can show when each is made.
 */
#include "model/PeriodListSet.h"

#include "ResultStandIns.h"
#include "model/Period.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

// A list kind that counts how many lists were made.
class CountedList : public TPeriodList {
public:
    explicit CountedList(TUndoObject* owner) : TPeriodList(owner) { ++made; }
    static int made;
};
int CountedList::made = 0;

class PeriodListSetTest : public ::testing::Test {
protected:
    PeriodListSetTest() {
        // The count is static and outlasts a test, so each test has to start it from zero.
        CountedList::made = 0;
        farm.setRun(202006, 12);
        farm.setDisplay(202006, 12);
    }
    static void addMonth(TPeriodList& list, int month) {
        auto period = std::make_unique<TPeriod>(&list);
        period->SetStartDate(day(2020, month, 1));
        period->SetEndDate(day(2020, month, 28));
        list.AddPeriod(std::move(period));
    }

    TStandInFarm farm;
    TStandInOwner owner{&farm};
};

TEST_F(PeriodListSetTest, AllUnitsListIsMadeWithTheSet) {
    TPeriodListSet set(&owner, &CreatePeriodList<CountedList>);
    EXPECT_EQ(CountedList::made, 1);
    EXPECT_EQ(set.AllUnits().UnitIndex(), -1);
    EXPECT_EQ(set.AllUnits().Parent(), &owner);
    EXPECT_EQ(&set.GetListByUnit(-1), &set.AllUnits());
    // Any negative index tried here leads to the all-units list and makes nothing new; Count()
    // leaves that list out.
    EXPECT_EQ(&set.GetListByUnit(-7), &set.AllUnits());
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(CountedList::made, 1);
}

TEST_F(PeriodListSetTest, UnitListsAreMadeOnceOnFirstRequest) {
    TPeriodListSet set(&owner, &CreatePeriodList<CountedList>);
    TPeriodList& unit2 = set.GetListByUnit(2);
    EXPECT_EQ(&set.GetListByUnit(2), &unit2);
    // One list for all units and one for unit 2; the second request made none.
    EXPECT_EQ(CountedList::made, 2);
    EXPECT_EQ(unit2.UnitIndex(), 2);
    EXPECT_EQ(unit2.Parent(), &owner);
    EXPECT_FALSE(unit2.Intact());
    TPeriodList& unit0 = set.GetListByUnit(0);
    EXPECT_EQ(set.Count(), 2);
    // Items stand in the order of their first request, 2 before 0, and unit2 still refers to its
    // list after another was added.
    EXPECT_EQ(&set.GetItem(0), &unit2);
    EXPECT_EQ(&set.GetItem(1), &unit0);
    EXPECT_THROW(set.GetItem(2), Error);
}

TEST_F(PeriodListSetTest, EveryListFillsThroughTheSetsHandler) {
    TPeriodListSet set(&owner, &CreatePeriodList<TPeriodList>);
    set.AllUnits().EnsureFilled();
    EXPECT_TRUE(set.AllUnits().Intact());

    std::vector<int> filled;
    // Set after the all-units list was made and before the list of unit 1003 exists; both must
    // call it.
    set.SetOnFill([&](TPeriodList& sender) {
        filled.push_back(sender.UnitIndex());
        addMonth(sender, 6);
    });
    set.GetListByUnit(1003).EnsureFilled();
    // The all-units list became intact without a handler, so it has to be forced. The read after
    // it finds 1003 intact and adds no entry.
    set.AllUnits().ForceRun(true);
    set.GetListByUnit(1003).EnsureFilled();
    EXPECT_EQ(filled, (std::vector<int>{1003, -1}));
    EXPECT_EQ(set.GetListByUnit(1003).GetItemCount(), 1);
}

TEST_F(PeriodListSetTest, TouchRefreshCleanUpAndClear) {
    TPeriodListSet set(&owner, &CreatePeriodList<TPeriodList>);
    TPeriodList& unit = set.GetListByUnit(4);
    addMonth(set.AllUnits(), 6);
    addMonth(unit, 7);
    set.AllUnits().EnsureFilled();
    unit.EnsureFilled();
    set.Touch();
    EXPECT_FALSE(set.AllUnits().Intact());
    EXPECT_FALSE(unit.Intact());
    EXPECT_EQ(unit.GetItemCount(), 1);

    set.RefreshSets();
    EXPECT_EQ(set.AllUnits().MonthsByCode().GetItem(202006, 0)->Count(), 1);
    EXPECT_EQ(unit.MonthsByCode().GetItem(202007, 0)->Count(), 1);

    // Makes the list intact again, so the lost mark below is the work of CleanUp and not of the
    // Touch above.
    set.AllUnits().EnsureFilled();
    set.CleanUp();
    EXPECT_FALSE(set.AllUnits().Intact());
    EXPECT_EQ(set.AllUnits().GetItemCount(), 0);
    EXPECT_EQ(unit.GetItemCount(), 0);
    EXPECT_EQ(set.Count(), 1);

    // CleanUp kept the emptied unit list, while Clear drops the list itself, so unit must not be
    // used from here on.
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.AllUnits().GetItemCount(), 0);
}

TEST_F(PeriodListSetTest, WritesTheAllUnitsListAlone) {
    TPeriodListSet set(&owner, &CreatePeriodList<TPeriodList>);
    // The period goes into a unit's list, so the null below shows that unit lists are not written.
    addMonth(set.GetListByUnit(3), 6);
    std::string out;
    set.WriteJSON(out, "LandPeriods", 2, ",", "M");
    EXPECT_EQ(out, "  \"LandPeriods\": null,\r\n");
}

}  // namespace
}  // namespace verdane::test
