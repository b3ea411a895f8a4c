#pragma once

#include "platform/canvas/Canvas.h"

#include <QWidget>

#include <memory>

class QByteArray;
class QImage;

namespace verdane {

class THistPlot;

// The control that shows one histogram plot: it owns the plot, repaints when the plot changes
// (a distribution shown, a style set), keeps the plot's background in the panel colour, and
// draws the same picture onto images and outside canvases.
class THistPanel : public QWidget {
public:
    explicit THistPanel(QWidget* parent = nullptr);
    // Shows a plot owned elsewhere (a screen's model half), which must outlive the panel.
    explicit THistPanel(THistPlot& plot, QWidget* parent = nullptr);
    ~THistPanel() override;

    THistPlot& Plot() const { return *m_plot; }
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    // While the plot is being printed the panel's own paints leave it alone.
    bool Printing() const { return FPrinting; }

    // An image of that size in the panel colour with the plot painted into it and the axis lines
    // again on top.
    void FillBitmap(QImage& Bmp, int AWidth, int AHeight);
    // Such a picture from a 16-bit image, as JPEG at quality 80.
    void FillJPEG(QByteArray& Jpg, int AWidth, int AHeight);
    // The plot into ARect of ACanvas, margins scaled from the panel's size.
    void Print(Canvas& ACanvas, const TRect& ARect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPlot(Canvas& canvas, const TRect& paintRect, const TRect& sourceRect, bool axisLines);
    TRect clientRect() const { return {0, 0, width(), height()}; }

    std::unique_ptr<THistPlot> FHistPlot;
    THistPlot* m_plot;
    TColor m_color = clBtnFace;
    bool FPrinting = false;
};

}  // namespace verdane
