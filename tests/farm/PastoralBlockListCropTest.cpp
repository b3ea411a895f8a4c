/*
 * Checks what the plan's list of pastoral blocks reports across its blocks, and how changes made
 * on the farm or plan reach the crops inside them. The fixture sets the run and display periods,
 * then adds two blocks and two feeds, and the tests place crops through its helper. Crops are
 * addressed by one running index over the blocks in list order. Totals are compared with the
 * figures of the single crop or block that should supply them.
 */
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Two blocks of 100 ha in a run and display of June 2021 to May 2022.
class BlockListCrops : public ::testing::Test {
protected:
    BlockListCrops() {
        farm.FarmCal()->Run()->SetStart1Code(202106);
        farm.FarmCal()->Display()->SetStart1Code(202106);
        farm.FarmCal()->Display()->SetCount(12);
        first = addBlock("First");
        second = addBlock("Second");
        // The two feeds differ in class, fcFeed against fcConserved, and that decides whether a
        // crop counts towards forage or conservation below.
        maize = farm.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                     80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
        silage =
            farm.Feeds().AddFeed("Silage", TFeedClass::fcConserved, "tonnes", 1000.0f, 35.0f, 10.5f,
                                 80.0f, 70.0f, 45.0f, 4.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0);
    }
    // The long-term switch state is static and outlives the farm, so it is cleared here to keep
    // one test from affecting the next.
    ~BlockListCrops() override { TGeneral::ClearLongTermSwitched(); }
    TPastoralBlock* addBlock(const char* name) {
        auto* block = static_cast<TPastoralBlock*>(blocks().AddItem());
        block->SetName(name);
        block->SetArea(100.0f);
        return block;
    }
    TPastoralBlockList& blocks() { return farm.Plan()->Blocks().PastoralList(); }
    // Returns the crop held in the block's own list, which lets tests compare its address with
    // what the block list finds.
    TCrop& crop(TPastoralBlock* block, TFeed* feed, double date1, double date2, float area) {
        TCrop& added = block->Crops().AddCrop(*feed);
        added.SetDate1(date1);
        added.SetDate2(date2);
        added.SetArea(area);
        return added;
    }

    ScratchSettings settings;
    std::vector<std::string> warnings;
    // Declared before the farm, so the handler is in place while the farm is built and until it is
    // destroyed.
    WarningHandler warningCatcher{[this](const std::string& text) { warnings.push_back(text); }};
    TFarm farm{nullptr};
    TPastoralBlock* first = nullptr;
    TPastoralBlock* second = nullptr;
    TFeed* maize = nullptr;
    TFeed* silage = nullptr;
};

// The factor is the area-weighted mean growth of all the land over that of the land left
// uncropped. It exceeds 1 here because the crop takes its 50 ha from the faster-growing block.
TEST_F(BlockListCrops, CropFactorOfTheUncroppedPasture) {
    const auto day = static_cast<std::int32_t>(EncodeDate(2021, 10, 15));
    first->PGRDaily().SetDailyByMonth(202110, 0, 60.0f);
    second->PGRDaily().SetDailyByMonth(202110, 0, 40.0f);
    EXPECT_EQ(blocks().GetCropFactor(day), 1.0f);
    crop(first, maize, EncodeDate(2021, 10, 1), EncodeDate(2021, 10, 31), 50.0f);
    // (60 x 100 + 40 x 100) / 200 over (60 x 50 + 40 x 100) / 150: 50 / 46.67.
    EXPECT_NEAR(blocks().GetCropFactor(day), 50.0f / (7000.0f / 150.0f), 1e-5f);
    EXPECT_NEAR(blocks().GetCropFactor(day), 1.0714f, 1e-4f);
    // Outside the crop's days, and without growth, the factor is 1.
    EXPECT_EQ(blocks().GetCropFactor(static_cast<std::int32_t>(EncodeDate(2021, 11, 1))), 1.0f);

    // With only the first block left, cropped and uncropped land grow at the same 60, so the crop
    // no longer shifts the mean.
    blocks().DeleteItem(1);
    EXPECT_EQ(blocks().GetCropFactor(day), 1.0f);
}

TEST_F(BlockListCrops, CropsAndNitrogenSummedOverTheBlocks) {
    EXPECT_FALSE(blocks().AnyCrops());
    EXPECT_EQ(blocks().GetCrop(0), nullptr);
    TCrop& a = crop(first, maize, EncodeDate(2021, 9, 1), EncodeDate(2021, 10, 31), 10.0f);
    TCrop& b = crop(second, silage, EncodeDate(2021, 11, 1), EncodeDate(2021, 12, 10), 5.0f);
    // This crop runs on to December 2022, past the display's end in May, and still counts as
    // visible because it overlaps the range.
    TCrop& c = crop(second, silage, EncodeDate(2022, 1, 1), EncodeDate(2022, 12, 10), 5.0f);
    EXPECT_TRUE(blocks().AnyCrops());
    EXPECT_EQ(blocks().CropCount(), 3);
    EXPECT_EQ(blocks().GetCrop(0), &a);
    EXPECT_EQ(blocks().GetCrop(1), &b);
    EXPECT_EQ(blocks().GetCrop(2), &c);
    EXPECT_EQ(blocks().GetCrop(3), nullptr);
    EXPECT_EQ(blocks().VisibleCropCount(), 3);
    EXPECT_EQ(blocks().GetVisibleCrop(2), &c);
    // The whole yield falls in the month of the second date, here December 2021. The other silage
    // crop ends in December 2022, so it adds nothing. October 2021 is 0 because the crop ending
    // then is maize, which is not conserved.
    EXPECT_EQ(blocks().GetConsDM(202112), b.UtilisedYieldDM());
    EXPECT_GT(b.UtilisedYieldDM(), 0.0f);
    EXPECT_EQ(blocks().GetConsDM(202110), 0.0f);
    EXPECT_EQ(blocks().ForageValue(), first->Crops().FeedCropValue());
    EXPECT_EQ(blocks().ConsValue(), second->Crops().ConservationValue());
    EXPECT_EQ(blocks().GrainValue(), 0.0f);

    auto& applied = *static_cast<TNitrogen*>(second->Nitrogen().AddItem());
    applied.ActualCost().SetValue(250.0f);
    auto& other = *static_cast<TNitrogen*>(first->Nitrogen().AddItem());
    other.ActualCost().SetValue(50.0f);
    EXPECT_EQ(blocks().NCost(), 300.0f);

    // The first event without paddocks, crops before nitrogen, block by block.
    EXPECT_EQ(blocks().GetFirstEventWithNoPaddocks(true, true), &a);
    // The flags ask for crops and nitrogen in that order. The first block's application is found
    // although the second block's was added earlier.
    EXPECT_EQ(blocks().GetFirstEventWithNoPaddocks(false, true), &other);
    // Giving an event a paddock takes it out of the search, so the next call moves on to the
    // following block.
    a.Paddocks().Add(first->Paddocks().GetPaddock(0));
    EXPECT_EQ(blocks().GetFirstEventWithNoPaddocks(true, false), &b);
    other.Paddocks().Add(first->Paddocks().GetPaddock(1));
    EXPECT_EQ(blocks().GetFirstEventWithNoPaddocks(false, true), &applied);
    EXPECT_EQ(blocks().GetFirstEventWithNoPaddocks(false, false), nullptr);
}

TEST_F(BlockListCrops, SwitchingToShortTermSplitsTheWrappedCrops) {
    farm.General().SetLongTerm(true);
    // The start lies after the end, so the crop wraps round the year. Switching splits it in two:
    // the first part starts a year earlier, in April 2021, and the second ends a year later, in
    // July 2022. The second block's crop does not wrap and stays single.
    crop(first, maize, EncodeDate(2022, 4, 1), EncodeDate(2021, 7, 31), 5.0f);
    crop(second, maize, EncodeDate(2021, 8, 1), EncodeDate(2021, 9, 30), 5.0f);
    farm.General().SetLongTerm(false);
    // The switch runs the model, which warns of the blocks without a pasture type as well.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& text) { return text.starts_with("Switching"); }),
              1);
    ASSERT_EQ(first->Crops().Count(), 2);
    EXPECT_EQ(first->Crops().GetCrop(0)->Date1(), EncodeDate(2021, 4, 1));
    EXPECT_EQ(first->Crops().GetCrop(1)->Date2(), EncodeDate(2022, 7, 31));
    EXPECT_EQ(second->Crops().Count(), 1);
}

TEST_F(BlockListCrops, ThePlanResolvesCropFeedsAndDropsVisibleLists) {
    TCrop& grown = crop(first, maize, EncodeDate(2021, 9, 1), EncodeDate(2021, 10, 31), 10.0f);
    // The index now points at silage while the crop was added with maize, so only resolving can
    // make Feed return silage.
    grown.FeedRef().SetPIndex(farm.Feeds().IndexOf(silage));
    farm.Plan()->ResolveFeedsEtc();
    EXPECT_EQ(grown.Feed(), silage);

    // The references are taken before the touch, so the later checks see the same lists lose their
    // intact state.
    TAuxList<TCrop>& visible = first->Crops().Visible();
    TAuxList<TNitrogen>& applications = first->Nitrogen().Visible();
    ASSERT_TRUE(visible.Intact());
    farm.Plan()->TouchVisible();
    EXPECT_FALSE(visible.Intact());
    EXPECT_FALSE(applications.Intact());
    // A display range moved by other means is noticed at the next read.
    ASSERT_EQ(first->Crops().Visible().Count(), 1);
    // The display becomes March to May 2022, after the crop's end in October 2021. The count drops
    // to 0 without a call to TouchVisible.
    farm.FarmCal()->Display()->SetStart1Code(202203);
    farm.FarmCal()->Display()->SetCount(3);
    EXPECT_EQ(first->Crops().Visible().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
