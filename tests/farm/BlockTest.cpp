/*
 * Tests the blocks of a farm plan through a real TFarm: defaults, areas, display order, the stored
 * forms, conversion of old blocks, undo and icons. The add helpers put blocks into the three lists
 * of one TBlocks, and displayed() reads the single order in which its display list shows them all.
 * Many tests turn on the difference between that order and the sort indexes: a new block goes to
 * the end whatever its index, filling the list sorts by index, and writing the container sets the
 * indexes from the order shown. The fixture fixes the clock and resets the undo clock around each
 * test.
 */
#include "farm/Block.h"

#include "../Common/TestTree.h"
#include "Common/LifetimeID.h"
#include "Common/UndoClock.h"
#include "FarmTestSupport.h"
#include "farm/BlockDisplayList.h"
#include "farm/BlockIcons.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/IrrigationList.h"
#include "platform/canvas/Bitmap.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class BlockTest : public ::testing::Test {
protected:
    // A constructor body runs after the members are built and a destructor body before they are
    // destroyed, so both resets happen while the farm exists.
    BlockTest() { ResetUndoClock(); }
    ~BlockTest() override { ResetUndoClock(); }
    TBlocks& blocks() { return farm.Plan()->Blocks(); }
    TPastoralBlock& addPastoral(const std::string& name, float area, int unit = 0) {
        // AddItem returns a more general type and the cast is unchecked, so it relies on this list
        // creating pastoral blocks. The two helpers below rely on their lists in the same way.
        auto& block = *static_cast<TPastoralBlock*>(blocks().PastoralList().AddItem());
        block.SetName(name);
        // The qualified call runs the TBlock version and bypasses any SetArea that TPastoralBlock
        // has of its own.
        block.TBlock::SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    TForestryBlock& addForestry(const std::string& name, float area, int unit = 0) {
        auto& block = *static_cast<TForestryBlock*>(blocks().Forestry().List().AddItem());
        block.SetName(name);
        block.SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    TUndevelopedBlock& addOther(const std::string& name, float area, int unit = 0) {
        auto& block = *static_cast<TUndevelopedBlock*>(blocks().Undeveloped().List().AddItem());
        block.SetName(name);
        block.SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    std::vector<std::string> displayed() {
        std::vector<std::string> names;
        TBlockDisplayList& display = blocks().Display();
        for (int i = 0; i < display.Count(); ++i) names.push_back(display.GetBlock(i)->Name());
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the fixed clock and the scratch
    // settings are in place before the farm is created and outlast it.
    ClockOverride clock{45000.0};
    ScratchSettings settings;
    TFarm farm{nullptr};
};

using Names = std::vector<std::string>;

TEST_F(BlockTest, NewBlocksHaveTheirDefaults) {
    TForestryBlock& forestry = *static_cast<TForestryBlock*>(blocks().Forestry().List().AddItem());
    EXPECT_EQ(forestry.Name(), "Forestry");
    EXPECT_EQ(forestry.Area(), 100.0f);
    EXPECT_EQ(forestry.InitialUnit(), 0);
    EXPECT_EQ(forestry.SortIndex(), 0);
    EXPECT_EQ(forestry.Notes(), "");
    EXPECT_EQ(forestry.Planted(), 0);
    EXPECT_EQ(forestry.TreeTypeValue().AltLabel(), "Pinus radiata");
    // A block made by its list has an identity from the start; compare the blocks read without one
    // further down, which end up unassigned.
    EXPECT_EQ(forestry.LifetimeID().Status(), TIDStatus::idsInternal);
    EXPECT_EQ(forestry.IconColor(), 0x0080A080u);
    EXPECT_EQ(forestry.Code(), 'B');
    TUndevelopedBlock& other =
        *static_cast<TUndevelopedBlock*>(blocks().Undeveloped().List().AddItem());
    EXPECT_EQ(other.IconColor(), 0x0054A6E5u);
    EXPECT_EQ(other.BlockType(), TBlockType::btUndeveloped);
    EXPECT_EQ(blocks().Pastoral().Name(), "Pastoral");
    EXPECT_EQ(blocks().Forestry().Name(), "Forestry");
    EXPECT_EQ(blocks().Undeveloped().Name(), "Other");
    EXPECT_EQ(blocks().Undeveloped().Code(), 'W');
    EXPECT_EQ(blocks().Undeveloped().IconColor(), 0x0054A6E5u);
    EXPECT_EQ(blocks().Forestry().BlockType(), TBlockType::btForestry);
}

TEST_F(BlockTest, NewBlocksAreNamedByTheBaseOfTheirKind) {
    // Numbers are counted within each kind and the first block of a kind has none, so the third
    // round gives "Block 3" although it adds the seventh block overall.
    for (int i = 0; i < 3; ++i) {
        blocks().PastoralList().AddItem();
        blocks().Forestry().List().AddItem();
        blocks().Undeveloped().List().AddItem();
    }
    // New blocks come last in the display order, in the order they were added.
    EXPECT_EQ(displayed(), (Names{"Block", "Forestry", "Other", "Block 2", "Forestry 2", "Other 2",
                                  "Block 3", "Forestry 3", "Other 3"}));
}

TEST_F(BlockTest, ANegativeAreaReadsAsZeroAndIsStoredAsZero) {
    TForestryBlock& block = addForestry("Pines", -5.0f);
    // Reaching the stored value by its child name avoids Area(), which would already change it.
    auto& stored = *static_cast<TUndoSingle*>(block.GetChildByName("area"));
    EXPECT_EQ(stored.Value(), -5.0f);
    // The setter keeps -5 as given; it is this read that returns 0 and writes 0 back. The check of
    // the raw value therefore has to come before it.
    EXPECT_EQ(block.Area(), 0.0f);
    EXPECT_EQ(stored.Value(), 0.0f);
}

TEST_F(BlockTest, AreaTextHasOneDecimalOnlyBelowTenAndAboveZero) {
    // 10 is the first area shown without a decimal, and 0 has none either. 0.25 is exact in a
    // float, so "0.3" shows that a tie is rounded up; rounding to even would give "0.2".
    const struct {
        float area;
        const char* text;
    } rows[] = {
        {7.4f, "7.4 ha"}, {0.0f, "0 ha"}, {10.0f, "10 ha"}, {12.6f, "13 ha"}, {0.25f, "0.3 ha"}};
    TUndevelopedBlock& block = addOther("Scrub", 1.0f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        block.SetArea(row.area);
        EXPECT_EQ(block.AreaAsString(), row.text);
    }
}

TEST_F(BlockTest, ListAreaCountsTheBlocksOfAUnit) {
    addForestry("A", 10.0f, 0);
    addForestry("B", 20.0f, 1);
    addForestry("C", 30.0f, 1);
    TBlockGroup& group = blocks().Forestry();
    // Unit -1 stands for all units: 10 + 20 + 30 = 60. Unit 1 has 20 + 30 = 50, and a unit without
    // blocks gives 0.
    EXPECT_EQ(group.GetArea(-1), 60.0f);
    EXPECT_EQ(group.GetArea(1), 50.0f);
    EXPECT_EQ(group.GetArea(2), 0.0f);
    EXPECT_EQ(group.GetArea(0), 10.0f);
    // A negative unit reads back as 0, so the 20 ha of B move to unit 0, which then has 10 + 20 =
    // 30.
    group.GetBlock(1)->SetInitialUnit(-1);
    EXPECT_EQ(group.GetBlock(1)->InitialUnit(), 0);
    EXPECT_EQ(group.GetArea(0), 30.0f);
    EXPECT_EQ(group.IndexOf(group.GetBlock(2)), 2);
    EXPECT_EQ(group.Count(), 3);
    EXPECT_TRUE(group.Any());
    EXPECT_TRUE(blocks().Undeveloped().None());
}

TEST_F(BlockTest, TotalAreaHoldsEveryKindAndFarmAreaThePastoralOnes) {
    addPastoral("North", 100.0f);
    addPastoral("South", 50.0f, 1);
    TForestryBlock& pines = addForestry("Pines", 20.0f);
    // All kinds together give 100 + 50 + 20 = 170, while the farm area leaves out the 20 ha of
    // forestry.
    EXPECT_EQ(blocks().GetAreaTotal(-1), 170.0f);
    EXPECT_EQ(blocks().GetAreaFarm(-1), 150.0f);
    EXPECT_EQ(blocks().GetAreaAsString(-1), "170 ha");
    EXPECT_EQ(pines.AreaFarm(), 0.0f);
    EXPECT_EQ(blocks().PastoralList().GetBlock(0)->AreaFarm(), 100.0f);

    addForestry("Gully", 30.0f, 1);
    addOther("Scrub", 20.0f, 1);
    // Unit 1 holds South, Gully and Scrub, 50 + 30 + 20 = 100, of which only South's 50 is farm
    // area.
    EXPECT_EQ(blocks().GetAreaTotal(1), 100.0f);
    EXPECT_EQ(blocks().GetAreaFarm(1), 50.0f);
}

TEST_F(BlockTest, AForestryBlockShowsNoLabelForAnUnknownTreeType) {
    TForestryBlock& block = addForestry("Pines", 5.0f);
    const struct {
        std::uint8_t type;
        const char* label;
    } rows[] = {{1, "Douglas-fir"},
                {2, "Exotic softwood"},
                {3, "Exotic hardwood"},
                {4, "Indigenous forest"},
                {7, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        block.SetTreeType(row.type);
        EXPECT_EQ(block.TreeTypeValue().AltLabel(), row.label);
    }
}

TEST_F(BlockTest, DisplayOrderFollowsTheSortIndexesWhenFilled) {
    addPastoral("North", 1.0f).SetSortIndex(2);
    addForestry("Pines", 1.0f).SetSortIndex(0);
    addOther("Scrub", 1.0f).SetSortIndex(1);
    // The blocks were added as North, Pines, Scrub; filling sorts them by index across the three
    // lists, not list by list.
    blocks().Display().Fill();
    EXPECT_EQ(displayed(), (Names{"Pines", "Scrub", "North"}));
}

TEST_F(BlockTest, ANewBlockComesLastUntilTheListIsFilledAgain) {
    addForestry("Pines", 1.0f);
    addOther("Scrub", 1.0f);
    blocks().Display().Update();
    TPastoralBlock& added = addPastoral("North", 1.0f);
    // The new block still has index 0, so its last place comes from being appended and not from
    // its index. The next fill would go by the index.
    EXPECT_EQ(added.SortIndex(), 0);
    EXPECT_EQ(displayed(), (Names{"Pines", "Scrub", "North"}));
    EXPECT_EQ(blocks().Display().IndexOf(&added), 2);
    // A position just past the end gives null instead of failing.
    EXPECT_EQ(blocks().Display().GetBlock(3), nullptr);
}

TEST_F(BlockTest, DeletingADisplayedBlockKeepsTheOthersInOrder) {
    addPastoral("A", 1.0f);
    addForestry("B", 1.0f);
    addOther("C", 1.0f);
    EXPECT_EQ(displayed(), (Names{"A", "B", "C"}));
    // The block is deleted through its own list and not through the display, which must drop it by
    // itself and close the gap, so C moves from position 2 to 1.
    blocks().Forestry().List().DeleteItem(0);
    EXPECT_EQ(displayed(), (Names{"A", "C"}));
    EXPECT_EQ(blocks().Display().IndexOf(blocks().Undeveloped().GetBlock(0)), 1);
}

TEST_F(BlockTest, RepositionSwapsTwoBlocksOnly) {
    addPastoral("A", 1.0f);
    addPastoral("B", 1.0f);
    addPastoral("C", 1.0f);
    blocks().Display().Update();
    // The two blocks change places and B stays where it is; taking A out and inserting it at the
    // end would give B, C, A instead.
    blocks().Reposition(0, 2);
    EXPECT_EQ(displayed(), (Names{"C", "B", "A"}));
    // Equal positions are accepted and change nothing.
    blocks().Reposition(1, 1);
    EXPECT_EQ(displayed(), (Names{"C", "B", "A"}));
}

// A block added after the last fill still holds sort index 0, as the first block does; only
// the two blocks named by their display positions may move.
TEST_F(BlockTest, RepositionMovesOneBlockAlsoAfterABlockWasAdded) {
    addPastoral("A", 1.0f);
    addForestry("B", 1.0f);
    blocks().Display().Update();
    blocks().Display().Fill();
    addOther("C", 1.0f);
    ASSERT_EQ(displayed(), (Names{"A", "B", "C"}));
    blocks().Reposition(0, 2);
    EXPECT_EQ(displayed(), (Names{"C", "B", "A"}));
}

TEST_F(BlockTest, WritingStoresTheDisplayOrderAndReadingRestoresIt) {
    addPastoral("North", 1.0f);
    addForestry("Pines", 1.0f);
    addOther("Scrub", 1.0f);
    blocks().Reposition(0, 1);
    // The display keeps its order because it is not filled after this, so index and position now
    // disagree.
    blocks().PastoralList().GetBlock(0)->SetSortIndex(7);  // stale, not filled
    ASSERT_EQ(displayed(), (Names{"Pines", "North", "Scrub"}));
    MemoryStream tagged;
    blocks().WriteStream2(tagged);
    // Writing replaced the stale 7 with North's display position. Without that, the reader would
    // sort North behind Scrub.
    EXPECT_EQ(blocks().PastoralList().GetBlock(0)->SortIndex(), 1);

    TFarm other(nullptr);
    TBlocks& read = other.Plan()->Blocks();
    // Writing leaves the stream at its end, so it has to be rewound before it is read.
    tagged.Seek(0);
    read.ReadStream2(tagged);
    ASSERT_EQ(read.Display().Count(), 3);
    EXPECT_EQ(read.Display().GetBlock(0)->Name(), "Pines");
    EXPECT_EQ(read.Display().GetBlock(1)->Name(), "North");
    EXPECT_EQ(read.Display().GetBlock(2)->Name(), "Scrub");

    MemoryStream json(blocks().ToJSON());
    TFarm third(nullptr);
    third.Plan()->Blocks().ReadJSON(json);
    EXPECT_EQ(third.Plan()->Blocks().Display().GetBlock(0)->Name(), "Pines");
    // Comparing the whole text covers every field that the JSON holds, the order included.
    EXPECT_EQ(third.Plan()->Blocks().ToJSON(), blocks().ToJSON());
}

// Cut and mutated tagged bodies give the file error (or read), never a crash; a failed read
// leaves the container taking changes again.
TEST_F(BlockTest, DamagedTaggedBodiesFailCleanly) {
    TPastoralBlock& north = addPastoral("North", 40.0f);
    north.SetArea(40.0f);
    north.Irrigation().AddItem();
    addForestry("Pines", 1.0f);
    MemoryStream good;
    blocks().WriteStream2(good);
    const std::vector<std::uint8_t> bytes = good.Bytes();
    // The fixed start value makes every run damage the same bytes, so a failing trial number can
    // be reproduced.
    std::uint32_t state = 12345;
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<std::uint8_t> damaged = bytes;
        // Every third trial cuts the body to as many bytes as the trial number, wrapped at the
        // full length: trial 0 reads an empty stream, trial 3 three bytes. The other trials keep
        // the length and overwrite up to four bytes.
        if (trial % 3 == 0) {
            damaged.resize(static_cast<std::size_t>(trial) % damaged.size());
        } else {
            for (int k = 0; k < 4; ++k) {
                // The product wraps at 32 bits, which makes this a linear congruential generator.
                // The first step gives 1655067934, whose top byte writes the value 98. The top
                // byte is the better source for the value, since the low bits of such a generator
                // repeat after short periods.
                state = state * 134775813u + 1u;
                damaged[state % damaged.size()] = static_cast<std::uint8_t>(state >> 24);
            }
        }
        TFarm other(nullptr);
        TBlocks& read = other.Plan()->Blocks();
        MemoryStream s(damaged);
        try {
            read.ReadStream2(s);
        } catch (const Error&) {
        }
        // The new block can reach the display only if the container takes change notices again, so
        // a suppression left behind by the failed read would show up here.
        static_cast<TForestryBlock*>(read.Forestry().List().AddItem())->SetName("Added");
        EXPECT_EQ(read.Display().GetBlock(read.Display().Count() - 1)->Name(), "Added") << trial;
    }
}

TEST_F(BlockTest, ContainerJSONNamesTheThreeLists) {
    addForestry("Pines", 1.0f);
    // The quotes and the line break must be escaped, or the text would not parse as JSON.
    addPastoral("North \"quoted\"", 1.0f).SetPGRComment("line\r\nbreak");
    const std::string json = blocks().ToJSON();
    EXPECT_TRUE(nlohmann::json::accept(json));
    EXPECT_NE(json.find("\"pastoral\""), std::string::npos);
    EXPECT_NE(json.find("\"forestry\""), std::string::npos);
    EXPECT_NE(json.find("\"other\""), std::string::npos);
    // The groups are numbered 0 to 2 with forestry at 1, and an index past them gives null.
    EXPECT_EQ(blocks().GetByIndex(3), nullptr);
    EXPECT_EQ(blocks().GetByIndex(1), &blocks().Forestry());
}

TEST_F(BlockTest, XMLNamesTheListsAndTheirBlocks) {
    addPastoral("North", 1.0f);
    addForestry("Pines", 1.0f).SetTreeType(2);
    const std::string xml = blocks().ToXML("Blocks");
    // A new block has index 0, so the 1 expected for Pines shows that the indexes are set from the
    // display order before the XML is written.
    for (const char* tag : {"<pastoral>", "<PastoralBlock>", "<forestry>", "<ForestryBlock>",
                            "<treeType>2</treeType>", "<lifetimeID>", "<sortIndex>1</sortIndex>"})
        EXPECT_NE(xml.find(tag), std::string::npos) << tag;
    EXPECT_EQ(xml.find("<other>"), std::string::npos);  // an empty list writes nothing
}

TEST_F(BlockTest, ForestryAndOtherLegacyBodiesAreTheNameAlone) {
    Bytes b;
    b.text("Gully");
    TForestryBlock& pines = addForestry("Pines", 30.0f);
    MemoryStream s = b.stream();
    pines.ReadStream(s);
    EXPECT_EQ(pines.Name(), "Gully");
    // The legacy body has no area, so reading it must leave the old one alone. The empty remainder
    // checked next shows that nothing after the name is expected.
    EXPECT_EQ(pines.Area(), 30.0f);
    EXPECT_EQ(s.Remaining(), 0u);
    MemoryStream written;
    addOther("Scrub", 5.0f).WriteStream(written);
    Bytes expected;
    expected.text("Scrub");
    EXPECT_EQ(hex(written.Bytes()), hex(expected.s.Bytes()));
}

TEST_F(BlockTest, AForestryBlockKeepsItsTreeTypeAndPlantingYearThroughJSON) {
    TForestryBlock& block = addForestry("Pines", 12.5f, 1);
    block.SetTreeType(3);
    block.SetPlanted(1994);
    block.SetNotes("north face");
    const std::string json = block.ToJSON();
    EXPECT_NE(json.find("\"treeType\""), std::string::npos);
    EXPECT_NE(json.find("\"initialUnit\""), std::string::npos);
    // The copy is given the list as its owner but is not added to it, so the list still holds one
    // block.
    TForestryBlock copy(&blocks().Forestry().List());
    MemoryStream s(json);
    copy.ReadJSON(s);
    EXPECT_EQ(copy.TreeType(), 3);
    EXPECT_EQ(copy.Planted(), 1994);
    EXPECT_EQ(copy.Notes(), "north face");
    EXPECT_EQ(copy.Area(), 12.5f);
    EXPECT_EQ(copy.InitialUnit(), 1);
    // The copy takes over the identity it reads in place of the one it was created with.
    EXPECT_EQ(copy.LifetimeID().GUID().AsString(), block.LifetimeID().GUID().AsString());
}

TEST_F(BlockTest, ReadingABlockWithoutIdentityLeavesItCleared) {
    TUndevelopedBlock block(&blocks().Undeveloped().List());
    ASSERT_EQ(block.LifetimeID().Status(), TIDStatus::idsInternal);
    MemoryStream s(std::string("{\"name\": \"Scrub\", \"area\": 3}"));
    block.ReadJSON(s);
    EXPECT_EQ(block.Name(), "Scrub");
    // The identity from construction must not survive the read, or a block stored without one
    // would seem to have brought its own.
    EXPECT_EQ(block.LifetimeID().Status(), TIDStatus::idsUnassigned);

    TUndevelopedBlock tagged(&blocks().Undeveloped().List());
    MemoryStream empty;
    // The whole tagged body is a single zero, so it contains no identity either.
    TUndoObject::WriteInt(empty, 0);
    empty.Seek(0);
    tagged.ReadStream2(empty);
    EXPECT_EQ(tagged.LifetimeID().Status(), TIDStatus::idsUnassigned);
}

TEST_F(BlockTest, RearrangeBlocksTurnsOldMarkedPastoralBlocksIntoTheirKinds) {
    addPastoral("North", 100.0f);
    TPastoralBlock& pines = addPastoral("Pines", 30.0f);
    // Mark 1 becomes forestry and 2 undeveloped; an unmarked block and one with the unknown mark 5
    // stay pastoral.
    pines.SetOldBlockType(1);
    pines.SetNotes("not carried over");
    addPastoral("Scrub", 20.0f).SetOldBlockType(2);
    addPastoral("Flat", 10.0f).SetOldBlockType(5);
    blocks().RearrangeBlocks();
    TPastoralBlockList& pastoral = blocks().PastoralList();
    ASSERT_EQ(pastoral.Count(), 2);
    EXPECT_EQ(pastoral.GetBlock(0)->Name(), "North");
    EXPECT_EQ(pastoral.GetBlock(1)->Name(), "Flat");
    ASSERT_EQ(blocks().Forestry().Count(), 1);
    EXPECT_EQ(blocks().Forestry().GetBlock(0)->Name(), "Pines");
    EXPECT_EQ(blocks().Forestry().GetBlock(0)->Area(), 30.0f);
    // Only the name and the area are checked as carried over; the notes are dropped in the
    // conversion.
    EXPECT_EQ(blocks().Forestry().GetBlock(0)->Notes(), "");
    ASSERT_EQ(blocks().Undeveloped().Count(), 1);
    EXPECT_EQ(blocks().Undeveloped().GetBlock(0)->Name(), "Scrub");
    EXPECT_EQ(blocks().Undeveloped().GetBlock(0)->Area(), 20.0f);
}

TEST_F(BlockTest, APlanReadFromItsTaggedFormConvertsOldMarkedBlocks) {
    addPastoral("North", 100.0f);
    addPastoral("Pines", 30.0f).SetOldBlockType(1);
    MemoryStream s;
    // The source plan still holds Pines as a marked pastoral block, so the conversion has to
    // happen while the other plan reads it.
    farm.Plan()->WriteStream2(s);
    TFarm other(nullptr);
    s.Seek(0);
    other.Plan()->ReadStream2(s);
    TBlocks& read = other.Plan()->Blocks();
    ASSERT_EQ(read.PastoralList().Count(), 1);
    EXPECT_EQ(read.PastoralList().GetBlock(0)->Name(), "North");
    ASSERT_EQ(read.Forestry().Count(), 1);
    EXPECT_EQ(read.Forestry().GetBlock(0)->Name(), "Pines");
    EXPECT_EQ(read.Forestry().GetBlock(0)->Area(), 30.0f);
    // The converted block must appear once, in its new kind, and the pastoral block it came from
    // must be gone from the display.
    EXPECT_EQ(read.Display().Count(), 2);
    EXPECT_GE(read.Display().IndexOf(read.Forestry().GetBlock(0)), 0);
}

TEST_F(BlockTest, UndoOfAnAddedBlockTakesItOutOfTheDisplay) {
    addPastoral("North", 1.0f);
    farm.SaveSnapshot();
    clock.Set(45000.1);
    addForestry("Pines", 1.0f);
    ASSERT_EQ(blocks().Display().Count(), 2);
    // The time lies between the snapshot at 45000.0 and the block added at 45000.1, so undo takes
    // back Pines and keeps North.
    blocks().Undo(45000.05);
    EXPECT_EQ(displayed(), (Names{"North"}));
}

TEST_F(BlockTest, EachBlockAndGroupDrawsItsOwnIconSilverWhenThePlanIsLocked) {
    // The expected bitmaps come from the same drawing routine, so this test checks which shape,
    // colour and lock state each image picks; the pixels themselves are compared in the icon
    // tests.
    const auto icon = [](TBlockIconShape shape, TColor color, bool locked) {
        Bitmap bitmap;
        RebuildBlockIcon(bitmap, shape, color, locked);
        return bitmap;
    };
    TTreeImage& north = addPastoral("North", 1.0f).Image();
    TTreeImage& pines = addForestry("Pines", 1.0f).Image();
    TTreeImage& scrub = addOther("Scrub", 1.0f).Image();
    EXPECT_EQ(north.GetBitmap(), icon(TBlockIconShape::Block, 0x0080A080, false));
    EXPECT_EQ(pines.GetBitmap(), icon(TBlockIconShape::ForestryBlock, ForestryIconColor, false));
    EXPECT_EQ(scrub.GetBitmap(), icon(TBlockIconShape::Block, 0x0054A6E5, false));
    EXPECT_EQ(blocks().Pastoral().Image().GetBitmap(),
              icon(TBlockIconShape::BlockGroup, 0x0080A080, false));
    EXPECT_EQ(blocks().Forestry().Image().GetBitmap(),
              icon(TBlockIconShape::ForestryGroup, ForestryIconColor, false));
    EXPECT_EQ(blocks().Undeveloped().Image().GetBitmap(),
              icon(TBlockIconShape::BlockGroup, 0x0054A6E5, false));
    farm.Plan()->SetLocked(true);
    // Both images were already drawn unlocked above, so they are touched before they are read
    // again under the lock.
    north.Touch();
    blocks().Forestry().Image().Touch();
    EXPECT_EQ(north.GetBitmap(), icon(TBlockIconShape::Block, 0x0080A080, true));
    EXPECT_EQ(blocks().Forestry().Image().GetBitmap(),
              icon(TBlockIconShape::ForestryGroup, ForestryIconColor, true));
    // Without this check the test would also pass if the lock made no difference to the drawing.
    EXPECT_NE(north.GetBitmap(), icon(TBlockIconShape::Block, 0x0080A080, false));
}

TEST_F(BlockTest, ClearEmptiesEveryGroupAndTheDisplay) {
    addPastoral("North", 1.0f);
    addForestry("Pines", 1.0f);
    addOther("Scrub", 1.0f);
    blocks().Clear();
    EXPECT_EQ(blocks().Display().Count(), 0);
    EXPECT_EQ(blocks().GetAreaTotal(-1), 0.0f);
}

}  // namespace
}  // namespace verdane::test
