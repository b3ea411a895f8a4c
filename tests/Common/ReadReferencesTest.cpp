#include "Common/ReadReferences.h"

#include "Common/ChildTable.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// A tree with a list of names and, beside it, a reference into the list and a list of references
// into it: what a farm's feeds and the crops that name them are to the checks.
class TStandInTree : public TUndoObject {
public:
    explicit TStandInTree(TUndoObject* parent) : TUndoObject(parent) {
        feed.SetDataList(&names);
        fed.SetDataList(&names);
    }
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Names", 0, &ChildOf<&TStandInTree::names>},
                                       {"Feed", 1, &ChildOf<&TStandInTree::feed>},
                                       {"Fed", 2, &ChildOf<&TStandInTree::fed>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    TUndoStringList names{this};
    TUndoObjectPointer feed{this};
    TUndoPointerList fed{this};
};

// The pointer's index as a file gives it, read in the tagged form's way.
void readIndex(TUndoObjectPointer& pointer, std::int32_t index) {
    MemoryStream s;
    s.WriteInt32(index);
    s.Seek(0);
    pointer.ReadStream(s);
}

bool noted(const TUndoObjectPointer& pointer) {
    const auto& all = ReadReferenceScope::Noted();
    return std::count(all.begin(), all.end(), &pointer) == 1;
}

std::string refusal(TStandInTree& tree, bool rebind) {
    try {
        rebind ? RebindReplacedReferences(tree) : RefuseDanglingReferences(tree);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

TEST(ReadReferences, AReadNotesEachPointerItReadsOnceAndForgetsThemWhenItEnds) {
    TStandInTree tree(nullptr);
    {
        const ReadReferenceScope read;
        {
            const ReadReferenceScope nested;
            readIndex(tree.feed, 0);
        }
        // The nested scope's end kept what the outer read noted.
        EXPECT_TRUE(noted(tree.feed));
        readIndex(tree.feed, 1);
        tree.feed.Resolve();
        EXPECT_TRUE(noted(tree.feed));
        {
            TUndoObjectPointer freed(&tree);
            readIndex(freed, 0);
            EXPECT_TRUE(noted(freed));
        }
        // A pointer freed during the read leaves its place empty, not dangling.
        EXPECT_EQ(ReadReferenceScope::Noted().size(), 2u);
        EXPECT_EQ(std::count(ReadReferenceScope::Noted().begin(), ReadReferenceScope::Noted().end(),
                             nullptr),
                  1);
    }
    EXPECT_FALSE(ReadReferenceScope::Open());
    EXPECT_TRUE(ReadReferenceScope::Noted().empty());
    // Outside a read nothing is noted.
    readIndex(tree.feed, 0);
    EXPECT_TRUE(ReadReferenceScope::Noted().empty());
}

// A list given twice hides its first items; a reference bound to one of them meanwhile is bound
// again by its index, or refused when the second list has no item there. Before the purge a
// reference to a hidden item is refused. Both with the references a read noted and, outside a
// read, with those found by walking the tree.
TEST(ReadReferences, AReferenceToAHiddenItemIsBoundAgainByItsIndexOrRefused) {
    for (const bool inRead : {true, false}) {
        SCOPED_TRACE(inRead ? "noted by the read" : "found by the walk");
        for (const int secondCount : {2, 1}) {
            SCOPED_TRACE(secondCount);
            TStandInTree tree(nullptr);
            std::unique_ptr<ReadReferenceScope> read;
            if (inRead) read = std::make_unique<ReadReferenceScope>();
            tree.names.Add("A");
            tree.names.Add("A2");
            readIndex(tree.feed, 1);
            tree.feed.Resolve();
            readIndex(*static_cast<TUndoObjectPointer*>(tree.fed.AddItem()), 0);
            // As the list's readers do once its items are read.
            tree.fed.SetDataList(&tree.names);
            tree.fed.Resolve();
            tree.names.Clear();
            tree.names.Add("B");
            if (secondCount == 2) tree.names.Add("B2");
            if (secondCount == 1) {
                EXPECT_EQ(refusal(tree, true),
                          "The file refers to an object it does not hold, at \"feed\".");
                continue;
            }
            EXPECT_EQ(refusal(tree, true), "");
            EXPECT_EQ(tree.feed.Reference(), tree.names.TUndoList::GetItem(1));
            EXPECT_EQ(tree.fed.GetItem(0), tree.names.TUndoList::GetItem(0));
            // Deleted once bound, the item would be freed under the reference by the purge.
            tree.names.DeleteItem(0);
            EXPECT_EQ(refusal(tree, false),
                      "The file refers to an object it does not hold, at \"fed[0]\".");
        }
    }
}

// A reference that is itself inside what the purge frees goes with it and is not refused.
TEST(ReadReferences, AReferenceInsideAHiddenItemIsNotRefused) {
    TStandInTree tree(nullptr);
    const ReadReferenceScope read;
    tree.names.Add("A");
    readIndex(*static_cast<TUndoObjectPointer*>(tree.fed.AddItem()), 0);
    tree.fed.SetDataList(&tree.names);
    tree.fed.Resolve();
    ASSERT_EQ(tree.fed.Count(), 1);
    tree.fed.DeleteItem(0);
    tree.names.DeleteItem(0);
    EXPECT_EQ(refusal(tree, false), "");
}

}  // namespace
}  // namespace verdane::test
