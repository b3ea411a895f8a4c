#pragma once

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"

#include <string>
#include <vector>

namespace verdane {

// A canvas that draws nothing and records every call with the state it was made in, for tests
// and for checking what a report would paint. Text measures follow a simple fixed-pitch model:
// each character is Height / 2 pixels wide, one more when bold; the height is the font height.
class RecordingCanvas : public Canvas {
public:
    enum class Kind {
        Line,
        FillRect,
        Rectangle,
        Polygon,
        Text,
        MeasureText,
        Draw,
        TextRect,
        FocusRect,
        CheckBox,
        Clip,
        ClearClip,
        DrawTransparent,
        Picture,
        Mark
    };

    struct Call {
        Kind kind;
        // Line: from, to; Polygon: corners; Text, TextRect, Draw and DrawTransparent: origin
        std::vector<TPoint> points;
        TRect rect;        // FillRect, Rectangle, TextRect, FocusRect, CheckBox, Clip, Mark
        std::string text;  // Text, TextRect, MeasureText
        Bitmap picture;    // Draw, DrawTransparent
        Pen pen;
        Brush brush;
        Font font;
        TColor backgroundColor;
        BackgroundMode backgroundMode;
        int pixelsPerInch;
        bool isChecked = false;                  // CheckBox
        bool isEnabled = false;                  // CheckBox
        CanvasMark mark = CanvasMark::PlotArea;  // Mark
        TColor markColor = clBlack;              // Mark
        // Picture, drawn into rect; not owned, and may be gone after the drawing.
        const verdane::Picture* drawnPicture = nullptr;
    };

    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

    void fillRect(const TRect& rect) override;
    void rectangle(const TRect& rect) override;
    void polygon(const std::vector<TPoint>& points) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;
    void draw(int x, int y, const Bitmap& picture) override;
    void drawTransparent(int x, int y, const Bitmap& picture) override;
    void textRect(const TRect& rect, int x, int y, std::string_view text) override;
    void drawFocusRect(const TRect& rect) override;
    void drawCheckBox(const TRect& rect, bool checked, bool enabled) override;
    void drawPicture(const TRect& rect, const verdane::Picture& picture) override;
    void mark(CanvasMark kind, const TRect& rect, TColor color) override;

protected:
    void drawLine(TPoint from, TPoint to) override;
    void clipChanged() override;

private:
    Call call(Kind kind) const;

    // Measuring is recorded too, so that tests can tell whether text was measured.
    mutable std::vector<Call> m_calls;
};

}  // namespace verdane
