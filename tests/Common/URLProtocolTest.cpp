/*
 * Checks how a URL scheme is registered for the program on a Linux desktop and how a link is
 * picked from the command line. Registration validates its texts, then writes a desktop entry
 * below the data folder and names it as the default handler in mimeapps.list below the
 * configuration folder. Both folders are redirected into a scratch folder by environment
 * variables. A rejected registration throws, while a command line that is no link just gives an
 * empty result.
 */
#include "Common/URLProtocol.h"

#include "../platform/ScratchFolder.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

TEST(URLProtocol, SchemeNames) {
    for (const char* valid : {"verdane", "Verdane-Cloud", "v2", "a+b.c"}) {
        SCOPED_TRACE(valid);
        EXPECT_TRUE(IsValidURLScheme(valid));
    }
    // A scheme starts with a letter; digits, plus, minus and dot may only follow. The colon is a
    // separator and not part of the name.
    for (const char* invalid : {"", "2verdane", "ver dane", "ver/dane", "verdane:", "-a"}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(IsValidURLScheme(invalid));
    }
}

class RegisterURLProtocolTest : public ::testing::Test {
protected:
    // Declared first because both guards use its path while they are built; they are also
    // destroyed before it.
    ScratchFolder folder;
    EnvironmentGuard config{"XDG_CONFIG_HOME", folder / "config"};
    EnvironmentGuard data{"XDG_DATA_HOME", folder / "data"};
};

TEST_F(RegisterURLProtocolTest, WritesADesktopEntryAndMakesItTheDefault) {
    // The scheme already appears, but in another section. The new default must go into the first
    // section and leave that older line alone.
    folder.write("config/mimeapps.list",
                 "[Default Applications]\ntext/html=browser.desktop\n[Added Associations]\n"
                 "x-scheme-handler/verdane=old.desktop;\n");
    // The capital survives in the visible Name; the file name and the MIME type use the scheme in
    // lower case.
    RegisterURLProtocol("Verdane", "Verdane Dairy cloud", "/opt/Verdane Dairy/bin/VerdaneDairy");
    EXPECT_EQ(readFile(folder / "data/applications/verdane-verdane-handler.desktop"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=URL:Verdane (Verdane Dairy cloud)\n"
              "Exec=\"/opt/Verdane Dairy/bin/VerdaneDairy\" %u\n"
              "MimeType=x-scheme-handler/verdane;\n"
              "NoDisplay=true\n"
              "Terminal=false\n");
    EXPECT_EQ(readFile(folder / "config/mimeapps.list"),
              "[Default Applications]\ntext/html=browser.desktop\n"
              "x-scheme-handler/verdane=verdane-verdane-handler.desktop\n"
              "[Added Associations]\nx-scheme-handler/verdane=old.desktop;\n");
}

TEST_F(RegisterURLProtocolTest, QuotesTheProgramSoItStaysOneArgument) {
    RegisterURLProtocol("verdane", "cloud", "/opt/a\"b$c%d\\e`f");
    const std::string entry =
        readFile(folder / "data/applications/verdane-verdane-handler.desktop").value_or("");
    // Two layers of escaping apply. A quote gets a backslash for the quoted argument, and that
    // backslash is doubled for the file's string value; a real backslash thus becomes four. A
    // percent sign is doubled so that it is not read as a field code such as %u.
    EXPECT_NE(entry.find("Exec=\"/opt/a\\\\\"b\\\\$c%%d\\\\\\\\e\\\\`f\" %u\n"), std::string::npos)
        << entry;
}

TEST_F(RegisterURLProtocolTest, RefusesBadTextsAndWritesNothing) {
    EXPECT_THROW(RegisterURLProtocol("ver dane", "cloud", "/opt/app"), Error);
    // A line break in the program or the description would begin a new key line in the desktop
    // entry.
    EXPECT_THROW(RegisterURLProtocol("verdane", "cloud", "/opt/app\n--output=/etc/x"), Error);
    EXPECT_THROW(RegisterURLProtocol("verdane", "line\nExec=evil", "/opt/app"), Error);
    EXPECT_THROW(RegisterURLProtocol("verdane", "cloud", ""), Error);
    // Neither folder may exist, which shows that the texts are checked before anything is created.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
    EXPECT_FALSE(std::filesystem::exists(folder / "config"));
}

TEST(URLProtocol, AcceptsOnlyASingleLinkOfTheScheme) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        bool accepted;
    };
    // The list must consist of exactly one argument, so a link beside a switch is refused in
    // either order. The scheme is compared without case and must be followed directly by its
    // colon, which rules out "verdanex:open".
    const Row rows[] = {
        {"link", {"verdane:open?farm=12&user=a%20b"}, true},
        {"scheme in capitals", {"VERDANE://open"}, true},
        {"no arguments", {}, false},
        {"link and a switch", {"verdane:open", "/output"}, false},
        {"switch and a link", {"-console", "verdane:open"}, false},
        {"file name", {"/home/a/farm.vdf"}, false},
        {"switch", {"/console"}, false},
        {"other scheme", {"http://example.org"}, false},
        {"scheme as a prefix", {"verdanex:open"}, false},
        {"scheme without colon", {"verdane"}, false},
        {"blank inside", {"verdane:open farm"}, false},
        {"line break inside", {"verdane:open\n/output"}, false},
        {"too long", {"verdane:" + std::string(5000, 'a')}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::string> link = URLProtocolLink(row.arguments, "verdane");
        EXPECT_EQ(link.has_value(), row.accepted);
        if (link) {
            // The link comes back unchanged, so capitals in its scheme are kept.
            EXPECT_EQ(*link, row.arguments.front());
        }
    }
    // Argument and scheme agree here, but with a blank inside; the answer is an empty result, not
    // an exception.
    EXPECT_EQ(URLProtocolLink({"a b:c"}, "a b"), std::nullopt);
}

}  // namespace
}  // namespace verdane
