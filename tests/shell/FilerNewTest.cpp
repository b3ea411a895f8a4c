// The new default farm.
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "FilerTestSupport.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/General.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/FeedWedge.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FilerNewTest : public FilerTest {};

TEST_F(FilerNewTest, ANewFarmHoldsOneBlockAndAnEmptyDairyHerd) {
    filer.New(false, true, 7, 2021);
    ASSERT_EQ(root.Farms().Count(), 1);
    TFarm& farm = *root.Current();
    EXPECT_EQ(farm.Name(), "New Farm 1");
    EXPECT_TRUE(farm.HasDefaultName());
    EXPECT_FALSE(farm.Saved());
    EXPECT_FALSE(farm.Converted());
    EXPECT_TRUE(farm.Cloud().IsCloud());
    EXPECT_EQ(farm.FileName(), "");
    EXPECT_EQ(farm.General().LastUsedFileName(), "");
    EXPECT_TRUE(farm.General().LongTerm());
    EXPECT_EQ(farm.DairyRegion(), 2);
    const TCalendar& cal = *farm.FarmCal();
    EXPECT_EQ(cal.Run()->Start1Code(), 202107);
    EXPECT_EQ(cal.Display()->Start1Code(), 202107);
    const std::int32_t runStart = cal.Run()->StartDateInt();
    EXPECT_EQ(WedgeView().WedgeDay1, runStart);
    EXPECT_EQ(WedgeView().WedgeDay2, runStart + 15);

    TPlan& plan = *farm.Plan();
    EXPECT_TRUE(plan.Expanded());
    EXPECT_EQ(plan.Blocks().PastoralList().Count(), 1);
    ASSERT_EQ(plan.Enterprises().Count(), 1);
    TEnterprise& dairy = *plan.Enterprises().GetEnterprise(0);
    EXPECT_EQ(dairy.Species(), TSpecies::spDairy);
    EXPECT_TRUE(dairy.Expanded());
    ASSERT_EQ(dairy.Mobs().Count(), 1);
    TMob& cows = *dairy.Mobs().GetMob(0);
    const TStockClass& heifer = *StockClasses().GetItem(40);
    EXPECT_EQ(cows.Names().GetByCode(202107), "Cows");
    EXPECT_EQ(cows.MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    EXPECT_TRUE(cows.MixedAge());
    EXPECT_EQ(cows.StartAge(), heifer.DefaultAge2());
    EXPECT_EQ(cows.MobClass().DamBreed().Breed(), TBreedType::brFriesian1);
    EXPECT_EQ(cows.MobClass().SireBreed().Breed(), TBreedType::brFriesian1);
    const TPurchase& opening = cows.Events().Initial();
    EXPECT_EQ(opening.EventDate(), cal.Run()->StartDate());
    EXPECT_EQ(opening.LiveWt(), heifer.DefaultLwt());
    EXPECT_EQ(opening.Number(), 0);
    EXPECT_EQ(opening.BCS(), 4.5f);
}

TEST_F(FilerNewTest, EachNewFarmTakesTheLowestFreeNumber) {
    filer.New(false, false, 0, 0);
    filer.New(false, false, 0, 0);
    EXPECT_EQ(farmNames(), (std::vector<std::string>{"New Farm 1", "New Farm 2"}));
    root.Farms().GetFarm(0)->SetName("Home");
    filer.New(false, false, 0, 0);
    EXPECT_EQ(farmNames(), (std::vector<std::string>{"Home", "New Farm 2", "New Farm 1"}));
}

TEST_F(FilerNewTest, ReplacingAsksFirstAndClosesTheOpenFarms) {
    filer.New(false, false, 0, 0);
    dialogs.answers = {TSaveChangesPrompt::Cancel};
    filer.New(true, false, 0, 0);
    EXPECT_EQ(farmNames(), std::vector<std::string>{"New Farm 1"});
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges};
    filer.New(true, false, 0, 0);
    EXPECT_EQ(farmNames(), std::vector<std::string>{"New Farm 1"});
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

}  // namespace
}  // namespace verdane::test
