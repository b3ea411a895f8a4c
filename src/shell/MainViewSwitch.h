#pragma once

#include <memory>
#include <string>

namespace verdane {

class PlacedView;
class TDisplayFrameController;
class TFarmData;
class TFrameDisplay;
class TFrameMenuPanel;
class TFrameTreeView;
class TMenuPanelItem;
class UpdateLockTarget;
struct TFrameDisplayClass;

// What the main window's view switching asks of the window: its panels, the view area, the side
// panels, the help pane and the lock on its painting.
class ViewSwitchHost {
public:
    virtual ~ViewSwitchHost() = default;
    // pnlRight: the page menu and the view area.
    virtual void setRightPanelVisible(bool visible) = 0;
    // pnlRight1 and splRight1: the column of side panels.
    virtual void setSideColumnVisible(bool visible) = 0;
    virtual int sidePanelCount() const = 0;
    // The menu's Tools form hides Extend, both Drops, Strip Actuals, Import and Convert; the
    // window also hides New and shows the mode bar with its Pro button enabled.
    virtual void menuFormChanged(bool tools) = 0;
    // A new side panel holding a new view of the class; null when there is no side pane.
    virtual PlacedView* addSidePanel(const TFrameDisplayClass& viewClass) = 0;
    // The view becomes the one shown in pnlPlot; one that is about to be freed leaves it.
    virtual void placeView(TFrameDisplay& view) = 0;
    virtual void removeView(TFrameDisplay& view) = 0;
    // The window's view-help handler, bound to every shown view's OnHelp.
    virtual void viewHelp(TFrameDisplay& sender, const std::string& helpPage) = 0;
    // btnHelp1 is down (the help pane shows), and the pane's page.
    virtual bool helpShown() const = 0;
    virtual void showHelpPage(const std::string& helpPage) = 0;
    // The window whose painting is held off while a page is shown; null when none.
    virtual UpdateLockTarget* updateLockTarget() = 0;
    // The one line the view area shows in place of a page that has no screen; empty hides it.
    virtual void showMissingPage(const std::string& /*text*/) {}
};

// The page shown for a page-menu caption: the caption itself, except that the monitoring mode
// serves "Monthly Management Report" by its page with "1" appended.
std::string PageNameForMode(const std::string& caption, bool harrowby);

// The main window's view area: the one view shown (owned here, null when no page is shown) and
// the rules that rebuild the page menu for the farm tree's selection, show the chosen page and
// open pages in side panels. The root, tree, page menu, registry and host are the window's and
// must outlive this object.
class MainViewSwitch {
public:
    MainViewSwitch(TFarmData& root, TFrameTreeView& tree, TFrameMenuPanel& menu,
                   const TDisplayFrameController& controller, ViewSwitchHost& host);
    ~MainViewSwitch();
    MainViewSwitch(const MainViewSwitch&) = delete;
    MainViewSwitch& operator=(const MainViewSwitch&) = delete;

    TFrameDisplay* FrameDisplay() const { return FFrameDisplay.get(); }
    // What the view area says of the chosen page when it has no screen: "The page \"" + name +
    // "\" is not available yet."; empty while a view is shown or nothing is chosen.
    const std::string& MissingPage() const { return m_missingPage; }

    // Rebuilds the page menu for the tree's selection: pnlRight shown with a farm open; with
    // nothing selected the view goes (and with no farm open the menu is emptied); otherwise the
    // menu takes its monitoring (Tools) or feed-wedge (Lite) form, the window its mode items,
    // and the menu loads, which selects the remembered page and so shows it. The menu's choice
    // and Ctrl+click are bound to the two handlers below.
    void LoadMenuPanel(bool harrowby, bool wedge);
    // The chosen page in the view area, under the lock on painting: remembered for the
    // selection's code, a view of the page's class kept or made, its lock, units, object, and
    // for an editable view an undo-log entry and a snapshot of the root. Nothing for null.
    void MenuPanelSelect(TMenuPanelItem* Item);
    // The chosen page in a new side panel; the shown view and the undo log are left alone.
    void MenuPanelCtrlClick(TMenuPanelItem* Item);
    // Tidies the shown view up and frees it.
    void FreeFrameDisplay();

private:
    // Remembers the page for the selection's code and answers the class of its page; null for
    // none, or for a class no screen has built yet.
    const TFrameDisplayClass* pageClass(const TMenuPanelItem& item);

    TFarmData& m_root;
    TFrameTreeView& m_tree;
    TFrameMenuPanel& m_menu;
    const TDisplayFrameController& m_controller;
    ViewSwitchHost& m_host;
    std::unique_ptr<TFrameDisplay> FFrameDisplay;
    void setMissingPage(const std::string& text);
    // A view of the selection is read-only: its plan is locked or its farm opened read-only.
    bool selectionLocked() const;

    // The mode of the last rebuild: the monitoring mode's page names.
    bool m_harrowby = false;
    std::string m_missingPage;
};

}  // namespace verdane
