#include "HelpTestSupport.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/CloudServices.h"
#include "screens/17-dialogs/help/FFrameHelp.h"

#include <gtest/gtest.h>

#include <functional>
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
    bool DownloadHelp() override {
        ++downloads;
        if (onDownload) onDownload();
        return true;
    }
    bool offline = false;
    std::vector<std::string> searched;
    int downloads = 0;
    std::function<void()> onDownload;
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
    world.write("bin/Help/index.htm", "<html></html>");
    pane.SetHelpPage("no such page");
    EXPECT_EQ(navigated, (std::vector<std::string>{world.programHelpFolder() + "/index.htm"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameHelpTest, WithEditHelpAMissingPageNamesThePathTried) {
    world.store().SetAsBool("EditHelp", true);
    world.write("bin/Help/index.htm", "<html></html>");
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
    world.write("bin/Help/index.htm", "<html></html>");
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

// No help pages anywhere: the pane shows no page but one line saying so and what to do;
// online it offers the download, which fetches the help and shows the page.
TEST_F(FrameHelpTest, WithoutHelpPagesOneLineSaysSoAndOnlineOffersTheDownload) {
    pane.SetHelpPage("index");
    EXPECT_FALSE(pane.PagesInstalled());
    EXPECT_TRUE(navigated.empty());
    EXPECT_FALSE(pane.DownloadVisible());
    EXPECT_EQ(pane.MissingText(),
              "No help pages are installed: they are fetched from the cloud service when the "
              "program starts online with a cloud account.");
    pane.btnDownloadClick();
    EXPECT_TRUE(navigated.empty());

    FakeHelpSearch service;
    service.onDownload = [this] { world.write("module/index.htm", "<html></html>"); };
    CloudServicesScope online(service);
    pane.SetHelpPage("index");
    EXPECT_TRUE(pane.DownloadVisible());
    EXPECT_EQ(pane.MissingText(),
              "No help pages are installed: click \"Download Help\" to fetch them from the cloud "
              "service.");
    EXPECT_TRUE(navigated.empty());
    pane.btnDownloadClick();
    EXPECT_EQ(service.downloads, 1);
    EXPECT_TRUE(pane.PagesInstalled());
    EXPECT_FALSE(pane.DownloadVisible());
    EXPECT_EQ(pane.MissingText(), "");
    EXPECT_EQ(navigated, (std::vector<std::string>{world.moduleFolder() + "/index.htm"}));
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
    world.write("bin/Help/index.htm", "<html></html>");
    pane.SetHelpPage("x");
    pane.btnIndexClick();
    ASSERT_FALSE(navigated.empty());
    EXPECT_EQ(navigated.back(), world.programHelpFolder() + "/index.htm");
}

}  // namespace
}  // namespace verdane::test
