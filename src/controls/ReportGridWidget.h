#pragma once

#include "grid/GridHost.h"

#include <QTabBar>
#include <QWidget>

#include <memory>

class QScrollBar;

namespace verdane {

class RAdudIvaruv;
class RAdudIvaruvEdit;
class TFairDateForm;
class TFairDateForm1;
class TFairListForm;
class TPaintPanel;

// The tab strip of tab paging: a tab bar whose tabs the grid draws.
class TFairTabControl : public QTabBar {
public:
    TFairTabControl(RAdudIvaruv& grid, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RAdudIvaruv& m_grid;
};

// The report grid as a control. It owns the plain grid and is its host: a paint panel on the
// client area paints the grid through the canvas, a vertical scroll bar on the panel and the tab
// strip follow the grid's state, and Qt's keys, mouse, wheel and focus reach the grid as input
// structs. Tab is the grid's unless its TabAction is taBlur, when it moves the focus on. It gives
// the grid its in-place editor (on the paint panel) and its three drop-downs, which the grid owns.
class ReportGridWidget : public QWidget, private ReportGridHost {
public:
    explicit ReportGridWidget(QWidget* parent = nullptr);
    // Hosts a grid that another object owns (a dialog's model half). The grid must outlive the
    // widget; when the widget goes, the grid frees the editor and drop-downs it was given and is
    // headless again.
    explicit ReportGridWidget(RAdudIvaruv& grid, QWidget* parent = nullptr);
    ~ReportGridWidget() override;

    RAdudIvaruv& grid() { return *m_grid; }
    TPaintPanel& paintPanel() { return *m_panel; }
    QScrollBar& scrollBar() { return *m_scrollBar; }
    TFairTabControl& tabControl() { return *m_tabs; }
    RAdudIvaruvEdit& editor() { return *m_editor; }
    TFairListForm& listForm() { return *m_listForm; }
    TFairDateForm& dateForm() { return *m_dateForm; }
    TFairDateForm1& dateForm1() { return *m_dateForm1; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RequestRepaint() override;
    void RepaintRect(const TRect& rect) override;
    bool HasFocus() const override;
    bool CanFocus() const override;
    void TakeFocus() override;
    void BringToFront() override;
    TPoint PaintPanelOrigin() const override;
    void SetPaintColor(TColor color) override;
    void PagingChanged() override;
    void TabsChanged() override;
    void ScrollBarChanged() override;
    void SetSplitCursor(bool isSplit) override;

    // Gives the grid its editor and drop-downs and becomes its host.
    void attachGrid();
    // Places the tab strip and the paint panel and tells the grid the panel's size.
    void layoutChildren();

    // Empty when the grid is another's.
    std::unique_ptr<RAdudIvaruv> m_ownedGrid;
    RAdudIvaruv* m_grid;
    TPaintPanel* m_panel = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    TFairTabControl* m_tabs = nullptr;
    // Owned by the grid.
    RAdudIvaruvEdit* m_editor = nullptr;
    TFairListForm* m_listForm = nullptr;
    TFairDateForm* m_dateForm = nullptr;
    TFairDateForm1* m_dateForm1 = nullptr;
    // While the grid's state is copied into the bar or the tabs, their signals are not the user's.
    bool m_isSyncing = false;
};

}  // namespace verdane
