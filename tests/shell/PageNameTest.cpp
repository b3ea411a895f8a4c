#include "shell/PageName.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

TEST(PageName, CutsTheCountAndDeletesSlashesAndColonsOnly) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Notes (3)", "Notes"},
        {"Supply/Demand", "SupplyDemand"},
        {"Mobs/Farmlets", "MobsFarmlets"},
        {"Feed/Supply: Summary", "FeedSupply Summary"},
        {"Cover (kg DM/ha)", "Cover"},
        {"Cover   ", "Cover   "},
        {" Profit & Loss ", " Profit & Loss "},
        {"Stock Rec.", "Stock Rec."},
        {"Cover(2)", "Cover(2)"},
        {"A (1) (2)", "A"},
        {" (3)", ""},
        {"a:/b/:c", "abc"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(SanitisePageName(c.caption), c.name);
    }
}

TEST(PageName, LowerCasesTheLettersAToZAlone) {
    EXPECT_EQ(LowerCasePageName("Mating & Calving"), "mating & calving");
    EXPECT_EQ(LowerCasePageName("ZEVARE - Yield "), "zevare - yield ");
    // Bytes of other letters (UTF-8 "É") are kept as they are.
    EXPECT_EQ(LowerCasePageName("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
}

}  // namespace
}  // namespace verdane::test
