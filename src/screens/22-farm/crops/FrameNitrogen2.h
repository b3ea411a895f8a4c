#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/22-farm/crops/EventTreeView.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TCalendar;
class TFrameNitrogenProperties;
class TNitrogen;
class TPastoralBlock;
class TPlan;

// The compact nitrogen editor of the monitoring land page: the nitrogen applications of the
// plan's pastoral blocks (those of the view's month, or all visible ones without a month), sorted
// by first day, in a flat list under a "New Nitrogen" button and a delete button, and the
// nitrogen property editor of the selected application beside it. The selected object is the
// plan. Owns the list, menus, buttons and the editor (made while an application is selected); the
// applications belong to their blocks. New, Delete and Duplicate change nothing while the view or
// its plan is locked.
class TFrameNitrogen2 : public TFrameDisplay {
public:
    TFrameNitrogen2();
    ~TFrameNitrogen2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TNitrogen* SelNitrogen() const { return FSelNitrogen; }
    // Only stores the selection; the next fill of the list shows it.
    void SetSelNitrogen(TNitrogen* nitrogen) { FSelNitrogen = nitrogen; }
    const std::vector<TNitrogen*>& SortedFerts() const { return FSortedFerts; }
    std::function<void(TFrameDisplay& sender)> OnSelChange;

    void Refresh() override;
    void TidyUp() override;

    void FillSortedFerts();
    void FillTree();
    void ShowItemProperties();
    void SetUpNewNitrogen();
    // A new application on the block: on the first day of the view's month when it has one,
    // over the middle quarter of the block moved off overlapping applications (its first day
    // kept), selected.
    void NewNitrogen(TPastoralBlock& block);
    // The delete button, the popup's "Delete" and the Delete key.
    void DeleteNitrogen();
    // The popup's "Duplicate": a copy of the selected application under a new name, moved off
    // the applications it overlaps.
    void DuplicateFert();

    void TreeView1Click();
    void TreeView1KeyUp(std::uint16_t key);
    void TreeView1MouseDown(const MouseEvent& event);
    void TreeView1AdvancedCustomDrawItem(Canvas& canvas, int index, const TRect& textRect);

    TEventTreeView& TreeView1() { return m_tree; }
    TPanelButton& btnNew() { return m_btnNew; }
    TPanelButton& btnDelete1() { return m_btnDelete; }
    PopupMenuModel& mnuBlocks() { return m_mnuBlocks; }
    PopupMenuModel& mnuNitrogen() { return m_mnuNitrogen; }
    bool PlotVisible() const { return m_isPlotVisible; }
    TFrameNitrogenProperties* Frame() const { return FFrame.get(); }
    static constexpr int LeftWidth = 185;
    static constexpr int ToolBarHeight = 35;
    static constexpr int NewButtonWidth = 136;
    static constexpr int DeleteButtonWidth = 47;
    // The name column of a row starts this text's width from the row's text rectangle.
    static constexpr const char* DateColumnText = "[28 May]   ";

    std::function<void()> onContentChanged;
    std::function<void()> onFrameReleasing;
    std::function<void(int x, int y)> onPopupMenu;

private:
    bool isLocked() const;
    void enableCommands();
    void releaseFrame();
    void SelChanged();
    void contentChanged();
    void rebuild();
    TPastoralBlock* firstBlock() const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TNitrogen* FSelNitrogen = nullptr;
    std::vector<TNitrogen*> FSortedFerts;
    std::unique_ptr<TFrameNitrogenProperties> FFrame;

    TEventTreeView m_tree;
    TPanelButton m_btnNew;
    TPanelButton m_btnDelete;
    PopupMenuModel m_mnuBlocks;
    PopupMenuModel m_mnuNitrogen;
    bool m_isPlotVisible = false;
};

}  // namespace verdane
