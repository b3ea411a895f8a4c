/*
 * Checks the live weight report by comparing its cells with sums taken straight from the mob
 * periods and stock data. The selected object decides the rows: an enterprise gives one row per
 * mob, a farm or plan one row per enterprise. Each test prepares the farm, selects an object and
 * then asks for cells through the shared cell helpers. Changes to the farm come before the
 * selection, so the report is built from them. Weights may differ by 0.5, which leaves room for
 * rounding to whole numbers.
 */
#include "screens/18-herd/FrameWeightRec.h"

#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/TransactionField.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Column indexes count from 0, where column 0 holds the row's name. The same indexes serve the
// data and total bands.
constexpr int WeightRecOpenCol = 1;
constexpr int WeightRecTransferInCol = 7;
constexpr int WeightRecNetCol = 10;

class WeightRecTest : public HerdReportTest {
protected:
    TEnterprise& dairy() { return *m_farm.Plan()->Enterprises().GetEnterprise(0); }
    // A mob's position in Mobs() is also its row in the data band. A mob that is not found marks
    // the test as failed but does not stop it, and -1 is returned.
    int rowOf(const TFrameWeightRec& view, const TMob& mob) {
        for (std::size_t i = 0; i < view.Mobs().size(); ++i)
            if (view.Mobs()[i] == &mob) return static_cast<int>(i);
        ADD_FAILURE() << mob.Name();
        return -1;
    }
    // Gives the stock totals over all units, with or without the animals grazed off the farm.
    static TStockSubData& stockOf(TStockPeriodListSet& periods, bool inclOffFarm) {
        TStockData& data = periods.AllUnits().Display().Data();
        return inclOffFarm ? data.InclOffFarm() : data.OnFarm();
    }
};

TEST_F(WeightRecTest, RowsFollowTheSelectedObjectAndTheWidestNameComesFirst) {
    struct Case {
        const char* name;
        TStoreObject* object;
        int rows;
    };
    TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
    const Case cases[] = {
        {"enterprise", &dairy(), dairy().Mobs().Count()},
        {"farm", &m_farm, enterprises.Count()},
        {"plan", m_farm.Plan(), enterprises.Count()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new view for each case, so nothing carries over from the previous selection.
        TFrameWeightRec view;
        view.SetSelObject(row.object);
        EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), row.rows);
        // MaxRow is the last row's index, not a count: with 5 rows it is 4.
        EXPECT_EQ(view.MaxRow(), row.rows - 1);
        std::string widest;
        for (int r = 0; r < row.rows; ++r) {
            const std::string name = dataCell(view, 0, r)->Text();
            // Width means the number of characters. The strict comparison keeps the first of
            // several names of equal length.
            if (name.size() > widest.size()) widest = name;
        }
        EXPECT_EQ(view.WideName(), widest);
        EXPECT_EQ(totalCell(view, 0)->Text(), "Total");
        EXPECT_TRUE(totalCell(view, 0)->Bold);
        EXPECT_EQ(headerCell(view, 2, 0)->ColWidth, 0);
        EXPECT_EQ(headerCell(view, 3, 1)->ColWidth, 0);
    }
}

TEST_F(WeightRecTest, MobRowsAddUpTheirPeriodsAndEnterpriseRowsTheirStockData) {
    TFrameWeightRec view;
    view.SetSelObject(&dairy());
    TMob& cowsMob = cows();
    TMobPeriodSet& periods = cowsMob.MobPeriods().AllUnits().Display();
    const int r = rowOf(view, cowsMob);
    // The opening weight is the sum of the mob's stInitial transactions over all units.
    EXPECT_NEAR(dataCell(view, WeightRecOpenCol, r)->AsFloat(),
                periods.GetTotalLiveWt(TStockTransaction::stInitial), 0.5);
    EXPECT_NEAR(dataCell(view, WeightRecNetCol, r)->AsFloat(), periods.WeightChange(), 0.5);
    // The enterprise total includes stock grazed off the farm; the farm's rows do not.
    TStockSubData& all = stockOf(dairy().StockPeriods(), true);
    EXPECT_NEAR(totalCell(view, WeightRecOpenCol)->AsFloat(), all.Initial().TotLiveWt(), 0.5);

    TFrameWeightRec farmView;
    farmView.SetSelObject(&m_farm);
    TStockSubData& onFarm = stockOf(dairy().StockPeriods(), false);
    // Net change is what left or remains at the end, less what was there at the start or came in.
    // With 200 sold, 900 final, 800 initial and 100 bought, and the rest zero, it is 200 + 900 -
    // 800 - 100 = 200.
    const double net = onFarm.Sold().TotLiveWt() + onFarm.Final().TotLiveWt() +
                       onFarm.TransferOut().TotLiveWt() + onFarm.AgeOut().TotLiveWt() -
                       onFarm.Initial().TotLiveWt() - onFarm.Bought().TotLiveWt() -
                       onFarm.TransferIn().TotLiveWt() - onFarm.AgeIn().TotLiveWt();
    // Row 0 of the farm view is the enterprise at index 0, the one dairy() returns.
    EXPECT_NEAR(dataCell(farmView, WeightRecNetCol, 0)->AsFloat(), net, 0.5);
    EXPECT_NEAR(totalCell(farmView, WeightRecOpenCol)->AsFloat(),
                stockOf(m_farm.Plan()->StockPeriods(), false).Initial().TotLiveWt(), 0.5);
}

TEST_F(WeightRecTest, AnEnterpriseWithoutMobsShowsOnlyItsTotals) {
    // A newly added enterprise has no mobs, so the data band is empty while the total band still
    // has its row.
    auto& empty = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    TFrameWeightRec view;
    view.SetSelObject(&empty);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), 0);
    EXPECT_EQ(totalCell(view, 0)->Text(), "Total");
    // Total zeros read 0.
    EXPECT_EQ(totalCell(view, WeightRecOpenCol)->Text(), "0");
    EXPECT_EQ(totalCell(view, WeightRecNetCol)->Text(), "0");
}

TEST_F(WeightRecTest, AMobOnlyTransferredInTakesColumnSevenFromItsStockData) {
    TMob& mob = mobNamed("1-Year Heifers");
    // The mob opens with no animals and gains 40 by transfer, so its opening weight is zero and
    // its transferred weight is not.
    mob.Events().Initial().SetNumber(0);
    mob.Events().Display().SetTransferInNumber1(0, 40);
    TFrameWeightRec view;
    view.SetSelObject(&dairy());
    const int r = rowOf(view, mob);
    // Column 7 is checked against the on-farm stock data, while the net column below is checked
    // against the mob periods.
    const float transferIn = stockOf(mob.StockPeriods(), false).TransferIn().TotLiveWt();
    // Without this, a report that left out the transfer could still match a zero.
    ASSERT_GT(transferIn, 0);
    EXPECT_NEAR(dataCell(view, WeightRecTransferInCol, r)->AsFloat(), transferIn, 0.5);
    TMobPeriodSet& periods = mob.MobPeriods().AllUnits().Display();
    // The opening weight is left out of the sum because it is zero for this mob.
    const double net = periods.GetTotalLiveWt(TStockTransaction::stSold) +
                       periods.GetTotalLiveWt(TStockTransaction::stFinal) +
                       periods.GetTotalLiveWt(TStockTransaction::stTrOut) -
                       periods.GetTotalLiveWt(TStockTransaction::stBought) -
                       periods.GetTotalLiveWt(TStockTransaction::stTrIn);
    EXPECT_NEAR(dataCell(view, WeightRecNetCol, r)->AsFloat(), net, 0.5);
    // Data zeros are blank.
    EXPECT_EQ(dataCell(view, WeightRecOpenCol, r)->Text(), "");
}

}  // namespace
}  // namespace verdane::test
