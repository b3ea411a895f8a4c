#include "screens/20-dairy/qt/FrameDairyWidget.h"

#include "../../../platform/ScratchFolder.h"
#include "../DairyIntakeTestSupport.h"
#include "controls/DragPanel.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "grid/PrintQueue.h"
#include "platform/canvas/Picture.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtPicture.h"
#include "screens/20-dairy/FrameDairy.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/FrameTitle.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class DairyPageWidget : public DairyIntakeTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

// The x of a part's first month column on the page widget.
int firstMonthColumnX(FrameDisplayWidget& page, QWidget& part, TFrameReport& report,
                      int firstMonthCol) {
    auto* reportWidget = dynamic_cast<FrameReportWidget*>(&part);
    EXPECT_NE(reportWidget, nullptr);
    if (reportWidget == nullptr) return -1;
    QWidget& grid = reportWidget->FairReport();
    return grid.mapTo(&page, QPoint(0, 0)).x() +
           report.FairReport().GetGroups(0).Total().GetColLeft(firstMonthCol);
}

TEST_F(DairyPageWidget, StacksTheThreePartsWithTheirMonthColumnsAligned) {
    auto model = std::make_unique<TFrameDairy>();
    TFrameDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 900);
    page.SetSelObject(&cows());
    widget->show();
    QApplication::processEvents();
    widget->grab();

    QWidget& intake = widget->IntakeWidget();
    QWidget& prod = widget->ProdWidget();
    QWidget& cover = widget->CoverWidget();
    ASSERT_TRUE(intake.isVisible());
    ASSERT_TRUE(prod.isVisible());
    ASSERT_TRUE(cover.isVisible());
    EXPECT_EQ(prod.parentWidget(), intake.parentWidget());
    EXPECT_GT(intake.height(), 0);
    EXPECT_EQ(prod.y(), intake.y() + intake.height());
    EXPECT_EQ(cover.y(), prod.y() + prod.height());
    EXPECT_EQ(cover.y() + cover.height(), intake.parentWidget()->height());
    // The layout counts the cover part's header and table as its widget has them.
    auto& intakeReport = dynamic_cast<FrameReportWidget&>(intake);
    auto& prodReport = dynamic_cast<FrameReportWidget&>(prod);
    EXPECT_EQ(intakeReport.FairReport().mapTo(&intake, QPoint(0, 0)).y(),
              page.FrameIntake().HeaderHeight());
    EXPECT_EQ(prodReport.FairReport().mapTo(&prod, QPoint(0, 0)).y(),
              page.FrameProd().HeaderHeight());
    auto& coverReport = dynamic_cast<FrameReportWidget&>(cover);
    EXPECT_EQ(coverReport.FairReport().mapTo(&cover, QPoint(0, 0)).y(), page.CoverHeaderHeight());

    // Feeding has four caption columns, production two, over the same width.
    const int feedingX = firstMonthColumnX(*widget, intake, page.FrameIntake(), 4);
    const int productionX = firstMonthColumnX(*widget, prod, page.FrameProd(), 2);
    EXPECT_GT(feedingX, 0);
    EXPECT_EQ(feedingX, productionX);

    // The two plots hear of each other's drags.
    EXPECT_EQ(widget->IntakeWidget().pltIntake().Partners().GetPartner(0),
              &widget->ProdWidget().pltLwt());
    EXPECT_EQ(widget->ProdWidget().pltLwt().Partners().GetPartner(0),
              &widget->IntakeWidget().pltIntake());
}

// The feeding plot shows its bars once the page has shown, without waiting for a refresh.
TEST_F(DairyPageWidget, TheFeedingPlotShowsItsBarsFromTheFirstShow) {
    auto model = std::make_unique<TFrameDairy>();
    TFrameDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 900);
    page.SetSelObject(&cows());
    widget->show();
    QWidget& plot = widget->IntakeWidget().pltIntake();
    // What the screen shows of the plot: its last paint, not a new one. The paint that draws
    // the bars follows the first show through the event queue, so a loaded machine may need
    // longer than an idle one; without it the plot stays empty however long one waits.
    const auto barPixels = [&] {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(widget->winId())
                                 .toImage()
                                 .copy(QRect(plot.mapTo(widget, QPoint(0, 0)), plot.size()));
        int bars = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                bars += (shown.pixel(x, y) & 0xFFFFFF) == 0xC5D7B9 ? 1 : 0;
        return bars;
    };
    QElapsedTimer waited;
    waited.start();
    int bars = 0;
    while (waited.elapsed() < 5000 && (bars = barPixels()) <= 100)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(plot.isVisible());
    EXPECT_GT(bars, 100) << "the feeding plot is empty";
}

// A window too low for the three tables: the page scrolls, and scrolled to its end it shows the
// cover table's last row at the foot of the display area.
TEST_F(DairyPageWidget, APageTallerThanTheWindowScrollsToTheCoverTablesEnd) {
    auto model = std::make_unique<TFrameDairy>();
    TFrameDairy& page = *model;
    std::unique_ptr<FrameDisplayWidget> held(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameDairyWidget*>(held.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(1100, 420);
    page.SetSelObject(&cows());
    widget->show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    QWidget& display = *widget->IntakeWidget().parentWidget();
    QWidget& cover = widget->CoverWidget();
    ASSERT_GT(page.PageHeight(), display.height());
    QScrollBar& bar = widget->PageScrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.maximum(), page.PageHeight() - display.height());
    EXPECT_LE(cover.x() + cover.width(), bar.x()) << "the bar covers no part";
    // Every table keeps its full height.
    EXPECT_EQ(cover.height(), page.CoverTableHeight() + page.CoverHeaderHeight());
    bar.setValue(bar.maximum());
    QApplication::processEvents();
    EXPECT_EQ(cover.y() + cover.height(), display.height());
    EXPECT_EQ(widget->IntakeWidget().y(), -bar.maximum());
    // Room again: no bar, the parts fill the area.
    widget->resize(1100, 1400);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(widget->IntakeWidget().y(), 0);
    EXPECT_EQ(cover.y() + cover.height(), display.height());
}

TEST_F(DairyPageWidget, PrintingQueuesFeedingProductionAndCoverInThatOrder) {
    testing::ScratchFolder folder;
    printing::ResetPrintQueue(folder.path());
    const PictureFactoryRegistration pictures{MakeQtPicture};
    {
        auto model = std::make_unique<TFrameDairy>();
        TFrameDairy& page = *model;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
        widget->resize(1100, 900);
        page.SetSelObject(&cows());
        widget->show();
        QApplication::processEvents();
        printing::TPrintItemList& items = printing::PrintQueue().Items();
        const int before = items.Count();
        page.AddToPrintQueue(true);
        std::vector<std::string> headings;
        for (int i = before; i < items.Count(); ++i) headings.push_back(items.GetItem(i).Heading1);
        EXPECT_EQ(headings,
                  (std::vector<std::string>{page.FrameIntake().Title().GetPrintItemCaption(0),
                                            page.FrameProd().Title().GetPrintItemCaption(0),
                                            page.FrameCover().Title().GetPrintItemCaption(0)}));
    }
    printing::ResetPrintQueue();
}

TEST_F(DairyPageWidget, ThePrintMenuShowsEachPartAsASubMenu) {
    TFrameDairy page;
    std::unique_ptr<QMenu> menu = MakeQMenu(page.PrintMenu());
    int subMenus = 0;
    for (QAction* action : menu->actions()) {
        if (action->menu() == nullptr) continue;
        ++subMenus;
        ASSERT_EQ(action->menu()->actions().size(), 3);
        EXPECT_EQ(action->menu()->actions()[0]->text().toStdString(), "Feed Offered");
        EXPECT_EQ(action->menu()->actions()[2]->text().toStdString(), "Cover");
    }
    EXPECT_EQ(subMenus, 3);
}

}  // namespace
}  // namespace verdane::test
