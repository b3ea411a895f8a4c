/*
 * Checks what a paddock is used for on a given day and how paddocks go into and out of crops and
 * nitrogen applications. The fixture builds one block with paddocks of known area and one feed of
 * each class. The tests place crops and applications in the block's two lists, call a paddock's
 * methods and then look at those lists. List order matters, since the first crop that covers the
 * paddock decides. As paddocks join or leave, an event's area and map position must follow.
 */
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace verdane::test {
namespace {

// A block of 100 ha whose first four paddocks have 4, 3, 2 and 6 ha (map places 0, 4, 7, 9),
// in a farm with one feed of each class.
class PaddockLand : public ::testing::Test {
protected:
    PaddockLand() {
        farm.FarmCal()->Run()->SetStart1Code(202106);
        block = static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        block->SetArea(100.0f);
        // A paddock's map place is the sum of the areas before it: 0, then 4, 4 + 3 = 7 and 7 + 2
        // = 9.
        const float areas[] = {4.0f, 3.0f, 2.0f, 6.0f};
        for (int i = 0; i < 4; ++i) paddock(i)->SetArea(areas[i]);
        silage = feed("Pasture silage", TFeedClass::fcConserved);
        barley = feed("Barley", TFeedClass::fcCashCrop);
        turnips = feed("Turnips", TFeedClass::fcFeed);
        chicory = feed("Chicory", TFeedClass::fcForage);
        bought = feed("Maize bought", TFeedClass::fcBought);
    }
    // All feeds share the same figures and differ in name and class, so a difference in status can
    // come from the class alone.
    TFeed* feed(const char* name, TFeedClass feedClass) {
        return farm.Feeds().AddFeed(name, feedClass, "tonnes", 1000.0f, 35.0f, 10.5f, 80.0f, 70.0f,
                                    45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
    }
    TPaddock* paddock(int i) { return block->Paddocks().GetPaddock(i); }
    TCropList& crops() { return block->Crops(); }
    TNitrogenList& nitrogen() { return block->Nitrogen(); }
    // Both dates belong to the crop. Crops enter the list in the order of the calls, which the
    // tests rely on.
    TCrop& crop(TFeed* feed, std::int32_t first, std::int32_t last,
                std::initializer_list<TPaddock*> covered) {
        TCrop& added = crops().AddCrop(*feed);
        added.SetDate1(first);
        added.SetDate2(last);
        for (TPaddock* p : covered) added.Paddocks().Add(p);
        return added;
    }
    // The first day counts among the days, so the last one is first + days - 1.
    TNitrogen& application(std::int32_t first, std::int32_t days,
                           std::initializer_list<TPaddock*> covered) {
        auto& added = *static_cast<TNitrogen*>(nitrogen().AddItem());
        added.SetDate1(first);
        added.SetDays(days);
        for (TPaddock* p : covered) added.Paddocks().Add(p);
        return added;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
    TPastoralBlock* block = nullptr;
    TFeed* silage = nullptr;
    TFeed* barley = nullptr;
    TFeed* turnips = nullptr;
    TFeed* chicory = nullptr;
    TFeed* bought = nullptr;
    const std::int32_t day = static_cast<std::int32_t>(EncodeDate(2021, 9, 10));
};

TEST_F(PaddockLand, StatusOnADayFromTheFirstCoveringCrop) {
    struct Case {
        const char* name;
        TFeed* feed;
        TPaddockStatus status;
    };
    const Case cases[] = {{"conserved", silage, TPaddockStatus::psConservation},
                          {"cash crop", barley, TPaddockStatus::psCashCrop},
                          {"feed crop", turnips, TPaddockStatus::psFeedCrop},
                          {"forage", chicory, TPaddockStatus::psForageCrop},
                          {"bought feed", bought, TPaddockStatus::psPasture}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists outlive a loop pass, and crops left from the case before would come first and
        // decide.
        crops().Clear();
        nitrogen().Clear();
        crop(silage, day - 30, day - 1, {paddock(0)});  // over before the day
        crop(silage, day, day + 5, {paddock(1)});       // another paddock
        crop(c.feed, day - 2, day, {paddock(0)});
        crop(turnips, day - 2, day + 2, {paddock(0)});  // later in the list
        // A nitrogen application on the same day does not count once a crop decides.
        application(day, 1, {paddock(0)});
        EXPECT_EQ(paddock(0)->GetStatusOn(day), c.status);
    }
}

TEST_F(PaddockLand, NitrogenOrPastureWithoutACoveringCrop) {
    // This one runs from day - 5 to day + 5. The next runs from day - 1 to day + 1, so day + 2 is
    // the first day after it.
    application(day - 5, 11, {paddock(1)});
    application(day - 1, 3, {paddock(2)});
    EXPECT_EQ(paddock(1)->GetStatusOn(day), TPaddockStatus::psNitrogen);
    // Pins the number behind the name, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(paddock(1)->GetStatusOn(day)), 1);
    EXPECT_EQ(paddock(2)->GetStatusOn(day + 2), TPaddockStatus::psPasture);
    EXPECT_EQ(paddock(0)->GetStatusOn(day), TPaddockStatus::psPasture);
    // A paddock of the plan's unassigned list is pasture.
    TPaddock* unplaced = farm.Plan()->Paddocks().AddPaddock();
    EXPECT_EQ(unplaced->GetStatusOn(day), TPaddockStatus::psPasture);
    // The paddock belongs to no block, so there is no list to add to and the call does nothing.
    unplaced->ApplyNitrogen(day);
    EXPECT_EQ(nitrogen().Count(), 2);
}

TEST_F(PaddockLand, ApplyNitrogenJoinsOrStartsTheDaysApplication) {
    TNitrogen& earlier = application(day - 3, 1, {paddock(3)});
    TNitrogen& today = application(day, 1, {paddock(3)});
    paddock(1)->ApplyNitrogen(day);
    ASSERT_EQ(nitrogen().Count(), 2);
    EXPECT_EQ(today.Paddocks().Count(), 2);
    EXPECT_EQ(earlier.Paddocks().Count(), 1);
    // Paddocks 3 and 1 give 6 + 3 = 9 ha. The map position is the smaller of 9 and 4, although
    // paddock 3 joined first.
    EXPECT_EQ(today.Area(), 9.0f);
    EXPECT_EQ(today.MapPos1(), 4.0f);
    EXPECT_TRUE(today.Flagged());

    // A paddock that already shows nitrogen on the day: nothing is added.
    paddock(3)->ApplyNitrogen(day);
    EXPECT_EQ(today.Paddocks().Count(), 2);

    // No application exists for the next day, so a new one is appended, holding this paddock
    // alone.
    paddock(0)->ApplyNitrogen(day + 1);
    ASSERT_EQ(nitrogen().Count(), 3);
    TNitrogen& added = *nitrogen().GetNitrogen(2);
    EXPECT_EQ(added.DateInt1(), day + 1);
    EXPECT_EQ(added.Paddocks().Count(), 1);
    EXPECT_EQ(added.Area(), 4.0f);
    EXPECT_EQ(added.MapPos1(), 0.0f);
    EXPECT_TRUE(added.Flagged());
}

TEST_F(PaddockLand, PutIntoCropAndRestoreKeepTheCropInStep) {
    TCrop& other = crop(turnips, day, day + 60, {paddock(0)});
    paddock(2)->PutIntoCrop(day, *barley);
    // The turnips start on the same day, but the feed differs, so a new crop is made instead of
    // joining them.
    ASSERT_EQ(crops().Count(), 2);
    TCrop& added = *crops().GetCrop(1);
    EXPECT_EQ(added.Feed(), barley);
    EXPECT_EQ(added.DateInt1(), day);
    // The end date is the crop's last day, hence the - 1: with one month and no extra days, a
    // start on 10 September would end on 9 October.
    EXPECT_EQ(added.Date2(),
              IncMonth(static_cast<double>(day), barley->DefMonths()) + barley->DefDaysExt() - 1);
    EXPECT_EQ(added.Regrassing(), barley->DefRegrassing());
    EXPECT_EQ(added.Area(), 2.0f);
    EXPECT_EQ(added.MapPos1(), 7.0f);
    EXPECT_TRUE(added.Flagged());
    EXPECT_EQ(other.Paddocks().Count(), 1);

    // Same feed and same start, so the paddock joins the crop made above: 2 + 3 = 5 ha, and the
    // map position moves up from 7 to 4.
    paddock(1)->PutIntoCrop(day, *barley);
    EXPECT_EQ(crops().Count(), 2);
    EXPECT_EQ(added.Paddocks().Count(), 2);
    EXPECT_EQ(added.Area(), 5.0f);
    EXPECT_EQ(added.MapPos1(), 4.0f);

    // Already in a crop on the day: nothing happens.
    paddock(0)->PutIntoCrop(day, *barley);
    EXPECT_EQ(added.Paddocks().Count(), 2);
    // A paddock under nitrogen may go into a crop.
    application(day, 1, {paddock(3)});
    paddock(3)->PutIntoCrop(day, *barley);
    EXPECT_EQ(added.Paddocks().Count(), 3);
    EXPECT_EQ(added.Area(), 11.0f);

    // The paddock leaves the whole crop, not just the days from the given one, so it shows pasture
    // on the earlier day too. The area falls from 11 to 8 ha and the position returns to 7.
    paddock(1)->RestorePasture(day + 1);
    EXPECT_EQ(added.Paddocks().Count(), 2);
    EXPECT_EQ(added.Area(), 8.0f);
    EXPECT_EQ(added.MapPos1(), 7.0f);
    EXPECT_EQ(paddock(1)->GetStatusOn(day), TPaddockStatus::psPasture);
    // Paddocks 2 and 3 are the last two in the crop; when the second of them leaves, the crop
    // itself is deleted.
    paddock(2)->RestorePasture(day);
    paddock(3)->RestorePasture(day);
    ASSERT_EQ(crops().Count(), 1);
    EXPECT_EQ(crops().GetCrop(0), &other);
    // The deletion is undoable.
    EXPECT_EQ(crops().HeldCount(), 2);
}

TEST_F(PaddockLand, PutIntoCropOfAFeedWithoutAStatusAddsThePaddockOnce) {
    crop(bought, day, day + 10, {paddock(0)});
    // The status reads as pasture here, so it cannot stop the call. The crop of the same feed and
    // day is found, and the paddock must not be listed twice, which would double its 4 ha.
    paddock(0)->PutIntoCrop(day, *bought);
    ASSERT_EQ(crops().Count(), 1);
    EXPECT_EQ(crops().GetCrop(0)->Paddocks().Count(), 1);
    EXPECT_EQ(crops().GetCrop(0)->Area(), 4.0f);
}

TEST_F(PaddockLand, RemoveFromALandEventDeletesItWhenEmpty) {
    TNitrogen& applied = application(day, 1, {paddock(1), paddock(3)});
    paddock(1)->RemoveFromLandEvent(applied);
    EXPECT_EQ(applied.Area(), 6.0f);
    EXPECT_EQ(applied.MapPos1(), 9.0f);
    EXPECT_EQ(nitrogen().Count(), 1);
    paddock(3)->RemoveFromLandEvent(applied);
    EXPECT_EQ(nitrogen().Count(), 0);
}

TEST_F(PaddockLand, CropEndingOnADay) {
    crop(turnips, day - 20, day, {paddock(1)});
    TCrop& ending = crop(silage, day - 10, day, {paddock(0)});
    crop(chicory, day - 10, day, {paddock(0)});
    // The turnips come first in the list but cover another paddock, and the chicory ends the same
    // day but comes later. Being in the crop is not enough: the day before its end gives null.
    EXPECT_EQ(paddock(0)->CropEndingOn(day), &ending);
    EXPECT_EQ(paddock(0)->CropEndingOn(day - 1), nullptr);
    EXPECT_EQ(paddock(2)->CropEndingOn(day), nullptr);
}

TEST_F(PaddockLand, GrowthAddsTheShareOfNitrogenGrowth) {
    block->PGRDaily().SetDailyByMonth(202109, 0, 40.0f);
    // 40 kg N/ha on paddocks of 4 and 3 ha at 10 kg DM/kg N over 61 days: 400/61 kg DM/ha/day.
    application(day, 61, {paddock(0), paddock(1)});
    EXPECT_FLOAT_EQ(paddock(0)->GetPastureGrowth(day), 40.0f + 400.0f / 61.0f);
    // Day 60 is the last of the 61 days. Both days fall in November, for which no growth rate was
    // set here, so subtracting them leaves the nitrogen share alone.
    EXPECT_FLOAT_EQ(paddock(1)->GetPastureGrowth(day + 60) - paddock(1)->GetPastureGrowth(day + 61),
                    400.0f / 61.0f);
    EXPECT_FLOAT_EQ(paddock(1)->GetPastureGrowth(day - 1), 40.0f);
    EXPECT_FLOAT_EQ(paddock(2)->GetPastureGrowth(day), 40.0f);
}

}  // namespace
}  // namespace verdane::test
