// The updates and data-export dialogs offscreen, and the updates dialog as the main window
// reaches it from its menu and its start-up timer.
#include "screens/17-dialogs/qt/FrmUpdates2Dialog.h"

#include "../../../controls/ControlsTestSupport.h"
#include "../../../shell/FVerdaneMainTestSupport.h"
#include "../UpdateTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/qt/FrmDSMConfirmDialog.h"
#include "shell/MainDialogs.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing_support::pixel;

// Runs the updates dialog against fake cloud services, first built directly to check its look,
// then opened through the main window's menu, its start-up timer and MainDialogs().Updates. A test
// sets updates.status before the dialog is built or asked for, because the status decides the
// wording, the buttons and whether anything is shown. A modal run blocks its caller, so the
// closing helper has to be queued beforehand; it copies what it saw into the shown members, which
// the test reads once the call returns. The last test stands apart and checks the data-export
// confirmation dialog on a generated farm.
class UpdatesWindow : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    UpdatesWindow() : m_programEnd(FrmUpdates2Dialog::ProgramEnd()) {
        // The hook is shared by the whole process, and the constructor's initialiser has already
        // copied the old one. Counting here lets a test press Quit without ending the test
        // program.
        FrmUpdates2Dialog::ProgramEnd() = [this] { ++programEnds; };
    }
    ~UpdatesWindow() override {
        // The window goes first, while the counting hook and the fakes declared after it are still
        // alive. The hook captures this fixture, so the old one must be back before the fixture is
        // gone.
        m_window.reset();
        FrmUpdates2Dialog::ProgramEnd() = m_programEnd;
    }

    // Stops the start-up timer at once, so the start-up check runs only when a test calls
    // FormShowTimer itself. The fixture owns the window; the reference is good until the next show
    // or the teardown.
    FVerdaneMainWindow& show(const std::vector<std::string>& arguments = {}) {
        TConsoleParams params;
        params.Fill(arguments);
        m_window = ShowMainWindow(arguments, params);
        m_window->StartTimer().stop();
        return *m_window;
    }
    // Records the updates dialog when one is shown, and closes it with Later.
    void closeTheUpdatesDialogWhenShown() {
        // A zero timer fires only when an event loop runs, which here is the dialog's own modal
        // loop. A timer queued before a call that shows nothing can fire in a later loop, and the
        // null check lets it pass.
        QTimer::singleShot(0, [this] {
            auto* dialog = dynamic_cast<FrmUpdates2Dialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownStartingUp = dialog->Model().StartingUp();
            shownFiler = dialog->Model().Filer();
            shownLater = dialog->btnLater->text().toStdString();
            dialog->btnLater->click();
        });
    }

    std::function<void()> m_programEnd;
    int programEnds = 0;
    std::unique_ptr<FVerdaneMainWindow> m_window;
    verdane::testing::ScratchFolder m_updatesFolder;
    // Declaration order matters: the folder is built before the fake update that uses it, and that
    // before the services that wrap it.
    FakeCloudUpdate updates{m_updatesFolder};
    FakeCloudServices services{updates};
    // Empty means that no dialog appeared, which a plain bool could not tell from a dialog shown
    // outside start-up.
    std::optional<bool> shownStartingUp;
    std::string shownLater;
    TBrackelFiler* shownFiler = nullptr;
};

TEST_F(UpdatesWindow, TheErrorStateShowsUpdateErrorOnItsHeaderColour) {
    updates.status = -1;
    FrmUpdates2Dialog dialog(services);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.pnlHeader->text().toStdString(), "Update Error");
    EXPECT_EQ(dialog.btnLater->text().toStdString(), "Close");
    EXPECT_FALSE(dialog.btnInstall->isEnabled());
    EXPECT_FALSE(dialog.cbxManual->isVisible());
    EXPECT_TRUE(dialog.imgClose->isVisible());
    EXPECT_FALSE(dialog.imgCloseWhite->isVisible());
    EXPECT_EQ(dialog.size(), QSize(520, 184));
    const QImage image = dialog.pnlHeader->grab().toImage();
    // One point near the lower left corner stands for the header's background; in a header 40
    // pixels high it is column 6, row 36.
    EXPECT_EQ(pixel(image, 6, image.height() - 4), RGB(255, 168, 168));
}

TEST_F(UpdatesWindow, AnAvailableUpdateShowsTheWhiteCloseImageAndTheCheckBox) {
    updates.status = 2;
    FrmUpdates2Dialog dialog(services);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.btnInstall->isEnabled());
    EXPECT_TRUE(dialog.cbxManual->isVisible());
    EXPECT_EQ(dialog.cbxManual->text().toStdString(),
              "Let me run the installer from the file manager");
    EXPECT_FALSE(dialog.imgClose->isVisible());
    EXPECT_TRUE(dialog.imgCloseWhite->isVisible());
    // The focus starts on Button1 even though the install button is enabled.
    EXPECT_TRUE(dialog.Button1->hasFocus());
    const QImage image = dialog.pnlHeader->grab().toImage();
    EXPECT_EQ(pixel(image, 6, image.height() - 4), RGB(46, 120, 171));
}

TEST_F(UpdatesWindow, CheckForUpdatesShowsTheDialogNotInItsStartUpForm) {
    const TMainFormItemStates states = MainFormItemStates(false, true);
    EXPECT_EQ(states.Updates.Enabled, true);
    EXPECT_FALSE(states.Updates.Hint.has_value());
    FVerdaneMainWindow& window = show();
    // Opened after the window is built, so construction still meets the default services and only
    // the menu click meets the fake ones.
    const CloudServicesScope scope(services);
    updates.status = 3;
    closeTheUpdatesDialogWhenShown();
    TMainMenuItem& item = window.Form().MainMenu1.Item("itmUpdates");
    EXPECT_TRUE(item.Enabled);
    item.OnClick(item);
    ASSERT_TRUE(shownStartingUp.has_value());
    EXPECT_FALSE(*shownStartingUp);
    // It may save changed farms first through the window's file commands.
    EXPECT_EQ(shownFiler, &window.Form().Filer());
    // A required update from the menu offers Later; the status was asked again.
    EXPECT_EQ(shownLater, "Later");
    EXPECT_EQ(updates.touched, 1);
}

TEST_F(UpdatesWindow, TheStartUpTimerShowsNothingOfflineAndAnAnnouncedUpdateOnline) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    FVerdaneMainWindow& window = show({file});
    // The stand-in: offline, status -1.
    closeTheUpdatesDialogWhenShown();
    // Called by hand because show() has stopped the timer that would call it.
    window.Form().FormShowTimer();
    EXPECT_FALSE(shownStartingUp.has_value());
    // Online, the start-up check shows an announced update with Later, and a lesser one not.
    const CloudServicesScope scope(services);
    // Statuses 1 and 2 lie on either side of the start-up threshold: 1 stays silent, 2 opens the
    // dialog.
    updates.status = 1;
    closeTheUpdatesDialogWhenShown();
    MainDialogs().Updates(true, nullptr);
    EXPECT_FALSE(shownStartingUp.has_value());
    updates.status = 2;
    closeTheUpdatesDialogWhenShown();
    MainDialogs().Updates(true, nullptr);
    ASSERT_TRUE(shownStartingUp.has_value());
    EXPECT_TRUE(*shownStartingUp);
    EXPECT_EQ(shownLater, "Later");
    // The start-up calls leave the count at 0, where the menu's way in raises it to 1.
    EXPECT_EQ(updates.touched, 0);
}

TEST_F(UpdatesWindow, QuitOfARequiredUpdateAtStartUpEndsTheProgram) {
    const CloudServicesScope scope(services);
    updates.status = 3;
    closeTheUpdatesDialogWhenShown();
    // True tells the caller that the program is ending. The helper clicks the same button as ever,
    // but for status 3 at start-up it reads Quit and runs the hook.
    EXPECT_TRUE(MainDialogs().Updates(true, nullptr));
    EXPECT_EQ(shownLater, "Quit");
    EXPECT_EQ(programEnds, 1);
    // From the menu the same update offers Later and the program goes on.
    closeTheUpdatesDialogWhenShown();
    EXPECT_FALSE(MainDialogs().Updates(false, nullptr));
    EXPECT_EQ(shownLater, "Later");
    // Still 1: the second closing did not run the hook again.
    EXPECT_EQ(programEnds, 1);
}

TEST_F(UpdatesWindow, TheDataExportDialogShowsItsMonthOnlyWhenIncluded) {
    TFarm& farm = *root().AddFarm();
    farm.SetName("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // Both cases expect the same window size, so hiding the month must not shrink the dialog. A
    // farm generated with 2020 shows the following year, 2021, as its season.
    for (bool included : {false, true}) {
        FrmDSMConfirmDialog dialog;
        dialog.SetIncludeMonth(included);
        dialog.SetFarm(&farm);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Confirm DSM Settings");
        EXPECT_EQ(dialog.edtMonth->isVisible(), included);
        EXPECT_EQ(dialog.lblMonth->isVisible(), included);
        EXPECT_TRUE(dialog.edtSeason->isVisible());
        EXPECT_EQ(dialog.edtSeason->text().toStdString(), "2021");
        EXPECT_EQ(dialog.size(), QSize(252, 169));
    }
}

}  // namespace
}  // namespace verdane::test
