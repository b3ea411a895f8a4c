/*
 * Plays a user's session with the settings dialog and checks what it leaves behind in the settings
 * store, settings.ini, the program switches, the palette and the root's proxy. Tests either go
 * through run(), which executes a dialog and ends it with OK or Cancel, or build a TfrmSettings
 * themselves to look at its controls. The fixture puts a store on a scratch folder in force as the
 * program's settings, and calling open() again gives a new store on the same folder, so values
 * found after it have come through the files. The palette outlives a dialog, so tests that set a
 * theme set another before they end.
 */
#include "screens/17-dialogs/FSettings.h"

#include "../../platform/ScratchFolder.h"
#include "Common/ProgramSwitches.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/FarmData.h"
#include "farm/Proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

// The dialog on a fresh settings folder and a root with no farm open.
class SettingsDialogTest : public ::testing::Test {
protected:
    // The app folder has to exist before the first store is opened on it; the exe folder is only
    // named, not made.
    SettingsDialogTest() {
        folder.makeFolder("app");
        open();
    }
    // Acts as a restart of the program. The override built on the old store ends before that store
    // is replaced, and a new one begins only when the new store exists, so the settings in force
    // never refer to a destroyed store.
    void open() {
        scope.reset();
        store = std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
        scope = std::make_unique<VerdanePersistOverride>(*store);
    }
    // The keys of settings.ini in the order the file holds them, which is the order they were
    // first written.
    std::vector<std::string> keysInFile() const {
        std::vector<std::string> keys;
        // A settings file that does not exist reads as empty text, so a test can take an empty
        // list to mean that nothing has been written.
        std::istringstream in(readFile(folder / "app/settings.ini").value_or(""));
        // The key is the text before the first equals sign, so "printscale=100" gives
        // "printscale"; a line without one, such as a section heading, is passed over.
        for (std::string line; std::getline(in, line);)
            if (const auto equals = line.find('='); equals != std::string::npos)
                keys.push_back(line.substr(0, equals));
        return keys;
    }
    // Runs a dialog whose user does `act` and presses OK (or Cancel).
    bool run(const std::function<void(TfrmSettings&)>& act, bool ok = true) {
        // The dialog lives only for this call. Whatever a test checks after run() must therefore
        // have been stored outside the dialog.
        TfrmSettings dialog(root);
        // The callback takes the place of the modal loop: it shows the form, lets act change the
        // controls and returns true for OK or false for Cancel, and Execute hands that answer
        // back.
        return dialog.Execute([&] {
            dialog.FormShow();
            act(dialog);
            return ok;
        });
    }

    // Members are destroyed in reverse order, so the override goes before its store and the
    // scratch folder goes last, after everything that may still use its files.
    ScratchFolder folder;
    // Which controls are visible depends on this variable, so a value left in the developer's own
    // environment must not reach the tests. The one test that wants diagnostic mode sets it with a
    // guard of its own.
    EnvironmentGuard environment{"VERDANE_DIAGNOSTIC", std::nullopt};
    std::unique_ptr<TVerdanePersist> store;
    std::unique_ptr<VerdanePersistOverride> scope;
    TFarmData root{nullptr};
};

TEST_F(SettingsDialogTest, AnEmptySettingsFileShowsTheDefaults) {
    run([](TfrmSettings& dialog) {
        for (const TSettingsCheckBox& box : TfrmSettings::CheckBoxes()) {
            // Hidden boxes are left out because their defaults differ: edtMultiHilight is hidden
            // and ticked, as checked below. Among the visible ones only the automatic backup
            // starts ticked.
            if (!dialog.Visible(box.Control)) continue;
            SCOPED_TRACE(box.Control);
            EXPECT_EQ(dialog.Checked(box.Control), box.Control == "edtAutoBackup");
        }
        EXPECT_EQ(TfrmSettings::ShadingItems()[dialog.ItemIndex("edtRowShading")], "Medium");
        EXPECT_EQ(TfrmSettings::ShadingItems()[dialog.ItemIndex("edtPrintRowShading")], "Medium");
        EXPECT_EQ(dialog.Text("edtPrintScale"), "100");
        EXPECT_FALSE(dialog.Visible("edtMultiHilight"));
        EXPECT_TRUE(dialog.Checked("edtMultiHilight")) << "loaded with its default";
        EXPECT_FALSE(dialog.Visible("edtZevareCache"));
        EXPECT_FALSE(dialog.Visible("edtFastTrack"));
        EXPECT_FALSE(dialog.Visible("edtColorTheme"));
    });
}

// The file starts empty, so the order of its keys is exactly the order in which OK writes them. A
// key added to the dialog, or moved, has to be added or moved in this list as well. The proxy
// password has no key here, although the user name has.
TEST_F(SettingsDialogTest, OKWritesEveryKeyInItsOrderThenTheSwitchesAndTheProxy) {
    ASSERT_TRUE(run([](TfrmSettings&) {}));
    EXPECT_EQ(keysInFile(), (std::vector<std::string>{"advpasture",
                                                      "alwaysrunpasture",
                                                      "autobackup",
                                                      "rowshading",
                                                      "printrowshading",
                                                      "printscale",
                                                      "alwaysshowpgr",
                                                      "showeffectivearea",
                                                      "zevarecache",
                                                      "shortcircuit",
                                                      "dailycalftransfers",
                                                      "showyearroundcalving",
                                                      "showmatingevents",
                                                      "fasttrack",
                                                      "showallfeedrows",
                                                      "farmresidual",
                                                      "multihighlight",
                                                      "showexclusions",
                                                      "unitcolors",
                                                      "reportcontainers",
                                                      "diagnostic",
                                                      "dgnreports",
                                                      "science",
                                                      "useproxy",
                                                      "proxyserver",
                                                      "proxyport",
                                                      "proxyauth",
                                                      "proxyusername"}));
    // Reading through a new store shows that the values themselves reached the file, not only
    // their keys.
    open();
    EXPECT_TRUE(store->GetAsBool("MultiHighlight")) << "the hidden box wrote back its default";
    EXPECT_TRUE(store->GetAsBool("AutoBackup"));
    EXPECT_FALSE(store->GetAsBool("UnitColors"));
    // The shading lists store the index of the chosen entry, as the next test shows by choosing 3
    // and finding 3. The default 2 is thus the entry called Medium.
    EXPECT_EQ(store->GetAsInt("RowShading"), 2);
    EXPECT_EQ(store->GetAsInt("PrintScale"), 100);
}

TEST_F(SettingsDialogTest, EditsReachTheStoreOnlyOnOK) {
    // The same edits are run twice, first with Cancel and then with OK, so the button is the only
    // difference between the two outcomes.
    const auto edit = [](TfrmSettings& dialog) {
        dialog.SetChecked("edtShowExclusions", true);
        dialog.SetChecked("edtAutoBackup", false);
        dialog.SetItemIndex("edtPrintRowShading", 3);
        dialog.SetText("edtPrintScale", "87.9");
    };
    EXPECT_FALSE(run(edit, false));
    EXPECT_FALSE(store->GetAsBool("ShowExclusions"));
    // Cancel writes no key at all, not even the defaults that OK would have written for untouched
    // controls.
    EXPECT_TRUE(keysInFile().empty());

    EXPECT_TRUE(run(edit));
    EXPECT_TRUE(store->GetAsBool("ShowExclusions"));
    EXPECT_FALSE(store->GetAsBool("AutoBackup"));
    EXPECT_EQ(store->GetAsInt("PrintRowShading"), 3);
    EXPECT_EQ(store->GetAsInt("PrintScale"), 87) << "truncated toward zero";
    // A second dialog loads what the first one stored. The unreadable scale does not hold OK back:
    // it replaces the 87 with 0.
    run([](TfrmSettings& dialog) {
        EXPECT_TRUE(dialog.Checked("edtShowExclusions"));
        dialog.SetText("edtPrintScale", "lots");
    });
    EXPECT_EQ(store->GetAsInt("PrintScale"), 0) << "a field that does not parse reads as 0";
}

TEST_F(SettingsDialogTest, ScienceTickedOnOKIsStoredAndShownNextTime) {
    ASSERT_TRUE(run([](TfrmSettings& dialog) {
        EXPECT_FALSE(dialog.Checked("edtScience"));
        dialog.SetChecked("edtScience", true);
    }));
    // The switch is already on for the running program as soon as OK is done, before the store is
    // opened again.
    EXPECT_TRUE(ScienceMode());
    open();
    EXPECT_TRUE(store->GetAsBool("Science"));
    run([](TfrmSettings& dialog) { EXPECT_TRUE(dialog.Checked("edtScience")); });
}

TEST_F(SettingsDialogTest, TheDiagnosticReportsBoxIsTheSwitchTheWindowToggles) {
    // The switch is set from outside, as the window would do it. The dialog must load that state
    // and, on OK, write its own back to the same switch, so neither side keeps a copy that could
    // disagree.
    SetProgramSwitch(TProgramSwitch::DgnReports, true);
    run([](TfrmSettings& dialog) {
        EXPECT_TRUE(dialog.Checked("edtDgnReports"));
        dialog.SetChecked("edtDgnReports", false);
    });
    EXPECT_FALSE(DiagnosticReports());
}

TEST_F(SettingsDialogTest,
       DiagnosticModeFromTheEnvironmentShowsTheDiagnosticControlsAndIsNotStored) {
    // This guard overrides the fixture's for the rest of the test and makes the environment alone
    // ask for diagnostic mode.
    const EnvironmentGuard diagnostic("VERDANE_DIAGNOSTIC", "1");
    // The colour button and its label belong to the custom theme, so that theme is set before the
    // dialog is shown.
    VerdanePalette().SetTheme(TColorTheme::ctCustom);
    ASSERT_TRUE(run([](TfrmSettings& dialog) {
        for (const char* control :
             {"grpDiagnostic", "edtZevareCache", "edtShortCircuit", "edtFastTrack", "edtColorTheme",
              "btnCustomColor", "lblColor"}) {
            SCOPED_TRACE(control);
            EXPECT_TRUE(dialog.Visible(control));
        }
        EXPECT_TRUE(dialog.Fuchsia("edtColorTheme"));
        EXPECT_EQ(dialog.ColorLabel(), VerdanePalette().Header.FaceAsString());
        EXPECT_FALSE(dialog.Checked("edtDiagnostic")) << "the box shows the stored switch";
    }));
    // Even after OK the setting stays off. Otherwise one start with the variable set would leave
    // diagnostic mode on for later starts without it.
    EXPECT_FALSE(store->GetAsBool("Diagnostic"));
    VerdanePalette().SetTheme(TColorTheme::ctVerdane8);
}

TEST_F(SettingsDialogTest, TheThemeListShowsWithShowColorsOutsideDiagnosticMode) {
    store->SetAsBool("ShowColors", true);
    TfrmSettings dialog(root);
    dialog.Load();
    EXPECT_TRUE(dialog.Visible("edtColorTheme"));
    // Here the list is visible because of its own setting, so it lacks the fuchsia mark it carries
    // when diagnostic mode reveals it.
    EXPECT_FALSE(dialog.Fuchsia("edtColorTheme"));
    EXPECT_FALSE(dialog.Visible("lblColor"));
    EXPECT_FALSE(dialog.Visible("btnCustomColor"));
    // The order matters, since the position in this list is what is stored as the theme: Custom is
    // entry 3, the number the next test selects and reads back.
    EXPECT_EQ(TfrmSettings::ThemeItems(),
              (std::vector<std::string>{"Verdane 8", "Verdane Blue", "Verdane Classic", "Custom"}));
}

TEST_F(SettingsDialogTest, CancelAfterAThemeChangeKeepsTheThemeAndNothingElse) {
    // This stored colour is what the button must show, and what the colour picker must be offered,
    // once Custom is chosen.
    store->SetAsInt("CustomColour", 0x204060);
    EXPECT_FALSE(run(
        [](TfrmSettings& dialog) {
            // Choosing the entry and validating it switches the theme at once, without waiting for
            // OK, which is why Cancel cannot take it back.
            dialog.SetItemIndex("edtColorTheme", 3);
            dialog.edtColorThemeValidate();
            EXPECT_TRUE(dialog.Visible("btnCustomColor"));
            EXPECT_EQ(dialog.CustomButtonColor(), 0x204060u);
            // The callback plays the colour picker: it receives the present colour and returns the
            // new one. The second call returns nothing, as a cancelled picker would, and must
            // leave 0x102030 in place.
            dialog.btnCustomColorClick([](TColor preset) {
                EXPECT_EQ(preset, 0x204060u);
                return std::optional<TColor>(0x102030);
            });
            dialog.btnCustomColorClick([](TColor) { return std::optional<TColor>(); });
            // An ordinary box changed in the same session, to show that Cancel still drops it.
            dialog.SetChecked("edtShowPGR", true);
        },
        false));
    EXPECT_EQ(VerdanePalette().Theme(), TColorTheme::ctCustom);
    EXPECT_EQ(VerdanePalette().BaseColor(), 0x102030u);
    // The custom colour comes first because the test wrote that key itself before the dialog
    // opened; the theme key was added by the change.
    EXPECT_EQ(keysInFile(), (std::vector<std::string>{"customcolour", "colourtheme"}));
    open();
    EXPECT_EQ(store->GetAsInt("ColourTheme"), 3);
    EXPECT_EQ(store->GetAsInt("CustomColour"), 0x102030);
    EXPECT_FALSE(store->GetAsBool("AlwaysShowPGR"));
    VerdanePalette().SetTheme(TColorTheme::ctVerdane8);
}

TEST_F(SettingsDialogTest, TheProxyFieldsFollowTheTwoBoxes) {
    // One combination of the two boxes and the state it should give. The server fields follow the
    // first box alone, while the user name and password need both.
    struct Row {
        bool useProxy;
        bool auth;
        bool serverEnabled;
        bool userEnabled;
    };
    TfrmSettings dialog(root);
    dialog.Load();
    for (const Row row : {Row{false, false, false, false}, Row{false, true, false, false},
                          Row{true, false, true, false}, Row{true, true, true, true}}) {
        // The trace shows the two boxes as digits, so "10" is proxy on and authentication off.
        SCOPED_TRACE(std::to_string(row.useProxy) + std::to_string(row.auth));
        dialog.SetChecked("edtUseProxy", row.useProxy);
        dialog.SetChecked("edtProxyAuth", row.auth);
        dialog.UpdateProxyFields();
        for (const char* control : {"edtProxyServer", "edtProxyPort", "edtProxyAuth"})
            EXPECT_EQ(dialog.Enabled(control), row.serverEnabled) << control;
        for (const char* control : {"edtProxyUsername", "edtProxyPassword"})
            EXPECT_EQ(dialog.Enabled(control), row.userEnabled) << control;
    }
}

TEST_F(SettingsDialogTest, TheProxyPageEditsTheRootsProxyAndItsPasswordStaysOutOfTheFiles) {
    ASSERT_TRUE(run([](TfrmSettings& dialog) {
        // No proxy is in use on a fresh root, so the fields already start disabled, before any box
        // is clicked.
        EXPECT_FALSE(dialog.Enabled("edtProxyServer")) << "the rule ran after loading";
        dialog.SetChecked("edtUseProxy", true);
        dialog.SetChecked("edtProxyAuth", true);
        dialog.SetText("edtProxyServer", "gate.farm");
        dialog.SetText("edtProxyPort", "3128");
        dialog.SetText("edtProxyUsername", "milker");
        dialog.SetText("edtProxyPassword", "Udder-Secret-77");
    }));
    // OK has to reach the proxy held by the root, not only the settings file.
    const TProxy& proxy = root.Proxy();
    EXPECT_TRUE(proxy.UseProxy && proxy.Authenticate);
    EXPECT_EQ(proxy.Server, "gate.farm");
    EXPECT_EQ(proxy.Port, 3128);
    EXPECT_EQ(proxy.Username, "milker");
    EXPECT_EQ(proxy.Password(), "Udder-Secret-77");
    // Searching for the beginning of the password finds it wherever it stands in a line. A file
    // that was never written reads as empty and passes.
    for (const char* file : {"app/settings.ini", "app/forms.ini"})
        EXPECT_EQ(readFile(folder / file).value_or("").find("Udder-Secret"), std::string::npos)
            << file;
    // The password does come back in a new dialog, so it is kept, only not in these two files.
    run([](TfrmSettings& dialog) {
        EXPECT_EQ(dialog.Text("edtProxyPassword"), "Udder-Secret-77");
        EXPECT_TRUE(dialog.Enabled("edtProxyPassword"));
    });
}

TEST_F(SettingsDialogTest, WithNoFarmMaxConcIsDisabledAndTheValuesPassThrough) {
    TfrmSettings dialog(root);
    // The dialog shows whole numbers, so 22.6 appears as "23", and OK reads the shown text back as
    // 23.0 even though the field is disabled.
    dialog.SetMaxConc(22.6f);
    dialog.SetDairyK(9);
    dialog.SetHideMinCover(true);
    EXPECT_TRUE(dialog.Execute([&] {
        dialog.FormShow();
        EXPECT_FALSE(dialog.Enabled("edtMaxConc"));
        EXPECT_TRUE(dialog.Visible("edtDairyK"));
        EXPECT_EQ(dialog.Text("edtMaxConc"), "23");
        return true;
    }));
    EXPECT_EQ(dialog.MaxConc(), 23.0f) << "the shown number";
    EXPECT_EQ(dialog.DairyK(), 9);
    EXPECT_TRUE(dialog.HideMinCover());

    // With a farm in the root, a newly shown dialog enables the same field.
    root.AddFarm();
    TfrmSettings withFarm(root);
    withFarm.FormShow();
    EXPECT_TRUE(withFarm.Enabled("edtMaxConc"));
}

TEST_F(SettingsDialogTest, ANewDialogShowsTheLastSelectedPage) {
    {
        // The first dialog is destroyed at the end of this block, so the page the second one opens
        // on must be remembered outside any single dialog.
        TfrmSettings first(root);
        EXPECT_EQ(first.ActivePage(), TSettingsPage::General);
        first.TabButtonClick(TSettingsPage::Network);
        EXPECT_EQ(first.ActivePage(), TSettingsPage::Network);
    }
    TfrmSettings second(root);
    EXPECT_EQ(second.ActivePage(), TSettingsPage::Network);
    EXPECT_EQ(TfrmSettings::PageCaptions(),
              (std::vector<std::string>{"General", "Pasture", "Dairy", "Reports", "Network", "Test",
                                        "Features"}));
}

}  // namespace
}  // namespace verdane
