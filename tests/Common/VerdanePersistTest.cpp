/*
 * Exercises TVerdanePersist against real ini files in a scratch folder, with in-memory fakes for
 * the secrets, the screen, windows and panels. A typical test writes settings.ini or forms.ini
 * through the fixture, opens a store on the folders, calls it, then compares the returned values
 * or the exact text left on disk. Section case, key case and key order are therefore part of what
 * is checked. A store caches the settings it has read, so tests open a second store on the same
 * folders to see what was really saved.
 */
#include "Common/VerdanePersist.h"

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace verdane {
namespace {

using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

// Keeps secrets in a plain map that tests read directly through entries. Names are stored exactly
// as given, so a lookup for "token1" in the map also shows that the caller lower-cased the name
// first.
class MemorySecretStore : public SecretStore {
public:
    std::optional<std::string> lookup(std::string_view name) const override {
        const auto found = entries.find(std::string(name));
        if (found == entries.end()) return std::nullopt;
        return found->second;
    }
    void store(std::string_view name, std::string_view secret) override {
        // An empty secret removes the entry instead of storing an empty text, so a cleared token
        // can be checked with a count of 0.
        if (secret.empty()) {
            entries.erase(std::string(name));
        } else {
            entries[std::string(name)] = std::string(secret);
        }
    }
    std::map<std::string, std::string> entries;
};

// Reports fixed sizes, so the centring and clamping results do not depend on the computer running
// the tests. The primary screen and the whole desktop are given separately because they differ
// when there is a second monitor.
class FixedScreen : public ScreenGeometry {
public:
    FixedScreen(Size primary, Rect desktop) : m_primary(primary), m_desktop(desktop) {}
    Size primaryScreen() const override { return m_primary; }
    Rect virtualDesktop() const override { return m_desktop; }

private:
    Size m_primary;
    Rect m_desktop;
};

// Records what the store sets, in order.
class FakeWindow : public PersistedWindow {
public:
    WindowBounds bounds() const override { return m_bounds; }
    bool isMaximised() const override { return m_maximised; }
    void SetBounds(const WindowBounds& bounds) override {
        m_bounds = bounds;
        log += "bounds;";
    }
    void setMaximised(bool maximised) override {
        m_maximised = maximised;
        // The log grows with each setter call, so a test can compare the order of calls and not
        // just the final state.
        log += maximised ? "maximised;" : "normal;";
    }
    WindowBounds m_bounds;
    bool m_maximised = false;
    std::string log;
};

// Holds both dimensions whatever the alignment, so a test can see that the store changed one of
// them and left the other alone.
class FakePanel : public PersistedPanel {
public:
    explicit FakePanel(PanelAlign align, int width = 0, int height = 0)
        : m_align(align), m_width(width), m_height(height) {}
    PanelAlign align() const override { return m_align; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void setWidth(int width) override { m_width = width; }
    void setHeight(int height) override { m_height = height; }
    PanelAlign m_align;
    int m_width;
    int m_height;
};

class VerdanePersistTest : public ::testing::Test {
protected:
    // The app folder holds the user's settings.ini and forms.ini, while the exe folder holds the
    // settings.ini read by GetAsCommonString.
    VerdanePersistTest() {
        folder.makeFolder("app");
        folder.makeFolder("exe");
    }

    // Opens a fresh store with empty caches and an empty secret store on the same two folders. The
    // screen is passed as a pointer, so it must outlive the returned store; tests declare it first
    // for that reason.
    std::unique_ptr<TVerdanePersist> open(const ScreenGeometry* screen = nullptr) {
        auto secrets = std::make_unique<MemorySecretStore>();
        // The raw pointer has to be taken before the move, because secrets is null afterwards.
        lastSecrets = secrets.get();
        return std::make_unique<TVerdanePersist>(folder / "app", folder / "exe", std::move(secrets),
                                                 screen);
    }
    std::string settings(const std::string& text) { return folder.write("app/settings.ini", text); }
    std::string forms(const std::string& text) { return folder.write("app/forms.ini", text); }
    // Gives nullopt when the file does not exist, which tests use to tell "never written" from
    // "written but empty".
    std::optional<std::string> settingsFile() const {
        return readFile(folder / "app/settings.ini");
    }
    std::optional<std::string> formsFile() const { return readFile(folder / "app/forms.ini"); }

    ScratchFolder folder;
    // Fixes HOME for the length of a test, because the built-in DataDir and FileDir are built from
    // it.
    EnvironmentGuard home{"HOME", "/home/grower"};
    // Points into the store opened last and is owned by it. It dangles once that store is
    // destroyed, and a further open() redirects it.
    MemorySecretStore* lastSecrets = nullptr;
};

// Runs on empty folders, so the values can come only from the built-in defaults. The mixed-case
// keys also show that the default is found whatever the case of the name.
TEST_F(VerdanePersistTest, EveryKeyHasItsBuiltInDefault) {
    auto store = open();
    for (const char* key : {"AutoBackup", "OffFarmTransfers", "dlcovers", "PrintVersion",
                            "MultiHighlight", "VoruzuraSync"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->GetAsBool(key));
    }
    EXPECT_FALSE(store->GetAsBool("ShortCircuit"));
    struct IntRow {
        const char* key;
        std::int32_t value;
    };
    const IntRow ints[] = {{"PrintScale", 100},
                           {"productionfilter1", 80},
                           {"ScreenText", 8},
                           {"CDaxPort", 4},
                           {"RowShading", 2},
                           {"PrintRowShading", 2},
                           {"CustomColour", 0x808080},
                           {"productionfilter2", 0},
                           {"TargetDB", 0}};
    for (const IntRow& row : ints) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(store->GetAsInt(row.key), row.value);
    }
    struct FloatRow {
        const char* key;
        float value;
    };
    const FloatRow floats[] = {{"Kg", 0.49f}, {"KgLact", 0.6f}, {"KgMilk", 0.7f}, {"Kl", 0.63f},
                               {"Km", 0.73f}, {"MatWt", 70.0f}, {"Other", 0.0f}};
    for (const FloatRow& row : floats) {
        SCOPED_TRACE(row.key);
        // Exact comparison works here because the default and the expected value are the same
        // float literal, with no arithmetic between them.
        EXPECT_EQ(store->GetAsFloat(row.key), row.value);
    }
    EXPECT_EQ(store->GetAsString("DataDir"), "/home/grower/Verdane Dairy");
    EXPECT_EQ(store->GetAsString("FileDir"), "/home/grower/Verdane Dairy");
    EXPECT_EQ(store->GetAsString("OverseerOutDir"), "");
    // Reading defaults must not write them: a file created here would freeze today's defaults into
    // the user's settings.
    EXPECT_FALSE(std::filesystem::exists(folder / "app/settings.ini"));
}

TEST_F(VerdanePersistTest, KeysAreLowerCasedAndWrittenThrough) {
    auto store = open();
    store->SetAsInt("PrintScale", 90);
    // The setter writes to disk at once. The section name is in upper case and the key in lower
    // case, whatever the caller passed.
    EXPECT_EQ(settingsFile(), "[GENERAL]\nprintscale=90\n");
    EXPECT_EQ(store->GetAsInt("printscale"), 90);
    EXPECT_EQ(store->GetAsInt("PRINTSCALE"), 90);
    store->SetAsBool("ShowDSM", true);
    store->SetAsFloat("Km", 0.8f);
    store->SetAsString("FileDir", "/srv/farms");
    // New keys are appended in the order of their first write. The float 0.8f is not exactly 0.8,
    // so its text shows the nearest float to 15 digits; reading that text gives the same float
    // back.
    EXPECT_EQ(settingsFile(),
              "[GENERAL]\nprintscale=90\nshowdsm=1\nkm=0.800000011920929\nfiledir=/srv/farms\n");
    // A new store reads what the first one wrote.
    auto reopened = open();
    EXPECT_EQ(reopened->GetAsInt("printscale"), 90);
    EXPECT_TRUE(reopened->GetAsBool("showdsm"));
    EXPECT_EQ(reopened->GetAsFloat("km"), 0.8f);
    EXPECT_EQ(reopened->GetAsString("filedir"), "/srv/farms");
}

TEST_F(VerdanePersistTest, ReadValuesStayCachedForTheLifeOfTheStore) {
    settings("[GENERAL]\nprintscale=90\nfiledir=/a\n");
    auto store = open();
    EXPECT_EQ(store->GetAsInt("PrintScale"), 90);
    EXPECT_EQ(store->GetAsString("filedir"), "/a");
    settings("[GENERAL]\nprintscale=50\nfiledir=/b\n");  // another program edits the file
    // The second read must still give 90, although the file now says 50, because the int cache was
    // filled by the first read.
    EXPECT_EQ(store->GetAsInt("printscale"), 90);
    EXPECT_EQ(store->GetAsString("FileDir"), "/a");
    // Each type has its own cache and default.
    EXPECT_TRUE(store->GetAsBool("printscale"));
    // The key was cached only as an int so far. The first float read goes to the file and finds
    // the edited 50, while GetAsInt keeps giving 90.
    EXPECT_EQ(store->GetAsFloat("printscale"), 50.0f);
}

TEST_F(VerdanePersistTest, UnreadableValuesGiveTheDefault) {
    // Covers four cases at once: section and key in mixed case, a hexadecimal number (0x5A is 90),
    // words where a bool or float is expected, and an empty value. The last two kinds fall back to
    // the built-in default.
    settings("[General]\nPrintScale=0x5A\nautobackup=maybe\nkm=fast\nrowshading=\n");
    auto store = open();
    EXPECT_EQ(store->GetAsInt("printscale"), 90);
    EXPECT_TRUE(store->GetAsBool("autobackup"));
    EXPECT_EQ(store->GetAsFloat("km"), 0.73f);
    EXPECT_EQ(store->GetAsInt("rowshading"), 2);
}

// The file must be written before the cache is changed. If the cache came first, the failed
// SetAsInt would leave 90 in memory while nothing was saved.
TEST_F(VerdanePersistTest, FailedWriteRaisesAndLeavesTheCache) {
    // A file standing where the settings folder should be: the folder cannot be made.
    std::filesystem::remove_all(folder / "app");
    std::ofstream(folder / "app") << "blocker";
    // Opening must succeed although the folder is unusable; the error is raised by the first
    // write, and reads go on giving defaults.
    auto store = open();
    EXPECT_EQ(store->GetAsInt("printscale"), 100);
    EXPECT_THROW(store->SetAsInt("printscale", 90), IniFileError);
    EXPECT_EQ(store->GetAsInt("printscale"), 100);
}

// Each operation starts from the default when the key is absent: AutoBackup goes from true to 0,
// NPSSessionCount from 0 to 2 in two steps, and CDaxPort from 4 to 3. The results are written
// through like other settings.
TEST_F(VerdanePersistTest, ToggleIncAndDec) {
    auto store = open();
    store->Toggle("AutoBackup");
    EXPECT_FALSE(store->GetAsBool("autobackup"));
    store->Inc("NPSSessionCount");
    store->Inc("NPSSessionCount");
    EXPECT_EQ(store->GetAsInt("npssessioncount"), 2);
    store->Dec("CDaxPort");
    EXPECT_EQ(settingsFile(), "[GENERAL]\nautobackup=0\nnpssessioncount=2\ncdaxport=3\n");
}

TEST_F(VerdanePersistTest, TextSize) {
    struct Row {
        std::int32_t stored;
        std::int32_t screenText;
        std::int32_t rowHeight;
    };
    // A stored 6 is raised to the minimum of 8. The expected heights equal 1.7 times the text size
    // with halves going to even: 12 gives 20.4, so 20; 15 gives 25.5, so 26; 25 gives 42.5, so 42.
    const Row rows[] = {{6, 8, 14}, {8, 8, 14}, {12, 12, 20}, {15, 15, 26}, {25, 25, 42}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        settings("[GENERAL]\nscreentext=" + std::to_string(row.stored) + "\n");
        auto store = open();
        EXPECT_EQ(store->ScreenText(), row.screenText);
        EXPECT_EQ(store->ScreenRowHeight(), row.rowHeight);
    }
    settings("[GENERAL]\nscreentext=12\n");
    // The width is given for text size 8 and scaled up: 75 * 12 / 8 = 112.5. At size 8 it comes
    // back unchanged.
    EXPECT_EQ(open()->ButtonWidth(75), 112);  // 112.5 rounds to even
    settings("[GENERAL]\nscreentext=8\n");
    auto store = open();
    EXPECT_EQ(store->ButtonWidth(75), 75);
    // Dec works on the raw setting and stores 7, below the minimum. ScreenText() applies the
    // minimum only when it is read, so the file and the method differ here.
    store->Dec("ScreenText");
    EXPECT_EQ(settingsFile(), "[GENERAL]\nscreentext=7\n");
    EXPECT_EQ(store->ScreenText(), 8);
    store->SetScreenText(10);
    EXPECT_EQ(store->GetAsInt("screentext"), 10);
    EXPECT_EQ(settingsFile(), "[GENERAL]\nscreentext=10\n");
}

TEST_F(VerdanePersistTest, SecretTextsNeverReachTheIniFile) {
    auto store = open();
    EXPECT_EQ(store->GetAsString2("Token1"), "");
    store->SetAsString2("Token1", "s3cret");
    EXPECT_EQ(lastSecrets->entries.at("token1"), "s3cret");
    EXPECT_EQ(store->GetAsString2("TOKEN1"), "s3cret");
    // Storing the token must not even create forms.ini.
    EXPECT_EQ(formsFile(), std::nullopt);
    // A key that is not a token still gets its ordinary default through GetAsString2.
    EXPECT_EQ(store->GetAsString2("DataDir"), "/home/grower/Verdane Dairy");
    store->SetAsString2("Token1", "");
    EXPECT_EQ(lastSecrets->entries.count("token1"), 0u);
}

// A token found as plain text in forms.ini is moved when it is read: copied to the secret store,
// then its line is deleted. Lines of other sections stay as they were.
TEST_F(VerdanePersistTest, PlainTokensOfAnEarlierEditionMoveToTheSecretStore) {
    forms("[MAIN]\nleft=3\n[GENERAL]\nToken1=old secret\nToken2=\n");
    auto store = open();
    EXPECT_EQ(store->GetAsString2("token1"), "old secret");
    EXPECT_EQ(lastSecrets->entries.at("token1"), "old secret");
    // An empty plain token gives an empty text, but its line is removed as well, which the file
    // text below confirms.
    EXPECT_EQ(store->GetAsString2("token2"), "");
    EXPECT_EQ(formsFile(), "[MAIN]\nleft=3\n[GENERAL]\n");
    EXPECT_EQ(store->GetAsString2("token1"), "old secret");
    // Writing a token removes a plain copy too.
    forms("[GENERAL]\ntoken2=left over\n");
    store->SetAsString2("Token2", "new");
    EXPECT_EQ(formsFile(), "[GENERAL]\n");
    EXPECT_EQ(lastSecrets->entries.at("token2"), "new");
}

TEST_F(VerdanePersistTest, CommonTextsComeFromBesideTheProgramUncached) {
    auto store = open();
    EXPECT_EQ(store->GetAsCommonString("datadir"), "/home/grower/Verdane Dairy");
    folder.write("exe/settings.ini", "[GENERAL]\nDataDir=/srv/shared farms\n");
    // Each call reads the file beside the program again, so an edit shows at once, unlike
    // GetAsString. While the file is missing, the built-in default is given.
    EXPECT_EQ(store->GetAsCommonString("DATADIR"), "/srv/shared farms");
    folder.write("exe/settings.ini", "[GENERAL]\nDataDir=/srv/moved\n");
    EXPECT_EQ(store->GetAsCommonString("DataDir"), "/srv/moved");
    // The two sources stay apart: the shared DataDir does not leak into the user's own setting.
    EXPECT_EQ(store->GetAsString("DataDir"), "/home/grower/Verdane Dairy");
}

// With no saved section, the built-in size is centred on the primary screen. On full HD the main
// window gets left (1920 - 1000) / 2 = 460 and top (1080 - 800) / 2 = 140. A dimension that does
// not fit becomes 80 percent of the screen: a height of 800 on 768 gives 614, and a width of 1000
// on 800 gives 640.
TEST_F(VerdanePersistTest, LoadFormWithoutSectionCentresTheBuiltInSize) {
    struct Row {
        const char* name;
        const char* window;
        ScreenGeometry::Size screen;
        WindowBounds expected;
    };
    const Row rows[] = {
        {"main on full HD", "Main", {1920, 1080}, {460, 140, 1000, 800}},
        {"main on 1024x768", "main", {1024, 768}, {12, 77, 1000, 614}},
        {"main on a narrow screen", "MAIN", {800, 900}, {80, 50, 640, 800}},
        {"cloud dialog", "CloudOpen", {1920, 1080}, {487, 200, 946, 680}},
        {"utility", "Util12", {1920, 1080}, {835, 365, 250, 350}},
        {"any other window", "Preview", {1920, 1080}, {640, 300, 640, 480}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FixedScreen screen(row.screen, {0, 0, row.screen.Width, row.screen.Height});
        auto store = open(&screen);
        FakeWindow window;
        store->LoadForm(window, row.window);
        EXPECT_EQ(window.m_bounds, row.expected);
        EXPECT_EQ(window.log, "bounds;normal;");
    }
}

// Saved bounds are fitted to the desktop with a border of 5. At the right, 1920 - 5 - 800 gives
// left 1115; at the bottom, 1080 - 5 - 500 gives top 575. A width of 2500 is first cut to 1920 -
// 10 = 1910. A section that holds only a margin counts as saved, so fixed bounds are used for the
// missing keys instead of centring.
TEST_F(VerdanePersistTest, LoadFormKeepsSavedWindowsOnTheDesktop) {
    struct Row {
        const char* name;
        const char* section;
        WindowBounds expected;
    };
    const Row rows[] = {
        {"inside", "left=50\ntop=60\nwidth=700\nheight=500\n", {50, 60, 700, 500}},
        {"only a panel margin", "margin=240\n", {100, 100, 750, 550}},
        {"right of the desktop",
         "left=3000\ntop=100\nwidth=800\nheight=500\n",
         {1115, 100, 800, 500}},
        {"below the desktop", "left=10\ntop=2000\nwidth=800\nheight=500\n", {10, 575, 800, 500}},
        {"wider than the desktop", "left=10\ntop=10\nwidth=2500\nheight=500\n", {5, 10, 1910, 500}},
        {"left of the desktop", "left=-900\ntop=10\nwidth=800\nheight=500\n", {5, 10, 800, 500}},
    };
    const FixedScreen screen({1920, 1080}, {0, 0, 1920, 1080});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        forms(std::string("[MAIN]\n") + row.section);
        auto store = open(&screen);
        FakeWindow window;
        store->LoadForm(window, "Main");
        EXPECT_EQ(window.m_bounds, row.expected);
    }
}

TEST_F(VerdanePersistTest, LoadFormUsesTheWholeVirtualDesktop) {
    // A second monitor to the left of the primary one.
    const FixedScreen screen({1920, 1080}, {-1280, 0, 1920, 1080});
    // The window spans -1000 to -100, wholly on the left monitor. Clamping to the primary screen
    // alone would drag it over to left 5.
    forms("[MAIN]\nleft=-1000\ntop=20\nwidth=900\nheight=700\n");
    auto store = open(&screen);
    FakeWindow window;
    store->LoadForm(window, "main");
    EXPECT_EQ(window.m_bounds, (WindowBounds{-1000, 20, 900, 700}));
}

TEST_F(VerdanePersistTest, MaximisedWindowKeepsItsLastNormalBounds) {
    const FixedScreen screen({1920, 1080}, {0, 0, 1920, 1080});
    auto store = open(&screen);
    FakeWindow window;
    window.m_bounds = {30, 40, 900, 700};
    store->SaveForm(window, "ModelSettings");
    EXPECT_EQ(formsFile(),
              "[MODELSETTINGS]\nmaximised=0\nleft=30\ntop=40\nwidth=900\nheight=700\n");
    // These are the bounds of the maximised state. SaveForm must write only the flag now, or the
    // window would have no smaller size to return to.
    window.m_bounds = {0, 0, 1920, 1080};
    window.m_maximised = true;
    store->SaveForm(window, "modelsettings");
    EXPECT_EQ(formsFile(),
              "[MODELSETTINGS]\nmaximised=1\nleft=30\ntop=40\nwidth=900\nheight=700\n");

    FakeWindow restored;
    store->LoadForm(restored, "ModelSettings");
    EXPECT_EQ(restored.m_bounds, (WindowBounds{30, 40, 900, 700}));
    // Bounds go first, so the window knows its normal size before it is maximised.
    EXPECT_EQ(restored.log, "bounds;maximised;");
}

// The alignment picks the dimension: width for left and right, height for top and bottom, neither
// for a client panel. Panels start at 1 by 1, so an untouched dimension shows as 1. A stored
// margin of 5 is raised to 20.
TEST_F(VerdanePersistTest, LoadPanelSizes) {
    struct Row {
        const char* name;
        const char* panel;
        PanelAlign align;
        const char* stored;  // forms.ini text, may be empty
        int width;
        int height;
    };
    const Row rows[] = {
        {"main menu at the left", "Main", PanelAlign::Left, "", 240, 1},
        {"wedge mob", "WedgeMob", PanelAlign::Right, "", 200, 1},
        {"preview at the bottom", "preview", PanelAlign::Bottom, "", 1, 200},
        {"other at the top", "Events", PanelAlign::Top, "", 1, 320},
        {"other at the left", "Events", PanelAlign::Left, "", 150, 1},
        {"stored", "Paddocks", PanelAlign::Left, "[PADDOCKS]\nmargin=275\n", 275, 1},
        {"stored too small", "Paddocks", PanelAlign::Top, "[PADDOCKS]\nmargin=5\n", 1, 20},
        {"filling its parent", "Main", PanelAlign::Client, "[MAIN]\nmargin=300\n", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty text also replaces the file, so nothing stored by the row before carries over.
        forms(row.stored);
        auto store = open();
        FakePanel panel(row.align, 1, 1);
        store->LoadPanel(panel, row.panel);
        EXPECT_EQ(panel.m_width, row.width);
        EXPECT_EQ(panel.m_height, row.height);
    }
}

TEST_F(VerdanePersistTest, PanelsShareTheSectionOfTheirWindow) {
    auto store = open();
    FakeWindow window;
    window.m_bounds = {1, 2, 1000, 800};
    store->SaveForm(window, "Main");
    store->SavePanel(FakePanel(PanelAlign::Left, 260, 900), "Main");
    store->SavePanel(FakePanel(PanelAlign::Bottom, 260, 90), "MainBottom");
    // A client panel has no size of its own to keep, so no MAINRIGHT section may appear in the
    // file.
    store->SavePanel(FakePanel(PanelAlign::Client, 260, 90), "MainRight");
    EXPECT_EQ(formsFile(),
              "[MAIN]\nmaximised=0\nleft=1\ntop=2\nwidth=1000\nheight=800\n"
              "margin=260\n[MAINBOTTOM]\nmargin=90\n");
    FakeWindow restored;
    // The margin key added to the window's section must not disturb its bounds.
    store->LoadForm(restored, "main");
    EXPECT_EQ(restored.m_bounds, (WindowBounds{1, 2, 1000, 800}));
}

// Index 0 is the oldest entry and the last index the newest. The calls give a; a, b; a, b, A; then
// b, A, a, because names are compared with case and a repeated one moves to the end. An empty name
// is ignored.
TEST_F(VerdanePersistTest, RecentFilesMoveToTheNewestPlace) {
    auto store = open();
    TPersistList& recent = store->Recent();
    EXPECT_FALSE(recent.Any());
    recent.UpdateWith("/farms/a.vdf");
    recent.UpdateWith("/farms/b.vdf");
    recent.UpdateWith("/farms/A.vdf");
    recent.UpdateWith("/farms/a.vdf");
    recent.UpdateWith("");
    ASSERT_EQ(recent.Count(), 3);
    EXPECT_EQ(recent.GetItem(0), "/farms/b.vdf");
    EXPECT_EQ(recent.GetItem(1), "/farms/A.vdf");
    EXPECT_EQ(recent.GetItem(2), "/farms/a.vdf");
    EXPECT_EQ(settingsFile(),
              "[RECENT]\ncount=3\nfile0=/farms/b.vdf\nfile1=/farms/A.vdf\nfile2=/farms/a.vdf\n");
}

TEST_F(VerdanePersistTest, RecentFilesKeepEightEntries) {
    auto store = open();
    // The ninth file pushes out the oldest, farm1.
    for (int i = 1; i <= 9; ++i) store->Recent().UpdateWith("farm" + std::to_string(i));
    ASSERT_EQ(store->Recent().Count(), 8);
    EXPECT_EQ(store->Recent().GetItem(0), "farm2");
    EXPECT_EQ(store->Recent().GetItem(7), "farm9");
    auto reopened = open();
    ASSERT_EQ(reopened->Recent().Count(), 8);
    EXPECT_EQ(reopened->Recent().GetItem(0), "farm2");
}

// The limit of eight does not cut a longer list on loading. Adding an entry removes just one, so
// twelve stay twelve: farm0 goes and "new" comes last.
TEST_F(VerdanePersistTest, LongRecentListLoadsWholeAndShrinksByOne) {
    std::string section = "[GENERAL]\nx=1\n[recent]\nCount=12\n";
    for (int i = 0; i < 12; ++i)
        section += "File" + std::to_string(i) + "=farm" + std::to_string(i) + "\n";
    settings(section);
    auto store = open();
    ASSERT_EQ(store->Recent().Count(), 12);
    EXPECT_EQ(store->Recent().GetItem(11), "farm11");
    store->Recent().UpdateWith("new");
    ASSERT_EQ(store->Recent().Count(), 12);
    EXPECT_EQ(store->Recent().GetItem(0), "farm1");
    EXPECT_EQ(store->Recent().GetItem(11), "new");
}

// The stored count is not trusted for the size of the list: two billion with two entries gives 2.
// A negative, absent or unreadable count gives an empty list.
TEST_F(VerdanePersistTest, DamagedRecentCountIsBoundedByTheSection) {
    struct Row {
        const char* name;
        const char* section;
        int count;
    };
    const Row rows[] = {
        {"huge count", "[RECENT]\ncount=2000000000\nfile0=a\nfile1=b\n", 2},
        {"missing entry", "[RECENT]\ncount=2\nfile1=b\nother=x\n", 2},
        {"negative count", "[RECENT]\ncount=-4\nfile0=a\n", 0},
        {"no count", "[RECENT]\nfile0=a\n", 0},
        {"not a number", "[RECENT]\ncount=two\nfile0=a\n", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings(row.section);
        EXPECT_EQ(open()->Recent().Count(), row.count);
    }
    settings("[RECENT]\ncount=2\nfile1=b\nother=x\n");
    auto store = open();
    // A gap in the numbering is kept as an empty entry, so the entries after it keep their index.
    EXPECT_EQ(store->Recent().GetItem(0), "");
    EXPECT_EQ(store->Recent().GetItem(1), "b");
}

TEST_F(VerdanePersistTest, ProcessWideStoreCanBeReplacedForAScope) {
    auto store = open();
    {
        // The override needs a name: an unnamed object would end at the semicolon and put the
        // former store back at once.
        const VerdanePersistOverride scope(*store);
        EXPECT_EQ(&VerdanePersist(), store.get());
        auto inner = open();
        {
            // Overrides nest, and each one restores the store that was active before it. The inner
            // store is declared outside this block, so it outlives the override that refers to it.
            const VerdanePersistOverride nested(*inner);
            EXPECT_EQ(&VerdanePersist(), inner.get());
        }
        EXPECT_EQ(&VerdanePersist(), store.get());
    }
}

}  // namespace
}  // namespace verdane
