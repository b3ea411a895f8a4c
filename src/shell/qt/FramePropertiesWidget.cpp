/*
 * Nests the panels of a properties screen inside the display panel: the view's own back panel, a
 * front panel filling it, and in that a hidden tool bar above the area for fields. Colours come
 * down through applyColors, and the widget's width goes up to the view on each resize. The back
 * panel's model is the view's, whereas the inner panels are made here.
 */
#include "shell/qt/FramePropertiesWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"

#include <QPalette>
#include <QResizeEvent>
#include <QStyle>

namespace verdane {

namespace {

// Adds the panel to the given layout itself, so calls must follow the intended stacking order.
PanelWidget* makePropertiesPanel(QWidget* parent, ControlAlignLayout& layout, PanelAlign align,
                                 int height, bool isVisible) {
    auto* panel = new PanelWidget(parent);
    TCustomPanel& face = panel->Panel();
    face.SetAlign(align);
    face.SetBevelOuter(TPanelBevel::bvNone);
    face.SetHeight(height);
    face.SetVisible(isVisible);
    layout.addWidget(panel);
    return panel;
}

void fillWith(QWidget& widget, TColor color) {
    const TColor rgb = ColorToRGB(color);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

FramePropertiesWidget::FramePropertiesWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    // The height comes from the current Qt style, so caption buttons match the platform's title
    // bar.
    SetCaptionButtonHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    m_back = new ControlWidget(View().PanelBack(), &pnlDisplayBack());
    auto* backLayout = new ControlAlignLayout(m_back);
    m_front = makePropertiesPanel(m_back, *backLayout, PanelAlign::Client, 0, true);
    auto* frontLayout = new ControlAlignLayout(m_front);
    m_toolBar3 = makePropertiesPanel(m_front, *frontLayout, PanelAlign::Top, 24, false);
    m_frame1 = makePropertiesPanel(m_front, *frontLayout, PanelAlign::Client, 0, true);
    m_back->show();
}

// Left to Qt, the child would be deleted only in QWidget's destructor, after this class's part is
// gone. The inner panels are its children and go with it.
FramePropertiesWidget::~FramePropertiesWidget() {
    // The back panel belongs to the view, which outlives this body.
    delete m_back;
}

TFrameProperties& FramePropertiesWidget::View() const {
    return static_cast<TFrameProperties&>(FrameDisplayWidget::View());
}

void FramePropertiesWidget::applyColors(const TVerdanePalette& palette) {
    FrameDisplayWidget::applyColors(palette);
    // Must follow the base call, which has just painted the same surfaces in the background
    // colour.
    pnlDisplayBack().Panel().SetColor(palette.Properties.Face());
    fillWith(*this, palette.Properties.Face());
}

void FramePropertiesWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    View().SetViewWidth(width());
}

}  // namespace verdane
