// The DSM report offscreen on the standard farm System 3 wet: the eight group buttons and the
// "Milking Cows" group painted with its bold first row.
#include "screens/25-environment/qt/FrameDSMDumpWidget.h"

#include "../../../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/25-environment/FFrameDSMDump.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class DSMDumpWidget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // m_farm is initialised from m_root, so m_root has to stay declared before it.
    DSMDumpWidget() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(DSMDumpWidget, TheMilkingCowsButtonShowsTheGroupWithItsBoldFirstRow) {
    auto model = std::make_unique<TFrameDSMDump>();
    // The reference is taken before the move below empties model; the test goes on driving the
    // screen through it.
    TFrameDSMDump& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    // The factory returns the base widget type. The cast gives null if another widget was made for
    // this screen, so it is asserted before use.
    auto* page = dynamic_cast<FrameDSMDumpWidget*>(widget.get());
    ASSERT_NE(page, nullptr);
    widget->resize(1400, 900);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();

    // Button g must carry the caption at index g, which ties the order of the buttons to that of
    // the groups.
    for (int g = 0; g < TFrameDSMDump::GroupCount; ++g)
        EXPECT_EQ(page->GroupButton(g).Button().Caption(),
                  TFrameDSMDump::GroupButtonCaptions[static_cast<std::size_t>(g)]);
    EXPECT_EQ(page->btnGeneral().Button().Caption(), "General");

    // One click has to select group 1, press this button and leave the plot button up.
    page->btnTable().Button().Click();
    QApplication::processEvents();
    EXPECT_EQ(screen.FairReport().SelGroup(), 1);
    EXPECT_TRUE(page->btnTable().Button().Down());
    EXPECT_FALSE(page->btnPlot().Button().Down());

    const QImage image = page->FairReport().paintPanel().grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The first row's text is drawn: dark pixels in the top rows of the grid.
    int dark = 0;
    // Looks at no more than the top left 200 x 40 pixels, and less if the image is smaller, so
    // text further down cannot make the count pass.
    for (int y = 0; y < std::min(image.height(), 40); ++y)
        for (int x = 0; x < std::min(image.width(), 200); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 20);
    // Dark pixels show that something was drawn, but not what. The cell is therefore also read
    // from the screen itself, for group 1, to check its text and bold type.
    TReportCellDraw cell(&screen.FairReport());
    cell.Reset();
    cell.Col = 0;
    cell.Row = 0;
    screen.GetDataCell(1, cell);
    EXPECT_TRUE(cell.Bold);
    EXPECT_EQ(cell.Text(), "Milking cow data");
    screen.ClickGroupButton(0);
}

}  // namespace
}  // namespace verdane::test
