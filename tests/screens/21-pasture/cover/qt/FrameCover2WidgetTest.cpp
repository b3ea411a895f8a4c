/*
 * Renders the cover screens as real widgets and checks them by their pixels, their table captions
 * and the form they open. Each test makes a view, hands it to MakeFrameWidget, keeps a plain
 * reference to it, then selects a farm and shows the widget. Events have to be processed after
 * show and before a grab, so that the layout is in place when the pixels are counted. The modal
 * test works the other way round: a timer is started first and acts from inside the call that
 * opens the form.
 */
#include "screens/21-pasture/cover/qt/FrameCover2Widget.h"

#include "../../../../farm/FarmTestSupport.h"
#include "../../WedgeFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/DragPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "screens/21-pasture/cover/qt/FrameTargetCover2Widget.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/HostForm.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

// The fixture's model periods with a start and finish cover of 2200 kg DM/ha a grazing hectare.
void fillCovers(WedgeFixture& fixture) {
    // The callback keeps a reference to the fixture, so the fixture must outlive every refill of
    // these periods.
    fixture.plan().ModelPeriods().SetOnFill([&fixture](TPeriodList& sender) {
        auto& list = static_cast<TModelPeriodList&>(sender);
        const TMonthRange& run = *fixture.home().FarmCal()->Run();
        for (int m = 0; m < run.Months().Count(); ++m) {
            const TMonth& month = *run.Months().GetMonth(m);
            const auto days = static_cast<float>(month.Days());
            TModelPeriod& period = list.Add();
            period.SetStartDate(month.StartDateInt());
            period.SetEndDate(month.EndDateInt());
            TModelData& data = period.Data();
            data.Feed().GrazeArea().SetAllTotals(60.0f * days);
            TCoverField& green = data.Pasture().GreenCover();
            // Finds the right total by trial: a total of 1 is stored, the start cover it reads as
            // is taken as the cover per unit, and the total is scaled to reach 2200. If 1 read as
            // 0.02, the total would be 110000. This relies on the cover growing in proportion to
            // the total.
            green.Start().SetTotal(1.0f);
            green.Finish().SetTotal(1.0f);
            const float perUnit = data.Pasture().StartCover();
            // A reading of zero would mean a division by zero, so the covers then become 0.
            const float scale = perUnit > 0.0f ? 2200.0f / perUnit : 0.0f;
            green.Start().SetTotal(scale);
            green.Finish().SetTotal(scale);
        }
        sender.RefreshSets();
    });
    fixture.plan().ModelPeriods().Touch();
}

TEST(CoverScreenWidget, TheCoversRenderShowsTheCoverLineOverTheTable) {
    installFonts();
    WedgeFixture fixture;
    fillCovers(fixture);
    auto view = std::make_unique<TFrameCover2b>();
    // Taken before the move below empties the pointer. The view object itself stays where it is,
    // so the reference is good for as long as the widget keeps the view.
    TFrameCover2b& cover = *view;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    widget->resize(1000, 640);
    cover.SetSelObject(&fixture.home());
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    int coverPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The pixel also carries an alpha byte, so it is rebuilt from its three colour
            // channels before the comparison. The match is exact: a pixel blended with its
            // background at the line's edge does not count.
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(46, 139, 87)) ++coverPixels;
        }
    EXPECT_GT(coverPixels, 0);
    TReportCellDraw& drawn = cover.FairReport().GetGroups(0).Total().Cell();
    for (const auto& [row, caption] : {std::pair{1, "Forecast/Actual"}, std::pair{2, "Minimum"}}) {
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = 0;
        cover.GetTableCell(drawn);
        EXPECT_EQ(drawn.Text(), caption);
    }
}

// Counts the pixels of exactly the cover line's colour, whatever their alpha.
int countCoverPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(46, 139, 87)) ++count;
        }
    return count;
}

// The standard farm System 2 of the season from June 2020, in a root of its own.
class CoverWidgetSystem2 : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so m_root has to stay above m_farm,
    // which is bound to the farm that AddFarm returns.
    CoverWidgetSystem2() : m_farm(*m_root.AddFarm()) {
        installFonts();
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(CoverWidgetSystem2, TheCoversVariantShowsTheCoverLineInItsPlotPanelOverTheTable) {
    auto view = std::make_unique<TFrameCover2b>();
    TFrameCover2b& cover = *view;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    // The registry returns the base type; the cast shows that it picked the widget made for this
    // view and gives access to its panel and buttons.
    auto* own = dynamic_cast<FrameCover2Widget*>(widget.get());
    ASSERT_NE(own, nullptr);
    widget->resize(1000, 640);
    cover.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_GT(countCoverPixels(widget->grab().toImage()), 0);
    // The line is the live panel's, laid over the plot row.
    TDragPanel& panel = own->pltCover();
    ASSERT_TRUE(panel.isVisible());
    // Compares addresses: the panel must show the view's own plot object, not an equal copy.
    EXPECT_EQ(&cover.pltCover(), &panel.Plot());
    EXPECT_GT(countCoverPixels(panel.grab().toImage()), 0);
    EXPECT_GT(panel.width(), 500);
    EXPECT_TRUE(own->btnSmooth().isVisible());
    TReportCellDraw& drawn = cover.FairReport().GetGroups(0).Total().Cell();
    for (const auto& [row, caption] : {std::pair{1, "Forecast/Actual"}, std::pair{2, "Minimum"}}) {
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = 0;
        cover.GetTableCell(drawn);
        EXPECT_EQ(drawn.Text(), caption);
    }
}

TEST_F(CoverWidgetSystem2, TargetRangeOpensTheEditorInItsHostFormAndUnfadesTheHost) {
    auto view = std::make_unique<TFrameCover2>();
    TFrameCover2& cover = *view;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    widget->resize(1000, 640);
    cover.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    // These locals are filled by callbacks while btnTargetsClick is still running. They are
    // captured by reference, which works because the click returns before they go out of scope.
    std::vector<bool> fades;
    cover.OnFadeHost = [&](bool faded) { fades.push_back(faded); };
    QSize shown;
    bool hasEditor = false;
    bool headerHidden = false;
    // Looks for the open form until it shows, then reads it and closes it.
    QTimer poll;
    // The click blocks in the form's own event loop, so nothing after it can run until the form
    // closes. The timer fires inside that loop, reads what the checks need and closes the form.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TfrmHostForm* form = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* host = dynamic_cast<TfrmHostForm*>(top); host && host->isVisible())
                form = host;
        // The timer is left running here, so the search is repeated at the next tick, 10 ms later.
        if (form == nullptr) return;
        // Stopped before the form is read and closed, so that no further tick handles it a second
        // time.
        poll.stop();
        shown = form->size();
        // The widgets have no meta-object of their own, so findChild cannot tell them apart.
        FrameTargetCover2Widget* editor = nullptr;
        for (QWidget* child : form->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<FrameTargetCover2Widget*>(child)) editor = found;
        // Records the findings instead of checking them here, so the form is closed whatever was
        // found.
        hasEditor = editor != nullptr;
        headerHidden = editor != nullptr && !editor->pnlHeader().isVisible();
        form->reject();
    });
    poll.start(10);
    const std::int32_t first = m_farm.FarmCal()->Display()->Start1Code();
    // Read before the editor opens, to show that rejecting the form leaves the target as it was.
    const float before = m_farm.Target().GetTargetCover(first);
    cover.btnTargetsClick();
    // A default QSize is -1 by -1, so this cannot pass unless the timer has read a form.
    EXPECT_EQ(shown, QSize(965, 520));
    EXPECT_TRUE(hasEditor);
    EXPECT_TRUE(headerHidden);
    // The host is faded once when the form opens and unfaded once after it, in that order.
    EXPECT_EQ(fades, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(m_farm.Target().GetTargetCover(first), before);
    // The entry is in the log although the form was rejected and the target is unchanged.
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Edit Target Covers");
}

TEST_F(CoverWidgetSystem2, TheTargetEditorDrawsItsBandInItsPlotPanel) {
    auto view = std::make_unique<TFrameTargetCover2>();
    TFrameTargetCover2& editor = *view;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    auto* own = dynamic_cast<FrameTargetCover2Widget*>(widget.get());
    ASSERT_NE(own, nullptr);
    widget->resize(965, 480);
    // A target of 2200 kg DM/ha with 300 either side over the display and the month before it.
    TTarget& target = m_farm.Target();
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // Index -1 stands for the month before the display, which the month list does not hold; its
    // code comes from the first month's PrevCode. With a first month of June that is May.
    for (int i = -1; i < months.Count(); ++i) {
        const std::int32_t code = i < 0 ? months.First()->PrevCode() : months.GetMonth(i)->Code();
        target.SetTargetCover(code, 2200.0f);
        // The ranges are distances from the target, not covers: 300 either side of 2200 makes a
        // band from 1900 to 2500.
        target.SetRangeAbove(code, 300.0f);
        target.SetRangeBelow(code, 300.0f);
    }
    // Selected after the targets are set, so the view's first reading of the farm already finds
    // the band.
    editor.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    // Grabbing paints the grid, whose plot row places the panel.
    widget->grab();
    ASSERT_TRUE(own->pltCover().isVisible());
    const QImage image = own->pltCover().grab().toImage();
    // Counts pixels of exactly the band's fill colour, so lines or labels drawn over the band do
    // not add to it.
    int band = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == RGB(197, 215, 185)) ++band;
        }
    EXPECT_GT(band, 0);
    EXPECT_EQ(own->imgHelp().toolTip().toStdString(),
              "Use Ctrl-Arrow to copy values between cells.");
}

}  // namespace
}  // namespace verdane::test
