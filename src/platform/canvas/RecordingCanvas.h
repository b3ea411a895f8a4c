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
    enum class Kind { Line, FillRect, Rectangle, Polygon, Text, MeasureText, Draw };

    struct Call {
        Kind kind;
        std::vector<TPoint> points;  // Line: from, to; Polygon: corners; Text and Draw: origin
        TRect rect;                  // FillRect, Rectangle
        std::string text;            // Text, MeasureText
        Bitmap picture;              // Draw
        Pen pen;
        Brush brush;
        Font font;
        TColor backgroundColor;
        BackgroundMode backgroundMode;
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

protected:
    void drawLine(TPoint from, TPoint to) override;

private:
    Call call(Kind kind) const;

    // Measuring is recorded too, so that tests can tell whether text was measured.
    mutable std::vector<Call> m_calls;
};

}  // namespace verdane
