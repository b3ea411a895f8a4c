// The plan's side of the whole-farm model: its fills, its checks, the pastoral list's initial
// state and control share, the blocks' second model results and the model's stored flag.
#include "../pasture/PastureModelFixture.h"
#include "../platform/ScratchFolder.h"
#include "Common/FileVersion.h"
#include "FarmTestSupport.h"
#include "TestDays.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// The tests put a small farm from the pasture fixtures into a known state, read figures back from
// the pastoral list, a block or the plan, and compare them with values that can mostly be worked
// out by hand. Result lists are filled by handlers, so an input changed after a fill takes effect
// through a touch or a new fill. Where a table of rows drives a test, each row gets a farm of its
// own, except in the last test, which saves one farm in several forms.
class PlanModelTest : public ::testing::Test {
protected:
    PastureSettingsGuard settings;
};

// A block's land over the run, by hand, kept over touches.
void setBlockPasture(TPastoralBlock& block, float area) {
    // The handler takes the place of the block's earlier fill. It holds the block by reference, so
    // the block has to outlive it, and the area by value.
    block.LandPeriods().SetOnFill([&block, area](TPeriodList& list) {
        auto& land = static_cast<TLandPeriodList&>(list);
        // Emptying the list first lets the handler run again after a touch without leaving a
        // second period behind.
        land.Clear();
        TLandPeriod& period = land.Add();
        period.SetStartDate(block.Cal()->Run()->StartDateInt());
        period.SetEndDate(block.Cal()->Run()->EndDateInt());
        period.Data().Area().SetPastoral(area);
        land.RefreshSets();
    });
    // Land filled before this call would still carry the old area; the touch makes the list fill
    // again through the new handler.
    block.LandPeriods().AllUnits().Touch();
}

TEST_F(PlanModelTest, InitialStateIsThePastureAreaWeightedMean) {
    PastureFarmSpec layout;
    layout.blocks = 2;
    PastureFarm farm(layout);
    TPastoralBlockList& list = farm.blockList();
    TPastoralBlock& north = *farm.blocks[0];
    TPastoralBlock& south = *farm.blocks[1];
    north.Paddocks().List().SetInitialCover(2000);
    south.Paddocks().List().SetInitialCover(2600);
    north.SetInitialControl(0.5f);
    south.SetInitialControl(1.0f);
    setBlockPasture(north, 30);
    setBlockPasture(south, 10);
    // The areas 30 and 10 are the weights: (30 x 2000 + 10 x 2600) / 40 = 2150, where a plain mean
    // would give 2300.
    EXPECT_FLOAT_EQ(list.InitialCover(), 2150);
    // (30 x 0.5 + 10 x 1.0) / 40 = 0.625.
    EXPECT_FLOAT_EQ(list.InitialControl(), 0.625f);

    // Without weights: control 1, percentages 0, the first block's cover with two blocks.
    setBlockPasture(north, 0);
    setBlockPasture(south, 0);
    EXPECT_FLOAT_EQ(list.InitialControl(), 1.0f);
    EXPECT_FLOAT_EQ(list.InitialPctGreen(), 0.0f);
    EXPECT_FLOAT_EQ(list.InitialPctDead(), 0.0f);
    // With a total weight of 0 there is no mean to take, so north's 2000 comes back, not south's
    // 2600 or the midpoint 2300.
    EXPECT_FLOAT_EQ(list.InitialCover(), 2000);
}

TEST_F(PlanModelTest, InitialCoverOfAListWithoutBlocksIsTheLastWritten) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TPastoralBlockList& list = farm.Plan()->Blocks().PastoralList();
    list.SetInitialCover(2345);
    EXPECT_FLOAT_EQ(list.InitialCover(), 2345);
    // The second, lower write shows that the latest value is returned, not the first or the
    // highest.
    list.SetInitialCover(1800);
    EXPECT_FLOAT_EQ(list.InitialCover(), 1800);
}

TEST_F(PlanModelTest, InitialCoverWriteKeepsItsThreshold) {
    struct Row {
        const char* name;
        float cover;
        float blocks;  // what the blocks hold after
    };
    // The block starts at 2000. A write of 2000.4 is 0.4 away and leaves it alone; 2001 is 1 away
    // and reaches it.
    const Row rows[] = {{"within 0.5", 2000.4f, 2000.0f}, {"beyond", 2001.0f, 2001.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarm farm;
        farm.blockList().SetInitialCover(row.cover);
        EXPECT_FLOAT_EQ(farm.blocks[0]->InitialCover(), row.blocks);
        // The list keeps the written number in both rows, so its stored cover can differ from the
        // block's: 2000.4 against 2000.
        EXPECT_FLOAT_EQ(farm.blockList().StoredInitialCover(), row.cover);
    }
}

TEST_F(PlanModelTest, ControlShareIsTheWeightedCurveWhenLower) {
    PastureFarmSpec layout;
    layout.blocks = 2;
    PastureFarm farm(layout);
    TPastureControl& control = farm.type->Control();
    control.SetEnabled(true);
    // A cover of 2500 lies halfway between these two, which is where the curve gives the 0.5
    // expected below.
    control.SetCover1(2000);
    control.SetCover2(3000);
    TPastoralBlockList& list = farm.blockList();
    const std::int32_t inRun = day(2021, 6, 5);
    // The smaller of the curve and the share passed in wins: 0.9 is cut to 0.5, while 0.4 is
    // already lower and is returned unchanged.
    EXPECT_FLOAT_EQ(list.GetControlPct(inRun, 2500, 0.9f), 0.5f);
    EXPECT_FLOAT_EQ(list.GetControlPct(inRun, 2500, 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(list.GetControlPct(day(2022, 1, 5), 2500, 0.9f), 0.9f);  // no land then
    // A block without a pasture type takes no part; with none left the share stays.
    farm.blocks[0]->SetPastureType(nullptr);
    // The block without a type leaves the weights as well as the sum, so the other block's 0.5
    // stands undiluted.
    EXPECT_FLOAT_EQ(list.GetControlPct(inRun, 2500, 0.9f), 0.5f);
    farm.blocks[1]->SetPastureType(nullptr);
    EXPECT_FLOAT_EQ(list.GetControlPct(inRun, 2500, 0.9f), 0.9f);
}

TEST_F(PlanModelTest, DisplayEndCoverPrefersTheCoverLog) {
    PastureFarm farm;
    TPastoralBlockList& list = farm.blockList();
    // The figure agrees with 2000 plus ten days of growth at 50 less the 36 that holds cover
    // steady in the next test: 2000 + 10 x 14 = 2140.
    EXPECT_NEAR(list.GetDisplayEndCover(202106, 1), 2140.0f, 0.01f);
    // The tenth is the last day of the first third, so a measurement on that day replaces the
    // modelled end cover.
    farm.plan().Covers().SetMassOn(day(2021, 6, 10), 2500);
    EXPECT_FLOAT_EQ(list.GetDisplayEndCover(202106, 1), 2500.0f);
}

TEST_F(PlanModelTest, SustainableReadsTheWholeFarmList) {
    struct Row {
        const char* name;
        bool longTerm;
        float growth;
        bool sustainable;
    };
    // Rows one and three share the growth and differ in the long-term flag; rows two and three
    // differ in growth alone. Surplus growth therefore counts against the plan only in the long
    // term.
    const Row rows[] = {{"short term", false, 50, true},
                        {"long term, steady", true, 36, true},
                        {"long term, growing", true, 50, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.growth = row.growth;
        PastureFarm farm(layout);
        farm.farm.General().SetLongTerm(row.longTerm);
        farm.fillResults();
        // Block averaging is switched on after the fill, so the answer is checked while the plan
        // is set to use the averages.
        farm.plan().SetUseBlockAvg(true);
        EXPECT_EQ(farm.plan().Sustainable(), row.sustainable);
    }
}

TEST_F(PlanModelTest, BlockAverageHasTheThirdsWithoutBlockResults) {
    PastureFarm farm;
    // Blocks whose model periods nobody fills stay empty.
    farm.blocks[0]->PreModel();
    TModelPeriodList& average = farm.plan().ModelPeriods().AllUnitsAvg();
    EXPECT_EQ(average.Count(), 3);
    // Indexes start at 0, so period 1 is the second third of June, which begins on the 11th.
    EXPECT_EQ(average.GetPeriod(1)->StartDateInt(), day(2021, 6, 11));
}

TEST_F(PlanModelTest, SecondModelResultsScaleToTheBlock) {
    struct Row {
        const char* name;
        float planSimple;  // plan's simple potential per farm hectare per day
        float ratio;
    };
    // The block grows 50 per farm hectare; the plan's rate sets the ratio, 1 when it is 0.
    const Row rows[] = {{"plan 25", 25, 2.0f}, {"plan 0", 0, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.blockArea = 4;
        PastureFarm farm(layout);
        TModelPeriodList& whole = farm.wholeFarm();
        whole.EnsureFilled();
        // Taken before the plan's land is altered, this is the unscaled figure that the block's
        // second results are compared with.
        const float pot1 = whole.All().GetPeriod(0)->Data().Pasture().Growth().Pot1().Total();
        TLandPeriod& planLand = *farm.plan().LandPeriods().AllUnits().GetPeriod(0);
        // The total is rate x hectares x days of June. For the first row 25 x 4 x 30 = 3000,
        // against the block's 50 x 4 x 30 = 6000, which makes the ratio 2.
        planLand.Data().PGRSimple().SetTotal(row.planSimple * 4 * 30);
        TPastoralBlock& block = *farm.blocks[0];
        // The touch has to follow the write to the plan's land, so that the second results are
        // worked out from the new rate.
        block.ModelPeriods2().Touch();
        TModelPeriod& first = *block.ModelPeriods2().GetPeriod(0);
        // Area totals are hectare-days: 4 ha over the ten days of the first third is 40.
        EXPECT_FLOAT_EQ(first.Data().Feed().FarmArea().Total(), 4.0f * 10);
        EXPECT_FLOAT_EQ(first.Data().Pasture().Growth().Pot1().Total(), pot1 * row.ratio);
    }
}

TEST_F(PlanModelTest, BeforeExtendStoresTheModelledPotential) {
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    block.BeforeExtend();
    // An assertion that ends the test is needed here, because the next check dereferences the
    // pointer.
    ASSERT_NE(block.ExtendPGR(), nullptr);
    // 50 kg DM per hectare a day in every third: kept as the whole month.
    EXPECT_NEAR(block.ExtendPGR()->GetByCode(202106), 50.0f, 0.01f);
}

TEST_F(PlanModelTest, WedgeFlagSurvivesEveryForm) {
    ScratchFolder folder;
    PastureFarm farm;
    farm.model().SetWedgeModel(true);
    {
        MemoryStream s;
        farm.model().WriteStream(s);
        // Writing leaves the position at the end, so reading has to start again from the
        // beginning.
        s.Seek(0);
        PastureFarm other;
        ReadingFileScope scope;
        // The version is set before the read, and the enclosing braces end the scope before any
        // farm file is opened below.
        scope.SetVersion(OldFormatFileVersion);
        other.model().ReadStream(s);
        EXPECT_TRUE(other.model().StoredWedgeModel());
        // Nothing left over means the reader took as many bytes as the writer produced; a field
        // missed on reading would show up here.
        EXPECT_EQ(s.Remaining(), 0u);
    }
    // The flag's key in the text is field1, and the search depends on the single space after the
    // colon.
    EXPECT_NE(farm.model().ToJSON().find("\"field1\": true"), std::string::npos);
    struct Form {
        const char* name;
        const char* file;
        void (*save)(TFarm&, const std::string&);
    };
    const Form forms[] = {
        {"zipped tagged", "Wedge.vdnd",
         [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Wedge.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.file;
        form.save(farm.farm, path);
        // A new root for each form means the flag can come only from the file just opened.
        TFarmData root(nullptr);
        TFarm& opened = OpenFarmFile(root, path);
        EXPECT_TRUE(opened.Plan()->Model().StoredWedgeModel());
    }
}

}  // namespace
}  // namespace verdane::test
