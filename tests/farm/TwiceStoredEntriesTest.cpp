// The tagged forms store a plan's blocks twice (OldBlocks and inside Blocks) and a block's
// paddocks twice (OldPaddocks and inside Paddocks). A reader may leave the earlier entry unread
// only where the later one replaces it; these bodies mix the two entries so that each order
// shows which one the read keeps.
#include "Common/TaggedSize.h"
#include "Common/UndoClock.h"
#include "Common/UndoProperty.h"
#include "FarmTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using Entry = std::pair<std::int32_t, std::vector<std::uint8_t>>;

// A generic tagged body of the given entries, in the given order.
MemoryStream taggedBody(const std::vector<Entry>& entries) {
    // The body is the number of entries, then for each its size, its id and its bytes. The size
    // comes before the id, and the stream is rewound so that the caller can read at once. No
    // entries give a body that holds just the count 0.
    MemoryStream s;
    TUndoObject::WriteInt(s, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [id, body] : entries) {
        TUndoObject::WriteInt(s, static_cast<std::uint32_t>(body.size()));
        TUndoObject::WriteInt(s, static_cast<std::uint32_t>(id));
        s.Write(body.data(), body.size());
    }
    s.Seek(0);
    return s;
}

// The bytes of one object's tagged form, ready to serve as the body of an entry.
std::vector<std::uint8_t> tagged(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream2(s);
    return s.TakeBytes();
}

template <class List>
std::vector<std::string> names(const List& list) {
    // The names in list order, so one comparison checks the number of blocks, their order and
    // where they came from.
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(static_cast<TStoreObject*>(list.GetItem(i))->Name());
    return out;
}

using Names = std::vector<std::string>;

// The ids of the entries within a plan's body (8 and 29) and within a block's body (5 and 15).
// They have to match the ids the readers know, or the entries built here would not reach the
// blocks and paddocks.
constexpr std::int32_t OldBlocks = 8;
constexpr std::int32_t Blocks = 29;
constexpr std::int32_t OldPaddocks = 5;
constexpr std::int32_t Paddocks = 15;

// Prepares the stored bytes once for each test. The names tell the two sources apart: whatever the
// read keeps, its first name shows which entry it came from.
class TwiceStoredEntriesTest : public ::testing::Test {
protected:
    TwiceStoredEntriesTest() {
        TPlan& plan = *farm.Plan();
        // "Early" is stored on its own, "Late" inside the later entry.
        early = tagged(addBlock(plan, "Early 1").Paddocks().List());
        addBlock(plan, "Early 2");
        // Taken after the second block is added, so the own entry holds two blocks and the later
        // one a single block. A read that joined the entries instead of replacing would show three
        // names.
        earlyBlocks = tagged(plan.Blocks().PastoralList());
        // The late block goes into another plan, which keeps it out of the early bytes and the
        // early blocks out of its own.
        TPastoralBlock& late = addBlock(*other(), "Late");
        late.Paddocks().List().GetPaddock(0)->SetName("Late paddock");
        lateBlocks = tagged(other()->Blocks());
        latePaddocks = tagged(late.Paddocks());
    }

    TPlan* other() {
        TPlanList& plans = farm.Plans();
        // The second plan is added on the first call and found again on later ones, so repeated
        // calls do not pile up plans.
        if (plans.Count() < 2) plans.AddItem();
        return plans.GetPlan(1);
    }
    TPastoralBlock& addBlock(TPlan& plan, const std::string& name) {
        auto& block = *static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        block.SetName(name);
        block.SetArea(10.0f);
        // A new block already has its paddocks, so the first can be named without adding one.
        block.Paddocks().List().GetPaddock(0)->SetName(name + " paddock");
        return block;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
    std::vector<std::uint8_t> early, earlyBlocks, lateBlocks, latePaddocks;
};

TEST_F(TwiceStoredEntriesTest, APlanKeepsTheBlocksOfItsLastEntry) {
    // A blocks entry that is present but says nothing about pastoral blocks. It must not count as
    // a replacement, or the blocks read before it would be lost.
    const std::vector<std::uint8_t> noPastoral = taggedBody({}).TakeBytes();
    const struct {
        const char* name;
        std::vector<Entry> entries;
        Names expected;
    } cases[] = {
        {"own entry, then the blocks entry",
         {{OldBlocks, earlyBlocks}, {Blocks, lateBlocks}},
         {"Late"}},
        {"own entry alone", {{OldBlocks, earlyBlocks}}, {"Early 1", "Early 2"}},
        {"blocks entry, then own entry",
         {{Blocks, lateBlocks}, {OldBlocks, earlyBlocks}},
         {"Early 1", "Early 2"}},
        {"a blocks entry without pastoral blocks",
         {{OldBlocks, earlyBlocks}, {Blocks, noPastoral}},
         {"Early 1", "Early 2"}},
        {"own entry on both sides",
         {{OldBlocks, earlyBlocks}, {Blocks, lateBlocks}, {OldBlocks, earlyBlocks}},
         {"Early 1", "Early 2"}},
    };
    for (const auto& c : cases) {
        // Each case reads into a new plan, so blocks from the case before cannot pass for a
        // result.
        TPlan& plan = *static_cast<TPlan*>(farm.Plans().AddItem());
        MemoryStream s = taggedBody(c.entries);
        plan.ReadStream2(s);
        // An entry that is left unread still has to be stepped over by its size; if it were not,
        // bytes would remain or the next entry would start in the wrong place.
        EXPECT_EQ(s.Remaining(), 0u) << c.name;
        EXPECT_EQ(names(plan.Blocks().PastoralList()), c.expected) << c.name;
    }
}

TEST_F(TwiceStoredEntriesTest, ABlockKeepsThePaddocksOfItsLastEntry) {
    TUndoBoolean mark(nullptr);
    // A paddocks entry with a single boolean under id 1 and no list. As with the plan, it must
    // leave the paddocks of the own entry in place.
    const std::vector<std::uint8_t> markOnly = taggedBody({{1, tagged(mark)}}).TakeBytes();
    const struct {
        const char* name;
        std::vector<Entry> entries;
        std::string first;
    } cases[] = {
        {"own entry, then the paddocks entry",
         {{OldPaddocks, early}, {Paddocks, latePaddocks}},
         "Late paddock"},
        {"own entry alone", {{OldPaddocks, early}}, "Early 1 paddock"},
        {"paddocks entry, then own entry",
         {{Paddocks, latePaddocks}, {OldPaddocks, early}},
         "Early 1 paddock"},
        {"a paddocks entry with only the mark",
         {{OldPaddocks, early}, {Paddocks, markOnly}},
         "Early 1 paddock"},
    };
    for (const auto& c : cases) {
        auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        MemoryStream s = taggedBody(c.entries);
        block.ReadStream2(s);
        EXPECT_EQ(s.Remaining(), 0u) << c.name;
        const TPaddockList& paddocks = block.Paddocks().List();
        // A block has 20 paddocks; reading the second list has to replace the first and not append
        // to it, which would give 40.
        ASSERT_EQ(paddocks.Count(), 20) << c.name;
        EXPECT_EQ(paddocks.GetPaddock(0)->Name(), c.first) << c.name;
    }
}

TEST_F(TwiceStoredEntriesTest, SnapshotAndPurgeStillReachEveryBlockAndPaddock) {
    // Both walks leave out the second way to the blocks and paddocks, not the first.
    TPlan& plan = *farm.Plan();
    TPastoralBlock& block = *plan.Blocks().PastoralList().GetBlock(0);
    TPaddock& paddock = *block.Paddocks().List().GetPaddock(0);
    auto& blockName = dynamic_cast<TUndoProperty&>(*block.GetChildByName("name"));
    auto& paddockName = dynamic_cast<TUndoProperty&>(*paddock.GetChildByName("name"));
    // The snapshot comes before the changes, and each name then has one step of history. That
    // shows the walk got down to the block and its paddock.
    farm.SaveSnapshot();
    block.SetName("Snapped");
    paddock.SetName("Snapped paddock");
    EXPECT_EQ(blockName.HistoryCount(), 1);
    EXPECT_EQ(paddockName.HistoryCount(), 1);
    // A time ahead of now makes all the history old enough to go. The current value is not part of
    // it, so the paddock keeps its new name.
    farm.Purge(UndoNow() + 1.0);
    EXPECT_EQ(blockName.HistoryCount(), 0);
    EXPECT_EQ(paddockName.HistoryCount(), 0);
    EXPECT_EQ(paddock.Name(), "Snapped paddock");
    // The entries stay in the stored forms.
    MemoryStream stored;
    block.WriteStream2(stored);
    stored.Seek(0);
    // Here the real form of a block is examined, not a body built by the test: the own paddocks
    // entry is followed by the later one, which is what allows a reader to pass over the first.
    EXPECT_EQ(TaggedEntryReadAgainLater(stored, OldPaddocks, Paddocks, 0), true);
}

}  // namespace
}  // namespace verdane::test
