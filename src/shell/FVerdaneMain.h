#pragma once

#include "console/CommandLine.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/Splitter.h"
#include "shell/DisplayFrameController.h"
#include "shell/FVerdaneMainMenus.h"
#include "shell/StatusSet.h"
#include "shell/ViewPlacement.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class MainCommandDialogs;
class TBrackelFiler;
class TCalendar;
class TFarm;
class TFilerDialogs;
class TFrameDisplay;
class TFrameMenuPanel;
class TFrameTreeView;
class THelpPane;
class TMainWindowServices;
class TStoreObject;

// What the main window asks of the window half that shows it: the Qt things (timer, splash,
// keyboard, window caption and geometry) so that the window's rules run headless. Every call
// has a do-nothing default; tests record them.
class TMainFormHost {
public:
    virtual ~TMainFormHost() = default;
    // The menu data changed (states, captions, a rebuilt submenu).
    virtual void MenusChanged() {}
    virtual void SetCaption(const std::string& /*caption*/) {}
    virtual void SetApplicationTitle(const std::string& /*title*/) {}
    // The one-shot start-up timer: started with its interval, stopped.
    virtual void StartTimer(int /*milliseconds*/) {}
    virtual void StopTimer() {}
    // Shows the splash box modally with the version text and returns when it has closed.
    virtual void ShowSplash(const std::string& /*version*/, bool /*cloudSync*/) {}
    // Whether Shift is held at this moment.
    virtual bool ShiftDown() { return false; }
    // Asks the window to close (the close query still decides).
    virtual void CloseWindow() {}
    // Restores and saves the window's place and size under a layout name.
    virtual void LoadWindowLayout(const std::string& /*name*/) {}
    virtual void SaveWindowLayout(const std::string& /*name*/) {}
    // The status box's items changed, or the calendar box's calendar (null for none).
    virtual void StatusBoxChanged() {}
    virtual void CalendarBoxChanged(TCalendar* /*cal*/) {}
    // The window takes its colours (background, button panel, buttons) from the palette.
    virtual void ColoursChanged() {}
    // The tree reloaded its nodes.
    virtual void TreeLoaded() {}
    // Closes every floating view form and side view panel.
    virtual void ClearViewForms() {}
};

// One control of the window's design: its name, the control and the index of its parent in
// Controls() (-1 the window's client area). Parents come before their children; children are
// listed in the order the align layout places them.
struct TFormControl {
    std::string Name;
    TControl* Control = nullptr;
    int Parent = -1;
};

// Where the window half puts a widget of its own: the farm tree, the page menu, the status and
// calendar boxes, the align-years check box, the shown view's area.
struct TFormSlot {
    std::string Name;
    std::string Panel;
};

// What the window's caption adds while the current farm is read-only.
inline constexpr const char* ReadOnlyMark = " (read-only)";
// What the status bar says while the current farm is read-only.
inline constexpr const char* ReadOnlyStatus = "Read-only";

// The program's main window as plain state and rules: the design's panels, buttons and mode bar
// as plain controls, the menu bar as data, the farm tree, the page menu, the filer, the page
// registry and the parsed command line, and the handlers of start-up, files and control states.
// Owns all of them. The window half (FVerdaneMainWindow) shows the controls through the align
// layout, builds its menus from MainMenu1 and reaches back through TMainFormHost. Works on the
// process root of open farms.
class TfrmVerdaneDMain : public MainPageNavigator {
public:
    static constexpr int DesignClientWidth = 1053;
    static constexpr int DesignClientHeight = 554;
    static constexpr TColor DesignColor = RGB(230, 227, 227);
    static constexpr TColor OfflineColor = RGB(255, 172, 89);
    static constexpr int StartTimerInterval = 100;

    // The constructor's steps with the command line (without the program path) and its parse;
    // the dialogs (not owned) are the filer's. The seed and the console hand-over are the
    // entry's. Needs the process root.
    TfrmVerdaneDMain(const std::vector<std::string>& arguments, const TConsoleParams& params,
                     TFilerDialogs& dialogs);
    ~TfrmVerdaneDMain() override;
    TfrmVerdaneDMain(const TfrmVerdaneDMain&) = delete;
    TfrmVerdaneDMain& operator=(const TfrmVerdaneDMain&) = delete;

    // Not owned; null detaches.
    void SetHost(TMainFormHost* host);
    TMainFormHost& Host() const { return *m_host; }

    // ----- Design (FVerdaneMainLayout.cpp) -----
    const std::vector<TFormControl>& Controls() const { return m_controls; }
    const std::vector<TFormSlot>& Slots() const { return m_slots; }
    // The control of that name; nullptr when the design has none.
    TControl* FindControl(const std::string& name) const;
    // Places every control as the align layout does over a client area of that size.
    void AlignAll(int clientWidth, int clientHeight);

    TCustomPanel pnlToolBar11;
    TCustomPanel pnlButtonsLeft;
    TCustomPanel pnlBar;
    TButtonBar barMode;
    TCustomPanel pnlToolsBack;
    TCustomPanel pnlToolsFront1;
    TPanelButton btnUndo1;
    TPanelButton btnOpen1;
    TCustomPanel pnlToolsFront2;
    TPanelButton btnSaveAll;
    TPanelButton btnSave1;
    TPanelButton btnCloseAll;
    TPanelButton btnClose1;
    TPanelButton btnHelp1;
    TCustomPanel pnlOffline;
    TPanelFrame pnlButtonsRight;
    TCustomPanel pnlUnstableMob;
    TCustomPanel lblUnstableMob;
    TCustomPanel Label2;
    TCustomPanel pnlAlignYears;
    TCustomPanel lblAlignYears1;
    TCustomPanel lblAlignYears2;
    TCustomPanel pnlCalendarBox;
    TCustomPanel pnlStatusBox;
    TCustomPanel pnlTermLabel;
    TCustomPanel pnlTermLabel1;
    TCustomPanel pnlTermLabel2;
    TCustomPanel pnlLeft;
    TCustomPanel StatusBar1;
    TSplitter Splitter1;
    TSplitter spHelp;
    TCustomPanel pnlRight;
    TCustomPanel pnlMenu;
    TSplitter Splitter2;
    TCustomPanel pnlPlot1;
    TCustomPanel pnlRight1;
    TSplitter splRight1;
    TCustomPanel pnlPlot;

    // ----- Menus (FVerdaneMainMenus.cpp) -----
    TMainMenu MainMenu1;
    // Runs the command of a shortcut key ("Ctrl+S") as the menu bar does: the top menus'
    // opening handlers first, then the target's command; false when no entry takes the key.
    bool ShortCut(const std::string& key);
    // Runs the opening handler of a top menu or submenu, as the window half does before it shows.
    void MenuPopup(const std::string& name);
    // Object/New/Mob: the catalogue's classes in order, without positions 34 to 36 and from 46
    // on, a separator where the sex type changes; each item's tag is its position.
    void BuildMobMenu();
    // The Reopen submenu from the recent-files list, newest first.
    void BuildReopenMenu();

    // ----- Owned objects -----
    TFrameTreeView& Tree() const { return *FTree; }
    TFrameMenuPanel& Menu() const { return *FMenu; }
    TBrackelFiler& Filer() const { return *FFiler; }
    const TConsoleParams& Params() const { return FParams; }
    TDisplayFrameController& Controller() { return FController; }
    TStatusSet& StatusBox() { return FStatusBox; }
    TCalendar* CalendarBoxCal() const { return m_calendarBoxCal; }
    TButtonBarItem& ModeW() const { return *FModeW; }
    TButtonBarItem& ModeT() const { return *FModeT; }
    TButtonBarItem& ModeP() const { return *FModeP; }
    // The application's title and the window's caption as last set.
    const std::string& Caption() const { return m_caption; }
    // False when the command line's three arguments keep the form from showing.
    bool ShowsForm() const { return m_showsForm; }
    bool TimerEnabled() const { return FTimerEnabled; }
    // The image of the menu images that btnOpen1 shows; -1 the design's own.
    int OpenImageIndex() const { return m_openImageIndex; }

    // ----- Start-up (FVerdaneMainStart.cpp) -----
    // The first showing: menus, colours, layouts, schemes, the Mob submenu, the start-up timer.
    void FormShow();
    // The start-up timer's one run: the file of the command line, the splash, the first open.
    void FormShowTimer();
    // The colours of the palette on the window, its panels, buttons and boxes.
    void ApplyColours();
    // The splash box (with cloud synchronisation while it shows), then the offline mark.
    void ShowSplashScreen(bool CloudSync);

    // ----- Files (FVerdaneMainFile.cpp) -----
    void FileNew();
    // Sender: the name of the menu entry or button of the command, empty for the start-up's
    // open.
    void FileOpen(const std::string& senderName);
    // Sender: the Reopen submenu's item.
    void FileReopen(const TMainMenuItem& sender);
    void FileSave();
    void FileSaveAs(const std::string& senderName);
    void FileSaveGroupIndex();
    void FileSaveGroupFile();
    void FileExit();
    // The close request: true when the window may close.
    bool FormCloseQuery();

    // ----- Control states (FVerdaneMainRefresh.cpp) -----
    void RefreshControls();
    void RefreshStatusPanels();
    void LoadTreeView();
    // The tree's selection changed.
    void SelectionChanged();

    // ----- View switching, running and shut-down (FVerdaneMainViews.cpp, FVerdaneMainRunning.cpp,
    // FVerdaneMainClose.cpp) -----
    // What the view area, the backups and shut-down ask of the window half; not owned, null
    // detaches.
    void setViewsHost(class TMainViewsHost* host);
    // The page menu rebuilt for the tree's selection in the current mode.
    void LoadMenuPanel();
    // The page menu's choice shown in pnlPlot, and its Ctrl+click opened in a side panel.
    void MenuPanelSelect(class TMenuPanelItem* Item);
    void MenuPanelCtrlClick(class TMenuPanelItem* Item);
    // A floating view's request: the object selected in the tree with the page of that caption
    // remembered for its kind, the tree and the page menu reloaded, so that the page shows.
    void ShowObjectPage(TStoreObject& object, const std::string& caption) override;
    // Sender: the mode bar; null applies the current mode again.
    void ChangeToolsMode(TButtonBar* Sender);
    void WedgeDateChanged();
    void Splitter1Moved();
    void Splitter2Moved();
    // The view shown in pnlPlot; null when no page is shown.
    TFrameDisplay* frameDisplay() const;
    // The line the view area shows for a chosen page that has no screen; empty otherwise.
    const std::string& MissingPage() const;
    // Tidies the shown view up and frees it; nothing when none is shown.
    void FreeFrameDisplay();

    // The root's change and status change, the calendar box's change.
    void FarmDataChanged();
    void FarmStatusChanged();
    void CalendarChanged();
    class TPlan* CurrentPlan();
    void itmCutClick();
    void itmCopyClick();
    void itmPasteClick();
    void itmConvertClick();
    // "Import...": the import dialog, then the working plan's blocks and mobs into units that
    // exist.
    void ImportBrak();
    // "Import Paddocks and Covers": the current farm's cloud model fetches the data linker's
    // paddocks and new covers into it; nothing without a linked model.
    void ImportPaddocksAndCoversClick();

    // The backup timer's tick: one backup when its conditions hold.
    void tmrBackupTimer();
    // The "Restore Backup from" submenu, newest first, and its items' command.
    void buildRestoreMenu();
    void FileRecover(const std::string& fileName);
    // After the close was allowed: the shut-down steps in order.
    void FormClose();
    class TRecovery& recovery() const;
    // The backup list read from another folder than the product's, which is fixed for the
    // process at its first use (tests).
    void useBackupFolder(const std::string& folder);
    class ChangeTimer& tmrBackup() const;
    bool backedUp() const;

    // ----- Edit, undo, settings, modify and object commands, help and support
    // (FVerdaneMainEdit.cpp, FVerdaneMainHelp.cpp, FVerdaneMainCommandSite.h) ----- The window
    // half's browser, about box, print preview, event loop and focused control; not owned, null
    // detaches (those calls then do nothing).
    void SetWindowServices(TMainWindowServices* services) { m_windowServices = services; }
    // The help pane made from MainDialogs() with the window; null while none is registered (Help
    // and F1 stay disabled then).
    THelpPane* HelpPane() const;
    // Edit menu.
    void mnuEditClick();
    void itmUndoClick();
    void FormActivate();
    void itmClearUndoClick();
    void itmTrimMemorySizeClick();
    // Display and settings commands of the File and Tools menus.
    void itmTextSizeClick(bool larger);
    void itmRandomColorClick();
    void itmResetCacheClick();
    void itmSettingsClick();
    void itmModelSettingsClick();
    void itmStockClassesClick();
    void ShowDiagnostics1Click();
    void itmShowExclusionsClick();
    void itmShowOpenCountryClick();
    void cbxAlignClick(bool checked);
    // Modify menu.
    void mnuModifyClick();
    void ShowAutoPGR();
    void ShowAutoNitr();
    void ShowAutoLwt();
    void ShowAutoNumbers();
    void ShowAutoSale();
    void itmCalibratePastureClick();
    // Object menu.
    void mnuObjectClick();
    void itmNewMobClick();
    void TouchObject();
    // Help pane and Support menu.
    void btnHelpClick();
    void btnHelpCloseClick();
    void ShowHelpPage(const std::string& page, bool AlwaysShow);
    // The view-help handler, for every shown view's OnHelp.
    void ToggleHelpPanel(const std::string& page);
    void LearnMoreClick();
    void itmRunTeamViewerClick();
    void itmUpdatesClick();
    void itmGoOfflineClick();
    void itmForceErrorClick();
    void itmNetPromoterScoreClick();
    void ShowAbout();
    void itmShowPrintQueueClick();
    void pnlStatusClick();

    // ----- Farm, scenario, tools, export and Local commands (FVerdaneMainFarm.cpp) -----
    // The input box and new-scenario dialog of these commands; without them both answer Cancel.
    void SetCommandDialogs(std::unique_ptr<MainCommandDialogs> dialogs);
    // Close and Close All: the menu item, both buttons and the tree's close.
    void itmCloseClick();
    // The opening handlers: states, captions, and the Scenario menu's one item per open farm.
    void mnuScenariosClick();
    void mnuToolsClick();
    void mnuLocalClick();

private:
    void buildDesign();
    void addControl(const std::string& name, TControl& control, const std::string& parent,
                    PanelAlign align);
    void addSlot(const std::string& name, const std::string& panel);
    void bindCommands();
    void notifyMenus();
    // Widens the page-menu column to what its menu needs, never narrows it.
    void fitMenuColumn();
    // Opens the command line's file into a new farm, read-only.
    void openCommandLineFile(const std::string& fileName);
    // The widths of the docked panels pnlLeft, pnlRight1 and pnlMenu, saved or restored under
    // "Main", "MainRight" and "MainMenu".
    void persistPanels(bool save);
    // A group index or a group file of the command line: its farms, not read-only, each farm a
    // group index lists but that is missing reported; then every farm is selected.
    void openCommandLineGroup(const std::string& fileName, bool isIndex);

    TMainFormHost* m_host;
    std::unique_ptr<TMainFormHost> m_nullHost;
    std::vector<TFormControl> m_controls;
    std::vector<TFormSlot> m_slots;
    std::string m_caption;
    bool m_showsForm = true;
    int m_argumentCount = 0;
    TCalendar* m_calendarBoxCal = nullptr;

    // The fields of the design, in its order.
    std::unique_ptr<TFrameTreeView> FTree;
    std::unique_ptr<TFrameMenuPanel> FMenu;
    bool FTimerEnabled = false;
    int m_openImageIndex = -1;
    bool FSuppressTreeLoad = false;
    bool FNewObject = false;
    bool FCtrlClicked = false;
    TStoreObject* FCtrlObject = nullptr;
    TStatusSet FStatusBox;
    bool FTreeViewIntact = false;
    bool FTreeViewIsGrey = false;
    std::unique_ptr<TBrackelFiler> FFiler;
    TButtonBarItem* FModeW = nullptr;
    TButtonBarItem* FModeT = nullptr;
    TButtonBarItem* FModeP = nullptr;
    bool FInputExpanded = true;
    bool FReportsExpanded = true;
    bool FSelUnitChanged = false;
    TDisplayFrameController FController;
    TConsoleParams FParams;

    // ----- View switching, running and shut-down: private -----
    struct ViewsPart;
    struct ViewsPartDeleter {
        void operator()(ViewsPart* part) const;
    };
    // Run by bindCommands: the view area, the page menu, mode bar and splitters; the Edit and
    // Tools commands of running; the backup list, timer and writer.
    void bindViewCommands();
    void bindRunningCommands();
    void bindBackups();
    // The destructor's steps: the root's handlers detached, then everything freed in order.
    void Destroy();
    std::unique_ptr<ViewsPart, ViewsPartDeleter> m_viewsPart;

    // ----- Edit, undo, settings, modify, object, help and support: private -----
    // The command objects over the form as their site (FVerdaneMainCommandSite.h).
    struct CommandSite;
    struct CommandSiteDeleter {
        void operator()(CommandSite* site) const;
    };
    CommandSite& commands() const { return *m_commands; }
    // Binds the items above; those whose forms are missing are disabled with their hints.
    void bindEditCommands();
    // The help and support part of it (FVerdaneMainHelp.cpp).
    void bindHelpCommands();
    // The items of forms that may be missing and the support items, as the registered forms
    // and the session allow.
    void refreshCommandItems();
    // The permanent model-settings form closes, when it was made (shut-down, FVerdaneMainEdit.cpp).
    void closeModelSettings();
    std::unique_ptr<CommandSite, CommandSiteDeleter> m_commands;
    TMainWindowServices* m_windowServices = nullptr;

    // ----- Farm, scenario, tools, export and Local: private -----
    class FarmCommandHost;
    struct FarmCommandState;
    void bindFarmCommands();
    // Shared, not unique: its deleter is made in FVerdaneMainFarm.cpp, where the type is complete.
    std::shared_ptr<FarmCommandState> m_farmCommands;
};

}  // namespace verdane
