#include "screens/20-dairy/qt/FrameDairyWidget.h"

#include "controls/DragPanel.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "screens/20-dairy/FrameDairy.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameDairyWidget =
    RegisterFrameWidget<FrameDairyWidget>(TFrameDairy::Class());

QRect qtRectOf(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

}  // namespace

FrameDairyWidget::FrameDairyWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameDairy& page = Dairy();
    PanelWidget& display = pnlDisplayBack();
    m_intake = dynamic_cast<FrameDairyIntakeWidget*>(
        MakeBorrowingFrameWidget(page.FrameIntake(), &display));
    // Not in the display area until the page's first refresh.
    m_prod = dynamic_cast<FrameDairyProdWidget*>(MakeBorrowingFrameWidget(page.FrameProd(), nullptr));
    m_cover = MakeBorrowingFrameWidget(page.FrameCover(), &display);
    m_intake->pltIntake().Partners().Add(&m_prod->pltLwt());
    m_prod->pltLwt().Partners().Add(&m_intake->pltIntake());
    display.installEventFilter(this);
    page.OnLayout = [this] { placeParts(); };
    headerChanged();
}

FrameDairyWidget::~FrameDairyWidget() {
    Dairy().OnLayout = nullptr;
    pnlDisplayBack().removeEventFilter(this);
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
    if (watched == &pnlDisplayBack() && event->type() == QEvent::Resize) {
        Dairy().SetDisplaySize(pnlDisplayBack().width(), pnlDisplayBack().height());
        Dairy().FrameResize();
    }
    return FrameDisplayWidget::eventFilter(watched, event);
}

void FrameDairyWidget::placeParts() {
    TFrameDairy& page = Dairy();
    PanelWidget& display = pnlDisplayBack();
    if (page.ProdPlaced() && m_prod->parentWidget() != &display) m_prod->setParent(&display);
    m_intake->setGeometry(qtRectOf(page.IntakeBounds()));
    m_prod->setGeometry(qtRectOf(page.ProdBounds()));
    m_cover->setGeometry(qtRectOf(page.CoverBounds()));
    m_intake->show();
    if (page.ProdPlaced()) m_prod->show();
    m_cover->show();
}

}  // namespace verdane
