#pragma once

#include "shell/FrameTreeView.h"

#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <unordered_map>

class QMenu;
class QTreeWidgetItem;

namespace verdane {

class FrameTreeViewWidget;
class QtTreeDialogs;

// The tree control of the farm tree: forwards the mouse, keys and expansion to the frame's plain
// half and drives its drag within the process.
class TreeView1Widget : public QTreeWidget {
public:
    explicit TreeView1Widget(FrameTreeViewWidget& owner);

    TTreeNode* nodeOf(const QTreeWidgetItem* item) const;
    TTreeNode* nodeAt(const QPoint& point) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FrameTreeViewWidget& m_owner;
};

// The window half of TFrameTreeView: TreeView1 mirrors the frame's nodes (data and unit index in
// item roles), a delegate paints each item and then the frame's additions through a
// PainterCanvas, the frame's menus pop up as QMenus, captions are edited in place under the
// frame's editing rule. Owns its dialogs, and the frame unless it was given one.
class FrameTreeViewWidget : public QWidget, public TreeViewHost {
public:
    // Item roles: the node (as an integer), the unit index, the model object.
    static constexpr int NodeRole = Qt::UserRole;
    static constexpr int UnitRole = Qt::UserRole + 1;
    static constexpr int DataRole = Qt::UserRole + 2;

    explicit FrameTreeViewWidget(QWidget* parent = nullptr);
    // A frame owned elsewhere (the main window's plain half), which must outlive the widget.
    explicit FrameTreeViewWidget(TFrameTreeView& frame, QWidget* parent = nullptr);
    ~FrameTreeViewWidget() override;

    TFrameTreeView& Frame() { return m_frame; }
    TreeView1Widget& TreeView1() { return *m_tree; }
    QTreeWidgetItem* itemOf(const TTreeNode* node) const;
    // The frame and the tree take the face of the palette's tree pair.
    void RefreshColor();
    // The menu image of that index (empty for none).
    static QIcon MenuImage(int index);
    static QIcon TreeImage(int index);

    // TreeViewHost.
    TTreeNode* TopNode() override;
    void NodesRebuilt() override;
    void SelectionChanged() override;
    void NodeDeleting(TTreeNode& node) override;
    void NodeChanged(TTreeNode& node) override;
    void StartEditing(TTreeNode& node) override;
    void Repaint() override;
    void Popup(TreeMenu& menu, TPoint screen) override;

    // The QMenu of a tree menu, without a parent; each action runs its entry's handler.
    static std::unique_ptr<QMenu> MakeMenu(TreeMenu& menu);

private:
    friend class TreeView1Widget;
    FrameTreeViewWidget(std::unique_ptr<TFrameTreeView> owned, TFrameTreeView* frame,
                        QWidget* parent);

    void addItems(QTreeWidgetItem* parentItem, TTreeNode& node);
    void applyItem(QTreeWidgetItem& item, const TTreeNode& node);

    std::unique_ptr<TFrameTreeView> m_ownedFrame;
    TFrameTreeView& m_frame;
    std::unique_ptr<QtTreeDialogs> m_dialogs;
    TreeView1Widget* m_tree;
    std::unordered_map<const TTreeNode*, QTreeWidgetItem*> m_items;
    bool m_mirroring = false;
    bool m_dropAccepted = false;
};

}  // namespace verdane
