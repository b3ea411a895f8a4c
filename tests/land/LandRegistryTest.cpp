#include "../farm/RegistryCheck.h"
#include "LandTestSupport.h"
#include "land/FeedWedge.h"
#include "land/GrazingRecord.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "land/WedgeMob.h"

#include <gtest/gtest.h>

#include <utility>

namespace verdane::test {
namespace {

TEST(LandRegistry, GrowthCurveClassesAreWellFormed) {
    ScratchSettings settings;
    const std::pair<const ClassInfo*, char> classes[] = {{&TPastureSite::Info, '\0'},
                                                         {&TPastureSiteList::Info, '\0'},
                                                         {&TPastureLibrary::Info, '\0'}};
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
    EXPECT_EQ(TPastureSiteList(nullptr).ItemClass(), &TPastureSite::Info);
}

TEST(LandRegistry, FeedWedgeClassesAreWellFormed) {
    ScratchSettings settings;
    const std::pair<const ClassInfo*, char> classes[] = {
        {&TFeedWedge::Info, '\0'},         {&TWedgeMob::Info, '\0'},
        {&TWedgeSubMob::Info, 'S'},        {&TGrazingRecord::Info, '\0'},
        {&TGrazingRecordList::Info, '\0'}, {&TGrazingPaddock::Info, '\0'},
        {&TGrazingPaddockList::Info, '\0'}};
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
    EXPECT_EQ(TGrazingRecordList(nullptr).ItemClass(), &TGrazingRecord::Info);
    EXPECT_EQ(TGrazingPaddockList(nullptr).ItemClass(), &TGrazingPaddock::Info);
    ResetWedgeView();
}

}  // namespace
}  // namespace verdane::test
