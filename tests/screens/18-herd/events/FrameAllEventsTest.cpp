/*
 * Checks the herd event lists: which events a mob's list shows, which New items it offers, and
 * when New and Delete are enabled. Most tests hand a mob of the standard farm to a frame through
 * the fixture's show(), which sets the object and the month and then refreshes, and read the menu
 * panel, buttons and selection back. Small helpers turn menu rows into events again, so the tests
 * can count by class or type instead of by caption. The last two tests use the mating frame on the
 * same fixture, once for a mob and once for an arrival's history.
 */
#include "screens/18-herd/events/FrameAllEvents.h"

#include "Common/VerdanePersist.h"
#include "StandardFarmEvents.h"
#include "controls/model/ButtonGlyphs.h"
#include "farm/General.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/MatingHistory.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/DateTime.h"
#include "screens/18-herd/events/FrameDairyMatings.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "shell/FrameTitle.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The cast is unchecked: it relies on the Data of every row being a TMobEvent. The pointer is the
// listed event itself, so tests can compare it with SelEvent() by identity.
TMobEvent* itemEvent(const TFrameEvents& list, int i) {
    return static_cast<TMobEvent*>(list.MenuPanel1().GetItem(i).Data);
}

// Keeps the rows in menu order. The vector is a snapshot: a later Refresh does not change it, so
// call this again after one.
std::vector<TMobEvent*> listed(const TFrameEvents& list) {
    std::vector<TMobEvent*> events;
    for (int i = 0; i < list.MenuPanel1().Count(); ++i) events.push_back(itemEvent(list, i));
    return events;
}

// Takes a plain function pointer, so a predicate can be one of the functions below or a lambda
// without captures.
int countListed(const TFrameEvents& list, bool (*kind)(const TMobEvent&)) {
    int count = 0;
    for (const TMobEvent* event : listed(list)) count += kind(*event) ? 1 : 0;
    return count;
}

// A pointer dynamic_cast gives null for another kind of event instead of throwing, so any event
// may be passed in.
bool isMating(const TMobEvent& event) {
    return dynamic_cast<const TDairyMating*>(&event) != nullptr;
}

// Month and sub-month states count alike, opening or closing. They are told apart by event type,
// not by class as matings are.
bool isMonthState(const TMobEvent& event) {
    switch (event.EventType()) {
        case TMobEventType::etMonthInitial:
        case TMobEventType::etSubMonthInitial:
        case TMobEventType::etMonthFinal:
        case TMobEventType::etSubMonthFinal:
            return true;
        default:
            return false;
    }
}

// The New items the list leaves visible, by name.
std::vector<std::string> visibleNewItems(TFrameEvents& list) {
    // One index serves both the menu and the name table, so the two must keep the same order.
    // Names come out in that order, which is why expected lists below are ordered too.
    std::vector<std::string> names;
    for (int i = 0; i < NewEventItemCount; ++i)
        if (list.mnuNew().Item(i).Visible) names.emplace_back(NewEventItems()[i].Name);
    return names;
}

// Reads Enabled alone, whatever Visible says, so an item hidden by the filter can still be
// checked.
bool newItemEnabled(TFrameEvents& list, const char* name) {
    return list.mnuNew().Item(NewEventItemIndex(name)).Enabled;
}

class CowsAllEvents : public StandardFarmEventsTest {
protected:
    // The lookup result is dereferenced at once, so the standard farm must hold a mob with exactly
    // this name.
    TMob& heifers() { return *m_farm.Plan()->Enterprises().FindMobByName("1-Year Heifers"); }
    // Takes any undo object, so an event can be shown as well as a mob. Month codes are year times
    // 100 plus month: 202011 is November 2020, and the default 0 sets no month. Refresh comes last
    // so that the list is built from both settings.
    void show(TFrameEvents& list, TUndoObject& selected, std::int32_t month = 0) {
        list.SetSelObject(&selected);
        list.SetMonthCode(month);
        list.Refresh();
    }
};

TEST_F(CowsAllEvents, ASaleFilterInAMonthWithoutSalesListsNothingAndOffersOnlyANewSale) {
    TFrameAllEvents list;
    // The filter is a set of event type numbers; 0 is the type of a sale. It has to be set before
    // show(), whose Refresh applies it.
    list.SetFilter(EventTypes({0}));
    show(list, cows(), 202011);
    EXPECT_EQ(list.MenuPanel1().Count(), 0);
    EXPECT_EQ(list.SelEvent(), nullptr);
    EXPECT_FALSE(list.DetailVisible());
    // When sales are the one thing offered, the button names the new event itself. The filters
    // further down that offer nothing fall back to plain "New".
    EXPECT_EQ(list.btnNew2().Caption(), "New Sale");
    EXPECT_TRUE(list.btnNew2().Enabled());
    EXPECT_FALSE(list.btnDelete2().Enabled());
    // Delete has no caption: it shows the delete picture beside "New".
    EXPECT_EQ(list.btnDelete2().Caption(), "");
    EXPECT_EQ(list.btnDelete2().Glyph(), DeleteGlyph());
    EXPECT_EQ(visibleNewItems(list), std::vector<std::string>{"itmNewSale"});

    // March holds one sale: the filter lists it alone, and it may be deleted.
    show(list, cows(), 202103);
    // An assertion, because the checks that follow need a selected event; a failure here ends the
    // test.
    ASSERT_EQ(list.MenuPanel1().Count(), 1);
    EXPECT_NE(dynamic_cast<TSale*>(list.SelEvent()), nullptr);
    EXPECT_TRUE(list.CanDelete());
    EXPECT_TRUE(list.btnDelete2().Enabled());
    // No Refresh follows, so SetLocked itself has to update the Delete button.
    list.SetLocked(true);
    EXPECT_FALSE(list.CanDelete());
    EXPECT_FALSE(list.btnDelete2().Enabled());
}

// With nothing to offer, New keeps its plain caption but is disabled and carries no picture, hence
// the glyph width of 0.
TEST_F(CowsAllEvents, AWeaningFilterOffersNothing) {
    TFrameAllEvents list;
    list.SetFilter(EventTypes({6}));
    show(list, cows());
    EXPECT_EQ(list.btnNew2().Caption(), "New");
    EXPECT_FALSE(list.btnNew2().Enabled());
    EXPECT_EQ(list.btnNew2().Glyph().Width(), 0);
    EXPECT_FALSE(list.btnDelete2().Enabled());
}

TEST_F(CowsAllEvents, MonthStateFiltersOfferNothing) {
    for (const int type : {16, 17}) {
        SCOPED_TRACE(type);
        TFrameAllEvents list;
        list.SetFilter(EventTypes({type}));
        show(list, cows(), 202010);
        // The filter does find rows here, so New is disabled because of the type and not because
        // the list is empty.
        EXPECT_GT(list.MenuPanel1().Count(), 0);
        EXPECT_FALSE(list.btnNew2().Enabled());
        EXPECT_EQ(list.btnNew2().Caption(), "New");
    }
}

TEST_F(CowsAllEvents, AMobThatIsNotFemaleHasItsMatingsLeftOut) {
    TFrameAllEvents list;
    show(list, cows());
    const int matings = countListed(list, isMating);
    // The opening's mating of 2019 and the mating of October 2020.
    ASSERT_EQ(matings, 2);
    // Taken before the sex changes. Afterwards the total must fall by exactly the two matings,
    // which shows that no other event was left out with them.
    const int all = list.MenuPanel1().Count();
    cows().MobClass().Sex().SetSex(TSexType::sxSteer);
    list.Refresh();
    EXPECT_EQ(countListed(list, isMating), 0);
    EXPECT_EQ(list.MenuPanel1().Count(), all - matings);
}

TEST_F(CowsAllEvents, TheEventsPageShowsTheDisplayRangesOpeningAndClosingStatesOnly) {
    TFrameAllEvents every;
    show(every, cows());
    // More than two states must be listed here, or the page tested next would have nothing to
    // leave out.
    EXPECT_GT(countListed(every, isMonthState), 2);

    TFrameAllEventsDisplay page;
    EXPECT_EQ(page.MonthCode(), 0);
    show(page, cows());
    std::vector<std::string> states;
    for (const TMobEvent* event : listed(page))
        if (isMonthState(*event)) states.push_back(event->DatedCaption());
    EXPECT_EQ(states, (std::vector<std::string>{"01 Jun 20  Open 300", "31 May 21  Close 303"}));
    // Takes all the month states off the full list and adds the opening and closing ones back. If
    // the full list had 40 rows with 24 states, the page would have 40 - 24 + 2 = 18.
    EXPECT_EQ(page.MenuPanel1().Count(),
              every.MenuPanel1().Count() - countListed(every, isMonthState) + 2);
}

TEST_F(CowsAllEvents, WithAMonthSetTheEventsPageListsThatMonthsItemsOnly) {
    // Late-lactation cows dried off by the run itself, in several months.
    cows().AutoDryOff().DaysAfterCalving().SetValue(200);
    TFrameAllEventsDisplay page;
    TFrameAllEvents every;
    // Both frames are reused for the second month, so rows of October 2020 left over in March 2021
    // would fail the month check.
    for (const std::int32_t month : {202010, 202103}) {
        SCOPED_TRACE(month);
        show(page, cows(), month);
        show(every, cows(), month);
        for (const TMobEvent* event : listed(page)) EXPECT_EQ(event->MonthCode(), month);
        // The list that is not a page lists the opening's mating of 2019 in every month.
        bool hasOldMating = false;
        for (const TMobEvent* event : listed(every))
            hasOldMating = hasOldMating || (isMating(*event) && event->MonthCode() == 201910);
        EXPECT_TRUE(hasOldMating);
        // Strictly fewer, since the mating of 2019 alone already makes the other list longer.
        EXPECT_LT(page.MenuPanel1().Count(), every.MenuPanel1().Count());
    }
    // October's own mating stays.
    show(page, cows(), 202010);
    EXPECT_EQ(countListed(page, isMating), 1);
    TAutoDryOffEventList& dryOffs = cows().AutoDryOff().Events();
    // Guards the comparison below: without any dry-off from the run, both counts would be 0 and
    // agree without showing anything.
    ASSERT_GT(dryOffs.Count(), 0);
    int dryOffsListed = 0;
    for (TMobEvent* event : listed(page))
        dryOffsListed += dynamic_cast<TAutoDryOffEvent*>(event) ? 1 : 0;
    // Counted from the mob's own events, independently of the list, so that a missing dry-off
    // shows as well as a surplus one.
    int dryOffsInOctober = 0;
    for (int i = 0; i < dryOffs.Count(); ++i)
        dryOffsInOctober += dryOffs.GetDryOff(i)->MonthCode() == 202010 ? 1 : 0;
    EXPECT_EQ(dryOffsListed, dryOffsInOctober);
}

TEST_F(CowsAllEvents, ASingleAgeMobShownBeforeItsBirthOffersNoNewEvent) {
    TMob& mob = heifers();
    ASSERT_FALSE(mob.MixedAge());
    // Born in September 2020: three months after the run starts.
    mob.SetStartAge(-3);
    TFrameAllEvents list;
    // July 2020 lies before the September birth, so New is off; October lies after it, so New is
    // on. Month 0 names no month, and New stays on there too.
    show(list, mob, 202007);
    EXPECT_FALSE(list.btnNew2().Enabled());
    EXPECT_EQ(list.btnNew2().Caption(), "New");
    show(list, mob, 202010);
    EXPECT_TRUE(list.btnNew2().Enabled());
    show(list, mob, 0);
    EXPECT_TRUE(list.btnNew2().Enabled());
}

TEST_F(CowsAllEvents, TheNewMenuFollowsTheFilterTheMobAndTheSettings) {
    const std::vector<std::string> everyItem = {
        "itmNewSale",  "itmNewPurchase", "itmNewTransferOut", "itmNewTransferIn", "itmNewWeaning",
        "itmNewDeath", "itmNewOnceADay", "itmNewTwiceADay",   "itmNewDryingOff",  "itmNewWeighing",
        "itmNewMgte",  "itmNewBCS",      "itmNewSendOff",     "itmNewBringBack"};
    // The visible names are in menu order. transferInEnabled is checked in every case, even where
    // the filter hides that item. In the third case the item stays visible but disabled, and as it
    // is the only one shown, New is disabled with it; a grazed-on mob gets both back.
    const struct {
        const char* name;
        // 0 means no filter, so every type is let through.
        TEventTypeSet filter;
        TOwnership ownership;
        bool offFarmTransfers;
        TSexType sex;
        std::vector<std::string> visible;
        bool transferInEnabled;
        bool newEnabled;
    } cases[] = {
        {"every type", 0, TOwnership::osNormal, true, TSexType::sxDairyHeifer, everyItem, true,
         true},
        {"sales and purchases",
         EventTypes({0, 1}),
         TOwnership::osNormal,
         true,
         TSexType::sxDairyHeifer,
         {"itmNewSale", "itmNewPurchase"},
         true,
         true},
        {"transfers in of a normal mob without off-farm transfers",
         EventTypes({12}),
         TOwnership::osNormal,
         false,
         TSexType::sxDairyHeifer,
         {"itmNewTransferIn"},
         false,
         false},
        {"transfers in of a grazed-on mob without off-farm transfers",
         EventTypes({12}),
         TOwnership::osGrazedOn,
         false,
         TSexType::sxDairyHeifer,
         {"itmNewTransferIn"},
         true,
         true},
        {"dry-offs of cows",
         EventTypes({23}),
         TOwnership::osNormal,
         true,
         TSexType::sxDairyHeifer,
         {"itmNewOnceADay", "itmNewTwiceADay", "itmNewDryingOff"},
         true,
         true},
        {"dry-offs of steers",
         EventTypes({23}),
         TOwnership::osNormal,
         true,
         TSexType::sxSteer,
         {},
         true,
         false},
        {"condition scoring of steers",
         EventTypes({24, 3}),
         TOwnership::osNormal,
         true,
         TSexType::sxSteer,
         {"itmNewDeath"},
         true,
         true},
        {"relocations of a grazed-off mob",
         EventTypes({29}),
         TOwnership::osGrazedOff,
         true,
         TSexType::sxDairyHeifer,
         {},
         true,
         false},
        {"relocations",
         EventTypes({29}),
         TOwnership::osNormal,
         true,
         TSexType::sxDairyHeifer,
         {"itmNewSendOff", "itmNewBringBack"},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting and the mob outlive each pass of the loop, so every case sets all three
        // values and none depends on the case before it.
        VerdanePersist().SetAsBool("OffFarmTransfers", c.offFarmTransfers);
        cows().SetOwnership(c.ownership);
        cows().MobClass().Sex().SetSex(c.sex);
        TFrameAllEvents list;
        list.SetFilter(c.filter);
        show(list, cows());
        EXPECT_EQ(visibleNewItems(list), c.visible);
        EXPECT_EQ(newItemEnabled(list, "itmNewTransferIn"), c.transferInEnabled);
        // Weaning follows the off-farm setting directly in all the cases, whereas Transfer In also
        // looks at the ownership.
        EXPECT_EQ(newItemEnabled(list, "itmNewWeaning"), c.offFarmTransfers);
        EXPECT_EQ(list.btnNew2().Enabled(), c.newEnabled);
    }
}

TEST_F(CowsAllEvents, ALongTermFarmOffersNoManagementEvent) {
    m_farm.General().SetLongTerm(true);
    TFrameAllEvents list;
    show(list, cows());
    const std::vector<std::string> visible = visibleNewItems(list);
    // Counting, rather than searching, shows that the management item is absent and that the sale
    // item appears exactly once.
    EXPECT_EQ(std::count(visible.begin(), visible.end(), "itmNewMgte"), 0);
    EXPECT_EQ(std::count(visible.begin(), visible.end(), "itmNewSale"), 1);
}

TEST_F(CowsAllEvents, AnEmbeddingScreenShowsACellThroughOneCall) {
    TFrameAllEventsDisplay list;
    TEventsCell cell;
    cell.Filter = EventTypes({0});
    cell.Mob = &cows();
    cell.MonthCode = 202105;
    cell.EventType = 0;
    // There is no SetSelObject, SetMonthCode or Refresh here: the one call must take mob, month
    // and filter from the cell and fill the list.
    list.ShowCell(cell);
    EXPECT_TRUE(list.Shown());
    EXPECT_FALSE(list.ShowEventHeaders);
    EXPECT_EQ(list.MonthCode(), 202105);
    std::vector<std::string> captions;
    for (int i = 0; i < list.MenuPanel1().Count(); ++i)
        captions.push_back(list.MenuPanel1().GetItem(i).Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"01 May 21 Sell 14", "16 May 21 Sell 26"}));
    // The cell named no event, so the first row is selected.
    EXPECT_EQ(list.SelEvent(), itemEvent(list, 0));
    EXPECT_TRUE(list.DetailVisible());

    // A known event of the cell is selected as given.
    cell.Event = itemEvent(list, 1);
    list.ShowCell(cell);
    EXPECT_EQ(list.SelEvent(), cell.Event);

    // A cell without events only hides the list.
    TEventsCell empty;
    empty.HasEvents = false;
    list.ShowCell(empty);
    EXPECT_FALSE(list.Shown());
    // Hiding changes neither the selected mob nor the rows: the two sales of May are still there
    // behind the hidden list.
    EXPECT_EQ(list.SelObject(), &cows());
    EXPECT_EQ(list.MenuPanel1().Count(), 2);
}

using CowsMatingEvents = CowsAllEvents;

// The alias gives these tests a suite name of their own while they share the fixture class above.
TEST_F(CowsMatingEvents, ThePageListsMatingsAndEveryDryOffKindAndOffersThem) {
    TFrameDairyMatings page;
    show(page, cows());
    // The month is set just for creating the twice-a-day event. The show() after it puts the month
    // back to 0, so events of all months are listed.
    page.SetMonthCode(202102);
    page.NewTwiceADay();
    show(page, cows());
    std::set<TDryOffState> states;
    int matings = 0;
    for (const TMobEvent* event : listed(page)) {
        SCOPED_TRACE(event->DatedCaption());
        if (isMating(*event)) {
            ++matings;
            continue;
        }
        const auto* dryOff = dynamic_cast<const TNewDryOff*>(event);
        // Any row that is not a mating must be a dry-off. The assertion leaves the test on null,
        // before the pointer is used on the next line.
        ASSERT_NE(dryOff, nullptr);
        states.insert(dryOff->NewState());
    }
    EXPECT_EQ(matings, 2);
    // A set drops repeats, so this checks that each of the three states occurs, not how often.
    EXPECT_EQ(states, (std::set<TDryOffState>{TDryOffState::dosDry, TDryOffState::dosOAD,
                                              TDryOffState::dosTAD}));
    EXPECT_EQ(visibleNewItems(page),
              (std::vector<std::string>{"itmNewMating1", "itmNewMating2", "itmNewOnceADay",
                                        "itmNewTwiceADay", "itmNewDryingOff"}));
    EXPECT_EQ(page.Title().PageName(), "Mating Events");
    EXPECT_TRUE(page.ShowMiniToolBar());
}

TEST_F(CowsMatingEvents, AnArrivalsHistoryListsItsMatingsAndOffersTheTwoMatingsOnly) {
    TFrameDairyMatings history;
    // The opening event of the mob is taken as a purchase without a check. Showing an event
    // instead of a mob is what puts the frame into its history mode.
    TPurchase& opening = static_cast<TPurchase&>(cows().Events().Initial());
    show(history, opening);
    ASSERT_TRUE(history.HistoryOnly());
    ASSERT_EQ(history.MenuPanel1().Count(), 1);
    EXPECT_EQ(history.MenuPanel1().GetItem(0).Caption(), "19 Oct 19 Mate 300");
    EXPECT_EQ(visibleNewItems(history),
              (std::vector<std::string>{"itmNewMating1", "itmNewMating2"}));
    EXPECT_EQ(history.btnNew2().Caption(), "New");
    // Two items are offered, so the button keeps the plain caption and opens the frame's own menu,
    // compared here by address.
    EXPECT_EQ(history.btnNew2().PopupMenu(), &history.mnuNew());
}

}  // namespace
}  // namespace verdane::test
