/*
 * Checks how the undoable lists keep order and ownership while items are added, moved, deleted,
 * sorted, undone and purged, and how lists are stored as binary, JSON and XML. The list tests
 * share a fixture with a clock that stands still until set, an owner that counts changes and a
 * list of store objects. A typical undo test takes a snapshot, sets the clock forward, changes the
 * list and undoes to a moment between the two readings. Count and GetItem see the visible items,
 * while HeldCount and HeldPosition also reach hidden ones. The later tests build their own lists
 * of numbers, texts and pointers.
 */
#include "Common/UndoList.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoClock.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace verdane::test {
namespace {

class ListTest : public ::testing::Test {
protected:
    // The undo clock is state outside the fixture, so it is reset at both ends to keep one test's
    // moments out of the next. The override is a member, so it is already in force here and still
    // in force in the destructor body.
    ListTest() : clock(45000.0) { ResetUndoClock(); }
    ~ListTest() override { ResetUndoClock(); }

    // The list hands out the base type; the cast holds because the list was created with
    // TStoreObject::Info.
    TStoreObject* add(const char* name) {
        auto* item = static_cast<TStoreObject*>(list.AddItem());
        item->SetName(name);
        return item;
    }
    // Joins the visible names in list order, so a single string comparison checks both order and
    // count. Hidden items do not appear.
    std::string names() const {
        std::string out;
        for (int i = 0; i < list.Count(); ++i) out += list.GetStoreItem(i)->Name();
        return out;
    }
    void abcd() {
        for (const char* n : {"A", "B", "C", "D"}) add(n);
    }

    // The declaration order matters: the list is destroyed before the owner it points to, and both
    // go before the clock override ends.
    ClockOverride clock;
    ChangeCounter owner{nullptr};
    TStoreList list{&owner, &TStoreObject::Info};
};

TEST_F(ListTest, AddSetsParentAndPositions) {
    abcd();
    EXPECT_EQ(names(), "ABCD");
    EXPECT_EQ(list.First(), list.GetItem(0));
    EXPECT_EQ(static_cast<TStoreObject*>(list.Last())->Name(), "D");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.GetItem(i)->Parent(), &list);
        EXPECT_EQ(list.HeldPosition(i).Value(), i);
    }
    // With four items the valid indexes are 0 to 3; one past the end and a negative index both
    // raise.
    EXPECT_THROW(list.GetItem(4), Error);
    EXPECT_THROW(list.GetItem(-1), Error);
}

// The target is a gap in the order before the move, not the final index. Moving 0 to 2 puts A in
// front of C, giving BACD, so an item moved forward lands at to - 1; 4 means behind the last item.
TEST_F(ListTest, Reposition) {
    struct Row {
        int from, to;
        const char* result;
    } rows[] = {{0, 2, "BACD"}, {2, 0, "CABD"}, {0, 4, "BCDA"}, {3, 0, "DABC"}, {1, 1, "ABCD"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + "->" + std::to_string(row.to));
        // Each row must start from a fresh ABCD, or its result would depend on the row before it.
        list.ClearWithoutUndo();
        abcd();
        list.Reposition(row.from, row.to);
        EXPECT_EQ(names(), row.result);
    }
}

TEST_F(ListTest, DeleteHidesAndUndoRestoresTheOrder) {
    for (const char* n : {"A", "B", "C"}) add(n);
    list.SaveSnapshot();
    // The clock moves after the snapshot so that the deletion is dated 45000.1, and undoing to
    // 45000.05 falls between the two.
    clock.Set(45000.1);
    list.DeleteItem(1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(names(), "AC");
    EXPECT_EQ(list.HeldCount(), 3);  // hidden, not freed
    list.Undo(45000.05);
    EXPECT_EQ(names(), "ABC");
}

TEST_F(ListTest, DeleteItemsTakesThePickedInOnePassAndUndoRestoresThem) {
    abcd();
    add("E");
    list.SaveSnapshot();
    clock.Set(45000.1);
    // Picks the first item and the two neighbouring last ones, so the pass has to cope with both
    // ends and with adjacent hits.
    auto vowelsAndD = [](const TUndoObject& item) {
        const std::string name = static_cast<const TStoreObject&>(item).Name();
        return name == "A" || name == "D" || name == "E";
    };
    list.DeleteItems(vowelsAndD);
    EXPECT_EQ(names(), "BC");
    EXPECT_EQ(list.HeldCount(), 5);
    // A predicate that picks nothing must leave the order as it is.
    list.DeleteItems([](const TUndoObject&) { return false; });
    EXPECT_EQ(names(), "BC");
    list.Undo(45000.05);
    EXPECT_EQ(names(), "ABCDE");

    // From here the same deletion runs without undo: five held items become two, where the first
    // run kept all five.
    list.SetNoUndo(true);
    list.DeleteItems(vowelsAndD);
    EXPECT_EQ(names(), "BC");
    EXPECT_EQ(list.HeldCount(), 2) << "without undo the items are freed at once";
    // B and C move down from 1 and 2 to 0 and 1, and neither that move nor their own addition may
    // stay remembered.
    for (int i = 0; i < list.HeldCount(); ++i) EXPECT_FALSE(list.HeldPosition(i).HasHistoryList());
}

TEST_F(ListTest, UndoOfAnAdditionFreesTheItem) {
    add("A");
    list.SaveSnapshot();
    clock.Set(45000.1);
    add("B");
    // B did not exist at 45000.05, so it leaves the held items altogether instead of staying
    // hidden as a deleted item would.
    list.Undo(45000.05);
    EXPECT_EQ(names(), "A");
    EXPECT_EQ(list.HeldCount(), 1);
}

TEST_F(ListTest, PurgeFreesHiddenItemsWhoseDeletionIsOlder) {
    abcd();
    list.SaveSnapshot();
    clock.Set(45000.1);
    list.DeleteItem(0);
    EXPECT_EQ(list.HeldCount(), 4);
    // The deletion is dated 45000.1 and the purge 45000.2, so A can no longer be brought back and
    // is dropped; the visible items stay.
    list.Purge(45000.2);
    EXPECT_EQ(list.HeldCount(), 3);
    EXPECT_EQ(names(), "BCD");
}

// An addition remembers the hidden position, and each move after a snapshot one old position
// more; undo walks back through them, and a purge forgets only those older than its date.
TEST_F(ListTest, UndoWalksBackThroughEveryRememberedMoveAndPurgeKeepsTheLaterOnes) {
    abcd();
    // Indexed by the number of moves made, since each Reposition(0, 4) takes the first item to the
    // end.
    const char* const orders[] = {"ABCD", "BCDA", "CDAB", "DABC"};
    for (int step = 1; step <= 3; ++step) {
        // Without a new snapshot in each round, the later moves would not remember a position of
        // their own.
        list.SaveSnapshot();
        clock.Set(45000.0 + 0.1 * step);
        list.Reposition(0, 4);
        ASSERT_EQ(names(), orders[step]);
    }
    // One entry from the addition and one from each of the three moves, dated 45000.0, .1, .2 and
    // .3.
    EXPECT_EQ(list.HeldPosition(0).HistoryCount(), 4);
    // Takes back the third move alone, which leaves three entries.
    list.Undo(45000.25);
    EXPECT_EQ(names(), orders[2]);
    // Forgets the entries of the addition and the first move; the one dated 45000.2 is left.
    list.Purge(45000.15);
    EXPECT_EQ(list.HeldPosition(0).HistoryCount(), 1);
    // That last entry still leads back from CDAB to BCDA, and using it empties the history.
    list.Undo(45000.15);
    EXPECT_EQ(names(), orders[1]);
    EXPECT_EQ(list.HeldPosition(0).HistoryCount(), 0);
    list.Undo(45000.05);
    EXPECT_EQ(names(), orders[1]) << "the older positions were purged";
}

// A position remembers its old value at its first move after a snapshot only, an addition always
// that it was hidden. Undone to a moment after the last snapshot, the later addition goes and the
// items it moved, remembered nowhere, close up in their order; the list has no gap.
TEST_F(ListTest, UndoToAMomentAfterTheSnapshotPastALaterInsertLeavesNoGap) {
    // The pairs put the second insert at the same index, before the first one, at the front and at
    // the end. For {2, 1} the list goes ABXCD, then AYBXCD, and the undo to 45000.15 has to give
    // ABXCD again.
    const struct {
        int firstAt, secondAt;
        const char* between;
    } cases[] = {{0, 0, "XABCD"}, {2, 1, "ABXCD"}, {4, 0, "ABCDX"}, {1, 5, "AXBCD"}};
    for (const auto& c : cases) {
        list.ClearWithoutUndo();
        // The previous case ended at 45000.2, so the undo clock has to forget that before the
        // clock goes back to 45000.0.
        ResetUndoClock();
        clock.Set(45000.0);
        abcd();
        list.SaveSnapshot();
        clock.Set(45000.1);
        static_cast<TStoreObject*>(list.InsertItem(c.firstAt))->SetName("X");
        clock.Set(45000.2);
        static_cast<TStoreObject*>(list.InsertItem(c.secondAt))->SetName("Y");
        list.Undo(45000.15);
        ASSERT_EQ(list.Count(), 5) << c.between;
        // names() dereferences each item, so a null one must end the test before it is called.
        for (int i = 0; i < list.Count(); ++i) ASSERT_NE(list.GetItem(i), nullptr) << c.between;
        EXPECT_EQ(names(), c.between);
        // This moment lies before both inserts, so X goes too and the snapshot's order returns.
        list.Undo(45000.05);
        EXPECT_EQ(names(), "ABCD") << c.between;
    }
}

TEST_F(ListTest, NoUndoDeleteFreesAtOnce) {
    // Set before the additions, so they are made without undo as well.
    list.SetNoUndo(true);
    abcd();
    list.SaveSnapshot();
    list.DeleteItem(1);
    EXPECT_EQ(names(), "ACD");
    EXPECT_EQ(list.HeldCount(), 3);
    for (int i = 0; i < list.HeldCount(); ++i) EXPECT_FALSE(list.HeldPosition(i).HasHistoryList());
    // Without undo, Clear leaves nothing held, not even hidden items.
    list.Clear();
    EXPECT_EQ(list.HeldCount(), 0);
}

TEST_F(ListTest, CloseItemRenumbersAndForgetsHistoryEvenWhenNoItemHoldsTheIndex) {
    abcd();
    list.SaveSnapshot();
    clock.Set(45000.1);
    list.DeleteItem(3);  // D hidden; positions of A,B,C unchanged
    // The second snapshot makes the following move remember the old positions, so there is history
    // for CloseItem to forget.
    list.SaveSnapshot();
    clock.Set(45000.2);
    list.Reposition(0, 3);  // BCA
    // No item stands at 7, so the order stays, yet the histories must still go, since the move
    // just before left some.
    list.CloseItem(7);
    EXPECT_EQ(names(), "BCA");
    for (int i = 0; i < list.HeldCount(); ++i) EXPECT_FALSE(list.HeldPosition(i).HasHistoryList());
    // With an item at the index, that item, B, leaves the list and the ones behind it move down.
    list.CloseItem(0);
    EXPECT_EQ(names(), "CA");
}

TEST_F(ListTest, ClearIsUndoable) {
    abcd();
    list.SaveSnapshot();
    clock.Set(45000.1);
    // With undo on, Clear has to keep the items recoverable, in contrast to ClearWithoutUndo.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Undo(45000.05);
    EXPECT_EQ(names(), "ABCD");
}

TEST_F(ListTest, SortIsStableForEqualItemsAndUndoable) {
    const char* input = "DBCABD";
    // The temporary string lives until add returns, so its pointer stays valid for the call.
    for (const char* p = input; *p; ++p) add(std::string(1, *p).c_str());
    static_cast<TStoreObject*>(list.GetItem(0))->SetName("D");
    // The two items named D can be told apart by address alone, so both pointers are taken before
    // sorting, from indexes 0 and 5. A stable sort puts them at 4 and 5 in that order.
    TUndoObject* firstD = list.GetItem(0);
    TUndoObject* secondD = list.GetItem(5);
    list.SaveSnapshot();
    clock.Set(45000.1);
    list.Sort([](TUndoObject* a, TUndoObject* b) {
        return static_cast<TStoreObject*>(a)->Name().compare(static_cast<TStoreObject*>(b)->Name());
    });
    EXPECT_EQ(names(), "ABBCDD");
    EXPECT_EQ(list.GetItem(4), firstD);
    EXPECT_EQ(list.GetItem(5), secondD);
    list.Undo(45000.05);
    EXPECT_EQ(names(), "DBCABD");
}

TEST_F(ListTest, SortOfEqualItemsKeepsTheOrder) {
    for (int i = 0; i < 200; ++i) add(std::to_string(i).c_str());
    std::vector<TUndoObject*> before;
    for (int i = 0; i < list.Count(); ++i) before.push_back(list.GetItem(i));
    // A comparison that calls all items equal accepts any order, so only stability can keep the
    // 200 items in place.
    list.Sort([](TUndoObject*, TUndoObject*) { return 0; });
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.GetItem(i), before[static_cast<std::size_t>(i)]);
}

TEST_F(ListTest, SortOfManyItemsOrdersReportsEachMoveAndUndoes) {
    // Far past the 256 items whose first order the scratch index can tell apart.
    constexpr int n = 600;
    std::vector<int> keys;
    // 7919 and 600 share no factor, so the keys are a shuffled run of 0 to 599 without duplicates:
    // 0, 119, 238 and so on.
    for (int i = 0; i < n; ++i) keys.push_back((i * 7919) % n);
    std::vector<TUndoObject*> before;
    for (int key : keys) before.push_back(add(std::to_string(key).c_str()));
    list.SaveSnapshot();
    clock.Set(45000.1);
    // The additions have already been counted, so only a rise from this value shows that sorting
    // reports to the owner.
    const int changesBefore = owner.changes;
    list.Sort([](TUndoObject* a, TUndoObject* b) {
        // The keys lie between 0 and 599, so the subtraction cannot overflow.
        return std::stoi(static_cast<TStoreObject*>(a)->Name()) -
               std::stoi(static_cast<TStoreObject*>(b)->Name());
    });
    EXPECT_GT(owner.changes, changesBefore);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(list.GetStoreItem(i)->Name(), std::to_string(i));
        // Sorting changes the positions but not the order in which items are held. The item added
        // second has key 119, so HeldPosition(1) must read 119.
        EXPECT_EQ(list.HeldPosition(i).Value(), keys[static_cast<std::size_t>(i)]);
    }
    list.Undo(45000.05);
    for (int i = 0; i < n; ++i) EXPECT_EQ(list.GetItem(i), before[static_cast<std::size_t>(i)]);
}

TEST_F(ListTest, InsertShiftsLaterItems) {
    abcd();
    auto item = std::make_unique<TStoreObject>(nullptr);
    item->SetName("X");
    // The list takes over ownership of an item built elsewhere, which is why it is moved in.
    list.Insert(1, std::move(item));
    EXPECT_EQ(names(), "AXBCD");
    // Five items are visible now; an index equal to the count would append, but 9 lies beyond that
    // and raises.
    EXPECT_THROW(list.InsertItem(9), Error);
}

TEST_F(ListTest, ListIsNeverWalkedAsAGenericObject) {
    try {
        list.ChildCount();
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "List GetChildCount");
    }
    try {
        list.GetChild(0);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "List GetChild");
    }
}

TEST_F(ListTest, StoredFormsRoundTrip) {
    abcd();
    list.DeleteItem(1);  // hidden items are not written
    MemoryStream tagged, legacy;
    list.WriteStream2(tagged);
    list.WriteStream(legacy);
    // The tagged form writes this count in one byte, the legacy form in four with the low byte
    // first.
    EXPECT_EQ(hex(tagged.Bytes()).substr(0, 2), "03");
    // Size announces the length of the tagged form, not the legacy one.
    EXPECT_EQ(list.Size(), tagged.Size());
    EXPECT_EQ(hex(legacy.Bytes()).substr(0, 11), "03 00 00 00");
    for (MemoryStream* s : {&tagged, &legacy}) {
        // Writing left each stream at its end, so it has to be rewound before reading.
        s->Seek(0);
        TStoreList copy(nullptr, &TStoreObject::Info);
        if (s == &tagged)
            copy.ReadStream2(*s);
        else
            copy.ReadStream(*s);
        ASSERT_EQ(copy.Count(), 3);
        EXPECT_EQ(copy.GetStoreItem(2)->Name(), "D");
    }
}

TEST_F(ListTest, HostileCountsFailWithoutHugeAllocations) {
    // Both streams announce far more items than their few bytes can hold; the legacy count is
    // 0x7FFFFFFF, or 2147483647. Reading must fail on the missing data rather than reserve room
    // for the count first.
    MemoryStream tagged(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00});
    EXPECT_THROW(list.ReadStream2(tagged), FileError);
    MemoryStream legacy(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 0x00});
    EXPECT_THROW(list.ReadStream(legacy), FileError);
}

TEST_F(ListTest, JSONShapes) {
    EXPECT_EQ(list.ToJSON(), "\"\": []\r\n");
    abcd();
    std::string out;
    // The indent of 2 applies to the key and brackets, and the suffix goes behind the closing
    // bracket.
    list.WriteJSON(out, "items", 2, ",", {});
    EXPECT_EQ(out,
              "  \"items\":\r\n  [\r\n"
              "    {\r\n      \"name\": \"A\"\r\n    },\r\n"
              "    {\r\n      \"name\": \"B\"\r\n    },\r\n"
              "    {\r\n      \"name\": \"C\"\r\n    },\r\n"
              "    {\r\n      \"name\": \"D\"\r\n    }\r\n"
              "  ],\r\n");
    // Drops the last three characters, the comma and line break, and adds braces to make a
    // complete object.
    MemoryStream s("{" + out.substr(0, out.size() - 3) + "\r\n}");
    TStoreList back(nullptr, &TStoreObject::Info);
    // ReadJSON starts at the value, so the brace and the key must be consumed first.
    JSONItem key;
    ReadJSONItem(s, key);  // "{"
    ReadJSONItem(s, key);  // "items":
    back.ReadJSON(s);
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.GetStoreItem(3)->Name(), "D");
}

TEST_F(ListTest, XMLShapes) {
    std::string empty;
    // An empty list writes no XML element at all, whereas JSON writes an empty array.
    list.WriteXML(empty, "items", 0, {});
    EXPECT_EQ(empty, "");
    add("A");
    std::string out;
    list.WriteXML(out, "items", 2, {});
    EXPECT_EQ(out,
              "  <items>\r\n    <StoreObject>\r\n      <name>A</name>\r\n    </StoreObject>\r\n  "
              "</items>\r\n");
}

TEST(TypedLists, IndexOfRules) {
    TUndoIntegerList ints(nullptr);
    for (int v : {5, 7, 5}) ints.Add(v);
    // Of two equal numbers the first is found, while the string list below finds the last: "a"
    // stands at 0 and 2, and the answer is 2.
    EXPECT_EQ(ints.IndexOf(5), 0);
    EXPECT_EQ(ints.IndexOf(8), -1);
    ints.SetItem(1, 9);
    EXPECT_EQ(ints.GetItem(1), 9);
    TUndoStringList texts(nullptr);
    for (const char* t : {"a", "b", "a"}) texts.Add(t);
    EXPECT_EQ(texts.IndexOfString("a"), 2);
    EXPECT_EQ(texts.IndexOfString("A"), -1);
    TUndoSingleList singles(nullptr);
    singles.Add(0.1f);
    EXPECT_EQ(singles.IndexOf(0.1f), 0);
    // Floats near 0.1 lie about 7.5e-9 apart, so adding 1e-7 gives a different value; a match must
    // not tolerate that much.
    EXPECT_EQ(singles.IndexOf(static_cast<float>(0.1 + 1e-7)), -1);
}

// Writes one list as the member "v" of an object and reads it into the other. The second parser
// confirms that the text is valid JSON, which a round trip through the same code alone would not
// show.
template <class List>
void jsonRoundTrip(List& list, List& back) {
    std::string out;
    list.WriteJSON(out, "v", 0, "", {});
    const std::string text = "{\r\n" + out + "}\r\n";
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    MemoryStream s(text);
    JSONItem key;
    ReadJSONItem(s, key);
    ReadJSONItem(s, key);
    back.ReadJSON(s);
}

TEST(TypedLists, JSONRoundTrips) {
    TUndoIntegerList ints(nullptr), intsBack(nullptr);
    for (int v : {5, -7, 0}) ints.Add(v);
    jsonRoundTrip(ints, intsBack);
    ASSERT_EQ(intsBack.Count(), 3);
    EXPECT_EQ(intsBack.GetItem(1), -7);

    TUndoSingleList singles(nullptr), singlesBack(nullptr);
    singles.Add(2.5f);
    // Must come back as exactly the same float, so the text needs enough digits.
    singles.Add(1e-6f);
    jsonRoundTrip(singles, singlesBack);
    ASSERT_EQ(singlesBack.Count(), 2);
    EXPECT_EQ(singlesBack.GetItem(1), 1e-6f);

    TUndoStringList texts(nullptr), textsBack(nullptr);
    // These hold a comma, quotes and the word null, which a reader could mistake for a separator,
    // the end of the text or a missing value.
    for (const char* t : {"one, two", "say \"x\"", "null", ""}) texts.Add(t);
    jsonRoundTrip(texts, textsBack);
    ASSERT_EQ(textsBack.Count(), 4);
    EXPECT_EQ(textsBack.GetItem(0), "one, two");
    EXPECT_EQ(textsBack.GetItem(1), "say \"x\"");
    EXPECT_EQ(textsBack.GetItem(2), "null");
    EXPECT_EQ(textsBack.GetItem(3), "");

    TUndoIntegerList empty(nullptr), emptyBack(nullptr);
    // The target starts with an item, so reading an empty array has to clear it.
    emptyBack.Add(1);
    jsonRoundTrip(empty, emptyBack);
    EXPECT_EQ(emptyBack.Count(), 0);
}

TEST(ObjectPointers, StoredAsTheIndexAndResolvedLater) {
    TStoreList data(nullptr, &TStoreObject::Info);
    for (const char* n : {"North", "South", "East"})
        static_cast<TStoreObject*>(data.AddItem())->SetName(n);
    TUndoPointerList pointers(nullptr);
    // Pointers are stored as indexes into this list, so it has to be set before writing or
    // resolving.
    pointers.SetDataList(&data);
    pointers.Add(data.GetItem(2));
    pointers.Add(data.GetItem(0));
    EXPECT_EQ(pointers.IndexOf(data.GetItem(0)), 1);
    // JSON adds the name behind the index for a human reader; XML carries the index alone.
    EXPECT_EQ(pointers.GetPointer(0)->JSONContent(), "\"2 (East)\"");
    EXPECT_EQ(pointers.GetPointer(0)->XMLContent(), "2");

    MemoryStream s;
    pointers.WriteStream2(s);
    // One byte for the count of 2, then the indexes 2 and 0 in four bytes each, low byte first.
    EXPECT_EQ(hex(s.Bytes()), "02 02 00 00 00 00 00 00 00");
    s.Seek(0);
    TUndoPointerList back(nullptr);
    back.SetDataList(&data);
    back.ReadStream2(s);
    EXPECT_EQ(back.GetItem(0), nullptr);  // not bound until resolved
    back.Resolve();
    EXPECT_EQ(back.GetItem(0), data.GetItem(2));
    EXPECT_EQ(back.GetItem(1), data.GetItem(0));

    std::string json;
    pointers.WriteJSON(json, "p", 0, "", {});
    MemoryStream js("{\r\n" + json + "}");
    JSONItem key;
    ReadJSONItem(js, key);
    ReadJSONItem(js, key);
    TUndoPointerList fromJSON(nullptr);
    fromJSON.SetDataList(&data);
    fromJSON.ReadJSON(js);
    // The index has to be taken from the text "2 (East)" before it can be bound.
    fromJSON.Resolve();
    ASSERT_EQ(fromJSON.Count(), 2);
    EXPECT_EQ(fromJSON.GetItem(0), data.GetItem(2));
}

TEST(ObjectPointers, IndexBeyondTheDataListResolvesToNilAndIsDropped) {
    TStoreList data(nullptr, &TStoreObject::Info);
    data.AddItem();
    TUndoPointerList pointers(nullptr);
    pointers.SetDataList(&data);
    MemoryStream s;
    // Builds the legacy form by hand: a count of 2, then the indexes 0 and 5. The data list has
    // one item, so 5 points nowhere and Resolve removes that entry.
    s.WriteInt32(2);
    s.WriteInt32(0);
    s.WriteInt32(5);
    s.Seek(0);
    pointers.ReadStream(s);
    pointers.Resolve();
    EXPECT_EQ(pointers.Count(), 1);
    EXPECT_EQ(pointers.GetItem(0), data.GetItem(0));
}

}  // namespace
}  // namespace verdane::test
