#pragma once

#include "platform/canvas/Canvas.h"

#include <memory>

class QPainter;

namespace verdane {

struct PixelSpan;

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
