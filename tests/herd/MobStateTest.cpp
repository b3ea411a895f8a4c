/*
 * Drives a mob's running state, a herd of cells plus a count of animals off the farm, through
 * purchases, relocations and period steps, and compares the results with figures worked by hand.
 * The helpers put cells straight into the herd, while purchases and relocations first join the
 * mob's event list and take effect when AcquireStock or RelocateStock is given the event. The
 * off-farm count is one figure for the whole mob; its split over dry, once-a-day and twice-a-day
 * animals is read from a period after UpdateStart. Tests that span periods call UpdateStart and
 * then UpdateEnd on one before starting the next where the later period depends on what the
 * earlier one left.
 */
#include "herd/MobState.h"

#include "MobPeriodTestSupport.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "herd/Herd.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

class MobStateTest : public MobPeriodFixture {
protected:
    MobStateTest() {
        ResetZevareState();
        ResetWedgeNumbersUpdating();
        // Calving days in the tests are offsets from this day, so the herd has to stand on it
        // before the first cell is added.
        herd().SetDay(today());
    }
    ~MobStateTest() override {
        ResetZevareState();
        ResetWedgeNumbersUpdating();
    }

    THerd& herd() { return m_state.Herd(); }
    static std::int32_t today() { return static_cast<std::int32_t>(date(2020, 9, 1)); }
    // n animals of body weight bwt; calving on calvingDay when given (before today: milking).
    THerdCell& cows(std::int32_t n, float bwt, std::int32_t calvingDay = 0, bool onceADay = false) {
        THerdCell& cell = *herd().Add();
        cell.SetNumber(n);
        cell.SetBwt(bwt);
        if (calvingDay != 0) cell.AddCalving()->SetCalvingDay(calvingDay);
        if (onceADay) cell.SetOnceADay(true);
        return cell;
    }
    // Adds the event to the mob's list without applying it, so a test can still change it before
    // RelocateStock and read back afterwards what was stored in it.
    TRelocate& relocation(TRelocateDirection direction, TRelocateMeasure measure, float value) {
        auto& event = static_cast<TRelocate&>(*events().AddEventByType(TMobEventType::etRelocate));
        event.SetEventDate(today());
        event.SetDirection(direction);
        event.SetMeasure(measure);
        event.SetValue(value);
        return event;
    }
    std::int32_t move(TRelocateDirection direction, TRelocateMeasure measure, float value) {
        TRelocate& event = relocation(direction, measure, value);
        m_state.RelocateStock(event);
        return event.NumMoved();
    }
    // The cast relies on the fixture's mob being a dairy mob, whose periods are dairy periods.
    TDairyPeriod& period(double first, double last) {
        return static_cast<TDairyPeriod&>(addPeriod(first, last));
    }
    TPurchase& purchase(std::int32_t number, float live, float cv) {
        auto& event = static_cast<TPurchase&>(*events().AddEventByType(TMobEventType::etPurchase));
        event.SetEventDate(today());
        event.SetLiveWt(live);
        event.SetLiveCV(cv);
        event.SetNumber(number);
        return event;
    }

    ZevareSettingsGuard m_settings;
    // Built from the fixture's mob before the test body runs; tests that later change the mob's
    // ownership, sex or age expect this state to follow.
    TMobState m_state{*m_mob};
};

TEST_F(MobStateTest, AnAcquisitionIsRaisedToItsFloorsAndStoredSo) {
    TPurchase& bought = purchase(20, 5, 0);
    bought.SetBCS(0.5f);
    bought.SetBCSCV(0);
    m_state.AcquireStock(bought);
    EXPECT_EQ(bought.LiveWt(), 10);
    EXPECT_FLOAT_EQ(bought.LiveCV(), 0.05f);
    EXPECT_EQ(bought.BCS(), 1);
    EXPECT_FLOAT_EQ(bought.BCSCV(), 0.05f);
    EXPECT_EQ(m_state.TotNumber(), 20);
    EXPECT_NEAR(herd().GetLwtMean(TDairyState::dsAll), 10, 1e-3);
    EXPECT_FLOAT_EQ(bought.HistPostLwt().Count(), 20);
    EXPECT_EQ(bought.HistPreLwt().Count(), 0);
}

// Either a number of zero or a weight of zero means that nothing is bought. The event still gets
// its histograms, and with no animals added the one after equals the one before, 12 animals in
// both.
TEST_F(MobStateTest, AnAcquisitionWithoutAnimalsOnlyRecordsTheHerd) {
    cows(12, 450);
    TPurchase& none = purchase(0, 300, 0.1f);
    m_state.AcquireStock(none);
    EXPECT_EQ(m_state.TotNumber(), 12);
    EXPECT_FLOAT_EQ(none.HistPreLwt().Count(), 12);
    EXPECT_FLOAT_EQ(none.HistPostLwt().Count(), none.HistPreLwt().Count());
    EXPECT_FLOAT_EQ(none.HistPostLwt().Mean(), none.HistPreLwt().Mean());
    EXPECT_FLOAT_EQ(none.HistPostBCS().Mean(), none.HistPreBCS().Mean());
    EXPECT_EQ(none.LiveCV(), 0.1f);

    TPurchase& weightless = purchase(5, 0, 0.1f);
    weightless.SetLiveWt(0);
    m_state.AcquireStock(weightless);
    EXPECT_EQ(m_state.TotNumber(), 12);
}

// A set-to event names the number that should be away, and applying it rewrites the event as the
// difference. With 40 away and a target of 30 it becomes a bring-back of 10; with 30 away and a
// target of 45 it becomes a send-off of 15. Code that reads the event afterwards therefore no
// longer finds the target in it.
TEST_F(MobStateTest, ASetToRelocationBecomesTheMoveItMakes) {
    cows(50, 400);
    EXPECT_EQ(move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 40), 40);
    TRelocate& setTo = relocation(TRelocateDirection::rdSetTo, TRelocateMeasure::rmAll, 0);
    setTo.SetMeasure(TRelocateMeasure::rmNumber);
    setTo.SetValue(30);
    m_state.RelocateStock(setTo);
    EXPECT_EQ(setTo.Direction(), TRelocateDirection::rdBringBack);
    EXPECT_EQ(setTo.Measure(), TRelocateMeasure::rmNumber);
    EXPECT_EQ(setTo.Value(), 10);
    EXPECT_EQ(setTo.NumMoved(), 10);
    EXPECT_EQ(m_state.OffFarm(), 30);
    EXPECT_FLOAT_EQ(setTo.LiveWt(), 400);

    TRelocate& more = relocation(TRelocateDirection::rdSetTo, TRelocateMeasure::rmNumber, 45);
    m_state.RelocateStock(more);
    EXPECT_EQ(more.Direction(), TRelocateDirection::rdSendOff);
    EXPECT_EQ(more.Value(), 15);
    EXPECT_EQ(m_state.OffFarm(), 45);
}

// Each herd has 10 dry and 20 milking animals. Without automatic return the limit is all 30, so 25
// away leaves room for 5 of the 10 asked for. With automatic return only the 10 dry ones may be
// away, so 15 asked for gives 10, and a further 3 gives none.
TEST_F(MobStateTest, SendingOffStopsAtWhatCanBeSpared) {
    struct Case {
        const char* name;
        bool autoReturn;
        std::int32_t before;
        float send;
        std::int32_t moved;
    };
    const Case cases[] = {
        {"all animals count", false, 25, 10, 5},
        {"only dry animals count with automatic return", true, 0, 15, 10},
        {"nothing left", true, 10, 3, 0},
        {"within the limit", false, 0, 12, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs a state of its own, otherwise the animals sent away by one row would use
        // up the limit of the next.
        TMobState state(*m_mob);
        state.Herd().SetDay(today());
        m_mob->SetAutoReturn(row.autoReturn);
        for (auto [n, calving] : {std::pair{10, 0}, std::pair{20, today() - 30}}) {
            THerdCell& cell = *state.Herd().Add();
            cell.SetNumber(n);
            cell.SetBwt(400);
            if (calving) cell.AddCalving()->SetCalvingDay(calving);
        }
        if (row.before > 0) {
            // The animals already away are sent with automatic return off, so that the limit under
            // test cannot shorten the set-up; the row's own setting is put back before the
            // measured move.
            m_mob->SetAutoReturn(false);
            TRelocate& first = relocation(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber,
                                          static_cast<float>(row.before));
            state.RelocateStock(first);
            m_mob->SetAutoReturn(row.autoReturn);
        }
        TRelocate& event =
            relocation(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, row.send);
        state.RelocateStock(event);
        EXPECT_EQ(event.NumMoved(), row.moved);
        EXPECT_EQ(state.OffFarm(), row.before + row.moved);
    }
}

// Ten per cent of 45 dry animals is 4.5 and gives 4, while ten per cent of all 55 is 5.5 and gives
// 6; rounding halves up would give 5 for the first. Bringing back 2.5 gives 2, which leaves 8 of
// the 10 away for the final move of all.
TEST_F(MobStateTest, MeasuresRoundHalvesToEven) {
    cows(45, 400);
    cows(10, 500, today() - 20);
    EXPECT_EQ(move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmPctDries, 10), 4);
    EXPECT_EQ(move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmPctTotal, 10), 6);
    EXPECT_EQ(move(TRelocateDirection::rdBringBack, TRelocateMeasure::rmNumber, 2.5f), 2);
    EXPECT_EQ(move(TRelocateDirection::rdBringBack, TRelocateMeasure::rmAll, 0), 8);
    EXPECT_EQ(m_state.OffFarm(), 0);
}

// The 20 away are filled group by group: all 15 dry animals, then 5 of the 10 milked once a day,
// and none of the 30 milked twice a day.
TEST_F(MobStateTest, TheOffFarmSplitCoversDryThenOnceThenTwiceADay) {
    cows(15, 450);
    cows(10, 500, today() - 40, true);
    cows(30, 500, today() - 40);
    move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 20);
    TDairyPeriod& step = period(today(), today() + 9);
    m_state.UpdateStart(step);
    EXPECT_EQ(step.Dry().NumberTot(), 15);
    EXPECT_EQ(step.OAD().NumberTot(), 10);
    EXPECT_EQ(step.TAD().NumberTot(), 30);
    EXPECT_EQ(step.Dry().NumberOffFarm(), 15);
    EXPECT_EQ(step.OAD().NumberOffFarm(), 5);
    EXPECT_EQ(step.TAD().NumberOffFarm(), 0);
    EXPECT_EQ(step.TAD().StartLactDay(), 40);
    EXPECT_FLOAT_EQ(step.TAD().StartBwt(), 500);
}

// No relocation is made here: the ownership alone puts the whole herd away. UpdateStart sets the
// count afresh, so the 5 milkers added after the first period are away from the second, 15
// becoming 20.
TEST_F(MobStateTest, AGrazedOffMobIsAllAwayAtEveryStart) {
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    cows(15, 450);
    TDairyPeriod& first = period(today(), today() + 9);
    m_state.UpdateStart(first);
    EXPECT_EQ(m_state.OffFarm(), 15);
    EXPECT_EQ(first.Dry().NumberOffFarm(), 15);
    cows(5, 450, today() - 5);
    TDairyPeriod& second = period(today() + 10, today() + 19);
    m_state.UpdateStart(second);
    EXPECT_EQ(m_state.OffFarm(), 20);
    EXPECT_EQ(second.TAD().NumberOffFarm(), 5);
}

// Two ways in are covered, a calving and an age above 22 months. The first mob is 15 months old in
// June and so 18 in September, too young to enter by age; it enters once the herd's day passes the
// calving. Drying off does not take it out again in October.
TEST_F(MobStateTest, AHeiferMobEntersTheCowModelAndStays) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(15);
    THerdCell& heifers = cows(10, 400, today() + 20);
    m_state.UpdateZevareStatus(202009);
    EXPECT_FALSE(m_state.ZevareCountry());
    herd().SetDay(today() + 25);
    m_state.UpdateZevareStatus(202009);
    EXPECT_TRUE(m_state.ZevareCountry());
    heifers.DryOff();
    m_state.UpdateZevareStatus(202010);
    EXPECT_TRUE(m_state.ZevareCountry());

    struct Case {
        const char* name;
        TSexType sex;
        std::int32_t startAge;
        std::int32_t code;
        bool inModel;
    };
    // Ages count from the run's start in June 2020: 20 months then is 22 in August, which is not
    // enough, and 23 in September, which is. The bull mob is well past the age and still stays
    // out.
    const Case cases[] = {
        {"22 months", TSexType::sxDairyHeifer, 20, 202008, false},
        {"past 22 months", TSexType::sxDairyHeifer, 20, 202009, true},
        {"a bull mob", TSexType::sxDairyBull, 30, 202009, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_mob->MobClass().Sex().SetSex(row.sex);
        m_mob->SetStartAge(row.startAge);
        // Entry is remembered by the state, so a fresh one is needed for the rows that expect
        // false.
        TMobState state(*m_mob);
        state.UpdateZevareStatus(row.code);
        EXPECT_EQ(state.ZevareCountry(), row.inModel);
    }
}

// The herd stands on the day before the period, and UpdateInitial moves it to the period's first
// day after which the groups still show the 10 dry and 20 milking animals.
TEST_F(MobStateTest, InitialValuesAreTheHerdAtThePreviousEnd) {
    cows(10, 400);
    cows(20, 500, today() - 10);
    TDairyPeriod& step = period(today() + 1, today() + 10);
    m_state.UpdateInitial(step);
    EXPECT_EQ(step.Dry().InitialNumber(), 10);
    EXPECT_EQ(step.TAD().InitialNumber(), 20);
    EXPECT_EQ(step.OAD().InitialNumber(), 0);
    EXPECT_FLOAT_EQ(step.Dry().InitialLwt(), 400);
    EXPECT_GT(step.InitialStDev1(), 0);
    EXPECT_EQ(herd().Day(), today() + 1);
}

TEST_F(MobStateTest, TheEndWeightsReachTheCells) {
    cows(10, 400);
    TDairyPeriod& step = period(today(), today() + 9);
    m_state.UpdateStart(step);
    // The gain has to be in place before UpdateEnd, which derives the end weight and passes it on
    // to the cells; the next period would otherwise start from the old 400.
    step.SetBodyWtGain(1);
    m_state.UpdateEnd(step);
    EXPECT_EQ(herd().Day(), today() + 9);
    EXPECT_NEAR(herd().GetLwtMean(TDairyState::dsDry), step.Dry().EndLwt(), 1e-3);
    EXPECT_GT(herd().GetLwtMean(TDairyState::dsDry), 400);
}

// The stretch lasts 14 days, hence 2 weeks, and 30 of the 40 milkers are on once a day, hence 75
// per cent. These and the stretch's ES value are handed to the first period in which all are
// milked twice a day.
TEST_F(MobStateTest, TheFirstTwiceADayPeriodAfterAOnceADayStretchCarriesIt) {
    ZevareSwitchGuard cache{ZevareSwitchGuard::Switch::ZevareCache, false};
    m_mob->SetMixedAge(true);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    THerdCell& once = cows(30, 480, today() - 60, true);
    cows(10, 480, today() - 60);
    m_state.UpdateZevareStatus(202009);
    ASSERT_TRUE(m_state.ZevareCountry());
    TDairyPeriod& stretch = period(today(), today() + 13);
    m_state.UpdateInitial(stretch);
    m_state.UpdateStart(stretch);
    EXPECT_TRUE(stretch.ZevareCountry());
    EXPECT_EQ(stretch.OAD().NumberZevare(), 30);
    ASSERT_EQ(stretch.OAD().NumberTot(), 30);
    const float es = stretch.OADData().Diagnostic().ES;
    m_state.UpdateEnd(stretch);

    once.SetOnceADay(false);
    TDairyPeriod& back = period(today() + 14, today() + 23);
    m_state.UpdateStart(back);
    EXPECT_FLOAT_EQ(back.PriorOADAvgES(), es);
    EXPECT_FLOAT_EQ(back.PriorOADWeeks(), 2);
    EXPECT_FLOAT_EQ(back.PriorOADPct(), 75);
    m_state.UpdateEnd(back);

    // A period without milkers ends the stretch.
    for (int i = 0; i < herd().Count(); ++i) herd().GetCell(i)->DryOff();
    TDairyPeriod& dry = period(today() + 24, today() + 33);
    m_state.UpdateStart(dry);
    m_state.UpdateEnd(dry);
    // Calves before the next period begins, so that period has milkers again and its zeros show
    // that the stretch was dropped, not merely that there was nobody to carry it.
    herd().GetCell(0)->AddCalving()->SetCalvingDay(today() + 30);
    TDairyPeriod& again = period(today() + 34, today() + 43);
    m_state.UpdateStart(again);
    ASSERT_GT(again.TAD().NumberTot(), 0);
    EXPECT_EQ(again.PriorOADWeeks(), 0);
    EXPECT_EQ(again.PriorOADPct(), 0);
}

// The two day limits do different jobs. The shorter one, 2 days, decides whether anything has to
// come back; the longer one, 8 days, decides how many may stay away.
TEST_F(MobStateTest, AutomaticReturnLeavesAwayOnlyDryCowsNotDueSoon) {
    m_mob->SetAutoReturn(true);
    cows(5, 450, today() + 1);
    cows(5, 450, today() + 5);
    cows(10, 450, today() + 60);
    move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 15);
    TDairyPeriod& quiet = period(today(), today() + 9);
    // 15 dry cows not due within two days still cover the 15 away.
    m_state.AutoRelocate(quiet, 2, 8);
    EXPECT_EQ(m_mob->AutoRelocate().Count(), 0);

    // Now 18 are away but only 15 are not due within 2 days, so a return is made. Only the 10 due
    // in 60 days lie beyond the 8-day limit, so 18 - 10 = 8 come back, in an event kept in the
    // mob's automatic list and dated on the period's first day.
    move(TRelocateDirection::rdSendOff, TRelocateMeasure::rmNumber, 3);
    ASSERT_EQ(m_state.OffFarm(), 18);
    m_state.AutoRelocate(quiet, 2, 8);
    ASSERT_EQ(m_mob->AutoRelocate().Count(), 1);
    const TRelocate& back = *m_mob->AutoRelocate().GetEvent(0);
    EXPECT_TRUE(back.Auto());
    EXPECT_EQ(back.Direction(), TRelocateDirection::rdBringBack);
    EXPECT_EQ(back.Value(), 8);
    EXPECT_EQ(back.EventDate(), today());
    EXPECT_EQ(m_state.OffFarm(), 10);
}

}  // namespace
}  // namespace verdane::test
