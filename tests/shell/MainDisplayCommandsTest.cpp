/*
 * Drives the display commands of the main window against a recording site and checks what each
 * click leaves behind: a stored setting, a palette colour, a program switch, a log line, and the
 * ordered calls on the site and the shown view. The fixture's `site`, `root` and `settings()` are
 * shared by the steps of a test. Recorded calls pile up, so a test that checks a later step clears
 * the record first. The date format test at the end needs none of this and runs without the
 * fixture.
 */
#include "shell/MainDisplayCommands.h"

#include "Common/VerdanePalette.h"
#include "MainCommandTestSupport.h"
#include "ShellTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/AggregatePlan.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/StockPeriodList.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MainDisplayCommandsTest : public MainCommandTest {
protected:
    TMainDisplayCommands commands{site};
};

// The step is one size at a time, held between 8 and 12: smaller at 9 gives 8, and smaller at 8
// stays at 8. The host is told of a rescale only when the size really changes, but the view and
// the controls are refreshed in both cases.
TEST_F(MainDisplayCommandsTest, TextSizeStepsWithinEightToTwelveAndPersists) {
    CountingView view;
    RecordingViewHost host;
    view.setHost(&host);
    view.RefreshScale();
    site.view = &view;
    struct Case {
        const char* name;
        int from;
        bool larger;
        int to;
    };
    const Case cases[] = {
        {"smaller at 9", 9, false, 8},
        {"larger at 11", 11, true, 12},
        {"smaller at 8 stays", 8, false, 8},
        {"larger at 12 stays", 12, true, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        settings().SetScreenText(row.from);
        // Brings the view to the row's starting size before the records are cleared. Otherwise the
        // view would still be at the last row's size, and the recorded pair would not begin with
        // `from`.
        view.RefreshScale();
        host.rescales.clear();
        view.calls.clear();
        site.calls.clear();
        commands.itmTextSizeClick(row.larger);
        EXPECT_EQ(lastLogged(), "Text Size");
        EXPECT_EQ(settings().ScreenText(), row.to);
        if (row.from != row.to) {
            EXPECT_EQ(host.rescales, (std::vector<std::pair<int, int>>{{row.from, row.to}}));
        } else {
            EXPECT_TRUE(host.rescales.empty());
        }
        EXPECT_EQ(view.calls, (std::vector<std::string>{"Refresh", "RefreshColor"}));
        EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshControls"}));
    }
    // A new store over the same files reads the size written.
    settings().SetScreenText(10);
    commands.itmTextSizeClick(true);
    TVerdanePersist reopened(m_folder / "app", m_folder / "exe",
                             std::make_unique<UserFileSecretStore>(m_folder / "app/secrets"));
    EXPECT_EQ(reopened.ScreenText(), 11);
    // `host` is declared after `view`, so it is destroyed first; the view must let go of it before
    // that.
    view.setHost(nullptr);
}

TEST_F(MainDisplayCommandsTest, TheRandomThemeLeavesTheModelsRandomSequenceAlone) {
    TVerdanePalette& palette = VerdanePalette();
    const TColorTheme theme = palette.Theme();
    const TColor base = palette.BaseColor();
    // The command must draw its colour from some other source: after three clicks the seed still
    // has to read 12345.
    RandSeedGuard seed(12345);
    std::vector<TColor> drawn;
    for (int i = 0; i < 3; ++i) {
        commands.itmRandomColorClick();
        EXPECT_EQ(palette.Theme(), TColorTheme::ctCustom);
        EXPECT_LE(palette.BaseColor(), 16777214u);
        drawn.push_back(palette.BaseColor());
    }
    EXPECT_EQ(RandSeed(), 12345u);
    // Only three equal colours in a row fail, so two draws that happen to match are accepted.
    EXPECT_FALSE(drawn[0] == drawn[1] && drawn[1] == drawn[2]);
    EXPECT_EQ(site.calls, (std::vector<std::string>(3, "ApplyPalette")));
    // `VerdanePalette()` hands out a reference to a palette that outlives this test, so the theme
    // and colour read at the start are put back. The checks above are EXPECTs, which do not leave
    // the function, so these lines run even after one has failed.
    palette.SetBaseColor(base);
    palette.SetTheme(theme);
}

// The offline check comes before everything else in the command, so there is no log line and no
// call on the site, just the message.
TEST_F(MainDisplayCommandsTest, ResetCacheOfflineOnlyShowsItsMessage) {
    addFarm("Home");
    root.Cloud().Connect().SetOffline(true);
    commands.itmResetCacheClick();
    EXPECT_EQ(messages,
              (std::vector<std::string>{"You can only reset the cloud cache while on-line."}));
    EXPECT_TRUE(logged().empty());
    EXPECT_TRUE(site.calls.empty());
}

TEST_F(MainDisplayCommandsTest, TheDisplaySwitchesLogTheirLinesAndRefreshWhatShowsThem) {
    CountingView view;
    site.view = &view;

    // Diagnostic mode is a state of its own: the diagnostic pages' switch leaves it as it was.
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    commands.ShowDiagnostics1Click();
    EXPECT_TRUE(DiagnosticReports());
    EXPECT_TRUE(DiagnosticMode());
    EXPECT_EQ(site.calls, (std::vector<std::string>{"LoadMenuPanel", "RefreshControls"}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Refresh", "RefreshColor"}));
    commands.ShowDiagnostics1Click();
    EXPECT_FALSE(DiagnosticReports());
    EXPECT_TRUE(DiagnosticMode());
    // Neither click writes a log line, unlike the two switches that follow.
    EXPECT_TRUE(logged().empty());

    site.calls.clear();
    const bool exclusions = settings().GetAsBool("ShowExclusions");
    commands.itmShowExclusionsClick();
    EXPECT_EQ(lastLogged(), "Show/Hide Exclusions");
    // Compared with the value read before the click, so the test does not depend on the setting's
    // default.
    EXPECT_EQ(settings().GetAsBool("ShowExclusions"), !exclusions);
    EXPECT_EQ(site.calls, (std::vector<std::string>{"LoadMenuPanel"}));

    view.calls.clear();
    commands.itmShowOpenCountryClick();
    EXPECT_EQ(lastLogged(), "Show/Hide OpenCountry");
    // The switch has to be off on entry, since the first click must turn it on; the second click
    // leaves it off again.
    EXPECT_TRUE(OpenCountrySwitch());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Refresh", "RefreshColor"}));
    commands.itmShowOpenCountryClick();
    EXPECT_FALSE(OpenCountrySwitch());
}

TEST_F(MainDisplayCommandsTest, AligningYearsSetsTheRootAndTouchesTheAggregatePlan) {
    addFarm("Home");
    TPeriodList& periods = root.Combined().StockPeriods();
    // Marked intact by hand, so that the false read after the click can only come from the click.
    periods.SetIntact(true);
    commands.cbxAlignClick(true);
    EXPECT_TRUE(root.AlignYears());
    EXPECT_FALSE(periods.Intact());
    commands.cbxAlignClick(false);
    EXPECT_FALSE(root.AlignYears());
}

TEST_F(MainDisplayCommandsTest, TouchRecomputesTheSelectedMobOnly) {
    TFarm& farm = addFarm("Home");
    auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMob& mob = *enterprise.Mobs().AddSpeciesItem(enterprise.Species());
    TPeriodList& periods = mob.MobPeriods().AllUnits();
    periods.SetIntact(true);
    // With the enterprise selected, the periods of the mob inside it stay intact; they lose that
    // mark only when the mob itself is selected.
    site.selection.SetSelObject(&enterprise);
    commands.TouchObject();
    EXPECT_TRUE(periods.Intact());
    site.selection.SetSelObject(&mob);
    commands.TouchObject();
    EXPECT_FALSE(periods.Intact());
}

// A two-letter year gains a lower-case "yy" in front and keeps its own letters, so "M/d/YY"
// becomes "M/d/yyYY". A year that already has four letters, or a format with no year such as
// "dd/mm", comes back unchanged.
TEST(FourDigitYearFormat, AFormatWithoutFourDigitYearsGetsThem) {
    struct Case {
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {"dd/mm/yy", "dd/mm/yyyy"}, {"d/mm/yyyy", "d/mm/yyyy"},   {"yy-mm-dd", "yyyy-mm-dd"},
        {"M/d/YY", "M/d/yyYY"},     {"dd.MM.YYYY", "dd.MM.YYYY"}, {"dd/mm", "dd/mm"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(FourDigitYearFormat(row.format), row.shown);
    }
    FormatSettings twoDigits;
    twoDigits.ShortDateFormat = "dd/mm/yy";
    FormatSettingsGuard guard(twoDigits);
    UseFourDigitYears();
    EXPECT_EQ(CurrentFormat().ShortDateFormat, "dd/mm/yyyy");
}

}  // namespace
}  // namespace verdane::test
