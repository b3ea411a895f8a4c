// The event table pages on the standard farm: management events, transfers, deaths and the
// event dump.
#include "../HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "console/EventDump.h"
#include "farm/Enterprise.h"
#include "farm/RemoteMob.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MgtEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "screens/18-herd/events/FrameDeaths.h"
#include "screens/18-herd/events/FrameEventDump.h"
#include "screens/18-herd/events/FrameMgteEvents.h"
#include "screens/18-herd/events/FrameTransfers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Sets the table pages against lists gathered straight from the mobs. Events of a page are
// compared by address, so the page must show the farm's own event objects. Helpers add further
// events where the standard farm has none that fit the case.
class EventTables : public HerdReportTest {
protected:
    TEnterprise& dairy() { return *m_farm.Plan()->Enterprises().GetEnterprise(0); }

    // The events of a kind in the display sets of the enterprise's mobs, after their runs.
    template <class Event>
    std::vector<Event*> displayed(TEnterprise& enterprise) {
        // Goes through the mobs in list order and through each display set in its own order;
        // expectations that compare whole vectors depend on that order.
        std::vector<Event*> events;
        TMobList& mobs = enterprise.Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TMob& mob = *mobs.GetMob(m);
            // The run has to come before the set is read, because deaths and transfers are
            // compared here by the numbers the run gives them.
            mob.MobPeriods().AllUnits().ForceRun(false);
            TEventSet& set = mob.Events().Display();
            for (int i = 0; i < set.Count(); ++i)
                if (auto* event = dynamic_cast<Event*>(set.GetEvent(i))) events.push_back(event);
        }
        return events;
    }

    template <class Event>
    Event& add(TMob& mob, double date) {
        // The cast is unchecked: it relies on AddEvent making the class that belongs to the Info
        // it is given. The mob's event list keeps the event, and the caller gets a reference to
        // it.
        auto& event = static_cast<Event&>(*mob.Events().AddEvent(Event::Info));
        event.SetEventDate(date);
        return event;
    }
};

TEST_F(EventTables, TheDairyTransfersListEachTransferAndOneWithinTheEnterpriseTwice) {
    TFrameTransfers page;
    page.SetSelObject(&dairy());
    const std::vector<TTransferOut*> outs = displayed<TTransferOut>(dairy());
    const std::vector<TTransferIn*> ins = displayed<TTransferIn>(dairy());
    ASSERT_FALSE(outs.empty());
    ASSERT_FALSE(ins.empty());
    // The size and the two loops work together. The set drops repeated pointers, so if the row
    // count equals outs plus ins and each of those events is found, no row is repeated and none
    // comes from elsewhere.
    ASSERT_EQ(page.Events().size(), outs.size() + ins.size());
    const std::set<TMobEvent*> listed(page.Events().begin(), page.Events().end());
    for (TMobEvent* out : outs) EXPECT_EQ(listed.count(out), 1u) << out->DatedCaptionWithMob();
    for (TMobEvent* in : ins) EXPECT_EQ(listed.count(in), 1u) << in->DatedCaptionWithMob();

    // The heifers' move to "Cows": out of one of the enterprise's mobs and into another.
    const auto toCows = std::find_if(
        outs.begin(), outs.end(), [](TTransferOut* out) { return out->Dest().Name() == "Cows"; });
    ASSERT_NE(toCows, outs.end());
    // The two ends of one move are matched by the receiving mob and an equal date; the number that
    // arrives must then be the number that left.
    const auto intoCows = std::find_if(ins.begin(), ins.end(), [&](TTransferIn* in) {
        return in->Mob()->Name() == "Cows" && in->EventDate() == (*toCows)->EventDate();
    });
    ASSERT_NE(intoCows, ins.end());
    EXPECT_EQ((*intoCows)->Number(), (*toCows)->Sold());

    // The totals are summed from the events themselves. A move inside the enterprise counts once
    // in each sum, as it has a row for each end.
    std::int32_t in = 0, out = 0;
    for (TTransferIn* event : ins) in += event->Number();
    for (TTransferOut* event : outs) out += event->Sold();
    EXPECT_GT(in, 0);
    EXPECT_GT(out, 0);
    EXPECT_EQ(totalCell(page, 0)->Text(), "Total");
    EXPECT_EQ(totalCell(page, 2)->Text(), std::to_string(in));
    EXPECT_EQ(totalCell(page, 4)->Text(), std::to_string(out));

    // Rows by date; each row fills the column of its kind only.
    for (std::size_t r = 0; r < page.Events().size(); ++r) {
        const int row = static_cast<int>(r);
        TMobEvent* event = page.Events()[r];
        if (r > 0) {
            // Equal dates are allowed here; their order is the subject of the next test.
            EXPECT_LE(page.Events()[r - 1]->EventDate(), event->EventDate());
        }
        EXPECT_EQ(dataCell(page, 0, row)->Text(), event->DateYearAsString());
        EXPECT_EQ(dataCell(page, 1, row)->Text(), event->Mob()->Name());
        EXPECT_FLOAT_EQ(dataCell(page, 1, row)->ColWidth, 2.0f);
        // The kind of the event decides which side of the row is filled: column 2 for a transfer
        // in, column 5 for a transfer out, with the other side left empty.
        const bool isIn = dynamic_cast<TTransferIn*>(event) != nullptr;
        EXPECT_EQ(dataCell(page, 2, row)->Text().empty(), !isIn);
        EXPECT_EQ(dataCell(page, 5, row)->Text().empty(), isIn);
    }
}

TEST_F(EventTables, TransfersOnOneDateFollowTheOrderOfTheMobs) {
    TMobList& mobs = dairy().Mobs();
    ASSERT_GE(mobs.Count(), 3);
    TMob& first = *mobs.GetMob(0);
    TMob& later = *mobs.GetMob(2);
    // Both events get exactly this date, so the date cannot decide between them and the order has
    // to come from the mob list: index 0 before index 2.
    const double date = m_farm.FarmCal()->Display()->StartDate() + 40;
    // Added to the later mob first.
    for (TMob* mob : {&later, &first}) {
        auto& out = add<TTransferOut>(*mob, date);
        out.Sell().SetVerb(TSaleVerb::svNumber);
        out.Sell().SetNumber(1);
        out.Dest().SetName("Elsewhere");
    }
    TFrameTransfers page;
    page.SetSelObject(&dairy());
    std::vector<TMob*> onDate;
    // The exact comparison of doubles works because the events were given this same value, with no
    // arithmetic in between.
    for (TMobEvent* event : page.Events())
        if (event->EventDate() == date) onDate.push_back(event->Mob());
    ASSERT_EQ(onDate.size(), 2u);
    EXPECT_EQ(onDate[0], &first);
    EXPECT_EQ(onDate[1], &later);
}

TEST_F(EventTables, AFarmOrSpeciesGroupHasNoManagementTableButItsTransfers) {
    // Gives the farm one treatment, so that an empty management table below comes from the object
    // selected and not from a farm without treatments.
    add<TMgtEvent>(cows(), m_farm.FarmCal()->Display()->StartDate() + 20).SetTreatment("Drench");
    cows().Events().RefreshSets();
    TSpeciesGroup* dairyGroup = m_farm.Plan()->SpeciesGroups().GetGroup(3);
    ASSERT_NE(dairyGroup, nullptr);
    ASSERT_EQ(dairyGroup->Code(), 'G');
    TFrameTransfers ofPlan;
    ofPlan.SetSelObject(m_farm.Plan());
    // An empty list would make the comparison below pass without proof, and the loop reads the
    // first event of the table.
    ASSERT_FALSE(ofPlan.Events().empty());
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&m_farm), static_cast<TStoreObject*>(dairyGroup)}) {
        SCOPED_TRACE(object->Code());
        TFrameMgteEvents management;
        management.SetSelObject(object);
        EXPECT_TRUE(management.Events().empty());
        EXPECT_EQ(management.FairReport().GetGroups(0).Data().RowCount(), 0);
        TFrameTransfers transfers;
        transfers.SetSelObject(object);
        // Compares the pointers in order: the farm and the species group must give the same rows
        // in the same sequence as the plan.
        EXPECT_EQ(transfers.Events(), ofPlan.Events());
        EXPECT_EQ(transfers.Plan(), m_farm.Plan());
        // The mob column is 3 wide and holds the long name when the table spans the plan, against
        // 2 wide with the plain name for one enterprise.
        EXPECT_FLOAT_EQ(dataCell(transfers, 1, 0)->ColWidth, 3.0f);
        EXPECT_EQ(dataCell(transfers, 1, 0)->Text(), transfers.Events()[0]->Mob()->LongName());
    }
}

TEST_F(EventTables, TheManagementTableOfAMobAndOfItsEnterpriseListItsTreatments) {
    const double start = m_farm.FarmCal()->Display()->StartDate();
    // The event of day 60 is added before the one of day 20, so it can stand in row 1 only if the
    // table sorts by date.
    auto& later = add<TMgtEvent>(cows(), start + 60);
    later.SetNumberTreated(120);
    later.SetTreatment("Drench");
    later.SetProduct("Ivomec");
    later.SetComment("Autumn");
    add<TMgtEvent>(cows(), start + 20).SetTreatment("Teatseal");
    // As the window does before it shows the pages.
    cows().Events().RefreshSets();
    const struct {
        const char* name;
        TStoreObject* object;
        // The mob column narrows with the object: no width and no text for a single mob, 2 for an
        // enterprise, 3 for the plan.
        float mobWidth;
        std::string mob;
    } cases[] = {
        {"the mob", &cows(), 0.0f, ""},
        {"the enterprise", &dairy(), 2.0f, "Cows"},
        {"the plan", m_farm.Plan(), 3.0f, cows().LongName()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameMgteEvents page;
        page.SetSelObject(c.object);
        ASSERT_EQ(page.Events().size(), 2u);
        EXPECT_EQ(page.Events()[1], &later);
        // LastRow is an index, so two events give 1.
        EXPECT_EQ(page.LastRow(), 1);
        EXPECT_EQ(headerCell(page, 2, 0)->Text(), "Number");
        EXPECT_FLOAT_EQ(headerCell(page, 1, 0)->ColWidth, c.mobWidth);
        EXPECT_EQ(dataCell(page, 1, 1)->Text(), c.mob);
        EXPECT_EQ(dataCell(page, 0, 1)->Text(), later.DateYearAsString());
        EXPECT_EQ(dataCell(page, 2, 1)->Text(), "120");
        EXPECT_EQ(dataCell(page, 3, 1)->Text(), "Drench");
        EXPECT_EQ(dataCell(page, 4, 1)->Text(), "Ivomec");
        EXPECT_EQ(dataCell(page, 5, 1)->Text(), "Autumn");
        // Row 0 is the Teatseal event, whose number treated was not set; the cell shows a zero and
        // is not left blank.
        EXPECT_EQ(dataCell(page, 2, 0)->Text(), "0");
        // Neighbouring rows must differ in colour.
        EXPECT_NE(dataCell(page, 0, 1)->Color, dataCell(page, 0, 0)->Color);
    }
}

TEST_F(EventTables, TheDeathsOfCowsListTheTabledDeaths) {
    TFrameDeaths page;
    page.SetSelObject(&cows());
    std::vector<TDeath*> expected;
    std::int32_t sum = 0;
    // Collects the deaths of the whole enterprise and then narrows them to Cows, which leaves the
    // order within the mob as its display set has it.
    for (TDeath* death : displayed<TDeath>(dairy()))
        if (death->Mob() == &cows()) {
            expected.push_back(death);
            sum += death->Died();
        }
    // Two deaths are needed because the checks below read the second one as well as the first.
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(page.Deaths(), expected);
    // MaxRow is the index of the last row, one less than the number of deaths.
    EXPECT_EQ(page.MaxRow(), static_cast<int>(expected.size()) - 1);
    EXPECT_FLOAT_EQ(headerCell(page, 1, 0)->ColWidth, 0.0f);
    EXPECT_FLOAT_EQ(dataCell(page, 1, 0)->ColWidth, 0.0f);
    EXPECT_EQ(dataCell(page, 2, 0)->Text(), std::to_string(expected[0]->Died()));
    EXPECT_EQ(dataCell(page, 0, 1)->Text(), expected[1]->DateYearAsString());
    EXPECT_EQ(totalCell(page, 0)->Text(), "Total");
    EXPECT_EQ(totalCell(page, 2)->Text(), std::to_string(sum));
    EXPECT_GT(sum, 0);
}

TEST_F(EventTables, ADeathRuleThatRemovesNobodyIsNotListed) {
    // The heifer calves are not born yet on the run's second day.
    TMob& calves = mobNamed("Heifer Calves");
    // The rule asks for five deaths in a mob that has no animals on that day, so the run can take
    // none and Died stays 0.
    auto& none = add<TDeath>(calves, m_farm.FarmCal()->Run()->StartDate() + 1);
    none.Sell().SetVerb(TSaleVerb::svNumber);
    none.Sell().SetNumber(5);
    TFrameDeaths page;
    page.SetSelObject(&dairy());
    const std::vector<TDeath*> all = displayed<TDeath>(dairy());
    // The event is in the mob's display set, so its absence from the page is the page's own
    // choice.
    ASSERT_EQ(std::count(all.begin(), all.end(), &none), 1);
    EXPECT_EQ(none.Died(), 0);
    EXPECT_EQ(std::count(page.Deaths().begin(), page.Deaths().end(), &none), 0);
    // Exactly one fewer than the display sets hold: the page drops this event and keeps the other
    // deaths.
    EXPECT_EQ(page.Deaths().size(), all.size() - 1);
    EXPECT_FLOAT_EQ(dataCell(page, 1, 0)->ColWidth, 2.0f);
}

TEST_F(EventTables, TheEventDumpPageShowsTheDumpsItemsAndLeavesTheDisplayRange) {
    TMonthRange& display = *m_farm.FarmCal()->Display();
    const std::int32_t start = display.Start1Code();
    display.SetCount(6);
    TEventDump direct;
    // The reference dump, filled straight from the plan over six months; the page must show the
    // same items in the same order.
    direct.Fill(*m_farm.Plan());
    // Sets start and count again after the direct fill, so the page begins from the same range
    // whatever the fill did to it.
    display.SetStart1Code(start);
    display.SetCount(6);

    TFrameEventDump page;
    page.SetSelObject(&m_farm);
    // Selecting the farm fills the dump; afterwards both start and length of the display range
    // must be what they were before.
    EXPECT_EQ(display.Start1Code(), start);
    EXPECT_EQ(display.Count(), 6);
    // With no items the loop below would check nothing.
    ASSERT_GT(direct.Count(), 0);
    ASSERT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), direct.Count());
    const std::set<std::string> codes = {"SAL", "TRO", "DIE", "LST", "BUY", "TRI", "WNI",
                                         "FOU", "SHR", "VEL", "LWT", "MGT", "MAT", "SCN",
                                         "TLG", "WNG", "BCS", "DRY", "OAD", "TAD"};
    for (int r = 0; r < direct.Count(); ++r) {
        SCOPED_TRACE(r);
        const TEventItem& item = direct.GetEvent(r);
        EXPECT_EQ(dataCell(page, 0, r)->Text(), item.EventDateAsString());
        EXPECT_EQ(dataCell(page, 1, r)->Text(), item.Code());
        // Each code of the dump has to be one of the twenty listed above; the standard farm need
        // not produce them all.
        EXPECT_EQ(codes.count(item.Code()), 1u);
        EXPECT_EQ(dataCell(page, 3, r)->Text(), item.MobName);
        EXPECT_EQ(dataCell(page, 5, r)->Text(), std::to_string(item.Number));
    }
    const char* const headers[] = {"Date", "Type", "Ent",  "Mob",     "SC",
                                   "Num",  "Lwt",  "Cwt",  "Prod",    "Income",
                                   "Cost", "BCS",  "Dest", "NumProg", "Comment"};
    for (int c = 0; c < 15; ++c) EXPECT_EQ(headerCell(page, c, 0)->Text(), headers[c]);
    // A mob keeps the rows of the last fill.
    page.SetSelObject(&cows());
    // Choosing a mob must neither clear the dump nor cut it down to that mob: the count stays that
    // of the whole plan.
    EXPECT_EQ(page.Data().Count(), direct.Count());
}

}  // namespace
}  // namespace verdane::test
