// The cloud dialogs' windows, offscreen, over a small mirror of two farms.

#include "cloud/forms/FrmCloudDialogWidget.h"

#include "../CloudConnectFixture.h"
#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/CloudDialog.h"
#include "cloud/forms/CloudUpdateStatusDialog.h"
#include "cloud/forms/FrmCloudErrorWidget.h"
#include "cloud/forms/FrmCloudSyncDialogWidget.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

class FrmCloudDialogWidgetTest : public CloudConnectFixture {
protected:
    FrmCloudDialogWidgetTest() {
        cloud.SetUserName("Jo Bloggs");
        for (const char* name : {"Hill", "Ridge"}) {
            TCloudFarm& farm = *cloud.Farms().Add();
            // The first letter serves as a distinct ID for each farm: 'H' gives 72 and 'R' gives
            // 82.
            farm.SetID(name[0]);
            farm.SetName(name);
            farm.SetUserRole(1);
            farm.SetActive(true);
            TCloudFolder& folder = *farm.Folders().FindOrCreateByName("Scenarios");
            // The expanded folder with one model in it produces the rows "Scenarios (1)" and
            // "Base" that the tests look for.
            folder.SetExpanded(true);
            folder.Models().Add()->SetName("Base");
        }
    }
    // Runs the event loop for at least the given time, so that queued updates, timers and repaints
    // take effect before the next check. Handlers run inside this call and may change the rows.
    static void pump(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The captions of a panel row's cells, else of the row itself.
    static std::vector<std::string> rowTexts(const TMenuPanel& panel) {
        std::vector<std::string> texts;
        for (int i = 0; i < panel.Count(); ++i) {
            const TMenuPanelItem& row = panel.GetItem(i);
            // Of a row with cells just the first is read, so further cells do not affect the
            // comparison.
            texts.push_back(row.Count() > 0 ? row.GetItem(0).Caption() : row.Caption());
        }
        return texts;
    }

    // The surface point in the middle of the row that reads `text` (its own caption or its
    // first cell's).
    static QPoint rowPoint(const MenuPanelWidget& list, const std::string& text) {
        const TMenuPanel& panel = list.Panel();
        for (int i = 0; i < panel.Count(); ++i) {
            const TMenuPanelItem& row = panel.GetItem(i);
            // The count is tested before GetItem(0), so a row without cells is compared by its
            // caption alone. The first match wins when two rows read the same.
            if (row.Caption() != text && (row.Count() == 0 || row.GetItem(0).Caption() != text))
                continue;
            // The point lies 20 pixels in from the left edge and halfway down: a row from 40 to 64
            // gives y = 52.
            return {row.Frame().Left + 20, (row.Frame().Top + row.Frame().Bottom) / 2};
        }
        // ASSERT macros need a void function, so the failure is recorded without stopping the
        // test, and the caller goes on with the point (0, 0).
        ADD_FAILURE() << "no row " << text;
        return {};
    }
    static void mouse(QWidget& surface, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. `held` is the button state after the event: the left button for a press, none for
        // a release.
        QMouseEvent event(type, QPointF(at), QPointF(surface.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&surface, &event);
    }
    static void click(MenuPanelWidget& list, const std::string& text) {
        // The row is looked up afresh at each click, because an earlier click may have rebuilt or
        // moved the rows.
        const QPoint at = rowPoint(list, text);
        mouse(list.Surface(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(list.Surface(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        pump(20);
    }
    // Presses on one row and lets the window take in the selection, then moves to the other row
    // and releases there.
    static void dragRow(MenuPanelWidget& list, const std::string& from, const std::string& to) {
        QWidget& surface = list.Surface();
        // Both points are taken before the press, so they belong to the layout in which the drag
        // starts. A caption with a count, such as "Plans (0)", must match the count shown at that
        // moment.
        const QPoint start = rowPoint(list, from);
        const QPoint end = rowPoint(list, to);
        mouse(surface, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        pump(20);
        // A small move comes first, then the jump to the target, so the drag starts on its own
        // row. A move names no button of its own; the left button appears just among the held
        // ones.
        mouse(surface, QEvent::MouseMove, start + QPoint(0, 5), Qt::NoButton, Qt::LeftButton);
        mouse(surface, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        mouse(surface, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        pump(20);
    }
    // Runs `act` on the modal window of type T once it shows, counting the windows acted on.
    template <class T>
    static void onModal(int& count, std::function<void(T&)> act) {
        // Call this before the action that opens the window: the zero timer then fires in the
        // event loop that runs while the window is up. It tries once, and if no modal T is active
        // the count stays as it was. `act` is copied because it runs after this function has
        // returned, whereas `count` must outlive the timer.
        QTimer::singleShot(0, [&count, act] {
            if (auto* window = dynamic_cast<T*>(QApplication::activeModalWidget())) {
                ++count;
                act(*window);
            }
        });
    }

    TFarmData root{nullptr};
    // A reference into `root`, so it has to be declared after it. Changes made through `cloud` are
    // what the dialogs under test see.
    TCloudData& cloud = root.Cloud();
};

TEST_F(FrmCloudDialogWidgetTest, TheOpenFormShowsTheFarmsAndTheOfflineCaption) {
    // Going offline before the dialog is built is what adds "(Offline)" to its title.
    cloud.GoOffline();
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    EXPECT_EQ(window.windowTitle().toStdString(), "Open (Offline)");
    // The first row is the list's heading, and the farms follow in the order they were added.
    EXPECT_EQ(rowTexts(window.FarmList().Panel()),
              (std::vector<std::string>{"Farm", "Hill", "Ridge"}));
    // Each folder row carries its number of files, and the files of the expanded folder come
    // directly beneath it, without a count.
    EXPECT_EQ(rowTexts(window.FileList().Panel()),
              (std::vector<std::string>{"Monitoring (0)", "Plans (0)",
                                        "Previous Seasons Actuals (0)", "Scenarios (1)", "Base"}));
    EXPECT_EQ(window.OKButton().text().toStdString(), "Open");
    EXPECT_TRUE(window.OKButton().isEnabled());
    EXPECT_TRUE(window.FarmList().isVisible());
    // Grabbing forces the whole window to paint offscreen, so a paint handler that fails would
    // show up here. The picture is checked for its width alone.
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.width(), window.width());
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, TheFileMenuCarriesTheItemStatesAndRunsItsCommands) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    // Nothing has been clicked yet: opening the dialog already selects a file, which the file menu
    // needs.
    ASSERT_TRUE(window.ModelButton().isEnabled());
    std::map<std::string, std::pair<std::string, bool>> shown;
    // BuildMenu hands over the menu without popping it up, so no nested event loop is involved.
    // The actions belong to the menu and go with it.
    const std::unique_ptr<QMenu> menu = window.BuildMenu('M');
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown[action->objectName().toStdString()] = {action->text().toStdString(),
                                                         action->isEnabled()};
    // The command runs in a second pass, after the states were recorded. The map therefore
    // describes the unlocked file, with Lock enabled and Unlock disabled, although the file is
    // locked by the time of the checks.
    for (QAction* action : menu->actions())
        if (action->objectName() == "itmLockModel") action->trigger();
    ASSERT_FALSE(shown.empty());
    // operator[] on a missing name adds an empty entry, so an absent item fails the comparison
    // instead of crashing the test.
    EXPECT_EQ(shown["itmLockModel"], std::make_pair(std::string("Lock File"), true));
    EXPECT_EQ(shown["itmRenameModel"], std::make_pair(std::string("Rename File \"Base\""), true));
    EXPECT_EQ(shown["itmUnlockModel"], std::make_pair(std::string("Unlock File"), false));
    EXPECT_EQ(shown["itmOpenReadOnly"].first, "Open \"Base\" Read-Only");
    EXPECT_TRUE(cloud.SelModel()->LockedByMe());
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, TheFolderAndFileMenuOfAChosenFileShowsTheFileItems) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    ASSERT_NE(cloud.SelModel(), nullptr);
    std::vector<std::string> visible;
    // The names in this menu end in "1", unlike those of the 'M' menu above, so a search by object
    // name has to use the form that fits the menu.
    const std::unique_ptr<QMenu> menu = window.BuildMenu('B');
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) visible.push_back(action->objectName().toStdString());
    // Comparing the whole list checks the order as well, and catches an extra item as much as a
    // missing one.
    EXPECT_EQ(visible,
              (std::vector<std::string>{"itmNewFolder1", "itmNewModel1", "itmDuplicateModel1",
                                        "itmRenameModel1", "itmDeleteModel1", "itmLockModel1",
                                        "itmUnlockModel1", "itmOpenReadOnly1"}));
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, AFileDraggedOntoAnotherFolderMovesThereButNotOntoMonitoring) {
    TCloudFolderList& folders = cloud.Farms().FindByName("Hill")->Folders();
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    ASSERT_EQ(cloud.SelFarm()->Name(), "Hill");
    // The drop on Monitoring must be refused, so "Base" is still in Scenarios and the count of
    // Plans is still 0. The second drag relies on both to find its rows.
    dragRow(window.FileList(), "Base", "Monitoring (0)");
    EXPECT_NE(folders.FindByDBName("Scenarios")->Models().FindByName("Base"), nullptr);
    dragRow(window.FileList(), "Base", "Plans (0)");
    EXPECT_EQ(folders.FindByDBName("Scenarios")->Models().FindByName("Base"), nullptr);
    TCloudModel* moved = folders.FindByDBName("Plans")->Models().FindByName("Base");
    // Stops the test here, because the next check dereferences the pointer.
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->Moved());
    // The rows follow the move without a reload: Plans goes from 0 to 1 with "Base" beneath it,
    // and Scenarios goes from 1 to 0.
    EXPECT_EQ(rowTexts(window.FileList().Panel()),
              (std::vector<std::string>{"Monitoring (0)", "Plans (1)", "Base",
                                        "Previous Seasons Actuals (0)", "Scenarios (0)"}));
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, ARightClickOnAFilePopsTheFolderAndFileMenuWhoseCommandsAsk) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    QWidget& surface = window.FileList().Surface();
    const QPoint at = rowPoint(window.FileList(), "Base");
    // The request comes while the button is down, and the menu takes the release.
    mouse(surface, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    pump(20);
    std::vector<std::string> items;
    std::vector<std::string> questions;
    // Queued before the request is sent, because the steps must run while the menu is up. If no
    // menu appears, the handler returns, `items` stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        // Queued in turn before the rename item is triggered, so that it can answer the question
        // while the input window is open.
        QTimer::singleShot(0, [&questions] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (input == nullptr) return;
            // Title, question and preset text are joined into one string, giving "Rename Model:
            // New name for Base? [Base]", so a single comparison covers all three.
            questions.push_back(input->windowTitle().toStdString() + ": " +
                                input->labelText().toStdString() + " [" +
                                input->textValue().toStdString() + "]");
            // The blanks around the new name are deliberate: the row must later read "Spring"
            // without them.
            input->setTextValue(" Spring ");
            input->accept();
        });
        // The names are collected before the rename is triggered, so the list shows the menu as it
        // was opened.
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) items.push_back(action->objectName().toStdString());
        for (QAction* action : menu->actions())
            if (action->objectName() == "itmRenameModel1") action->trigger();
        // Triggering an action from code does not close its menu as a user's click would, so it is
        // closed explicitly.
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, surface.mapToGlobal(at));
    QApplication::sendEvent(&surface, &request);
    pump(20);
    EXPECT_EQ(items,
              (std::vector<std::string>{"itmNewFolder1", "itmNewModel1", "itmDuplicateModel1",
                                        "itmRenameModel1", "itmDeleteModel1", "itmLockModel1",
                                        "itmUnlockModel1", "itmOpenReadOnly1"}));
    // One entry also shows that the command asked no second question.
    EXPECT_EQ(questions, (std::vector<std::string>{"Rename Model: New name for Base? [Base]"}));
    TCloudModelList& models =
        cloud.Farms().FindByName("Hill")->Folders().FindByDBName("Scenarios")->Models();
    EXPECT_NE(models.FindByName("Spring"), nullptr);
    // "Base" was the last row, so its new name must now stand there, which shows that the list was
    // refreshed and not just the model.
    EXPECT_EQ(rowTexts(window.FileList().Panel()).back(), "Spring");
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, UpdateStatusShowsItsFormOnceForTheChosenMonitoringFile) {
    TCloudFarm& hill = *cloud.Farms().FindByName("Hill");
    hill.SetUserRole(2);
    TCloudModel& actual = *hill.Folders().FindOrCreateByName("Monitoring")->Models().Add();
    actual.SetID(4418);
    actual.SetName("Actual");
    actual.SetIsMonitoring(true);
    {
        // A separate farm tree supplies the content of the monitoring file. It is closed and
        // destroyed before the dialog exists, so the status form has to read the file from the
        // cache. Without the save the form would open with OK disabled, and the click on it would
        // do nothing.
        TFarmData scratch(nullptr);
        TFarm& written = *scratch.AddFarm();
        written.SetName("Hill");
        ASSERT_TRUE(actual.Files().Current()->SaveToCache(written, false));
        actual.Unlock();
        scratch.CloseAll();
    }
    cloud.GoOffline();
    TfrmCloudDialog dialog(TCloudDialogType::dtSave, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(20);
    // The button is looked up by its object name, so renaming it in the window breaks this test.
    // The assertion below stops the test in that case.
    auto* button = window.findChild<QPushButton*>("btnUpdateStatus");
    ASSERT_NE(button, nullptr);
    // The farm is chosen first, so that the file list shows Hill's folders. In this save dialog
    // the row reads plain "Monitoring", without the count the open dialog adds, and clicking it
    // selects the model.
    click(window.FarmList(), "Hill");
    click(window.FileList(), "Monitoring");
    ASSERT_EQ(cloud.SelModel(), &actual);
    ASSERT_TRUE(button->isEnabled());
    int shown = 0;
    // Set up before the button is clicked, because the status form is modal and nothing after the
    // click runs until it closes. Ticking Updated and pressing OK is what both changes the status
    // and lets the click return.
    onModal<CloudUpdateStatusDialog>(shown, [](CloudUpdateStatusDialog& form) {
        form.edtUpdated().click();
        form.btnOK().click();
    });
    button->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(actual.Files().Current()->StatusChanged());
    // The comparison covers the last decimal digit alone: 1 and 11 would both pass, 10 would not.
    EXPECT_EQ(actual.Files().Current()->StatusID() % 10, 1);
    // After the form has closed, the dialog's refresh must be running again.
    EXPECT_TRUE(dialog.RefreshRunning());
    root.CloseAll();
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, TheResyncTimerDoesNotFireWhileHandlersKeepRunning) {
    TfrmCloudDialog dialog(TCloudDialogType::dtOpen, cloud, root);
    FrmCloudDialogWidget window(dialog);
    window.show();
    pump(10);
    // A shortened interval keeps the test quick. It is set before RestartRefresh, so that the
    // countdown starts with it.
    window.RefreshTimer().setInterval(150);
    dialog.RestartRefresh();
    for (int i = 0; i < 8; ++i) {
        pump(50);
        // The filter alternates between "b" and empty, so each pass is a real change that restarts
        // the countdown. Eight passes of 50 ms take about 400 ms, more than two intervals of 150
        // ms, so a timer that was not pushed back would have fired.
        dialog.setFileFilter(i % 2 ? "" : "b");
    }
    EXPECT_EQ(dialog.ResyncCount(), 0);
    // With no more changes, 400 ms leaves room for more than one interval, hence "at least one"
    // and not an exact count.
    pump(400);
    EXPECT_GE(dialog.ResyncCount(), 1);
    window.reject();
}

TEST_F(FrmCloudDialogWidgetTest, OnlyHttpAndHttpsAddressesAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/offer", true}, {"http://example.org", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},      {"", false},
        {"https:///nohost", false}};
    for (const auto& [address, openable] : cases) {
        // Adds the address to any failure message, since the loop checks all cases on the same
        // line.
        SCOPED_TRACE(address);
        EXPECT_EQ(FrmCloudDialogWidget::IsOpenableAddress(address), openable);
    }
}

TEST_F(FrmCloudDialogWidgetTest, TheStartUpErrorFormShowsContinueExitAndTheDetails) {
    CloudErrorInfo info;
    info.URL = "https://cloud/farms";
    info.Error = "timed out";
    info.IsStartup = true;
    TfrmCloudError form(info);
    // Prepare works out the captions, the layout and the details text, so it comes before the
    // window that displays them.
    form.Prepare();
    FrmCloudErrorWidget window(form);
    window.show();
    pump(10);
    EXPECT_EQ(window.OKButton().Button().Caption(), "Continue");
    EXPECT_TRUE(window.ExitButton().Button().Visible());
    // These positions belong to the start-up layout with three buttons: OK covers 341 to 441,
    // which leaves 24 pixels before Exit at 465.
    EXPECT_EQ(window.DetailsButton().Button().Left(), 233);
    EXPECT_EQ(window.OKButton().Button().Left(), 341);
    EXPECT_EQ(window.OKButton().Button().Width(), 100);
    EXPECT_EQ(window.ExitButton().Button().Left(), 465);
    EXPECT_EQ(window.height(), 172);
    EXPECT_FALSE(window.Memo().isVisible());
    // The details text is already there while the memo is hidden. It has no "Code" line, because
    // `info` was given no code.
    const std::string memo = window.Memo().toPlainText().toStdString();
    EXPECT_NE(memo.find("URL   = https://cloud/farms"), std::string::npos) << memo;
    EXPECT_NE(memo.find("Error = timed out"), std::string::npos) << memo;
    EXPECT_EQ(memo.find("Code  ="), std::string::npos) << memo;
    // The handler is called directly, with the button itself as the sender. Opening the details
    // raises the height from 172 to 300, which makes 128 pixels of room for the memo.
    window.DetailsButton().Button().OnClick(window.DetailsButton().Button());
    EXPECT_TRUE(form.DetailsShown());
    EXPECT_EQ(window.height(), 300);
    EXPECT_TRUE(window.Memo().isVisible());

    // A default CloudErrorInfo is not a start-up error, so the button reads "OK" and there is no
    // offer to exit.
    TfrmCloudError plain(CloudErrorInfo{});
    FrmCloudErrorWidget normal(plain);
    EXPECT_EQ(normal.OKButton().Button().Caption(), "OK");
    EXPECT_FALSE(normal.ExitButton().Button().Visible());
}

TEST_F(FrmCloudDialogWidgetTest, LaterStaysDisabledAndCaptionless) {
    TfrmCloudSyncDialog state;
    state.SetText("Synchronising");
    state.SetAllowCancel(true);
    FrmCloudSyncDialogWidget window(state);
    EXPECT_EQ(window.Label1().text().toStdString(), "Synchronising");
    TPanelButton& later = window.CancelButton().Button();
    EXPECT_EQ(later.Caption(), "Later");
    // The first call cancels, clears the caption and disables the button. Calling OnClick directly
    // gets past the disabled state, so the second call shows that a repeated click changes nothing
    // back.
    for (int i = 0; i < 2; ++i) later.OnClick(later);
    EXPECT_TRUE(state.Cancelled());
    EXPECT_EQ(later.Caption(), "");
    EXPECT_FALSE(later.Enabled());
}

TEST_F(FrmCloudDialogWidgetTest, TheProgressWindowFollowsItsStateWhileItIsShown) {
    TfrmCloudSyncDialog state;
    CloudSyncWindowPresenter presenter(nullptr);
    // Follow compares the state with the window at the moment of the call. A state that has not
    // been shown yet must not open one.
    presenter.Follow(&state);
    EXPECT_EQ(presenter.Window(), nullptr) << "a hidden state opens no window";
    state.SetText("Please wait...");
    state.SetProgressMax(4);
    state.SetProgressPosition(1);
    state.Show();
    presenter.Follow(&state);
    // The presenter owns this window. The pointer may be used until Follow(nullptr) below and not
    // after it.
    FrmCloudSyncDialogWidget* window = presenter.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Label1().text().toStdString(), "Please wait...");
    EXPECT_EQ(window->ProgressBar1().maximum(), 4);
    EXPECT_EQ(window->ProgressBar1().value(), 1);
    state.SetText("Downloading Files");
    // One step takes the position from 1 to 2. The window learns of it, and of the new text,
    // through the next Follow.
    state.StepProgress();
    presenter.Follow(&state);
    EXPECT_EQ(presenter.Window(), window) << "one window per state";
    EXPECT_EQ(window->Label1().text().toStdString(), "Downloading Files");
    EXPECT_EQ(window->ProgressBar1().value(), 2);
    // A null state tells the presenter to let go of the window, so a state that is about to be
    // destroyed must be unfollowed first.
    presenter.Follow(nullptr);
    EXPECT_EQ(presenter.Window(), nullptr) << "the state went: the window closes";
}

}  // namespace
}  // namespace verdane::test
