/*
 * Shows a legend on the panel and draws the same legend onto images and other canvases. The legend
 * keeps the canvas and rectangles it was last given, so each drawing method sets them anew, and
 * paintEvent and FillBitmap clear the canvas once their painter is about to go. Legend changes
 * arrive through OnChange and queue a repaint.
 */
#include "controls/LegendPanel.h"

#include "platform/qt/PainterCanvas.h"
#include "plot/PlotLegend.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace verdane {

namespace {

QColor qColor(TColor color) {
    // System colours such as clBtnFace hold no channels of their own and must be resolved before
    // the channels are read.
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

TLegendPanel::TLegendPanel(QWidget* parent)
    : QWidget(parent), FLegend(std::make_unique<TPlotLegend>()) {
    setAutoFillBackground(true);
    resize(width(), 32);
    FLegend->OnChange = [this] { update(); };
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(m_color));
    setPalette(palette);
    FLegend->SetColorBackground(m_color);
}

// Defined here because the unique_ptr needs the complete TPlotLegend, which the header only
// declares.
TLegendPanel::~TLegendPanel() = default;

void TLegendPanel::setColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(color));
    setPalette(palette);
    FLegend->SetColorBackground(color);
    update();
}

void TLegendPanel::paintEvent(QPaintEvent*) {
    // A panel hidden on purpose draws only its background; one not shown yet may be grabbed.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    const TRect client{0, 0, width(), height()};
    FLegend->PrintToCanvas(canvas, client);
    // The canvas lives for this paint only.
    FLegend->SetCanvas(nullptr);
}

void TLegendPanel::FillBitmap(QImage& Bmp, int AWidth, int AHeight) {
    if (Bmp.width() != AWidth || Bmp.height() != AHeight || Bmp.isNull())
        Bmp = QImage(AWidth, AHeight, QImage::Format_RGB32);
    Bmp.fill(qColor(m_color));
    {
        QPainter painter(&Bmp);
        PainterCanvas canvas(painter);
        // The rectangle ends at the last pixel: 200 x 100 gives (0, 0, 199, 99).
        FLegend->PrintToCanvas(canvas, {0, 0, AWidth - 1, AHeight - 1});
        FLegend->SetCanvas(nullptr);
    }
    update();
}

void TLegendPanel::FillJPEG(QByteArray& Jpg, int AWidth, int AHeight) {
    // The null image makes FillBitmap create a 32-bit one of the wanted size.
    QImage image;
    FillBitmap(image, AWidth, AHeight);
    Jpg.clear();
    QBuffer buffer(&Jpg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
}

void TLegendPanel::Print(Canvas& ACanvas, const TRect& ARect) {
    // repaint paints at once and its paintEvent ends by clearing the legend's canvas, so it must
    // come before ACanvas is set.
    if (isVisible()) repaint();
    FLegend->SetCanvas(&ACanvas);
    FLegend->SetPaintRect(ARect);
    FLegend->SetSourceRect({0, 0, width(), height()});
    FLegend->Paint();
}

}  // namespace verdane
