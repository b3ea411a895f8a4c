/*
 * Places the widgets of three borrowed sub-views in one display area and scrolls them together.
 * Resizes and grid paints reach eventFilter, which has the page compute its layout; the page
 * answers through OnLayout, and placeParts turns its rectangles into widget geometry. Moving the
 * scroll bar runs placeParts directly, without a new page layout.
 */
#include "screens/20-dairy/qt/FrameDairyWidget.h"

#include "controls/DragPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/CustomPanel.h"
#include "screens/20-dairy/FrameDairy.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameDairyWidget =
    RegisterFrameWidget<FrameDairyWidget>(TFrameDairy::Class());

// Right and Bottom are taken as exclusive edges, so Left 10 and Right 110 give a width of 100.
QRect qtRectOf(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

}  // namespace

FrameDairyWidget::FrameDairyWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameDairy& page = Dairy();
    PanelWidget& display = pnlDisplayBack();
    // The results are used unchecked below, so the classes registered for these two sub-views must
    // be the widget types cast to.
    m_intake = dynamic_cast<FrameDairyIntakeWidget*>(
        MakeBorrowingFrameWidget(page.FrameIntake(), &display));
    // Not in the display area until the page's first refresh.
    m_prod =
        dynamic_cast<FrameDairyProdWidget*>(MakeBorrowingFrameWidget(page.FrameProd(), nullptr));
    m_cover = MakeBorrowingFrameWidget(page.FrameCover(), &display);
    // Partnership is entered on both plots, one call for each direction.
    m_intake->pltIntake().Partners().Add(&m_prod->pltLwt());
    m_prod->pltLwt().Partners().Add(&m_intake->pltIntake());
    m_scroll = new QScrollBar(Qt::Vertical, &display);
    m_scroll->hide();
    QObject::connect(m_scroll, &QScrollBar::valueChanged, this, [this] { placeParts(); });
    display.installEventFilter(this);
    // The grids measure their tables as they paint: a paint that changed a table's height lays
    // the page out again.
    for (FrameDisplayWidget* part : {static_cast<FrameDisplayWidget*>(m_intake),
                                     static_cast<FrameDisplayWidget*>(m_prod), m_cover})
        if (auto* report = dynamic_cast<FrameReportWidget*>(part)) {
            // The grid and the widgets it paints through.
            m_grids.push_back(&report->FairReport());
            // findChildren searches all levels but sees just the widgets that exist now; one added
            // to a grid later gets no filter.
            for (QWidget* inner : report->FairReport().findChildren<QWidget*>())
                m_grids.push_back(inner);
        }
    for (QWidget* grid : m_grids) grid->installEventFilter(this);
    page.OnLayout = [this] { placeParts(); };
    // Applies the page's header visibility now that m_intake is set; until then headerChanged
    // stops after the base's part.
    headerChanged();
}

// The order matters. The callback and filters go first, so no event reaches placeParts or m_grids
// while the parts disappear. The parts are deleted by hand because m_prod has no parent until
// placeParts gives it one, and because their destructors may still use the views they borrow from
// the page.
FrameDairyWidget::~FrameDairyWidget() {
    Dairy().OnLayout = nullptr;
    pnlDisplayBack().removeEventFilter(this);
    for (QWidget* grid : m_grids) grid->removeEventFilter(this);
    delete m_cover;
    delete m_prod;
    delete m_intake;
}

TFrameDairy& FrameDairyWidget::Dairy() const {
    return static_cast<TFrameDairy&>(View());
}

void FrameDairyWidget::headerChanged() {
    FrameDisplayWidget::headerChanged();
    if (m_intake == nullptr) return;
    if (HeaderPanel().Visible() != Dairy().HeaderPanelVisible()) {
        HeaderPanel().SetVisible(Dairy().HeaderPanelVisible());
        arrangeBars();
    }
}

bool FrameDairyWidget::eventFilter(QObject* watched, QEvent* event) {
    // A filter sees the paint before the grid handles it, so the check waits for the event loop.
    // Staleness is tested when the call runs, as several paints can queue several calls. With this
    // as context, Qt drops the call if the widget is destroyed first.
    if (event->type() == QEvent::Paint &&
        std::find(m_grids.begin(), m_grids.end(), watched) != m_grids.end())
        QTimer::singleShot(0, this, [this] {
            if (Dairy().LayoutStale()) Dairy().FrameResize();
        });
    if (watched == &pnlDisplayBack() && event->type() == QEvent::Resize) {
        // The panel already has its new size when the resize event is delivered. It is handed over
        // before FrameResize so that the layout can use it.
        Dairy().SetDisplaySize(pnlDisplayBack().width(), pnlDisplayBack().height());
        Dairy().FrameResize();
    }
    return FrameDisplayWidget::eventFilter(watched, event);
}

void FrameDairyWidget::placeParts() {
    TFrameDairy& page = Dairy();
    PanelWidget& display = pnlDisplayBack();
    // setParent hides the widget, which is why show() follows at the end; the parent test keeps
    // this to a single move.
    if (page.ProdPlaced() && m_prod->parentWidget() != &display) m_prod->setParent(&display);
    // A page taller than the area scrolls: the bar at the right, the parts beside it moved up.
    const int area = display.height();
    const bool scrolls = page.PageHeight() > area;
    int width = display.width();
    // Stays 0 on a page that fits, even if the hidden scroll bar still holds an old value.
    int offset = 0;
    if (scrolls) {
        const int barWidth =
            m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        width = std::max(0, width - barWidth);
        m_scroll->setGeometry(width, 0, barWidth, area);
        // A page of 1000 in an area of 600 gives the range 0 to 400. If the old value lies beyond
        // the new range, the bar clamps it and emits valueChanged, which runs placeParts once more
        // inside this call; the value is therefore read afterwards.
        m_scroll->setRange(0, page.PageHeight() - area);
        m_scroll->setPageStep(area);
        m_scroll->setSingleStep(20);
        offset = m_scroll->value();
        m_scroll->show();
        // The parts are siblings of the bar and could otherwise cover it.
        m_scroll->raise();
    } else {
        m_scroll->hide();
    }
    // With an offset of 120 a part at 300 lands at 180. Its width is capped to what the bar
    // leaves: 800 becomes 784 beside a bar of 16.
    const auto placed = [&](const TRect& bounds) {
        QRect rect = qtRectOf(bounds).translated(0, -offset);
        rect.setWidth(std::min(rect.width(), width));
        return rect;
    };
    m_intake->setGeometry(placed(page.IntakeBounds()));
    m_prod->setGeometry(placed(page.ProdBounds()));
    m_cover->setGeometry(placed(page.CoverBounds()));
    m_intake->show();
    if (page.ProdPlaced()) m_prod->show();
    m_cover->show();
}

}  // namespace verdane
