/*
 * Builds frame widgets from view models through the widget registry and checks that the widgets
 * follow the model. For a container, tabs are added before and after the widget is made, and the
 * chosen tab is the one parented into the display panel. For a properties view, the geometry of
 * the nested panels is checked at two widths. Model changes are followed by Refresh where needed
 * and by settle, which lets pending layout events run before geometry is read.
 */
#include "../ShellTestSupport.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/ControlWidget.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameContainer.h"
#include "shell/FrameProperties.h"
#include "shell/qt/FrameContainerWidget.h"
#include "shell/qt/FramePropertiesWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// N selects the page name and, as each instantiation is a type of its own, also gives each tab a
// separate view class. N must be 0 to 2, the range of Names.
template <int N>
class ContainerTab : public CountingView {
public:
    static constexpr const char* Names[] = {"Cash", "Budget", "Tax"};
    ContainerTab() { Title().SetPageName(Names[N]); }
    static const TFrameDisplayClass& Class() {
        // A function-local static gives one class object per instantiation, so the references
        // returned by Class and ClassType stay valid and refer to the same object.
        static const TFrameDisplayClass viewClass = MakeFrameDisplayClass<ContainerTab>(
            std::string("TContainerTab") + Names[N], CountingView::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

class ViewBaseWidgetsTest : public ShellTest {
protected:
    ViewBaseWidgetsTest() { installFonts(); }
    static void settle() { QCoreApplication::processEvents(); }
};

TEST_F(ViewBaseWidgetsTest, AContainerShowsOnlyTheChosenTabInItsDisplayPanel) {
    // Stored before the container exists, so that it opens on index 1, "Budget", and not on its
    // first tab.
    VerdanePersist().SetAsInt("financialindex", 1);
    auto model = std::make_unique<TFrameContainer>();
    // The reference stays usable after the model is moved into the widget, because moving the
    // unique_ptr leaves the object where it is.
    TFrameContainer& container = *model;
    container.Title().SetPageName("Financial");
    container.AddFrame(ContainerTab<0>::Class());
    std::unique_ptr<FrameDisplayWidget> made(MakeFrameWidget(std::move(model)));
    auto* widget = dynamic_cast<FrameContainerWidget*>(made.get());
    ASSERT_NE(widget, nullptr);
    // Tabs added after the widget was made get their widgets too.
    container.AddFrame(ContainerTab<1>::Class());
    container.AddFrame(ContainerTab<2>::Class());
    widget->resize(360, 300);
    widget->show();
    container.Refresh();
    settle();

    EXPECT_FALSE(widget->pnlHeader().isVisible());
    EXPECT_FALSE(widget->pnlToolBar1().isVisible());
    EXPECT_TRUE(widget->pnlToolBar2().isVisible());
    EXPECT_EQ(widget->pnlToolBar2().height(), 28);
    EXPECT_FALSE(widget->btnCloseWidget().isVisible());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        FrameDisplayWidget* tab = widget->TabWidget(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(&tab->View(), &container.GetFrame(i));
        // Only the chosen tab has the display panel as parent; the others exist but have no
        // parent, which keeps them out of the panel.
        EXPECT_EQ(tab->parentWidget(), i == 1 ? &widget->pnlDisplayBack() : nullptr);
        // Three tabs share 360 pixels with the close button hidden.
        EXPECT_EQ(widget->TabButtonWidget(i).width(), 120);
        EXPECT_EQ(widget->TabButtonWidget(i).x(), 120 * i);
    }
    EXPECT_TRUE(widget->TabWidget(1)->isVisible());
    EXPECT_EQ(widget->TabWidget(1)->geometry(), widget->pnlDisplayBack().rect());
    EXPECT_EQ(widget->pnlToolBar2().Panel().Color(), VerdanePalette().MenuPanel.Face());

    // A click on a tab button swaps the tabs.
    container.GetButton(2).Click();
    // Lets the swap triggered by the click finish before the parents are compared.
    settle();
    EXPECT_EQ(widget->TabWidget(1)->parentWidget(), nullptr);
    EXPECT_EQ(widget->TabWidget(2)->parentWidget(), &widget->pnlDisplayBack());

    // With its close box the container's close button shows at the right.
    container.SetShowCloseBox(true);
    container.Refresh();
    widget->resize(500, 300);
    settle();
    EXPECT_TRUE(widget->btnCloseWidget().isVisible());
    // The close button takes the last 24 of 500 pixels: 500 - 24 = 476.
    EXPECT_EQ(widget->btnCloseWidget().x(), 476);
    EXPECT_EQ(widget->btnCloseWidget().width(), 24);
    // An even split of the remaining 476 pixels would give 158, so the expected 150 shows that the
    // tabs don't stretch to fill the row.
    EXPECT_EQ(widget->TabButtonWidget(0).width(), 150);

    // Clearing the model takes the tab widgets with it while the container widget lives on; asking
    // for a tab then gives null.
    container.Clear();
    EXPECT_EQ(widget->TabWidget(0), nullptr);
    made.reset();
    // Read after the widget and its model are gone. The 2 is the tab last clicked, replacing the 1
    // stored at the start.
    EXPECT_EQ(VerdanePersist().GetAsInt("financialindex"), 2);
}

TEST_F(ViewBaseWidgetsTest, APropertiesViewCentresItsBackPanel) {
    std::unique_ptr<FrameDisplayWidget> made(MakeFrameWidget(std::make_unique<TFrameProperties>()));
    auto* widget = dynamic_cast<FramePropertiesWidget*>(made.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(400, 300);
    widget->show();
    widget->View().Refresh();
    settle();

    const QRect back = widget->PanelBack().geometry();
    // Centred across the width: (400 - 320) / 2 = 40.
    EXPECT_EQ(back, QRect(40, 7, 320, 233));
    EXPECT_EQ(widget->PanelBack().parentWidget(), &widget->pnlDisplayBack());
    // PanelFront fills it inside the one-pixel border.
    EXPECT_EQ(widget->PanelFront().geometry(), QRect(1, 1, 318, 231));
    EXPECT_FALSE(widget->pnlToolBar3().isVisible());
    EXPECT_EQ(widget->PanelFrame1().geometry(), QRect(0, 0, 318, 231));
    EXPECT_EQ(widget->pnlDisplayBack().Panel().Color(), widget->View().Palette().Properties.Face());

    widget->resize(600, 300);
    settle();
    // The panel keeps its place in the middle after a resize: (600 - 320) / 2 = 140.
    EXPECT_EQ(widget->PanelBack().x(), 140);
    widget->View().TidyUp();
}

}  // namespace
}  // namespace verdane::test
