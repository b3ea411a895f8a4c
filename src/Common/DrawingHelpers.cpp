/*
 * Draws dashed lines and hatching, sizes combo box drop-downs and resizes pictures. Dashed lines
 * share one phase for the process: each line advances it, a scope guard sets and restores it, and
 * a registered reset returns it to 0. The other helpers keep no state between calls, though
 * hatching leaves some of its settings on the canvas.
 */
#include "Common/DrawingHelpers.h"

#include "platform/canvas/Bitmap.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// The distance from the start of the current dash, in the canvas's units: below three pen widths a
// dash is being drawn, from there to five a gap.
float g_dashPhase = 0.0f;

}  // namespace

void DashedLineTo(Canvas& canvas, int x, int y, bool Dashed) {
    if (!Dashed) {
        canvas.lineTo(x, y);
        return;
    }
    const TPoint from = canvas.penPos();
    const double dx = x - from.X;
    const double dy = y - from.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Without this return the points below would be divided by a length of 0.
    if (length == 0) return;
    const int width = std::max(canvas.pen().Width, 1);
    const double dash = 3.0 * width;
    const double period = 5.0 * width;
    double travelled = 0;
    // Each pass covers the rest of the current dash or gap, cut short at the line's end. With a
    // pen of width 2 the dash is 6 and the period 10: a line of length 8 from phase 0 draws 6,
    // skips 2 and leaves phase 8, so the next line begins with the last 2 of the gap.
    for (bool last = false; !last;) {
        // Besides ending a full period, this catches a phase left by a wider pen that lies beyond
        // this pen's period.
        if (g_dashPhase >= period) g_dashPhase = 0;
        const bool drawn = g_dashPhase < dash;
        double segment = (drawn ? dash : period) - g_dashPhase;
        if (travelled + segment > length) {
            segment = length - travelled;
            last = true;
        }
        travelled += segment;
        // Points are computed from the line's start and not from the previous rounded point, so
        // rounding errors do not add up along the line.
        const int px = static_cast<int>(Round(from.X + travelled * dx / length));
        const int py = static_cast<int>(Round(from.Y + travelled * dy / length));
        // A drawn segment that rounds to no length (such as the step of length 0 that ends a
        // line exactly at a segment's end) would paint nothing: it only moves the pen.
        if (drawn && canvas.penPos() != TPoint{px, py}) {
            canvas.lineTo(px, py);
        } else {
            canvas.moveTo(px, py);
        }
        // Advances by the unrounded length, which keeps the pattern true over many short lines.
        g_dashPhase = static_cast<float>(g_dashPhase + segment);
    }
    canvas.moveTo(x, y);
}

float DashPhase() {
    return g_dashPhase;
}

// The old phase is saved before the body overwrites it, so nested guards restore in reverse order.
DashPhaseGuard::DashPhaseGuard(float phase) : m_previous(g_dashPhase) {
    g_dashPhase = phase;
}

DashPhaseGuard::~DashPhaseGuard() {
    g_dashPhase = m_previous;
}

void HatchRect(Canvas& canvas, const TRect& rect, TColor HatchColour, TColor BackColour) {
    const BrushStyle style = canvas.brush().Style;
    const TColor background = canvas.backgroundColor();
    const BackgroundMode mode = canvas.backgroundMode();
    canvas.brush().Color = HatchColour;
    canvas.brush().Style = BrushStyle::BDiagonal;
    canvas.pen().Style = PenStyle::Clear;
    canvas.setBackgroundColor(BackColour);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.polygon({{rect.Left, rect.Top},
                    {rect.Left, rect.Bottom},
                    {rect.Right, rect.Bottom},
                    {rect.Right, rect.Top}});
    canvas.brush().Style = style;
    canvas.setBackgroundColor(background);
    canvas.setBackgroundMode(mode);
}

void FitComboDropDown(DropDownCombo& combo, int MinWidth) {
    int width = MinWidth;
    // Items are measured only when MinWidth is below the box's width. With a box of 100, MinWidth
    // 60, a widest item of 140, and a thumb and bar of 17 each, the result is 174. Without a
    // canvas MinWidth stands.
    if (MinWidth < combo.width()) {
        if (Canvas* canvas = combo.measuringCanvas()) {
            const Font comboFont = combo.font();
            const Font previous = canvas->font();
            // Only name, height and bold come from the combo box; the canvas's other font settings
            // stay, and its whole font is put back after measuring.
            Font measuring = previous;
            measuring.Name = comboFont.Name;
            measuring.Height = comboFont.Height;
            measuring.Bold = comboFont.Bold;
            canvas->font() = measuring;
            for (int i = 0; i < combo.itemCount(); ++i) {
                width = std::max(width, canvas->textWidth(combo.item(i)));
            }
            canvas->font() = previous;
            width += combo.verticalScrollThumbHeight() + combo.verticalScrollBarWidth();
        }
    }
    combo.setDropDownWidth(width);
}

void ResampleBitmap(Bitmap& bitmap, int NewWidth, int NewHeight) {
    Bitmap result(NewWidth, NewHeight);
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    if (w == 0 || h == 0 || result.Width() == 0) {
        bitmap = std::move(result);
        return;
    }
    // With one column or row the scale is infinite and every target reads source 0.
    const float sx = static_cast<float>(result.Width()) / static_cast<float>(w - 1);
    // Going from 3 rows to 6 the scale is 6 / 2 = 3, so target row 4 reads source position 1.33:
    // two thirds of row 1 and one third of row 2.
    const float sy = static_cast<float>(result.Height()) / static_cast<float>(h - 1);
    for (int r = 0; r < result.Height(); ++r) {
        const float v = static_cast<float>(r) / sy;
        const int j = std::min(static_cast<int>(v), h - 1);
        const float fv = v - static_cast<float>(j);
        const std::uint8_t* row0 = bitmap.Row(j);
        // On the last source row the neighbour is that row itself, so nothing is read past the
        // picture; columns do the same.
        const std::uint8_t* row1 = bitmap.Row(std::min(j + 1, h - 1));
        std::uint8_t* target = result.Row(r);
        for (int c = 0; c < result.Width(); ++c) {
            const float u = static_cast<float>(c) / sx;
            const int i = std::min(static_cast<int>(u), w - 1);
            const float fu = u - static_cast<float>(i);
            const int i1 = std::min(i + 1, w - 1);
            for (int channel = 0; channel < 3; ++channel) {
                // The four weights add up to 1, so an area of one colour keeps its colour.
                float sum = 0.0f;
                sum += static_cast<float>(row0[i * 3 + channel]) * (1 - fu) * (1 - fv);
                sum += static_cast<float>(row0[i1 * 3 + channel]) * fu * (1 - fv);
                sum += static_cast<float>(row1[i * 3 + channel]) * (1 - fu) * fv;
                sum += static_cast<float>(row1[i1 * 3 + channel]) * fu * fv;
                target[c * 3 + channel] =
                    static_cast<std::uint8_t>(std::clamp<std::int64_t>(Round(sum), 0, 255));
            }
        }
    }
    // The source is replaced only now, because its rows are read until the last target row is
    // done.
    bitmap = std::move(result);
}

void DrawImageStretched(const TImageList& images, int Index, Canvas& canvas, const TRect& rect) {
    Bitmap picture = images.GetBitmap(Index);
    ResampleBitmap(picture, rect.Width(), rect.Height());
    canvas.draw(rect.Left, rect.Top, picture);
}

namespace {

// Exists only for its initialiser, which registers the reset at start-up; its value is not read.
[[maybe_unused]] const bool dashPhaseResetRegistered =
    RegisterProcessStateReset("DashPhase", [] { g_dashPhase = 0.0f; });

}  // namespace

}  // namespace verdane
