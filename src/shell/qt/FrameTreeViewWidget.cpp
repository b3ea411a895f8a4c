/*
 * Shows a TFrameTreeView's nodes in a Qt tree and passes the user's input back to it. Mouse, key
 * and context-menu events become TreeView1 calls on the frame, which in turn drives the tree
 * through the TreeViewHost methods, such as NodesRebuilt and StartEditing. Nodes and items find
 * each other through m_items in one direction and the raw address under NodeRole in the other, so
 * NodeDeleting must run before a node dies. m_mirroring is set while the widget changes the tree
 * itself, which keeps expansion signals from going back to the frame as user actions.
 */
#include "shell/qt/FrameTreeViewWidget.h"

#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "platform/qt/PainterCanvas.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/FrameTreeDialogs.h"
#include "shell/qt/PanelRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <array>
#include <map>
#include <memory>

namespace verdane {

namespace {

// The tree's text: Arial at 8 points on a 96-pixel-per-inch screen.
constexpr int treeFontPixels = 11;

QColor treeQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Data missing under NodeRole converts to 0, so an index that was never given a node yields a null
// pointer, which callers test for.
TTreeNode* treeNodeFromIndex(const QModelIndex& index) {
    return reinterpret_cast<TTreeNode*>(
        index.data(FrameTreeViewWidget::NodeRole).value<quintptr>());
}

// Our own pictures for the image indexes the tree and its menus use; drawn once.
QPixmap treePicture(int index, bool menu) {
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels, and an index with no picture returns it just as it is
    // after this fill.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The one-pixel pen makes the outline reach one pixel past the rectangle's size: QRect(3, 3,
    // 10, 10) covers pixels 3 to 13 both ways.
    const auto box = [&](QColor fill, QRect rect) {
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(fill);
        painter.drawRect(rect);
    };
    if (!menu) {
        switch (index) {
            case 0:  // all farms: three houses
                // The houses start at x 1, 6 and 11 and y 7, 6 and 5. With the outline each is
                // five pixels wide, so they touch without overlapping and the last ends at column
                // 15, the pixmap's edge.
                for (int i = 0; i < 3; ++i)
                    box(QColor(200, 120, 80), QRect(1 + i * 5, 7 - i, 4, 7));
                break;
            case 4:
                box(QColor(245, 245, 235), QRect(2, 5, 12, 7));
                break;  // sheep
            case 5:
                box(QColor(120, 80, 50), QRect(2, 5, 12, 7));
                break;  // cattle
            case 6:
                box(QColor(170, 110, 60), QRect(3, 4, 10, 8));
                break;  // deer
            case 10:
                box(QColor(230, 200, 110), QRect(1, 4, 14, 9));
                break;  // collapsed group
            default:
                break;
        }
        return pixmap;
    }
    static const std::map<int, QColor> menuColors = {
        {0, QColor(60, 110, 200)},  {1, QColor(60, 110, 200)},  {2, QColor(200, 60, 60)},
        {3, QColor(200, 60, 60)},   {5, QColor(90, 160, 90)},   {7, QColor(110, 180, 80)},
        {8, QColor(245, 245, 235)}, {9, QColor(120, 80, 50)},   {10, QColor(245, 245, 235)},
        {11, QColor(120, 80, 50)},  {12, QColor(170, 110, 60)}, {13, QColor(120, 120, 200)},
        {14, QColor(200, 80, 80)},  {15, QColor(40, 120, 60)},  {17, QColor(190, 170, 120)},
        {18, QColor(170, 110, 60)}};
    const auto found = menuColors.find(index);
    // Indexes absent from the table, such as 4, 6 and 16, get the transparent picture.
    if (found == menuColors.end()) return pixmap;
    box(found->second, QRect(3, 3, 10, 10));
    // The second, lighter box lies two pixels down and to the right and ends at pixel 15, so it
    // just fits.
    if (index == 1 || index == 3) box(found->second.lighter(130), QRect(5, 5, 10, 10));
    return pixmap;
}

// The menu flag is part of the key because the two sets number their pictures separately: index 5
// is a brown box in the tree and a green one in a menu.
QIcon treeIconOf(int index, bool menu) {
    static std::map<std::pair<int, bool>, QIcon> cache;
    const auto key = std::make_pair(index, menu);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, QIcon(treePicture(index, menu))).first;
    return found->second;
}

// Paints the default item, then what the frame adds over it.
class TreeNodeDelegate : public QStyledItemDelegate {
public:
    TreeNodeDelegate(TFrameTreeView& frame, QObject* parent)
        : QStyledItemDelegate(parent), m_frame(frame) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        TTreeNode* node = treeNodeFromIndex(index);
        if (!node) return;
        // The option passed in is const and not yet filled for this index. The copy gets the
        // item's text and icon, from which the style can work out where the text starts to the
        // right of the icon.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        // Qt's common style insets item text by this same margin, so adding it lines the frame's
        // drawing up with the text already painted.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // The view uses one painter for its items, so fonts, brushes and pens set here must not
        // carry over to the next one.
        painter->save();
        {
            PainterCanvas canvas(*painter);
            canvas.font().Name = "Arial";
            canvas.font().Height = treeFontPixels;
            canvas.font().Color = selected ? clHighlightText : VerdanePalette().TreeView.Text();
            canvas.brush() = Brush{VerdanePalette().TreeView.Face(), BrushStyle::Solid};
            const int width = canvas.textWidth(node->Text);
            const int height = canvas.textHeight(node->Text);
            // The rectangle surrounds the text with two pixels at each side and one above and
            // below. With the text area at left 40, top 0, height 20, a margin of 3 and text of 50
            // by 14, it runs from 41 to 95 across and from 2 to 18 down.
            TRect r;
            r.Left = text.left() + margin - 2;
            r.Top = text.top() + (text.height() - height) / 2 - 1;
            r.Right = r.Left + width + 4;
            r.Bottom = r.Top + height + 2;
            m_frame.DrawNode(canvas, *node, r, {selected, widget && widget->hasFocus()});
        }
        painter->restore();
    }

    // Hands the typed text to the frame instead of writing it to the model. The item's caption is
    // set only in applyItem, so it changes when the frame reports the node through NodeChanged or
    // rebuilds the tree.
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        TTreeNode* node = treeNodeFromIndex(index);
        if (line && node) m_frame.TreeView1Edited(*node, line->text().toStdString());
    }

private:
    TFrameTreeView& m_frame;
};

// The owner-drawn diagnostic entry of a menu.
class DiagnosticItemWidget : public QWidget {
public:
    // Keeps a reference to the action. That holds because a QWidgetAction owns its default widget
    // and deletes it when it is itself destroyed.
    DiagnosticItemWidget(QAction& action, QString caption, QWidget* parent)
        : QWidget(parent), m_action(action), m_caption(std::move(caption)) {
        setMinimumSize(120, 20);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PainterCanvas canvas(painter);
        canvas.font().Name = "Arial";
        canvas.font().Height = treeFontPixels;
        const QColor face = palette().color(QPalette::Window);
        canvas.brush() = Brush{RGB(face.red(), face.green(), face.blue()), BrushStyle::Solid};
        TFrameTreeView::DiagnosticDrawItem(canvas, {0, 0, width(), height()},
                                           m_caption.toStdString(), m_action.isEnabled());
    }
    // A plain widget inside a menu does not trigger its action, so this does it by hand, after
    // closing each QMenu up the parent chain. Popup keeps the menu until exec returns, which is
    // after this handler, so the action still exists when it is triggered. On a disabled entry the
    // release does nothing and the menu stays open.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!m_action.isEnabled()) return;
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
        m_action.trigger();
    }

private:
    QAction& m_action;
    QString m_caption;
};

// Adds the entries in order and calls itself for submenus. Invisible entries are added too and
// merely hidden, so the QMenu has the same structure as the list.
void treeAddMenuItems(QMenu& menu, std::vector<TreeMenuItem>& items) {
    menu.setToolTipsVisible(true);
    for (TreeMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator()->setVisible(item.Visible);
            continue;
        }
        const QString caption = QString::fromStdString(item.Caption);
        QAction* action = nullptr;
        if (!item.Items.empty()) {
            QMenu* sub = menu.addMenu(caption);
            treeAddMenuItems(*sub, item.Items);
            // The settings below then apply to the entry that opens the submenu, just as they do
            // to a plain action.
            action = sub->menuAction();
        } else if (item.Diagnostic) {
            auto* widgetAction = new QWidgetAction(&menu);
            widgetAction->setText(caption);
            widgetAction->setDefaultWidget(new DiagnosticItemWidget(*widgetAction, caption, &menu));
            menu.addAction(widgetAction);
            action = widgetAction;
        } else {
            action = menu.addAction(caption);
        }
        if (item.ImageIndex >= 0) action->setIcon(FrameTreeViewWidget::MenuImage(item.ImageIndex));
        action->setVisible(item.Visible);
        action->setEnabled(item.Enabled);
        action->setToolTip(QString::fromStdString(item.Hint));
        action->setStatusTip(QString::fromStdString(item.Hint));
        action->setObjectName(QString::fromStdString(item.Name));
        if (item.Checkable) {
            action->setCheckable(true);
            action->setChecked(item.Checked);
        }
        // An entry with children only opens its submenu; its own OnClick is not connected.
        if (item.Items.empty() && item.OnClick) {
            // The action keeps its own copy of the entry, so the list the menu was made from may
            // change or go away. Checked in that copy is the state at the time the menu was built,
            // not the one Qt has toggled to by the click.
            auto entry = std::make_shared<TreeMenuItem>(item);
            entry->Items.clear();
            QObject::connect(action, &QAction::triggered, &menu, [entry] {
                // The handler runs on a local copy, which stays valid even if the handler destroys
                // the menu and, with it, this connection.
                const TreeMenuItem copy = *entry;
                copy.OnClick(copy);
            });
        }
    }
}

}  // namespace

// The tree control ---------------------------------------------------------------------------

TreeView1Widget::TreeView1Widget(FrameTreeViewWidget& owner) : QTreeWidget(&owner), m_owner(owner) {
    setObjectName("TreeView1");
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setFrameShape(QFrame::NoFrame);
    // Lets Qt measure one row and use its height for the others, which requires rows of equal
    // height.
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    // Editing starts only through StartEditing, so the frame can decide whether a caption may be
    // changed.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own drag must stay off: the mouse handlers below run the drag through the frame and
    // need the move and release events for it.
    setDragEnabled(false);
    setExpandsOnDoubleClick(true);
    QFont font("Arial");
    font.setPixelSize(treeFontPixels);
    setFont(font);
    // The selection stays visible when the tree loses the focus.
    QPalette colors = palette();
    colors.setColor(QPalette::Inactive, QPalette::Highlight,
                    colors.color(QPalette::Active, QPalette::Highlight));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    colors.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colors);
}

TTreeNode* TreeView1Widget::nodeOf(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    return reinterpret_cast<TTreeNode*>(
        item->data(0, FrameTreeViewWidget::NodeRole).value<quintptr>());
}

// Takes viewport coordinates, as the mouse events deliver them. A point below the last row has no
// item and gives null.
TTreeNode* TreeView1Widget::nodeAt(const QPoint& point) const {
    return nodeOf(itemAt(point));
}

namespace {
// Buttons other than right and middle count as left.
TreeMouseButton treeButtonOf(Qt::MouseButton button) {
    if (button == Qt::RightButton) return TreeMouseButton::mbRight;
    if (button == Qt::MiddleButton) return TreeMouseButton::mbMiddle;
    return TreeMouseButton::mbLeft;
}
}  // namespace

// The base class goes first, so Qt has already moved its current item when the frame hears of the
// press.
void TreeView1Widget::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    m_owner.m_frame.TreeView1MouseDown(treeButtonOf(event->button()), {at.x(), at.y()}, nodeAt(at));
}

void TreeView1Widget::mouseMoveEvent(QMouseEvent* event) {
    TFrameTreeView& frame = m_owner.m_frame;
    const QPoint at = event->position().toPoint();
    // During a drag the base class sees no moves, and the cursor shows whether the frame would
    // accept a drop on the node under the pointer, which is null over empty space.
    if (frame.Dragging()) {
        m_owner.m_dropAccepted = frame.TreeView1DragOver(nodeAt(at));
        setCursor(m_owner.m_dropAccepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        return;
    }
    frame.TreeView1MouseMove({at.x(), at.y()});
    // The frame decides in TreeView1MouseMove whether a drag begins, so the state is asked again:
    // this move may have started one.
    if (frame.Dragging()) {
        setCursor(Qt::DragMoveCursor);
        return;
    }
    // Moving with a button held would move the current item without the frame knowing.
    if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
}

void TreeView1Widget::mouseReleaseEvent(QMouseEvent* event) {
    TFrameTreeView& frame = m_owner.m_frame;
    const QPoint at = event->position().toPoint();
    if (frame.Dragging()) {
        unsetCursor();
        // The release can be at a point no move reported, so the target is tested once more.
        // TreeView1DragDrop receives only the screen position, which makes this call the one that
        // tells the frame the final node.
        if (frame.TreeView1DragOver(nodeAt(at))) {
            const QPoint screen = event->globalPosition().toPoint();
            frame.TreeView1DragDrop({screen.x(), screen.y()});
        }
        // Ends the drag whether or not the drop was accepted. The return that follows skips the
        // base class, so a drag does not also produce an itemClicked signal.
        frame.TreeView1EndDrag();
        return;
    }
    // Qt emits itemClicked from its release handler, so the frame receives TreeView1MouseUp before
    // TreeView1Click.
    frame.TreeView1MouseUp(treeButtonOf(event->button()), {at.x(), at.y()});
    QTreeWidget::mouseReleaseEvent(event);
}

// The base class opens or closes a node with children first, so the frame gets TreeView1Expanded
// before TreeView1DblClick.
void TreeView1Widget::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    m_owner.m_frame.TreeView1DblClick(nodeAt(event->position().toPoint()));
}

// With the edit triggers off, Qt ignores F2, so it is passed to the frame as a request to edit the
// selected node. The key is consumed even when nothing is selected.
void TreeView1Widget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        if (TTreeNode* node = m_owner.m_frame.Selected()) m_owner.m_frame.EditText(*node);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Qt moves the current item when the key goes down; the frame learns of it on release. SetSelected
// must come before TreeView1KeyUp, so that the frame handles the key with the new node selected.
void TreeView1Widget::keyReleaseEvent(QKeyEvent* event) {
    QTreeWidget::keyReleaseEvent(event);
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return;
    TFrameTreeView& frame = m_owner.m_frame;
    frame.SetSelected(nodeOf(currentItem()));
    frame.TreeView1KeyUp(event->key() == Qt::Key_Up ? TreeKey::Up : TreeKey::Down);
}

void TreeView1Widget::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint screen = event->globalPos();
    m_owner.m_frame.TreeView1ContextPopup(nodeAt(event->pos()), {screen.x(), screen.y()});
}

// The frame ----------------------------------------------------------------------------------

FrameTreeViewWidget::FrameTreeViewWidget(QWidget* parent)
    : FrameTreeViewWidget(std::make_unique<TFrameTreeView>(), nullptr, parent) {}

FrameTreeViewWidget::FrameTreeViewWidget(TFrameTreeView& frame, QWidget* parent)
    : FrameTreeViewWidget(std::unique_ptr<TFrameTreeView>(), &frame, parent) {}

// Both public constructors end here, one passing an owned frame and the other a borrowed one.
// m_ownedFrame is declared before m_frame, so it already holds the frame when the reference is
// bound to it; keep that order.
FrameTreeViewWidget::FrameTreeViewWidget(std::unique_ptr<TFrameTreeView> owned,
                                         TFrameTreeView* frame, QWidget* parent)
    : QWidget(parent),
      m_ownedFrame(std::move(owned)),
      m_frame(frame ? *frame : *m_ownedFrame),
      m_dialogs(std::make_unique<QtTreeDialogs>(this)),
      m_tree(new TreeView1Widget(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    // A view does not take ownership of its delegate, so the tree is made its parent.
    m_tree->setItemDelegate(new TreeNodeDelegate(m_frame, m_tree));
    m_frame.SetHost(this);
    m_frame.SetDialogs(m_dialogs.get());
    m_frame.SetOnCloseViewsFor([](const TUndoObject& object) {
        FormRegistry().CloseFormsFor(&object);
        PanelRegistry().ClosePanelsFor(&object);
    });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_frame.TreeView1Click(m_tree->nodeOf(item)); });
    // Expansion made by the widget itself while m_mirroring is set is not reported, because the
    // frame did not get it from the user.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (TTreeNode* node = m_tree->nodeOf(item); node && !m_mirroring)
            m_frame.TreeView1Expanded(*node, true);
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (TTreeNode* node = m_tree->nodeOf(item); node && !m_mirroring)
            m_frame.TreeView1Expanded(*node, false);
    });
    RefreshColor();
}

// A borrowed frame outlives the widget and would otherwise go on calling a destroyed host. An
// owned frame is destroyed after this body, so its teardown no longer reaches the widget either.
FrameTreeViewWidget::~FrameTreeViewWidget() {
    m_frame.SetHost(nullptr);
    m_frame.SetDialogs(nullptr);
    m_frame.SetOnCloseViewsFor(nullptr);
}

QIcon FrameTreeViewWidget::MenuImage(int index) {
    return treeIconOf(index, true);
}

QIcon FrameTreeViewWidget::TreeImage(int index) {
    return treeIconOf(index, false);
}

// The actions hold copies of their entries, so the QMenu does not depend on the TreeMenu after
// this returns.
std::unique_ptr<QMenu> FrameTreeViewWidget::MakeMenu(TreeMenu& menu) {
    auto made = std::make_unique<QMenu>();
    made->setObjectName(QString::fromStdString(menu.Name));
    treeAddMenuItems(*made, menu.Items);
    return made;
}

void FrameTreeViewWidget::RefreshColor() {
    const QColor face = treeQColor(VerdanePalette().TreeView.Face());
    // Both roles are set because a plain widget fills itself with Window, while an item view fills
    // its viewport with Base.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_tree)}) {
        QPalette colors = widget->palette();
        colors.setColor(QPalette::Window, face);
        colors.setColor(QPalette::Base, face);
        widget->setPalette(colors);
        widget->setAutoFillBackground(true);
    }
}

// A null node is simply not found, so callers may pass Selected() or TopItem() without testing it
// first.
QTreeWidgetItem* FrameTreeViewWidget::itemOf(const TTreeNode* node) const {
    const auto found = m_items.find(node);
    return found == m_items.end() ? nullptr : found->second;
}

void FrameTreeViewWidget::applyItem(QTreeWidgetItem& item, const TTreeNode& node) {
    item.setText(0, QString::fromStdString(node.Text));
    item.setData(0, NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
    item.setData(0, UnitRole, node.StateIndex);
    item.setData(0, DataRole, QVariant::fromValue(reinterpret_cast<quintptr>(node.Data)));
    // One icon carries both pictures, so the style switches to the selected one by itself when the
    // row is selected.
    QIcon icon;
    icon.addPixmap(treePicture(node.ImageIndex, false), QIcon::Normal);
    icon.addPixmap(treePicture(node.SelectedIndex, false), QIcon::Selected);
    item.setIcon(0, icon);
}

// Creates the item, then those of its children, so each parent exists before its children and
// siblings keep the node order. The items are not editable until StartEditing makes them so.
void FrameTreeViewWidget::addItems(QTreeWidgetItem* parentItem, TTreeNode& node) {
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    applyItem(*item, node);
    m_items[&node] = item;
    for (int i = 0; i < node.Count(); ++i) addItems(item, *node.Item(i));
}

// The item at the viewport's top left corner is the first visible row; an empty tree gives null.
TTreeNode* FrameTreeViewWidget::TopNode() {
    return m_tree->nodeOf(m_tree->itemAt(0, 0));
}

// Builds the whole mirror anew, in a fixed order: items, expansion, selection, scrolling. Making
// an item current can itself scroll the tree, and row positions depend on which branches are open,
// so the top row is restored last.
void FrameTreeViewWidget::NodesRebuilt() {
    m_mirroring = true;
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    // clear() has just deleted the items, so the pointers in the map must go before anything looks
    // them up.
    m_items.clear();
    TTreeNodes& nodes = m_frame.Items();
    for (int i = 0; i < nodes.RootCount(); ++i) addItems(nullptr, *nodes.Root(i));
    for (TTreeNode* node : nodes.All())
        if (node->Expanded && node->HasChildren()) itemOf(node)->setExpanded(true);
    if (QTreeWidgetItem* selected = itemOf(m_frame.Selected())) m_tree->setCurrentItem(selected);
    if (QTreeWidgetItem* top = itemOf(m_frame.TopItem()))
        m_tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
    m_tree->setUpdatesEnabled(true);
    m_mirroring = false;
}

void FrameTreeViewWidget::SelectionChanged() {
    // Qt scrolls to a new current item and can open its closed parents on the way; the flag keeps
    // that from being reported as the user's doing.
    m_mirroring = true;
    if (QTreeWidgetItem* item = itemOf(m_frame.Selected()))
        m_tree->setCurrentItem(item);
    else
        m_tree->setCurrentItem(nullptr);
    m_mirroring = false;
}

// Must be called while the node's children can still be reached. The list grows as it is walked:
// for A with children B and C, and D under B, it goes from A to A, B, C and then A, B, C, D. The
// loop uses an index because push_back can move the elements.
void FrameTreeViewWidget::NodeDeleting(TTreeNode& node) {
    std::vector<TTreeNode*> doomed{&node};
    for (std::size_t i = 0; i < doomed.size(); ++i)
        for (int c = 0; c < doomed[i]->Count(); ++c) doomed.push_back(doomed[i]->Item(c));
    QTreeWidgetItem* item = itemOf(&node);
    // Deleting an item also deletes the items below it, so the whole subtree leaves the map first
    // and no entry is left pointing at a deleted item.
    for (TTreeNode* gone : doomed) m_items.erase(gone);
    m_mirroring = true;
    delete item;
    m_mirroring = false;
}

void FrameTreeViewWidget::NodeChanged(TTreeNode& node) {
    if (QTreeWidgetItem* item = itemOf(&node)) applyItem(*item, node);
}

void FrameTreeViewWidget::StartEditing(TTreeNode& node) {
    QTreeWidgetItem* item = itemOf(&node);
    if (!item) return;
    // editItem refuses an item without this flag. When the user commits the text, the delegate's
    // setModelData passes it to the frame.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_tree->editItem(item, 0);
}

void FrameTreeViewWidget::Repaint() {
    // Items are painted on the viewport, so that is the widget to update; the painting happens
    // later, from the event loop.
    m_tree->viewport()->update();
}

void FrameTreeViewWidget::Popup(TreeMenu& menu, TPoint screen) {
    std::unique_ptr<QMenu> shown = MakeMenu(menu);
    // exec blocks until the menu is closed, which keeps the QMenu and its actions alive while an
    // entry's handler runs.
    shown->exec(QPoint(screen.X, screen.Y));
}

}  // namespace verdane
