/*
 * Exercises calving spreads on their own, in the farm's list of them and inside a dairy mating
 * event. A spread holds day records counted from the planned start of calving, and its week and
 * month periods are views that total those records or write back to them. Most tests therefore
 * change one side and read the other: records in and period figures out, or a period percentage in
 * and day records out. The rest cover the defaults of a new spread, its names in the list, and its
 * stored forms, where a copy read back must match its source.
 */
#include "herd/MatingSpread.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpreadList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MatingSpreadTest : public MobFixture {
protected:
    TMatingSpreadList& spreads() { return m_farm.MatingSpreads(); }
    // A template of the given calving % by day, natural mating at 100 % conception.
    TMatingSpread& spreadOf(const std::vector<std::pair<int, float>>& days) {
        // A spread made by AddItem arrives with its own default records, so they are cleared
        // before the requested days go in.
        TMatingSpread& spread = *static_cast<TMatingSpread*>(spreads().AddItem());
        spread.Records().Clear();
        for (auto [day, pct] : days) {
            TMatingRecord& record = *spread.Records().Add();
            record.SetDay(day);
            // When every mating conceives, the submission percentage set next is also the calving
            // percentage, so callers can think in calvings alone.
            record.Methods().NM().SetConcPct(100);
            record.SetSubmPct(pct);
        }
        return spread;
    }
    // The event starts undated. A test that needs real dates sets the calving date afterwards, and
    // the week and month captions follow from that.
    TDairyMating& addMating() {
        return static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
    }
};

// The 70 records are days 0 to 69, ten full weeks. The week list still has 11 entries, because it
// keeps one empty period after the last full one; hence the count of 0 at index 10.
TEST_F(MatingSpreadTest, ANewSpreadCalvesAHundredPercentOverTenWeeks) {
    TMatingSpread& spread = *static_cast<TMatingSpread*>(spreads().AddItem());
    TMatingRecordList& records = spread.Records();
    ASSERT_EQ(records.Count(), 70);
    EXPECT_EQ(records.MaxDay(), 69);
    EXPECT_NEAR(spread.InCalfPct(), 100, 1e-3);
    TMatingPeriodList& weeks = spread.Weeks();
    ASSERT_EQ(weeks.Count(), 11);
    EXPECT_NEAR(weeks.GetPeriod(0)->CalvingPct(), 7, 1e-4);
    EXPECT_NEAR(weeks.GetPeriod(2)->CalvingPct(), 19, 1e-4);
    EXPECT_EQ(weeks.GetPeriod(10)->Count(), 0);
    EXPECT_EQ(spread.Number(), 100);
    EXPECT_EQ(spread.PSC(), 0);
    EXPECT_EQ(spread.EmptyNumber(), 0);
}

// Builds the same pattern twice, once by the defaults of a new spread and once day by day through
// SetCalvingPct, and requires identical results. The farm's natural conception rate feeds both, so
// it is varied, including the extremes 0 and 100, where turning calvings into submissions has its
// edge cases.
TEST_F(MatingSpreadTest, ANewSpreadsRecordsAreThoseOfSettingEachDaysCalvingPct) {
    // Ten weekly shares adding up to 100. A day gets a seventh of its week's share, so days 0 to 6
    // get 7 / 7 = 1 and days 7 to 13 get 15 / 7.
    static constexpr float weekly[] = {7, 15, 19, 17, 12, 10, 8, 6, 4, 2};
    int rated = 0;
    for (const float conception : {60.0f, 0.0f, 100.0f, 47.3f, 3.1f}) {
        SCOPED_TRACE(conception);
        m_farm.Breeding().Natural().SetConceptionPct(conception);
        TMatingRecordList& made = static_cast<TMatingSpread*>(spreads().AddItem())->Records();
        TMatingRecordList& byHand = static_cast<TMatingSpread*>(spreads().AddItem())->Records();
        byHand.Clear();
        // All 70 days exist before the first percentage is set, so the second loop can look
        // records up by position, which here equals the day.
        for (int day = 0; day < 70; ++day) byHand.Add()->SetDay(day);
        for (int day = 0; day < 70; ++day) byHand.Record(day)->SetCalvingPct(weekly[day / 7] / 7);
        ASSERT_EQ(made.Count(), byHand.Count());
        EXPECT_EQ(made.LastEdited(), byHand.LastEdited());
        for (int i = 0; i < made.Count(); ++i) {
            SCOPED_TRACE(i);
            const TMatingRecord& got = *made.Record(i);
            const TMatingRecord& want = *byHand.Record(i);
            EXPECT_EQ(got.Day(), want.Day());
            // These are exact float comparisons on purpose: both routes must do the same
            // arithmetic, not merely come close.
            EXPECT_EQ(got.SubmPct(), want.SubmPct());
            for (int m = 0; m < 4; ++m) {
                const TMatingMethod& gotMethod = *got.Methods().GetByIndex(m);
                const TMatingMethod& wantMethod = *want.Methods().GetByIndex(m);
                EXPECT_EQ(gotMethod.Pct(), wantMethod.Pct());
                EXPECT_EQ(gotMethod.ConcPctExists(), wantMethod.ConcPctExists());
                EXPECT_EQ(gotMethod.ConcPct(), wantMethod.ConcPct());
                // Counts the methods that carry their own conception rate, so that the check after
                // the loops can tell whether the comparisons above ever met one.
                rated += gotMethod.ConcPctExists() ? 1 : 0;
            }
        }
        std::string gotJSON, wantJSON;
        made.WriteJSON(gotJSON, "Records", 0, "", "M");
        byHand.WriteJSON(wantJSON, "Records", 0, "", "M");
        EXPECT_EQ(gotJSON, wantJSON);
    }
    EXPECT_GT(rated, 0) << "some default records have a conception rate of their own";
}

// The default is asked for before the count, and the list then holds exactly that one spread.
// Later additions share a base name; a name already taken gets a space and a suffix, which the
// test leaves open by checking the prefix only.
TEST_F(MatingSpreadTest, TheListNamesSpreadsAndKeepsADefault) {
    EXPECT_EQ(spreads().GetDefaultSpread()->Name(), "Default");
    EXPECT_EQ(spreads().Count(), 1);
    EXPECT_EQ(static_cast<TMatingSpread*>(spreads().AddItem())->Name(), "Calving Spread");
    const std::string next = static_cast<TMatingSpread*>(spreads().AddItem())->Name();
    EXPECT_NE(next, "Calving Spread");
    EXPECT_EQ(next.rfind("Calving Spread ", 0), 0u);
    EXPECT_EQ(spreads().GetDefaultSpread(), spreads().GetSpread(0));
    EXPECT_EQ(spreads().GetSpread(0)->Records().Count(), 70);
    EXPECT_EQ(spreads().GetSpread(0)->Code(), 'r');
}

TEST_F(MatingSpreadTest, LoadingTheDefaultLibrariesAddsTheDefaultSpreadLast) {
    // Emptying the list first means the single spread found afterwards must have come from loading
    // the libraries.
    spreads().Clear();
    m_farm.LoadDefaultLibraries();
    ASSERT_EQ(spreads().Count(), 1);
    EXPECT_EQ(spreads().GetSpread(0)->Name(), "Default");
}

TEST_F(MatingSpreadTest, ASeasonalMatingHasTenWeeksAndASpare) {
    TDairyMating& mating = addMating();
    mating.SetCalvingDate(date(2021, 8, 1));
    ASSERT_EQ(mating.Spread().Records().MaxDay(), 69);
    TMatingPeriodList& weeks = mating.Spread().Weeks();
    ASSERT_EQ(weeks.Count(), 11);
    EXPECT_EQ(weeks.GetPeriod(0)->StartDate(), mating.PSC());
    EXPECT_EQ(weeks.GetPeriod(0)->StartDay(), 0);
    EXPECT_EQ(weeks.GetPeriod(0)->DateCaption(), "Aug 1-7");
    // Period 4 starts 28 days after August 1, on August 29, and so crosses into September; the
    // caption then names both months.
    EXPECT_EQ(weeks.GetPeriod(4)->DateCaption(), "Aug 29-Sep 4");
    EXPECT_EQ(weeks.GetPeriod(0)->WeekCaption(), "");
    EXPECT_EQ(weeks.WeeksAI(), 4);
    EXPECT_EQ(weeks.Last()->Count(), 0);
    EXPECT_EQ(weeks.MatingStart(), 0);
    TMatingPeriodList& months = mating.Spread().Months();
    // Months are indexed by calendar month from 0, so August is 7. The 70 days from August 1 fall
    // as 31 in August, 30 in September and the remaining 9 in October.
    ASSERT_EQ(months.Count(), 12);
    EXPECT_EQ(months.GetPeriod(7)->WeekCaption(), "Aug");
    EXPECT_EQ(months.GetPeriod(7)->Count(), 31);
    EXPECT_EQ(months.GetPeriod(8)->Count(), 30);
    EXPECT_EQ(months.GetPeriod(9)->Count(), 9);
}

TEST_F(MatingSpreadTest, AYearRoundYearOpensWithAShortUncaptionedWeek) {
    m_mob->SetCalvingYearRound(true);
    TDairyMating& mating = addMating();
    // Calendar weeks run from Sunday to Saturday, so the first one holds just Wednesday to
    // Saturday, January 1 to 4. The other 362 days of the leap year make 51 full weeks and 5 days
    // over, giving 1 + 51 + 1 = 53 periods, with the short ones at both ends left without a week
    // number.
    mating.SetCalvingDate(date(2020, 3, 4));  // 2020 begins on a Wednesday
    ASSERT_EQ(mating.CalvingYear(), 2020);
    EXPECT_EQ(mating.Spread().Records().Count(), 365);  // dated 0 when made
    TMatingPeriodList& weeks = mating.Spread().Weeks();
    TMatingPeriod& first = *weeks.GetPeriod(0);
    EXPECT_EQ(first.DayCount(), 4);
    EXPECT_EQ(first.WeekCaption(), "");
    EXPECT_EQ(first.DateCaption(), "Jan 1-4*");
    EXPECT_EQ(weeks.GetPeriod(1)->WeekCaption(), "1");
    EXPECT_EQ(weeks.GetPeriod(1)->DayCount(), 7);
    EXPECT_EQ(weeks.Last()->EndDate(), static_cast<std::int32_t>(date(2020, 12, 31)));
    EXPECT_EQ(weeks.Last()->WeekCaption(), "");
    EXPECT_EQ(weeks.GetPeriod(51)->WeekCaption(), "51");
    EXPECT_EQ(weeks.Count(), 53);
}

// Setting 14 on a week with one record of 3 creates the six absent days and gives all seven 14 / 7
// = 2. The old 3 is replaced, not added to.
TEST_F(MatingSpreadTest, APeriodsCalvingPctSpreadsOverItsDaysMakingMissingOnes) {
    TMatingSpread& spread = spreadOf({{0, 3}});
    TMatingPeriod& week = *spread.Weeks().GetPeriod(0);
    EXPECT_EQ(week.MissingCount(), 6);
    week.SetCalvingPct(14);
    ASSERT_EQ(spread.Records().Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(spread.Records().Record(i)->CalvingPct(), 2, 1e-4);
    EXPECT_NEAR(spread.Weeks().GetPeriod(0)->CalvingPct(), 14, 1e-3);
    EXPECT_EQ(spread.Weeks().GetPeriod(0)->MissingCount(), 0);
}

TEST_F(MatingSpreadTest, ACalendarWeekAcrossThePscSpreadsOnlyFromThePsc) {
    m_mob->SetCalvingYearRound(true);
    TDairyMating& mating = addMating();
    // The week around this Wednesday starts on Sunday, day -3, and ends on Saturday, day 3. Four
    // of its days, 0 to 3, can calve, so 12 becomes 3 on each of them, while the three earlier
    // days get records with 0.
    mating.SetCalvingDate(date(2020, 7, 15));  // a Wednesday
    TMatingRecordList& records = mating.Spread().Records();
    records.Clear();
    TMatingPeriod& week = *mating.Spread().Weeks().FindByDay(mating.PSC());
    ASSERT_EQ(week.StartDay(), -3);
    week.SetCalvingPct(12);
    EXPECT_EQ(records.Count(), 7);
    for (int i = 0; i < records.Count(); ++i) {
        const TMatingRecord& record = *records.Record(i);
        EXPECT_NEAR(record.CalvingPct(), record.Day() < 0 ? 0 : 3, 1e-4) << record.Day();
    }
    // This week lies wholly before the start of calving, so it has no day to take the 10 and no
    // records are made.
    TMatingPeriod& before = *mating.Spread().Weeks().FindByDay(mating.PSC() - 7);
    before.SetCalvingPct(10);
    EXPECT_EQ(records.Count(), 7);
}

TEST_F(MatingSpreadTest, SetAIGivesTheFirstWeeksOneMethodAndTheRestNaturalMating) {
    TMatingSpread& spread = *static_cast<TMatingSpread*>(spreads().AddItem());
    TMatingPeriodList& weeks = spread.Weeks();
    // The first argument is the number of weeks and the second picks sexed semen over ordinary AI,
    // so weeks 0 to 2 are wholly btSS and the btAI share stays 0 throughout.
    weeks.SetAI(3, true);
    for (int w = 0; w < 10; ++w) {
        const TMatingPeriod& week = *weeks.GetPeriod(w);
        EXPECT_EQ(week.GetPctByMethod(static_cast<int>(TBreedingType::btSS)), w < 3 ? 100 : 0) << w;
        EXPECT_EQ(week.GetPctByMethod(static_cast<int>(TBreedingType::btAI)), 0) << w;
        EXPECT_EQ(week.GetPctByMethod(static_cast<int>(TBreedingType::btNM)), w < 3 ? 0 : 100) << w;
    }
    EXPECT_TRUE(spread.Weeks().SexedSemen());
    EXPECT_EQ(spread.Weeks().WeeksAI(), 3);
    // Week 4 was all natural mating. Giving 40 to AI takes it from the natural share, leaving 60,
    // so the methods still add up to 100.
    spread.Weeks().GetPeriod(4)->SetPctByMethod(static_cast<int>(TBreedingType::btAI), 40);
    EXPECT_EQ(spread.Weeks().GetPeriod(4)->GetPctByMethod(static_cast<int>(TBreedingType::btNM)),
              60);
}

// The median numbers weeks from 1, and moves half a week on when half the calvings are reached
// exactly at a week's end: 20 of 40 after week 2 gives 2.5. The mean places a week's calvings at
// its middle, so 10 then 30 gives (10 * 0.5 + 30 * 1.5) / 40 = 1.25.
TEST_F(MatingSpreadTest, MedianMeanAndSixWeekRate) {
    const struct {
        const char* name;
        std::vector<std::pair<int, float>> days;
        float median, mean, sixWeeks;
    } cases[] = {
        {"four even weeks", {{0, 10}, {7, 10}, {14, 10}, {21, 10}}, 2.5f, 2.0f, 40},
        {"ten then thirty", {{0, 10}, {7, 30}}, 2.0f, 1.25f, 40},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TMatingPeriodList& weeks = spreadOf(row.days).Weeks();
        EXPECT_EQ(weeks.Median(), row.median);
        EXPECT_FLOAT_EQ(weeks.Mean(), row.mean);
        EXPECT_FLOAT_EQ(weeks.SixWeekRate(), row.sixWeeks);
        EXPECT_EQ(weeks.Count1(), static_cast<int>(row.days.size()));
    }
    // With no records there is nothing to halve, and the median is 0.
    EXPECT_EQ(spreadOf({}).Weeks().Median(), 0);
}

// Shares set by the week are spread over seven days: half is met only to within rounding.
TEST_F(MatingSpreadTest, AWeeklyPatternReachingHalfAtAWeeksEndHasAHalfWeekMedian) {
    // 20 + 10 + 20 reaches 50 of 100 at the end of week 3, so the expected median is 3.5. A strict
    // comparison with half could land on 3 or 4 instead, depending on how the sevenths round.
    const float shares[] = {20, 10, 20, 50};
    std::vector<std::pair<int, float>> days;
    for (int day = 0; day < 28; ++day) days.emplace_back(day, shares[day / 7] / 7);
    EXPECT_EQ(spreadOf(days).Weeks().Median(), 3.5f);
}

TEST_F(MatingSpreadTest, CompleteToFillsTheDaysOfTheFirstPeriods) {
    TMatingSpread& spread = spreadOf({{0, 5}, {9, 5}});
    // The argument is the index of the last period to fill, inclusive: periods 0 and 1 cover days
    // 0 to 13, so 12 records join the two already there.
    spread.Weeks().CompleteTo(1);
    EXPECT_EQ(spread.Records().Count(), 14);
    EXPECT_EQ(spread.Weeks().GetPeriod(1)->MissingCount(), 0);
}

// The legacy form of a template by version: the old template before 6510, the named form after.
TEST_F(MatingSpreadTest, OldTemplatesReadTheirWeeklyPercentages) {
    const struct { std::int16_t version; } cases[] = {{6313}, {6314}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        s.WriteInt32(3);
        s.Write("Old", 3);
        // The percentages are read as whole numbers, 9.6 as 10 and 20.4 as 20. The zero weeks at
        // the end make no records, which leaves 2 * 7 = 14 days.
        std::vector<float> weekly = {9.6f, 20.4f, 0, 0};
        // From 6314 the weekly values follow their own count and a double comes after them; 6313
        // has a fixed run of 24 values and neither of those. The trailing byte, read as the system
        // flag, is common to both.
        if (row.version >= 6314) {
            s.WriteInt32(static_cast<std::int32_t>(weekly.size()));
            for (float v : weekly) s.WriteSingle(v);
            s.WriteDouble(43000);
        } else {
            weekly.resize(24, 0);
            for (float v : weekly) s.WriteSingle(v);
        }
        s.WriteUInt8(1);
        s.Seek(0);
        TMatingSpread& spread = *static_cast<TMatingSpread*>(spreads().AddItem());
        {
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            spread.ReadStream(s);
        }
        // Nothing may be left over: a wrong layout for the version would leave bytes behind or
        // misread the flag.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(spread.Name(), "Old");
        EXPECT_TRUE(spread.System());
        ASSERT_EQ(spread.Records().Count(), 14);
        EXPECT_EQ(spread.Records().Record(13)->Day(), 13);
        EXPECT_NEAR(spread.Weeks().GetPeriod(0)->CalvingPct(), 10, 1e-3);
        EXPECT_NEAR(spread.Weeks().GetPeriod(1)->CalvingPct(), 20, 1e-3);
    }
}

// Sends one spread through the stream, Assign and JSON. Name, flag, days and method are checked
// singly for the first two, then the records' JSON is compared whole to catch other differences.
TEST_F(MatingSpreadTest, EveryFormRoundTrips) {
    TMatingSpread& spread = spreadOf({{0, 10}, {3, 20}});
    spread.SetName("Mine");
    spread.SetSystem(true);
    // Moves one record away from natural mating, so a copy that dropped the method shares and fell
    // back to natural mating would be noticed.
    spread.Records().Record(1)->Methods().SetTo100Pct(TBreedingType::btAI);
    MemoryStream legacy;
    spread.WriteStream(legacy);
    legacy.Seek(0);
    TMatingSpread& fromLegacy = *static_cast<TMatingSpread*>(spreads().AddItem());
    fromLegacy.ReadStream(legacy);
    EXPECT_EQ(legacy.Remaining(), 0u);
    TMatingSpread& fromTagged = *static_cast<TMatingSpread*>(spreads().AddItem());
    fromTagged.Assign(spread);
    for (TMatingSpread* copy : {&fromLegacy, &fromTagged}) {
        EXPECT_EQ(copy->Name(), "Mine");
        EXPECT_TRUE(copy->System());
        ASSERT_EQ(copy->Records().Count(), 2);
        EXPECT_EQ(copy->Records().Record(1)->Day(), 3);
        EXPECT_EQ(copy->Records().Record(1)->Methods().AI().Pct(), 100);
        EXPECT_EQ(copy->Records().ToJSON(), spread.Records().ToJSON());
    }
    MemoryStream json;
    const std::string text = spread.ToJSON();
    json.Write(text.data(), text.size());
    json.Seek(0);
    TMatingSpread& fromJson = *static_cast<TMatingSpread*>(spreads().AddItem());
    fromJson.ReadJSON(json);
    EXPECT_EQ(fromJson.ToJSON(), text);
    EXPECT_EQ(fromJson.ToXML("Spread"), spread.ToXML("Spread"));
}

}  // namespace
}  // namespace verdane::test
