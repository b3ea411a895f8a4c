/*
 * Adds one or two drop-down buttons, owned by the statement model, to the report widget's tool bar
 * and gives them the palette's button colour. The constructor places them from left to right. The
 * second exists only where the model returns a denominator button, so its pointer may stay null
 * for the life of the widget.
 */
#include "screens/23-financial/qt/FrameStatementWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/23-financial/StatementGrid.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

constexpr int StatementButtonWidth = 100;

// Every statement screen, whichever derived class, shows in this widget.
[[maybe_unused]] const TFrameDisplayClass& frameStatementWidget =
    RegisterFrameWidget<FrameStatementWidget>(TFrameStatement::Class());

}  // namespace

FrameStatementWidget::FrameStatementWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameStatement& statement = Statement();
    PanelFrameWidget& frame = pnlButtons11();
    // The first 100 pixels after a margin of 1 are left to the Print button, so the sharing button
    // starts at 101 and the denominator button at 201.
    int left = 1 + StatementButtonWidth;
    m_sharing = AddToolButton(frame, statement.btnSharing(),
                              ToolButtonLook("", left, StatementButtonWidth, 1, 28)
                                  .Aligned(PanelAlign::Left)
                                  .DropArrow());
    left += StatementButtonWidth;
    if (TPanelButton* denom = statement.btnDenom())
        m_denom = AddToolButton(frame, *denom,
                                ToolButtonLook("", left, StatementButtonWidth, 1, 28)
                                    .Aligned(PanelAlign::Left)
                                    .DropArrow());
}

FrameStatementWidget::~FrameStatementWidget() = default;

TFrameStatement& FrameStatementWidget::Statement() const {
    // The cast is unchecked and relies on the constructor having been given the right kind of
    // view.
    return static_cast<TFrameStatement&>(View());
}

void FrameStatementWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // The null test is for screens without a denominator button. The colour is set on the model's
    // button, which the widget shows.
    for (PanelButtonWidget* button : {m_sharing, m_denom})
        if (button != nullptr) button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
