/*
 * Puts Qt widgets around plain control models. Each constructor gives ControlWidget either a newly
 * made model or a reference to one owned elsewhere, and a typed accessor casts the base's
 * control() back to that model's class. Painting and input are left to the base class, apart from
 * the few Qt events handled here.
 */
#include "controls/SmallPanelWidgets.h"

#include "controls/ControlAlignLayout.h"
#include "controls/model/BevelPanel.h"
#include "controls/model/DragImage.h"
#include "controls/model/PanelFrame.h"
#include "controls/model/SizePanel.h"
#include "controls/model/Splitter.h"

#include <QEnterEvent>
#include <QEvent>

namespace verdane {

PanelFrameWidget::PanelFrameWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TPanelFrame>(), parent),
      m_layout(new ControlAlignLayout(this)) {}

PanelFrameWidget::PanelFrameWidget(TPanelFrame& frame, QWidget* parent)
    : ControlWidget(frame, parent), m_layout(new ControlAlignLayout(this)) {}

TPanelFrame& PanelFrameWidget::Frame() const {
    // The unchecked cast holds because both constructors pass a TPanelFrame.
    return static_cast<TPanelFrame&>(control());
}

void PanelFrameWidget::addChild(QWidget* child) {
    if (child->parentWidget() != this) child->setParent(this);
    m_layout->addWidget(child);
}

bool PanelFrameWidget::event(QEvent* event) {
    // Qt sends LayoutRequest when a layout's contents need arranging again; the frame recalculates
    // its size before the base class sees the event.
    if (event->type() == QEvent::LayoutRequest) Frame().CalcSize();
    return ControlWidget::event(event);
}

SplitterWidget::SplitterWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TSplitter>(), parent) {}

SplitterWidget::SplitterWidget(TSplitter& splitter, QWidget* parent)
    : ControlWidget(splitter, parent) {}

TSplitter& SplitterWidget::Splitter() const {
    return static_cast<TSplitter&>(control());
}

void SplitterWidget::enterEvent(QEnterEvent* event) {
    // The alignment is read on every entry, so a change made since the last one shows in the
    // cursor.
    const PanelAlign align = Splitter().Align();
    if (align == PanelAlign::Left || align == PanelAlign::Right)
        setCursor(Qt::SplitHCursor);
    else if (align == PanelAlign::Top || align == PanelAlign::Bottom)
        setCursor(Qt::SplitVCursor);
    else
        unsetCursor();
    ControlWidget::enterEvent(event);
}

BevelPanelWidget::BevelPanelWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TBevelPanel>(), parent) {}

TBevelPanel& BevelPanelWidget::Panel() const {
    return static_cast<TBevelPanel&>(control());
}

SizePanelWidget::SizePanelWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TSizePanel>(), parent) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

TSizePanel& SizePanelWidget::Panel() const {
    return static_cast<TSizePanel&>(control());
}

DragImageWidget::DragImageWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TDragImage>(), parent) {}

TDragImage& DragImageWidget::Image() const {
    return static_cast<TDragImage&>(control());
}

}  // namespace verdane
