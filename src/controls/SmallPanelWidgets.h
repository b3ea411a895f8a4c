#pragma once

#include "controls/ControlWidget.h"

namespace verdane {

class TBevelPanel;
class TDragImage;
class TPanelFrame;
class TSizePanel;
class TSplitter;
class ControlAlignLayout;

// A panel frame: its children sit in an align layout, and it sizes itself to them whenever
// they show, hide, resize or re-align.
class PanelFrameWidget : public ControlWidget {
public:
    explicit PanelFrameWidget(QWidget* parent = nullptr);
    // A frame owned elsewhere (a window's plain half), which must outlive the widget.
    explicit PanelFrameWidget(TPanelFrame& frame, QWidget* parent = nullptr);
    TPanelFrame& Frame() const;
    // Adds a child to the frame's align layout.
    void addChild(QWidget* child);

protected:
    bool event(QEvent* event) override;

private:
    ControlAlignLayout* m_layout;
};

// A splitter; the split cursor follows its alignment.
class SplitterWidget : public ControlWidget {
public:
    explicit SplitterWidget(QWidget* parent = nullptr);
    // A splitter owned elsewhere, which must outlive the widget.
    explicit SplitterWidget(TSplitter& splitter, QWidget* parent = nullptr);
    TSplitter& Splitter() const;

protected:
    void enterEvent(QEnterEvent* event) override;
};

class BevelPanelWidget : public ControlWidget {
public:
    explicit BevelPanelWidget(QWidget* parent = nullptr);
    TBevelPanel& Panel() const;
};

// Resizes its top-level window from its corner.
class SizePanelWidget : public ControlWidget {
public:
    explicit SizePanelWidget(QWidget* parent = nullptr);
    TSizePanel& Panel() const;
};

// Moves its top-level window when dragged.
class DragImageWidget : public ControlWidget {
public:
    explicit DragImageWidget(QWidget* parent = nullptr);
    TDragImage& Image() const;
};

}  // namespace verdane
