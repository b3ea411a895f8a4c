/*
 * Checks the pastoral block list of a plan: naming, cover for new blocks, sharing of a total area,
 * paddock lookup, storage, and undo. The tests add blocks through the list and then read the
 * effect back through the blocks, their paddocks or a second farm that reads the written stream.
 * Area changes are traced from the list down to the single blocks, with the order of the blocks
 * deciding who takes a difference. The actual end covers belong to the list itself, so the storage
 * and undo tests follow them separately from the blocks. Undo and file version depend on state
 * outside the farm, which is set before the calls that use it.
 */
#include "farm/PastoralBlockList.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "Common/UndoDictionary.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/CloudModelAccess.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t June2019 = 201906;

// The clock stands at 45000.0 before the farm is made, since members are constructed in the order
// they are declared. The undo clock is reset on both sides of a test so that no time is carried
// into the next one. The run starts in June 2019, which fixes the year that a bare calendar month
// belongs to.
class PastoralListTest : public ::testing::Test {
protected:
    PastoralListTest() {
        ResetUndoClock();
        farm.FarmCal()->Run()->SetStart1Code(June2019);
    }
    ~PastoralListTest() override { ResetUndoClock(); }

    TPastoralBlockList& list() { return farm.Plan()->Blocks().PastoralList(); }
    TPastoralBlock& addBlock(float area) {
        auto& block = *static_cast<TPastoralBlock*>(list().AddItem());
        block.TBlock::SetArea(area);
        return block;
    }
    TPaddock& addPaddock(TPastoralBlock& block, const std::string& name) {
        auto& paddock = *static_cast<TPaddock*>(block.Paddocks().List().AddItem());
        paddock.SetName(name);
        return paddock;
    }
    // Areas in list order, so one comparison covers both the values and which block holds them.
    std::vector<float> areas() {
        std::vector<float> result;
        for (int i = 0; i < list().Count(); ++i) result.push_back(list().GetBlock(i)->Area());
        return result;
    }

    ClockOverride clock{45000.0};
    ScratchSettings settings;
    TFarm farm{nullptr};
};

using Areas = std::vector<float>;

TEST_F(PastoralListTest, NewBlocksAreNamedBlockThenNumbered) {
    EXPECT_EQ(static_cast<TPastoralBlock*>(list().AddItem())->Name(), "Block");
    EXPECT_EQ(static_cast<TPastoralBlock*>(list().AddItem())->Name(), "Block 2");
    list().GetBlock(0)->SetName("North");
    // Renaming the first block frees the plain name, so the third block takes "Block" although
    // "Block 2" is still in use. The number comes from the names in use, not from the count of
    // blocks.
    EXPECT_EQ(static_cast<TPastoralBlock*>(list().AddItem())->Name(), "Block");
    EXPECT_EQ(list().FindByName("North"), list().GetBlock(0));
    // The lookup is case-sensitive and gives null when no block matches.
    EXPECT_EQ(list().FindByName("north"), nullptr);
    EXPECT_EQ(list().PastoralCount(), 3);
}

// A block added takes the list's initial cover: its default paddocks are made with it once its
// area is set. The blocks already there keep their own covers and default division.
TEST_F(PastoralListTest, ANewBlockTakesTheListsInitialCover) {
    using Covers = std::vector<float>;
    // The expected cover is the mean weighted by pasture: 20 ha at 2000 and 20 ha at 2600 give
    // 2300, and 2000 with two blocks of 2600 gives 2400. Without pasture to weigh by, a single
    // block's 2600 is not taken and 2000 is used, but two blocks that agree on 2600 still pass it
    // on.
    struct Row {
        const char* name;
        float entered;  // written to the list before any block; 0 for none
        Covers before;  // blocks of 20 ha and these covers; 0 leaves the default paddocks
        bool cropped;   // the blocks' whole area under a crop over the first display month
        float added;    // the new block's cover once its area is set
    } rows[] = {
        {"no blocks, no cover entered", 0.0f, {}, false, 2000.0f},
        {"no blocks, a cover entered", 1700.0f, {}, false, 1700.0f},
        {"blocks with covers of their own", 0.0f, {0.0f, 2600.0f}, false, 2300.0f},
        {"a block without pasture to weigh by", 0.0f, {2600.0f}, true, 2000.0f},
        {"blocks of one cover", 0.0f, {2600.0f, 2600.0f}, false, 2600.0f},
        {"blocks of one cover, no pasture to weigh by", 0.0f, {2600.0f, 2600.0f}, true, 2600.0f},
        {"blocks of one cover but the first", 0.0f, {0.0f, 2600.0f, 2600.0f}, false, 2400.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A farm of its own for each row keeps an entered cover or a crop from reaching the next
        // row.
        TFarm other{nullptr};
        for (TMonthRange* range : {other.FarmCal()->Run(), other.FarmCal()->Display()})
            range->SetStart1Code(June2019);
        TFeed& maize =
            *other.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                   80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
        TPastoralBlockList& blocks = other.Plan()->Blocks().PastoralList();
        if (row.entered > 0.0f) blocks.SetInitialCover(row.entered);
        // The covers are set once every block is there: a block added takes the others' cover.
        for (std::size_t b = 0; b < row.before.size(); ++b) {
            auto& block = *static_cast<TPastoralBlock*>(blocks.AddItem());
            block.SetArea(20.0f);
            if (!row.cropped) continue;
            TCrop& crop = block.Crops().AddCrop(maize);
            // May to August spans the whole of June 2019, the first display month, and the crop
            // takes all 20 ha, so the block has no pasture left then.
            crop.SetDate1(EncodeDate(2019, 5, 1));
            crop.SetDate2(EncodeDate(2019, 8, 31));
            crop.SetArea(20.0f);
        }
        for (std::size_t b = 0; b < row.before.size(); ++b) {
            TPaddockList& paddocks = blocks.GetBlock(static_cast<int>(b))->Paddocks().List();
            // A cover set on the paddock list ends the default division, which the IsDefault check
            // below relies on. Rows with 0 skip the call, so those blocks stay at 2000 with their
            // default paddocks.
            if (row.before[b] > 0.0f) paddocks.SetInitialCover(row.before[b]);
        }

        auto& added = *static_cast<TPastoralBlock*>(blocks.AddItem());
        // The new block has no area yet and therefore no paddocks. Its cover can only be read from
        // the paddocks that SetArea makes further down.
        EXPECT_EQ(added.Paddocks().Count(), 0);
        for (std::size_t b = 0; b < row.before.size(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(static_cast<int>(b));
            EXPECT_FLOAT_EQ(block.InitialCover(), row.before[b] > 0.0f ? row.before[b] : 2000.0f);
            EXPECT_EQ(block.Paddocks().IsDefault(), row.before[b] == 0.0f);
        }
        added.SetArea(20.0f);
        // The default division here has 20 paddocks, as it has for the 150 ha block in the total
        // area test, so the count does not follow the hectares. Index 19 is the last of them.
        EXPECT_EQ(added.Paddocks().Count(), 20);
        EXPECT_TRUE(added.Paddocks().IsDefault());
        EXPECT_FLOAT_EQ(added.Paddocks().GetPaddock(19)->InitialCover(), row.added);
        if (!row.cropped && !row.before.empty()) {
            // A block that joins at the weighted mean leaves that mean where it was: 40 ha at 2300
            // and 20 ha at 2300 still give 2300.
            EXPECT_FLOAT_EQ(blocks.InitialCover(), row.added);
        }
    }
}

// Blocks scale in proportion: 100 and 50 ha brought to 300 double to 200 and 100. A total only
// 0.03 away from the present 150 changes nothing. Blocks without area give no proportion to scale
// by, so 300 ha is split equally.
TEST_F(PastoralListTest, SettingTheTotalAreaScalesTheBlocks) {
    struct Row {
        const char* name;
        Areas before;
        float total;
        Areas after;
    };
    const Row rows[] = {
        {"scaled", {100.0f, 50.0f}, 300.0f, {200.0f, 100.0f}},
        {"within 0.05 of the total", {100.0f, 50.0f}, 150.03f, {100.0f, 50.0f}},
        {"blocks of no area share it", {0.0f, 0.0f}, 300.0f, {150.0f, 150.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share the fixture's list, so it is emptied first. The last row's two blocks of 150
        // ha stay in it for the checks after the loop.
        list().ClearWithoutUndo();
        for (float area : row.before) addBlock(area);
        list().SetTotalArea(row.total);
        EXPECT_EQ(areas(), row.after);
    }
    // Through the blocks' area setters: the default paddocks follow.
    EXPECT_EQ(list().GetBlock(0)->Paddocks().Count(), 20);
    EXPECT_EQ(list().TotalArea(), 300.0f);
    EXPECT_EQ(list().GetAreaAsString(-1), "300 ha");
}

TEST_F(PastoralListTest, ForcingTheCloudAreaPutsTheDifferenceOnTheNextBlock) {
    TPastoralBlock& first = addBlock(100.0f);
    addBlock(100.0f);
    // Without a cloud model there is no area to aim for, so the call reports no change and the
    // blocks keep their 200 ha.
    EXPECT_FALSE(list().ForceTotalArea(&first));  // no cloud model
    // The target is taken to a tenth of a hectare, so 250.04 means 250.0. The block passed in is
    // the one last edited and keeps its 100 ha, while the next one takes the 50 ha that are short.
    EXPECT_TRUE(list().forceTotalAreaTo(250.04, &first));
    EXPECT_EQ(areas(), (Areas{100.0f, 150.0f}));
    // The blocks already add up to 250.0, so a second call has nothing to move and returns false.
    EXPECT_FALSE(list().forceTotalAreaTo(250.04, &first));
    // 0.04 comes to 0.0 at a tenth of a hectare, and the call returns false although the blocks
    // still hold 250 ha.
    EXPECT_FALSE(list().forceTotalAreaTo(0.04, &first));
}

// A cloud model of the farm's cloud identity, as far as the block list reaches it.
class AreaCloudModel : public CloudModelAccess {
public:
    TCloudModel* CloudModel() override { return reinterpret_cast<TCloudModel*>(this); }
    int UserRole() const override { return 1; }
    void Unlock() override {}
    // The same figure as in the direct call above, so going through the model must give the same
    // areas.
    float FarmArea() override { return 250.04f; }
};

TEST_F(PastoralListTest, ForcingTakesTheAreaOfTheFarmsCloudModel) {
    TPastoralBlock& first = addBlock(100.0f);
    addBlock(100.0f);
    AreaCloudModel model;
    farm.Cloud().SetModel(&model);
    EXPECT_TRUE(list().ForceTotalArea(&first));
    EXPECT_EQ(areas(), (Areas{100.0f, 150.0f}));
    EXPECT_FALSE(list().ForceTotalArea(&first));
    // The model is a local and goes before the fixture's farm does, so the farm must let go of the
    // pointer first.
    farm.Cloud().SetModel(nullptr);
}

TEST_F(PastoralListTest, ForcingTheCloudAreaStartsAfterTheLastEditedBlockAndStopsAtZero) {
    addBlock(10.0f);
    TPastoralBlock& second = addBlock(20.0f);
    addBlock(30.0f);
    // From the third block: 30 - 45 is below 0, so it becomes 0; the first then takes the rest.
    EXPECT_TRUE(list().forceTotalAreaTo(15.0, &second));
    // The total has to fall by 45, from 60 to 15. The third block gives its 30, the search wraps
    // round to the first, which gives its 10, and the last 5 come off the edited block itself, 20
    // to 15.
    EXPECT_EQ(areas(), (Areas{0.0f, 15.0f, 0.0f}));
    list().ClearWithoutUndo();
    addBlock(10.0f);
    // With null there is no edited block to start after, and the only block takes the whole
    // change. 12.34 is cut to 12.3 by the rounding to a tenth.
    EXPECT_TRUE(list().forceTotalAreaTo(12.34, nullptr));
    EXPECT_FLOAT_EQ(list().GetBlock(0)->Area(), 12.3f);
}

TEST_F(PastoralListTest, LaterNamesakePaddocksGetNumberedUniqueNames) {
    TPastoralBlock& north = addBlock(10.0f);
    TPastoralBlock& south = addBlock(10.0f);
    TPaddock& first = addPaddock(north, "A");
    TPaddock& second = addPaddock(south, "A");
    TPaddock& third = addPaddock(south, "B");
    TPaddock& fourth = addPaddock(south, "A");
    // An old unique name must not survive: the build writes every paddock's name anew.
    second.SetUniqueName("stale");
    // Numbers run across all blocks in list order. The first "A" stays plain, the later ones
    // become "A (2)" and "A (3)", and the "B" between them does not disturb the count.
    list().BuildUniquePaddockNames();
    EXPECT_EQ(first.UniqueName(), "A");
    EXPECT_EQ(second.UniqueName(), "A (2)");
    EXPECT_EQ(third.UniqueName(), "B");
    EXPECT_EQ(fourth.UniqueName(), "A (3)");
    EXPECT_EQ(list().PaddocksWithThisUniqueName("A"), 1);
    EXPECT_EQ(list().PaddockByUniqueName("A (2)"), &second);
    EXPECT_EQ(list().PaddockByUniqueName("C"), nullptr);
}

TEST_F(PastoralListTest, PaddocksAreFoundByIdentifierAndByNumber) {
    TPastoralBlock& north = addBlock(10.0f);
    TPaddock& metered = addPaddock(north, "Paddock 12b");
    metered.IDs().SetValueFor("CX", "17");
    TPaddock& plain = addPaddock(north, "Flat");
    // This paddock belongs to the plan's own list and to no block, yet the identifier search has
    // to reach it.
    auto& loose = *static_cast<TPaddock*>(farm.Plan()->Paddocks().AddItem());
    loose.IDs().SetValueFor("DL", "5");
    loose.IDs().SetValueFor("CX", "17");

    // Both paddocks carry CX 17. The one inside a block wins, so the blocks are searched before
    // the plan's loose paddocks.
    EXPECT_EQ(list().PaddockByID("CX", "17"), &metered);
    EXPECT_EQ(list().PaddockByID("DL", "5"), &loose);
    // Value 17 exists under CX only. Key and value must match together.
    EXPECT_EQ(list().PaddockByID("DL", "17"), nullptr);
    EXPECT_EQ(list().PaddockByID("XX", ""), nullptr);
    // The number is read out of the name, so "Paddock 12b" answers to 12 with its letter ignored.
    EXPECT_EQ(list().PaddockByNumber(12), &metered);
    // A name without digits counts as number -1, so -1 finds the first such paddock and does not
    // mean "not found".
    EXPECT_EQ(list().PaddockByNumber(-1), &plain);
    EXPECT_EQ(list().PaddockByNumber(3), nullptr);
}

TEST_F(PastoralListTest, TheTaggedFormCarriesTheEndCoversAfterTheBlocks) {
    addBlock(30.0f).SetName("North");
    list().ActualEndCover().SetByCode(201907, 2150.25f);
    MemoryStream s;
    list().WriteStream2(s);
    // Size() has to predict exactly what WriteStream2 writes, end covers included.
    EXPECT_EQ(s.Size(), list().Size());

    TFarm other(nullptr);
    TPastoralBlockList& read = other.Plan()->Blocks().PastoralList();
    s.Seek(0);
    read.ReadStream2(s);
    // A remainder would mean that the reader and writer disagree about what follows the blocks.
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.GetBlock(0)->Name(), "North");
    EXPECT_EQ(read.ActualEndCover().GetByCode(201907), 2150.25f);

    const std::string json = list().ToJSON();
    EXPECT_EQ(json.find("2150.25"), std::string::npos);  // JSON holds the blocks only
    // (with a fraction: a block's random identity may hold any run of digits, but no point)
    EXPECT_NE(json.find("\"North\""), std::string::npos);
}

TEST_F(PastoralListTest, LegacyEndCoversFollowTheBlocksByVersion) {
    const struct {
        const char* name;
        std::int16_t version;
        int words;
        float july;
    } rows[] = {
        {"none before 6112", 6100, 0, 0.0f},
        {"twelve by calendar month", 6120, 12, 7.0f},
        {"twelve up to 6135", 6135, 12, 7.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes b;
        b.i32(0);  // no blocks
        // Each value is its own calendar month number, so a value placed in the wrong month shows
        // at once.
        for (int month = 1; month <= row.words; ++month) b.f32(static_cast<float>(month));
        TFarm other(nullptr);
        // The twelve values carry no year. With a run from June 2019, month 7 lands in 201907 and
        // month 1 in 202001, the first January after the start.
        other.FarmCal()->Run()->SetStart1Code(June2019);
        TPastoralBlockList& read = other.Plan()->Blocks().PastoralList();
        MemoryStream s = b.stream();
        ReadingFileScope scope;
        // The version has to be set before ReadStream, because it alone tells the reader whether
        // end covers follow the blocks and in which form.
        scope.SetVersion(row.version);
        read.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(read.ActualEndCover().GetByCode(201907), row.july);
        if (row.words) {
            EXPECT_EQ(read.ActualEndCover().GetByCode(202001), 1.0f);
        }
    }

    Bytes b;
    b.i32(0);
    TMonthlySingle covers(nullptr);
    covers.SetByCode(201910, 2400.0f);
    // At version 6340 the covers are stored as a monthly series in its own form, so 201910 comes
    // back without being placed by the run's start.
    covers.WriteStream(b.s);
    MemoryStream s = b.stream();
    ReadingFileScope scope;
    scope.SetVersion(6340);
    list().ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(list().ActualEndCover().GetByCode(201910), 2400.0f);
}

TEST_F(PastoralListTest, TheLegacyWriterWritesTheListBodyThenTheEndCovers) {
    list().ActualEndCover().SetByCode(201907, 1800.0f);
    MemoryStream s;
    list().WriteStream(s);
    s.Seek(0);
    // The leading zero is the block count, which shows that the list body comes before the covers.
    // The stream is then rewound so that the reader sees the count as well.
    EXPECT_EQ(s.ReadInt32(), 0);  // no blocks
    s.Seek(0);
    TFarm other(nullptr);
    TPastoralBlockList& read = other.Plan()->Blocks().PastoralList();
    read.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(read.ActualEndCover().GetByCode(201907), 1800.0f);
}

TEST_F(PastoralListTest, UndoAndYearMovesCoverTheEndCovers) {
    addBlock(10.0f);
    list().ActualEndCover().SetByCode(201907, 1000.0f);
    farm.SaveSnapshot();
    // The snapshot is taken at 45000.0 and the edit at 45000.1. Undoing to 45000.05 falls between
    // them, so the snapshot's 1000 comes back.
    clock.Set(45000.1);
    list().ActualEndCover().SetByCode(201907, 3000.0f);
    list().Undo(45000.05);
    EXPECT_EQ(list().ActualEndCover().GetByCode(201907), 1000.0f);
    // The covers move with the year, so the value at 201907 is found at 202007 afterwards.
    list().MoveYear(1);
    EXPECT_EQ(list().ActualEndCover().GetByCode(202007), 1000.0f);
    // Months after the given code are dropped, and a dropped month reads as 0.
    list().DropAfter(202006);
    EXPECT_EQ(list().ActualEndCover().GetByCode(202007), 0.0f);
}

}  // namespace
}  // namespace verdane::test
