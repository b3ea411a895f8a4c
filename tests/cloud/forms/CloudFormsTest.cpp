// The naming and update-status dialogs' Qt halves, offscreen.
#include "../CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudNewFarm.h"
#include "cloud/dialog/CloudNewFolder.h"
#include "cloud/dialog/CloudUpdateStatus.h"
#include "cloud/forms/CloudNewFarmDialog.h"
#include "cloud/forms/CloudNewFolderDialog.h"
#include "cloud/forms/CloudUpdateStatusDialog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Some pixel inside the widget's area of the grabbed dialog is darker than the background.
bool cloudFormIsInked(const QImage& image, const QWidget& widget) {
    // geometry() is in the parent's coordinates, which match the grabbed image for a direct child
    // of the dialog. Clipping to image.rect() keeps pixel() in range; if nothing overlaps, both
    // loops run zero times and the answer is false.
    const QRect area = widget.geometry() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
}

TEST(CloudNewFolderDialog, TypingEnablesOKAndTheChoicesNameTheFarm) {
    TfrmCloudNewFolder model;
    model.SetFarmName("Hill");
    CloudNewFolderDialog dialog(model);
    // Fill copies the model into the widgets, so the farm name has to be set before it for "Hill"
    // to appear in the private choice.
    dialog.Fill();
    EXPECT_EQ(dialog.windowTitle(), "New Folder");
    EXPECT_FALSE(dialog.btnOK().isEnabled());
    EXPECT_EQ(dialog.rbtPrivate().text(), "Private (visible to Hill consultants only)");
    EXPECT_TRUE(dialog.rbtPublic().isChecked());
    // A single blank is enough to enable OK; the button does not wait for a visible character.
    dialog.edtName().setText(" ");
    EXPECT_TRUE(dialog.btnOK().isEnabled());
    dialog.edtName().setText("budgets");
    dialog.rbtPrivate().setChecked(true);
    // The click carries the name and the chosen radio button back into the model, which is why the
    // model is read only after it.
    dialog.btnOK().click();
    EXPECT_TRUE(model.OK());
    EXPECT_EQ(model.FolderName(), "budgets");
    EXPECT_TRUE(model.IsPrivate());
}

TEST(CloudNewFarmDialog, RenameModeShowsOnlyTheNameAndStaysOpenWithoutTheService) {
    std::vector<std::string> shown;
    // The handler holds `shown` by reference, so the vector is declared first and outlives it.
    const NotifyHandler messages([&shown](const std::string& text) { shown.push_back(text); },
                                 [] {});
    // This list is never given a connection, so the rename attempted by OK fails and reports a
    // message instead of renaming.
    TCloudFarmList farms(nullptr);
    TfrmCloudNewFarm model(farms);
    // Rename mode is set before FormShow and before the dialog is built, because the caption, the
    // label and the hidden fields all depend on it.
    model.SetRename(true);
    model.FormShow();
    CloudNewFarmDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Rename Farm");
    EXPECT_EQ(dialog.lblFarmName().text(), "New Name");
    EXPECT_FALSE(dialog.edtRegionID().isVisible());
    EXPECT_FALSE(dialog.edtIsReal().isVisible());
    EXPECT_FALSE(dialog.btnOK().isEnabled());
    dialog.edtFarmName().setText("Top");
    EXPECT_TRUE(dialog.btnOK().isEnabled());
    // The region list is filled even though rename mode hides it.
    EXPECT_EQ(dialog.edtRegionID().count(), 13);
    dialog.btnOK().click();
    // A failed rename leaves the dialog open and the model's OK() false, so a caller cannot take
    // the attempt for an accepted name.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(model.OK());
    EXPECT_EQ(shown,
              std::vector<std::string>{"Problem renaming farm - unable to connect to the server."});
}

class CloudUpdateStatusDialogTest : public CloudConnectFixture {
protected:
    // Cache and farm list share the one connection, and the farm list also needs the cache. They
    // are wired before the first farm is added, so that the farm and its monitoring model are
    // created in a connected list.
    CloudUpdateStatusDialogTest() : connect(nullptr) {
        cache.SetConnect(&connect);
        farms.SetConnect(&connect);
        farms.SetCache(&cache);
        cloudFarm = farms.Add();
        cloudFarm->SetName("Hill");
        cloudFarm->SetUserRole(2);
        model = cloudFarm->Folders().FindOrCreateByName("Monitoring")->Models().Add();
        model->SetIsMonitoring(true);
    }

    // Members are destroyed in reverse order, so the connection outlives the cache and the farm
    // list that point to it. `cloudFarm` and `model` are borrowed from `farms` and must not be
    // deleted here.
    TCloudConnect connect;
    TCloudCache cache{nullptr};
    TCloudFarmList farms{nullptr};
    TCloudFarm* cloudFarm = nullptr;
    TCloudModel* model = nullptr;
};

TEST_F(CloudUpdateStatusDialogTest, RendersTheVersionsMonthAndStatus) {
    const RandSeedGuard seed(2);
    {
        // The farm data lives only in this block. By the time the dialog opens the file, what is
        // left of it is the copy written to the cache.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.Cloud().SetIsMonitoring(true);
        TCalendar& cal = *farm.FarmCal();
        cal.SetCurrent1Code(cal.Run()->Months().GetMonth(2)->Code());
        TCloudFile& file = *model->Files().Current();
        // Without this save the form could not open the file, as the next test shows, so a failure
        // here ends the test at once.
        ASSERT_TRUE(file.SaveToCache(farm, false));
        // Status 1 is what the form later shows as "Ready for review.", with Updated ticked and
        // Verified open to the user.
        file.SetStatusID(1);
    }
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    CloudUpdateStatusDialog dialog(form);
    // FormShow loads the model's file into the form, and Fill then copies the form into the
    // widgets. In the other order Fill would copy a form that has loaded nothing yet.
    form.FormShow();
    dialog.Fill();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Update Status");
    EXPECT_EQ(dialog.lblMonth().text().toStdString(), model->Files().Current()->MonthAsString());
    EXPECT_EQ(dialog.lblStatus().text(), "Ready for review.");
    EXPECT_TRUE(dialog.edtUpdated().isChecked());
    EXPECT_TRUE(dialog.edtVerified().isEnabled());
    EXPECT_FALSE(dialog.edtMonth().isEnabled());
    EXPECT_EQ(dialog.edtMonth().count(), 12);
    // Equal label texts do not prove that anything was drawn, so the dialog is rendered and dark
    // pixels are looked for in the area of both labels.
    const QImage image = dialog.grab().toImage();
    EXPECT_TRUE(cloudFormIsInked(image, dialog.lblMonth()));
    EXPECT_TRUE(cloudFormIsInked(image, dialog.lblStatus()));

    // click() runs the same handlers as a user's click. Ticking Verified swaps what can be edited:
    // the month opens, Updated locks, and the e-mail offer is ticked and addressed to the farmer.
    dialog.edtVerified().click();
    EXPECT_TRUE(dialog.edtMonth().isEnabled());
    EXPECT_FALSE(dialog.edtUpdated().isEnabled());
    EXPECT_EQ(dialog.edtEmail().text(), "Send email to Farmer");
    EXPECT_TRUE(dialog.edtEmail().isChecked());
}

TEST_F(CloudUpdateStatusDialogTest, AFileThatCannotOpenLeavesOnlyCancel) {
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    CloudUpdateStatusDialog dialog(form);
    // Nothing was saved to the cache in this test, so loading the file fails here, and the form
    // must still open and say so.
    form.FormShow();
    dialog.Fill();
    dialog.show();
    EXPECT_EQ(dialog.lblMonth().text(), "Could not open file");
    // The dialog is already shown, so isVisible() being false means that the label itself was
    // hidden.
    EXPECT_FALSE(dialog.lblStatus().isVisible());
    EXPECT_FALSE(dialog.btnOK().isEnabled());
    EXPECT_TRUE(dialog.btnCancel().isEnabled());
    EXPECT_FALSE(dialog.edtUpdated().isEnabled());
}

}  // namespace
}  // namespace verdane::test
