/*
 * Measures how wide the names and areas of a tree view are, for a plan, for one unit and for the
 * whole farm. A plan measures its units, while a unit measures the blocks it holds. Both widths
 * come from one pass over a canvas that the test must set first, and they are kept until a touch
 * or a change of the plan makes them stale. The recording canvas gives fixed character widths and
 * a list of calls, so both the results and the number of measurements can be checked.
 */
#include "farm/TreeViewUtil.h"

#include "FarmTestSupport.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Names and areas measured on a recording canvas: 5 pixels a character.
class TreeViewUtilTest : public ::testing::Test {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    TFarmletData& units() { return plan().Farmlets(); }
    TFarmlet& addUnit(const std::string& name) {
        auto& unit = *static_cast<TFarmlet*>(units().List().AddItem());
        unit.SetName(name);
        return unit;
    }
    TBlock& place(TUndoObject* item, const std::string& name, float area, int unit) {
        auto& block = *static_cast<TBlock*>(item);
        block.SetName(name);
        block.SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    // One block in each of three groups: the first two belong to unit 0 and the last to unit 1, so
    // each unit has its own widest name and area.
    void addBlocks() {
        TBlocks& blocks = plan().Blocks();
        place(blocks.PastoralList().AddItem(), "North", 1500.0f, 0);
        place(blocks.Forestry().List().AddItem(), "Pine plantation", 5.5f, 0);
        place(blocks.Undeveloped().List().AddItem(), "A very long swamp name", 12345.0f, 1);
    }
    int measures() const {
        int count = 0;
        for (const auto& call : m_canvas.calls())
            if (call.kind == RecordingCanvas::Kind::MeasureText) ++count;
        return count;
    }

    TFarm m_farm{nullptr};
    RecordingCanvas m_canvas;
};

TEST_F(TreeViewUtilTest, APlanMeasuresItsUnitsNamesAndPastoralAreas) {
    addUnit("Dry stock unit");
    addBlocks();
    TTreeViewUtil& util = plan().TreeViewUtil();
    util.SetCanvas(&m_canvas);
    // The widest is "Dry stock unit" with 14 characters. The swamp name has 22 but is a block's
    // name, which a plan does not measure.
    EXPECT_EQ(util.MaxNameWidth(), 14 * 5);
    // "1500 ha" for the first unit, "0 ha" for the second (its block is undeveloped).
    EXPECT_EQ(util.MaxAreaWidth(), 7 * 5);
    EXPECT_EQ(plan().Blocks().PastoralList().GetAreaAsString(0), "1500 ha");
}

TEST_F(TreeViewUtilTest, APlanWithoutUnitsMeasuresNothing) {
    units().Clear();
    ASSERT_EQ(units().Count(), 0);
    TTreeViewUtil& util = plan().TreeViewUtil();
    util.SetCanvas(&m_canvas);
    EXPECT_EQ(util.MaxNameWidth(), 0);
    EXPECT_EQ(util.MaxAreaWidth(), 0);
    // Having nothing to measure is a finished result, unlike having no canvas, which leaves the
    // widths stale.
    EXPECT_TRUE(util.Intact());
}

TEST_F(TreeViewUtilTest, AUnitMeasuresTheBlocksItHoldsInEveryGroup) {
    TFarmlet& second = addUnit("Runoff");
    TFarmlet& empty = addUnit("Empty");
    addBlocks();
    TTreeViewUtil& first = units().GetUnit(0)->TreeViewUtil();
    first.SetCanvas(&m_canvas);
    // "Pine plantation" has 15 characters and "1500 ha" has 7. The second unit holds just the
    // swamp, with 22 for its name and 8 for "12345 ha".
    EXPECT_EQ(first.MaxNameWidth(), 15 * 5);
    EXPECT_EQ(first.MaxAreaWidth(), 7 * 5);
    TTreeViewUtil& other = second.TreeViewUtil();
    other.SetCanvas(&m_canvas);
    EXPECT_EQ(other.MaxNameWidth(), 22 * 5);
    EXPECT_EQ(other.MaxAreaWidth(), 8 * 5);
    TTreeViewUtil& none = empty.TreeViewUtil();
    none.SetCanvas(&m_canvas);
    EXPECT_EQ(none.MaxNameWidth(), 0);
    EXPECT_EQ(none.MaxAreaWidth(), 0);
    // The whole farm holds every block.
    TTreeViewUtil& whole = units().WholeFarm().TreeViewUtil();
    whole.SetCanvas(&m_canvas);
    EXPECT_EQ(whole.MaxNameWidth(), 22 * 5);
}

TEST_F(TreeViewUtilTest, BothWidthsAreMeasuredOnceUntilTouched) {
    addBlocks();
    TTreeViewUtil& util = plan().TreeViewUtil();
    util.SetCanvas(&m_canvas);
    util.MaxNameWidth();
    const int once = measures();
    EXPECT_GT(once, 0);
    // The first name width has already measured the areas too, so neither call adds a measurement.
    // After the touch, asking for the area alone repeats the whole pass, which doubles the count.
    util.MaxAreaWidth();
    util.MaxNameWidth();
    EXPECT_EQ(measures(), once);
    util.Touch();
    util.MaxAreaWidth();
    EXPECT_EQ(measures(), 2 * once);
    // A change of the plan touches it too, and a unit's with it.
    TTreeViewUtil& unit = units().GetUnit(0)->TreeViewUtil();
    unit.SetCanvas(&m_canvas);
    unit.MaxNameWidth();
    ASSERT_TRUE(unit.Intact());
    plan().Change();
    EXPECT_FALSE(util.Intact());
    EXPECT_FALSE(unit.Intact());
}

TEST_F(TreeViewUtilTest, WithoutACanvasTheWidthsReadZeroAndStayStale) {
    addBlocks();
    TTreeViewUtil& util = plan().TreeViewUtil();
    EXPECT_EQ(util.MaxNameWidth(), 0);
    EXPECT_EQ(util.MaxAreaWidth(), 0);
    EXPECT_FALSE(util.Intact());
    util.SetCanvas(&m_canvas);
    // The zeros read without a canvas must not be kept, or this would still give 0.
    EXPECT_EQ(util.MaxNameWidth(), 9 * 5);  // "Farmlet 1"
    EXPECT_TRUE(util.Intact());
}

}  // namespace
}  // namespace verdane::test
