// The drag panel offscreen: Qt's mouse reaches the handles after the panel's own events, drag
// events fan out to partners, cursors follow the handles, and rubber bands are shown from the
// picture of the last paint.

#include "controls/DragPanel.h"

#include "ControlsTestSupport.h"
#include "platform/qt/PainterCanvas.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::sendMouse;

// A shown 300 x 200 panel with one point handle at (100, 80).
struct DragPanelScene {
    TDragPanel panel;
    std::vector<std::string> log;

    DragPanelScene() {
        panel.resize(300, 200);
        // Each paint clears the handles and adds the one anew, so their count stays at 1 however
        // often the panel paints. A reference to a handle must not be kept across a paint.
        panel.OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect&) {
            panel.Handles().Clear();
            TDragHandle& handle = panel.Handles().Add();
            handle.X = 100;
            handle.Y = 80;
            handle.Draw(canvas);
        };
        panel.show();
        // Forces a paint at once, so that there is a handle for the mouse to hit.
        panel.grab();
    }
};

TEST(TDragPanel, ThePanelsOwnMouseEventComesFirstThenTheHandlesWhateverTheButton) {
    DragPanelScene s;
    ASSERT_EQ(s.panel.Handles().Count(), 1);
    EXPECT_EQ(s.panel.Handles().Plot, &s.panel.Plot());
    s.panel.OnMouseDown = [&](TPlotPanel&, const MouseEvent&) {
        // Read inside the handler: dsNone shows that the handles have not had this press yet. It
        // then turns them to dsPreDrag.
        s.log.push_back(s.panel.Handles().Status() == TDragStatus::dsNone ? "down, no press yet"
                                                                          : "down late");
    };
    s.panel.OnDragClick = [&](TDragPanel* sender) {
        s.log.push_back(sender == &s.panel ? "click by the panel" : "click");
    };
    // One pixel off the handle at (100, 80) still hits it, and a release without a move in between
    // is a click.
    sendMouse(s.panel, QEvent::MouseButtonPress, {101, 81}, Qt::RightButton);
    EXPECT_EQ(s.panel.Handles().Status(), TDragStatus::dsPreDrag);
    sendMouse(s.panel, QEvent::MouseButtonRelease, {101, 81}, Qt::RightButton);
    EXPECT_EQ(s.log, (std::vector<std::string>{"down, no press yet", "click by the panel"}));
}

TEST(TDragPanel, ADragStartFiresOnTheSourceThenOnEachPartnerWithoutASender) {
    DragPanelScene source;
    TDragPanel partner;
    TDragPanel second;
    std::vector<std::string> log;
    source.panel.OnDragStart = [&](TDragPanel* sender) {
        log.push_back(sender == &source.panel ? "source" : "source without sender");
    };
    partner.OnDragStart = [&](TDragPanel* sender) {
        log.push_back(sender == nullptr ? "partner" : "partner with a sender");
    };
    second.OnDragStart = [&](TDragPanel* sender) {
        log.push_back(sender == nullptr ? "second" : "second with a sender");
    };
    source.panel.Partners().Add(&partner);
    source.panel.Partners().Add(&second);
    // Partners do not pass it on.
    partner.Partners().Add(&second);
    // The move of 4 pixels turns the press into a drag. The panel named second is a partner of
    // both others, so a call passed on by partner would log it twice.
    sendMouse(source.panel, QEvent::MouseButtonPress, {100, 80});
    sendMouse(source.panel, QEvent::MouseMove, {100, 84});
    EXPECT_EQ(log, (std::vector<std::string>{"source", "partner", "second"}));
    sendMouse(source.panel, QEvent::MouseButtonRelease, {100, 84});
}

TEST(TDragPanel, APartnerThatGoesDropsOutOfTheList) {
    DragPanelScene source;
    int heard = 0;
    {
        TDragPanel partner;
        partner.OnDragClick = [&](TDragPanel*) { ++heard; };
        source.panel.Partners().Add(&partner);
    }
    // The partner was destroyed at the end of the block while still listed. Its entry reads as
    // null, so the click below has no dangling panel to call.
    EXPECT_EQ(source.panel.Partners().GetPartner(0), nullptr);
    sendMouse(source.panel, QEvent::MouseButtonPress, {100, 80});
    sendMouse(source.panel, QEvent::MouseButtonRelease, {100, 80});
    EXPECT_EQ(heard, 0);
}

TEST(TDragPanel, TheCursorIsAResizeCursorOverGuideLines) {
    // This panel has no OnPaint that rebuilds the handles, so those added by hand stay.
    TDragPanel panel;
    panel.resize(300, 200);
    TDragHandle& vertical = panel.Handles().Add();
    vertical.X = 150;
    vertical.Target = TDragTarget::dtVLine;
    TDragHandle& horizontal = panel.Handles().Add();
    horizontal.Y = 40;
    horizontal.Target = TDragTarget::dtHLine;
    // With no button held these moves are hovers. One pixel from the vertical line at 150 and two
    // from the horizontal line at 40 still count as over the line; (20, 120) is near neither.
    sendMouse(panel, QEvent::MouseMove, {151, 100}, Qt::NoButton);
    EXPECT_EQ(panel.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(panel, QEvent::MouseMove, {20, 42}, Qt::NoButton);
    EXPECT_EQ(panel.cursor().shape(), Qt::SizeVerCursor);
    sendMouse(panel, QEvent::MouseMove, {20, 120}, Qt::NoButton);
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
}

TEST(TDragPanel, RubberBandsAreDrawnOverTheLastPictureAndErasedFromIt) {
    DragPanelScene s;
    // Images of different formats compare as unequal, so each grab is brought to RGB32 first.
    const QImage plot = s.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    TXORLine line;
    line.Add(20, 20, 250, 150, true, false);
    s.panel.DrawOverlay([&](Canvas& canvas) { line.Draw(canvas); });
    EXPECT_TRUE(s.panel.IsOverlayShown());
    const QImage shown = s.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown, plot);
    EXPECT_EQ(shown, s.panel.OverlayImage());
    // Drawing the same XOR line a second time flips the same pixels back, so the picture must
    // equal the plot exactly.
    s.panel.DrawOverlay([&](Canvas& canvas) { line.Draw(canvas); });
    EXPECT_EQ(s.panel.OverlayImage(), plot);

    TXORLines lines;
    lines.Current().Add(10, 190, 290, 10, true, false);
    s.panel.DrawRubberBand(lines);
    lines.Current().Add(30, 30, 280, 30, true, false);
    // This call takes the first band away before it shows the new one, with no erase call in
    // between.
    s.panel.DrawRubberBand(lines);
    // The expected picture is a copy of the plot with the newer line alone, so a leftover of the
    // older band would show as a difference.
    QImage onlyNewer = plot;
    {
        // The block ends the painter before the image is compared.
        QPainter painter(&onlyNewer);
        PainterCanvas canvas(painter);
        TXORLine newer;
        newer.Add(30, 30, 280, 30, true, false);
        newer.Draw(canvas);
    }
    EXPECT_EQ(s.panel.OverlayImage(), onlyNewer);
    EXPECT_EQ(s.panel.grab().toImage().convertToFormat(QImage::Format_RGB32), onlyNewer);

    // Erasing restores the picture and also ends the overlay, so the panel shows the plain plot
    // again.
    s.panel.EraseRubberBand(lines);
    EXPECT_EQ(s.panel.OverlayImage(), plot);
    EXPECT_FALSE(s.panel.IsOverlayShown());
    EXPECT_EQ(s.panel.grab().toImage().convertToFormat(QImage::Format_RGB32), plot);
}

}  // namespace
}  // namespace verdane
