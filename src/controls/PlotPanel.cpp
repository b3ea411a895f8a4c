/*
 * Shows a plot frame on screen and draws its picture onto images and outside canvases. The paths
 * run through paintPicture, which ties the panel's handlers to the frame, except for the clipboard
 * copy, which uses the frame's own drawing. The frame keeps the canvas it was given, so paintEvent
 * and FillBitmap, whose canvases are local, call releaseCanvas before these go.
 */
#include "controls/PlotPanel.h"

#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"
#include "plot/PlotFrame.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace verdane {

namespace {

QColor plotQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

TPlotPanel::TPlotPanel(QWidget* parent) : QWidget(parent), FPlot(std::make_unique<TPlotFrame>()) {
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(width(), 160);
    FPlot->SetBoundRect(true);
    FPlot->SetPlotPanel(this);
    setColor(m_color);
    // setColor does nothing when the palette already shows this colour, so the frame gets its
    // background here in any case.
    FPlot->SetColorBackground(m_color);
}

TPlotPanel::~TPlotPanel() = default;

void TPlotPanel::setColor(TColor color) {
    // The palette is compared too: the constructor passes m_color itself, which would otherwise
    // look like no change and leave the palette unset.
    if (color != m_color || palette().color(QPalette::Window) != plotQColor(color)) {
        m_color = color;
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, plotQColor(color));
        setPalette(palette);
        FPlot->SetColorBackground(color);
        update();
    }
}

void TPlotPanel::SetFaded(bool value) {
    if (FFaded == value) return;
    FFaded = value;
    FPlot->SetFaded(value);
    // Both directions start from clBtnFace, so a colour set earlier through setColor is replaced.
    setColor(value ? FPlot->ProcessColor(clBtnFace) : clBtnFace);
    for (TPlotAxis* axis :
         {&FPlot->AxisLeft(), &FPlot->AxisRight(), &FPlot->AxisTop(), &FPlot->AxisBottom()})
        axis->FadeFonts(value);
}

void TPlotPanel::paintPicture(Canvas& canvas, const TRect& paintRect, const TRect& sourceRect,
                              bool axisLines) {
    // The adapters refer to OnPaint and OnDrawlabels themselves, which outlive this call, and test
    // them when called, so an unset handler draws nothing.
    auto forward = [this](const TPlotPaintEvent& handler) {
        return [this, &handler](Canvas& target, const TRect& plotRect) {
            if (handler) handler(*this, target, plotRect);
        };
    };
    PaintPlotPicture(*FPlot, canvas, paintRect, sourceRect, forward(OnPaint), forward(OnDrawlabels),
                     axisLines);
}

void TPlotPanel::paintEvent(QPaintEvent*) {
    // A panel hidden on purpose draws only its background; one not shown yet may be grabbed.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // Declared after the canvas and so destroyed before it: the frame lets go of the canvas while
    // it still exists, also when a handler raises.
    struct Release {
        TPlotPanel& panel;
        ~Release() { panel.releaseCanvas(); }
    } release{*this};
    paintPicture(canvas, clientRect(), clientRect(), true);
}

void TPlotPanel::releaseCanvas() {
    FPlot->SetCanvas(nullptr);
    // The axis getters hand the frame's canvas on to all four axes.
    FPlot->AxisLeft();
}

void TPlotPanel::DrawToExternalCanvas(Canvas& ACanvas, const TRect& ARect, bool ATrialRun) {
    FPlot->SetTrialRun(ATrialRun);
    paintPicture(ACanvas, ARect, ARect, true);
    // The frame was just laid out for ARect, so a repaint is queued to lay it out for the panel
    // again.
    update();
}

void TPlotPanel::Print(Canvas& ACanvas, const TRect& ARect) {
    // Paints at once, so the frame has its screen layout before it is drawn into ARect. A panel
    // that is not visible skips this.
    if (isVisible()) repaint();
    paintPicture(ACanvas, ARect, clientRect(), false);
}

// An image that already has the right size keeps its format, which is how FillJPEG gets a 16-bit
// picture; any other is replaced by a 32-bit one.
void TPlotPanel::FillBitmap(QImage& Bmp, int AWidth, int AHeight) {
    if (Bmp.width() != AWidth || Bmp.height() != AHeight || Bmp.isNull())
        Bmp = QImage(AWidth, AHeight, QImage::Format_RGB32);
    Bmp.fill(plotQColor(m_color));
    {
        QPainter painter(&Bmp);
        PainterCanvas canvas(painter);
        // For 200 by 100 this is 0, 0, 199, 99, while clientRect would end at 200 and 100.
        paintPicture(canvas, {0, 0, AWidth - 1, AHeight - 1}, {0, 0, AWidth - 1, AHeight - 1},
                     true);
        releaseCanvas();
    }
    update();
}

void TPlotPanel::FillJPEG(QByteArray& Jpg, int AWidth, int AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB16);
    FillBitmap(image, AWidth, AHeight);
    Jpg.clear();
    QBuffer buffer(&Jpg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
}

void TPlotPanel::CopyToClipboard(int AWidth, int AHeight) {
    // The new image has undefined pixels, so its background comes from the frame's FillBitmap. The
    // inner block ends the painter before the image goes to the clipboard.
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        FPlot->FillBitmap(canvas, AWidth, AHeight);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

// A letter raises OnKeyDown and then OnKeyPress; a key without text raises OnKeyDown only. The
// event is accepted even with no handler set, so the parent does not get the key.
void TPlotPanel::keyPressEvent(QKeyEvent* event) {
    const KeyEvent key = KeyEventFromQt(*event);
    if (OnKeyDown) OnKeyDown(*this, key);
    if (!key.Text.empty() && OnKeyPress) OnKeyPress(*this, key.Text);
    event->accept();
}

void TPlotPanel::keyReleaseEvent(QKeyEvent* event) {
    if (OnKeyUp) OnKeyUp(*this, KeyEventFromQt(*event));
    event->accept();
}

void TPlotPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isClicked = true;
    if (OnMouseDown) OnMouseDown(*this, MouseEventFromQt(*event));
}

void TPlotPanel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(*this, MouseEventFromQt(*event));
}

void TPlotPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = event->button() == Qt::LeftButton && m_isClicked &&
                         rect().contains(event->position().toPoint());
    // A release outside the panel clears the flag too, so a drag that ends there is no click and
    // leaves nothing behind.
    if (event->button() == Qt::LeftButton) m_isClicked = false;
    if (isClick && OnClick) OnClick(*this);
    if (OnMouseUp) OnMouseUp(*this, MouseEventFromQt(*event));
}

// Leaves m_isClicked unset, so the release that follows raises OnMouseUp but no second OnClick.
void TPlotPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
    if (OnMouseDown) OnMouseDown(*this, MouseEventFromQt(*event, true));
}

}  // namespace verdane
