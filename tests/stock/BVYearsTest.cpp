#include "stock/BVYears.h"

#include "StockFixture.h"
#include "StockStandIns.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYearLists.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace verdane::test {
namespace {

// Keeps list order, so comparing the result checks the order of the years as well as which ones
// are present.
std::vector<std::int32_t> yearsOf(const TBVYearList& list) {
    std::vector<std::int32_t> years;
    for (int j = 0; j < list.Count(); ++j) years.push_back(list.GetYear(j)->Year().Value());
    return years;
}

// Compares a list with a fixture whose columns are year, name and then the traits, so trait i
// stands in column i + 2 (index 6 is in column 8). The count is asserted first because the loop
// indexes the list by fixture row. A failed assertion leaves only this helper; the calling test
// goes on.
void checkDefaults(const TBVYearList& list, const std::string& fixture) {
    const auto rows = readFixture(fixture);
    ASSERT_EQ(list.Count(), static_cast<int>(rows.size()));
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const FixtureRow& row = rows[j];
        SCOPED_TRACE(row.at(1));
        const TBVYear& year = *list.GetYear(static_cast<int>(j));
        EXPECT_EQ(year.Year().Value(), toInt(row.at(0)));
        EXPECT_EQ(year.Name(), row.at(1));
        for (int i = 0; i < BVTraitCount; ++i)
            EXPECT_EQ(year.GetByIndex(i)->Value(), toFloat(row.at(static_cast<std::size_t>(i) + 2)))
                << i;
    }
}

TEST(BVYearLists, FreshListsHoldTheBuiltInYears) {
    TStandInFarm farm;
    checkDefaults(farm.BVYears().Economic(), "bv-economic-years.txt");
    checkDefaults(farm.BVYears().Genetic(), "bv-genetic-years.txt");
    const TBVYear& first = *farm.BVYears().Economic().First();
    // Both lookups must return the same object, not just equal values. Valid indexes are 0 to 7,
    // and an index on either side of them gives null.
    EXPECT_EQ(first.GetByTrait(TBVTrait::bvSCC), first.GetByIndex(6));
    EXPECT_EQ(first.GetByIndex(8), nullptr);
    EXPECT_EQ(first.GetByIndex(-1), nullptr);
    EXPECT_EQ(first.Code(), '@');
}

TEST(BVYearLists, LoadDefaultsReplacesTheYearsWithoutUndo) {
    TStandInFarm farm;
    TBVYearList& economic = farm.BVYears().Economic();
    economic.AddItem();
    economic.GetYear(0)->Fat().SetValue(99);
    farm.BVYears().LoadDefaults();
    checkDefaults(economic, "bv-economic-years.txt");
    // Four held years are just the built-in ones: neither the added fifth year nor the replaced
    // ones are kept back for undo. The reference taken before the reload still names the farm's
    // list.
    EXPECT_EQ(economic.HeldCount(), 4);
}

TEST(BVYear, CreatedWithTodaysYearAFreshIdentityAndZeroValues) {
    // Must be in place before the year is constructed, since the constructor takes its year number
    // from the clock.
    ClockOverride clock(EncodeDate(2031, 3, 4));
    TBVYear year(nullptr);
    EXPECT_EQ(year.Year().Value(), 2031);
    for (int i = 0; i < BVTraitCount; ++i) EXPECT_EQ(year.GetByIndex(i)->Value(), 0.0f);
    EXPECT_TRUE(year.LifetimeID().GUID().Any());
    EXPECT_EQ(year.LifetimeID().Status(), TIDStatus::idsInternal);
    const char* names[] = {"Name", "LifetimeID", "MilkVol", "Fat",  "Protein", "BCS",
                           "Lwt",  "Fert",       "SCC",     "Surv", "Year"};
    ASSERT_EQ(year.ChildCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(year.GetChildName(i), names[i]);
        // A child's ID equals its position, from Name at 0 to Year at 10. The traits lie between,
        // offset by two from their trait index: Fat is trait 1 and child 3.
        EXPECT_EQ(year.GetChildID(i), i);
    }
}

TEST(BVYear, StoredFormsRoundTripAndAStoredYearWithoutIdentityReadsUnassigned) {
    TStandInFarm farm;
    TBVYear& source = *farm.BVYears().Economic().GetYear(1);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["name"], "2018");
    EXPECT_EQ(parsed["year"], 2018);
    // Only the first letter of a child's name is lowered for its JSON key, so BCS becomes bCS and
    // LifetimeID becomes lifetimeID.
    EXPECT_FLOAT_EQ(parsed["bCS"].get<float>(), 100.6f);
    EXPECT_TRUE(parsed.contains("lifetimeID"));

    TBVYear fromTagged(nullptr), fromJSON(nullptr);
    // Writing left the position at the end, so the stream is rewound before it is read.
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    for (TBVYear* back : {&fromTagged, &fromJSON}) {
        EXPECT_EQ(back->Name(), "2018");
        EXPECT_EQ(back->Year().Value(), 2018);
        EXPECT_EQ(back->Fert().Value(), 6.55f);
        EXPECT_EQ(back->LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    }
    MemoryStream again;
    fromTagged.WriteStream2(again);
    // Equal bytes also cover the stored values that the loop above does not compare one by one.
    EXPECT_EQ(again.AsString(), tagged.AsString());

    TBVYear noIdentity(nullptr);
    // The explicit length is needed because the data contains zero bytes, where a plain C string
    // would end.
    MemoryStream bare(std::string("\x01\x04\x0A\xE2\x07\x00\x00", 7));  // only Year = 2018
    noIdentity.ReadStream2(bare);
    EXPECT_EQ(noIdentity.Year().Value(), 2018);
    // A new year starts with an identity of its own, so reading data without one has to clear it.
    // Otherwise the invented identity would pass for a stored one.
    EXPECT_FALSE(noIdentity.LifetimeID().GUID().Any());
    EXPECT_EQ(noIdentity.LifetimeID().Status(), TIDStatus::idsUnassigned);
    TBVYear noIdentityJSON(nullptr);
    MemoryStream bareText(std::string("{\"year\": 2019}"));
    noIdentityJSON.ReadJSON(bareText);
    EXPECT_EQ(noIdentityJSON.Year().Value(), 2019);
    EXPECT_FALSE(noIdentityJSON.LifetimeID().GUID().Any());
}

TEST(BVYearList, AddItemNamesEachNewYear) {
    TBVYearList list(nullptr);
    EXPECT_EQ(static_cast<TBVYear*>(list.AddItem())->Name(), "BVYear");
    EXPECT_EQ(static_cast<TBVYear*>(list.AddItem())->Name(), "BVYear 2");
    EXPECT_EQ(static_cast<TBVYear*>(list.AddItem())->Name(), "BVYear 3");
    list.GetYear(1)->SetName("Renamed");
    // The rename freed "BVYear 2", and the next item takes that lowest free name. Numbering by
    // count would have given "BVYear 4".
    EXPECT_EQ(static_cast<TBVYear*>(list.AddItem())->Name(), "BVYear 2");
}

TEST(BVYearList, FindersByYear) {
    TStandInFarm farm;
    const TBVYearList& economic = farm.BVYears().Economic();
    // byYear is the exact match, or the most recent year when there is none: 2015 gives 2020.
    // before is the latest year not after the one asked for, which includes the year itself: 2019
    // gives 2019 and 2015 gives 2012. When all years are later, as for 2000, it is still 2012, not
    // null.
    struct Row {
        std::int32_t year;
        std::int32_t byYear;
        std::int32_t before;
    } rows[] = {{2030, 2020, 2020},
                {2019, 2019, 2019},
                {2015, 2020, 2012},
                {2000, 2020, 2012},
                {2018, 2018, 2018}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(economic.GetByYear(row.year)->Year().Value(), row.byYear);
        EXPECT_EQ(economic.GetMostRecentBefore(row.year)->Year().Value(), row.before);
    }
    EXPECT_EQ(economic.MostRecent()->Year().Value(), 2020);
    EXPECT_EQ(economic.First()->Name(), "Older");
    EXPECT_EQ(economic.Last()->Name(), "2020");
    // Null is the answer only for an empty list; the fallbacks above need at least one year.
    TBVYearList empty(nullptr);
    EXPECT_EQ(empty.GetByYear(2020), nullptr);
    EXPECT_EQ(empty.MostRecent(), nullptr);
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Last(), nullptr);
    EXPECT_EQ(empty.GetMostRecentBefore(2020), nullptr);
}

TEST(BVYearList, EqualYearNumbersUseTheFirst) {
    TStandInFarm farm;
    TBVYearList& genetic = farm.BVYears().Genetic();
    auto* late = static_cast<TBVYear*>(genetic.AddItem());
    // The new year sits at index 4 and now ties with the built-in 2016 at index 3. All three
    // finders must settle on the earlier one.
    late->Year().SetValue(2016);
    EXPECT_EQ(genetic.GetByYear(2016), genetic.GetYear(3));
    EXPECT_EQ(genetic.MostRecent(), genetic.GetYear(3));
    EXPECT_EQ(genetic.GetMostRecentBefore(2020), genetic.GetYear(3));
}

TEST(BVYears, FreshPlanChoosesOlderAnd2010AndStoresTheChoice) {
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    EXPECT_FALSE(plan.BV().IsNewFile());
    EXPECT_EQ(plan.BV().Economic()->Name(), "Older");
    EXPECT_EQ(plan.BV().Genetic()->Name(), "2010 (2000 born)");
    // The fallback is stored: written as the index of the chosen year.
    MemoryStream tagged;
    plan.BV().WriteStream2(tagged);
    // The comparison is exact to the byte, with the length given because of the embedded zeros.
    // The JSON form shows the same choices, index 0 and index 2, each followed by the year's name.
    EXPECT_EQ(tagged.AsString(),
              std::string("\x02\x04\x00\x00\x00\x00\x00\x04\x01\x02\x00\x00\x00", 13));
    EXPECT_EQ(
        plan.BV().ToJSON(),
        "{\r\n  \"economic\": \"0 (Older)\",\r\n  \"genetic\": \"2 (2010 (2000 born))\"\r\n}\r\n");
}

TEST(BVYears, MissingFallbackYearGivesTheLastYear) {
    TStandInFarm farm;
    // Only the year numbers change, and this year is still named "Older". The fallback therefore
    // looks for the numbers 2012 and 2010, not for names, and takes the last year when they are
    // not found.
    farm.BVYears().Economic().GetYear(0)->Year().SetValue(2011);
    farm.BVYears().Genetic().GetYear(2)->Year().SetValue(2009);
    TStandInPlan& plan = farm.AddPlan();
    EXPECT_EQ(plan.BV().Economic()->Name(), "2020");
    EXPECT_EQ(plan.BV().Genetic()->Name(), "2016 (2005 born)");
}

TEST(BVYears, AFileThatStoredNoEconomicChoiceTakesTheMostRecentYears) {
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    MemoryStream s(std::string("\x02\x04\x00\xFF\xFF\xFF\xFF\x04\x01\xFF\xFF\xFF\xFF", 13));
    plan.BV().ReadStream2(s);
    plan.BV().Resolve();
    // Unlike a fresh plan, which falls back to 2012 and 2010, a plan read from such a file counts
    // as new and takes 2020 and 2016.
    EXPECT_TRUE(plan.BV().IsNewFile());
    EXPECT_EQ(plan.BV().Economic()->Year().Value(), 2020);
    EXPECT_EQ(plan.BV().Genetic()->Year().Value(), 2016);
}

TEST(BVYears, StoredChoicesResolveByIndex) {
    // The first row resolves both choices. The second has a genetic index of 9, past the four
    // years, and the third stores no genetic choice; both get the 2010 fallback. A stored economic
    // choice is enough for the file not to count as new.
    struct Row {
        std::string bytes;
        const char* economic;
        const char* genetic;
    } rows[] = {
        {std::string("\x02\x04\x00\x02\x00\x00\x00\x04\x01\x00\x00\x00\x00", 13), "2019",
         "Initial (1985 born)"},
        {std::string("\x02\x04\x00\x03\x00\x00\x00\x04\x01\x09\x00\x00\x00", 13), "2020",
         "2010 (2000 born)"},
        {std::string("\x01\x04\x00\x01\x00\x00\x00", 7), "2018", "2010 (2000 born)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.economic);
        TStandInFarm farm;
        TStandInPlan& plan = farm.AddPlan();
        MemoryStream s(row.bytes);
        plan.BV().ReadStream2(s);
        EXPECT_FALSE(plan.BV().IsNewFile());
        // Reading only takes in the index; this step turns it into a year of the farm's list, so
        // it has to come after the read and before the choice is used.
        plan.BV().Resolve();
        EXPECT_EQ(plan.BV().Economic()->Name(), row.economic);
        EXPECT_EQ(plan.BV().Genetic()->Name(), row.genetic);
    }
    // Unresolved, a stored choice reads as none.
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    MemoryStream s(rows[0].bytes);
    plan.BV().ReadStream2(s);
    // The same bytes give "2019" once resolved; without that step the fallback answers.
    EXPECT_EQ(plan.BV().Economic()->Name(), "Older");
}

TEST(BVYears, JSONFormRoundTrips) {
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    // Indexes 2 and 3 differ from the fallbacks at 0 and 2, so a choice lost on the way would
    // show. Both plans share one farm, which lets the test compare the year objects themselves.
    plan.BV().SetEconomic(farm.BVYears().Economic().GetYear(2));
    plan.BV().SetGenetic(farm.BVYears().Genetic().GetYear(3));
    const std::string json = plan.BV().ToJSON();
    TStandInPlan& other = farm.AddPlan();
    MemoryStream text(json);
    other.BV().ReadJSON(text);
    other.BV().Resolve();
    EXPECT_EQ(other.BV().Economic(), farm.BVYears().Economic().GetYear(2));
    EXPECT_EQ(other.BV().Genetic(), farm.BVYears().Genetic().GetYear(3));
}

TEST(BVYears, OnlyTheWorkingPlansChoiceKeepsAYear) {
    TStandInFarm farm;
    TStandInPlan& other = farm.AddPlan();
    // The plan added last is the working one here, so its choices keep years from being deleted
    // while those of the first plan do not.
    TStandInPlan& working = farm.AddPlan();
    TBVYearList& economic = farm.BVYears().Economic();
    other.BV().SetEconomic(economic.GetYear(1));
    working.BV().SetEconomic(economic.GetYear(3));
    EXPECT_FALSE(economic.GetYear(3)->CanDelete());
    EXPECT_TRUE(economic.GetYear(3)->IsInUse());
    EXPECT_TRUE(economic.GetYear(1)->CanDelete());
    // The working plan's genetic fallback counts too.
    EXPECT_FALSE(farm.BVYears().Genetic().GetYear(2)->CanDelete());
    EXPECT_TRUE(farm.BVYears().Genetic().GetYear(0)->CanDelete());
    // A plan whose year was deleted falls back instead of keeping the deleted year.
    economic.DeleteItem(1);
    EXPECT_EQ(other.BV().Economic()->Name(), "Older");
    TBVYear loose(nullptr);
    // A year that belongs to no list has no plan that could be using it.
    EXPECT_FALSE(loose.IsInUse());
}

TEST(BVYearList, UpdateFromTakesTheDownloadedYearsAndKeepsThoseInUse) {
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    TBVYearList& economic = farm.BVYears().Economic();
    // This plan uses 2012 and 2010 through its fallbacks alone, and that is enough to keep 2012 in
    // the list during the update below.
    EXPECT_EQ(plan.BV().Economic()->Year().Value(), 2012);
    EXPECT_EQ(plan.BV().Genetic()->Year().Value(), 2010);
    TBVYear* local2019 = economic.GetYear(2);

    TBVYearList downloaded(nullptr);
    for (std::int32_t y : {2019, 2020, 2021}) {
        auto* year = static_cast<TBVYear*>(downloaded.AddItem());
        year->Year().SetValue(y);
        year->SetName("Downloaded " + std::to_string(y));
        year->Fat().SetValue(static_cast<float>(y - 2000));
    }
    const int changesBefore = farm.changes;
    economic.UpdateFrom(downloaded);
    // The update must not be reported to the farm as a change.
    EXPECT_EQ(farm.changes, changesBefore);
    // 2012 stays because the plan uses it, 2018 goes because it is neither in use nor downloaded,
    // 2019 and 2020 are updated, and 2021 is added.
    EXPECT_EQ(yearsOf(economic), (std::vector<std::int32_t>{2012, 2019, 2020, 2021}));
    // A year with a matching number is updated in place: pointers to it stay valid while it takes
    // over the downloaded name, values (2019 - 2000 = 19 for Fat) and identity.
    EXPECT_EQ(economic.GetYear(1), local2019);
    EXPECT_EQ(local2019->Name(), "Downloaded 2019");
    EXPECT_EQ(local2019->Fat().Value(), 19.0f);
    EXPECT_EQ(local2019->LifetimeID().GUID().AsString(),
              downloaded.GetYear(0)->LifetimeID().GUID().AsString());
    EXPECT_EQ(economic.GetYear(3)->Name(), "Downloaded 2021");
    EXPECT_EQ(economic.GetYear(0)->Name(), "Older");
    for (int j = 1; j < economic.Count(); ++j) EXPECT_FALSE(economic.GetYear(j)->Marked()) << j;

    // An empty list changes nothing.
    TBVYearList empty(nullptr);
    // Without this exception, an empty download would remove the years not in use and leave only
    // 2012.
    economic.UpdateFrom(empty);
    EXPECT_EQ(yearsOf(economic), (std::vector<std::int32_t>{2012, 2019, 2020, 2021}));
}

TEST(BVYearLists, UpdateFromUpdatesBothListsAndStoredFormsRoundTrip) {
    TStandInFarm farm;
    TStandInFarm cloud;
    cloud.BVYears().Economic().GetYear(3)->Fat().SetValue(5.5f);
    // Takes the Initial year out of the source list. The receiving farm has no plan using its own
    // copy, so the update drops it there too.
    cloud.BVYears().Genetic().CloseItem(0);
    farm.BVYears().UpdateFrom(cloud.BVYears());
    EXPECT_EQ(farm.BVYears().Economic().GetYear(3)->Fat().Value(), 5.5f);
    EXPECT_EQ(yearsOf(farm.BVYears().Genetic()), (std::vector<std::int32_t>{2008, 2010, 2016}));

    MemoryStream tagged;
    farm.BVYears().WriteStream2(tagged);
    TBVYearLists back(nullptr);
    // Only the economic list is emptied before the read. The genetic list is read over whatever it
    // was constructed with and must still end with just the three stored years.
    back.Economic().ClearWithoutUndo();
    tagged.Seek(0);
    back.ReadStream2(tagged);
    MemoryStream again;
    back.WriteStream2(again);
    EXPECT_EQ(again.AsString(), tagged.AsString());
    EXPECT_EQ(yearsOf(back.Genetic()), (std::vector<std::int32_t>{2008, 2010, 2016}));

    const std::string json = farm.BVYears().ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["economic"].size(), 4u);
    EXPECT_EQ(parsed["genetic"][0]["name"], "2008 (1995 born)");
    TBVYearLists fromJSON(nullptr);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    // Writing the lists again must give the identical text, which covers names, values and
    // identities in both lists.
    EXPECT_EQ(fromJSON.ToJSON(), json);
}

}  // namespace
}  // namespace verdane::test
