#include "../../../platform/ScratchFolder.h"
#include "../MatingTestSupport.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/PrintQueue.h"
#include "herd/MatingSpread.h"
#include "herd/ReproSpread.h"
#include "platform/canvas/Picture.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtPicture.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/19-reproduction/FrameCalfDest2.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "screens/19-reproduction/FrameDairyMatings.h"
#include "screens/19-reproduction/qt/FrameCalvingSpread2Widget.h"
#include "screens/19-reproduction/qt/FrameDairyMatingsWidget.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

int matingPagePixels(const QImage& image, TColor color) {
    const QColor wanted(GetRValue(color), GetGValue(color), GetBValue(color));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == wanted) ++count;
    return count;
}

class MatingPageWidgets : public CowsMatingTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    MatingPageWidgets() { TFrameCalvingSpread2::ResetRemembered(); }
    ~MatingPageWidgets() override { TFrameCalvingSpread2::ResetRemembered(); }
};

TEST_F(MatingPageWidgets, TheSeasonalPageShowsYearsTheForecastRowAndItsBars) {
    const TFrameDisplayClass* pageClass =
        TDisplayFrameController().FrameByName(&cows(), -1, "mating & calving");
    ASSERT_NE(pageClass, nullptr);
    ASSERT_EQ(pageClass->ClassName, "TFrameDairyMatings2");
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(pageClass->Create()));
    auto& page = dynamic_cast<FrameDairyMatingsWidget&>(*widget);
    widget->resize(1200, 900);
    widget->View().SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    TFrameDairyMatings2& model = page.Page();
    model.Refresh();
    QApplication::processEvents();

    std::vector<std::string> captions;
    for (int i = 0; i < model.CalvingYears().Count(); ++i)
        captions.push_back(model.CalvingYears().GetYear(i).Button().Caption());
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Calving 2020"), captions.end());
    EXPECT_FALSE(page.pnlYears->Buttons().empty());

    // The year 2020, whose calvings fall in the run.
    for (int i = 0; i < model.CalvingYears().Count(); ++i) {
        calving_years::TCalvingYear& year = model.CalvingYears().GetYear(i);
        if (year.Year() != 2020) continue;
        year.SetSelected(true);
        model.YearChange(year);
    }
    QApplication::processEvents();
    ASSERT_TRUE(model.FramesVisible());
    ASSERT_EQ(model.FrameSpread().CalvingYear(), 2020);
    EXPECT_TRUE(page.frameSpread->isVisible());
    TReportCellDraw& label = bandCell(model.FrameSpread().FairReport().GetGroups(0).Total(), 2, 0);
    EXPECT_EQ(label.Text(), "Forecast from mating results");

    auto& spread = dynamic_cast<FrameCalvingSpread2Widget&>(*page.frameSpread);
    EXPECT_TRUE(spread.btnAtMating->isChecked());
    EXPECT_TRUE(spread.btn10Daily->isChecked());
    EXPECT_TRUE(spread.btnLoad->isEnabled());
    EXPECT_EQ(spread.lblInCalf->text().toStdString(), model.FrameSpread().InCalfCaption());
    const QImage image = spread.FairReport().grab().toImage();
    EXPECT_GT(matingPagePixels(image, RGB(236, 151, 151)), 0);

    // The plot is the drag panel over the plot cell, its plot area from the first period column.
    TDragPanel& panel = *spread.pltCalving;
    ASSERT_TRUE(panel.isVisible());
    TFrameCalvingSpread2& editor = model.FrameSpread();
    EXPECT_EQ(&editor.Plot(), &panel.Plot());
    EXPECT_EQ(editor.PlotHandles().Count(), static_cast<int>(editor.Handles().size()));

    // A handle dragged below the axis with the mouse leaves its period no calves; the rubber
    // band shows over the panel's picture while the drag lasts.
    ASSERT_FALSE(editor.Handles().empty());
    const TSpreadHandle handle = editor.Handles().front();
    TPlotFrame& plot = editor.Plot();
    const QPointF from(plot.AxisBottom().Position(handle.X), plot.AxisLeft().Position(handle.Y));
    const QPointF to(from.x(), plot.AxisLeft().Position(0) + 20);
    auto send = [&panel](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, panel.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    EXPECT_TRUE(editor.Dragging());
    EXPECT_TRUE(panel.IsOverlayShown());
    EXPECT_GT(editor.XORLines().Previous().Count(), 0);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_FALSE(editor.Dragging());
    EXPECT_FALSE(panel.IsOverlayShown());
    EXPECT_EQ(editor.Periods()->GetPeriod(handle.Period)->Mating().Number(), 0);

    // Escape during a drag puts the period back as the drag found it.
    QApplication::processEvents();
    const auto withCalves = std::find_if(
        editor.Handles().begin(), editor.Handles().end(),
        [&handle](const TSpreadHandle& h) { return h.Y > 0 && h.Period != handle.Period; });
    ASSERT_NE(withCalves, editor.Handles().end());
    const TSpreadHandle other = *withCalves;
    const std::int32_t before = editor.Periods()->GetPeriod(other.Period)->Mating().Number();
    ASSERT_GT(before, 0);
    const QPointF start(plot.AxisBottom().Position(other.X), plot.AxisLeft().Position(other.Y));
    const QPointF below(start.x(), plot.AxisLeft().Position(0) + 20);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, below, Qt::LeftButton);
    send(QEvent::MouseMove, below, Qt::LeftButton);
    ASSERT_TRUE(editor.Dragging());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&panel, &escape);
    EXPECT_FALSE(editor.Dragging());
    EXPECT_FALSE(panel.IsOverlayShown());
    EXPECT_EQ(editor.Periods()->GetPeriod(other.Period)->Mating().Number(), before);
}

TEST_F(MatingPageWidgets, PrintingQueuesTheCalfDestinationsThenTheSpread) {
    testing::ScratchFolder folder;
    printing::ResetPrintQueue(folder.path());
    const PictureFactoryRegistration pictures{MakeQtPicture};
    {
        TFrameDairyMatings2 page;
        page.SetSelObject(&cows());
        page.Refresh();
        ASSERT_TRUE(page.FramesVisible());
        printing::TPrintInfo& queue = printing::PrintQueue();
        queue.Ready = true;
        page.btnPrintClick();
        std::vector<std::string> headings;
        for (int i = 0; i < queue.Items().Count(); ++i)
            headings.push_back(queue.Items().GetItem(i).Heading1);
        // The summary is a panel of fields with no printed items of its own.
        EXPECT_EQ(headings,
                  (std::vector<std::string>{page.FrameCalfDest().Title().GetPrintItemCaption(0),
                                            page.FrameSpread().Title().GetPrintItemCaption(0)}));
        ASSERT_EQ(queue.Items().Count(), 2);
        EXPECT_FALSE(queue.Items().GetItem(0).IsPlot);
        EXPECT_TRUE(queue.Items().GetItem(1).IsPlot);
        // The page suppresses double printing: the queue takes nothing more until a refresh.
        EXPECT_FALSE(queue.Ready);
        page.btnPrintClick();
        EXPECT_EQ(queue.Items().Count(), 2);
    }
    printing::ResetPrintQueue();
}

TEST_F(MatingPageWidgets, APrintedPlotCellStartsItsPlotArea0187OfItsWidthIn) {
    TFrameCalvingSpread2 editor;
    editor.SetSelObject(&cows());
    editor.SetCalvingYear(2020);
    editor.Refresh();
    ASSERT_FALSE(editor.Bars().empty());
    QImage image(1000, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        TReportCellDraw& cell = editor.FairReport().GetGroups(0).Data().Cell();
        cell.Reset();
        cell.Canvas = &canvas;
        cell.Preview = false;
        cell.Left = 100;
        cell.Top = 10;
        cell.Right = 900;
        cell.Bottom = 290;
        editor.DrawPlotCell(cell);
    }
    EXPECT_EQ(editor.Plot().AxisBottom().Position(0), 100 + 150);
    EXPECT_EQ(editor.Plot().AxisBottom().Position(static_cast<float>(editor.AxisBottomMax())), 899);
    EXPECT_GT(matingPagePixels(image, RGB(236, 151, 151)), 0);
}

TEST_F(MatingPageWidgets, TheCalfDestinationsWidgetRendersItsTable) {
    TFrameCalfDest2 frame;
    frame.SetSelObject(&cows());
    frame.SetCalvingYear(2020);
    std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(frame));
    widget->resize(900, 300);
    widget->show();
    frame.Refresh();
    QApplication::processEvents();
    ASSERT_TRUE(frame.TableVisible());
    const QImage image = widget->grab().toImage();
    EXPECT_GT(matingPagePixels(image, clWhite), 0);
    EXPECT_GT(matingPagePixels(image, clBlack), 0);
}

}  // namespace
}  // namespace verdane::test
