#include "screens/21-pasture/cover/FrameCover2.h"

#include "../../WedgeFixture.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// The fixture's model periods with a start and finish cover of 2200 kg DM/ha a grazing hectare.
void fillCovers(WedgeFixture& fixture) {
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
            green.Start().SetTotal(1.0f);
            green.Finish().SetTotal(1.0f);
            const float perUnit = data.Pasture().StartCover();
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

}  // namespace
}  // namespace verdane::test
