// The farm set-up screens' widgets offscreen: the property cards arranged on their host, edits
// through the controls, the exclusion grid and the land-use chart painted.
#include "../SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "platform/qt/Fonts.h"
#include "screens/22-farm/setup/FrameEnterpriseProperties.h"
#include "screens/22-farm/setup/FrameFarmExclusions.h"
#include "screens/22-farm/setup/FrameFarmProperties.h"
#include "screens/22-farm/setup/FrameLandUse.h"
#include "screens/22-farm/setup/qt/FrameExclusionsWidget.h"
#include "screens/22-farm/setup/qt/FramePropertyCardsWidget.h"
#include "screens/22-farm/setup/qt/PropertyCardWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

class FarmSetupWidgets : public SetupFarmTest {
protected:
    // Runs once, ahead of the suite's first test, so that card and caption sizes are worked out
    // with the installed fonts.
    static void SetUpTestSuite() { installFonts(); }

    // The view's widget as the registry makes it, shown with the view on the object.
    template <class View>
    std::unique_ptr<FrameDisplayWidget> showWidget(std::unique_ptr<View> model, TUndoObject& object,
                                                   int width = 900, int height = 700) {
        // The move below leaves the pointer empty, so the reference is taken first. Callers keep
        // one of their own for the same reason and use it while the widget lives.
        View& view = *model;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
        // The size is set before the object, so the cards are arranged for the real width from the
        // start.
        widget->resize(width, height);
        view.SetSelObject(&object);
        widget->show();
        // Layout and paint requests are only posted by show(). Without this call the geometry read
        // by the tests could still be the one from before the layout.
        QApplication::processEvents();
        return widget;
    }
};

TEST_F(FarmSetupWidgets, TheFarmPropertiesShowTheirCardsSideBySide) {
    build();
    auto model = std::make_unique<TFrameFarmProperties>();
    TFrameFarmProperties& view = *model;
    const auto widget = showWidget(std::move(model), m_farm);
    auto* properties = dynamic_cast<FrameFarmPropertiesWidget*>(widget.get());
    ASSERT_NE(properties, nullptr);
    PropertyCardWidgets& cards = properties->Cards();
    // Holds the bounds of the cards seen so far. Each new card is compared with all of them, so
    // every pair is checked once: six cards make 15 comparisons.
    std::vector<QRect> placed;
    for (const TPropertyCard* card : view.PropertyCards().VisibleCards()) {
        SCOPED_TRACE(card->Caption);
        PanelWidget& panel = cards.cardPanel(*card);
        EXPECT_TRUE(panel.isVisible());
        QLabel* caption = cards.captionLabel(*card);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text().toStdString(), card->Caption);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_TRUE(caption->font().bold());
        const QRect bounds = panel.geometry();
        EXPECT_GT(bounds.width(), PropertyCardWidgets::FieldWidth);
        for (const QRect& other : placed) EXPECT_FALSE(bounds.intersects(other));
        placed.push_back(bounds);
    }
    // Stops the test here if the count is off, as placed.front() below needs at least one card.
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_EQ(cards.captionLabel(view.pnlCalendar)->text(), "Calendar");
    EXPECT_EQ(cards.captionLabel(view.pnlFinancial)->text(), "Financial");
    // The cards sit in more than one column; the back panel holds them and the bottom strip.
    int lefts = 0;
    // Counts the cards whose left edge differs from the first card's. A single column would give
    // 0; two columns of three would give 3.
    for (const QRect& bounds : placed) lefts += bounds.left() == placed.front().left() ? 0 : 1;
    EXPECT_GT(lefts, 0);
    // The back panel is two units wider than the cards need. The model works that width out and
    // the Qt panel on the next line has to follow it.
    EXPECT_EQ(view.PanelBack().Width(), view.Cards().RequiredWidth() + 2);
    EXPECT_EQ(properties->PanelBack().width(), view.PanelBack().Width());
    EXPECT_EQ(properties->lblSavedBy().text().toStdString(), m_farm.SavedBy());
    EXPECT_TRUE(properties->chkIncludeInReports().isVisible());
    // Hidden cards stay off the host.
    EXPECT_FALSE(cards.cardPanel(view.pnlDiagnostic).isVisible());
    // Grabbing renders the whole widget offscreen, so the painting code runs; the check is only
    // that an image comes back, not what is in it.
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

// A view held elsewhere outlives its widget: it keeps no card of the widget's and refreshes
// headless again.
TEST_F(FarmSetupWidgets, ABorrowedViewLetsGoOfTheCardsWithItsWidget) {
    build();
    // Lives in the outer scope, so it is still there when the widget made in the inner block is
    // destroyed.
    TFrameFarmProperties view;
    {
        std::unique_ptr<FrameDisplayWidget> widget(MakeBorrowingFrameWidget(view));
        widget->resize(900, 700);
        view.SetSelObject(&m_farm);
        widget->show();
        QApplication::processEvents();
        EXPECT_EQ(view.Cards().Count(), 6);
        // Called while the widget still exists, so the view is left in the normal way before its
        // cards disappear.
        view.TidyUp();
    }
    EXPECT_EQ(view.Cards().Count(), 0);
    // The panels go with the widget, so a pointer left in a card would dangle and the refreshes
    // below would follow it.
    for (const TPropertyCard* card : view.PropertyCards().Items()) EXPECT_EQ(card->Panel, nullptr);
    EXPECT_EQ(view.PropertyCards().Host(), nullptr);
    // Without a host there is nothing to arrange: both calls must get by without panels, and the
    // card count stays 0.
    view.Refresh();
    view.RefreshColor();
    EXPECT_EQ(view.Cards().Count(), 0);
}

TEST_F(FarmSetupWidgets, AFieldsControlWritesItsValueAndARefreshWritesNothing) {
    build();
    auto model = std::make_unique<TFrameFarmProperties>();
    TFrameFarmProperties& view = *model;
    const auto widget = showWidget(std::move(model), m_farm);
    // The cast is unchecked and relies on the registry making this widget class for the view,
    // which the side-by-side cards test confirms with a dynamic_cast.
    auto& cards = static_cast<FrameFarmPropertiesWidget&>(*widget).Cards();

    auto* shares = dynamic_cast<TNumPanel*>(cards.control(view.edtFonterraShares));
    ASSERT_NE(shares, nullptr);
    shares->SetValue(5000.0f);
    // Validating is the step that passes the control's value through the field to the farm, so the
    // farm is read only afterwards.
    shares->Validate();
    EXPECT_EQ(m_farm.FonterraShares(), 5000.0f);

    auto* terrain = dynamic_cast<TListPanel*>(cards.control(view.edtTerrain));
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->Items().size(), 4u);
    auto* real = dynamic_cast<QCheckBox*>(cards.control(view.chkRealFarm));
    ASSERT_NE(real, nullptr);
    // click() toggles the box and fires its signals as a mouse click would, so the farm ends up
    // real only because the box started unchecked.
    real->click();
    EXPECT_TRUE(m_farm.Context().IsReal());

    // A refresh sets the boxes from the model with their handlers detached.
    int writes = 0;
    // Assigned after the click above so that click isn't counted. It replaces the field's own
    // handler, so from here on the test changes the farm directly.
    view.chkRealFarm.OnValidate = [&writes](TPropertyField&) { ++writes; };
    // The model goes to false and then back to true, so each refresh really has to change the box.
    // A change of state would normally fire its signal, and the count of 0 shows that none reached
    // the field.
    m_farm.Context().SetIsReal(false);
    view.Refresh();
    EXPECT_FALSE(real->isChecked());
    m_farm.Context().SetIsReal(true);
    view.Refresh();
    EXPECT_TRUE(real->isChecked());
    EXPECT_EQ(writes, 0);
    // Read-only fields follow the view's lock.
    view.SetLocked(true);
    // The lock reaches the controls without a Refresh. The number panel turns read-only, while the
    // check box, for which Qt has no read-only state, is disabled.
    EXPECT_TRUE(shares->ReadOnly());
    EXPECT_FALSE(real->isEnabled());
}

TEST_F(FarmSetupWidgets, TheEnterprisePropertiesHostTheMilkGrid) {
    build();
    auto model = std::make_unique<TFrameEnterpriseProperties>();
    TFrameEnterpriseProperties& view = *model;
    TEnterprise& dairy = *plan().Enterprises().GetEnterprise(0);
    const auto widget = showWidget(std::move(model), dairy);
    auto& cards = static_cast<FrameEnterprisePropertiesWidget&>(*widget).Cards();
    auto* grid = dynamic_cast<ReportGridWidget*>(cards.control(view.grdPastMilk));
    ASSERT_NE(grid, nullptr);
    // Compared by address: the widget must paint the view's own milk grid, so that edits and
    // refreshes meet in one object.
    EXPECT_EQ(&grid->grid(), &view.FairReportMilk());
    EXPECT_TRUE(grid->isVisible());
    // The height comes from the frame class, so the card and the grid it hosts are sized from a
    // single figure.
    EXPECT_EQ(grid->height(), TFrameEnterpriseProperties::PastMilkHostHeight());
    EXPECT_TRUE(cards.cardPanel(view.pnlPastMilk).isVisible());
}

TEST_F(FarmSetupWidgets, TheExclusionGridFillsThePropertiesPanel) {
    build();
    auto model = std::make_unique<TFrameFarmExclusions>();
    TFrameFarmExclusions& view = *model;
    const auto widget = showWidget(std::move(model), m_farm);
    auto* exclusions = dynamic_cast<FrameExclusionsWidget*>(widget.get());
    ASSERT_NE(exclusions, nullptr);
    EXPECT_EQ(&exclusions->rptExclusions().grid(), &view.rptExclusions());
    EXPECT_TRUE(exclusions->rptExclusions().isVisible());
    EXPECT_GT(exclusions->rptExclusions().height(), 100);
    // The panel has to be at least as tall as the grid needs to show all its rows, so that the
    // grid itself never has to scroll.
    EXPECT_GE(view.PanelBack().Height(), view.rptExclusions().MinHeightWithoutScrolling());
}

TEST_F(FarmSetupWidgets, TheLandUsePlotPaintsThePastureColour) {
    build();
    auto model = std::make_unique<TFrameLandUse>();
    // A larger window than the default gives the chart room for a fill that can be counted.
    const auto widget = showWidget(std::move(model), m_farm, 1000, 800);
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // QRgb keeps alpha in its top byte, which the mask in the loop drops. This colour is compared
    // as 0xC5D7B9, whatever alpha the grabbed image carries.
    const QRgb pasture = qRgb(197, 215, 185);
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (pasture & 0xFFFFFF)) ++found;
    // Only exact matches count, so blended edge pixels are left out. Requiring more than 100 means
    // a filled area has to be there and not just a few stray pixels.
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace verdane::test
