#include "HelpTestSupport.h"
#include "controls/model/MenuPanelItem.h"
#include "screens/17-dialogs/help/FHelp.h"
#include "screens/17-dialogs/help/UHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// "group > topic = file" for every topic, in index order.
std::vector<std::string> helpIndexEntries(const THelpData& data) {
    std::vector<std::string> entries;
    for (int g = 0; g < data.Count(); ++g) {
        const THelpGroup& group = data.GetGroup(g);
        for (int t = 0; t < group.Count(); ++t)
            entries.push_back(group.Caption() + " > " + group.GetTopic(t).Caption() + " = " +
                              group.GetTopic(t).FileName());
    }
    return entries;
}

std::vector<std::string> menuCaptions(const TMenuPanel& panel) {
    std::vector<std::string> captions;
    for (int i = 0; i < panel.Count(); ++i) captions.push_back(panel.GetItem(i).Caption());
    return captions;
}

TEST(HelpIndex, LinesSplitAsCommaTextWithBlanksOutsideQuotes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"unquoted captions split at their blanks",
         "Cloud Farms,Create a farm,x.htm",
         {"Cloud > Farms = Create"}},
        {"quoted captions",
         "\"Cloud Farms\",\"Create a farm\",x.htm",
         {"Cloud Farms > Create a farm = x.htm"}},
        {"a doubled quote inside quotes",
         "\"The \"\"Farm\"\"\",Open,open.htm",
         {"The \"Farm\" > Open = open.htm"}},
        {"fewer than three fields skipped",
         "Cloud,Farms\r\nCloud,Open,open.htm",
         {"Cloud > Open = open.htm"}},
        {"first-seen order, a repeat only replaces the file",
         "B,One,1.htm\nA,Two,2.htm\nB,Three,3.htm\nB,One,1b.htm\nb,One,lower.htm",
         {"B > One = 1b.htm", "B > Three = 3.htm", "A > Two = 2.htm", "b > One = lower.htm"}},
        {"further fields ignored", "Cloud,Open,open.htm,extra", {"Cloud > Open = open.htm"}},
        {"Windows-1252 without a mark", "Caf\xE9,Open,open.htm", {"Caf\xC3\xA9 > Open = open.htm"}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9,Open,open.htm",
         {"Caf\xC3\xA9 > Open = open.htm"}},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "A\0,\0B\0,\0c\0.\0h\0t\0m\0",
                     20),
         {"A > B = c.htm"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        THelpData data;
        data.LoadIndexText(row.text);
        EXPECT_EQ(helpIndexEntries(data), row.entries);
    }
}

TEST(HelpIndex, FileNamesThatLeaveTheHelpFolderSkipTheLine) {
    const char* const unsafe[] = {"../x.htm", "sub/x.htm", "sub\\x.htm",
                                  "..",       "c:x.htm",   "x\x01.htm"};
    for (const char* name : unsafe) {
        SCOPED_TRACE(name);
        THelpData data;
        data.LoadIndexText(std::string("Cloud,Bad,\"") + name + "\"\nCloud,Good,good.htm");
        EXPECT_EQ(helpIndexEntries(data), (std::vector<std::string>{"Cloud > Good = good.htm"}));
    }
}

TEST(HelpIndex, LoadsIndexOfTheHelpModuleFolderAndAddressesPagesThere) {
    HelpWorld world;
    world.write("module/index.txt", "Cloud,Open,open.htm\n");
    THelpData data;
    data.LoadIndex();
    ASSERT_EQ(helpIndexEntries(data), (std::vector<std::string>{"Cloud > Open = open.htm"}));
    EXPECT_EQ(data.GetGroup(0).GetTopic(0).FilePath(),
              "file://" + world.moduleFolder() + "/open.htm");

    HelpWorld noDownload({}, false);
    data.LoadIndex();
    EXPECT_EQ(data.Count(), 0);
}

TEST(HelpIndex, FindsByExactCaptionToFileAndIgnoringCaseToGet) {
    THelpData data;
    data.LoadIndexText("Cloud,Open,open.htm\n");
    EXPECT_EQ(&data.FindOrCreateGroupByName("Cloud"), &data.GetGroup(0));
    EXPECT_EQ(data.GetGroupByName("CLOUD"), &data.GetGroup(0));
    EXPECT_EQ(data.GetTopicByName("oPEN"), &data.GetGroup(0).GetTopic(0));
    EXPECT_EQ(data.GetTopicByName("Close"), nullptr);
    data.FindOrCreateGroupByName("cloud");
    EXPECT_EQ(data.Count(), 2);
}

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        world.write("module/index.txt",
                    "\"Cloud Farms\",\"Create a farm\",create.htm\n"
                    "\"Cloud Farms\",\"Share\",share.htm\n"
                    "Files,\"Open a farm\",open.htm\n"
                    "Files,\"Save\",save.htm\n");
    }
    void wire(TfrmHelp& form) {
        form.Navigate = [this](const std::string& address) { navigated.push_back(address); };
        form.ShowWindow = [this] { ++shown; };
    }
    HelpWorld world;
    std::vector<std::string> navigated;
    int shown = 0;
};

TEST_F(HelpWindowTest, FilterShowsAMatchingGroupWholeAndOnlyMatchingTopicsElsewhere) {
    TfrmHelp form;
    wire(form);
    EXPECT_EQ(menuCaptions(form.MenuPanel1()), (std::vector<std::string>{"Cloud Farms", "Files"}));
    EXPECT_EQ(menuCaptions(form.MenuPanel2()),
              (std::vector<std::string>{"Create a farm", "Share"}));
    EXPECT_EQ(form.MenuPanel1().GetItem(1).ImageIndex(), 0);
    EXPECT_EQ(form.MenuPanel2().GetItem(1).ImageIndex(), 1);
    EXPECT_NE(form.MenuPanel1().Images(), nullptr);

    form.edtFilterChange("farm");
    EXPECT_TRUE(form.ClearButtonVisible());
    EXPECT_EQ(menuCaptions(form.MenuPanel2()),
              (std::vector<std::string>{"Create a farm", "Share"}));
    form.MenuPanel1().SelectByName("Files");
    EXPECT_EQ(menuCaptions(form.MenuPanel2()), (std::vector<std::string>{"Open a farm"}));
    EXPECT_EQ(navigated.back(), "file://" + world.moduleFolder() + "/open.htm");

    form.edtFilterChange("nothing like it");
    EXPECT_EQ(form.MenuPanel1().Count(), 0);
    EXPECT_EQ(form.MenuPanel2().Count(), 0);

    form.btnClearSearchClick();
    EXPECT_FALSE(form.ClearButtonVisible());
    EXPECT_EQ(form.MenuPanel1().Count(), 2);
}

TEST_F(HelpWindowTest, ShowTopicByNameIgnoresCaseAndShowsTheWindowOnlyWhenFound) {
    TfrmHelp form;
    wire(form);
    navigated.clear();
    form.ShowTopicByName("no such topic");
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(navigated.empty());

    form.ShowTopicByName("SAVE");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(navigated,
              (std::vector<std::string>{"file://" + world.moduleFolder() + "/save.htm"}));
    ASSERT_NE(form.MenuPanel1().FirstSelected(), nullptr);
    EXPECT_EQ(form.MenuPanel1().FirstSelected()->Caption(), "Files");
    ASSERT_NE(form.MenuPanel2().FirstSelected(), nullptr);
    EXPECT_EQ(form.MenuPanel2().FirstSelected()->Caption(), "Save");
}

}  // namespace
}  // namespace verdane::test
