// The supplement and intake pages offscreen on the standard farm System 2: the container's tabs,
// the summary's total row as it is painted, the inventories' menu and inner table, and the
// allocation and allowance plots in their colours.
#include "../SuppScreenTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/22-farm/feeds/FrameAllocation.h"
#include "screens/22-farm/feeds/FrameAllowancePlot.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/FrameSuppInventory.h"
#include "screens/22-farm/feeds/FrameSuppRec.h"
#include "screens/22-farm/feeds/FrameSupplements.h"
#include "screens/22-farm/feeds/qt/FrameAllowancePlotWidget.h"
#include "screens/22-farm/feeds/qt/FrameSuppInventoriesWidget.h"
#include "screens/22-farm/feeds/qt/SuppReportWidget.h"
#include "shell/qt/FrameContainerWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Counts exact matches of the colour. The mask drops the alpha byte, so only red, green and blue
// are compared; a pixel blended with its neighbour, as at a smoothed edge, is not counted.
int pixelsOf(const QImage& image, TColor color) {
    const QRgb wanted = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
    return pixels;
}

// Paints the grid's model into a recording canvas and searches the recorded calls, so no pixels
// have to be read. The whole text must match: "Total" is not found in a cell that reads "Total
// cost". Both ways of drawing text are looked at.
bool paintsText(RAdudIvaruv& grid, const std::string& text) {
    RecordingCanvas canvas;
    grid.Paint(canvas);
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == text)
            return true;
    return false;
}

// A test calls show() once. A second call would replace the widget, and with it the first view,
// without that view having been tidied up.
class SuppWidgets : public StandardSuppFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ~SuppWidgets() override {
        // m_view points into the model the widget owns, so it is tidied up before the reset. It is
        // null when a test never called show().
        if (m_view) m_view->TidyUp();
        m_widget.reset();
    }
    template <class View>
    View& show(TUndoObject& selected) {
        // The reference and m_view are taken before the model moves into the widget; they stay
        // valid as long as m_widget holds it.
        auto model = std::make_unique<View>();
        View& view = *model;
        m_view = model.get();
        m_widget.reset(MakeFrameWidget(std::move(model)));
        m_widget->resize(1000, 700);
        view.SetSelObject(&selected);
        m_widget->show();
        QApplication::processEvents();
        return view;
    }

    // Not owned; it dies with m_widget.
    TFrameDisplay* m_view = nullptr;
    std::unique_ptr<FrameDisplayWidget> m_widget;
};

TEST_F(SuppWidgets, TheSummaryTabPaintsItsTotalOnlyInTonnes) {
    TFrameSupplements& container = show<TFrameSupplements>(m_farm);
    auto* tabs = dynamic_cast<FrameContainerWidget*>(m_widget.get());
    ASSERT_NE(tabs, nullptr);
    // Button, tab widget and frame share one index, so 2 means the summary in all three calls.
    container.TabButtonClick(container.GetButton(2));
    QApplication::processEvents();
    auto* summaryWidget = dynamic_cast<SuppReportWidget*>(tabs->TabWidget(2));
    ASSERT_NE(summaryWidget, nullptr);
    ASSERT_TRUE(summaryWidget->isVisible());
    EXPECT_EQ(summaryWidget->DropDownButtons().size(), 2u);
    auto& summary = static_cast<TFrameSuppRec&>(container.GetFrame(2));
    ASSERT_EQ(summary.Measure(), TFeedMeasure::fmUnits);
    // Grabbing makes the widget render itself, which runs the real paint path. The image is only
    // checked for being there; the texts are checked on the recording canvas.
    EXPECT_FALSE(summaryWidget->grab().toImage().isNull());
    EXPECT_TRUE(paintsText(summary.FairReport(), "Pasture Silage"));
    EXPECT_FALSE(paintsText(summary.FairReport(), "Total"));

    // The click goes to the model's menu, and the grid has to follow the new measure by itself.
    clickSuppMenu(summary.mnuUnits(), "tonnes");
    QApplication::processEvents();
    EXPECT_FALSE(summaryWidget->grab().toImage().isNull());
    EXPECT_TRUE(paintsText(summary.FairReport(), "Total"));
    clickSuppMenu(summary.mnuUnits(), "Units");
    // Switching back must remove the row again. No events need handling here, because paintsText()
    // paints the model directly.
    EXPECT_FALSE(paintsText(summary.FairReport(), "Total"));
}

TEST_F(SuppWidgets, TheInventoriesShowTheirMenuAndTheSelectedSupplementsTable) {
    TFrameSuppInventories& inventories = show<TFrameSuppInventories>(m_farm);
    auto* widget = dynamic_cast<FrameSuppInventoriesWidget*>(m_widget.get());
    ASSERT_NE(widget, nullptr);
    TMenuPanel& menu = widget->MenuPanel1().Panel();
    // The four entries are the supplements of the standard farm; the test relies on their order,
    // with "Pasture Silage" at 0 and "Maize bought" at 3.
    ASSERT_EQ(menu.Count(), 4);
    EXPECT_EQ(menu.GetItem(0).Caption(), "Pasture Silage");
    EXPECT_TRUE(menu.GetItem(0).Selected());
    EXPECT_NE(menu.GetItem(0).Glyph(), nullptr);
    ASSERT_NE(widget->InventoryWidget(), nullptr);
    auto* inner = dynamic_cast<SuppReportWidget*>(widget->InventoryWidget());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->DropDownButtons().size(), 1u);
    EXPECT_TRUE(widget->pnlClient().isVisible());

    // Selecting the item in the panel must reach the screen's selection and the inner table's
    // supplement, both compared by address below.
    menu.GetItem(3).SetSelected(true);
    QApplication::processEvents();
    EXPECT_EQ(inventories.Selected(), &supp("Maize bought"));
    EXPECT_EQ(inventories.Inventory()->Supplement(), &supp("Maize bought"));
    EXPECT_EQ(widget->InventoryWidget(), inner) << "the inner widget is kept";
    EXPECT_TRUE(paintsText(inventories.Inventory()->FairReport(), "Total"));
    EXPECT_FALSE(m_widget->grab().toImage().isNull());
}

TEST_F(SuppWidgets, TheAllocationPlotShowsTheFirstGroupsComparisonColour) {
    TFrameAllocation& allocation = show<TFrameAllocation>(m_farm);
    // The colour looked for belongs to group 0, so the check below means something only while that
    // group is selected.
    ASSERT_EQ(allocation.FairReport().SelGroup(), 0);
    auto* widget = dynamic_cast<SuppReportWidget*>(m_widget.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->DropDownButtons().size(), 2u);
    const QImage image = widget->FairReport().grab().toImage();
    // The threshold asks for a filled area; a few stray pixels of the same colour would not pass.
    EXPECT_GT(pixelsOf(image, ComparisonColor(0)), 100);
}

TEST_F(SuppWidgets, TheAllowancePlotPaintsItsPointsInItsPlotPanel) {
    show<TFrameAllowancePlot>(m_farm);
    auto* widget = dynamic_cast<FrameAllowancePlotWidget*>(m_widget.get());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->PlotPanel().isVisible());
    const QImage image = widget->PlotPanel().grab().toImage();
    // One pixel of each colour is enough, so the check does not depend on the size or the number
    // of the points.
    EXPECT_GT(pixelsOf(image, RGB(0, 0, 255)), 0);
    EXPECT_GT(pixelsOf(image, RGB(255, 0, 0)), 0);
}

}  // namespace
}  // namespace verdane::test
