#include "screens/23-financial/qt/FrameStatementWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/23-financial/StatementGrid.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

constexpr int statementButtonWidth = 100;

// Every statement screen, whichever derived class, shows in this widget.
[[maybe_unused]] const TFrameDisplayClass& frameStatementWidget =
    RegisterFrameWidget<FrameStatementWidget>(TFrameStatement::Class());

// A drop-down button of the tool bar's frame, left-aligned after the ones before it.
PanelButtonWidget* addStatementButton(PanelFrameWidget& frame, TPanelButton& button, int left) {
    auto* widget = new PanelButtonWidget(button, &frame);
    button.SetAlign(PanelAlign::Left);
    button.SetBounds(left, 1, statementButtonWidth, 28);
    button.SetArrow(true);
    button.SetArrowStyle(TArrowStyle::asMini);
    button.SetArrowDir(TArrowDir::adDown);
    button.SetArrowPos(TArrowPos::apRight);
    frame.addChild(widget);
    return widget;
}

}  // namespace

FrameStatementWidget::FrameStatementWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameStatement& statement = Statement();
    PanelFrameWidget& frame = pnlButtons11();
    int left = 1 + statementButtonWidth;
    m_sharing = addStatementButton(frame, statement.btnSharing(), left);
    left += statementButtonWidth;
    if (TPanelButton* denom = statement.btnDenom()) m_denom = addStatementButton(frame, *denom, left);
}

FrameStatementWidget::~FrameStatementWidget() = default;

TFrameStatement& FrameStatementWidget::Statement() const {
    return static_cast<TFrameStatement&>(View());
}

void FrameStatementWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    for (PanelButtonWidget* button : {m_sharing, m_denom})
        if (button != nullptr) button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
