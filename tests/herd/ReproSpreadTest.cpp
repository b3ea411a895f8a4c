/*
 * Checks the views that divide a mob's calving year into periods and place its mating and calving
 * records in them. Matings carry days counted from the PSC, calvings carry dates, and both end up
 * in the period that holds their day. A year is reached through the mob's ReproSpread and hands
 * out its views on request; a change that reaches the records leaves a view no longer intact, and
 * the next request rebuilds it. The tests therefore set the records first, then ask for the view,
 * and ask again after a change.
 */
#include "herd/ReproSpread.h"

#include "Common/UndoClock.h"
#include "MobTestSupport.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/PlanCalvingYearList.h"
#include "herd/Purchase.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A seasonal dairy mob whose calving year 2021 is mated to calve from psc(); the run step is
// stubbed, so the records the test sets are what the views show.
class ReproSpreadTest : public MobFixture {
protected:
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
    static std::int32_t psc() { return day(2021, 8, 4); }  // a Wednesday

    // The mating of the calving year, calving from the PSC, with records on the given days.
    TDairyMating& mate(TDairy& mob, std::int32_t calving, const std::vector<std::int32_t>& days) {
        auto& mating = static_cast<TDairyMating&>(*mob.Events().AddEvent(TDairyMating::Info));
        mating.SetCalvingDate(calving);
        TMatingRecordList& records = mating.Spread().Records();
        // Records the new mating may already hold are dropped, so that the given days are the ones
        // that count. The days are offsets from the calving date set above and may be negative.
        records.Clear();
        for (std::int32_t d : days) records.Add()->SetDay(d);
        return mating;
    }
    TDairyMating& mate(const std::vector<std::int32_t>& days) { return mate(*m_mob, psc(), days); }
    TCalvingRecord& calve(TDairy& mob, std::int32_t when, bool female, std::int32_t n) {
        // The record is found by day and sex, so a repeated call for the same pair sets its number
        // anew instead of adding a record. It goes under year 2021 whatever date is passed.
        TCalvingRecord& record =
            *mob.CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(when, female);
        record.NumActual().SetValue(n);
        return record;
    }
    TCalvingRecord& calve(std::int32_t when, bool female = true, std::int32_t n = 1) {
        return calve(*m_mob, when, female, n);
    }
    TReproSpreadYear& year(std::int32_t y = 2021) { return m_mob->ReproSpread().GetByYear(y); }
    static TReproSpreadYear& yearOf(TDairy& mob) { return mob.ReproSpread().GetByYear(2021); }
    TDairy& addMob(std::int32_t startMonth = 1) {
        auto& mob = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob.SetCalvingYearStart(startMonth);
        return mob;
    }
    int matingEvents() const {
        int n = 0;
        for (int i = 0; i < m_mob->Events().Count(); ++i)
            if (m_mob->Events().GetEvent(i)->EventType() == TMobEventType::etMate2) ++n;
        return n;
    }
};

using ReproView = std::function<TReproPeriodList&(TReproSpreadYear&)>;

// The view is held as a function, so each use asks the year for it again and gets a rebuilt view
// if the old one went stale.
struct NamedReproView {
    const char* name;
    ReproView view;
};

const NamedReproView kReproViews[] = {
    {"All", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.All(); }},
    {"Months", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.Months(); }},
    {"SubMonths", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.SubMonths(); }},
    {"Weeks", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.Weeks(); }},
    {"Days", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.Days(); }},
    {"SubMonths1", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.SubMonths1(); }},
    {"Weeks1", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.Weeks1(); }},
    {"Days1", [](TReproSpreadYear& y) -> TReproPeriodList& { return y.Days1(); }},
};

TEST_F(ReproSpreadTest, EveryViewPutsEachRecordIntoThePeriodHoldingItsDay) {
    m_mob->SetCalvingYearStart(6);
    const TDairyMating& mating = mate({-80, -45, -10, 0, 30});
    const TCalvingRecord& first = calve(psc(), true);
    calve(psc() + 16, false);
    calve(day(2021, 10, 15), true);
    for (const NamedReproView& named : kReproViews) {
        SCOPED_TRACE(named.name);
        TReproPeriodList& view = named.view(year());
        ASSERT_GT(view.Count(), 0);
        int matings = 0, calvings = 0;
        for (int i = 0; i < view.Count(); ++i) {
            const TReproPeriod& period = *view.GetPeriod(i);
            EXPECT_LE(period.Date1(), period.Date2());
            if (i > 0) {
                // Periods must join without gap or overlap; otherwise a day would belong to no
                // period or to two.
                EXPECT_EQ(period.Date1(), view.GetPeriod(i - 1)->Date2() + 1);
            }
            EXPECT_EQ(period.Mating().StartDate(), period.Date1());
            EXPECT_EQ(period.Calving().EndDate(), period.Date2());
            EXPECT_EQ(period.Calving().Index, i);
            // A mating record holds an offset that has to be added to the PSC, while a calving
            // record holds the date itself.
            for (int k = 0; k < period.Mating().Count(); ++k)
                EXPECT_TRUE(period.HasDate(psc() + period.Mating().GetRecord(k)->Day()));
            for (int k = 0; k < period.Calving().Count(); ++k)
                EXPECT_TRUE(period.HasDate(period.Calving().GetRecord(k)->DateInt()));
            matings += period.Mating().Count();
            calvings += period.Calving().Count();
        }
        EXPECT_EQ(matings, 5);
        EXPECT_EQ(calvings, 3);
        EXPECT_LE(view.First()->Date1(), psc() - 80);
        EXPECT_GE(view.Last()->Date2(), day(2021, 10, 15));
        const TCalvingPeriod& holding = view.FindByDay(psc())->Calving();
        // The address is compared: a period refers to the mob's own calving records, not to
        // copies.
        EXPECT_EQ(holding.GetRecord(0), &first);
        EXPECT_EQ(view.FindByDay(view.First()->Date1() - 1), nullptr);
        EXPECT_EQ(view.FindByDay(view.Last()->Date2() + 1), nullptr);
    }
    EXPECT_EQ(&year().MatingSpread(), &mating.Spread());
    // The calving parts count to date over their list.
    TReproPeriodList& days = year().Days();
    // Up to 20 days after the PSC come the calvings of day 0 and day 16; the one in October is
    // later. MaxCalvingNum is the most in one period, here 1.
    EXPECT_EQ(days.FindByDay(psc() + 20)->Calving().GetNumToDate(TSex1::sxAll), 2);
    EXPECT_EQ(days.MaxCalvingNum(), 1);
    EXPECT_EQ(days.DayCount(), days.Last()->Date2() - days.First()->Date1() + 1);
    // The stubbed run made no calves available: every calving overflows until they are.
    EXPECT_TRUE(days.Overflow());
    TCalvingRecordList& records = m_mob->CalvingOut().GetByYear(2021).Records();
    for (int i = 0; i < records.Count(); ++i) records.GetRecord(i)->NumAvailable = 1;
    EXPECT_FALSE(year().Days().Overflow());
}

TEST_F(ReproSpreadTest, MinAndMaxDateSpanMatingsCalvingsAndCalvesIn) {
    struct Row {
        const char* name;
        std::vector<std::int32_t> calvings;  // days from the PSC; 0 itself means day number 0
        std::vector<std::pair<std::int32_t, std::int32_t>> calvesIn;  // day from PSC, calves
        std::int32_t min, max;                                        // from the PSC
    };
    const Row rows[] = {
        {"matings only", {}, {}, -10, 50},
        {"calvings outside the matings", {-20, 60}, {}, -20, 60},
        {"a calving dated 0 is passed over", {-100000, 5}, {}, -10, 50},
        {"calves in widen both ends", {}, {{-30, 2}, {90, 1}}, -30, 90},
        {"calf records without calves do not count", {}, {{-30, 0}, {90, 0}}, -10, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A mob of its own for each row keeps the records of earlier rows out of the range.
        TDairy& mob = addMob(6);
        mate(mob, psc(), {-10, 50});
        // The table's -100000 is a marker: it stands for a calving stored on day number 0, which
        // would pull the minimum far back if it counted.
        for (std::int32_t d : row.calvings) calve(mob, d == -100000 ? 0 : psc() + d, true, 1);
        for (auto [d, n] : row.calvesIn)
            mob.CalvingIn().FindOrCreateByDay(psc() + d).NumActual().SetValue(n);
        EXPECT_EQ(yearOf(mob).MinDate() - psc(), row.min);
        EXPECT_EQ(yearOf(mob).MaxDate() - psc(), row.max);
        // Without week or month borders to round to, the single period of All begins and ends
        // exactly on these dates.
        EXPECT_EQ(yearOf(mob).All().First()->Date1() - psc(), row.min);
        EXPECT_EQ(yearOf(mob).All().First()->Date2() - psc(), row.max);
    }
}

TEST_F(ReproSpreadTest, WeeksFollowThePscWithAMarginWeekInsideTheCalvingYear) {
    // Matings from 80 to 10 days before a Wednesday PSC, calvings to 15 October: weeks from 84
    // days before the PSC to the week holding 15 October.
    struct Row {
        std::int32_t startMonth;
        bool marginBefore;
    };
    for (const Row row : {Row{1, true}, Row{6, false}}) {
        SCOPED_TRACE(row.startMonth);
        TDairy& mob = addMob(row.startMonth);
        mate(mob, psc(), {-80, -45, -10});
        calve(mob, psc(), true, 1);
        calve(mob, day(2021, 10, 15), true, 1);
        TReproPeriodList& weeks = yearOf(mob).Weeks();
        const int regular = 23;  // PSC - 84 ... PSC + 70
        // Day -80 falls in the week starting at -84, and 15 October, day 72, in the one starting
        // at 70: (70 + 84) / 7 + 1 = 23. The margin week after them is there in both rows; the one
        // before, at -91, falls away when the year starts in June.
        ASSERT_EQ(weeks.Count(), regular + 1 + (row.marginBefore ? 1 : 0));
        EXPECT_EQ(weeks.First()->Date1(), psc() - (row.marginBefore ? 91 : 84));
        EXPECT_EQ(weeks.Last()->Date1(), psc() + 77);
        for (int i = 0; i < weeks.Count(); ++i) {
            EXPECT_EQ(weeks.GetPeriod(i)->DayCount(), 7);
            EXPECT_EQ(DayOfWeek(weeks.GetPeriod(i)->Date1()), DayOfWeek(psc()));
        }
        if (row.marginBefore) {
            EXPECT_EQ(weeks.First()->Mating().Count(), 0);
        }
        EXPECT_EQ(weeks.GetPeriod(row.marginBefore ? 1 : 0)->Mating().Count(), 1);  // day -80
        EXPECT_EQ(weeks.Last()->Calving().Count(), 0);
    }
}

TEST_F(ReproSpreadTest, WeeksStartOnThePscWeekdayOrOnSundaysForAYearRoundMob) {
    struct Row {
        const char* name;
        bool yearRound;
    };
    for (const Row row : {Row{"seasonal", false}, Row{"year round", true}}) {
        SCOPED_TRACE(row.name);
        TDairy& mob = addMob();
        mob.SetCalvingYearRound(row.yearRound);
        mate(mob, psc(), {0, 20});
        calve(mob, psc() + 3, true, 1);
        TReproPeriodList& weeks = yearOf(mob).Weeks();
        if (!row.yearRound) {
            // Day 20 lies in the week starting at 14, so three weeks span the records and a margin
            // on each side makes five; index 0 is the week at -7.
            ASSERT_EQ(weeks.Count(), 5);  // a margin week, PSC + 0, 7, 14, a margin week
            for (int i = 0; i < weeks.Count(); ++i)
                EXPECT_EQ(weeks.GetPeriod(i)->Date1(), psc() + 7 * (i - 1));
            continue;
        }
        // 1 January 2021 is a Friday: a two-day week, 52 weeks from Sunday 3 January, and the
        // last from Sunday 26 December to Friday 31 December. No margins.
        ASSERT_EQ(weeks.Count(), 53);
        EXPECT_EQ(weeks.First()->Date1(), day(2021, 1, 1));
        EXPECT_EQ(weeks.First()->Date2(), day(2021, 1, 2));
        EXPECT_EQ(weeks.Last()->Date1(), day(2021, 12, 26));
        EXPECT_EQ(weeks.Last()->Date2(), day(2021, 12, 31));
        for (int i = 1; i < weeks.Count(); ++i) {
            EXPECT_EQ(DayOfWeek(weeks.GetPeriod(i)->Date1()), 1);
            EXPECT_EQ(weeks.GetPeriod(i)->Date1(), weeks.GetPeriod(i - 1)->Date2() + 1);
        }
        EXPECT_EQ(weeks.FindByDay(psc() + 20)->Mating().Count(), 1);
        EXPECT_EQ(weeks.FindByDay(psc() + 3)->Calving().Count(), 1);
        EXPECT_EQ(weeks.GetPeriod(1)->Caption1, "3-9");
        EXPECT_EQ(weeks.GetPeriod(1)->Caption2, "Jan");
    }
}

TEST_F(ReproSpreadTest, ThirdsOfFiveMarchToTwoAprilWithTheirMarginsAndCaptions) {
    struct Row {
        std::int32_t startMonth;
        std::vector<std::string> captions;
    };
    const Row rows[] = {
        {1, {"21-28 Feb", "1-10 Mar", "11-20 Mar", "21-31 Mar", "1-10 Apr", "11-20 Apr"}},
        // 28 February lies in the calving year before one that starts in March.
        {3, {"1-10 Mar", "11-20 Mar", "21-31 Mar", "1-10 Apr", "11-20 Apr"}},
    };
    const std::int32_t fifthOfMarch = day(2021, 3, 5);
    // Kept outside the loop so that the checks after it use the mob of the last row, the one whose
    // year starts in March.
    TDairy* mob = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.startMonth);
        mob = &addMob(row.startMonth);
        // Day 28 after 5 March is 2 April, so the thirds from 1-10 March to 1-10 April cover the
        // matings and 11-20 April is the margin after them.
        mate(*mob, fifthOfMarch, {0, 28});
        TReproPeriodList& thirds = yearOf(*mob).SubMonths();
        std::vector<std::string> captions;
        for (int i = 0; i < thirds.Count(); ++i) captions.push_back(thirds.GetPeriod(i)->Caption());
        EXPECT_EQ(captions, row.captions);
        if (row.startMonth == 1) {
            EXPECT_EQ(thirds.First()->Mating().Count(), 0);
        }
        EXPECT_EQ(thirds.FindByDay(fifthOfMarch)->Mating().Count(), 1);
        EXPECT_EQ(thirds.FindByDay(day(2021, 4, 2))->Mating().Count(), 1);
        EXPECT_EQ(thirds.Last()->Mating().Count(), 0);
    }
    // The calving year from March: no margin month February, but a margin day 4 March.
    TReproPeriodList& months = yearOf(*mob).Months();
    ASSERT_EQ(months.Count(), 3);
    EXPECT_EQ(months.First()->Caption(), "1-31 Mar");
    EXPECT_EQ(months.Last()->Caption(), "1-31 May");
    TReproPeriodList& days = yearOf(*mob).Days();
    // 5 March to 2 April is 29 days, and a margin day on each side makes 31. Index 1 is thus 5
    // March itself.
    ASSERT_EQ(days.Count(), 31);
    EXPECT_EQ(days.First()->Caption(), "4 Mar");
    EXPECT_EQ(days.Last()->Caption(), "3 Apr");
    EXPECT_EQ(days.GetPeriod(1)->Mating().Count(), 1);
}

TEST_F(ReproSpreadTest, CaptionsFollowTheFormatSettings) {
    mate(*m_mob, day(2021, 3, 5), {0, 28});
    FormatSettings dutch = CurrentFormat();
    // Month names are indexed from 0, so 2 is March. The changed settings are put in place before
    // the year's views are first asked for, and the captions are read while the guard is alive.
    dutch.ShortMonthNames[2] = "mrt";
    const FormatSettingsGuard guard(dutch);
    EXPECT_EQ(year().SubMonths().GetPeriod(3)->Caption1, "21-31");
    EXPECT_EQ(year().SubMonths().GetPeriod(3)->Caption2, "mrt");
    EXPECT_EQ(year().Days().FindByDay(day(2021, 3, 9))->Caption(), "9 mrt");
    EXPECT_EQ(year().All().First()->Caption1, "2021");
    EXPECT_EQ(year().All().First()->Caption2, "");
}

TEST_F(ReproSpreadTest, TheAllViewOfAYearWithoutCalvingsSpansItsMatings) {
    struct Row {
        std::vector<std::int32_t> days;
        std::int32_t first, last;  // from the PSC
    };
    // The first day counts from the PSC at the latest.
    for (const Row& row : {Row{{-5, 40, 12}, -5, 40}, Row{{3, 40, 12}, 0, 40}}) {
        SCOPED_TRACE(row.first);
        TDairy& mob = addMob();
        mate(mob, psc(), row.days);
        TReproPeriodList& all = yearOf(mob).All();
        ASSERT_EQ(all.Count(), 1);
        EXPECT_EQ(all.First()->Date1(), psc() + row.first);
        EXPECT_EQ(all.First()->Date2(), psc() + row.last);
        EXPECT_EQ(all.First()->Mating().Count(), 3);
        EXPECT_EQ(all.First()->Calving().Count(), 0);
        EXPECT_EQ(all.MaxCalvingNum(), 0);
    }
}

TEST_F(ReproSpreadTest, CompleteToGivesDaysFromThePscOnOfTheFirstPeriodsARecord) {
    // Weeks: a margin (PSC - 14), PSC - 7, PSC, a margin (PSC + 7).
    struct Row {
        int n;
        std::set<std::int32_t> days;
    };
    std::set<std::int32_t> firstTwoWeeks{-3};
    for (std::int32_t d = 0; d <= 13; ++d) firstTwoWeeks.insert(d);
    // In this table the period at index n is the last one filled, and days before the PSC get
    // nothing. So 1 adds no day, 2 fills days 0 to 6, 3 goes on through the margin week to day 13,
    // and 9 stops there too, as no more periods follow.
    const Row rows[] = {
        {1, {-3, 2}},
        {2, {-3, 0, 1, 2, 3, 4, 5, 6}},
        {3, firstTwoWeeks},
        {9, firstTwoWeeks},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        TDairy& mob = addMob(6);
        TMatingSpread& spread = mate(mob, psc(), {-3, 2}).Spread();
        ASSERT_EQ(yearOf(mob).Weeks().Count(), 4);
        // The day view is taken beforehand to show that CompleteTo on the week view leaves it
        // stale too, even in the row where no day is added.
        const TReproPeriodList& dayView = yearOf(mob).Days();
        yearOf(mob).Weeks().CompleteTo(row.n);
        EXPECT_FALSE(dayView.Intact());
        std::set<std::int32_t> days;
        for (int i = 0; i < spread.Records().Count(); ++i)
            days.insert(spread.Records().Record(i)->Day());
        EXPECT_EQ(days, row.days);
        // Equal sizes mean that no day has two records: day 2, present beforehand, is not added
        // again.
        EXPECT_EQ(spread.Records().Count(), static_cast<int>(row.days.size()));
        int placed = 0;
        for (int i = 0; i < yearOf(mob).Weeks().Count(); ++i)
            placed += yearOf(mob).Weeks().GetPeriod(i)->Mating().Count();
        EXPECT_EQ(placed, spread.Records().Count());
    }
}

TEST_F(ReproSpreadTest, ACorruptCalvingDateDoesNotStretchTheViews) {
    mate({0, 30});
    calve(psc() + 3);
    // The number is 647 below the largest signed 32-bit integer. The record exists but is not
    // placed in a period, so one calving is counted below and the view still starts a day before
    // the PSC.
    calve(2147483000);  // a stored day number far beyond the year 9999
    TReproPeriodList& days = year().Days();
    EXPECT_EQ(days.First()->Date1(), psc() - 1);
    EXPECT_LE(days.Count(), TReproSpread::MaxViewDays + 3);
    int placed = 0;
    for (int i = 0; i < days.Count(); ++i) placed += days.GetPeriod(i)->Calving().Count();
    EXPECT_EQ(placed, 1);
    EXPECT_LE(year().Weeks1().DayCount(), TReproSpread::MaxViewDays + 21);
    EXPECT_LE(m_farm.Plan()->Calving().FindOrCreateByYear(2021).Days().Count(),
              TReproSpread::MaxViewDays + 3);
}

// A year without a mating reads as the mating it would get, which is not added: reading writes
// nothing into the mob. Once the mating is made, the views are rebuilt on it.
TEST_F(ReproSpreadTest, AYearWithoutAMatingReadsTheMatingItWouldGetWithoutAddingIt) {
    ASSERT_EQ(matingEvents(), 0);
    // Taken before the first read, so that a calving year created by reading would show in the
    // count.
    const int calvingYears = m_mob->CalvingOut().Count();
    TMatingSpread& spread = year(2022).MatingSpread();
    EXPECT_EQ(&year(2022).MatingSpread(), &spread);
    ASSERT_NE(spread.Mating(), nullptr);
    EXPECT_EQ(spread.Mating()->CalvingYear(), 2022);
    TReproPeriodList& weeks = year(2023).Weeks();
    ASSERT_GT(weeks.Count(), 0);
    const std::int32_t psc2023 = year(2023).MatingSpread().PSC();
    EXPECT_EQ(DayOfWeek(weeks.First()->Date1()), DayOfWeek(psc2023));
    EXPECT_EQ(m_mob->GetPSC(2023), psc2023);
    EXPECT_EQ(matingEvents(), 0);
    EXPECT_EQ(m_mob->CalvingOut().Count(), calvingYears);
    // The spread list itself does grow by the two years read, 2022 and 2023, in that order; this
    // is apart from the mob's events and calving years, which stay as they were.
    EXPECT_EQ(m_mob->ReproSpread().Count(), 2);
    EXPECT_EQ(m_mob->ReproSpread().GetYear(1)->Year(), 2023);

    // The mating an edit makes is the one read before, and the views follow it.
    TDairyMating& made = *m_mob->Events().FindOrCreateMatingByCalvingYear(2023);
    EXPECT_EQ(matingEvents(), 1);
    EXPECT_EQ(made.PSC(), psc2023);
    // From here on the year hands out the real event's spread, so edits made through the event
    // show in the views.
    EXPECT_EQ(&year(2023).MatingSpread(), &made.Spread());
    TMatingRecordList& records = made.Spread().Records();
    records.Clear();
    records.Add()->SetDay(10);
    ASSERT_EQ(year(2023).All().Count(), 1);
    EXPECT_EQ(year(2023).All().First()->Mating().Count(), 1);
}

TEST_F(ReproSpreadTest, ChangesThatReachTheMobsRecordsLeaveItsViewsToBeRebuilt) {
    mate({0, 30});
    calve(psc() + 2);
    TDairy& other = addMob();
    TDairyMating& otherMating = mate(other, psc(), {0, 30});
    struct Row {
        const char* name;
        std::function<void()> change;
        bool touched;
    };
    // Each row says whether the change reaches this mob's views. Calves into another mob do, while
    // a number on another mob's mating does not. The lambdas call year() when they run, so they
    // act on the spread that is current at that moment.
    const Row rows[] = {
        {"a calving", [&] { calve(psc() + 5); }, true},
        {"a mating record", [&] { year().MatingSpread().Records().Add()->SetDay(7); }, true},
        {"a mating's number", [&] { year().MatingSpread().Mating()->SetNumMated(50); }, true},
        {"a spread's records zeroed", [&] { year().MatingSpread().Records().ZeroAll(); }, true},
        {"a spread's records rebuilt",
         [&] {
             TMatingRecordList& records = year().MatingSpread().Records();
             records.Record(0)->Total = 5;
             records.Record(0)->Methods().NM().FTot = 5 * 100;
             records.RebuildPercentages(10);
         },
         true},
        {"calves into another mob", [&] { other.CalvingIn().FindOrCreateByDay(psc()); }, true},
        {"another mob's mating", [&] { otherMating.SetNumMated(40); }, false},
        {"a touch", [&] { m_mob->ReproSpread().Touch(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both views are fetched again in each round, which rebuilds whatever the row before left
        // stale; without that, Intact would already be false before the change.
        TReproPeriodList& weeks1 = year().Weeks1();
        TReproPeriodList& days = year().Days();
        ASSERT_TRUE(weeks1.Intact());
        ASSERT_TRUE(days.Intact());
        row.change();
        // The references from before the change are asked, without a new request to the year,
        // since that would rebuild the view and hide the staleness.
        EXPECT_EQ(days.Intact(), !row.touched);
        EXPECT_EQ(weeks1.Intact(), !row.touched);
    }
    // The next read places the new records.
    EXPECT_EQ(year().Days().FindByDay(psc() + 5)->Calving().Count(), 1);
    EXPECT_EQ(year().Days().FindByDay(psc() + 7)->Mating().Count(), 1);
    // An undo that takes a calving away raises no change notice, yet leaves the views stale.
    m_farm.SaveSnapshot();
    // The mark is taken before the calving, so Undo goes back past it. The view is then read with
    // the calving in it, so that it is up to date and has something to lose.
    const double mark = UndoNow();
    calve(psc() + 9);
    TReproPeriodList& days = year().Days();
    ASSERT_EQ(days.FindByDay(psc() + 9)->Calving().Count(), 1);
    m_farm.Undo(mark);
    EXPECT_FALSE(days.Intact());
    EXPECT_EQ(year().Days().FindByDay(psc() + 9)->Calving().Count(), 0);
}

TEST_F(ReproSpreadTest, SpreadChangesInAHeldHistoryTouchTheViewsWhenTheHoldEnds) {
    mate({0, 30});
    TMatingHistory& carried = m_mob->Events().Initial().Matings();
    TDairyMating& inHistory = *carried.AddMating();
    TDairyMating& mated = *year().MatingSpread().Mating();
    // The matings are suspended, so that only the spreads' own notices reach the views.
    const SuspendGuard quietCarried(inHistory);
    const SuspendGuard quietMated(mated);
    TReproPeriodList& days = year().Days();
    ASSERT_TRUE(days.Intact());
    {
        // A touch from a spread in this history is kept back while the guard lives and is passed
        // on when the guard goes out of scope.
        const ReproTouchHeld held(carried);
        inHistory.Spread().Records().Add()->SetDay(3);
        EXPECT_TRUE(days.Intact()) << "held until the end";
    }
    EXPECT_FALSE(days.Intact());
    ASSERT_TRUE(year().Days().Intact());
    { const ReproTouchHeld held(carried); }
    EXPECT_TRUE(days.Intact()) << "nothing changed while held";
    {
        // Spreads outside the held history are not held.
        const ReproTouchHeld held(carried);
        mated.Spread().Records().Add()->SetDay(9);
        EXPECT_FALSE(days.Intact());
    }
    ASSERT_TRUE(year().Days().Intact());
    try {
        // Unwinding destroys the guard before the handler's body runs, so the held touch is passed
        // on although the rewrite did not finish.
        const ReproTouchHeld held(carried);
        inHistory.Spread().Records().Add()->SetDay(4);
        throw std::runtime_error("failed rewrite");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(days.Intact()) << "also on the way out of a failure";
}

TEST_F(ReproSpreadTest, ThePlanCalvingRangeSpansTheMobsWithCalvingsThatYear) {
    // This mob: matings from 1 August, calvings 3 August to 9 September; another: matings
    // from 20 July to 19 August, calvings to 2 October; a third mated widely without calvings.
    const std::int32_t first = day(2021, 8, 1);
    mate(*m_mob, first, {0, 40});
    calve(*m_mob, day(2021, 8, 3), true, 4);
    calve(*m_mob, day(2021, 9, 9), false, 2);
    TDairy& second = addMob();
    mate(second, day(2021, 7, 20), {0, 30});
    calve(second, day(2021, 7, 25), true, 1);
    calve(second, day(2021, 10, 2), true, 1);
    TDairy& third = addMob();
    // These matings run from 1 May over 300 days. Were the mob counted without calvings, both ends
    // of the range would move far outwards.
    mate(third, day(2021, 5, 1), {0, 300});
    std::int32_t dmin = 0, dmax = 0;
    m_farm.Plan()->CalcCalvingRangeForAllMobs(2021, dmin, dmax);
    EXPECT_EQ(dmin, day(2021, 7, 20));
    EXPECT_EQ(dmax, day(2021, 10, 2));
    // The views over the plan's range, with their margins inside calendar year 2021.
    EXPECT_EQ(year().Days1().First()->Date1(), day(2021, 7, 19));
    EXPECT_EQ(year().Days1().Last()->Date2(), day(2021, 10, 3));
    // 20 July lies in the third 11-20 July, so the margin is 1-10 July; 2 October lies in 1-10
    // October, with 11-20 October as the margin.
    EXPECT_EQ(year().SubMonths1().First()->Date1(), day(2021, 7, 1));
    EXPECT_EQ(year().SubMonths1().Last()->Date2(), day(2021, 10, 20));
    // Weeks keep the weekday of this mob's PSC, 1 August. 20 July is 12 days earlier and so falls
    // in the week starting 14 days before it; index 0 is the margin week.
    EXPECT_EQ(year().Weeks1().GetPeriod(1)->Date1(), first - 14);
    // Days, unlike Days1, keeps to this mob's own records, which begin on 1 August.
    EXPECT_EQ(year().Days().First()->Date1(), first - 1);
    EXPECT_EQ(m_mob->CalvingIn().Years().GetByYear(2021).Days1().First()->Date1(),
              day(2021, 7, 19));
    // Without calvings that year: 21 June and 70 days later.
    m_farm.Plan()->CalcCalvingRangeForAllMobs(2024, dmin, dmax);
    EXPECT_EQ(dmin, day(2024, 6, 21));
    EXPECT_EQ(dmax, dmin + 70);
}

}  // namespace
}  // namespace verdane::test
