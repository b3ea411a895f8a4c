/*
 * Shows two herd pages in Qt widgets off the user's path, checking one by its drawn texts and the
 * other by its pixels. Each test hands its model to the widget but keeps a reference to choose the
 * object shown, so the widget must outlive every use of that reference.
 */
#include "../18-herd/HerdReportTestSupport.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/FrameBCSReport.h"
#include "screens/18-herd/FrameCounts.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class HerdTablesWidgets : public HerdReportTest {
protected:
    // Runs once, before the first test of the suite makes a widget.
    static void SetUpTestSuite() { installFonts(); }
};

// Paints the grid onto a canvas that records calls, so captions can be compared as whole strings
// instead of read from pixels.
std::vector<std::string> tablesDrawnTexts(TFrameReport& view) {
    RecordingCanvas canvas;
    view.FairReport().Paint(canvas);
    std::vector<std::string> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    return texts;
}

TEST_F(HerdTablesWidgets, TheCountsPageShowsItsColumns) {
    auto model = std::make_unique<TFrameCounts>();
    TFrameCounts& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 600);
    view.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    // Grabbing forces a paint, and the image is dropped. A grid's first paint after a change only
    // lays it out, so the recorded paint must come later.
    widget->grab();
    const std::vector<std::string> texts = tablesDrawnTexts(view);
    for (const char* caption : {"Head", "Max Milkers", "Total"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
}

TEST_F(HerdTablesWidgets, TheBCSPlotOfTheDairyEnterpriseIsDrawnSeaGreen) {
    auto model = std::make_unique<TFrameBCSReport>();
    TFrameBCSReport& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(widget, nullptr);
    widget->resize(1000, 700);
    view.SetSelObject(m_farm.Plan()->Enterprises().GetEnterprise(0));
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TColor seaGreen = ComparisonColor(1);
    // TColor holds red in its lowest byte, the reverse of QRgb: a value of 0x578B2E would become
    // qRgb(0x2E, 0x8B, 0x57).
    const QRgb wanted = qRgb(seaGreen & 0xFF, (seaGreen >> 8) & 0xFF, (seaGreen >> 16) & 0xFF);
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++pixels;
    // Only exact matches count, so blended edge pixels add nothing, and a few stray matches are
    // not enough to pass.
    EXPECT_GT(pixels, 100);
}

}  // namespace
}  // namespace verdane::test
