/*
 * Adds an options button with a drop-down menu to the report page and labels the two sub-buttons
 * from the report's groups. It sets no hooks on the page, so its destructor has nothing to undo.
 */
#include "screens/18-herd/qt/FrameStockRecWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "screens/18-herd/FrameStockRec.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameStockRecWidget =
    RegisterFrameWidget<FrameStockRecWidget>(TFrameStockRec::Class());

}  // namespace

FrameStockRecWidget::FrameStockRecWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameStockRec& page = StockRec();
    // Both groups must exist in the report when the widget is built, because the captions are read
    // just once.
    btnPlot().Button().SetCaption(page.FairReport().GetGroups(0).Caption);
    btnTable().Button().SetCaption(page.FairReport().GetGroups(1).Caption);
    m_optionsFrame = MakeToolFrame(pnlToolBar1(), 80);
    m_options = AddToolButton(*m_optionsFrame, ToolButtonLook("Options", 4, 72).DropArrow());
    // The button gets the address of the page's own menu, so the page has to outlive any use of
    // the button.
    m_options->Button().SetPopupMenu(&page.mnuOptions());
}

FrameStockRecWidget::~FrameStockRecWidget() = default;

TFrameStockRec& FrameStockRecWidget::StockRec() const {
    return static_cast<TFrameStockRec&>(View());
}

}  // namespace verdane
