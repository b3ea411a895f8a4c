#include "screens/20-dairy/SubstitutedPastureIntake.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// 12 kg DM pasture for a 500 kg cow on day 100, 2 kg DM more supplement eaten, 4 kg DM in all,
// pasture of 11.5 MJ ME per kg DM, a Friesian without a milk-volume breeding value.
TSubstitutionInputs baseCase() {
    TSubstitutionInputs inputs;
    inputs.Breed = TBreedType::brFriesian1;
    inputs.LW = 500;
    inputs.P = 12;
    inputs.I = 2;
    inputs.S = 4;
    inputs.L = 100;
    inputs.MD = 11.5f;
    inputs.BV = 0;
    return inputs;
}

TEST(SubstitutedPastureIntake, ReplacesARateOfPasturePerExtraSupplement) {
    struct Row {
        std::string name;
        TSubstitutionInputs inputs;
        float rate;
        float pasture;
    };
    const auto with = [](auto change) {
        TSubstitutionInputs inputs = baseCase();
        change(inputs);
        return inputs;
    };
    const auto bred = [&](TBreedType breed) {
        return with([breed](TSubstitutionInputs& in) {
            in.Breed = breed;
            in.BV = 100;
        });
    };
    const Row rows[] = {
        {"late lactation", baseCase(), 0.2396f, 11.5208f},
        // Before day 40 t is 0.235 r and the early-lactation term o is added.
        {"day 30", with([](TSubstitutionInputs& in) { in.L = 30; }), 0.146898f, 11.706203f},
        {"Friesian with a breeding value", bred(TBreedType::brFriesian1), 0.2135f, 11.573f},
        {"Jersey", bred(TBreedType::brJersey1), 0.2053f, 11.5894f},
        {"Kiwi cross", bred(TBreedType::brKiwiX), 0.1944f, 11.6112f},
        {"Friesian cross", bred(TBreedType::brFriesianX), 0.2040f, 11.5920f},
        {"Jersey cross", bred(TBreedType::brJerseyX), 0.2048f, 11.5904f},
        {"Ayrshire", bred(TBreedType::brAyrshire), 0.2601f, 11.4798f},
        {"other dairy", bred(TBreedType::brOtherDairy), 0.2601f, 11.4798f},
        {"any other breed", bred(TBreedType::brJersey), 0.2135f, 11.573f},
        // Poor, light pasture: A would be negative and is held at 0, so pasture stays.
        {"held at 0", with([](TSubstitutionInputs& in) {
             in.P = 2;
             in.S = 0;
             in.MD = 9;
         }),
         0.0f, 2.0f},
        // Much supplement: A would pass 1 and is held there, each kg replacing one of pasture.
        {"held at 1", with([](TSubstitutionInputs& in) { in.S = 30; }), 1.0f, 10.0f},
        // Without a live weight the pasture share of it counts as 0.
        {"no live weight", with([](TSubstitutionInputs& in) { in.LW = 0; }), 0.0f, 12.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(SubstitutionRate(row.inputs), row.rate, 5e-5);
        EXPECT_NEAR(SubstitutedPastureIntake(row.inputs), row.pasture, 5e-5);
    }
}

}  // namespace
}  // namespace verdane::test
