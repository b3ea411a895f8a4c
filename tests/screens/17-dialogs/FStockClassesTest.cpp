/*
 * Works the stock class editor through its event handlers and checks the scheme list, the rule
 * grid, the files and the drawing that result. A scheme holds lines and a line holds rules:
 * choosing a scheme fills the line tree, and the selected line supplies the grid, which asks for
 * each cell through one event and returns edits through another. Edits change the schemes in
 * memory and mark the editor as changed, and FormClose writes the scheme files. Tests that start
 * from files write them and call LoadAll before open(), and a second list loaded from the same
 * folder shows what the next start would find.
 */
#include "screens/17-dialogs/FStockClasses.h"

#include "../../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "farm/Question.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ini/IniFile.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "stock/StockClassLine.h"
#include "stock/StockClassRule.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// A scheme list over a StockClasses folder and settings of their own, with the questions and
// messages the editor shows recorded.
class StockClassEditor : public ::testing::Test {
protected:
    StockClassEditor()
        : store(settingsFolder.path(), settingsFolder.path(), nullptr),
          settingsScope(store),
          folder(root / "StockClasses") {}

    // The names come in the order of the tree, so a position in this list is also the index the
    // tree handlers expect.
    std::vector<std::string> schemeNames() const {
        std::vector<std::string> names;
        for (const TStockClassItem& item : editor->SchemeItems()) names.push_back(item.Text);
        return names;
    }
    int indexOf(const std::string& name) const {
        const std::vector<std::string> names = schemeNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        // Tests also use -1 on purpose, to check that a scheme has left the tree.
        return -1;
    }
    // The scheme of that name chosen with the mouse.
    void choose(const std::string& name) {
        // The assertion below ends only this helper, not the calling test, so after an unknown
        // name the test goes on with the previous selection.
        const int index = indexOf(name);
        ASSERT_GE(index, 0) << name;
        editor->TreeViewSchemesMouseDown(index, false);
    }
    // A rule-grid cell as the grid asks for it.
    std::unique_ptr<TReportCellDraw> cell(int col, int row, bool needsList = false) const {
        // The grid holds no texts of its own here: each call raises its get-cell event, so a cell
        // shows the line as it is at that moment. With needsList set, the cell is asked for as if
        // its drop-down were being opened.
        RAdudIvaruv& grid = editor->Grid();
        auto asked = std::make_unique<TReportCellDraw>(&grid);
        asked->Col = col;
        asked->Row = row;
        asked->NeedsList = needsList;
        grid.Data().GetOnGetCell()(grid, *asked);
        return asked;
    }
    // The user commits a cell: a text, or a list entry by its index.
    void edit(int col, int row, const std::string& text, int itemIndex = 0) {
        // The after-edit event is raised directly, without asking first whether the cell may be
        // edited. An edit to a locked line thus reaches the editor, which has to refuse it itself.
        RAdudIvaruv& grid = editor->Grid();
        TReportCellDraw edited(&grid);
        edited.Col = col;
        edited.Row = row;
        edited.SetText(text);
        edited.ItemIndex = itemIndex;
        grid.Data().GetOnAfterEdit()(grid, edited);
    }
    std::string write(const std::string& name, const std::string& text) {
        return root.write("StockClasses/" + name, text);
    }
    void open() {
        editor = std::make_unique<TfrmStockClasses>(schemes);
        editor->FormShow();
    }

    // Settings and schemes get separate folders, so no settings file can turn up among the scheme
    // files.
    ScratchFolder settingsFolder;
    TVerdanePersist store;
    VerdanePersistOverride settingsScope;
    ScratchFolder root;
    std::string folder;
    // The initialiser reads folder, so folder must stay declared above this member.
    TStockClassSchemeList schemes{folder};
    std::vector<std::string> questions;
    // The question handler reads this at the moment of asking, so a test can refuse one question
    // and agree to the next.
    bool answer = true;
    QuestionHandler questionCatcher{[this](const std::string& text) {
        questions.push_back(text);
        return answer;
    }};
    std::vector<std::string> messages;
    NotifyHandler messageCatcher{[this](const std::string& text) { messages.push_back(text); },
                                 [] {}};
    // Declared last so that it is destroyed first, while the schemes, the settings and the two
    // handlers it may use still exist.
    std::unique_ptr<TfrmStockClasses> editor;
};

TEST(StockClassNames, EveryWordStartsWithACapitalAndTheRestIsAsTyped) {
    struct Row {
        const char* typed;
        const char* stored;
    };
    // Only a space starts a new word, so the letters after a hyphen or an apostrophe stay as
    // typed. Outer spaces are trimmed, double spaces inside are kept, and a first letter outside
    // ASCII is left alone.
    const Row rows[] = {
        {"dairy heifer", "Dairy Heifer"},
        {"r2-yr heifer", "R2-yr Heifer"},
        {"  cow  ", "Cow"},
        {"mixed  r1", "Mixed  R1"},
        {"o'neill bull", "O'neill Bull"},
        {"\xC3\xA9lan cow", "\xC3\xA9lan Cow"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(TfrmStockClasses::CapitaliseWords(row.typed), row.stored);
    }
}

TEST_F(StockClassEditor, ShowingSelectsTheCurrentSchemeAndTheDairyHeiferLine) {
    open();
    EXPECT_EQ(schemeNames(), std::vector<std::string>{"Verdane Default"});
    EXPECT_EQ(editor->SchemeIndex(), 0);
    // Across these tests the icon number is 1 for current plus 2 for locked: 3 here, 2 once
    // another scheme is current, 1 for an unlocked current scheme and 0 for an unlocked one that
    // is not.
    EXPECT_EQ(editor->SchemeItems()[0].ImageIndex, 3) << "locked and current";
    EXPECT_EQ(editor->SchemeHeader(), "Verdane Default");
    ASSERT_EQ(editor->LineItems().size(), 3u);
    EXPECT_EQ(editor->LineItems()[0].Text, "Dairy Heifers/Cows");
    EXPECT_EQ(editor->LineItems()[1].Text, "Dairy Bulls");
    EXPECT_EQ(editor->LineItems()[2].Text, "Mixed Dairy");
    for (const TStockClassItem& line : editor->LineItems()) EXPECT_EQ(line.ImageIndex, 7);
    EXPECT_EQ(editor->LineIndex(), 0);
    EXPECT_EQ(editor->LineHeader(), "Dairy Heifers/Cows");
    EXPECT_TRUE(editor->SchemePanelVisible());
    EXPECT_TRUE(editor->RulePanelVisible());

    // The built-in scheme is locked and current: it can be chosen, copied and exported only.
    EXPECT_TRUE(editor->Enabled(TStockClassCommand::Select));
    EXPECT_TRUE(editor->Enabled(TStockClassCommand::Duplicate));
    EXPECT_TRUE(editor->Enabled(TStockClassCommand::Export));
    EXPECT_FALSE(editor->Enabled(TStockClassCommand::Delete));
    EXPECT_FALSE(editor->Enabled(TStockClassCommand::Rename));
    EXPECT_FALSE(editor->ClearEnabled());
    // The rename command itself refuses as well, so the lock does not rest on the disabled menu
    // item alone.
    EXPECT_FALSE(editor->itmRenameClick());
}

TEST_F(StockClassEditor, TheRuleGridShowsALockedLineReadOnly) {
    open();
    // Heifer Calf, then R1 Heifer in January, R2 Heifer, R3 Heifer and Cow in July; one more row.
    EXPECT_EQ(editor->Grid().Data().RowCount(), 6);
    // The columns are a caption, the stock class, a second caption and the month. There is one row
    // for each rule and an extra row for adding another, so five rules give six rows.
    EXPECT_EQ(editor->Grid().Data().ColCount(), 4);
    EXPECT_EQ(cell(0, 0)->Text(), "Born as a");
    EXPECT_EQ(cell(1, 0)->Text(), "Heifer Calf");
    // The first rule is the class at birth, which has no month, so its second caption is blank.
    EXPECT_EQ(cell(2, 0)->Text(), "");
    EXPECT_EQ(cell(0, 1)->Text(), "becomes a");
    EXPECT_EQ(cell(1, 1)->Text(), "R1 Heifer");
    EXPECT_EQ(cell(2, 1)->Text(), "in the following");
    EXPECT_EQ(cell(3, 1)->Text(), "January");
    EXPECT_EQ(cell(3, 2)->Text(), "July");
    EXPECT_EQ(cell(0, 0)->ColWidth, 0.7);
    EXPECT_EQ(cell(1, 0)->ColWidth, 1.0);
    EXPECT_EQ(cell(3, 0)->ColWidth, 0.7);
    // A class cell, a month cell and the class cell of the extra row: on a locked line even the
    // extra row only displays.
    for (const auto& [col, row] : {std::pair{1, 1}, std::pair{3, 1}, std::pair{1, 5}}) {
        SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
        const auto asked = cell(col, row);
        EXPECT_EQ(asked->State(), TCellState::csDisplay);
        EXPECT_EQ(asked->Color, RGB(255, 255, 224));
    }
    EXPECT_EQ(cell(2, 5)->TextColor, clGrayText) << "no rule in the last row";
    EXPECT_EQ(cell(2, 4)->TextColor, clBlack);
    // A locked line takes no edit.
    edit(1, 1, "yearling");
    EXPECT_EQ(schemes.Classic()->GetLine(11)->GetRule(1)->NewStockClass(), "R1 Heifer");
    EXPECT_FALSE(editor->AnyChanges());
}

TEST_F(StockClassEditor, TypingInTheExtraRowAddsARuleInJulyWithItsWordsCapitalised) {
    open();
    editor->btnAddSchemeClick();
    EXPECT_EQ(schemeNames(), (std::vector<std::string>{"Verdane Default", "<New Scheme>"}));
    EXPECT_FALSE(editor->AnyChanges()) << "adding alone sets no change";
    choose("<New Scheme>");
    // This is the line in the scheme itself, so the checks below see what an edit stored and not
    // merely what the grid shows.
    TStockClassLine& line = *editor->SelectedLine();
    EXPECT_EQ(line.Name(), "Dairy Heifers/Cows");
    EXPECT_TRUE(editor->ClearEnabled());
    EXPECT_TRUE(editor->Enabled(TStockClassCommand::Delete));
    EXPECT_TRUE(editor->Enabled(TStockClassCommand::Rename));
    // A line without rules still has its extra row, and that row reads as the birth row because
    // the first rule will go there.
    EXPECT_EQ(editor->Grid().Data().RowCount(), 1);
    EXPECT_EQ(cell(0, 0)->Text(), "Born as a");
    EXPECT_EQ(cell(1, 0)->State(), TCellState::csEditable);
    EXPECT_EQ(cell(1, 0)->Color, clWhite);

    // An empty text in the extra row adds nothing.
    edit(1, 0, "   ");
    EXPECT_EQ(line.Count(), 0);
    EXPECT_FALSE(editor->AnyChanges());

    edit(1, 0, "dairy heifer");
    ASSERT_EQ(line.Count(), 1);
    EXPECT_EQ(line.GetRule(0)->NewStockClass(), "Dairy Heifer");
    // A rule added through the extra row starts in July, and months count from 1. The birth rule
    // gets this month too, although it is not used.
    EXPECT_EQ(line.GetRule(0)->Month(), 7);
    EXPECT_TRUE(editor->AnyChanges());
    // Adding a rule must also add the next extra row, or a second rule could not be typed.
    EXPECT_EQ(editor->Grid().Data().RowCount(), 2);
    // The month of row 0 is never used and never editable.
    const auto birthMonth = cell(3, 0);
    EXPECT_EQ(birthMonth->State(), TCellState::csDisplay);
    EXPECT_EQ(birthMonth->Style, TCellStyle::csText);
    EXPECT_EQ(birthMonth->Text(), "");

    edit(1, 1, "r2-yr heifer");
    ASSERT_EQ(line.Count(), 2);
    EXPECT_EQ(line.GetRule(1)->NewStockClass(), "R2-yr Heifer");
    EXPECT_EQ(cell(3, 1)->Text(), "July");
    // The choices are asked for here as the opened drop-down would ask for them.
    const auto month = cell(3, 1, true);
    EXPECT_EQ(month->Style, TCellStyle::csList);
    EXPECT_EQ(month->State(), TCellState::csEditable);
    ASSERT_EQ(month->Items.size(), 12u);
    EXPECT_EQ(month->Items.front(), "January");
    EXPECT_EQ(month->Items.back(), "December");
    // The list counts from 0 and the rule from 1, so entry 2 is stored as month 3.
    edit(3, 1, "March", 2);
    EXPECT_EQ(line.GetRule(1)->Month(), 3);
    // Changing a month alters an existing rule, so the count stays at two rules and the extra row.
    EXPECT_EQ(editor->Grid().Data().RowCount(), 3);

    editor->btnClearClick();
    EXPECT_EQ(line.Count(), 0);
    EXPECT_EQ(editor->Grid().Data().RowCount(), 1);
}

// Clearing a line is a rule edit: before, closing after only a Clear neither saved the line nor
// refreshed the views, and the next start brought the rules back.
TEST_F(StockClassEditor, ClearingALineIsSavedAtClose) {
    // A stored rule is two digits of month followed by the class name: "07Cow" becomes Cow in
    // July, and the birth rule carries 00.
    write("Ours.ini", "[Dairy Heifers/Cows]\r\nRule0=00Calf\r\nRule1=07Cow\r\n");
    schemes.LoadAll();
    open();
    choose("Ours");
    editor->btnClearClick();
    EXPECT_TRUE(editor->AnyChanges());
    editor->FormClose();
    // The section is read from the file itself, where the old rules must be gone; clearing them in
    // memory alone would bring them back at the next start.
    EXPECT_EQ(IniFile(folder + "/Ours.ini").ReadSection("Dairy Heifers/Cows"), IniFile::Entries{});
}

TEST_F(StockClassEditor, DuplicatingTheBuiltInSchemeGivesAnUnlockedCopyWithItsRules) {
    open();
    editor->btnDuplicateClick();
    // The second copy would get the same name as the first, so it receives a number.
    editor->btnDuplicateClick();
    EXPECT_EQ(schemeNames(), (std::vector<std::string>{"Verdane Default", "Copy of Verdane Default",
                                                       "Copy of Verdane Default 2"}));
    const TStockClassScheme& copy = *schemes.GetScheme(1);
    EXPECT_FALSE(copy.Locked());
    EXPECT_FALSE(copy.IsCurrent());
    EXPECT_EQ(editor->SchemeItems()[1].ImageIndex, 0);
    // The loop covers every line of the scheme, including those the tree does not show, so a copy
    // limited to the visible lines would fail.
    for (int i = 0; i < copy.Count(); ++i) {
        const TStockClassLine& original = *schemes.Classic()->GetLine(i);
        const TStockClassLine& copied = *copy.GetLine(i);
        ASSERT_EQ(copied.Count(), original.Count());
        for (int r = 0; r < copied.Count(); ++r) {
            EXPECT_EQ(copied.GetRule(r)->NewStockClass(), original.GetRule(r)->NewStockClass());
            EXPECT_EQ(copied.GetRule(r)->Month(), original.GetRule(r)->Month());
        }
    }
    EXPECT_EQ(editor->SelectedScheme(), schemes.Classic()) << "the selection stays";
    // Making a copy does not count as a change, just as adding an empty scheme does not.
    EXPECT_FALSE(editor->AnyChanges());
}

// Mended: Delete removed the file without a question.
TEST_F(StockClassEditor, DeletingAsksFirstAndRemovesOnlyAFileInsideTheFolder) {
    write("Inside.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    ScratchFolder elsewhere;
    // This file lies in a folder the scheme list does not own, but its scheme is put into the list
    // by hand below.
    const std::string outside = elsewhere.write("Outside.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    schemes.LoadAll();
    TStockClassScheme* stray = schemes.Add();
    stray->SetName("Stray");
    stray->SetFileName(outside);
    open();

    choose("Inside");
    // The first click is refused: the question must be asked, and neither the tree nor the file
    // may change.
    answer = false;
    editor->btnDeleteClick();
    EXPECT_EQ(questions, std::vector<std::string>{"Delete the scheme Inside?"});
    EXPECT_EQ(indexOf("Inside"), 1);
    EXPECT_TRUE(fs::exists(folder + "/Inside.ini"));

    answer = true;
    editor->btnDeleteClick();
    EXPECT_EQ(indexOf("Inside"), -1);
    EXPECT_FALSE(fs::exists(folder + "/Inside.ini"));
    // Deleting leaves nothing selected, so the line tree is empty, both panels are hidden and the
    // commands that need a scheme are off until another one is chosen.
    EXPECT_EQ(editor->SelectedScheme(), nullptr);
    EXPECT_EQ(editor->SelectedLine(), nullptr);
    EXPECT_TRUE(editor->LineItems().empty());
    EXPECT_FALSE(editor->SchemePanelVisible());
    EXPECT_FALSE(editor->RulePanelVisible());
    EXPECT_FALSE(editor->Enabled(TStockClassCommand::Delete));
    EXPECT_FALSE(editor->Enabled(TStockClassCommand::Select));

    choose("Stray");
    // The scheme leaves the list as usual, but its file stays, because it lies outside the
    // StockClasses folder.
    editor->btnDeleteClick();
    EXPECT_EQ(indexOf("Stray"), -1);
    EXPECT_TRUE(fs::exists(outside));

    // The current scheme is not deleted, and not asked about.
    questions.clear();
    choose("Verdane Default");
    editor->btnDeleteClick();
    EXPECT_TRUE(questions.empty());
    // With both file schemes gone, only the built-in one is left.
    EXPECT_EQ(schemes.Count(), 1);
}

// Mended: names were not made unique, so two schemes renamed alike saved to one file, and a
// rename left the old file, which came back as a duplicate at the next start.
TEST_F(StockClassEditor, SchemesRenamedAlikeSaveToTwoFilesAndTheOldFilesGo) {
    write("First.ini", "[Ewes]\r\nRule0=00One\r\n");
    write("Second.ini", "[Ewes]\r\nRule0=00Two\r\n");
    schemes.LoadAll();
    open();
    choose("First");
    ASSERT_TRUE(editor->itmRenameClick());
    // The handler receives the text as the user typed it and cleans it before storing, so
    // "spring*" becomes "Spring".
    editor->TreeViewSchemesEdited(indexOf("First"), "spring*");
    EXPECT_EQ(editor->SchemeHeader(), "Spring") << "the star dropped, the first letter upper-cased";
    // The name is taken by now, so a number is added. Two schemes with one name would share one
    // file, and the later save would overwrite the earlier.
    editor->TreeViewSchemesEdited(indexOf("Second"), "Spring");
    EXPECT_EQ(schemeNames(), (std::vector<std::string>{"Verdane Default", "Spring", "Spring 2"}));
    EXPECT_TRUE(editor->AnyChanges());
    editor->FormClose();

    // Each file holds the rules of its own scheme: One went with the scheme first renamed, Two
    // with the other.
    EXPECT_EQ(IniFile(folder + "/Spring.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00One"}}));
    EXPECT_EQ(IniFile(folder + "/Spring 2.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Two"}}));
    EXPECT_FALSE(fs::exists(folder + "/First.ini"));
    EXPECT_FALSE(fs::exists(folder + "/Second.ini"));
    // A new list on the folder acts as the next start. It finds the built-in scheme and the two
    // renamed ones; an old file left behind would raise the count above 3.
    TStockClassSchemeList again(folder);
    again.LoadAll();
    EXPECT_EQ(again.Count(), 3);
}

// Mended: an empty name was taken, and the scheme saved as the hidden file ".ini", which the
// next start read as a scheme without a name.
TEST_F(StockClassEditor, RenamingIsRefusedForTheLockedSchemeAndForANameGivingNoFile) {
    open();
    // Entry 0 is the built-in scheme. The handler is called although editing it should never
    // begin, so the refusal is checked at both ends.
    editor->TreeViewSchemesEdited(0, "Mine");
    EXPECT_EQ(schemes.Classic()->Name(), "Verdane Default");
    EXPECT_FALSE(editor->TreeViewSchemesEditing(0));
    EXPECT_FALSE(editor->AnyChanges());
    editor->btnAddSchemeClick();
    EXPECT_TRUE(editor->TreeViewSchemesEditing(1));
    const std::string added = schemes.GetScheme(1)->Name();
    // None of these gives a usable file name: the blanks are trimmed away, the star is dropped,
    // and the third begins with a dot. The scheme then keeps the name it had.
    for (const char* name : {"", "  ", ".hidden", "*"}) {
        SCOPED_TRACE(name);
        editor->TreeViewSchemesEdited(1, name);
        EXPECT_EQ(schemes.GetScheme(1)->Name(), added);
    }
}

// Mended: renaming the current scheme left the setting on the old name, so the next start fell
// back to the built-in scheme.
TEST_F(StockClassEditor, SelectingMakesASchemeCurrentAndARenameKeepsItCurrent) {
    write("Ours.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    schemes.LoadAll();
    open();
    choose("Ours");
    // Selecting stores the name in the settings at once, before the editor closes.
    editor->btnSelectClick();
    EXPECT_EQ(schemes.Current()->Name(), "Ours");
    EXPECT_EQ(store.GetAsString("StockClassScheme"), "Ours");
    EXPECT_TRUE(editor->AnyChanges());
    EXPECT_EQ(editor->SchemeItems()[1].ImageIndex, 1);
    EXPECT_EQ(editor->SchemeItems()[0].ImageIndex, 2);
    EXPECT_FALSE(editor->Enabled(TStockClassCommand::Delete)) << "the current scheme";

    // The setting identifies the current scheme by its name, so a rename has to update the setting
    // too.
    editor->TreeViewSchemesEdited(1, "Theirs");
    EXPECT_EQ(store.GetAsString("StockClassScheme"), "Theirs");
    editor->FormClose();
    TStockClassSchemeList again(folder);
    // The schemes are loaded first, because a stored name can only be matched against schemes
    // already in the list.
    again.LoadAll();
    again.SetCurrentByName(store.GetAsString("StockClassScheme"));
    EXPECT_EQ(again.Current()->Name(), "Theirs");

    // Choosing the current scheme again is no change.
    open();
    choose("Theirs");
    // The editor has just been reopened and starts without changes, so a change reported here
    // could only come from this double-click.
    editor->TreeViewSchemesDblClick();
    EXPECT_FALSE(editor->AnyChanges());
}

TEST_F(StockClassEditor, ReopeningPreselectsTheLineSelectedLast) {
    open();
    editor->TreeViewLinesClick(2);
    EXPECT_EQ(editor->LineHeader(), "Mixed Dairy");
    // Four rules and the extra row.
    EXPECT_EQ(editor->Grid().Data().RowCount(), 5);
    // Only the arrow keys select on key up.
    editor->TreeViewLinesKeyUp(VK_LEFT, 1);
    EXPECT_EQ(editor->LineHeader(), "Mixed Dairy");
    // The old editor is destroyed explicitly because open() builds the new one before it releases
    // the old. This way the line has to be remembered with no editor alive.
    editor.reset();
    EXPECT_EQ(TfrmStockClasses::LastLineName(), "Mixed Dairy");
    open();
    EXPECT_EQ(editor->LineIndex(), 2);
    EXPECT_EQ(editor->LineHeader(), "Mixed Dairy");
    // The index passed is the entry the arrow key has moved to, here the second line.
    editor->TreeViewLinesKeyUp(VK_UP, 1);
    EXPECT_EQ(editor->LineHeader(), "Dairy Bulls");
}

TEST_F(StockClassEditor, ExportWritesTheSchemeFileAndImportReadsItAsANewScheme) {
    open();
    editor->btnAddSchemeClick();
    choose("<New Scheme>");
    edit(1, 0, "calf");
    ScratchFolder documents;
    std::string proposed;
    // The callback plays the save dialog: it is offered a file name and returns the path the user
    // settled on.
    editor->btnExportClick([&](const std::string& name) -> std::optional<std::string> {
        proposed = name;
        return documents / "Spring Herd.scl";
    });
    // The angle brackets of the new scheme's name are dropped, since Windows allows neither in a
    // file name.
    EXPECT_EQ(proposed, "New Scheme.scl");
    // The birth rule is written with 00, although a rule typed into the extra row holds July in
    // memory.
    EXPECT_EQ(IniFile(documents / "Spring Herd.scl").ReadSection("Dairy Heifers/Cows"),
              (IniFile::Entries{{"Rule0", "00Calf"}}));

    // A dialog that returns no path was cancelled, so the count stays at the built-in scheme and
    // the added one.
    editor->btnImportClick([] { return std::optional<std::string>(); });
    EXPECT_EQ(schemes.Count(), 2);
    // The scheme is named after the chosen file, not after the scheme it was exported from.
    // Importing the same file again adds another scheme with a number instead of replacing the
    // first.
    editor->btnImportClick(
        [&]() -> std::optional<std::string> { return documents / "Spring Herd.scl"; });
    editor->btnImportClick(
        [&]() -> std::optional<std::string> { return documents / "Spring Herd.scl"; });
    EXPECT_EQ(schemeNames(), (std::vector<std::string>{"Verdane Default", "<New Scheme>",
                                                       "Spring Herd", "Spring Herd 2"}));
    EXPECT_EQ(schemes.GetScheme(2)->GetLine(11)->GetRule(0)->NewStockClass(), "Calf");
    // An imported scheme has its own file in the folder straight away, without the editor being
    // closed.
    EXPECT_TRUE(fs::exists(folder + "/Spring Herd.ini"));
}

TEST_F(StockClassEditor, HelpAlwaysShowsThePaneTheFirstTimeOnly) {
    open();
    std::vector<std::pair<std::string, bool>> asked;
    // The handler records the flag that tells whether the pane must be brought up. Only the first
    // click sets it, so later clicks do not force open a pane the user has closed.
    editor->OnHelp = [&](const std::string& page, bool alwaysShow) {
        asked.emplace_back(page, alwaysShow);
    };
    editor->btnHelpClick();
    editor->btnHelpClick();
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"stockclass", true},
                                                                {"stockclass", false}}));
}

TEST_F(StockClassEditor, ASchemeThatCannotBeSavedIsReportedAndTheOthersAreSaved) {
    // A folder with the name of a scheme file makes saving under that name impossible. This one
    // exists before any rename, so the check for taken names can see it.
    fs::create_directories(folder + "/Blocked.ini");
    open();
    editor->btnAddSchemeClick();
    editor->btnAddSchemeClick();
    editor->TreeViewSchemesEdited(1, "Blocked");
    editor->TreeViewSchemesEdited(2, "Fine");
    EXPECT_EQ(schemeNames(), (std::vector<std::string>{"Verdane Default", "Blocked 2", "Fine"}))
        << "a folder of that name is taken too";
    // This folder appears only after the name Fine was accepted, so the clash comes to light when
    // the editor saves.
    fs::create_directories(folder + "/Fine.ini");
    editor->TreeViewSchemesEdited(1, "Open");
    editor->FormClose();
    // One message covers the whole save.
    ASSERT_EQ(messages.size(), 1u);
    // A result of 0 means that the message starts with this text; whatever follows the scheme's
    // name is left open.
    EXPECT_EQ(messages[0].rfind("These stock class schemes could not be saved:\n\"Fine\"", 0), 0u)
        << messages[0];
    // The failure of one scheme does not stop the other from being written.
    EXPECT_TRUE(fs::is_regular_file(folder + "/Open.ini"));
}

TEST_F(StockClassEditor, TheCurrentSchemeIsDrawnDoubledAndSeparatorsAsEtchedLines) {
    // A leading "#" in the file name makes the scheme a separator in the tree, as drawn further
    // down.
    write("#dairy.ini", "");
    write("Plain.ini", "");
    schemes.LoadAll();
    open();
    // The row runs from 20 down to 38, which puts its middle at 29.
    const TRect row{0, 20, 200, 38};
    RecordingCanvas canvas;
    const auto texts = [&canvas] {
        // Collects the text calls recorded so far, so the canvas has to be cleared between two
        // drawings or the earlier texts would be counted again.
        std::vector<RecordingCanvas::Call> found;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text) found.push_back(call);
        return found;
    };

    // The built-in scheme, locked and current: grey, doubled, after its icon.
    ASSERT_TRUE(editor->DrawSchemeItem(canvas, row, indexOf("Verdane Default"), true, true));
    std::vector<RecordingCanvas::Call> drawn = texts();
    // The current scheme stands out by having its name drawn twice, the second time one pixel
    // further right.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].points.at(0).X, 21);
    EXPECT_EQ(drawn[1].points.at(0).X, 22);
    EXPECT_EQ(drawn[0].text, "Verdane Default");
    EXPECT_EQ(drawn[0].font.Color, clGrayText);
    bool sawIcon = false;
    for (const RecordingCanvas::Call& call : canvas.calls())
        sawIcon = sawIcon || call.kind == RecordingCanvas::Kind::DrawTransparent;
    EXPECT_TRUE(sawIcon);

    // An unlocked current scheme, selected with and without the focus.
    choose("Plain");
    editor->btnSelectClick();
    // The selected row takes the highlight colours while the tree has the focus and the plain
    // button and window colours when it does not.
    for (const auto& [focused, background, text] : {std::tuple{true, clHighlight, clHighlightText},
                                                    std::tuple{false, clBtnFace, clWindowText}}) {
        canvas.clear();
        ASSERT_TRUE(editor->DrawSchemeItem(canvas, row, indexOf("Plain"), true, focused));
        drawn = texts();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].font.Color, text);
        bool sawBackground = false;
        for (const RecordingCanvas::Call& call : canvas.calls())
            sawBackground = sawBackground || (call.kind == RecordingCanvas::Kind::FillRect &&
                                              call.brush.Color == background);
        EXPECT_TRUE(sawBackground);
    }

    // The built-in scheme, no longer current, is drawn once, still grey.
    canvas.clear();
    ASSERT_TRUE(editor->DrawSchemeItem(canvas, row, indexOf("Verdane Default"), false, false));
    // Locking decides the grey and being current decides the doubling, so one can be lost without
    // the other.
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].font.Color, clGrayText);

    // "#dairy": a dark line over a light one across the middle, the caption upper-cased.
    canvas.clear();
    ASSERT_TRUE(editor->DrawSchemeItem(canvas, row, indexOf("#dairy"), false, false));
    std::vector<RecordingCanvas::Call> lines;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line) lines.push_back(call);
    // The dark line lies at 29, the middle of the row, and the light one directly below at 30,
    // which together look etched.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.Color, clBtnShadow);
    EXPECT_EQ(lines[0].points.at(0), (TPoint{0, 29}));
    EXPECT_EQ(lines[1].pen.Color, clBtnHighlight);
    EXPECT_EQ(lines[1].points.at(0), (TPoint{0, 30}));
    ASSERT_EQ(texts().size(), 1u);
    // The "#" only marks the separator and is not part of the caption.
    EXPECT_EQ(texts()[0].text, "DAIRY");
    EXPECT_TRUE(texts()[0].font.Bold);
    EXPECT_EQ(texts()[0].font.Name, "Arial");

    // An ordinary scheme and the lines are drawn the ordinary way.
    editor->TreeViewSchemesMouseDown(indexOf("Verdane Default"), false);
    // Making the built-in scheme current again turns Plain into an ordinary scheme, one that is
    // neither locked nor current.
    editor->btnSelectClick();
    canvas.clear();
    // False tells the caller to draw the item itself. The canvas must then be untouched, or the
    // item would be drawn over these marks.
    EXPECT_FALSE(editor->DrawSchemeItem(canvas, row, indexOf("Plain"), true, true));
    EXPECT_FALSE(editor->DrawLineItem(canvas, row, 0));
    EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(StockClassEditor, ARightPressSelectsTheSchemeAndOpensTheMenu) {
    editor = std::make_unique<TfrmStockClasses>(schemes);
    editor->FormShow();
    editor->btnAddSchemeClick();
    // True for a right press on an item means that the menu may open. The item is selected first,
    // so the menu's commands apply to the scheme under the mouse.
    EXPECT_TRUE(editor->TreeViewSchemesMouseDown(1, true));
    EXPECT_EQ(editor->SelectedScheme(), schemes.GetScheme(1));
    EXPECT_EQ(editor->SchemeHeader(), "<New Scheme>");
    // A press beside the items keeps the selection.
    EXPECT_FALSE(editor->TreeViewSchemesMouseDown(-1, false));
    EXPECT_EQ(editor->SelectedScheme(), schemes.GetScheme(1));
    // The up arrow has moved to entry 0, and releasing the key selects it, as in the line tree.
    editor->TreeViewSchemesKeyUp(VK_UP, 0);
    EXPECT_EQ(editor->SelectedScheme(), schemes.Classic());
}

}  // namespace
}  // namespace verdane
