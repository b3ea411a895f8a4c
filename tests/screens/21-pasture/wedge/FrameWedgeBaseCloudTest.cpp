// The feed wedge base's usage count through the program's cloud sink.
#include "../../../farm/FarmTestSupport.h"
#include "Common/UndoLog.h"
#include "cloud/CloudActivity.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "console/UGenerator.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "pasture/PastureSettings.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/CloudActivitySink.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The same command runs twice on one screen, and the farm is linked to the model only between the
// two runs. The single activity found at the end therefore comes from the second run alone.
TEST(FrameWedgeBaseCloud, AManualCoverEntryCountsOneUseInTheLinkedCloudModel) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TCloudActivitySink sink;
    const ActivitySinkScope counting(sink);
    TCloudActivityList activities(nullptr);
    TCloudFarmList cloudFarms(nullptr);
    cloudFarms.SetActivities(&activities);
    TCloudModel& model =
        *cloudFarms.Add()->Folders().FindOrCreateByName("Monitoring")->Models().Add();
    model.SetID(4411);

    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    farm.SetAllowWedge(true);
    TFrameWedgeBase wedge;
    wedge.SetSelObject(&farm);
    wedge.NewManualEvent();
    EXPECT_FALSE(activities.Any());  // no cloud model: nothing counted

    farm.Cloud().SetModel(&model);
    wedge.NewManualEvent();
    // The count is asserted before GetActivity(0) is read, so an empty list ends the test here
    // instead of being indexed.
    ASSERT_EQ(activities.Count(), 1);
    EXPECT_EQ(activities.GetActivity(0)->ActivityCode(), 109);
    EXPECT_EQ(activities.GetActivity(0)->ModelID(), 4411);
    EXPECT_EQ(activities.GetActivity(0)->Count(), 1);
    // Unlinks the farm while the model still exists. The locals are destroyed in reverse order, so
    // root, which owns the farm, goes before cloudFarms, which owns the model.
    farm.Cloud().SetModel(nullptr);
}

}  // namespace
}  // namespace verdane::test
