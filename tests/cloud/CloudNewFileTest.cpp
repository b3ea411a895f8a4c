// The farm a new cloud file starts with, built into the cache and opened again.
#include "cloud/dialog/CloudNewFile.h"

#include "CloudMirrorFixture.h"
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/SharedTypes.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "platform/rtl/Random.h"

#include <string>

namespace verdane::test {
namespace {

// Gives the base fixture's cloud farm the details a new file is built from, and adds an empty
// model called "New File" in the "Scenarios" folder. Each test then calls buildNewCloudFileFarm on
// that model and reads the result back from the cache.
class CloudNewFileTest : public CloudMirrorFixture {
protected:
    CloudNewFileTest() {
        cloudFarm->SetRegionID(4);
        cloudFarm->SetDistrictID(2);
        cloudFarm->SetEstArea(123.5f);
        cloudFarm->SetGSTNumber("12-345");
        cloudFarm->SetIsReal(true);
        model = cloudFarm->Folders().FindOrCreateByName("Scenarios")->Models().Add();
        model->SetName("New File");
    }

    // Points at the entry that the folder's model list handed out; the fixture does not own or
    // delete it.
    TCloudModel* model = nullptr;
};

TEST_F(CloudNewFileTest, TheCachedFarmHoldsOnePlanTheCowsAndABlockOfTheFarmsArea) {
    const RandSeedGuard seed(3);
    ASSERT_TRUE(buildNewCloudFileFarm(*model));
    TCloudFile& file = *model->Files().Current();
    EXPECT_FALSE(file.NoFile());
    EXPECT_EQ(file.ModifiedName(), "Jo Bloggs");

    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    // The farm is read back into a separate tree, so the checks below cover what was stored in the
    // cache and not objects left over from the build.
    ASSERT_TRUE(file.LoadFromCache(farm, false));
    EXPECT_EQ(farm.Name(), "Hill");
    EXPECT_FALSE(farm.General().LongTerm());
    EXPECT_EQ(farm.Context().GSTNumber(), "12-345");
    EXPECT_TRUE(farm.Context().IsReal());
    // The cloud farm's region ID 4 arrives in the file as the Taranaki dairy region.
    EXPECT_EQ(farm.DairyRegion(), static_cast<std::uint8_t>(TDairyRegion::drTaranaki));
    EXPECT_FALSE(farm.Cloud().IsMonitoring());
    EXPECT_EQ(farm.Cloud().FarmID(), 31);

    ASSERT_EQ(farm.Plans().Count(), 1);
    TPlan& plan = *farm.Plan();
    ASSERT_EQ(plan.Enterprises().Count(), 1);
    TMobList& mobs = plan.Enterprises().GetEnterprise(0)->Mobs();
    ASSERT_EQ(mobs.Count(), 1);
    TMob& cows = *mobs.GetMob(0);
    const TCalendar& cal = *farm.FarmCal();
    // Mob names are looked up by time code, so the name is asked for at the code where the
    // calendar run starts.
    EXPECT_EQ(cows.Names().GetByCode(cal.Run()->Start1Code()), "Cows");
    EXPECT_EQ(cows.Events().Initial().BCS(), 4.5f);
    // The herd is a placeholder with no animals: the condition score is preset to 4.5, but the
    // number is 0.
    EXPECT_EQ(cows.Events().Initial().Number(), 0);
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    ASSERT_EQ(blocks.Count(), 1);
    TPastoralBlock& block = *blocks.GetBlock(0);
    EXPECT_EQ(block.Name(), "Block 1");
    // The single block takes the whole estimated area of the cloud farm, 123.5.
    EXPECT_FLOAT_EQ(block.Area(), 123.5f);
    root.CloseAll();
}

TEST_F(CloudNewFileTest, AUKFarmsFileRunsFromJanuary) {
    // Region 4 is the contrast case and 11 is the UK one; both passes build through the same
    // model.
    for (const std::int32_t region : {4, 11}) {
        SCOPED_TRACE(region);
        cloudFarm->SetRegionID(region);
        // Both passes use the model's current file, so its name is cleared to make the second
        // build start without the cached name of the first.
        model->Files().Current()->SetFileName("");
        ASSERT_TRUE(buildNewCloudFileFarm(*model));
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        ASSERT_TRUE(model->Files().Current()->LoadFromCache(farm, false));
        // Comparing two conditions tests both directions: region 11 must start in month 1, and
        // region 4 must start in some other month.
        EXPECT_EQ(farm.FarmCal()->Run()->Start1Month() == 1, region == 11);
        root.CloseAll();
    }
}

}  // namespace
}  // namespace verdane::test
