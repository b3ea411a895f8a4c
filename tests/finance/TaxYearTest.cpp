/*
 * Checks how tax years price stock classes, derive a year number from a name, pick a farm's
 * current year and survive storage. The tests on single years work on a TTaxYear with no owner,
 * while the tests of choosing, adding and copying years go through a TFarm, whose calendar run
 * decides which year is current. The storage tests write a list to memory, read it into a fresh
 * list and compare values or bytes. Group and index are often encoded in the stored number, so a
 * wrong slot shows up as a wrong value.
 */
#include "finance/TaxYear.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYearList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Each value holds group * 10 + index, so the value read names the group and index.
void numberValues(TTaxYear& year) {
    // The order here fixes the tens digit that the tests expect: Sheep 0, Beef 1, Friesian 2,
    // Jersey 3, RedDeer 4, Wapiti 5, Brazil 6. Index 5 of Jersey therefore holds 35. Reordering
    // the array breaks the expected values below.
    TTaxValueGroup* groups[] = {&year.Sheep(),   &year.Beef(),   &year.Friesian(), &year.Jersey(),
                                &year.RedDeer(), &year.Wapiti(), &year.Brazil()};
    for (int g = 0; g < 7; ++g)
        for (int i = 0; i < 8; ++i)
            groups[g]->GetByIndex(i)->SetValue(static_cast<float>(g * 10 + i));
}

TEST(TaxYear, CapitalValueReadsTheGroupAndIndexOfTheClass) {
    TTaxYear year(nullptr);
    numberValues(year);
    using S = TSexType;
    using B = TBreedType;
    // Rows sit on both sides of an age limit where one matters: a heifer of 23.9 months reads Beef
    // 1 and one of 24 reads Beef 2, while a steer still reads Beef 4 at 24 and moves to Beef 5 at
    // 25. The breeding flag and the breed also choose the slot.
    const struct {
        const char* name;
        S sex;
        float age;
        bool breeding;
        B breed;
        float value;
    } rows[] = {
        {"24-month steer Beef 4", S::sxSteer, 24.0f, false, B::brAngus, 14},
        {"25-month steer Beef 5", S::sxSteer, 25.0f, false, B::brAngus, 15},
        {"11.9-month bull Beef 3", S::sxBull, 11.9f, false, B::brAngus, 13},
        {"breeding bull Beef 6", S::sxBull, 40.0f, true, B::brAngus, 16},
        {"24-month heifer Beef 2", S::sxHeifer, 24.0f, false, B::brAngus, 12},
        {"23.9-month heifer Beef 1", S::sxHeifer, 23.9f, false, B::brAngus, 11},
        {"24-month Friesian dairy bull 5", S::sxDairyBull, 24.0f, false, B::brFriesian1, 25},
        {"breeding Jersey1 bull Jersey 5", S::sxDairyBull, 30.0f, true, B::brJersey1, 35},
        {"breeding KiwiX bull Friesian 6", S::sxDairyBull, 30.0f, true, B::brKiwiX, 26},
        {"24-month Jersey bull Jersey 4", S::sxDairyBull, 24.0f, false, B::brJersey1, 34},
        {"Girolando cow Jersey 2", S::sxDairyHeifer, 50.0f, false, B::brGirolando, 32},
        {"FriesianX calf Friesian 0", S::sxDairyHeifer, 3.0f, false, B::brFriesianX, 20},
        {"negative age is the oldest", S::sxDairyHeifer, -1.0f, false, B::brFriesian1, 22},
        {"RedxWap hind Wapiti 0", S::sxHind, 5.0f, false, B::brRedxWap, 50},
        {"red deer hind RedDeer 2", S::sxHind, 30.0f, false, B::brRedDeer, 42},
        {"breeding stag Wapiti 5", S::sxStag, 30.0f, true, B::brWapiti, 55},
        {"old stag RedDeer 4", S::sxMixedDeer, 30.0f, false, B::brRedDeer, 44},
        {"ewe 12 Sheep 2", S::sxEwe, 12.0f, true, B::brRomney, 2},
        {"wether 30 Sheep 5", S::sxWether, 30.0f, false, B::brRomney, 5},
        {"breeding ram Sheep 6", S::sxRam, 30.0f, true, B::brRomney, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Exact float comparison holds because the values are small whole numbers, which a float
        // stores without rounding.
        EXPECT_EQ(year.CapitalValue(row.sex, row.age, row.breeding, row.breed), row.value);
    }
}

// Digits are joined across other characters, so "2015/16" gives 201516 and not 2015. A name
// without digits gives 0, and so does a number too large for 32 bits, while 2147483647, the
// largest that fits, is kept.
TEST(TaxYear, YearIsEveryDigitOfTheName) {
    const struct {
        const char* name;
        std::int32_t year;
    } rows[] = {
        {"2015", 2015},    {"2015/16", 201516},       {"Year", 0}, {"", 0}, {"99999999999", 0},
        {"FY 2017", 2017}, {"2147483647", 2147483647}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TTaxYear year(nullptr);
        year.SetName(row.name);
        EXPECT_EQ(year.Year(), row.year);
    }
}

TEST(TaxYearList, TheDefault2015YearHoldsThePublishedValuesInNZD) {
    TFarm farm(nullptr);
    // Clearing the farm is what leaves the single default year in its list.
    farm.Clear();
    TTaxYearList& list = farm.TaxYears();
    ASSERT_EQ(list.Count(), 1);
    TTaxYear& year = *list.GetYear(0);
    EXPECT_EQ(year.Name(), "2015");
    const float friesian[] = {681, 1324, 1655, 501, 900, 1177, 1641, 0};
    // Jersey has no 1177 entry, so its 1641 sits at index 5 where Friesian has it at 6, and its
    // last two slots are 0.
    const float jersey[] = {681, 1324, 1655, 501, 900, 1641, 0, 0};
    const float brazil[] = {681, 681, 1324, 1655, 501, 501, 900, 1641};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(year.Friesian().GetByIndex(i)->NZD(), friesian[i]);
        EXPECT_EQ(year.Jersey().GetByIndex(i)->NZD(), jersey[i]);
        EXPECT_EQ(year.Brazil().GetByIndex(i)->NZD(), brazil[i]);
        EXPECT_EQ(year.Beef().GetByIndex(i)->NZD(), 0.0f);
    }
    // Eight values make 7 the last index; one past it gives null rather than an error.
    EXPECT_EQ(year.Friesian().GetByIndex(8), nullptr);
    EXPECT_TRUE(year.IsInUse());
}

TEST(TaxYearList, CurrentYearIsTheNearestFirstOfEqualsAndCached) {
    TFarm farm(nullptr);
    TTaxYearList& list = farm.TaxYears();
    for (const char* name : {"2013", "2015", "2017"}) list.AddItem()->SetName(name);
    const TMonth* last = farm.Cal()->Run()->Months().Last();
    ASSERT_NE(last, nullptr);
    // Move the run so that it ends in 2016.
    TMonthRange& run = *farm.Cal()->Run();
    // Month codes count a year as 100, so adding the year difference times 100 shifts the run by
    // whole years. A run ending in 2018 would move by -200.
    run.SetStart1Code(run.Start1Code() + (2016 - last->Year()) * 100);
    ASSERT_EQ(run.Months().Last()->Year(), 2016);
    list.TouchCurrentYear();
    // With the run ending in 2016, both 2015 and 2017 are one year away, and the earlier entry in
    // the list wins.
    EXPECT_EQ(list.CurrentYear(), list.GetYear(1));
    EXPECT_TRUE(list.GetYear(1)->IsInUse());
    EXPECT_FALSE(list.GetYear(2)->IsInUse());
    run.SetStart1Code(run.Start1Code() + 100);
    EXPECT_EQ(list.CurrentYear(), list.GetYear(1));  // kept until touched
    list.TouchCurrentYear();
    EXPECT_EQ(list.CurrentYear(), list.GetYear(2));
    // The run now ends in 2014, yet 2017 stays current because moving the run does not drop the
    // cached choice.
    run.SetStart1Code(run.Start1Code() - 300);
    EXPECT_EQ(list.CurrentYear(), list.GetYear(2));
    // Renaming drops the cache without a touch, and the new name matches the run's end exactly, so
    // index 0 wins.
    list.GetYear(0)->SetName("2014");  // a change of the list forgets it
    EXPECT_EQ(list.CurrentYear(), list.GetYear(0));
}

TEST(TaxYearList, AddYearNamesFromTheClockThenTheMostRecentYear) {
    // The fixed clock makes the name given to the first year of an empty list predictable.
    const ClockOverride clock(EncodeDateTime(2026, 6, 1, 12, 0, 0, 0));
    TFarm farm(nullptr);
    TTaxYearList& list = farm.TaxYears();
    EXPECT_EQ(list.MostRecent(), nullptr);
    EXPECT_EQ(list.CurrentYear(), nullptr);
    EXPECT_EQ(list.AddYear()->Name(), "2026");
    list.AddItem()->SetName("2030");
    list.AddItem()->SetName("2030/31");
    // This makes two entries for 2030, at indexes 1 and 2. Both MostRecent and FindByYear must
    // return the first of them.
    list.GetYear(2)->SetName("2030");
    EXPECT_EQ(list.MostRecent(), list.GetYear(1));
    EXPECT_EQ(list.AddYear()->Name(), "2031");
    EXPECT_EQ(list.FindByYear(2030), list.GetYear(1));
    EXPECT_EQ(list.FindOrAddYear(2026), list.GetYear(0));
    EXPECT_EQ(list.FindOrAddYear(1999)->Name(), "1999");
    // The five are 2026, 2030, 2030, 2031 and 1999; looking up 2026 added nothing.
    EXPECT_EQ(list.Count(), 5);
}

TEST(TaxYearList, UpdateFromCopiesFromTheLastYearBeforeTheRunAndNotOnAReference) {
    TFarm farm(nullptr);
    TFarm source(nullptr);
    const std::int32_t start = farm.Cal()->Run()->Months().First()->Year();
    // The offsets are out of order on purpose: start - 1 stands before start - 2, which tells list
    // order apart from year order.
    for (const std::int32_t offset : {-3, -1, -2, 0, 2}) {
        TTaxYear* year = source.TaxYears().AddItem();
        year->SetName(std::to_string(start + offset));
        year->Friesian().GetByIndex(0)->SetValue(static_cast<float>(100 + offset));
    }
    farm.TaxYears().AddItem()->SetName(std::to_string(start));
    // A reference farm ignores the update, so its list keeps its one year.
    farm.SetReference(true);
    farm.TaxYears().UpdateFrom(source.TaxYears());
    EXPECT_EQ(farm.TaxYears().Count(), 1);
    farm.SetReference(false);
    farm.TaxYears().UpdateFrom(source.TaxYears());
    // The last year before the start in list order is start - 2: it and every later one come.
    TTaxYearList& list = farm.TaxYears();
    // "Later" goes by year, not by position: start - 1 comes too although it stands ahead of start
    // - 2 in the source. The existing start year is updated in place, from which follow the count
    // of 4 and its unchanged index 0.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.FindByYear(start - 3), nullptr);
    EXPECT_EQ(list.FindByYear(start - 1)->Friesian().GetByIndex(0)->Value(), 99.0f);
    EXPECT_EQ(list.FindByYear(start - 2)->Friesian().GetByIndex(0)->Value(), 98.0f);
    EXPECT_EQ(list.FindByYear(start)->Friesian().GetByIndex(0)->Value(), 100.0f);
    EXPECT_EQ(list.GetYear(0)->Year(), start);
}

TEST(TaxYearList, FilesUpTo6385HoldSevenValuesAndNoBrazil) {
    for (const std::int16_t version : {6309, 6385, 6386}) {
        SCOPED_TRACE(version);
        // ReadStream is not passed a version; it depends on this scope, which must stay alive for
        // the cut reads as well.
        ReadingFileScope scope;
        scope.SetVersion(version);
        const int values = version <= 6385 ? 7 : 8;
        const int groups = version <= 6385 ? 6 : 7;
        MemoryStream s;
        s.WriteInt32(1);
        s.WriteInt32(4);
        s.Write(std::string("2014"));
        for (int g = 0; g < groups; ++g)
            for (int i = 0; i < values; ++i) {
                // From 6386 on, a byte precedes each value, besides the extra value per group and
                // the extra group.
                if (version >= 6386) s.WriteUInt8(1);
                s.WriteSingle(static_cast<float>(g * 10 + i + 1));
            }
        TTaxYearList list(nullptr);
        MemoryStream in(s.Bytes());
        list.ReadStream(in);
        // Ending exactly at the stream's size proves that the reader used the right layout for the
        // version.
        EXPECT_EQ(in.Position(), s.Bytes().size());
        ASSERT_EQ(list.Count(), 1);
        TTaxYear& year = *list.GetYear(0);
        EXPECT_EQ(year.Year(), 2014);
        EXPECT_EQ(year.Friesian().GetByIndex(7)->NZD(), version <= 6385 ? 0.0f : 28.0f);
        // Files without Brazil fill it from Friesian: 22 is group 2, index 1 (20 + 1 + 1). From
        // 6386 the stored 63 is read (60 + 2 + 1).
        EXPECT_EQ(year.Brazil().GetByIndex(2)->NZD(), version <= 6385 ? 22.0f : 63.0f);
        EXPECT_EQ(year.LifetimeID().Status(), TIDStatus::idsUnassigned);
        MemoryStream cutSource(s.Bytes());
        // Every third prefix, the empty one included, must raise FileError instead of yielding a
        // partial list.
        for (std::size_t length = 0; length < s.Bytes().size(); length += 3) {
            MemoryStream cut(std::vector<std::uint8_t>(
                s.Bytes().begin(), s.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
            TTaxYearList again(nullptr);
            EXPECT_THROW(again.ReadStream(cut), FileError);
        }
    }
}

TEST(TaxYearList, RoundTripsAndJSONKeepsOnlyFriesianAndJersey) {
    TTaxYearList source(nullptr);
    numberValues(*source.AddItem());
    source.GetYear(0)->SetName("2020");
    MemoryStream tagged;
    source.WriteStream2(tagged);
    TTaxYearList fromTagged(nullptr);
    MemoryStream taggedIn(tagged.Bytes());
    fromTagged.ReadStream2(taggedIn);
    MemoryStream again;
    fromTagged.WriteStream2(again);
    // Comparing the bytes of a second write covers whatever the format stores, without naming each
    // field.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());
    MemoryStream legacy;
    source.WriteStream(legacy);
    TTaxYearList fromLegacy(nullptr);
    MemoryStream legacyIn(legacy.Bytes());
    fromLegacy.ReadStream(legacyIn);
    MemoryStream legacyAgain;
    fromLegacy.WriteStream(legacyAgain);
    EXPECT_EQ(legacyAgain.Bytes(), legacy.Bytes());
    // Here every shorter length is tried, so a cut at any byte of the tagged form must raise
    // FileError.
    for (std::size_t length = 0; length < tagged.Bytes().size(); ++length) {
        MemoryStream cut(std::vector<std::uint8_t>(
            tagged.Bytes().begin(), tagged.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
        TTaxYearList list(nullptr);
        EXPECT_THROW(list.ReadStream2(cut), FileError);
    }
    const std::string json = source.ToJSON();
    EXPECT_EQ(json.find("beef"), std::string::npos);
    EXPECT_NE(json.find("friesian"), std::string::npos);
    TTaxYearList fromJSON(nullptr);
    MemoryStream jsonIn(json);
    fromJSON.ReadJSON(jsonIn);
    EXPECT_EQ(fromJSON.GetYear(0)->Jersey().GetByIndex(3)->Value(), 33.0f);
    // The source held 13 here; Beef is not in the JSON, so the list read back has 0.
    EXPECT_EQ(fromJSON.GetYear(0)->Beef().GetByIndex(3)->Value(), 0.0f);
    // The JSON still matches after that loss, since what was dropped is not written the second
    // time either.
    EXPECT_EQ(fromJSON.ToJSON(), json);
    EXPECT_EQ(fromTagged.ToXML("TaxYears"), source.ToXML("TaxYears"));
}

}  // namespace
}  // namespace verdane::test
