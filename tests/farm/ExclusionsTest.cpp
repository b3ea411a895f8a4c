/*
 * Checks month-by-month exclusion flags and the smaller per-year exclusion bytes that follow a
 * farm's calendar. The first tests reach fifteen series of a TFarm by name, by index and by year,
 * then carry them through the legacy, tagged, JSON and XML forms. The later ones use a fixture
 * whose run of months decides which years exist, because TEntExclusions finds a year's byte by its
 * place in that run. Years go from July to June and take the number of the year in which they end.
 */
#include "farm/Exclusions.h"

#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(Exclusions, YearSettersCoverJulyToJuneOfTheYearNamedByItsEnd) {
    TFarm farm(nullptr);
    TStockExclusions& sheep = farm.Exclusions().Sheep();
    sheep.SetFinancialByYear(2021, true);
    // Month codes are year times 100 plus month, so year 2021 is 202007 to 202106. The checks sit
    // on both edges: 202006 and 202107 are the first months outside.
    EXPECT_FALSE(sheep.GetFinancial(202006));
    EXPECT_TRUE(sheep.GetFinancial(202007));
    EXPECT_TRUE(sheep.GetFinancial(202012));
    EXPECT_TRUE(sheep.GetFinancial(202101));
    EXPECT_TRUE(sheep.GetFinancial(202106));
    EXPECT_FALSE(sheep.GetFinancial(202107));
    EXPECT_FALSE(sheep.GetFinancialByYear(2020));
    EXPECT_TRUE(sheep.GetFinancialByYear(2021));
    EXPECT_FALSE(sheep.GetPregByYear(2021));

    sheep.SetFinancialByYear(2021, false);
    EXPECT_FALSE(sheep.GetFinancialByYear(2021));
    // A single month is enough for the year getter: June 2021 alone makes 2021 true, and as the
    // last month of that year it must not leak into 2022.
    farm.Exclusions().SetSupply(202106, true);
    EXPECT_TRUE(farm.Exclusions().GetSupplyByYear(2021));
    EXPECT_FALSE(farm.Exclusions().GetSupplyByYear(2022));
}

TEST(Exclusions, EachIndexAddressesItsOwnSeriesAndOthersNothing) {
    using Get = std::function<bool(TExclusions&)>;
    // Being constexpr, the code can be used by the lambdas below without a capture.
    constexpr std::int32_t code = 202103;
    // The position in this vector is the index under test: 0 to 2 are the farm's own series, then
    // come sheep from 3, beef from 7 and deer from 11, each as preg, tail, wean, financial. Beef
    // wean is therefore 3 + 4 + 2 = 9. Reordering the rows breaks the match with SetByIndex.
    const std::vector<Get> seriesOf = {
        [](TExclusions& x) { return x.GetSupply(code); },
        [](TExclusions& x) { return x.GetDemand(code); },
        [](TExclusions& x) { return x.GetFinancial(code); },
        [](TExclusions& x) { return x.Sheep().GetPreg(code); },
        [](TExclusions& x) { return x.Sheep().GetTail(code); },
        [](TExclusions& x) { return x.Sheep().GetWean(code); },
        [](TExclusions& x) { return x.Sheep().GetFinancial(code); },
        [](TExclusions& x) { return x.Beef().GetPreg(code); },
        [](TExclusions& x) { return x.Beef().GetTail(code); },
        [](TExclusions& x) { return x.Beef().GetWean(code); },
        [](TExclusions& x) { return x.Beef().GetFinancial(code); },
        [](TExclusions& x) { return x.Deer().GetPreg(code); },
        [](TExclusions& x) { return x.Deer().GetTail(code); },
        [](TExclusions& x) { return x.Deer().GetWean(code); },
        [](TExclusions& x) { return x.Deer().GetFinancial(code); },
    };
    for (int index = 0; index < 15; ++index) {
        SCOPED_TRACE(index);
        // A new farm for each index leaves exactly one flag set, so a true answer from another
        // series means that two indexes share storage.
        TFarm farm(nullptr);
        TExclusions& x = farm.Exclusions();
        x.SetByIndex(index, code, true);
        for (int other = 0; other < 15; ++other)
            EXPECT_EQ(seriesOf[other](x), other == index) << other;
        EXPECT_TRUE(x.GetByIndex(index, code));
        EXPECT_TRUE(x.GetByIndexAndYear(index, 2021));
        // 202103 lies in year 2021, so clearing the whole year must also clear the month set
        // above.
        x.SetByIndexAndYear(index, 2021, false);
        EXPECT_FALSE(x.GetByIndex(index, code));
    }
    // The nearest values on either side of 0 to 14. Setters ignore them and getters answer false;
    // comparing the JSON before and after shows that no other series was touched instead.
    for (const int index : {-1, 15}) {
        SCOPED_TRACE(index);
        TFarm farm(nullptr);
        const std::string before = farm.Exclusions().ToJSON();
        farm.Exclusions().SetByIndex(index, code, true);
        farm.Exclusions().SetByIndexAndYear(index, 2021, true);
        EXPECT_FALSE(farm.Exclusions().GetByIndex(index, code));
        EXPECT_FALSE(farm.Exclusions().GetByIndexAndYear(index, 2021));
        EXPECT_EQ(farm.Exclusions().ToJSON(), before);
    }
}

TEST(Exclusions, ClearEmptiesEverySeries) {
    TFarm farm(nullptr);
    for (int index = 0; index < 15; ++index) farm.Exclusions().SetByIndex(index, 202101, true);
    farm.Exclusions().Clear();
    for (int index = 0; index < 15; ++index)
        EXPECT_FALSE(farm.Exclusions().GetByIndex(index, 202101));
}

TEST(Exclusions, StoredFormsKeepEveryFlag) {
    TFarm farm(nullptr);
    TExclusions& x = farm.Exclusions();
    // The three flags differ in owner, series and date, so a reader that mixes up the order of the
    // series cannot reproduce them. The deer year 2022 sets 202107 to 202206.
    x.SetDemand(202008, true);
    x.Beef().SetWean(202103, true);
    x.Deer().SetFinancialByYear(2022, true);

    // Legacy: the farm's three series, then sheep, beef and deer, four series each.
    MemoryStream legacy;
    x.WriteStream(legacy);
    TFarm copy(nullptr);
    // Writing leaves the position at the end, so it has to go back to the start before the read.
    legacy.Seek(0);
    copy.Exclusions().ReadStream(legacy);
    // The reader must use up the whole body; stopping short would misplace whatever a larger file
    // holds next.
    EXPECT_EQ(legacy.Position(), legacy.Size());
    EXPECT_EQ(copy.Exclusions().ToJSON(), x.ToJSON());
    EXPECT_TRUE(copy.Exclusions().GetDemand(202008));
    EXPECT_TRUE(copy.Exclusions().Beef().GetWean(202103));
    EXPECT_TRUE(copy.Exclusions().Deer().GetFinancialByYear(2022));

    MemoryStream empty;
    TFarm blank(nullptr);
    blank.Exclusions().WriteStream(empty);
    // Each of the fifteen series takes four zero bytes when it has no flags, 60 bytes in all.
    EXPECT_EQ(empty.Bytes(), std::vector<std::uint8_t>(15 * 4, 0));

    MemoryStream tagged;
    x.WriteStream2(tagged);
    // Size() has to agree with what WriteStream2 really writes.
    EXPECT_EQ(tagged.Size(), x.Size());
    TFarm fromTagged(nullptr);
    tagged.Seek(0);
    fromTagged.Exclusions().ReadStream2(tagged);
    EXPECT_EQ(fromTagged.Exclusions().ToJSON(), x.ToJSON());

    const nlohmann::json json = nlohmann::json::parse(x.ToJSON());
    EXPECT_FALSE(json.contains("name"));
    for (const char* key : {"supply", "demand", "financial", "sheep", "beef", "deer"})
        EXPECT_TRUE(json.contains(key)) << key;
    for (const char* key : {"preg", "tail", "wean", "financial"})
        EXPECT_TRUE(json["beef"].contains(key)) << key;
    const std::string xml = x.ToXML("Exclusions");
    EXPECT_NE(xml.find("<sheep>"), std::string::npos);
    EXPECT_NE(xml.find("<preg>"), std::string::npos);
}

// Owns a farm and one TEntExclusions bound to it. The farm is declared first because members are
// built in that order and the exclusions take its address.
class EntExclusionsTest : public ::testing::Test {
protected:
    // A run of `months` months from `start`.
    TEntExclusions& run(std::int32_t start, std::int32_t months) {
        // Only the calendar changes here. The exclusion bytes stay as they were, so a second call
        // within a test sees the flags set after the first.
        m_farm.FarmCal()->Run()->SetStart1Code(start);
        m_farm.FarmCal()->Run()->SetCount(months);
        return m_exclusions;
    }
    std::vector<std::int32_t> years() {
        // The list is rebuilt from the current run before it is read.
        m_exclusions.FillYearList();
        std::vector<std::int32_t> out;
        for (int i = 0; i < m_exclusions.YearList().Count(); ++i)
            out.push_back(m_exclusions.YearList().GetValue(i));
        return out;
    }
    TFarm m_farm{nullptr};
    TEntExclusions m_exclusions{&m_farm};
};

TEST_F(EntExclusionsTest, YearListFollowsTheRun) {
    run(202007, 24);
    EXPECT_EQ(years(), (std::vector<std::int32_t>{2021, 2022}));
    // Twelve months from March 2020 end in February 2021 and so touch two years: March to June
    // belong to 2020, the rest to 2021.
    run(202003, 12);
    EXPECT_EQ(years(), (std::vector<std::int32_t>{2020, 2021}));
}

TEST_F(EntExclusionsTest, AllImpliesEveryTypeAndBitsAreKeptApart) {
    TEntExclusions& x = run(202007, 24);
    x.SetExclusion(TExclusionType::etAll, 2021, true);
    for (int t = 0; t <= 4; ++t)
        EXPECT_TRUE(x.GetExclusion(static_cast<TExclusionType>(t), 2021)) << t;
    // Type t is stored as bit 1 << t, so etAll is 1. The other types read as true through it
    // without having their own bits set.
    EXPECT_EQ(x.Year(0), 1);

    x.SetExclusion(TExclusionType::etScan, 2022, true);
    EXPECT_EQ(x.Year(1), 4);
    for (int t = 0; t <= 4; ++t)
        EXPECT_EQ(x.GetExclusion(static_cast<TExclusionType>(t), 2022), t == 2) << t;

    // Removing one bit leaves etAll.
    x.SetExclusion(TExclusionType::etFinancial, 2021, false);
    // The financial type was true only through etAll and had no bit of its own, so there is
    // nothing to remove and the byte stays 1.
    EXPECT_EQ(x.Year(0), 1);
    x.SetExclusion(TExclusionType::etWean, 2021, true);
    // A type that etAll already implies still gets its own bit, 1 << 4.
    EXPECT_EQ(x.Year(0), 1 + 16);
    // Years outside the run and types outside the enumeration change nothing.
    x.SetExclusion(TExclusionType::etBirth, 2023, true);
    x.SetExclusion(static_cast<TExclusionType>(5), 2022, true);
    EXPECT_FALSE(x.GetExclusion(TExclusionType::etBirth, 2023));
    EXPECT_EQ(x.Year(1), 4);
    // 2023 would be the third year, index 2, but a run of 24 months ends with 2022.
    EXPECT_EQ(x.Year(2), 0);
}

TEST_F(EntExclusionsTest, YearsFromTheFifthHaveNoByte) {
    TEntExclusions& x = run(202007, 60);
    ASSERT_EQ(years().size(), 5u);
    // 2025 is in the year list at index 4, yet the flag is dropped and must not spill into the
    // bytes of earlier years.
    x.SetExclusion(TExclusionType::etAll, 2025, true);
    EXPECT_FALSE(x.GetExclusion(TExclusionType::etAll, 2025));
    for (int i = 0; i < TEntExclusions::YearCount; ++i) EXPECT_EQ(x.Year(i), 0);
}

TEST_F(EntExclusionsTest, ExtendCopiesTheYearBeforeAndDropMovesYearsForward) {
    TEntExclusions& x = run(202007, 36);
    x.SetExclusion(TExclusionType::etScan, 2022, true);
    // Fewer than twelve months add no whole year, so nothing is copied.
    x.Extend(6);
    EXPECT_EQ(x.Year(2), 0);
    // The run already has its 36 months at this point. Twelve added months make the third year the
    // new one, and it takes the 4 of the second.
    x.Extend(12);
    EXPECT_EQ(x.Year(2), 4);

    // This is the same object as x, so the second year still holds 4. With a run of one year there
    // is no year before to copy from, and Extend leaves both bytes alone.
    TEntExclusions& one = run(202007, 12);
    one.SetExclusion(TExclusionType::etAll, 2021, true);
    one.Extend(12);
    EXPECT_EQ(one.Year(0), 1);
    EXPECT_EQ(one.Year(1), 4);

    run(202007, 48);
    TEntExclusions y(&m_farm);
    // Gives the four years the bytes 2, 4, 8 and 16, so that each can be recognised after a move.
    for (int i = 0; i < 4; ++i) y.SetExclusion(static_cast<TExclusionType>(i + 1), 2021 + i, true);
    // Eleven months are less than a year and move nothing.
    y.Drop(11);
    EXPECT_EQ(y.Year(0), 2);
    y.Drop(12);
    EXPECT_EQ(y.Year(0), 4);
    EXPECT_EQ(y.Year(1), 8);
    EXPECT_EQ(y.Year(2), 16);
    // Twelve months shift the bytes one place, from 2, 4, 8, 16 to 4, 8, 16, 16: the last year has
    // no successor and keeps its value.
    EXPECT_EQ(y.Year(3), 16);
}

TEST_F(EntExclusionsTest, LegacyBodyIsTheFourYearBytes) {
    TEntExclusions& x = run(202007, 48);
    x.SetExclusion(TExclusionType::etBirth, 2022, true);
    x.SetExclusion(TExclusionType::etAll, 2024, true);
    MemoryStream s;
    x.WriteStream(s);
    // One byte per year from 2021 on, without a count or header: birth in 2022 is 1 << 3 and all
    // in 2024 is 1.
    EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0, 8, 0, 1}));
    TEntExclusions copy(&m_farm);
    s.Seek(0);
    copy.ReadStream(s);
    EXPECT_EQ(copy.Year(1), 8);
    EXPECT_EQ(copy.Year(3), 1);
    const nlohmann::json json = nlohmann::json::parse(x.ToJSON());
    // The JSON keys count from zero, so year1 is 2022, the second year of the run.
    EXPECT_EQ(json["year1"], 8);
    EXPECT_EQ(json["year3"], 1);
}

}  // namespace
}  // namespace verdane::test
