#include "shell/ShowHide.h"

#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class ShowHideTest : public ShellTest {
protected:
    ShowHideTest() {
        switches.SetActive(true);
        switches.OnChange = [this](TShowHide& sender) {
            EXPECT_EQ(&sender, &switches);
            ++changes;
        };
    }
    TShowHide switches;
    int changes = 0;
};

TEST_F(ShowHideTest, HidingBothPartsTurnsTheCommandIntoShow) {
    EXPECT_EQ(switches.ButtonCaption(), "Hide");
    switches.Plot().Hide();
    EXPECT_TRUE(switches.HideMode());
    EXPECT_EQ(switches.ButtonCaption(), "Hide");
    EXPECT_TRUE(switches.Any());
    // The common command acts on the part still shown.
    EXPECT_FALSE(switches.Plot().Enabled());
    EXPECT_TRUE(switches.Table().Enabled());

    switches.Table().Hide();
    EXPECT_FALSE(switches.HideMode());
    EXPECT_EQ(switches.ButtonCaption(), "Show");
    EXPECT_FALSE(switches.Any());
    EXPECT_TRUE(switches.Plot().Enabled());

    switches.ShowHideAll();
    EXPECT_TRUE(switches.Plot().Visible());
    EXPECT_TRUE(switches.Table().Visible());
    EXPECT_TRUE(switches.HideMode());
    EXPECT_EQ(changes, 3);
}

TEST_F(ShowHideTest, InactiveSwitchesReadAsShownAndSaveNothing) {
    switches.HideAll();
    switches.SetActive(false);
    EXPECT_TRUE(switches.Plot().Visible());
    EXPECT_FALSE(switches.Table().Hidden());
    EXPECT_TRUE(switches.Any());
    switches.SaveToPersist("prod");
    EXPECT_FALSE(VerdanePersist().GetAsBool("prodhideplot"));
    EXPECT_FALSE(VerdanePersist().GetAsBool("prodhidetable"));
}

TEST_F(ShowHideTest, ToggleTwiceFiresTwiceAndAnUnchangedWriteFiresNothing) {
    switches.Plot().Toggle();
    switches.Plot().Toggle();
    EXPECT_EQ(changes, 2);
    switches.Table().SetVisible(true);
    switches.UpdateMode();
    switches.ShowAll();
    EXPECT_EQ(changes, 2);
}

TEST_F(ShowHideTest, SwitchesAreKeptUnderTheViewKey) {
    switches.Plot().Hide();
    switches.SaveToPersist("prod");
    EXPECT_TRUE(VerdanePersist().GetAsBool("prodhideplot"));
    EXPECT_FALSE(VerdanePersist().GetAsBool("prodhidetable"));
    EXPECT_FALSE(VerdanePersist().GetAsBool("coverhideplot"));

    // Loading sets the switches whatever Active is, and neither updates the mode nor fires.
    TShowHide loaded;
    int loadedChanges = 0;
    loaded.OnChange = [&](TShowHide&) { ++loadedChanges; };
    VerdanePersist().SetAsBool("prodhidetable", true);
    loaded.LoadFromPersist("prod");
    EXPECT_EQ(loadedChanges, 0);
    EXPECT_TRUE(loaded.HideMode());
    loaded.SetActive(true);
    EXPECT_TRUE(loaded.Plot().Hidden());
    EXPECT_TRUE(loaded.Table().Hidden());
}

}  // namespace
}  // namespace verdane::test
