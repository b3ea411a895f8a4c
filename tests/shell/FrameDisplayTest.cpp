/*
 * Checks the base view that the program's pages build on: its title, header colours, text scale,
 * warnings, help, print menu, export and title editor. A view takes a selected object and unit,
 * refreshes itself from them, and hands whatever needs a window to its host, here a recording one
 * that keeps captions, messages, colours and file requests for the tests to read. Most checks
 * therefore set something on the view and then look either at the view or at what the host was
 * told. The farm, host and view belong to the fixture, and the export tests add a view with a
 * table, a scratch folder and a fixed clock.
 */
#include "shell/FrameDisplay.h"

#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/HelpModuleFolder.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::readFile;

// A view with a table: its export writes two lines.
class TableView : public TFrameDisplay {
public:
    // The second line differs with DataOnly, so the written file tells which way the export was
    // called.
    void ExportToFile(std::ostream& F, bool DataOnly) override {
        F << "Month,Cover\n" << (DataOnly ? "data\n" : "Jun,2100\n");
    }
};

class FrameDisplayTest : public ShellTest {
protected:
    // Two units are enough to tell one from the other, and unit 2 alone is given a colour, so the
    // colour tests below select that one.
    FrameDisplayTest() {
        farm.SetName("Home Farm");
        farm.SetShowFarmlets(true);
        TFarmletData& units = farm.Plan()->Farmlets();
        units.List().AddItem();
        units.List().AddItem();
        units.GetUnit(1)->SetName("Unit 1");
        units.GetUnit(2)->SetName("Unit 2");
        units.GetUnit(2)->SetColor(UnitColor);
        view.setHost(&host);
    }
    // Detaches the host first, so that nothing the view does while it is destroyed reaches it.
    ~FrameDisplayTest() override { view.setHost(nullptr); }

    // Each call adds an enterprise of its own with one dairy mob. Mob names are kept by date code,
    // so the name is set at the start code of the calendar's run.
    TMob& addMob(const char* name) {
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.Names().SetByCode(farm.FarmCal()->Run()->Start1Code(), name);
        return mob;
    }

    // The high byte is blue: 0x60 blue, 0x20 green, 0x10 red. It is dark enough that the header
    // text on it is expected to be white.
    static constexpr TColor UnitColor = 0x602010;  // dark blue
    // Declared before the view, because members are destroyed in reverse order and the view refers
    // to both the farm and the host.
    TFarm farm{nullptr};
    RecordingViewHost host;
    CountingView view;
};

// Uses a view without a host, so the defaults are those of the class and not of the fixture's
// setup.
TEST_F(FrameDisplayTest, StartsWithTheFieldDefaults) {
    TFrameDisplay fresh;
    EXPECT_EQ(fresh.MonthCode(), 0);
    EXPECT_FALSE(fresh.Locked());
    EXPECT_TRUE(fresh.SuppressDblPrinting);
    EXPECT_FALSE(fresh.ExportAsTXT);
    EXPECT_FALSE(fresh.Hosted);
    // The size the first rescale starts from, as the text size test below shows with its pair {8,
    // 10}.
    EXPECT_EQ(fresh.LastScale(), 8);
    EXPECT_FALSE(fresh.Editable);
    EXPECT_EQ(fresh.Tag1, 0);
    EXPECT_FALSE(fresh.TenDaily);
    EXPECT_FALSE(fresh.UnitAware);
    EXPECT_TRUE(fresh.PrintWithTopMargin);
    EXPECT_TRUE(fresh.PrintWithBottomMargin);
    EXPECT_TRUE(fresh.PrintWithHeader);
    EXPECT_TRUE(fresh.PrintWithLogo1);
    EXPECT_EQ(fresh.WarningHeight(), 0);
    EXPECT_EQ(fresh.PanelWarning().Count(), 0);
    EXPECT_EQ(fresh.Palette().Header.Face(), VerdanePalette().Header.Face());
    EXPECT_EQ(&fresh.ClassType(), &TFrameDisplay::Class());
    EXPECT_EQ(TFrameDisplay::Class().ClassName, "TFrameDisplay");
}

TEST_F(FrameDisplayTest, ClassesMakeTheirOwnViewsAndKnowTheirBases) {
    const TFrameDisplayClass& counting = CountingView::Class();
    EXPECT_EQ(counting.ClassName, "TCountingView");
    EXPECT_EQ(counting.Base, &TFrameDisplay::Class());
    EXPECT_TRUE(counting.InheritsFrom(TFrameDisplay::Class()));
    EXPECT_FALSE(TFrameDisplay::Class().InheritsFrom(counting));
    // Create returns the base type, so ClassType is what shows that the derived view was made.
    const std::unique_ptr<TFrameDisplay> made = counting.Create();
    EXPECT_EQ(&made->ClassType(), &counting);
}

TEST_F(FrameDisplayTest, RefreshPutsTheObjectAndItsFarmsDisplayRangeIntoTheTitle) {
    view.Title().SetPageName("Mob Numbers");
    TMob& mob = addMob("Heifers");
    // Put there to be cleared: the refresh that comes with selecting an object empties the warning
    // panel.
    view.Warn("Old warning");
    // Counted after Warn, because a first warning arranges the bars too.
    const int arrangementsBefore = host.barArrangements;
    view.SetSelObject(&mob);

    EXPECT_EQ(view.Title().ObjectName(), "Heifers");
    EXPECT_EQ(view.Title().ObjectPath(), mob.Ancestry());
    // Without this the path check above would also pass on two empty strings.
    EXPECT_NE(mob.Ancestry(), "");
    EXPECT_EQ(view.Title().DateRange, farm.FarmCal()->Display()->Caption());
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    EXPECT_GT(host.barArrangements, arrangementsBefore);
    EXPECT_EQ(view.HeaderCaption(), "Mob Numbers for Heifers");
    EXPECT_EQ(view.DisplayCaption(), view.Title().DisplayCaption());

    // Farms and plans show their caption and no path.
    view.SetSelObject(&farm);
    EXPECT_EQ(view.Title().ObjectName(), "Home Farm");
    EXPECT_EQ(view.Title().ObjectPath(), "");
    EXPECT_EQ(view.HeaderCaption(), "Mob Numbers for Home Farm");
}

// A scenario is named as the tree names it, in the title and the path its pages are printed
// with: "Home Farm - High n", not the farm's name alone.
TEST_F(FrameDisplayTest, AScenariosPagesNameTheScenario) {
    farm.SetScenarioName("High n");
    view.Title().SetPageName("Mob Numbers");
    view.SetSelObject(&farm);
    EXPECT_EQ(view.Title().ObjectName(), "Home Farm - High n");
    EXPECT_EQ(view.HeaderCaption(), "Mob Numbers for Home Farm - High n");
    // Selecting the plan must give the same name as selecting its farm.
    view.SetSelObject(farm.Plan());
    EXPECT_EQ(view.Title().ObjectName(), "Home Farm - High n");

    TMob& mob = addMob("Heifers");
    view.SetSelObject(&mob);
    EXPECT_EQ(view.Title().ObjectName(), "Heifers");
    // rfind with position 0 looks at the start alone, so this asks whether the path begins with
    // the scenario's name.
    EXPECT_EQ(view.Title().ObjectPath().rfind("Home Farm - High n", 0), 0u)
        << view.Title().ObjectPath();
    EXPECT_NE(view.Title().PrintSubCaption().find("Home Farm - High n"), std::string::npos)
        << view.Title().PrintSubCaption();
}

TEST_F(FrameDisplayTest, RefreshAndDestructionMakeThePrintQueueReady) {
    // The queue is shared by the whole process, so the test lowers the flag itself and resets the
    // queue at the end.
    printing::PrintQueue().Ready = false;
    view.Refresh();
    EXPECT_TRUE(printing::PrintQueue().Ready);
    // Lowered again so that the short-lived view below has to raise it.
    printing::PrintQueue().Ready = false;
    { TFrameDisplay gone; }
    EXPECT_TRUE(printing::PrintQueue().Ready);
    printing::ResetPrintQueue();
}

TEST_F(FrameDisplayTest, AllFarmsTakeTheRootCalendarsDisplayRange) {
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    root.AddFarm();
    // Moved away from where it starts, so the title has to show the range as it is now.
    root.Cal().Display()->Move(-12);
    view.SetSelObject(&root);
    EXPECT_EQ(view.Title().DateRange, root.Cal().Display()->Caption());
    EXPECT_EQ(view.Title().ObjectPath(), "");
}

TEST_F(FrameDisplayTest, AFloatingViewPutsItsCaptionIntoTheForm) {
    view.SetIsFloating(true);
    view.Title().SetPageName("Cover & Growth");
    // The ampersand is doubled because a single one in a caption marks a shortcut key.
    EXPECT_EQ(host.formCaptions.back(), "Cover && Growth");
    // While the view floats, the caption is in the form's title and the header stays empty;
    // docking it again brings the header caption back.
    EXPECT_EQ(view.HeaderCaption(), "");
    view.SetIsFloating(false);
    view.Title().SetObjectName("North");
    EXPECT_EQ(view.HeaderCaption(), "Cover && Growth for North");
    // Still the one caption: neither docking the view nor the object name set afterwards sent
    // another to the form.
    EXPECT_EQ(host.formCaptions.size(), 1u);
}

TEST_F(FrameDisplayTest, AUnitAwareViewTakesTheUnitsNameAndColourUntilTheOverride) {
    view.UnitAware = true;
    view.Title().SetPageName("Pasture Cover");
    view.SetSelObject(&farm);
    view.SetSelUnit(2);
    view.RefreshTitle();
    EXPECT_EQ(view.HeaderCaption(), "Pasture Cover for Home Farm (Unit 2)");
    EXPECT_EQ(view.HeaderFace(), UnitColor);
    EXPECT_EQ(view.HeaderText(), clWhite);
    EXPECT_EQ(view.Palette().Header.Face(), UnitColor);

    // A double click on the header switches to the whole farm with the standard header colours
    // although unit 2 stays selected, and a second one switches back.
    view.HeaderDblClick();
    EXPECT_EQ(view.Title().UnitName(), "Whole Farm");
    EXPECT_EQ(view.HeaderFace(), VerdanePalette().Header.Face());
    EXPECT_EQ(view.HeaderText(), VerdanePalette().Header.Text());

    view.HeaderDblClick();
    EXPECT_EQ(view.Title().UnitName(), "Unit 2");
    EXPECT_EQ(view.HeaderFace(), UnitColor);
}

// The first row meets all three conditions and each other row breaks exactly one, so a failing row
// names the condition that was lost. Unit -1 stands for the whole farm.
TEST_F(FrameDisplayTest, UnitColoursNeedAUnitAwareViewAUnitAndAFarmShowingUnits) {
    struct ColourCase {
        const char* name;
        bool unitAware;
        int unit;
        bool showUnits;
        bool takesUnitColour;
    };
    for (const ColourCase& row : {ColourCase{"unit aware, unit 2", true, 2, true, true},
                                  ColourCase{"not unit aware", false, 2, true, false},
                                  ColourCase{"whole farm", true, -1, true, false},
                                  ColourCase{"units hidden", true, 2, false, false}}) {
        SCOPED_TRACE(row.name);
        farm.SetShowFarmlets(row.showUnits);
        // A new view for each row, so no colour is carried over from the row before.
        CountingView colouring;
        colouring.UnitAware = row.unitAware;
        colouring.SetSelObject(&farm);
        colouring.SetSelUnit(row.unit);
        colouring.RefreshColor();
        // Comparing the two truth values covers both outcomes: the unit's colour must appear when
        // expected and be absent otherwise.
        EXPECT_EQ(colouring.HeaderFace() == UnitColor, row.takesUnitColour);
        // The unit colours the header alone here; tinting the other faces takes the UnitColors
        // setting, tested next.
        EXPECT_EQ(colouring.Palette().Background.Face(), VerdanePalette().Background.Face());
    }
}

TEST_F(FrameDisplayTest, TheUnitColoursSettingTintsTheViewsFaces) {
    // Set before the object and unit are selected, so the colours they bring already follow the
    // setting.
    VerdanePersist().SetAsBool("UnitColors", true);
    view.UnitAware = true;
    view.SetSelObject(&farm);
    view.SetSelUnit(2);
    const TVerdanePalette& palette = view.Palette();
    // The faces are lightened by different amounts: 50 for background and properties, 90 for
    // buttons and their panel, 80 for a pressed button.
    EXPECT_EQ(palette.Background.Face(), LightenColor(UnitColor, 50));
    EXPECT_EQ(palette.Button.Face(), LightenColor(UnitColor, 90));
    EXPECT_EQ(palette.ButtonPanel.Face(), LightenColor(UnitColor, 90));
    EXPECT_EQ(palette.ButtonDown.Face(), LightenColor(UnitColor, 80));
    EXPECT_EQ(palette.Properties.Face(), LightenColor(UnitColor, 50));
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // applied.
    ASSERT_FALSE(host.appliedBackgrounds.empty());
    EXPECT_EQ(host.appliedBackgrounds.back(), LightenColor(UnitColor, 50));
    EXPECT_EQ(host.appliedButtons.back(), LightenColor(UnitColor, 90));
}

TEST_F(FrameDisplayTest, AFadedViewLightensItsHeader) {
    // Taken before fading, so the last two checks show that the original colours return rather
    // than a lightened copy of them.
    const TColor face = view.Palette().Header.Face();
    const TColor text = view.Palette().Header.Text();
    view.SetFaded(true);
    EXPECT_EQ(view.HeaderFace(), LightenColor(face, 90));
    EXPECT_EQ(view.HeaderText(), LightenColor(text, 90));
    EXPECT_FALSE(view.PopoutVisible());
    view.SetFaded(false);
    EXPECT_EQ(view.HeaderFace(), face);
    EXPECT_EQ(view.HeaderText(), text);
}

TEST_F(FrameDisplayTest, ANewTextSizeRescalesTheControlsFromTheOldOne) {
    view.RefreshScale();
    // A size equal to the last one asks the host for nothing.
    EXPECT_TRUE(host.rescales.empty());
    VerdanePersist().SetScreenText(10);
    view.Refresh();
    EXPECT_EQ(host.rescales, (std::vector<std::pair<int, int>>{{8, 10}}));
    EXPECT_EQ(view.LastScale(), 10);
    view.RefreshScale();
    EXPECT_EQ(host.rescales.size(), 1u);
    VerdanePersist().SetScreenText(9);
    view.RefreshScale();
    // The pair starts from 10, the size last applied, and not from the first 8; starting from 8
    // would scale controls that have already grown.
    EXPECT_EQ(host.rescales.back(), (std::pair<int, int>{10, 9}));
}

TEST_F(FrameDisplayTest, MonthCodeAndLockedRefreshOnAChange) {
    EXPECT_EQ(view.MonthAsString(), "");
    view.SetMonthCode(202003);
    // The code is the year times 100 plus the month, so 202003 reads as March 2020. The text
    // starts with a space, while no month at all gives an empty string.
    EXPECT_EQ(view.MonthAsString(), " Mar 20");
    // A new month tidies up before it refreshes, and the colours follow the refresh.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"TidyUp", "Refresh", "RefreshColor"}));
    view.calls.clear();
    view.SetMonthCode(202003);
    // Neither setting the same month again nor locking the view refreshes it.
    view.SetLocked(true);
    EXPECT_TRUE(view.calls.empty());
    view.SetSelObject(&farm);
    // Drops the calls made by the selection, so that what follows counts the unlocking alone.
    view.calls.clear();
    view.SetLocked(false);
    // The second call changes nothing, so one refresh is expected and not two.
    view.SetLocked(false);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Refresh", "RefreshColor"}));
}

TEST_F(FrameDisplayTest, TheFirstWarningArrangesTheBars) {
    const int before = host.barArrangements;
    view.Warn("Cover is low");
    EXPECT_EQ(host.barArrangements, before + 1);
    view.Warn("Feed is short");
    view.Warn("Cover is low");
    // The bars need arranging when the panel first appears; a further warning or a repeated one
    // leaves them alone.
    EXPECT_EQ(host.barArrangements, before + 1);
    // The repeated text is not listed twice: two rows of 20 make 40.
    EXPECT_EQ(view.WarningHeight(), 40);
    view.PanelWarning().SetVisible(false);
    EXPECT_EQ(view.WarningHeight(), 0);
}

TEST_F(FrameDisplayTest, HelpGoesToTheOwnerForTheButtonAndForWarningsWithAHelpFile) {
    verdane::testing::ScratchFolder folder;
    // The folder holds a help file for one of the two warnings below and none for the page itself.
    folder.write("help/lowcover.htm", "");
    const HelpModuleFolder help{[&] { return std::optional<std::string>(folder / "help"); }};
    view.Title().SetPageName("Stock Reconciliation");
    std::vector<std::string> pages;
    // Without a handler the button must do nothing, and no page is recorded for this click.
    view.btnHelpClick();
    view.OnHelp = [&](TFrameDisplay& sender, const std::string& page) {
        EXPECT_EQ(&sender, &view);
        pages.push_back(page);
    };
    view.btnHelpClick();
    view.Warn("Low cover", "lowcover");
    view.Warn("No help file", "missing");
    view.PanelWarning().MouseDown({TMouseButton::mbLeft, {}, 5, 5});
    // Rows are 20 high, so y 5 hits the first warning and y 25 the second, whose page has no file
    // and is not passed on. The help button makes no such check: stockrec is reported without a
    // file.
    view.PanelWarning().MouseDown({TMouseButton::mbLeft, {}, 5, 25});
    EXPECT_EQ(pages, (std::vector<std::string>{"stockrec", "lowcover"}));

    // Opening the header menu writes the current help page into its first item.
    view.mnuDisplayHeaderPopup();
    EXPECT_EQ(view.HeaderMenu().Item(0).Caption, "Help Page: stockrec");
}

TEST_F(FrameDisplayTest, TheBaseHasNoTableToOutput) {
    std::vector<std::string> lines;
    std::ostringstream out;
    for (const auto& output : std::vector<std::function<void()>>{
             [&] { view.CopyTextToClipboard(); }, [&] { view.CopyImageToClipboard(); },
             [&] { view.GetCSV1(lines); }, [&] { view.ExportToFile(out, true); },
             [&] { view.itmCopyTextClick(); }}) {
        try {
            output();
            // Records the failure and goes on, so the remaining outputs are still tried.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "This page has no table to export.");
        }
    }
}

TEST_F(FrameDisplayTest, StoreObjectIsACheckedConversion) {
    EXPECT_EQ(view.StoreObject(), nullptr);
    view.SetSelObject(&farm);
    EXPECT_EQ(view.StoreObject(), &farm);
    view.ClearSelObject();
    view.SetSelObject(farm.FarmCal()->Display());
    // A calendar range can be selected but is no store object, so asking for one throws; null is
    // kept for a view with nothing selected.
    EXPECT_THROW(view.StoreObject(), Error);
}

TEST_F(FrameDisplayTest, EnableOutputsSetsBothGroups) {
    EXPECT_TRUE(view.ImageOutputsEnabled());
    EXPECT_TRUE(view.TextOutputsEnabled());
    view.EnableOutputs(false, true);
    EXPECT_FALSE(view.ImageOutputsEnabled());
    EXPECT_TRUE(view.TextOutputsEnabled());
    // Setting both groups in one call tells the host once.
    EXPECT_EQ(host.outputChanges, 1);
    const PopupMenuModel& menu = view.PrintMenu();
    for (int i = 0; i < menu.Count(); ++i) {
        SCOPED_TRACE(menu.Item(i).Caption);
        const bool isImageOutput = menu.Item(i).Caption == "Print Preview..." ||
                                   menu.Item(i).Caption == "Copy Image to Clipboard";
        // The separators and the title item belong to neither group and stay enabled throughout.
        EXPECT_EQ(menu.Item(i).Enabled, !isImageOutput);
    }
    // Swapping the two also shows that a disabled group comes back.
    view.EnableOutputs(true, false);
    for (int i = 0; i < menu.Count(); ++i) {
        SCOPED_TRACE(menu.Item(i).Caption);
        const bool isTextOutput = menu.Item(i).Caption == "Export to CSV..." ||
                                  menu.Item(i).Caption == "Copy Text to Clipboard";
        EXPECT_EQ(menu.Item(i).Enabled, !isTextOutput);
    }
}

TEST_F(FrameDisplayTest, ThePrintMenuRunsTheCommandsAndShowsTheirFailures) {
    std::vector<std::string> captions;
    for (int i = 0; i < view.PrintMenu().Count(); ++i)
        captions.push_back(view.PrintMenu().Item(i).Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Print Preview...", "Export to CSV...", "-", "Copy Image to Clipboard",
                            "Copy Text to Clipboard", "-", "Edit Page Title..."}));
    // Positions count the separators: 4 is the text copy, 3 the image copy and 6 the title editor.
    // The menu turns a command's error into a host message, whereas calling the command directly
    // lets it through.
    view.PrintMenu().Click(4);
    EXPECT_EQ(host.messages, std::vector<std::string>{"This page has no table to export."});
    view.PrintMenu().Click(3);
    EXPECT_EQ(host.messages.size(), 2u);
    bool edited = false;
    host.onEditTitle = [&](TfrmEditTitle&) { edited = true; };
    view.PrintMenu().Click(6);
    EXPECT_TRUE(edited);
}

class RecordingActivitySink : public ActivitySink {
public:
    void LogActivity(TCloudModel&, std::uint32_t code) override { codes.push_back(code); }
    std::vector<std::uint32_t> codes;
};

TEST_F(FrameDisplayTest, NoActivityIsCountedForAFarmWithoutACloudModel) {
    RecordingActivitySink sink;
    const ActivitySinkScope scope(sink);
    const FarmDataScope roots;
    roots.root().AddFarm();
    // Gives the page a number that could be logged, so the empty list is not due to a missing UID.
    view.Title().UID = 115;
    view.SetSelObject(roots.root().Current());
    EXPECT_TRUE(sink.codes.empty());
}

class ExportTest : public FrameDisplayTest {
protected:
    // Uses a second view because the fixture's own has no table to write.
    ExportTest() {
        table.setHost(&host);
        table.Title().SetPageName("Pasture Cover");
        table.Title().SetObjectName("Home Farm");
    }
    ~ExportTest() override { table.setHost(nullptr); }

    verdane::testing::ScratchFolder folder;
    // 3 March 2020, mid-morning.
    ClockOverride clock{EncodeDate(2020, 3, 3) + 0.4};
    TableView table;
};

TEST_F(ExportTest, TheBaseNameIsTheSafeFileNameAndTheDate) {
    // Spaces are dropped, as are the colon and slash below, and the date comes from the overridden
    // clock.
    EXPECT_EQ(table.ExportBaseName(), "PastureCoverforHomeFarm [03-Mar-2020]");
    table.Title().SetObjectName("Farm: A/B");
    EXPECT_EQ(table.ExportBaseName(), "PastureCoverforFarmAB [03-Mar-2020]");
}

TEST_F(ExportTest, TheChosenFileIsWrittenAsCsvUnlessTheViewExportsText) {
    host.savePath = folder / "covers.txt";
    table.itmExportClick();
    ASSERT_EQ(host.saveRequests.size(), 1u);
    EXPECT_EQ(host.saveRequests[0].Title, "Export As...");
    EXPECT_EQ(host.saveRequests[0].FileName, "PastureCoverforHomeFarm [03-Mar-2020].csv");
    EXPECT_EQ(host.saveRequests[0].Filter,
              "Comma-delimited files (*.csv);;Text files (*.txt);;All file types (*)");
    // The extension is forced: the chosen covers.txt becomes covers.csv. The Jun line shows that
    // the file is written with DataOnly false.
    EXPECT_EQ(readFile(folder / "covers.csv"), "Month,Cover\nJun,2100\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "covers.txt"));

    table.ExportAsTXT = true;
    table.itmExportClick();
    EXPECT_EQ(host.saveRequests[1].FileName, "PastureCoverforHomeFarm [03-Mar-2020].txt");
    EXPECT_EQ(host.saveRequests[1].Filter, "Text files (*.txt);;All file types (*)");
    EXPECT_EQ(readFile(folder / "covers.txt"), "Month,Cover\nJun,2100\n");

    table.ExportAsTXT = false;
    // A name without an extension is given .csv.
    host.savePath = folder / "plain";
    table.itmExportClick();
    EXPECT_EQ(readFile(folder / "plain.csv"), "Month,Cover\nJun,2100\n");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ExportTest, CancellingWritesNothing) {
    // An empty optional is how the host reports a cancelled dialog.
    host.savePath.reset();
    table.itmExportClick();
    EXPECT_EQ(host.saveRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ExportTest, AFileThatCannotBeWrittenShowsTheMessageWithTheBaseName) {
    // The parent folder does not exist, so the file cannot be opened. The user sees a message with
    // the suggested base name, not the chosen path, and nothing is thrown.
    host.savePath = folder / "missing-folder/covers.csv";
    table.itmExportClick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "Could not write to this file (PastureCoverforHomeFarm [03-Mar-2020]).  \r\r"
              "It may in use by Excel or some other program.");
}

TEST_F(ExportTest, AViewWithoutATableRaisesAndLeavesNoFile) {
    host.savePath = folder / "covers.csv";
    view.Title().SetPageName("Notes");
    // Unlike a file that cannot be opened, a missing table is raised to the caller without a
    // message, and no empty covers.csv may stay behind.
    EXPECT_THROW(view.itmExportClick(), Error);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(FrameDisplayTest, TheTitleEditorChangesTheTitleOnlyOnOK) {
    view.Title().SetPageName("Pasture Cover");
    view.SetSelObject(&farm);
    host.onEditTitle = [](TfrmEditTitle& editor) {
        editor.MainChanged("Spring covers");
        // The editor holds the new text, but without OK the view must not take it over and the
        // title still counts as default.
        editor.SetOK(false);
    };
    view.itmEditTitleClick();
    EXPECT_EQ(view.Title().PageCaption(), "Pasture Cover for Home Farm");
    EXPECT_TRUE(view.Title().IsDefault());

    view.calls.clear();
    host.onEditTitle = [](TfrmEditTitle& editor) {
        editor.MainChanged("Spring covers");
        editor.SetOK(true);
    };
    view.itmEditTitleClick();
    // The typed text replaces the whole caption, including the "for Home Farm" part.
    EXPECT_EQ(view.Title().PageCaption(), "Spring covers");
    EXPECT_EQ(view.HeaderCaption(), "Spring covers");
    // The calls were cleared before editing, so this refresh comes from accepting the new title.
    EXPECT_EQ(view.calls.front(), "Refresh");
}

}  // namespace
}  // namespace verdane::test
