// The window drawing recorder's checks on small windows drawn through the canvas, so that the
// page walk's silence means something: each check finds the fault it is for, and a window
// without faults gives no finding.
#include "WindowDrawing.h"

#include "platform/canvas/Canvas.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A widget that paints through a canvas whatever the test gives it.
class CanvasWidget : public QWidget {
public:
    // The fixed size is what the tests' coordinates count on: the plot reaches 420 x 300 and the
    // legend ends at x = 590, so both lie inside the 600 x 400 widget and are not cut by its edge.
    explicit CanvasWidget(std::function<void(Canvas&)> paint) : m_paint(std::move(paint)) {
        resize(600, 400);
    }

protected:
    // Grab() by default paints the window more than once, so the given function runs again for
    // each paint and must draw the same thing every time.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PainterCanvas canvas(painter);
        // The white ground has to come before the test's drawing; filled afterwards, it would
        // cover the texts.
        canvas.brush() = Brush{clWhite, BrushStyle::Solid};
        canvas.fillRect({0, 0, width(), height()});
        m_paint(canvas);
    }

private:
    std::function<void(Canvas&)> m_paint;
};

// The recorder lives only within this call, so a second call on the same window starts with empty
// records. Each finding comes back as its kind, a colon and its detail, the form the tests compare
// with.
std::vector<std::string> findingsOf(QWidget& window) {
    window.show();
    WindowDrawingRecorder recorder(window);
    recorder.Grab();
    std::vector<std::string> lines;
    for (const DrawingFinding& finding : recorder.Check()) lines.push_back(finding.line());
    return lines;
}

// A plot of one series filled in fill, with a legend key in key.
void paintPlot(Canvas& canvas, TColor fill, TColor key) {
    TPlotFrame plot;
    plot.SetColorPlot(clWhite);
    plot.SetCanvas(&canvas);
    plot.SetPaintRect({0, 0, 420, 300});
    plot.AxisLeft().SetMaxValue(10);
    plot.AxisBottom().SetMaxValue(10);
    plot.Paint();
    // The clip is held just around the bar. The legend lies outside the plot's paint rectangle, so
    // it is printed after the clip is cleared.
    plot.SetClippingRegion(canvas);
    int previous = 0;
    plot.DrawPolyBar(0, 8, 10, 8, fill, BrushStyle::Clear, true, true, previous);
    plot.ClearClippingRegion(canvas);
    TPlotLegend legend;
    legend.SetColorBackground(clWhite);
    legend.Add("Series", key);
    legend.PrintToCanvas(canvas, {430, 10, 590, 60});
}

class WindowDrawingChecks : public ::testing::Test {
protected:
    // The fonts are installed once, before the first test, because whether texts overlap, crowd or
    // fit depends on their measured size.
    static void SetUpTestSuite() { installFonts(); }
};

// Each case paints its own window and names the start of the finding it must give, or an empty
// string when there must be none.
TEST_F(WindowDrawingChecks, EachCheckFindsItsFaultAndAWholeWindowNone) {
    const struct {
        const char* name;
        std::function<void(Canvas&)> paint;
        std::string finding;  // empty: no finding at all
    } cases[] = {
        {"texts apart",
         [](Canvas& canvas) {
             canvas.textOut(10, 10, "First");
             canvas.textOut(10, 40, "Second");
         },
         ""},
        {"texts over one another",
         [](Canvas& canvas) {
             // The second text starts 10 pixels to the right and 2 below the first, so their cells
             // meet. The finding names the later text first, as the one lying on top.
             canvas.textOut(10, 10, "First");
             canvas.textOut(20, 12, "Second");
         },
         "overlap: \"Second\" over \"First\""},
        {"a text cut by its clip",
         [](Canvas& canvas) {
             // The clip ends at x = 30 and the text starts at x = 10, which leaves 20 pixels for
             // the caption. The clip is 100 high, so the text is cut at its right side only.
             canvas.setClipRect({0, 0, 30, 100});
             canvas.textOut(10, 10, "A long caption");
             canvas.clearClip();
         },
         "cut: \"A long caption\" at its right"},
        {"labels a pixel or two apart",
         [](Canvas& canvas) {
             TPlotFrame plot;
             plot.SetCanvas(&canvas);
             plot.SetPaintRect({0, 0, 420, 300});
             plot.Paint();
             // Twenty labels, 9 pixels from one start to the next, form a row 6 pixels below the
             // plot; the last starts 171 pixels from the plot's left edge.
             for (int i = 0; i < 20; ++i)
                 canvas.textOut(plot.PlotRect().Left + 9 * i, plot.PlotRect().Bottom + 6, "J");
         },
         "crowded: 20 labels in one row, hardly apart: \"J J J J J J ...\""},
        {"a plot in its legend's colour",
         [](Canvas& canvas) { paintPlot(canvas, RGB(200, 60, 60), RGB(200, 60, 60)); }, ""},
        {"a plot filled black",
         [](Canvas& canvas) { paintPlot(canvas, clBlack, RGB(200, 60, 60)); }, "black: a plot of"},
        {"a plot in another colour than its legend's",
         [](Canvas& canvas) { paintPlot(canvas, RGB(60, 60, 200), RGB(200, 60, 60)); },
         "legend: a plot of"},
        {"data above the plot's top",
         [](Canvas& canvas) {
             TPlotFrame plot;
             plot.SetCanvas(&canvas);
             plot.SetPaintRect({0, 0, 420, 300});
             plot.AxisLeft().SetMaxValue(10);
             plot.Paint();
             plot.SetClippingRegion(canvas);
             // The line runs from 5 to 15 on an axis that ends at 10, so its second end lies above
             // the plot. A recorded line keeps its ends apart from its clip, so the clip set here
             // does not hide how far it went.
             canvas.moveTo(plot.AxisBottom().Position(0), plot.AxisLeft().Position(5));
             canvas.lineTo(plot.AxisBottom().Position(1), plot.AxisLeft().Position(15));
             plot.ClearClippingRegion(canvas);
         },
         "outside: data drawn above the top of its plot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasWidget window(c.paint);
        const std::vector<std::string> findings = findingsOf(window);
        if (c.finding.empty()) {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(findings.empty()) << findings.front();
            continue;
        }
        bool isFound = false;
        // The expected string has to match only the start of a line, so "black: a plot of" is
        // enough whatever follows. Further findings in the same window do not fail the case.
        for (const std::string& line : findings) isFound = isFound || line.rfind(c.finding, 0) == 0;
        EXPECT_TRUE(isFound) << (findings.empty() ? std::string("no finding") : findings.front());
    }
}

TEST_F(WindowDrawingChecks, ALabelTooNarrowForItsTextIsCut) {
    QWidget window;
    window.resize(300, 100);
    auto* label = new QLabel(QStringLiteral("A caption far too wide for its label"), &window);
    label->setGeometry(10, 10, 60, 20);
    const std::vector<std::string> findings = findingsOf(window);
    // A fatal check, since the next line reads the first element.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front(),
              "cut: \"A caption far too wide for its label\" does not fit its QLabel");
    // The same window is checked again with the label 280 wide, which still ends at x = 290 inside
    // the 300 wide window.
    label->setGeometry(10, 10, 280, 20);
    EXPECT_TRUE(findingsOf(window).empty());
}

}  // namespace
}  // namespace verdane::test
