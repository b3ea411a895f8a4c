/*
 * Builds the tool bars of the greenhouse gas page over button models that belong to the view, so
 * the widgets show what the view sets. The view reports a tool bar change through
 * OnToolBarChanged, and subButtonsChanged then presses the button of the report's selected group
 * and shows or hides the second bar. That callback holds a pointer to this widget, so it is set
 * once the buttons exist and removed in the destructor.
 */
#include "screens/25-environment/qt/FrameGHG2Widget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "grid/cFairReport.h"
#include "screens/25-environment/FrameGHG2.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameGHG2Widget =
    RegisterFrameWidget<FrameGHG2Widget>(TFrameGHG2::Class());

constexpr int GHGPrintButtonWidth = 100;

}  // namespace

FrameGHG2Widget::FrameGHG2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameGHG2& ghg = GHG();
    PanelFrameWidget& frame = pnlButtons11();
    // The two buttons follow the Print button's 100 pixels: this one starts at 101, the units
    // button at 201.
    m_denom = AddToolButton(frame, ghg.btnDenom(),
                            ToolButtonLook("", 1 + GHGPrintButtonWidth, 100, 1, 28)
                                .Aligned(PanelAlign::Left)
                                .DropArrow());
    m_units = AddToolButton(frame, ghg.btnUnits(),
                            ToolButtonLook("", 1 + GHGPrintButtonWidth + 100, 100, 1, 28)
                                .Aligned(PanelAlign::Left)
                                .DropArrow());
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    // Each page button starts where the one before it ended, since the models differ in width:
    // after one of 60 pixels, the next starts at 61.
    int left = 1;
    for (int g = 0; g < TFrameGHG2::GroupCount; ++g) {
        TPanelButton& model = ghg.PageButton(g);
        m_pages[static_cast<std::size_t>(g)] = AddToolButton(
            sub, model,
            ToolButtonLook("", left, model.Width(), 1, 22).Aligned(PanelAlign::Left).Radio());
        left += model.Width();
    }
    btnPlot().hide();
    btnTable().hide();
    ghg.OnToolBarChanged = [this] { subButtonsChanged(); };
    subButtonsChanged();
}

FrameGHG2Widget::~FrameGHG2Widget() {
    // The view may outlive the widget, and its callback would then call into a destroyed object.
    GHG().OnToolBarChanged = nullptr;
}

TFrameGHG2& FrameGHG2Widget::GHG() const {
    return static_cast<TFrameGHG2&>(View());
}

void FrameGHG2Widget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    // The last page button is added last; until it exists the loop below would meet null entries.
    if (m_pages.back() == nullptr) return;
    // Hidden again after the base call, so they end hidden whatever the base did to them.
    btnPlot().hide();
    btnTable().hide();
    // The base's own radio buttons share the bar: the page buttons follow the view's group.
    const int selected = GHG().FairReport().SelGroup();
    for (int g = 0; g < TFrameGHG2::GroupCount; ++g) PageButton(g).Button().SetDown(g == selected);
    pnlToolBar2().Panel().SetVisible(!GHG().Faded());
    // Comes last, when the visibility of the buttons and the bar is settled.
    arrangeBars();
}

void FrameGHG2Widget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    for (PanelButtonWidget* button : m_pages) {
        if (button == nullptr) continue;
        button->Button().SetColor(palette.Button.Face());
        button->Button().SetDownColor(palette.ButtonDown.Face());
    }
    for (PanelButtonWidget* button : {m_denom, m_units})
        if (button != nullptr) button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
