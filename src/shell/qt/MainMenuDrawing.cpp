/*
 * Decides how each main menu item is drawn and renews that decision as menus are rebuilt.
 * InstallMainMenuDrawing hooks the menus of the bar; a hook runs ApplyMainMenuDrawing when its
 * menu is about to show, which marks the items and hooks the submenus it finds. Hooks thus spread
 * one level at a time, as menus are opened. Items are told apart by object name, so renaming one
 * can change its look.
 */
#include "shell/qt/MainMenuDrawing.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace verdane {

namespace {

// Names are matched whole and with case, so a new command is drawn as diagnostic only once its
// exact object name is listed here.
constexpr std::string_view DiagnosticMenuItems[] = {"itmClearUndoBuffer",
                                                    "itmClearUndo",
                                                    "itmTrimMemorySize",
                                                    "itmDadoRadeza",
                                                    "itmWrap",
                                                    "itmBuildStandardFarm",
                                                    "itmSystem1",
                                                    "itmSystem2",
                                                    "itmSystem3wet",
                                                    "itmSystem3dry",
                                                    "itmSystem4wet",
                                                    "itmSystem4dry",
                                                    "itmSystem5",
                                                    "itmFlattenCover",
                                                    "itmFieldays",
                                                    "itmTestJSON",
                                                    "itmOpenFromCache",
                                                    "itmSaveLocal",
                                                    "itmSaveLocal2",
                                                    "itmSaveLocalGroup",
                                                    "itmSaveOldFormat",
                                                    "itmSaveAsJSON",
                                                    "itmSaveAsZippedJSON",
                                                    "itmSaveVoruzuraJSON",
                                                    "itmUploadVoruzuraJSON",
                                                    "itmForceError",
                                                    "itmNetPromoterScore"};

constexpr const char* MenuDrawHookedProperty = "verdaneMenuDrawHooked";

bool isDiagnosticMenuItem(const std::string& name) {
    return std::find(std::begin(DiagnosticMenuItems), std::end(DiagnosticMenuItems), name) !=
           std::end(DiagnosticMenuItems);
}

void hookMenuDrawing(QMenu& menu) {
    // The mark keeps the hook single. ApplyMainMenuDrawing comes here for the same submenu each
    // time its parent shows, and without the test each visit would add one more connection.
    if (menu.property(MenuDrawHookedProperty).toBool()) return;
    menu.setProperty(MenuDrawHookedProperty, true);
    // The menu is also the context object, so the connection ends with it and the captured
    // reference is not used after the menu is gone.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] { ApplyMainMenuDrawing(menu); });
}

}  // namespace

TMenuDrawKind MainMenuDrawKind(const std::string& itemName, const std::string& menuName) {
    // The diagnostic list wins over the menu: "itmWrap" held by "mnuScenarios" gives Diagnostic,
    // while an unlisted item there gives Science.
    if (isDiagnosticMenuItem(itemName)) return TMenuDrawKind::Diagnostic;
    if (menuName == "mnuScenarios" || itemName == "itmOverseerExport" ||
        itemName == "itmOverseerBulkExport")
        return TMenuDrawKind::Science;
    return TMenuDrawKind::Normal;
}

void ApplyMainMenuDrawing(QMenu& menu) {
    UseMenuDrawStyle(menu);
    const std::string menuName = menu.objectName().toStdString();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        QMenu* sub = action->menu();
        const std::string name = (sub ? sub->objectName() : action->objectName()).toStdString();
        // Written again at each show, so an action created since the last one gets its kind before
        // it is painted.
        SetMenuDrawKind(*action, MainMenuDrawKind(name, menuName));
        if (sub) hookMenuDrawing(*sub);
    }
}

// Reaches just the menus that are in the bar at this moment. A menu added later needs another
// call, which passes over those already hooked.
void InstallMainMenuDrawing(QMenuBar& bar) {
    for (QAction* action : bar.actions())
        if (QMenu* menu = action->menu()) hookMenuDrawing(*menu);
}

}  // namespace verdane
