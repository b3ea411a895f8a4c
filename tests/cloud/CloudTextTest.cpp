#include "cloud/CloudText.h"

#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(CloudText, XMLSafeEscapesEachSpecialCharacterOnceAmpersandFirst) {
    EXPECT_EQ(XMLSafe("a&b<'\">\xC2\xA3"), "a&amp;b&lt;&apos;&quot;&gt;&#163;");
    EXPECT_EQ(XMLSafe("&amp;"), "&amp;amp;");
    EXPECT_EQ(XMLSafe("plain"), "plain");
}

TEST(CloudText, PathHelpersDropWhatWouldChangeAURL) {
    EXPECT_EQ(AlphaNumOnly("My Farm!"), "MyFarm");
    EXPECT_EQ(AlphaNumOnly("Te \xC4\x81whiti 2"), "Tewhiti2");
    EXPECT_EQ(StripSpecialChars("a'b;c d&e%f<g>h#i{j}k|l\\m^n~o[p]q`r/s?t:u@v=w$x+y\"z,"),
              "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(StripSpecialChars("Dry-cow_1.5*"), "Dry-cow_1.5*");
}

TEST(CloudText, FloatToStrEnUSUsesAPointWhateverTheFormatSettingsSay) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    FormatSettingsGuard guard(comma);
    struct Row {
        double value;
        int decimals;
        const char* expected;
    };
    const Row rows[] = {{12.34, 1, "12.3"},
                        {12.34, 0, "12"},
                        {-3.5, -1, "-4"},
                        {1234567.891, 2, "1234567.89"},
                        {0.0005, 3, "0.001"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(FloatToStrEnUS(row.value, row.decimals), row.expected);
    }
}

}  // namespace
}  // namespace verdane::test
