/*
 * Builds the widgets for the printable feed wedge reports and the diagnostics page, and registers
 * a widget class for each view class during static initialisation. The report widget hosts two
 * borrowed day widgets on a panel of its own and splits the height between them whenever that
 * panel is resized or the view asks for a layout. The diagnostics widget makes one card widget per
 * card of the page and redraws them when the page reports a change. Both hang callbacks that
 * capture `this` on their view, so both destructors clear them.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeReportWidgets.h"

#include "controls/ControlAlignLayout.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelFrame.h"
#include "screens/21-pasture/wedge/FrameWedgeDaily.h"
#include "screens/21-pasture/wedge/FrameWedgeDiagnostic.h"
#include "screens/21-pasture/wedge/FrameWedgeReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& wedgeReportWidget =
    RegisterFrameWidget<FrameWedgeReportWidget>(TFrameWedgeReport::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgeDayReport1Widget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgeDayReport1::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgeDayReport2Widget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgeDayReport2::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgeDailyWidget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgeDaily::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgeDiagnosticWidget =
    RegisterFrameWidget<FrameWedgeDiagnosticWidget>(TFrameWedgeDiagnostic::Class());

// Reuses the widget's align layout if it has one; otherwise a new one is created with the widget
// as its parent.
ControlAlignLayout& wedgeReportLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

}  // namespace

// ---- Printable report ----

FrameWedgeReportWidget::FrameWedgeReportWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameWedgeReport& report = Report();
    HeaderPanel().SetVisible(false);
    pnlToolBar1().Panel().SetVisible(false);
    // The view's own grid holds nothing.
    PanelFrame().control().SetVisible(false);

    // The days panel fills the display panel, and both day widgets are its children, so its size
    // alone decides theirs.
    m_days = new PanelWidget(&pnlDisplayBack());
    m_days->Panel().SetAlign(PanelAlign::Client);
    m_days->Panel().SetBevelOuter(TPanelBevel::bvNone);
    wedgeReportLayoutOf(pnlDisplayBack()).addWidget(m_days);
    m_day1 = MakeBorrowingFrameWidget(report.WedgeDay1(), m_days);
    m_day2 = MakeBorrowingFrameWidget(report.WedgeDay2(), m_days);
    // The filter and the callback are set once both day widgets exist; the closing call gives them
    // their first geometry without waiting for a resize.
    m_days->installEventFilter(this);
    report.onLayOut = [this] { layOutDays(); };
    m_day1->show();
    m_day2->show();
    layOutDays();
}

// The callback and the filter go first, so that nothing calls layOutDays while the day widgets are
// being deleted.
FrameWedgeReportWidget::~FrameWedgeReportWidget() {
    Report().onLayOut = nullptr;
    m_days->removeEventFilter(this);
    // The day reports belong to the view, which outlives this body.
    delete m_day1;
    delete m_day2;
}

// The cast is unchecked and rests on the constructor's precondition, which the registration above
// meets by pairing the two classes.
TFrameWedgeReport& FrameWedgeReportWidget::Report() const {
    return static_cast<TFrameWedgeReport&>(View());
}

QWidget& FrameWedgeReportWidget::DaysPanel() const {
    return *m_days;
}

// The lower half is rounded down and the upper takes the rest, so no pixel row is left over: a
// height of 301 gives 151 above and 150 below.
void FrameWedgeReportWidget::layOutDays() {
    if (m_days == nullptr || m_day1 == nullptr || m_day2 == nullptr) return;
    const int width = m_days->width();
    const int height = m_days->height();
    const int lower = height / 2;
    m_day1->setGeometry(0, 0, width, height - lower);
    m_day2->setGeometry(0, height - lower, width, lower);
}

bool FrameWedgeReportWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_days && event->type() == QEvent::Resize) layOutDays();
    return FrameReportWidget::eventFilter(watched, event);
}

// The base handler runs first, so the hiding has the last word whatever it did to the header.
void FrameWedgeReportWidget::headerChanged() {
    FrameReportWidget::headerChanged();
    HeaderPanel().SetVisible(false);
}

// ---- Diagnostics ----

FrameWedgeDiagnosticWidget::FrameWedgeDiagnosticWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameWedgeDiagnostic& page = Page();
    for (PropertyCard* card : page.CardsInOrder())
        m_cards.push_back(new PropertyCardWidget(*card, &PanelFrame1()));
    // The tolerance field is looked up on the first card, so the page must supply at least one;
    // without a number panel for it, no handler is attached.
    if (TNumPanel* tolerance = m_cards[0]->numberOf(page.edtTolerance()))
        tolerance->OnValidate = [this](TEditPanel& sender) {
            Page().edtToleranceChange(sender.GetText());
        };
    page.onContentChanged = [this] { showModel(); };
    showModel();
}

FrameWedgeDiagnosticWidget::~FrameWedgeDiagnosticWidget() {
    Page().onContentChanged = nullptr;
}

TFrameWedgeDiagnostic& FrameWedgeDiagnosticWidget::Page() const {
    return static_cast<TFrameWedgeDiagnostic&>(View());
}

void FrameWedgeDiagnosticWidget::showModel() {
    for (PropertyCardWidget* card : m_cards) card->showFields();
    PanelFront().Panel().SetColor(Page().PanelFrontColor());
}

}  // namespace verdane
