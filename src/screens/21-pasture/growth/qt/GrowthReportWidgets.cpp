/*
 * Builds the tool-bar buttons of three pasture growth report screens and ties them to the views
 * behind them. The constructors add the buttons to tool frames; presses are passed on to the view,
 * which keeps the state, and two of the views call back through std::function hooks when colours
 * or a caption must follow. Those hooks capture the widget, so the destructors clear them before
 * the widget goes. The registrations at the top pair the view classes with their widgets while the
 * program's static objects are set up.
 */
#include "screens/21-pasture/growth/qt/GrowthReportWidgets.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/21-pasture/growth/FrameNetGrowth1.h"
#include "screens/21-pasture/growth/FrameNetGrowth2.h"
#include "screens/21-pasture/growth/FramePastureHistory.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

// The reference is never read; its initialiser runs the registration, and without it this view
// class would not be paired with its widget here.
[[maybe_unused]] const TFrameDisplayClass& frameNetGrowth1Widget =
    RegisterFrameWidget<FrameNetGrowth1Widget>(TFrameNetGrowth1::Class());
[[maybe_unused]] const TFrameDisplayClass& frameNetGrowth2Widget =
    RegisterFrameWidget<FrameNetGrowth2Widget>(TFrameNetGrowth2::Class());
[[maybe_unused]] const TFrameDisplayClass& framePastureHistoryWidget =
    RegisterFrameWidget<FramePastureHistoryWidget>(TFramePastureHistory::Class());

const char* const NetGrowthButtonCaptions[] = {"Potential", "Losses", "Net", "Table"};

}  // namespace

FrameNetGrowth1Widget::FrameNetGrowth1Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), 100);
    m_denom = AddToolButton(frame, ToolButtonLook(TFrameNetGrowth1::DenomCaption, 4, 90));
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    // The buttons adjoin: with 88 as both step and width, their left edges are 1, 89, 177 and 265.
    // The loop index is also the group number given to the view.
    for (int g = 0; g < 4; ++g) {
        m_groups[static_cast<std::size_t>(g)] =
            AddToolButton(sub, ToolButtonLook(NetGrowthButtonCaptions[g], 1 + 88 * g, 88, 1, 22)
                                   .Aligned(PanelAlign::Left)
                                   .Radio());
        m_groups[static_cast<std::size_t>(g)]->Button().OnClick = [this, g](TPanelButton&) {
            // subButtonsChanged sets the flag while it moves the down states, so a click raised by
            // that syncing does not press a group in the view again.
            if (m_isSyncingGroups) return;
            NetGrowth().PressSubButton(g);
            subButtonsChanged();
        };
    }
    // The report view's own two buttons give way to the four.
    btnPlot().hide();
    btnTable().hide();
    NetGrowth().OnRefreshColor = [this] { applyButtonColors(); };
    // A virtual call made in the base constructor cannot reach this class's override, so the first
    // sync is made here, once the four buttons exist.
    subButtonsChanged();
}

FrameNetGrowth1Widget::~FrameNetGrowth1Widget() {
    NetGrowth().OnRefreshColor = nullptr;
}

// The cast is not checked at run time; it relies on the widget being made for the view class it is
// registered with.
TFrameNetGrowth1& FrameNetGrowth1Widget::NetGrowth() const {
    return static_cast<TFrameNetGrowth1&>(View());
}

void FrameNetGrowth1Widget::applyButtonColors() {
    const TVerdanePalette& palette = NetGrowth().Palette();
    for (PanelButtonWidget* button : m_groups) {
        if (button == nullptr) continue;
        button->Button().SetColor(palette.Button.Face());
        button->Button().SetDownColor(palette.ButtonDown.Face());
    }
    if (m_denom != nullptr) m_denom->Button().SetColor(palette.Button.Face());
}

void FrameNetGrowth1Widget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    // The fourth slot is filled last, so null here means the buttons are not all made yet and
    // there is nothing to sync.
    if (m_groups[3] == nullptr) return;
    // Hidden after the base call, so whatever that call did with the two, they stay out of the way
    // of the four.
    btnPlot().hide();
    btnTable().hide();
    pnlToolBar2().Panel().SetVisible(!NetGrowth().Faded());
    m_isSyncingGroups = true;
    // The view decides which button is down. A pressed number outside 0 to 3 would leave all four
    // up.
    for (int g = 0; g < 4; ++g)
        m_groups[static_cast<std::size_t>(g)]->Button().SetDown(g == NetGrowth().PressedButton());
    m_isSyncingGroups = false;
    arrangeBars();
}

FrameNetGrowth2Widget::FrameNetGrowth2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameNetGrowth2& diagnostic = Diagnostic();
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), 110);
    m_denom = AddToolButton(frame, ToolButtonLook(diagnostic.DenomButtonCaption(), 4, 100));
    m_denom->Button().SetArrow(true);
    m_denom->Button().SetPopupMenu(&diagnostic.mnuDenom());
    m_denom->Button().OnClick = [this](TPanelButton&) { Diagnostic().btnDenomClick(); };
    // The view calls this when its area basis changes its wording, so the caption follows the view
    // instead of being set by the click.
    diagnostic.OnDenomShown = [this] {
        m_denom->Button().SetCaption(Diagnostic().DenomButtonCaption());
    };
}

FrameNetGrowth2Widget::~FrameNetGrowth2Widget() {
    // The base part, which holds the view, is destroyed after this body, so the view can still be
    // reached here.
    Diagnostic().OnDenomShown = nullptr;
}

TFrameNetGrowth2& FrameNetGrowth2Widget::Diagnostic() const {
    return static_cast<TFrameNetGrowth2&>(View());
}

FramePastureHistoryWidget::FramePastureHistoryWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), 80);
    m_library = AddToolButton(frame, ToolButtonLook("Add...", 4, 72));
    m_library->setToolTip("Add pasture growth curves to display");
    m_library->Button().OnClick = [this](TPanelButton&) { History().btnLibraryClick(); };
}

FramePastureHistoryWidget::~FramePastureHistoryWidget() = default;

TFramePastureHistory& FramePastureHistoryWidget::History() const {
    return static_cast<TFramePastureHistory&>(View());
}

}  // namespace verdane
