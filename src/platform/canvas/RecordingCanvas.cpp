/*
 * Stores drawing calls as data in place of painting. Each method starts from call(), which
 * captures the pen, brush, font, background and resolution of that moment, then fills in the
 * fields its kind uses and appends the entry to m_calls, so the list keeps the order of the calls.
 * Text measures are worked out from the font and the character count alone.
 */
#include "platform/canvas/RecordingCanvas.h"

#include "platform/canvas/Picture.h"

namespace verdane {

namespace {

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
int characterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Continuation bytes have the bits 10 at the top, so a two-byte letter such as C3 A9 is
        // counted once, by its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

RecordingCanvas::Call RecordingCanvas::call(Kind kind) const {
    // The values follow the member order of Call: the four empty braces are points, rect, text and
    // picture, and the members after pixelsPerInch keep their defaults. Inserting or moving a
    // member in Call means changing this list too.
    return Call{
        kind,           {}, {}, {}, {}, pen(), brush(), font(), backgroundColor(), backgroundMode(),
        pixelsPerInch()};
}

void RecordingCanvas::drawLine(TPoint from, TPoint to) {
    Call line = call(Kind::Line);
    line.points = {from, to};
    m_calls.push_back(std::move(line));
}

void RecordingCanvas::fillRect(const TRect& rect) {
    Call fill = call(Kind::FillRect);
    fill.rect = rect;
    m_calls.push_back(std::move(fill));
}

void RecordingCanvas::rectangle(const TRect& rect) {
    Call outline = call(Kind::Rectangle);
    outline.rect = rect;
    m_calls.push_back(std::move(outline));
}

void RecordingCanvas::polygon(const std::vector<TPoint>& points) {
    Call shape = call(Kind::Polygon);
    shape.points = points;
    m_calls.push_back(std::move(shape));
}

void RecordingCanvas::textOut(int x, int y, std::string_view text) {
    Call output = call(Kind::Text);
    output.points = {{x, y}};
    output.text = std::string(text);
    m_calls.push_back(std::move(output));
}

int RecordingCanvas::textWidth(std::string_view text) const {
    Call measure = call(Kind::MeasureText);
    measure.text = std::string(text);
    // Measuring can make the list reallocate although the method is const, so do not hold a
    // reference to an element of calls() across it.
    m_calls.push_back(std::move(measure));
    // The halving rounds down: at Height 13 in bold a character is 6 + 1 = 7 wide, and three of
    // them 21.
    return characterCount(text) * (font().Height / 2 + (font().Bold ? 1 : 0));
}

int RecordingCanvas::textHeight(std::string_view text) const {
    Call measure = call(Kind::MeasureText);
    measure.text = std::string(text);
    m_calls.push_back(std::move(measure));
    return font().Height;
}

void RecordingCanvas::draw(int x, int y, const Bitmap& picture) {
    Call output = call(Kind::Draw);
    output.points = {{x, y}};
    output.picture = picture;
    m_calls.push_back(std::move(output));
}

void RecordingCanvas::drawTransparent(int x, int y, const Bitmap& picture) {
    Call output = call(Kind::DrawTransparent);
    output.points = {{x, y}};
    output.picture = picture;
    m_calls.push_back(std::move(output));
}

void RecordingCanvas::textRect(const TRect& rect, int x, int y, std::string_view text) {
    Call output = call(Kind::TextRect);
    output.points = {{x, y}};
    output.rect = rect;
    output.text = std::string(text);
    m_calls.push_back(std::move(output));
}

void RecordingCanvas::drawFocusRect(const TRect& rect) {
    Call focus = call(Kind::FocusRect);
    focus.rect = rect;
    m_calls.push_back(std::move(focus));
}

void RecordingCanvas::drawCheckBox(const TRect& rect, bool checked, bool enabled) {
    Call box = call(Kind::CheckBox);
    box.rect = rect;
    box.isChecked = checked;
    box.isEnabled = enabled;
    m_calls.push_back(std::move(box));
}

void RecordingCanvas::drawPicture(const TRect& rect, const verdane::Picture& picture) {
    Call drawn = call(Kind::Picture);
    drawn.rect = rect;
    // The picture's size is saved as a point, X for the width and Y for the height, so it can
    // still be read once the picture itself is gone.
    drawn.points = {TPoint{picture.Width(), picture.Height()}};
    drawn.drawnPicture = &picture;
    m_calls.push_back(std::move(drawn));
}

void RecordingCanvas::mark(CanvasMark kind, const TRect& rect, TColor color) {
    Call marked = call(Kind::Mark);
    marked.rect = rect;
    marked.mark = kind;
    marked.markColor = color;
    m_calls.push_back(std::move(marked));
}

void RecordingCanvas::clipChanged() {
    // Reads the new state from clipRect(), so the clip must already be updated when this runs. No
    // rectangle means clipping has ended, and rect is then left at its default.
    Call clip = call(clipRect() ? Kind::Clip : Kind::ClearClip);
    if (clipRect()) clip.rect = *clipRect();
    m_calls.push_back(std::move(clip));
}

}  // namespace verdane
