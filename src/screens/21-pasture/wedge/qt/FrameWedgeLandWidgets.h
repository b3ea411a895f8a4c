#pragma once

#include "shell/qt/FrameReportWidget.h"

class QLabel;

namespace verdane {

class PanelButtonWidget;
class PanelWidget;
class TFrameWedgeCover;
class TFrameWedgePaddocks;

// The farm walk of a cover point: the tool bar's units and include buttons over the grid.
class FrameWedgeCoverWidget : public FrameReportWidget {
public:
    // The view must be a TFrameWedgeCover.
    explicit FrameWedgeCoverWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeCoverWidget() override;

    TFrameWedgeCover& Page() const;
    PanelButtonWidget& btnUnits() const { return *m_units; }
    PanelButtonWidget& btnInclude() const { return *m_include; }

private:
    PanelButtonWidget* m_units = nullptr;
    PanelButtonWidget* m_include = nullptr;
};

// A sortable table whose tool bar says how to sort it (the paddock list, the cover measurements).
class FrameWedgeSortableWidget : public FrameReportWidget {
public:
    FrameWedgeSortableWidget(HeldView view, const char* hint, QWidget* parent = nullptr);
    ~FrameWedgeSortableWidget() override;

    QLabel& SortHint() const { return *m_hint; }

private:
    QLabel* m_hint = nullptr;
};

// A block's paddock table under its button strip: Add, Delete, Move Up and Move Down, of which
// Add and the moves each take a quarter of the strip and Delete the rest. No first tool bar.
class FrameWedgePaddocksWidget : public FrameReportWidget {
public:
    // The view must be a TFrameWedgePaddocks.
    explicit FrameWedgePaddocksWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgePaddocksWidget() override;

    TFrameWedgePaddocks& Page() const;
    PanelWidget& pnlMenu() const { return *m_menu; }
    PanelButtonWidget& btnAdd() const { return *m_add; }
    PanelButtonWidget& btnDelete() const { return *m_delete; }
    PanelButtonWidget& btnMoveUp() const { return *m_moveUp; }
    PanelButtonWidget& btnMoveDown() const { return *m_moveDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FrameResize();

    PanelWidget* m_menu = nullptr;
    PanelButtonWidget* m_add = nullptr;
    PanelButtonWidget* m_delete = nullptr;
    PanelButtonWidget* m_moveUp = nullptr;
    PanelButtonWidget* m_moveDown = nullptr;
};

}  // namespace verdane
