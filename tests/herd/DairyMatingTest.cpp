/*
 * Tests dairy mating events and the mating histories that hold them, from default submissions and
 * date arithmetic to the file forms. A mating can sit in the mob's event list, or in a history
 * such as that of the opening purchase, and several rules differ between the two, among them where
 * the number mated comes from and which date is the latest allowed. Legacy streams are written by
 * hand, field by field, and read inside a scope that sets the file version, since the version
 * decides which fields the reader expects. The later tests cover operations on a whole history:
 * lookup, copying, scaling and conversion.
 */
#include "herd/DairyMating.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "farm/FarmData.h"
#include "herd/BirthSpread.h"
#include "herd/DairyBreeding.h"
#include "herd/DestMobList.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Adds helpers to the mob fixture. The matings they return are owned by the event list or the
// history, so the tests hold them by reference and never delete them directly.
class DairyMatingTest : public MobFixture {
protected:
    // The date is set after the event has been added, so whatever the mating builds on creation is
    // built before it has this date.
    TDairyMating& addMating(double when = date(2020, 10, 20)) {
        auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
        mating.SetEventDate(when);
        return mating;
    }
    // Records of one day of the given calving % at 100 % natural conception.
    static void setCalving(TDairyMating& mating, float pct) {
        // With a single record at 100 % conception the calving percentage equals the submission
        // percentage, so a pct of 50 makes 50 % of the cows mated in calf.
        TMatingRecordList& records = mating.Spread().Records();
        records.Clear();
        TMatingRecord& record = *records.Add();
        record.Methods().NM().SetConcPct(100);
        record.SetSubmPct(pct);
    }
    TMatingHistory& initialMatings() { return events().Initial().Matings(); }
    // Returns the tagged form as a string so that two objects can be compared byte for byte with
    // one equality check.
    static std::string bytesOf(TUndoObject& object) {
        MemoryStream s;
        object.WriteStream2(s);
        return {reinterpret_cast<const char*>(s.Bytes().data()), s.Size()};
    }
};

TEST_F(DairyMatingTest, ANewSeasonalMatingSubmitsTheDefaultWeeklyPattern) {
    TDairyMating& mating = addMating();
    EXPECT_EQ(mating.EventType(), TMobEventType::etMate2);
    EXPECT_EQ(mating.SortOrder(), 20);
    EXPECT_EQ(mating.Description(), "Mating");
    EXPECT_EQ(mating.Caption(), "Mate 0");
    EXPECT_TRUE(mating.UseInitialNum());
    EXPECT_FALSE(mating.Mated());
    EXPECT_EQ(mating.SireBreed().Breed(), TBreedType::brFriesian1);
    TMatingRecordList& records = mating.Spread().Records();
    ASSERT_EQ(records.Count(), 70);
    // Percentages submitted per week, ten weeks of seven daily records. Each day gets a seventh of
    // its week, so a day in the first week has 12 / 7, about 1.71 %.
    const float weekly[] = {12, 25, 32, 28, 20, 17, 13, 10, 7, 3};
    for (int w = 0; w < 10; ++w) {
        float sum = 0;
        for (int i = 0; i < 7; ++i) {
            const TMatingRecord& record = *records.Record(7 * w + i);
            EXPECT_EQ(record.Day(), 7 * w + i);
            EXPECT_EQ(record.SubmPct(), weekly[w] / 7);
            // The first four weeks, days 0 to 27, are wholly artificial insemination; from day 28
            // on it is natural mating.
            EXPECT_EQ(record.Methods().AI().Pct(), 7 * w + i < 28 ? 100 : 0);
            EXPECT_EQ(record.Methods().NM().Pct(), 7 * w + i < 28 ? 0 : 100);
            sum += record.SubmPct();
        }
        // Seven rounded sevenths need not add up to the exact week, hence a tolerance here and
        // plain equality for the single days.
        EXPECT_NEAR(sum, weekly[w], 1e-4) << w;
    }
    // The submissions add to 167 %: at 60 % conception the records' calving % pass 100, but
    // no more cows are in calf than were mated.
    float calving = 0;
    // Adds the records without a cap: 167 % at 60 % conception is about 100.2 %. The assertion
    // after it makes sure the cap is really put to the test below.
    for (int i = 0; i < records.Count(); ++i) calving += records.Record(i)->CalvingPct();
    ASSERT_GT(calving, 100.0f);
    mating.SetNumMated(250);
    EXPECT_FLOAT_EQ(mating.Spread().InCalfPct(), 100.0f);
    EXPECT_EQ(mating.InCalfNum(), 250);
    EXPECT_EQ(mating.EmptyNum(), 0);
    EXPECT_EQ(mating.Spread().EmptyNumber(), 0);
    EXPECT_GE(mating.Spread().EmptyPct(), 0.0f);
}

TEST_F(DairyMatingTest, DatesFollowTheCalvingDate) {
    TDairyMating& mating = addMating();
    mating.SetCalvingDate(date(2021, 8, 1));
    // Setting the calving date moves the mating date, 279 days earlier. The last of the 70 daily
    // records is day 69, which is why calving ends 69 days after it starts.
    EXPECT_EQ(mating.MatingDate(), date(2021, 8, 1) - 279);
    EXPECT_EQ(mating.PSC(), static_cast<std::int32_t>(date(2021, 8, 1)));
    // Year times 100 plus the month, so August 2021 gives 202108.
    EXPECT_EQ(mating.CalvingMonthCode(), 202108);
    EXPECT_EQ(mating.CalvingCalMonth(), 8);
    EXPECT_EQ(mating.EndCalvingDate(), date(2021, 8, 1) + 69);
    EXPECT_EQ(mating.MaxDate(), m_farm.FarmCal()->Run()->EndDate());
    EXPECT_EQ(mating.MinDate(), IncMonth(mating.MaxDate(), -24));
    // The same August calving falls in year 2021 when the calving year starts in June, but in 2020
    // when it starts in September, because August then still belongs to the year before.
    m_mob->SetCalvingYearStart(6);
    EXPECT_EQ(mating.CalvingYear(), 2021);
    m_mob->SetCalvingYearStart(9);
    EXPECT_EQ(mating.CalvingYear(), 2020);
}

TEST_F(DairyMatingTest, InCalfNumbersRoundExactHalvesUp) {
    const struct {
        std::int32_t mated;
        float pct;
        std::int32_t inCalf, empty;
    } cases[] = {{0, 50, 0, 0}, {50, 50, 25, 25}, {5, 50, 3, 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mated);
        TDairyMating& mating = addMating();
        setCalving(mating, row.pct);
        mating.SetNumMated(row.mated);
        EXPECT_EQ(mating.InCalfNum(), row.inCalf);
        EXPECT_EQ(mating.EmptyNum(), row.empty);
    }
}

TEST_F(DairyMatingTest, AdjustEmptiesScalesOnlyWhenFewerWereMatedThanTheHerdHolds) {
    const struct {
        std::int32_t herd;
        float expected;
        // With 80 mated at 50 %, 40 cows are in calf, which is 40 % of a herd of 100. A herd of 60
        // first cuts the number mated to 60, so nothing is left to scale and 50 % stands.
        bool scaled;
    } cases[] = {{100, 40, true}, {60, 50, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.herd);
        TDairyMating& mating = addMating();
        setCalving(mating, 50);
        // A new mating starts with this flag on. It is cleared so that the number set next counts,
        // and so that the flag coming back on shows the scaling took place.
        mating.SetUseInitialNum(false);
        mating.SetNumMated(80);
        mating.SetMobCount(row.herd);
        // The run's own step: the number mated never exceeds the herd.
        if (mating.MobCount() < mating.NumMated()) mating.SetNumMated(mating.MobCount());
        mating.AdjustEmpties();
        EXPECT_NEAR(mating.Spread().InCalfPct(), row.expected, 1e-4);
        EXPECT_EQ(mating.UseInitialNum(), row.scaled);
        // Scaling changes the percentages and the flag but leaves the stored 80 as it was; the 60
        // comes from the cut above.
        EXPECT_EQ(mating.StoredNumMated(), row.scaled ? 80 : 60);
    }
}

TEST_F(DairyMatingTest, APurchasesMatingReportsThePurchasesNumber) {
    TPurchase& initial = events().Initial();
    initial.SetNumber(40);
    TDairyMating& carried = *initialMatings().AddMating();
    EXPECT_TRUE(carried.Historical());
    // The mating finds its purchase through the history that holds it, and that purchase's own
    // history must be the same object.
    EXPECT_EQ(&carried.CarryingAcquisition()->Matings(), &initialMatings());
    EXPECT_EQ(carried.NumMated(), 40);
    EXPECT_EQ(initialMatings().Number(), 40);
    initial.SetNumber(50);
    EXPECT_EQ(carried.NumMated(), 50);
    // Turning the flag off does not bring back an older figure: the mating keeps 50 and from then
    // on follows the purchase by scaling.
    carried.SetUseInitialNum(false);
    EXPECT_EQ(carried.NumMated(), 50);
    initial.SetNumber(100);
    EXPECT_EQ(carried.NumMated(), 100);  // scaled from 50 to 100
    // A negative number is refused and the old one stays, so the mating must not be rescaled
    // either.
    initial.SetNumber(-1);
    EXPECT_EQ(initial.Number(), 100);
    EXPECT_EQ(carried.NumMated(), 100);
    // The handler can veto a new number through its second argument. A vetoed change must leave
    // the mating at 100 as well, not just the purchase.
    initial.SetOnChangeNumber([](TAcquire&, bool& allow) { allow = false; });
    initial.SetNumber(10);
    EXPECT_EQ(carried.NumMated(), 100);
    // A carried mating can be no later than its purchase, whereas one in the event list may run to
    // the end of the farm's run.
    EXPECT_EQ(carried.MaxDate(), initial.EventDate());
    // A mating in the event list has no purchase behind it, so it reports the number it was given.
    TDairyMating& inList = addMating();
    inList.SetNumMated(7);
    EXPECT_EQ(inList.NumMated(), 7);
    EXPECT_FALSE(inList.Historical());
}

TEST_F(DairyMatingTest, GetAsHistPlacesTheBirthSpreadWeeksFromTheMaximumDate) {
    TDairyMating& carried = *initialMatings().AddMating();
    carried.SetEventDate(events().Initial().EventDate() - 100);
    // The weeks are set one at a time and add to 100 only after the second, so automatic
    // validation is off while they are incomplete.
    carried.SpreadNotUsed().SetAutoValidate(false);
    carried.SpreadNotUsed().SetPctByWeek(0, 60);
    carried.SpreadNotUsed().SetPctByWeek(1, 40);
    THist& hist = carried.GetAsHist(50);
    // (279 - 100) / 7 = 25.57 weeks to the first calving week.
    EXPECT_FLOAT_EQ(hist.Data(26), 30);
    EXPECT_FLOAT_EQ(hist.Data(27), 20);
    EXPECT_FLOAT_EQ(hist.Count(), 50);
    EXPECT_TRUE(hist.CenterBin());
    // Both calls return the same object, so a caller must not count on an earlier reference to
    // keep the figures for 50.
    EXPECT_EQ(&carried.GetAsHist(10), &hist);
}

TEST_F(DairyMatingTest, SwitchingToYearRoundDeletesMatingsAndTheOpeningOnes) {
    addMating();
    initialMatings().AddMating();
    // The opening mating is not part of the event list's count, so its removal has to be checked
    // through its own history.
    ASSERT_EQ(events().Count(), 1);
    m_mob->SetCalvingYearRound(true);
    EXPECT_EQ(events().Count(), 0);
    EXPECT_EQ(initialMatings().Count(), 0);
    TDairyMating& yearRound = addMating();
    EXPECT_EQ(yearRound.Spread().Records().Count(), 365);  // dated 0 when made
}

// The legacy mating body of a version, after the event head.
struct LegacyMating {
    // Decides which fields write() puts out. It has to match the version set in the
    // ReadingFileScope, or reader and bytes drift apart.
    std::int16_t version;
    void write(MemoryStream& s) const {
        const std::int16_t v = version;
        s.WriteInt32(0);
        s.WriteInt32(0);  // no name
        s.WriteDouble(EncodeDate(2020, 10, 20));
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);  // no comment
        if (v >= 6317) {
            s.WriteInt32(33);
            writeBirthSpread(s, v, {100});
        } else {
            // Fields that a reader has to step over. They hold 7 and not 0, so one taken for the
            // number mated would break the check that it is 0.
            for (int k = 0; k < 4; ++k) s.WriteInt32(7);
            s.WriteUInt8(1);
            s.WriteInt32(7);
        }
        if (v >= 6319) {
            s.WriteInt32(1);  // one weekly record of 40 % natural mating
            // Before 6389 a record is a byte and one single; from 6389 the byte is gone and three
            // more singles follow the first.
            if (v < 6389) s.WriteUInt8(0);
            s.WriteSingle(40);
            if (v >= 6389)
                for (int m = 0; m < 3; ++m) s.WriteSingle(0);
        }
    }
    // An opening purchase of three head in the 6316 layout, with its obsolete record.
    static void writePurchase6316(MemoryStream& s) {
        s.WriteInt32(0);
        s.WriteInt32(0);
        s.WriteDouble(EncodeDate(2020, 6, 1));
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
        s.WriteSingle(0);  // actual price, value only
        s.WriteUInt8(0);
        s.WriteSingle(0);  // fleece
        // The three head, which the test reads back to prove that the purchase after the mating
        // was found at the right position.
        s.WriteInt32(3);
        s.WriteUInt8(static_cast<std::uint8_t>(TPurchaseSrc::psInitial));
        s.WriteUInt8(1);
        s.WriteSingle(0.1f);
        s.WriteSingle(450);
        s.WriteSingle(5);
        s.WriteSingle(0.1f);
        for (int k = 0; k < 4; ++k) s.WriteInt32(0);
        writeBirthSpread(s, 6316, {100});
        s.WriteUInt8(0);
    }
    static void writeBirthSpread(MemoryStream& s, std::int16_t v, const std::vector<float>& weeks) {
        s.WriteInt32(0);
        // Versions after 6313 store a count, that many weeks and a double. Earlier ones store a
        // fixed 24 weeks with no count, so a shorter list is filled up with zeros.
        if (v > 6313) {
            s.WriteInt32(static_cast<std::int32_t>(weeks.size()));
            for (float w : weeks) s.WriteSingle(w);
            s.WriteDouble(0);
        } else {
            for (int i = 0; i < 24; ++i)
                s.WriteSingle(
                    i < static_cast<int>(weeks.size()) ? weeks[static_cast<std::size_t>(i)] : 0);
        }
        s.WriteUInt8(0);
    }
};

TEST_F(DairyMatingTest, AVersion6316MatingSkipsTheRetiredFieldsAndRebuildsItsRecords) {
    // The same mating body goes into two streams, one read as a carried history and one as an
    // event list, because the reader treats some fields differently in the two places.
    MemoryStream history;
    history.WriteInt32(1);
    LegacyMating{6316}.write(history);
    history.WriteUInt8(1);  // once a day
    history.WriteInt32(0);
    history.WriteInt32(0);
    history.Seek(0);
    MemoryStream list;
    list.WriteInt32(1);
    list.WriteUInt8(static_cast<std::uint8_t>(TMobEventType::etMate2));
    LegacyMating{6316}.write(list);
    LegacyMating::writePurchase6316(list);
    list.Seek(0);
    {
        // The version applies while this block runs, and both reads have to happen inside it.
        // Nothing left over in either stream shows that the retired fields were skipped at their
        // exact length.
        ReadingFileScope scope;
        scope.SetVersion(6316);
        events().ReadStream(list);
        EXPECT_EQ(list.Remaining(), 0u);
        initialMatings().ReadStream(history);
        EXPECT_EQ(history.Remaining(), 0u);
    }
    EXPECT_EQ(events().Initial().Number(), 3);
    ASSERT_EQ(initialMatings().Count(), 1);
    TDairyMating& carried = *initialMatings().GetMating(0);
    EXPECT_TRUE(carried.Mated());
    // The same bytes give a different flag by place: off for a mating carried by the purchase, on
    // for one in the event list.
    EXPECT_FALSE(carried.UseInitialNum());
    EXPECT_TRUE(initialMatings().OnceADay());
    EXPECT_FALSE(initialMatings().NumLact().Exists());
    EXPECT_EQ(carried.StoredNumMated(), 0);
    // The [100] birth spread over the first week, in place of the default submissions.
    EXPECT_NEAR(carried.Spread().InCalfPct(), 100, 1e-3);
    // The conception rate's 0.1 steps may overshoot a hair.
    EXPECT_NEAR(carried.Spread().Records().FindByDay(3)->CalvingPct(), 100.0f / 7, 0.05);
    // Day 3 lies in the first week and gets a seventh of 100 %, about 14.29; day 20 lies in the
    // third week, which the spread leaves empty.
    EXPECT_NEAR(carried.Spread().Records().FindByDay(20)->CalvingPct(), 0, 1e-3);
    ASSERT_EQ(events().Count(), 1);
    auto& inList = static_cast<TDairyMating&>(*events().GetEvent(0));
    EXPECT_TRUE(inList.UseInitialNum());
    EXPECT_TRUE(inList.Mated());
}

TEST_F(DairyMatingTest, LaterVersionsReadTheirGatedFields) {
    // The versions lie on different sides of the gates: 6319 is below all three, 6374 has the sire
    // breed but not the later two fields, and 6389 has the breed, the flag and the fixed empty
    // percentage.
    for (std::int16_t v : {6319, 6374, 6389}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        LegacyMating{v}.write(s);
        if (v >= 6364) s.WriteUInt8(static_cast<std::uint8_t>(TBreedType::brJersey1));
        if (v >= 6375) s.WriteUInt8(1);
        if (v >= 6385) s.WriteSingle(20);
        s.Seek(0);
        TDairyMating& mating = *initialMatings().AddMating();
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            mating.ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(mating.StoredNumMated(), 33);
        EXPECT_EQ(mating.UseInitialNum(), v >= 6375);
        EXPECT_EQ(mating.SireBreed().Breed(),
                  v >= 6364 ? TBreedType::brJersey1 : TBreedType::brFriesian1);
        EXPECT_EQ(mating.FixedEmptyPct(), v >= 6385 ? 20 : 0);
        // Below 6390 the birth spread replaces the stored records; the [100] week scaled by
        // the empty rate.
        EXPECT_NEAR(mating.Spread().InCalfPct(), v >= 6385 ? 80 : 100, 1e-3);
    }
}

TEST_F(DairyMatingTest, TheLegacyFormRoundTripsWithTheCalfListsStandingIn) {
    // Replaces the legacy bodies of the two calf lists for this test. The object is declared
    // before the override that uses it, so it is destroyed after it.
    EmptyLaterBodies bodies({"FCalvingMobFemale1", "FCalvingMobMale1"});
    LegacyBodiesOverride use(bodies);
    TDairyMating& mating = addMating();
    mating.SetNumMated(120);
    // These values differ from those of a new mating, for instance Mated, which starts off, and
    // UseInitialNum, which starts on. The copy can therefore not pass by keeping its defaults.
    mating.SetUseFixedEmptyPct(true);
    mating.SetFixedEmptyPct(12);
    mating.SetMated(true);
    mating.SetUseInitialNum(false);
    mating.SetComment("note");
    MemoryStream s;
    mating.WriteStream(s);
    s.Seek(0);
    TDairyMating& copy = addMating();
    copy.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(copy.StoredNumMated(), 120);
    EXPECT_TRUE(copy.UseFixedEmptyPct());
    EXPECT_EQ(copy.FixedEmptyPct(), 12);
    EXPECT_TRUE(copy.Mated());
    EXPECT_FALSE(copy.UseInitialNum());
    EXPECT_EQ(copy.Comment(), "note");
    EXPECT_EQ(copy.Spread().Records().ToJSON(), mating.Spread().Records().ToJSON());
}

TEST_F(DairyMatingTest, TheEventListReadsAndWritesMatingsInEveryForm) {
    TDairyMating& mating = addMating();
    mating.SetNumMated(90);
    mating.SetMated(true);
    events().Initial().SetNumber(5);
    initialMatings().AddMating()->SetNumMated(5);
    initialMatings().NumLact().SetValue(4);
    const std::string json = events().ToJSON();
    MemoryStream s;
    events().WriteStream2(s);
    const std::string tagged(reinterpret_cast<const char*>(s.Bytes().data()), s.Size());
    s.Seek(0);
    // A second dairy mob takes the data, so nothing already in the first one can hide a field that
    // was not read.
    TDairy& other = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    other.Events().ReadStream2(s);
    ASSERT_EQ(other.Events().Count(), 1);
    auto& read = static_cast<TDairyMating&>(*other.Events().GetEvent(0));
    EXPECT_EQ(read.StoredNumMated(), 90);
    EXPECT_EQ(other.Events().Initial().Matings().Count(), 1);
    EXPECT_EQ(other.Events().Initial().Matings().NumLact().Value(), 4);
    // Writing the copy again must give the same bytes and the same JSON, which covers the fields
    // not checked one by one above.
    EXPECT_EQ(bytesOf(other.Events()), tagged);
    EXPECT_EQ(other.Events().ToJSON(), json);
}

// Mating history -----------------------------------------------------------------------------

TEST_F(DairyMatingTest, FindByCalvingYearTakesTheLaterListedMating) {
    TMatingHistory& history = m_mob->FinalMatings();
    TDairyMating& first = *history.AddMating();
    TDairyMating& second = *history.AddMating();
    first.SetCalvingDate(date(2021, 3, 1));
    second.SetCalvingDate(date(2021, 5, 1));
    EXPECT_EQ(history.FindByCalvingYear(2021), &second);
    // The year already has a mating, so that one is returned and the date of 0 is not used.
    EXPECT_EQ(history.FindOrCreateByCalvingYear(2021, 0, true), &second);
    EXPECT_EQ(history.FindByCalvingYear(2022), nullptr);
    // Mated on 1 June 2021, this calves 279 days later on 7 March 2022, so it does belong to the
    // year asked for. The final argument asks for it cleared, with no weeks and no percentages.
    TDairyMating& made = *history.FindOrCreateByCalvingYear(2022, date(2021, 6, 1), true);
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(made.EventDate(), date(2021, 6, 1));
    EXPECT_EQ(made.SpreadNotUsed().Weeks(), 0);
    EXPECT_EQ(made.Spread().Records().MaxPct(), 0);
    history.SortByDate();
    EXPECT_EQ(history.GetMating(0), &first);
    EXPECT_EQ(history.GetMating(1), &second);
    EXPECT_EQ(history.GetMating(2), &made);
    history.MoveYear(1);
    // The mating date moves from 26 May 2020 to 26 May 2021, and 279 days on is 1 March 2022.
    EXPECT_EQ(first.CalvingDate(), date(2022, 3, 1));
    history.DeleteMating(&made);
    EXPECT_EQ(history.Count(), 2);
}

TEST_F(DairyMatingTest, AMatingMadeClearedMatchesOneMadeThenCleared) {
    for (const bool yearRound : {false, true}) {
        SCOPED_TRACE(yearRound);
        m_mob->SetCalvingYearRound(yearRound);
        TMatingHistory& history = m_mob->FinalMatings();
        // Both passes use the same history, so matings of the previous pass must go before the new
        // ones are compared.
        history.Clear();
        TDairyMating& cleared = *history.AddMating();
        cleared.SetEventDate(date(2021, 6, 1));
        cleared.SpreadNotUsed().SetAutoValidate(false);
        cleared.SpreadNotUsed().Clear();
        cleared.Spread().Records().ZeroAll();
        const TDairyMating& made =
            *history.FindOrCreateByCalvingYear(cleared.CalvingYear() + 1, date(2021, 6, 1), true);
        ASSERT_NE(&made, &cleared);
        EXPECT_EQ(made.Spread().Records().Count(), yearRound ? 365 : 70);
        std::string want, got;
        cleared.Spread().Records().WriteJSON(want, "Records", 0, "", "M");
        made.Spread().Records().WriteJSON(got, "Records", 0, "", "M");
        EXPECT_EQ(got, want);
        want.clear();
        got.clear();
        cleared.SpreadNotUsed().WriteJSON(want, "SpreadNotUsed", 0, "", "M");
        made.SpreadNotUsed().WriteJSON(got, "SpreadNotUsed", 0, "", "M");
        EXPECT_EQ(got, want);
    }
}

TEST_F(DairyMatingTest, AssignWithWrapCopiesFromAYearBeforeTheRunStart) {
    TMatingHistory& source = m_mob->FinalMatings();
    const double start = m_farm.FarmCal()->Run()->StartDate();
    // With one year of wrap, the mating 20 months before the start is copied and the one 8 months
    // before it is not, as that lies within the last year.
    source.AddMating()->SetEventDate(IncMonth(start, -20));
    source.AddMating()->SetEventDate(IncMonth(start, -8));
    source.SetOnceADay(true);
    source.SetNumber(77);
    TMatingHistory& target = initialMatings();
    // A mating already in the target, to show that assigning replaces the contents instead of
    // adding to them.
    target.AddMating();
    target.AssignWithWrap(source, 1);
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target.GetMating(0)->EventDate(), IncMonth(start, -20));
    EXPECT_TRUE(target.OnceADay());
    target.AssignWithWrap(source, 2);
    EXPECT_EQ(target.Count(), 2);
    // The second year repeats the same mating 12 months earlier: 20 + 12 = 32 months before the
    // start.
    EXPECT_EQ(target.GetMating(1)->EventDate(), IncMonth(start, -32));
    TMatingHistory& quiet = m_mob->FinalMatings();
    // With this setting on, AssignWithWrap copies nothing, so the history stays as empty as Clear
    // left it.
    m_root.SetFieldays(true);
    quiet.Clear();
    quiet.AssignWithWrap(target, 1);
    EXPECT_EQ(quiet.Count(), 0);
    m_root.SetFieldays(false);
}

TEST_F(DairyMatingTest, ScaleRoundsHalvesToEven) {
    TMatingHistory& history = m_mob->FinalMatings();
    TDairyMating& a = *history.AddMating();
    TDairyMating& b = *history.AddMating();
    a.SetNumMated(45);
    b.SetNumMated(25);
    // An old number of 0 gives no ratio to scale by, so the counts stay as they are.
    history.Scale(150, 0);
    EXPECT_EQ(a.NumMated(), 45);
    // From 100 to 150 is a factor of 1.5: 45 becomes 67.5 and then 68, 25 becomes 37.5 and then
    // 38, the even neighbour both times.
    history.Scale(150, 100);
    EXPECT_EQ(a.NumMated(), 68);
    EXPECT_EQ(b.NumMated(), 38);
}

TEST_F(DairyMatingTest, SetAllCalvedOnAndPlannedStartCalving) {
    TMatingHistory& history = m_mob->FinalMatings();
    history.AddMating();
    const double day = date(2020, 8, 10);
    history.SetAllCalvedOn(120, day);
    ASSERT_EQ(history.Count(), 1);
    TDairyMating& mating = *history.GetMating(0);
    EXPECT_TRUE(mating.Mated());
    EXPECT_EQ(mating.StoredNumMated(), 120);
    EXPECT_EQ(mating.CalvingDate(), day);
    // The whole spread shrinks to one record on day 0 at 100 %, so every cow calves on the given
    // day and the history keeps a single mating.
    ASSERT_EQ(mating.Spread().Records().Count(), 1);
    EXPECT_EQ(mating.Spread().Records().Record(0)->Day(), 0);
    EXPECT_EQ(mating.Spread().Records().Record(0)->CalvingPct(), 100);
    EXPECT_EQ(history.PlannedStartCalving(), static_cast<std::int32_t>(day));
    history.Clear();
    // Zero stands for no planned start, so callers have to tell it apart from a real date.
    EXPECT_EQ(history.PlannedStartCalving(), 0);
    history.AddMating()->SetCalvingDate(date(2020, 5, 1));
    history.AddMating()->SetCalvingDate(date(2020, 9, 1));
    EXPECT_EQ(history.PlannedStartCalving(), static_cast<std::int32_t>(date(2020, 9, 1)));
}

TEST_F(DairyMatingTest, ConvertToPercentagesRebuildsEveryMating) {
    TMatingHistory& history = m_mob->FinalMatings();
    TDairyMating& mating = *history.AddMating();
    TMatingRecordList& records = mating.Spread().Records();
    records.ZeroAll();
    // Raw totals before conversion: 30 head, with the method's figures weighted by those head, 100
    // and 60 for each.
    records.Record(2)->Total = 30;
    records.Record(2)->Methods().NM().FTot = 30 * 100;
    records.Record(2)->Methods().NM().FConcTot = 30 * 60;
    history.ConvertToPercentages(60);
    EXPECT_EQ(mating.StoredNumMated(), 60);
    // 30 of 60 head is 50 %. The conception rate of 60 does not lower it again, and since the
    // other records are zero the whole mating is also 50 %.
    EXPECT_NEAR(records.Record(2)->CalvingPct(), 50, 1e-4);
    EXPECT_NEAR(mating.Spread().InCalfPct(), 50, 1e-4);
}

TEST_F(DairyMatingTest, AHistoryOlderThan6365HasNoLactatingOrPregnantNumbers) {
    const struct {
        std::int16_t version;
        bool numbers;
    } cases[] = {{6364, false}, {6365, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        s.WriteInt32(0);
        s.WriteUInt8(0);
        // Each number is a presence byte followed by its value. A 6364 file goes straight from the
        // once-a-day byte to the two closing integers.
        if (row.numbers) {
            s.WriteUInt8(1);
            s.WriteInt32(12);
            s.WriteUInt8(1);
            s.WriteInt32(9);
        }
        s.WriteInt32(0);
        s.WriteInt32(0);
        s.Seek(0);
        TMatingHistory& history = m_mob->FinalMatings();
        history.NumLact().Annul();
        {
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            history.ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(history.NumLact().Exists(), row.numbers);
        EXPECT_EQ(history.NumPreg().Exists(), row.numbers);
    }
}

TEST_F(DairyMatingTest, HistoryCountsBeyondTheBytesLeftAreTheFileError) {
    MemoryStream s;
    // Claims 1000 matings with just four bytes after the count, so reading must end in the file
    // error and not in a huge list.
    s.WriteInt32(1000);
    s.WriteInt32(0);
    s.Seek(0);
    EXPECT_THROW(m_mob->FinalMatings().ReadStream(s), FileError);
}

TEST_F(DairyMatingTest, TheHistoryJsonHasItsFourMembersInOrder) {
    TMatingHistory& history = m_mob->FinalMatings();
    const std::string json = history.ToJSON();
    // The text is compared exactly, so member order, two-space indents, CRLF line ends and the
    // empty array on one line are all part of the format.
    const std::string expected =
        "{\r\n"
        "  \"onceADay\": false,\r\n"
        "  \"numLact\": {\r\n"
        "    \"exists\": false,\r\n"
        "    \"value\": 0\r\n"
        "  },\r\n"
        "  \"numPreg\": {\r\n"
        "    \"exists\": false,\r\n"
        "    \"value\": 0\r\n"
        "  },\r\n"
        "  \"matingEvents\": []\r\n"
        "}\r\n";
    EXPECT_EQ(json, expected);
    history.SetOnceADay(true);
    history.NumPreg().SetValue(11);
    history.AddMating()->SetNumMated(8);
    const std::string full = history.ToJSON();
    MemoryStream text;
    text.Write(full.data(), full.size());
    // Writing leaves the position at the end, so without this the read would find nothing.
    text.Seek(0);
    TMatingHistory& other = initialMatings();
    other.ReadJSON(text);
    EXPECT_TRUE(other.OnceADay());
    EXPECT_EQ(other.NumPreg().Value(), 11);
    ASSERT_EQ(other.Count(), 1);
    EXPECT_EQ(other.ToJSON(), full);
}

}  // namespace
}  // namespace verdane::test
