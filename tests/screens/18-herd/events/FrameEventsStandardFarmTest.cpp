/*
 * Checks the events list against the standard farm's cows. One test rebuilds the expected list
 * from its sources, namely the opening's matings, the displayed event set and the automatic
 * dry-offs and relocations, and compares counts, captions and dates. The other adds a sale through
 * the list and undoes it. In both, the list shows a change to the farm's data after it is given
 * its object or refreshed, so captions are read after that.
 */
#include "Common/UndoClock.h"
#include "FrameEventsTestSupport.h"
#include "StandardFarmEvents.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "screens/18-herd/events/FrameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using CowsEventList = StandardFarmEventsTest;

TEST_F(CowsEventList, ListsTheDisplayedEventsWithTheRunsDryOffsAtTheirDates) {
    // Late-lactation cows dried off by the run itself.
    cows().AutoDryOff().DaysAfterCalving().SetValue(200);
    EveryEventList list;
    list.SetSelObject(&cows());
    TEventSet& shown = cows().Events().Display();
    TAutoDryOffEventList& dryOffs = cows().AutoDryOff().Events();
    const int relocations = cows().AutoRelocate().Count();
    const int matings = cows().Events().Initial().Matings().Count();
    ASSERT_GT(shown.Count(), 0);
    ASSERT_GT(dryOffs.Count(), 0);
    ASSERT_EQ(list.MenuPanel1().Count(), matings + shown.Count() + dryOffs.Count() + relocations);

    std::vector<std::string> listed;
    int dryOffsSeen = 0;
    double lastDate = 0;
    bool hasMonthStates = false;
    // The opening's matings come first, then the events by date.
    for (int i = 0; i < matings; ++i) EXPECT_EQ(list.MenuPanel1().GetItem(i).ImageIndex(), 20);
    for (int i = matings; i < list.MenuPanel1().Count(); ++i) {
        const TMenuPanelItem& item = list.MenuPanel1().GetItem(i);
        const auto* event = static_cast<const TMobEvent*>(item.Data);
        SCOPED_TRACE(item.Caption());
        EXPECT_GE(event->EventDate(), lastDate);
        lastDate = event->EventDate();
        // Pictures 26 and 28 mark the run's own dry-offs and relocations. They carry the full
        // dated caption, not the short one, and do not come from the displayed set, so they stay
        // out of the captions compared with it below.
        if (item.ImageIndex() == 26 || item.ImageIndex() == 28) {
            EXPECT_EQ(item.Caption(), event->DatedCaption());
            if (item.ImageIndex() == 26) ++dryOffsSeen;
            continue;
        }
        listed.push_back(item.Caption());
        const auto kind = event->EventType();
        hasMonthStates = hasMonthStates || kind == TMobEventType::etMonthInitial ||
                         kind == TMobEventType::etSubMonthInitial;
    }
    EXPECT_EQ(dryOffsSeen, dryOffs.Count());
    EXPECT_TRUE(hasMonthStates);
    std::vector<std::string> expected;
    for (TMobEvent* event : shown.Events()) expected.push_back(event->DatedShortCaption());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(list.SelEvent(), static_cast<TMobEvent*>(list.MenuPanel1().GetItem(0).Data));
    EXPECT_TRUE(list.MenuPanel1().GetItem(0).Selected());
}

TEST_F(CowsEventList, ANewSaleUndoneLeavesTheListAsItWas) {
    EveryEventList list;
    list.SetSelObject(&cows());
    const std::vector<std::string> before = list.captions();
    m_farm.SaveSnapshot();
    // The mark is taken after the snapshot and before the sale, so that undoing back to it removes
    // the sale and nothing earlier.
    const double mark = UndoNow();
    list.SetMonthCode(202010);
    list.NewSale();
    ASSERT_NE(dynamic_cast<TSale*>(list.SelEvent()), nullptr);
    // The captions in before were taken with no month chosen, so the month is cleared again to
    // compare like with like.
    list.SetMonthCode(0);
    list.Refresh();
    EXPECT_EQ(list.captions().size(), before.size() + 1);
    m_farm.Undo(mark);
    list.Refresh();
    EXPECT_EQ(list.captions(), before);
}

}  // namespace
}  // namespace verdane::test
