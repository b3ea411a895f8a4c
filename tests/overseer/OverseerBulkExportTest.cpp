// The bulk export: rows from a source folder, the two folder settings, and the wizard's pages
// over standard farms saved in a scratch folder, each project compared with the single export of
// the same farm file.
#include "overseer/OverseerBulkExport.h"

#include "OverseerTestFarm.h"
#include "overseer/FrameOverseerGrid.h"
#include "overseer/FrmOverseerBulkExport.h"
#include "overseer/OverseerFile.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// Both setters are given the farm file's name. The extensions vdnd and brkd are recognised in
// either case and stored in lower case; any other, or none, is replaced by vdnd. The project name
// swaps the extension for ovp, and an empty name stays empty instead of becoming a bare extension.
TEST(BulkExportRow, FarmFileNamesKeepTheirExtensionAndProjectNamesGetOvp) {
    const struct {
        const char* vdn;
        const char* expectedVdn;
        const char* expectedOvp;
    } rows[] = {{"North.vdnd", "North.vdnd", "North.ovp"}, {"Old.brkd", "Old.brkd", "Old.ovp"},
                {"Upper.VDND", "Upper.vdnd", "Upper.ovp"}, {"notes.txt", "notes.vdnd", "notes.ovp"},
                {"plain", "plain.vdnd", "plain.ovp"},      {"", "", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vdn);
        TBulkExportRow r;
        r.SetVdnName(row.vdn);
        r.SetOvpName(row.vdn);
        EXPECT_EQ(r.VdnName(), row.expectedVdn);
        EXPECT_EQ(r.OvpName(), row.expectedOvp);
    }
}

// The wizard runs without windows: its file and folder dialogs take their answers from queues and
// closing it is only counted. Each test gets empty "src" and "out" folders in the scratch folder
// and calls fillSource() if it needs farms.
class OverseerBulk : public OverseerFarm {
protected:
    OverseerBulk() {
        scratch.makeFolder("src");
        scratch.makeFolder("out");
        wizard.OpenDialog1 = [this] { return next(opens); };
        wizard.SelectFolder = [this](const std::string&) { return next(folders); };
        wizard.OnClose = [this] { ++closed; };
    }
    // An empty queue means a cancelled dialog here and is no failure, so a test can click a button
    // without queuing anything.
    static std::string next(std::deque<std::string>& answers) {
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    static std::string templatePath() {
        return std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp";
    }
    // Two standard farms and two files the export skips.
    void fillSource() {
        // The second farm is generated with other arguments than a copy would have, so that its
        // project differs from the first one's; a later test relies on this.
        TFarmGenerator().FillStandardFarm(second, 1, false, 2013);
        farm.SaveToFileWithPadding(scratch / "src/North.vdnd", 0);
        second.SaveToFileWithPadding(scratch / "src/South.brkd", 0);
        scratch.write("src/notes.txt", "not a farm");
        // The folder search passes over this file because of its upper-case extension, although
        // SetVdnName() would accept the name. Its text is no farm file.
        scratch.write("src/Upper.VDND", "not read");
    }
    // The single export of a farm file: the template filled from the file's working plan.
    std::string singleExport(const std::string& farmFile) {
        // The file is read into a root of its own, so the farm does not join those of the fixture.
        // Template, plan and save follow in the order that the wizard has to match byte for byte.
        TFarmData others{nullptr};
        TFarm& read = *others.AddFarm();
        read.LoadFromFile(farmFile);
        TOverseerFile single;
        single.LoadFromFile(templatePath());
        single.UpdateFromVerdane(*read.Plan());
        return single.SaveToBytes();
    }
    Names rowNames() {
        Names names;
        for (int i = 0; i < wizard.Overseer().RowCount(); ++i)
            names.push_back(wizard.Overseer().Rows(i).VdnName() + " " +
                            wizard.Overseer().Rows(i).OvpName());
        // A folder is listed in no fixed order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The template chosen and the folders typed on the folder page.
    void toFolderPage(const std::string& source, const std::string& output) {
        // A failed ASSERT leaves only this helper, not the test that called it. The folders are
        // merely typed here; they reach the settings when Next or Back is clicked.
        opens = {templatePath()};
        wizard.btnLoadClick();
        ASSERT_EQ(wizard.Page(), 1);
        wizard.edtVdnDir = source;
        wizard.edtOvpDir = output;
    }

    // The settings must stand before the wizard, which reads its two folders from them while it is
    // being constructed. Members are built in the order they are declared.
    ScratchSettings settings;
    TFarm& second = *root.AddFarm();
    TfrmOverseerBulkExport wizard;
    std::deque<std::string> opens;
    std::deque<std::string> folders;
    int closed = 0;
};

TEST_F(OverseerBulk, FoldersComeFromTheSettingsAndAreStoredAsTheWizardSetsThem) {
    // With nothing stored yet, both folders fall back to the current directory.
    EXPECT_EQ(wizard.Overseer().VdnDir(), std::filesystem::current_path().string());
    EXPECT_EQ(wizard.Overseer().OvpDir(), std::filesystem::current_path().string());
    // The source folder loses one trailing separator of either kind, so "a/b//" keeps one of its
    // two. The output folder is stored exactly as typed, which is why the two checks in the loop
    // expect different text.
    const struct {
        const char* typed;
        std::string stored;
    } rows[] = {{"src\\", "src"}, {"src/", "src"}, {"src", "src"}, {"a/b//", "a/b/"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        wizard.Overseer().SetVdnDir(row.typed);
        EXPECT_EQ(wizard.Overseer().VdnDir(), row.stored);
        EXPECT_EQ(VerdanePersist().GetAsString("OverseerSrcDir"), row.stored);
        wizard.Overseer().SetOvpDir(row.typed);
        EXPECT_EQ(wizard.Overseer().OvpDir(), row.typed);
        EXPECT_EQ(VerdanePersist().GetAsString("OverseerOutDir"), row.typed);
    }
    // A new wizard starts from the stored folders.
    TfrmOverseerBulkExport again;
    // These are the values left by the last row of the table.
    EXPECT_EQ(again.Overseer().VdnDir(), "a/b/");
    EXPECT_EQ(again.Overseer().OvpDir(), "a/b//");
    // The folder dialogs set them too; a cancelled one changes nothing.
    folders = {scratch / "src", ""};
    // The first queued answer goes to the source folder and the empty second one to the output
    // folder, so the order of the two clicks matters.
    wizard.btnVdnDirClick();
    EXPECT_EQ(wizard.edtVdnDir, scratch / "src");
    wizard.btnOvpDirClick();
    EXPECT_EQ(wizard.Overseer().OvpDir(), "a/b//");
}

TEST_F(OverseerBulk, TheRowsAreTheFarmFilesOfTheSourceFolder) {
    fillSource();
    wizard.Overseer().SetVdnDir(scratch / "src");
    wizard.Overseer().BuildRows();
    EXPECT_EQ(rowNames(), (Names{"North.vdnd North.ovp", "South.brkd South.ovp"}));
    wizard.Overseer().ClearRows();
    EXPECT_EQ(wizard.Overseer().RowCount(), 0);
    // A folder that does not exist gives no rows and throws nothing, just like an empty one.
    wizard.Overseer().SetVdnDir(scratch / "missing");
    wizard.Overseer().BuildRows();
    EXPECT_EQ(wizard.Overseer().RowCount(), 0);
}

TEST_F(OverseerBulk, TheTemplatePageLeadsToTheFolderPage) {
    EXPECT_EQ(wizard.FormCaption, "Bulk Export to Overseer");
    EXPECT_EQ(wizard.btnNext.Caption, "Next");
    EXPECT_FALSE(wizard.btnNext.Enabled);
    EXPECT_FALSE(wizard.btnBack.Enabled);
    EXPECT_TRUE(wizard.btnLoad.Enabled);
    // Nothing is queued yet, so this click counts as a cancelled dialog.
    wizard.btnLoadClick();
    EXPECT_EQ(wizard.Page(), 0) << "a cancelled open";
    toFolderPage(scratch / "src", scratch / "out");
    EXPECT_EQ(wizard.Overseer().FTemplateName, templatePath());
    EXPECT_FALSE(wizard.btnLoad.Enabled);
    EXPECT_TRUE(wizard.pnlSelectVisible);
    // Pausing at each farm is the default, so tests that want a single run have to switch it off.
    EXPECT_TRUE(wizard.edtShowDialogs);
    EXPECT_EQ(wizard.btnNext.Caption, "Next >>");
    EXPECT_TRUE(wizard.btnNext.Enabled);
    EXPECT_TRUE(wizard.btnNext.Default);
    EXPECT_EQ(wizard.btnBack.Caption, "<< Back");
    EXPECT_TRUE(wizard.btnBack.Enabled);
}

TEST_F(OverseerBulk, NoSourceFilesClosesWithItsMessage) {
    // The source folder exists but fillSource() was not called, so it is empty.
    toFolderPage(scratch / "src", scratch / "out");
    wizard.btnNextClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(messages, Names{"No source files found."});
}

TEST_F(OverseerBulk, WithoutPausingOneNextWritesEveryProjectAsTheSingleExportDoes) {
    fillSource();
    toFolderPage(scratch / "src", scratch / "out");
    wizard.edtShowDialogs = false;
    // A real click changes the box and then runs its handler. The test has to do both, as setting
    // the field runs nothing.
    wizard.edtShowDialogsClick();
    wizard.btnNextClick();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(messages.empty());
    // Only the two rows count towards the progress; the skipped files are not part of it.
    EXPECT_EQ(wizard.ProgressBar1.Max, 2);
    EXPECT_EQ(wizard.ProgressBar1.Position, 2);
    EXPECT_EQ(wizard.lblRows.Caption, "File 2 of 2");
    for (const char* name : {"North", "South"}) {
        SCOPED_TRACE(name);
        const auto written = testing::readFile(scratch / (std::string("out/") + name + ".ovp"));
        ASSERT_TRUE(written);
        const std::string source =
            scratch / (std::string("src/") + name + (name[0] == 'N' ? ".vdnd" : ".brkd"));
        EXPECT_EQ(*written, singleExport(source));
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "out/Upper.ovp"));
    // If both farms gave the same project, the comparisons above could not tell one farm exported
    // twice from two exported properly.
    EXPECT_NE(*testing::readFile(scratch / "out/North.ovp"),
              *testing::readFile(scratch / "out/South.ovp"));
}

TEST_F(OverseerBulk, WithPausingEachFarmIsShownAndTheLastNextClosesAfterSavingIt) {
    fillSource();
    toFolderPage(scratch / "src", scratch / "out");
    wizard.btnNextClick();
    ASSERT_EQ(wizard.Page(), 2);
    EXPECT_TRUE(wizard.GridVisible);
    EXPECT_FALSE(wizard.btnBack.Enabled);
    EXPECT_TRUE(wizard.btnNext.Enabled);
    EXPECT_EQ(wizard.btnNext.Caption, "Next >>");
    EXPECT_EQ(wizard.lblRows.Caption, "File 1 of 2");
    // Either farm may come first, so the name is taken from the row and not written into the test.
    const std::string first = wizard.Overseer().Rows(0).VdnName();
    EXPECT_EQ(wizard.FormCaption, "Bulk Export to Overseer - " + first);
    EXPECT_EQ(wizard.Grid().OverseerFile(), &wizard.OverseerFile());
    EXPECT_GE(wizard.Grid().TabSpecies(TFrameOverseerGrid::FixedTabCount), 0);
    // An edit on the paused page reaches the saved project.
    wizard.OverseerFile().FindOrCreateByName("OADmilk").FNew.SetAsInteger(2);

    wizard.btnNextClick();
    // Next saves the farm on show and then loads the following one, so the page number goes up by
    // one for each file. On the last file the button reads "Close", yet that file is not written
    // until it is clicked.
    EXPECT_EQ(wizard.Page(), 3);
    EXPECT_EQ(wizard.btnNext.Caption, "Close");
    EXPECT_EQ(closed, 0);
    const std::string firstOut = scratch / ("out/" + wizard.Overseer().Rows(0).OvpName());
    ASSERT_TRUE(std::filesystem::exists(firstOut));
    TOverseerFile back;
    back.LoadFromFile(firstOut);
    // Loading fills the new value as well as the old one, so the saved edit can be read from FNew.
    EXPECT_EQ(back.GetFieldByName("OADmilk")->FNew.AsInteger(), 2);
    const std::string secondOut = scratch / ("out/" + wizard.Overseer().Rows(1).OvpName());
    EXPECT_FALSE(std::filesystem::exists(secondOut));

    wizard.btnNextClick();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(std::filesystem::exists(secondOut));
    EXPECT_TRUE(messages.empty());
}

TEST_F(OverseerBulk, ChangingTheFoldersAndGoingBackAndNextRebuildsTheRows) {
    fillSource();
    scratch.makeFolder("other");
    farm.SaveToFileWithPadding(scratch / "other/Only.vdnd", 0);
    toFolderPage(scratch / "src", scratch / "out");
    wizard.edtVdnDir = scratch / "other";
    // Back also takes over the typed folder: it stores the setting and builds the rows before
    // returning to the first page.
    wizard.btnBackClick();
    EXPECT_EQ(wizard.Page(), 0);
    EXPECT_EQ(rowNames(), Names{"Only.vdnd Only.ovp"});
    EXPECT_EQ(VerdanePersist().GetAsString("OverseerSrcDir"), scratch / "other");
    // The earlier answer has been used up, so the template must be queued again.
    opens = {templatePath()};
    wizard.btnLoadClick();
    EXPECT_EQ(wizard.edtVdnDir, scratch / "other");
    wizard.edtVdnDir = scratch / "src";
    wizard.btnNextClick();
    // The rows are replaced and not added to; "Only.vdnd" from the other folder is gone.
    EXPECT_EQ(rowNames(), (Names{"North.vdnd North.ovp", "South.brkd South.ovp"}));
    EXPECT_EQ(wizard.lblRows.Caption, "File 1 of 2");
}

TEST_F(OverseerBulk, AnOutputThatWouldReplaceTheTemplateIsRefused) {
    // The farm's name is chosen so that its project would be out/Template.ovp, the very file
    // loaded as template.
    farm.SaveToFileWithPadding(scratch / "src/Template.vdnd", 0);
    const std::string templateCopy = scratch / "out/Template.ovp";
    std::filesystem::copy_file(templatePath(), templateCopy);
    const auto before = testing::readFile(templateCopy);
    opens = {templateCopy};
    wizard.btnLoadClick();
    wizard.edtVdnDir = scratch / "src";
    // This names the same folder in other words, so comparing the paths as plain text would not
    // find the clash.
    wizard.edtOvpDir = scratch / "out/../out";
    wizard.edtShowDialogs = false;
    wizard.edtShowDialogsClick();
    try {
        wizard.btnNextClick();
        // Reached only when no error was thrown. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "the template was replaced";
    } catch (const FileError& error) {
        // Only the start of the message is fixed; what follows it is left open.
        EXPECT_EQ(std::string(error.what()).rfind(TfrmOverseerBulkExport::OutputIsTemplate, 0), 0u);
    }
    // The refusal has to come before the file is opened for writing, or the template would already
    // be damaged.
    EXPECT_EQ(testing::readFile(templateCopy), before);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace verdane::test
