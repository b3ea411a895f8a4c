/*
 * Checks the births a mob gives out, held by calving year, each year with an optional total and a
 * list of records by day and sex. A record's best number is worked out from its model number, its
 * entered number and the year's total, and is kept until the year is notified of a change. Periods
 * group a year's records by days and spread entered numbers over them. The closing tests read the
 * flat lists of older versions, which are sorted into years, and send the current form through its
 * three stored layouts.
 */
#include "herd/CalvingOut.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"

namespace verdane::test {
namespace {

class CalvingOutTest : public MobFixture {
protected:
    TCalvingOut& out() { return m_mob->CalvingOut(); }
    // Creates the year if it is missing, so a call after the year has been moved would make a new,
    // empty 2020.
    TCalvingYear& year() { return out().GetByYear(2020); }
    TCalvingRecordList& records() { return year().Records(); }
    static std::int32_t day(int d) { return static_cast<std::int32_t>(date(2020, 8, d)); }
    TCalvingRecord& record(int d, bool isFemale, std::int32_t model) {
        TCalvingRecord& r = *records().FindOrCreateByDaySex(day(d), isFemale);
        // A plain field: the number is replaced, not added to, and the year is not told of the
        // change.
        r.NumModel = model;
        return r;
    }
    std::vector<std::int32_t> bests() {
        std::vector<std::int32_t> result;
        for (int i = 0; i < records().Count(); ++i)
            result.push_back(records().GetRecord(i)->NumBest());
        return result;
    }
    TMob& otherMob(std::string_view name) {
        TMob& mob = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.Names().SetByCode(202006, name);
        return mob;
    }
};

TEST_F(CalvingOutTest, AnEnteredTotalCapsTheBestNumbersAndMakesUpTheRestOnTheLastDay) {
    struct Case {
        std::string_view name;
        std::vector<std::tuple<int, bool, std::int32_t>> rows;
        std::int32_t total;
        std::vector<std::int32_t> expected;
    };
    // A total is handed out in record order. 10 over 4, 5 and 3 leaves 1 for the last. If the
    // total is larger, the rest goes to both sexes on the last day, with an odd calf to the
    // female: 10 - 5 = 5 makes 2 more males and 3 females in a new record.
    const Case cases[] = {
        {"capped", {{1, true, 4}, {2, false, 5}, {3, true, 3}}, 10, {4, 5, 1}},
        {"made up", {{1, true, 2}, {2, false, 3}}, 10, {2, 5, 3}},
        {"zero", {{1, true, 2}, {2, false, 3}}, 0, {0, 0}},
        {"odd calf to the female", {{1, false, 2}}, 5, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records().Clear();
        for (const auto& [d, isFemale, model] : c.rows) record(d, isFemale, model);
        year().Total().SetValue(c.total);
        EXPECT_EQ(bests(), c.expected);
    }
    // Without a total the model number counts again, here the 2 of the last case.
    year().Total().Annul();
    EXPECT_EQ(records().GetRecord(0)->NumBest(), 2);
}

TEST_F(CalvingOutTest, OnlyNotificationsReachingTheYearRefreshTheBestNumbers) {
    TCalvingRecord& r = record(1, true, 6);
    EXPECT_EQ(r.NumBest(), 6);
    // These fields are written without a notification, so the best number worked out before stays
    // at 6.
    r.NumModel = 9;
    r.NumAvailable = 3;
    r.BCS = 4.5f;
    EXPECT_EQ(r.NumBest(), 6);
    // Touch passes the change on, and the new model number shows. The 3 in NumAvailable does not
    // cap it.
    records().Touch();
    EXPECT_EQ(r.NumBest(), 9);
    // SetValue notifies by itself, so no Touch is needed, and an entered 0 wins over the model's
    // 9.
    r.NumActual().SetValue(0);
    EXPECT_EQ(r.NumBest(), 0);
    EXPECT_EQ(r.Delta(), -9);
    EXPECT_TRUE(r.Overflow() == false);
}

TEST_F(CalvingOutTest, RecordsAreCreatedInDateOrder) {
    record(1, true, 1);
    record(5, true, 1);
    record(3, false, 1);
    record(9, true, 1);
    record(3, true, 1);
    // Within a day records keep the order in which they were created, so the male of the 3rd
    // precedes the female and is what FindFirstByDay returns.
    const std::pair<int, bool> expected[] = {
        {1, true}, {3, false}, {3, true}, {5, true}, {9, true}};
    ASSERT_EQ(records().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records().GetRecord(i)->DateInt(), day(expected[i].first));
        EXPECT_EQ(records().GetRecord(i)->IsFemale(), expected[i].second);
    }
    EXPECT_EQ(records().FindFirstByDay(day(3)), records().GetRecord(1));
    EXPECT_EQ(records().FindByDaySex(day(4), true), nullptr);
    EXPECT_EQ(records().MinDate(), day(1));
    EXPECT_EQ(records().MaxDate(), day(9));
}

TEST_F(CalvingOutTest, MergingSumsModelsAndActualsAndKeepsEnteredFlags) {
    struct Case {
        std::string_view name;
        std::optional<std::int32_t> first, second;
        bool entered;
        std::int32_t actual;
    };
    const Case cases[] = {{"both missing", {}, {}, false, 0},
                          {"one entered", {}, 3, true, 3},
                          {"both entered", 2, 3, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records().Clear();
        // AddRecord is used because FindOrCreateByDaySex would return the first record again and
        // no duplicate could arise.
        TCalvingRecord& a = *records().AddRecord();
        TCalvingRecord& b = *records().AddRecord();
        TCalvingRecord& other = *records().AddRecord();
        for (TCalvingRecord* r : {&a, &b}) {
            r->SetDateInt(day(2));
            r->SetIsFemale(true);
            r->NumModel = 4;
        }
        // Same day but not set to female, so merging has to leave this record alone; it is the
        // second of the two that remain.
        other.SetDateInt(day(2));
        if (c.first) a.NumActual().SetValue(*c.first);
        if (c.second) b.NumActual().SetValue(*c.second);
        // The first match is kept and takes over the sums: models 4 + 4, entered numbers with a
        // missing one as 0. The result counts as entered if either one was.
        TCalvingRecord* kept = records().ConsolidatedRecord(day(2), true);
        ASSERT_EQ(kept, &a);
        EXPECT_EQ(records().Count(), 2);
        EXPECT_EQ(kept->NumModel, 8);
        EXPECT_EQ(kept->NumActual().Exists(), c.entered);
        EXPECT_EQ(kept->NumActual().Value(), c.actual);
    }
    EXPECT_EQ(records().ConsolidatedRecord(day(3), true), nullptr);
}

TEST_F(CalvingOutTest, SettingADaysNumberPlacesTheWholeDifference) {
    record(1, true, 1);
    record(1, false, 1);
    record(2, true, 8);
    struct Step {
        std::int32_t number;
        std::vector<std::int32_t> expected;
    };
    // The steps build on each other. From 2 to 7 the difference of 5 is split into 3 for the
    // female and 2 for the male, giving 4 and 3; going down to 1 takes 3 from both. The record of
    // the next day stays at 8.
    const Step steps[] = {{7, {4, 3, 8}}, {1, {1, 0, 8}}, {0, {0, 0, 8}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.number);
        records().SetNumberOn(day(1), step.number);
        EXPECT_EQ(records().GetNumberOn(day(1)), step.number);
        EXPECT_EQ(bests(), step.expected);
    }
    EXPECT_THROW(records().SetNumberOn(day(1), -1), Error);
    // No record exists for this day, so there is nothing to place the 2 on.
    EXPECT_THROW(records().SetNumberOn(day(5), 2), Error);
    // An entered total of 9 limits the year, so a day cannot be set to 12.
    year().Total().SetValue(9);
    EXPECT_THROW(records().SetNumberOn(day(2), 12), Error);
}

TEST_F(CalvingOutTest, SumsByRangeSexYearAndThird) {
    record(1, true, 1);
    record(10, false, 2);
    record(11, true, 4);
    record(31, false, 8);
    EXPECT_EQ(records().GetNumberBetween(day(1), day(11)), 3);
    // The flag runs opposite to IsFemale: true sums the males, 2, and false the females, 1 + 4.
    // The last day is left out, so the 8 of the 31st is missing from the male sum.
    EXPECT_EQ(records().GetNumberBetween1(day(1), day(31), true), 2);
    EXPECT_EQ(records().GetNumberBetween1(day(1), day(31), false), 5);
    EXPECT_EQ(records().GetNumberByYear(2020), 15);
    // Includes the given day, unlike the ranges above: 1 + 2.
    EXPECT_EQ(records().GetToDate(day(10)), 3);
    // Index 0 is the whole month, then days 1 to 10, 11 to 20 and 21 to the end.
    const std::int32_t thirds[] = {15, 3, 4, 8};
    for (int sub = 0; sub < 4; ++sub)
        EXPECT_EQ(records().GetNumBestBySubMonth(202008, sub), thirds[sub]);
    m_mob->SetCalvingYearStart(6);
    out()
        .GetByYear(2021)
        .Records()
        .FindOrCreateByDaySex(static_cast<std::int32_t>(date(2021, 7, 1)), true)
        ->NumModel = 16;
    // The range runs over two years and adds both: 15 + 16. With its ends reversed it gives 0 and
    // no error.
    EXPECT_EQ(out().GetNumberBetween(day(1), static_cast<std::int32_t>(date(2021, 8, 1))), 31);
    EXPECT_EQ(out().GetNumberBetween(static_cast<std::int32_t>(date(2021, 8, 1)), day(1)), 0);
}

TEST_F(CalvingOutTest, ModelNumbersClearAndEmptyRecordsGo) {
    record(1, true, 3);
    record(2, true, 3).NumActual().SetValue(1);
    record(3, true, 3).SetOtherMobActual(&otherMob("Calves"));
    // The first record had nothing but its model number and is removed; an entered number or an
    // entered destination keeps the other two.
    out().ClearModelNumbers();
    EXPECT_EQ(records().Count(), 2);
    out().ClearActuals();
    EXPECT_FALSE(records().GetRecord(0)->NumActual().Exists());
    // Sorts ahead of the August records and lies before the start of the year, so it is the one to
    // be deleted.
    TCalvingRecord& early =
        *records().FindOrCreateByDaySex(static_cast<std::int32_t>(date(2020, 5, 31)), true);
    early.NumModel = 2;
    out().DeletePriorToStart();
    EXPECT_EQ(records().Count(), 2);
    EXPECT_EQ(records().GetRecord(0)->DateInt(), day(2));
}

TEST_F(CalvingOutTest, MovingAYearKeepsTheDayOfMonthWithinTheMonth) {
    TCalvingRecord& r =
        *records().FindOrCreateByDaySex(static_cast<std::int32_t>(date(2020, 2, 29)), true);
    r.NumModel = 1;
    // 29 February does not exist in 2021, so the day is held to the month's last, the 28th.
    out().MoveYear(1);
    EXPECT_EQ(out().GetYear(0)->Year(), 2021);
    EXPECT_EQ(r.DateInt(), static_cast<std::int32_t>(date(2021, 2, 28)));
}

TEST_F(CalvingOutTest, PeriodNumbersAreDealtOverDaysFemalesFirst) {
    record(2, true, 5);
    TCalvingPeriod period(year(), day(1), day(3));
    period.Add(records().GetRecord(0));
    // Three days and two sexes make six places: 7 is 1 each with 1 left over, which goes to the
    // first. Missing records are created and the existing female of the 2nd is reused.
    period.SetNumActual(TSex1::sxAll, 7);
    ASSERT_EQ(period.Count(), 6);
    const std::int32_t expected[] = {2, 1, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TCalvingRecord& r = *period.GetRecord(i);
        EXPECT_EQ(r.DateInt(), day(1 + i / 2));
        EXPECT_EQ(r.IsFemale(), i % 2 == 0);
        EXPECT_EQ(r.NumActual().Value(), expected[i]);
    }
    EXPECT_EQ(records().Count(), 6);
    EXPECT_EQ(period.GetNumBest(TSex1::sxFemale), 4);
    EXPECT_EQ(period.GetNumBest(TSex1::sxMale), 3);
    // Setting one sex leaves the other's entered numbers alone.
    period.SetNumActual(TSex1::sxMale, 1);
    EXPECT_EQ(period.GetNumBest(TSex1::sxMale), 1);
    EXPECT_EQ(period.GetNumBest(TSex1::sxFemale), 4);
    period.ClearActualNums(TSex1::sxFemale);
    EXPECT_FALSE(period.GetAnyActualNums(TSex1::sxFemale));
    EXPECT_TRUE(period.GetAnyActualNums(TSex1::sxMale));
}

TEST_F(CalvingOutTest, PeriodsNameTheirDestinations) {
    TMob& a = otherMob("Heifer Calves");
    TMob& b = otherMob("Bobby Calves");
    TCalvingPeriod period(year(), day(1), day(3));
    record(1, true, 3).OtherMobModel = &a;
    record(2, true, 3).OtherMobModel = &b;
    // Has no calves, so its mob is not named: the caption counts 2 mobs, not 3.
    record(3, true, 0).OtherMobModel = &otherMob("Unnamed");
    record(3, false, 2).SetOtherMobActual(&a);
    for (int i = 0; i < records().Count(); ++i) period.Add(records().GetRecord(i));
    EXPECT_EQ(period.GetOtherMobNamesBest(TSex1::sxAll), "[2 mobs]");
    EXPECT_EQ(period.GetOtherMobNamesBest(TSex1::sxMale), "Heifer Calves");
    EXPECT_EQ(period.GetOtherMobNamesActual(TSex1::sxFemale), "");
    // Adds 3 calves with a model destination and 2 with an entered one.
    EXPECT_EQ(period.NumByMobName(TSex1::sxAll, "Heifer Calves"), 5);
    period.SetOtherMobNamesActual(TSex1::sxFemale, "Bobby Calves");
    EXPECT_EQ(period.GetOtherMobNamesBest(TSex1::sxFemale), "Bobby Calves");
    // Names are compared without regard to case and empty ones are skipped. If one name remains,
    // it is shown in its first spelling.
    EXPECT_EQ(MobNamesCaption({"A", "a", "", "B", "C"}), "[3 mobs]");
    EXPECT_EQ(MobNamesCaption({"Calves", "CALVES"}), "Calves");
}

TEST_F(CalvingOutTest, PeriodConditionIsWeightedByModelNumbers) {
    TCalvingPeriod period(year(), day(1), day(3));
    record(1, true, 1).BCS = 4;
    record(2, true, 3).BCS = 5;
    // A condition of 0 means none is known, so these 9 calves are left out: (1 * 4 + 3 * 5) / 4 =
    // 4.75.
    record(3, true, 9).BCS = 0;
    for (int i = 0; i < records().Count(); ++i) period.Add(records().GetRecord(i));
    EXPECT_FLOAT_EQ(period.BCS(), 4.75f);
    TCalvingPeriod empty(year(), day(4), day(4));
    EXPECT_EQ(empty.BCS(), 0);
    std::vector<TCalvingPeriod*> list{&period, &empty};
    // GetNumToDate needs this list to find the periods before its own. The period holds just a
    // pointer, so the vector has to outlive its use.
    period.PeriodList = &list;
    empty.PeriodList = &list;
    // The period is empty itself; 13 is the 1 + 3 + 9 of the one before it.
    EXPECT_EQ(empty.GetNumToDate(TSex1::sxAll), 13);
    // 9 becomes 4 and 5 in two records of the same day and sex, so such pairs can occur in a list.
    period.SplitRecord(2, 4);
    EXPECT_EQ(period.Count(), 4);
    EXPECT_EQ(period.GetRecord(2)->NumBest(), 4);
    EXPECT_EQ(period.GetRecord(3)->NumBest(), 5);
    EXPECT_EQ(records().GetRecord(2), period.GetRecord(2));
}

// One legacy record of a file version, with its retired values.
void writeLegacyRecord(MemoryStream& s, std::int16_t v, std::int32_t dayNumber, std::int32_t actual,
                       bool isFemale, std::int32_t mobIndex) {
    s.WriteInt32(dayNumber);
    s.WriteUInt8(1);
    s.WriteInt32(actual);
    if (v == 6347) {
        s.WriteInt32(77);
        s.WriteUInt8(1);
        s.WriteInt32(77);
    } else if (v >= 6348 && v <= 6363) {
        for (int k = 0; k < 2; ++k) {
            s.WriteUInt8(1);
            s.WriteInt32(77);
        }
    }
    if (v >= 6349) s.WriteUInt8(isFemale ? 1 : 0);
    if (v == 6362 || v == 6363) s.WriteUInt8(9);
    if (v >= 6362) s.WriteInt32(mobIndex);
}

TEST_F(CalvingOutTest, OldFlatListsGoIntoCalendarYears) {
    TMob& calves = otherMob("Calves");
    // With a June start both dates would fall into one calving year; the old lists are split by
    // calendar year all the same.
    m_mob->SetCalvingYearStart(6);
    for (std::int16_t v : {6332, 6347, 6348, 6349, 6362, 6363, 6400, 6518}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        s.WriteInt32(2);
        writeLegacyRecord(s, v, static_cast<std::int32_t>(date(2021, 1, 10)), 4, true, 1);
        writeLegacyRecord(s, v, static_cast<std::int32_t>(date(2020, 8, 1)), 2, true, -1);
        s.Seek(0);
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            out().ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(out().Count(), 2);
        // Years come in the order of their first record, so 2021 precedes 2020.
        EXPECT_EQ(out().GetYear(0)->Year(), 2021);
        EXPECT_EQ(out().GetYear(1)->Year(), 2020);
        EXPECT_FALSE(out().GetYear(0)->Total().Exists());
        TCalvingRecord& january = *out().GetYear(0)->Records().GetRecord(0);
        EXPECT_EQ(january.NumActual().Value(), 4);
        EXPECT_EQ(january.IsFemale(), v >= 6349);
        // The file holds a mob's index, and the pointer is available only after this call. An
        // index of -1 stands for no mob.
        out().ResolveMobs();
        EXPECT_EQ(january.OtherMobActual(), v >= 6362 ? &calves : nullptr);
    }
}

TEST_F(CalvingOutTest, StoredFormsRoundTrip) {
    TMob& calves = otherMob("Calves");
    record(1, true, 3).NumActual().SetValue(5);
    record(2, false, 4).SetOtherMobActual(&calves);
    year().Total().SetValue(12);
    // An empty year has to be stored as well, so the copy must have two years.
    out().GetByYear(2021);
    auto expectCopy = [&](TCalvingOut& copy) {
        ASSERT_EQ(copy.Count(), 2);
        TCalvingYear& y = *copy.GetYear(0);
        EXPECT_EQ(y.Year(), 2020);
        EXPECT_EQ(y.Total().Value(), 12);
        ASSERT_EQ(y.Records().Count(), 2);
        EXPECT_EQ(y.Records().GetRecord(0)->NumActual().Value(), 5);
        EXPECT_TRUE(y.Records().GetRecord(0)->IsFemale());
        EXPECT_EQ(y.Records().GetRecord(1)->DateInt(), day(2));
        copy.ResolveMobs();
        EXPECT_EQ(y.Records().GetRecord(1)->OtherMobActual(), &calves);
        // Model numbers are not stored, so the 4 from above comes back as 0.
        EXPECT_EQ(y.Records().GetRecord(1)->NumModel, 0);
    };
    TCalvingOut& copy = static_cast<TDairy&>(otherMob("Copy")).CalvingOut();
    {
        MemoryStream s;
        out().WriteStream(s);
        // A count, then 13 bytes for each year and 14 for each record.
        EXPECT_EQ(s.Size(), 4 + 2 * (4 + 4 + 5) + 2 * 14);
        s.Seek(0);
        copy.ReadStream(s);
        expectCopy(copy);
    }
    {
        MemoryStream s;
        out().WriteStream2(s);
        EXPECT_EQ(s.Size(), out().Size());
        s.Seek(0);
        copy.ReadStream2(s);
        expectCopy(copy);
    }
    {
        const std::string json = out().ToJSON();
        MemoryStream text(json);
        copy.ReadJSON(text);
        expectCopy(copy);
        EXPECT_EQ(copy.ToJSON(), json);
    }
}

TEST_F(CalvingOutTest, ALegacyCountBeyondTheBytesLeftIsTheFileError) {
    // 6400 is one of the flat-list versions read above and 6600 is later, so the check on the
    // count is tested in both cases.
    for (std::int16_t v : {6400, 6600}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        s.WriteInt32(50);
        s.WriteInt32(0);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(v);
        EXPECT_THROW(out().ReadStream(s), FileError);
    }
}

}  // namespace
}  // namespace verdane::test
