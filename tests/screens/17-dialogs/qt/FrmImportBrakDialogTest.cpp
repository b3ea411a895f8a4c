// The import dialog offscreen over the standard farm of system 2, listing a saved System 3 wet,
// and as the main window's Import command reaches it.

#include "screens/17-dialogs/qt/FrmImportBrakDialog.h"

#include "../../../shell/FVerdaneMainTestSupport.h"
#include "Common/StoreObject.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/forms/FrmCloudDialogWidget.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/qt/FrmImportChooseScenarioDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// The destination farm lives in root(), while each System 3 source farm is built in a TFarmData of
// its own. It therefore reaches the destination only through a file or the cloud cache, as an
// imported farm would.
class ImportWindow : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Returns a reference to the farm held by root(), so a test can look at the same object after
    // the import has changed it.
    TFarm& openSystemTwo() {
        TFarm& farm = addFarm("System 2");
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        return farm;
    }
    // The source root is a local and goes away on return, so only the saved file is left to import
    // from. The file name matters as well: the dialog's title shows it without folder or
    // extension, so "System 3 wet.vdnd" gives "(System 3 wet)".
    std::string saveSystemThreeWet() const {
        TFarmData sourceRoot(nullptr);
        TFarm& source = *sourceRoot.AddFarm();
        TFarmGenerator().FillStandardFarm(source, 3, false, 2020);
        const std::string file = path("System 3 wet.vdnd");
        source.SaveToZipFile2(file);
        return file;
    }
    // Copies the row texts out as plain strings, so that they can still be compared after the
    // dialog that owns the list has closed.
    static Names listed(const QListWidget& list) {
        Names texts;
        for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
        return texts;
    }
};

TEST_F(ImportWindow, ListsSystemThreeWetsBlocksAndEnterprisesWithTheirIcons) {
    openSystemTwo();
    FrmImportBrakDialog dialog(root());
    // Here the steps are taken by hand and in order: the model gets its file, fills its items from
    // it, and only then does showList put those items into the widget.
    dialog.Model().SetFilePath(saveSystemThreeWet());
    dialog.Model().FillList();
    dialog.showList();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Select Items to Import:  (System 3 wet)");
    EXPECT_EQ(dialog.Label1->text().toStdString(),
              "Shift-click or Ctrl-click to select more than one item.");
    // Row i of the list stands for Items()[i], and the checks further down rely on this when they
    // change row 0 and read item 0. The least count of two is asserted because item() returns null
    // for a row that does not exist, and both rows are dereferenced next.
    ASSERT_EQ(dialog.ListView1->count(), static_cast<int>(dialog.Model().Items().size()));
    ASSERT_GE(dialog.ListView1->count(), 2);
    QListWidgetItem& block = *dialog.ListView1->item(0);
    QListWidgetItem& enterprise = *dialog.ListView1->item(1);
    EXPECT_EQ(block.text().toStdString(), "Block");
    EXPECT_EQ(enterprise.text().toStdString(), "Dairy");
    ASSERT_FALSE(block.icon().isNull());
    ASSERT_FALSE(enterprise.icon().isNull());
    // Two icons that are merely not null could still be the same picture, so the pixels are
    // compared at 16 by 16.
    EXPECT_NE(block.icon().pixmap(16, 16).toImage(), enterprise.icon().pixmap(16, 16).toImage());
    EXPECT_FALSE(dialog.ListView1->grab().toImage().isNull());
    EXPECT_EQ(dialog.ListView1->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The buttons are placed from the right edge of the dialog: their left sides lie 182 and 97
    // pixels from it, which puts them 85 pixels apart.
    EXPECT_EQ(dialog.btnOK->x(), dialog.width() - 182);
    EXPECT_EQ(dialog.btnCancel->x(), dialog.width() - 97);

    // With no row selected there is nothing to import, so OK starts disabled. Selecting a row in
    // the widget must both enable it and mark the matching item in the model.
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    block.setSelected(true);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.Model().Items()[0].Selected);
    // Changing the row's text stands for a rename in the list. The new name has to reach the
    // item's caption and also the block behind it, since the block is what gets imported.
    block.setText(QStringLiteral("Hill"));
    EXPECT_EQ(dialog.Model().Items()[0].Caption, "Hill");
    EXPECT_EQ(dialog.Model().Items()[0].Data->Name(), "Hill");
}

TEST_F(ImportWindow, TheToolsMenuOffersImportAndChoosingItListsTheChosenFarmsItems) {
    makeForm();
    TFarm& farm = openSystemTwo();
    // System 3 Wet as a file of the cloud cache.
    TCloudFarm& cloudFarm = *root().Cloud().Farms().Add();
    cloudFarm.SetID(3);
    cloudFarm.SetName("System 3 Wet");
    cloudFarm.SetUserRole(1);
    cloudFarm.SetActive(true);
    TCloudFolder& folder = *cloudFarm.Folders().FindOrCreateByName("Scenarios");
    folder.SetExpanded(true);
    TCloudModel& model = *folder.Models().Add();
    model.SetID(31);
    model.SetName("Base");
    {
        // The scope ends the source root before the menu is used, so the import can take the farm
        // only from the cache. The save is asserted because without it the rest of the test would
        // have nothing to choose.
        TFarmData sourceRoot(nullptr);
        TFarm& source = *sourceRoot.AddFarm();
        TFarmGenerator().FillStandardFarm(source, 3, false, 2020);
        ASSERT_TRUE(model.Files().Current()->SaveToCache(source, false));
        model.Unlock();
        sourceRoot.CloseAll();
    }
    // The popup is run before the item is read, in the order a user meets them.
    form().MenuPopup("mnuTools");
    TMainMenuItem& import = item("itmImport");
    EXPECT_TRUE(import.CanChoose());
    EXPECT_EQ(import.Hint, "");

    // The user picks the file in the cloud dialog's selection form, then the block in the list,
    // and OK.
    Names shownItems;
    std::string caption;
    // OnClick does not return until the dialogs it opens have been answered, so the answers must
    // come from a timer that fires inside their event loops. Each tick looks at the current modal
    // window and answers that one; a tick that finds nothing it knows does nothing, and the next
    // comes 10 ms later.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            if (auto* cloudFile = question->findChild<QPushButton*>("btnCloudFile"))
                cloudFile->click();
        } else if (auto* cloud = dynamic_cast<FrmCloudDialogWidget*>(modal)) {
            // The cloud dialog can be the modal window before it is ready. Returning here leaves
            // the choice to a later tick, when it is visible and a file can be accepted.
            if (!cloud->isVisible() || !cloud->OKButton().isEnabled()) return;
            caption = cloud->windowTitle().toStdString();
            cloud->OKButton().click();
        } else if (auto* list = dynamic_cast<FrmImportBrakDialog*>(modal)) {
            // The rows are read before OK is clicked, because the click ends the dialog that holds
            // them.
            shownItems = listed(*list->ListView1);
            list->ListView1->item(0)->setSelected(true);
            list->btnOK->click();
            answer.stop();
        }
    });
    answer.start();
    import.OnClick(import);
    // Stops the timer also when the import dialog never came up, so that no tick runs on into the
    // checks.
    answer.stop();
    EXPECT_EQ(caption, "Import From:");
    // If the list was never shown, shownItems is still empty, and the test ends here instead of
    // indexing it.
    ASSERT_GE(shownItems.size(), 2u);
    EXPECT_EQ(shownItems[0], "Block");
    EXPECT_EQ(shownItems[1], "Dairy");
    const TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    // The item was listed as "Block" but arrives second in the farm as "Block 2", so the block
    // already there keeps its place.
    ASSERT_EQ(blocks.Count(), 2);
    EXPECT_EQ(blocks.GetStoreItem(1)->Name(), "Block 2");
}

// The source may be a farm file on this computer, offline as online: its mobs arrive with their
// enterprise. The cloud dialog is never shown.
TEST_F(ImportWindow, ImportFromAFarmFileBringsItsMobsOffline) {
    makeForm();
    root().Cloud().Connect().SetOffline(true);
    TFarm& farm = openSystemTwo();
    const std::string source = saveSystemThreeWet();
    // Counted after the standard farm is filled and before the import, so a higher count at the
    // end can come only from the imported enterprise.
    const int mobsBefore = farm.Plan()->Enterprises().MobCount();
    std::string asked;
    bool isCloudShown = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            asked = question->windowTitle().toStdString() + ": " + question->text().toStdString();
            if (auto* farmFile = question->findChild<QPushButton*>("btnFarmFile"))
                farmFile->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (!files->isVisible()) return;
            // Typed as a user types it, the folder first.
            const QFileInfo chosen(QString::fromStdString(source));
            files->setDirectory(chosen.absolutePath());
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog. Where
            // that field is not found, the file is selected through the dialog's interface
            // instead.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen.fileName());
            else
                files->selectFile(chosen.absoluteFilePath());
            // QFileDialog declares accept() as protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        } else if (dynamic_cast<FrmCloudDialogWidget*>(modal)) {
            // An unexpected cloud dialog is noted and closed, so that the test fails on the flag
            // below and does not hang in a modal loop.
            isCloudShown = true;
            modal->close();
        } else if (auto* list = dynamic_cast<FrmImportBrakDialog*>(modal)) {
            const Names items = listed(*list->ListView1);
            for (int i = 0; i < list->ListView1->count(); ++i)
                if (items[static_cast<std::size_t>(i)] == "Dairy")
                    list->ListView1->item(i)->setSelected(true);
            list->btnOK->click();
            answer.stop();
        }
    });
    answer.start();
    TMainMenuItem& import = item("itmImport");
    import.OnClick(import);
    answer.stop();
    // The window title already ends in a colon and the test joins title and text with ": ", hence
    // the two colons: "Import From:" + ": " gives "Import From:: ".
    EXPECT_EQ(asked, std::string("Import From:: ") + TfrmImportBrak::SourceQuestion);
    EXPECT_FALSE(isCloudShown);
    EXPECT_GT(farm.Plan()->Enterprises().MobCount(), mobsBefore);
}

TEST(ImportDestination, OneOfItsTwoButtonsEndsItAndRecordsTheChoice) {
    for (const bool plan : {true, false}) {
        SCOPED_TRACE(plan ? "Plan" : "Actual");
        TfrmImportChooseScenario choice;
        // In the Plan pass the choice is first set to Actual, so IsPlan() can be true at the end
        // only if the click on the Plan button recorded it.
        if (plan) choice.btnActualClick();
        FrmImportChooseScenarioDialog dialog(choice);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Import Destination");
        EXPECT_EQ(dialog.Label1->text().toStdString(), "Import into:");
        dialog.show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
        // close() returns false when the dialog refuses the close event. Both ways out must fail,
        // because leaving without a button would leave the destination undecided.
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.isVisible()) << "neither Escape nor the close box end it";
        (plan ? dialog.btnPlan : dialog.btnActual)->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(choice.IsPlan(), plan);
    }
}

}  // namespace
}  // namespace verdane::test
