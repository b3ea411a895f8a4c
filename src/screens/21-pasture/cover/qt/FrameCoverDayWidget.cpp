#include "screens/21-pasture/cover/qt/FrameCoverDayWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "screens/21-pasture/cover/FrameCoverDay.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameCoverDayWidget =
    RegisterFrameWidget<FrameCoverDayWidget>(TFrameCoverDay::Class());

}  // namespace

FrameCoverDayWidget::FrameCoverDayWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCoverDay& page = CoverDay();
    m_frame = MakeToolFrame(pnlToolBar1(), 344);
    m_new = AddToolButton(*m_frame, ToolButtonLook("New Paddock", 4, 96));
    m_new->Button().SetHint("New Paddock");
    m_new->Button().OnClick = [this](TPanelButton&) { CoverDay().btnNewClick(); };
    m_delete = AddToolButton(*m_frame, ToolButtonLook("Delete Paddock", 104, 104));
    m_delete->Button().SetHint("Delete Paddock");
    m_delete->Button().OnClick = [this](TPanelButton&) { CoverDay().btnDeleteClick(); };
    m_covers = AddToolButton(*m_frame, ToolButtonLook("Covers", 212, 64).DropArrow());
    m_covers->Button().SetPopupMenu(&page.CoversMenu());
    m_units = AddToolButton(*m_frame, ToolButtonLook(page.UnitsCaption(), 280, 60).DropArrow());
    m_units->Button().SetPopupMenu(&page.UnitsMenu());
    page.OnRefreshed = [this] { showToolBar(); };
    showToolBar();
}

FrameCoverDayWidget::~FrameCoverDayWidget() {
    CoverDay().OnRefreshed = nullptr;
}

TFrameCoverDay& FrameCoverDayWidget::CoverDay() const {
    return static_cast<TFrameCoverDay&>(View());
}

void FrameCoverDayWidget::showToolBar() {
    const TFrameCoverDay& page = CoverDay();
    m_delete->Button().SetEnabled(page.DeleteEnabled());
    m_units->Button().SetCaption(page.UnitsCaption());
}

}  // namespace verdane
