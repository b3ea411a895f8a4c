// The summaries offscreen on the standard farm System 2: the farm summary's cover line in its
// first farm's colour, the production summary's denominator button on the tool bar.
#include "../../18-herd/HerdReportTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/DenomSelect.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"
#include "screens/24-production/FrameCompareProduction.h"
#include "screens/24-production/qt/FrameCompareProductionWidget.h"
#include "screens/25-environment/FrameCompareFarm.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

class SummaryWidgets : public HerdReportTest {
protected:
    // Runs once before the first test of the suite, so the fonts are there before a widget is laid
    // out or painted.
    static void SetUpTestSuite() { installFonts(); }
};

// Counts the pixels of exactly this colour at full opacity. Pixels blended at the edge of a line
// do not count, so callers ask for a minimum and not for an exact number. A null image has no
// width or height and gives 0.
int summaryPixels(const QImage& image, TColor wanted) {
    const QColor colour(GetRValue(wanted), GetGValue(wanted), GetBValue(wanted));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

TEST_F(SummaryWidgets, TheFarmSummaryDrawsBothFarmsLines) {
    // The fixture already holds one farm, so this one makes two, and the root is selected below so
    // that the page covers both.
    TFarmGenerator().FillStandardFarm(*m_root.AddFarm(), 1, false, 2020);
    auto model = std::make_unique<TFrameCompareFarm>();
    TFrameCompareFarm& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    widget->resize(1100, 800);
    page.SetSelObject(&m_root);
    ASSERT_EQ(page.FarmCount(), 2);
    widget->show();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The palette is checked before the pixels are counted, so a changed colour shows up as that
    // and not just as a missing line.
    EXPECT_EQ(ComparisonColor(0), RGB(240, 128, 128));
    EXPECT_EQ(ComparisonColor(1), RGB(46, 139, 87));
    EXPECT_GT(summaryPixels(image, ComparisonColor(0)), 20);
    EXPECT_GT(summaryPixels(image, ComparisonColor(1)), 20);
}

TEST_F(SummaryWidgets, TheProductionSummaryShowsItsDenominatorButton) {
    auto model = std::make_unique<TFrameCompareProduction>();
    TFrameCompareProduction& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* production = dynamic_cast<FrameCompareProductionWidget*>(widget.get());
    ASSERT_NE(production, nullptr);
    widget->resize(1100, 800);
    page.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_TRUE(production->btnDenom().isVisible());
    EXPECT_EQ(production->btnDenom().Button().Caption(), "/Farm ha");
    // Compares addresses: the button has to open the very menu that belongs to the model's
    // denominator, not an equal one.
    EXPECT_EQ(production->btnDenom().Button().PopupMenu(), &page.Denom().Menu());
    // With a single farm selected its drawing takes the first comparison colour, index 0.
    EXPECT_GT(summaryPixels(widget->grab().toImage(), ComparisonColor(0)), 20);
}

}  // namespace
}  // namespace verdane::test
