#pragma once

#include "platform/canvas/Canvas.h"

#include <memory>

class QPainter;
class QPoint;
class QRect;

namespace verdane {

struct PixelSpan;

// Told what every PainterCanvas draws as it draws it, for checks of what a whole window shows:
// where text went, what was filled in which colour, the lines, and the marks of plot areas and
// legend keys. Rectangles and points are in the painter's logical coordinates of that moment
// (a turned text's cell is turned by the painter's transform); the painter gives its device,
// transform and clip. Holds no state of the canvases.
class PainterCanvasObserver {
public:
    virtual ~PainterCanvasObserver() = default;
    // The text's cell, its advance by textHeight, with its top-left corner at the origin.
    virtual void TextDrawn(const QPainter& painter, const QRect& cell, std::string_view text) = 0;
    // A fill with a brush that is not clear: its bounding rectangle.
    virtual void Filled(const QPainter& painter, const QRect& bounds, const Brush& brush) = 0;
    virtual void LineDrawn(const QPainter& painter, const QPoint& from, const QPoint& to,
                           const Pen& pen) = 0;
    virtual void Marked(const QPainter& painter, CanvasMark kind, const QRect& rect,
                        TColor color) = 0;
};

// The observer every PainterCanvas reports to while the scope lasts (the window thread's
// painting only); the one before it comes back at the end.
class PainterCanvasObserverScope {
public:
    explicit PainterCanvasObserverScope(PainterCanvasObserver& observer);
    ~PainterCanvasObserverScope();
    PainterCanvasObserverScope(const PainterCanvasObserverScope&) = delete;
    PainterCanvasObserverScope& operator=(const PainterCanvasObserverScope&) = delete;

private:
    PainterCanvasObserver* m_previous;
};

// The canvas over a QPainter on any paint device, keeping the canvas's raster rules: one-pixel
// lines light exactly the pixels of RasterRules.h, fills and polygons cover their pixels by the
// same rules, hatches repeat every 8 pixels from the device origin, text is placed by its
// top-left corner. Nothing but text is antialiased. Fonts are set in pixels (Height) with kerning
// off; textWidth is the advance, textHeight ascent plus descent. Colours are resolved through
// ColorToRGB at every call. The painter is not owned and must outlive the canvas; the canvas
// changes the painter's pen, brush, font and clip as it draws. On a picture the clip only ever
// narrows the clip in force where the picture is replayed.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void fillRect(const TRect& rect) override;
    void polygon(const std::vector<TPoint>& points) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;
    void draw(int x, int y, const Bitmap& picture) override;
    void drawTransparent(int x, int y, const Bitmap& picture) override;
    void textRect(const TRect& rect, int x, int y, std::string_view text) override;
    // Inverts the pixels where the device allows raster operations; elsewhere draws nothing.
    void drawFocusRect(const TRect& rect) override;
    // The style's check-box indicator.
    void drawCheckBox(const TRect& rect, bool checked, bool enabled) override;
    // A QtPicture (Error for any other), its recorded size stretched into rect.
    void drawPicture(const TRect& rect, const Picture& picture) override;
    void mark(CanvasMark kind, const TRect& rect, TColor color) override;

protected:
    void drawLine(TPoint from, TPoint to) override;
    void clipChanged() override;

private:
    struct FontCache;
    // The Qt font and metrics of the current font, rebuilt only when the font changed.
    const FontCache& fonts() const;
    void fillSpans(const std::vector<PixelSpan>& spans);
    // A line with the pen in the painter's composition mode.
    void drawPenLine(TPoint from, TPoint to);
    // The text with its background at the origin of the current painter transform.
    void paintText(std::string_view text);
    bool hasTextBackground() const;

    QPainter& m_painter;
    mutable std::unique_ptr<FontCache> m_fonts;
    // Recording into a picture: the canvas's clip is kept in a saved painter state and
    // intersected, so that a replay stays inside the clip of the canvas it is drawn on.
    bool m_isRecording = false;
    bool m_isClipSaved = false;
};

}  // namespace verdane
