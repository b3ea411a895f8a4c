#include "HelpTestSupport.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/CloudServices.h"
#include "screens/17-dialogs/help/FFrameHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// An online service that answers a fixed list of results.
class FakeHelpSearch final : public TCloudServices {
public:
    bool Offline() const override { return offline; }
    bool SearchOnServer(const std::string& text, TSearchResultList& results) override {
        searched.push_back(text);
        results.Clear();
        results.SearchTerm = text;
        TSearchResult& hit = results.Add();
        hit.Code = "milk";
        hit.Title = "Milk";
        return true;
    }
    bool offline = false;
    std::vector<std::string> searched;
};

class FrameHelpTest : public ::testing::Test {
protected:
    explicit FrameHelpTest(const std::string& machineIni = {}, bool hasModule = true)
        : world(machineIni, hasModule),
          notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        pane.Navigate = [this](const std::string& path) { navigated.push_back(path); };
        pane.OpenAddress = [this](const std::string& address) { opened.push_back(address); };
    }
    HelpWorld world;
    NotifyHandler notify;
    TFrameHelp pane;
    std::vector<std::string> navigated;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
};

TEST_F(FrameHelpTest, PagesComeFromTheHelpModuleWhenItHoldsTheIndexElseFromTheProgramFolder) {
    world.write("module/profit.htm", "<html></html>");
    world.write("bin/Help/profit.htm", "<html></html>");
    pane.SetHelpPage("profit");
    EXPECT_EQ(pane.HelpDir(), world.programHelpFolder());
    EXPECT_EQ(navigated.back(), world.programHelpFolder() + "/profit.htm");

    world.write("module/index.htm", "<html></html>");
    pane.SetHelpPage("profit");
    EXPECT_EQ(pane.HelpPage(), "profit");
    EXPECT_EQ(pane.HelpDir(), world.moduleFolder());
    EXPECT_EQ(navigated.back(), world.moduleFolder() + "/profit.htm");
}

TEST_F(FrameHelpTest, AMissingPageShowsTheIndexWithoutAMessage) {
    pane.SetHelpPage("no such page");
    EXPECT_EQ(navigated, (std::vector<std::string>{world.programHelpFolder() + "/index.htm"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameHelpTest, WithEditHelpAMissingPageNamesThePathTried) {
    world.store().SetAsBool("EditHelp", true);
    pane.SetHelpPage("no such page");
    EXPECT_EQ(messages, (std::vector<std::string>{"not found: " + world.programHelpFolder() +
                                                  "/no such page.htm"}));
    EXPECT_EQ(navigated, (std::vector<std::string>{world.programHelpFolder() + "/index.htm"}));
}

class FrameHelpOutsideTest : public FrameHelpTest {
protected:
    FrameHelpOutsideTest()
        : FrameHelpTest(
              "[GENERAL]\ntaxval=https://tax.example.org/values\n"
              "nzdusd=file:///tmp/rates.exe\n") {}
};

TEST_F(FrameHelpOutsideTest, OutsideNamesOpenTheirConfiguredWebAddressOnly) {
    pane.SetHelpPage("TAXVAL");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://tax.example.org/values"}));
    EXPECT_TRUE(navigated.empty());

    // Not a web address, or none configured: treated as a missing page.
    pane.SetHelpPage("NZDUSD");
    pane.SetHelpPage("BRLUSD");
    pane.SetHelpPage("taxval");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(navigated.size(), 3u);
}

TEST_F(FrameHelpTest, OfflineHidesTheSearch) {
    pane.SetHelpPage("index");
    pane.edtSearchChange("milk");
    EXPECT_FALSE(pane.SearchFieldVisible());
    EXPECT_FALSE(pane.SearchActiveVisible());
    EXPECT_FALSE(pane.SearchInactiveVisible());
}

TEST_F(FrameHelpTest, OnlineTheActiveSearchNeedsANonBlankTextAndEnterSearches) {
    FakeHelpSearch service;
    CloudServicesScope online(service);
    world.write("module/index.htm", "<html></html>");
    pane.SetHelpPage("index");
    EXPECT_TRUE(pane.SearchFieldVisible());
    EXPECT_TRUE(pane.SearchInactiveVisible());

    pane.edtSearchChange("   ");
    EXPECT_FALSE(pane.SearchActiveVisible());
    EXPECT_TRUE(pane.SearchInactiveVisible());
    pane.edtSearchKeyDown(VK_RETURN);
    EXPECT_TRUE(service.searched.empty());

    pane.edtSearchChange(" milk ");
    EXPECT_TRUE(pane.SearchActiveVisible());
    EXPECT_FALSE(pane.SearchInactiveVisible());
    pane.edtSearchKeyDown(VK_TAB);
    EXPECT_TRUE(service.searched.empty());
    pane.edtSearchKeyDown(VK_RETURN);
    EXPECT_EQ(service.searched, (std::vector<std::string>{" milk "}));
    const std::string page = world.moduleFolder() + "/search.htm";
    EXPECT_EQ(navigated.back(), page);
    const std::optional<std::string> written = verdane::testing::readFile(page);
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("<li><a href=\"milk.htm\">Milk</a>"), std::string::npos);
}

TEST_F(FrameHelpTest, HistoryAndTitleChooseTheToolbarLooks) {
    struct Step {
        int command;
        bool enabled;
        const char* title;
        bool back;
        bool forward;
        bool index;
    };
    const Step steps[] = {
        {TFrameHelp::NavigateBack, true, "Profit and loss", true, false, true},
        {TFrameHelp::NavigateForward, true, "Help index", true, true, false},
        {TFrameHelp::NavigateBack, false, "Index", false, true, true},
        {TFrameHelp::NavigateForward, false, "reindexing", false, false, false},
        {3, true, "Milk", false, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        pane.WebBrowser1CommandStateChange(step.command, step.enabled, step.title);
        EXPECT_EQ(pane.BackActive(), step.back);
        EXPECT_EQ(pane.ForwardActive(), step.forward);
        EXPECT_EQ(pane.IndexActive(), step.index);
    }
    pane.SetHelpPage("x");
    pane.btnIndexClick();
    EXPECT_EQ(navigated.back(), world.programHelpFolder() + "/index.htm");
}

TEST(HelpFooter, HoursGoFirstThenTheNameAndTheNumberStays) {
    struct Case {
        const char* name;
        int width;
        bool nameVisible;
        bool hoursVisible;
    };
    // Texts of 100, 80 and 60 pixels: all need 240 + 30, name and number 180 + 30.
    const Case cases[] = {{"room for all", 270, true, true},
                          {"one short of all", 269, true, false},
                          {"room for name and number", 210, true, false},
                          {"number only", 209, false, false},
                          {"very narrow", 10, false, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const THelpFooterLayout layout = HelpFooterLayout(row.width, 100, 80, 60);
        EXPECT_EQ(layout.NameVisible, row.nameVisible);
        EXPECT_TRUE(layout.PhoneVisible);
        EXPECT_EQ(layout.HoursVisible, row.hoursVisible);
    }
}

}  // namespace
}  // namespace verdane::test
