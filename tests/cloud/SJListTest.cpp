// The small JSON writer: line layout, commas, escapes, number forms and the file it writes.
#include "cloud/SJList.h"

#include "../platform/ScratchFolder.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// Pins the layout byte by byte: two blanks of indent, CR LF after each line including the last,
// and a comma after the first member but not the second. 12.345 to one decimal is written as 12.3.
TEST(SJRecord, TextThenNumberWritesFourLines) {
    TSJRecord root;
    root.AddString("n", "v");
    root.AddFloat("a", 12.345f, 1);
    EXPECT_EQ(root.WriteToString(), "{\r\n  \"n\": \"v\",\r\n  \"a\": 12.3\r\n}\r\n");
}

TEST(SJRecord, NestedRecordsAndArraysIndentAndCommaAllButTheLast) {
    TSJRecord root;
    root.AddString("name", "North");
    // An empty array still takes two lines, and its comma follows the closing bracket because
    // "blocks" comes after it.
    root.AddArray("suppliers");
    // The Add methods return the new node by reference, so a nested value is filled in after it
    // has been attached. Elements of an array get an empty key, and no key is written for them.
    TSJArray& blocks = root.AddArray("blocks");
    TSJRecord& block = blocks.AddRecord("");
    block.AddString("id", "B1");
    block.AddRecord("pastureBlock").AddString("cloverLevel", "medium");
    blocks.AddRecord("");
    EXPECT_EQ(root.WriteToString(),
              "{\r\n"
              "  \"name\": \"North\",\r\n"
              "  \"suppliers\": [\r\n"
              "  ],\r\n"
              "  \"blocks\": [\r\n"
              "    {\r\n"
              "      \"id\": \"B1\",\r\n"
              "      \"pastureBlock\": {\r\n"
              "        \"cloverLevel\": \"medium\"\r\n"
              "      }\r\n"
              "    },\r\n"
              "    {\r\n"
              "    }\r\n"
              "  ]\r\n"
              "}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(root.WriteToString()));
}

TEST(SJString, EscapesTextAndKeysAsJSONAndKeepsUTF8) {
    struct Row {
        const char* name;
        const char* key;
        const char* text;
        const char* written;
    };
    // A hex escape in a C++ literal runs on until a character that is not a hex digit. "\x81ori"
    // works because "o" is not one; a letter from a to f there would be swallowed.
    const Row rows[] = {
        {"quote and backslash", "k", "a \"b\" c\\d", "\"k\": \"a \\\"b\\\" c\\\\d\""},
        {"CR LF kept as \\r\\n", "k", "one\r\ntwo", "\"k\": \"one\\r\\ntwo\""},
        {"tab and other controls", "k", "a\tb\x01", "\"k\": \"a\\tb\\u0001\""},
        {"non-ASCII kept", "k", "Caf\xC3\xA9 M\xC4\x81ori", "\"k\": \"Caf\xC3\xA9 M\xC4\x81ori\""},
        {"key with a quote", "say \"hi\"", "v", "\"say \\\"hi\\\"\": \"v\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSJRecord root;
        root.AddString(row.key, row.text);
        const std::string text = root.WriteToString();
        EXPECT_EQ(text, std::string("{\r\n  ") + row.written + "\r\n}\r\n");
        // Reading the text back with a separate parser shows that the escapes restore the key and
        // the text, not merely that they match the expected spelling.
        const nlohmann::json read = nlohmann::json::parse(text);
        EXPECT_EQ(read.at(row.key).get<std::string>(), row.text);
    }
}

TEST(SJRecord, EmptyRecordWritesTwoLines) {
    TSJRecord root;
    EXPECT_EQ(root.WriteToString(), "{\r\n}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(root.WriteToString()));
}

TEST(SJList, IntegersAreExactAndBooleansAreWords) {
    TSJRecord root;
    // 16777217 is 2 to the power 24 plus 1, the first whole number a float cannot hold; by way of
    // AddFloat's float it would become 16777216.
    root.AddInt("big", 16777217);
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would be
    // applied to a wider type.
    root.AddInt("low", -2147483647 - 1);
    root.AddBool("yes", true);
    root.AddBool("no", false);
    const std::string text = root.WriteToString();
    EXPECT_EQ(text,
              "{\r\n  \"big\": 16777217,\r\n  \"low\": -2147483648,\r\n  \"yes\": true,\r\n"
              "  \"no\": false\r\n}\r\n");
    const nlohmann::json read = nlohmann::json::parse(text);
    EXPECT_EQ(read.at("big").get<long long>(), 16777217);
    EXPECT_TRUE(read.at("yes").get<bool>());
}

TEST(SJFloat, RoundsToItsDecimalsWithAFullStopWhateverTheUserFormat) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    // While the guard lives the user's format has a decimal comma and a thousands point. The
    // writer must ignore both, or 1234567 and 0.50 would no longer be valid JSON numbers.
    FormatSettingsGuard guard(comma);
    struct Row {
        float value;
        int decimals;
        const char* written;
    };
    // The rows hold the rounding rules: 2.5 goes up to 3 and not to the even 2, and -0.04 loses
    // its minus sign when it rounds to 0.0.
    const Row rows[] = {{100.0f, 1, "100.0"}, {0.25f, 0, "0"},   {1234567.0f, 0, "1234567"},
                        {-0.04f, 1, "0.0"},   {0.5f, 2, "0.50"}, {2.5f, 0, "3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        TSJRecord root;
        root.AddFloat("x", row.value, row.decimals);
        EXPECT_EQ(root.WriteToString(), std::string("{\r\n  \"x\": ") + row.written + "\r\n}\r\n");
        EXPECT_TRUE(nlohmann::json::accept(root.WriteToString()));
    }
}

TEST(SJNode, NullNodesWriteNullInPlaceOfTheirValue) {
    TSJRecord root;
    root.AddString("s", "x").IsNull = true;
    TSJArray& list = root.AddArray("list");
    // The child is added before the list is made null, to show that null replaces the whole value,
    // brackets and contents included.
    list.AddFloat("", 1.0f, 0);
    list.IsNull = true;
    EXPECT_EQ(root.WriteToString(), "{\r\n  \"s\": null,\r\n  \"list\": null\r\n}\r\n");
    EXPECT_TRUE(nlohmann::json::accept(root.WriteToString()));
}

TEST(SJRecord, WriteToFileReplacesTheFileWithTheText) {
    verdane::testing::ScratchFolder folder;
    const std::string file = folder / "out.txt";
    {
        // The old text has 54 bytes and the new one 25, so a write that did not truncate would
        // leave a tail. The block closes this stream before WriteToFile() opens the same file.
        std::ofstream old(file);
        old << "an older and much longer text than the one written now";
    }
    TSJRecord root;
    root.AddString("name", "North");
    root.WriteToFile(file);
    // Binary mode keeps CR LF as two bytes on Windows, where text mode would turn it into one and
    // the comparison would fail.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses round the first argument are needed: without them the line declares a
    // function and not a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, root.WriteToString());
}

TEST(SJRecord, WriteToStreamGivesTheSameBytesAsWriteToString) {
    TSJRecord root;
    root.AddString("name", "Caf\xC3\xA9\r\n");
    root.AddArray("list").AddRecord("").AddBool("b", true);
    std::ostringstream stream;
    root.WriteToStream(stream);
    EXPECT_EQ(stream.str(), root.WriteToString());
}

}  // namespace
}  // namespace verdane::test
