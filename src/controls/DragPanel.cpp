#include "controls/DragPanel.h"

#include "platform/qt/PainterCanvas.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"

#include <QMouseEvent>
#include <QPainter>

namespace verdane {

namespace {

QColor dragPanelColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

void TPartnerList::Add(TDragPanel* APartner) {
    FList.emplace_back(APartner);
}

TDragPanel* TPartnerList::GetPartner(int AIndex) const {
    return FList[static_cast<std::size_t>(AIndex)].data();
}

TDragPanel::TDragPanel(QWidget* parent)
    : TPlotPanel(parent),
      FPartners(std::make_unique<TPartnerList>()),
      FHandles(std::make_unique<TDragHandleList>()) {
    FHandles->Plot = &Plot();
    FHandles->OnCursor = [this](TDragCursor cursor) {
        switch (cursor) {
            case TDragCursor::SizeHorizontal:
                setCursor(Qt::SizeHorCursor);
                break;
            case TDragCursor::SizeVertical:
                setCursor(Qt::SizeVerCursor);
                break;
            case TDragCursor::Default:
                unsetCursor();
                break;
        }
    };
    FHandles->OnDragStart = [this] { fanOut(&TDragPanel::OnDragStart); };
    FHandles->OnDragMove = [this] { fanOut(&TDragPanel::OnDragMove); };
    FHandles->OnDragEnd = [this] { fanOut(&TDragPanel::OnDragEnd); };
    FHandles->OnDragClick = [this] { fanOut(&TDragPanel::OnDragClick); };
    FHandles->OnDragCancel = [this] { fanOut(&TDragPanel::OnDragCancel); };
}

TDragPanel::~TDragPanel() = default;

void TDragPanel::fanOut(TDragEvent TDragPanel::*event) {
    if (this->*event) (this->*event)(this);
    for (int i = 0; i < FPartners->Count(); ++i)
        if (TDragPanel* partner = FPartners->GetPartner(i); partner != nullptr && partner->*event)
            (partner->*event)(nullptr);
}

void TDragPanel::renderPicture() {
    m_picture = QImage(size(), QImage::Format_RGB32);
    m_picture.fill(dragPanelColor(Color()));
    QPainter painter(&m_picture);
    PainterCanvas canvas(painter);
    struct Release {
        TDragPanel& panel;
        ~Release() { panel.releaseCanvas(); }
    } release{*this};
    paintPicture(canvas, clientRect(), clientRect(), true);
}

void TDragPanel::paintEvent(QPaintEvent*) {
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
    if (m_isOverlayShown && m_overlay.size() != size()) m_isOverlayShown = false;
    if (!m_isOverlayShown) renderPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, m_isOverlayShown ? m_overlay : m_picture);
}

void TDragPanel::DrawOverlay(const std::function<void(Canvas&)>& ADraw) {
    if (!m_isOverlayShown) {
        if (m_picture.size() != size()) renderPicture();
        m_overlay = m_picture.copy();
        m_isOverlayShown = true;
    }
    {
        QPainter painter(&m_overlay);
        PainterCanvas canvas(painter);
        ADraw(canvas);
    }
    update();
}

void TDragPanel::DrawRubberBand(TXORLines& ALines) {
    DrawOverlay([&](Canvas& canvas) { ALines.Draw(canvas); });
}

void TDragPanel::EraseRubberBand(TXORLines& ALines) {
    DrawOverlay([&](Canvas& canvas) { ALines.Erase(canvas); });
    m_isOverlayShown = false;
}

void TDragPanel::mousePressEvent(QMouseEvent* event) {
    TPlotPanel::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    FHandles->MouseDownAt(at.x(), at.y());
}

void TDragPanel::mouseMoveEvent(QMouseEvent* event) {
    TPlotPanel::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    FHandles->MouseMoveAt(at.x(), at.y());
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* event) {
    TPlotPanel::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    FHandles->MouseUpAt(at.x(), at.y());
}

void TDragPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    TPlotPanel::mouseDoubleClickEvent(event);
    const QPoint at = event->position().toPoint();
    FHandles->MouseDownAt(at.x(), at.y());
}

}  // namespace verdane
