// The pasture growth and nitrogen tools reached from the Modify menu on System 2 of 2020 with its
// cows doubled, run on their worker thread.
#include "../../../shell/MainCommandTestSupport.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/NumPanel.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/qt/FrmModifyDialog.h"
#include "shell/MainModifyCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace verdane::test {
namespace {

// Doubling the cows gives the land tools a feed demand above that of the standard farm. No mob
// index is kept, since these tests choose no mob.
class ModifyLandToolsOnSystem2 : public MainCommandTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ModifyLandToolsOnSystem2() : farm(addFarm("System 2")) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        TEnterpriseList& enterprises = farm.Plan()->Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows")
                enterprises.GetMob(i)->Events().Scale(2.0f);
        UndoLog().Clear();
    }
    // Takes the command as a parameter so that one helper serves both tools. The script is queued
    // first because command() returns only when the dialog has closed.
    void open(const std::function<void()>& command,
              const std::function<void(FrmModifyWidget&)>& script) {
        QTimer::singleShot(0, [&] {
            auto* widget = dynamic_cast<FrmModifyWidget*>(QApplication::activeModalWidget());
            ASSERT_NE(widget, nullptr);
            opened = &widget->Model();
            script(*widget);
        });
        // The commands work on the plan in `site`, so it is set before the command runs.
        site.plan = farm.Plan();
        command();
    }
    // Presses Go and then handles events until the worker's end has been delivered. It gives up
    // after 240000 ms, which is four minutes, and returns without a failure of its own.
    static void go(FrmModifyWidget& widget) {
        for (QPushButton* button : widget.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Go")) button->click();
        QElapsedTimer clock;
        clock.start();
        while (widget.Model().State() != TModifyState::Finished && clock.elapsed() < 240000)
            QEventLoop().processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }

    PastureSettingsGuard pasture;
    TFarm& farm;
    // Stays null if the script did not get hold of the tool, which lets a test notice that its
    // checks inside the script never ran.
    TfrmModify* opened = nullptr;
};

TEST_F(ModifyLandToolsOnSystem2, TheMenuEnablesBothToolsWithoutAHint) {
    const TModifyMenuState state = ModifyMenuState(farm.Plan(), &farm);
    EXPECT_TRUE(state.ModifyPasture.Enabled);
    EXPECT_FALSE(state.ModifyPasture.Hint.has_value());
    EXPECT_TRUE(state.ModifyNitrogen.Enabled);
    EXPECT_FALSE(state.ModifyNitrogen.Hint.has_value());
}

TEST_F(ModifyLandToolsOnSystem2, TheNitrogenDialogShowsTheResponseBeforeGoAndHidesItAfter) {
    const std::string before = farm.ToJSON();
    // Both flags start at the opposite of what is expected, so a script that did not run fails the
    // checks instead of passing them by default.
    bool shownBefore = false;
    bool shownAfter = true;
    float value = 0;
    std::string caption;
    open([&] { TMainModifyCommands(site).ShowAutoNitr(); },
         [&](FrmModifyWidget& widget) {
             caption = widget.Model().Caption;
             auto* response = widget.findChild<TNumPanel*>(QStringLiteral("edtResponse"));
             ASSERT_NE(response, nullptr);
             shownBefore = response->isVisible();
             // Visibility and value are read before Go, because the field is hidden once the run
             // has finished.
             value = response->Value();
             go(widget);
             shownAfter = response->isVisible();
             // Cancel comes after a finished run here, so the nitrogen already added has to be
             // taken out again for the JSON to match the one from before.
             widget.Model().btnCancelClick();
         });
    // The dialog is freed once the command returns.
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(caption, "Add Nitrogen");
    EXPECT_TRUE(shownBefore);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(shownAfter);
    EXPECT_EQ(farm.ToJSON(), before);
}

TEST_F(ModifyLandToolsOnSystem2, ThePastureCommandOpensTheToolOnTheCurrentPlan) {
    std::string caption;
    open([&] { TMainModifyCommands(site).ShowAutoPGR(); },
         [&](FrmModifyWidget& widget) {
             caption = widget.Model().Caption;
             // Checked inside the script, while the model still exists. The pointers are compared,
             // so the tool must work on the farm's own plan and not on a copy.
             EXPECT_EQ(widget.Model().Plan, farm.Plan());
             // Go is not pressed; Cancel simply ends the dialog so that the command can return.
             widget.Model().btnCancelClick();
         });
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(caption, "Increase Pasture Growth");
}

}  // namespace
}  // namespace verdane::test
