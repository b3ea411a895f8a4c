/*
 * Checks the feeds that a farm unit is given, each with amounts fed in the field and in the shed.
 * An amount is kept in units of feed, and dry matter is converted through the feed's unit size,
 * dry matter share and utilisation. Months are given by code and a part: 0 is the whole month, 1
 * to 3 are its thirds. The fixture joins a farm with feeds to one unit, and further tests cover
 * the energy averages, a change of feed and the stored forms.
 */
#include "farm/UnitIntake.h"

#include "../dairy/FeedTestSupport.h"
#include "TestDays.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {
namespace {

// A farm with a 400 kg, 85 % DM feed and one farm unit whose intake is tested.
class UnitIntakeTest : public ::testing::Test, public FeedFarm {
protected:
    UnitIntakeTest() {
        bales.SetUnitSize(400.0f);
        bales.SetDM(85.0f);
        bales.Util2().SetMean(80.0f);
        farm.Plan()->Farmlets().EnsureAtLeastOneUnitExists();
    }
    TFarmlet& unit() { return *farm.Plan()->Farmlets().GetUnit(0); }
    TUnitIntake& intake() { return unit().Intake(); }

    // Set up after the FeedFarm base, which addFeed needs, and before the constructor's body,
    // which fills in the feed's values.
    TFeed& bales = addFeed("Baleage");
};

TEST_F(UnitIntakeTest, AmountsConvertThroughTheFeed) {
    TUnitFeed& entry = *intake().AddFeed();
    entry.SetFeed(&bales);
    TUnitSubFeed& field = entry.Field();
    field.SetUnitsFed(201907, 2, 20.0f);
    // The second third of July has ten days, so 20 units are 2 a day.
    EXPECT_FLOAT_EQ(field.AmountFed().GetValueAt(day(2019, 7, 15)), 2.0f);
    EXPECT_FLOAT_EQ(field.GetUnitsFed(201907, 2), 20.0f);
    // 20 units of 400 kg at 85 % give 6800 kg of dry matter, and 80 % of that is 5440. The setters
    // go the other way: 680 / 340 gives 2 units.
    EXPECT_FLOAT_EQ(field.GetDMFed(201907, 2), 6800.0f);
    EXPECT_FLOAT_EQ(field.GetUtilDMFed(201907, 2), 5440.0f);
    EXPECT_TRUE(field.SetDMFed(201907, 1, 680.0f));
    EXPECT_FLOAT_EQ(field.GetUnitsFed(201907, 1), 2.0f);
    EXPECT_TRUE(field.SetUtilDMFed(201907, 3, 5440.0f));
    EXPECT_FLOAT_EQ(field.GetUnitsFed(201907, 3), 20.0f);
    EXPECT_EQ(entry.GetByLocation(0), &entry.Field());
    EXPECT_EQ(entry.GetByLocation(1), &entry.Shed());
    EXPECT_EQ(entry.GetByLocation(2), nullptr);
    EXPECT_EQ(entry.Caption(), "Baleage");
    EXPECT_FLOAT_EQ(entry.Utilisation(), 0.8f);
    EXPECT_FLOAT_EQ(entry.GetQuality(201907, 0), 10.8f);
}

TEST_F(UnitIntakeTest, ValuesThatCannotBeConvertedAreRefused) {
    TUnitFeed& entry = *intake().AddFeed();
    // Without a feed there is nothing to convert with, so the setter returns false.
    EXPECT_FALSE(entry.Field().SetDMFed(201907, 0, 100.0f));
    entry.SetFeed(&bales);
    entry.Field().SetUnitsFed(201907, 0, 31.0f);
    bales.Util2().SetMean(0.0f);
    // A utilisation or a unit size of zero would have to be divided by. The setter refuses and
    // leaves the 31 units as they were, while Utilisation itself reads a zero mean as 1.
    EXPECT_FALSE(entry.Field().SetUtilDMFed(201907, 0, 100.0f));
    EXPECT_FLOAT_EQ(entry.Utilisation(), 1.0f);
    bales.SetUnitSize(0.0f);
    EXPECT_FALSE(entry.Field().SetDMFed(201907, 0, 100.0f));
    EXPECT_FLOAT_EQ(entry.Field().GetUnitsFed(201907, 0), 31.0f);
}

TEST_F(UnitIntakeTest, QualityUtilisationAndDailyEnergyOverThePaddockAmounts) {
    // With no feeds there is nothing to average, and fixed values stand in: 10.8 for quality and 1
    // for utilisation.
    EXPECT_FLOAT_EQ(intake().GetQuality(day(2019, 7, 1), day(2019, 7, 31)), 10.8f);
    EXPECT_FLOAT_EQ(intake().GetUtilisation(day(2019, 7, 1), day(2019, 7, 31)), 1.0f);

    TFeed& hay = addFeed("Hay");
    hay.SetUnitSize(100.0f);
    hay.ME2().SetMean(9.0f);
    TUnitFeed& first = *intake().AddFeed();
    first.SetFeed(&bales);
    first.Field().AmountFed().SetDailyBetween(day(2019, 7, 1), day(2019, 7, 10), 1.0f);
    TUnitFeed& second = *intake().AddFeed();
    second.SetFeed(&hay);
    second.Field().AmountFed().SetDailyBetween(day(2019, 7, 1), day(2019, 7, 10), 2.0f);
    // Shed amounts do not count.
    second.Shed().AmountFed().SetDailyBetween(day(2019, 7, 1), day(2019, 7, 10), 50.0f);

    const std::int32_t d1 = day(2019, 7, 1);
    const std::int32_t d2 = day(2019, 7, 10);
    // Per day: 340 kg DM at 10.8 eaten at 80 %, 200 kg DM at 9 eaten in full.
    EXPECT_FLOAT_EQ(intake().GetQuality(d1, d2), (3672.0f + 1800.0f) / 540.0f);
    EXPECT_FLOAT_EQ(intake().GetUtilisation(d1, d2), (3672.0f * 0.8f + 1800.0f) / 5472.0f);
    EXPECT_FLOAT_EQ(intake().GetDailyMEField(d1, d2), 3672.0f * 0.8f + 1800.0f);
    // The result is a daily mean, so one day gives the same as ten equal days. An end before the
    // start gives 0.
    EXPECT_FLOAT_EQ(intake().GetDailyMEField(d1, d1), 3672.0f * 0.8f + 1800.0f);
    EXPECT_EQ(intake().GetDailyMEField(d2, d2 - 1), 0.0f);
    EXPECT_TRUE(intake().Using(&hay));
    EXPECT_FALSE(intake().GetInUse(feeds().GenericFeed()));
}

TEST_F(UnitIntakeTest, AnotherFeedClearsBothPlacesAndTheSameFeedKeepsThem) {
    TUnitFeed& entry = *intake().AddFeed();
    entry.SetFeed(&bales);
    entry.Field().SetUnitsFed(201907, 0, 31.0f);
    entry.Shed().SetUnitsFed(201907, 0, 62.0f);
    // Setting the feed it already has is no change and keeps the amounts. A different feed clears
    // both places, since units of one feed mean nothing for another.
    entry.SetFeed(&bales);
    EXPECT_FLOAT_EQ(entry.Shed().GetUnitsFed(201907, 0), 62.0f);
    entry.SetFeed(&addFeed("Hay"));
    EXPECT_EQ(entry.Field().GetUnitsFed(201907, 0), 0.0f);
    EXPECT_EQ(entry.Shed().GetUnitsFed(201907, 0), 0.0f);
}

TEST_F(UnitIntakeTest, AUnitsIntakeSurvivesTheTaggedAndJSONForms) {
    TFeed& hay = addFeed("Hay");
    TUnitFeed& entry = *intake().AddFeed();
    entry.SetFeed(&hay);
    entry.Field().SetUnitsFed(201907, 1, 30.0f);
    TUnitFeed& other = *intake().AddFeed();
    other.SetFeed(&bales);
    other.Shed().SetUnitsFed(201908, 0, 31.0f);

    MemoryStream tagged;
    farm.WriteStream2(tagged);
    tagged.Seek(0);
    FeedFarm read;
    read.farm.ReadStream2(tagged);
    TUnitIntake& readIntake = read.farm.Plan()->Farmlets().GetUnit(0)->Intake();
    ASSERT_EQ(readIntake.Count(), 2);
    // The farm that was read has feeds of its own, so the entry must point to the one found by
    // name there and not to the feed of the farm that was written.
    EXPECT_EQ(readIntake.GetFeed(0)->Feed(), read.feeds().FindByName("Hay"));
    EXPECT_FLOAT_EQ(readIntake.GetFeed(0)->Field().GetUnitsFed(201907, 1), 30.0f);
    EXPECT_EQ(readIntake.GetFeed(1)->Feed(), read.feeds().FindByName("Baleage"));
    EXPECT_FLOAT_EQ(readIntake.GetFeed(1)->Shed().GetUnitsFed(201908, 0), 31.0f);

    MemoryStream json(farm.ToJSON());
    FeedFarm fromJSON;
    fromJSON.farm.ReadJSON(json);
    TUnitIntake& jsonIntake = fromJSON.farm.Plan()->Farmlets().GetUnit(0)->Intake();
    ASSERT_EQ(jsonIntake.Count(), 2);
    EXPECT_EQ(jsonIntake.GetFeed(0)->Feed(), fromJSON.feeds().FindByName("Hay"));
    EXPECT_FLOAT_EQ(jsonIntake.GetFeed(1)->Shed().GetUnitsFed(201908, 0), 31.0f);
}

TEST_F(UnitIntakeTest, AnEntryWhoseFeedIsGoneIsDroppedByTheTaggedReadOnly) {
    TFeed& hay = addFeed("Hay");
    intake().AddFeed()->SetFeed(&hay);
    // An entry without a feed sits between two complete ones, which shows that dropping it neither
    // loses nor reorders the entries around it.
    intake().AddFeed();
    intake().AddFeed()->SetFeed(&bales);

    MemoryStream tagged;
    intake().WriteStream2(tagged);
    tagged.Seek(0);
    TFarmlet& second = *static_cast<TFarmlet*>(farm.Plan()->Farmlets().List().AddItem());
    second.Intake().ReadStream2(tagged);
    ASSERT_EQ(second.Intake().Count(), 2);
    EXPECT_EQ(second.Intake().GetFeed(0)->Feed(), &hay);
    EXPECT_EQ(second.Intake().GetFeed(1)->Feed(), &bales);

    // In JSON a feed is given by its index in the farm's list. Both -1 and 999 match none; those
    // entries stay, with a null feed, so callers have to expect null after such a read.
    const std::string json = "[{\"feed\": 1}, {\"feed\": -1}, {\"feed\": 999}]";
    MemoryStream s{std::string_view(json)};
    TFarmlet& third = *static_cast<TFarmlet*>(farm.Plan()->Farmlets().List().AddItem());
    third.Intake().ReadJSON(s);
    ASSERT_EQ(third.Intake().Count(), 3);
    EXPECT_EQ(third.Intake().GetFeed(0)->Feed(), feeds().GetFeed(1));
    EXPECT_EQ(third.Intake().GetFeed(1)->Feed(), nullptr);
    EXPECT_EQ(third.Intake().GetFeed(2)->Feed(), nullptr);
}

}  // namespace
}  // namespace verdane::test
