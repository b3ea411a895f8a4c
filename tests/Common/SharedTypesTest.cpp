/*
 * Checks the arrays of 12 and 24 singles, the ratio type, a text helper and the numbers behind
 * shared enumerations. The arrays go through the legacy body, JSON and the tagged body, and the
 * values read back are compared with those written. SetValue and GetValue count from 1 while the
 * child methods count from 0, so value 12 is child 11.
 */
#include "Common/SharedTypes.h"

#include "TestTree.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(SingleArray, ChildrenAreItemsInOrder) {
    TUndoSingleArray12 a(nullptr);
    ASSERT_EQ(a.ChildCount(), 12);
    EXPECT_EQ(a.GetChildName(0), "Item1");
    EXPECT_EQ(a.GetChildName(11), "Item12");
    EXPECT_EQ(a.GetChildID(11), 11);
    a.SetValue(12, 7.5f);
    // The child is called "Item12", so this lookup also shows that case is ignored.
    EXPECT_EQ(static_cast<TUndoSingle*>(a.GetChildByName("item12"))->Value(), 7.5f);
    EXPECT_EQ(a.GetChild(0)->Parent(), &a);
    TUndoSingleArray24 b(nullptr);
    EXPECT_EQ(b.ChildCount(), 24);
    EXPECT_EQ(b.GetChildName(23), "Item24");
}

TEST(SingleArray, AnyNonZeroIgnoresNegatives) {
    TUndoSingleArray12 a(nullptr);
    a.SetValue(3, -2);
    EXPECT_FALSE(a.AnyNonZero());
    a.SetValue(9, 0.5f);
    EXPECT_TRUE(a.AnyNonZero());
}

TEST(SingleArray, LegacyBodyRoundTripReportsOnlyDifferences) {
    TUndoSingleArray12 a(nullptr);
    for (int i = 1; i <= 12; ++i) a.SetValue(i, static_cast<float>(i) / 4);
    MemoryStream s;
    a.WriteStream(s);
    // Twelve singles of 4 bytes each, with no count in front.
    EXPECT_EQ(s.Size(), 48u);
    ChangeCounter owner(nullptr);
    TUndoSingleArray12 b(&owner);
    // Items 1 to 10 already equal those of a; items 11 and 12 hold 0 where the stream has 2.75 and
    // 3.0, hence two changes.
    for (int i = 1; i <= 12; ++i) b.SetValue(i, i <= 10 ? static_cast<float>(i) / 4 : 0);
    // Drops whatever the filling above has counted, so the total belongs to ReadStream alone.
    owner.changes = 0;
    s.Seek(0);
    b.ReadStream(s);
    EXPECT_EQ(owner.changes, 2);
    EXPECT_EQ(b.GetValue(12), 3.0f);
    TUndoSingleArray24 c(nullptr);
    MemoryStream s24;
    c.WriteStream(s24);
    EXPECT_EQ(s24.Size(), 96u);
}

TEST(SingleArray, JSONKeysAndTaggedRoundTrip) {
    TUndoSingleArray12 a(nullptr);
    a.SetValue(1, 1.5f);
    const std::string json = a.ToJSON();
    // Keys start in lower case although the child is "Item1", and the last entry has no comma
    // before its line end.
    EXPECT_NE(json.find("  \"item1\": 1.5,\r\n"), std::string::npos);
    EXPECT_NE(json.find("  \"item12\": 0\r\n}"), std::string::npos);
    TUndoSingleArray12 b(nullptr);
    MemoryStream s(json);
    b.ReadJSON(s);
    EXPECT_EQ(b.GetValue(1), 1.5f);
    MemoryStream t;
    a.WriteStream2(t);
    t.Seek(0);
    TUndoSingleArray12 c(nullptr);
    c.ReadStream2(t);
    EXPECT_EQ(c.GetValue(1), 1.5f);
}

TEST(Percent, QuotientAndConstrain) {
    TPercent p;
    // A zero divisor gives a ratio of 0 instead of an infinity.
    p.SetQuotient(3, 0);
    EXPECT_EQ(p.Ratio(), 0.0f);
    p.SetQuotient(1, 4);
    EXPECT_EQ(p.Percent(), 25.0f);
    p.SetRatio(1.2f);
    p.Constrain(0, 1);
    EXPECT_EQ(p.Ratio(), 1.0f);
    p.SetRatio(-0.1f);
    p.Constrain(0, 1);
    EXPECT_EQ(p.Ratio(), 0.0f);
    p.SetPercent(50);
    EXPECT_EQ(p.Ratio(), 0.5f);
}

TEST(TextBeforeDot, Cases) {
    EXPECT_EQ(TextBeforeDot("Dairy.ini"), "Dairy");
    EXPECT_EQ(TextBeforeDot("no dot"), "no dot");
    EXPECT_EQ(TextBeforeDot(".ini"), "");
    EXPECT_EQ(TextBeforeDot("a.b.c"), "a");
}

TEST(SharedEnumerations, OrdinalsAreStoredValues) {
    // Inserting or reordering enumerators ahead of these would shift the numbers and give values
    // already stored another meaning.
    EXPECT_EQ(static_cast<int>(TDairyRegion::drGoias), 9);
    EXPECT_EQ(static_cast<int>(TDairyState::dsTAD), 4);
    EXPECT_EQ(static_cast<int>(TTimeRes::trMonthly), 3);
    EXPECT_EQ(static_cast<int>(TMonthEra::meFuture), 3);
}

}  // namespace
}  // namespace verdane::test
