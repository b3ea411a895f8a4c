/*
 * Checks a step-by-step model of how many of a mob's animals are off the farm, from loading it to
 * writing an edit back. The fixture builds a year of periods, and FillFromMob turns them into
 * steps with totals and a status. Run carries the number off from step to step, and SetEvent turns
 * a step into a relocation to a set number. An edit goes through SetEvent, DeleteDeadEvents and
 * UpdateMobEvents in that order, after which NewEvent gives the relocation written. The
 * LocationDataRun tests build their steps by hand and need no mob.
 */
#include "herd/LocationData.h"

#include "MobPeriodTestSupport.h"
#include "herd/EventSet.h"
#include "herd/NewDryOff.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The mob's run by hand over June 2020 to May 2021: six steps a month starting on the 1st, 6th,
// 11th, 16th, 21st and 26th, each with 81 dry and 40 milking cows and the off-farm number the
// test gives.
class LocationDataTest : public MobPeriodFixture {
protected:
    // m counts months from June: m = 0 gives month 6 of 2020, m = 6 gives December 2020 and m = 7
    // gives January 2021. Steps are added in date order, so a step's index is 6 * m plus its place
    // in the month.
    LocationDataTest() {
        for (int m = 0; m < 12; ++m) {
            const int year = m < 7 ? 2020 : 2021;
            const int month = (5 + m) % 12 + 1;
            // The last day of the month, found as the day before the next month's first. December
            // has to roll the year over: 1 January 2021 less one day is 31 December 2020.
            const double end = EncodeDate(month == 12 ? year + 1 : year, month % 12 + 1, 1) - 1;
            for (const int day : {1, 6, 11, 16, 21, 26}) {
                const double first = date(year, month, day);
                // End days are inclusive, so first + 4 makes a five-day step. The step from the
                // 26th takes what is left of the month: six days in July, three in February 2021.
                TMobPeriod& period = addPeriod(first, day == 26 ? end : first + 4, 81);
                period.TAD().SetNumberTot(40);
            }
        }
    }
    // The step index of a day (of the hand-built run).
    int stepOf(double day) {
        // Matches start days alone: 1 September 2020 gives 18, while a day inside a step gives -1.
        // Callers pass the result straight to GetPeriod, so they must ask for a day on which a
        // step starts.
        TMobPeriodSet& set = list().Display();
        for (int i = 0; i < set.Count(); ++i)
            if (set.GetPeriod(i)->StartDateInt() == static_cast<std::int32_t>(day)) return i;
        return -1;
    }
    // Stores a relocation in the mob and refreshes the event sets once its date and values are in
    // place. The model does not see it until the next FillFromMob. The reference is good until the
    // event is deleted.
    TRelocate& relocate(double when, TRelocateDirection direction, TRelocateMeasure measure,
                        float value) {
        auto& event = static_cast<TRelocate&>(*events().AddEventByType(TMobEventType::etRelocate));
        event.SetEventDate(when);
        event.SetDirection(direction);
        event.SetMeasure(measure);
        event.SetValue(value);
        events().RefreshSets();
        return event;
    }
    // Looks through the mob's stored events, not the model, so it shows what UpdateMobEvents
    // really added or removed. The pointers still belong to the mob's event collection.
    std::vector<TRelocate*> relocations() {
        std::vector<TRelocate*> found;
        for (TMobEvent* event : events().All().Events())
            if (auto* r = dynamic_cast<TRelocate*>(event)) found.push_back(r);
        return found;
    }
    std::vector<TLPStatus> statuses() {
        std::vector<TLPStatus> list;
        for (int i = 0; i < m_model.Count(); ++i) list.push_back(m_model.GetPeriod(i)->Status());
        return list;
    }

    // Starts empty. Tests fill it again after changing events or the calendar, because it holds
    // the state as of the last FillFromMob.
    TLocationData m_model;
};

// Twelve months of six steps make 72, and with one sub-month per month the nodes fall on indexes
// 0, 6, 12 and so on.
TEST_F(LocationDataTest, WithoutRelocationsEverySubMonthStartIsANodeAndTheRunsNumbersStand) {
    // Index 3 is the step of 16 June. Giving one step its own number off shows that FillFromMob
    // copies the number per step and does not carry it forward as Run would.
    list().Display().GetPeriod(3)->Dry().SetNumberOffFarm(7);
    m_model.FillFromMob(*m_mob);
    ASSERT_EQ(m_model.Count(), 72);
    for (int i = 0; i < m_model.Count(); ++i) {
        const TLocationPeriod& step = *m_model.GetPeriod(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(step.Status(), i % 6 == 0 ? TLPStatus::lpNode : TLPStatus::lpNormal);
        EXPECT_EQ(step.NumTot(), 121);
        EXPECT_EQ(step.NumDry(), 81);
        EXPECT_EQ(step.NumLact(), 40);
        EXPECT_EQ(step.InitNumTot(), 121);
        EXPECT_EQ(step.InitNumDry(), 81);
        EXPECT_EQ(step.NumOffFarm(), i == 3 ? 7 : 0);
        EXPECT_EQ(step.Parent(), &m_model);
    }
    EXPECT_EQ(m_model.GetPeriod(6)->StartDay(), static_cast<std::int32_t>(date(2020, 7, 1)));
    EXPECT_EQ(m_model.GetPeriod(6)->Days(), 5);
    // The search is by exact start day: 6 July starts step 7, whereas 7 July lies inside that step
    // and finds nothing.
    EXPECT_EQ(m_model.FindByStartDay(static_cast<std::int32_t>(date(2020, 7, 6))),
              m_model.GetPeriod(7));
    EXPECT_EQ(m_model.FindByStartDay(static_cast<std::int32_t>(date(2020, 7, 7))), nullptr);

    // An expanded month is three sub-months, each starting a node.
    m_farm.FarmCal()->SetExpanded(202008, true);
    m_model.FillFromMob(*m_mob);
    for (const int day : {1, 11, 21})
        EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 8, day)))->Status(), TLPStatus::lpNode)
            << day;
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 8, 16)))->Status(), TLPStatus::lpNormal);
}

// A node too close to an event loses its status and becomes a normal step. Distance is counted in
// steps, not days: 21 July is index 10 and 1 August is index 12, two apart, so the node goes; 16
// July is index 9, three apart, so it stays.
TEST_F(LocationDataTest, EventsTakeTheirStepsAndNodesWithinTwoStepsOfAnEventGo) {
    struct Case {
        const char* name;
        double eventDay;
        bool isNodeKept;
    };
    // The node of 1 August against an event before it.
    const Case cases[] = {{"two steps before", date(2020, 7, 21), false},
                          {"three steps before", date(2020, 7, 16), true},
                          {"one step after", date(2020, 8, 6), false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TRelocate& event =
            relocate(row.eventDay, TRelocateDirection::rdSendOff, TRelocateMeasure::rmPctDries, 50);
        m_model.FillFromMob(*m_mob);
        const TLocationPeriod& step = *m_model.GetPeriod(stepOf(row.eventDay));
        EXPECT_EQ(step.Status(), TLPStatus::lpEvent);
        EXPECT_EQ(step.EventMeasure(), TRelocateMeasure::rmPctDries);
        EXPECT_EQ(step.EventDirection(), TRelocateDirection::rdSendOff);
        EXPECT_EQ(step.EventValue(), 50.0f);
        EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 8, 1)))->Status(),
                  row.isNodeKept ? TLPStatus::lpNode : TLPStatus::lpNormal);
        // Each case must start without the previous relocation, or two events would act on the
        // same node. The event reference must not be used after this.
        events().DeleteItem(events().IndexOf(&event));
    }

    // A sale marks its step, over a relocation on the same day; a dry-off to once a day does
    // not; a relocation on a day no step starts is not shown.
    relocate(date(2020, 9, 11), TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 5);
    relocate(date(2020, 9, 12), TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 5);
    events().AddEventByType(TMobEventType::etSale)->SetEventDate(date(2020, 9, 11));
    auto& dryOff = static_cast<TNewDryOff&>(*events().AddEventByType(TMobEventType::etNewDryOff));
    dryOff.SetEventDate(date(2020, 10, 11));
    dryOff.SetNewState(TDryOffState::dosOAD);
    auto& dried = static_cast<TNewDryOff&>(*events().AddEventByType(TMobEventType::etNewDryOff));
    dried.SetEventDate(date(2020, 11, 16));
    dried.SetNewState(TDryOffState::dosDry);
    events().RefreshSets();
    m_model.FillFromMob(*m_mob);
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 9, 11)))->Status(), TLPStatus::lpOtherEvent);
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 10, 11)))->Status(), TLPStatus::lpNormal);
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 11, 16)))->Status(), TLPStatus::lpOtherEvent);
    // 1 September is two steps before the sale of the 11th and so loses its node. 1 October is two
    // steps before the once-a-day dry-off and keeps its own, which shows that such a dry-off does
    // not count as an event here either.
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 9, 1)))->Status(), TLPStatus::lpNormal);
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 10, 1)))->Status(), TLPStatus::lpNode);
    // No step may show as a relocation: the one on 11 September is hidden by the sale, and the one
    // on the 12th has no step starting that day.
    int events = 0;
    for (const TLPStatus status : statuses()) events += status == TLPStatus::lpEvent ? 1 : 0;
    EXPECT_EQ(events, 0);
}

// Two steps by hand: an event in the first, none in the second.
struct RunCase {
    const char* name;
    std::int32_t offBefore;  // set by a first event step ahead of them
    TRelocateDirection direction;
    TRelocateMeasure measure;
    // Read according to the measure: a percentage, or a number of animals. It plays no part for
    // rmAll and rmNone.
    float value;
    // Total of the second step; the first has 121.
    std::int32_t nextTotal;
    std::int32_t expectedOff;
    std::int32_t expectedNextOff;
};

// Run works out the number off at an event step and carries it into the steps that follow,
// limiting it to between 0 and the total of the step it is in.
TEST(LocationDataRun, MeasuresRoundHalvesToEvenAndEveryStepIsClampedToItsTotal) {
    using D = TRelocateDirection;
    using M = TRelocateMeasure;
    // Worked through: 50 % of 81 is 40.5 and gives 40, 50 % of 121 is 60.5 and gives 60, and 2.5
    // gives 2. Bringing back 30 of 10 stops at 0, and sending 500 more after 10 stops at 121. In
    // the last row the 121 sent off fall to 90 when the herd does.
    const RunCase cases[] = {
        {"half the 81 dries", 0, D::rdSendOff, M::rmPctDries, 50, 121, 40, 40},
        {"half the 121 animals", 0, D::rdSendOff, M::rmPctTotal, 50, 121, 60, 60},
        {"all of them", 0, D::rdSendOff, M::rmAll, 0, 121, 121, 121},
        {"a number rounded to even", 0, D::rdSendOff, M::rmNumber, 2.5f, 121, 2, 2},
        {"no measure", 10, D::rdSendOff, M::rmNone, 30, 121, 10, 10},
        {"bringing back more than are off", 10, D::rdBringBack, M::rmNumber, 30, 121, 0, 0},
        {"bringing back some", 30, D::rdBringBack, M::rmNumber, 12, 121, 18, 18},
        {"sending off more than the total", 10, D::rdSendOff, M::rmNumber, 500, 121, 121, 121},
        {"setting to a number", 10, D::rdSetTo, M::rmNumber, 4, 121, 4, 4},
        {"a smaller herd lowers the number off", 0, D::rdSendOff, M::rmAll, 0, 90, 121, 90},
    };
    for (const RunCase& row : cases) {
        SCOPED_TRACE(row.name);
        TLocationData model;
        TLocationPeriod& opening = model.Add();
        opening.SetNumTot(121);
        opening.SetStatus(TLPStatus::lpEvent);
        opening.SetEventDirection(D::rdSetTo);
        opening.SetEventMeasure(M::rmNumber);
        // The starting number is not set directly, since Run computes it; a set-to event in an
        // opening step puts offBefore animals off ahead of the event under test.
        opening.SetEventValue(static_cast<float>(row.offBefore));
        for (const std::int32_t total : {121, row.nextTotal}) {
            TLocationPeriod& step = model.Add();
            step.SetNumDry(81);
            step.SetNumTot(total);
            step.SetInitNumDry(81);
            step.SetInitNumTot(total);
            // A number that no row expects, so a step Run failed to overwrite would show up.
            step.SetNumOffFarm(99);
        }
        TLocationPeriod& event = *model.GetPeriod(1);
        event.SetStatus(TLPStatus::lpEvent);
        event.SetEventDirection(row.direction);
        event.SetEventMeasure(row.measure);
        event.SetEventValue(row.value);
        model.Run();
        EXPECT_EQ(model.GetPeriod(0)->NumOffFarm(), row.offBefore);
        EXPECT_EQ(event.NumOffFarm(), row.expectedOff);
        EXPECT_EQ(event.NumOnFarm(), 121 - row.expectedOff);
        EXPECT_EQ(model.GetPeriod(2)->NumOffFarm(), row.expectedNextOff);
    }
}

TEST(LocationDataRun, WritingTheOnFarmNumberSetsTheNumberOff) {
    TLocationData model;
    TLocationPeriod& step = model.Add();
    step.SetNumTot(50);
    // The on-farm number is derived from the total, so the total must be set first: 50 - 35 leaves
    // 15 off.
    step.SetNumOnFarm(35);
    EXPECT_EQ(step.NumOffFarm(), 15);
    EXPECT_EQ(step.NumOnFarm(), 35);
}

TEST_F(LocationDataTest, DraggingANodeToTheTotalWithNothingOffBeforeItWritesNothing) {
    m_model.FillFromMob(*m_mob);
    const int node = stepOf(date(2020, 9, 1));
    // The second argument is the number on the farm. With 121 animals, 121 on the farm means set
    // to 0 off, which changes nothing as nothing was off before.
    m_model.SetEvent(node, 121);
    const TLocationPeriod& step = *m_model.GetPeriod(node);
    EXPECT_EQ(step.Status(), TLPStatus::lpEvent);
    EXPECT_EQ(step.EventDirection(), TRelocateDirection::rdSetTo);
    EXPECT_EQ(step.EventMeasure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(step.EventValue(), 0.0f);
    // Above the total still sets 0, never a negative number.
    m_model.SetEvent(node, 500);
    EXPECT_EQ(step.EventValue(), 0.0f);
    // Marks the event as deleted because it leaves the number off as it was. It has to come before
    // UpdateMobEvents, which then stores nothing for that step.
    m_model.DeleteDeadEvents();
    EXPECT_EQ(step.Status(), TLPStatus::lpDeletedEvent);
    m_model.UpdateMobEvents(*m_mob);
    EXPECT_TRUE(relocations().empty());
    EXPECT_EQ(m_model.NewEvent(), nullptr);

    // With a stored relocation on that day, the same drag deletes it.
    relocate(date(2020, 9, 1), TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 0);
    m_model.FillFromMob(*m_mob);
    m_model.SetEvent(node, 121);
    m_model.DeleteDeadEvents();
    m_model.UpdateMobEvents(*m_mob);
    EXPECT_TRUE(relocations().empty());
}

TEST_F(LocationDataTest, ADragOfOneNodeRewritesOnlyThatStepsEvent) {
    TRelocate& july =
        relocate(date(2020, 7, 1), TRelocateDirection::rdSendOff, TRelocateMeasure::rmPctDries, 50);
    TRelocate& october =
        relocate(date(2020, 10, 1), TRelocateDirection::rdBringBack, TRelocateMeasure::rmAll, 0);
    m_model.FillFromMob(*m_mob);
    // July sends off half of 81 dries, 40 after rounding, and that number is carried through
    // August up to the next event.
    m_model.Run();
    EXPECT_EQ(m_model.GetPeriod(stepOf(date(2020, 8, 1)))->NumOffFarm(), 40);
    const int september = stepOf(date(2020, 9, 1));
    ASSERT_EQ(m_model.GetPeriod(september)->Status(), TLPStatus::lpNode);
    // 121 - 100 sets 21 off. The following step shows 21 as well without another call to Run, so
    // SetEvent brings the later steps up to date itself.
    m_model.SetEvent(september, 100);
    EXPECT_EQ(m_model.GetPeriod(september)->NumOffFarm(), 21);
    EXPECT_EQ(m_model.GetPeriod(september + 1)->NumOffFarm(), 21);
    m_model.DeleteDeadEvents();
    m_model.UpdateMobEvents(*m_mob);

    const std::vector<TRelocate*> all = relocations();
    ASSERT_EQ(all.size(), 3u);
    TRelocate* added = m_model.NewEvent();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->DateInt(), static_cast<std::int32_t>(date(2020, 9, 1)));
    EXPECT_EQ(added->Direction(), TRelocateDirection::rdSetTo);
    EXPECT_EQ(added->Measure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(added->Value(), 21.0f);
    // The two earlier relocations keep their own direction and measure. Writing back must not turn
    // a percentage or an rmAll into the number it came to.
    EXPECT_EQ(july.Measure(), TRelocateMeasure::rmPctDries);
    EXPECT_EQ(july.Value(), 50.0f);
    EXPECT_EQ(october.Direction(), TRelocateDirection::rdBringBack);
    EXPECT_EQ(october.Measure(), TRelocateMeasure::rmAll);

    // Dragging the stored July event anew changes it alone.
    m_model.FillFromMob(*m_mob);
    // 121 - 111 sets 10 off. The step already has a stored relocation, which is rewritten in
    // place, so NewEvent gives the same object and the count stays at three.
    m_model.SetEvent(stepOf(date(2020, 7, 1)), 111);
    m_model.DeleteDeadEvents();
    m_model.UpdateMobEvents(*m_mob);
    EXPECT_EQ(m_model.NewEvent(), &july);
    EXPECT_EQ(july.Direction(), TRelocateDirection::rdSetTo);
    EXPECT_EQ(july.Value(), 10.0f);
    EXPECT_EQ(added->Value(), 21.0f);
    EXPECT_EQ(relocations().size(), 3u);

    // Writing back unchanged steps marks nothing new.
    m_model.FillFromMob(*m_mob);
    // NewEvent speaks for the latest update alone: with no step edited it goes back to null and
    // does not keep pointing at July.
    m_model.UpdateMobEvents(*m_mob);
    EXPECT_EQ(m_model.NewEvent(), nullptr);
}

}  // namespace
}  // namespace verdane::test
