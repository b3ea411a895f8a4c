// Golden page dumps: every page whose screen is registered, dumped as the console's report action
// writes it, for the objects of each standard farm, against
// tests/data/pages/<farm>/<page>-<object>.txt. Each page is dumped on a copy of the farm made
// for it alone, so that a golden file changes only when its page does. A page with a screen and
// no golden file fails, and so does a golden file no dump matches. scripts/regenerate-page-dumps
// writes them anew (VERDANE_REGENERATE_PAGES=1). The pages of a farm are split into groups, one
// test each, so that the tests run side by side.
#include "StandardFarmPages.h"
#include "platform/rtl/FileIO.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

constexpr int PageGroups = 4;

bool regenerating() {
    const char* mode = std::getenv("VERDANE_REGENERATE_PAGES");
    return mode != nullptr && *mode != '\0';
}

// The group of the page at index of count pages in name order: runs of neighbours.
int groupOf(std::size_t index, std::size_t count) {
    return static_cast<int>(index * PageGroups / count);
}

// The page whose stem a golden file name begins with (the object names are "farm", "plan",
// "enterpriseN" and "enterpriseN-mobM"); nullopt for a file no page names.
std::optional<std::size_t> pageOfFile(const std::string& file,
                                      const std::vector<std::string>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string stem = fileStem(pages[i]) + "-";
        if (file.compare(0, stem.size(), stem) != 0) continue;
        std::string object = file.substr(stem.size());
        if (object.size() < 4 || object.compare(object.size() - 4, 4, ".txt") != 0) continue;
        object.resize(object.size() - 4);
        const auto isNumber = [](std::string_view text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        const std::string_view name = object;
        const std::size_t mob = name.find("-mob");
        const std::string_view enterprise = name.substr(0, mob);
        const bool isEnterprise =
            enterprise.rfind("enterprise", 0) == 0 && isNumber(enterprise.substr(10));
        const bool isMobOrNone = mob == std::string_view::npos || isNumber(name.substr(mob + 4));
        if (object == "farm" || object == "plan" || (isEnterprise && isMobOrNone)) return i;
    }
    return std::nullopt;
}

using GoldenParam = std::tuple<StandardFarm, int>;

class PageGoldenTest : public ::testing::TestWithParam<GoldenParam> {
protected:
    PageDumpEnvironment m_environment;
};

TEST_P(PageGoldenTest, EveryPageWithAScreenDumpsAsItsGoldenFile) {
    const StandardFarm& standard = std::get<0>(GetParam());
    const int group = std::get<1>(GetParam());
    const std::filesystem::path folder = goldenFolder(standard);
    const std::vector<std::string> pages = pagesWithAScreen();
    ASSERT_FALSE(pages.empty());
    std::set<std::string> written;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (groupOf(p, pages.size()) != group) continue;
        StandardFarmCopy copy(standard);
        for (const auto& [file, text] : dumpPages(copy.farm(), {pages[p]})) {
            written.insert(file);
            SCOPED_TRACE(file);
            if (regenerating()) {
                std::filesystem::create_directories(folder);
                WriteFileAtomically((folder / file).string(), text);
            }
            const auto expected = testing::readFile((folder / file).string());
            ASSERT_TRUE(expected) << "no golden file: run scripts/regenerate-page-dumps";
            EXPECT_EQ(text, *expected);
        }
    }
    EXPECT_FALSE(written.empty());
    // Every golden file of the group's pages is a dump they make; the first group answers for
    // the files of no page.
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            const std::optional<std::size_t> page = pageOfFile(file, pages);
            const int owner = page ? groupOf(*page, pages.size()) : 0;
            if (owner != group || written.count(file) != 0) continue;
            if (regenerating())
                std::filesystem::remove(entry.path());
            else
                ADD_FAILURE() << "no page dumps as " << file;
        }
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, PageGoldenTest,
                         ::testing::Combine(::testing::ValuesIn(StandardFarms),
                                            ::testing::Range(0, PageGroups)),
                         [](const ::testing::TestParamInfo<GoldenParam>& info) {
                             return testNameOf(std::get<0>(info.param)) + "_pages" +
                                    std::to_string(std::get<1>(info.param) + 1);
                         });

// The README's list of pages with a screen, one line a page: its name and the classes of its rows
// with the objects they are for, those without a screen yet marked so.
std::string pagesWithAScreenText() {
    std::string text;
    const std::vector<std::string> pages = pagesWithAScreen();
    for (const std::string& page : pages) {
        text += "- \"" + page + "\":";
        const char* separator = " ";
        for (const TPageTableRow& row : PageTableRows()) {
            if (row.Name != page) continue;
            const TFrameDisplayClass* viewClass = FindFrameDisplayClass(row.ClassName);
            text += separator + std::string("`") + std::string(row.ClassName) + "`";
            std::string notes = row.IsConditional ? row.Objects : "";
            if (!viewClass || !viewClass->Create)
                notes += notes.empty() ? "no screen yet" : ", no screen yet";
            if (!notes.empty()) text += " (" + notes + ")";
            separator = ", ";
        }
        text += "\n";
    }
    return text;
}

TEST(PagesWithAScreen, TheReadmeListsThePagesWithAScreen) {
    const std::string readme = std::string(VERDANE_TEST_DATA) + "/../../README.md";
    const std::optional<std::string> content = testing::readFile(readme);
    ASSERT_TRUE(content);
    const std::string begin = "<!-- pages with a screen: begin -->\n";
    const std::string end = "<!-- pages with a screen: end -->";
    const std::size_t from = content->find(begin);
    const std::size_t to = content->find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    ASSERT_LT(from, to);
    const std::size_t listStart = from + begin.size();
    const std::string list = pagesWithAScreenText();
    if (regenerating()) {
        WriteFileAtomically(readme, content->substr(0, listStart) + list + content->substr(to));
        return;
    }
    EXPECT_EQ(content->substr(listStart, to - listStart), list)
        << "run scripts/regenerate-page-dumps";
}

TEST(PageGoldenFileNames, PageNamesMakeDistinctStems) {
    EXPECT_EQ(fileStem("profit & loss"), "profit-loss");
    EXPECT_EQ(fileStem("profit & loss "), "profit-loss_");
    EXPECT_EQ(fileStem("cover   "), "cover___");
    EXPECT_EQ(fileStem("zevare - year summary"), "zevare-year-summary");
    std::set<std::string> stems;
    for (const TPageTableRow& row : PageTableRows()) stems.insert(fileStem(row.Name));
    std::set<std::string_view> names;
    for (const TPageTableRow& row : PageTableRows()) names.insert(row.Name);
    EXPECT_EQ(stems.size(), names.size());
}

TEST(PageGoldenFileNames, AGoldenFileNamesItsPageAndAnObjectOfTheFarm) {
    const std::vector<std::string> pages{"cover", "cover ", "profit & loss"};
    EXPECT_EQ(pageOfFile("cover-farm.txt", pages), 0u);
    EXPECT_EQ(pageOfFile("cover_-enterprise1-mob12.txt", pages), 1u);
    EXPECT_EQ(pageOfFile("profit-loss-enterprise2.txt", pages), 2u);
    EXPECT_EQ(pageOfFile("cover-paddock.txt", pages), std::nullopt);
    EXPECT_EQ(pageOfFile("cover-enterprise1-mob.txt", pages), std::nullopt);
    EXPECT_EQ(pageOfFile("profit-farm.txt", pages), std::nullopt);
}

}  // namespace
}  // namespace verdane::test
