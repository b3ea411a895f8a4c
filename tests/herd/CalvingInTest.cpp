/*
 * Checks the calves that a dairy mob takes in, kept as one record per day with the mobs they came
 * from as sources. The helper calves() finds or creates a day's record in m_calves and adds a
 * number for a source mob, usually m_mob from the fixture. Numbers, weights and prices entered on
 * a record take precedence over those derived from its sources or its mob. Periods group records
 * by span, and the views of a calving year are built from the records and have to be fetched again
 * after a change. The remaining tests remove mobs and send the list through its stored forms.
 */
#include "herd/CalvingIn.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "model/Stability.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"

namespace verdane::test {
namespace {

class CalvingInTest : public MobFixture {
protected:
    CalvingInTest() {
        m_mob->Names().SetByCode(202006, "Cows");
        // The cast holds because the test asks for the dairy species, whose mobs are TDairy
        // objects.
        m_calves = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_calves->Names().SetByCode(202006, "Calves");
    }
    TCalvingIn& in() { return m_calves->CalvingIn(); }
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(date(year, month, d));
    }
    // Adds to the source's number instead of replacing it, so two calls with 1 for the same day
    // and mob leave 2. Tests keep the returned reference while later records are created, so
    // records must stay where they are.
    TCalfRecord& calves(std::int32_t dayNumber, TMob& source, std::int32_t model) {
        TCalfRecord& record = in().FindOrCreateByDay(dayNumber);
        record.Sources().FindOrCreatebyMob(&source).NumModel += model;
        return record;
    }
    TMob& mob(std::string_view name) {
        TMob& added = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        added.Names().SetByCode(202006, name);
        return added;
    }
    static std::vector<std::pair<std::int32_t, std::int32_t>> spans(const TCalfPeriodList& view) {
        std::vector<std::pair<std::int32_t, std::int32_t>> result;
        for (int i = 0; i < view.Count(); ++i)
            result.emplace_back(view.GetPeriod(i)->Date1(), view.GetPeriod(i)->Date2());
        return result;
    }

    TDairy* m_calves = nullptr;
};

TEST_F(CalvingInTest, BestNumbersComeFromTheSourcesUntilOneIsEntered) {
    TMob& other = mob("Heifers");
    TCalfRecord& record = calves(day(2020, 8, 3), *m_mob, 3);
    calves(day(2020, 8, 3), other, 2);
    EXPECT_EQ(in().Count(), 1);
    EXPECT_EQ(record.NumBest(), 5);
    EXPECT_EQ(record.SourceMobNames(), "[2 mobs]");
    // An entered number replaces the 3 + 2 from the sources, and Delta is the entered number less
    // the derived one: 4 - 5 = -1.
    record.NumActual().SetValue(4);
    EXPECT_EQ(record.NumBest(), 4);
    EXPECT_EQ(record.Delta(), -1);
    // An entered 0 still counts as entered. Any1 and Any part ways here: the record is not blank,
    // but it has no calves.
    record.NumActual().SetValue(0);
    EXPECT_EQ(record.SourceMobNames(), "");
    EXPECT_TRUE(record.Any1());
    EXPECT_FALSE(record.Any());
}

TEST_F(CalvingInTest, NewRecordsKeepDateOrderAndUnsettleTheWeaning) {
    m_root.Stability().Weaning().MakeStable();
    calves(day(2020, 8, 3), *m_mob, 1);
    EXPECT_TRUE(m_root.Stability().Weaning().Unstable());
    m_root.Stability().Weaning().MakeStable();
    // The day exists already, so no record is created and the weaning stays stable; it is the new
    // record that unsettles it.
    calves(day(2020, 8, 3), *m_mob, 1);
    EXPECT_TRUE(m_root.Stability().Weaning().Stable());
    // Days arrive out of order on purpose: 1 goes to the front, 9 to the end and 5 in between.
    calves(day(2020, 8, 1), *m_mob, 1);
    calves(day(2020, 8, 9), *m_mob, 1);
    calves(day(2020, 8, 5), *m_mob, 1);
    const std::int32_t expected[] = {day(2020, 8, 1), day(2020, 8, 3), day(2020, 8, 5),
                                     day(2020, 8, 9)};
    ASSERT_EQ(in().Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(in().GetRecord(i)->DateInt(), expected[i]);
    EXPECT_EQ(in().GetNumBestByMonth(202008), 5);
    // The first day is included and the last is not: 2 calves on the 3rd and 1 on the 5th, without
    // the one on the 9th.
    EXPECT_EQ(in().GetNumberBetween(day(2020, 8, 3), day(2020, 8, 9)), 3);
}

TEST_F(CalvingInTest, APeriodsNumberIsDealtOverItsDays) {
    TCalfPeriodList list(in());
    TCalfPeriod& period = list.Add(day(2020, 8, 11), day(2020, 8, 20));
    struct Case {
        std::int32_t number;
        std::vector<std::int32_t> expected;
    };
    // The number is divided by the ten days and the first days take one more until the remainder
    // is used up: 23 is 2 a day with 3 left over. A number of 0 is stored as an entered 0 on each
    // day.
    const Case cases[] = {{7, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
                          {23, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
                          {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        period.SetNumActual(c.number);
        // The first pass creates the ten records and later passes must reuse them, so the count
        // stays at 10.
        ASSERT_EQ(in().Count(), 10);
        ASSERT_EQ(period.Count(), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(period.GetRecord(i)->NumActual().Exists());
            EXPECT_EQ(period.GetRecord(i)->NumActual().Value(),
                      c.expected[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(period.NumActual(), c.number);
    }
}

TEST_F(CalvingInTest, PeriodMeansWeighByCalvesAndFallBackOnTwentyKilograms) {
    TCalfPeriodList list(in());
    TCalfPeriod& period = list.Add(day(2020, 8, 1), day(2020, 8, 10));
    EXPECT_EQ(period.WtBest(), 0);
    TCalfRecord& first = calves(day(2020, 8, 1), *m_mob, 1);
    TCalfRecord& second = calves(day(2020, 8, 2), *m_mob, 3);
    period.Add(&first);
    period.Add(&second);
    EXPECT_FLOAT_EQ(period.WtBest(), 26);
    // The other three calves keep 26, so the mean is (30 * 1 + 26 * 3) / 4 = 27.
    first.WtActual().SetValue(30);
    EXPECT_FLOAT_EQ(period.WtBest(), 27);
    // Taken out again, as the entered 30 would hide part of the fallback: (30 + 3 * 20) / 4 is
    // 22.5, not 20.
    first.WtActual().Annul();
    m_calves->MobClass().DamBreed().SetBreed(TBreedType::brFriesian);
    // The fallback of 20 applies only when the mob has no weaning weight, so this is checked
    // before relying on it.
    ASSERT_EQ(m_calves->WeaningWt(), 0);
    EXPECT_FLOAT_EQ(period.WtBest(), 20);
    // Sets the price on both records; the second is then changed to 70, giving (50 * 1 + 70 * 3) /
    // 4 = 65.
    period.SetPriceActual(50);
    second.PriceActual().SetValue(70);
    EXPECT_FLOAT_EQ(period.PriceBest(), 65);
    EXPECT_TRUE(period.AnyActualPrices());
    period.ClearActualPrices();
    EXPECT_FALSE(period.AnyActualPrices());
}

TEST_F(CalvingInTest, WeeksAlignOnThePlansStartOfCalving) {
    TDairyMating& mating = *m_mob->Events().FindOrCreateMatingByCalvingYear(2020);
    mating.SetMated(true);
    const std::int32_t wednesday = day(2020, 8, 5);
    // DayOfWeek counts from Sunday as 1. A start in midweek shows that weeks follow the plan and
    // not the calendar.
    ASSERT_EQ(DayOfWeek(wednesday), 4);
    mating.SetCalvingDate(wednesday);
    EXPECT_EQ(m_farm.Plan()->GetPSC(2020), wednesday);
    const std::int32_t monday = day(2020, 8, 17);
    calves(monday, *m_mob, 2);
    TCalfPeriodList& weeks = in().Years().GetByYear(2020).Weeks();
    const TCalfPeriod* week = weeks.FindByDay(monday);
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Date1(), day(2020, 8, 12));
    EXPECT_EQ(week->NumActual(), 2);
    // One week on either side of the week with calves: those from 5, 12 and 19 August.
    EXPECT_EQ(weeks.Count(), 3);
    EXPECT_EQ(weeks.First()->Date1(), day(2020, 8, 5));
    EXPECT_EQ(week->Caption(), "12-18 Aug");
}

TEST_F(CalvingInTest, PlannedStartsPreferMatedMobsThenFemaleMobs) {
    TMob& other = mob("Late Cows");
    other.Events().FindOrCreateMatingByCalvingYear(2020)->SetCalvingDate(day(2020, 7, 20));
    TDairyMating& mated = *m_mob->Events().FindOrCreateMatingByCalvingYear(2020);
    mated.SetCalvingDate(day(2020, 8, 1));
    mated.SetMated(true);
    EXPECT_TRUE(m_mob->GetMated(2020));
    EXPECT_FALSE(other.GetMated(2020));
    // The other mob's date is earlier, but it is not mated, so it does not count while a mated mob
    // has a date.
    EXPECT_EQ(m_farm.Plan()->GetPSC(2020), day(2020, 8, 1));
    EXPECT_EQ(m_mob->BirthDateAsString(), "01 Aug");
    mated.SetCalvingDate(day(2020, 5, 1));
    EXPECT_EQ(m_mob->BirthDateAsString(), "");
    mated.SetCalvingDate(day(2020, 8, 1));
    // With no mated mob left the female mobs decide, and 20 July comes into play.
    mated.SetMated(false);
    const std::int32_t earliest = m_farm.Plan()->GetPSC(2020);
    EXPECT_LE(earliest, day(2020, 7, 20));
    // Turning the mobs into bulls leaves no candidate at all, and the answer is then 0.
    for (int i = 0; i < m_enterprise->Mobs().Count(); ++i)
        m_enterprise->Mobs().GetMob(i)->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    EXPECT_EQ(m_farm.Plan()->GetPSC(2020), 0);
}

TEST_F(CalvingInTest, AYearWithoutRecordsSpansTheCalendarYear) {
    TCalvingInYear& year = in().Years().GetByYear(2021);
    for (TCalfPeriodList* view : {&year.Months(), &year.SaleMonths()}) {
        ASSERT_EQ(view->Count(), 12);
        EXPECT_EQ(view->First()->Date1(), day(2021, 1, 1));
        EXPECT_EQ(view->Last()->Date2(), day(2021, 12, 31));
        EXPECT_EQ(view->First()->Caption(), "1-31 Jan");
    }
    for (TCalfPeriodList* view : {&year.SubMonths(), &year.SaleSubMonths()}) {
        ASSERT_EQ(view->Count(), 36);
        // Months are cut at days 10 and 20, and the last third runs to the month's end: index 2
        // starts on 21 January and index 5 ends on 28 February.
        EXPECT_EQ(view->GetPeriod(2)->Date1(), day(2021, 1, 21));
        EXPECT_EQ(view->GetPeriod(5)->Date2(), day(2021, 2, 28));
    }
    EXPECT_EQ(year.Days().Count(), 365);
    EXPECT_EQ(year.Days().First()->Caption(), "1 Jan");
}

TEST_F(CalvingInTest, MonthlyViewsKeepToTheirCalvingYear) {
    // Three days before the year begins. The monthly view leaves these 3 calves out and totals 5,
    // while the view by thirds counts them in its first period: 3 + 5 = 8.
    calves(day(2019, 12, 29), *m_mob, 3);
    calves(day(2020, 1, 1), *m_mob, 5);
    TCalvingInYear& year = in().Years().GetByYear(2020);
    EXPECT_EQ(year.MinDate(), day(2020, 1, 1));
    TCalfPeriodList& months = year.SaleMonths();
    EXPECT_EQ(spans(months).front(), std::make_pair(day(2020, 1, 1), day(2020, 1, 31)));
    EXPECT_EQ(months.Total(), 5);
    TCalfPeriodList& thirds = year.SaleSubMonths();
    // A filled view normally has an empty period on each side; the one before 1 January is left
    // off because it belongs to another year.
    EXPECT_EQ(spans(thirds),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{
                  {day(2020, 1, 1), day(2020, 1, 10)}, {day(2020, 1, 11), day(2020, 1, 20)}}));
    EXPECT_EQ(thirds.First()->NumActual(), 8);
    EXPECT_EQ(thirds.Total(), 8);
}

TEST_F(CalvingInTest, ViewsRebuildAfterAChangeOfAnyCalvingInList) {
    TCalvingInYear& year = in().Years().GetByYear(2020);
    EXPECT_EQ(year.Months().Count(), 12);
    calves(day(2020, 8, 14), *m_mob, 2);
    TCalfPeriodList& months = year.Months();
    // Without records the view covered twelve months; now it is August and its two neighbours.
    EXPECT_EQ(spans(months), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                 {day(2020, 7, 1), day(2020, 7, 31)},
                                 {day(2020, 8, 1), day(2020, 8, 31)},
                                 {day(2020, 9, 1), day(2020, 9, 30)}}));
    EXPECT_TRUE(months.Intact());
    // The change is made in another mob's list, yet this view loses its Intact state as well.
    m_mob->CalvingIn().FindOrCreateByDay(day(2020, 9, 1));
    EXPECT_FALSE(months.Intact());
}

TEST_F(CalvingInTest, NumbersToDateRestartAfterAGap) {
    TCalfPeriodList list(in());
    const std::pair<std::int32_t, std::int32_t> spansOf[] = {{day(2020, 8, 1), day(2020, 8, 10)},
                                                             {day(2020, 8, 11), day(2020, 8, 20)},
                                                             {day(2020, 9, 1), day(2020, 9, 10)}};
    for (const auto& [first, last] : spansOf) {
        TCalfPeriod& period = list.Add(first, last);
        period.Add(&calves(first, *m_mob, 2));
    }
    // The first two periods adjoin, so their numbers add up to 4. The third starts after a gap
    // from 21 to 31 August and counts from its own 2 again.
    EXPECT_EQ(list.GetPeriod(1)->GetNumToDate(0), 4);
    EXPECT_EQ(list.GetPeriod(2)->GetNumToDate(0), 2);
    EXPECT_EQ(list.GetPeriod(2)->GetNumToDate(5), 0);
    EXPECT_EQ(list.GetToDate(1), 4);
    EXPECT_EQ(list.Total(), 6);
    TCalfPeriodList grown(in());
    EXPECT_EQ(grown.FindOrCreateByDay(day(2020, 8, 10), 7).Date1(), day(2020, 8, 10));
    // Stepping back from 10 August by 7 days passes 3 August and reaches 27 July. The period
    // between is created too, which gives index -2 and a count of 3.
    TCalfPeriod& earlier = grown.FindOrCreateByDay(day(2020, 7, 30), 7);
    EXPECT_EQ(earlier.Date1(), day(2020, 7, 27));
    EXPECT_EQ(earlier.Index, -2);
    EXPECT_EQ(grown.Count(), 3);
}

TEST_F(CalvingInTest, MotherMobsLeaveTheirCalves) {
    TMob& other = mob("Heifers");
    calves(day(2020, 8, 1), *m_mob, 2);
    calves(day(2020, 8, 1), other, 3);
    calves(day(2020, 8, 2), other, 1).WtActual().SetValue(25);
    // Clearing sets the numbers to zero but keeps the source entries, so the mob is still found
    // until DeleteAllFromMob removes them.
    in().ClearAllFromMob(&other);
    EXPECT_TRUE(in().GetAnyFromMob(&other));
    EXPECT_EQ(in().GetRecord(0)->NumBest(), 2);
    EXPECT_TRUE(in().DeleteAllFromMob(&other));
    EXPECT_FALSE(in().GetAnyFromMob(&other));
    EXPECT_FALSE(in().DeleteAllFromMob(&other));
    // Purging goes by entered values: 1 August goes although it has 2 calves from m_mob, and 2
    // August stays for its entered weight although it has no source left.
    in().PurgeEmptyRecords();
    ASSERT_EQ(in().Count(), 1);
    EXPECT_EQ(in().GetRecord(0)->DateInt(), day(2020, 8, 2));
}

TEST_F(CalvingInTest, DeletingAMobRemovesItsCalvesAndOnlyItsRetiredRuleNames) {
    TMob& heifers = mob("Heifers");
    calves(day(2020, 8, 1), heifers, 3);
    TDestMobRule& named = *m_mob->CalvingMobFemaleNotUsed().AddRule();
    named.SetMobName("Heifers");
    TDestMobRule& other = *m_mob->CalvingMobFemaleNotUsed().AddRule();
    other.SetMobName("Cows");
    TMobList& mobs = m_enterprise->Mobs();
    mobs.DeleteItem(mobs.IndexOf(&heifers));
    EXPECT_FALSE(in().GetAnyFromMob(&heifers));
    // Deleting the mob blanks a rule that names it and leaves rules naming other mobs alone.
    EXPECT_EQ(named.MobName(), "");
    EXPECT_EQ(other.MobName(), "Cows");
    EXPECT_EQ(m_mob->Names().GetMostRecent(202006), "Cows");
}

TEST_F(CalvingInTest, StoredFormsRoundTrip) {
    calves(day(2020, 8, 1), *m_mob, 2).NumActual().SetValue(4);
    TCalfRecord& second = calves(day(2020, 8, 2), *m_mob, 1);
    second.WtActual().SetValue(31.5f);
    second.PriceActual().SetValue(12);
    // Also shows that sources are not stored: the first record comes back with its entered 4 and
    // no sources. The count of 2 on a list used before shows that reading replaces the old
    // contents.
    auto expectCopy = [&](TCalvingIn& copy) {
        ASSERT_EQ(copy.Count(), 2);
        EXPECT_EQ(copy.GetRecord(0)->NumActual().Value(), 4);
        EXPECT_EQ(copy.GetRecord(0)->Sources().Count(), 0);
        EXPECT_EQ(copy.GetRecord(1)->DateInt(), day(2020, 8, 2));
        EXPECT_EQ(copy.GetRecord(1)->WtActual().Value(), 31.5f);
        EXPECT_TRUE(copy.GetRecord(1)->PriceActual().Exists());
        EXPECT_FALSE(copy.GetRecord(1)->NumActual().Exists());
    };
    TCalvingIn& copy = static_cast<TDairy&>(mob("Copy")).CalvingIn();
    {
        MemoryStream s;
        in().WriteStream(s);
        EXPECT_EQ(s.Size(), 4u + 2 * 19);
        s.Seek(0);
        copy.ReadStream(s);
        expectCopy(copy);
    }
    {
        MemoryStream s;
        s.WriteInt32(1);
        in().GetRecord(1)->WriteStream(s);
        // Files of this version have six more bytes after the record, which the reader has to skip
        // to reach the end of the stream.
        for (int k = 0; k < 6; ++k) s.WriteUInt8(0);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(6363);
        copy.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(copy.GetRecord(0)->WtActual().Value(), 31.5f);
    }
    {
        MemoryStream s;
        in().WriteStream2(s);
        EXPECT_EQ(s.Size(), in().Size());
        s.Seek(0);
        copy.ReadStream2(s);
        expectCopy(copy);
    }
    {
        const std::string json = in().ToJSON();
        MemoryStream text(json);
        copy.ReadJSON(text);
        expectCopy(copy);
        EXPECT_EQ(copy.ToJSON(), json);
    }
    // A count of 3 followed by four bytes, fewer than even one record takes.
    MemoryStream hostile;
    hostile.WriteInt32(3);
    hostile.WriteInt32(0);
    hostile.Seek(0);
    EXPECT_THROW(copy.ReadStream(hostile), FileError);
}

}  // namespace
}  // namespace verdane::test
