#include "shell/ReopenMenu.h"

#include "Common/PersistList.h"
#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(ReopenMenu, NewestEntryFirstNumberedFromOne) {
    const std::vector<ReopenMenuItem> items =
        ReopenMenuItems({"/farms/old.vdnd", "/farms/middle.vdnd", "/farms/new.vdnd"});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Caption, "&1 /farms/new.vdnd");
    EXPECT_EQ(items[1].Caption, "&2 /farms/middle.vdnd");
    EXPECT_EQ(items[2].Caption, "&3 /farms/old.vdnd");
    for (const ReopenMenuItem& item : items) EXPECT_EQ(item.Tag, 0);
    EXPECT_TRUE(ReopenMenuItems(std::vector<std::string>{}).empty());
}

TEST(ReopenMenu, CloudEntriesCarryTheirModelAndShowOnlyThePath) {
    const struct {
        const char* entry;
        const char* caption;
        int tag;
    } rows[] = {
        {"1234::Home Farm", "&1 Home Farm", 1234},
        {"::Home Farm", "&1 ::Home Farm", 0},
        {"12a::Home Farm", "&1 12a::Home Farm", 0},
        {"99999999999::Home Farm", "&1 99999999999::Home Farm", 0},
        {"C:/farms/a.vdnd", "&1 C:/farms/a.vdnd", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        const std::vector<ReopenMenuItem> items = ReopenMenuItems({row.entry});
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Caption, row.caption);
        EXPECT_EQ(items[0].Tag, row.tag);
    }
}

TEST(ReopenMenu, PathsLongerThanEightyCharactersKeepTheirEnds) {
    const std::string eighty(80, 'a');
    EXPECT_EQ(ReopenMenuItems({eighty})[0].Caption, "&1 " + eighty);
    std::string hundred = "/ab" + std::string(20, 'x') + std::string(77, 'z');
    ASSERT_EQ(hundred.size(), 100u);
    EXPECT_EQ(ReopenMenuItems({hundred})[0].Caption, "&1 /ab..." + std::string(77, 'z'));
    // Characters, not bytes: "é" is two bytes and stays whole.
    std::string accented;
    for (int i = 0; i < 81; ++i) accented += "\xC3\xA9";
    std::string tail;
    for (int i = 0; i < 77; ++i) tail += "\xC3\xA9";
    EXPECT_EQ(ReopenMenuItems({accented})[0].Caption, "&1 \xC3\xA9\xC3\xA9\xC3\xA9..." + tail);
}

class ReopenMenuSettingsTest : public ShellTest {};

TEST_F(ReopenMenuSettingsTest, ReadsTheRecentFilesOfTheSettings) {
    TPersistList& recent = VerdanePersist().Recent();
    recent.UpdateWith("/farms/first.vdnd");
    recent.UpdateWith("7::Cloud Farm");
    const std::vector<ReopenMenuItem> items = ReopenMenuItems(recent);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Caption, "&1 Cloud Farm");
    EXPECT_EQ(items[0].Tag, 7);
    EXPECT_EQ(items[1].Caption, "&2 /farms/first.vdnd");
}

}  // namespace
}  // namespace verdane::test
