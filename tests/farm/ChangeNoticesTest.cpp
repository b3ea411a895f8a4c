// Change notices of the plan, its block container and the farm under suppression and
// suspension, and the plan's stock results after a refill of its land results alone.
#include "EnterpriseMoneyTestSupport.h"
#include "farm/BlockDisplayList.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Target.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class ChangeNoticesTest : public EnterpriseMoneyFixture {
protected:
    TPastoralBlock& addBlock(float area) {
        auto& block = *static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
        block.SetArea(area);
        return block;
    }
};

TEST_F(ChangeNoticesTest, APlanChangeUnderSuppressionTouchesNothingAndASuspendedOneOnResume) {
    TPeriodList& land = plan().LandPeriods().AllUnits();
    land.EnsureFilled();
    ASSERT_TRUE(land.Intact());
    {
        const SuppressGuard quiet(plan());
        plan().Change();
    }
    EXPECT_TRUE(land.Intact());
    {
        const SuspendGuard later(plan());
        plan().Change();
        EXPECT_TRUE(land.Intact());
    }
    EXPECT_FALSE(land.Intact());
}

TEST_F(ChangeNoticesTest, TheBlocksKeepTheirDisplayOrderUnderSuppression) {
    TBlocks& blocks = plan().Blocks();
    addBlock(10.0f);
    ASSERT_EQ(blocks.Display().Count(), 1);
    {
        const SuppressGuard quiet(blocks);
        addBlock(20.0f);
        EXPECT_EQ(blocks.Display().Count(), 1);
    }
    blocks.Change();
    EXPECT_EQ(blocks.Display().Count(), 2);
}

TEST_F(ChangeNoticesTest, TheFarmStaysSavedWhileSuppressedAndIsUnsavedWhenASuspensionEnds) {
    m_farm.SetSaved(true);
    {
        const SuppressGuard quiet(m_farm);
        m_farm.Change();
        plan().Change();
    }
    EXPECT_TRUE(m_farm.Saved());
    {
        const SuspendGuard later(m_farm);
        plan().Change();
        EXPECT_TRUE(m_farm.Saved());
    }
    EXPECT_FALSE(m_farm.Saved());
}

// The block's area changes while the notice stops below the plan; the target's change then
// touches the plan's land periods alone, and once they are refilled the plan's stock per
// grazing hectare follows.
TEST_F(ChangeNoticesTest, PerGrazingHectareStockFollowsARefillOfTheLandAlone) {
    TPastoralBlock& block = addBlock(20.0f);
    TEnterprise& enterprise = addEnterprise();
    TStockPeriodList& mobs = enterprise.StockPeriods().AllUnits();
    TStockPeriod& august = mobs.Add();
    august.SetStartDate(runMonth(1).StartDateInt());
    august.SetEndDate(runMonth(1).EndDateInt());
    august.Data().OnFarm().All().Demand().Pasture().Removed().DM().SetTotal(31000.0f);
    mobs.RefreshSets();
    mobs.SetIntact(true);

    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    const auto removedPerGrazeHa = [&stock] {
        TStockPeriod& first = *stock.GetMonthByCode(202008, 0)->First();
        return first.Data().OnFarm().All().Demand().Pasture().Removed().DM().PerGrazeHa();
    };
    // The first ten days of August: 10000 kg over 20 ha.
    EXPECT_FLOAT_EQ(removedPerGrazeHa(), 500.0f);
    {
        const SuppressGuard quiet(plan().Blocks());
        block.SetArea(40.0f);
    }
    EXPECT_TRUE(stock.Intact());
    m_farm.Target().SetTargetCover(202008, 2200.0f);
    EXPECT_TRUE(stock.Intact());
    plan().LandPeriods().AllUnits().EnsureFilled();
    EXPECT_FLOAT_EQ(removedPerGrazeHa(), 250.0f);
    EXPECT_TRUE(stock.Intact());
}

}  // namespace
}  // namespace verdane::test
