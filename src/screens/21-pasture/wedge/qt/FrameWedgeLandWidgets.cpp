// The widgets of the feed wedge's cover, paddock, paddock list and cover measurement tables: the
// report widget over each view's grid, with the tool bar or button strip each view has.
#include "screens/21-pasture/wedge/qt/FrameWedgeLandWidgets.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QEvent>
#include <QLabel>

namespace verdane {

namespace {

// Lets two view classes share one widget class that differs only in its hint. The hint comes from
// the view class's static ToolBarHint, and each instantiation is a plain function whose address
// can be registered.
template <class TView>
FrameDisplayWidget* makeSortableWedgeWidget(HeldView view, QWidget* parent) {
    return new FrameWedgeSortableWidget(std::move(view), TView::ToolBarHint(), parent);
}

[[maybe_unused]] const TFrameDisplayClass& wedgeCoverWidget =
    RegisterFrameWidget<FrameWedgeCoverWidget>(TFrameWedgeCover::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgePaddockListWidget = RegisterFrameWidget(
    TFrameWedgePaddockList::Class(), &makeSortableWedgeWidget<TFrameWedgePaddockList>);
[[maybe_unused]] const TFrameDisplayClass& coverMeasurementWidget = RegisterFrameWidget(
    TFrameCoverMeasurement::Class(), &makeSortableWedgeWidget<TFrameCoverMeasurement>);
[[maybe_unused]] const TFrameDisplayClass& wedgePaddocksWidget =
    RegisterFrameWidget<FrameWedgePaddocksWidget>(TFrameWedgePaddocks::Class());

constexpr int WedgeUnitsButtonWidth = 80;
constexpr int WedgeIncludeButtonWidth = 80;
constexpr int WedgePaddockStripHeight = 28;

}  // namespace

// ---- Cover entry ----

FrameWedgeCoverWidget::FrameWedgeCoverWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameWedgeCover& page = Page();
    // The width is 80 + 80 + 10 = 170. The units button covers 4 to 84 and the include button 86
    // to 166, which leaves a gap of 2 between them and 4 at each end. Changing a button width
    // moves the rest along, as the positions are derived from the constants.
    PanelFrameWidget& frame =
        *MakeToolFrame(pnlToolBar1(), WedgeUnitsButtonWidth + WedgeIncludeButtonWidth + 10);
    m_units = AddToolButton(frame, page.btnUnits(), ToolButtonLook("", 4, WedgeUnitsButtonWidth));
    m_include =
        AddToolButton(frame, page.btnInclude(),
                      ToolButtonLook("", 6 + WedgeUnitsButtonWidth, WedgeIncludeButtonWidth));
}

FrameWedgeCoverWidget::~FrameWedgeCoverWidget() = default;

TFrameWedgeCover& FrameWedgeCoverWidget::Page() const {
    // Unchecked, so it is valid only for the view type the constructor asks for.
    return static_cast<TFrameWedgeCover&>(View());
}

// ---- Sortable tables ----

FrameWedgeSortableWidget::FrameWedgeSortableWidget(HeldView view, const char* hint, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    // In a frame of its own, which the bar's layout places right of the Print button's.
    m_hint = new QLabel(hint);
    // The label was made without a parent because its size hint is needed before the frame can be
    // made. A hint 120 wide gives a frame of 136, and the label, placed at 8 with a width of 128,
    // ends exactly at the frame's right edge.
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), m_hint->sizeHint().width() + 16);
    // From here the frame owns the label. setParent also hides a widget, which is why show is
    // called after the geometry is set.
    m_hint->setParent(&frame);
    m_hint->setGeometry(8, 3, m_hint->sizeHint().width() + 8, 24);
    m_hint->show();
}

FrameWedgeSortableWidget::~FrameWedgeSortableWidget() = default;

// ---- A block's paddocks ----

FrameWedgePaddocksWidget::FrameWedgePaddocksWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameWedgePaddocks& page = Page();
    // The button strip below takes the place of the first tool bar.
    pnlToolBar1().Panel().SetVisible(false);
    m_menu = new PanelWidget(&PanelFrame());
    // The strip is aligned to the top at a set height, so its width follows from PanelFrame; the
    // buttons in it are placed by FrameResize.
    m_menu->Panel().SetAlign(PanelAlign::Top);
    m_menu->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_menu->Panel().SetHeight(WedgePaddockStripHeight);
    PanelFrame().addChild(m_menu);
    m_add = new PanelButtonWidget(page.btnAdd(), m_menu);
    m_delete = new PanelButtonWidget(page.btnDelete(), m_menu);
    m_moveUp = new PanelButtonWidget(page.btnMoveUp(), m_menu);
    m_moveDown = new PanelButtonWidget(page.btnMoveDown(), m_menu);
    for (PanelButtonWidget* button : {m_add, m_delete, m_moveUp, m_moveDown}) {
        button->setToolTip(QString::fromStdString(button->Button().Hint()));
        button->show();
    }
    // The strip is resized by its parent's alignment, so the buttons follow the strip's own resize
    // events rather than this widget's. The direct FrameResize call places them for the size the
    // strip already has.
    m_menu->installEventFilter(this);
    FrameResize();
}

FrameWedgePaddocksWidget::~FrameWedgePaddocksWidget() {
    // The strip is deleted later, with the base part, and must not send events here once this
    // class's part is gone.
    m_menu->removeEventFilter(this);
}

TFrameWedgePaddocks& FrameWedgePaddocksWidget::Page() const {
    return static_cast<TFrameWedgePaddocks&>(View());
}

bool FrameWedgePaddocksWidget::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed; it goes on to the base filter, so the strip still handles its
    // own resize.
    if (watched == m_menu && event->type() == QEvent::Resize) FrameResize();
    return FrameReportWidget::eventFilter(watched, event);
}

// Delete takes what the integer division leaves over, so the four buttons fill the strip without a
// gap. For a width of 203 a quarter is 50: Add covers 0 to 50, Delete 50 to 103, Move Up 103 to
// 153 and Move Down 153 to 203. The strip height of 28 gives buttons 24 high with 2 free above and
// below.
void FrameWedgePaddocksWidget::FrameResize() {
    const int width = m_menu->width();
    const int height = m_menu->height() - 4;
    const int quarter = width / 4;
    m_add->setGeometry(0, 2, quarter, height);
    m_moveDown->setGeometry(width - quarter, 2, quarter, height);
    m_moveUp->setGeometry(width - 2 * quarter, 2, quarter, height);
    m_delete->setGeometry(quarter, 2, width - 3 * quarter, height);
}

}  // namespace verdane
