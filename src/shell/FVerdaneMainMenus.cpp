/*
 * Builds the main menu as a tree of named entries and gives the window its ways of searching and
 * using it. BuildMainMenu sets names, captions, shortcuts and starting states but no handlers;
 * other code finds entries by name and attaches them. A shortcut key first lets the top menus
 * update their entries, then searches the tree for one that can run. The mob and reopen submenus
 * are filled later, from the stock classes and the recent files, and notifyMenus is called after
 * each rebuild.
 */
#include "shell/FVerdaneMainMenus.h"

#include "Common/VerdanePersist.h"
#include "shell/FVerdaneMain.h"
#include "shell/FrameTreeView.h"
#include "shell/MenuItemState.h"
#include "shell/ReopenMenu.h"
#include "stock/StockClass.h"

#include <algorithm>
#include <stdexcept>

namespace verdane {

namespace {

// The member order matters, because the entries below fill this struct by position: shortcut,
// visible, enabled.
struct MainMenuFlags {
    std::string ShortCut;
    bool Visible = true;
    bool Enabled = true;
};

TMainMenuItem mainMenuEntry(std::string name, std::string caption, MainMenuFlags flags = {},
                            std::vector<TMainMenuItem> items = {}) {
    TMainMenuItem item;
    item.Name = std::move(name);
    item.Caption = std::move(caption);
    item.ShortCut = std::move(flags.ShortCut);
    item.Visible = flags.Visible;
    item.Enabled = flags.Enabled;
    item.Items = std::move(items);
    return item;
}

// A divider is an ordinary entry with "-" as its caption. It has a name too, so it can be found
// and hidden like the rest.
TMainMenuItem mainMenuDivider(std::string name, bool visible = true) {
    return mainMenuEntry(std::move(name), "-", {{}, visible, true});
}

// Hidden entries stay enabled. The shortcut search looks at Enabled and not at Visible, so hiding
// an entry does not switch off its key.
const MainMenuFlags HiddenEntry{{}, false, true};
const MainMenuFlags DisabledEntry{{}, true, false};

MainMenuFlags mainMenuKeyed(std::string shortCut, bool visible = true, bool enabled = true) {
    return {std::move(shortCut), visible, enabled};
}

// Visits depth first, an entry before its submenu, and stops at the first one for which visit
// returns true. A visitor that returns false throughout therefore sees the whole tree. The result
// points into the menu's own vectors and is good only until the vector holding it changes.
template <typename Item, typename Visit>
Item* mainMenuWalk(std::vector<Item>& items, const Visit& visit) {
    for (Item& item : items) {
        if (visit(item)) return &item;
        if (Item* found = mainMenuWalk(item.Items, visit)) return found;
    }
    return nullptr;
}

// The path from a top menu down to the entry of that name (empty when none).
bool mainMenuPath(std::vector<TMainMenuItem>& items, const std::string& name,
                  std::vector<TMainMenuItem*>& path) {
    for (TMainMenuItem& item : items) {
        path.push_back(&item);
        if (item.Name == name || mainMenuPath(item.Items, name, path)) return true;
        // Takes back an entry whose branch held no match, so that a failed search leaves the path
        // as it was on entry.
        path.pop_back();
    }
    return false;
}

// Finds the first entry, in menu order, that has this shortcut and a handler. An entry without a
// handler is passed over, but its submenu is still searched.
bool mainMenuShortCutPath(std::vector<TMainMenuItem>& items, const std::string& shortCut,
                          std::vector<TMainMenuItem*>& path, TMainMenuItem*& found) {
    for (TMainMenuItem& item : items) {
        // A disabled entry rules out its whole submenu, so disabling a top menu silences the keys
        // beneath it.
        if (!item.Enabled) continue;
        path.push_back(&item);
        if (item.ShortCut == shortCut && item.OnClick) {
            found = &item;
            return true;
        }
        if (mainMenuShortCutPath(item.Items, shortCut, path, found)) return true;
        path.pop_back();
    }
    return false;
}

}  // namespace

// A submenu can be chosen without a handler, since choosing it opens it; a plain entry without one
// can't. Unlike the shortcut search, this also requires the entry to be visible.
bool TMainMenuItem::CanChoose() const {
    return Visible && Enabled && !IsSeparator() && (OnClick || IsSubmenu());
}

TMainMenuItem* TMainMenu::Find(const std::string& name) {
    return mainMenuWalk(Items, [&](const TMainMenuItem& item) { return item.Name == name; });
}

const TMainMenuItem* TMainMenu::Find(const std::string& name) const {
    // The cast is sound because the other Find only reads the tree, and the result is handed back
    // as const.
    return const_cast<TMainMenu*>(this)->Find(name);
}

// For names that must exist: a wrong one throws instead of returning null. Use Find where an entry
// may be absent. Don't keep the reference while the submenu holding the entry is rebuilt.
TMainMenuItem& TMainMenu::Item(const std::string& name) {
    TMainMenuItem* item = Find(name);
    if (!item) throw std::logic_error("The main menu has no entry " + name + ".");
    return *item;
}

// Follows the path down to the entry and returns its first step. For itmSystem5 the path is
// mnuTools, itmBuildStandardFarm, itmSystem5, so the answer is mnuTools. A top menu gives itself,
// and an unknown name gives null.
TMainMenuItem* TMainMenu::TopMenuOf(const std::string& name) {
    std::vector<TMainMenuItem*> path;
    if (!mainMenuPath(Items, name, path)) return nullptr;
    return path.front();
}

// Lists the keys in menu order without repeats, so Ctrl+Alt+L appears once although two entries
// use it. Hidden and disabled entries count as well, because whether a key may act is decided when
// it is pressed.
std::vector<std::string> TMainMenu::ShortCuts() const {
    std::vector<std::string> keys;
    auto& items = const_cast<std::vector<TMainMenuItem>&>(Items);
    mainMenuWalk(items, [&](const TMainMenuItem& item) {
        if (!item.ShortCut.empty() &&
            std::find(keys.begin(), keys.end(), item.ShortCut) == keys.end())
            keys.push_back(item.ShortCut);
        // Returning false keeps the walk going to the end of the tree.
        return false;
    });
    return keys;
}

TMainMenuItem* TMainMenu::ShortCutTarget(const std::string& shortCut) {
    // Without this check an empty key would match the first entry that has a handler and no
    // shortcut.
    if (shortCut.empty()) return nullptr;
    std::vector<TMainMenuItem*> path;
    TMainMenuItem* found = nullptr;
    mainMenuShortCutPath(Items, shortCut, path, found);
    return found;
}

// The names are the keys by which handlers and states are attached, so a renamed entry must be
// renamed wherever it is looked up. Item throws for a name that is gone.
TMainMenu BuildMainMenu() {
    const auto entry = [](std::string name, std::string caption, MainMenuFlags flags = {},
                          std::vector<TMainMenuItem> items = {}) {
        return mainMenuEntry(std::move(name), std::move(caption), std::move(flags),
                             std::move(items));
    };
    const auto divider = [](std::string name, bool visible = true) {
        return mainMenuDivider(std::move(name), visible);
    };
    // clang-format off
    TMainMenu menu;
    // Order counts where a shortcut is shared. Ctrl+Alt+L belongs to itmLargerText under Tools and
    // to itmSaveLocal2 under Local; Tools comes first, and itmSaveLocal2 also starts disabled, so
    // the key goes to the larger text once that entry has a handler. itmFileReopen and itmNewMob
    // start without children and get them from BuildReopenMenu and BuildMobMenu. In captions, "&&"
    // shows as one ampersand.
    menu.Items = {
        entry("mnuFile", "File", {}, {
            entry("itmNew", "New", HiddenEntry),
            entry("itmOpen", "Open...", mainMenuKeyed("Ctrl+O")),
            entry("itmFileReopen", "Reopen"),
            divider("Divider1", false),
            entry("itmSave", "Save", mainMenuKeyed("Ctrl+S", true, false)),
            entry("itmSaveAs", "Save &As...", DisabledEntry),
            entry("itmSaveGroup", "Save Group...", DisabledEntry, {
                entry("itmSaveGroupIndex", "... as separate files with index (vdndi)"),
                entry("itmSaveGroupFile", "... into a single file (vdndg)")}),
            entry("itmClose1", "Close", DisabledEntry),
            divider("Divider2"),
            entry("itmSettings", "Settings..."),
            entry("itmStockClasses", "Stock Classes..."),
            entry("itmShowPrintPreview", "Show Print Preview..."),
            entry("itmShowExclusions", "Show Exclusions", mainMenuKeyed("Ctrl+Alt+E", false)),
            entry("ShowDiagnostics1", "Show Diagnostics", mainMenuKeyed("Ctrl+Alt+D", false)),
            divider("Divider3"),
            entry("itmRecover", "Restore Backup from"),
            entry("itmExit", "Exit")}),
        entry("mnuEdit", "Edit", {}, {
            entry("itmUndo", "Undo", mainMenuKeyed("Ctrl+Z")),
            divider("Divider4"),
            entry("itmCut", "Cut", mainMenuKeyed("Ctrl+X")),
            entry("itmCopy", "Copy", mainMenuKeyed("Ctrl+C")),
            entry("itmPaste", "Paste", mainMenuKeyed("Ctrl+V")),
            divider("Divider5"),
            entry("itmClearUndoBuffer", "Clear Undo Buffer"),
            entry("itmTrimMemorySize", "Trim Memory Size")}),
        entry("mnuObject", "Object", {}, {
            entry("itmNewObject", "New", {}, {
                entry("itmNewBlock", "Block"),
                entry("itmNewEnterprise", "Enterprise"),
                entry("itmNewMob", "Mob")}),
            divider("Divider6"),
            entry("itmDuplicate", "Duplicate", mainMenuKeyed("Ctrl+D", true, false)),
            entry("itmDelete", "Delete", mainMenuKeyed("Ctrl+Del", true, false)),
            entry("itmRename", "Rename", DisabledEntry),
            entry("itmScale", "Scale...", DisabledEntry),
            entry("itmTouch", "Touch", mainMenuKeyed("Ctrl+T", false))}),
        entry("mnuTools", "Tools", {}, {
            entry("itmCalculateNow", "Calculate Now", mainMenuKeyed("F9")),
            entry("itmConvert", "Convert"),
            divider("Divider7"),
            entry("itmExtend", "Extend One Year"),
            entry("itmDropFirstYear", "Drop First Year"),
            entry("itmDropLastYear", "Drop Final Year"),
            divider("Divider8"),
            entry("itmImport", "Import..."),
            entry("itmAusTest", "Test Australian Model"),
            entry("itmConvertTo5Years", "Convert to 5 Years (test)", HiddenEntry),
            entry("itmDataDump", "Data Dump..."),
            entry("itmOverseerExport", "Export to Overseer...", HiddenEntry),
            entry("itmOverseerBulkExport", "Bulk Export to Overseer..."),
            entry("itmDadoRadeza", "Dadoradeza", {}, {
                entry("ResetPaddocks1", "Reset Paddocks"),
                entry("ResetCovers1", "Reset Covers"),
                divider("Divider9"),
                entry("itmImportPaddocksAndCovers", "Import Paddocks and Covers")}),
            divider("Divider10"),
            entry("itmWrap", "Wrap"),
            entry("itmClearUndo", "Clear Undo Buffer", HiddenEntry),
            entry("itm40WeekMating", "40 Week Mating", mainMenuKeyed("Ctrl+Alt+M", false)),
            divider("Divider12"),
            entry("itmShowHarrowby", "Show Harrowby Dairy", mainMenuKeyed("Ctrl+Alt+Y", false)),
            entry("itmShowOpenCountry", "Show Open Country", mainMenuKeyed("Ctrl+Alt+O", false)),
            entry("itmBuildStandardFarm", "Build Standard Farm", HiddenEntry, {
                entry("itmSystem1", "System 1"),
                entry("itmSystem2", "System 2"),
                entry("itmSystem3wet", "System 3 (wet)"),
                entry("itmSystem3dry", "System 3 (dry)"),
                entry("itmSystem4wet", "System 4 (wet)"),
                entry("itmSystem4dry", "System 4 (dry)"),
                entry("itmSystem5", "System 5")}),
            entry("itmFlattenCover", "Flatten Cover...", HiddenEntry),
            entry("itmFieldays", "Fieldays...", HiddenEntry),
            entry("itmTextSize", "Text Size", {}, {
                entry("itmSmallerText", "Smaller", mainMenuKeyed("Ctrl+Alt+S")),
                entry("itmLargerText", "Larger", mainMenuKeyed("Ctrl+Alt+L"))}),
            divider("Divider13"),
            entry("itmPGFUpload", "Upload Events to PGF"),
            entry("itmPGFDownload", "Download Growth from PGF"),
            divider("Divider14"),
            entry("itmStripActuals", "Strip Actuals..."),
            entry("itmJump", "Jump to Performance Screen", mainMenuKeyed("Ctrl+Alt+J", false)),
            divider("Divider17"),
            entry("itmResetCache", "Reset Cache"),
            entry("itmTestJSON", "Test JSON", HiddenEntry),
            entry("itmRandomColor", "Random Colour Theme", mainMenuKeyed("Ctrl+Alt+C", false))}),
        entry("mnuScenarios", "Scenario", HiddenEntry, {
            entry("itmNewScenario", "New Scenario..."),
            entry("itmAddExisting", "Add Existing..."),
            divider("Divider18"),
            entry("itmScenarioSaveGroup", "Save Group...", {}, {
                entry("itmScenarioSaveGroupIndex", "... as separate files with index (vdndi)"),
                entry("itmScenarioSaveGroupFile", "... into a single file (vdndg)")})}),
        entry("mnuModify", "Modify", {}, {
            entry("itmCalibratePasture", "Calibrate Pasture..."),
            divider("Divider19"),
            entry("itmModifyPasture", "Pasture Growth..."),
            entry("itmModifyNitrogen", "Add Nitrogen..."),
            divider("Divider20"),
            entry("itmModifyWeights", "Reduce Live Weights..."),
            entry("itmModifyNumbers", "Numbers..."),
            entry("itmModifySales", "Sell Stock...")}),
        entry("mnuLocal", "Local", HiddenEntry, {
            entry("itmOpenLocal", "Open Local File..."),
            entry("itmOpenFromCache", "Open File from Cache"),
            divider("Divider21"),
            entry("itmSaveLocal", "Save As Local File..."),
            entry("itmSaveLocal2", "Save As Local File...", mainMenuKeyed("Ctrl+Alt+L", false, false)),
            entry("itmSaveLocalGroup", "Save Local Group", HiddenEntry, {
                entry("itmSaveLocalGroupIndex", "... as separate files with index (vdni)"),
                entry("itmSaveLocalGroupFile", "... into a single file (vdng)")}),
            entry("itmSaveOldFormat", "Save As 7.0.99 Format..."),
            divider("Divider22"),
            entry("itmSaveAsJSON", "Save As JSON"),
            entry("itmSaveAsZippedJSON", "Save As Zipped JSON"),
            divider("Divider23"),
            entry("itmSaveVoruzuraJSON", "Save Voruzura JSON"),
            entry("itmUploadVoruzuraJSON", "Upload Voruzura JSON")}),
        entry("mnuSupport", "Support", {}, {
            entry("itmHelp", "Help", mainMenuKeyed("F1")),
            entry("itmTerms", "Terms && Conditions..."),
            divider("Divider24"),
            entry("itmRunTeamViewer", "Run TeamViewer"),
            entry("itmUpdates", "Check for Updates..."),
            divider("Divider25"),
            entry("itmGoOffline", "Go Offline..."),
            entry("itmForceError", "Force Error"),
            entry("itmNetPromoterScore", "Net Promoter Score"),
            divider("DividerAbout"),
            entry("itmAbout", "About")}),
    };
    // clang-format on
    return menu;
}

// The window's use of its menu ------------------------------------------------------------------

bool TfrmVerdaneDMain::ShortCut(const std::string& key) {
    // Popup handlers can change which entries are enabled, so they run before the search, just as
    // if the menus had been opened. Only those of the top menus are called.
    for (TMainMenuItem& top : MainMenu1.Items)
        if (top.OnPopup) top.OnPopup(top);
    TMainMenuItem* target = MainMenu1.ShortCutTarget(key);
    // False tells the caller that the key was not used here.
    if (!target) return false;
    // The handler needs no check, as the search accepts only entries that have one.
    target->OnClick(*target);
    return true;
}

// An entry without a popup handler is left alone, but an unknown name throws.
void TfrmVerdaneDMain::MenuPopup(const std::string& name) {
    TMainMenuItem& item = MainMenu1.Item(name);
    if (item.OnPopup) item.OnPopup(item);
}

// Fills the submenu afresh from the stock classes, so it can be called again without doubling the
// entries. Positions 0 to 45 are used except 34 to 36, which gives 43 mobs plus the dividers.
void TfrmVerdaneDMain::BuildMobMenu() {
    // The catalogue positions the submenu leaves out.
    constexpr int firstLeftOut = 34;
    constexpr int lastLeftOut = 36;
    // The first position not listed, so the last one used is 45.
    constexpr int listedBelow = 46;
    TMainMenuItem& mobMenu = MainMenu1.Item("itmNewMob");
    mobMenu.Items.clear();
    // Starting from 0 means there is no leading divider if the first class has sex value 0.
    int previousSex = 0;
    for (int index = 0; index < listedBelow; ++index) {
        if (index >= firstLeftOut && index <= lastLeftOut) continue;
        const TStockClass stockClass(index);
        const int sex = static_cast<int>(stockClass.Sex());
        // A divider goes in wherever the sex differs from that of the last class listed. The
        // skipped positions never reach this line, so 37 is compared with 33. The divider takes
        // its number from the class that follows it, which keeps its name distinct.
        if (sex != previousSex)
            mobMenu.Items.push_back(mainMenuDivider("MobDivider" + std::to_string(index)));
        previousSex = sex;
        TMainMenuItem item =
            mainMenuEntry("itmNewMob" + std::to_string(index), stockClass.PluralName());
        // The tag holds the catalogue position, not the place in the submenu, so the gap and the
        // dividers don't shift what NewMob receives.
        item.Tag = index;
        item.OnClick = [this](TMainMenuItem& sender) { FTree->NewMob(sender.Tag); };
        mobMenu.Items.push_back(std::move(item));
    }
    notifyMenus();
}

// Rebuilds the list of recent files, discarding the old entries and any references to them.
void TfrmVerdaneDMain::BuildReopenMenu() {
    TMainMenuItem& reopen = MainMenu1.Item("itmFileReopen");
    reopen.Items.clear();
    int number = 0;
    for (const ReopenMenuItem& entry : ReopenMenuItems(VerdanePersist().Recent())) {
        // The numbering gives names that differ, itmReopen0, itmReopen1 and so on. FileReopen
        // finds the chosen entry by that name and turns its place in the submenu into an index in
        // the recent list, so adding a divider or changing the order here would make it open the
        // wrong file.
        TMainMenuItem item = mainMenuEntry("itmReopen" + std::to_string(number++), entry.Caption);
        // FileReopen hands this tag on to the filer together with the index.
        item.Tag = entry.Tag;
        item.OnClick = [this](TMainMenuItem& sender) { FileReopen(sender); };
        reopen.Items.push_back(std::move(item));
    }
    notifyMenus();
}

// Copies across only the values that are set, and leaves the rest of the entry as it was. A state
// holding just Enabled = false greys the entry and keeps its caption, while a caption that is set
// but empty does blank it.
void ApplyItemState(TMainMenuItem& item, const TMenuItemState& state) {
    if (state.Enabled) item.Enabled = *state.Enabled;
    if (state.Visible) item.Visible = *state.Visible;
    if (state.Caption) item.Caption = *state.Caption;
    if (state.Hint) item.Hint = *state.Hint;
}

}  // namespace verdane
