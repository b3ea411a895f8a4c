/*
 * Drives the cloud dialog without a window, by calling its handlers in place of clicks and reading
 * back its rows, details and menu items. The fixture builds a small mirror of farms, folders and
 * models, passes it through the manifest and puts a few farm files in the cache. Its handlers
 * record the messages, questions and prompts, and answer them from `answer`, `typed` and
 * `typedPrivate`, which a test sets before the command that asks. Tests then check the mirror, the
 * open farms, the locks and the action log. Rows are addressed by index, so an index is looked up
 * by caption just before it is used.
 */
#include "cloud/dialog/CloudDialog.h"

#include "../CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "Common/PersistList.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudNewDialogs.h"
#include "cloud/dialog/CloudNewFolder.h"
#include "cloud/dialog/CloudUpdateStatus.h"
#include "farm/ActionLog.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Random.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A mirror of three cloud farms written to the cache's manifest and read back: "Hill" (the user
// a consultant) with a private, a hidden and an "Invisible" folder, a contention copy and a
// model locked by another user; "Ridge" sharing Hill's "Scenarios" folder and its "Base";
// "Valley", inactive. Base and Dry of Hill have cached files.
class CloudDialogTest : public CloudConnectFixture {
protected:
    // Installs the handlers first, then signs in, builds the mirror and caches the files. The
    // lambdas capture `this` and append to the fixture's vectors, so a test sees what was asked in
    // the order it happened.
    CloudDialogTest()
        : messages([this](const std::string& text) { shownMessages.push_back(text); }, [] {}),
          asks([this](const std::string& title, const std::string& text) {
              asked.push_back(title + ": " + text);
              return answer;
          }),
          prompts(
              [this](const std::string& caption, const std::string& prompt, std::string& text) {
                  // Recorded before the Cancel check, so a cancelled prompt still leaves a trace
                  // and a test can tell "asked and cancelled" from "not asked". The text in
                  // brackets is the name the dialog proposed.
                  prompted.push_back(caption + ": " + prompt + " [" + text + "]");
                  if (!typed) return false;
                  text = *typed;
                  return true;
              },
              [this](TfrmCloudNewFolder& form) {
                  prompted.push_back(std::string(TfrmCloudNewFolder::Caption) + " of " +
                                     form.FarmName());
                  // Returning without btnOKClick() is how the form is cancelled.
                  if (!typed) return;
                  form.edtNameChange(*typed);
                  form.SetIsPrivate(typedPrivate);
                  form.btnOKClick();
              }) {
        // The tests rely on this ID: a farm whose creator is 123 belongs to the current user,
        // while a lock held by 77 belongs to somebody else.
        cloud.Connect().SetUserID(123);
        cloud.SetUserName("Jo Bloggs");
        cloud.Farms().UserName = "Jo Bloggs";
        // The third argument is the user's role on the farm. The tests treat 1 as a farmer, 2 as a
        // consultant and 3 as an associate.
        TCloudFarm& hill = addFarm(31, "Hill", 2, true);
        addModel(hill, "Scenarios", "Base", 4411);
        addModel(hill, "Scenarios", "Dry", 4412);
        // The suffix in brackets makes this a contention copy of "Base", which the file list marks
        // with a second, underlined line.
        addModel(hill, "Scenarios", "Base (JB 12)", 4413);
        TCloudModel& locked = addModel(hill, "Scenarios", "Held", 4414);
        locked.SetLocked(true);
        locked.SetLockID(77);
        locked.SetLockName("Sam Smith");
        // A private folder is stored under a prefixed name. From here on FindByDBName() needs
        // "\CAdvisers", while Name() still gives "Advisers".
        addModel(hill, "Advisers", "Notes", 4415).Folder()->SetIsPrivate(true);
        addModel(hill, "Archive", "Old Plan", 4416).Folder()->SetIsHidden(true);
        addModel(hill, "Invisible", "Ghost", 4417);
        // Left without files, so that its heading reads "Monitoring (0)", the caption by which the
        // tests find it.
        hill.Folders().FindOrCreateByName("Monitoring");
        TCloudFarm& ridge = addFarm(32, "Ridge", 1, true);
        addModel(ridge, "Scenarios", "Base", 4421);
        addModel(ridge, "Scenarios", "Wet", 4422);
        addModel(ridge, "Plans", "Budget", 4423);
        TCloudFarm& valley = addFarm(33, "Valley", 1, false);
        addModel(valley, "Scenarios", "Base", 4431);
        cloud.SetHideInactive(true);
        // The round trip makes the tests run on a mirror as the program would load it. After it,
        // farms and models are looked up again by name; the references taken above are not used
        // any more.
        cloud.SaveToManifest();
        cloud.LoadFromManifest();
        // Caching comes after the load, because the files are saved through the models that the
        // tests will use. "Held", "Notes" and "Wet" stay without a cached file on purpose.
        cacheFile("Hill", "Scenarios", "Base");
        cacheFile("Hill", "Scenarios", "Dry");
        cacheFile("Ridge", "Scenarios", "Base");
    }
    // Closes the farms a test left open while the handlers and the strings they write to still
    // exist; the members are destroyed after this body.
    ~CloudDialogTest() override { root.CloseAll(); }

    TCloudFarm& addFarm(int id, const std::string& name, int role, bool active) {
        TCloudFarm& farm = *cloud.Farms().Add();
        farm.SetID(id);
        farm.SetName(name);
        farm.SetUserRole(role);
        farm.SetActive(active);
        return farm;
    }
    TCloudModel& addModel(TCloudFarm& farm, const std::string& folderName, const std::string& name,
                          int id) {
        // Finding before creating lets repeated calls fill one folder: the four Scenarios calls
        // for Hill give "Scenarios (4)" and not four folders.
        TCloudFolder& folder = *farm.Folders().FindOrCreateByName(folderName);
        folder.SetExpanded(true);
        TCloudModel& model = *folder.Models().Add();
        model.SetID(id);
        model.SetName(name);
        return model;
    }
    // All three names must exist, since each lookup is dereferenced at once. The folder goes by
    // its stored name, so a private one needs its prefix.
    TCloudModel& model(const std::string& farm, const std::string& folder,
                       const std::string& name) const {
        return *cloud.Farms().FindByName(farm)->Folders().FindByDBName(folder)->Models().FindByName(
            name);
    }
    // A cache file of the model, written from a small farm of the cloud farm's name.
    void cacheFile(const std::string& farm, const std::string& folder, const std::string& name) {
        // Fixes the random sequence while the farm is built and saved, so the cached file does not
        // depend on the tests that ran before.
        const RandSeedGuard seed(7);
        TFarmData scratch(nullptr);
        TFarm& written = *scratch.AddFarm();
        written.SetName(farm);
        // A failed ASSERT leaves this helper but not the test that called it, so the unlock and
        // the closing below are then skipped.
        ASSERT_TRUE(model(farm, folder, name).Files().Current()->SaveToCache(written, false));
        // The tests expect to start from files that nobody holds, apart from "Held".
        model(farm, folder, name).Unlock();
        scratch.CloseAll();
    }
    // The newest action-log line without its date, time, user and session.
    std::string lastLogged() const {
        const std::string line = root.ActionLog().GetRecentLogItem(1);
        // Steps to the sixth blank and returns what follows: "a b c d e f Delete folder Spare"
        // gives "Delete folder Spare". The first search starts at 0 and later ones just past the
        // last blank. With fewer than six blanks the loop stops at npos and the whole line is
        // returned.
        std::size_t start = 0;
        for (int blank = 0; blank < 6 && start != std::string::npos; ++blank)
            start = line.find(' ', start + (blank > 0 ? 1 : 0));
        return start == std::string::npos ? line : line.substr(start + 1);
    }
    static std::vector<std::string> captions(const std::vector<TCloudFileRow>& rows) {
        std::vector<std::string> texts;
        for (const TCloudFileRow& row : rows) texts.push_back(row.Caption);
        return texts;
    }
    // Gives the first row with exactly this caption, or -1. Folder captions include their count,
    // so "Scenarios (4)" stops matching once a file is added or removed.
    static int rowOf(const std::vector<TCloudFileRow>& rows, const std::string& caption) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Caption == caption) return static_cast<int>(i);
        return -1;
    }
    static int farmRowOf(const TfrmCloudDialog& dialog, const std::string& name) {
        const std::vector<TCloudFarmRow>& rows = dialog.FarmRows();
        // The heading is a row without a farm, hence the null check. It also counts in the index:
        // with the default list Hill is row 1 and not row 0.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Farm && rows[i].Farm->Name() == name) return static_cast<int>(i);
        return -1;
    }
    // A dialog shown with the farm chosen.
    std::unique_ptr<TfrmCloudDialog> show(TCloudDialogType type, const std::string& farm = {}) {
        auto dialog = std::make_unique<TfrmCloudDialog>(type, cloud, root);
        // The rows must be there before a farm can be found in them, so the dialog is shown first.
        // Without a farm name the dialog's own first selection stands, which some tests are about.
        dialog->FormShow();
        if (!farm.empty()) dialog->selectFarmRows({farmRowOf(*dialog, farm)});
        return dialog;
    }
    void chooseFile(TfrmCloudDialog& dialog, const std::string& caption) {
        dialog.selectFileRows({rowOf(dialog.FileRows(), caption)});
    }
    // The current farm, "Hill Farm", not linked to the cloud.
    TFarm& openLocalFarm(const std::string& name = "Hill Farm") {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        return farm;
    }

    // The order of these members matters. `cloud` is taken from `root`, so `root` comes first, and
    // each handler follows the vector it writes to, so that it is destroyed before that vector.
    TFarmData root{nullptr};
    TCloudData& cloud = root.Cloud();
    std::vector<std::string> shownMessages;
    NotifyHandler messages;
    std::vector<std::string> asked;
    // Questions are answered with Yes unless a test says otherwise.
    bool answer = true;
    CloudDialogAskHandler asks;
    // What the prompts and the new-folder form answer; none is Cancel.
    std::vector<std::string> prompted;
    std::optional<std::string> typed;
    // Used by the new-folder form; the plain text prompt has no such choice and ignores it.
    bool typedPrivate = false;
    CloudDialogPromptHandler prompts;
};

TEST_F(CloudDialogTest, TheFarmListShowsTheHeadingAndTheActiveFarmsWithTheFirstSelected) {
    auto dialog = show(TCloudDialogType::dtOpen);
    const std::vector<TCloudFarmRow>& rows = dialog->FarmRows();
    // The heading, Hill and Ridge. Valley is inactive and the fixture has inactive farms hidden.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0].IsHeading);
    const std::vector<std::pair<std::string, float>> heading = {
        {"Farm", 1.2f}, {"Month", 0.4f}, {"Status", 0.6f}, {"Edited", 0.8f}};
    ASSERT_EQ(rows[0].Cells.size(), heading.size());
    for (std::size_t i = 0; i < heading.size(); ++i) {
        EXPECT_EQ(rows[0].Cells[i].Caption, heading[i].first);
        EXPECT_FLOAT_EQ(rows[0].Cells[i].RelSize, heading[i].second);
    }
    EXPECT_EQ(rows[1].Cells[0].Caption, "Hill");
    EXPECT_EQ(rows[1].Icon, TCloudDialogIcon::ConsultantFarm);
    EXPECT_TRUE(rows[1].Selected);
    EXPECT_EQ(rows[2].Cells[0].Caption, "Ridge");
    EXPECT_EQ(rows[2].Icon, TCloudDialogIcon::Farm);
    EXPECT_FALSE(rows[2].Selected);
    EXPECT_EQ(cloud.SelFarm()->Name(), "Hill");
    EXPECT_EQ(dialog->FarmHeader(), "Jo Bloggs");
    EXPECT_EQ(dialog->Caption(), "Open");
    EXPECT_EQ(dialog->CancelCaption(), "Cancel");
    EXPECT_TRUE(dialog->HintVisible());

    // The button toggles the filter, so Valley now has a row, greyed and with an icon of its own.
    dialog->btnHideInactiveClick();
    const TCloudFarmRow& valley = dialog->FarmRows()[farmRowOf(*dialog, "Valley")];
    EXPECT_EQ(valley.Icon, TCloudDialogIcon::InactiveFarm);
    EXPECT_TRUE(valley.Cells[0].Grey);
}

TEST_F(CloudDialogTest, AFilterWithoutMatchesHidesTheListAndClearsTheFileSearch) {
    auto dialog = show(TCloudDialogType::dtOpen);
    // Set first, so that the empty FileFilter() below proves the farm filter cleared it.
    dialog->setFileFilter("Base");
    dialog->setFarmFilter("zz");
    EXPECT_FALSE(dialog->FarmListVisible());
    EXPECT_FALSE(dialog->NewFileEnabled());
    EXPECT_FALSE(dialog->FileFilterEnabled());
    EXPECT_EQ(dialog->FileFilter(), "");
    EXPECT_FALSE(dialog->FolderButtonEnabled());
    EXPECT_TRUE(dialog->FileRows().empty());
}

TEST_F(CloudDialogTest, FoldersFollowTheRoleTheSearchAndTheInvisibleName) {
    struct Case {
        const char* name;
        int role;
        const char* search;
        std::vector<std::string> folders;
    };
    // The private Advisers folder shows for role 2 and not for role 1. Searching "old" finds "Old
    // Plan" in the hidden Archive folder. Searching "base" matches two of the files in Scenarios,
    // yet the heading still counts all 4.
    const std::vector<Case> cases = {
        {"consultant", 2, "", {"Scenarios (4)", "Advisers (Consultants Only) (1)"}},
        {"farmer", 1, "", {"Scenarios (4)"}},
        {"searching shows hidden, drops empty", 2, "old", {"Archive (1)"}},
        {"searching a shared name", 2, "base", {"Scenarios (4)"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        cloud.Farms().FindByName("Hill")->SetUserRole(each.role);
        auto dialog = show(TCloudDialogType::dtOpen);
        dialog->setFileFilter(each.search);
        std::vector<std::string> folders;
        // Monitoring, Plans and any heading with "Previous" are left out of the comparison, so
        // that the expected lists name just the folders the case is about.
        for (const TCloudFileRow& row : dialog->FileRows())
            if (row.IsFolder && row.Caption.find("Monitoring") == std::string::npos &&
                row.Caption.find("Plans") == std::string::npos &&
                row.Caption.find("Previous") == std::string::npos)
                folders.push_back(row.Caption);
        EXPECT_EQ(folders, each.folders);
        // Neither the folder's heading nor its file may appear, for the farmer, for the consultant
        // or during a search.
        EXPECT_EQ(rowOf(dialog->FileRows(), "Invisible (1)"), -1);
        EXPECT_EQ(rowOf(dialog->FileRows(), "Ghost"), -1);
    }
}

TEST_F(CloudDialogTest, TwoSelectedFarmsListOnlySharedFilesAndHideThePanels) {
    auto dialog = show(TCloudDialogType::dtOpen);
    // Both farms have Base in Scenarios. Dry belongs to Hill alone and Wet to Ridge alone, so
    // neither of these can stand for the pair.
    dialog->selectFarmRows({farmRowOf(*dialog, "Hill"), farmRowOf(*dialog, "Ridge")});
    EXPECT_EQ(dialog->ModelHeader(), "2 Farms");
    EXPECT_NE(rowOf(dialog->FileRows(), "Base"), -1);
    EXPECT_EQ(rowOf(dialog->FileRows(), "Dry"), -1);
    EXPECT_EQ(rowOf(dialog->FileRows(), "Wet"), -1);
    EXPECT_FALSE(dialog->FilesMultiSelect());
    chooseFile(*dialog, "Base");
    const TCloudDetails& details = dialog->Details();
    EXPECT_FALSE(details.InfoVisible);
    EXPECT_FALSE(details.CommentVisible);
    EXPECT_FALSE(details.MonitoringVisible);
    EXPECT_FALSE(details.FileEnabled);
    EXPECT_FALSE(details.FolderEnabled);
    // A shared file can still be opened although the panels and menus for a single file are off.
    EXPECT_TRUE(dialog->OKEnabled());
}

TEST_F(CloudDialogTest, FileRowsCarryIconsContentionLinesAndTheOpenModelGreyed) {
    TFarm& open = *root.AddFarm();
    // The link has to exist before the dialog is shown, since the rows take their state from the
    // farms that are open then.
    open.Cloud().SetModel(&model("Hill", "Scenarios", "Dry"));
    auto dialog = show(TCloudDialogType::dtOpen);
    const std::vector<TCloudFileRow>& rows = dialog->FileRows();
    // `copy` and `dry` refer into the dialog's own list. They are read before the selection below,
    // which may fill that list again.
    const TCloudFileRow& copy = rows[rowOf(rows, "Base (JB 12)")];
    ASSERT_EQ(copy.ChildLines.size(), 2u);
    EXPECT_EQ(copy.ChildLines[0].Caption, "Base (JB 12)");
    EXPECT_FLOAT_EQ(copy.ChildLines[0].RelSize, 2.0f);
    EXPECT_EQ(copy.ChildLines[1].Caption, "Contention warning");
    EXPECT_TRUE(copy.ChildLines[1].Underline);
    EXPECT_TRUE(rows[rowOf(rows, "Base")].ChildLines.empty());
    EXPECT_EQ(rows[rowOf(rows, "Held")].Icon, TCloudDialogIcon::Locked);
    EXPECT_EQ(rows[rowOf(rows, "Base")].Margin, 10);
    EXPECT_TRUE(rows[rowOf(rows, "Base")].CanDrag);

    const TCloudFileRow& dry = rows[rowOf(rows, "Dry")];
    EXPECT_FALSE(dry.Enabled);
    EXPECT_FALSE(dry.Selected);
    EXPECT_EQ(dry.Icon, TCloudDialogIcon::Unavailable);
    // Selecting a disabled row must have no effect: the model stays unselected and there is
    // nothing to confirm.
    dialog->selectFileRows({rowOf(rows, "Dry")});
    EXPECT_FALSE(model("Hill", "Scenarios", "Dry").Selected());
    EXPECT_FALSE(dialog->OKEnabled());
}

TEST_F(CloudDialogTest, ClickingTheSameHeadingTwiceReversesTheSortAndItsArrow) {
    auto dialog = show(TCloudDialogType::dtOpen);
    // The first click on a column sorts forwards and the next on the same column reverses it.
    // Moving to another column starts forwards again, so column 0 first gives Hill before Ridge
    // and then Ridge before Hill.
    dialog->clickHeading(2);
    EXPECT_EQ(dialog->FarmRows()[0].SortColumn, 2);
    EXPECT_FALSE(dialog->FarmRows()[0].SortReverse);
    dialog->clickHeading(2);
    EXPECT_EQ(dialog->SortCol(), 2);
    EXPECT_TRUE(dialog->SortReverse());
    EXPECT_TRUE(dialog->FarmRows()[0].SortReverse);
    dialog->clickHeading(0);
    EXPECT_FALSE(dialog->FarmRows()[0].SortReverse);
    EXPECT_EQ(dialog->FarmRows()[1].Cells[0].Caption, "Hill");
    dialog->clickHeading(0);
    EXPECT_EQ(dialog->FarmRows()[1].Cells[0].Caption, "Ridge");
}

TEST_F(CloudDialogTest, TheNewNameIsCapitalisedAndEnablesSaving) {
    openLocalFarm();
    auto dialog = show(TCloudDialogType::dtSave, "Hill");
    // Choosing a folder in a save dialog offers a new file in it; OK stays off until that file has
    // a name.
    dialog->clickFolder(rowOf(dialog->FileRows(), "Scenarios (4)"));
    EXPECT_TRUE(dialog->Details().NewModelVisible);
    EXPECT_FALSE(dialog->OKEnabled());
    // Capitals are set after a backslash as well as after a blank, because a backslash may be part
    // of a name.
    EXPECT_EQ(dialog->setNewName("dry year\\plan b"), "Dry Year\\Plan B");
    EXPECT_TRUE(dialog->OKEnabled());
}

TEST_F(CloudDialogTest, SavingPreselectsTheLinkedFileAndWarnsExactlyWhenOKIsEnabled) {
    TFarm& farm = openLocalFarm();
    // Linked by IDs alone: 32 is Ridge and 4422 is Wet. The dialog is shown without choosing a
    // farm, so the selection found below is its own.
    farm.Cloud().SetFarmID(32);
    farm.Cloud().SetModelID(4422);
    auto dialog = show(TCloudDialogType::dtSave);
    EXPECT_EQ(dialog->Caption(), "Save As");
    EXPECT_FALSE(dialog->HintVisible());
    EXPECT_EQ(cloud.SelFarm()->Name(), "Ridge");
    ASSERT_NE(cloud.SelModel(), nullptr);
    EXPECT_EQ(cloud.SelModel()->Name(), "Wet");
    EXPECT_TRUE(dialog->OKEnabled());
    EXPECT_TRUE(dialog->Details().SaveWarningVisible);
    EXPECT_EQ(dialog->Details().SaveWarning, "Saving over Ridge Wet");

    dialog->selectFarmRows({farmRowOf(*dialog, "Hill")});
    // Held is locked by another user, so it cannot be saved over and the overwrite warning must go
    // too.
    chooseFile(*dialog, "Held");
    EXPECT_FALSE(dialog->OKEnabled());
    EXPECT_FALSE(dialog->Details().SaveWarningVisible);
    chooseFile(*dialog, "Base");
    EXPECT_EQ(dialog->OKEnabled(), dialog->Details().SaveWarningVisible);
    EXPECT_TRUE(dialog->OKEnabled());
}

TEST_F(CloudDialogTest, SaveRefusalsAndQuestions) {
    struct Case {
        const char* name;
        const char* farmName;
        bool longTerm;
        const char* cloudFarm;
        const char* file;  // empty: a new file in the monitoring folder
        bool saved;
        std::vector<std::string> messages;
        std::vector<std::string> questions;
    };
    settings().SetAsString("HelpdeskLine", "the helpdesk on 0800 000 111");
    // The helpdesk setting is put into the sentence as it stands, between "Please call " and the
    // full stop.
    const std::string unable =
        "Unable to save - farm names are not the same: Hill Farm vs Ridge\n\n"
        "Please call the helpdesk on 0800 000 111.";
    // The order matters, since all cases share one mirror. The long-term case is refused and
    // leaves Monitoring empty, so the second can still find "Monitoring (0)"; after its save that
    // caption is gone. In the last case the replace question comes before the name check, so a Yes
    // is followed by the refusal.
    const std::vector<Case> cases = {
        {"long-term into the monitoring folder",
         "Hill Farm",
         true,
         "Hill",
         "",
         false,
         {"Can't save a long-term file into Monitoring."},
         {}},
        {"into the empty monitoring folder",
         "Hill Farm",
         false,
         "Hill",
         "",
         true,
         {},
         {"Confirm: Save this file as the Hill Farm monitoring file?"}},
        {"Hill Farm over Hill's Base",
         "Hill Farm",
         false,
         "Hill",
         "Base",
         true,
         {},
         {"Confirm Save As: Replace the Hill Base file with this file?"}},
        {"Hill Farm over Ridge's Base",
         "Hill Farm",
         false,
         "Ridge",
         "Base",
         false,
         {unable},
         {"Confirm Save As: Replace the Ridge Base file with this file?"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Closes the farm of the case before, so that the new one is the farm being saved.
        root.CloseAll();
        shownMessages.clear();
        asked.clear();
        TFarm& farm = openLocalFarm(each.farmName);
        farm.General().SetLongTerm(each.longTerm);
        // Starts from 0 so that the check at the end can see the monitoring save move it to the
        // start of the run.
        farm.FarmCal()->SetCurrent1Code(0);
        auto dialog = show(TCloudDialogType::dtSave, each.cloudFarm);
        if (std::string(each.file).empty())
            dialog->clickFolder(rowOf(dialog->FileRows(), "Monitoring (0)"));
        else
            chooseFile(*dialog, each.file);
        ASSERT_TRUE(dialog->OKEnabled());
        // ok() does the work and returns the result; OK() must keep the same answer for whoever
        // showed the dialog.
        EXPECT_EQ(dialog->ok(), each.saved);
        EXPECT_EQ(dialog->OK(), each.saved);
        EXPECT_EQ(shownMessages, each.messages);
        EXPECT_EQ(asked, each.questions);
        EXPECT_TRUE(dialog->HadSaveWarning());
        // After a save, or after a refusal the user has seen, closing asks nothing more; the
        // unchanged list of questions proves it.
        EXPECT_TRUE(dialog->closeQuery());
        EXPECT_EQ(asked, each.questions);
        if (!each.saved) {
            // A refused save must not leave the farm half linked to the cloud.
            EXPECT_FALSE(farm.Cloud().IsCloud());
            continue;
        }
        TCloudModel* linked = farm.Cloud().Model();
        ASSERT_NE(linked, nullptr);
        EXPECT_TRUE(linked->LockedByMe());
        EXPECT_FALSE(linked->Files().Current()->FileName().empty());
        EXPECT_EQ(farm.Cloud().FarmID(), cloud.Farms().FindByName(each.cloudFarm)->ID());
        if (std::string(each.file).empty()) {
            EXPECT_EQ(linked->Name(), "Monitoring");
            EXPECT_TRUE(linked->IsMonitoring());
            EXPECT_TRUE(linked->Created());
            EXPECT_EQ(farm.FarmCal()->Current1Code(), farm.FarmCal()->Run()->Start1Code());
        }
    }
}

TEST_F(CloudDialogTest, DiagnosticModeShowsThePriceCodeAndSavesUnderTheCloudFarmsName) {
    TFarm& farm = openLocalFarm("Elsewhere");
    // The same farm goes through both passes. The normal one refuses "Elsewhere" for Ridge and
    // leaves it as it was, so the diagnostic one starts from the same state, saves, and gives the
    // farm the name "Ridge".
    for (const bool diagnostic : {false, true}) {
        SCOPED_TRACE(diagnostic ? "diagnostic" : "normal");
        const ProgramSwitchGuard mode(TProgramSwitch::Diagnostic, diagnostic);
        shownMessages.clear();
        auto dialog = show(TCloudDialogType::dtSave, "Ridge");
        chooseFile(*dialog, "Wet");
        EXPECT_EQ(dialog->Details().PriceCodeVisible, diagnostic);
        EXPECT_EQ(
            dialog->Details().PriceCode,
            "Price Code " + std::to_string(model("Ridge", "Scenarios", "Wet").FarmPriceCode()));
        EXPECT_EQ(dialog->ok(), diagnostic);
        EXPECT_EQ(shownMessages.empty(), diagnostic);
    }
    EXPECT_EQ(farm.Name(), "Ridge");
    EXPECT_EQ(farm.Cloud().Model(), &model("Ridge", "Scenarios", "Wet"));
}

TEST_F(CloudDialogTest, ClosingWithoutASaveAsksOnlyWhenNothingWasSaid) {
    openLocalFarm();
    auto dialog = show(TCloudDialogType::dtSave, "Hill");
    // This No serves twice: first it keeps the dialog open, then it declines to replace Base.
    answer = false;
    EXPECT_FALSE(dialog->closeQuery());
    EXPECT_EQ(asked, std::vector<std::string>{"Confirm: File was not saved to new location.\n"
                                              "Are you sure you would like to exit?"});
    chooseFile(*dialog, "Base");
    // The declined question counts as an answer about saving, so the second closeQuery() passes
    // without asking again.
    EXPECT_FALSE(dialog->ok());
    asked.clear();
    EXPECT_TRUE(dialog->closeQuery());
    EXPECT_TRUE(asked.empty());
}

TEST_F(CloudDialogTest, ARelinkReleasesThePreviousLockAndTakesTheNewOne) {
    TFarm& farm = openLocalFarm();
    TCloudModel& before = model("Hill", "Scenarios", "Dry");
    // Loading with true links the farm to the model and takes its lock, which the assertion below
    // confirms before the relink is tried.
    ASSERT_TRUE(before.Files().Current()->LoadFromCache(farm, true));
    // The cached file was written for a farm called "Hill", so the local name is set again after
    // the load.
    farm.SetName("Hill Farm");
    ASSERT_TRUE(before.LockedByMe());
    auto dialog = show(TCloudDialogType::dtSave, "Hill");
    chooseFile(*dialog, "Base");
    ASSERT_TRUE(dialog->ok());
    EXPECT_FALSE(before.Locked());
    EXPECT_TRUE(model("Hill", "Scenarios", "Base").LockedByMe());
    EXPECT_EQ(farm.Cloud().Model(), &model("Hill", "Scenarios", "Base"));
}

TEST_F(CloudDialogTest, OpeningReplacesOrAddsAndReleasesTheLocksOfClosedFarms) {
    for (const TCloudDialogType type : {TCloudDialogType::dtOpen, TCloudDialogType::dtAdd}) {
        SCOPED_TRACE(type == TCloudDialogType::dtOpen ? "open" : "add");
        root.CloseAll();
        TFarm& earlier = openLocalFarm();
        TCloudModel& dry = model("Hill", "Scenarios", "Dry");
        ASSERT_TRUE(dry.Files().Current()->LoadFromCache(earlier, true));
        auto dialog = show(type, "Hill");
        chooseFile(*dialog, "Base");
        ASSERT_TRUE(dialog->ok());
        const bool adding = type == TCloudDialogType::dtAdd;
        // Opening closes the earlier farm and adding keeps it beside the new one. The lock on Dry
        // must follow: given back when its farm is closed, kept when it stays open.
        ASSERT_EQ(root.Farms().Count(), adding ? 2 : 1);
        EXPECT_EQ(dry.LockedByMe(), adding);
        TFarm& opened = *root.Farms().GetFarm(root.Farms().Count() - 1);
        EXPECT_EQ(opened.Cloud().Model(), &model("Hill", "Scenarios", "Base"));
        EXPECT_FALSE(opened.ReadOnly());
        EXPECT_TRUE(model("Hill", "Scenarios", "Base").NeedsUpdate);
        const TPersistList& recent = VerdanePersist().Recent();
        ASSERT_GT(recent.Count(), 0);
        // The newest entry is the last in the list.
        EXPECT_EQ(recent.GetItem(recent.Count() - 1),
                  model("Hill", "Scenarios", "Base").PseudoFileName());
        // Gives Base back, so that the second pass also opens it for editing and not read-only.
        model("Hill", "Scenarios", "Base").Unlock();
    }
}

TEST_F(CloudDialogTest, AFileLockedByAnotherOpensReadOnly) {
    TCloudModel& base = model("Hill", "Scenarios", "Base");
    base.SetLocked(true);
    // An owner other than user 123 makes this somebody else's lock. The file opens, but the lock
    // stays theirs and no update is marked.
    base.SetLockID(77);
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    chooseFile(*dialog, "Base");
    ASSERT_TRUE(dialog->ok());
    ASSERT_EQ(root.Farms().Count(), 1);
    EXPECT_TRUE(root.Farms().GetFarm(0)->ReadOnly());
    EXPECT_FALSE(base.LockedByMe());
    EXPECT_FALSE(base.NeedsUpdate);
}

TEST_F(CloudDialogTest, TwoSelectedFarmsOpenTheirSameNamedFilesAndSkipAFarmWithout) {
    // Valley is now listed too and has a Base of its own, but it is not selected and takes no
    // part.
    cloud.SetHideInactive(false);
    auto dialog = show(TCloudDialogType::dtOpen);
    dialog->selectFarmRows({farmRowOf(*dialog, "Hill"), farmRowOf(*dialog, "Ridge")});
    chooseFile(*dialog, "Base");
    ASSERT_TRUE(dialog->ok());
    ASSERT_EQ(root.Farms().Count(), 2);
    EXPECT_EQ(root.Farms().GetFarm(0)->Cloud().Model(), &model("Hill", "Scenarios", "Base"));
    EXPECT_EQ(root.Farms().GetFarm(1)->Cloud().Model(), &model("Ridge", "Scenarios", "Base"));

    // Ridge has no "Dry": only Hill's opens.
    root.CloseAll();
    // For a while Ridge gets a Dry as well. Without it the file would not be shared and would have
    // no row to choose.
    cloud.Farms()
        .FindByName("Ridge")
        ->Folders()
        .FindByDBName("Scenarios")
        ->Models()
        .Add()
        ->SetName("Dry");
    auto again = show(TCloudDialogType::dtOpen);
    again->selectFarmRows({farmRowOf(*again, "Hill"), farmRowOf(*again, "Ridge")});
    // Deleted behind the dialog's back, after the rows were made. The row for Dry remains, and
    // ok() has to cope with a farm that no longer has the file.
    cloud.Farms()
        .FindByName("Ridge")
        ->Folders()
        .FindByDBName("Scenarios")
        ->Models()
        .FindByName("Dry")
        ->Delete();
    chooseFile(*again, "Dry");
    ASSERT_TRUE(again->ok());
    ASSERT_EQ(root.Farms().Count(), 1);
    EXPECT_EQ(root.Farms().GetFarm(0)->Cloud().Model(), &model("Hill", "Scenarios", "Dry"));
    // The farm without the file is passed over silently.
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(CloudDialogTest, AFileNotYetUploadedLeavesTheRecentFilesAlone) {
    TCloudModel& base = model("Hill", "Scenarios", "Base");
    // An ID of 0 stands for a file the server does not know yet. It opens like others but gets no
    // entry in the recent files.
    base.SetID(0);
    const int before = VerdanePersist().Recent().Count();
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    chooseFile(*dialog, "Base");
    ASSERT_TRUE(dialog->ok());
    EXPECT_EQ(root.Farms().Count(), 1);
    EXPECT_EQ(VerdanePersist().Recent().Count(), before);
}

TEST_F(CloudDialogTest, AFileMissingFromTheCacheIsNotOpened) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    chooseFile(*dialog, "Held");
    // ok() answers true although nothing was opened. The failure shows in the message and in the
    // farm count, so this result alone does not mean that a farm is open.
    EXPECT_TRUE(dialog->ok());
    EXPECT_EQ(root.Farms().Count(), 0);
    EXPECT_EQ(shownMessages, std::vector<std::string>{"Could not open file."});
}

TEST_F(CloudDialogTest, EveryHandlerRestartsTheResyncTimer) {
    auto dialog = show(TCloudDialogType::dtOpen);
    EXPECT_TRUE(dialog->RefreshRunning());
    for (int i = 0; i < 5; ++i) {
        // The clock counts in days, hence the division by 86400. Five steps of 20 seconds make 100
        // in all, yet the timer is not due, since each filter change restarts it. With no handler
        // in between, 31 seconds are enough.
        m_clock.Advance(20.0 / 86400.0);
        EXPECT_FALSE(dialog->refreshDue());
        // The text alternates between "b" and empty, so each pass is a real change of the filter.
        dialog->setFileFilter(i % 2 ? "" : "b");
    }
    m_clock.Advance(31.0 / 86400.0);
    EXPECT_TRUE(dialog->refreshDue());
    // A resync restarts the timer as well, so it is not due again at once.
    dialog->tmrRefreshTimer(true);
    EXPECT_EQ(dialog->ResyncCount(), 1);
    EXPECT_TRUE(dialog->RefreshRunning());
    EXPECT_FALSE(dialog->refreshDue());
}

TEST_F(CloudDialogTest, TheMenuItemsFollowTheSelectionTheRoleAndTheOpenModels) {
    // Deactivating is left to a farm's creator, so without this "itmDeactivateFarm" would be
    // missing from each case below.
    cloud.Farms().FindByName("Hill")->SetCreatedBy(123);
    cloud.Farms().FindByName("Hill")->Folders().FindOrCreateByName("Spare");
    struct Case {
        const char* name;
        const char* folder;  // a heading's caption
        const char* file;    // else a file's
        int role;
        bool openInProgram;
        std::vector<std::string> enabled;
    };
    // Compare neighbouring cases to read the rules. A farmer may rename a folder but not make it
    // private. A file open in the program can be copied but not renamed, deleted or locked. An
    // associate, role 3, is left with locking and read-only opening, even on a farm he created.
    const std::vector<Case> cases = {
        {"the monitoring folder",
         "Monitoring (0)",
         "",
         2,
         false,
         {"itmDeactivateFarm", "itmNewFolder"}},
        {"an empty folder of a consultant",
         "Spare (0)",
         "",
         2,
         false,
         {"itmDeactivateFarm", "itmNewFolder", "itmDeleteFolder", "itmRenameFolder",
          "itmMakePrivate", "itmNewModel"}},
        {"a reserved folder",
         "Plans (0)",
         "",
         2,
         false,
         {"itmDeactivateFarm", "itmNewFolder", "itmNewModel"}},
        {"a folder with files of a farmer",
         "Scenarios (4)",
         "",
         1,
         false,
         {"itmDeactivateFarm", "itmNewFolder", "itmRenameFolder", "itmNewModel"}},
        {"a file",
         "",
         "Base",
         2,
         false,
         {"itmDeactivateFarm", "itmNewFolder", "itmRenameFolder", "itmMakePrivate", "itmNewModel",
          "itmDuplicateModel", "itmRenameModel", "itmDeleteModel", "itmLockModel",
          "itmOpenReadOnly"}},
        {"a file open in the program",
         "",
         "Base",
         2,
         true,
         {"itmDeactivateFarm", "itmNewFolder", "itmRenameFolder", "itmMakePrivate", "itmNewModel",
          "itmDuplicateModel", "itmOpenReadOnly"}},
        {"a file of an associate's farm",
         "",
         "Base",
         3,
         false,
         {"itmLockModel", "itmOpenReadOnly"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Also drops the farm linked for the case "a file open in the program", so that Base is
        // free again for the next one.
        root.CloseAll();
        cloud.Farms().FindByName("Hill")->SetUserRole(each.role);
        if (each.openInProgram) root.AddFarm()->Cloud().SetModelID(4411);
        auto dialog = show(TCloudDialogType::dtOpen, "Hill");
        if (*each.folder)
            dialog->clickFolder(rowOf(dialog->FileRows(), each.folder));
        else
            chooseFile(*dialog, each.file);
        dialog->UpdateMenus();
        std::vector<std::string> enabled;
        // Skips the items that do not depend on the case, and those ending in "1", which are the
        // combined popup's copies and are compared below.
        for (const TCloudMenuItem& item : dialog->MenuItems())
            if (item.Enabled && item.Name.back() != '1' && item.Name != "itmNewFarm" &&
                item.Name != "itmHideInactive")
                enabled.push_back(item.Name);
        EXPECT_EQ(enabled, each.enabled);
        for (const TCloudMenuItem& item : dialog->MenuItems()) {
            if (item.Name.back() != '1') continue;
            // Cutting the last character gives the original: "itmRenameFolder1" must be enabled
            // exactly when "itmRenameFolder" is.
            EXPECT_EQ(item.Enabled,
                      dialog->MenuItem(item.Name.substr(0, item.Name.size() - 1)).Enabled)
                << item.Name;
        }
    }
}

TEST_F(CloudDialogTest, ThePopupsCarryTheQuotedNames) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    chooseFile(*dialog, "Base");
    // The popup handlers put the selected names into the captions, so each is called before its
    // items are read.
    dialog->mnuFarmPopup();
    EXPECT_EQ(dialog->MenuItem("itmDeactivateFarm").Caption, "Deactivate Farm \"Hill\"");
    // The caption names what a click would do, not the present state: inactive farms are hidden
    // now, so it offers to show them.
    EXPECT_EQ(dialog->MenuItem("itmHideInactive").Caption, "Show Inactive Farms");
    EXPECT_EQ(dialog->HideInactiveCaption(), "Show Inactive");
    dialog->mnuModelPopup();
    EXPECT_EQ(dialog->MenuItem("itmDuplicateModel").Caption, "Duplicate File \"Base\"");
    EXPECT_EQ(dialog->MenuItem("itmDeleteModel").Caption, "Delete File \"Base\"");
    EXPECT_EQ(dialog->MenuItem("itmOpenReadOnly").Caption, "Open \"Base\" Read-Only");
    // This menu serves folders and files alike. With a file selected the file items show and the
    // folder items do not; with a folder selected, below, it is the other way round.
    dialog->mnuFolderAndModelPopup();
    EXPECT_FALSE(dialog->MenuItem("itmRenameFolder1").Visible);
    EXPECT_TRUE(dialog->MenuItem("itmRenameModel1").Visible);
    EXPECT_TRUE(dialog->MenuItem("itmOpenReadOnly1").Visible);

    dialog->clickFolder(rowOf(dialog->FileRows(), "Scenarios (4)"));
    dialog->mnuFolderPopup();
    EXPECT_EQ(dialog->MenuItem("itmRenameFolder").Caption, "Rename Folder \"Scenarios\"");
    EXPECT_EQ(dialog->MenuItem("itmMakePrivate").Caption, "Make Folder \"Scenarios\" Private");
    EXPECT_TRUE(dialog->MenuItem("itmMakePrivate").Visible);
    EXPECT_FALSE(dialog->MenuItem("itmMakePublic").Visible);
    dialog->mnuFolderAndModelPopup();
    EXPECT_TRUE(dialog->MenuItem("itmRenameFolder1").Visible);
    EXPECT_FALSE(dialog->MenuItem("itmDuplicateModel1").Visible);
    dialog->btnHideInactiveClick();
    EXPECT_EQ(dialog->MenuItem("itmHideInactive").Caption, "Hide Inactive Farms");

    // This dialog is not shown: the save wording of the read-only item is in place from the
    // constructor on.
    TfrmCloudDialog saving(TCloudDialogType::dtSave, cloud, root);
    EXPECT_FALSE(saving.MenuItem("itmOpenReadOnly").Visible);
    EXPECT_EQ(saving.MenuItem("itmOpenReadOnly1").Caption, "Save Read-Only");
}

TEST_F(CloudDialogTest, PrivacyDeleteAndLockCommandsAskAndChangeTheMirror) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    dialog->clickFolder(rowOf(dialog->FileRows(), "Scenarios (4)"));
    // Scenarios is refused with a message and without a question.
    dialog->itmMakePrivateClick();
    EXPECT_EQ(shownMessages,
              std::vector<std::string>{"The Scenarios folder cannot be made private."});
    // Taken while the folder is private and kept as a reference, because its stored name changes
    // when it is made public.
    TCloudFolder& advisers =
        *cloud.Farms().FindByName("Hill")->Folders().FindByDBName("\\CAdvisers");
    dialog->clickFolder(rowOf(dialog->FileRows(), "Advisers (Consultants Only) (1)"));
    answer = false;
    dialog->itmMakePublicClick();
    EXPECT_TRUE(advisers.IsPrivate());
    answer = true;
    dialog->itmMakePublicClick();
    EXPECT_FALSE(advisers.IsPrivate());
    EXPECT_EQ(asked.back(), "Confirm: Folder will be visible to all Hill users.");
    dialog->itmMakePrivateClick();
    EXPECT_TRUE(advisers.IsPrivate());
    EXPECT_EQ(asked.back(), "Confirm: Folder will only be visible to Hill consultants.");

    chooseFile(*dialog, "Dry");
    TCloudModel& dry = model("Hill", "Scenarios", "Dry");
    dialog->itmLockModelClick();
    // Even the user's own lock prevents deleting, so the file has to be unlocked first.
    EXPECT_TRUE(dry.LockedByMe());
    // A locked file is not deleted.
    dialog->itmDeleteModelClick();
    EXPECT_FALSE(dry.Deleted());
    dialog->itmUnlockModelClick();
    EXPECT_FALSE(dry.Locked());
    dialog->itmDeleteModelClick();
    EXPECT_EQ(asked.back(), "Confirm: Delete File Dry from Hill?");
    // The model is marked as deleted and not removed from memory, so `dry` can still be read,
    // while its row is gone.
    EXPECT_TRUE(dry.Deleted());
    EXPECT_EQ(rowOf(dialog->FileRows(), "Dry"), -1);
}

TEST_F(CloudDialogTest, DeactivateFarmAsksWithTheHelpdeskLineAndLogs) {
    settings().SetAsString("HelpdeskLine", "the helpdesk (0800 000 111)");
    TCloudFarm& hill = *cloud.Farms().FindByName("Hill");
    hill.SetCreatedBy(123);
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    // Declining comes first: the full question is checked while the farm must stay active.
    answer = false;
    dialog->itmDeactivateFarmClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              "Confirm: Deactivate Farm Hill?\n\nThis will make the farm inactive to all its "
              "users. \nUsers will still be able to view the files associated with this farm (by "
              "selecting 'Show Inactive Farms') \nbut will not be able to edit them. \n\nTo "
              "reactivate a farm, please contact the helpdesk (0800 000 111).");
    EXPECT_TRUE(hill.Active());
    answer = true;
    dialog->itmDeactivateFarmClick();
    EXPECT_FALSE(hill.Active());
    EXPECT_TRUE(hill.Deactivated());
    EXPECT_EQ(lastLogged(), "Deactivated farm [31 | Hill]");
    // Once inactive, Hill falls under the filter for inactive farms and leaves the list.
    EXPECT_EQ(farmRowOf(*dialog, "Hill"), -1);

    // Only the farm's creator may deactivate it.
    asked.clear();
    dialog->selectFarmRows({farmRowOf(*dialog, "Ridge")});
    // Nobody set user 123 as Ridge's creator, so the command returns before it asks.
    dialog->itmDeactivateFarmClick();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(cloud.Farms().FindByName("Ridge")->Active());
}

TEST_F(CloudDialogTest, NewFolderPromptsOrShowsTheFormAndRefusesTakenAndReservedNames) {
    struct Case {
        const char* name;
        const char* farm;
        std::optional<std::string> typed;
        bool typedPrivate;
        std::string prompt;
        std::string message;  // else the folder made, by its stored name
        std::string made;
    };
    // Names are trimmed and capitalised before they are compared, so "plans" meets Plans and
    // "invisible" meets the reserved name. The first case has typedPrivate set, but a farmer gets
    // the plain prompt and the folder is public. The consultant's private folder carries the
    // stored prefix. A blank or cancelled name ends without a message.
    const std::vector<Case> cases = {
        {"a farmer's prompt makes a public folder", "Ridge", std::string("  my plans\\dry run "),
         true, "New Folder: Name for new folder? []", "", "My Plans\\Dry Run"},
        {"a consultant's form may make it private", "Hill", std::string("field trials"), true,
         "New Folder of Hill", "", "\\CField Trials"},
        {"a taken name", "Ridge", std::string("plans"), false,
         "New Folder: Name for new folder? []", "There is already a folder called Plans", ""},
        {"a reserved name", "Ridge", std::string("invisible"), false,
         "New Folder: Name for new folder? []", "The folder name Invisible is reserved.", ""},
        {"a blank name", "Ridge", std::string("   "), false, "New Folder: Name for new folder? []",
         "", ""},
        {"a cancelled form", "Hill", std::nullopt, false, "New Folder of Hill", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = show(TCloudDialogType::dtOpen, c.farm);
        TCloudFolderList& folders = cloud.Farms().FindByName(c.farm)->Folders();
        // Counted anew for each case, because the folders made by earlier cases stay in the
        // mirror.
        const int before = folders.Count();
        prompted.clear();
        shownMessages.clear();
        typed = c.typed;
        typedPrivate = c.typedPrivate;
        dialog->itmNewFolderClick();
        EXPECT_EQ(prompted, std::vector<std::string>{c.prompt});
        EXPECT_EQ(shownMessages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
        if (c.made.empty()) {
            EXPECT_EQ(folders.Count(), before);
            continue;
        }
        ASSERT_EQ(folders.Count(), before + 1);
        TCloudFolder* made = folders.FindByDBName(c.made);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(cloud.SelFolder(), made);
        EXPECT_FALSE(made->Models().Any());
    }
}

TEST_F(CloudDialogTest, RenameFolderAsksWithTheOldNameAndLogsTheChange) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    TCloudFolder& advisers =
        *cloud.Farms().FindByName("Hill")->Folders().FindByDBName("\\CAdvisers");
    TCloudModel& notes = *advisers.Models().FindByName("Notes");
    dialog->clickFolder(rowOf(dialog->FileRows(), "Advisers (Consultants Only) (1)"));
    // The same name with blanks round it and a cancelled prompt both count as no change, so the
    // files are not marked as moved.
    for (const std::optional<std::string>& same :
         {std::optional<std::string>(" Advisers "), std::optional<std::string>()}) {
        typed = same;
        dialog->itmRenameFolderClick();
        EXPECT_EQ(advisers.Name(), "Advisers");
        EXPECT_FALSE(notes.Moved());
    }
    EXPECT_EQ(prompted.back(), "Rename Folder: New name for Advisers? [Advisers]");
    typed = "scenarios";
    dialog->itmRenameFolderClick();
    EXPECT_EQ(shownMessages.back(), "There is already a folder called Scenarios");
    EXPECT_EQ(advisers.Name(), "Advisers");
    typed = "field notes ";
    dialog->itmRenameFolderClick();
    EXPECT_EQ(advisers.Name(), "Field Notes");
    // Renaming a folder marks its files as moved, although they stay in the same folder.
    EXPECT_TRUE(notes.Moved());
    EXPECT_EQ(lastLogged(), "Rename folder from Advisers to Field Notes");
    EXPECT_NE(rowOf(dialog->FileRows(), "Field Notes (Consultants Only) (1)"), -1);

    // Reserved folders keep their names.
    prompted.clear();
    // Monitoring is reserved, so the command stops before the prompt.
    dialog->clickFolder(rowOf(dialog->FileRows(), "Monitoring (0)"));
    dialog->itmRenameFolderClick();
    EXPECT_TRUE(prompted.empty());
}

TEST_F(CloudDialogTest, DeleteFolderConfirmsAndOnlyEmptiesGo) {
    TCloudFolderList& folders = cloud.Farms().FindByName("Hill")->Folders();
    folders.FindOrCreateByName("Spare");
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    dialog->clickFolder(rowOf(dialog->FileRows(), "Scenarios (4)"));
    // Scenarios holds files, so there is not even a question.
    dialog->itmDeleteFolderClick();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(folders.GetNameExists("Scenarios"));
    dialog->clickFolder(rowOf(dialog->FileRows(), "Spare (0)"));
    answer = false;
    dialog->itmDeleteFolderClick();
    EXPECT_EQ(asked, std::vector<std::string>{"Confirm: Delete Folder Spare?"});
    EXPECT_TRUE(folders.GetNameExists("Spare"));
    answer = true;
    dialog->itmDeleteFolderClick();
    EXPECT_FALSE(folders.GetNameExists("Spare"));
    EXPECT_EQ(lastLogged(), "Delete folder Spare");
    EXPECT_EQ(rowOf(dialog->FileRows(), "Spare (0)"), -1);
}

TEST_F(CloudDialogTest, RenameFileTrimsTheAnswerAndResorts) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    TCloudModel& dry = model("Hill", "Scenarios", "Dry");
    chooseFile(*dialog, "Dry");
    for (const std::optional<std::string>& nothing :
         {std::optional<std::string>("   "), std::optional<std::string>()}) {
        // An answer of blanks is empty once trimmed and is treated like Cancel.
        typed = nothing;
        dialog->itmRenameModelClick();
        EXPECT_EQ(dry.Name(), "Dry");
        EXPECT_FALSE(dry.Renamed());
    }
    EXPECT_EQ(prompted.back(), "Rename Model: New name for Dry? [Dry]");
    // Not capitalised, unlike folder names.
    typed = "  autumn dry ";
    dialog->itmRenameModelClick();
    EXPECT_EQ(dry.Name(), "autumn dry");
    EXPECT_TRUE(dry.Renamed());
    const TCloudModelList& models = dry.Folder()->Models();
    // Last place shows that the list was sorted again and that capitals come first: Base, Base (JB
    // 12), Held, then "autumn dry".
    EXPECT_EQ(models.GetModel(models.Count() - 1), &dry);
    EXPECT_NE(rowOf(dialog->FileRows(), "autumn dry"), -1);

    // A file open in the program keeps its name.
    TFarm& open = openLocalFarm();
    // 4411 is Base; the ID alone makes the program count the file as open.
    open.Cloud().SetModelID(4411);
    chooseFile(*dialog, "Base");
    prompted.clear();
    dialog->itmRenameModelClick();
    EXPECT_TRUE(prompted.empty());
}

TEST_F(CloudDialogTest, DraggingAFileMovesItOnlyToAnotherOrdinaryFolder) {
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    TCloudFolderList& folders = cloud.Farms().FindByName("Hill")->Folders();
    TCloudFolder& scenarios = *folders.FindByDBName("Scenarios");
    TCloudFolder& advisers = *folders.FindByDBName("\\CAdvisers");
    // Collapsed so that the drop can be seen to expand it. The mirror is changed directly here, so
    // FillFiles() has to bring the rows up to date.
    advisers.SetExpanded(false);
    dialog->FillFiles();
    const int files = model("Hill", "Scenarios", "Dry").Files().Count();
    // Three drops that must change nothing: on a file of the same folder, on the file's own
    // folder, and on Monitoring.
    for (const char* drop : {"Base", "Scenarios (4)", "Monitoring (0)"}) {
        SCOPED_TRACE(drop);
        dialog->mplModelsDragEnd(rowOf(dialog->FileRows(), "Dry"), rowOf(dialog->FileRows(), drop));
        EXPECT_NE(scenarios.Models().FindByName("Dry"), nullptr);
        EXPECT_FALSE(scenarios.Models().FindByName("Dry")->Moved());
    }
    // Row -1 means the file was let go outside the rows.
    dialog->mplModelsDragEnd(rowOf(dialog->FileRows(), "Dry"), -1);
    EXPECT_NE(scenarios.Models().FindByName("Dry"), nullptr);

    dialog->mplModelsDragEnd(rowOf(dialog->FileRows(), "Dry"),
                             rowOf(dialog->FileRows(), "Advisers (Consultants Only) (1)"));
    EXPECT_EQ(scenarios.Models().FindByName("Dry"), nullptr);
    TCloudModel* moved = advisers.Models().FindByName("Dry");
    ASSERT_NE(moved, nullptr);
    // The file arrives with its ID and its versions, so the server can still match it.
    EXPECT_EQ(moved->ID(), 4412);
    EXPECT_EQ(moved->Files().Count(), files);
    EXPECT_TRUE(moved->Moved());
    EXPECT_TRUE(advisers.Expanded());
    EXPECT_EQ(cloud.SelModel(), moved);
    // The new folder is sorted after the move: Dry comes before Notes.
    EXPECT_EQ(advisers.Models().GetModel(0), moved);
    EXPECT_EQ(lastLogged(), "Move model " + moved->LogName() + " to folder Advisers");
    EXPECT_NE(rowOf(dialog->FileRows(), "Dry"), -1);
}

// The new file's cached farm: one plan with the "Cows" mob and "Block 1" of the given area.
void expectNewFileFarm(TCloudModel& model, float area) {
    TFarmData scratch(nullptr);
    TFarm& farm = *scratch.AddFarm();
    // In a helper a failed ASSERT ends the helper and not the test, so the checks after the call
    // would still run.
    ASSERT_TRUE(model.Files().Current()->LoadFromCache(farm, false));
    ASSERT_EQ(farm.Plans().Count(), 1);
    TPlan& plan = *farm.Plan();
    ASSERT_EQ(plan.Enterprises().Count(), 1);
    TMobList& mobs = plan.Enterprises().GetEnterprise(0)->Mobs();
    ASSERT_EQ(mobs.Count(), 1);
    EXPECT_EQ(mobs.GetMob(0)->Names().GetByCode(farm.FarmCal()->Run()->Start1Code()), "Cows");
    EXPECT_EQ(mobs.GetMob(0)->Events().Initial().BCS(), 4.5f);
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    ASSERT_EQ(blocks.Count(), 1);
    EXPECT_EQ(blocks.GetBlock(0)->Name(), "Block 1");
    EXPECT_FLOAT_EQ(blocks.GetBlock(0)->Area(), area);
    EXPECT_EQ(farm.Cloud().ModelID(), model.ID());
    scratch.CloseAll();
}

TEST_F(CloudDialogTest, NewFileFromAReservedFolderGoesToScenariosWithANewFarm) {
    // The farm's estimated area ends up as the area of the new file's single block, here 87.5.
    cloud.Farms().FindByName("Hill")->SetEstArea(87.5f);
    TCloudFarm& moor = addFarm(34, "Moor", 2, true);
    moor.SetEstArea(42.0f);
    addModel(moor, "Invisible", "Ghost", 4441);
    struct Case {
        const char* farm;
        float area;
        bool scenariosMissing;
    };
    for (const Case& c : {Case{"Hill", 87.5f, false}, Case{"Moor", 42.0f, true}}) {
        SCOPED_TRACE(c.farm);
        auto dialog = show(TCloudDialogType::dtOpen, c.farm);
        TCloudFolderList& folders = cloud.Farms().FindByName(c.farm)->Folders();
        // Moor loses its Scenarios folder after the dialog is shown, so the command has to make
        // the folder itself. Hill covers the case where it exists.
        if (c.scenariosMissing)
            folders.DeleteItem(folders.IndexOf(folders.FindByDBName("Scenarios")));
        // The list shows no row for "Invisible": select it as the mirror holds it.
        TCloudFolder& invisible = *folders.FindByDBName("Invisible");
        invisible.Visible = 1;
        invisible.SelectExclusively();
        ASSERT_EQ(cloud.SelFolder(), &invisible);
        // The first call is cancelled and just checks the proposed name; the second makes the
        // file.
        typed = std::nullopt;
        dialog->itmNewModelClick();
        EXPECT_EQ(prompted.back(), "New File: Name for new file? [New File]");
        // The leading blank goes, the two inner blanks stay, and each word gets a capital.
        typed = " spring  trial";
        dialog->itmNewModelClick();
        TCloudFolder* scenarios = folders.FindByDBName("Scenarios");
        ASSERT_NE(scenarios, nullptr);
        TCloudModel* made = scenarios->Models().FindByName("Spring  Trial");
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->Created());
        EXPECT_TRUE(made->Moved());
        EXPECT_TRUE(made->Files().Current()->StatusChanged());
        EXPECT_EQ(made->Files().Current()->ModifiedName(), "Jo Bloggs");
        EXPECT_TRUE(scenarios->Expanded());
        EXPECT_EQ(cloud.SelModel(), made);
        EXPECT_EQ(folders.FindByDBName("Invisible")->Models().FindByName("Spring  Trial"), nullptr);
        expectNewFileFarm(*made, c.area);
    }
}

TEST_F(CloudDialogTest, TheNewFileButtonTakesTheDialogsFolderAndName) {
    // Takes the place of the new-file dialog. The farm is derived from the folder, so the two
    // cannot disagree.
    struct Answer : TNewCloudFileDialog {
        TCloudFolder* folder;
        bool ok;
        TCloudData* cloudSet = nullptr;
        Answer(TCloudFolder* f, bool o) : folder(f), ok(o) {}
        void SetCloud(TCloudData* cloud) override { cloudSet = cloud; }
        bool ShowModal() override { return ok; }
        TCloudFarm* SelFarm() const override { return folder->Farm(); }
        TCloudFolder* SelFolder() const override { return folder; }
        std::string SelName() const override { return "  budget two "; }
    };
    TCloudFolder& plans = *cloud.Farms().FindByName("Ridge")->Folders().FindByDBName("Plans");
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    for (const bool ok : {false, true}) {
        // The first factory, for new farms, is left empty; the second makes the new-file dialog.
        // The scope ends with each pass, so the answer changes from Cancel to OK.
        const CloudNewDialogsScope scope(
            {{}, [&plans, ok] { return std::make_unique<Answer>(&plans, ok); }});
        dialog->btnNewModelClick();
        // Hill is selected in the dialog, but the file goes to Ridge's Plans: the answer's folder
        // counts, not the selection.
        EXPECT_EQ(plans.Models().FindByName("Budget Two") != nullptr, ok);
    }
    EXPECT_TRUE(plans.Models().FindByName("Budget Two")->Created());
    EXPECT_EQ(plans.Models().FindByName("Budget Two")->Folder(), &plans);
}

TEST_F(CloudDialogTest, DuplicatingCopiesTheCachedFileAndAMonitoringFileGoesToScenarios) {
    TCloudFarm& hill = *cloud.Farms().FindByName("Hill");
    TCloudModel& actual = *hill.Folders().FindByDBName("Monitoring")->Models().Add();
    actual.SetID(4418);
    actual.SetName("Actual");
    // From here the model goes by the name "Monitoring" and no longer "Actual", which is why the
    // cache call and the row lookup below use that name.
    actual.SetIsMonitoring(true);
    cacheFile("Hill", "Monitoring", "Monitoring");
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    TCloudModelList& scenarios = hill.Folders().FindByDBName("Scenarios")->Models();
    chooseFile(*dialog, "Monitoring");
    typed = std::nullopt;
    dialog->itmDuplicateModelClick();
    EXPECT_EQ(prompted.back(), "New File: Name for new file? [Monitoring]");
    typed = " season copy ";
    dialog->itmDuplicateModelClick();
    // The copy leaves the monitoring folder and loses the monitoring mark. Its name is trimmed but
    // not capitalised, unlike that of a new file.
    TCloudModel* copy = scenarios.FindByName("season copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Created());
    EXPECT_FALSE(copy->IsMonitoring());
    EXPECT_EQ(cloud.SelModel(), copy);
    TFarmData scratch(nullptr);
    TFarm& farm = *scratch.AddFarm();
    ASSERT_TRUE(copy->Files().Current()->LoadFromCache(farm, false));
    EXPECT_EQ(farm.Name(), "Hill");
    scratch.CloseAll();

    // A file without a cached copy gives a new model without a file, in its own folder.
    chooseFile(*dialog, "Notes");
    typed = "notes copy";
    dialog->itmDuplicateModelClick();
    // The copy stays in Advisers, where "Notes" is taken, so a number is added. The monitoring
    // file's name was free in Scenarios and was proposed without one.
    EXPECT_EQ(prompted.back(), "New File: Name for new file? [Notes 1]");
    TCloudModel* bare =
        hill.Folders().FindByDBName("\\CAdvisers")->Models().FindByName("notes copy");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->Files().Current()->NoFile());
}

TEST_F(CloudDialogTest, NewFarmTakesTheDialogsParticularsAndStaysNewlyCreatedOffline) {
    struct Answer : TNewCloudFarmDialog {
        bool ok;
        // Points to a vector outside the dialog, because each dialog is made by a factory and the
        // test has no hold on it afterwards.
        std::vector<std::string>* seen;
        Answer(bool o, std::vector<std::string>* s) : ok(o), seen(s) {}
        void SetCloud(TCloudData*) override {}
        void SetTraining(bool on) override { seen->push_back(on ? "training" : "live"); }
        void SetFarmName(const std::string& name) override { seen->push_back(name); }
        bool ShowModal() override { return ok; }
        std::string FarmName() const override { return "Top Block"; }
        float Area() const override { return 64.5f; }
        bool IsReal() const override { return true; }
        std::string GSTNumber() const override { return "12-345"; }
        int RegionID() const override { return 4; }
        int DistrictID() const override { return 2; }
    };
    std::vector<std::string> proposals;
    // Takes the default name, so that the dialog has to propose another one.
    cloud.Farms().Add()->SetName("New Farm");
    auto dialog = show(TCloudDialogType::dtOpen, "Hill");
    // Would hide "Top Block" from the list; creating the farm must clear it, or the new selection
    // would have no row.
    dialog->setFarmFilter("hil");
    cloud.GoOffline();
    // The training flag must be handed on to the dialog before the name, as the order of
    // `proposals` shows.
    cloud.Connect().SetTraining(true);
    for (const bool ok : {false, true}) {
        const CloudNewDialogsScope scope(
            {[&proposals, ok] { return std::make_unique<Answer>(ok, &proposals); }, {}});
        const int before = cloud.Farms().Count();
        dialog->itmNewFarmClick();
        EXPECT_EQ(cloud.Farms().Count(), before + (ok ? 1 : 0));
    }
    // Worked out after the loop, which is possible because "Top Block" does not use up the
    // proposed name.
    const std::string proposal = cloud.Farms().UniqueName("New Farm");
    ASSERT_NE(proposal, "New Farm");
    EXPECT_EQ(proposals, (std::vector<std::string>{"training", proposal, "training", proposal}));
    TCloudFarm* made = cloud.Farms().FindByName("Top Block");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Active());
    EXPECT_EQ(made->UserRole(), 2);
    EXPECT_EQ(made->RegionID(), 4);
    EXPECT_EQ(made->DistrictID(), 2);
    EXPECT_FLOAT_EQ(made->EstArea(), 64.5f);
    EXPECT_TRUE(made->IsReal());
    EXPECT_EQ(made->GSTNumber(), "12-345");
    EXPECT_EQ(made->CreatedBy(), 123);
    // Not created on the server: the synchronisation creates it.
    EXPECT_TRUE(made->NewlyCreated());
    EXPECT_TRUE(made->Folders().GetNameExists("Monitoring"));
    EXPECT_EQ(cloud.SelFarm(), made);
    EXPECT_EQ(dialog->FarmFilter(), "");
    EXPECT_NE(farmRowOf(*dialog, "Top Block"), -1);
}

TEST_F(CloudDialogTest, UpdateStatusShowsTheFormForTheMonitoringFileAndRestartsTheTimer) {
    TCloudFarm& hill = *cloud.Farms().FindByName("Hill");
    TCloudModel& actual = *hill.Folders().FindByDBName("Monitoring")->Models().Add();
    actual.SetID(4418);
    actual.SetName("Actual");
    actual.SetIsMonitoring(true);
    cacheFile("Hill", "Monitoring", "Monitoring");
    cloud.GoOffline();
    auto dialog = show(TCloudDialogType::dtSave, "Hill");
    chooseFile(*dialog, "Monitoring");
    ASSERT_TRUE(dialog->Details().UpdateStatusEnabled);
    // Cancel comes first, while the status is still 0; after the OK pass the file keeps the code
    // it was given.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        int shown = 0;
        std::int32_t code = -1;
        TCloudFile& reviewed = *actual.Files().Current();
        // The third callback handles the update form and the two prompts stay empty. It holds for
        // one pass and captures that pass's locals.
        const CloudDialogPromptHandler forms({}, {}, [&](TfrmCloudUpdateStatus& form) {
            form.FormShow();
            ++shown;
            // The callback returns nothing, so a failed ASSERT here leaves the callback alone; the
            // counts after the click are still checked.
            ASSERT_NE(form.Farm(), nullptr);
            EXPECT_EQ(form.Farm()->Name(), "Hill");
            ASSERT_TRUE(form.edtUpdatedEnabled());
            form.edtUpdatedClick(true);
            code = form.StatusCode();
            if (ok)
                form.btnOKClick();
            else
                form.btnCancelClick();
        });
        dialog->btnUpdateStatusClick();
        EXPECT_EQ(shown, 1);
        // Ticking the box sets the last digit of the code to 1. The higher digits are left open
        // here.
        EXPECT_EQ(code % 10, 1);
        EXPECT_EQ(reviewed.StatusID(), ok ? code : 0);
        EXPECT_EQ(reviewed.StatusChanged(), ok);
        // The form may stay open for a while, so the resync timer must be running again after OK
        // and after Cancel.
        EXPECT_TRUE(dialog->RefreshRunning());
    }
}

TEST_F(CloudDialogTest, TheEnvironmentLabelAndTheOfflineCaption) {
    const std::vector<std::pair<int, std::string>> labels = {
        {0, ""}, {1, "Using Staging DB"}, {2, "Using Test DB"}, {3, "Using LocalHost"}};
    // Not shown on purpose: the label and the captions are worked out on each call from the
    // connection, so a change of target shows at once.
    TfrmCloudDialog dialog(TCloudDialogType::dtSelect, cloud, root);
    for (const auto& [target, label] : labels) {
        cloud.Connect().SetTargetDB(target);
        EXPECT_EQ(dialog.EnvironmentLabel(), label);
    }
    cloud.GoOffline();
    // "(Offline)" is added to the title; the text of the OK button does not change.
    EXPECT_EQ(dialog.Caption(), "Import From: (Offline)");
    EXPECT_EQ(dialog.OKCaption(), "Select");
}

}  // namespace
}  // namespace verdane::test
