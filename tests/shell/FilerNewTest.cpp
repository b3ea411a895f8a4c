// The new default farm.
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "FilerTestSupport.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudNewFile.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/FeedWedge.h"
#include "platform/rtl/Random.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Checks what filer.New adds to the open farms: the contents of the default farm, the number in
// its name, the question put before open farms are replaced, and its match with the farm built for
// a new cloud file. Answers are queued in dialogs before a call, and what was asked is read back
// after it. The last test sends both farms through the cloud cache and compares them child by
// child as JSON text, with the two helpers below blanking unique values and finding the first
// differing line.
class FilerNewTest : public FilerTest {};

// The JSON form without the values that make every object unique (lifetime identities and
// their creation times).
std::string filerNewWithoutIdentities(const std::string& json) {
    // The value part stops at the next quote, so a match covers one value. The key is put back
    // through $1, so the line itself stays and line numbers still agree between the two texts.
    static const std::regex identity(R"re("(gUID|createdOn)": "[^"]*")re");
    return std::regex_replace(json, identity, "\"$1\": \"\"");
}

// The first line where the two texts differ, empty when they are equal.
std::string filerNewFirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream left(actual);
    std::istringstream right(expected);
    std::string a;
    std::string b;
    // Has no end condition: the loop leaves through one of the two returns. Both streams are read
    // on each pass to keep them in step.
    for (int line = 1;; ++line) {
        const bool isLeft = static_cast<bool>(std::getline(left, a));
        const bool isRight = static_cast<bool>(std::getline(right, b));
        // Both texts ended together, so no line differed. A final line break present in just one
        // of them goes unnoticed, because getline gives the same lines either way.
        if (!isLeft && !isRight) return {};
        if (!isLeft || !isRight || a != b)
            return "line " + std::to_string(line) + ": " + a + " | expected " + b;
    }
}

TEST_F(FilerNewTest, ANewFarmHoldsOneBlockAndAnEmptyDairyHerd) {
    // Month 7 and year 2021 come back below as the start code 202107, that is 2021 * 100 + 7.
    filer.New(false, true, 7, 2021);
    ASSERT_EQ(root.Farms().Count(), 1);
    TFarm& farm = *root.Current();
    EXPECT_EQ(farm.Name(), "New Farm 1");
    EXPECT_TRUE(farm.HasDefaultName());
    // Unsaved from the start and without a file, so replacing this farm later raises the save
    // question.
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
    // The expected age and weight are read from the catalogue entry, so the test follows the
    // catalogue if its defaults change.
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
    // The opening event has a date, a weight and a condition score but no animals, which is what
    // makes the herd empty.
    EXPECT_EQ(opening.Number(), 0);
    EXPECT_EQ(opening.BCS(), 4.5f);
}

TEST_F(FilerNewTest, EachNewFarmTakesTheLowestFreeNumber) {
    filer.New(false, false, 0, 0);
    filer.New(false, false, 0, 0);
    EXPECT_EQ(farmNames(), (std::vector<std::string>{"New Farm 1", "New Farm 2"}));
    // Renaming the first farm frees number 1. The next farm takes it although 2 is in use, and
    // goes to the end of the list, so the order no longer follows the numbers.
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
    // The same name as after the cancel, but for another reason: the old farm is gone before the
    // new one is named, so number 1 is free again.
    EXPECT_EQ(farmNames(), std::vector<std::string>{"New Farm 1"});
    // One question for each replacing call. The names alone could not show that the second call
    // asked.
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(FilerNewTest, ANewCloudFilesFarmIsTheFilersNewFarmChildForChild) {
    const RandSeedGuard seed(11);
    // Locals are destroyed in reverse order, so the farm list and the cache go before the
    // connection they point to.
    TCloudConnect connect(nullptr);
    TCloudCache cache(nullptr);
    TCloudFarmList cloudFarms(nullptr);
    cache.SetConnect(&connect);
    cloudFarms.SetConnect(&connect);
    cloudFarms.SetCache(&cache);
    TCloudFarm& cloudFarm = *cloudFarms.Add();
    cloudFarm.SetID(31);
    cloudFarm.SetName("Hill");
    cloudFarm.SetRegionID(2);  // the filer's dairy region
    cloudFarm.SetEstArea(87.5f);
    // Built takes the farm made for a new cloud file, saved the filer's farm. Both models have the
    // same name, so it cannot make the farms differ.
    TCloudModel& built = *cloudFarm.Folders().FindOrCreateByName("Scenarios")->Models().Add();
    TCloudModel& saved = *cloudFarm.Folders().FindOrCreateByName("Plans")->Models().Add();
    built.SetName("New File");
    saved.SetName("New File");

    // The filer's block keeps the list's default name and has no area. Both farms pass through
    // the cache, where they take the cloud farm's name.
    filer.New(false, false, 0, 0);
    TFarm& filers = *root.Current();
    TPastoralBlock& block = *filers.Plan()->Blocks().PastoralList().GetBlock(0);
    EXPECT_EQ(block.Name(), "Block");
    // The name and area are set by hand to what the cloud build gives its block, leaving nothing
    // but real differences for the comparison.
    block.SetName("Block 1");
    block.SetArea(cloudFarm.EstArea());
    ASSERT_TRUE(saved.Files().Current()->SaveToCache(filers, true));
    ASSERT_TRUE(buildNewCloudFileFarm(built));
    TFarmData opened(nullptr);
    TFarm& fromFiler = *opened.AddFarm();
    TFarm& fromCloud = *opened.AddFarm();
    ASSERT_TRUE(saved.Files().Current()->LoadFromCache(fromFiler, false));
    ASSERT_TRUE(built.Files().Current()->LoadFromCache(fromCloud, false));

    // Each cached file keeps its own path.
    EXPECT_NE(fromCloud.FileNameWithPath(), fromFiler.FileNameWithPath());
    // The loop uses one index for both farms, so a difference in count has to end the test here.
    ASSERT_EQ(fromCloud.ChildCount(), fromFiler.ChildCount());
    for (int i = 0; i < fromFiler.ChildCount(); ++i) {
        const std::string name = fromFiler.GetChildName(i);
        SCOPED_TRACE(name);
        ASSERT_EQ(fromCloud.GetChildName(i), name);
        TUndoObject* expected = fromFiler.GetChild(i);
        TUndoObject* actual = fromCloud.GetChild(i);
        ASSERT_EQ(actual == nullptr, expected == nullptr);
        // A null child has no JSON to compare, and the path is meant to differ, as checked above.
        if (!expected || name == "FileNameWithPath") continue;
        EXPECT_EQ(filerNewFirstDifference(filerNewWithoutIdentities(actual->ToJSON()),
                                          filerNewWithoutIdentities(expected->ToJSON())),
                  "");
    }
    // Pins the area itself: the comparison would also pass if both farms had lost it on the way
    // through the cache.
    EXPECT_EQ(fromCloud.Plan()->Blocks().PastoralList().GetBlock(0)->Area(), 87.5f);
    opened.CloseAll();
}

}  // namespace
}  // namespace verdane::test
