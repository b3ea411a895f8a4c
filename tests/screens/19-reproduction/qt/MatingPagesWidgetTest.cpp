/*
 * Drives the mating and calving page and the calf destinations table as real widgets, and judges
 * them by model state, widget state and painted pixels. The first test takes the path of a user:
 * it opens the page for the cows, picks a calving year, checks the spread shown for it and drags
 * one of its handles with mouse events. Later steps lean on earlier ones, because the spread and
 * its handles are there to use once a year is chosen. The second test shows a frame that it keeps
 * itself.
 */
#include "../MatingTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "herd/MatingSpread.h"
#include "herd/ReproSpread.h"
#include "platform/qt/Fonts.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/19-reproduction/FrameCalfDest2.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "screens/19-reproduction/FrameDairyMatings.h"
#include "screens/19-reproduction/qt/FrameCalvingSpread2Widget.h"
#include "screens/19-reproduction/qt/FrameDairyMatingsWidget.h"
#include "shell/DisplayFrameController.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Counts pixels of exactly this colour. Edges blended with their background don't count, so the
// tests ask for more than none instead of a fixed number.
int matingPagePixels(const QImage& image, TColor color) {
    const QColor wanted(GetRValue(color), GetGValue(color), GetBValue(color));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == wanted) ++count;
    return count;
}

// The spread frame remembers settings across instances, so they are reset on both sides of each
// test; the checks on its pressed buttons depend on that starting state.
class MatingPageWidgets : public CowsMatingTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    MatingPageWidgets() { TFrameCalvingSpread2::ResetRemembered(); }
    ~MatingPageWidgets() override { TFrameCalvingSpread2::ResetRemembered(); }
};

TEST_F(MatingPageWidgets, TheSeasonalPageShowsYearsTheForecastRowAndItsBars) {
    // The lookup goes by object as well as name, here the mob of cows. The class name is asserted
    // too, since the cast to the page's widget further down relies on getting this very page.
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
    // Refreshing by hand brings the year buttons up to date, and the events it posts are processed
    // before the captions are read.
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
        // Years are matched by number, not position, so the test doesn't depend on how many years
        // the page offers.
        if (year.Year() != 2020) continue;
        // The year is marked selected before YearChange is called, so the page reacts to a
        // selection that is already in place.
        year.SetSelected(true);
        model.YearChange(year);
    }
    QApplication::processEvents();
    ASSERT_TRUE(model.FramesVisible());
    ASSERT_EQ(model.FrameSpread().CalvingYear(), 2020);
    EXPECT_TRUE(page.frameSpread->isVisible());
    // The forecast label is read from row 0 of the band below the data, in column 2.
    TReportCellDraw& label = bandCell(model.FrameSpread().FairReport().GetGroups(0).Total(), 2, 0);
    EXPECT_EQ(label.Text(), "Forecast from mating results");

    auto& spread = dynamic_cast<FrameCalvingSpread2Widget&>(*page.frameSpread);
    EXPECT_TRUE(spread.btnAtMating->isChecked());
    EXPECT_TRUE(spread.btn10Daily->isChecked());
    EXPECT_TRUE(spread.btnLoad->isEnabled());
    EXPECT_EQ(spread.lblInCalf->text().toStdString(), model.FrameSpread().InCalfCaption());
    const QImage image = spread.FairReport().grab().toImage();
    EXPECT_GT(matingPagePixels(image, RGB(236, 151, 151)), 0);

    // A handle dragged below the axis with the mouse leaves its period no calves.
    TFrameCalvingSpread2& editor = model.FrameSpread();
    ASSERT_FALSE(editor.Handles().empty());
    // A copy, not a reference: the drag changes the spread, and the handle's period is still
    // needed after it to find the result.
    const TSpreadHandle handle = editor.Handles().front();
    TPlotFrame& plot = editor.Plot();
    // The axes turn the handle's values into pixels of the grid, which is what mouse events carry.
    const QPointF from(plot.AxisBottom().Position(handle.X), plot.AxisLeft().Position(handle.Y));
    // Pixel rows grow downwards, so 20 more than the position of zero lies below the axis. The
    // column stays the same, so the drag changes just the height.
    const QPointF to(from.x(), plot.AxisLeft().Position(0) + 20);
    QWidget& grid = spread.FairReport();
    // Events are sent, not posted, so each is handled before the next line runs. The buttons
    // argument is the state after the event: left held for the press and the move, nothing held
    // for the release.
    auto send = [&grid](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, grid.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&grid, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    EXPECT_TRUE(editor.Dragging());
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_FALSE(editor.Dragging());
    // The pointer ended where the axis would read less than zero, yet the period's number stops at
    // 0.
    EXPECT_EQ(editor.Periods()->GetPeriod(handle.Period)->Mating().Number(), 0);
}

TEST_F(MatingPageWidgets, TheCalfDestinationsWidgetRendersItsTable) {
    TFrameCalfDest2 frame;
    frame.SetSelObject(&cows());
    frame.SetCalvingYear(2020);
    // The widget borrows the frame, which stays a local of the test. Being declared after the
    // frame, the widget is destroyed first and doesn't outlive what it shows.
    std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(frame));
    widget->resize(900, 300);
    widget->show();
    frame.Refresh();
    QApplication::processEvents();
    ASSERT_TRUE(frame.TableVisible());
    const QImage image = widget->grab().toImage();
    // White and black together show that the table has both a background and something drawn on
    // it; an image of one plain colour fails.
    EXPECT_GT(matingPagePixels(image, clWhite), 0);
    EXPECT_GT(matingPagePixels(image, clBlack), 0);
}

}  // namespace
}  // namespace verdane::test
