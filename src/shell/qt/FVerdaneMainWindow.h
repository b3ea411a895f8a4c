#pragma once

#include "shell/FVerdaneMain.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QMenu;

namespace verdane {

class ControlAlignLayout;
class FVerdaneMainWindowViews;
class FrameMenuPanelWidget;
class FrameTreeViewWidget;
class TCalendarBox;
class TConsoleParams;
class TStatusBox;

// The main window's Qt half: the plain TfrmVerdaneDMain's controls shown through the align
// layout, its tree, page menu, status and calendar boxes in their panels, the menu bar built
// from its menu data each time a menu opens, one window-level action per shortcut key (hidden
// entries' keys too), the start-up timer, the splash, and the close query. Owns the plain form
// and its filer dialogs. Computes nothing of its own.
class FVerdaneMainWindow : public QMainWindow, public TMainFormHost {
public:
    FVerdaneMainWindow(const std::vector<std::string>& arguments, const TConsoleParams& params,
                       QWidget* parent = nullptr);
    ~FVerdaneMainWindow() override;

    TfrmVerdaneDMain& Form() const { return *m_form; }
    // False with the command line's three arguments: the window is never shown.
    bool FormShown() const { return m_form->ShowsForm(); }

    // The widget that shows the design's control of that name; nullptr when none.
    QWidget* WidgetOf(const std::string& name) const;
    FrameTreeViewWidget& TreeWidget() const { return *m_tree; }
    FrameMenuPanelWidget& MenuWidget() const { return *m_menu; }
    TStatusBox& StatusBoxWidget() const { return *m_statusBox; }
    TCalendarBox& CalendarBoxWidget() const { return *m_calendarBox; }
    QTimer& StartTimer() { return m_timer; }
    FVerdaneMainWindowViews& Views() const { return *m_views; }
    // The menu bar's menu of a top entry ("mnuFile"); nullptr when none.
    QMenu* TopMenu(const std::string& name) const;
    // The window-level action of a shortcut key ("Ctrl+S"); nullptr when the menu has none.
    QAction* ShortCutAction(const std::string& key) const;
    // Fills the menu from its entry as it is now (the window does so when the menu opens).
    void RebuildMenu(QMenu& menu, const std::string& name);

    // TMainFormHost.
    void MenusChanged() override;
    void SetCaption(const std::string& caption) override;
    void SetApplicationTitle(const std::string& title) override;
    void StartTimer(int milliseconds) override;
    void StopTimer() override;
    void ShowSplash(const std::string& version, bool cloudSync) override;
    bool ShiftDown() override;
    void CloseWindow() override;
    void LoadWindowLayout(const std::string& name) override;
    void SaveWindowLayout(const std::string& name) override;
    void StatusBoxChanged() override;
    void CalendarBoxChanged(TCalendar* cal) override;
    void ColoursChanged() override;
    void ClearViewForms() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // Places the form's help pane, when it is a widget, at the client's right edge.
    void dockHelpPane(QWidget& client, ControlAlignLayout& layout);
    void buildMenuBar();
    void buildShortCuts();
    void runEntry(const std::string& name);

    TQtFilerDialogs m_dialogs;
    std::unique_ptr<TfrmVerdaneDMain> m_form;
    std::unique_ptr<FVerdaneMainWindowViews> m_views;
    std::map<std::string, QWidget*> m_widgets;
    std::map<std::string, QMenu*> m_topMenus;
    std::map<std::string, QAction*> m_shortCuts;
    FrameTreeViewWidget* m_tree = nullptr;
    FrameMenuPanelWidget* m_menu = nullptr;
    TStatusBox* m_statusBox = nullptr;
    TCalendarBox* m_calendarBox = nullptr;
    QCheckBox* m_alignYears = nullptr;
    QTimer m_timer;
    bool m_isShown = false;
};

// Creates the main window for the command line (arguments without the program path) and its
// parse, shows it and starts its start-up timer. With exactly three arguments the window is made
// but not shown (FormShown false). A QApplication must exist; the caller keeps the window until
// the message loop ends.
std::unique_ptr<FVerdaneMainWindow> ShowMainWindow(const std::vector<std::string>& arguments,
                                                   const TConsoleParams& params);

}  // namespace verdane
