/*
 * Answers modal dialogs from inside their own event loop and checks what the calls that opened
 * them hand back. A test first queues its answer with whenShown, then makes the call that blocks;
 * the queued function finds the active dialog, fills it in and ends it, which lets the call
 * return.
 */
#include "shell/qt/QtMainCommandDialogs.h"

#include "../../farm/FarmTestSupport.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "shell/FNewScenario.h"
#include "shell/qt/NewScenarioDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace verdane::test {
namespace {

// Runs `answer` on the modal dialog once it shows.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> answer) {
    // The timer only fires once an event loop runs, which here is the dialog's own. Queue the
    // answer before opening the dialog, or nothing ends the blocking call.
    QTimer::singleShot(0, [answer] {
        // The cast gives null both when no modal widget is active and when it is of another type.
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(QtMainCommandDialogs, TheInputBoxAnswersTheTextOrNothingWhenCancelled) {
    QtMainCommandDialogs dialogs(nullptr);
    whenShown<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Flatten Cover");
        EXPECT_EQ(box.labelText().toStdString(), "Target year-round cover:");
        EXPECT_EQ(box.textValue().toStdString(), "2250");
        box.setTextValue("1800");
        box.accept();
    });
    EXPECT_EQ(dialogs.InputBox("Flatten Cover", "Target year-round cover:", "2250"), "1800");

    // The default text "2250" is offered again, yet a rejected box must give no value rather than
    // that default.
    whenShown<QInputDialog>([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(dialogs.InputBox("Flatten Cover", "Target year-round cover:", "2250"), std::nullopt);
}

TEST(QtMainCommandDialogs, TheNewScenarioDialogWritesTheAnswerIntoItsModel) {
    ScratchSettings settings;
    TFarmData root(nullptr);
    root.AddFarm()->SetName("North");
    TfrmNewScenario model;
    model.Prepare(root);
    QtMainCommandDialogs dialogs(nullptr);
    whenShown<NewScenarioDialog>([](NewScenarioDialog& dialog) {
        dialog.edtName().setText("Dry");
        dialog.btnOK().click();
    });
    dialogs.ShowNewScenario(model);
    EXPECT_TRUE(model.Confirmed());
    EXPECT_EQ(model.Name(), "Dry");
}

}  // namespace
}  // namespace verdane::test
