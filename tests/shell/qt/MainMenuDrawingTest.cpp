/*
 * Checks how the main menu's items get their drawing kind and how marked items look in an opened
 * menu. The kind follows from object names, the item's and its menu's, so the tests name both
 * before they install the drawing on the menu bar. Installing marks nothing yet: the marks and the
 * style arrive with a menu's aboutToShow signal, which the tests emit by hand or cause by a popup.
 * The last test then compares pixels of diagnostic items with those of a normal one.
 */
#include "shell/qt/MainMenuDrawing.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace verdane::test {
namespace {

TEST(MainMenuDrawing, TheListedItemsDrawAsDiagnosticOrScenarioCommands) {
    struct Case {
        const char* item;
        const char* menu;
        TMenuDrawKind kind;
    };
    // The menu alone does not decide: under mnuEdit, itmClearUndoBuffer is diagnostic and itmUndo
    // is normal. For an item in a submenu the second name is the submenu's own, as with
    // itmBuildStandardFarm. An item without a name draws as normal.
    const Case cases[] = {{"itmClearUndoBuffer", "mnuEdit", TMenuDrawKind::Diagnostic},
                          {"itmSystem3dry", "itmBuildStandardFarm", TMenuDrawKind::Diagnostic},
                          {"itmSaveAsZippedJSON", "mnuLocal", TMenuDrawKind::Diagnostic},
                          {"itmForceError", "mnuHelp", TMenuDrawKind::Diagnostic},
                          {"itmNewScenario", "mnuScenarios", TMenuDrawKind::Science},
                          {"itmOverseerBulkExport", "mnuTools", TMenuDrawKind::Science},
                          {"itmUndo", "mnuEdit", TMenuDrawKind::Normal},
                          {"", "mnuEdit", TMenuDrawKind::Normal}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(MainMenuDrawKind(row.item, row.menu), row.kind);
    }
}

TEST(MainMenuDrawing, EachMenuAndSubmenuIsMarkedWhenItIsAboutToShow) {
    QMenuBar bar;
    QMenu* tools = bar.addMenu("Tools");
    tools->setObjectName("mnuTools");
    QAction* wrap = tools->addAction("Wrap");
    wrap->setObjectName("itmWrap");
    QAction* undo = tools->addAction("Undo");
    undo->setObjectName("itmUndo");
    QMenu* standard = tools->addMenu("Build Standard Farm");
    // The name is set on the QMenu and not on its menuAction(), yet that action is the one marked
    // when the Tools menu opens.
    standard->setObjectName("itmBuildStandardFarm");
    QAction* system1 = standard->addAction("System 1");
    system1->setObjectName("itmSystem1");

    InstallMainMenuDrawing(bar);
    EXPECT_EQ(MenuDrawKind(*wrap), TMenuDrawKind::Normal) << "nothing before the menu opens";
    emit tools->aboutToShow();
    EXPECT_EQ(MenuDrawKind(*wrap), TMenuDrawKind::Diagnostic);
    EXPECT_EQ(MenuDrawKind(*undo), TMenuDrawKind::Normal);
    EXPECT_EQ(MenuDrawKind(*standard->menuAction()), TMenuDrawKind::Diagnostic);
    EXPECT_NE(dynamic_cast<MenuDrawStyle*>(tools->style()), nullptr);
    // A submenu has its own signal; its items are checked after it, not after the parent's.
    emit standard->aboutToShow();
    EXPECT_EQ(MenuDrawKind(*system1), TMenuDrawKind::Diagnostic);
    EXPECT_NE(dynamic_cast<MenuDrawStyle*>(standard->style()), nullptr);
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

// An opened menu with diagnostic items among normal ones: they lie inside the menu's frame, on its
// background, and a diagnostic submenu shows its arrow.
TEST(MainMenuDrawing, DiagnosticItemsShareTheMenusFrameAndBackground) {
    QMenuBar bar;
    QMenu* edit = bar.addMenu("Edit");
    edit->setObjectName("mnuEdit");
    QAction* undo = edit->addAction("Undo Last Action");
    undo->setObjectName("itmUndo");
    edit->addSeparator();
    QAction* clear = edit->addAction("Clear Undo Buffer");
    clear->setObjectName("itmClearUndoBuffer");
    QAction* trim = edit->addAction("Trim Memory Size");
    trim->setObjectName("itmTrimMemorySize");
    QMenu* dado = edit->addMenu("Dadoradeza");
    dado->setObjectName("itmDadoRadeza");
    dado->addAction("One");
    // Must come before the popup, whose aboutToShow does the marking.
    InstallMainMenuDrawing(bar);
    edit->popup(QPoint(100, 100));
    QCoreApplication::processEvents();
    const QImage image = edit->grab().toImage();
    edit->hide();
    // Without the marks the platform would draw all the items, and the comparisons below would
    // prove nothing.
    ASSERT_EQ(MenuDrawKind(*clear), TMenuDrawKind::Diagnostic);

    const QRect normal = edit->actionGeometry(undo);
    // Item geometry is used directly as image coordinates, which holds at a device pixel ratio of
    // 1. The normal item supplies the reference colours: its background 4 pixels in, and the
    // menu's left frame at column 0.
    const int x = normal.left() + 4;
    const QRgb background = image.pixel(x, normal.center().y());
    const QRgb frameLeft = image.pixel(0, normal.center().y());
    const QRgb frameTop = image.pixel(image.width() / 2, 0);
    for (QAction* action : {clear, trim, dado->menuAction()}) {
        SCOPED_TRACE(action->text().toStdString());
        const QRect rect = edit->actionGeometry(action);
        EXPECT_EQ(image.pixel(x, rect.center().y()), background);
        EXPECT_EQ(image.pixel(0, rect.center().y()), frameLeft);
    }
    // The last item lies next to the bottom edge, so a fill that ran over the frame would show
    // here.
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 1), frameTop);

    const QRect submenu = edit->actionGeometry(dado->menuAction());
    // The reference pixel lies 20 pixels in from the right edge, on the middle row, and must be
    // clear of the arrow. The loop then scans from there to 2 pixels before the edge, 19 columns,
    // and counts whatever differs; the rows stop 2 pixels short of the item's top and bottom.
    const QRgb itemBackground = image.pixel(submenu.right() - 20, submenu.center().y());
    int arrow = 0;
    for (int y = submenu.top() + 2; y <= submenu.bottom() - 2; ++y)
        for (int ax = submenu.right() - 20; ax < submenu.right() - 1; ++ax)
            if (image.pixel(ax, y) != itemBackground) ++arrow;
    EXPECT_GT(arrow, 3) << "the submenu arrow";
}

}  // namespace
}  // namespace verdane::test
