/*
 * Adds a state and a month drop-down to the report's first tool bar and keeps their captions in
 * step with the page. The page owns the menus and works out the captions; when it signals
 * OnToolBarChanged, showBars copies the captions onto the buttons.
 */
#include "screens/20-dairy/qt/FrameZevareReportWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "screens/20-dairy/FrameZevareReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

// Every member of the family takes this widget: the registry walks to the base.
[[maybe_unused]] const TFrameDisplayClass& frameZevareReportWidget =
    RegisterFrameWidget<FrameZevareReportWidget>(TFrameZevareReport::Class());

}  // namespace

FrameZevareReportWidget::FrameZevareReportWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameZevareReport& page = Page();
    PanelFrameWidget* choices = MakeToolFrame(pnlToolBar1(), 240);
    // The state button spans 4 to 84 and the month button 88 to 228, inside the frame's 240. Both
    // starting captions are replaced by showBars below.
    m_state = AddToolButton(*choices, ToolButtonLook("Dry", 4, 80).DropArrow());
    m_state->Button().SetPopupMenu(&page.mnuState());
    m_month = AddToolButton(*choices, ToolButtonLook("", 88, 140).DropArrow());
    m_month->Button().SetPopupMenu(&page.mnuMonth());
    page.OnToolBarChanged = [this] { showBars(); };
    showBars();
}

FrameZevareReportWidget::~FrameZevareReportWidget() {
    Page().OnToolBarChanged = nullptr;
}

TFrameZevareReport& FrameZevareReportWidget::Page() const {
    return static_cast<TFrameZevareReport&>(View());
}

void FrameZevareReportWidget::showBars() {
    // The month button is made last, so once it exists the state button does too.
    if (m_month == nullptr) return;
    m_state->Button().SetCaption(Page().StateCaption());
    m_month->Button().SetCaption(Page().MonthCaption());
}

}  // namespace verdane
