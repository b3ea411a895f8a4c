/*
 * Pins the JSON and XML text of a tree of undoable objects and checks that JSON can be read back
 * into such a tree. Writing walks an object's table of named children and, when a code is given,
 * its extra children. Reading works on a tree that already exists: keys are matched to children,
 * unknown ones are skipped and values not mentioned stay as they are. The exact layouts include
 * line ends, indents and commas, so a change in any of these shows up here.
 */
#include "Common/JsonText.h"
#include "Common/SharedTypes.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoObject.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace verdane::test {
namespace {

// An object that lists result lists as extra children.
class TResultStub : public TJSONObject {
public:
    // Writes the code as its own value, so the output shows which code was handed down to the
    // extra child.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override {
        out += std::string(static_cast<std::size_t>(indent), ' ') + "\"" + std::string(tag) +
               "\": \"" + std::string(code) + "\"" + std::string(comma) + "\r\n";
    }
};

class TWithResults : public TTestNode {
public:
    using TTestNode::TTestNode;
    int ChildCountEx() const override { return 2; }
    TJSONObject* GetChildEx(int i) const override { return &m_results[i]; }
    std::string GetChildNameEx(int i) const override {
        return i == 0 ? "StockPeriods" : "FinancialPeriods";
    }

private:
    // Mutable because GetChildEx is const but has to hand out a pointer through which the child
    // can be changed.
    mutable TResultStub m_results[2];
};

TEST(TreeJSON, ExactLayout) {
    TTestNode node(nullptr);
    fill(node, "North", 3, 2.5f, true, 44159);
    // The second node holds zeros throughout: a zero number is written as 0, while a zero date
    // becomes null.
    fill(node.AddSub(), "", 0, 0, false, 0);
    EXPECT_EQ(node.ToJSON(),
              "{\r\n"
              "  \"name\": \"North\",\r\n"
              "  \"count\": 3,\r\n"
              "  \"area\": 2.5,\r\n"
              "  \"flag\": true,\r\n"
              "  \"when\": \"2020-11-24\",\r\n"
              "  \"sub\": {\r\n"
              "    \"name\": \"\",\r\n"
              "    \"count\": 0,\r\n"
              "    \"area\": 0,\r\n"
              "    \"flag\": false,\r\n"
              "    \"when\": null\r\n"
              "  }\r\n"
              "}\r\n");
}

TEST(TreeJSON, ExtraChildrenOnlyWithACode) {
    TWithResults node(nullptr);
    EXPECT_EQ(node.ToJSON().find("StockPeriods"), std::string::npos);
    // With a code the extra children follow the table's children, so "when" is no longer last and
    // must gain a comma.
    const std::string json = node.ToJSON("M");
    EXPECT_NE(json.find("  \"when\": null,\r\n  \"StockPeriods\": \"M\",\r\n  "
                        "\"FinancialPeriods\": \"M\"\r\n}"),
              std::string::npos)
        << json;
}

TEST(TreeJSON, ObjectWithNoIncludedChildrenStillHasBraces) {
    TStoreObject unnamed(nullptr);
    std::string out;
    unnamed.WriteJSON(out, "farm", 2, ",", {});
    // The caller's indent stands before the name and before the closing brace, and the caller's
    // comma follows that brace.
    EXPECT_EQ(out, "  \"farm\": {\r\n  },\r\n");
    TUndoInteger value(nullptr);
    out.clear();
    value.WriteJSON(out, "v", 4, ",", "M");
    EXPECT_EQ(out, "    \"v\": 0,\r\n");
}

TEST(TreeJSON, OutputIsValidJSONAndReadsBackIntoAnEqualTree) {
    TTestNode node(nullptr);
    // Quotes, a backslash before an n, a line break and a two-byte letter each need correct
    // escaping or copying to survive the round trip.
    fill(node, "Tricky \\n \"quoted\" caf\xC3\xA9\r\nline", -5, 1e-6f, true, 40000.75);
    // A name with the text "null" must come back as text and not be taken for the null literal.
    fill(node.AddSub(), "null", 7, 123456.5f, false, 0);
    const std::string json = node.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["sub"]["name"], "null");
    TTestNode back(nullptr);
    // Gives the target the same shape as the source before the values are read into it.
    back.AddSub();
    MemoryStream s(json);
    back.ReadJSON(s);
    EXPECT_EQ(back.ToJSON(), json);
    EXPECT_EQ(back.FName.Value(), node.FName.Value());
    EXPECT_EQ(back.Sub()->FName.Value(), "null");
}

TEST(TreeJSON, ReaderSkipsUnknownKeysHoweverDeepAndKeepsMissingValues) {
    TTestNode node(nullptr);
    node.FArea.SetValue(9);
    node.AddSub().FCount.SetValue(4);
    // The skipped values hold nested brackets and a brace inside a string. Counting braces without
    // regard to strings would end the object too early and lose "count".
    MemoryStream s(
        std::string("{\r\n"
                    "  \"unknown\": [ {\"a\": [1, 2, {\"b\": {}}]}, {\"c\": \"}\"} ],\r\n"
                    "  \"count\": 12,\r\n"
                    "  \"sub\": null,\r\n"
                    "  \"flag\": true,\r\n"
                    "  \"also\": {\"deep\": {\"deeper\": 1}}\r\n"
                    "}\r\n"));
    EXPECT_EQ(node.ReadJSON(s), '\0');
    EXPECT_EQ(node.FCount.Value(), 12);
    EXPECT_TRUE(node.FFlag.Value());
    EXPECT_EQ(node.FArea.Value(), 9.0f);
    EXPECT_EQ(node.Sub()->FCount.Value(), 4);  // null leaves an object child unchanged
}

TEST(TreeJSON, UnknownLastKeyEndsTheObjectAndTrailingCommasAreAccepted) {
    TTestNode node(nullptr);
    TTestNode& sub = node.AddSub();
    // Skipping the last value in "sub" must leave its closing brace for the object to see;
    // otherwise "area" would be looked up in the wrong node.
    MemoryStream s(std::string("{\"sub\": {\"count\": 2, \"zzz\": 5}, \"area\": 1.5,}"));
    node.ReadJSON(s);
    EXPECT_EQ(sub.FCount.Value(), 2);
    EXPECT_EQ(node.FArea.Value(), 1.5f);
}

TEST(TreeJSON, UnclosedObjectAndBadNumbersFail) {
    TTestNode node(nullptr);
    MemoryStream open(std::string("{\"count\": 2, "));
    // Text that ends inside an object is a stream error, while a malformed number is a conversion
    // error.
    EXPECT_THROW(node.ReadJSON(open), StreamReadError);
    MemoryStream bad(std::string("{\"area\": 1.2.3}"));
    EXPECT_THROW(node.ReadJSON(bad), ConvertError);
}

TEST(TreeJSON, NullListChildIsLeftCleared) {
    class TWithList : public TUndoObject {
    public:
        TWithList() : TUndoObject(nullptr) {
            // The list starts with one item, so that an untouched list can be told from a cleared
            // one.
            static_cast<TStoreObject*>(FItems.AddItem())->SetName("x");
        }
        static const ChildTable& Children() {
            // Extends the base class's table, so inherited children stay in it and "Items" is
            // added. The key "items" in the text finds this entry despite its capital.
            static const ChildTable table(TUndoObject::Children(),
                                          {{"Items", 0, &ChildOf<&TWithList::FItems>}});
            return table;
        }
        const ChildTable& Table() const override { return Children(); }
        TStoreList FItems{this, &TStoreObject::Info};
    } owner;
    MemoryStream s(std::string("{\"items\": null}"));
    owner.ReadJSON(s);
    // A list differs from an object child here: null empties the list, where an object child keeps
    // its values.
    EXPECT_EQ(owner.FItems.Count(), 0);
}

TEST(TreeXML, ExactLayout) {
    TTestNode node(nullptr);
    // The name needs markup escapes, and the single 0.1 must print in short form, not as
    // 0.100000001.
    fill(node, "A&<B", 3, 0.1f, false, 0);
    EXPECT_EQ(node.ToXML("Farm"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Farm>\r\n"
              "  <name>A&amp;&lt;B</name>\r\n"
              "  <count>3</count>\r\n"
              "  <area>0.1</area>\r\n"
              "  <flag>false</flag>\r\n"
              "  <when/>\r\n"
              "</Farm>\r\n");
    TUndoObject empty(nullptr);
    // Without a tag the element is called Root, and an object without children closes itself in
    // one element.
    EXPECT_EQ(empty.ToXML({}), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root/>\r\n");
}

}  // namespace
}  // namespace verdane::test
