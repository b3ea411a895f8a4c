#pragma once

#include "farm/Selection.h"
#include "platform/canvas/Canvas.h"
#include "shell/LastView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TBlock;
class TEnterprise;
class TFarm;
class TFarmData;
class TFarmlet;
class TMob;
class TPlan;
class TStoreObject;
class TUndoObject;

// One node of the farm tree: its caption, the model object it stands for, the farm unit it is
// listed under (-1 when units are not shown or the node belongs to none) and its images. Owned
// by its parent node or, for a root, by the tree's node list.
class TTreeNode {
public:
    TTreeNode(TTreeNode* parent, std::string text, TStoreObject* data, int unit)
        : Text(std::move(text)), Data(data), StateIndex(unit), m_parent(parent) {}

    std::string Text;
    TStoreObject* Data;
    int StateIndex;
    int ImageIndex = -1;
    int SelectedIndex = -1;
    bool Expanded = false;

    TTreeNode* Parent() const { return m_parent; }
    int Count() const { return static_cast<int>(m_children.size()); }
    TTreeNode* Item(int index) const {
        return m_children.at(static_cast<std::size_t>(index)).get();
    }
    bool HasChildren() const { return !m_children.empty(); }

private:
    friend class TTreeNodes;
    TTreeNode* m_parent;
    std::vector<std::unique_ptr<TTreeNode>> m_children;
};

// The nodes of the tree as a forest, walked in display order (each node before its children).
class TTreeNodes {
public:
    TTreeNode* Add(TTreeNode* parent, std::string text, TStoreObject* data, int unit);
    // Removes the node with everything beneath it.
    void Delete(TTreeNode* node);
    void Clear() { m_roots.clear(); }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    TTreeNode* Root(int index) const { return m_roots.at(static_cast<std::size_t>(index)).get(); }
    // Every node in display order.
    std::vector<TTreeNode*> All() const;
    int Count() const { return static_cast<int>(All().size()); }

private:
    std::vector<std::unique_ptr<TTreeNode>> m_roots;
};

// One entry of the tree's popup menus: a command, a check item, a submenu (Items) or, with the
// caption "-", a separator. Images index the tree's menu image list (-1 none).
struct TreeMenuItem {
    std::string Name;
    std::string Caption;
    int ImageIndex = -1;
    int Tag = 0;
    bool Visible = true;
    bool Enabled = true;
    bool Checkable = false;
    bool Checked = false;
    // Drawn as a diagnostic command (magenta text, RGB(128, 128, 192) when disabled).
    bool Diagnostic = false;
    // Why a disabled entry cannot be chosen.
    std::string Hint;
    std::vector<TreeMenuItem> Items;
    std::function<void(const TreeMenuItem& sender)> OnClick;

    bool IsSeparator() const { return Caption == "-"; }
};

struct TreeMenu {
    std::string Name;
    std::vector<TreeMenuItem> Items;

    // The entry of that name at any depth; nullptr when none.
    TreeMenuItem* Find(const std::string& name);
};

// What the tree asks of the window that shows it. Tests record the calls.
class TreeViewHost {
public:
    virtual ~TreeViewHost() = default;
    // The node shown first at the top of the view, before a rebuild.
    virtual TTreeNode* TopNode() { return nullptr; }
    // The node set was rebuilt: show it all again (nodes, expansion, selection, top node).
    virtual void NodesRebuilt() {}
    virtual void SelectionChanged() {}
    // The node is about to be removed from the node list.
    virtual void NodeDeleting(TTreeNode& /*node*/) {}
    virtual void NodeChanged(TTreeNode& /*node*/) {}
    virtual void StartEditing(TTreeNode& /*node*/) {}
    virtual void Repaint() {}
    virtual void Popup(TreeMenu& /*menu*/, TPoint /*screen*/) {}
};

// The dialogs the tree's commands ask. The window program supplies the Qt ones; tests fake them.
class TreeDialogs {
public:
    virtual ~TreeDialogs() = default;
    // The block-area check: true to go on, false when the user cancels.
    virtual bool BlockArea(const std::string& caption, TBlock& block) = 0;
    // "Change Farmlet": whether the user confirms moving the object into the unit.
    virtual bool ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) = 0;
    // "Enterprise Drag & Drop": 0 merge, 1 rearrange, 2 cancel.
    virtual int EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint screen) = 0;
    // "Mob Name(s)" and "Scale Enterprise"; a dialog not available leaves its command disabled.
    virtual bool RenameMobAvailable() const { return false; }
    virtual void RenameMob(TMob& /*mob*/) {}
    virtual bool ScaleAvailable() const { return false; }
    virtual void Scale(TEnterprise& /*enterprise*/) {}
};

// The least dialogs while the farm-structure dialogs are not there: the block-area check answers
// true at once (no farm here has a cloud model that fixes its area), the other two through
// callbacks a host may set (without one the move is refused and the merge cancelled), and the
// dialogs registered in TreeDialogMakers() through their makers.
class BasicTreeDialogs : public TreeDialogs {
public:
    std::function<bool(TStoreObject& object, TFarmlet& unit, TPoint screen)> OnConfirmUnitMove;
    std::function<int(TEnterprise& dragged, TEnterprise& target, TPoint screen)> OnEnterpriseMerge;

    bool BlockArea(const std::string& caption, TBlock& block) override;
    bool ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) override;
    int EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint screen) override;
    bool ScaleAvailable() const override;
    void Scale(TEnterprise& enterprise) override;
};

// Hints of the commands whose dialogs are not built yet.
// The hint of the tree menu's commands on a read-only farm.
inline constexpr const char* TreeReadOnlyHint = "This farm is read-only: it cannot be changed.";
// Every entry disabled with the hint, submenus included.
void DisableTreeMenu(std::vector<TreeMenuItem>& items, const std::string& hint);
inline constexpr const char* RenameMobUnavailable = "The mob name dialog is not available yet.";
inline constexpr const char* ScaleUnavailable = "The scale dialog is not available yet.";

enum class TreeMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
enum class TreeKey : std::uint8_t { Up, Down, Other };

// The drag-and-drop rules over (dragged object, drag unit, target object, drop unit).
bool IsTreeUnitMove(int dragUnit, int dropUnit);
bool TreeDragAccepts(const TStoreObject* dragged, int dragUnit, const TStoreObject* target,
                     int dropUnit);
// A press starts a drag once the mouse is 6 pixels or more away in x or y.
bool TreeDragStarts(TPoint press, TPoint now);

// The farm tree of the main window: every open farm with its farm units, block groups, blocks,
// species groups, enterprises and mobs as nodes, the selection the window follows, the popup
// menus per kind of node, the drawing added over each node, the object commands and drag and
// drop. Owns its selection, its last-page list, its nodes and menus; works on the process root
// of open farms. The window half (FrameTreeViewWidget) mirrors the nodes and forwards the mouse,
// keys and edits here.
class TFrameTreeView {
public:
    using TNotifyEvent = std::function<void(TFrameTreeView& sender)>;

    TFrameTreeView();
    ~TFrameTreeView();
    TFrameTreeView(const TFrameTreeView&) = delete;
    TFrameTreeView& operator=(const TFrameTreeView&) = delete;

    TSelection& Sel() { return FSel; }
    TLastViewList& LastView() { return FLastView; }
    // The process root; nullptr before it exists.
    TFarmData* Farms() const;
    TTreeNodes& Items() { return FItems; }
    TTreeNode* Selected() const { return FSelected; }
    void SetSelected(TTreeNode* node);
    TTreeNode* TopItem() const { return FTopItem; }

    // Not owned; either may be null.
    void SetHost(TreeViewHost* host) { FHost = host; }
    void SetDialogs(TreeDialogs* dialogs) { FDialogs = dialogs; }
    void SetOnSave(TNotifyEvent handler) { FOnSave = std::move(handler); }
    void SetOnClose(TNotifyEvent handler) { FOnClose = std::move(handler); }
    // Closes the floating forms and side panels that show the object or anything inside it.
    void SetOnCloseViewsFor(std::function<void(const TUndoObject& object)> handler) {
        FOnCloseViewsFor = std::move(handler);
    }

    bool MultiHighlight() const { return FMultiHighlight; }
    void SetMultiHighlight(bool on);
    bool FarmsOnly() const { return FFarmsOnly; }
    void SetFarmsOnly(bool on) { FFarmsOnly = on; }
    bool Loading() const { return FLoading; }
    bool Intact() const { return FIntact; }
    bool NewObject() const { return FNewObject; }
    bool Dragging() const { return FDragging; }
    bool DragStarted() const { return FDragStarted; }

    void Load();
    void Refresh();
    void Touch() { FIntact = false; }
    void MakeActive();
    void ShowHideFarmlets();
    void TouchObject();
    void itmSaveClick();
    void itmCloseClick();
    void itmGroupBlocksClick(bool fromUnitMenu);
    void itmGroupEnterprisesClick(bool fromUnitMenu);

    // Selection, expansion and the mouse, as the window reports them.
    void TreeView1Click(TTreeNode* node);
    void TreeView1KeyUp(TreeKey key);
    void TreeView1Expanded(TTreeNode& node, bool expanded);
    void TreeView1DblClick(TTreeNode* node);
    void TreeView1MouseDown(TreeMouseButton button, TPoint point, TTreeNode* node);
    void TreeView1MouseMove(TPoint point);
    void TreeView1MouseUp(TreeMouseButton button, TPoint point);
    // The right-click menu over the node (after the press selected it); false when none opens.
    bool TreeView1ContextPopup(TTreeNode* node, TPoint screen);

    // The menus and their preparation.
    TreeMenu& mnuAllFarms() { return FMenus[0]; }
    TreeMenu& mnuFarm() { return FMenus[1]; }
    TreeMenu& mnuPlan() { return FMenus[2]; }
    TreeMenu& mnuEnterprise() { return FMenus[3]; }
    TreeMenu& mnuGeneric() { return FMenus[4]; }
    TreeMenu& mnuSpecies() { return FMenus[5]; }
    TreeMenu& mnuBlockGroup() { return FMenus[6]; }
    // The menu for the selected code, prepared; nullptr when the code has none.
    TreeMenu* MenuForSelection();
    void mnuFarmPopup();
    void mnuPlanPopup();
    void mnuEnterprisePopup();
    void mnuGenericPopup();

    // Commands.
    void NewBlockPastoral();
    void NewBlockForestry();
    void NewBlockUndeveloped();
    void NewEnterprise(int species);
    void NewMob(int classIndex);
    void NewFarmlet();
    void DeleteObject();
    void DuplicateObject();
    void RenameObject();
    void ScaleObject();

    // In-place editing: whether the node may be edited (and, when it may, the undo entry and
    // snapshot are taken), and the edit's end.
    bool TreeView1Editing(TTreeNode& node);
    void TreeView1Edited(TTreeNode& node, const std::string& text);
    // Starts editing the node when TreeView1Editing allows it.
    void EditText(TTreeNode& node);

    // Drag and drop.
    bool TreeView1DragOver(TTreeNode* node);
    void TreeView1DragDrop(TPoint screen);
    void TreeView1EndDrag();
    TStoreObject* DragObject() const { return FDragObject; }
    int DragUnit() const { return FDragUnit; }
    TStoreObject* DropObject() const { return FDropObject; }
    int DropUnit() const { return FDropUnit; }

    // The drawing added after the default item painting: r is the node's text rectangle, the
    // canvas holds the tree's font. The brush is left at the tree colour.
    struct NodePaint {
        bool Selected = false;
        bool Focused = false;
    };
    void DrawNode(Canvas& canvas, const TTreeNode& node, const TRect& r, const NodePaint& paint);
    // The owner-drawn "Touch" entry.
    static void DiagnosticDrawItem(Canvas& canvas, const TRect& rect, const std::string& caption,
                                   bool enabled);

    // Runs the handler set by SetOnCloseViewsFor for the object, when there is one.
    void closeViewsFor(const TUndoObject& object);

private:
    void buildMenus();
    void addUnitContent(TPlan& plan, TTreeNode* parent, int unit, bool showGroups,
                        bool showSpecies);
    void applyNode(TTreeNode* node);
    TStoreObject* unitDragTarget() const;
    void newBlock(int kind);
    bool farmOpen() const;
    void logAction(const std::string& text) const;
    void dropUnitMove();
    void dropWithinUnit(TPoint screen);
    void endDragState();
    void drawLabel(Canvas& canvas, int x, int y, const std::string& text, int points, int textTop);
    void drawMobCaption(Canvas& canvas, const TTreeNode& node, const TRect& r);

    TSelection FSel;
    TLastViewList FLastView;
    TTreeNodes FItems;
    TTreeNode* FSelected = nullptr;
    TTreeNode* FTopItem = nullptr;
    TreeViewHost* FHost = nullptr;
    TreeDialogs* FDialogs = nullptr;
    std::unique_ptr<BasicTreeDialogs> m_basicDialogs;
    TNotifyEvent FOnSave;
    TNotifyEvent FOnClose;
    std::function<void(const TUndoObject& object)> FOnCloseViewsFor;
    std::vector<TreeMenu> FMenus;
    bool FMultiHighlight = false;
    bool FFarmsOnly = false;
    bool FNewObject = false;
    bool FIntact = false;
    bool FLoading = false;
    bool FDragStarted = false;
    bool FDragging = false;
    int FDragStartX = 0;
    int FDragStartY = 0;
    TTreeNode* FDragNode = nullptr;
    TStoreObject* FDragObject = nullptr;
    int FDragUnit = -1;
    TTreeNode* FDropNode = nullptr;
    TStoreObject* FDropObject = nullptr;
    int FDropUnit = -1;
};

}  // namespace verdane
