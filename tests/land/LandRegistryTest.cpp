#include "../farm/RegistryCheck.h"
#include "LandTestSupport.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"

#include <gtest/gtest.h>

#include <utility>

namespace verdane::test {
namespace {

TEST(LandRegistry, GrowthCurveClassesAreWellFormed) {
    CleanProcessState clean;
    ScratchSettings settings;
    const std::pair<const ClassInfo*, char> classes[] = {{&TPastureSite::Info, '\0'},
                                                         {&TPastureSiteList::Info, '\0'},
                                                         {&TPastureLibrary::Info, '\0'}};
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
    EXPECT_EQ(TPastureSiteList(nullptr).ItemClass(), &TPastureSite::Info);
}

}  // namespace
}  // namespace verdane::test
