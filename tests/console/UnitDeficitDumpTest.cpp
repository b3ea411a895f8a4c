#include "../pasture/UnitsFarm.h"
#include "console/ColumnDump.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace verdane::test {
namespace {

double cellValue(std::string text) {
    std::erase(text, ',');
    return std::stod(text);
}

// Twelve blocks dealt round three units and one mob in each, the first unit's heavy enough that
// its blocks run short, the block average on: the deficit keys of the farm and of each unit dump
// what the unit's blocks booked short (in energy, at the stand-in's 10.8 MJ a kg), a unit whose
// blocks gave all none. A unit's dump took the farm's share of demand met, so that each unit
// showed a part of the first one's shortfall.
TEST(UnitDeficitDump, EachUnitsDeficitKeysShowWhatItsBlocksBookedShort) {
    PastureSettingsGuard settings;
    UnitsFarm farm(3, 12, -1, 6.0f);
    TPlan& plan = farm.plan();
    plan.SetUseBlockAvg(true);
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    double farmBooked = 0.0;
    for (int unit = -1; unit < 3; ++unit) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        double booked = 0.0;
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            if (unit >= 0 && block.InitialUnit() != unit) continue;
            TModelPeriodSet& all = block.ModelPeriods().All();
            for (int i = 0; i < all.Count(); ++i)
                booked += all.GetPeriod(i)->Data().Feed().Deficit().Total();
        }
        if (unit < 0) farmBooked = booked;
        TColumnDump dump;
        dump.Operand = &farm.farm;
        dump.Farmlet = unit;
        dump.Params = "stock.onfarm.all.demand.deficit.removed.me";
        dump.Build();
        double deficit = 0.0;
        for (const std::string& cell : dump.Cols.GetColumn(0).Rows) deficit += cellValue(cell);
        EXPECT_NEAR(deficit, 10.8 * booked, 10.8 * farmBooked * 0.001 + 10.0);
    }
    EXPECT_GT(farmBooked, 0.0);
}

}  // namespace
}  // namespace verdane::test
