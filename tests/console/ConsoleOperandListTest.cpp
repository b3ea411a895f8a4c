/*
 * Checks how operand and farm unit texts turn into a list of operands, using a fake plan as the
 * source. Most cases are rows in a table: a helper parses both texts, builds the list and flattens
 * it, or the error, into one string to compare with the expected one. The remaining tests call the
 * list directly for what a string can't show: state after a failed parse, index bounds, and a plan
 * without units.
 */
#include "console/ConsoleOperandList.h"

#include "FakeOperandSource.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The operands as "code name@unit" joined by ", ", or the error's message.
std::string select(const OperandSource& lists, const std::string& operands,
                   const std::string& farmlets) {
    // A new list for every call, so no selection or farm unit carries over from one row to the
    // next.
    TConsoleOperandList list;
    try {
        // Operands are parsed first, so if both texts were bad, the operand's message would be the
        // one returned.
        list.ParseOperands(lists, operands);
        list.ParseFarmlets(lists, farmlets);
    } catch (const Error& e) {
        return e.what();
    }
    // Build stands outside the try block: an Error thrown here is not turned into text but leaves
    // the helper and fails the test.
    list.Build(lists);
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        const TConsoleOperand& operand = list.GetOperand(i);
        if (!text.empty()) text += ", ";
        // Farmlet is printed as stored, counted from 0, while the texts count from 1: "U2" gives
        // @1, and -1 stands for the whole farm.
        text +=
            operand.Code + " " + operand.Operand->Name() + "@" + std::to_string(operand.Farmlet);
    }
    return text;
}

// One case: the two input texts and the exact string select() must return. An empty expected
// string means that nothing was selected and no error was raised.
struct Row {
    const char* name;
    const char* operands;
    const char* farmlets;
    const char* expected;
};

// Operands form the outer order and units the inner one, both as typed: "B3,F" with "U2,U0" gives
// B3@1, B3@-1, F1@1, F1@-1. An object absent from the chosen unit is dropped silently, but a
// block, enterprise or mob number beyond the plan fails the whole text, even beside good items.
// Species are the exception: "S9" just selects nothing.
const Row Rows[] = {
    {"nothing given: the whole farm", "", "", "F1 Hill@-1"},
    {"the farm", "F", "", "F1 Hill@-1"},
    {"the farm ignores the rest", "FARM", "", "F1 Hill@-1"},
    {"a block by display position", "B2", "", "B2 Middle@-1"},
    {"lower case", "b3", "", "B3 South@-1"},
    {"all blocks in display order", "B*", "", "B1 North@-1, B2 Middle@-1, B3 South@-1"},
    {"blocks 1 and 3 in unit 2", "B1,B3", "U2", "B3 South@1"},
    {"blocks 1 and 3 in unit 1", "B1,B3", "U1", "B1 North@0, B3 South@0"},
    {"unit 0 is the whole farm", "B1", "U0", "B1 North@-1"},
    {"units 2 and 0: each object twice", "B3,F", "U2,U0",
     "B3 South@1, B3 South@-1, F1 Hill@1, F1 Hill@-1"},
    {"all units", "B3", "U*", "B3 South@0, B3 South@1"},
    {"the same object twice", "B1,B1", "", "B1 North@-1, B1 North@-1"},
    {"block one beyond the list", "B4", "",
     "The operand \"B4\" is not valid: the plan has no block 4."},
    {"block beyond the list among good ones", "B1,F,B4", "",
     "The operand \"B4\" is not valid: the plan has no block 4."},
    {"block 0", "B0", "", "The operand \"B0\" is not valid: the plan has no block 0."},
    {"block without a number", "B", "",
     "The operand \"B\" is not valid: \"\" is neither a number nor *."},
    {"block with a text", "BX", "",
     "The operand \"BX\" is not valid: \"X\" is neither a number nor *."},
    {"an enterprise", "E2", "", "E2 Beef@-1"},
    {"all enterprises", "E*", "", "E1 Dairy@-1, E2 Beef@-1"},
    {"enterprises visible in unit 1", "E*", "U1", "E2 Beef@0"},
    {"enterprise beyond the list", "E3", "",
     "The operand \"E3\" is not valid: the plan has no enterprise 3."},
    {"a mob", "E1M2", "", "E1M2 Heifers@-1"},
    {"every mob of an enterprise", "E1M*", "", "E1M1 Herd@-1, E1M2 Heifers@-1"},
    {"the first mob of every enterprise", "E*M1", "", "E1M1 Herd@-1, E2M1 Steers@-1"},
    {"every mob", "E*M*", "", "E1M1 Herd@-1, E1M2 Heifers@-1, E2M1 Steers@-1"},
    {"mobs allocated to unit 2", "E*M*", "U2", "E1M1 Herd@1"},
    {"the second mob of an enterprise with one mob", "E*M2", "",
     "The operand \"E*M2\" is not valid: enterprise 2 has no mob 2."},
    {"mob beyond its enterprise", "E2M2", "",
     "The operand \"E2M2\" is not valid: enterprise 2 has no mob 2."},
    {"mob of an enterprise beyond the list", "E3M1", "",
     "The operand \"E3M1\" is not valid: the plan has no enterprise 3."},
    {"mob part empty", "E1M", "",
     "The operand \"E1M\" is not valid: \"\" is neither a number nor *."},
    {"enterprise part empty", "EM1", "",
     "The operand \"EM1\" is not valid: \"\" is neither a number nor *."},
    {"enterprise part a text", "EXM1", "",
     "The operand \"EXM1\" is not valid: \"X\" is neither a number nor *."},
    {"a species group", "S1", "", "S1 Dairy cows@-1"},
    {"all species groups: one without enterprises is no operand", "S*", "", "S1 Dairy cows@-1"},
    {"a species group without enterprises", "S2", "", ""},
    {"species beyond the list selects nothing", "S9", "", ""},
    {"species beyond the list beside a block", "S9,B1", "", "B1 North@-1"},
    {"species with a text", "SX", "",
     "The operand \"SX\" is not valid: \"X\" is neither a number nor *."},
    {"another letter names no kind: the whole farm", "X1", "", "F1 Hill@-1"},
    {"only the last item counts as naming a kind", "S9,X1", "", "F1 Hill@-1"},
    {"farm unit beyond the plan's units", "F", "U3",
     "The farm unit \"U3\" is not valid: the plan has no farm unit 3."},
    {"farm unit with a text", "F", "UX",
     "The farm unit \"UX\" is not valid: \"X\" is neither a number nor *."},
    {"negative farm unit", "F", "U-1",
     "The farm unit \"U-1\" is not valid: the plan has no farm unit -1."},
};

TEST(ConsoleOperandList, SelectsByTheOperandAndFarmUnitTexts) {
    const FakeOperandSource lists;
    for (const Row& row : Rows) {
        // Adds the row's name to a failure message; EXPECT_EQ doesn't stop the loop, so one run
        // reports every failing row.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(select(lists, row.operands, row.farmlets), row.expected);
    }
}

// "U*" falls back to the whole farm when there are no units to expand to, but a unit given by
// number is still an error.
TEST(ConsoleOperandList, AllUnitsOfAPlanWithoutUnitsIsTheWholeFarm) {
    const FakeOperandSource lists(false);
    EXPECT_EQ(select(lists, "B3", "U*"), "B3 South@-1");
    EXPECT_EQ(select(lists, "B3", "U1"),
              "The farm unit \"U1\" is not valid: the plan has no farm unit 1.");
}

TEST(ConsoleOperandList, BadTextLeavesTheSelectionEmpty) {
    const FakeOperandSource lists;
    TConsoleOperandList list;
    list.ParseOperands(lists, "B1,B2");
    EXPECT_EQ(list.Selected().size(), 2u);
    // B1 is valid and B9 is not. The throw must discard both the earlier selection and the B1 of
    // this text.
    EXPECT_THROW(list.ParseOperands(lists, "B1,B9"), Error);
    EXPECT_EQ(list.Selected().size(), 0u);
    // Any() remains true although Selected() is empty, so one can't stand in for the other after a
    // failed parse.
    EXPECT_EQ(list.Any(), true);
    list.ParseFarmlets(lists, "U1,U2");
    // The texts are kept without their leading U, in the order given.
    EXPECT_EQ(list.FarmletTexts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_THROW(list.ParseFarmlets(lists, "U1,UX"), Error);
    EXPECT_EQ(list.FarmletTexts().empty(), true);
}

TEST(ConsoleOperandList, IndexOutsideTheListIsAnError) {
    const FakeOperandSource lists;
    TConsoleOperandList list;
    // Building without any parsing gives the same single whole-farm operand as two empty texts.
    list.Build(lists);
    // ASSERT ends the test here on a wrong count, so the index checks below run only with exactly
    // one operand.
    ASSERT_EQ(list.Count(), 1);
    // Compares addresses: the operand points at the source's own object, so the source must
    // outlive the list's use.
    EXPECT_EQ(list.GetOperand(0).Operand, &lists.Farm());
    EXPECT_THROW(list.GetOperand(1), Error);
    EXPECT_THROW(list.GetOperand(-1), Error);
}

}  // namespace
}  // namespace verdane::test
