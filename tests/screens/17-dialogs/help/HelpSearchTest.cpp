#include "../../../platform/ScratchFolder.h"
#include "screens/17-dialogs/help/UHelpSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

const std::string SearchPageHead =
    "<html><head><link rel=\"stylesheet\" href=\"vdnhlp.css\" type=\"text/css\"></head>";

TEST(HelpSearchPage, WritesTheEscapedTermAndQuotedLinksOfValidResults) {
    TSearchResultList results;
    results.SearchTerm = "a<b";
    TSearchResult& fat = results.Add();
    fat.Code = "x1";
    fat.Title = "Fat & Protein";
    results.Add().Title = "No code";
    results.Add().Code = "notitle";
    TSearchResult& evil = results.Add();
    evil.Code = "../evil";
    evil.Title = "Evil";
    TSearchResult& quoted = results.Add();
    quoted.Code = "x2\"onclick=\"y";
    quoted.Title = "Quoted";
    TSearchResult& accent = results.Add();
    accent.Code = "caf-e_2";
    accent.Title = "Caf\xC3\xA9 \"1\"";

    verdane::testing::ScratchFolder folder;
    const std::string file = folder / "search.htm";
    folder.write("search.htm",
                 "an older page, longer than the new one will be ... " + std::string(2000, 'x'));
    results.SaveAsHTML(file);
    EXPECT_EQ(verdane::testing::readFile(file),
              SearchPageHead +
                  "<body><h1>Search Results for a&lt;b</h1><ul>\r\r"
                  "<li><a href=\"x1.htm\">Fat &amp; Protein</a>\r\r"
                  "<li><a href=\"caf-e_2.htm\">Caf\xE9 &quot;1&quot;</a>\r\r"
                  "</ul></body></html>");
}

TEST(HelpSearchPage, AFailedSearchWritesOnlyTheHeading) {
    TSearchResultList results;
    results.SearchTerm = "grass";
    EXPECT_FALSE(results.Any());
    EXPECT_EQ(
        results.HTML(),
        SearchPageHead + "<body><h1>Search Results for grass</h1><ul>\r\r</ul></body></html>");
}

TEST(HelpSearchPage, OnlyLettersDigitsUnderscoreAndHyphenMakeACode) {
    struct Case {
        const char* code;
        bool safe;
    };
    const Case cases[] = {{"Milk_2-a", true},    {"", false},    {"a.b", false},
                          {"a/b", false},        {"a b", false}, {"a\"b", false},
                          {"caf\xC3\xA9", false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(IsSafeHelpPageCode(row.code), row.safe);
    }
}

}  // namespace
}  // namespace verdane::test
