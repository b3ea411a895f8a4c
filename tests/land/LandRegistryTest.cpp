/*
 * Checks that the pasture site and grazing lists name the class of the items they make, by
 * comparing ItemClass with the address of that class's Info.
 */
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

TEST(LandRegistry, TheSiteListMakesSites) {
    ScratchSettings settings;
    // A list without an owner is enough to ask for its class.
    EXPECT_EQ(TPastureSiteList(nullptr).ItemClass(), &TPastureSite::Info);
}

TEST(LandRegistry, TheGrazingListsMakeTheirItems) {
    ScratchSettings settings;
    EXPECT_EQ(TGrazingRecordList(nullptr).ItemClass(), &TGrazingRecord::Info);
    EXPECT_EQ(TGrazingPaddockList(nullptr).ItemClass(), &TGrazingPaddock::Info);
    ResetWedgeView();
}

}  // namespace
}  // namespace verdane::test
