// The mob-name dialog offscreen: on the mob "Cows" of the standard farm of system 2, as the
// tree-dialog registration makes it, and as the window's farm tree reaches it.

#include "screens/17-dialogs/qt/FrmRenameMobWidget.h"

#include "../../../shell/FrameTreeTestSupport.h"
#include "../../18-herd/events/StandardFarmEvents.h"
#include "Common/Calendar.h"
#include "controls/ReportGridWidget.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "shell/TreeDialogMakers.h"
#include "shell/qt/FrameTreeDialogs.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class RenameMobWindow : public StandardFarmEventsTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Collects the texts the grid draws, so the tests can check its contents without reading
    // pixels. It paints twice and drops the calls of the first paint, so the list holds the texts
    // of a single, settled paint in drawing order.
    static std::vector<std::string> paintedTexts(RAdudIvaruv& grid) {
        RecordingCanvas canvas;
        canvas.setPixelsPerInch(96);
        grid.Paint(canvas);
        canvas.clear();
        grid.Paint(canvas);
        std::vector<std::string> texts;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect)
                texts.push_back(call.text);
        return texts;
    }
};

TEST_F(RenameMobWindow, ShowsTheMonthsAgesAndNamesOfTheCowsOfSystem2) {
    FrmRenameMobWidget window;
    window.SetMob(cows());
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Mob Name(s)");
    EXPECT_TRUE(window.FairReport1->isVisible());
    EXPECT_FALSE(window.grab().toImage().isNull());
    // Taken from the mob's own calendar run, so the test doesn't depend on the month in which the
    // standard farm starts.
    const std::string firstMonth = cows().Cal()->Run()->Months().First()->ShortCaption();
    const std::vector<std::string> texts = paintedTexts(window.Model().FairReport1());
    // Checks that each text is present somewhere, not where it stands, so a change of layout alone
    // doesn't break the test.
    for (const std::string& text :
         {std::string("Month"), std::string("Age"), std::string("(months)"), std::string("Name"),
          firstMonth, std::string("Cows")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(RenameMobWindow, TheRegisteredDialogRenamesTheMobWhenItsWindowCloses) {
    // The dialog comes from the registered maker instead of being built here, which tests the
    // registration as well. An empty maker stops the test before it is called.
    const auto& make = TreeDialogMakers().RenameMob;
    ASSERT_TRUE(make);
    std::unique_ptr<TRenameMobDialog> dialog = make();
    TMob& mob = cows();
    dialog->SetMob(mob);
    bool isSuspended = false;
    // Queued before ShowModal, which blocks. The farm's suspended state has to be read in here,
    // because it lasts just as long as the dialog: the check after ShowModal finds it lifted
    // again.
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<FrmRenameMobWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        isSuspended = m_farm.Suspended();
        RAdudIvaruv& grid = window->Model().FairReport1();
        // Stands for an edit of the name column in the first row. The text is put in a cell and
        // handed to the grid's after-edit handler, without opening an in-place editor.
        TReportCellDraw edited(&grid);
        edited.Col = 2;
        edited.Row = 0;
        edited.SetText("milkers");
        grid.Data().GetOnAfterEdit()(grid, edited);
        // There is no OK button to press: closing the window is what keeps the new name.
        window->close();
    });
    dialog->ShowModal();
    EXPECT_TRUE(isSuspended);
    EXPECT_FALSE(m_farm.Suspended());
    // Typed as "milkers", stored as "Milkers": the first letter is raised on the way. The name is
    // looked up by the code at which the run starts, which is row 0 of the grid.
    EXPECT_EQ(mob.Names().GetByCode(mob.Cal()->Run()->Start1Code()), "Milkers");
}

class RenameMobTree : public FrameTreeTest {};

TEST_F(RenameMobTree, WithTheDialogRegisteredTheTreesRenameOfAMobIsEnabledWithoutAHint) {
    TFarm& farm = addFarm("Home");
    TMob& cows = addMob(addEnterprise(farm, TSpecies::spDairy, "Dairy"), "Cows");
    QtTreeDialogs windowDialogs(nullptr);
    // The dialogs are set before the tree is loaded and the mob clicked, since the menu is asked
    // for the current selection.
    tree.SetDialogs(&windowDialogs);
    tree.Load();
    click(cows);
    EXPECT_TRUE(windowDialogs.RenameMobAvailable());
    const TreeMenuItem& rename = *tree.MenuForSelection()->Find("itmRename1");
    EXPECT_TRUE(rename.Enabled);
    // An empty hint goes with an enabled item: there is no reason to give for its being greyed.
    EXPECT_EQ(rename.Hint, "");
}

}  // namespace
}  // namespace verdane::test
