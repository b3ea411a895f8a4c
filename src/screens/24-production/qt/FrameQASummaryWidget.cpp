/*
 * Gives the report widget four sub-tool bar buttons, two inherited and two added, and binds them
 * by index to the groups of a TFrameQASummary. A press sends the index to the summary; the summary
 * answers through OnSubButtonsChanged, and subButtonsChanged then sets captions, the pressed
 * button and the bar's visibility.
 */
#include "screens/24-production/qt/FrameQASummaryWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "screens/24-production/FrameQASummary.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameQASummaryWidget =
    RegisterFrameWidget<FrameQASummaryWidget>(TFrameQASummary::Class());

}  // namespace

FrameQASummaryWidget::FrameQASummaryWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    // The first two slots borrow the base widget's buttons; their handlers are replaced below.
    m_buttons[0] = &btnPlot();
    m_buttons[1] = &btnTable();
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    m_buttons[2] = AddToolButton(
        sub, ToolButtonLook("btn2", 177, 88, 1, 22).Aligned(PanelAlign::Left).Radio());
    m_buttons[3] = AddToolButton(
        sub, ToolButtonLook("btn3", 265, 88, 1, 22).Aligned(PanelAlign::Left).Radio());
    // The index is captured by value, so each handler keeps its own number.
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->Button().OnClick = [this, i](TPanelButton&) {
            if (!m_isShowing) Summary().ClickSubButtonIndex(i);
        };
    Summary().OnSubButtonsChanged = [this] { subButtonsChanged(); };
    subButtonsChanged();
}

FrameQASummaryWidget::~FrameQASummaryWidget() {
    Summary().OnSubButtonsChanged = nullptr;
}

TFrameQASummary& FrameQASummaryWidget::Summary() const {
    return static_cast<TFrameQASummary&>(View());
}

void FrameQASummaryWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // Slots 0 and 1 are the base widget's buttons, so only the two added here are coloured. They
    // may not exist yet.
    for (int i = 2; i < 4; ++i) {
        if (m_buttons[i] == nullptr) continue;
        m_buttons[i]->Button().SetColor(palette.Button.Face());
        m_buttons[i]->Button().SetDownColor(palette.ButtonDown.Face());
    }
}

void FrameQASummaryWidget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    // Slot 3 is filled last, so a value there means that all four can be used.
    if (m_buttons[3] == nullptr) return;
    const TFrameQASummary& summary = Summary();
    // Changing the buttons from code must not count as a press, so the click handlers ignore
    // anything raised in this loop.
    m_isShowing = true;
    for (int i = 0; i < 4; ++i) {
        m_buttons[i]->Button().SetCaption(summary.SubButtonCaption(i));
        m_buttons[i]->Button().SetDown(summary.SubButtonDown() == i);
    }
    m_isShowing = false;
    pnlToolBar2().Panel().SetVisible(summary.SubButtonsShown());
    // Runs after the visibility is set, so that the bars are arranged for the new state.
    arrangeBars();
}

}  // namespace verdane
