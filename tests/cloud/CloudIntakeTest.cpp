// The daily-intake document: its layout on a standard farm, the head-weighted totals, and the
// calendar's display range kept as it was.
#include "cloud/CloudIntake.h"

#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "cloud/CloudConnect.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

Names keysOf(const nlohmann::ordered_json& object) {
    Names keys;
    // The ordered JSON type keeps keys as they were written, so comparing this list also checks
    // their order.
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

class CloudIntakeTest : public ::testing::Test {
protected:
    // The clock stands at 17:05:09 local time, 13 hours ahead of UTC, which is why the upload time
    // is expected as 04:05:09Z on the same day.
    CloudIntakeTest() : clock(EncodeDateTime(2021, 2, 3, 17, 5, 9, 0), 13.0 / 24.0) {
        farm = root.AddFarm();
        TFarmGenerator().FillStandardFarm(*farm, 2, false, 2020);
        // 2^24 + 1 is the first whole number a float can't hold. An ID passed through a float
        // would come out as 16777216.
        farm->Cloud().SetFarmID(16777217);
        connect.SetUserID(123);
    }
    nlohmann::ordered_json build(std::int32_t fileID = 0) {
        TVoruzuraJSON document(&connect);
        document.Build(*farm->Plan(), fileID);
        // The document is local to this call, so its list of mobs is copied out; the pointers
        // refer to mobs of the farm, which the fixture keeps.
        mobs = document.Mobs;
        return nlohmann::ordered_json::parse(document.AsString());
    }

    // Declared ahead of the farm data so that the farm is built, and later released, under the
    // fixed time.
    ClockOverride clock;
    TCloudConnect connect{nullptr};
    TFarmData root{nullptr};
    TFarm* farm = nullptr;
    std::vector<TDairy*> mobs;
};

TEST_F(CloudIntakeTest, TheDocumentHoldsEveryRunDayOfBothPassesInOrder) {
    const nlohmann::ordered_json json = build(5);
    EXPECT_EQ(keysOf(json),
              (Names{"file_id", "user_id", "upload_time", "animal_intake", "feed_offered"}));
    // File and user IDs are written as strings, while the customer ID of each day below is a
    // number.
    EXPECT_EQ(json["file_id"], "5");
    EXPECT_EQ(json["user_id"], "123");
    EXPECT_EQ(json["upload_time"], "2021-02-03T04:05:09Z");
    ASSERT_FALSE(mobs.empty());

    const TMonthRange& run = *farm->FarmCal()->Run();
    for (const char* pass : {"animal_intake", "feed_offered"}) {
        SCOPED_TRACE(pass);
        const auto& days = json[pass]["days"];
        ASSERT_EQ(static_cast<int>(days.size()), run.Days());
        for (std::size_t i = 0; i < days.size(); ++i) {
            const auto& day = days[i];
            ASSERT_EQ(keysOf(day),
                      (Names{"customer_id", "date", "interval", "milking_animals", "dry_animals"}));
            EXPECT_EQ(day["customer_id"].get<long long>(), 16777217);
            // Entry i is the run's start plus i days, so together with the size check a gap, a
            // repeat or a swapped day fails.
            EXPECT_EQ(day["date"], FormatDateTime("yyyy-mm-dd", run.StartDateInt() + i));
            EXPECT_EQ(day["interval"], "daily");
        }
    }
    // A document that was never built still gives a valid, empty object.
    const std::string text = TVoruzuraJSON(&connect).AsString();
    EXPECT_EQ(text, "{\r\n}\r\n");
}

TEST_F(CloudIntakeTest, IntakeIsTheMobsDietPerHeadAndADayWithoutMilkingListsZeroAndNoFeeds) {
    const nlohmann::ordered_json json = build();
    // The comparison below relies on there being one mob: its own figures per head then equal the
    // document's averages without any weighting.
    ASSERT_EQ(mobs.size(), 1u);
    TDairy& mob = *mobs[0];
    const TMonthRange& run = *farm->FarmCal()->Run();
    const auto& intake = json["animal_intake"]["days"];
    const auto& offered = json["feed_offered"]["days"];
    int dryDays = 0;
    int milkingDays = 0;
    for (std::int32_t d = run.StartDateInt(); d <= run.EndDateInt(); ++d) {
        const auto index = static_cast<std::size_t>(d - run.StartDateInt());
        const auto& milking = intake[index]["milking_animals"];
        ASSERT_EQ(milking.size(), 2u);
        EXPECT_EQ(milking[0]["name"], "Pasture");
        EXPECT_EQ(milking[1]["name"], "Supplement");
        EXPECT_EQ(intake[index]["dry_animals"].size(), 2u);
        const TMobPeriod* period = mob.MobPeriods().AllUnits().GetByDate(d);
        ASSERT_NE(period, nullptr);
        const std::int32_t code = DateToMonthCode(d);
        int year = 0, month = 0, day = 0;
        DecodeDate(d, year, month, day);
        // Diet figures are kept per third of a month: days 1 to 10, 11 to 20, and 21 to the end.
        // Day 20 falls in the second and day 21 in the third.
        const std::int32_t third = day <= 10 ? 1 : day <= 20 ? 2 : 3;
        // On a day without milking cows the intake still names both groups with 0, but the offered
        // list is empty.
        if (const_cast<TMobPeriod*>(period)->Lact().NumberTot() == 0) {
            ++dryDays;
            EXPECT_EQ(milking[0]["value"].get<double>(), 0.0);
            EXPECT_EQ(milking[1]["value"].get<double>(), 0.0);
            EXPECT_TRUE(offered[index]["milking_animals"].empty());
            continue;
        }
        ++milkingDays;
        float pasture = 0.0f;
        float removed = 0.0f;
        TDairyFeedGroup& diet = mob.Intake().Diet();
        for (int i = 0; i < diet.Count(); ++i) {
            // Intake is compared with what was eaten, the offered list with what was removed. All
            // pasture feeds are summed, since the document names them together.
            if (diet.GetFeed(i)->IsPasture()) {
                pasture += diet.GetFeed(i)->Lact().GetDMEaten(code, third);
                removed += diet.GetFeed(i)->Lact().GetDMRemoved(code, third);
            }
        }
        // The expected value is rounded to one decimal, so 12.34 is compared as 12.3. The
        // tolerance is just over half a step, which still rejects 12.4.
        EXPECT_NEAR(milking[0]["value"].get<double>(), std::round(pasture * 10.0) / 10.0, 0.051);
        if (removed > 0.0f) {
            int found = 0;
            for (const auto& fed : offered[index]["milking_animals"]) {
                if (fed["name"] != "Pasture") continue;
                ++found;
                EXPECT_NEAR(fed["value"].get<double>(), std::round(removed * 10.0) / 10.0, 0.051);
            }
            // Several pasture feeds must merge into one entry; a second one would make this 2.
            EXPECT_EQ(found, 1);
        }
    }
    // Makes sure the run covered both kinds of day, so that neither branch above passed unused.
    EXPECT_GT(dryDays, 0);
    EXPECT_GT(milkingDays, 0);
}

TEST_F(CloudIntakeTest, BuildingLeavesTheDisplayRangeAsItWas) {
    TMonthRange& display = *farm->FarmCal()->Display();
    // Six months from September 2020 is a range set just for this test, so one left behind by the
    // build would show.
    display.SetStart1Code(202009);
    display.SetCount(6);
    build();
    EXPECT_EQ(display.Start1Code(), 202009);
    EXPECT_EQ(display.Count(), 6);
}

TEST_F(CloudIntakeTest, SavingWritesTheSameTextToAStreamAndAFile) {
    TVoruzuraJSON document(&connect);
    document.Build(*farm->Plan(), 0);
    std::ostringstream stream;
    document.SaveToStream(stream);
    EXPECT_EQ(stream.str(), document.AsString());
    EXPECT_TRUE(nlohmann::json::accept(stream.str()));
    testing::ScratchFolder folder;
    const std::string file = folder / "intake.json";
    document.SaveToFile(file);
    // A missing file turns into an empty text and fails the comparison, where reading the empty
    // optional would not be valid.
    EXPECT_EQ(testing::readFile(file).value_or(""), document.AsString());
}

TEST(AggDiet, TwoMobsOnOneFeedGiveOneHeadWeightedEntry) {
    TAggDiet milkers;
    // 100 cows offered 5 kg and 50 cows offered 8 kg of the same feed.
    milkers.AddNumber(100);
    // AddDM takes the group's total, not the amount per head: 500 kg here and 400 kg from the
    // second mob. The 900 kg over 150 cows give 6, where a plain mean of 5 and 8 would give 6.5.
    milkers.GetByName("Silage").AddDM(5.0f * 100);
    milkers.AddNumber(50);
    milkers.GetByName("Silage").AddDM(8.0f * 50);
    ASSERT_EQ(milkers.Count(), 1);
    EXPECT_FLOAT_EQ(milkers.GetFeed(0).GetPerHead(), 6.0f);
    milkers.Clear();
    EXPECT_EQ(milkers.Count(), 0);
    EXPECT_EQ(milkers.Number, 0);
    // Asking by name adds the feed again after Clear, now with no cows counted. The result per
    // head must be 0 and not a division by zero.
    EXPECT_FLOAT_EQ(milkers.GetByName("Silage").GetPerHead(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
