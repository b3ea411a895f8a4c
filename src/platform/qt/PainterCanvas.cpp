/*
 * Draws the canvas operations with a QPainter that the caller owns, on screens, images, printers
 * and recorded pictures. Shapes are reduced to pixel spans and single pixels by the shared raster
 * rules and painted as small filled rectangles, so their form does not depend on Qt's own line and
 * polygon drawing; wide lines are the exception. Pen, brush, font and clip are read from the
 * canvas at each operation, and painter state changed on the way is saved and restored. An
 * optional global observer is told what is drawn.
 */
#include "platform/qt/PainterCanvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RasterRules.h"
#include "platform/qt/QtPicture.h"
#include "platform/rtl/Error.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>
#include <optional>

namespace verdane {

namespace {

QColor toQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect toQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// An 8 x 8 tile of the hatch, anchored at the device origin by the painter's brush origin.
QBrush hatchBrush(BrushStyle style, const QColor& ink, const std::optional<QColor>& gap) {
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    // Without a gap colour the tile starts fully transparent, so what lies beneath shows between
    // the hatch lines.
    tile.fill(gap ? gap->rgb() : qRgba(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (HatchInks(style, x, y)) tile.setPixel(x, y, ink.rgb());
    return QBrush(tile);
}

// Shared by every canvas and null when nobody listens. The scope object below sets it and puts the
// earlier one back, so scopes must nest and an observer must outlive its scope.
PainterCanvasObserver* painterCanvasObserver = nullptr;

}  // namespace

PainterCanvasObserverScope::PainterCanvasObserverScope(PainterCanvasObserver& observer)
    : m_previous(painterCanvasObserver) {
    painterCanvasObserver = &observer;
}

PainterCanvasObserverScope::~PainterCanvasObserverScope() {
    painterCanvasObserver = m_previous;
}

// The last font used, with its Qt form and measurements. It holds one entry, replaced when the
// canvas font changes.
struct PainterCanvas::FontCache {
    Font key;
    QFont font;
    // Optional because QFontMetrics has no default constructor; fonts() fills it before the entry
    // is stored.
    std::optional<QFontMetrics> metrics;
};

PainterCanvas::PainterCanvas(QPainter& painter) : m_painter(painter) {
    // With smoothing off, fills and lines cover whole pixels; only text keeps soft edges.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBrushOrigin(0, 0);
    const QPaintDevice* device = m_painter.device();
    m_isRecording = device != nullptr && device->devType() == QInternal::Picture;
    // Clipping on with no clip of its own: the picture's clips then intersect on replay rather
    // than replace.
    if (m_isRecording) m_painter.setClipping(true);
}

PainterCanvas::~PainterCanvas() {
    // Balances the save made in clipChanged, so the caller gets the painter back at the save depth
    // it had.
    if (m_isClipSaved) m_painter.restore();
}

const PainterCanvas::FontCache& PainterCanvas::fonts() const {
    const Font& wanted = font();
    // Colour and orientation are left out of the comparison: they are applied to the painter when
    // text is drawn and change neither the QFont nor its measurements.
    const bool isSame =
        m_fonts && m_fonts->key.Name == wanted.Name && m_fonts->key.Height == wanted.Height &&
        m_fonts->key.Bold == wanted.Bold && m_fonts->key.Italic == wanted.Italic &&
        m_fonts->key.Underline == wanted.Underline && m_fonts->key.StrikeOut == wanted.StrikeOut;
    if (!isSame) {
        auto cache = std::make_unique<FontCache>();
        cache->key = wanted;
        cache->font = QFont(QString::fromStdString(wanted.Name));
        // Qt accepts only pixel sizes above zero, so a height of 0 or less becomes 1.
        cache->font.setPixelSize(std::max(wanted.Height, 1));
        cache->font.setBold(wanted.Bold);
        cache->font.setItalic(wanted.Italic);
        cache->font.setUnderline(wanted.Underline);
        cache->font.setStrikeOut(wanted.StrikeOut);
        cache->font.setKerning(false);
        // Measured for the painter's own device, so that widths agree with the text drawn there.
        cache->metrics.emplace(cache->font, m_painter.device());
        m_fonts = std::move(cache);
    }
    return *m_fonts;
}

void PainterCanvas::fillSpans(const std::vector<PixelSpan>& spans) {
    const BrushStyle style = brush().Style;
    if (style == BrushStyle::Clear) return;
    const QColor ink = toQColor(brush().Color);
    const QBrush fill = style == BrushStyle::Solid
                            ? QBrush(ink)
                            : hatchBrush(style, ink,
                                         backgroundMode() == BackgroundMode::Opaque
                                             ? std::optional<QColor>(toQColor(backgroundColor()))
                                             : std::nullopt);
    QRect bounds;
    for (const PixelSpan& span : spans) {
        // Right is exclusive: a span with Left 3 and Right 7 paints the four pixels 3 to 6.
        const QRect row(span.Left, span.Y, span.Right - span.Left, 1);
        m_painter.fillRect(row, fill);
        bounds |= row;
    }
    // The observer gets one call with the rectangle around all rows, not one for each span.
    if (painterCanvasObserver && !bounds.isEmpty())
        painterCanvasObserver->Filled(m_painter, bounds, brush());
}

void PainterCanvas::fillRect(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const BrushStyle style = brush().Style;
    if (style == BrushStyle::Clear) return;
    const QColor ink = toQColor(brush().Color);
    // Comes after the tests for an empty rectangle and a clear brush, so the observer hears only
    // of fills that are carried out.
    if (painterCanvasObserver) painterCanvasObserver->Filled(m_painter, toQRect(rect), brush());
    if (style == BrushStyle::Solid) {
        m_painter.fillRect(toQRect(rect), ink);
        return;
    }
    const std::optional<QColor> gap = backgroundMode() == BackgroundMode::Opaque
                                          ? std::optional<QColor>(toQColor(backgroundColor()))
                                          : std::nullopt;
    m_painter.fillRect(toQRect(rect), hatchBrush(style, ink, gap));
}

void PainterCanvas::polygon(const std::vector<TPoint>& points) {
    if (points.size() < 2) return;
    if (brush().Style != BrushStyle::Clear) {
        // Practically no limit, yet bottom - top is 2147483647 and still fits an int. These values
        // stay when the painter is transformed, because the device's height then says nothing
        // about the polygon's own rows.
        int top = INT_MIN / 2;
        int bottom = INT_MAX / 2;
        if (m_painter.transform().isIdentity() && m_painter.device() != nullptr) {
            // Without a transform a row of the polygon is a row of the device, so rows outside it
            // need not be worked out.
            top = 0;
            bottom = m_painter.device()->height();
        }
        std::vector<PixelSpan> spans;
        PolygonSpans(points, top, bottom, spans);
        fillSpans(spans);
    }
    // The outline is drawn with the canvas's own pen moves and closed back to the first point. The
    // pen position is put back afterwards, so a polygon does not disturb a following lineTo.
    const TPoint saved = penPos();
    moveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].X, points[i].Y);
    lineTo(points.front().X, points.front().Y);
    moveTo(saved.X, saved.Y);
}

void PainterCanvas::drawLine(TPoint from, TPoint to) {
    if (pen().Style == PenStyle::Clear) return;
    if (painterCanvasObserver)
        painterCanvasObserver->LineDrawn(m_painter, QPoint(from.X, from.Y), QPoint(to.X, to.Y),
                                         pen());
    if (pen().Mode == PenMode::Invert) {
        // Inverting works on the pixels of a raster device; on printers and pictures, which
        // would only record the operation, nothing is drawn.
        const QPaintEngine* engine = m_painter.paintEngine();
        if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
            !engine->hasFeature(QPaintEngine::RasterOpModes))
            return;
        m_painter.save();
        // This operation inverts the pixels already there and ignores the pen's colour. The save
        // and restore around it keep later drawing in the normal mode.
        m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        drawPenLine(from, to);
        m_painter.restore();
        return;
    }
    drawPenLine(from, to);
}

void PainterCanvas::drawPenLine(TPoint from, TPoint to) {
    const QColor color = toQColor(pen().Color);
    const int width = pen().Width;
    // Wide lines are solid whatever the pen's style; dashes exist only for widths up to 1.
    if (width > 1) {
        // A wide line without length becomes a round dot as wide as the pen.
        if (from == to) {
            std::vector<PixelSpan> disc;
            DiscSpans(from, width, disc);
            for (const PixelSpan& span : disc)
                m_painter.fillRect(QRect(span.Left, span.Y, span.Right - span.Left, 1), color);
            return;
        }
        m_painter.save();
        m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Whole coordinates name pixel corners in Qt, so half a pixel is added to run through the
        // centres: pixel 3 covers 3 to 4, with its centre at 3.5.
        m_painter.drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(to.X + 0.5, to.Y + 0.5));
        m_painter.restore();
        return;
    }
    const int steps = LineSteps(from, to);
    if (pen().Style != PenStyle::Solid) {
        // Dashed: the shared pattern, pixel by pixel, the gaps in the background colour when
        // it is opaque.
        const QColor gap = toQColor(backgroundColor());
        const bool isOpaque = backgroundMode() == BackgroundMode::Opaque;
        // The pattern is indexed by the step within this line, so it starts anew with each line
        // and does not carry on round a polygon's corners.
        for (int i = 0; i < steps; ++i) {
            const TPoint pixel = LinePixel(from, to, i);
            if (PenStyleInks(pen().Style, i))
                m_painter.fillRect(QRect(pixel.X, pixel.Y, 1, 1), color);
            else if (isOpaque)
                m_painter.fillRect(QRect(pixel.X, pixel.Y, 1, 1), gap);
        }
        return;
    }
    // One pixel wide: the shared pixels, painted as runs along the line's major axis.
    const bool isSteep = std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
    int i = 0;
    while (i < steps) {
        const TPoint first = LinePixel(from, to, i);
        TPoint last = first;
        int j = i + 1;
        // Extends the run while the pixels stay in one row, or in one column for a steep line. The
        // pixels (0,0), (1,0), (2,1), (3,1) give two runs, each painted as a rectangle of 2 x 1.
        for (; j < steps; ++j) {
            const TPoint next = LinePixel(from, to, j);
            if (isSteep ? next.X != first.X : next.Y != first.Y) break;
            last = next;
        }
        // A line may run leftwards or upwards, so the corner is the smaller of both ends. A run
        // from x = 5 to x = 3 gives left 3 and width 3.
        const int left = std::min(first.X, last.X);
        const int top = std::min(first.Y, last.Y);
        m_painter.fillRect(
            QRect(left, top, std::abs(last.X - first.X) + 1, std::abs(last.Y - first.Y) + 1),
            color);
        // j is at least i + 1, so each pass moves on and no pixel is painted twice.
        i = j;
    }
}

bool PainterCanvas::hasTextBackground() const {
    return brush().Style == BrushStyle::Solid && backgroundMode() == BackgroundMode::Opaque;
}

// Paints with the text's top-left corner at the origin. The callers have moved and turned the
// painter there, and they save and restore around the call, because the font and pen set here are
// not put back.
void PainterCanvas::paintText(std::string_view text) {
    const FontCache& cache = fonts();
    const QString string = toQString(text);
    const int width = cache.metrics->horizontalAdvance(string);
    const int height = cache.metrics->ascent() + cache.metrics->descent();
    if (hasTextBackground()) {
        m_painter.fillRect(QRect(0, 0, width, height), toQColor(brush().Color));
        if (painterCanvasObserver)
            painterCanvasObserver->Filled(m_painter, QRect(0, 0, width, height), brush());
    }
    if (painterCanvasObserver)
        painterCanvasObserver->TextDrawn(m_painter, QRect(0, 0, width, height), text);
    m_painter.setFont(cache.font);
    m_painter.setPen(toQColor(font().Color));
    // Qt places text by its baseline, so it is moved down by the ascent to bring its top to 0.
    m_painter.drawText(QPoint(0, cache.metrics->ascent()), string);
}

void PainterCanvas::textOut(int x, int y, std::string_view text) {
    m_painter.save();
    // The move comes before the turn; the other way round, x and y would be turned as well.
    // Orientation counts tenths of a degree: 900 becomes rotate(-90), and Qt's positive angles run
    // clockwise on screen.
    m_painter.translate(x, y);
    // Turned about the top-left point; positive orientations turn counter-clockwise on screen.
    if (font().Orientation != 0) m_painter.rotate(-font().Orientation / 10.0);
    paintText(text);
    m_painter.restore();
}

int PainterCanvas::textWidth(std::string_view text) const {
    return fonts().metrics->horizontalAdvance(toQString(text));
}

// The text itself does not matter: the result is the height of one line in the current font, the
// same sum that paintText uses for its background.
int PainterCanvas::textHeight(std::string_view) const {
    const FontCache& cache = fonts();
    return cache.metrics->ascent() + cache.metrics->descent();
}

void PainterCanvas::textRect(const TRect& rect, int x, int y, std::string_view text) {
    m_painter.save();
    // Set before the move and turn below, so rect is taken in the canvas's coordinates.
    // Intersecting keeps a clip already in force; the restore at the end brings that one back.
    m_painter.setClipRect(toQRect(rect),
                          m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // Fills the whole rectangle, upright even for turned text; paintText then fills the text's own
    // box too.
    if (hasTextBackground()) m_painter.fillRect(toQRect(rect), toQColor(brush().Color));
    m_painter.translate(x, y);
    if (font().Orientation != 0) m_painter.rotate(-font().Orientation / 10.0);
    paintText(text);
    m_painter.restore();
}

void PainterCanvas::draw(int x, int y, const Bitmap& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return;
    // The image uses the bitmap's bytes in place, without a copy, so it must not outlive the
    // picture. The row length is given because the rows are packed: 5 pixels take 15 bytes, where
    // Qt would otherwise expect rows padded to 16.
    const QImage image(picture.Bytes().data(), picture.Width(), picture.Height(),
                       picture.Width() * 3, QImage::Format_BGR888);
    m_painter.drawImage(QPoint(x, y), image);
}

void PainterCanvas::drawTransparent(int x, int y, const Bitmap& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return;
    // The bottom-left pixel names the transparent colour. Every pixel of exactly that colour is
    // left out, wherever it lies in the picture.
    const TColor transparent = picture.Pixel(0, picture.Height() - 1);
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int row = 0; row < picture.Height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < picture.Width(); ++column) {
            const TColor color = picture.Pixel(column, row);
            line[column] = color == transparent
                               ? qRgba(0, 0, 0, 0)
                               : qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
        }
    }
    m_painter.drawImage(QPoint(x, y), image);
}

void PainterCanvas::drawPicture(const TRect& rect, const Picture& picture) {
    const auto* recorded = dynamic_cast<const QtPicture*>(&picture);
    if (recorded == nullptr) throw Error("This picture cannot be drawn here.");
    // Also keeps the divisions below from meeting a zero size. A negative width or height of rect
    // is let through and mirrors the picture.
    if (picture.Width() <= 0 || picture.Height() <= 0 || rect.Width() == 0 || rect.Height() == 0)
        return;
    // A QPicture replays scaled by the device's resolution over its own; the stretch alone
    // should count.
    const QPicture& source = recorded->Recorded();
    const QPaintDevice* device = m_painter.device();
    // For a picture recorded at 96 dpi and a device of 300 dpi the replay enlarges by 3.125, and
    // this factor of 0.32 cancels it. Stretching a width of 100 to 200 then sets a scale of 0.64,
    // and 0.64 x 3.125 gives the wanted 2.
    const double dpiX = device != nullptr && device->logicalDpiX() > 0
                            ? static_cast<double>(source.logicalDpiX()) / device->logicalDpiX()
                            : 1.0;
    const double dpiY = device != nullptr && device->logicalDpiY() > 0
                            ? static_cast<double>(source.logicalDpiY()) / device->logicalDpiY()
                            : 1.0;
    m_painter.save();
    m_painter.translate(rect.Left, rect.Top);
    m_painter.scale(dpiX * rect.Width() / picture.Width(), dpiY * rect.Height() / picture.Height());
    m_painter.drawPicture(0, 0, source);
    m_painter.restore();
}

void PainterCanvas::drawFocusRect(const TRect& rect) {
    const QPaintEngine* engine = m_painter.paintEngine();
    // Like an inverting line, the focus rectangle needs an engine that can invert pixels;
    // elsewhere nothing is drawn.
    if (engine == nullptr || !engine->hasFeature(QPaintEngine::RasterOpModes)) return;
    std::vector<TPoint> pixels;
    FocusRectPixels(rect, pixels);
    m_painter.save();
    m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The black has no effect, since the operation ignores the source colour. Drawing the same
    // rectangle a second time removes it.
    for (const TPoint p : pixels) m_painter.fillRect(QRect(p.X, p.Y, 1, 1), Qt::black);
    m_painter.restore();
}

void PainterCanvas::drawCheckBox(const TRect& rect, bool checked, bool enabled) {
    QStyleOptionButton option;
    option.rect = toQRect(rect);
    option.palette = QApplication::palette();
    option.state = (checked ? QStyle::State_On : QStyle::State_Off) |
                   (enabled ? QStyle::State_Enabled : QStyle::State_None);
    // The state flag alone does not change the palette, so the disabled colours are chosen here
    // for styles that read the current group.
    if (!enabled) option.palette.setCurrentColorGroup(QPalette::Disabled);
    m_painter.save();
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &m_painter);
    m_painter.restore();
}

void PainterCanvas::clipChanged() {
    if (m_isRecording) {
        // Intersecting can only narrow a clip, so each change first returns to the state before
        // the last one. Going from one rectangle to another would otherwise leave just their
        // overlap. m_isClipSaved holds the number of open saves to one at most.
        if (m_isClipSaved) m_painter.restore();
        m_isClipSaved = false;
        if (!clipRect()) return;
        m_painter.save();
        m_isClipSaved = true;
        m_painter.setClipRect(toQRect(*clipRect()), Qt::IntersectClip);
        return;
    }
    // On other devices the new rectangle simply replaces the clip before it, so no save is needed.
    if (clipRect())
        m_painter.setClipRect(toQRect(*clipRect()));
    else
        m_painter.setClipping(false);
}

void PainterCanvas::mark(CanvasMark kind, const TRect& rect, TColor color) {
    // Nothing is painted: a mark exists for the observer alone.
    if (painterCanvasObserver) painterCanvasObserver->Marked(m_painter, kind, toQRect(rect), color);
}

}  // namespace verdane
