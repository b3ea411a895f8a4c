#include "../farm/FarmTestSupport.h"
#include "../farm/RegistryCheck.h"
#include "farm/Farm.h"
#include "pasture/ConstraintList.h"
#include "pasture/DecayList.h"

#include <gtest/gtest.h>

#include <utility>

namespace verdane::test {
namespace {

TEST(PastureRegistry, StoredPastureClassesAreWellFormed) {
    ScratchSettings settings;
    const std::pair<const ClassInfo*, char> classes[] = {
        {&TDecayRecord::Info, '\0'}, {&TDecayList::Info, '\0'}, {&TConstraint::Info, '\0'}};
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
    EXPECT_EQ(TDecayList(nullptr).ItemClass(), &TDecayRecord::Info);
    EXPECT_EQ(TConstraintList(nullptr).ItemClass(), &TConstraint::Info);
}

}  // namespace
}  // namespace verdane::test
