// The numbers and stock sale tools reached from the Modify menu on System 2 of 2020, run on their
// worker thread.
#include "../../../shell/MainCommandTestSupport.h"
#include "../../qt/WindowDrawing.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/PlotPanel.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/qt/FrmModifyDialog.h"
#include "shell/MainModifyCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Returns on success and on timeout alike, after four minutes at most, handling events in slices
// of up to 20 ms so that the worker's deliveries get through.
void stockToolsPumpUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 240000)
        QEventLoop().processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// The plan is put into `site` in the constructor, so each command can be called directly. `cows`
// holds the mob's index, which is also its row in the tool's list, or -1 if there is no such mob.
class StockToolsOnSystem2 : public MainCommandTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    StockToolsOnSystem2() : farm(addFarm("System 2")) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        TEnterpriseList& enterprises = farm.Plan()->Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows") {
                cows = i;
                enterprises.GetMob(i)->Events().Scale(2.0f);
            }
        UndoLog().Clear();
        site.plan = farm.Plan();
    }
    // The tool opened by the command, driven by script once it shows.
    void openTool(const std::function<void()>& command,
                  const std::function<void(FrmModifyWidget&)>& script) {
        // Queued before the command, because the command blocks in the dialog's event loop and
        // only there can the script run. If the active modal window is not the tool, `opened`
        // stays null and the test's own check reports it.
        QTimer::singleShot(0, [&] {
            auto* widget = dynamic_cast<FrmModifyWidget*>(QApplication::activeModalWidget());
            ASSERT_NE(widget, nullptr);
            opened = &widget->Model();
            script(*widget);
        });
        command();
    }

    PastureSettingsGuard pasture;
    TFarm& farm;
    int cows = -1;
    TfrmModify* opened = nullptr;
};

TEST_F(StockToolsOnSystem2, TheMenuOffersEachToolByTheFarmsTermAndEnablesItWithoutAHint) {
    // The two tools exclude each other by the farm's term: a short-term farm is offered the stock
    // sale and a long-term one the reduction of numbers.
    struct Case {
        bool longTerm;
        bool numbersVisible;
        bool sellVisible;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(c.longTerm ? "long term" : "short term");
        farm.General().SetLongTerm(c.longTerm);
        const TModifyMenuState state = ModifyMenuState(farm.Plan(), &farm);
        EXPECT_EQ(state.ModifyNumbers.Visible, c.numbersVisible);
        EXPECT_EQ(state.ModifySales.Visible, c.sellVisible);
        // Only the tool on offer in this term has to be enabled; nothing is asked about the state
        // of the hidden one.
        const TMenuItemState& shown = c.longTerm ? state.ModifyNumbers : state.ModifySales;
        EXPECT_TRUE(shown.Enabled);
        EXPECT_FALSE(shown.Hint.has_value());
    }
}

TEST_F(StockToolsOnSystem2, TheSellToolListsTheMobsAndAfterGoShowsTheEndText) {
    // Checked before `cows` is cast to an unsigned index, where -1 would become a huge number.
    ASSERT_GE(cows, 0);
    std::vector<std::string> rows;
    std::string help;
    std::string caption;
    openTool([&] { TMainModifyCommands(site).ShowAutoSale(); },
             [&](FrmModifyWidget& widget) {
                 caption = widget.windowTitle().toStdString();
                 auto* list = widget.findChild<QListWidget*>();
                 ASSERT_NE(list, nullptr);
                 // The rows are read before the run, straight from the widget, so they show what
                 // the user has to choose from.
                 for (int i = 0; i < list->count(); ++i)
                     rows.push_back(list->item(i)->text().toStdString());
                 TfrmModify& model = widget.Model();
                 // ItemIndex is the highlighted row and Checked the tick. They are separate: the
                 // highlight decides which mob is plotted, and the tick puts the mob into the run.
                 model.ItemIndex = cows;
                 model.ListView1.at(static_cast<std::size_t>(cows)).Checked = true;
                 model.ListView1Click();
                 widget.SyncList();
                 for (QPushButton* button : widget.findChildren<QPushButton*>())
                     if (button->text() == QStringLiteral("Go")) button->click();
                 stockToolsPumpUntil([&] { return model.State() == TModifyState::Finished; });
                 // Copied before OK ends the dialog and its model.
                 help = model.LabelHelp;
                 model.btnOKClick();
             });
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(caption, "Sell Stock");
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    // The vectors are compared element by element, so the order counts as well as the names. Row i
    // must be mob i, which is also what allows `cows` to be used as a row.
    std::vector<std::string> mobs;
    for (int i = 0; i < enterprises.MobCount(); ++i)
        mobs.push_back(enterprises.GetMob(i)->LongName());
    EXPECT_EQ(rows, mobs);
    // Either outcome is accepted, provided that the text agrees with the plan's own periods.
    const bool feasible = farm.Plan()->ModelPeriods().AllUnits().Display().Feasible();
    EXPECT_EQ(help, std::string(feasible ? "The farm is now feasible."
                                         : "The farm is still not feasible.") +
                        " Click OK to keep the changes, or Cancel to undo them.");
}

// The first plot of a highlighted mob is drawn to that mob's scale: the left axis is labelled
// up to its range, not the 0 to 120 the plot starts with.
TEST_F(StockToolsOnSystem2, TheSellToolsFirstPlotIsDrawnToTheMobsScale) {
    ASSERT_GE(cows, 0);
    float rangeMax = 0;
    float axisMax = 0;
    float highestLabel = 0;
    openTool([&] { TMainModifyCommands(site).ShowAutoSale(); },
             [&](FrmModifyWidget& widget) {
                 TfrmModify& model = widget.Model();
                 model.ItemIndex = cows;
                 // The mob is highlighted but not ticked, and Go is not pressed, so this is the
                 // plot as it stands before any run.
                 model.ListView1Click();
                 widget.SyncList();
                 // The recorder keeps the texts drawn during the grab with their boxes. That shows
                 // what was really painted, where the axis object alone could hold the right range
                 // and still have been drawn with the old one.
                 WindowDrawingRecorder recorder(widget);
                 recorder.Grab(true);
                 rangeMax = model.LeftAxisMax();
                 TPlotFrame& plot = widget.PlotPanel().Plot();
                 axisMax = plot.AxisLeft().MaxValue();
                 // The recorded boxes are in window coordinates but PlotRect is relative to the
                 // panel, so the panel's corner is added. With the panel at x = 200 and the plot
                 // starting at 40 within it, left is 240, and only texts ending before that count
                 // as labels of the left axis.
                 const QPoint origin = widget.PlotPanel().mapTo(&widget, QPoint(0, 0));
                 const int left = origin.x() + plot.PlotRect().Left;
                 for (const DrawnText& text : recorder.Texts()) {
                     bool isNumber = false;
                     // toFloat clears isNumber for a text that is not a number, which keeps titles
                     // and other words out of the maximum.
                     const float value = QString::fromStdString(text.text).toFloat(&isNumber);
                     if (isNumber && text.box.right() < left)
                         highestLabel = std::max(highestLabel, value);
                 }
                 model.btnCancelClick();
             });
    ASSERT_NE(opened, nullptr);
    // The plot starts with an axis up to 120, so a mob whose range is no greater would not show
    // whether the axis had been changed.
    ASSERT_GT(rangeMax, 120.0f);
    EXPECT_EQ(axisMax, rangeMax);
    // The top label need not sit at the very end of the axis, so a margin is left. For a range of
    // 500 the highest label must be above 400 and at most 500; labels from the starting scale
    // would end at 120 and fail.
    EXPECT_GT(highestLabel, 0.8f * rangeMax);
    EXPECT_LE(highestLabel, rangeMax);
}

TEST_F(StockToolsOnSystem2, TheNumbersCommandOpensTheToolOnTheCurrentPlan) {
    // The term is switched before the log is cleared and the JSON taken, so the switch counts as
    // part of the starting state and not as a change made by the tool.
    farm.General().SetLongTerm(true);
    UndoLog().Clear();
    const std::string before = farm.ToJSON();
    std::string caption;
    openTool([&] { TMainModifyCommands(site).ShowAutoNumbers(); },
             [&](FrmModifyWidget& widget) {
                 caption = widget.windowTitle().toStdString();
                 EXPECT_EQ(widget.Model().Plan, farm.Plan());
                 // Cancelled without a run, so the comparison below shows that merely opening and
                 // closing the tool leaves the farm as it was.
                 widget.Model().btnCancelClick();
             });
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(caption, "Reduce Numbers");
    EXPECT_EQ(farm.ToJSON(), before);
}

}  // namespace
}  // namespace verdane::test
