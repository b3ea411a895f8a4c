/*
 * Checks how the list of open farms finds, counts and closes its farms, and how a farm name is
 * shortened for comparison. The list tests share a fixture whose helper adds named farms to a root
 * object; each test then asks that root's list and compares the addresses it returns, so two farms
 * with equal names are still told apart. The name test needs no farm and works on a bare record.
 */
#include "farm/OpenFarmList.h"

#include "FarmTestSupport.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(CompareName, StripNamesRemovesTheFirstOfEachWord) {
    // Each word goes with the space before it, so "Farmhouse" stays whole, while "Smith Farmer"
    // loses " Farm" and closes up to "Smither". Case counts, and a second "Station" survives.
    const std::pair<const char*, const char*> cases[] = {{"Smith Farming Co", "Smith Co"},
                                                         {"Hill Station Farm", "Hill"},
                                                         {"Big Station Station", "Big Station"},
                                                         {"Smith Farms Ltd", "Smith Ltd"},
                                                         {"Lake Stations", "Lake"},
                                                         {"Farmhouse", "Farmhouse"},
                                                         {"Smith farm", "Smith farm"},
                                                         {"Smith Farmer", "Smither"}};
    for (const auto& [name, stripped] : cases) {
        SCOPED_TRACE(name);
        farms::TCompareName record;
        record.FarmName = name;
        record.ScenarioName = "Base";
        record.ShortName = "short";
        record.StripNames();
        EXPECT_EQ(record.FarmName, stripped);
        EXPECT_EQ(record.ScenarioName, "Base");
        EXPECT_EQ(record.ShortName, "short");
    }
}

class OpenFarmListTest : public ::testing::Test {
protected:
    TFarm& add(const char* name, const char* scenario) {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        farm.SetScenarioName(scenario);
        return farm;
    }

    // Declared before root, so it is constructed first and destroyed after the farms.
    ScratchSettings settings;
    TFarmData root{nullptr};
};

TEST_F(OpenFarmListTest, FindByName1MatchesExactlyOrByPrefix) {
    TFarm& smith = add("smith farm", "");
    farms::TFarmList& list = root.Farms();
    // The stored name must be a prefix of the name sought, ignoring case. The reverse fails:
    // "Smith" does not find "smith farm".
    EXPECT_EQ(list.FindByName1("Smith Farm North", "", false, false), &smith);
    EXPECT_EQ(list.FindByName1("Smith Farm North", "", true, false), nullptr);
    EXPECT_EQ(list.FindByName1("smith farm", "", true, true), &smith);
    EXPECT_EQ(list.FindByName1("smith farm", "Base", true, true), nullptr);
    EXPECT_EQ(list.FindByName1("Smith", "", false, false), nullptr);
}

TEST_F(OpenFarmListTest, FindBestMatchPrefersTheScenarioAndOnlyActiveCopies) {
    TFarm& base = add("Hill", "Base");
    TFarm& high = add("Hill", "High N");
    TFarm& copy = add("Hill", "High N");
    farms::TFarmList& list = root.Farms();
    // Two farms fit equally and neither is active, so the first added wins until the copy is
    // activated.
    EXPECT_EQ(list.FindBestMatch("Hill", "High N"), &high);
    EXPECT_EQ(list.FindBestMatch("Hill", "Low N"), &base);
    copy.Activate();
    EXPECT_EQ(list.FindBestMatch("Hill", "High N"), &copy);
    EXPECT_EQ(list.FindBestMatch("Dale", "Base"), nullptr);
}

TEST_F(OpenFarmListTest, IncludedFarmsAreCountedInOrder) {
    TFarm& a = add("A", "");
    TFarm& b = add("B", "");
    TFarm& c = add("C", "");
    b.SetIncludeInReports(false);
    farms::TFarmList& list = root.Farms();
    EXPECT_EQ(list.IncludedCount(), 2);
    EXPECT_EQ(list.GetIncluded(0), &a);
    // The index counts included farms, so 1 skips B and gives C.
    EXPECT_EQ(list.GetIncluded(1), &c);
    EXPECT_EQ(list.GetIncluded(2), nullptr);
    EXPECT_FALSE(list.IncludesCloudModel(nullptr));
}

TEST_F(OpenFarmListTest, ClosingFreesTheFarmAndClearAndUnlockEmptiesTheList) {
    add("A", "");
    TFarm& b = add("B", "");
    b.SetReadOnly(true);
    farms::TFarmList& list = root.Farms();
    list.CloseItem(0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetFarm(0), &b);
    // Held equals the count, so the closed farm is not kept for undo.
    EXPECT_EQ(list.HeldCount(), 1);
    list.ClearAndUnlock();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
