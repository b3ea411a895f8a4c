/*
 * Checks the outline of a farm's objects as indented text and as JSON, using a fake source of
 * lists in place of a real farm. Two small helpers collect what the outline functions append to a
 * string, so that whole outputs can be compared, line breaks included. The farmlet argument runs
 * through all the tests: -1 shows everything, while 0 and up limits the outline to one unit. The
 * last test parses the JSON instead of comparing its text, which covers more kinds of object and a
 * name that needs escaping.
 */
#include "console/TreeOutline.h"

#include "FakeOperandSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace verdane::test {
namespace {

// The empty string passed on is the starting indent, so the object asked for stands at the left
// edge.
std::string tree(const OperandSource& lists, TStoreObject& object, int farmlet) {
    std::string out;
    ShowTree(out, lists, "", object, farmlet);
    return out;
}

// With last false the closing brace is followed by a comma, so that another object can come after
// it in a list.
std::string treeJSON(const OperandSource& lists, TStoreObject& object, int farmlet, bool last) {
    std::string out;
    ShowTreeJSON(out, lists, "", object, farmlet, last);
    return out;
}

TEST(TreeOutline, FarmWithItsBlocksEnterprisesMobsAndUnits) {
    const FakeOperandSource lists;
    // Blocks are labelled by their place in the list that owns them, not the display order.
    EXPECT_EQ(tree(lists, lists.Farm(), -1),
              "\n"
              "[F1] Hill\n"
              "  [B3] North\n"
              "  [B1] Middle\n"
              "  [B2] South\n"
              "  [E1] Dairy\n"
              "    [E1M1] Herd\n"
              "    [E1M2] Heifers\n"
              "  [E2] Beef\n"
              "    [E2M1] Steers\n"
              "  [U1] Home\n"
              "  [U2] Runoff\n");
}

// In a unit, Middle and Heifers drop out, as does the list of units. What stays keeps its code
// from the full lists: South is still [B2] although it is the only block shown.
TEST(TreeOutline, AFarmUnitKeepsWhatBelongsToItAndNamesItAtTheTop) {
    const FakeOperandSource lists;
    EXPECT_EQ(tree(lists, lists.Farm(), 1),
              "\n"
              "[F1] Hill (Runoff)\n"
              "  [B2] South\n"
              "  [E1] Dairy\n"
              "    [E1M1] Herd\n");
    // Indexes count from 0 and codes from 1, so mob 0 of enterprise 1 is [E2M1]. The unit's name
    // follows whichever object is at the top, not just a farm.
    EXPECT_EQ(tree(lists, lists.GetMob(1, 0), 0), "\n[E2M1] Steers (Home)\n");
    EXPECT_EQ(tree(lists, lists.GetGroup(0), -1), "\n[G1] Dairy cows\n");
}

TEST(TreeOutline, JSONOfAnEnterprise) {
    const FakeOperandSource lists;
    EXPECT_EQ(treeJSON(lists, lists.GetEnterprise(0), -1, true),
              "{\n"
              "  \"name\": \"Dairy\",\n"
              "  \"code\": \"[E1]\",\n"
              "  \"mobs\": [\n"
              "    {\n"
              "      \"name\": \"Herd\",\n"
              "      \"code\": \"[E1M1]\"\n"
              "    },\n"
              "    {\n"
              "      \"name\": \"Heifers\",\n"
              "      \"code\": \"[E1M2]\"\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

// The farm's code and farmletCode are written without brackets, unlike the codes of the objects
// below. Unit 0 gives "U1", and the false argument gives the comma at the very end.
TEST(TreeOutline, JSONOfAFarmInAUnit) {
    const FakeOperandSource lists;
    EXPECT_EQ(treeJSON(lists, lists.Farm(), 0, false),
              "{\n"
              "  \"name\": \"Hill\",\n"
              "  \"code\": \"F\",\n"
              "  \"farmlet\": \"Home\",\n"
              "  \"farmletCode\": \"U1\",\n"
              "  \"blocks\": [\n"
              "    {\n"
              "      \"name\": \"North\",\n"
              "      \"code\": \"[B3]\"\n"
              "    },\n"
              "    {\n"
              "      \"name\": \"South\",\n"
              "      \"code\": \"[B2]\"\n"
              "    }\n"
              "  ],\n"
              "  \"enterprises\": [\n"
              "    {\n"
              "      \"name\": \"Beef\",\n"
              "      \"code\": \"[E2]\",\n"
              "      \"mobs\": [\n"
              "        {\n"
              "          \"name\": \"Steers\",\n"
              "          \"code\": \"[E2M1]\"\n"
              "        }\n"
              "      ]\n"
              "    }\n"
              "  ]\n"
              "},\n");
}

TEST(TreeOutline, JSONIsValidForEveryKindAndUnit) {
    const FakeOperandSource lists;
    const FakeOperandSource noUnits(false);
    // A quote, a backslash and a tab can't stand unescaped in a JSON string, so this name makes
    // the output invalid if one is missed.
    FakeObject quoted('B', "Say \"hi\"\\ \t");
    // The cases hold references, so the lists and the quoted object must be declared before them
    // and outlive the loop.
    struct Case {
        const char* name;
        const OperandSource& lists;
        TStoreObject& object;
    } cases[] = {
        {"farm", lists, lists.Farm()},       {"farm without units", noUnits, noUnits.Farm()},
        {"block", lists, lists.GetBlock(0)}, {"enterprise", lists, lists.GetEnterprise(1)},
        {"mob", lists, lists.GetMob(0, 1)},  {"species group", lists, lists.GetGroup(0)},
        {"name to escape", lists, quoted},
    };
    for (const Case& c : cases) {
        for (int farmlet : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(c.name) + " in unit " + std::to_string(farmlet));
            const std::string text = treeJSON(c.lists, c.object, farmlet, true);
            // Checked before parsing because parse throws on invalid text, which would hide the
            // text that caused it.
            ASSERT_EQ(nlohmann::json::accept(text), true) << text;
            const nlohmann::json json = nlohmann::json::parse(text);
            EXPECT_EQ(json["name"], c.object.Name());
            // The unit's code is expected for every kind of object once a unit is given, even from
            // the source built without units.
            EXPECT_EQ(json.contains("farmletCode"), farmlet >= 0);
        }
    }
}

}  // namespace
}  // namespace verdane::test
