#pragma once

#include "platform/canvas/Canvas.h"

#include <QWidget>

#include <memory>

class QByteArray;
class QImage;

namespace verdane {

class TPlotLegend;

// The control that shows one legend beside or under a plot panel and renders it to images and
// print canvases. Owns its legend, whose changes repaint the panel.
class TLegendPanel : public QWidget {
public:
    explicit TLegendPanel(QWidget* parent = nullptr);
    ~TLegendPanel() override;

    TPlotLegend& Legend() const { return *FLegend; }
    TColor Color() const { return m_color; }
    void setColor(TColor color);

    // An image of that size in the panel colour with the legend in (0, 0, AWidth - 1, AHeight - 1).
    void FillBitmap(QImage& Bmp, int AWidth, int AHeight);
    // Such a picture as JPEG at quality 80.
    void FillJPEG(QByteArray& Jpg, int AWidth, int AHeight);
    // Repaints on screen, then draws the legend into ARect of ACanvas.
    void Print(Canvas& ACanvas, const TRect& ARect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TPlotLegend> FLegend;
    TColor m_color = clBtnFace;
};

}  // namespace verdane
