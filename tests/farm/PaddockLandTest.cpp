#include "farm/Paddock.h"

#include "farm/PaddockList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

struct FakeFeed : PaddockFeed {
    FakeFeed(TFeedClass feedClass, std::int32_t months, std::int32_t days, bool regrassing)
        : feedClass(feedClass), months(months), days(days), regrassing(regrassing) {}
    TFeedClass FeedClass() const override { return feedClass; }
    std::int32_t DefMonths() const override { return months; }
    std::int32_t DefDaysExt() const override { return days; }
    bool DefRegrassing() const override { return regrassing; }
    TFeedClass feedClass;
    std::int32_t months;
    std::int32_t days;
    bool regrassing;
};

class FakeLand;

// A crop or nitrogen application over [date1, date2].
struct FakeEvent : PaddockCrop {
    FakeEvent(FakeLand& land, const PaddockFeed* feed, std::int32_t first, std::int32_t last)
        : land(land), feed(feed), date1(first), date2(last) {}
    TPaddockPointerList& Paddocks() override { return paddocks; }
    std::int32_t Date1() const override { return date1; }
    void SetDate1(std::int32_t day) override { date1 = day; }
    bool IncludesDate(std::int32_t day) const override { return day >= date1 && day <= date2; }
    void SetArea(float value) override { area = value; }
    void SetMapPos1(float value) override { mapPos1 = value; }
    void SetFlagged(bool value) override { flagged = value; }
    void Delete() override;
    const PaddockFeed* Feed() const override { return feed; }
    std::int32_t Date2() const override { return date2; }
    void SetDate2(std::int32_t day) override { date2 = day; }
    void SetRegrassing(bool value) override { regrassing = value; }

    FakeLand& land;
    const PaddockFeed* feed;
    std::int32_t date1;
    std::int32_t date2;
    TPaddockPointerList paddocks{nullptr};
    float area = -1.0f;
    float mapPos1 = -1.0f;
    bool flagged = false;
    bool regrassing = false;
};

class FakeLand : public PaddockLandEvents {
public:
    int CropCount() const override { return static_cast<int>(crops.size()); }
    PaddockCrop& Crop(int i) override { return *crops[static_cast<std::size_t>(i)]; }
    PaddockCrop& AddCrop(const PaddockFeed& feed) override {
        crops.push_back(std::make_unique<FakeEvent>(*this, &feed, 0, 0));
        return *crops.back();
    }
    int NitrogenCount() const override { return static_cast<int>(nitrogen.size()); }
    PaddockLandEvent& Nitrogen(int i) override { return *nitrogen[static_cast<std::size_t>(i)]; }
    PaddockLandEvent& AddNitrogen() override {
        nitrogen.push_back(std::make_unique<FakeEvent>(*this, nullptr, 0, 0));
        return *nitrogen.back();
    }

    FakeEvent& crop(const PaddockFeed& feed, std::int32_t first, std::int32_t last,
                    std::initializer_list<TPaddock*> covered) {
        crops.push_back(std::make_unique<FakeEvent>(*this, &feed, first, last));
        for (TPaddock* paddock : covered) crops.back()->paddocks.Add(paddock);
        return *crops.back();
    }
    FakeEvent& application(std::int32_t first, std::int32_t last,
                           std::initializer_list<TPaddock*> covered) {
        nitrogen.push_back(std::make_unique<FakeEvent>(*this, nullptr, first, last));
        for (TPaddock* paddock : covered) nitrogen.back()->paddocks.Add(paddock);
        return *nitrogen.back();
    }

    std::vector<std::unique_ptr<FakeEvent>> crops;
    std::vector<std::unique_ptr<FakeEvent>> nitrogen;
};

void FakeEvent::Delete() {
    for (auto* events : {&land.crops, &land.nitrogen})
        std::erase_if(*events,
                      [this](const std::unique_ptr<FakeEvent>& e) { return e.get() == this; });
}

const FakeFeed Silage(TFeedClass::fcConserved, 2, 0, false);
const FakeFeed Barley(TFeedClass::fcCashCrop, 5, 10, true);
const FakeFeed Turnips(TFeedClass::fcFeed, 3, 0, true);
const FakeFeed Chicory(TFeedClass::fcForage, 12, 0, false);
const FakeFeed Bought(TFeedClass::fcBought, 1, 0, false);
const FakeFeed CalfMeal(TFeedClass::fcCalfFeed, 1, 0, false);

class PaddockLand : public ::testing::Test {
protected:
    PaddockLand() {
        for (float area : {4.0f, 3.0f, 2.0f, 6.0f}) paddocks.AddPaddock()->SetArea(area);
    }
    TPaddock* paddock(int i) { return paddocks.GetPaddock(i); }

    TPaddockList paddocks{nullptr};
    FakeLand land;
    const std::int32_t day = static_cast<std::int32_t>(EncodeDate(2021, 9, 10));
};

TEST_F(PaddockLand, StatusOnADayFromTheFirstCoveringCrop) {
    struct Case {
        const char* name;
        const FakeFeed* feed;
        TPaddockStatus status;
    };
    const Case cases[] = {{"conserved", &Silage, TPaddockStatus::psConservation},
                          {"cash crop", &Barley, TPaddockStatus::psCashCrop},
                          {"feed crop", &Turnips, TPaddockStatus::psFeedCrop},
                          {"forage", &Chicory, TPaddockStatus::psForageCrop},
                          {"bought feed", &Bought, TPaddockStatus::psPasture},
                          {"calf feed", &CalfMeal, TPaddockStatus::psPasture}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLand here;
        here.crop(Silage, day - 30, day - 1, {paddock(0)});  // over before the day
        here.crop(Silage, day, day + 5, {paddock(1)});       // another paddock
        here.crop(*c.feed, day - 2, day, {paddock(0)});
        here.crop(Turnips, day - 2, day + 2, {paddock(0)});  // later in the list
        // A nitrogen application on the same day does not count once a crop decides.
        here.application(day, day, {paddock(0)});
        EXPECT_EQ(paddock(0)->GetStatusOn(here, day), c.status);
    }
}

TEST_F(PaddockLand, NitrogenOrPastureWithoutACoveringCrop) {
    land.application(day - 5, day + 5, {paddock(1)});
    land.application(day - 1, day + 1, {paddock(2)});
    EXPECT_EQ(paddock(1)->GetStatusOn(land, day), TPaddockStatus::psNitrogen);
    EXPECT_EQ(paddock(2)->GetStatusOn(land, day + 2), TPaddockStatus::psPasture);
    EXPECT_EQ(paddock(0)->GetStatusOn(land, day), TPaddockStatus::psPasture);
}

TEST_F(PaddockLand, ApplyNitrogenJoinsOrStartsTheDaysApplication) {
    FakeEvent& earlier = land.application(day - 3, day - 3, {paddock(3)});
    FakeEvent& today = land.application(day, day, {paddock(3)});
    paddock(1)->ApplyNitrogen(land, day);
    ASSERT_EQ(land.NitrogenCount(), 2);
    EXPECT_EQ(today.paddocks.Count(), 2);
    EXPECT_EQ(earlier.paddocks.Count(), 1);
    EXPECT_EQ(today.area, 9.0f);
    EXPECT_EQ(today.mapPos1, 4.0f);
    EXPECT_TRUE(today.flagged);

    // A paddock that already shows nitrogen on the day: nothing is added.
    paddock(3)->ApplyNitrogen(land, day);
    EXPECT_EQ(today.paddocks.Count(), 2);

    paddock(0)->ApplyNitrogen(land, day + 1);
    ASSERT_EQ(land.NitrogenCount(), 3);
    FakeEvent& added = *land.nitrogen.back();
    EXPECT_EQ(added.date1, day + 1);
    EXPECT_EQ(added.paddocks.Count(), 1);
    EXPECT_EQ(added.area, 4.0f);
    EXPECT_EQ(added.mapPos1, 0.0f);
    EXPECT_TRUE(added.flagged);
}

TEST_F(PaddockLand, PutIntoCropJoinsOrAddsACropOfTheFeed) {
    FakeEvent& other = land.crop(Turnips, day, day + 60, {paddock(0)});
    paddock(2)->PutIntoCrop(land, day, Barley);
    ASSERT_EQ(land.CropCount(), 2);
    FakeEvent& barley = *land.crops.back();
    EXPECT_EQ(barley.feed, &Barley);
    EXPECT_EQ(barley.date1, day);
    // Five months on, ten days more, less one: 10 September to 19 February.
    EXPECT_EQ(barley.date2, static_cast<std::int32_t>(EncodeDate(2022, 2, 19)));
    EXPECT_TRUE(barley.regrassing);
    EXPECT_EQ(barley.area, 2.0f);
    EXPECT_EQ(barley.mapPos1, 7.0f);
    EXPECT_TRUE(barley.flagged);
    EXPECT_EQ(other.paddocks.Count(), 1);

    paddock(1)->PutIntoCrop(land, day, Barley);
    EXPECT_EQ(land.CropCount(), 2);
    EXPECT_EQ(barley.paddocks.Count(), 2);
    EXPECT_EQ(barley.area, 5.0f);
    EXPECT_EQ(barley.mapPos1, 4.0f);

    // Already in a crop on the day: nothing happens.
    paddock(0)->PutIntoCrop(land, day, Barley);
    EXPECT_EQ(barley.paddocks.Count(), 2);
    // A paddock under nitrogen may go into a crop.
    land.application(day, day, {paddock(3)});
    paddock(3)->PutIntoCrop(land, day, Barley);
    EXPECT_EQ(barley.paddocks.Count(), 3);
}

TEST_F(PaddockLand, PutIntoCropOfAFeedWithoutAStatusAddsThePaddockOnce) {
    land.crop(Bought, day, day + 10, {paddock(0)});
    paddock(0)->PutIntoCrop(land, day, Bought);
    ASSERT_EQ(land.CropCount(), 1);
    EXPECT_EQ(land.crops[0]->paddocks.Count(), 1);
    EXPECT_EQ(land.crops[0]->area, 4.0f);
}

TEST_F(PaddockLand, RestorePastureDeletesACropLeftWithoutPaddocks) {
    FakeEvent& shared = land.crop(Turnips, day - 10, day + 10, {paddock(0), paddock(1)});
    land.crop(Chicory, day - 10, day + 10, {paddock(2)});
    paddock(0)->RestorePasture(land, day);
    EXPECT_EQ(shared.paddocks.Count(), 1);
    EXPECT_EQ(shared.area, 3.0f);
    EXPECT_EQ(shared.mapPos1, 4.0f);
    EXPECT_EQ(paddock(0)->GetStatusOn(land, day), TPaddockStatus::psPasture);

    paddock(2)->RestorePasture(land, day + 11);  // the crop is over by then
    EXPECT_EQ(land.CropCount(), 2);
    paddock(2)->RestorePasture(land, day);
    ASSERT_EQ(land.CropCount(), 1);
    EXPECT_EQ(land.crops[0].get(), &shared);
}

TEST_F(PaddockLand, RemoveFromALandEventDeletesItWhenEmpty) {
    FakeEvent& application = land.application(day, day, {paddock(1), paddock(3)});
    paddock(1)->RemoveFromLandEvent(application);
    EXPECT_EQ(application.area, 6.0f);
    EXPECT_EQ(application.mapPos1, 9.0f);
    EXPECT_EQ(land.NitrogenCount(), 1);
    paddock(3)->RemoveFromLandEvent(application);
    EXPECT_EQ(land.NitrogenCount(), 0);
}

TEST_F(PaddockLand, CropEndingOnADay) {
    land.crop(Turnips, day - 20, day, {paddock(1)});
    FakeEvent& ending = land.crop(Silage, day - 10, day, {paddock(0)});
    land.crop(Chicory, day - 10, day, {paddock(0)});
    EXPECT_EQ(paddock(0)->CropEndingOn(land, day), &ending);
    EXPECT_EQ(paddock(0)->CropEndingOn(land, day - 1), nullptr);
    EXPECT_EQ(paddock(2)->CropEndingOn(land, day), nullptr);
}

FakeLand* installedLand = nullptr;

// Hands out the test's land through an adapter that forwards to it.
std::unique_ptr<PaddockLandEvents> testLand(TPaddock&) {
    struct Forward : PaddockLandEvents {
        int CropCount() const override { return installedLand->CropCount(); }
        PaddockCrop& Crop(int i) override { return installedLand->Crop(i); }
        PaddockCrop& AddCrop(const PaddockFeed& feed) override {
            return installedLand->AddCrop(feed);
        }
        int NitrogenCount() const override { return installedLand->NitrogenCount(); }
        PaddockLandEvent& Nitrogen(int i) override { return installedLand->Nitrogen(i); }
        PaddockLandEvent& AddNitrogen() override { return installedLand->AddNitrogen(); }
    };
    return std::make_unique<Forward>();
}

TEST_F(PaddockLand, OperationsByDayUseTheInstalledLandSource) {
    land.application(day, day, {paddock(0)});
    EXPECT_EQ(paddock(0)->GetStatusOn(day), TPaddockStatus::psPasture);
    paddock(1)->ApplyNitrogen(day);
    EXPECT_EQ(land.nitrogen[0]->paddocks.Count(), 1);
    {
        installedLand = &land;
        PaddockLandSourceGuard source(&testLand);
        EXPECT_EQ(paddock(0)->GetStatusOn(day), TPaddockStatus::psNitrogen);
        paddock(1)->ApplyNitrogen(day);
        EXPECT_EQ(land.nitrogen[0]->paddocks.Count(), 2);
        paddock(2)->PutIntoCrop(day, Silage);
        EXPECT_EQ(paddock(2)->GetStatusOn(day), TPaddockStatus::psConservation);
        paddock(2)->RestorePasture(day);
        EXPECT_EQ(land.CropCount(), 0);
    }
    installedLand = nullptr;
    EXPECT_EQ(paddock(1)->GetStatusOn(day), TPaddockStatus::psPasture);
}

}  // namespace
}  // namespace verdane::test
