/*
 * Tests how a Windows version text becomes a numeric index and how that index becomes names. A
 * WindowsVersionSourceScope supplies the text in place of the built-in source, SetToCurrent turns
 * it into an index, and the name methods read from that index. The built-in source gives an empty
 * text here, so a test that needs a real version must keep a scope alive across SetToCurrent.
 */
#include "platform/rtl/WinVersion.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

TEST(WinVersionTest, VersionTextGivesCodeAndSixtyFourBitForm) {
    struct Row {
        const char* text;
        std::int32_t code;
        std::int32_t current;
        const char* name;
    };
    // From Vista on, current is code plus 60, for example 9 and 69 for 10.0.19045; the older rows
    // and the empty text keep the plain code.
    for (const Row row : {Row{"10.0.19045", 9, 69, "10 (64)"}, Row{"6.1.7601", 6, 66, "7 (64)"},
                          Row{"6.3.9600", 8, 68, "8.1 (64)"}, Row{"6.0.6002", 5, 65, "Vista (64)"},
                          Row{"5.1.2600", 3, 3, "XP"}, Row{"5.2.3790", 4, 4, "2003"},
                          Row{"4.0.1381", 1, 1, "Old"}, Row{"", 0, 0, "Unknown"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WinVersionCode(row.text), row.code);
        const WindowsVersionSourceScope source([&] { return std::string(row.text); });
        TWinVersion version;
        version.SetToCurrent();
        EXPECT_EQ(version.Index(), row.current);
        EXPECT_EQ(version.Name(), row.name);
    }
}

TEST(WinVersionTest, OnLinuxTheBuiltInSourceGivesUnknown) {
    EXPECT_EQ(WindowsVersionText(), "");
    TWinVersion version;
    // A new version already stands at 0, so it is moved to 66 first to prove that SetToCurrent
    // really resets it.
    version.SetIndex(66);
    version.SetToCurrent();
    EXPECT_EQ(version.Index(), 0);
    EXPECT_EQ(version.Name1(), "");
    EXPECT_TRUE(Is64BitWindows());
}

TEST(WinVersionTest, NamesAndAbbreviationsOfEveryCode) {
    struct Row {
        std::int32_t code;
        const char* name;
        const char* abbrev;
    };
    // Codes 1 to 12 have only a name, 41 to 52 only an abbreviation, and 65 to 69 both. Values
    // outside the known ranges, such as 13, 70 and -1, must fall back to the unknown texts.
    for (const Row row : {Row{0, "Unknown", "?"},     Row{1, "Old", "?"},
                          Row{2, "2K", "?"},          Row{3, "XP", "?"},
                          Row{4, "2003", "?"},        Row{5, "Vista", "?"},
                          Row{6, "7", "?"},           Row{7, "8", "?"},
                          Row{8, "8.1", "?"},         Row{9, "10", "?"},
                          Row{10, "95", "?"},         Row{11, "98", "?"},
                          Row{12, "ME", "?"},         Row{13, "Unknown", "?"},
                          Row{35, "Vista (32)", "?"}, Row{36, "7 (32)", "?"},
                          Row{37, "8 (32)", "?"},     Row{38, "8.1 (32)", "?"},
                          Row{39, "10 (32)", "?"},    Row{41, "Unknown", "9x"},
                          Row{42, "Unknown", "2K"},   Row{43, "Unknown", "XP"},
                          Row{44, "Unknown", "03"},   Row{45, "Unknown", "Vs"},
                          Row{46, "Unknown", "7"},    Row{47, "Unknown", "8"},
                          Row{48, "Unknown", "81"},   Row{49, "Unknown", "10"},
                          Row{50, "Unknown", "95"},   Row{51, "Unknown", "98"},
                          Row{52, "Unknown", "ME"},   Row{65, "Vista (64)", "Vs"},
                          Row{66, "7 (64)", "7"},     Row{67, "8 (64)", "8"},
                          Row{68, "8.1 (64)", "81"},  Row{69, "10 (64)", "10"},
                          Row{70, "Unknown", "?"},    Row{-1, "Unknown", "?"}}) {
        SCOPED_TRACE(row.code);
        TWinVersion version;
        version.SetIndex(row.code);
        EXPECT_EQ(version.Name(), row.name);
        // Name1 differs from Name only for an unknown version, where it is empty.
        EXPECT_EQ(version.Name1(), std::string(row.name) == "Unknown" ? "" : row.name);
        EXPECT_EQ(version.Abbrev(), row.abbrev);
    }
}

TEST(WinVersionTest, OnChangeOnlyOnAChange) {
    TWinVersion version;
    std::vector<std::int32_t> seen;
    version.OnChange = [&](TWinVersion& sender) { seen.push_back(sender.Index()); };
    version.SetIndex(0);
    version.SetToUnknown();
    EXPECT_TRUE(seen.empty());

    TWinVersion other;
    other.SetIndex(8);
    version.Assign(other);
    // Index 8 is already set by now, so this repeat must not notify.
    version.Assign(other);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{8}));

    const WindowsVersionSourceScope source([] { return std::string("10.0.22631"); });
    version.SetToCurrent();
    // One SetToCurrent notifies twice, first with code 9 and then with its 64-bit form 69, so a
    // handler also sees the intermediate index.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{8, 9, 69}));
    version.SetToUnknown();
    EXPECT_EQ(seen.back(), 0);
}

TEST(WinVersionTest, PlatformTextNamesTheKernel) {
    EXPECT_NE(PlatformVersionText().find("Linux"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
