// The new cloud farm and new file windows, the data-received and paddock-match windows
// offscreen, each reached as the program registers it and through the window that opens it.

#include "../../../cloud/CloudConnectFixture.h"
#include "../../../farm/FarmTestSupport.h"
#include "../../21-pasture/WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPaddock.h"
#include "cloud/DataLinkerDialogs.h"
#include "cloud/dialog/CloudDialog.h"
#include "cloud/dialog/CloudNewDialogs.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"
#include "cloud/forms/FrmCloudDialogWidget.h"
#include "controls/MenuPanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/MenuPanel.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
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
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Runs `act` on the modal window of type T once it shows; the count of windows acted on.
template <class T>
void onModal(int& count, std::function<void(T&)> act) {
    // The zero timer fires once an event loop runs, so onModal has to be called before the
    // blocking call that opens the window. `count` is held by reference and must outlive the
    // timer; `act` is copied, because onModal has returned by the time it runs.
    QTimer::singleShot(0, [&count, act] {
        // There is one shot. If no modal window is up at that moment, or it is of another type,
        // nothing is counted and the act is dropped, which is why the tests compare the count with
        // 1.
        if (auto* window = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            ++count;
            act(*window);
        }
    });
}

class CloudFarmDialogsWindow : public ::testing::Test {
protected:
    // Done once for the suite, before a test builds its first window.
    static void SetUpTestSuite() { installFonts(); }
    ScratchSettings settings;
};

TEST_F(CloudFarmDialogsWindow, TheNewFarmCommandShowsTheWindowOnceAndItsFieldsDriveTheForm) {
    // An ASSERT, since the next line calls the registered maker and an unregistered one leaves
    // nothing to call.
    ASSERT_TRUE(CloudNewDialogs().NewFarm);
    const std::unique_ptr<TNewCloudFarmDialog> dialog = CloudNewDialogs().NewFarm();
    dialog->SetTraining(true);
    int shown = 0;
    int confirmations = 0;
    std::vector<bool> okStates;
    // Set up before ShowModal, whose event loop runs this body. The locals captured by reference
    // are still alive then, because ShowModal has not returned.
    onModal<FrmNewFarm2Dialog>(shown, [&](FrmNewFarm2Dialog& window) {
        EXPECT_EQ(window.width(), TfrmNewFarm2::ClientWidth);
        window.edtFarmName->setFocus();
        window.edtFarmName->setText(QString());
        // The key event goes straight to the field, so its own key handling decides about the "!".
        // The confirmation window later shows plain "Hill Top", so the character must not have
        // stayed in the name.
        QKeyEvent bang(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
        QApplication::sendEvent(window.edtFarmName, &bang);
        // insert() adds at the cursor and keeps what is there, so a "!" that got through would
        // still show in the name; setText() would have hidden it.
        window.edtFarmName->insert(QStringLiteral("Hill Top"));
        emit window.edtFarmName->textEdited(window.edtFarmName->text());
        window.edtRegion->setCurrentIndex(window.edtRegion->findText(QStringLiteral("Taranaki")));
        // Name and region alone are not enough: this first reading is false. With district row 1
        // and an area of 0.1 ha the second reading is true, which gives {false, true} below.
        okStates.push_back(window.btnOK->isEnabled());
        window.edtDistrict->setCurrentIndex(1);
        window.edtArea->setValue(0.1);
        okStates.push_back(window.btnOK->isEnabled());
        // Clearing this turns the GST field off but must not block OK, which is clicked further
        // down.
        window.edtIsReal->setChecked(false);
        EXPECT_FALSE(window.edtGSTNumber->isEnabled());
        // Has to be set before the OK click, because that click leads to the confirmation window
        // and the timer needs the event loop which runs there.
        onModal<FrmNewFarmConfirmDialog>(confirmations, [](FrmNewFarmConfirmDialog& confirm) {
            EXPECT_EQ(confirm.windowTitle().toStdString(), "Confirm New Farm");
            EXPECT_EQ(confirm.lblName->text().toStdString(), "Hill Top");
            EXPECT_EQ(confirm.lblArea->text().toStdString(), "0.1 ha");
            confirm.btnContinue->click();
        });
        window.btnOK->click();
    });
    // Blocks until both windows have closed, so the checks below see the final counts and field
    // values.
    EXPECT_TRUE(dialog->ShowModal());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(okStates, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog->FarmName(), "Hill Top");
    EXPECT_FLOAT_EQ(dialog->Area(), 0.1f);
    EXPECT_FALSE(dialog->IsReal());
    // Row 1 of the district list, chosen above, comes back as ID 1.
    EXPECT_EQ(dialog->DistrictID(), 1);
    EXPECT_GT(dialog->RegionID(), 0);
}

TEST_F(CloudFarmDialogsWindow, TheNewFileCommandShowsTheWindowOnceWithTheFarmsFoldersAndName) {
    TCloudData cloud(nullptr, true);
    TCloudFarm& farm = *cloud.Farms().Add();
    farm.SetName("Home");
    farm.SetActive(true);
    // The one folder made here accounts for the count of 1 in the window's folder list.
    farm.Folders().Add()->SetName("Plans");
    ASSERT_TRUE(CloudNewDialogs().NewFile);
    const std::unique_ptr<TNewCloudFileDialog> dialog = CloudNewDialogs().NewFile();
    dialog->SetCloud(&cloud);
    int shown = 0;
    onModal<FrmNewModelDialog>(shown, [](FrmNewModelDialog& window) {
        EXPECT_EQ(window.edtFarm->currentText().toStdString(), "Home");
        EXPECT_EQ(window.edtFolder->count(), 1);
        // The folder is listed but not chosen, even though it is the only one, so the test has to
        // pick it before OK.
        EXPECT_EQ(window.edtFolder->currentIndex(), -1);
        EXPECT_EQ(window.edtName->text().toStdString(), "New File");
        window.edtFolder->setCurrentIndex(0);
        window.edtName->setText(QStringLiteral(" Budget "));
        // setText() does not emit textEdited, which Qt keeps for edits by the user, so the signal
        // is sent by hand to let the form take up the new name.
        emit window.edtName->textEdited(window.edtName->text());
        window.btnOK->click();
    });
    EXPECT_TRUE(dialog->ShowModal());
    EXPECT_EQ(shown, 1);
    // Stops here on null, since the next line reads through the pointer.
    ASSERT_NE(dialog->SelFolder(), nullptr);
    EXPECT_EQ(dialog->SelFolder()->Name(), "Plans");
    // The name was entered as " Budget "; the spaces around it are gone in the result.
    EXPECT_EQ(dialog->SelName(), "Budget");
}

TEST_F(CloudFarmDialogsWindow, TheDataLinkerReachesBothWindowsOnTheWedgeFarm) {
    WedgeFixture wedge;
    VerdanePersist().SetAsBool("dlcovers", true);
    TCloudPaddockList source;
    // One name of each kind: "N3" matches a paddock of the wedge farm and passes on its area,
    // while "Gully" matches none and has to be added.
    for (const char* name : {"N3", "Gully"}) {
        TCloudPaddock& paddock = source.Add();
        paddock.Name = name;
        paddock.Area = 3.0f;
        // Reappears in the first window's text as "from Acme Data:".
        paddock.ProviderName = "Acme Data";
    }
    int asked = 0;
    int matched = 0;
    onModal<FrmDLDialogDialog>(asked, [&matched](FrmDLDialogDialog& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), "New data is available");
        EXPECT_NE(window.lblText1->text().toStdString().find("from Acme Data:"), std::string::npos);
        // The second window follows from the Yes click, so its act is set before that click. The
        // outer act has already used up its own single shot.
        onModal<FrmPaddockMatchDialog>(matched, [](FrmPaddockMatchDialog& match) {
            EXPECT_TRUE(match.pnlHint->isVisible());
            EXPECT_EQ(match.btnOK->text().toStdString(), "Proceed");
            EXPECT_EQ(match.btnCancel->text().toStdString(), "Later");
            EXPECT_GT(match.FairReport->width(), 0);
            // Grabbing renders the window and its children into a pixmap, so their painting code
            // runs although nothing is on screen.
            EXPECT_FALSE(match.grab().isNull());
            match.btnOK->click();
        });
        window.btnYes->click();
    });
    // Goes through both windows before it returns, and gives true here because Yes and then
    // Proceed were clicked.
    EXPECT_TRUE(source.ApplyToFarm(wedge.home()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(matched, 1);
    // The unmatched "Gully" became a new paddock of the first block.
    EXPECT_EQ(wedge.north->Paddocks().Count(), 7);
    // The area sent for "N3" has replaced the one the wedge farm had for that paddock.
    EXPECT_FLOAT_EQ(wedge.northPaddocks[2]->Area(), 3.0f);
}

// Acts on every modal window of type T while it lives, once per window, counting them.
template <class T>
class ModalWatch {
public:
    // Unlike the single shot of onModal, this looks again on each tick, so it also finds a window
    // that comes up late, and a second opening would raise the count above 1.
    explicit ModalWatch(std::function<void(T&)> act) : m_act(std::move(act)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* window = dynamic_cast<T*>(QApplication::activeModalWidget());
            // insert() reports false for a window already in the set. The window is entered before
            // its act runs, so later ticks over the same open window return here.
            if (window == nullptr || !m_seen.insert(window).second) return;
            ++m_count;
            m_act(*window);
        });
        m_timer.start(10);
    }
    int count() const { return m_count; }

private:
    std::function<void(T&)> m_act;
    // The connected lambda holds `this`. As a QObject the timer cannot be copied or moved, so
    // neither can the watch, and the pointer stays good; the connection ends with the timer.
    QTimer m_timer;
    // The addresses serve for comparison; the set does not own the windows.
    std::set<T*> m_seen;
    int m_count = 0;
};

// The cloud dialog's window over a mirror with one farm the user consults on, offline in
// training.
class CloudDialogNewCommandsWindow : public CloudConnectFixture {
protected:
    static void SetUpTestSuite() { installFonts(); }
    CloudDialogNewCommandsWindow() {
        cloud.SetUserName("Jo Bloggs");
        TCloudFarm& farm = *cloud.Farms().Add();
        farm.SetID(31);
        farm.SetName("Hill");
        farm.SetUserRole(2);
        farm.SetActive(true);
        // The new file test finds this figure again as the area of the single pastoral block in
        // the cached farm.
        farm.SetEstArea(87.5f);
        // Supplies the "Plans" folder which the new file test picks in the form and then looks up
        // by its database name.
        farm.Folders().EnsureReservedFoldersExist();
        cloud.GoOffline();
        cloud.Connect().SetTraining(true);
    }
    // Closes the farms while root and the base fixture are still alive; members and base are
    // destroyed after this body.
    ~CloudDialogNewCommandsWindow() override { root.CloseAll(); }
    // Keeps the event loop turning for at least the given time, so short timers can fire as well
    // as events already queued. With nothing pending, processEvents returns at once and the clock
    // alone ends the loop.
    static void pump(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    static QPushButton& button(FrmCloudDialogWidget& window, const char* name) {
        auto* found = window.findChild<QPushButton*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    TFarmData root{nullptr};
    // Bound to an object inside root, so it must stay declared after it: members are initialised
    // in the order of declaration.
    TCloudData& cloud = root.Cloud();
};

TEST_F(CloudDialogNewCommandsWindow, TheNewFarmButtonShowsTheNewFarmWindowOnceAndAddsItsFarm) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    // Built over the plain dialog, so it is declared second and destroyed first.
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    int confirmations = 0;
    // Must exist before the button is clicked. Its count shows that one click opens one window,
    // not two in a row.
    const ModalWatch<FrmNewFarm2Dialog> newFarm([&](FrmNewFarm2Dialog& form) {
        EXPECT_EQ(form.edtFarmName->text().toStdString(), "New Farm");
        form.edtFarmName->setText(QStringLiteral("Hill Top"));
        emit form.edtFarmName->textEdited(form.edtFarmName->text());
        form.edtRegion->setCurrentIndex(form.edtRegion->findText(QStringLiteral("Taranaki")));
        form.edtDistrict->setCurrentIndex(1);
        form.edtArea->setValue(12.5);
        // The confirmation comes up from inside this act, so its own single shot is set just
        // before OK.
        onModal<FrmNewFarmConfirmDialog>(
            confirmations, [](FrmNewFarmConfirmDialog& confirm) { confirm.btnContinue->click(); });
        form.btnOK->click();
    });
    button(window, "btnNewFarm").click();
    EXPECT_EQ(newFarm.count(), 1);
    EXPECT_EQ(confirmations, 1);
    TCloudFarm* made = cloud.Farms().FindByName("Hill Top");
    // From here the mirror is checked: the farm has the form's area of 12.5 ha and district 1, is
    // marked as newly created, and has become the selected farm.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->UserRole(), 2);
    EXPECT_FLOAT_EQ(made->EstArea(), 12.5f);
    EXPECT_EQ(made->DistrictID(), 1);
    EXPECT_TRUE(made->NewlyCreated());
    EXPECT_EQ(cloud.SelFarm(), made);
    EXPECT_NE(window.FarmList().Panel().Count(), 0);
    window.reject();
}

TEST_F(CloudDialogNewCommandsWindow, TheNewFileButtonShowsTheNewFileWindowOnceAndCachesItsFarm) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    const ModalWatch<FrmNewModelDialog> newFile([](FrmNewModelDialog& form) {
        EXPECT_EQ(form.edtFarm->currentText().toStdString(), "Hill");
        // Found by its text, so the test does not depend on the order in which the reserved
        // folders are listed.
        form.edtFolder->setCurrentIndex(form.edtFolder->findText(QStringLiteral("Plans")));
        // Lower case with spaces around it; the finished file must still be found as "Budget".
        form.edtName->setText(QStringLiteral(" budget "));
        emit form.edtName->textEdited(form.edtName->text());
        form.btnOK->click();
    });
    button(window, "btnNewModel").click();
    EXPECT_EQ(newFile.count(), 1);
    TCloudModel* made =
        cloud.Farms().FindByName("Hill")->Folders().FindByDBName("Plans")->Models().FindByName(
            "Budget");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Created());
    EXPECT_EQ(cloud.SelModel(), made);
    // A separate farm store, so loading the file back leaves the fixture's root as it is.
    TFarmData scratch(nullptr);
    TFarm& farm = *scratch.AddFarm();
    // The fixture is offline, so the new file has to be readable from the cache straight after its
    // creation.
    ASSERT_TRUE(made->Files().Current()->LoadFromCache(farm, false));
    ASSERT_EQ(farm.Plans().Count(), 1);
    TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    ASSERT_EQ(blocks.Count(), 1);
    // The new file starts with one plan and one block that takes the cloud farm's whole estimated
    // area, 87.5 ha.
    EXPECT_FLOAT_EQ(blocks.GetBlock(0)->Area(), 87.5f);
    scratch.CloseAll();
    window.reject();
}

}  // namespace
}  // namespace verdane::test
