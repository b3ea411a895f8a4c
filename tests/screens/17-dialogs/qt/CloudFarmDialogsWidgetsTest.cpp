// The new cloud farm and new file windows, the data-received and paddock-match windows
// offscreen, each reached as the program registers it.

#include "../../../farm/FarmTestSupport.h"
#include "../../21-pasture/WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudPaddock.h"
#include "cloud/DataLinkerDialogs.h"
#include "cloud/dialog/CloudNewDialogs.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"
#include "controls/ReportGridWidget.h"
#include "farm/PaddockData.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/FDLDialog.h"
#include "screens/17-dialogs/FNewFarm2.h"
#include "screens/17-dialogs/FNewModel.h"
#include "screens/17-dialogs/FPaddockMatch.h"
#include "screens/17-dialogs/qt/FrmDLDialogDialog.h"
#include "screens/17-dialogs/qt/FrmNewFarm2Dialog.h"
#include "screens/17-dialogs/qt/FrmNewModelDialog.h"
#include "screens/17-dialogs/qt/FrmPaddockMatchDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Runs `act` on the modal window of type T once it shows; the count of windows acted on.
template <class T>
void onModal(int& count, std::function<void(T&)> act) {
    QTimer::singleShot(0, [&count, act] {
        if (auto* window = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            ++count;
            act(*window);
        }
    });
}

class CloudFarmDialogsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ScratchSettings settings;
};

TEST_F(CloudFarmDialogsWindow, TheNewFarmCommandShowsTheWindowOnceAndItsFieldsDriveTheForm) {
    ASSERT_TRUE(CloudNewDialogs().NewFarm);
    const std::unique_ptr<TNewCloudFarmDialog> dialog = CloudNewDialogs().NewFarm();
    dialog->SetTraining(true);
    int shown = 0;
    int confirmations = 0;
    std::vector<bool> okStates;
    onModal<FrmNewFarm2Dialog>(shown, [&](FrmNewFarm2Dialog& window) {
        EXPECT_EQ(window.width(), TfrmNewFarm2::ClientWidth);
        window.edtFarmName->setFocus();
        window.edtFarmName->setText(QString());
        QKeyEvent bang(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
        QApplication::sendEvent(window.edtFarmName, &bang);
        window.edtFarmName->insert(QStringLiteral("Hill Top"));
        emit window.edtFarmName->textEdited(window.edtFarmName->text());
        window.edtRegion->setCurrentIndex(window.edtRegion->findText(QStringLiteral("Taranaki")));
        okStates.push_back(window.btnOK->isEnabled());
        window.edtDistrict->setCurrentIndex(1);
        window.edtArea->setValue(0.1);
        okStates.push_back(window.btnOK->isEnabled());
        window.edtIsReal->setChecked(false);
        EXPECT_FALSE(window.edtGSTNumber->isEnabled());
        onModal<FrmNewFarmConfirmDialog>(confirmations, [](FrmNewFarmConfirmDialog& confirm) {
            EXPECT_EQ(confirm.windowTitle().toStdString(), "Confirm New Farm");
            EXPECT_EQ(confirm.lblName->text().toStdString(), "Hill Top");
            EXPECT_EQ(confirm.lblArea->text().toStdString(), "0.1 ha");
            confirm.btnContinue->click();
        });
        window.btnOK->click();
    });
    EXPECT_TRUE(dialog->ShowModal());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(okStates, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog->FarmName(), "Hill Top");
    EXPECT_FLOAT_EQ(dialog->Area(), 0.1f);
    EXPECT_FALSE(dialog->IsReal());
    EXPECT_EQ(dialog->DistrictID(), 1);
    EXPECT_GT(dialog->RegionID(), 0);
}

TEST_F(CloudFarmDialogsWindow, TheNewFileCommandShowsTheWindowOnceWithTheFarmsFoldersAndName) {
    TCloudData cloud(nullptr, true);
    TCloudFarm& farm = *cloud.Farms().Add();
    farm.SetName("Home");
    farm.SetActive(true);
    farm.Folders().Add()->SetName("Plans");
    ASSERT_TRUE(CloudNewDialogs().NewFile);
    const std::unique_ptr<TNewCloudFileDialog> dialog = CloudNewDialogs().NewFile();
    dialog->SetCloud(&cloud);
    int shown = 0;
    onModal<FrmNewModelDialog>(shown, [](FrmNewModelDialog& window) {
        EXPECT_EQ(window.edtFarm->currentText().toStdString(), "Home");
        EXPECT_EQ(window.edtFolder->count(), 1);
        EXPECT_EQ(window.edtFolder->currentIndex(), -1);
        EXPECT_EQ(window.edtName->text().toStdString(), "New File");
        window.edtFolder->setCurrentIndex(0);
        window.edtName->setText(QStringLiteral(" Budget "));
        emit window.edtName->textEdited(window.edtName->text());
        window.btnOK->click();
    });
    EXPECT_TRUE(dialog->ShowModal());
    EXPECT_EQ(shown, 1);
    ASSERT_NE(dialog->SelFolder(), nullptr);
    EXPECT_EQ(dialog->SelFolder()->Name(), "Plans");
    EXPECT_EQ(dialog->SelName(), "Budget");
}

TEST_F(CloudFarmDialogsWindow, TheDataLinkerReachesBothWindowsOnTheWedgeFarm) {
    WedgeFixture wedge;
    VerdanePersist().SetAsBool("dlcovers", true);
    TCloudPaddockList source;
    for (const char* name : {"N3", "Gully"}) {
        TCloudPaddock& paddock = source.Add();
        paddock.Name = name;
        paddock.Area = 3.0f;
        paddock.ProviderName = "Acme Data";
    }
    int asked = 0;
    int matched = 0;
    onModal<FrmDLDialogDialog>(asked, [&matched](FrmDLDialogDialog& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), "New data is available");
        EXPECT_NE(window.lblText1->text().toStdString().find("from Acme Data:"), std::string::npos);
        onModal<FrmPaddockMatchDialog>(matched, [](FrmPaddockMatchDialog& match) {
            EXPECT_TRUE(match.pnlHint->isVisible());
            EXPECT_EQ(match.btnOK->text().toStdString(), "Proceed");
            EXPECT_EQ(match.btnCancel->text().toStdString(), "Later");
            EXPECT_GT(match.FairReport->width(), 0);
            EXPECT_FALSE(match.grab().isNull());
            match.btnOK->click();
        });
        window.btnYes->click();
    });
    EXPECT_TRUE(source.ApplyToFarm(wedge.home()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(matched, 1);
    // The unmatched "Gully" became a new paddock of the first block.
    EXPECT_EQ(wedge.north->Paddocks().Count(), 7);
    EXPECT_FLOAT_EQ(wedge.northPaddocks[2]->Area(), 3.0f);
}

}  // namespace
}  // namespace verdane::test
