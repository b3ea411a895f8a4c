/*
 * Checks the base object of the undo tree: how changes climb to the root, how counters hold them
 * back, and how children are looked up, copied and traced to their ancestors. A change runs the
 * handler of each owner in turn. Suppression stops it at an object and loses it, while suspension
 * stops it and reports it once on the final resume. Both are counted, so nested calls must be
 * balanced, which the guards do on scope exit.
 */
#include "Common/UndoObject.h"

#include "Common/ClassRegistry.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// root <- middle (counts) <- leaf value
struct Chain {
    // Owners are declared before what they own, so they are built first and destroyed last, and
    // the parent pointers stay valid.
    ChangeCounter root{nullptr};
    ChangeCounter middle{&root};
    TUndoInteger leaf{&middle};
};

TEST(UndoObject, ChangeTravelsToTheRoot) {
    Chain c;
    c.leaf.SetValue(5);
    EXPECT_EQ(c.middle.changes, 1);
    EXPECT_EQ(c.root.changes, 1);
}

TEST(UndoObject, SuppressedObjectRunsItsOverrideButPassesNothingUp) {
    Chain c;
    SuppressGuard guard(c.middle);
    c.leaf.SetValue(5);
    EXPECT_EQ(c.middle.changes, 1);
    EXPECT_EQ(c.root.changes, 0);
    // A suppressed change is not kept for later; that is what separates it from a suspended one.
    EXPECT_FALSE(c.middle.ChangedWhileSuspended());
}

TEST(UndoObject, SuspendTwiceResumeTwiceReportsOnce) {
    Chain c;
    c.middle.SetSuspended(true);
    c.middle.SetSuspended(true);
    c.leaf.SetValue(1);
    c.leaf.SetValue(2);
    c.leaf.SetValue(3);
    // Two suspensions need two resumes, so after the first the three changes are still waiting.
    c.middle.SetSuspended(false);
    EXPECT_EQ(c.root.changes, 0);
    EXPECT_TRUE(c.middle.ChangedWhileSuspended());
    c.middle.SetSuspended(false);
    // The three changes arrive as a single one.
    EXPECT_EQ(c.root.changes, 1);
    EXPECT_FALSE(c.middle.ChangedWhileSuspended());
}

TEST(UndoObject, ResumingWhatWasNeverSuspendedDoesNothing) {
    Chain c;
    // The counter must stay at 0 and not wrap around to its highest value.
    c.middle.SetSuspended(false);
    EXPECT_EQ(c.middle.SuspendCount(), 0);
    EXPECT_EQ(c.root.changes, 0);
}

TEST(UndoObject, DeferredChangeMeetingSuppressionIsDroppedAndStaysPending) {
    Chain c;
    c.middle.SetSuspended(true);
    c.leaf.SetValue(1);
    {
        SuppressGuard guard(c.middle);
        // The last resume tries to report the waiting change while suppression is on. The root
        // never hears of it, and the flag stays set even after the guard has gone.
        c.middle.SetSuspended(false);
    }
    EXPECT_EQ(c.root.changes, 0);
    EXPECT_TRUE(c.middle.ChangedWhileSuspended());
}

TEST(UndoObject, CountersSaturate) {
    TUndoObject o(nullptr);
    // The counter stops at 255, so the 256th call is lost and 255 releases are enough to reach 0.
    for (int i = 0; i < 256; ++i) o.SetSuppressed(true);
    EXPECT_EQ(o.SuppressCount(), 255);
    for (int i = 0; i < 255; ++i) o.SetSuppressed(false);
    EXPECT_FALSE(o.Suppressed());
    o.SetSuppressed(false);
    EXPECT_EQ(o.SuppressCount(), 0);
    for (int i = 0; i < 300; ++i) o.SetSuspended(true);
    EXPECT_EQ(o.SuspendCount(), 255);
}

TEST(UndoObject, GuardsRestoreCountersWhenAnExceptionPasses) {
    TUndoObject o(nullptr);
    try {
        // The guards stand inside the try block, so unwinding has released them before the handler
        // runs.
        SuppressGuard suppress(o);
        SuspendGuard suspend(o);
        throw Error("boom");
    } catch (const Error&) {
    }
    EXPECT_EQ(o.SuppressCount(), 0);
    EXPECT_EQ(o.SuspendCount(), 0);
}

TEST(UndoObject, ChildLookupByIDAndCaseSensitiveName) {
    TTestNode node(nullptr);
    // Lookup goes by identifier, not by slot: the name has identifier 34 but is child 0 in
    // GetChildName below.
    EXPECT_EQ(node.GetChildByID(34), &node.FName);
    EXPECT_EQ(node.GetChildByID(7), &node.FArea);
    EXPECT_EQ(node.GetChildByID(2), nullptr);  // nil slot
    EXPECT_EQ(node.GetChildByID(3), nullptr);  // retired row
    EXPECT_EQ(node.GetChildByID(4), nullptr);
    // Children are found under the form with a lower-case first letter, and the comparison is
    // exact.
    EXPECT_EQ(node.GetChildByName("area"), &node.FArea);
    EXPECT_EQ(node.GetChildByName("Area"), nullptr);
    EXPECT_EQ(node.GetChildName(0), "Name");
    EXPECT_EQ(node.GetChildNameLCC(0), "name");
}

TEST(UndoObject, PlainObjectHasNoChildrenAndRefusesGetChild) {
    TUndoObject o(nullptr);
    EXPECT_EQ(o.ChildCount(), 0);
    // With no children the lookups answer null and never raise, unlike a direct GetChild.
    EXPECT_EQ(o.GetChildByID(0), nullptr);
    EXPECT_EQ(o.GetChildByName("x"), nullptr);
    EXPECT_THROW(o.GetChild(0), AbstractError);
    MemoryStream s;
    EXPECT_THROW(o.WriteStream(s), AbstractError);
    EXPECT_THROW(o.ReadStream(s), AbstractError);
    // The refused write must not leave part of a value in the stream.
    EXPECT_EQ(s.Size(), 0u);
}

TEST(UndoObject, LowerCaseFirst) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {{"Cal", "cal"},
                {"cal", "cal"},
                {"", ""},
                {"9Lives", "9Lives"},
                {"\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},
                {"ZZ", "zZ"},
                {"A", "a"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(TUndoObject::LowerCaseFirst(row.in), row.out);
    }
}

TEST(UndoObject, AncestryAndRoot) {
    TTestNode root(nullptr);
    TTestNode& sub = root.AddSub();
    EXPECT_EQ(sub.FCount.GetAncestor<TTestNode>(), &sub);
    EXPECT_EQ(sub.Root(), &root);
    EXPECT_EQ(root.Root(), &root);
    EXPECT_EQ(root.GetAncestor<TUndoInteger>(), nullptr);
    // An object counts as its own descendant, just as a root is its own root.
    EXPECT_TRUE(root.GetIsDescendantOf(&root));
    EXPECT_TRUE(sub.FName.GetIsDescendantOf(&root));
    EXPECT_FALSE(root.GetIsDescendantOf(&sub));
}

TEST(UndoObject, AssignCopiesWhatTheTaggedFormCarries) {
    TTestNode source(nullptr);
    fill(source, "North", 3, 2.5f, true, 44000);
    fill(source.AddSub(), "Inner", 4, 1.25f, false, 0);
    ChangeCounter root(nullptr);
    TTestNode copy(&root);
    // The copy already has a sub-node, so Assign has to replace its contents with "Inner".
    copy.AddSub();
    copy.Assign(source);
    EXPECT_EQ(copy.FName.Value(), "North");
    EXPECT_EQ(copy.FArea.Value(), 2.5f);
    ASSERT_NE(copy.Sub(), nullptr);
    EXPECT_EQ(copy.Sub()->FName.Value(), "Inner");
    EXPECT_GT(root.changes, 0);  // values are set through their setters
}

}  // namespace
}  // namespace verdane::test
