/*
 * Builds two split pages: a mob view beside a day view, and, for a mob, an intake view above a
 * cover view. Both host their parts as frame widgets that borrow the page's own views, and both
 * take the split from the page. The first applies it when it is resized. The second watches its
 * splitter and the grids inside its parts, since painting those grids can change the height the
 * page wants.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeGrazingWidget.h"

#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/wedge/FrameWedgeGrazings.h"
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QList>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& wedgeGrazingWidgetRegistered =
    RegisterFrameWidget<FrameWedgeGrazingWidget>(TFrameWedgeGrazing::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgeMobWidgetRegistered =
    RegisterFrameWidget<FrameWedgeMobWidget>(TFrameWedgeMob::Class());

// Returns the panel for the splitter and stores the frame widget inside it in the caller's member
// through hosted.
QWidget* grazingPanel(QWidget* parent, FrameDisplayWidget*& hosted, TFrameDisplay& view) {
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    hosted = MakeBorrowingFrameWidget(view, panel);
    layout->addWidget(hosted);
    return panel;
}

// Installs the layout on back, so it is called once for a panel that has none yet; the caller adds
// the panes.
QSplitter* grazingSplitter(PanelWidget& back, Qt::Orientation orientation) {
    auto* layout = new QVBoxLayout(&back);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(orientation, &back);
    layout->addWidget(splitter);
    return splitter;
}

}  // namespace

FrameWedgeGrazingWidget::FrameWedgeGrazingWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgeGrazing& model = Page();
    Splitter1 = grazingSplitter(pnlDisplayBack(), Qt::Horizontal);
    PanelFrame = grazingPanel(Splitter1, FrameMob, model.FrameMob());
    pnlRight = grazingPanel(Splitter1, FrameDay, model.FrameDay());
    // The order of these calls fixes the pane indexes: 0 is the left pane and 1 the right, as
    // setSizes in resizeEvent expects.
    Splitter1->addWidget(PanelFrame);
    Splitter1->addWidget(pnlRight);
    resize(model.DefaultWidth(), model.DefaultHeight());
}

TFrameWedgeGrazing& FrameWedgeGrazingWidget::Page() const {
    return static_cast<TFrameWedgeGrazing&>(View());
}

void FrameWedgeGrazingWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    TFrameWedgeGrazing& model = Page();
    // The model gets the new width before RightWidth is read. If RightWidth is then 500, a width
    // of 1000 asks for 500 and 500, and a width of 400 asks for 0 and 500.
    model.SetClientWidth(event->size().width());
    Splitter1->setSizes(
        {std::max(event->size().width() - model.RightWidth(), 0), model.RightWidth()});
}

FrameWedgeMobWidget::FrameWedgeMobWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgeMob& model = Page();
    Splitter2 = grazingSplitter(pnlDisplayBack(), Qt::Vertical);
    pnlTopRight = grazingPanel(Splitter2, FrameIntake, model.FrameIntake());
    pnlBottomRight = grazingPanel(Splitter2, FrameCover, model.FrameCover());
    Splitter2->addWidget(pnlTopRight);
    Splitter2->addWidget(pnlBottomRight);
    // Only the top pane has a stretch factor, so extra height goes to it when the splitter grows.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->installEventFilter(this);
    // The grids measure their tables as they paint: a paint may change what the parts need.
    for (FrameDisplayWidget* part : {FrameIntake, FrameCover})
        if (auto* report = dynamic_cast<FrameReportWidget*>(part)) {
            // Paint events go to the widget that is painted, which may be one inside the grid, so
            // the inner widgets found at this moment are watched as well. A part that is not a
            // FrameReportWidget is passed over.
            m_grids.push_back(&report->FairReport());
            for (QWidget* inner : report->FairReport().findChildren<QWidget*>())
                m_grids.push_back(inner);
        }
    for (QWidget* grid : m_grids) grid->installEventFilter(this);
    // Qt emits this when the handle is moved, not for setSizes, so heights set by showModel are
    // not reported to the page as the user's choice. Index 1 is the bottom pane.
    QObject::connect(Splitter2, &QSplitter::splitterMoved, this, [this](int, int) {
        const QList<int> sizes = Splitter2->sizes();
        if (sizes.size() > 1) Page().Splitter2Moved(sizes[1]);
    });
    resize(model.DefaultWidth(), model.DefaultHeight());
    showModel();
}

TFrameWedgeMob& FrameWedgeMobWidget::Page() const {
    return static_cast<TFrameWedgeMob&>(View());
}

FrameWedgeMobWidget::~FrameWedgeMobWidget() {
    // The grids are still alive here, because Qt deletes child widgets in the base destructor,
    // after this body has run.
    for (QWidget* grid : m_grids) grid->removeEventFilter(this);
}

bool FrameWedgeMobWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Splitter2 && event->type() == QEvent::Resize) showModel();
    // The zero timer puts the change off until control is back in the event loop, so the panes are
    // not resized in the middle of a paint. With this as context, the call is dropped if the
    // widget is gone by then.
    if (event->type() == QEvent::Paint &&
        std::find(m_grids.begin(), m_grids.end(), watched) != m_grids.end())
        QTimer::singleShot(0, this, [this] { showModel(); });
    return FrameDisplayWidget::eventFilter(watched, event);
}

// The page decides the bottom height for the given total and the top gets the remainder: a total
// of 600 with a bottom of 200 asks for 400 and 200.
void FrameWedgeMobWidget::showModel() {
    const int total = Splitter2->height();
    const int bottom = Page().BottomHeightIn(total);
    const QList<int> sizes{total - bottom, bottom};
    if (Splitter2->sizes() != sizes) Splitter2->setSizes(sizes);
}

}  // namespace verdane
