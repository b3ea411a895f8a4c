/*
 * Fills the client area with the widget of the plan's seasons view, after hiding the grid and
 * header that the report widget brings along.
 */
#include "screens/23-financial/qt/FrameExpensePlanWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "screens/23-financial/FrameExpensePlan.h"
#include "screens/23-financial/FrameExpenseYears.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameExpensePlanWidgetClass =
    RegisterFrameWidget<FrameExpensePlanWidget>(TFrameExpensePlan::Class());

}  // namespace

FrameExpensePlanWidget::FrameExpensePlanWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    FairReport().hide();
    pnlHeader().hide();
    m_years = MakeBorrowingFrameWidget(Plan().Years(), &pnlDisplayBack());
    // A Qt widget has one layout at a time, so an align layout already on the panel is reused.
    auto* layout = dynamic_cast<ControlAlignLayout*>(pnlDisplayBack().layout());
    if (!layout) layout = new ControlAlignLayout(&pnlDisplayBack());
    layout->addWidget(m_years);
    layout->setAlign(m_years, PanelAlign::Client);
    // Qt does not show a child by itself when its parent is already visible.
    m_years->show();
}

TFrameExpensePlan& FrameExpensePlanWidget::Plan() const {
    return static_cast<TFrameExpensePlan&>(View());
}

}  // namespace verdane
