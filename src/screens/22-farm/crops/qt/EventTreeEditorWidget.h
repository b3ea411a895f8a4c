#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <QWidget>

#include <functional>

class QScrollArea;
class QSplitter;

namespace verdane {

class PanelButtonWidget;
class PopupMenuModel;
class TEventTreeView;
class TFrameDisplay;
class TPanelButton;

// The list of a tree editor: paints the plain list's rows through the canvas and hands it the
// presses, keys and focus. The plain list belongs to the screen and outlives the widget.
class EventTreeWidget : public QWidget {
public:
    EventTreeWidget(TEventTreeView& tree, QWidget* parent);
    ~EventTreeWidget() override;
    TEventTreeView& Tree() const { return m_tree; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TreeChanged();

    TEventTreeView& m_tree;
};

// What the crop and nitrogen tree editors' widget needs of its screen.
struct EventTreeEditorParts {
    TEventTreeView& Tree;
    TPanelButton& NewButton;
    TPanelButton& DeleteButton;
    PopupMenuModel& ListMenu;
    std::function<TFrameDisplay*()> Frame;
    std::function<bool()> PlotVisible;
    int LeftWidth;
    int ToolBarHeight;
    int NewButtonWidth;
    int DeleteButtonWidth;
};

// The widget of a tree editor: at the left the 35-pixel tool bar with the "New" and delete
// buttons above the list, a bevelled splitter, and pnlPlot with the widget of the screen's
// property editor (made while the screen has one). A right press on the list opens the screen's
// list menu at the pointer.
class EventTreeEditorWidget : public FrameDisplayWidget {
public:
    // The parts are read from the view once the widget holds it.
    using PartsOf = EventTreeEditorParts (*)(TViewFrame& view);
    EventTreeEditorWidget(HeldView view, PartsOf partsOf, QWidget* parent);
    ~EventTreeEditorWidget() override;

    void showModel();
    // Before the screen frees its editor.
    void releaseDetail();
    void popupAt(int x, int y);
    FrameDisplayWidget* DetailWidget() const { return m_detail; }

    QSplitter* Splitter1;
    QWidget* pnlLeft;
    PanelButtonWidget* btnNew;
    PanelButtonWidget* btnDelete1;
    QScrollArea* pnlTree;
    EventTreeWidget* TreeView1;
    QWidget* pnlPlot;

private:
    EventTreeEditorParts m_parts;
    FrameDisplayWidget* m_detail = nullptr;
};

}  // namespace verdane
