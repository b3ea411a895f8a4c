#include "shell/qt/MainMenuDrawing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace verdane::test {
namespace {

TEST(MainMenuDrawing, TheListedItemsDrawAsDiagnosticOrScenarioCommands) {
    struct Case {
        const char* item;
        const char* menu;
        TMenuDrawKind kind;
    };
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
    emit standard->aboutToShow();
    EXPECT_EQ(MenuDrawKind(*system1), TMenuDrawKind::Diagnostic);
    EXPECT_NE(dynamic_cast<MenuDrawStyle*>(standard->style()), nullptr);
}

}  // namespace
}  // namespace verdane::test
