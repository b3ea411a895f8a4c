#pragma once

// What a window shows when it is grabbed offscreen, read back for checks: every text, fill,
// line and mark the program's canvases drew into it (through PainterCanvasObserver), the texts
// of Qt's own labels and buttons, and the grabbed pixels; and the checks the page walk makes of
// them: texts cut by their box or lying over one another, plots whose colours do not follow
// their legends, data drawn outside its plot.
#include "platform/canvas/Canvas.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace verdane::test {

struct DrawnText {
    std::string text;
    QRect box;   // the text's cell in the window
    QRect clip;  // where it could show: the painter's clip and the widget's visible part
    const QWidget* widget = nullptr;
    int order = 0;
    // A Qt label's, button's or group box's text rather than a canvas's.
    bool isWidgetText = false;
    // A widget text that its widget cannot hold (measured, not drawn).
    bool isTooBig = false;
};

struct DrawnFill {
    QRect box;  // as drawn, before any clip
    QRect clip;
    TColor color = clBlack;
    BrushStyle style = BrushStyle::Solid;
    bool isOpaque = true;  // covers what lies below (solid, or a hatch on an opaque background)
    const QWidget* widget = nullptr;
    int order = 0;
};

struct DrawnLine {
    QPoint from;
    QPoint to;
    QRect clip;  // the painter's clip alone, empty when it had none
    const QWidget* widget = nullptr;
    int order = 0;
};

struct DrawnMark {
    CanvasMark kind = CanvasMark::PlotArea;
    QRect box;
    QRect clip;
    TColor color = clBlack;  // as RGB
    const QWidget* widget = nullptr;
    int order = 0;
};

// One thing a check found wrong, said so that it reads the same on every run.
struct DrawingFinding {
    std::string kind;  // "cut", "overlap", "legend", "black", "outside"
    std::string detail;
    bool isInPlot = false;  // about a plot's drawing (its data, axes or legend)
    std::string line() const { return kind + ": " + detail; }
};

// Records while it lives; the window must outlive it. Window thread only.
class WindowDrawingRecorder : public QObject, public PainterCanvasObserver {
public:
    explicit WindowDrawingRecorder(QWidget& window);
    ~WindowDrawingRecorder() override;

    // Paints the whole window anew into an image, recording what its canvases draw; unless
    // asked for the first paint, after one paint and the events it posts (some views draw their
    // data from their second paint on), so that what is recorded is what the window shows.
    void Grab(bool isFirstPaint = false);

    const QImage& Image() const { return m_image; }
    const std::vector<DrawnText>& Texts() const { return m_texts; }
    const std::vector<DrawnFill>& Fills() const { return m_fills; }
    const std::vector<DrawnLine>& Lines() const { return m_lines; }
    const std::vector<DrawnMark>& Marks() const { return m_marks; }

    // Every check over the last grab.
    std::vector<DrawingFinding> Check() const;
    std::vector<DrawingFinding> CheckTexts() const;
    std::vector<DrawingFinding> CheckPlotColours() const;
    std::vector<DrawingFinding> CheckPlotBounds() const;

    // The texts that show, at least in part, after what was painted over them.
    std::vector<const DrawnText*> ShownTexts() const;

    void TextDrawn(const QPainter& painter, const QRect& cell, std::string_view text) override;
    void Filled(const QPainter& painter, const QRect& bounds, const Brush& brush) override;
    void LineDrawn(const QPainter& painter, const QPoint& from, const QPoint& to,
                   const Pen& pen) override;
    void Marked(const QPainter& painter, CanvasMark kind, const QRect& rect, TColor color) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget a painter paints for: its device, or, for an image painted in a widget's paint
    // event and shown at its origin, that widget. Null outside the window.
    const QWidget* widgetOf(const QPainter& painter) const;
    // Logical to window coordinates.
    QRect toWindow(const QPainter& painter, const QWidget& widget, const QRect& rect) const;
    QPoint toWindow(const QPainter& painter, const QWidget& widget, const QPoint& point) const;
    // The part of the window where the widget shows, its ancestors' clips applied.
    QRect visibleRect(const QWidget& widget) const;
    QRect painterClip(const QPainter& painter, const QWidget& widget) const;
    void addWidgetTexts();

    QWidget& m_window;
    PainterCanvasObserverScope m_scope;
    QPointer<QWidget> m_painting;
    QImage m_image;
    std::vector<DrawnText> m_texts;
    std::vector<DrawnFill> m_fills;
    std::vector<DrawnLine> m_lines;
    std::vector<DrawnMark> m_marks;
    // When each widget's paint event came, for the Qt texts that paint in it.
    std::map<const QWidget*, int> m_paintOrder;
    int m_order = 0;
};

}  // namespace verdane::test
