/*
 * Checks single grazings and the list of them: closing off early, lookup by half-date, paddock
 * names, and cover and available mass taken over the paddocks grazed. Time is counted in
 * half-days, and a grazing covers its start and the half-days after it, so the last one covered is
 * start plus length minus one. The name and mass tests share a farm whose three paddocks differ in
 * area and name.
 */
#include "land/Grazing.h"

#include "WedgeTestSupport.h"
#include "land/PaddockDay.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(Grazing, CloseOffEndsAGrazingOnlyInsideItsHalfDays) {
    struct Row {
        const char* name;
        std::int32_t at;
        std::int32_t halfDays;
    };
    // Start 100, six half-days: 100 to 105.
    for (const Row& row :
         {Row{"before the start", 99, 6}, Row{"at the start", 100, 1}, Row{"inside", 102, 3},
          Row{"last but one", 104, 5}, Row{"at the end", 105, 6}, Row{"after the end", 106, 6}}) {
        SCOPED_TRACE(row.name);
        TGrazing grazing;
        grazing.StartHalfDate = 100;
        grazing.HalfDays = 6;
        // Closing off keeps the half-day given: at 102 the grazing runs 100, 101, 102, which is 3.
        // A point before the start or after the end leaves the 6 unchanged.
        grazing.CloseOff(row.at);
        EXPECT_EQ(grazing.HalfDays, row.halfDays);
    }
}

TEST(GrazingList, GetByHalfDateFindsTheLatestGrazingCoveringIt) {
    TGrazingList list;
    EXPECT_EQ(list.GetByHalfDate(10), nullptr);
    TGrazing& long_ = list.Add();
    long_.StartHalfDate = 10;
    long_.HalfDays = 20;
    TGrazing& late = list.Add();
    late.StartHalfDate = 14;
    late.HalfDays = 4;
    // The first grazing covers 10 to 29 and the second 14 to 17. Both hold 15, and the later one
    // wins; 12 lies in the first alone.
    EXPECT_EQ(list.GetByHalfDate(15), &late);
    EXPECT_EQ(list.GetByHalfDate(12), &long_);
    // The last grazing ends at 17, so nothing later is found, even inside the first.
    EXPECT_EQ(list.GetByHalfDate(20), nullptr);
    EXPECT_EQ(list.GetByHalfDate(9), nullptr);
    EXPECT_EQ(list.PaddockNameByHalfDate(9), "-");
    EXPECT_EQ(list.Last(), &late);
}

class GrazingNames : public ::testing::Test {
protected:
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock& north = farm.block("North");
    TPaddock& flat = farm.paddock(north, "River Flat", 2.0f, 2000.0f);
    TPaddock& hill = farm.paddock(north, "Back Hill", 3.0f, 1000.0f);
    TPaddock& shed = farm.paddock(north, "Shed 4", 5.0f, 3000.0f);
};

TEST_F(GrazingNames, NamesJoinTwoPaddocksAndAbbreviateThree) {
    TGrazing grazing;
    EXPECT_EQ(grazing.PaddockName(), "");
    EXPECT_EQ(grazing.PaddockName1(), "");
    // With no paddocks there is no area to divide by, and the cover is 0.
    EXPECT_EQ(grazing.Coverx(), 0.0f);
    grazing.Add(&flat);
    EXPECT_EQ(grazing.PaddockName(), "River Flat");
    EXPECT_EQ(grazing.PaddockName1(), "River Flat");
    grazing.Add(&hill);
    EXPECT_EQ(grazing.PaddockName(), "2 Paddocks");
    EXPECT_EQ(grazing.PaddockName1(), "River Flat+Back Hill");
    grazing.Add(&shed);
    EXPECT_EQ(grazing.PaddockName(), "3 Paddocks");
    EXPECT_EQ(grazing.PaddockName1(), flat.Abbrev() + "+" + hill.Abbrev() + "+" + shed.Abbrev());
    EXPECT_EQ(grazing.PaddockName1(), "RF+BH+S4");
    EXPECT_FLOAT_EQ(grazing.Area(), 10.0f);
    flat.SetCover(2000.0f);
    hill.SetCover(1000.0f);
    shed.SetCover(3000.0f);
    // Cover is weighted by area: 2 x 2000, 3 x 1000 and 5 x 3000 make 22000, which over 10 ha is
    // 2200.
    EXPECT_FLOAT_EQ(grazing.Coverx(), (4000.0f + 3000.0f + 15000.0f) / 10.0f);
    EXPECT_TRUE(grazing.IncludesPaddock(&hill));
}

TEST_F(GrazingNames, AvailableMassCountsPreGrazingCoverAboveTheResidual) {
    for (TPaddock* paddock : {&flat, &hill}) paddock->Days().Add(farm.start()).PreGraze = 1800.0f;
    // The loop gave both paddocks 1800; this lowers the second to below the residual of 1500.
    hill.Days().GetByDate(farm.start())->PreGraze = 1200.0f;
    TGrazing grazing;
    grazing.Add(&flat);
    grazing.Add(&hill);
    // The first paddock has 300 above the residual on 2 ha, so 600. The second is 300 short and
    // counts as nothing, not as -900 taken off the sum.
    EXPECT_FLOAT_EQ(grazing.AvailableMass(farm.start(), 1500.0f), 2.0f * 300.0f);
}

TEST_F(GrazingNames, TheLongestNameIsTheFirstOfTheLongest) {
    TGrazingList list;
    // "Back Hill" has 9 characters, so the longer names that follow must replace it.
    list.Add().Add(&hill);
    TGrazing& two = list.Add();
    two.Add(&flat);
    two.Add(&shed);
    list.Add().Add(&flat);
    // "2 Paddocks" and "River Flat" are equally long: the first wins.
    EXPECT_EQ(list.LongestPaddockName(), "2 Paddocks");
}

}  // namespace
}  // namespace verdane::test
