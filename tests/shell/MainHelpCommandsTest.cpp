/*
 * Checks that the help commands keep the pane, the splitter and the help button in step while they
 * pick a page and show or hide the pane. The page comes from the shown view, from the caller, or
 * is "index" when there is no view. Asking again for the page on show hides the pane, so the
 * outcome of a call depends on the calls before it.
 */
#include "shell/MainHelpCommands.h"

#include "MainCommandTestSupport.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A view whose help page is fixed.
class HelpPageView : public CountingView {
public:
    std::string HelpPage() const override { return "cover"; }
};

class MainHelpCommandsTest : public MainCommandTest {
protected:
    MainHelpCommandsTest() { site.pane = &pane; }

    // Pane, splitter and button agree, and the pane shows or not as expected.
    void expectShown(bool shown) {
        EXPECT_EQ(pane.visible, shown);
        EXPECT_EQ(site.splitterVisible, shown);
        EXPECT_EQ(site.helpButtonDown, shown);
    }

    FakeHelpPane pane;
    TMainHelpCommands commands{site};
};

TEST_F(MainHelpCommandsTest, F1WithNoViewShowsTheIndexAndAgainHidesThePane) {
    commands.btnHelpClick();
    expectShown(true);
    EXPECT_EQ(pane.page, "index");
    commands.btnHelpClick();
    expectShown(false);
    // The help button writes no log line, whereas `ToggleHelpPanel` logs one on each call.
    EXPECT_TRUE(logged().empty());
}

TEST_F(MainHelpCommandsTest, TheHelpButtonShowsTheShownViewsPage) {
    HelpPageView view;
    site.view = &view;
    commands.btnHelpClick();
    expectShown(true);
    EXPECT_EQ(pane.page, "cover");
}

TEST_F(MainHelpCommandsTest, AViewAskingTwiceForOnePageShowsThenHidesThePane) {
    commands.ToggleHelpPanel("cover");
    expectShown(true);
    EXPECT_EQ(pane.page, "cover");
    commands.ToggleHelpPanel("cover");
    expectShown(false);
    // The line reads "Show Help" both times, even though the second call hides the pane.
    EXPECT_EQ(logged(), (std::vector<std::string>{"Show Help", "Show Help"}));

    // Another page on a shown pane changes the page and keeps the pane.
    commands.ToggleHelpPanel("cover");
    commands.LearnMoreClick();
    expectShown(true);
    EXPECT_EQ(pane.page, "unstable");
}

TEST_F(MainHelpCommandsTest, ShowHelpPageWithAlwaysShowOnlyChangesThePageOfAShownPane) {
    commands.ShowHelpPage("cover", true);
    expectShown(true);
    EXPECT_EQ(pane.page, "cover");
    commands.ShowHelpPage("mating", true);
    expectShown(true);
    EXPECT_EQ(pane.page, "mating");
    // With false the call flips the pane whatever the page: "calving" hides it although "mating"
    // was on show, and "feeds" shows it again. The page is changed even while the pane is being
    // hidden.
    commands.ShowHelpPage("calving", false);
    expectShown(false);
    EXPECT_EQ(pane.page, "calving");
    commands.ShowHelpPage("feeds", false);
    expectShown(true);
    EXPECT_EQ(pane.page, "feeds");
}

TEST_F(MainHelpCommandsTest, ThePanesCloseButtonLogsAndHides) {
    commands.btnHelpClick();
    commands.btnHelpCloseClick();
    expectShown(false);
    EXPECT_EQ(logged(), (std::vector<std::string>{"Hide Help"}));
}

TEST_F(MainHelpCommandsTest, WithoutAPaneNothingHappens) {
    // With no pane each command must return before it moves the splitter or the button.
    site.pane = nullptr;
    commands.btnHelpClick();
    commands.ShowHelpPage("cover", true);
    commands.ToggleHelpPanel("cover");
    EXPECT_FALSE(site.splitterVisible);
    EXPECT_FALSE(site.helpButtonDown);
}

}  // namespace
}  // namespace verdane::test
