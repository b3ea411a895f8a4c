// The filer's helpers, the save-changes questions and the saves.
#include "CloudAccount.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/PersistList.h"
#include "Common/VerdanePersist.h"
#include "FilerTestSupport.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "farm/CloudInfo.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/FileIO.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Exercises how the filer names, asks about and writes farms, and how Save chooses between the
// linked cache file, the farm's own file, a name dialog and the cloud save form. Tests queue the
// user's answers in dialogs before a call, then check the return value, SavedOK, the farm's saved
// flag and the dialogs recorded. Written files are checked by their bytes, through the helpers
// that come first, or by opening them again in a separate TFarmData, so the farm in memory cannot
// hide a bad write.
std::int16_t filerVersionOfUnzipped(const std::string& file) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
    EXPECT_GT(bytes.size(), 2u);
    // The low byte comes first: bytes 0x2C 0x01 give 300. EXPECT does not stop the function, so
    // the size is tested again before indexing, and a short file gives 0 after the failure is
    // recorded.
    return bytes.size() > 2 ? static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8)) : 0;
}

// The current form: the entry "data" holds a four-byte mark, then the file version.
std::int16_t filerVersionOfCurrentForm(const std::string& file) {
    const std::vector<std::uint8_t> bytes = UnzipFirstEntry(ReadWholeFile(file));
    EXPECT_GT(bytes.size(), 6u);
    // The mark fills bytes 0 to 3, so the version's low byte is at index 4 and its high byte at 5.
    return bytes.size() > 6 ? static_cast<std::int16_t>(bytes[4] | (bytes[5] << 8)) : 0;
}

std::string filerNewestRecent() {
    TPersistList& recent = VerdanePersist().Recent();
    // New entries go to the end of the list, so the newest is the last one. An empty list gives an
    // empty string instead of index -1.
    return recent.Any() ? recent.GetItem(recent.Count() - 1) : std::string();
}

TEST(FilerNames, DefaultFileNamesDropDotsBarsAndFoldersAndNameTheScenario) {
    struct Case {
        const char* name;
        const char* farmName;
        const char* scenario;
        const char* suffix;
        const char* expected;
    };
    // In the first row "home.farm|x" loses its dot and bar to become "homefarmx", gets its
    // capital, and the scenario follows in brackets. "bAsE" shows that the base scenario is
    // recognised in any case. The suffix " jun20" stays in small letters, so capitalising touches
    // the farm name and not the suffix. Without a farm name the result is empty, whatever the
    // scenario and suffix.
    const Case cases[] = {
        {"dot, bar, scenario", "home.farm|x", "Dry Year", "", "Homefarmx (Dry Year).vdnd"},
        {"base scenario left out", "home.farm|x", "bAsE", "", "Homefarmx.vdnd"},
        {"words capitalised, slashes gone", "north/south block farm", "", " jun20",
         "Northsouth Block Farm jun20.vdnd"},
        {"no name", "", "Dry Year", "x", ""},
    };
    ScratchSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFarm farm(nullptr);
        farm.SetName(c.farmName);
        farm.SetScenarioName(c.scenario);
        EXPECT_EQ(DefaultFileName(farm, c.suffix), c.expected);
    }
}

TEST(FilerNames, StrippingAFileName) {
    EXPECT_EQ(StripPath("/data/my farm/new one.vdnd"), "new one.vdnd");
    EXPECT_EQ(StripPath("north.vdnd"), "north.vdnd");
}

// Save changes first -----------------------------------------------------------------------------

class SaveChangesFirstTest : public FilerTest {
protected:
    // Sets up one farm for each case the question has to tell apart: North is changed and has no
    // file, South is changed and has one, Kept is saved, and Locked is changed but read-only.
    SaveChangesFirstTest() {
        north = root.AddFarm();
        north->SetName("North");
        south = root.AddFarm();
        south->SetName("South");
        south->SetFileName("South.vdnd");
        TFarm* kept = root.AddFarm();
        kept->SetName("Kept");
        locked = root.AddFarm();
        locked->SetName("Locked");
        locked->SetReadOnly(true);
        // The saved flags are set after the names, file name and read-only mark, so none of those
        // setters can alter them afterwards.
        for (TFarm* farm : {north, south, locked}) farm->SetSaved(false);
        kept->SetSaved(true);
        // South, not the first farm, is current, so the test that asks about the current farm
        // alone can tell it from the first in the list.
        root.SetCurrent(south);
    }
    // Kept has no field because it matters just by being absent from the questions.
    TFarm* north = nullptr;
    TFarm* south = nullptr;
    TFarm* locked = nullptr;
};

TEST_F(SaveChangesFirstTest, AsksAboutEachChangedFarmInOrderAndStopsAtCancel) {
    // Answers are used up in order, one for each question: North is kept, South cancels.
    dialogs.answers = {TSaveChangesPrompt::KeepChanges, TSaveChangesPrompt::Cancel};
    // Offline, North (from no file) is saved under the name the user gives.
    dialogs.saves = {path("North.vdnd")};
    EXPECT_FALSE(filer.SaveChangesFirst(false));
    // Two farms were asked about but one prompt was counted, so a single prompt serves the whole
    // run of questions.
    EXPECT_EQ(dialogs.prompts, 1);
    // Read-only and saved farms are not asked about; the file name goes before the name.
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"North", "South.vdnd"}));
    EXPECT_TRUE(dialogs.cloudDialogs.empty());
    EXPECT_TRUE(std::filesystem::exists(path("North.vdnd")));
    // The cancel at South does not undo the save already made for North.
    EXPECT_TRUE(north->Saved());
    EXPECT_FALSE(south->Saved());
}

TEST_F(SaveChangesFirstTest, ClosingThePromptIsCancelAlsoAfterADiscard) {
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges, TSaveChangesPrompt::Cancel};
    EXPECT_FALSE(filer.SaveChangesFirst(false));
    EXPECT_EQ(dialogs.asked.size(), 2u);
    // Discarding lets the run go on but does not mark the farm saved, so the next call asks about
    // North again and needs two fresh answers.
    EXPECT_FALSE(north->Saved());

    dialogs.answers = {TSaveChangesPrompt::DiscardChanges, TSaveChangesPrompt::DiscardChanges};
    EXPECT_TRUE(filer.SaveChangesFirst(false));
}

TEST_F(SaveChangesFirstTest, ACancelledSaveStopsTheQuestions) {
    dialogs.answers = {TSaveChangesPrompt::KeepChanges};
    // An empty name is how the test's save dialog reports that the user cancelled.
    dialogs.saves = {""};
    EXPECT_FALSE(filer.SaveChangesFirst(false));
    EXPECT_FALSE(filer.SavedOK());
    // South is changed too but is never reached: a save that fails after "keep" ends the run just
    // as a cancel does.
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"North"});
}

// A scenario is asked about by its farm's name with its scenario, whether it has a file or not.
TEST_F(SaveChangesFirstTest, AScenarioIsAskedAboutByItsScenarioName) {
    TFarm* scenario = root.AddFarm();
    scenario->SetName("North");
    scenario->SetScenarioName("High n");
    scenario->SetSaved(false);
    TFarm* filed = root.AddFarm();
    // Shares its file name with South from the fixture, so a question by file name could not tell
    // the two apart.
    filed->SetName("South");
    filed->SetScenarioName("Dry");
    filed->SetFileName("South.vdnd");
    filed->SetSaved(false);
    // Four answers for four changed farms: North, South and the two scenarios. Kept and Locked
    // take none.
    dialogs.answers.assign(4, TSaveChangesPrompt::DiscardChanges);
    EXPECT_TRUE(filer.SaveChangesFirst(false));
    EXPECT_EQ(dialogs.asked,
              (std::vector<std::string>{"North", "South.vdnd", "North - High n", "South - Dry"}));
}

TEST_F(SaveChangesFirstTest, OnlyTheCurrentFarmWhenAsked) {
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges};
    // True narrows the question to the current farm, so the changes in North are passed over
    // without a word.
    EXPECT_TRUE(filer.SaveChangesFirst(true));
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"South.vdnd"});
    root.SetCurrent(locked);
    EXPECT_TRUE(filer.SaveChangesFirst(true));
    // Still the one question from before: a read-only current farm is not asked about, and the
    // call succeeds without an answer queued.
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// Saves ------------------------------------------------------------------------------------------

TEST_F(FilerTest, SaveAsLocalWritesTheCurrentFormAndMarksAFarmWithoutACloudModelSaved) {
    filer.New(false, false, 6, 2020);
    TFarm& farm = *root.Current();
    const std::string farmsFolder = folder("my farms");
    dialogs.saves = {farmsFolder + "/north block.vdnd"};
    ASSERT_TRUE(filer.SaveAsLocal(&farm, false));
    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    // A reference into the recorded options, good as long as no further save dialog is added to
    // the vector.
    const TFileDialogOptions& asked = dialogs.saveOptions[0];
    // The farm has no file yet, so its default name is proposed, with the extension and without a
    // folder.
    EXPECT_EQ(asked.FileName, "New Farm 1.vdnd");
    EXPECT_EQ(asked.Title, "Save As...");
    EXPECT_EQ(asked.Filter, "Verdane Dairy files|*.vdnd");
    EXPECT_EQ(asked.DefaultExt, "vdnd");
    EXPECT_TRUE(asked.OverwritePrompt);

    // The name is kept as typed: on a file system that tells cases apart another spelling would
    // be another file.
    const std::string saved = farmsFolder + "/north block.vdnd";
    EXPECT_FALSE(std::filesystem::exists(farmsFolder + "/North Block.vdnd"));
    EXPECT_EQ(filerVersionOfCurrentForm(saved), CurrentFileVersion);
    // The file holds every change of a farm kept in local files: nothing is left to save.
    EXPECT_TRUE(farm.Saved());
    EXPECT_TRUE(filer.SavedOK());
    EXPECT_EQ(farm.FileNameWithPath(), saved);
    EXPECT_EQ(farm.FileName(), "north block.vdnd");
    EXPECT_EQ(farm.General().LastUsedFileName(), saved);
    // A farm of the default name takes the file's.
    EXPECT_EQ(farm.Name(), "north block");
    EXPECT_FALSE(farm.HasDefaultName());
    // The folder of the chosen file is remembered as the data folder.
    EXPECT_EQ(VerdanePersist().GetAsString("DataDir"), farmsFolder);
    EXPECT_EQ(filerNewestRecent(), saved);
    EXPECT_EQ(lastLogged(), "Save As Local File north block.vdnd");

    // Opened into a separate root, so the name read comes from the file and not from the farm
    // still open.
    TFarmData other(nullptr);
    EXPECT_EQ(OpenFarmFile(other, saved).Name(), "north block");
}

// A farm linked to a cloud model keeps its changes to save there: a local copy leaves it unsaved.
TEST_F(FilerTest, SaveAsLocalLeavesAFarmOfACloudModelUnsaved) {
    TCloudFarm& cloudFarm = *root.Cloud().Farms().Add();
    TCloudModel& model = *cloudFarm.Folders().FindOrCreateByName("Scenarios")->Models().Add();
    TFarm& north = *root.AddFarm();
    north.SetName("North");
    north.Cloud().SetModel(&model);
    north.SetSaved(false);
    dialogs.saves = {path("North.vdnd")};
    ASSERT_TRUE(filer.SaveAsLocal(&north, false));
    // The local copy is written in full; the link to the model changes just the saved flag.
    EXPECT_TRUE(std::filesystem::exists(path("North.vdnd")));
    EXPECT_FALSE(north.Saved());
    north.Cloud().SetModel(nullptr);
}

TEST_F(FilerTest, TheOlderFormatMarksTheFarmSavedAndALaterSaveWritesTheCurrentVersion) {
    filer.New(false, false, 6, 2020);
    TFarm& farm = *root.Current();
    const std::string old = path("Old.vdnd");
    dialogs.saves = {old};
    // True asks for the older format. The dialog and the naming work as for the current one.
    ASSERT_TRUE(filer.SaveAsLocal(&farm, true));
    // The older form is not zipped: its version sits in the first two bytes of the file, hence the
    // other helper.
    EXPECT_EQ(filerVersionOfUnzipped(old), OldFormatFileVersion);
    EXPECT_TRUE(farm.Saved());
    // The version used for writing is shared state. If the older value stayed in it, every later
    // save would come out in the old form.
    EXPECT_EQ(WriteFileVersion(), CurrentFileVersion);
    {
        TFarmData other(nullptr);
        EXPECT_EQ(OpenFarmFile(other, old).Name(), "Old");
    }
}

TEST_F(FilerTest, OldExtensionsAreProposedWithTheirCurrentOnes) {
    const struct {
        const char* lastUsed;
        const char* proposed;
    } cases[] = {
        {"/farms/a.vdn", "/farms/a.vdnd"},  {"/farms/b.brk", "/farms/b.brkd"},
        {"/farms/c.vdnd", "/farms/c.vdnd"}, {"/farms/d.brkd", "/farms/d.brkd"},
        {"/farms/e.json", "/farms/e.json"},
    };
    TFarm& farm = *root.AddFarm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastUsed);
        farm.General().SetLastUsedFileName(c.lastUsed);
        // The dialog is cancelled in each row, so just the proposal is tested and nothing is
        // written to these folders.
        dialogs.saves = {""};
        EXPECT_FALSE(filer.SaveAsLocal(&farm, false));
        EXPECT_FALSE(filer.SavedOK());
        // The short extensions gain a "d" ("a.vdn" becomes "a.vdnd"), while current ones and JSON
        // stay as they are. The folder of the last used file goes along in the proposal and as the
        // starting folder.
        EXPECT_EQ(dialogs.saveOptions.back().FileName, c.proposed);
        EXPECT_EQ(dialogs.saveOptions.back().InitialDir, "/farms");
    }
}

// A file of two plans opens as an Actual and a Plan farm; the Plan farm has no file of its own and
// must not be offered the file that holds both.
TEST_F(FilerTest, ThePlanHalfOfASplitFileIsOfferedANameOfItsOwn) {
    {
        // This farm lives in its own block, so it is gone before the filer opens the file it
        // wrote.
        TFarm farm(nullptr);
        farm.SetName("Hill");
        farm.Plan();
        farm.Plans().AddItem();
        farm.SaveToZipFile2(path("Hill.vdnd"));
    }
    dialogs.opens = {{path("Hill.vdnd")}};
    ASSERT_TRUE(filer.OpenLocal(false));
    ASSERT_EQ(root.Farms().Count(), 2);
    // Index 1 is the Plan farm; the Actual one comes before it.
    TFarm& plan = *root.Farms().GetFarm(1);
    ASSERT_EQ(plan.ScenarioName(), "Plan");
    dialogs.saves = {""};
    EXPECT_FALSE(filer.SaveAsLocal(&plan, false));
    // Proposed in the folder of the shared file, with the scenario name added to the stem: "Hill"
    // and "Plan" give "HillPlan".
    EXPECT_EQ(dialogs.saveOptions.at(0).FileName, path("HillPlan.vdnd"));
    EXPECT_EQ(warnings.size(), 1u);
}

// On a file system that tells "a" from "A", capitalising the chosen name would write beside the
// file the user chose to replace, or into a folder that does not exist.
TEST_F(FilerTest, AFileChosenToBeReplacedKeepsItsName) {
    TFarm& farm = *root.AddFarm();
    farm.SetName("North");
    // The existing file holds a farm with another name, so reading "North" from it at the end
    // proves that its content was replaced.
    const std::string existing = writeFarm("my farms/old one.vdnd", "Other");
    dialogs.saves = {existing};
    ASSERT_TRUE(filer.SaveAsLocal(&farm, false));
    EXPECT_EQ(farm.FileNameWithPath(), existing);
    EXPECT_FALSE(std::filesystem::exists(path("my farms/Old One.vdnd")));
    TFarmData other(nullptr);
    EXPECT_EQ(OpenFarmFile(other, existing).Name(), "North");
}

TEST_F(FilerTest, SaveWritesTheLinkedCacheFileElseAsksForTheCloudSaveForm) {
    TCloudFarm& cloudFarm = *root.Cloud().Farms().Add();
    cloudFarm.SetID(8);
    cloudFarm.SetName("North");
    TCloudModel& model = *cloudFarm.Folders().FindOrCreateByName("Scenarios")->Models().Add();
    model.SetID(81);
    model.SetName("Base");
    TFarm& north = *root.AddFarm();
    north.SetName("North");
    // Puts a first copy in the cache, so the Save below has a linked cache file to write.
    ASSERT_TRUE(model.Files().Current()->SaveToCache(north, false));
    north.Cloud().SetModel(&model);
    // Changed after the first caching: finding 33 in the cache later shows that Save wrote the
    // file anew.
    north.SetMaxConc(33.0f);
    north.SetSaved(false);
    EXPECT_TRUE(filer.Save(&north));
    EXPECT_TRUE(dialogs.cloudDialogs.empty());
    EXPECT_TRUE(north.Saved());
    EXPECT_EQ(lastLogged(), "Cloud Save");
    {
        TFarmData other(nullptr);
        TFarm& copy = *other.AddFarm();
        ASSERT_TRUE(model.Files().Current()->LoadFromCache(copy, false));
        EXPECT_EQ(copy.MaxConc(), 33.0f);
        other.CloseAll();
    }

    // Unlinked or read-only: the cloud save form, after which the farm counts as saved and
    // writable; never a local save dialog.
    const struct {
        const char* name;
        bool linked;
        bool readOnly;
    } others[] = {{"read-only", true, true}};
    // Returning true stands for a user who completes the cloud form. No upload is made by the step
    // itself.
    dialogs.cloudStep = [](TCloudDialogType, TFarmData&) { return true; };
    for (const auto& c : others) {
        SCOPED_TRACE(c.name);
        // The record of dialogs grows from call to call, so it is emptied to count just this row's
        // form.
        dialogs.cloudDialogs.clear();
        TFarm& farm = *root.AddFarm();
        if (c.linked) farm.Cloud().SetModel(&model);
        farm.SetReadOnly(c.readOnly);
        farm.SetSaved(false);
        EXPECT_TRUE(filer.Save(&farm));
        EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtSave});
        EXPECT_TRUE(filer.SavedOK());
        EXPECT_TRUE(farm.Saved());
        // Completing the form lifts the read-only mark as well as marking the farm saved, so the
        // next Save can write it directly.
        EXPECT_FALSE(farm.ReadOnly());
        EXPECT_EQ(lastLogged(), "Cloud Save As");
        farm.Cloud().SetModel(nullptr);
    }
    EXPECT_TRUE(dialogs.saveOptions.empty());
    // A cancelled form: nothing saved.
    dialogs.cloudStep = {};
    TFarm& farm = *root.AddFarm();
    farm.Cloud().SetModel(&model);
    farm.SetReadOnly(true);
    farm.SetSaved(false);
    EXPECT_FALSE(filer.Save(&farm));
    EXPECT_FALSE(filer.SavedOK());
    // The mark is lifted first, so the saved flag is read on a writable farm and read-only cannot
    // influence the answer.
    farm.SetReadOnly(false);
    EXPECT_FALSE(farm.Saved());
    // No farm at all is a failed save, not a crash.
    EXPECT_FALSE(filer.Save(nullptr));
    // The links are cut before the test ends, so no farm still points to a model while the fixture
    // is taken down.
    north.Cloud().SetModel(nullptr);
    farm.Cloud().SetModel(nullptr);
}

// Save of a farm not in the cloud while offline or in training: the file it was read from, in
// its own form, without a dialog, and the farm counts as saved; a farm from no such file is
// saved under the name the user gives. The cloud save form, whose Save stays disabled offline,
// is never shown.
TEST_F(FilerTest, OfflineSaveOfAFarmNotInTheCloudWritesItsOwnFileElseAsksForAName) {
    // Writes a JSON farm file and returns its path, so it can be called right inside the table of
    // rows.
    const auto writeJSON = [this](const std::string& relative, bool zipped) {
        TFarm farm(nullptr);
        farm.SetName("North");
        const std::string file = path(relative);
        if (zipped)
            farm.SaveToZippedJSONFile(file, "");
        else
            farm.SaveToJSONFile(file, "");
        return file;
    };
    struct Row {
        const char* name;
        std::string file;  // empty: a farm of no file
        bool isTraining;
        TFarmFileForm form;
        bool isZipped;
    };
    // The files are written while this table is built, before any row is opened. Training and
    // being offline are expected to lead to the same local save.
    const Row rows[] = {
        {"zipped tagged", writeFarm("North.vdnd", "North"), false, TFarmFileForm::Tagged, true},
        {"in training", writeFarm("Train.vdnd", "North"), true, TFarmFileForm::Tagged, true},
        {"JSON", writeJSON("North.json", false), false, TFarmFileForm::JSON, false},
        {"zipped JSON", writeJSON("North.json.zip", true), false, TFarmFileForm::JSON, true},
        {"no file", "", false, TFarmFileForm::Tagged, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        root.Cloud().Connect().SetTraining(row.isTraining);
        // Emptied for each row, so the count further down speaks for this row alone.
        dialogs.saveOptions.clear();
        TFarm* farm = root.AddFarm();
        // The path expected to hold the result: the farm's own file, or the name queued for the
        // farm that has none.
        std::string written = row.file;
        if (row.file.empty()) {
            farm->SetName("Nowhere");
            written = path("Nowhere.vdnd");
            dialogs.saves = {written};
        } else {
            ASSERT_TRUE(filer.OpenFileInto(row.file, *farm, false, false));
        }
        // The change to look for in the written file. The saved flag is then cleared so that Save
        // has to set it again.
        farm->SetMaxConc(33.0f);
        farm->SetSaved(false);
        EXPECT_TRUE(filer.Save(farm));
        EXPECT_TRUE(filer.SavedOK());
        EXPECT_TRUE(farm->Saved());
        EXPECT_TRUE(dialogs.cloudDialogs.empty());
        // A farm read from a file goes back to it without a question; just the farm with no file
        // brings up the dialog.
        EXPECT_EQ(dialogs.saveOptions.size(), row.file.empty() ? 1u : 0u);
        if (!row.file.empty()) {
            EXPECT_EQ(lastLogged(), "Save Local File " + StripPath(written));
        }
        const std::vector<std::uint8_t> content = ReadWholeFile(written);
        // Form and zipping are checked apart, because zipped JSON is reported as JSON while its
        // bytes are still an archive.
        EXPECT_EQ(DetectFarmFileForm(content), row.form);
        EXPECT_EQ(IsZipArchive(content), row.isZipped);
        EXPECT_EQ(filerNewestRecent(), written);
        TFarmData other(nullptr);
        EXPECT_EQ(OpenFarmFile(other, written).MaxConc(), 33.0f);
    }
    // Training is a setting of the shared connection, so it is put back after the last row.
    root.Cloud().Connect().SetTraining(false);
}

// Online, a farm with no cloud model is saved through the cloud save form, never a local save
// dialog, whatever file it came from.
TEST_F(FilerTest, OnlineSaveOfAFarmWithoutACloudModelShowsTheCloudSaveForm) {
    // A local server stands in for the cloud. The account is built on it and so is destroyed
    // first.
    testing::CloudStandIn server(testing::StandInTls::Trusted);
    testing::CloudAccount account(server);
    account.SetUser(123, "Anna Brook", "*Brook Farming*");
    VerdanePersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
    TCloudConnect& connect = root.Cloud().Connect();
    connect.HTTP().CAFile = server.CAFile();
    connect.SetUserID(123);
    connect.Token = "abc";
    // Going online comes last, when host, CA file, user and token are all in place.
    connect.SetOffline(false);
    const std::string file = writeFarm("North.vdnd", "North");
    // Kept to prove that the farm's own file is not touched: offline this same farm would be
    // written straight back to it.
    const std::vector<std::uint8_t> before = ReadWholeFile(file);
    TFarm* farm = root.AddFarm();
    ASSERT_TRUE(filer.OpenFileInto(file, *farm, false, false));
    farm->SetSaved(false);
    dialogs.cloudStep = [](TCloudDialogType, TFarmData&) { return true; };
    EXPECT_TRUE(filer.Save(farm));
    EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtSave});
    EXPECT_TRUE(dialogs.saveOptions.empty());
    EXPECT_EQ(ReadWholeFile(file), before);
    EXPECT_TRUE(connect.Online());
    // Taken offline again before the server is destroyed, because the fixture's root and its
    // connection outlive the locals of the test.
    connect.SetOffline(true);
}

// A file Save cannot write back in its own form (the older form, a cloud-cache file) or a
// read-only farm: the user names the file, and the one read stays as it was.
TEST_F(FilerTest, OfflineSaveAsksForANameWhereItsOwnFileCannotBeWrittenBack) {
    const std::string cacheFile = root.Cloud().Cache().Dir() + "/9999.vdn";
    // An ordinary farm file copied into the cache folder: its place, not its content, is what
    // makes Save refuse to write it back.
    std::filesystem::copy_file(writeFarm("Cached.vdnd", "Cached"), cacheFile);
    TFarm older(nullptr);
    older.SetName("Older");
    const std::string olderFile = path("Older.vdn");
    {
        // The guard holds the older version just for this block, so the files written for the rows
        // below are in the current form.
        const WriteFileVersionGuard version(OldFormatFileVersion);
        older.SaveToFile(olderFile);
    }
    struct Row {
        const char* name;
        std::string file;
        bool isReadOnly;
    };
    const Row rows[] = {{"older form", olderFile, false},
                        {"cache file", cacheFile, false},
                        {"read-only", writeFarm("Locked.vdnd", "Locked"), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The bytes are compared after the save, since a file written again with the same farm
        // could otherwise pass for untouched.
        const std::vector<std::uint8_t> before = ReadWholeFile(row.file);
        TFarm* farm = root.AddFarm();
        // The last argument opens the farm read-only, which rules out its own file even though its
        // form could be written back.
        ASSERT_TRUE(filer.OpenFileInto(row.file, *farm, false, row.isReadOnly));
        farm->SetSaved(false);
        const std::string chosen = path(std::string(row.name) + ".vdnd");
        dialogs.saves = {chosen};
        dialogs.saveOptions.clear();
        EXPECT_TRUE(filer.Save(farm));
        // Exactly one dialog for each row: the user is asked once and the chosen file is then
        // written.
        ASSERT_EQ(dialogs.saveOptions.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(chosen));
        EXPECT_EQ(ReadWholeFile(row.file), before);
        EXPECT_TRUE(farm->Saved());
    }
    EXPECT_TRUE(dialogs.cloudDialogs.empty());
}

TEST_F(FilerTest, JSONSavesNameTheirFilesAndOnlyThePlainOneIsRemembered) {
    TFarm& farm = *root.AddFarm();
    farm.SetName("north farm");
    // Set to show the difference between the two saves: the zipped one leaves the mark alone, the
    // plain one clears it.
    farm.SetConverted(true);
    farm.SetSaved(false);
    // Two names for two calls, taken in order: the zipped save first, then the plain one.
    dialogs.saves = {path("north.json.zip"), path("north.json")};
    ASSERT_TRUE(filer.SaveAsZippedJSON(&farm, "x"));
    // With no file used before, the name is built from the farm: "north farm" is capitalised, then
    // the suffix "x" and the double extension follow.
    EXPECT_EQ(dialogs.saveOptions[0].FileName, "North Farmx.json.zip");
    EXPECT_EQ(dialogs.saveOptions[0].Title, "Save Zipped JSON As...");
    EXPECT_EQ(dialogs.saveOptions[0].Filter, "Zipped JSON files|*.json.zip");
    EXPECT_EQ(UnzipFirstEntry(ReadWholeFile(path("north.json.zip"))).front(), '{');
    EXPECT_TRUE(farm.Converted());
    // The zipped file is left out of the recent list, which is still empty here.
    EXPECT_FALSE(VerdanePersist().Recent().Any());

    farm.General().SetLastUsedFileName(path("north.vdnd"));
    ASSERT_TRUE(filer.SaveAsJSON(&farm, ""));
    // Once there is a last used file, its folder and stem are proposed with the JSON extension:
    // "north.vdnd" gives "north.json".
    EXPECT_EQ(dialogs.saveOptions[1].FileName, path("north.json"));
    EXPECT_EQ(dialogs.saveOptions[1].Title, "Save JSON As...");
    EXPECT_EQ(dialogs.saveOptions[1].Filter, "JSON files|*.json");
    EXPECT_EQ(dialogs.saveOptions[1].DefaultExt, "json");
    EXPECT_EQ(ReadWholeFile(path("north.json")).front(), '{');
    EXPECT_FALSE(farm.Converted());
    EXPECT_EQ(filerNewestRecent(), path("north.json"));
    EXPECT_EQ(lastLogged(), "Save As JSON File");
    // Neither form is a save of the farm.
    EXPECT_FALSE(farm.Saved());

    dialogs.saves = {""};
    EXPECT_FALSE(filer.SaveAsZippedJSON(&farm, ""));
    // Cancelling the zipped save returns false yet SavedOK still reads true, whereas cancelling
    // the plain one turns it false. Callers that look at SavedOK see a cancel in the plain case
    // alone.
    EXPECT_TRUE(filer.SavedOK());
    dialogs.saves = {""};
    EXPECT_FALSE(filer.SaveAsJSON(&farm, ""));
    EXPECT_FALSE(filer.SavedOK());
}

}  // namespace
}  // namespace verdane::test
