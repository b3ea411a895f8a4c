/*
 * Runs a table of typed strings through thousandsReformat and compares each result with the
 * expected text; input with a sign, a point, a letter or sixteen digits comes back unchanged.
 */
#include "grid/TypedNumber.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(ThousandsReformat, RewritesOnlyPlainWholeNumbersOfFourCharactersOrMore) {
    struct Row {
        const char* typed;
        const char* shown;
    };
    // Commas already typed are dropped before grouping, so "1,2345" becomes "12,345".
    const Row rows[] = {
        {"1234", "1,234"},
        {"12345", "12,345"},
        {"12,345", "12,345"},
        {"1,2345", "12,345"},
        {"123", "123"},
        {"-1234", "-1234"},
        {"1234.5", "1234.5"},
        {"12a4", "12a4"},
        {"0012", "12"},
        {",,,,", ",,,,"},
        {"", ""},
        {"1234567890123456", "1234567890123456"},
        {"123456789012345", "123,456,789,012,345"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(thousandsReformat(row.typed), row.shown);
    }
}

}  // namespace
}  // namespace verdane
