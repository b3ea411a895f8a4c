/*
 * Checks, by comparing addresses, that a decay list and a constraint list built on a null pointer
 * each report their own record class.
 */
#include "../farm/FarmTestSupport.h"
#include "farm/Farm.h"
#include "pasture/ConstraintList.h"
#include "pasture/DecayList.h"

#include <gtest/gtest.h>

#include <utility>

namespace verdane::test {
namespace {

TEST(PastureRegistry, ListsMakeTheirItemClasses) {
    ScratchSettings settings;
    EXPECT_EQ(TDecayList(nullptr).ItemClass(), &TDecayRecord::Info);
    EXPECT_EQ(TConstraintList(nullptr).ItemClass(), &TConstraint::Info);
}

}  // namespace
}  // namespace verdane::test
