#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <QWidget>

#include <functional>
#include <memory>

class QByteArray;
class QImage;

namespace verdane {

class TPlotFrame;

// The control that shows one plot frame: it paints the frame, lets its owner draw the data in
// OnPaint (clipped to the plot area) and OnDrawlabels (unclipped), and draws the same picture
// onto images and outside canvases for printing, copying and report cells. Owns its frame. The
// owner decides when to repaint: frame changes do not repaint the panel. Arrow keys and typed
// characters reach the key handlers while the panel has the focus.
class TPlotPanel : public QWidget {
public:
    using TPlotPaintEvent =
        std::function<void(TPlotPanel& Sender, Canvas& ACanvas, const TRect& ARect)>;

    explicit TPlotPanel(QWidget* parent = nullptr);
    ~TPlotPanel() override;

    TPlotFrame& Plot() const { return *FPlot; }
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    bool Faded() const { return FFaded; }
    void SetFaded(bool value);

    TPlotPaintEvent OnPaint;
    TPlotPaintEvent OnDrawlabels;
    std::function<void(TPlotPanel& sender, const MouseEvent& event)> OnMouseDown;
    std::function<void(TPlotPanel& sender, const MouseEvent& event)> OnMouseMove;
    std::function<void(TPlotPanel& sender, const MouseEvent& event)> OnMouseUp;
    std::function<void(TPlotPanel& sender)> OnClick;
    std::function<void(TPlotPanel& sender)> OnDblClick;
    std::function<void(TPlotPanel& sender, const KeyEvent& event)> OnKeyDown;
    std::function<void(TPlotPanel& sender, const KeyEvent& event)> OnKeyUp;
    // A typed character (UTF-8).
    std::function<void(TPlotPanel& sender, const std::string& character)> OnKeyPress;

    // The picture at another size on another canvas, which the caller fills first; the frame
    // keeps that canvas and the trial flag until the next paint or call. A trial run draws no
    // captions and gives the layout (the axes' space) for lining plots up.
    void DrawToExternalCanvas(Canvas& ACanvas, const TRect& ARect, bool ATrialRun);
    // Repaints on screen, then draws into ARect with margins scaled from the panel's size.
    void Print(Canvas& ACanvas, const TRect& ARect);
    // An image of that size filled with the panel colour and the panel's picture.
    void FillBitmap(QImage& Bmp, int AWidth, int AHeight);
    // Such a picture from a 16-bit image, as JPEG at quality 80.
    void FillJPEG(QByteArray& Jpg, int AWidth, int AHeight);
    // The frame's own picture (white, OnPaint of the frame unclipped) in 32 bits on the clipboard.
    void CopyToClipboard(int AWidth, int AHeight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The panel's picture on any canvas (the frame, OnPaint clipped, OnDrawlabels, the axis
    // lines again when axisLines).
    void paintPicture(Canvas& canvas, const TRect& paintRect, const TRect& sourceRect,
                      bool axisLines);
    // A canvas made for one paint or image is not kept past it.
    void releaseCanvas();
    TRect clientRect() const { return {0, 0, width(), height()}; }

private:
    std::unique_ptr<TPlotFrame> FPlot;
    TColor m_color = clBtnFace;
    bool FFaded = false;
    bool m_isClicked = false;
};

}  // namespace verdane
