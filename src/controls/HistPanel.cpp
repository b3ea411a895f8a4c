/*
 * Lends a plot a canvas for the length of one painting, whether the target is the screen, an image
 * or a printer. The public drawing methods and paintEvent all end in paintPlot, which sets the
 * canvas and both rectangles, paints and takes the canvas back. Plot changes come in through
 * OnChange and only queue a repaint.
 */
#include "controls/HistPanel.h"

#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/Scope.h"
#include "plot/HistPlot.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace verdane {

namespace {

QColor histPanelColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

THistPanel::THistPanel(QWidget* parent) : THistPanel(*new THistPlot(), parent) {
    // The constructor called above takes the plot by reference and does not own it, so ownership
    // starts here. For a plot owned elsewhere FHistPlot stays null.
    FHistPlot.reset(m_plot);
}

THistPanel::THistPanel(THistPlot& plot, QWidget* parent) : QWidget(parent), m_plot(&plot) {
    setAutoFillBackground(true);
    resize(width(), 160);
    m_plot->OnChange = [this] { update(); };
    m_plot->SetBoundRect(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, histPanelColor(m_color));
    setPalette(palette);
    m_plot->SetColorBackground(m_color);
}

THistPanel::~THistPanel() {
    // A plot owned elsewhere lives on and would otherwise call update on a destroyed panel.
    m_plot->OnChange = nullptr;
}

void THistPanel::setColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, histPanelColor(color));
    setPalette(palette);
    m_plot->SetColorBackground(color);
}

void THistPanel::paintPlot(Canvas& canvas, const TRect& paintRect, const TRect& sourceRect,
                           bool axisLines) {
    THistPlot& plot = *m_plot;
    plot.SetCanvas(&canvas);
    plot.SetPaintRect(paintRect);
    plot.SetSourceRect(sourceRect);
    // A guard, so that the plot loses the canvas even if painting throws. It runs at the end of
    // the function, after RedrawFrame, which still needs the canvas.
    struct Release {
        THistPlot& plot;
        ~Release() {
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
        }
    } release{plot};
    plot.Paint();
    if (axisLines) plot.RedrawFrame();
}

void THistPanel::paintEvent(QPaintEvent*) {
    // A paint during a print would replace the printer's canvas in the shared plot and then clear
    // it.
    if (!isVisible() || FPrinting) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    paintPlot(canvas, clientRect(), clientRect(), false);
}

void THistPanel::FillBitmap(QImage& Bmp, int AWidth, int AHeight) {
    // An image that already has the size keeps its format, which is how FillJPEG gets its 16-bit
    // picture.
    if (Bmp.width() != AWidth || Bmp.height() != AHeight || Bmp.isNull())
        Bmp = QImage(AWidth, AHeight, QImage::Format_RGB32);
    Bmp.fill(histPanelColor(m_color));
    {
        QPainter painter(&Bmp);
        PainterCanvas canvas(painter);
        const TRect rect{0, 0, AWidth - 1, AHeight - 1};
        paintPlot(canvas, rect, rect, true);
    }
    // The plot still holds the image's rectangles; the queued paint gives it the panel's again.
    update();
}

void THistPanel::FillJPEG(QByteArray& Jpg, int AWidth, int AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB16);
    FillBitmap(image, AWidth, AHeight);
    Jpg.clear();
    QBuffer buffer(&Jpg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
}

void THistPanel::Print(Canvas& ACanvas, const TRect& ARect) {
    // The printing flag is held for the print, and the panel repainted after it, however it ends.
    const verdane::OnExit repaint([this] { update(); });
    // Declared after the repaint guard and so undone first: the flag is back before update is
    // called.
    const ScopedAssign printing(FPrinting, true);
    paintPlot(ACanvas, ARect, clientRect(), false);
}

}  // namespace verdane
