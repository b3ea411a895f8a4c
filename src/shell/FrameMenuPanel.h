#pragma once

#include "controls/model/MenuPanel.h"
#include "shell/PageMenus.h"

#include <functional>
#include <string>

namespace verdane {

class TImageList;
class TLastViewList;
class TSelection;

// The page menu beside the farm tree: the pages offered for the tree's selection, rebuilt by Load
// from the tables of PageMenus.h, with the page last chosen for the selection's code selected
// again. Owns its menu panel (whose icons are ImageListMenuPanel); the selection and the last-view
// list belong to the farm tree. Items never survive a Load, so no reference to one may be kept
// across it. The expanded flags of the farm menu's two headers live as long as the frame.
class TFrameMenuPanel {
public:
    using ItemEvent = std::function<void(TMenuPanelItem& sender)>;

    // Both headers open, no selection, neither mode.
    TFrameMenuPanel();
    TFrameMenuPanel(const TFrameMenuPanel&) = delete;
    TFrameMenuPanel& operator=(const TFrameMenuPanel&) = delete;

    TMenuPanel& MenuPanel1() { return m_menuPanel; }
    const TMenuPanel& MenuPanel1() const { return m_menuPanel; }
    // The frame's own colour, the reports' face.
    TColor Color() const { return m_color; }

    // Rebuilds every item for the selection's code and the modes, then selects the remembered
    // page, or else the first selectable one (each firing OnSelect); empty with no farm open.
    void Load();
    // Takes the palette's current menu face, then Load.
    void RefreshColor();
    // Refreshes the counts of "Notes" (farm), "Crops", "Nitrogen" and "Paddocks" (block) in
    // place; nothing unless the selection exists.
    void UpdateMenuCounts();
    static std::string SanitiseName(const std::string& s);

    bool InputExpanded() const { return m_inputExpanded; }
    bool ReportsExpanded() const { return m_reportsExpanded; }

    // Not owned.
    TSelection* Sel = nullptr;
    TLastViewList* LastView = nullptr;
    // Set by the main window in its monitoring and feed-wedge modes.
    bool Tools = false;
    bool Lite = false;
    // Sender: the chosen item.
    ItemEvent OnSelect;
    ItemEvent OnCtrlClick;

private:
    // Nothing (null) for a hidden item, or a diagnostic page with the switch off.
    TMenuPanelItem* AddPageItem(const std::string& ACaption, PageColourGroup AColour,
                                PageItemKind AKind, int AImageIndex, bool AVisible, bool AEnabled,
                                int ACount);
    // Sender: the header opened or closed.
    void MenuPanel1Expand(TMenuPanelItem& Sender);
    void restorePage(char code);

    TMenuPanel m_menuPanel;
    TColor m_color;
    bool m_inputExpanded = true;
    bool m_reportsExpanded = true;
};

}  // namespace verdane
