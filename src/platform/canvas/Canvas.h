#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class Bitmap;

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
// Whether hatches and styled lines fill their gaps with the background colour.
enum class BackgroundMode : std::uint8_t { Opaque, Transparent };

struct Pen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

// Height in pixels.
struct Font {
    std::string Name = "Arial";
    int Height = 11;
    bool Bold = false;
    TColor Color = clBlack;
    bool operator==(const Font&) const = default;
};

// A surface to draw on and measure text with, following the rules of the platform the program
// was designed on: lines leave out their last pixel, rectangles leave out their right and bottom
// edges, text is placed by its top-left corner. The canvas keeps the current pen, brush, font,
// background and pen position; implementations draw with the state current at each call.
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

    TPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = {x, y}; }
    // A line with the pen from the pen position up to, not including, (x, y); the pen ends there.
    void lineTo(int x, int y);

    // Fills with the brush, no outline.
    virtual void fillRect(const TRect& rect) = 0;
    // Outline with the pen, inside with the brush.
    virtual void rectangle(const TRect& rect) = 0;
    virtual void polygon(const std::vector<TPoint>& points) = 0;
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // With the current font.
    virtual int textWidth(std::string_view text) const = 0;
    virtual int textHeight(std::string_view text) const = 0;
    // The picture with its top-left corner at (x, y), unscaled.
    virtual void draw(int x, int y, const Bitmap& picture) = 0;

protected:
    virtual void drawLine(TPoint from, TPoint to) = 0;

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    TColor m_backgroundColor = clWhite;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    TPoint m_penPos;
};

// A source of pictures by index (an image list of the window layer).
class ImageList {
public:
    virtual ~ImageList() = default;
    virtual Bitmap GetBitmap(int index) const = 0;
};

}  // namespace verdane
