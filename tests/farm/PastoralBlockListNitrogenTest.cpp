// Monthly nitrogen of the whole plan over the blocks' own land results.
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

// Month codes are the year times 100 plus the month, the form MonthCode() returns, so an
// application dated 1 September 2020 compares equal to 202009.
constexpr std::int32_t September = 202009;
constexpr std::int32_t October = 202010;

// Each test starts with blocks of 12 and 8 ha and no applications, 20 ha of pasture in all. Run
// and display both cover July 2020 to June 2021, so September and October lie inside them. The
// expected shares rest on the 12 to 8 split.
class BlockListNitrogenTest : public ::testing::Test {
protected:
    BlockListNitrogenTest() {
        ResetUndoClock();
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202007);
            range->SetCount(12);
        }
        addBlock(12);
        addBlock(8);
    }
    ~BlockListNitrogenTest() override { ResetUndoClock(); }

    TPastoralBlockList& list() { return farm.Plan()->Blocks().PastoralList(); }
    TPastoralBlock& addBlock(float area) {
        auto& block = *static_cast<TPastoralBlock*>(list().AddItem());
        // The qualified call runs TBlock's own setter, whatever TPastoralBlock declares under the
        // same name.
        block.TBlock::SetArea(area);
        return block;
    }
    TNitrogen& addApplication(int block, double date, float area, float rate, float response) {
        auto& application = *static_cast<TNitrogen*>(list().GetBlock(block)->Nitrogen().AddItem());
        application.SetDate1(date);
        application.SetArea(area);
        application.SetRate(rate);
        application.SetResponse(response);
        return application;
    }
    // The applications of each block dated in September.
    std::vector<std::vector<TNitrogen*>> september() {
        // One entry per block, made before the search, keeps the outer index equal to the block
        // index even when a block has no September application.
        std::vector<std::vector<TNitrogen*>> found(static_cast<std::size_t>(list().Count()));
        for (int b = 0; b < list().Count(); ++b) {
            TNitrogenList& applications = list().GetBlock(b)->Nitrogen();
            for (int i = 0; i < applications.Count(); ++i)
                if (applications.GetNitrogen(i)->MonthCode() == September)
                    found[static_cast<std::size_t>(b)].push_back(applications.GetNitrogen(i));
        }
        return found;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
};

TEST_F(BlockListNitrogenTest, MonthlyFiguresComeFromThePlansLand) {
    EXPECT_EQ(list().GetMonthlyNArea(September), 0);
    EXPECT_EQ(list().GetMonthlyNRate(September), 0);
    EXPECT_EQ(list().GetMonthlyNResp(September), 0);
    addApplication(0, EncodeDate(2020, 9, 1), 6, 30, 10);
    addApplication(1, EncodeDate(2020, 9, 1), 4, 40, 12);
    EXPECT_FLOAT_EQ(list().GetMonthlyNArea(September), 10);
    // The rate is weighted by area: 6 ha at 30 and 4 ha at 40 give 340 over 10 ha, or 34, where a
    // plain mean would give 35.
    EXPECT_FLOAT_EQ(list().GetMonthlyNRate(September), (6 * 30 + 4 * 40) / 10.0f);
    // The response is weighted by the nitrogen applied, not by area: (180 * 10 + 160 * 12) / 340
    // is about 10.94.
    EXPECT_FLOAT_EQ(list().GetMonthlyNResp(September),
                    (6 * 30 * 10 + 4 * 40 * 12) / (6 * 30 + 4 * 40.0f));
}

TEST_F(BlockListNitrogenTest, AMonthsAreaIsSharedByTheBlocksPastureAtMostAllOfIt) {
    addApplication(0, EncodeDate(2020, 9, 1), 5, 30, 10);
    TNitrogen& october = addApplication(1, EncodeDate(2020, 10, 1), 8, 20, 9);
    // 30 ha is more than the 20 ha of pasture, so each block stops at its whole pasture. The first
    // block's application grows from 5 to 12 ha, and the second block, which has none in
    // September, gets a new one of 8 ha.
    list().SetMonthlyNArea(September, 30);
    const auto made = september();
    ASSERT_EQ(made[0].size(), 1u);
    ASSERT_EQ(made[1].size(), 1u);
    EXPECT_FLOAT_EQ(made[0][0]->Area(), 12);
    EXPECT_FLOAT_EQ(made[1][0]->Area(), 8);
    for (const auto& block : made) {
        // The new application copies date, rate and response from the month's existing one, so
        // both blocks must show the same values.
        EXPECT_EQ(block[0]->Date1(), EncodeDate(2020, 9, 1));
        EXPECT_FLOAT_EQ(block[0]->Rate(), 30);
        EXPECT_FLOAT_EQ(block[0]->Response(), 10);
    }
    EXPECT_FLOAT_EQ(list().GetMonthlyNArea(September), 20);
    // The new September application is added behind the October one, which stays the same object
    // at index 0.
    EXPECT_EQ(list().GetBlock(1)->Nitrogen().GetNitrogen(0), &october);

    // The same area again changes nothing.
    list().SetMonthlyNArea(September, 20);
    // The vectors hold pointers, so equality means that no application was replaced, added or
    // removed.
    EXPECT_EQ(september(), made);

    // 10 ha is half of the 20 ha of pasture, so each block gets half of its own: 12 becomes 6 and
    // 8 becomes 4.
    list().SetMonthlyNArea(September, 10);
    const auto half = september();
    EXPECT_FLOAT_EQ(half[0][0]->Area(), 6);
    EXPECT_FLOAT_EQ(half[1][0]->Area(), 4);
}

TEST_F(BlockListNitrogenTest, TheSharesFollowTheBlocksPastureNotTheirArea) {
    TPastoralBlock& cropped = *list().GetBlock(0);
    // At 16 ha less 4 ha of barley the block still has 12 ha of pasture, so 10 ha splits 12 to 8
    // into 6 and 4. Sharing by block area, 16 to 8, would give about 6.67 and 3.33.
    cropped.TBlock::SetArea(16);
    TFeed* barley =
        farm.Feeds().AddFeed("Barley", TFeedClass::fcCashCrop, "tonnes", 1000.0f, 35.0f, 10.5f,
                             80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
    TCrop& crop = cropped.Crops().AddCrop(*barley);
    // The crop runs from before September to after it, so its 4 ha are out of pasture for the
    // whole month.
    crop.SetDate1(EncodeDate(2020, 8, 15));
    crop.SetDate2(EncodeDate(2020, 10, 15));
    crop.SetArea(4);
    list().SetMonthlyNArea(September, 10);
    const auto made = september();
    ASSERT_EQ(made[0].size(), 1u);
    ASSERT_EQ(made[1].size(), 1u);
    EXPECT_FLOAT_EQ(made[0][0]->Area(), 6);
    EXPECT_FLOAT_EQ(made[1][0]->Area(), 4);
}

TEST_F(BlockListNitrogenTest, RateAndResponseReachEveryApplicationOfTheMonthOnly) {
    // The two September dates differ on purpose: applications belong to the month by their month
    // code, not by an equal day.
    addApplication(0, EncodeDate(2020, 9, 5), 5, 30, 10);
    addApplication(1, EncodeDate(2020, 9, 20), 5, 30, 10);
    TNitrogen& october = addApplication(1, EncodeDate(2020, 10, 1), 8, 20, 9);
    list().SetMonthlyNRate(September, 45);
    list().SetMonthlyNResp(September, 14);
    for (const auto& block : september()) {
        ASSERT_EQ(block.size(), 1u);
        EXPECT_FLOAT_EQ(block[0]->Rate(), 45);
        EXPECT_FLOAT_EQ(block[0]->Response(), 14);
    }
    EXPECT_FLOAT_EQ(october.Rate(), 20);
    EXPECT_FLOAT_EQ(october.Response(), 9);

    // A rate of zero removes the month's applications instead of leaving them at zero, and the
    // October application is untouched.
    list().SetMonthlyNRate(September, 0);
    for (const auto& block : september()) EXPECT_TRUE(block.empty());
    EXPECT_EQ(list().GetMonthlyNRate(September), 0);
    EXPECT_FLOAT_EQ(list().GetMonthlyNArea(October), 8);
}

}  // namespace
}  // namespace verdane::test
