/*
 * Pins the defaults of the program-wide model settings, and the ways they are changed, restored
 * and reset. Numeric settings live in one shared object that ResetZevareState() returns to its
 * defaults, while the fast-track and caching switches are read from whichever settings store is in
 * force. Guards undo a change when their scope ends, so the checks after a closing brace are the
 * ones that prove the restoring.
 */
#include "dairy/ZevareSettings.h"

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "DairyTestSupport.h"
#include "dairy/DayLengthCache.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class ZevareSettingsTest : public ZevareTest {};

TEST_F(ZevareSettingsTest, Defaults) {
    const TZevareSettings& s = ZevareSettings();
    EXPECT_TRUE(s.NewKgMethod);
    EXPECT_EQ(s.BCSMinLwt, 350.0f);
    EXPECT_EQ(s.ColostrumFactor, 0.7f);
    EXPECT_EQ(s.MinBWG, -0.5f);
    EXPECT_EQ(s.MinBCS, 3.5f);
    EXPECT_EQ(s.AutBCS, 0.5f);
    EXPECT_EQ(s.AutYld, -20.0f);
    EXPECT_EQ(s.A0Coeff, 2e10f);
    EXPECT_EQ(s.ResidualEnergy, 1);
    EXPECT_EQ(s.SolverMethod, 1);
    EXPECT_EQ(s.SolverPrecision, 1.0f);
    EXPECT_EQ(s.SolverPrecisionMS, 0.001f);
    EXPECT_EQ(s.MinAllow, 0.1f);
    EXPECT_EQ(s.MaxAllow, 1000.0f);
    EXPECT_EQ(s.LastAllow, 0.0f);
    EXPECT_EQ(s.ZevareRuns, 0);
    EXPECT_EQ(s.LactDayOverride, 0);
    EXPECT_EQ(s.TimestepDays, 4);
    EXPECT_TRUE(s.UseFeedSubstitution);
    EXPECT_FALSE(ZevareFastTrack());
    EXPECT_FALSE(ZevareCaching());
}

TEST_F(ZevareSettingsTest, GuardRestoresEverySetting) {
    {
        // Must exist before the first write below, since it brings back the values found when it
        // was made.
        const ZevareSettingsGuard guard;
        ZevareSettings().LastAllow = 12.0f;
        ZevareSettings().ZevareRuns = 7;
        ZevareSettings().MinBCS = 3.0f;
        ZevareSettings().UseFeedSubstitution = false;
    }
    EXPECT_TRUE(ZevareSettings().UseFeedSubstitution);
    EXPECT_EQ(ZevareSettings().LastAllow, 0.0f);
    EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    EXPECT_EQ(ZevareSettings().MinBCS, 3.5f);
}

TEST_F(ZevareSettingsTest, ATimeStepBelowOneDayIsRaisedToOne) {
    const ZevareSettingsGuard guard;
    struct Row {
        std::int32_t entered;
        std::int32_t kept;
    };
    // Goes through SetTimestepDays(), which does the raising: 0 and -3 both end as 1, while 1
    // itself is kept.
    for (const Row row : {Row{7, 7}, Row{1, 1}, Row{0, 1}, Row{-3, 1}}) {
        SCOPED_TRACE(row.entered);
        SetTimestepDays(row.entered);
        EXPECT_EQ(ZevareSettings().TimestepDays, row.kept);
    }
    ResetZevareState();
    EXPECT_EQ(ZevareSettings().TimestepDays, 4);
}

TEST_F(ZevareSettingsTest, ResetEmptiesTheDayLengthCache) {
    DayLengthCache().SetLatitude(38.0f);
    DayLengthCache().GetDayLength(10);
    ZevareSettings().LactDayOverride = 5;
    ResetZevareState();
    EXPECT_EQ(DayLengthCache().Latitude(), 0.0f);
    EXPECT_EQ(ZevareSettings().LactDayOverride, 0);
}

TEST_F(ZevareSettingsTest, SwitchesComeFromTheSettingsStore) {
    settingsStore().SetAsBool("FastTrack", true);
    EXPECT_TRUE(ZevareFastTrack());
    EXPECT_FALSE(ZevareCaching());
    settingsStore().SetAsBool("ZevareCache", true);
    EXPECT_TRUE(ZevareCaching());
    {
        // Overrides the true held in the store. The nested guard ends first and must bring back
        // this guard's false, not the store's value; the caching switch stays untouched
        // throughout.
        const ZevareSwitchGuard off(ZevareSwitchGuard::Switch::FastTrack, false);
        EXPECT_FALSE(ZevareFastTrack());
        {
            const ZevareSwitchGuard on(ZevareSwitchGuard::Switch::FastTrack, true);
            EXPECT_TRUE(ZevareFastTrack());
        }
        EXPECT_FALSE(ZevareFastTrack());
        EXPECT_TRUE(ZevareCaching());
    }
    EXPECT_TRUE(ZevareFastTrack());
}

// The switches are kept between solves: a change read after a first read, and another store
// put in force, must still be seen at once.
TEST_F(ZevareSettingsTest, SwitchesFollowTheStoreAfterAFirstRead) {
    EXPECT_FALSE(ZevareFastTrack());
    EXPECT_FALSE(ZevareCaching());
    settingsStore().SetAsBool("FastTrack", true);
    EXPECT_TRUE(ZevareFastTrack());
    EXPECT_FALSE(ZevareCaching());
    settingsStore().Toggle("ZevareCache");
    EXPECT_TRUE(ZevareCaching());
    {
        verdane::testing::ScratchFolder folder;
        folder.makeFolder("app");
        // A fresh store without either switch, so both must read false although the first store
        // has both on. A value remembered from that store would show up here.
        TVerdanePersist other(folder / "app", folder / "exe",
                              std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
        // Declared after the store and its folder, so it is destroyed first and the override ends
        // while both still exist.
        const VerdanePersistOverride scope(other);
        EXPECT_FALSE(ZevareFastTrack());
        EXPECT_FALSE(ZevareCaching());
        other.SetAsBool("ZevareCache", true);
        EXPECT_TRUE(ZevareCaching());
    }
    EXPECT_TRUE(ZevareFastTrack());
    // A write after the override has ended must reach the first store and be seen again at once.
    settingsStore().SetAsBool("FastTrack", false);
    EXPECT_FALSE(ZevareFastTrack());
}

}  // namespace
}  // namespace verdane::test
