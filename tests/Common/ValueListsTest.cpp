/*
 * Checks the plain number lists, the fixed code and name lookup, the undoable key and value
 * dictionary, and the import flags. The dictionary tests pass one set of entries through editing,
 * undo, a binary stream and JSON.
 */
#include "Common/ValueLists.h"

#include "Common/UndoClock.h"
#include "Common/UndoDictionary.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>

namespace verdane::test {
namespace {

TEST(IntegerList, AddIfNewAndDates) {
    TIntegerList list;
    list.AddIfNew(5);
    list.AddIfNew(5);
    EXPECT_EQ(list.Count(), 1);
    list.Add(5);
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    // Both times fall on day 43983, because the fraction is dropped before the value is compared.
    // With true a day already present is skipped; with false it is added again.
    list.AddDate1(EncodeDate(2020, 6, 1) + 0.75, true);
    list.AddDate1(EncodeDate(2020, 6, 1) + 0.25, true);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetValue(0), 43983);
    list.AddDate1(43983.5, false);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(43983), 0);
    EXPECT_EQ(list.IndexOf(7), -1);
}

TEST(SingleList, ExactComparison) {
    TSingleList list;
    list.Add(1.5f);
    EXPECT_EQ(list.IndexOf(1.5f), 0);
    EXPECT_EQ(list.IndexOf(1.50001f), -1);
    list.Add(std::numeric_limits<float>::quiet_NaN());
    // NaN equals nothing, itself included, so it can be stored but never found.
    EXPECT_EQ(list.IndexOf(std::numeric_limits<float>::quiet_NaN()), -1);
    list.AddIfNew(1.5f);
    EXPECT_EQ(list.Count(), 2);
}

TEST(VerdaneDictionary, LookupsPassUnknownTextsThrough) {
    const TVerdaneDictionary& d = VerdaneDictionary();
    EXPECT_EQ(d.GetNameByCode("IQ"), "Farm IQ");
    EXPECT_EQ(d.GetNameByCode("PC"), "Pasture Coach");
    EXPECT_EQ(d.GetNameByCode("XX"), "XX");
    EXPECT_EQ(d.GetCodeByName("Pasture Coach"), "PC");
    // Names are matched with their case, and a text without a match comes back unchanged instead
    // of raising an error.
    EXPECT_EQ(d.GetCodeByName("pasture coach"), "pasture coach");
}

TEST(UndoDictionary, KeysAreCaseSensitiveAndEditsAreUndoable) {
    TUndoDictionary dict(nullptr);
    dict.SetValueFor("PC", "123");
    EXPECT_EQ(dict.GetValueFor("PC"), "123");
    EXPECT_EQ(dict.GetValueFor("pc"), "");
    dict.SetValueFor("pc", "x");
    EXPECT_EQ(dict.Count(), 2);
    // Setting a key that exists replaces its text, so no second entry appears.
    dict.SetValueFor("PC", "123");
    EXPECT_EQ(dict.Count(), 2);
    // The moment is taken before the edits, so undoing to it restores the old text of PC and also
    // removes the added IQ.
    const double moment = UndoNow();
    dict.SaveSnapshot();
    dict.SetValueFor("PC", "456");
    dict.SetValueFor("IQ", "new");
    dict.Undo(moment);
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_EQ(dict.GetValueFor("PC"), "123");
}

TEST(UndoDictionary, TaggedAndJSONForms) {
    TUndoDictionary dict(nullptr);
    dict.SetValueFor("IQ", "farm-7");
    MemoryStream s;
    dict.WriteStream2(s);
    s.Seek(0);
    TUndoDictionary copy(nullptr);
    copy.ReadStream2(s);
    EXPECT_EQ(copy.GetValueFor("IQ"), "farm-7");
    std::string json;
    dict.WriteJSON(json, "ids", 0, "", {});
    EXPECT_EQ(json,
              "\"ids\":\r\n[\r\n  {\r\n    \"key\": \"IQ\",\r\n    \"value\": \"farm-7\"\r\n  "
              "}\r\n]\r\n");
    // The written text starts with the member's name. ReadJSON expects to stand just after the
    // colon, so the name is cut off first.
    MemoryStream js(json.substr(json.find(':') + 1));
    TUndoDictionary fromJSON(nullptr);
    fromJSON.ReadJSON(js);
    EXPECT_EQ(fromJSON.GetValueFor("IQ"), "farm-7");
}

TEST(ImportFlags, ClearResetsBoth) {
    TImportFlags flags;
    EXPECT_FALSE(flags.Covers);
    flags.Covers = flags.Paddocks = true;
    flags.Clear();
    EXPECT_FALSE(flags.Covers || flags.Paddocks);
}

}  // namespace
}  // namespace verdane::test
