/*
 * Paints a window into an image while noting what is drawn in it, then judges both for texts that
 * are cut, overlap or crowd, and for plots that are miscoloured, overdrawn or covered. Grab has to
 * come first: the drawing callbacks and addWidgetTexts fill the lists during it, and the checks
 * read those lists, the image and the live widgets. Boxes are kept in window coordinates, and one
 * running number across the lists tells what was painted after what. ShownTexts narrows the texts
 * to those left visible before CheckTexts compares them, and Check joins the findings of the three
 * checks.
 */
#include "WindowDrawing.h"

#include "platform/canvas/Color.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace verdane::test {

namespace {

// Texts meet when they share at least this much: rows of a table may share their leading.
constexpr int OverlapWidth = 2;
// Both limits must be reached: a meeting 40 pixels wide and 2 high passes, one 2 wide and 3 high
// counts.
constexpr int OverlapHeight = 3;
// A cut of a pixel is rounding, not a cut.
constexpr int CutTolerance = 1;

// A text as a finding names it: on one line, its first 45 characters when it is long.
std::string quoted(const std::string& text) {
    // Line breaks become spaces, so that a finding stays on one line.
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // A text of 48 bytes is shown whole; one of 49 becomes 45 bytes and three dots, so what stands
    // between the quotes is at most 48 long.
    const std::string shown = line.size() > 48 ? line.substr(0, 45) + "..." : line;
    return "\"" + shown + "\"";
}

std::string colourName(TColor color) {
    // The result takes seven characters and the terminator: red 255, green 128 and blue 0 give
    // #ff8000.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return buffer;
}

// Rebuilds the colour from its channels and drops alpha, so that a pixel of the image can be
// compared with the colour of a plot or legend key.
TColor pixelColor(QRgb pixel) {
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Black, white and the greys of grid lines, frames and text.
bool isGrey(TColor color) {
    return GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color);
}

bool isBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds for an empty range; a line break does
    // not count as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool isAncestorOrSelf(const QWidget* ancestor, const QWidget* widget) {
    // The walk starts at the widget itself and goes up through its parents; a null widget gives
    // false.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

// Whether the widget, or a scroll area it lies in, scrolls in that direction: a text cut at
// such an edge is scrolled out of view, not cut.
bool scrolls(const QWidget& widget, Qt::Orientation orientation) {
    // The walk goes up from the widget, because the bar that brings a cut text into view often
    // belongs to an outer area. A visible bar with no range does not count: it cannot move
    // anything.
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            const QScrollBar* bar = orientation == Qt::Vertical ? area->verticalScrollBar()
                                                                : area->horizontalScrollBar();
            if (bar != nullptr && bar->isVisible() && bar->maximum() > bar->minimum()) return true;
        }
        // Finds bars that a widget holds as its own children without being a QAbstractScrollArea,
        // which the test above does not reach.
        for (const QObject* child : w->children())
            if (const auto* bar = qobject_cast<const QScrollBar*>(child))
                if (bar->orientation() == orientation && bar->isVisible() &&
                    bar->maximum() > bar->minimum())
                    return true;
    }
    return false;
}

// The widgets that hide what lies under them where they show: controls with a face of their
// own. Plain panels may be transparent; what canvases paint is recorded as fills instead.
bool isOpaqueControl(const QWidget& widget) {
    // A plain panel joins the controls when it has autoFillBackground set, because Qt then fills
    // its background before it paints.
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QTabBar*>(&widget) != nullptr ||
           qobject_cast<const QProgressBar*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&widget) != nullptr || widget.autoFillBackground();
}

// Whether a is painted above b: a later sibling, or inside one, lies on top; a child lies on top
// of its parent.
bool isAbove(const QWidget* a, const QWidget* b) {
    // Containment is settled first: a widget inside b lies above b, but b itself does not, and an
    // ancestor of b lies below it.
    if (isAncestorOrSelf(b, a)) return a != b;
    if (isAncestorOrSelf(a, b)) return false;
    // The two now lie in separate branches, so the branches are compared where they part. If the
    // shared parent has the children X and Y in that order, with b inside X and a inside Y, then Y
    // has the higher index and a is above. Qt keeps sibling widgets in stacking order, the last on
    // top.
    std::vector<const QWidget*> chainA;
    for (const QWidget* w = a; w != nullptr; w = w->parentWidget()) chainA.push_back(w);
    for (const QWidget* w = b; w != nullptr; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const auto found = std::find(chainA.begin(), chainA.end(), parent);
        if (parent == nullptr || found == chainA.end()) continue;
        // Stepping back one is valid: the first entry of the chain is a itself, and a cannot be
        // the parent found here, since the case of a containing b has already returned.
        const QWidget* underA = *(found - 1);
        const QObjectList& siblings = parent->children();
        return siblings.indexOf(underA) > siblings.indexOf(w);
    }
    // Widgets with no common parent have no order between them.
    return false;
}

// Names the sides where the box reaches beyond the clip and sets the flag of each direction cut.
// The flags are raised here but not lowered, so the caller must pass them in as false.
std::string cutSides(const QRect& box, const QRect& clip, bool& vertical, bool& horizontal) {
    std::string sides;
    const auto side = [&](bool cut, const char* name, bool& direction) {
        if (!cut) return;
        if (!sides.empty()) sides += ", ";
        sides += name;
        direction = true;
    };
    // With a clip starting at 10, a box starting at 9 is within the tolerance and one starting at
    // 8 is cut.
    side(box.left() < clip.left() - CutTolerance, "left", horizontal);
    side(box.right() > clip.right() + CutTolerance, "right", horizontal);
    side(box.top() < clip.top() - CutTolerance, "top", vertical);
    side(box.bottom() > clip.bottom() + CutTolerance, "bottom", vertical);
    return sides;
}

}  // namespace

// The window is held by reference and must outlive the recorder.
WindowDrawingRecorder::WindowDrawingRecorder(QWidget& window) : m_window(window), m_scope(*this) {}

WindowDrawingRecorder::~WindowDrawingRecorder() = default;

void WindowDrawingRecorder::Grab(bool isFirstPaint) {
    if (!isFirstPaint) {
        // Lets the window settle before the recorded paint: a first paint and the events it posts
        // may still move or repaint widgets. Whatever gets recorded here is cleared below. With
        // isFirstPaint the step is left out, so that the recording shows the window as it is first
        // painted.
        m_window.grab();
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    }
    // The lists, the paint order and the counter are reset together, since numbers of two grabs
    // cannot be compared. Pointers got from ShownTexts do not survive this.
    m_texts.clear();
    m_fills.clear();
    m_lines.clear();
    m_marks.clear();
    m_order = 0;
    m_paintOrder.clear();
    QObject* application = QCoreApplication::instance();
    // A filter on the application sees the paint events of the widgets inside the window without
    // one on each of them. It stays installed for this one grab.
    application->installEventFilter(this);
    // RGB32 stores a pixel as one QRgb, which is how CheckPlotColours reads the scan lines.
    m_image = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    application->removeEventFilter(this);
    // Otherwise a later painter on some other device would be credited to the widget painted last.
    m_painting = nullptr;
    // This must follow the paint: it looks up which widgets have recorded texts and when each was
    // painted.
    addWidgetTexts();
}

bool WindowDrawingRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // The filter runs before the widget handles the event, so the drawing that follows can be
        // credited to this widget, and the widget's number is lower than those of its own
        // drawings.
        m_painting = static_cast<QWidget*>(watched);
        m_paintOrder[m_painting] = ++m_order;
    }
    // Returning true would swallow the event and leave the widget unpainted.
    return false;
}

// Finds the widget a painter draws for. A painter on a pixmap or image does not name its widget,
// so the one whose paint event came last stands in for it. The result is null outside the recorded
// window, and the callbacks then record nothing.
const QWidget* WindowDrawingRecorder::widgetOf(const QPainter& painter) const {
    const QPaintDevice* device = painter.device();
    const QWidget* widget = device != nullptr && device->devType() == QInternal::Widget
                                ? static_cast<const QWidget*>(device)
                                : m_painting.data();
    if (widget == nullptr || !isAncestorOrSelf(&m_window, widget)) return nullptr;
    return widget;
}

QRect WindowDrawingRecorder::toWindow(const QPainter& painter, const QWidget& widget,
                                      const QRect& rect) const {
    // The painter's transform leads to widget coordinates, the widget's position from there to the
    // window. With a painter moved right by 5 in a widget at (100, 20), a rectangle at (0, 0)
    // lands at (105, 20).
    return painter.worldTransform().mapRect(rect).translated(widget.mapTo(&m_window, QPoint(0, 0)));
}

QPoint WindowDrawingRecorder::toWindow(const QPainter& painter, const QWidget& widget,
                                       const QPoint& point) const {
    return painter.worldTransform().map(point) + widget.mapTo(&m_window, QPoint(0, 0));
}

// Cuts the widget's box by each parent up to the window: a widget 40 high placed at 80 in a parent
// 100 high keeps its upper 20 rows. The result is empty when it lies wholly outside a parent.
// Siblings lying on top are not considered here.
QRect WindowDrawingRecorder::visibleRect(const QWidget& widget) const {
    QRect visible(widget.mapTo(&m_window, QPoint(0, 0)), widget.size());
    for (const QWidget* w = widget.parentWidget(); w != nullptr && w != m_window.parentWidget();
         w = w->parentWidget()) {
        visible &= QRect(w->mapTo(&m_window, QPoint(0, 0)), w->size());
        if (w == &m_window) break;
    }
    return visible;
}

QRect WindowDrawingRecorder::painterClip(const QPainter& painter, const QWidget& widget) const {
    const QRect visible = visibleRect(widget);
    if (!painter.hasClipping()) return visible;
    // The clip comes in the painter's logical coordinates, so it takes the same way as the drawn
    // boxes. Rounding it outwards keeps a fraction of a pixel from looking like a cut.
    return toWindow(painter, widget, painter.clipBoundingRect().toAlignedRect()) & visible;
}

void WindowDrawingRecorder::TextDrawn(const QPainter& painter, const QRect& cell,
                                      std::string_view text) {
    const QWidget* widget = widgetOf(painter);
    if (widget == nullptr || isBlank(std::string(text))) return;
    DrawnText drawn;
    drawn.text = std::string(text);
    drawn.box = toWindow(painter, *widget, cell);
    drawn.clip = painterClip(painter, *widget);
    drawn.widget = widget;
    // Texts, fills, lines and marks draw from the same counter, which is what lets a fill be
    // placed before or after a text.
    drawn.order = ++m_order;
    m_texts.push_back(std::move(drawn));
}

void WindowDrawingRecorder::Filled(const QPainter& painter, const QRect& bounds,
                                   const Brush& brush) {
    const QWidget* widget = widgetOf(painter);
    // A clear brush paints nothing, so it can neither hide a text nor cover a plot.
    if (widget == nullptr || brush.Style == BrushStyle::Clear) return;
    DrawnFill fill;
    fill.box = toWindow(painter, *widget, bounds);
    fill.clip = painterClip(painter, *widget);
    fill.color = ColorToRGB(brush.Color);
    fill.style = brush.Style;
    // A hatch leaves gaps between its strokes, so only a solid fill counts as hiding what was
    // painted before.
    fill.isOpaque = brush.Style == BrushStyle::Solid;
    fill.widget = widget;
    fill.order = ++m_order;
    m_fills.push_back(fill);
}

void WindowDrawingRecorder::LineDrawn(const QPainter& painter, const QPoint& from, const QPoint& to,
                                      const Pen&) {
    const QWidget* widget = widgetOf(painter);
    if (widget == nullptr) return;
    DrawnLine line;
    line.from = toWindow(painter, *widget, from);
    line.to = toWindow(painter, *widget, to);
    // Without clipping the line keeps its default clip, and CheckPlotBounds passes over lines
    // whose clip is empty. The clip is not narrowed to the visible part as painterClip would do:
    // its top is to be that of the plot, even where the widget is partly scrolled away.
    if (painter.hasClipping())
        line.clip = toWindow(painter, *widget, painter.clipBoundingRect().toAlignedRect());
    line.widget = widget;
    line.order = ++m_order;
    m_lines.push_back(line);
}

void WindowDrawingRecorder::Marked(const QPainter& painter, CanvasMark kind, const QRect& rect,
                                   TColor color) {
    const QWidget* widget = widgetOf(painter);
    if (widget == nullptr) return;
    DrawnMark mark;
    mark.kind = kind;
    mark.box = toWindow(painter, *widget, rect);
    mark.clip = painterClip(painter, *widget);
    // CheckPlotColours looks this colour up among the pixels of the image, so it must be a plain
    // RGB value.
    mark.color = ColorToRGB(color);
    mark.widget = widget;
    mark.order = ++m_order;
    m_marks.push_back(mark);
}

// Adds the texts that Qt itself paints for labels, check boxes, radio buttons and push buttons,
// which do not pass through a canvas. Their boxes are not observed but measured, from the font and
// the room the style leaves for the text.
void WindowDrawingRecorder::addWidgetTexts() {
    // The program's own controls paint their texts through a canvas: those are recorded.
    std::set<const QWidget*> painted;
    // One recorded text is enough to leave a widget out; added again, its text would be reported
    // as overlapping itself.
    for (const DrawnText& text : m_texts) painted.insert(text.widget);
    for (QWidget* widget : m_window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&m_window) || painted.count(widget) != 0) continue;
        const QRect visible = visibleRect(*widget);
        if (visible.isEmpty()) continue;
        QString text;
        QRect room;
        QRect needed;
        const QFontMetrics metrics(widget->font());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            const bool isRich = label->textFormat() == Qt::RichText ||
                                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            // Font metrics would measure the tags of a rich text as letters, and a label with a
            // pixmap shows that instead of its text.
            if (text.isEmpty() || isRich || !label->pixmap().isNull()) continue;
            room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                  -label->margin(), -label->margin());
            // A label with a buddy shows an ampersand as an underline, so the measure must not
            // give it any width.
            const int flags = static_cast<int>(label->alignment()) |
                              (label->wordWrap() ? Qt::TextWordWrap : 0) |
                              (label->buddy() != nullptr ? Qt::TextShowMnemonic : 0);
            // The measured box may grow beyond the room; that excess is what isTooBig tests below.
            needed = metrics.boundingRect(room, flags, text);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            if (text.isEmpty()) continue;
            QStyleOptionButton option;
            // The style works out its rectangles from the option, so the option needs the button's
            // own size, state and font.
            option.initFrom(button);
            option.text = text;
            const bool isCheck = qobject_cast<const QCheckBox*>(button) != nullptr;
            const bool isRadio = qobject_cast<const QRadioButton*>(button) != nullptr;
            if (isCheck || isRadio) {
                // The contents leave out the box or circle beside the text, so the text is
                // measured against the width it really has.
                room = button->style()->subElementRect(
                    isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                    button);
                needed = metrics.boundingRect(
                    room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
            } else if (qobject_cast<const QPushButton*>(button) != nullptr) {
                room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, text);
            } else {
                // Other kinds of button are passed over, since no room is worked out for their
                // text.
                continue;
            }
        } else {
            continue;
        }
        DrawnText drawn;
        // The ampersand goes after the measuring, so that a finding names the text as it is seen:
        // &Save becomes Save.
        drawn.text = text.remove(QLatin1Char('&')).toStdString();
        if (isBlank(drawn.text)) continue;
        const QPoint origin = widget->mapTo(&m_window, QPoint(0, 0));
        drawn.box = needed.translated(origin);
        drawn.clip = visible;
        drawn.widget = widget;
        drawn.isWidgetText = true;
        // In a room 60 wide, a text of 61 passes and one of 62 is too big.
        drawn.isTooBig = needed.width() > room.width() + CutTolerance ||
                         needed.height() > room.height() + CutTolerance;
        // The text takes the number of its widget's paint event, so a fill made later can hide it.
        // A widget that got no paint event is numbered as the latest.
        const auto painted = m_paintOrder.find(widget);
        drawn.order = painted != m_paintOrder.end() ? painted->second : ++m_order;
        m_texts.push_back(std::move(drawn));
    }
}

// Gives the texts that can still be seen at the end of the paint. The pointers lead into m_texts
// and hold until the next Grab.
std::vector<const DrawnText*> WindowDrawingRecorder::ShownTexts() const {
    std::vector<const DrawnText*> shown;
    for (const DrawnText& text : m_texts) {
        const QRect part = text.box & text.clip;
        if (part.isEmpty()) continue;
        const bool isHidden =
            std::any_of(m_fills.begin(), m_fills.end(), [&](const DrawnFill& fill) {
                // One later solid fill must cover the whole visible part; two that cover half each
                // do not hide the text.
                return fill.isOpaque && fill.order > text.order &&
                       (fill.box & fill.clip).contains(part);
            });
        if (!isHidden) shown.push_back(&text);
    }
    // A text painted again over itself (a repaint of one cell, or a disabled control's text
    // embossed as a light copy a pixel off) shows once.
    std::vector<const DrawnText*> unique;
    // The first of such copies is kept, and with it the earlier number.
    for (const DrawnText* text : shown) {
        const bool isRepeat = std::any_of(unique.begin(), unique.end(), [&](const DrawnText* seen) {
            const QPoint offset = seen->box.topLeft() - text->box.topLeft();
            return seen->text == text->text && seen->box.size() == text->box.size() &&
                   std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
        });
        if (!isRepeat) unique.push_back(text);
    }
    return unique;
}

std::vector<DrawingFinding> WindowDrawingRecorder::CheckTexts() const {
    std::vector<DrawingFinding> findings;
    const std::vector<const DrawnText*> shown = ShownTexts();
    // A plot's texts (axis labels and captions, labels on its data) lie in or around its area.
    const auto isOfPlot = [&](const DrawnText& text) {
        // The margins leave 90 pixels on the left, 40 above, 40 on the right and 60 below: with a
        // plot starting at x 100, a label centred at x 10 still belongs to it. The plot must be
        // drawn by the same widget as the text.
        return std::any_of(m_marks.begin(), m_marks.end(), [&](const DrawnMark& mark) {
            return mark.kind == CanvasMark::PlotArea && mark.widget == text.widget &&
                   mark.box.adjusted(-90, -40, 40, 60).contains(text.box.center());
        });
    };
    for (const DrawnText* text : shown) {
        // Such a text gets this one finding and skips the test of its sides, which would report
        // the same excess again.
        if (text->isTooBig) {
            findings.push_back({"cut",
                                quoted(text->text) + " does not fit its " +
                                    text->widget->metaObject()->className(),
                                isOfPlot(*text)});
            continue;
        }
        bool vertical = false;
        bool horizontal = false;
        const std::string sides = cutSides(text->box, text->clip, vertical, horizontal);
        if (sides.empty()) continue;
        // The cut is excused when each direction cut can be scrolled: a text cut at the right and
        // the bottom is still reported if there is a vertical bar alone.
        if ((!vertical || scrolls(*text->widget, Qt::Vertical)) &&
            (!horizontal || scrolls(*text->widget, Qt::Horizontal)))
            continue;
        findings.push_back({"cut", quoted(text->text) + " at its " + sides, isOfPlot(*text)});
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const DrawnText& a = *shown[i];
            const DrawnText& b = *shown[j];
            // The visible parts are compared, so texts that would meet out of view do not count.
            const QRect meet = (a.box & a.clip) & (b.box & b.clip);
            if (meet.width() < OverlapWidth || meet.height() < OverlapHeight) continue;
            // The text painted later is named first, as the one lying over the other.
            const bool aFirst = a.order < b.order;
            findings.push_back(
                {"overlap",
                 quoted(aFirst ? b.text : a.text) + " over " + quoted(aFirst ? a.text : b.text),
                 isOfPlot(a) || isOfPlot(b)});
        }
    // Axis labels a few pixels apart, as when a month axis labels every day: runs of short
    // texts along one row with hardly a gap between them.
    std::map<std::pair<const QWidget*, int>, std::vector<const DrawnText*>> rows;
    for (const DrawnText* text : shown)
        if (!text->isWidgetText && text->text.size() <= 3 && isOfPlot(*text))
            rows[{text->widget, text->box.top()}].push_back(text);
    for (auto& [key, row] : rows) {
        // Fewer than eight labels make no run; the limit also ensures that there are gaps to take
        // a median of and six labels to quote.
        if (row.size() < 8) continue;
        // The labels come in the order they were painted, while gaps need them from left to right.
        std::sort(row.begin(), row.end(), [](const DrawnText* a, const DrawnText* b) {
            return a->box.left() < b->box.left();
        });
        std::vector<int> gaps;
        // The right edge of a QRect is its last pixel, hence the 1: a label ending at 19 and one
        // starting at 22 have 2 free pixels between them.
        for (std::size_t i = 1; i < row.size(); ++i)
            gaps.push_back(row[i]->box.left() - row[i - 1]->box.right() - 1);
        // The median keeps one wide or narrow gap from deciding for the row; a median of 1 to 4
        // pixels is reported.
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        // Letters drawn one by one to spell a word touch: labels keep at least a pixel apart.
        const int gap = gaps[gaps.size() / 2];
        if (gap < 1 || gap >= 5) continue;
        std::string labels;
        for (std::size_t i = 0; i < 6; ++i) labels += (i > 0 ? " " : "") + row[i]->text;
        findings.push_back({"crowded",
                            std::to_string(row.size()) +
                                " labels in one row, hardly apart: " + quoted(labels + " ..."),
                            true});
    }
    // Texts under the face of a control that lies above them.
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : m_window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&m_window) && isOpaqueControl(*widget)) controls.push_back(widget);
    for (const DrawnText* text : shown) {
        const QRect part = text->box & text->clip;
        for (const QWidget* control : controls) {
            // A control does not cover its own text or that of a widget inside it.
            if (control == text->widget || isAncestorOrSelf(control, text->widget)) continue;
            // An editor laid over the field whose value it edits.
            if (const auto* editor = qobject_cast<const QLineEdit*>(control);
                editor != nullptr && editor->text().trimmed().toStdString() == text->text)
                continue;
            if (!isAbove(control, text->widget)) continue;
            const QRect meet = part & visibleRect(*control);
            if (meet.width() < OverlapWidth || meet.height() < OverlapHeight) continue;
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const std::string name =
                button != nullptr && !button->text().isEmpty()
                    ? quoted(QString(button->text()).remove(QLatin1Char('&')).toStdString())
                    : std::string(control->metaObject()->className());
            findings.push_back({"overlap", name + " over " + quoted(text->text), isOfPlot(*text)});
        }
    }
    return findings;
}

std::vector<DrawingFinding> WindowDrawingRecorder::CheckPlotColours() const {
    std::vector<DrawingFinding> findings;
    struct Plot {
        QRect area;
        TColor color;
        std::set<TColor> legend;
    };
    std::vector<Plot> plots;
    std::vector<const DrawnMark*> keys;
    const QRect image = m_image.rect();
    for (const DrawnMark& mark : m_marks) {
        // Cutting by the image keeps the pixel loops below within its rows and columns.
        const QRect shown = mark.box & mark.clip & image;
        if (shown.isEmpty()) continue;
        if (mark.kind == CanvasMark::LegendKey)
            keys.push_back(&mark);
        else if (shown.width() > 2 && shown.height() > 2)
            plots.push_back({shown.adjusted(1, 1, -1, -1), mark.color, {}});
    }
    // The search for the nearest plot starts from the first one, so there must be one.
    if (plots.empty()) return findings;
    // A legend explains the plot it stands nearest.
    for (const DrawnMark* key : keys) {
        // Adds the horizontal and the vertical gap, each 0 where the two overlap: a key starting
        // at 310 beside a plot ending at 299 is 11 away. On a tie the plot recorded first gets the
        // key.
        const auto distance = [&](const QRect& plot) {
            const int dx =
                std::max({0, plot.left() - key->box.right(), key->box.left() - plot.right()});
            const int dy =
                std::max({0, plot.top() - key->box.bottom(), key->box.top() - plot.bottom()});
            return dx + dy;
        };
        Plot* nearest = &plots.front();
        for (Plot& plot : plots)
            if (distance(plot.area) < distance(nearest->area)) nearest = &plot;
        nearest->legend.insert(key->color);
    }
    for (const Plot& plot : plots) {
        std::map<TColor, int> pixels;
        for (int y = plot.area.top(); y <= plot.area.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
            for (int x = plot.area.left(); x <= plot.area.right(); ++x)
                ++pixels[pixelColor(row[x])];
        }
        // The limits below are shares of this. In a plot of 20000 pixels, black counts as a fill
        // above 6000 pixels, and another colour must be in the legend from 1000.
        const int total = plot.area.width() * plot.area.height();
        const std::string size =
            std::to_string(plot.area.width()) + " x " + std::to_string(plot.area.height());
        // Looks up without adding, so that an absent colour does not become an entry of the map.
        const auto count = [&](TColor color) {
            const auto found = pixels.find(color);
            return found == pixels.end() ? 0 : found->second;
        };
        // Lines and hatches are thin: a plot mostly black is filled black.
        if (total >= 2000 && count(clBlack) * 10 > total * 3 && plot.legend.count(clBlack) == 0)
            findings.push_back({"black", "a plot of " + size + " is filled black", true});
        // A plot with no data (nothing but its fill, grid lines, a few black lines and white)
        // has no colours to match; black over more than a hundredth of it is a black fill.
        int dataPixels = count(clBlack) * 100 > total ? count(clBlack) : 0;
        // Black is a grey to isGrey, so it is not counted a second time here.
        for (const auto& [color, number] : pixels)
            if (color != plot.color && !isGrey(color)) dataPixels += number;
        // With no legend, or under 12 pixels of data, there is nothing to match.
        if (plot.legend.empty() || dataPixels < 12) continue;
        int legendPixels = 0;
        // One pixel in the colour of any key is enough to pass the next test.
        for (const TColor color : plot.legend) legendPixels += count(color);
        if (legendPixels == 0)
            findings.push_back(
                {"legend", "a plot of " + size + " shows no colour of its legend", true});
        // Every colour that fills a good part of the plot is one of its legend's keys.
        for (const auto& [color, number] : pixels) {
            if (number * 20 < total || color == plot.color || color == clWhite ||
                color == clBlack || plot.legend.count(color) != 0)
                continue;
            findings.push_back({"legend",
                                "a plot of " + size + " is filled in " + colourName(color) +
                                    ", a colour its legend does not show",
                                true});
        }
    }
    return findings;
}

std::vector<DrawingFinding> WindowDrawingRecorder::CheckPlotBounds() const {
    std::vector<DrawingFinding> findings;
    std::vector<QRect> plots;
    for (const DrawnMark& mark : m_marks)
        if (mark.kind == CanvasMark::PlotArea) plots.push_back(mark.box);
    int above = 0;
    for (const DrawnLine& line : m_lines) {
        if (line.clip.isEmpty()) continue;
        // Only data drawn clipped to a plot area: what the plot keeps inside its axes.
        const bool inPlot = std::any_of(plots.begin(), plots.end(), [&](const QRect& plot) {
            // The clip may stand a pixel outside the plot area, as when it takes in the frame.
            return plot.adjusted(-1, -1, 1, 1).contains(line.clip);
        });
        if (!inPlot) continue;
        // Y grows downwards, so the smaller one is the upper end. With the clip starting at 50, a
        // line reaching up to 48 passes and one reaching 47 counts.
        const int top = std::min(line.from.y(), line.to.y());
        // Bars stand on 0, which lies below an axis that starts higher; a value above the
        // axis's end is off its scale.
        if (top < line.clip.top() - 2) ++above;
    }
    // However many lines rise too high, they make one finding.
    if (above > 0) findings.push_back({"outside", "data drawn above the top of its plot", true});
    // A plot area that does not show whole, where nothing scrolls to the rest of it.
    for (const DrawnMark& mark : m_marks) {
        if (mark.kind != CanvasMark::PlotArea || mark.box.isEmpty()) continue;
        bool vertical = false;
        bool horizontal = false;
        const std::string sides = cutSides(mark.box, mark.clip, vertical, horizontal);
        if (sides.empty()) continue;
        // The same rule as for texts: a plot is excused when each direction cut can be scrolled.
        if ((!vertical || scrolls(*mark.widget, Qt::Vertical)) &&
            (!horizontal || scrolls(*mark.widget, Qt::Horizontal)))
            continue;
        findings.push_back({"cut", "a plot of " + std::to_string(mark.box.width()) + " x " +
                                       std::to_string(mark.box.height()) + " is cut at its " +
                                       sides});
    }
    // A plot painted over afterwards by something that is not its data (the data lies inside
    // the plot area; what reaches beyond it is the page around the plot).
    for (const DrawnMark& mark : m_marks) {
        if (mark.kind != CanvasMark::PlotArea) continue;
        const QRect area = mark.box & mark.clip;
        const bool isCovered =
            std::any_of(m_fills.begin(), m_fills.end(), [&](const DrawnFill& fill) {
                const QRect shown = fill.box & fill.clip;
                const QRect meet = shown & area;
                // A bar inside the plot is data, while a later panel that begins well to its left
                // and reaches over it is the page. Touching by up to 2 pixels is let pass.
                const bool hit = fill.isOpaque && fill.order > mark.order && meet.width() > 2 &&
                                 meet.height() > 2 &&
                                 !mark.box.adjusted(-1, -1, 1, 1).contains(shown);
                return hit;
            });
        if (isCovered)
            findings.push_back({"cut",
                                "a plot of " + std::to_string(mark.box.width()) + " x " +
                                    std::to_string(mark.box.height()) +
                                    " is painted over by the page around it",
                                true});
    }
    return findings;
}

std::vector<DrawingFinding> WindowDrawingRecorder::Check() const {
    std::vector<DrawingFinding> findings = CheckTexts();
    for (auto& finding : CheckPlotColours()) findings.push_back(std::move(finding));
    for (auto& finding : CheckPlotBounds()) findings.push_back(std::move(finding));
    // Each finding once per grab.
    std::vector<DrawingFinding> unique;
    std::set<std::string> seen;
    // Findings are compared by their line, so equal ones from two widgets are told once. The line
    // is read before the finding is moved away, and the first one keeps its place.
    for (auto& finding : findings)
        if (seen.insert(finding.line()).second) unique.push_back(std::move(finding));
    return unique;
}

}  // namespace verdane::test
