/*
 * Checks the daily records of a mating spread: how submission, conception and method shares
 * combine into calving percentages, animal numbers, female share and cost, and how records are
 * read and written in old and new formats. Spreads come either from the farm's templates or from a
 * mating event, which adds animals, dates and prices. A record can hold its values and methods
 * itself or have separate objects made for them on request, and the later tests run both forms
 * side by side. Numbers are balanced over the whole list when one is asked for, and a change to a
 * record marks them stale.
 */
#include "herd/MatingRecord.h"

#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "MobTestSupport.h"
#include "finance/ExpensePlanList.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace verdane::test {
namespace {

// Offers two sources of records: template spreads belonging to the farm, and the spread of a
// mating event in the mob. Each call to templateSpread or addMating makes a new one, so records
// from separate calls do not affect each other.
class MatingRecordTest : public MobFixture {
protected:
    // A template spread of the farm: no PSC, 100 cows.
    TMatingSpread& templateSpread() {
        // The farm's list owns the spread. It comes with default records, so tests can use
        // Record(0) at once, and those that need an exact set clear it first.
        return *static_cast<TMatingSpread*>(m_farm.MatingSpreads().AddItem());
    }
    // A template whose records are given by day and calving %, natural mating at 100 %
    // conception so that the calving % is exactly the submission.
    TMatingSpread& spreadOf(const std::vector<std::pair<int, float>>& days) {
        TMatingSpread& spread = templateSpread();
        spread.Records().Clear();
        for (auto [day, pct] : days) {
            TMatingRecord& record = *spread.Records().Add();
            record.SetDay(day);
            // Without an entered rate the farm's own conception rate would apply and the calving %
            // would be lower than the submission.
            record.Methods().NM().SetConcPct(100);
            record.SetSubmPct(pct);
        }
        return spread;
    }
    TDairyMating& addMating() {
        return static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
    }
    static std::vector<float> calvingPcts(const TMatingRecordList& list) {
        std::vector<float> result;
        for (int i = 0; i < list.Count(); ++i) result.push_back(list.Record(i)->CalvingPct());
        return result;
    }
};

// Natural mating takes up the difference to 100. With AI 50 and NM 30, the missing 20 raise NM to
// 50; with both at 100, the surplus 100 takes NM to 0 and leaves the AI share alone.
TEST_F(MatingRecordTest, BalanceMethodsFillsOrTakesFromNaturalMatingFirst) {
    const struct {
        const char* name;
        float ai, nm, expectedNm;
    } cases[] = {{"shortfall", 50, 30, 50}, {"excess", 100, 100, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TMatingRecord& record = *templateSpread().Records().Record(0);
        record.Methods().AI().SetPct(row.ai);
        record.Methods().NM().SetPct(row.nm);
        record.BalanceMethods(TBreedingType::btAI);
        EXPECT_EQ(record.Methods().NM().Pct(), row.expectedNm);
        EXPECT_EQ(record.Methods().AI().Pct(), row.ai);
        EXPECT_EQ(record.Methods().TotalPct(), 100);
    }
}

// Indexes run from 0 to 3 and one past the end gives null, whereas GetByType returns a reference.
TEST_F(MatingRecordTest, MethodsAreFoundByIndexAndTypeAndClampTheirValues) {
    TMatingRecord& record = *templateSpread().Records().Record(0);
    TMatingMethods4& methods = record.Methods();
    EXPECT_EQ(methods.GetByIndex(0), &methods.AI());
    EXPECT_EQ(methods.GetByIndex(1), &methods.SS());
    EXPECT_EQ(methods.GetByIndex(3), &methods.NM());
    EXPECT_EQ(methods.GetByIndex(4), nullptr);
    EXPECT_EQ(&methods.GetByType(TBreedingType::btSS), &methods.SS());
    EXPECT_EQ(&methods.GetByType(TBreedingType::btET), &methods.ET());
    methods.ET().SetPct(120);
    EXPECT_EQ(methods.ET().Pct(), 100);
    methods.ET().SetPct(-5);
    EXPECT_EQ(methods.ET().Pct(), 0);
    // A method without a rate of its own answers with the farm's. Entering one, even one cut from
    // 130 to 100, makes it exist, and clearing it brings the farm's rate back.
    EXPECT_FALSE(methods.ET().ConcPctExists());
    EXPECT_EQ(methods.ET().ConcPct(), m_farm.Breeding().ET().ConceptionPct());
    methods.ET().SetConcPct(130);
    EXPECT_TRUE(methods.ET().ConcPctExists());
    EXPECT_EQ(methods.ET().ConcPct(), 100);
    methods.ET().ClearConcPct();
    EXPECT_EQ(methods.ET().ConcPct(), m_farm.Breeding().ET().ConceptionPct());
    // Submission is limited at the top alone: 140 becomes 100, while -3 is kept as given. Method
    // shares, in contrast, are limited at both ends.
    record.SetSubmPct(140);
    EXPECT_EQ(record.SubmPct(), 100);
    record.SetSubmPct(-3);
    EXPECT_EQ(record.SubmPct(), -3);
}

TEST_F(MatingRecordTest, CalvingPctMovesTheSubmissionThenTheConceptionRate) {
    // The figures below rest on this rate, so the test stops here if the farm's default differs.
    ASSERT_EQ(m_farm.Breeding().AI().ConceptionPct(), 60);
    TMatingRecord& record = *templateSpread().Records().Record(0);
    record.Methods().SetTo100Pct(TBreedingType::btAI);
    // Calving is submission times conception, so 6 % at 60 % conception needs a submission of 10
    // %.
    record.SetCalvingPct(6);
    EXPECT_FLOAT_EQ(record.SubmPct(), 10);
    EXPECT_FLOAT_EQ(record.CalvingPct(), 6);
    // 90 % at 60 % conception would need a submission of 150 %. Submission stops at 100 and the
    // conception rate is raised to 90, which then counts as entered for this record.
    record.SetCalvingPct(90);
    EXPECT_EQ(record.SubmPct(), 100);
    EXPECT_FLOAT_EQ(record.Methods().AI().ConcPct(), 90);
    EXPECT_TRUE(record.Methods().AI().ConcPctExists());
    EXPECT_FLOAT_EQ(record.CalvingPct(), 90);
    EXPECT_EQ(record.Methods().AI().Pct(), 100);
}

TEST_F(MatingRecordTest, FemalePctWeighsTheFarmsMethodsByConception) {
    TMatingRecord& record = *templateSpread().Records().Record(0);
    record.Methods().SetTo100Pct(TBreedingType::btSS);
    // With a single method in use, the female share is that method's own, whatever its conception
    // rate.
    EXPECT_FLOAT_EQ(record.FemalePct(), 90);
    record.Methods().NM().SetPct(50);
    record.Methods().SS().SetPct(50);
    record.Methods().NM().SetConcPct(60);
    record.Methods().SS().SetConcPct(30);
    // 50 x 0.6 x 0.5 + 50 x 0.3 x 0.9 = 15 + 13.5 over a blended conception of 45.
    EXPECT_FLOAT_EQ(record.FemalePct(), 28.5f * 100 / 45);
    record.Methods().SetTo100Pct(TBreedingType::btNM);
    // A blended conception of zero would be a division by zero; the answer is 0 instead.
    record.Methods().NM().SetConcPct(0);
    EXPECT_EQ(record.FemalePct(), 0);
}

// Reconcile works in day order on the running sum. 60 + 30 makes 90, so the third day's 20 is cut
// to the 10 that are left and the fourth day gets nothing.
TEST_F(MatingRecordTest, ReconcileCapsTheRunningCalvingPctAtAHundred) {
    TMatingSpread& spread = spreadOf({{0, 60}, {1, 30}, {2, 20}, {3, 10}});
    spread.Records().Reconcile();
    const std::vector<float> pcts = calvingPcts(spread.Records());
    const std::vector<float> expected = {60, 30, 10, 0};
    ASSERT_EQ(pcts.size(), expected.size());
    for (std::size_t i = 0; i < pcts.size(); ++i) EXPECT_NEAR(pcts[i], expected[i], 1e-4) << i;
}

// Each day stands for 0.5 of 100 cows. The first 0.5 rounds to 0 and carries 0.5, the second comes
// to 1 and carries nothing, and the pattern repeats, so the total is right to within a cow.
TEST_F(MatingRecordTest, ExpectedNumbersRoundWithACarryHalvesToEven) {
    TMatingSpread& spread = spreadOf({{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}});
    TMatingRecordList& list = spread.Records();
    // Numbers are not kept up to date on each change. Asking a record for its number works them
    // out for the list, which is then intact until something changes.
    ASSERT_FALSE(list.NumbersIntact());
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.Record(i)->Number());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 1, 0, 1}));
    EXPECT_TRUE(list.NumbersIntact());
    // 1 % of 100 cows. The list is stale right after the change, and the read that follows
    // balances it again.
    list.Record(0)->SetSubmPct(1);
    EXPECT_FALSE(list.NumbersIntact());
    EXPECT_EQ(list.Record(0)->Number(), 1);
}

// 100 mated with 10 % fixed as empty must leave 90 in calf, whether the records add up to more
// (100 %) or less (50 %).
TEST_F(MatingRecordTest, AFixedEmptyRateTrimsOrTopsUpToItsTarget) {
    for (float calving : {100.0f, 50.0f}) {
        SCOPED_TRACE(calving);
        TDairyMating& mating = addMating();
        mating.SetNumMated(100);
        mating.SetUseFixedEmptyPct(true);
        mating.SetFixedEmptyPct(10);
        TMatingRecordList& list = mating.Spread().Records();
        const float each = calving / static_cast<float>(list.Count());
        for (int i = 0; i < list.Count(); ++i) list.Record(i)->SetCalvingPct(each);
        std::int32_t total = 0;
        // The whole numbers must add up to exactly 90, so rounding by record may not lose or gain
        // an animal.
        for (int i = 0; i < list.Count(); ++i) total += list.Record(i)->Number();
        EXPECT_EQ(total, 90);
        EXPECT_EQ(mating.Spread().TargetMax(), 90);
        EXPECT_EQ(mating.Spread().TargetMin(), 90);
    }
}

TEST_F(MatingRecordTest, DefaultPatternsAndResets) {
    TMatingRecordList& list = templateSpread().Records();
    list.Clear();
    list.SetToDefaultPattern(true);
    ASSERT_EQ(list.Count(), 365);
    // The same submission every day of a year, chosen so that at 60 % conception the calving adds
    // up to 100 %: about 0.457 * 0.6 * 365.
    EXPECT_FLOAT_EQ(list.Record(200)->SubmPct(), 100.0f / (365 * 0.6f));
    EXPECT_EQ(list.Record(0)->Methods().NM().Pct(), 100);
    list.ZeroAll();
    EXPECT_EQ(list.MaxPct(), 0);
    // Replaces the whole list with a single record on day 0. Full submission at the 60 % seen
    // above would fall short of 100 % calving, so a conception rate has to be entered.
    list.SetToAllCalveOnFirstDay();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Record(0)->Day(), 0);
    EXPECT_EQ(list.Record(0)->CalvingPct(), 100);
    EXPECT_TRUE(list.Record(0)->Methods().NM().ConcPctExists());
}

TEST_F(MatingRecordTest, RebuildPercentagesTurnsWrittenBackCountsIntoShares) {
    TMatingRecordList& list = templateSpread().Records();
    list.Clear();
    TMatingRecord& record = *list.Add();
    // Sums as written back by a count of animals: 20 in total, 15 of them by AI and 5 by natural
    // mating, each share sum weighted by 100 and each conception sum by the 20 animals.
    record.Total = 20;
    record.Methods().AI().FTot = 15 * 100;
    record.Methods().NM().FTot = 5 * 100;
    record.Methods().AI().FConcTot = 20 * 60;
    record.Methods().NM().FConcTot = 20 * 60;
    // With no animals to divide by, the record is left as it was, still fully natural mating.
    list.RebuildPercentages(0);
    EXPECT_EQ(record.Methods().NM().Pct(), 100);
    // Of the 20, 1500 / 20 gives 75 % AI and 500 / 20 gives 25 % natural mating, and 20 out of 80
    // is a calving of 25 %. The AI conception comes to 1200 / 20 = 60, the farm's own rate, so it
    // is not stored as entered.
    list.RebuildPercentages(80);
    EXPECT_FLOAT_EQ(record.Methods().AI().Pct(), 75);
    EXPECT_FLOAT_EQ(record.Methods().NM().Pct(), 25);
    EXPECT_FLOAT_EQ(record.CalvingPct(), 25);
    EXPECT_FALSE(record.Methods().AI().ConcPctExists());
}

TEST_F(MatingRecordTest, MethodSumsPassToTheMethodsMadeLaterAndDropToZero) {
    TMatingRecordList& list = templateSpread().Records();
    list.Clear();
    TMatingRecord& made = *list.Add();
    // Arguments are the method's index, its share sum and its conception sum. Sums pile up in the
    // record until Methods() makes the objects, which take them over: 1500 + 100 = 1600 and 1100 +
    // 50 = 1150.
    made.AddMethodSums(0, 1500, 1100);
    made.AddMethodSums(0, 100, 50);
    made.AddMethodSums(3, 500, 300);
    EXPECT_EQ(made.Methods().AI().FTot, 1600);
    EXPECT_EQ(made.Methods().AI().FConcTot, 1150);
    EXPECT_EQ(made.Methods().NM().FTot, 500);
    // The objects exist by now, so this has to reach them and not a store in the record that
    // nobody reads again: 300 + 20 = 320.
    made.AddMethodSums(3, 10, 20);
    EXPECT_EQ(made.Methods().NM().FConcTot, 320);
    made.DropMethodSums();
    EXPECT_EQ(made.Methods().AI().FTot, 0);
    EXPECT_EQ(made.Methods().NM().FConcTot, 0);
    // Dropped before the methods are made, they are made with none.
    TMatingRecord& held = *list.Add();
    held.AddMethodSums(1, 700, 600);
    held.DropMethodSums();
    // Dropping sums must not make the method objects as a side effect. The call to Methods() on
    // the next line does make them.
    EXPECT_FALSE(held.methodsMade());
    EXPECT_EQ(held.Methods().SS().FTot, 0);
    EXPECT_EQ(held.Methods().SS().FConcTot, 0);
}

TEST_F(MatingRecordTest, CostPricesServicesAtTheNearestExpenseYear) {
    TDairyMating& mating = addMating();
    mating.SetEventDate(date(2020, 10, 1));
    mating.SetNumMated(100);
    TMatingRecordList& list = mating.Spread().Records();
    list.Clear();
    TMatingRecord& record = *list.Add();
    // The method is set first because SetCalvingPct works the submission out from the conception
    // rate in force: 12 / 0.6 gives 20.
    record.Methods().SetTo100Pct(TBreedingType::btAI);
    record.SetCalvingPct(12);
    // Prices come from the plan's expenses, so default expense plans are made before any cost is
    // asked for.
    m_farm.ExpensePlans().EnsureDefaultPlans();
    ASSERT_NE(m_farm.Plan()->ExpensePlan(), nullptr);
    // 12 cows in calf at 60 % conception took 20 services at 25 each.
    EXPECT_NEAR(record.Cost(), 20 * 25, 1e-3);
    EXPECT_NEAR(list.Cost(), 20 * 25, 1e-3);
    TMatingRecord& outside = *templateSpread().Records().Record(0);
    // A template belongs to no mating, and its records cost nothing.
    EXPECT_EQ(outside.Cost(), 0);
}

// Legacy record layouts by version: the AI flag before 6389, methods from 6389 (NM from 6390),
// flagless conception rates 6390-6393, days from 6513.
struct LegacyRecord {
    float submPct;
    bool ai;
    // Writes one record in the layout of version v. No day is written, so a reader has to number
    // the days itself.
    void write(MemoryStream& s, std::int16_t v) const {
        if (v < 6389) s.WriteUInt8(ai ? 1 : 0);
        s.WriteSingle(submPct);
        // One method's part: the share, then from 6390 to 6393 a bare conception rate, and from
        // 6394 a byte of 1 ahead of the rate to say that one is entered.
        auto method = [&](float pct, float conc) {
            s.WriteSingle(pct);
            if (v >= 6390 && v <= 6393) s.WriteSingle(conc);
            if (v >= 6394) {
                s.WriteUInt8(1);
                s.WriteSingle(conc);
            }
        };
        // AI comes first, then two methods with no share. In 6389 natural mating is not in the
        // file, so for a record without AI the shares written add up to 0.
        if (v >= 6389) {
            method(ai ? 100 : 0, 70);
            method(0, 0);
            method(0, 0);
        }
        if (v >= 6390) {
            method(ai ? 0 : 100, 70);
            s.WriteSingle(1);
            s.WriteSingle(1);
        }
    }
};

// A weekly submission is spread evenly over seven days: 7 % becomes 1 % a day for days 0 to 6, and
// 14 % becomes 2 % a day for days 7 to 13. The versions chosen cover each change of layout before
// days were stored.
TEST_F(MatingRecordTest, WeeklyRecordsOfOldFilesBecomeSevenDailyOnes) {
    for (std::int16_t v : {6388, 6389, 6392, 6400, 6508}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        s.WriteInt32(2);
        LegacyRecord{7, false}.write(s, v);
        LegacyRecord{14, true}.write(s, v);
        s.Seek(0);
        TMatingRecordList& list = templateSpread().Records();
        {
            // The version decides which layout ReadStream expects, so it has to be set before the
            // read.
            ReadingFileScope scope;
            scope.SetVersion(v);
            list.ReadStream(s);
        }
        // Nothing may be left over: a field misjudged for one version would leave bytes here or
        // run out early.
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(list.Count(), 14);
        for (int d = 0; d < 14; ++d) {
            EXPECT_EQ(list.Record(d)->Day(), d);
            EXPECT_FLOAT_EQ(list.Record(d)->SubmPct(), d < 7 ? 1 : 2);
            EXPECT_EQ(list.Record(d)->Methods().AI().Pct(), d < 7 ? 0 : 100);
            // Also holds for 6389, where the reader has to supply the natural mating share that
            // the file does not carry.
            EXPECT_EQ(list.Record(d)->Methods().TotalPct(), 100);
        }
    }
}

// These versions wrote a rate for each method without saying whether the user entered it. The
// reader decides by comparison: 60 for AI equals the farm's rate and stays a default, while 55 for
// natural mating differs and counts as entered.
TEST_F(MatingRecordTest, ConceptionRatesOfTheFlaglessVersionsEqualToTheDefaultAreNotEntered) {
    MemoryStream s;
    s.WriteInt32(1);
    s.WriteSingle(10);
    for (float conc : {60.0f, 0.0f, 0.0f, 55.0f}) {
        // Just the first method gets the full share; the other three have none, yet a rate is
        // still read for them.
        s.WriteSingle(conc == 60 ? 100 : 0);
        s.WriteSingle(conc);
    }
    s.WriteSingle(1);
    s.WriteSingle(1);
    s.Seek(0);
    TMatingRecordList& list = templateSpread().Records();
    {
        ReadingFileScope scope;
        scope.SetVersion(6392);
        list.ReadStream(s);
    }
    ASSERT_EQ(list.Count(), 7);
    EXPECT_FALSE(list.Record(0)->Methods().AI().ConcPctExists());
    EXPECT_TRUE(list.Record(0)->Methods().NM().ConcPctExists());
    EXPECT_EQ(list.Record(0)->Methods().NM().ConcPct(), 55);
}

TEST_F(MatingRecordTest, LegacyCountsBeyondTheBytesLeftAreTheFileError) {
    for (std::int16_t v : {6388, 6400, 6513}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        // The count promises three records and the stream holds one, so the read must end in a
        // FileError and not in made-up records.
        s.WriteInt32(3);
        LegacyRecord{7, false}.write(s, v);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(v);
        TMatingRecordList& list = templateSpread().Records();
        EXPECT_THROW(list.ReadStream(s), FileError);
    }
}

TEST_F(MatingRecordTest, BinaryFormsLeaveOutRecordsWithoutCalvingJsonKeepsThem) {
    TMatingSpread& spread = spreadOf({{0, 10}, {1, 0}, {2, 5}});
    TMatingRecordList& list = spread.Records();
    // Taken before the binary write, because that write removes records from the list itself.
    const std::string json = spread.ToJSON();
    std::size_t days = 0;
    for (std::size_t at = json.find("\"day\""); at != std::string::npos;
         at = json.find("\"day\"", at + 1))
        ++days;
    EXPECT_EQ(days, 3u);
    EXPECT_EQ(list.Count(), 3);
    // Asked for while the list still has three records. It must equal the bytes written for two,
    // so Size has to leave out the same record that the write does.
    const std::size_t size = list.Size();
    MemoryStream s;
    list.WriteStream2(s);
    EXPECT_EQ(s.Size(), size);
    EXPECT_EQ(list.Count(), 2);
    s.Seek(0);
    TMatingSpread& copy = templateSpread();
    // Reading replaces the default records the new template came with.
    copy.Records().ReadStream2(s);
    ASSERT_EQ(copy.Records().Count(), 2);
    EXPECT_EQ(copy.Records().Record(1)->Day(), 2);
    EXPECT_EQ(copy.Records().Record(1)->SubmPct(), 5);
    MemoryStream legacy;
    // The older binary form leaves out a record without calving as well: one of the two is set to
    // 0, and the leading count says 1.
    copy.Records().Record(0)->SetSubmPct(0);
    copy.Records().WriteStream(legacy);
    legacy.Seek(0);
    EXPECT_EQ(legacy.ReadInt32(), 1);
}

// A record answers from values it holds until someone asks for its method objects. The same
// changes are made to both lists through the record's own setters, so a difference in any answer
// points to the two paths drifting apart.
TEST_F(MatingRecordTest, RecordsWhoseMethodsAreNotMadeAnswerAsRecordsWhoseMethodsAre) {
    // Two matings alike; the second's records make their method objects at once.
    TDairyMating& held = addMating();
    TDairyMating& made = addMating();
    for (TDairyMating* mating : {&held, &made}) {
        mating->SetEventDate(date(2020, 10, 1));
        mating->SetNumMated(100);
    }
    TMatingRecordList& values = held.Spread().Records();
    TMatingRecordList& objects = made.Spread().Records();
    ASSERT_EQ(values.Count(), objects.Count());
    ASSERT_GT(values.Count(), 20);
    // Called for its effect alone: it makes the method objects.
    for (int i = 0; i < objects.Count(); ++i) objects.Record(i)->Methods();
    for (TMatingRecordList* list : {&values, &objects}) {
        SCOPED_TRACE(list == &objects ? "objects" : "values");
        list->Record(3)->SetCalvingPct(4.5f);
        list->Record(5)->SetConcPct(71.0f);
        list->Record(6)->SetMethodsTo100Pct(TBreedingType::btAI);
        // Limited to 100 on the held path too, as checked further down.
        list->Record(6)->SetMethodConcPct(0, 130);
        list->Record(7)->SetMethodPct(1, 40);
        list->Record(7)->BalanceMethods(TBreedingType::btSS);
        TMatingRecord& written = *list->Record(9);
        written.Total = 20;
        // The sums go to the record in one list and to the method objects in the other. 1500 / 20
        // must give 75 either way.
        written.AddMethodSums(0, 15 * 100, 20 * 55);
        written.AddMethodSums(3, 5 * 100, 20 * 65);
        list->RebuildPercentages(80);
        list->Reconcile();
    }
    for (int i = 0; i < values.Count(); ++i) {
        SCOPED_TRACE(i);
        const TMatingRecord& a = *values.Record(i);
        const TMatingRecord& b = *objects.Record(i);
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(a.MethodPct(m), b.MethodPct(m)) << m;
            EXPECT_EQ(a.MethodConcPct(m), b.MethodConcPct(m)) << m;
        }
        EXPECT_EQ(a.SubmPct(), b.SubmPct());
        EXPECT_EQ(a.ConcPct(), b.ConcPct());
        EXPECT_EQ(a.FemalePct(), b.FemalePct());
        // Checked after the reads above, so it also shows that reading shares, rates and
        // percentages does not make the objects.
        EXPECT_FALSE(a.methodsMade());
    }
    EXPECT_FLOAT_EQ(values.Record(9)->MethodPct(0), 75);
    EXPECT_EQ(values.Record(6)->MethodConcPct(0), 100);

    // A change to a method the record holds reaches the list as the method's own would.
    values.Record(0)->Number();
    ASSERT_TRUE(values.NumbersIntact());
    values.Record(2)->SetMethodPct(2, 10);
    EXPECT_FALSE(values.NumbersIntact());
    values.Record(0)->Number();
    // The same value again is no change and must leave the numbers intact.
    values.Record(2)->SetMethodPct(2, 10);
    EXPECT_TRUE(values.NumbersIntact());

    // Made on request, the objects hold what the record held: the forms read alike.
    objects.Record(2)->SetMethodPct(2, 10);
    EXPECT_TRUE(values.ToJSON() == objects.ToJSON());
    // Writing JSON walks the methods and so makes the objects, which the values list had avoided
    // up to here.
    EXPECT_TRUE(values.Record(0)->methodsMade());
}

// The same comparison for the record's plain values, such as submission and day. Asking for a
// child by its ID is what makes their objects.
TEST_F(MatingRecordTest, RecordsHoldTheirValuesUntilTheirChildrenAreWalked) {
    // Two matings alike; the second's records make their value objects at once.
    TDairyMating& held = addMating();
    TDairyMating& made = addMating();
    for (TDairyMating* mating : {&held, &made}) {
        mating->SetEventDate(date(2020, 10, 1));
        mating->SetNumMated(100);
    }
    TMatingRecordList& values = held.Spread().Records();
    TMatingRecordList& objects = made.Spread().Records();
    ASSERT_EQ(values.Count(), objects.Count());
    // Remembered before the list can grow. A record added later by FindOrCreateByDay has not been
    // walked, so its objects are not expected to exist.
    const int walked = objects.Count();
    for (int i = 0; i < walked; ++i) objects.Record(i)->GetChildByID(4);
    for (TMatingRecordList* list : {&values, &objects}) {
        list->Record(3)->SetCalvingPct(4.5f);
        // Held values obey the same limit as objects: 130 is stored as 100.
        list->Record(4)->SetSubmPct(130);
        list->FindOrCreateByDay(90)->SetSubmPct(2);
        list->Record(5)->SetDay(120);
        list->RebuildPercentages(80);
        list->Reconcile();
    }
    ASSERT_EQ(values.Count(), objects.Count());
    for (int i = 0; i < values.Count(); ++i) {
        SCOPED_TRACE(i);
        const TMatingRecord& a = *values.Record(i);
        const TMatingRecord& b = *objects.Record(i);
        EXPECT_EQ(a.SubmPct(), b.SubmPct());
        EXPECT_EQ(a.Day(), b.Day());
        EXPECT_EQ(a.CalvingPct(), b.CalvingPct());
        EXPECT_FALSE(a.valuesMade());
        EXPECT_EQ(b.valuesMade(), i < walked);
    }
    EXPECT_EQ(values.Record(4)->SubmPct(), 100.0f);

    // A change of a value the record holds reaches the list as the value's own would.
    for (TMatingRecordList* list : {&values, &objects}) {
        SCOPED_TRACE(list == &objects ? "objects" : "values");
        TMatingRecord& record = *list->Record(2);
        list->Record(0)->Number();
        ASSERT_TRUE(list->NumbersIntact());
        // Writing back the value already there must not count as a change, for the submission or
        // for the day.
        record.SetSubmPct(record.SubmPct());
        record.SetDay(record.Day());
        EXPECT_TRUE(list->NumbersIntact());
        record.SetSubmPct(record.SubmPct() + 1);
        EXPECT_FALSE(list->NumbersIntact());
        // Balances the list again, as otherwise the day change below could not be told from the
        // submission change above.
        list->Record(0)->Number();
        record.SetDay(200);
        EXPECT_FALSE(list->NumbersIntact());
    }

    // Walked by a form, the objects hold what the record held: the forms read alike.
    const std::string json = values.ToJSON();
    EXPECT_EQ(json, objects.ToJSON());
    EXPECT_TRUE(values.Record(0)->valuesMade());

    // From a snapshot on, their changes are undone.
    TMatingRecord& record = *held.Spread().Records().Record(6);
    const float before = record.SubmPct();
    const std::int32_t day = record.Day();
    m_farm.SaveSnapshot();
    // The mark is taken after the snapshot and before the changes, so undoing to it takes back
    // both of them. By now the JSON walk has made this record's objects.
    const double mark = UndoNow();
    record.SetSubmPct(before + 3);
    record.SetDay(300);
    m_farm.Undo(mark);
    EXPECT_EQ(record.SubmPct(), before);
    EXPECT_EQ(record.Day(), day);
}

TEST_F(MatingRecordTest, ReadingTheTaggedFormMakesNoObjectsAndReadsAsTheObjectsDo) {
    // Records of every kind of value: defaults, a calving %, entered conception rates (one of
    // them on a method with no share), shares by method, a submission above 100 and a late day.
    TMatingSpread& source = templateSpread();
    TMatingRecordList& records = source.Records();
    records.Record(3)->SetCalvingPct(4.5f);
    records.Record(4)->SetSubmPct(130);
    records.Record(5)->SetMethodsTo100Pct(TBreedingType::btAI);
    records.Record(5)->SetMethodConcPct(0, 72);
    // A rate on a method that has no share must survive the round trip as well.
    records.Record(6)->SetMethodConcPct(2, 55);
    records.Record(7)->SetMethodPct(1, 40);
    records.FindOrCreateByDay(90)->SetSubmPct(2);
    TMatingSpread& target = templateSpread();
    TMatingRecordList& into = target.Records();
    for (int i = 0; i < records.Count(); ++i) {
        SCOPED_TRACE(i);
        MemoryStream written;
        records.Record(i)->WriteStream2(written);
        // Read into a record holding its values and into one whose objects are made; both
        // start from a record that differs from the written one, in a list whose numbers are
        // balanced, so that each read is a change.
        TMatingRecord& plain = *into.Add();
        // The plain reference is still used after this second Add, so the test relies on the list
        // leaving records in place as it grows.
        TMatingRecord& objects = *into.Add();
        objects.Methods();
        objects.GetChildByID(4);
        for (TMatingRecord* record : {&plain, &objects}) {
            // A day and a rate that none of the written records have. A field the read failed to
            // reset would keep them and show up in the comparison.
            record->SetDay(500);
            record->SetMethodConcPct(3, 10);
        }
        into.Record(0)->Number();
        ASSERT_TRUE(into.NumbersIntact());
        written.Seek(0);
        plain.ReadStream2(written);
        EXPECT_FALSE(into.NumbersIntact());
        // The same bytes are read twice, so the stream is rewound before each read.
        written.Seek(0);
        objects.ReadStream2(written);
        // Has to come before the loop below, which calls Methods() on this record and so makes its
        // objects.
        EXPECT_FALSE(plain.methodsMade());
        EXPECT_FALSE(plain.valuesMade());
        EXPECT_EQ(plain.SubmPct(), objects.SubmPct());
        EXPECT_EQ(plain.Day(), objects.Day());
        EXPECT_EQ(plain.SubmScaler(), objects.SubmScaler());
        EXPECT_EQ(plain.ConcScaler(), objects.ConcScaler());
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(plain.MethodPct(m), objects.MethodPct(m));
            EXPECT_EQ(plain.MethodConcPct(m), objects.MethodConcPct(m));
            EXPECT_EQ(plain.Methods().GetByIndex(m)->ConcPctExists(),
                      objects.Methods().GetByIndex(m)->ConcPctExists());
        }
        MemoryStream again;
        MemoryStream fromObjects;
        plain.WriteStream2(again);
        objects.WriteStream2(fromObjects);
        // Both records must write the very bytes they were read from, so neither form adds, drops
        // or alters a field on the way.
        EXPECT_EQ(again.Bytes(), written.Bytes());
        EXPECT_EQ(fromObjects.Bytes(), written.Bytes());

        // Cut short, the form fails alike either way.
        std::vector<std::uint8_t> cut = written.Bytes();
        // One byte missing at the end is the smallest cut, and the easiest for a reader to
        // overlook.
        cut.pop_back();
        TMatingRecord& plainCut = *into.Add();
        TMatingRecord& objectsCut = *into.Add();
        objectsCut.Methods();
        objectsCut.GetChildByID(4);
        // Separate streams, so that the second read starts at the beginning however far the first
        // one got before failing.
        MemoryStream first(cut);
        MemoryStream second(cut);
        EXPECT_ANY_THROW(plainCut.ReadStream2(first));
        EXPECT_ANY_THROW(objectsCut.ReadStream2(second));
    }
}

}  // namespace
}  // namespace verdane::test
