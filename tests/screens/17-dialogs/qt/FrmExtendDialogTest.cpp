// The extend wizard's window offscreen, and the wizard and the new-scenario dialog as the main
// window reaches them.
#include "screens/17-dialogs/qt/FrmExtendDialog.h"

#include "../../../shell/FVerdaneMainTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "console/UGenerator.h"
#include "controls/ReportGridWidget.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/ExtendData.h"
#include "shell/FrameTreeView.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/NewScenarioDialog.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class ExtendWindow : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Drops the main window while the base fixture with its farm data is still alive.
    ~ExtendWindow() override { m_window.reset(); }

    TFarm& system2(int months = 12) {
        TFarm& farm = *root().AddFarm();
        farm.SetName("System 2");
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        // Comes after the fill, so the run length asked for by the caller is the one that stands.
        farm.FarmCal()->Run()->SetCount(months);
        return farm;
    }
    FVerdaneMainWindow& show() {
        TConsoleParams params;
        m_window = ShowMainWindow({}, params);
        // Stops the start timer, so nothing it would set off runs in the middle of a test.
        m_window->StartTimer().stop();
        return *m_window;
    }
    // Searches the menu's direct actions by object name and gives null when there is none, so the
    // caller has to check the result.
    static QAction* action(QMenu& menu, const char* name) {
        for (QAction* item : menu.actions())
            if (item->objectName() == QString::fromUtf8(name)) return item;
        return nullptr;
    }

    std::unique_ptr<FVerdaneMainWindow> m_window;
};

// The texts the grid paints at the size its widget gave it.
std::vector<std::string> paintedTexts(RAdudIvaruv& grid) {
    // Returns the texts in paint order with duplicates kept. Both text calls are gathered, since a
    // cell may be drawn by either.
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    grid.Paint(canvas);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    return texts;
}

TEST_F(ExtendWindow, PageTwoShowsTheTemplateGridWithTheLandHeaderForSystem2) {
    TFarm& farm = system2();
    FrmExtendDialog dialog;
    // Given before the window is shown; the title takes the farm's name from it.
    dialog.SetFarm(&farm);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Extend System 2 One Year");
    EXPECT_EQ(dialog.pnlTop->text().toStdString(), "Select Source Farm");
    EXPECT_TRUE(dialog.pnlSelect->isVisible());
    EXPECT_FALSE(dialog.pnlDefine->isVisible());
    EXPECT_TRUE(dialog.btnSourcePlan->isChecked());
    // With the farm's own plan as source there is nothing to select, so the button is off.
    EXPECT_FALSE(dialog.btnSelect->isEnabled());
    EXPECT_EQ(dialog.btnBack->text().toStdString(), "Cancel");
    EXPECT_EQ(dialog.btnNext->text().toStdString(), "Next >");

    // The same two buttons serve both pages. This click swaps the panels, and the captions change
    // from Cancel and Next to Back and Go.
    dialog.btnNext->click();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.pnlDefine->isVisible());
    EXPECT_FALSE(dialog.pnlSelect->isVisible());
    EXPECT_EQ(dialog.pnlTop->text().toStdString(), "Define Templates");
    EXPECT_EQ(dialog.btnBack->text().toStdString(), "< Back");
    EXPECT_EQ(dialog.btnNext->text().toStdString(), "Go");
    EXPECT_EQ(dialog.pnlHelpBlock->text().toStdString(),
              "Events etc. for the second year will be copied from each template's first year.");
    EXPECT_FALSE(dialog.FairReport->grab().toImage().isNull());
    const std::vector<std::string> texts = paintedTexts(dialog.FairReport->grid());
    // Looks for each text anywhere in the painted list; position and repeats do not matter.
    for (const char* text : {"Object", "Template", "New Name", "Land", "Cows"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // On page two this button goes back a page. On page one it reads "Cancel", so the last check
    // makes sure that the dialog is still open.
    dialog.btnBack->click();
    EXPECT_TRUE(dialog.pnlSelect->isVisible());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ExtendWindow, TheOtherFilesFieldAsksForAFarmFileOfEveryForm) {
    // All the farm file extensions sit in one filter entry, so the file window shows them
    // together.
    EXPECT_EQ(QtNameFilters(TfrmExtend::SourceFileOptions().Filter),
              std::vector<std::string>{"Verdane Files (*.vdnd *.brkd *.brk *.vdn)"});
    TFarm& farm = system2();
    FrmExtendDialog dialog;
    dialog.SetFarm(&farm);
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.btnFileName->isEnabled());
    EXPECT_FALSE(dialog.btnSelect->isEnabled());
    dialog.btnSourceExternal->click();
    EXPECT_TRUE(dialog.btnFileName->isEnabled());
    // An external source without a chosen file gives nothing to go on with, so Next is off.
    EXPECT_FALSE(dialog.btnNext->isEnabled());
    // "Select..." chooses a file of the cloud store.
    EXPECT_TRUE(dialog.btnSelect->isEnabled());
    // Offline with an empty mirror the store has nothing to choose: only the farm file stays.
    root().Cloud().Connect().SetOffline(true);
    // The connection changed without the dialog being told. Leaving the external choice and coming
    // back makes it work out its buttons again.
    dialog.btnSourcePlan->click();
    dialog.btnSourceExternal->click();
    EXPECT_FALSE(dialog.btnSelect->isEnabled());
    EXPECT_TRUE(dialog.btnFileName->isEnabled());
}

TEST_F(ExtendWindow, GoInTheWindowExtendsTheFarmByAYear) {
    TFarm& farm = system2();
    FrmExtendDialog dialog;
    dialog.SetFarm(&farm);
    // The first click goes from the source page to the templates, the second is Go. Both run
    // inside Execute below.
    QTimer::singleShot(0, [&dialog] {
        dialog.btnNext->click();
        dialog.btnNext->click();
    });
    EXPECT_TRUE(dialog.Execute());
    // The run of 12 months has grown by one year to 24.
    EXPECT_EQ(farm.FarmCal()->Run()->Count(), 24);
    // The extension is ratified in the undo log as one named step.
    EXPECT_EQ(UndoLog().LastRatifiedMessage(), "Extend One Year");
}

TEST_F(ExtendWindow, TheToolsMenuOffersExtendByTheSelectedFarmsRun) {
    // The dialog must be registered with the main window's dialogs before the menu can offer it.
    ASSERT_TRUE(static_cast<bool>(MainDialogs().Extend));
    FVerdaneMainWindow& window = show();
    struct Row {
        const char* name;
        int months;
        bool longTerm;
        bool enabled;
        // Null means that the row's caption is not checked.
        const char* caption;
    };
    const Row rows[] = {
        {"System 2", 12, false, true, "Extend One Year"},
        {"24 months", 24, false, true, "Extend One Year (to 3 years)"},
        {"long term", 12, true, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The selection still refers to the farm of the previous row, so it is cleared before
        // CloseAll removes that farm.
        window.Form().Tree().Sel().Clear();
        root().CloseAll();
        TFarm& farm = system2(row.months);
        farm.General().SetLongTerm(row.longTerm);
        window.Form().Tree().Sel().SetSelObject(&farm);
        QMenu& tools = *window.TopMenu("mnuTools");
        // The menu is not really opened here, so its signal is sent by hand to have the items
        // updated for the selected farm.
        emit tools.aboutToShow();
        QAction* extend = action(tools, "itmExtend");
        ASSERT_NE(extend, nullptr);
        EXPECT_EQ(extend->isEnabled(), row.enabled);
        EXPECT_EQ(window.Form().MainMenu1.Item("itmExtend").Hint, "");
        if (row.caption) {
            // An action's text may carry its shortcut after a tab, so only the part before it is
            // compared. For the 24-month farm the caption names the length after extending: 24 +
            // 12 months is 3 years.
            EXPECT_EQ(extend->text().split('\t').value(0).toStdString(), row.caption);
        }
    }
}

TEST_F(ExtendWindow, NewScenarioShowsTheFinishedDialog) {
    FVerdaneMainWindow& window = show();
    // Two farms that differ in their scenario names. Base is added second, so it is row 1 of the
    // base list, the row expected to be preselected.
    TFarm& wet = system2();
    wet.SetScenarioName("Wet");
    TFarm& base = system2();
    base.SetScenarioName("Base");
    std::string title;
    // Starts, like okBeforeName, with a value that fails the checks below, so a timer that did not
    // reach the dialog cannot pass unnoticed.
    int preselected = -1;
    bool okBeforeName = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<NewScenarioDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        preselected = dialog->cbxBase().currentIndex();
        // Read before the name is entered: OK has to stay off while the name is empty.
        okBeforeName = dialog->btnOK().isEnabled();
        dialog->edtName().setText("dry season");
        dialog->btnOK().click();
    });
    TMainMenuItem& item = window.Form().MainMenu1.Item("itmNewScenario");
    // Runs the menu item's own handler, which returns after the timer above has closed the dialog
    // with OK.
    item.OnClick(item);
    EXPECT_EQ(title, "New Scenario");
    EXPECT_EQ(preselected, 1);
    EXPECT_FALSE(okBeforeName);
    ASSERT_EQ(root().Farms().Count(), 3);
    // The new scenario is added after the two existing farms. It was typed as "dry season" and
    // gets a capital first letter, while the farm name is that of its base.
    EXPECT_EQ(root().Farms().GetFarm(2)->ScenarioName(), "Dry season");
    EXPECT_EQ(root().Farms().GetFarm(2)->Name(), base.Name());
}

}  // namespace
}  // namespace verdane::test
