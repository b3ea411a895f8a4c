/*
 * Exercises TMobClass, which combines the breeds of sire and dam, a sex, a category and a breeding
 * flag. Table tests fill a new object per row through setUp and check what is derived from it:
 * mature weights, likeness and default category. TStandInMob owns a class and counts what the
 * class reports back, which shows when changes and loads notify. The last tests cover the legacy,
 * tagged and JSON forms; legacy reads take their version from a ReadingFileScope.
 */
#include "stock/MobClass.h"

#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/StockAccess.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A mob as its class sees it: it counts the touches of its mature weights and the changes of
// its dam breed.
class TStandInMob : public TUndoObject, public MobAccess {
public:
    // The handler goes in once FMobClass exists, and only on the dam breed, so damBreedChanges
    // counts that one holder's notifications.
    explicit TStandInMob(TUndoObject* parent) : TUndoObject(parent) {
        FMobClass.DamBreed().SetOnChange([this](TBreedObject&) { ++damBreedChanges; });
    }
    TMobClass& MobClass() override { return FMobClass; }
    void TouchMatureLwts() override { ++matureTouches; }

    int matureTouches = 0;
    int damBreedChanges = 0;

private:
    // Declared after the counters, so those are already zero if a touch arrives while the class is
    // being built.
    TMobClass FMobClass{this};
};

using B = TBreedType;
using S = TSexType;

void setUp(TMobClass& c, B sire, B dam, S sex) {
    c.SireBreed().SetBreed(sire);
    c.DamBreed().SetBreed(dam);
    c.Sex().SetSex(sex);
}

TEST(MobClass, ValuesAtCreation) {
    TMobClass c(nullptr);
    EXPECT_EQ(c.DamBreed().Breed(), B::brRomney);
    EXPECT_EQ(c.SireBreed().Breed(), B::brRomney);
    EXPECT_EQ(c.Sex().Sex(), S::sxEwe);
    EXPECT_EQ(c.Category(), TVarovizoCategory::lcFlock);
    EXPECT_FALSE(c.IsBreeding());
    EXPECT_EQ(c.ChildCount(), 5);
    const char* names[] = {"DamBreed", "IsBreeding", "SireBreed", "Sex", "Category"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(c.GetChildName(i), names[i]);
        EXPECT_EQ(c.GetChildID(i), i);
    }
    EXPECT_EQ(c.GetChild(0), &c.DamBreed());
    EXPECT_EQ(c.GetChild(2), &c.SireBreed());
    EXPECT_EQ(c.GetChild(3), &c.Sex());
}

TEST(MobClass, MatureWeights) {
    // weight is for the row's own sex, female for the same cross as a female. For the Coopworth x
    // Romney rams, 104 and 117 average 110.5, and the cross factor 1.05 makes that 116.025; the
    // dairy bull row is a plain average, 1135.
    struct Row {
        const char* name;
        B sire;
        B dam;
        S sex;
        float weight;
        float female;
    } rows[] = {
        {"Romney ewes", B::brRomney, B::brRomney, S::sxEwe, 80.0f, 80.0f},
        {"Coopworth x Romney ewes", B::brCoopworth, B::brRomney, S::sxEwe, 89.25f, 89.25f},
        {"Coopworth x Romney rams", B::brCoopworth, B::brRomney, S::sxRam, 1.05f * (104 + 117) / 2,
         89.25f},
        {"Romney wethers", B::brRomney, B::brRomney, S::sxWether, 92.0f, 80.0f},
        {"mixed Romney", B::brRomney, B::brRomney, S::sxMixedSheep, 92.0f, 80.0f},
        {"Friesian x Jersey heifers", B::brFriesian1, B::brJersey1, S::sxDairyHeifer, 810.71425f,
         810.71425f},
        {"Friesian x Jersey dairy bulls, no cross factor", B::brFriesian1, B::brJersey1,
         S::sxDairyBull, (1300.0f + 970.0f) / 2, 810.71425f},
        {"Angus steers", B::brAngus, B::brAngus, S::sxSteer, 832.0f, 742.8571f},
        {"Red deer stags", B::brRedDeer, B::brRedDeer, S::sxStag, 260.0f, 130.0f},
        {"Wapiti x Red hinds", B::brWapiti, B::brRedDeer, S::sxHind, 150.0f, 150.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMobClass c(nullptr);
        setUp(c, row.sire, row.dam, row.sex);
        EXPECT_FLOAT_EQ(c.MatureWtUnadjusted(), row.weight);
        EXPECT_FLOAT_EQ(c.MatureWtFemaleUnadjusted(), row.female);
    }
    TMobClass outside(nullptr);
    outside.Sex().SetSex(static_cast<S>(14));
    EXPECT_EQ(outside.MatureWtUnadjusted(), 0.0f);
}

TEST(MobClass, BreedTextFecundityAndDairy) {
    TMobClass c(nullptr);
    setUp(c, B::brAngus, B::brAngus, S::sxSteer);
    EXPECT_EQ(c.BreedAsString(), "Angus");
    setUp(c, B::brFriesian1, B::brJersey1, S::sxDairyHeifer);
    EXPECT_EQ(c.BreedAsString(), "Fries x Jersy");
    // A Friesian x Jersey dairy heifer doesn't count as dairy. In the cases below the answer turns
    // true when either parent is brDairyCross, even for a steer.
    EXPECT_FALSE(c.IsDairy());
    setUp(c, B::brRomney, B::brPerendale, S::sxEwe);
    EXPECT_FLOAT_EQ(c.LambPctScaler(), 0.94f);
    setUp(c, B::brHereford, B::brDairyCross, S::sxSteer);
    EXPECT_TRUE(c.IsDairy());
    setUp(c, B::brDairyCross, B::brAngus, S::sxSteer);
    EXPECT_TRUE(c.IsDairy());
}

TEST(MobClass, IsLikeBySexAlone) {
    struct Row {
        S mob;
        S other;
        bool like;
    } rows[] = {
        {S::sxEwe, S::sxMixedSheep, true},
        {S::sxEwe, S::sxEwe, true},
        {S::sxEwe, S::sxRam, false},
        {S::sxRam, S::sxEwe, false},
        {S::sxSteer, S::sxBull, true},
        {S::sxSteer, S::sxMixedBeef, true},
        {S::sxBull, S::sxHeifer, false},
        {S::sxMixedDeer, S::sxHind, true},
        {S::sxMixedDairy, S::sxDairyBull, true},
        {S::sxDairyHeifer, S::sxHeifer, true},
        {static_cast<S>(14), S::sxEwe, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.mob)) + " " +
                     std::to_string(static_cast<int>(row.other)));
        // Both classes keep their default breeds, so sex is the one input that varies. In these
        // rows a mixed sex matches a single sex of its species, steers match bulls, and dairy
        // heifers match beef heifers.
        TMobClass mob(nullptr), other(nullptr);
        mob.Sex().SetSex(row.mob);
        other.Sex().SetSex(row.other);
        EXPECT_EQ(mob.IsLike(other), row.like);
    }
}

TEST(MobClass, DefaultCategoryFromSpecies) {
    struct Row {
        const char* name;
        S sex;
        B sire;
        B dam;
        TVarovizoCategory before;
        TVarovizoCategory after;
    } rows[] = {
        {"sheep", S::sxEwe, B::brRomney, B::brRomney, TVarovizoCategory::lcOther,
         TVarovizoCategory::lcFlock},
        {"beef", S::sxSteer, B::brAngus, B::brAngus, TVarovizoCategory::lcFlock,
         TVarovizoCategory::lcBeef},
        {"red deer", S::sxHind, B::brRedDeer, B::brRedDeer, TVarovizoCategory::lcFlock,
         TVarovizoCategory::lcRed},
        {"wapiti sire", S::sxHind, B::brWapiti, B::brRedDeer, TVarovizoCategory::lcFlock,
         TVarovizoCategory::lcWapiti},
        {"wapiti dam", S::sxStag, B::brRedxWap, B::brWapiti, TVarovizoCategory::lcRed,
         TVarovizoCategory::lcWapiti},
        {"dairy keeps it", S::sxDairyHeifer, B::brKiwiX, B::brKiwiX, TVarovizoCategory::lcBeef,
         TVarovizoCategory::lcBeef},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMobClass c(nullptr);
        setUp(c, row.sire, row.dam, row.sex);
        // Set after setUp, and different from the expected category except in the dairy row, so a
        // change can come only from SetDefaultCategory. The dairy row must keep lcBeef, yet its
        // breeding flag is cleared too.
        c.SetCategory(row.before);
        c.SetIsBreeding(true);
        c.SetDefaultCategory();
        EXPECT_EQ(c.Category(), row.after);
        EXPECT_FALSE(c.IsBreeding());
    }
}

TEST(MobClass, ChangesTouchTheMobsMatureWeightsAndOnlyTheDamBreedFires) {
    TStandInMob mob(nullptr);
    TMobClass& c = mob.MobClass();
    // Discards touches made during construction. From here each setter brings in a new value and
    // adds exactly one touch.
    mob.matureTouches = 0;
    c.SireBreed().SetBreed(B::brCoopworth);
    EXPECT_EQ(mob.matureTouches, 1);
    EXPECT_EQ(mob.damBreedChanges, 0);
    c.Sex().SetSex(S::sxRam);
    c.SetCategory(TVarovizoCategory::lcExotic);
    c.SetIsBreeding(true);
    EXPECT_EQ(mob.matureTouches, 4);
    c.DamBreed().SetBreed(B::brTexel);
    EXPECT_EQ(mob.matureTouches, 5);
    EXPECT_EQ(mob.damBreedChanges, 1);
    // Held-back notification does not keep stale weights.
    {
        SuppressGuard quiet(c);
        c.Sex().SetSex(S::sxEwe);
    }
    // Read after the guard has gone, so a count of exactly one more also rules out a second touch
    // on release.
    EXPECT_EQ(mob.matureTouches, 6);
}

// Hand-built legacy bodies: three bytes before version 6132, five from it.
TEST(MobClass, LegacyBodiesByVersion) {
    // Bytes run dam, sire, sex, then category and breeding flag from 6132. The explicit lengths
    // matter for the last row: a plain C string would stop before its zero flag byte. Flag 2 reads
    // as true, so true isn't limited to 1.
    struct Row {
        const char* name;
        std::int16_t version;
        std::string bytes;
        TVarovizoCategory category;
        bool breeding;
    } rows[] = {
        {"6131 wapiti-sire hinds default to wapiti", 6131, std::string("\x1A\x1C\x06", 3),
         TVarovizoCategory::lcWapiti, false},
        {"6132 takes the stored category and flag", 6132, std::string("\x1A\x1C\x06\x06\x02", 5),
         TVarovizoCategory::lcOther, true},
        {"8002 flag 0 is false", 8002, std::string("\x1A\x1C\x06\x04\x00", 5),
         TVarovizoCategory::lcRed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TStandInMob mob(nullptr);
        TMobClass& c = mob.MobClass();
        // Starts as true, so the false rows show that the read itself cleared the flag, even at
        // 6131 where none is stored.
        c.SetIsBreeding(true);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        MemoryStream s(row.bytes);
        c.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(c.DamBreed().Breed(), B::brRedDeer);
        EXPECT_EQ(c.SireBreed().Breed(), B::brWapiti);
        EXPECT_EQ(c.Sex().Sex(), S::sxHind);
        EXPECT_EQ(c.Category(), row.category);
        EXPECT_EQ(c.IsBreeding(), row.breeding);
        // The dam breed went from Romney to red deer, yet loading must not fire its change
        // handler.
        EXPECT_EQ(mob.damBreedChanges, 0);
    }
}

TEST(MobClass, OldDairyClassKeepsItsCategory) {
    TMobClass c(nullptr);
    // Set beforehand because a three-byte body has no category: the reader falls back on the
    // species default, which for dairy leaves the present value. A new class would start as
    // lcFlock.
    c.SetCategory(TVarovizoCategory::lcDairy);
    ReadingFileScope scope;
    scope.SetVersion(6131);
    MemoryStream s(std::string("\x1F\x1F\x0B", 3));
    c.ReadStream(s);
    EXPECT_EQ(c.Category(), TVarovizoCategory::lcDairy);
    EXPECT_EQ(c.Sex().Sex(), S::sxDairyHeifer);
}

TEST(MobClass, StoredFormsRoundTrip) {
    TMobClass source(nullptr);
    setUp(source, B::brFriesian1, B::brJersey1, S::sxDairyBull);
    source.SetCategory(TVarovizoCategory::lcDairy);
    source.SetIsBreeding(true);

    MemoryStream legacy;
    source.WriteStream(legacy);
    // 30, 29, 12, 3, 1: dam Jersey, sire Friesian, sex dairy bull, category dairy, breeding true.
    EXPECT_EQ(legacy.AsString(), std::string("\x1E\x1D\x0C\x03\x01", 5));

    MemoryStream tagged;
    source.WriteStream2(tagged);
    // Five children; each holder nests its own one-child body.
    EXPECT_EQ(tagged.AsString(), std::string("\x05"
                                             "\x04\x00\x01\x01\x00\x1E"
                                             "\x01\x01\x01"
                                             "\x04\x02\x01\x01\x00\x1D"
                                             "\x04\x03\x01\x01\x00\x0C"
                                             "\x01\x04\x03",
                                             25));

    const std::string json = source.ToJSON();
    EXPECT_EQ(json,
              "{\r\n"
              "  \"damBreed\": {\r\n    \"breed\": 30\r\n  },\r\n"
              "  \"isBreeding\": true,\r\n"
              "  \"sireBreed\": {\r\n    \"breed\": 29\r\n  },\r\n"
              "  \"sex\": {\r\n    \"sex\": 12\r\n  },\r\n"
              "  \"category\": 3\r\n"
              "}\r\n");

    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TStandInMob mob(nullptr);
        TMobClass& back = mob.MobClass();
        if (form == 0) {
            // Writing left the position at the end, so the stream is rewound first.
            legacy.Seek(0);
            back.ReadStream(legacy);
        } else if (form == 1) {
            tagged.Seek(0);
            back.ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            back.ReadJSON(text);
        }
        // Writing the loaded class again in tagged form compares all five children in one step,
        // whichever form it came from.
        MemoryStream again;
        back.WriteStream2(again);
        EXPECT_EQ(again.AsString(), tagged.AsString());
        EXPECT_EQ(mob.damBreedChanges, 0);
    }
}

}  // namespace
}  // namespace verdane::test
