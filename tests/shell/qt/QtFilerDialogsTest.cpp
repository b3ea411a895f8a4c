/*
 * Checks by table how a bar-separated filter string of labels and patterns becomes a list of Qt
 * name filters.
 */
#include "shell/qt/QtFilerDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The pattern half decides what stands in the brackets: semicolons become spaces, `*.*` becomes
// `*`, and a pattern list already in the label isn't repeated. An empty string gives an empty
// list.
TEST(QtFilerDialogs, FiltersBecomeQtNameFilters) {
    const struct {
        const char* filter;
        std::vector<std::string> expected;
    } cases[] = {
        {"Verdane File (*.vdnd)|*.vdnd", {"Verdane File (*.vdnd)"}},
        {"Verdane Dairy files (*.vdnd;*.brkd;*.vdndi)|*.vdnd;*.brkd;*.vdndi",
         {"Verdane Dairy files (*.vdnd *.brkd *.vdndi)"}},
        {"JSON files|*.json", {"JSON files (*.json)"}},
        {"All files|*.*", {"All files (*)"}},
        {"Zipped JSON files|*.json.zip|All files|*.*",
         {"Zipped JSON files (*.json.zip)", "All files (*)"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(QtNameFilters(c.filter), c.expected);
    }
}

}  // namespace
}  // namespace verdane::test
