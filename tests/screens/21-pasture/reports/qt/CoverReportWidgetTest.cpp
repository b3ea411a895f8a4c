/*
 * Puts the cover report into a Qt widget and checks it in two ways. A grab of the shown widget is
 * searched for pixels in the cover line's colour, and the same report is then painted on a
 * recording canvas, where the legend's texts can be read as strings.
 */
#include "screens/21-pasture/reports/qt/CoverReportWidget.h"

#include "../../growth/GrowthScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/reports/FrameCoverReport.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace verdane::test {
namespace {

class CoverReportRender : public GrowthSystem2 {
protected:
    // Fonts are installed once, before the first test of the suite draws any text.
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(CoverReportRender, ThePlotDrawsTheCoverLineAndTheLegendNamesTheMinimum) {
    auto model = std::make_unique<TFrameCoverReport>();
    // Taken before the pointer is moved away; the view itself stays where it is, so the reference
    // still works while the widget lives.
    TFrameCoverReport& view = *model;
    view.FairReport().SetSelGroup(TFrameCoverReport::PlotGroup);
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1000, 800);
    view.SetSelObject(&m_farm);
    widget->show();
    // Lets the pending layout and paint events run before the grab.
    QApplication::processEvents();
    auto& cover = dynamic_cast<CoverReportWidget&>(*widget);
    EXPECT_EQ(cover.btnSmooth().Button().Caption(), "Smooth Minimum");
    EXPECT_EQ(cover.btnSmooth().Button().PopupMenu(), &view.mnuSmooth());
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The comparison below masks out alpha and needs an exact match, so blended edge pixels don't
    // count.
    const QRgb line = qRgb(46, 139, 87);
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (line & 0xFFFFFF)) ++found;
    EXPECT_GT(found, 10);

    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    view.FairReport().Paint(canvas);
    // Either caption will do, so the test holds whether or not the minimum is feasible.
    bool isMinimumNamed = false;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            (call.text == "Minimum Cover" || call.text == "Min.(Not Feasible)"))
            isMinimumNamed = true;
    EXPECT_TRUE(isMinimumNamed);
}

}  // namespace
}  // namespace verdane::test
