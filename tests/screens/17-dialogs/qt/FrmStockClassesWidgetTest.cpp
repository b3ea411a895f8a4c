// The stock-class editor offscreen: over a scheme list of its own, and as the main window's
// Stock Classes command reaches it with the standard farm of system 2 open.

#include "screens/17-dialogs/qt/FrmStockClassesWidget.h"

#include "../../../platform/ScratchFolder.h"
#include "../../../shell/MainCommandTestSupport.h"
#include "console/UGenerator.h"
#include "controls/ReportGridWidget.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "model/PeriodList.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "shell/MainSettingsCommands.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Puts the process-wide schemes back as they were: the schemes added since go, with their
// files, and the built-in scheme is current again.
class ProcessSchemesRestore {
public:
    // Remembers how many schemes there were. This works as long as new ones are appended and none
    // of the earlier ones is removed in between.
    explicit ProcessSchemesRestore(TStockClassSchemeList& list)
        : m_list(list), m_count(list.Count()) {}
    ~ProcessSchemesRestore() {
        // Takes schemes off the end until the old count is reached: with 1 before and 3 now, index
        // 2 goes and then index 1. The file is deleted first, while the scheme it belongs to still
        // exists.
        while (m_list.Count() > m_count) {
            TStockClassScheme* added = m_list.GetScheme(m_list.Count() - 1);
            m_list.deleteSchemeFile(*added);
            m_list.DeleteScheme(added);
        }
        // One of the deleted schemes may have been the current one, so the built-in scheme is
        // chosen again by name once they are gone.
        m_list.SetCurrentByName(m_list.Classic()->Name());
    }
    // A copy would run the clean-up a second time.
    ProcessSchemesRestore(const ProcessSchemesRestore&) = delete;
    ProcessSchemesRestore& operator=(const ProcessSchemesRestore&) = delete;

private:
    TStockClassSchemeList& m_list;
    int m_count;
};

// Gives each test a scheme list in a scratch folder of its own, on top of the command site of the
// base class. The test that goes through the main window's command uses the process-wide list
// instead.
class StockClassesWindow : public MainCommandTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Paints the grid twice and keeps the texts of the second paint, so nothing drawn while the
    // grid was still settling gets into the list.
    std::vector<std::string> paintedTexts(RAdudIvaruv& grid) {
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
    // A QTreeWidget receives its mouse input through its viewport, and visualItemRect is in
    // viewport coordinates, so the events go there and not to the tree. The index counts top-level
    // rows, and the row must exist.
    static void pressOn(QTreeWidget& tree, int index) {
        const QPoint at = tree.visualItemRect(tree.topLevelItem(index)).center();
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(at),
                         tree.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at),
                       tree.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &up);
    }

    // Declared before the list because members are built in this order: the list's path needs the
    // folder. They are destroyed in reverse, so the folder outlasts the list.
    ScratchFolder schemeFolder;
    TStockClassSchemeList schemes{schemeFolder / "StockClasses"};
};

TEST_F(StockClassesWindow, RendersTheSchemeListAndTheRuleGridsTexts) {
    FrmStockClassesWidget window(schemes);
    // FormShow prepares the model and showModel then brings the widgets in line with it. No modal
    // call is made here, so the test does both steps itself.
    window.Model().FormShow();
    window.showModel();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Stock Classes");
    EXPECT_FALSE(window.grab().toImage().isNull());
    // A fresh folder still gives one scheme, the built-in one with its three lines. It can be
    // duplicated, but neither cleared nor deleted.
    ASSERT_EQ(window.TreeViewSchemes->topLevelItemCount(), 1);
    EXPECT_EQ(window.TreeViewSchemes->topLevelItem(0)->text(0).toStdString(), "Verdane Default");
    EXPECT_TRUE(window.TreeViewSchemes->isVisible());
    EXPECT_EQ(window.lblScheme->text().toStdString(), "Verdane Default");
    ASSERT_EQ(window.TreeViewLines->topLevelItemCount(), 3);
    EXPECT_TRUE(window.TreeViewLines->topLevelItem(0)->isSelected());
    EXPECT_EQ(window.lblLine->text().toStdString(), "Dairy Heifers/Cows");
    EXPECT_TRUE(window.grdRules->isVisible());
    EXPECT_FALSE(window.btnClear->isEnabled());
    EXPECT_FALSE(window.btnDelete->isEnabled());
    EXPECT_TRUE(window.btnDuplicate->isEnabled());
    EXPECT_EQ(window.btnDelete->toolTip().toStdString(), "Delete Scheme");

    // The rule grid draws its own cells, so its texts are read from a recorded paint rather than
    // from child widgets.
    const std::vector<std::string> texts = paintedTexts(window.Model().Grid());
    for (const char* text :
         {"Born as a", "becomes a", "in the following", "Heifer Calf", "R1 Heifer", "January"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(StockClassesWindow, APressOnASchemeShowsItsLinesAndARenameGoesThroughTheList) {
    FrmStockClassesWidget window(schemes);
    window.Model().FormShow();
    // Added before the window is shown, so the list has two rows from the start: the built-in
    // scheme at 0 and the new one at 1.
    window.btnAddScheme->trigger();
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(window.TreeViewSchemes->topLevelItemCount(), 2);
    // The press makes the new scheme the selected one. Unlike the built-in scheme it can be
    // cleared, deleted and renamed, so the buttons change with the selection.
    pressOn(*window.TreeViewSchemes, 1);
    EXPECT_EQ(window.lblScheme->text().toStdString(), "<New Scheme>");
    EXPECT_TRUE(window.btnClear->isEnabled());
    EXPECT_TRUE(window.btnDelete->isEnabled());
    EXPECT_TRUE(window.itmRename->isEnabled());

    window.itmRename->trigger();
    QApplication::processEvents();
    // The in-place editor is a child somewhere below the tree and exists just during the edit, so
    // it is searched for after the rename is triggered.
    auto* editor = window.TreeViewSchemes->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "in-place editing started";
    // The name is tidied before it is stored: the star is removed and the first letter raised,
    // which gives "Autumn calvers".
    editor->setText(QStringLiteral("autumn calvers*"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The commit is queued, and the rename reaches the plain half after it.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // The list, the tree row and the heading must agree. The tree alone proves little, as the raw
    // text was typed into it.
    EXPECT_EQ(schemes.GetScheme(1)->Name(), "Autumn calvers");
    EXPECT_EQ(window.TreeViewSchemes->topLevelItem(1)->text(0).toStdString(), "Autumn calvers");
    EXPECT_EQ(window.lblScheme->text().toStdString(), "Autumn calvers");
    EXPECT_TRUE(window.AnyChanges());
}

TEST_F(StockClassesWindow, TheCommandReachesTheEditorAndASchemeChangeTouchesTheFarm) {
    const TMainFormItemStates states = MainFormItemStates(false, false);
    EXPECT_TRUE(states.StockClasses.Enabled);
    EXPECT_FALSE(states.StockClasses.Hint.has_value());

    TFarm& farm = addFarm("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // An empty fill handler lets the periods run without computing anything. ForceRun comes before
    // the command, because the end of the test reads Intact as the sign that the farm was touched.
    farm.Plan()->ModelPeriods().SetOnFill([](TPeriodList&) {});
    TPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
    periods.ForceRun(false);

    // The process-wide schemes, as the program has them; the copy made here goes at the end.
    TStockClassSchemeList& processSchemes = StockClassSchemes();
    // Its destructor also runs when an ASSERT leaves the test early, so the copy doesn't reach
    // later tests through the process-wide list.
    const ProcessSchemesRestore restore(processSchemes);
    const int before = processSchemes.Count();
    TMainSettingsCommands commands(site);
    bool shown = false;
    // Queued before the command, which blocks while the editor is open. The copy is appended, so
    // the last row is the one to press, and that press has to come before btnSelect, which acts on
    // the selected scheme.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmStockClassesWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->TreeViewSchemes->isVisible();
        dialog->btnDuplicate->trigger();
        pressOn(*dialog->TreeViewSchemes, dialog->TreeViewSchemes->topLevelItemCount() - 1);
        dialog->btnSelect->trigger();
        // Leaving with reject doesn't undo anything: the copy and the choice of the current scheme
        // were made in the list at once, and the checks below find both.
        dialog->reject();
    });
    commands.itmStockClassesClick();
    EXPECT_TRUE(shown);
    ASSERT_EQ(processSchemes.Count(), before + 1);
    // Indexes start at 0, so the old count is the index of the scheme just added.
    TStockClassScheme* copy = processSchemes.GetScheme(before);
    EXPECT_EQ(processSchemes.Current(), copy);
    EXPECT_FALSE(periods.Intact()) << "System 2 was touched";
    // The whole list of calls is compared, so a second refresh or any other call to the site would
    // fail the test.
    EXPECT_EQ(site.calls, std::vector<std::string>{"RefreshFormsAndPanels"});
}

}  // namespace
}  // namespace verdane::test
