/*
 * Checks the dairy mob outside its steps: defaults, age and stock classes, calving year, saving
 * and reading, icon, and the calving month its diet follows. Most tests change the fixture's mob
 * and ask it again; those that read a file or need several mobs add them to the same enterprise.
 * The file tests write a valid mob and then patch a marker value in the written bytes or text, as
 * the setters would refuse the bad value. For the diet, matings set the calving month,
 * UpdateIntakes() carries it to the intake, and the pasture figures follow from there.
 */
#include "dairy/Dairy.h"

#include "../herd/MobTestSupport.h"
#include "Common/UndoDaily.h"
#include "dairy/DairyIntake.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/VarovizoClass.h"
#include "stock/VarovizoClassList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using DairyTest = MobFixture;

TEST_F(DairyTest, ANewDairyMobHasTheDairyDefaults) {
    const TMobClass& mobClass = m_mob->MobClass();
    EXPECT_EQ(mobClass.DamBreed().Breed(), TBreedType::brFriesian1);
    EXPECT_EQ(mobClass.SireBreed().Breed(), TBreedType::brFriesian1);
    EXPECT_EQ(mobClass.Category(), TVarovizoCategory::lcDairy);
    // Exists tells whether a setting is in force. A new mob dries off 60 days before calving and
    // has no rule counted from the calving itself.
    EXPECT_TRUE(m_mob->AutoDryOff().DaysBeforeCalving().Exists());
    EXPECT_EQ(m_mob->AutoDryOff().DaysBeforeCalving().Value(), 60);
    EXPECT_FALSE(m_mob->AutoDryOff().DaysAfterCalving().Exists());
    EXPECT_EQ(m_mob->Species(), TSpecies::spDairy);
    EXPECT_EQ(m_mob->UnitsPerBin1(), 10.0f);
    EXPECT_EQ(m_mob->DisplayRangeMax(), 1000.0f);
    EXPECT_EQ(m_mob->WeaningWt(), 26.0f);
    // The mob has no name yet, so its caption ends right after the separator.
    EXPECT_EQ(m_mob->Caption(), m_enterprise->Caption() + " : ");
}

TEST_F(DairyTest, ConceptusWeightGrowsThroughThePregnancyOnly) {
    // The birth weight comes from the cow's live weight: 39 kg for 500 kg.
    m_mob->Events().Initial().SetLiveWt(500);
    EXPECT_FLOAT_EQ(m_mob->BirthWt(), 39.0f);
    // One condition at a time is put out of range: day 0, day 280, and 0 percent pregnant. Each
    // alone must give 0.
    EXPECT_EQ(m_mob->GetConceptusWt(0, 0, 100), 0);
    EXPECT_EQ(m_mob->GetConceptusWt(0, 280, 100), 0);
    EXPECT_EQ(m_mob->GetConceptusWt(0, 100, 0), 0);
    // At day 100 the formula gives about 8.03 kg for a pregnant cow. With 50 percent pregnant the
    // average over the mob is half of that, about 4.01.
    const float expected = static_cast<float>(39.0 * std::exp(0.0124 * 100) * 0.06 - 0.06) * 0.5f;
    EXPECT_FLOAT_EQ(m_mob->GetConceptusWt(0, 100, 50), expected);
}

TEST_F(DairyTest, AgeClassesByAgeInTheCalvingSeason) {
    // The fixture's mob starts as mixed age, which has its own class whatever the month. Its start
    // age matters only once the flag is off.
    EXPECT_EQ(m_mob->GetAgeClass(202009), 3);
    EXPECT_EQ(m_mob->GetAgeClassLabel(202009), "MA");
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(0);  // 4 months in October, the first month of the season
    EXPECT_EQ(m_mob->GetAgeClass(202010), 1);
    // A start age of 3 is 7 months in October and 10 is 14 months, both class 2, while 22 becomes
    // 26 months and class 3.
    m_mob->SetStartAge(3);
    EXPECT_EQ(m_mob->GetAgeClass(202010), 2);
    m_mob->SetStartAge(10);
    EXPECT_EQ(m_mob->GetAgeClass(202010), 2);
    m_mob->SetStartAge(22);
    EXPECT_EQ(m_mob->GetAgeClass(202010), 3);
}

TEST_F(DairyTest, StockClassesByAgeAtTheSeasonStart) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TStockClassList& classes = StockClasses();
    // A mixed-age mob reports 99 months, which lands it in the adult class without a case of its
    // own.
    EXPECT_EQ(m_mob->GetAge1(202009), 99);
    EXPECT_EQ(m_mob->GetStockClass1(202009), classes.FindAdultClass(TSexType::sxDairyHeifer));
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(11);  // 14 months in September
    EXPECT_EQ(m_mob->GetAge1(202009), 14);
    EXPECT_EQ(m_mob->GetStockClass1(202009), classes.Find2YrClass(TSexType::sxDairyHeifer));
    EXPECT_EQ(m_mob->GetVarovizoClass1(202009), VarovizoClasses().Find2YrClass(m_mob->MobClass()));
    // At -1 the animals are born a month into the run, so in July they are 0 months old. The two
    // lists name this stage differently: one gives the one-year class, the other the birth class.
    m_mob->SetStartAge(-1);  // born in the season: 0 at its start
    EXPECT_EQ(m_mob->GetStockClass1(202007), classes.Find1YrClass(TSexType::sxDairyHeifer));
    EXPECT_EQ(m_mob->GetVarovizoClass1(202007),
              VarovizoClasses().FindBirthClass(m_mob->MobClass()));
    m_mob->SetStartAge(0);
    // From 1 June to 1 September is 3 months, and 15 of September's 30 days add the half.
    EXPECT_FLOAT_EQ(m_mob->GetAgeByDate(date(2020, 9, 16)), 3.5f);
}

TEST_F(DairyTest, CalvingYearSettingsReachTheCalvingUtility) {
    m_mob->SetCalvingYearStart(6);
    // With June as the first month, 31 May 2020 still belongs to the calving year 2019 and the
    // next day opens 2020.
    EXPECT_EQ(m_mob->Calving().YearOf(date(2020, 5, 31)), 2019);
    EXPECT_EQ(m_mob->Calving().YearOf(date(2020, 6, 1)), 2020);
    // Calving all year round sets the start month to 1 and so replaces the June given above.
    m_mob->SetCalvingYearRound(true);
    EXPECT_EQ(m_mob->CalvingYearStart(), 1);
    EXPECT_TRUE(m_mob->Calving().YearRound());
    EXPECT_EQ(m_mob->Calving().StartMonth(), 1);
}

TEST_F(DairyTest, TheTaggedFormTurnsUseBWOffAndRestoresTheSettings) {
    m_mob->BV().SetUseBW(true);
    m_mob->SetCalvingYearStart(8);
    m_mob->AutoDryOff().DaysAfterCalving().SetValue(280);
    MemoryStream s;
    // Writing changes the mob that is written: its UseBW flag is off afterwards. Code that saves a
    // mob and goes on using it has to reckon with that.
    m_mob->WriteStream2(s);
    EXPECT_FALSE(m_mob->BV().UseBW());
    // The stream stands at its end after writing, so it is wound back before the copy reads it.
    s.Seek(0);
    TDairy& copy = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    copy.ReadStream2(s);
    EXPECT_EQ(copy.Calving().StartMonth(), 8);
    EXPECT_EQ(copy.AutoDryOff().DaysAfterCalving().Value(), 280);
    EXPECT_FALSE(copy.AutoDryOff().Empty());
}

// Every occurrence of the single `from` in `bytes` replaced by `to`; at least one is expected.
std::vector<std::uint8_t> replaceBaseBytes(std::vector<std::uint8_t> bytes, float from, float to) {
    // Both values are compared as raw bytes in the machine's own order, which matches as long as
    // the streams store singles the same way. The vector is passed by value, so the caller's bytes
    // can be patched again for another case.
    std::uint8_t a[4];
    std::uint8_t b[4];
    std::memcpy(a, &from, 4);
    std::memcpy(b, &to, 4);
    int found = 0;
    // The search goes on behind the four bytes just replaced, so a replacement is never matched
    // again. The length does not change, which keeps the iterators valid.
    for (auto at = std::search(bytes.begin(), bytes.end(), a, a + 4); at != bytes.end();
         at = std::search(at + 4, bytes.end(), a, a + 4)) {
        std::copy(b, b + 4, at);
        ++found;
    }
    // Without a match the reader would be given an unchanged file, and the test would say nothing
    // about the bad value.
    EXPECT_GT(found, 0);
    return bytes;
}

// A breeding-value base its setter refuses (milk volume below -4000 l, live weight below -400 kg,
// beyond 10000, infinite) is the file error in the tagged, legacy and JSON forms; the ends of
// the ranges read.
TEST_F(DairyTest, BreedingValueBasesOutsideTheSettersRangesAreTheFileError) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        TBVTrait trait;
        float value;
        bool refused;
    } rows[] = {
        {"milk -4064", TBVTrait::bvMilkVol, -4064.0f, true},
        {"milk -4000", TBVTrait::bvMilkVol, -4000.0f, false},
        {"milk 10001", TBVTrait::bvMilkVol, 10001.0f, true},
        {"live weight -504.2", TBVTrait::bvLwt, -504.2f, true},
        {"live weight -400", TBVTrait::bvLwt, -400.0f, false},
        {"fat -10001", TBVTrait::bvFat, -10001.0f, true},
        {"protein 10000", TBVTrait::bvProtein, 10000.0f, false},
        {"condition infinite", TBVTrait::bvBCS, inf, true},
    };
    // The marker is exact in binary and short in decimal, so the same number can be found as four
    // bytes and as the text 123.25.
    const float marker = 123.25f;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TBreedingValueTrait& trait = *m_mob->BV().GetByIndex(static_cast<int>(row.trait));
        // The old base is put back once the three forms are written, so the marker does not stay
        // on the mob and turn up in the files of the next row.
        const float before = trait.Base();
        trait.SetBase(marker);
        MemoryStream tagged;
        m_mob->WriteStream2(tagged);
        MemoryStream legacy;
        m_mob->WriteStream(legacy);
        std::string json = m_mob->ToJSON();
        trait.SetBase(before);
        // JSON has no way to write infinity. 1e39 lies beyond the largest single, about 3.4e38, so
        // it becomes infinite when it is read as one.
        std::string text = std::isinf(row.value) ? std::string("1e39") : std::to_string(row.value);
        int inJSON = 0;
        // The search resumes behind the inserted text, whose length differs from that of the
        // marker.
        for (std::size_t at = json.find("123.25"); at != std::string::npos;
             at = json.find("123.25", at + text.size())) {
            json.replace(at, 6, text);
            ++inJSON;
        }
        EXPECT_GT(inJSON, 0);
        MemoryStream fromTagged(replaceBaseBytes(tagged.Bytes(), marker, row.value));
        MemoryStream fromLegacy(replaceBaseBytes(legacy.Bytes(), marker, row.value));
        MemoryStream fromJSON(json);
        // Each form is read into a mob of its own, so a read that breaks off halfway cannot affect
        // the others.
        auto& a = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        auto& b = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        auto& c = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        if (row.refused) {
            EXPECT_THROW(a.ReadStream2(fromTagged), FileError);
            EXPECT_THROW(b.ReadJSON(fromJSON), FileError);
            EXPECT_THROW(c.ReadStream(fromLegacy), FileError);
        } else {
            a.ReadStream2(fromTagged);
            b.ReadJSON(fromJSON);
            c.ReadStream(fromLegacy);
            // The accepted values are whole numbers that a single holds exactly, so they must come
            // back unchanged from the decimal text as well.
            for (TDairy* read : {&a, &b, &c})
                EXPECT_EQ(read->BV().GetByIndex(static_cast<int>(row.trait))->Base(), row.value);
        }
    }
}

// A milk-solids target read from a file that is not finite is the file error (the values' own
// read check): infinite in the tagged form, infinite or not a number in JSON; a NaN in a binary
// single is passed over, so the target read stays a number.
TEST_F(DairyTest, MilkSolidsTargetsThatAreNotFiniteAreTheFileError) {
    const float marker = 1.625f;
    m_mob->TargetMSTAD().SetDailyByMonth(202010, 1, marker);
    MemoryStream tagged;
    m_mob->WriteStream2(tagged);
    const std::string json = m_mob->ToJSON();
    // Fatal, because the replacement further down uses the position found without checking it.
    ASSERT_NE(json.find("1.625"), std::string::npos);
    const float inf = std::numeric_limits<float>::infinity();
    for (const float bad : {inf, -inf}) {
        SCOPED_TRACE(bad);
        MemoryStream fromTagged(replaceBaseBytes(tagged.Bytes(), marker, bad));
        auto& a = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        EXPECT_THROW(a.ReadStream2(fromTagged), FileError);
    }
    for (const char* text : {"1e39", "-1e39"}) {
        SCOPED_TRACE(text);
        std::string bad = json;
        // Only the first occurrence is replaced; one value that is not finite is enough for the
        // file to be refused.
        bad.replace(bad.find("1.625"), 5, text);
        MemoryStream fromJSON(bad);
        auto& b = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        EXPECT_THROW(b.ReadJSON(fromJSON), FileError);
    }
    MemoryStream fromNaN(
        replaceBaseBytes(tagged.Bytes(), marker, std::numeric_limits<float>::quiet_NaN()));
    auto& c = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    c.ReadStream2(fromNaN);
    // The check is for a finite number and not for a particular value: it fails for a NaN and for
    // an infinity alike.
    EXPECT_TRUE(std::isfinite(c.TargetMSTAD().GetDailyByMonth(202010, 1)));
}

TEST_F(DairyTest, ATaggedMobWithoutDryOffSettingsDerivesThemFromTheOlderSetting) {
    // A mob written before the settings existed: its dry-off days only.
    MemoryStream s;
    // The stream is put together by hand, as a mob written today would include the newer settings.
    // The days, 0, are the last thing in it.
    TUndoObject::WriteInt(s, 1);
    TUndoObject::WriteInt(s, 4);
    TUndoObject::WriteInt(s, 49);
    s.WriteInt32(0);
    s.Seek(0);
    TDairy& read = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    read.ReadStream2(s);
    EXPECT_EQ(read.AutoDryOffDays(), 0);
    // A new mob has this setting in force, so the read has to switch it off when the older days
    // are 0. Its value of 60 remains and is merely not in force.
    EXPECT_FALSE(read.AutoDryOff().DaysBeforeCalving().Exists());
    EXPECT_EQ(read.AutoDryOff().DaysBeforeCalving().Value(), 60);
}

TEST_F(DairyTest, OverseerClassesBySexAndAge) {
    m_mob->SetMixedAge(false);
    // The ages are start ages and the sex is changed on one and the same mob. It has no matings,
    // so the class depends on sex and age alone. The last row is a sex outside the dairy ones and
    // gives 0.
    const struct {
        TSexType sex;
        std::int32_t age;
        std::int32_t overseer;
    } cases[] = {{TSexType::sxDairyHeifer, 0, 5},  {TSexType::sxDairyHeifer, 3, 6},
                 {TSexType::sxDairyHeifer, 12, 4}, {TSexType::sxDairyHeifer, 20, 3},
                 {TSexType::sxDairyBull, 0, 5},    {TSexType::sxMixedDairy, 4, 7},
                 {TSexType::sxDairyBull, 9, 8},    {TSexType::sxHeifer, 9, 0}};
    for (const auto& row : cases) {
        m_mob->MobClass().Sex().SetSex(row.sex);
        m_mob->SetStartAge(row.age);
        EXPECT_EQ(m_mob->OverseerClass(), row.overseer) << row.age;
    }
}

TEST_F(DairyTest, LactatingHeiferMobsTakeTheNextMilkingHerdNumber) {
    // The next herd number is kept outside the mobs, so an earlier test could have moved it on.
    ResetOverseerMilkingHerds();
    // Makes a mob that is in milk: 30 months old at the start, mated, and calved on 1 August 2020.
    // The enterprise's list holds the mob, so the pointer outlives the lambda.
    const auto lactating = [this](TSexType sex) {
        TMob& mob = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.MobClass().Sex().SetSex(sex);
        mob.SetMixedAge(false);
        mob.SetStartAge(30);
        TDairyMating& mating = *mob.Events().Initial().Matings().AddMating();
        mating.SetCalvingDate(EncodeDate(2020, 8, 1));
        mating.SetMated(true);
        return &mob;
    };
    TMob* first = lactating(TSexType::sxDairyHeifer);
    TMob* second = lactating(TSexType::sxDairyHeifer);
    TMob* bulls = lactating(TSexType::sxDairyBull);
    TMob* third = lactating(TSexType::sxDairyHeifer);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(30);
    // Numbers go out in the order of asking, not in the order the mobs were made. The mobs asked
    // in between get a class by age or sex and leave the count where it is.
    EXPECT_EQ(first->OverseerClass(), 0);
    EXPECT_EQ(m_mob->OverseerClass(), 3);  // no lactation: by age, and no number taken
    EXPECT_EQ(bulls->OverseerClass(), 8);
    EXPECT_EQ(second->OverseerClass(), 1);
    EXPECT_EQ(third->OverseerClass(), 2);
    // A mob does not keep its number: the first one had 0 and now gets what is next. The count
    // also stops at 2, or this fourth request would give 3.
    EXPECT_EQ(first->OverseerClass(), 2);
    ResetOverseerMilkingHerds();
    EXPECT_EQ(second->OverseerClass(), 0);
    // Leaves the count at its start for tests that run later.
    ResetOverseerMilkingHerds();
}

TEST_F(DairyTest, TheTreeIconIsACowFilledByOwnership) {
    Bitmap plain;
    m_mob->RebuildImage(plain);
    EXPECT_EQ(plain.Width(), 16);
    // The pixel at 8,8 lies inside the cow and takes the colour of the ownership. The one at 0,6
    // is black, and the corner at 0,0 is the same for both kinds of ownership.
    EXPECT_EQ(plain.Pixel(8, 8), TColor(0xC0C0C0));
    EXPECT_EQ(plain.Pixel(0, 6), TColor(0x000000));
    m_mob->SetOwnership(TOwnership::osGrazedOn);
    Bitmap grazed;
    m_mob->RebuildImage(grazed);
    EXPECT_EQ(grazed.Pixel(8, 8), TColor(0xFF0000));
    EXPECT_EQ(grazed.Pixel(0, 0), plain.Pixel(0, 0));
}

TEST_F(DairyTest, BobbyCalfMobsAreRecognised) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxMixedDairy);
    m_mob->SetMixedAge(false);
    m_mob->Names().SetByCode(202006, "Bobby Calves");
    // The name alone is not enough: the mob must also be set to sell bobbies, and at a start age
    // of 12 months it no longer counts.
    EXPECT_FALSE(m_mob->IsBobbyCalves());
    m_mob->SetSellBobbies(true);
    EXPECT_TRUE(m_mob->IsBobbyCalves());
    m_mob->SetStartAge(12);
    EXPECT_FALSE(m_mob->IsBobbyCalves());
}

// The run is June 2020 to May 2021; calvings count from 200 days before its start to its end.
TEST_F(DairyTest, TheDietsCalvingMonthFollowsTheMatings) {
    struct Calving {
        bool carried;  // by the opening purchase, else a mating event
        double date;
    };
    struct Row {
        const char* name;
        std::vector<Calving> calvings;
        std::int32_t month;
    };
    // Both ends of the window are exclusive: 200 days before the run (14 November 2019) is out and
    // 199 days is in, giving month 11. In the same way 31 May 2021 is out and 30 May is in.
    const double start = date(2020, 6, 1);
    // A month of 0 means that no calving counts. Among several, the last one taken wins whatever
    // its date: events go in list order, then the matings carried by the purchase. One outside the
    // window does not displace an earlier find.
    const Row rows[] = {
        {"no matings", {}, 0},
        {"an August calving", {{false, date(2020, 8, 1)}}, 8},
        {"a carried calving", {{true, date(2020, 7, 15)}}, 7},
        {"200 days before the run", {{false, start - 200}}, 0},
        {"199 days before the run", {{false, start - 199}}, 11},
        {"on the run's last day", {{false, date(2021, 5, 31)}}, 0},
        {"the day before it", {{false, date(2021, 5, 30)}}, 5},
        {"the later-listed event", {{false, date(2021, 3, 1)}, {false, date(2020, 8, 1)}}, 8},
        {"carried matings after the events",
         {{true, date(2020, 9, 1)}, {false, date(2021, 3, 1)}},
         9},
        {"a later one out of range", {{false, date(2020, 8, 1)}, {false, date(2021, 8, 1)}}, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A mob of its own for each row, so that matings do not pile up from one row to the next.
        auto& mob = *static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        for (const Calving& calving : row.calvings) {
            TDairyMating* mating =
                calving.carried
                    ? mob.Events().Initial().Matings().AddMating()
                    : static_cast<TDairyMating*>(mob.Events().AddEvent(TDairyMating::Info));
            mating->SetCalvingDate(calving.date);
        }
        // Carries the calving month over to the intake, which is where the check reads it.
        mob.UpdateIntakes();
        EXPECT_EQ(mob.Intake().CalvingMonth(), row.month);
    }
}

// The calving window and the calving month are asked for by every step; they follow a moved or
// lengthened run and a moved calving.
TEST_F(DairyTest, TheDietsCalvingMonthFollowsTheRunAndTheCalving) {
    auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
    mating.SetCalvingDate(date(2021, 6, 10));
    struct Step {
        const char* name;
        std::function<void()> change;
        std::int32_t month;
    };
    // The steps build on each other, so their order matters. The calving of 10 June 2021 falls
    // outside a run ending in May and inside one ending on 30 June; moved to 1 July it is outside
    // again, until the run itself starts in June 2021.
    const Step steps[] = {
        {"after the run", [] {}, 0},
        {"a run one month longer", [&] { setRun(202006, 13); }, 6},
        {"a calving in July", [&] { mating.SetCalvingDate(date(2021, 7, 1)); }, 0},
        {"a run a year later", [&] { setRun(202106, 12); }, 7},
        {"a calving in the same month again", [&] { mating.SetCalvingDate(date(2021, 7, 20)); }, 7},
        {"a calving in August", [&] { mating.SetCalvingDate(date(2021, 8, 2)); }, 8},
        {"the first run again", [&] { setRun(202006, 12); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The change comes first and the update after it, as the expected month is the one that
        // holds after both.
        step.change();
        m_mob->UpdateIntakes();
        EXPECT_EQ(m_mob->Intake().CalvingMonth(), step.month);
    }
}

// The default pasture diet of Jersey dams, by months since calving, follows the matings.
TEST_F(DairyTest, AJerseyDietFollowsTheCalvingOfItsMatings) {
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    // The reference is taken once and kept: each update changes this same intake, so the lambda
    // below always reads the current diet.
    TDairyIntake& intake = m_mob->Intake();
    const auto lactating = [&](std::int32_t code) {
        return intake.Past().GetDMRemoved(TDairyState::dsLact, code, 1);
    };
    auto& mating = static_cast<TDairyMating&>(*events().AddEvent(TDairyMating::Info));
    mating.SetCalvingDate(date(2020, 8, 10));
    m_mob->UpdateIntakes();
    // August is the month of calving itself and gives 12.0; November, three months on, gives 14.8.
    EXPECT_FLOAT_EQ(lactating(202008), 12.0f);
    EXPECT_FLOAT_EQ(lactating(202011), 14.8f);
    EXPECT_FLOAT_EQ(intake.Past().GetDMRemoved(TDairyState::dsDry, 202007, 1), 4.8f);
    mating.SetCalvingDate(date(2020, 9, 10));
    m_mob->UpdateIntakes();
    EXPECT_EQ(intake.CalvingMonth(), 9);
    // With calving a month later, November is only two months on and drops to 14.4, while December
    // takes over the 14.8.
    EXPECT_FLOAT_EQ(lactating(202011), 14.4f);
    EXPECT_FLOAT_EQ(lactating(202012), 14.8f);
    // The predicate accepts every event it is shown, the mating among them, so the reference to
    // that mating must not be used from here on.
    events().DeleteItems([](const TUndoObject&) { return true; });
    m_mob->UpdateIntakes();
    EXPECT_EQ(intake.CalvingMonth(), 0);
    // Without a calving the diet falls back to the default of 6.5 kg. The Jersey factor of 0.8
    // still applies, as it depends on the breed and not on the matings, giving 5.2.
    EXPECT_FLOAT_EQ(lactating(202011), 6.5f * 0.8f);
}

}  // namespace
}  // namespace verdane::test
