/*
 * Checks the main window's open, add, save, save-as and reopen commands on a farm linked to a
 * cached cloud model. The fixture builds a one-farm mirror, writes the model's file to the cache
 * and the mirror to the manifest, and scripts the cloud dialog to pick that model. Each test then
 * makes the window, runs commands and compares the open farms, the dialogs asked for and the
 * messages or lock that result. Because the start-up reloads the mirror, the model is looked up by
 * its ID whenever it is needed and not kept as a pointer.
 */
#include "Common/PersistList.h"
#include "FVerdaneMainTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudDialog.h"
#include "farm/CloudInfo.h"
#include "farm/OpenFarmList.h"
#include "shell/FrameTreeView.h"

#include <filesystem>

namespace verdane::test {
namespace {

// The window's file commands over a cloud state whose one farm holds the standard System 2
// farm as the cached model "Base"; the cloud dialog is scripted.
class MainFormCloudTest : public MainFormTest {
protected:
    // Runs before a test calls makeForm(), so the cached file and the manifest are on disk by the
    // time the start-up reads them.
    MainFormCloudTest() {
        TFarm standard(nullptr);
        TFarmGenerator().FillStandardFarm(standard, 2, false, 2020);
        TCloudData& cloud = root().Cloud();
        cloud.Connect().SetOffline(true);  // the file commands' synchronisations send nothing
        TCloudFarm& farm = *cloud.Farms().Add();
        farm.SetID(61);
        farm.SetName(standard.Name());
        farm.SetUserRole(1);
        farm.SetActive(true);
        TCloudFolder& folder = *farm.Folders().FindOrCreateByName("Scenarios");
        folder.SetExpanded(true);
        TCloudModel& model = *folder.Models().Add();
        model.SetID(5001);
        model.SetName("Base");
        // Gives the model real farm data to open; with the connection offline the cache has to
        // supply it.
        EXPECT_TRUE(model.Files().Current()->SaveToCache(standard, false));
        // The start-up loads the mirror from the manifest.
        cloud.SaveToManifest();
        // The script picks "Base" in the real dialog and confirms it.
        dialogs.cloudStep = [this](TCloudDialogType type, TFarmData& farms) {
            TfrmCloudDialog dialog(type, farms.Cloud(), farms);
            dialog.FormShow();
            const std::vector<TCloudFileRow>& rows = dialog.FileRows();
            // Finds the row by its model, not by a fixed position, so other rows in the list do
            // not matter. Without a match nothing is selected before ok() is called.
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].Model == base()) dialog.selectFileRows({static_cast<int>(i)});
            return dialog.ok();
        };
    }
    void start() {
        form().FormShow();
        form().FormShowTimer();
        m_clock.advance(2000);
    }
    std::string cacheFile() { return base()->Files().Current()->FilePath(); }

    // The mirror's "Base", found again after the start-up reloads the mirror.
    TCloudModel* base() { return root().Cloud().Farms().GetModelByID(5001); }
};

TEST_F(MainFormCloudTest, StartingWithoutAFileOpensTheChosenModelFromTheWelcomeForm) {
    makeForm();
    start();
    EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtWelcome});
    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& opened = *root().Farms().GetFarm(0);
    EXPECT_EQ(opened.Cloud().Model(), base());
    // Opening from the cloud takes the model's lock, which is what leaves the farm writable.
    EXPECT_TRUE(base()->LockedByMe());
    EXPECT_FALSE(opened.ReadOnly());
    EXPECT_TRUE(dialogs.openOptions.empty());
}

TEST_F(MainFormCloudTest, OpenAsksAboutChangesFirstAndAddDoesNot) {
    makeForm();
    addFarm("Scratch").SetSaved(false);
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges};
    form().FileOpen("itmOpenCloud");
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"Scratch"});
    EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtOpen});
    ASSERT_EQ(root().Farms().Count(), 1);
    EXPECT_EQ(root().Farms().GetFarm(0)->Cloud().Model(), base());

    // The farm is marked unsaved again before CloseAll(), yet asked still holds one entry at the
    // end: neither this close nor the add puts a question.
    root().Farms().GetFarm(0)->SetSaved(false);
    base()->Unlock();
    root().CloseAll();
    addFarm("Kept").SetSaved(false);
    form().FileOpen("itmOpen");
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.cloudDialogs.back(), TCloudDialogType::dtAdd);
    EXPECT_EQ(root().Farms().Count(), 2);
}

TEST_F(MainFormCloudTest, SaveWritesTheLinkedFarmsCacheFileAndSaveAsAsksForTheSaveForm) {
    makeForm();
    start();
    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& farm = *root().Farms().GetFarm(0);
    const auto before = std::filesystem::last_write_time(cacheFile());
    farm.SetMaxConc(33.0f);
    farm.SetSaved(false);
    // Dates the file back by an hour, so that a save within the clock's resolution of the last
    // write still shows as a newer time.
    std::filesystem::last_write_time(cacheFile(), before - std::chrono::hours(1));
    const std::size_t shown = dialogs.cloudDialogs.size();
    form().Tree().Sel().SetSelObject(&farm);
    form().FileSave();
    EXPECT_EQ(dialogs.cloudDialogs.size(), shown);
    EXPECT_TRUE(farm.Saved());
    EXPECT_GT(std::filesystem::last_write_time(cacheFile()), before - std::chrono::hours(1));
    EXPECT_TRUE(dialogs.saveOptions.empty());

    dialogs.cloudStep = {};
    form().FileSaveAs("itmSaveAs");
    EXPECT_EQ(dialogs.cloudDialogs.back(), TCloudDialogType::dtSave);
    EXPECT_TRUE(dialogs.saveOptions.empty());
}

TEST_F(MainFormCloudTest, ReopeningACloudEntryWhoseModelIsGoneOpensNothingAndSaysNothing) {
    // The entry carries model ID 4242, while the mirror holds only 5001, so the lookup finds
    // nothing.
    VerdanePersist().Recent().UpdateWith("4242::Gone Farm | Base");
    makeForm();
    form().MenuPopup("mnuFile");
    const std::vector<TMainMenuItem>& items = item("itmFileReopen").Items;
    ASSERT_EQ(items.size(), 1u);
    // A copy keeps the entry and its handler alive even if the click rebuilds the menu's items.
    const TMainMenuItem chosen = items[0];
    chosen.OnClick(const_cast<TMainMenuItem&>(chosen));
    EXPECT_EQ(root().Farms().Count(), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(dialogs.cloudDialogs.empty());

    // The model's own entry opens it.
    VerdanePersist().Recent().UpdateWith(base()->PseudoFileName());
    // The menu is opened again to pick up the new recent entry, which then stands first, at index
    // 0.
    form().MenuPopup("mnuFile");
    const TMainMenuItem newest = item("itmFileReopen").Items[0];
    newest.OnClick(const_cast<TMainMenuItem&>(newest));
    ASSERT_EQ(root().Farms().Count(), 1);
    EXPECT_EQ(root().Farms().GetFarm(0)->Cloud().Model(), base());
}

}  // namespace
}  // namespace verdane::test
