/*
 * Checks AutoCapitalize row by row: an ASCII letter becomes a capital at the start or after a byte
 * that is no ASCII letter or digit, while capitals already there stay.
 */
#include "controls/model/TextField.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(AutoCapitalize, CapitalisesAfterEveryNonAsciiLetterOrDigit) {
    struct Row {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"new zealand-north", "New Zealand-North"},
        {"", ""},
        {"3rd paddock", "3rd Paddock"},
        {"a1b c_d", "A1b C_D"},
        {"o'neil's", "O'Neil'S"},
        {"\xC3\xA9t\xC3\xA9 x",
         "\xC3\xA9T\xC3\xA9 X"},  // bytes of non-ASCII letters are no letters
        {"ALREADY Up", "ALREADY Up"},
    };
    // In "3rd" the r follows a digit and stays small.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AutoCapitalize(row.text), row.expected);
    }
}

}  // namespace
}  // namespace verdane
