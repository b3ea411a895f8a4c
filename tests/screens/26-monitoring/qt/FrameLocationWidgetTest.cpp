/*
 * Drives the location screen through a real Qt widget and compares what the model holds with what
 * appears. The fixture builds a TFrameLocation, hands it to the widget and keeps a raw pointer, so
 * a test can act on one side and read the other. Captions are read by repainting the report onto a
 * recording canvas; the plot is checked by grabbing the panel's pixels and by sending mouse events
 * at points computed from its axes. A test calls open() before it reads widgets, because that
 * selects the herd, shows the window and lets pending events run.
 */
#include "screens/26-monitoring/qt/FrameLocationWidget.h"

#include "../../18-herd/HerdReportTestSupport.h"
#include "../../qt/WidgetBoxes.h"
#include "Common/UndoLog.h"
#include "controls/DragPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "herd/LocationData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/26-monitoring/FrameLocation.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class LocationWidget : public HerdReportTest {
protected:
    // Runs once, before the first fixture of the suite is constructed, so the fonts are in place
    // when widgets first lay out text.
    static void SetUpTestSuite() { installFonts(); }
    LocationWidget() {
        auto model = std::make_unique<TFrameLocation>();
        // Taken before the move, which leaves model null. The pointer stays usable only while
        // m_held keeps the widget and its model alive.
        m_view = model.get();
        m_held.reset(MakeFrameWidget(std::move(model)));
        // The cast gives null if the registry builds another widget type; open() asserts on it
        // before the first use.
        m_widget = dynamic_cast<FrameLocationWidget*>(m_held.get());
    }
    // The undo log is reached through a free function and outlives the fixture, so edits made by
    // one test would otherwise still be listed in the next.
    ~LocationWidget() override { UndoLog().Clear(); }
    // Size and herd are set before show(), so the first layout already has both. The event rounds
    // between the steps deliver what each step posted, and grab() forces a full render even if no
    // paint event has arrived. It must return void, as ASSERT_NE returns from the function it
    // stands in.
    void open() {
        ASSERT_NE(m_widget, nullptr);
        m_widget->resize(1200, 800);
        m_view->SetSelObject(&cows());
        m_widget->show();
        QApplication::processEvents();
        m_view->Refresh();
        QApplication::processEvents();
        m_widget->grab();
        QApplication::processEvents();
    }
    // Paints the report afresh instead of reading the screen. Each draw call gives one entry, so a
    // caption is found only if it was drawn whole in a single call.
    std::vector<std::string> drawnTexts() {
        RecordingCanvas canvas;
        m_view->FairReport().Paint(canvas);
        std::vector<std::string> texts;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect)
                texts.push_back(call.text);
        return texts;
    }
    // Grey pixels of the image inside the rectangle.
    static int greyPixels(const QImage& image, const QRect& rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) == QColor(128, 128, 128)) ++count;
        return count;
    }
    // The point is in panel coordinates. The buttons argument is the state after the event, so a
    // release passes Qt::NoButton. sendEvent delivers at once, and the caller can check the result
    // on the next line.
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
        TDragPanel& panel = *m_widget->pltLocation;
        QMouseEvent event(type, at, panel.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    }

    TFrameLocation* m_view = nullptr;
    // Owns the widget; m_view and m_widget only point into what it holds. As a member of the
    // derived fixture it is destroyed before the base fixture's farm, which the model refers to.
    std::unique_ptr<FrameDisplayWidget> m_held;
    FrameLocationWidget* m_widget = nullptr;
};

TEST_F(LocationWidget, TheScreenRendersTheTotalsBandAndTheHatchInsideThePlot) {
    // Half the herd off farm from the third month.
    m_view->SetSelObject(&cows());
    // The report has to be filled before its group 0 can be edited below; open() later selects and
    // refreshes again for the shown widget.
    m_view->Refresh();
    RAdudIvaruv& grid = m_view->FairReport();
    TReportCellDraw edit(&grid);
    edit.Col = 3;
    edit.Row = 1;
    edit.SetText("100");
    // Calls the edit handler directly, without an editor in the grid, so the change is in the herd
    // before the window is first shown.
    grid.GetGroups(0).Total().OnAfterEdit(grid, edit);
    open();
    const std::vector<std::string> texts = drawnTexts();
    for (const char* text : {"End of Month Numbers", "Off-Farm", "On-Farm", "Total"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(m_widget->edtAutoReturn->text().toStdString(),
              "Return dry cows on farm before calving and keep all milkers on farm.");
    EXPECT_EQ(m_widget->btnDetail->text().toStdString(), "Details");
    EXPECT_FALSE(m_widget->btnDetail->isEnabled());
    EXPECT_EQ(m_widget->Panel1->text().toStdString(), "(Drag nodes down to send stock off-farm) ");
    // The backing panel is exactly as wide as the option, the button and 2 pixels, so changing
    // either child's width means changing the panel's too.
    EXPECT_EQ(m_widget->pnlAutoReturnBack->width(),
              m_widget->pnlAutoReturn->width() + m_widget->btnDetail->width() + 2);

    TDragPanel& panel = *m_widget->pltLocation;
    ASSERT_TRUE(panel.isVisible());
    // Compares addresses: the panel draws the model's own plot frame, not a copy, so positions
    // computed from its axes match the pixels grabbed below.
    EXPECT_EQ(&m_view->pltLocation(), &panel.Plot());
    EXPECT_EQ(m_view->PlotHandles().Count(), static_cast<int>(m_view->Handles().size()));
    // A step with animals off farm: its hatched part lies within the plot rectangle.
    const auto off = std::find_if(m_view->Steps().begin(), m_view->Steps().end(),
                                  [](const TLocationStep& s) { return s.NumOnFarm < s.NumTot; });
    ASSERT_NE(off, m_view->Steps().end());
    const QImage image = panel.grab().toImage();
    TPlotFrame& plot = panel.Plot();
    // Pixel rows grow downwards, so the larger count gives the top edge: with 300 animals and 200
    // on farm the rectangle spans the band from 300 down to 200. The inset of 2 pixels keeps the
    // step's outline out of the count.
    const QRect hatch(QPoint(plot.AxisBottom().Position(off->X1) + 2,
                             plot.AxisLeft().Position(static_cast<float>(off->NumTot)) + 2),
                      QPoint(plot.AxisBottom().Position(off->X2) - 2,
                             plot.AxisLeft().Position(static_cast<float>(off->NumOnFarm)) - 2));
    ASSERT_TRUE(QRect(QPoint(0, 0), image.size()).contains(hatch));
    // A hatch is lines with gaps, so a twentieth of the area is enough: a 100 by 40 rectangle
    // needs more than 200 grey pixels.
    EXPECT_GT(greyPixels(image, hatch), hatch.width() * hatch.height() / 20);
    // Where nothing is off farm there is no hatch.
    const TLocationStep& first = m_view->Steps().front();
    ASSERT_EQ(first.NumOnFarm, first.NumTot);
    const int top = plot.AxisLeft().Position(m_view->AxisMax());
    // The area above the first step, from the axis maximum down to the step's total. The limit
    // below leaves room for about one grey horizontal line: at 100 pixels wide, 103 grey pixels
    // still pass and 104 fail.
    const QRect clear(QPoint(plot.AxisBottom().Position(first.X1) + 2, top + 2),
                      QPoint(plot.AxisBottom().Position(first.X2) - 2,
                             plot.AxisLeft().Position(static_cast<float>(first.NumTot)) - 2));
    EXPECT_LT(greyPixels(image, clear), clear.width() + 4);
}

// The return option, "Details" and the drag hint sit right of the Print button, apart.
TEST_F(LocationWidget, TheToolBarShowsPrintBesideTheReturnOptionAndTheHint) {
    open();
    ASSERT_TRUE(m_widget->pnlButtons11().isVisible());
    ASSERT_TRUE(m_widget->edtAutoReturn->isVisible());
    ASSERT_TRUE(m_widget->Panel1->isVisible());
    // Comparing with an empty list, not testing a flag, makes a failure print the strings that
    // were returned.
    EXPECT_EQ(overlappingLeaves(m_widget->pnlToolBar1()), std::vector<std::string>{});
    EXPECT_EQ(widgetsOutsideTheirParents(m_widget->pnlToolBar1()), std::vector<std::string>{});
}

// Compares the panel's picture before the drag, the overlay during it and the overlay after
// release. The middle comparison must differ, otherwise the last one would pass even if no preview
// had been drawn.
TEST_F(LocationWidget, ThePreviewErasesToTheCachedPictureAfterTheDrag) {
    open();
    TDragPanel& panel = *m_widget->pltLocation;
    ASSERT_TRUE(panel.isVisible());
    ASSERT_FALSE(m_view->Handles().empty());
    // QImage equality also depends on the pixel format, so all the pictures compared are brought
    // to the same one.
    const QImage before = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A copy, so the start point does not depend on the handle list staying unchanged during the
    // drag.
    const TLocationHandle handle = m_view->Handles().front();
    TPlotFrame& plot = panel.Plot();
    const QPointF from(plot.AxisBottom().Position(handle.X), plot.AxisLeft().Position(handle.Y));
    const QPointF to(from.x(), from.y() + 40);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Two moves, 20 and then 40 pixels down, so the second has to replace a preview that is
    // already showing.
    send(QEvent::MouseMove, QPointF(from.x(), from.y() + 20), Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    ASSERT_TRUE(m_view->Dragging());
    EXPECT_TRUE(panel.IsOverlayShown());
    EXPECT_NE(panel.OverlayImage().convertToFormat(QImage::Format_RGB32), before);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_FALSE(m_view->Dragging());
    EXPECT_FALSE(panel.IsOverlayShown());
    EXPECT_EQ(panel.OverlayImage().convertToFormat(QImage::Format_RGB32), before);
    // Erasing the preview must not discard the drag itself: the release leaves a new event in the
    // location data.
    EXPECT_NE(m_view->LocationData().NewEvent(), nullptr);
}

TEST_F(LocationWidget, TheCheckBoxWritesTheAutomaticReturnAndEnablesDetails) {
    open();
    ASSERT_FALSE(cows().AutoReturn());
    m_widget->edtAutoReturn->click();
    EXPECT_TRUE(cows().AutoReturn());
    // The click writes to the herd; the refresh then carries the herd's value back, so the next
    // two checks read state that has gone through the model.
    m_view->Refresh();
    EXPECT_TRUE(m_widget->edtAutoReturn->isChecked());
    EXPECT_TRUE(m_widget->btnDetail->isEnabled());
    m_widget->edtAutoReturn->click();
    EXPECT_FALSE(cows().AutoReturn());
}

}  // namespace
}  // namespace verdane::test
