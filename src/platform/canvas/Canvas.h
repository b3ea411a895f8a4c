#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class Bitmap;
class Picture;

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Right and bottom are exclusive: the rectangle covers Left..Right-1 and Top..Bottom-1.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// The dashed styles apply to one-pixel pens (their patterns: PenStyleInks of RasterRules.h); a
// wider pen draws them solid, as the platform's pens do.
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// BDiagonal lines run from the lower left to the upper right ("/"), FDiagonal the other way.
enum class BrushStyle : std::uint8_t {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};
// What a region of a drawing shows, told to the canvas by the code that drew it (see
// Canvas::mark): the data area of a plot, the key of a series in a legend.
enum class CanvasMark : std::uint8_t { PlotArea, LegendKey };

// Whether hatches and styled lines fill their gaps with the background colour.
enum class BackgroundMode : std::uint8_t { Opaque, Transparent };

// Invert: every pixel the pen draws is inverted whatever the pen's colour, so drawing the same
// line twice restores the pixels (rubber-band lines).
enum class PenMode : std::uint8_t { Copy, Invert };

struct Pen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

struct Font {
    std::string Name = "Arial";
    // The em height in pixels of the canvas drawn on; Canvas::setFontSize sets it from points.
    int Height = 11;
    bool Bold = false;
    TColor Color = clBlack;
    bool Italic = false;
    bool Underline = false;
    // Tenths of a degree counter-clockwise: 900 reads upwards.
    int Orientation = 0;
    bool StrikeOut = false;
    bool operator==(const Font&) const = default;
};

// A surface to draw on and measure text with, following the rules of the platform the program
// was designed on: lines leave out their last pixel, rectangles leave out their right and bottom
// edges, text is placed by its top-left corner. The canvas keeps the current pen, brush, font,
// background, clip and pen position; implementations draw with the state current at each call.
// Pens wider than one pixel have round ends and joins, so a zero-length line with one is a disc
// as wide as the pen; with a one-pixel pen it draws nothing. Text has a background when the brush
// is solid and the background mode opaque: the text's cell (its width by textHeight) is filled
// with the brush colour first; otherwise text is transparent.
class Canvas {
public:
    virtual ~Canvas() = default;

    Pen& pen() { return m_pen; }
    const Pen& pen() const { return m_pen; }
    Brush& brush() { return m_brush; }
    const Brush& brush() const { return m_brush; }
    Font& font() { return m_font; }
    const Font& font() const { return m_font; }
    TColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(TColor color) { m_backgroundColor = color; }
    BackgroundMode backgroundMode() const { return m_backgroundMode; }
    void setBackgroundMode(BackgroundMode mode) { m_backgroundMode = mode; }

    // Font sizes in points become pixels through this: 96 unless set, 600 for pages.
    int pixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }
    // Sets the font's Height to MulDiv(points, pixelsPerInch, 72).
    void setFontSize(int points);
    // The font's Height in points, MulDiv(Height, 72, pixelsPerInch).
    int fontSize() const;

    // Drawing stays inside one rectangle until the clip is cleared; a new rectangle replaces the
    // one before.
    void setClipRect(const TRect& rect);
    void clearClip();
    const std::optional<TRect>& clipRect() const { return m_clipRect; }

    TPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = {x, y}; }
    // A line with the pen from the pen position up to, not including, (x, y); the pen ends there.
    void lineTo(int x, int y);

    // Fills with the brush, no outline.
    virtual void fillRect(const TRect& rect) = 0;
    // Outline with the pen, inside with the brush. This default fills the inside and draws the
    // outline as four lines; without an outline the inside takes its place at the top and left.
    virtual void rectangle(const TRect& rect);
    virtual void polygon(const std::vector<TPoint>& points) = 0;
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // With the current font.
    virtual int textWidth(std::string_view text) const = 0;
    virtual int textHeight(std::string_view text) const = 0;
    // The picture with its top-left corner at (x, y), unscaled.
    virtual void draw(int x, int y, const Bitmap& picture) = 0;
    // As draw, leaving out every pixel of the colour of the picture's bottom-left pixel (the
    // automatic transparency of the platform's bitmaps). This default paints the other pixels as
    // one-row fills with the brush, which it restores; the canvases override it.
    virtual void drawTransparent(int x, int y, const Bitmap& picture);
    // Text at (x, y) clipped to rect, which is first filled with the text background (as for
    // textOut) when there is one.
    virtual void textRect(const TRect& rect, int x, int y, std::string_view text) = 0;
    // Inverts every other pixel of the rectangle's one-pixel outline, starting with its top-left
    // corner, so drawing it twice restores the pixels.
    virtual void drawFocusRect(const TRect& rect) = 0;
    // The platform's check-box glyph filling rect; greyed when not enabled.
    virtual void drawCheckBox(const TRect& rect, bool checked, bool enabled) = 0;
    // The recorded picture stretched into rect, under the canvas's clip. This default raises
    // Error: only canvases over the window layer replay pictures.
    virtual void drawPicture(const TRect& rect, const Picture& picture);
    // Says what the region just drawn shows, in the colour it shows it in (a plot area's fill, a
    // legend key's series colour), so that a check of a whole page can match plots to their
    // legends. Draws nothing; canvases that keep a record of the drawing keep it.
    virtual void mark(CanvasMark kind, const TRect& rect, TColor color);

protected:
    virtual void drawLine(TPoint from, TPoint to) = 0;
    // After the clip changed; clipRect() holds the new one.
    virtual void clipChanged() {}

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    TColor m_backgroundColor = clWhite;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    int m_pixelsPerInch = 96;
    std::optional<TRect> m_clipRect;
    TPoint m_penPos;
};

// Keeps the canvas's pen, brush, font, background colour and background mode for a scope and
// restores them when it ends, also when drawing raises.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas);
    ~CanvasStateGuard();
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& m_canvas;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    TColor m_backgroundColor;
    BackgroundMode m_backgroundMode;
};

// A source of pictures by index (an image list of the window layer).
class TImageList {
public:
    virtual ~TImageList() = default;
    virtual Bitmap GetBitmap(int index) const = 0;
};

}  // namespace verdane
