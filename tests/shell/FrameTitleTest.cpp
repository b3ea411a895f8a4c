/*
 * Pins the texts a TFrameTitle composes from its page, object, path, unit and prefix flags: the
 * page caption, its display, file and print variants, the subtitle and the help page. Most tests
 * fill a title through its setters and compare the resulting strings. Where the object path
 * appears depends on a title path choice that is kept outside the title, so tests that depend on
 * it set it first. The remaining tests cover change notification, copying between titles, and
 * loading and resetting that choice.
 */
#include "shell/FrameTitle.h"

#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "platform/rtl/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FrameTitleTest : public ShellTest {
protected:
    // Google Test builds a new fixture for each test, so no caption, tab or handler carries over
    // from one test to the next.
    TFrameTitle title;
};

struct CaptionCase {
    const char* name;
    const char* page;
    const char* object;
    const char* path;
    const char* unit;
    bool combined;
    bool compare;
    bool includeObject;
    TTitlePath titlePath;
    const char* caption;
};

TEST_F(FrameTitleTest, PageCaptionComposesPrefixPageAndObjectPart) {
    // Rows with tpInSubtitle or tpNeither leave the path out of the caption: an empty object with
    // the path "Home Farm" gives a bare "Pasture Cover". With tpInTitle the path goes before the
    // object, joined by " : ", and either may be empty. "Mob Properties" loses its first word,
    // while "Block Properties" keeps it.
    const std::vector<CaptionCase> cases = {
        {"page, object and unit", "Pasture Cover", "Home Farm", "", "Unit 2", false, false, true,
         TTitlePath::tpInSubtitle, "Pasture Cover for Home Farm (Unit 2)"},
        {"mob properties", "Mob Properties", "Heifers", "", "", false, false, true,
         TTitlePath::tpInSubtitle, "Properties for Heifers"},
        {"block properties keep their name", "Block Properties", "North", "", "", false, false,
         true, TTitlePath::tpInSubtitle, "Block Properties for North"},
        {"empty object, no for", "Pasture Cover", "", "Home Farm", "", false, false, true,
         TTitlePath::tpInSubtitle, "Pasture Cover"},
        {"empty page, no for", "", "Home Farm", "", "Unit 2", false, false, true,
         TTitlePath::tpInSubtitle, "Home Farm (Unit 2)"},
        {"combined wins over compare", "Profit", "All Farms", "", "", true, true, true,
         TTitlePath::tpInSubtitle, "Combined Profit for All Farms"},
        {"compare", "Profit", "All Farms", "", "", false, true, true, TTitlePath::tpInSubtitle,
         "Compare Profit for All Farms"},
        {"object left out", "Pasture Cover", "Home Farm", "", "Unit 2", false, false, false,
         TTitlePath::tpInSubtitle, "Pasture Cover"},
        {"path in the title", "Mob Numbers", "Heifers", "Home Farm : Dairy", "", false, false, true,
         TTitlePath::tpInTitle, "Mob Numbers for Home Farm : Dairy : Heifers"},
        {"path in the title without a path", "Mob Numbers", "Heifers", "", "", false, false, true,
         TTitlePath::tpInTitle, "Mob Numbers for Heifers"},
        {"path in the title without a name", "Mob Numbers", "", "Home Farm", "", false, false, true,
         TTitlePath::tpInTitle, "Mob Numbers for Home Farm"},
        {"path left out of the title", "Mob Numbers", "Heifers", "Home Farm", "", false, false,
         true, TTitlePath::tpNeither, "Mob Numbers for Heifers"},
    };
    for (const CaptionCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The choice is not a member of the title, so it has to be in force before the caption is
        // composed.
        const TitlePathGuard choice(row.titlePath);
        // A new title for each row keeps flags such as combined from leaking into the next one.
        TFrameTitle composed;
        composed.SetPageName(row.page);
        composed.SetObjectName(row.object);
        composed.SetObjectPath(row.path);
        composed.SetUnitName(row.unit);
        composed.SetCombined(row.combined);
        composed.SetCompare(row.compare);
        // Leaving the object out also drops the unit: "Home Farm" with "Unit 2" gives just
        // "Pasture Cover".
        composed.SetIncludeObject(row.includeObject);
        EXPECT_EQ(composed.PageCaption(), row.caption);
    }
}

TEST_F(FrameTitleTest, DisplayCaptionDoublesAmpersandsAndFileNameDropsColonBlanks) {
    title.SetPageName("Feed & Supplements");
    title.SetObjectName("Home Farm");
    {
        const TitlePathGuard choice(TTitlePath::tpInTitle);
        title.SetObjectPath("Group: East");
        // A single ampersand in a Windows caption marks a shortcut letter, so the display form
        // doubles it.
        EXPECT_EQ(title.DisplayCaption(), "Feed && Supplements for Group: East : Home Farm");
        // The file name keeps the single ampersand and loses the colons, but the blanks around
        // them stay. The joining " : " therefore leaves two blanks before "Home Farm".
        EXPECT_EQ(title.FileName(), "Feed & Supplements for Group East  Home Farm");
    }
}

TEST_F(FrameTitleTest, UserTitleReplacesThePageCaptionAndItemCaptionsKeepTheTab) {
    title.SetPageName("Pasture Cover");
    title.SetObjectName("Home Farm");
    title.SetTabName(0, " Cover Table ");
    title.SetTabName(1, "Plot Table");
    // The tab name is trimmed and its word "Table" dropped, so " Cover Table " adds "Cover" after
    // the page name. The item caption below keeps both words.
    EXPECT_EQ(title.GetPrintCaption(0), "Pasture Cover Cover for Home Farm");
    EXPECT_EQ(title.GetPrintItemCaption(0), "Pasture Cover Cover Table for Home Farm");
    EXPECT_EQ(title.GetPrintCaption(1), "Pasture Cover for Home Farm");
    // Tab 5 lies past the two named tabs and adds nothing to the caption.
    EXPECT_EQ(title.GetPrintCaption(5), "Pasture Cover for Home Farm");

    // A user title stands in for the whole caption, object part included. The print caption then
    // ignores the tab, while the item caption still appends the trimmed tab name.
    title.UserMain().SetValue("Spring covers");
    EXPECT_EQ(title.PageCaption(), "Spring covers");
    EXPECT_EQ(title.GetPrintCaption(0), "Spring covers");
    EXPECT_EQ(title.GetPrintItemCaption(0), "Spring covers Cover Table");
    EXPECT_FALSE(title.IsDefault());
}

TEST_F(FrameTitleTest, PrintSubCaptionFollowsTheTitlePathChoice) {
    title.SetPageName("Mob Numbers");
    title.SetObjectName("Heifers");
    title.SetObjectPath("Home Farm : Dairy");
    title.DateRange = "Jun 20 - May 21";
    // The object is missing here because the title already names it. Once it is left out of the
    // title, it moves to the end of the path.
    EXPECT_EQ(title.PrintSubCaption(), "Home Farm : Dairy, Jun 20 - May 21");

    title.SetIncludeObject(false);
    EXPECT_EQ(title.PrintSubCaption(), "Home Farm : Dairy : Heifers, Jun 20 - May 21");
    title.SetObjectPath("");
    EXPECT_EQ(title.PrintSubCaption(), "Heifers, Jun 20 - May 21");
    title.DateRange.clear();
    // With no date range the separating comma goes too.
    EXPECT_EQ(title.PrintSubCaption(), "Heifers");

    title.DateRange = "Jun 20 - May 21";
    // The object is still left out of the title at this point, yet these two choices keep it out
    // of the subtitle as well, leaving the date range alone.
    for (const TTitlePath choice : {TTitlePath::tpInTitle, TTitlePath::tpNeither}) {
        const TitlePathGuard guard(choice);
        EXPECT_EQ(title.PrintSubCaption(), "Jun 20 - May 21");
    }
    title.UserSub().SetValue("For the bank");
    // A user subtitle replaces everything, the date range included.
    EXPECT_EQ(title.PrintSubCaption(), "For the bank");
}

TEST_F(FrameTitleTest, HelpPageIsDerivedFromThePageNameAndHashed) {
    struct HelpCase {
        const char* page;
        const char* help;
        std::uint32_t hash;
    };
    // Long words are shortened one by one, such as Reconciliation to "rec" and Production to
    // "prod", while "stock" stays whole. The hashes are fixed numbers, so a different hash
    // calculation fails here even if the help page still matches.
    for (const HelpCase& row : {HelpCase{"Stock Reconciliation", "stockrec", 3667172774u},
                                HelpCase{"Production Summary", "prodsumm", 2265397760u}}) {
        SCOPED_TRACE(row.page);
        title.SetPageName(row.page);
        EXPECT_EQ(title.HelpPage(), row.help);
        EXPECT_EQ(title.Hash(), row.hash);
    }
    title.SetPageName("Enterprise P/L: Cash & Stock\\Feed");
    // Blanks and punctuation vanish, and the rest is lower case.
    EXPECT_EQ(title.HelpPage(), "entplcashstockfeed");
    title.SetHelpPage("covers");
    // A help page set by hand wins over the derived one.
    EXPECT_EQ(title.HelpPage(), "covers");
}

TEST_F(FrameTitleTest, SettersNotifyOnlyOnChange) {
    int changes = 0;
    title.OnChange = [&](TFrameTitle& sender) {
        EXPECT_EQ(&sender, &title);
        ++changes;
    };
    title.SetPageName("Cover");
    title.SetPageName("Cover");
    title.SetObjectName("North");
    title.SetObjectPath("Farm");
    title.SetUnitName("Unit 1");
    title.SetCombined(true);
    title.SetCompare(true);
    title.SetIncludeObject(false);
    title.SetIncludeObject(false);
    // Nine setter calls, less the repeated page name and the repeated include flag, make seven.
    EXPECT_EQ(changes, 7);

    title.DateRange = "Jun 20 - May 21";
    title.UID = 12;
    title.SetHelpPage("x");
    title.SetTabName(2, "Table");
    title.Reset();
    // The two plain fields, the help page, the tab names and Reset do not notify.
    EXPECT_EQ(changes, 7);

    // A user item notifies its first write, even of an empty text, and then only changes.
    title.UserMain().SetValue("");
    EXPECT_TRUE(title.UserMain().Exists());
    title.UserMain().SetValue("");
    title.UserMain().SetValue("Mine");
    // Seven from before, plus the first empty write and "Mine"; the second empty write adds
    // nothing.
    EXPECT_EQ(changes, 9);
}

TEST_F(FrameTitleTest, SetTabNamePadsTheListWithEmptyNames) {
    title.SetTabName(3, "Plot");
    ASSERT_EQ(title.TabCount(), 4);
    // Naming tab 3 first creates tabs 0 to 2 with empty names. Reading outside the list, at 4 or
    // -1, also gives an empty name.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(title.GetTabName(i), "");
    EXPECT_EQ(title.GetTabName(3), "Plot");
    EXPECT_EQ(title.GetTabName(4), "");
    EXPECT_EQ(title.GetTabName(-1), "");
}

TEST_F(FrameTitleTest, AssignCopiesCaptionsAndUserItemsButNotTabsOrActivityCode) {
    TFrameTitle source;
    source.SetPageName("Production Summary");
    source.SetObjectName("Home Farm");
    source.SetObjectPath("Path");
    source.SetUnitName("Unit 2");
    source.SetCompare(true);
    source.SetIncludeObject(false);
    source.DateRange = "Jun 20 - May 21";
    source.UID = 42;
    source.SetTabName(0, "Table");
    source.UserSub().SetValue("Sub");

    int changes = 0;
    title.OnChange = [&](TFrameTitle&) { ++changes; };
    // The source has no user title, so Assign has to remove this one rather than leave it
    // standing. The counter is cleared afterwards because this write has already notified.
    title.UserMain().SetValue("Old title");
    changes = 0;
    title.Assign(source);

    EXPECT_EQ(title.PageName(), "Production Summary");
    EXPECT_EQ(title.ObjectName(), "Home Farm");
    EXPECT_EQ(title.ObjectPath(), "Path");
    EXPECT_EQ(title.UnitName(), "Unit 2");
    EXPECT_TRUE(title.Compare());
    EXPECT_FALSE(title.IncludeObject());
    EXPECT_EQ(title.DateRange, "Jun 20 - May 21");
    // The source's 42 and its tab are not taken over; the target keeps its own 0 and empty tab
    // list.
    EXPECT_EQ(title.UID, 0u);
    EXPECT_EQ(title.TabCount(), 0);
    EXPECT_FALSE(title.UserMain().Exists());
    EXPECT_TRUE(title.UserSub().Exists());
    EXPECT_EQ(title.UserSub().Value(), "Sub");
    EXPECT_GT(changes, 0);

    // The help page is copied as the source computed it, so it stays with a later rename.
    title.SetPageName("Other");
    EXPECT_EQ(title.HelpPage(), "prodsumm");

    title.Reset();
    EXPECT_TRUE(title.IsDefault());
    // Reset leaves the user subtitle alone, and IsDefault reports true even so.
    EXPECT_EQ(title.UserSub().Value(), "Sub");
}

TEST_F(FrameTitleTest, TitlePathIsReadFromTheSettings) {
    struct PathCase {
        std::int32_t stored;
        TTitlePath loaded;
    };
    // Stored values other than 1 and 2 mean the subtitle. The row with 0 follows tpNeither, so
    // loading it must overwrite the earlier choice, not merely keep it.
    for (const PathCase& row :
         {PathCase{1, TTitlePath::tpInTitle}, PathCase{2, TTitlePath::tpNeither},
          PathCase{0, TTitlePath::tpInSubtitle}, PathCase{7, TTitlePath::tpInSubtitle},
          PathCase{-1, TTitlePath::tpInSubtitle}}) {
        SCOPED_TRACE(row.stored);
        VerdanePersist().SetAsInt("TitlePath", row.stored);
        LoadTitlePath();
        EXPECT_EQ(TitlePath(), row.loaded);
    }
}

TEST(TitlePath, TheProcessResetPutsItBackInTheSubtitle) {
    // Starting from another choice makes sure that the reset itself brings the subtitle back.
    SetTitlePath(TTitlePath::tpNeither);
    ResetAllProcessState();
    EXPECT_EQ(TitlePath(), TTitlePath::tpInSubtitle);
}

}  // namespace
}  // namespace verdane::test
