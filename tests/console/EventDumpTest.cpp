/*
 * Checks how a dump turns the events of a plan's mobs into a flat list of entries sorted by date
 * and type. One test covers the codes and date text of a single item; the others share a fixture
 * that generates a standard farm, changes it where needed, calls Fill once and reads the result
 * through Count and GetEvent. Expected values are either literals for that farm or figures read
 * back from the plan's own mobs and events. The tests hold pointers into the dump, so it must stay
 * filled and unchanged while they are in use.
 */
#include "console/EventDump.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane {
namespace {

TEST(EventItem, CodesAndDates) {
    // The position in this table is the type id less one, so id 2 is TRO and id 5 is BUY. The ids
    // also decide the order of entries on the same day.
    const char* codes[] = {"SAL", "TRO", "DIE", "LST", "BUY", "TRI", "WNI", "FOU", "SHR", "VEL",
                           "LWT", "MGT", "MAT", "SCN", "TLG", "WNG", "BCS", "DRY", "OAD", "TAD"};
    TEventItem item;
    EXPECT_EQ(item.Number, 0);
    EXPECT_EQ(item.TotProdWt, 0.0f);
    EXPECT_EQ(item.EntName, "");
    for (int id = 1; id <= 20; ++id) {
        item.EventTypeID = id;
        EXPECT_EQ(item.Code(), codes[id - 1]) << id;
    }
    // The ids just past either end, and a negative one, must give an empty code instead of an
    // entry of the table.
    for (const int outside : {0, 21, -1}) {
        item.EventTypeID = outside;
        EXPECT_EQ(item.Code(), "") << outside;
    }
    item.EventDate = EncodeDate(2021, 5, 1);
    EXPECT_EQ(item.EventDateAsString(), "01 May 21");
}

// The settings and pasture members are declared before the farm data, so they are in place when
// the farm is generated and outlast it. m_root has to come before m_farm, which is bound to the
// farm that AddFarm returns.
class EventDumpOfTheStandardFarm : public ::testing::Test {
protected:
    EventDumpOfTheStandardFarm() : m_farm(*m_root.AddFarm()) {
        // The literal dates in the tests follow from the year 2020 given here; another year would
        // shift them.
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
    }

    TPlan& plan() { return *m_farm.Plan(); }
    // The name must belong to a mob of the plan, since the result of the lookup is dereferenced at
    // once.
    TMob& mob(const char* name) { return *plan().Enterprises().FindMobByName(name); }
    template <class Event>
    Event& addEvent(const char* mobName, int year, int month, int day) {
        // Event::Info tells the list which class to create, and the cast relies on the new object
        // being an Event. The reference points into the plan, so a test can set more fields until
        // it calls Fill.
        auto& event = static_cast<Event&>(*mob(mobName).Events().AddEvent(Event::Info));
        event.SetEventDate(EncodeDate(year, month, day));
        return event;
    }
    // The entries of that code, in list order.
    std::vector<const TEventItem*> entries(const TEventDump& dump, const std::string& code) {
        // These point to the dump's own items, not to copies, and hold until the dump is refilled,
        // cleared or destroyed.
        std::vector<const TEventItem*> found;
        for (int i = 0; i < dump.Count(); ++i)
            if (dump.GetEvent(i).Code() == code) found.push_back(&dump.GetEvent(i));
        return found;
    }

    test::ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(EventDumpOfTheStandardFarm, TheSeasonsEventsInDateAndCodeOrder) {
    TEventDump dump;
    dump.Fill(plan());
    // Without a minimum count the loops below would pass on an empty or nearly empty list.
    ASSERT_GT(dump.Count(), 10);
    for (int i = 1; i < dump.Count(); ++i) {
        const TEventItem& before = dump.GetEvent(i - 1);
        const TEventItem& after = dump.GetEvent(i);
        // Entries that agree in both date and type are allowed in either order.
        EXPECT_TRUE(before.EventDate < after.EventDate || (before.EventDate == after.EventDate &&
                                                           before.EventTypeID <= after.EventTypeID))
            << i;
    }
    for (int i = 0; i < dump.Count(); ++i) {
        const TEventItem& item = dump.GetEvent(i);
        SCOPED_TRACE(item.Code() + " " + item.EventDateAsString());
        EXPECT_EQ(item.EntName, "Dairy");
        EXPECT_NE(plan().Enterprises().FindMobByName(item.MobName), nullptr) << item.MobName;
        EXPECT_NE(item.Code(), "");
    }

    const auto deaths = entries(dump, "DIE");
    // Comparing the whole list checks the number of entries and their order as well as the values:
    // two cows on 16 September, then one on 16 October.
    std::vector<std::pair<std::string, std::int32_t>> cowDeaths;
    for (const TEventItem* death : deaths)
        if (death->MobName == "Cows")
            cowDeaths.emplace_back(death->EventDateAsString(), death->Number);
    EXPECT_EQ(cowDeaths, (std::vector<std::pair<std::string, std::int32_t>>{{"16 Sep 20", 2},
                                                                            {"16 Oct 20", 1}}));

    std::vector<const TEventItem*> matings;
    // The temporary vector lives until the loop ends; the pointers kept from it refer to the dump,
    // so they outlast it.
    for (const TEventItem* item : entries(dump, "MAT"))
        if (item->MobName == "Cows") matings.push_back(item);
    ASSERT_EQ(matings.size(), 1u);
    EXPECT_EQ(matings[0]->EventDateAsString(), "19 Oct 20");
    EXPECT_EQ(matings[0]->MobName, "Cows");
    const TEventSet& cowEvents = mob("Cows").Events().Display();
    const auto* mating =
        dynamic_cast<const TDairyMating*>(cowEvents.FindByType(TMobEventType::etMate2));
    ASSERT_NE(mating, nullptr);
    EXPECT_EQ(matings[0]->Number, mating->NumMated());
    // Rules out a match in which both the entry and the event say zero.
    EXPECT_GT(matings[0]->Number, 0);
    EXPECT_EQ(matings[0]->NumProgeny, mating->InCalfNum());

    std::vector<std::pair<std::string, std::string>> transfers;
    for (const TEventItem* transfer : entries(dump, "TRO")) {
        transfers.emplace_back(transfer->MobName, transfer->EventDateAsString());
        EXPECT_EQ(transfer->Destination, m_farm.Name());
    }
    // The two transfers are searched for, not compared as a complete list, so other transfers may
    // be present.
    EXPECT_NE(std::find(transfers.begin(), transfers.end(),
                        std::pair<std::string, std::string>{"Heifer Calves", "15 Nov 20"}),
              transfers.end());
    EXPECT_NE(std::find(transfers.begin(), transfers.end(),
                        std::pair<std::string, std::string>{"1-Year Heifers", "01 May 21"}),
              transfers.end());

    const auto onceADay = entries(dump, "OAD");
    ASSERT_EQ(onceADay.size(), 1u);
    EXPECT_EQ(onceADay[0]->EventDateAsString(), "23 Apr 21");
    EXPECT_EQ(onceADay[0]->MobName, "Cows");
    EXPECT_GT(onceADay[0]->Number, 0);
    const auto dry = entries(dump, "DRY");
    ASSERT_EQ(dry.size(), 1u);
    EXPECT_EQ(dry[0]->EventDateAsString(), "14 May 21");
    EXPECT_EQ(dry[0]->MobName, "Cows");

    const auto sales = entries(dump, "SAL");
    ASSERT_FALSE(sales.empty());
    // Counts the sales matched to an event by date. If none matched, the price checks inside the
    // loop would be skipped silently, so the count must end above zero.
    int compared = 0;
    for (const TEventItem* sale : sales) {
        EXPECT_GT(sale->Number, 0);
        if (sale->MobName != "Cows") continue;
        EXPECT_EQ(sale->Destination, "Works");
        for (int i = 0; i < cowEvents.Count(); ++i)
            if (auto* event = dynamic_cast<const TSale*>(cowEvents.GetEvent(i));
                event && event->EventDate() == sale->EventDate) {
                EXPECT_EQ(sale->TotIncome, event->PriceTotal());
                EXPECT_GT(sale->TotIncome, 0.0f);
                ++compared;
            }
    }
    EXPECT_GT(compared, 0);
}

TEST_F(EventDumpOfTheStandardFarm, EntriesByTheKindOfEvent) {
    // Fifty characters is the length around which the comment checks turn; one more letter makes
    // 51.
    const std::string fifty(50, 'c');
    addEvent<TWeight>("Cows", 2020, 7, 5).SetLiveWeight(500.0f);
    auto& treated = addEvent<TMgtEvent>("Cows", 2020, 7, 6);
    treated.SetTreatment("Drench");
    treated.SetComment(fifty + "d");
    addEvent<TMgtEvent>("Cows", 2020, 7, 7).SetComment(fifty);
    auto& long51 = addEvent<TWeight>("Cows", 2020, 7, 8);
    long51.SetComment(fifty + "x");
    long51.SetNumberWeighed(12);
    long51.SetLiveWeight(450.0f);
    auto& none = addEvent<TSale>("Cows", 2020, 7, 9);
    none.Sell().SetVerb(TSaleVerb::svNumber);
    none.Sell().SetNumber(0);
    addEvent<TNewDryOff>("Cows", 2020, 6, 20).SetNewState(TDryOffState::dosDry);
    // The first destination has a farm name in square brackets before the mob, and the entry is
    // expected to show just that name.
    for (const auto& [day, destination] :
         {std::pair<int, const char*>{3, "[Other Farm] Dairy: Cows"}, {4, ""}}) {
        auto& transfer = addEvent<TTransferOut>("Cows", 2020, 8, day);
        transfer.Sell().SetVerb(TSaleVerb::svNumber);
        transfer.Sell().SetNumber(3);
        transfer.Dest().SetName(destination);
    }
    // The cows are in the list before the heifer calves, whose transfer is that day too.
    auto& bought = addEvent<TPurchase>("Cows", 2020, 11, 15);
    bought.SetNumber(5);
    bought.SetLiveWt(450.0f);

    TEventDump dump;
    dump.Fill(plan());
    // Returns the first entry with that date and code, whatever its mob, or null if there is none.
    // The added events have dates of their own so that this is enough to tell them apart.
    const auto find = [&dump](int year, int month, int day,
                              const std::string& code) -> const TEventItem* {
        for (int i = 0; i < dump.Count(); ++i)
            if (dump.GetEvent(i).EventDate == EncodeDate(year, month, day) &&
                dump.GetEvent(i).Code() == code)
                return &dump.GetEvent(i);
        return nullptr;
    };
    // A weighing with no number takes the head count before it (which it leaves as it is).
    const TEventItem* weighing = find(2020, 7, 5, "LWT");
    ASSERT_NE(weighing, nullptr);
    EXPECT_GT(weighing->Number, 200);
    EXPECT_EQ(weighing->TotLiveWt, 500.0f * static_cast<float>(weighing->Number));
    // Age and stock class are those of the mob on the day of the weighing.
    EXPECT_EQ(weighing->AgeMonths,
              static_cast<std::int32_t>(Round(mob("Cows").GetAgeByDate(EncodeDate(2020, 7, 5)))));
    EXPECT_EQ(weighing->StockClassID,
              mob("Cows").GetStockClassByDate(EncodeDate(2020, 7, 5))->DBIndex());
    const TEventItem* weighed = find(2020, 7, 8, "LWT");
    ASSERT_NE(weighed, nullptr);
    EXPECT_EQ(weighed->Number, 12);
    // 12 head at 450 give 5400.
    EXPECT_EQ(weighed->TotLiveWt, 5400.0f);
    // The 51 characters are cut to 47 and three dots, 50 in all.
    EXPECT_EQ(weighed->Comment, std::string(47, 'c') + "...");
    // A treatment's comment is its treatment, a blank and its whole comment.
    const TEventItem* treatment = find(2020, 7, 6, "MGT");
    ASSERT_NE(treatment, nullptr);
    EXPECT_EQ(treatment->Comment, "Drench " + fifty + "d");
    // The day after the weighing, the treatment shows the same head count.
    EXPECT_EQ(treatment->Number, weighing->Number);
    const TEventItem* whole = find(2020, 7, 7, "MGT");
    ASSERT_NE(whole, nullptr);
    // With no treatment set the blank still comes first, and the resulting 51 characters are not
    // cut.
    EXPECT_EQ(whole->Comment, " " + fifty);
    // No entry for a sale of no animals or a dry-off of dry cows.
    EXPECT_EQ(find(2020, 7, 9, "SAL"), nullptr);
    EXPECT_EQ(find(2020, 6, 20, "DRY"), nullptr);
    // A transfer names the farm it goes to: another farm, none off the farm, this farm for a mob
    // of its own.
    ASSERT_NE(find(2020, 8, 3, "TRO"), nullptr);
    EXPECT_EQ(find(2020, 8, 3, "TRO")->Destination, "Other Farm");
    EXPECT_EQ(find(2020, 8, 3, "TRO")->Number, 3);
    ASSERT_NE(find(2020, 8, 4, "TRO"), nullptr);
    EXPECT_EQ(find(2020, 8, 4, "TRO")->Destination, "");
    // Same day: the transfer out (2) before the purchase (5).
    const TEventItem* purchase = find(2020, 11, 15, "BUY");
    const TEventItem* transfer = find(2020, 11, 15, "TRO");
    ASSERT_NE(purchase, nullptr);
    ASSERT_NE(transfer, nullptr);
    // Positions are found by comparing addresses, as GetEvent returns the stored item. The
    // assertions above ensure that both are found; a transfer left at -1 would pass the comparison
    // below.
    int transferAt = -1;
    int purchaseAt = -1;
    for (int i = 0; i < dump.Count(); ++i) {
        if (&dump.GetEvent(i) == transfer) transferAt = i;
        if (&dump.GetEvent(i) == purchase) purchaseAt = i;
    }
    EXPECT_LT(transferAt, purchaseAt);
    EXPECT_EQ(purchase->Number, 5);
    // 5 head at 450 give 2250.
    EXPECT_EQ(purchase->TotLiveWt, 2250.0f);
    EXPECT_EQ(purchase->TotCost, bought.PriceTotal());
}

TEST_F(EventDumpOfTheStandardFarm, FillingShowsTheRunsFirstTwelveMonths) {
    // The display range is narrowed to four months from October 2020. Fill sets it back to twelve
    // months from June on the farm's own calendar, so the change is still there after the call.
    TMonthRange& display = *m_farm.Cal()->Display();
    display.SetStart1Code(202010);
    display.SetCount(4);
    TEventDump dump;
    dump.Fill(plan());
    EXPECT_EQ(display.Start1Code(), 202006);
    EXPECT_EQ(display.Count(), 12);
    ASSERT_GT(dump.Count(), 0);
    // An entry before October shows that the narrowed range did not limit the list.
    EXPECT_LT(dump.GetEvent(0).EventDate, EncodeDate(2020, 10, 1));
    dump.Clear();
    EXPECT_EQ(dump.Count(), 0);
    // An index outside the list raises an Error, and after Clear even 0 is outside.
    EXPECT_THROW(dump.GetEvent(0), Error);
}

}  // namespace
}  // namespace verdane
