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
class TCrop;
class TFarm;
class TFeed;
class TFrameCropProperties;
class TPastoralBlock;
class TPlan;

// The compact crop editor of the monitoring land page: every crop of the plan's pastoral blocks
// (those overlapping the view's month, or all visible ones without a month) in a flat list under
// a "New Crop" button with its feed menu and a delete button, and the crop property editor of the
// selected crop beside it. The selected object is the plan. Owns the list, menus, buttons and the
// editor (made while a crop is selected); the crops belong to their blocks. New, Delete and
// Duplicate change nothing while the view or its plan is locked.
class TFrameCrops2 : public TFrameDisplay {
public:
    TFrameCrops2();
    ~TFrameCrops2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TCrop* SelCrop() const { return FSelCrop; }
    // Another crop is selected and the list and editor show it.
    void SetSelCrop(TCrop* crop);
    const std::vector<TCrop*>& SortedCrops() const { return FSortedCrops; }
    // Fired whenever the selection may have changed.
    std::function<void(TFrameDisplay& sender)> OnSelChange;

    void Refresh() override;
    // The editor's tidy-up too.
    void TidyUp() override;

    void FillSortedCrops();
    void FillTree();
    void ShowItemProperties();
    void FillSortedFeeds();
    void FillNewCropMenu();
    // Adds a crop of the feed to the block, from the view's month (or the display range's
    // start), with the feed's length and the middle quarter of the block, and selects it.
    void AddCropOfFeed(TPastoralBlock& block, TFeed& feed);

    void TreeView1Click();
    void TreeView1KeyUp(std::uint16_t key);
    void TreeView1MouseDown(const MouseEvent& event);
    void TreeView1AdvancedCustomDrawItem(Canvas& canvas, int index, const TRect& textRect);
    void btnDelete1Click();
    // The popup's "Delete" and the Delete key: the delete button's command.
    void DeleteFert();
    // The popup's "Duplicate": a copy of the selected crop, moved off the crops it overlaps.
    void DuplicateFert();

    // The controls the widget shows.
    TEventTreeView& TreeView1() { return m_tree; }
    TPanelButton& btnNew() { return m_btnNew; }
    TPanelButton& btnDelete1() { return m_btnDelete; }
    PopupMenuModel& mnuBlocks() { return m_mnuBlocks; }
    PopupMenuModel& mnuNitrogen() { return m_mnuNitrogen; }
    bool PlotVisible() const { return m_isPlotVisible; }
    TFrameCropProperties* Frame() const { return FFrame.get(); }
    static constexpr int LeftWidth = 185;
    static constexpr int ToolBarHeight = 35;
    static constexpr int NewButtonWidth = 136;
    static constexpr int DeleteButtonWidth = 47;

    // The widget: repaint after a change; make and drop the editor's widget; show the list's
    // popup at a point of the list.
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

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TCrop* FSelCrop = nullptr;
    std::vector<TCrop*> FSortedCrops;
    std::vector<TFeed*> FSortedFeeds;
    std::unique_ptr<TFrameCropProperties> FFrame;

    TEventTreeView m_tree;
    TPanelButton m_btnNew;
    TPanelButton m_btnDelete;
    PopupMenuModel m_mnuBlocks;
    // The feed menus of the blocks while there are several.
    std::vector<std::unique_ptr<PopupMenuModel>> m_blockMenus;
    PopupMenuModel m_mnuNitrogen;
    bool m_isPlotVisible = false;
};

}  // namespace verdane
