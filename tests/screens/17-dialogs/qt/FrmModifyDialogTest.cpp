// The live-weight tool reached from the Modify menu on System 2 of 2020 with its cows doubled,
// run on its worker thread while this thread paints the plot and takes the deliveries.
#include "screens/17-dialogs/qt/FrmModifyDialog.h"

#include "../../../shell/MainCommandTestSupport.h"
#include "Common/UndoLog.h"
#include "Common/WorkerOwnsModel.h"
#include "console/UGenerator.h"
#include "controls/PlotPanel.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Warnings.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "shell/MainModifyCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace verdane::test {
namespace {

// Waits, delivering, until the condition holds (at most four minutes).
void modifyPumpUntil(const std::function<bool()>& done) {
    // Each pass handles pending events for up to 20 ms and then tests the condition again. A
    // timeout returns just as success does, so the caller's later checks have to tell the two
    // apart.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 240000)
        QEventLoop().processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

bool modifyAnyRed(const QImage& picture) {
    // In RGB32 each pixel is one 32-bit QRgb, so a scan line can be read as an array whatever
    // format the grab had. The mask drops the top byte: opaque red 0xFFFF0000 becomes 0xFF0000 and
    // matches, while a blended shade of red does not.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFF0000) return true;
    }
    return false;
}

// The constructor leaves a farm with twice its cows and an empty undo log. `cows` is the index of
// the mob in the enterprise list and also its row in the tool, and stays -1 if no mob has that
// name.
class ModifyLwtOnSystem2 : public MainCommandTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ModifyLwtOnSystem2() : farm(addFarm("System 2")) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        TEnterpriseList& enterprises = farm.Plan()->Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows") {
                cows = i;
                enterprises.GetMob(i)->Events().Scale(2.0f);
            }
        // Cleared last, so that the set-up's own changes do not count among the entries the tests
        // compare.
        UndoLog().Clear();
    }
    // The tool opened from the menu's command, driven by script once it shows.
    void openTool(const std::function<void(FrmModifyWidget&)>& script) {
        // ShowAutoLwt blocks while the tool is open, so the script is queued before it and runs
        // once the dialog's event loop starts. The references it captures stay valid because this
        // method is still waiting in the command at that time.
        QTimer::singleShot(0, [&] {
            auto* widget = dynamic_cast<FrmModifyWidget*>(QApplication::activeModalWidget());
            ASSERT_NE(widget, nullptr);
            // Serves afterwards only as a sign that the script ran: a failed ASSERT in this lambda
            // leaves the lambda and not the test. The dialog is gone by then, so the pointer may
            // be compared with null but not followed.
            opened = &widget->Model();
            script(*widget);
        });
        site.plan = farm.Plan();
        TMainModifyCommands(site).ShowAutoLwt();
    }
    // The mob is highlighted and ticked in the model, and ListView1Click makes the model act on
    // it. SyncList then brings the widget's list into line before Go is pressed, so the run starts
    // with the cows chosen.
    void tickCowsAndGo(FrmModifyWidget& widget) {
        TfrmModify& model = widget.Model();
        model.ItemIndex = cows;
        model.ListView1.at(static_cast<std::size_t>(cows)).Checked = true;
        model.ListView1Click();
        widget.SyncList();
        for (QPushButton* button : widget.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Go")) button->click();
    }

    PastureSettingsGuard pasture;
    TFarm& farm;
    int cows = -1;
    TfrmModify* opened = nullptr;
};

TEST_F(ModifyLwtOnSystem2, TheMenuOffersTheToolAndItsRunPaintsTheAfterCurveAndOKKeepsIt) {
    const TModifyMenuState state = ModifyMenuState(farm.Plan(), &farm);
    EXPECT_TRUE(state.ModifyWeights.Enabled);
    EXPECT_FALSE(state.ModifyWeights.Hint.has_value());
    ASSERT_GE(cows, 0);
    const std::string before = farm.ToJSON();
    bool redAfterStep = false;
    bool ownedWhileRunning = false;
    std::string help;
    std::string shownHelp;
    openTool([&](FrmModifyWidget& widget) {
        tickCowsAndGo(widget);
        // Read straight after Go and before any pumping, while the worker is still at its run.
        ownedWhileRunning = WorkerOwnsModel();
        // This thread paints the profiles while the worker writes them.
        modifyPumpUntil([&] {
            // Once red has been seen, the plot is no longer grabbed. The painting comes before the
            // state test, so the plot is looked at on the last pass too.
            if (!redAfterStep) redAfterStep = modifyAnyRed(widget.PlotPanel().grab().toImage());
            return widget.Model().State() == TModifyState::Finished;
        });
        // Both texts are copied before OK, which ends the dialog that holds them.
        help = widget.Model().LabelHelp;
        shownHelp = widget.HelpLabel().text().toStdString();
        widget.Model().btnOKClick();
    });
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(ownedWhileRunning);
    EXPECT_FALSE(WorkerOwnsModel());
    EXPECT_TRUE(redAfterStep);
    // The test does not fix whether the run succeeds. It asks the plan's periods, and the end text
    // and the JustOptimised mark must both agree with that answer.
    const bool feasible = farm.Plan()->ModelPeriods().AllUnits().Display().Feasible();
    EXPECT_EQ(help, std::string(feasible ? "The farm is now feasible."
                                         : "The farm is still not feasible.") +
                        " Click OK to keep the changes, or Cancel to undo them.");
    // The window shows the end text, not the one of the run.
    EXPECT_EQ(shownHelp, help);
    EXPECT_EQ(farm.Plan()->JustOptimised(), feasible);
    EXPECT_NE(farm.ToJSON(), before);
}

TEST_F(ModifyLwtOnSystem2, CancelDuringTheRunStopsTheWorkerAndRestoresTheFarm) {
    const std::string before = farm.ToJSON();
    const int entries = UndoLog().Count();
    openTool([&](FrmModifyWidget& widget) {
        tickCowsAndGo(widget);
        // Cancel follows Go with no pumping in between, so it meets the run at its start. It has
        // to end the worker before the farm is restored, or the worker could go on writing to it.
        EXPECT_EQ(widget.Model().State(), TModifyState::Running);
        widget.Model().btnCancelClick();
    });
    ASSERT_NE(opened, nullptr);
    // The JSON covers the farm as saved, and the unchanged count shows that the cancelled run
    // leaves no undo entry behind.
    EXPECT_EQ(farm.ToJSON(), before);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_FALSE(WorkerOwnsModel());
}

TEST(ModifyQtThreadHost, AWorkersWarningAndQuestionReachTheHandlersOnThisThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id warnedOn;
    std::thread::id askedOn;
    std::string warned;
    // The handlers belong to this thread, and each notes the thread it is called on. Equal ids
    // show that the host carried the worker's calls over instead of running them on the worker.
    const WarningHandler warnings([&](const std::string& text) {
        warned = text;
        warnedOn = std::this_thread::get_id();
    });
    const QuestionHandler questions([&](const std::string&) {
        askedOn = std::this_thread::get_id();
        return false;
    });
    // Starts as true, so false at the end can only be the handler's reply brought back to the
    // worker.
    bool answer = true;
    bool ended = false;
    ModifyQtThreadHost host;
    host.Start(
        [&] {
            WarningHandler::Warn("Too few cows.");
            answer = QuestionHandler::Confirm("Go on?");
            // The exception leaves the worker's body after both calls. The end callback must run
            // all the same, or a dialog waiting for it would never finish.
            throw std::runtime_error("ended by a fault");
        },
        [&] { ended = true; });
    // The worker waits in Confirm for an answer that only this thread can give, so the wait has to
    // deliver calls while it lasts; a plain join would block both threads.
    host.WaitUntilEnded();
    EXPECT_TRUE(ended);
    EXPECT_EQ(warned, "Too few cows.");
    EXPECT_EQ(warnedOn, main);
    EXPECT_EQ(askedOn, main);
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace verdane::test
