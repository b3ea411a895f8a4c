/*
 * Exercises the breeding values of a mob: eight traits with a stored Base, a Display measured
 * against the plan's genetic year, and a worth that multiplies Display by the plan's economic
 * value. The total worth can also be set, which rescales the production traits and leaves the
 * fixed ones alone. DairyFarm supplies the farm, plan and mob that the worth depends on. Changing
 * the dam breed can overwrite the bases, so tests choose the breed before they enter bases of
 * their own.
 */
#include "stock/BreedingValue.h"

#include "StockFixture.h"
#include "StockStandIns.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYear.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace verdane::test {
namespace {

using Bases = std::array<float, BVTraitCount>;

// Copies the eight stored bases so that a test can compare them exactly before and after a call.
Bases basesOf(TBreedingValue& bv) {
    Bases out{};
    for (int i = 0; i < BVTraitCount; ++i)
        out[static_cast<std::size_t>(i)] = bv.GetByIndex(i)->Base();
    return out;
}

// Goes through SetBase, so the range checks apply and a value out of range throws partway, with
// the earlier traits already set.
void setBases(TBreedingValue& bv, const Bases& bases) {
    for (int i = 0; i < BVTraitCount; ++i)
        bv.GetByIndex(i)->SetBase(bases[static_cast<std::size_t>(i)]);
}

// A dairy mob in the working plan of a farm with the built-in years.
struct DairyFarm {
    // Members are initialised in the order they are declared: the plan comes from the farm, the
    // mob from the plan and the breeding value from the mob. Moving one up would use a reference
    // before it is bound. The references point into objects reached from this farm, so a copied
    // fixture would still refer to the first one.
    TStandInFarm farm;
    TStandInPlan& plan = farm.AddPlan();
    TStandInMob& mob = plan.AddMob();
    TBreedingValue& bv = mob.BreedingValue();

    // The index picks a built-in year and must exist, since the result is dereferenced. In the
    // tests below economic year 0 is "Older", 2 is 2019 and 3 is 2020.
    TBVYear& economic(int j) { return *farm.BVYears().Economic().GetYear(j); }
    TBVYear& genetic(int j) { return *farm.BVYears().Genetic().GetYear(j); }
};

// The cow model divides by the lactation of 4064 l plus the milk base and takes the cube root of
// the birth weight its growth curve gives a mature weight of 504.2 kg plus the live-weight base:
// bases beyond the model's range, or not numbers, are refused and the stored value stays.
TEST(BreedingValue, BasesTheCowModelCannotTakeAreRefused) {
    // Every ordered comparison with NaN is false, so a check of the form "below the minimum or
    // above the maximum" would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // At -4000 the milk divisor is still 64 l, while at -4064 it would be zero; a live-weight base
    // of -504.2 would likewise leave no mature weight. Limits differ by trait: SCC takes 1e6 where
    // protein refuses 10001.
    const struct {
        TBVTrait trait;
        float value;
        bool accepted;
    } rows[] = {
        {TBVTrait::bvMilkVol, -4000.0f, true},  {TBVTrait::bvMilkVol, -4001.0f, false},
        {TBVTrait::bvMilkVol, -4064.0f, false}, {TBVTrait::bvMilkVol, 10000.0f, true},
        {TBVTrait::bvMilkVol, 10001.0f, false}, {TBVTrait::bvMilkVol, nan, false},
        {TBVTrait::bvLwt, -400.0f, true},       {TBVTrait::bvLwt, -504.2f, false},
        {TBVTrait::bvLwt, inf, false},          {TBVTrait::bvFat, -10000.0f, true},
        {TBVTrait::bvFat, -inf, false},         {TBVTrait::bvProtein, 10001.0f, false},
        {TBVTrait::bvBCS, nan, false},          {TBVTrait::bvSCC, 1e6f, true},
        {TBVTrait::bvSurv, nan, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.trait) << " " << row.value);
        TBreedingValue bv(nullptr);
        TBreedingValueTrait& trait = *bv.GetByIndex(static_cast<int>(row.trait));
        // Starting from 5 instead of 0 tells a value that was kept from one that was reset on
        // refusal.
        trait.SetBase(5.0f);
        if (row.accepted) {
            trait.SetBase(row.value);
            EXPECT_EQ(trait.Base(), row.value);
        } else {
            EXPECT_THROW(trait.SetBase(row.value), Error);
            // This breeding value has no plan, so Display equals Base and the same number is out
            // of range by either route.
            EXPECT_THROW(trait.SetDisplay(row.value), Error);
            EXPECT_EQ(trait.Base(), 5.0f);
        }
    }
    TBreedingValue bv(nullptr);
    try {
        bv.MilkVol().SetBase(-5000.0f);
        // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "The milk volume breeding value must be between -4000 and 10000.");
    }
}

TEST(BreedingValue, ValuesAndChildrenAtCreation) {
    TBreedingValue bv(nullptr);
    for (int i = 0; i < BVTraitCount; ++i) {
        EXPECT_EQ(bv.GetByIndex(i)->Base(), 0.0f);
        // The position of a trait equals its ordinal, which is why other tests may cast a trait to
        // get an index.
        EXPECT_EQ(static_cast<int>(bv.GetByIndex(i)->Trait()), i);
    }
    // An index outside 0 to 7 gives null and no exception, so callers have to check.
    EXPECT_EQ(bv.GetByIndex(8), nullptr);
    EXPECT_EQ(bv.GetByIndex(-1), nullptr);
    EXPECT_EQ(bv.OldBW(), 0.0f);
    EXPECT_TRUE(bv.UseBW());
    const char* names[] = {"MilkVol", "Fat", "Protein", "BCS", "Lwt",
                           "Fert",    "SCC", "Surv",    "BW",  "UseBW"};
    ASSERT_EQ(bv.ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(bv.GetChildName(i), names[i]);
        EXPECT_EQ(bv.GetChildID(i), i);
    }
    // Child 3 is the holder of the trait's base, not the trait object itself.
    EXPECT_EQ(bv.GetChild(3), &bv.BCS().baseHolder());
    // The child named "BW" stores the old worth; the worth returned by BW() is calculated and is
    // not a child.
    EXPECT_EQ(bv.GetChild(8), &bv.oldBWHolder());
    // Just the first letter is lowered, giving the odd-looking "bCS" that also serves as the JSON
    // key.
    EXPECT_EQ(bv.GetChildNameLCC(3), "bCS");
    EXPECT_EQ(bv.Breed(), std::nullopt);
}

TEST(BreedingValue, BreedDefaultsByDamBreed) {
    const auto rows = readFixture("breed-default-bases.txt");
    ASSERT_EQ(rows.size(), 7u);
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0));
        DairyFarm f;
        f.mob.MobClass().DamBreed().SetBreed(toBreed(row.at(0)));
        // The explicit call makes the outcome independent of whether setting the breed has already
        // reset the bases.
        f.bv.SetBVsToBreedDefaults();
        for (int i = 0; i < BVTraitCount; ++i)
            EXPECT_EQ(f.bv.GetByIndex(i)->Base(), toFloat(row.at(static_cast<std::size_t>(i) + 1)))
                << i;
    }
    // These breeds have no defaults, so the call must leave the bases alone.
    for (TBreedType other :
         {TBreedType::brGirolando, TBreedType::brRomney, TBreedType::brFriesian}) {
        SCOPED_TRACE(static_cast<int>(other));
        DairyFarm f;
        f.mob.MobClass().DamBreed().SetBreed(other);
        // Eight different numbers, entered after the breed, would reveal a trait that was
        // overwritten or swapped with another.
        const Bases before{1, 2, 3, 4, 5, 6, 7, 8};
        setBases(f.bv, before);
        f.bv.SetBVsToBreedDefaults();
        EXPECT_EQ(basesOf(f.bv), before);
        EXPECT_EQ(f.bv.Breed(), other);
    }
}

TEST(BreedingValue, ChangingTheDamBreedResetsToTheNewBreedsDefaults) {
    DairyFarm f;
    f.mob.MobClass().DamBreed().SetBreed(TBreedType::brFriesian1);
    EXPECT_EQ(f.bv.MilkVol().Base(), 519.5f);
    // Setting the breed is enough to replace all eight bases; no separate call for the defaults is
    // needed.
    f.mob.MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    EXPECT_EQ(basesOf(f.bv), (Bases{-525.5f, 4.1f, -6.2f, 0.06f, -56.2f, 1.68f, 0.06f, -4.9f}));
}

TEST(BreedingValue, DisplayIsRelativeToThePlansGeneticYear) {
    DairyFarm f;
    f.bv.MilkVol().SetBase(100);
    f.bv.Fat().SetBase(10);
    // "2010 (2000 born)" is all zero.
    EXPECT_EQ(f.bv.MilkVol().Display(), 100.0f);
    f.plan.BV().SetGenetic(&f.genetic(3));  // 2016: MilkVol 68, Fat 6.08
    // Display is the base less the year's value: 100 - 68 = 32 for milk and 10 - 6.08 = 3.92 for
    // fat.
    EXPECT_EQ(f.bv.MilkVol().Display(), 32.0f);
    EXPECT_FLOAT_EQ(f.bv.Fat().Display(), 3.92f);
    // SetDisplay adds the year's value back before storing: 1 + 6.08 = 7.08.
    f.bv.Fat().SetDisplay(1.0f);
    EXPECT_FLOAT_EQ(f.bv.Fat().Base(), 7.08f);
    // ScaleBy works on Display, not on Base: 32 * 2 = 64, and 64 + 68 = 132. Scaling the base
    // would have given 200.
    f.bv.MilkVol().ScaleBy(2.0);
    EXPECT_EQ(f.bv.MilkVol().Base(), 132.0f);
    // Trait worth: Display times the economic value ("Older": MilkVol -0.094, Fat 1.92).
    EXPECT_NEAR(f.bv.MilkVol().BW(), 64.0 * -0.094, 1e-5);
    // Fat still has a Display of 1, so its worth equals the economic value itself.
    EXPECT_NEAR(f.bv.Fat().BW(), 1.92, 1e-5);
}

// The worth counts the fixed traits at the breed's defaults; reading it writes nothing, so that
// showing a page with the worth leaves the farm as it was.
TEST(BreedingValue, ReadingTheWorthCountsTheFixedTraitsAtTheBreedDefaultsAndWritesNothing) {
    DairyFarm f;
    f.mob.MobClass().DamBreed().SetBreed(TBreedType::brKiwiX);
    // Zero differs from the Kiwi X defaults of -4.02 and -0.11, so the total shows which of the
    // two was counted, and the bases read afterwards show whether anything was written.
    f.bv.Fert().SetBase(0);
    f.bv.SCC().SetBase(0);
    const double worth = f.bv.BW();
    EXPECT_EQ(f.bv.Fert().Base(), 0.0f);
    EXPECT_EQ(f.bv.SCC().Base(), 0.0f);
    // The sum over the eight traits in the "Older" economic year.
    const Bases kiwi{42.5f, 9.9f, 6.0f, 0.05f, -4.7f, -4.02f, -0.11f, 15.9f};
    // The plan starts in a genetic year whose values are all zero, so the bases can stand in for
    // Display in this sum.
    double expected = 0;
    for (int i = 0; i < BVTraitCount; ++i)
        expected += static_cast<double>(kiwi[static_cast<std::size_t>(i)]) *
                    f.economic(0).GetByIndex(i)->Value();
    EXPECT_NEAR(worth, expected, 1e-9);
    // A breed without defaults counts its fixed traits as stored.
    f.mob.MobClass().DamBreed().SetBreed(TBreedType::brGirolando);
    f.bv.Fert().SetBase(2);
    const double girolando = f.bv.BW();
    f.bv.Fert().SetBase(3);
    // Fert, at index 5, rose by exactly one unit, so the total must move by its economic value.
    EXPECT_NEAR(f.bv.BW() - girolando, f.economic(0).GetByIndex(5)->Value(), 1e-5);
    EXPECT_EQ(f.bv.Fert().Base(), 3.0f);
}

TEST(BreedingValue, SettingTheWorthToItsCurrentValueChangesNothing) {
    for (TBreedType breed : {TBreedType::brFriesian1, TBreedType::brJersey1, TBreedType::brKiwiX}) {
        SCOPED_TRACE(static_cast<int>(breed));
        DairyFarm f;
        f.mob.MobClass().DamBreed().SetBreed(breed);
        f.plan.BV().SetEconomic(&f.economic(3));
        const double worth = f.bv.BW();
        const Bases before = basesOf(f.bv);
        f.bv.SetBW(worth);
        // The comparison is exact: even a scale a rounding error away from 1 would fail, so
        // writing back an unchanged worth cannot make the bases drift.
        EXPECT_EQ(basesOf(f.bv), before);
    }
}

// A worth that would scale a trait beyond what the cow model takes is refused before any trait
// changes.
TEST(BreedingValue, AWorthBeyondTheTraitsRangesChangesNothing) {
    DairyFarm f;
    f.mob.MobClass().DamBreed().SetBreed(TBreedType::brFriesian1);
    f.plan.BV().SetEconomic(&f.economic(3));
    f.plan.BV().SetGenetic(&f.genetic(3));
    f.bv.BW();
    const Bases before = basesOf(f.bv);
    EXPECT_THROW(f.bv.SetBW(1e7), Error);
    // Exact equality shows that the range check covers the traits before the first of them is
    // written.
    EXPECT_EQ(basesOf(f.bv), before);
}

TEST(BreedingValue, SettingTheWorthRescalesTheProductionTraitsOnly) {
    struct Row {
        const char* name;
        TBreedType breed;
        int economicYear;
        double target;
    } rows[] = {
        {"Friesian, 2020 up", TBreedType::brFriesian1, 3, 250.0},
        {"Friesian, 2020 down", TBreedType::brFriesian1, 3, -20.0},
        {"Jersey, Older", TBreedType::brJersey1, 0, 80.0},
        {"Kiwi X, 2019", TBreedType::brKiwiX, 2, 10.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DairyFarm f;
        f.mob.MobClass().DamBreed().SetBreed(row.breed);
        // Both years go in before the worths are recorded, because they decide each trait's worth
        // and its sign.
        f.plan.BV().SetEconomic(&f.economic(row.economicYear));
        f.plan.BV().SetGenetic(&f.genetic(3));
        f.bv.BW();
        const Bases before = basesOf(f.bv);
        std::array<double, BVProductionTraitCount> worthBefore{};
        for (int i = 0; i < BVProductionTraitCount; ++i)
            worthBefore[static_cast<std::size_t>(i)] = f.bv.GetByIndex(i)->BW();

        // With P the positive production worths, N the other ones and F the fixed worth, the scale
        // d solves P * d + N / d + F = target. For P = 100, N = -20, F = 10 and a target of 200, d
        // is 2: 200 - 10 + 10.
        f.bv.SetBW(row.target);
        EXPECT_NEAR(f.bv.BW(), row.target, 1e-3);
        for (int i = BVProductionTraitCount; i < BVTraitCount; ++i)
            EXPECT_EQ(f.bv.GetByIndex(i)->Base(), before[static_cast<std::size_t>(i)]) << i;
        // One scale d: positive-worth traits times d, the others divided by it.
        double d = 0;
        for (int i = 0; i < BVProductionTraitCount; ++i)
            if (worthBefore[static_cast<std::size_t>(i)] > 0)
                d = f.bv.GetByIndex(i)->BW() / worthBefore[static_cast<std::size_t>(i)];
        // d stays 0 if no trait had a positive worth, and the division by it below would then mean
        // nothing.
        ASSERT_GT(d, 0);
        for (int i = 0; i < BVProductionTraitCount; ++i) {
            const double was = worthBefore[static_cast<std::size_t>(i)];
            const double now = f.bv.GetByIndex(i)->BW();
            // Dividing a negative worth by a scale above 1 shrinks the loss, so both groups move
            // the total the same way. The tolerance grows with the worth and never falls below
            // 0.001.
            if (was > 0)
                EXPECT_NEAR(now, was * d, 1e-3 * std::max(1.0, std::fabs(was))) << i;
            else
                EXPECT_NEAR(now, was / d, 1e-3 * std::max(1.0, std::fabs(was))) << i;
        }
    }
}

TEST(BreedingValue, ATargetBelowTheFixedWorthWithNoNegativeTraitZeroesTheProductionTraits) {
    DairyFarm f;
    f.bv.Fat().SetBase(10);    // worth 19.2 in "Older"
    f.bv.Surv().SetBase(100);  // worth 4.8
    // Reaching -50 would need a scale of (-50 - 4.8) / 19.2, which is negative. The scale stops at
    // zero instead, so the worth asked for is not reached.
    f.bv.SetBW(-50);
    EXPECT_EQ(f.bv.Fat().Base(), 0.0f);
    EXPECT_EQ(f.bv.Surv().Base(), 100.0f);
}

// Mended: the divide by zero of a worth with no positive production trait is refused.
TEST(BreedingValue, SettingTheWorthWithNoPositiveProductionTraitIsRefused) {
    DairyFarm f;
    f.bv.MilkVol().SetBase(100);  // negative worth in every built-in year
    f.bv.Fat().SetBase(-1);
    // Survival has a positive worth but is a fixed trait, so it gives the scale nothing to work
    // on.
    f.bv.Surv().SetBase(20);
    const Bases before = basesOf(f.bv);
    try {
        f.bv.SetBW(10);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "The breeding worth cannot be set: none of the production traits has a "
                     "positive worth.");
    }
    EXPECT_EQ(basesOf(f.bv), before);
    TBreedingValue zero(nullptr);
    // The worth is already 0 here, yet the refusal takes precedence over the rule that setting the
    // current worth changes nothing.
    EXPECT_THROW(zero.SetBW(0), Error);
}

TEST(BreedingValue, OutsideAPlanDisplayIsTheBaseAndTheWorthIsZero) {
    // Without an owner the mob belongs to no plan, so there is no genetic or economic year to
    // find.
    TStandInMob mob(nullptr);
    TBreedingValue& bv = mob.BreedingValue();
    mob.MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    // The breed defaults still apply, because they depend on the mob's class and not on a plan.
    EXPECT_EQ(bv.MilkVol().Display(), -525.5f);
    EXPECT_EQ(bv.MilkVol().BW(), 0.0);
    EXPECT_EQ(bv.BW(), 0.0);
    EXPECT_EQ(bv.GeneticYear(), nullptr);
    EXPECT_THROW(bv.SetBW(100), Error);
}

TEST(BreedingValue, StoredFormsRoundTrip) {
    TBreedingValue source(nullptr);
    setBases(source, Bases{281.5f, 11.5f, 10.85f, 0.03f, 16.55f, 1.88f, 0.06f, 20.1f});
    source.SetOldBW(123.5f);
    source.SetUseBW(false);
    MemoryStream tagged;
    // The total is 58 bytes: one for the number of children, six for each of the nine singles and
    // three for the flag.
    source.WriteStream2(tagged);
    // Ten children of 4-byte singles and a one-byte flag, each with its size and ID.
    EXPECT_EQ(tagged.Size(), 1u + 9u * 6u + 3u);
    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_FLOAT_EQ(parsed["bCS"].get<float>(), 0.03f);
    EXPECT_FLOAT_EQ(parsed["bW"].get<float>(), 123.5f);
    EXPECT_EQ(parsed["useBW"], false);
    EXPECT_FLOAT_EQ(parsed["milkVol"].get<float>(), 281.5f);

    TBreedingValue fromTagged(nullptr), fromJSON(nullptr);
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    for (TBreedingValue* back : {&fromTagged, &fromJSON}) {
        EXPECT_EQ(basesOf(*back), basesOf(source));
        EXPECT_EQ(back->OldBW(), 123.5f);
        EXPECT_FALSE(back->UseBW());
        MemoryStream again;
        back->WriteStream2(again);
        // Writing the copy again and comparing bytes also covers whatever the single checks above
        // leave out.
        EXPECT_EQ(again.AsString(), tagged.AsString());
    }
}

}  // namespace
}  // namespace verdane::test
